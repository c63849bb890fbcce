// Populationsbiologie - Wachstumsgesetz: Geburtenrate, Sterberate, Zuwachsrate; Bakterienwachstum:
// Bakerienvermehrung, Wachstumsrate, Generationszeit. All captions are written on every run. The death
// rate is counted negative and the growth rate adds it; nothing is converted.
#include "formulas/biologie/populationswachstum/populationswachstum.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

#include <cmath>

using namespace BiologieGroessen;

namespace {
const Groesse geburten{"NG - Anzahl der Geburten pro Jahr"};
// Geburten- und Sterberate beziehen sich auf die ganze Population.
const Groesse population{"N - Gesamtzahl der Individuen"};
const Groesse todesfaelle{"NT - Anzahl der Todesfälle pro Jahr"};

const Groesse teilungen{"n - Teilungen"};
const Groesse individuen{"N - Anzahl der Individuen nach n Teilungen"};
const Groesse bakterien_endzeit{"N1 - Anzahl der Bakterien zur Endzeit"};
const Groesse endzeit{"t1 - Endzeit"};
const Groesse anfangszeit{"to - Anfangszeit"};
const Groesse wachstumsrate{"R - Wachstumsrate"};
const Groesse generationszeit{"tgen - Generationszeit"};

// Two rows and the result row, captions in row order.
Rechnung zwei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                     const Groesse& ergebnis)
{
    Rechnung r(f, 2, kennung);
    beschrifte_jedesmal(r, {{1, a}, {2, b}, {8, ergebnis}});
    return r;
}

// Four rows and the result row of the bacterial growth rate.
Rechnung vier_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                     const Groesse& c, const Groesse& d, const Groesse& ergebnis)
{
    Rechnung r(f, 2, kennung);
    beschrifte_jedesmal(r, {{1, a}, {2, b}, {3, c}, {4, d}, {8, ergebnis}});
    return r;
}

// Doublings between No and N1: log2 N1 - log2 No. log2 of 0 is minus infinity; a negative count has
// no logarithm and gives an undefined value.
double verdopplungen(double N1, double No)
{
    return std::log2(N1) - std::log2(No);
}
} // namespace

// Geburtenrate: GR = NG / N

void rechne_b_22_1(Form1_Zalvano& f) // GR = NG / N
{
    Rechnung r = zwei_zeilen(f, "b_22_1", geburten, population, geburtenrate);
    const double NG = r.lies(1), N = r.lies(2);
    r.ergebnis(NG / N);
}

void rechne_b_22_2(Form1_Zalvano& f) // NG = GR * N
{
    Rechnung r = zwei_zeilen(f, "b_22_2", geburtenrate, population, geburten);
    const double GR = r.lies(1), N = r.lies(2);
    r.ergebnis(GR * N);
}

void rechne_b_22_3(Form1_Zalvano& f) // N = NG / GR
{
    Rechnung r = zwei_zeilen(f, "b_22_3", geburten, geburtenrate, population);
    const double NG = r.lies(1), GR = r.lies(2);
    r.ergebnis(NG / GR);
}

void formel_b_22(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"GR", "NG", "N"});
    h.waehle({rechne_b_22_1, rechne_b_22_2, rechne_b_22_3});
}

// Sterberate: SR = -NT / N

void rechne_b_23_1(Form1_Zalvano& f) // SR = (-NT) / N
{
    Rechnung r = zwei_zeilen(f, "b_23_1", todesfaelle, population, sterberate);
    const double NT = r.lies(1), N = r.lies(2);
    r.ergebnis(-NT / N);
}

void rechne_b_23_2(Form1_Zalvano& f) // NT = (-SR) * N
{
    Rechnung r = zwei_zeilen(f, "b_23_2", sterberate, population, todesfaelle);
    const double SR = r.lies(1), N = r.lies(2);
    r.ergebnis(-SR * N);
}

void rechne_b_23_3(Form1_Zalvano& f) // N = (-NT) / SR
{
    Rechnung r = zwei_zeilen(f, "b_23_3", todesfaelle, sterberate, population);
    const double NT = r.lies(1), SR = r.lies(2);
    r.ergebnis(-NT / SR);
}

void formel_b_23(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"SR", "NT", "N"});
    h.waehle({rechne_b_23_1, rechne_b_23_2, rechne_b_23_3});
}

// Zuwachsrate: r = GR + SR

void rechne_b_24_1(Form1_Zalvano& f) // r = GR + SR
{
    Rechnung r = zwei_zeilen(f, "b_24_1", geburtenrate, sterberate, zuwachsrate);
    const double GR = r.lies(1), SR = r.lies(2);
    r.ergebnis(GR + SR);
}

void rechne_b_24_2(Form1_Zalvano& f) // GR = r - SR
{
    Rechnung r = zwei_zeilen(f, "b_24_2", zuwachsrate, sterberate, geburtenrate);
    const double rate = r.lies(1), SR = r.lies(2);
    r.ergebnis(rate - SR);
}

void rechne_b_24_3(Form1_Zalvano& f) // SR = r - GR
{
    Rechnung r = zwei_zeilen(f, "b_24_3", zuwachsrate, geburtenrate, sterberate);
    const double rate = r.lies(1), GR = r.lies(2);
    r.ergebnis(rate - GR);
}

