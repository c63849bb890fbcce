// Dreieck allgemein - Umfang, Fläche aus 3 Seiten (Heron), Umkreisradius, Höhen aus 2 Seiten und
// Umkreisradius.
#include "formulas/mathematik/dreieck_allgemein/dreieck_allgemein.h"
#include "formulas/mathematik/geometrietexte.h"

#include "framework/formel.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

const char* const cm = T::einheit_centimeter;
const char* const cm2 = T::einheit_quadratcentimeter;

// A row's label with its unit: the area in cm², every other quantity here in cm.
const char* einheit(const char* beschriftung)
{
    // The string_view compares the characters of the caption, not the two pointers, so equal text
    // gets cm² wherever it is stored. Any other caption falls through to cm, so a quantity with a
    // third unit needs its own case here.
    return std::string_view(beschriftung) == G::flaeche ? cm2 : cm;
}

// Captions of rows 1, 2, ... and of the result row, written on every run.
void beschrifte(Rechnung& r, std::initializer_list<const char*> zeilen, const char* gesucht)
{
    // Rows count from 1, so a caption's place in the list is the row number later passed to
    // r.lies. With {G::halber_umfang, G::flaeche, x, y} the area is row 2 and gets cm². Reordering
    // a list means reordering the lies calls below it as well.
    int k = 1;
    for (const char* z : zeilen)
        r.beschrifte(k++, z, einheit(z));
    r.beschrifte_ergebnis(gesucht, einheit(gesucht));
}

// Shares the signature of the rechne_ functions, so it can stand in a waehle list as the picture
// entry; formel_m_50 and formel_m_52 use it that way.
void zeige_bild_m_46(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_46_bild");
}

// The picture entry of formel_m_51 and formel_m_53.
void zeige_bild_m_48(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_48_bild");
}

// Heron solved for one side: s - A² / (s (s - x) (s - y)), with the two other sides x, y in rows 3 and 4.
void rechne_heron_seite(Form1_Zalvano& f, const char* kennung, const char* x, const char* y,
                        const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte(r, {G::halber_umfang, G::flaeche, x, y}, gesucht);
    const double s = r.lies(1), A = r.lies(2), p = r.lies(3), q = r.lies(4);
    // The double parameters x and y hide the caption strings of the same name from the enclosing
    // function. The quotient divides by zero when s equals one of the known sides.
    const auto seite = [](double h, double F, double x, double y) {
        return h - (F * F) / (((h - x) * h) * (h - y));
    };
    // The second number in each Masszahl is the quantity's power of length, 1 for cm and 2 for
    // cm²; the leading 1 is the power of the result, a side. Sides 3, 4, 5 have s = 6 and A = 6,
    // so the side opposite 4 and 5 is 6 - 36 / ((2 * 6) * 1) = 3.
    r.ergebnis(berechne_skaliert(1, seite, Masszahl{s, 1}, Masszahl{A, 2}, Masszahl{p, 1}, Masszahl{q, 1}));
}

// r = a b c / (4 A) solved for a side: (4 A r) / (x y), the two other sides in rows 3 and 4.
void rechne_umkreis_seite(Form1_Zalvano& f, const char* kennung, const char* x, const char* y,
                          const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte(r, {G::flaeche, G::umkreisradius, x, y}, gesucht);
    const double A = r.lies(1), R = r.lies(2), p = r.lies(3), q = r.lies(4);
    // With A = 6, r = 2.5 and the known sides 4 and 5 this gives 6 * 4 * 2.5 / 20 = 3. By powers
    // of length it is 2 + 1 - 2 = 1, which matches the leading 1 in the call below.
    const auto seite = [](double F, double u, double x, double y) { return ((F * 4.0) * u) / (x * y); };
    r.ergebnis(berechne_skaliert(1, seite, Masszahl{A, 2}, Masszahl{R, 1}, Masszahl{p, 1}, Masszahl{q, 1}));
}

