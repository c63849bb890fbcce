// Schräger Wurf: Höhe über der Weite (y Achse mit x) und Geschwindigkeit zur Zeit t. Zwei Wurzeln wählt der
// Benutzer mit dem Vorzeichen; die Wahl wird als erster Schritt jedes Laufs gezeigt.
#include "formulas/physik/wurf/wurf.h"
#include "formulas/physik/wurf/wurftexte.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace W = Wurftexte;

namespace {

// Turns the user's choice into a factor, so that a formula with two roots is written once and the
// other root is obtained by negating this value.
double vorzeichen(const Form1_Zalvano& f)
{
    return vorzeichen_plus(f) ? 1.0 : -1.0;
}

void beschrifte_g(Rechnung& r, int zeile)
{
    r.beschrifte(zeile, W::fallbeschleunigung, T::einheit_meter_je_quadratsekunde);
}

void beschrifte_vo(Rechnung& r, int zeile)
{
    r.beschrifte(zeile, W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
}

// Winkel als letzte Beschriftung, danach der Hinweis in Zeile 5.
void beschrifte_winkel(Rechnung& r, int zeile, const std::string& hinweis)
{
    r.beschrifte_griechisch(zeile, "a", W::abwurfwinkel, T::einheit_grad);
    r.hinweis(5, hinweis);
}

} // namespace

// y Achse (mit x): y = x tan(alpha) - g x² / (2 vo² cos²(alpha)); g steht immer in Zeile 3

void rechne_p_131_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_131_1");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::wurfparabel, T::einheit_meter);
        beschrifte_g(r, 3);
        r.beschrifte(2, W::x_achse, T::einheit_meter);
        beschrifte_vo(r, 4);
        beschrifte_winkel(r, 1, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double x = r.lies(2), vo = r.lies(4), alpha = r.lies(1);
    // k is the coefficient of x² that is left once t = x / (vo cos(alpha)) is put into the height
    // equation. It grows without bound as vo nears 0 or alpha nears 90 degrees.
    const double k = W::g / (((vo * vo) * 2.0) * (cos_grad(alpha) * cos_grad(alpha)));
    r.ergebnis(x * tan_grad(alpha) - k * (x * x));
}

void rechne_p_131_1_1(Form1_Zalvano& f) // vo = +-(x / cos(alpha)) * sqrt(g / (2 (x tan(alpha) - y)))
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_131_1_1");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
        r.beschrifte(1, W::x_achse, T::einheit_meter);
        beschrifte_g(r, 3);
        r.beschrifte(4, W::wurfparabel, T::einheit_meter);
        beschrifte_winkel(r, 2, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double x = r.lies(1), alpha = r.lies(2), y = r.lies(4);
    // Minus negiert nur den Wert: eine negative Anfangsgeschwindigkeit wird gezeigt, wie sie sich ergibt.
    r.ergebnis((vorzeichen(f) * (x / cos_grad(alpha))) * std::sqrt(W::g / ((x * tan_grad(alpha) - y) * 2.0)));
}

void rechne_p_131_1_2(Form1_Zalvano& f) // die zwei Weiten, in denen die Bahn die Höhe y hat
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_131_1_2");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::x_achse, T::einheit_meter);
        beschrifte_vo(r, 2);
        beschrifte_g(r, 3);
        r.beschrifte(4, W::wurfparabel, T::einheit_meter);
        beschrifte_winkel(r, 1, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(3, W::g);
    const double alpha = r.lies(1), vo = r.lies(2), y = r.lies(4);
    const double vo2 = vo * vo, sin_a = sin_grad(alpha), cos2 = cos_grad(alpha) * cos_grad(alpha);
    // D is the discriminant multiplied by cos²(alpha), which is why the lambda below divides it by
    // cos2 again. It turns negative when y lies above the peak of the path, and the root is then
    // NaN.
    const double D = 4.0 * ((vo2 * vo) * vo) * (sin_a * sin_a) + ((W::g * (-8.0)) * vo2) * y;
    const auto bahn = [&](double vz) {
        return (cos2 / (2.0 * W::g)) * ((2.0 * vo2) * tan_grad(alpha) + vz * std::sqrt(D / cos2));
    };
    // Both widths come from the same lambda with opposite signs, and the last argument is their
    // product. With g rounded to 10, vo = 20, alpha = 45 and y = 7.5, D is 80000 and sqrt(D /
    // cos2) is 400, so the widths are 0.025 * (800 + 400) = 30 and 0.025 * (800 - 400) = 10; the
    // product 300 matches 2 cos² vo² y / g.
    r.ergebnis(vermeide_ausloeschung(bahn(vorzeichen(f)), bahn(-vorzeichen(f)),
                                     [cos2, vo2, y] { return ((cos2 * 2.0) * vo2) * y / W::g; }));
}

void formel_p_131(Form1_Zalvano& f)
{
    Formel h(f, 4, 3);
    // There is no entry for the angle in this group, so the list ends at three names, in the order
    // of the functions in waehle.
    h.nach({"y", "vo", "x"});
    h.waehle({rechne_p_131_1, rechne_p_131_1_1, rechne_p_131_1_2});
}

// Geschwindigkeit: v² = vo² + g² t² - 2 vo g t sin(alpha)

void rechne_p_132_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 1, "p_132_1");
    if (r.griechisch()) {
        r.beschrifte_ergebnis(W::geschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_g(r, 2);
        r.beschrifte(3, W::zeit, T::einheit_sekunde);
        beschrifte_vo(r, 1);
        beschrifte_winkel(r, 4, notiz_parameter_in_bogenmass());
    }
    r.zwischenwert(2, W::g);
    const double t = r.lies(3), vo = r.lies(1), alpha = r.lies(4);
    // Mathematically R is the sum of the squared horizontal speed vo cos(alpha) and the squared
    // vertical speed vo sin(alpha) - g t. With g rounded to 10, vo = 20, t = 1 and alpha = 90 it
    // is 500 - 400 = 100, so the speed is 10.
    const double R = (vo * vo + (W::g * W::g) * (t * t)) - (((vo * 2.0) * W::g) * t) * sin_grad(alpha);
    // Minus negiert nur den Wert, wie in der Umstellung nach vo der Höhenformel.
    r.ergebnis(vorzeichen(f) * std::sqrt(R));
}

