#include "files/einstellungen.h"

#include "files/zeilenliste.h"

#include <algorithm>
#include <climits>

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
