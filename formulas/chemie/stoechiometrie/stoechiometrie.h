/*
 * Declares the form-driven functions of the stoichiometry formulas so that other code can call
 * them knowing only the name of the form class. In groups 2 to 8 the formel_ function sets up the
 * options and hands its rechne_ functions to waehle in the same order as the option labels. Each
 * rechne_ function there takes its inputs from the rows of the form and leaves the result in it,
 * so nothing is returned. The forward declaration is enough because the form is passed by
 * reference only.
 */
#pragma once
// Stöchiometrie: Stoffmenge aus Masse, Volumen und Teilchenzahl, Verhältnisse, Ausbeute und die
// Zusammensetzung von Lösungen (Anteile, Konzentrationen, Mischungsgleichung). Die relative Atommasse der
// Chemieliste rechnet mit der Physikformel (formulas/physik/quanten_atom).
class Form1_Zalvano;

void formel_c_2(Form1_Zalvano& f);
void rechne_c_2_1(Form1_Zalvano& f);
void rechne_c_2_2(Form1_Zalvano& f);
// Solves n = m / M for M and reads row 2 before row 1.
void rechne_c_2_3(Form1_Zalvano& f);

void formel_c_3(Form1_Zalvano& f);
void rechne_c_3_1(Form1_Zalvano& f);
void rechne_c_3_2(Form1_Zalvano& f);
void rechne_c_3_3(Form1_Zalvano& f);

// Has only two rearrangements, because the Avogadro constant is fixed and never solved for.
void formel_c_4(Form1_Zalvano& f);
void rechne_c_4_1(Form1_Zalvano& f);
void rechne_c_4_2(Form1_Zalvano& f);

// Option 1 "Grundformel" zeigt nur die Formel
void formel_c_5(Form1_Zalvano& f);
void rechne_c_5_1(Form1_Zalvano& f);
void rechne_c_5_2(Form1_Zalvano& f);
void rechne_c_5_3(Form1_Zalvano& f);
void rechne_c_5_4(Form1_Zalvano& f);

void formel_c_6(Form1_Zalvano& f);
// Like rechne_c_5_1, shows the formula and calculates nothing; the six rearrangements follow.
void rechne_c_6_1(Form1_Zalvano& f);
void rechne_c_6_2(Form1_Zalvano& f);
void rechne_c_6_3(Form1_Zalvano& f);
void rechne_c_6_4(Form1_Zalvano& f);
void rechne_c_6_5(Form1_Zalvano& f);
void rechne_c_6_6(Form1_Zalvano& f);
void rechne_c_6_7(Form1_Zalvano& f);

void formel_c_7(Form1_Zalvano& f);
// Also only shows the formula.
void rechne_c_7_1(Form1_Zalvano& f);
void rechne_c_7_2(Form1_Zalvano& f);
void rechne_c_7_3(Form1_Zalvano& f);

void formel_c_8(Form1_Zalvano& f);
void rechne_c_8_1(Form1_Zalvano& f);
void rechne_c_8_2(Form1_Zalvano& f);
void rechne_c_8_3(Form1_Zalvano& f);

void formel_c_12(Form1_Zalvano& f);
void rechne_c_12_1(Form1_Zalvano& f);
void rechne_c_12_2(Form1_Zalvano& f);
void rechne_c_12_3(Form1_Zalvano& f);

void formel_c_13(Form1_Zalvano& f);
void rechne_c_13_1(Form1_Zalvano& f);
void rechne_c_13_2(Form1_Zalvano& f);
void rechne_c_13_3(Form1_Zalvano& f);

void formel_c_14(Form1_Zalvano& f);
void rechne_c_14_1(Form1_Zalvano& f);
void rechne_c_14_2(Form1_Zalvano& f);
void rechne_c_14_3(Form1_Zalvano& f);

void formel_c_15(Form1_Zalvano& f);
void rechne_c_15_1(Form1_Zalvano& f);
void rechne_c_15_2(Form1_Zalvano& f);
void rechne_c_15_3(Form1_Zalvano& f);

void formel_c_16(Form1_Zalvano& f);
void rechne_c_16_1(Form1_Zalvano& f);
void rechne_c_16_2(Form1_Zalvano& f);
void rechne_c_16_3(Form1_Zalvano& f);

void formel_c_17(Form1_Zalvano& f);
void rechne_c_17_1(Form1_Zalvano& f);
void rechne_c_17_2(Form1_Zalvano& f);
void rechne_c_17_3(Form1_Zalvano& f);

void formel_c_18(Form1_Zalvano& f);
void rechne_c_18_1(Form1_Zalvano& f);
void rechne_c_18_2(Form1_Zalvano& f);
void rechne_c_18_3(Form1_Zalvano& f);

void formel_c_19(Form1_Zalvano& f);
void rechne_c_19_1(Form1_Zalvano& f);
void rechne_c_19_2(Form1_Zalvano& f);
void rechne_c_19_3(Form1_Zalvano& f);
void rechne_c_19_4(Form1_Zalvano& f);
void rechne_c_19_5(Form1_Zalvano& f);
void rechne_c_19_6(Form1_Zalvano& f);
