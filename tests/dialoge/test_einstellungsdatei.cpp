// A settings file with the UTF-8 mark in front, as editors on other systems save it: the program computes
// with its first section, and OK in the options window rewrites it with the mark and without a second
// section.
#include "dialogs/optionen.h"
#include "tests/dialoge/hauptfenster_fixture.h"
#include "tests/driver/treiber.h"

#include <QTest>

#include <string>

namespace {

const std::string kennung = "\xEF\xBB\xBF";
const char* const prozent = "Kaufmännisches Rechnen - Prozentrechnung";

TEST(EinstellungsdateiMitKennung, ErgebnisMitDenKommastellenDesErstenAbschnitts)
{
    const struct
    {
        const char* name;
        std::string vorn;
    } faelle[] = {{"mit_kennung", kennung}, {"ohne_kennung", ""}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schreibe_datei("zalv.ini", fall.vorn + "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n");
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, prozent));
        t.tippe(1, "200");
        t.tippe(2, "12,5");
        EXPECT_EQ(t.ergebnis(), "25,0000");
    }
}

class OptionenMitKennung : public MitHauptfenster
{
};

TEST_F(OptionenMitKennung, OkSchreibtDieKennungVornUndKeinenZweitenAbschnitt)
{
    const std::string alt = "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n";
    const std::string neu = "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n"
                            "[COLOR]\r\ncolor=1\r\n\r\n[SPRACHE]\r\ndeutsch=1";
    for (const std::string& vorn : {kennung, std::string()}) {
        SCOPED_TRACE(vorn.empty() ? "ohne_kennung" : "mit_kennung");
        schreibe_datei("zalv.ini", vorn + alt);
        f->zeige_optionen(nullptr, nullptr);
        verarbeite();
        ASSERT_TRUE(f->fenster_optionen->IsValid());
        Form2_ZVoptionen& o = *f->fenster_optionen;
        EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "3");
        EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "4");
        EXPECT_FALSE(o.checkbox_sound->GetChecked());
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        verarbeite();
        EXPECT_FALSE(o.IsValid());
        EXPECT_EQ(lies_datei("zalv.ini"), vorn + neu);
    }
}

} // namespace
