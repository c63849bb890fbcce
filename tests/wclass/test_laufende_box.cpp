// A box or dialog runs its own event loop: nothing that arrives there frees a window that holds it. Each test
// runs a real QMessageBox (or the print dialog) under the offscreen platform and acts inside its loop.
#include "tests/gemeinsam/reihen.h"
#include "wclass/wclass.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// As the program's small windows: the Close handler destroys the window.
class Kleinfenster : public WForm
{
  public:
    int schliessen = 0, zerstoeren = 0;

    bool lade(WForm* eltern)
    {
        SetEventHandler(CloseEvent, [this](WObject*, WEventData*) {
            ++schliessen;
            Destroy();
            return true;
        });
        SetEventHandler(DestroyEvent, [this](WObject*, WEventData*) { return ++zerstoeren, false; });
        if (!LoadWindow(eltern, {0, 0, 0, 200, 120, "Test"})) return false;
        Show();
        return true;
    }
    ~Kleinfenster() override { RemoveAllEventHandlers(); }
};

// Everything posted until now (a close request, a Destroy made again) has been delivered, and deferred
// deletes have run as the box's own loop would run them: posted events keep their order.
bool stelle_gepostetes_zu()
{
    auto da = std::make_shared<bool>(false);
    WExeApplication::Post([da] { *da = true; });
    return QTest::qWaitFor([&] { return *da; });
}

class LaufendeBox : public testing::Test
{
  protected:
    void SetUp() override
    {
        WMessageBox::SetAbfang(nullptr);
        WPrintDialog::SetPdfZiel("");
    }
    void TearDown() override { WMessageBox::SetShownHook(nullptr); }

    // A real box of besitzer; drinnen acts inside its loop, then the box ends as if the user closed it
    // (CloseAll of besitzer as it stands then). Returns once Message has returned.
    void zeige_box(WForm*& besitzer, const std::function<void(QDialog* box)>& drinnen)
    {
        const WString text = "Die Box läuft.";
        WMessageBox::SetShownHook([&](WForm* b, const WString& t) {
            EXPECT_EQ(t, text);
            ++gezeigt;
            EXPECT_EQ(b, besitzer);
            gesehen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!gesehen) {
                ADD_FAILURE() << "no box runs";
                WMessageBox::CloseAll(besitzer);
                return;
            }
            drinnen(gesehen);
            WMessageBox::CloseAll(besitzer);
            beende_noch_laufende();
        });
        WMessageBox::Message(besitzer, text, "Titel", MBInformation);
        EXPECT_EQ(gezeigt, 1);
    }

    // So a failing test ends instead of waiting for a box nobody closes.
    void beende_noch_laufende()
    {
        if (!gesehen || gesehen->isHidden()) return;
        ADD_FAILURE() << "the box still runs";
        gesehen->done(QDialog::Rejected);
    }

    int gezeigt = 0;
    QPointer<QDialog> gesehen;
};

// A close request and Destroy wait while a box in the window runs, the window's own or that of a window
// loaded inside it; once the box has ended they are made again, and the window goes.
enum class Besitz { eigene, kind };
enum class Anfrage { schliessen, zerstoeren, beides };
struct Anfragefall
{
    const char* name;
    Besitz besitz;
    Anfrage anfrage;
};

class AnfrageWartet : public LaufendeBox, public testing::WithParamInterface<Anfragefall>
{
};

