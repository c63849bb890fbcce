#pragma once
// Der Verlauf "zalv_log.log": je Berechnung ein Abschnitt "[1]" bis "[20]", der älteste zuerst, mit den
// Zeilen "Gruppe=", "Name=", "OButton=" und "Parameter1=" bis "Parameter7=".
#include "files/dateinamen.h"
#include "files/dateizugriff.h"
#include "files/zeilenliste.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int verlauf_hoechstzahl = 20;

// "[n]"
std::string verlauf_abschnitt(int nummer);

// Die Texte der sieben Parameterfelder; kein Wert für ein unsichtbares Feld (seine Zeile bleibt dann, wie sie
// ist).
using Parametertexte = std::array<std::optional<std::string>, 7>;

struct NeuerVerlaufseintrag
{
    int verlauf_eintrag = 0;       // Nummer des neuen, nun aktuellen Eintrags
    bool zurueck_moeglich = false; // "<<" freigeben; ">>" ist nach einem neuen Eintrag immer gesperrt
    bool gespeichert = true;
    std::optional<std::string> stand; // die Bytes der Datei danach, wie geschrieben oder gelesen
};

// Ein relativer Pfad ist die Datei im Arbeitsverzeichnis: jede Funktion betritt es selbst, was immer seit dem
// Start mit ihm geschah. Die ändernden halten die Verzeichnissperre vom Lesen bis zum Umbenennen
// (Zeilenlistenaenderung): schreiben zwei Fenster zugleich, geht keines ihrer Einträge verloren.

// Hängt einen Eintrag an (beim vollen Verlauf entfällt vorher der älteste, die übrigen rücken auf). Der
// Aufrufer setzt danach verlauf_aufzeichnen und verlauf_eintrag.
NeuerVerlaufseintrag lege_verlaufseintrag_an(int fachgruppe, std::string_view formelname,
                                             int gewaehlte_option, const std::filesystem::path& datei);

struct AktualisierterVerlaufseintrag
{
    int verlauf_eintrag = 0; // der Eintrag, der nun aufgezeichnet wird
    bool gespeichert = true;
    std::optional<std::string> stand; // die Bytes der Datei danach; kein Wert, wo nichts gelesen wurde
};
// Schreibt Option und sichtbare Parameter in den Eintrag "[verlauf_eintrag]" der Formel (Fachgruppe und
// Name). Ist "[verlauf_eintrag]" in der Datei nicht ihr Eintrag (die Datei steht in einem Verzeichnis, das
// seit dem Anlegen das alte ersetzte, oder ein anderes Fenster schrieb sie neu), beginnt ein neuer, ganzer
// Eintrag: nie ein Bruchstück ohne Name und Gruppe. Misslingt das Schreiben, bleibt die Nummer, wie sie war.
// Nur aufrufen, während verlauf_aufzeichnen gilt. Eine Nummer unter 1 schreibt nichts.
AktualisierterVerlaufseintrag aktualisiere_verlaufseintrag(int verlauf_eintrag, int fachgruppe,
                                                           std::string_view formelname, int gewaehlte_option,
                                                           const Parametertexte& parameter,
                                                           const std::filesystem::path& datei);

// Das größte k, für das "[1]" bis "[k]" alle vorhanden sind.
int zaehle_verlaufseintraege(const std::filesystem::path& datei);

// Entfernt "[1]" und nummeriert die übrigen bis "[20]" um eins herab. Ohne "[2]" bleibt die Datei unberührt.
bool kuerze_verlauf(const std::filesystem::path& datei);

struct Verlaufseintrag
{
    int gruppe = 0; // 0, wenn die Zeile fehlt
    std::string name;
    int option = 0;
    std::array<std::string, 7> parameter; // fehlende Zeilen leer
};

// Nur ein Eintrag mit Fachgruppe 1 bis 6 und Option 1 bis 15 öffnet eine Formel.
bool ist_oeffenbar(const Verlaufseintrag& eintrag);

