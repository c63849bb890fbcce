// Dachdecker - Walmdach schräge Traufe: Längen, Winkel, Neigungen und Dachflächen (e_1 bis e_17).
// Every formula of this roof shows the one overview picture "e_1_bild" for its "Bild" option.
#include "formulas/beruf/walmdach/walmdach.h"
#include "formulas/beruf/walmdach/walmdach_zeilen.h"

#include <cmath>

namespace T = Texttabelle;
using walmdach::beschrifte;
using walmdach::Groesse;

namespace {
// The worked numbers in this file belong to one roof: B = 8, Z = 6, Y = 10, T2 = 20, T1 = 14, F =
// 8, S1 = S2 = 5 and H = 3.
const Groesse B{"B - Dachbreite", T::einheit_meter};
const Groesse Z{"Z - Differenz Dachlänge", T::einheit_meter};
const Groesse Y{"Y - schräge Trauflänge", T::einheit_meter};
const Groesse S1{"S1 - Sparrenlänge", T::einheit_meter};
const Groesse G1{"G1 - lange Gradlänge", T::einheit_meter};
const Groesse G2{"G2 - kurze Gradlänge", T::einheit_meter};
const Groesse G3{"G3 - gleiche Gradlänge", T::einheit_meter};
const Groesse F{"F - Firstlänge", T::einheit_meter};
const Groesse T1{"T1 - kurze Dachlänge", T::einheit_meter};
const Groesse T2{"T2 - lange Dachlänge", T::einheit_meter};
// E1 and E2 are the angles whose sine is S1 over the long and the short Gradlänge; they are not
// roof pitches.
const Groesse E1{"E1 - Winkel", T::einheit_grad};
const Groesse E2{"E2 - Winkel", T::einheit_grad};
const Groesse S2{"S2 - Sparrenlänge Giebelseite", T::einheit_meter};
const Groesse H{"H - Dachhöhe", T::einheit_meter};
const Groesse D1{"D1 - Dachneigung", T::einheit_grad};
const Groesse D3{"D3 - Dachneigung gerader Giebel", T::einheit_grad};
const Groesse A1{"A1 - Dachfläche schräger Giebel", T::einheit_quadratmeter};
const Groesse A2{"A2 - Dachfläche lange Seite", T::einheit_quadratmeter};
const Groesse A3{"A3 - Dachfläche gerader Giebel", T::einheit_quadratmeter};
const Groesse A4{"A4 - Dachfläche kurze Seite", T::einheit_quadratmeter};
const Groesse Ages{"Ages - Dachfläche gesamt", T::einheit_quadratmeter};

// sin E1 = S1 / G1, sin E2 = S1 / G2 and sin D3 = H / S2
const walmdach::Sinusdreieck gradwinkel_lang{S1, G1, E1};
// Opposite side, hypotenuse, angle, in this order. The captions used must be defined above, and
// the sine helpers of e_7, e_8 and e_12 take rows and calculation from these objects.
const walmdach::Sinusdreieck gradwinkel_kurz{S1, G2, E2};
const walmdach::Sinusdreieck neigung_giebel{H, S2, D3};

void zeige_walmdach_schraege_traufe(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 3, "e_1_bild");
}
} // namespace

// schräge Trauflänge: Y = sqrt(B^2 + Z^2)

void rechne_e_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_1_1");
    beschrifte(r, {B, Z}, Y);
    const double b = r.lies(1), z = r.lies(2);
    // The slanted eaves span the width B and the difference Z at a right angle: 8 and 6 give 10. Y
    // is therefore at least as long as Z, and the short Gradlänge depends on that.
    r.ergebnis(berechne_hypotenuse(b, z));
}

void rechne_e_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_1_2");
    beschrifte(r, {Y, Z}, B);
    const double y = r.lies(1), z = r.lies(2);
    // Y is the hypotenuse and goes first; a Y shorter than Z would put a negative value under the
    // root.
    r.ergebnis(berechne_kathete(y, z));
}