TEST_P(AnfrageWartet, BisDieBoxEndet)
{
    const Anfragefall& fall = GetParam();
    Kleinfenster fenster, kind;
    ASSERT_TRUE(fenster.lade(nullptr));
    if (fall.besitz == Besitz::kind) {
        ASSERT_TRUE(kind.lade(&fenster));
    }
    WForm* besitzer = fall.besitz == Besitz::eigene ? static_cast<WForm*>(&fenster) : &kind;
    const bool schliessen = fall.anfrage != Anfrage::zerstoeren;
    const bool zerstoeren = fall.anfrage != Anfrage::schliessen;

    zeige_box(besitzer, [&](QDialog*) {
        EXPECT_TRUE(WMessageBox::IsRunning(besitzer));
        if (schliessen) fenster.Close();
        ASSERT_TRUE(stelle_gepostetes_zu());
        if (zerstoeren) fenster.Destroy();
        ASSERT_TRUE(stelle_gepostetes_zu());
        // The box still runs in its window: nothing of the request has happened yet.
        EXPECT_TRUE(fenster.IsValid());
        EXPECT_TRUE(besitzer->IsValid());
        EXPECT_TRUE(fenster.GetVisible());
        EXPECT_EQ(fenster.schliessen, 0);
        EXPECT_EQ(fenster.zerstoeren, 0);
    });
    EXPECT_FALSE(WMessageBox::IsRunning(besitzer));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.IsValid(); }));
    // Once: a close handler that destroys leaves nothing for the Destroy that waited with it.
    EXPECT_EQ(fenster.schliessen, schliessen ? 1 : 0);
    EXPECT_EQ(fenster.zerstoeren, 1);
    EXPECT_FALSE(kind.IsValid());
    ASSERT_TRUE(stelle_gepostetes_zu());
    EXPECT_EQ(fenster.schliessen, schliessen ? 1 : 0);
    EXPECT_EQ(fenster.zerstoeren, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnfrageWartet,
    testing::Values(Anfragefall{"EigeneBoxSchliessen", Besitz::eigene, Anfrage::schliessen},
                    Anfragefall{"EigeneBoxZerstoeren", Besitz::eigene, Anfrage::zerstoeren},
                    Anfragefall{"EigeneBoxBeides", Besitz::eigene, Anfrage::beides},
                    Anfragefall{"BoxDesKindesSchliessen", Besitz::kind, Anfrage::schliessen},
                    Anfragefall{"BoxDesKindesZerstoeren", Besitz::kind, Anfrage::zerstoeren},
                    Anfragefall{"BoxDesKindesBeides", Besitz::kind, Anfrage::beides}),
    [](const testing::TestParamInfo<Anfragefall>& i) { return std::string(i.param.name); });

// A destructor cannot wait: the object of the box's window, or of the window that holds it, goes while the
// box runs. The box ends as if the user had closed it, its Message returns, and it is freed only then.
class DestruktorBeendetBox : public LaufendeBox, public testing::WithParamInterface<Besitz>
{
};

TEST_P(DestruktorBeendetBox, UndGibtSieErstNachIhremLaufFrei)
{
    auto fenster = std::make_unique<Kleinfenster>();
    Kleinfenster kind;
    ASSERT_TRUE(fenster->lade(nullptr));
    if (GetParam() == Besitz::kind) {
        ASSERT_TRUE(kind.lade(fenster.get()));
    }
    WForm* besitzer = GetParam() == Besitz::eigene ? static_cast<WForm*>(fenster.get()) : &kind;

    zeige_box(besitzer, [&](QDialog* box) {
        fenster.reset();
        if (GetParam() == Besitz::eigene) besitzer = nullptr;
        // Ended, not freed: its exec still runs further up the stack.
        ASSERT_FALSE(gesehen.isNull());
        EXPECT_TRUE(box->isHidden());
        EXPECT_FALSE(WMessageBox::IsRunning(besitzer));
    });
    EXPECT_TRUE(gesehen.isNull());
    EXPECT_FALSE(kind.IsValid());
}

INSTANTIATE_TEST_SUITE_P(Faelle, DestruktorBeendetBox, testing::Values(Besitz::eigene, Besitz::kind),
                         [](const testing::TestParamInfo<Besitz>& i) {
                             return std::string(i.param == Besitz::eigene ? "EigenesFenster"
                                                                          : "Elternfenster");
                         });

