/*
 * Declares four capacitor formulas; each formel_ function labels the options and hands over the
 * rechne_ functions, one per rearrangement.
 */
#pragma once
// Elektrizitätslehre - Kondensator: Kapazität, Feldstärke, Plattenkondensator, Energie des Feldes.
class Form1_Zalvano;

void formel_p_157(Form1_Zalvano& f);
void rechne_p_157_1(Form1_Zalvano& f);
void rechne_p_157_2(Form1_Zalvano& f);
void rechne_p_157_3(Form1_Zalvano& f);

void formel_p_158(Form1_Zalvano& f);
void rechne_p_158_1(Form1_Zalvano& f);
void rechne_p_158_2(Form1_Zalvano& f);
void rechne_p_158_3(Form1_Zalvano& f);

void formel_p_159(Form1_Zalvano& f);
// Option 1 of formel_p_159, solving for epsilon r; rechne_p_159_1 is option 2.
void rechne_p_159_1_1(Form1_Zalvano& f);
void rechne_p_159_1(Form1_Zalvano& f);
void rechne_p_159_2(Form1_Zalvano& f);
void rechne_p_159_3(Form1_Zalvano& f);

void formel_p_160(Form1_Zalvano& f);
void rechne_p_160_1(Form1_Zalvano& f);
void rechne_p_160_2(Form1_Zalvano& f);
void rechne_p_160_3(Form1_Zalvano& f);
