// Kräfte, Drehmoment, Flaschenzug und Hebel. Plain captions are written on every run; a Greek one (omega,
// rho) once after each reset. g and G stand read-only in their row; the arithmetic uses the constants.
#include "formulas/physik/kraft/kraft.h"
#include "formulas/physik/kraft/kraftgroessen.h"
#include "formulas/physik/mechanik_groessen.h"

#include "framework/formel.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace T = Texttabelle;
using namespace Mechanik;

namespace {

namespace Kraftzeilen {
// Row descriptions private to this file. Both Kraftzeilen and Mechanik are opened by using
// directives, so a name present in both would be ambiguous in the functions further down.
constexpr Groesse reibungszahl{"\xC2\xB5 - Reibungszahl"}; // micro sign (0xB5), no unit
constexpr Groesse reibungskraft{"Fr - Reibungskraft", T::einheit_newton};
constexpr Groesse radialkraft{"Fr - Radialkraft", T::einheit_newton};
constexpr Groesse bahngeschwindigkeit{"v - Bahngeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse kreisbahnradius{"r - Kreisbahnradius", T::einheit_meter};
constexpr Groesse federspannkraft{"Fs - Federspannkraft", T::einheit_newton};
constexpr Groesse volumen{"V - Volumen", T::einheit_kubikmeter};
constexpr Groesse auftriebskraft{"Fa - Auftriebskraft", T::einheit_newton};
// This is the row description; the number used in the arithmetic is gravitationskonstante without
// the suffix. fallbeschleunigung_g and fallbeschleunigung are split the same way.
constexpr Groesse gravitationskonstante_G{"G - Gravitationskonstante",
                                          T::einheit_newtonquadratmeter_je_quadratkilogramm};
constexpr Groesse masse_1{"m1 - Masse", T::einheit_kilogramm};
constexpr Groesse masse_2{"m2 - Masse", T::einheit_kilogramm};
constexpr Groesse abstand{"r - Abstand der Massenmittelpunkte", T::einheit_meter};
constexpr Groesse gravitationskraft{"F - Gravitationskraft", T::einheit_newton};
constexpr Groesse hebelarm{"r - Hebelarm", T::einheit_meter};
// G is the weight of the load here, not the gravitational constant that carries the same letter
// above.
constexpr Groesse last{"G - Gewichtskraft", T::einheit_newton};
constexpr Groesse seile{"n - Anzahl der tragenden Seile"};
constexpr Groesse zugkraft{"F - Zugkraft", T::einheit_newton};
constexpr Groesse kraft_1{"F1 - Kraft 1", T::einheit_newton};
constexpr Groesse kraft_2{"F2 - Kraft 2", T::einheit_newton};
constexpr Groesse hebelarm_1{"l1 - Hebelarm 1", T::einheit_meter};
constexpr Groesse hebelarm_2{"l2 - Hebelarm 2", T::einheit_meter};
} // namespace Kraftzeilen

using namespace Kraftzeilen;
using Kraftgroessen::federdehnung;
using Kraftgroessen::federkonstante;
using Kraftgroessen::normalkraft;

// Latin captions of a variant, written on every run.
void beschrifte_alle(Rechnung& r, std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    // Each pair names its row, so a list may leave gaps. The omega and rho variants use this to
    // skip the Greek row and caption it separately.
    for (const auto& [zeile, g] : zeilen)
        r.beschrifte_groesse(zeile, g);
}

// Two input rows, one operation: row 1 with row 2.
template <typename Rechenweg>
void zwei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                 const Groesse& erg, Rechenweg rechne)
{
    // The template accepts mal, durch or a lambda. The rows reach the operation in order, so for
    // durch the dividend has to be passed as z1 and the divisor as z2.
    Rechnung r(f, 1, kennung);
    beschrifte_alle(r, {{1, z1}, {2, z2}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

} // namespace

// Gewichtskraft: Fg = m * g

void rechne_p_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_1_1");
    beschrifte_alle(r, {{1, masse}, {2, fallbeschleunigung_g}, {8, gewichtskraft}});
    // Row 2 only displays g and is not read back; row 1 is the single input.
    r.zwischenwert(2, fallbeschleunigung);
    const double m = r.lies(1);
    r.ergebnis(fallbeschleunigung * m);
}

void rechne_p_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_1_2");
    beschrifte_alle(r, {{1, gewichtskraft}, {2, fallbeschleunigung_g}, {8, masse}});
    r.zwischenwert(2, fallbeschleunigung);
    const double Fg = r.lies(1);
    // Inverse of option 1: a weight of ten times the constant gives 10 kg.
    r.ergebnis(Fg / fallbeschleunigung);
}

void formel_p_1(Form1_Zalvano& f)
{
    // Two rows, although only one takes an input; the other one shows g.
    Formel h(f, 2, 2);
    h.nach({"Fg", "m"});
    h.waehle({rechne_p_1_1, rechne_p_1_2});
}

// Reibungskraft: Fr = µ * Fn (µ without a unit)

void rechne_p_2_1(Form1_Zalvano& f)
{
    // µ = 0.3 and Fn = 200 give 60 N.
    zwei_zeilen(f, "p_2_1", reibungszahl, normalkraft, reibungskraft, mal);
}

void rechne_p_2_2(Form1_Zalvano& f)
{
    // The friction force is the dividend and therefore comes first: 60 / 0.3 = 200 N.
    zwei_zeilen(f, "p_2_2", reibungskraft, reibungszahl, normalkraft, durch);
}

void rechne_p_2_3(Form1_Zalvano& f)
{
    // 60 / 200 = 0.3, the newtons cancel.
    zwei_zeilen(f, "p_2_3", reibungskraft, normalkraft, reibungszahl, durch);
}

void formel_p_2(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // µ goes through the plain list and not through nach_griechisch, just as its row caption is
    // plain text.
    h.nach({"Fr", "Fn", "\xC2\xB5"});
    h.waehle({rechne_p_2_1, rechne_p_2_2, rechne_p_2_3});
}

// Radialkraft (Bahngeschwindigkeit): Fr = m v^2 / r

namespace {

template <typename Rechenweg>
void drei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                 const Groesse& z3, const Groesse& erg, Rechenweg rechne)
{
    // Three-row counterpart of zwei_zeilen, also used by the lever formulas at the end. The
    // lambda's parameters must be in the order z1, z2, z3; all are double, so the compiler would
    // not notice a swap.
    Rechnung r(f, 1, kennung);
    beschrifte_alle(r, {{1, z1}, {2, z2}, {3, z3}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(rechne(a, b, c));
}

} // namespace

void rechne_p_3_1(Form1_Zalvano& f)
{
    // m = 2, v = 3 and r = 0.5 give 9 / 0.5 = 18, times 2 = 36 N.
    drei_zeilen(f, "p_3_1", masse, bahngeschwindigkeit, kreisbahnradius, radialkraft,
                [](double m, double v, double rr) { return ((v * v) / rr) * m; });
}

void rechne_p_3_2(Form1_Zalvano& f)
{
    // Radius comes before velocity in the rows, and the lambda's parameters follow that order: 36
    // * 0.5 / 9 = 2 kg.
    drei_zeilen(f, "p_3_2", radialkraft, kreisbahnradius, bahngeschwindigkeit, masse,
                [](double Fr, double rr, double v) { return (Fr * rr) / (v * v); });
}

void rechne_p_3_3(Form1_Zalvano& f)
{
    // 36 * 0.5 / 2 = 9, so v = 3 m/s. Inputs of opposite sign would make the radicand negative and
    // the root NaN.
    drei_zeilen(f, "p_3_3", radialkraft, kreisbahnradius, masse, bahngeschwindigkeit,
                [](double Fr, double rr, double m) { return std::sqrt((Fr * rr) / m); });
}

void rechne_p_3_4(Form1_Zalvano& f)
{
    // 9 * 2 / 36 = 0.5 m, the radius used in option 1.
    drei_zeilen(f, "p_3_4", masse, bahngeschwindigkeit, radialkraft, kreisbahnradius,
                [](double m, double v, double Fr) { return ((v * v) * m) / Fr; });
}

void formel_p_3(Form1_Zalvano& f)
{
    // Three inputs but four options, since each of the four quantities can be the unknown.
    Formel h(f, 3, 4);
    h.nach({"Fr", "m", "v", "r"});
    h.waehle({rechne_p_3_1, rechne_p_3_2, rechne_p_3_3, rechne_p_3_4});
}

// Radialkraft (Winkelgeschwindigkeit): Fr = m omega^2 r; omega in row 2 or the result row.

namespace {

template <typename Rechenweg>
void omega_in_zeile_2(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z3,
                      const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_groesse(1, z1);
    // Only the caption depends on griechisch(); row 2 is read on every run. Moving the read under
    // this condition would lose omega on later runs.
    if (r.griechisch()) r.beschrifte_groesse(2, winkelgeschwindigkeit);
    beschrifte_alle(r, {{3, z3}, {8, erg}});
    const double a = r.lies(1), w = r.lies(2), c = r.lies(3);
    r.ergebnis(rechne(a, w, c));
}

} // namespace

void rechne_p_4_1(Form1_Zalvano& f)
{
    // m = 2, omega = 3 and r = 0.5 give 9 * 2 * 0.5 = 9 N.
    omega_in_zeile_2(f, "p_4_1", masse, kreisbahnradius, radialkraft,
                     [](double m, double w, double rr) { return ((w * w) * m) * rr; });
}

void rechne_p_4_2(Form1_Zalvano& f)
{
    // 9 / (9 * 0.5) = 2 kg.
    omega_in_zeile_2(f, "p_4_2", radialkraft, kreisbahnradius, masse,
                     [](double Fr, double w, double rr) { return Fr / ((w * w) * rr); });
}

void rechne_p_4_3(Form1_Zalvano& f)
{
    // Written out in full because omega is the result here and its Greek caption belongs in row 8,
    // which omega_in_zeile_2 cannot do.
    Rechnung r(f, 1, "p_4_3");
    beschrifte_alle(r, {{1, radialkraft}, {2, masse}, {3, kreisbahnradius}});
    if (r.griechisch()) r.beschrifte_groesse(8, winkelgeschwindigkeit);
    const double Fr = r.lies(1), m = r.lies(2), rr = r.lies(3);
    // 9 / (2 * 0.5) = 9, so omega = 3; the direction of rotation is lost, as the root is never
    // negative.
    r.ergebnis(std::sqrt(Fr / (m * rr)));
}

void rechne_p_4_4(Form1_Zalvano& f)
{
    // Row 3 holds the mass in this option, so the third lambda parameter is m and not a radius.
    omega_in_zeile_2(f, "p_4_4", radialkraft, masse, kreisbahnradius,
                     [](double Fr, double w, double m) { return Fr / ((w * w) * m); });
}

void formel_p_4(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    // The list labels options 1 and 2. Option 3 needs the Greek call, and option 4 is set on its
    // own because another list would begin at option 1 again.
    h.nach({"Fr", "m"});
    h.nach_griechisch(3, "w");
    h.option(4, nach("r"));
    h.waehle({rechne_p_4_1, rechne_p_4_2, rechne_p_4_3, rechne_p_4_4});
}

// Federspannkraft: Fs = D * s

void rechne_p_5_1(Form1_Zalvano& f)
{
    // D = 50 N/m and s = 0.1 m give 5 N.
    zwei_zeilen(f, "p_5_1", federkonstante, federdehnung, federspannkraft, mal);
}

void rechne_p_5_2(Form1_Zalvano& f)
{
    // 5 / 0.1 = 50 N/m.
    zwei_zeilen(f, "p_5_2", federspannkraft, federdehnung, federkonstante, durch);
}

void rechne_p_5_3(Form1_Zalvano& f)
{
    // 5 / 50 = 0.1 m.
    zwei_zeilen(f, "p_5_3", federspannkraft, federkonstante, federdehnung, durch);
}

void formel_p_5(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Fs", "D", "s"});
    h.waehle({rechne_p_5_1, rechne_p_5_2, rechne_p_5_3});
}

// Auftriebskraft: Fa = rho * V * g, g read-only in row 3

void rechne_p_6_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_6_1");
    // Row 1 is captioned apart from the others because rho is Greek; the list below covers the
    // remaining rows.
    if (r.griechisch()) r.beschrifte_groesse(1, dichte);
    beschrifte_alle(r, {{2, volumen}, {3, fallbeschleunigung_g}, {8, auftriebskraft}});
    r.zwischenwert(3, fallbeschleunigung);
    const double rho = r.lies(1), V = r.lies(2);
    // rho = 1000 and V = 0.002 give 2 kg of displaced mass, so the force is twice the constant.
    r.ergebnis((rho * V) * fallbeschleunigung);
}

void rechne_p_6_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_6_2");
    beschrifte_alle(r, {{1, auftriebskraft}, {2, volumen}, {3, fallbeschleunigung_g}});
    // rho is the result, so the conditional caption goes to row 8 instead of an input row.
    if (r.griechisch()) r.beschrifte_groesse(8, dichte);
    r.zwischenwert(3, fallbeschleunigung);
    const double Fa = r.lies(1), V = r.lies(2);
    // g stays in the divisor together with V; a force of twice the constant and V = 0.002 lead
    // back to 1000.
    r.ergebnis(Fa / (V * fallbeschleunigung));
}

