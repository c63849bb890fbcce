// Dachdecker - Walmdach verschiedene Dachneigung: Gradlänge, Walmlänge, Dachfläche Giebel, Seite, gesamt
#include "formulas/beruf/walmdach/walmdach.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;

namespace {

// Alle Formeln dieser Dachform zeigen unter "Bild" dasselbe Übersichtsbild.
void zeige_uebersicht(Form1_Zalvano& f)
{
    // Takes just the form, so it has the same signature as the rechne functions and can stand
    // beside them in the waehle lists. It creates no Rechnung here and reads no input row.
    zeige_uebersichtsbild(f, 3, "e_18_bild");
}

} // namespace

// The hip rafter is the hypotenuse over half the roof width and the rafter of the hip: B = 8 and S
// = 3 give sqrt(4^2 + 3^2) = 5.
void rechne_e_24_1(Form1_Zalvano& f) // G = sqrt((B * 0,5)^2 + S^2)
{
    Rechnung r(f, 3, "e_24_1");
    // Captions are written only while the labels flag is set, but the rows are read on every run.
    // The row numbers here and in the lies calls below must therefore be changed together.
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(2, "S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("G1 (G2) - Gradlänge", T::einheit_meter);
    }
    const double B = r.lies(1), S = r.lies(2);
    // The hip rafter starts at the corner and ends above the middle of the width, so only half of
    // B is a side of the triangle.
    const double halb = B * 0.5;
    r.ergebnis(berechne_hypotenuse(halb, S));
}

// Solves the triangle for the half width first; the doubling at the end turns it into the full
// width. G = 5 and S = 3 give 4, then B = 8. G is the hypotenuse, so it must not be shorter than
// S.
void rechne_e_24_2(Form1_Zalvano& f) // B = sqrt(G^2 - S^2) * 2
{
    Rechnung r(f, 3, "e_24_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("B - Dachbreite", T::einheit_meter);
    }
    const double G = r.lies(1), S = r.lies(2);
    r.ergebnis(berechne_kathete(G, S) * 2.0);
}

