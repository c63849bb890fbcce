/*
 * Solves four relations, largely through helpers shared between variants; the order in which
 * quantities are passed decides which row is subtracted or divides.
 */
#pragma once
// Biochemie: Fotosynthese (Stoffgewinn, Primärproduktion) und Osmose (Saugkraft, osmotischer Druck).
class Form1_Zalvano;

void formel_b_1(Form1_Zalvano& f);
void rechne_b_1_1(Form1_Zalvano& f);
void rechne_b_1_2(Form1_Zalvano& f);
void rechne_b_1_3(Form1_Zalvano& f);
void rechne_b_1_4(Form1_Zalvano& f);

void formel_b_2(Form1_Zalvano& f);
void rechne_b_2_1(Form1_Zalvano& f);
void rechne_b_2_2(Form1_Zalvano& f);
void rechne_b_2_3(Form1_Zalvano& f);

void formel_b_7(Form1_Zalvano& f);
void rechne_b_7_1(Form1_Zalvano& f);
void rechne_b_7_2(Form1_Zalvano& f);
void rechne_b_7_3(Form1_Zalvano& f);

// The gas constant occupies row 2, so the solvers read their inputs from rows 1 and 3.
void formel_b_8(Form1_Zalvano& f);
void rechne_b_8_1(Form1_Zalvano& f);
void rechne_b_8_2(Form1_Zalvano& f);
void rechne_b_8_3(Form1_Zalvano& f);
