// Dreieck allgemein - Inkreisradius (gegeben: 3 Seiten, 1 Winkel), Projektionssatz (gegeben: 2 Seiten,
// 2 Winkel), Umkreisradius (gegeben: 1 Seite, 1 Winkel).
#include "formulas/mathematik/dreieck_allgemein/dreieck_allgemein.h"
#include "formulas/mathematik/dreieck_linien/dreieck_linien.h"
#include "formulas/mathematik/dreieck_linien/dreieck_linien_texte.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;
namespace L = Dreieck_linien;

namespace {

// One side of the triangle with the angle opposite it (Symbol-font letter).
struct Paar
{
    // Caption of the side, used for plain rows and for the result.
    const char* seite;
    // Letter drawn in the Symbol font, so "g" appears as gamma; it goes through winkel_zeile, not
    // through the plain beschrifte.
    const char* winkel;
};
constexpr Paar paar_a{G::seite_a, "a"}, paar_b{G::seite_b, "b"}, paar_c{G::seite_c, "g"};

// Row 8 addresses the result row: the functions that solve for an angle pass 8 here, and the
// others pass an input row. Callers check r.griechisch() first.
void winkel_zeile(Rechnung& r, int zeile, const char* symbol)
{
    r.beschrifte_griechisch(zeile, symbol, G::winkel, T::einheit_grad);
}

// Inkreisradius

void rho_zeile(Rechnung& r, int zeile)
{
    r.beschrifte_griechisch(zeile, "r", L::inkreisradius, T::einheit_centimeter);
}

// rho = (s - x) * tan(phi / 2); rows s, x, phi.
void rechne_inkreis_rho(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, G::halber_umfang, T::einheit_centimeter);
    r.beschrifte(2, p.seite, T::einheit_centimeter);
    // The result caption contains the Greek letter rho, so it is written through row 8 inside this
    // test and there is no beschrifte_ergebnis call as in the functions that solve for s or a
    // side.
    if (r.griechisch()) {
        winkel_zeile(r, 3, p.winkel);
        rho_zeile(r, 8);
    }
    // The three inputs fill rows 1 to 3, so the note goes into row 4. The projection formulas read
    // four rows and put theirs in row 5.
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double s = r.lies(1), x = r.lies(2), phi = r.lies(3);
    // The angle is halved while still in degrees. Sides 3, 4, 5 have s = 6; with x = 5 and its
    // opposite angle 90° the result is (6 - 5) * tan(45°) = 1.
    r.ergebnis((s - x) * tan_grad(phi * 0.5));
}

// s = rho / tan(phi / 2) + x; rows rho, phi, x.
void rechne_inkreis_s(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(3, p.seite, T::einheit_centimeter);
    if (r.griechisch()) {
        winkel_zeile(r, 2, p.winkel);
        rho_zeile(r, 1);
    }
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(G::halber_umfang, T::einheit_centimeter);
    const double rho = r.lies(1), phi = r.lies(2), x = r.lies(3);
    // Continues the same triangle: rho = 1, phi = 90° and x = 5 give 1 / 1 + 5 = 6. An angle of 0
    // makes the tangent, and so the divisor, zero.
    r.ergebnis(rho / tan_grad(phi * 0.5) + x);
}

// x = s - rho / tan(phi / 2); rows s, rho, phi.
void rechne_inkreis_seite(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, G::halber_umfang, T::einheit_centimeter);
    if (r.griechisch()) {
        winkel_zeile(r, 3, p.winkel);
        rho_zeile(r, 2);
    }
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(p.seite, T::einheit_centimeter);
    // The row order differs from rechne_inkreis_s, which has the angle in row 2 and the side in
    // row 3. Captions, Greek rows and lies calls have to be changed together.
    const double s = r.lies(1), rho = r.lies(2), phi = r.lies(3);
    r.ergebnis(s - rho / tan_grad(phi * 0.5));
}

// phi = arctan(rho / (s - x)) * 2; rows rho, s, x.
void rechne_inkreis_winkel(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(2, G::halber_umfang, T::einheit_centimeter);
    r.beschrifte(3, p.seite, T::einheit_centimeter);
    if (r.griechisch()) {
        winkel_zeile(r, 8, p.winkel);
        rho_zeile(r, 1);
    }
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double rho = r.lies(1), s = r.lies(2), x = r.lies(3);
    const double q = rho / (s - x);
    // The arctangent yields half the angle in radians, so it is doubled before the conversion to
    // degrees: rho = 1, s = 6, x = 5 give arctan(1) * 2 = 90°. If x is larger than s, a positive
    // rho leads to a negative angle.
    r.ergebnis(gradmass(std::atan(q) * 2.0));
}

