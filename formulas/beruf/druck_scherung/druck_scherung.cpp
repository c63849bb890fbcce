// Materialprüfer - Festigkeit: Streckdehnung, Druckspannung, zulässige Druckspannung und Druckkraft,
// Flächenpressung, Scherspannung, zulässige Scherkraft und Scherfestigkeit.
#include "formulas/beruf/druck_scherung/druck_scherung.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;

namespace Druck_Scherung {

// Every stress here uses this one unit, newtons per square metre, so forces in newtons and areas
// in square metres combine without a conversion factor.
const char* const einheit_spannung = T::einheit_newton_je_quadratmeter;
// Built once for the results marked as rounded. The object lives as long as the program and is
// const, so the pointers that c_str() hands out further down stay valid; a temporary string in its
// place would be gone at the end of its statement.
const std::string spannung_rund = std::string(einheit_spannung) + " rund";

// The Greek letter is kept apart from the text: "D" stands for the Delta, and the label starts
// with a blank followed by the index. Length change and gauge length share centimetres, so their
// quotient has no unit.
const Groesse laengenaenderung{" LFy - Längenänderung bei Streckdehnungskraft", T::einheit_centimeter, "D"};
const Groesse messlaenge{"Lo - Messlänge", T::einheit_centimeter};
const Groesse streckdehnung{" y - Streckdehnung", T::einheit_prozent, "e"};
const Groesse druckkraft{"F - Druckkraft", T::einheit_newton};
const Groesse querschnitt{"S - Querschnittsfläche", T::einheit_quadratmeter};
const Groesse druckspannung{" d - Druckspannung", einheit_spannung, "s"};
const Groesse quetschgrenze{" dF - Quetschgrenze", einheit_spannung, "s"};
const Groesse zul_druckspannung{" dzul - zulässige Druckspannung", einheit_spannung, "s"};
// Has no unit because it is the quotient of two stresses.
const Groesse sicherheitszahl{"v - Sicherheitszahl"};
const Groesse zugfestigkeit{"Rm - Zugfestigkeit", einheit_spannung};
const Groesse zul_druckkraft{"Fzul - zulässige Druckkraft", T::einheit_newton};
// Same text and unit as druckkraft, but used by the e_77 formulas, so changing one label leaves
// the other as it is.
const Groesse druckkraft_flaeche{"F - Druckkraft", T::einheit_newton};
const Groesse beruehrungsflaeche{"A - Berührungsfläche", T::einheit_quadratmeter};
const Groesse flaechenpressung{"p - Flächenpressung", einheit_spannung};
const Groesse scherkraft{"F - Scherkraft", T::einheit_newton};
const Groesse scherspannung{"Ta - Scherspannung", einheit_spannung};
const Groesse streckgrenze{"Re - Streckgrenze", einheit_spannung};
const Groesse zul_scherspannung{"Tazul - zulässige Scherspannung", einheit_spannung};
const Groesse zul_scherkraft{"Fzul - zulässige Scherkraft", T::einheit_newton};
const Groesse scherfestigkeit{"TaB - Scherfestigkeit", einheit_spannung};

// For durch the order of the quantities matters, since row 1 is divided by row 2; mal gives the
// same product either way.
enum class Art { mal, durch };

// Zwei Zeilen, ein Rechenschritt: a mal b oder a durch b; die Beschriftungen als ein Block.
void rechne_zwei(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                 const Groesse& erg, Art art)
{
    // The callers pass the number from their own name as kennung, for example "e_73_1" from
    // rechne_e_73_1.
    Rechnung r(f, 3, kennung);
    // Rows 1 and 2 take the inputs and row 8 the result; the row numbers must agree with those
    // given to lies below.
    r.beschrifte_zeilen({{1, a}, {2, b}, {8, erg}});
    const double x = r.lies(1), y = r.lies(2);
    // Zero is not checked: 10 / 0 hands infinity to ergebnis, and 0 / 0 hands it NaN.
    r.ergebnis(art == Art::mal ? x * y : x / y);
}

} // namespace Druck_Scherung

