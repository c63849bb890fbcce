/*
 * Declares the entry points of four commercial formulas. A formel_ function offers the variants of
 * its formula for choice, and a rechne_ function carries out one of them, with the form as the
 * only thing passed between them. Within a group the rechne_ functions stand in the order of that
 * choice, not in numerical order.
 */
#pragma once
// Kaufmännisches Rechnen: Währungsrechnen, Dreisatz, Prozentrechnung, Grundwert mit Zuschlag/Abschlag.
class Form1_Zalvano;

void formel_m_1(Form1_Zalvano& f);
void rechne_m_1_1(Form1_Zalvano& f);
void rechne_m_1_2(Form1_Zalvano& f);
void rechne_m_1_1_1(Form1_Zalvano& f);

void formel_m_2(Form1_Zalvano& f);
void rechne_m_2_1_1(Form1_Zalvano& f);
void rechne_m_2_1(Form1_Zalvano& f);
void rechne_m_2_2(Form1_Zalvano& f);
void rechne_m_2_1_2(Form1_Zalvano& f);
void rechne_m_2_1_3(Form1_Zalvano& f);
void rechne_m_2_1_4(Form1_Zalvano& f);
void rechne_m_2_1_5(Form1_Zalvano& f);
void rechne_m_2_1_6(Form1_Zalvano& f);
void rechne_m_2_1_7(Form1_Zalvano& f);
void rechne_m_2_1_8(Form1_Zalvano& f);

void formel_m_3(Form1_Zalvano& f);
void rechne_m_3_1(Form1_Zalvano& f);
void rechne_m_3_2(Form1_Zalvano& f);
void rechne_m_3_3(Form1_Zalvano& f);

void formel_m_4(Form1_Zalvano& f);
void rechne_m_4_1(Form1_Zalvano& f);
void rechne_m_4_1_1(Form1_Zalvano& f);
void rechne_m_4_1_2(Form1_Zalvano& f);
void rechne_m_4_2(Form1_Zalvano& f);
void rechne_m_4_2_1(Form1_Zalvano& f);
void rechne_m_4_2_2(Form1_Zalvano& f);
