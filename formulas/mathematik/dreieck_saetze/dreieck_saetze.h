#pragma once
// Dreieck allgemein: Sinussatz, Kosinussatz, Fläche aus 1 Seite und 3 Winkeln.
class Form1_Zalvano;

// a / sin(alpha) = b / sin(beta) = c / sin(gamma)
void formel_m_174(Form1_Zalvano& f);
void rechne_m_174_1(Form1_Zalvano& f);
void rechne_m_174_2(Form1_Zalvano& f);
void rechne_m_174_3(Form1_Zalvano& f);
void rechne_m_174_1_1(Form1_Zalvano& f);
void rechne_m_174_4(Form1_Zalvano& f);
void rechne_m_174_5(Form1_Zalvano& f);
void rechne_m_174_1_2(Form1_Zalvano& f);

// a² = b² + c² - 2 b c cos(alpha) and its twins for b² and c²
void formel_m_175(Form1_Zalvano& f);
void rechne_m_175_1_1(Form1_Zalvano& f);
void rechne_m_175_1(Form1_Zalvano& f);
void rechne_m_175_1_2(Form1_Zalvano& f);
void rechne_m_175_1_3(Form1_Zalvano& f);
void rechne_m_176_1(Form1_Zalvano& f);
void rechne_m_175_2_1(Form1_Zalvano& f);
void rechne_m_175_2(Form1_Zalvano& f);
void rechne_m_175_2_2(Form1_Zalvano& f);
void rechne_m_175_2_3(Form1_Zalvano& f);
void rechne_m_176_2(Form1_Zalvano& f);
void rechne_m_175_3_1(Form1_Zalvano& f);
void rechne_m_175_3(Form1_Zalvano& f);
void rechne_m_175_3_2(Form1_Zalvano& f);
void rechne_m_175_3_3(Form1_Zalvano& f);
void rechne_m_176_3(Form1_Zalvano& f);

// A = a² sin(beta) sin(gamma) / (2 sin(alpha)) in three forms
void formel_m_177(Form1_Zalvano& f);
void rechne_m_177_1(Form1_Zalvano& f);
void rechne_m_177_1_1(Form1_Zalvano& f);
void rechne_m_177_1_2(Form1_Zalvano& f);
void rechne_m_177_1_3(Form1_Zalvano& f);
void rechne_m_177_1_4(Form1_Zalvano& f);
void rechne_m_177_2(Form1_Zalvano& f);
void rechne_m_177_2_1(Form1_Zalvano& f);
void rechne_m_177_2_2(Form1_Zalvano& f);
void rechne_m_177_2_3(Form1_Zalvano& f);
void rechne_m_177_2_4(Form1_Zalvano& f);
void rechne_m_177_3(Form1_Zalvano& f);
void rechne_m_177_3_1(Form1_Zalvano& f);
void rechne_m_177_3_2(Form1_Zalvano& f);
void rechne_m_177_3_3(Form1_Zalvano& f);
void rechne_m_177_3_4(Form1_Zalvano& f);
