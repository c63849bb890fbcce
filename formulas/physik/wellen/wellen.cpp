// Wellen: Energiedichte und Energie einer Welle, Grundfrequenzen, Periodendauer und Frequenz,
// Schallgeschwindigkeiten, Ausbreitungsgeschwindigkeit und Schallintensität. Griechische Größen stehen in
// der Symbolschrift ("r" rho, "w" omega, "k" kappa, "a" alpha, "l" lambda); die Amplitude ist das
// gewöhnliche Zeichen "ý". Quadrate sind Produkte des Werts mit sich selbst.
#include "formulas/physik/wellen/wellen.h"
#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace {

// Calculates one wave or sound quantity from the other values of its formula. A formel_ function
// gives Formel the number of inputs and options, labels the options and passes waehle the rechne_
// functions in option order. The chosen function labels its rows, reads the inputs by row number
// and hands the value to ergebnis; the result has row 8. Labels and reads have to agree on the
// row, as nothing else links them. Most calculations use the library number set here, while
// p_88_1_1 and p_89_1_1 pass 2.
constexpr int bibliothek = 1;

constexpr Groesse energiedichte{"w - Energiedichte", ""};
// Formulas 87 and 88 use this density of the medium; the string and the sound speed formulas take
// dichte, which has the same sign and unit but a shorter label.
constexpr Groesse dichte_medium{" - Dichte des Mediums", T::einheit_kilogramm_je_kubikmeter, "r"};
// Omega is the letter w of the symbol font, while the energy density is an ordinary w. formel_p_87
// offers both, so one goes through nach and the other through nach_griechisch.
constexpr Groesse kreisfrequenz{" - Kreisfrequenz", T::einheit_je_sekunde, "w"};
constexpr Groesse amplitude{"ý - Amplitude", T::einheit_meter};
constexpr Groesse wellenenergie{"E - durch Welle transportierende Energie", T::einheit_joule};
constexpr Groesse flaeche{"A - Fläche", T::einheit_quadratmeter};
constexpr Groesse ausbreitung{"c - Ausbreitungsgeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse zeit{"t - Zeit", T::einheit_sekunde};
constexpr Groesse grundfrequenz{"f - Grundfrequenz", T::einheit_hertz};
constexpr Groesse laenge{"l - Länge", T::einheit_meter};
constexpr Groesse spannkraft{"F - Spannkraft", T::einheit_newton};
constexpr Groesse dichte{" - Dichte", T::einheit_kilogramm_je_kubikmeter, "r"};
// Stands for c in formulas 90, 91 and 93 to 96, whereas formula 88 uses ausbreitung.
constexpr Groesse schall{"c - Schallgeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse periodendauer{"T - Periodendauer", T::einheit_sekunde};
constexpr Groesse periode_ohne_einheit{"T - Periodendauer", ""};
constexpr Groesse frequenz{"f - Frequenz", T::einheit_hertz};
constexpr Groesse adiabate{" - Adiabatenkoeffitient", "", "k"};
constexpr Groesse druck{"p - Druck", T::einheit_pascal};
constexpr Groesse kompressibilitaet{" - Kompressibilitätskoeffizent", "", "a"};
constexpr Groesse elastizitaet{"E - Elastizitätsmodul", T::einheit_newton_je_quadratmeter};
constexpr Groesse wellenlaenge{" - Wellenlänge", T::einheit_meter, "l"};
constexpr Groesse intensitaet{"I - Schallintensität", T::einheit_watt_je_quadratmeter};
constexpr Groesse schallenergie{"E - Schallenergie", T::einheit_joule};
// The area of the intensity formulas 97 and 98; formulas 88 and 89 use flaeche.
constexpr Groesse durchdrungen{"A - durchdringende Fläche", T::einheit_quadratmeter};
constexpr Groesse leistung{"P - Leistung", T::einheit_watt};
constexpr Groesse anzahl{"n - Anzahl der Schwingung", ""};

// Grundfrequenz der Saite, für f wie für l dieselbe Rechnung: (1 / (b1 * 2)) * sqrt(b2 / (b3 * b4))
double saite(double b1, double b2, double b3, double b4)
{
    // b1 is the known one of frequency and length, b2 the force, b3 the density and b4 the area.
    // b1, b3 and b4 must not be zero, and the quotient must not be negative for a real root.
    const double wurzel = std::sqrt(b2 / (b3 * b4));
    // With b1 = 0.5, b2 = 80, b3 = 10 and b4 = 2 the root is 2 and the result 2 * (1 / 1) = 2.
    // Putting that 2 in as b1 gives 0.5 back.
    return wurzel * (1.0 / (b1 * 2.0));
}

} // namespace

// Energiedichte: w = 1/2 * rho * w^2 * y^2

void rechne_p_87_1(Form1_Zalvano& f) // w = (w * w) * (rho * 0,5) * (y * y)
{
    Rechnung r(f, bibliothek, "p_87_1");
    r.beschrifte_zeilen({{1, dichte_medium}, {2, kreisfrequenz}, {3, amplitude}, {8, energiedichte}});
    // The variable w is the angular frequency; in the rearrangements below the energy density is
    // called wd to keep the two apart.
    const double rho = r.lies(1), w = r.lies(2), y = r.lies(3);
    // Density 4, angular frequency 3 and amplitude 2 give 9 * 2 * 4 = 72. Only the density is
    // halved, the other two are squared.
    r.ergebnis(w * w * (rho * 0.5) * (y * y));
}

void rechne_p_87_2(Form1_Zalvano& f) // rho = (w * 2) / ((w * w) * (y * y))
{
    Rechnung r(f, bibliothek, "p_87_2");
    r.beschrifte_zeilen({{1, energiedichte}, {2, kreisfrequenz}, {3, amplitude}, {8, dichte_medium}});
    const double wd = r.lies(1), w = r.lies(2), y = r.lies(3);
    const double n = w * w * (y * y);
    // The 2 on top undoes the factor 0.5: 144 / (9 * 4) = 4. Neither frequency nor amplitude may
    // be zero.
    r.ergebnis(wd * 2.0 / n);
}

void rechne_p_87_3(Form1_Zalvano& f) // omega = sqrt((w * 2) / ((y * y) * rho))
{
    Rechnung r(f, bibliothek, "p_87_3");
    r.beschrifte_zeilen({{1, energiedichte}, {2, dichte_medium}, {3, amplitude}, {8, kreisfrequenz}});
    const double wd = r.lies(1), rho = r.lies(2), y = r.lies(3);
    const double n = y * y * rho;
    // sqrt(144 / (4 * 4)) = 3. The root yields the nonnegative solution, and the quotient must not
    // be negative.
    r.ergebnis(std::sqrt(wd * 2.0 / n));
}

void rechne_p_87_4(Form1_Zalvano& f) // y = sqrt((w * 2) / ((omega * omega) * rho))
{
    Rechnung r(f, bibliothek, "p_87_4");
    r.beschrifte_zeilen({{1, energiedichte}, {2, dichte_medium}, {3, kreisfrequenz}, {8, amplitude}});
    const double wd = r.lies(1), rho = r.lies(2), w = r.lies(3);
    const double n = w * w * rho;
    // The same step with the angular frequency in the divisor: sqrt(144 / (9 * 4)) = 2.
    r.ergebnis(std::sqrt(wd * 2.0 / n));
}

void formel_p_87(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.option(1, nach("w"));
    h.nach_griechisch(2, "r");
    h.nach_griechisch(3, "w");
    h.option(4, nach("ý"));
    // Options 2 and 3 are rho and omega, so p_87_2 and p_87_3 must stay in that order to match the
    // Greek labels above.
    h.waehle({rechne_p_87_1, rechne_p_87_2, rechne_p_87_3, rechne_p_87_4});
}

// Energie: E = 1/2 * rho * w^2 * y^2 * A * c * t; Option 1 löst nach rho (eigenes Bild der zweiten
// Bibliothek), die Optionen 2 bis 7 nach E, omega, y, A, c und t.

void rechne_p_88_1_1(Form1_Zalvano& f) // rho = (E * 2) / (w^2 * y^2 * A * c * t)
{
    Rechnung r(f, 2, "p_88_1_1");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, kreisfrequenz},
                         {3, amplitude},
                         {4, flaeche},
                         {5, ausbreitung},
                         {6, zeit},
                         {8, dichte_medium}});
    const double E = r.lies(1), w = r.lies(2), y = r.lies(3), A = r.lies(4), c = r.lies(5), t = r.lies(6);
    // The density is left out of the inputs, which moves the angular frequency to row 2 and so on.
    // With E = 7200, frequency 3, amplitude 2, area 2, speed 5 and time 10 this is 14400 / 3600 =
    // 4.
    r.ergebnis(E * 2.0 / (w * w * (y * y) * A * c * t));
}

