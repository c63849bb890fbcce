// Schräger Wurf: x Achse, y Achse, Wurfweite, Steigzeit und Wurfhöhe. Winkel werden in Grad getippt und
// gezeigt; ein Hinweis in einer freien Zeile sagt, in welche Richtung umgerechnet wird. Der Winkel trägt
// einen Symbolbuchstaben, daher stehen Beschriftungen und Hinweis nur im ersten Lauf nach dem Zurücksetzen.
#include "formulas/physik/wurf/wurf.h"
#include "formulas/physik/wurf/wurftexte.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;
namespace W = Wurftexte;

namespace {

// The caller picks the row: 2, 3 or 4 for an angle that is typed in, 8 when the angle is the
// quantity being computed. The letter is handed on unchanged.
void beschrifte_winkel(Rechnung& r, int zeile, const char* buchstabe)
{
    r.beschrifte_griechisch(zeile, buchstabe, W::abwurfwinkel, T::einheit_grad);
}

// The row must be the one the same function later passes to zwischenwert, otherwise the label and
// the value of g end up apart.
void beschrifte_g(Rechnung& r, int zeile)
{
    r.beschrifte(zeile, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
}

void beschrifte_vo(Rechnung& r, int zeile)
{
    r.beschrifte(zeile, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
}

} // namespace

// x Achse: x = vo * t * cos(alpha)

void rechne_p_32_1(Form1_Zalvano& f)
{
    // The row numbers in the label block and in the lies calls are linked by nothing but
    // agreement: here vo is row 1, t row 2 and alpha row 3. They differ between the functions of a
    // group, so a row has to be changed in both places.
    Rechnung r(f, 1, "p_32_1");
    if (r.griechisch()) {
        beschrifte_winkel(r, 3, "a ");
        beschrifte_vo(r, 1);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        r.beschrifte_ergebnis(W::x_achse, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    const double vo = r.lies(1), alpha = r.lies(3), t = r.lies(2);
    // cos_grad takes the angle in degrees as typed, so no conversion is needed here. With vo = 20,
    // t = 2 and alpha = 60 the result is 40 * 0.5 = 20.
    r.ergebnis((vo * t) * cos_grad(alpha));
}

void rechne_p_32_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_32_2");
    if (r.griechisch()) {
        beschrifte_winkel(r, 3, "a ");
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        r.beschrifte(1, W::x_achse, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    const double x = r.lies(1), alpha = r.lies(3), t = r.lies(2);
    // The divisor is zero when t is 0 and vanishes as alpha nears 90 degrees, where the throw has
    // no horizontal part and x says nothing about vo.
    r.ergebnis(x / (cos_grad(alpha) * t));
}

void rechne_p_32_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_32_3");
    if (r.griechisch()) {
        beschrifte_winkel(r, 3, "a ");
        beschrifte_vo(r, 2);
        r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
        r.beschrifte(1, W::x_achse, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    const double x = r.lies(1), alpha = r.lies(3), vo = r.lies(2);
    r.ergebnis(x / (cos_grad(alpha) * vo));
}

void rechne_p_32_4(Form1_Zalvano& f) // alpha = arccos(x / (vo * t)); außerhalb [-1, 1] 0
{
    Rechnung r(f, 1, "p_32_4");
    if (r.griechisch()) {
        // Row 8 labels the angle as the result, which is why beschrifte_ergebnis is not called in
        // this function. The note changes as well, since it is now the result that gets converted.
        beschrifte_winkel(r, 8, "a ");
        beschrifte_vo(r, 2);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        r.beschrifte(1, W::x_achse, T::einheit_meter);
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    const double x = r.lies(1), t = r.lies(3), vo = r.lies(2);
    // The quotient is cos(alpha), and gradmass turns the arc cosine from radians into degrees.
    // With x = 20, vo = 20 and t = 2 the quotient is 0.5 and the angle 60.
    r.ergebnis(gradmass(berechne_arccos(x / (vo * t))));
}

void formel_p_32(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    // The positions here must match the list given to waehle: x belongs to rechne_p_32_1, vo to
    // _2, t to _3, and the Greek letter at position 4 to _4. Reordering one list alone would start
    // the wrong calculation.
    h.nach({"x", "vo", "t"});
    h.nach_griechisch(4, "a");
    h.waehle({rechne_p_32_1, rechne_p_32_2, rechne_p_32_3, rechne_p_32_4});
}

// y Achse: y = vo * t * sin(alpha) - g/2 * t²

void rechne_p_130_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_130_1");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::y_achse, T::einheit_meter);
        beschrifte_g(r, 1);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        beschrifte_vo(r, 3);
        beschrifte_winkel(r, 4, "a");
        r.hinweis(5, notiz_parameter_in_bogenmass());
    }
    // g is a constant and not an input: its row is filled on each run, outside the label block,
    // and the row is never read back. The formula takes W::g directly.
    r.zwischenwert(1, W::g);
    const double t = r.lies(2), vo = r.lies(3), alpha = r.lies(4);
    // The second summand carries the minus sign of the fall, so the two parts are added. With g
    // rounded to 10, vo = 20, t = 1 and alpha = 30 this gives 10 - 5 = 5.
    r.ergebnis((t * vo) * sin_grad(alpha) + (t * t) * (-(W::g * 0.5)));
}

void rechne_p_130_1_1(Form1_Zalvano& f) // t = (2 vo sin(alpha) +- sqrt(4 vo² sin²(alpha) - 8 g y)) / 2g
{
    // This stands outside the label block, so it runs on each calculation and not just on the
    // first; vorzeichen_plus below supplies the choice.
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_130_1_1");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
        beschrifte_vo(r, 1);
        r.beschrifte(4, W::y_achse, T::einheit_meter);
        beschrifte_g(r, 3);
        beschrifte_winkel(r, 2, "a");
        r.hinweis(5, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double vo = r.lies(1), alpha = r.lies(2), y = r.lies(4);
    const double s = sin_grad(alpha);
    // Discriminant of g t² - 2 vo sin(alpha) t + 2 y = 0. It is zero when y is exactly the peak
    // height and negative above it; the throw never gets there, and std::sqrt then yields NaN.
    const double D = (s * s) * ((vo * vo) * 4.0) + (W::g * (-8.0)) * y;
    const double mit_plus = ((vo * 2.0) * s + std::sqrt(D)) / (W::g * 2.0);
    const double mit_minus = ((vo * 2.0) * s - std::sqrt(D)) / (W::g * 2.0);
    const bool plus = vorzeichen_plus(f);
    // The helper gets the chosen root, the other root and a function for their product, 2 y / g,
    // from which one root follows by dividing by the other. This matters when y is small: the
    // minus root is then a difference of two nearly equal numbers and loses digits. With g rounded
    // to 10, vo = 20, alpha = 90 and y = 15, D is 400 and the times are 3 on the way down and 1 on
    // the way up; their product is 3 = 2 * 15 / 10.
    const double t = vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                           [y] { return (y * 2.0) / W::g; });
    r.ergebnis(t);
}

void rechne_p_130_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_130_1_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(1, W::y_achse, T::einheit_meter);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        beschrifte_g(r, 2);
        beschrifte_winkel(r, 4, "a");
        r.hinweis(5, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(2, W::g);
    const double y = r.lies(1), t = r.lies(3), alpha = r.lies(4);
    // The height equation multiplied by 2 and solved for vo. With g rounded to 10, y = 5, t = 1
    // and alpha = 30 it gives 20 / 1 = 20. For t = 0 or alpha = 0 the divisor is zero.
    r.ergebnis(((t * t) * W::g + y * 2.0) / ((t * 2.0) * sin_grad(alpha)));
}

void rechne_p_130_1_3(Form1_Zalvano& f) // alpha = arcsin((g t² + 2 y) / (2 vo t)); außerhalb [-1, 1] 0
{
    Rechnung r(f, 2, "p_130_1_3");
    if (r.griechisch()) {
        r.beschrifte(1, W::y_achse, T::einheit_meter);
        beschrifte_vo(r, 4);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        beschrifte_g(r, 2);
        beschrifte_winkel(r, 8, "a");
        r.hinweis(5, notiz_ergebnis_in_grad());
    }
    r.zwischenwert(2, W::g);
    const double y = r.lies(1), t = r.lies(3), vo = r.lies(4);
    // q is sin(alpha). With g rounded to 10, y = 5, t = 1 and vo = 20 it is 20 / 40 = 0.5, which
    // makes 30 degrees.
    const double q = ((t * t) * W::g + y * 2.0) / ((vo * 2.0) * t);
    r.ergebnis(gradmass(berechne_arcsin(q)));
}

void formel_p_130(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    // The order y, t, vo, a follows the functions in waehle, not the order of the input rows.
    h.nach({"y", "t", "vo"});
    h.nach_griechisch(4, "a");
    h.waehle({rechne_p_130_1, rechne_p_130_1_1, rechne_p_130_1_2, rechne_p_130_1_3});
}

// Wurfweite: sw = vo² * sin(2 alpha) / g

void rechne_p_35_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_35_1");
    if (r.griechisch()) {
        beschrifte_g(r, 3);
        beschrifte_vo(r, 1);
        beschrifte_winkel(r, 2, "a ");
        r.beschrifte_ergebnis(W::wurfweite, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double vo = r.lies(1), alpha = r.lies(2);
    // The angle is doubled while still in degrees. With g rounded to 10, vo = 20 and alpha = 15
    // the range is 400 * 0.5 / 10 = 20; 75 degrees gives the same, since sin(150) equals sin(30).
    r.ergebnis((vo * vo) * sin_grad(alpha * 2.0) / W::g);
}

void rechne_p_35_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_35_2");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_winkel(r, 3, "a ");
        r.beschrifte(1, W::wurfweite, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(2, W::g);
    const double sw = r.lies(1), alpha = r.lies(3);
    const double q = sw * W::g;
    // The root is the non-negative speed. The radicand needs sw and sin(2 alpha) to have the same
    // sign, so a positive range calls for an angle between 0 and 90 degrees; otherwise std::sqrt
    // yields NaN.
    r.ergebnis(std::sqrt(q / sin_grad(alpha * 2.0)));
}

void rechne_p_35_3(Form1_Zalvano& f) // die flachere der beiden Lösungen, -45 bis 45 Grad
{
    Rechnung r(f, 1, "p_35_3");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        beschrifte_vo(r, 3);
        beschrifte_winkel(r, 8, "a ");
        r.beschrifte(1, W::wurfweite, T::einheit_meter);
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    r.zwischenwert(2, W::g);
    const double sw = r.lies(1), vo = r.lies(3);
    const double x = (sw * W::g) / (vo * vo);
    // The arc sine delivers 2 alpha, hence the halving before the conversion to degrees. With g
    // rounded to 10, sw = 20 and vo = 20, x is 0.5, the arc sine 30 degrees and the result 15. The
    // steeper solution is 90 minus this value, here 75.
    r.ergebnis(gradmass(berechne_arcsin(x) * 0.5));
}

void formel_p_35(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"sw", "vo"});
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_35_1, rechne_p_35_2, rechne_p_35_3});
}

// Steigzeit: th = vo * sin(alpha) / g

void rechne_p_36_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_36_1");
    if (r.griechisch()) {
        beschrifte_g(r, 3);
        beschrifte_vo(r, 1);
        beschrifte_winkel(r, 2, "a ");
        r.beschrifte_ergebnis(W::steigzeit, T::einheit_sekunde);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double alpha = r.lies(2), vo = r.lies(1);
    // The climb ends when gravity has used up the vertical speed vo * sin(alpha). With g rounded
    // to 10, vo = 20 and alpha = 30 that takes 10 / 10 = 1 second.
    r.ergebnis(sin_grad(alpha) * vo / W::g);
}

void rechne_p_36_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_36_2");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_winkel(r, 3, "a ");
        r.beschrifte(1, W::steigzeit, T::einheit_sekunde);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(2, W::g);
    const double alpha = r.lies(3), th = r.lies(1);
    const double q = th * W::g;
    // q is the vertical part of the speed; dividing by the sine gives the full speed. At alpha = 0
    // there is no vertical part and the divisor is zero.
    r.ergebnis(q / sin_grad(alpha));
}

void rechne_p_36_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_36_3");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        beschrifte_vo(r, 3);
        beschrifte_winkel(r, 8, "a ");
        r.beschrifte(1, W::steigzeit, T::einheit_sekunde);
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    r.zwischenwert(2, W::g);
    const double vo = r.lies(3), th = r.lies(1);
    // th * g is the vertical speed, so its ratio to vo is sin(alpha) and must not exceed 1: no
    // climb can last longer than vo / g.
    r.ergebnis(gradmass(berechne_arcsin(th * W::g / vo)));
}

