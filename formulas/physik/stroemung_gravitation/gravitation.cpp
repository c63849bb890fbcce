// Mechanik - Gravitation: Feldstärke (Masse 1 und 2), Arbeit im homogenen Feld, Bahn- und
// Fluchtgeschwindigkeit; dazu der Luftverbrauch eines Pneumatikzylinders. Die Konstanten G und g stehen
// schreibgeschützt in ihrer Zeile (bei jeder Rechnung neu geschrieben); gerechnet wird mit der Konstanten.
#include "formulas/physik/mechanik_groessen.h"
#include "formulas/physik/stroemung_gravitation/stroemung_gravitation.h"

#include <cmath>

namespace T = Texttabelle;
using namespace Mechanik;

namespace {

const Groesse gravitationskraft{"F - Gravitationskraft", T::einheit_newton};
const Groesse masse_1{"m1 - Masse", T::einheit_kilogramm};
const Groesse masse_2{"m2 - Masse", T::einheit_kilogramm};
const Groesse feldstaerke{"G* - Gravitationsfeldstärke"};
const Groesse konstante_g{"G - Gravitationskonstante", T::einheit_newtonquadratmeter_je_quadratkilogramm};
const Groesse abstand{"r - Abstand der Massenmittelpunkte", T::einheit_meter};
const Groesse arbeit_feld{"W - Arbeit im Gravitationsfeld"};

// cm³ is cm² times cm, so the p_205 formulas work without a conversion factor; a change to one of
// these three units would need one in all six variants. The stroke count has no unit.
const Groesse luftverbrauch{"Q - Luftverbrauch", T::einheit_kubikcentimeter};
const Groesse kolbenflaeche{"A - Kolbenfläche", T::einheit_quadratcentimeter};
const Groesse kolbenhub{"s - Kolbenhub", T::einheit_centimeter};
const Groesse hubzahl{"n - Hubzahl"};

// Bahn- und Fluchtgeschwindigkeit teilen Zeilen, Beschriftungen und Leseordnung; die Fluchtgeschwindigkeit
// rechnet mit dem doppelten G.
void kosmisch_v(Form1_Zalvano& f, const char* kennung, double g_faktor) // v = sqrt(G * m / r)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, geschwindigkeit}, {1, konstante_g}, {2, masse}, {3, abstand}});
    // Row 1 holds the constant and is not read back, so only rows 2 and 3 supply input.
    r.zwischenwert(1, gravitationskonstante);
    const double m = r.lies(2), ra = r.lies(3);
    // The factor sits under the root: 2.0 instead of 1.0 raises the speed by sqrt(2), about 1.414,
    // not twofold.
    r.ergebnis(std::sqrt(gravitationskonstante * g_faktor * m / ra));
}

// Solves the speed formula for the mass. Distance stands in row 1 and speed in row 2 here, so the
// row numbers in the label list and in the reads must change together.
void kosmisch_m(Form1_Zalvano& f, const char* kennung, double g_faktor) // m = v * v / G * r
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, masse}, {1, abstand}, {2, geschwindigkeit}, {3, konstante_g}});
    r.zwischenwert(3, gravitationskonstante);
    const double v = r.lies(2), ra = r.lies(1);
    // The parentheses keep the factor in the denominator. With v = 2, r = 3 and factor 2 the mass
    // is 4 / (2G) * 3 = 6 / G; without them it would be 24 / G.
    r.ergebnis(v * v / (gravitationskonstante * g_faktor) * ra);
}

void kosmisch_r(Form1_Zalvano& f, const char* kennung, double g_faktor) // r = G * m / (v * v)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, abstand}, {1, konstante_g}, {2, masse}, {3, geschwindigkeit}});
    r.zwischenwert(1, gravitationskonstante);
    const double v = r.lies(3), m = r.lies(2);
    // With m = 8 and v = 2 the radius is 2G for factor 1.0 and 4G for factor 2.0.
    r.ergebnis(gravitationskonstante * g_faktor * m / (v * v));
}

