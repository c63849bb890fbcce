#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A diverted message box, kept as copies so that it can be compared after the call that raised it
// is over.
struct Meldung
{
    std::string text, titel;
    WMessageBoxIcon icon;
};

class Hauptfenster : public testing::Test
{
  protected:
    // In the order of their appearance; a test that expects no message checks that this is empty.
    std::vector<Meldung> meldungen;
    void SetUp() override
    {
        // Fixed numbers make the placement independent of the real screen. The window needs them
        // when it is created, so a test that wants others sets them before oeffne().
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
        // The handler holds this fixture's address, so TearDown has to take it out before the
        // fixture is gone.
        WMessageBox::SetAbfang([this](const WString& t, const WString& c, WMessageBoxIcon i) {
            meldungen.push_back({t, c, i});
        });
    }
    void TearDown() override
    {
        // The window goes first, while the handler is still set: a message raised on closing then
        // lands in the vector and not on the screen.
        loesche_hauptfenster();
        WMessageBox::SetAbfang(nullptr);
        setze_arbeitsbereich_fuer_tests(std::nullopt);
    }
    // The caller gets a reference only; the window is removed by loesche_hauptfenster(), here or
    // in TearDown. The check is an EXPECT because gtest's ASSERT macros need a function returning
    // void.
    Form1_Zalvano& oeffne()
    {
        Form1_Zalvano* f = erzeuge_hauptfenster();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Runs start-up and event loop and returns the exit code. It blocks until something ends the
    // program, so a caller whose start succeeds must queue that beforehand.
    static int starte_programm_lauf()
    {
        // A writable array, as argv takes char* and a string literal is const; the null at the end
        // of argv is what C and C++ programs expect.
        char name[] = "zalvano";
        char* argv[] = {name, nullptr};
        return anwendung.Execute(1, argv);
    }
};

TEST_F(Hauptfenster, StartZeigtMathematikUndVersteckteRechenflaeche)
{
    Form1_Zalvano& f = oeffne();
    EXPECT_TRUE(f.GetVisible());
    EXPECT_EQ(f.GetText(), "Zalvano 1.0 - Formeln verstehen, Ergebnisse sofort");
    EXPECT_TRUE(f.lb_mathematik->GetVisible());
    EXPECT_TRUE(f.label_mathematik->GetVisible());
    // From 2, since list 1 is Mathematik, the one shown at the start.
    for (int g = 2; g <= 6; ++g)
        EXPECT_FALSE(f.fachliste(g)->GetVisible()) << g;
    // Entries per list in the order Mathematik, Physik, Chemie, Informatik, Biologie, Beruf; group
    // g stands at index g - 1. A list that gains or loses an entry needs its number changed here.
    const int anzahl[6] = {179, 216, 32, 6, 31, 152};
    for (int g = 1; g <= 6; ++g) {
        EXPECT_EQ(f.fachliste(g)->GetCount(), anzahl[g - 1]) << g;
        EXPECT_TRUE(f.fachliste(g)->GetEnabled()) << g;
    }
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
    EXPECT_FALSE(f.cb_reset->GetVisible());
    EXPECT_FALSE(f.cb_drucken->GetVisible());
    EXPECT_FALSE(f.pictb_1->GetVisible());
    EXPECT_TRUE(f.rtb_notizen->GetVisible());
    EXPECT_EQ(f.menue_suche_beruf->GetText(), "Beruf               Strg+F");
    // The list for Beruf is the one without a tool tip, which is why the caption table below has
    // no "Tipp lb_beruf".
    EXPECT_EQ(f.lb_beruf->GetToolTipText(), "");
    EXPECT_EQ(f.lb_physik->GetToolTipText(), "Wähle eine Berechnung");
    // Without a settings file: two decimals each, sound on, colour design.
    EXPECT_EQ(f.kommastellen_parameter, 2);
    EXPECT_EQ(f.kommastellen_ergebnis, 2);
    EXPECT_EQ(f.soundeffekt, 1);
    EXPECT_EQ(f.farbmodus, 1);
    // The extra parentheses are needed: braces do not keep the preprocessor from splitting a macro
    // argument at its commas.
    EXPECT_EQ(f.GetBackColor(), (WColor{255, 255, 204}));
    EXPECT_TRUE(meldungen.empty());
}

// The fixed captions as the window shows them after the start, word for word: the title, the menu, the
// labels and buttons and their tool tips.
TEST_F(Hauptfenster, FesteBeschriftungenStehenWieGeschrieben)
{
    // The key says where a text is read: "Menü X" is a menu title, "Menü X n" its n-th entry,
    // "Tipp x" the tool tip of widget x, and a bare label_ or cb_ name the widget's own text. The
    // runs of blanks belong to the captions and are compared too.
    const std::map<std::string, std::string> erwartet = {
        {"Titel", "Zalvano 1.0 - Formeln verstehen, Ergebnisse sofort"},
        {"Menü Programm", "Programm"},
        {"Menü Programm 1", "Programmhilfe            Strg+H"},
        {"Menü Programm 2", "Komplettliste               Strg+K"},
        {"Menü Programm 3", "Legende                     Strg+L"},
        {"Menü Programm 4", "Optionen                    Strg+O"},
        {"Menü Programm 5", "Rechner                     Strg+R"},
        {"Menü Programm 6", "Beenden                    Strg+Q"},
        {"Menü Suchen", "Suchen"},
        {"Menü Suchen 1", "Mathematik     Strg+M"},
        {"Menü Suchen 2", "Physik              Strg+P"},
        {"Menü Suchen 3", "Chemie            Strg+E"},
        {"Menü Suchen 4", "Informatik        Strg+I"},
        {"Menü Suchen 5", "Biologie            Strg+B"},
        {"Menü Suchen 6", "Beruf               Strg+F"},
        {"Menü Impressum", "Impressum"},
        {"Menü Impressum 1", "Info              Strg+F"},
        {"label_1", "Fachgebiete"},
        {"label_parameter_vorzeichen", "Berechnung mit Vorzeichenwechsel"},
        {"label_mathematik", "Mathematik"},
        {"label_physik", "Physik"},
        {"label_chemie", "Chemie"},
        {"label_informatik", "Informatik"},
        {"label_biologie", "Biologie"},
        {"label_beruf", "Beruf"},
        {"label_formel_", "Formel"},
        {"label_parametereingabe", "Parametereingabe"},
        {"label_ergebnis_1", "Ergebnis"},
        {"label_formel_umstellen", "Formel umstellen"},
        {"label_notizen", "Notizen"},
        {"cb_reset", "Berechnung verwerfen"},
        {"cb_drucken", "Berechnung drucken"},
        {"cb_mathematik", "Mathematik"},
        {"cb_physik", "Physik"},
        {"cb_chemie", "Chemie"},
        {"cb_informatik", "Informatik"},
        {"cb_biologie", "Biologie"},
        {"cb_beruf", "Beruf"},
        {"Tipp lb_mathematik", "Wähle eine Berechnung"},
        {"Tipp lb_physik", "Wähle eine Berechnung"},
        {"Tipp lb_chemie", "Wähle eine Berechnung"},
        {"Tipp lb_informatik", "Wähle eine Berechnung"},
        {"Tipp lb_biologie", "Wähle eine Berechnung"},
        {"Tipp cb_reset", "Hier können Sie alle Eingabefelder zurücksetzen"},
        {"Tipp cb_drucken", "Hier können Sie die Berechnung drucken"},
        {"Tipp rtb_notizen", "für Notizen aller Art"},
        {"Tipp textb_parameter_1", "Parameter eingeben"},
        {"Tipp textb_parameter_2", "Parameter eingeben"},
        {"Tipp textb_parameter_3", "Parameter eingeben"},
        {"Tipp textb_parameter_4", "Parameter eingeben"},
        {"Tipp textb_parameter_5", "Parameter eingeben"},
        {"Tipp textb_parameter_6", "Parameter eingeben"},
        {"Tipp textb_parameter_7", "Parameter eingeben"},
        {"Tipp textb_ergebnis", "Ergebnis der Berechnung"},
        {"Tipp cb_zurueck", "1 Formel zurück"},
        {"Tipp cb_vor", "1 Formel vorwärts"},
    };
    QWidget* w = qwidget(oeffne());
    std::map<std::string, std::string> gezeigt = {{"Titel", w->windowTitle().toStdString()}};
    for (QAction* eintrag : w->findChild<QMenuBar*>()->actions()) {
        const std::string menue = "Menü " + eintrag->menu()->title().toStdString();
        gezeigt[menue] = eintrag->menu()->title().toStdString();
        // Counts per menu and skips separators, so "Menü Programm 6" is the sixth real entry
        // however the menu is divided.
        int k = 0;
        for (QAction* a : eintrag->menu()->actions())
            if (!a->isSeparator()) gezeigt[menue + " " + std::to_string(++k)] = a->text().toStdString();
    }
    for (const auto& [name, text] : erwartet) {
        // Title and menus are already collected above; this loop looks up only widgets, by object
        // name. For "Tipp cb_reset" the first five characters are cut off and "cb_reset" is
        // searched.
        const bool tipp = name.starts_with("Tipp ");
        if (tipp || name.starts_with("label_") || name.starts_with("cb_")) {
            auto* element = w->findChild<QWidget*>(QString::fromStdString(tipp ? name.substr(5) : name));
            ASSERT_NE(element, nullptr) << name;
            auto* label = qobject_cast<QLabel*>(element);
            auto* knopf = qobject_cast<QAbstractButton*>(element);
            // The tool tip comes first because a button or label has both texts. A widget that is
            // neither label nor button yields an empty text and fails the comparison.
            gezeigt[name] = (tipp    ? element->toolTip()
                             : label ? label->text()
                             : knopf ? knopf->text()
                                     : QString())
                                .toStdString();
        }
    }
    // Reading with [] adds an empty text for a name that was not collected, so a missing menu
    // entry shows up as a difference here.
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(gezeigt[name], text) << name;
    // By now every expected name is in gezeigt, so the sizes can differ only through menu entries
    // the table does not know.
    EXPECT_EQ(gezeigt.size(), erwartet.size()) << "a menu entry more than the table holds";
}

TEST_F(Hauptfenster, JederFachknopfZeigtSeineListeUndVerstecktDieAnderen)
{
    Form1_Zalvano& f = oeffne();
    // Same order as the group numbers of fachliste() and fachlabel(), so button g - 1 belongs to
    // list g.
    WCommandButton* knoepfe[6] = {f.cb_mathematik, f.cb_physik,   f.cb_chemie,
                                  f.cb_informatik, f.cb_biologie, f.cb_beruf};
    const char* ueberschriften[6] = {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie", "Beruf"};
    for (int g = 1; g <= 6; ++g) {
        knoepfe[g - 1]->Click();
        // All six lists are checked after each click, so a list left over from the previous button
        // is found as well.
        for (int h = 1; h <= 6; ++h) {
            EXPECT_EQ(f.fachliste(h)->GetVisible(), g == h) << g << " " << h;
            EXPECT_EQ(f.fachlabel(h)->GetVisible(), g == h) << g << " " << h;
        }
        EXPECT_EQ(f.fachlabel(g)->GetText(), ueberschriften[g - 1]);
    }
}

// Clicking the button of the list already shown leaves it shown: hidden and shown again, the list and its
// heading would be repainted whole for nothing.
TEST_F(Hauptfenster, FachknopfDerGezeigtenListeVerstecktSieNicht)
{
    // Counts the hide events of the widget it is installed on. Returning false lets the event go
    // on, so the widget behaves as it would without the filter.
    struct Verstecken : QObject
    {
        int mal = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide) ++mal;
            return false;
        }
    };
    Form1_Zalvano& f = oeffne();
    // Physik is shown before the filters are installed, so only what the second click does is
    // counted.
    f.cb_physik->Click();
    Verstecken liste, ueberschrift;
    qwidget(*f.lb_physik)->installEventFilter(&liste);
    qwidget(*f.label_physik)->installEventFilter(&ueberschrift);
    f.cb_physik->Click();
    EXPECT_EQ(liste.mal, 0);
    EXPECT_EQ(ueberschrift.mal, 0);
    EXPECT_TRUE(f.lb_physik->GetVisible());
    // The counter-check: a real change of list is counted once, so the zeros above do not come
    // from a filter that sees nothing.
    f.cb_chemie->Click();
    EXPECT_EQ(liste.mal, 1);
    EXPECT_FALSE(f.lb_physik->GetVisible());
    EXPECT_TRUE(f.lb_chemie->GetVisible());
}