// A side from a height (row 1), r (row 2) and the known side (row 3): ((h 2) r) / x.
void rechne_hoehe_seite(Form1_Zalvano& f, const char* kennung, const char* hoehe, const char* bekannt,
                        const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte(r, {hoehe, G::umkreisradius, bekannt}, gesucht);
    const double h = r.lies(1), R = r.lies(2), x = r.lies(3);
    // From height 4, r = 2.5 and known side 5 the other side is 4 * 2 * 2.5 / 5 = 4. The height
    // must be the one that belongs to neither of these two sides: ha goes with b and c.
    const auto seite = [](double H, double u, double y) { return ((H * 2.0) * u) / y; };
    r.ergebnis(berechne_skaliert(1, seite, Masszahl{h, 1}, Masszahl{R, 1}, Masszahl{x, 1}));
}

// r from the two sides (rows 1 and 2) and their height (row 3): (x y) / (h 2).
void rechne_hoehe_radius(Form1_Zalvano& f, const char* kennung, const char* x, const char* y,
                         const char* hoehe)
{
    Rechnung r(f, 2, kennung);
    beschrifte(r, {x, y, hoehe}, G::umkreisradius);
    const double p = r.lies(1), q = r.lies(2), h = r.lies(3);
    // The inverse of the same relation: sides 4 and 5 with height 4 give 20 / 8 = 2.5.
    const auto radius = [](double x, double y, double H) { return (x * y) / (H * 2.0); };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{p, 1}, Masszahl{q, 1}, Masszahl{h, 1}));
}

// "s entspricht": the half perimeter option.
std::string s_entspricht()
{
    return std::string("s ") + T::option_entspricht;
}

} // namespace

// Umfang
void rechne_m_50_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_50_1");
    beschrifte(r, {G::seite_a, G::seite_b, G::seite_c}, G::umfang);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((a + b) + c);
}

// In the three variants solved for a side, the perimeter takes the row of the side sought and the
// other two sides keep their own rows: here row 1, in rechne_m_50_3 row 2, in rechne_m_50_4 row 3.
// The lies calls follow that order.
void rechne_m_50_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_50_2");
    beschrifte(r, {G::umfang, G::seite_b, G::seite_c}, G::seite_a);
    const double u = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((u - b) - c);
}

void rechne_m_50_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_50_3");
    beschrifte(r, {G::seite_a, G::umfang, G::seite_c}, G::seite_b);
    const double a = r.lies(1), u = r.lies(2), c = r.lies(3);
    r.ergebnis((u - a) - c);
}

void rechne_m_50_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_50_4");
    beschrifte(r, {G::seite_a, G::seite_b, G::umfang}, G::seite_c);
    const double a = r.lies(1), b = r.lies(2), u = r.lies(3);
    r.ergebnis((u - a) - b);
}

void formel_m_50(Form1_Zalvano& f)
{
    // Three input rows and five options. The nach list fills options 1 to 4 and the picture is
    // option 5; the waehle list must keep the same order, because an option runs the entry at its
    // own position.
    Formel h(f, 3, 5);
    h.nach({"u", "a", "b", "c"});
    h.option(5, T::option_bild);
    h.waehle({rechne_m_50_1, rechne_m_50_2, rechne_m_50_3, rechne_m_50_4, zeige_bild_m_46});
}

// Fläche aus 3 Seiten
void rechne_m_51_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_51_1");
    beschrifte(r, {G::halber_umfang, G::seite_a, G::seite_b, G::seite_c}, G::flaeche);
    const double s = r.lies(1), a = r.lies(2), b = r.lies(3), c = r.lies(4);
    // Heron's formula: s = 6 with sides 3, 4, 5 gives sqrt(3 * 6 * 2 * 1) = 6. The half perimeter
    // is an input of its own, not derived from the sides here; if exactly one side is larger than
    // s, the product is negative and the root is NaN.
    const auto flaeche = [](double h, double x, double y, double z) {
        return std::sqrt((((h - x) * h) * (h - y)) * (h - z));
    };
    // The leading 2 marks the result as an area, while all four inputs are lengths with power 1.
    r.ergebnis(berechne_skaliert(2, flaeche, Masszahl{s, 1}, Masszahl{a, 1}, Masszahl{b, 1}, Masszahl{c, 1}));
}

