// Mechanik - Strömung: Kontinuitätsgleichung, stokessches Gesetz, Strömungswiderstand eines Körpers und
// mittlere Strömungsgeschwindigkeit im Rohr (Hagen-Poiseuille).
#include "formulas/physik/mechanik_groessen.h"
#include "formulas/physik/stroemung_gravitation/stroemung_gravitation.h"

#include <cmath>

namespace T = Texttabelle;
using namespace Mechanik;

namespace {

const Groesse flaeche_1{"A1 - Fläche 1", T::einheit_quadratmeter};
const Groesse flaeche_2{"A2 - Fläche 2", T::einheit_quadratmeter};
const Groesse geschwindigkeit_1{"v1 - Geschwindigkeit der Strömung 1", T::einheit_meter_je_sekunde};
const Groesse geschwindigkeit_2{"v2 - Geschwindigkeit der Strömung 2", T::einheit_meter_je_sekunde};

const Groesse widerstand_kugel{"Fw - Strömungswiderstand einer Kugel", T::einheit_newton};
const Groesse radius_kugel{"rk - Radius der Kugel", T::einheit_meter};
const Groesse geschwindigkeit_stroemung{"v - Geschwindigkeit (Strömung od. Körper)",
                                        T::einheit_meter_je_sekunde};
const Groesse pi_zeile{" - Pi", "", "p"};

const Groesse widerstandskraft{"Fwl - Strömungswiderstandskraft", T::einheit_newton};
const Groesse luftwiderstandszahl{"cw - Luftwiderstandszahl"};

const Groesse innenradius{"r - Innenradius des Rohres", T::einheit_meter};
const Groesse druckdifferenz{"p - Druckdifferenz", T::einheit_pascal};
const Groesse rohrlaenge{"l - Rohrlänge", T::einheit_meter};

// Die Viskosität steht im stokesschen Gesetz in µPas im Feld, die Formel rechnet in Pas; eine errechnete
// Viskosität wird ebenso in µPas gezeigt.
constexpr double viskositaetsfaktor = 1000000.0;
const Groesse viskositaet_mikro{" - dynamische Viskosität", T::einheit_mikropascalsekunde, "h"};

// Stokes: die Zahl Pi steht schreibgeschützt in ihrer Zeile, gerechnet wird mit der Konstanten.
void zeige_pi(Rechnung& r, int zeile)
{
    r.fest(zeile, T::wert_pi);
}

} // namespace

// Kontinuitätsgleichung: A1 * v1 = A2 * v2

