// The driver program end to end: commands on standard input, JSON on standard output, exit codes; and the
// class Treiber in-process, as tests hold it.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace {

struct Lauf
{
    int code;
    std::string ausgabe;
};

Lauf starte(const std::string& befehle)
{
    {
        std::ofstream e("befehle.txt");
        e << befehle;
    }
    FILE* p = popen((std::string(ZV_TREIBER) + " . < befehle.txt 2>fehler.txt").c_str(), "r");
    std::string aus;
    std::array<char, 4096> b{};
    size_t n;
    while ((n = fread(b.data(), 1, b.size(), p)) > 0)
        aus.append(b.data(), n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, aus};
}

TEST(Treiber, OeffnetTipptUndZeigtAlsJson)
{
    const Lauf l = starte("einstellung KOMMA ergebnis 1\n"
                          "oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\n"
                          "option 3\ntippe 1 15\ntippe 2 30\nzeige\nbeende\n");
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(
        l.ausgabe.find("\"formel\":\"Kaufmännisches Rechnen - Prozentrechnung\",\"gruppe\":1,\"option\":3"),
        std::string::npos)
        << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\"optionen\":[\"nach P\",\"nach p\",\"nach G\"]"), std::string::npos);
    EXPECT_NE(l.ausgabe.find(
                  "\"ergebnis\":{\"beschriftung\":\"G - Grundwert\",\"symbol\":\"\",\"text\":\"200,0\"}"),
              std::string::npos)
        << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\"bild\":\"m_3_3\""), std::string::npos);
    EXPECT_NE(l.ausgabe.find("{\"zeile\":3,\"beschriftung\":null,\"symbol\":\"\",\"text\":null,\"icon\":103"),
              std::string::npos);
}

// Started from another directory, as the start script starts it from the repository root, the program
// finds the complete list and the sound beside itself: no message about a missing browser.
TEST(Treiber, FindetKomplettlisteUndTonNebenDemProgramm)
{
    const Lauf l = starte("komplettliste\nton\nbeende\n");
    EXPECT_EQ(l.code, 0);
    const std::string seite = std::filesystem::path(ZV_TREIBER).parent_path() / "zalvano_alle_formeln.html";
    EXPECT_EQ(l.ausgabe, "{\"geoeffnet\":\"" + seite + "\",\"meldungen\":\"\"}\n{\"ton\":true}\n");
}

// "drucke" prints the page the print button prints into a PDF file, replacing an old one; a file that
// cannot be written ends the run with 2.
TEST(Treiber, DrucktDieBerechnungInEinePdfDatei)
{
    {
        std::ofstream alt("seite.pdf");
        alt << "alt";
    }
    const Lauf l = starte("oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\ntippe 1 200\ntippe 2 15\n"
                          "drucke seite.pdf\nbeende\n");
    EXPECT_EQ(l.code, 0);
    std::ifstream pdf("seite.pdf", std::ios::binary);
    std::string anfang(5, '\0');
    pdf.read(anfang.data(), 5);
    EXPECT_EQ(anfang, "%PDF-");
    EXPECT_EQ(starte("oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\ndrucke fehlt/seite.pdf\n").code, 2);
    std::ifstream fehler("fehler.txt");
    const std::string meldungen((std::istreambuf_iterator<char>(fehler)), std::istreambuf_iterator<char>());
    EXPECT_NE(meldungen.find("nicht gedruckt: fehlt/seite.pdf\n"), std::string::npos) << meldungen;
}

TEST(Treiber, UnbekanntesEndetMitZwei)
{
    EXPECT_EQ(starte("hupe\n").code, 2);
    EXPECT_EQ(starte("oeffne 1 Gibt es nicht\n").code, 2);
    EXPECT_EQ(starte("option 16\n").code, 2);
    EXPECT_EQ(starte("zeige\n").code, 0);
}

// Two drivers at once, whichever goes first: each frees the window it made, and the one left still drives
// its own window, is the program's main window and has its boxes collected.
TEST(Treiber, GibtSeinFensterFreiNebenEinemAnderen)
{
    // A window's widget goes from the event loop, once its object has been deleted.
    const auto geloescht = [](const QPointer<QWidget>& w) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    };
    for (const bool aelterer_zuerst : {true, false}) {
        SCOPED_TRACE(aelterer_zuerst ? "aelterer zuerst" : "neuerer zuerst");
        std::optional<Treiber> t[2];
        t[0].emplace();
        t[1].emplace();
        const QPointer<QWidget> w[2] = {qwidget(t[0]->fenster()), qwidget(t[1]->fenster())};
        ASSERT_NE(w[0], w[1]);
        const int weg = aelterer_zuerst ? 0 : 1;
        const int bleibt = 1 - weg;
        t[weg].reset();
        EXPECT_TRUE(geloescht(w[weg]));
        ASSERT_FALSE(w[bleibt].isNull());
        EXPECT_EQ(hauptfenster, &t[bleibt]->fenster());
        ASSERT_TRUE(t[bleibt]->oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung"));
        t[bleibt]->tippe(1, "200");
        t[bleibt]->tippe(2, "15");
        EXPECT_EQ(t[bleibt]->ergebnis(), "30,00");
        // A box that really opened is ended at once: a lost collector shows as a failure, not as a wait.
        WMessageBox::SetShownHook([](WForm* besitzer, const WString&) { WMessageBox::CloseAll(besitzer); });
        setze_start_abfang([](const WString&) { return false; });
        t[bleibt]->fenster().menue_komplettliste->Click();
        setze_start_abfang(nullptr);
        WMessageBox::SetShownHook(nullptr);
        EXPECT_NE(t[bleibt]->meldungen().find(Texttabelle::meldung_kein_browser), std::string::npos);
        t[bleibt].reset();
        EXPECT_TRUE(geloescht(w[bleibt]));
        EXPECT_EQ(hauptfenster, nullptr);
    }
}

} // namespace
