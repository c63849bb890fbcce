// Dreieck allgemein - Fläche aus Grundseite und Höhe (zweimal gelistet) und aus 2 Seiten und 1 Winkel.
#include "formulas/mathematik/dreieck_allgemein/dreieck_allgemein.h"
#include "formulas/mathematik/geometrietexte.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

// The calculations below convert no units: lengths in cm give areas in cm², so these two labels
// have to change together.
const char* const cm = T::einheit_centimeter;
const char* const cm2 = T::einheit_quadratcentimeter;

// Wraps the picture call in the signature waehle expects. formel_m_49 uses it too, as its last
// option.
void zeige_bild_m_48(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_48_bild");
}

std::string form(const char* vorsatz, const char* symbol)
{
    // Starting from a std::string makes + join text; two plain character pointers could not be
    // added.
    return std::string(vorsatz) + T::text_nach + symbol;
}

// Angle row with its Greek letter: written once after the letters were cleared.
void beschrifte_winkel(Rechnung& r, int zeile, const char* symbol)
{
    // If griechisch() is false only the label is left out; the callers still read their rows and
    // compute.
    if (r.griechisch()) r.beschrifte_griechisch(zeile, symbol, G::winkel, T::einheit_grad);
}

// A side from the area, the other side (row 2) and the enclosed angle (row 3, degrees).
void rechne_seite(Form1_Zalvano& f, const char* kennung, const char* bekannt, const char* symbol,
                  const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, G::flaeche, cm2);
    r.beschrifte(2, bekannt, cm);
    beschrifte_winkel(r, 3, symbol);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(gesucht, cm);
    const double A = r.lies(1), s = r.lies(2), phi = r.lies(3);
    // Solves A = s * x * sin(phi) / 2 for the side x. With A = 6, s = 4 and phi = 30 degrees this
    // is 12 / (0.5 * 4) = 6 cm. An angle or side of 0 makes the divisor zero.
    r.ergebnis((A * 2.0) / (sin_grad(phi) * s));
}

// The enclosed angle from the area and the two sides; the arc sine gives at most 90 degrees.
void rechne_winkel(Form1_Zalvano& f, const char* kennung, const char* seite_1, const char* seite_2,
                   const char* symbol)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, G::flaeche, cm2);
    r.beschrifte(2, seite_1, cm);
    r.beschrifte(3, seite_2, cm);
    r.hinweis(4, notiz_ergebnis_in_grad());
    // The angle is the result here, so row 8 is labelled through the Greek helper and not through
    // beschrifte_ergebnis.
    beschrifte_winkel(r, 8, symbol);
    const double A = r.lies(1), s1 = r.lies(2), s2 = r.lies(3);
    // q is the sine of the enclosed angle. With A = 6 and sides 4 and 6, q = 12 / 24 = 0.5, hence
    // 30 degrees. An enclosed angle of 150 degrees has the same area and is also reported as 30. A
    // q above 1 means that no triangle with these sides has such a large area.
    const double q = (A * 2.0) / (s1 * s2);
    r.ergebnis(gradmass(berechne_arcsin(q)));
}

} // namespace

void rechne_m_48_1(Form1_Zalvano& f) // A = g * h / 2
{
    Rechnung r(f, 1, "m_48_1");
    r.beschrifte(1, G::grundseite, cm);
    r.beschrifte(2, G::hoehe, cm);
    r.beschrifte_ergebnis(G::flaeche, cm2);
    const double g = r.lies(1), h = r.lies(2);
    // g = 6 and h = 4 give 12 cm².
    r.ergebnis((g * h) * 0.5);
}

void rechne_m_48_2(Form1_Zalvano& f) // g = 2 A / h
{
    Rechnung r(f, 1, "m_48_2");
    r.beschrifte(1, G::flaeche, cm2);
    r.beschrifte(2, G::hoehe, cm);
    r.beschrifte_ergebnis(G::grundseite, cm);
    const double A = r.lies(1), h = r.lies(2);
    // Undoes rechne_m_48_1: an area of 12 with h = 4 leads back to g = 6.
    r.ergebnis((A * 2.0) / h);
}

void rechne_m_48_3(Form1_Zalvano& f) // h = 2 A / g
{
    Rechnung r(f, 1, "m_48_3");
    r.beschrifte(1, G::flaeche, cm2);
    r.beschrifte(2, G::grundseite, cm);
    r.beschrifte_ergebnis(G::hoehe, cm);
    const double A = r.lies(1), g = r.lies(2);
    // Same quotient as for g, since base and height are interchangeable in the product.
    r.ergebnis((A * 2.0) / g);
}

void formel_m_48(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"A", "g", "h"});
    h.option(4, T::option_bild);
    // The first three functions follow the labels A, g, h; the picture takes option 4.
    h.waehle({rechne_m_48_1, rechne_m_48_2, rechne_m_48_3, zeige_bild_m_48});
}

// The same relation listed with the height first: its own option order.
void formel_m_48_hoehe(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"h", "A", "g"});
    h.option(4, T::option_bild);
    // The calculations are the same as in formel_m_48, rotated to fit the labels h, A, g. Changing
    // one of the two lists means changing its labels as well.
    h.waehle({rechne_m_48_3, rechne_m_48_1, rechne_m_48_2, zeige_bild_m_48});
}

