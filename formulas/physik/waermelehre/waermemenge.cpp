// Wärmelehre: Wärmemenge, Wärmekapazität, Verbrennungswärme, Leistung von Wärmequellen, thermischer
// Wirkungsgrad und Thermodynamik (1. Hauptsatz, innere Energie, Volumenarbeit, Enthalpie).
#include "formulas/physik/waermelehre/waermelehre.h"

#include "framework/formel.h"

namespace T = Texttabelle;

namespace {

// Letter that shows as theta in the symbol font. It serves both the row label and the Greek
// selection entries, so the two stay the same. The unnamed namespace keeps this name and the
// quantities below local to this source file, so short names such as druck or zeit cannot clash
// with other files at link time.
constexpr const char* theta = "J";

// The quantities are defined once and reused by all calculations below; changing a text or unit
// here changes every row that shows it.
constexpr Groesse waermemenge{"Q - Wärme (Wärmemenge)", T::einheit_joule};
// Same unit as waermemenge but a shorter text; used only in the first law, where heat stands
// beside work.
constexpr Groesse waerme{"Q - Wärme", T::einheit_joule};
constexpr Groesse spez_waermekapazitaet{"c - spezifische Wärmekapazität",
                                        T::einheit_joule_je_kilogrammkelvin};
constexpr Groesse waermekapazitaet{"Cth - Wärmekapazität (Wärmeinhalt)", T::einheit_joule_je_kelvin};
constexpr Groesse masse{"m - Masse", T::einheit_kilogramm};
// The text starts with a blank and a dash because the Greek letter is supplied separately as the
// third value. This is a temperature difference, so a value in kelvin and one in degrees Celsius
// are the same number: from 20 °C to 30 °C it is 10 either way.
constexpr Groesse temperaturaenderung{" - Temperaturänderung", T::einheit_kelvin, theta};
// Shares its text with heizwert_volumen; only the unit tells the two apart. This one belongs to
// formula 119 with a mass in kilograms, the other to formula 120 with a volume in cubic metres,
// and swapping them would show a unit that does not fit the calculation.
constexpr Groesse heizwert_masse{"H - Heizwert", T::einheit_joule_je_kilogramm};
constexpr Groesse heizwert_volumen{"H - Heizwert", T::einheit_joule_je_kubikmeter};
constexpr Groesse normvolumen{"Vn - Volumen im Normalzustand", T::einheit_kubikmeter};
constexpr Groesse leistung{"Pht - Leistung von Wärmequellen", T::einheit_watt};
constexpr Groesse zeit{"t - Zeit", T::einheit_sekunde};
constexpr Groesse waerme_ab{"Qab - abgegebene (nutzbare) Wärme", T::einheit_joule};
constexpr Groesse waerme_zu{"Qzu - zugeführte (aufgewandte) Wärme", T::einheit_joule};
// A ratio has no unit, yet the empty string must be written out: the values are assigned by
// position, and without it the letter for eta would land in the unit.
constexpr Groesse wirkungsgrad{" - Thermischer Wirkungsgrad", "", "h"};
constexpr Groesse innere_energie{"U - innere Energie", T::einheit_joule};
constexpr Groesse arbeit{"W - Arbeit", T::einheit_joule};
// A pure count, so the initialiser ends after the text and names neither unit nor symbol.
constexpr Groesse teilchenzahl{"N - Anzahl der Teilchen"};
constexpr Groesse kinetische_energie{"EK - mittlere kinetische Energie der Teilchen", T::einheit_joule};
constexpr Groesse cv{"cv - Wärmekapazität des Gases (Volumen konstant)", T::einheit_joule_je_kilogrammkelvin};
constexpr Groesse cp{"cp - Wärmekapazität d.Gases (Druck konstant)", T::einheit_joule_je_kilogrammkelvin};
// Absolute temperature, unlike temperaturaenderung. The products in formulas 125 and 128 are
// proportional to T, so 20 °C has to be entered as 293.15, not as 20.
constexpr Groesse temperatur{"T - Temperatur", T::einheit_kelvin};
constexpr Groesse volumenarbeit{"W - Volumenarbeit", T::einheit_joule};
constexpr Groesse druck{"p - Druck", T::einheit_pascal};
constexpr Groesse volumen{"V - Volumen", T::einheit_kubikmeter};
constexpr Groesse enthalpie{"H - Enthalpie (Wärmeinhalt)", T::einheit_joule};

} // namespace

