// Mechanik: Leistung, Wirkungsgrad, Dichte und Druck. Die Schweredruckformeln und der hydrostatische
// Druck rechnen mit der festen Fallbeschleunigung, die schreibgeschützt in ihrer Zeile steht; das Feld
// wird nie gelesen.
#include "formulas/physik/leistung_druck/leistung_druck.h"

#include "formulas/physik/mechanik_groessen.h"

namespace T = Texttabelle;
using namespace Mechanik;

namespace {

// Descriptions local to this file. Rows such as kraft, masse, dichte and flaeche are not defined
// here and come in through the headers above.
const Groesse leistung{"P - Leistung", T::einheit_watt};
// The caption has no letter before the dash; the third string supplies eta, and the same "h"
// labels option 1 in formel_p_69.
const Groesse wirkungsgrad{" - Wirkungsgrad", "", "h"};
const Groesse abgegebene_leistung{"Pab - abgegebene Leistung", T::einheit_watt};
const Groesse zugefuehrte_leistung{"Pzu - zugeführte Leistung", T::einheit_watt};
const Groesse volumen{"V - Volumen", T::einheit_kubikmeter};
const Groesse druck{"p - Druck", T::einheit_pascal};
// Same symbol and unit as druck, but a caption of its own for formulas 72 to 74.
const Groesse schweredruck{"p - Schweredruck", T::einheit_pascal};
const Groesse kraft_1{"F1 - Kraft am Kolben 1", T::einheit_newton};
const Groesse kraft_2{"F2 - Kraft am Kolben 2", T::einheit_newton};
const Groesse flaeche_1{"A1 - Fläche des Kolben 1", T::einheit_quadratmeter};
const Groesse flaeche_2{"A2 - Fläche des Kolben 2", T::einheit_quadratmeter};
// In bar, while the hydrostatic pressure below is in pascal. Both formulas 206 and 207 use the
// symbol pe, so remember 1 bar = 100000 Pa when carrying a value across.
const Groesse absoluter_druck{"pabs - absoluter Druck", T::einheit_bar};
const Groesse hydrostatischer_druck{"pe - hydrostatischer Druck", T::einheit_pascal};
const Groesse dichte_fluessigkeit{" - Dichte der Flüssigkeit", T::einheit_kilogramm_je_kubikmeter, "r"};
const Groesse fluessigkeitstiefe{"h - Flüssigkeitstiefe", T::einheit_meter};

template <typename Rechenweg>
void zwei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                 const Groesse& erg, Rechenweg rechne)
{
    // Fixes picture library 1. Formulas with pictures in library 2 call rechne_zwei_zeilen
    // directly.
    rechne_zwei_zeilen(f, 1, kennung, z1, z2, erg, rechne);
}

void produkt_durch_dritte(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                          const Groesse& z3, const Groesse& erg)
{
    // Rows 1 and 2 are multiplied and row 3 divides, so the divisor must be passed as z3; z1 and
    // z2 may trade places without changing the number.
    rechne_produkt_durch_dritte(f, 1, kennung, z1, z2, z3, erg);
}

} // namespace

// Leistung (Kraft konstant): P = F * s / t

void rechne_p_66_1(Form1_Zalvano& f)
{
    // F = 200, s = 3 and t = 4 give 600 / 4 = 150 W.
    produkt_durch_dritte(f, "p_66_1", kraft, weg, zeit, leistung);
}

void rechne_p_66_2(Form1_Zalvano& f)
{
    // 150 * 4 / 3 = 200 N.
    produkt_durch_dritte(f, "p_66_2", leistung, zeit, weg, kraft);
}

void rechne_p_66_3(Form1_Zalvano& f)
{
    // 150 * 4 / 200 = 3 m.
    produkt_durch_dritte(f, "p_66_3", leistung, zeit, kraft, weg);
}

void rechne_p_66_4(Form1_Zalvano& f)
{
    // The power becomes the divisor: 200 * 3 / 150 = 4 s.
    produkt_durch_dritte(f, "p_66_4", kraft, weg, leistung, zeit);
}

void formel_p_66(Form1_Zalvano& f)
{
    // Three input rows, four options, one for each quantity in the equation.
    Formel h(f, 3, 4);
    h.nach({"P", "F", "s", "t"});
    h.waehle({rechne_p_66_1, rechne_p_66_2, rechne_p_66_3, rechne_p_66_4});
}

// Leistung (Kraft, Geschwindigkeit konstant): P = F * v

void rechne_p_67_1(Form1_Zalvano& f)
{
    // 200 N at 5 m/s give 1000 W.
    zwei_zeilen(f, "p_67_1", kraft, geschwindigkeit, leistung, mal);
}

