// Verformung und hookesches Gesetz: je eine Multiplikation oder Division von Zeile 1 mit Zeile 2. Die
// Beschriftungen einer Gruppe werden nach jedem Zurücksetzen einmal geschrieben; solange keine griechische
// darunter ist, bleibt die Kennzeichnung offen und sie werden bei jedem Lauf neu geschrieben.
#include "formulas/physik/ebene_bewegung/ebene_bewegung.h"
#include "formulas/physik/ebene_bewegung/ebene_zeilen.h"

#include "framework/formel.h"

using namespace Ebenenzeilen;
using Mechanik::durch;
using Mechanik::mal;

namespace {

// Captions: the group once after a reset, then the caption of every run; result row 1 with row 2.
template <typename Rechenweg>
void zeile_1_mit_2(Form1_Zalvano& f, const char* kennung,
                   std::initializer_list<std::pair<int, Groesse>> gruppe,
                   std::initializer_list<std::pair<int, Groesse>> immer, Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen(gruppe);
    beschrifte_alle(r, immer);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

} // namespace

// elastische Dehnung: epsilon = delta l / l0 (a strain has no unit)

void rechne_p_15_1(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_15_1", {{1, laengenaenderung}, {8, dehnung}}, {{2, ausgangslaenge}}, durch);
}

void rechne_p_15_2(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_15_2", {{8, laengenaenderung}, {1, dehnung}}, {{2, ausgangslaenge}}, mal);
}

void rechne_p_15_3(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_15_3", {{1, laengenaenderung}, {2, dehnung}}, {{8, ausgangslaenge}}, durch);
}

void formel_p_15(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "e");
    h.nach_griechisch(2, "D", "l");
    h.option(3, nach("l o"));
    h.waehle({rechne_p_15_1, rechne_p_15_2, rechne_p_15_3});
}

// mechanische Spannung: sigma = F / A

void rechne_p_16_1(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_16_1", {{8, spannung_zugkraft}}, {{1, zugkraft}, {2, querschnitt}}, durch);
}

void rechne_p_16_2(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_16_2", {{1, spannung_zugkraft}}, {{8, zugkraft}, {2, querschnitt}}, mal);
}

void rechne_p_16_3(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_16_3", {{2, spannung_zugkraft}}, {{1, zugkraft}, {8, querschnitt}}, durch);
}

void formel_p_16(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s");
    h.option(2, nach("F"));
    h.option(3, nach("A"));
    h.waehle({rechne_p_16_1, rechne_p_16_2, rechne_p_16_3});
}

// hookesches Gesetz: sigma = E epsilon

void rechne_p_17_1(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_17_1", {{8, spannung}, {2, dehnung}, {1, elastizitaetsmodul}}, {}, mal);
}

void rechne_p_17_2(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_17_2", {{1, spannung}, {2, dehnung}, {8, elastizitaetsmodul}}, {}, durch);
}

void rechne_p_17_3(Form1_Zalvano& f)
{
    zeile_1_mit_2(f, "p_17_3", {{1, spannung}, {8, dehnung}, {2, elastizitaetsmodul}}, {}, durch);
}

void formel_p_17(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s");
    h.option(2, nach("E"));
    h.nach_griechisch(3, "e");
    h.waehle({rechne_p_17_1, rechne_p_17_2, rechne_p_17_3});
}

// hookesches Gesetz für eine Feder: F = D s

void rechne_p_18_1(Form1_Zalvano& f)
{
    zeile_1_mit_2(
        f, "p_18_1",
        {{8, Mechanik::kraft}, {1, Kraftgroessen::federkonstante}, {2, Kraftgroessen::federdehnung}}, {},
        mal);
}

void rechne_p_18_2(Form1_Zalvano& f)
{
    zeile_1_mit_2(
        f, "p_18_2",
        {{1, Mechanik::kraft}, {8, Kraftgroessen::federkonstante}, {2, Kraftgroessen::federdehnung}}, {},
        durch);
}

void rechne_p_18_3(Form1_Zalvano& f)
{
    zeile_1_mit_2(
        f, "p_18_3",
        {{1, Mechanik::kraft}, {2, Kraftgroessen::federkonstante}, {8, Kraftgroessen::federdehnung}}, {},
        durch);
}

void formel_p_18(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"F", "D", "s"});
    h.waehle({rechne_p_18_1, rechne_p_18_2, rechne_p_18_3});
}