// Wärmemenge: Q = c * m * theta

void rechne_p_116_1(Form1_Zalvano& f)
{
    // Every rechne function here passes its own name without the prefix rechne_, and the number 1,
    // except that the functions ending in _1_1 pass 2.
    Rechnung r(f, 1, "p_116_1");
    // The number in each pair is the row: 1 to 3 hold inputs, 8 holds the result. The pairs may
    // stand in any order in the list, but their row numbers must match the lies calls below, since
    // nothing else ties a label to the value read.
    r.beschrifte_zeilen({{8, waermemenge}, {2, masse}, {1, spez_waermekapazitaet}, {3, temperaturaenderung}});
    const double c = r.lies(1), m = r.lies(2), t = r.lies(3);
    // The units cancel to joule, so no conversion factor is needed: c = 4000, m = 2 and a change
    // of 10 K give 80000 J.
    r.ergebnis(c * m * t);
}

void rechne_p_116_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_116_1_1");
    // Compared with rechne_p_116_1, Q and c swap places: Q moves to input row 1 and c to the
    // result row, while mass and temperature change keep their rows.
    r.beschrifte_zeilen({{8, spez_waermekapazitaet}, {2, masse}, {1, waermemenge}, {3, temperaturaenderung}});
    const double Q = r.lies(1), m = r.lies(2), t = r.lies(3);
    // The parentheses keep both factors in the divisor; Q / m * t would multiply by t instead.
    // Example: 80000 / (2 * 10) = 4000. A zero factor makes the divisor zero, and floating-point
    // division then yields infinity, or NaN if Q is zero too; the value goes on to ergebnis
    // unchanged.
    r.ergebnis(Q / (m * t));
}

void rechne_p_116_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_116_2");
    r.beschrifte_zeilen({{1, waermemenge}, {8, masse}, {2, spez_waermekapazitaet}, {3, temperaturaenderung}});
    // Row 2 now holds c and not the mass as in the two calculations above, so the reads follow
    // this label list and not a fixed row per quantity.
    const double c = r.lies(2), Q = r.lies(1), t = r.lies(3);
    r.ergebnis(Q / (c * t));
}

void rechne_p_116_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_116_3");
    r.beschrifte_zeilen({{1, waermemenge}, {3, masse}, {2, spez_waermekapazitaet}, {8, temperaturaenderung}});
    const double c = r.lies(2), Q = r.lies(1), m = r.lies(3);
    r.ergebnis(Q / (c * m));
}

void formel_p_116(Form1_Zalvano& f)
{
    // In all formel functions of this file the first number equals the count of input rows of a
    // calculation and the second the count of quantities to solve for: Q = c * m * theta needs
    // three inputs and offers four solutions. Both must be adapted when a formula gains a
    // quantity.
    Formel h(f, 3, 4);
    h.nach({"Q", "c", "m"});
    // Theta cannot go into the plain list above because it needs the symbol font; it takes
    // position 4, directly after the three Latin entries.
    h.nach_griechisch(4, theta);
    // The order must match the entries: Q, c, m, theta. If two functions were swapped, an entry
    // would lead to a calculation that solves for a different quantity.
    h.waehle({rechne_p_116_1, rechne_p_116_1_1, rechne_p_116_2, rechne_p_116_3});
}

// Wärmekapazität (Temperatur): Q = Cth * theta

void rechne_p_117_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_117_1");
    r.beschrifte_zeilen({{1, waermemenge}, {8, waermekapazitaet}, {2, temperaturaenderung}});
    const double Q = r.lies(1), t = r.lies(2);
    // Cth is the heat per kelvin for the whole body, so no mass enters: 6000 J over 3 K give 2000
    // J/K.
    r.ergebnis(Q / t);
}

