// The formula framework through the real main window, with a small example formula of the test's own.
#include "app/form1_zalvano.h"
#include "framework/formel.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Example of the intended use: a rectangle's area with a validity hint and a fixed value.
int laeufe = 0;
void rechne_test_1(Form1_Zalvano& f) // A = a * b, only for a <= 100
{
    ++laeufe;
    Rechnung r(f, 1, "m_3_1");
    r.beschrifte(1, "a - Länge", Texttabelle::einheit_meter);
    if (r.griechisch()) r.beschrifte_griechisch(2, "r", " - Dichte");
    r.fest(3, "3,141592653589");
    r.beschrifte_ergebnis("A - Fläche");
    const double a = r.lies(1), b = r.lies(2);
    if (!r.bedingung(a <= 100, 5, "Es gilt:  a <= 100")) return;
    r.ergebnis(a * b);
}
void rechne_test_2(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_48_bild");
}
void formel_test(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"A"});
    h.nach_griechisch(2, "w");
    h.waehle({rechne_test_1, rechne_test_2});
}

// Opens the example formula as the selection would, with all three one-shot flags set.
void oeffne_testformel(Form1_Zalvano& f, int option = 1)
{
    f.gewaehlte_option = option;
    f.flag_zeilen_neu = f.flag_optionen_neu = f.flag_bild_neu = true;
    formel_test(f);
}

class Rahmen : public testing::Test
{
  protected:
    Treiber t;
    Form1_Zalvano& f = t.fenster();
};

TEST_F(Rahmen, BeispielformelRechnetMitHinweisUndFestemWert)
{
    oeffne_testformel(f);
    EXPECT_FALSE(f.flag_zeilen_neu || f.flag_optionen_neu || f.flag_bild_neu);
    EXPECT_EQ(f.anzahl_parameterzeilen, 3);
    EXPECT_EQ(f.textb_parameter_3->GetText(), "3,141592653589");
    EXPECT_TRUE(f.textb_parameter_3->GetReadOnly());
    EXPECT_EQ(f.label_parameter_2->GetText(), "   - Dichte"); // two blanks for the letter, then the caption
    EXPECT_EQ(f.label_symbol_2->GetDisplayText(), "ρ");
    EXPECT_EQ(f.optb_fumstellen_2->GetText(), "nach    ");
    f.textb_parameter_1->SetText("4");
    f.textb_parameter_2->SetText("2,5");
    formel_test(f);
    EXPECT_EQ(f.textb_ergebnis->GetText(), "10,00");
    EXPECT_EQ(f.pictb_parameter_1->GetIcon(), 101);
    EXPECT_EQ(f.pictb_parameter_3->GetIcon(), 101);
    // A failing condition keeps the hint and empties the result box: no stale result.
    f.textb_parameter_1->SetText("101");
    formel_test(f);
    EXPECT_EQ(f.label_parameter_5->GetText(), "Es gilt:  a <= 100");
    EXPECT_TRUE(f.label_parameter_5->GetVisible());
    EXPECT_EQ(f.textb_ergebnis->GetText(), "");
}

TEST_F(Rahmen, EinmalFlagsWirkenNurEinmal)
{
    oeffne_testformel(f);
    f.textb_parameter_1->SetText("7");
    // With the flags clear a second run rebuilds nothing and empties nothing.
    f.zeige_optionsbuttons(5);
    f.zeige_formelbild(1, "m_3_2");
    formel_test(f);
    EXPECT_EQ(f.textb_parameter_1->GetText(), "7");
    EXPECT_FALSE(f.optb_fumstellen_3->GetVisible());
    EXPECT_EQ(gezeigtes_bild(f), "m_3_1");
    // Set again, the picture request empties the inputs and draws once.
    f.flag_bild_neu = true;
    f.zeige_formelbild(1, "m_3_2");
    EXPECT_EQ(f.textb_parameter_1->GetText(), "");
    EXPECT_FALSE(f.flag_bild_neu);
    EXPECT_EQ(f.pictb_1->GetBitmap().GetWidth(), 528);
}

// The letter of an option stands behind the caption's text and ends before the radio circle.
void pruefe_optionsbuchstabe(WOptionButton* knopf, WLabel* buchstabe, const std::string& vorsatz)
{
    auto* b = qobject_cast<QRadioButton*>(qwidget(*knopf));
    QStyleOptionButton o;
    o.initFrom(b);
    const QRect kreis =
        b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b).translated(b->pos());
    const WRect r = buchstabe->GetRectangle();
    EXPECT_EQ(r.top, knopf->GetRectangle().top + 1);
    EXPECT_GE(r.left, knopf->GetRectangle().left + knopf->GetTextWidth(vorsatz));
    EXPECT_LE(r.left + buchstabe->GetTextWidth(buchstabe->GetText()), kreis.left());
}

