// Atomphysik: relative Atommasse (auch in der Chemieliste), Nukleonenanzahl, Kernbindungsenergie,
// Kernmasse, Energie- und Äquivalentdosis, Massendefekt und radioaktive Aktivität. Zahlen wie Z und N
// werden weder gerundet noch auf ganze Zahlen geprüft.
#include "formulas/physik/quanten_atom/quanten_atom.h"

#include "formulas/physik/quanten_atom/quanten_groessen.h"

#include "formulas/physik/mechanik_groessen.h"

namespace T = Texttabelle;
using Quanten::c_licht;
using Quanten::lichtgeschwindigkeit;

namespace {

// Die Massen als die Doubles, mit denen das Programm rechnet: me und mn liegen zwei bzw. eine Einheit der
// letzten Stelle über dem nächsten Double ihres Dezimalwerts.
constexpr double atomare_masseneinheit = 1.66054e-27; // kg
// The long literals are deliberate values: shortening them to the usual decimals selects a
// neighbouring double and can change the last digits of a result.
constexpr double elektronenmasse = 9.109389700000003e-31;
constexpr double protonenmasse = 1.6726231e-27;
constexpr double neutronenmasse = 1.6749286000000002e-27;

// Each entry pairs a row label with a unit; pure numbers such as Ar, Z or q leave the unit out.
// The symbol letters are not unique: A labels both the nucleon number and the activity, N both
// neutrons and decayed nuclei, m both the mass defect and the mass of a body. The constant's name
// decides which one is meant.
constexpr Groesse masse_atom{"mA - Masse des Atoms", T::einheit_kilogramm};
constexpr Groesse masseneinheit{"u - atomare Masseneinheit", T::einheit_kilogramm};
constexpr Groesse atommasse{"Ar - relative Atommasse"};
constexpr Groesse protonenzahl{"Z - Protonenzahl (Kernladungszahl)"};
constexpr Groesse neutronenzahl{"N - Neutronenzahl"};
constexpr Groesse nukleonenzahl{"A - Nukleonenanzahl (Massenzahl)"};
constexpr Groesse massendefekt{"m - Massendefekt", T::einheit_kilogramm};
constexpr Groesse bindungsenergie{"EB - Kernbindungsenergie", T::einheit_joule};
constexpr Groesse kernmasse{"mk - Kernmasse", T::einheit_kilogramm};
constexpr Groesse m_elektron{"me - Masse eines Elektrons", T::einheit_kilogramm};
constexpr Groesse m_proton{"mp - Masse eines Protons", T::einheit_kilogramm};
constexpr Groesse m_neutron{"mn - Masse eines Neutrons", T::einheit_kilogramm};
constexpr Groesse strahlungsenergie{"E - aufgenommene Strahlungsenergie", T::einheit_joule};
constexpr Groesse masse_koerper{"m - Masse des Körpers", T::einheit_kilogramm};
constexpr Groesse energiedosis{"D - Energiedosis", T::einheit_gray};
constexpr Groesse aequivalentdosis{"H - Äquivalentdosis", T::einheit_sievert};
constexpr Groesse qualitaetsfaktor{"q - Qualitätsfaktor"};
constexpr Groesse zerfallene_kerne{"N - Anzahl der zerfallenen Atomkerne"};
constexpr Groesse zeitspanne{"t - Zeitspanne", T::einheit_sekunde};
constexpr Groesse aktivitaet{"A - radioaktive Aktivität", T::einheit_becquerel};

// Eine Eingabe in Zeile 1 und ein fester Wert in Zeile 2.
template <typename Fest, typename Rechenweg>
void rechne_mit_festwert(Form1_Zalvano& f, const char* kennung, const Groesse& eingabe, const Groesse& fest,
                         const Groesse& gesucht, Fest schreibe_fest, Rechenweg rechne)
{
    // Common path of formulas 197 and 199: label the rows, show the constant, read the one input,
    // hand the result of rechne to row 8. The constant is shown by schreibe_fest but used by
    // rechne, so a caller must pass two callbacks that refer to the same quantity.
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{1, eingabe}, {2, fest}, {8, gesucht}});
    schreibe_fest(r);
    // Only row 1 is read. Row 2 is never read back, so its displayed form has no influence on the
    // precision of the result.
    const double x = r.lies(1);
    r.ergebnis(rechne(x));
}