Verlaufseintrag lese_verlaufseintrag(int nummer, const std::filesystem::path& datei);

// Die Einträge 1 bis zaehle_verlaufseintraege(), jeder wie lese_verlaufseintrag ihn gäbe, in einem Lesen.
std::vector<Verlaufseintrag> lese_verlauf(const std::filesystem::path& datei);
// Dieselben Einträge aus einer Liste im Speicher.
std::vector<Verlaufseintrag> lese_verlauf(const Zeilenliste& liste);

// Eine Änderung, wie ein Fenster sie dem Speichern übergibt: ein neuer Eintrag (lege_verlaufseintrag_an),
// oder Option und sichtbare Parameter des Eintrags, an den der Verlauf schreibt (aktualisiere_...).
struct Verlaufsaenderung
{
    bool neuer_eintrag = false;
    int fachgruppe = 0;
    std::string formelname;
    int gewaehlte_option = 0;
    Parametertexte parameter; // nur für die Aktualisierung
};
// Was die Änderung an der Datei täte, an einer Liste im Speicher, wie die Dateifunktionen oben es an ihrer
// Liste tun; verlauf_eintrag ist der Eintrag, an den der Verlauf bisher schreibt. Gibt den zurück, an den er
// danach schreibt (wie gespeichert).
int wende_verlaufsaenderung_an(Zeilenliste& liste, int verlauf_eintrag, const Verlaufsaenderung& aenderung);

// Der Verlauf eines Fensters: seine Datei und was das Fenster über ihr Misslingen schon sagte. Sie wird bei
// jeder Taste neu geschrieben; ein Misslingen sagt sie einmal, nicht je Taste, und wieder erst nach einem
// Gelingen oder aus einem anderen Grund.
class Verlaufsdatei
{
  public:
    explicit Verlaufsdatei(std::filesystem::path datei = datei_verlauf);

    NeuerVerlaufseintrag lege_eintrag_an(int fachgruppe, std::string_view formelname, int gewaehlte_option);
    AktualisierterVerlaufseintrag aktualisiere_eintrag(int verlauf_eintrag, int fachgruppe,
                                                       std::string_view formelname, int gewaehlte_option,
                                                       const Parametertexte& parameter);
    std::vector<Verlaufseintrag> lese() const;
    Zeilenliste lese_liste() const;
    // Die Bytes der Datei, wie das letzte Anlegen oder Aktualisieren sie las oder schrieb; kein Wert davor.
    const std::optional<std::string>& stand() const { return stand_; }
    // Für ein Fenster, das nichts zu speichern hat: arbeitet das Programm nun in einem anderen Verzeichnis
    // als beim misslungenen Speichern, ist, was die Zeile über das alte sagte, vorbei; zeilentext() ist dann
    // leer, sonst ohne Wert.
    void verwerfe_satz_zum_alten_verzeichnis();

    // Was die Zeile des Fensters nach dem letzten Aufruf über den Verlauf sagt: leer nach einem Gelingen; der
    // Satz beim ersten Misslingen seit dem letzten Gelingen oder aus einem anderen Grund als dem gesagten;
    // kein Wert, wo die Zeile bleibt, wie sie ist (dasselbe Misslingen noch einmal, oder nichts versucht).
    const std::optional<std::string>& zeilentext() const { return zeilentext_; }
    // Ob das Arbeitsverzeichnis seit dem letzten Speichern ein anderes ist: ein Satz, der von dem alten
    // spricht, ist dann vielleicht nicht mehr wahr.
    bool verzeichnis_gewechselt() const;

  private:
    void merke(bool gespeichert);

    std::filesystem::path datei_;
    std::optional<Schreibfehler> gesagt_; // das Misslingen, das die Zeile sagt
    std::optional<std::string> zeilentext_;
    unsigned wechsel_ = 0; // arbeitsverzeichniswechsel().anzahl beim letzten Speichern
    std::optional<std::string> stand_;
};
