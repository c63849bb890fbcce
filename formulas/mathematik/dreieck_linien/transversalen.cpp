// Dreieck allgemein - Höhe (gegeben: 1 Seite, 1 Winkel), Seitenhalbierende und Winkelhalbierende
// (gegeben: 2 Seiten, 1 Winkel).
#include "formulas/mathematik/dreieck_linien/dreieck_linien.h"
#include "formulas/mathematik/dreieck_linien/dreieck_linien_texte.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;
namespace L = Dreieck_linien;

namespace {

constexpr const char* cm = T::einheit_centimeter;

void winkel_zeile(Rechnung& r, int zeile, const char* symbol)
{
    r.beschrifte_griechisch(zeile, symbol, G::winkel, T::einheit_grad);
}

// "W" with the Greek letter laid 10 px right of the label's edge; the caller tests the labels flag.
void winkelhalbierende_zeile(Rechnung& r, int zeile, const char* symbol)
{
    r.beschrifte_griechisch_versetzt(zeile, symbol, 10,
                                     std::string(G::winkelhalbierende_w) + G::winkelhalbierende, cm);
}

void zeige_bild_m_174(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_174_bild");
}

// Höhe. Each variant takes one of two given sets; text in one set locks the boxes of the other, both tests
// run and the second wins. Without either set the stored result stays as it was.

struct Hoehe
{
    const char* kennung;
    // Rows 1 to 4 in order: texts of the plain rows, Symbol letters of the Greek ones.
    const char* zeile1;
    const char* zeile2;
    const char* zeile3;
    const char* zeile4;
    const char* gesucht;
};

// h = sin(phi1) * s1 = sin(phi2) * s2; sets rows 1, 2 and rows 3, 4.
void rechne_hoehe(Form1_Zalvano& f, const Hoehe& d)
{
    Rechnung r(f, 1, d.kennung);
    r.beschrifte(1, d.zeile1, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) {
        winkel_zeile(r, 2, d.zeile2);
        winkel_zeile(r, 4, d.zeile4);
    }
    r.hinweis(5, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(d.gesucht, cm);
    const double s1 = r.lies(1), phi1 = r.lies(2), s2 = r.lies(3), phi2 = r.lies(4);
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(1) || !r.ist_leer(2)) {
        r.sperre(3);
        r.sperre(4);
        wert = sin_grad(phi1) * s1;
    }
    if (!r.ist_leer(3) || !r.ist_leer(4)) {
        r.sperre(1);
        r.sperre(2);
        wert = sin_grad(phi2) * s2;
    }
    r.ergebnis(wert);
}

// s = h / sin(phi) (rows 1, 2) or s = t * sin(psi) / sin(phi) (rows 2, 3, 4).
void rechne_hoehe_seite(Form1_Zalvano& f, const Hoehe& d)
{
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.zeile1, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) {
        winkel_zeile(r, 2, d.zeile2);
        winkel_zeile(r, 4, d.zeile4);
    }
    r.beschrifte_ergebnis(d.gesucht, cm);
    const double h = r.lies(1), phi = r.lies(2), t = r.lies(3), psi = r.lies(4);
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(1)) {
        r.sperre(3);
        r.sperre(4);
        wert = h / sin_grad(phi);
    }
    if (!r.ist_leer(3) || !r.ist_leer(4)) {
        r.sperre(1);
        wert = sin_grad(psi) * t / sin_grad(phi);
    }
    r.ergebnis(wert);
}

// phi = arcsin(h / s) (rows 1, 2) or arcsin(t * sin(psi) / s) (rows 2, 3, 4); row 2 is never locked.
void rechne_hoehe_winkel(Form1_Zalvano& f, const Hoehe& d)
{
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.zeile1, cm);
    r.beschrifte(2, d.zeile2, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) {
        winkel_zeile(r, 4, d.zeile4);
        winkel_zeile(r, 8, d.gesucht);
    }
    const double h = r.lies(1), s = r.lies(2), t = r.lies(3), psi = r.lies(4);
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(1)) {
        r.sperre(3);
        r.sperre(4);
        wert = gradmass(berechne_arcsin(h / s));
    }
    if (!r.ist_leer(3) || !r.ist_leer(4)) {
        r.sperre(1);
        wert = gradmass(berechne_arcsin(sin_grad(psi) * t / s));
    }
    r.ergebnis(wert);
}

// Seitenhalbierende