void rechne_p_132_1_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_132_1_1");
    if (r.griechisch()) {
        beschrifte_g(r, 1);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        r.beschrifte(4, W::geschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_winkel(r, 3, notiz_parameter_in_bogenmass());
        r.beschrifte_ergebnis(W::anfangsgeschwindigkeit, T::einheit_meter_je_sekunde);
    }
    r.zwischenwert(1, W::g);
    const double t = r.lies(2), alpha = r.lies(3), v = r.lies(4);
    const double s = sin_grad(alpha);
    // A quarter of the discriminant of the quadratic in vo, which is why the root is doubled in
    // the lambda before everything is halved. It is negative when v is smaller than g t
    // cos(alpha), and no launch speed fits.
    const double R = (s * s) * ((W::g * W::g) * (t * t)) + ((-(W::g * W::g)) * (t * t) + v * v);
    const auto geschwindigkeit = [&](double vz) {
        return (((W::g * 2.0) * t) * s + (vz * 2.0) * std::sqrt(R)) * 0.5;
    };
    // The product of the two solutions is g² t² - v², written as two factors so that close squares
    // are not subtracted. With g rounded to 10, t = 2, v = 10 and alpha = 90 the solutions are 30
    // and 10, and the product is 10 * 30 = 300.
    r.ergebnis(vermeide_ausloeschung(geschwindigkeit(vorzeichen(f)), geschwindigkeit(-vorzeichen(f)),
                                     [t, v] { return (W::g * t - v) * (W::g * t + v); }));
}

void rechne_p_132_1_2(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_132_1_2");
    if (r.griechisch()) {
        beschrifte_vo(r, 1);
        r.beschrifte(3, W::geschwindigkeit, T::einheit_meter_je_sekunde);
        beschrifte_g(r, 4);
        beschrifte_winkel(r, 2, notiz_parameter_in_bogenmass());
        r.beschrifte_ergebnis(W::zeit, T::einheit_sekunde);
    }
    r.zwischenwert(4, W::g);
    const double vo = r.lies(1), alpha = r.lies(2), v = r.lies(3);
    const double s = sin_grad(alpha);
    // Equals v² - vo² cos²(alpha). The horizontal speed stays constant in flight, so a v below it
    // is never reached and R becomes negative.
    const double R = (s * s) * (vo * vo) + (v * v - vo * vo);
    const auto zeit = [&](double vz) { return (vo * s + vz * std::sqrt(R)) / W::g; };
    // With g rounded to 10, vo = 20, v = 10 and alpha = 90 the times are 3 and 1: the same speed
    // occurs once falling and once rising. Their product is 10 * 30 / 100 = 3. When v equals vo
    // one of the two times is 0, the launch itself.
    r.ergebnis(vermeide_ausloeschung(zeit(vorzeichen(f)), zeit(-vorzeichen(f)),
                                     [vo, v] { return ((vo - v) * (vo + v)) / (W::g * W::g); }));
}

void rechne_p_132_1_3(Form1_Zalvano& f) // außerhalb [-1, 1] gibt der Arkussinus 0
{
    Rechnung r(f, 2, "p_132_1_3");
    if (r.griechisch()) {
        beschrifte_g(r, 1);
        r.beschrifte(2, W::zeit, T::einheit_sekunde);
        beschrifte_vo(r, 3);
        r.beschrifte(4, W::geschwindigkeit, T::einheit_meter_je_sekunde);
        // The angle is the result here and sits in row 8. The local beschrifte_winkel would serve
        // too, as it makes the same two calls.
        r.beschrifte_griechisch(8, "a", W::abwurfwinkel, T::einheit_grad);
        r.hinweis(5, notiz_ergebnis_in_grad());
    }
    r.zwischenwert(1, W::g);
    const double t = r.lies(2), vo = r.lies(3), v = r.lies(4);
    // q is sin(alpha), from the speed equation solved for the sine. With g rounded to 10, t = 1,
    // vo = 20 and v = 10 it is 400 / 400 = 1, a vertical throw. At t = 0 or vo = 0 the divisor is
    // zero, because the angle then has no influence on v.
    const double q = ((W::g * W::g) * (t * t) + vo * vo - v * v) / (((vo * 2.0) * W::g) * t);
    r.ergebnis(gradmass(berechne_arcsin(q)));
}

void formel_p_132(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    // The angle follows as position 4 and leads to rechne_p_132_1_3; the three names before it
    // match the first three functions in waehle.
    h.nach({"v", "vo", "t"});
    h.nach_griechisch(4, "a");
    h.waehle({rechne_p_132_1, rechne_p_132_1_1, rechne_p_132_1_2, rechne_p_132_1_3});
}