void rechne_m_51_1_1(Form1_Zalvano& f)
{
    rechne_heron_seite(f, "m_51_1_1", G::seite_b, G::seite_c, G::seite_a);
}

void rechne_m_51_1_2(Form1_Zalvano& f)
{
    rechne_heron_seite(f, "m_51_1_2", G::seite_a, G::seite_c, G::seite_b);
}

void rechne_m_51_1_3(Form1_Zalvano& f)
{
    rechne_heron_seite(f, "m_51_1_3", G::seite_a, G::seite_b, G::seite_c);
}

// Also entered in the option list of formel_m_181, so a change to its rows or caption shows up in
// both formulas.
void rechne_m_51_1_4(Form1_Zalvano& f) // s = (a + b + c) / 2
{
    Rechnung r(f, 2, "m_51_1_4");
    beschrifte(r, {G::seite_a, G::seite_b, G::seite_c}, G::halber_umfang);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(((a + b) + c) * 0.5);
}

void formel_m_51(Form1_Zalvano& f)
{
    // The row count depends on the option already selected: option 5 computes s from three sides,
    // while the area and side variants read four rows.
    Formel h(f, gewaehlte_option(f) == 5 ? 3 : 4, 6);
    h.nach({"A", "a", "b", "c"});
    h.option(5, s_entspricht());
    h.option(6, T::option_bild);
    h.waehle(
        {rechne_m_51_1, rechne_m_51_1_1, rechne_m_51_1_2, rechne_m_51_1_3, rechne_m_51_1_4, zeige_bild_m_48});
}

// Umkreisradius
void rechne_m_52_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_52_1");
    beschrifte(r, {G::seite_a, G::seite_b, G::seite_c, G::flaeche}, G::umkreisradius);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), A = r.lies(4);
    // Sides 3, 4, 5 with area 6 give 60 / 24 = 2.5. The powers of length are 3 for the product
    // minus 2 for the area, hence the leading 1 below.
    const auto radius = [](double x, double y, double z, double F) { return ((x * y) * z) / (F * 4.0); };
    r.ergebnis(berechne_skaliert(1, radius, Masszahl{a, 1}, Masszahl{b, 1}, Masszahl{c, 1}, Masszahl{A, 2}));
}

void rechne_m_52_1_1(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_52_1_1", G::seite_b, G::seite_c, G::seite_a);
}

void rechne_m_52_1_2(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_52_1_2", G::seite_a, G::seite_c, G::seite_b);
}

void rechne_m_52_1_3(Form1_Zalvano& f)
{
    rechne_umkreis_seite(f, "m_52_1_3", G::seite_a, G::seite_b, G::seite_c);
}

void rechne_m_52_1_4(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_52_1_4");
    beschrifte(r, {G::seite_a, G::seite_b, G::seite_c, G::umkreisradius}, G::flaeche);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), R = r.lies(4);
    // The same quotient with area and radius exchanged: 60 / (2.5 * 4) = 6. Now the powers are 3
    // minus 1, so the result is passed as power 2.
    const auto flaeche = [](double x, double y, double z, double u) { return ((x * y) * z) / (u * 4.0); };
    r.ergebnis(berechne_skaliert(2, flaeche, Masszahl{a, 1}, Masszahl{b, 1}, Masszahl{c, 1}, Masszahl{R, 1}));
}

void formel_m_52(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    h.nach({"r", "a", "b", "c", "A"});
    h.option(6, T::option_bild);
    h.waehle(
        {rechne_m_52_1, rechne_m_52_1_1, rechne_m_52_1_2, rechne_m_52_1_3, rechne_m_52_1_4, zeige_bild_m_46});
}

