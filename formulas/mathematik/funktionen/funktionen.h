#pragma once
// Funktionen (Ursprungsgerade, Geradengleichung, Steigung, Parabel), Kombinatorik und Strahlensätze.
class Form1_Zalvano;

// Funktionen - Gerade durch den Ursprung
void formel_m_28(Form1_Zalvano& f);
void rechne_m_28_1(Form1_Zalvano& f);
void rechne_m_28_2(Form1_Zalvano& f);
void rechne_m_28_3(Form1_Zalvano& f);

// Funktionen - Geradengleichung (lineare Funktion)
void formel_m_29(Form1_Zalvano& f);
void rechne_m_29_1(Form1_Zalvano& f);
void rechne_m_29_2(Form1_Zalvano& f);
void rechne_m_29_3(Form1_Zalvano& f);
void rechne_m_29_4(Form1_Zalvano& f);
void rechne_m_29_1_2(Form1_Zalvano& f);

// Funktionen - Steigung durch 2 Punkte
void formel_m_30(Form1_Zalvano& f);
void rechne_m_30_1(Form1_Zalvano& f);
void rechne_m_30_1_1(Form1_Zalvano& f);
void rechne_m_30_1_2(Form1_Zalvano& f);
void rechne_m_30_1_3(Form1_Zalvano& f);
void rechne_m_30_1_4(Form1_Zalvano& f);

// Funktionen - Parabel (quadratische Funktion)
void formel_m_31(Form1_Zalvano& f);
void rechne_m_31_1(Form1_Zalvano& f);
void rechne_m_31_1_1(Form1_Zalvano& f);
void rechne_m_31_1_2(Form1_Zalvano& f);
void rechne_m_31_1_3(Form1_Zalvano& f);
void rechne_m_31_1_4(Form1_Zalvano& f);
void rechne_m_31_2(Form1_Zalvano& f);

// Kombinatorik
void formel_m_32(Form1_Zalvano& f); // Fakultät
void rechne_m_32_1(Form1_Zalvano& f);
void formel_m_32_permutation(Form1_Zalvano& f);
void rechne_m_32_1_permutation(Form1_Zalvano& f);
void formel_m_33(Form1_Zalvano& f); // Binominalkoeffizient
void rechne_m_33_1(Form1_Zalvano& f);
void formel_m_34(Form1_Zalvano& f); // Kombination ohne Wiederholung
void rechne_m_34_1(Form1_Zalvano& f);
void formel_m_35(Form1_Zalvano& f); // Kombination mit Wiederholung
void rechne_m_35_1(Form1_Zalvano& f);
void formel_m_36(Form1_Zalvano& f); // Variation ohne Wiederholung
void rechne_m_36_1(Form1_Zalvano& f);
void formel_m_37(Form1_Zalvano& f); // Variation mit Wiederholung
void rechne_m_37_1(Form1_Zalvano& f);

// Planimetrie - Strahlensatz - Verhältnis von Strahlenabschnitten
void formel_m_39(Form1_Zalvano& f);
void rechne_m_39_1_1(Form1_Zalvano& f);
void rechne_m_39_1(Form1_Zalvano& f);
void rechne_m_39_2(Form1_Zalvano& f);
void rechne_m_39_3(Form1_Zalvano& f);
void rechne_m_39_4(Form1_Zalvano& f);

// Planimetrie - Strahlensatz - Verhältnis von Strahlen.u.Parallelenabschnitten
void formel_m_40(Form1_Zalvano& f);
void rechne_m_40_1_1(Form1_Zalvano& f);
void rechne_m_40_1(Form1_Zalvano& f);
void rechne_m_40_2(Form1_Zalvano& f);
void rechne_m_40_3(Form1_Zalvano& f);
void rechne_m_40_4(Form1_Zalvano& f);
void rechne_m_40_1_2(Form1_Zalvano& f);
void rechne_m_40_1_3(Form1_Zalvano& f);

// Planimetrie - Strahlensatz - Verhältnis von Parallelenabschnitten
void formel_m_41(Form1_Zalvano& f);
void rechne_m_41_1_1(Form1_Zalvano& f);
void rechne_m_41_1(Form1_Zalvano& f);
void rechne_m_41_2(Form1_Zalvano& f);
void rechne_m_41_3(Form1_Zalvano& f);
void rechne_m_41_4(Form1_Zalvano& f);