void rechne_p_88_1(Form1_Zalvano& f) // E = w^2 * (rho * 0,5) * y^2 * A * c * t
{
    Rechnung r(f, bibliothek, "p_88_1");
    r.beschrifte_zeilen({{1, dichte_medium},
                         {2, kreisfrequenz},
                         {3, amplitude},
                         {4, flaeche},
                         {5, ausbreitung},
                         {6, zeit},
                         {8, wellenenergie}});
    const double rho = r.lies(1), w = r.lies(2), y = r.lies(3), A = r.lies(4), c = r.lies(5), t = r.lies(6);
    // The first three factors are the energy density of formula 87, and A * c * t is the volume
    // the wave passes through in the time t: 72 * 2 * 5 * 10 = 7200.
    r.ergebnis(w * w * (rho * 0.5) * (y * y) * A * c * t);
}

void rechne_p_88_2(Form1_Zalvano& f) // omega = sqrt((E * 2) / (y^2 * rho * A * c * t))
{
    Rechnung r(f, bibliothek, "p_88_2");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, dichte_medium},
                         {3, amplitude},
                         {4, flaeche},
                         {5, ausbreitung},
                         {6, zeit},
                         {8, kreisfrequenz}});
    const double E = r.lies(1), rho = r.lies(2), y = r.lies(3), A = r.lies(4), c = r.lies(5), t = r.lies(6);
    // Amplitude squared, density and volume divide the doubled energy: sqrt(14400 / (4 * 4 * 100))
    // = 3. Energy and density need the same sign for a real root when the volume is positive.
    r.ergebnis(std::sqrt(E * 2.0 / (y * y * rho * A * c * t)));
}