void rechne_e_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_1_3");
    beschrifte(r, {Y, B}, Z);
    const double y = r.lies(1), b = r.lies(2);
    r.ergebnis(berechne_kathete(y, b));
}

void formel_e_1(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    // Three names take entries 1 to 3 and the picture takes entry 4; the functions below must
    // follow in the same order.
    h.nach({"Y", "B", "Z"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_1_1, rechne_e_1_2, rechne_e_1_3, zeige_walmdach_schraege_traufe});
}

// lange Gradlänge: G1 = sqrt((Y/2 + Z/2)^2 + S1^2)

void rechne_e_2_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_2_1");
    beschrifte(r, {Y, Z, S1}, G1);
    const double y = r.lies(1), z = r.lies(2), s1 = r.lies(3);
    // Base of the long hip measured along the eaves: 6 / 2 + 10 / 2 = 8. With S1 = 5 the hip is
    // sqrt(89), about 9.43.
    const double h = z * 0.5 + y * 0.5;
    r.ergebnis(berechne_hypotenuse(h, s1));
}

void rechne_e_2_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_2_2");
    beschrifte(r, {G1, Y, Z}, S1);
    const double g1 = r.lies(1), y = r.lies(2), z = r.lies(3);
    const double h = z * 0.5 + y * 0.5;
    // The half sum has to be rebuilt from Y and Z before the root; S1 is the leg left over beside
    // it.
    r.ergebnis(berechne_kathete(g1, h));
}

void rechne_e_2_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_2_3");
    beschrifte(r, {G1, S1, Z}, Y);
    const double g1 = r.lies(1), s1 = r.lies(2), z = r.lies(3);
    // The root gives the half sum (Y + Z) / 2, so it is doubled before Z is taken off: 8 * 2 - 6 =
    // 10.
    r.ergebnis(berechne_kathete(g1, s1) * 2.0 - z);
}

void rechne_e_2_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_2_4");
    beschrifte(r, {G1, S1, Y}, Z);
    const double g1 = r.lies(1), s1 = r.lies(2), y = r.lies(3);
    // Y and Z enter the half sum alike, so the same step with Y gives 8 * 2 - 10 = 6.
    r.ergebnis(berechne_kathete(g1, s1) * 2.0 - y);
}

void formel_e_2(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    // Four names with three inputs each, so the picture moves to entry 5.
    h.nach({"G1", "S1", "Y", "Z"});
    h.option(5, T::option_bild);
    h.waehle({rechne_e_2_1, rechne_e_2_2, rechne_e_2_3, rechne_e_2_4, zeige_walmdach_schraege_traufe});
}

// kurze Gradlänge: G2 = sqrt((Y/2 - Z/2)^2 + S1^2)

void rechne_e_3_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_3_1");
    beschrifte(r, {Y, Z, S1}, G2);
    const double y = r.lies(1), z = r.lies(2), s1 = r.lies(3);
    // The short side uses the half difference: 10 / 2 - 6 / 2 = 2. With S1 = 5 the hip is
    // sqrt(29), about 5.39. With Z = 0 both hips are equally long.
    const double d = y * 0.5 - z * 0.5;
    r.ergebnis(berechne_hypotenuse(d, s1));
}

void rechne_e_3_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_3_2");
    beschrifte(r, {G2, Y, Z}, S1);
    const double g2 = r.lies(1), y = r.lies(2), z = r.lies(3);
    const double d = y * 0.5 - z * 0.5;
    // Only the square of d counts, but G2 must still be longer than d for a length to remain.
    r.ergebnis(berechne_kathete(g2, d));
}

void rechne_e_3_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_3_3");
    beschrifte(r, {G2, S1, Z}, Y);
    const double g2 = r.lies(1), s1 = r.lies(2), z = r.lies(3);
    // Here Z is added, unlike with the long hip, because the root gives (Y - Z) / 2: 2 * 2 + 6 =
    // 10.
    r.ergebnis(berechne_kathete(g2, s1) * 2.0 + z);
}

