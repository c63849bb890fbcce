// Kreisfrequenz, Weg- und Beschleunigung-Zeit-Gesetz, elektromagnetische Schwingkreise und die
// Ausbreitungsgeschwindigkeit elektromagnetischer Wellen. Feste Werte (pi, die Feldkonstanten) stehen
// schreibgeschützt in ihren Zeilen; gerechnet wird mit den Konstanten. Der Phasenwinkel wird in Grad
// eingegeben und ausgegeben, die Zeile 5 sagt bei jeder Rechnung, in welche Richtung umgerechnet wird.
#include "formulas/physik/schwingkreis/schwingkreis.h"
#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace {

constexpr double elektrische_feldkonstante = 8.854188e-12; // As/Vm
constexpr double magnetische_feldkonstante = 1.256637e-06; // Vs/Am

constexpr Groesse kreisfrequenz{" - Kreisfrequenz", T::einheit_je_sekunde, "w"};
constexpr Groesse frequenz{"f - Frequenz", T::einheit_hertz};
constexpr Groesse pi{" - Pi", "", "p"};
constexpr Groesse auslenkung{"y - Auslenkung", T::einheit_meter};
constexpr Groesse amplitude{"ý - Amplitude", T::einheit_meter};
constexpr Groesse zeit{"t - Zeit", T::einheit_sekunde};
constexpr Groesse phasenwinkel{" o - Phasenwinkel", T::einheit_grad, "j"};
constexpr Groesse beschleunigung{"a - Beschleunigung", T::einheit_meter_je_quadratsekunde};
constexpr Groesse periodendauer{"T - Periodendauer", T::einheit_sekunde};
constexpr Groesse induktivitaet{"L - Induktivität", T::einheit_henry};
constexpr Groesse kapazitaet{"C - Kapazität", T::einheit_farad};
constexpr Groesse eigenfrequenz{"f - Eigenfrequenz", T::einheit_hertz};
constexpr Groesse widerstand{"R - ohmscher Widerstand", T::einheit_ohm};
constexpr Groesse abklingkoeffizient{" - Abklingkoeffizient", T::einheit_je_sekunde, "d"};
constexpr Groesse ausbreitung{"c - Ausbreitungsgeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse permittivitaet{"r - Dielektrizitätszahl", "", "e"};
constexpr Groesse feldkonstante_e{"o - elektrische Feldkonstante", T::einheit_amperesekunde_je_voltmeter,
                                  "e"};
constexpr Groesse permeabilitaet{" r - Permeabilitätszahl", "", "m"};
constexpr Groesse feldkonstante_m{" o - magnetische Feldkonstante", T::einheit_voltsekunde_je_amperemeter,
                                  "m"};

double zwei_pi()
{
    return zv_pi * 2.0;
}

// Der Hinweis in Zeile 5: der Phasenwinkel wird als Eingabe ins Bogenmaß, als Ergebnis ins Gradmaß
// umgerechnet.
void notiere_umrechnung(Rechnung& r, bool winkel_ist_ergebnis)
{
    if (winkel_ist_ergebnis)
        r.hinweis(5, notiz_ergebnis_in_grad());
    else
        r.hinweis(5, notiz_parameter_in_bogenmass());
}

} // namespace

// Kreisfrequenz: omega = 2 * pi * f

void rechne_p_101_1(Form1_Zalvano& f) // omega = (pi * 2) * f
{
    Rechnung r(f, 1, "p_101_1");
    r.beschrifte_zeilen({{8, kreisfrequenz}, {2, frequenz}, {1, pi}});
    r.fest(1, T::wert_pi);
    const double fr = r.lies(2);
    r.ergebnis(zwei_pi() * fr);
}

void rechne_p_101_2(Form1_Zalvano& f) // f = omega / (pi * 2)
{
    Rechnung r(f, 1, "p_101_2");
    r.beschrifte_zeilen({{1, kreisfrequenz}, {8, frequenz}, {2, pi}});
    r.fest(2, T::wert_pi);
    const double w = r.lies(1);
    r.ergebnis(w / zwei_pi());
}

void formel_p_101(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach_griechisch(1, "w");
    h.option(2, nach("f"));
    h.waehle({rechne_p_101_1, rechne_p_101_2});
}

// Weg Zeit Gesetz: y = y^ * sin(omega * t + phi0 * pi / 180); der Arkussinus gibt den Hauptwert.