void rechne_p_6_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_6_3");
    r.beschrifte_groesse(1, auftriebskraft);
    // rho moves to row 2, between two plain captions; g keeps row 3 in all three options.
    if (r.griechisch()) r.beschrifte_groesse(2, dichte);
    beschrifte_alle(r, {{3, fallbeschleunigung_g}, {8, volumen}});
    r.zwischenwert(3, fallbeschleunigung);
    const double Fa = r.lies(1), rho = r.lies(2);
    r.ergebnis(Fa / (rho * fallbeschleunigung));
}

void formel_p_6(Form1_Zalvano& f)
{
    // Three rows including the one for g, so each option has two inputs.
    Formel h(f, 3, 3);
    h.option(1, nach("Fa"));
    h.nach_griechisch(2, "r");
    h.option(3, nach("V"));
    h.waehle({rechne_p_6_1, rechne_p_6_2, rechne_p_6_3});
}

// Gravitationskraft: F = G m1 m2 / r^2, G read-only in row 1 or 3

void rechne_p_7_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_7_1");
    beschrifte_alle(
        r, {{1, gravitationskonstante_G}, {2, masse_1}, {3, masse_2}, {4, abstand}, {8, gravitationskraft}});
    // Row 1 shows G, and the inputs start at row 2.
    r.zwischenwert(1, gravitationskonstante);
    const double m1 = r.lies(2), m2 = r.lies(3), rr = r.lies(4);
    // m1 = 4, m2 = 9 and r = 6 give 36 / 36 = 1, so the force equals the constant.
    r.ergebnis(((m1 * m2) / (rr * rr)) * gravitationskonstante);
}

