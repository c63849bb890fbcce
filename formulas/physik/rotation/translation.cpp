// Newtonsches Grundgesetz, Zusammenhang Translation / Rotation (Weg, Geschwindigkeit, Beschleunigung) und
// Impuls: je eine Multiplikation und zwei Divisionen, Zeile 1 mit Zeile 2.
#include "formulas/physik/rotation/rotation.h"
#include "formulas/physik/rotation/rotationstexte.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;
namespace R = Rotationstexte;

using Rotationstexte::beschrifte_alpha;
using Rotationstexte::beschrifte_omega;
using Rotationstexte::beschrifte_winkel;

// newtonsches Grundgesetz: F = m * a

void rechne_p_46_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_46_1");
    r.beschrifte(1, R::masse, T::einheit_kilogramm);
    r.beschrifte(2, R::beschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte_ergebnis(R::kraft, T::einheit_newton);
    const double m = r.lies(1), a = r.lies(2);
    // Example: 2 kg in row 1 and 3 m/s² in row 2 give 6 N.
    r.ergebnis(m * a);
}

// Solves F = m * a for m. The force is the dividend and sits in row 1, although its caption is
// written last; the row number decides, not the order of the calls.
void rechne_p_46_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_46_2");
    r.beschrifte_ergebnis(R::masse, T::einheit_kilogramm);
    r.beschrifte(2, R::beschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte(1, R::kraft, T::einheit_newton);
    const double F = r.lies(1), a = r.lies(2);
    // With a = 0 the quotient is infinite, or NaN if F is 0 too, and ergebnis receives that value.
    r.ergebnis(F / a);
}

void rechne_p_46_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_46_3");
    r.beschrifte(2, R::masse, T::einheit_kilogramm);
    r.beschrifte_ergebnis(R::beschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte(1, R::kraft, T::einheit_newton);
    const double F = r.lies(1), m = r.lies(2);
    r.ergebnis(F / m);
}

void formel_p_46(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"F", "m", "a"});
    // The list order must match the letters in nach: the first choice, F, runs rechne_p_46_1, and
    // so on. Reordering only one list would pair a letter with the wrong calculation.
    h.waehle({rechne_p_46_1, rechne_p_46_2, rechne_p_46_3});
}

// Weg: s = Winkel * r. Der Winkel wird wie bei den Wurfformeln in Grad getippt und gezeigt und für die
// Rechnung ins Bogenmaß umgerechnet; ein Winkelergebnis zurück in Grad.

void rechne_p_47_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_47_1");
    // The condition is tested once, before beschrifte_winkel clears the labels flag, so the other
    // two captions are still written in the same pass. Reading and calculating stay outside the
    // block and run either way.
    if (r.griechisch()) {
        beschrifte_winkel(r, 1);
        r.beschrifte(2, R::radius, T::einheit_meter);
        r.beschrifte_ergebnis(R::weg, T::einheit_meter);
    }
    const double winkel = r.lies(1), radius = r.lies(2);
    // The arc length formula holds only for radians: 90 degrees become about 1.5708, and a radius
    // of 2 m then gives about 3.1416 m.
    r.ergebnis(bogenmass(winkel) * radius);
}

void rechne_p_47_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_47_2");
    if (r.griechisch()) {
        // Row 8 is the result row; the Greek helper takes a row number, so it is given here in
        // place of a beschrifte_ergebnis call.
        beschrifte_winkel(r, 8);
        r.beschrifte(2, R::radius, T::einheit_meter);
        r.beschrifte(1, R::weg, T::einheit_meter);
    }
    const double weg = r.lies(1), radius = r.lies(2);
    // The quotient is in radians and is converted last: 3.1416 m / 2 m is about 1.5708, shown as
    // 90 degrees.
    r.ergebnis(gradmass(weg / radius));
}

void rechne_p_47_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_47_3");
    if (r.griechisch()) {
        beschrifte_winkel(r, 2);
        r.beschrifte_ergebnis(R::radius, T::einheit_meter);
        r.beschrifte(1, R::weg, T::einheit_meter);
    }
    const double weg = r.lies(1), winkel = r.lies(2);
    // The angle must be converted before the division; 3.1416 m and 90 degrees give about 2 m.
    r.ergebnis(weg / bogenmass(winkel));
}

void formel_p_47(Form1_Zalvano& f)
{
    // The options are set one by one because the second needs a Greek letter. Both use "s": Latin
    // for the path, sigma for the angle.
    Formel h(f, 2, 3);
    h.option(1, nach("s"));
    h.nach_griechisch(2, "s");
    h.option(3, nach("r"));
    h.waehle({rechne_p_47_1, rechne_p_47_2, rechne_p_47_3});
}

