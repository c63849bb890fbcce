// Metallbau - Drehen (Kegeldrehen mit Oberschlitten und Reitstock) und Kräfte und Leistung beim
// Zerspanen (spezifische Schnittkraft, Spanungsdicke beim Drehen und Bohren, Schnittkraft).
#include "formulas/beruf/metallbau/metallbau.h"
#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

#include <cmath>

using namespace Metallbau;

namespace {

// A pure ratio, so it is given no unit. The formulas for angle, cone dimensions and tailstock
// offset share this one entry, which keeps C labelled alike whether it is an input or the result.
const Groesse kegelverjuengung{"C - Kegelverjüngung"};
// The third field is the symbol letter that goes before the text, here alpha, which is why the
// text starts with a blank. The quantity is already the half angle alpha/2, so the calculations
// must not halve it again.
const Groesse erzeugungswinkel{" /2 - Erzeugungswinkel", T::einheit_grad, "a "};

} // namespace

void rechne_e_123_1(Form1_Zalvano& f) // nur die Grundformel tan(alpha/2) = C / 2
{
    // No Rechnung is created on this path: nothing is read and no result is computed. Row 1
    // carries a note instead of a quantity.
    zeige_nur_formelbild(f, 3, "e_123_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_e_123_2(Form1_Zalvano& f) // C = 2 * tan(alpha/2)
{
    Rechnung r(f, 3, "e_123_2");
    r.beschrifte_zeilen({{1, erzeugungswinkel}, {8, kegelverjuengung}});
    // There is only one input, so row 2 is free for the note on radians. The value itself is still
    // entered in degrees, as the unit in row 1 says.
    r.hinweis(2, notiz_parameter_in_bogenmass());
    const double halber_winkel = r.lies(1);
    // An entered half angle of 45 degrees has the tangent 1 and gives C = 2.
    r.ergebnis(2.0 * tan_grad(halber_winkel));
}

void rechne_e_123_3(Form1_Zalvano& f) // alpha/2 = arctan(C * 0,5) in Grad
{
    Rechnung r(f, 3, "e_123_3");
    r.beschrifte_zeilen({{1, kegelverjuengung}, {8, erzeugungswinkel}});
    r.hinweis(2, notiz_ergebnis_in_grad());
    const double C = r.lies(1);
    // std::atan returns radians, so gradmass must convert the value before it appears in a row
    // labelled in degrees. For C = 2 the argument is 1, the arc tangent is pi/4 and the result is
    // 45 degrees.
    r.ergebnis(gradmass(std::atan(C * 0.5)));
}

// Option 2 rechnet nach dem Winkel (Bild e_123_3), Option 3 nach C (Bild e_123_2).
void formel_e_123(Form1_Zalvano& f)
{
    // The last number matches the three options set below and the three functions handed to
    // waehle. A further option needs all of these changed together.
    Formel h(f, 1, 3);
    h.option(1, T::option_grundformel);
    h.nach_griechisch(2, "a", "/2");
    h.option(3, std::string(T::text_nach) + "C");
    // The functions are listed in option order, not in the order of their numbers. Sorting this
    // list would make the option for the angle compute C and the option for C compute the angle.
    h.waehle({rechne_e_123_1, rechne_e_123_3, rechne_e_123_2});
}

// Kegelverjüngung C = (D - d) / L, ein Verhältnis ohne Einheit.
namespace {
// All three lengths are in millimetres, so the unit cancels in (D - d) / L and the formulas need
// no conversion factor.
const Groesse grosser_durchmesser{"D - großer Kegeldurchmesser", T::einheit_millimeter};
const Groesse kleiner_durchmesser{"d - kleiner Kegeldurchmesser", T::einheit_millimeter};
const Groesse kegellaenge{"L - Kegellänge", T::einheit_millimeter};
} // namespace

void rechne_e_124_1(Form1_Zalvano& f) // C = (D - d) / L
{
    // The lambda receives the values in the order of the quantities before it, and the last
    // quantity is the result. Changing one order without the other would mix up the inputs. With D
    // = 50, d = 40 and L = 100 the cone ratio is 10 / 100 = 0.1. L must not be zero.
    rechne_drei_zeilen(f, "e_124_1", grosser_durchmesser, kleiner_durchmesser, kegellaenge, kegelverjuengung,
                       [](double D, double d, double L) { return (D - d) / L; });
}

void rechne_e_124_2(Form1_Zalvano& f) // L = (D - d) / C
{
    // C takes the place of L as the divisor and must not be zero, so a cylinder with D = d has no
    // length that could be found this way. For 50, 40 and 0.1 the result is 10 / 0.1 = 100 mm.
    rechne_drei_zeilen(f, "e_124_2", grosser_durchmesser, kleiner_durchmesser, kegelverjuengung, kegellaenge,
                       [](double D, double d, double C) { return (D - d) / C; });
}

void rechne_e_124_3(Form1_Zalvano& f) // D = C * L + d
{
    // The small diameter comes last here because the lambda adds it to the product: 0.1 * 100 + 40
    // = 50 mm.
    rechne_drei_zeilen(f, "e_124_3", kegelverjuengung, kegellaenge, kleiner_durchmesser, grosser_durchmesser,
                       [](double C, double L, double d) { return C * L + d; });
}

void rechne_e_124_4(Form1_Zalvano& f) // d = D - C * L
{
    // C and L stand in rows 2 and 3, and their product is the difference in diameter: 50 - 0.1 *
    // 100 = 40 mm.
    rechne_drei_zeilen(f, "e_124_4", grosser_durchmesser, kegelverjuengung, kegellaenge, kleiner_durchmesser,
                       [](double D, double C, double L) { return D - C * L; });
}

void formel_e_124(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"C", "L", "D", "d"});
    // Option names and functions are paired by position, so "L" as second name needs the function
    // that solves for L in second place.
    h.waehle({rechne_e_124_1, rechne_e_124_2, rechne_e_124_3, rechne_e_124_4});
}

