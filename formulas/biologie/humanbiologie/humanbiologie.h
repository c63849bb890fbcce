/*
 * Declares the formula groups b_12, b_13 and b_17 as free functions that take the form by
 * reference, so the forward declaration of Form1_Zalvano is enough for this header.
 */
#pragma once
// Humanbiologie: Pearl-Index, Blutalkoholgehalt, menschliche Körperfläche.
class Form1_Zalvano;

void formel_b_12(Form1_Zalvano& f);
void rechne_b_12_1(Form1_Zalvano& f);
void rechne_b_12_1_1(Form1_Zalvano& f);
void rechne_b_12_1_2(Form1_Zalvano& f);
void rechne_b_12_1_3(Form1_Zalvano& f);

void formel_b_13(Form1_Zalvano& f);
void rechne_b_13_1(Form1_Zalvano& f);
void rechne_b_13_2(Form1_Zalvano& f);
void rechne_b_13_3(Form1_Zalvano& f);
void rechne_b_13_1_1(Form1_Zalvano& f);

void formel_b_17(Form1_Zalvano& f);
void rechne_b_17_1(Form1_Zalvano& f);
void rechne_b_17_2(Form1_Zalvano& f);
void rechne_b_17_3(Form1_Zalvano& f);
