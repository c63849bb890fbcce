// One calculation function's run (waits off, no file access) and one typed key from key press to result
// text, with the settings and history files.
#include "app/form1_zalvano.h"
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include "tests/benchmarks/bench_fenster.h"
#include <QTest>

#include <fstream>
#include <string>

static void BM_Rechenfunktion(benchmark::State& state)
{
    Treiber t;
    t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung");
    t.tippe(1, "200");
    t.tippe(2, "15");
    Form1_Zalvano& f = t.fenster();
    for (auto _ : state)
        rechne_m_3_1(f);
}
BENCHMARK(BM_Rechenfunktion)->Unit(benchmark::kMicrosecond);

static void BM_Tastendruck(benchmark::State& state)
{
    Treiber t;
    t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung");
    t.tippe(1, "200");
    QWidget* box = qwidget(*t.fenster().textb_parameter_2);
    for (auto _ : state) {
        QTest::keyClick(box, '5');
        state.PauseTiming();
        QTest::keyClick(box, Qt::Key_Backspace);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Tastendruck)->Unit(benchmark::kMicrosecond);

// A foreign history with very many entries: opening a formula starts a new entry, "<<" counts and restores.
static void BM_OeffnenUndZurueckImLangenVerlauf(benchmark::State& state)
{
    std::string inhalt;
    for (std::int64_t i = 1; i <= state.range(0); ++i)
        inhalt += "[" + std::to_string(i) +
                  "]\r\nGruppe=1\r\nName=Kaufm\xe4nnisches Rechnen - Prozentrechnung"
                  "\r\nOButton=1\r\nParameter1=200\r\nParameter2=15\r\n\r\n";
    std::ofstream("zalv_log.log", std::ios::binary | std::ios::trunc) << inhalt;
    Treiber t;
    for (auto _ : state) {
        t.oeffne(1, "Kaufmännisches Rechnen - Währungsrechnen");
        t.zurueck();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OeffnenUndZurueckImLangenVerlauf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return starte_fensterbenchmarks(argc, argv, "zv-bench-rechnen");
}