void rechne_p_114_1(Form1_Zalvano& f) // y = sin(omega * t + phi0) * y^
{
    Rechnung r(f, 1, "p_114_1");
    r.beschrifte_zeilen({{1, amplitude}, {2, kreisfrequenz}, {3, zeit}, {4, phasenwinkel}, {8, auslenkung}});
    notiere_umrechnung(r, false);
    const double y_dach = r.lies(1), w = r.lies(2), t = r.lies(3), phi0 = r.lies(4);
    const double s = std::sin(w * t + bogenmass(phi0));
    r.ergebnis(s * y_dach);
}

void rechne_p_114_2(Form1_Zalvano& f) // y^ = y / sin(omega * t + phi0)
{
    Rechnung r(f, 1, "p_114_2");
    r.beschrifte_zeilen({{1, auslenkung}, {2, kreisfrequenz}, {3, zeit}, {4, phasenwinkel}, {8, amplitude}});
    notiere_umrechnung(r, false);
    const double y = r.lies(1), w = r.lies(2), t = r.lies(3), phi0 = r.lies(4);
    const double s = std::sin(w * t + bogenmass(phi0));
    r.ergebnis(y / s);
}

void rechne_p_114_1_1(Form1_Zalvano& f) // omega = (arcsin(y / y^) - phi0) * (1 / t)
{
    Rechnung r(f, 2, "p_114_1_1");
    r.beschrifte_zeilen({{1, zeit}, {2, auslenkung}, {3, amplitude}, {4, phasenwinkel}, {8, kreisfrequenz}});
    notiere_umrechnung(r, false);
    const double t = r.lies(1), y = r.lies(2), y_dach = r.lies(3), phi0 = r.lies(4);
    const double d = berechne_arcsin(y / y_dach) - bogenmass(phi0);
    r.ergebnis(d * (1.0 / t));
}

void rechne_p_114_1_2(Form1_Zalvano& f) // t = (arcsin(y / y^) - phi0) * (1 / omega)
{
    Rechnung r(f, 2, "p_114_1_2");
    r.beschrifte_zeilen({{1, kreisfrequenz}, {2, auslenkung}, {3, amplitude}, {4, phasenwinkel}, {8, zeit}});
    notiere_umrechnung(r, false);
    const double w = r.lies(1), y = r.lies(2), y_dach = r.lies(3), phi0 = r.lies(4);
    const double d = berechne_arcsin(y / y_dach) - bogenmass(phi0);
    r.ergebnis(d * (1.0 / w));
}

void rechne_p_114_1_3(Form1_Zalvano& f) // phi0 = (arcsin(y / y^) - omega * t) * 180 / pi
{
    Rechnung r(f, 2, "p_114_1_3");
    r.beschrifte_zeilen({{1, auslenkung}, {2, amplitude}, {3, kreisfrequenz}, {4, zeit}, {8, phasenwinkel}});
    notiere_umrechnung(r, true);
    const double y = r.lies(1), y_dach = r.lies(2), w = r.lies(3), t = r.lies(4);
    const double d = berechne_arcsin(y / y_dach) - w * t;
    r.ergebnis(gradmass(d));
}

void formel_p_114(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.nach({"y", "ý"});
    h.nach_griechisch(3, "w");
    h.option(4, nach("t"));
    h.nach_griechisch(5, "j", "o");
    h.waehle({rechne_p_114_1, rechne_p_114_2, rechne_p_114_1_1, rechne_p_114_1_2, rechne_p_114_1_3});
}

// Beschleunigung Zeit Gesetz: a = -y^ * omega^2 * sin(omega * t + phi0 * pi / 180), also a = -omega^2 * y.
// Im Sinus steht die Summe aus omega * t und dem Phasenwinkel, wie im Weg Zeit Gesetz; mit q = a / (omega^2 *
// y^) folgen t und phi0 aus dem Hauptwert von arcsin(-q) = -arcsin(q).

void rechne_p_115_1(Form1_Zalvano& f) // a = ((omega * omega) * (-y^)) * sin(omega * t + phi0)
{
    Rechnung r(f, 1, "p_115_1");
    r.beschrifte_zeilen(
        {{1, amplitude}, {2, kreisfrequenz}, {3, zeit}, {4, phasenwinkel}, {8, beschleunigung}});
    notiere_umrechnung(r, false);
    const double y_dach = r.lies(1), w = r.lies(2), t = r.lies(3), phi0 = r.lies(4);
    const double k = w * w * -y_dach;
    r.ergebnis(k * std::sin(w * t + bogenmass(phi0)));
}

