#include "wclass/qt/wfenster_qt.h"
#include "wclass/wclass.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small window with one control of each kind the tests need.
struct Testfenster
{
    WForm form;
    WTextBox box;
    WLabel symbol;
    WListBox liste;
    WOptionButton o1, o2, o3, vorzeichen;
    std::vector<std::string> spur;

    Testfenster()
    {
        form.LoadWindow(nullptr, {0, 0, 0, 300, 200, "Test"});
        box.LoadWindow(&form, {1, 10, 10, 70, 13, "", true, true, StilRechtsbuendig});
        box.SetTextLimit(4);
        symbol.LoadWindow(&form, {2, 10, 30, 0, 8});
        symbol.SetFont("8.Symbol.CharSet=2");
        symbol.SetAutoSize(true);
        liste.LoadWindow(&form, {3, 10, 50, 100, 60, "", true, true, StilSortiert});
        o1.LoadWindow(&form, {4, 120, 10, 40, 10, "eins", true, true, StilGruppenanfang});
        o2.LoadWindow(&form, {5, 120, 22, 40, 10, "zwei"});
        o3.LoadWindow(&form, {6, 120, 34, 40, 10, "drei"});
        vorzeichen.LoadWindow(&form, {7, 120, 46, 40, 10, "+", true, true, StilGruppenanfang});
        box.SetEventHandler(ChangeEvent,
                            [this](WObject*, WEventData*) { return spur.push_back("Change"), false; });
        box.SetEventHandler(KeyUpEvent,
                            [this](WObject*, WEventData*) { return spur.push_back("KeyUp"), false; });
        box.SetEventHandler(CharacterPressEvent, [this](WObject*, WEventData* d) {
            spur.push_back("Char:" + std::to_string(static_cast<int>(d->character)));
            return d->character == 'x'; // refuses x
        });
        form.Show();
    }
    QWidget* boxwidget() { return qwidget(box); }
};

TEST(Textfeld, ProgrammtextLoestKeinChangeAus)
{
    Testfenster t;
    t.box.SetText("123456789"); // longer than the limit: the limit binds the user only
    EXPECT_EQ(t.box.GetText(), "123456789");
    EXPECT_TRUE(t.spur.empty());
}

TEST(Textfeld, GetipptesZeichenGibtGenauEinChangeVorDemKeyUp)
{
    Testfenster t;
    QTest::keyClick(t.boxwidget(), Qt::Key_5);
    EXPECT_EQ(t.box.GetText(), "5");
    EXPECT_EQ(t.spur, (std::vector<std::string>{"Char:53", "Change", "KeyUp"}));
}

