// Zinsrechnung mit jährlichen Zahlungen: Zahlungsendwert, Kapitalvermehrung und -minderung (nach- und
// vorschüssig), Tilgungsrate einer Schuld. Jede Rechnung bildet q = (p + 100) / 100 und q^n selbst.
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "formulas/mathematik/zinsrechnung/zinstexte.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace Z = Zinstexte;

namespace {

double zinsfaktor(double p)
{
    return (p + 100.0) / 100.0;
}

// Ohne Zins (q = 1) sind die Brüche 0 / 0, mit demselben endlichen Grenzwert von beiden Seiten:
// (q^n - 1) / (q - 1) wird n, der Faktor q der vorschüssigen Zahlung 1. Jede Rechnung nennt ihren.
bool ohne_zins(double q)
{
    return q == 1.0;
}

// Beschriftung mit Vorsatz: "[n] nach Kn"
void option_mit_vorsatz(Formel& h, int k, const char* vorsatz, const char* symbol)
{
    h.option(k, std::string(vorsatz) + T::text_nach + symbol);
}

} // namespace

// Zahlungsendwert: nachschüssig Kn = R * (q^n - 1) / (q - 1), vorschüssig mit R * q

void rechne_m_10_1(Form1_Zalvano& f) // Kn = ((q^n - 1) * R) / (q - 1)
{
    Rechnung r(f, 1, "m_10_1");
    r.beschrifte(1, Z::betrag, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::endkapital_nachschuessig, T::einheit_euro);
    const double R = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(R * n);
        return;
    }
    r.ergebnis(((std::pow(q, n) - 1.0) * R) / (q - 1.0));
}

void rechne_m_10_2(Form1_Zalvano& f) // Kn = ((R * q) * (q^n - 1)) / (q - 1)
{
    Rechnung r(f, 1, "m_10_2");
    r.beschrifte(1, Z::betrag, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::endkapital_vorschuessig, T::einheit_euro);
    const double R = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(R * n);
        return;
    }
    r.ergebnis(((R * q) * (std::pow(q, n) - 1.0)) / (q - 1.0));
}

void rechne_m_10_1_1(Form1_Zalvano& f) // R = ((q - 1) * Kn) / (q^n - 1)
{
    Rechnung r(f, 2, "m_10_1_1");
    r.beschrifte(1, Z::endkapital_nachschuessig, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::betrag, T::einheit_euro);
    const double Kn = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(Kn / n);
        return;
    }
    r.ergebnis(((q - 1.0) * Kn) / (std::pow(q, n) - 1.0));
}

void rechne_m_10_1_2(Form1_Zalvano& f) // n = ln((((q - 1) * Kn) + R) / R) / ln q
{
    Rechnung r(f, 2, "m_10_1_2");
    r.beschrifte(1, Z::endkapital_nachschuessig, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::betrag, T::einheit_euro);
    r.beschrifte_ergebnis(Z::jahre);
    const double Kn = r.lies(1), p = r.lies(2), R = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(Kn / R);
        return;
    }
    const double quotient = (((q - 1.0) * Kn) + R) / R;
    r.ergebnis(std::log(quotient) / std::log(q));
}

void rechne_m_10_1_3(Form1_Zalvano& f) // R = ((q - 1) * Kn) / ((q^n - 1) * q)
{
    Rechnung r(f, 2, "m_10_1_3");
    r.beschrifte(1, Z::endkapital_vorschuessig, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::betrag, T::einheit_euro);
    const double Kn = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(Kn / n);
        return;
    }
    r.ergebnis(((q - 1.0) * Kn) / ((std::pow(q, n) - 1.0) * q));
}

void rechne_m_10_1_4(Form1_Zalvano& f) // n = ln((((q - 1) * Kn) + (R * q)) / (R * q)) / ln q
{
    Rechnung r(f, 2, "m_10_1_4");
    r.beschrifte(1, Z::endkapital_vorschuessig, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::betrag, T::einheit_euro);
    r.beschrifte_ergebnis(Z::jahre);
    const double Kn = r.lies(1), p = r.lies(2), R = r.lies(3);
    const double q = zinsfaktor(p);
    if (ohne_zins(q)) {
        r.ergebnis(Kn / R);
        return;
    }
    const double quotient = (((q - 1.0) * Kn) + (R * q)) / (R * q);
    r.ergebnis(std::log(quotient) / std::log(q));
}

void formel_m_10(Form1_Zalvano& f)
{
    Formel h(f, 3, 6);
    option_mit_vorsatz(h, 1, "[n] ", "Kn");
    option_mit_vorsatz(h, 2, "[n] ", "R");
    option_mit_vorsatz(h, 3, "[n] ", "n");
    option_mit_vorsatz(h, 4, "[v] ", "Kn");
    option_mit_vorsatz(h, 5, "[v] ", "R");
    option_mit_vorsatz(h, 6, "[v] ", "n");
    h.waehle(
        {rechne_m_10_1, rechne_m_10_1_1, rechne_m_10_1_2, rechne_m_10_2, rechne_m_10_1_3, rechne_m_10_1_4});
}

