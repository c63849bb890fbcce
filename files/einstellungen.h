#pragma once
// Die Einstellungen aus "zalv.ini", wie sie in diesem Prozess gelten: die Datei, wo sie sich ohne Warten
// lesen lässt, sonst wie dieser Prozess sie zuletzt las oder schrieb, und darüber, was OK zum Speichern
// übergab.
#include "files/dateinamen.h"
#include "files/zeilenliste.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

inline constexpr char abschnitt_komma[] = "[KOMMA]";
inline constexpr char schluessel_parameter[] = "parameter=";
inline constexpr char schluessel_ergebnis[] = "ergebnis=";
inline constexpr char abschnitt_sound[] = "[SOUND]";
inline constexpr char schluessel_effekt[] = "effekt=";
inline constexpr char abschnitt_color[] = "[COLOR]";
inline constexpr char schluessel_color[] = "color=";
inline constexpr char abschnitt_sprache[] = "[SPRACHE]";
inline constexpr char schluessel_deutsch[] = "deutsch=";

// Führende Leerzeichen und Steuerzeichen 9 bis 13, ein Vorzeichen, dann Ziffern bis zum ersten anderen
// Zeichen; ohne Ziffern 0. Zu große Beträge bleiben bei INT_MAX bzw. INT_MIN stehen.
int lies_ganzzahl(std::string_view text);

struct Kommastellen
{
    int parameter = 2;
    int ergebnis = 2;
};

// Das Optionsfenster lässt 0 bis 10 Nachkommastellen zu.
inline constexpr int hoechste_kommastellen = 10;

// Die Werte einer gelesenen Liste. Fehlt ein Wert oder ist er leer, gilt der Standard (2, 2; Sound 1;
// Farbe 1); sonst seine Zahl. Stellen außerhalb von 0 bis 10 gelten als der nächste erlaubte Wert.
Kommastellen kommastellen_aus(const Zeilenliste& liste);
// Alles außer 0 bedeutet: Sound an.
int soundeinstellung_aus(const Zeilenliste& liste);
// 1 Farbdesign, 0 Standardfarben, andere Werte lassen die Farben, wie sie sind.
int farbeinstellung_aus(const Zeilenliste& liste);

// Die fünf Werte des Optionsfensters, in der Reihenfolge, in der OK sie schreibt: Stellen der Parameter und
// des Ergebnisses, Sound, Farbe, Sprache.
inline constexpr std::size_t anzahl_einstellungswerte = 5;
using Einstellungswerte = std::array<Iniwert, anzahl_einstellungswerte>;

// Die fünf Zeilen zu den Texten der Stellen und den drei Kästen, in dieser Reihenfolge.
Einstellungswerte einstellungswerte_von(std::string_view parameter, std::string_view ergebnis, bool sound,
                                        bool farbdesign, bool deutsch);

// Die Werte einer Liste, wie das Optionsfenster sie zeigt: die Stellen, mit denen gerechnet wird; Sound an
// außer bei 0; Farbdesign und Deutsch nur bei 1; ein fehlender oder leerer Wert als Standard. So liest sich
// "color=2" wie "color=0": das Fenster zeigt "Standard".
Einstellungswerte lies_einstellungswerte(const Zeilenliste& liste);

// Was eine Öffnung des Optionsfensters nahm, als sie die Werte zeigte: beim Öffnen, und aufs Neue, wenn das
// Ergebnis eines Speicherns dieses Prozesses sie erreicht, ob es landete oder misslang; ein Misslingen, das
// ein später gelandetes Speichern schon unwahr machte, nicht. Alle Werte, wie das Fenster sie liest.
struct Einstellungsnahme
{
    unsigned long long oeffnung = 0; // welche Öffnung: der Stand kennt das letzte gelandete OK jeder
    unsigned long long stand = 0;    // wie viele Speichern dieses Prozesses bis dahin gelandet waren
    Einstellungswerte genommen;      // wie das Fenster sie zeigte: die Datei, darüber das Vorgemerkte
    Einstellungswerte basis;         // die Datei, wie dieser Prozess sie kannte, ohne das Vorgemerkte
};

