// Rotation: gleichförmige Rotation, Winkelgeschwindigkeit, Winkelbeschleunigung, Trägheitsmoment,
// Grundgesetz und Rotationsenergie. Griechische Größen tragen einen Symbolbuchstaben; eine Rechnung mit
// einem solchen schreibt ihre Beschriftungen nur im ersten Lauf nach dem Zurücksetzen der Zeilen.
#include "formulas/physik/rotation/rotation.h"
#include "formulas/physik/rotation/rotationstexte.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace R = Rotationstexte;

using Rotationstexte::beschrifte_alpha;
using Rotationstexte::beschrifte_omega;
using Rotationstexte::beschrifte_winkel;

// gleichförmige Rotation: Winkel = omega * t; mit omega in 1/s ist der Winkel im Bogenmaß

void rechne_p_38_1(Form1_Zalvano& f)
{
    // Only the labels depend on griechisch(); reading and calculating stand outside the block and
    // run on every call. The same structure applies to the other calculations with a Greek
    // quantity.
    Rechnung r(f, 1, "p_38_1");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        // A Greek result gets its label through row number 8, whereas a Latin one uses
        // beschrifte_ergebnis.
        beschrifte_winkel(r, 8, T::einheit_bogenmass);
        beschrifte_omega(r, 1);
    }
    const double w = r.lies(1), t = r.lies(2);
    // For omega = 3 1/s and t = 4 s the angle is 12 rad. An angle in degrees would first need
    // converting before it could go into the reversed forms.
    r.ergebnis(w * t);
}

void rechne_p_38_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_38_2");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        beschrifte_winkel(r, 1, T::einheit_bogenmass);
        beschrifte_omega(r, 8);
    }
    // In this formula s holds the angle, not a distance, and w holds omega.
    const double s = r.lies(1), t = r.lies(2);
    r.ergebnis(s / t);
}

void rechne_p_38_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_38_3");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::zeit, T::einheit_sekunde);
        beschrifte_winkel(r, 1, T::einheit_bogenmass);
        beschrifte_omega(r, 2);
    }
    const double s = r.lies(1), w = r.lies(2);
    r.ergebnis(s / w);
}

void formel_p_38(Form1_Zalvano& f)
{
    // The letters given to nach_griechisch are symbol letters: "s" for the angle, "w" for omega.
    // Time has a Latin letter and goes through option instead. The option numbers must match the
    // positions in waehle.
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s");
    h.nach_griechisch(2, "w");
    h.option(3, nach("t"));
    h.waehle({rechne_p_38_1, rechne_p_38_2, rechne_p_38_3});
}

// Winkelgeschwindigkeit aus der Umlaufzeit: omega = 2 pi / T; pi steht fest in Zeile 1

void rechne_p_39_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_39_1");
    if (r.griechisch()) {
        r.beschrifte(2, R::umlaufzeit, T::einheit_sekunde);
        r.beschrifte_griechisch(1, "p", R::pi);
        beschrifte_omega(r, 8);
    }
    // Stands outside the label block, so the row of pi is set on every run. The calculation takes
    // zv_pi and does not read this row.
    r.fest(1, T::wert_pi);
    const double umlaufzeit = r.lies(2);
    // One full turn of 2 pi per period: T = 0.5 s gives about 12.57 1/s.
    r.ergebnis((zv_pi * 2.0) / umlaufzeit);
}

void rechne_p_39_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_39_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::umlaufzeit, T::einheit_sekunde);
        r.beschrifte_griechisch(1, "p", R::pi);
        beschrifte_omega(r, 2);
    }
    r.fest(1, T::wert_pi);
    const double w = r.lies(2);
    // Omega and T are each 2 pi divided by the other, so the expression is the same as in p_39_1;
    // only the labels and the meaning of row 2 differ.
    r.ergebnis((zv_pi * 2.0) / w);
}

void formel_p_39(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach_griechisch(1, "w");
    h.option(2, nach("T"));
    h.waehle({rechne_p_39_1, rechne_p_39_2});
}

// Winkelgeschwindigkeit aus der Drehzahl (je Sekunde): omega = 2 pi n

void rechne_p_40_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_40_1");
    if (r.griechisch()) {
        r.beschrifte(2, R::drehzahl, T::einheit_je_sekunde);
        r.beschrifte_griechisch(1, "p", R::pi);
        beschrifte_omega(r, 8);
    }
    r.fest(1, T::wert_pi);
    const double n = r.lies(2);
    // The speed is counted per second. 600 turns per minute must be entered as 10, which gives
    // about 62.83 1/s.
    r.ergebnis((zv_pi * 2.0) * n);
}

