/*
 * Declares the optics formulas as free functions that take the form by reference and return
 * nothing, so no input or result is passed directly. The numbers 180 to 191 each form a group: one
 * formel_ function and the rechne_ functions that share its number. The forward declaration of
 * Form1_Zalvano is enough, because a reference parameter does not need the complete class.
 */
#pragma once
// Optik: Linsengleichung, Vergrößerung von Lupe, optischen Geräten, Mikroskop und Fernrohr,
// Abbildungsmaßstab, Brechwert, Lichtstärke, Lichtstrom, Beleuchtungsstärke und Leuchtdichte.
class Form1_Zalvano;

// Linsengleichung; Option 1 "Grundformel" zeigt nur die Formel
void formel_p_180(Form1_Zalvano& f);
void zeige_grundformel_p_180(Form1_Zalvano& f);
// The suffixes start at 2 in this group because option 1 displays the basic formula and has no
// calculation of its own.
void rechne_p_180_2(Form1_Zalvano& f);
void rechne_p_180_3(Form1_Zalvano& f);
void rechne_p_180_4(Form1_Zalvano& f);

// From here on the suffixes start at 1, since these groups have no function that only displays the
// formula.
void formel_p_181(Form1_Zalvano& f);
void rechne_p_181_1(Form1_Zalvano& f);
void rechne_p_181_2(Form1_Zalvano& f);
void rechne_p_181_3(Form1_Zalvano& f);

void formel_p_182(Form1_Zalvano& f);
void rechne_p_182_1(Form1_Zalvano& f);
void rechne_p_182_2(Form1_Zalvano& f);
void rechne_p_182_3(Form1_Zalvano& f);

void formel_p_183(Form1_Zalvano& f);
void rechne_p_183_1(Form1_Zalvano& f);
void rechne_p_183_2(Form1_Zalvano& f);
void rechne_p_183_3(Form1_Zalvano& f);

void formel_p_184(Form1_Zalvano& f);
void rechne_p_184_1(Form1_Zalvano& f);
void rechne_p_184_2(Form1_Zalvano& f);

void formel_p_185(Form1_Zalvano& f);
void rechne_p_185_1(Form1_Zalvano& f);
void rechne_p_185_2(Form1_Zalvano& f);
void rechne_p_185_3(Form1_Zalvano& f);

// The largest group in this header, with five calculations.
void formel_p_186(Form1_Zalvano& f);
void rechne_p_186_1(Form1_Zalvano& f);
void rechne_p_186_2(Form1_Zalvano& f);
void rechne_p_186_3(Form1_Zalvano& f);
void rechne_p_186_4(Form1_Zalvano& f);
void rechne_p_186_5(Form1_Zalvano& f);

void formel_p_187(Form1_Zalvano& f);
void rechne_p_187_1(Form1_Zalvano& f);
void rechne_p_187_2(Form1_Zalvano& f);
void rechne_p_187_3(Form1_Zalvano& f);

void formel_p_188(Form1_Zalvano& f);
void rechne_p_188_1(Form1_Zalvano& f);
void rechne_p_188_2(Form1_Zalvano& f);
void rechne_p_188_3(Form1_Zalvano& f);

void formel_p_189(Form1_Zalvano& f);
void rechne_p_189_1(Form1_Zalvano& f);
void rechne_p_189_2(Form1_Zalvano& f);
void rechne_p_189_3(Form1_Zalvano& f);

void formel_p_190(Form1_Zalvano& f);
void rechne_p_190_1(Form1_Zalvano& f);
void rechne_p_190_2(Form1_Zalvano& f);
void rechne_p_190_3(Form1_Zalvano& f);

void formel_p_191(Form1_Zalvano& f);
void rechne_p_191_1(Form1_Zalvano& f);
void rechne_p_191_2(Form1_Zalvano& f);
void rechne_p_191_3(Form1_Zalvano& f);
