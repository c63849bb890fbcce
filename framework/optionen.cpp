// Option buttons (the variants of a formula) and the sign choice.
#include "app/form1_zalvano.h"

#include <algorithm>
#include <string>

void Form1_Zalvano::zeige_optionsbuttons(int anzahl)
{
    if (!flag_optionen_neu) return;
    leere_rechenflaeche();
    verstecke_optionssymbole();
    verstecke_optionsbuttons();
    for (int k = 1; k <= 15; ++k)
        optionsbutton(k)->SetFont(GetFont());
    label_formel_umstellen->SetVisible(true);
    for (int k = 1; k <= anzahl && k <= 15; ++k)
        optionsbutton(k)->SetVisible(true);
    warte_millisekunden(200);
    flag_optionen_neu = false;
}

void Form1_Zalvano::verstecke_optionsbuttons()
{
    // A letter goes with its button: a panel without options (the Informatik conversions) shows none.
    label_formel_umstellen->SetVisible(false);
    for (int k = 1; k <= 15; ++k) {
        optionsbutton(k)->SetVisible(false);
        optionssymbol(k)->SetVisible(false);
    }
}

void Form1_Zalvano::setze_optionsbeschriftung(int k, std::string beschriftung, const std::string& symbol)
{
    // The letter stands in the three blanks after the caption, one blank behind its text; the button keeps
    // the room the letter needs there, so that it never covers the radio circle.
    beschriftung += "   ";
    WOptionButton* knopf = optionsbutton(k);
    WLabel* buchstabe = optionssymbol(k);
    if (!knopf || !buchstabe) return;
    optionsbuchstabe_nach[k] = 0;
    buchstabe->SetVisible(knopf->GetVisible());
    knopf->SetText(beschriftung);
    buchstabe->SetText(symbol);
    const std::string sichtbar = symbol.substr(0, symbol.find_last_not_of(' ') + 1);
    const int links = knopf->KeepRoomAfterText(buchstabe->GetTextWidth(sichtbar));
    buchstabe->SetTop(knopf->GetRectangle().top + 1);
    buchstabe->SetLeft(links);
    buchstabe->Repaint();
}

void Form1_Zalvano::setze_optionsbeschriftung(int k, const std::string& vorsatz, const std::string& symbol,
                                              const std::string& index)
{
    // As a row's letter stands before its index: at the measured end of vorsatz, in room the button keeps
    // there, one pixel before the index.
    WOptionButton* knopf = optionsbutton(k);
    WLabel* buchstabe = optionssymbol(k);
    if (!knopf || !buchstabe) return;
    optionsbuchstabe_nach[k] = vorsatz.size();
    buchstabe->SetVisible(knopf->GetVisible());
    knopf->SetText(vorsatz + index);
    buchstabe->SetText(symbol);
    const int links = knopf->KeepRoomAfter(vorsatz, buchstabe->GetTextWidth(symbol) + 1);
    buchstabe->SetTop(knopf->GetRectangle().top + 1);
    buchstabe->SetLeft(links);
    buchstabe->Repaint();
}

std::string Form1_Zalvano::optionsbeschriftung(int k) const
{
    const WOptionButton* knopf = optionsbutton(k);
    if (!knopf || !knopf->GetVisible()) return {};
    std::string text = knopf->GetText();
    if (const WLabel* buchstabe = optionssymbol(k); buchstabe->GetVisible()) {
        if (const std::size_t vorn = optionsbuchstabe_nach[k])
            text.insert(std::min(vorn, text.size()), buchstabe->GetDisplayText());
        else
            text += " " + buchstabe->GetDisplayText();
    }
    return ohne_fuellblanks(text);
}

std::string ohne_fuellblanks(const std::string& text)
{
    // On screen a run of blanks reads as one gap, and blanks at either end as none.
    std::string gezeigt;
    for (const char c : text) {
        if (c == ' ' && (gezeigt.empty() || gezeigt.back() == ' ')) continue;
        gezeigt += c;
    }
    while (!gezeigt.empty() && gezeigt.back() == ' ')
        gezeigt.pop_back();
    return gezeigt;
}

void Form1_Zalvano::verstecke_optionssymbole()
{
    zeige_vorzeichenwahl(false);
    optb_vorzeichen_plus->SetChecked(true);
    optb_vorzeichen_minus->SetChecked(false);
    for (int k = 1; k <= 15; ++k)
        optionssymbol(k)->SetVisible(false);
}

void Form1_Zalvano::setze_optionsbuttons_zurueck()
{
    for (int k = 1; k <= 15; ++k)
        optionsbutton(k)->SetChecked(false);
}

void Form1_Zalvano::zeige_vorzeichenwahl(bool zeigen)
{
    label_parameter_vorzeichen->SetVisible(zeigen);
    optb_vorzeichen_minus->SetVisible(zeigen);
    optb_vorzeichen_plus->SetVisible(zeigen);
}