TEST(Textfeld, AbgelehntesZeichenWirdNichtEingefuegt)
{
    Testfenster t;
    QTest::keyClick(t.boxwidget(), Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(t.box.GetText(), "");
    EXPECT_EQ(t.spur, (std::vector<std::string>{"Char:120", "KeyUp"}));
}

TEST(Textfeld, ErsetztesZeichenWirdStattDesGetipptenEingefuegt)
{
    Testfenster t;
    t.box.SetEventHandler(CharacterPressEvent, [](WObject*, WEventData* d) {
        if (d->character == '.') d->character = ',';
        return false;
    });
    QTest::keyClick(t.boxwidget(), '1');
    QTest::keyClick(t.boxwidget(), '.');
    EXPECT_EQ(t.box.GetText(), "1,");
    EXPECT_EQ(t.spur, (std::vector<std::string>{"Char:49", "Change", "KeyUp", "Char:44", "Change", "KeyUp"}));
    // The limit binds the replaced character as it binds any typed one.
    QTest::keyClicks(t.boxwidget(), "2..");
    EXPECT_EQ(t.box.GetText(), "1,2,");
    QTest::keyClick(t.boxwidget(), '.');
    EXPECT_EQ(t.box.GetText(), "1,2,");
}

TEST(Textfeld, TextlimitGiltNurFuerDieEingabe)
{
    Testfenster t;
    QTest::keyClicks(t.boxwidget(), "123456");
    EXPECT_EQ(t.box.GetText(), "1234");
    // A longer text set by the program can still be shortened by the user.
    t.box.SetText("1234567");
    QTest::keyClick(t.boxwidget(), Qt::Key_End);
    QTest::keyClick(t.boxwidget(), Qt::Key_Backspace);
    EXPECT_EQ(t.box.GetText(), "123456");
}

TEST(Textfeld, KeinKeyUpFuerAutoRepeat)
{
    Testfenster t;
    QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1", true);
    QApplication::sendEvent(t.boxwidget(), &wiederholt);
    EXPECT_TRUE(t.spur.empty());
    QKeyEvent echt(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1", false);
    QApplication::sendEvent(t.boxwidget(), &echt);
    EXPECT_EQ(t.spur, std::vector<std::string>{"KeyUp"});
}

TEST(Textfeld, BackspaceUndStrgVKommenAlsSteuerzeichen)
{
    Testfenster t;
    QTest::keyClick(t.boxwidget(), Qt::Key_Backspace);
    QTest::keyClick(t.boxwidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_GE(t.spur.size(), 2u);
    EXPECT_EQ(t.spur[0], "Char:8");
    EXPECT_NE(std::find(t.spur.begin(), t.spur.end(), "Char:22"), t.spur.end());
}

TEST(Textfeld, EingefuegterZeilenumbruchEntfaellt)
{
    // The box holds one line: what is read and what is stored must be the same text.
    struct Fall
    {
        const char* vorher;
        int cursor;
        QString einfuegen;
        const char* nachher;
        int cursor_nachher;
    };
    const Fall faelle[] = {
        {"", 0, QStringLiteral("12\n34"), "1234", 4},
        {"", 0, QStringLiteral("1\r\n2\r3\n"), "123", 3},
        {"59", 1, QStringLiteral("\n6\n"), "569", 2},
    };
    for (const Fall& f : faelle) {
        Testfenster t;
        t.box.SetTextLimit(0);
        t.box.SetText(f.vorher);
        auto* feld = qobject_cast<QLineEdit*>(t.boxwidget());
        ASSERT_NE(feld, nullptr);
        feld->setCursorPosition(f.cursor);
        feld->insert(f.einfuegen); // what a paste does with the clipboard's text
        EXPECT_EQ(t.box.GetText(), f.nachher) << f.einfuegen.toStdString();
        EXPECT_EQ(feld->cursorPosition(), f.cursor_nachher) << f.einfuegen.toStdString();
    }
}

// The notes box of a small window.
struct Notizfenster
{
    WForm form;
    WRichTextBox notizen;
    Notizfenster()
    {
        form.LoadWindow(nullptr, {0, 0, 0, 300, 200, "Notizen"});
        notizen.LoadWindow(&form, {1, 10, 10, 258, 102, "", true, true, StilWaagrechtRollen});
        form.Show();
    }
    QPlainTextEdit* feld() { return qobject_cast<QPlainTextEdit*>(qwidget(notizen)); }
};

TEST(Notizfeld, LangesWortOhneLeerzeichenBleibtEineZeile)
{
    // The box scrolls sideways: a word wider than the box is not wrapped (wrapping it costs time that grows
    // with the square of its length).
    Notizfenster n;
    n.notizen.SetText(std::string(3000, 'A') + "\nB");
    QCoreApplication::processEvents();
    const QTextBlock erste = n.feld()->document()->firstBlock();
    ASSERT_NE(erste.layout(), nullptr);
    EXPECT_EQ(erste.layout()->lineCount(), 1);
    EXPECT_EQ(n.notizen.GetText(), std::string(3000, 'A') + "\nB");
}

TEST(Notizfeld, VieleZeilenTeilenSichAbsaetzeUndBleibenZeilen)
{
    // One paragraph per line costs a few hundred bytes a line: millions of line breaks took gigabytes.
    struct Fall
    {
        std::string text;
        int hoechstens_absaetze;
    };
    std::string gemischt;
    for (int i = 0; i < 20000; ++i)
        gemischt += (i % 7 ? std::string(i % 50, 'x') : std::string()) + "\n";
    const Fall faelle[] = {
        {std::string(100000, '\n'), 1000},
        {gemischt, 2000},
        {std::string(3000, '\n'), 3001},                        // a few thousand lines stay as typed
        {std::string(5000, '\n') + std::string(5000, 'A'), 60}, // the long last line stays whole
    };
    for (const Fall& f : faelle) {
        Notizfenster n;
        n.notizen.SetText(f.text);
        EXPECT_LE(n.feld()->document()->blockCount(), f.hoechstens_absaetze);
        EXPECT_EQ(n.notizen.GetText(), f.text);
        EXPECT_EQ(n.notizen.GetTextLength(), static_cast<int>(f.text.size()));
        EXPECT_EQ(n.notizen.GetLineFromChar(static_cast<int>(f.text.size())),
                  static_cast<int>(std::count(f.text.begin(), f.text.end(), '\n')));
    }
}

TEST(Notizfeld, GeschuetztesLeerzeichenBleibtBeimBearbeiten)
{
    // A plain text of the document turns it into a blank; what the box gives back is what it shows.
    Notizfenster n;
    n.notizen.SetText("a\u00A0b\nc");
    QTest::keyClick(n.feld(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(n.feld(), "!");
    EXPECT_EQ(n.notizen.GetText(), "a\u00A0b\nc!");
}

TEST(Symbolschrift, TextBleibtLateinischAnzeigeIstGriechisch)
{
    Testfenster t;
    t.symbol.SetText("a");
    EXPECT_EQ(t.symbol.GetText(), "a");
    EXPECT_EQ(t.symbol.GetDisplayText(), "α");
    t.symbol.SetText("DpW");
    EXPECT_EQ(t.symbol.GetDisplayText(), "ΔπΩ");
}

TEST(Symbolschrift, ZeichenAusserhalbDesAlphabets)
{
    Testfenster t;
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"´", "×"}, {"¥", "∞"}, {"Ö", "√"}, {"£", "≤"}, {"³", "≥"}, {"FÚ", "Φ∨"}, {"¦", "ƒ"}, {"1 ", "1 "}};
    for (const auto& [code, anzeige] : faelle) {
        t.symbol.SetText(code);
        EXPECT_EQ(t.symbol.GetText(), code);
        EXPECT_EQ(t.symbol.GetDisplayText(), anzeige) << code;
    }
}

TEST(Symbolschrift, AutomatischeBreiteEndetMitDemLetztenSichtbarenZeichen)
{
    // A letter label that fills its ground must not paint its trailing blank over the text beside it.
    Testfenster t;
    t.symbol.SetTransparent(false);
    t.symbol.SetText("a");
    const int breite = t.symbol.GetRectangle().width;
    for (const char* code : {"a ", "a  "}) {
        t.symbol.SetText(code);
        EXPECT_EQ(t.symbol.GetRectangle().width, breite) << code;
    }
    t.symbol.SetText("a b");
    EXPECT_GT(t.symbol.GetRectangle().width, breite);
}

TEST(Liste, SortiertDeutschOhneGrossKlein)
{
    Testfenster t;
    for (const char* s : {"Zins", "apfel", "Äpfel", "Birne", "ähnlich", "Mass", "Maß"})
        t.liste.AddString(s);
    std::vector<std::string> reihe;
    for (int i = 0; i < t.liste.GetCount(); ++i)
        reihe.push_back(t.liste.GetString(i));
    EXPECT_EQ(reihe, (std::vector<std::string>{"ähnlich", "apfel", "Äpfel", "Birne", "Mass", "Maß", "Zins"}));
    EXPECT_EQ(t.liste.GetSelected(), -1);
    t.liste.SetSelected(3);
    EXPECT_EQ(t.liste.GetString(t.liste.GetSelected()), "Birne");
    EXPECT_EQ(t.liste.GetString(99), "");
}

TEST(Liste, SortiertAuchGriechischUndSonderzeichen)
{
    // Upper-case Latin-1 letters with accents, signs in that range, Greek and ß: the order is German,
    // case-insensitive, umlauts with their base letter, ß as ss, everything else by its lower-case code.
    Testfenster t;
    t.liste.AddStrings({"Ωmega", "Zeta", "Éclair", "éclair", "×Mal", "Straße", "STRASSE", "Σumme", "Öl", "ÖL",
                        "Ohm", "µ-Wert", "Ärger", "arg", "ÜBER", "ubar"});
    std::vector<std::string> reihe;
    for (int i = 0; i < t.liste.GetCount(); ++i)
        reihe.push_back(t.liste.GetString(i));
    EXPECT_EQ(reihe, (std::vector<std::string>{"arg", "Ärger", "Ohm", "Öl", "ÖL", "Straße", "STRASSE", "ubar",
                                               "ÜBER", "Zeta", "µ-Wert", "×Mal", "Éclair", "éclair", "Σumme",
                                               "Ωmega"}));
}

TEST(Liste, MehrereAufEinmalWieEinzelnEingefuegt)
{
    const std::vector<std::string> namen = {"Zins",    "apfel", "Äpfel", "Birne",
                                            "ähnlich", "Mass",  "Maß",   "apfel"};
    Testfenster einzeln, zusammen;
    for (const std::string& n : namen)
        einzeln.liste.AddString(n);
    zusammen.liste.AddStrings(namen);
    ASSERT_EQ(zusammen.liste.GetCount(), einzeln.liste.GetCount());
    for (int i = 0; i < einzeln.liste.GetCount(); ++i)
        EXPECT_EQ(zusammen.liste.GetString(i), einzeln.liste.GetString(i)) << i;
    // Into a filled list each one finds its place among the others.
    zusammen.liste.AddStrings({"Birke", "Zahl"});
    EXPECT_EQ(zusammen.liste.GetString(zusammen.liste.AddString("Birkenholz") - 1), "Birke");
    EXPECT_EQ(zusammen.liste.GetString(zusammen.liste.GetCount() - 1), "Zins");
}

TEST(Liste, LinkeTasteMeldetSichVorDerAuswahl)
{
    Testfenster t;
    t.liste.AddString("eins");
    t.liste.AddString("zwei");
    int auswahl_beim_druck = -2;
    t.liste.SetEventHandler(LeftButtonDownEvent, [&](WObject*, WEventData*) {
        auswahl_beim_druck = t.liste.GetSelected();
        return false;
    });
    auto* l = qobject_cast<QAbstractItemView*>(qwidget(t.liste));
    const QRect r = l->visualRect(l->model()->index(1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(auswahl_beim_druck, -1);
    EXPECT_EQ(t.liste.GetSelected(), 1);
}

// Where a list repaints itself: every region painted on it is collected.
struct Malspur : QObject
{
    QRegion gemalt;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST(Liste, FokuswechselMaltNurDieAktuelleZeile)
{
    // Gaining or losing the focus changes only the focus frame of the current line: the other names are
    // not laid out and painted again.
    Testfenster t;
    for (const char* s : {"a1", "a2", "a3", "a4", "a5", "a6", "a7"})
        t.liste.AddString(s);
    auto* l = qobject_cast<QAbstractItemView*>(qwidget(t.liste));
    QWidget* fenster = l->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    t.liste.SetSelected(1);
    const QRect aktuell = l->visualRect(l->model()->index(1, 0));
    const QRect fern = l->visualRect(l->model()->index(5, 0));
    ASSERT_TRUE(l->viewport()->rect().contains(fern));
    for (const auto& [wohin, name] :
         {std::pair{qwidget(t.liste), "hinein"}, std::pair{t.boxwidget(), "hinaus"}}) {
        QCoreApplication::processEvents();
        Malspur spur;
        l->viewport()->installEventFilter(&spur);
        wohin->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(l->hasFocus(), wohin == qwidget(t.liste)) << name;
        QCoreApplication::processEvents();
        l->viewport()->removeEventFilter(&spur);
        EXPECT_TRUE(spur.gemalt.intersects(aktuell)) << name;
        EXPECT_FALSE(spur.gemalt.intersects(fern)) << name;
    }
}

// The tip shown when the pointer rests on a point of the list, as Qt asks the list's viewport for it.
QString tipp_bei(QAbstractItemView* l, QPoint p)
{
    QHelpEvent e(QEvent::ToolTip, p, l->viewport()->mapToGlobal(p));
    QCoreApplication::sendEvent(l->viewport(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(Liste, GekuerzterNameZeigtSichGanzNurAlsTippUnterDemZeiger)
{
    Testfenster t;
    const std::string lang = "Mechanik - Wurf - schräger Wurf - Geschwindigkeit in der Höhe des Abwurfs";
    t.liste.AddStrings({"kurz", lang, "zuletzt"});
    auto* l = qobject_cast<QAbstractItemView*>(qwidget(t.liste));
    QCoreApplication::processEvents(); // laid out
    const QRect kurz = l->visualRect(l->model()->index(0, 0));
    const QRect gekuerzt = l->visualRect(l->model()->index(1, 0));
    ASSERT_EQ(t.liste.GetString(1), lang);
    ASSERT_GT(QFontMetrics(l->font()).horizontalAdvance(QString::fromStdString(lang)), gekuerzt.width());
    EXPECT_EQ(tipp_bei(l, kurz.center()), "");
    EXPECT_EQ(tipp_bei(l, QPoint(kurz.center().x(), l->viewport()->height() - 2)), ""); // below the names
    EXPECT_EQ(tipp_bei(l, gekuerzt.center()).toStdString(), lang);
    // The list itself stays as it was: no tip stored with its names, nothing selected.
    for (int i = 0; i < l->model()->rowCount(); ++i)
        EXPECT_FALSE(l->model()->index(i, 0).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(t.liste.GetSelected(), -1);
    QToolTip::hideText();
}

TEST(Optionsknoepfe, KlickPrueftNurDieEigeneGruppe)
{
    Testfenster t;
    t.vorzeichen.SetChecked(true);
    t.o1.SetChecked(true);
    int klicks = 0;
    t.o2.SetEventHandler(ClickEvent, [&](WObject*, WEventData*) { return ++klicks, false; });
    t.o2.Click();
    EXPECT_FALSE(t.o1.GetChecked());
    EXPECT_TRUE(t.o2.GetChecked());
    EXPECT_TRUE(t.vorzeichen.GetChecked()); // another group
    t.o2.Click();                           // a second click keeps it checked
    EXPECT_TRUE(t.o2.GetChecked());
    EXPECT_EQ(klicks, 2);
    // The program may uncheck every button.
    t.o2.SetChecked(false);
    EXPECT_FALSE(t.o1.GetChecked() || t.o2.GetChecked() || t.o3.GetChecked());
}

TEST(Form, CloseIstGepostetUndDestroyMeldetSich)
{
    Testfenster t;
    std::vector<std::string> spur;
    t.form.SetEventHandler(CloseEvent, [&](WObject*, WEventData*) {
        spur.push_back("Close");
        t.form.Destroy();
        return true;
    });
    t.form.SetEventHandler(DestroyEvent,
                           [&](WObject*, WEventData*) { return spur.push_back("Destroy"), false; });
    t.form.Close();
    EXPECT_TRUE(spur.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(spur, (std::vector<std::string>{"Close", "Destroy"}));
    EXPECT_FALSE(t.form.IsValid());
}

// Ein kurzer Ton (16 Bit, mono, 8 kHz, stumm) als Wave-Datei.
void schreibe_ton(const char* name)
{
    const std::uint32_t proben = 800, daten = proben * 2;
    std::ofstream f(name, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + daten);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(daten);
    const std::string stille(daten, '\0');
    f.write(stille.data(), static_cast<std::streamsize>(stille.size()));
}

// Endet der Prozess, während Qt einen Ton noch lädt, hängt das Programm beim Beenden: nach Play ist der
// Ton geladen, nicht mehr im Laden.
TEST(Medienspieler, TonIstNachPlayFertigGeladen)
{
    schreibe_ton("ton.wav");
    WForm form;
    form.LoadWindow(nullptr, {0, 0, 0, 100, 100});
    WMediaPlayer spieler;
    spieler.LoadWindow(&form, {1, 0, 0, 10, 10});
    EXPECT_FALSE(spieler.Play("fehlt.wav"));
    ASSERT_TRUE(spieler.Play("ton.wav"));
    QObject* ton = nullptr;
    for (QObject* o : qwidget(form)->findChildren<QObject*>())
        if (std::string(o->metaObject()->className()) == "QSoundEffect") ton = o;
    if (!ton) GTEST_SKIP() << "ohne Qt Multimedia gebaut";
    constexpr int laedt = 1; // QSoundEffect::Loading
    EXPECT_NE(ton->property("status").toInt(), laedt);
}

// Every change of a form's size raises SizeEvent, maximizing and restoring too, and its client area has the
// new size by then: a handler lays its controls out for the size the window has.
TEST(Form, GroesseMeldetSichMitDerNeuenKlientflaeche)
{
    WForm form;
    form.LoadWindow(nullptr, {0, 0, 0, 300, 200, "Test"});
    std::vector<WRect> gemeldet;
    form.SetEventHandler(SizeEvent, [&](WObject*, WEventData*) {
        return gemeldet.push_back(form.GetClientRectangle()), false;
    });
    form.Show();
    QWidget* w = qwidget(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const struct
    {
        const char* name;
        std::function<void()> tue;
        std::function<bool()> fertig;
    } schritte[] = {
        {"kleiner", [&] { w->resize(240, 150); }, [&] { return w->size() == QSize(240, 150); }},
        {"maximiert", [&] { w->showMaximized(); }, [&] { return w->isMaximized(); }},
        {"wiederhergestellt", [&] { w->showNormal(); }, [&] { return !w->isMaximized(); }},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.name);
        const QSize vorher = w->size();
        gemeldet.clear();
        s.tue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.fertig() && w->size() != vorher && !gemeldet.empty(); }));
        EXPECT_EQ(gemeldet.back(), (WRect{0, 0, w->width(), w->height()}));
        EXPECT_EQ(gemeldet.back(), form.GetClientRectangle());
    }
}

TEST(Menue, ErsterEintragEinerTasteGewinnt)
{
    WMenu m;
    WPopupMenu* p = m.AddPopup("P");
    WMenuItem* a = p->AddItem(1, "a");
    WMenuItem* b = p->AddItem(2, "b");
    int welcher = 0;
    a->SetEventHandler(ClickEvent, [&](WObject*, WEventData*) { return welcher = 1, false; });
    b->SetEventHandler(ClickEvent, [&](WObject*, WEventData*) { return welcher = 2, false; });
    m.SetAcceleratorTable({{'F', 1}, {'F', 2}});
    EXPECT_TRUE(m.TranslateAccelerator('F'));
    EXPECT_EQ(welcher, 1);
    EXPECT_FALSE(m.TranslateAccelerator('G'));
}

} // namespace
