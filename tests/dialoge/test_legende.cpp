/*
 * Checks the legend window, a list of units that is filled from the text table on opening and
 * shown sorted. Each test opens it through the main window's menu handler and reads the rows back
 * as QString, so that positions count characters and not UTF-8 bytes. The table itself is checked
 * separately for its own, unsorted order.
 */
#include "dialogs/legende.h"
#include "framework/texte/texttabelle.h"

#include "tests/dialoge/hauptfenster_fixture.h"

#include <QFontInfo>
#include <QListWidget>

#include <algorithm>

namespace {

class Legende : public MitHauptfenster
{
  protected:
    // The reference outlives a close: the object stays and only its window goes, so a test can go
    // on using it after reopening.
    Form5_ZVlegende& oeffne()
    {
        f->zeige_legende(nullptr, nullptr);
        verarbeite();
        EXPECT_TRUE(f->fenster_legende->IsValid());
        return *f->fenster_legende;
    }
    static std::vector<QString> zeilen(const Form5_ZVlegende& l)
    {
        std::vector<QString> z;
        for (int i = 0; i < l.lb_legende->GetCount(); ++i)
            z.push_back(QString::fromStdString(l.lb_legende->GetString(i)));
        return z;
    }
};

TEST_F(Legende, zeigt_die_77_zeilen_sortiert)
{
    Form5_ZVlegende& l = oeffne();
    EXPECT_EQ(l.GetText(), "Zalvano Legende");
    EXPECT_EQ(l.cb_abbrechen->GetText(), "Schließen");
    const auto z = zeilen(l);
    ASSERT_EQ(z.size(), 77u);

    std::vector<QString> tabelle;
    for (const char* t : Texttabelle::legende)
        tabelle.push_back(QString::fromUtf8(t));
    // Sorted copies make the comparison independent of order, yet a missing or doubled line still
    // shows. The order of the window is checked on z itself, ignoring case.
    auto a = z, b = tabelle;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "exactly the lines of the text table";

    for (size_t i = 1; i < z.size(); ++i)
        EXPECT_LE(z[i - 1].toLower().compare(z[i].toLower()), 0)
            << z[i - 1].toStdString() << " / " << z[i].toStdString();
}

TEST_F(Legende, jede_zeile_hat_ihr_gleichheitszeichen_in_spalte_10)
{
    Form5_ZVlegende& l = oeffne();
    int laengste = 0;
    for (const QString& z : zeilen(l)) {
        SCOPED_TRACE(z.toStdString());
        // In " Nm²/kg² = ..." the sign is at index 9 as characters, but would be at 11 as bytes,
        // since each ² takes two.
        EXPECT_EQ(z.indexOf(u'='), 9);
        EXPECT_TRUE(z.startsWith(u' '));
        EXPECT_EQ(z.mid(10, 1), " ");
        laengste = std::max(laengste, static_cast<int>(z.size()));
    }
    // The longest row is the one with Nm²/kg²: 11 characters up to the text and 38 of text. The
    // columns line up only in a fixed-pitch font.
    EXPECT_EQ(laengste, 49);
    EXPECT_TRUE(QFontInfo(qwidget(*l.lb_legende)->font()).fixedPitch());
}

TEST_F(Legende, die_tabelle_steht_in_der_einfuegereihenfolge)
{
    // The first, a few in between and the last line, exactly as given.
    EXPECT_STREQ(Texttabelle::legende[0], " mm      = Millimeter");
    EXPECT_STREQ(Texttabelle::legende[22], " kg/mol  = Kilogramm je Mol");
    EXPECT_STREQ(Texttabelle::legende[32], " Nm²/kg² = Newtonquadratmeter je Quadratkilogramm");
    EXPECT_STREQ(Texttabelle::legende[74], " Sv      = Sievert (1Sv = 1J/kg )");
    EXPECT_STREQ(Texttabelle::legende[76], " J/kg K  = Joule je Kilogrammkelvin");
}

TEST_F(Legende, ein_klick_waehlt_nichts)
{
    Form5_ZVlegende& l = oeffne();
    auto* liste = qobject_cast<QListWidget*>(qwidget(*l.lb_legende));
    const QRect zeile = liste->visualItemRect(liste->item(3));
    // The click goes to the viewport, because visualItemRect gives viewport coordinates and the
    // viewport receives the mouse events of the list.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
    // In an ordinary list this key would move the selection, so the keyboard is covered as well as
    // the mouse.
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(l.lb_legende->GetSelected(), -1);
    EXPECT_TRUE(liste->selectedItems().isEmpty());
}

TEST_F(Legende, wieder_geoeffnet_sind_es_77_nicht_154)
{
    Form5_ZVlegende& l = oeffne();
    l.cb_abbrechen->Click();
    verarbeite();
    ASSERT_FALSE(l.IsValid());
    oeffne();
    // 154 would be two fillings of 77, so reopening must start from an empty list.
    EXPECT_EQ(l.lb_legende->GetCount(), 77);
    f->zeige_legende(nullptr, nullptr); // twice: still one window, only centred again
    EXPECT_EQ(l.lb_legende->GetCount(), 77);
}

} // namespace
