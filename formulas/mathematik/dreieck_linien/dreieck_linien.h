#pragma once
// Dreieck allgemein: Höhe, Seitenhalbierende und Winkelhalbierende (gegeben: Seiten und 1 Winkel),
// Inkreisradius, Projektionssatz, Umkreisradius aus 1 Seite und 1 Winkel.
class Form1_Zalvano;

// Inkreisradius: rho = (s - a) * tan(alpha / 2), für b/beta und c/gamma ebenso
void formel_m_181(Form1_Zalvano& f);
void rechne_m_181_1(Form1_Zalvano& f);
void rechne_m_181_2(Form1_Zalvano& f);
void rechne_m_181_3(Form1_Zalvano& f);
void rechne_m_181_1_1(Form1_Zalvano& f);
void rechne_m_181_1_2(Form1_Zalvano& f);
void rechne_m_181_1_3(Form1_Zalvano& f);
void rechne_m_181_2_1(Form1_Zalvano& f);
void rechne_m_181_2_2(Form1_Zalvano& f);
void rechne_m_181_2_3(Form1_Zalvano& f);
void rechne_m_181_3_1(Form1_Zalvano& f);
void rechne_m_181_3_2(Form1_Zalvano& f);
void rechne_m_181_3_3(Form1_Zalvano& f);

// Projektionssatz: a = b cos(gamma) + c cos(beta) und zyklisch
void formel_m_182(Form1_Zalvano& f);
void rechne_m_182_1(Form1_Zalvano& f);
void rechne_m_182_2(Form1_Zalvano& f);
void rechne_m_182_3(Form1_Zalvano& f);
void rechne_m_182_1_1(Form1_Zalvano& f);
void rechne_m_182_1_2(Form1_Zalvano& f);
void rechne_m_182_1_3(Form1_Zalvano& f);
void rechne_m_182_1_4(Form1_Zalvano& f);
void rechne_m_182_2_1(Form1_Zalvano& f);
void rechne_m_182_2_2(Form1_Zalvano& f);
void rechne_m_182_2_3(Form1_Zalvano& f);
void rechne_m_182_2_4(Form1_Zalvano& f);
void rechne_m_182_3_1(Form1_Zalvano& f);
void rechne_m_182_3_2(Form1_Zalvano& f);
void rechne_m_182_3_3(Form1_Zalvano& f);
void rechne_m_182_3_4(Form1_Zalvano& f);

// Umkreisradius: r = a / (2 sin(alpha)) und zyklisch
void formel_m_183(Form1_Zalvano& f);
void rechne_m_183_1(Form1_Zalvano& f);
void rechne_m_183_2(Form1_Zalvano& f);
void rechne_m_183_3(Form1_Zalvano& f);
void rechne_m_183_1_1(Form1_Zalvano& f);
void rechne_m_183_1_2(Form1_Zalvano& f);
void rechne_m_183_2_1(Form1_Zalvano& f);
void rechne_m_183_2_2(Form1_Zalvano& f);
void rechne_m_183_3_1(Form1_Zalvano& f);
void rechne_m_183_3_2(Form1_Zalvano& f);

// Höhe (gegeben: 1 Seite, 1 Winkel): ha = b sin(gamma) = c sin(beta) und zyklisch
void formel_m_178(Form1_Zalvano& f);
void rechne_m_178_1(Form1_Zalvano& f);
void rechne_m_178_2(Form1_Zalvano& f);
void rechne_m_178_3(Form1_Zalvano& f);
void rechne_m_178_1_1(Form1_Zalvano& f);
void rechne_m_178_1_2(Form1_Zalvano& f);
void rechne_m_178_1_3(Form1_Zalvano& f);
void rechne_m_178_1_4(Form1_Zalvano& f);
void rechne_m_178_2_1(Form1_Zalvano& f);
void rechne_m_178_2_2(Form1_Zalvano& f);
void rechne_m_178_2_3(Form1_Zalvano& f);
void rechne_m_178_2_4(Form1_Zalvano& f);
void rechne_m_178_3_1(Form1_Zalvano& f);
void rechne_m_178_3_2(Form1_Zalvano& f);
void rechne_m_178_3_3(Form1_Zalvano& f);
void rechne_m_178_3_4(Form1_Zalvano& f);

// Seitenhalbierende: sa = sqrt(b² + c² + 2 b c cos(alpha)) / 2 und zyklisch
void formel_m_179(Form1_Zalvano& f);
void rechne_m_179_1(Form1_Zalvano& f);
void rechne_m_179_2(Form1_Zalvano& f);
void rechne_m_179_3(Form1_Zalvano& f);
void rechne_m_179_1_1(Form1_Zalvano& f);
void rechne_m_179_1_2(Form1_Zalvano& f);
void rechne_m_179_1_3(Form1_Zalvano& f);
void rechne_m_179_2_1(Form1_Zalvano& f);
void rechne_m_179_2_2(Form1_Zalvano& f);
void rechne_m_179_2_3(Form1_Zalvano& f);
void rechne_m_179_3_1(Form1_Zalvano& f);
void rechne_m_179_3_2(Form1_Zalvano& f);
void rechne_m_179_3_3(Form1_Zalvano& f);

// Winkelhalbierende: w_alpha = 2 b c cos(alpha / 2) / (b + c) und zyklisch
void formel_m_180(Form1_Zalvano& f);
void rechne_m_180_1(Form1_Zalvano& f);
void rechne_m_180_2(Form1_Zalvano& f);
void rechne_m_180_3(Form1_Zalvano& f);
void rechne_m_180_1_1(Form1_Zalvano& f);
void rechne_m_180_1_2(Form1_Zalvano& f);
void rechne_m_180_1_3(Form1_Zalvano& f);
void rechne_m_180_2_1(Form1_Zalvano& f);
void rechne_m_180_2_2(Form1_Zalvano& f);
void rechne_m_180_2_3(Form1_Zalvano& f);
void rechne_m_180_3_1(Form1_Zalvano& f);
void rechne_m_180_3_2(Form1_Zalvano& f);
void rechne_m_180_3_3(Form1_Zalvano& f);