void rechne_e_3_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_3_4");
    beschrifte(r, {G2, S1, Y}, Z);
    const double g2 = r.lies(1), s1 = r.lies(2), y = r.lies(3);
    // The doubled root is subtracted from Y: 10 - 2 * 2 = 6. This assumes Y >= Z, as the root
    // yields the size of the half difference without a sign.
    r.ergebnis(y - berechne_kathete(g2, s1) * 2.0);
}

void formel_e_3(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"G2", "S1", "Y", "Z"});
    h.option(5, T::option_bild);
    h.waehle({rechne_e_3_1, rechne_e_3_2, rechne_e_3_3, rechne_e_3_4, zeige_walmdach_schraege_traufe});
}

// gleiche Gradlänge: G3 = sqrt((B/2)^2 + S1^2)

void rechne_e_4_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_4_1");
    beschrifte(r, {B, S1}, G3);
    const double b = r.lies(1), s1 = r.lies(2);
    // At the straight gable both hips start half the width from the middle, so one formula serves
    // both: 4 and 5 give sqrt(41), about 6.40.
    const double h = b * 0.5;
    r.ergebnis(berechne_hypotenuse(h, s1));
}

void rechne_e_4_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_4_2");
    beschrifte(r, {G3, S1}, B);
    const double g3 = r.lies(1), s1 = r.lies(2);
    // The root yields half the width, so it is doubled to get the full B.
    r.ergebnis(berechne_kathete(g3, s1) * 2.0);
}

void rechne_e_4_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_4_3");
    beschrifte(r, {G3, B}, S1);
    const double g3 = r.lies(1), b = r.lies(2);
    const double h = b * 0.5;
    r.ergebnis(berechne_kathete(g3, h));
}

void formel_e_4(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G3", "B", "S1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_4_1, rechne_e_4_2, rechne_e_4_3, zeige_walmdach_schraege_traufe});
}

// Firstlänge: F = T2 - B/2 - Y/2 - Z/2

void rechne_e_5_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_5_1");
    beschrifte(r, {T2, B, Y, Z}, F);
    const double t2 = r.lies(1), b = r.lies(2), y = r.lies(3), z = r.lies(4);
    // B / 2 is taken off at the straight gable and (Y + Z) / 2 at the slanted one: 20 - 4 - 5 - 3
    // = 8. The halves together must not exceed T2, or the ridge length turns negative.
    r.ergebnis(((t2 - b * 0.5) - y * 0.5) - z * 0.5);
}

void rechne_e_5_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_5_2");
    beschrifte(r, {F, B, Y, Z}, T2);
    // The ridge length is called fl because f is already the form parameter. Adding the halves
    // back gives 4 + 8 + 5 + 3 = 20.
    const double fl = r.lies(1), b = r.lies(2), y = r.lies(3), z = r.lies(4);
    r.ergebnis(((b * 0.5 + fl) + y * 0.5) + z * 0.5);
}

void rechne_e_5_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_5_3");
    beschrifte(r, {T2, F, Y, Z}, B);
    const double t2 = r.lies(1), fl = r.lies(2), y = r.lies(3), z = r.lies(4);
    // Doubling T2 - F removes all the halves at once: 12 * 2 = 24, and 24 - 10 - 6 = 8 for B.
    r.ergebnis(((t2 - fl) * 2.0 - y) - z);
}

void rechne_e_5_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_5_4");
    beschrifte(r, {T2, F, B, Z}, Y);
    const double t2 = r.lies(1), fl = r.lies(2), b = r.lies(3), z = r.lies(4);
    // The same doubled difference less B and Z: 24 - 8 - 6 = 10. This Y must also fit sqrt(B^2 +
    // Z^2), which is not checked here.
    r.ergebnis(((t2 - fl) * 2.0 - b) - z);
}