void schreibe_masseneinheit(Rechnung& r)
{
    r.zwischenwert(2, atomare_masseneinheit);
}
void schreibe_lichtgeschwindigkeit(Rechnung& r)
{
    // The speed of light is set as a prepared text, while the mass constants go through
    // zwischenwert as numbers.
    r.fest(2, T::wert_lichtgeschwindigkeit);
}

// Relative Atommasse, aus beiden Listen gleich.
void formel_atommasse(Form1_Zalvano& f)
{
    // In the formulas here the first number equals the count of labelled rows above the result and
    // the second the count of options. The names in nach and the functions in waehle must stay in
    // the same order, otherwise an option starts the calculation for another quantity.
    Formel h(f, 2, 2);
    h.nach({"Ar", "mA"});
    h.waehle({rechne_p_197_1, rechne_p_197_2});
}

// Massendefekt m = (Z * mp + N * mn) - mk; mk ebenso aus m.
void rechne_massendefekt(Form1_Zalvano& f, const char* kennung, const Groesse& zeile5, const Groesse& gesucht)
{
    // One function serves both directions because the equation is symmetric: the nucleon sum minus
    // mk gives m, and the nucleon sum minus m gives mk. Only the labels of row 5 and row 8 change.
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen(
        {{1, protonenzahl}, {2, m_proton}, {3, neutronenzahl}, {4, m_neutron}, {5, zeile5}, {8, gesucht}});
    r.zwischenwert(2, protonenmasse);
    r.zwischenwert(4, neutronenmasse);
    const double Z = r.lies(1), N = r.lies(3), m = r.lies(5);
    // Example for Z = 2, N = 2 and mk = 6.6447e-27 kg: the nucleons add up to 3.3452462e-27 +
    // 3.3498572e-27 = 6.6951034e-27 kg, which leaves a defect of about 5.04e-29 kg.
    r.ergebnis((Z * protonenmasse + N * neutronenmasse) - m);
}

} // namespace

// Relative Atommasse: Ar = mA / u

void rechne_p_197_1(Form1_Zalvano& f)
{
    // The kilograms cancel, so Ar has no unit: 1.992648e-26 kg / 1.66054e-27 kg = 12.
    rechne_mit_festwert(f, "p_197_1", masse_atom, masseneinheit, atommasse, schreibe_masseneinheit,
                        [](double x) { return x / atomare_masseneinheit; });
}
void rechne_p_197_2(Form1_Zalvano& f)
{
    // The inverse takes Ar in row 1 and returns kilograms: 16 * 1.66054e-27 = 2.656864e-26 kg.
    rechne_mit_festwert(f, "p_197_2", atommasse, masseneinheit, masse_atom, schreibe_masseneinheit,
                        [](double x) { return x * atomare_masseneinheit; });
}
void formel_p_197(Form1_Zalvano& f)
{
    formel_atommasse(f);
}

// Nukleonenanzahl: A = Z + N

void rechne_p_198_1(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_198_1", protonenzahl, neutronenzahl, nukleonenzahl,
                       [](double x, double y) { return x + y; });
}
void rechne_p_198_2(Form1_Zalvano& f)
{
    // Subtraction depends on the order, so the total A must come first and the known part second:
    // A = 14 and N = 8 give Z = 6.
    rechne_zwei_zeilen(f, 1, "p_198_2", nukleonenzahl, neutronenzahl, protonenzahl,
                       [](double x, double y) { return x - y; });
}
void rechne_p_198_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_198_3", nukleonenzahl, protonenzahl, neutronenzahl,
                       [](double x, double y) { return x - y; });
}
void formel_p_198(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"A", "Z", "N"});
    h.waehle({rechne_p_198_1, rechne_p_198_2, rechne_p_198_3});
}

// Kernbindungsenergie: EB = m * c²