// Höhen aus 2 Seiten und Umkreisradius
void rechne_m_53_1(Form1_Zalvano& f) // ha = b c / (2 r)
{
    Rechnung r(f, 1, "m_53_1");
    beschrifte(r, {G::umkreisradius, G::seite_b, G::seite_c}, G::hoehe_a);
    const double R = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((b * c) / (R * 2.0));
}

void rechne_m_53_2(Form1_Zalvano& f) // hb = a c / (2 r)
{
    Rechnung r(f, 1, "m_53_2");
    beschrifte(r, {G::seite_a, G::umkreisradius, G::seite_c}, G::hoehe_b);
    const double a = r.lies(1), R = r.lies(2), c = r.lies(3);
    r.ergebnis((a * c) / (R * 2.0));
}

void rechne_m_53_3(Form1_Zalvano& f) // hc = a b / (2 r)
{
    Rechnung r(f, 1, "m_53_3");
    beschrifte(r, {G::seite_a, G::seite_b, G::umkreisradius}, G::hoehe_c);
    const double a = r.lies(1), b = r.lies(2), R = r.lies(3);
    r.ergebnis((a * b) / (R * 2.0));
}

void rechne_m_53_1_1(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_1_1", G::hoehe_a, G::seite_c, G::seite_b);
}

void rechne_m_53_1_2(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_1_2", G::hoehe_a, G::seite_b, G::seite_c);
}

void rechne_m_53_1_3(Form1_Zalvano& f)
{
    rechne_hoehe_radius(f, "m_53_1_3", G::seite_b, G::seite_c, G::hoehe_a);
}

void rechne_m_53_2_1(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_2_1", G::hoehe_b, G::seite_c, G::seite_a);
}

void rechne_m_53_2_2(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_2_2", G::hoehe_b, G::seite_a, G::seite_c);
}

void rechne_m_53_2_3(Form1_Zalvano& f)
{
    rechne_hoehe_radius(f, "m_53_2_3", G::seite_a, G::seite_c, G::hoehe_b);
}

void rechne_m_53_3_1(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_3_1", G::hoehe_c, G::seite_b, G::seite_a);
}

void rechne_m_53_3_2(Form1_Zalvano& f)
{
    rechne_hoehe_seite(f, "m_53_3_2", G::hoehe_c, G::seite_a, G::seite_b);
}

void rechne_m_53_3_3(Form1_Zalvano& f)
{
    rechne_hoehe_radius(f, "m_53_3_3", G::seite_a, G::seite_b, G::hoehe_c);
}

void formel_m_53(Form1_Zalvano& f)
{
    Formel h(f, 3, 13);
    const char* const gruppen[3] = {"ha ", "hb ", "hc "};
    // Per height: the height itself, the two sides of its product, then r. The order inside a
    // group has to match the four functions of that group in the waehle list.
    const char* const symbole[3][4] = {{"h", "b", "c", "r"}, {"h", "a", "c", "r"}, {"h", "a", "b", "r"}};
    // Options run from 1 to 12 in groups of four: g = 1, k = 2 gives option 7, "hb" solved for c,
    // and the seventh entry below is rechne_m_53_2_2, whose result is side c.
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 4; ++k)
            h.option(g * 4 + k + 1, std::string(gruppen[g]) + T::text_nach + symbole[g][k]);
    h.option(13, T::option_bild);
    h.waehle({rechne_m_53_1, rechne_m_53_1_1, rechne_m_53_1_2, rechne_m_53_1_3, rechne_m_53_2,
              rechne_m_53_2_1, rechne_m_53_2_2, rechne_m_53_2_3, rechne_m_53_3, rechne_m_53_3_1,
              rechne_m_53_3_2, rechne_m_53_3_3, zeige_bild_m_48});
}
