// Maschinenbau - Zahnradmaße: Modul, Zähnezahl, Teilung, Zahnhöhe, Kopf- und Fusskreis außen- und
// innenverzahnter Stirnräder, Achsabstand mit außen- und innenliegendem Gegenrad.
#include "formulas/beruf/zahnraeder/zahnraeder.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;

namespace Zahnradmasse {

// Modul und Zähnezahl tragen keine Einheit, auch nicht als Ergebnis.
const Groesse modul{"m - Modul"};
const Groesse zaehne{"z - Anzahl der Zähne"};
const Groesse teilkreis{"d - Teilkreisdurchmesser", T::einheit_millimeter};
const Groesse kopfkreis{"da - Kopfkreisdurchmesser", T::einheit_millimeter};
const Groesse fusskreis{"df - Fusskreisdurchmesser", T::einheit_millimeter};
const Groesse kopfspiel{"c - Kopfspiel", T::einheit_millimeter};
const Groesse zahnhoehe{"h - Zahnhöhe", T::einheit_millimeter};
const Groesse zahnteilung{"p - Zahnteilung"};
// The third field is a letter set in the Symbol font, where p appears as the Greek pi. The text
// therefore starts with the dash.
const Groesse pi_zeile{" - Pi", "", "p"};
const Groesse teilkreis_1{"d1 - Teilkreisdurchmesser", T::einheit_millimeter};
const Groesse teilkreis_2{"d2 - Teilkreisdurchmesser", T::einheit_millimeter};
const Groesse achsabstand{"a - Achsabstand", T::einheit_millimeter};

using Rechenweg = double (*)(double, double);
using Rechenweg3 = double (*)(double, double, double);

// Zwei Eingabezeilen, alle Beschriftungen ohne Symbolbuchstaben (bei jedem Lauf geschrieben).
void rechne_zwei(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                 const Groesse& erg, Rechenweg weg)
{
    // Shared by the two-input formulas: it writes the captions, reads both rows, and leaves the
    // arithmetic to the function passed in.
    Rechnung r(f, 3, kennung);
    // Row 8 is the result row; a and b stand in rows 1 and 2.
    r.beschrifte_zeilen({{1, a}, {2, b}, {8, erg}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // The values are passed in row order, so the parameters of weg must follow the order of a and
    // b. All are double, and the compiler would not notice a swap.
    r.ergebnis(weg(x1, x2));
}

// The same sequence as rechne_zwei with a third input row; the parameter order of weg again has to
// match a, b, c.
void rechne_drei(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b, const Groesse& c,
                 const Groesse& erg, Rechenweg3 weg)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, a}, {2, b}, {3, c}, {8, erg}});
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3);
    r.ergebnis(weg(x1, x2, x3));
}

// The divisor is the second row, so callers must put the dividend first. It must not be zero.
double durch(double a, double b)
{
    return a / b;
}
double mal(double a, double b)
{
    return a * b;
}

} // namespace Zahnradmasse

using namespace Zahnradmasse;

// außenverzahnte Stirnräder - Modul: d = m * z
void rechne_e_107_1(Form1_Zalvano& f)
{
    // d = 60 and z = 20 give m = 3.
    rechne_zwei(f, "e_107_1", teilkreis, zaehne, modul, durch);
}

void rechne_e_107_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_107_2", modul, zaehne, teilkreis, mal);
}

// The tooth count is not rounded here: d = 61 and m = 3 give 20.33, a sign that the two do not fit
// together.
void rechne_e_107_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_107_3", teilkreis, modul, zaehne, durch);
}

void formel_e_107(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"m", "d", "z"});
    h.waehle({rechne_e_107_1, rechne_e_107_2, rechne_e_107_3});
}

// außenverzahnte Stirnräder - Zähnezahl: da = m * (z + 2)
void rechne_e_108_1(Form1_Zalvano& f)
{
    // Takes the two addenda of one module each off the tip diameter, then divides by the module:
    // (66 - 6) / 3 = 20.
    rechne_zwei(f, "e_108_1", kopfkreis, modul, zaehne,
                [](double da, double m) { return (da - 2.0 * m) / m; });
}

void rechne_e_108_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_108_2", zaehne, modul, kopfkreis, [](double z, double m) { return (z + 2.0) * m; });
}

// The tip circle counts like a pitch circle with two more teeth: 66 / (20 + 2) = 3.
void rechne_e_108_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_108_3", kopfkreis, zaehne, modul, [](double da, double z) { return da / (z + 2.0); });
}

void formel_e_108(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"z", "da", "m"});
    h.waehle({rechne_e_108_1, rechne_e_108_2, rechne_e_108_3});
}

