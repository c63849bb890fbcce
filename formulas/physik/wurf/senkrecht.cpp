// Senkrechter Wurf: Geschwindigkeit nach unten und oben, Steigzeit, Steighöhe, Weg nach unten und oben.
// g steht schreibgeschützt in einer Zeile und wird bei jedem Lauf neu geschrieben; gerechnet wird mit der
// Konstante, nie mit dem Text der Zeile.
#include "formulas/physik/wurf/wurf.h"
#include "formulas/physik/wurf/wurftexte.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;
namespace W = Wurftexte;

namespace {

// Die beiden Geschwindigkeitsformeln teilen Zeilen und Beschriftungen; nur die Rechnung unterscheidet sich.
// Variante 1: vo, g, t -> v; Variante 2: v, g, t -> vo; Variante 3: vo, v, g -> t.
void beschrifte_geschwindigkeit(Rechnung& r, int variante)
{
    // Rows are numbered in the order of the variant's inputs. Variant 3 takes vo and v first,
    // which pushes g to row 3; in the other two g sits in row 2, between the first input and t.
    const int zeile_g = variante == 3 ? 3 : 2;
    if (variante == 2) {
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        r.beschrifte(1, W::geschwindigkeit, T::einheit_meter_je_sekunde);
    } else {
        r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(zeile_g, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
        if (variante == 1) {
            r.beschrifte(3, W::zeit, T::einheit_sekunde);
            r.beschrifte_ergebnis(W::geschwindigkeit, T::einheit_meter_je_sekunde);
        } else {
            r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
            r.beschrifte(2, W::geschwindigkeit, T::einheit_meter_je_sekunde);
        }
    }
    // Uses the same row as the label of g. Another row would put g beside the wrong label and over
    // an input that the calculation reads back.
    r.zwischenwert(zeile_g, W::g);
}

// Die beiden Wegformeln ebenso. Variante 1: vo, t, g -> s; 2: s, g, t -> vo; 3: vo, g, s -> t.
void beschrifte_weg(Rechnung& r, int variante)
{
    // Only this variant has the time in row 2 and g in row 3, so it writes g itself and returns
    // early. The other two share row 2 for g and meet at the last line.
    if (variante == 1) {
        r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(3, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        r.beschrifte_ergebnis(W::weg, T::einheit_meter);
        r.zwischenwert(3, W::g);
        return;
    }
    if (variante == 2) {
        r.beschrifte(1, W::weg, T::einheit_meter);
        r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    } else {
        r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
        r.beschrifte(3, W::weg, T::einheit_meter);
        r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
    }
    r.zwischenwert(2, W::g);
}

} // namespace

// Geschwindigkeit nach unten: v = -vo - g * t

void rechne_p_26_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_26_1");
    beschrifte_geschwindigkeit(r, 1);
    // Row 2 is skipped because it holds g. The row numbers here must match those in
    // beschrifte_geschwindigkeit, or the values are swapped without any error.
    const double vo = r.lies(1), t = r.lies(3);
    // Downward speeds are negative while vo is entered as a positive amount: vo = 5 and t = 2 give
    // -5 - 19.6133 = -24.6133.
    r.ergebnis((-vo) - (W::g * t));
}

void rechne_p_26_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_26_2");
    beschrifte_geschwindigkeit(r, 2);
    const double v = r.lies(1), t = r.lies(3);
    // Solved for vo, so v has to be entered with its negative sign: v = -24.6133 and t = 2 give
    // 24.6133 - 19.6133 = 5.
    r.ergebnis((-v) - (W::g * t));
}

void rechne_p_26_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_26_3");
    beschrifte_geschwindigkeit(r, 3);
    const double v = r.lies(2), vo = r.lies(1);
    // With vo = 5 and v = -24.6133 the sum is -19.6133 and t is 2. A v above -vo gives a negative
    // time, which is passed on unchanged.
    r.ergebnis(-((vo + v) / W::g));
}

void formel_p_26(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    // Captions and calculations are matched by position alone: button 1 "v" runs rechne_p_26_1,
    // button 3 "t" runs rechne_p_26_3. Reorder both lists together.
    h.nach({"v", "vo", "t"});
    h.waehle({rechne_p_26_1, rechne_p_26_2, rechne_p_26_3});
}

// Geschwindigkeit nach oben: v = vo - g * t

void rechne_p_33_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_33_1");
    beschrifte_geschwindigkeit(r, 1);
    const double vo = r.lies(1), t = r.lies(3);
    // The result turns negative once t exceeds vo / g, when the body is already falling: vo = 20
    // gives 10.19335 at t = 1 and -9.41995 at t = 3.
    r.ergebnis(vo - (W::g * t));
}

void rechne_p_33_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_33_2");
    beschrifte_geschwindigkeit(r, 2);
    const double v = r.lies(1), t = r.lies(3);
    r.ergebnis((W::g * t) + v);
}

void rechne_p_33_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_33_3");
    beschrifte_geschwindigkeit(r, 3);
    const double v = r.lies(2), vo = r.lies(1);
    // With vo = 20 and v = 10.19335 the difference is 9.80665 and t is 1. Upward speeds are
    // positive here, so v is subtracted, where p_26 adds it.
    r.ergebnis((vo - v) / W::g);
}

void formel_p_33(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "vo", "t"});
    h.waehle({rechne_p_33_1, rechne_p_33_2, rechne_p_33_3});
}

// Steigzeit: th = vo / g

