/*
 * Declares the formulas of the hip roof and their calculations, grouped by roof form. A formel_e_N
 * function sets up the choice of the unknown, and the rechne_e_N_k functions solve for one unknown
 * each. They share the signature void(Form1_Zalvano&), so they fit into one list for the
 * selection, and a formula can borrow the calculations of another. The forward declaration of the
 * form is enough, since it is passed by reference throughout. Numbers follow the formulas, not a
 * gapless count, and e_17 occurs in two sets.
 */
#pragma once
// Dachdecker - Walmdach: schräge Traufe, verschiedene Dachneigung und außermittigem First, one source file
// per roof form. The four calculations of the ridge length (rechne_e_23_1 .. _4) also serve the off-centre
// ridge formula; side and total area of the roof with different pitches serve it under its own names.
class Form1_Zalvano;

// Walmdach schräge Traufe

void formel_e_1(Form1_Zalvano& f);
void rechne_e_1_1(Form1_Zalvano& f);
void rechne_e_1_2(Form1_Zalvano& f);
void rechne_e_1_3(Form1_Zalvano& f);

void formel_e_2(Form1_Zalvano& f);
void rechne_e_2_1(Form1_Zalvano& f);
void rechne_e_2_2(Form1_Zalvano& f);
void rechne_e_2_3(Form1_Zalvano& f);
void rechne_e_2_4(Form1_Zalvano& f);

void formel_e_3(Form1_Zalvano& f);
void rechne_e_3_1(Form1_Zalvano& f);
void rechne_e_3_2(Form1_Zalvano& f);
void rechne_e_3_3(Form1_Zalvano& f);
void rechne_e_3_4(Form1_Zalvano& f);

void formel_e_4(Form1_Zalvano& f);
void rechne_e_4_1(Form1_Zalvano& f);
void rechne_e_4_2(Form1_Zalvano& f);
void rechne_e_4_3(Form1_Zalvano& f);

void formel_e_5(Form1_Zalvano& f);
void rechne_e_5_1(Form1_Zalvano& f);
void rechne_e_5_2(Form1_Zalvano& f);
void rechne_e_5_3(Form1_Zalvano& f);
void rechne_e_5_4(Form1_Zalvano& f);
void rechne_e_5_5(Form1_Zalvano& f);

void formel_e_6(Form1_Zalvano& f);
void rechne_e_6_1(Form1_Zalvano& f);
void rechne_e_6_2(Form1_Zalvano& f);
void rechne_e_6_3(Form1_Zalvano& f);

void formel_e_7(Form1_Zalvano& f);
void rechne_e_7_1(Form1_Zalvano& f);
void rechne_e_7_2(Form1_Zalvano& f);
void rechne_e_7_3(Form1_Zalvano& f);

void formel_e_8(Form1_Zalvano& f);
void rechne_e_8_1(Form1_Zalvano& f);
void rechne_e_8_2(Form1_Zalvano& f);
void rechne_e_8_3(Form1_Zalvano& f);

void formel_e_9(Form1_Zalvano& f);
void rechne_e_9_1(Form1_Zalvano& f);
void rechne_e_9_2(Form1_Zalvano& f);
void rechne_e_9_3(Form1_Zalvano& f);

void formel_e_10(Form1_Zalvano& f);
void rechne_e_10_1(Form1_Zalvano& f);
void rechne_e_10_2(Form1_Zalvano& f);
void rechne_e_10_3(Form1_Zalvano& f);

void formel_e_11(Form1_Zalvano& f);
void rechne_e_11_1(Form1_Zalvano& f);
void rechne_e_11_2(Form1_Zalvano& f);
void rechne_e_11_3(Form1_Zalvano& f);

void formel_e_12(Form1_Zalvano& f);
void rechne_e_12_1(Form1_Zalvano& f);
void rechne_e_12_2(Form1_Zalvano& f);
void rechne_e_12_3(Form1_Zalvano& f);

void formel_e_13(Form1_Zalvano& f);
void rechne_e_13_1(Form1_Zalvano& f);
void rechne_e_13_2(Form1_Zalvano& f);
void rechne_e_13_3(Form1_Zalvano& f);

void formel_e_14(Form1_Zalvano& f);
void rechne_e_14_1(Form1_Zalvano& f);
void rechne_e_14_2(Form1_Zalvano& f);
void rechne_e_14_3(Form1_Zalvano& f);
void rechne_e_14_4(Form1_Zalvano& f);
void rechne_e_14_5(Form1_Zalvano& f);
void rechne_e_14_6(Form1_Zalvano& f);

