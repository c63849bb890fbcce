// Zinsrechnung - Jahreszins, Monatszins, Tageszins und Zinsfaktor: einfache Zinsen ohne Zinseszins.
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "formulas/mathematik/zinsrechnung/zinstexte.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;
namespace Z = Zinstexte;

namespace {

// Einfache Zinsen eines Zeitraums: Z = K * p * t / (100 * Teile des Jahres). Der Jahreszins rechnet mit
// dem Faktor 1, der die Ergebnisse nicht ändert.
struct Zeitraum
{
    const char* formel;   // "m_5"; die Bilder heißen "m_5_1" bis "m_5_4"
    const char* zinsen;   // "Zn - Jahreszinsen"
    const char* zeit;     // "n - Jahre"
    double teile_im_jahr; // 1, 12 Monate, 360 Tage
};

const Zeitraum jahr{"m_5", "Zn - Jahreszinsen", Z::jahre, 1.0};
const Zeitraum monat{"m_6", "Zm - Monatszinsen", "m - Monate", 12.0};
const Zeitraum tag{"m_7", "Zt - Tageszinsen", "t - Tage", 360.0};

std::string kennung(const Zeitraum& z, int option)
{
    return std::string(z.formel) + "_" + std::to_string(option);
}

void rechne_zinsen(Form1_Zalvano& f, const Zeitraum& z) // Z = ((K * p) * t) / (100 * Teile)
{
    Rechnung r(f, 1, kennung(z, 1));
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(3, z.zeit);
    r.beschrifte_ergebnis(z.zinsen, T::einheit_euro);
    const double K = r.lies(1), p = r.lies(2), t = r.lies(3);
    r.ergebnis(((K * p) * t) / (100.0 * z.teile_im_jahr));
}

void rechne_zinssatz(Form1_Zalvano& f, const Zeitraum& z) // p = ((Z * 100) * Teile) / (K * t)
{
    Rechnung r(f, 1, kennung(z, 2));
    r.beschrifte(1, Z::kapital, T::einheit_euro);
    r.beschrifte(2, z.zinsen, T::einheit_euro);
    r.beschrifte(3, z.zeit);
    r.beschrifte_ergebnis(Z::zinssatz, T::einheit_prozent);
    const double K = r.lies(1), zinsen = r.lies(2), t = r.lies(3);
    r.ergebnis(((zinsen * 100.0) * z.teile_im_jahr) / (K * t));
}

void rechne_kapital(Form1_Zalvano& f, const Zeitraum& z) // K = ((Z * 100) * Teile) / (p * t)
{
    Rechnung r(f, 1, kennung(z, 3));
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, z.zinsen, T::einheit_euro);
    r.beschrifte(3, z.zeit);
    r.beschrifte_ergebnis(Z::kapital, T::einheit_euro);
    const double p = r.lies(1), zinsen = r.lies(2), t = r.lies(3);
    r.ergebnis(((zinsen * 100.0) * z.teile_im_jahr) / (p * t));
}

void rechne_zeit(Form1_Zalvano& f, const Zeitraum& z) // t = ((Z * 100) * Teile) / (K * p)
{
    Rechnung r(f, 1, kennung(z, 4));
    r.beschrifte(1, Z::zinssatz, T::einheit_prozent);
    r.beschrifte(2, z.zinsen, T::einheit_euro);
    r.beschrifte(3, Z::kapital, T::einheit_euro);
    r.beschrifte_ergebnis(z.zeit);
    const double p = r.lies(1), zinsen = r.lies(2), K = r.lies(3);
    r.ergebnis(((zinsen * 100.0) * z.teile_im_jahr) / (K * p));
}

} // namespace

// Jahreszins: Zn = K * p * n / 100

void rechne_m_5_1(Form1_Zalvano& f) // Zn = ((K * p) * n) / 100
{
    rechne_zinsen(f, jahr);
}

void rechne_m_5_2(Form1_Zalvano& f) // p = (Zn * 100) / (K * n)
{
    rechne_zinssatz(f, jahr);
}

void rechne_m_5_3(Form1_Zalvano& f) // K = (Zn * 100) / (p * n)
{
    rechne_kapital(f, jahr);
}

void rechne_m_5_4(Form1_Zalvano& f) // n = (Zn * 100) / (K * p)
{
    rechne_zeit(f, jahr);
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
    rechne_zinsen(f, monat);
}

void rechne_m_6_2(Form1_Zalvano& f) // p = ((Zm * 100) * 12) / (K * m)
{
    rechne_zinssatz(f, monat);
}

void rechne_m_6_3(Form1_Zalvano& f) // K = ((Zm * 100) * 12) / (p * m)
{
    rechne_kapital(f, monat);
}

void rechne_m_6_4(Form1_Zalvano& f) // m = ((Zm * 100) * 12) / (K * p)
{
    rechne_zeit(f, monat);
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
    rechne_zinsen(f, tag);
}

void rechne_m_7_2(Form1_Zalvano& f) // p = ((Zt * 100) * 360) / (K * t)
{
    rechne_zinssatz(f, tag);
}

void rechne_m_7_3(Form1_Zalvano& f) // K = ((Zt * 100) * 360) / (p * t)
{
    rechne_kapital(f, tag);
}

void rechne_m_7_4(Form1_Zalvano& f) // t = ((Zt * 100) * 360) / (K * p)
{
    rechne_zeit(f, tag);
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
