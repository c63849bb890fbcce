#include "framework/zahlen/rechenhilfen.h"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Genug für jeden endlichen Startfall (1e308 zur Quadratwurzel braucht gut 500 Schritte).
constexpr int hoechstens_schritte = 5000;

// Newton-Schritte genau wie bisher, damit Ergebnistexte gleich bleiben; false, wenn die Grenze erreicht
// wurde oder der Wert nicht endlich ist.
bool iteriere_newton(double a, double n, double toleranz, double& x)
{
    // Eine Toleranz, die nie erfüllt werden kann, rechnet bis zum Stillstand (oder zur Grenze).
    if (!(toleranz >= 0.0)) toleranz = 0.0;
    x = 1.0;
    for (int schritt = 0; schritt < hoechstens_schritte; ++schritt) {
        const double potenz_n_1 = std::pow(x, n - 1.0);
        const double potenz_n = std::pow(x, n);
        const double x_neu = x - (potenz_n - a) / (n * potenz_n_1);
        const double d = std::fabs((x_neu - x) / x_neu);
        x = x_neu;
        if (!(d > toleranz)) return std::isfinite(x);
    }
    return false;
}

double wurzel_positiver_grad(double a, long long n, double toleranz)
{
    if (std::isnan(a)) return a;
    if (a == 0.0) return a;
    const bool ungerade = n % 2 != 0;
    if (a < 0.0 && !ungerade) return std::nan("");
    if (std::isinf(a)) return a;
    double x = 0.0;
    if (iteriere_newton(a, static_cast<double>(n), toleranz, x) && (x < 0.0) == (a < 0.0)) return x;
    // Newton lief aus dem double-Bereich (großes n) oder kam nicht zur Ruhe: direkt rechnen.
    const double betrag = std::pow(std::fabs(a), 1.0 / static_cast<double>(n));
    return a < 0.0 ? -betrag : betrag;
}

} // namespace

double berechne_nte_wurzel(double a, int n, double toleranz)
{
    if (n == 0) {
        // Der erste Schritt teilt durch 0 und beendet die Iteration.
        double x = 0.0;
        iteriere_newton(a, 0.0, toleranz, x);
        return x;
    }
    if (n < 0) return 1.0 / wurzel_positiver_grad(a, -static_cast<long long>(n), toleranz);
    return wurzel_positiver_grad(a, n, toleranz);
}

double berechne_fakultaet(double n)
{
    if (!(n > -1.0)) return std::numeric_limits<double>::quiet_NaN();
    double ergebnis = 1.0;
    for (double i = 1.0; i <= n && !std::isinf(ergebnis); i += 1.0)
        ergebnis *= i;
    return ergebnis;
}

namespace {

// So weit darf ein im Dezimalen genaues ±1 nach ein paar Rechenschritten daneben liegen.
constexpr double rundungsrauschen = 4.0 * std::numeric_limits<double>::epsilon();

double auf_eins_gerundet(double x)
{
    if (x > 1.0 && x <= 1.0 + rundungsrauschen) return 1.0;
    if (x < -1.0 && x >= -1.0 - rundungsrauschen) return -1.0;
    return x;
}

// Der Rest einer Umdrehung (fmod ist genau) und, wenn er ein Vielfaches von 90° ist, welches: 0 bis 3
// für 0°, 90°, 180°, 270°; -1 sonst.
int viertel_drehung(double grad, double& rest)
{
    rest = std::fmod(grad, 360.0);
    if (rest < 0.0) {
        if (rest == -90.0) return 3;
        if (rest == -180.0) return 2;
        if (rest == -270.0) return 1;
        return -1;
    }
    if (rest == 0.0) return 0;
    if (rest == 90.0) return 1;
    if (rest == 180.0) return 2;
    if (rest == 270.0) return 3;
    return -1;
}

constexpr double kein_wert = std::numeric_limits<double>::quiet_NaN();

// Eine Winkelfunktion eines Winkels in Grad: bei 0°, 90°, 180° und 270° der genaue Wert aus `genau` (nan:
// dort hat sie keinen, wie die Wurzel einer negativen Zahl), sonst `funktion` des Rests einer Umdrehung im
// Bogenmaß.
double rechne_in_grad(double grad, double (*funktion)(double), const double (&genau)[4])
{
    if (!std::isfinite(grad)) return funktion(grad);
    double rest = 0.0;
    const int viertel = viertel_drehung(grad, rest);
    if (viertel < 0) return funktion(bogenmass(rest));
    if (std::isnan(genau[viertel])) std::feraiseexcept(FE_INVALID);
    return genau[viertel];
}

} // namespace

double berechne_arcsin(double x)
{
    return std::asin(auf_eins_gerundet(x));
}

double berechne_arccos(double x)
{
    return std::acos(auf_eins_gerundet(x));
}

double sin_grad(double grad)
{
    return rechne_in_grad(grad, [](double x) { return std::sin(x); }, {0.0, 1.0, 0.0, -1.0});
}

double cos_grad(double grad)
{
    return rechne_in_grad(grad, [](double x) { return std::cos(x); }, {1.0, 0.0, -1.0, 0.0});
}

double tan_grad(double grad)
{
    // Der halbe rechte Winkel, wie ihn tan(α / 2) bei α = 90° sieht: tan 45° ist genau 1.
    const double rest = std::fmod(grad, 360.0);
    if (rest == 45.0 || rest == 225.0 || rest == -135.0 || rest == -315.0) return 1.0;
    if (rest == 135.0 || rest == 315.0 || rest == -45.0 || rest == -225.0) return -1.0;
    return rechne_in_grad(grad, [](double x) { return std::tan(x); }, {0.0, kein_wert, 0.0, kein_wert});
}

