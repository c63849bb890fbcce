// Forstwirtschaft: Festmeter des Stammholzes, Heizwert des Brennholzes und die Umrechnung zwischen
// Festmeter, Raummeter und Schüttraummeter. Feste Werte stehen schreibgeschützt in ihrer Zeile und
// werden bei jedem Lauf neu geschrieben; gerechnet wird mit den Konstanten.
#include "formulas/beruf/forstwirtschaft/forstwirtschaft.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace Forstwirtschaft {

const Groesse festmeter{"fm - Festmeter", T::einheit_kubikmeter};
const Groesse durchmesser{"d - Durchmesser", T::einheit_meter};
const Groesse stammlaenge{"sl - Stammlänge", T::einheit_meter};
const Groesse pi_zeile{" - Pi", "", "p"};
const Groesse heizwert{"H - Heizwert", T::einheit_kilowattstunde};
const Groesse holzmasse{"Hm - Holzmasse", T::einheit_kilogramm};
const Groesse heizwert_je_kg{"Hn - Heizwert pro 1 Kg und 20% Holzfeuchte", " ( kWh/ kg )"};
const Groesse raummeter{"rm - Raummeter", T::einheit_kubikmeter};
const Groesse schuettraummeter{"srm - Süttraummeter", T::einheit_kubikmeter};
const Groesse faktor{"Faktor"};

constexpr double heizwert_holz = 4.03;
const char* const heizwert_text = "4,03";

// Ein fester Umrechnungsfaktor mit seinem Anzeigetext.
struct Raummass
{
    double wert;
    const char* text;
};
constexpr Raummass festmeter_raummeter{0.62, "0,62"};
constexpr Raummass raummeter_schuett{1.48, "1,48"};
constexpr Raummass festmeter_schuett{2.38, "2,38"};

// Zeile 1 die bekannte Größe, Zeile 2 der Faktor; mal oder durch den Faktor.
void rechne_umrechnung(Form1_Zalvano& f, const char* kennung, const Groesse& ein, const Groesse& erg,
                       const Raummass& m, bool mal)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, ein}, {2, faktor}, {8, erg}});
    r.fest(2, m.text);
    const double x = r.lies(1);
    r.ergebnis(mal ? x * m.wert : x / m.wert);
}

void waehle_umrechnung(Form1_Zalvano& f, const char* option1, const char* option2, Rechenfunktion erste,
                       Rechenfunktion zweite)
{
    Formel h(f, 2, 2);
    h.nach({option1, option2});
    h.waehle({erste, zweite});
}

} // namespace Forstwirtschaft

using namespace Forstwirtschaft;

// Stammholz - Festmeter: fm = d * d * (pi * 0,25) * sl; Pi steht in der Zeile der gesuchten Größe.
void rechne_e_134_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_134_1");
    r.beschrifte_zeilen({{1, pi_zeile}, {2, durchmesser}, {3, stammlaenge}, {8, festmeter}});
    r.fest(1, T::wert_pi);
    const double d = r.lies(2), sl = r.lies(3);
    r.ergebnis(d * d * (zv_pi * 0.25) * sl);
}

void rechne_e_134_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_134_2");
    r.beschrifte_zeilen({{1, festmeter}, {2, pi_zeile}, {3, stammlaenge}, {8, durchmesser}});
    r.fest(2, T::wert_pi);
    const double fm = r.lies(1), sl = r.lies(3);
    r.ergebnis(std::sqrt(fm / (zv_pi * 0.25 * sl)));
}

void rechne_e_134_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_134_3");
    r.beschrifte_zeilen({{1, festmeter}, {2, durchmesser}, {3, pi_zeile}, {8, stammlaenge}});
    r.fest(3, T::wert_pi);
    const double fm = r.lies(1), d = r.lies(2);
    r.ergebnis(fm / (d * d * (zv_pi * 0.25)));
}

void formel_e_134(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"fm", "d", "sl"});
    h.waehle({rechne_e_134_1, rechne_e_134_2, rechne_e_134_3});
}

// Brennholz - Heizwert: H = Hn * Hm mit Hn = 4,03 kWh je kg
void rechne_e_135_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_135_1");
    r.beschrifte_zeilen({{1, holzmasse}, {2, heizwert_je_kg}, {8, heizwert}});
    r.fest(2, heizwert_text);
    const double x = r.lies(1);
    r.ergebnis(heizwert_holz * x);
}

void rechne_e_135_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_135_2");
    r.beschrifte_zeilen({{1, heizwert}, {2, heizwert_je_kg}, {8, holzmasse}});
    r.fest(2, heizwert_text);
    const double x = r.lies(1);
    r.ergebnis(x / heizwert_holz);
}

void formel_e_135(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"H", "Hm"});
    h.waehle({rechne_e_135_1, rechne_e_135_2});
}

// Festmeter in Raummeter: Option 1 rechnet nach fm (Kennung _2), Option 2 nach rm (Kennung _1).
void rechne_e_136_1(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_136_1", festmeter, raummeter, festmeter_raummeter, false);
}

void rechne_e_136_2(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_136_2", raummeter, festmeter, festmeter_raummeter, true);
}

void formel_e_136(Form1_Zalvano& f)
{
    waehle_umrechnung(f, "fm", "rm", rechne_e_136_2, rechne_e_136_1);
}

// Schüttraummeter in Festmeter
void rechne_e_137_1(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_137_1", festmeter, schuettraummeter, festmeter_schuett, true);
}

void rechne_e_137_2(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_137_2", schuettraummeter, festmeter, festmeter_schuett, false);
}

void formel_e_137(Form1_Zalvano& f)
{
    waehle_umrechnung(f, "srm", "fm", rechne_e_137_1, rechne_e_137_2);
}

// Raummeter in Schüttraummeter
void rechne_e_138_1(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_138_1", schuettraummeter, raummeter, raummeter_schuett, false);
}

void rechne_e_138_2(Form1_Zalvano& f)
{
    rechne_umrechnung(f, "e_138_2", raummeter, schuettraummeter, raummeter_schuett, true);
}

void formel_e_138(Form1_Zalvano& f)
{
    waehle_umrechnung(f, "rm", "srm", rechne_e_138_1, rechne_e_138_2);
}
