// Funktionen: Gerade durch den Ursprung, Geradengleichung, Steigung durch 2 Punkte, Parabel.
#include "formulas/mathematik/funktionen/funktionen.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;

namespace {
// Solves four function equations (line through the origin, general line, slope through two points,
// parabola) for whichever quantity the user picks. A formel_ function sets the number of input
// rows, captions the options and hands over a list of rechne_ functions, in which the position is
// the option number. The chosen rechne_ function captions its rows, reads them and passes one
// value to the result row. Nothing is kept here between runs: input, chosen option and sign all
// come from the form f. Captions, reads and the option list are tied together only by their
// numbers, so they must be changed together.
const char* const funktionswert = "y - Funktionswert";
const char* const steigung = "m - Steigung";
const char* const variable = "x - Variable";
const char* const abschnitt = "t - Abschnitt der y - Achse";
const char* const y2_text = "y2 - y Koordinate Punkt2";
const char* const y1_text = "y1 - y Koordinate Punkt1";
const char* const x2_text = "x2 - x Koordinate Punkt2";
const char* const x1_text = "x1 - x Koordinate Punkt1";
const char* const gesuchte_variable = "x - gesuchte Variable";
const char* const koeffizient_a = "a - Koeffizient";
const char* const koeffizient_b = "b - Koeffizient";
const char* const koeffizient_c = "c - Koeffizient";
} // namespace

// Funktionen - Gerade durch den Ursprung: y = m * x

void rechne_m_28_1(Form1_Zalvano& f) // y = m * x
{
    Rechnung r(f, 1, "m_28_1");
    r.beschrifte(1, steigung);
    r.beschrifte(2, variable);
    r.beschrifte_ergebnis(funktionswert);
    // The row numbers must repeat those of the captions above; swapped reads would still compile
    // and, in the quotients further down, give the reciprocal.
    const double m = r.lies(1), x = r.lies(2);
    r.ergebnis(m * x);
}

// Needs m other than 0: a horizontal line through the origin has y = 0 for every x, so no single x
// can be found. With m = 2 and y = 6 the result is 3.
void rechne_m_28_2(Form1_Zalvano& f) // x = y / m
{
    Rechnung r(f, 1, "m_28_2");
    r.beschrifte(1, steigung);
    r.beschrifte(2, funktionswert);
    r.beschrifte_ergebnis(variable);
    const double m = r.lies(1), y = r.lies(2);
    r.ergebnis(y / m);
}

void rechne_m_28_3(Form1_Zalvano& f) // m = y / x
{
    Rechnung r(f, 1, "m_28_3");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, variable);
    r.beschrifte_ergebnis(steigung);
    const double y = r.lies(1), x = r.lies(2);
    r.ergebnis(y / x);
}

void formel_m_28(Form1_Zalvano& f)
{
    // Two input rows and three options: each variant takes two of y, m and x and solves for the
    // third.
    Formel h(f, 2, 3);
    h.nach({"y", "x", "m"});
    // Same order as the captions in nach: option 2 reads "x" and must therefore run rechne_m_28_2,
    // which solves for x.
    h.waehle({rechne_m_28_1, rechne_m_28_2, rechne_m_28_3});
}

// Funktionen - Geradengleichung (lineare Funktion): y = m * x + t

void rechne_m_29_1(Form1_Zalvano& f) // y = m * x + t
{
    Rechnung r(f, 1, "m_29_1");
    r.beschrifte(1, steigung);
    r.beschrifte(2, variable);
    r.beschrifte(3, abschnitt);
    r.beschrifte_ergebnis(funktionswert);
    // The hint goes to row 5, clear of the three input rows.
    r.hinweis(5, T::notiz_funktion);
    const double m = r.lies(1), x = r.lies(2), t = r.lies(3);
    r.ergebnis(m * x + t);
}

