// Kinetik und Elektrochemie. Die Faraday-Konstante steht in den faradayschen Gesetzen als Text "96485,3",
// in der Nernstschen Gleichung als Zwischenwert; gerechnet wird immer mit dem Double, nie mit dem Feld.
// Die Stromausbeute ist ein Faktor (1 = 100 %), z wird nicht gerundet.
#include "formulas/chemie/elektrochemie/elektrochemie.h"

#include "formulas/chemie/stoechiometrie/stoechiometrie_rechnung.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace T = Texttabelle;
using namespace Stoechiometrie;

namespace {

// The Faraday formulas show the text T::wert_faraday_konstante but calculate with this double, so
// the two must be changed together. The Nernst rows show this value itself.
constexpr double faraday = 96485.3;      // As/mol
constexpr double gaskonstante = 8.31451; // J/(K mol)

constexpr Groesse reaktionsgeschwindigkeit{"v - Reaktionsgeschwindigkeit"};
// The third member is the Greek letter, given as the Latin key D for delta. No unit is fixed for
// the concentration; with the time in seconds, the speed comes out in the entered unit per second.
constexpr Groesse konzentrationsaenderung{"c - Konzentrationsänderung", "", "D"};
constexpr Groesse zeitspanne{"t - Zeitspanne", T::einheit_sekunde, "D"};

// The text starts with a blank because the Greek letter, key h for eta, stands in front of it. A
// yield of 90 % is entered as 0.9.
constexpr Groesse stromausbeute{" - Stromausbeute (Wirkungsgrad)", "", "h"};
constexpr Groesse elektronen{"z - je Formelumsatz getauschter Elektronen"};
constexpr Groesse faraday_konstante{"F - Faraday Konstante", T::einheit_amperesekunde_je_mol};
constexpr Groesse stromstaerke{"I - Stromstärke", T::einheit_ampere};
constexpr Groesse zeit{"t - Zeit", T::einheit_sekunde};

// Nernstsche Gleichung: R und F legen T in K und die Potentiale in V fest.
constexpr Groesse redoxpotential{"E - Redoxpotential", T::einheit_volt};
constexpr Groesse standardpotential{"E° - Standartpotenzial des entsprechenden Redoxpaares", T::einheit_volt};
constexpr Groesse gaskonstante_zeile{"R - universelle Gaskonstante", T::einheit_joule_je_kelvinmol};
constexpr Groesse temperatur{"T - Temperatur", T::einheit_kelvin};
constexpr Groesse ionenwertigkeit{"z - Ionenwertigkeit"};
// Same caption and unit as faraday_konstante, but used for the Nernst rows, where zwischenwert and
// not fest fills in the value.
constexpr Groesse faraday_zeile{"F - Faraday Konstante", T::einheit_amperesekunde_je_mol};
constexpr Groesse oxidiert{"[Ox] - Konzentration der oxidierten Seite"};
constexpr Groesse reduziert{"[Red] - Konzentration der reduzierten Seite"};

using Zeilen = std::initializer_list<std::pair<int, Groesse>>;

// Faradaysche Gesetze: Beschriftung (einmal nach jedem Zurücksetzen, die Stromausbeute ist griechisch), dann
// "96485,3" schreibgeschützt in die Zeile von F, dann die übrigen Felder gelesen; F rechnet als Konstante.
void lies_faradayzeilen(Rechnung& r, Zeilen beschriftung, int zeilen, int zeile_F, double* w)
{
    r.beschrifte_zeilen(beschriftung);
    // This row is display only: the loop below puts the double into w for zeile_F and does not
    // read the field back.
    r.fest(zeile_F, T::wert_faraday_konstante);
    // Rows count from 1 and w[k] holds row k, so w needs zeilen + 1 elements: 6 for five rows, 7
    // for six. w[0] stays unused.
    for (int k = 1; k <= zeilen; ++k)
        w[k] = k == zeile_F ? faraday : r.lies(k);
}

// Stoffmenge: ((Zeile 1 * Zeile 2) * Zeile 3) / (Zeile 4 * Zeile 5).
void rechne_faraday_stoffmenge(Form1_Zalvano& f, const char* kennung, Zeilen beschriftung, int zeile_F)
{
    Rechnung r(f, 1, kennung);
    double w[6] = {};
    lies_faradayzeilen(r, beschriftung, 5, zeile_F, w);
    // The caller decides by its row layout what is solved for: factors go to rows 1 to 3, divisors
    // to rows 4 and 5, and zeile_F must name the row captioned with F. A zero divisor is not
    // intercepted; the floating-point division then gives infinity, or NaN for 0 / 0.
    r.ergebnis(((w[1] * w[2]) * w[3]) / (w[4] * w[5]));
}

// Masse mit F in Zeile 1: ((Zeile 2 * Zeile 3) * F) / ((Zeile 4 * Zeile 5) * Zeile 6).
void rechne_faraday_masse_f_oben(Form1_Zalvano& f, int bibliothek, const char* kennung, Zeilen beschriftung)
{
    Rechnung r(f, bibliothek, kennung);
    double w[7] = {};
    // F is fixed to row 1 here, so each caption list passed in must put faraday_konstante there.
    lies_faradayzeilen(r, beschriftung, 6, 1, w);
    // Example from c_11_2: z = 2, m = 63.5, eta = 1, I = 10 and t = 19297.06 give 2 * 63.5 *
    // 96485.3 / 192970.6 = 63.5 for M.
    r.ergebnis(((w[2] * w[3]) * w[1]) / ((w[4] * w[5]) * w[6]));
}

// Masse mit F in Zeile 5: (((Zeile 1 * Zeile 2) * Zeile 3) * Zeile 4) / (Zeile 5 * Zeile 6).
void rechne_faraday_masse_f_unten(Form1_Zalvano& f, int bibliothek, const char* kennung, Zeilen beschriftung)
{
    // The library number is a parameter because c_11_3 passes 1 and c_11_1_1 passes 2.
    Rechnung r(f, bibliothek, kennung);
    double w[7] = {};
    lies_faradayzeilen(r, beschriftung, 6, 5, w);
    // Example from c_11_3: M = 108, eta = 0.9, I = 2, t = 9648.53 and z = 1 give 108 * 0.9 * 2 *
    // 9648.53 / 96485.3 = 19.44 for m.
    r.ergebnis((((w[1] * w[2]) * w[3]) * w[4]) / (w[5] * w[6]));
}

// Nernstsche Gleichung: alle Beschriftungen bei jedem Lauf, ohne das Flag zu prüfen; R und F als
// Zwischenwerte in ihre Zeilen.
void beschrifte_nernst(Rechnung& r, std::initializer_list<Groesse> zeilen, const Groesse& gesucht,
                       int zeile_R, int zeile_F)
{
    int k = 1;
    // The position in the list is the row number, starting at 1. Only text and unit are passed on,
    // so a Greek letter in the third member of a Groesse would not appear here.
    for (const Groesse& g : zeilen)
        r.beschrifte(k++, g.text, g.einheit);
    r.beschrifte_ergebnis(gesucht.text, gesucht.einheit);
    // zeile_R and zeile_F must match the positions of gaskonstante_zeile and faraday_zeile in the
    // list, otherwise a constant lands under a foreign caption. The solvers leave these two rows
    // out when they call lies.
    r.zwischenwert(zeile_R, gaskonstante);
    r.zwischenwert(zeile_F, faraday);
}

} // namespace

