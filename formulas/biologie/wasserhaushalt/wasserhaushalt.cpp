// Biochemie - Wasserhaushalt: Trockengewicht, Aschegewicht, Wasserdefizit, Bilanzquotient Wasser,
// Wassergehalt. The Bilanzquotient writes its captions on every run; the others while the labels flag is
// set, which nothing here clears.
#include "formulas/biologie/wasserhaushalt/wasserhaushalt.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

namespace T = Texttabelle;
using namespace BiologieGroessen;

namespace {
const Groesse aschegewicht{"AG - Aschegewicht", T::einheit_kilogramm};
const Groesse verlust_gluehen{"mv - Verlustmasse beim Glühen", T::einheit_kilogramm};
const Groesse wasserdefizit{"Wd - Wasserdefizit od. Wasserverlust in %"};
const Groesse wasser_maximal{"Wmax - maximaler Wassergehalt"};
const Groesse wasser_aktuell{"Wa - aktueller Wassergehalt"};
const Groesse bilanzquotient{"BQ - Bilanzquozient des Wassers"};
const Groesse wasser_abgegeben{"m.ab - Masse der abgegebenen Wassermenge pro Zeiteinheit"};
const Groesse wasser_aufgenommen{"m.auf - Masse der aufgenommenen Wassermenge pro Zeiteinheit"};

// Two masses, added or the second taken from the first.
void rechne_massen(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& ergebnis,
                   const Groesse& a, const Groesse& b, bool addiere)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, b}});
    const double x = r.lies(1), y = r.lies(2);
    r.ergebnis(addiere ? x + y : x - y);
}

// Bilanzquotient: the first row divided by the second, or both multiplied.
void rechne_bilanz(Form1_Zalvano& f, const char* kennung, const Groesse& ergebnis, const Groesse& a,
                   const Groesse& b, bool multipliziere)
{
    Rechnung r(f, 2, kennung);
    beschrifte_jedesmal(r, {{1, a}, {2, b}, {8, ergebnis}});
    const double x = r.lies(1), y = r.lies(2);
    r.ergebnis(multipliziere ? x * y : x / y);
}
} // namespace

// Trockengewicht: TG = FG - WG

void rechne_b_9_1(Form1_Zalvano& f) // TG = FG - WG
{
    rechne_massen(f, 1, "b_9_1", trockengewicht, frischgewicht, wassergehalt, false);
}

void rechne_b_9_2(Form1_Zalvano& f) // FG = TG + WG
{
    rechne_massen(f, 1, "b_9_2", frischgewicht, trockengewicht, wassergehalt, true);
}

void rechne_b_9_3(Form1_Zalvano& f) // WG = FG - TG
{
    rechne_massen(f, 1, "b_9_3", wassergehalt, frischgewicht, trockengewicht, false);
}

void formel_b_9(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"TG", "FG", "WG"});
    h.waehle({rechne_b_9_1, rechne_b_9_2, rechne_b_9_3});
}

// Aschegewicht: AG = TG - mv

void rechne_b_10_1(Form1_Zalvano& f) // AG = TG - mv
{
    rechne_massen(f, 1, "b_10_1", aschegewicht, trockengewicht, verlust_gluehen, false);
}

void rechne_b_10_2(Form1_Zalvano& f) // TG = AG + mv
{
    rechne_massen(f, 1, "b_10_2", trockengewicht, aschegewicht, verlust_gluehen, true);
}

void rechne_b_10_3(Form1_Zalvano& f) // mv = TG - AG
{
    rechne_massen(f, 1, "b_10_3", verlust_gluehen, trockengewicht, aschegewicht, false);
}

void formel_b_10(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"AG", "TG", "mv"});
    h.waehle({rechne_b_10_1, rechne_b_10_2, rechne_b_10_3});
}

// Wasserdefizit: Wd = (Wmax - Wa) / Wmax * 100

void rechne_b_11_1(Form1_Zalvano& f) // Wd = ((Wmax - Wa) / Wmax) * 100
{
    Rechnung r(f, 1, "b_11_1");
    r.beschrifte_zeilen({{8, wasserdefizit}, {1, wasser_maximal}, {2, wasser_aktuell}});
    const double Wmax = r.lies(1), Wa = r.lies(2);
    r.ergebnis(((Wmax - Wa) / Wmax) * 100.0);
}

void rechne_b_11_1_1(Form1_Zalvano& f) // Wa = (1 - Wd / 100) * Wmax
{
    Rechnung r(f, 2, "b_11_1_1");
    r.beschrifte_zeilen({{8, wasser_aktuell}, {1, wasser_maximal}, {2, wasserdefizit}});
    const double Wmax = r.lies(1), Wd = r.lies(2);
    r.ergebnis((1.0 - Wd / 100.0) * Wmax);
}

void rechne_b_11_1_2(Form1_Zalvano& f) // Wmax = (Wa * 100) / (100 - Wd)
{
    Rechnung r(f, 2, "b_11_1_2");
    r.beschrifte_zeilen({{8, wasser_maximal}, {1, wasser_aktuell}, {2, wasserdefizit}});
    const double Wa = r.lies(1), Wd = r.lies(2);
    r.ergebnis((Wa * 100.0) / (100.0 - Wd));
}

void formel_b_11(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Wd", "Wa", "Wmax"});
    h.waehle({rechne_b_11_1, rechne_b_11_1_1, rechne_b_11_1_2});
}

// Bilanzquotient Wasser: BQ = m.ab / m.auf

void rechne_b_15_1(Form1_Zalvano& f) // BQ = m.ab / m.auf
{
    rechne_bilanz(f, "b_15_1", bilanzquotient, wasser_abgegeben, wasser_aufgenommen, false);
}

void rechne_b_15_2(Form1_Zalvano& f) // m.ab = BQ * m.auf
{
    rechne_bilanz(f, "b_15_2", wasser_abgegeben, bilanzquotient, wasser_aufgenommen, true);
}

void rechne_b_15_3(Form1_Zalvano& f) // m.auf = m.ab / BQ
{
    rechne_bilanz(f, "b_15_3", wasser_aufgenommen, wasser_abgegeben, bilanzquotient, false);
}

void formel_b_15(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"BQ", "m.ab", "m.auf"});
    h.waehle({rechne_b_15_1, rechne_b_15_2, rechne_b_15_3});
}

// Wassergehalt: WG = FG - TG

void rechne_b_16_1(Form1_Zalvano& f) // WG = FG - TG
{
    rechne_massen(f, 2, "b_16_1", wassergehalt, frischgewicht, trockengewicht, false);
}

void rechne_b_16_2(Form1_Zalvano& f) // FG = WG + TG
{
    rechne_massen(f, 2, "b_16_2", frischgewicht, wassergehalt, trockengewicht, true);
}

void rechne_b_16_3(Form1_Zalvano& f) // TG = FG - WG
{
    rechne_massen(f, 2, "b_16_3", trockengewicht, frischgewicht, wassergehalt, false);
}

void formel_b_16(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"WG", "FG", "TG"});
    h.waehle({rechne_b_16_1, rechne_b_16_2, rechne_b_16_3});
}
