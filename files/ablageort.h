#pragma once
// Wohin ein Speichern der Notizen geht: eine Entscheidung für die Pause, das Schließen und das Ende.
#include "files/dateizugriff.h"

// datei: die Datei, die das Fenster hält (notizen.txt oder die, in die es schon auswich); daneben: eine neue
// "notizen (N).txt" neben notizen.txt; zuflucht: eine neue Datei im Ordner der letzten Zuflucht; temporaer:
// eine in einem frisch angelegten eigenen Ordner im temporären Ordner; tmp: eine in einem eigenen in /tmp,
// wo der temporäre Ordner ein anderer ist; nirgends: kein Ort nahm die Notizen, sie bleiben im Fenster.
enum class Ablageort { datei, daneben, zuflucht, temporaer, tmp, nirgends };

// Der erste Versuch. Ist das Verzeichnis der Datei nicht brauchbar, kann darin nichts die Notizen nehmen;
// muss die Datei bleiben (seit dem Laden geändert, unlesbar, gesperrt), gehen sie daneben.
Ablageort erster_ablageort(bool verzeichnis_brauchbar, bool datei_muss_bleiben);

// Nach einem misslungenen Versuch an ort, mit fehler: sofort der nächste, in jedem Augenblick gleich. Was an
// der Datei selbst liegt (schreibgeschützt, keine normale Datei, Ersetzen verweigert), geht daneben; ein
// Fehler des Systems liegt am Verzeichnis oder seinem Datenträger (fehlt, nicht zu erreichen, nur lesbar,
// voll, ohne Schreibrecht, ein Ein-/Ausgabefehler), und daneben nähme es sie auch nicht sicher.
Ablageort naechster_ablageort(Ablageort ort, const Schreibfehler& fehler);

// Was von ort für die Notizen eines Fensters geht: stehen sie schon in der Zuflucht, ist sie selbst ihr
// einziges Daneben; war der Ordner der Zuflucht schon einer im temporären Ordner, bleibt danach /tmp, und
// war auch schon einer in /tmp versucht (oder ist der temporäre Ordner /tmp), nichts.
Ablageort moeglicher_ablageort(Ablageort ort, bool in_zuflucht, bool temporaer_versucht, bool tmp_versucht);

// Ob ein Zugriff, der mit fehlernummer scheiterte, zeigt, dass der Ordner selbst fehlt (ENOENT, ENOTDIR:
// ein Teil des Pfades ist kein Verzeichnis mehr) oder nicht mehr zu erreichen sein kann (EIO, ENOTCONN,
// ESTALE: sein Datenträger wurde entfernt oder versagt). An einer Datei kann dieselbe Nummer auch nur sie
// treffen: das sagt erst ordne_fehler_zu.
bool ordner_fehlt(int fehlernummer);
bool ordner_unerreichbar(int fehlernummer);

// Ob nach fehler an einer Datei ihr Ordner zu fragen ist (synchronisiere_ordner_von, files/dateizugriff.h):
// ein Fehler des Systems, der auch ihn treffen kann (EIO, ENOTCONN, ESTALE), wem er gilt, sagt erst seine
// Antwort gleich danach. Misslang schon das Synchronisieren des Ordners selbst (Schreibfehler::umbenannt),
// versagt er.
bool ordner_zu_fragen(const Schreibfehler& fehler);

// Wem fehler gilt, nach der Antwort des Ordners: ließ er sich öffnen und synchronisieren, traf er nur die
// Datei (Schreibfehler::nur_die_datei); ebenso, wenn nur das Leserecht zum Öffnen fehlt (EACCES) oder sein
// Dateisystem kein fsync eines Verzeichnisses kennt (EINVAL), denn dann antwortet er auch. Fehlt er beim
// Öffnen oder ist nicht zu erreichen, oder misslingt sein Synchronisieren, ist es seiner. Ein Fehler, nach
// dem der Ordner nicht zu fragen ist, bleibt, wie er ist.
Schreibfehler ordne_fehler_zu(Schreibfehler fehler, const Ordnerantwort& antwort);

// Ob fehler zeigt, dass der Ordner selbst nicht mehr zu erreichen ist (ordner_versagt), oder dass er fehlt
// oder nicht mehr zu erreichen ist (ordner_weg), nicht nur die eine Datei.
bool ordner_versagt(const Schreibfehler& fehler);
bool ordner_weg(const Schreibfehler& fehler);
