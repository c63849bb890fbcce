#pragma once
// Mechanik - Hydraulik: Volumenstrom, Kolbengeschwindigkeit, Kolbenkraft, Verhältnisse zweier Kolben,
// abgegebene und zugeführte Leistung.
class Form1_Zalvano;

void formel_p_208(Form1_Zalvano& f);
void rechne_p_208_1(Form1_Zalvano& f);
void rechne_p_208_2(Form1_Zalvano& f);
void rechne_p_208_3(Form1_Zalvano& f);

void formel_p_208_kolben(Form1_Zalvano& f);
void rechne_p_208_3_kolben(Form1_Zalvano& f);
void rechne_p_208_1_kolben(Form1_Zalvano& f);
void rechne_p_208_2_kolben(Form1_Zalvano& f);

void formel_p_210(Form1_Zalvano& f);
void rechne_p_210_1(Form1_Zalvano& f);
void rechne_p_210_2(Form1_Zalvano& f);
void rechne_p_210_3(Form1_Zalvano& f);
void rechne_p_210_4(Form1_Zalvano& f);

void formel_p_211(Form1_Zalvano& f);
void rechne_p_211_1(Form1_Zalvano& f);
void rechne_p_211_2(Form1_Zalvano& f);
void rechne_p_211_3(Form1_Zalvano& f);
void rechne_p_211_4(Form1_Zalvano& f);
void rechne_p_211_5(Form1_Zalvano& f);
void rechne_p_211_6(Form1_Zalvano& f);
void rechne_p_211_7(Form1_Zalvano& f);

void formel_p_212(Form1_Zalvano& f);
void rechne_p_212_1(Form1_Zalvano& f);
void rechne_p_212_2(Form1_Zalvano& f);
void rechne_p_212_3(Form1_Zalvano& f);

void formel_p_213(Form1_Zalvano& f);
void rechne_p_213_1(Form1_Zalvano& f);
void rechne_p_213_2(Form1_Zalvano& f);
void rechne_p_213_3(Form1_Zalvano& f);
