// Maschinenbau - Übersetzung: Antriebsformel und Übersetzungsverhältnis von Riemen-, Zahnrad- und
// Schneckentrieb. Die Antriebsformeln öffnen mit ihrem Grundformelbild.
#include "formulas/beruf/uebersetzung/uebersetzung.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;

namespace Uebersetzung {

// Speeds, tooth counts and the ratio carry no unit in their captions, diameters are in
// millimetres. The formulas only need both speeds in one unit and both diameters in one unit,
// because like quantities enter as quotients.
const Groesse n1_scheibe{"n1 - Drehzahl treibende Scheibe"};
const Groesse n2_scheibe{"n2 - Drehzahl getriebene Scheibe"};
const Groesse d1_scheibe{"d1 - Durchmesser treibende Scheibe", T::einheit_millimeter};
const Groesse d2_scheibe{"d2 - Durchmesser getriebene Scheibe", T::einheit_millimeter};
const Groesse n1_rad{"n1 - Drehzahl treibendes Rad"};
const Groesse n2_rad{"n2 - Drehzahl getriebenes Rad"};
const Groesse z1_rad{"z1 - Zähnezahl treibendes Rad"};
const Groesse z2_rad{"z2 - Zähnezahl getriebenes Rad"};
const Groesse n1_schnecke{"n1 - Drehzahl der Schnecke"};
const Groesse z1_schnecke{"z1 - Zähnezahl der Schnecke"};
const Groesse n2_schneckenrad{"n2 - Drehzahl des Schneckenrades"};
const Groesse z2_schneckenrad{"z2 - Zähnezahl des Schneckenrades"};
const Groesse verhaeltnis{"i - Übersetzungsverhältnis"};

// Serves entry 1 of each drive formula: it shows the picture with a note and reads no input, so
// this entry has no result.
void zeige_grundformel(Form1_Zalvano& f, const char* kennung)
{
    zeige_nur_formelbild(f, 3, kennung, {{1, T::notiz_nur_nach_umformung}});
}

// Antriebsformel umgestellt: Zeile 1 mal Zeile 2, geteilt durch Zeile 3.
void rechne_antrieb(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                    const Groesse& c, const Groesse& erg)
{
    Rechnung r(f, 3, kennung);
    // The order of the captions is the order of the calculation: a and b are the factors, c is the
    // divisor. A caller that mixes them up still gets a matching caption on each row, but a wrong
    // number in row 8.
    r.beschrifte_zeilen({{1, a}, {2, b}, {3, c}, {8, erg}});
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3);
    // With n2 = 700, d2 = 200 and d1 = 100 this gives 700 * 200 / 100 = 1400 for n1. If row 3
    // yields zero, the floating-point division gives infinity or NaN, and that value goes to
    // ergebnis.
    r.ergebnis(x1 * x2 / x3);
}

// Übersetzungsverhältnis: Zeile 1 durch oder mal Zeile 2.
void rechne_verhaeltnis(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                        const Groesse& erg, bool mal)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, a}, {2, b}, {8, erg}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // The dividend must be passed as a: d2 = 200 by d1 = 100 gives i = 2, and d2 by i gives d1 =
    // 100. With mal set, i * d1 = 2 * 100 leads back to d2 = 200.
    r.ergebnis(mal ? x1 * x2 : x1 / x2);
}

// Grundformel und vier Umstellungen nach den Größen der Antriebsformel.
void waehle_antrieb(Form1_Zalvano& f, std::initializer_list<const char*> symbole,
                    std::initializer_list<Rechenfunktion> rechnungen)
{
    // Three inputs and five entries: the Grundformel plus four rearrangements, so symbole has to
    // hold four names and rechnungen five functions.
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    // Entry 1 is already taken by the Grundformel, so four symbols fill entries 2 to 5.
    int k = 2;
    for (const char* s : symbole)
        h.option(k++, std::string(T::text_nach) + s);
    // The functions must stand in the order of the entries: first the one showing the picture,
    // then one for each name in symbole.
    h.waehle(rechnungen);
}

} // namespace Uebersetzung

using namespace Uebersetzung;

// Riementrieb - Antriebsformel: n1 * d1 = n2 * d2
void rechne_e_117_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_117_1");
}

void rechne_e_117_2(Form1_Zalvano& f)
{
    // The two values of the driven pulley are multiplied; the divisor is the partner of the wanted
    // quantity on its own side of the equation, here d1.
    rechne_antrieb(f, "e_117_2", n2_scheibe, d2_scheibe, d1_scheibe, n1_scheibe);
}

void rechne_e_117_3(Form1_Zalvano& f)
{
    // Same product as for n1, but now n1 divides: 700 * 200 / 1400 = 100 for d1.
    rechne_antrieb(f, "e_117_3", n2_scheibe, d2_scheibe, n1_scheibe, d1_scheibe);
}

void rechne_e_117_4(Form1_Zalvano& f)
{
    // The sides change places: the driving pulley supplies the product, 1400 * 100 / 200 = 700 for
    // n2.
    rechne_antrieb(f, "e_117_4", n1_scheibe, d1_scheibe, d2_scheibe, n2_scheibe);
}

void rechne_e_117_5(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_117_5", n1_scheibe, d1_scheibe, n2_scheibe, d2_scheibe);
}

