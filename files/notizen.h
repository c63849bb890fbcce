#pragma once
// Die Notizen in "notizen.txt": Rich Text Format trotz des Namens.
#include "files/ablageort.h"
#include "files/arbeitsverzeichnis.h"
#include "files/ausweichfunde.h"
#include "files/ausweichvermerk.h"
#include "files/dateinamen.h"
#include "files/dateizugriff.h"
#include "files/zuflucht.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Die Notizen eines Fensters und ihre Datei. Eine Datei, deren Inhalt seit dem Lesen ein anderes Fenster oder
// Programm geändert hat, die sich nicht lesen ließ oder deren Verzeichnissperre ein anderes Programm über die
// Wartezeit hält, wird nie überschrieben: die Notizen dieses Fensters gehen dann in die erste freie Datei
// "notizen (2).txt", "notizen (3).txt", ... daneben, und dorthin auch jedes weitere Speichern. Vergleichen,
// Schreiben und Umbenennen geschehen unter einer Verzeichnissperre, so sieht von zwei Fenstern, die zugleich
// speichern, das zweite die Änderung des ersten. Eine Datei, die seit dem Lesen entfernt wurde, entsteht neu
// unter ihrem Namen: da ist nichts, was bleiben müsste. Liegt sie im Arbeitsverzeichnis, gilt beim Speichern
// das Verzeichnis, das jetzt unter dessen Pfad beim Start steht (files/arbeitsverzeichnis.h), ein entferntes
// entsteht dort neu, eines, dessen Dateisystem wegging, nie. Was in einem anderen Verzeichnis als dem vorigen
// unter den Namen steht, hat dieses Fenster nie gelesen: es bleibt, und die Notizen weichen daneben aus,
// außer es hält genau, was dieses Fenster in seiner Datei las oder schrieb (ein Stick, wieder eingesteckt):
// dann ist es wieder ihre. Kann im Verzeichnis nichts die Notizen nehmen, gehen sie in eine neue Datei im
// Ordner der letzten Zuflucht, und dorthin jedes weitere Speichern, solange er taugt. Wohin, entscheiden
// erster_ablageort und naechster_ablageort (files/ablageort.h), für die Pause, das Schließen und das Ende
// gleich; wo sie danach stehen, hält stand(), und jede Meldung sagt es von dort.
class Notizenablage
{
  public:
    explicit Notizenablage(std::filesystem::path datei = datei_notizen);

    std::string lade();
    // errno, wenn die Datei beim Laden bestand, aber nicht gelesen werden konnte; sonst 0.
    int lesefehler() const { return lesefehler_; }
    // Ob beim Laden etwas unter dem Namen stand (auch unlesbar, auch ein Link ins Leere), und ob die Notizen
    // daraus gelesen wurden.
    bool beim_laden_vorhanden() const { return beim_laden_vorhanden_; }
    bool beim_laden_gelesen() const { return beim_laden_gelesen_; }
    // Ob unter dem Namen ein symbolischer Link stand, dessen Ziel es nicht gibt (oder der im Kreis führt).
    bool beim_laden_link_ins_leere() const { return beim_laden_link_ins_leere_; }
    // Die Datei, in die das Ausweichen jetzt ginge (sie wird erst beim Speichern angelegt).
    std::filesystem::path erste_freie_nachbardatei() const;
    // Beim Start, wenn die Datei nicht gelesen werden konnte: die Datei, die der Start dem Getippten nennt;
    // dorthin Ausweichen sagt danach nur, wo die Notizen stehen.
    const std::filesystem::path& kuendige_ausweichdatei_an();
    const std::filesystem::path& angekuendigte_ausweichdatei() const { return angekuendigt_; }

    enum class Ergebnis { gespeichert, ausgewichen, misslungen };
    // ausgewichen: in eine Datei daneben oder in die Zuflucht.
    Ergebnis speichere(const std::string& text);