void rechne_p_88_3(Form1_Zalvano& f) // y = sqrt((E * 2) / (w^2 * rho * A * c * t))
{
    Rechnung r(f, bibliothek, "p_88_3");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, dichte_medium},
                         {3, kreisfrequenz},
                         {4, flaeche},
                         {5, ausbreitung},
                         {6, zeit},
                         {8, amplitude}});
    // From here on the known values keep one pattern: energy in row 1, density in row 2, angular
    // frequency in row 3. The rows after that close up around the wanted quantity.
    const double E = r.lies(1), rho = r.lies(2), w = r.lies(3), A = r.lies(4), c = r.lies(5), t = r.lies(6);
    // sqrt(14400 / (9 * 4 * 100)) = 2, the amplitude of the example.
    r.ergebnis(std::sqrt(E * 2.0 / (w * w * rho * A * c * t)));
}

void rechne_p_88_4(Form1_Zalvano& f) // A = (E * 2) / (w^2 * rho * y^2 * c * t)
{
    Rechnung r(f, bibliothek, "p_88_4");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, dichte_medium},
                         {3, kreisfrequenz},
                         {4, amplitude},
                         {5, ausbreitung},
                         {6, zeit},
                         {8, flaeche}});
    const double E = r.lies(1), rho = r.lies(2), w = r.lies(3), y = r.lies(4), c = r.lies(5), t = r.lies(6);
    // No root is needed, as the area enters the energy linearly: 14400 / (9 * 4 * 4 * 5 * 10) = 2.
    r.ergebnis(E * 2.0 / (w * w * rho * (y * y) * c * t));
}

void rechne_p_88_5(Form1_Zalvano& f) // c = (E * 2) / (w^2 * rho * y^2 * A * t)
{
    Rechnung r(f, bibliothek, "p_88_5");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, dichte_medium},
                         {3, kreisfrequenz},
                         {4, amplitude},
                         {5, flaeche},
                         {6, zeit},
                         {8, ausbreitung}});
    // The area is in row 5 here, where p_88_4 has the speed; the reads follow that change.
    const double E = r.lies(1), rho = r.lies(2), w = r.lies(3), y = r.lies(4), A = r.lies(5), t = r.lies(6);
    // 14400 / (144 * 2 * 10) = 5. Every input except the energy is a divisor and must be nonzero.
    r.ergebnis(E * 2.0 / (w * w * rho * (y * y) * A * t));
}

void rechne_p_88_6(Form1_Zalvano& f) // t = (E * 2) / (w^2 * rho * y^2 * A * c)
{
    Rechnung r(f, bibliothek, "p_88_6");
    r.beschrifte_zeilen({{1, wellenenergie},
                         {2, dichte_medium},
                         {3, kreisfrequenz},
                         {4, amplitude},
                         {5, flaeche},
                         {6, ausbreitung},
                         {8, zeit}});
    const double E = r.lies(1), rho = r.lies(2), w = r.lies(3), y = r.lies(4), A = r.lies(5), c = r.lies(6);
    // 14400 / (144 * 2 * 5) = 10, the time of the example.
    r.ergebnis(E * 2.0 / (w * w * rho * (y * y) * A * c));
}

