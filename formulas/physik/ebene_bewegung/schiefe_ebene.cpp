// Schiefe Ebene: Hangabtriebs- und Normalkraft aus den Längen der Ebene (Zeile 1 mal Zeile 2 durch
// Zeile 3) und aus dem Neigungswinkel, der in Grad getippt und gezeigt wird.
#include "formulas/physik/ebene_bewegung/ebene_bewegung.h"
#include "formulas/physik/ebene_bewegung/ebene_zeilen.h"
#include "formulas/physik/elektrische_groessen.h"

#include "framework/formel.h"
#include "framework/zahlen/rechenhilfen.h"

#include <cmath>

using namespace Ebenenzeilen;
using Kraftgroessen::normalkraft;
using Mechanik::gewichtskraft;

namespace {

// Captions on every run; the result is (row 1 * row 2) / row 3.
void produkt_durch_dritte(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                          const Groesse& z3, const Groesse& erg)
{
    Rechnung r(f, 1, kennung);
    beschrifte_alle(r, {{1, z1}, {2, z2}, {3, z3}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((a * b) / c);
}

// A force from the other force and the angle (row 2, degrees): row 1 caption on every run, the angle's
// Greek caption once after a reset, the conversion hint in row 3.
template <typename Rechenweg>
void kraft_aus_winkel(Form1_Zalvano& f, const char* kennung, const Groesse& gegeben, const Groesse& gesucht,
                      Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_groesse(1, gegeben);
    if (r.griechisch()) r.beschrifte_groesse(2, winkel);
    r.beschrifte_groesse(8, gesucht);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double alpha = r.lies(2), F = r.lies(1);
    r.ergebnis(rechne(F, alpha));
}

// The angle from the quotient of the two forces; arc sine and arc cosine give 0 outside [-1, 1].
void winkel_aus_kraeften(Form1_Zalvano& f, const char* kennung, const Groesse& anteil,
                         double (*umkehr)(double))
{
    Rechnung r(f, 1, kennung);
    beschrifte_alle(r, {{1, anteil}, {2, gewichtskraft}});
    if (r.griechisch()) r.beschrifte_groesse(8, winkel);
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double F = r.lies(1), Fg = r.lies(2);
    r.ergebnis(gradmass(umkehr(F / Fg)));
}

} // namespace

// Hangabtriebskraft: Fh = Fg h / l

void rechne_p_11_1(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_11_1", gewichtskraft, Mechanik::hoehe, laenge, hangabtriebskraft);
}

void rechne_p_11_2(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_11_2", hangabtriebskraft, laenge, Mechanik::hoehe, gewichtskraft);
}

void rechne_p_11_3(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_11_3", hangabtriebskraft, laenge, gewichtskraft, Mechanik::hoehe);
}

void rechne_p_11_4(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_11_4", gewichtskraft, Mechanik::hoehe, hangabtriebskraft, laenge);
}

void formel_p_11(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Fh", "Fg", "h", "l"});
    h.waehle({rechne_p_11_1, rechne_p_11_2, rechne_p_11_3, rechne_p_11_4});
}

// Hangabtriebskraft (Winkel): Fh = Fg sin(alpha)

void rechne_p_12_1(Form1_Zalvano& f)
{
    kraft_aus_winkel(f, "p_12_1", gewichtskraft, hangabtriebskraft,
                     [](double Fg, double grad) { return sin_grad(grad) * Fg; });
}

void rechne_p_12_2(Form1_Zalvano& f)
{
    kraft_aus_winkel(f, "p_12_2", hangabtriebskraft, gewichtskraft,
                     [](double Fh, double grad) { return Fh / sin_grad(grad); });
}

void rechne_p_12_3(Form1_Zalvano& f)
{
    winkel_aus_kraeften(f, "p_12_3", hangabtriebskraft, berechne_arcsin);
}

void formel_p_12(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Fh", "Fg"});
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_12_1, rechne_p_12_2, rechne_p_12_3});
}

// Normalkraft: Fn = Fg b / l

void rechne_p_13_1(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_13_1", gewichtskraft, breite, laenge, normalkraft);
}

void rechne_p_13_2(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_13_2", normalkraft, laenge, breite, gewichtskraft);
}

void rechne_p_13_3(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_13_3", normalkraft, laenge, gewichtskraft, breite);
}

void rechne_p_13_4(Form1_Zalvano& f)
{
    produkt_durch_dritte(f, "p_13_4", gewichtskraft, breite, normalkraft, laenge);
}

void formel_p_13(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Fn", "Fg", "b", "l"});
    h.waehle({rechne_p_13_1, rechne_p_13_2, rechne_p_13_3, rechne_p_13_4});
}

// Normalkraft (Winkel): Fn = Fg cos(alpha)

void rechne_p_14_1(Form1_Zalvano& f)
{
    kraft_aus_winkel(f, "p_14_1", gewichtskraft, normalkraft,
                     [](double Fg, double grad) { return cos_grad(grad) * Fg; });
}

void rechne_p_14_2(Form1_Zalvano& f)
{
    kraft_aus_winkel(f, "p_14_2", normalkraft, gewichtskraft,
                     [](double Fn, double grad) { return Fn / cos_grad(grad); });
}

void rechne_p_14_3(Form1_Zalvano& f)
{
    winkel_aus_kraeften(f, "p_14_3", normalkraft, berechne_arccos);
}

void formel_p_14(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Fn", "Fg"});
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_14_1, rechne_p_14_2, rechne_p_14_3});
}