// The width is halved before the triangle is solved, as in rechne_e_24_1: G = 5 and B = 8 give
// sqrt(5^2 - 4^2) = 3. A real triangle needs G to be at least half of B.
void rechne_e_24_3(Form1_Zalvano& f) // S = sqrt(G^2 - (B * 0,5)^2)
{
    Rechnung r(f, 3, "e_24_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "B - Dachbreite", T::einheit_meter);
        r.beschrifte_ergebnis("S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double G = r.lies(1), B = r.lies(2);
    const double halb = B * 0.5;
    r.ergebnis(berechne_kathete(G, halb));
}

void formel_e_24(Form1_Zalvano& f)
{
    // The 2 matches the input rows each rearrangement reads, the 4 the number of options: three
    // rearrangements and the picture.
    Formel h(f, 2, 4);
    h.nach({"G1-G2", "B", "S2-S3"});
    // The picture takes the option after the three set by nach; its number has to move if a
    // rearrangement is added.
    h.option(4, T::option_bild);
    // Position in this list decides which function an option runs, so the order must follow the
    // symbols given to nach, with the picture last.
    h.waehle({rechne_e_24_1, rechne_e_24_2, rechne_e_24_3, zeige_uebersicht});
}

// Here the hip rafter is the hypotenuse over the common rafter and the hip length: G1 = 5 and S1 =
// 4 give X1 = 3. G1 goes in row 1 and is the first argument because it is the hypotenuse; swapping
// the two would put the shorter side in its place.
void rechne_e_25_1(Form1_Zalvano& f) // X1 = sqrt(G1 * G1 - S1 * S1)
{
    Rechnung r(f, 3, "e_25_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte_ergebnis("X1 (X2) - Walmlänge", T::einheit_meter);
    }
    const double G1 = r.lies(1), S1 = r.lies(2);
    r.ergebnis(berechne_kathete(G1, S1));
}

// The inverse of rechne_e_25_1: X1 = 3 and S1 = 4 give G1 = 5. Both inputs are legs, so their
// order does not matter to the mathematics, only to the captions.
void rechne_e_25_2(Form1_Zalvano& f) // G1 = sqrt(X1 * X1 + S1 * S1)
{
    Rechnung r(f, 3, "e_25_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte(2, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte_ergebnis("G1 (G2) - Gradlänge", T::einheit_meter);
    }
    const double X1 = r.lies(1), S1 = r.lies(2);
    r.ergebnis(berechne_hypotenuse(X1, S1));
}

// Same triangle solved for the other leg: G1 = 5 and X1 = 3 give S1 = 4. G1 must be at least as
// long as X1.
void rechne_e_25_3(Form1_Zalvano& f) // S1 = sqrt(G1 * G1 - X1 * X1)
{
    Rechnung r(f, 3, "e_25_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "G1 (G2) - Gradlänge", T::einheit_meter);
        r.beschrifte(2, "X1 (X2) - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("S1 - Sparrenlänge", T::einheit_meter);
    }
    const double G1 = r.lies(1), X1 = r.lies(2);
    r.ergebnis(berechne_kathete(G1, X1));
}

void formel_e_25(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    // One entry serves both ends of the roof: the caption X1 (X2) goes with G1 (G2), so with two
    // different slopes the calculation is run once per end with that end's values.
    h.nach({"X1-X2", "G1-G2", "S1"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_25_1, rechne_e_25_2, rechne_e_25_3, zeige_uebersicht});
}

// The gable-side surface is a triangle with base B and height S2, hence the factor 0.5: B = 8 and
// S2 = 3 give 12 m². The height is the rafter length measured along the slope, not the height of
// the roof.
void rechne_e_26_1(Form1_Zalvano& f) // A1 = B * S2 * 0,5
{
    Rechnung r(f, 3, "e_26_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "B - Dachbreite", T::einheit_meter);
        r.beschrifte(2, "S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
    }
    const double B = r.lies(1), S2 = r.lies(2);
    r.ergebnis(B * S2 * 0.5);
}

// Doubling the area undoes the 0.5 of the triangle: A1 = 12 and S2 = 3 give 24 / 3 = 8. S2 is the
// divisor and must not be zero.
void rechne_e_26_2(Form1_Zalvano& f) // B = A1 * 2 / S2
{
    Rechnung r(f, 3, "e_26_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(2, "S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
        r.beschrifte_ergebnis("B - Dachbreite", T::einheit_meter);
    }
    const double A1 = r.lies(1), S2 = r.lies(2);
    r.ergebnis(A1 * 2.0 / S2);
}

// The counterpart of rechne_e_26_2 with the width as divisor: A1 = 12 and B = 8 give S2 = 3. B
// must not be zero.
void rechne_e_26_3(Form1_Zalvano& f) // S2 = A1 * 2 / B
{
    Rechnung r(f, 3, "e_26_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A1 (A3) - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(2, "B - Dachbreite", T::einheit_meter);
        r.beschrifte_ergebnis("S2 (S3) - Sparrenlänge des Walm", T::einheit_meter);
    }
    const double A1 = r.lies(1), B = r.lies(2);
    r.ergebnis(A1 * 2.0 / B);
}

void formel_e_26(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    // The symbol A1-A3 covers both gable surfaces; A3 is found with the same calculation from S3
    // in place of S2.
    h.nach({"A1-A3", "B", "S2-S3"});
    h.option(4, T::option_bild);
    h.waehle({rechne_e_26_1, rechne_e_26_2, rechne_e_26_3, zeige_uebersicht});
}

// Seitenfläche als Trapez: die Hälften der Walmlängen werden mit 0,5 multipliziert, nicht durch 2 geteilt.
void rechne_e_27_1(Form1_Zalvano& f) // A2 = (X1 * 0,5 + F + X2 * 0,5) * S1
{
    // The bracket is the mean of ridge and eaves, since the eaves are F + X1 + X2. With S1 = 5, F
    // = 6, X1 = 3 and X2 = 4 it is 1.5 + 6 + 2 = 9.5, and the area is 47.5 m².
    Rechnung r(f, 3, "e_27_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte(2, "F - Firstlänge", T::einheit_meter);
        r.beschrifte(3, "X1 - Walmlänge", T::einheit_meter);
        r.beschrifte(4, "X2 - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter);
    }
    const double S1 = r.lies(1), F = r.lies(2), X1 = r.lies(3), X2 = r.lies(4);
    r.ergebnis((X1 * 0.5 + F + X2 * 0.5) * S1);
}

// Divides the area by the same mean length that rechne_e_27_1 multiplies with: 47.5 / 9.5 = 5. The
// three lengths must not add up to zero in that bracket.
void rechne_e_27_2(Form1_Zalvano& f) // S1 = A2 / (X1 * 0,5 + F + X2 * 0,5)
{
    Rechnung r(f, 3, "e_27_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(2, "F - Firstlänge", T::einheit_meter);
        r.beschrifte(3, "X1 - Walmlänge", T::einheit_meter);
        r.beschrifte(4, "X2 - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("S1 - Sparrenlänge", T::einheit_meter);
    }
    const double A2 = r.lies(1), F = r.lies(2), X1 = r.lies(3), X2 = r.lies(4);
    r.ergebnis(A2 / (X1 * 0.5 + F + X2 * 0.5));
}

// A2 / S1 gives the mean length, from which both half hips are taken: 47.5 / 5 = 9.5, less 1.5 and
// 2, leaves F = 6. A negative value means that the area is too small for these hip lengths.
void rechne_e_27_3(Form1_Zalvano& f) // F = A2 / S1 - X1 * 0,5 - X2 * 0,5
{
    Rechnung r(f, 3, "e_27_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(2, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte(3, "X1 - Walmlänge", T::einheit_meter);
        r.beschrifte(4, "X2 - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("F - Firstlänge", T::einheit_meter);
    }
    const double A2 = r.lies(1), S1 = r.lies(2), X1 = r.lies(3), X2 = r.lies(4);
    r.ergebnis(A2 / S1 - X1 * 0.5 - X2 * 0.5);
}

// What remains of the mean length after F and half of X2 is half of X1, so it is doubled last:
// (9.5 - 6 - 2) * 2 = 3. The 0.5 applies to X2 alone, not to F.
void rechne_e_27_4(Form1_Zalvano& f) // X1 = (A2 / S1 - F - X2 * 0,5) * 2
{
    Rechnung r(f, 3, "e_27_4");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(2, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte(3, "F - Firstlänge", T::einheit_meter);
        r.beschrifte(4, "X2 - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("X1 - Walmlänge", T::einheit_meter);
    }
    const double A2 = r.lies(1), S1 = r.lies(2), F = r.lies(3), X2 = r.lies(4);
    r.ergebnis((A2 / S1 - F - X2 * 0.5) * 2.0);
}

// Mirror of rechne_e_27_4 with X1 and X2 exchanged: (9.5 - 6 - 1.5) * 2 = 4. Row 4 holds X1 here,
// whereas there it holds X2.
void rechne_e_27_5(Form1_Zalvano& f) // X2 = (A2 / S1 - F - X1 * 0,5) * 2
{
    Rechnung r(f, 3, "e_27_5");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A2 (A4) - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(2, "S1 - Sparrenlänge", T::einheit_meter);
        r.beschrifte(3, "F - Firstlänge", T::einheit_meter);
        r.beschrifte(4, "X1 - Walmlänge", T::einheit_meter);
        r.beschrifte_ergebnis("X2 - Walmlänge", T::einheit_meter);
    }
    const double A2 = r.lies(1), S1 = r.lies(2), F = r.lies(3), X1 = r.lies(4);
    r.ergebnis((A2 / S1 - F - X1 * 0.5) * 2.0);
}

void formel_e_27(Form1_Zalvano& f)
{
    // Five quantities, so four are entered and the fifth is calculated; the picture makes the
    // sixth option.
    Formel h(f, 4, 6);
    h.nach({"A2-A4", "S1", "F", "X1", "X2"});
    h.option(6, T::option_bild);
    h.waehle({rechne_e_27_1, rechne_e_27_2, rechne_e_27_3, rechne_e_27_4, rechne_e_27_5, zeige_uebersicht});
}

// Die Gesamtfläche zeigt die Bilder der Gesamtfläche des Walmdachs mit schräger Traufe: gleiche Summe.
void rechne_e_17_1_dachneigung(Form1_Zalvano& f) // Ages = A1 + A2 + A3 + A4
{
    // The identifier has no _dachneigung suffix, unlike the function, because the pictures are
    // shared. Renaming it to match the function would break that link.
    Rechnung r(f, 3, "e_17_1");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "A1 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(2, "A2 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(3, "A3 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(4, "A4 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte_ergebnis("Ages - Dachfläche gesamt", T::einheit_quadratmeter);
    }
    const double A1 = r.lies(1), A2 = r.lies(2), A3 = r.lies(3), A4 = r.lies(4);
    r.ergebnis(A1 + A2 + A3 + A4);
}

// The rearrangements for a single surface take the three others from the total: 82 - 30 - 12 - 30
// leaves A1 = 10. The total is in row 1, the known surfaces follow in ascending number.
void rechne_e_17_2_dachneigung(Form1_Zalvano& f) // A1 = Ages - A2 - A3 - A4
{
    Rechnung r(f, 3, "e_17_2");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "Ages - Dachfläche gesamt", T::einheit_quadratmeter);
        r.beschrifte(2, "A2 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(3, "A3 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(4, "A4 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte_ergebnis("A1 - Dachfläche Giebel", T::einheit_quadratmeter);
    }
    const double Ages = r.lies(1), A2 = r.lies(2), A3 = r.lies(3), A4 = r.lies(4);
    r.ergebnis(Ages - A2 - A3 - A4);
}

// Row 2 now holds A1, because the wanted surface drops out of the list and the others keep their
// order.
void rechne_e_17_3_dachneigung(Form1_Zalvano& f) // A2 = Ages - A1 - A3 - A4
{
    Rechnung r(f, 3, "e_17_3");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "Ages - Dachfläche gesamt", T::einheit_quadratmeter);
        r.beschrifte(2, "A1 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(3, "A3 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(4, "A4 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte_ergebnis("A2 - Dachfläche Seite", T::einheit_quadratmeter);
    }
    const double Ages = r.lies(1), A1 = r.lies(2), A3 = r.lies(3), A4 = r.lies(4);
    r.ergebnis(Ages - A1 - A3 - A4);
}

// A1 and A2 fill rows 2 and 3 here; A4 stays in row 4.
void rechne_e_17_4_dachneigung(Form1_Zalvano& f) // A3 = Ages - A1 - A2 - A4
{
    Rechnung r(f, 3, "e_17_4");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "Ages - Dachfläche gesamt", T::einheit_quadratmeter);
        r.beschrifte(2, "A1 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(3, "A2 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(4, "A4 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte_ergebnis("A3 - Dachfläche Giebel", T::einheit_quadratmeter);
    }
    const double Ages = r.lies(1), A1 = r.lies(2), A2 = r.lies(3), A4 = r.lies(4);
    r.ergebnis(Ages - A1 - A2 - A4);
}

// With A4 as the result, rows 2 to 4 hold A1 to A3. A negative result means that the three
// surfaces exceed the total.
void rechne_e_17_5_dachneigung(Form1_Zalvano& f) // A4 = Ages - A1 - A2 - A3
{
    Rechnung r(f, 3, "e_17_5");
    if (beschriftung_offen(f)) {
        r.beschrifte(1, "Ages - Dachfläche gesamt", T::einheit_quadratmeter);
        r.beschrifte(2, "A1 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte(3, "A2 - Dachfläche Seite", T::einheit_quadratmeter);
        r.beschrifte(4, "A3 - Dachfläche Giebel", T::einheit_quadratmeter);
        r.beschrifte_ergebnis("A4 - Dachfläche Seite", T::einheit_quadratmeter);
    }
    const double Ages = r.lies(1), A1 = r.lies(2), A2 = r.lies(3), A3 = r.lies(4);
    r.ergebnis(Ages - A1 - A2 - A3);
}

void formel_e_17_dachneigung(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    h.nach({"Ages", "A1", "A2", "A3", "A4"});
    h.option(6, T::option_bild);
    // The first entry adds the four surfaces, the next four each solve for one of them, in the
    // order of the symbols above.
    h.waehle({rechne_e_17_1_dachneigung, rechne_e_17_2_dachneigung, rechne_e_17_3_dachneigung,
              rechne_e_17_4_dachneigung, rechne_e_17_5_dachneigung, zeige_uebersicht});
}