TEST_F(Hauptfenster, StrgFSuchtInBerufAuchAusDenNotizen)
{
    Form1_Zalvano& f = oeffne();
    f.rtb_notizen->SetFocus();
    // The key goes to the notes box itself, which has to pass it on as a shortcut and not take it
    // as input; hence the check below that the notes stay empty.
    QTest::keyClick(qwidget(*f.rtb_notizen), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(f.lb_beruf->GetVisible());
    EXPECT_FALSE(f.lb_mathematik->GetVisible());
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
    EXPECT_FALSE(f.fenster_info->IsValid()); // Ctrl+F never opens the information window
}

TEST_F(Hauptfenster, PlatzierungNachDemArbeitsbereich)
{
    struct Fall
    {
        WArbeitsbereich bereich;
        int links, oben;
    };
    // The expected values fit centring 1024 x 768 on the right and bottom edges, with 0 as the
    // lower limit: (1280 - 1024) / 2 = 128, while (600 - 768) / 2 = -84 becomes 0.
    const Fall faelle[] = {
        {{0, 0, 1280, 1024}, 128, 128},
        {{100, 0, 1280, 1024}, 128, 128}, // the left edge does not shift the window
        {{0, 0, 1000, 768}, 0, 0},        // would be -12: kept inside the work area
        {{0, 0, 1024, 741}, 0, 0},        // would be -13
        {{0, 0, 1280, 600}, 128, 0},
    };
    for (const Fall& fall : faelle) {
        setze_arbeitsbereich_fuer_tests(fall.bereich);
        Form1_Zalvano& f = oeffne();
        const WRect r = f.GetRectangle();
        EXPECT_EQ(r.left, fall.links) << fall.bereich.right;
        EXPECT_EQ(r.top, fall.oben) << fall.bereich.bottom;
        // The placement is worked out for a new window, so each case removes its own before the
        // next work area is set.
        loesche_hauptfenster();
    }
}

TEST_F(Hauptfenster, ZuSchmalerArbeitsbereichEndetMitCodeEins)
{
    // One less than the 1000 at which the placement test still gets a window. The start fails
    // before any event loop, so no timer is needed to end it.
    setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 999, 768});
    EXPECT_EQ(starte_programm_lauf(), 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Bildschirmauflösung\nminimal 1024 x 768");
    EXPECT_EQ(meldungen[0].titel, "ZV_Hauptfenster");
    EXPECT_EQ(meldungen[0].icon, MBError);
    EXPECT_EQ(hauptfenster, nullptr);
}