void formel_e_117(Form1_Zalvano& f)
{
    // The names follow the equation from left to right, and rechne_e_117_2 to rechne_e_117_5 solve
    // for them in that order.
    waehle_antrieb(f, {"n1", "d1", "n2", "d2"},
                   {rechne_e_117_1, rechne_e_117_2, rechne_e_117_3, rechne_e_117_4, rechne_e_117_5});
}

// Riementrieb - Übersetzungsverhältnis: i = d2 / d1
void rechne_e_118_1(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_118_1", d2_scheibe, d1_scheibe, verhaeltnis, false);
}

void rechne_e_118_2(Form1_Zalvano& f)
{
    // The ratio moves into the divisor, so d1 = d2 / i still uses the dividing branch.
    rechne_verhaeltnis(f, "e_118_2", d2_scheibe, verhaeltnis, d1_scheibe, false);
}

void rechne_e_118_3(Form1_Zalvano& f)
{
    // This is the one rearrangement of the ratio that multiplies, hence true.
    rechne_verhaeltnis(f, "e_118_3", verhaeltnis, d1_scheibe, d2_scheibe, true);
}

void formel_e_118(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // There is no Grundformel entry here, so the names start at entry 1 and each belongs to the
    // function at the same place in the list below.
    h.nach({"i", "d1", "d2"});
    h.waehle({rechne_e_118_1, rechne_e_118_2, rechne_e_118_3});
}

// Zahnradtrieb - Antriebsformel: n1 * z1 = n2 * z2
void rechne_e_119_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_119_1");
}

void rechne_e_119_2(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_119_2", n2_rad, z2_rad, z1_rad, n1_rad);
}

void rechne_e_119_3(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_119_3", n2_rad, z2_rad, n1_rad, z1_rad);
}

void rechne_e_119_4(Form1_Zalvano& f)
{
    // A driving gear with 20 teeth at 900 turns moves one with 60 teeth at 900 * 20 / 60 = 300.
    rechne_antrieb(f, "e_119_4", n1_rad, z1_rad, z2_rad, n2_rad);
}

void rechne_e_119_5(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_119_5", n1_rad, z1_rad, n2_rad, z2_rad);
}

void formel_e_119(Form1_Zalvano& f)
{
    waehle_antrieb(f, {"n1", "z1", "n2", "z2"},
                   {rechne_e_119_1, rechne_e_119_2, rechne_e_119_3, rechne_e_119_4, rechne_e_119_5});
}

// Zahnradtrieb - Übersetzungsverhältnis: i = z2 / z1
void rechne_e_120_1(Form1_Zalvano& f)
{
    // The driven gear is the dividend: 60 / 20 = 3, the same value as n1 / n2 = 900 / 300.
    rechne_verhaeltnis(f, "e_120_1", z2_rad, z1_rad, verhaeltnis, false);
}

void rechne_e_120_2(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_120_2", z2_rad, verhaeltnis, z1_rad, false);
}

void rechne_e_120_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_120_3", verhaeltnis, z1_rad, z2_rad, true);
}

void formel_e_120(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"i", "z1", "z2"});
    h.waehle({rechne_e_120_1, rechne_e_120_2, rechne_e_120_3});
}

// Schneckentrieb - Antriebsformel: n1 * z1 = n2 * z2
void rechne_e_121_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_121_1");
}

void rechne_e_121_2(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_121_2", n2_schneckenrad, z2_schneckenrad, z1_schnecke, n1_schnecke);
}

void rechne_e_121_3(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_121_3", n2_schneckenrad, z2_schneckenrad, n1_schnecke, z1_schnecke);
}

void rechne_e_121_4(Form1_Zalvano& f)
{
    // The worm takes the place of the driving gear: 1400 turns with z1 = 2 on a wheel with 40
    // teeth give 1400 * 2 / 40 = 70.
    rechne_antrieb(f, "e_121_4", n1_schnecke, z1_schnecke, z2_schneckenrad, n2_schneckenrad);
}

void rechne_e_121_5(Form1_Zalvano& f)
{
    rechne_antrieb(f, "e_121_5", n1_schnecke, z1_schnecke, n2_schneckenrad, z2_schneckenrad);
}

void formel_e_121(Form1_Zalvano& f)
{
    waehle_antrieb(f, {"n1", "z1", "n2", "z2"},
                   {rechne_e_121_1, rechne_e_121_2, rechne_e_121_3, rechne_e_121_4, rechne_e_121_5});
}

// Schneckentrieb - Übersetzungsverhältnis: i = z2 / z1
void rechne_e_122_1(Form1_Zalvano& f)
{
    // The same worm drive has i = 40 / 2 = 20, which agrees with 1400 / 70.
    rechne_verhaeltnis(f, "e_122_1", z2_schneckenrad, z1_schnecke, verhaeltnis, false);
}

void rechne_e_122_2(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_122_2", z2_schneckenrad, verhaeltnis, z1_schnecke, false);
}

void rechne_e_122_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_122_3", verhaeltnis, z1_schnecke, z2_schneckenrad, true);
}

void formel_e_122(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"i", "z1", "z2"});
    h.waehle({rechne_e_122_1, rechne_e_122_2, rechne_e_122_3});
}
