// Hydraulik. Die Bilder kommen alle aus der zweiten Bibliothek; Drücke in bar werden nicht umgerechnet,
// der Wirkungsgrad ist ein Faktor (0,8), kein Prozentwert.
#include "formulas/physik/hydraulik/hydraulik.h"
#include "framework/formel.h"

namespace T = Texttabelle;

namespace {

constexpr int bibliothek = 2;

constexpr Groesse volumenstrom{"Q - Volumenstrom", T::einheit_kubikmeter_je_sekunde};
constexpr Groesse querschnitt{"A - Querschnittsfläche", T::einheit_quadratmeter};
constexpr Groesse durchfluss{"v - Durchflussgeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse kolbengeschwindigkeit{"v - Kolbengeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse kolbenflaeche{"A - Kolbenfläche", T::einheit_quadratmeter};
constexpr Groesse druck{"pe - hydrostatischer Druck", T::einheit_pascal};
constexpr Groesse kolbenkraft{"F - Kolbenkraft", T::einheit_newton};
constexpr Groesse wirkungsgrad_zylinder{" - Wirkungsgrad des Zylinders", "", "h"};
constexpr Groesse f1{"F1 - Kolbenkraft Druckkolben", T::einheit_newton};
constexpr Groesse f2{"F2 - Kolbenkraft Arbeitskolben", T::einheit_newton};
constexpr Groesse a1{"A1 - Kolbenfläche Druckkolben", T::einheit_quadratmeter};
constexpr Groesse a2{"A2 - Kolbenfläche Arbeitskolben", T::einheit_quadratmeter};
constexpr Groesse s1{"s1 - Kolbenhub Druckkolben", T::einheit_meter};
constexpr Groesse s2{"s2 - Kolbenhub Arbeitskolben", T::einheit_meter};
constexpr Groesse ueberdruck{"pe - Überdruck", T::einheit_bar};
constexpr Groesse leistung_ab{"P2 - abgegebene Leistung", T::einheit_watt};
constexpr Groesse leistung_zu{"P1 - zugeführte Leistung", T::einheit_watt};
// Die Zahlenwertgleichung P2 = Q * pe / 600 gilt für Q in l/min, pe in bar und P2 in kW.
constexpr Groesse volumenstrom_l_min{"Q - Volumenstrom", T::einheit_liter_je_minute};
constexpr Groesse leistung_ab_kw{"P2 - abgegebene Leistung", T::einheit_kilowatt};
constexpr Groesse wirkungsgrad{" - Wirkungsgrad", "", "h"};

// Zwei Kolben: F1 / F2 = A1 / A2 = s2 / s1. Ein Verhältnis steht in den Zeilen 1 und 2 (Weg A), das andere
// in den Zeilen 4 und 5 (Weg B), Zeile 3 ist die Größe des anderen Kolbens. Sobald ein Paar Text hat, wird
// das andere gesperrt; stehen in beiden Paaren Texte (Verlauf), gilt Weg B.
void rechne_verhaeltnis(Form1_Zalvano& f, const char* kennung, std::initializer_list<Groesse> zeilen,
                        const Groesse& ergebnis)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte(zeilen, ergebnis);
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3), z4 = r.lies(4), z5 = r.lies(5);
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(1) || !r.ist_leer(2)) {
        r.sperre(5);
        r.sperre(4);
        wert = z1 / z2 * z3;
    }
    if (!r.ist_leer(4) || !r.ist_leer(5)) {
        r.sperre(1);
        r.sperre(2);
        wert = z4 / z5 * z3;
    }
    r.ergebnis(wert);
}

} // namespace

// Durchflussgeschwindigkeit - Volumenstrom: Q = A * v

void rechne_p_208_1(Form1_Zalvano& f) // Q = A * v
{
    Rechnung r(f, bibliothek, "p_208_1");
    r.beschrifte_zeilen({{1, querschnitt}, {2, durchfluss}, {8, volumenstrom}});
    const double A = r.lies(1), v = r.lies(2);
    r.ergebnis(A * v);
}

void rechne_p_208_2(Form1_Zalvano& f) // A = Q / v
{
    Rechnung r(f, bibliothek, "p_208_2");
    r.beschrifte_zeilen({{1, volumenstrom}, {2, durchfluss}, {8, querschnitt}});
    const double Q = r.lies(1), v = r.lies(2);
    r.ergebnis(Q / v);
}

void rechne_p_208_3(Form1_Zalvano& f) // v = Q / A
{
    Rechnung r(f, bibliothek, "p_208_3");
    r.beschrifte_zeilen({{1, volumenstrom}, {2, querschnitt}, {8, durchfluss}});
    const double Q = r.lies(1), A = r.lies(2);
    r.ergebnis(Q / A);
}

