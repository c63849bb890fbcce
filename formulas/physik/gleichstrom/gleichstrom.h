#pragma once
// Elektrizitätslehre: Gleichstrom (Spannung, Stromstärke, Widerstand, Leistung, Arbeit, Widerstandsgesetz)
// und elektrisches Feld (Ladung, coulombsches Gesetz, Feldstärke, Flussdichte, Fluss, Potential).
// Widerstand, Leistung, Arbeit und Widerstandsgesetz stehen auch in der Liste Beruf (Elektrotechnik).
class Form1_Zalvano;

void formel_p_144(Form1_Zalvano& f);
void rechne_p_144_1(Form1_Zalvano& f);
void rechne_p_144_2(Form1_Zalvano& f);
void rechne_p_144_3(Form1_Zalvano& f);

void formel_p_145(Form1_Zalvano& f);
void rechne_p_145_1(Form1_Zalvano& f);
void rechne_p_145_2(Form1_Zalvano& f);
void rechne_p_145_3(Form1_Zalvano& f);

// auch "Elektrotechnik - Ohmsches Gesetz"
void formel_p_146(Form1_Zalvano& f);
void rechne_p_146_1(Form1_Zalvano& f);
void rechne_p_146_2(Form1_Zalvano& f);
void rechne_p_146_3(Form1_Zalvano& f);

// auch "Elektrotechnik - Leistung - Gleichstrom"
void formel_p_147(Form1_Zalvano& f);
void rechne_p_147_1(Form1_Zalvano& f);
void rechne_p_147_2(Form1_Zalvano& f);
void rechne_p_147_3(Form1_Zalvano& f);

// auch "Elektrotechnik - elektrische Arbeit"
void formel_p_148(Form1_Zalvano& f);
void rechne_p_148_1(Form1_Zalvano& f);
void rechne_p_148_2(Form1_Zalvano& f);
void rechne_p_148_3(Form1_Zalvano& f);
void rechne_p_148_4(Form1_Zalvano& f);

// auch "Elektrotechnik - Leiterwiderstand"
void formel_p_149(Form1_Zalvano& f);
void rechne_p_149_1_1(Form1_Zalvano& f);
void rechne_p_149_1(Form1_Zalvano& f);
void rechne_p_149_2(Form1_Zalvano& f);
void rechne_p_149_3(Form1_Zalvano& f);

void formel_p_150(Form1_Zalvano& f);
void rechne_p_150_1(Form1_Zalvano& f);
void rechne_p_150_2(Form1_Zalvano& f);

void formel_p_151(Form1_Zalvano& f);
void rechne_p_151_1(Form1_Zalvano& f);
void rechne_p_151_2(Form1_Zalvano& f);
void rechne_p_151_1_1(Form1_Zalvano& f);
void rechne_p_151_1_2(Form1_Zalvano& f);
void rechne_p_151_3(Form1_Zalvano& f);

void formel_p_152(Form1_Zalvano& f);
void rechne_p_152_1(Form1_Zalvano& f);
void rechne_p_152_2(Form1_Zalvano& f);
void rechne_p_152_3(Form1_Zalvano& f);

void formel_p_153(Form1_Zalvano& f);
void rechne_p_153_1(Form1_Zalvano& f);
void rechne_p_153_2(Form1_Zalvano& f);
void rechne_p_153_3(Form1_Zalvano& f);

void formel_p_154(Form1_Zalvano& f);
void rechne_p_154_1(Form1_Zalvano& f);
void rechne_p_154_1_1(Form1_Zalvano& f);
void rechne_p_154_2(Form1_Zalvano& f);

void formel_p_155(Form1_Zalvano& f);
void rechne_p_155_1(Form1_Zalvano& f);
void rechne_p_155_2(Form1_Zalvano& f);
void rechne_p_155_3(Form1_Zalvano& f);

void formel_p_156(Form1_Zalvano& f);
void rechne_p_156_1(Form1_Zalvano& f);
void rechne_p_156_2(Form1_Zalvano& f);
void rechne_p_156_3(Form1_Zalvano& f);
