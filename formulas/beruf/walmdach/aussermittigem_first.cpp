// Dachdecker - Walmdach außermittigem First (e_29 bis e_40). The ridge is off-centre, so each side has its
// own pitch and rafter: the captions name the other side in brackets. The Fristlänge runs the calculations
// of the Firstlänge (verschiedene Dachneigung); side and total area come from that roof as well.
// Every formula of this roof shows the overview picture "e_29_bild" for its "Bild" option.
#include "formulas/beruf/walmdach/walmdach.h"
#include "formulas/beruf/walmdach/walmdach_zeilen.h"

namespace T = Texttabelle;
using walmdach::beschrifte;
using walmdach::Groesse;

namespace {
// The worked numbers in this file belong to one roof: B1 = 5, B2 = 9, B = 14, H = 12, S1 = 13, S2
// = 15, X1 = 16 and S3 = 20.
const Groesse H{"H - Dachhöhe", T::einheit_meter};
const Groesse S1_S2{"S1 (S2) - Sparrenlänge", T::einheit_meter};
const Groesse D1_D2{"D1 (D2) - Dachneigung", T::einheit_grad};
const Groesse S3_S4{"S3 (S4) - Sparrenlänge des Walm", T::einheit_meter};
const Groesse D3_D4{"D3 (D4) - Dachneigung des Walm", T::einheit_grad};
// D1 and D2 also exist without brackets because the angle sum needs both pitches at once; there a
// caption for "either side" would be ambiguous.
const Groesse D1{"D1 - Dachneigung", T::einheit_grad};
const Groesse D2{"D2 - Dachneigung", T::einheit_grad};
const Groesse E{"E - Firstwinkel", T::einheit_grad};
// Here the bracket order is reversed on purpose: S1 is calculated with D2 and S2 with D1, so the
// names outside the brackets belong together, as do those inside.
const Groesse D2_D1{"D2 (D1) - Dachneigung", T::einheit_grad};
const Groesse B{"B - Dachbreite", T::einheit_meter};
const Groesse X1_X2{"X1 (X2) - Walmlänge", T::einheit_meter};
const Groesse B1_B2{"B1 (B2) - Dachbreite bis zum First", T::einheit_meter};
// B1 and B2 stand alone for the same reason as the single pitches: their sum uses both sides at
// once.
const Groesse B1{"B1 - Dachbreite bis zum First", T::einheit_meter};
const Groesse B2{"B2 - Dachbreite bis zum First", T::einheit_meter};
// Reversed like D2_D1: next to G1 (G3) the part width of the other side is needed, B2 for G1 and
// B1 for G3.
const Groesse B2_B1{"B2 (B1) - Dachbreite bis zum First", T::einheit_meter};
const Groesse G1_G3{"G1 (G3) - Gradlänge", T::einheit_meter};
const Groesse G2_G4{"G2 (G4) - Gradlänge", T::einheit_meter};
const Groesse A1_A3{"A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter};

// sin D1 = H / S1 and sin D3 = H / S3
const walmdach::Sinusdreieck neigung{H, S1_S2, D1_D2};
// The order is opposite side, hypotenuse, angle. All three quantities must be defined above, and
// the helpers take both captions and calculation from this one object.
const walmdach::Sinusdreieck neigung_walm{H, S3_S4, D3_D4};

void zeige_uebersicht(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 3, "e_29_bild");
}
} // namespace

// Dachneigung: D1 = arcsin(H / S1) in Grad

void rechne_e_29_1(Form1_Zalvano& f)
{
    // The shared helper divides H by S1: 12 / 13 gives about 67.38 degrees. H can't exceed S1, as
    // no angle has a sine above 1.
    walmdach::rechne_winkel_aus_sinus(f, "e_29_1", neigung);
}

void rechne_e_29_2(Form1_Zalvano& f)
{
    walmdach::rechne_gegenkathete_aus_sinus(f, "e_29_2", neigung);
}

void rechne_e_29_3(Form1_Zalvano& f)
{
    walmdach::rechne_hypotenuse_aus_sinus(f, "e_29_3", neigung);
}

