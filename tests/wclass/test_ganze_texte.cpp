// Captions and labels are shown whole whatever the face, and keep the room a letter laid over their blanks
// needs. Larger sizes of the same face stand in for a wider face than the places were made for.
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wclass.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <string>

namespace {

// A parentless window for the controls under test. The tests declare it before the control, so the
// control is destroyed first.
struct Fenster
{
    WForm form;
    Fenster() { form.LoadWindow(nullptr, {0, 0, 0, 500, 200, "Test"}); }
};

// The control must have been loaded, and the cast gives null for any other kind of widget; the
// callers use the result unchecked.
QRadioButton* knopf(WOptionButton& b)
{
    return qobject_cast<QRadioButton*>(qwidget(b));
}

// Asks the style where it places a part of the button, circle or caption, and returns it in the
// coordinates of the parent. Rectangles taken before and after the button has moved or grown can
// thus be compared directly.
QRect stilrechteck(QRadioButton* b, QStyle::SubElement teil)
{
    QStyleOptionButton o;
    o.initFrom(b);
    // initFrom fills in what every widget has, such as state and rectangle; the caption has to be
    // handed over separately.
    o.text = b->text();
    return b->style()->subElementRect(teil, &o, b).translated(b->pos());
}

// Measures the advance in the widget's present font, blanks at the end included, so it must be
// called after the font has been set.
int textbreite(QWidget* w, const QString& text)
{
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

// Each entry is the point size, a point and the face.
const char* const schriften[] = {"8.MS Sans Serif", "10.MS Sans Serif", "12.Arial"};

TEST(GanzeTexte, OptionsknopfSchneidetSeineBeschriftungNieUndDerKreisBleibt)
{
    for (const char* schrift : schriften) {
        for (const char* text : {"Grundformel", "nach (O²)Def", "um nach a1", "m"}) {
            SCOPED_TRACE(std::string(schrift) + " \"" + text + "\"");
            Fenster f;
            WOptionButton o;
            o.LoadWindow(&f.form, {1, 200, 10, 50, 10, "", true, true, StilRechtsbuendig});
            f.form.Show();
            // Taken before font and caption are set, as the reference for the circle that must not
            // move.
            const QRect kreis = stilrechteck(knopf(o), QStyle::SE_RadioButtonIndicator);
            o.SetFont(schrift);
            o.SetText(text);
            QRadioButton* b = knopf(o);
            EXPECT_GE(stilrechteck(b, QStyle::SE_RadioButtonContents).width(), textbreite(b, text));
            EXPECT_EQ(stilrechteck(b, QStyle::SE_RadioButtonIndicator), kreis);
            // A short caption afterwards gives the button its own place back.
            o.SetText("m");
            // The position and size given to LoadWindow are dialog units and are converted to
            // pixels for the comparison. A button widened for a long caption must return to
            // exactly this place.
            EXPECT_EQ(b->geometry(), QRect(dialogeinheiten_x(200), dialogeinheiten_y(10),
                                           dialogeinheiten_x(50), dialogeinheiten_y(10)));
        }
    }
}

TEST(GanzeTexte, RaumHinterDerBeschriftungLiegtVorDemKreis)
{
    for (const char* schrift : schriften) {
        // The widths run from no room at all to 40 px, so the caption's own blanks are not always
        // enough.
        for (const int breite : {0, 6, 17, 40}) {
            SCOPED_TRACE(std::string(schrift) + ", " + std::to_string(breite) + " px");
            Fenster f;
            WOptionButton o;
            o.LoadWindow(&f.form, {1, 200, 10, 50, 10, "", true, true, StilRechtsbuendig});
            o.SetFont(schrift);
            f.form.Show();
            o.SetText("nach    ");
            // Returns the left edge of the room kept, in the parent's coordinates like the
            // rectangles below.
            const int links = o.KeepRoomAfterText(breite);
            QRadioButton* b = knopf(o);
            const QRect inhalt = stilrechteck(b, QStyle::SE_RadioButtonContents);
            // The caption is right-aligned, so its start is found from the right edge.
            // QRect::right() is the last pixel inside, hence the 1: contents from 20 with a width
            // of 40 end at 59, and a text 30 px wide starts at 60 - 30 = 30.
            const int textanfang = inhalt.right() + 1 - textbreite(b, b->text());
            EXPECT_GE(textanfang, inhalt.left());
            // The room begins behind the first blank after the word; the remaining blanks lie
            // within it.
            EXPECT_EQ(links, textanfang + textbreite(b, "nach "));
            EXPECT_LE(links + breite, stilrechteck(b, QStyle::SE_RadioButtonIndicator).left());
            EXPECT_EQ(o.GetText(), "nach    "); // the program's text stays as it set it
        }
    }
}

// A letter before an index ("nach " rho "w") stands in room kept between the caption's beginning and the
// index: from the measured end of the beginning to the start of the index, the caption within its button.
TEST(GanzeTexte, RaumNachDemAnfangLiegtZwischenAnfangUndRest)
{
    for (const char* schrift : schriften) {
        for (const char* rest : {"w", "w,max"}) {
            for (const int breite : {1, 8, 17}) {
                SCOPED_TRACE(std::string(schrift) + " \"" + rest + "\", " + std::to_string(breite) + " px");
                Fenster f;
                WOptionButton o;
                o.LoadWindow(&f.form, {1, 200, 10, 50, 10, "", true, true, StilRechtsbuendig});
                o.SetFont(schrift);
                f.form.Show();
                const std::string beschriftung = std::string("nach ") + rest;
                o.SetText(beschriftung);
                const int links = o.KeepRoomAfter("nach ", breite);
                QRadioButton* b = knopf(o);
                const QString gezeigt = b->text();
                // The shown caption may have a filler between beginning and rest. The measurements
                // below rely on both ends being unchanged, so anything else stops the test.
                ASSERT_TRUE(gezeigt.startsWith("nach ") && gezeigt.endsWith(rest)) << gezeigt.toStdString();
                const QRect inhalt = stilrechteck(b, QStyle::SE_RadioButtonContents);
                const int textanfang = inhalt.right() + 1 - textbreite(b, gezeigt);
                EXPECT_GE(textanfang, inhalt.left());
                EXPECT_EQ(links, textanfang + textbreite(b, "nach "));
                // Measures everything before the rest, filler included, which gives the place
                // where the index starts.
                const int restanfang =
                    textanfang + textbreite(b, gezeigt.left(gezeigt.size() - QString(rest).size()));
                EXPECT_GE(restanfang, links + breite);
                // The filler may overshoot by one blank at most: with a blank of 3 px and a room
                // of 8 px the rest starts 8 to 11 px behind links.
                EXPECT_LE(restanfang, links + breite + textbreite(b, " ")); // no more than the room needs
                EXPECT_LE(inhalt.right() + 1, stilrechteck(b, QStyle::SE_RadioButtonIndicator).left());
                EXPECT_EQ(o.GetText(), beschriftung); // the program's text stays as it set it
                // Another caption drops the room.
                o.SetText("nach T");
                EXPECT_EQ(b->text(), "nach T");
            }
        }
    }
}

TEST(GanzeTexte, ZuLangeBeschriftungStehtInKleinererSchriftGanz)
{
    const std::string lang = "m2 - Masse des getrockneten Filterpapiers mit Plankton und Schwebstoffen ( g )";
    // Both orders must give the same result, since the fitting has to work on a label already
    // visible as well as on one shown later.
    for (const bool erst_zeigen : {false, true}) {
        SCOPED_TRACE(erst_zeigen ? "gezeigt, dann beschriftet" : "beschriftet, dann gezeigt");
        Fenster f;
        WLabel l;
        l.LoadWindow(&f.form, {1, 10, 10, 243, 9, "", true});
        l.SetFont("8.Arial");
        if (erst_zeigen) f.form.Show();
        l.SetText(lang);
        if (!erst_zeigen) f.form.Show();
        auto* q = qobject_cast<QLabel*>(qwidget(l));
        // The caption is fitted by shrinking the font below the 8 points set, but not under 6.
        EXPECT_LT(q->font().pointSizeF(), 8);
        EXPECT_GE(q->font().pointSizeF(), 6);
        EXPECT_LE(textbreite(q, q->text()), q->contentsRect().width());
        EXPECT_EQ(l.GetText(), lang);
        // The smaller font is only used for display; the program reads back the one it set, and a
        // caption that fits is shown in it again.
        EXPECT_EQ(l.GetFont(), "8.Arial");
        l.SetText("m1 - Masse des Filterpapiers ( g )");
        EXPECT_EQ(q->font(), zuQFont("8.Arial"));
    }
}

TEST(GanzeTexte, RaumVorDemTextRuecktNurWoDieBlanksNichtReichen)
{
    Fenster f;
    WLabel l;
    l.LoadWindow(&f.form, {1, 10, 10, 243, 9, "", true});
    l.SetFont("8.Arial");
    f.form.Show();
    l.SetText("  l - Längenänderung");
    auto* q = qobject_cast<QLabel*>(qwidget(l));
    // The caption starts with two blanks, and their width counts towards the room asked for.
    const int blanks = textbreite(q, "  ");
    for (const int breite : {0, blanks, blanks + 5, 30}) {
        SCOPED_TRACE(breite);
        l.KeepRoomBeforeText(breite);
        // Only the missing part becomes an indent: a room of blanks + 5 gives 5 px, one the blanks
        // already cover gives 0. The label is the same in each pass, so a new request replaces the
        // earlier one and does not add to it.
        EXPECT_EQ(q->contentsRect().left(), std::max(0, breite - blanks));
        EXPECT_EQ(q->contentsRect().top(), 0);
    }
}

} // namespace
