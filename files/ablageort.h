#pragma once
// Wohin ein Speichern der Notizen geht: eine Entscheidung für die Pause, das Schließen und das Ende.
#include "files/dateizugriff.h"

// datei: die Datei, die das Fenster hält (notizen.txt oder die, in die es schon auswich); daneben: eine neue
// "notizen (N).txt" neben notizen.txt; zuflucht: eine neue Datei im Ordner der letzten Zuflucht; nirgends:
// das Speichern ist misslungen, die Notizen bleiben im Fenster.
enum class Ablageort { datei, daneben, zuflucht, nirgends };

// Der erste Versuch. Ist das Verzeichnis unter dem Startpfad nicht brauchbar, kann darin nichts die Notizen
// nehmen; muss die Datei bleiben (seit dem Laden geändert, unlesbar, gesperrt), gehen sie daneben.
Ablageort erster_ablageort(bool verzeichnis_brauchbar, bool datei_muss_bleiben);

// Nach einem misslungenen Versuch an ort, mit fehler: der nächste. Was der Benutzer beheben kann
// (schreibgeschützt, keine normale Datei, voll), bleibt bei einer Pause misslungen und wird gesagt; am Ende
// sagt es niemandem mehr etwas, so weichen die Notizen aus. Eine Datei, deren Ersetzen das System
// verweigert, und ein Verzeichnis, das nicht mehr besteht, lassen sich nie beheben.
Ablageort naechster_ablageort(Ablageort ort, const Schreibfehler& fehler, bool beim_ende);

// Was von ort für die Notizen eines Fensters geht: stehen sie schon in der Zuflucht, ist sie selbst ihr
// einziges Daneben; und die Zuflucht wird je Speichern einmal versucht, danach bleibt nichts.
Ablageort moeglicher_ablageort(Ablageort ort, bool in_zuflucht, bool zuflucht_versucht);