// Projektionssatz. Rows 1 and 2 hold sides, row 3 an angle, row 4 an angle (base and side family) or a
// side (angle family).

void hinweis_parameterwinkel(Rechnung& r)
{
    r.hinweis(5, notiz_parameter_in_bogenmass());
}

// r = x1 * cos(x4) + x2 * cos(x3)
void rechne_projektion(Form1_Zalvano& f, const char* kennung, const char* z1, const char* z2, const char* w3,
                       const char* w4, const char* gesucht)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, z1, T::einheit_centimeter);
    r.beschrifte(2, z2, T::einheit_centimeter);
    hinweis_parameterwinkel(r);
    // Rows 1 to 4 are inputs and row 5 holds the angle note, which leaves row 6 for this second
    // one.
    r.hinweis(6, T::notiz_sinussatz);
    if (r.griechisch()) {
        winkel_zeile(r, 3, w3);
        winkel_zeile(r, 4, w4);
    }
    r.beschrifte_ergebnis(gesucht, T::einheit_centimeter);
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3), x4 = r.lies(4);
    // The pairing is crosswise: the side in row 1 goes with the angle in row 4, the side in row 2
    // with the angle in row 3. For a with b = 4, c = 5, beta about 53.13° in row 3 and gamma = 90°
    // in row 4, this is 4 * 0 + 5 * 0.6 = 3.
    r.ergebnis(x1 * cos_grad(x4) + x2 * cos_grad(x3));
}

// r = (x1 - x2 * cos(x3)) / cos(x4)
void rechne_projektion_seite(Form1_Zalvano& f, const char* kennung, const char* z1, const char* z2,
                             const char* w3, const char* w4, const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, z1, T::einheit_centimeter);
    r.beschrifte(2, z2, T::einheit_centimeter);
    hinweis_parameterwinkel(r);
    if (r.griechisch()) {
        winkel_zeile(r, 3, w3);
        winkel_zeile(r, 4, w4);
    }
    r.beschrifte_ergebnis(gesucht, T::einheit_centimeter);
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3), x4 = r.lies(4);
    // Row 1 is the side standing alone on the left of the projection equation; rows 2 and 3 form
    // the known term that is subtracted from it.
    const double t = x1 - x2 * cos_grad(x3);
    // Row 4 is the angle that multiplies the side sought. With x1 = x2 = 2 and both angles 60° the
    // result is (2 - 2 * 0.5) / 0.5 = 2. As row 4 approaches 90° the divisor goes to zero and the
    // side cannot be determined this way.
    r.ergebnis(t / cos_grad(x4));
}

// angle = arccos((x1 - x2 * cos(x3)) / x4), in degrees
void rechne_projektion_winkel(Form1_Zalvano& f, const char* kennung, const char* z1, const char* z2,
                              const char* w3, const char* z4, const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, z1, T::einheit_centimeter);
    r.beschrifte(2, z2, T::einheit_centimeter);
    // Here row 4 is a side and gets a plain caption in cm, unlike in the two functions above,
    // where it is an angle.
    r.beschrifte(4, z4, T::einheit_centimeter);
    hinweis_parameterwinkel(r);
    r.hinweis(6, notiz_ergebnis_in_grad());
    if (r.griechisch()) {
        winkel_zeile(r, 3, w3);
        winkel_zeile(r, 8, gesucht);
    }
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3), x4 = r.lies(4);
    // The cosine of the angle sought: a = 3, b = 4, gamma = 90° and c = 5 give (3 - 0) / 5 = 0.6,
    // about 53.13°. Inputs that fit no triangle can push q outside -1 to 1, where no real
    // arccosine exists.
    const double q = (x1 - x2 * cos_grad(x3)) / x4;
    r.ergebnis(gradmass(berechne_arccos(q)));
}

// Umkreisradius

// r = x / (sin(phi) * 2); rows x, phi.
void rechne_umkreis_r(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, p.seite, T::einheit_centimeter);
    if (r.griechisch()) winkel_zeile(r, 2, p.winkel);
    r.beschrifte_ergebnis(G::umkreisradius, T::einheit_centimeter);
    const double x = r.lies(1), w = r.lies(2);
    // Side 5 opposite 90° gives 5 / (1 * 2) = 2.5. An angle of 0° makes the divisor zero.
    r.ergebnis(x / (sin_grad(w) * 2.0));
}

