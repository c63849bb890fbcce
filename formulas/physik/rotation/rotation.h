/*
 * Declares the entry points for formulas p_38 to p_50, all taking the form by reference, so a
 * forward declaration of Form1_Zalvano is enough here. In the definitions of p_46 to p_50 the
 * formel_ function sets up the choice of the target quantity and hands its rechne_ functions to
 * waehle. Each of those labels the rows, reads two inputs and writes one result.
 */
#pragma once
// Mechanik - Rotation, newtonsches Grundgesetz, Zusammenhang Translation / Rotation und Impuls.
class Form1_Zalvano;

void formel_p_38(Form1_Zalvano& f);
void rechne_p_38_1(Form1_Zalvano& f);
void rechne_p_38_2(Form1_Zalvano& f);
void rechne_p_38_3(Form1_Zalvano& f);

// p_39 and p_40 come with two rechne_ functions, the other formulas with three.
void formel_p_39(Form1_Zalvano& f);
void rechne_p_39_1(Form1_Zalvano& f);
void rechne_p_39_2(Form1_Zalvano& f);

void formel_p_40(Form1_Zalvano& f);
void rechne_p_40_1(Form1_Zalvano& f);
void rechne_p_40_2(Form1_Zalvano& f);

void formel_p_41(Form1_Zalvano& f);
void rechne_p_41_1(Form1_Zalvano& f);
void rechne_p_41_2(Form1_Zalvano& f);
void rechne_p_41_3(Form1_Zalvano& f);

void formel_p_42(Form1_Zalvano& f);
void rechne_p_42_1(Form1_Zalvano& f);
void rechne_p_42_2(Form1_Zalvano& f);
void rechne_p_42_3(Form1_Zalvano& f);

void formel_p_43(Form1_Zalvano& f);
void rechne_p_43_1(Form1_Zalvano& f);
void rechne_p_43_2(Form1_Zalvano& f);
void rechne_p_43_3(Form1_Zalvano& f);

void formel_p_44(Form1_Zalvano& f);
void rechne_p_44_1(Form1_Zalvano& f);
void rechne_p_44_2(Form1_Zalvano& f);
void rechne_p_44_3(Form1_Zalvano& f);

void formel_p_45(Form1_Zalvano& f);
void rechne_p_45_1(Form1_Zalvano& f);
void rechne_p_45_2(Form1_Zalvano& f);
void rechne_p_45_3(Form1_Zalvano& f);

// The last number of a rechne_ name is the position of its option in formel_p_46: _1 solves for F,
// _2 for m and _3 for a.
void formel_p_46(Form1_Zalvano& f);
void rechne_p_46_1(Form1_Zalvano& f);
void rechne_p_46_2(Form1_Zalvano& f);
void rechne_p_46_3(Form1_Zalvano& f);

void formel_p_47(Form1_Zalvano& f);
void rechne_p_47_1(Form1_Zalvano& f);
void rechne_p_47_2(Form1_Zalvano& f);
void rechne_p_47_3(Form1_Zalvano& f);

void formel_p_48(Form1_Zalvano& f);
void rechne_p_48_1(Form1_Zalvano& f);
void rechne_p_48_2(Form1_Zalvano& f);
void rechne_p_48_3(Form1_Zalvano& f);

void formel_p_49(Form1_Zalvano& f);
void rechne_p_49_1(Form1_Zalvano& f);
void rechne_p_49_2(Form1_Zalvano& f);
void rechne_p_49_3(Form1_Zalvano& f);

void formel_p_50(Form1_Zalvano& f);
void rechne_p_50_1(Form1_Zalvano& f);
void rechne_p_50_2(Form1_Zalvano& f);
void rechne_p_50_3(Form1_Zalvano& f);
