// Zinsrechnung - Jahreszins, Monatszins, Tageszins und Zinsfaktor: einfache Zinsen ohne Zinseszins.
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "formulas/mathematik/zinsrechnung/zinstexte.h"

#include "framework/formel.h"

namespace T = Texttabelle;
namespace Z = Zinstexte;

// Jahreszins: Zn = K * p * n / 100

void rechne_m_5_1(Form1_Zalvano& f) // Zn = ((K * p) * n) / 100
{
    Rechnung r(f, 1, "m_5_1");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis("Zn - Jahreszinsen", T::einheit_euro);
    const double K = r.lies(1), p = r.lies(2), n = r.lies(3);
    r.ergebnis(((K * p) * n) / 100.0);
}

void rechne_m_5_2(Form1_Zalvano& f) // p = (Zn * 100) / (K * n)
{
    Rechnung r(f, 1, "m_5_2");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, "Zn - Jahreszinsen", T::einheit_euro);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double K = r.lies(1), Zn = r.lies(2), n = r.lies(3);
    r.ergebnis((Zn * 100.0) / (K * n));
}

void rechne_m_5_3(Form1_Zalvano& f) // K = (Zn * 100) / (p * n)
{
    Rechnung r(f, 1, "m_5_3");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zn - Jahreszinsen", T::einheit_euro);
    r.beschrifte(3, Z::jahre);
    r.beschrifte_ergebnis(Z::kapital, T::einheit_euro);
    const double p = r.lies(1), Zn = r.lies(2), n = r.lies(3);
    r.ergebnis((Zn * 100.0) / (p * n));
}

void rechne_m_5_4(Form1_Zalvano& f) // n = (Zn * 100) / (K * p)
{
    Rechnung r(f, 1, "m_5_4");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zn - Jahreszinsen", T::einheit_euro);
    r.beschrifte(3, Z::kapital, T::einheit_euro);
    r.beschrifte_ergebnis(Z::jahre);
    const double p = r.lies(1), Zn = r.lies(2), K = r.lies(3);
    r.ergebnis((Zn * 100.0) / (K * p));
}

void formel_m_5(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Zn", "p", "K", "n"});
    h.waehle({rechne_m_5_1, rechne_m_5_2, rechne_m_5_3, rechne_m_5_4});
}

// Monatszins: Zm = K * p * m / 1200

void rechne_m_6_1(Form1_Zalvano& f) // Zm = ((K * p) * m) / 1200
{
    Rechnung r(f, 1, "m_6_1");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, "m - Monate");
    r.beschrifte_ergebnis("Zm - Monatszinsen", T::einheit_euro);
    const double K = r.lies(1), p = r.lies(2), m = r.lies(3);
    r.ergebnis(((K * p) * m) / 1200.0);
}

void rechne_m_6_2(Form1_Zalvano& f) // p = ((Zm * 100) * 12) / (K * m)
{
    Rechnung r(f, 1, "m_6_2");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, "Zm - Monatszinsen", T::einheit_euro);
    r.beschrifte(3, "m - Monate");
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double K = r.lies(1), Zm = r.lies(2), m = r.lies(3);
    r.ergebnis(((Zm * 100.0) * 12.0) / (K * m));
}

void rechne_m_6_3(Form1_Zalvano& f) // K = ((Zm * 100) * 12) / (p * m)
{
    Rechnung r(f, 1, "m_6_3");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zm - Monatszinsen", T::einheit_euro);
    r.beschrifte(3, "m - Monate");
    r.beschrifte_ergebnis(Z::kapital, T::einheit_euro);
    const double p = r.lies(1), Zm = r.lies(2), m = r.lies(3);
    r.ergebnis(((Zm * 100.0) * 12.0) / (p * m));
}

void rechne_m_6_4(Form1_Zalvano& f) // m = ((Zm * 100) * 12) / (K * p)
{
    Rechnung r(f, 1, "m_6_4");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zm - Monatszinsen", T::einheit_euro);
    r.beschrifte(3, Z::kapital, T::einheit_euro);
    r.beschrifte_ergebnis("m - Monate");
    const double p = r.lies(1), Zm = r.lies(2), K = r.lies(3);
    r.ergebnis(((Zm * 100.0) * 12.0) / (K * p));
}

void formel_m_6(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Zm", "p", "K", "m"});
    h.waehle({rechne_m_6_1, rechne_m_6_2, rechne_m_6_3, rechne_m_6_4});
}

// Tageszins mit 360 Tagen im Jahr: Zt = K * p * t / 36000

void rechne_m_7_1(Form1_Zalvano& f) // Zt = ((K * p) * t) / 36000
{
    Rechnung r(f, 1, "m_7_1");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, "t - Tage");
    r.beschrifte_ergebnis("Zt - Tageszinsen", T::einheit_euro);
    const double K = r.lies(1), p = r.lies(2), t = r.lies(3);
    r.ergebnis(((K * p) * t) / 36000.0);
}

void rechne_m_7_2(Form1_Zalvano& f) // p = ((Zt * 100) * 360) / (K * t)
{
    Rechnung r(f, 1, "m_7_2");
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, "Zt - Tageszinsen", T::einheit_euro);
    r.beschrifte(3, "t - Tage");
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double K = r.lies(1), Zt = r.lies(2), t = r.lies(3);
    r.ergebnis(((Zt * 100.0) * 360.0) / (K * t));
}

void rechne_m_7_3(Form1_Zalvano& f) // K = ((Zt * 100) * 360) / (p * t)
{
    Rechnung r(f, 1, "m_7_3");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zt - Tageszinsen", T::einheit_euro);
    r.beschrifte(3, "t - Tage");
    r.beschrifte_ergebnis(Z::kapital, T::einheit_euro);
    const double p = r.lies(1), Zt = r.lies(2), t = r.lies(3);
    r.ergebnis(((Zt * 100.0) * 360.0) / (p * t));
}

void rechne_m_7_4(Form1_Zalvano& f) // t = ((Zt * 100) * 360) / (K * p)
{
    Rechnung r(f, 1, "m_7_4");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, "Zt - Tageszinsen", T::einheit_euro);
    r.beschrifte(3, Z::kapital, T::einheit_euro);
    r.beschrifte_ergebnis("t - Tage");
    const double p = r.lies(1), Zt = r.lies(2), K = r.lies(3);
    r.ergebnis(((Zt * 100.0) * 360.0) / (K * p));
}

void formel_m_7(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Zt", "p", "K", "t"});
    h.waehle({rechne_m_7_1, rechne_m_7_2, rechne_m_7_3, rechne_m_7_4});
}

// Zinsfaktor: q = 1 + p / 100

void rechne_m_8_1(Form1_Zalvano& f) // q = (p / 100) + 1
{
    Rechnung r(f, 1, "m_8_1");
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte_ergebnis("q - Zinsfaktor");
    const double p = r.lies(1);
    r.ergebnis((p / 100.0) + 1.0);
}

void rechne_m_8_2(Form1_Zalvano& f) // p = (q - 1) * 100
{
    Rechnung r(f, 1, "m_8_2");
    r.beschrifte(1, "q - Zinsfaktor");
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double q = r.lies(1);
    r.ergebnis((q + (-1.0)) * 100.0);
}

void formel_m_8(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"q", "p"});
    h.waehle({rechne_m_8_1, rechne_m_8_2});
}