// x = (r * 2) * sin(phi); rows r, phi.
void rechne_umkreis_seite(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, G::umkreisradius, T::einheit_centimeter);
    if (r.griechisch()) winkel_zeile(r, 2, p.winkel);
    r.beschrifte_ergebnis(p.seite, T::einheit_centimeter);
    const double radius = r.lies(1), phi = r.lies(2);
    r.ergebnis(radius * 2.0 * sin_grad(phi));
}

// phi = arcsin(x / (r * 2)); rows x, r.
void rechne_umkreis_winkel(Form1_Zalvano& f, const char* kennung, Paar p)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, p.seite, T::einheit_centimeter);
    r.beschrifte(2, G::umkreisradius, T::einheit_centimeter);
    if (r.griechisch()) winkel_zeile(r, 8, p.winkel);
    const double x = r.lies(1), radius = r.lies(2);
    // A side cannot be longer than the diameter, so q above 1 has no real angle. The sine also
    // does not separate phi from 180° - phi: 30° and 150° both have q = 0.5, and the formula
    // yields a single value.
    const double q = x / (radius * 2.0);
    r.ergebnis(gradmass(berechne_arcsin(q)));
}

void zeige_bild_m_174(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_174_bild");
}

// The same name exists in seiten_radien.cpp; the unnamed namespace gives each file its own copy,
// so the two do not clash when linked.
void zeige_bild_m_46(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_46_bild");
}

} // namespace

// Inkreisradius

void rechne_m_181_1(Form1_Zalvano& f)
{
    rechne_inkreis_rho(f, "m_181_1", paar_a);
}
void rechne_m_181_2(Form1_Zalvano& f)
{
    rechne_inkreis_rho(f, "m_181_2", paar_b);
}
void rechne_m_181_3(Form1_Zalvano& f)
{
    rechne_inkreis_rho(f, "m_181_3", paar_c);
}
// In the numbers with three parts the middle digit picks the pair a, b or c, and the last one the
// unknown: 1 for s, 2 for the side, 3 for the angle.
void rechne_m_181_1_1(Form1_Zalvano& f)
{
    rechne_inkreis_s(f, "m_181_1_1", paar_a);
}
void rechne_m_181_1_2(Form1_Zalvano& f)
{
    rechne_inkreis_seite(f, "m_181_1_2", paar_a);
}
void rechne_m_181_1_3(Form1_Zalvano& f)
{
    rechne_inkreis_winkel(f, "m_181_1_3", paar_a);
}
void rechne_m_181_2_1(Form1_Zalvano& f)
{
    rechne_inkreis_s(f, "m_181_2_1", paar_b);
}
void rechne_m_181_2_2(Form1_Zalvano& f)
{
    rechne_inkreis_seite(f, "m_181_2_2", paar_b);
}
void rechne_m_181_2_3(Form1_Zalvano& f)
{
    rechne_inkreis_winkel(f, "m_181_2_3", paar_b);
}
void rechne_m_181_3_1(Form1_Zalvano& f)
{
    rechne_inkreis_s(f, "m_181_3_1", paar_c);
}
void rechne_m_181_3_2(Form1_Zalvano& f)
{
    rechne_inkreis_seite(f, "m_181_3_2", paar_c);
}
void rechne_m_181_3_3(Form1_Zalvano& f)
{
    rechne_inkreis_winkel(f, "m_181_3_3", paar_c);
}

void formel_m_181(Form1_Zalvano& f)
{
    Formel h(f, 3, 14);
    const char* const form[3] = {"p1 ", "p2 ", "p3 "};
    const char* const seite[3] = {"a", "b", "c"};
    // These are Symbol letters for option_griechisch, whereas the equal-looking "a" and "b" in
    // seite are plain text for option.
    const char* const winkel[3] = {"a", "b", "g"};
    // Each form takes four options: rho, s, side, angle. For k = 1 they are 5 to 8, and option 8,
    // beta, meets the eighth entry of the waehle list, rechne_m_181_2_3.
    for (int k = 0; k < 3; ++k) {
        const std::string nach = std::string(form[k]) + T::text_nach;
        h.option_griechisch(4 * k + 1, nach, "r");
        h.option(4 * k + 2, nach + "s");
        h.option(4 * k + 3, nach + seite[k]);
        h.option_griechisch(4 * k + 4, nach, winkel[k]);
    }
    // This option reuses rechne_m_51_1_4 from the general triangle formulas. It reads three sides,
    // which fits the three rows requested above.
    h.option(13, std::string("s ") + T::option_entspricht);
    h.option(14, T::option_bild);
    h.waehle({rechne_m_181_1, rechne_m_181_1_1, rechne_m_181_1_2, rechne_m_181_1_3, rechne_m_181_2,
              rechne_m_181_2_1, rechne_m_181_2_2, rechne_m_181_2_3, rechne_m_181_3, rechne_m_181_3_1,
              rechne_m_181_3_2, rechne_m_181_3_3, rechne_m_51_1_4, zeige_bild_m_174});
}