// Kapitalvermehrung [+] und -minderung [-]: Kn = Ko * Q +- R' * (Q - 1) / (q - 1) mit Q = q^n. Bei
// Zahlung am Jahresende ist R' = R, am Jahresanfang trägt die Zahlung noch ein Jahr Zins: R' = R * q.

namespace {

struct Zahlungsweise
{
    bool vorschuessig;
    const char* endkapital; // "Kn - Kapital (nachschüssig)"
};

const Zahlungsweise nachschuessig{false, Z::endkapital_nachschuessig};
const Zahlungsweise vorschuessig{true, Z::endkapital_vorschuessig};

// Die Zahlung, wie sie in die Formel eingeht.
double zahlung(const Zahlungsweise& w, double R, double q)
{
    return w.vorschuessig ? R * q : R;
}

double plus_minus(bool vermehrung, double a, double b)
{
    return vermehrung ? a + b : a - b;
}

void rechne_endkapital(Form1_Zalvano& f, const std::string& kennung, const Zahlungsweise& w, bool vermehrung)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, Z::betrag, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte(4, Z::grundkapital, T::einheit_euro);
    r.beschrifte_ergebnis(w.endkapital, T::einheit_euro);
    const double R = r.lies(1), p = r.lies(2), n = r.lies(3), Ko = r.lies(4);
    const double q = zinsfaktor(p), Q = std::pow(q, n);
    if (ohne_zins(q)) {
        r.ergebnis(plus_minus(vermehrung, Ko, R * n));
        return;
    }
    const double zahlungen = ((Q - 1.0) * zahlung(w, R, q)) / (q - 1.0);
    r.ergebnis(plus_minus(vermehrung, Q * Ko, zahlungen));
}

void rechne_grundkapital(Form1_Zalvano& f, const std::string& kennung, const Zahlungsweise& w,
                         bool vermehrung)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, w.endkapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::betrag, T::einheit_euro);
    r.beschrifte(4, Z::jahre);
    r.beschrifte_ergebnis(Z::grundkapital, T::einheit_euro);
    const double Kn = r.lies(1), p = r.lies(2), R = r.lies(3), n = r.lies(4);
    const double q = zinsfaktor(p), Q = std::pow(q, n);
    if (ohne_zins(q)) {
        r.ergebnis(plus_minus(!vermehrung, Kn, R * n));
        return;
    }
    const double zahlungen = (Q - 1.0) * zahlung(w, R, q);
    r.ergebnis(plus_minus(!vermehrung, Kn * (q - 1.0), zahlungen) / (Q * (q - 1.0)));
}

// Zeilen der Größen, die die Rechnung nach R liest; n steht immer in Zeile 4.
struct Betragszeilen
{
    int Kn, Ko, p;
};

void rechne_betrag(Form1_Zalvano& f, const std::string& kennung, const Zahlungsweise& w, bool vermehrung,
                   Betragszeilen z)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(z.Kn, w.endkapital, T::einheit_euro);
    r.beschrifte(z.Ko, Z::grundkapital, T::einheit_euro);
    r.beschrifte(z.p, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(4, Z::jahre);
    r.beschrifte_ergebnis(Z::betrag, T::einheit_euro);
    double werte[5] = {};
    for (int k = 1; k <= 4; ++k)
        werte[k] = r.lies(k);
    const double Kn = werte[z.Kn], Ko = werte[z.Ko], p = werte[z.p], n = werte[4];
    const double q = zinsfaktor(p), Q = std::pow(q, n);
    // Die Vermehrung braucht Kn über Ko, die Minderung Ko über Kn.
    if (ohne_zins(q)) {
        r.ergebnis((vermehrung ? Kn - Ko : Ko - Kn) / n);
        return;
    }
    const double differenz = vermehrung ? Kn - (Ko * Q) : (Ko * Q) - Kn;
    const double nenner = w.vorschuessig ? (Q - 1.0) * q : Q - 1.0;
    r.ergebnis((differenz * (q - 1.0)) / nenner);
}

constexpr Betragszeilen kn_ko_p{1, 2, 3};

} // namespace

// Zahlung am Jahresende

void rechne_m_11_1(Form1_Zalvano& f) // Kn = (Q * Ko) + ((Q - 1) * R) / (q - 1)
{
    rechne_endkapital(f, "m_11_1", nachschuessig, true);
}

void rechne_m_11_2(Form1_Zalvano& f) // Kn = (Q * Ko) - ((Q - 1) * R) / (q - 1)
{
    rechne_endkapital(f, "m_11_2", nachschuessig, false);
}

void rechne_m_11_1_1(Form1_Zalvano& f) // Ko = ((Kn * (q - 1)) - ((Q - 1) * R)) / (Q * (q - 1))
{
    rechne_grundkapital(f, "m_11_1_1", nachschuessig, true);
}

