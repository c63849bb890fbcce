#pragma once
// Dreiecke: Höhen aus 2 Seiten und 1 Seitenhöhe, Seitenhalbierende, Winkelhalbierende.
class Form1_Zalvano;

// a * ha = b * hb
void formel_m_42(Form1_Zalvano& f);
void rechne_m_42_1(Form1_Zalvano& f);
void rechne_m_42_2(Form1_Zalvano& f);
void rechne_m_42_3(Form1_Zalvano& f);
void rechne_m_42_4(Form1_Zalvano& f);

// 4 sa² = 2 b² + 2 c² - a² and its twins
void formel_m_43(Form1_Zalvano& f);
void rechne_m_43_1(Form1_Zalvano& f);
void rechne_m_43_2(Form1_Zalvano& f);
void rechne_m_43_3(Form1_Zalvano& f);
void rechne_m_44_1(Form1_Zalvano& f);
void rechne_m_44_2(Form1_Zalvano& f);
void rechne_m_44_3(Form1_Zalvano& f);
void rechne_m_45_1(Form1_Zalvano& f);
void rechne_m_45_2(Form1_Zalvano& f);
void rechne_m_45_3(Form1_Zalvano& f);
void rechne_m_43_1_1(Form1_Zalvano& f);
void rechne_m_43_1_2(Form1_Zalvano& f);
void rechne_m_43_1_3(Form1_Zalvano& f);

// w_alpha = 2 / (b + c) * sqrt(b c s (s - a)) and its twins; the sides with the sign choice
void formel_m_46(Form1_Zalvano& f);
void rechne_m_46_1(Form1_Zalvano& f);
void rechne_m_46_2(Form1_Zalvano& f);
void rechne_m_46_3(Form1_Zalvano& f);
void rechne_m_47_1(Form1_Zalvano& f);
void rechne_m_47_2(Form1_Zalvano& f);
void rechne_m_47_3(Form1_Zalvano& f);