void rechne_p_199_1(Form1_Zalvano& f)
{
    // With the mass in kilograms and c in m/s the result is in joules: a defect of 1e-29 kg gives
    // about 8.99e-13 J.
    rechne_mit_festwert(f, "p_199_1", massendefekt, c_licht, bindungsenergie, schreibe_lichtgeschwindigkeit,
                        [](double x) { return (lichtgeschwindigkeit * lichtgeschwindigkeit) * x; });
}
void rechne_p_199_2(Form1_Zalvano& f)
{
    // The square of c is bracketed as in p_199_1, so both directions work with the same rounded
    // double for c².
    rechne_mit_festwert(f, "p_199_2", bindungsenergie, c_licht, massendefekt, schreibe_lichtgeschwindigkeit,
                        [](double x) { return x / (lichtgeschwindigkeit * lichtgeschwindigkeit); });
}
void formel_p_199(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"EB", "m"});
    h.waehle({rechne_p_199_1, rechne_p_199_2});
}

// Kernmasse: mk = mA - Z * me

void rechne_p_200_1(Form1_Zalvano& f)
{
    // Subtracts the electron shell from the mass of the atom, with Z standing for the number of
    // electrons as well, which holds for a neutral atom. The binding energy of the electrons is
    // not part of the formula.
    Rechnung r(f, 1, "p_200_1");
    r.beschrifte_zeilen({{1, masse_atom}, {2, protonenzahl}, {3, m_elektron}, {8, kernmasse}});
    r.zwischenwert(3, elektronenmasse);
    const double mA = r.lies(1), Z = r.lies(2);
    // For mA = 1.992648e-26 kg and Z = 6 the electrons weigh about 5.4656e-30 kg, so mk is about
    // 1.992101e-26 kg.
    r.ergebnis(mA - (Z * elektronenmasse));
}
void rechne_p_200_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_200_2");
    r.beschrifte_zeilen({{1, kernmasse}, {2, protonenzahl}, {3, m_elektron}, {8, masse_atom}});
    r.zwischenwert(3, elektronenmasse);
    const double mk = r.lies(1), Z = r.lies(2);
    r.ergebnis((Z * elektronenmasse) + mk);
}
void rechne_p_200_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_200_3");
    r.beschrifte_zeilen({{1, kernmasse}, {2, masse_atom}, {3, m_elektron}, {8, protonenzahl}});
    r.zwischenwert(3, elektronenmasse);
    const double mA = r.lies(2), mk = r.lies(1);
    // The two masses differ only by the small electron share, so both need many digits. The values
    // from p_200_1 lead back to Z = 6, but rounded to 1.993e-26 and 1.992e-26 they give about
    // 10.98.
    r.ergebnis((mA - mk) / elektronenmasse);
}
void formel_p_200(Form1_Zalvano& f)
{
    // Three rows although only two are inputs: the electron mass occupies the third.
    Formel h(f, 3, 3);
    h.nach({"mk", "mA", "Z"});
    h.waehle({rechne_p_200_1, rechne_p_200_2, rechne_p_200_3});
}

// Energiedosis: D = E / m

void rechne_p_201_1(Form1_Zalvano& f)
{
    // The energy is the dividend and therefore comes first: 0.5 J absorbed by 2 kg is a dose of
    // 0.25 Gy.
    rechne_zwei_zeilen(f, 1, "p_201_1", strahlungsenergie, masse_koerper, energiedosis, Mechanik::durch);
}
void rechne_p_201_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_201_2", energiedosis, masse_koerper, strahlungsenergie, Mechanik::mal);
}
void rechne_p_201_3(Form1_Zalvano& f)
{
    // Same dividend, but now the dose divides: 0.5 J / 0.25 Gy = 2 kg.
    rechne_zwei_zeilen(f, 1, "p_201_3", strahlungsenergie, energiedosis, masse_koerper, Mechanik::durch);
}
void formel_p_201(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"D", "E", "m"});
    h.waehle({rechne_p_201_1, rechne_p_201_2, rechne_p_201_3});
}

// Äquivalentdosis: H = D * q

void rechne_p_202_1(Form1_Zalvano& f)
{
    // The factor q has no unit and only weights the dose: 0.25 Gy with q = 20 gives 5 Sv.
    rechne_zwei_zeilen(f, 1, "p_202_1", energiedosis, qualitaetsfaktor, aequivalentdosis, Mechanik::mal);
}
void rechne_p_202_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_202_2", aequivalentdosis, qualitaetsfaktor, energiedosis, Mechanik::durch);
}
void rechne_p_202_3(Form1_Zalvano& f) // q = H / D, D zuerst gelesen
{
    Rechnung r(f, 1, "p_202_3");
    r.beschrifte_zeilen({{1, aequivalentdosis}, {2, energiedosis}, {8, qualitaetsfaktor}});
    const double D = r.lies(2), H = r.lies(1);
    r.ergebnis(H / D);
}
void formel_p_202(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"H", "D", "q"});
    h.waehle({rechne_p_202_1, rechne_p_202_2, rechne_p_202_3});
}

