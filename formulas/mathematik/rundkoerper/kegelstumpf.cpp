// Kegelstumpf gerade: Mantelfläche, Oberfläche, Volumen, Körperhöhe. Variants that read both radii refuse
// r1 > r2 (equal radii are computed); the radius variants of surface and volume offer both roots.
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;
namespace T = Texttabelle;

namespace {
// One name for the picture that all four principals of the frustum show as their last option.
constexpr const char* uebersicht = "m_151_bild";

// The parameters are r1, then r2, whatever rows they came from; several callers read r2 first and
// still have to pass r1 first. The unnamed namespace keeps this function apart from the one of the
// same name for the hollow cylinder.
bool radien_passen(Rechnung& r, double r1_wert, double r2_wert, int hinweiszeile)
{
    return r.bedingung(!(r1_wert > r2_wert), hinweiszeile, T::hinweis_r1_unter_r2);
}

// x^2 + s x + (g^2 + s g - Ao / pi) = 0 for the radius x sought, g the other one; plus takes + sqrt.
void rechne_oberflaeche_radius(Form1_Zalvano& f, const char* kennung, Groesse gegeben, Groesse gesucht)
{
    // One function serves both radii because the surface formula does not change when r1 and r2
    // are swapped; the caller decides which is given and which is sought. The order r1 <= r2 is
    // not checked, since one radius is read.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, kennung);
    beschrifte(r, {{1, mantellinie}, {2, oberflaeche}, {4, gegeben}}, 3, gesucht);
    const double s = r.lies(1), Ao = r.lies(2), g = r.lies(4);
    // a, gg and sg already carry the factor 4 of the discriminant s^2 - 4 (g^2 + s g - Ao / pi).
    const double ss = s * s, a = Ao * 4.0, gg = g * g * 4.0, sg = s * (g * 4.0);
    // For s = 5, Ao = 42 pi, g = 4: D = 168 - 64 - 80 + 25 = 49, so plus gives (7 - 5) / 2 = 1 and
    // minus gives -6. Given g = 1 instead, D = 169 and plus gives 4. An area too small for g and s
    // makes D negative and both roots NaN.
    const double D = ((a / zv_pi - gg) - sg) + ss;
    const double groesser = (std::sqrt(D) - s) * 0.5, kleiner = ((-s) - std::sqrt(D)) * 0.5;
    r.ergebnis(vermeide_ausloeschung(vorzeichen_plus(f) ? groesser : kleiner,
                                     vorzeichen_plus(f) ? kleiner : groesser,
                                     [s, Ao, g] { return (g * g + s * g) - Ao / zv_pi; }));
}

// x^2 + k x + k^2 - 3 V / (pi h) = 0 for the radius x sought, k the other one. Plus puts sqrt(D) beside
// h k inside the negated quotient, so plus gives the negative root and minus the geometric radius.
void rechne_volumen_radius(Form1_Zalvano& f, const char* kennung, Groesse gegeben, Groesse gesucht)
{
    // Symmetric in the radii as well, so r1 and r2 share it; mind that the meaning of the sign is
    // turned round against the surface variant.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, kennung);
    beschrifte(r, {{1, hoehe}, {2, gegeben}, {4, volumen}}, 3, gesucht);
    const double h = r.lies(1), k = r.lies(2), V = r.lies(4);
    const double a = h * k, b = h * 2.0, c = k * k, d = V * 4.0;
    // D is h^2 times the discriminant of the quadratic, which is why both quotients divide by 2 h.
    // For h = 4, k = 4, V = 28 pi: D = 576, so plus gives -(24 + 16) / 8 = -5 and minus gives -(16
    // - 24) / 8 = 1. A volume below pi h k^2 / 4 makes D negative.
    const double D = (h * (3.0 / zv_pi)) * ((-h * zv_pi) * c + d);
    const double mit_plus = -((std::sqrt(D) + a) / b), mit_minus = -((a - std::sqrt(D)) / b);
    r.ergebnis(vermeide_ausloeschung(vorzeichen_plus(f) ? mit_plus : mit_minus,
                                     vorzeichen_plus(f) ? mit_minus : mit_plus,
                                     [c, V, h] { return c - (V * 3.0) / (zv_pi * h); }));
}
} // namespace

