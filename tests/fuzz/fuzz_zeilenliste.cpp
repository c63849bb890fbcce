// Beliebige Bytes als Einstellungs- oder Verlaufsdatei. Die erste Zeile der Eingabe wählt Abschnitt,
// Schlüssel und Wert, der Rest ist die Datei.
#include "files/einstellungen.h"
#include "files/zeilenliste.h"
#include "wclass/kodierung/cp1252.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Ohne "=" und Zeilenumbruch: dann muss ein geschriebener Wert wieder gelesen werden.
std::string bereinigt(std::string_view text)
{
    std::string ergebnis;
    for (const char c : text)
        if (c != '=' && c != '\r' && c != '\n') ergebnis.push_back(c);
    return ergebnis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const auto zeilenende = eingabe.find('\n');
    const std::string_view kopf = eingabe.substr(0, zeilenende);
    const std::string_view datei = zeilenende == std::string_view::npos ? "" : eingabe.substr(zeilenende + 1);
    const auto t1 = kopf.find('\t');
    const auto t2 = t1 == std::string_view::npos ? t1 : kopf.find('\t', t1 + 1);
    const std::string abschnitt = "[" + bereinigt(kopf.substr(0, t1)) + "]";
    const std::string schluessel =
        bereinigt(t1 == std::string_view::npos ? "k" : kopf.substr(t1 + 1, t2 - t1 - 1)) + "=";
    const std::string wert = t2 == std::string_view::npos ? "" : std::string(kopf.substr(t2 + 1));

    Zeilenliste liste = Zeilenliste::aus_bytes(datei);
    const std::string bytes = liste.als_bytes();
    // Speichern und Laden ändert eine geladene Liste nicht mehr, außer es entfällt eine weitere leere erste
    // Zeile.
    const bool fest = liste.anzahl() == 0 || !liste.zeile(1).empty();
    if (fest && Zeilenliste::aus_bytes(bytes).als_bytes() != bytes) __builtin_trap();

    lies_ganzzahl(liste.lese_wert(abschnitt, schluessel));
    liste.suche_schluessel(wert, liste.suche_abschnitt(wert));

    liste.schreibe_wert(abschnitt, schluessel + wert);
    const std::string gespeichert = cp1252_nach_utf8(utf8_nach_cp1252(bereinigt(wert)));
    if (wert.find_first_of("\r\n=") == std::string::npos &&
        liste.lese_wert(abschnitt, schluessel) != gespeichert)
        __builtin_trap();

    liste.ersetze_abschnittszeile(abschnitt, wert);
    liste.entferne_zeilen_bis(schluessel + wert);
    liste.als_bytes();
    return 0;
}
