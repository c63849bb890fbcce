#pragma once
// Die Einstellungen gelesen, während ein anderer Faden die Sperre der Dateischicht hält wie ein Speichern
// daneben: der Leser antwortet aus dem, was der Prozess sich merkt, mit dem Vorgemerkten darüber.
#include "files/dateinamen.h"
#include "files/einstellungen.h"
#include "files/hintergrund.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// The file layer held by another thread, as by a save beside: the reader answers from what it remembers.
inline Zeilenliste lies_neben_einem_speichern()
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
    Zeilenliste liste = lese_geltende_einstellungen(datei_einstellungen);
    {
        const std::lock_guard lock(m);
        fertig = true;
        cv.notify_all();
    }
    halter.join();
    return liste;
}
