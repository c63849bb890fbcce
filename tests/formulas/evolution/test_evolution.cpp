// Populationsbiologie und Evolution: Individualfitness, Selektionskoeffizient, Erblichkeit,
// Cephalisationsfaktor, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks four biology formulas, first through a result table and then by driving a Treiber through
// labels, icons and locked rows. Heritability gets its own group because its rows 2 and 3 are
// alternatives: filling one locks the other until a reset or a change of option. The names are
// used to open the formulas and must stay exactly as spelled.
const std::string fitness = "Populationsbiologie - Individualfitness";
const std::string selektion = "Populationsbiologie - Selektionskoeffizient";
const std::string erblichkeit = "Evulotion - Erblichkeit";
const std::string cephalisation = "Evulotion - Cephalisationsfaktor";

} // namespace

// Heritability accepts either VP in row 2 or VE in row 3: 2 / 5 and 2 / (2 + 3) both give 0,40.
// Solving for VG works both ways too, as 0,4 * 5 = 2 or 0,4 * 3 / (1 - 0,4) = 2. Option 4 gives VE
// as 2 / 0,4 - 2 = 3.
TEST(Evolution, Ergebnisse)
{
    // The cephalisation rows compute mG² / mK: 2² / 8 = 0,50, and 1,4² / 70 = 0,028, shown as 0,03
    // or, with four decimals requested, as 0,0280.
    pruefe_faelle({
        {biologie, fitness, 1, {"30", "40"}, "0,75"},
        {biologie, fitness, 2, {"0,75", "40"}, "30,00"},
        {biologie, fitness, 3, {"30", "0,75"}, "40,00"},
        {biologie, fitness, 1, {"30", "0"}, "keine Lösung"},
        {biologie, selektion, 1, {"0,75"}, "0,25"},
        {biologie, selektion, 2, {"0,25"}, "0,75"},
        {biologie, selektion, 1, {"1"}, "0,00"},
        {biologie, selektion, 1, {"1,5"}, "-0,50"},
        {biologie, erblichkeit, 1, {"2", "5"}, "0,40"},
        {biologie, erblichkeit, 1, {"2", "", "3"}, "0,40"},
        {biologie, erblichkeit, 2, {"0,4", "5"}, "2,00"},
        {biologie, erblichkeit, 2, {"0,4", "", "3"}, "2,00"},
        {biologie, erblichkeit, 3, {"2", "0,4"}, "5,00"},
        {biologie, erblichkeit, 4, {"2", "0,4"}, "3,00"},
        {biologie, erblichkeit, 3, {"2", "0"}, "keine Lösung"},
        {biologie, cephalisation, 1, {"2", "8"}, "0,50"},
        {biologie, cephalisation, 2, {"2", "0,5"}, "8,00"},
        {biologie, cephalisation, 3, {"0,5", "8"}, "2,00"},
        {biologie, cephalisation, 1, {"1,4", "70"}, "0,03"},
        {biologie, cephalisation, 1, {"1,4", "70"}, "0,0280", true, 4},
        {biologie, cephalisation, 1, {"0,0001", "10000"}, "1,000000e-012", true, 2, 4},
        {biologie, cephalisation, 1, {"2", "0"}, "keine Lösung"},
    });
}

// Option 3 takes the root of Z * mK. Here that is -0,5 * 8 = -4, which has no real root, so the
// result must read as undefined.
TEST(Evolution, WurzelAusNegativemProduktIstUndefiniert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, cephalisation));
    t.option(3);
    t.tippe(1, "-0,5");
    t.tippe(2, "8");
    EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << t.ergebnis();
}

// Row 8 is the result row. Each change of option moves the quantity solved for into it and the
// former result into an input row.
TEST(Evolution, BeschriftungenUndOptionen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, fitness));
    EXPECT_EQ(t.beschriftung(1), "Nl - Nachkommenschaft des betrachteten Genotyps");
    EXPECT_EQ(t.beschriftung(2), "Nmax - Nachkommenschaft des fittesten Genotyps");
    EXPECT_EQ(t.beschriftung(8), "W - Individualfitness");
    EXPECT_EQ(t.beschriftung(3), "");
    t.option(3);
    EXPECT_EQ(t.beschriftung(1), "Nl - Nachkommenschaft des betrachteten Genotyps");
    EXPECT_EQ(t.beschriftung(2), "W - Individualfitness");
    EXPECT_EQ(t.beschriftung(8), "Nmax - Nachkommenschaft des fittesten Genotyps");
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach W");
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach Nl");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach Nmax");

    ASSERT_TRUE(t.oeffne(5, erblichkeit));
    t.option(4);
    EXPECT_EQ(t.beschriftung(1), "VG - Genetische Varibilität");
    EXPECT_EQ(t.beschriftung(2), "H - Erblichkeit");
    EXPECT_EQ(t.beschriftung(3), "VP - Phänotypische Varibilität");
    EXPECT_EQ(t.beschriftung(8), "VE - Umweltbendingte Varibilität");
    EXPECT_EQ(t.fenster().optionsbutton(4)->GetText(), "nach VE");

    ASSERT_TRUE(t.oeffne(5, cephalisation));
    t.option(2);
    EXPECT_EQ(t.beschriftung(1), "mG - Gehirnmasse ( kg )");
    EXPECT_EQ(t.beschriftung(2), "Z - Cephalisationsfaktor");
    EXPECT_EQ(t.beschriftung(8), "mK - Körpermasse ( kg )");
}