void formel_e_29(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    // The names fill entries 1 to 3, so the picture follows as entry 4. The functions given to
    // waehle must keep this same order, with zeige_uebersicht last.
    h.nach({"D1-D2", "H", "S1-S2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_29_1, rechne_e_29_2, rechne_e_29_3, zeige_uebersicht});
}

// Dachneigung des Walm: D3 = arcsin(H / S3) in Grad

void rechne_e_30_1(Form1_Zalvano& f)
{
    // Same triangle with the hip rafter as hypotenuse: 12 / 20 gives about 36.87 degrees for D3.
    walmdach::rechne_winkel_aus_sinus(f, "e_30_1", neigung_walm);
}

void rechne_e_30_2(Form1_Zalvano& f)
{
    walmdach::rechne_gegenkathete_aus_sinus(f, "e_30_2", neigung_walm);
}

void rechne_e_30_3(Form1_Zalvano& f)
{
    walmdach::rechne_hypotenuse_aus_sinus(f, "e_30_3", neigung_walm);
}

void formel_e_30(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D3-D4", "H", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_30_1, rechne_e_30_2, rechne_e_30_3, zeige_uebersicht});
}

// Fristwinkel: E = (180 - D1) - D2
// Winkelsumme im Querschnitt; gerechnet wird in Grad, die Notizen stehen trotzdem da.

void rechne_e_31_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_31_1");
    beschrifte(r, {D1, D2}, E);
    // Two inputs use rows 1 and 2, so the notes start at row 3.
    r.hinweis(3, notiz_parameter_in_bogenmass());
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double d1 = r.lies(1), d2 = r.lies(2);
    // For the sample roof, 180 - 67.38 - 53.13 leaves about 59.49 degrees at the ridge. Two
    // pitches that add up to 180 or more form no triangle, and the result is then zero or
    // negative.
    r.ergebnis((180.0 - d1) - d2);
}

void rechne_e_31_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_31_2");
    beschrifte(r, {E, D2}, D1);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double e = r.lies(1), d2 = r.lies(2);
    // The angle sum is symmetric, so the same two subtractions give each pitch: 180 - 59.49 -
    // 53.13 is about 67.38.
    r.ergebnis((180.0 - e) - d2);
}

void rechne_e_31_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_31_3");
    beschrifte(r, {D1, E}, D2);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double d1 = r.lies(1), e = r.lies(2);
    r.ergebnis((180.0 - d1) - e);
}

void formel_e_31(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"E", "D1", "D2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_31_1, rechne_e_31_2, rechne_e_31_3, zeige_uebersicht});
}

// Sparrenlänge: S1 = (sin(D2) * B) / sin(E)
// Sinussatz im Querschnitt: B / sin E = S1 / sin D2 (= S2 / sin D1).

void rechne_e_32_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_32_1");
    beschrifte(r, {D2_D1, B, E}, S1_S2);
    // Three inputs push the note down to row 4; a second note, where there is one, takes row 5.
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double d2 = r.lies(1), b = r.lies(2), e = r.lies(3);
    // The rafter lies opposite the pitch of the other side, which is why D2 leads to S1: 0.8 * 14
    // / sin(59.49) is about 13. For S2, D1 has to be entered in row 1.
    r.ergebnis((sin_grad(d2) * b) / sin_grad(e));
}

void rechne_e_32_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_32_2");
    beschrifte(r, {S1_S2, E, B}, D2_D1);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.hinweis(5, notiz_ergebnis_in_grad());
    const double s1 = r.lies(1), e = r.lies(2), b = r.lies(3);
    // The sine rule gives a sine first, here sin(59.49) * 13 / 14, about 0.8; arcsin and gradmass
    // then turn it into the 53.13 degrees of D2.
    r.ergebnis(gradmass(berechne_arcsin((sin_grad(e) * s1) / b)));
}

void rechne_e_32_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_32_3");
    beschrifte(r, {S1_S2, E, D2_D1}, B);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double s1 = r.lies(1), e = r.lies(2), d2 = r.lies(3);
    // The divisor is the sine of the pitch opposite the given rafter, so S1 must be paired with D2
    // and not with D1.
    r.ergebnis((sin_grad(e) * s1) / sin_grad(d2));
}

void rechne_e_32_4(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_32_4");
    beschrifte(r, {D2_D1, B, S1_S2}, E);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.hinweis(5, notiz_ergebnis_in_grad());
    const double d2 = r.lies(1), b = r.lies(2), s1 = r.lies(3);
    r.ergebnis(gradmass(berechne_arcsin((sin_grad(d2) * b) / s1)));
}

void formel_e_32(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    // Four quantities mean three inputs for each calculation and the picture as entry 5.
    h.nach({"S1-S2", "D2-D1", "B", "E"});
    h.option(5, T::option_bild);
    h.waehle({rechne_e_32_1, rechne_e_32_2, rechne_e_32_3, rechne_e_32_4, zeige_uebersicht});
}