void formel_p_36(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"th", "vo"});
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_36_1, rechne_p_36_2, rechne_p_36_3});
}

// Wurfhöhe: sh = vo² * sin²(alpha) / (2 g)

void rechne_p_37_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_37_1");
    if (r.griechisch()) {
        beschrifte_g(r, 3);
        beschrifte_vo(r, 1);
        beschrifte_winkel(r, 2, "a ");
        r.beschrifte_ergebnis(W::wurfhoehe, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double alpha = r.lies(2), vo = r.lies(1);
    const double s = sin_grad(alpha);
    // With g rounded to 10, vo = 20 and alpha = 30 the peak is 0.25 * 400 / 20 = 5.
    r.ergebnis((s * s) * (vo * vo) / (W::g * 2.0));
}

void rechne_p_37_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_37_2");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_winkel(r, 3, "a ");
        r.beschrifte(1, W::wurfhoehe, T::einheit_meter);
        r.hinweis(4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(2, W::g);
    const double alpha = r.lies(3), sh = r.lies(1);
    const double q = sh * W::g * 2.0;
    const double s = sin_grad(alpha);
    // q is the square of the vertical speed, so it is divided by the squared sine before the root
    // is taken. For sh = 5 and alpha = 30, with g rounded to 10, that is 100 / 0.25 = 400 and vo =
    // 20.
    r.ergebnis(std::sqrt(q / (s * s)));
}

void rechne_p_37_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_37_3");
    if (r.griechisch()) {
        beschrifte_g(r, 2);
        beschrifte_vo(r, 3);
        beschrifte_winkel(r, 8, "a ");
        r.beschrifte(1, W::wurfhoehe, T::einheit_meter);
        r.hinweis(4, notiz_ergebnis_in_grad());
    }
    r.zwischenwert(2, W::g);
    const double sh = r.lies(1), vo = r.lies(3);
    const double q = sh * W::g * 2.0;
    // The inner root gives sin(alpha) without a sign, so the angle lies between 0 and 90 degrees
    // for a reachable height. A height of vo² / (2 g) makes the ratio 1 and the angle 90.
    r.ergebnis(gradmass(berechne_arcsin(std::sqrt(q / (vo * vo)))));
}

void formel_p_37(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    // Position 1 is sh, 2 is vo and 3 the angle, the same order as in waehle. g is not offered as
    // a target, being a constant.
    h.nach({"sh", "vo"});
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_37_1, rechne_p_37_2, rechne_p_37_3});
}