void rechne_m_11_1_3(Form1_Zalvano& f) // Ko = ((Kn * (q - 1)) + ((Q - 1) * R)) / (Q * (q - 1))
{
    rechne_grundkapital(f, "m_11_1_3", nachschuessig, false);
}

void rechne_m_11_1_2(Form1_Zalvano& f) // R = ((Kn - (Ko * Q)) * (q - 1)) / (Q - 1)
{
    rechne_betrag(f, "m_11_1_2", nachschuessig, true, kn_ko_p);
}

void rechne_m_11_1_4(Form1_Zalvano& f) // R = (((Ko * Q) - Kn) * (q - 1)) / (Q - 1), eigene Zeilenfolge
{
    rechne_betrag(f, "m_11_1_4", nachschuessig, false, {3, 1, 2});
}

void formel_m_11(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    option_mit_vorsatz(h, 1, "[+] ", "Kn");
    option_mit_vorsatz(h, 2, "[+] ", "Ko");
    option_mit_vorsatz(h, 3, "[+] ", "R");
    option_mit_vorsatz(h, 4, "[-] ", "Kn");
    option_mit_vorsatz(h, 5, "[-] ", "Ko");
    option_mit_vorsatz(h, 6, "[-] ", "R");
    h.waehle(
        {rechne_m_11_1, rechne_m_11_1_1, rechne_m_11_1_2, rechne_m_11_2, rechne_m_11_1_3, rechne_m_11_1_4});
}

// Zahlung am Jahresanfang

void rechne_m_12_1(Form1_Zalvano& f) // Kn = (Q * Ko) + ((R * q) * (Q - 1)) / (q - 1)
{
    rechne_endkapital(f, "m_12_1", vorschuessig, true);
}

void rechne_m_12_2(Form1_Zalvano& f) // Kn = (Q * Ko) - ((R * q) * (Q - 1)) / (q - 1)
{
    rechne_endkapital(f, "m_12_2", vorschuessig, false);
}

void rechne_m_12_1_1(Form1_Zalvano& f) // Ko = ((Kn * (q - 1)) - ((Q - 1) * (R * q))) / (Q * (q - 1))
{
    rechne_grundkapital(f, "m_12_1_1", vorschuessig, true);
}

void rechne_m_12_1_3(Form1_Zalvano& f) // Ko = ((Kn * (q - 1)) + ((Q - 1) * (R * q))) / (Q * (q - 1))
{
    rechne_grundkapital(f, "m_12_1_3", vorschuessig, false);
}

void rechne_m_12_1_2(Form1_Zalvano& f) // R = ((Kn - (Ko * Q)) * (q - 1)) / ((Q - 1) * q)
{
    rechne_betrag(f, "m_12_1_2", vorschuessig, true, kn_ko_p);
}

void rechne_m_12_1_4(Form1_Zalvano& f) // R = (((Ko * Q) - Kn) * (q - 1)) / ((Q - 1) * q)
{
    rechne_betrag(f, "m_12_1_4", vorschuessig, false, kn_ko_p);
}

void formel_m_12(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    option_mit_vorsatz(h, 1, "[+] ", "Kn");
    option_mit_vorsatz(h, 2, "[+] ", "Ko");
    option_mit_vorsatz(h, 3, "[+] ", "R");
    option_mit_vorsatz(h, 4, "[-] ", "Kn");
    option_mit_vorsatz(h, 5, "[-] ", "Ko");
    option_mit_vorsatz(h, 6, "[-] ", "R");
    h.waehle(
        {rechne_m_12_1, rechne_m_12_1_1, rechne_m_12_1_2, rechne_m_12_2, rechne_m_12_1_3, rechne_m_12_1_4});
}

// Tilgungsrate einer Schuld: Rn = S * q^n * (q - 1) / (q^n - 1)

void rechne_m_13_1(Form1_Zalvano& f) // Rn = ((S * q^n) * (q - 1)) / (q^n - 1)
{
    Rechnung r(f, 1, "m_13_1");
    r.beschrifte(1, "S - Schuld", T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis("Rn - Jahresrate", T::einheit_euro);
    const double S = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p), qn = std::pow(q, n);
    if (ohne_zins(q)) {
        r.ergebnis(S / n);
        return;
    }
    r.ergebnis(((S * qn) * (q - 1.0)) / (qn - 1.0));
}

void rechne_m_13_2(Form1_Zalvano& f) // S = ((q^n - 1) * Rn) / (q^n * (q - 1))
{
    Rechnung r(f, 1, "m_13_2");
    r.beschrifte(1, "Rn - Jahresrate", T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis("S - Schuld", T::einheit_euro);
    const double Rn = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = zinsfaktor(p), qn = std::pow(q, n);
    if (ohne_zins(q)) {
        r.ergebnis(Rn * n);
        return;
    }
    r.ergebnis(((qn - 1.0) * Rn) / (qn * (q - 1.0)));
}

void formel_m_13(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"Rn", "S"});
    h.waehle({rechne_m_13_1, rechne_m_13_2});
}
