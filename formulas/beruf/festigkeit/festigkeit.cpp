// Materialprüfer - Festigkeit: Zugspannung, zulässige Zugspannung und Zugkraft, die Kennwerte des
// Zugversuchs und die Kennwerte der Kunststoffe bei Zug. Jede Formel hat zwei Eingabezeilen; griechische
// Größen (Sigma, Epsilon, Delta) stehen als Symbolbuchstabe vor dem Rest ihrer Beschriftung.
#include "formulas/beruf/festigkeit/festigkeit.h"

#include "formulas/beruf/metallbau/metallbau_zeilen.h"

#include "framework/formel.h"

using namespace Metallbau;

namespace {

// The quantities are in an unnamed namespace, so names that also occur in other formula files,
// such as zugfestigkeit or sicherheitszahl, do not collide.
const Groesse zugkraft{"F - Zugkraft", T::einheit_newton};
const Groesse querschnittsflaeche{"S - Querschnittsfläche", T::einheit_quadratmeter};
const Groesse zugspannung{" - Zugspannung", T::einheit_newton_je_quadratmeter, "s"};
const Groesse werkstoffkennwert{"R - Streckgrenze / Zugfestigkeit des Werkstoff",
                                T::einheit_newton_je_quadratmillimeter};
const Groesse sicherheitszahl{"v - Sicherheitszahl"};
// Per square millimetre here, per square metre in zulaessige_spannung_m. A result of e_60
// therefore has to be multiplied by 1,000,000 before it is entered in e_64; nothing in the code
// converts it.
const Groesse zulaessige_spannung_mm{" zul - zulässige Zugspannung", T::einheit_newton_je_quadratmillimeter,
                                     "s"};
const Groesse zulaessige_spannung_m{" zul - zulässige Zugspannung", T::einheit_newton_je_quadratmeter, "s"};
const Groesse zulaessige_zugkraft{"Fzul - zulässige Zugkraft", T::einheit_newton};
const Groesse messlaenge{"L - Messlänge", T::einheit_centimeter};
const Groesse anfangsmesslaenge{"Lo - Anfangsmesslänge", T::einheit_centimeter};
const Groesse dehnung{" - Dehnung", T::einheit_prozent, "e"};
const Groesse hoechstzugkraft{"Fm - Höchstzugkraft", T::einheit_newton};
const Groesse anfangsquerschnitt{"So - Anfangsquerschnitt der Probe", T::einheit_quadratmeter};
const Groesse zugfestigkeit{"Rm - Zugfestigkeit", T::einheit_newton_je_quadratmeter};
const Groesse messlaenge_bruch{"Lu - Messlänge nach dem Bruch", T::einheit_centimeter};
const Groesse bruchdehnung{"A - Bruchdehnung", T::einheit_prozent};
const Groesse kleinster_querschnitt{"Su - kleinster Querschnitt nach dem Bruch", T::einheit_quadratmeter};
const Groesse brucheinschnuerung{"Z - Brucheinschnürung", T::einheit_prozent};
const Groesse elastizitaetsmodul{"E - Elastizitätsmodul", T::einheit_newton_je_quadratmeter};
const Groesse kunststoff_zugfestigkeit{" m - Zugfestigkeit", T::einheit_newton_je_quadratmeter, "s"};
const Groesse streckspannungskraft{"Fy - Streckspannungskraft", T::einheit_newton};
const Groesse streckspannung{" y - Streckspannung", T::einheit_newton_je_quadratmeter, "s"};
const Groesse laengenaenderung{" LFm - Längenänderung bei Höchstkraft", T::einheit_centimeter, "D"};
const Groesse hoechstdehnung{" m - Höchstdehnung", T::einheit_prozent, "e"};
// Same symbol and unit as anfangsmesslaenge, with a different description for the plastics formula
// e_71.
const Groesse messlaenge_kunststoff{"Lo - Messlänge", T::einheit_centimeter};

// A named function, so that it can be handed to rechne_zwei_zeilen as the arithmetic step; a is
// the value of row 1 and b that of row 2.
double mal(double a, double b)
{
    return a * b;
}
// Row 1 is the numerator. A zero in row 2 is not caught and gives infinity, or NaN if both are
// zero.
double durch(double a, double b)
{
    return a / b;
}
// Prozentuale Längenänderung und ihre Umstellungen (Dehnung, Bruchdehnung).
double prozent_aenderung(double neu, double alt)
{
    // From 100 to 110 the change is 10 / 100 * 100 = 10 percent; a shorter new length gives a
    // negative value. The old length is the base and must not be zero.
    return ((neu - alt) / alt) * 100.0;
}
// Adds the percentage share to the old length: 10 percent on 100 gives 10 + 100 = 110.
double laenge_aus_prozent(double prozent, double alt)
{
    return ((prozent * alt) / 100.0) + alt;
}
// Solves prozent_aenderung for the old length: 110 * 100 / (10 + 100) = 100. Taking 10 percent off
// 110 would give 99, because the percentage refers to the old length. At -100 percent the
// denominator is zero.
double ausgangslaenge(double neu, double prozent)
{
    return (neu * 100.0) / (prozent + 100.0);
}
// Also serves to solve for the base, since b may be the percentage itself: 5 / 10 * 100 = 50, and
// 5 / 50 * 100 = 10.
double anteil_in_prozent(double a, double b)
{
    return (a / b) * 100.0;
}
// Counterpart of anteil_in_prozent: 10 percent of 50 is 5.
double prozent_von(double prozent, double b)
{
    return (prozent * b) / 100.0;
}

// Optionen: "nach " mit Symbolbuchstabe und dem Index dahinter für die griechische Größe ("nach " + sigma
// + "zul"), sonst "nach " und das Symbol.
void optionen(Formel& h, std::initializer_list<const char*> symbole, int griechisch, const char* buchstabe)
{
    // Counts from 1 like the option numbers, so griechisch is the position in the list starting at
    // 1.
    int k = 1;
    for (const char* s : symbole) {
        // *s is false for an empty text; then the letter stands alone, without an index. The
        // entries must not be null, because they are dereferenced here.
        if (k == griechisch && *s)
            h.nach_griechisch(k, buchstabe, s);
        else if (k == griechisch)
            h.nach_griechisch(k, buchstabe);
        else
            h.option(k, std::string(T::text_nach) + s);
        // Runs after each of the three branches, so the option number keeps in step with the list.
        ++k;
    }
}

} // namespace

