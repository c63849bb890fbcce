/*
 * Declares one formel_ function for each of the formulas b_22 to b_27, followed by the rechne_
 * functions it passes to waehle, in the same order as the names it gives to nach. Each rechne_
 * function solves its formula for one quantity, reading the input rows with lies and handing the
 * value to ergebnis.
 */
#pragma once
// Populationsbiologie: Wachstumsgesetz (Geburten-, Sterbe-, Zuwachsrate) und Bakterienwachstum
// (Vermehrung, Wachstumsrate, Generationszeit).
class Form1_Zalvano;

void formel_b_22(Form1_Zalvano& f);
void rechne_b_22_1(Form1_Zalvano& f);
void rechne_b_22_2(Form1_Zalvano& f);
void rechne_b_22_3(Form1_Zalvano& f);

void formel_b_23(Form1_Zalvano& f);
void rechne_b_23_1(Form1_Zalvano& f);
void rechne_b_23_2(Form1_Zalvano& f);
void rechne_b_23_3(Form1_Zalvano& f);

void formel_b_24(Form1_Zalvano& f);
void rechne_b_24_1(Form1_Zalvano& f);
void rechne_b_24_2(Form1_Zalvano& f);
void rechne_b_24_3(Form1_Zalvano& f);

void formel_b_25(Form1_Zalvano& f);
void rechne_b_25_1(Form1_Zalvano& f);
void rechne_b_25_2(Form1_Zalvano& f);
void rechne_b_25_3(Form1_Zalvano& f);

void formel_b_26(Form1_Zalvano& f);
void rechne_b_26_1(Form1_Zalvano& f);
void rechne_b_26_2(Form1_Zalvano& f);
void rechne_b_26_3(Form1_Zalvano& f);
void rechne_b_26_4(Form1_Zalvano& f);
void rechne_b_26_5(Form1_Zalvano& f);

void formel_b_27(Form1_Zalvano& f);
void rechne_b_27_1(Form1_Zalvano& f);
void rechne_b_27_2(Form1_Zalvano& f);