// CloseAll ends the boxes of its owner now, as the user would, and only those.
TEST_F(LaufendeBox, CloseAllBeendetDieBoxenDesBesitzers)
{
    Kleinfenster fenster, anderes;
    ASSERT_TRUE(fenster.lade(nullptr));
    ASSERT_TRUE(anderes.lade(nullptr));
    WForm* besitzer = &fenster;
    zeige_box(besitzer, [&](QDialog* box) {
        EXPECT_TRUE(WMessageBox::IsRunning(&fenster));
        EXPECT_FALSE(WMessageBox::IsRunning(&anderes));
        EXPECT_FALSE(WMessageBox::IsRunning(nullptr));
        WMessageBox::CloseAll(&anderes);
        WMessageBox::CloseAll(nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(WMessageBox::IsRunning(&fenster));
        WMessageBox::CloseAll(&fenster);
        EXPECT_TRUE(box->isHidden());
        EXPECT_FALSE(WMessageBox::IsRunning(&fenster));
    });
    EXPECT_TRUE(gesehen.isNull());
    EXPECT_TRUE(fenster.IsValid());
    EXPECT_TRUE(anderes.IsValid());
}

// A word wider than the box may be (a folder name of 125 characters) breaks inside itself: every character
// of the text stands in the rows the box shows, each row inside the box, the box inside the screen. The box
// keeps its title, icon and OK, and its text is the text as given, as a copy of all of it gives it.
TEST_F(LaufendeBox, EinWortBreiterAlsDieBoxBrichtInSichUm)
{
    Kleinfenster fenster;
    ASSERT_TRUE(fenster.lade(nullptr));
    const std::string name = "Physik_Abschlusspruefung_Formelsammlung_Elektrotechnik_und_Mechanik_2026_mit_"
                             "Loesungen_und_Hinweisen_zur_Nachpruefung_im_Juli";
    ASSERT_EQ(name.size(), 125u);
    const WString text =
        "Die Datei \"zalv.ini\" konnte nicht gespeichert werden. Das Dateisystem des Ordners "
        "\"/media/stick/f1/" +
        name + "\" ist nur lesbar eingehängt. Sie bleibt, wie sie war.";
    const QString voll = QString::fromStdString(text);
    bool gezeigt = false;
    WMessageBox::SetShownHook([&](WForm* b, const WString&) {
        gezeigt = true;
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no box runs";
            WMessageBox::CloseAll(b);
            return;
        }
        EXPECT_EQ(box->windowTitle(), "Fehler");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_NE(box->button(QMessageBox::Ok), nullptr);
        EXPECT_EQ(box->text(), voll);
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());

        // Shown once, in rows that can be read: as the text's document lays them out.
        QTextEdit* zeigt = nullptr;
        for (QWidget* w : box->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == voll)
                ADD_FAILURE() << "a label that lets a word run past its edge";
            if (auto* t = qobject_cast<QTextEdit*>(w)) {
                EXPECT_EQ(zeigt, nullptr) << "the text shown twice";
                zeigt = t;
            }
        }
        if (zeigt) {
            EXPECT_EQ(zeigt->toPlainText(), voll);
            const int breite = zeigt->viewport()->width();
            QStringList reihen;
            for (QTextBlock b = zeigt->document()->begin(); b.isValid(); b = b.next())
                for (int i = 0; i < b.layout()->lineCount(); ++i) {
                    const QTextLine z = b.layout()->lineAt(i);
                    reihen << b.text().mid(z.textStart(), z.textLength()).trimmed(); // the blanks it broke at
                    EXPECT_LE(z.naturalTextWidth(), breite) << reihen.back().toStdString();
                }
            EXPECT_GT(reihen.size(), 2);
            EXPECT_TRUE(zeigen_den_text(reihen, voll, false));
            EXPECT_LE(zeigt->document()->size().height(), zeigt->viewport()->height());
            EXPECT_EQ(zeigt->verticalScrollBar()->maximum(), 0) << "rows out of sight";
            EXPECT_TRUE(box->rect().contains(zeigt->geometry()));

            // Selected with the mouse from its first character to its last, and copied.
            QWidget* flaeche = zeigt->viewport();
            const QPoint anfang(0, 1), ende(flaeche->width() - 1, flaeche->height() - 1);
            QGuiApplication::clipboard()->clear();
            QTest::mousePress(flaeche, Qt::LeftButton, Qt::NoModifier, anfang);
            QTest::mouseMove(flaeche, ende);
            QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::NoModifier, ende);
            QTest::keyClick(zeigt, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), voll);
        }
        WMessageBox::CloseAll(b);
    });
    WMessageBox::Message(&fenster, text, "Fehler", MBError);
    EXPECT_TRUE(gezeigt);
}

