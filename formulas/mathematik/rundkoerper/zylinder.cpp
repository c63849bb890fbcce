// Kreiszylinder gerade: Durchmesser / Radius, Mantelfläche, Oberfläche, Volumen. The diameter/radius and
// lateral-surface calculations serve the cone, sphere and spherical zone principals as well.
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;

// Durchmesser / Radius: d = 2 r

void rechne_m_89_1_koerper(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_89_1");
    beschrifte(r, {{1, radius}}, 0, durchmesser);
    const double rr = r.lies(1);
    r.ergebnis(rr * 2.0);
}

void rechne_m_89_2_koerper(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_89_2");
    beschrifte(r, {{1, durchmesser}}, 0, radius);
    const double d = r.lies(1);
    r.ergebnis(d * 0.5);
}

void formel_m_89_zylinder(Form1_Zalvano& f)
{
    Formel h(f, 1, 3);
    h.nach({"d", "r"});
    waehle_mit_bild(h, "m_138_bild", {rechne_m_89_1_koerper, rechne_m_89_2_koerper});
}

// Kreiszylinder gerade - Mantelfläche: Am = 2 pi r h

void rechne_m_139_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_139_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 3, mantel);
    const double rr = r.lies(1), h = r.lies(2);
    r.ergebnis(zv_pi * 2.0 * rr * h);
}

void rechne_m_139_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_139_2");
    beschrifte(r, {{1, mantel}, {2, hoehe}}, 3, radius);
    const double Am = r.lies(1), h = r.lies(2);
    r.ergebnis(Am / (zv_pi * 2.0 * h));
}

void rechne_m_139_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_139_3");
    beschrifte(r, {{1, mantel}, {2, radius}}, 3, hoehe);
    const double Am = r.lies(1), rr = r.lies(2);
    r.ergebnis(Am / (zv_pi * 2.0 * rr));
}

void formel_m_139(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Am", "r", "h"});
    waehle_mit_bild(h, "m_138_bild", {rechne_m_139_1, rechne_m_139_2, rechne_m_139_3});
}

// Kreiszylinder gerade - Oberfläche: Ao = 2 pi r (r + h)

void rechne_m_140_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_140_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 3, oberflaeche);
    const double rr = r.lies(1), h = r.lies(2);
    r.ergebnis(zv_pi * 2.0 * rr * (rr + h));
}

void rechne_m_140_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_140_3");
    beschrifte(r, {{1, oberflaeche}, {2, radius}}, 3, hoehe);
    const double Ao = r.lies(1), rr = r.lies(2);
    r.ergebnis((Ao - rr * rr * (zv_pi * 2.0)) / (rr * 2.0 * zv_pi));
}

// r from pi r^2 + pi h r - Ao/2 = 0; plus gives the root with + sqrt.
void rechne_m_140_1_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_140_1_1");
    beschrifte(r, {{1, oberflaeche}, {2, hoehe}}, 3, radius);
    const double Ao = r.lies(1), h = r.lies(2);
    const double hh = h * h, a = Ao * 2.0;
    const double s = std::sqrt(a / zv_pi + hh);
    const double mit_plus = (s - h) * 0.5, mit_minus = ((-h) - s) * 0.5;
    const bool plus = vorzeichen_plus(f);
    r.ergebnis(vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [Ao] { return -(Ao / (zv_pi * 2.0)); }));
}

void formel_m_140(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Ao", "h", "r"});
    waehle_mit_bild(h, "m_138_bild", {rechne_m_140_1, rechne_m_140_3, rechne_m_140_1_1});
}

// Kreiszylinder gerade - Volumen: V = pi r^2 h

void rechne_m_141_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_141_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 3, volumen);
    const double rr = r.lies(1), h = r.lies(2);
    r.ergebnis(rr * rr * zv_pi * h);
}

void rechne_m_141_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_141_2");
    beschrifte(r, {{1, volumen}, {2, hoehe}}, 3, radius);
    const double V = r.lies(1), h = r.lies(2);
    r.ergebnis(std::sqrt(V / (zv_pi * h)));
}

void rechne_m_141_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_141_3");
    beschrifte(r, {{1, volumen}, {2, radius}}, 3, hoehe);
    const double V = r.lies(1), rr = r.lies(2);
    r.ergebnis(V / (rr * rr * zv_pi));
}

void formel_m_141(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"V", "r", "h"});
    waehle_mit_bild(h, "m_138_bild", {rechne_m_141_1, rechne_m_141_2, rechne_m_141_3});
}
