// Zinsrechnung - Zinseszinsformel: Kn = Ko * q^n mit q = p / 100 + 1. Jede Umstellung nimmt n wie
// getippt, auch gebrochene Jahre.
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "formulas/mathematik/zinsrechnung/zinstexte.h"

#include "framework/formel.h"

#include <climits>
#include <cmath>

namespace T = Texttabelle;
namespace Z = Zinstexte;

namespace {

// So viele Jahre werden einzeln multipliziert; jede sinnvolle Laufzeit bleibt darunter.
constexpr int einzeln_multiplizierte_jahre = 100000;

// q hoch die ganze Zahl n >= 1, Jahr für Jahr multipliziert. Der Zähler endet spätestens bei INT_MAX. Steht
// das Produkt bei inf oder 0, oder ist die Grenze der einzelnen Schritte erreicht, kommen die restlichen
// Jahre in einem Schritt dazu: bei inf und 0 ändern sie nur noch das Vorzeichen, und riesige Laufzeiten
// würden sonst die Oberfläche anhalten.
double potenz_ganze_jahre(double q, double n)
{
    double produkt = q;
    int jahr = 1;
    while (static_cast<double>(jahr) < n && jahr < INT_MAX) {
        if (jahr >= einzeln_multiplizierte_jahre || !std::isfinite(produkt) || produkt == 0.0) {
            const int letztes_jahr = begrenze_auf_int(std::ceil(n));
            produkt *= std::pow(q, static_cast<double>(letztes_jahr - jahr));
            break;
        }
        produkt *= q;
        ++jahr;
    }
    return produkt;
}

bool ist_ganz(double n)
{
    return n == std::floor(n);
}

// Ganze Jahre Jahr für Jahr verzinst, gebrochene und n < 1 mit der reellen Potenz.
double potenz_jahre(double q, double n)
{
    return ist_ganz(n) && n >= 1.0 ? potenz_ganze_jahre(q, n) : std::pow(q, n);
}

} // namespace

void rechne_m_9_1(Form1_Zalvano& f) // Kn = q^n * Ko
{
    Rechnung r(f, 1, "m_9_1");
    r.beschrifte(1, Z::grundkapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::endkapital, T::einheit_euro);
    const double Ko = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = (p / 100.0) + 1.0;
    r.ergebnis(std::pow(q, n) * Ko);
}

void rechne_m_9_2(Form1_Zalvano& f) // Ko = Kn / q^n
{
    Rechnung r(f, 1, "m_9_2");
    r.beschrifte(1, Z::endkapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::grundkapital, T::einheit_euro);
    const double Kn = r.lies(1), p = r.lies(2), n = r.lies(3);
    const double q = (p / 100.0) + 1.0;
    // Vor n < 0 Jahren wird aufgezinst: q^-n läuft über ("zu groß"), wo q^n nach 0 unterliefe.
    r.ergebnis(n < 0.0 ? Kn * std::pow(q, -n) : Kn / potenz_jahre(q, n));
}

void rechne_m_9_3(Form1_Zalvano& f) // n = (ln Kn - ln Ko) / ln q
{
    Rechnung r(f, 1, "m_9_3");
    r.beschrifte(1, Z::grundkapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::endkapital, T::einheit_euro);
    r.beschrifte_ergebnis(Z::jahre);
    const double Ko = r.lies(1), p = r.lies(2), Kn = r.lies(3);
    const double q = (p / 100.0) + 1.0;
    const double ln_Ko = std::log(Ko), ln_Kn = std::log(Kn), ln_q = std::log(q);
    r.ergebnis((ln_Kn - ln_Ko) / ln_q);
}

void rechne_m_9_4(Form1_Zalvano& f) // p = (root(n)(Kn / Ko) - 1) * 100
{
    Rechnung r(f, 1, "m_9_4");
    r.beschrifte(1, Z::grundkapital, T::einheit_euro);
    r.beschrifte(2, Z::endkapital, T::einheit_euro);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double Ko = r.lies(1), Kn = r.lies(2), n = r.lies(3);
    // Leere Felder lesen 0: dann weder Ergebnis noch Zeilenprüfung.
    if (!(Kn > 0.0 && Ko > 0.0 && n > 0.0)) return;
    const double verhaeltnis = Kn / Ko;
    // Ganze Jahre mit der Newton-Wurzel, gebrochene mit der reellen Potenz.
    const double wurzel = ist_ganz(n) ? berechne_nte_wurzel(verhaeltnis, begrenze_auf_int(n), 1e-08)
                                      : std::pow(verhaeltnis, 1.0 / n);
    r.ergebnis((wurzel + (-1.0)) * 100.0);
}

void formel_m_9(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Kn", "Ko", "n", "p"});
    h.waehle({rechne_m_9_1, rechne_m_9_2, rechne_m_9_3, rechne_m_9_4});
}
