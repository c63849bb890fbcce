// Opening formulas through the real window as a user does (subject button, click, double-click; waits off,
// the picture change effect with its fifteen repaints included): one formula after the other, and all 616
// in a row with the resident memory they leave behind, against the window that has opened none (first, so
// that nothing before it has grown the process).
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"

#include "tests/benchmarks/bench_fenster.h"
#include "tests/benchmarks/speicher.h"

#include <QCoreApplication>

static void BM_AlleFormelnOeffnenSpeicher(benchmark::State& state)
{
    Treiber t;
    QCoreApplication::processEvents();
    Speicherspitze spitze; // the window as it opens none
    for (auto _ : state) {
        for (const Katalogeintrag& e : alle_eintraege()) {
            t.oeffne(e.gruppe, e.name);
            QCoreApplication::processEvents();
            spitze.miss();
        }
    }
    spitze.melde(state);
}
BENCHMARK(BM_AlleFormelnOeffnenSpeicher)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_FormelOeffnen(benchmark::State& state)
{
    Treiber t;
    const auto alle = alle_eintraege();
    std::size_t i = 0;
    for (auto _ : state) {
        const Katalogeintrag& e = alle[i++ % alle.size()];
        t.oeffne(e.gruppe, e.name);
        QCoreApplication::processEvents(); // what is left to paint
    }
}
BENCHMARK(BM_FormelOeffnen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return starte_fensterbenchmarks(argc, argv, "zv-bench-oeffnen");
}
