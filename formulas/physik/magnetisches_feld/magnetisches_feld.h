/*
 * Declares the entry points for ten groups of magnetic field formulas. In each group formel_ sets
 * up the options and hands the rechne_ functions to waehle in option order; the chosen one labels
 * the rows, reads the inputs from the form and writes the result back. Form1_Zalvano is only
 * forward declared, which is enough for reference parameters.
 */
#pragma once
// Elektrizitätslehre - magnetisches Feld: Feldstärke (Leiter, Spule), Flussdichte, Fluss, magnetische
// Spannung, magnetischer Widerstand, Kraft auf den Leiter, Energie des Feldes, Induktivität der Spule.
class Form1_Zalvano;

void formel_p_161(Form1_Zalvano& f);
void rechne_p_161_1(Form1_Zalvano& f);
void rechne_p_161_2(Form1_Zalvano& f);
void rechne_p_161_3(Form1_Zalvano& f);

void formel_p_162(Form1_Zalvano& f);
void rechne_p_162_1(Form1_Zalvano& f);
void rechne_p_162_2(Form1_Zalvano& f);
void rechne_p_162_3(Form1_Zalvano& f);
void rechne_p_162_4(Form1_Zalvano& f);

void formel_p_163(Form1_Zalvano& f);
void rechne_p_163_1(Form1_Zalvano& f);
// The suffix _1_1 marks the variant that solves for myr here, and it is the second option in
// formel_p_163.
void rechne_p_163_1_1(Form1_Zalvano& f);
void rechne_p_163_2(Form1_Zalvano& f);

void formel_p_164(Form1_Zalvano& f);
void rechne_p_164_1(Form1_Zalvano& f);
void rechne_p_164_2(Form1_Zalvano& f);
void rechne_p_164_3(Form1_Zalvano& f);
// Solves for the angle and is listed last in its group.
void rechne_p_164_1_1(Form1_Zalvano& f);

void formel_p_165(Form1_Zalvano& f);
void rechne_p_165_1(Form1_Zalvano& f);
void rechne_p_165_2(Form1_Zalvano& f);
void rechne_p_165_3(Form1_Zalvano& f);

void formel_p_166(Form1_Zalvano& f);
void rechne_p_166_1(Form1_Zalvano& f);
void rechne_p_166_2(Form1_Zalvano& f);
void rechne_p_166_3(Form1_Zalvano& f);

void formel_p_167(Form1_Zalvano& f);
void rechne_p_167_1(Form1_Zalvano& f);
void rechne_p_167_2(Form1_Zalvano& f);
void rechne_p_167_1_1(Form1_Zalvano& f);
void rechne_p_167_3(Form1_Zalvano& f);

void formel_p_168(Form1_Zalvano& f);
void rechne_p_168_1(Form1_Zalvano& f);
void rechne_p_168_2(Form1_Zalvano& f);
void rechne_p_168_3(Form1_Zalvano& f);
void rechne_p_168_4(Form1_Zalvano& f);

void formel_p_169(Form1_Zalvano& f);
void rechne_p_169_1(Form1_Zalvano& f);
void rechne_p_169_2(Form1_Zalvano& f);
void rechne_p_169_3(Form1_Zalvano& f);

void formel_p_170(Form1_Zalvano& f);
// Declared first because myr is the first option of formel_p_170.
void rechne_p_170_1_1(Form1_Zalvano& f);
void rechne_p_170_1(Form1_Zalvano& f);
void rechne_p_170_2(Form1_Zalvano& f);
void rechne_p_170_3(Form1_Zalvano& f);
void rechne_p_170_4(Form1_Zalvano& f);
