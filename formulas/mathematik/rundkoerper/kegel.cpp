// Kreiskegel gerade: Durchmesser / Radius, Mantellinie, Mantelfläche, Oberfläche, Volumen.
#include "formulas/mathematik/rundkoerper/koerperzeilen.h"
#include "formulas/mathematik/rundkoerper/rundkoerper.h"

#include "framework/formel.h"

#include <cmath>

using namespace Koerperzeilen;

// Kreiskegel gerade - Durchmesser / Radius: the cylinder's calculations, the cone's overview picture

void formel_m_89_kegel(Form1_Zalvano& f)
{
    // Two calculations, so the picture is option 3. They are shared with another principal, and a
    // change to them shows there as well.
    Formel h(f, 1, 3);
    h.nach({"d", "r"});
    waehle_mit_bild(h, "m_146_bild", {rechne_m_89_1_koerper, rechne_m_89_2_koerper});
}

// Kreiskegel gerade - Mantellinie: s^2 = h^2 + r^2

void rechne_m_147_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_147_1");
    beschrifte(r, {{1, hoehe}, {2, radius}}, 0, mantellinie);
    const double h = r.lies(1), rr = r.lies(2);
    // The legs may stand in either order: 4 and 3 give 5.
    r.ergebnis(berechne_hypotenuse(h, rr));
}

void rechne_m_147_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_147_2");
    beschrifte(r, {{1, mantellinie}, {2, radius}}, 0, hoehe);
    const double s = r.lies(1), rr = r.lies(2);
    // Here the order counts: the hypotenuse comes first, then the known leg. 5 and 3 give 4; a
    // slant height below the radius has no real height.
    r.ergebnis(berechne_kathete(s, rr));
}

void rechne_m_147_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_147_3");
    beschrifte(r, {{1, mantellinie}, {2, hoehe}}, 0, radius);
    const double s = r.lies(1), h = r.lies(2);
    r.ergebnis(berechne_kathete(s, h));
}

// s, h and r line up with _1, _2 and _3 by position; the picture comes after them as option 4.
void formel_m_147(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"s", "h", "r"});
    waehle_mit_bild(h, "m_146_bild", {rechne_m_147_1, rechne_m_147_2, rechne_m_147_3});
}

// Kreiskegel gerade - Mantelfläche: Am = pi r s with the slant height s = sqrt(r^2 + h^2)

void rechne_m_148_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_148_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 3, mantel);
    const double rr = r.lies(1), h = r.lies(2);
    // The slant height is not an input here but is formed from r and h: for 3 and 4 it is 5, and
    // the surface is pi * 3 * 5 = 15 pi.
    r.ergebnis(zv_pi * rr * berechne_hypotenuse(rr, h));
}

// r^4 + h^2 r^2 - (Am/pi)^2 = 0, the non-negative root for r^2.
void rechne_m_148_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_148_1_1");
    beschrifte(r, {{1, mantel}, {3, hoehe}}, 2, radius);
    const double Am = r.lies(1), h = r.lies(3);
    const auto radius_aus = [](double M, double H) {
        // k is the product r s. For Am = 15 pi and h = 4: k = 15, hh = 16, w = sqrt(256 + 900) =
        // 34, so r^2 = (34 - 16) / 2 = 9 and r = 3. The other root, -25, cannot be a square, which
        // is why no sign choice is offered. For a tall, narrow cone w and hh almost cancel.
        const double k = M / zv_pi, hh = H * H;
        const double w = std::sqrt(hh * hh + 4.0 * k * k);
        // The two roots for r^2 multiply to -(Am/pi)^2.
        return std::sqrt(vermeide_ausloeschung((w - hh) / 2.0, (-w - hh) / 2.0, [k] { return -(k * k); }));
    };
    // The lambda forms h^4, which overflows a double from about 1e77 on, long before h or the
    // radius does; hence the detour over scaled values.
    r.ergebnis(berechne_skaliert(1, radius_aus, Masszahl{Am, 2}, Masszahl{h, 1}));
}

void rechne_m_148_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_148_1_2");
    beschrifte(r, {{1, mantel}, {3, radius}}, 2, hoehe);
    const double Am = r.lies(1), rr = r.lies(3);
    // Goes by way of the slant height: 15 pi / (3 pi) = 5, then the leg of 5 and 3 gives 4. An
    // area below pi r^2 makes s shorter than r, and no real height exists.
    const double s = Am / (zv_pi * rr);
    r.ergebnis(berechne_kathete(s, rr));
}