namespace {
const Groesse reitstockverstellung{"VR - Reitstockverstellung", T::einheit_millimeter};
const Groesse werkstuecklaenge_mm{"LW - Werkstücklänge", T::einheit_millimeter};
} // namespace

void rechne_e_125_1(Form1_Zalvano& f) // VR = (C * 0,5) * LW
{
    // The factor 0.5 turns the change in diameter over the length into a change in radius. With C
    // = 0.1 and LW = 200 the offset is 0.05 * 200 = 10 mm.
    rechne_zwei_zeilen(f, "e_125_1", kegelverjuengung, werkstuecklaenge_mm, reitstockverstellung,
                       [](double C, double LW) { return (C * 0.5) * LW; });
}

void rechne_e_125_2(Form1_Zalvano& f) // C = (VR * 2) / LW
{
    // Doubling the offset undoes the factor 0.5 of the forward formula: 10 * 2 / 200 = 0.1.
    rechne_zwei_zeilen(f, "e_125_2", reitstockverstellung, werkstuecklaenge_mm, kegelverjuengung,
                       [](double VR, double LW) { return (VR * 2.0) / LW; });
}

void rechne_e_125_3(Form1_Zalvano& f) // LW = (VR * 2) / C
{
    // The same doubled offset is divided by C instead, which must not be zero: 20 / 0.1 = 200 mm.
    rechne_zwei_zeilen(f, "e_125_3", reitstockverstellung, kegelverjuengung, werkstuecklaenge_mm,
                       [](double VR, double C) { return (VR * 2.0) / C; });
}

void formel_e_125(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"VR", "C", "LW"});
    h.waehle({rechne_e_125_1, rechne_e_125_2, rechne_e_125_3});
}

// Spezifische Schnittkraft kc = k * C1 * C2; die Korrekturfaktoren haben keine Einheit.
namespace {
const Groesse spezifische_schnittkraft{"kc - spezifische Schnittkraft",
                                       T::einheit_newton_je_quadratmillimeter};
const Groesse tabellenwert{"k - Tabellenwert der spezifischen Schnittkraft",
                           T::einheit_newton_je_quadratmillimeter};
const Groesse korrektur_geschwindigkeit{"C1 - Korrekturfaktor für Schnittgeschwindigkeit"};
const Groesse korrektur_verfahren{"C2 - Korrekturfaktor für Fertigungsverfahren"};

// Used for kc itself. With k = 2000, C1 = 1.1 and C2 = 1.2 it gives 2640 N/mm².
double produkt(double a, double b, double c)
{
    return (a * b) * c;
}
// Serves all three rearranged forms, because each divides kc by the product of the two other
// values. Only the first argument has a fixed place; b and c may be swapped. For example 2640 /
// (1.1 * 1.2) = 2000 gives k back, and 2640 / (2000 * 1.2) = 1.1 gives C1.
double durch_produkt(double a, double b, double c)
{
    return a / (b * c);
}
} // namespace

void rechne_e_126_1(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_126_1", tabellenwert, korrektur_geschwindigkeit, korrektur_verfahren,
                       spezifische_schnittkraft, produkt);
}