void rechne_e_5_5(Form1_Zalvano& f) // Y stands in row 3, B in row 4
{
    Rechnung r(f, 3, "e_5_5");
    beschrifte(r, {T2, F, Y, B}, Z);
    const double t2 = r.lies(1), fl = r.lies(2), y = r.lies(3), b = r.lies(4);
    // The reading order follows the captions, not the order in the formula: 24 - 10 - 8 = 6.
    r.ergebnis(((t2 - fl) * 2.0 - y) - b);
}

void formel_e_5(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    // Five names and four inputs; the picture comes after them as entry 6.
    h.nach({"F", "T2", "B", "Y", "Z"});
    h.option(6, T::option_bild);
    h.waehle({rechne_e_5_1, rechne_e_5_2, rechne_e_5_3, rechne_e_5_4, rechne_e_5_5,
              zeige_walmdach_schraege_traufe});
}

// Dachlänge: Z = T2 - T1

void rechne_e_6_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_6_1");
    beschrifte(r, {T2, Z}, T1);
    const double t2 = r.lies(1), z = r.lies(2);
    // T1 is the short side, so the difference is taken off: 20 - 6 = 14.
    r.ergebnis(t2 - z);
}

void rechne_e_6_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_6_2");
    beschrifte(r, {T1, Z}, T2);
    const double t1 = r.lies(1), z = r.lies(2);
    r.ergebnis(t1 + z);
}

void rechne_e_6_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_6_3");
    beschrifte(r, {T2, T1}, Z);
    const double t2 = r.lies(1), t1 = r.lies(2);
    // The order of the rows fixes the sign: the long length stands in row 1, otherwise Z would
    // come out negative.
    r.ergebnis(t2 - t1);
}

void formel_e_6(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"T1", "T2", "Z"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_6_1, rechne_e_6_2, rechne_e_6_3, zeige_walmdach_schraege_traufe});
}

// Winkel lange Gradlänge: sin E1 = S1 / G1; the note in row 3 is written on every run.

void rechne_e_7_1(Form1_Zalvano& f)
{
    // The helper divides S1 by G1: 5 / 9.43 gives about 32 degrees. The rows and their captions
    // come from gradwinkel_lang, so a change there affects all three calculations of e_7.
    walmdach::rechne_winkel_aus_sinus(f, "e_7_1", gradwinkel_lang);
}

void rechne_e_7_2(Form1_Zalvano& f)
{
    walmdach::rechne_gegenkathete_aus_sinus(f, "e_7_2", gradwinkel_lang);
}

void rechne_e_7_3(Form1_Zalvano& f)
{
    walmdach::rechne_hypotenuse_aus_sinus(f, "e_7_3", gradwinkel_lang);
}

void formel_e_7(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"E1", "S1", "G1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_7_1, rechne_e_7_2, rechne_e_7_3, zeige_walmdach_schraege_traufe});
}

// Winkel kurze Gradlänge: sin E2 = S1 / G2

void rechne_e_8_1(Form1_Zalvano& f)
{
    // With the same S1 the shorter hip gives the larger angle: 5 / 5.39 leads to about 68.2
    // degrees.
    walmdach::rechne_winkel_aus_sinus(f, "e_8_1", gradwinkel_kurz);
}

void rechne_e_8_2(Form1_Zalvano& f)
{
    walmdach::rechne_gegenkathete_aus_sinus(f, "e_8_2", gradwinkel_kurz);
}

void rechne_e_8_3(Form1_Zalvano& f)
{
    walmdach::rechne_hypotenuse_aus_sinus(f, "e_8_3", gradwinkel_kurz);
}

void formel_e_8(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"E2", "S1", "G2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_8_1, rechne_e_8_2, rechne_e_8_3, zeige_walmdach_schraege_traufe});
}

// Sparrenlänge Giebelseite: S2 = sqrt(G3^2 - (B/2)^2)