void rechne_p_117_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_117_2");
    r.beschrifte_zeilen({{8, waermemenge}, {1, waermekapazitaet}, {2, temperaturaenderung}});
    const double C = r.lies(1), t = r.lies(2);
    r.ergebnis(C * t);
}

void rechne_p_117_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_117_3");
    r.beschrifte_zeilen({{1, waermemenge}, {2, waermekapazitaet}, {8, temperaturaenderung}});
    const double C = r.lies(2), Q = r.lies(1);
    r.ergebnis(Q / C);
}

void formel_p_117(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Cth comes first here although the equation is written for Q; the function list below follows
    // this order, and theta again takes the position after the Latin entries.
    h.nach({"Cth", "Q"});
    h.nach_griechisch(3, theta);
    h.waehle({rechne_p_117_1, rechne_p_117_2, rechne_p_117_3});
}

// Wärmekapazität (Masse): Cth = c * m

void rechne_p_118_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_118_1");
    r.beschrifte_zeilen({{1, spez_waermekapazitaet}, {8, waermekapazitaet}, {2, masse}});
    const double c = r.lies(1), m = r.lies(2);
    // Links formulas 116 and 117: c = 4000 and m = 2 give Cth = 8000, and multiplying that by
    // theta equals c * m * theta.
    r.ergebnis(c * m);
}

void rechne_p_118_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_118_1_1");
    r.beschrifte_zeilen({{1, waermekapazitaet}, {8, spez_waermekapazitaet}, {2, masse}});
    const double C = r.lies(1), m = r.lies(2);
    r.ergebnis(C / m);
}

void rechne_p_118_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_118_2");
    r.beschrifte_zeilen({{1, waermekapazitaet}, {2, spez_waermekapazitaet}, {8, masse}});
    const double C = r.lies(1), c = r.lies(2);
    // Upper-case C is the heat capacity of the whole body, lower-case c the value per kilogram;
    // the quotient is the mass, 8000 / 4000 = 2.
    r.ergebnis(C / c);
}

void formel_p_118(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Cth", "c", "m"});
    h.waehle({rechne_p_118_1, rechne_p_118_1_1, rechne_p_118_2});
}

// Verbrennungswärme (Masse): Q = H * m

void rechne_p_119_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_119_1");
    r.beschrifte_zeilen({{1, heizwert_masse}, {8, waermemenge}, {2, masse}});
    const double H = r.lies(1), m = r.lies(2);
    // The heating value refers to one kilogram here: 40000000 J/kg times 0.5 kg give 20000000 J.
    r.ergebnis(H * m);
}

void rechne_p_119_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_119_1_1");
    r.beschrifte_zeilen({{1, waermemenge}, {8, heizwert_masse}, {2, masse}});
    const double Q = r.lies(1), m = r.lies(2);
    r.ergebnis(Q / m);
}

void rechne_p_119_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_119_2");
    r.beschrifte_zeilen({{2, heizwert_masse}, {1, waermemenge}, {8, masse}});
    const double Q = r.lies(1), H = r.lies(2);
    r.ergebnis(Q / H);
}

void formel_p_119(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Q", "H", "m"});
    h.waehle({rechne_p_119_1, rechne_p_119_1_1, rechne_p_119_2});
}

// Verbrennungswärme (Volumen): Q = H * Vn

void rechne_p_120_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_120_1");
    r.beschrifte_zeilen({{1, heizwert_volumen}, {8, waermemenge}, {2, normvolumen}});
    const double H = r.lies(1), V = r.lies(2);
    // Same product as in formula 119, but the heating value refers to one cubic metre at standard
    // conditions, so V must be the volume in that state and not the one under operating pressure
    // and temperature.
    r.ergebnis(H * V);
}

void rechne_p_120_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_120_1_1");
    r.beschrifte_zeilen({{1, waermemenge}, {8, heizwert_volumen}, {2, normvolumen}});
    const double Q = r.lies(1), V = r.lies(2);
    r.ergebnis(Q / V);
}

void rechne_p_120_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_120_2");
    r.beschrifte_zeilen({{2, heizwert_volumen}, {1, waermemenge}, {8, normvolumen}});
    const double H = r.lies(2), Q = r.lies(1);
    r.ergebnis(Q / H);
}

