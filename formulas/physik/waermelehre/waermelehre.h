/*
 * Declares the heat formulas as groups that share one number: a formel function and its rechne
 * functions. In the groups 116 to 128 the formel function registers the entries to solve for and
 * passes the rechne functions on in the same order, while a rechne function labels its rows, reads
 * the inputs and hands over one result. The uniform signature, void with a form reference, is what
 * lets the functions stand together in such a list. The form is only forward declared, so
 * including this header does not pull in its definition.
 */
#pragma once
// Wärmelehre: Wärmemenge, Wärmekapazität, Verbrennungswärme, Wärmequellen, Wirkungsgrad, Thermodynamik
// (waermemenge.cpp); Wärmeübertragung und thermisches Verhalten (waermeuebertragung.cpp).
class Form1_Zalvano;

// The suffix is not the position in the selection: for Q = c * m * theta, _1 yields Q, _1_1 yields
// c, _2 yields m and _3 yields theta. So _2 is the third entry and _3 the fourth.
void formel_p_116(Form1_Zalvano& f);
void rechne_p_116_1(Form1_Zalvano& f);
void rechne_p_116_1_1(Form1_Zalvano& f);
void rechne_p_116_2(Form1_Zalvano& f);
void rechne_p_116_3(Form1_Zalvano& f);

// Without a _1_1 function the suffix and the position agree: _1 yields Cth, _2 yields Q and _3
// yields theta.
void formel_p_117(Form1_Zalvano& f);
void rechne_p_117_1(Form1_Zalvano& f);
void rechne_p_117_2(Form1_Zalvano& f);
void rechne_p_117_3(Form1_Zalvano& f);

void formel_p_118(Form1_Zalvano& f);
void rechne_p_118_1(Form1_Zalvano& f);
void rechne_p_118_1_1(Form1_Zalvano& f);
void rechne_p_118_2(Form1_Zalvano& f);

void formel_p_119(Form1_Zalvano& f);
void rechne_p_119_1(Form1_Zalvano& f);
void rechne_p_119_1_1(Form1_Zalvano& f);
void rechne_p_119_2(Form1_Zalvano& f);

void formel_p_120(Form1_Zalvano& f);
void rechne_p_120_1(Form1_Zalvano& f);
void rechne_p_120_1_1(Form1_Zalvano& f);
void rechne_p_120_2(Form1_Zalvano& f);

void formel_p_121(Form1_Zalvano& f);
void rechne_p_121_1(Form1_Zalvano& f);
void rechne_p_121_2(Form1_Zalvano& f);
void rechne_p_121_3(Form1_Zalvano& f);

void formel_p_122(Form1_Zalvano& f);
void rechne_p_122_1(Form1_Zalvano& f);
void rechne_p_122_2(Form1_Zalvano& f);
void rechne_p_122_3(Form1_Zalvano& f);

void formel_p_123(Form1_Zalvano& f);
void rechne_p_123_1(Form1_Zalvano& f);
void rechne_p_123_2(Form1_Zalvano& f);
void rechne_p_123_3(Form1_Zalvano& f);

void formel_p_124(Form1_Zalvano& f);
void rechne_p_124_1(Form1_Zalvano& f);
void rechne_p_124_2(Form1_Zalvano& f);
void rechne_p_124_3(Form1_Zalvano& f);

void formel_p_125(Form1_Zalvano& f);
void rechne_p_125_1(Form1_Zalvano& f);
void rechne_p_125_1_1(Form1_Zalvano& f);
void rechne_p_125_2(Form1_Zalvano& f);
void rechne_p_125_3(Form1_Zalvano& f);

void formel_p_126(Form1_Zalvano& f);
void rechne_p_126_1(Form1_Zalvano& f);
void rechne_p_126_2(Form1_Zalvano& f);
void rechne_p_126_3(Form1_Zalvano& f);

void formel_p_127(Form1_Zalvano& f);
void rechne_p_127_1(Form1_Zalvano& f);
void rechne_p_127_2(Form1_Zalvano& f);
void rechne_p_127_3(Form1_Zalvano& f);
void rechne_p_127_4(Form1_Zalvano& f);