// A start-up that ends before the notes are loaded leaves every file of the program as it found it.
TEST_F(Hauptfenster, AbgebrochenerStartSchreibtKeineDatei)
{
    // Written and read back in binary, so the RTF escape and the line end are compared byte for
    // byte.
    const std::string notiz = "{\\rtf1\\ansi Einkauf: \\'c4pfel\\par}\r\n";
    {
        std::ofstream aus("notizen.txt", std::ios::binary);
        aus << notiz;
    }
    setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 999, 768});
    EXPECT_EQ(starte_programm_lauf(), 1);
    std::ifstream ein("notizen.txt", std::ios::binary);
    const std::string danach((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(danach, notiz);
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator("."))
        dateien.push_back(e.path().filename().string());
    // Also catches a file newly made by the failed start, such as settings or a backup; this needs
    // a working folder that was empty before.
    EXPECT_EQ(dateien, std::vector<std::string>{"notizen.txt"});
}

// Qt's standard dialogs (print, message boxes) speak German like the rest of the program.
TEST_F(Hauptfenster, QtsEigeneDialogeSindDeutsch)
{
    QString abbrechen, drucken;
    // The timer fires once the event loop runs, thus after the start-up. The captured locals
    // outlive it, as the run returns only after the click on Beenden.
    QTimer::singleShot(0, [&] {
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
        abbrechen = knoepfe.button(QDialogButtonBox::Cancel)->text();
        // Asks the loaded translations directly, so no print dialog has to open.
        drucken = QCoreApplication::translate("QPrintDialog", "Print");
        hauptfenster->menue_beenden->Click();
    });
    EXPECT_EQ(starte_programm_lauf(), 0);
    EXPECT_EQ(abbrechen.toStdString(), "Abbrechen");
    EXPECT_EQ(drucken.toStdString(), "Drucken");
}