void formel_p_120(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Q", "H", "Vn"});
    h.waehle({rechne_p_120_1, rechne_p_120_1_1, rechne_p_120_2});
}

// Leistung von Wärmequellen: Pht = Qab / t

void rechne_p_121_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_121_1");
    r.beschrifte_zeilen({{8, leistung}, {2, zeit}, {1, waerme_ab}});
    const double Q = r.lies(1), t = r.lies(2);
    // One watt is one joule per second, so the time has to be in seconds: 6000 J in one minute are
    // 6000 / 60 = 100 W.
    r.ergebnis(Q / t);
}

void rechne_p_121_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_121_2");
    r.beschrifte_zeilen({{1, leistung}, {2, zeit}, {8, waerme_ab}});
    const double P = r.lies(1), t = r.lies(2);
    r.ergebnis(P * t);
}

void rechne_p_121_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_121_3");
    r.beschrifte_zeilen({{2, leistung}, {8, zeit}, {1, waerme_ab}});
    const double P = r.lies(2), Q = r.lies(1);
    // Solved for the time, the power becomes the divisor and sits in row 2: 6000 / 100 = 60 s.
    r.ergebnis(Q / P);
}

void formel_p_121(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Pht", "Qab", "t"});
    h.waehle({rechne_p_121_1, rechne_p_121_2, rechne_p_121_3});
}

// Thermischer Wirkungsgrad: eta = Qab / Qzu, ein Verhältnis (kein Prozentwert)

void rechne_p_122_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_122_1");
    r.beschrifte_zeilen({{8, wirkungsgrad}, {2, waerme_zu}, {1, waerme_ab}});
    const double ab = r.lies(1), zu = r.lies(2);
    // 300 J delivered from 1000 J supplied give 0.3, not 30.
    r.ergebnis(ab / zu);
}

void rechne_p_122_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_122_2");
    r.beschrifte_zeilen({{1, wirkungsgrad}, {2, waerme_zu}, {8, waerme_ab}});
    const double eta = r.lies(1), zu = r.lies(2);
    // Expects the ratio as well: 0.3 * 1000 = 300, whereas an entry of 30 would give 30000.
    r.ergebnis(eta * zu);
}

void rechne_p_122_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_122_3");
    r.beschrifte_zeilen({{2, wirkungsgrad}, {8, waerme_zu}, {1, waerme_ab}});
    const double eta = r.lies(2), ab = r.lies(1);
    r.ergebnis(ab / eta);
}

void formel_p_122(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Eta is the first entry, so the Latin ones cannot simply be listed through nach as elsewhere;
    // they are set singly at positions 2 and 3. The letter is taken from the quantity itself, so
    // label and entry cannot drift apart.
    h.nach_griechisch(1, wirkungsgrad.symbol);
    // The conversion to std::string turns the plus into a concatenation of prefix and symbol.
    h.option(2, std::string(T::text_nach) + "Qab");
    h.option(3, std::string(T::text_nach) + "Qzu");
    h.waehle({rechne_p_122_1, rechne_p_122_2, rechne_p_122_3});
}

// Thermodynamik - 1. Hauptsatz: U = Q + W

void rechne_p_123_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_123_1");
    r.beschrifte_zeilen({{8, innere_energie}, {1, waerme}, {2, arbeit}});
    const double a = r.lies(1), b = r.lies(2);
    // Heat and work count as positive when they are supplied to the system. With 500 J of heat and
    // 200 J of work given off, W is -200 and the internal energy changes by 500 + (-200) = 300 J.
    r.ergebnis(a + b);
}

void rechne_p_123_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_123_2");
    r.beschrifte_zeilen({{1, innere_energie}, {2, arbeit}, {8, waerme}});
    const double a = r.lies(1), b = r.lies(2);
    // a is the internal energy and b the work: 300 - (-200) = 500. The order matters, because the
    // reverse difference would flip the sign of the heat.
    r.ergebnis(a - b);
}

void rechne_p_123_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_123_3");
    r.beschrifte_zeilen({{1, innere_energie}, {2, waerme}, {8, arbeit}});
    const double a = r.lies(1), b = r.lies(2);
    // Same expression as in rechne_p_123_2, but row 2 holds the heat here and the result is the
    // work: 300 - 500 = -200, that is, work given off.
    r.ergebnis(a - b);
}

