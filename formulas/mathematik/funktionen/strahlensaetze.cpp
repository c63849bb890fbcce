// Planimetrie - Strahlensatz: Strahlenabschnitte, Strahlen- und Parallelenabschnitte, Parallelenabschnitte.
#include "formulas/mathematik/funktionen/funktionen.h"

#include "framework/formel.h"

#include <initializer_list>
#include <string>

namespace T = Texttabelle;

namespace {
const char* const za = "ZA - Strahlenabschnitt";
const char* const za_ = "ZA' - Strahlenabschnitt";
const char* const zb = "ZB - Strahlenabschnitt";
const char* const zb_ = "ZB' - Strahlenabschnitt";
const char* const ab = "AB - Parallelenabschnitt";
const char* const bc = "BC - Parallelenabschnitt";
const char* const ab_ = "A'B' - Parallelenabschnitt";
const char* const bc_ = "B'C' - Parallelenabschnitt";

// Options from `erste` on read "nach " + segment; option 1 is the basic formula.
void beschrifte_nach(Formel& h, int erste, std::initializer_list<const char*> strecken)
{
    int k = erste;
    for (const char* s : strecken)
        h.option(k++, std::string(T::text_nach) + s);
}

// "Grundformel": the proportion alone, as a picture with a note; there is nothing to type.
void zeige_grundformel(Form1_Zalvano& f, const char* kennung)
{
    zeige_nur_formelbild(f, 2, kennung, {{1, T::notiz_nur_nach_umformung}});
}

// Three segments in rows 1 to 3, the fourth as r1 * r2 / r3.
void rechne_verhaeltnis(Form1_Zalvano& f, const char* kennung, const char* zeile_1, const char* zeile_2,
                        const char* zeile_3, const char* gesucht)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, zeile_1, T::einheit_centimeter);
    r.beschrifte(2, zeile_2, T::einheit_centimeter);
    r.beschrifte(3, zeile_3, T::einheit_centimeter);
    r.beschrifte_ergebnis(gesucht, T::einheit_centimeter);
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3);
    r.ergebnis(r1 * r2 / r3);
}

// Five rows: a common row (1 or 2), a first pair (the other of rows 1 and 2, with row 3) and the second
// pair in rows 4 and 5. The pair that gets text first is used; the other pair is locked so that the user
// cannot give both, until the rows are reset.
void rechne_strahlen_parallelen(Form1_Zalvano& f, int bibliothek, const char* kennung,
                                const char* const (&zeilen)[5], const char* gesucht)
{
    Rechnung r(f, bibliothek, kennung);
    for (int k = 1; k <= 5; ++k)
        r.beschrifte(k, zeilen[k - 1], T::einheit_centimeter);
    r.beschrifte_ergebnis(gesucht, T::einheit_centimeter);
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3), r4 = r.lies(4), r5 = r.lies(5);
    // Options 2, 4 and 6 share row 2, options 3, 5 and 7 row 1.
    const bool gemeinsam_zeile_2 = gewaehlte_option(f) % 2 == 0;
    const int paar_1 = gemeinsam_zeile_2 ? 1 : 2;
    double wert = letzter_ergebniswert(f);
    if (!r.ist_leer(paar_1) || !r.ist_leer(3)) {
        r.sperre(5);
        r.sperre(4);
        wert = r1 * r2 / r3;
    }
    if (!r.ist_leer(4) || !r.ist_leer(5)) {
        r.sperre(paar_1);
        r.sperre(3);
        wert = gemeinsam_zeile_2 ? r4 * r2 / r5 : r1 * r4 / r5;
    }
    r.ergebnis(wert);
}
} // namespace

// Planimetrie - Strahlensatz - Verhältnis von Strahlenabschnitten: ZA : ZA' = ZB : ZB'

void rechne_m_39_1_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "m_39_1_1");
}

void rechne_m_39_1(Form1_Zalvano& f) // ZA = ZB * ZA' / ZB'
{
    rechne_verhaeltnis(f, "m_39_1", zb, za_, zb_, za);
}

void rechne_m_39_2(Form1_Zalvano& f) // ZA' = ZA * ZB' / ZB
{
    rechne_verhaeltnis(f, "m_39_2", za, zb_, zb, za_);
}

void rechne_m_39_3(Form1_Zalvano& f) // ZB = ZA * ZB' / ZA'
{
    rechne_verhaeltnis(f, "m_39_3", za, zb_, za_, zb);
}

void rechne_m_39_4(Form1_Zalvano& f) // ZB' = ZB * ZA' / ZA
{
    rechne_verhaeltnis(f, "m_39_4", zb, za_, za, zb_);
}