// Fristlänge: dieselbe Rechnung wie die Firstlänge des Walmdachs mit verschiedener Dachneigung,
// nur mit dem Übersichtsbild dieser Dachform.
void formel_e_23_aussermittig(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"F", "T", "X1", "X2"});
    h.option(5, T::option_bild);
    // The e_23 functions are shared, so a change to them also affects the other roof; only the
    // last function in this list is specific to this one.
    h.waehle({rechne_e_23_1, rechne_e_23_2, rechne_e_23_3, rechne_e_23_4, zeige_uebersicht});
}

// Sparrenlänge des Walm: S3 = sqrt(X1 * X1 + H * H)

void rechne_e_33_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_33_1");
    beschrifte(r, {X1_X2, H}, S3_S4);
    const double x1 = r.lies(1), h = r.lies(2);
    // The hip rafter rises over the hip length: X1 = 16 and H = 12 give S3 = 20. For S4, X2 is
    // entered instead.
    r.ergebnis(berechne_hypotenuse(x1, h));
}

void rechne_e_33_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_33_2");
    beschrifte(r, {S3_S4, H}, X1_X2);
    const double s3 = r.lies(1), h = r.lies(2);
    // The hypotenuse goes first: sqrt(20^2 - 12^2) = 16. Swapped arguments would put a negative
    // value under the root.
    r.ergebnis(berechne_kathete(s3, h));
}

void rechne_e_33_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_33_3");
    beschrifte(r, {S3_S4, X1_X2}, H);
    const double s3 = r.lies(1), x1 = r.lies(2);
    r.ergebnis(berechne_kathete(s3, x1));
}

void formel_e_33(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"S3-S4", "X1-X2", "H"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_33_1, rechne_e_33_2, rechne_e_33_3, zeige_uebersicht});
}

// Dachhöhe: H = sqrt(S1 * S1 - B1 * B1)

void rechne_e_34_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_34_1");
    beschrifte(r, {S1_S2, B1_B2}, H);
    const double s1 = r.lies(1), b1 = r.lies(2);
    // The rafter is the hypotenuse over its own part width: 13 and 5 give H = 12. The other side,
    // 15 and 9, must give the same height, which makes a handy check.
    r.ergebnis(berechne_kathete(s1, b1));
}

void rechne_e_34_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_34_2");
    beschrifte(r, {B1_B2, H}, S1_S2);
    const double b1 = r.lies(1), h = r.lies(2);
    r.ergebnis(berechne_hypotenuse(b1, h));
}

void rechne_e_34_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_34_3");
    beschrifte(r, {S1_S2, H}, B1_B2);
    const double s1 = r.lies(1), h = r.lies(2);
    // With the height known, each rafter yields its own part width: 13 gives 5 and 15 gives 9.
    r.ergebnis(berechne_kathete(s1, h));
}

void formel_e_34(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"H", "S1-S2", "B1-B2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_34_1, rechne_e_34_2, rechne_e_34_3, zeige_uebersicht});
}

// Dachbreite: B = B1 + B2

void rechne_e_35_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_35_1");
    beschrifte(r, {B1, B2}, B);
    const double b1 = r.lies(1), b2 = r.lies(2);
    // Both part widths are measured to the ridge, so 5 + 9 = 14 is the full width even though the
    // ridge is off-centre.
    r.ergebnis(b1 + b2);
}

void rechne_e_35_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_35_2");
    beschrifte(r, {B, B2}, B1);
    const double b = r.lies(1), b2 = r.lies(2);
    // A part width greater than B makes the difference negative.
    r.ergebnis(b - b2);
}

void rechne_e_35_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_35_3");
    beschrifte(r, {B, B1}, B2);
    const double b = r.lies(1), b1 = r.lies(2);
    r.ergebnis(b - b1);
}

void formel_e_35(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"B", "B1", "B2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_35_1, rechne_e_35_2, rechne_e_35_3, zeige_uebersicht});
}

// Gradlänge gegeben Teilbreite: G1 = sqrt(B2 * B2 + S3 * S3), Hypotenuse über Teilbreite und Sparren des
// Walms

void rechne_e_37_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_37_1");
    beschrifte(r, {B2_B1, S3_S4}, G1_G3);
    const double b2 = r.lies(1), s3 = r.lies(2);
    // B2 = 9 and S3 = 20 give sqrt(481), about 21.93. As S3 already contains X1 and H, this is the
    // spatial length over B2, X1 and H.
    r.ergebnis(berechne_hypotenuse(b2, s3));
}

void rechne_e_37_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_37_2");
    beschrifte(r, {G1_G3, S3_S4}, B2_B1);
    const double g1 = r.lies(1), s3 = r.lies(2);
    // The Gradlänge is the hypotenuse, so it must be longer than the hip rafter subtracted here.
    r.ergebnis(berechne_kathete(g1, s3));
}

