// Quantenphysik: Austrittsarbeit, Energie eines Lichtquants, de-Broglie-Gleichung und Compton-Effekt.
// Die Konstanten stehen schreibgeschützt in ihrer Zeile; gerechnet wird mit dem Wert, nie mit dem Text.
#include "formulas/physik/quanten_atom/quanten_atom.h"

#include "formulas/physik/quanten_atom/quanten_groessen.h"

#include "formulas/physik/elektrische_groessen.h"
#include "formulas/physik/mechanik_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using Quanten::c_licht;
using Quanten::lichtgeschwindigkeit;

namespace {

constexpr double planck = 6.626076e-34;           // Js
constexpr double compton_wellenlaenge = 2.42e-12; // m

constexpr Groesse h_planck{"h - Planck-Konstante", T::einheit_joulesekunde};
constexpr Groesse grenzfrequenz{"fG - Grenzfrequenz", T::einheit_hertz};
constexpr Groesse austrittsarbeit{"WA - Austrittsarbeit aus Oberflächen", T::einheit_joule};
constexpr Groesse frequenz{"f - Frequenz", T::einheit_hertz};
constexpr Groesse energie_quant{"E - Energie eines Lichtquants (Photons)", T::einheit_joule};
constexpr Groesse wellenlaenge{" - Wellenlänge", T::einheit_meter, "l"};
constexpr Groesse v_elektron{"v - Geschwindigkeit eines Elektrons", T::einheit_meter_je_sekunde};
constexpr Groesse compton{"c - Compton-Wellenlänge", T::einheit_meter, "l"};
constexpr Groesse streuwinkel{" - Streuwinkel", T::einheit_grad, "q"};
constexpr Groesse zunahme{" - Wellenlängenzunahme", T::einheit_meter, "Dl"};

// Eine Eingabe und h als fester Wert: Ergebnis aus dem gelesenen Wert.
template <typename Rechenweg>
void rechne_mit_planck(Form1_Zalvano& f, const char* kennung, int zeile_h, const Groesse& eingabe,
                       const Groesse& gesucht, Rechenweg rechne)
{
    const int zeile_x = zeile_h == 1 ? 2 : 1;
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{zeile_h, h_planck}, {zeile_x, eingabe}, {8, gesucht}});
    r.zwischenwert(zeile_h, planck);
    const double x = r.lies(zeile_x);
    r.ergebnis(rechne(x));
}

// E = h * c / lambda und lambda = h * c / E: beide als (c / x) * h.
void rechne_lichtquant(Form1_Zalvano& f, const char* kennung, const Groesse& eingabe, const Groesse& gesucht)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{1, h_planck}, {2, c_licht}, {3, eingabe}, {8, gesucht}});
    r.zwischenwert(1, planck);
    r.fest(2, T::wert_lichtgeschwindigkeit);
    const double x = r.lies(3);
    r.ergebnis((lichtgeschwindigkeit / x) * planck);
}

// lambda = h / (m * v), und jede Umstellung ebenso h / (Zeile 2 * Zeile 3).
void rechne_de_broglie(Form1_Zalvano& f, const char* kennung, const Groesse& z2, const Groesse& z3,
                       const Groesse& gesucht)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{1, h_planck}, {2, z2}, {3, z3}, {8, gesucht}});
    r.zwischenwert(1, planck);
    const double x = r.lies(2), y = r.lies(3);
    r.ergebnis(planck / (x * y));
}

} // namespace

// Austrittsarbeit von Elektronen: WA = h * fG

void rechne_p_192_1(Form1_Zalvano& f)
{
    rechne_mit_planck(f, "p_192_1", 1, grenzfrequenz, austrittsarbeit, [](double x) { return planck * x; });
}
void rechne_p_192_2(Form1_Zalvano& f)
{
    rechne_mit_planck(f, "p_192_2", 2, austrittsarbeit, grenzfrequenz, [](double x) { return x / planck; });
}
void formel_p_192(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"WA", "fG"});
    h.waehle({rechne_p_192_1, rechne_p_192_2});
}

// Energie eines Lichtquants aus der Frequenz: E = h * f

void rechne_p_193_1(Form1_Zalvano& f)
{
    rechne_mit_planck(f, "p_193_1", 1, frequenz, energie_quant, [](double x) { return planck * x; });
}
void rechne_p_193_2(Form1_Zalvano& f)
{
    rechne_mit_planck(f, "p_193_2", 2, energie_quant, frequenz, [](double x) { return x / planck; });
}
void formel_p_193(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"E", "f"});
    h.waehle({rechne_p_193_1, rechne_p_193_2});
}

// Energie eines Lichtquants aus der Wellenlänge: E = h * c / lambda

void rechne_p_194_1(Form1_Zalvano& f)
{
    rechne_lichtquant(f, "p_194_1", wellenlaenge, energie_quant);
}
void rechne_p_194_2(Form1_Zalvano& f)
{
    rechne_lichtquant(f, "p_194_2", energie_quant, wellenlaenge);
}
void formel_p_194(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"E"});
    h.nach_griechisch(2, "l");
    h.waehle({rechne_p_194_1, rechne_p_194_2});
}

// de-Broglie-Gleichung: lambda = h / (m * v)

void rechne_p_195_1(Form1_Zalvano& f)
{
    rechne_de_broglie(f, "p_195_1", Mechanik::masse, v_elektron, wellenlaenge);
}
void rechne_p_195_2(Form1_Zalvano& f)
{
    rechne_de_broglie(f, "p_195_2", wellenlaenge, v_elektron, Mechanik::masse);
}
void rechne_p_195_3(Form1_Zalvano& f)
{
    rechne_de_broglie(f, "p_195_3", wellenlaenge, Mechanik::masse, v_elektron);
}
void formel_p_195(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach_griechisch(1, "l");
    h.option(2, std::string(T::text_nach) + "m");
    h.option(3, std::string(T::text_nach) + "v");
    h.waehle({rechne_p_195_1, rechne_p_195_2, rechne_p_195_3});
}

// Compton-Effekt: delta lambda = lambda_c * (1 - cos theta), der Winkel in Grad

void rechne_p_196_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_196_1");
    if (r.beschrifte_zeilen({{1, compton}, {2, streuwinkel}, {8, zunahme}}))
        r.hinweis(3, notiz_parameter_in_bogenmass());
    r.zwischenwert(1, compton_wellenlaenge);
    const double theta = r.lies(2);
    r.ergebnis((1.0 - cos_grad(theta)) * compton_wellenlaenge);
}

// Außerhalb 0 <= delta lambda <= 2 lambda_c gibt es keinen Winkel: der Arkuskosinus liefert dort 0.
void rechne_p_196_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_196_1_1");
    if (r.beschrifte_zeilen({{1, zunahme}, {2, compton}, {8, streuwinkel}}))
        r.hinweis(3, notiz_ergebnis_in_grad());
    r.zwischenwert(2, compton_wellenlaenge);
    const double zuwachs = r.lies(1);
    const double x = 1.0 - zuwachs / compton_wellenlaenge;
    r.ergebnis(gradmass(berechne_arccos(x)));
}

void formel_p_196(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach_griechisch(1, "Dl");
    h.nach_griechisch(2, "q");
    h.waehle({rechne_p_196_1, rechne_p_196_1_1});
}