void rechne_p_67_2(Form1_Zalvano& f)
{
    // 1000 / 5 = 200 N; the power is the dividend in this option and the next.
    zwei_zeilen(f, "p_67_2", leistung, geschwindigkeit, kraft, durch);
}

void rechne_p_67_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_67_3", leistung, kraft, geschwindigkeit, durch);
}

void formel_p_67(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P", "F", "v"});
    h.waehle({rechne_p_67_1, rechne_p_67_2, rechne_p_67_3});
}

// Leistung (Drehmoment, Winkelgeschwindigkeit konstant): P = M * omega

void rechne_p_68_1(Form1_Zalvano& f)
{
    // M = 50 and omega = 10 give 500 W. omega is an angular velocity, so a speed in revolutions
    // per second has to be multiplied by 2 pi first.
    zwei_zeilen(f, "p_68_1", drehmoment, winkelgeschwindigkeit, leistung, mal);
}

void rechne_p_68_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_68_2", leistung, winkelgeschwindigkeit, drehmoment, durch);
}

void rechne_p_68_3(Form1_Zalvano& f)
{
    // 500 / 50 = 10, with the result in radians per second.
    zwei_zeilen(f, "p_68_3", leistung, drehmoment, winkelgeschwindigkeit, durch);
}

void formel_p_68(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Covers options 1 and 2 only, as omega in option 3 needs the Greek call.
    h.nach({"P", "M"});
    h.nach_griechisch(3, "w");
    h.waehle({rechne_p_68_1, rechne_p_68_2, rechne_p_68_3});
}

// Wirkungsgrad: eta = Pab / Pzu, eta als Verhältnis (0,8 für 80 %)

void rechne_p_69_1(Form1_Zalvano& f)
{
    // 400 W out of 500 W give 0.8.
    zwei_zeilen(f, "p_69_1", abgegebene_leistung, zugefuehrte_leistung, wirkungsgrad, durch);
}

void rechne_p_69_2(Form1_Zalvano& f)
{
    // Expects the ratio, not the percentage: 0.8 * 500 = 400 W, whereas an entry of 80 would give
    // 40000.
    zwei_zeilen(f, "p_69_2", wirkungsgrad, zugefuehrte_leistung, abgegebene_leistung, mal);
}

void rechne_p_69_3(Form1_Zalvano& f)
{
    // 400 / 0.8 = 500 W.
    zwei_zeilen(f, "p_69_3", abgegebene_leistung, wirkungsgrad, zugefuehrte_leistung, durch);
}

void formel_p_69(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The Greek label is option 1, so the two Latin ones are placed by number instead of through a
    // list.
    h.nach_griechisch(1, "h");
    h.option(2, nach("Pab"));
    h.option(3, nach("Pzu"));
    h.waehle({rechne_p_69_1, rechne_p_69_2, rechne_p_69_3});
}

// Dichte: rho = m / V

void rechne_p_70_1(Form1_Zalvano& f)
{
    // 8 kg in 0.004 cubic metres give 2000 kg per cubic metre.
    zwei_zeilen(f, "p_70_1", masse, volumen, dichte, durch);
}

void rechne_p_70_2(Form1_Zalvano& f)
{
    // 2000 * 0.004 = 8 kg.
    zwei_zeilen(f, "p_70_2", dichte, volumen, masse, mal);
}

void rechne_p_70_3(Form1_Zalvano& f)
{
    // 8 / 2000 = 0.004 cubic metres.
    zwei_zeilen(f, "p_70_3", masse, dichte, volumen, durch);
}

void formel_p_70(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "r");
    h.option(2, nach("m"));
    h.option(3, nach("V"));
    h.waehle({rechne_p_70_1, rechne_p_70_2, rechne_p_70_3});
}

// Druck: p = F / A

void rechne_p_71_1(Form1_Zalvano& f)
{
    // 100 N on 0.02 square metres give 5000 Pa.
    zwei_zeilen(f, "p_71_1", kraft, flaeche, druck, durch);
}

void rechne_p_71_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_71_2", druck, flaeche, kraft, mal);
}

void rechne_p_71_3(Form1_Zalvano& f)
{
    // 100 / 5000 = 0.02 square metres; the force must stay in front as the dividend.
    zwei_zeilen(f, "p_71_3", kraft, druck, flaeche, durch);
}

void formel_p_71(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"p", "F", "A"});
    h.waehle({rechne_p_71_1, rechne_p_71_2, rechne_p_71_3});
}

// Schweredruck (Kraft): p = Fg / A

void rechne_p_72_1(Form1_Zalvano& f)
{
    // The arithmetic of formula 71 with the weight as the force. Formula 73 starts from the mass
    // instead and brings in g itself.
    zwei_zeilen(f, "p_72_1", gewichtskraft, flaeche, schweredruck, durch);
}

