// Opening a formula from its list and recalculating it while the user types.
#include "app/form1_zalvano.h"
#include "files/verlauf.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the main window through a Treiber and checks what opening a formula sets, which keys and
// clicks in a subject list lead there, and how the parameter boxes filter, shorten and recalculate
// what is typed. Input goes in through the driver or as Qt key and mouse events. The checks then
// read the window's public members, the result text and the history file, so an unwanted opening
// shows up both as a changed name and as an extra entry. gtest builds the fixture anew for each
// test, so no test relies on what another one typed or opened.
const char* const prozent = "Kaufmännisches Rechnen - Prozentrechnung";

class Auswahl : public testing::Test
{
  protected:
    Treiber t;
    // Bound to the window that t hands out, so t has to stay declared before it: members are
    // initialised in the order of their declaration.
    Form1_Zalvano& f = t.fenster();
    QWidget* box(int k) { return qwidget(*f.parameterbox(k)); }
    // An item view receives its mouse events on the viewport, so clicks go there and not to the
    // view. Groups count from 1, and the cast result is used at once, so the widget behind the
    // list has to be a QAbstractItemView.
    QWidget* liste(int g) { return qobject_cast<QAbstractItemView*>(qwidget(*f.fachliste(g)))->viewport(); }
};

TEST_F(Auswahl, OeffnenSetztZustandUndLegtVerlaufseintragAn)
{
    // Set to a value other than the expected 4, so that the check below proves that opening the
    // formula sets the mode.
    f.eingabemodus = 1;
    ASSERT_TRUE(t.oeffne(1, prozent));
    EXPECT_EQ(f.formelname, prozent);
    EXPECT_EQ(f.fachgruppe, 1);
    EXPECT_EQ(f.gewaehlte_option, 1);
    EXPECT_EQ(f.eingabemodus, 4);
    EXPECT_FALSE(f.flag_zeilen_neu || f.flag_optionen_neu || f.flag_bild_neu);
    EXPECT_TRUE(f.optb_fumstellen_1->GetChecked());
    EXPECT_EQ(f.label_formelname->GetText(), prozent);
    EXPECT_TRUE(f.cb_reset->GetVisible() && f.cb_drucken->GetVisible());
    EXPECT_TRUE(f.textb_parameter_1->HasFocus());
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 1);
    const Verlaufseintrag e = lese_verlaufseintrag(1, datei_verlauf);
    EXPECT_EQ(e.gruppe, 1);
    EXPECT_EQ(e.name, prozent);
    EXPECT_EQ(e.option, 1);
}

TEST_F(Auswahl, LeertasteOeffnetNurMitAuswahl)
{
    t.fenster().cb_mathematik->Click();
    // Without a selected line the space key opens nothing and leaves no history entry.
    f.lb_mathematik->SetSelected(-1);
    // The history is written beside the window: each count waits for what the key handed on.
    QTest::keyClick(qwidget(*f.lb_mathematik), Qt::Key_Space);
    t.warte();
    EXPECT_EQ(f.formelname, "");
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 0);
    // Looks the entry up by name, so its place in the list may change. If no entry matches, the
    // selection stays at -1 and the space key below opens nothing, which fails the test.
    for (int i = 0; i < f.lb_mathematik->GetCount(); ++i)
        if (f.lb_mathematik->GetString(i) == prozent) f.lb_mathematik->SetSelected(i);
    QTest::keyClick(qwidget(*f.lb_mathematik), Qt::Key_Space);
    t.warte();
    EXPECT_EQ(f.formelname, prozent);
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 1);
    QTest::keyClick(qwidget(*f.lb_mathematik), Qt::Key_Return); // any other key does nothing
    t.warte();
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 1);
}