void rechne_p_115_1_1(Form1_Zalvano& f) // y^ = -(a / ((omega * omega) * sin(omega * t + phi0)))
{
    Rechnung r(f, 2, "p_115_1_1");
    r.beschrifte_zeilen(
        {{1, beschleunigung}, {2, kreisfrequenz}, {3, zeit}, {4, phasenwinkel}, {8, amplitude}});
    notiere_umrechnung(r, false);
    const double a = r.lies(1), w = r.lies(2), t = r.lies(3), phi0 = r.lies(4);
    const double s = std::sin(w * t + bogenmass(phi0));
    r.ergebnis(-(a / (w * w * s)));
}

void rechne_p_115_1_2(Form1_Zalvano& f) // t = -(arcsin(q) + phi0) / omega
{
    Rechnung r(f, 2, "p_115_1_2");
    r.beschrifte_zeilen(
        {{1, kreisfrequenz}, {2, phasenwinkel}, {3, beschleunigung}, {4, amplitude}, {8, zeit}});
    notiere_umrechnung(r, false);
    const double w = r.lies(1), phi0 = r.lies(2), a = r.lies(3), y_dach = r.lies(4);
    const double q = a / (w * w * y_dach);
    r.ergebnis(-(berechne_arcsin(q) + bogenmass(phi0)) / w);
}

void rechne_p_115_1_3(Form1_Zalvano& f) // phi0 = -(arcsin(q) + omega * t) * 180 / pi
{
    Rechnung r(f, 2, "p_115_1_3");
    r.beschrifte_zeilen(
        {{1, kreisfrequenz}, {2, zeit}, {3, beschleunigung}, {4, amplitude}, {8, phasenwinkel}});
    notiere_umrechnung(r, true);
    const double w = r.lies(1), t = r.lies(2), a = r.lies(3), y_dach = r.lies(4);
    const double q = a / (w * w * y_dach);
    r.ergebnis(gradmass(-(berechne_arcsin(q) + w * t)));
}

void formel_p_115(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    h.nach({"a", "ý", "t"});
    h.nach_griechisch(4, "j", "o");
    h.waehle({rechne_p_115_1, rechne_p_115_1_1, rechne_p_115_1_2, rechne_p_115_1_3});
}

// Periodendauer (elektromagnetisch): T = 2 * pi * sqrt(L * C)

void rechne_p_175_1(Form1_Zalvano& f) // T = sqrt(L * C) * (pi * 2)
{
    Rechnung r(f, 1, "p_175_1");
    r.beschrifte_zeilen({{8, periodendauer}, {1, pi}, {2, induktivitaet}, {3, kapazitaet}});
    r.fest(1, T::wert_pi);
    const double L = r.lies(2), C = r.lies(3);
    r.ergebnis(std::sqrt(L * C) * zwei_pi());
}

// L aus T und C, C aus T und L: dieselbe Rechnung q = T / (sqrt(x) * 2 * pi), Ergebnis q * q, also
// T² / (4 pi² x) wie im Bild; ein negatives x gibt dort einen negativen Wert, keine Wurzel einer negativen
// Zahl.
double aus_periodendauer(double t, double x)
{
    const double q = t / (std::sqrt(std::fabs(x)) * zwei_pi());
    return x < 0.0 ? -(q * q) : q * q;
}

void rechne_p_175_2(Form1_Zalvano& f) // L = (T / (sqrt(C) * (pi * 2)))^2
{
    Rechnung r(f, 1, "p_175_2");
    r.beschrifte_zeilen({{1, periodendauer}, {2, pi}, {8, induktivitaet}, {3, kapazitaet}});
    r.fest(2, T::wert_pi);
    const double t = r.lies(1), C = r.lies(3);
    r.ergebnis(aus_periodendauer(t, C));
}

void rechne_p_175_3(Form1_Zalvano& f) // C = (T / (sqrt(L) * (pi * 2)))^2
{
    Rechnung r(f, 1, "p_175_3");
    r.beschrifte_zeilen({{1, periodendauer}, {2, pi}, {3, induktivitaet}, {8, kapazitaet}});
    r.fest(2, T::wert_pi);
    const double t = r.lies(1), L = r.lies(3);
    r.ergebnis(aus_periodendauer(t, L));
}

void formel_p_175(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"T", "L", "C"});
    h.waehle({rechne_p_175_1, rechne_p_175_2, rechne_p_175_3});
}

// Frequenz (Schwingkreis ungedämpft): f = 1 / (sqrt(C * L) * (pi * 2))

void rechne_p_176_1(Form1_Zalvano& f) // f = 1 / (sqrt(C * L) * (pi * 2))
{
    Rechnung r(f, 1, "p_176_1");
    r.beschrifte_zeilen({{8, eigenfrequenz}, {1, pi}, {3, kapazitaet}, {2, induktivitaet}});
    r.fest(1, T::wert_pi);
    const double C = r.lies(3), L = r.lies(2);
    r.ergebnis(1.0 / (std::sqrt(C * L) * zwei_pi()));
}

