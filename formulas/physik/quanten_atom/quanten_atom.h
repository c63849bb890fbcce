/*
 * Declares the entry points for the formulas 192 to 204. A formel_ function sets up the option
 * names of its formula and hands the matching rechne_ functions to the selection; a rechne_
 * function then labels the rows, reads the inputs and writes the result. All share one signature,
 * so they fit into the same option list, and the form is known here only by name.
 */
#pragma once
// Quantenphysik (Austrittsarbeit, Lichtquant, de-Broglie, Compton-Effekt) und Atomphysik (relative
// Atommasse, Nukleonen, Kernbindungsenergie, Kernmasse, Dosis, Massendefekt, Aktivität).
class Form1_Zalvano;

void formel_p_192(Form1_Zalvano& f);
void rechne_p_192_1(Form1_Zalvano& f);
void rechne_p_192_2(Form1_Zalvano& f);

// The photon energy appears twice: 193 takes it from the frequency, 194 from the wavelength.
void formel_p_193(Form1_Zalvano& f);
void rechne_p_193_1(Form1_Zalvano& f);
void rechne_p_193_2(Form1_Zalvano& f);

void formel_p_194(Form1_Zalvano& f);
void rechne_p_194_1(Form1_Zalvano& f);
void rechne_p_194_2(Form1_Zalvano& f);

void formel_p_195(Form1_Zalvano& f);
void rechne_p_195_1(Form1_Zalvano& f);
void rechne_p_195_2(Form1_Zalvano& f);
void rechne_p_195_3(Form1_Zalvano& f);

void formel_p_196(Form1_Zalvano& f);
void rechne_p_196_1(Form1_Zalvano& f);
// Reverses p_196_1 and finds the scattering angle from the increase in wavelength.
void rechne_p_196_1_1(Form1_Zalvano& f);

// Die relative Atommasse steht in zwei Listen: Physik (formel_p_197) und Chemie (formel_p_197_chemie),
// beide mit denselben Rechenfunktionen.
void formel_p_197(Form1_Zalvano& f);
void formel_p_197_chemie(Form1_Zalvano& f);
void rechne_p_197_1(Form1_Zalvano& f);
void rechne_p_197_2(Form1_Zalvano& f);

void formel_p_198(Form1_Zalvano& f);
void rechne_p_198_1(Form1_Zalvano& f);
void rechne_p_198_2(Form1_Zalvano& f);
void rechne_p_198_3(Form1_Zalvano& f);

void formel_p_199(Form1_Zalvano& f);
void rechne_p_199_1(Form1_Zalvano& f);
void rechne_p_199_2(Form1_Zalvano& f);

void formel_p_200(Form1_Zalvano& f);
void rechne_p_200_1(Form1_Zalvano& f);
void rechne_p_200_2(Form1_Zalvano& f);
void rechne_p_200_3(Form1_Zalvano& f);

void formel_p_201(Form1_Zalvano& f);
void rechne_p_201_1(Form1_Zalvano& f);
void rechne_p_201_2(Form1_Zalvano& f);
void rechne_p_201_3(Form1_Zalvano& f);

void formel_p_202(Form1_Zalvano& f);
void rechne_p_202_1(Form1_Zalvano& f);
void rechne_p_202_2(Form1_Zalvano& f);
void rechne_p_202_3(Form1_Zalvano& f);

void formel_p_203(Form1_Zalvano& f);
void rechne_p_203_1(Form1_Zalvano& f);
void rechne_p_203_2(Form1_Zalvano& f);
// Options 3 and 4 of formel_p_203, solved for Z and N.
void rechne_p_203_1_1(Form1_Zalvano& f);
void rechne_p_203_1_2(Form1_Zalvano& f);

void formel_p_204(Form1_Zalvano& f);
void rechne_p_204_1(Form1_Zalvano& f);
void rechne_p_204_2(Form1_Zalvano& f);
void rechne_p_204_3(Form1_Zalvano& f);