void formel_p_123(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"U", "Q", "W"});
    h.waehle({rechne_p_123_1, rechne_p_123_2, rechne_p_123_3});
}

// Thermodynamik - Energie: U = N * EK

void rechne_p_124_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_124_1");
    r.beschrifte_zeilen({{8, innere_energie}, {2, kinetische_energie}, {1, teilchenzahl}});
    // a is the number of particles and b their mean kinetic energy. Both are read as double, which
    // also covers the usual magnitudes: 1e23 particles with 6e-21 J each give about 600 J.
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a * b);
}

void rechne_p_124_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_124_2");
    r.beschrifte_zeilen({{1, innere_energie}, {2, kinetische_energie}, {8, teilchenzahl}});
    const double a = r.lies(1), b = r.lies(2);
    // The quotient is not rounded, so the particle count may come out fractional.
    r.ergebnis(a / b);
}

void rechne_p_124_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_124_3");
    r.beschrifte_zeilen({{1, innere_energie}, {8, kinetische_energie}, {2, teilchenzahl}});
    const double a = r.lies(1), b = r.lies(2);
    // Differs from rechne_p_124_2 only in the labels: row 2 holds the particle count here, so the
    // result is the energy per particle.
    r.ergebnis(a / b);
}

void formel_p_124(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"U", "N", "EK"});
    h.waehle({rechne_p_124_1, rechne_p_124_2, rechne_p_124_3});
}

// Thermodynamik - Energie (Temperatur), kalorische Gleichung: U = cv * m * T

void rechne_p_125_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_125_1");
    r.beschrifte_zeilen({{1, cv}, {2, masse}, {3, temperatur}, {8, innere_energie}});
    const double c = r.lies(1), m = r.lies(2), t = r.lies(3);
    // Here t is the absolute temperature and not a time: 700 * 2 * 300 = 420000 J.
    r.ergebnis(c * m * t);
}

void rechne_p_125_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_125_1_1");
    r.beschrifte_zeilen({{1, innere_energie}, {2, masse}, {3, temperatur}, {8, cv}});
    const double U = r.lies(1), m = r.lies(2), t = r.lies(3);
    r.ergebnis(U / (m * t));
}

void rechne_p_125_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_125_2");
    r.beschrifte_zeilen({{1, innere_energie}, {2, cv}, {3, temperatur}, {8, masse}});
    const double U = r.lies(1), c = r.lies(2), t = r.lies(3);
    r.ergebnis(U / (c * t));
}

void rechne_p_125_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_125_3");
    r.beschrifte_zeilen({{1, innere_energie}, {2, cv}, {3, masse}, {8, temperatur}});
    const double U = r.lies(1), c = r.lies(2), m = r.lies(3);
    // Yields the absolute temperature in kelvin: 420000 / (700 * 2) = 300.
    r.ergebnis(U / (c * m));
}

void formel_p_125(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"U", "cv", "m", "T"});
    h.waehle({rechne_p_125_1, rechne_p_125_1_1, rechne_p_125_2, rechne_p_125_3});
}

// Thermodynamik - Volumenarbeit: W = -p * V

void rechne_p_126_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_126_1");
    r.beschrifte_zeilen({{1, druck}, {2, volumen}, {8, volumenarbeit}});
    const double p = r.lies(1), V = r.lies(2);
    // The minus sign follows the convention of the first law: a gas that expands by V gives off
    // work, so W is negative. 100000 Pa and 0.002 m³ give -200 J, and this value can be entered as
    // W in formula 123 as it stands.
    r.ergebnis(-p * V);
}

void rechne_p_126_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_126_2");
    r.beschrifte_zeilen({{1, volumenarbeit}, {2, volumen}, {8, druck}});
    const double W = r.lies(1), V = r.lies(2);
    // The minus cancels the sign of the work: -(-200) / 0.002 = 100000 Pa. Work entered as a
    // positive amount for an expansion would give a negative pressure.
    r.ergebnis(-W / V);
}

