#pragma once
// Elektrizitätslehre - Wechselstrom: Effektiv- und Scheitelwert der Spannung, Schein-, Wirk- und
// Blindleistung. Die Wirkleistung steht auch in der Liste Beruf ("Elektrotechnik - Leistung - Wechselstrom").
class Form1_Zalvano;

void formel_p_171(Form1_Zalvano& f);
void rechne_p_171_1(Form1_Zalvano& f);
void rechne_p_171_2(Form1_Zalvano& f);

void formel_p_172(Form1_Zalvano& f);
void rechne_p_172_1(Form1_Zalvano& f);
void rechne_p_172_2(Form1_Zalvano& f);
void rechne_p_172_3(Form1_Zalvano& f);

void formel_p_173(Form1_Zalvano& f);
void rechne_p_173_1(Form1_Zalvano& f);
void rechne_p_173_2(Form1_Zalvano& f);
void rechne_p_173_3(Form1_Zalvano& f);
void rechne_p_173_1_1(Form1_Zalvano& f);

void formel_p_174(Form1_Zalvano& f);
void rechne_p_174_1(Form1_Zalvano& f);
void rechne_p_174_2(Form1_Zalvano& f);
void rechne_p_174_3(Form1_Zalvano& f);
void rechne_p_174_1_1(Form1_Zalvano& f);