// Typing has to rewrite the label even with the flag off; the planted text "alt" would otherwise
// survive. The result 1 - 0,5 shows that the calculation ran as well.
TEST(Evolution, BeschriftungAuchOhneBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, selektion));
    t.fenster().label_parameter_1->SetText("alt");
    t.fenster().flag_beschriftung = false;
    t.tippe(1, "0,5");
    EXPECT_EQ(t.beschriftung(1), "W - Individualfitness");
    EXPECT_EQ(t.ergebnis(), "0,50");
}

// With one of two inputs empty the result stays blank instead of counting the gap as 0. Icon 101
// marks the filled row and 102 the empty one.
TEST(Evolution, LeereZeileSchreibtKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, fitness));
    t.tippe(1, "30");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
}

// VG alone locks nothing, since either alternative may still follow. Only the value in row 2
// decides, and then row 3 is locked.
TEST(Erblichkeit, ErsteAlternativeSperrtDieAndere)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, erblichkeit));
    t.tippe(1, "2");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_TRUE(ist_frei(t, 2));
    EXPECT_TRUE(ist_frei(t, 3));
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);

    t.tippe(2, "5");
    EXPECT_EQ(t.ergebnis(), "0,40");
    EXPECT_TRUE(ist_gesperrt(t, 3));
    EXPECT_TRUE(ist_frei(t, 2));
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
}

// Without VP or VE nothing is computed: the planted 7.5 stays in ergebniswert, but it must not be
// displayed.
TEST(Erblichkeit, OhneAlternativeBleibtDerLetzteWert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, erblichkeit));
    t.fenster().ergebniswert = 7.5;
    t.tippe(1, "2");
    EXPECT_DOUBLE_EQ(t.fenster().ergebniswert, 7.5);
    EXPECT_EQ(t.ergebnis(), "");
}

// Emptying the deciding row does not release the other one. The lock ends with a reset, or with a
// change of option as the second half shows after locking in the opposite direction.
TEST(Erblichkeit, GesperrteZeileBleibtBisZumZuruecksetzen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, erblichkeit));
    t.tippe(1, "2");
    t.tippe(2, "5");
    ASSERT_TRUE(ist_gesperrt(t, 3));
    t.leere(2);
    EXPECT_TRUE(ist_gesperrt(t, 3));
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    t.zuruecksetzen();
    EXPECT_TRUE(ist_frei(t, 3));
    EXPECT_TRUE(ist_frei(t, 2));

    t.tippe(3, "3");
    EXPECT_TRUE(ist_gesperrt(t, 2));
    t.option(2);
    EXPECT_TRUE(ist_frei(t, 2));
    EXPECT_TRUE(ist_frei(t, 3));
}

// Options 3 and 4 need only VG and H, so row 3 takes no input; this test checks the lock for
// option 3, where 2 / 0,4 = 5.
TEST(Erblichkeit, DritteZeileIstBeiVpUndVeNurAnzeige)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, erblichkeit));
    t.option(3);
    EXPECT_TRUE(ist_gesperrt(t, 3));
    t.tippe(1, "2");
    t.tippe(2, "0,4");
    EXPECT_EQ(t.ergebnis(), "5,00");
    EXPECT_EQ(t.text(3), "");
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
}

TEST(Evolution, JedeOptionZeigtEinVorhandenesBild)
{
    // The number is the formula's option count; an option beyond it would go unchecked.
    const std::vector<std::pair<std::string, int>> formeln = {
        {fitness, 3}, {selektion, 2}, {erblichkeit, 4}, {cephalisation, 3}};
    Treiber t;
    for (const auto& [name, optionen] : formeln) {
        ASSERT_TRUE(t.oeffne(5, name)) << name;
        for (int k = 1; k <= optionen; ++k) {
            t.option(k);
            EXPECT_TRUE(gibt_es_bild(t.bild())) << name << " " << k;
            EXPECT_EQ(t.bild().substr(0, 2), "b_") << name << " " << k;
        }
    }
}