void rechne_e_126_2(Form1_Zalvano& f)
{
    // kc has to stay the first quantity here and in the two functions below, since durch_produkt
    // takes its first argument as the dividend.
    rechne_drei_zeilen(f, "e_126_2", spezifische_schnittkraft, korrektur_geschwindigkeit, korrektur_verfahren,
                       tabellenwert, durch_produkt);
}

void rechne_e_126_3(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_126_3", spezifische_schnittkraft, tabellenwert, korrektur_verfahren,
                       korrektur_geschwindigkeit, durch_produkt);
}

void rechne_e_126_4(Form1_Zalvano& f)
{
    rechne_drei_zeilen(f, "e_126_4", spezifische_schnittkraft, tabellenwert, korrektur_geschwindigkeit,
                       korrektur_verfahren, durch_produkt);
}

void formel_e_126(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"kc", "k", "C1", "C2"});
    h.waehle({rechne_e_126_1, rechne_e_126_2, rechne_e_126_3, rechne_e_126_4});
}

// Spanungsdicke h = f * sin(Winkel); beim Bohren ist der Winkel der halbe Spitzenwinkel.
// Der Vorschub f steht als Symbolbuchstabe 0xA6 (gezeichnet als ƒ).
namespace {

const Groesse vorschub_mm{" - Vorschub", T::einheit_millimeter, "¦"};
// The half point angle of the drill plays the same part in the sine as this angle does. The two
// remain separate entries because label and symbol differ and because the point angle is entered
// whole.
const Groesse einstellwinkel{" - Einstellwinkel am Drehwerkzeug", T::einheit_grad, "c"};
const Groesse spitzenwinkel{" - Spitzenwinkel am Bohrer", T::einheit_grad, "s"};
const Groesse spanungsdicke{"h - Spanungsdicke", T::einheit_millimeter};

// Common body of the six chip thickness calculations: it labels two inputs and the result, puts
// the note in row 3, reads the inputs and passes them to the formula in row order. The formula is
// a template parameter, so each caller can hand over its own lambda, whose parameters must follow
// z1 and z2.
template <typename Rechenweg>
void rechne_spanungsdicke(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                          const Groesse& erg, const std::string& notiz, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    // Row 3 is free because there are just two inputs. The caller chooses the text: the radian
    // note when an angle is entered, the degree note when an angle is the result.
    r.hinweis(3, notiz);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(rechne(x1, x2));
}

// Sets the option texts only. The caller must then pass its functions to waehle in the order
// thickness, feed, angle. The symbol for the angle is the one text that differs between turning
// and drilling.
void optionen_spanungsdicke(Formel& h, const char* winkel)
{
    h.option(1, std::string(T::text_nach) + "h");
    h.nach_griechisch(2, "¦");
    h.nach_griechisch(3, winkel);
}

} // namespace

void rechne_e_127_1(Form1_Zalvano& f) // h = f * sin(chi)
{
    // In the lambda fv is the feed, since f already names the form. With a feed of 0.5 mm and an
    // angle of 30 degrees the thickness is 0.5 * 0.5 = 0.25 mm.
    rechne_spanungsdicke(f, "e_127_1", vorschub_mm, einstellwinkel, spanungsdicke,
                         notiz_parameter_in_bogenmass(),
                         [](double fv, double chi) { return fv * sin_grad(chi); });
}

void rechne_e_127_2(Form1_Zalvano& f) // f = h / sin(chi)
{
    // The sine is the divisor, so an angle of 0 degrees gives no usable feed. For 0.25 mm and 30
    // degrees the result is 0.25 / 0.5 = 0.5 mm.
    rechne_spanungsdicke(f, "e_127_2", spanungsdicke, einstellwinkel, vorschub_mm,
                         notiz_parameter_in_bogenmass(),
                         [](double h, double chi) { return h / sin_grad(chi); });
}

void rechne_e_127_3(Form1_Zalvano& f) // chi = arcsin(h / f) in Grad
{
    // A real angle exists only if h is no larger than the feed, because a sine cannot exceed 1.
    // For 0.25 / 0.5 = 0.5 the result is 30 degrees.
    rechne_spanungsdicke(f, "e_127_3", spanungsdicke, vorschub_mm, einstellwinkel, notiz_ergebnis_in_grad(),
                         [](double h, double fv) { return gradmass(berechne_arcsin(h / fv)); });
}

void formel_e_127(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen_spanungsdicke(h, "c");
    h.waehle({rechne_e_127_1, rechne_e_127_2, rechne_e_127_3});
}

