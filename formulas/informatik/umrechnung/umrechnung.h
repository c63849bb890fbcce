#pragma once
// Umrechnung zwischen dezimaler, hexadezimaler und binärer Schreibweise. Jede Umrechnung ist nur ihre
// Hauptfunktion: keine Varianten, keine Optionsbuttons.
class Form1_Zalvano;

void formel_i_1_1(Form1_Zalvano& f); // Dezimal zu Binär
void formel_i_1_2(Form1_Zalvano& f); // Hexadezimal zu Binär
void formel_i_1_3(Form1_Zalvano& f); // Dezimal zu Hexadezimal
void formel_i_1_4(Form1_Zalvano& f); // Hexadezimal zu Dezimal
void formel_i_1_5(Form1_Zalvano& f); // Binär zu Dezimal
void formel_i_1_6(Form1_Zalvano& f); // Binär zu Hexadezimal
