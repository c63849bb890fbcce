// Optik: Linsengleichung, Lupe, Abbildungsmaßstab, Brechwert, Vergrößerung optischer Geräte, Mikroskop und
// Fernrohr. Kein Nenner wird geprüft. Die deutliche Sehweite ist eine Eingabe wie jede andere: "(25 cm)"
// nennt nur den üblichen Wert, gerechnet wird in der Einheit der Zeile, ohne Umrechnung.
#include "formulas/physik/optik/optik.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::Groesse;
using groessen::nach;

namespace {
// The suffix names the unit of the row: _m for metres and _mm for millimetres. The microscope
// formulas use the _mm set. The form parameter is already called f, so a plain f would be hidden.
const Groesse f_m{"f - Brennweite", T::einheit_meter};
const Groesse g_m{"g - Gegenstandsweite", T::einheit_meter};
const Groesse b_m{"b - Bildweite", T::einheit_meter};
const Groesse V{"V - Vergrößerung"};
const Groesse so_m{"so - deutliche Sehweite (25 cm)", T::einheit_meter};
const Groesse A{"A - Abbildungsmaßstab"};
const Groesse B{"B - Bildgröße", T::einheit_meter};
const Groesse G{"G - Gegenstandsgröße", T::einheit_meter};
const Groesse D{"D - Brechwert", T::einheit_dioptrie};
const Groesse alpha2{" 2 - Sehwinkel mit optischem Gerät", T::einheit_grad, "a "};
const Groesse alpha1{" 1 - Sehwinkel ohne optischem Gerät", T::einheit_grad, "a "};
const Groesse b_mm{"b - Bildweite", T::einheit_millimeter};
const Groesse so_mm{"so - deutliche Sehweite (25 cm)", T::einheit_millimeter};
const Groesse g_mm{"g - Gegenstandsweite", T::einheit_millimeter};
const Groesse f_mm{"f - Brennweite", T::einheit_millimeter};
const Groesse f1{"f1 - Brennweite des Objektivs", T::einheit_meter};
const Groesse f2{"f2 - Brennweite des Okulars", T::einheit_meter};

// Wrapped as a function taking only the form, so that it fits into the list for waehle next to the
// calculations.
void zeige_bild_p_185(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "p_185_bild");
}
} // namespace

// Linsengleichung: 1/f = 1/g + 1/b

void zeige_grundformel_p_180(Form1_Zalvano& f)
{
    // Reads no input and writes no result. Row 1 carries only a note, because the basic form of
    // the equation is not solved for any quantity.
    zeige_nur_formelbild(f, 1, "p_180_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_p_180_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_180_2");
    r.beschrifte_zeilen({{8, f_m}, {1, g_m}, {2, b_m}});
    const double g = r.lies(1), b = r.lies(2);
    // Example: g = 0.3 m and b = 0.15 m give 0.045 / 0.45 = 0.1 m.
    r.ergebnis(g * b / (g + b));
}

void rechne_p_180_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_180_3");
    r.beschrifte_zeilen({{1, f_m}, {8, g_m}, {2, b_m}});
    const double brennweite = r.lies(1), b = r.lies(2);
    // Example: f = 0.1 m and b = 0.15 m give 0.015 / 0.05 = 0.3 m. With b equal to f the
    // denominator is 0, and with b smaller than a positive f it turns negative.
    r.ergebnis(brennweite * b / (b - brennweite));
}

void rechne_p_180_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_180_4");
    r.beschrifte_zeilen({{1, f_m}, {2, g_m}, {8, b_m}});
    const double brennweite = r.lies(1), g = r.lies(2);
    // An object inside the focal length gives a negative distance: f = 0.1 m and g = 0.05 m give
    // 0.005 / -0.05 = -0.1 m, which stands for a virtual image.
    r.ergebnis(brennweite * g / (g - brennweite));
}

void formel_p_180(Form1_Zalvano& f)
{
    // Two input rows but four options, as the first option only shows the basic formula.
    Formel h(f, 2, 4);
    h.option(1, T::option_grundformel);
    nach(h, 2, "f");
    nach(h, 3, "g");
    nach(h, 4, "b");
    h.waehle({zeige_grundformel_p_180, rechne_p_180_2, rechne_p_180_3, rechne_p_180_4});
}

// Vergrößerung der Lupe: V = so / f

void rechne_p_181_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_181_1");
    r.beschrifte_zeilen({{2, f_m}, {1, so_m}, {8, V}});
    const double brennweite = r.lies(2), so = r.lies(1);
    // Example: 0.25 m and a focal length of 0.05 m give a magnification of 5. The same length unit
    // in both rows cancels out.
    r.ergebnis(so / brennweite);
}

