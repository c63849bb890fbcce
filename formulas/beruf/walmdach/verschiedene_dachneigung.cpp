// Dachdecker - Walmdach verschiedene Dachneigung (e_18 bis e_27). One formula serves both hip ends:
// the labels name the second end in brackets, the captions join both symbols with a hyphen.
// Firstlänge, Dachfläche Seite and Dachfläche gesamt also serve the roof with an off-centre ridge.
// Every formula of this roof shows the overview picture "e_18_bild" for its "Bild" option.
#include "formulas/beruf/walmdach/walmdach.h"
#include "formulas/beruf/walmdach/walmdach_zeilen.h"

#include <cmath>

namespace T = Texttabelle;
using walmdach::beschrifte;
using walmdach::Groesse;

namespace {
// Solves the right triangles, the length sum and the areas of this roof for whichever quantity is
// unknown. A formel_ function names the unknowns through nach and hands waehle the matching
// calculations in the same order, with the picture display last. Each calculation opens a Rechnung
// on the form, labels inputs and result through beschrifte, reads the inputs by position and
// passes one number to ergebnis. The constants below pair a label with its unit and are shared by
// the calculations. No calculation calls another, so a rafter length found in one formula is an
// ordinary input of the next.
const Groesse D1{"D1 - Dachneigung", T::einheit_grad};
const Groesse H{"H - Dachhöhe", T::einheit_meter};
const Groesse B{"B - Dachbreite", T::einheit_meter};
const Groesse S1{"S1 - Sparrenlänge", T::einheit_meter};
// The paired constants serve formulas that involve one hip end at a time: the values entered must
// all belong to the same end, D2 with X1 and S2, or D3 with X2 and S3.
const Groesse D2_D3{"D2 (D3) - Dachneigung des Walm", T::einheit_grad};
const Groesse X1_X2{"X1 (X2) - Walmlänge", T::einheit_meter};
const Groesse S2_S3{"S2 (S3) - Sparrenlänge des Walm", T::einheit_meter};
const Groesse F{"F - Firstlänge", T::einheit_meter};
// T is already the alias for Texttabelle in this file, so the roof length is called Tl here while
// its label still shows T.
const Groesse Tl{"T - Dachlänge", T::einheit_meter};
// Ridge length and side area depend on both hip ends at once, so X1 and X2 need labels of their
// own beside the paired X1_X2.
const Groesse X1{"X1 - Walmlänge", T::einheit_meter};
const Groesse X2{"X2 - Walmlänge", T::einheit_meter};
const Groesse G1_G2{"G1 (G2) - Gradlänge", T::einheit_meter};
const Groesse A1_A3{"A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter};
const Groesse A2_A4{"A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter};
// Single areas for the total, where all four faces are separate inputs; the paired constants above
// label the formulas that calculate one face.
const Groesse A1{"A1 - Dachfläche Giebel", T::einheit_quadratmeter};
const Groesse A2{"A2 - Dachfläche Seite", T::einheit_quadratmeter};
const Groesse A3{"A3 - Dachfläche Giebel", T::einheit_quadratmeter};
const Groesse A4{"A4 - Dachfläche Seite", T::einheit_quadratmeter};
const Groesse Ages{"Ages - Dachfläche gesamt", T::einheit_quadratmeter};

// Has the same signature as the calculations so that it can stand in the waehle lists. Its
// position there has to equal the number given to h.option.
void zeige_walmdach_verschiedene_neigung(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 3, "e_18_bild");
}
} // namespace

// Dachneigung: tan D1 = 2 H / B (no quadrant correction: a negative width gives a negative pitch)

void rechne_e_18_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_18_1");
    // The order of this list fixes the numbers for lies: H is 1 and B is 2. Changing one without
    // the other would swap the operands without a compile error, since both are double.
    beschrifte(r, {H, B}, D1);
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double h = r.lies(1), b = r.lies(2);
    // H = 3 and B = 6 give atan(6 / 6), which is 45 degrees after gradmass. B = 0 with a positive
    // H makes the quotient infinite and the pitch 90 degrees; if both are 0 the result is NaN.
    r.ergebnis(gradmass(std::atan(h * 2.0 / b)));
}