// Reaktionsgeschwindigkeit: v = delta c / delta t

void rechne_c_9_1(Form1_Zalvano& f)
{
    // The order of the quantities carries the formula: the change in the first row is divided by
    // the time in the second. A change of 0.5 in 10 s gives 0.05.
    zwei_zeilen(f, 1, "c_9_1", konzentrationsaenderung, zeitspanne, reaktionsgeschwindigkeit, durch);
}
void rechne_c_9_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 1, "c_9_2", reaktionsgeschwindigkeit, zeitspanne, konzentrationsaenderung, mal);
}
void rechne_c_9_3(Form1_Zalvano& f)
{
    // The divisor is now the speed, so it moves to the second row: 0.5 / 0.05 = 10 s.
    zwei_zeilen(f, 1, "c_9_3", konzentrationsaenderung, reaktionsgeschwindigkeit, zeitspanne, durch);
}
void formel_c_9(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("v"));
    h.nach_griechisch(2, "D", "c");
    h.nach_griechisch(3, "D", "t");
    // The position in this list must agree with the option number above: option 2, delta c, starts
    // rechne_c_9_2.
    h.waehle({rechne_c_9_1, rechne_c_9_2, rechne_c_9_3});
}

// Faradaysches Gesetz, Stoffmenge: n = eta * I * t / (z * F)

