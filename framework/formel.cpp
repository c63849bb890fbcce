/*
 * Connects the formula functions with the window. A Formel prepares rows and option buttons,
 * captions them and starts the calculation for the selected option. That calculation builds a
 * Rechnung, which shows the picture and starts a fresh floating-point state, then labels rows,
 * reads inputs and hands its value to ergebnis. The form is shared by reference throughout and
 * holds the selected option, the sign and the last result. Overflow travels in the floating-point
 * flags from the arithmetic to ergebnis, so window work in between is wrapped in Gleitkommaflags.
 */
#include "framework/formel.h"

#include "app/form1_zalvano.h"
#include "framework/zahlen/gleitkomma.h"

#include <cmath>

int gewaehlte_option(const Form1_Zalvano& f)
{
    return f.gewaehlte_option;
}

bool beschriftung_offen(const Form1_Zalvano& f)
{
    return f.flag_beschriftung;
}

bool vorzeichen_plus(const Form1_Zalvano& f)
{
    return f.vorzeichen_plus;
}

// Returns the raw value. It is stored before the rows are checked, so it can be newer than the
// text in the result box.
double letzter_ergebniswert(const Form1_Zalvano& f)
{
    return f.ergebniswert;
}

void zeige_vorzeichenwahl(Form1_Zalvano& f)
{
    const Gleitkommaflags bleiben;
    f.zeige_vorzeichenwahl(true);
}

void setze_zeilen_zurueck(Form1_Zalvano& f, int zeilen)
{
    f.setze_zeilen_zurueck(zeilen);
}

void verstecke_optionen(Form1_Zalvano& f)
{
    f.verstecke_optionsbuttons();
}

void zeige_formelbereich(Form1_Zalvano& f)
{
    f.zeige_formelbereich();
}

void begrenze_eingabelaenge(Form1_Zalvano& f, int zeichen)
{
    f.begrenze_eingabelaenge(zeichen);
}

Formel::Formel(Form1_Zalvano& f_, int zeilen, int optionen) : f(f_)
{
    f.setze_zeilen_zurueck(zeilen);
    f.zeige_optionsbuttons(optionen);
}

void Formel::option(int k, const std::string& beschriftung)
{
    if (WOptionButton* b = f.optionsbutton(k)) b->SetText(beschriftung);
}

// Captions the buttons from 1 in list order; this order has to match the list later given to
// waehle.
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

void Formel::nach_griechisch(int k, const char* symbol, const char* index)
{
    f.setze_optionsbeschriftung(k, Texttabelle::text_nach, symbol, index);
}

void Formel::option_griechisch(int k, const std::string& vorsatz, const char* symbol)
{
    f.setze_optionsbeschriftung(k, vorsatz, symbol);
}

void Formel::waehle(std::initializer_list<Rechenfunktion> rechnungen)
{
    const int k = f.gewaehlte_option;
    // Options count from 1, the list from 0. With no valid selection, such as 0 or 4 for three
    // calculations, nothing is run and the prepared rows and buttons stay as they are.
    if (k < 1 || k > static_cast<int>(rechnungen.size())) return;
    // A null entry is skipped, so an option may exist without a calculation.
    if (Rechenfunktion r = rechnungen.begin()[k - 1]) r(f);
}

std::string nach(const char* symbol)
{
    return std::string(Texttabelle::text_nach) + symbol;
}

std::string notiz_parameter_in_bogenmass()
{
    return std::string(Texttabelle::text_parameter) + " " + Texttabelle::notiz_grad_in_bogenmass;
}