void formel_m_39(Form1_Zalvano& f)
{
    Formel h(f, 3, 6);
    h.option(1, T::option_grundformel);
    beschrifte_nach(h, 2, {"ZA", "ZA'", "ZB", "ZB'"});
    h.option(6, T::option_bild);
    h.waehle({rechne_m_39_1_1, rechne_m_39_1, rechne_m_39_2, rechne_m_39_3, rechne_m_39_4});
    if (gewaehlte_option(f) == 6) zeige_uebersichtsbild(f, 1, "m_39_bild");
}

// Planimetrie - Strahlensatz - Verhältnis von Strahlen.u.Parallelenabschnitten: AB : A'B' = ZA : ZA' = ZB :
// ZB'

void rechne_m_40_1_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "m_40_1_1");
}

void rechne_m_40_1(Form1_Zalvano& f) // AB = ZA * A'B' / ZA' = ZB * A'B' / ZB'
{
    rechne_strahlen_parallelen(f, 1, "m_40_1", {za, ab_, za_, zb, zb_}, ab);
}

void rechne_m_40_2(Form1_Zalvano& f) // A'B' = AB * ZA' / ZA = AB * ZB' / ZB
{
    rechne_strahlen_parallelen(f, 1, "m_40_2", {ab, za_, za, zb_, zb}, ab_);
}

void rechne_m_40_3(Form1_Zalvano& f) // ZA = AB * ZA' / A'B' = ZB * ZA' / ZB'
{
    rechne_strahlen_parallelen(f, 1, "m_40_3", {ab, za_, ab_, zb, zb_}, za);
}

void rechne_m_40_4(Form1_Zalvano& f) // ZA' = ZA * A'B' / AB = ZA * ZB' / ZB
{
    rechne_strahlen_parallelen(f, 1, "m_40_4", {za, ab_, ab, zb_, zb}, za_);
}

void rechne_m_40_1_2(Form1_Zalvano& f) // ZB = AB * ZB' / A'B' = ZA * ZB' / ZA'
{
    rechne_strahlen_parallelen(f, 2, "m_40_1_2", {ab, zb_, ab_, za, za_}, zb);
}

void rechne_m_40_1_3(Form1_Zalvano& f) // ZB' = ZB * A'B' / AB = ZB * ZA' / ZA
{
    rechne_strahlen_parallelen(f, 2, "m_40_1_3", {zb, ab_, ab, za_, za}, zb_);
}

void formel_m_40(Form1_Zalvano& f)
{
    Formel h(f, 5, 8);
    h.option(1, T::option_grundformel);
    beschrifte_nach(h, 2, {"AB", "A'B'", "ZA", "ZA'", "ZB", "ZB'"});
    h.option(8, T::option_bild);
    h.waehle({rechne_m_40_1_1, rechne_m_40_1, rechne_m_40_2, rechne_m_40_3, rechne_m_40_4, rechne_m_40_1_2,
              rechne_m_40_1_3});
    // This formula shows the overview picture of the ray segments.
    if (gewaehlte_option(f) == 8) zeige_uebersichtsbild(f, 1, "m_39_bild");
}

// Planimetrie - Strahlensatz - Verhältnis von Parallelenabschnitten: AB : BC = A'B' : B'C'

void rechne_m_41_1_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "m_41_1_1");
}

void rechne_m_41_1(Form1_Zalvano& f) // AB = A'B' * BC / B'C'
{
    rechne_verhaeltnis(f, "m_41_1", ab_, bc, bc_, ab);
}

void rechne_m_41_2(Form1_Zalvano& f) // BC = AB * B'C' / A'B'
{
    rechne_verhaeltnis(f, "m_41_2", ab, bc_, ab_, bc);
}

void rechne_m_41_3(Form1_Zalvano& f) // A'B' = AB * B'C' / BC
{
    rechne_verhaeltnis(f, "m_41_3", ab, bc_, bc, ab_);
}

void rechne_m_41_4(Form1_Zalvano& f) // B'C' = A'B' * BC / AB
{
    rechne_verhaeltnis(f, "m_41_4", ab_, bc, ab, bc_);
}

void formel_m_41(Form1_Zalvano& f)
{
    Formel h(f, 3, 6);
    h.option(1, T::option_grundformel);
    beschrifte_nach(h, 2, {"AB", "BC", "A'B'", "B'C'"});
    h.option(6, T::option_bild);
    h.waehle({rechne_m_41_1_1, rechne_m_41_1, rechne_m_41_2, rechne_m_41_3, rechne_m_41_4});
    if (gewaehlte_option(f) == 6) zeige_uebersichtsbild(f, 1, "m_41_bild");
}