TEST_F(Hauptfenster, BeendenUndSchliessfeldEndenMitCodeNull)
{
    QTimer::singleShot(0, [] { hauptfenster->menue_beenden->Click(); });
    EXPECT_EQ(starte_programm_lauf(), 0);
    // The first run must have removed its window, as a second one starts in the same process.
    EXPECT_EQ(hauptfenster, nullptr);

    // Posted, not sent, so the close is handled by the event loop as one from the desktop is; Qt
    // deletes a posted event itself.
    QTimer::singleShot(0, [] { QCoreApplication::postEvent(qwidget(*hauptfenster), new QCloseEvent); });
    EXPECT_EQ(starte_programm_lauf(), 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Hauptfenster, NotizenUeberlebenDenNeustart)
{
    Form1_Zalvano& f = oeffne();
    // Typed, as a user does: text the program sets is no edit and is not saved.
    QWidget* w = qwidget(*f.rtb_notizen);
    // Sends each character as a key press with key code 0, so only its text counts. One QChar per
    // press is enough, as the characters used each fit into one UTF-16 unit.
    const auto tippe = [w](const QString& text) {
        for (const QChar c : text) { // QTest's own key clicks know only ASCII
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &druck);
        }
    };
    tippe(QString::fromUtf8("Prüfung am Montag: {Formel} C:\\daten"));
    QTest::keyClick(w, Qt::Key_Return);
    // Puts in the tab character expected before "Zeile 2" below.
    QTest::keyClick(w, Qt::Key_Tab, Qt::ControlModifier);
    tippe(QString::fromUtf8("Zeile 2 – 5 €"));
    // From here on neither f nor w may be used; the second window has to get the text from what
    // was saved.
    f.Destroy();
    loesche_hauptfenster();
    Form1_Zalvano& g = oeffne();
    // Backslash and braces are control characters in RTF, and the umlaut, dash and euro sign lie
    // outside ASCII: each would be lost or changed by a save that does not escape it.
    EXPECT_EQ(g.rtb_notizen->GetText(), "Prüfung am Montag: {Formel} C:\\daten\n\tZeile 2 – 5 €");
}

