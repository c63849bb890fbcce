#pragma once
// Warum eine Rechnung keinen endlichen Wert hat, sagen die IEEE-Ausnahmeflags seit ihrem Beginn: eine
// Division durch 0 oder ein Logarithmus von 0 (FE_DIVBYZERO) und eine ungültige Operation wie die Wurzel
// einer negativen Zahl (nan) haben keine Lösung; ein Wert, der den double-Bereich verlässt
// (FE_OVERFLOW), ist zu groß. Die Formeln rechnen dafür nichts anders als mit gewöhnlichen Operatoren.

// Löscht die Flags: am Anfang jeder Rechnung.
void beginne_gleitkommarechnung();

// Meldet einen Überlauf, als hätte die Rechnung ihn erzeugt (eine Eingabe jenseits des double-Bereichs).
void melde_ueberlauf();

// Für ein ±inf der laufenden Rechnung: true, wenn es aus einem Überlauf kommt ("zu groß"), auch aus einer
// Division durch eine Zahl, die zu klein für double war und zu 0 wurde; false für eine Polstelle (keine
// Lösung). Ein nan hat nie eine Lösung, gleich was vorher überlief.
bool ist_ueberlauf();

// Die Flags einer Teilrechnung für sich (Über- und Unterlauf, Division durch 0, ungültige Operation):
// nimm_gleitkommaflags gibt die gesetzten zurück und löscht sie; mit dem Wert der Teilrechnung als Argument
// steht dieser vor der Abfrage fest. setze_gleitkommaflags setzt sie wieder.
int nimm_gleitkommaflags();
int nimm_gleitkommaflags(double wert);
void setze_gleitkommaflags(int flags);
// Ob die Flags einen Über- oder Unterlauf nennen, und ob einen Überlauf.
bool nennt_bereichsfehler(int flags);
bool nennt_ueberlauf(int flags);

// Hält die Flags einer Rechnung über Arbeit hinweg, die nicht zu ihr gehört (Beschriftungen, Zeichnen):
// was dabei gesetzt wird, zählt nicht. Nur Abfragen, solange nichts Neues gesetzt wurde (eine Rechnung
// ruft das bei jeder Zeile).
class Gleitkommaflags
{
  public:
    Gleitkommaflags();
    ~Gleitkommaflags();
    Gleitkommaflags(const Gleitkommaflags&) = delete;
    Gleitkommaflags& operator=(const Gleitkommaflags&) = delete;

  private:
    int gesichert_ = 0;
};