void formel_p_88(Form1_Zalvano& f)
{
    Formel h(f, 6, 7);
    h.nach_griechisch(1, "r");
    h.option(2, nach("E"));
    h.nach_griechisch(3, "w");
    h.option(4, nach("ý"));
    h.option(5, nach("A"));
    h.option(6, nach("c"));
    h.option(7, nach("t"));
    // After the first entry the function numbers lag one behind the options: option 2 runs p_88_1
    // and option 7 runs p_88_6.
    h.waehle({rechne_p_88_1_1, rechne_p_88_1, rechne_p_88_2, rechne_p_88_3, rechne_p_88_4, rechne_p_88_5,
              rechne_p_88_6});
}

// Grundfrequenz (Saite): f = 1 / (2 * l) * sqrt(F / (rho * A)); Option 4 (nach rho) hat ein Bild der
// zweiten Bibliothek.

void rechne_p_89_1(Form1_Zalvano& f) // f = (1 / (l * 2)) * sqrt(F / (rho * A))
{
    Rechnung r(f, bibliothek, "p_89_1");
    r.beschrifte_zeilen({{1, laenge}, {2, spannkraft}, {3, dichte}, {4, flaeche}, {8, grundfrequenz}});
    const double l = r.lies(1), F = r.lies(2), rho = r.lies(3), A = r.lies(4);
    // The arguments must come in the order length, force, density, area, as saite takes four plain
    // numbers and cannot notice a mix-up. 0.5, 80, 10 and 2 give 2 Hz.
    r.ergebnis(saite(l, F, rho, A));
}

void rechne_p_89_2(Form1_Zalvano& f) // l = (1 / (f * 2)) * sqrt(F / (rho * A))
{
    Rechnung r(f, bibliothek, "p_89_2");
    r.beschrifte_zeilen({{1, grundfrequenz}, {2, spannkraft}, {3, dichte}, {4, flaeche}, {8, laenge}});
    const double fr = r.lies(1), F = r.lies(2), rho = r.lies(3), A = r.lies(4);
    // Formula and helper are the same as for the frequency, since f * l = sqrt(F / (rho * A)) / 2
    // is symmetric in f and l.
    r.ergebnis(saite(fr, F, rho, A));
}

void rechne_p_89_3(Form1_Zalvano& f) // F = (f * 2 * l)^2 * (rho * A)
{
    Rechnung r(f, bibliothek, "p_89_3");
    r.beschrifte_zeilen({{1, dichte}, {2, flaeche}, {3, grundfrequenz}, {4, laenge}, {8, spannkraft}});
    const double rho = r.lies(1), A = r.lies(2), fr = r.lies(3), l = r.lies(4);
    // 2 * f * l is the wave speed on the string, here 2 * 2 * 0.5 = 2. Squaring it removes the
    // root of the formula.
    const double s = fr * 2.0 * l;
    // 4 * (10 * 2) = 80, the force of the example.
    r.ergebnis(s * s * (rho * A));
}

void rechne_p_89_1_1(Form1_Zalvano& f) // rho = F / ((f * 2 * l)^2 * A)
{
    Rechnung r(f, 2, "p_89_1_1");
    r.beschrifte_zeilen({{1, spannkraft}, {2, flaeche}, {3, grundfrequenz}, {4, laenge}, {8, dichte}});
    const double F = r.lies(1), A = r.lies(2), fr = r.lies(3), l = r.lies(4);
    const double s = fr * 2.0 * l;
    // The force is divided by the squared speed and the area: 80 / (4 * 2) = 10. Frequency, length
    // and area must not be zero.
    r.ergebnis(F / (s * s * A));
}

void rechne_p_89_4(Form1_Zalvano& f) // A = (1 / (f * 2 * l))^2 * (F / rho)
{
    Rechnung r(f, bibliothek, "p_89_4");
    r.beschrifte_zeilen({{1, spannkraft}, {2, dichte}, {3, grundfrequenz}, {4, laenge}, {8, flaeche}});
    const double F = r.lies(1), rho = r.lies(2), fr = r.lies(3), l = r.lies(4);
    // The reciprocal of the wave speed, 1 / 2 = 0.5, is squared below and gives 0.25 * (80 / 10) =
    // 2.
    const double k = 1.0 / (fr * 2.0 * l);
    r.ergebnis(k * k * (F / rho));
}

void formel_p_89(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    // This call labels options 1 to 3; the density needs the symbol font and the area comes after
    // it, so options 4 and 5 are set one by one.
    h.nach({"f", "l", "F"});
    h.nach_griechisch(4, "r");
    h.option(5, nach("A"));
    h.waehle({rechne_p_89_1, rechne_p_89_2, rechne_p_89_3, rechne_p_89_1_1, rechne_p_89_4});
}

// Grundfrequenz (offene Pfeife): f = c / (2 * l)

