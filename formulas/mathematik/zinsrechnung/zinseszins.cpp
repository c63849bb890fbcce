// Zinsrechnung - Zinseszinsformel: Kn = Ko * q^n mit q = p / 100 + 1. Jede Umstellung nimmt n wie
// getippt, auch gebrochene Jahre: nach Kn die reelle Potenz, nach Ko ganze Jahre Jahr für Jahr
// multipliziert, nach n die Logarithmen, nach p die Newton-Wurzel für ganze Jahre. Wo q^n allein den
// double-Bereich verlässt, das Ergebnis aber nicht, rechnen nach Kn und Ko über den Logarithmus; nach p
// rechnet über den Logarithmus, wo die Wurzel für lange Laufzeiten so nah an 1 liegt, dass sie die Stellen
// von p verlöre.
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "formulas/mathematik/zinsrechnung/zinstexte.h"

#include "framework/formel.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace Z = Zinstexte;

namespace {

// So viele Jahre werden einzeln multipliziert; jede sinnvolle Laufzeit bleibt darunter.
constexpr int einzeln_multiplizierte_jahre = 100000;

// q hoch die ganze Zahl n >= 1, Jahr für Jahr multipliziert. Steht das Produkt bei inf oder 0, oder ist
// die Grenze der einzelnen Schritte erreicht, kommen die restlichen Jahre in einem Schritt dazu: bei inf
// und 0 ändern sie nur noch das Vorzeichen, und riesige Laufzeiten würden sonst die Oberfläche anhalten.
double potenz_ganze_jahre(double q, double n)
{
    double produkt = q;
    int jahr = 1;
    while (static_cast<double>(jahr) < n) {
        if (jahr >= einzeln_multiplizierte_jahre || !std::isfinite(produkt) || produkt == 0.0) {
            produkt *= std::pow(q, std::ceil(n) - static_cast<double>(jahr));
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

// Ob die Potenz q^e für K * q^e oder K / q^-e über den Logarithmus muss: sie ist über- oder
// unterlaufen (auch nur in den ungenauen subnormalen Bereich), während K, q und e gewöhnliche Zahlen sind.
bool braucht_logarithmus(double K, double q, double e, double potenz)
{
    const bool ausser_bereich = std::isinf(potenz) || std::fabs(potenz) < DBL_MIN;
    return ausser_bereich && K != 0.0 && std::isfinite(K) && q != 0.0 && std::isfinite(e);
}

// |K| * |q|^e über den Zweierlogarithmus, mit dem Vorzeichen von K * potenz: endlich, wo das Ergebnis im
// double-Bereich liegt.
double ueber_logarithmus(double K, double q, double e, double potenz)
{
    const double betrag = std::exp2(std::log2(std::fabs(K)) + e * std::log2(std::fabs(q)));
    return std::signbit(K) != std::signbit(potenz) ? -betrag : betrag;
}

// ln(Kn / Ko) für positive Kn und Ko, ohne dass der Bruch über- oder unterläuft und ohne Auslöschung,
// wo Kn nahe bei Ko liegt.
double logarithmus_verhaeltnis(double Kn, double Ko)
{
    const double zuwachs = (Kn - Ko) / Ko;
    return std::fabs(zuwachs) < 0.5 ? std::log1p(zuwachs) : std::log(Kn) - std::log(Ko);
}

const std::string hinweis_positiv = std::string(Texttabelle::hinweis_es_gilt) + "Ko, Kn, n > 0";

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
    const double qn = std::pow(q, n);
    r.ergebnis(braucht_logarithmus(Ko, q, n, qn) ? ueber_logarithmus(Ko, q, n, qn) : qn * Ko);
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
    if (n < 0.0) {
        const double qn = std::pow(q, -n);
        r.ergebnis(braucht_logarithmus(Kn, q, -n, qn) ? ueber_logarithmus(Kn, q, -n, qn) : Kn * qn);
        return;
    }
    const double qn = potenz_jahre(q, n);
    r.ergebnis(braucht_logarithmus(Kn, q, n, qn) ? ueber_logarithmus(Kn, q, -n, qn) : Kn / qn);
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
    if (!r.bedingung(Kn > 0.0 && Ko > 0.0 && n > 0.0, 4, hinweis_positiv)) return;
    const double verhaeltnis = Kn / Ko;
    // Lange Laufzeiten: die Wurzel liegt so nah an 1, dass die Toleranz der Newton-Wurzel und die
    // Rundung der Potenz größer würden als p selbst; ebenso, wo der Bruch über- oder unterläuft.
    if (n > einzeln_multiplizierte_jahre || std::isinf(verhaeltnis) || !(verhaeltnis >= DBL_MIN)) {
        r.ergebnis(std::expm1(logarithmus_verhaeltnis(Kn, Ko) / n) * 100.0);
        return;
    }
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