void formel_p_208(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Q", "A", "v"});
    h.waehle({rechne_p_208_1, rechne_p_208_2, rechne_p_208_3});
}

// Kolbengeschwindigkeit: v = Q / A, mit den Bildern des Volumenstroms

void rechne_p_208_3_kolben(Form1_Zalvano& f) // v = Q / A
{
    Rechnung r(f, bibliothek, "p_208_3");
    r.beschrifte_zeilen({{1, volumenstrom}, {2, kolbenflaeche}, {8, kolbengeschwindigkeit}});
    const double Q = r.lies(1), A = r.lies(2);
    r.ergebnis(Q / A);
}

void rechne_p_208_1_kolben(Form1_Zalvano& f) // Q = v * A
{
    Rechnung r(f, bibliothek, "p_208_1");
    r.beschrifte_zeilen({{1, kolbengeschwindigkeit}, {2, kolbenflaeche}, {8, volumenstrom}});
    const double v = r.lies(1), A = r.lies(2);
    r.ergebnis(v * A);
}

void rechne_p_208_2_kolben(Form1_Zalvano& f) // A = Q / v
{
    Rechnung r(f, bibliothek, "p_208_2");
    r.beschrifte_zeilen({{1, volumenstrom}, {2, kolbengeschwindigkeit}, {8, kolbenflaeche}});
    const double Q = r.lies(1), v = r.lies(2);
    r.ergebnis(Q / v);
}

void formel_p_208_kolben(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"v", "Q", "A"});
    h.waehle({rechne_p_208_3_kolben, rechne_p_208_1_kolben, rechne_p_208_2_kolben});
}

// Kolbenkraft: F = pe * A * eta

void rechne_p_210_1(Form1_Zalvano& f) // F = (pe * A) * eta
{
    Rechnung r(f, bibliothek, "p_210_1");
    r.beschrifte_zeilen({{1, druck}, {3, wirkungsgrad_zylinder}, {2, kolbenflaeche}, {8, kolbenkraft}});
    const double pe = r.lies(1), A = r.lies(2), eta = r.lies(3);
    r.ergebnis(pe * A * eta);
}

void rechne_p_210_2(Form1_Zalvano& f) // pe = F / (A * eta)
{
    Rechnung r(f, bibliothek, "p_210_2");
    r.beschrifte_zeilen({{1, kolbenkraft}, {3, wirkungsgrad_zylinder}, {2, kolbenflaeche}, {8, druck}});
    const double F = r.lies(1), A = r.lies(2), eta = r.lies(3);
    r.ergebnis(F / (A * eta));
}

void rechne_p_210_3(Form1_Zalvano& f) // A = F / (pe * eta)
{
    Rechnung r(f, bibliothek, "p_210_3");
    r.beschrifte_zeilen({{1, kolbenkraft}, {3, wirkungsgrad_zylinder}, {2, druck}, {8, kolbenflaeche}});
    const double F = r.lies(1), pe = r.lies(2), eta = r.lies(3);
    r.ergebnis(F / (pe * eta));
}

void rechne_p_210_4(Form1_Zalvano& f) // eta = F / (pe * A)
{
    Rechnung r(f, bibliothek, "p_210_4");
    r.beschrifte_zeilen({{1, kolbenkraft}, {8, wirkungsgrad_zylinder}, {2, druck}, {3, kolbenflaeche}});
    const double F = r.lies(1), pe = r.lies(2), A = r.lies(3);
    r.ergebnis(F / (pe * A));
}

void formel_p_210(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"F", "pe", "A"});
    h.nach_griechisch(4, "h");
    h.waehle({rechne_p_210_1, rechne_p_210_2, rechne_p_210_3, rechne_p_210_4});
}

// Kräfte, Flächen und Wege Verhältnis: F1 / F2 = A1 / A2 = s2 / s1