struct Seitenhalbierende
{
    const char* kennung;
    const char* zeile1;
    const char* zeile2;
    const char* zeile3;
    const char* gesucht;
};

// s = sqrt(x² + y² + 2 x y cos(phi)) * 0,5; rows phi (Greek, given as zeile1), x, y. Hides the sign choice.
void rechne_seitenhalbierende(Form1_Zalvano& f, const Seitenhalbierende& d)
{
    Rechnung r(f, 1, d.kennung);
    verstecke_vorzeichenwahl(f);
    r.beschrifte(2, d.zeile2, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) winkel_zeile(r, 1, d.zeile1);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(d.gesucht, cm);
    const double phi = r.lies(1), x = r.lies(2), y = r.lies(3);
    const double q = x * x + y * y;
    const double p = x * 2.0 * y;
    r.ergebnis(std::sqrt(q + p * cos_grad(phi)) * 0.5);
}

// y = -x cos(phi) +- sqrt(4 s² - x² + x² cos²(phi)); rows x, phi (Greek, zeile2), s.
void rechne_seitenhalbierende_seite(Form1_Zalvano& f, const Seitenhalbierende& d)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.zeile1, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) winkel_zeile(r, 2, d.zeile2);
    r.beschrifte_ergebnis(d.gesucht, cm);
    const double x = r.lies(1), w = r.lies(2), s = r.lies(3);
    const double C = cos_grad(w);
    const double P = x * -2.0 * C;
    const double D = ((-(x * x)) + ((s * s) * 4.0)) + ((x * x) * (C * C));
    const double mit_plus = (std::sqrt(D) * 2.0 + P) * 0.5, mit_minus = (P - std::sqrt(D) * 2.0) * 0.5;
    const bool plus = vorzeichen_plus(f);
    // The roots multiply to x² - 4 s².
    r.ergebnis(vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [x, s] { return (x - s * 2.0) * (x + s * 2.0); }));
}

// phi = +- arccos((4 s² - x² - y²) / (2 x y)); rows x, y, s; the result row is Greek (gesucht).
void rechne_seitenhalbierende_winkel(Form1_Zalvano& f, const Seitenhalbierende& d)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.zeile1, cm);
    r.beschrifte(2, d.zeile2, cm);
    r.beschrifte(3, d.zeile3, cm);
    if (r.griechisch()) winkel_zeile(r, 8, d.gesucht);
    const double x = r.lies(1), y = r.lies(2), s = r.lies(3);
    const double n = ((-(x * x)) - (y * y)) + ((s * s) * 4.0);
    const double dd = x * 2.0 * y;
    const double q = n / dd;
    const double winkel = vorzeichen_plus(f) ? berechne_arccos(q) : -berechne_arccos(q);
    r.ergebnis(gradmass(winkel));
}

// Winkelhalbierende

struct Winkelhalbierende
{
    const char* kennung;
    const char* seite1;
    const char* seite2;
    const char* symbol;
    const char* gesucht = nullptr;
};

// w = (x * 2) * y * cos(theta / 2) / (x + y); the angle stands in row winkelzeile, the sides in the
// other two rows in order. The result label "W" + letter is written once after each reset.
void rechne_winkelhalbierende(Form1_Zalvano& f, const Winkelhalbierende& d, int winkelzeile)
{
    Rechnung r(f, 1, d.kennung);
    int seitenzeile[2];
    for (int k = 1, i = 0; k <= 3; ++k)
        if (k != winkelzeile) seitenzeile[i++] = k;
    r.beschrifte(seitenzeile[0], d.seite1, cm);
    r.beschrifte(seitenzeile[1], d.seite2, cm);
    if (r.griechisch()) {
        winkel_zeile(r, winkelzeile, d.symbol);
        winkelhalbierende_zeile(r, 8, d.symbol);
    }
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3);
    const double theta = winkelzeile == 1 ? z1 : winkelzeile == 2 ? z2 : z3;
    const double x = winkelzeile == 1 ? z2 : z1, y = winkelzeile == 3 ? z2 : z3;
    const double p = x * 2.0 * y;
    const double k = cos_grad(theta * 0.5);
    r.ergebnis(p * k / (x + y));
}