// Geschwindigkeit: v = omega * r

void rechne_p_48_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_48_1");
    if (r.griechisch()) {
        beschrifte_omega(r, 1);
        r.beschrifte(2, R::radius, T::einheit_meter);
        r.beschrifte_ergebnis(R::geschwindigkeit, T::einheit_meter_je_sekunde);
    }
    const double w = r.lies(1), radius = r.lies(2);
    // No degree conversion here, unlike p_47: omega is taken in 1/s, so 3 per second and 2 m give
    // 6 m/s.
    r.ergebnis(w * radius);
}

void rechne_p_48_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_48_2");
    if (r.griechisch()) {
        beschrifte_omega(r, 8);
        r.beschrifte(2, R::radius, T::einheit_meter);
        r.beschrifte(1, R::geschwindigkeit, T::einheit_meter_je_sekunde);
    }
    const double v = r.lies(1), radius = r.lies(2);
    r.ergebnis(v / radius);
}

void rechne_p_48_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_48_3");
    if (r.griechisch()) {
        beschrifte_omega(r, 2);
        r.beschrifte_ergebnis(R::radius, T::einheit_meter);
        r.beschrifte(1, R::geschwindigkeit, T::einheit_meter_je_sekunde);
    }
    const double v = r.lies(1), w = r.lies(2);
    // Row 2 holds omega here but the radius in rechne_p_48_2, so captions and lies calls have to
    // change together.
    r.ergebnis(v / w);
}

void formel_p_48(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("v"));
    h.nach_griechisch(2, "w");
    h.option(3, nach("r"));
    h.waehle({rechne_p_48_1, rechne_p_48_2, rechne_p_48_3});
}

// Beschleunigung: a = alpha * r

void rechne_p_49_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_49_1");
    if (r.griechisch()) {
        beschrifte_alpha(r, 1);
        r.beschrifte(2, R::radius, T::einheit_meter);
        r.beschrifte_ergebnis(R::beschleunigung, T::einheit_meter_je_quadratsekunde);
    }
    const double alpha = r.lies(1), radius = r.lies(2);
    // Example: 4 per second squared at 0.5 m give 2 m/s².
    r.ergebnis(alpha * radius);
}

void rechne_p_49_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_49_2");
    if (r.griechisch()) {
        beschrifte_alpha(r, 8);
        r.beschrifte(1, R::beschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte(2, R::radius, T::einheit_meter);
    }
    const double a = r.lies(1), radius = r.lies(2);
    r.ergebnis(a / radius);
}

void rechne_p_49_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_49_3");
    if (r.griechisch()) {
        beschrifte_alpha(r, 2);
        r.beschrifte(1, R::beschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte_ergebnis(R::radius, T::einheit_meter);
    }
    const double a = r.lies(1), alpha = r.lies(2);
    r.ergebnis(a / alpha);
}

void formel_p_49(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("a"));
    // The letter a appears twice: option 1 is the Latin acceleration, this one is drawn as alpha
    // and runs rechne_p_49_2.
    h.nach_griechisch(2, "a");
    h.option(3, nach("r"));
    h.waehle({rechne_p_49_1, rechne_p_49_2, rechne_p_49_3});
}

// Impuls: p = m * v

void rechne_p_50_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_50_1");
    r.beschrifte(1, R::masse, T::einheit_kilogramm);
    r.beschrifte(2, R::geschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte_ergebnis(R::impuls, T::einheit_newtonsekunde);
    const double m = r.lies(1), v = r.lies(2);
    // kg times m/s equals Ns, so no factor is needed: 2 kg at 3 m/s give 6 Ns.
    r.ergebnis(m * v);
}

void rechne_p_50_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_50_2");
    r.beschrifte(1, R::impuls, T::einheit_newtonsekunde);
    r.beschrifte(2, R::geschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte_ergebnis(R::masse, T::einheit_kilogramm);
    const double p = r.lies(1), v = r.lies(2);
    r.ergebnis(p / v);
}

// The momentum stays in row 1 for both quotients; only row 2 changes, velocity in rechne_p_50_2
// and mass here.
void rechne_p_50_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_50_3");
    r.beschrifte(1, R::impuls, T::einheit_newtonsekunde);
    r.beschrifte(2, R::masse, T::einheit_kilogramm);
    r.beschrifte_ergebnis(R::geschwindigkeit, T::einheit_meter_je_sekunde);
    const double p = r.lies(1), m = r.lies(2);
    r.ergebnis(p / m);
}

void formel_p_50(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"p", "m", "v"});
    h.waehle({rechne_p_50_1, rechne_p_50_2, rechne_p_50_3});
}
