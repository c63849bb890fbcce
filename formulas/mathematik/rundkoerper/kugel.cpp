// Kugel: Durchmesser / Radius, Oberfläche, Volumen; Kugelschicht (Kugelzone): Mantelfläche, Oberfläche,
// Volumen.
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;
namespace T = Texttabelle;

// Kugel - Durchmesser / Radius: the cylinder's calculations, the sphere's overview picture

void formel_m_89_kugel(Form1_Zalvano& f)
{
    Formel h(f, 1, 3);
    h.nach({"d", "r"});
    waehle_mit_bild(h, "m_156_bild", {rechne_m_89_1_koerper, rechne_m_89_2_koerper});
}

// Kugel - Oberfläche: Ao = 4 pi r^2

void rechne_m_157_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_157_1");
    beschrifte(r, {{1, radius}}, 2, oberflaeche);
    const double rr = r.lies(1);
    r.ergebnis((rr * rr) * (zv_pi * 4.0));
}

void rechne_m_157_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_157_2");
    beschrifte(r, {{1, oberflaeche}}, 2, radius);
    const double Ao = r.lies(1);
    r.ergebnis(std::sqrt(Ao / (zv_pi * 4.0)));
}

void formel_m_157(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Ao", "r"});
    waehle_mit_bild(h, "m_156_bild", {rechne_m_157_1, rechne_m_157_2});
}

// Kugel - Volumen: V = 4/3 pi r^3. The factor 4/3 is kept as the ten-digit 1.3333333333 in one direction;
// the other divides by 4 and multiplies by 3.

void rechne_m_158_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_158_1");
    beschrifte(r, {{1, radius}}, 2, volumen);
    const double rr = r.lies(1);
    r.ergebnis((zv_pi * 1.3333333333) * std::pow(rr, 3.0));
}

void rechne_m_158_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_158_2");
    beschrifte(r, {{1, volumen}}, 2, radius);
    const double V = r.lies(1);
    const double q = (V * 3.0) / (zv_pi * 4.0);
    r.ergebnis(berechne_nte_wurzel(q, 3, 1e-08));
}

void formel_m_158(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"V", "r"});
    waehle_mit_bild(h, "m_156_bild", {rechne_m_158_1, rechne_m_158_2});
}

// Kugelschicht (Kugelzone) - Mantelfläche: the cylinder's Am = 2 pi r h

void formel_m_139_kugelschicht(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Am", "r", "h"});
    waehle_mit_bild(h, "m_159_bild", {rechne_m_139_1, rechne_m_139_2, rechne_m_139_3});
}

// Kugelschicht (Kugelzone) - Oberfläche: Ao = pi (R1^2 + R2^2 + 2 r h). Each variant tests those parts of
// "R1 >= R2, h <= 2r, r >= R1" whose quantities it reads; the hint stands in row 6.

namespace {
bool gilt(Rechnung& r, bool erfuellt)
{
    return r.bedingung(erfuellt, 6, T::hinweis_kugelschicht);
}
} // namespace

void rechne_m_160_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_160_1");
    beschrifte(r, {{2, kreisradius_1}, {3, kreisradius_2}, {4, radius}, {5, hoehe}}, 1, oberflaeche);
    const double R1 = r.lies(2), R2 = r.lies(3), rr = r.lies(4), h = r.lies(5);
    if (!gilt(r, !(R1 < R2)) || !gilt(r, !(h > rr * 2.0)) || !gilt(r, !(rr < R1))) return;
    r.ergebnis(((R1 * R1 + R2 * R2) + (h * 2.0) * rr) * zv_pi);
}

void rechne_m_160_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_160_1_1");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius_2}, {4, hoehe}, {5, radius}}, 2, kreisradius_1);
    const double Ao = r.lies(1), R2 = r.lies(3), h = r.lies(4), rr = r.lies(5);
    if (!gilt(r, !(h > rr * 2.0))) return;
    r.ergebnis(std::sqrt((Ao / zv_pi - R2 * R2) - (h * 2.0) * rr));
}

void rechne_m_160_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_160_1_2");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius_1}, {4, radius}, {5, hoehe}}, 2, kreisradius_2);
    const double Ao = r.lies(1), R1 = r.lies(3), rr = r.lies(4), h = r.lies(5);
    if (!gilt(r, !(h > rr * 2.0)) || !gilt(r, !(rr < R1))) return;
    r.ergebnis(std::sqrt((Ao / zv_pi - R1 * R1) - (rr * 2.0) * h));
}