void formel_e_15(Form1_Zalvano& f);
void rechne_e_15_1(Form1_Zalvano& f);
void rechne_e_15_2(Form1_Zalvano& f);
void rechne_e_15_3(Form1_Zalvano& f);

void formel_e_16(Form1_Zalvano& f);
void rechne_e_16_1(Form1_Zalvano& f);
void rechne_e_16_2(Form1_Zalvano& f);
void rechne_e_16_3(Form1_Zalvano& f);
void rechne_e_16_4(Form1_Zalvano& f);
void rechne_e_16_5(Form1_Zalvano& f);
void rechne_e_16_6(Form1_Zalvano& f);

void formel_e_17(Form1_Zalvano& f);
// These names stay apart from the set ending in _dachneigung further down. Both solve under the
// number e_17 and take the same parameter, so dropping the suffix there would define the same
// function twice.
void rechne_e_17_1(Form1_Zalvano& f);
void rechne_e_17_2(Form1_Zalvano& f);
void rechne_e_17_3(Form1_Zalvano& f);
void rechne_e_17_4(Form1_Zalvano& f);
void rechne_e_17_5(Form1_Zalvano& f);

// Walmdach verschiedene Dachneigung
void formel_e_18(Form1_Zalvano& f);
// The last digit follows the order of the unknowns in formel_e_18: pitch, height, width.
// Renumbering means changing the list given to waehle as well.
void rechne_e_18_1(Form1_Zalvano& f);
void rechne_e_18_2(Form1_Zalvano& f);
void rechne_e_18_3(Form1_Zalvano& f);

void formel_e_19(Form1_Zalvano& f);
// Pitch of a hip end from its horizontal run and its rafter, then the run, then the rafter. One
// call deals with one end.
void rechne_e_19_1(Form1_Zalvano& f);
void rechne_e_19_2(Form1_Zalvano& f);
void rechne_e_19_3(Form1_Zalvano& f);

void formel_e_20(Form1_Zalvano& f);
// Main rafter, full width and height in this order. The width is halved and doubled inside, so the
// form takes and shows the full B.
void rechne_e_20_1(Form1_Zalvano& f);
void rechne_e_20_2(Form1_Zalvano& f);
void rechne_e_20_3(Form1_Zalvano& f);

void formel_e_21(Form1_Zalvano& f);
// Same triangle as e_20 but for a hip end, where the run X1 or X2 enters unhalved.
void rechne_e_21_1(Form1_Zalvano& f);
void rechne_e_21_2(Form1_Zalvano& f);
void rechne_e_21_3(Form1_Zalvano& f);

void formel_e_22(Form1_Zalvano& f);
// Height, run and pitch of a hip end; an alternative to e_21 when the pitch is known instead of
// the rafter.
void rechne_e_22_1(Form1_Zalvano& f);
void rechne_e_22_2(Form1_Zalvano& f);
void rechne_e_22_3(Form1_Zalvano& f);

void formel_e_23(Form1_Zalvano& f);
// A change to labels, input order or picture key here shows up in formel_e_23_aussermittig too,
// which runs these same four functions.
void rechne_e_23_1(Form1_Zalvano& f);
void rechne_e_23_2(Form1_Zalvano& f);
void rechne_e_23_3(Form1_Zalvano& f);
void rechne_e_23_4(Form1_Zalvano& f);

void formel_e_24(Form1_Zalvano& f);
// Hip line from the width and the hip rafter. The sides are taken from the hip face; e_25 reaches
// the same length through the side face.
void rechne_e_24_1(Form1_Zalvano& f);
void rechne_e_24_2(Form1_Zalvano& f);
void rechne_e_24_3(Form1_Zalvano& f);

void formel_e_25(Form1_Zalvano& f);
// The first function solves for the run X1 or X2, the second for the hip line and the third for
// the main rafter S1.
void rechne_e_25_1(Form1_Zalvano& f);
void rechne_e_25_2(Form1_Zalvano& f);
void rechne_e_25_3(Form1_Zalvano& f);

void formel_e_26(Form1_Zalvano& f);
// Area, width and hip rafter of one triangular end face. The two ends differ in pitch, so their
// areas are calculated separately.
void rechne_e_26_1(Form1_Zalvano& f);
void rechne_e_26_2(Form1_Zalvano& f);
void rechne_e_26_3(Form1_Zalvano& f);