void formel_b_24(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"r", "GR", "SR"});
    h.waehle({rechne_b_24_1, rechne_b_24_2, rechne_b_24_3});
}

// Bakerienvermehrung: N = No * 2^n

void rechne_b_25_1(Form1_Zalvano& f) // N = 2^n * No
{
    Rechnung r = zwei_zeilen(f, "b_25_1", ausgangszahl_bakterien, teilungen, individuen);
    const double No = r.lies(1), n = r.lies(2);
    const double p = std::pow(2.0, n);
    r.ergebnis(p * No);
}

void rechne_b_25_2(Form1_Zalvano& f) // No = N / 2^n
{
    Rechnung r = zwei_zeilen(f, "b_25_2", individuen, teilungen, ausgangszahl_bakterien);
    const double N = r.lies(1), n = r.lies(2);
    const double p = std::pow(2.0, n);
    r.ergebnis(N / p);
}

void rechne_b_25_3(Form1_Zalvano& f) // n = ln(N / No) / ln 2
{
    Rechnung r = zwei_zeilen(f, "b_25_3", individuen, ausgangszahl_bakterien, teilungen);
    const double N = r.lies(1), No = r.lies(2);
    const double q = N / No;
    r.ergebnis(std::log(q) / std::log(2.0));
}

void formel_b_25(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"N", "No", "n"});
    h.waehle({rechne_b_25_1, rechne_b_25_2, rechne_b_25_3});
}

// Wachstumsrate: R = (log2 N1 - log2 No) / (t1 - to)

void rechne_b_26_1(Form1_Zalvano& f) // R = (log2 N1 - log2 No) / (t1 - to)
{
    Rechnung r = vier_zeilen(f, "b_26_1", bakterien_endzeit, ausgangszahl_bakterien, endzeit, anfangszeit,
                             wachstumsrate);
    const double N1 = r.lies(1), No = r.lies(2), t1 = r.lies(3), to = r.lies(4);
    r.ergebnis(verdopplungen(N1, No) / (t1 - to));
}

void rechne_b_26_2(Form1_Zalvano& f) // No = 2^(log2 N1 - (t1 - to) * R)
{
    Rechnung r = vier_zeilen(f, "b_26_2", bakterien_endzeit, wachstumsrate, endzeit, anfangszeit,
                             ausgangszahl_bakterien);
    const double N1 = r.lies(1), R = r.lies(2), t1 = r.lies(3), to = r.lies(4);
    r.ergebnis(std::pow(2.0, std::log2(N1) - (t1 - to) * R));
}

void rechne_b_26_3(Form1_Zalvano& f) // N1 = 2^(log2 No + (t1 - to) * R)
{
    Rechnung r = vier_zeilen(f, "b_26_3", ausgangszahl_bakterien, wachstumsrate, endzeit, anfangszeit,
                             bakterien_endzeit);
    const double No = r.lies(1), R = r.lies(2), t1 = r.lies(3), to = r.lies(4);
    r.ergebnis(std::pow(2.0, std::log2(No) + (t1 - to) * R));
}

void rechne_b_26_4(Form1_Zalvano& f) // to = t1 - (log2 N1 - log2 No) / R
{
    Rechnung r = vier_zeilen(f, "b_26_4", endzeit, bakterien_endzeit, ausgangszahl_bakterien, wachstumsrate,
                             anfangszeit);
    const double t1 = r.lies(1), N1 = r.lies(2), No = r.lies(3), R = r.lies(4);
    r.ergebnis(t1 - verdopplungen(N1, No) / R);
}

void rechne_b_26_5(Form1_Zalvano& f) // t1 = (log2 N1 - log2 No) / R + to
{
    Rechnung r = vier_zeilen(f, "b_26_5", anfangszeit, bakterien_endzeit, ausgangszahl_bakterien,
                             wachstumsrate, endzeit);
    const double to = r.lies(1), N1 = r.lies(2), No = r.lies(3), R = r.lies(4);
    r.ergebnis(verdopplungen(N1, No) / R + to);
}

void formel_b_26(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"R", "No", "N1", "to", "t1"});
    h.waehle({rechne_b_26_1, rechne_b_26_2, rechne_b_26_3, rechne_b_26_4, rechne_b_26_5});
}

// Generationszeit: tgen = 1 / r

void rechne_b_27_1(Form1_Zalvano& f) // tgen = 1 / r
{
    Rechnung r(f, 2, "b_27_1");
    beschrifte_jedesmal(r, {{1, zuwachsrate}, {8, generationszeit}});
    const double rate = r.lies(1);
    r.ergebnis(1.0 / rate);
}

void rechne_b_27_2(Form1_Zalvano& f) // r = 1 / tgen
{
    Rechnung r(f, 2, "b_27_2");
    beschrifte_jedesmal(r, {{1, generationszeit}, {8, zuwachsrate}});
    const double tgen = r.lies(1);
    r.ergebnis(1.0 / tgen);
}

void formel_b_27(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"tgen", "r"});
    h.waehle({rechne_b_27_1, rechne_b_27_2});
}
