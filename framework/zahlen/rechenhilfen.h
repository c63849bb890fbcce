#pragma once
// Rechenhilfen der Formeln. Keine hängt oder hat undefiniertes Verhalten, gleich bei welcher Eingabe.

#include "framework/zahlen/gleitkomma.h"

#include <cmath>
#include <initializer_list>

// n-te Wurzel nach Newton, von 1 aus, bis die relative Änderung höchstens `toleranz` ist.
// Gibt die reelle Wurzel: 0 für 0, eine negative Wurzel für ungerades n und negatives a,
// nan für gerades n und negatives a; negatives n ergibt 1 / (|n|-te Wurzel).
// n = 0 bleibt der Schritt durch 0 (±inf, nan für a = 1), wie ihn die Zinsformeln zeigen.
double berechne_nte_wurzel(double a, int n, double toleranz);

// n! für den ganzzahligen Teil von n; 1 für -1 < n < 2; inf ab 171, ohne weiterzuzählen. Ein negativer
// ganzzahliger Teil (und nan) hat keine Fakultät: nan.
double berechne_fakultaet(double n);

// Arkussinus und Arkuskosinus im Bogenmaß. Ein Verhältnis, das im Dezimalen genau ±1 ist, kann nach der
// binären Rundung knapp jenseits davon liegen (0,9 / (3 · 0,3)): bis 4 Einheiten der letzten Stelle über 1
// oder unter -1 (je 4 · epsilon, die Grenzen eingeschlossen) gilt es als ±1. Was weiter außerhalb liegt, ist
// nan (keine Lösung), nie ein Ersatzwert.
double berechne_arcsin(double x);
double berechne_arccos(double x);

// Winkel: die Formeln rechnen mit diesem Wert von pi um.
inline constexpr double zv_pi = 3.14159265358979323846;
inline double bogenmass(double grad)
{
    return grad * zv_pi / 180.0;
}
inline double gradmass(double bogen)
{
    return bogen * 180.0 / zv_pi;
}

// Sinus, Kosinus und Tangens eines Winkels in Grad. Erst in Grad auf weniger als eine Umdrehung gebracht
// (genau), dann im Bogenmaß gerechnet: Vielfache von 90° geben genau 0 und ±1, der Tangens auch bei
// ungeraden Vielfachen von 45° genau ±1; sonst dasselbe wie sin(bogenmass(grad)). tan 90° und tan 270°
// haben keinen Wert (nan).
double sin_grad(double grad);
double cos_grad(double grad);
double tan_grad(double grad);

// Zur Null hin abgeschnitten und auf den int-Bereich begrenzt; nan ergibt 0.
int begrenze_auf_int(double wert);

// Der Zweierexponent, um den eine Wurzel aus Quadraten ihre Größen verkleinert: 0, solange ihre Quadrate
// (auch mit kleinen festen Faktoren) weder über- noch unterlaufen können oder eine Größe nicht endlich ist,
// sonst der Exponent der betragsgrößten.
int bestimme_zweierexponent(std::initializer_list<double> groessen);

// Wurzel eines Radikanden, der in den Größen homogen vom Grad zwei ist: Summen und Differenzen ihrer
// Quadrate mit festen Faktoren, etwa (a * a + b * b) * 2.0 - f * f. Wo die Quadrate über- oder unterliefen
// (1e200, 3e-200), rechnet der Radikand mit allen Größen um dieselbe Zweierpotenz skaliert: das ist genau
// und rundet wie die Rechnung im unbegrenzten Exponentenbereich. Sonst ist es die Rechnung wie geschrieben,
// Bit für Bit. Ein negativer Radikand bleibt nan; ein Ergebnis jenseits des double-Bereichs läuft über.
template <typename Radikand, typename... Groessen>
double berechne_wurzel_aus_quadraten(Radikand radikand, Groessen... groessen)
{
    const int k = bestimme_zweierexponent({groessen...});
    if (k == 0) return std::sqrt(radikand(groessen...));
    return std::ldexp(std::sqrt(radikand(std::ldexp(groessen, -k)...)), k);
}

// Maßzahl einer Größe und die Potenz der Länge, die sie trägt: 1 eine Länge, 2 eine Fläche, 3 ein Volumen,
// 0 ein Winkel oder eine reine Zahl (bleibt, wie sie ist).
struct Masszahl
{
    double wert;
    int grad;
};

// Der Zweierexponent der größten Länge, die eine der Größen ausmacht (eine Fläche zählt mit der Hälfte ihres
// Exponenten); 0 ohne Länge oder wenn eine Größe nicht endlich ist.
int bestimme_laengenexponent(std::initializer_list<Masszahl> groessen);

