// Searching a subject list: hit, wrap with a message, text found nowhere.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

namespace {

// Searches the subject lists through the search dialog and checks which entry gets selected and
// which message appears. Clicking a subject's search menu item shows its list and opens the
// dialog; after that the search text is set and each FindNext moves the selection on to the next
// hit. A search that runs past the end reports it in a message, which the tests read back from the
// Treiber.
TEST(Suche, TrefferWaehltDenEintragUndUmbruchMeldetSich)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    f.menue_suche_informatik->Click();
    EXPECT_TRUE(f.lb_informatik->GetVisible());
    EXPECT_TRUE(f.suchdialog->IsOpen());
    EXPECT_EQ(f.suchdialog->GetTitle(), "Suchen - Informatik");
    // Written in lower case on purpose: the entries spell it "Binär", so case must not matter.
    f.suchdialog->SetFindText("binär");
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_informatik->GetString(f.lb_informatik->GetSelected()), "Umrechnung - Binär zu Dezimal");
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_informatik->GetString(f.lb_informatik->GetSelected()),
              "Umrechnung - Binär zu Hexadezimal");
    // Goes on to the third and fourth hit, of which only the fourth is checked. It is the last
    // one, so a fifth call wraps.
    f.suchdialog->FindNext();
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_informatik->GetString(f.lb_informatik->GetSelected()),
              "Umrechnung - Hexadezimal zu Binär");
    EXPECT_EQ(t.meldungen(), "");
    f.suchdialog->FindNext(); // past the last hit: the message, then the first hit again
    EXPECT_EQ(t.meldungen(), "Suchen - Informatik: Die Listbox Informatik wurde vollständig durchsucht !\n");
    EXPECT_EQ(f.lb_informatik->GetSelected(), 0);
}

TEST(Suche, NirgendsGefundenWaehltNichtsUndStuerztNicht)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    f.menue_suche_chemie->Click();
    f.suchdialog->SetFindText("Quantenschaum");
    f.suchdialog->FindNext();
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_chemie->GetSelected(), -1);
    // Each of the two searches without a hit reports once, so the collected text is twice as long
    // as one message.
    EXPECT_EQ(t.meldungen().size(),
              2 * std::string("Suchen - Chemie: Die Listbox Chemie wurde vollständig durchsucht !\n").size());
}

TEST(Suche, UeberschriftSuchtVonVorn)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    f.menue_suche_informatik->Click();
    f.suchdialog->SetFindText("Umrechnung");
    f.suchdialog->FindNext();
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_informatik->GetSelected(), 1);
    // Without this call the next search would go on behind entry 1; afterwards it finds entry 0
    // again.
    f.suche_informatik_von_anfang(nullptr, nullptr);
    f.suchdialog->FindNext();
    EXPECT_EQ(f.lb_informatik->GetSelected(), 0);
    // Closing the dialog clears the search flags.
    f.suchdialog->Destroy();
    // This array counts the subjects from 0 to 5, whereas fachliste counts them from 1 to 6.
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(f.suche_in_fach[g], 0);
}

} // namespace
