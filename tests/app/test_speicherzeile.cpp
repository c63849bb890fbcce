// The line under the notes box: a failed save the user did not ask for (the notes at a pause, the history)
// is told there, not in a box, stands until a save of the same file succeeds, and never takes the keyboard.
#include "app/form1_zalvano.h"
#include "files/dateinamen.h"
#include "files/verlauf.h"
#include "tests/driver/treiber.h"
#include "tests/files/testdateien.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

void schuetze(const fs::path& datei, bool schreibgeschuetzt)
{
    fs::permissions(datei, schreibgeschuetzt ? fs::perms::owner_read | fs::perms::group_read
                                             : fs::perms::owner_read | fs::perms::owner_write);
}

class Speicherzeile : public testing::Test
{
  protected:
    std::optional<Treiber> t;

    // The window over the files as the case leaves them.
    void oeffne(bool notizen_geschuetzt, bool verlauf_geschuetzt)
    {
        for (const char* datei : {datei_notizen, datei_verlauf})
            std::ofstream(datei, std::ios::binary).flush();
        schuetze(datei_notizen, notizen_geschuetzt);
        schuetze(datei_verlauf, verlauf_geschuetzt);
        t.emplace();
        QWidget* w = qwidget(fenster());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // The window in the folder "arbeit", which the case then removes or replaces.
    fs::path oeffne_im_ordner()
    {
        const fs::path ordner = fs::current_path() / "arbeit";
        fs::create_directory(ordner);
        fs::current_path(ordner);
        t.emplace();
        return ordner;
    }
    void TearDown() override { t.reset(); }
    Form1_Zalvano& fenster() { return t->fenster(); }
    QWidget* zeile() { return qwidget(*fenster().label_speicherzeile); }
    bool zeile_gezeigt() { return fenster().label_speicherzeile->GetVisible(); }
    std::string gezeigt() { return fenster().label_speicherzeile->GetDisplayText(); }

    // Typed into the notes where the caret stands, then the pause in typing.
    void tippe_notizen_mit_pause(const QString& text)
    {
        QWidget* w = qwidget(*fenster().rtb_notizen);
        w->setFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        fenster().speichere_notizen();
        fenster().warte_auf_hintergrund();
    }
};

TEST_F(Speicherzeile, ZeigtJedesMisslingenBisDieselbeDateiGespeichertIst)
{
    oeffne(true, true);
    ASSERT_FALSE(zeile_gezeigt());
    tippe_notizen_mit_pause("abc");
    ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
    EXPECT_EQ(t->meldungen(), "") << "a box for a save the user did not ask for";
    const std::string notizen = fenster().speicherzeile_notizen, verlauf = fenster().speicherzeile_verlauf;
    // A read-only notizen.txt sends the notes beside it at once: the line says where, then why.
    const std::string stehen_in = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".";
    EXPECT_EQ(notizen, stehen_in +
                           " Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Die Datei ist "
                           "schreibgeschützt. Sie bleibt, wie sie war.");
    EXPECT_EQ(verlauf, "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Die Datei ist "
                       "schreibgeschützt. Sie bleibt, wie sie war.");
    // Each on a line of its own, all of it shown.
    EXPECT_TRUE(zeile_gezeigt());
    EXPECT_EQ(fenster().text_der_speicherzeile(), notizen + "\n" + verlauf);
    EXPECT_EQ(fenster().label_speicherzeile->GetText(), notizen + "\n" + verlauf);
    EXPECT_EQ(QString::fromStdString(gezeigt()).replace(u'\n', u' ').toStdString(), notizen + " " + verlauf);

    // Failing again the same way: the history's stands as it is, the notes' says where they are, still no
    // box.
    tippe_notizen_mit_pause("d");
    t->tippe(1, "3");
    EXPECT_EQ(fenster().text_der_speicherzeile(), stehen_in + "\n" + verlauf);
    EXPECT_EQ(t->meldungen(), "");

    // The notes stay in the file they went to, and the line keeps saying so; the history's stays.
    schuetze(datei_notizen, false);
    tippe_notizen_mit_pause("e");
    EXPECT_EQ(fenster().text_der_speicherzeile(), stehen_in + "\n" + verlauf);
    EXPECT_TRUE(zeile_gezeigt());

    // The history's next save succeeds: its text goes.
    schuetze(datei_verlauf, false);
    t->tippe(1, "4");
    EXPECT_EQ(fenster().text_der_speicherzeile(), stehen_in);
    EXPECT_EQ(gezeigt(), stehen_in);

    // A new failure is told again.
    schuetze(datei_verlauf, true);
    t->tippe(1, "5");
    EXPECT_EQ(fenster().text_der_speicherzeile(), stehen_in + "\n" + verlauf);
    EXPECT_TRUE(zeile_gezeigt());
    EXPECT_EQ(t->meldungen(), "");
}

// Under the notes box, inside the window, over no other control.
TEST_F(Speicherzeile, LiegtUnterDenNotizenUndDecktNichtsZu)
{
    oeffne(true, true);
    tippe_notizen_mit_pause("abc");
    ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
    ASSERT_TRUE(zeile_gezeigt());
    const QRect r = zeile()->geometry();
    const QRect notizen = qwidget(*fenster().rtb_notizen)->geometry();
    EXPECT_GE(r.top(), notizen.bottom());
    EXPECT_EQ(r.left(), notizen.left());
    EXPECT_TRUE(zeile()->parentWidget()->rect().contains(r));
    for (QObject* o : zeile()->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == zeile() || !w->isVisible()) continue;
        EXPECT_FALSE(w->geometry().intersects(r)) << w->objectName().toStdString();
    }
}

