// The message line: what it shows of a text at its width and height, and that it never takes the keyboard.
#include "tests/gemeinsam/reihen.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wclass.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each test builds its own Zeilenfenster, sets a text on the message line and checks the result
// from two sides: through the wrapper's getters and, where layout or focus matters, on the Qt
// widget that qwidget returns. Stored text, shown text and tooltip are compared separately,
// because a shortened line must still give back its full text. The boxes loaded before and after
// the line are the neighbours between which Tab must move.
struct Zeilenfenster
{
    WForm form;
    WTextBox vorher, nachher;
    WMessageLine zeile;

    explicit Zeilenfenster(int zeilen)
    {
        form.LoadWindow(nullptr, {0, 0, 0, 300, 200, "Test"});
        vorher.LoadWindow(&form, {1, 10, 10, 70, 13});
        zeile.LoadWindow(&form, {2, 10, 30, 200, 10});
        zeile.SetFont("8.MS Sans Serif");
        nachher.LoadWindow(&form, {3, 10, 100, 70, 13});
        // The height 10 given at loading is provisional: position and width are kept, and the
        // height becomes what GetLinesHeight returns for the wanted number of lines, asked only
        // after the font is set.
        const WRect r = zeile.GetRectangle();
        zeile.SetRectangle({r.left, r.top, r.width, zeile.GetLinesHeight(zeilen)});
        form.Show();
        // QApplication::focusWidget is null without an active window, and the focus test sends its
        // keys there.
        QApplication::setActiveWindow(qwidget(form));
    }
    // An empty text still gives one empty line, because split never returns an empty list here.
    QStringList gezeigte_zeilen() const { return zuQString(zeile.GetDisplayText()).split(u'\n'); }
};

QString woerter(int n)
{
    // For n = 3 this gives "Wort0 Wort1 Wort2", with no blank at the end.
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("Wort%1").arg(i);
    return w.join(u' ');
}

TEST(Meldezeile, BrichtAnDerBreiteUmUndKuerztNurWasDieHoeheNichtFasst)
{
    // A folder's name wider than the line.
    const QString ordner = QStringLiteral("Im Ordner \"/media/stick/") + QString(100, u'x') +
                           QStringLiteral("\" fehlt das Schreibrecht.");
    const struct
    {
        const char* name;
        QString text;
        int zeilen; // what the line's height holds
        // Bounds differ where the count depends on font widths, as with 2 to 3 for twelve words; a
        // text that overflows must fill its height exactly.
        qsizetype gezeigt_min, gezeigt_max;
        bool gekuerzt;
    } faelle[] = {
        {"kurz", QStringLiteral("Die Datei \"<b>x</b>.txt\" fehlt."), 3, 1, 1, false},
        {"umgebrochen", woerter(12), 3, 2, 3, false},
        {"zwei_quellen", QStringLiteral("Die Notizen.\nDer Verlauf."), 3, 2, 2, false},
        {"zu_lang", woerter(200), 3, 3, 3, true},
        {"eine_zeile_zu_lang", woerter(40), 1, 1, 1, true},
        {"wort_breiter_als_die_zeile", ordner, 6, 3, 6, false},
        {"gekuerzt_hinter_einem_schraegstrich", ordner, 1, 1, 1, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeilenfenster t(fall.zeilen);
        t.zeile.SetText(vonQString(fall.text));
        const QStringList zeilen = t.gezeigte_zeilen();
        ASSERT_GE(zeilen.size(), fall.gezeigt_min) << t.zeile.GetDisplayText();
        ASSERT_LE(zeilen.size(), fall.gezeigt_max) << t.zeile.GetDisplayText();
        auto* label = qobject_cast<QLabel*>(qwidget(t.zeile));
        ASSERT_NE(label, nullptr);
        // The first case holds <b> tags, which automatic format detection could render instead of
        // showing.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        const QFontMetrics fm(label->font());
        for (const QString& z : zeilen)
            EXPECT_LE(fm.horizontalAdvance(z), label->contentsRect().width()) << z.toStdString();
        // Without a word wrap flag only the breaks already in the text count, so this measures the
        // lines as they were broken.
        EXPECT_LE(
            fm.boundingRect(label->contentsRect(), Qt::AlignLeft | Qt::AlignTop, label->text()).height(),
            label->contentsRect().height());
        EXPECT_EQ(t.zeile.GetText(), vonQString(fall.text));
        if (fall.gekuerzt) {
            // The lines begin the text, the last says that more follows, and the tooltip holds all of it.
            EXPECT_TRUE(zeigen_den_text(zeilen, fall.text, true));
            EXPECT_EQ(label->toolTip(), fall.text);
            EXPECT_EQ(t.zeile.GetToolTipText(), vonQString(fall.text));
        } else {
            // Every character where it stands; the breaks fall where blanks or the given breaks were, or
            // inside a word wider than the line.
            EXPECT_TRUE(zeigen_den_text(zeilen, fall.text, false));
            EXPECT_TRUE(label->toolTip().isEmpty());
        }
    }
}

TEST(Meldezeile, NachEinemLangenTextZeigtEinKurzerSichOhneTipp)
{
    Zeilenfenster t(3);
    // These 200 words overflow three lines, so a tooltip exists that the short text must remove.
    t.zeile.SetText(vonQString(woerter(200)));
    t.zeile.SetText("kurz");
    EXPECT_EQ(t.zeile.GetDisplayText(), "kurz");
    EXPECT_TRUE(t.zeile.GetToolTipText().empty());
}

TEST(Meldezeile, NimmtWederMitTabNochMitKlickDenFokus)
{
    Zeilenfenster t(2);
    t.zeile.SetText("Die Datei \"notizen.txt\" konnte nicht gespeichert werden.");
    ASSERT_TRUE(QTest::qWaitForWindowActive(qwidget(t.form)));
    t.vorher.SetFocus();
    ASSERT_TRUE(t.vorher.HasFocus());
    // Around the tab order more than once: only the two boxes take turns.
    for (int i = 0; i < 6; ++i) {
        // The key goes to whichever widget has the focus now, so six presses make three rounds of
        // the two boxes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(t.zeile.HasFocus());
        EXPECT_TRUE(t.vorher.HasFocus() || t.nachher.HasFocus());
    }
    t.vorher.SetFocus();
    QWidget* zeile = qwidget(t.zeile);
    QTest::mouseClick(zeile, Qt::LeftButton, Qt::NoModifier, zeile->rect().center());
    QTest::mouseDClick(zeile, Qt::LeftButton, Qt::NoModifier, zeile->rect().center());
    EXPECT_TRUE(t.vorher.HasFocus());
    // Typing shows that keys really arrive in the first box, beyond what HasFocus reports.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(t.vorher.GetText(), "7");
}

} // namespace
