// Metallbau - Geschwindigkeit: kreisförmige Bewegung, Kurbeltrieb, Schnittgeschwindigkeit beim Drehen und
// Schleifen, Vorschub beim Drehen und Fräsen.
#include "formulas/beruf/metallbau/metallbau.h"
#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

using namespace Metallbau;

namespace {

// Lengths in this group are in metres and rotational speeds per second, so their products come out
// in m/s without conversion. Small values such as a feed of 0.2 mm are therefore entered as
// 0.0002.
const Groesse hublaenge{"s - Hublänge", T::einheit_meter};
const Groesse doppelhuebe{"n - Anzahl der Doppelhübe", T::einheit_je_sekunde};
const Groesse scheibendurchmesser{"ds - Durchmesser der Schleifscheibe", T::einheit_meter};
const Groesse scheibendrehzahl{"ns - Drehzahl der Schleifscheibe", T::einheit_je_sekunde};
const Groesse vorschub{"f - Vorschub", T::einheit_meter};
const Groesse vorschub_je_schneide{"fz - Vorschub je Schneide", T::einheit_meter};
const Groesse schneiden{"z - Anzahl der Schneiden"};

// Umfangsgeschwindigkeit v = pi * d * n und ihre Umstellungen; Pi steht in Zeile 1 (nach v) oder 2.
double umfang(double d, double n)
{
    return (pi * d) * n;
}
double teile_durch_pi_mal(double v, double x)
{
    return v / (pi * x);
}

} // namespace

void rechne_e_48_1(Form1_Zalvano& f)
{
    // The number after the identifier is the row for Pi. With Pi in row 1 the two inputs follow
    // it, and their order matches the parameters of umfang.
    rechne_mit_pi(f, "e_48_1", 1, durchmesser, drehzahl, geschwindigkeit, umfang);
}

void rechne_e_48_2(Form1_Zalvano& f)
{
    // Pi moves to row 2 because the speed now takes row 1. The speed must be the first quantity,
    // as teile_durch_pi_mal divides it by the rest.
    rechne_mit_pi(f, "e_48_2", 2, geschwindigkeit, drehzahl, durchmesser, teile_durch_pi_mal);
}

void rechne_e_48_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_48_3", 2, geschwindigkeit, durchmesser, drehzahl, teile_durch_pi_mal);
}

void formel_e_48(Form1_Zalvano& f)
{
    // Three rows are needed although there are only two inputs, because Pi occupies a row of its
    // own.
    Formel h(f, 3, 3);
    h.nach({"v", "d", "n"});
    h.waehle({rechne_e_48_1, rechne_e_48_2, rechne_e_48_3});
}

// Mittlere Geschwindigkeit des Kurbeltriebs: vm = 2 s n (beschriftet als "v").
void rechne_e_49_1(Form1_Zalvano& f)
{
    // A double stroke covers the stroke length twice, there and back, hence the factor 2. With s =
    // 0.5 m and n = 2 per second the mean speed is 0.5 * 2 * 2 = 2 m/s.
    rechne_zwei_zeilen(f, "e_49_1", hublaenge, doppelhuebe, geschwindigkeit,
                       [](double s, double n) { return (s * 2.0) * n; });
}

void rechne_e_49_2(Form1_Zalvano& f)
{
    // The factor 2 moves into the divisor: 2 / (2 * 2) = 0.5 m.
    rechne_zwei_zeilen(f, "e_49_2", geschwindigkeit, doppelhuebe, hublaenge,
                       [](double vm, double n) { return vm / (n * 2.0); });
}

void rechne_e_49_3(Form1_Zalvano& f)
{
    rechne_zwei_zeilen(f, "e_49_3", geschwindigkeit, hublaenge, doppelhuebe,
                       [](double vm, double s) { return vm / (s * 2.0); });
}

void formel_e_49(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"v", "s", "n"});
    h.waehle({rechne_e_49_1, rechne_e_49_2, rechne_e_49_3});
}

void rechne_e_50_1(Form1_Zalvano& f)
{
    // Same calculation as for circular motion, with the result labelled as cutting speed.
    rechne_mit_pi(f, "e_50_1", 1, durchmesser, drehzahl, schnittgeschwindigkeit, umfang);
}

void rechne_e_50_2(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_50_2", 2, schnittgeschwindigkeit, drehzahl, durchmesser, teile_durch_pi_mal);
}

void rechne_e_50_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_50_3", 2, schnittgeschwindigkeit, durchmesser, drehzahl, teile_durch_pi_mal);
}

void formel_e_50(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"vc", "d", "n"});
    h.waehle({rechne_e_50_1, rechne_e_50_2, rechne_e_50_3});
}

void rechne_e_51_1(Form1_Zalvano& f)
{
    // Only the labels for wheel diameter and wheel speed are new; the calculation is again umfang,
    // so the diameter stays in first place.
    rechne_mit_pi(f, "e_51_1", 1, scheibendurchmesser, scheibendrehzahl, schnittgeschwindigkeit, umfang);
}

