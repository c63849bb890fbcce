#pragma once
// Speichern neben dem Faden des Fensters: Notizen, Verlauf und Einstellungen warten dort auf fsync und auf
// die Verzeichnissperre, nie eine Taste. Alle Fenster teilen einen Faden, so überschneiden sich zwei
// Speichern nie; die Ergebnisse laufen danach auf dem Faden des Fensters.
#include <functional>
#include <mutex>
#include <string>

// Die eine Sperre der Dateischicht: das aktuelle Verzeichnis gilt dem ganzen Prozess, und die Dateischicht
// wechselt es (files/arbeitsverzeichnis.h). Der Hintergrund hält sie für je einen Auftrag; wer daneben
// Dateien der Dateischicht liest oder schreibt, hält sie auch.
std::unique_lock<std::mutex> sperre_dateischicht();
// Ohne zu warten: owns_lock() ist false, solange ein Auftrag läuft.
std::unique_lock<std::mutex> versuche_dateischicht();

// Wie ein Ergebnis auf den Faden des Fensters kommt (von jedem Faden aus aufrufbar); ohne Zusteller erst mit
// warte_bis_fertig.
void setze_zusteller(std::function<void(std::function<void()>)> zusteller);

// Die Aufträge eines Fensters. Ein Auftrag läuft im Hintergrund unter der Sperre der Dateischicht und gibt
// zurück, was danach auf dem Faden des Fensters läuft (leer: nichts). Die Übergabe, für jeden Auftrag gleich:
// - Mit sich nimmt ein Auftrag Kopien, auf dem Faden des Fensters in einem Augenblick gemacht: ein
//   Speichern der Notizen ihren Text und die Zahl der Änderungen bis zu ihm. Eine Taste danach gehört dem
//   nächsten Speichern. Steuerelemente des Fensters liest er nie.
// - Anfassen darf er nur, was unter der Sperre der Dateischicht steht: die Dateien und was das Fenster über
//   sie festhält (Notizenablage, Verlaufsdatei). Das Fenster liest und ändert das nur unter derselben
//   Sperre, oder nach warte_bis_fertig, solange es keinen neuen Auftrag aufgibt.
// - Sein Ergebnis läuft auf dem Faden des Fensters, nur solange dessen Aufträge leben, und sagt, was es
//   sagt, nur dem Fenster und der Öffnung eines Fensters, die den Auftrag aufgab. Ein Meldungsfenster
//   öffnet es nie, während das Programm endet (WExeApplication::IsEnding): WMessageBox::Message schreibt
//   dann auf die Fehlerausgabe. Endet es durch exit() (WExeApplication::IsExiting), tut es keine Arbeit an
//   einem Fenster mehr und sagt nur noch auf der Fehlerausgabe, was wahr ist. Das fragt jedes Ergebnis
//   selbst, denn die Dateien ordnet es auch dann noch.
class Hintergrundauftraege
{
  public:
    using Ergebnis = std::function<void()>;
    using Auftrag = std::function<Ergebnis()>;

    Hintergrundauftraege();
    // Wartet, bis die Aufträge gelaufen sind (was sie speichern, ist des Benutzers); ihre Ergebnisse
    // verfallen mit dem Fenster.
    ~Hintergrundauftraege();
    Hintergrundauftraege(const Hintergrundauftraege&) = delete;
    Hintergrundauftraege& operator=(const Hintergrundauftraege&) = delete;

    // Aufträge laufen in ihrer Reihenfolge. Der neueste gewinnt: wartet der letzte noch nicht begonnene
    // Auftrag derselben familie mit derselben, nicht leeren art, tritt dieser an seine Stelle. Was er
    // mitnimmt, umfasst dann, was der ersetzte trug (bei den Notizen zählt er dessen Änderungen mit).
    void gib_auf(const std::string& familie, const std::string& art, Auftrag auftrag);
    // Wartet, bis kein Auftrag mehr wartet oder läuft, und lässt die Ergebnisse laufen, auch die Aufträge,
    // die diese aufgeben: Schließen, Signal und Tests sehen danach, was gespeichert ist.
    void warte_bis_fertig();
    // Wartet ebenso, lässt aber kein Ergebnis laufen: beim Ende durch exit() sichert das Fenster seine
    // Notizen vor allem, was ein Ergebnis tut.
    void warte_auf_auftraege();

  private:
    unsigned long long kennung_;
};