TEST_F(Rahmen, OptionsbuchstabeStehtHinterDemTextVorDemKreis)
{
    oeffne_testformel(f);
    pruefe_optionsbuchstabe(f.optb_fumstellen_2, f.label_symbol_optionsbutton_2, "nach");
    EXPECT_TRUE(f.label_symbol_optionsbutton_2->GetVisible());
    EXPECT_EQ(f.label_symbol_optionsbutton_2->GetDisplayText(), "ω");
    // An empty letter still appends the blanks and shows an empty label.
    f.setze_optionsbeschriftung(1, "nach ", "");
    EXPECT_EQ(f.optb_fumstellen_1->GetText(), "nach    ");
    EXPECT_TRUE(f.label_symbol_optionsbutton_1->GetVisible());
    // A letter for a button the formula does not show stays hidden with it.
    f.setze_optionsbeschriftung(4, "nach ", "a");
    EXPECT_EQ(f.optb_fumstellen_4->GetText(), "nach    ");
    EXPECT_FALSE(f.label_symbol_optionsbutton_4->GetVisible());
}

TEST_F(Rahmen, ParameterbeschriftungMitUndOhneBuchstabe)
{
    f.setze_parameterbeschriftung(4, "", "x - Weg");
    EXPECT_EQ(f.label_parameter_4->GetText(), "x - Weg");
    EXPECT_TRUE(f.label_symbol_4->GetVisible());
    EXPECT_FALSE(f.flag_beschriftung);
    f.setze_parameterbeschriftung(8, "h", " - Wirkungsgrad");
    EXPECT_EQ(f.label_ergebnis_2->GetText(), "   - Wirkungsgrad");
    EXPECT_EQ(f.label_symbol_ergebnis->GetRectangle().left, f.label_ergebnis_2->GetRectangle().left);
    f.loesche_parametersymbole();
    f.loesche_parametersymbole();
    EXPECT_TRUE(f.flag_beschriftung);
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_EQ(f.label_symbol_ergebnis->GetText(), "");
}

TEST_F(Rahmen, VersetzterBuchstabeUndOptionMitVorsatz)
{
    oeffne_testformel(f);
    f.flag_beschriftung = true;
    Rechnung r(f, 1, "m_3_1");
    r.beschrifte_griechisch_versetzt(8, "a", 10, "W  ", " - Winkelhalbierende");
    EXPECT_EQ(f.label_ergebnis_2->GetText(), "W   - Winkelhalbierende");
    EXPECT_GE(f.label_symbol_ergebnis->GetRectangle().left,
              f.label_ergebnis_2->GetRectangle().left + std::max(10, f.label_ergebnis_2->GetTextWidth("W")));
    EXPECT_EQ(f.label_symbol_ergebnis->GetDisplayText(), "α");
    EXPECT_TRUE(f.flag_beschriftung); // the caller decides when the labels are done
    Formel h(f, 3, 2);
    h.option_griechisch(1, "A1 nach", "g");
    EXPECT_EQ(f.optb_fumstellen_1->GetText(), "A1 nach   ");
    EXPECT_EQ(f.label_symbol_optionsbutton_1->GetDisplayText(), "γ");
    pruefe_optionsbuchstabe(f.optb_fumstellen_1, f.label_symbol_optionsbutton_1, "A1 nach");
}

TEST_F(Rahmen, ZwischenwertUndEingabelaenge)
{
    struct Fall
    {
        double wert;
        const char* text;
    };
    const Fall faelle[] = {{0, "0,000000e+000"},  {9.80665, "9,806650"},   {9999999999, "9999999999,000000"},
                           {-1e-08, "-0,000000"}, {1e10, "1,000000e+010"}, {-5e-09, "-5,000000e-009"}};
    for (const Fall& fall : faelle) {
        f.zeige_zwischenwert(f.textb_parameter_6, fall.wert);
        // DESIGN: an all-zero text carries no minus sign.
        const std::string erwartet = std::string(fall.text) == "-0,000000" ? "0,000000" : fall.text;
        EXPECT_EQ(f.textb_parameter_6->GetText(), erwartet) << fall.wert;
        EXPECT_TRUE(f.textb_parameter_6->GetReadOnly());
    }
    // an intermediate with no value is no number either
    for (const double wert :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        f.zeige_zwischenwert(f.textb_parameter_6, wert);
        EXPECT_EQ(f.textb_parameter_6->GetText(), "keine Lösung") << wert;
    }
    f.begrenze_eingabelaenge(4);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(f.parameterbox(k)->GetTextLimit(), 4);
    EXPECT_EQ(f.textb_ergebnis->GetTextLimit(), 25);
}