    // Wo die Notizen dieses Fensters jetzt stehen: in ihrer eigenen Datei (oder noch nirgends, weil nichts
    // zu speichern war), anderswo (in ziel(): daneben oder in der Zuflucht), nirgends (das letzte Speichern
    // misslang, sie stehen nur im Fenster) oder nirgends, weil der Benutzer ohne sie schloss. Pause,
    // Schließen, Ende und der nächste Start sagen, was hier steht.
    enum class Stand { eigene_datei, anderswo, nirgends, verworfen };
    Stand stand() const { return ablagestand_; }
    // Ob die Notizen in der Zuflucht stehen: nicht im Verzeichnis ihrer Datei.
    bool in_zuflucht() const { return ziel_.parent_path() != datei_.parent_path(); }
    // Ob der Benutzer weiß, was stand() sagt: die Meldung beim Schließen wurde geschlossen. Jede Änderung des
    // Stands und jedes Tippen (merke_aenderung) macht es wieder ungesagt.
    bool stand_gesagt() const { return stand_gesagt_; }
    void vermerke_stand_gesagt() { stand_gesagt_ = true; }
    // Getippt: zu speichern, bis ein Speichern gelingt oder der Benutzer ohne sie schließt.
    void merke_aenderung();
    bool bearbeitet() const { return bearbeitet_; }
    // Der Benutzer schließt, obwohl ihm gesagt wurde, dass die Notizen nicht gespeichert sind.
    void verwirf();
    // Nach dem einen Versuch beim Ende: ein Abbau nach einem Signal versucht es nicht noch einmal.
    void schliesse_ab() { bearbeitet_ = false; }

    // nicht_geladen: in einem anderen Verzeichnis als dem vorigen steht schon etwas unter dem Namen, das
    // dieses Fenster nie gelesen hat; verzeichnis: das Verzeichnis unter dem Startpfad ist nicht brauchbar;
    // zuflucht_entfernt: der Ordner der Zuflucht, in dem die Notizen standen, fehlt oder ist nicht zu
    // erreichen; zuflucht_untauglich: an seiner Stelle steht, was die Zuflucht so nicht bekäme.
    enum class Ausweichgrund {
        geaendert,
        unlesbar,
        gesperrt,
        nicht_schreibbar,
        nicht_geladen,
        verzeichnis,
        zuflucht_entfernt,
        zuflucht_untauglich
    };
    // Was das letzte Speichern tat, Schritt für Schritt: so sagt eine Meldung, was auf der Platte steht.
    struct Schritte
    {
        Ergebnis ergebnis = Ergebnis::gespeichert;
        // Was unter dem Startpfad stand (nutzbar bei einer Datei außerhalb des Arbeitsverzeichnisses).
        Verzeichnislage verzeichnis;
        // Warum die Datei, die das Fenster hielt (verlassen), unberührt blieb, wenn sie es blieb; bei
        // nicht_schreibbar und zuflucht_entfernt sagt schreibfehler warum.
        std::optional<Ausweichgrund> grund;
        std::filesystem::path verlassen;
        Schreibfehler schreibfehler;
        // Ob unter dem Namen der verlassenen Datei nichts stand: eine, die es noch nicht gab, bleibt nicht.
        bool verlassen_fehlte = false;
        // Bei zuflucht_untauglich: was die Prüfung vor dem Speichern an der Stelle ihres Ordners fand.
        Zufluchtsmangel zufluchtsmangel = Zufluchtsmangel::keiner;
        // Ein Versuch daneben, der misslang: welche Datei und warum.
        std::filesystem::path misslungen;
        Schreibfehler fehler;
        // Der Versuch in der Zuflucht: ihr Ordner, die Datei und, wenn er misslang, warum. Nahm der im
        // Datenordner die Datei nicht, folgte ein eigener im temporären Ordner: dessen Versuch steht hier,
        // der im Datenordner in datenordner_datei und datenordner_fehler. Nahm auch der in $TMPDIR sie
        // nicht, folgte einer in /tmp (tmp_versucht, auch wo der temporäre Ordner schon /tmp war): dessen
        // Versuch steht hier, der in $TMPDIR in temporaer_datei und temporaer_fehler. Ein eigener Ordner, der
        // sich nicht anlegen ließ, steht in zuflucht_ordner.nicht_angelegt.
        bool zuflucht_versucht = false, temporaer_versucht = false, tmp_versucht = false;
        Zufluchtsordner zuflucht_ordner;
        std::filesystem::path zuflucht_datei, datenordner_datei, temporaer_datei;
        Schreibfehler zuflucht_fehler, datenordner_fehler, temporaer_fehler;
        // Das neue Verzeichnis unter dem Startpfad hielt in der Datei genau, was dieses Fenster darin las
        // oder schrieb: die Notizen stehen wieder in ihr.
        bool wieder_eigen = false;
    };
    const Schritte& schritte() const { return schritte_; }
    // Nach Ergebnis::ausgewichen: warum, und welche Datei unberührt blieb.
    Ausweichgrund ausweichgrund() const { return schritte_.grund.value_or(Ausweichgrund::geaendert); }
    // Die Datei im Verzeichnis, die das letzte Speichern schrieb oder schreiben wollte.
    const std::filesystem::path& versuchte_datei() const { return versucht_; }

