// Mechanik: Impuls, Drehimpuls, Arbeit, Energie und Leistung. Jede Formel hat zwei Zeilen und drei
// Optionen; gelesen wird Feld 1, dann Feld 2. Die Formeln mit omega schreiben ihre Beschriftung einmal
// je Zurücksetzen, die übrigen bei jeder Rechnung.
#include "formulas/physik/impuls_arbeit/impuls_arbeit.h"

#include "formulas/physik/mechanik_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using namespace Mechanik;

namespace {

const Groesse impuls{"p - Impuls", T::einheit_newtonsekunde};
const Groesse traegheitsmoment{"J - Trägheitsmoment", T::einheit_kilogrammquadratmeter};
const Groesse drehimpuls{"L - Drehimpuls", T::einheit_newtonmetersekunde};
const Groesse arbeit{"W - mechanische Arbeit", T::einheit_joule};
const Groesse hubarbeit{"W - Hubarbeit", T::einheit_joule};
const Groesse beschleunigungskraft{"Fb - Beschleunigungskraft", T::einheit_newton};
const Groesse beschleunigungsarbeit{"W - Beschleunigungsarbeit", T::einheit_joule};
const Groesse reibungskraft{"Fr - Reibungskraft", T::einheit_newton};
const Groesse reibungsarbeit{"W - Reibungsarbeit", T::einheit_joule};
const Groesse endkraft{"Fe - Endkraft", T::einheit_newton};
const Groesse dehnung{"s - Dehnung der Feder", T::einheit_meter};
const Groesse federspannarbeit{"W - Federspannarbeit", T::einheit_joule};
const Groesse federkonstante{"D - Federkonstante", T::einheit_newton_je_meter};
const Groesse potentielle_energie{"Epot - potentielle Energie", T::einheit_joule};
const Groesse kinetische_energie{"Ekin - kinetische Energie", T::einheit_joule};
const Groesse verrichtete_arbeit{"W - verrichtete Arbeit", T::einheit_joule};
const Groesse mechanische_leistung{"P - mechanische Leistung", T::einheit_watt};

// Alle Bilder dieser Formeln zeichnet Bibliothek 1.
template <typename Rechenweg>
void zwei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                 const Groesse& erg, Rechenweg rechne)
{
    rechne_zwei_zeilen(f, 1, kennung, z1, z2, erg, rechne);
}

} // namespace

// Impuls (Kraft): p = F * t

void rechne_p_51_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_51_1", kraft, zeit, impuls, mal);
}

void rechne_p_51_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_51_2", impuls, zeit, kraft, durch);
}

void rechne_p_51_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_51_3", impuls, kraft, zeit, durch);
}

void formel_p_51(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"p", "F", "t"});
    h.waehle({rechne_p_51_1, rechne_p_51_2, rechne_p_51_3});
}

// Drehimpuls (Trägheitsmoment): L = J * omega

void rechne_p_52_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_52_1", traegheitsmoment, winkelgeschwindigkeit, drehimpuls, mal);
}

void rechne_p_52_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_52_2", drehimpuls, winkelgeschwindigkeit, traegheitsmoment, durch);
}

void rechne_p_52_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_52_3", drehimpuls, traegheitsmoment, winkelgeschwindigkeit, durch);
}

void formel_p_52(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"L", "J"});
    h.nach_griechisch(3, "w");
    h.waehle({rechne_p_52_1, rechne_p_52_2, rechne_p_52_3});
}

// Drehimpuls (Drehmoment): L = M * t

void rechne_p_53_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_53_1", drehmoment, zeit, drehimpuls, mal);
}

void rechne_p_53_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_53_2", drehimpuls, zeit, drehmoment, durch);
}

void rechne_p_53_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_53_3", drehimpuls, drehmoment, zeit, durch);
}

void formel_p_53(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"L", "M", "t"});
    h.waehle({rechne_p_53_1, rechne_p_53_2, rechne_p_53_3});
}

// Arbeit - Grundgesetz: W = F * s

void rechne_p_54_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_54_1", kraft, weg, arbeit, mal);
}

void rechne_p_54_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_54_2", arbeit, weg, kraft, durch);
}

void rechne_p_54_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_54_3", arbeit, kraft, weg, durch);
}

void formel_p_54(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "F", "s"});
    h.waehle({rechne_p_54_1, rechne_p_54_2, rechne_p_54_3});
}

// Hubarbeit: W = Fg * s

void rechne_p_55_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_55_1", gewichtskraft, weg, hubarbeit, mal);
}

void rechne_p_55_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_55_2", hubarbeit, weg, gewichtskraft, durch);
}

void rechne_p_55_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_55_3", hubarbeit, gewichtskraft, weg, durch);
}

void formel_p_55(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "Fg", "s"});
    h.waehle({rechne_p_55_1, rechne_p_55_2, rechne_p_55_3});
}

// Beschleunigungsarbeit (Kraft): W = Fb * s

void rechne_p_56_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_56_1", beschleunigungskraft, weg, beschleunigungsarbeit, mal);
}

void rechne_p_56_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_56_2", beschleunigungsarbeit, weg, beschleunigungskraft, durch);
}

void rechne_p_56_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_56_3", beschleunigungsarbeit, beschleunigungskraft, weg, durch);
}

void formel_p_56(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "Fb", "s"});
    h.waehle({rechne_p_56_1, rechne_p_56_2, rechne_p_56_3});
}

// Beschleunigungsarbeit (Geschwindigkeit): W = m * v² / 2

void rechne_p_57_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_57_1", masse, geschwindigkeit, beschleunigungsarbeit,
                [](double m, double v) { return (v * v) * (m * 0.5); });
}