// Kegelstumpf gerade - Mantelfläche: Am = pi s (r1 + r2)

void rechne_m_152_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_152_1");
    beschrifte(r, {{1, r1}, {2, r2}, {3, mantellinie}}, 4, mantel);
    const double ri = r.lies(1), ra = r.lies(2), s = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    // For r1 = 1, r2 = 4, s = 5: 5 pi * 5 = 25 pi.
    r.ergebnis((zv_pi * s) * (ra + ri));
}

void rechne_m_152_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_152_1_1");
    beschrifte(r, {{1, mantel}, {3, r2}, {4, r1}}, 2, mantellinie);
    const double Am = r.lies(1), ra = r.lies(3), ri = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    r.ergebnis(Am / ((ra + ri) * zv_pi));
}

void rechne_m_152_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_152_1_2");
    beschrifte(r, {{1, mantel}, {3, mantellinie}, {4, r2}}, 2, r1);
    const double Am = r.lies(1), s = r.lies(3), ra = r.lies(4);
    // Am / (pi s) is the sum of the radii: 25 pi / (5 pi) = 5, less r2 = 4 leaves 1. If the given
    // radius exceeds that sum, the result is negative.
    r.ergebnis(Am / (zv_pi * s) - ra);
}

void rechne_m_152_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_152_1_3");
    beschrifte(r, {{1, mantel}, {3, mantellinie}, {4, r1}}, 2, r2);
    const double Am = r.lies(1), s = r.lies(3), ri = r.lies(4);
    r.ergebnis(Am / (zv_pi * s) - ri);
}

void formel_m_152(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Am", "s", "r1", "r2"});
    waehle_mit_bild(h, uebersicht, {rechne_m_152_1, rechne_m_152_1_1, rechne_m_152_1_2, rechne_m_152_1_3});
}

// Kegelstumpf gerade - Oberfläche: Ao = pi (r1^2 + r2^2 + s (r1 + r2))

void rechne_m_153_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_153_1");
    // The pi row comes first here, so the inputs start at row 2, with r2 above r1; the reads below
    // follow these rows.
    beschrifte(r, {{2, r2}, {3, r1}, {4, mantellinie}}, 1, oberflaeche);
    const double ra = r.lies(2), ri = r.lies(3), s = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    // The squares are the two end circles, the last term is the lateral surface: (16 + 1) + 5 * 5
    // = 42, times pi.
    r.ergebnis(zv_pi * ((ra * ra + ri * ri) + (ra + ri) * s));
}

void rechne_m_153_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_153_1_1");
    beschrifte(r, {{1, oberflaeche}, {3, r1}, {4, r2}}, 2, mantellinie);
    const double Ao = r.lies(1), ri = r.lies(3), ra = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    // The end circles are taken off the surface and the rest is divided by pi (r1 + r2), with the
    // sign turned twice: (1 - 42 + 16) / 5 = -5, so s = 5.
    r.ergebnis(-(((ri * ri * zv_pi - Ao) + ra * ra * zv_pi) / ((ri + ra) * zv_pi)));
}

void rechne_m_153_1_2(Form1_Zalvano& f)
{
    // The given radius comes before the sought one; swapped, the rows would carry the wrong
    // captions while the arithmetic stayed the same.
    rechne_oberflaeche_radius(f, "m_153_1_2", r2, r1);
}

void rechne_m_153_1_3(Form1_Zalvano& f)
{
    rechne_oberflaeche_radius(f, "m_153_1_3", r1, r2);
}

void formel_m_153(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Ao", "s", "r1", "r2"});
    waehle_mit_bild(h, uebersicht, {rechne_m_153_1, rechne_m_153_1_1, rechne_m_153_1_2, rechne_m_153_1_3});
}

// Kegelstumpf gerade - Volumen: V = pi h / 3 (r1^2 + r1 r2 + r2^2)

