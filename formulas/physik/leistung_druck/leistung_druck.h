/*
 * Declares one void function per menu entry and per calculation for power, efficiency, density and
 * pressure, grouped by a shared number. The functions return nothing and take the form by
 * reference, so what they show has to reach the user through the form. The forward declaration of
 * Form1_Zalvano is enough for these signatures, and an includer needs the full class only if it
 * uses the form itself.
 */
#pragma once
// Mechanik: Leistung, Wirkungsgrad, Dichte, Druck, Schweredruck, hydraulische Anlagen, Überdruck und
// hydrostatischer Druck.
class Form1_Zalvano;

// p_66 is the only group here with four calculations; the others have three.
void formel_p_66(Form1_Zalvano& f);
void rechne_p_66_1(Form1_Zalvano& f);
void rechne_p_66_2(Form1_Zalvano& f);
void rechne_p_66_3(Form1_Zalvano& f);
void rechne_p_66_4(Form1_Zalvano& f);

// auch unter "Metallbau - Leistung - geradlinige Bewegung"
void formel_p_67(Form1_Zalvano& f);
void rechne_p_67_1(Form1_Zalvano& f);
void rechne_p_67_2(Form1_Zalvano& f);
void rechne_p_67_3(Form1_Zalvano& f);

void formel_p_68(Form1_Zalvano& f);
void rechne_p_68_1(Form1_Zalvano& f);
void rechne_p_68_2(Form1_Zalvano& f);
void rechne_p_68_3(Form1_Zalvano& f);

// auch unter "Metallbau - Wirkungsgrad - Gesamtwirkungsgrad"
void formel_p_69(Form1_Zalvano& f);
void rechne_p_69_1(Form1_Zalvano& f);
void rechne_p_69_2(Form1_Zalvano& f);
void rechne_p_69_3(Form1_Zalvano& f);

void formel_p_70(Form1_Zalvano& f);
void rechne_p_70_1(Form1_Zalvano& f);
void rechne_p_70_2(Form1_Zalvano& f);
void rechne_p_70_3(Form1_Zalvano& f);

void formel_p_71(Form1_Zalvano& f);
void rechne_p_71_1(Form1_Zalvano& f);
void rechne_p_71_2(Form1_Zalvano& f);
void rechne_p_71_3(Form1_Zalvano& f);

void formel_p_72(Form1_Zalvano& f);
void rechne_p_72_1(Form1_Zalvano& f);
void rechne_p_72_2(Form1_Zalvano& f);
void rechne_p_72_3(Form1_Zalvano& f);

void formel_p_73(Form1_Zalvano& f);
void rechne_p_73_1(Form1_Zalvano& f);
void rechne_p_73_2(Form1_Zalvano& f);
void rechne_p_73_3(Form1_Zalvano& f);

void formel_p_74(Form1_Zalvano& f);
void rechne_p_74_1(Form1_Zalvano& f);
void rechne_p_74_2(Form1_Zalvano& f);
void rechne_p_74_3(Form1_Zalvano& f);

void formel_p_75(Form1_Zalvano& f);
void rechne_p_75_1(Form1_Zalvano& f);
void rechne_p_75_2(Form1_Zalvano& f);
void rechne_p_75_3(Form1_Zalvano& f);

// The group numbers jump from 75 to 206 here, so a new group cannot be numbered by simply counting
// on from the one above.
void formel_p_206(Form1_Zalvano& f);
void rechne_p_206_1(Form1_Zalvano& f);
void rechne_p_206_2(Form1_Zalvano& f);
void rechne_p_206_3(Form1_Zalvano& f);

void formel_p_207(Form1_Zalvano& f);
void rechne_p_207_1(Form1_Zalvano& f);
void rechne_p_207_2(Form1_Zalvano& f);
void rechne_p_207_3(Form1_Zalvano& f);
