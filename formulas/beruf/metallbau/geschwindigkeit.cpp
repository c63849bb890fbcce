// Metallbau - Geschwindigkeit: kreisförmige Bewegung, Kurbeltrieb, Schnittgeschwindigkeit beim Drehen und
// Schleifen, Vorschub beim Drehen und Fräsen.
#include "formulas/beruf/metallbau/metallbau.h"
#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

using namespace Metallbau;

namespace {

const Groesse hublaenge{"s - Hublänge", T::einheit_meter};
const Groesse doppelhuebe{"n - Anzahl der Doppelhübe", T::einheit_je_sekunde};
const Groesse scheibendurchmesser{"ds - Durchmesser der Schleifscheibe", T::einheit_meter};
const Groesse scheibendrehzahl{"ns - Drehzahl der Schleifscheibe", T::einheit_je_sekunde};
const Groesse vorschub{"f - Vorschub", T::einheit_meter};
const Groesse vorschub_je_schneide{"fz - Vorschub je Schneide", T::einheit_meter};
const Groesse schneiden{"z - Anzahl der Schneiden"};

// Umfangsgeschwindigkeit v = pi * d * n und ihre Umstellungen; Pi steht in Zeile 1 (nach v) oder 2.
double umfang(double d, double n)
{
    return (pi * d) * n;
}
double teile_durch_pi_mal(double v, double x)
{
    return v / (pi * x);
}

} // namespace

void rechne_e_48_1(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_48_1", 1, durchmesser, drehzahl, geschwindigkeit, umfang);
}

void rechne_e_48_2(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_48_2", 2, geschwindigkeit, drehzahl, durchmesser, teile_durch_pi_mal);
}

void rechne_e_48_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_48_3", 2, geschwindigkeit, durchmesser, drehzahl, teile_durch_pi_mal);
}

void formel_e_48(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "d", "n"});
    h.waehle({rechne_e_48_1, rechne_e_48_2, rechne_e_48_3});
}

// Mittlere Geschwindigkeit des Kurbeltriebs: vm = 2 s n (beschriftet als "v").
void rechne_e_49_1(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_49_1", hublaenge, doppelhuebe, geschwindigkeit,
                       [](double s, double n) { return (s * 2.0) * n; });
}

void rechne_e_49_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_49_2", geschwindigkeit, doppelhuebe, hublaenge,
                       [](double vm, double n) { return vm / (n * 2.0); });
}

void rechne_e_49_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_49_3", geschwindigkeit, hublaenge, doppelhuebe,
                       [](double vm, double s) { return vm / (s * 2.0); });
}

void formel_e_49(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"vm", "s", "n"});
    h.waehle({rechne_e_49_1, rechne_e_49_2, rechne_e_49_3});
}

void rechne_e_50_1(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_50_1", 1, durchmesser, drehzahl, schnittgeschwindigkeit, umfang);
}

void rechne_e_50_2(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_50_2", 2, schnittgeschwindigkeit, drehzahl, durchmesser, teile_durch_pi_mal);
}

void rechne_e_50_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_50_3", 2, schnittgeschwindigkeit, durchmesser, drehzahl, teile_durch_pi_mal);
}

void formel_e_50(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"vc", "d", "n"});
    h.waehle({rechne_e_50_1, rechne_e_50_2, rechne_e_50_3});
}

void rechne_e_51_1(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_51_1", 1, scheibendurchmesser, scheibendrehzahl, schnittgeschwindigkeit, umfang);
}

void rechne_e_51_2(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_51_2", 2, schnittgeschwindigkeit, scheibendrehzahl, scheibendurchmesser,
                  teile_durch_pi_mal);
}

void rechne_e_51_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_51_3", 2, schnittgeschwindigkeit, scheibendurchmesser, scheibendrehzahl,
                  teile_durch_pi_mal);
}

void formel_e_51(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"vc", "ds", "ns"});
    h.waehle({rechne_e_51_1, rechne_e_51_2, rechne_e_51_3});
}

void rechne_e_52_1(Form1_Zalvano& f) // vf = n * f
{
    rechne_zwei_zeilen(f, "e_52_1", drehzahl, vorschub, vorschubgeschwindigkeit,
                       [](double n, double fv) { return n * fv; });
}

void rechne_e_52_2(Form1_Zalvano& f) // n = vf / f
{
    rechne_zwei_zeilen(f, "e_52_2", vorschubgeschwindigkeit, vorschub, drehzahl,
                       [](double vf, double fv) { return vf / fv; });
}

void rechne_e_52_3(Form1_Zalvano& f) // f = vf / n
{
    rechne_zwei_zeilen(f, "e_52_3", vorschubgeschwindigkeit, drehzahl, vorschub,
                       [](double vf, double n) { return vf / n; });
}

void formel_e_52(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"vf", "n", "f"});
    h.waehle({rechne_e_52_1, rechne_e_52_2, rechne_e_52_3});
}

void rechne_e_53_1(Form1_Zalvano& f) // vf = (n * fz) * z
{
    rechne_drei_zeilen(f, "e_53_1", drehzahl, vorschub_je_schneide, schneiden, vorschubgeschwindigkeit,
                       [](double n, double fz, double z) { return (n * fz) * z; });
}

void rechne_e_53_2(Form1_Zalvano& f) // n = vf / (fz * z)
{
    rechne_drei_zeilen(f, "e_53_2", vorschubgeschwindigkeit, vorschub_je_schneide, schneiden, drehzahl,
                       [](double vf, double fz, double z) { return vf / (fz * z); });
}

void rechne_e_53_3(Form1_Zalvano& f) // fz = vf / (n * z)
{
    rechne_drei_zeilen(f, "e_53_3", vorschubgeschwindigkeit, drehzahl, schneiden, vorschub_je_schneide,
                       [](double vf, double n, double z) { return vf / (n * z); });
}

void rechne_e_53_4(Form1_Zalvano& f) // z = vf / (n * fz)
{
    rechne_drei_zeilen(f, "e_53_4", vorschubgeschwindigkeit, drehzahl, vorschub_je_schneide, schneiden,
                       [](double vf, double n, double fz) { return vf / (n * fz); });
}

void formel_e_53(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"vf", "n", "fz", "z"});
    h.waehle({rechne_e_53_1, rechne_e_53_2, rechne_e_53_3, rechne_e_53_4});
}
