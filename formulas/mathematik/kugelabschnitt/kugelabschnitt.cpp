// Kugelabschnitt (Kugelsegment): a cap of height h cut from a sphere of radius r, base circle radius R.
// Winkelmaße: degrees and radians. The pi row shows "3,141592653589"; the arithmetic uses zv_pi.
#include "formulas/mathematik/kugelabschnitt/kugelabschnitt.h"
#include "formulas/mathematik/geometrietexte.h"
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;
namespace T = Texttabelle;

namespace {

constexpr const char* uebersicht = "m_166_bild";

} // namespace

// Kreisradius: R^2 = h (2r - h), the sector's calculations.
void formel_m_162_kugelabschnitt(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"R", "r", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_162_1, rechne_m_162_1_1, rechne_m_162_1_2});
}

// Mantelfläche: Am = 2 pi r h, the cylinder's calculations.
void formel_m_139_kugelabschnitt(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Am", "r", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_139_1, rechne_m_139_2, rechne_m_139_3});
}

// Oberfläche: Ao = 2 pi r h + pi R^2. Only Ao and R test h against 2r.

void rechne_m_168_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_168_1");
    r.beschrifte(1, kreisradius.text, kreisradius.einheit);
    r.beschrifte(2, radius.text, radius.einheit);
    r.beschrifte(3, hoehe.text, hoehe.einheit);
    pi_zeile(r, 4);
    r.beschrifte_ergebnis(oberflaeche.text, oberflaeche.einheit);
    const double R = r.lies(1), rr = r.lies(2), h = r.lies(3);
    if (!r.bedingung(!(2.0 * rr < h), 5, T::hinweis_h_unter_2r)) return;
    r.ergebnis(zv_pi * 2.0 * rr * h + R * R * zv_pi);
}

void rechne_m_168_1_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_168_1_1");
    r.beschrifte(1, oberflaeche.text, oberflaeche.einheit);
    r.beschrifte(3, radius.text, radius.einheit);
    r.beschrifte(4, hoehe.text, hoehe.einheit);
    pi_zeile(r, 2);
    r.beschrifte_ergebnis(kreisradius.text, kreisradius.einheit);
    const double Ao = r.lies(1), rr = r.lies(3), h = r.lies(4);
    if (!r.bedingung(!(2.0 * rr < h), 6, T::hinweis_h_unter_2r)) return;
    const double D = Ao - zv_pi * 2.0 * rr * h;
    r.ergebnis(vorzeichen_plus(f) ? std::sqrt(D / zv_pi) : -std::sqrt(D / zv_pi));
}

void rechne_m_168_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_168_1_2");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius}, {4, hoehe}}, 2, radius);
    const double Ao = r.lies(1), R = r.lies(3), h = r.lies(4);
    r.ergebnis((Ao - R * R * zv_pi) / (zv_pi * 2.0 * h));
}

void rechne_m_168_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_168_1_3");
    beschrifte(r, {{1, oberflaeche}, {3, kreisradius}, {4, radius}}, 2, hoehe);
    const double Ao = r.lies(1), R = r.lies(3), rr = r.lies(4);
    r.ergebnis((Ao - R * R * zv_pi) / (zv_pi * 2.0 * rr));
}

void formel_m_168(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"Ao", "R", "r", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_168_1, rechne_m_168_1_1, rechne_m_168_1_2, rechne_m_168_1_3});
}

// Volumen: V = pi h^2 / 3 (3r - h); h = 2r (the whole sphere) passes.

void rechne_m_169_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_169_1");
    r.beschrifte(1, radius.text, radius.einheit);
    r.beschrifte(2, hoehe.text, hoehe.einheit);
    pi_zeile(r, 3);
    r.beschrifte_ergebnis(volumen.text, volumen.einheit);
    const double rr = r.lies(1), h = r.lies(2);
    if (!r.bedingung(!(2.0 * rr < h), 4, T::hinweis_h_unter_2r)) return;
    r.ergebnis((h * h) * (zv_pi / 3.0) * (3.0 * rr - h));
}

// r = h/3 + V/(pi h^2), written over one denominator.
void rechne_m_169_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_169_1_1");
    beschrifte(r, {{1, hoehe}, {3, volumen}}, 2, radius);
    const double h = r.lies(1), V = r.lies(3);
    r.ergebnis((h * (h * h) * zv_pi + 3.0 * V) / ((h * h) * 3.0 * zv_pi));
}

void formel_m_169(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"V", "r"});
    waehle_mit_bild(h, uebersicht, {rechne_m_169_1, rechne_m_169_1_1});
}

// Winkelmaße: every caption carries its Greek letter, so all three are written once after a reset.

namespace {

constexpr Groesse winkel_grad{Geometrietexte::winkel, T::einheit_grad, "a"};
constexpr Groesse winkel_bogen{Geometrietexte::winkel, T::einheit_bogenmass, "a"};
constexpr Groesse pi_groesse{Geometrietexte::pi, "", "p"};

} // namespace

void rechne_m_170_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_170_1");
    r.beschrifte_zeilen({{8, winkel_grad}, {1, winkel_bogen}, {2, pi_groesse}});
    r.fest(2, T::wert_pi);
    const double x = r.lies(1);
    r.ergebnis(gradmass(x));
}

void rechne_m_170_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_170_2");
    r.beschrifte_zeilen({{1, winkel_grad}, {8, winkel_bogen}, {2, pi_groesse}});
    r.fest(2, T::wert_pi);
    const double x = r.lies(1);
    r.ergebnis(bogenmass(x));
}

void formel_m_170(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"Grad", "rad"});
    h.waehle({rechne_m_170_1, rechne_m_170_2});
}
