#include "files/einstellungen.h"

#include "files/hintergrund.h"
#include "files/zeilenliste.h"

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

int lies_zahl_oder(const Zeilenliste& liste, std::string_view abschnitt, std::string_view schluessel,
                   int standard)
{
    const std::string wert = liste.lese_wert(abschnitt, schluessel);
    return wert.empty() ? standard : lies_ganzzahl(wert);
}

int lies_einstellung(const std::filesystem::path& datei, std::string_view abschnitt,
                     std::string_view schluessel, int standard)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return lies_zahl_oder(liste, abschnitt, schluessel, standard);
}

} // namespace

int lies_ganzzahl(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    // Betrag als long long, gedeckelt knapp über INT_MAX: so kann weder er noch -INT_MIN überlaufen.
    long long betrag = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        betrag = std::min(betrag * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negativ) return static_cast<int>(-std::min(betrag, -static_cast<long long>(INT_MIN)));
    return static_cast<int>(std::min(betrag, static_cast<long long>(INT_MAX)));
}

Kommastellen lese_kommastellen(const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return kommastellen_aus(liste);
}

Kommastellen kommastellen_aus(const Zeilenliste& liste)
{
    // Outside 0 to 10 the result text would stay empty for every formula, and the boxes would keep 14 places.
    const auto stellen = [&](std::string_view schluessel) {
        return std::clamp(lies_zahl_oder(liste, abschnitt_komma, schluessel, 2), 0, hoechste_kommastellen);
    };
    return {stellen(schluessel_parameter), stellen(schluessel_ergebnis)};
}

int lese_soundeinstellung(const std::filesystem::path& datei)
{
    return lies_einstellung(datei, abschnitt_sound, schluessel_effekt, 1);
}

int lese_farbeinstellung(const std::filesystem::path& datei)
{
    return lies_einstellung(datei, abschnitt_color, schluessel_color, 1);
}

int soundeinstellung_aus(const Zeilenliste& liste)
{
    return lies_zahl_oder(liste, abschnitt_sound, schluessel_effekt, 1);
}

int farbeinstellung_aus(const Zeilenliste& liste)
{
    return lies_zahl_oder(liste, abschnitt_color, schluessel_color, 1);
}

namespace {

struct Vormerkung
{
    unsigned long long nummer;
    std::filesystem::path datei;
    std::vector<Iniwert> werte;
};

// What this process knows of its settings files. Its lock is never held during I/O: a reader on the
// window's thread waits for no disk.
struct Einstellungsstand
{
    std::mutex m;
    std::map<std::filesystem::path, Zeilenliste> zuletzt; // as last read or written
    std::vector<Vormerkung> vorgemerkt;                   // in the order of their saves
    unsigned long long naechste = 1;
};

Einstellungsstand& einstellungsstand()
{
    // Never destroyed: a window that goes only at the process's end still finds it.
    static auto* stand = new Einstellungsstand;
    return *stand;
}

} // namespace

Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei)
{
    Einstellungsstand& stand = einstellungsstand();
    std::optional<Zeilenliste> gelesen;
    if (const auto dateischicht = versuche_dateischicht(); dateischicht.owns_lock()) {
        gelesen.emplace();
        gelesen->lade_zeilenliste(datei);
    }
    std::unique_lock lock(stand.m);
    auto bekannt = stand.zuletzt.find(datei);
    // Only before this process ever read the file (at start, no save has run yet) is there nothing else.
    if (!gelesen && bekannt == stand.zuletzt.end()) {
        lock.unlock();
        {
            const auto dateischicht = sperre_dateischicht();
            gelesen.emplace();
            gelesen->lade_zeilenliste(datei);
        }
        lock.lock();
        bekannt = stand.zuletzt.find(datei);
    }
    Zeilenliste liste;
    if (!gelesen) {
        liste = bekannt->second;
    } else {
        // Read several times at every key, and mostly as before: kept anew only where it changed.
        if (bekannt == stand.zuletzt.end())
            stand.zuletzt.emplace(datei, *gelesen);
        else if (!bekannt->second.gleiche_zeilen(*gelesen))
            bekannt->second = *gelesen;
        liste = std::move(*gelesen);
    }
    for (const Vormerkung& v : stand.vorgemerkt)
        if (v.datei == datei)
            for (const Iniwert& wert : v.werte)
                liste.schreibe_wert(wert.abschnitt, wert.schluesselzeile);
    return liste;
}

unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, std::vector<Iniwert> werte)
{
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    const unsigned long long nummer = stand.naechste++;
    stand.vorgemerkt.push_back({nummer, datei, std::move(werte)});
    return nummer;
}

bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung)
{
    Einstellungsstand& stand = einstellungsstand();
    std::filesystem::path datei;
    std::vector<Iniwert> werte;
    {
        const std::lock_guard lock(stand.m);
        for (const Vormerkung& v : stand.vorgemerkt)
            if (v.nummer == vormerkung) {
                datei = v.datei;
                werte = v.werte;
            }
    }
    if (datei.empty()) return false;
    const bool gespeichert = schreibe_ini_werte(datei, werte);
    // Read back, not derived from the values: what holds now is what the disk holds.
    Zeilenliste danach;
    danach.lade_zeilenliste(datei);
    const std::lock_guard lock(stand.m);
    stand.zuletzt.insert_or_assign(datei, std::move(danach));
    std::erase_if(stand.vorgemerkt, [&](const Vormerkung& v) { return v.nummer == vormerkung; });
    return gespeichert;
}