    // Ob das letzte Speichern in einem anderen Arbeitsverzeichnis geschah als das Laden oder das vorige
    // gelungene Speichern: in einem, das das Programm neu anlegte, weil das alte entfernt worden war, in
    // einem, das es unter dem Pfad vorfand (das Programm arbeitet nun in ihm), oder in einem, das es dort
    // vorfand, weil kein Pfad das alte mehr erreichte (ein solches legt es nie neu an). Bis ein Speichern
    // dort gelingt, gilt der Wechsel als noch nicht gesagt.
    enum class Verzeichniswechsel { keiner, neu_angelegt, ersetzt, unerreichbar };
    Verzeichniswechsel verzeichniswechsel() const { return verzeichniswechsel_; }
    // Ob das Programm seit dem Laden in einem anderen Arbeitsverzeichnis arbeitet: wer es startete, steht
    // noch im alten, so nennt eine Meldung die Datei mit ganzem Pfad.
    bool verzeichnis_seit_dem_laden_gewechselt() const;

    const std::filesystem::path& datei() const { return datei_; }
    // Wohin gespeichert wird: die Datei, nach dem Ausweichen die Nachbardatei.
    const std::filesystem::path& ziel() const { return ziel_; }

  private:
    // Der Inhalt einer Datei, als sie zuletzt gelesen oder geschrieben wurde: geändert hat sie ein anderer
    // nur, wenn der Inhalt ein anderer ist, nicht schon, wenn eine Kopie mit gleichem Inhalt sie ersetzte.
    struct Inhaltsstand
    {
        Dateistand datei;
        std::size_t groesse = 0, pruefsumme = 0; // ohne den Ausweichvermerk
        bool gleicher_inhalt(const Inhaltsstand& b) const
        {
            return groesse == b.groesse && pruefsumme == b.pruefsumme;
        }
    };
    static Inhaltsstand stand_von(const Dateistand& datei, std::string_view inhalt);
    enum class Zielzustand { unveraendert, geaendert, unlesbar };
    Zielzustand pruefe_ziel() const;
    void betrete_verzeichnis();
    void erkenne_eigene_datei();
    std::optional<Ausweichgrund> grund_zu_bleiben(const Verzeichnissperre& sperre) const;
    Ergebnis lege_ab(Ablageort ort, const std::string& text);
    void halte_fehler_fest(Ablageort ort, const Schreibfehler& fehler);
    void setze_stand(Ergebnis ergebnis);
    Ergebnis speichere_an(Ablageort ort, const std::string& text);
    Ergebnis speichere_im_zufluchtsordner(const std::string& text);
    bool versucht_in_tmp() const;
    bool lege_neue_datei_an(const std::filesystem::path& basis, const std::string& text);
    void verlasse_ziel(Ausweichgrund grund);
    void vermerke_ueberholte_kopie(const std::string& text);
    // Der Vermerk, mit dem eine Ausweichdatei geschrieben wird: ihr Name und das Verzeichnis der Datei.
    std::string mit_vermerk(std::string rtf, const std::filesystem::path& ausweichdatei) const;

    std::filesystem::path datei_, ziel_, versucht_, angekuendigt_;
    // Die Zahl der Wechsel des Arbeitsverzeichnisses, als das Ziel zuletzt gelesen oder geschrieben wurde.
    unsigned bekannter_wechsel_ = 0, wechsel_beim_laden_ = 0;
    Verzeichniswechsel verzeichniswechsel_ = Verzeichniswechsel::keiner;
    // Das Ziel; was dieses Fenster in seiner eigenen Datei las und was es zuletzt in sie schrieb; und die
    // Kopie anderswo, die es vor dem letzten Wechsel des Verzeichnisses schrieb.
    Inhaltsstand stand_;
    std::optional<Inhaltsstand> geladener_inhalt_, geschriebener_inhalt_;
    std::filesystem::path ueberholt_;
    Inhaltsstand stand_des_ueberholten_;
    int lesefehler_ = 0;
    bool beim_laden_vorhanden_ = false, beim_laden_gelesen_ = false, beim_laden_link_ins_leere_ = false;
    Stand ablagestand_ = Stand::eigene_datei;
    bool stand_gesagt_ = false, bearbeitet_ = false;
    Schritte schritte_;
};
