// Zeichnen eines Formelbilds und Treffer im Zwischenspeicher.
#include "pictures/bildbibliotheken.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void BM_typischeFormel(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zeichne_formeltext("x_1,2 = -p/2 +- sqrt((p/2)^2 - q)"));
}
BENCHMARK(BM_typischeFormel)->Unit(benchmark::kMicrosecond);

void BM_langeFormel(benchmark::State& state)
{
    const char* text = "E = m * c^2 + 1/2 * m * v^2 + m * g * h + 1/2 * J * omega^2 + p * V + "
                       "k * T * ln(Omega) + q * U + root(3)((a^2 + b^2)/(c^2 - d^2)) * sin(alpha + beta)";
    for (auto _ : state)
        benchmark::DoNotOptimize(zeichne_formeltext(text));
}
BENCHMARK(BM_langeFormel)->Unit(benchmark::kMicrosecond);

void BM_zwischenspeicherTreffer(benchmark::State& state)
{
    const dll_zv bibliothek;
    const std::string kennung = "m_3_1";
    bibliothek.setze_formel(kennung);
    for (auto _ : state)
        benchmark::DoNotOptimize(bibliothek.setze_formel(kennung));
}
BENCHMARK(BM_zwischenspeicherTreffer);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // Schriften brauchen eine Gui-Anwendung
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