void rechne_p_27_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_27_1");
    r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte_ergebnis(W::steigzeit, T::einheit_sekunde);
    r.zwischenwert(2, W::g);
    const double vo = r.lies(1);
    // Follows from v = vo - g * t with v = 0 at the highest point: vo = 19.6133 gives 2 s.
    r.ergebnis(vo / W::g);
}

void rechne_p_27_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_27_2");
    r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(1, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte(2, W::steigzeit, T::einheit_sekunde);
    r.zwischenwert(1, W::g);
    const double th = r.lies(2);
    r.ergebnis(W::g * th);
}

void formel_p_27(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"th", "vo"});
    h.waehle({rechne_p_27_1, rechne_p_27_2});
}

// Steighöhe: sh = vo² / (2 * g)

void rechne_p_28_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_28_1");
    r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte_ergebnis(W::steighoehe, T::einheit_meter);
    r.zwischenwert(2, W::g);
    const double vo = r.lies(1);
    // With vo = 19.6133, which is 2 * g, the height is also 19.6133 m. The sign of vo has no
    // effect because it is squared.
    r.ergebnis((vo * vo) / (W::g * 2.0));
}

void rechne_p_28_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_28_2");
    r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(2, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
    r.beschrifte(1, W::steighoehe, T::einheit_meter);
    r.zwischenwert(2, W::g);
    const double sh = r.lies(1);
    // Returns the positive root only. A negative sh makes the operand negative, and std::sqrt then
    // yields NaN.
    r.ergebnis(std::sqrt(sh * 2.0 * W::g));
}

void formel_p_28(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"sh", "vo"});
    h.waehle({rechne_p_28_1, rechne_p_28_2});
}

// Weg nach unten: s = -vo * t - g/2 * t² (nach unten negativ)

void rechne_p_34_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_34_1");
    beschrifte_weg(r, 1);
    const double vo = r.lies(1), t = r.lies(2);
    // vo = 5 and t = 2 give -10 - 4 * 4.903325 = -29.6133.
    r.ergebnis((-(vo * t)) - (t * t) * (W::g * 0.5));
}

void rechne_p_34_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_34_1_1");
    beschrifte_weg(r, 2);
    const double s = r.lies(1), t = r.lies(3);
    // The distance is entered negative: s = -29.6133 and t = 2 give -((39.2266 - 59.2266) / 4) =
    // 5. With t = 0 this divides by zero.
    r.ergebnis(-(((t * t) * W::g + s * 2.0) / (t * 2.0)));
}

void rechne_p_34_1_2(Form1_Zalvano& f) // t = -(vo +- sqrt(vo² - 2 g s)) / g
{
    // Solving for t gives two roots, so the user needs the sign choice. It is shown before
    // Rechnung is built, whose constructor starts the floating-point state of the calculation.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_34_1_2");
    beschrifte_weg(r, 3);
    const double vo = r.lies(1), s = r.lies(3);
    // Discriminant of g/2 * t² + vo * t + s = 0. It is negative when s exceeds vo² / (2 * g), and
    // both roots are then NaN.
    const double D = vo * vo - (W::g * 2.0) * s;
    // For vo = 5 and s = -29.6133 the root of D is 24.6133: minus gives t = 2, plus gives about
    // -3.02. With a negative s, minus is the branch with the positive time.
    const double mit_plus = -((std::sqrt(D) + vo) / W::g), mit_minus = -((vo - std::sqrt(D)) / W::g);
    const bool plus = vorzeichen_plus(f);
    // The chosen root goes first, the other second. The lambda gives the product of both roots, 2
    // * s / g, from which one root follows by dividing by the other, without subtracting nearly
    // equal numbers.
    const double t = vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                           [s] { return (s * 2.0) / W::g; });
    r.ergebnis(t);
}

void formel_p_34(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"s", "vo", "t"});
    h.waehle({rechne_p_34_1, rechne_p_34_1_1, rechne_p_34_1_2});
}

// Weg nach oben: s = vo * t - g/2 * t²

void rechne_p_129_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_129_1");
    beschrifte_weg(r, 1);
    const double vo = r.lies(1), t = r.lies(2);
    r.ergebnis(vo * t - (t * t) * (W::g * 0.5));
}

void rechne_p_129_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_129_1_1");
    beschrifte_weg(r, 2);
    const double s = r.lies(1), t = r.lies(3);
    // Same fraction as in p_34 without the leading minus, because s counts upward as positive
    // here. With t = 0 it divides by zero.
    r.ergebnis(((t * t) * W::g + s * 2.0) / (t * 2.0));
}

void rechne_p_129_1_2(Form1_Zalvano& f) // t = (vo +- sqrt(vo² - 2 g s)) / g; minus: auf dem Weg nach oben
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_129_1_2");
    beschrifte_weg(r, 3);
    const double vo = r.lies(1), s = r.lies(3);
    const double D = vo * vo - (W::g * 2.0) * s;
    // For vo = 20 and s = 15 the times are about 0.99 and 3.09: the height is passed once rising
    // and once falling. At the highest point D is 0 and both equal vo / g.
    const double mit_plus = (std::sqrt(D) + vo) / W::g, mit_minus = (vo - std::sqrt(D)) / W::g;
    const bool plus = vorzeichen_plus(f);
    // The product of the roots is again 2 * s / g: turning the sign of vo changes only their sum.
    const double t = vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                           [s] { return (s * 2.0) / W::g; });
    r.ergebnis(t);
}

void formel_p_129(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"s", "vo", "t"});
    h.waehle({rechne_p_129_1, rechne_p_129_1_1, rechne_p_129_1_2});
}
