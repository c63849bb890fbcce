// Ökologie - Qualität des Wassers: Planktongehalt und Schwebstoffgehalt, Quantitative
// Sauerstoffbestimmung, Sauerstoffsättigung, Sauerstoffdefizit. All captions are written on every run;
// the oxygen contents carry a beta in front, so their letter is placed again at each recalculation.
#include "formulas/biologie/wasserqualitaet/wasserqualitaet.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

#include <initializer_list>
#include <utility>

namespace T = Texttabelle;
using namespace BiologieGroessen;

namespace {
const Groesse masse_mit_plankton{"m2 - Masse des getrockneten Filterpapiers mit Plankton und Schwebstoffen",
                                 T::einheit_gramm};
const Groesse masse_filter{"m1 - Masse des getrockneten Filterpapiers", T::einheit_gramm};
// The factor 1000 with the masses in g and the volume in ml gives g/l.
const Groesse schwebstoffgehalt{"GPS - Plankton-Schwebstoffgehalt", " ( g/ l )"};

const Groesse thiosulfat{"a - Verbrauch an Natriumthiosulfatlösung", T::einheit_milliliter};
const Groesse reagenzien{"b - zugesetzte Reagenzienmengen", T::einheit_milliliter};
// 0,08 * 1000 with a, V and b in ml gives mg/l.
const Groesse sauerstoff_quantitativ{" (O²) - quantitativer Sauerstoffgehalt", " ( mg/ l )", beta_symbol};

const Groesse saettigung{"S - Sauerstoffsättigung", T::einheit_prozent};
const Groesse sauerstoffdefizit{" (O²)Def - Sauerstoffdefizit", "", beta_symbol};

// Two rows, added or the second taken from the first; captions in the given order.
void rechne_zwei(Form1_Zalvano& f, const char* kennung, std::initializer_list<std::pair<int, Groesse>> zeilen,
                 bool addiere)
{
    Rechnung r(f, 2, kennung);
    beschrifte_jedesmal(r, zeilen);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(addiere ? a + b : a - b);
}

// Sättigung: row 1 times 100, then divided by row 2.
void rechne_saettigung(Form1_Zalvano& f, const char* kennung,
                       std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    Rechnung r(f, 2, kennung);
    beschrifte_jedesmal(r, zeilen);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a * 100.0 / b);
}
} // namespace

// Planktongehalt und Schwebstoffgehalt: GPS = (m2 - m1) * 1000 / V

void rechne_b_18_1(Form1_Zalvano& f) // GPS = (m2 - m1) * 1000 / V
{
    Rechnung r(f, 2, "b_18_1");
    beschrifte_jedesmal(
        r, {{1, masse_mit_plankton}, {2, masse_filter}, {3, volumen_wasserprobe}, {8, schwebstoffgehalt}});
    const double m2 = r.lies(1), m1 = r.lies(2), V = r.lies(3);
    r.ergebnis((m2 - m1) * 1000.0 / V);
}

void rechne_b_18_2(Form1_Zalvano& f) // V = (m2 - m1) * 1000 / GPS
{
    Rechnung r(f, 2, "b_18_2");
    beschrifte_jedesmal(
        r, {{1, masse_mit_plankton}, {2, masse_filter}, {3, schwebstoffgehalt}, {8, volumen_wasserprobe}});
    const double m2 = r.lies(1), m1 = r.lies(2), GPS = r.lies(3);
    r.ergebnis((m2 - m1) * 1000.0 / GPS);
}

void rechne_b_18_3(Form1_Zalvano& f) // m1 = m2 - GPS * V / 1000
{
    Rechnung r(f, 2, "b_18_3");
    beschrifte_jedesmal(
        r, {{1, masse_mit_plankton}, {2, schwebstoffgehalt}, {3, volumen_wasserprobe}, {8, masse_filter}});
    const double m2 = r.lies(1), GPS = r.lies(2), V = r.lies(3);
    r.ergebnis(m2 - GPS * V / 1000.0);
}

void rechne_b_18_4(Form1_Zalvano& f) // m2 = GPS * V / 1000 + m1
{
    Rechnung r(f, 2, "b_18_4");
    beschrifte_jedesmal(
        r, {{1, masse_filter}, {2, schwebstoffgehalt}, {3, volumen_wasserprobe}, {8, masse_mit_plankton}});
    const double m1 = r.lies(1), GPS = r.lies(2), V = r.lies(3);
    r.ergebnis(GPS * V / 1000.0 + m1);
}

void formel_b_18(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"GPS", "V", "m1", "m2"});
    h.waehle({rechne_b_18_1, rechne_b_18_2, rechne_b_18_3, rechne_b_18_4});
}

// Quantitative Sauerstoffbestimmung: beta(O²) = a * 0,08 * 1000 / (V - b)