// L aus C und f, C aus L und f: (1 / ((pi * 2) * f))^2 * (1 / x)
double aus_eigenfrequenz(double fr, double x)
{
    const double k = 1.0 / (zwei_pi() * fr);
    return k * k * (1.0 / x);
}

void rechne_p_176_1_1(Form1_Zalvano& f) // L = (1 / ((pi * 2) * f))^2 * (1 / C)
{
    Rechnung r(f, 2, "p_176_1_1");
    r.beschrifte_zeilen({{8, induktivitaet}, {2, pi}, {3, eigenfrequenz}, {1, kapazitaet}});
    r.fest(2, T::wert_pi);
    const double fr = r.lies(3), C = r.lies(1);
    r.ergebnis(aus_eigenfrequenz(fr, C));
}

void rechne_p_176_1_2(Form1_Zalvano& f) // C = (1 / ((pi * 2) * f))^2 * (1 / L)
{
    Rechnung r(f, 2, "p_176_1_2");
    r.beschrifte_zeilen({{8, kapazitaet}, {2, pi}, {3, eigenfrequenz}, {1, induktivitaet}});
    r.fest(2, T::wert_pi);
    const double fr = r.lies(3), L = r.lies(1);
    r.ergebnis(aus_eigenfrequenz(fr, L));
}

void formel_p_176(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"f", "L", "C"});
    h.waehle({rechne_p_176_1, rechne_p_176_1_1, rechne_p_176_1_2});
}

// Frequenz (Schwingkreis gedämpft): f = sqrt(1 / (L * C) - R^2 / (4 * L^2)) / (2 * pi). Nach L und nach R
// gibt es zwei Wurzeln; die Vorzeichenwahl (nur dort sichtbar) wählt eine.

void rechne_p_177_1(Form1_Zalvano& f) // f = sqrt(1 / (L * C) - R^2 / (L^2 * 4)) * (1 / (pi * 2))
{
    Rechnung r(f, 1, "p_177_1");
    r.beschrifte_zeilen({{8, eigenfrequenz}, {1, pi}, {4, widerstand}, {3, kapazitaet}, {2, induktivitaet}});
    r.fest(1, T::wert_pi);
    const double R = r.lies(4), C = r.lies(3), L = r.lies(2);
    const double b = R * R / (L * L * 4.0);
    const double d = 1.0 / (L * C) - b;
    r.ergebnis(std::sqrt(d) * (1.0 / zwei_pi()));
}

void rechne_p_177_1_1(Form1_Zalvano& f) // L = (1 +- sqrt(1 - (2 * pi * f * C * R)^2)) / (8 * C * f^2 * pi^2)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_177_1_1");
    r.beschrifte_zeilen({{8, induktivitaet}, {3, pi}, {4, widerstand}, {2, eigenfrequenz}, {1, kapazitaet}});
    r.fest(3, T::wert_pi);
    const double R = r.lies(4), fr = r.lies(2), C = r.lies(1);
    const double n = C * 8.0 * (fr * fr) * (zv_pi * zv_pi);
    const double w = fr * (C * 2.0) * zv_pi * R;
    const double s = std::sqrt(1.0 - w * w);
    const double mit_plus = (s + 1.0) / n, mit_minus = (1.0 - s) / n;
    const bool plus = vorzeichen_plus(f);
    r.ergebnis(vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [w, n] { return (w * w) / (n * n); }));
}

void rechne_p_177_1_2(Form1_Zalvano& f) // C = (L * 4) / ((4 * f * L * pi)^2 + R^2)
{
    Rechnung r(f, 2, "p_177_1_2");
    r.beschrifte_zeilen({{8, kapazitaet}, {3, pi}, {4, widerstand}, {2, eigenfrequenz}, {1, induktivitaet}});
    r.fest(3, T::wert_pi);
    const double R = r.lies(4), fr = r.lies(2), L = r.lies(1);
    const double w = fr * 4.0 * L * zv_pi;
    r.ergebnis(L * 4.0 / (w * w + R * R));
}

void rechne_p_177_1_3(Form1_Zalvano& f) // R = +- 2 * sqrt(L / C - (2 * f * L * pi)^2)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "p_177_1_3");
    r.beschrifte_zeilen({{8, widerstand}, {3, pi}, {4, eigenfrequenz}, {2, kapazitaet}, {1, induktivitaet}});
    r.fest(3, T::wert_pi);
    const double fr = r.lies(4), C = r.lies(2), L = r.lies(1);
    const double w = fr * 2.0 * L * zv_pi;
    const double s = std::sqrt(L / C - w * w) * 2.0;
    r.ergebnis(vorzeichen_plus(f) ? s : -s);
}