void rechne_e_128_1(Form1_Zalvano& f) // h = f * sin(sigma / 2)
{
    // Here the angle stands in row 1 and the feed in row 2, the reverse of the turning formula, so
    // the lambda takes sigma first. The full point angle is halved before the sine: 60 degrees and
    // 0.5 mm give 0.5 * sin(30) = 0.25 mm.
    rechne_spanungsdicke(f, "e_128_1", spitzenwinkel, vorschub_mm, spanungsdicke,
                         notiz_parameter_in_bogenmass(),
                         [](double sigma, double fv) { return fv * sin_grad(sigma * 0.5); });
}

void rechne_e_128_2(Form1_Zalvano& f) // f = h / sin(sigma / 2)
{
    rechne_spanungsdicke(f, "e_128_2", spanungsdicke, spitzenwinkel, vorschub_mm,
                         notiz_parameter_in_bogenmass(),
                         [](double h, double sigma) { return h / sin_grad(sigma * 0.5); });
}

void rechne_e_128_3(Form1_Zalvano& f) // sigma = 2 * arcsin(h / f) in Grad
{
    // The arc sine yields half the point angle, hence the doubling: 0.25 / 0.5 gives 30 degrees
    // and the result is 60.
    rechne_spanungsdicke(f, "e_128_3", spanungsdicke, vorschub_mm, spitzenwinkel, notiz_ergebnis_in_grad(),
                         [](double h, double fv) { return gradmass(berechne_arcsin(h / fv) * 2.0); });
}

void formel_e_128(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen_spanungsdicke(h, "s");
    h.waehle({rechne_e_128_1, rechne_e_128_2, rechne_e_128_3});
}

// Schnittkraft Fc = A * kc; unter "Drehen" und "Bohren" dieselbe Formel.
namespace {
const Groesse schnittkraft{"Fc - Schnittkraft", T::einheit_newton};
const Groesse spanungsquerschnitt{"A - Spanungsquerschnitt", T::einheit_quadratmillimeter};
} // namespace

void rechne_e_129_1(Form1_Zalvano& f) // Fc = A * kc
{
    // The units fit without a factor, as mm² times N/mm² is N. A cross-section of 2 mm² at 2000
    // N/mm² needs 4000 N.
    rechne_zwei_zeilen(f, "e_129_1", spanungsquerschnitt, spezifische_schnittkraft, schnittkraft,
                       [](double A, double kc) { return A * kc; });
}

void rechne_e_129_2(Form1_Zalvano& f) // A = Fc / kc
{
    rechne_zwei_zeilen(f, "e_129_2", schnittkraft, spezifische_schnittkraft, spanungsquerschnitt,
                       [](double Fc, double kc) { return Fc / kc; });
}

void rechne_e_129_3(Form1_Zalvano& f) // kc = Fc / A
{
    rechne_zwei_zeilen(f, "e_129_3", schnittkraft, spanungsquerschnitt, spezifische_schnittkraft,
                       [](double Fc, double A) { return Fc / A; });
}

void formel_e_129(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Fc", "A", "kc"});
    h.waehle({rechne_e_129_1, rechne_e_129_2, rechne_e_129_3});
}

// Zeitspanungsvolumen und Schnittleistung; beim Bohren die Hälfte des Produkts. Das v von vc steht als
// Symbolbuchstabe "u" vor dem Rest der Beschriftung.
namespace {

const Groesse zeitspanungsvolumen{"Q - Zeitspanungsvolumen", T::einheit_kubikmillimeter_je_sekunde};
// This entry and the next have the same text and differ only in the unit. The volume rate needs
// mm/s, because mm² times mm/s is mm³/s, while the power needs m/s, because N times m/s is W.
// Using the wrong one would put results out by a factor of 1000.
const Groesse schnittgeschwindigkeit_mm{" c - Schnittgeschwindigkeit", T::einheit_millimeter_je_sekunde, "u"};
const Groesse schnittgeschwindigkeit_m{" c - Schnittgeschwindigkeit", T::einheit_meter_je_sekunde, "u"};
const Groesse schnittleistung{"Pc - Schnittleistung", T::einheit_watt};

// Forward formula for drilling, shared by volume rate and power: 2 mm² at 2000 mm/s gives 4000 *
// 0.5 = 2000 mm³/s.
double halbes_produkt(double a, double b)
{
    return (a * b) * 0.5;
}
// Inverse of halbes_produkt for either factor, so it serves four functions. The first argument
// must be the volume rate or the power, the second the known factor: 2000 * 2 / 2000 = 2 mm².
double doppelt_durch(double a, double b)
{
    return (a * 2.0) / b;
}

} // namespace

