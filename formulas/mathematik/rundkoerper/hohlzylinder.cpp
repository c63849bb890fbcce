// Hohlzylinder gerade: Wanddicke, Mantelfläche, Oberfläche, Volumen. Variants that read both radii refuse
// r1 > r2 (equal radii are computed).
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;
namespace T = Texttabelle;

namespace {
// Kept local because the shared rows in Koerperzeilen have no wall thickness; it is used there
// like any other Groesse.
constexpr Groesse wanddicke{"a - Wanddicke", T::einheit_centimeter};

// Callers return before ergebnis when this is false, so a refused pair yields no result. 5 and 3
// fail, 3 and 3 pass. The negated > also lets NaN through, which <= would refuse.
bool radien_passen(Rechnung& r, double r1_wert, double r2_wert, int hinweiszeile)
{
    return r.bedingung(!(r1_wert > r2_wert), hinweiszeile, T::hinweis_r1_unter_r2);
}

// Radius from the quadratic of the total surface: (sqrt(w) +- k) / 2 pi, the sign choice picks the root;
// produkt gives the product of the two roots.
template <typename Produkt> double waehle_wurzel(bool plus, double w, double k, double t, Produkt produkt)
{
    // Both roots are computed although one is shown: when sqrt(w) and k nearly cancel, the
    // difference loses digits, and the product of the roots divided by the other root gives the
    // same value without that loss. The helper takes the chosen root first, then the other, then
    // the product.
    const double groesser = (std::sqrt(w) + k) / t, kleiner = (k - std::sqrt(w)) / t;
    return vermeide_ausloeschung(plus ? groesser : kleiner, plus ? kleiner : groesser, produkt);
}
} // namespace

// Hohlzylinder gerade - Wanddicke: a = r2 - r1

void rechne_m_142_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_142_1");
    beschrifte(r, {{1, r1}, {2, r2}}, 0, wanddicke);
    const double ri = r.lies(1), ra = r.lies(2);
    if (!radien_passen(r, ri, ra, 4)) return;
    r.ergebnis(ra - ri);
}

// With one radius read there is no order to check; a wall thicker than r2 gives a negative r1,
// such as 3 - 5 = -2.
void rechne_m_142_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_142_2");
    beschrifte(r, {{1, wanddicke}, {2, r2}}, 0, r1);
    const double a = r.lies(1), ra = r.lies(2);
    r.ergebnis(ra - a);
}

void rechne_m_142_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_142_3");
    beschrifte(r, {{1, wanddicke}, {2, r1}}, 0, r2);
    const double a = r.lies(1), ri = r.lies(2);
    r.ergebnis(ri + a);
}

// The letters and the functions are matched by position: "a" belongs to rechne_m_142_1, "r1" to
// _2, "r2" to _3. Reordering one list without the other puts a wrong caption on a calculation. The
// picture follows as option 4, one past the three calculations.
void formel_m_142(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"a", "r1", "r2"});
    waehle_mit_bild(h, "m_142_bild", {rechne_m_142_1, rechne_m_142_2, rechne_m_142_3});
}

// Hohlzylinder gerade - Mantelfläche: Am = 2 pi h (r1 + r2)

void rechne_m_143_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_143_1");
    beschrifte(r, {{1, r1}, {2, r2}, {3, hoehe}}, 4, mantel);
    const double ri = r.lies(1), ra = r.lies(2), h = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    r.ergebnis(zv_pi * 2.0 * h * (ra + ri));
}

// Dividing by 2 pi h leaves r1 + r2, from which the known radius is taken: 18 pi with h = 3 and r2
// = 2 gives 3 - 2 = 1. A height of 0 makes the divisor 0.
void rechne_m_143_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_143_2");
    beschrifte(r, {{1, mantel}, {2, r2}, {3, hoehe}}, 4, r1);
    const double Am = r.lies(1), ra = r.lies(2), h = r.lies(3);
    r.ergebnis(Am / (zv_pi * 2.0 * h) - ra);
}

void rechne_m_143_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_143_3");
    beschrifte(r, {{1, mantel}, {2, r1}, {3, hoehe}}, 4, r2);
    const double Am = r.lies(1), ri = r.lies(2), h = r.lies(3);
    r.ergebnis(Am / (zv_pi * 2.0 * h) - ri);
}