void rechne_p_211_1(Form1_Zalvano& f) // Grundformel: nur das Bild
{
    zeige_nur_formelbild(f, bibliothek, "p_211_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_p_211_2(Form1_Zalvano& f) // F1 = A1 / A2 * F2 = s2 / s1 * F2
{
    rechne_verhaeltnis(f, "p_211_2", {a1, a2, f2, s2, s1}, f1);
}

void rechne_p_211_3(Form1_Zalvano& f) // F2 = A2 / A1 * F1 = s1 / s2 * F1
{
    rechne_verhaeltnis(f, "p_211_3", {a2, a1, f1, s1, s2}, f2);
}

void rechne_p_211_4(Form1_Zalvano& f) // A1 = F1 / F2 * A2 = s2 / s1 * A2
{
    rechne_verhaeltnis(f, "p_211_4", {f1, f2, a2, s2, s1}, a1);
}

void rechne_p_211_5(Form1_Zalvano& f) // A2 = F2 / F1 * A1 = s1 / s2 * A1
{
    rechne_verhaeltnis(f, "p_211_5", {f2, f1, a1, s1, s2}, a2);
}

void rechne_p_211_6(Form1_Zalvano& f) // s1 = F2 / F1 * s2 = A2 / A1 * s2
{
    rechne_verhaeltnis(f, "p_211_6", {f2, f1, s2, a2, a1}, s1);
}

void rechne_p_211_7(Form1_Zalvano& f) // s2 = F1 / F2 * s1 = A1 / A2 * s1
{
    rechne_verhaeltnis(f, "p_211_7", {f1, f2, s1, a1, a2}, s2);
}

void formel_p_211(Form1_Zalvano& f)
{
    Formel h(f, 5, 7);
    static constexpr const char* symbole[] = {"F1", "F2", "A1", "A2", "s1", "s2"};
    h.option(1, T::option_grundformel);
    for (int k = 2; k <= 7; ++k)
        h.option(k, std::string(T::text_nach) + symbole[k - 2]);
    h.waehle({rechne_p_211_1, rechne_p_211_2, rechne_p_211_3, rechne_p_211_4, rechne_p_211_5, rechne_p_211_6,
              rechne_p_211_7});
}

// Leistung - abgegebene Leistung: P2 = Q * pe / 600

void rechne_p_212_1(Form1_Zalvano& f) // P2 = (Q * pe) / 600
{
    Rechnung r(f, bibliothek, "p_212_1");
    r.beschrifte_zeilen({{1, volumenstrom_l_min}, {2, ueberdruck}, {8, leistung_ab_kw}});
    const double Q = r.lies(1), pe = r.lies(2);
    r.ergebnis(Q * pe / 600.0);
}

void rechne_p_212_2(Form1_Zalvano& f) // Q = (P2 * 600) / pe
{
    Rechnung r(f, bibliothek, "p_212_2");
    r.beschrifte_zeilen({{1, leistung_ab_kw}, {2, ueberdruck}, {8, volumenstrom_l_min}});
    const double P2 = r.lies(1), pe = r.lies(2);
    r.ergebnis(P2 * 600.0 / pe);
}

void rechne_p_212_3(Form1_Zalvano& f) // pe = (P2 * 600) / Q
{
    Rechnung r(f, bibliothek, "p_212_3");
    r.beschrifte_zeilen({{1, leistung_ab_kw}, {2, volumenstrom_l_min}, {8, ueberdruck}});
    const double P2 = r.lies(1), Q = r.lies(2);
    r.ergebnis(P2 * 600.0 / Q);
}

void formel_p_212(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P2", "Q", "pe"});
    h.waehle({rechne_p_212_1, rechne_p_212_2, rechne_p_212_3});
}

// Leistung - zugeführte Leistung: P1 = P2 / eta

void rechne_p_213_1(Form1_Zalvano& f) // P1 = P2 / eta
{
    Rechnung r(f, bibliothek, "p_213_1");
    r.beschrifte_zeilen({{1, leistung_ab}, {2, wirkungsgrad}, {8, leistung_zu}});
    const double P2 = r.lies(1), eta = r.lies(2);
    r.ergebnis(P2 / eta);
}

void rechne_p_213_2(Form1_Zalvano& f) // P2 = P1 * eta
{
    Rechnung r(f, bibliothek, "p_213_2");
    r.beschrifte_zeilen({{1, leistung_zu}, {2, wirkungsgrad}, {8, leistung_ab}});
    const double P1 = r.lies(1), eta = r.lies(2);
    r.ergebnis(P1 * eta);
}

void rechne_p_213_3(Form1_Zalvano& f) // eta = P2 / P1
{
    Rechnung r(f, bibliothek, "p_213_3");
    r.beschrifte_zeilen({{1, leistung_ab}, {2, leistung_zu}, {8, wirkungsgrad}});
    const double P2 = r.lies(1), P1 = r.lies(2);
    r.ergebnis(P2 / P1);
}

void formel_p_213(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P1", "P2"});
    h.nach_griechisch(3, "h");
    h.waehle({rechne_p_213_1, rechne_p_213_2, rechne_p_213_3});
}