// Pneumatikzylinder: fünf Zeilen, Bilder aus Bibliothek 2.
template <typename Rechenweg>
void zylinder(Form1_Zalvano& f, const char* kennung, std::initializer_list<std::pair<int, Groesse>> zeilen,
              Rechenweg rechne)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte_zeilen(zeilen);
    // Rows 1 to 5 are passed on by position. A lambda's parameters must therefore follow the row
    // order of its own label list; all five are double, so the compiler does not notice a swap.
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4), e = r.lies(5);
    r.ergebnis(rechne(a, b, c, d, e));
}

} // namespace

// Feldstärke (Masse 1): G* = F / m1

void rechne_p_109_1(Form1_Zalvano& f)
{
    // The operands come first and the result quantity last. For the division the order counts: F =
    // 20 and m1 = 4 give G* = 5.
    rechne_zwei_zeilen(f, 1, "p_109_1", gravitationskraft, masse_1, feldstaerke, durch);
}

void rechne_p_109_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_109_2", feldstaerke, masse_1, gravitationskraft, mal);
}

void rechne_p_109_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_109_3", gravitationskraft, feldstaerke, masse_1, durch);
}

void formel_p_109(Form1_Zalvano& f)
{
    // The names below and the functions in the selection list must keep the same order, otherwise
    // an option would start the calculation for another quantity.
    Formel h(f, 2, 3);
    h.nach({"G*", "F", "m1"});
    h.waehle({rechne_p_109_1, rechne_p_109_2, rechne_p_109_3});
}

// Feldstärke (Masse 2): G* = G * m2 / r²

void rechne_p_110_1(Form1_Zalvano& f) // G* = m2 / (r * r) * G
{
    Rechnung r(f, 1, "p_110_1");
    r.beschrifte_zeilen({{8, feldstaerke}, {1, konstante_g}, {2, masse_2}, {3, abstand}});
    r.zwischenwert(1, gravitationskonstante);
    const double m2 = r.lies(2), ra = r.lies(3);
    // The square is bracketed so that the mass is divided by both factors: m2 = 18 and r = 3 give
    // 2G.
    r.ergebnis(m2 / (ra * ra) * gravitationskonstante);
}

void rechne_p_110_2(Form1_Zalvano& f) // m2 = r * r * G* / G
{
    Rechnung r(f, 1, "p_110_2");
    r.beschrifte_zeilen({{8, masse_2}, {1, feldstaerke}, {2, abstand}, {3, konstante_g}});
    r.zwischenwert(3, gravitationskonstante);
    const double gs = r.lies(1), ra = r.lies(2);
    // Reverses the example of p_110_1: 3 * 3 * 2G / G = 18.
    r.ergebnis(ra * ra * gs / gravitationskonstante);
}

void rechne_p_110_3(Form1_Zalvano& f) // r = sqrt(m2 / G* * G)
{
    Rechnung r(f, 1, "p_110_3");
    r.beschrifte_zeilen({{8, abstand}, {1, konstante_g}, {2, masse_2}, {3, feldstaerke}});
    r.zwischenwert(1, gravitationskonstante);
    const double m2 = r.lies(2), gs = r.lies(3);
    // G cancels for a field strength of 2G: sqrt(18 / 2G * G) = 3. The root yields the positive
    // distance; a negative quotient would give NaN.
    r.ergebnis(std::sqrt(m2 / gs * gravitationskonstante));
}

void formel_p_110(Form1_Zalvano& f)
{
    // The first 3 matches the highest input row used by the variants, the second the number of
    // options; a further variant changes the second number and both lists.
    Formel h(f, 3, 3);
    h.nach({"G*", "m2", "r"});
    h.waehle({rechne_p_110_1, rechne_p_110_2, rechne_p_110_3});
}