void rechne_e_37_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_37_3");
    beschrifte(r, {G1_G3, B2_B1}, S3_S4);
    const double g1 = r.lies(1), b2 = r.lies(2);
    r.ergebnis(berechne_kathete(g1, b2));
}

// Gradlänge gegeben Walmlänge: G2 = sqrt(S1 * S1 + X1 * X1), für den zweiten Sparren G4.

void rechne_e_38_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_38_1");
    beschrifte(r, {S1_S2, X1_X2}, G2_G4);
    const double s1 = r.lies(1), x1 = r.lies(2);
    // S1 = 13 and X1 = 16 give sqrt(425), about 20.62. This hip lies on the B1 side, while G1 lies
    // on the B2 side, so the two differ on an off-centre roof. For G4, enter S2 and X2 together.
    r.ergebnis(berechne_hypotenuse(s1, x1));
}

void rechne_e_38_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_38_2");
    beschrifte(r, {G2_G4, X1_X2}, S1_S2);
    const double g2 = r.lies(1), x1 = r.lies(2);
    r.ergebnis(berechne_kathete(g2, x1));
}

void rechne_e_38_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_38_3");
    beschrifte(r, {G2_G4, S1_S2}, X1_X2);
    const double g2 = r.lies(1), s1 = r.lies(2);
    r.ergebnis(berechne_kathete(g2, s1));
}

void formel_e_37(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G1-G3", "B2-B1", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_37_1, rechne_e_37_2, rechne_e_37_3, zeige_uebersicht});
}

void formel_e_38(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G2-G4", "S1-S2", "X1-X2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_38_1, rechne_e_38_2, rechne_e_38_3, zeige_uebersicht});
}

// Dachbreite bis zum Frist: B1 = S1 * cos(D1)
// Dachbreite einer Seite bis zum First: Ankathete des Sparrens.

void rechne_e_39_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_39_1");
    beschrifte(r, {S1_S2, D1_D2}, B1_B2);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double s1 = r.lies(1), d1 = r.lies(2);
    // The cosine gives the adjacent side: 13 * cos(67.38) is about 5. For B2, both S2 and D2 have
    // to be entered.
    r.ergebnis(s1 * cos_grad(d1));
}

void rechne_e_39_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_39_2");
    beschrifte(r, {B1_B2, D1_D2}, S1_S2);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double b1 = r.lies(1), d1 = r.lies(2);
    // As the pitch nears 90 degrees the cosine nears zero and the rafter length grows without
    // bound.
    r.ergebnis(b1 / cos_grad(d1));
}

void rechne_e_39_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_39_3");
    beschrifte(r, {B1_B2, S1_S2}, D1_D2);
    // No angle is entered here, so only the note on the result is shown, and it moves up to row 3.
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double b1 = r.lies(1), s1 = r.lies(2);
    // The quotient is a cosine, 5 / 13, which leads back to about 67.38 degrees; B1 must not be
    // longer than S1.
    r.ergebnis(gradmass(berechne_arccos(b1 / s1)));
}

void formel_e_39(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"B1-B2", "S1-S2", "D1-D2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_39_1, rechne_e_39_2, rechne_e_39_3, zeige_uebersicht});
}

// Dachfläche Giebel: A1 = (B * S3) * 0,5
// Giebeldreieck über der ganzen Dachbreite.

void rechne_e_40_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_40_1");
    beschrifte(r, {B, S3_S4}, A1_A3);
    const double b = r.lies(1), s3 = r.lies(2);
    // The height of the sloping triangle is the hip rafter, not H: 14 * 20 * 0.5 = 140.
    r.ergebnis((b * s3) * 0.5);
}

void rechne_e_40_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_40_2");
    beschrifte(r, {A1_A3, S3_S4}, B);
    const double a1 = r.lies(1), s3 = r.lies(2);
    // Doubling the area undoes the factor 0.5: 280 / 20 = 14. A zero rafter length leaves no
    // finite width.
    r.ergebnis((a1 * 2.0) / s3);
}

void rechne_e_40_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_40_3");
    beschrifte(r, {A1_A3, B}, S3_S4);
    const double a1 = r.lies(1), b = r.lies(2);
    r.ergebnis((a1 * 2.0) / b);
}

void formel_e_40(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    // Every entry after the area solves for one factor of the product, in the order base, then
    // height.
    h.nach({"A1-A3", "B", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_40_1, rechne_e_40_2, rechne_e_40_3, zeige_uebersicht});
}