// Both radii are read here, so the order check returns, although the formula itself is symmetric
// in them.
void rechne_m_143_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_143_4");
    beschrifte(r, {{1, mantel}, {2, r1}, {3, r2}}, 4, hoehe);
    const double Am = r.lies(1), ri = r.lies(2), ra = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    r.ergebnis(Am / ((ri + ra) * (zv_pi * 2.0)));
}

void formel_m_143(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Am", "r1", "r2", "h"});
    waehle_mit_bild(h, "m_142_bild", {rechne_m_143_1, rechne_m_143_2, rechne_m_143_3, rechne_m_143_4});
}

// Hohlzylinder gerade - Oberfläche: Ao = 2 pi (r1 + r2) (h + r2 - r1)

void rechne_m_144_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_144_1");
    beschrifte(r, {{1, r1}, {2, r2}, {3, hoehe}}, 4, oberflaeche);
    const double ri = r.lies(1), ra = r.lies(2), h = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    // p is 2 pi (r1 + r2) and d is h + r2 - r1, which covers the lateral surfaces and both end
    // rings. For r1 = 1, r2 = 2, h = 3: p = 6 pi, d = 5 - 1 = 4, result 24 pi.
    const double s = ra + ri, t = zv_pi * 2.0;
    const double p = s * t, u = ra + h, d = u - ri;
    r.ergebnis(p * d);
}

void rechne_m_144_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_144_1_1");
    beschrifte(r, {{1, oberflaeche}, {3, r1}, {4, r2}}, 2, hoehe);
    // The pi row takes row 2, so the inputs sit in rows 1, 3 and 4; the numbers given to lies must
    // be those given to beschrifte.
    const double Ao = r.lies(1), ri = r.lies(3), ra = r.lies(4);
    if (!radien_passen(r, ri, ra, 6)) return;
    // Solves the surface formula for h with the sign turned round: g = 2 pi (r2^2 - r1^2) - Ao and
    // k = 2 pi (r1 + r2). For 24 pi, 1 and 2: g = -18 pi, k = 6 pi, so h = 3.
    const auto hoehe_aus = [](double O, double i, double o) {
        const double a = i * i, t = zv_pi * 2.0, b = a * t, c = (-O) - b;
        const double e = o * o, g = c + e * t, k = t * (i + o);
        return -(g / k);
    };
    // Each number beside a value is its power of length (area 2, radius 1), and the leading 1 is
    // that of the result. The Masszahl order must match the parameter order of the lambda.
    r.ergebnis(berechne_skaliert(1, hoehe_aus, Masszahl{Ao, 2}, Masszahl{ri, 1}, Masszahl{ra, 1}));
}

// r1 = h/2 +- sqrt(h^2/4 + h r2 + r2^2 - Ao / 2 pi)
void rechne_m_144_1_2(Form1_Zalvano& f)
{
    // The sign choice is brought up before the calculation starts and read further down, when the
    // lambda is created.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_144_1_2");
    beschrifte(r, {{1, hoehe}, {3, oberflaeche}, {4, r2}}, 2, r1);
    const double h = r.lies(1), Ao = r.lies(3), ra = r.lies(4);
    // The sign is captured once, while all quantities come in as parameters, so the lambda works
    // on the values berechne_skaliert hands it and not on h, Ao and ra outside.
    const auto radius = [plus = vorzeichen_plus(f)](double H, double O, double o) {
        const double a = H * H, c = o * o, k = H * zv_pi, m = O * (-2.0), j = H * 4.0, t = zv_pi * 2.0;
        const double b = a * zv_pi, l = j * zv_pi, e = zv_pi * 4.0, n = l * o, q = c * e;
        // w is pi^2 (h + 2 r2)^2 - 2 pi Ao. For h = 3, Ao = 24 pi, r2 = 2 it is pi^2, and the
        // roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1. Both satisfy the formula, so the sign
        // decides between two usable radii. Above Ao = 24.5 pi w turns negative and the root is
        // NaN.
        const double w = zv_pi * (((m + b) + n) + q);
        return waehle_wurzel(plus, w, k, t, [H, O, o, t] { return (O / t - H * o) - o * o; });
    };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{h, 1}, Masszahl{Ao, 2}, Masszahl{ra, 1}));
}