void rechne_c_10_1(Form1_Zalvano& f)
{
    // The base formula takes no input and produces no result here; row 1 only carries a note. The
    // rearranged forms do the calculating.
    zeige_nur_formelbild(f, 1, "c_10_1", {{1, T::notiz_nur_nach_umformung}});
}
void rechne_c_10_2(Form1_Zalvano& f)
{
    // F is a factor here and therefore sits in row 3. With n = 0.1, z = 2, I = 10 and t = 2000 the
    // yield is 19297.06 / 20000, about 0.965.
    rechne_faraday_stoffmenge(f, "c_10_2",
                              {{8, stromausbeute},
                               {1, stoffmenge},
                               {2, elektronen},
                               {3, faraday_konstante},
                               {4, stromstaerke},
                               {5, zeit}},
                              3);
}
void rechne_c_10_3(Form1_Zalvano& f)
{
    // The yield moves to row 4 and so divides: half the yield doubles the current needed for the
    // same amount.
    rechne_faraday_stoffmenge(f, "c_10_3",
                              {{4, stromausbeute},
                               {1, stoffmenge},
                               {2, elektronen},
                               {3, faraday_konstante},
                               {8, stromstaerke},
                               {5, zeit}},
                              3);
}
void rechne_c_10_4(Form1_Zalvano& f)
{
    rechne_faraday_stoffmenge(f, "c_10_4",
                              {{4, stromausbeute},
                               {1, stoffmenge},
                               {2, elektronen},
                               {3, faraday_konstante},
                               {5, stromstaerke},
                               {8, zeit}},
                              3);
}
void rechne_c_10_5(Form1_Zalvano& f)
{
    // Solving for n turns the fraction over: F becomes a divisor, hence row 5 in both the list and
    // the last argument. With eta = 0.9, I = 10, t = 9648.53 and z = 2 the result is 86836.77 /
    // 192970.6 = 0.45.
    rechne_faraday_stoffmenge(f, "c_10_5",
                              {{1, stromausbeute},
                               {8, stoffmenge},
                               {4, elektronen},
                               {5, faraday_konstante},
                               {2, stromstaerke},
                               {3, zeit}},
                              5);
}
void rechne_c_10_6(Form1_Zalvano& f)
{
    // Same layout as for n, with n and z exchanged between row 4 and the result row.
    rechne_faraday_stoffmenge(f, "c_10_6",
                              {{1, stromausbeute},
                               {4, stoffmenge},
                               {8, elektronen},
                               {5, faraday_konstante},
                               {2, stromstaerke},
                               {3, zeit}},
                              5);
}
void formel_c_10(Form1_Zalvano& f)
{
    Formel h(f, 5, 6);
    h.option(1, T::option_grundformel);
    h.nach_griechisch(2, "h");
    h.option(3, nach("I"));
    h.option(4, nach("t"));
    h.option(5, nach("n"));
    h.option(6, nach("z"));
    h.waehle({rechne_c_10_1, rechne_c_10_2, rechne_c_10_3, rechne_c_10_4, rechne_c_10_5, rechne_c_10_6});
}

// Faradaysches Gesetz, Masse: m = M * I * t * eta / (z * F)

