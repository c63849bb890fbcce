// Kombinatorik: Fakultät, Permutation, Binominalkoeffizient, Kombinationen und Variationen.
#include "formulas/mathematik/funktionen/funktionen.h"

#include "framework/formel.h"

#include <cmath>
#include <string>
#include <utility>

namespace T = Texttabelle;

namespace {
const char* const anzahl_elemente = "n - Anzahl der Elemente";
const char* const teilmengen = "k - Teilmengen";
const char* const ergebnis_x = "x - Ergebnis";

// The hint names a bound of 150 while the tests refuse only from 151 on; both stay as the users know them.
const std::string hinweis_k_n_bis_150 = std::string(T::hinweis_k_bis_n) + ", n <= 150 ";
const std::string hinweis_k_n_unter_150 = std::string(T::hinweis_k_bis_n) + ", n < 150 ";

// Rows, captions and hint of the formulas that take n and k.
void beschrifte_n_k(Rechnung& r, const std::string& hinweistext)
{
    r.beschrifte(1, anzahl_elemente);
    r.beschrifte(2, teilmengen);
    r.beschrifte_ergebnis(ergebnis_x);
    r.hinweis(3, hinweistext);
}

// n! / (k! * m!) for the whole parts, k + m <= n, as a product of quotients: for the cases where the
// factorials themselves leave the range of double while the quotient does not.
double fakultaetenquotient(double n, double k, double m)
{
    n = std::floor(n);
    k = std::floor(k);
    m = std::floor(m);
    if (k > m) std::swap(k, m);
    double x = 1.0;
    for (double j = 1.0; j <= k; j += 1.0)
        x = x * (m + j) / j;
    for (double i = m + k + 1.0; i <= n && std::isfinite(x); i += 1.0)
        x *= i;
    return x;
}

// k <= n and n below 151; a refusal leaves the hint in row 3 and no result.
bool pruefe_n_k(Rechnung& r, double n, double k, const std::string& hinweistext)
{
    if (!r.bedingung(!(k > n), 3, hinweistext)) return false;
    return r.bedingung(!(n >= 151.0), 3, hinweistext);
}
} // namespace

// Kombinatorik - Fakultät: x = n!

void rechne_m_32_1(Form1_Zalvano& f) // x = n!
{
    Rechnung r(f, 1, "m_32_1");
    r.beschrifte(1, "n - Fakultät von n");
    r.beschrifte_ergebnis(ergebnis_x);
    r.hinweis(2, " n <= 150 ");
    const double n = r.lies(1);
    if (!r.bedingung(!(n >= 151.0), 2, " n <= 150 ")) return;
    r.ergebnis(berechne_fakultaet(n));
}

void formel_m_32(Form1_Zalvano& f)
{
    Formel h(f, 1, 1);
    h.nach({"x"});
    h.waehle({rechne_m_32_1});
}

// Kombinatorik - Permutation von n Elementen: x = n!, n bis 170

void rechne_m_32_1_permutation(Form1_Zalvano& f) // x = n!
{
    Rechnung r(f, 1, "m_32_1");
    r.beschrifte(1, anzahl_elemente);
    r.beschrifte_ergebnis(ergebnis_x);
    r.hinweis(2, T::hinweis_n_unter_170);
    const double n = r.lies(1);
    if (n > 170.0) {
        // 171! no longer fits a double: the number is taken back out of the box, and the box's own
        // recalculation runs on the empty box (no result, empty icon, focus back in box 1).
        r.setze_text(1, "");
        r.pruefe_zeile(1);
        return;
    }
    r.ergebnis(berechne_fakultaet(n));
}

void formel_m_32_permutation(Form1_Zalvano& f)
{
    Formel h(f, 1, 1);
    h.nach({"x"});
    h.waehle({rechne_m_32_1_permutation});
}

// Kombinatorik - Binominalkoeffizient: x = n! / (k! * (n - k)!)

void rechne_m_33_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_33_1");
    beschrifte_n_k(r, hinweis_k_n_bis_150);
    const double n = r.lies(1), k = r.lies(2);
    if (!pruefe_n_k(r, n, k, hinweis_k_n_bis_150)) return;
    const double a = berechne_fakultaet(n - k);
    const double b = berechne_fakultaet(k);
    const double p = b * a;
    const double c = berechne_fakultaet(n);
    r.ergebnis(c / p);
}

void formel_m_33(Form1_Zalvano& f)
{
    Formel h(f, 2, 1);
    h.nach({"x"});
    h.waehle({rechne_m_33_1});
}

// Kombinatorik - Kombination ohne Anordnung, ohne Wiederholung: x = n! / (k! * (n - k)!)

void rechne_m_34_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_34_1");
    beschrifte_n_k(r, hinweis_k_n_unter_150);
    const double n = r.lies(1), k = r.lies(2);
    if (!pruefe_n_k(r, n, k, hinweis_k_n_unter_150)) return;
    const double n_minus_k = berechne_fakultaet(n - k);
    const double p = berechne_fakultaet(k) * n_minus_k;
    r.ergebnis(berechne_fakultaet(n) / p);
}

void formel_m_34(Form1_Zalvano& f)
{
    Formel h(f, 2, 1);
    h.nach({"x"});
    h.waehle({rechne_m_34_1});
}

// Kombinatorik - Kombination ohne Anordnung, mit Wiederholung: x = (n + k - 1)! / (k! * (n - 1)!)

void rechne_m_35_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_35_1");
    beschrifte_n_k(r, hinweis_k_n_unter_150);
    const double n = r.lies(1), k = r.lies(2);
    if (!pruefe_n_k(r, n, k, hinweis_k_n_unter_150)) return;
    const double n_minus_1 = berechne_fakultaet(n + -1.0);
    const double p = berechne_fakultaet(k) * n_minus_1;
    double x = berechne_fakultaet(n + k + -1.0) / p;
    if (!std::isfinite(x) && n >= 1.0 && k >= 0.0) {
        // (n + k - 1)! passes 170! long before the result leaves the range of double.
        beginne_gleitkommarechnung();
        x = fakultaetenquotient(n + k + -1.0, k, n + -1.0);
    }
    r.ergebnis(x);
}

void formel_m_35(Form1_Zalvano& f)
{
    Formel h(f, 2, 1);
    h.nach({"x"});
    h.waehle({rechne_m_35_1});
}

// Kombinatorik - Variation mit Anordnung, ohne Wiederholung: x = n! / (n - k)!

void rechne_m_36_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_36_1");
    beschrifte_n_k(r, hinweis_k_n_unter_150);
    const double n = r.lies(1), k = r.lies(2);
    if (!pruefe_n_k(r, n, k, hinweis_k_n_unter_150)) return;
    const double n_fakultaet = berechne_fakultaet(n);
    r.ergebnis(n_fakultaet / berechne_fakultaet(n - k));
}

void formel_m_36(Form1_Zalvano& f)
{
    Formel h(f, 2, 1);
    h.nach({"x"});
    h.waehle({rechne_m_36_1});
}

// Kombinatorik - Variation mit Anordnung, mit Wiederholung: x = n^k

void rechne_m_37_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_37_1");
    beschrifte_n_k(r, hinweis_k_n_unter_150);
    const double n = r.lies(1), k = r.lies(2);
    // A power needs no bound on n: only k <= n is asked, as the users of this formula know it.
    if (!r.bedingung(!(k > n), 3, hinweis_k_n_unter_150)) return;
    r.ergebnis(std::pow(n, k));
}

void formel_m_37(Form1_Zalvano& f)
{
    Formel h(f, 2, 1);
    h.nach({"x"});
    h.waehle({rechne_m_37_1});
}