void rechne_e_58_1(Form1_Zalvano& f) // sigma = F / S
{
    // The two input quantities reach the function in row order, so 1000 N over 0.01 m² becomes
    // durch(1000, 0.01) = 100000 N/m².
    rechne_zwei_zeilen(f, "e_58_1", zugkraft, querschnittsflaeche, zugspannung, durch);
}

void rechne_e_58_2(Form1_Zalvano& f) // F = sigma * S
{
    rechne_zwei_zeilen(f, "e_58_2", zugspannung, querschnittsflaeche, zugkraft, mal);
}

void rechne_e_58_3(Form1_Zalvano& f) // S = F / sigma
{
    rechne_zwei_zeilen(f, "e_58_3", zugkraft, zugspannung, querschnittsflaeche, durch);
}

void formel_e_58(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The 1 marks the first symbol as the Greek one; it has to move along if the list is
    // reordered.
    optionen(h, {"", "F", "S"}, 1, "s");
    h.waehle({rechne_e_58_1, rechne_e_58_2, rechne_e_58_3});
}

void rechne_e_60_1(Form1_Zalvano& f) // sigma zul = R / v
{
    // Both stresses are per square millimetre, so the unit carries over: 240 / 1.5 = 160.
    rechne_zwei_zeilen(f, "e_60_1", werkstoffkennwert, sicherheitszahl, zulaessige_spannung_mm, durch);
}

void rechne_e_60_2(Form1_Zalvano& f) // R = sigma zul * v
{
    rechne_zwei_zeilen(f, "e_60_2", zulaessige_spannung_mm, sicherheitszahl, werkstoffkennwert, mal);
}

void rechne_e_60_3(Form1_Zalvano& f) // v = R / sigma zul
{
    rechne_zwei_zeilen(f, "e_60_3", werkstoffkennwert, zulaessige_spannung_mm, sicherheitszahl, durch);
}

void formel_e_60(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen(h, {"zul", "R", "v"}, 1, "s");
    h.waehle({rechne_e_60_1, rechne_e_60_2, rechne_e_60_3});
}

void rechne_e_63_1(Form1_Zalvano& f) // epsilon = ((L - Lo) / Lo) * 100
{
    // The new length belongs in row 1 and the initial length in row 2, matching the parameters neu
    // and alt.
    rechne_zwei_zeilen(f, "e_63_1", messlaenge, anfangsmesslaenge, dehnung, prozent_aenderung);
}

void rechne_e_63_2(Form1_Zalvano& f) // L = ((epsilon * Lo) / 100) + Lo
{
    rechne_zwei_zeilen(f, "e_63_2", dehnung, anfangsmesslaenge, messlaenge, laenge_aus_prozent);
}

void rechne_e_63_3(Form1_Zalvano& f) // Lo = (L * 100) / (epsilon + 100)
{
    // Row 2 holds the strain here, as ausgangslaenge expects the percentage second.
    rechne_zwei_zeilen(f, "e_63_3", messlaenge, dehnung, anfangsmesslaenge, ausgangslaenge);
}

void formel_e_63(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen(h, {"", "L", "Lo"}, 1, "e");
    h.waehle({rechne_e_63_1, rechne_e_63_2, rechne_e_63_3});
}