std::string notiz_ergebnis_in_grad()
{
    return std::string(Texttabelle::text_ergebnis) + " " + Texttabelle::notiz_bogenmass_in_grad;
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

// Every helper that works on the window keeps the calculation's floating-point flags as they were: only
// the formula's own arithmetic decides between "keine Lösung" and "zu groß".
Rechnung::Rechnung(Form1_Zalvano& f_, int bibliothek, const std::string& kennung) : f(f_)
{
    f.zeige_formelbild(bibliothek, kennung);
    // Comes after the picture is shown, so that flags left by that work do not count towards the
    // calculation.
    beginne_gleitkommarechnung();
}

void Rechnung::beschrifte(int zeile, const std::string& text, const std::string& einheit)
{
    const Gleitkommaflags bleiben;
    if (WLabel* l = f.parameterlabel(zeile)) l->SetText(text + einheit);
}

void Rechnung::beschrifte_ergebnis(const std::string& text, const std::string& einheit)
{
    // Row 8 is the label of the result; the input rows checked by pruefe_parameterzeilen are 1 to
    // 7.
    beschrifte(8, text, einheit);
}

void Rechnung::beschrifte_griechisch(int zeile, const char* symbol, const std::string& text,
                                     const std::string& einheit)
{
    const Gleitkommaflags bleiben;
    f.setze_parameterbeschriftung(zeile, symbol, text + einheit);
}

void Rechnung::beschrifte_griechisch_versetzt(int zeile, const char* symbol, int versatz,
                                              const std::string& text, const std::string& einheit)
{
    const Gleitkommaflags bleiben;
    f.setze_symbol_versetzt(zeile, symbol, versatz, text + einheit);
}

// Numbers the rows from 1 without gaps and ignores the symbol of a Groesse; beschrifte_groesse is
// the one that uses it.
void Rechnung::beschrifte(std::initializer_list<Groesse> zeilen, const Groesse& ergebnis)
{
    int k = 1;
    for (const Groesse& g : zeilen)
        beschrifte(k++, g.text, g.einheit);
    beschrifte_ergebnis(ergebnis.text, ergebnis.einheit);
}

void Rechnung::beschrifte_groesse(int zeile, const Groesse& g)
{
    if (g.symbol)
        beschrifte_griechisch(zeile, g.symbol, g.text, g.einheit);
    else
        beschrifte(zeile, g.text, g.einheit);
}

// Writes labels only while the form's flag_beschriftung is set. The return value tells the caller
// whether that happened.
bool Rechnung::beschrifte_zeilen(std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    if (!beschriftung_offen(f)) return false;
    for (const auto& [zeile, g] : zeilen)
        beschrifte_groesse(zeile, g);
    return true;
}

void Rechnung::hinweis(int zeile, const std::string& text)
{
    const Gleitkommaflags bleiben;
    if (WLabel* l = f.parameterlabel(zeile)) {
        l->SetVisible(true);
        l->SetText(text);
    }
}

// Text that is no number reads as 0, so a calculation also runs with rows still empty; the row
// check in ergebnis then holds the result back.
double Rechnung::lies(int zeile) const
{
    double wert = 0.0;
    {
        // The guard lives only in this inner block. If it lasted to the end of the method,
        // restoring the flags would undo the overflow reported below.
        const Gleitkommaflags bleiben;
        wert = lies_zahl(text(zeile));
    }
    // A number typed beyond the range of double is too big, like one the formula computes.
    if (std::isinf(wert)) melde_ueberlauf();
    return wert;
}

std::string Rechnung::text(int zeile) const
{
    const Gleitkommaflags bleiben;
    const WTextBox* b = f.parameterbox(zeile);
    return b ? b->GetText() : std::string();
}

bool Rechnung::ist_leer(int zeile) const
{
    return !f.hat_eingabe(zeile);
}

void Rechnung::fest(int zeile, const std::string& t)
{
    const Gleitkommaflags bleiben;
    f.zeige_text_schreibgeschuetzt(f.parameterbox(zeile), t);
}

void Rechnung::setze_text(int zeile, const std::string& t)
{
    const Gleitkommaflags bleiben;
    if (WTextBox* b = f.parameterbox(zeile)) b->SetText(t);
}

void Rechnung::pruefe_zeile(int zeile)
{
    const Gleitkommaflags bleiben;
    f.pruefe_parameter_box(zeile, nullptr);
}

// Hiding the box also takes the row out of the check in pruefe_parameterzeilen, so it cannot hold
// back the result.
void Rechnung::verstecke_zeile(int zeile)
{
    const Gleitkommaflags bleiben;
    if (WLabel* l = f.parameterlabel(zeile)) l->SetVisible(false);
    if (WTextBox* b = f.parameterbox(zeile)) b->SetVisible(false);
    if (WPictureBox* p = f.parametericon(zeile)) p->SetVisible(false);
}

void Rechnung::zwischenwert(int zeile, double wert)
{
    const Gleitkommaflags bleiben;
    f.zeige_zwischenwert(f.parameterbox(zeile), wert);
}

// Leaves the text as it is. A read-only row does not block the result even when empty.
void Rechnung::sperre(int zeile)
{
    const Gleitkommaflags bleiben;
    if (WTextBox* b = f.parameterbox(zeile)) {
        b->SetReadOnly(true);
        b->SetBackColor({192, 192, 192});
    }
}

// Shows the hint whether or not the condition holds, and clears the result if it fails. The caller
// has to stop on false, since a later call to ergebnis could fill the box again.
bool Rechnung::bedingung(bool erfuellt, int zeile, const std::string& hinweistext)
{
    const Gleitkommaflags bleiben;
    hinweis(zeile, hinweistext);
    if (!erfuellt) f.textb_ergebnis->SetText("");
    return erfuellt;
}

void Rechnung::ergebnis(double wert)
{
    // Must be read first, directly after the formula's arithmetic, before checking rows and
    // formatting text can touch the flags.
    const bool ueberlauf = ist_ueberlauf();
    const Gleitkommaflags bleiben;
    f.ergebniswert = wert;
    // Comes before the row check, which already shortens the typed numbers to
    // kommastellen_parameter.
    f.lese_kommastellen();
    // If a visible, editable row lacks an input, the result box is not written here, although
    // ergebniswert is already set.
    if (f.pruefe_parameterzeilen()) f.schreibe_ergebnis(wert, ueberlauf);
}

void Rechnung::setze_ergebniswert(double wert)
{
    f.ergebniswert = wert;
}

void Rechnung::ergebnistext(std::string t)
{
    const Gleitkommaflags bleiben;
    f.lese_kommastellen();
    if (!f.pruefe_parameterzeilen()) return;
    // Changes t in place; t was taken by value, so the caller's string is unaffected.
    ersetze_punkte(t);
    f.textb_ergebnis->SetText(kuerze_nachkommastellen(t, f.kommastellen_ergebnis));
}

void verstecke_vorzeichenwahl(Form1_Zalvano& f)
{
    const Gleitkommaflags bleiben;
    f.zeige_vorzeichenwahl(false);
}