void rechne_p_90_1(Form1_Zalvano& f) // f = c / (l * 2)
{
    Rechnung r(f, bibliothek, "p_90_1");
    r.beschrifte_zeilen({{1, schall}, {2, laenge}, {8, grundfrequenz}});
    const double c = r.lies(1), l = r.lies(2);
    // The fundamental of an open pipe has twice the pipe length as wavelength: 340 / (0.85 * 2) =
    // 200 Hz.
    r.ergebnis(c / (l * 2.0));
}

void rechne_p_90_2(Form1_Zalvano& f) // c = (f * 2) * l
{
    Rechnung r(f, bibliothek, "p_90_2");
    r.beschrifte_zeilen({{1, grundfrequenz}, {2, laenge}, {8, schall}});
    const double fr = r.lies(1), l = r.lies(2);
    // 200 * 2 * 0.85 = 340, the speed of the example.
    r.ergebnis(fr * 2.0 * l);
}

void rechne_p_90_3(Form1_Zalvano& f) // l = c / (f * 2)
{
    Rechnung r(f, bibliothek, "p_90_3");
    r.beschrifte_zeilen({{1, schall}, {2, grundfrequenz}, {8, laenge}});
    const double c = r.lies(1), fr = r.lies(2);
    // 340 / (200 * 2) = 0.85; the frequency must not be zero.
    r.ergebnis(c / (fr * 2.0));
}

void formel_p_90(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"f", "c", "l"});
    h.waehle({rechne_p_90_1, rechne_p_90_2, rechne_p_90_3});
}

// Grundfrequenz (geschlossene Pfeife): f = c / (4 * l)

void rechne_p_91_1(Form1_Zalvano& f) // f = c / (l * 4)
{
    Rechnung r(f, bibliothek, "p_91_1");
    r.beschrifte_zeilen({{1, schall}, {2, laenge}, {8, grundfrequenz}});
    const double c = r.lies(1), l = r.lies(2);
    // A pipe closed at one end holds a quarter wavelength, hence the 4. The same 0.85 m sound an
    // octave lower than the open pipe: 340 / 3.4 = 100 Hz.
    r.ergebnis(c / (l * 4.0));
}

void rechne_p_91_2(Form1_Zalvano& f) // c = (f * 4) * l
{
    Rechnung r(f, bibliothek, "p_91_2");
    r.beschrifte_zeilen({{1, grundfrequenz}, {2, laenge}, {8, schall}});
    const double fr = r.lies(1), l = r.lies(2);
    // The factor has to be the same 4 in all three rearrangements: 100 * 4 * 0.85 = 340.
    r.ergebnis(fr * 4.0 * l);
}

void rechne_p_91_3(Form1_Zalvano& f) // l = c / (f * 4)
{
    Rechnung r(f, bibliothek, "p_91_3");
    r.beschrifte_zeilen({{1, schall}, {2, grundfrequenz}, {8, laenge}});
    const double c = r.lies(1), fr = r.lies(2);
    // 340 / (100 * 4) = 0.85.
    r.ergebnis(c / (fr * 4.0));
}

void formel_p_91(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"f", "c", "l"});
    h.waehle({rechne_p_91_1, rechne_p_91_2, rechne_p_91_3});
}

// Periodendauer (Frequenz): T = 1 / f

void rechne_p_92_1(Form1_Zalvano& f) // T = 1 / f
{
    Rechnung r(f, bibliothek, "p_92_1");
    r.beschrifte_zeilen({{1, frequenz}, {8, periodendauer}});
    const double fr = r.lies(1);
    // 50 Hz give 0.02 s. The reciprocal is its own inverse, so p_92_2 has the same arithmetic with
    // the labels exchanged.
    r.ergebnis(1.0 / fr);
}

void rechne_p_92_2(Form1_Zalvano& f) // f = 1 / T
{
    Rechnung r(f, bibliothek, "p_92_2");
    r.beschrifte_zeilen({{1, periodendauer}, {8, frequenz}});
    const double t = r.lies(1);
    r.ergebnis(1.0 / t);
}

void formel_p_92(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"T", "f"});
    h.waehle({rechne_p_92_1, rechne_p_92_2});
}

// Schallgeschwindigkeit (in Gasen): c = sqrt(kappa * p / rho)

void rechne_p_93_1(Form1_Zalvano& f) // c = sqrt((p / rho) * kappa)
{
    Rechnung r(f, bibliothek, "p_93_1");
    r.beschrifte_zeilen({{1, adiabate}, {2, druck}, {3, dichte}, {8, schall}});
    const double k = r.lies(1), p = r.lies(2), rho = r.lies(3);
    // Adiabatic coefficient 1.5, pressure 60000 and density 1 give sqrt(90000) = 300. The density
    // must not be zero and the product under the root must not be negative.
    r.ergebnis(std::sqrt(p / rho * k));
}