// Needs x other than 0, since at x = 0 the line gives y = t whatever its slope. With y = 7, x = 2
// and t = 1 the slope is 3.
void rechne_m_29_2(Form1_Zalvano& f) // m = (y - t) / x
{
    Rechnung r(f, 1, "m_29_2");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, variable);
    r.beschrifte(3, abschnitt);
    r.beschrifte_ergebnis(steigung);
    r.hinweis(5, T::notiz_funktion);
    const double y = r.lies(1), x = r.lies(2), t = r.lies(3);
    r.ergebnis((y - t) / x);
}

void rechne_m_29_3(Form1_Zalvano& f) // x = (y - t) / m
{
    Rechnung r(f, 1, "m_29_3");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, steigung);
    r.beschrifte(3, abschnitt);
    r.beschrifte_ergebnis(variable);
    r.hinweis(5, T::notiz_funktion);
    const double y = r.lies(1), m = r.lies(2), t = r.lies(3);
    r.ergebnis((y - t) / m);
}

void rechne_m_29_4(Form1_Zalvano& f) // t = y - m * x
{
    Rechnung r(f, 1, "m_29_4");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, steigung);
    r.beschrifte(3, variable);
    r.beschrifte_ergebnis(abschnitt);
    r.hinweis(5, T::notiz_funktion);
    const double y = r.lies(1), m = r.lies(2), x = r.lies(3);
    r.ergebnis(y - m * x);
}

void rechne_m_29_1_2(Form1_Zalvano& f) // Nullstelle: x = -(t / m)
{
    Rechnung r(f, 2, "m_29_1_2");
    r.beschrifte(1, abschnitt);
    r.beschrifte(2, steigung);
    r.beschrifte_ergebnis(variable);
    // Rows 1 and 2 hold t and m in this order, unlike the other variants, where the slope comes
    // before t. With t = 4 and m = 2 the zero lies at x = -2.
    const double m = r.lies(2), t = r.lies(1);
    r.ergebnis(-(t / m));
}

void formel_m_29(Form1_Zalvano& f)
{
    // The zero of the line needs only t and m: its reset shows two rows.
    Formel h(f, gewaehlte_option(f) == 6 ? 2 : 3, 6);
    h.nach({"y", "m", "x", "t"});
    h.option(5, T::option_nullstelle);
    // Options 5 and 6 share the word for the zero: 5 only shows a picture, 6 with the added " x"
    // calculates it.
    h.option(6, std::string(T::option_nullstelle) + " x");
    // The nullptr holds the place of option 5, which has no calculation. Without it the zero would
    // move from option 6 to option 5.
    h.waehle({rechne_m_29_1, rechne_m_29_2, rechne_m_29_3, rechne_m_29_4, nullptr, rechne_m_29_1_2});
    // The picture stands in for the calculation that option 5 lacks.
    if (gewaehlte_option(f) == 5) zeige_uebersichtsbild(f, 2, "m_29_1_1");
}

// Funktionen - Steigung durch 2 Punkte: m = (y2 - y1) / (x2 - x1)

void rechne_m_30_1(Form1_Zalvano& f) // m = (y2 - y1) / (x2 - x1)
{
    Rechnung r(f, 1, "m_30_1");
    r.beschrifte(1, y2_text);
    r.beschrifte(2, y1_text);
    r.beschrifte(3, x2_text);
    r.beschrifte(4, x1_text);
    r.beschrifte_ergebnis(steigung);
    const double y2 = r.lies(1), y1 = r.lies(2), x2 = r.lies(3), x1 = r.lies(4);
    // Both differences must run from point 1 to point 2; reversing just one flips the sign. The
    // points (1, 2) and (3, 8) give (8 - 2) / (3 - 1) = 3. Equal x coordinates describe a vertical
    // line, which has no slope.
    r.ergebnis((y2 - y1) / (x2 - x1));
}

void rechne_m_30_1_1(Form1_Zalvano& f) // y1 = y2 - (x2 - x1) * m
{
    // Library 2 goes with the longer keys such as "m_30_1_1", library 1 with the short ones such
    // as "m_30_1"; number and key change together.
    Rechnung r(f, 2, "m_30_1_1");
    r.beschrifte(1, y2_text);
    r.beschrifte(2, steigung);
    r.beschrifte(3, x2_text);
    r.beschrifte(4, x1_text);
    r.beschrifte_ergebnis(y1_text);
    const double y2 = r.lies(1), m = r.lies(2), x2 = r.lies(3), x1 = r.lies(4);
    r.ergebnis(y2 - (x2 - x1) * m);
}