TEST_F(Rahmen, ZeilenpruefungNachSichtbarkeitUndSchreibschutz)
{
    oeffne_testformel(f);
    t.einstellung("KOMMA", "parameter", "2");
    f.lese_kommastellen();
    f.textb_parameter_1->SetText("12,345"); // editable: cut
    f.textb_parameter_2->SetText("");       // editable and empty: incomplete
    f.textb_parameter_4->SetText("99");     // hidden: untouched
    EXPECT_FALSE(f.pruefe_parameterzeilen());
    EXPECT_EQ(f.textb_parameter_1->GetText(), "12,34");
    EXPECT_EQ(f.pictb_parameter_2->GetIcon(), 102);
    EXPECT_EQ(f.pictb_parameter_4->GetIcon(), 103);
    f.textb_parameter_2->SetText("-");
    EXPECT_FALSE(f.pruefe_parameterzeilen()); // no number yet
    EXPECT_EQ(f.pictb_parameter_2->GetIcon(), 102);
    f.textb_parameter_2->SetText("-5");
    EXPECT_TRUE(f.pruefe_parameterzeilen());
    f.textb_parameter_3->SetText("");
    EXPECT_TRUE(f.pruefe_parameterzeilen()); // read-only and empty: icon 102, still complete
    EXPECT_EQ(f.pictb_parameter_3->GetIcon(), 102);
}

TEST_F(Rahmen, UebersichtsbildVerstecktAlleZeilen)
{
    oeffne_testformel(f, 2);
    EXPECT_EQ(gezeigtes_bild(f), "m_48_bild");
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
}

TEST_F(Rahmen, ZuruecksetzenBehaeltWerteDerFormel)
{
    oeffne_testformel(f);
    f.textb_parameter_1->SetText("4");
    f.textb_parameter_2->SetText("");
    f.pictb_parameter_2->SetIcon(103);
    f.textb_parameter_4->SetReadOnly(true); // read-only and empty: released
    f.vorzeichen_plus = false;
    f.textb_ergebnis->SetText("10,00");
    t.zuruecksetzen();
    EXPECT_EQ(f.textb_parameter_1->GetText(), "");
    EXPECT_EQ(f.pictb_parameter_1->GetIcon(), 102);
    EXPECT_EQ(f.pictb_parameter_2->GetIcon(), 103); // editable and empty: untouched
    EXPECT_EQ(f.textb_parameter_3->GetText(), "3,141592653589");
    EXPECT_TRUE(f.textb_parameter_3->GetReadOnly());
    EXPECT_FALSE(f.textb_parameter_4->GetReadOnly());
    EXPECT_EQ(f.textb_ergebnis->GetText(), "");
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
}

TEST_F(Rahmen, KeineNeuberechnungInEinerNeuberechnung)
{
    t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung");
    // A box event while a recalculation runs is not started inside it; a direct call is.
    f.in_neuberechnung = true;
    QTest::keyClick(qwidget(*f.textb_parameter_1), Qt::Key_5);
    EXPECT_EQ(f.textb_ergebnis->GetText(), "");
    f.textb_parameter_2->SetText("10");
    f.pruefe_parameter_box_2(nullptr, nullptr);
    f.in_neuberechnung = false;
    EXPECT_EQ(f.textb_ergebnis->GetText(), "0,50");
}

TEST_F(Rahmen, BildwechselZeigtDasBildIn528x135)
{
    // The shutter frames and the picture that follows them have the picture box's size.
    f.flag_bild_neu = true;
    f.zeige_formelbild(1, "m_3_1");
    EXPECT_TRUE(f.pictb_1->GetVisible());
    EXPECT_EQ(f.pictb_1->GetBitmap().GetHeight(), 135);
    EXPECT_EQ(lade_bitmap_ressource(100).GetWidth(), 528);
    EXPECT_EQ(lade_bitmap_ressource(107).GetHeight(), 135);
    EXPECT_TRUE(lade_bitmap_ressource(108).IsNull());
}

} // namespace

TEST_F(Rahmen, VorzeichenwahlWiederVerstecktBehaeltDieWahl)
{
    oeffne_testformel(f);
    zeige_vorzeichenwahl(f);
    f.vorzeichen_plus = false;
    EXPECT_TRUE(f.optb_vorzeichen_minus->GetVisible());
    verstecke_vorzeichenwahl(f);
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetVisible());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_FALSE(f.label_parameter_vorzeichen->GetVisible());
    EXPECT_FALSE(f.vorzeichen_plus);
}