namespace {

// m1 or m2 from F, r and the other mass (row 4); G in row 3.
void masse_aus_kraft(Form1_Zalvano& f, const char* kennung, const Groesse& andere, const Groesse& gesucht)
{
    // One routine serves both masses because the law is symmetric in m1 and m2. The local is
    // called rr since r is already the Rechnung.
    Rechnung r(f, 1, kennung);
    beschrifte_alle(
        r, {{1, gravitationskraft}, {2, abstand}, {3, gravitationskonstante_G}, {4, andere}, {8, gesucht}});
    r.zwischenwert(3, gravitationskonstante);
    const double F = r.lies(1), rr = r.lies(2), m = r.lies(4);
    // With F equal to the constant, r = 6 and the other mass 9, this is 36 / 9 = 4 kg.
    r.ergebnis(((rr * rr) * F) / (gravitationskonstante * m));
}

} // namespace

void rechne_p_7_2(Form1_Zalvano& f)
{
    // The known mass goes in first, the wanted one second. Exchanging them would leave the number
    // unchanged but put the wrong captions on rows 4 and 8.
    masse_aus_kraft(f, "p_7_2", masse_2, masse_1);
}

void rechne_p_7_3(Form1_Zalvano& f)
{
    masse_aus_kraft(f, "p_7_3", masse_1, masse_2);
}