void rechne_p_181_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_181_2");
    r.beschrifte_zeilen({{2, f_m}, {8, so_m}, {1, V}});
    const double brennweite = r.lies(2), v = r.lies(1);
    r.ergebnis(v * brennweite);
}

void rechne_p_181_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_181_3");
    r.beschrifte_zeilen({{8, f_m}, {1, so_m}, {2, V}});
    const double v = r.lies(2), so = r.lies(1);
    r.ergebnis(so / v);
}

void formel_p_181(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"V", "so", "f"});
    h.waehle({rechne_p_181_1, rechne_p_181_2, rechne_p_181_3});
}

// Abbildungsmaßstab aus den Weiten (A = b / g) und aus den Größen (A = B / G): dieselben Schritte

namespace {
// Labels and reads, but leaves ergebnis to the caller. The argument order is the formula: the
// first quantity is the dividend, the second the divisor and the third only labels row 8.
double abbildung_quotient(Rechnung& r, const Groesse& zeile1, const Groesse& zeile2, const Groesse& gesucht)
{
    r.beschrifte_zeilen({{1, zeile1}, {2, zeile2}, {8, gesucht}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    return x1 / x2;
}

// Same row layout as the quotient, and here swapping the first two quantities would change only
// the display and not the value.
double abbildung_produkt(Rechnung& r, const Groesse& zeile1, const Groesse& zeile2, const Groesse& gesucht)
{
    r.beschrifte_zeilen({{1, zeile1}, {2, zeile2}, {8, gesucht}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    return x1 * x2;
}
} // namespace

void rechne_p_182_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_182_1");
    // Example: b = 0.3 m and g = 0.1 m give a scale of 3.
    r.ergebnis(abbildung_quotient(r, b_m, g_m, A));
}

void rechne_p_182_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_182_2");
    r.ergebnis(abbildung_produkt(r, A, g_m, b_m));
}

void rechne_p_182_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_182_3");
    // Solving for g divides b by the scale, so A moves into the divisor row: 0.3 / 3 = 0.1 m.
    r.ergebnis(abbildung_quotient(r, b_m, A, g_m));
}

void formel_p_182(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"A", "b", "g"});
    h.waehle({rechne_p_182_1, rechne_p_182_2, rechne_p_182_3});
}

void rechne_p_183_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_183_1");
    // B and G are the image and object sizes, not the distances b and g of p_182. Example: 0.06 m
    // over 0.02 m is again 3.
    r.ergebnis(abbildung_quotient(r, B, G, A));
}

void rechne_p_183_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_183_2");
    r.ergebnis(abbildung_produkt(r, A, G, B));
}

void rechne_p_183_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_183_3");
    r.ergebnis(abbildung_quotient(r, B, A, G));
}

void formel_p_183(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"A", "B", "G"});
    h.waehle({rechne_p_183_1, rechne_p_183_2, rechne_p_183_3});
}

// Brechwert: D = 1 / f

void rechne_p_184_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_184_1");
    r.beschrifte_zeilen({{1, f_m}, {8, D}});
    const double brennweite = r.lies(1);
    // The focal length must be in metres to give dioptres: 0.5 m gives 2, while 50 typed as
    // centimetres would give 0.02.
    r.ergebnis(1.0 / brennweite);
}

void rechne_p_184_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_184_2");
    r.beschrifte_zeilen({{8, f_m}, {1, D}});
    const double brechwert = r.lies(1);
    r.ergebnis(1.0 / brechwert);
}

void formel_p_184(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"D", "f"});
    h.waehle({rechne_p_184_1, rechne_p_184_2});
}

// Vergrößerung optischer Geräte: V = tan alpha2 / tan alpha1, die Sehwinkel in Grad. Hinweise in den
// freien Zeilen 3 (getippter Winkel) und 4 (Winkel als Ergebnis).

void rechne_p_185_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_185_1");
    if (r.beschrifte_zeilen({{2, alpha1}, {1, alpha2}, {8, V}})) r.hinweis(3, notiz_parameter_in_bogenmass());
    const double a1 = r.lies(2), a2 = r.lies(1);
    // alpha2 is in row 1 although its label is listed second. Example: 10 degrees with and 1
    // degree without the device give 0.17633 / 0.017455, about 10.1.
    r.ergebnis(tan_grad(a2) / tan_grad(a1));
}

void rechne_p_185_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_185_2");
    if (r.beschrifte_zeilen({{2, alpha1}, {8, alpha2}, {1, V}})) {
        r.hinweis(3, notiz_parameter_in_bogenmass());
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    const double a1 = r.lies(2), v = r.lies(1);
    // The factor applies to the tangent and not to the angle: 1 degree at V = 10 gives about 9.90
    // degrees and not 10. atan returns radians, which gradmass turns into degrees, and the result
    // stays within -90 to 90.
    r.ergebnis(gradmass(std::atan(tan_grad(a1) * v)));
}

