// Metallbau - Schwerpunkt: Linienschwerpunkt (Strecke, Kreisbogen) und Flächenschwerpunkt (Rechteck,
// Dreieck, Trapez, Kreisabschnitt, Kreisausschnitt).
#include "formulas/beruf/metallbau/metallbau.h"
#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

#include <cmath>

using namespace Metallbau;

namespace {

// The third value is the letter of the Greek symbol, the same "a" that formel_e_42 passes to
// nach_griechisch.
const Groesse winkel_bogen{" - Winkel des Kreisbogen", T::einheit_grad, "a"};
const Groesse breite{"b - Breite", T::einheit_centimeter};
const Groesse grosse_laenge{"l1 - große Länge", T::einheit_centimeter};
const Groesse kleine_laenge{"l2 - kleine Länge", T::einheit_centimeter};
const Groesse flaeche{"A - Fläche", T::einheit_quadratcentimeter};
const Groesse radius{"r - Radius", T::einheit_centimeter};
const Groesse bogenlaenge{"lB - Bogenlänge", T::einheit_centimeter};

} // namespace

void rechne_e_41_1(Form1_Zalvano& f) // xs = l * 0,5
{
    // The label is built in place because the shared schwerpunktabstand is labelled ys, while the
    // straight line has its centroid along x. The temporary lives until the call returns, which is
    // long enough for the reference parameter.
    rechne_eine_zeile(f, "e_41_1", sehnenlaenge, {"xs - Schwerpunktabstand", T::einheit_centimeter},
                      [](double l) { return l * 0.5; });
}

void rechne_e_41_2(Form1_Zalvano& f) // l = xs * 2
{
    rechne_eine_zeile(f, "e_41_2", {"xs - Schwerpunktabstand", T::einheit_centimeter}, sehnenlaenge,
                      [](double xs) { return xs * 2.0; });
}

void formel_e_41(Form1_Zalvano& f)
{
    // The first number matches the input rows, the second the number of rearrangements handed to
    // waehle.
    Formel h(f, 1, 2);
    h.nach({"xs", "l"});
    h.waehle({rechne_e_41_1, rechne_e_41_2});
}

// Kreisbogen: ys = l / Bogenmaß; Zeile 2 zeigt Pi, Zeile 4 die Winkelnotiz.
namespace {
// Differs from rechne_mit_pi in the extra note in row 4, which depends on whether the angle is an
// input or the result. Only rows 1 and 3 are read; the Pi row is display only, since the
// conversion between degrees and radians happens in the callables.
template <typename Rechenweg>
void rechne_kreisbogen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z3,
                       const Groesse& erg, const std::string& notiz, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, pi_zeile}, {3, z3}, {8, erg}});
    r.fest(2, T::wert_pi);
    r.hinweis(4, notiz);
    const double a = r.lies(1), b = r.lies(3);
    r.ergebnis(rechne(a, b));
}
} // namespace

// With l = 10 and alpha = 180 the divisor is about 3.1416, so ys is about 3.183. An angle of 0
// makes the divisor zero.
void rechne_e_42_1(Form1_Zalvano& f) // ys = l / (alpha * pi / 180)
{
    rechne_kreisbogen(f, "e_42_1", sehnenlaenge, winkel_bogen, schwerpunktabstand,
                      notiz_parameter_in_bogenmass(),
                      [](double l, double alpha) { return l / bogenmass(alpha); });
}

void rechne_e_42_2(Form1_Zalvano& f) // l = ys * (alpha * pi / 180)
{
    rechne_kreisbogen(f, "e_42_2", schwerpunktabstand, winkel_bogen, sehnenlaenge,
                      notiz_parameter_in_bogenmass(),
                      [](double ys, double alpha) { return ys * bogenmass(alpha); });
}

// The quotient l / ys is the angle in radians and is turned into degrees last: 10 / 3.183 is about
// 3.1416, which gives about 180. Hence the note about the result instead of the one about the
// parameter.
void rechne_e_42_3(Form1_Zalvano& f) // alpha = (l / ys) * 180 / pi
{
    rechne_kreisbogen(f, "e_42_3", sehnenlaenge, schwerpunktabstand, winkel_bogen, notiz_ergebnis_in_grad(),
                      [](double l, double ys) { return gradmass(l / ys); });
}

