#pragma once
// Die OKs des Optionsfensters, eines nach dem anderen gespeichert, und was das Fenster mit dem Ergebnis eines
// ihrer Speichern tut. Rein: sie sagt es, das Fenster führt es aus; so lässt sich jeder Zustand zwischen zwei
// Ergebnissen prüfen.

// Was das Fenster mit einem Ergebnis tut, in dieser Reihenfolge.
struct Okfolge
{
    // Ein Speichern, das landete, oder ein Misslingen, das noch wahr ist: das Fenster, soweit offen, zeigt,
    // was die Datei hält, wo der Wert nicht des Benutzers ist, und das Hauptfenster nimmt, was sie hält.
    bool nimm_datei = false;
    // Ein Speichern, das gelang: ein Meldungsfenster, das ein früheres Misslingen sagt, ist nicht mehr wahr.
    bool nimm_meldung_zurueck = false;
    enum class Meldung {
        keine,
        zeile_frei, // die Zeile des Hauptfensters nimmt ihren Satz über die Einstellungen zurück
        zeile,      // das Misslingen in der Zeile des Hauptfensters: seine Öffnung ist weg
        fenster,    // das Misslingen in einem Meldungsfenster seiner Öffnung, die offen bleibt
    } meldung = Meldung::keine;
    bool schliesse =
        false; // das letzte OK der Öffnung ist gespeichert, und das Fenster zeigt, was es übergab
};

class Okschlange
{
  public:
    // Eine neue Öffnung: die Ergebnisse früherer sind nicht mehr ihre.
    void beginne(unsigned long long oeffnung);
    // Ein OK der Öffnung übergab sein Speichern.
    void reihe_ein() { ++laufende_; }
    // Das Ergebnis eines Speicherns, das die Öffnung oeffnung übergab; fenster_offen: das Fenster besteht;
    // ueberholt: ein späteres Speichern gelang schon (siehe ist_spaeter_gespeichert); zeigt_letztes_ok: das
    // Fenster zeigt, was sein letztes OK übergab (der Benutzer änderte seither nichts).
    Okfolge nimm_ergebnis(unsigned long long oeffnung, bool fenster_offen, bool gespeichert, bool ueberholt,
                          bool zeigt_letztes_ok);

  private:
    unsigned long long oeffnung_ = 0;
    int laufende_ = 0;
};
