/*
 * Declares the formulas for belt, gear and worm drives, where each drive has a drive formula
 * followed by its transmission ratio. A formel function sets up the choice of rearrangements and
 * hands over the rechne functions of its number, which read the rows and compute.
 */
#pragma once
// Maschinenbau - Übersetzung: Riementrieb, Zahnradtrieb und Schneckentrieb.
class Form1_Zalvano;

void formel_e_117(Form1_Zalvano& f);
// In the three groups with five calculations, the one ending in _1 only shows the basic formula;
// the other four each solve for one quantity.
void rechne_e_117_1(Form1_Zalvano& f);
void rechne_e_117_2(Form1_Zalvano& f);
void rechne_e_117_3(Form1_Zalvano& f);
void rechne_e_117_4(Form1_Zalvano& f);
void rechne_e_117_5(Form1_Zalvano& f);

void formel_e_118(Form1_Zalvano& f);
void rechne_e_118_1(Form1_Zalvano& f);
void rechne_e_118_2(Form1_Zalvano& f);
void rechne_e_118_3(Form1_Zalvano& f);

void formel_e_119(Form1_Zalvano& f);
void rechne_e_119_1(Form1_Zalvano& f);
void rechne_e_119_2(Form1_Zalvano& f);
void rechne_e_119_3(Form1_Zalvano& f);
void rechne_e_119_4(Form1_Zalvano& f);
void rechne_e_119_5(Form1_Zalvano& f);

void formel_e_120(Form1_Zalvano& f);
void rechne_e_120_1(Form1_Zalvano& f);
void rechne_e_120_2(Form1_Zalvano& f);
void rechne_e_120_3(Form1_Zalvano& f);

void formel_e_121(Form1_Zalvano& f);
void rechne_e_121_1(Form1_Zalvano& f);
void rechne_e_121_2(Form1_Zalvano& f);
void rechne_e_121_3(Form1_Zalvano& f);
void rechne_e_121_4(Form1_Zalvano& f);
void rechne_e_121_5(Form1_Zalvano& f);

void formel_e_122(Form1_Zalvano& f);
void rechne_e_122_1(Form1_Zalvano& f);
void rechne_e_122_2(Form1_Zalvano& f);
void rechne_e_122_3(Form1_Zalvano& f);