void rechne_p_40_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_40_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::drehzahl, T::einheit_je_sekunde);
        r.beschrifte_griechisch(2, "p", R::pi);
        beschrifte_omega(r, 1);
    }
    // Here pi is in row 2 and omega in row 1, the reverse of p_40_1. The label, fest and lies must
    // agree on this.
    r.fest(2, T::wert_pi);
    const double w = r.lies(1);
    r.ergebnis(w / (zv_pi * 2.0));
}

void formel_p_40(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach_griechisch(1, "w");
    h.option(2, nach("n"));
    h.waehle({rechne_p_40_1, rechne_p_40_2});
}

// Winkelbeschleunigung aus dem Winkel: Winkel = alpha/2 * t², der Winkel im Bogenmaß

void rechne_p_41_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_41_1");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        beschrifte_winkel(r, 8, T::einheit_bogenmass);
        beschrifte_alpha(r, 1);
    }
    const double a = r.lies(1), t = r.lies(2);
    // Describes a start from rest, as there is no term for an initial angular velocity. For alpha
    // = 2 and t = 3 s: 9 * 1 = 9 rad.
    r.ergebnis((t * t) * (a * 0.5));
}

void rechne_p_41_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_41_2");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        beschrifte_winkel(r, 1, T::einheit_bogenmass);
        beschrifte_alpha(r, 8);
    }
    const double s = r.lies(1), t = r.lies(2);
    // Reverses the example: 2 * 9 rad / 9 s² = 2 1/s².
    r.ergebnis((s * 2.0) / (t * t));
}

void rechne_p_41_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_41_3");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::zeit, T::einheit_sekunde);
        beschrifte_winkel(r, 1, T::einheit_bogenmass);
        beschrifte_alpha(r, 2);
    }
    const double s = r.lies(1), a = r.lies(2);
    // Takes the positive root: sqrt(18 / 2) = 3 s. If angle and alpha have opposite signs the
    // radicand is negative and std::sqrt yields NaN.
    r.ergebnis(std::sqrt((s * 2.0) / a));
}

void formel_p_41(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s");
    h.nach_griechisch(2, "a");
    h.option(3, nach("t"));
    h.waehle({rechne_p_41_1, rechne_p_41_2, rechne_p_41_3});
}

// Winkelbeschleunigung aus der Winkelgeschwindigkeit: alpha = omega / t

void rechne_p_42_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_42_1");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        beschrifte_omega(r, 1);
        beschrifte_alpha(r, 8);
    }
    const double w = r.lies(1), t = r.lies(2);
    // Omega is the speed reached after t from rest, or the change of speed during t: 6 1/s in 3 s
    // is 2 1/s².
    r.ergebnis(w / t);
}

void rechne_p_42_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_42_2");
    if (r.griechisch()) {
        r.beschrifte(2, R::zeit, T::einheit_sekunde);
        beschrifte_omega(r, 8);
        beschrifte_alpha(r, 1);
    }
    const double a = r.lies(1), t = r.lies(2);
    r.ergebnis(a * t);
}

void rechne_p_42_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_42_3");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::zeit, T::einheit_sekunde);
        beschrifte_omega(r, 1);
        beschrifte_alpha(r, 2);
    }
    // The row number decides the assignment, not the order of reading: omega comes from row 1 and
    // alpha from row 2.
    const double a = r.lies(2), w = r.lies(1);
    r.ergebnis(w / a);
}

void formel_p_42(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "a");
    h.nach_griechisch(2, "w");
    h.option(3, nach("t"));
    h.waehle({rechne_p_42_1, rechne_p_42_2, rechne_p_42_3});
}

// Trägheitsmoment eines Massepunkts: J = m * r²

