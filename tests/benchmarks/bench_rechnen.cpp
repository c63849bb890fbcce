// One calculation function's run (waits off, no file access) and one typed key from key press to result
// text, with the settings and history files.
#include "app/form1_zalvano.h"
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include "tests/benchmarks/bench_fenster.h"
#include <QTest>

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

int main(int argc, char** argv)
{
    return starte_fensterbenchmarks(argc, argv, "zv-bench-rechnen");
}
