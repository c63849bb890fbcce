#pragma once
// Dreieck allgemein: Fläche aus Grundseite und Höhe, aus 2 Seiten und 1 Winkel, aus 3 Seiten; Umfang,
// Umkreisradius, Höhen aus 2 Seiten und Umkreisradius. The calculation functions that other formulas
// run (the half perimeter rechne_m_51_1_4 among them) depend on nothing but the boxes they read.
class Form1_Zalvano;

// A = g * h / 2, listed twice ("Fläche" and "Höhe" first)
void formel_m_48(Form1_Zalvano& f);
void formel_m_48_hoehe(Form1_Zalvano& f);
void rechne_m_48_1(Form1_Zalvano& f);
void rechne_m_48_2(Form1_Zalvano& f);
void rechne_m_48_3(Form1_Zalvano& f);

// A = a * b * sin(gamma) / 2 in three forms
void formel_m_49(Form1_Zalvano& f);
void rechne_m_49_1(Form1_Zalvano& f);
void rechne_m_49_2(Form1_Zalvano& f);
void rechne_m_49_3(Form1_Zalvano& f);
void rechne_m_49_1_1(Form1_Zalvano& f);
void rechne_m_49_1_2(Form1_Zalvano& f);
void rechne_m_49_1_3(Form1_Zalvano& f);
void rechne_m_49_2_1(Form1_Zalvano& f);
void rechne_m_49_2_2(Form1_Zalvano& f);
void rechne_m_49_2_3(Form1_Zalvano& f);
void rechne_m_49_3_1(Form1_Zalvano& f);
void rechne_m_49_3_2(Form1_Zalvano& f);
void rechne_m_49_3_3(Form1_Zalvano& f);

// u = a + b + c
void formel_m_50(Form1_Zalvano& f);
void rechne_m_50_1(Form1_Zalvano& f);
void rechne_m_50_2(Form1_Zalvano& f);
void rechne_m_50_3(Form1_Zalvano& f);
void rechne_m_50_4(Form1_Zalvano& f);

// Heron: A = sqrt(s (s - a) (s - b) (s - c)); s = (a + b + c) / 2
void formel_m_51(Form1_Zalvano& f);
void rechne_m_51_1(Form1_Zalvano& f);
void rechne_m_51_1_1(Form1_Zalvano& f);
void rechne_m_51_1_2(Form1_Zalvano& f);
void rechne_m_51_1_3(Form1_Zalvano& f);
void rechne_m_51_1_4(Form1_Zalvano& f); // s from a, b, c in rows 1 to 3

// r = a * b * c / (4 A)
void formel_m_52(Form1_Zalvano& f);
void rechne_m_52_1(Form1_Zalvano& f);
void rechne_m_52_1_1(Form1_Zalvano& f);
void rechne_m_52_1_2(Form1_Zalvano& f);
void rechne_m_52_1_3(Form1_Zalvano& f);
void rechne_m_52_1_4(Form1_Zalvano& f);

// ha = b * c / (2 r), hb = a * c / (2 r), hc = a * b / (2 r)
void formel_m_53(Form1_Zalvano& f);
void rechne_m_53_1(Form1_Zalvano& f);
void rechne_m_53_2(Form1_Zalvano& f);
void rechne_m_53_3(Form1_Zalvano& f);
void rechne_m_53_1_1(Form1_Zalvano& f);
void rechne_m_53_1_2(Form1_Zalvano& f);
void rechne_m_53_1_3(Form1_Zalvano& f);
void rechne_m_53_2_1(Form1_Zalvano& f);
void rechne_m_53_2_2(Form1_Zalvano& f);
void rechne_m_53_2_3(Form1_Zalvano& f);
void rechne_m_53_3_1(Form1_Zalvano& f);
void rechne_m_53_3_2(Form1_Zalvano& f);
void rechne_m_53_3_3(Form1_Zalvano& f);
