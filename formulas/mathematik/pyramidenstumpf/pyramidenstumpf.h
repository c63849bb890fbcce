/*
 * Declares the free functions for three frustum shapes, each with lateral surface, total surface
 * and volume, which makes nine groups of one formel_ and four rechne_ functions. Every function
 * takes the form by reference and returns nothing, so input and result have to pass through that
 * form. In the round-solid sources, a formel_ function of this pattern hands its rechne_ functions
 * to the option menu. The forward declaration is enough here because the form is used by
 * reference; code that touches its members needs the full class.
 */
#pragma once
// Pyramidenstumpf quadratisch, regelmäßig dreiseitig und regelmäßig sechsseitig.
class Form1_Zalvano;

// Pyramidenstumpf quadratisch
void formel_m_129(Form1_Zalvano& f); // Mantelfläche
// The suffixes run _1, _1_1, _1_2, _1_3 in every group, so _1_1 is a sibling of _1 in the same
// flat set.
void rechne_m_129_1(Form1_Zalvano& f);
void rechne_m_129_1_1(Form1_Zalvano& f);
void rechne_m_129_1_2(Form1_Zalvano& f);
void rechne_m_129_1_3(Form1_Zalvano& f);
void formel_m_130(Form1_Zalvano& f); // Oberfläche
void rechne_m_130_1(Form1_Zalvano& f);
void rechne_m_130_1_1(Form1_Zalvano& f);
void rechne_m_130_1_2(Form1_Zalvano& f);
void rechne_m_130_1_3(Form1_Zalvano& f);
void formel_m_131(Form1_Zalvano& f); // Volumen
void rechne_m_131_1(Form1_Zalvano& f);
void rechne_m_131_1_1(Form1_Zalvano& f);
void rechne_m_131_1_2(Form1_Zalvano& f);
void rechne_m_131_1_3(Form1_Zalvano& f);

// Pyramidenstumpf regelmäßig dreiseitig
void formel_m_132(Form1_Zalvano& f); // Mantelfläche
void rechne_m_132_1(Form1_Zalvano& f);
void rechne_m_132_1_1(Form1_Zalvano& f);
void rechne_m_132_1_2(Form1_Zalvano& f);
void rechne_m_132_1_3(Form1_Zalvano& f);
void formel_m_133(Form1_Zalvano& f); // Oberfläche
void rechne_m_133_1(Form1_Zalvano& f);
void rechne_m_133_1_1(Form1_Zalvano& f);
void rechne_m_133_1_2(Form1_Zalvano& f);
void rechne_m_133_1_3(Form1_Zalvano& f);
void formel_m_134(Form1_Zalvano& f); // Volumen
void rechne_m_134_1(Form1_Zalvano& f);
void rechne_m_134_1_1(Form1_Zalvano& f);
void rechne_m_134_1_2(Form1_Zalvano& f);
void rechne_m_134_1_3(Form1_Zalvano& f);

// Pyramidenstumpf regelmäßig sechsseitig
void formel_m_135(Form1_Zalvano& f); // Mantelfläche
void rechne_m_135_1(Form1_Zalvano& f);
void rechne_m_135_1_1(Form1_Zalvano& f);
void rechne_m_135_1_2(Form1_Zalvano& f);
void rechne_m_135_1_3(Form1_Zalvano& f);
void formel_m_136(Form1_Zalvano& f); // Oberfläche
void rechne_m_136_1(Form1_Zalvano& f);
void rechne_m_136_1_1(Form1_Zalvano& f);
void rechne_m_136_1_2(Form1_Zalvano& f);
void rechne_m_136_1_3(Form1_Zalvano& f);
void formel_m_137(Form1_Zalvano& f); // Volumen
void rechne_m_137_1(Form1_Zalvano& f);
void rechne_m_137_1_1(Form1_Zalvano& f);
void rechne_m_137_1_2(Form1_Zalvano& f);
void rechne_m_137_1_3(Form1_Zalvano& f);