// y = x w / (2 x cos(theta / 2) - w); rows x, w (W + letter), theta (Greek).
void rechne_winkelhalbierende_seite(Form1_Zalvano& f, const Winkelhalbierende& d)
{
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.seite1, cm);
    if (r.griechisch()) {
        winkel_zeile(r, 3, d.symbol);
        winkelhalbierende_zeile(r, 2, d.symbol);
    }
    r.beschrifte_ergebnis(d.gesucht, cm);
    const double x = r.lies(1), w = r.lies(2), theta = r.lies(3);
    const double k = cos_grad(theta * 0.5);
    const double dd = k * (x * 2.0) - w;
    r.ergebnis(x * w / dd);
}

// theta = +- 2 arccos(w (x + y) / (2 x y)); rows x, y, w (W + letter); the result row is Greek.
void rechne_winkelhalbierende_winkel(Form1_Zalvano& f, const Winkelhalbierende& d)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, d.kennung);
    r.beschrifte(1, d.seite1, cm);
    r.beschrifte(2, d.seite2, cm);
    if (r.griechisch()) {
        winkel_zeile(r, 8, d.symbol);
        winkelhalbierende_zeile(r, 3, d.symbol);
    }
    const double x = r.lies(1), y = r.lies(2), w = r.lies(3);
    const double dd = x * 2.0 * y;
    const double n = (x + y) * w;
    const double q = n / dd;
    const double winkel = berechne_arccos(q) * (vorzeichen_plus(f) ? 2.0 : -2.0);
    r.ergebnis(gradmass(winkel));
}

} // namespace

// Höhe (gegeben: 1 Seite, 1 Winkel)

void rechne_m_178_1(Form1_Zalvano& f) // ha = sin(gamma) b = sin(beta) c
{
    rechne_hoehe(f, {"m_178_1", G::seite_b, "g", G::seite_c, "b", G::hoehe_a});
}
void rechne_m_178_2(Form1_Zalvano& f) // hb = sin(gamma) a = sin(alpha) c
{
    rechne_hoehe(f, {"m_178_2", G::seite_a, "g", G::seite_c, "a", G::hoehe_b});
}
void rechne_m_178_3(Form1_Zalvano& f) // hc = sin(alpha) b = sin(beta) a
{
    rechne_hoehe(f, {"m_178_3", G::seite_b, "a", G::seite_a, "b", G::hoehe_c});
}
void rechne_m_178_1_1(Form1_Zalvano& f) // b = ha / sin(gamma) = c sin(beta) / sin(gamma)
{
    rechne_hoehe_seite(f, {"m_178_1_1", G::hoehe_a, "g", G::seite_c, "b", G::seite_b});
}
void rechne_m_178_1_3(Form1_Zalvano& f) // c = ha / sin(beta) = b sin(gamma) / sin(beta)
{
    rechne_hoehe_seite(f, {"m_178_1_3", G::hoehe_a, "b", G::seite_b, "g", G::seite_c});
}
void rechne_m_178_2_1(Form1_Zalvano& f) // a = hb / sin(gamma) = c sin(alpha) / sin(gamma)
{
    rechne_hoehe_seite(f, {"m_178_2_1", G::hoehe_b, "g", G::seite_c, "a", G::seite_a});
}
void rechne_m_178_2_3(Form1_Zalvano& f) // c = hb / sin(alpha) = a sin(gamma) / sin(alpha)
{
    rechne_hoehe_seite(f, {"m_178_2_3", G::hoehe_b, "a", G::seite_a, "g", G::seite_c});
}
void rechne_m_178_3_3(Form1_Zalvano& f) // b = hc / sin(alpha) = a sin(beta) / sin(alpha)
{
    rechne_hoehe_seite(f, {"m_178_3_3", G::hoehe_c, "a", G::seite_a, "b", G::seite_b});
}
void rechne_m_178_3_1(Form1_Zalvano& f) // a = hc / sin(beta) = b sin(alpha) / sin(beta)
{
    rechne_hoehe_seite(f, {"m_178_3_1", G::hoehe_c, "b", G::seite_b, "a", G::seite_a});
}
// The angle variants: row 2 holds the divisor side, the result row the Greek angle.
void rechne_m_178_1_2(Form1_Zalvano& f) // gamma = arcsin(ha / b) = arcsin(c sin(beta) / b)
{
    rechne_hoehe_winkel(f, {"m_178_1_2", G::hoehe_a, G::seite_b, G::seite_c, "b", "g"});
}
void rechne_m_178_1_4(Form1_Zalvano& f) // beta = arcsin(ha / c) = arcsin(b sin(gamma) / c)
{
    rechne_hoehe_winkel(f, {"m_178_1_4", G::hoehe_a, G::seite_c, G::seite_b, "g", "b"});
}
void rechne_m_178_2_2(Form1_Zalvano& f) // gamma = arcsin(hb / a) = arcsin(c sin(alpha) / a)
{
    rechne_hoehe_winkel(f, {"m_178_2_2", G::hoehe_b, G::seite_a, G::seite_c, "a", "g"});
}
void rechne_m_178_2_4(Form1_Zalvano& f) // alpha = arcsin(hb / c) = arcsin(a sin(gamma) / c)
{
    rechne_hoehe_winkel(f, {"m_178_2_4", G::hoehe_b, G::seite_c, G::seite_a, "g", "a"});
}
void rechne_m_178_3_2(Form1_Zalvano& f) // alpha = arcsin(hc / b) = arcsin(a sin(beta) / b)
{
    rechne_hoehe_winkel(f, {"m_178_3_2", G::hoehe_c, G::seite_b, G::seite_a, "b", "a"});
}
void rechne_m_178_3_4(Form1_Zalvano& f) // beta = arcsin(hc / a) = arcsin(b sin(alpha) / a)
{
    rechne_hoehe_winkel(f, {"m_178_3_4", G::hoehe_c, G::seite_a, G::seite_b, "a", "b"});
}