int begrenze_auf_int(double wert)
{
    if (std::isnan(wert)) return 0;
    if (wert >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (wert <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(wert);
}

namespace {
// Bis zu diesem Betrag des Exponenten bleiben Quadrate, auch mal einem Faktor zwischen 2^-20 und 2^20,
// normale double-Werte.
constexpr int groesster_ungefaehrlicher_exponent = 500;
} // namespace

int bestimme_zweierexponent(std::initializer_list<double> groessen)
{
    double groesste = 0.0;
    for (const double x : groessen) {
        if (!std::isfinite(x)) return 0;
        groesste = std::max(groesste, std::fabs(x));
    }
    if (groesste == 0.0) return 0;
    const int exponent = std::ilogb(groesste);
    return std::abs(exponent) <= groesster_ungefaehrlicher_exponent ? 0 : exponent;
}

int bestimme_laengenexponent(std::initializer_list<Masszahl> groessen)
{
    bool mit_laenge = false;
    int hoechster = 0;
    for (const Masszahl& g : groessen) {
        if (!std::isfinite(g.wert)) return 0;
        if (g.grad <= 0 || g.wert == 0.0) continue;
        const int e = std::ilogb(g.wert) / g.grad;
        hoechster = mit_laenge ? std::max(hoechster, e) : e;
        mit_laenge = true;
    }
    return hoechster;
}

int bestimme_mittleren_laengenexponenten(std::initializer_list<Masszahl> groessen)
{
    bool mit_laenge = false;
    int hoechster = 0, kleinster = 0;
    for (const Masszahl& g : groessen) {
        if (!std::isfinite(g.wert)) return 0;
        if (g.grad <= 0 || g.wert == 0.0) continue;
        const int e = std::ilogb(g.wert) / g.grad;
        hoechster = mit_laenge ? std::max(hoechster, e) : e;
        kleinster = mit_laenge ? std::min(kleinster, e) : e;
        mit_laenge = true;
    }
    return (hoechster + kleinster) / 2;
}

namespace {

// Die Wurzel zu plus aus den skalierten Koeffizienten; a endlich und nicht 0, b und c endlich.
double berechne_quadratische_wurzel_skaliert(double a, double b, double c, bool plus)
{
    // 2^2k über b² und 4ac, 2^k über b: k ist der Exponent von b oder die Hälfte dessen von 4ac.
    const int ea = std::ilogb(a), ec = c == 0.0 ? 0 : std::ilogb(c);
    int k = INT_MIN;
    if (b != 0.0) k = std::ilogb(b);
    if (c != 0.0) k = std::max(k, static_cast<int>(std::ceil((ea + ec + 2) / 2.0)));
    if (k == INT_MIN) k = 0;
    // Mit x = 2^(k - ea) y wird daraus a' y² + b' y + c' = 0. Ein b' oder c', das dabei unterläuft, ist
    // neben dem anderen Term (mindestens 1/2) ohne Gewicht für sqrt(D); die kleinere Lösung rechnet darum
    // mit c selbst.
    const double as = std::ldexp(a, -ea), bs = std::ldexp(b, -k), cs = std::ldexp(c, ea - 2 * k);
    const double w = std::sqrt(bs * bs - (as * 4.0) * cs);
    const double q = -(bs + std::copysign(w, bs)) * 0.5;
    const double groesser = std::ldexp(q / as, k - ea);
    const double kleiner = c == 0.0 ? 0.0 : std::ldexp(std::ldexp(c, -ec) / q, ec - k);
    // Die größere addiert -b und -sgn(b) sqrt(D), beide mit demselben Vorzeichen: bei b < 0 die mit plus.
    return plus == std::signbit(b) ? groesser : kleiner;
}

// a = 0 (auch -0), b nicht 0, b und c endlich: b x + c = 0. Die Wurzel -2c / (b + sgn(b) sqrt(D)) geht
// dabei in -c / b über; die andere, (-b - sgn(b) sqrt(D)) / 2a, hat einen Pol: eine Division durch 0, ohne
// den Überlauf, den b² hätte, also keine Lösung statt "zu groß".
double berechne_lineare_wurzel(double a, double b, double c, bool plus)
{
    if (plus != std::signbit(b)) return -c / b;
    return -b / a;
}

} // namespace

double berechne_quadratische_wurzel(double a, double b, double c, bool plus)
{
    if (a == 0.0 && b != 0.0 && std::isfinite(b) && std::isfinite(c))
        return berechne_lineare_wurzel(a, b, c, plus);
    const int vorher = nimm_gleitkommaflags();
    const double D = b * b - (a * 4.0) * c;
    const double nenner = a * 2.0;
    const double mit_plus = (std::sqrt(D) - b) / nenner, mit_minus = ((-b) - std::sqrt(D)) / nenner;
    const double x = vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                           [a, c] { return c / a; });
    const int beim_ungeteilten = nimm_gleitkommaflags(x);
    if (nennt_bereichsfehler(beim_ungeteilten) && a != 0.0 && std::isfinite(a) && std::isfinite(b) &&
        std::isfinite(c)) {
        const double skaliert = berechne_quadratische_wurzel_skaliert(a, b, c, plus);
        setze_gleitkommaflags(vorher | nimm_gleitkommaflags(skaliert));
        return skaliert;
    }
    setze_gleitkommaflags(vorher | beim_ungeteilten);
    return x;
}

double berechne_hypotenuse(double a, double b)
{
    return berechne_wurzel_aus_quadraten([](double x, double y) { return x * x + y * y; }, a, b);
}

double berechne_kathete(double c, double a)
{
    return berechne_wurzel_aus_quadraten([](double x, double y) { return x * x - y * y; }, c, a);
}