void rechne_e_9_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_9_1");
    beschrifte(r, {G3, B}, S2);
    const double g3 = r.lies(1), b = r.lies(2);
    // G3 runs to the corner, half the width from the middle, so only B / 2 belongs in the
    // triangle: sqrt(41 - 16) = 5.
    const double h = b * 0.5;
    r.ergebnis(berechne_kathete(g3, h));
}

void rechne_e_9_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_9_2");
    beschrifte(r, {S2, B}, G3);
    const double s2 = r.lies(1), b = r.lies(2);
    const double h = b * 0.5;
    r.ergebnis(berechne_hypotenuse(s2, h));
}

void rechne_e_9_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_9_3");
    beschrifte(r, {G3, S2}, B);
    const double g3 = r.lies(1), s2 = r.lies(2);
    // The leg found is half the gable width; without the factor 2 the result would be B / 2.
    r.ergebnis(berechne_kathete(g3, s2) * 2.0);
}

void formel_e_9(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"S2", "G3", "B"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_9_1, rechne_e_9_2, rechne_e_9_3, zeige_walmdach_schraege_traufe});
}

// Dachhöhe: S2^2 = H^2 + (B/2)^2

void rechne_e_10_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_10_1");
    beschrifte(r, {S2, B}, H);
    const double s2 = r.lies(1), b = r.lies(2);
    // The gable rafter rises to the height over half the width: sqrt(25 - 16) = 3.
    r.ergebnis(berechne_kathete(s2, b * 0.5));
}

void rechne_e_10_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_10_2");
    beschrifte(r, {H, B}, S2);
    const double h = r.lies(1), b = r.lies(2);
    // The two legs may be passed in either order because their squares are added; berechne_kathete
    // does not allow this.
    r.ergebnis(berechne_hypotenuse(b * 0.5, h));
}

void rechne_e_10_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_10_3");
    beschrifte(r, {S2, H}, B);
    const double s2 = r.lies(1), h = r.lies(2);
    // S2 = 5 and H = 3 leave half a width of 4, so B = 8. S2 equal to H would mean a vertical
    // gable with width 0.
    r.ergebnis(berechne_kathete(s2, h) * 2.0);
}

void formel_e_10(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"H", "S2", "B"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_10_1, rechne_e_10_2, rechne_e_10_3, zeige_walmdach_schraege_traufe});
}

// Dachneigung: sin D1 = H / S1. Row 3 states that the slanted gable has the same pitch, row 4 the note.

namespace {
// All three e_11 calculations call this, so the statement about the equal pitch stays the same
// whichever quantity is wanted.
void hinweis_gleiche_neigung(Rechnung& r)
{
    // The chain has to start with a std::string, since two plain literals can't be joined with +.
    // The second caption is written out because this file has no Groesse for D2.
    r.hinweis(3, std::string(T::hinweis_es_gilt) + D1.text + " = " + "D2 - Dachneigung schräger Giebel");
}
} // namespace

void rechne_e_11_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_11_1");
    beschrifte(r, {H, S1}, D1);
    hinweis_gleiche_neigung(r);
    // Row 3 already holds the statement on the equal pitch, so the note moves to row 4. The shared
    // sine helper puts its note in row 3, and so e_11 is calculated here by hand.
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double h = r.lies(1), s1 = r.lies(2);
    // 3 / 5 = 0.6 leads to about 36.87 degrees. Swapping the rows would give 1.67, which is no
    // sine of any angle.
    r.ergebnis(gradmass(berechne_arcsin(h / s1)));
}

void rechne_e_11_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_11_2");
    beschrifte(r, {S1, D1}, H);
    hinweis_gleiche_neigung(r);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double s1 = r.lies(1), d1 = r.lies(2);
    // The angle is entered in degrees and sin_grad takes it as such: 0.6 * 5 = 3.
    r.ergebnis(sin_grad(d1) * s1);
}