void formel_m_178(Form1_Zalvano& f)
{
    Formel h(f, 4, 15);
    // Per group: height, then side, angle, side, angle.
    const char* const hoehe[3] = {"ha ", "hb ", "hc "};
    const char* const seiten[3][2] = {{"b", "c"}, {"a", "c"}, {"b", "a"}};
    const char* const winkel[3][2] = {{"g", "b"}, {"g", "a"}, {"a", "b"}};
    for (int k = 0; k < 3; ++k) {
        const std::string nach = std::string(hoehe[k]) + T::text_nach;
        h.option(5 * k + 1, nach + "h");
        h.option(5 * k + 2, nach + seiten[k][0]);
        h.option_griechisch(5 * k + 3, nach, winkel[k][0]);
        h.option(5 * k + 4, nach + seiten[k][1]);
        h.option_griechisch(5 * k + 5, nach, winkel[k][1]);
    }
    h.waehle({rechne_m_178_1, rechne_m_178_1_1, rechne_m_178_1_2, rechne_m_178_1_3, rechne_m_178_1_4,
              rechne_m_178_2, rechne_m_178_2_1, rechne_m_178_2_2, rechne_m_178_2_3, rechne_m_178_2_4,
              rechne_m_178_3, rechne_m_178_3_3, rechne_m_178_3_2, rechne_m_178_3_1, rechne_m_178_3_4});
}

// Seitenhalbierende (gegeben: 2 Seiten, 1 Winkel)

void rechne_m_179_1(Form1_Zalvano& f)
{
    rechne_seitenhalbierende(f, {"m_179_1", "a", G::seite_b, G::seite_c, G::seitenhalbierende_a});
}
void rechne_m_179_2(Form1_Zalvano& f)
{
    rechne_seitenhalbierende(f, {"m_179_2", "b", G::seite_a, G::seite_c, G::seitenhalbierende_b});
}
void rechne_m_179_3(Form1_Zalvano& f)
{
    rechne_seitenhalbierende(f, {"m_179_3", "g", G::seite_a, G::seite_b, G::seitenhalbierende_c});
}
void rechne_m_179_1_1(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_1_1", G::seite_c, "a", G::seitenhalbierende_a, G::seite_b});
}
void rechne_m_179_1_2(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_1_2", G::seite_b, "a", G::seitenhalbierende_a, G::seite_c});
}
void rechne_m_179_2_1(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_2_1", G::seite_c, "b", G::seitenhalbierende_b, G::seite_a});
}
void rechne_m_179_2_2(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_2_2", G::seite_a, "b", G::seitenhalbierende_b, G::seite_c});
}
void rechne_m_179_3_1(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_3_1", G::seite_b, "g", G::seitenhalbierende_c, G::seite_a});
}
void rechne_m_179_3_2(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_seite(f, {"m_179_3_2", G::seite_a, "g", G::seitenhalbierende_c, G::seite_b});
}
void rechne_m_179_1_3(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_winkel(f, {"m_179_1_3", G::seite_b, G::seite_c, G::seitenhalbierende_a, "a"});
}
void rechne_m_179_2_3(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_winkel(f, {"m_179_2_3", G::seite_a, G::seite_c, G::seitenhalbierende_b, "b"});
}
void rechne_m_179_3_3(Form1_Zalvano& f)
{
    rechne_seitenhalbierende_winkel(f, {"m_179_3_3", G::seite_a, G::seite_b, G::seitenhalbierende_c, "g"});
}

