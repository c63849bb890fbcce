#pragma once
// Ein Todestest im Stil "fast" gabelt den Prozess, wie er steht: das Kind teilt die Objekte des Tests (ein
// Fenster, eine Notizenablage) und läuft ohne die anderen Fäden weiter. Gegabelt wird erst, wenn der Faden
// der Speichern auf Arbeit wartet: sonst erbte das Kind ein halbes Speichern und die Sperre der Dateischicht
// frei, obwohl ihr Halter nicht fertig war. Wie ein früherer Test ihn verließ, zählt so nicht.
#include "files/hintergrund.h"

#include <gtest/gtest.h>

inline void bereite_schnellen_todestest_vor()
{
    GTEST_FLAG_SET(death_test_style, "fast");
    Hintergrundauftraege().warte_bis_fertig();
}
