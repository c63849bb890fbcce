// Metallbau - Leistung bei kreisförmiger Bewegung, Teilwirkungsgrad und Schwindung.
#include "formulas/beruf/metallbau/metallbau.h"
#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

using namespace Metallbau;

namespace {

const Groesse leistung{"P - Leistung", T::einheit_watt};
const Groesse umfangskraft{"F - Umfangskraft", T::einheit_newton};

// Vier Zeilen, eine davon Pi (Zeile 2 nach P und F, Zeile 3 nach d und n); gelesen werden Zeile 1 und
// die beiden anderen Eingaben in Zeilenfolge. Das Ergebnis ist x1 * pi * a * b (nach P) oder
// x1 / (pi * a * b).
void rechne_umfangsleistung(Form1_Zalvano& f, const char* kennung, int pi_zeile_nr, const Groesse& z1,
                            const Groesse& za, const Groesse& zb, const Groesse& erg, bool nach_leistung)
{
    Rechnung r(f, 3, kennung);
    const int a_zeile = pi_zeile_nr == 2 ? 3 : 2;
    r.beschrifte_zeilen({{1, z1}, {pi_zeile_nr, pi_zeile}, {a_zeile, za}, {4, zb}, {8, erg}});
    r.fest(pi_zeile_nr, T::wert_pi);
    const double x1 = r.lies(1), a = r.lies(a_zeile), b = r.lies(4);
    r.ergebnis(nach_leistung ? ((x1 * pi) * a) * b : x1 / ((pi * a) * b));
}

} // namespace

void rechne_e_59_1(Form1_Zalvano& f) // P = F * pi * d * n
{
    rechne_umfangsleistung(f, "e_59_1", 2, umfangskraft, durchmesser, drehzahl, leistung, true);
}

void rechne_e_59_2(Form1_Zalvano& f) // F = P / (pi * d * n)
{
    rechne_umfangsleistung(f, "e_59_2", 2, leistung, durchmesser, drehzahl, umfangskraft, false);
}

void rechne_e_59_3(Form1_Zalvano& f) // d = P / (pi * F * n)
{
    rechne_umfangsleistung(f, "e_59_3", 3, leistung, umfangskraft, drehzahl, durchmesser, false);
}

void rechne_e_59_4(Form1_Zalvano& f) // n = P / (pi * F * d)
{
    rechne_umfangsleistung(f, "e_59_4", 3, leistung, umfangskraft, durchmesser, drehzahl, false);
}

void formel_e_59(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    h.nach({"P", "F", "d", "n"});
    h.waehle({rechne_e_59_1, rechne_e_59_2, rechne_e_59_3, rechne_e_59_4});
}

// Gesamtwirkungsgrad als Produkt zweier Teilwirkungsgrade; die Notiz in Zeile 3 steht bei jedem Lauf.
namespace {

const Groesse gesamtwirkungsgrad{"  - Gesamtwirkungsgrad", "", "h"};
const Groesse teilwirkungsgrad_1{"  - Teilwirkungsgrad", "", "h1"};
const Groesse teilwirkungsgrad_2{"  - Teilwirkungsgrad", "", "h2"};

template <typename Rechenweg>
void rechne_wirkungsgrad(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                         const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    r.hinweis(3, T::notiz_teilwirkungsgrade);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

} // namespace

void rechne_e_61_1(Form1_Zalvano& f) // eta = eta1 * eta2
{
    rechne_wirkungsgrad(f, "e_61_1", teilwirkungsgrad_1, teilwirkungsgrad_2, gesamtwirkungsgrad,
                        [](double h1, double h2) { return h1 * h2; });
}

void rechne_e_61_2(Form1_Zalvano& f) // eta1 = eta / eta2
{
    rechne_wirkungsgrad(f, "e_61_2", gesamtwirkungsgrad, teilwirkungsgrad_2, teilwirkungsgrad_1,
                        [](double h, double h2) { return h / h2; });
}

void rechne_e_61_3(Form1_Zalvano& f) // eta2 = eta / eta1
{
    rechne_wirkungsgrad(f, "e_61_3", gesamtwirkungsgrad, teilwirkungsgrad_1, teilwirkungsgrad_2,
                        [](double h, double h1) { return h / h1; });
}

void formel_e_61(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "h");
    h.nach_griechisch(2, "h1");
    h.nach_griechisch(3, "h2");
    h.waehle({rechne_e_61_1, rechne_e_61_2, rechne_e_61_3});
}

// Schwindung: das Schwindmaß S in Prozent der Modelllänge.
namespace {
const Groesse werkstuecklaenge{"l - Werkstücklänge", T::einheit_centimeter};
const Groesse modelllaenge{"l1 - Modelllänge", T::einheit_centimeter};
const Groesse schwindmass{"S - Schwindmaß", T::einheit_prozent};
} // namespace

void rechne_e_62_1(Form1_Zalvano& f) // l1 = (l * 100) / (100 - S)
{
    rechne_zwei_zeilen(f, "e_62_1", werkstuecklaenge, schwindmass, modelllaenge,
                       [](double l, double S) { return (l * 100.0) / (100.0 - S); });
}

void rechne_e_62_2(Form1_Zalvano& f) // l = ((100 - S) * l1) / 100
{
    rechne_zwei_zeilen(f, "e_62_2", modelllaenge, schwindmass, werkstuecklaenge,
                       [](double l1, double S) { return ((100.0 - S) * l1) / 100.0; });
}

void rechne_e_62_3(Form1_Zalvano& f) // S = ((l1 - l) * 100) / l1
{
    rechne_zwei_zeilen(f, "e_62_3", modelllaenge, werkstuecklaenge, schwindmass,
                       [](double l1, double l) { return ((l1 - l) * 100.0) / l1; });
}

void formel_e_62(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"l1", "l", "S"});
    h.waehle({rechne_e_62_1, rechne_e_62_2, rechne_e_62_3});
}
