// Humanbiologie - Sexualbiologie: Pearl-Index; Ernährung: Blutalkoholgehalt, menschliche Körperfläche
// (Du Bois). Captions are written while the labels flag is set, which nothing here clears.
#include "formulas/biologie/humanbiologie/humanbiologie.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;
using namespace BiologieGroessen;

namespace {
// Pearl index: failures per user and year, no factor 100.
const Groesse pearl_index{"PI - Pearl-Index od. Versagerquote"};
const Groesse schwangerschaften{"N - Zahl der ungewollten Schwangerschaften"};
const Groesse anwenderinnen{"NA - Zahl der Anwenderinnen"};
const Groesse beobachtungszeit{"t - Beobachtungszeitraum (Jahre)"};

const Groesse blutalkohol{"BAG - Blutalkoholgehalt", T::einheit_promille};
const Groesse alkoholmenge{"mA - aufgenommene Alkoholmenge", T::einheit_gramm};
const Groesse reduktionsfaktor{"r - Reduktionsfaktor (Mann 0,7)(Frau 0,6)"};

const Groesse koerperflaeche{"O - menschliche Körperfläche", T::einheit_quadratmeter};
const Groesse koerpergroesse{"Kgr - Körpergröße", T::einheit_centimeter};
constexpr double du_bois_faktor = 0.007184;
constexpr double exponent_masse = 0.425;
constexpr double exponent_groesse = 0.725;

// Row 1 divided by the product of rows 2 and 3.
void rechne_quotient(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& ergebnis,
                     const Groesse& a, const Groesse& b, const Groesse& c)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, b}, {3, c}});
    const double x = r.lies(1), y = r.lies(2), z = r.lies(3);
    r.ergebnis(x / (y * z));
}

// The product of the three rows, in row order.
void rechne_produkt(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& ergebnis,
                    const Groesse& a, const Groesse& b, const Groesse& c)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, b}, {3, c}});
    const double x = r.lies(1), y = r.lies(2), z = r.lies(3);
    r.ergebnis((x * y) * z);
}
} // namespace

// Pearl-Index: PI = N / (NA * t)

void rechne_b_12_1(Form1_Zalvano& f) // PI = N / (NA * t)
{
    rechne_quotient(f, 1, "b_12_1", pearl_index, schwangerschaften, anwenderinnen, beobachtungszeit);
}

void rechne_b_12_1_1(Form1_Zalvano& f) // N = (PI * NA) * t
{
    rechne_produkt(f, 2, "b_12_1_1", schwangerschaften, pearl_index, anwenderinnen, beobachtungszeit);
}

void rechne_b_12_1_2(Form1_Zalvano& f) // NA = N / (PI * t)
{
    rechne_quotient(f, 2, "b_12_1_2", anwenderinnen, schwangerschaften, pearl_index, beobachtungszeit);
}

void rechne_b_12_1_3(Form1_Zalvano& f) // t = N / (PI * NA)
{
    rechne_quotient(f, 2, "b_12_1_3", beobachtungszeit, schwangerschaften, pearl_index, anwenderinnen);
}

void formel_b_12(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"PI", "N", "NA", "t"});
    h.waehle({rechne_b_12_1, rechne_b_12_1_1, rechne_b_12_1_2, rechne_b_12_1_3});
}

// Blutalkoholgehalt: BAG = mA / (mK * r)

void rechne_b_13_1(Form1_Zalvano& f) // BAG = mA / (mK * r)
{
    rechne_quotient(f, 1, "b_13_1", blutalkohol, alkoholmenge, koerpermasse, reduktionsfaktor);
}

void rechne_b_13_2(Form1_Zalvano& f) // mA = (BAG * mK) * r
{
    rechne_produkt(f, 1, "b_13_2", alkoholmenge, blutalkohol, koerpermasse, reduktionsfaktor);
}

void rechne_b_13_3(Form1_Zalvano& f) // mK = mA / (BAG * r)
{
    rechne_quotient(f, 1, "b_13_3", koerpermasse, alkoholmenge, blutalkohol, reduktionsfaktor);
}

void rechne_b_13_1_1(Form1_Zalvano& f) // r = mA / (mK * BAG)
{
    rechne_quotient(f, 2, "b_13_1_1", reduktionsfaktor, alkoholmenge, koerpermasse, blutalkohol);
}

void formel_b_13(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"BAG", "mA", "mK", "r"});
    h.waehle({rechne_b_13_1, rechne_b_13_2, rechne_b_13_3, rechne_b_13_1_1});
}

// menschliche Körperfläche (Du Bois): O = 0,007184 * mK^0,425 * Kgr^0,725

void rechne_b_17_1(Form1_Zalvano& f) // O = (mK^0,425 * 0,007184) * Kgr^0,725
{
    Rechnung r(f, 2, "b_17_1");
    r.beschrifte_zeilen({{1, koerpermasse}, {2, koerpergroesse}, {8, koerperflaeche}});
    const double mK = r.lies(1), Kgr = r.lies(2);
    double p = std::pow(mK, exponent_masse);
    p = p * du_bois_faktor;
    r.ergebnis(p * std::pow(Kgr, exponent_groesse));
}

void rechne_b_17_2(Form1_Zalvano& f) // mK = (O / (Kgr^0,725 * 0,007184))^(1 / 0,425)
{
    Rechnung r(f, 2, "b_17_2");
    r.beschrifte_zeilen({{1, koerperflaeche}, {2, koerpergroesse}, {8, koerpermasse}});
    const double O = r.lies(1), Kgr = r.lies(2);
    const double d = std::pow(Kgr, exponent_groesse) * du_bois_faktor;
    r.ergebnis(std::pow(O / d, 1.0 / exponent_masse));
}

void rechne_b_17_3(Form1_Zalvano& f) // Kgr = (O / (mK^0,425 * 0,007184))^(1 / 0,725)
{
    Rechnung r(f, 2, "b_17_3");
    r.beschrifte_zeilen({{1, koerperflaeche}, {2, koerpermasse}, {8, koerpergroesse}});
    const double O = r.lies(1), mK = r.lies(2);
    const double d = std::pow(mK, exponent_masse) * du_bois_faktor;
    r.ergebnis(std::pow(O / d, 1.0 / exponent_groesse));
}

void formel_b_17(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"O", "mK", "Kgr"});
    h.waehle({rechne_b_17_1, rechne_b_17_2, rechne_b_17_3});
}