void rechne_p_93_2(Form1_Zalvano& f) // kappa = (c * c * rho) / p
{
    Rechnung r(f, bibliothek, "p_93_2");
    r.beschrifte_zeilen({{1, schall}, {2, dichte}, {3, druck}, {8, adiabate}});
    const double c = r.lies(1), rho = r.lies(2), p = r.lies(3);
    // Squaring the speed removes the root: 300 * 300 * 1 / 60000 = 1.5.
    r.ergebnis(c * c * rho / p);
}

void rechne_p_93_3(Form1_Zalvano& f) // p = (c * c * rho) / kappa
{
    Rechnung r(f, bibliothek, "p_93_3");
    // Pressure and coefficient swap roles against p_93_2, so row 3 now holds the coefficient.
    r.beschrifte_zeilen({{1, schall}, {2, dichte}, {3, adiabate}, {8, druck}});
    const double c = r.lies(1), rho = r.lies(2), k = r.lies(3);
    r.ergebnis(c * c * rho / k);
}

void rechne_p_93_4(Form1_Zalvano& f) // rho = (kappa * p) / (c * c)
{
    Rechnung r(f, bibliothek, "p_93_4");
    r.beschrifte_zeilen({{1, adiabate}, {2, druck}, {3, schall}, {8, dichte}});
    const double k = r.lies(1), p = r.lies(2), c = r.lies(3);
    // 1.5 * 60000 / 90000 = 1. The speed is squared in the divisor and must not be zero.
    r.ergebnis(k * p / (c * c));
}

void formel_p_93(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.option(1, nach("c"));
    h.nach_griechisch(2, "k");
    h.option(3, nach("p"));
    h.nach_griechisch(4, "r");
    h.waehle({rechne_p_93_1, rechne_p_93_2, rechne_p_93_3, rechne_p_93_4});
}

// Schallgeschwindigkeit (in Flüssigkeiten): c = sqrt(1 / (alpha * rho))

void rechne_p_94_1(Form1_Zalvano& f) // c = sqrt(1 / (alpha * rho))
{
    Rechnung r(f, bibliothek, "p_94_1");
    r.beschrifte_zeilen({{1, dichte}, {2, kompressibilitaet}, {8, schall}});
    const double rho = r.lies(1), a = r.lies(2);
    // Density 1000 and compressibility 0.00000000025 multiply to 0.00000025; the root of the
    // reciprocal 4000000 is 2000. Both inputs must be nonzero and have the same sign.
    r.ergebnis(std::sqrt(1.0 / (a * rho)));
}

void rechne_p_94_2(Form1_Zalvano& f) // rho = 1 / (c * c * alpha)
{
    Rechnung r(f, bibliothek, "p_94_2");
    r.beschrifte_zeilen({{1, schall}, {2, kompressibilitaet}, {8, dichte}});
    const double c = r.lies(1), a = r.lies(2);
    // 1 / (4000000 * 0.00000000025) = 1000. Density and compressibility enter only as a product,
    // so p_94_3 has the same form with the two exchanged.
    r.ergebnis(1.0 / (c * c * a));
}

void rechne_p_94_3(Form1_Zalvano& f) // alpha = 1 / (c * c * rho)
{
    Rechnung r(f, bibliothek, "p_94_3");
    r.beschrifte_zeilen({{1, schall}, {2, dichte}, {8, kompressibilitaet}});
    const double c = r.lies(1), rho = r.lies(2);
    r.ergebnis(1.0 / (c * c * rho));
}

void formel_p_94(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("c"));
    h.nach_griechisch(2, "r");
    // The compressibility is shown with the sign alpha, the letter a of the symbol font, matching
    // the third field of kompressibilitaet.
    h.nach_griechisch(3, "a");
    h.waehle({rechne_p_94_1, rechne_p_94_2, rechne_p_94_3});
}

// Schallgeschwindigkeit (in festen Stoffen): c = sqrt(E / rho)

void rechne_p_95_1(Form1_Zalvano& f) // c = sqrt(E / rho)
{
    Rechnung r(f, bibliothek, "p_95_1");
    r.beschrifte_zeilen({{1, elastizitaet}, {2, dichte}, {8, schall}});
    const double E = r.lies(1), rho = r.lies(2);
    // 200000000000 N/m² and 8000 kg/m³ give sqrt(25000000) = 5000 m/s.
    r.ergebnis(std::sqrt(E / rho));
}

