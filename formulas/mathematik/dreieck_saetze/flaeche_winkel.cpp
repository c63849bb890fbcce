// Dreieck allgemein - Fläche aus 1 Seite und 3 Winkeln: A = a² sin(beta) sin(gamma) / (2 sin(alpha)),
// and the same with side b (form A2) and side c (form A3).
#include "formulas/mathematik/dreieck_saetze/dreieck_saetze.h"
#include "formulas/mathematik/dreieck_saetze/zeilen.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

// One form: its side s and the angle opposite it (x), the two other angles p, q in the order the rows name
// them.
struct Form
{
    const char* seite;
    const char* x;
    const char* p;
    const char* q;
};

const Form form_a{G::seite_a, "a", "b", "g"};
const Form form_b{G::seite_b, "b", "a", "g"};
const Form form_c{G::seite_c, "g", "a", "b"};

// Rows alpha, beta, gamma, s: ((sin p sin q) / sin x) (s s / 2); the angle opposite s is row x_zeile.
void rechne_flaeche(Form1_Zalvano& f, const char* kennung, const Form& form, int x_zeile)
{
    Rechnung r(f, 1, kennung);
    beschrifte_dreieck(r, {winkel("a"), winkel("b"), winkel("g"), seite(form.seite)}, flaeche());
    r.hinweis(5, notiz_parameter_in_bogenmass());
    const double w[3] = {sin_grad(r.lies(1)), sin_grad(r.lies(2)), sin_grad(r.lies(3))};
    const double s = r.lies(4);
    const double x = w[x_zeile - 1];
    const double p = w[x_zeile == 1 ? 1 : 0], q = w[x_zeile == 3 ? 1 : 2];
    r.ergebnis(((p * q) / x) * ((s * s) * 0.5));
}

// Rows A, x, p, q: s = sqrt((sin x / (sin p sin q)) (A 2)).
void rechne_seite(Form1_Zalvano& f, const char* kennung, const Form& form)
{
    Rechnung r(f, 2, kennung);
    beschrifte_dreieck(r, {flaeche(), winkel(form.x), winkel(form.p), winkel(form.q)}, seite(form.seite));
    r.hinweis(5, notiz_parameter_in_bogenmass());
    const double A = r.lies(1), x = sin_grad(r.lies(2)), p = sin_grad(r.lies(3)), q = sin_grad(r.lies(4));
    r.ergebnis(std::sqrt((x / (p * q)) * (A * 2.0)));
}

// Rows s, A, p, q: the angle opposite s, asin(((s s / (A 2)) sin p) sin q).
void rechne_gegenwinkel(Form1_Zalvano& f, const char* kennung, const Form& form)
{
    Rechnung r(f, 2, kennung);
    beschrifte_dreieck(r, {seite(form.seite), flaeche(), winkel(form.p), winkel(form.q)}, winkel(form.x));
    r.hinweis(5, notiz_parameter_in_bogenmass());
    r.hinweis(6, notiz_ergebnis_in_grad());
    const double s = r.lies(1), A = r.lies(2), p = sin_grad(r.lies(3)), q = sin_grad(r.lies(4));
    r.ergebnis(gradmass(berechne_arcsin((((s * s) / (A * 2.0)) * p) * q)));
}

// Rows A, s, u, v: an angle next to s, asin((sin u / sin v) (A 2 / (s s))).
void rechne_nachbarwinkel(Form1_Zalvano& f, const char* kennung, const Form& form, const char* u,
                          const char* v, const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte_dreieck(r, {flaeche(), seite(form.seite), winkel(u), winkel(v)}, winkel(gesucht));
    r.hinweis(5, notiz_parameter_in_bogenmass());
    r.hinweis(6, notiz_ergebnis_in_grad());
    const double A = r.lies(1), s = r.lies(2), su = sin_grad(r.lies(3)), sv = sin_grad(r.lies(4));
    r.ergebnis(gradmass(berechne_arcsin((su / sv) * ((A * 2.0) / (s * s)))));
}

} // namespace

void rechne_m_177_1(Form1_Zalvano& f)
{
    rechne_flaeche(f, "m_177_1", form_a, 1);
}

void rechne_m_177_1_1(Form1_Zalvano& f)
{
    rechne_seite(f, "m_177_1_1", form_a);
}

void rechne_m_177_1_2(Form1_Zalvano& f)
{
    rechne_gegenwinkel(f, "m_177_1_2", form_a);
}

void rechne_m_177_1_3(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_1_3", form_a, "a", "g", "b");
}

void rechne_m_177_1_4(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_1_4", form_a, "a", "b", "g");
}

void rechne_m_177_2(Form1_Zalvano& f)
{
    rechne_flaeche(f, "m_177_2", form_b, 2);
}

void rechne_m_177_2_1(Form1_Zalvano& f)
{
    rechne_seite(f, "m_177_2_1", form_b);
}

void rechne_m_177_2_2(Form1_Zalvano& f)
{
    rechne_gegenwinkel(f, "m_177_2_2", form_b);
}

void rechne_m_177_2_3(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_2_3", form_b, "b", "a", "g");
}

void rechne_m_177_2_4(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_2_4", form_b, "b", "g", "a");
}

void rechne_m_177_3(Form1_Zalvano& f)
{
    rechne_flaeche(f, "m_177_3", form_c, 3);
}

void rechne_m_177_3_1(Form1_Zalvano& f)
{
    rechne_seite(f, "m_177_3_1", form_c);
}

void rechne_m_177_3_2(Form1_Zalvano& f)
{
    rechne_gegenwinkel(f, "m_177_3_2", form_c);
}

void rechne_m_177_3_3(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_3_3", form_c, "g", "b", "a");
}

void rechne_m_177_3_4(Form1_Zalvano& f)
{
    rechne_nachbarwinkel(f, "m_177_3_4", form_c, "g", "a", "b");
}

void formel_m_177(Form1_Zalvano& f)
{
    Formel h(f, 4, 15);
    const char* const vorsatz[3] = {"A1 ", "A2 ", "A3 "};
    const char* const winkel_der_optionen[3][3] = {{"a", "b", "g"}, {"b", "g", "a"}, {"g", "a", "b"}};
    const char* const seiten[3] = {"a", "b", "c"};
    for (int g = 0; g < 3; ++g) {
        const int k = g * 5 + 1;
        const std::string nach = std::string(vorsatz[g]) + T::text_nach;
        h.option(k, nach + "A");
        h.option(k + 1, nach + seiten[g]);
        for (int i = 0; i < 3; ++i)
            h.option_griechisch(k + 2 + i, nach, winkel_der_optionen[g][i]);
    }
    h.waehle({rechne_m_177_1, rechne_m_177_1_1, rechne_m_177_1_2, rechne_m_177_1_3, rechne_m_177_1_4,
              rechne_m_177_2, rechne_m_177_2_1, rechne_m_177_2_2, rechne_m_177_2_3, rechne_m_177_2_4,
              rechne_m_177_3, rechne_m_177_3_1, rechne_m_177_3_2, rechne_m_177_3_3, rechne_m_177_3_4});
}
