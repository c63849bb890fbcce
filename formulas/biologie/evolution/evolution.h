/*
 * Solves four relations for each of their quantities: a formel_ function passes symbols and
 * rechne_ functions to Formel in matching order, so an entry added to one list needs its partner
 * at the same position.
 */
#pragma once
// Populationsbiologie und Evolution: Individualfitness, Selektionskoeffizient, Erblichkeit,
// Cephalisationsfaktor.
class Form1_Zalvano;

void formel_b_28(Form1_Zalvano& f);
void rechne_b_28_1(Form1_Zalvano& f);
void rechne_b_28_2(Form1_Zalvano& f);
void rechne_b_28_3(Form1_Zalvano& f);

void formel_b_29(Form1_Zalvano& f);
void rechne_b_29_1(Form1_Zalvano& f);
void rechne_b_29_2(Form1_Zalvano& f);

void formel_b_30(Form1_Zalvano& f);
// VG = 2 gives H = 0.25 with either VP = 8 or VE = 6.
void rechne_b_30_1(Form1_Zalvano& f);
void rechne_b_30_2(Form1_Zalvano& f);
void rechne_b_30_3(Form1_Zalvano& f);
void rechne_b_30_4(Form1_Zalvano& f);

void formel_b_31(Form1_Zalvano& f);
void rechne_b_31_1(Form1_Zalvano& f);
void rechne_b_31_2(Form1_Zalvano& f);
void rechne_b_31_3(Form1_Zalvano& f);