void rechne_e_11_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_11_3");
    beschrifte(r, {H, D1}, S1);
    hinweis_gleiche_neigung(r);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double h = r.lies(1), d1 = r.lies(2);
    // A pitch of 0 degrees has the sine 0, so no finite rafter length results.
    r.ergebnis(h / sin_grad(d1));
}

void formel_e_11(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D1", "H", "S1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_11_1, rechne_e_11_2, rechne_e_11_3, zeige_walmdach_schraege_traufe});
}

// Dachneigung gerader Giebel: sin D3 = H / S2

void rechne_e_12_1(Form1_Zalvano& f)
{
    // Uses H and S2 instead of H and S1; on the sample roof both rafters are 5 long, so D3 matches
    // D1 at about 36.87 degrees.
    walmdach::rechne_winkel_aus_sinus(f, "e_12_1", neigung_giebel);
}

void rechne_e_12_2(Form1_Zalvano& f)
{
    walmdach::rechne_gegenkathete_aus_sinus(f, "e_12_2", neigung_giebel);
}

void rechne_e_12_3(Form1_Zalvano& f)
{
    walmdach::rechne_hypotenuse_aus_sinus(f, "e_12_3", neigung_giebel);
}

void formel_e_12(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D3", "H", "S2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_12_1, rechne_e_12_2, rechne_e_12_3, zeige_walmdach_schraege_traufe});
}

// Dachfläche schräger Giebel: A1 = Y * S1 * 0,5

void rechne_e_13_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_13_1");
    beschrifte(r, {Y, S1}, A1);
    const double y = r.lies(1), s1 = r.lies(2);
    // A triangle over the slanted eaves with the rafter as height: 10 * 5 * 0.5 = 25. The base is
    // Y and not the shorter B.
    r.ergebnis(y * s1 * 0.5);
}

void rechne_e_13_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_13_2");
    beschrifte(r, {A1, S1}, Y);
    const double a1 = r.lies(1), s1 = r.lies(2);
    // Doubling the area leaves the product of base and height: 50 / 5 = 10 for Y.
    r.ergebnis(a1 * 2.0 / s1);
}

void rechne_e_13_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_13_3");
    beschrifte(r, {A1, Y}, S1);
    const double a1 = r.lies(1), y = r.lies(2);
    r.ergebnis(a1 * 2.0 / y);
}

void formel_e_13(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"A1", "Y", "S1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_13_1, rechne_e_13_2, rechne_e_13_3, zeige_walmdach_schraege_traufe});
}

// Dachfläche lange Seite: A2 = ((B + Y + Z) * 0,25 + F) * S1

void rechne_e_14_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_14_1");
    beschrifte(r, {S1, F, B, Y, Z}, A2);
    const double s1 = r.lies(1), fl = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    // The long side is a trapezium with the parallel sides T2 and F. As T2 = F + (B + Y + Z) / 2,
    // their mean is F + (B + Y + Z) / 4, so T2 is not asked for: (24 * 0.25 + 8) * 5 = 70.
    r.ergebnis(((b + y + z) * 0.25 + fl) * s1);
}

void rechne_e_14_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_14_2");
    beschrifte(r, {A2, F, B, Y, Z}, S1);
    const double a2 = r.lies(1), fl = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    // The brackets hold the mean length, 14, and 70 / 14 = 5. They must stay around the whole sum,
    // or F would be added after the division.
    r.ergebnis(a2 / ((b + y + z) * 0.25 + fl));
}

void rechne_e_14_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_14_3");
    beschrifte(r, {A2, S1, B, Y, Z}, F);
    const double a2 = r.lies(1), s1 = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    // A2 / S1 is the mean length 14; taking off the quarter sum 6 leaves the ridge length 8.
    r.ergebnis(a2 / s1 - (b + y + z) * 0.25);
}

void rechne_e_14_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_14_4");
    beschrifte(r, {A2, S1, F, Y, Z}, B);
    const double a2 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), y = r.lies(4), z = r.lies(5);
    // (14 - 8) * 4 = 24 is the full sum B + Y + Z; less 10 and 6, B = 8 remains. The factor 4
    // undoes the 0.25.
    r.ergebnis((a2 / s1 - fl) * 4.0 - y - z);
}