void rechne_p_126_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_126_3");
    r.beschrifte_zeilen({{1, volumenarbeit}, {2, druck}, {8, volumen}});
    const double W = r.lies(1), p = r.lies(2);
    // V stands for the change in volume, so a positive W, work done on the gas, yields a negative
    // value, a compression.
    r.ergebnis(-(W / p));
}

void formel_p_126(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "p", "V"});
    h.waehle({rechne_p_126_1, rechne_p_126_2, rechne_p_126_3});
}

// Thermodynamik - Enthalpie (Volumen): H = U + p * V

void rechne_p_127_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_127_1");
    r.beschrifte_zeilen({{1, innere_energie}, {2, druck}, {3, volumen}, {8, enthalpie}});
    const double U = r.lies(1), p = r.lies(2), V = r.lies(3);
    // 300 J of internal energy plus 100000 * 0.002 = 200 J give an enthalpy of 500 J. No minus
    // sign here, unlike the work in formula 126.
    r.ergebnis(p * V + U);
}

void rechne_p_127_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_127_2");
    r.beschrifte_zeilen({{1, enthalpie}, {2, druck}, {3, volumen}, {8, innere_energie}});
    const double H = r.lies(1), p = r.lies(2), V = r.lies(3);
    r.ergebnis(H - p * V);
}

void rechne_p_127_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_127_3");
    r.beschrifte_zeilen({{1, enthalpie}, {2, innere_energie}, {3, volumen}, {8, druck}});
    const double H = r.lies(1), U = r.lies(2), V = r.lies(3);
    // The difference must be formed before dividing: (500 - 300) / 0.002 = 100000, while H - U / V
    // would mix energy and pressure. If H equals U, the pressure is 0.
    r.ergebnis((H - U) / V);
}

void rechne_p_127_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_127_4");
    r.beschrifte_zeilen({{1, enthalpie}, {2, innere_energie}, {3, druck}, {8, volumen}});
    const double H = r.lies(1), U = r.lies(2), p = r.lies(3);
    // Row 3 holds the pressure here and not the volume as in the calculation above: (500 - 300) /
    // 100000 = 0.002 m³.
    r.ergebnis((H - U) / p);
}

void formel_p_127(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"H", "U", "p", "V"});
    h.waehle({rechne_p_127_1, rechne_p_127_2, rechne_p_127_3, rechne_p_127_4});
}

// Thermodynamik - Enthalpie (Temperatur): H = cp * m * T

void rechne_p_128_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_128_1");
    r.beschrifte_zeilen({{1, cp}, {2, masse}, {3, temperatur}, {8, enthalpie}});
    const double c = r.lies(1), m = r.lies(2), t = r.lies(3);
    // Built like formula 125, but with the heat capacity at constant pressure; for an ideal gas cp
    // is larger than cv, so enthalpy exceeds internal energy at the same mass and temperature.
    // Example: 1000 * 2 * 300 = 600000 J.
    r.ergebnis(c * m * t);
}

void rechne_p_128_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_128_1_1");
    r.beschrifte_zeilen({{1, enthalpie}, {2, masse}, {3, temperatur}, {8, cp}});
    const double H = r.lies(1), m = r.lies(2), t = r.lies(3);
    r.ergebnis(H / (m * t));
}

void rechne_p_128_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_128_2");
    r.beschrifte_zeilen({{1, enthalpie}, {2, cp}, {3, temperatur}, {8, masse}});
    const double H = r.lies(1), c = r.lies(2), t = r.lies(3);
    r.ergebnis(H / (c * t));
}

void rechne_p_128_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_128_3");
    r.beschrifte_zeilen({{1, enthalpie}, {2, cp}, {3, masse}, {8, temperatur}});
    const double H = r.lies(1), c = r.lies(2), m = r.lies(3);
    // H is the enthalpy here, not the heating value of formulas 119 and 120: 600000 / (1000 * 2) =
    // 300 K.
    r.ergebnis(H / (c * m));
}

void formel_p_128(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"H", "cp", "m", "T"});
    h.waehle({rechne_p_128_1, rechne_p_128_1_1, rechne_p_128_2, rechne_p_128_3});
}