// außenverzahnte Stirnräder - Teilung: p = pi * m. Die Pi-Zeile wechselt mit der Option ihren Platz;
// gerechnet wird mit der Konstanten, nicht mit dem Text der Zeile.
void rechne_e_109_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_109_1");
    r.beschrifte_zeilen({{1, pi_zeile}, {2, modul}, {8, zahnteilung}});
    // Row 1 shows the fixed pi, so the module is read from row 2: m = 3 gives about 9.42.
    r.fest(1, T::wert_pi);
    const double m = r.lies(2);
    r.ergebnis(zv_pi * m);
}

void rechne_e_109_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_109_2");
    // The number in each pair decides the row, not its place in the list: the pitch is in row 1
    // and pi in row 2.
    r.beschrifte_zeilen({{2, pi_zeile}, {1, zahnteilung}, {8, modul}});
    const double p = r.lies(1);
    r.fest(2, T::wert_pi);
    r.ergebnis(p / zv_pi);
}

void formel_e_109(Form1_Zalvano& f)
{
    // The pi row counts as one of the two rows although nothing is read from it, and there is no
    // option to solve for it.
    Formel h(f, 2, 2);
    h.nach({"p", "m"});
    h.waehle({rechne_e_109_1, rechne_e_109_2});
}

// außenverzahnte Stirnräder - Zahnhöhe: h = 2 * m + c
void rechne_e_110_1(Form1_Zalvano& f)
{
    // Twice the module plus the clearance: m = 3 and c = 0.5 give 6.5.
    rechne_zwei(f, "e_110_1", modul, kopfspiel, zahnhoehe, [](double m, double c) { return m * 2.0 + c; });
}

// The clearance occurs once in the height and must come off before halving: (6.5 - 0.5) * 0.5 = 3.
void rechne_e_110_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_110_2", zahnhoehe, kopfspiel, modul, [](double h, double c) { return (h - c) * 0.5; });
}

void rechne_e_110_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_110_3", zahnhoehe, modul, kopfspiel, [](double h, double m) { return h - m * 2.0; });
}

void formel_e_110(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"h", "m", "c"});
    h.waehle({rechne_e_110_1, rechne_e_110_2, rechne_e_110_3});
}

// außenverzahnte Stirnräder - Kopfkreis: da = d + 2 * m
void rechne_e_111_1(Form1_Zalvano& f)
{
    // Outer teeth stand above the pitch circle by one module on each side: 60 + 2 * 3 = 66.
    rechne_zwei(f, "e_111_1", teilkreis, modul, kopfkreis, [](double d, double m) { return d + m * 2.0; });
}

void rechne_e_111_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_111_2", kopfkreis, modul, teilkreis, [](double da, double m) { return da - m * 2.0; });
}

// The tip circle is the larger one here and stands in row 1, so the difference is positive: (66 -
// 60) * 0.5 = 3.
void rechne_e_111_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_111_3", kopfkreis, teilkreis, modul,
                [](double da, double d) { return (da - d) * 0.5; });
}

void formel_e_111(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"da", "d", "m"});
    h.waehle({rechne_e_111_1, rechne_e_111_2, rechne_e_111_3});
}

// außenverzahnte Stirnräder - Fusskreis: df = d - 2 * (m + c)
void rechne_e_112_1(Form1_Zalvano& f)
{
    // The root lies below the pitch circle by module plus clearance on each side: 60 - 2 * (3 +
    // 0.5) = 53.
    rechne_drei(f, "e_112_1", teilkreis, modul, kopfspiel, fusskreis,
                [](double d, double m, double c) { return d - (m + c) * 2.0; });
}

void rechne_e_112_2(Form1_Zalvano& f)
{
    rechne_drei(f, "e_112_2", fusskreis, modul, kopfspiel, teilkreis,
                [](double df, double m, double c) { return (m + c) * 2.0 + df; });
}

// Half the difference of the diameters is m + c, from which the clearance is taken: 3.5 - 0.5 = 3.
void rechne_e_112_3(Form1_Zalvano& f)
{
    rechne_drei(f, "e_112_3", teilkreis, fusskreis, kopfspiel, modul,
                [](double d, double df, double c) { return (d - df) * 0.5 - c; });
}

// The same half difference less the module: 3.5 - 3 = 0.5. Row 3 holds the module here, in
// rechne_e_112_3 the clearance.
void rechne_e_112_4(Form1_Zalvano& f)
{
    rechne_drei(f, "e_112_4", teilkreis, fusskreis, modul, kopfspiel,
                [](double d, double df, double m) { return (d - df) * 0.5 - m; });
}

void formel_e_112(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"df", "d", "m", "c"});
    h.waehle({rechne_e_112_1, rechne_e_112_2, rechne_e_112_3, rechne_e_112_4});
}

