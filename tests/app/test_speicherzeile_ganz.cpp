// Every sentence of the line under the notes is readable whole in the window: the notes, the history and the
// settings failing at once, the line takes the rows their sentences need, inside the window and over no other
// control, nothing cut and nothing left to a tooltip. At every size of the window it is laid out again: too
// small, the whole text stays at hand in a tooltip; large enough again, every sentence stands whole.
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "files/dateinamen.h"
#include "files/hintergrund.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/reihen.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// While set, every rename fails with an I/O error, as on a medium that takes new files but replaces none.
bool umbenennen_scheitert = false;

// A screen larger than the window, as the work area the driver reports (1280 x 1024): maximized, the window
// has more room than at its own size. Set before the test main makes the application.
[[maybe_unused]] const bool grosser_bildschirm = [] {
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZV_QUELLEN "/tests/app/bildschirm_1280x1024.json");
    return true;
}();

} // namespace

// The executable's own symbols come first, for the program's calls as for the libraries'.
extern "C" int rename(const char* alt, const char* neu)
{
    static const auto echtes =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (umbenennen_scheitert) {
        errno = EIO;
        return -1;
    }
    return echtes(alt, neu);
}

namespace {

class SpeicherzeileGanz : public testing::Test
{
  protected:
    std::optional<Treiber> t;
    std::optional<Umgebung> datenordner; // the case's data folder, while it runs
    void TearDown() override
    {
        umbenennen_scheitert = false;
        t.reset();
        datenordner.reset();
    }
    Form1_Zalvano& fenster() { return t->fenster(); }

    static void verarbeite()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // A formula opened, notes typed with the pause after them, then OK and at once Abbrechen in the options:
    // the settings' save ends after its opening, so the main window's line tells it too.
    void lass_alles_scheitern()
    {
        t.emplace();
        QWidget* w = qwidget(fenster());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
        t->tippe(1, "3");
        QWidget* notizen = qwidget(*fenster().rtb_notizen);
        notizen->setFocus();
        QTest::keyClicks(notizen, "Notizen der Stunde");
        fenster().speichere_notizen();
        fenster().warte_auf_hintergrund();

        fenster().zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *fenster().fenster_optionen;
        ASSERT_TRUE(o.IsValid());
        auto* kommastellen = qobject_cast<QLineEdit*>(qwidget(*o.textb_nachkomma_parameter));
        kommastellen->selectAll();
        QTest::keyClick(kommastellen, Qt::Key_Backspace);
        QTest::keyClicks(kommastellen, "6");
        {
            // The save waits for the lock of the file layer until the options window has gone.
            const auto sperre = sperre_dateischicht();
            QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
            QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
            verarbeite();
        }
        t->warte();
        verarbeite();
        ASSERT_FALSE(o.IsValid());
    }

    struct Fall
    {
        const char* name;
        bool schreibgeschuetzt, umbenennen_scheitert;
        int datenordner_tiefe;
        const char* unterordner; // of the data folder, datenordner_tiefe times
    };
    // Read-only files say short sentences; where every rename fails, the notes go to the data folder and
    // each file says its I/O error; a data folder deep down makes the notes' sentence longer than the room
    // under the notes box holds. A folder with a long name is a word wider than a row of the line in a
    // narrow window, one of 125 characters wider than the notes box.
    static constexpr Fall faelle[] = {
        {"schreibgeschützt", true, false, 0, ""},
        {"jedes Umbenennen scheitert", false, true, 0, ""},
        {"Datenordner tief unten", false, true, 12, "Unterordner der Daten"},
        {"Datenordner mit langem Namen", false, true, 1,
         "Physik_Abschlusspruefung_Formelsammlung_Elektrotechnik_und_Mechanik_2026"},
        {"Datenordner mit einem Namen aus 125 Zeichen", false, true, 1,
         "Physik_Abschlusspruefung_Formelsammlung_Elektrotechnik_und_Mechanik_2026_mit_Loesungen_und_"
         "Hinweisen_zur_Nachpruefung_im_Juli"},
    };
    // The folder of a case made the current one, its files and data folder as the case has them, and every
    // save made to fail there (lass_alles_scheitern).
    void lass_scheitern_wie(const Fall& fall, const fs::path& ordner)
    {
        fs::create_directory(ordner);
        fs::current_path(ordner);
        if (fall.schreibgeschuetzt)
            for (const char* datei : {datei_notizen, datei_verlauf, datei_einstellungen}) {
                std::ofstream(datei, std::ios::binary).flush();
                fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
            }
        fs::path daten = ordner / "daten";
        for (int i = 0; i < fall.datenordner_tiefe; ++i)
            daten /= fall.unterordner;
        datenordner.emplace("XDG_DATA_HOME", daten.c_str());
        umbenennen_scheitert = fall.umbenennen_scheitert;
        ASSERT_NO_FATAL_FAILURE(lass_alles_scheitern());
    }