// A close request made inside the first box waits for the last: a second box that opens and ends inside
// the first does not let it through.
TEST_F(LaufendeBox, AnfrageWartetAufDieLetzteBox)
{
    Kleinfenster fenster;
    ASSERT_TRUE(fenster.lade(nullptr));
    WForm* besitzer = &fenster;
    bool zweite_gezeigt = false;
    zeige_box(besitzer, [&](QDialog*) {
        fenster.Close();
        ASSERT_TRUE(stelle_gepostetes_zu());
        // Its own hook: the second box ends as soon as it runs.
        WMessageBox::SetShownHook([&](WForm* b, const WString&) {
            zweite_gezeigt = true;
            WMessageBox::CloseAll(b);
        });
        WMessageBox::Message(&fenster, "Die zweite Box.", "Titel", MBInformation);
        WMessageBox::SetShownHook(nullptr);
        EXPECT_TRUE(zweite_gezeigt);
        ASSERT_TRUE(stelle_gepostetes_zu());
        EXPECT_TRUE(fenster.IsValid());
        EXPECT_EQ(fenster.schliessen, 0);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.IsValid(); }));
    EXPECT_EQ(fenster.schliessen, 1);
    EXPECT_EQ(fenster.zerstoeren, 1);
}

// The print dialog keeps its owner's window as a box does; cancelled, it prints nothing, and the close that
// waited goes through.
TEST_F(LaufendeBox, DruckdialogHaeltSeinFenster)
{
    Kleinfenster fenster;
    ASSERT_TRUE(fenster.lade(nullptr));
    WPrintDialog druck;
    druck.SetOwner(&fenster);
    int gezeigt_druck = 0;
    WMessageBox::SetShownHook([&](WForm* b, const WString& titel) {
        ++gezeigt_druck;
        EXPECT_EQ(b, &fenster);
        EXPECT_EQ(titel, "Berechnung drucken");
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_TRUE(qobject_cast<QPrintDialog*>(dialog.data()));
        fenster.Close();
        EXPECT_TRUE(stelle_gepostetes_zu());
        fenster.Destroy();
        EXPECT_TRUE(stelle_gepostetes_zu());
        EXPECT_TRUE(fenster.IsValid());
        EXPECT_EQ(fenster.schliessen, 0);
        EXPECT_EQ(fenster.zerstoeren, 0);
        if (dialog) dialog->reject(); // as the user cancelling
    });
    EXPECT_FALSE(druck.Print(WDruckseite{}, "Berechnung drucken"));
    EXPECT_EQ(gezeigt_druck, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.IsValid(); }));
    EXPECT_EQ(fenster.schliessen, 1);
    EXPECT_EQ(fenster.zerstoeren, 1);
}

// A signal ends the program with a box open: its loop is left as every other, and the box does not hold
// the end.
TEST_F(LaufendeBox, SignalBeendetDasProgrammBeiOffenerBox)
{
    class Programm : public WExeApplication
    {
      public:
        Kleinfenster fenster;
        std::vector<std::string> spur;
        Programm()
        {
            SetEventHandler(RunEvent, [this](WObject*, WEventData* d) {
                fenster.lade(nullptr);
                WExeApplication::SetEndingHandler([this] { spur.push_back("Ende"); });
                WExeApplication::Post([this] {
                    WMessageBox::Message(&fenster, "Die Box läuft.", "Titel", MBInformation);
                    spur.push_back("Box zurück");
                });
                d->exitCode = RunMessageLoop();
                WExeApplication::SetEndingHandler(nullptr);
                return true;
            });
        }
    } programm;
    // Only so that a box which holds the end fails the test instead of hanging it; gone with the test.
    QObject waechter;
    WMessageBox::SetShownHook([&](WForm* b, const WString&) {
        EXPECT_EQ(b, &programm.fenster);
        programm.spur.push_back("Box");
        QTimer::singleShot(60000, &waechter, [&] {
            ADD_FAILURE() << "the box held the end";
            WMessageBox::CloseAll(&programm.fenster);
            WExeApplication::Quit(1);
        });
        ::raise(SIGTERM);
    });
    char name[] = "test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(programm.Execute(1, argv), 128 + SIGTERM);
    EXPECT_EQ(programm.spur, (std::vector<std::string>{"Box", "Ende", "Box zurück"}));
    EXPECT_TRUE(programm.fenster.IsValid());
}

} // namespace
