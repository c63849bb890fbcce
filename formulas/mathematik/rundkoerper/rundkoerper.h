#pragma once
// Runde Körper: Kreiszylinder, Hohlzylinder, Kreiskegel, Kegelstumpf, Kugel, Kugelschicht und
// Kugelausschnitt. The diameter/radius, lateral-surface and circle-radius calculations are shared with
// other solids' principals and run unchanged whichever principal calls them.
class Form1_Zalvano;

// Durchmesser / Radius (Kreiszylinder, Kreiskegel, Kugel)
void formel_m_89_zylinder(Form1_Zalvano& f);
void formel_m_89_kegel(Form1_Zalvano& f);
void formel_m_89_kugel(Form1_Zalvano& f);
void rechne_m_89_1_koerper(Form1_Zalvano& f); // d from r
void rechne_m_89_2_koerper(Form1_Zalvano& f); // r from d

// Kreiszylinder gerade - Mantelfläche (also Kugelschicht and Kugelabschnitt)
void formel_m_139(Form1_Zalvano& f);
void formel_m_139_kugelschicht(Form1_Zalvano& f);
void rechne_m_139_1(Form1_Zalvano& f); // Am
void rechne_m_139_2(Form1_Zalvano& f); // r
void rechne_m_139_3(Form1_Zalvano& f); // h

// Kreiszylinder gerade - Oberfläche, Volumen
void formel_m_140(Form1_Zalvano& f);
void rechne_m_140_1(Form1_Zalvano& f);
void rechne_m_140_3(Form1_Zalvano& f);
void rechne_m_140_1_1(Form1_Zalvano& f);
void formel_m_141(Form1_Zalvano& f);
void rechne_m_141_1(Form1_Zalvano& f);
void rechne_m_141_2(Form1_Zalvano& f);
void rechne_m_141_3(Form1_Zalvano& f);

// Hohlzylinder gerade - Wanddicke, Mantelfläche, Oberfläche, Volumen
void formel_m_142(Form1_Zalvano& f);
void rechne_m_142_1(Form1_Zalvano& f);
void rechne_m_142_2(Form1_Zalvano& f);
void rechne_m_142_3(Form1_Zalvano& f);
void formel_m_143(Form1_Zalvano& f);
void rechne_m_143_1(Form1_Zalvano& f);
void rechne_m_143_2(Form1_Zalvano& f);
void rechne_m_143_3(Form1_Zalvano& f);
void rechne_m_143_4(Form1_Zalvano& f);
void formel_m_144(Form1_Zalvano& f);
void rechne_m_144_1(Form1_Zalvano& f);
void rechne_m_144_1_1(Form1_Zalvano& f);
void rechne_m_144_1_2(Form1_Zalvano& f);
void rechne_m_144_1_3(Form1_Zalvano& f);
void formel_m_145(Form1_Zalvano& f);
void rechne_m_145_1(Form1_Zalvano& f);
void rechne_m_145_1_1(Form1_Zalvano& f);
void rechne_m_145_1_2(Form1_Zalvano& f);
void rechne_m_145_1_3(Form1_Zalvano& f);

// Kreiskegel gerade - Mantellinie, Mantelfläche, Oberfläche, Volumen
void formel_m_147(Form1_Zalvano& f);
void rechne_m_147_1(Form1_Zalvano& f);
void rechne_m_147_2(Form1_Zalvano& f);
void rechne_m_147_3(Form1_Zalvano& f);
void formel_m_148(Form1_Zalvano& f);
void rechne_m_148_1(Form1_Zalvano& f);
void rechne_m_148_1_1(Form1_Zalvano& f);
void rechne_m_148_1_2(Form1_Zalvano& f);
void formel_m_149(Form1_Zalvano& f);
void rechne_m_149_1(Form1_Zalvano& f);
void rechne_m_149_1_1(Form1_Zalvano& f);
void rechne_m_149_1_2(Form1_Zalvano& f);
void formel_m_150(Form1_Zalvano& f);
void rechne_m_150_1(Form1_Zalvano& f);
void rechne_m_150_1_1(Form1_Zalvano& f);
void rechne_m_150_1_2(Form1_Zalvano& f);