// Massendefekt: m = Z * mp + N * mn - mk

void rechne_p_203_1(Form1_Zalvano& f)
{
    // The known quantity is named first and the wanted one second; p_203_2 swaps exactly these
    // two.
    rechne_massendefekt(f, "p_203_1", kernmasse, massendefekt);
}
void rechne_p_203_2(Form1_Zalvano& f)
{
    rechne_massendefekt(f, "p_203_2", massendefekt, kernmasse);
}
void rechne_p_203_1_1(Form1_Zalvano& f) // Z = (m + mk - N * mn) / mp
{
    // Solved for Z the constants sit in rows 4 and 5, not in 2 and 4 as in rechne_massendefekt.
    // Labels, zwischenwert and lies each use the row number, so all three must be changed
    // together.
    Rechnung r(f, 2, "p_203_1_1");
    r.beschrifte_zeilen({{1, massendefekt},
                         {2, kernmasse},
                         {3, neutronenzahl},
                         {4, m_neutron},
                         {5, m_proton},
                         {8, protonenzahl}});
    r.zwischenwert(5, protonenmasse);
    r.zwischenwert(4, neutronenmasse);
    const double m = r.lies(1), mk = r.lies(2), N = r.lies(3);
    // Defect plus nuclear mass is the mass of all free nucleons; without the neutrons only the
    // protons remain. With the helium numbers: (6.6951034e-27 - 3.3498572e-27) / 1.6726231e-27 =
    // 2.
    r.ergebnis(((m + mk) - N * neutronenmasse) / protonenmasse);
}
void rechne_p_203_1_2(Form1_Zalvano& f) // N = (m + mk - Z * mp) / mn
{
    Rechnung r(f, 2, "p_203_1_2");
    r.beschrifte_zeilen({{1, massendefekt},
                         {2, kernmasse},
                         {3, protonenzahl},
                         {4, m_proton},
                         {5, m_neutron},
                         {8, neutronenzahl}});
    // Compared with p_203_1_1 the two constants have changed places: the proton mass is in row 4
    // and the neutron mass, here the divisor, in row 5.
    r.zwischenwert(4, protonenmasse);
    r.zwischenwert(5, neutronenmasse);
    const double m = r.lies(1), mk = r.lies(2), Z = r.lies(3);
    r.ergebnis(((m + mk) - Z * protonenmasse) / neutronenmasse);
}
void formel_p_203(Form1_Zalvano& f)
{
    // The suffixes do not follow the option numbers here: option 3 starts p_203_1_1 and option 4
    // starts p_203_1_2.
    Formel h(f, 5, 4);
    h.nach({"m", "mk", "Z", "N"});
    h.waehle({rechne_p_203_1, rechne_p_203_2, rechne_p_203_1_1, rechne_p_203_1_2});
}

// Radioaktive Aktivität: A = N / t

void rechne_p_204_1(Form1_Zalvano& f)
{
    // A mean rate over the time span, in becquerel when t is in seconds: 600 decays in 60 s give
    // 10 Bq.
    rechne_zwei_zeilen(f, 1, "p_204_1", zerfallene_kerne, zeitspanne, aktivitaet, Mechanik::durch);
}
void rechne_p_204_2(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_204_2", aktivitaet, zeitspanne, zerfallene_kerne, Mechanik::mal);
}
void rechne_p_204_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, 1, "p_204_3", zerfallene_kerne, aktivitaet, zeitspanne, Mechanik::durch);
}
void formel_p_204(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"A", "N", "t"});
    h.waehle({rechne_p_204_1, rechne_p_204_2, rechne_p_204_3});
}

// Stöchiometrie - relative Atommasse, Chemieliste: dieselben Zeilen und Rechnungen wie in der Physik.
void formel_p_197_chemie(Form1_Zalvano& f)
{
    // Sharing the helper keeps both lists on the same options and the same calculation functions.
    formel_atommasse(f);
}
