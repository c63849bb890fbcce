/*
 * Declares the circle, ring and segment calculations, which all work on the one form passed in by
 * reference. A formel_ function offers the quantities that can be solved for and hands over the
 * matching rechne_ functions; the chosen one labels the rows, reads its inputs and writes the
 * result. The shared number ties a formula to its solves, and the last digit follows the order of
 * the choices. Since the form appears only as a reference, the forward declaration is enough here.
 */
#pragma once
// Kreis (Umfang, Fläche, Radius/Durchmesser, Winkel, Bogen, Sektor), Kreisring und Kreisabschnitt.
class Form1_Zalvano;

// Kreis
void formel_m_87(Form1_Zalvano& f); // Umfang
void rechne_m_87_1(Form1_Zalvano& f);
void rechne_m_87_2(Form1_Zalvano& f);
void formel_m_88(Form1_Zalvano& f); // Fläche
void rechne_m_88_1(Form1_Zalvano& f);
void rechne_m_88_2(Form1_Zalvano& f);
void formel_m_89(Form1_Zalvano& f); // Radius <-> Durchmesser
void rechne_m_89_1(Form1_Zalvano& f);
void rechne_m_89_2(Form1_Zalvano& f);
void formel_m_90(Form1_Zalvano& f); // Sehnentangentenwinkel / Zentriwinkel
void rechne_m_90_1(Form1_Zalvano& f);
void rechne_m_90_2(Form1_Zalvano& f);
void formel_m_91(Form1_Zalvano& f); // Kreisbogen (Bogenmaß)
void rechne_m_91_1(Form1_Zalvano& f);
void rechne_m_91_2(Form1_Zalvano& f);
void rechne_m_91_3(Form1_Zalvano& f);
void formel_m_92(Form1_Zalvano& f); // Kreisbogen (Grad)
void rechne_m_92_1(Form1_Zalvano& f);
void rechne_m_92_2(Form1_Zalvano& f);
void rechne_m_92_3(Form1_Zalvano& f);
void formel_m_93(Form1_Zalvano& f); // Fläche Kreissektor (Bogenmaß)
void rechne_m_93_1(Form1_Zalvano& f);
void rechne_m_93_2(Form1_Zalvano& f);
void rechne_m_93_3(Form1_Zalvano& f);
void formel_m_94(Form1_Zalvano& f); // Fläche Kreissektor (Grad)
void rechne_m_94_1(Form1_Zalvano& f);
void rechne_m_94_2(Form1_Zalvano& f);
void rechne_m_94_3(Form1_Zalvano& f);

// Kreisring
void formel_m_95(Form1_Zalvano& f); // Ringbreite
void rechne_m_95_1(Form1_Zalvano& f);
void rechne_m_95_2(Form1_Zalvano& f);
void rechne_m_95_3(Form1_Zalvano& f);
void formel_m_96(Form1_Zalvano& f); // Umfang
void rechne_m_96_1(Form1_Zalvano& f);
void rechne_m_96_2(Form1_Zalvano& f);
void rechne_m_96_3(Form1_Zalvano& f);
void formel_m_97(Form1_Zalvano& f); // Fläche
void rechne_m_97_1(Form1_Zalvano& f);
void rechne_m_97_2(Form1_Zalvano& f);
void rechne_m_97_3(Form1_Zalvano& f);

// Kreisabschnitt/segment
void formel_m_98(Form1_Zalvano& f); // Sehne
void rechne_m_98_1(Form1_Zalvano& f);
void rechne_m_98_2(Form1_Zalvano& f);
void rechne_m_98_3(Form1_Zalvano& f);
void formel_m_99(Form1_Zalvano& f); // Abschnittshöhe
void rechne_m_99_1(Form1_Zalvano& f);
void rechne_m_99_2(Form1_Zalvano& f);
void rechne_m_99_3(Form1_Zalvano& f);
void formel_m_100(Form1_Zalvano& f); // Fläche aus r, b, s, h
void rechne_m_100_1(Form1_Zalvano& f);
void rechne_m_100_2(Form1_Zalvano& f);
void rechne_m_100_3(Form1_Zalvano& f);
// Fourth solve of m_100, for the arc length b; its suffix breaks the plain numbering, so it is
// easily missed when searching for a 100_4.
void rechne_m_100_1_1(Form1_Zalvano& f);
void formel_m_101(Form1_Zalvano& f); // Fläche aus Zentriwinkel und r
// m_101 has two solves only, for the area and the radius; the angle is an input in both.
void rechne_m_101_1(Form1_Zalvano& f);
void rechne_m_101_2(Form1_Zalvano& f);