void rechne_p_72_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_72_2", schweredruck, flaeche, gewichtskraft, mal);
}

void rechne_p_72_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_72_3", gewichtskraft, schweredruck, flaeche, durch);
}

void formel_p_72(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"p", "Fg", "A"});
    h.waehle({rechne_p_72_1, rechne_p_72_2, rechne_p_72_3});
}

// Schweredruck (Masse): p = m * g / A

void rechne_p_73_1(Form1_Zalvano& f) // p = (m * g) / A
{
    Rechnung r(f, 1, "p_73_1");
    r.beschrifte_zeilen({{1, masse}, {2, fallbeschleunigung_g}, {3, flaeche}, {8, schweredruck}});
    // Row 2 shows g, which is why the reads below take rows 1 and 3.
    r.zwischenwert(2, fallbeschleunigung);
    const double m = r.lies(1), A = r.lies(3);
    // 10 kg on 2 square metres give five times the constant.
    r.ergebnis((m * fallbeschleunigung) / A);
}

void rechne_p_73_2(Form1_Zalvano& f) // m = (p * A) / g
{
    Rechnung r(f, 1, "p_73_2");
    r.beschrifte_zeilen({{1, schweredruck}, {2, flaeche}, {3, fallbeschleunigung_g}, {8, masse}});
    // g stands in row 3 in this option, not in row 2 as in the other two; this number and the
    // caption table have to agree.
    r.zwischenwert(3, fallbeschleunigung);
    const double p = r.lies(1), A = r.lies(2);
    r.ergebnis((p * A) / fallbeschleunigung);
}

void rechne_p_73_3(Form1_Zalvano& f) // A = (m * g) / p
{
    Rechnung r(f, 1, "p_73_3");
    r.beschrifte_zeilen({{1, masse}, {2, fallbeschleunigung_g}, {3, schweredruck}, {8, flaeche}});
    r.zwischenwert(2, fallbeschleunigung);
    const double m = r.lies(1), p = r.lies(3);
    // Same numerator as in option 1, with pressure and area exchanged.
    r.ergebnis((m * fallbeschleunigung) / p);
}

void formel_p_73(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"p", "m", "A"});
    h.waehle({rechne_p_73_1, rechne_p_73_2, rechne_p_73_3});
}

// Schweredruck (Dichte): p = rho * g * h, g in Zeile 3

void rechne_p_74_1(Form1_Zalvano& f) // p = (rho * h) * g
{
    Rechnung r(f, 1, "p_74_1");
    r.beschrifte_zeilen({{1, dichte}, {2, hoehe}, {3, fallbeschleunigung_g}, {8, schweredruck}});
    r.zwischenwert(3, fallbeschleunigung);
    const double rho = r.lies(1), h = r.lies(2);
    // rho = 1000 and h = 2 give 2000 times the constant.
    r.ergebnis((rho * h) * fallbeschleunigung);
}

void rechne_p_74_2(Form1_Zalvano& f) // rho = p / (h * g)
{
    Rechnung r(f, 1, "p_74_2");
    // The result row is listed first; only the row numbers count.
    r.beschrifte_zeilen({{8, dichte}, {1, schweredruck}, {2, hoehe}, {3, fallbeschleunigung_g}});
    r.zwischenwert(3, fallbeschleunigung);
    const double p = r.lies(1), h = r.lies(2);
    // A pressure of 2000 times the constant at h = 2 leads back to 1000.
    r.ergebnis(p / (h * fallbeschleunigung));
}

void rechne_p_74_3(Form1_Zalvano& f) // h = p / (rho * g)
{
    Rechnung r(f, 1, "p_74_3");
    // Pressure is row 1 and density row 2 despite their order in the list, and the reads below
    // rely on that.
    r.beschrifte_zeilen({{2, dichte}, {1, schweredruck}, {3, fallbeschleunigung_g}, {8, hoehe}});
    r.zwischenwert(3, fallbeschleunigung);
    const double p = r.lies(1), rho = r.lies(2);
    r.ergebnis(p / (rho * fallbeschleunigung));
}

void formel_p_74(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.option(1, nach("p"));
    // The Greek label sits in the middle, so all three options are set singly.
    h.nach_griechisch(2, "r");
    h.option(3, nach("h"));
    h.waehle({rechne_p_74_1, rechne_p_74_2, rechne_p_74_3});
}

// Hydraulische und pneumatische Anlagen: F1 / A1 = F2 / A2