void rechne_e_18_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_18_2");
    beschrifte(r, {B, D1}, H);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double b = r.lies(1), d1 = r.lies(2);
    // The triangle spans half the roof, from the eaves to below the ridge, hence b * 0.5: B = 8
    // and D1 = 45 give H = 4.
    r.ergebnis(tan_grad(d1) * (b * 0.5));
}

void rechne_e_18_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_18_3");
    beschrifte(r, {H, D1}, B);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double h = r.lies(1), d1 = r.lies(2);
    const double t = tan_grad(d1);
    // Doubling H turns the half width into the full one: H = 4 and D1 = 45 give B = 8. A pitch of
    // 0 makes t zero, and a positive H then yields infinity instead of a width.
    r.ergebnis((h * 2.0) / t);
}

void formel_e_18(Form1_Zalvano& f)
{
    // Throughout these formulas the first number equals the inputs of one calculation and the
    // second the entries passed to waehle, here two inputs and three unknowns plus the picture.
    Formel h(f, 2, 4);
    h.nach({"D1", "H", "B"});
    h.option(4, T::option_bild);
    // The n-th function must solve for the n-th symbol in nach; a swapped pair would still compile
    // and calculate the wrong quantity.
    h.waehle({rechne_e_18_1, rechne_e_18_2, rechne_e_18_3, zeige_walmdach_verschiedene_neigung});
}

// Dachneigung des Walm: cos D2 = X1 / S2

void rechne_e_19_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_19_1");
    beschrifte(r, {X1_X2, S2_S3}, D2_D3);
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double x1 = r.lies(1), s2 = r.lies(2);
    // X1 is the horizontal run and S2 the slope above it, so X1 = 3 and S2 = 6 give arccos 0.5 =
    // 60 degrees. A real angle needs X1 no longer than S2, because a cosine cannot exceed 1.
    r.ergebnis(gradmass(berechne_arccos(x1 / s2)));
}

void rechne_e_19_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_19_2");
    beschrifte(r, {S2_S3, D2_D3}, X1_X2);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double s2 = r.lies(1), d2 = r.lies(2);
    r.ergebnis(cos_grad(d2) * s2);
}

void rechne_e_19_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_19_3");
    beschrifte(r, {X1_X2, D2_D3}, S2_S3);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double x1 = r.lies(1), d2 = r.lies(2);
    // Inverse of rechne_e_19_2: X1 = 3 and D2 = 60 give 3 / 0.5 = 6. Towards 90 degrees the cosine
    // approaches 0 and the rafter length grows without limit.
    r.ergebnis(x1 / cos_grad(d2));
}

void formel_e_19(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D2-D3", "X1-X2", "S2-S3"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_19_1, rechne_e_19_2, rechne_e_19_3, zeige_walmdach_verschiedene_neigung});
}

// Sparrenlänge: S1^2 = (B/2)^2 + H^2

void rechne_e_20_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_20_1");
    beschrifte(r, {B, H}, S1);
    const double b = r.lies(1), h = r.lies(2);
    const double hb = b * 0.5;
    // Only half the width lies under one rafter: B = 6 and H = 4 give legs 3 and 4 and a rafter of
    // 5.
    r.ergebnis(berechne_hypotenuse(hb, h));
}

void rechne_e_20_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_20_2");
    beschrifte(r, {S1, H}, B);
    const double s1 = r.lies(1), h = r.lies(2);
    // The hypotenuse goes first into berechne_kathete and the known leg second. S1 = 5 and H = 4
    // give the half width 3, doubled to B = 6. A real triangle needs S1 at least as long as H.
    r.ergebnis(berechne_kathete(s1, h) * 2.0);
}

void rechne_e_20_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_20_3");
    beschrifte(r, {S1, B}, H);
    const double s1 = r.lies(1), b = r.lies(2);
    const double hb = b * 0.5;
    // The width is halved before the call, because the leg belonging to S1 is B / 2: S1 = 5 and B
    // = 6 give H = 4.
    r.ergebnis(berechne_kathete(s1, hb));
}

void formel_e_20(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"S1", "B", "H"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_20_1, rechne_e_20_2, rechne_e_20_3, zeige_walmdach_verschiedene_neigung});
}

// Sparrenlänge d. Walm: S2^2 = X1^2 + H^2

