/*
 * Declares fifteen independent formula groups, numbered 51 to 65, and holds no code or state of
 * its own. Each group pairs one formel_ function with three rechne_ functions whose final digit
 * runs from 1 to 3. All of them return nothing and take the form by reference, so a result can
 * only reach the caller through that form or another side effect. Form1_Zalvano is just
 * forward-declared, which is enough for a reference parameter; code that touches members of the
 * form has to include its full definition.
 */
#pragma once
// Mechanik: Impuls und Drehimpuls, Arbeit, Energie und Leistung (je zwei Zeilen, drei Optionen).
class Form1_Zalvano;

// The signature is the same across the header. The capacitor, force and power groups put such
// rechne_ functions together into one list for waehle, so a function with other parameters would
// no longer fit there.
void formel_p_51(Form1_Zalvano& f);
void rechne_p_51_1(Form1_Zalvano& f);
void rechne_p_51_2(Form1_Zalvano& f);
void rechne_p_51_3(Form1_Zalvano& f);

void formel_p_52(Form1_Zalvano& f);
void rechne_p_52_1(Form1_Zalvano& f);
void rechne_p_52_2(Form1_Zalvano& f);
void rechne_p_52_3(Form1_Zalvano& f);

void formel_p_53(Form1_Zalvano& f);
void rechne_p_53_1(Form1_Zalvano& f);
void rechne_p_53_2(Form1_Zalvano& f);
void rechne_p_53_3(Form1_Zalvano& f);

void formel_p_54(Form1_Zalvano& f);
void rechne_p_54_1(Form1_Zalvano& f);
void rechne_p_54_2(Form1_Zalvano& f);
void rechne_p_54_3(Form1_Zalvano& f);

void formel_p_55(Form1_Zalvano& f);
void rechne_p_55_1(Form1_Zalvano& f);
void rechne_p_55_2(Form1_Zalvano& f);
void rechne_p_55_3(Form1_Zalvano& f);

void formel_p_56(Form1_Zalvano& f);
void rechne_p_56_1(Form1_Zalvano& f);
void rechne_p_56_2(Form1_Zalvano& f);
void rechne_p_56_3(Form1_Zalvano& f);

void formel_p_57(Form1_Zalvano& f);
void rechne_p_57_1(Form1_Zalvano& f);
void rechne_p_57_2(Form1_Zalvano& f);
void rechne_p_57_3(Form1_Zalvano& f);

void formel_p_58(Form1_Zalvano& f);
void rechne_p_58_1(Form1_Zalvano& f);
void rechne_p_58_2(Form1_Zalvano& f);
void rechne_p_58_3(Form1_Zalvano& f);

void formel_p_59(Form1_Zalvano& f);
void rechne_p_59_1(Form1_Zalvano& f);
void rechne_p_59_2(Form1_Zalvano& f);
void rechne_p_59_3(Form1_Zalvano& f);

void formel_p_60(Form1_Zalvano& f);
void rechne_p_60_1(Form1_Zalvano& f);
void rechne_p_60_2(Form1_Zalvano& f);
void rechne_p_60_3(Form1_Zalvano& f);

void formel_p_61(Form1_Zalvano& f);
void rechne_p_61_1(Form1_Zalvano& f);
void rechne_p_61_2(Form1_Zalvano& f);
void rechne_p_61_3(Form1_Zalvano& f);

void formel_p_62(Form1_Zalvano& f);
void rechne_p_62_1(Form1_Zalvano& f);
void rechne_p_62_2(Form1_Zalvano& f);
void rechne_p_62_3(Form1_Zalvano& f);

void formel_p_63(Form1_Zalvano& f);
void rechne_p_63_1(Form1_Zalvano& f);
void rechne_p_63_2(Form1_Zalvano& f);
void rechne_p_63_3(Form1_Zalvano& f);

void formel_p_64(Form1_Zalvano& f);
void rechne_p_64_1(Form1_Zalvano& f);
void rechne_p_64_2(Form1_Zalvano& f);
void rechne_p_64_3(Form1_Zalvano& f);

void formel_p_65(Form1_Zalvano& f);
void rechne_p_65_1(Form1_Zalvano& f);
void rechne_p_65_2(Form1_Zalvano& f);
void rechne_p_65_3(Form1_Zalvano& f);