    QLabel* zeile() { return qobject_cast<QLabel*>(qwidget(*fenster().label_speicherzeile)); }
    QWidget* notizen() { return qwidget(*fenster().rtb_notizen); }

    // What the user sees of the line at the window's size now: inside the client area and over no visible
    // control (the notes box itself crosses the left column's frame: there the line keeps to its column).
    // Its rows are the whole text, nothing cut and no tooltip; or, only where ganz is false, the rows shown
    // begin the text and the line's tooltip holds it whole, or, only where not one row fits (reihen 0), the
    // line is hidden and the notes box's tooltip holds the text. Where reihen is more, the window has room
    // for that many rows and no more. The rows are the text as it stands, a word wider than a row broken
    // inside itself. The notes box gives up half its height at most.
    void pruefe_zeile(bool ganz, int reihen = -1)
    {
        QLabel* z = zeile();
        QWidget* klient = z->parentWidget();
        const QString voll = QString::fromStdString(fenster().text_der_speicherzeile());
        ASSERT_FALSE(voll.isEmpty());
        const int eigene_hoehe = fenster().notizen_hoehe;
        EXPECT_GE(notizen()->height(), eigene_hoehe - eigene_hoehe / 2);
        EXPECT_LE(notizen()->height(), eigene_hoehe);
        if (!z->isVisible()) {
            EXPECT_EQ(reihen, 0) << "the line hidden where a row fits";
            EXPECT_TRUE(notizen()->toolTip().contains(voll)) << notizen()->toolTip().toStdString();
            EXPECT_EQ(notizen()->height(), eigene_hoehe) << "gives up room for no row";
            return;
        }
        const QRect r = z->geometry();
        EXPECT_TRUE(klient->rect().contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in " << klient->width()
            << "x" << klient->height();
        const QRect spalte(notizen()->x(), 0, notizen()->width(), klient->height());
        for (QObject* o : klient->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == z || !w->isVisible() || !w->geometry().intersects(r)) continue;
            if (w == qwidget(*fenster().groupb_1) && spalte.contains(r)) continue;
            ADD_FAILURE() << "over " << w->objectName().toStdString();
        }
        EXPECT_NE(reihen, 0) << "a row where none fits";
        EXPECT_FALSE(notizen()->toolTip().contains(voll));

        const QString gezeigt = z->text();
        const QStringList zeilen = gezeigt.split(u'\n');
        if (reihen > 0) {
            EXPECT_EQ(zeilen.size(), reihen) << gezeigt.toStdString();
        }
        // Each row in the label's width, all rows in its height.
        const QFontMetrics fm(z->font());
        const QRect platz = z->contentsRect();
        for (const QString& reihe : zeilen)
            EXPECT_LE(fm.horizontalAdvance(reihe), platz.width()) << reihe.toStdString();
        EXPECT_LE(fm.boundingRect(QRect(0, 0, platz.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop, gezeigt)
                      .height(),
                  platz.height());
        if (ganz || z->toolTip().isEmpty()) {
            EXPECT_TRUE(zeigen_den_text(zeilen, voll, false)) << gezeigt.toStdString();
            EXPECT_FALSE(gezeigt.contains(u'…'));
            EXPECT_EQ(z->toolTip().toStdString(), "");
            return;
        }
        EXPECT_EQ(z->toolTip(), voll);
        EXPECT_TRUE(zeigen_den_text(zeilen, voll, true)) << gezeigt.toStdString();
    }
};

TEST_F(SpeicherzeileGanz, JederSatzStehtGanzImFenster)
{
    const fs::path hier = fs::current_path();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(lass_scheitern_wie(fall, hier / fall.name));
        EXPECT_EQ(t->meldungen(), "") << "a box for a save the user did not ask for";
        ASSERT_NE(fenster().speicherzeile_notizen, "");
        ASSERT_NE(fenster().speicherzeile_verlauf, "");
        ASSERT_NE(fenster().speicherzeile_einstellungen, "");
        ASSERT_TRUE(zeile()->isVisible());
        pruefe_zeile(true);
        t.reset();
        umbenennen_scheitert = false;
        fs::current_path(hier);
    }
}

// The window resized as a user resizes it, to a size too small for anything and back, to sizes where the
// line has to rise past the right panel's bottom, to one with room for a single row, to narrow ones where a
// folder's name is wider than a row, maximized and back: at each the line is laid out again, and at the
// window's own size and larger every sentence stands whole again, the notes box as it was. A key while the
// window is small saves again: in a row the history fails as before, in the notes their sentence changes.
TEST_F(SpeicherzeileGanz, JedeGroesseDesFensters)
{
    enum class Art { eigene, fest, maximiert };
    enum class Taste { keine, rechenzeile, notizen };
    const struct
    {
        const char* name;
        Art art;
        int breite, hoehe;
        Taste taste;
        int reihen = -1; // as pruefe_zeile takes it
    } groessen[] = {
        {"eigene Größe", Art::eigene, 0, 0, Taste::keine},
        {"200 x 200", Art::fest, 200, 200, Taste::rechenzeile, 0},
        {"wieder eigene Größe", Art::eigene, 0, 0, Taste::keine},
        {"1024 x 740", Art::fest, 1024, 740, Taste::keine},
        {"1024 x 690", Art::fest, 1024, 690, Taste::keine},
        {"1024 x 670, Platz für eine Reihe", Art::fest, 1024, 670, Taste::keine, 1},
        {"430 x 1000", Art::fest, 430, 1000, Taste::keine},
        {"400 x 1000", Art::fest, 400, 1000, Taste::keine},
        {"wieder eigene Größe", Art::eigene, 0, 0, Taste::keine},
        {"maximiert", Art::maximiert, 0, 0, Taste::keine},
        {"wieder eigene Größe", Art::eigene, 0, 0, Taste::keine},
        {"200 x 200, ein neuer Satz", Art::fest, 200, 200, Taste::notizen, 0},
        {"aus 200 x 200 maximiert", Art::maximiert, 0, 0, Taste::keine},
    };
    const fs::path hier = fs::current_path();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(lass_scheitern_wie(fall, hier / fall.name));
        QWidget* w = qwidget(fenster());
        QWidget* klient = zeile()->parentWidget();
        const QSize eigene = w->size();
        const auto fuellt = [&] { // the client area has the window's size below the menu
            return klient->width() == w->width() && klient->geometry().bottom() == w->height() - 1;
        };
        // The line and the notes box at the window's own size, before any other size.
        const std::string text_eigen = fenster().text_der_speicherzeile();
        const QRect zeile_eigen = zeile()->geometry();
        const int notizen_eigen = notizen()->height();

        for (const auto& g : groessen) {
            SCOPED_TRACE(g.name);
            if (g.art == Art::maximiert) {
                const int hoehe_vorher = klient->height();
                w->showMaximized();
                const QRect bildschirm = w->screen()->availableGeometry();
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return w->isMaximized() && w->frameGeometry() == bildschirm && fuellt(); }));
                ASSERT_GT(klient->height(), std::max(hoehe_vorher, zeile_eigen.bottom()))
                    << "no more room than at its own size";
            } else {
                const QSize ziel = g.art == Art::eigene ? eigene : QSize(g.breite, g.hoehe);
                if (w->isMaximized())
                    w->showNormal();
                else
                    w->resize(ziel);
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return !w->isMaximized() && w->size() == ziel && fuellt(); }));
            }
            if (g.taste == Taste::rechenzeile) {
                t->tippe(1, "4");
                EXPECT_EQ(fenster().text_der_speicherzeile(), text_eigen) << "the history fails as before";
            }
            if (g.taste == Taste::notizen) {
                notizen()->setFocus();
                QTest::keyClick(notizen(), Qt::Key_X);
                fenster().speichere_notizen();
                fenster().warte_auf_hintergrund();
                verarbeite();
                ASSERT_NE(fenster().speicherzeile_notizen, "") << "the notes are still not in their file";
                EXPECT_NE(fenster().text_der_speicherzeile(), text_eigen);
            }
            const bool ganz = g.art != Art::fest;
            ASSERT_NO_FATAL_FAILURE(pruefe_zeile(ganz, g.reihen));
            const QRect r = zeile()->geometry();
            if (ganz) {
                // The notes box gives up only what the room down to the window's edge lacks.
                EXPECT_TRUE(notizen()->height() == fenster().notizen_hoehe ||
                            r.bottom() == klient->height() - 1)
                    << "notes " << notizen()->height() << ", line " << r.y() << "+" << r.height() << " in "
                    << klient->height();
            }
            if (g.art == Art::maximiert) {
                EXPECT_EQ(notizen()->height(), fenster().notizen_hoehe) << "the room is free";
            }
            if (g.art == Art::eigene) {
                ASSERT_EQ(fenster().text_der_speicherzeile(), text_eigen);
                EXPECT_EQ(r, zeile_eigen) << r.y() << "+" << r.height();
                EXPECT_EQ(notizen()->height(), notizen_eigen);
            }
        }
        EXPECT_EQ(t->meldungen(), "");
        t.reset();
        umbenennen_scheitert = false;
        fs::current_path(hier);
    }
}

} // namespace
