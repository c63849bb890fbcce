/*
 * Declares the formulas for regular polygons, cube, cuboid and general prism. A formel_ function
 * hands its rechne_ variants, in the order declared here, to a common chooser together with the
 * picture of the body. The chosen variant labels its rows on the form, reads them and sets one
 * result. The formulas of one body share one picture.
 */
#pragma once
// Regelmäßige Vielecke, Würfel, Quader und Prisma allgemein.
class Form1_Zalvano;

// Regelmäßige Vielecke (n-Ecke)
void formel_m_102(Form1_Zalvano& f); // Zentriwinkel
void rechne_m_102_1(Form1_Zalvano& f);
void rechne_m_102_2(Form1_Zalvano& f);
void formel_m_103(Form1_Zalvano& f); // Umfang / Seitenlänge
void rechne_m_103_1(Form1_Zalvano& f);
void rechne_m_103_2(Form1_Zalvano& f);
void rechne_m_103_3(Form1_Zalvano& f);
void formel_m_104(Form1_Zalvano& f); // Fläche
void rechne_m_104_1(Form1_Zalvano& f);
void rechne_m_104_1_1(Form1_Zalvano& f);
void rechne_m_104_2(Form1_Zalvano& f);
void rechne_m_104_3(Form1_Zalvano& f);

// Würfel
void formel_m_105(Form1_Zalvano& f); // Körperdiagonale
// For the cube, variant 1 starts from the edge and variant 2 leads back to it, in all four
// formulas.
void rechne_m_105_1(Form1_Zalvano& f);
void rechne_m_105_2(Form1_Zalvano& f);
void formel_m_106(Form1_Zalvano& f); // Mantelfläche
void rechne_m_106_1(Form1_Zalvano& f);
void rechne_m_106_2(Form1_Zalvano& f);
void formel_m_107(Form1_Zalvano& f); // Oberfläche
void rechne_m_107_1(Form1_Zalvano& f);
void rechne_m_107_2(Form1_Zalvano& f);
void formel_m_108(Form1_Zalvano& f); // Volumen
void rechne_m_108_1(Form1_Zalvano& f);
void rechne_m_108_2(Form1_Zalvano& f);

// Quader
void formel_m_109(Form1_Zalvano& f); // Körperdiagonale
// The numbering differs from the three cuboid formulas below: variants 2, 3 and 4 solve for c, b
// and a here, but for a, b and c there.
void rechne_m_109_1(Form1_Zalvano& f);
void rechne_m_109_2(Form1_Zalvano& f);
void rechne_m_109_3(Form1_Zalvano& f);
void rechne_m_109_4(Form1_Zalvano& f);
void formel_m_110(Form1_Zalvano& f); // Mantelfläche
void rechne_m_110_1(Form1_Zalvano& f);
void rechne_m_110_2(Form1_Zalvano& f);
void rechne_m_110_3(Form1_Zalvano& f);
void rechne_m_110_4(Form1_Zalvano& f);
void formel_m_111(Form1_Zalvano& f); // Oberfläche
void rechne_m_111_1(Form1_Zalvano& f);
void rechne_m_111_2(Form1_Zalvano& f);
void rechne_m_111_3(Form1_Zalvano& f);
void rechne_m_111_4(Form1_Zalvano& f);
void formel_m_112(Form1_Zalvano& f); // Volumen
void rechne_m_112_1(Form1_Zalvano& f);
void rechne_m_112_2(Form1_Zalvano& f);
void rechne_m_112_3(Form1_Zalvano& f);
void rechne_m_112_4(Form1_Zalvano& f);

// Prisma allgemein - Volumen
void formel_m_113(Form1_Zalvano& f);
// The base area is an input of its own, so the shape of the base does not matter.
void rechne_m_113_1(Form1_Zalvano& f);
void rechne_m_113_2(Form1_Zalvano& f);
void rechne_m_113_3(Form1_Zalvano& f);