void rechne_e_51_2(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_51_2", 2, schnittgeschwindigkeit, scheibendrehzahl, scheibendurchmesser,
                  teile_durch_pi_mal);
}

void rechne_e_51_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_51_3", 2, schnittgeschwindigkeit, scheibendurchmesser, scheibendrehzahl,
                  teile_durch_pi_mal);
}

void formel_e_51(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"vc", "ds", "ns"});
    h.waehle({rechne_e_51_1, rechne_e_51_2, rechne_e_51_3});
}

void rechne_e_52_1(Form1_Zalvano& f) // vf = n * f
{
    // The feed counts per revolution, so 10 turns per second at 0.0002 m give 0.002 m/s.
    rechne_zwei_zeilen(f, "e_52_1", drehzahl, vorschub, vorschubgeschwindigkeit,
                       [](double n, double fv) { return n * fv; });
}

void rechne_e_52_2(Form1_Zalvano& f) // n = vf / f
{
    rechne_zwei_zeilen(f, "e_52_2", vorschubgeschwindigkeit, vorschub, drehzahl,
                       [](double vf, double fv) { return vf / fv; });
}

void rechne_e_52_3(Form1_Zalvano& f) // f = vf / n
{
    rechne_zwei_zeilen(f, "e_52_3", vorschubgeschwindigkeit, drehzahl, vorschub,
                       [](double vf, double n) { return vf / n; });
}

void formel_e_52(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"vf", "n", "f"});
    h.waehle({rechne_e_52_1, rechne_e_52_2, rechne_e_52_3});
}

void rechne_e_53_1(Form1_Zalvano& f) // vf = (n * fz) * z
{
    // Feed per edge times number of edges is the feed per revolution. With n = 10, fz = 0.0001 and
    // z = 4 the result is 0.004 m/s.
    rechne_drei_zeilen(f, "e_53_1", drehzahl, vorschub_je_schneide, schneiden, vorschubgeschwindigkeit,
                       [](double n, double fz, double z) { return (n * fz) * z; });
}

void rechne_e_53_2(Form1_Zalvano& f) // n = vf / (fz * z)
{
    rechne_drei_zeilen(f, "e_53_2", vorschubgeschwindigkeit, vorschub_je_schneide, schneiden, drehzahl,
                       [](double vf, double fz, double z) { return vf / (fz * z); });
}

void rechne_e_53_3(Form1_Zalvano& f) // fz = vf / (n * z)
{
    rechne_drei_zeilen(f, "e_53_3", vorschubgeschwindigkeit, drehzahl, schneiden, vorschub_je_schneide,
                       [](double vf, double n, double z) { return vf / (n * z); });
}

void rechne_e_53_4(Form1_Zalvano& f) // z = vf / (n * fz)
{
    // The quotient is not rounded here, so inputs that do not fit together can give a fractional
    // number of edges. Matching values give 0.004 / (10 * 0.0001) = 4.
    rechne_drei_zeilen(f, "e_53_4", vorschubgeschwindigkeit, drehzahl, vorschub_je_schneide, schneiden,
                       [](double vf, double n, double fz) { return vf / (n * fz); });
}

void formel_e_53(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"vf", "n", "fz", "z"});
    h.waehle({rechne_e_53_1, rechne_e_53_2, rechne_e_53_3, rechne_e_53_4});
}

// Vorschub beim Längsrundschleifen: vf = pi * d1 * n, Pi in Zeile 1 (nach vf) oder 2.
namespace {
const Groesse werkstueckdurchmesser{"d1 - Durchmesser des Werkstücks", T::einheit_meter};
// The speeds of workpiece, spindle and pinion all use the letter n. They have separate entries so
// that each formula names the part that turns.
const Groesse werkstueckdrehzahl{"n - Drehzahl des Werkstücks", T::einheit_je_sekunde};
const Groesse vorschubweg{"L - Vorschubweg", T::einheit_meter};
const Groesse hubzahl{"nH - Hubzahl", T::einheit_je_sekunde};
const Groesse spindeldrehzahl{"n - Drehzahl der Gewindespindel", T::einheit_je_sekunde};
const Groesse gewindesteigung{"P - Gewindesteigung", T::einheit_meter};
const Groesse ritzeldrehzahl{"n - Drehzahl des Ritzel", T::einheit_je_sekunde};
const Groesse zaehne{"z - Anzahl der Zähne"};
const Groesse zahnteilung{"p - Zahnteilung", T::einheit_meter};

double mal(double a, double b)
{
    return a * b;
}
// The order matters: the feed speed has to be the first quantity in every call that uses this
// function, as it is the dividend.
double durch(double a, double b)
{
    return a / b;
}
} // namespace

void rechne_e_54_1(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_54_1", 1, werkstueckdurchmesser, werkstueckdrehzahl, vorschubgeschwindigkeit, umfang);
}

