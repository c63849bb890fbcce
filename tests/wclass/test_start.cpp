// What the window classes put off until it is needed: fonts and sizes of hidden controls, the menu bar's
// overflow arrow. Put off or not, the user must see the same.
#include "wclass/qt/wfenster_qt.h"
#include "wclass/qt/wstil_qt.h"
#include "wclass/wclass.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fenster
{
    WForm form;
    Fenster() { form.LoadWindow(nullptr, {0, 0, 0, 300, 200, "Test"}); }
};

// A Greek letter label as the main window makes them: auto-sized, in the Symbol font, visible or not.
void mache_buchstaben(WLabel& l, WForm& form, bool sichtbar)
{
    l.LoadWindow(&form, {1, 10, 30, 0, 8, "", sichtbar});
    l.SetFont("8.Symbol.CharSet=2");
    l.SetAutoSize(true);
}

TEST(VersteckteSteuerelemente, BuchstabeHatGezeigtSchriftUndGroesseWieSofortGesetzt)
{
    // Each way a hidden letter can come into use: shown then given a text, given a text then shown,
    // measured while still hidden, moved while hidden and then shown.
    enum class Weg { ZeigenDannText, TextDannZeigen, VerstecktMessen, VerschiebenDannZeigen };
    for (const Weg weg :
         {Weg::ZeigenDannText, Weg::TextDannZeigen, Weg::VerstecktMessen, Weg::VerschiebenDannZeigen}) {
        Fenster f;
        WLabel sofort, spaeter;
        mache_buchstaben(sofort, f.form, true);
        mache_buchstaben(spaeter, f.form, false);
        f.form.Show();
        sofort.SetText("a");
        switch (weg) {
        case Weg::ZeigenDannText:
            spaeter.SetVisible(true);
            spaeter.SetText("a");
            break;
        case Weg::TextDannZeigen:
            spaeter.SetText("a");
            spaeter.SetVisible(true);
            break;
        case Weg::VerstecktMessen:
            spaeter.SetText("a");
            break;
        case Weg::VerschiebenDannZeigen:
            spaeter.SetText("a");
            spaeter.SetLeft(40);
            spaeter.SetTop(50);
            spaeter.SetVisible(true);
            sofort.SetLeft(40);
            sofort.SetTop(50);
            break;
        }
        const WRect a = sofort.GetRectangle(), b = spaeter.GetRectangle();
        const int w = static_cast<int>(weg);
        EXPECT_EQ(b.left, a.left) << w;
        EXPECT_EQ(b.top, a.top) << w;
        EXPECT_GT(a.width, 0) << w;
        EXPECT_EQ(b.width, a.width) << w;
        EXPECT_EQ(b.height, a.height) << w;
        EXPECT_EQ(spaeter.GetDisplayText(), "α") << w;
        if (weg != Weg::VerstecktMessen) {
            EXPECT_EQ(qwidget(spaeter)->font(), qwidget(sofort)->font()) << w;
        }
        EXPECT_EQ(spaeter.GetFont(), "8.Symbol.CharSet=2") << w;
    }
}

TEST(VersteckteSteuerelemente, SpaetereSchriftGiltBeimZeigen)
{
    // Two fonts given while hidden: the last one is the one shown. A font given to a shown control
    // takes effect at once.
    Fenster f;
    WTextBox box;
    box.LoadWindow(&f.form, {2, 10, 10, 70, 13, "", false});
    f.form.Show();
    box.SetFont("6.MS Serif");
    box.SetFont("10.Arial.Bold");
    box.SetVisible(true);
    EXPECT_EQ(qwidget(box)->font(), zuQFont("10.Arial.Bold"));
    box.SetFont("8.Arial");
    EXPECT_EQ(qwidget(box)->font(), zuQFont("8.Arial"));
    box.SetVisible(false);
    box.SetFont("6.MS Serif");
    box.SetVisible(true);
    EXPECT_EQ(qwidget(box)->font(), zuQFont("6.MS Serif"));
}

std::vector<std::string> eintraege(WListBox& l)
{
    std::vector<std::string> e;
    for (int i = 0; i < l.GetCount(); ++i)
        e.push_back(l.GetString(i));
    return e;
}

TEST(VersteckteSteuerelemente, VersteckteListeSortiertWieEineGezeigte)
{
    // A hidden list may put off sorting in its names; whatever comes next (shown, counted, read, a
    // further name, a selection, emptied), it must hold what a shown list holds.
    const std::vector<std::string> erste = {"Zins", "apfel", "Äpfel", "Birne", "Maß"};
    const std::vector<std::string> zweite = {"Mass", "ähnlich", "apfel"};
    enum class Danach { Zeigen, Zaehlen, NochEinName, NochEinmalViele, Auswaehlen, Leeren };
    for (const Danach danach : {Danach::Zeigen, Danach::Zaehlen, Danach::NochEinName, Danach::NochEinmalViele,
                                Danach::Auswaehlen, Danach::Leeren}) {
        Fenster f;
        WListBox gezeigt, versteckt;
        gezeigt.LoadWindow(&f.form, {1, 10, 10, 100, 60, "", true, true, StilSortiert});
        versteckt.LoadWindow(&f.form, {2, 10, 10, 100, 60, "", false, true, StilSortiert});
        f.form.Show();
        for (WListBox* l : {&gezeigt, &versteckt}) {
            l->AddStrings(erste);
            switch (danach) {
            case Danach::Zeigen:
                l->SetVisible(true);
                break;
            case Danach::Zaehlen:
                break;
            case Danach::NochEinName:
                l->AddString("Birke");
                break;
            case Danach::NochEinmalViele:
                l->AddStrings(zweite);
                break;
            case Danach::Auswaehlen:
                l->SetSelected(2);
                break;
            case Danach::Leeren:
                l->Clear();
                l->AddStrings(zweite);
                break;
            }
        }
        const int d = static_cast<int>(danach);
        EXPECT_EQ(eintraege(versteckt), eintraege(gezeigt)) << d;
        EXPECT_EQ(versteckt.GetSelected(), gezeigt.GetSelected()) << d;
        EXPECT_EQ(qobject_cast<QListWidget*>(qwidget(versteckt))->count(), versteckt.GetCount()) << d;
    }
}

TEST(Anwendungsstil, UeberlaufpfeilWieImGrundstil)
{
    richte_anwendungsstil_ein();
    richte_anwendungsstil_ein(); // a second call changes nothing
    auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(stil, nullptr);
    for (const auto art :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon spaet = stil->standardIcon(art);
        const QIcon grund = stil->baseStyle()->standardIcon(art);
        EXPECT_FALSE(spaet.isNull());
        EXPECT_EQ(spaet.availableSizes(), grund.availableSizes());
        EXPECT_EQ(spaet.actualSize(QSize(16, 16)), grund.actualSize(QSize(16, 16)));
        EXPECT_EQ(spaet.pixmap(16).toImage(), grund.pixmap(16).toImage());
        const QIcon kopie = spaet; // copies share the picture once made
        EXPECT_EQ(kopie.pixmap(32).toImage(), grund.pixmap(32).toImage());
    }
    // Every other picture is the base style's own.
    EXPECT_EQ(stil->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
              stil->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

} // namespace