void rechne_m_49_1(Form1_Zalvano& f) // A = a * b * sin(gamma) / 2
{
    Rechnung r(f, 1, "m_49_1");
    r.beschrifte(1, G::seite_a, cm);
    r.beschrifte(2, G::seite_b, cm);
    beschrifte_winkel(r, 3, "g");
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(G::flaeche, cm2);
    const double a = r.lies(1), b = r.lies(2), gamma = r.lies(3);
    // gamma is entered in degrees, which is why sin_grad is used. a = 4, b = 6 and gamma = 30 give
    // 2 * 6 * 0.5 = 6 cm².
    r.ergebnis((a * 0.5) * b * sin_grad(gamma));
}

void rechne_m_49_2(Form1_Zalvano& f) // A = a * c * sin(beta) / 2
{
    Rechnung r(f, 1, "m_49_2");
    r.beschrifte(1, G::seite_a, cm);
    // beta stands in row 2, between the two sides that enclose it, so c moves to row 3.
    beschrifte_winkel(r, 2, "b");
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte(3, G::seite_c, cm);
    r.beschrifte_ergebnis(G::flaeche, cm2);
    const double a = r.lies(1), beta = r.lies(2), c = r.lies(3);
    r.ergebnis((c * 0.5) * a * sin_grad(beta));
}

void rechne_m_49_3(Form1_Zalvano& f) // A = b * c * sin(alpha) / 2
{
    Rechnung r(f, 1, "m_49_3");
    // alpha takes row 1 here, which shifts both sides down by one row.
    beschrifte_winkel(r, 1, "a");
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte(2, G::seite_b, cm);
    r.beschrifte(3, G::seite_c, cm);
    r.beschrifte_ergebnis(G::flaeche, cm2);
    const double alpha = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((b * 0.5) * c * sin_grad(alpha));
}

void rechne_m_49_1_1(Form1_Zalvano& f)
{
    // Arguments run known side, angle letter, wanted side: b and gamma lead to a.
    rechne_seite(f, "m_49_1_1", G::seite_b, "g", G::seite_a);
}

void rechne_m_49_1_2(Form1_Zalvano& f)
{
    // Mirror image of the previous function, with a known and b wanted.
    rechne_seite(f, "m_49_1_2", G::seite_a, "g", G::seite_b);
}

void rechne_m_49_1_3(Form1_Zalvano& f)
{
    // The angle between a and b; the letter must name the angle these two sides enclose.
    rechne_winkel(f, "m_49_1_3", G::seite_a, G::seite_b, "g");
}

void rechne_m_49_2_1(Form1_Zalvano& f)
{
    // Second form: beta lies between a and c, so knowing a yields c.
    rechne_seite(f, "m_49_2_1", G::seite_a, "b", G::seite_c);
}

void rechne_m_49_2_2(Form1_Zalvano& f)
{
    rechne_seite(f, "m_49_2_2", G::seite_c, "b", G::seite_a);
}

void rechne_m_49_2_3(Form1_Zalvano& f)
{
    // The order of c and a decides only which row each one gets, because their product is
    // symmetric.
    rechne_winkel(f, "m_49_2_3", G::seite_c, G::seite_a, "b");
}

void rechne_m_49_3_1(Form1_Zalvano& f)
{
    // Third form: alpha lies between b and c, so c is the known side when b is wanted.
    rechne_seite(f, "m_49_3_1", G::seite_c, "a", G::seite_b);
}

void rechne_m_49_3_2(Form1_Zalvano& f)
{
    rechne_seite(f, "m_49_3_2", G::seite_b, "a", G::seite_c);
}

void rechne_m_49_3_3(Form1_Zalvano& f)
{
    // Gives alpha from b and c, with the same 90 degree limit as the other two angle results.
    rechne_winkel(f, "m_49_3_3", G::seite_b, G::seite_c, "a");
}

// Three forms of four options each; the third is named "A3" as in the area from one side and three
// angles.
void formel_m_49(Form1_Zalvano& f)
{
    Formel h(f, 3, 13);
    h.option(1, form("A1 ", "A"));
    h.option(2, form("A1 ", "a"));
    h.option(3, form("A1 ", "b"));
    // The Greek letter is a separate argument, so form() is not used and the prefix carries the
    // word "nach" itself.
    h.option_griechisch(4, "A1 nach", "g");
    h.option(5, form("A2 ", "A"));
    h.option(6, form("A2 ", "c"));
    h.option(7, form("A2 ", "a"));
    h.option_griechisch(8, "A2 nach", "b");
    h.option(9, form("A3 ", "A"));
    h.option(10, form("A3 ", "b"));
    h.option(11, form("A3 ", "c"));
    h.option_griechisch(12, "A3 nach", "a");
    h.option(13, T::option_bild);
    // Each block of four runs area, first side, second side, angle, in step with options 1 to 12.
    // An entry out of place would run a calculation that does not fit its label. Option 13 shows
    // the same triangle picture as formel_m_48.
    h.waehle({rechne_m_49_1, rechne_m_49_1_1, rechne_m_49_1_2, rechne_m_49_1_3, rechne_m_49_2,
              rechne_m_49_2_1, rechne_m_49_2_2, rechne_m_49_2_3, rechne_m_49_3, rechne_m_49_3_1,
              rechne_m_49_3_2, rechne_m_49_3_3, zeige_bild_m_48});
}
