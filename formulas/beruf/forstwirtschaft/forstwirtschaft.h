/*
 * Declares an option function and its calculation functions for each formula number from 134 to
 * 138; formel_ sets up the choice of the wanted quantity and rechne_ computes it. A forward
 * declaration suffices because the form is passed by reference.
 */
#pragma once
// Forstwirtschaft: Festmeter des Stammholzes, Heizwert des Brennholzes, Umrechnung der Raummaße.
class Form1_Zalvano;

void formel_e_134(Form1_Zalvano& f);
void rechne_e_134_1(Form1_Zalvano& f);
void rechne_e_134_2(Form1_Zalvano& f);
void rechne_e_134_3(Form1_Zalvano& f);

void formel_e_135(Form1_Zalvano& f);
void rechne_e_135_1(Form1_Zalvano& f);
void rechne_e_135_2(Form1_Zalvano& f);

void formel_e_136(Form1_Zalvano& f);
void rechne_e_136_1(Form1_Zalvano& f);
void rechne_e_136_2(Form1_Zalvano& f);

void formel_e_137(Form1_Zalvano& f);
void rechne_e_137_1(Form1_Zalvano& f);
void rechne_e_137_2(Form1_Zalvano& f);

void formel_e_138(Form1_Zalvano& f);
void rechne_e_138_1(Form1_Zalvano& f);
void rechne_e_138_2(Form1_Zalvano& f);