TEST_F(Hauptfenster, NotizenMitLangemWortUndVielenZeilenBleibenKlein)
{
    // A word without a blank stays one line (the box scrolls sideways), and many line breaks do not cost a
    // paragraph each: both took minutes and gigabytes at start-up when they were large.
    const std::string wort(5000, 'A');
    const std::string zeilen(50000, '\n');
    {
        std::ofstream aus("notizen.txt", std::ios::binary);
        aus << wort << zeilen;
    }
    Form1_Zalvano& f = oeffne();
    auto* feld = qobject_cast<QPlainTextEdit*>(qwidget(*f.rtb_notizen));
    ASSERT_NE(feld, nullptr);
    // The line count below is read from the layout, so the window is shown and its events handled
    // first.
    f.Show();
    QCoreApplication::processEvents();
    const QTextBlock erste = feld->document()->firstBlock();
    ASSERT_NE(erste.layout(), nullptr);
    EXPECT_EQ(erste.layout()->lineCount(), 1);
    // 50000 line breaks in at most 1000 blocks means that a block holds about 50 lines on average;
    // the comparison below makes sure that none is lost by it.
    EXPECT_LE(feld->document()->blockCount(), 1000);
    EXPECT_EQ(f.rtb_notizen->GetText(), wort + zeilen);
}

