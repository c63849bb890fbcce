#pragma once
// Die Einstellungen gelesen, während ein anderer Faden die Sperre der Dateischicht hält wie ein Speichern
// daneben: der Leser antwortet aus dem, was der Prozess sich merkt, mit dem Vorgemerkten darüber.
#include "files/dateinamen.h"
#include "files/einstellungen.h"
#include "files/hintergrund.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Runs tu while another thread holds the file layer, as a save beside does.
template <class Tu> auto neben_einem_speichern(Tu&& tu)
{
    std::mutex m;
    std::condition_variable cv;
    bool gehalten = false, fertig = false;
    std::thread halter([&] {
        const auto dateischicht = sperre_dateischicht();
        std::unique_lock lock(m);
        gehalten = true;
        cv.notify_all();
        cv.wait(lock, [&] { return fertig; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return gehalten; });
    }
    struct Gibfrei
    {
        std::mutex& m;
        std::condition_variable& cv;
        bool& fertig;
        std::thread& halter;
        ~Gibfrei()
        {
            {
                const std::lock_guard lock(m);
                fertig = true;
                cv.notify_all();
            }
            halter.join();
        }
    } gibfrei{m, cv, fertig, halter};
    return tu();
}

// The file layer held by another thread, as by a save beside: the reader answers from what it remembers.
inline Zeilenliste lies_neben_einem_speichern()
{
    return neben_einem_speichern([] { return lese_geltende_einstellungen(datei_einstellungen); });
}
