// Dachdecker - Walmdach außermittigem First: Dachneigung, Dachneigung des Walm, Fristwinkel,
// Sparrenlänge, Sparrenlänge des Walm, Dachhöhe, Dachbreite, Gradlängen, Dachbreite bis zum Frist und
// Dachfläche Giebel
#include "formulas/beruf/walmdach/walmdach.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace {

void zeige_uebersicht(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 3, "e_29_bild");
}

// Zwischen Vorsilbe und Meldung stehen zwei Leerzeichen: die Meldung beginnt selbst mit einem.
std::string notiz_parameter()
{
    return std::string(T::text_parameter) + " " + T::notiz_grad_in_bogenmass;
}
std::string notiz_ergebnis()
{
    return std::string(T::text_ergebnis) + " " + T::notiz_bogenmass_in_grad;
}

} // namespace

void rechne_e_29_1(Form1_Zalvano& f) // D1 = arcsin(H / S1) in Grad
{
    Rechnung r(f, 3, "e_29_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte(2, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte_ergebnis("D1 (D2) - Dachneigung", T::einheit_grad);
    }
    r.hinweis(3, notiz_ergebnis());
    const double H = r.lies(1), S1 = r.lies(2);
    r.ergebnis(gradmass(berechne_arcsin(H / S1)));
}