// r2 = -h/2 +- sqrt(h^2/4 - h r1 + r1^2 + Ao / 2 pi)
void rechne_m_144_1_3(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_144_1_3");
    beschrifte(r, {{1, hoehe}, {3, oberflaeche}, {4, r1}}, 2, r2);
    const double h = r.lies(1), Ao = r.lies(3), ri = r.lies(4);
    // k is negative here, so plus is the root that can be a radius. For h = 3, Ao = 24 pi, r1 = 1:
    // w = 49 pi^2, which gives (-3 + 7) / 2 = 2 and (-3 - 7) / 2 = -5; their product -10 agrees
    // with the lambda.
    const auto radius = [plus = vorzeichen_plus(f)](double H, double O, double i) {
        const double a = H * H, c = i * i, m = O * 2.0, j = H * 4.0, t = zv_pi * 2.0, k = (-H) * zv_pi;
        const double b = a * zv_pi, l = j * zv_pi, e = zv_pi * 4.0, n = l * i, q = c * e;
        const double w = zv_pi * (((m + b) - n) + q);
        return waehle_wurzel(plus, w, k, t, [H, O, i, t] { return (H * i - i * i) - O / t; });
    };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{h, 1}, Masszahl{Ao, 2}, Masszahl{ri, 1}));
}

void formel_m_144(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Ao", "h", "r1", "r2"});
    waehle_mit_bild(h, "m_142_bild", {rechne_m_144_1, rechne_m_144_1_1, rechne_m_144_1_2, rechne_m_144_1_3});
}

// Hohlzylinder gerade - Volumen: V = pi h (r2^2 - r1^2)

void rechne_m_145_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_145_1");
    beschrifte(r, {{1, r1}, {2, r2}, {3, hoehe}}, 4, volumen);
    const double ri = r.lies(1), ra = r.lies(2), h = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    const auto volumen_aus = [](double i, double o, double H) {
        // The difference of the squares is the ring area without pi: 4 - 1 = 3, times pi and h = 3
        // gives 9 pi. Equal radii give volume 0.
        const double d = o * o - i * i;
        return d * zv_pi * H;
    };
    r.ergebnis(berechne_skaliert(3, volumen_aus, Masszahl{ri, 1}, Masszahl{ra, 1}, Masszahl{h, 1}));
}

void rechne_m_145_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_145_1_1");
    beschrifte(r, {{1, volumen}, {2, r2}, {3, r1}}, 4, hoehe);
    const double V = r.lies(1), ra = r.lies(2), ri = r.lies(3);
    if (!radien_passen(r, ri, ra, 6)) return;
    const auto hoehe_aus = [](double v, double o, double i) {
        // Equal radii pass the check above and make d, and with it the divisor, 0.
        const double d = o * o - i * i;
        return v / (d * zv_pi);
    };
    r.ergebnis(berechne_skaliert(1, hoehe_aus, Masszahl{V, 3}, Masszahl{ra, 1}, Masszahl{ri, 1}));
}

void rechne_m_145_1_2(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_145_1_2");
    beschrifte(r, {{1, r2}, {2, volumen}, {4, hoehe}}, 3, r1);
    const double ra = r.lies(1), V = r.lies(2), h = r.lies(4);
    const auto radius = [plus = vorzeichen_plus(f)](double o, double v, double H) {
        // r1^2 is r2^2 less the ring's share V / (pi h): 4 - 9 pi / (3 pi) = 1, so r1 is 1 or -1.
        // A volume above pi r2^2 h makes s negative and the root NaN. The roots differ in sign
        // alone, so waehle_wurzel is not needed.
        const double s = o * o - v / (zv_pi * H);
        return plus ? std::sqrt(s) : -std::sqrt(s);
    };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{ra, 1}, Masszahl{V, 3}, Masszahl{h, 1}));
}

void rechne_m_145_1_3(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_145_1_3");
    beschrifte(r, {{1, r1}, {2, volumen}, {4, hoehe}}, 3, r2);
    const double ri = r.lies(1), V = r.lies(2), h = r.lies(4);
    const auto radius = [plus = vorzeichen_plus(f)](double i, double v, double H) {
        // Here the ring's share is added: 3 + 1 = 4 gives 2 or -2. With a non-negative volume and
        // a positive height s cannot turn negative.
        const double s = v / (zv_pi * H) + i * i;
        return plus ? std::sqrt(s) : -std::sqrt(s);
    };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{ri, 1}, Masszahl{V, 3}, Masszahl{h, 1}));
}

// All four principals of the hollow cylinder name the same picture, m_142_bild; with four
// calculations it is option 5.
void formel_m_145(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"V", "h", "r1", "r2"});
    waehle_mit_bild(h, "m_142_bild", {rechne_m_145_1, rechne_m_145_1_1, rechne_m_145_1_2, rechne_m_145_1_3});
}
