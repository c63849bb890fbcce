// Parameter rows: captions, Greek letters, fixed and intermediate values, input length.
#include "app/form1_zalvano.h"
#include "framework/zahlen/zahlen.h"

#include <algorithm>

namespace {
// Between a Greek letter and the text behind it: one pixel, so that no face's bearings make them touch.
constexpr int buchstabenabstand = 1;
} // namespace

void Form1_Zalvano::setze_parameterbeschriftung(int zeile, const std::string& symbol,
                                                std::string beschriftung)
{
    // A label cannot mix fonts: the Greek letter is a label of its own laid over two leading blanks, which
    // the caption widens to the letter's measured width. The caption's own blanks stay behind the letter,
    // so the gap after a wide letter is as wide as after a narrow one.
    const std::size_t eigene_blanks = std::min(beschriftung.find_first_not_of(' '), beschriftung.size());
    if (!symbol.empty()) beschriftung = "  " + beschriftung;
    WLabel* text = parameterlabel(zeile);
    WLabel* buchstabe = symbollabel(zeile);
    if (text && buchstabe) {
        text->SetText(beschriftung);
        buchstabe->SetVisible(true);
        buchstabe->SetText(symbol);
        // Blanks behind the letter ("D " for delta) show nothing and need no room.
        const std::string sichtbar = symbol.substr(0, symbol.find_last_not_of(' ') + 1);
        text->KeepRoomBeforeText(sichtbar.empty() ? 0
                                                  : buchstabe->GetTextWidth(sichtbar) + buchstabenabstand +
                                                        text->GetTextWidth(std::string(eigene_blanks, ' ')));
        const WRect r = text->GetRectangle();
        buchstabe->SetTop(r.top);
        buchstabe->SetLeft(r.left);
        buchstabe->Repaint();
    }
    flag_beschriftung = false;
}

void Form1_Zalvano::setze_symbol_versetzt(int zeile, const std::string& symbol, int versatz,
                                          const std::string& beschriftung)
{
    // The letter stands in the blanks behind the caption's first word ("W"): at the given offset, or
    // further right where the face draws that word wider.
    WLabel* text = parameterlabel(zeile);
    WLabel* buchstabe = symbollabel(zeile);
    if (!text || !buchstabe) return;
    text->SetText(beschriftung);
    buchstabe->SetVisible(true);
    buchstabe->SetText(symbol);
    const WRect r = text->GetRectangle();
    const int wort = text->GetTextWidth(beschriftung.substr(0, beschriftung.find(' ')));
    buchstabe->SetTop(r.top);
    buchstabe->SetLeft(r.left + std::max(versatz, wort + buchstabenabstand));
    buchstabe->Repaint();
}

void Form1_Zalvano::loesche_parametersymbole()
{
    for (int k = 1; k <= 8; ++k)
        symbollabel(k)->SetVisible(false);
    for (int k = 1; k <= 8; ++k)
        symbollabel(k)->SetText("");
    for (int k = 1; k <= 8; ++k)
        parameterlabel(k)->KeepRoomBeforeText(0);
    flag_beschriftung = true;
    zeige_vorzeichenwahl(false);
    optb_vorzeichen_plus->SetChecked(true);
    optb_vorzeichen_minus->SetChecked(false);
    vorzeichen_plus = true;
}

void Form1_Zalvano::zeige_zwischenwert(WTextBox* box, double wert)
{
    if (!box) return;
    box->SetText(formatiere_zwischenwert(wert));
    box->SetReadOnly(true);
}

void Form1_Zalvano::zeige_text_schreibgeschuetzt(WTextBox* box, const std::string& text)
{
    if (!box) return;
    box->SetText(text);
    box->SetReadOnly(true);
}

void Form1_Zalvano::begrenze_eingabelaenge(int zeichen)
{
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetTextLimit(zeichen);
}

void Form1_Zalvano::zeige_formelname()
{
    label_formelname->SetText(formelname);
}

void Form1_Zalvano::leere_rechenflaeche()
{
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetText("");
    textb_ergebnis->SetText("");
    for (int k = 1; k <= 7; ++k)
        parametericon(k)->SetIcon(103);
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetBackColor({255, 255, 255});
}

void Form1_Zalvano::verstecke_rechenzeilen()
{
    loesche_parametersymbole();
    for (int k = 1; k <= 8; ++k)
        parameterlabel(k)->SetVisible(false);
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetReadOnly(false);
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetVisible(false);
    textb_ergebnis->SetVisible(false);
    for (int k = 1; k <= 7; ++k)
        parametericon(k)->SetVisible(false);
}

void Form1_Zalvano::setze_zeilen_zurueck(int n)
{
    if (!flag_zeilen_neu) return;
    leere_rechenflaeche();
    verstecke_rechenzeilen();
    label_ergebnis_2->SetVisible(true);
    textb_ergebnis->SetVisible(true);
    for (int k = 1; k <= n && k <= 7; ++k) {
        parameterlabel(k)->SetVisible(true);
        parameterbox(k)->SetVisible(true);
        parametericon(k)->SetVisible(true);
    }
    anzahl_parameterzeilen = n;
    flag_zeilen_neu = false;
}