void rechne_p_76_1(Form1_Zalvano& f) // Grundformel: nur das Bild und der Hinweis
{
    zeige_nur_formelbild(f, 1, "p_76_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_p_76_2(Form1_Zalvano& f) // A1 = (A2 * v2) / v1
{
    rechne_produkt_durch_dritte(f, 1, "p_76_2", flaeche_2, geschwindigkeit_2, geschwindigkeit_1, flaeche_1);
}

void rechne_p_76_3(Form1_Zalvano& f) // v1 = (A2 * v2) / A1
{
    rechne_produkt_durch_dritte(f, 1, "p_76_3", flaeche_2, geschwindigkeit_2, flaeche_1, geschwindigkeit_1);
}

void formel_p_76(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.option(1, T::option_grundformel);
    h.option(2, nach("A1"));
    h.option(3, nach("v1"));
    h.waehle({rechne_p_76_1, rechne_p_76_2, rechne_p_76_3});
}

// Stokessches Gesetz: Fw = 6 * pi * eta * rk * v

void rechne_p_77_1(Form1_Zalvano& f) // Fw = pi * 6 * eta * rk * v
{
    Rechnung r(f, 1, "p_77_1");
    r.beschrifte_zeilen({{1, pi_zeile},
                         {8, widerstand_kugel},
                         {3, radius_kugel},
                         {2, viskositaet_mikro},
                         {4, geschwindigkeit_stroemung}});
    zeige_pi(r, 1);
    const double eta = r.lies(2) / viskositaetsfaktor, rk = r.lies(3), v = r.lies(4);
    r.ergebnis(zv_pi * 6.0 * eta * rk * v);
}

void rechne_p_77_2(Form1_Zalvano& f) // eta = Fw / (pi * 6 * rk * v)
{
    Rechnung r(f, 1, "p_77_2");
    r.beschrifte_zeilen({{2, pi_zeile},
                         {1, widerstand_kugel},
                         {3, radius_kugel},
                         {8, viskositaet_mikro},
                         {4, geschwindigkeit_stroemung}});
    zeige_pi(r, 2);
    const double Fw = r.lies(1), rk = r.lies(3), v = r.lies(4);
    r.ergebnis(Fw / (zv_pi * 6.0 * rk * v) * viskositaetsfaktor);
}

void rechne_p_77_3(Form1_Zalvano& f) // rk = Fw / (pi * 6 * eta * v)
{
    Rechnung r(f, 1, "p_77_3");
    r.beschrifte_zeilen({{2, pi_zeile},
                         {1, widerstand_kugel},
                         {8, radius_kugel},
                         {3, viskositaet_mikro},
                         {4, geschwindigkeit_stroemung}});
    zeige_pi(r, 2);
    const double Fw = r.lies(1), eta = r.lies(3) / viskositaetsfaktor, v = r.lies(4);
    r.ergebnis(Fw / (zv_pi * 6.0 * eta * v));
}

void rechne_p_77_4(Form1_Zalvano& f) // v = Fw / (pi * 6 * rk * eta)
{
    Rechnung r(f, 1, "p_77_4");
    r.beschrifte_zeilen({{2, pi_zeile},
                         {1, widerstand_kugel},
                         {3, radius_kugel},
                         {4, viskositaet_mikro},
                         {8, geschwindigkeit_stroemung}});
    zeige_pi(r, 2);
    const double Fw = r.lies(1), rk = r.lies(3), eta = r.lies(4) / viskositaetsfaktor;
    r.ergebnis(Fw / (zv_pi * 6.0 * rk * eta));
}

void formel_p_77(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    h.option(1, nach("Fw"));
    h.nach_griechisch(2, "h");
    h.option(3, nach("rk"));
    h.option(4, nach("v"));
    h.waehle({rechne_p_77_1, rechne_p_77_2, rechne_p_77_3, rechne_p_77_4});
}

// Strömungswiderstand (Körper): Fwl = cw * A * rho * v² / 2

void rechne_p_78_1(Form1_Zalvano& f) // Fwl = (((cw * 0,5) * A) * rho) * (v * v)
{
    Rechnung r(f, 1, "p_78_1");
    r.beschrifte_zeilen({{1, luftwiderstandszahl},
                         {8, widerstandskraft},
                         {3, dichte},
                         {2, flaeche},
                         {4, geschwindigkeit_stroemung}});
    const double cw = r.lies(1), A = r.lies(2), rho = r.lies(3), v = r.lies(4);
    r.ergebnis((((cw * 0.5) * A) * rho) * (v * v));
}

void rechne_p_78_2(Form1_Zalvano& f) // cw = (Fwl * 2) / ((A * rho) * (v * v))
{
    Rechnung r(f, 1, "p_78_2");
    r.beschrifte_zeilen({{8, luftwiderstandszahl},
                         {1, widerstandskraft},
                         {3, dichte},
                         {2, flaeche},
                         {4, geschwindigkeit_stroemung}});
    const double Fwl = r.lies(1), A = r.lies(2), rho = r.lies(3), v = r.lies(4);
    r.ergebnis((Fwl * 2.0) / ((A * rho) * (v * v)));
}

void rechne_p_78_3(Form1_Zalvano& f) // A = (Fwl * 2) / ((cw * rho) * (v * v))
{
    Rechnung r(f, 1, "p_78_3");
    r.beschrifte_zeilen({{2, luftwiderstandszahl},
                         {1, widerstandskraft},
                         {3, dichte},
                         {8, flaeche},
                         {4, geschwindigkeit_stroemung}});
    const double Fwl = r.lies(1), cw = r.lies(2), rho = r.lies(3), v = r.lies(4);
    r.ergebnis((Fwl * 2.0) / ((cw * rho) * (v * v)));
}

void rechne_p_78_4(Form1_Zalvano& f) // rho = (Fwl * 2) / ((cw * A) * (v * v))
{
    Rechnung r(f, 1, "p_78_4");
    r.beschrifte_zeilen({{2, luftwiderstandszahl},
                         {1, widerstandskraft},
                         {8, dichte},
                         {3, flaeche},
                         {4, geschwindigkeit_stroemung}});
    const double Fwl = r.lies(1), cw = r.lies(2), A = r.lies(3), v = r.lies(4);
    r.ergebnis((Fwl * 2.0) / ((cw * A) * (v * v)));
}

void rechne_p_78_5(Form1_Zalvano& f) // v = sqrt((Fwl * 2) / ((cw * A) * rho))
{
    Rechnung r(f, 1, "p_78_5");
    r.beschrifte_zeilen({{2, luftwiderstandszahl},
                         {1, widerstandskraft},
                         {4, dichte},
                         {3, flaeche},
                         {8, geschwindigkeit_stroemung}});
    const double Fwl = r.lies(1), cw = r.lies(2), A = r.lies(3), rho = r.lies(4);
    r.ergebnis(std::sqrt((Fwl * 2.0) / ((cw * A) * rho)));
}

void formel_p_78(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Fwl", "cw", "A"});
    h.nach_griechisch(4, "r");
    h.option(5, nach("v"));
    h.waehle({rechne_p_78_1, rechne_p_78_2, rechne_p_78_3, rechne_p_78_4, rechne_p_78_5});
}

// Mittlere Strömungsgeschwindigkeit: v = p * r² / (8 * eta * l); die Viskosität wie getippt, in Pas.
// Option 4 (eta) rechnet mit dem Bild "p_108_1_1" aus Bibliothek 2, Option 5 (l) mit "p_108_4".

void rechne_p_108_1(Form1_Zalvano& f) // v = (r * r) / (eta * 8) * (p / l)
{
    Rechnung r(f, 1, "p_108_1");
    r.beschrifte_zeilen({{8, geschwindigkeit},
                         {1, innenradius},
                         {2, dynamische_viskositaet},
                         {3, druckdifferenz},
                         {4, rohrlaenge}});
    const double ri = r.lies(1), eta = r.lies(2), p = r.lies(3), l = r.lies(4);
    r.ergebnis((ri * ri) / (eta * 8.0) * (p / l));
}

void rechne_p_108_2(Form1_Zalvano& f) // r = sqrt((v * 8) * eta * l / p)
{
    Rechnung r(f, 1, "p_108_2");
    r.beschrifte_zeilen({{8, innenradius},
                         {1, geschwindigkeit},
                         {2, dynamische_viskositaet},
                         {3, rohrlaenge},
                         {4, druckdifferenz}});
    const double v = r.lies(1), eta = r.lies(2), l = r.lies(3), p = r.lies(4);
    r.ergebnis(std::sqrt((v * 8.0) * eta * l / p));
}

void rechne_p_108_3(Form1_Zalvano& f) // p = (v * 8) * eta * l / (r * r)
{
    Rechnung r(f, 1, "p_108_3");
    r.beschrifte_zeilen({{8, druckdifferenz},
                         {1, geschwindigkeit},
                         {2, dynamische_viskositaet},
                         {3, rohrlaenge},
                         {4, innenradius}});
    const double v = r.lies(1), eta = r.lies(2), l = r.lies(3), ri = r.lies(4);
    r.ergebnis((v * 8.0) * eta * l / (ri * ri));
}

void rechne_p_108_1_1(Form1_Zalvano& f) // eta = (r * r) / (v * 8) * (p / l)
{
    Rechnung r(f, 2, "p_108_1_1");
    r.beschrifte_zeilen({{8, dynamische_viskositaet},
                         {1, innenradius},
                         {2, druckdifferenz},
                         {3, geschwindigkeit},
                         {4, rohrlaenge}});
    const double ri = r.lies(1), p = r.lies(2), v = r.lies(3), l = r.lies(4);
    r.ergebnis((ri * ri) / (v * 8.0) * (p / l));
}

void rechne_p_108_4(Form1_Zalvano& f) // l = (r * r) / (eta * 8) * (p / v)
{
    Rechnung r(f, 1, "p_108_4");
    r.beschrifte_zeilen({{8, rohrlaenge},
                         {1, innenradius},
                         {2, dynamische_viskositaet},
                         {3, druckdifferenz},
                         {4, geschwindigkeit}});
    const double ri = r.lies(1), eta = r.lies(2), p = r.lies(3), v = r.lies(4);
    r.ergebnis((ri * ri) / (eta * 8.0) * (p / v));
}

void formel_p_108(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"v", "r", "p"});
    h.nach_griechisch(4, "h");
    h.option(5, nach("l"));
    h.waehle({rechne_p_108_1, rechne_p_108_2, rechne_p_108_3, rechne_p_108_1_1, rechne_p_108_4});
}
