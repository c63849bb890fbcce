// Typing on while the save after a pause fails, through a real X server: Xvfb with a German keymap, xdotool
// as keyboard and mouse, Qt's compose input method for dead keys, and a window manager whose focus rules
// matter (openbox, focus by click or following the mouse) or none. Run by unter_xvfb.sh.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "tests/app/unter_x.h"
#include "wclass/kodierung/rtf.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using namespace unter_x;

namespace {

std::string inhalt_von(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Whether the line showed at the moment of a click into the notes box.
class Klickbeobachter : public QObject
{
  public:
    Klickbeobachter(QWidget& ziel, WMessageLine& zeile) : ziel_(ziel), zeile_(zeile)
    {
        qApp->installEventFilter(this);
    }
    ~Klickbeobachter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::MouseButtonPress && w && (w == &ziel_ || ziel_.isAncestorOf(w))) {
            ++klicks;
            zeile_beim_klick = zeile_.GetVisible() && !qwidget(zeile_)->visibleRegion().isEmpty();
        }
        return false;
    }
    int klicks = 0;
    bool zeile_beim_klick = false;

  private:
    QWidget& ziel_;
    WMessageLine& zeile_;
};

class SpeicherzeileUnterX : public FensterUnterX
{
};

TEST_F(SpeicherzeileUnterX, KeineTasteGehtVerlorenUndDieZeileSagtWasMisslang)
{
    // "A", and the save at the pause fails; a click into the notes and more, a dead key among it; then
    // "Ich", a hesitation, "Hallo Welt" and Enter, for hesitations from a short one to one longer than the
    // pause that saves.
    const QString nach_dem_klick = QString::fromUtf8("zz\n Café\n");
    const double zoegern_s[] = {0.3, 0.9, 2.5, 3.5};
    QString erwartet = "A" + nach_dem_klick;
    for (std::size_t i = 0; i < std::size(zoegern_s); ++i)
        erwartet += "IchHallo Welt\n";

    for (const auto& [regel, name] :
         {std::pair{Fokusregel::keine_fensterverwaltung, "keine"}, std::pair{Fokusregel::klick, "klick"},
          std::pair{Fokusregel::folgt_der_maus, "folgt_der_maus"}}) {
        SCOPED_TRACE(name);
        Fensterverwaltung verwaltung(regel);
        ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().filename() != "rc.xml") fs::remove_all(e.path());
        std::ofstream("notizen.txt", std::ios::binary).flush();
        fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);

        Form1_Zalvano* f = erzeuge_hauptfenster();
        ASSERT_NE(f, nullptr);
        QWidget* notizen = qwidget(*f->rtb_notizen);
        notizen->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(notizen->window()));
        notizen->setFocus();
        // The pointer rests in the notes, below their lines: a click there puts the caret at the end.
        const QPoint zeiger = notizen->mapToGlobal(QPoint(notizen->width() / 2, notizen->height() - 20));
        const QStringList ort{QString::number(zeiger.x()), QString::number(zeiger.y())};

        // "A", then a rest longer than the pause that saves; the click comes once that save has failed and
        // the line shows.
        const QStringList vor_dem_klick =
            QStringList{"mousemove"} + ort +
            QStringList{"sleep", "0.2", "key", "--delay", "40", "A", "sleep", "2.6"};
        QStringList ablauf;
        ablauf << "mousemove" << ort << "click"
               << "1"
               << "sleep"
               << "0.3";
        ablauf << "key"
               << "--delay"
               << "40" << tasten(nach_dem_klick);
        for (const double s : zoegern_s) {
            ablauf << "key"
                   << "--delay"
                   << "40" << tasten("Ich") << "sleep" << QString::number(s);
            ablauf << "key"
                   << "--delay"
                   << "40" << tasten("Hallo Welt\n");
        }
        ablauf << "sleep"
               << "0.3";

        Meldungszaehler meldungen;
        Klickbeobachter klick(*notizen, *f->label_speicherzeile);
        ASSERT_EQ(unter_x::xdotool(vor_dem_klick), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->label_speicherzeile->GetVisible(); }, 30000))
            << "the save at the pause after \"A\" told nothing";
        QProcess xdotool;
        QObject::connect(&xdotool, &QProcess::finished, &meldungen, [&] { meldungen.schliesse_offene(); });
        xdotool.start("xdotool", ablauf);
        ASSERT_TRUE(xdotool.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 60000));
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
        (void)QTest::qWaitFor([&] { return f->rtb_notizen->GetText() == erwartet.toStdString(); }, 20000);
        // The pause after the last key saves all of it; its result, which sets the line, comes after.
        (void)QTest::qWaitFor(
            [&] { return lies_rtf(inhalt_von("notizen (2).txt")) == erwartet.toStdString(); }, 30000);
        f->warte_auf_hintergrund();

        EXPECT_EQ(f->rtb_notizen->GetText(), erwartet.toStdString());
        EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front();
        EXPECT_EQ(klick.klicks, 1);
        EXPECT_TRUE(klick.zeile_beim_klick);
        // What the line says is so: the read-only file stayed as it was, the notes went beside it at the
        // first pause, and every later pause says where they are.
        EXPECT_TRUE(f->label_speicherzeile->GetVisible());
        const std::string zeile = f->label_speicherzeile->GetDisplayText();
        EXPECT_EQ(zeile, "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".");
        EXPECT_EQ(inhalt_von("notizen.txt"), "");
        EXPECT_EQ(lies_rtf(inhalt_von("notizen (2).txt")), erwartet.toStdString());

        fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::owner_write);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
}

} // namespace
