#pragma once
// The main window for the small-window tests: its menu handlers open them, its Activate handler re-reads
// the colour.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class MitHauptfenster : public testing::Test
{
  protected:
    void SetUp() override
    {
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
        ASSERT_NE(erzeuge_hauptfenster(), nullptr);
        f = hauptfenster;
    }
    void TearDown() override
    {
        loesche_hauptfenster();
        verarbeite();
        setze_arbeitsbereich_fuer_tests(std::nullopt);
    }

    // Close requests are posted: let the message loop deliver them, after the saves running beside.
    static void verarbeite()
    {
        if (hauptfenster) hauptfenster->warte_auf_hintergrund();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Form1_Zalvano* f = nullptr;
};

inline bool datei_da(const char* name)
{
    std::ifstream ein(name, std::ios::binary);
    return ein.good();
}

inline std::string lies_datei(const char* name)
{
    std::ifstream ein(name, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

inline void schreibe_datei(const char* name, const std::string& inhalt)
{
    std::ofstream aus(name, std::ios::binary);
    aus << inhalt;
}

// The text rows of a file, without line ends and without the empty lines that separate appended sections.
inline std::vector<std::string> zeilen_von(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    std::istringstream s(inhalt);
    for (std::string z; std::getline(s, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!z.empty()) zeilen.push_back(z);
    }
    return zeilen;
}

inline WColor hintergrund(const WWindow& w)
{
    const QColor c = qwidget(w)->palette().color(QPalette::Window);
    return {c.red(), c.green(), c.blue()};
}