void rechne_p_7_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_7_4");
    beschrifte_alle(
        r, {{1, gravitationskonstante_G}, {2, masse_1}, {3, masse_2}, {4, gravitationskraft}, {8, abstand}});
    r.zwischenwert(1, gravitationskonstante);
    const double m1 = r.lies(2), m2 = r.lies(3), F = r.lies(4);
    // The same numbers give the root of 36, so r = 6 m.
    r.ergebnis(std::sqrt(((gravitationskonstante * m1) * m2) / F));
}

void formel_p_7(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    h.nach({"F", "m1", "m2", "r"});
    h.waehle({rechne_p_7_1, rechne_p_7_2, rechne_p_7_3, rechne_p_7_4});
}

// Drehmoment: M = r * F

void rechne_p_8_1(Form1_Zalvano& f)
{
    // r = 0.5 m and F = 20 N give 10 Nm.
    zwei_zeilen(f, "p_8_1", hebelarm, kraft, drehmoment, mal);
}

void rechne_p_8_2(Form1_Zalvano& f)
{
    // 10 / 20 = 0.5 m.
    zwei_zeilen(f, "p_8_2", drehmoment, kraft, hebelarm, durch);
}

void rechne_p_8_3(Form1_Zalvano& f)
{
    // 10 / 0.5 = 20 N.
    zwei_zeilen(f, "p_8_3", drehmoment, hebelarm, kraft, durch);
}