// Der Zweierexponent in der Mitte zwischen der größten und der kleinsten Länge, die eine der Größen ausmacht
// (gezählt wie dort); 0 ohne Länge oder wenn eine Größe nicht endlich ist.
int bestimme_mittleren_laengenexponenten(std::initializer_list<Masszahl> groessen);

// Eine in den Längen homogene Formel, deren Ergebnis die Potenz `ergebnisgrad` der Länge trägt, etwa Herons
// Fläche oder pi * (r2² - r1²). Sie rechnet wie geschrieben, Bit für Bit und mit denselben Flags, solange
// dabei nichts über- oder unterläuft. Sonst rechnet sie mit allen Größen um dieselbe Zweierpotenz (nach
// ihrem Grad) skaliert und skaliert das Ergebnis zurück: ein Ergebnis jenseits des double-Bereichs läuft erst
// dabei über. Genau ist das nur, solange die skalierte Rechnung selbst weder über- noch unterläuft; die
// größte Länge auf 1 gebracht, können kleine Längen unterlaufen, dann zählt die Mitte zwischen größter und
// kleinster. Läuft jede skalierte Rechnung über oder unter, gilt die ungeteilte.
template <typename Formel, typename... Groessen>
double berechne_skaliert(int ergebnisgrad, Formel formel, Groessen... groessen)
{
    const int vorher = nimm_gleitkommaflags();
    const double ungeteilt = formel(groessen.wert...);
    const int beim_ungeteilten = nimm_gleitkommaflags(ungeteilt);
    if (nennt_bereichsfehler(beim_ungeteilten)) {
        const int oben = bestimme_laengenexponent({groessen...});
        const int mitte = bestimme_mittleren_laengenexponenten({groessen...});
        for (const int k : {oben, mitte == oben ? 0 : mitte}) {
            if (k == 0) continue;
            const double skaliert = formel(std::ldexp(groessen.wert, -k * groessen.grad)...);
            const int beim_skalierten = nimm_gleitkommaflags(skaliert);
            if (!nennt_bereichsfehler(beim_skalierten)) {
                setze_gleitkommaflags(vorher | beim_skalierten);
                return std::ldexp(skaliert, k * ergebnisgrad);
            }
        }
    }
    setze_gleitkommaflags(vorher | beim_ungeteilten);
    return ungeteilt;
}

// Eine Wurzel t ± w einer quadratischen Gleichung, wie die Formel sie schreibt (`wert`), neben der anderen
// (`andere`, t ∓ w). Heben sich t und ±w zum größten Teil auf (|wert| unter einem Drittel von |andere|: mehr
// als die Hälfte von t fällt weg), sind ihre führenden Stellen Rundungsrest; dann kommt sie aus dem Produkt
// der beiden Wurzeln (`produkt()`, ohne diese Differenz gerechnet), geteilt durch die andere: genau 0, wo
// sich die Terme genau aufheben. Sonst bleibt `wert`, Bit für Bit.
template <typename Produkt> double vermeide_ausloeschung(double wert, double andere, Produkt produkt)
{
    if (!std::isfinite(andere) || !(std::fabs(wert) * 3.0 < std::fabs(andere))) return wert;
    return produkt() / andere;
}

// Die Wurzel von a x² + b x + c = 0 zur Vorzeichenwahl: (-b + sqrt(b² - 4ac)) / 2a mit plus,
// (-b - sqrt(b² - 4ac)) / 2a mit minus, die kleinere aus dem Produkt c / a (vermeide_ausloeschung). Läuft
// dabei etwas über oder unter (b² oder 4ac jenseits von double, a 1e200, b 3e200, c 2e200), rechnet sie
// mit Koeffizienten, die um Zweierpotenzen so skaliert sind, dass b² und 4ac höchstens 4 sind, und gibt
// jeder Wurzel ihren eigenen Exponenten zurück: die größere als q / a, die kleinere als c / q mit
// q = -(b + sgn(b) sqrt(b² - 4ac)) / 2. So bleiben auch Wurzeln, die mehr als der double-Bereich trennt,
// auf ihre Stellen genau (a 1, b 3e160, c 2). Sonst ist es die Rechnung wie geschrieben, Bit für Bit; eine
// Eingabe, die nicht endlich ist, bleibt es immer. Bei a = 0 bleibt die lineare Gleichung b x + c = 0: zur
// Wahl, deren Wurzel für a gegen 0 endlich bleibt (plus bei b > 0, minus bei b < 0), -c / b, wie sie ein
// winziges a fast gleich gäbe; zur anderen keine Lösung (±inf aus einer Division durch 0); bei b = 0 die
// Rechnung wie geschrieben (nan).
double berechne_quadratische_wurzel(double a, double b, double c, bool plus);

// sqrt(a * a + b * b) und sqrt(c * c - a * a), ohne Über- oder Unterlauf der Quadrate.
double berechne_hypotenuse(double a, double b);
double berechne_kathete(double c, double a);
