// Kugelausschnitt (Kugelsektor): Kreisradius, Mantelfläche, Oberfläche, Volumen. The circle-radius
// calculations serve the spherical segment's principal too. Every test refuses only the strict case.
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;
namespace T = Texttabelle;

namespace {
constexpr const char* uebersicht = "m_162_bild";
} // namespace

// Kugelausschnitt (Kugelsektor) - Kreisradius: R^2 + h^2 = 2 r h

void rechne_m_162_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_162_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 0, kreisradius);
    const double rr = r.lies(1), h = r.lies(2);
    const double zwei_r = rr * 2.0;
    if (!r.bedingung(!(h > zwei_r), 3, T::hinweis_kugelausschnitt)) return;
    r.ergebnis(std::sqrt(h * (zwei_r - h)));
}

void rechne_m_162_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_162_1_1");
    beschrifte(r, {{1, kreisradius}, {2, hoehe}}, 0, radius);
    const double R = r.lies(1), h = r.lies(2);
    r.ergebnis((R * R + h * h) / (h * 2.0));
}

// h^2 - 2 r h + R^2 = 0: plus gives the larger root r + sqrt(r^2 - R^2).
void rechne_m_162_1_2(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_162_1_2");
    beschrifte(r, {{1, radius}, {2, kreisradius}}, 0, hoehe);
    const double rr = r.lies(1), R = r.lies(2);
    const double D = rr * rr - R * R;
    const double groesser = rr + std::sqrt(D), kleiner = rr - std::sqrt(D);
    // The roots multiply to R^2.
    r.ergebnis(vermeide_ausloeschung(vorzeichen_plus(f) ? groesser : kleiner,
                                     vorzeichen_plus(f) ? kleiner : groesser, [R] { return R * R; }));
}

void formel_m_162(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"R", "r", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_162_1, rechne_m_162_1_1, rechne_m_162_1_2});
}

// Kugelausschnitt (Kugelsektor) - Mantelfläche: Am = pi R r

void rechne_m_163_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_163_1");
    beschrifte(r, {{1, kreisradius}, {2, radius}}, 3, mantel);
    const double R = r.lies(1), rr = r.lies(2);
    if (!r.bedingung(!(R > rr), 4, T::hinweis_kugelausschnitt)) return;
    r.ergebnis((zv_pi * R) * rr);
}

void rechne_m_163_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_163_2");
    beschrifte(r, {{1, kreisradius}, {2, mantel}}, 3, radius);
    const double R = r.lies(1), Am = r.lies(2);
    r.ergebnis(Am / (zv_pi * R));
}

void rechne_m_163_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_163_3");
    beschrifte(r, {{1, radius}, {2, mantel}}, 3, kreisradius);
    const double rr = r.lies(1), Am = r.lies(2);
    r.ergebnis(Am / (zv_pi * rr));
}

void formel_m_163(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Am", "r", "R"});
    waehle_mit_bild(h, uebersicht, {rechne_m_163_1, rechne_m_163_2, rechne_m_163_3});
}

// Kugelausschnitt (Kugelsektor) - Oberfläche: Ao = pi r (2 h + sqrt(h (2 r - h)))

void rechne_m_164_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_164_1");
    beschrifte(r, {{1, hoehe}, {2, radius}}, 3, oberflaeche);
    const double h = r.lies(1), rr = r.lies(2);
    const double t = rr * 2.0;
    if (!r.bedingung(!(h > t), 4, T::hinweis_kugelausschnitt)) return;
    r.ergebnis((std::sqrt((t - h) * h) + h * 2.0) * (zv_pi * rr));
}

// 5 h^2 - (4 k + 2 r) h + k^2 = 0 with k = Ao / (pi r), multiplied through by pi^2 r^2. Neither root is
// tested against the unsquared relation: plus mostly gives the one that fails it.
void rechne_m_164_1_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_164_1_1");
    beschrifte(r, {{1, oberflaeche}, {3, radius}}, 2, hoehe);
    const double Ao = r.lies(1), rr = r.lies(3);
    const auto hoehe_aus = [plus = vorzeichen_plus(f)](double O, double R) {
        const double P = zv_pi, PP = P * P, rq = R * R, r3 = rq * R, r4 = r3 * R, r6 = r4 * R * R;
        const double b = ((O * 2.0) * P) * R + PP * r3;
        const double d = (PP * 5.0) * rq;
        const double D = ((-(O * O)) * PP) * rq + ((O * 4.0) * (PP * P)) * r4 + (PP * P * P) * r6;
        const double groesser = (std::sqrt(D) + b) / d, kleiner = (b - std::sqrt(D)) / d;
        // 5 h^2 - (4 Ao / (pi r) + 2 r) h + (Ao / (pi r))^2 = 0: the roots multiply to Ao^2 / d.
        return vermeide_ausloeschung(plus ? groesser : kleiner, plus ? kleiner : groesser,
                                     [O, d] { return (O * O) / d; });
    };
    r.ergebnis(berechne_skaliert(1, hoehe_aus, Masszahl{Ao, 2}, Masszahl{rr, 1}));
}

void formel_m_164(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"Ao", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_164_1, rechne_m_164_1_1});
}

// Kugelausschnitt (Kugelsektor) - Volumen: V = 2/3 pi r^2 h. The factor 2/3 is kept as the ten-digit
// 0.6666666666 for V; the other directions multiply by 3 and divide by 2.

void rechne_m_165_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_165_1");
    beschrifte(r, {{3, hoehe}, {2, radius}}, 1, volumen);
    const double h = r.lies(3), rr = r.lies(2);
    if (!r.bedingung(!(2.0 * rr < h), 4, T::hinweis_kugelausschnitt)) return;
    r.ergebnis(((rr * rr) * (zv_pi * 0.6666666666)) * h);
}

void rechne_m_165_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_165_1_1");
    beschrifte(r, {{1, volumen}, {3, hoehe}}, 2, radius);
    const double V = r.lies(1), h = r.lies(3);
    r.ergebnis(std::sqrt((V * 3.0) / ((zv_pi * 2.0) * h)));
}

void rechne_m_165_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_165_1_2");
    beschrifte(r, {{1, volumen}, {3, radius}}, 2, hoehe);
    const double V = r.lies(1), rr = r.lies(3);
    r.ergebnis((V * 3.0) / ((rr * rr) * (zv_pi * 2.0)));
}

void formel_m_165(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"V", "r", "h"});
    waehle_mit_bild(h, uebersicht, {rechne_m_165_1, rechne_m_165_1_1, rechne_m_165_1_2});
}