void rechne_b_19_1(Form1_Zalvano& f) // beta(O²) = a * 0,08 * 1000 / (V - b)
{
    Rechnung r(f, 2, "b_19_1");
    beschrifte_jedesmal(
        r, {{1, thiosulfat}, {2, volumen_wasserprobe}, {3, reagenzien}, {8, sauerstoff_quantitativ}});
    const double a = r.lies(1), V = r.lies(2), b = r.lies(3);
    r.ergebnis(a * 0.08 * 1000.0 / (V - b));
}

void rechne_b_19_2(Form1_Zalvano& f) // a = (V - b) * beta(O²) / 80
{
    Rechnung r(f, 2, "b_19_2");
    beschrifte_jedesmal(
        r, {{1, sauerstoff_quantitativ}, {2, volumen_wasserprobe}, {3, reagenzien}, {8, thiosulfat}});
    const double beta = r.lies(1), V = r.lies(2), b = r.lies(3);
    r.ergebnis((V - b) * beta / 80.0);
}

void rechne_b_19_3(Form1_Zalvano& f) // V = a * 0,08 * 1000 / beta(O²) + b
{
    Rechnung r(f, 2, "b_19_3");
    beschrifte_jedesmal(
        r, {{1, reagenzien}, {2, thiosulfat}, {3, sauerstoff_quantitativ}, {8, volumen_wasserprobe}});
    const double b = r.lies(1), a = r.lies(2), beta = r.lies(3);
    r.ergebnis(a * 0.08 * 1000.0 / beta + b);
}

void rechne_b_19_4(Form1_Zalvano& f) // b = V - a * 0,08 * 1000 / beta(O²)
{
    Rechnung r(f, 2, "b_19_4");
    beschrifte_jedesmal(
        r, {{1, volumen_wasserprobe}, {2, thiosulfat}, {3, sauerstoff_quantitativ}, {8, reagenzien}});
    const double V = r.lies(1), a = r.lies(2), beta = r.lies(3);
    r.ergebnis(V - a * 0.08 * 1000.0 / beta);
}

void formel_b_19(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach_griechisch(1, beta_symbol, " (O²)");
    h.option(2, nach("a"));
    h.option(3, nach("V"));
    h.option(4, nach("b"));
    h.waehle({rechne_b_19_1, rechne_b_19_2, rechne_b_19_3, rechne_b_19_4});
}

// Sauerstoffsättigung: S = beta(O²) * 100 / beta(O²)S

void rechne_b_20_1(Form1_Zalvano& f) // S = beta(O²) * 100 / beta(O²)S
{
    rechne_saettigung(f, "b_20_1",
                      {{1, sauerstoff_gemessen}, {2, sauerstoff_saettigungswert}, {8, saettigung}});
}

void rechne_b_20_2(Form1_Zalvano& f) // beta(O²) = S * beta(O²)S / 100
{
    Rechnung r(f, 2, "b_20_2");
    beschrifte_jedesmal(r, {{1, saettigung}, {2, sauerstoff_saettigungswert}, {8, sauerstoff_gemessen}});
    const double S = r.lies(1), betaS = r.lies(2);
    r.ergebnis(S * betaS / 100.0);
}

void rechne_b_20_3(Form1_Zalvano& f) // beta(O²)S = beta(O²) * 100 / S
{
    rechne_saettigung(f, "b_20_3",
                      {{2, saettigung}, {8, sauerstoff_saettigungswert}, {1, sauerstoff_gemessen}});
}

void formel_b_20(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("S"));
    h.nach_griechisch(2, beta_symbol, " (O²)");
    h.nach_griechisch(3, beta_symbol, " (O²)S");
    h.waehle({rechne_b_20_1, rechne_b_20_2, rechne_b_20_3});
}

// Sauerstoffdefizit: beta(O²)Def = beta(O²) - beta(O²)S

void rechne_b_21_1(Form1_Zalvano& f) // beta(O²)Def = beta(O²) - beta(O²)S
{
    rechne_zwei(f, "b_21_1",
                {{1, sauerstoff_gemessen}, {2, sauerstoff_saettigungswert}, {8, sauerstoffdefizit}}, false);
}

void rechne_b_21_2(Form1_Zalvano& f) // beta(O²) = beta(O²)Def + beta(O²)S
{
    rechne_zwei(f, "b_21_2",
                {{8, sauerstoff_gemessen}, {2, sauerstoff_saettigungswert}, {1, sauerstoffdefizit}}, true);
}

void rechne_b_21_3(Form1_Zalvano& f) // beta(O²)S = beta(O²) - beta(O²)Def
{
    rechne_zwei(f, "b_21_3",
                {{1, sauerstoff_gemessen}, {8, sauerstoff_saettigungswert}, {2, sauerstoffdefizit}}, false);
}

void formel_b_21(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, beta_symbol, " (O²)Def");
    h.nach_griechisch(2, beta_symbol, " (O²)");
    h.nach_griechisch(3, beta_symbol, " (O²)S");
    h.waehle({rechne_b_21_1, rechne_b_21_2, rechne_b_21_3});
}