// auch unter "Walmdach außermittigem First - Dachfläche Seite"
void formel_e_27(Form1_Zalvano& f);
// Solves in the order area, S1, F, X1, X2. The area covers one side of the roof, and the
// calculations for lengths divide by S1 or by the mean length, so these must not be 0.
void rechne_e_27_1(Form1_Zalvano& f);
void rechne_e_27_2(Form1_Zalvano& f);
void rechne_e_27_3(Form1_Zalvano& f);
void rechne_e_27_4(Form1_Zalvano& f);
void rechne_e_27_5(Form1_Zalvano& f);

// auch unter "Walmdach außermittigem First - Dachfläche Gesamt"
void formel_e_17_dachneigung(Form1_Zalvano& f);
// Total first, then A1 to A4, each found by subtracting the other three areas from the total.
void rechne_e_17_1_dachneigung(Form1_Zalvano& f);
void rechne_e_17_2_dachneigung(Form1_Zalvano& f);
void rechne_e_17_3_dachneigung(Form1_Zalvano& f);
void rechne_e_17_4_dachneigung(Form1_Zalvano& f);
void rechne_e_17_5_dachneigung(Form1_Zalvano& f);

// Walmdach außermittigem First
void formel_e_29(Form1_Zalvano& f);
void rechne_e_29_1(Form1_Zalvano& f);
void rechne_e_29_2(Form1_Zalvano& f);
void rechne_e_29_3(Form1_Zalvano& f);

void formel_e_30(Form1_Zalvano& f);
void rechne_e_30_1(Form1_Zalvano& f);
void rechne_e_30_2(Form1_Zalvano& f);
void rechne_e_30_3(Form1_Zalvano& f);

void formel_e_31(Form1_Zalvano& f);
void rechne_e_31_1(Form1_Zalvano& f);
void rechne_e_31_2(Form1_Zalvano& f);
void rechne_e_31_3(Form1_Zalvano& f);

void formel_e_32(Form1_Zalvano& f);
void rechne_e_32_1(Form1_Zalvano& f);
void rechne_e_32_2(Form1_Zalvano& f);
void rechne_e_32_3(Form1_Zalvano& f);
void rechne_e_32_4(Form1_Zalvano& f);

// Fristlänge: rechnet mit rechne_e_23_1 bis rechne_e_23_4 der Firstlänge (verschiedene Dachneigung)
void formel_e_23_aussermittig(Form1_Zalvano& f);

void formel_e_33(Form1_Zalvano& f);
void rechne_e_33_1(Form1_Zalvano& f);
void rechne_e_33_2(Form1_Zalvano& f);
void rechne_e_33_3(Form1_Zalvano& f);

void formel_e_34(Form1_Zalvano& f);
void rechne_e_34_1(Form1_Zalvano& f);
void rechne_e_34_2(Form1_Zalvano& f);
void rechne_e_34_3(Form1_Zalvano& f);

void formel_e_35(Form1_Zalvano& f);
void rechne_e_35_1(Form1_Zalvano& f);
void rechne_e_35_2(Form1_Zalvano& f);
void rechne_e_35_3(Form1_Zalvano& f);

// Gradlänge gegeben Teilbreite / gegeben Walmlänge
void formel_e_37(Form1_Zalvano& f);
void rechne_e_37_1(Form1_Zalvano& f);
void rechne_e_37_2(Form1_Zalvano& f);
void rechne_e_37_3(Form1_Zalvano& f);

void formel_e_38(Form1_Zalvano& f);
void rechne_e_38_1(Form1_Zalvano& f);
void rechne_e_38_2(Form1_Zalvano& f);
void rechne_e_38_3(Form1_Zalvano& f);

// Dachbreite bis zum Frist
void formel_e_39(Form1_Zalvano& f);
void rechne_e_39_1(Form1_Zalvano& f);
void rechne_e_39_2(Form1_Zalvano& f);
void rechne_e_39_3(Form1_Zalvano& f);

// Dachfläche Giebel
void formel_e_40(Form1_Zalvano& f);
// Separate from rechne_e_26_1 to _3, which calculate the area of the same name for the roof with
// different pitches.
void rechne_e_40_1(Form1_Zalvano& f);
void rechne_e_40_2(Form1_Zalvano& f);
void rechne_e_40_3(Form1_Zalvano& f);