void rechne_c_11_1(Form1_Zalvano& f)
{
    zeige_nur_formelbild(f, 1, "c_11_1", {{1, T::notiz_nur_nach_umformung}});
}
void rechne_c_11_2(Form1_Zalvano& f)
{
    rechne_faraday_masse_f_oben(f, 1, "c_11_2",
                                {{1, faraday_konstante},
                                 {2, elektronen},
                                 {3, masse},
                                 {4, stromausbeute},
                                 {5, stromstaerke},
                                 {6, zeit},
                                 {8, molare_masse}});
}
void rechne_c_11_3(Form1_Zalvano& f)
{
    rechne_faraday_masse_f_unten(f, 1, "c_11_3",
                                 {{1, molare_masse},
                                  {2, stromausbeute},
                                  {3, stromstaerke},
                                  {4, zeit},
                                  {5, faraday_konstante},
                                  {6, elektronen},
                                  {8, masse}});
}
void rechne_c_11_1_1(Form1_Zalvano& f)
{
    // M = 108, eta = 1, I = 2, t = 9648.53 and m = 10.8 give z = 2. Mass and molar mass must refer
    // to the same mass unit, since only their ratio is free of it.
    rechne_faraday_masse_f_unten(f, 2, "c_11_1_1",
                                 {{1, molare_masse},
                                  {2, stromausbeute},
                                  {3, stromstaerke},
                                  {4, zeit},
                                  {5, faraday_konstante},
                                  {6, masse},
                                  {8, elektronen}});
}
void rechne_c_11_4(Form1_Zalvano& f)
{
    // Reverses c_11_3: z = 1, m = 19.44, M = 108, I = 2 and t = 9648.53 lead back to 194.4 / 216 =
    // 0.9.
    rechne_faraday_masse_f_oben(f, 1, "c_11_4",
                                {{1, faraday_konstante},
                                 {2, elektronen},
                                 {3, masse},
                                 {4, molare_masse},
                                 {5, stromstaerke},
                                 {6, zeit},
                                 {8, stromausbeute}});
}
void rechne_c_11_5(Form1_Zalvano& f)
{
    rechne_faraday_masse_f_oben(f, 1, "c_11_5",
                                {{1, faraday_konstante},
                                 {2, elektronen},
                                 {3, masse},
                                 {4, molare_masse},
                                 {5, stromausbeute},
                                 {6, zeit},
                                 {8, stromstaerke}});
}
void rechne_c_11_6(Form1_Zalvano& f)
{
    rechne_faraday_masse_f_oben(f, 1, "c_11_6",
                                {{1, faraday_konstante},
                                 {2, elektronen},
                                 {3, masse},
                                 {4, molare_masse},
                                 {5, stromausbeute},
                                 {6, stromstaerke},
                                 {8, zeit}});
}
void formel_c_11(Form1_Zalvano& f)
{
    Formel h(f, 6, 7);
    h.option(1, T::option_grundformel);
    h.option(2, nach("M"));
    h.option(3, nach("m"));
    h.option(4, nach("z"));
    h.nach_griechisch(5, "h");
    h.option(6, nach("I"));
    h.option(7, nach("t"));
    // From option 4 on, the function numbers no longer follow the option numbers: option 4 (z)
    // runs c_11_1_1, option 5 (eta) c_11_4, option 6 (I) c_11_5 and option 7 (t) c_11_6. Inserting
    // or moving an entry means changing the captions above as well.
    h.waehle({rechne_c_11_1, rechne_c_11_2, rechne_c_11_3, rechne_c_11_1_1, rechne_c_11_4, rechne_c_11_5,
              rechne_c_11_6});
}

// Nernstsche Gleichung: E = E° + (R * T) / (z * F) * ln([Ox] / [Red])

