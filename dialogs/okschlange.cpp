#include "dialogs/okschlange.h"

void Okschlange::beginne(unsigned long long oeffnung)
{
    oeffnung_ = oeffnung;
    laufende_ = 0;
}

Okfolge Okschlange::nimm_ergebnis(unsigned long long oeffnung, bool fenster_offen, bool gespeichert,
                                  bool ueberholt, bool zeigt_letztes_ok)
{
    const bool eigene = fenster_offen && oeffnung == oeffnung_;
    if (eigene && laufende_ > 0) --laufende_;
    Okfolge folge;
    if (!gespeichert && !ueberholt) {
        // Told once: in a box of its opening, which stays open to try again, or, where that is gone, in the
        // main window's line.
        folge.nimm_datei = true;
        folge.meldung = eigene ? Okfolge::Meldung::fenster : Okfolge::Meldung::zeile;
        return folge;
    }
    // Saved, or a failure a later save has made untrue: nothing tells it any more.
    if (gespeichert) {
        folge.nimm_datei = true;
        folge.nimm_meldung_zurueck = true;
        folge.meldung = Okfolge::Meldung::zeile_frei;
    }
    // Not before the last OK's save, and not over a change typed after it: the window never closes showing a
    // value the file does not get. It stays open, and the next OK writes the change.
    folge.schliesse = eigene && laufende_ == 0 && zeigt_letztes_ok;
    return folge;
}