void rechne_p_95_2(Form1_Zalvano& f) // E = (c * c) * rho
{
    Rechnung r(f, bibliothek, "p_95_2");
    r.beschrifte_zeilen({{1, schall}, {2, dichte}, {8, elastizitaet}});
    const double c = r.lies(1), rho = r.lies(2);
    // 25000000 * 8000 leads back to 200000000000.
    r.ergebnis(c * c * rho);
}

void rechne_p_95_3(Form1_Zalvano& f) // rho = E / (c * c)
{
    Rechnung r(f, bibliothek, "p_95_3");
    r.beschrifte_zeilen({{1, elastizitaet}, {2, schall}, {8, dichte}});
    const double E = r.lies(1), c = r.lies(2);
    // The speed is in row 2 here, as the modulus takes row 1: 200000000000 / 25000000 = 8000.
    r.ergebnis(E / (c * c));
}

void formel_p_95(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"c", "E"});
    h.nach_griechisch(3, "r");
    h.waehle({rechne_p_95_1, rechne_p_95_2, rechne_p_95_3});
}

// Ausbreitungsgeschwindigkeit: c = lambda * f

void rechne_p_96_1(Form1_Zalvano& f) // c = lambda * f
{
    Rechnung r(f, bibliothek, "p_96_1");
    r.beschrifte_zeilen({{1, wellenlaenge}, {2, frequenz}, {8, schall}});
    const double l = r.lies(1), fr = r.lies(2);
    // l is the wavelength here, not a length as in the pipe formulas: 2 m at 170 Hz give 340 m/s.
    r.ergebnis(l * fr);
}

void rechne_p_96_2(Form1_Zalvano& f) // lambda = c / f
{
    Rechnung r(f, bibliothek, "p_96_2");
    r.beschrifte_zeilen({{1, schall}, {2, frequenz}, {8, wellenlaenge}});
    const double c = r.lies(1), fr = r.lies(2);
    r.ergebnis(c / fr);
}

void rechne_p_96_3(Form1_Zalvano& f) // f = c / lambda
{
    Rechnung r(f, bibliothek, "p_96_3");
    r.beschrifte_zeilen({{1, schall}, {2, wellenlaenge}, {8, frequenz}});
    const double c = r.lies(1), l = r.lies(2);
    // 340 / 2 = 170; the wavelength must not be zero.
    r.ergebnis(c / l);
}

void formel_p_96(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.option(1, nach("c"));
    h.option(3, nach("f"));
    // Option 2 is set after option 3. The number in the call counts, so the list below still has
    // the wavelength second.
    h.nach_griechisch(2, "l");
    h.waehle({rechne_p_96_1, rechne_p_96_2, rechne_p_96_3});
}

// Schallintensität (Energie): I = E / (t * A)

void rechne_p_97_1(Form1_Zalvano& f) // I = E / (t * A)
{
    Rechnung r(f, bibliothek, "p_97_1");
    r.beschrifte_zeilen({{1, schallenergie}, {2, zeit}, {3, durchdrungen}, {8, intensitaet}});
    const double E = r.lies(1), t = r.lies(2), A = r.lies(3);
    // 60 J in 10 s through 2 m² give 60 / 20 = 3 W/m². Time and area must not be zero.
    r.ergebnis(E / (t * A));
}

void rechne_p_97_2(Form1_Zalvano& f) // E = (I * t) * A
{
    Rechnung r(f, bibliothek, "p_97_2");
    r.beschrifte_zeilen({{1, intensitaet}, {2, zeit}, {3, durchdrungen}, {8, schallenergie}});
    const double I = r.lies(1), t = r.lies(2), A = r.lies(3);
    // 3 * 10 * 2 = 60, the energy of the example.
    r.ergebnis(I * t * A);
}

void rechne_p_97_3(Form1_Zalvano& f) // t = E / (I * A)
{
    Rechnung r(f, bibliothek, "p_97_3");
    r.beschrifte_zeilen({{1, schallenergie}, {2, intensitaet}, {3, durchdrungen}, {8, zeit}});
    const double E = r.lies(1), I = r.lies(2), A = r.lies(3);
    // 60 / (3 * 2) = 10; intensity takes the divisor place of the time.
    r.ergebnis(E / (I * A));
}

void rechne_p_97_4(Form1_Zalvano& f) // A = E / (I * t)
{
    Rechnung r(f, bibliothek, "p_97_4");
    r.beschrifte_zeilen({{1, schallenergie}, {2, intensitaet}, {3, zeit}, {8, durchdrungen}});
    const double E = r.lies(1), I = r.lies(2), t = r.lies(3);
    // 60 / (3 * 10) = 2, with the time in row 3 instead of the area.
    r.ergebnis(E / (I * t));
}

