#pragma once
// Kinetik (Reaktionsgeschwindigkeit) und Elektrochemie (faradaysche Gesetze, Nernstsche Gleichung).
class Form1_Zalvano;

void formel_c_9(Form1_Zalvano& f);
void rechne_c_9_1(Form1_Zalvano& f);
void rechne_c_9_2(Form1_Zalvano& f);
void rechne_c_9_3(Form1_Zalvano& f);

// Option 1 "Grundformel" zeigt nur die Formel
void formel_c_10(Form1_Zalvano& f);
void rechne_c_10_1(Form1_Zalvano& f);
void rechne_c_10_2(Form1_Zalvano& f);
void rechne_c_10_3(Form1_Zalvano& f);
void rechne_c_10_4(Form1_Zalvano& f);
void rechne_c_10_5(Form1_Zalvano& f);
void rechne_c_10_6(Form1_Zalvano& f);

// Option 4 rechnet rechne_c_11_1_1, die Optionen 5 bis 7 rechne_c_11_4 bis _6.
void formel_c_11(Form1_Zalvano& f);
void rechne_c_11_1(Form1_Zalvano& f);
void rechne_c_11_2(Form1_Zalvano& f);
void rechne_c_11_3(Form1_Zalvano& f);
void rechne_c_11_1_1(Form1_Zalvano& f);
void rechne_c_11_4(Form1_Zalvano& f);
void rechne_c_11_5(Form1_Zalvano& f);
void rechne_c_11_6(Form1_Zalvano& f);

void formel_c_27(Form1_Zalvano& f);
void rechne_c_27_1(Form1_Zalvano& f);
void rechne_c_27_2(Form1_Zalvano& f);
void rechne_c_27_3(Form1_Zalvano& f);
void rechne_c_27_4(Form1_Zalvano& f);
void rechne_c_27_5(Form1_Zalvano& f);
void rechne_c_27_6(Form1_Zalvano& f);
