/*
 * Entry points of the interest formulas; the form is only passed by reference, so a forward
 * declaration of its class is enough. For m_9 to m_13 the formel function sets up rows and options
 * and hands its rechne functions to waehle in option order, and each of those labels its rows,
 * reads them and reports one result.
 */
#pragma once
// Zinsrechnung: einfache Zinsen (Jahr, Monat, Tag), Zinsfaktor, Zinseszins, Zahlungsendwert,
// Kapitalvermehrung und -minderung, Tilgungsrate.
class Form1_Zalvano;

void formel_m_5(Form1_Zalvano& f);
void rechne_m_5_1(Form1_Zalvano& f);
void rechne_m_5_2(Form1_Zalvano& f);
void rechne_m_5_3(Form1_Zalvano& f);
void rechne_m_5_4(Form1_Zalvano& f);

void formel_m_6(Form1_Zalvano& f);
void rechne_m_6_1(Form1_Zalvano& f);
void rechne_m_6_2(Form1_Zalvano& f);
void rechne_m_6_3(Form1_Zalvano& f);
void rechne_m_6_4(Form1_Zalvano& f);

void formel_m_7(Form1_Zalvano& f);
void rechne_m_7_1(Form1_Zalvano& f);
void rechne_m_7_2(Form1_Zalvano& f);
void rechne_m_7_3(Form1_Zalvano& f);
void rechne_m_7_4(Form1_Zalvano& f);

void formel_m_8(Form1_Zalvano& f);
void rechne_m_8_1(Form1_Zalvano& f);
void rechne_m_8_2(Form1_Zalvano& f);

void formel_m_9(Form1_Zalvano& f);
void rechne_m_9_1(Form1_Zalvano& f);
void rechne_m_9_2(Form1_Zalvano& f);
void rechne_m_9_3(Form1_Zalvano& f);
void rechne_m_9_4(Form1_Zalvano& f);

// Options 1 to 3 pay at year end, 4 to 6 at the start, so 10_1_3 and 10_1_4 invert 10_2, not 10_1.
void formel_m_10(Form1_Zalvano& f);
void rechne_m_10_1(Form1_Zalvano& f);
void rechne_m_10_2(Form1_Zalvano& f);
void rechne_m_10_1_1(Form1_Zalvano& f);
void rechne_m_10_1_2(Form1_Zalvano& f);
void rechne_m_10_1_3(Form1_Zalvano& f);
void rechne_m_10_1_4(Form1_Zalvano& f);

void formel_m_11(Form1_Zalvano& f);
void rechne_m_11_1(Form1_Zalvano& f);
void rechne_m_11_2(Form1_Zalvano& f);
void rechne_m_11_1_1(Form1_Zalvano& f);
void rechne_m_11_1_2(Form1_Zalvano& f);
void rechne_m_11_1_3(Form1_Zalvano& f);
// Reads Ko, p, Kn, n from rows 1 to 4, while 11_1_2 reads Kn, Ko, p, n.
void rechne_m_11_1_4(Form1_Zalvano& f);

void formel_m_12(Form1_Zalvano& f);
void rechne_m_12_1(Form1_Zalvano& f);
void rechne_m_12_2(Form1_Zalvano& f);
void rechne_m_12_1_1(Form1_Zalvano& f);
void rechne_m_12_1_2(Form1_Zalvano& f);
void rechne_m_12_1_3(Form1_Zalvano& f);
void rechne_m_12_1_4(Form1_Zalvano& f);

// With p = 0 both directions use S = Rn * n.
void formel_m_13(Form1_Zalvano& f);
void rechne_m_13_1(Form1_Zalvano& f);
void rechne_m_13_2(Form1_Zalvano& f);