void rechne_e_21_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_21_1");
    beschrifte(r, {X1_X2, H}, S2_S3);
    const double x1 = r.lies(1), h = r.lies(2);
    // Unlike B in e_20, X1 is already the full horizontal leg and is not halved: X1 = 3 and H = 4
    // give S2 = 5.
    r.ergebnis(berechne_hypotenuse(x1, h));
}

void rechne_e_21_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_21_2");
    beschrifte(r, {S2_S3, H}, X1_X2);
    const double s2 = r.lies(1), h = r.lies(2);
    r.ergebnis(berechne_kathete(s2, h));
}

void rechne_e_21_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_21_3");
    beschrifte(r, {S2_S3, X1_X2}, H);
    const double s2 = r.lies(1), x1 = r.lies(2);
    // Both hip ends rise to the same ridge, so S2 with X1 and S3 with X2 must lead to the same H;
    // mixing the ends gives a height that fits neither.
    r.ergebnis(berechne_kathete(s2, x1));
}

void formel_e_21(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"S2-S3", "X1-X2", "H"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_21_1, rechne_e_21_2, rechne_e_21_3, zeige_walmdach_verschiedene_neigung});
}

// Dachhöhe: H = X1 * tan D2

void rechne_e_22_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_22_1");
    beschrifte(r, {X1_X2, D2_D3}, H);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double x1 = r.lies(1), d2 = r.lies(2);
    // The pitch is entered in degrees and converted by tan_grad: X1 = 3 and D2 = 45 give H = 3.
    r.ergebnis(tan_grad(d2) * x1);
}

void rechne_e_22_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_22_2");
    beschrifte(r, {H, D2_D3}, X1_X2);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double h = r.lies(1), d2 = r.lies(2);
    r.ergebnis(h / tan_grad(d2));
}

void rechne_e_22_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_22_3");
    beschrifte(r, {H, X1_X2}, D2_D3);
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double h = r.lies(1), x1 = r.lies(2);
    // Counterpart to rechne_e_18_1 without the factor 2, since X1 is a whole leg: H = 3 and X1 = 3
    // give 45 degrees.
    r.ergebnis(gradmass(std::atan(h / x1)));
}

void formel_e_22(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"H", "X1-X2", "D2-D3"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_22_1, rechne_e_22_2, rechne_e_22_3, zeige_walmdach_verschiedene_neigung});
}

// Firstlänge: F = T - X1 - X2. The calculations read nothing that tells which principal ran them: the
// off-centre ridge formula runs them as well.

void rechne_e_23_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_23_1");
    beschrifte(r, {Tl, X1, X2}, F);
    const double t = r.lies(1), x1 = r.lies(2), x2 = r.lies(3);
    // T = 12, X1 = 3 and X2 = 2 leave F = 7. If the hips together equal T the ridge shrinks to a
    // point and F is 0; longer hips give a negative F, which is passed on as it is.
    r.ergebnis((t - x1) - x2);
}

void rechne_e_23_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_23_2");
    beschrifte(r, {F, X1, X2}, Tl);
    const double fl = r.lies(1), x1 = r.lies(2), x2 = r.lies(3);
    r.ergebnis((fl + x1) + x2);
}

void rechne_e_23_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_23_3");
    beschrifte(r, {Tl, F, X2}, X1);
    const double t = r.lies(1), fl = r.lies(2), x2 = r.lies(3);
    r.ergebnis((t - fl) - x2);
}

void rechne_e_23_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_23_4");
    beschrifte(r, {Tl, F, X1}, X2);
    const double t = r.lies(1), fl = r.lies(2), x1 = r.lies(3);
    r.ergebnis((t - fl) - x1);
}

void formel_e_23(Form1_Zalvano& f)
{
    // Three inputs and four unknowns here, so the picture moves to option 5; the number in
    // h.option has to follow whenever an unknown is added.
    Formel h(f, 3, 5);
    h.nach({"F", "T", "X1", "X2"});
    h.option(5, T::option_bild);
    h.waehle(
        {rechne_e_23_1, rechne_e_23_2, rechne_e_23_3, rechne_e_23_4, zeige_walmdach_verschiedene_neigung});
}

// Gradlänge: G = sqrt((B * 0,5)^2 + S^2)

