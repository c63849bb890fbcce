#include "files/einstellungen.h"

#include "files/hintergrund.h"
#include "files/zeilenliste.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

int lies_zahl_oder(const Zeilenliste& liste, std::string_view abschnitt, std::string_view schluessel,
                   int standard)
{
    const std::string wert = liste.lese_wert(abschnitt, schluessel);
    return wert.empty() ? standard : lies_ganzzahl(wert);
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

Kommastellen kommastellen_aus(const Zeilenliste& liste)
{
    // Outside 0 to 10 the result text would stay empty for every formula, and the boxes would keep 14 places.
    const auto stellen = [&](std::string_view schluessel) {
        return std::clamp(lies_zahl_oder(liste, abschnitt_komma, schluessel, 2), 0, hoechste_kommastellen);
    };
    return {stellen(schluessel_parameter), stellen(schluessel_ergebnis)};
}

int soundeinstellung_aus(const Zeilenliste& liste)
{
    return lies_zahl_oder(liste, abschnitt_sound, schluessel_effekt, 1);
}

int farbeinstellung_aus(const Zeilenliste& liste)
{
    return lies_zahl_oder(liste, abschnitt_color, schluessel_color, 1);
}

Einstellungswerte einstellungswerte_von(std::string_view parameter, std::string_view ergebnis, bool sound,
                                        bool farbdesign, bool deutsch)
{
    const auto zahl = [](bool an) { return std::string(an ? "1" : "0"); };
    return {Iniwert{abschnitt_komma, schluessel_parameter + std::string(parameter)},
            Iniwert{abschnitt_komma, schluessel_ergebnis + std::string(ergebnis)},
            Iniwert{abschnitt_sound, schluessel_effekt + zahl(sound)},
            Iniwert{abschnitt_color, schluessel_color + zahl(farbdesign)},
            Iniwert{abschnitt_sprache, schluessel_deutsch + zahl(deutsch)}};
}

Einstellungswerte lies_einstellungswerte(const Zeilenliste& liste)
{
    const Kommastellen stellen = kommastellen_aus(liste);
    const std::string effekt = liste.lese_wert(abschnitt_sound, schluessel_effekt);
    const std::string farbe = liste.lese_wert(abschnitt_color, schluessel_color);
    const std::string sprache = liste.lese_wert(abschnitt_sprache, schluessel_deutsch);
    return einstellungswerte_von(std::to_string(stellen.parameter), std::to_string(stellen.ergebnis),
                                 effekt.empty() || lies_ganzzahl(effekt) != 0,
                                 farbe.empty() || lies_ganzzahl(farbe) == 1,
                                 sprache.empty() || lies_ganzzahl(sprache) == 1);
}

bool schreibt_gezeigten_wert(const Wertgeschichte& g)
{
    // Measured since the later of the two: the opening's taking, or its latest OK whose save landed.
    const std::string_view seit = g.ok_gelandet.value_or(g.genommen);
    // Shown from a save of this process that was pending at the taking: the user's until one lands.
    const bool aus_laufendem_speichern = g.genommen != g.basis && !g.seither_gelandet;
    if (g.gezeigt != seit || aus_laufendem_speichern) return true;
    // Not the user's: what the window shows may be older than a value that a landed save kept.
    return g.datei == g.gezeigt;
}

namespace {

struct Vormerkung
{
    unsigned long long nummer;
    std::filesystem::path datei;
    Okwerte werte;
};

// A save of this process that landed: counted over all of them, so that a taking knows which came after it.
struct Landung
{
    unsigned long long nummer = 0;
    unsigned long long vormerkung = 0;
    Einstellungswerte werte; // what it wrote, or, for an opening, what its OK showed
};

// For one OK: what landed since its opening took the values.
struct Seither
{
    const Landung* gelandet = nullptr;    // this process's latest save into the file
    const Landung* ok_gelandet = nullptr; // the opening's latest OK
};

// What this process knows of its settings files. Its lock is never held during I/O: a reader on the
// window's thread waits for no disk.
struct Einstellungsstand
{
    std::mutex m;
    std::map<std::filesystem::path, Zeilenliste> zuletzt; // as last read or written
    std::vector<Vormerkung> vorgemerkt;                   // in the order of their saves
    unsigned long long naechste = 1;
    unsigned long long landungen = 0;
    std::map<std::filesystem::path, Landung> gelandet; // the latest save of this process per file
    // The latest OK whose save landed, per opening that may still need it: one open, or one of whose OKs a
    // save still waits; geschlossen are those closed while an OK of theirs waited.
    std::map<unsigned long long, Landung> oeffnungen;
    std::set<unsigned long long> geschlossen;
    unsigned long long naechste_oeffnung = 1;
    // Read at every key: only a test sets it.
    std::atomic<bool> mit_haken = false;
    std::function<void()> haken_nach_dem_lesen;
};

Einstellungsstand& einstellungsstand()
{
    // Never destroyed: a window that goes only at the process's end still finds it.
    static auto* stand = new Einstellungsstand;
    return *stand;
}

void rufe_haken(Einstellungsstand& stand)
{
    if (!stand.mit_haken.load(std::memory_order_acquire)) return;
    std::function<void()> haken;
    {
        const std::lock_guard l(stand.m);
        haken = stand.haken_nach_dem_lesen;
    }
    if (haken) haken();
}

// Under the record's lock.
Seither seither_fuer(const Einstellungsstand& stand, const std::filesystem::path& datei,
                     const Einstellungsnahme& nahme)
{
    Seither seither;
    if (const auto l = stand.gelandet.find(datei);
        l != stand.gelandet.end() && l->second.nummer > nahme.stand)
        seither.gelandet = &l->second;
    if (const auto o = stand.oeffnungen.find(nahme.oeffnung);
        o != stand.oeffnungen.end() && o->second.nummer > nahme.stand)
        seither.ok_gelandet = &o->second;
    return seither;
}

// Each value over the list as it stands, all compared before the first write.
void fuehre_einstellungen_zusammen(Zeilenliste& liste, const Okwerte& werte, const Seither& seither)
{
    const Einstellungswerte jetzt = lies_einstellungswerte(liste);
    for (std::size_t i = 0; i < anzahl_einstellungswerte; ++i) {
        const auto zeile = [i](const Landung* l) {
            return l ? std::optional<std::string_view>(l->werte[i].schluesselzeile) : std::nullopt;
        };
        const Wertgeschichte geschichte{werte.nahme.genommen[i].schluesselzeile,
                                        werte.nahme.basis[i].schluesselzeile,
                                        seither.gelandet != nullptr,
                                        zeile(seither.ok_gelandet),
                                        werte.gezeigt[i].schluesselzeile,
                                        jetzt[i].schluesselzeile};
        if (schreibt_gezeigten_wert(geschichte))
            liste.schreibe_wert(werte.gezeigt[i].abschnitt, werte.gezeigt[i].schluesselzeile);
    }
}

// Under the record's lock: an opening's landed OK is kept only while an OK of it waits, or while it is open
// and took the values before that OK landed.
bool wartet_ok_von(const Einstellungsstand& stand, unsigned long long oeffnung)
{
    return std::any_of(stand.vorgemerkt.begin(), stand.vorgemerkt.end(),
                       [&](const Vormerkung& v) { return v.werte.nahme.oeffnung == oeffnung; });
}

void vergiss_oeffnung(Einstellungsstand& stand, unsigned long long oeffnung)
{
    stand.oeffnungen.erase(oeffnung);
    stand.geschlossen.erase(oeffnung);
}

// The file as this process knows it now, into ohne; returns it with the pending values over it. The
// record's lock is held when it returns.
Zeilenliste lies_geltend(const std::filesystem::path& datei, Zeilenliste* ohne,
                         std::unique_lock<std::mutex>& lock)
{
    Einstellungsstand& stand = einstellungsstand();
    Zeilenliste liste;
    // Held until the record has taken what was read: a save that ran after the read would otherwise be
    // overwritten in the record by the older text. The same order as a save's, file layer first.
    auto dateischicht = versuche_dateischicht();
    if (!dateischicht.owns_lock()) {
        lock.lock();
        if (const auto bekannt = stand.zuletzt.find(datei); bekannt != stand.zuletzt.end()) {
            liste = bekannt->second;
        } else {
            // Only before this process ever read the file (at start, no save has run yet) is there nothing
            // else to show.
            lock.unlock();
            dateischicht = sperre_dateischicht();
        }
    }
    if (dateischicht.owns_lock()) {
        liste.lade_zeilenliste(datei);
        rufe_haken(stand);
        lock.lock();
        // Read several times at every key, and mostly as before: kept anew only where it changed.
        if (const auto bekannt = stand.zuletzt.find(datei); bekannt == stand.zuletzt.end())
            stand.zuletzt.emplace(datei, liste);
        else if (!bekannt->second.gleiche_zeilen(liste))
            bekannt->second = liste;
    }
    if (ohne) *ohne = liste;
    // As the saves will write them, each after the one before: a later one finds the earlier landed, so
    // the values hold as the last OK's save leaves them.
    std::optional<Landung> davor;
    std::map<unsigned long long, Landung> ok_davor;
    for (const Vormerkung& v : stand.vorgemerkt) {
        if (v.datei != datei) continue;
        Seither seither = seither_fuer(stand, datei, v.werte.nahme);
        if (davor) seither.gelandet = &*davor;
        if (const auto o = ok_davor.find(v.werte.nahme.oeffnung); o != ok_davor.end())
            seither.ok_gelandet = &o->second;
        fuehre_einstellungen_zusammen(liste, v.werte, seither);
        if (&v == &stand.vorgemerkt.back()) break; // the common case: nothing after it to tell
        davor = Landung{0, v.nummer, lies_einstellungswerte(liste)};
        ok_davor.insert_or_assign(v.werte.nahme.oeffnung, Landung{0, v.nummer, v.werte.gezeigt});
    }
    return liste;
}

} // namespace

Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei)
{
    std::unique_lock lock(einstellungsstand().m, std::defer_lock);
    return lies_geltend(datei, nullptr, lock);
}