void rechne_p_75_1(Form1_Zalvano& f) // Grundformel: nur das Bild und der Hinweis
{
    // No quantity is read or calculated; the note goes to row 1.
    zeige_nur_formelbild(f, 1, "p_75_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_p_75_2(Form1_Zalvano& f) // F1 = (F2 * A1) / A2
{
    // F2 = 1000, A1 = 0.01 and A2 = 0.1 give 10 / 0.1 = 100 N.
    produkt_durch_dritte(f, "p_75_2", kraft_2, flaeche_1, flaeche_2, kraft_1);
}

void rechne_p_75_3(Form1_Zalvano& f) // A1 = (F1 * A2) / F2
{
    // 100 * 0.1 / 1000 = 0.01 square metres.
    produkt_durch_dritte(f, "p_75_3", kraft_1, flaeche_2, kraft_2, flaeche_1);
}

void formel_p_75(Form1_Zalvano& f)
{
    // The equation is symmetric in both pistons, so F2 or A2 can be found with options 2 and 3 by
    // exchanging the roles of the pistons.
    Formel h(f, 3, 3);
    h.option(1, T::option_grundformel);
    h.option(2, nach("F1"));
    h.option(3, nach("A1"));
    h.waehle({rechne_p_75_1, rechne_p_75_2, rechne_p_75_3});
}

// Überdruck: pe = pabs - pamb (Bilder aus Bibliothek 2)

void rechne_p_206_1(Form1_Zalvano& f)
{
    // 3 - 1 = 2. No conversion takes place, so both pressures must be entered in the same unit;
    // the order of the rows sets the sign, and an absolute pressure below the ambient one gives a
    // negative result.
    rechne_zwei_zeilen(f, 2, "p_206_1", absoluter_druck, luftdruck, ueberdruck,
                       [](double pabs, double pamb) { return pabs - pamb; });
}

void rechne_p_206_2(Form1_Zalvano& f)
{
    // 2 + 1 = 3, the inverse of option 1.
    rechne_zwei_zeilen(f, 2, "p_206_2", ueberdruck, luftdruck, absoluter_druck,
                       [](double pe, double pamb) { return pe + pamb; });
}

void rechne_p_206_3(Form1_Zalvano& f)
{
    // 3 - 2 = 1, with the absolute pressure in row 1 as the minuend.
    rechne_zwei_zeilen(f, 2, "p_206_3", absoluter_druck, ueberdruck, luftdruck,
                       [](double pabs, double pe) { return pabs - pe; });
}

void formel_p_206(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"pe", "pabs", "pamb"});
    h.waehle({rechne_p_206_1, rechne_p_206_2, rechne_p_206_3});
}

// Hydrostatischer Druck: pe = rho * g * h; g wandert mit der Option (Zeile 1, 2 oder 3)

void rechne_p_207_1(Form1_Zalvano& f) // pe = (g * rho) * h
{
    Rechnung r(f, 2, "p_207_1");
    r.beschrifte_zeilen({{1, fallbeschleunigung_g},
                         {2, dichte_fluessigkeit},
                         {3, fluessigkeitstiefe},
                         {8, hydrostatischer_druck}});
    // g opens the table here, so the inputs are rows 2 and 3.
    r.zwischenwert(1, fallbeschleunigung);
    const double rho = r.lies(2), h = r.lies(3);
    // rho = 1000 and h = 2 give 2000 times the constant, in pascal.
    r.ergebnis((fallbeschleunigung * rho) * h);
}

void rechne_p_207_2(Form1_Zalvano& f) // rho = pe / (g * h)
{
    Rechnung r(f, 2, "p_207_2");
    r.beschrifte_zeilen({{1, hydrostatischer_druck},
                         {8, dichte_fluessigkeit},
                         {2, fallbeschleunigung_g},
                         {3, fluessigkeitstiefe}});
    // Follows g to row 2; the inputs are now the outer rows 1 and 3.
    r.zwischenwert(2, fallbeschleunigung);
    const double pe = r.lies(1), h = r.lies(3);
    // 2000 times the constant at a depth of 2 gives 1000.
    r.ergebnis(pe / (fallbeschleunigung * h));
}

void rechne_p_207_3(Form1_Zalvano& f) // h = pe / (rho * g)
{
    Rechnung r(f, 2, "p_207_3");
    r.beschrifte_zeilen({{1, hydrostatischer_druck},
                         {2, dichte_fluessigkeit},
                         {3, fallbeschleunigung_g},
                         {8, fluessigkeitstiefe}});
    // g is last in this option. If the caption moved without this number, the constant would land
    // in a row meant for an input.
    r.zwischenwert(3, fallbeschleunigung);
    const double pe = r.lies(1), rho = r.lies(2);
    // The same pressure with rho = 1000 gives a depth of 2 m.
    r.ergebnis(pe / (rho * fallbeschleunigung));
}

void formel_p_207(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.option(1, nach("pe"));
    h.nach_griechisch(2, "r");
    h.option(3, nach("h"));
    // The order has to match the labels pe, rho and h set above.
    h.waehle({rechne_p_207_1, rechne_p_207_2, rechne_p_207_3});
}