void rechne_e_64_1(Form1_Zalvano& f) // Fzul = sigma zul * S
{
    // Uses the stress per square metre because the area is in square metres; with the e_60 unit
    // the force would be too small by a factor of 1,000,000.
    rechne_zwei_zeilen(f, "e_64_1", zulaessige_spannung_m, querschnittsflaeche, zulaessige_zugkraft, mal);
}

void rechne_e_64_2(Form1_Zalvano& f) // sigma zul = Fzul / S
{
    rechne_zwei_zeilen(f, "e_64_2", zulaessige_zugkraft, querschnittsflaeche, zulaessige_spannung_m, durch);
}

void rechne_e_64_3(Form1_Zalvano& f) // S = Fzul / sigma zul
{
    rechne_zwei_zeilen(f, "e_64_3", zulaessige_zugkraft, zulaessige_spannung_m, querschnittsflaeche, durch);
}

void formel_e_64(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The Greek symbol is second here, since the first function solves for the force.
    optionen(h, {"Fzul", "zul", "S"}, 2, "s");
    h.waehle({rechne_e_64_1, rechne_e_64_2, rechne_e_64_3});
}

void rechne_e_65_1(Form1_Zalvano& f) // Rm = Fm / So
{
    rechne_zwei_zeilen(f, "e_65_1", hoechstzugkraft, anfangsquerschnitt, zugfestigkeit, durch);
}

void rechne_e_65_2(Form1_Zalvano& f) // Fm = Rm * So
{
    rechne_zwei_zeilen(f, "e_65_2", zugfestigkeit, anfangsquerschnitt, hoechstzugkraft, mal);
}

void rechne_e_65_3(Form1_Zalvano& f) // So = Fm / Rm
{
    rechne_zwei_zeilen(f, "e_65_3", hoechstzugkraft, zugfestigkeit, anfangsquerschnitt, durch);
}

void formel_e_65(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // No Greek symbol among the three, so optionen is not needed.
    h.nach({"Rm", "Fm", "So"});
    h.waehle({rechne_e_65_1, rechne_e_65_2, rechne_e_65_3});
}

void rechne_e_66_1(Form1_Zalvano& f) // A = ((Lu - Lo) / Lo) * 100
{
    // Same arithmetic as the strain in e_63, with the length after fracture as the new length.
    rechne_zwei_zeilen(f, "e_66_1", messlaenge_bruch, anfangsmesslaenge, bruchdehnung, prozent_aenderung);
}

void rechne_e_66_2(Form1_Zalvano& f) // Lu = ((A * Lo) / 100) + Lo
{
    rechne_zwei_zeilen(f, "e_66_2", bruchdehnung, anfangsmesslaenge, messlaenge_bruch, laenge_aus_prozent);
}

void rechne_e_66_3(Form1_Zalvano& f) // Lo = (Lu * 100) / (A + 100)
{
    rechne_zwei_zeilen(f, "e_66_3", messlaenge_bruch, bruchdehnung, anfangsmesslaenge, ausgangslaenge);
}

void formel_e_66(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"A", "Lu", "Lo"});
    h.waehle({rechne_e_66_1, rechne_e_66_2, rechne_e_66_3});
}

void rechne_e_67_1(Form1_Zalvano& f) // Z = ((So - Su) / So) * 100
{
    // prozent_aenderung does not fit: the cross-section shrinks, and the initial value is in row
    // 1. So = 100 and Su = 60 give 40 / 100 * 100 = 40 percent, with a positive sign.
    rechne_zwei_zeilen(f, "e_67_1", anfangsquerschnitt, kleinster_querschnitt, brucheinschnuerung,
                       [](double So, double Su) { return ((So - Su) / So) * 100.0; });
}

void rechne_e_67_2(Form1_Zalvano& f) // So = (Su * 100) / (100 - Z)
{
    // 60 * 100 / (100 - 40) = 100. At Z = 100 the denominator is zero, as no cross-section would
    // be left to calculate back from.
    rechne_zwei_zeilen(f, "e_67_2", kleinster_querschnitt, brucheinschnuerung, anfangsquerschnitt,
                       [](double Su, double Z) { return (Su * 100.0) / (100.0 - Z); });
}

void rechne_e_67_3(Form1_Zalvano& f) // Su = ((100 - Z) * So) / 100
{
    // 100 - Z is the remaining share: (100 - 40) * 100 / 100 = 60.
    rechne_zwei_zeilen(f, "e_67_3", anfangsquerschnitt, brucheinschnuerung, kleinster_querschnitt,
                       [](double So, double Z) { return ((100.0 - Z) * So) / 100.0; });
}

void formel_e_67(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Z", "So", "Su"});
    h.waehle({rechne_e_67_1, rechne_e_67_2, rechne_e_67_3});
}