Einstellungsnahme nimm_einstellungen(unsigned long long oeffnung, const std::filesystem::path& datei)
{
    Einstellungsstand& stand = einstellungsstand();
    std::unique_lock lock(stand.m, std::defer_lock);
    Zeilenliste ohne;
    const Zeilenliste geltend = lies_geltend(datei, &ohne, lock);
    // Under the same lock as the read: the count says which landings the values already hold.
    Einstellungsnahme nahme;
    nahme.oeffnung = oeffnung != 0 ? oeffnung : stand.naechste_oeffnung++;
    nahme.stand = stand.landungen;
    // Taken anew with no OK of it waiting, the opening measures from this taking on: every OK of it landed
    // before it, and what it took holds what they wrote.
    if (stand.oeffnungen.count(nahme.oeffnung) > 0 && !wartet_ok_von(stand, nahme.oeffnung))
        vergiss_oeffnung(stand, nahme.oeffnung);
    nahme.genommen = lies_einstellungswerte(geltend);
    nahme.basis = lies_einstellungswerte(ohne);
    return nahme;
}

const Einstellungswerte& Einstellungsoeffnung::oeffne(const std::filesystem::path& datei)
{
    schliesse();
    datei_ = datei;
    nahme_ = nimm_einstellungen(0, datei_);
    uebergeben_bis_ = {};
    unbeantwortet_.clear();
    letztes_ok_ = nahme_.genommen;
    return nahme_.genommen;
}

