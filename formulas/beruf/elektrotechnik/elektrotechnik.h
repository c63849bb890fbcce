/*
 * Declares the circuit, transformer, star and delta formulas e_82 to e_99 as free functions that
 * work on one form passed by reference. Each formel function sets up the options and hands the
 * matching rechne functions on as a list; each rechne function labels its rows and writes a
 * result, or shows the formula picture alone. No state is declared here, so the form is the sole
 * argument they share.
 */
#pragma once
// Elektrotechnik: Reihen- und Parallelschaltung, Transformator, Stern- und Dreieckschaltung.
class Form1_Zalvano;

void formel_e_82(Form1_Zalvano& f);
void rechne_e_82_1(Form1_Zalvano& f);
void rechne_e_82_2(Form1_Zalvano& f);

void formel_e_83(Form1_Zalvano& f);
void rechne_e_83_1(Form1_Zalvano& f);
void rechne_e_83_2(Form1_Zalvano& f);

// The groups follow the subject rather than the number, so the series circuit formulas e_89 and
// e_85 stand before the parallel circuit formula e_84.
void formel_e_89(Form1_Zalvano& f);
void rechne_e_89_1(Form1_Zalvano& f);

// The first of the five calculations shows the basic formula; the other four each solve for one
// quantity.
void formel_e_85(Form1_Zalvano& f);
void rechne_e_85_1(Form1_Zalvano& f);
void rechne_e_85_2(Form1_Zalvano& f);
void rechne_e_85_3(Form1_Zalvano& f);
void rechne_e_85_4(Form1_Zalvano& f);
void rechne_e_85_5(Form1_Zalvano& f);

void formel_e_84(Form1_Zalvano& f);
void rechne_e_84_1(Form1_Zalvano& f);
void rechne_e_84_2(Form1_Zalvano& f);

void formel_e_88(Form1_Zalvano& f);
void rechne_e_88_1(Form1_Zalvano& f);

void formel_e_86(Form1_Zalvano& f);
void rechne_e_86_1(Form1_Zalvano& f);
void rechne_e_86_2(Form1_Zalvano& f);

void formel_e_87(Form1_Zalvano& f);
void rechne_e_87_1(Form1_Zalvano& f);
void rechne_e_87_2(Form1_Zalvano& f);
void rechne_e_87_3(Form1_Zalvano& f);

void formel_e_90(Form1_Zalvano& f);
void rechne_e_90_1(Form1_Zalvano& f);
void rechne_e_90_2(Form1_Zalvano& f);
void rechne_e_90_3(Form1_Zalvano& f);
void rechne_e_90_4(Form1_Zalvano& f);
void rechne_e_90_5(Form1_Zalvano& f);

void formel_e_91(Form1_Zalvano& f);
void rechne_e_91_1(Form1_Zalvano& f);
void rechne_e_91_2(Form1_Zalvano& f);
void rechne_e_91_3(Form1_Zalvano& f);
void rechne_e_91_4(Form1_Zalvano& f);
void rechne_e_91_5(Form1_Zalvano& f);

void formel_e_92(Form1_Zalvano& f);
void rechne_e_92_1(Form1_Zalvano& f);
void rechne_e_92_2(Form1_Zalvano& f);
void rechne_e_92_3(Form1_Zalvano& f);
void rechne_e_92_4(Form1_Zalvano& f);
void rechne_e_92_5(Form1_Zalvano& f);

void formel_e_93(Form1_Zalvano& f);
void rechne_e_93_1(Form1_Zalvano& f);
void rechne_e_93_2(Form1_Zalvano& f);
void rechne_e_93_3(Form1_Zalvano& f);

void formel_e_94(Form1_Zalvano& f);
void rechne_e_94_1(Form1_Zalvano& f);
void rechne_e_94_2(Form1_Zalvano& f);
void rechne_e_94_3(Form1_Zalvano& f);

// Four calculations, because the phase angle joins power, voltage and current as a fourth
// quantity.
void formel_e_95(Form1_Zalvano& f);
void rechne_e_95_1(Form1_Zalvano& f);
void rechne_e_95_2(Form1_Zalvano& f);
void rechne_e_95_3(Form1_Zalvano& f);
void rechne_e_95_4(Form1_Zalvano& f);

void formel_e_96(Form1_Zalvano& f);
void rechne_e_96_1(Form1_Zalvano& f);

void formel_e_97(Form1_Zalvano& f);
void rechne_e_97_1(Form1_Zalvano& f);
void rechne_e_97_2(Form1_Zalvano& f);

void formel_e_98(Form1_Zalvano& f);
void rechne_e_98_1(Form1_Zalvano& f);
void rechne_e_98_2(Form1_Zalvano& f);

void formel_e_99(Form1_Zalvano& f);
void rechne_e_99_1(Form1_Zalvano& f);
