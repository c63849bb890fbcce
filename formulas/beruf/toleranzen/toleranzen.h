/*
 * Declares free functions for limit sizes and tolerances in numbered groups, one formel function
 * followed by its three rechne functions. They take the form by reference, so the forward
 * declaration is enough and an including file need not know the form's definition.
 */
#pragma once
// Maschinenbau: Grenzmaße und Toleranzen von Bohrungen und Wellen, Maschinenfähigkeit.
class Form1_Zalvano;

void formel_e_100(Form1_Zalvano& f);
void rechne_e_100_1(Form1_Zalvano& f);
void rechne_e_100_2(Form1_Zalvano& f);
void rechne_e_100_3(Form1_Zalvano& f);

void formel_e_101(Form1_Zalvano& f);
void rechne_e_101_1(Form1_Zalvano& f);
void rechne_e_101_2(Form1_Zalvano& f);
void rechne_e_101_3(Form1_Zalvano& f);

void formel_e_102(Form1_Zalvano& f);
void rechne_e_102_1(Form1_Zalvano& f);
void rechne_e_102_2(Form1_Zalvano& f);
void rechne_e_102_3(Form1_Zalvano& f);

// Toleranz für Wellen
void formel_e_102_wellen(Form1_Zalvano& f);
// The e_105 calculations are grouped under formel_e_102_wellen; look there for their entry point,
// since no formel_e_105 is declared here.
void rechne_e_105_1(Form1_Zalvano& f);
void rechne_e_105_2(Form1_Zalvano& f);
void rechne_e_105_3(Form1_Zalvano& f);

void formel_e_103(Form1_Zalvano& f);
void rechne_e_103_1(Form1_Zalvano& f);
void rechne_e_103_2(Form1_Zalvano& f);
void rechne_e_103_3(Form1_Zalvano& f);

void formel_e_104(Form1_Zalvano& f);
void rechne_e_104_1(Form1_Zalvano& f);
void rechne_e_104_2(Form1_Zalvano& f);
void rechne_e_104_3(Form1_Zalvano& f);

void formel_e_106(Form1_Zalvano& f);
void rechne_e_106_1(Form1_Zalvano& f);
void rechne_e_106_2(Form1_Zalvano& f);
void rechne_e_106_3(Form1_Zalvano& f);
