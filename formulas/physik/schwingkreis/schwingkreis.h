/*
 * Declares free functions for a family of physics formulas, which take the form by reference and
 * return nothing, so input and result have to pass through that form or other shared state. For
 * each formula number there is one formel_ function and a group of rechne_ functions with the same
 * number. Their identical signature lets the rechne_ functions stand together in one list of
 * choices. The forward declaration is enough because only references to the form appear here; code
 * that uses its members needs the full class.
 */
#pragma once
// Schwingung und Wellen: Kreisfrequenz, Weg- und Beschleunigung-Zeit-Gesetz, elektromagnetische
// Periodendauer, Frequenz des Schwingkreises (ungedämpft und gedämpft), Abklingkoeffizient und die
// Ausbreitungsgeschwindigkeit elektromagnetischer Wellen.
class Form1_Zalvano;

void formel_p_101(Form1_Zalvano& f);
void rechne_p_101_1(Form1_Zalvano& f);
void rechne_p_101_2(Form1_Zalvano& f);

void formel_p_114(Form1_Zalvano& f);
void rechne_p_114_1(Form1_Zalvano& f);
void rechne_p_114_2(Form1_Zalvano& f);
void rechne_p_114_1_1(Form1_Zalvano& f);
void rechne_p_114_1_2(Form1_Zalvano& f);
void rechne_p_114_1_3(Form1_Zalvano& f);

void formel_p_115(Form1_Zalvano& f);
void rechne_p_115_1(Form1_Zalvano& f);
void rechne_p_115_1_1(Form1_Zalvano& f);
void rechne_p_115_1_2(Form1_Zalvano& f);
void rechne_p_115_1_3(Form1_Zalvano& f);

void formel_p_175(Form1_Zalvano& f);
void rechne_p_175_1(Form1_Zalvano& f);
void rechne_p_175_2(Form1_Zalvano& f);
void rechne_p_175_3(Form1_Zalvano& f);

void formel_p_176(Form1_Zalvano& f);
void rechne_p_176_1(Form1_Zalvano& f);
void rechne_p_176_1_1(Form1_Zalvano& f);
void rechne_p_176_1_2(Form1_Zalvano& f);

void formel_p_177(Form1_Zalvano& f);
void rechne_p_177_1(Form1_Zalvano& f);
void rechne_p_177_1_1(Form1_Zalvano& f);
void rechne_p_177_1_2(Form1_Zalvano& f);
void rechne_p_177_1_3(Form1_Zalvano& f);

void formel_p_178(Form1_Zalvano& f);
void rechne_p_178_1(Form1_Zalvano& f);
void rechne_p_178_2(Form1_Zalvano& f);
void rechne_p_178_3(Form1_Zalvano& f);

void formel_p_179(Form1_Zalvano& f);
void rechne_p_179_1(Form1_Zalvano& f);
void rechne_p_179_1_1(Form1_Zalvano& f);
void rechne_p_179_1_2(Form1_Zalvano& f);
