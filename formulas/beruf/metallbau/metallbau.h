/*
 * Declares the entry points for the metalworking formulas. They take the form by reference, so the
 * forward declaration of its class is enough here. In the centroid group, a formel_ function sets
 * up the choice of the wanted quantity and hands waehle the rechne_ functions of the same number,
 * each of which solves the equation for one quantity. The suffix follows the order of the choices,
 * so _1 yields the first quantity offered; changing one order without the other would pair a label
 * with the wrong calculation.
 */
#pragma once
// Metallbau (Schwerpunkt, Geschwindigkeit, Leistung, Wirkungsgrad, Wärmetechnik, Drehen, Kräfte und
// Leistung beim Zerspanen) und Materialprüfer (Festigkeit).
class Form1_Zalvano;

// Schwerpunkt
void formel_e_41(Form1_Zalvano& f);
void rechne_e_41_1(Form1_Zalvano& f);
void rechne_e_41_2(Form1_Zalvano& f);
// Circular arc: the angle is entered and returned in degrees, although the equation itself needs
// radians.
void formel_e_42(Form1_Zalvano& f);
void rechne_e_42_1(Form1_Zalvano& f);
void rechne_e_42_2(Form1_Zalvano& f);
void rechne_e_42_3(Form1_Zalvano& f);
void formel_e_43(Form1_Zalvano& f);
void rechne_e_43_1(Form1_Zalvano& f);
void rechne_e_43_2(Form1_Zalvano& f);
void formel_e_44(Form1_Zalvano& f);
void rechne_e_44_1(Form1_Zalvano& f);
void rechne_e_44_2(Form1_Zalvano& f);
void formel_e_45(Form1_Zalvano& f);
void rechne_e_45_1(Form1_Zalvano& f);
void rechne_e_45_2(Form1_Zalvano& f);
void rechne_e_45_3(Form1_Zalvano& f);
void rechne_e_45_4(Form1_Zalvano& f);
void formel_e_46(Form1_Zalvano& f);
void rechne_e_46_1(Form1_Zalvano& f);
void rechne_e_46_2(Form1_Zalvano& f);
void rechne_e_46_3(Form1_Zalvano& f);
void formel_e_47(Form1_Zalvano& f);
void rechne_e_47_1(Form1_Zalvano& f);
void rechne_e_47_2(Form1_Zalvano& f);
void rechne_e_47_3(Form1_Zalvano& f);
void rechne_e_47_4(Form1_Zalvano& f);

// Geschwindigkeit
void formel_e_48(Form1_Zalvano& f);
void rechne_e_48_1(Form1_Zalvano& f);
void rechne_e_48_2(Form1_Zalvano& f);
void rechne_e_48_3(Form1_Zalvano& f);
void formel_e_49(Form1_Zalvano& f);
void rechne_e_49_1(Form1_Zalvano& f);
void rechne_e_49_2(Form1_Zalvano& f);
void rechne_e_49_3(Form1_Zalvano& f);
void formel_e_50(Form1_Zalvano& f);
void rechne_e_50_1(Form1_Zalvano& f);
void rechne_e_50_2(Form1_Zalvano& f);
void rechne_e_50_3(Form1_Zalvano& f);
void formel_e_51(Form1_Zalvano& f);
void rechne_e_51_1(Form1_Zalvano& f);
void rechne_e_51_2(Form1_Zalvano& f);
void rechne_e_51_3(Form1_Zalvano& f);
void formel_e_52(Form1_Zalvano& f);
void rechne_e_52_1(Form1_Zalvano& f);
void rechne_e_52_2(Form1_Zalvano& f);
void rechne_e_52_3(Form1_Zalvano& f);
void formel_e_53(Form1_Zalvano& f);
void rechne_e_53_1(Form1_Zalvano& f);
void rechne_e_53_2(Form1_Zalvano& f);
void rechne_e_53_3(Form1_Zalvano& f);
void rechne_e_53_4(Form1_Zalvano& f);