// Nimmt die Einstellungen für eine Öffnung, ohne auf ein Speichern daneben zu warten (wie
// lese_geltende_einstellungen); oeffnung 0 beginnt eine neue Öffnung, sonst nimmt diese sie aufs Neue.
Einstellungsnahme nimm_einstellungen(unsigned long long oeffnung = 0,
                                     const std::filesystem::path& datei = datei_einstellungen);

// Was OK übergibt: was die Öffnung nahm und was das Fenster jetzt zeigt.
struct Okwerte
{
    Einstellungsnahme nahme;
    Einstellungswerte gezeigt;
};

// Die Geschichte eines Werts bis zu dem Augenblick, in dem ein Speichern ihn schreibt oder lässt; jeder
// Eintrag als Schlüsselzeile, wie das Fenster den Wert liest ("ergebnis=5").
struct Wertgeschichte
{
    std::string_view genommen; // gezeigt, als die Öffnung ihn nahm
    std::string_view basis;    // was die Datei dann hielt, wie dieser Prozess sie kannte, ohne Vorgemerktes
    // Seit der Nahme: ob ein Speichern dieses Prozesses in die Datei landete, und was das letzte OK dieser
    // Öffnung zeigte, dessen Speichern landete (leer, wo seither keines landete).
    bool seither_gelandet = false;
    std::optional<std::string_view> ok_gelandet;
    std::string_view gezeigt; // bei diesem OK
    std::string_view datei;   // wie das Speichern die Datei vorfindet
};

// Die eine Regel für OK, rein über die Geschichte eines Werts: true, wenn das Speichern ihn schreibt, wie
// das Fenster ihn zeigt; sonst bleibt der Wert der Datei.
// - Des Benutzers ist er, wenn der Benutzer ihn in dieser Öffnung änderte, seit dem letzten OK dieser
//   Öffnung, dessen Speichern landete (sonst seit der Nahme), oder wenn das Fenster ihn aus einem Speichern
//   dieses Prozesses zeigt, das nicht landete (es lief noch bei der Nahme, und seither landete keines).
//   Werte des Benutzers werden geschrieben.
// - Jeder andere wird geschrieben, wie das Fenster ihn zeigt, nur wo die Datei, gelesen wie das Fenster sie
//   liest, denselben Wert hält (so wird "color=2" zu "color=0"); sonst bleibt der Wert der Datei.
// So schreibt ein Fenster allein alle fünf wie immer, ein Misslingen lässt seine Werte des Benutzers, bis
// ein späteres Speichern sie schreibt, und kein Wert, den das Fenster vor einem gelandeten Speichern nahm,
// wird über das geschrieben, was dieses Speichern von einem anderen Programm stehen ließ.
bool schreibt_gezeigten_wert(const Wertgeschichte& geschichte);

// Die Werte einer Öffnung des Optionsfensters, auf dem Faden des Fensters: was sie nahm, welche Werte ihre
// OKs übergaben und was jedes noch nicht beantwortete OK zeigte.
class Einstellungsoeffnung
{
  public:
    Einstellungsoeffnung() = default;
    Einstellungsoeffnung(const Einstellungsoeffnung&) = delete;
    Einstellungsoeffnung& operator=(const Einstellungsoeffnung&) = delete;
    ~Einstellungsoeffnung() { schliesse(); }
    // Eine neue Öffnung: die Werte, die das Fenster zeigt.
    const Einstellungswerte& oeffne(const std::filesystem::path& datei = datei_einstellungen);
    // Bei OK, mit dem, was das Fenster zeigt: merkt die Werte für ein Speichern vor und gibt zurück, welches
    // Speichern sie schreibt (merke_einstellungen_vor).
    unsigned long long bestaetige(const Einstellungswerte& gezeigt);
    // Wenn das Ergebnis eines Speicherns dieses Prozesses in die Datei das offene Fenster erreicht (gelandet,
    // oder misslungen und noch wahr): was das Fenster nun zeigt, aus dem, was es jetzt zeigt. Wo der Wert
    // nicht des Benutzers ist, was die Datei hält; des Benutzers ist er, wo der Benutzer ihn änderte (seit
    // dem OK, dessen Speichern eben landete, sonst seit der Nahme), und wo ein OK der Öffnung ihn als seinen
    // übergab, dessen Speichern nicht landete. Die Öffnung nimmt die Werte dabei aufs Neue.
    Einstellungswerte nimm_datei(const Einstellungswerte& jetzt, unsigned long long vormerkung,
                                 bool gelandet);
    // Ob das Fenster mit jetzt zeigt, was das letzte OK übergab, nachdem jedes Ergebnis seither gezeigt hat,
    // was die Datei hält: sonst änderte der Benutzer nach diesem OK etwas, das die Datei nicht bekam.
    bool zeigt_letztes_ok(const Einstellungswerte& jetzt) const;
    // Die Öffnung endet: der Stand des Prozesses braucht nichts mehr von ihr, sobald ihre OKs gespeichert
    // sind.
    void schliesse();
    unsigned long long nummer() const { return nahme_.oeffnung; }