void rechne_m_30_1_2(Form1_Zalvano& f) // y2 = (x2 - x1) * m + y1
{
    Rechnung r(f, 2, "m_30_1_2");
    r.beschrifte(1, y1_text);
    r.beschrifte(2, steigung);
    r.beschrifte(3, x2_text);
    r.beschrifte(4, x1_text);
    r.beschrifte_ergebnis(y2_text);
    const double y1 = r.lies(1), m = r.lies(2), x2 = r.lies(3), x1 = r.lies(4);
    r.ergebnis((x2 - x1) * m + y1);
}

void rechne_m_30_1_3(Form1_Zalvano& f) // x1 = x2 - (y2 - y1) / m
{
    Rechnung r(f, 2, "m_30_1_3");
    r.beschrifte(1, x2_text);
    r.beschrifte(2, y2_text);
    r.beschrifte(3, y1_text);
    r.beschrifte(4, steigung);
    r.beschrifte_ergebnis(x1_text);
    const double x2 = r.lies(1), y2 = r.lies(2), y1 = r.lies(3), m = r.lies(4);
    // Needs a slope other than 0. With x2 = 3, y2 = 8, y1 = 2 and m = 3 this returns x1 = 3 - 6 /
    // 3 = 1, the point used for the slope.
    r.ergebnis(x2 - (y2 - y1) / m);
}

void rechne_m_30_1_4(Form1_Zalvano& f) // x2 = (y2 - y1) / m + x1
{
    Rechnung r(f, 2, "m_30_1_4");
    r.beschrifte(1, x1_text);
    r.beschrifte(2, y2_text);
    r.beschrifte(3, y1_text);
    r.beschrifte(4, steigung);
    r.beschrifte_ergebnis(x2_text);
    const double x1 = r.lies(1), y2 = r.lies(2), y1 = r.lies(3), m = r.lies(4);
    r.ergebnis((y2 - y1) / m + x1);
}

void formel_m_30(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    // The order follows the functions in waehle, y1 before y2 and x1 before x2, while the input
    // rows name point 2 first.
    h.nach({"m", "y1", "y2", "x1", "x2"});
    h.waehle({rechne_m_30_1, rechne_m_30_1_1, rechne_m_30_1_2, rechne_m_30_1_3, rechne_m_30_1_4});
}

// Funktionen - Parabel (quadratische Funktion): y = a * x^2 + b * x + c

void rechne_m_31_1(Form1_Zalvano& f) // y = x * x * a + x * b + c
{
    Rechnung r(f, 1, "m_31_1");
    r.beschrifte(1, variable);
    r.beschrifte(2, koeffizient_a);
    r.beschrifte(3, koeffizient_b);
    r.beschrifte(4, koeffizient_c);
    r.beschrifte_ergebnis(funktionswert);
    r.hinweis(6, T::notiz_funktion);
    const double x = r.lies(1), a = r.lies(2), b = r.lies(3), c = r.lies(4);
    // With x = 2, a = 1, b = -3 and c = 2 this is 4 - 6 + 2 = 0; the rearranged variants below
    // return the same coefficients from these numbers.
    r.ergebnis(x * x * a + x * b + c);
}

void rechne_m_31_1_1(Form1_Zalvano& f) // a = (y - b * x - c) / (x * x)
{
    Rechnung r(f, 2, "m_31_1_1");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, koeffizient_b);
    r.beschrifte(3, variable);
    r.beschrifte(4, koeffizient_c);
    r.beschrifte_ergebnis(koeffizient_a);
    r.hinweis(6, T::notiz_funktion);
    const double y = r.lies(1), b = r.lies(2), x = r.lies(3), c = r.lies(4);
    // Needs x other than 0, because there the parabola gives y = c for every a. With y = 0, b =
    // -3, x = 2 and c = 2: (0 + 6 - 2) / 4 = 1.
    r.ergebnis((y - b * x - c) / (x * x));
}