// Arbeit (homogenen Feld): W = m * g * h, g in Zeile 2

void rechne_p_111_1(Form1_Zalvano& f) // W = (m * g) * h
{
    Rechnung r(f, 1, "p_111_1");
    r.beschrifte_zeilen({{8, arbeit_feld}, {1, masse}, {2, fallbeschleunigung_g}, {3, hoehe}});
    // g occupies row 2 in all three variants, which is why they read only rows 1 and 3.
    r.zwischenwert(2, fallbeschleunigung);
    const double m = r.lies(1), h = r.lies(3);
    r.ergebnis((m * fallbeschleunigung) * h);
}

void rechne_p_111_2(Form1_Zalvano& f) // m = W / (g * h)
{
    Rechnung r(f, 1, "p_111_2");
    r.beschrifte_zeilen({{8, masse}, {1, arbeit_feld}, {2, fallbeschleunigung_g}, {3, hoehe}});
    r.zwischenwert(2, fallbeschleunigung);
    const double W = r.lies(1), h = r.lies(3);
    // Both factors belong in the denominator: W = 6g and h = 3 give m = 2.
    r.ergebnis(W / (fallbeschleunigung * h));
}

void rechne_p_111_3(Form1_Zalvano& f) // h = W / (g * m)
{
    Rechnung r(f, 1, "p_111_3");
    r.beschrifte_zeilen({{8, hoehe}, {1, arbeit_feld}, {2, fallbeschleunigung_g}, {3, masse}});
    r.zwischenwert(2, fallbeschleunigung);
    const double W = r.lies(1), m = r.lies(3);
    r.ergebnis(W / (fallbeschleunigung * m));
}

void formel_p_111(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"W", "m", "h"});
    h.waehle({rechne_p_111_1, rechne_p_111_2, rechne_p_111_3});
}

// Kosmische Geschwindigkeit (Bahngeschwindigkeit): v = sqrt(G * m / r)

void rechne_p_112_1(Form1_Zalvano& f)
{
    kosmisch_v(f, "p_112_1", 1.0);
}

void rechne_p_112_2(Form1_Zalvano& f)
{
    kosmisch_m(f, "p_112_2", 1.0);
}

void rechne_p_112_3(Form1_Zalvano& f)
{
    kosmisch_r(f, "p_112_3", 1.0);
}

void formel_p_112(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "m", "r"});
    h.waehle({rechne_p_112_1, rechne_p_112_2, rechne_p_112_3});
}

// Kosmische Geschwindigkeit (Fluchtgeschwindigkeit): v = sqrt(2 * G * m / r)

void rechne_p_113_1(Form1_Zalvano& f)
{
    // The factor 2.0 is the only difference in calculation from p_112; a change in the shared
    // helpers affects both formulas.
    kosmisch_v(f, "p_113_1", 2.0);
}

void rechne_p_113_2(Form1_Zalvano& f)
{
    // For equal speed and distance this yields half the mass of p_112_2.
    kosmisch_m(f, "p_113_2", 2.0);
}

void rechne_p_113_3(Form1_Zalvano& f)
{
    // For equal mass and speed this yields twice the distance of p_112_3.
    kosmisch_r(f, "p_113_3", 2.0);
}

void formel_p_113(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "m", "r"});
    h.waehle({rechne_p_113_1, rechne_p_113_2, rechne_p_113_3});
}

// Pneumatik - Zylinder - Luftverbrauch: Q = A * s * n * (pe + pamb) / pamb. pe und pamb tauschen zwischen
// Variante 1 und den Varianten 2 bis 4 die Zeilen.