void rechne_e_24_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_24_1");
    beschrifte(r, {B, S2_S3}, G1_G2);
    const double b = r.lies(1), s = r.lies(2);
    const double halb = b * 0.5;
    // This triangle lies in the sloping hip face: half the eaves and the hip rafter S are its
    // legs. B = 6 and S = 4 give G = 5.
    r.ergebnis(berechne_hypotenuse(halb, s));
}

void rechne_e_24_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_24_2");
    beschrifte(r, {G1_G2, S2_S3}, B);
    const double g = r.lies(1), s = r.lies(2);
    r.ergebnis(berechne_kathete(g, s) * 2.0);
}

void rechne_e_24_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_24_3");
    beschrifte(r, {G1_G2, B}, S2_S3);
    const double g = r.lies(1), b = r.lies(2);
    const double halb = b * 0.5;
    // The half width must stay below G, otherwise no rafter length is left under the root.
    r.ergebnis(berechne_kathete(g, halb));
}

void formel_e_24(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G1-G2", "B", "S2-S3"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_24_1, rechne_e_24_2, rechne_e_24_3, zeige_walmdach_verschiedene_neigung});
}

// Walmlänge: X1 = sqrt(G1 * G1 - S1 * S1)

void rechne_e_25_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_25_1");
    beschrifte(r, {G1_G2, S1}, X1_X2);
    const double g1 = r.lies(1), s1 = r.lies(2);
    // Here the triangle lies in the side face, with S1 and X1 as legs. It agrees with e_24,
    // because both routes give G^2 = X1^2 + (B/2)^2 + H^2 for the same roof.
    r.ergebnis(berechne_kathete(g1, s1));
}

void rechne_e_25_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_25_2");
    beschrifte(r, {X1_X2, S1}, G1_G2);
    const double x1 = r.lies(1), s1 = r.lies(2);
    r.ergebnis(berechne_hypotenuse(x1, s1));
}

void rechne_e_25_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_25_3");
    beschrifte(r, {G1_G2, X1_X2}, S1);
    const double g1 = r.lies(1), x1 = r.lies(2);
    r.ergebnis(berechne_kathete(g1, x1));
}

void formel_e_25(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"X1-X2", "G1-G2", "S1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_25_1, rechne_e_25_2, rechne_e_25_3, zeige_walmdach_verschiedene_neigung});
}

// Dachfläche Giebel: A1 = B * S2 * 0,5

void rechne_e_26_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_26_1");
    beschrifte(r, {B, S2_S3}, A1_A3);
    const double b = r.lies(1), s2 = r.lies(2);
    // One triangular hip face, not both: B = 6 and S2 = 5 give 15. The other end needs its own run
    // with S3.
    r.ergebnis(b * s2 * 0.5);
}

void rechne_e_26_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_26_2");
    beschrifte(r, {A1_A3, S2_S3}, B);
    const double a1 = r.lies(1), s2 = r.lies(2);
    r.ergebnis(a1 * 2.0 / s2);
}

void rechne_e_26_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_26_3");
    beschrifte(r, {A1_A3, B}, S2_S3);
    const double a1 = r.lies(1), b = r.lies(2);
    r.ergebnis(a1 * 2.0 / b);
}

void formel_e_26(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"A1-A3", "B", "S2-S3"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_26_1, rechne_e_26_2, rechne_e_26_3, zeige_walmdach_verschiedene_neigung});
}

// Dachfläche Seite: A2 = (X1 * 0,5 + F + X2 * 0,5) * S1
// Seitenfläche als Trapez: die Hälften der Walmlängen werden mit 0,5 multipliziert, nicht durch 2 geteilt.

void rechne_e_27_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_27_1");
    beschrifte(r, {S1, F, X1, X2}, A2_A4);
    const double s1 = r.lies(1), fl = r.lies(2), x1 = r.lies(3), x2 = r.lies(4);
    // The bracket is the mean of eaves and ridge, as T = F + X1 + X2. S1 = 5, F = 7, X1 = 3 and X2
    // = 2 give 9.5 * 5 = 47.5 for one side.
    r.ergebnis((x1 * 0.5 + fl + x2 * 0.5) * s1);
}

