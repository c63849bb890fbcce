/*
 * Declares the entry points of the throw formulas, all taking the form by reference, so a forward
 * declaration is enough. For the vertical and horizontal throws, a formel_ function sets up the
 * rows and option buttons and then hands its rechne_ functions to Formel::waehle, which runs the
 * one for the selected option. The signature must stay the same throughout, because waehle takes
 * these functions as a list of one type.
 */
#pragma once
// Mechanik - Wurf: senkrechter, waagerechter und schräger Wurf.
class Form1_Zalvano;

// senkrechter Wurf
void formel_p_26(Form1_Zalvano& f);
void rechne_p_26_1(Form1_Zalvano& f);
void rechne_p_26_2(Form1_Zalvano& f);
void rechne_p_26_3(Form1_Zalvano& f);

// Counterpart of p_26 with upward as the direction of the throw: same rows and buttons, but vo
// enters with a positive sign.
void formel_p_33(Form1_Zalvano& f);
void rechne_p_33_1(Form1_Zalvano& f);
void rechne_p_33_2(Form1_Zalvano& f);
void rechne_p_33_3(Form1_Zalvano& f);

void formel_p_27(Form1_Zalvano& f);
void rechne_p_27_1(Form1_Zalvano& f);
void rechne_p_27_2(Form1_Zalvano& f);

void formel_p_28(Form1_Zalvano& f);
void rechne_p_28_1(Form1_Zalvano& f);
void rechne_p_28_2(Form1_Zalvano& f);

void formel_p_34(Form1_Zalvano& f);
void rechne_p_34_1(Form1_Zalvano& f);
void rechne_p_34_1_1(Form1_Zalvano& f);
// Shows the sign choice, because the quadratic equation has two solutions for t; rechne_p_129_1_2
// does the same.
void rechne_p_34_1_2(Form1_Zalvano& f);

void formel_p_129(Form1_Zalvano& f);
void rechne_p_129_1(Form1_Zalvano& f);
void rechne_p_129_1_1(Form1_Zalvano& f);
void rechne_p_129_1_2(Form1_Zalvano& f);

// waagerechter Wurf
void formel_p_29(Form1_Zalvano& f);
void rechne_p_29_1(Form1_Zalvano& f);
void rechne_p_29_2(Form1_Zalvano& f);
void rechne_p_29_3(Form1_Zalvano& f);

// y counts downward as negative, so the calculations for x and vo have no real result for a
// positive y.
void formel_p_30(Form1_Zalvano& f);
void rechne_p_30_1(Form1_Zalvano& f);
void rechne_p_30_2(Form1_Zalvano& f);
void rechne_p_30_3(Form1_Zalvano& f);

void formel_p_31(Form1_Zalvano& f);
void rechne_p_31_1(Form1_Zalvano& f);
void rechne_p_31_2(Form1_Zalvano& f);
void rechne_p_31_3(Form1_Zalvano& f);

// schräger Wurf
void formel_p_32(Form1_Zalvano& f);
void rechne_p_32_1(Form1_Zalvano& f);
void rechne_p_32_2(Form1_Zalvano& f);
void rechne_p_32_3(Form1_Zalvano& f);
void rechne_p_32_4(Form1_Zalvano& f);

void formel_p_130(Form1_Zalvano& f);
void rechne_p_130_1(Form1_Zalvano& f);
void rechne_p_130_1_1(Form1_Zalvano& f);
void rechne_p_130_1_2(Form1_Zalvano& f);
void rechne_p_130_1_3(Form1_Zalvano& f);

void formel_p_35(Form1_Zalvano& f);
void rechne_p_35_1(Form1_Zalvano& f);
void rechne_p_35_2(Form1_Zalvano& f);
void rechne_p_35_3(Form1_Zalvano& f);

void formel_p_36(Form1_Zalvano& f);
void rechne_p_36_1(Form1_Zalvano& f);
void rechne_p_36_2(Form1_Zalvano& f);
void rechne_p_36_3(Form1_Zalvano& f);

void formel_p_37(Form1_Zalvano& f);
void rechne_p_37_1(Form1_Zalvano& f);
void rechne_p_37_2(Form1_Zalvano& f);
void rechne_p_37_3(Form1_Zalvano& f);

void formel_p_131(Form1_Zalvano& f);
void rechne_p_131_1(Form1_Zalvano& f);
void rechne_p_131_1_1(Form1_Zalvano& f);
void rechne_p_131_1_2(Form1_Zalvano& f);

void formel_p_132(Form1_Zalvano& f);
void rechne_p_132_1(Form1_Zalvano& f);
void rechne_p_132_1_1(Form1_Zalvano& f);
void rechne_p_132_1_2(Form1_Zalvano& f);
void rechne_p_132_1_3(Form1_Zalvano& f);
