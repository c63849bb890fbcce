#include "files/verlauf.h"

#include "files/dateizugriff.h"

#include "files/einstellungen.h"
#include "files/zeilenliste.h"

namespace {

std::string parameterschluessel(std::size_t index)
{
    return "Parameter" + std::to_string(index + 1) + "=";
}

int zaehle(const Zeilenliste& liste)
{
    int k = 0;
    while (liste.suche_abschnitt(verlauf_abschnitt(k + 1)) > 0)
        ++k;
    return k;
}

bool kuerze(Zeilenliste& liste)
{
    if (!liste.entferne_zeilen_bis(verlauf_abschnitt(2))) return false;
    // Von unten nach oben: zu keinem Zeitpunkt tragen zwei Abschnitte dieselbe Nummer.
    for (int i = 1; i < verlauf_hoechstzahl; ++i)
        liste.ersetze_abschnittszeile(verlauf_abschnitt(i + 1), verlauf_abschnitt(i));
    return true;
}

} // namespace

std::string verlauf_abschnitt(int nummer)
{
    return "[" + std::to_string(nummer) + "]";
}

NeuerVerlaufseintrag lege_verlaufseintrag_an(int fachgruppe, std::string_view formelname,
                                             int gewaehlte_option, const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    int n = zaehle(liste);
    const bool zurueck_moeglich = n > 0;
    if (n >= verlauf_hoechstzahl) {
        kuerze(liste);
        n = zaehle(liste);
    }
    ++n;
    const std::string abschnitt = verlauf_abschnitt(n);
    liste.schreibe_wert(abschnitt, "Gruppe=" + std::to_string(fachgruppe));
    liste.schreibe_wert(abschnitt, "Name=" + std::string(formelname));
    liste.schreibe_wert(abschnitt, "OButton=" + std::to_string(gewaehlte_option));
    const bool gespeichert = liste.speichere_zeilenliste(datei, false);
    return {n, zurueck_moeglich, gespeichert};
}

bool aktualisiere_verlaufseintrag(int verlauf_eintrag, int gewaehlte_option, const Parametertexte& parameter,
                                  const std::filesystem::path& datei)
{
    if (verlauf_eintrag < 1) return false;
    std::string alt;
    const bool gelesen = lies_datei(datei, alt);
    Zeilenliste liste = Zeilenliste::aus_bytes(gelesen ? alt : std::string());
    const std::string abschnitt = verlauf_abschnitt(verlauf_eintrag);
    liste.schreibe_wert(abschnitt, "OButton=" + std::to_string(gewaehlte_option));
    for (std::size_t i = 0; i < parameter.size(); ++i)
        if (parameter[i]) liste.schreibe_wert(abschnitt, parameterschluessel(i) + *parameter[i]);
    // Every key is recalculated twice (change, then release): the second rewrite would write the same bytes.
    const std::string neu = liste.als_bytes();
    if (gelesen && neu == alt) return true;
    return schreibe_datei_atomar(datei, neu, false);
}

int zaehle_verlaufseintraege(const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return zaehle(liste);
}

bool kuerze_verlauf(const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return kuerze(liste) && liste.speichere_zeilenliste(datei, false);
}

bool ist_oeffenbar(const Verlaufseintrag& eintrag)
{
    return eintrag.gruppe >= 1 && eintrag.gruppe <= 6 && eintrag.option >= 1 && eintrag.option <= 15;
}

Verlaufseintrag lese_verlaufseintrag(int nummer, const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    const std::string abschnitt = verlauf_abschnitt(nummer);
    Verlaufseintrag eintrag;
    eintrag.gruppe = lies_ganzzahl(liste.lese_wert(abschnitt, "Gruppe="));
    eintrag.name = liste.lese_wert(abschnitt, "Name=");
    eintrag.option = lies_ganzzahl(liste.lese_wert(abschnitt, "OButton="));
    for (std::size_t i = 0; i < eintrag.parameter.size(); ++i)
        eintrag.parameter[i] = liste.lese_wert(abschnitt, parameterschluessel(i));
    return eintrag;
}