void rechne_e_29_2(Form1_Zalvano& f) // H = sin(D1) * S1
{
    Rechnung r(f, 3, "e_29_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "D1 (D2) - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("H - Dachhöhe", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double S1 = r.lies(1), D1 = r.lies(2);
    r.ergebnis(sin_grad(D1) * S1);
}

void rechne_e_29_3(Form1_Zalvano& f) // S1 = H / sin(D1)
{
    Rechnung r(f, 3, "e_29_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte(2, "D1 (D2) - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("S1 (S2) - Sparrenlänge", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double H = r.lies(1), D1 = r.lies(2);
    r.ergebnis(H / sin_grad(D1));
}

void formel_e_29(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D1-D2", "H", "S1-S2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_29_1, rechne_e_29_2, rechne_e_29_3, zeige_uebersicht});
}

void rechne_e_30_1(Form1_Zalvano& f) // D3 = arcsin(H / S3) in Grad
{
    Rechnung r(f, 3, "e_30_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte(2, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("D3 (D4) - Dachneigung des Walm", T::einheit_grad);
    }
    r.hinweis(3, notiz_ergebnis());
    const double H = r.lies(1), S3 = r.lies(2);
    r.ergebnis(gradmass(berechne_arcsin(H / S3)));
}

void rechne_e_30_2(Form1_Zalvano& f) // H = sin(D3) * S3
{
    Rechnung r(f, 3, "e_30_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte(2, "D3 (D4) - Dachneigung des Walm", T::einheit_grad);
        r.beschrifte_ergebnis("H - Dachhöhe", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double S3 = r.lies(1), D3 = r.lies(2);
    r.ergebnis(sin_grad(D3) * S3);
}

void rechne_e_30_3(Form1_Zalvano& f) // S3 = H / sin(D3)
{
    Rechnung r(f, 3, "e_30_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte(2, "D3 (D4) - Dachneigung des Walm", T::einheit_grad);
        r.beschrifte_ergebnis("S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double H = r.lies(1), D3 = r.lies(2);
    r.ergebnis(H / sin_grad(D3));
}

void formel_e_30(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"D3-D4", "H", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_30_1, rechne_e_30_2, rechne_e_30_3, zeige_uebersicht});
}

// Winkelsumme im Querschnitt; gerechnet wird in Grad, die Notizen stehen trotzdem da.
void rechne_e_31_1(Form1_Zalvano& f) // E = (180 - D1) - D2
{
    Rechnung r(f, 3, "e_31_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "D1 - Dachneigung", T::einheit_grad);
        r.beschrifte(2, "D2 - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("E - Firstwinkel", T::einheit_grad);
    }
    r.hinweis(3, notiz_parameter());
    r.hinweis(4, notiz_ergebnis());
    const double D1 = r.lies(1), D2 = r.lies(2);
    r.ergebnis((180.0 - D1) - D2);
}

void rechne_e_31_2(Form1_Zalvano& f) // D1 = (180 - E) - D2
{
    Rechnung r(f, 3, "e_31_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "E - Firstwinkel", T::einheit_grad);
        r.beschrifte(2, "D2 - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("D1 - Dachneigung", T::einheit_grad);
    }
    r.hinweis(3, notiz_parameter());
    r.hinweis(4, notiz_ergebnis());
    const double E = r.lies(1), D2 = r.lies(2);
    r.ergebnis((180.0 - E) - D2);
}

void rechne_e_31_3(Form1_Zalvano& f) // D2 = (180 - D1) - E
{
    Rechnung r(f, 3, "e_31_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "D1 - Dachneigung", T::einheit_grad);
        r.beschrifte(2, "E - Firstwinkel", T::einheit_grad);
        r.beschrifte_ergebnis("D2 - Dachneigung", T::einheit_grad);
    }
    r.hinweis(3, notiz_parameter());
    r.hinweis(4, notiz_ergebnis());
    const double D1 = r.lies(1), E = r.lies(2);
    r.ergebnis((180.0 - D1) - E);
}

void formel_e_31(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"E", "D1", "D2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_31_1, rechne_e_31_2, rechne_e_31_3, zeige_uebersicht});
}

// Sinussatz im Querschnitt: B / sin E = S1 / sin D2 (= S2 / sin D1).
void rechne_e_32_1(Form1_Zalvano& f) // S1 = (sin(D2) * B) / sin(E)
{
    Rechnung r(f, 3, "e_32_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "D2 (D1) - Dachneigung", T::einheit_grad);
        r.beschrifte(2, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(3, "E - Firstwinkel", T::einheit_grad);
        r.beschrifte_ergebnis("S1 (S2) - Sparrenlänge", T::einheit_meter);
    }
    r.hinweis(4, notiz_parameter());
    const double D2 = r.lies(1), B = r.lies(2), E = r.lies(3);
    r.ergebnis((sin_grad(D2) * B) / sin_grad(E));
}

void rechne_e_32_2(Form1_Zalvano& f) // D2 = arcsin((sin(E) * S1) / B) in Grad
{
    Rechnung r(f, 3, "e_32_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "E - Firstwinkel", T::einheit_grad);
        r.beschrifte(3, "B - Dachbreite", T::einheit_meter);
        r.beschrifte_ergebnis("D2 (D1) - Dachneigung", T::einheit_grad);
    }
    r.hinweis(4, notiz_parameter());
    r.hinweis(5, notiz_ergebnis());
    const double S1 = r.lies(1), E = r.lies(2), B = r.lies(3);
    r.ergebnis(gradmass(berechne_arcsin((sin_grad(E) * S1) / B)));
}

void rechne_e_32_3(Form1_Zalvano& f) // B = (sin(E) * S1) / sin(D2)
{
    Rechnung r(f, 3, "e_32_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "E - Firstwinkel", T::einheit_grad);
        r.beschrifte(3, "D2 (D1) - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("B - Dachbreite", T::einheit_meter);
    }
    r.hinweis(4, notiz_parameter());
    const double S1 = r.lies(1), E = r.lies(2), D2 = r.lies(3);
    r.ergebnis((sin_grad(E) * S1) / sin_grad(D2));
}

void rechne_e_32_4(Form1_Zalvano& f) // E = arcsin((sin(D2) * B) / S1) in Grad, nur der Hauptwert
{
    Rechnung r(f, 3, "e_32_4");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "D2 (D1) - Dachneigung", T::einheit_grad);
        r.beschrifte(2, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(3, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte_ergebnis("E - Firstwinkel", T::einheit_grad);
    }
    r.hinweis(4, notiz_parameter());
    r.hinweis(5, notiz_ergebnis());
    const double D2 = r.lies(1), B = r.lies(2), S1 = r.lies(3);
    r.ergebnis(gradmass(berechne_arcsin((sin_grad(D2) * B) / S1)));
}

void formel_e_32(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"S1-S2", "D2-D1", "B", "E"});
    h.option(5, T::option_bild);
    h.waehle({rechne_e_32_1, rechne_e_32_2, rechne_e_32_3, rechne_e_32_4, zeige_uebersicht});
}

// Fristlänge: dieselbe Rechnung wie die Firstlänge des Walmdachs mit verschiedener Dachneigung,
// nur mit dem Übersichtsbild dieser Dachform.
void formel_e_23_aussermittig(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"F", "T", "X1", "X2"});
    h.option(5, T::option_bild);
    h.waehle({rechne_e_23_1, rechne_e_23_2, rechne_e_23_3, rechne_e_23_4, zeige_uebersicht});
}

void rechne_e_33_1(Form1_Zalvano& f) // S3 = sqrt(X1 * X1 + H * H)
{
    Rechnung r(f, 3, "e_33_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte(2, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte_ergebnis("S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double X1 = r.lies(1), H = r.lies(2);
    r.ergebnis(berechne_hypotenuse(X1, H));
}

void rechne_e_33_2(Form1_Zalvano& f) // X1 = sqrt(S3 * S3 - H * H)
{
    Rechnung r(f, 3, "e_33_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte(2, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte_ergebnis("X1 (X2) - Walmlänge", T::einheit_meter);
    }
    const double S3 = r.lies(1), H = r.lies(2);
    r.ergebnis(berechne_kathete(S3, H));
}

void rechne_e_33_3(Form1_Zalvano& f) // H = sqrt(S3 * S3 - X1 * X1)
{
    Rechnung r(f, 3, "e_33_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte(2, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("H - Dachhöhe", T::einheit_meter);
    }
    const double S3 = r.lies(1), X1 = r.lies(2);
    r.ergebnis(berechne_kathete(S3, X1));
}

void formel_e_33(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"S3-S4", "X1-X2", "H"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_33_1, rechne_e_33_2, rechne_e_33_3, zeige_uebersicht});
}

void rechne_e_34_1(Form1_Zalvano& f) // H = sqrt(S1 * S1 - B1 * B1)
{
    Rechnung r(f, 3, "e_34_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte_ergebnis("H - Dachhöhe", T::einheit_meter);
    }
    const double S1 = r.lies(1), B1 = r.lies(2);
    r.ergebnis(berechne_kathete(S1, B1));
}

void rechne_e_34_2(Form1_Zalvano& f) // S1 = sqrt(B1 * B1 + H * H)
{
    Rechnung r(f, 3, "e_34_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte(2, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte_ergebnis("S1 (S2) - Sparrenlänge", T::einheit_meter);
    }
    const double B1 = r.lies(1), H = r.lies(2);
    r.ergebnis(berechne_hypotenuse(B1, H));
}

void rechne_e_34_3(Form1_Zalvano& f) // B1 = sqrt(S1 * S1 - H * H)
{
    Rechnung r(f, 3, "e_34_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "H - Dachhöhe", T::einheit_meter);
        r.beschrifte_ergebnis("B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
    }
    const double S1 = r.lies(1), H = r.lies(2);
    r.ergebnis(berechne_kathete(S1, H));
}

void formel_e_34(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"H", "S1-S2", "B1-B2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_34_1, rechne_e_34_2, rechne_e_34_3, zeige_uebersicht});
}

void rechne_e_35_1(Form1_Zalvano& f) // B = B1 + B2
{
    Rechnung r(f, 3, "e_35_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B1 - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte(2, "B2 - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte_ergebnis("B - Dachbreite", T::einheit_meter);
    }
    const double B1 = r.lies(1), B2 = r.lies(2);
    r.ergebnis(B1 + B2);
}

void rechne_e_35_2(Form1_Zalvano& f) // B1 = B - B2
{
    Rechnung r(f, 3, "e_35_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(2, "B2 - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte_ergebnis("B1 - Dachbreite bis zum First", T::einheit_meter);
    }
    const double B = r.lies(1), B2 = r.lies(2);
    r.ergebnis(B - B2);
}

void rechne_e_35_3(Form1_Zalvano& f) // B2 = B - B1
{
    Rechnung r(f, 3, "e_35_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(2, "B1 - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte_ergebnis("B2 - Dachbreite bis zum First", T::einheit_meter);
    }
    const double B = r.lies(1), B1 = r.lies(2);
    r.ergebnis(B - B1);
}

void formel_e_35(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"B", "B1", "B2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_35_1, rechne_e_35_2, rechne_e_35_3, zeige_uebersicht});
}

// Gradlänge gegeben Teilbreite: Hypotenuse über Teilbreite und Sparren des Walms.
void rechne_e_37_1(Form1_Zalvano& f) // G1 = sqrt(B2 * B2 + S3 * S3)
{
    Rechnung r(f, 3, "e_37_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B2 (B1) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte(2, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("G1 (G3) - Gradlänge", T::einheit_meter);
    }
    const double B2 = r.lies(1), S3 = r.lies(2);
    r.ergebnis(berechne_hypotenuse(B2, S3));
}

void rechne_e_37_2(Form1_Zalvano& f) // B2 = sqrt(G1 * G1 - S3 * S3)
{
    Rechnung r(f, 3, "e_37_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G3) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("B2 (B1) - Dachbreite bis zum First", T::einheit_meter);
    }
    const double G1 = r.lies(1), S3 = r.lies(2);
    r.ergebnis(berechne_kathete(G1, S3));
}

void rechne_e_37_3(Form1_Zalvano& f) // S3 = sqrt(G1 * G1 - B2 * B2)
{
    Rechnung r(f, 3, "e_37_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G3) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "B2 (B1) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte_ergebnis("S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double G1 = r.lies(1), B2 = r.lies(2);
    r.ergebnis(berechne_kathete(G1, B2));
}

// Gradlänge gegeben Walmlänge; die Beschriftung "G2 (G2)" ist so gewollt.
void rechne_e_38_1(Form1_Zalvano& f) // G2 = sqrt(S1 * S1 + X1 * X1)
{
    Rechnung r(f, 3, "e_38_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte(2, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("G2 (G2) - Gradlänge", T::einheit_meter);
    }
    const double S1 = r.lies(1), X1 = r.lies(2);
    r.ergebnis(berechne_hypotenuse(S1, X1));
}

void rechne_e_38_2(Form1_Zalvano& f) // S1 = sqrt(G2 * G2 - X1 * X1)
{
    Rechnung r(f, 3, "e_38_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G2 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("S1 (S2) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double G2 = r.lies(1), X1 = r.lies(2);
    r.ergebnis(berechne_kathete(G2, X1));
}

void rechne_e_38_3(Form1_Zalvano& f) // X1 = sqrt(G2 * G2 - S1 * S1)
{
    Rechnung r(f, 3, "e_38_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G2 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "S1 (S2) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("X1 (X2) - Walmlänge", T::einheit_meter);
    }
    const double G2 = r.lies(1), S1 = r.lies(2);
    r.ergebnis(berechne_kathete(G2, S1));
}

void formel_e_37(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G1-G3", "B2-B1", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_37_1, rechne_e_37_2, rechne_e_37_3, zeige_uebersicht});
}

void formel_e_38(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"G2-G4", "S1-S2", "X1-X2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_38_1, rechne_e_38_2, rechne_e_38_3, zeige_uebersicht});
}

// Dachbreite einer Seite bis zum First: Ankathete des Sparrens.
void rechne_e_39_1(Form1_Zalvano& f) // B1 = S1 * cos(D1)
{
    Rechnung r(f, 3, "e_39_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "D1 (D2) - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double S1 = r.lies(1), D1 = r.lies(2);
    r.ergebnis(S1 * cos_grad(D1));
}

void rechne_e_39_2(Form1_Zalvano& f) // S1 = B1 / cos(D1)
{
    Rechnung r(f, 3, "e_39_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte(2, "D1 (D2) - Dachneigung", T::einheit_grad);
        r.beschrifte_ergebnis("S1 (S2) - Sparrenlänge", T::einheit_meter);
    }
    r.hinweis(3, notiz_parameter());
    const double B1 = r.lies(1), D1 = r.lies(2);
    r.ergebnis(B1 / cos_grad(D1));
}

void rechne_e_39_3(Form1_Zalvano& f) // D1 = arccos(B1 / S1) in Grad
{
    Rechnung r(f, 3, "e_39_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B1 (B2) - Dachbreite bis zum First", T::einheit_meter);
        r.beschrifte(2, "S1 (S2) - Sparrenlänge", T::einheit_meter);
        r.beschrifte_ergebnis("D1 (D2) - Dachneigung", T::einheit_grad);
    }
    r.hinweis(3, notiz_ergebnis());
    const double B1 = r.lies(1), S1 = r.lies(2);
    r.ergebnis(gradmass(berechne_arccos(B1 / S1)));
}

void formel_e_39(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"B1-B2", "S1-S2", "D1-D2"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_39_1, rechne_e_39_2, rechne_e_39_3, zeige_uebersicht});
}

// Giebeldreieck über der ganzen Dachbreite.
void rechne_e_40_1(Form1_Zalvano& f) // A1 = (B * S3) * 0,5
{
    Rechnung r(f, 3, "e_40_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(2, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
    }
    const double B = r.lies(1), S3 = r.lies(2);
    r.ergebnis((B * S3) * 0.5);
}

void rechne_e_40_2(Form1_Zalvano& f) // B = (A1 * 2) / S3
{
    Rechnung r(f, 3, "e_40_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(2, "S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("B - Dachbreite", T::einheit_meter);
    }
    const double A1 = r.lies(1), S3 = r.lies(2);
    r.ergebnis((A1 * 2.0) / S3);
}

void rechne_e_40_3(Form1_Zalvano& f) // S3 = (A1 * 2) / B
{
    Rechnung r(f, 3, "e_40_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(2, "B - Dachbreite", T::einheit_meter);
        r.beschrifte_ergebnis("S3 (S4) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double A1 = r.lies(1), B = r.lies(2);
    r.ergebnis((A1 * 2.0) / B);
}

void formel_e_40(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach({"A1-A3", "B", "S3-S4"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_40_1, rechne_e_40_2, rechne_e_40_3, zeige_uebersicht});
}
