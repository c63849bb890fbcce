/*
 * Runs queued jobs one after another on a single background thread, holding the lock of the file
 * layer during each, and hands their results back to the window's thread. A job enters through
 * gib_auf, arbeite runs it, and a non-empty result waits in the list until stelle_zu calls it.
 * Queue, flags and results are shared under the mutex m, which is released while jobs and results
 * run, so both may queue further jobs.
 */
#include "files/hintergrund.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <new>
#include <pthread.h>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::mutex dateischicht;

struct Eintrag
{
    unsigned long long auftraggeber;
    std::string familie, art;
    Hintergrundauftraege::Auftrag auftrag;
};

struct Zugestellt
{
    unsigned long long auftraggeber;
    Hintergrundauftraege::Ergebnis ergebnis;
};

// Der eine Faden und was auf ihn wartet. Auf dem Heap und nie abgebaut: ein Fenster, das erst beim Ende
// des Prozesses geht, findet ihn noch vor.
struct Faden
{
    std::mutex m;
    std::condition_variable neu, fertig;
    std::deque<Eintrag> warteschlange;
    bool laeuft = false; // ein Auftrag läuft gerade
    bool gestartet = false;
    std::vector<Zugestellt> ergebnisse;
    // Several results can share one delivery: if two jobs finish before stelle_zu runs, the
    // zusteller is called for the first, and the one swap takes both.
    bool zustellung_unterwegs = false;
    std::set<unsigned long long> lebende;
    unsigned long long naechste_kennung = 1;
    std::function<void(std::function<void()>)> zusteller;

    void arbeite()
    {
        std::unique_lock lock(m);
        for (;;) {
            neu.wait(lock, [&] { return !warteschlange.empty(); });
            Eintrag e = std::move(warteschlange.front());
            warteschlange.pop_front();
            laeuft = true;
            lock.unlock();
            Hintergrundauftraege::Ergebnis ergebnis;
            {
                // The mutex is not recursive, so a job must not take sperre_dateischicht itself.
                const std::lock_guard datei(dateischicht);
                ergebnis = e.auftrag();
            }
            lock.lock();
            laeuft = false;
            if (ergebnis) {
                ergebnisse.push_back({e.auftraggeber, std::move(ergebnis)});
                if (zusteller && !zustellung_unterwegs) {
                    zustellung_unterwegs = true;
                    // Called with m held, so the zusteller must pass the function on for later;
                    // running it on the spot would lock m a second time.
                    zusteller([] { stelle_zu(); });
                }
            }
            if (warteschlange.empty()) fertig.notify_all();
        }
    }

    // Auf dem Faden des Fensters.
    static bool stelle_zu();

    void starte()
    {
        if (gestartet) return;
        gestartet = true;
        // Die Endesignale gehen an den Faden des Fensters: er sichert die Notizen.
        sigset_t ende, vorher;
        sigemptyset(&ende);
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaddset(&ende, signal);
        // A new thread inherits the signal mask of its creator, so the signals are blocked before
        // the start and the caller's mask is restored after it.
        pthread_sigmask(SIG_BLOCK, &ende, &vorher);
        std::thread([this] { arbeite(); }).detach();
        pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    }
};

Faden& faden()
{
    static Faden* f = [] {
        auto* neu = new Faden;
        // Ein Kind nach fork hat den Faden nicht: es beginnt mit einem eigenen, leeren. Die Sperren hielt
        // vielleicht ein Faden, den es dort nicht gibt.
        pthread_atfork([] { faden().m.lock(); }, [] { faden().m.unlock(); },
                       [] {
                           Faden& k = faden();
                           new (&k.m) std::mutex;
                           new (&k.neu) std::condition_variable;
                           new (&k.fertig) std::condition_variable;
                           new (&dateischicht) std::mutex;
                           k.warteschlange.clear();
                           k.ergebnisse.clear();
                           // With gestartet false, the child's next gib_auf starts a thread of its
                           // own. The living clients and their numbers stay valid.
                           k.laeuft = k.gestartet = k.zustellung_unterwegs = false;
                       });
        return neu;
    }();
    return *f;
}

bool Faden::stelle_zu()
{
    Faden& f = faden();
    std::vector<Zugestellt> jetzt;
    {
        const std::lock_guard lock(f.m);
        jetzt.swap(f.ergebnisse);
        f.zustellung_unterwegs = false;
    }
    for (Zugestellt& z : jetzt) {
        bool lebt = false;
        {
            const std::lock_guard lock(f.m);
            // Asked anew before each result, because an earlier result in this batch may have
            // destroyed the client.
            lebt = f.lebende.count(z.auftraggeber) > 0;
        }
        if (lebt) z.ergebnis();
    }
    return !jetzt.empty();
}

} // namespace

std::unique_lock<std::mutex> sperre_dateischicht()
{
    return std::unique_lock(dateischicht);
}

std::unique_lock<std::mutex> versuche_dateischicht()
{
    return std::unique_lock(dateischicht, std::try_to_lock);
}

void setze_zusteller(std::function<void(std::function<void()>)> zusteller)
{
    Faden& f = faden();
    const std::lock_guard lock(f.m);
    f.zusteller = std::move(zusteller);
}

Hintergrundauftraege::Hintergrundauftraege()
{
    Faden& f = faden();
    const std::lock_guard lock(f.m);
    kennung_ = f.naechste_kennung++;
    f.lebende.insert(kennung_);
}

// Unregisters first, so results not yet delivered are dropped, then waits until the jobs of all
// clients are done. Called inside a job or under the lock of the file layer, it would wait
// forever.
Hintergrundauftraege::~Hintergrundauftraege()
{
    Faden& f = faden();
    std::unique_lock lock(f.m);
    f.lebende.erase(kennung_);
    f.fertig.wait(lock, [&] { return f.warteschlange.empty() && !f.laeuft; });
}

void Hintergrundauftraege::gib_auf(const std::string& familie, const std::string& art, Auftrag auftrag)
{
    Faden& f = faden();
    const std::lock_guard lock(f.m);
    f.starte();
    // Only the client's newest waiting entry of the family may be replaced, which keeps the order:
    // with "a", "b" waiting, another "a" goes to the end.
    for (auto it = f.warteschlange.rbegin(); it != f.warteschlange.rend(); ++it) {
        if (it->auftraggeber != kennung_ || it->familie != familie) continue;
        if (!art.empty() && it->art == art) {
            it->auftrag = std::move(auftrag);
            return;
        }
        break;
    }
    f.warteschlange.push_back({kennung_, familie, art, std::move(auftrag)});
    f.neu.notify_one();
}

void Hintergrundauftraege::warte_auf_auftraege()
{
    Faden& f = faden();
    std::unique_lock lock(f.m);
    f.fertig.wait(lock, [&] { return f.warteschlange.empty() && !f.laeuft; });
}

void Hintergrundauftraege::warte_bis_fertig()
{
    Faden& f = faden();
    // A delivered result may queue new jobs, so this repeats until a pass finds nothing to
    // deliver.
    do {
        std::unique_lock lock(f.m);
        f.fertig.wait(lock, [&] { return f.warteschlange.empty() && !f.laeuft; });
    } while (Faden::stelle_zu());
}