void formel_p_177(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    h.nach({"f", "L", "C", "R"});
    h.waehle({rechne_p_177_1, rechne_p_177_1_1, rechne_p_177_1_2, rechne_p_177_1_3});
}

// Abklingkoeffizient (elektromagnetisch): delta = R / (2 * L)

void rechne_p_178_1(Form1_Zalvano& f) // delta = R / (L * 2)
{
    Rechnung r(f, 1, "p_178_1");
    r.beschrifte_zeilen({{1, widerstand}, {2, induktivitaet}, {8, abklingkoeffizient}});
    const double L = r.lies(2), R = r.lies(1);
    r.ergebnis(R / (L * 2.0));
}

void rechne_p_178_2(Form1_Zalvano& f) // R = delta * 2 * L
{
    Rechnung r(f, 1, "p_178_2");
    r.beschrifte_zeilen({{1, abklingkoeffizient}, {2, induktivitaet}, {8, widerstand}});
    const double L = r.lies(2), d = r.lies(1);
    r.ergebnis(d * 2.0 * L);
}

void rechne_p_178_3(Form1_Zalvano& f) // L = R / (delta * 2)
{
    Rechnung r(f, 1, "p_178_3");
    r.beschrifte_zeilen({{1, widerstand}, {2, abklingkoeffizient}, {8, induktivitaet}});
    const double d = r.lies(2), R = r.lies(1);
    r.ergebnis(R / (d * 2.0));
}

void formel_p_178(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "d");
    h.option(2, nach("R"));
    h.option(3, nach("L"));
    h.waehle({rechne_p_178_1, rechne_p_178_2, rechne_p_178_3});
}

// Ausbreitungsgeschwindigkeit (elektromagnetisch): c = 1 / sqrt(er * e0 * mr * m0); e0 und m0 fest.

void rechne_p_179_1(Form1_Zalvano& f) // c = sqrt(1 / (er * e0 * mr * m0))
{
    Rechnung r(f, 1, "p_179_1");
    r.beschrifte_zeilen({{1, permittivitaet},
                         {2, feldkonstante_e},
                         {3, permeabilitaet},
                         {4, feldkonstante_m},
                         {8, ausbreitung}});
    r.zwischenwert(2, elektrische_feldkonstante);
    r.fest(4, T::wert_magnetische_feldkonstante);
    const double er = r.lies(1), mr = r.lies(3);
    const double p = er * elektrische_feldkonstante * mr * magnetische_feldkonstante;
    r.ergebnis(std::sqrt(1.0 / p));
}

void rechne_p_179_1_1(Form1_Zalvano& f) // er = 1 / (c * c * e0 * mr * m0)
{
    Rechnung r(f, 2, "p_179_1_1");
    r.beschrifte_zeilen({{1, ausbreitung},
                         {2, feldkonstante_e},
                         {3, permeabilitaet},
                         {4, feldkonstante_m},
                         {8, permittivitaet}});
    r.zwischenwert(2, elektrische_feldkonstante);
    r.fest(4, T::wert_magnetische_feldkonstante);
    const double c = r.lies(1), mr = r.lies(3);
    r.ergebnis(1.0 / (c * c * elektrische_feldkonstante * mr * magnetische_feldkonstante));
}

void rechne_p_179_1_2(Form1_Zalvano& f) // mr = 1 / (c * c * e0 * er * m0)
{
    Rechnung r(f, 2, "p_179_1_2");
    r.beschrifte_zeilen({{1, ausbreitung},
                         {2, permittivitaet},
                         {3, feldkonstante_e},
                         {4, feldkonstante_m},
                         {8, permeabilitaet}});
    r.zwischenwert(3, elektrische_feldkonstante);
    r.fest(4, T::wert_magnetische_feldkonstante);
    const double c = r.lies(1), er = r.lies(2);
    r.ergebnis(1.0 / (c * c * elektrische_feldkonstante * er * magnetische_feldkonstante));
}

void formel_p_179(Form1_Zalvano& f)
{
    Formel h(f, 4, 3);
    h.option(1, nach("c"));
    h.nach_griechisch(2, "e", "r");
    h.nach_griechisch(3, "m", "r");
    h.waehle({rechne_p_179_1, rechne_p_179_1_1, rechne_p_179_1_2});
}