using namespace Druck_Scherung;

// Streckdehnung: ey = dLFy / Lo * 100
void rechne_e_72_1(Form1_Zalvano& f)
{
    // Written out in full because rechne_zwei has no place for the factor 100.
    Rechnung r(f, 3, "e_72_1");
    r.beschrifte_zeilen({{1, laengenaenderung}, {2, messlaenge}, {8, streckdehnung}});
    const double a = r.lies(1), b = r.lies(2);
    // A change of 0.5 cm on 10 cm gives 0.5 / 10 * 100 = 5 percent.
    r.ergebnis(a / b * 100.0);
}

void rechne_e_72_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_72_2");
    r.beschrifte_zeilen({{1, streckdehnung}, {2, messlaenge}, {8, laengenaenderung}});
    const double a = r.lies(1), b = r.lies(2);
    // Undoes the percent step of rechne_e_72_1: 5 percent of 10 cm is 5 * 10 / 100 = 0.5 cm.
    r.ergebnis(a * b / 100.0);
}

void rechne_e_72_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_72_3");
    r.beschrifte_zeilen({{1, laengenaenderung}, {2, streckdehnung}, {8, messlaenge}});
    const double a = r.lies(1), b = r.lies(2);
    // Same expression as in rechne_e_72_1, but row 2 now holds the percentage: 0.5 / 5 * 100 = 10
    // cm.
    r.ergebnis(a / b * 100.0);
}

void formel_e_72(Form1_Zalvano& f)
{
    // The first number matches the two rows the calculations read, the second the number of
    // options and of functions in the list.
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "e", "y");
    h.nach_griechisch(2, "D", "LFy");
    h.option(3, std::string(T::text_nach) + "Lo");
    // Position ties the list to the options: option 1 names the strain, and the first function
    // computes it. Reordering one side alone would offer one quantity and calculate another.
    h.waehle({rechne_e_72_1, rechne_e_72_2, rechne_e_72_3});
}

// Druckspannung: sd = F / S
void rechne_e_73_1(Form1_Zalvano& f)
{
    // 1000 N on 0.01 m² give 1000 / 0.01 = 100000 N/m².
    rechne_zwei(f, "e_73_1", druckkraft, querschnitt, druckspannung, Art::durch);
}

void rechne_e_73_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_73_2", druckspannung, querschnitt, druckkraft, Art::mal);
}

void rechne_e_73_3(Form1_Zalvano& f)
{
    // Force must stand in row 1 and stress in row 2, as 1000 / 100000 = 0.01 m² shows; swapped,
    // the reciprocal would come out.
    rechne_zwei(f, "e_73_3", druckkraft, druckspannung, querschnitt, Art::durch);
}

void formel_e_73(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s", "d");
    h.option(2, std::string(T::text_nach) + "F");
    h.option(3, std::string(T::text_nach) + "S");
    h.waehle({rechne_e_73_1, rechne_e_73_2, rechne_e_73_3});
}

// zulässige Druckspannung zäher Werkstoffe: sdzul = sdF / v
void rechne_e_74_1(Form1_Zalvano& f)
{
    // A limit of 240 with a safety number of 1.5 allows 240 / 1.5 = 160.
    rechne_zwei(f, "e_74_1", quetschgrenze, sicherheitszahl, zul_druckspannung, Art::durch);
}

void rechne_e_74_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_74_2", zul_druckspannung, sicherheitszahl, quetschgrenze, Art::mal);
}

void rechne_e_74_3(Form1_Zalvano& f)
{
    // Both stresses have the same unit, so it cancels: 240 / 160 = 1.5.
    rechne_zwei(f, "e_74_3", quetschgrenze, zul_druckspannung, sicherheitszahl, Art::durch);
}

