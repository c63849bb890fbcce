#pragma once
// Vierecke Rechteck (Diagonalen, Umfang, Fläche), Quadrat (Diagonalen, Fläche aus Seite oder Diagonale) und
// Rhombus (Raute) - Diagonalen.
class Form1_Zalvano;

void formel_m_64(Form1_Zalvano& f); // Rechteck - Diagonalen
void rechne_m_64_1(Form1_Zalvano& f);
void rechne_m_64_2(Form1_Zalvano& f);
void rechne_m_64_3(Form1_Zalvano& f);
void formel_m_65(Form1_Zalvano& f); // Rechteck - Umfang
void rechne_m_65_1(Form1_Zalvano& f);
void rechne_m_65_2(Form1_Zalvano& f);
void rechne_m_65_3(Form1_Zalvano& f);
void formel_m_66(Form1_Zalvano& f); // Rechteck - Fläche
void rechne_m_66_1(Form1_Zalvano& f);
void rechne_m_66_2(Form1_Zalvano& f);
void rechne_m_66_3(Form1_Zalvano& f);

void formel_m_67(Form1_Zalvano& f); // Quadrat - Diagonalen
void rechne_m_67_1(Form1_Zalvano& f);
void rechne_m_67_2(Form1_Zalvano& f);
void formel_m_69(Form1_Zalvano& f); // Quadrat - Fläche (gegeben: Seite a)
void rechne_m_69_1(Form1_Zalvano& f);
void rechne_m_69_2(Form1_Zalvano& f);
void formel_m_70(Form1_Zalvano& f); // Quadrat - Fläche (gegeben: Diagonale e / f)
void rechne_m_70_1(Form1_Zalvano& f);
void rechne_m_70_2(Form1_Zalvano& f);

void formel_m_71(Form1_Zalvano& f); // Rhombus (Raute) - Diagonalen
void rechne_m_71_1(Form1_Zalvano& f);
void rechne_m_71_2(Form1_Zalvano& f);
void rechne_m_71_3(Form1_Zalvano& f);
