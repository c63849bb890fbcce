#pragma once
// Die drei Bildbibliotheken des Hauptfensters: Formelkennung -> Bild 528 x 135.
// Alle drei zeichnen aus denselben Daten (bilddaten.h) und teilen sich einen Zwischenspeicher;
// welche Bibliothek eine Kennung zeichnet, sagt bestimme_bibliothek().
#include "pictures/bilddaten.h"
#include "wclass/wbitmap.h"
#include "wclass/wdruckseite.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class dll_zv
{
  public:
    dll_zv() = default;
    WBitmap setze_formel(const std::string& kennung) const;
};

class dll_zv_e
{
  public:
    dll_zv_e() = default;
    WBitmap setze_formel(const std::string& kennung) const;
};

class dll_zv_b
{
  public:
    dll_zv_b() = default;
    WBitmap setze_formel(const std::string& kennung) const;
};

// So viele der zuletzt geholten Bilder hält der Zwischenspeicher; ältere werden bei Bedarf neu gezeichnet.
inline constexpr std::size_t formelbilder_im_speicher = 16;

// Einmalige Einrichtung, die sonst das erste Bild einer Schriftgröße zahlt: aufzurufen, wenn der Nutzer
// nicht wartet (nachdem das Fenster steht).
void richte_bilder_ein();

// Bild einer Kennung, aus dem Zwischenspeicher; unbekannte Kennung: Platzhalter "Bild fehlt: <kennung>",
// Formeltext mit Fehler: rotes "Formelfehler: <kennung>". Schwarz auf Weiß liegt es in 8 Bit Graustufen.
WBitmap hole_formelbild(const std::string& kennung);

// Dasselbe Bild, immer frisch gezeichnet, ohne den Zwischenspeicher zu berühren.
WBitmap zeichne_formelbild(const std::string& kennung);

// Zeichnet das Bild einer Kennung für den Druck, in der Auflösung des Geräts, auf dem gemalt wird: Formeln
// und Zeichnungen als Linien und Umrisse, an dieselbe Stelle wie ein dorthin eingepasstes Bild.
WBildzeichner druckzeichner(const std::string& kennung);

// Setzt einen Formeltext direkt, ohne Zwischenspeicher. `kennung` erscheint nur im Fehlerbild.
WBitmap zeichne_formeltext(std::string_view formeltext, const std::string& kennung = {});

// Alle Fehler der eingebundenen Bilddaten: Einlesefehler, Formeltexte, die sich nicht zerlegen
// lassen, und Zeichnungen, die kein gültiges SVG sind. Leer heißt: jedes Bild ist in Ordnung.
std::vector<Bilddatenfehler> pruefe_bilddaten();
