#pragma once
// Dreieck rechtwinklig (Fläche, Höhensatz, Satz des Pythagoras, Kathetensatz, Sinus, Kosinus, Tangens) und
// Dreieck gleichseitig (Fläche, Höhe, Umfang).
class Form1_Zalvano;

// Fläche aus den beiden Katheten: A = a * b / 2
void formel_m_55(Form1_Zalvano& f);
void rechne_m_55_1(Form1_Zalvano& f);
void rechne_m_55_2(Form1_Zalvano& f);
void rechne_m_55_3(Form1_Zalvano& f);

// Fläche aus Hypothenuse und Höhe: A = c * h / 2
void formel_m_56(Form1_Zalvano& f);
void rechne_m_56_1(Form1_Zalvano& f);
void rechne_m_56_2(Form1_Zalvano& f);
void rechne_m_56_3(Form1_Zalvano& f);

// Höhensatz: h² = p * q
void formel_m_57(Form1_Zalvano& f);
void rechne_m_57_1(Form1_Zalvano& f);
void rechne_m_57_2(Form1_Zalvano& f);
void rechne_m_57_3(Form1_Zalvano& f);

// Satz des Pythagoras: c² = a² + b²; die Wurzelformen mit Vorzeichenwahl
void formel_m_58(Form1_Zalvano& f);
void rechne_m_58_1_1(Form1_Zalvano& f);
void rechne_m_58_1(Form1_Zalvano& f);
void rechne_m_58_2(Form1_Zalvano& f);
void rechne_m_58_3(Form1_Zalvano& f);

// Kathetensatz: a² = c * p
void formel_m_59(Form1_Zalvano& f);
void rechne_m_59_1(Form1_Zalvano& f);
void rechne_m_59_2(Form1_Zalvano& f);
void rechne_m_59_3(Form1_Zalvano& f);

// Kathetensatz: b² = c * q
void formel_m_60(Form1_Zalvano& f);
void rechne_m_60_1(Form1_Zalvano& f);
void rechne_m_60_2(Form1_Zalvano& f);
void rechne_m_60_3(Form1_Zalvano& f);
void rechne_m_60_4(Form1_Zalvano& f);

// Dreieck gleichseitig: A = a² * sqrt(3) / 4, h = a * sqrt(3) / 2, u = 3 * a
void formel_m_61(Form1_Zalvano& f);
void rechne_m_61_1(Form1_Zalvano& f);
void rechne_m_61_2(Form1_Zalvano& f);
void formel_m_62(Form1_Zalvano& f);
void rechne_m_62_1(Form1_Zalvano& f);
void rechne_m_62_2(Form1_Zalvano& f);
void formel_m_63(Form1_Zalvano& f);
void rechne_m_63_1(Form1_Zalvano& f);
void rechne_m_63_2(Form1_Zalvano& f);

// Definitionen: sin(alpha) = a / c, cos(alpha) = b / c, tan(alpha) = a / b
void formel_m_171(Form1_Zalvano& f);
void rechne_m_171_1(Form1_Zalvano& f);
void rechne_m_171_2(Form1_Zalvano& f);
void rechne_m_171_3(Form1_Zalvano& f);
void formel_m_172(Form1_Zalvano& f);
void rechne_m_172_1(Form1_Zalvano& f);
void rechne_m_172_2(Form1_Zalvano& f);
void rechne_m_172_3(Form1_Zalvano& f);
void formel_m_173(Form1_Zalvano& f);
void rechne_m_173_1(Form1_Zalvano& f);
void rechne_m_173_2(Form1_Zalvano& f);
void rechne_m_173_3(Form1_Zalvano& f);
