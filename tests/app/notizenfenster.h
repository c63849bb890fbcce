#pragma once
// The main window as the tests of its notes drive it: boxes collected instead of shown, keys typed into the
// notes box as a user types them, the line under the notes read, and a whole program run for a signal.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

inline std::string inhalt_von(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void lege_an(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// What a folder holds: every name, sorted, so a temporary file left behind shows too; none for a folder that
// is not there.
inline std::vector<std::string> namen_in(const std::filesystem::path& verzeichnis)
{
    std::vector<std::string> namen;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec))
        namen.push_back(it->path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A pause in typing: the save handed on, then waited for, with its result told, as the user sees it a
// moment later.
inline void pausiere(Form1_Zalvano& f)
{
    f.speichere_notizen();
    f.warte_auf_hintergrund();
}

class Notizenfenster : public testing::Test
{
  protected:
    std::vector<std::string> meldungen; // the boxes, in their order
    void SetUp() override
    {
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
        WMessageBox::SetAbfang(
            [this](const WString& t, const WString&, WMessageBoxIcon) { meldungen.push_back(t); });
    }
    void TearDown() override
    {
        loesche_hauptfenster();
        // The windows a later one took the main window's place from are the test's too.
        while (!ersetzte().empty()) {
            delete ersetzte().back();
            ersetzte().pop_back();
        }
        QCoreApplication::processEvents();
        WMessageBox::SetAbfang(nullptr);
        setze_arbeitsbereich_fuer_tests(std::nullopt);
    }
    static Form1_Zalvano& oeffne()
    {
        behalte_hauptfenster();
        Form1_Zalvano* f = erzeuge_hauptfenster();
        if (!f) throw std::runtime_error("kein Hauptfenster");
        return *f;
    }
    // As the user types: at the end of what the box holds; a line break with Enter.
    static void tippe(Form1_Zalvano& f, const QString& text)
    {
        QWidget* w = qwidget(*f.rtb_notizen);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : text) {
            if (c == u'\n') {
                QTest::keyClick(w, Qt::Key_Return);
                continue;
            }
            // QTest's own key clicks know only ASCII.
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &druck);
            QCoreApplication::sendEvent(w, &los);
        }
    }
    // What the main window's line says about saves nobody asked for.
    static std::string zeile(Form1_Zalvano& f) { return f.text_der_speicherzeile(); }
    // The program's own run, as main starts it: a signal ends it with its exit code.
    static int starte_programm_lauf()
    {
        char name[] = "zalvano";
        char* argv[] = {name, nullptr};
        behalte_hauptfenster();
        return anwendung.Execute(1, argv);
    }
    // That run, which the signal ends as it should, with no box while ending: what it wrote on standard
    // error, where the reasons go then.
    std::string laufe_bis_zum_signal(int signal)
    {
        testing::internal::CaptureStderr();
        const int code = starte_programm_lauf();
        const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 128 + signal);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        return fehlerausgabe;
    }

  private:
    // A new main window takes the place of the one open before, which the test may still use: it is deleted
    // at the end of the test.
    static std::vector<Form1_Zalvano*>& ersetzte()
    {
        static std::vector<Form1_Zalvano*> fenster;
        return fenster;
    }
    static void behalte_hauptfenster()
    {
        if (hauptfenster) ersetzte().push_back(hauptfenster);
        hauptfenster = nullptr;
    }
};