void rechne_c_27_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_1");
    beschrifte_nernst(r,
                      {standardpotential, gaskonstante_zeile, temperatur, ionenwertigkeit, faraday_zeile,
                       oxidiert, reduziert},
                      redoxpotential, 2, 5);
    // Rows 2 and 5 hold R and F and are skipped. The name T_ keeps clear of the namespace alias T.
    const double E0 = r.lies(1), T_ = r.lies(3), z = r.lies(4), ox = r.lies(6), red = r.lies(7);
    // Only the ratio ox / red counts, so both need the same unit; at equal values ln 1 = 0 and E
    // equals E°. The ratio must be positive for a finite logarithm. With E° = 0.34, T = 298.15, z
    // = 2 and a ratio of 0.1, the added term is about -0.0296 and E about 0.3104 V.
    r.ergebnis((gaskonstante * T_) / (z * faraday) * std::log(ox / red) + E0);
}
void rechne_c_27_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_2");
    beschrifte_nernst(
        r,
        {redoxpotential, gaskonstante_zeile, temperatur, ionenwertigkeit, faraday_zeile, oxidiert, reduziert},
        standardpotential, 2, 5);
    const double E = r.lies(1), T_ = r.lies(3), z = r.lies(4), ox = r.lies(6), red = r.lies(7);
    r.ergebnis(E - ((gaskonstante * T_) / (z * faraday) * std::log(ox / red)));
}
void rechne_c_27_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_3");
    // F stands in row 4 and R in row 5 here, the other way round than in c_27_1, so the last two
    // arguments are 5 and 4.
    beschrifte_nernst(r,
                      {redoxpotential, standardpotential, ionenwertigkeit, faraday_zeile, gaskonstante_zeile,
                       oxidiert, reduziert},
                      temperatur, 5, 4);
    const double E = r.lies(1), E0 = r.lies(2), z = r.lies(3), ox = r.lies(6), red = r.lies(7);
    // Equal concentrations make the logarithm and with it the divisor zero, so they determine no
    // temperature.
    r.ergebnis(((E - E0) * z * faraday) / (std::log(ox / red) * gaskonstante));
}
void rechne_c_27_4(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_4");
    beschrifte_nernst(r,
                      {gaskonstante_zeile, temperatur, faraday_zeile, redoxpotential, standardpotential,
                       oxidiert, reduziert},
                      ionenwertigkeit, 1, 3);
    const double T_ = r.lies(2), E = r.lies(4), E0 = r.lies(5), ox = r.lies(6), red = r.lies(7);
    // E must differ from E°, because their difference is part of the divisor. The sign of z
    // follows from the signs of that difference and of the logarithm.
    r.ergebnis((gaskonstante * T_) / ((E - E0) * faraday) * std::log(ox / red));
}
void rechne_c_27_5(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_5");
    beschrifte_nernst(r,
                      {reduziert, redoxpotential, standardpotential, ionenwertigkeit, faraday_zeile,
                       gaskonstante_zeile, temperatur},
                      oxidiert, 6, 5);
    const double red = r.lies(1), E = r.lies(2), E0 = r.lies(3), z = r.lies(4), T_ = r.lies(7);
    // exp undoes the logarithm and yields the ratio ox / red, which is then scaled by the known
    // reduced side. With E - E° = 0.02958, z = 2 and T = 298.15 the ratio is about 10, so red =
    // 0.1 gives ox of about 1.
    r.ergebnis(std::exp(((E - E0) * z * faraday) / (gaskonstante * T_)) * red);
}
void rechne_c_27_6(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "c_27_6");
    beschrifte_nernst(r,
                      {oxidiert, redoxpotential, standardpotential, ionenwertigkeit, faraday_zeile,
                       gaskonstante_zeile, temperatur},
                      reduziert, 6, 5);
    const double ox = r.lies(1), E = r.lies(2), E0 = r.lies(3), z = r.lies(4), T_ = r.lies(7);
    // The minus sign turns the ratio into red / ox, so the oxidised side is multiplied and not
    // divided: in the example of c_27_5, ox = 1 gives red of about 0.1.
    r.ergebnis(std::exp(-(((E - E0) * z * faraday) / (gaskonstante * T_))) * ox);
}
void formel_c_27(Form1_Zalvano& f)
{
    // Seven input rows but six options: R and F each occupy a row, yet neither can be solved for.
    Formel h(f, 7, 6);
    h.nach({"E", "E°", "T", "z", "[Ox]", "[Red]"});
    h.waehle({rechne_c_27_1, rechne_c_27_2, rechne_c_27_3, rechne_c_27_4, rechne_c_27_5, rechne_c_27_6});
}