// Projektionssatz

void rechne_m_182_1(Form1_Zalvano& f) // a = b cos(gamma) + c cos(beta)
{
    rechne_projektion(f, "m_182_1", G::seite_b, G::seite_c, "b", "g", G::seite_a);
}
void rechne_m_182_2(Form1_Zalvano& f) // b = a cos(gamma) + c cos(alpha)
{
    rechne_projektion(f, "m_182_2", G::seite_a, G::seite_c, "a", "g", G::seite_b);
}
void rechne_m_182_3(Form1_Zalvano& f) // c = a cos(beta) + b cos(alpha)
{
    rechne_projektion(f, "m_182_3", G::seite_a, G::seite_b, "a", "b", G::seite_c);
}
// In the side variants, row 3 takes the angle that multiplies the side in row 2, and row 4 the
// angle of the side sought. Swapping "b" and "g" here would still compile but solve a different
// equation.
void rechne_m_182_1_1(Form1_Zalvano& f) // b = (a - c cos(beta)) / cos(gamma)
{
    rechne_projektion_seite(f, "m_182_1_1", G::seite_a, G::seite_c, "b", "g", G::seite_b);
}
void rechne_m_182_1_2(Form1_Zalvano& f) // c = (a - b cos(gamma)) / cos(beta)
{
    rechne_projektion_seite(f, "m_182_1_2", G::seite_a, G::seite_b, "g", "b", G::seite_c);
}
// In the angle variants, row 4 takes the side that multiplies the cosine of the angle sought,
// because that side is the divisor.
void rechne_m_182_1_3(Form1_Zalvano& f) // beta = arccos((a - b cos(gamma)) / c)
{
    rechne_projektion_winkel(f, "m_182_1_3", G::seite_a, G::seite_b, "g", G::seite_c, "b");
}
void rechne_m_182_1_4(Form1_Zalvano& f) // gamma = arccos((a - c cos(beta)) / b)
{
    rechne_projektion_winkel(f, "m_182_1_4", G::seite_a, G::seite_c, "b", G::seite_b, "g");
}
void rechne_m_182_2_1(Form1_Zalvano& f) // a = (b - c cos(alpha)) / cos(gamma)
{
    rechne_projektion_seite(f, "m_182_2_1", G::seite_b, G::seite_c, "a", "g", G::seite_a);
}
void rechne_m_182_2_2(Form1_Zalvano& f) // c = (b - a cos(gamma)) / cos(alpha)
{
    rechne_projektion_seite(f, "m_182_2_2", G::seite_b, G::seite_a, "g", "a", G::seite_c);
}
void rechne_m_182_2_3(Form1_Zalvano& f) // gamma = arccos((b - c cos(alpha)) / a)
{
    rechne_projektion_winkel(f, "m_182_2_3", G::seite_b, G::seite_c, "a", G::seite_a, "g");
}
void rechne_m_182_2_4(Form1_Zalvano& f) // alpha = arccos((b - a cos(gamma)) / c)
{
    rechne_projektion_winkel(f, "m_182_2_4", G::seite_b, G::seite_a, "g", G::seite_c, "a");
}
void rechne_m_182_3_1(Form1_Zalvano& f) // a = (c - b cos(alpha)) / cos(beta)
{
    rechne_projektion_seite(f, "m_182_3_1", G::seite_c, G::seite_b, "a", "b", G::seite_a);
}
void rechne_m_182_3_2(Form1_Zalvano& f) // b = (c - a cos(beta)) / cos(alpha)
{
    rechne_projektion_seite(f, "m_182_3_2", G::seite_c, G::seite_a, "b", "a", G::seite_b);
}
void rechne_m_182_3_3(Form1_Zalvano& f) // beta = arccos((c - b cos(alpha)) / a)
{
    rechne_projektion_winkel(f, "m_182_3_3", G::seite_c, G::seite_b, "a", G::seite_a, "b");
}
void rechne_m_182_3_4(Form1_Zalvano& f) // alpha = arccos((c - a cos(beta)) / b)
{
    rechne_projektion_winkel(f, "m_182_3_4", G::seite_c, G::seite_a, "b", G::seite_b, "a");
}