  private:
    std::filesystem::path datei_ = datei_einstellungen;
    Einstellungsnahme nahme_;
    // Je Wert das letzte OK, das ihn als des Benutzers übergab und dessen Speichern nicht landete (0:
    // keines).
    std::array<unsigned long long, anzahl_einstellungswerte> uebergeben_bis_{};
    std::map<unsigned long long, Einstellungswerte> unbeantwortet_; // je Vormerkung, was das OK zeigte
    // Was das letzte OK zeigte (vor dem ersten, was die Öffnung nahm), darüber, was jedes Ergebnis seither
    // an Werten zeigte, die der Benutzer nach dem OK nicht änderte.
    Einstellungswerte letztes_ok_;
};

// Die Einstellungen, wie sie in diesem Prozess gelten, für den Faden eines Fensters, der nie auf die Platte
// wartet: die Datei, wenn die Sperre der Dateischicht sofort frei ist (so gilt, was ein anderes Programm
// schrieb), sonst wie dieser Prozess sie zuletzt las oder schrieb; darüber, nach
// schreibt_gezeigten_wert, die Werte, die einem Speichern übergeben und von ihm noch nicht geschrieben
// sind. Nur bevor dieser Prozess die Datei je las, wartet es auf die Sperre. Gemerkt wird unter der Sperre,
// unter der gelesen wurde: was der Prozess sich merkt, ist nie älter als seine eigenen Speichern. Was ein
// anderes Programm schrieb, während eines davon läuft, sieht er erst beim nächsten Lesen ohne Speichern
// daneben. Nicht unter der Sperre der Dateischicht aufrufen.
Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei = datei_einstellungen);

// Merkt die Werte eines OK für ein Speichern vor: von nun an gelten sie in diesem Prozess, bis das Speichern
// fertig ist. Gibt zurück, welches Speichern sie schreibt: die Nummern steigen in der Reihenfolge der OKs.
unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, const Okwerte& werte);
// Schreibt die vorgemerkten Werte nach schreibt_gezeigten_wert, in einem Lesen und einem Schreiben über die
// Datei, wie sie unter der Verzeichnissperre steht; aufzurufen unter der Sperre der Dateischicht, in der
// Reihenfolge der Vormerkungen. Danach gilt, was die Datei hält: gespeichert die neuen Werte, sonst wieder
// die der Platte.
bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung);
// Ob ein Speichern nach dieser Vormerkung in dieselbe Datei gelandet ist: dann ist ein Misslingen von ihr
// nicht mehr wahr, denn die Datei blieb nicht, wie sie war, und die Werte des Benutzers schrieb das spätere.
bool ist_spaeter_gespeichert(unsigned long long vormerkung,
                             const std::filesystem::path& datei = datei_einstellungen);

// Für Tests: von wie vielen Öffnungen der Stand des Prozesses das letzte gelandete OK noch hält.
std::size_t gemerkte_oeffnungen();

// Für Tests: läuft in lese_geltende_einstellungen nach jedem Lesen der Datei, bevor der Prozess es sich
// merkt. Leer: nichts, und das Lesen kostet dann nichts dafür.
void setze_haken_nach_dem_lesen(std::function<void()> haken);