void formel_p_8(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"M", "r", "F"});
    h.waehle({rechne_p_8_1, rechne_p_8_2, rechne_p_8_3});
}

// Flaschenzug: F = G / n, computed through the reciprocal of n (n = 0 gives G = 0 in option 2).

void rechne_p_9_1(Form1_Zalvano& f)
{
    // A load of 600 N on 4 ropes gives 0.25 * 600 = 150 N.
    zwei_zeilen(f, "p_9_1", last, seile, zugkraft, [](double G, double n) { return (1.0 / n) * G; });
}

void rechne_p_9_2(Form1_Zalvano& f)
{
    // 150 / 0.25 = 600 N, dividing by the share that one rope carries.
    zwei_zeilen(f, "p_9_2", zugkraft, seile, last, [](double F, double n) { return F / (1.0 / n); });
}

void rechne_p_9_3(Form1_Zalvano& f)
{
    // The divisor F stands in row 1 here, so durch would return the reciprocal; the lambda turns
    // the order round: 600 / 150 = 4. The quotient is not rounded to a whole number of ropes.
    zwei_zeilen(f, "p_9_3", zugkraft, last, seile, [](double F, double G) { return G / F; });
}

void formel_p_9(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"F", "G", "n"});
    h.waehle({rechne_p_9_1, rechne_p_9_2, rechne_p_9_3});
}

// Hebel: F1 l1 = F2 l2; opens on the basic formula, which calculates nothing.

void zeige_grundformel_p_10_1(Form1_Zalvano& f)
{
    // Row 1 gets a note instead of a quantity, and nothing is read from the form here.
    zeige_nur_formelbild(f, 1, "p_10_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_p_10_2(Form1_Zalvano& f)
{
    // F2 = 30, l2 = 2 and l1 = 0.5 give 60 / 0.5 = 120 N.
    drei_zeilen(f, "p_10_2", kraft_2, hebelarm_2, hebelarm_1, kraft_1,
                [](double F2, double l2, double l1) { return (F2 * l2) / l1; });
}

void rechne_p_10_3(Form1_Zalvano& f)
{
    // 60 / 120 = 0.5 m.
    drei_zeilen(f, "p_10_3", kraft_2, hebelarm_2, kraft_1, hebelarm_1,
                [](double F2, double l2, double F1) { return (F2 * l2) / F1; });
}

void formel_p_10(Form1_Zalvano& f)
{
    // Options exist for F1 and l1 only. The equation stays the same when the indices 1 and 2 are
    // exchanged, so F2 and l2 follow from the same two options with the sides swapped.
    Formel h(f, 3, 3);
    h.option(1, T::option_grundformel);
    h.option(2, nach("F1"));
    h.option(3, nach("l1"));
    h.waehle({zeige_grundformel_p_10_1, rechne_p_10_2, rechne_p_10_3});
}
