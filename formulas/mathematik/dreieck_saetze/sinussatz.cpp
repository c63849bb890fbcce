// Dreieck allgemein - Sinussatz: a / sin(alpha) = b / sin(beta) = c / sin(gamma).
#include "formulas/mathematik/dreieck_saetze/dreieck_saetze.h"
#include "formulas/mathematik/dreieck_saetze/zeilen.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

// A side: rows 1 and 4 sides, rows 2, 3 and 5 angles. The way through rows 1 and 3 or through rows 4 and 5
// is the one whose boxes hold text; the other way's two boxes are locked until the next reset.
void rechne_seite(Form1_Zalvano& f, int bibliothek, const char* kennung, const char* seite_1,
                  const char* winkel_2, const char* winkel_3, const char* seite_4, const char* winkel_5,
                  const char* gesucht)
{
    Rechnung r(f, bibliothek, kennung);
    beschrifte_dreieck(r,
                       {seite(seite_1), winkel(winkel_2), winkel(winkel_3), seite(seite_4), winkel(winkel_5)},
                       seite(gesucht));
    r.hinweis(6, notiz_parameter_in_bogenmass());
    const double z1 = r.lies(1), w2 = r.lies(2), w3 = r.lies(3);
    const double z4 = r.lies(4), w5 = r.lies(5);
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(1) || !r.ist_leer(3)) {
        r.sperre(5);
        r.sperre(4);
        wert = sin_grad(w2) * z1 / sin_grad(w3);
    }
    if (!r.ist_leer(4) || !r.ist_leer(5)) {
        r.sperre(1);
        r.sperre(3);
        wert = sin_grad(w2) * z4 / sin_grad(w5);
    }
    r.ergebnis(wert);
}

// An angle: rows 1, 3 and 5 sides, rows 2 and 4 angles; the ways go through rows 2 and 3 or 4 and 5.
void rechne_winkel(Form1_Zalvano& f, int bibliothek, const char* kennung, const char* seite_1,
                   const char* winkel_2, const char* seite_3, const char* winkel_4, const char* seite_5,
                   const char* gesucht)
{
    Rechnung r(f, bibliothek, kennung);
    beschrifte_dreieck(r,
                       {seite(seite_1), winkel(winkel_2), seite(seite_3), winkel(winkel_4), seite(seite_5)},
                       winkel(gesucht));
    r.hinweis(6, notiz_parameter_in_bogenmass());
    r.hinweis(7, notiz_ergebnis_in_grad());
    const double z1 = r.lies(1), w2 = r.lies(2), z3 = r.lies(3);
    const double w4 = r.lies(4), z5 = r.lies(5);
    double wert = letzter_ergebniswert(f);
    bool gerechnet = false;
    if (!r.ist_leer(2) || !r.ist_leer(3)) {
        r.sperre(5);
        r.sperre(4);
        wert = berechne_arcsin(sin_grad(w2) * z1 / z3);
        gerechnet = true;
    }
    if (!r.ist_leer(4) || !r.ist_leer(5)) {
        r.sperre(2);
        r.sperre(3);
        wert = berechne_arcsin(sin_grad(w4) * z1 / z5);
        gerechnet = true;
    }
    // Only a value computed in this run is in radians: a kept value is converted once, not at every key.
    r.ergebnis(gerechnet ? gradmass(wert) : wert);
}

void zeige_bild_m_174(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_174_bild");
}

} // namespace

void rechne_m_174_1(Form1_Zalvano& f) // Grundformel: nothing to type
{
    zeige_nur_formelbild(f, 1, "m_174_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_m_174_2(Form1_Zalvano& f)
{
    rechne_seite(f, 1, "m_174_2", G::seite_b, "a", "b", G::seite_c, "g", G::seite_a);
}

void rechne_m_174_3(Form1_Zalvano& f)
{
    rechne_seite(f, 1, "m_174_3", G::seite_a, "b", "a", G::seite_c, "g", G::seite_b);
}

void rechne_m_174_1_1(Form1_Zalvano& f)
{
    rechne_seite(f, 2, "m_174_1_1", G::seite_a, "g", "a", G::seite_b, "b", G::seite_c);
}

void rechne_m_174_4(Form1_Zalvano& f)
{
    rechne_winkel(f, 1, "m_174_4", G::seite_a, "b", G::seite_b, "g", G::seite_c, "a");
}

void rechne_m_174_5(Form1_Zalvano& f)
{
    rechne_winkel(f, 1, "m_174_5", G::seite_b, "a", G::seite_a, "g", G::seite_c, "b");
}

void rechne_m_174_1_2(Form1_Zalvano& f)
{
    rechne_winkel(f, 2, "m_174_1_2", G::seite_c, "a", G::seite_a, "b", G::seite_b, "g");
}

void formel_m_174(Form1_Zalvano& f)
{
    Formel h(f, 5, 8);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "a");
    h.option(3, std::string(T::text_nach) + "b");
    h.option(4, std::string(T::text_nach) + "c");
    h.nach_griechisch(5, "a");
    h.nach_griechisch(6, "b");
    h.nach_griechisch(7, "g");
    h.option(8, T::option_bild);
    h.waehle({rechne_m_174_1, rechne_m_174_2, rechne_m_174_3, rechne_m_174_1_1, rechne_m_174_4,
              rechne_m_174_5, rechne_m_174_1_2, zeige_bild_m_174});
}
