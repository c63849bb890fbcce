// Typing on while a save waits for the disk, through a real X server (Xvfb with a German keymap, xdotool
// as keyboard, Qt's compose input method for dead keys): with fsync slowed down, and with another program
// holding the folder's lock. Every key shows within 100 ms of reaching the X server, in the order typed.
// Run by unter_xvfb.sh.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "tests/app/unter_x.h"
#include "tests/driver/treiber.h"
#include "wclass/kodierung/rtf.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using namespace unter_x;

namespace {

// A slow stick: every fsync of this process takes 1.5 s while it is set.
std::atomic<bool> fsync_langsam{false};

} // namespace

extern "C" int fsync(int fd)
{
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (fsync_langsam) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return echt(fd);
}

namespace {

std::string inhalt_von(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// For every key press that reaches the box: how long after the X server took it (its timestamp) the
// window's thread handled it. A constant offset between the two clocks drops out: a key is late by what it
// took beyond the quickest one.
class Tastenuhr : public QObject
{
  public:
    explicit Tastenuhr(QWidget& ziel) : ziel_(ziel) { qApp->installEventFilter(this); }
    ~Tastenuhr() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o == &ziel_) {
            const auto jetzt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
            versatz_.push_back(jetzt - static_cast<long long>(static_cast<QKeyEvent*>(e)->timestamp()));
        }
        return false;
    }
    std::size_t tasten() const { return versatz_.size(); }
    long long groesste_verspaetung_ms() const
    {
        if (versatz_.empty()) return 0;
        const auto [kleinster, groesster] = std::minmax_element(versatz_.begin(), versatz_.end());
        return *groesster - *kleinster;
    }

  private:
    QWidget& ziel_;
    std::vector<long long> versatz_;
};

// xdotool as the keyboard, beside the window's thread: keys arrive while that thread is busy, as a user's
// would.
bool tippe_unter_x(const QStringList& ablauf)
{
    return xdotool(ablauf, 60000).empty();
}

QStringList tippfolge(const QString& text)
{
    return QStringList{"key", "--delay", "40"} + tasten(text);
}

class HintergrundUnterX : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        std::ofstream("notizen.txt", std::ios::binary) << "Alt";
    }
    void TearDown() override
    {
        fsync_langsam = false;
        t.reset();
        QCoreApplication::processEvents();
    }
    // The window, active, the caret at the end of the notes.
    QWidget* oeffne()
    {
        t.emplace();
        QWidget* notizen = qwidget(*t->fenster().rtb_notizen);
        notizen->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(notizen->window())) return nullptr;
        notizen->setFocus();
        QTest::keyClick(notizen, Qt::Key_End, Qt::ControlModifier);
        return notizen;
    }
    std::string zeile() { return t->fenster().label_speicherzeile->GetDisplayText(); }
    std::optional<Treiber> t;
};

TEST_F(HintergrundUnterX, TastenWaehrendEinesLangsamenSpeicherns)
{
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    QWidget* notizen = oeffne();
    ASSERT_NE(notizen, nullptr);
    fsync_langsam = true;
    Tastenuhr uhr(*notizen);
    // " eins", a pause a little longer than the one that saves (2 s), then more while that save syncs, two
    // letters with the dead acute key among them.
    const std::string erwartet = "Alt eins zwei é drei Café";
    ASSERT_TRUE(tippe_unter_x(tippfolge(" eins") + QStringList{"sleep", "2.4"} +
                              tippfolge(QString::fromUtf8(" zwei é drei Café"))));
    (void)QTest::qWaitFor([&] { return t->fenster().rtb_notizen->GetText() == erwartet; }, 2000);
    EXPECT_EQ(t->fenster().rtb_notizen->GetText(), erwartet);
    EXPECT_GE(uhr.tasten(), 15u);
    EXPECT_LE(uhr.groesste_verspaetung_ms(), 100) << "a key waited for the save";
    EXPECT_EQ(zeile(), "");
    // "Beenden" while the pause's save still syncs: closing waits for it, then saves the latest text.
    t->fenster().menue_beenden->Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(lies_rtf(inhalt_von("notizen.txt")), erwartet) << inhalt_von("notizen.txt");
}

// Another program holds the folder's lock and does not let go. The notes' save waits for it half a second,
// then moves aside, and the line names the file at once; keys typed into a formula's box meanwhile and
// after are not held up by the history's writes.
TEST_F(HintergrundUnterX, FremdeSperreHaeltKeineTasteAuf)
{
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    QProcess halter;
    halter.start("flock", {fs::current_path().c_str(), "sleep", "60"});
    ASSERT_TRUE(halter.waitForStarted(10000));
    const int ordner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (::flock(ordner, LOCK_EX | LOCK_NB) != 0) return true;
            ::flock(ordner, LOCK_UN);
            return false;
        },
        10000));
    ::close(ordner);

    QWidget* notizen = oeffne();
    ASSERT_NE(notizen, nullptr);
    ASSERT_TRUE(tippe_unter_x(tippfolge(" neu")));
    const auto getippt = std::chrono::steady_clock::now();
    // The pause (2 s), the lock's wait (0.5 s) and room for a busy machine; a wait of seconds shows.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return zeile().find("\"notizen (2).txt\"") != std::string::npos; }, 4000))
        << zeile();
    EXPECT_LT(std::chrono::steady_clock::now() - getippt, std::chrono::milliseconds(4000));
    EXPECT_EQ(lies_rtf(inhalt_von("notizen (2).txt")), "Alt neu");
    EXPECT_EQ(inhalt_von("notizen.txt"), "Alt");

    ASSERT_TRUE(t->oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung"));
    QWidget* box = qwidget(*t->fenster().parameterbox(1));
    box->setFocus();
    Tastenuhr uhr(*box);
    ASSERT_TRUE(tippe_unter_x(tippfolge("1234567890")));
    (void)QTest::qWaitFor([&] { return t->fenster().parameterbox(1)->GetText() == "1234567890"; }, 2000);
    EXPECT_EQ(t->fenster().parameterbox(1)->GetText(), "1234567890");
    EXPECT_EQ(uhr.tasten(), 10u);
    EXPECT_LE(uhr.groesste_verspaetung_ms(), 100) << "a key waited for the lock";

    halter.kill();
    halter.waitForFinished(5000);
}

} // namespace
