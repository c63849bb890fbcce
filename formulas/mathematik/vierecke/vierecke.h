#pragma once
// Vierecke: Quadrat und Rhombus (Umfang, Fläche), Trapez, Parallelogramm, Drachenviereck, Sehnenviereck.
class Form1_Zalvano;

// Vierecke Quadrat - Umfang; die Raute rechnet mit denselben Funktionen
void formel_m_68(Form1_Zalvano& f);
void formel_m_68_raute(Form1_Zalvano& f);
void rechne_m_68_1(Form1_Zalvano& f);
void rechne_m_68_2(Form1_Zalvano& f);

// Vierecke Rhombus (Raute) - Fläche(gegeben: Diagonalen)
void formel_m_72_raute(Form1_Zalvano& f);
void rechne_m_72_1(Form1_Zalvano& f);
void rechne_m_72_2(Form1_Zalvano& f);
void rechne_m_72_3(Form1_Zalvano& f);

// Vierecke Rhombus (Raute) - Fläche(gegeben: Seitenlänge, Winkel)
void formel_m_73(Form1_Zalvano& f);
void rechne_m_73_1(Form1_Zalvano& f);
void rechne_m_73_2(Form1_Zalvano& f);
void rechne_m_73_1_1(Form1_Zalvano& f);

// Vierecke Trapez
void formel_m_74(Form1_Zalvano& f); // Mittelparallele
void rechne_m_74_1(Form1_Zalvano& f);
void rechne_m_74_2(Form1_Zalvano& f);
void rechne_m_74_3(Form1_Zalvano& f);
void formel_m_75_trapez(Form1_Zalvano& f); // Umfang
void rechne_m_75_1(Form1_Zalvano& f);
void rechne_m_75_2(Form1_Zalvano& f);
void rechne_m_75_3(Form1_Zalvano& f);
void rechne_m_75_4(Form1_Zalvano& f);
void rechne_m_75_5(Form1_Zalvano& f);
void formel_m_76(Form1_Zalvano& f); // Fläche aus a, c, h
void rechne_m_76_1(Form1_Zalvano& f);
void rechne_m_76_2(Form1_Zalvano& f);
void rechne_m_76_3(Form1_Zalvano& f);
void rechne_m_76_4(Form1_Zalvano& f);
void formel_m_77(Form1_Zalvano& f); // Fläche aus Mittelparallele und Höhe
void rechne_m_77_1(Form1_Zalvano& f);
void rechne_m_77_2(Form1_Zalvano& f);
void rechne_m_77_3(Form1_Zalvano& f);

// Vierecke Parallelogramm
void formel_m_78(Form1_Zalvano& f); // Diagonalen
void rechne_m_78_1(Form1_Zalvano& f);
void rechne_m_78_2(Form1_Zalvano& f);
void rechne_m_78_3(Form1_Zalvano& f);
void rechne_m_78_4(Form1_Zalvano& f);
void formel_m_79(Form1_Zalvano& f); // Umfang
void rechne_m_79_1(Form1_Zalvano& f);
void rechne_m_79_2(Form1_Zalvano& f);
void rechne_m_79_3(Form1_Zalvano& f);
void formel_m_80(Form1_Zalvano& f); // Fläche aus Seite und Höhe
void rechne_m_80_1(Form1_Zalvano& f);
void rechne_m_80_2(Form1_Zalvano& f);
void rechne_m_80_3(Form1_Zalvano& f);
void formel_m_81(Form1_Zalvano& f); // Fläche aus zwei Seiten und Winkel
void rechne_m_81_1(Form1_Zalvano& f);
void rechne_m_81_2(Form1_Zalvano& f);
void rechne_m_81_3(Form1_Zalvano& f);
void rechne_m_81_1_1(Form1_Zalvano& f);

// Vierecke Drachenviereck
void formel_m_82(Form1_Zalvano& f); // Umfang
void rechne_m_82_1(Form1_Zalvano& f);
void rechne_m_82_2(Form1_Zalvano& f);
void rechne_m_82_3(Form1_Zalvano& f);
void formel_m_72_drachen(Form1_Zalvano& f); // Fläche aus den Diagonalen
void rechne_m_72_1_drachen(Form1_Zalvano& f);
void rechne_m_72_2_drachen(Form1_Zalvano& f);
void rechne_m_72_3_drachen(Form1_Zalvano& f);

// Vierecke Sehnenviereck
void formel_m_75_sehnenviereck(Form1_Zalvano& f); // Umfang
void rechne_m_75_1_sehnenviereck(Form1_Zalvano& f);
void rechne_m_75_2_sehnenviereck(Form1_Zalvano& f);
void rechne_m_75_3_sehnenviereck(Form1_Zalvano& f);
void rechne_m_75_4_sehnenviereck(Form1_Zalvano& f);
void rechne_m_75_5_sehnenviereck(Form1_Zalvano& f);
void formel_m_85(Form1_Zalvano& f); // Diagonalen (Satz des Ptolemäus)
void rechne_m_85_1(Form1_Zalvano& f);
void rechne_m_85_2(Form1_Zalvano& f);
void rechne_m_85_3(Form1_Zalvano& f);
void rechne_m_85_4(Form1_Zalvano& f);
void rechne_m_85_5(Form1_Zalvano& f);
void rechne_m_85_6(Form1_Zalvano& f);
void formel_m_86(Form1_Zalvano& f); // Fläche (Formel des Brahmagupta)
void rechne_m_86_1(Form1_Zalvano& f);
void rechne_m_86_1_1(Form1_Zalvano& f);
void rechne_m_86_1_2(Form1_Zalvano& f);
void rechne_m_86_1_3(Form1_Zalvano& f);
void rechne_m_86_1_4(Form1_Zalvano& f);
void rechne_m_86_1_5(Form1_Zalvano& f);