TEST_F(Speicherzeile, NimmtNieDenFokus)
{
    oeffne(true, false);
    tippe_notizen_mit_pause("abc");
    ASSERT_TRUE(zeile_gezeigt());
    WRichTextBox& notizen = *fenster().rtb_notizen;
    // Around the whole tab order, from the notes back to them.
    bool zurueck = false;
    for (int i = 0; i < 200 && !zurueck; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(fenster().label_speicherzeile->HasFocus());
        zurueck = notizen.HasFocus();
    }
    EXPECT_TRUE(zurueck);
    // A click on the line leaves the focus in the notes, and the next key lands there.
    QTest::mouseClick(zeile(), Qt::LeftButton, Qt::NoModifier, zeile()->rect().center());
    EXPECT_TRUE(notizen.HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    EXPECT_EQ(notizen.GetText(), "abcz");
    EXPECT_EQ(t->meldungen(), "");
}

// What the line has told belongs to the window: a window opened after another over the same read-only
// history tells it as well.
TEST_F(Speicherzeile, JedesFensterSagtDasMisslingenSelbst)
{
    oeffne(false, true);
    for (int nummer = 1; nummer <= 2; ++nummer) {
        SCOPED_TRACE("Fenster " + std::to_string(nummer));
        if (nummer == 2) t.emplace();
        ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
        EXPECT_EQ(
            fenster().label_speicherzeile->GetText(),
            "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Die Datei ist schreibgeschützt. "
            "Sie bleibt, wie sie war.");
        EXPECT_TRUE(zeile_gezeigt());
    }
}

// Where the working folder went, the history's line says what stands at its path now, after the next key in
// a formula box: "besteht nicht mehr" only where nothing stands there.
TEST_F(Speicherzeile, VerlaufSagtWasAmPfadDesVerzeichnissesSteht)
{
    const fs::path hier = fs::current_path(), ordner = hier / "arbeit", anderswo = hier / "anderswo";
    const std::string stelle = "An der Stelle des Verzeichnisses \"" + ordner.string() +
                               "\", in dem das Programm arbeitet, steht jetzt ";
    const struct
    {
        const char* name;
        std::function<void()> lege_an;
        std::string satz;
    } faelle[] = {
        {"nichts", [] {}, "Das Verzeichnis besteht nicht mehr."},
        {"Datei", [&] { std::ofstream(ordner, std::ios::binary) << "x"; },
         stelle + "eine Datei; das Programm benutzt sie nicht."},
        {"FIFO", [&] { ::mkfifo(ordner.c_str(), 0600); },
         stelle + "eine FIFO; das Programm benutzt sie nicht."},
        {"Link",
         [&] {
             fs::create_directory(anderswo);
             fs::create_directory_symlink(anderswo, ordner);
         },
         stelle + "ein symbolischer Link; das Programm folgt ihm nicht."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        t.reset();
        fs::current_path(hier);
        fs::remove_all(ordner);
        fs::remove_all(anderswo);
        oeffne_im_ordner();
        ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
        t->tippe(1, "2");
        ASSERT_FALSE(zeile_gezeigt());
        fs::remove_all(ordner);
        fall.lege_an();
        t->tippe(1, "3");
        EXPECT_EQ(fenster().label_speicherzeile->GetText(),
                  "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. " + fall.satz +
                      " Es wurde nichts geschrieben.");
        EXPECT_TRUE(zeile_gezeigt());
        EXPECT_EQ(t->meldungen(), "");
    }
}

// A sentence about the folder goes when it is no longer true: once the notes' save has made the removed
// folder again, the history is saved there too, and the line says nothing more of the old folder.
TEST_F(Speicherzeile, SatzZumVerzeichnisGehtWennDieNotizenEsNeuAnlegen)
{
    const fs::path ordner = oeffne_im_ordner();
    const std::string formel = "Dreieck gleichseitig - Fläche";
    ASSERT_TRUE(t->oeffne(1, formel));
    t->tippe(1, "2");
    fs::remove_all(ordner);
    t->tippe(1, "3");
    ASSERT_EQ(
        fenster().label_speicherzeile->GetText(),
        "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Das Verzeichnis besteht nicht mehr. "
        "Es wurde nichts geschrieben.");
    tippe_notizen_mit_pause("a");
    EXPECT_EQ(fenster().label_speicherzeile->GetText(),
              "Die Notizen dieses Fensters stehen in \"" + (ordner / "notizen.txt").string() +
                  "\". Das Verzeichnis \"" + ordner.string() +
                  "\", in dem das Programm arbeitet, bestand nicht mehr und wurde neu angelegt.");
    const std::vector<Verlaufseintrag> verlauf = lese_verlauf(ordner / datei_verlauf);
    ASSERT_EQ(verlauf.size(), 1u);
    EXPECT_EQ(verlauf[0].name, formel);
    EXPECT_EQ(verlauf[0].parameter[0], "23");
}

// While the window browses the history it saves none; once the notes' save has gone into the folder that
// replaced the working folder, what the line said of the old folder's read-only history goes.
TEST_F(Speicherzeile, BeimBlaetternGehtDerSatzZumAltenVerzeichnis)
{
    const fs::path ordner = oeffne_im_ordner();
    ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
    ASSERT_TRUE(t->oeffne(1, "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)"));
    schuetze(datei_verlauf, true);
    t->tippe(1, "2");
    const std::string geschuetzt =
        "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Die Datei ist "
        "schreibgeschützt. Sie bleibt, wie sie war.";
    ASSERT_EQ(fenster().label_speicherzeile->GetText(), geschuetzt);
    t->zurueck();
    ASSERT_EQ(fenster().formelname, "Dreieck gleichseitig - Fläche");
    ASSERT_FALSE(fenster().verlauf_aufzeichnen);
    ASSERT_EQ(fenster().label_speicherzeile->GetText(), geschuetzt);

    fs::rename(ordner, ordner.parent_path() / "beiseite");
    fs::create_directory(ordner);
    tippe_notizen_mit_pause("a");
    EXPECT_EQ(fenster().label_speicherzeile->GetText(),
              "Die Notizen dieses Fensters stehen in \"" + (ordner / "notizen.txt").string() +
                  "\". Das Verzeichnis \"" + ordner.string() +
                  "\", in dem das Programm arbeitet, wurde seit dem Start durch ein anderes ersetzt; das "
                  "Programm arbeitet nun in diesem.");
    EXPECT_FALSE(fs::exists(ordner / datei_verlauf)) << "browsing writes no history";
}

// "<<" and ">>" save nothing, so what the line says of the history stays true as long as the window works in
// the folder it spoke of: in the same folder the sentence stays at every step; once a folder with a writable
// history has replaced it, the next step reads that one, and the sentence about the old folder goes.
TEST_F(Speicherzeile, BlaetternSagtVomVerlaufDesJetzigenVerzeichnisses)
{
    const fs::path hier = fs::current_path(), ordner = hier / "arbeit", beiseite = hier / "beiseite";
    const std::string dreieck = "Dreieck gleichseitig - Fläche",
                      kreis = "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)";
    const std::string geschuetzt =
        "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Die Datei ist "
        "schreibgeschützt. Sie bleibt, wie sie war.";
    const auto klicke = [](WCommandButton* knopf) {
        EXPECT_TRUE(knopf->GetEnabled());
        QTest::mouseClick(qwidget(*knopf), Qt::LeftButton);
    };
    for (const bool ersetzt : {false, true}) {
        SCOPED_TRACE(ersetzt ? "ersetzt durch eines mit beschreibbarem Verlauf" : "dasselbe Verzeichnis");
        t.reset();
        fs::current_path(hier);
        fs::remove_all(ordner);
        fs::remove_all(beiseite);
        oeffne_im_ordner();
        ASSERT_TRUE(t->oeffne(1, dreieck));
        t->tippe(1, "2");
        ASSERT_TRUE(t->oeffne(1, kreis));
        t->tippe(1, "3");
        schuetze(datei_verlauf, true);
        t->tippe(1, "4");
        ASSERT_EQ(fenster().label_speicherzeile->GetText(), geschuetzt);
        klicke(fenster().cb_zurueck);
        ASSERT_EQ(fenster().formelname, dreieck);
        ASSERT_EQ(fenster().label_speicherzeile->GetText(), geschuetzt);

        if (ersetzt) {
            const std::string verlauf = inhalt_von(ordner / datei_verlauf);
            fs::rename(ordner, beiseite);
            fs::create_directory(ordner);
            lege_datei_an(ordner / datei_verlauf, verlauf);
        }
        klicke(fenster().cb_vor);
        EXPECT_EQ(fenster().formelname, kreis);
        EXPECT_EQ(t->text(1), "3");
        // The step waits for no save: the line changes with the result of the one it handed over.
        t->warte();
        EXPECT_EQ(fenster().label_speicherzeile->GetText(), ersetzt ? "" : geschuetzt);
        EXPECT_EQ(zeile_gezeigt(), !ersetzt);
    }
}

} // namespace