void rechne_e_68_1(Form1_Zalvano& f) // E = (sigma / epsilon) * 100
{
    // The strain is entered in percent, so dividing by it needs the factor 100: 210,000,000 / 0.1
    // * 100 = 210,000,000,000 N/m².
    rechne_zwei_zeilen(f, "e_68_1", zugspannung, dehnung, elastizitaetsmodul, anteil_in_prozent);
}

void rechne_e_68_2(Form1_Zalvano& f) // sigma = (E * epsilon) / 100
{
    rechne_zwei_zeilen(f, "e_68_2", elastizitaetsmodul, dehnung, zugspannung, prozent_von);
}

void rechne_e_68_3(Form1_Zalvano& f) // epsilon = (sigma / E) * 100
{
    // The factor 100 has another role here: it turns the plain quotient of stress and modulus into
    // percent.
    rechne_zwei_zeilen(f, "e_68_3", zugspannung, elastizitaetsmodul, dehnung, anteil_in_prozent);
}

void formel_e_68(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Two of the three symbols are Greek, and optionen can mark just one, so the options are set
    // one by one.
    h.option(1, std::string(T::text_nach) + "E");
    h.nach_griechisch(2, "s");
    h.nach_griechisch(3, "e");
    h.waehle({rechne_e_68_1, rechne_e_68_2, rechne_e_68_3});
}

void rechne_e_69_1(Form1_Zalvano& f) // sigma m = Fm / So
{
    // Same calculation as in e_65, but the strength carries the symbol sigma with the index m.
    rechne_zwei_zeilen(f, "e_69_1", hoechstzugkraft, anfangsquerschnitt, kunststoff_zugfestigkeit, durch);
}

void rechne_e_69_2(Form1_Zalvano& f) // Fm = sigma m * So
{
    rechne_zwei_zeilen(f, "e_69_2", kunststoff_zugfestigkeit, anfangsquerschnitt, hoechstzugkraft, mal);
}

void rechne_e_69_3(Form1_Zalvano& f) // So = Fm / sigma m
{
    rechne_zwei_zeilen(f, "e_69_3", hoechstzugkraft, kunststoff_zugfestigkeit, anfangsquerschnitt, durch);
}

void formel_e_69(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen(h, {"m", "Fm", "So"}, 1, "s");
    h.waehle({rechne_e_69_1, rechne_e_69_2, rechne_e_69_3});
}

void rechne_e_70_1(Form1_Zalvano& f) // sigma y = Fy / So
{
    rechne_zwei_zeilen(f, "e_70_1", streckspannungskraft, anfangsquerschnitt, streckspannung, durch);
}

void rechne_e_70_2(Form1_Zalvano& f) // Fy = sigma y * So
{
    rechne_zwei_zeilen(f, "e_70_2", streckspannung, anfangsquerschnitt, streckspannungskraft, mal);
}

void rechne_e_70_3(Form1_Zalvano& f) // So = Fy / sigma y
{
    rechne_zwei_zeilen(f, "e_70_3", streckspannungskraft, streckspannung, anfangsquerschnitt, durch);
}

void formel_e_70(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    optionen(h, {"y", "Fy", "So"}, 1, "s");
    h.waehle({rechne_e_70_1, rechne_e_70_2, rechne_e_70_3});
}

void rechne_e_71_1(Form1_Zalvano& f) // epsilon m = (Delta LFm / Lo) * 100
{
    // 5 cm on a gauge length of 50 cm give 5 / 50 * 100 = 10 percent.
    rechne_zwei_zeilen(f, "e_71_1", laengenaenderung, messlaenge_kunststoff, hoechstdehnung,
                       anteil_in_prozent);
}

void rechne_e_71_2(Form1_Zalvano& f) // Delta LFm = (epsilon m * Lo) / 100
{
    rechne_zwei_zeilen(f, "e_71_2", hoechstdehnung, messlaenge_kunststoff, laengenaenderung, prozent_von);
}

void rechne_e_71_3(Form1_Zalvano& f) // Lo = (Delta LFm / epsilon m) * 100
{
    // The same function as in rechne_e_71_1 finds the gauge length when the percentage is in row
    // 2: 5 / 10 * 100 = 50 cm.
    rechne_zwei_zeilen(f, "e_71_3", laengenaenderung, hoechstdehnung, messlaenge_kunststoff,
                       anteil_in_prozent);
}

void formel_e_71(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Epsilon and Delta are two different Greek letters in one formula, so optionen with its
    // single letter cannot be used.
    h.nach_griechisch(1, "e", "m");
    h.nach_griechisch(2, "D", "LFm");
    h.option(3, std::string(T::text_nach) + "Lo");
    h.waehle({rechne_e_71_1, rechne_e_71_2, rechne_e_71_3});
}