unsigned long long Einstellungsoeffnung::bestaetige(const Einstellungswerte& gezeigt)
{
    const unsigned long long vormerkung = merke_einstellungen_vor(datei_, {nahme_, gezeigt});
    // Handed over as the user's: changed since the taking, or shown from a save still running then.
    for (std::size_t i = 0; i < anzahl_einstellungswerte; ++i)
        if (gezeigt[i].schluesselzeile != nahme_.genommen[i].schluesselzeile ||
            nahme_.genommen[i].schluesselzeile != nahme_.basis[i].schluesselzeile)
            uebergeben_bis_[i] = vormerkung;
    unbeantwortet_.insert_or_assign(vormerkung, gezeigt);
    letztes_ok_ = gezeigt;
    return vormerkung;
}

Einstellungswerte Einstellungsoeffnung::nimm_datei(const Einstellungswerte& jetzt,
                                                   unsigned long long vormerkung, bool gelandet)
{
    // The user's changes count since what the user last saw saved: the landed OK's values, else the taking.
    const auto eigenes = unbeantwortet_.find(vormerkung);
    const Einstellungswerte& seit =
        gelandet && eigenes != unbeantwortet_.end() ? eigenes->second : nahme_.genommen;
    if (gelandet)
        for (unsigned long long& bis : uebergeben_bis_)
            if (bis <= vormerkung) bis = 0;
    Einstellungsnahme neu = nimm_einstellungen(nahme_.oeffnung, datei_);
    Einstellungswerte zeigen = neu.genommen;
    for (std::size_t i = 0; i < anzahl_einstellungswerte; ++i) {
        if (uebergeben_bis_[i] != 0 || jetzt[i].schluesselzeile != seit[i].schluesselzeile)
            zeigen[i] = jetzt[i];
        // Shown by the program, not changed by the user: the last OK stands for what the window shows now.
        if (jetzt[i].schluesselzeile == letztes_ok_[i].schluesselzeile) letztes_ok_[i] = zeigen[i];
    }
    if (eigenes != unbeantwortet_.end()) unbeantwortet_.erase(eigenes);
    nahme_ = std::move(neu);
    return zeigen;
}