// Only the space key opens: modifier keys alone, capital letters and shifted navigation keys never do,
// however Qt numbers them.
TEST_F(Auswahl, UmschalttastenUndGrossbuchstabenOeffnenNichts)
{
    const struct
    {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
    } tasten[] = {
        {Qt::Key_Shift, Qt::NoModifier},    {Qt::Key_Shift, Qt::ShiftModifier},
        {Qt::Key_Control, Qt::NoModifier},  {Qt::Key_Alt, Qt::NoModifier},
        {Qt::Key_AltGr, Qt::NoModifier},    {Qt::Key_Meta, Qt::NoModifier},
        {Qt::Key_CapsLock, Qt::NoModifier}, {Qt::Key_A, Qt::ShiftModifier},
        {Qt::Key_Z, Qt::ShiftModifier},     {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::ShiftModifier},    {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_Menu, Qt::NoModifier},     {Qt::Key_Launch0, Qt::NoModifier},

    };
    f.cb_physik->Click();
    QWidget* liste = qwidget(*f.lb_physik);
    // Within this loop t is the table row and hides the fixture's Treiber of the same name.
    for (const auto& t : tasten) {
        // Selected afresh in each round, because a navigation key may move the selection. With a
        // line selected, a key wrongly taken for the space key would open a formula and show in
        // formelname.
        f.lb_physik->SetSelected(3);
        // Qt numbers the letter keys like their capital letters, so Key_A yields the text "A". The
        // other keys are sent without text.
        const QString text =
            t.taste >= Qt::Key_A && t.taste <= Qt::Key_Z ? QString(QChar(t.taste)) : QString();
        QTest::sendKeyEvent(QTest::Click, liste, t.taste, text, t.mod);
        EXPECT_EQ(f.formelname, "") << std::hex << t.taste;
    }
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 0);
    // The counter-check: the same list and line do open with the space key, so the silence above
    // is not due to a list that receives no keys.
    f.lb_physik->SetSelected(3);
    QTest::keyClick(liste, Qt::Key_Space);
    EXPECT_EQ(f.formelname, f.lb_physik->GetString(3));
}

TEST_F(Auswahl, DruckInEineListeFuelltDieAnderenNeu)
{
    f.cb_chemie->Click();
    f.lb_chemie->SetSelected(3);
    f.cb_physik->Click();
    QTest::mouseClick(liste(2), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(f.lb_chemie->GetSelected(), -1);
    EXPECT_EQ(f.lb_physik->GetSelected(), 0);
    QTest::mouseClick(liste(2), Qt::LeftButton, {}, QPoint(20, 8));
    // Expected entries for groups 1 to 6, checked after two clicks. A list refilled without being
    // emptied first would hold too many, for example 432 instead of 216 in group 2.
    const int anzahl[6] = {179, 216, 32, 6, 31, 152};
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(f.fachliste(g)->GetCount(), anzahl[g - 1]) << g;
}

TEST_F(Auswahl, TippenRechnetNeuUndKuerztNachDenEinstellungen)
{
    t.oeffne(1, prozent);
    struct Fall
    {
        const char* komma;
        const char* eingabe;
        const char* im_feld;
        int symbol;
    };
    // A lone minus is no number yet: the row waits for its digits.
    const Fall faelle[] = {
        {"2", "12,345", "12,34", 101}, {"0", "12,5", "125", 101}, {"3", "7", "7", 101}, {"2", "-", "-", 102}};
    for (const Fall& fall : faelle) {
        t.einstellung("KOMMA", "parameter", fall.komma);
        t.leere(1);
        t.tippe(1, fall.eingabe);
        EXPECT_EQ(t.text(1), fall.im_feld) << fall.komma << " " << fall.eingabe;
        EXPECT_EQ(f.pictb_parameter_1->GetIcon(), fall.symbol);
        // The caret has to end up behind the last character even where the text was shortened: at
        // 5 for 12,34.
        EXPECT_EQ(f.textb_parameter_1->GetCaretPosition(), zeichenzahl(fall.im_feld));
    }
}

TEST_F(Auswahl, ErgebnisErstWennAlleFelderGefuelltUndWiederLeer)
{
    t.oeffne(1, prozent);
    t.tippe(1, "200");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.pictb_parameter_2->GetIcon(), 102);
    t.tippe(2, "15");
    // 15 percent of 200, with two decimal places.
    EXPECT_EQ(t.ergebnis(), "30,00");
    t.einstellung("KOMMA", "ergebnis", "4");
    // Typing appends, so box 2 now holds 150 and the result is 200 * 150 / 100 = 300, shown with
    // the four places set just before. The history entry counts its parameters from 0, so
    // parameter[1] below is box 2.
    t.tippe(2, "0");
    EXPECT_EQ(t.ergebnis(), "300,0000");
    t.leere(1);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.pictb_parameter_1->GetIcon(), 102);
    // The history entry follows the inputs.
    EXPECT_EQ(lese_verlaufseintrag(1, datei_verlauf).parameter[1], "150");
}