void rechne_m_31_1_2(Form1_Zalvano& f) // b = (y - x * x * a - c) / x
{
    Rechnung r(f, 2, "m_31_1_2");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, koeffizient_a);
    r.beschrifte(3, variable);
    r.beschrifte(4, koeffizient_c);
    r.beschrifte_ergebnis(koeffizient_b);
    r.hinweis(6, T::notiz_funktion);
    const double y = r.lies(1), a = r.lies(2), x = r.lies(3), c = r.lies(4);
    r.ergebnis((y - x * x * a - c) / x);
}

void rechne_m_31_1_3(Form1_Zalvano& f) // c = y - x * x * a - x * b
{
    Rechnung r(f, 2, "m_31_1_3");
    r.beschrifte(1, funktionswert);
    r.beschrifte(2, koeffizient_a);
    r.beschrifte(3, variable);
    r.beschrifte(4, koeffizient_b);
    r.beschrifte_ergebnis(koeffizient_c);
    r.hinweis(6, T::notiz_funktion);
    const double y = r.lies(1), a = r.lies(2), x = r.lies(3), b = r.lies(4);
    // No division, so x = 0 is allowed and gives c = y.
    r.ergebnis(y - x * x * a - x * b);
}

// Moves y to the other side and solves a * x² + b * x + (c - y) = 0. With a = 1, b = -3, c = 2 and
// y = 6 this is x² - 3x - 4 = 0, and the sign choice decides between 4 and -1.
void rechne_m_31_1_4(Form1_Zalvano& f) // x = (-b +- sqrt(b^2 - 4a(c - y))) / 2a
{
    // Offers the choice of sign that vorzeichen_plus reads for the root below.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_31_1_4");
    r.beschrifte(1, koeffizient_b);
    r.beschrifte(2, koeffizient_a);
    r.beschrifte(3, koeffizient_c);
    r.beschrifte(4, funktionswert);
    r.beschrifte_ergebnis(gesuchte_variable);
    r.hinweis(6, T::notiz_funktion);
    // Row 1 is b and row 2 is a here, whereas the zero calculation below starts with a.
    const double b = r.lies(1), a = r.lies(2), c = r.lies(3), y = r.lies(4);
    // c - y first: c = y leaves b² exactly
    r.ergebnis(berechne_quadratische_wurzel(a, b, c - y, vorzeichen_plus(f)));
}

void rechne_m_31_2(Form1_Zalvano& f) // Nullstelle: x = (-b +- sqrt(b^2 - 4ac)) / 2a
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 1, "m_31_2");
    // formel_m_31 sets up four rows for all its options, but the zero needs only a, b and c, so
    // the spare row is hidden here. The line formula instead picks its row count in formel_m_29.
    r.verstecke_zeile(4);
    r.beschrifte(1, koeffizient_a);
    r.beschrifte(2, koeffizient_b);
    r.beschrifte(3, koeffizient_c);
    r.beschrifte_ergebnis(gesuchte_variable);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    // The same root with y = 0, so c goes in unchanged: a = 1, b = -3 and c = 2 give 2 or 1,
    // depending on the sign.
    r.ergebnis(berechne_quadratische_wurzel(a, b, c, vorzeichen_plus(f)));
}

void formel_m_31(Form1_Zalvano& f)
{
    Formel h(f, 4, 7);
    h.nach({"y", "a", "b", "c", "x"});
    h.option(6, T::option_nullstelle);
    h.option(7, std::string(T::option_nullstelle) + " x");
    h.waehle({rechne_m_31_1, rechne_m_31_1_1, rechne_m_31_1_2, rechne_m_31_1_3, rechne_m_31_1_4, nullptr,
              rechne_m_31_2});
    // Option 6 is the nullptr entry in the list above and shows its picture here; option 7
    // calculates the zero.
    if (gewaehlte_option(f) == 6) zeige_uebersichtsbild(f, 2, "m_31_1_5");
}
