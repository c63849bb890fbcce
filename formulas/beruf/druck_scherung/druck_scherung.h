/*
 * Declares the strain, compression, surface pressure and shear formulas e_72 to e_81 as free
 * functions on one form. For each number, a formel function sets up the options and hands over a
 * list of rechne functions, each of which solves the same equation for another quantity. The
 * forward declaration is enough because the form is passed by reference throughout.
 */
#pragma once
// Materialprüfer - Festigkeit: Streckdehnung der Kunststoffe, Druck, Flächenpressung und Abscherung.
class Form1_Zalvano;

void formel_e_72(Form1_Zalvano& f);
void rechne_e_72_1(Form1_Zalvano& f);
void rechne_e_72_2(Form1_Zalvano& f);
void rechne_e_72_3(Form1_Zalvano& f);

void formel_e_73(Form1_Zalvano& f);
void rechne_e_73_1(Form1_Zalvano& f);
void rechne_e_73_2(Form1_Zalvano& f);
void rechne_e_73_3(Form1_Zalvano& f);

void formel_e_74(Form1_Zalvano& f);
void rechne_e_74_1(Form1_Zalvano& f);
void rechne_e_74_2(Form1_Zalvano& f);
void rechne_e_74_3(Form1_Zalvano& f);

void formel_e_75(Form1_Zalvano& f);
void rechne_e_75_1(Form1_Zalvano& f);
void rechne_e_75_2(Form1_Zalvano& f);
void rechne_e_75_3(Form1_Zalvano& f);

void formel_e_76(Form1_Zalvano& f);
void rechne_e_76_1(Form1_Zalvano& f);
void rechne_e_76_2(Form1_Zalvano& f);
void rechne_e_76_3(Form1_Zalvano& f);

void formel_e_77(Form1_Zalvano& f);
void rechne_e_77_1(Form1_Zalvano& f);
void rechne_e_77_2(Form1_Zalvano& f);
void rechne_e_77_3(Form1_Zalvano& f);

void formel_e_78(Form1_Zalvano& f);
void rechne_e_78_1(Form1_Zalvano& f);
void rechne_e_78_2(Form1_Zalvano& f);
void rechne_e_78_3(Form1_Zalvano& f);

void formel_e_79(Form1_Zalvano& f);
void rechne_e_79_1(Form1_Zalvano& f);
void rechne_e_79_2(Form1_Zalvano& f);
void rechne_e_79_3(Form1_Zalvano& f);

void formel_e_80(Form1_Zalvano& f);
void rechne_e_80_1(Form1_Zalvano& f);
void rechne_e_80_2(Form1_Zalvano& f);
void rechne_e_80_3(Form1_Zalvano& f);

// Has two calculations instead of three, because the third quantity of the equation is a fixed
// factor.
void formel_e_81(Form1_Zalvano& f);
void rechne_e_81_1(Form1_Zalvano& f);
void rechne_e_81_2(Form1_Zalvano& f);