TEST_F(Auswahl, TastenfilterAllerSiebenFelder)
{
    struct Fall
    {
        int modus;
        const char* tasten;
        const char* bleibt;
    };
    // Each row gives a mode, the keys pressed and what may remain. Mode 2 keeps only the 0 and 1
    // of 1021, mode 4 accepts the comma, and mode 5 accepts the minus but drops the comma, so
    // -12,3 becomes -123.
    const Fall faelle[] = {{4, "1a,5x", "1,5"},
                           {1, "1fG7", "1f7"},
                           {2, "1021", "101"},
                           {3, "12-3", "123"},
                           {5, "-12,3", "-123"}};
    for (int k = 1; k <= 7; ++k) {
        for (const Fall& fall : faelle) {
            f.eingabemodus = fall.modus;
            f.parameterbox(k)->SetText("");
            for (const char* c = fall.tasten; *c; ++c)
                QTest::keyClick(box(k), *c);
            EXPECT_EQ(f.parameterbox(k)->GetText(), fall.bleibt) << "Feld " << k << " Modus " << fall.modus;
        }
        // Backspace passes in every mode, Ctrl alone passes unfiltered.
        f.eingabemodus = 2;
        QTest::keyClick(box(k), Qt::Key_Backspace);
        // The box still holds text from the last case. Delete empties it only if Ctrl+A got
        // through and selected everything; with the caret at the end and no selection it would
        // remove nothing.
        QTest::keyClick(box(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box(k), Qt::Key_Delete);
        EXPECT_EQ(f.parameterbox(k)->GetText(), "") << k;
    }
}

TEST_F(Auswahl, AngenommeneTasteRechnetZweimalAbgelehnteEinmal)
{
    t.oeffne(1, prozent);
    struct Fall
    {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        long laeufe;
    };
    // The rows build on one another: Backspace counts as a change only because the 5 from the
    // first row is there to be deleted.
    const Fall faelle[] = {{Qt::Key_5, Qt::NoModifier, 2}, // change, then release
                           {Qt::Key_X, Qt::NoModifier, 1}, // refused by the filter: release only
                           {Qt::Key_Left, Qt::NoModifier, 1},
                           {Qt::Key_Backspace, Qt::NoModifier, 2}};
    for (const Fall& fall : faelle) {
        // Only the difference counts, since opening the formula and the earlier keys may have
        // raised the counter already.
        const long vorher = f.anzahl_neuberechnungen;
        QTest::keyClick(box(1), fall.taste, fall.mod);
        EXPECT_EQ(f.anzahl_neuberechnungen - vorher, fall.laeufe) << fall.taste;
    }
}

TEST_F(Auswahl, FokusSpringtAufDasErsteSichtbareFeld)
{
    t.oeffne(1, prozent);
    // Box 1 has the focus since opening, so this checks that a call for a hidden box does not take
    // it away.
    f.berechne_neu(5); // box 5 is hidden in this formula
    EXPECT_TRUE(f.textb_parameter_1->HasFocus());
}

TEST_F(Auswahl, UnbekannterNameOeffnetNichts)
{
    t.oeffne(1, prozent);
    f.formelname = "gibt es nicht";
    t.tippe(1, "5");
    EXPECT_EQ(t.ergebnis(), "");
    // The subject groups run from 1 to 6, so 9 names none. The second 5 must still reach the box,
    // giving 55, although there is no formula to calculate.
    f.fachgruppe = 9;
    t.tippe(1, "5");
    EXPECT_EQ(t.text(1), "55");
}

} // namespace
