#pragma once
// Kugelabschnitt (Kugelsegment) - Kreisradius, Mantelfläche, Oberfläche, Volumen, und Winkelmaße -
// Umrechnung (Grad - Bogenmaß). Kreisradius and Mantelfläche run the sector's and the cylinder's
// calculations unchanged.
class Form1_Zalvano;

void formel_m_162_kugelabschnitt(Form1_Zalvano& f);
void formel_m_139_kugelabschnitt(Form1_Zalvano& f);

void formel_m_168(Form1_Zalvano& f);
void rechne_m_168_1(Form1_Zalvano& f);   // Ao
void rechne_m_168_1_1(Form1_Zalvano& f); // R, with the sign choice
void rechne_m_168_1_2(Form1_Zalvano& f); // r
void rechne_m_168_1_3(Form1_Zalvano& f); // h

void formel_m_169(Form1_Zalvano& f);
void rechne_m_169_1(Form1_Zalvano& f);   // V
void rechne_m_169_1_1(Form1_Zalvano& f); // r

void formel_m_170(Form1_Zalvano& f);
void rechne_m_170_1(Form1_Zalvano& f); // rad -> Grad
void rechne_m_170_2(Form1_Zalvano& f); // Grad -> rad
