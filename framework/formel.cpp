#include "framework/formel.h"

Formel::Formel(Form1_Zalvano& f_, int zeilen, int optionen) : f(f_)
{
    f.setze_zeilen_zurueck(zeilen);
    f.zeige_optionsbuttons(optionen);
}

void Formel::option(int k, const std::string& beschriftung)
{
    if (WOptionButton* b = f.optionsbutton(k)) b->SetText(beschriftung);
}

void Formel::nach(std::initializer_list<const char*> symbole)
{
    int k = 1;
    for (const char* s : symbole)
        option(k++, std::string(Texttabelle::text_nach) + s);
}

void Formel::nach_griechisch(int k, const char* symbol)
{
    f.setze_optionsbeschriftung(k, Texttabelle::text_nach, symbol);
}

void Formel::waehle(std::initializer_list<Rechenfunktion> rechnungen)
{
    const int k = f.gewaehlte_option;
    if (k < 1 || k > static_cast<int>(rechnungen.size())) return;
    if (Rechenfunktion r = rechnungen.begin()[k - 1]) r(f);
}

void zeige_uebersichtsbild(Form1_Zalvano& f, int bibliothek, const std::string& kennung)
{
    f.zeige_formelbild(bibliothek, kennung);
    f.verstecke_rechenzeilen();
}

void zeige_nur_formelbild(Form1_Zalvano& f, int bibliothek, const std::string& kennung,
                          std::initializer_list<std::pair<int, const char*>> hinweise)
{
    f.verstecke_rechenzeilen();
    f.zeige_formelbereich();
    f.zeige_formelbild(bibliothek, kennung);
    for (const auto& [zeile, text] : hinweise) {
        f.parameterlabel(zeile)->SetVisible(true);
        f.parameterlabel(zeile)->SetText(text);
    }
}

Rechnung::Rechnung(Form1_Zalvano& f_, int bibliothek, const std::string& kennung) : f(f_)
{
    f.zeige_formelbild(bibliothek, kennung);
}

void Rechnung::beschrifte(int zeile, const std::string& text, const std::string& einheit)
{
    if (WLabel* l = f.parameterlabel(zeile)) l->SetText(text + einheit);
}

void Rechnung::beschrifte_ergebnis(const std::string& text, const std::string& einheit)
{
    beschrifte(8, text, einheit);
}

void Rechnung::beschrifte_griechisch(int zeile, const char* symbol, const std::string& text,
                                     const std::string& einheit)
{
    f.setze_parameterbeschriftung(zeile, symbol, text + einheit);
}

void Rechnung::hinweis(int zeile, const std::string& text)
{
    if (WLabel* l = f.parameterlabel(zeile)) {
        l->SetVisible(true);
        l->SetText(text);
    }
}

double Rechnung::lies(int zeile) const
{
    const WTextBox* b = f.parameterbox(zeile);
    return b ? lies_zahl(b->GetText()) : 0.0;
}

std::string Rechnung::text(int zeile) const
{
    const WTextBox* b = f.parameterbox(zeile);
    return b ? b->GetText() : std::string();
}

bool Rechnung::ist_leer(int zeile) const
{
    return text(zeile).empty();
}

void Rechnung::fest(int zeile, const std::string& t)
{
    f.zeige_text_schreibgeschuetzt(f.parameterbox(zeile), t);
}

void Rechnung::zwischenwert(int zeile, double wert)
{
    f.zeige_zwischenwert(f.parameterbox(zeile), wert);
}

void Rechnung::sperre(int zeile)
{
    if (WTextBox* b = f.parameterbox(zeile)) {
        b->SetReadOnly(true);
        b->SetBackColor({192, 192, 192});
    }
}

bool Rechnung::bedingung(bool erfuellt, int zeile, const std::string& hinweistext)
{
    hinweis(zeile, hinweistext);
    if (!erfuellt) f.textb_ergebnis->SetText("");
    return erfuellt;
}

void Rechnung::ergebnis(double wert)
{
    f.ergebniswert = wert;
    f.lese_kommastellen();
    if (f.pruefe_parameterzeilen()) f.schreibe_ergebnis(wert);
}
