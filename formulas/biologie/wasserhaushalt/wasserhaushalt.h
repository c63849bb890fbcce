/*
 * Declares the selectors b_9, b_10, b_11, b_15 and b_16 with three solvers each. b_9 and b_16
 * rearrange the same mass relation and differ in option order and library number.
 */
#pragma once
// Biochemie - Wasserhaushalt: Trockengewicht, Aschegewicht, Wasserdefizit, Bilanzquotient, Wassergehalt.
class Form1_Zalvano;

void formel_b_9(Form1_Zalvano& f);
void rechne_b_9_1(Form1_Zalvano& f);
void rechne_b_9_2(Form1_Zalvano& f);
void rechne_b_9_3(Form1_Zalvano& f);

void formel_b_10(Form1_Zalvano& f);
void rechne_b_10_1(Form1_Zalvano& f);
void rechne_b_10_2(Form1_Zalvano& f);
void rechne_b_10_3(Form1_Zalvano& f);

void formel_b_11(Form1_Zalvano& f);
void rechne_b_11_1(Form1_Zalvano& f);
// Wa and Wmax continue as b_11_1_1 and b_11_1_2, not b_11_2 and b_11_3.
void rechne_b_11_1_1(Form1_Zalvano& f);
void rechne_b_11_1_2(Form1_Zalvano& f);

void formel_b_15(Form1_Zalvano& f);
void rechne_b_15_1(Form1_Zalvano& f);
void rechne_b_15_2(Form1_Zalvano& f);
void rechne_b_15_3(Form1_Zalvano& f);

void formel_b_16(Form1_Zalvano& f);
void rechne_b_16_1(Form1_Zalvano& f);
void rechne_b_16_2(Form1_Zalvano& f);
void rechne_b_16_3(Form1_Zalvano& f);
