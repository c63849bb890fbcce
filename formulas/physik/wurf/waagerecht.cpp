// Waagerechter Wurf: x Achse, y Achse (Wurfparabel) und Geschwindigkeit.
#include "formulas/physik/wurf/wurf.h"
#include "formulas/physik/wurf/wurftexte.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;
namespace W = Wurftexte;

namespace {

// Labels the row only. Each caller also has to pass the same row number to zwischenwert, since the
// position of g changes from one calculation to the next.
void beschrifte_g(Rechnung& r, int zeile)
{
    r.beschrifte(zeile, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
}

} // namespace

// x Achse: x = vo * t (ohne g)

void rechne_p_29_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_29_1");
    r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(2, W::zeit, T::einheit_sekunde);
    r.beschrifte_ergebnis(W::x_achse, T::einheit_meter);
    const double vo = r.lies(1), t = r.lies(2);
    r.ergebnis(vo * t);
}

void rechne_p_29_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_29_2");
    r.beschrifte(1, W::x_achse, T::einheit_meter);
    r.beschrifte(2, W::zeit, T::einheit_sekunde);
    r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    const double x = r.lies(1), t = r.lies(2);
    // With t = 0 the quotient is infinite, or NaN if x is 0 as well; it goes to ergebnis without a
    // check here.
    r.ergebnis(x / t);
}

void rechne_p_29_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_29_3");
    r.beschrifte(1, W::x_achse, T::einheit_meter);
    r.beschrifte(2, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
    const double x = r.lies(1), vo = r.lies(2);
    r.ergebnis(x / vo);
}

void formel_p_29(Form1_Zalvano& f)
{
    // Two rows but three buttons: without g each calculation has just two inputs, while any of the
    // three quantities can be the one sought.
    Formel h(f, 2, 3);
    h.nach({"x", "vo", "t"});
    h.waehle({rechne_p_29_1, rechne_p_29_2, rechne_p_29_3});
}

// y Achse: y = -g * x² / (2 * vo²), unterhalb der Abwurfhöhe negativ

void rechne_p_30_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_30_1");
    beschrifte_g(r, 1);
    r.beschrifte(2, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(3, W::x_achse, T::einheit_meter);
    r.beschrifte_ergebnis(W::wurfparabel, T::einheit_meter);
    r.zwischenwert(1, W::g);
    const double vo = r.lies(2), x = r.lies(3);
    // With vo = 10 and x = 20 the factor is 9.80665 / 200 and y is -19.6133. A vo of 0 divides by
    // zero.
    r.ergebnis(-(W::g / ((vo * 2.0) * vo)) * (x * x));
}

void rechne_p_30_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_30_2");
    r.beschrifte(1, W::wurfparabel, T::einheit_meter);
    r.beschrifte(2, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    beschrifte_g(r, 3);
    r.beschrifte_ergebnis(W::x_achse, T::einheit_meter);
    r.zwischenwert(3, W::g);
    const double vo = r.lies(2), y = r.lies(1);
    // y has to be zero or negative, and the minus in front makes the operand positive: y =
    // -19.6133 and vo = 10 give sqrt(400) = 20. A positive y gives NaN.
    r.ergebnis(std::sqrt(-(((y * 2.0) * vo) * vo / W::g)));
}

void rechne_p_30_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_30_3");
    beschrifte_g(r, 1);
    r.beschrifte(2, W::x_achse, T::einheit_meter);
    r.beschrifte(3, W::wurfparabel, T::einheit_meter);
    r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.zwischenwert(1, W::g);
    const double x = r.lies(2), y = r.lies(3);
    // Here too y must be negative: y = -19.6133 and x = 20 give sqrt(0.25 * 400) = 10. With y = 0
    // the fraction divides by zero.
    r.ergebnis(std::sqrt(-(W::g / (y * 2.0)) * (x * x)));
}

void formel_p_30(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"y", "x", "vo"});
    h.waehle({rechne_p_30_1, rechne_p_30_2, rechne_p_30_3});
}

// Geschwindigkeit: v = sqrt(vo² + g² * t²)

void rechne_p_31_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_31_1");
    beschrifte_g(r, 2);
    r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(3, W::zeit, T::einheit_sekunde);
    r.beschrifte_ergebnis(W::geschwindigkeit, T::einheit_meter_je_sekunde);
    r.zwischenwert(2, W::g);
    const double vo = r.lies(1), t = r.lies(3);
    // x and y in the lambda are only parameter names, not the axes: x receives t and y receives
    // vo. The lambda supplies the value under the root; vo = 10 and t = 2 give about 484.68, so v
    // is about 22.02.
    r.ergebnis(berechne_wurzel_aus_quadraten(
        [](double x, double y) { return (W::g * W::g) * (x * x) + y * y; }, t, vo));
}

void rechne_p_31_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_31_2");
    beschrifte_g(r, 2);
    r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte(3, W::zeit, T::einheit_sekunde);
    r.beschrifte(1, W::geschwindigkeit, T::einheit_meter_je_sekunde);
    r.zwischenwert(2, W::g);
    const double v = r.lies(1), t = r.lies(3);
    // The order differs from rechne_p_31_1: v comes first and t second. The difference turns
    // negative when g * t exceeds v, for example v = 22 and t = 3, and no real vo exists.
    r.ergebnis(berechne_wurzel_aus_quadraten(
        [](double x, double y) { return x * x - (W::g * W::g) * (y * y); }, v, t));
}

void rechne_p_31_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_31_3");
    beschrifte_g(r, 3);
    r.beschrifte(1, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
    r.beschrifte(2, W::geschwindigkeit, T::einheit_meter_je_sekunde);
    r.zwischenwert(3, W::g);
    const double v = r.lies(2), vo = r.lies(1);
    // g² divides inside the root, which equals dividing the finished root by g. v must be at least
    // as large as vo in amount, since gravity only adds to the speed.
    r.ergebnis(berechne_wurzel_aus_quadraten(
        [](double x, double y) { return (x * x - y * y) / (W::g * W::g); }, v, vo));
}

void formel_p_31(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    // The order of the quantities must stay that of the calculations below: "v" belongs to
    // rechne_p_31_1, "vo" to rechne_p_31_2 and "t" to rechne_p_31_3.
    h.nach({"v", "vo", "t"});
    h.waehle({rechne_p_31_1, rechne_p_31_2, rechne_p_31_3});
}