void rechne_e_14_5(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_14_5");
    beschrifte(r, {A2, S1, F, B, Z}, Y);
    const double a2 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), b = r.lies(4), z = r.lies(5);
    r.ergebnis((a2 / s1 - fl) * 4.0 - b - z);
}

void rechne_e_14_6(Form1_Zalvano& f) // Y stands in row 4, B in row 5
{
    Rechnung r(f, 3, "e_14_6");
    beschrifte(r, {A2, S1, F, Y, B}, Z);
    const double a2 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), y = r.lies(4), b = r.lies(5);
    // The sum of 24 again, now less Y and B: 24 - 10 - 8 = 6.
    r.ergebnis((a2 / s1 - fl) * 4.0 - y - b);
}

void formel_e_14(Form1_Zalvano& f)
{
    Formel h(f, 5, 7);
    // Six names with five inputs each, so the picture is entry 7. The names follow the numbering
    // of the functions, not the order of the rows.
    h.nach({"A2", "S1", "F", "B", "Y", "Z"});
    h.option(7, T::option_bild);
    h.waehle({rechne_e_14_1, rechne_e_14_2, rechne_e_14_3, rechne_e_14_4, rechne_e_14_5, rechne_e_14_6,
              zeige_walmdach_schraege_traufe});
}

// Dachfläche gerader Giebel: A3 = B * S2 / 2

void rechne_e_15_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_15_1");
    beschrifte(r, {B, S2}, A3);
    const double b = r.lies(1), s2 = r.lies(2);
    // The triangle of the straight gable stands on B and takes its own rafter S2 as height: 8 * 5
    // * 0.5 = 20.
    r.ergebnis((b * s2) * 0.5);
}

void rechne_e_15_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_15_2");
    beschrifte(r, {A3, S2}, B);
    const double a3 = r.lies(1), s2 = r.lies(2);
    r.ergebnis((a3 * 2.0) / s2);
}

void rechne_e_15_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_15_3");
    beschrifte(r, {A3, B}, S2);
    const double a3 = r.lies(1), b = r.lies(2);
    // The doubled area over the base gives the rafter: 40 / 8 = 5.
    r.ergebnis((a3 * 2.0) / b);
}

void formel_e_15(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"A3", "B", "S2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_15_1, rechne_e_15_2, rechne_e_15_3, zeige_walmdach_schraege_traufe});
}

// Dachfläche kurze Seite: A4 = ((B + Y - Z) * 0,25 + F) * S1

void rechne_e_16_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_16_1");
    beschrifte(r, {S1, F, B, Y, Z}, A4);
    const double s1 = r.lies(1), fl = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    // Same trapezium as the long side, but with T1 = T2 - Z as the lower edge, which turns the
    // sign of Z: the mean is 12 * 0.25 + 8 = 11 and the area 11 * 5 = 55.
    r.ergebnis(((b + y - z) * 0.25 + fl) * s1);
}

void rechne_e_16_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_16_2");
    beschrifte(r, {A4, F, B, Y, Z}, S1);
    const double a4 = r.lies(1), fl = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    // Divides by the mean length of the short side: 55 / 11 = 5, the same rafter as on the long
    // side.
    r.ergebnis(a4 / ((b + y - z) * 0.25 + fl));
}

void rechne_e_16_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_16_3");
    beschrifte(r, {A4, S1, B, Y, Z}, F);
    const double a4 = r.lies(1), s1 = r.lies(2), b = r.lies(3), y = r.lies(4), z = r.lies(5);
    r.ergebnis(a4 / s1 - (b + y - z) * 0.25);
}