// Last group implemented in waermemenge.cpp. Its suffixes follow the same scheme as 125: _1 for
// the product, _1_1 for the specific heat capacity, _2 for the mass and _3 for the temperature.
void formel_p_128(Form1_Zalvano& f);
void rechne_p_128_1(Form1_Zalvano& f);
void rechne_p_128_1_1(Form1_Zalvano& f);
void rechne_p_128_2(Form1_Zalvano& f);
void rechne_p_128_3(Form1_Zalvano& f);

// The numbering continues with 133 after 128, so formula numbers in this header must not be
// treated as a gapless range.
void formel_p_133(Form1_Zalvano& f);
void rechne_p_133_1(Form1_Zalvano& f);
void rechne_p_133_1_1(Form1_Zalvano& f);
void rechne_p_133_2(Form1_Zalvano& f);
void rechne_p_133_3(Form1_Zalvano& f);
void rechne_p_133_4(Form1_Zalvano& f);
void rechne_p_133_5(Form1_Zalvano& f);

void formel_p_134(Form1_Zalvano& f);
void rechne_p_134_1(Form1_Zalvano& f);
void rechne_p_134_1_1(Form1_Zalvano& f);
void rechne_p_134_2(Form1_Zalvano& f);
void rechne_p_134_3(Form1_Zalvano& f);

void formel_p_135(Form1_Zalvano& f);
void rechne_p_135_1(Form1_Zalvano& f);
void rechne_p_135_2(Form1_Zalvano& f);
void rechne_p_135_3(Form1_Zalvano& f);

void formel_p_136(Form1_Zalvano& f);
void rechne_p_136_1(Form1_Zalvano& f);
void rechne_p_136_1_1(Form1_Zalvano& f);
void rechne_p_136_2(Form1_Zalvano& f);
void rechne_p_136_3(Form1_Zalvano& f);
void rechne_p_136_4(Form1_Zalvano& f);

void formel_p_137(Form1_Zalvano& f);
void rechne_p_137_1(Form1_Zalvano& f);
void rechne_p_137_1_1(Form1_Zalvano& f);
void rechne_p_137_2(Form1_Zalvano& f);
void rechne_p_137_3(Form1_Zalvano& f);
void rechne_p_137_4(Form1_Zalvano& f);

// All functions besides _1 carry a _1_x suffix here and there is no _2; group 141 is named the
// same way. Code that relies on names cannot assume that every group has a _2.
void formel_p_138(Form1_Zalvano& f);
void rechne_p_138_1(Form1_Zalvano& f);
void rechne_p_138_1_1(Form1_Zalvano& f);
void rechne_p_138_1_2(Form1_Zalvano& f);
void rechne_p_138_1_3(Form1_Zalvano& f);

void formel_p_139(Form1_Zalvano& f);
void rechne_p_139_1(Form1_Zalvano& f);
void rechne_p_139_1_1(Form1_Zalvano& f);
void rechne_p_139_2(Form1_Zalvano& f);

void formel_p_140(Form1_Zalvano& f);
void rechne_p_140_1(Form1_Zalvano& f);
void rechne_p_140_1_1(Form1_Zalvano& f);
void rechne_p_140_2(Form1_Zalvano& f);

void formel_p_141(Form1_Zalvano& f);
void rechne_p_141_1(Form1_Zalvano& f);
void rechne_p_141_1_1(Form1_Zalvano& f);
void rechne_p_141_1_2(Form1_Zalvano& f);

void formel_p_142(Form1_Zalvano& f);
void rechne_p_142_1(Form1_Zalvano& f);
void rechne_p_142_1_1(Form1_Zalvano& f);
void rechne_p_142_2(Form1_Zalvano& f);
void rechne_p_142_3(Form1_Zalvano& f);

void formel_p_143(Form1_Zalvano& f);
void rechne_p_143_1(Form1_Zalvano& f);
void rechne_p_143_1_1(Form1_Zalvano& f);
void rechne_p_143_2(Form1_Zalvano& f);
void rechne_p_143_3(Form1_Zalvano& f);