void rechne_p_43_1(Form1_Zalvano& f)
{
    // All three quantities have Latin letters, so there is no griechisch() check and the labels
    // are written on every run.
    Rechnung r(f, 1, "p_43_1");
    r.beschrifte(2, R::masse, T::einheit_kilogramm);
    r.beschrifte(1, R::abstand, T::einheit_meter);
    r.beschrifte_ergebnis(R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
    // The distance is called a because r already names the Rechnung object. It has nothing to do
    // with the alpha that a holds in the neighbouring formulas.
    const double m = r.lies(2), a = r.lies(1);
    // The distance counts squared: 4 kg at 0.5 m give 0.25 * 4 = 1 kg m², at twice the distance 4
    // kg m².
    r.ergebnis((a * a) * m);
}

void rechne_p_43_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_43_2");
    r.beschrifte(2, R::masse, T::einheit_kilogramm);
    r.beschrifte_ergebnis(R::abstand, T::einheit_meter);
    r.beschrifte(1, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
    const double m = r.lies(2), J = r.lies(1);
    // The root gives the distance without a sign: sqrt(1 / 4) = 0.5 m.
    r.ergebnis(std::sqrt(J / m));
}

void rechne_p_43_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_43_3");
    r.beschrifte_ergebnis(R::masse, T::einheit_kilogramm);
    // The distance moves to row 2 because the moment of inertia takes row 1, as in p_43_2.
    r.beschrifte(2, R::abstand, T::einheit_meter);
    r.beschrifte(1, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
    const double a = r.lies(2), J = r.lies(1);
    r.ergebnis(J / (a * a));
}

void formel_p_43(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"J", "r", "m"});
    h.waehle({rechne_p_43_1, rechne_p_43_2, rechne_p_43_3});
}

// Grundgesetz der Rotation: M = J * alpha

void rechne_p_44_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_44_1");
    if (r.griechisch()) {
        r.beschrifte(1, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_alpha(r, 2);
        r.beschrifte_ergebnis(R::drehmoment, T::einheit_newtonmeter);
    }
    const double J = r.lies(1), a = r.lies(2);
    // Counterpart of F = m * a: J = 2 kg m² and alpha = 3 1/s² need a torque of 6 Nm.
    r.ergebnis(J * a);
}

void rechne_p_44_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_44_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_alpha(r, 2);
        r.beschrifte(1, R::drehmoment, T::einheit_newtonmeter);
    }
    const double M = r.lies(1), a = r.lies(2);
    r.ergebnis(M / a);
}

void rechne_p_44_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_44_3");
    if (r.griechisch()) {
        r.beschrifte(2, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_alpha(r, 8);
        r.beschrifte(1, R::drehmoment, T::einheit_newtonmeter);
    }
    // The torque stays in row 1 as in p_44_2; row 2 now holds J, the divisor.
    const double M = r.lies(1), J = r.lies(2);
    r.ergebnis(M / J);
}

void formel_p_44(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Latin and Greek names are mixed here, so each option is set singly with its number instead
    // of through one list.
    h.option(1, nach("M"));
    h.option(2, nach("J"));
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_44_1, rechne_p_44_2, rechne_p_44_3});
}

// Rotationsenergie: E = J/2 * omega²

void rechne_p_45_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_45_1");
    if (r.griechisch()) {
        r.beschrifte(1, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_omega(r, 2);
        r.beschrifte_ergebnis(R::rotationsenergie, T::einheit_joule);
    }
    const double J = r.lies(1), w = r.lies(2);
    // Omega enters squared, so the direction of rotation does not matter: J = 2 and omega = 3 or
    // -3 both give 1 * 9 = 9 J.
    r.ergebnis((J * 0.5) * (w * w));
}

void rechne_p_45_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_45_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_omega(r, 2);
        r.beschrifte(1, R::rotationsenergie, T::einheit_joule);
    }
    const double E = r.lies(1), w = r.lies(2);
    // The factor 2 undoes the half from the energy formula: 18 / 9 = 2 kg m².
    r.ergebnis((2.0 * E) / (w * w));
}

void rechne_p_45_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_45_3");
    if (r.griechisch()) {
        r.beschrifte(2, R::traegheitsmoment, T::einheit_kilogrammquadratmeter);
        beschrifte_omega(r, 8);
        r.beschrifte(1, R::rotationsenergie, T::einheit_joule);
    }
    const double E = r.lies(1), J = r.lies(2);
    // Returns the magnitude of omega only, since the energy no longer contains the direction:
    // sqrt(18 / 2) = 3 1/s. Energy and J with opposite signs lead to NaN.
    r.ergebnis(std::sqrt((E * 2.0) / J));
}

void formel_p_45(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("E"));
    h.option(2, nach("J"));
    h.nach_griechisch(3, "w");
    h.waehle({rechne_p_45_1, rechne_p_45_2, rechne_p_45_3});
}
