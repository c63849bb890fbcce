// Biochemie - Fotosynthese: Stoffgewinn, Primärproduktion; Osmose: Saugkraft einer Zelle, osmotischer
// Druck. Captions are written while the labels flag is set; nothing here clears it.
#include "formulas/biologie/fotosynthese_osmose/fotosynthese_osmose.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

namespace T = Texttabelle;
using namespace BiologieGroessen;

namespace {
const Groesse stoffgewinn{"S - Stoffgewinn des Organismus", T::einheit_kilogramm};
const Groesse verlustmasse{"mv - Verlustmasse", T::einheit_kilogramm};
const Groesse netto_primaerproduktion{"Pn - Netto Primärproduktion", T::einheit_kilogramm};
const Groesse saugkraft{"S - Saugkraft der Zelle", T::einheit_pascal};
const Groesse turgordruck{"W - Turgordruck od. Wanddruck", T::einheit_pascal};
const Groesse gaskonstante_zeile{gaskonstante_text, T::einheit_joule_je_kelvinmol};
const Groesse absolute_temperatur{"T - absolute Temperatur", T::einheit_kelvin};
// Mit R in J/(K mol) und dem Druck in Pa steht die Konzentration in mol je Kubikmeter.
const Groesse osmotische_konzentration{"c - Konzentration", T::einheit_mol_je_kubikmeter};

// A minus the sum of the next two rows (Stoffgewinn and its rearrangements).
void rechne_ohne_summe(Form1_Zalvano& f, const char* kennung, const Groesse& ergebnis, const Groesse& a,
                       const Groesse& b, const Groesse& c)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, b}, {3, c}});
    const double x = r.lies(1), y = r.lies(2), z = r.lies(3);
    r.ergebnis(x - (y + z));
}

// Two rows, added or the second taken from the first.
void rechne_zwei(Form1_Zalvano& f, const char* kennung, const Groesse& ergebnis, const Groesse& a,
                 const Groesse& b, bool addiere)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, b}});
    const double x = r.lies(1), y = r.lies(2);
    r.ergebnis(addiere ? x + y : x - y);
}

// Osmotic pressure: the gas constant stands read-only in row 2 and is never read back.
void rechne_osmose(Form1_Zalvano& f, const char* kennung, const Groesse& ergebnis, const Groesse& a,
                   const Groesse& b, bool produkt)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, ergebnis}, {1, a}, {2, gaskonstante_zeile}, {3, b}});
    r.zwischenwert(2, gaskonstante);
    const double x = r.lies(1), y = r.lies(3);
    r.ergebnis(produkt ? (x * gaskonstante) * y : x / (gaskonstante * y));
}
} // namespace

// Stoffgewinn: S = Pb - (R + mv)

void rechne_b_1_1(Form1_Zalvano& f) // S = Pb - (R + mv)
{
    rechne_ohne_summe(f, "b_1_1", stoffgewinn, brutto_primaerproduktion, verlust_atmung, verlustmasse);
}

void rechne_b_1_2(Form1_Zalvano& f) // Pb = (R + mv) + S
{
    Rechnung r(f, 1, "b_1_2");
    r.beschrifte_zeilen(
        {{8, brutto_primaerproduktion}, {1, stoffgewinn}, {2, verlust_atmung}, {3, verlustmasse}});
    const double S = r.lies(1), R = r.lies(2), mv = r.lies(3);
    r.ergebnis((R + mv) + S);
}

void rechne_b_1_3(Form1_Zalvano& f) // R = Pb - (S + mv)
{
    rechne_ohne_summe(f, "b_1_3", verlust_atmung, brutto_primaerproduktion, stoffgewinn, verlustmasse);
}

void rechne_b_1_4(Form1_Zalvano& f) // mv = Pb - (S + R)
{
    rechne_ohne_summe(f, "b_1_4", verlustmasse, brutto_primaerproduktion, stoffgewinn, verlust_atmung);
}

void formel_b_1(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"S", "Pb", "R", "mv"});
    h.waehle({rechne_b_1_1, rechne_b_1_2, rechne_b_1_3, rechne_b_1_4});
}

// Primärproduktion: Pn = Pb - R

void rechne_b_2_1(Form1_Zalvano& f) // Pn = Pb - R
{
    rechne_zwei(f, "b_2_1", netto_primaerproduktion, brutto_primaerproduktion, verlust_atmung, false);
}

void rechne_b_2_2(Form1_Zalvano& f) // Pb = Pn + R
{
    rechne_zwei(f, "b_2_2", brutto_primaerproduktion, netto_primaerproduktion, verlust_atmung, true);
}

void rechne_b_2_3(Form1_Zalvano& f) // R = Pb - Pn
{
    rechne_zwei(f, "b_2_3", verlust_atmung, brutto_primaerproduktion, netto_primaerproduktion, false);
}

void formel_b_2(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Pn", "Pb", "R"});
    h.waehle({rechne_b_2_1, rechne_b_2_2, rechne_b_2_3});
}

// Saugkraft einer Zelle: S = O - W

void rechne_b_7_1(Form1_Zalvano& f) // S = O - W
{
    rechne_zwei(f, "b_7_1", saugkraft, osmotischer_druck, turgordruck, false);
}

void rechne_b_7_2(Form1_Zalvano& f) // O = S + W
{
    rechne_zwei(f, "b_7_2", osmotischer_druck, saugkraft, turgordruck, true);
}

void rechne_b_7_3(Form1_Zalvano& f) // W = O - S
{
    rechne_zwei(f, "b_7_3", turgordruck, osmotischer_druck, saugkraft, false);
}

void formel_b_7(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"S", "O", "W"});
    h.waehle({rechne_b_7_1, rechne_b_7_2, rechne_b_7_3});
}

// osmotischer Druck: O = c * R * T

void rechne_b_8_1(Form1_Zalvano& f) // O = (c * R) * T
{
    rechne_osmose(f, "b_8_1", osmotischer_druck, osmotische_konzentration, absolute_temperatur, true);
}

void rechne_b_8_2(Form1_Zalvano& f) // c = O / (R * T)
{
    rechne_osmose(f, "b_8_2", osmotische_konzentration, osmotischer_druck, absolute_temperatur, false);
}

void rechne_b_8_3(Form1_Zalvano& f) // T = O / (R * c)
{
    rechne_osmose(f, "b_8_3", absolute_temperatur, osmotischer_druck, osmotische_konzentration, false);
}

void formel_b_8(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"O", "c", "T"});
    h.waehle({rechne_b_8_1, rechne_b_8_2, rechne_b_8_3});
}