void formel_p_97(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"I", "E", "t", "A"});
    h.waehle({rechne_p_97_1, rechne_p_97_2, rechne_p_97_3, rechne_p_97_4});
}

// Schallintensität (Leistung): I = P / A

void rechne_p_98_1(Form1_Zalvano& f) // I = P / A
{
    Rechnung r(f, bibliothek, "p_98_1");
    r.beschrifte_zeilen({{1, leistung}, {2, durchdrungen}, {8, intensitaet}});
    const double P = r.lies(1), A = r.lies(2);
    // Power is energy per time, so this is formula 97 with E / t already worked out: 60 J in 10 s
    // are 6 W, and 6 / 2 = 3.
    r.ergebnis(P / A);
}

void rechne_p_98_2(Form1_Zalvano& f) // P = I * A
{
    Rechnung r(f, bibliothek, "p_98_2");
    r.beschrifte_zeilen({{1, intensitaet}, {2, durchdrungen}, {8, leistung}});
    const double I = r.lies(1), A = r.lies(2);
    r.ergebnis(I * A);
}

void rechne_p_98_3(Form1_Zalvano& f) // A = P / I
{
    Rechnung r(f, bibliothek, "p_98_3");
    r.beschrifte_zeilen({{1, leistung}, {2, intensitaet}, {8, durchdrungen}});
    const double P = r.lies(1), I = r.lies(2);
    // 6 / 3 = 2; the intensity must not be zero.
    r.ergebnis(P / I);
}

void formel_p_98(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"I", "P", "A"});
    h.waehle({rechne_p_98_1, rechne_p_98_2, rechne_p_98_3});
}

// Periodendauer (Zeit): T = t / n; die Periodendauer steht hier ohne Einheit.

void rechne_p_99_1(Form1_Zalvano& f) // T = t / n
{
    Rechnung r(f, bibliothek, "p_99_1");
    r.beschrifte_zeilen({{1, zeit}, {2, anzahl}, {8, periode_ohne_einheit}});
    const double t = r.lies(1), n = r.lies(2);
    // 8 oscillations in 4 s give a period of 0.5. The count must not be zero.
    r.ergebnis(t / n);
}

void rechne_p_99_2(Form1_Zalvano& f) // t = T * n
{
    Rechnung r(f, bibliothek, "p_99_2");
    r.beschrifte_zeilen({{1, periode_ohne_einheit}, {2, anzahl}, {8, zeit}});
    const double tp = r.lies(1), n = r.lies(2);
    r.ergebnis(tp * n);
}

void rechne_p_99_3(Form1_Zalvano& f) // n = t / T
{
    Rechnung r(f, bibliothek, "p_99_3");
    r.beschrifte_zeilen({{1, zeit}, {2, periode_ohne_einheit}, {8, anzahl}});
    const double t = r.lies(1), tp = r.lies(2);
    // The count is not rounded: 5 s with a period of 2 give 2.5 oscillations.
    r.ergebnis(t / tp);
}

void formel_p_99(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"T", "t", "n"});
    h.waehle({rechne_p_99_1, rechne_p_99_2, rechne_p_99_3});
}

// Frequenz (Zeit): f = n / t

void rechne_p_100_1(Form1_Zalvano& f) // f = n / t
{
    Rechnung r(f, bibliothek, "p_100_1");
    r.beschrifte_zeilen({{1, anzahl}, {2, zeit}, {8, frequenz}});
    const double n = r.lies(1), t = r.lies(2);
    // The reciprocal of formula 99: the same 8 oscillations in 4 s give 2 Hz, which is 1 / 0.5.
    r.ergebnis(n / t);
}

void rechne_p_100_2(Form1_Zalvano& f) // n = f * t
{
    Rechnung r(f, bibliothek, "p_100_2");
    r.beschrifte_zeilen({{1, frequenz}, {2, zeit}, {8, anzahl}});
    const double fr = r.lies(1), t = r.lies(2);
    // 2 * 4 = 8; as in p_99_3 the count may come out as a fraction.
    r.ergebnis(fr * t);
}

void rechne_p_100_3(Form1_Zalvano& f) // t = n / f
{
    Rechnung r(f, bibliothek, "p_100_3");
    r.beschrifte_zeilen({{1, anzahl}, {2, frequenz}, {8, zeit}});
    const double n = r.lies(1), fr = r.lies(2);
    // 8 / 2 = 4; the frequency must not be zero.
    r.ergebnis(n / fr);
}

void formel_p_100(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"f", "n", "t"});
    h.waehle({rechne_p_100_1, rechne_p_100_2, rechne_p_100_3});
}