void rechne_e_16_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_16_4");
    beschrifte(r, {A4, S1, F, Y, Z}, B);
    const double a4 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), y = r.lies(4), z = r.lies(5);
    // Z was subtracted in the sum, so it is added when solving for B: (11 - 8) * 4 = 12, then 12 -
    // 10 + 6 = 8.
    r.ergebnis((a4 / s1 - fl) * 4.0 - y + z);
}

void rechne_e_16_5(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_16_5");
    beschrifte(r, {A4, S1, F, B, Z}, Y);
    const double a4 = r.lies(1), s1 = r.lies(2), fl = r.lies(3), b = r.lies(4), z = r.lies(5);
    // The sign of Z stays positive here too: 12 - 8 + 6 = 10.
    r.ergebnis((a4 / s1 - fl) * 4.0 - b + z);
}

void rechne_e_16_6(Form1_Zalvano& f) // rows B, Y, A4, S1, F
{
    Rechnung r(f, 3, "e_16_6");
    beschrifte(r, {B, Y, A4, S1, F}, Z);
    const double b = r.lies(1), y = r.lies(2), a4 = r.lies(3), s1 = r.lies(4), fl = r.lies(5);
    // Z is what B + Y exceeds the fourfold difference by: 18 - 12 = 6. This is why B and Y come
    // before the area in the rows.
    r.ergebnis((b + y) - (a4 / s1 - fl) * 4.0);
}

void formel_e_16(Form1_Zalvano& f)
{
    Formel h(f, 5, 7);
    h.nach({"A4", "S1", "F", "B", "Y", "Z"});
    h.option(7, T::option_bild);
    h.waehle({rechne_e_16_1, rechne_e_16_2, rechne_e_16_3, rechne_e_16_4, rechne_e_16_5, rechne_e_16_6,
              zeige_walmdach_schraege_traufe});
}

// Dachfläche gesamt: Ages = A1 + A2 + A3 + A4

void rechne_e_17_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_1");
    beschrifte(r, {A1, A2, A3, A4}, Ages);
    const double a1 = r.lies(1), a2 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    // The sample roof gives 25 + 70 + 20 + 55 = 170. The four areas are entered by hand and not
    // taken over from e_13 to e_16.
    r.ergebnis(((a1 + a2) + a3) + a4);
}

void rechne_e_17_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_2");
    beschrifte(r, {Ages, A2, A3, A4}, A1);
    const double ages = r.lies(1), a2 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    // The total less the three other areas: 170 - 70 - 20 - 55 = 25. If those exceed the total,
    // the result is negative.
    r.ergebnis(((ages - a2) - a3) - a4);
}

void rechne_e_17_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_3");
    beschrifte(r, {Ages, A1, A3, A4}, A2);
    const double ages = r.lies(1), a1 = r.lies(2), a3 = r.lies(3), a4 = r.lies(4);
    // Row 1 holds the total in each of the four reversals; the rows below list the other areas by
    // ascending number, leaving out the wanted one.
    r.ergebnis(((ages - a1) - a3) - a4);
}

void rechne_e_17_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_4");
    beschrifte(r, {Ages, A1, A2, A4}, A3);
    const double ages = r.lies(1), a1 = r.lies(2), a2 = r.lies(3), a4 = r.lies(4);
    r.ergebnis(((ages - a1) - a2) - a4);
}

void rechne_e_17_5(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_17_5");
    beschrifte(r, {Ages, A1, A2, A3}, A4);
    const double ages = r.lies(1), a1 = r.lies(2), a2 = r.lies(3), a3 = r.lies(4);
    r.ergebnis(((ages - a1) - a2) - a3);
}

void formel_e_17(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    // The total is entry 1, so area A1 belongs to entry 2 and rechne_e_17_2, and so on up to A4
    // with rechne_e_17_5.
    h.nach({"Ages", "A1", "A2", "A3", "A4"});
    h.option(6, T::option_bild);
    h.waehle({rechne_e_17_1, rechne_e_17_2, rechne_e_17_3, rechne_e_17_4, rechne_e_17_5,
              zeige_walmdach_schraege_traufe});
}
