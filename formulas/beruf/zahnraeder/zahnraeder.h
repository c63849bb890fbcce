/*
 * Declares the gear formulas in groups that share a number: the formel function sets up the
 * options, and the rechne functions with that number are the calculations it offers, one for each
 * quantity to solve for. All of them take the form by reference, so a forward declaration of the
 * class is enough here and the framework header stays out.
 */
#pragma once
// Maschinenbau - Zahnradmaße: Stirnräder außen- und innenverzahnt, Achsabstand.
class Form1_Zalvano;

void formel_e_107(Form1_Zalvano& f);
void rechne_e_107_1(Form1_Zalvano& f);
void rechne_e_107_2(Form1_Zalvano& f);
void rechne_e_107_3(Form1_Zalvano& f);

void formel_e_108(Form1_Zalvano& f);
void rechne_e_108_1(Form1_Zalvano& f);
void rechne_e_108_2(Form1_Zalvano& f);
void rechne_e_108_3(Form1_Zalvano& f);

// Two calculations suffice, as pi is fixed and never solved for.
void formel_e_109(Form1_Zalvano& f);
void rechne_e_109_1(Form1_Zalvano& f);
void rechne_e_109_2(Form1_Zalvano& f);

void formel_e_110(Form1_Zalvano& f);
void rechne_e_110_1(Form1_Zalvano& f);
void rechne_e_110_2(Form1_Zalvano& f);
void rechne_e_110_3(Form1_Zalvano& f);

void formel_e_111(Form1_Zalvano& f);
void rechne_e_111_1(Form1_Zalvano& f);
void rechne_e_111_2(Form1_Zalvano& f);
void rechne_e_111_3(Form1_Zalvano& f);

// Four quantities are linked here, hence four calculations.
void formel_e_112(Form1_Zalvano& f);
void rechne_e_112_1(Form1_Zalvano& f);
void rechne_e_112_2(Form1_Zalvano& f);
void rechne_e_112_3(Form1_Zalvano& f);
void rechne_e_112_4(Form1_Zalvano& f);

void formel_e_113(Form1_Zalvano& f);
void rechne_e_113_1(Form1_Zalvano& f);
void rechne_e_113_2(Form1_Zalvano& f);
void rechne_e_113_3(Form1_Zalvano& f);

void formel_e_114(Form1_Zalvano& f);
void rechne_e_114_1(Form1_Zalvano& f);
void rechne_e_114_2(Form1_Zalvano& f);
void rechne_e_114_3(Form1_Zalvano& f);
void rechne_e_114_4(Form1_Zalvano& f);

void formel_e_115(Form1_Zalvano& f);
void rechne_e_115_1(Form1_Zalvano& f);
void rechne_e_115_2(Form1_Zalvano& f);
void rechne_e_115_3(Form1_Zalvano& f);

void formel_e_116(Form1_Zalvano& f);
void rechne_e_116_1(Form1_Zalvano& f);
void rechne_e_116_2(Form1_Zalvano& f);
void rechne_e_116_3(Form1_Zalvano& f);
