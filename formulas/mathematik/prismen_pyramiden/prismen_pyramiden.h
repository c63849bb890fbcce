/*
 * Declares the selection and calculation functions for the prisms and pyramids. A formel function
 * offers the quantities of one formula and links each to its rechne function, which reads its
 * inputs from the form and puts the result back there. Nothing is returned, so the form carries
 * all values and, for two of the edges, the sign choice. The forward declaration is enough because
 * the form is passed by reference only.
 */
#pragma once
// Regelmäßige Prismen (drei- und sechsseitig), Pyramiden (quadratisch, Tetraeder, sechsseitig).
class Form1_Zalvano;

// Prisma regelmäßig dreiseitig
void formel_m_114(Form1_Zalvano& f); // Mantelfläche
void rechne_m_114_1(Form1_Zalvano& f);
// Solves for the height; the third calculation solves for the edge. The other formulas with a _2
// and _3 pair keep this order.
void rechne_m_114_2(Form1_Zalvano& f);
void rechne_m_114_3(Form1_Zalvano& f);
void formel_m_115(Form1_Zalvano& f); // Oberfläche
void rechne_m_115_1(Form1_Zalvano& f);
void rechne_m_115_2(Form1_Zalvano& f);
void rechne_m_115_3(Form1_Zalvano& f);
void formel_m_116(Form1_Zalvano& f); // Volumen
void rechne_m_116_1(Form1_Zalvano& f);
void rechne_m_116_2(Form1_Zalvano& f);
void rechne_m_116_3(Form1_Zalvano& f);

// Prisma regelmäßig sechsseitig
void formel_m_117(Form1_Zalvano& f); // Mantelfläche
void rechne_m_117_1(Form1_Zalvano& f);
void rechne_m_117_2(Form1_Zalvano& f);
void rechne_m_117_3(Form1_Zalvano& f);
void formel_m_118(Form1_Zalvano& f); // Oberfläche
void rechne_m_118_1(Form1_Zalvano& f);
void rechne_m_118_2(Form1_Zalvano& f);
void rechne_m_118_3(Form1_Zalvano& f);
void formel_m_119(Form1_Zalvano& f); // Volumen
void rechne_m_119_1(Form1_Zalvano& f);
void rechne_m_119_2(Form1_Zalvano& f);
void rechne_m_119_3(Form1_Zalvano& f);

// Pyramide gerade quadratisch
void formel_m_120(Form1_Zalvano& f); // Mantelfläche
void rechne_m_120_1(Form1_Zalvano& f);
void rechne_m_120_2(Form1_Zalvano& f);
void rechne_m_120_3(Form1_Zalvano& f);
void formel_m_121(Form1_Zalvano& f); // Oberfläche
void rechne_m_121_1(Form1_Zalvano& f);
// The edge, with the sign choice; the slant height follows in _1_2, so the order is reversed here.
void rechne_m_121_1_1(Form1_Zalvano& f);
void rechne_m_121_1_2(Form1_Zalvano& f);
void formel_m_122(Form1_Zalvano& f); // Volumen
void rechne_m_122_1(Form1_Zalvano& f);
void rechne_m_122_2(Form1_Zalvano& f);
void rechne_m_122_3(Form1_Zalvano& f);

// Pyramide (Tetraeder)
void formel_m_123(Form1_Zalvano& f); // Mantelfläche
void rechne_m_123_1(Form1_Zalvano& f);
// The edge, the only length a tetrahedron needs.
void rechne_m_123_2(Form1_Zalvano& f);
void formel_m_124(Form1_Zalvano& f); // Oberfläche
void rechne_m_124_1(Form1_Zalvano& f);
void rechne_m_124_2(Form1_Zalvano& f);
void formel_m_125(Form1_Zalvano& f); // Volumen
void rechne_m_125_1(Form1_Zalvano& f);
void rechne_m_125_2(Form1_Zalvano& f);

// Pyramide regelmäßig sechsseitig
void formel_m_126(Form1_Zalvano& f); // Mantelfläche
void rechne_m_126_1(Form1_Zalvano& f);
void rechne_m_126_2(Form1_Zalvano& f);
void rechne_m_126_3(Form1_Zalvano& f);
void formel_m_127(Form1_Zalvano& f); // Oberfläche
void rechne_m_127_1(Form1_Zalvano& f);
// The edge with the sign choice, as in m_121_1_1.
void rechne_m_127_1_1(Form1_Zalvano& f);
void rechne_m_127_1_2(Form1_Zalvano& f);
void formel_m_128(Form1_Zalvano& f); // Volumen
void rechne_m_128_1(Form1_Zalvano& f);
void rechne_m_128_2(Form1_Zalvano& f);
void rechne_m_128_3(Form1_Zalvano& f);