void formel_e_74(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s", "dzul");
    h.nach_griechisch(2, "s", "dF");
    h.option(3, std::string(T::text_nach) + "v");
    h.waehle({rechne_e_74_1, rechne_e_74_2, rechne_e_74_3});
}

// zulässige Druckspannung Gusseisen: sdzul = 4 * Rm / v; Ergebnisse mit " rund"
void rechne_e_75_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_75_1");
    // The result quantity is put together on the spot: it borrows the text of zul_druckspannung
    // but takes the rounded unit. The symbol letter "s" has to be given again, because just the
    // text is carried over.
    r.beschrifte_zeilen({{1, zugfestigkeit},
                         {2, sicherheitszahl},
                         {8, {zul_druckspannung.text, spannung_rund.c_str(), "s"}}});
    const double a = r.lies(1), b = r.lies(2);
    // Rm = 200 and v = 5 give 200 * 4 / 5 = 160.
    r.ergebnis(a * 4.0 / b);
}

void rechne_e_75_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_75_2");
    r.beschrifte_zeilen(
        {{1, zul_druckspannung}, {2, sicherheitszahl}, {8, {zugfestigkeit.text, spannung_rund.c_str()}}});
    const double a = r.lies(1), b = r.lies(2);
    // Multiplying by 0.25 undoes the factor 4 of rechne_e_75_1: 160 * 5 * 0.25 = 200.
    r.ergebnis(a * b * 0.25);
}

void rechne_e_75_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_75_3");
    // The safety number has no unit, so the place of the unit holds just the word for the
    // rounding.
    r.beschrifte_zeilen({{1, zugfestigkeit}, {2, zul_druckspannung}, {8, {sicherheitszahl.text, " rund"}}});
    const double a = r.lies(1), b = r.lies(2);
    // 200 * 4 / 160 = 5, the safety number used in rechne_e_75_1.
    r.ergebnis(a * 4.0 / b);
}

void formel_e_75(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s", "dzul");
    h.option(2, std::string(T::text_nach) + "Rm");
    h.option(3, std::string(T::text_nach) + "v");
    h.waehle({rechne_e_75_1, rechne_e_75_2, rechne_e_75_3});
}

// zulässige Druckkraft: Fzul = sdzul * S
void rechne_e_76_1(Form1_Zalvano& f)
{
    // 160 N/m² on 0.5 m² allow 160 * 0.5 = 80 N.
    rechne_zwei(f, "e_76_1", zul_druckspannung, querschnitt, zul_druckkraft, Art::mal);
}

void rechne_e_76_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_76_2", zul_druckkraft, querschnitt, zul_druckspannung, Art::durch);
}

void rechne_e_76_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_76_3", zul_druckkraft, zul_druckspannung, querschnitt, Art::durch);
}

void formel_e_76(Form1_Zalvano& f)
{
    // The Greek quantity is option 2 here, because the first function solves for the force.
    Formel h(f, 2, 3);
    h.nach_griechisch(2, "s", "dzul");
    h.option(1, std::string(T::text_nach) + "Fzul");
    h.option(3, std::string(T::text_nach) + "S");
    h.waehle({rechne_e_76_1, rechne_e_76_2, rechne_e_76_3});
}

// Flächenpressung: p = F / A
void rechne_e_77_1(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_77_1", druckkraft_flaeche, beruehrungsflaeche, flaechenpressung, Art::durch);
}

void rechne_e_77_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_77_2", flaechenpressung, beruehrungsflaeche, druckkraft_flaeche, Art::mal);
}

void rechne_e_77_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_77_3", druckkraft_flaeche, flaechenpressung, beruehrungsflaeche, Art::durch);
}

void formel_e_77(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // With Latin symbols throughout, one list names all the options; its order has to follow the
    // functions below.
    h.nach({"p", "F", "A"});
    h.waehle({rechne_e_77_1, rechne_e_77_2, rechne_e_77_3});
}

