/*
 * Entry points for six Doppler cases: each formel function offers its four rechne functions in the
 * order fE, fS, speed, c, and each of these solves the case's equation for one quantity from three
 * input rows.
 */
#pragma once
// Doppler Effekt: bewegter Sender, bewegter Empfänger (jeweils hin und weg) und für Licht.
class Form1_Zalvano;

void formel_p_102(Form1_Zalvano& f);
void rechne_p_102_1(Form1_Zalvano& f);
void rechne_p_102_2(Form1_Zalvano& f);
void rechne_p_102_1_1(Form1_Zalvano& f);
void rechne_p_102_1_2(Form1_Zalvano& f);

void formel_p_103(Form1_Zalvano& f);
void rechne_p_103_1(Form1_Zalvano& f);
void rechne_p_103_2(Form1_Zalvano& f);
void rechne_p_103_1_1(Form1_Zalvano& f);
void rechne_p_103_1_2(Form1_Zalvano& f);

void formel_p_104(Form1_Zalvano& f);
void rechne_p_104_1(Form1_Zalvano& f);
void rechne_p_104_2(Form1_Zalvano& f);
void rechne_p_104_1_1(Form1_Zalvano& f);
void rechne_p_104_1_2(Form1_Zalvano& f);

void formel_p_105(Form1_Zalvano& f);
void rechne_p_105_1(Form1_Zalvano& f);
void rechne_p_105_2(Form1_Zalvano& f);
void rechne_p_105_1_1(Form1_Zalvano& f);
void rechne_p_105_1_2(Form1_Zalvano& f);

void formel_p_106(Form1_Zalvano& f);
void rechne_p_106_1(Form1_Zalvano& f);
void rechne_p_106_2(Form1_Zalvano& f);
void rechne_p_106_1_1(Form1_Zalvano& f);
void rechne_p_106_1_2(Form1_Zalvano& f);

// Uses the inverse fraction of 106: v / c = 0.6 gives fE = fS / 2 here and 2 * fS there, and
// solving for v or c flips the sign.
void formel_p_107(Form1_Zalvano& f);
void rechne_p_107_1(Form1_Zalvano& f);
void rechne_p_107_2(Form1_Zalvano& f);
void rechne_p_107_1_1(Form1_Zalvano& f);
void rechne_p_107_1_2(Form1_Zalvano& f);