void rechne_e_27_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_27_2");
    beschrifte(r, {A2_A4, F, X1, X2}, S1);
    const double a2 = r.lies(1), fl = r.lies(2), x1 = r.lies(3), x2 = r.lies(4);
    r.ergebnis(a2 / (x1 * 0.5 + fl + x2 * 0.5));
}

void rechne_e_27_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_27_3");
    beschrifte(r, {A2_A4, S1, X1, X2}, F);
    const double a2 = r.lies(1), s1 = r.lies(2), x1 = r.lies(3), x2 = r.lies(4);
    // a2 / s1 recovers the mean length; with the numbers above 47.5 / 5 = 9.5, less 1.5 and 1
    // leaves F = 7.
    r.ergebnis(a2 / s1 - x1 * 0.5 - x2 * 0.5);
}

void rechne_e_27_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_27_4");
    beschrifte(r, {A2_A4, S1, F, X2}, X1);
    const double a2 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), x2 = r.lies(4);
    // What remains after F and half of X2 is half of X1, hence the doubling at the end: (9.5 - 7 -
    // 1) * 2 = 3.
    r.ergebnis((a2 / s1 - fl - x2 * 0.5) * 2.0);
}

void rechne_e_27_5(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_27_5");
    beschrifte(r, {A2_A4, S1, F, X1}, X2);
    const double a2 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), x1 = r.lies(4);
    r.ergebnis((a2 / s1 - fl - x1 * 0.5) * 2.0);
}

void formel_e_27(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    h.nach({"A2-A4", "S1", "F", "X1", "X2"});
    h.option(6, T::option_bild);
    h.waehle({rechne_e_27_1, rechne_e_27_2, rechne_e_27_3, rechne_e_27_4, rechne_e_27_5,
              zeige_walmdach_verschiedene_neigung});
}

// Dachfläche gesamt: Ages = A1 + A2 + A3 + A4
// Die Gesamtfläche zeigt die Bilder der Gesamtfläche des Walmdachs mit schräger Traufe: gleiche Summe.

void rechne_e_17_1_dachneigung(Form1_Zalvano& f)
{
    // The suffix _dachneigung belongs to the function name alone; walmdach.h also declares
    // rechne_e_17_1 with the same parameter, so this function needs a different name while the key
    // stays e_17_1.
    Rechnung r(f, 3, "e_17_1");
    beschrifte(r, {A1, A2, A3, A4}, Ages);
    const double a1 = r.lies(1), a2 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    // All four faces enter singly, so a side area from e_27 is entered for A2 and again for A4: 15
    // + 47.5 + 12 + 47.5 = 122.
    r.ergebnis(a1 + a2 + a3 + a4);
}

void rechne_e_17_2_dachneigung(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_2");
    beschrifte(r, {Ages, A2, A3, A4}, A1);
    const double ages = r.lies(1), a2 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    // Inverse of the sum, as in the three calculations that follow. Parts larger than Ages give a
    // negative area, which is handed to ergebnis unchanged.
    r.ergebnis(ages - a2 - a3 - a4);
}

void rechne_e_17_3_dachneigung(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_3");
    beschrifte(r, {Ages, A1, A3, A4}, A2);
    const double ages = r.lies(1), a1 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    r.ergebnis(ages - a1 - a3 - a4);
}

void rechne_e_17_4_dachneigung(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_4");
    beschrifte(r, {Ages, A1, A2, A4}, A3);
    const double ages = r.lies(1), a1 = r.lies(2), a2 = r.lies(3), a4 = r.lies(4);
    r.ergebnis(ages - a1 - a2 - a4);
}

void rechne_e_17_5_dachneigung(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_5");
    beschrifte(r, {Ages, A1, A2, A3}, A4);
    const double ages = r.lies(1), a1 = r.lies(2), a2 = r.lies(3), a3 = r.lies(4);
    r.ergebnis(ages - a1 - a2 - a3);
}

void formel_e_17_dachneigung(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    h.nach({"Ages", "A1", "A2", "A3", "A4"});
    h.option(6, T::option_bild);
    h.waehle({rechne_e_17_1_dachneigung, rechne_e_17_2_dachneigung, rechne_e_17_3_dachneigung,
              rechne_e_17_4_dachneigung, rechne_e_17_5_dachneigung, zeige_walmdach_verschiedene_neigung});
}