// Scherspannung: Ta = F / S (tau in lateinischen Buchstaben)
void rechne_e_78_1(Form1_Zalvano& f)
{
    // Shares querschnitt with the compression formulas, so a new label there shows up here as
    // well.
    rechne_zwei(f, "e_78_1", scherkraft, querschnitt, scherspannung, Art::durch);
}

void rechne_e_78_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_78_2", scherspannung, querschnitt, scherkraft, Art::mal);
}

void rechne_e_78_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_78_3", scherkraft, scherspannung, querschnitt, Art::durch);
}

void formel_e_78(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Ta", "F", "S"});
    h.waehle({rechne_e_78_1, rechne_e_78_2, rechne_e_78_3});
}

// zulässige Scherspannung: Tazul = Re / v
void rechne_e_79_1(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_79_1", streckgrenze, sicherheitszahl, zul_scherspannung, Art::durch);
}

void rechne_e_79_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_79_2", zul_scherspannung, sicherheitszahl, streckgrenze, Art::mal);
}

void rechne_e_79_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_79_3", streckgrenze, zul_scherspannung, sicherheitszahl, Art::durch);
}

void formel_e_79(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Tazul", "Re", "v"});
    h.waehle({rechne_e_79_1, rechne_e_79_2, rechne_e_79_3});
}

// zulässige Scherkraft: Fzul = S * Tazul
void rechne_e_80_1(Form1_Zalvano& f)
{
    // The area comes first here, while rechne_e_76_1 starts with the stress. The product is the
    // same; what differs is which row asks for which value.
    rechne_zwei(f, "e_80_1", querschnitt, zul_scherspannung, zul_scherkraft, Art::mal);
}

void rechne_e_80_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_80_2", zul_scherkraft, zul_scherspannung, querschnitt, Art::durch);
}

void rechne_e_80_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_80_3", zul_scherkraft, querschnitt, zul_scherspannung, Art::durch);
}

void formel_e_80(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Fzul", "S", "Tazul"});
    h.waehle({rechne_e_80_1, rechne_e_80_2, rechne_e_80_3});
}

// Scherfestigkeit zäher Metalle: TaB = 0,8 * Rm; der Faktor steht schreibgeschützt in seiner Zeile
// und wird bei jedem Lauf neu geschrieben, gerechnet wird mit der Konstanten.
namespace {
// Both directions use this one constant for the displayed row and for the arithmetic, so the two
// cannot drift apart.
constexpr double faktor_scherfestigkeit = 0.8;
const Groesse faktor{"Faktor"};
} // namespace

void rechne_e_81_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_81_1");
    r.beschrifte_zeilen(
        {{1, faktor}, {2, zugfestigkeit}, {8, {scherfestigkeit.text, spannung_rund.c_str()}}});
    // Row 1 is filled by the program, which is why row 2 is the one that is read.
    r.zwischenwert(1, faktor_scherfestigkeit);
    const double Rm = r.lies(2);
    // Rm = 500 gives 500 * 0.8 = 400.
    r.ergebnis(Rm * faktor_scherfestigkeit);
}

void rechne_e_81_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_81_2");
    r.beschrifte_zeilen(
        {{1, scherfestigkeit}, {2, faktor}, {8, {zugfestigkeit.text, spannung_rund.c_str()}}});
    // The factor has moved to row 2, so the input is read from row 1.
    r.zwischenwert(2, faktor_scherfestigkeit);
    const double TaB = r.lies(1);
    // 400 / 0.8 = 500 leads back to the value used in rechne_e_81_1.
    r.ergebnis(TaB / faktor_scherfestigkeit);
}

void formel_e_81(Form1_Zalvano& f)
{
    // Two rows although one value is entered, since the factor takes up a row too; being fixed, it
    // gets no option of its own.
    Formel h(f, 2, 2);
    h.nach({"TaB", "Rm"});
    h.waehle({rechne_e_81_1, rechne_e_81_2});
}