TEST_F(Hauptfenster, KleineFensterSchliessenEinanderNachTabelle)
{
    // Legend and info may stand open together; which windows close depends on the one being
    // opened.
    Form1_Zalvano& f = oeffne();
    f.menue_legende->Click();
    f.menue_info->Click();
    f.menue_hilfe->Click(); // closes info, leaves the legend
    // Lets closing that is still queued take effect before the windows are asked whether they
    // exist.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.fenster_legende->IsValid());
    EXPECT_TRUE(f.fenster_hilfe->IsValid());
    EXPECT_FALSE(f.fenster_info->IsValid());
    f.menue_optionen->Click(); // closes legend, help and info
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.fenster_optionen->IsValid());
    EXPECT_FALSE(f.fenster_legende->IsValid());
    EXPECT_FALSE(f.fenster_hilfe->IsValid());
    // Closing the main window takes the open small window with it, and the program ends only then.
    f.Destroy();
    // The object itself still exists after Destroy() and may be asked; TearDown deletes it.
    EXPECT_FALSE(f.IsValid());
}

TEST_F(Hauptfenster, KomplettlisteOhneSeiteMeldetFehlendenBrowser)
{
    // No page lies in the working folder here, and that alone leads to the message about the
    // browser.
    Form1_Zalvano& f = oeffne();
    f.menue_komplettliste->Click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Ein Internetbrowser muß eingerichtet sein !");
    EXPECT_EQ(meldungen[0].titel, "Fehler");
}

TEST_F(Hauptfenster, KomplettlisteGehtAlsAbsoluterPfadAnDenDesktop)
{
    {
        // The inner block closes the file, so the page is complete before the menu entry looks for
        // it.
        std::ofstream seite("zalvano_alle_formeln.html");
        seite << "<!DOCTYPE html><title>x</title>";
    }
    std::vector<std::string> geoeffnet;
    // Takes the place of the real start, so no browser opens; the true after the comma reports it
    // as successful, and no message follows.
    setze_start_abfang([&](const WString& was) { return geoeffnet.push_back(was), true; });
    Form1_Zalvano& f = oeffne();
    f.menue_komplettliste->Click();
    // The handler refers to the local vector and TearDown does not remove it, so it has to go
    // here, before the first check that can leave the test.
    setze_start_abfang(nullptr);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], (std::filesystem::current_path() / "zalvano_alle_formeln.html").string());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Hauptfenster, OhneRechnerKommtDieMeldung)
{
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", std::filesystem::current_path().string().c_str()); // a directory without programs
    Form1_Zalvano& f = oeffne();
    f.menue_rechner->Click();
    // PATH holds for the whole process, so it is restored before an ASSERT can end the test early.
    qputenv("PATH", pfad);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Der Windows Rechner ist nicht installiert !");
    EXPECT_EQ(meldungen[0].titel, "Fehler");
}

// The program ignores the signal of a file grown beyond its limit, for its own saves; a calculator it starts
// gets the default. The stand-in, first on PATH, writes the signals it ignores.
TEST_F(Hauptfenster, GestarteterRechnerErbtDasIgnorierteDateigroessensignalNicht)
{
    {
        // The shell reads its own status, because read is built in and needs no further process. A
        // line "SigIgn: 0000000000001000" is split into name and value, and the value, a
        // hexadecimal mask, goes into the file.
        std::ofstream skript("xcalc");
        skript << "#!/bin/sh\n"
                  "while read -r name wert; do\n"
                  "  [ \"$name\" = SigIgn: ] && echo \"$wert\" > ignoriert\n"
                  "done < /proc/self/status\n";
    }
    std::filesystem::permissions("xcalc", std::filesystem::perms::owner_all);
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", std::filesystem::current_path().string().c_str());
    // Quit follows the click at once: the calculator is not waited for and may still be running
    // when the program has ended.
    QTimer::singleShot(0, [] {
        hauptfenster->menue_rechner->Click();
        WExeApplication::Quit(0);
    });
    const int code = starte_programm_lauf();
    qputenv("PATH", pfad);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(meldungen.empty());
    // A file not yet there reads as an empty text, so it can be polled from the start.
    const auto lies_maske = [] {
        std::ifstream ein("ignoriert");
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    };
    // The started program runs on its own; its line is complete with the line break.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lies_maske().find('\n') != std::string::npos; }, 20000));
    const std::string maske = lies_maske();
    // Signal n is bit n - 1 of the mask. On x86 Linux SIGXFSZ is 25, so the bit is 0x1000000: a
    // mask of 0000000001001000 would fail, 0000000000001000 passes.
    EXPECT_EQ(std::stoull(maske, nullptr, 16) & (1ull << (SIGXFSZ - 1)), 0u) << maske;
}

} // namespace