void formel_m_182(Form1_Zalvano& f)
{
    Formel h(f, 4, 15);
    // Per form: its left side, then the two sides and the two angles of its right side.
    const char* const links[3] = {"a", "b", "c"};
    const char* const seiten[3][2] = {{"b", "c"}, {"a", "c"}, {"a", "b"}};
    // The angle order is not uniform: the second form lists gamma before alpha, the third beta
    // before alpha. It follows the results of the last two functions of each form in the waehle
    // list, so both have to change together.
    const char* const winkel[3][2] = {{"b", "g"}, {"g", "a"}, {"b", "a"}};
    for (int k = 0; k < 3; ++k) {
        // Options for the left side show only the target, while the four rearranged ones are
        // prefixed with the form they come from, such as "a" for the first.
        const std::string vorsatz = std::string(links[k]) + " " + T::text_nach;
        h.option(5 * k + 1, std::string(T::text_nach) + links[k]);
        h.option(5 * k + 2, vorsatz + seiten[k][0]);
        h.option(5 * k + 3, vorsatz + seiten[k][1]);
        h.option_griechisch(5 * k + 4, vorsatz, winkel[k][0]);
        h.option_griechisch(5 * k + 5, vorsatz, winkel[k][1]);
    }
    // Three forms of five options fill all 15 places, so this formula has no picture entry.
    h.waehle({rechne_m_182_1, rechne_m_182_1_1, rechne_m_182_1_2, rechne_m_182_1_3, rechne_m_182_1_4,
              rechne_m_182_2, rechne_m_182_2_1, rechne_m_182_2_2, rechne_m_182_2_3, rechne_m_182_2_4,
              rechne_m_182_3, rechne_m_182_3_1, rechne_m_182_3_2, rechne_m_182_3_3, rechne_m_182_3_4});
}

// Umkreisradius

void rechne_m_183_1(Form1_Zalvano& f)
{
    rechne_umkreis_r(f, "m_183_1", paar_a);
}
void rechne_m_183_2(Form1_Zalvano& f)
{
    rechne_umkreis_r(f, "m_183_2", paar_b);
}
void rechne_m_183_3(Form1_Zalvano& f)
{
    rechne_umkreis_r(f, "m_183_3", paar_c);
}
// The last digit is 1 for the side and 2 for the angle; r itself is the unknown in the variants
// with two-part numbers.
void rechne_m_183_1_1(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_183_1_1", paar_a);
}
void rechne_m_183_1_2(Form1_Zalvano& f)
{
    rechne_umkreis_winkel(f, "m_183_1_2", paar_a);
}
void rechne_m_183_2_1(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_183_2_1", paar_b);
}
void rechne_m_183_2_2(Form1_Zalvano& f)
{
    rechne_umkreis_winkel(f, "m_183_2_2", paar_b);
}
void rechne_m_183_3_1(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_183_3_1", paar_c);
}
void rechne_m_183_3_2(Form1_Zalvano& f)
{
    rechne_umkreis_winkel(f, "m_183_3_2", paar_c);
}

void formel_m_183(Form1_Zalvano& f)
{
    Formel h(f, 2, 10);
    const char* const form[3] = {"r1 ", "r2 ", "r3 "};
    const char* const seite[3] = {"a", "b", "c"};
    const char* const winkel[3] = {"a", "b", "g"};
    // Three options per form: r, side, angle. For k = 2 they are 7 to 9, so the picture follows as
    // option 10, and option 9, gamma, runs rechne_m_183_3_2.
    for (int k = 0; k < 3; ++k) {
        const std::string nach = std::string(form[k]) + T::text_nach;
        h.option(3 * k + 1, nach + "r");
        h.option(3 * k + 2, nach + seite[k]);
        h.option_griechisch(3 * k + 3, nach, winkel[k]);
    }
    h.option(10, T::option_bild);
    h.waehle({rechne_m_183_1, rechne_m_183_1_1, rechne_m_183_1_2, rechne_m_183_2, rechne_m_183_2_1,
              rechne_m_183_2_2, rechne_m_183_3, rechne_m_183_3_1, rechne_m_183_3_2, zeige_bild_m_46});
}