void rechne_m_160_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_160_1_3");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius_1}, {4, kreisradius_2}, {5, hoehe}}, 2, radius);
    const double Ao = r.lies(1), R1 = r.lies(3), R2 = r.lies(4), h = r.lies(5);
    if (!gilt(r, !(R1 < R2))) return;
    r.ergebnis(((Ao - (R1 * R1) * zv_pi) - (R2 * R2) * zv_pi) / ((zv_pi * 2.0) * h));
}

void rechne_m_160_1_4(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_160_1_4");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius_1}, {4, kreisradius_2}, {5, radius}}, 2, hoehe);
    const double Ao = r.lies(1), R1 = r.lies(3), R2 = r.lies(4), rr = r.lies(5);
    if (!gilt(r, !(R1 < R2)) || !gilt(r, !(rr < R1))) return;
    r.ergebnis(((Ao - (R1 * R1) * zv_pi) - (R2 * R2) * zv_pi) / ((zv_pi * 2.0) * rr));
}

void formel_m_160(Form1_Zalvano& f)
{
    Formel h(f, 5, 6);
    h.nach({"Ao", "R1", "R2", "r", "h"});
    waehle_mit_bild(h, "m_159_bild",
                    {rechne_m_160_1, rechne_m_160_1_1, rechne_m_160_1_2, rechne_m_160_1_3, rechne_m_160_1_4});
}

// Kugelschicht (Kugelzone) - Volumen: V = pi/6 h (3 R1^2 + 3 R2^2 + h^2). Solved for h it is the cubic
// pi h^3 + 3 pi (R1^2 + R2^2) h - 6 V = 0, which has exactly one real root: no sign to choose.

namespace {
// The real root of h^3 + p h + q = 0 for p >= 0 (Cardano): u from the branch without cancellation,
// v = -p / 3u, and h = u + v taken as -q / (u^2 - u v + v^2), a sum of squares that cannot cancel.
double reelle_wurzel_kubisch(double p, double q)
{
    const double halb = -q / 2.0;
    const double w = std::hypot(halb, (p / 3.0) * std::sqrt(p / 3.0));
    const double u = std::cbrt(halb >= 0.0 ? halb + w : halb - w);
    if (u == 0.0) return 0.0;
    const double v = -p / (3.0 * u);
    return -q / (u * u + p / 3.0 + v * v);
}
} // namespace

void rechne_m_161_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_161_1");
    beschrifte(r, {{1, kreisradius_1}, {2, kreisradius_2}, {3, hoehe}}, 4, volumen);
    const double R1 = r.lies(1), R2 = r.lies(2), h = r.lies(3);
    if (!r.bedingung(!(R1 < R2), 5, T::hinweis_kugelschicht)) return;
    r.ergebnis((h * (zv_pi / 6.0)) * ((3.0 * (R1 * R1) + 3.0 * (R2 * R2)) + h * h));
}

void rechne_m_161_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_161_1_1");
    beschrifte(r, {{1, volumen}, {3, hoehe}, {4, kreisradius_2}}, 2, kreisradius_1);
    r.hinweis(6, T::hinweis_kugelschicht);
    const double V = r.lies(1), h = r.lies(3), R2 = r.lies(4);
    r.ergebnis(std::sqrt(((2.0 * V) / (zv_pi * h) - (h * h) / 3.0) - R2 * R2));
}

void rechne_m_161_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_161_1_2");
    beschrifte(r, {{1, volumen}, {3, hoehe}, {4, kreisradius_1}}, 2, kreisradius_2);
    r.hinweis(6, T::hinweis_kugelschicht);
    const double V = r.lies(1), h = r.lies(3), R1 = r.lies(4);
    r.ergebnis(std::sqrt(((2.0 * V) / (zv_pi * h) - (h * h) / 3.0) - R1 * R1));
}

void rechne_m_161_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_161_1_3");
    beschrifte(r, {{2, kreisradius_1}, {3, kreisradius_2}, {4, volumen}}, 1, hoehe);
    r.hinweis(6, T::hinweis_kugelschicht);
    const double R1 = r.lies(2), R2 = r.lies(3), V = r.lies(4);
    r.ergebnis(reelle_wurzel_kubisch(3.0 * (R1 * R1 + R2 * R2), -6.0 * V / zv_pi));
}

void formel_m_161(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"V", "R1", "R2", "h"});
    waehle_mit_bild(h, "m_159_bild", {rechne_m_161_1, rechne_m_161_1_1, rechne_m_161_1_2, rechne_m_161_1_3});
}