void rechne_p_185_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_185_3");
    if (r.beschrifte_zeilen({{8, alpha1}, {1, alpha2}, {2, V}})) {
        r.hinweis(3, notiz_parameter_in_bogenmass());
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    const double v = r.lies(2), a2 = r.lies(1);
    // Example: 45 degrees at V = 10 gives atan(0.1), about 5.71 degrees.
    r.ergebnis(gradmass(std::atan(tan_grad(a2) / v)));
}

void formel_p_185(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    nach(h, 1, "V");
    // The digit is part of the text passed, so the symbol font shows alpha followed by its index.
    h.nach_griechisch(2, "a2");
    h.nach_griechisch(3, "a1");
    h.option(4, T::option_bild);
    // The fourth entry shows the overview picture and calculates nothing.
    h.waehle({rechne_p_185_1, rechne_p_185_2, rechne_p_185_3, zeige_bild_p_185});
}

// Vergrößerung des Mikroskops: V = (b / g) (so / f), alle Längen in mm

namespace {
double mikroskop_quotienten(const Rechnung& r) // (Zeile 1 / Zeile 3) * (Zeile 2 / Zeile 4)
{
    // Rows 1 and 2 are the dividends, 3 and 4 the divisors. Each variant picks its row order so
    // that this one expression fits.
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3), r4 = r.lies(4);
    return (r1 / r3) * (r2 / r4);
}

double mikroskop_produkt(const Rechnung& r) // Zeile 1 * Zeile 2 * Zeile 3 / Zeile 4
{
    // Solves for a quantity from the numerator, b or so. The other one must stand in row 4, with
    // V, g and f in the rows before it.
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3), r4 = r.lies(4);
    return r1 * r2 * r3 / r4;
}
} // namespace

void rechne_p_186_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_186_1");
    r.beschrifte_zeilen({{1, b_mm}, {2, so_mm}, {3, g_mm}, {4, f_mm}, {8, V}});
    // Example: b = 160, so = 250, g = 4 and f = 25 give 40 * 10 = 400.
    r.ergebnis(mikroskop_quotienten(r));
}

void rechne_p_186_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_186_2");
    r.beschrifte_zeilen({{1, V}, {2, g_mm}, {3, f_mm}, {4, so_mm}, {8, b_mm}});
    // With the same numbers 400 * 4 * 25 / 250 returns b = 160.
    r.ergebnis(mikroskop_produkt(r));
}

void rechne_p_186_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_186_3");
    r.beschrifte_zeilen({{1, V}, {2, g_mm}, {3, f_mm}, {4, b_mm}, {8, so_mm}});
    r.ergebnis(mikroskop_produkt(r));
}

void rechne_p_186_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_186_4");
    r.beschrifte_zeilen({{1, b_mm}, {2, so_mm}, {3, V}, {4, f_mm}, {8, g_mm}});
    // V takes the place of g in row 3: (160 / 400) * (250 / 25) = 4 mm.
    r.ergebnis(mikroskop_quotienten(r));
}

void rechne_p_186_5(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_186_5");
    r.beschrifte_zeilen({{1, b_mm}, {2, so_mm}, {3, g_mm}, {4, V}, {8, f_mm}});
    // Here V replaces f in row 4, giving (160 / 4) * (250 / 400) = 25 mm.
    r.ergebnis(mikroskop_quotienten(r));
}

void formel_p_186(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"V", "b", "so", "g", "f"});
    h.waehle({rechne_p_186_1, rechne_p_186_2, rechne_p_186_3, rechne_p_186_4, rechne_p_186_5});
}

// Vergrößerung des Fernrohrs: V = f1 / f2

void rechne_p_187_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_187_1");
    r.beschrifte_zeilen({{1, f1}, {2, f2}, {8, V}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // Example: an objective of 0.8 m and an eyepiece of 0.02 m magnify 40 times. Both rows must
    // use the same unit.
    r.ergebnis(x1 / x2);
}

void rechne_p_187_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_187_2");
    r.beschrifte_zeilen({{1, V}, {2, f2}, {8, f1}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(x1 * x2);
}

void rechne_p_187_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_187_3");
    r.beschrifte_zeilen({{1, f1}, {2, V}, {8, f2}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // The objective stays the dividend and V becomes the divisor: 0.8 / 40 = 0.02 m.
    r.ergebnis(x1 / x2);
}

void formel_p_187(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"V", "f1", "f2"});
    h.waehle({rechne_p_187_1, rechne_p_187_2, rechne_p_187_3});
}
