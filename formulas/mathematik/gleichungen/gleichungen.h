#pragma once
// Gleichungen: Umformungen nach x, reinquadratische und quadratische Gleichungen mit Diskriminante,
// lineare Gleichungssysteme mit zwei Unbekannten und ihre Determinante.
class Form1_Zalvano;

// Umformungen nach x
void formel_m_14(Form1_Zalvano& f); // a * x = b
void rechne_m_14_1(Form1_Zalvano& f);
void rechne_m_14_2(Form1_Zalvano& f);
void formel_m_15(Form1_Zalvano& f); // a + x = b
void rechne_m_15_1(Form1_Zalvano& f);
void rechne_m_15_2(Form1_Zalvano& f);
void formel_m_16(Form1_Zalvano& f); // a - x = b
void rechne_m_16_1(Form1_Zalvano& f);
void rechne_m_16_2(Form1_Zalvano& f);
void formel_m_17(Form1_Zalvano& f); // x / a = b
void rechne_m_17_1(Form1_Zalvano& f);
void rechne_m_17_2(Form1_Zalvano& f);
void formel_m_18(Form1_Zalvano& f); // a * x + b = c
void rechne_m_18_1(Form1_Zalvano& f);
void rechne_m_18_2(Form1_Zalvano& f);
void formel_m_19(Form1_Zalvano& f); // a * x - b = c
void rechne_m_19_1(Form1_Zalvano& f);
void rechne_m_19_2(Form1_Zalvano& f);
void formel_m_20(Form1_Zalvano& f); // b - a * x = c
void rechne_m_20_1(Form1_Zalvano& f);
void rechne_m_20_2(Form1_Zalvano& f);
void formel_m_21(Form1_Zalvano& f); // a / x = b
void rechne_m_21_1(Form1_Zalvano& f);
void rechne_m_21_2(Form1_Zalvano& f);
void formel_m_22(Form1_Zalvano& f); // a / x + b = c
void rechne_m_22_1(Form1_Zalvano& f);
void rechne_m_22_2(Form1_Zalvano& f);

// Quadratische Gleichungen
void formel_m_23(Form1_Zalvano& f); // x² = a
void rechne_m_23_1(Form1_Zalvano& f);
void rechne_m_23_2(Form1_Zalvano& f);
void rechne_m_23_3(Form1_Zalvano& f);
void formel_m_24(Form1_Zalvano& f); // a * x² + b * x + c = 0
void rechne_m_24_1(Form1_Zalvano& f);
void rechne_m_24_2(Form1_Zalvano& f);
void rechne_m_24_1_1(Form1_Zalvano& f);
void rechne_m_24_1_2(Form1_Zalvano& f);
void rechne_m_24_1_3(Form1_Zalvano& f);
void formel_m_25(Form1_Zalvano& f); // D = b² - 4 * a * c
void rechne_m_25_1(Form1_Zalvano& f);
void rechne_m_25_1_1(Form1_Zalvano& f);
void rechne_m_25_1_2(Form1_Zalvano& f);
void rechne_m_25_1_3(Form1_Zalvano& f);

// Lineare Gleichungssysteme
void formel_m_26(Form1_Zalvano& f); // x und y nach der Cramerschen Regel
void rechne_m_26_1(Form1_Zalvano& f);
void rechne_m_26_2(Form1_Zalvano& f);
void rechne_m_26_3(Form1_Zalvano& f);
void formel_m_27(Form1_Zalvano& f); // D = (a * d) - (b * c)
void rechne_m_27_1(Form1_Zalvano& f);
