/*
 * Offers each oscillation formula as a choice of the quantity to solve for and calculates the
 * chosen rearrangement. A formel_ function names the options and hands over the matching rechne_
 * functions in the same order, so position alone ties an option to its calculation. A rechne_
 * function then labels the rows, reads its inputs from them and reports one result. No values are
 * kept between two calculations except through the form.
 */
#pragma once
// Schwingung und Wellen: Kraftgesetze, Schwingungsenergien und die Periodendauern von Fadenpendel,
// Federschwinger, Torsionspendel und physikalischem Pendel.
class Form1_Zalvano;

void formel_p_79(Form1_Zalvano& f);
void rechne_p_79_1(Form1_Zalvano& f);
void rechne_p_79_2(Form1_Zalvano& f);
void rechne_p_79_3(Form1_Zalvano& f);

void formel_p_80(Form1_Zalvano& f);
void rechne_p_80_1(Form1_Zalvano& f);
void rechne_p_80_2(Form1_Zalvano& f);
void rechne_p_80_3(Form1_Zalvano& f);

void formel_p_81(Form1_Zalvano& f);
void rechne_p_81_1(Form1_Zalvano& f);
void rechne_p_81_2(Form1_Zalvano& f);
void rechne_p_81_3(Form1_Zalvano& f);

void formel_p_82(Form1_Zalvano& f);
void rechne_p_82_1(Form1_Zalvano& f);
void rechne_p_82_2(Form1_Zalvano& f);
void rechne_p_82_3(Form1_Zalvano& f);
void rechne_p_82_4(Form1_Zalvano& f);

void formel_p_83(Form1_Zalvano& f);
void rechne_p_83_1(Form1_Zalvano& f);
void rechne_p_83_2(Form1_Zalvano& f);

void formel_p_84(Form1_Zalvano& f);
void rechne_p_84_1(Form1_Zalvano& f);
void rechne_p_84_2(Form1_Zalvano& f);
void rechne_p_84_3(Form1_Zalvano& f);

void formel_p_85(Form1_Zalvano& f);
void rechne_p_85_1(Form1_Zalvano& f);
void rechne_p_85_2(Form1_Zalvano& f);
void rechne_p_85_3(Form1_Zalvano& f);

void formel_p_86(Form1_Zalvano& f);
void rechne_p_86_1(Form1_Zalvano& f);
void rechne_p_86_2(Form1_Zalvano& f);
void rechne_p_86_3(Form1_Zalvano& f);
void rechne_p_86_4(Form1_Zalvano& f);