void rechne_e_54_2(Form1_Zalvano& f)
{
    // Number 2 solves for the rotational speed here and number 3 for the diameter, the other way
    // round from the formulas for circular motion. The option names in formel_e_54 follow this
    // order.
    rechne_mit_pi(f, "e_54_2", 2, vorschubgeschwindigkeit, werkstueckdurchmesser, werkstueckdrehzahl,
                  teile_durch_pi_mal);
}

void rechne_e_54_3(Form1_Zalvano& f)
{
    rechne_mit_pi(f, "e_54_3", 2, vorschubgeschwindigkeit, werkstueckdrehzahl, werkstueckdurchmesser,
                  teile_durch_pi_mal);
}

void formel_e_54(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"vf", "n", "d1"});
    h.waehle({rechne_e_54_1, rechne_e_54_2, rechne_e_54_3});
}

void rechne_e_55_1(Form1_Zalvano& f) // vf = L * nH
{
    // A feed path of 0.3 m at 2 strokes per second gives 0.6 m/s.
    rechne_zwei_zeilen(f, "e_55_1", vorschubweg, hubzahl, vorschubgeschwindigkeit, mal);
}

void rechne_e_55_2(Form1_Zalvano& f) // L = vf / nH
{
    rechne_zwei_zeilen(f, "e_55_2", vorschubgeschwindigkeit, hubzahl, vorschubweg, durch);
}

void rechne_e_55_3(Form1_Zalvano& f) // nH = vf / L
{
    rechne_zwei_zeilen(f, "e_55_3", vorschubgeschwindigkeit, vorschubweg, hubzahl, durch);
}

void formel_e_55(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"vf", "L", "nH"});
    h.waehle({rechne_e_55_1, rechne_e_55_2, rechne_e_55_3});
}

void rechne_e_56_1(Form1_Zalvano& f) // vf = n * P
{
    // The spindle advances by one pitch per turn, so 5 turns per second at 0.004 m give 0.02 m/s.
    rechne_zwei_zeilen(f, "e_56_1", spindeldrehzahl, gewindesteigung, vorschubgeschwindigkeit, mal);
}

void rechne_e_56_2(Form1_Zalvano& f) // n = vf / P
{
    rechne_zwei_zeilen(f, "e_56_2", vorschubgeschwindigkeit, gewindesteigung, spindeldrehzahl, durch);
}

// Nach P zeigt dasselbe Bild wie nach n.
void rechne_e_56_3(Form1_Zalvano& f) // P = vf / n
{
    // The picture is shared but the rows are not: row 2 holds the spindle speed instead of the
    // pitch, and 0.02 / 5 gives 0.004 m.
    rechne_zwei_zeilen(f, "e_56_2", vorschubgeschwindigkeit, spindeldrehzahl, gewindesteigung, durch);
}

void formel_e_56(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"vf", "n", "P"});
    h.waehle({rechne_e_56_1, rechne_e_56_2, rechne_e_56_3});
}

void rechne_e_57_1(Form1_Zalvano& f) // vf = (n * z) * p
{
    // Teeth times tooth pitch is the path per turn of the pinion: 20 * 0.005 = 0.1 m, and 2 turns
    // per second make 0.2 m/s.
    rechne_drei_zeilen(f, "e_57_1", ritzeldrehzahl, zaehne, zahnteilung, vorschubgeschwindigkeit,
                       [](double n, double z, double p) { return (n * z) * p; });
}

void rechne_e_57_2(Form1_Zalvano& f) // n = vf / (z * p)
{
    rechne_drei_zeilen(f, "e_57_2", vorschubgeschwindigkeit, zaehne, zahnteilung, ritzeldrehzahl,
                       [](double vf, double z, double p) { return vf / (z * p); });
}

void rechne_e_57_3(Form1_Zalvano& f) // z = vf / (n * p)
{
    rechne_drei_zeilen(f, "e_57_3", vorschubgeschwindigkeit, ritzeldrehzahl, zahnteilung, zaehne,
                       [](double vf, double n, double p) { return vf / (n * p); });
}

void rechne_e_57_4(Form1_Zalvano& f) // p = vf / (z * n)
{
    // Number of teeth and rotational speed are listed in the reverse order of the first formula,
    // and the lambda parameters follow. With the values above, 0.2 / (20 * 2) = 0.005 m.
    rechne_drei_zeilen(f, "e_57_4", vorschubgeschwindigkeit, zaehne, ritzeldrehzahl, zahnteilung,
                       [](double vf, double z, double n) { return vf / (z * n); });
}

void formel_e_57(Form1_Zalvano& f)
{
    // Three inputs and four options, one for each quantity in the equation; the names and the
    // functions below must stay in the same order.
    Formel h(f, 3, 4);
    h.nach({"vf", "n", "z", "p"});
    h.waehle({rechne_e_57_1, rechne_e_57_2, rechne_e_57_3, rechne_e_57_4});
}
