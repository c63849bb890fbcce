/*
 * Declares the entry points of five formula groups, b_3 to b_6 and b_14, each with one formel_
 * function and its rechne_ functions. They take the form by reference, so the forward declaration
 * is enough here and code that only passes the form on needs no full definition.
 */
#pragma once
// Biochemie - Diffusion: 1. und 2. ficksches Gesetz, Membran, Diffusionspotential.
class Form1_Zalvano;

void formel_b_3(Form1_Zalvano& f);
void rechne_b_3_1(Form1_Zalvano& f);
void rechne_b_3_2(Form1_Zalvano& f);
void rechne_b_3_3(Form1_Zalvano& f);
void rechne_b_3_1_1(Form1_Zalvano& f);
void rechne_b_3_4(Form1_Zalvano& f);
void rechne_b_3_5(Form1_Zalvano& f);
void rechne_b_3_6(Form1_Zalvano& f);

void formel_b_4(Form1_Zalvano& f);
void rechne_b_4_1(Form1_Zalvano& f);
void rechne_b_4_2(Form1_Zalvano& f);
void rechne_b_4_3(Form1_Zalvano& f);

void formel_b_5(Form1_Zalvano& f);
void rechne_b_5_1(Form1_Zalvano& f);
void rechne_b_5_2(Form1_Zalvano& f);
void rechne_b_5_3(Form1_Zalvano& f);

void formel_b_6(Form1_Zalvano& f);
void rechne_b_6_1(Form1_Zalvano& f);
void rechne_b_6_2(Form1_Zalvano& f);
void rechne_b_6_3(Form1_Zalvano& f);
// Suffixes do not follow declaration order: b_6_1_1 stands between b_6_3 and b_6_4.
void rechne_b_6_1_1(Form1_Zalvano& f);
void rechne_b_6_4(Form1_Zalvano& f);
void rechne_b_6_1_2(Form1_Zalvano& f);
void rechne_b_6_1_3(Form1_Zalvano& f);
void rechne_b_6_5(Form1_Zalvano& f);

void formel_b_14(Form1_Zalvano& f);
void rechne_b_14_1(Form1_Zalvano& f);
void rechne_b_14_2(Form1_Zalvano& f);
void rechne_b_14_3(Form1_Zalvano& f);
void rechne_b_14_4(Form1_Zalvano& f);
void rechne_b_14_5(Form1_Zalvano& f);
