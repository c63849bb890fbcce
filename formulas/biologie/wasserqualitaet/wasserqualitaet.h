/*
 * Declares four selectors with their solvers: b_18 and b_19 choose among four rearrangements, b_20
 * and b_21 among three. Each solver labels its rows, reads them and writes one result, so it
 * shares no values with its neighbours.
 */
#pragma once
// Ökologie - Qualität des Wassers: Plankton- und Schwebstoffgehalt, Sauerstoffbestimmung, -sättigung,
// -defizit.
class Form1_Zalvano;

void formel_b_18(Form1_Zalvano& f);
void rechne_b_18_1(Form1_Zalvano& f);
void rechne_b_18_2(Form1_Zalvano& f);
void rechne_b_18_3(Form1_Zalvano& f);
void rechne_b_18_4(Form1_Zalvano& f);

void formel_b_19(Form1_Zalvano& f);
void rechne_b_19_1(Form1_Zalvano& f);
void rechne_b_19_2(Form1_Zalvano& f);
void rechne_b_19_3(Form1_Zalvano& f);
void rechne_b_19_4(Form1_Zalvano& f);

void formel_b_20(Form1_Zalvano& f);
void rechne_b_20_1(Form1_Zalvano& f);
void rechne_b_20_2(Form1_Zalvano& f);
void rechne_b_20_3(Form1_Zalvano& f);

void formel_b_21(Form1_Zalvano& f);
void rechne_b_21_1(Form1_Zalvano& f);
void rechne_b_21_2(Form1_Zalvano& f);
void rechne_b_21_3(Form1_Zalvano& f);