void rechne_p_205_1(Form1_Zalvano& f)
{
    zylinder(f, "p_205_1",
             {{8, luftverbrauch},
              {1, kolbenflaeche},
              {2, kolbenhub},
              {3, hubzahl},
              {4, ueberdruck},
              {5, luftdruck}},
             [](double A, double s, double n, double pe, double pamb) {
                 // The swept volume is scaled by the absolute pressure relative to the ambient
                 // one. A = 10, s = 5, n = 2 give 100 cm³; pe = 6 and pamb = 1 make it 700 cm³. As
                 // only the ratio counts, both pressures must use the same unit.
                 return (A * s * n) * ((pe + pamb) / pamb);
             });
}

void rechne_p_205_2(Form1_Zalvano& f)
{
    zylinder(f, "p_205_2",
             {{8, kolbenflaeche},
              {1, luftverbrauch},
              {2, kolbenhub},
              {3, hubzahl},
              {4, luftdruck},
              {5, ueberdruck}},
             [](double Q, double s, double n, double pamb, double pe) {
                 // The pressure ratio is inverted here: 700 / (5 * 2) * (1 / 7) = 10.
                 return (Q / (s * n)) * (pamb / (pe + pamb));
             });
}

void rechne_p_205_3(Form1_Zalvano& f)
{
    zylinder(f, "p_205_3",
             {{8, kolbenhub},
              {1, luftverbrauch},
              {2, kolbenflaeche},
              {3, hubzahl},
              {4, luftdruck},
              {5, ueberdruck}},
             [](double Q, double A, double n, double pamb, double pe) {
                 // With the same numbers: 700 / (10 * 2) * (1 / 7) = 5.
                 return (Q / (A * n)) * (pamb / (pe + pamb));
             });
}

// Rows 2 and 3 carry stroke and then piston area, so the lambda takes s before A, unlike p_205_3,
// where the area stands in row 2.
void rechne_p_205_4(Form1_Zalvano& f)
{
    zylinder(f, "p_205_4",
             {{8, hubzahl},
              {1, luftverbrauch},
              {2, kolbenhub},
              {3, kolbenflaeche},
              {4, luftdruck},
              {5, ueberdruck}},
             [](double Q, double s, double A, double pamb, double pe) {
                 // With the same numbers: 700 / (5 * 10) * (1 / 7) = 2.
                 return (Q / (s * A)) * (pamb / (pe + pamb));
             });
}

void rechne_p_205_5(Form1_Zalvano& f)
{
    zylinder(f, "p_205_5",
             {{8, ueberdruck},
              {1, luftdruck},
              {2, luftverbrauch},
              {3, kolbenflaeche},
              {4, kolbenhub},
              {5, hubzahl}},
             [](double pamb, double Q, double A, double s, double n) {
                 // Q over the swept volume is the absolute pressure ratio; taking off 1 leaves the
                 // share above ambient: (700 / 100 - 1) * 1 = 6. If Q is less than the swept
                 // volume, the result is negative for a positive pamb.
                 return (Q / (A * s * n) + (-1.0)) * pamb;
             });
}

// Solving for pamb puts Q minus the swept volume in the denominator: 6 * 100 / (700 - 100) = 1. A
// positive pe needs Q greater than A * s * n for a positive result; if the two are equal, the
// denominator is zero and no ambient pressure can be determined.
void rechne_p_205_6(Form1_Zalvano& f)
{
    zylinder(
        f, "p_205_6",
        {{8, luftdruck},
         {1, ueberdruck},
         {2, kolbenflaeche},
         {3, kolbenhub},
         {4, hubzahl},
         {5, luftverbrauch}},
        [](double pe, double A, double s, double n, double Q) { return (pe * A * s * n) / (Q - s * A * n); });
}

void formel_p_205(Form1_Zalvano& f)
{
    // Five input rows face six options, since each variant leaves out the one quantity it solves
    // for.
    Formel h(f, 5, 6);
    h.nach({"Q", "A", "s", "n", "pe", "pamb"});
    h.waehle(
        {rechne_p_205_1, rechne_p_205_2, rechne_p_205_3, rechne_p_205_4, rechne_p_205_5, rechne_p_205_6});
}
