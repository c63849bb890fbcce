/*
 * Declares the entry points of the plane-motion group, two kinds per formula. A formel_p_N labels
 * the formula's solve-for options and hands Formel::waehle its rechne_p_N_k handlers in option
 * order. The handler captions the rows of the form, reads the inputs, computes and reports the
 * result, whose caption sits in row 8. The form is passed along by reference, so a forward
 * declaration of its class is enough here. The definitions are split over schiefe_ebene.cpp (p_11
 * to p_14), verformung.cpp (p_15 to p_18) and bewegung.cpp (p_19 to p_25).
 */
#pragma once
// Mechanik - schiefe Ebene, Verformung, hookesches Gesetz und Translation (geradlinige Bewegung,
// Kreisbewegung, Beschleunigung, freier Fall).
class Form1_Zalvano;

void formel_p_11(Form1_Zalvano& f);
void rechne_p_11_1(Form1_Zalvano& f);
void rechne_p_11_2(Form1_Zalvano& f);
void rechne_p_11_3(Form1_Zalvano& f);
void rechne_p_11_4(Form1_Zalvano& f);

// Same force as p_11, but from the slope angle in degrees instead of height and length.
void formel_p_12(Form1_Zalvano& f);
void rechne_p_12_1(Form1_Zalvano& f);
void rechne_p_12_2(Form1_Zalvano& f);
void rechne_p_12_3(Form1_Zalvano& f);

void formel_p_13(Form1_Zalvano& f);
void rechne_p_13_1(Form1_Zalvano& f);
void rechne_p_13_2(Form1_Zalvano& f);
void rechne_p_13_3(Form1_Zalvano& f);
void rechne_p_13_4(Form1_Zalvano& f);

// Angle form of p_13; option 3 returns the angle through the arc cosine.
void formel_p_14(Form1_Zalvano& f);
void rechne_p_14_1(Form1_Zalvano& f);
void rechne_p_14_2(Form1_Zalvano& f);
void rechne_p_14_3(Form1_Zalvano& f);

void formel_p_15(Form1_Zalvano& f);
void rechne_p_15_1(Form1_Zalvano& f);
void rechne_p_15_2(Form1_Zalvano& f);
void rechne_p_15_3(Form1_Zalvano& f);

void formel_p_16(Form1_Zalvano& f);
void rechne_p_16_1(Form1_Zalvano& f);
void rechne_p_16_2(Form1_Zalvano& f);
void rechne_p_16_3(Form1_Zalvano& f);

void formel_p_17(Form1_Zalvano& f);
void rechne_p_17_1(Form1_Zalvano& f);
void rechne_p_17_2(Form1_Zalvano& f);
void rechne_p_17_3(Form1_Zalvano& f);

void formel_p_18(Form1_Zalvano& f);
void rechne_p_18_1(Form1_Zalvano& f);
void rechne_p_18_2(Form1_Zalvano& f);
void rechne_p_18_3(Form1_Zalvano& f);

void formel_p_19(Form1_Zalvano& f);
void rechne_p_19_1(Form1_Zalvano& f);
void rechne_p_19_2(Form1_Zalvano& f);
void rechne_p_19_3(Form1_Zalvano& f);

void formel_p_20(Form1_Zalvano& f);
void rechne_p_20_1(Form1_Zalvano& f);
void rechne_p_20_2(Form1_Zalvano& f);
void rechne_p_20_3(Form1_Zalvano& f);

// Beschleunigung (Weg): option 1 (nach a) runs rechne_p_21_2, option 2 (nach s) rechne_p_21_1
void formel_p_21(Form1_Zalvano& f);
void rechne_p_21_1(Form1_Zalvano& f);
void rechne_p_21_2(Form1_Zalvano& f);
void rechne_p_21_3(Form1_Zalvano& f);

void formel_p_22(Form1_Zalvano& f);
void rechne_p_22_1(Form1_Zalvano& f);
void rechne_p_22_2(Form1_Zalvano& f);
void rechne_p_22_3(Form1_Zalvano& f);

// Two options only, because g is a constant and cannot be solved for.
void formel_p_23(Form1_Zalvano& f);
void rechne_p_23_1(Form1_Zalvano& f);
void rechne_p_23_2(Form1_Zalvano& f);

void formel_p_24(Form1_Zalvano& f);
void rechne_p_24_1(Form1_Zalvano& f);
void rechne_p_24_2(Form1_Zalvano& f);

// Kreisbewegung (Drehzahl), list position 21
void formel_p_25(Form1_Zalvano& f);
void rechne_p_25_1(Form1_Zalvano& f);
void rechne_p_25_2(Form1_Zalvano& f);
void rechne_p_25_3(Form1_Zalvano& f);