// innenverzahnte Stirnräder - Kopfkreis: da = d - 2 * m
void rechne_e_113_1(Form1_Zalvano& f)
{
    // Inner teeth point towards the centre, so the sign is opposite to rechne_e_111_1: 60 - 6 =
    // 54.
    rechne_zwei(f, "e_113_1", teilkreis, modul, kopfkreis, [](double d, double m) { return d - m * 2.0; });
}

void rechne_e_113_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_113_2", kopfkreis, modul, teilkreis, [](double da, double m) { return da + m * 2.0; });
}

// The pitch circle is the larger one now, which is why it is in row 1, unlike in rechne_e_111_3.
void rechne_e_113_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_113_3", teilkreis, kopfkreis, modul,
                [](double d, double da) { return (d - da) * 0.5; });
}

void formel_e_113(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"da", "d", "m"});
    h.waehle({rechne_e_113_1, rechne_e_113_2, rechne_e_113_3});
}

// innenverzahnte Stirnräder - Fusskreis: df = d + 2 * (m + c)
void rechne_e_114_1(Form1_Zalvano& f)
{
    // The root of inner teeth lies outside the pitch circle: 2 * 3.5 + 60 = 67.
    rechne_drei(f, "e_114_1", teilkreis, modul, kopfspiel, fusskreis,
                [](double d, double m, double c) { return (m + c) * 2.0 + d; });
}

void rechne_e_114_2(Form1_Zalvano& f)
{
    rechne_drei(f, "e_114_2", fusskreis, modul, kopfspiel, teilkreis,
                [](double df, double m, double c) { return df - (m + c) * 2.0; });
}

// The rows are the same as in rechne_e_112_3, but the subtraction is reversed because df exceeds
// d: (67 - 60) * 0.5 - 0.5 = 3.
void rechne_e_114_3(Form1_Zalvano& f)
{
    rechne_drei(f, "e_114_3", teilkreis, fusskreis, kopfspiel, modul,
                [](double d, double df, double c) { return (df - d) * 0.5 - c; });
}

void rechne_e_114_4(Form1_Zalvano& f)
{
    rechne_drei(f, "e_114_4", teilkreis, fusskreis, modul, kopfspiel,
                [](double d, double df, double m) { return (df - d) * 0.5 - m; });
}

void formel_e_114(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"df", "d", "m", "c"});
    h.waehle({rechne_e_114_1, rechne_e_114_2, rechne_e_114_3, rechne_e_114_4});
}

// Achsabstand - außenliegendes Gegenrad: a = (d1 + d2) / 2
void rechne_e_115_1(Form1_Zalvano& f)
{
    // The centre distance is the sum of both pitch radii: (60 + 90) * 0.5 = 75.
    rechne_zwei(f, "e_115_1", teilkreis_1, teilkreis_2, achsabstand,
                [](double d1, double d2) { return (d1 + d2) * 0.5; });
}

// Doubling the distance gives d1 + d2, so the known diameter is subtracted: 150 - 90 = 60.
void rechne_e_115_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_115_2", achsabstand, teilkreis_2, teilkreis_1,
                [](double a, double d2) { return a * 2.0 - d2; });
}

void rechne_e_115_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_115_3", achsabstand, teilkreis_1, teilkreis_2,
                [](double a, double d1) { return a * 2.0 - d1; });
}

void formel_e_115(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"a", "d1", "d2"});
    h.waehle({rechne_e_115_1, rechne_e_115_2, rechne_e_115_3});
}

// Achsabstand - innenliegendes Gegenrad: a = (d2 - d1) / 2
void rechne_e_116_1(Form1_Zalvano& f)
{
    // With the mating gear inside, the radii are subtracted. d2 is the larger, outer wheel and is
    // entered first: (90 - 60) * 0.5 = 15.
    rechne_zwei(f, "e_116_1", teilkreis_2, teilkreis_1, achsabstand,
                [](double d2, double d1) { return (d2 - d1) * 0.5; });
}

// Row 1 holds d2 and row 2 the distance, the reverse of rechne_e_115_2: 90 - 2 * 15 = 60.
void rechne_e_116_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_116_2", teilkreis_2, achsabstand, teilkreis_1,
                [](double d2, double a) { return d2 - a * 2.0; });
}

// Here the distance comes first again, and the inner wheel is added: 30 + 60 = 90.
void rechne_e_116_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_116_3", achsabstand, teilkreis_1, teilkreis_2,
                [](double a, double d1) { return a * 2.0 + d1; });
}

void formel_e_116(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"a", "d1", "d2"});
    h.waehle({rechne_e_116_1, rechne_e_116_2, rechne_e_116_3});
}