bool Einstellungsoeffnung::zeigt_letztes_ok(const Einstellungswerte& jetzt) const
{
    for (std::size_t i = 0; i < anzahl_einstellungswerte; ++i)
        if (jetzt[i].schluesselzeile != letztes_ok_[i].schluesselzeile) return false;
    return true;
}

void Einstellungsoeffnung::schliesse()
{
    if (nahme_.oeffnung == 0) return;
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    if (wartet_ok_von(stand, nahme_.oeffnung))
        stand.geschlossen.insert(nahme_.oeffnung);
    else
        vergiss_oeffnung(stand, nahme_.oeffnung);
    nahme_.oeffnung = 0;
}

unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, const Okwerte& werte)
{
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    const unsigned long long nummer = stand.naechste++;
    stand.vorgemerkt.push_back({nummer, datei, werte});
    return nummer;
}

bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung)
{
    Einstellungsstand& stand = einstellungsstand();
    std::optional<Vormerkung> auftrag;
    std::optional<Landung> gelandet, ok_gelandet; // copies: the record's entries may move meanwhile
    {
        const std::lock_guard lock(stand.m);
        for (const Vormerkung& v : stand.vorgemerkt)
            if (v.nummer == vormerkung) auftrag = v;
        if (auftrag) {
            const Seither seither = seither_fuer(stand, auftrag->datei, auftrag->werte.nahme);
            if (seither.gelandet) gelandet = *seither.gelandet;
            if (seither.ok_gelandet) ok_gelandet = *seither.ok_gelandet;
        }
    }
    if (!auftrag) return false;
    bool gespeichert = false;
    Einstellungswerte geschrieben;
    {
        Zeilenlistenaenderung aenderung(auftrag->datei);
        fuehre_einstellungen_zusammen(
            aenderung.liste, auftrag->werte,
            {gelandet ? &*gelandet : nullptr, ok_gelandet ? &*ok_gelandet : nullptr});
        gespeichert = aenderung.speichere();
        geschrieben = lies_einstellungswerte(aenderung.liste);
    }
    // Read back, not derived from the values: what holds now is what the disk holds.
    Zeilenliste danach;
    danach.lade_zeilenliste(auftrag->datei);
    const std::lock_guard lock(stand.m);
    stand.zuletzt.insert_or_assign(auftrag->datei, std::move(danach));
    if (gespeichert) {
        const unsigned long long nummer = ++stand.landungen;
        stand.gelandet.insert_or_assign(auftrag->datei, Landung{nummer, vormerkung, geschrieben});
        stand.oeffnungen.insert_or_assign(auftrag->werte.nahme.oeffnung,
                                          Landung{nummer, vormerkung, auftrag->werte.gezeigt});
    }
    std::erase_if(stand.vorgemerkt, [&](const Vormerkung& v) { return v.nummer == vormerkung; });
    const unsigned long long oeffnung = auftrag->werte.nahme.oeffnung;
    if (stand.geschlossen.count(oeffnung) > 0 && !wartet_ok_von(stand, oeffnung))
        vergiss_oeffnung(stand, oeffnung);
    return gespeichert;
}

bool ist_spaeter_gespeichert(unsigned long long vormerkung, const std::filesystem::path& datei)
{
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    const auto l = stand.gelandet.find(datei);
    return l != stand.gelandet.end() && l->second.vormerkung > vormerkung;
}

std::size_t gemerkte_oeffnungen()
{
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    return stand.oeffnungen.size();
}

void setze_haken_nach_dem_lesen(std::function<void()> haken)
{
    Einstellungsstand& stand = einstellungsstand();
    const std::lock_guard lock(stand.m);
    stand.mit_haken.store(static_cast<bool>(haken), std::memory_order_release);
    stand.haken_nach_dem_lesen = std::move(haken);
}