void formel_e_42(Form1_Zalvano& f)
{
    // The Pi row counts as one of the three rows here, although just two values are read.
    Formel h(f, 3, 3);
    h.nach({"ys", "l"});
    // The angle has to be choice 3, after the two plain labels, because rechne_e_42_3 is third in
    // the list below.
    h.nach_griechisch(3, "a");
    h.waehle({rechne_e_42_1, rechne_e_42_2, rechne_e_42_3});
}

// Rectangle: the centroid lies at half the height, so h = 12 gives 6.
void rechne_e_43_1(Form1_Zalvano& f) // ys = h * 0,5
{
    rechne_eine_zeile(f, "e_43_1", hoehe_cm, schwerpunktabstand, [](double h) { return h * 0.5; });
}

void rechne_e_43_2(Form1_Zalvano& f) // h = ys * 2
{
    rechne_eine_zeile(f, "e_43_2", schwerpunktabstand, hoehe_cm, [](double ys) { return ys * 2.0; });
}

void formel_e_43(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"ys", "h"});
    h.waehle({rechne_e_43_1, rechne_e_43_2});
}

// Triangle: the centroid lies at a third of the height, so h = 12 gives 4. Apart from this factor
// the pair works like e_43.
void rechne_e_44_1(Form1_Zalvano& f) // ys = h / 3
{
    rechne_eine_zeile(f, "e_44_1", hoehe_cm, schwerpunktabstand, [](double h) { return h / 3.0; });
}

void rechne_e_44_2(Form1_Zalvano& f) // h = ys * 3
{
    rechne_eine_zeile(f, "e_44_2", schwerpunktabstand, hoehe_cm, [](double ys) { return ys * 3.0; });
}

void formel_e_44(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"ys", "h"});
    h.waehle({rechne_e_44_1, rechne_e_44_2});
}

// Trapez: ys = b / 3 * (l1 + 2 l2) / (l1 + l2), in der Gruppierung der Umstellungen gerechnet.
void rechne_e_45_1(Form1_Zalvano& f)
{
    // With b = 9, l1 = 10 and l2 = 5 this is (20 / 15) * 3 = 4. Equal lengths give b / 2, as for a
    // rectangle; l2 = 0 gives b / 3, as for a triangle.
    rechne_drei_zeilen(
        f, "e_45_1", breite, grosse_laenge, kleine_laenge, schwerpunktabstand,
        [](double b, double l1, double l2) { return ((l2 * 2.0 + l1) / (l1 + l2)) * (b / 3.0); });
}

// The same trapezium backwards: (15 * 12) / 20 = 9.
void rechne_e_45_2(Form1_Zalvano& f)
{
    rechne_drei_zeilen(
        f, "e_45_2", schwerpunktabstand, grosse_laenge, kleine_laenge, breite,
        [](double ys, double l1, double l2) { return ((l1 + l2) * (ys * 3.0)) / (l1 + l2 * 2.0); });
}

// Comes from multiplying out the equation and collecting l1. For ys between b / 3 and 2b / 3
// numerator and denominator are both negative, so l1 is positive: (-90 + 60) / (9 - 12) = 10. At
// ys = b / 3 the denominator is zero, because that position means l2 = 0 and leaves l1
// undetermined.
void rechne_e_45_3(Form1_Zalvano& f)
{
    rechne_drei_zeilen(
        f, "e_45_3", breite, kleine_laenge, schwerpunktabstand, grosse_laenge,
        [](double b, double l2, double ys) { return ((b * -2.0) * l2 + (l2 * 3.0) * ys) / (b - ys * 3.0); });
}

// Collects l2 instead: (120 - 90) / (18 - 12) = 5. Here the denominator vanishes at ys = 2b / 3,
// the case l1 = 0.
void rechne_e_45_4(Form1_Zalvano& f)
{
    rechne_drei_zeilen(
        f, "e_45_4", breite, grosse_laenge, schwerpunktabstand, kleine_laenge,
        [](double b, double l1, double ys) { return ((l1 * 3.0) * ys + l1 * (-b)) / (b * 2.0 - ys * 3.0); });
}

