/*
 * Declares ten force and torque formulas as groups that do not depend on each other. In each group
 * formel_ sets the number of rows, labels the options and hands the remaining functions to the
 * selection in option order; each of those then captions its rows, reads its inputs and writes the
 * result. The trailing number is the option number throughout this header.
 */
#pragma once
// Mechanik - Kraft (Gewichts-, Reibungs-, Radial-, Federspann-, Auftriebs-, Gravitationskraft),
// Drehmoment und Kraftumformung (Flaschenzug, Hebel).
class Form1_Zalvano;

void formel_p_1(Form1_Zalvano& f);
void rechne_p_1_1(Form1_Zalvano& f);
void rechne_p_1_2(Form1_Zalvano& f);

void formel_p_2(Form1_Zalvano& f);
void rechne_p_2_1(Form1_Zalvano& f);
void rechne_p_2_2(Form1_Zalvano& f);
void rechne_p_2_3(Form1_Zalvano& f);

void formel_p_3(Form1_Zalvano& f);
void rechne_p_3_1(Form1_Zalvano& f);
void rechne_p_3_2(Form1_Zalvano& f);
void rechne_p_3_3(Form1_Zalvano& f);
void rechne_p_3_4(Form1_Zalvano& f);

void formel_p_4(Form1_Zalvano& f);
void rechne_p_4_1(Form1_Zalvano& f);
void rechne_p_4_2(Form1_Zalvano& f);
void rechne_p_4_3(Form1_Zalvano& f);
void rechne_p_4_4(Form1_Zalvano& f);

void formel_p_5(Form1_Zalvano& f);
void rechne_p_5_1(Form1_Zalvano& f);
void rechne_p_5_2(Form1_Zalvano& f);
void rechne_p_5_3(Form1_Zalvano& f);

void formel_p_6(Form1_Zalvano& f);
void rechne_p_6_1(Form1_Zalvano& f);
void rechne_p_6_2(Form1_Zalvano& f);
void rechne_p_6_3(Form1_Zalvano& f);

// Gravitationskraft, also listed as "Mechanik - Gravitation - Gravitationsgesetz"
void formel_p_7(Form1_Zalvano& f);
// Options 2 and 3 solve for one mass each and share one routine, options 1 and 4 give force and
// distance.
void rechne_p_7_1(Form1_Zalvano& f);
void rechne_p_7_2(Form1_Zalvano& f);
void rechne_p_7_3(Form1_Zalvano& f);
void rechne_p_7_4(Form1_Zalvano& f);

void formel_p_8(Form1_Zalvano& f);
void rechne_p_8_1(Form1_Zalvano& f);
void rechne_p_8_2(Form1_Zalvano& f);
void rechne_p_8_3(Form1_Zalvano& f);

void formel_p_9(Form1_Zalvano& f);
void rechne_p_9_1(Form1_Zalvano& f);
void rechne_p_9_2(Form1_Zalvano& f);
void rechne_p_9_3(Form1_Zalvano& f);

void formel_p_10(Form1_Zalvano& f);
// Takes the place of a rechne_ function as option 1, since the lever's basic formula has no
// unknown singled out.
void zeige_grundformel_p_10_1(Form1_Zalvano& f);
void rechne_p_10_2(Form1_Zalvano& f);
void rechne_p_10_3(Form1_Zalvano& f);