// Kegelstumpf gerade - Mantelfläche, Oberfläche, Volumen, Körperhöhe
void formel_m_152(Form1_Zalvano& f);
void rechne_m_152_1(Form1_Zalvano& f);
void rechne_m_152_1_1(Form1_Zalvano& f);
void rechne_m_152_1_2(Form1_Zalvano& f);
void rechne_m_152_1_3(Form1_Zalvano& f);
void formel_m_153(Form1_Zalvano& f);
void rechne_m_153_1(Form1_Zalvano& f);
void rechne_m_153_1_1(Form1_Zalvano& f);
void rechne_m_153_1_2(Form1_Zalvano& f);
void rechne_m_153_1_3(Form1_Zalvano& f);
void formel_m_154(Form1_Zalvano& f);
void rechne_m_154_1(Form1_Zalvano& f);
void rechne_m_154_1_1(Form1_Zalvano& f);
void rechne_m_154_1_2(Form1_Zalvano& f);
void rechne_m_154_1_3(Form1_Zalvano& f);
void formel_m_155(Form1_Zalvano& f);
void rechne_m_155_1(Form1_Zalvano& f);
void rechne_m_155_1_1(Form1_Zalvano& f);
void rechne_m_155_1_2(Form1_Zalvano& f);
void rechne_m_155_1_3(Form1_Zalvano& f);

// Kugel - Oberfläche, Volumen
void formel_m_157(Form1_Zalvano& f);
void rechne_m_157_1(Form1_Zalvano& f);
void rechne_m_157_2(Form1_Zalvano& f);
void formel_m_158(Form1_Zalvano& f);
void rechne_m_158_1(Form1_Zalvano& f);
void rechne_m_158_2(Form1_Zalvano& f);

// Kugelschicht (Kugelzone) - Oberfläche, Volumen
void formel_m_160(Form1_Zalvano& f);
void rechne_m_160_1(Form1_Zalvano& f);
void rechne_m_160_1_1(Form1_Zalvano& f);
void rechne_m_160_1_2(Form1_Zalvano& f);
void rechne_m_160_1_3(Form1_Zalvano& f);
void rechne_m_160_1_4(Form1_Zalvano& f);
void formel_m_161(Form1_Zalvano& f);
void rechne_m_161_1(Form1_Zalvano& f);
void rechne_m_161_1_1(Form1_Zalvano& f);
void rechne_m_161_1_2(Form1_Zalvano& f);
void rechne_m_161_1_3(Form1_Zalvano& f);

// Kugelausschnitt (Kugelsektor) - Kreisradius (also Kugelabschnitt), Mantelfläche, Oberfläche, Volumen
void formel_m_162(Form1_Zalvano& f);
void rechne_m_162_1(Form1_Zalvano& f);   // R; hint "h < 2r, r >= R" in row 3, refuses h > 2r
void rechne_m_162_1_1(Form1_Zalvano& f); // r
void rechne_m_162_1_2(Form1_Zalvano& f); // h, with the sign choice
void formel_m_163(Form1_Zalvano& f);
void rechne_m_163_1(Form1_Zalvano& f);
void rechne_m_163_2(Form1_Zalvano& f);
void rechne_m_163_3(Form1_Zalvano& f);
void formel_m_164(Form1_Zalvano& f);
void rechne_m_164_1(Form1_Zalvano& f);
void rechne_m_164_1_1(Form1_Zalvano& f);
void formel_m_165(Form1_Zalvano& f);
void rechne_m_165_1(Form1_Zalvano& f);
void rechne_m_165_1_1(Form1_Zalvano& f);
void rechne_m_165_1_2(Form1_Zalvano& f);