void rechne_e_130_1(Form1_Zalvano& f) // Q = A * vc
{
    rechne_zwei_zeilen(f, "e_130_1", spanungsquerschnitt, schnittgeschwindigkeit_mm, zeitspanungsvolumen,
                       [](double A, double vc) { return A * vc; });
}

void rechne_e_130_2(Form1_Zalvano& f) // A = Q / vc
{
    rechne_zwei_zeilen(f, "e_130_2", zeitspanungsvolumen, schnittgeschwindigkeit_mm, spanungsquerschnitt,
                       [](double Q, double vc) { return Q / vc; });
}

void rechne_e_130_3(Form1_Zalvano& f) // vc = Q / A
{
    rechne_zwei_zeilen(f, "e_130_3", zeitspanungsvolumen, spanungsquerschnitt, schnittgeschwindigkeit_mm,
                       [](double Q, double A) { return Q / A; });
}

void formel_e_130(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Q", "A", "vc"});
    h.waehle({rechne_e_130_1, rechne_e_130_2, rechne_e_130_3});
}

void rechne_e_131_1(Form1_Zalvano& f) // Pc = Fc * vc
{
    // Takes the speed in m/s, so 4000 N at 2 m/s gives 8000 W directly.
    rechne_zwei_zeilen(f, "e_131_1", schnittkraft, schnittgeschwindigkeit_m, schnittleistung,
                       [](double Fc, double vc) { return Fc * vc; });
}

void rechne_e_131_2(Form1_Zalvano& f) // Fc = Pc / vc
{
    rechne_zwei_zeilen(f, "e_131_2", schnittleistung, schnittgeschwindigkeit_m, schnittkraft,
                       [](double Pc, double vc) { return Pc / vc; });
}

void rechne_e_131_3(Form1_Zalvano& f) // vc = Pc / Fc
{
    rechne_zwei_zeilen(f, "e_131_3", schnittleistung, schnittkraft, schnittgeschwindigkeit_m,
                       [](double Pc, double Fc) { return Pc / Fc; });
}

void formel_e_131(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Pc", "Fc", "vc"});
    h.waehle({rechne_e_131_1, rechne_e_131_2, rechne_e_131_3});
}

void rechne_e_132_1(Form1_Zalvano& f) // Q = (A * vc) * 0,5
{
    // Same rows and units as in the turning formula for Q; the halving in halbes_produkt is the
    // whole difference.
    rechne_zwei_zeilen(f, "e_132_1", spanungsquerschnitt, schnittgeschwindigkeit_mm, zeitspanungsvolumen,
                       halbes_produkt);
}

void rechne_e_132_2(Form1_Zalvano& f) // A = (Q * 2) / vc
{
    rechne_zwei_zeilen(f, "e_132_2", zeitspanungsvolumen, schnittgeschwindigkeit_mm, spanungsquerschnitt,
                       doppelt_durch);
}

void rechne_e_132_3(Form1_Zalvano& f) // vc = (Q * 2) / A
{
    rechne_zwei_zeilen(f, "e_132_3", zeitspanungsvolumen, spanungsquerschnitt, schnittgeschwindigkeit_mm,
                       doppelt_durch);
}

void formel_e_132(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Q", "A", "vc"});
    h.waehle({rechne_e_132_1, rechne_e_132_2, rechne_e_132_3});
}

void rechne_e_133_1(Form1_Zalvano& f) // Pc = (Fc * vc) * 0,5
{
    // For the same 4000 N and 2 m/s this gives 4000 W, half the value of the turning formula.
    rechne_zwei_zeilen(f, "e_133_1", schnittkraft, schnittgeschwindigkeit_m, schnittleistung, halbes_produkt);
}

void rechne_e_133_2(Form1_Zalvano& f) // Fc = (Pc * 2) / vc
{
    rechne_zwei_zeilen(f, "e_133_2", schnittleistung, schnittgeschwindigkeit_m, schnittkraft, doppelt_durch);
}

void rechne_e_133_3(Form1_Zalvano& f) // vc = (Pc * 2) / Fc
{
    // The power comes first as the dividend: 4000 * 2 / 4000 = 2 m/s.
    rechne_zwei_zeilen(f, "e_133_3", schnittleistung, schnittkraft, schnittgeschwindigkeit_m, doppelt_durch);
}

void formel_e_133(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Pc", "Fc", "vc"});
    h.waehle({rechne_e_133_1, rechne_e_133_2, rechne_e_133_3});
}
