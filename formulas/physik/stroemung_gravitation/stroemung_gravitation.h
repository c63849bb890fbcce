/*
 * Groups free functions by formula number: one formel_p_N and beside it three to six rechne_p_N
 * functions. They all return void and take just a Form1_Zalvano reference, so no value passes
 * through parameters or return values, and a whole group fits into one list of function pointers.
 * The forward declaration is enough for these signatures, because a reference to an incomplete
 * type may be declared; a source that uses members of the form needs its full definition.
 */
#pragma once
// Mechanik: Strömung (Kontinuitätsgleichung, stokessches Gesetz, Strömungswiderstand, mittlere
// Strömungsgeschwindigkeit), Gravitation (Feldstärke, Arbeit, kosmische Geschwindigkeiten) und der
// Luftverbrauch eines Pneumatikzylinders.
class Form1_Zalvano;

void formel_p_76(Form1_Zalvano& f);
void rechne_p_76_1(Form1_Zalvano& f);
void rechne_p_76_2(Form1_Zalvano& f);
void rechne_p_76_3(Form1_Zalvano& f);

void formel_p_77(Form1_Zalvano& f);
void rechne_p_77_1(Form1_Zalvano& f);
void rechne_p_77_2(Form1_Zalvano& f);
void rechne_p_77_3(Form1_Zalvano& f);
void rechne_p_77_4(Form1_Zalvano& f);

void formel_p_78(Form1_Zalvano& f);
void rechne_p_78_1(Form1_Zalvano& f);
void rechne_p_78_2(Form1_Zalvano& f);
void rechne_p_78_3(Form1_Zalvano& f);
void rechne_p_78_4(Form1_Zalvano& f);
void rechne_p_78_5(Form1_Zalvano& f);

void formel_p_108(Form1_Zalvano& f);
void rechne_p_108_1(Form1_Zalvano& f);
void rechne_p_108_2(Form1_Zalvano& f);
void rechne_p_108_3(Form1_Zalvano& f);
// Stands after _3 here, whereas the heat header puts the _1_1 functions directly behind _1. The
// order of declarations has no effect on calls.
void rechne_p_108_1_1(Form1_Zalvano& f);
void rechne_p_108_4(Form1_Zalvano& f);

void formel_p_109(Form1_Zalvano& f);
void rechne_p_109_1(Form1_Zalvano& f);
void rechne_p_109_2(Form1_Zalvano& f);
void rechne_p_109_3(Form1_Zalvano& f);

void formel_p_110(Form1_Zalvano& f);
void rechne_p_110_1(Form1_Zalvano& f);
void rechne_p_110_2(Form1_Zalvano& f);
void rechne_p_110_3(Form1_Zalvano& f);

void formel_p_111(Form1_Zalvano& f);
void rechne_p_111_1(Form1_Zalvano& f);
void rechne_p_111_2(Form1_Zalvano& f);
void rechne_p_111_3(Form1_Zalvano& f);

void formel_p_112(Form1_Zalvano& f);
void rechne_p_112_1(Form1_Zalvano& f);
void rechne_p_112_2(Form1_Zalvano& f);
void rechne_p_112_3(Form1_Zalvano& f);

void formel_p_113(Form1_Zalvano& f);
void rechne_p_113_1(Form1_Zalvano& f);
void rechne_p_113_2(Form1_Zalvano& f);
void rechne_p_113_3(Form1_Zalvano& f);

void formel_p_205(Form1_Zalvano& f);
void rechne_p_205_1(Form1_Zalvano& f);
void rechne_p_205_2(Form1_Zalvano& f);
void rechne_p_205_3(Form1_Zalvano& f);
void rechne_p_205_4(Form1_Zalvano& f);
void rechne_p_205_5(Form1_Zalvano& f);
void rechne_p_205_6(Form1_Zalvano& f);
