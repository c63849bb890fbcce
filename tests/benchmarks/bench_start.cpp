// Start-up until the main window is shown (offscreen): window, controls, settings, notes, filled lists.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"

#include "tests/benchmarks/bench_fenster.h"

// Times only the making of the main window; work area and waits are set beforehand, so every pass
// starts under the same conditions.
static void BM_StartBisFensterSichtbar(benchmark::State& state)
{
    setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
    schalte_wartezeiten(false);
    for (auto _ : state) {
        Form1_Zalvano* f = erzeuge_hauptfenster();
        benchmark::DoNotOptimize(f);
        // Deleting the window and handling its remaining events stay untimed, and are done before
        // the next start is measured.
        state.PauseTiming();
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisFensterSichtbar)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return starte_fensterbenchmarks(argc, argv, "zv-bench-start");
}
