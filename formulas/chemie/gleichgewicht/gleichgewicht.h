/*
 * Declares the entry points of the equilibrium and energetics formulas, which work on the form
 * passed by reference. For each number, the formel function sets up the options and hands the
 * matching rechne functions to the selection; a rechne function then labels its rows, reads the
 * inputs and reports one result, or just shows a picture. The forward declaration of the form is
 * enough here, since it is used only as a reference.
 */
#pragma once
// Chemisches Gleichgewicht (pH, Säure- und Basekonstante, pKs, pKB, Puffergleichung) und
// Energetik (Reaktionsenthalpie, freie Reaktions- und Standardenthalpie, Satz von Hess).
class Form1_Zalvano;

void formel_c_20(Form1_Zalvano& f);
void rechne_c_20_1(Form1_Zalvano& f);
void rechne_c_20_2(Form1_Zalvano& f);

void formel_c_21(Form1_Zalvano& f);
void rechne_c_21_1(Form1_Zalvano& f);
void rechne_c_21_2(Form1_Zalvano& f);
void rechne_c_21_3(Form1_Zalvano& f);
void rechne_c_21_4(Form1_Zalvano& f);

void formel_c_22(Form1_Zalvano& f);
void rechne_c_22_1(Form1_Zalvano& f);
void rechne_c_22_2(Form1_Zalvano& f);
void rechne_c_22_3(Form1_Zalvano& f);
void rechne_c_22_4(Form1_Zalvano& f);

void formel_c_23(Form1_Zalvano& f);
void rechne_c_23_1(Form1_Zalvano& f);
void rechne_c_23_2(Form1_Zalvano& f);

void formel_c_24(Form1_Zalvano& f);
void rechne_c_24_1(Form1_Zalvano& f);
void rechne_c_24_2(Form1_Zalvano& f);

void formel_c_25(Form1_Zalvano& f);
void rechne_c_25_1(Form1_Zalvano& f);
void rechne_c_25_2(Form1_Zalvano& f);
void rechne_c_25_3(Form1_Zalvano& f);

void formel_c_26(Form1_Zalvano& f);
void rechne_c_26_1(Form1_Zalvano& f);
void rechne_c_26_2(Form1_Zalvano& f);
void rechne_c_26_3(Form1_Zalvano& f);
void rechne_c_26_4(Form1_Zalvano& f);

// From here on the definitions are in energetik.cpp; c_20 to c_26 are in gleichgewicht.cpp. Number
// c_27 belongs to elektrochemie.h.
void formel_c_28(Form1_Zalvano& f);
void rechne_c_28_1(Form1_Zalvano& f);
void rechne_c_28_2(Form1_Zalvano& f);
void rechne_c_28_3(Form1_Zalvano& f);

void formel_c_29(Form1_Zalvano& f);
void rechne_c_29_1(Form1_Zalvano& f);
void rechne_c_29_2(Form1_Zalvano& f);
void rechne_c_29_3(Form1_Zalvano& f);
void rechne_c_29_4(Form1_Zalvano& f);

void formel_c_30(Form1_Zalvano& f);
void rechne_c_30_1(Form1_Zalvano& f);
void rechne_c_30_2(Form1_Zalvano& f);
void rechne_c_30_3(Form1_Zalvano& f);

void formel_c_31(Form1_Zalvano& f);
void rechne_c_31_1(Form1_Zalvano& f);
void rechne_c_31_2(Form1_Zalvano& f);
void rechne_c_31_3(Form1_Zalvano& f);