void formel_e_45(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"ys", "b", "l1", "l2"});
    h.waehle({rechne_e_45_1, rechne_e_45_2, rechne_e_45_3, rechne_e_45_4});
}

// Kreisabschnitt: ys = l³ / (12 A).
void rechne_e_46_1(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_46_1", sehnenlaenge, flaeche, schwerpunktabstand, [](double l, double A) {
        const auto abstand = [](double x, double F) { return (x * (x * x)) / (F * 12.0); };
        // The numbers are powers of length: the result is in cm, l in cm, A in cm². They must
        // agree with the formula, where l³ / A leaves 3 - 2 = 1. With l = 6 and A = 4 the result
        // is 216 / 48 = 4.5.
        return berechne_skaliert(1, abstand, Masszahl{l, 1}, Masszahl{A, 2});
    });
}

// Die Kubikwurzel über pow, die für ein negatives Produkt keine reelle Potenz kennt: dort die reelle,
// negative Wurzel, wie das Bild sie zeigt.
void rechne_e_46_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_46_2", schwerpunktabstand, flaeche, sehnenlaenge, [](double ys, double A) {
        const auto sehne = [](double y, double F) {
            const double produkt = y * 12.0 * F;
            // ys = 4.5 and A = 4 give 216 and a root of about 6; a product of -216 gives about -6.
            // Zero takes the second branch and stays 0.
            return produkt < 0.0 ? -std::pow(-produkt, 1.0 / 3.0) : std::pow(produkt, 1.0 / 3.0);
        };
        return berechne_skaliert(1, sehne, Masszahl{ys, 1}, Masszahl{A, 2});
    });
}

void rechne_e_46_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_46_3", sehnenlaenge, schwerpunktabstand, flaeche, [](double l, double ys) {
        const auto flaeche_aus = [](double x, double y) { return (x * (x * x)) / (y * 12.0); };
        // The result is an area, hence the leading 2: l³ / ys leaves 3 - 1 powers of length. For l
        // = 6 and ys = 4.5 this is 216 / 54 = 4.
        return berechne_skaliert(2, flaeche_aus, Masszahl{l, 1}, Masszahl{ys, 1});
    });
}

void formel_e_46(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"ys", "l", "A"});
    h.waehle({rechne_e_46_1, rechne_e_46_2, rechne_e_46_3});
}

// Kreisausschnitt: ys = 2 r l / (3 lB); jede Umstellung hat die Form (a * c1 * b) / (c * c2).
void rechne_e_47_1(Form1_Zalvano& f)
{
    // With r = 6, l = 6 and lB = 6.28 the result is 72 / 18.84, about 3.82.
    rechne_drei_zeilen(f, "e_47_1", radius, sehnenlaenge, bogenlaenge, schwerpunktabstand,
                       [](double r, double l, double lB) { return ((r * 2.0) * l) / (lB * 3.0); });
}

void rechne_e_47_2(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_47_2", schwerpunktabstand, bogenlaenge, sehnenlaenge, radius,
                       [](double ys, double lB, double l) { return ((ys * 3.0) * lB) / (l * 2.0); });
}

// Radius and chord enter the equation as a product, so this is the same arithmetic as e_47_2 with
// the two quantities exchanged in row 3 and in the result.
void rechne_e_47_3(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_47_3", schwerpunktabstand, bogenlaenge, radius, sehnenlaenge,
                       [](double ys, double lB, double r) { return ((ys * 3.0) * lB) / (r * 2.0); });
}

// ys and lB also form a product, so solving for lB repeats the arithmetic of e_47_1 with ys as the
// divisor.
void rechne_e_47_4(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_47_4", radius, sehnenlaenge, schwerpunktabstand, bogenlaenge,
                       [](double r, double l, double ys) { return ((r * 2.0) * l) / (ys * 3.0); });
}

void formel_e_47(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"ys", "r", "l", "lB"});
    h.waehle({rechne_e_47_1, rechne_e_47_2, rechne_e_47_3, rechne_e_47_4});
}