void rechne_m_154_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_154_1");
    beschrifte(r, {{2, hoehe}, {3, r2}, {4, r1}}, 1, volumen);
    const double h = r.lies(2), ra = r.lies(3), ri = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    // S is the sum of squares with the mixed product: 16 + 4 + 1 = 21. With h = 4, P = 84 and the
    // volume is 28 pi. For equal radii S is 3 r^2, and the formula becomes that of the cylinder.
    const double S = (ra * ra + ra * ri) + ri * ri;
    const double P = S * h;
    r.ergebnis((zv_pi / 3.0) * P);
}

void rechne_m_154_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_154_1_1");
    beschrifte(r, {{1, volumen}, {3, r2}, {4, r1}}, 2, hoehe);
    const double V = r.lies(1), ra = r.lies(3), ri = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    const double S = (ra * ra + ra * ri) + ri * ri;
    // 84 pi / (21 pi) = 4. S is 0 when both radii are 0, and so is the divisor.
    r.ergebnis((V * 3.0) / (S * zv_pi));
}

void rechne_m_154_1_2(Form1_Zalvano& f)
{
    // Given r2, sought r1; minus yields the geometric radius.
    rechne_volumen_radius(f, "m_154_1_2", r2, r1);
}

void rechne_m_154_1_3(Form1_Zalvano& f)
{
    rechne_volumen_radius(f, "m_154_1_3", r1, r2);
}

void formel_m_154(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"V", "h", "r1", "r2"});
    waehle_mit_bild(h, uebersicht, {rechne_m_154_1, rechne_m_154_1_1, rechne_m_154_1_2, rechne_m_154_1_3});
}

// Kegelstumpf gerade - Körperhöhe: h^2 + (r2 - r1)^2 = s^2. The hint of options 1 and 2 stands below the
// three rows (row 4, row 5).

void rechne_m_155_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_155_1");
    beschrifte(r, {{1, r1}, {2, r2}, {3, mantellinie}}, 0, hoehe);
    const double ri = r.lies(1), ra = r.lies(2), s = r.lies(3);
    if (!radien_passen(r, ri, ra, 4)) return;
    // The axial section has a right triangle with legs h and r2 - r1 and hypotenuse s: 4 - 1 = 3,
    // and the leg of 5 and 3 is 4. A slant height below d leaves no real height.
    const double d = ra - ri;
    r.ergebnis(berechne_kathete(s, d));
}

void rechne_m_155_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_155_1_1");
    beschrifte(r, {{1, hoehe}, {2, r2}, {3, r1}}, 0, mantellinie);
    const double h = r.lies(1), ra = r.lies(2), ri = r.lies(3);
    if (!radien_passen(r, ri, ra, 5)) return;
    const double d = ra - ri;
    // Same triangle, solved for the hypotenuse: 3 and 4 give 5. Equal radii give s = h.
    r.ergebnis(berechne_hypotenuse(d, h));
}

void rechne_m_155_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_155_1_2");
    beschrifte(r, {{1, r2}, {2, mantellinie}, {3, hoehe}}, 0, r1);
    const double ra = r.lies(1), s = r.lies(2), h = r.lies(3);
    // The leg of s = 5 and h = 4 is the difference of the radii, 3. It is subtracted because r1 is
    // the smaller one: 4 - 3 = 1. No sign choice is needed, as adding it would lead to a radius
    // above r2.
    r.ergebnis(ra - berechne_kathete(s, h));
}

void rechne_m_155_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_155_1_3");
    beschrifte(r, {{1, r1}, {2, mantellinie}, {3, hoehe}}, 0, r2);
    const double ri = r.lies(1), s = r.lies(2), h = r.lies(3);
    // The counterpart adds the difference to the inner radius: 3 + 1 = 4.
    r.ergebnis(berechne_kathete(s, h) + ri);
}

// h, s, r1 and r2 match the four functions in order; the picture is option 5.
void formel_m_155(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"h", "s", "r1", "r2"});
    waehle_mit_bild(h, uebersicht, {rechne_m_155_1, rechne_m_155_1_1, rechne_m_155_1_2, rechne_m_155_1_3});
}
