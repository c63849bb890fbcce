// Tab reaches every control a user can see, in the window's tab order, and comes round to the first; no
// stop is invisible and none keeps the focus.
#include "dialogs/kleine_fenster.h"
#include "tests/dialoge/hauptfenster_fixture.h"
#include "tests/driver/treiber.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using Kette = std::vector<QWidget*>;

// The press alone moves the focus, so the receiver of the release is asked for afterwards. If
// nothing has the focus by then, the release is left out.
void drueke_tab(QWidget* w)
{
    // As a keyboard sends it: the release goes to the control that has the focus by then.
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
    if (QWidget* danach = QApplication::focusWidget())
        QTest::sendKeyEvent(QTest::Release, danach, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
}

// The controls that Tab visits from start on, until the focus is back at start or stops moving.
Kette tabkette(WWindow& start)
{
    QWidget* w = qwidget(start);
    // QApplication::focusWidget() answers only for the active window. Without this the loop would
    // end before its first step.
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    Kette kette;
    // The limit ends a walk caught in a ring that leaves out the start, such as a, b, c, b, c. The
    // longest chain expected here has 17 stops.
    for (int i = 0; i < 80 && QApplication::focusWidget(); ++i) {
        QWidget* jetzt = QApplication::focusWidget();
        kette.push_back(jetzt);
        drueke_tab(jetzt);
        // Asked before the test for a stuck focus: in a window with a single control Tab comes
        // back to the same one, and that is a full round.
        if (QApplication::focusWidget() == w) return kette;
        if (QApplication::focusWidget() == jetzt) break;
    }
    // The null entry makes the chain differ from the expected one, and namen() prints it as
    // "(hängt)".
    kette.push_back(nullptr); // never came round
    return kette;
}

// Dereferences each pointer, so the window must be loaded and its controls created before the
// expected chain is built.
Kette kette_aus(std::initializer_list<WWindow*> fenster)
{
    Kette k;
    for (WWindow* w : fenster)
        k.push_back(qwidget(*w));
    return k;
}

std::string namen(const Kette& k)
{
    std::string s;
    for (QWidget* w : k)
        s += (w ? (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName())
                : QStringLiteral("(hängt)"))
                 .toStdString() +
             " ";
    return s;
}

void pruefe_kette(WWindow& start, const Kette& erwartet)
{
    const Kette kette = tabkette(start);
    EXPECT_EQ(kette, erwartet) << "ist:  " << namen(kette) << "\nsoll: " << namen(erwartet);
    for (QWidget* w : kette) {
        if (!w) continue;
        // isVisible() is true even for a control placed beyond the window's edge, so a point just
        // inside its corner must also lie within the window on the screen.
        EXPECT_TRUE(w->isVisible() && w->window()->geometry().contains(w->mapToGlobal(QPoint(1, 1))))
            << namen({w}) << " liegt außer Sicht";
    }
}

// With no formula open, the parameter boxes, the options and the reset and print buttons must not
// be stops.
TEST(Tabreihenfolge, HauptfensterNachDemStart)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    pruefe_kette(*f.lb_mathematik, kette_aus({f.lb_mathematik, f.cb_mathematik, f.cb_physik, f.cb_chemie,
                                              f.cb_informatik, f.cb_biologie, f.cb_beruf, f.rtb_notizen}));
}

TEST(Tabreihenfolge, HauptfensterMitOffenerFormel)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    // ASSERT, because without an open formula the whole expected chain below would be wrong.
    ASSERT_TRUE(t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung"));
    t.option(2); // a second history entry: "<<" is a stop now
    pruefe_kette(*f.lb_mathematik,
                 kette_aus({f.lb_mathematik, f.textb_parameter_1, f.textb_parameter_2, f.textb_ergebnis,
                            f.cb_zurueck, f.optb_fumstellen_1, f.optb_fumstellen_2, f.optb_fumstellen_3,
                            f.cb_mathematik, f.cb_physik, f.cb_chemie, f.cb_informatik, f.cb_biologie,
                            f.cb_beruf, f.cb_reset, f.cb_drucken, f.rtb_notizen}));
}

TEST(Tabreihenfolge, StrgTabSchreibtImNotizfeldEinenTabulator)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    QWidget* notizen = qwidget(*f.rtb_notizen);
    QApplication::setActiveWindow(notizen->window());
    notizen->setFocus();
    QTest::keyClicks(notizen, "a");
    QTest::keyClick(notizen, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(notizen, "b");
    EXPECT_EQ(f.rtb_notizen->GetText(), "a\tb");
    // The text alone would not show a lost focus: keyClicks sends the "b" to the notes field
    // whether it has the focus or not.
    EXPECT_TRUE(f.rtb_notizen->HasFocus());
}

class TabreihenfolgeKleinerFenster : public MitHauptfenster
{
};

TEST_F(TabreihenfolgeKleinerFenster, OptionenHilfeInfoLegende)
{
    ASSERT_TRUE(lade_optionen(*f->fenster_optionen, f));
    Form2_ZVoptionen& o = *f->fenster_optionen;
    // The language boxes come after the two buttons; the order follows the window's controls, not
    // their subject.
    pruefe_kette(*o.textb_nachkomma_parameter,
                 kette_aus({o.textb_nachkomma_parameter.get(), o.textb_nachkomma_ergebnis.get(),
                            o.checkbox_sound.get(), o.checkbox_color_color.get(),
                            o.checkbox_color_standard.get(), o.cb_ok.get(), o.cb_abbrechen.get(),
                            o.checkbox_sprache_deutsch.get(), o.checkbox_sprache_englisch.get()}));
    // Each window goes before the next is loaded, so only one at a time can take the focus.
    o.Destroy();

    ASSERT_TRUE(lade_hilfe(*f->fenster_hilfe, f));
    Form3_ZVhilfe& h = *f->fenster_hilfe;
    pruefe_kette(*h.h_rtb_1, kette_aus({h.h_rtb_1.get(), h.cb_abbrechen.get()}));
    h.Destroy();

    ASSERT_TRUE(lade_info(*f->fenster_info, f));
    Form4_ZVinfo& i = *f->fenster_info;
    // The only stop is the button itself, which tabkette() counts as a complete round.
    pruefe_kette(*i.cb_abbrechen, kette_aus({i.cb_abbrechen.get()}));
    i.Destroy();

    ASSERT_TRUE(lade_legende(*f->fenster_legende, f));
    Form5_ZVlegende& l = *f->fenster_legende;
    pruefe_kette(*l.lb_legende, kette_aus({l.lb_legende.get(), l.cb_abbrechen.get()}));
    l.Destroy();
}

} // namespace
