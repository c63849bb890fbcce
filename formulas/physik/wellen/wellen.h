/*
 * Declares the entry points for the wave and oscillation formulas, split into numbered groups: a
 * formel_ function, followed by the rechne_ functions that share its number. Each function takes
 * the form by reference and returns nothing, so input and result have to travel through the form
 * itself and not through parameters or return values. The forward declaration of Form1_Zalvano is
 * enough for that, because a reference parameter does not need the complete class, and files that
 * include this header are spared the definition of the form.
 */
#pragma once
// Schwingung und Wellen: Energiedichte, Energie einer Welle, Grundfrequenzen von Saite und Pfeifen,
// Periodendauer und Frequenz, Schallgeschwindigkeiten, Ausbreitungsgeschwindigkeit, Schallintensität.
class Form1_Zalvano;

void formel_p_87(Form1_Zalvano& f);
void rechne_p_87_1(Form1_Zalvano& f);
void rechne_p_87_2(Form1_Zalvano& f);
void rechne_p_87_3(Form1_Zalvano& f);
void rechne_p_87_4(Form1_Zalvano& f);

void formel_p_88(Form1_Zalvano& f);
// The suffix _1_1 names a function of its own, separate from rechne_p_88_1 below. Both have the
// same signature, so mixing them up in a list of function pointers would still compile.
void rechne_p_88_1_1(Form1_Zalvano& f);
void rechne_p_88_1(Form1_Zalvano& f);
void rechne_p_88_2(Form1_Zalvano& f);
void rechne_p_88_3(Form1_Zalvano& f);
void rechne_p_88_4(Form1_Zalvano& f);
void rechne_p_88_5(Form1_Zalvano& f);
void rechne_p_88_6(Form1_Zalvano& f);

void formel_p_89(Form1_Zalvano& f);
void rechne_p_89_1(Form1_Zalvano& f);
void rechne_p_89_2(Form1_Zalvano& f);
void rechne_p_89_3(Form1_Zalvano& f);
void rechne_p_89_1_1(Form1_Zalvano& f);
void rechne_p_89_4(Form1_Zalvano& f);

void formel_p_90(Form1_Zalvano& f);
void rechne_p_90_1(Form1_Zalvano& f);
void rechne_p_90_2(Form1_Zalvano& f);
void rechne_p_90_3(Form1_Zalvano& f);

void formel_p_91(Form1_Zalvano& f);
void rechne_p_91_1(Form1_Zalvano& f);
void rechne_p_91_2(Form1_Zalvano& f);
void rechne_p_91_3(Form1_Zalvano& f);

void formel_p_92(Form1_Zalvano& f);
void rechne_p_92_1(Form1_Zalvano& f);
void rechne_p_92_2(Form1_Zalvano& f);

void formel_p_93(Form1_Zalvano& f);
void rechne_p_93_1(Form1_Zalvano& f);
void rechne_p_93_2(Form1_Zalvano& f);
void rechne_p_93_3(Form1_Zalvano& f);
void rechne_p_93_4(Form1_Zalvano& f);

void formel_p_94(Form1_Zalvano& f);
void rechne_p_94_1(Form1_Zalvano& f);
void rechne_p_94_2(Form1_Zalvano& f);
void rechne_p_94_3(Form1_Zalvano& f);

void formel_p_95(Form1_Zalvano& f);
void rechne_p_95_1(Form1_Zalvano& f);
void rechne_p_95_2(Form1_Zalvano& f);
void rechne_p_95_3(Form1_Zalvano& f);

void formel_p_96(Form1_Zalvano& f);
void rechne_p_96_1(Form1_Zalvano& f);
void rechne_p_96_2(Form1_Zalvano& f);
void rechne_p_96_3(Form1_Zalvano& f);

void formel_p_97(Form1_Zalvano& f);
void rechne_p_97_1(Form1_Zalvano& f);
void rechne_p_97_2(Form1_Zalvano& f);
void rechne_p_97_3(Form1_Zalvano& f);
void rechne_p_97_4(Form1_Zalvano& f);

void formel_p_98(Form1_Zalvano& f);
void rechne_p_98_1(Form1_Zalvano& f);
void rechne_p_98_2(Form1_Zalvano& f);
void rechne_p_98_3(Form1_Zalvano& f);

void formel_p_99(Form1_Zalvano& f);
void rechne_p_99_1(Form1_Zalvano& f);
void rechne_p_99_2(Form1_Zalvano& f);
void rechne_p_99_3(Form1_Zalvano& f);

void formel_p_100(Form1_Zalvano& f);
void rechne_p_100_1(Form1_Zalvano& f);
void rechne_p_100_2(Form1_Zalvano& f);
void rechne_p_100_3(Form1_Zalvano& f);