void rechne_p_57_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_57_2", beschleunigungsarbeit, geschwindigkeit, masse,
                [](double W, double v) { return (W * 2.0) / (v * v); });
}

void rechne_p_57_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_57_3", beschleunigungsarbeit, masse, geschwindigkeit,
                [](double W, double m) { return std::sqrt((W * 2.0) / m); });
}

void formel_p_57(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "m", "v"});
    h.waehle({rechne_p_57_1, rechne_p_57_2, rechne_p_57_3});
}

// Reibungsarbeit: W = Fr * s

void rechne_p_58_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_58_1", reibungskraft, weg, reibungsarbeit, mal);
}

void rechne_p_58_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_58_2", reibungsarbeit, weg, reibungskraft, durch);
}

void rechne_p_58_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_58_3", reibungsarbeit, reibungskraft, weg, durch);
}

void formel_p_58(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "Fr", "s"});
    h.waehle({rechne_p_58_1, rechne_p_58_2, rechne_p_58_3});
}

// Federspannarbeit (Endkraft): W = Fe * s / 2

void rechne_p_59_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_59_1", endkraft, dehnung, federspannarbeit,
                [](double Fe, double s) { return (Fe * 0.5) * s; });
}

void rechne_p_59_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_59_2", federspannarbeit, dehnung, endkraft,
                [](double W, double s) { return (W * 2.0) / s; });
}

void rechne_p_59_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_59_3", federspannarbeit, endkraft, dehnung,
                [](double W, double Fe) { return (W * 2.0) / Fe; });
}

void formel_p_59(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "Fe", "s"});
    h.waehle({rechne_p_59_1, rechne_p_59_2, rechne_p_59_3});
}

// Federspannarbeit (Federkonstante): W = D * s² / 2

void rechne_p_60_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_60_1", federkonstante, dehnung, federspannarbeit,
                [](double D, double s) { return (s * s) * (D * 0.5); });
}

void rechne_p_60_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_60_2", federspannarbeit, dehnung, federkonstante,
                [](double W, double s) { return (W * 2.0) / (s * s); });
}

void rechne_p_60_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_60_3", federspannarbeit, federkonstante, dehnung,
                [](double W, double D) { return std::sqrt((W * 2.0) / D); });
}

void formel_p_60(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "D", "s"});
    h.waehle({rechne_p_60_1, rechne_p_60_2, rechne_p_60_3});
}

// Energie potentiell (Gewichtskraft): Epot = Fg * h

void rechne_p_61_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_61_1", gewichtskraft, hoehe, potentielle_energie, mal);
}

void rechne_p_61_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_61_2", potentielle_energie, hoehe, gewichtskraft, durch);
}

void rechne_p_61_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_61_3", potentielle_energie, gewichtskraft, hoehe, durch);
}

void formel_p_61(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Epot", "Fg", "h"});
    h.waehle({rechne_p_61_1, rechne_p_61_2, rechne_p_61_3});
}

// Energie potentiell (Dehnung): Epot = Fe * s / 2

void rechne_p_62_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_62_1", endkraft, dehnung, potentielle_energie,
                [](double Fe, double s) { return (Fe * 0.5) * s; });
}

void rechne_p_62_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_62_2", potentielle_energie, dehnung, endkraft,
                [](double E, double s) { return (E * 2.0) / s; });
}

void rechne_p_62_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_62_3", potentielle_energie, endkraft, dehnung,
                [](double E, double Fe) { return (E * 2.0) / Fe; });
}

void formel_p_62(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Epot", "Fe", "s"});
    h.waehle({rechne_p_62_1, rechne_p_62_2, rechne_p_62_3});
}

// Energie kinetisch (Translation): Ekin = m * v² / 2

void rechne_p_63_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_63_1", masse, geschwindigkeit, kinetische_energie,
                [](double m, double v) { return (v * v) * (m * 0.5); });
}

void rechne_p_63_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_63_2", kinetische_energie, geschwindigkeit, masse,
                [](double E, double v) { return (E * 2.0) / (v * v); });
}

void rechne_p_63_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_63_3", kinetische_energie, masse, geschwindigkeit,
                [](double E, double m) { return std::sqrt((E * 2.0) / m); });
}

void formel_p_63(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Ekin", "m", "v"});
    h.waehle({rechne_p_63_1, rechne_p_63_2, rechne_p_63_3});
}

// Energie kinetisch (Rotation): Ekin = J * omega² / 2

void rechne_p_64_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_64_1", traegheitsmoment, winkelgeschwindigkeit, kinetische_energie,
                [](double J, double w) { return (w * w) * (J * 0.5); });
}

void rechne_p_64_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_64_2", kinetische_energie, winkelgeschwindigkeit, traegheitsmoment,
                [](double E, double w) { return (E * 2.0) / (w * w); });
}

void rechne_p_64_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_64_3", kinetische_energie, traegheitsmoment, winkelgeschwindigkeit,
                [](double E, double J) { return std::sqrt((E * 2.0) / J); });
}

void formel_p_64(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Ekin", "J"});
    h.nach_griechisch(3, "w");
    h.waehle({rechne_p_64_1, rechne_p_64_2, rechne_p_64_3});
}

// Leistung: P = W / t

void rechne_p_65_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_65_1", verrichtete_arbeit, zeit, mechanische_leistung, durch);
}

void rechne_p_65_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_65_2", mechanische_leistung, zeit, verrichtete_arbeit, mal);
}

void rechne_p_65_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, "p_65_3", verrichtete_arbeit, mechanische_leistung, zeit, durch);
}

void formel_p_65(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P", "W", "t"});
    h.waehle({rechne_p_65_1, rechne_p_65_2, rechne_p_65_3});
}