void formel_m_148(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Am", "r", "h"});
    waehle_mit_bild(h, "m_146_bild", {rechne_m_148_1, rechne_m_148_1_1, rechne_m_148_1_2});
}

// Kreiskegel gerade - Oberfläche: Ao = pi r (r + s)

void rechne_m_149_1(Form1_Zalvano& f)
{
    // Unlike the lateral surface, this group reads the slant height itself, not the body height.
    Rechnung r(f, 1, "m_149_1");
    beschrifte(r, {{1, radius}, {2, mantellinie}}, 3, oberflaeche);
    const double rr = r.lies(1), s = r.lies(2);
    r.ergebnis((zv_pi * rr) * (rr + s));
}

void rechne_m_149_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_149_1_1");
    beschrifte(r, {{1, oberflaeche}, {3, radius}}, 2, mantellinie);
    const double Ao = r.lies(1), rr = r.lies(3);
    // Equals Ao / (pi r) - r: 24 pi with r = 3 gives 8 - 3 = 5. A radius of 0 makes the divisor 0.
    r.ergebnis(-((rr * rr * zv_pi - Ao) / (zv_pi * rr)));
}

// pi r^2 + pi s r - Ao = 0; plus gives (-s + sqrt(s^2 + 4 Ao / pi)) / 2.
void rechne_m_149_1_2(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_149_1_2");
    beschrifte(r, {{1, mantellinie}, {2, oberflaeche}}, 3, radius);
    const double s = r.lies(1), Ao = r.lies(2);
    const double q = s * s, a = Ao * 4.0;
    // For s = 5 and Ao = 24 pi: w = sqrt(96 + 25) = 11, so plus gives 3 and minus gives -8. With a
    // small Ao, w comes close to s and the plus root loses digits, hence the product of the roots
    // below.
    const double w = std::sqrt(a / zv_pi + q);
    const double mit_plus = (w - s) * 0.5, mit_minus = ((-s) - w) * 0.5;
    // Read once, so that the chosen root and the other one cannot come from different signs.
    const bool plus = vorzeichen_plus(f);
    // The two roots multiply to -Ao / pi.
    r.ergebnis(vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [Ao] { return -(Ao / zv_pi); }));
}

void formel_m_149(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Ao", "s", "r"});
    waehle_mit_bild(h, "m_146_bild", {rechne_m_149_1, rechne_m_149_1_1, rechne_m_149_1_2});
}

// Kreiskegel gerade - Volumen: V = pi r^2 h / 3

void rechne_m_150_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "m_150_1");
    beschrifte(r, {{1, radius}, {2, hoehe}}, 3, volumen);
    const double rr = r.lies(1), h = r.lies(2);
    // For r = 3 and h = 4: 9 * pi / 3 * 4 = 12 pi.
    r.ergebnis(rr * rr * (zv_pi / 3.0) * h);
}

void rechne_m_150_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "m_150_1_1");
    beschrifte(r, {{1, volumen}, {3, radius}}, 2, hoehe);
    const double V = r.lies(1), rr = r.lies(3);
    // The factor 3 undoes the third in the volume formula: 36 pi / (9 pi) = 4.
    r.ergebnis((V * 3.0) / (rr * rr * zv_pi));
}

void rechne_m_150_1_2(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_150_1_2");
    beschrifte(r, {{1, volumen}, {3, hoehe}}, 2, radius);
    const double V = r.lies(1), h = r.lies(3);
    // q is r^2: 36 pi / (4 pi) = 9, so r is 3 or -3. V and h of opposite sign make q negative and
    // the root NaN.
    const double q = (V * 3.0) / (zv_pi * h);
    r.ergebnis(vorzeichen_plus(f) ? std::sqrt(q) : -std::sqrt(q));
}

// The letters follow the order volume, height, radius of the three functions; h and r swapped
// would exchange their captions.
void formel_m_150(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"V", "h", "r"});
    waehle_mit_bild(h, "m_146_bild", {rechne_m_150_1, rechne_m_150_1_1, rechne_m_150_1_2});
}
