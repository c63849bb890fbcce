#pragma once
// Dachdecker: Walmdach verschiedene Dachneigung (Gradlänge, Walmlänge, Dachflächen) und
// Walmdach außermittigem First. Beide Walmdachformen teilen sich Seiten- und Gesamtfläche.
class Form1_Zalvano;

// Walmdach verschiedene Dachneigung
void formel_e_24(Form1_Zalvano& f);
void rechne_e_24_1(Form1_Zalvano& f);
void rechne_e_24_2(Form1_Zalvano& f);
void rechne_e_24_3(Form1_Zalvano& f);

void formel_e_25(Form1_Zalvano& f);
void rechne_e_25_1(Form1_Zalvano& f);
void rechne_e_25_2(Form1_Zalvano& f);
void rechne_e_25_3(Form1_Zalvano& f);

void formel_e_26(Form1_Zalvano& f);
void rechne_e_26_1(Form1_Zalvano& f);
void rechne_e_26_2(Form1_Zalvano& f);
void rechne_e_26_3(Form1_Zalvano& f);

// auch unter "Walmdach außermittigem First - Dachfläche Seite"
void formel_e_27(Form1_Zalvano& f);
void rechne_e_27_1(Form1_Zalvano& f);
void rechne_e_27_2(Form1_Zalvano& f);
void rechne_e_27_3(Form1_Zalvano& f);
void rechne_e_27_4(Form1_Zalvano& f);
void rechne_e_27_5(Form1_Zalvano& f);

// auch unter "Walmdach außermittigem First - Dachfläche Gesamt"
void formel_e_17_dachneigung(Form1_Zalvano& f);
void rechne_e_17_1_dachneigung(Form1_Zalvano& f);
void rechne_e_17_2_dachneigung(Form1_Zalvano& f);
void rechne_e_17_3_dachneigung(Form1_Zalvano& f);
void rechne_e_17_4_dachneigung(Form1_Zalvano& f);
void rechne_e_17_5_dachneigung(Form1_Zalvano& f);

// Walmdach außermittigem First
void formel_e_29(Form1_Zalvano& f);
void rechne_e_29_1(Form1_Zalvano& f);
void rechne_e_29_2(Form1_Zalvano& f);
void rechne_e_29_3(Form1_Zalvano& f);

void formel_e_30(Form1_Zalvano& f);
void rechne_e_30_1(Form1_Zalvano& f);
void rechne_e_30_2(Form1_Zalvano& f);
void rechne_e_30_3(Form1_Zalvano& f);

void formel_e_31(Form1_Zalvano& f);
void rechne_e_31_1(Form1_Zalvano& f);
void rechne_e_31_2(Form1_Zalvano& f);
void rechne_e_31_3(Form1_Zalvano& f);

void formel_e_32(Form1_Zalvano& f);
void rechne_e_32_1(Form1_Zalvano& f);
void rechne_e_32_2(Form1_Zalvano& f);
void rechne_e_32_3(Form1_Zalvano& f);
void rechne_e_32_4(Form1_Zalvano& f);

// Fristlänge: rechnet mit rechne_e_23_1 bis rechne_e_23_4 der Firstlänge (verschiedene Dachneigung)
void formel_e_23_aussermittig(Form1_Zalvano& f);

void formel_e_33(Form1_Zalvano& f);
void rechne_e_33_1(Form1_Zalvano& f);
void rechne_e_33_2(Form1_Zalvano& f);
void rechne_e_33_3(Form1_Zalvano& f);

void formel_e_34(Form1_Zalvano& f);
void rechne_e_34_1(Form1_Zalvano& f);
void rechne_e_34_2(Form1_Zalvano& f);
void rechne_e_34_3(Form1_Zalvano& f);

void formel_e_35(Form1_Zalvano& f);
void rechne_e_35_1(Form1_Zalvano& f);
void rechne_e_35_2(Form1_Zalvano& f);
void rechne_e_35_3(Form1_Zalvano& f);

// Gradlänge gegeben Teilbreite / gegeben Walmlänge
void formel_e_37(Form1_Zalvano& f);
void rechne_e_37_1(Form1_Zalvano& f);
void rechne_e_37_2(Form1_Zalvano& f);
void rechne_e_37_3(Form1_Zalvano& f);

void formel_e_38(Form1_Zalvano& f);
void rechne_e_38_1(Form1_Zalvano& f);
void rechne_e_38_2(Form1_Zalvano& f);
void rechne_e_38_3(Form1_Zalvano& f);

// Dachbreite bis zum Frist
void formel_e_39(Form1_Zalvano& f);
void rechne_e_39_1(Form1_Zalvano& f);
void rechne_e_39_2(Form1_Zalvano& f);
void rechne_e_39_3(Form1_Zalvano& f);

// Dachfläche Giebel
void formel_e_40(Form1_Zalvano& f);
void rechne_e_40_1(Form1_Zalvano& f);
void rechne_e_40_2(Form1_Zalvano& f);
void rechne_e_40_3(Form1_Zalvano& f);