void formel_m_179(Form1_Zalvano& f)
{
    Formel h(f, 3, 13);
    const char* const median[3] = {"sa", "sb", "sc"};
    const char* const seiten[3][2] = {{"b", "c"}, {"a", "c"}, {"a", "b"}};
    const char* const winkel[3] = {"a", "b", "g"};
    for (int k = 0; k < 3; ++k) {
        const std::string nach = std::string(median[k]) + " " + T::text_nach;
        h.option(4 * k + 1, nach + median[k]);
        h.option(4 * k + 2, nach + seiten[k][0]);
        h.option(4 * k + 3, nach + seiten[k][1]);
        h.option_griechisch(4 * k + 4, nach, winkel[k]);
    }
    h.option(13, T::option_bild);
    h.waehle({rechne_m_179_1, rechne_m_179_1_1, rechne_m_179_1_2, rechne_m_179_1_3, rechne_m_179_2,
              rechne_m_179_2_1, rechne_m_179_2_2, rechne_m_179_2_3, rechne_m_179_3, rechne_m_179_3_1,
              rechne_m_179_3_2, rechne_m_179_3_3, zeige_bild_m_174});
}

// Winkelhalbierende(gegeben: 2 Seiten, 1 Winkel)

void rechne_m_180_1(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, {"m_180_1", G::seite_b, G::seite_c, "a"}, 1);
}
void rechne_m_180_2(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, {"m_180_2", G::seite_a, G::seite_c, "b"}, 2);
}
void rechne_m_180_3(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, {"m_180_3", G::seite_a, G::seite_b, "g"}, 3);
}
void rechne_m_180_1_1(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_1_1", G::seite_c, nullptr, "a", G::seite_b});
}
void rechne_m_180_1_2(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_1_2", G::seite_b, nullptr, "a", G::seite_c});
}
void rechne_m_180_2_1(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_2_1", G::seite_c, nullptr, "b", G::seite_a});
}
void rechne_m_180_2_2(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_2_2", G::seite_a, nullptr, "b", G::seite_c});
}
void rechne_m_180_3_1(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_3_1", G::seite_a, nullptr, "g", G::seite_b});
}
void rechne_m_180_3_2(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_seite(f, {"m_180_3_2", G::seite_b, nullptr, "g", G::seite_a});
}
void rechne_m_180_1_3(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_winkel(f, {"m_180_1_3", G::seite_b, G::seite_c, "a"});
}
void rechne_m_180_2_3(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_winkel(f, {"m_180_2_3", G::seite_a, G::seite_c, "b"});
}
void rechne_m_180_3_3(Form1_Zalvano& f)
{
    rechne_winkelhalbierende_winkel(f, {"m_180_3_3", G::seite_a, G::seite_b, "g"});
}

void formel_m_180(Form1_Zalvano& f)
{
    Formel h(f, 3, 13);
    const char* const seiten[3][2] = {{"b", "c"}, {"a", "c"}, {"b", "a"}};
    const char* const winkel[3] = {"a", "b", "g"};
    for (int k = 0; k < 3; ++k) {
        h.option_griechisch(4 * k + 1, std::string(T::text_nach) + "W", winkel[k]);
        h.option(4 * k + 2, std::string(T::text_nach) + seiten[k][0]);
        h.option(4 * k + 3, std::string(T::text_nach) + seiten[k][1]);
        h.nach_griechisch(4 * k + 4, winkel[k]);
    }
    h.option(13, T::option_bild);
    h.waehle({rechne_m_180_1, rechne_m_180_1_1, rechne_m_180_1_2, rechne_m_180_1_3, rechne_m_180_2,
              rechne_m_180_2_1, rechne_m_180_2_2, rechne_m_180_2_3, rechne_m_180_3, rechne_m_180_3_1,
              rechne_m_180_3_2, rechne_m_180_3_3, zeige_bild_m_174});
}
