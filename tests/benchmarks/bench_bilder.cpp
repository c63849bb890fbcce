// Zeichnen eines Formelbilds, erstes Zeichnen aller Bilder, Speicher beim Holen aller Bilder und Treffer
// im Zwischenspeicher.
#include "pictures/bildbibliotheken.h"
#include "tests/benchmarks/speicher.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rechenzeit dieses Fadens: auf einer belasteten Maschine verdrängen andere Prozesse das Zeichnen für
// Millisekunden, und die Uhr an der Wand zählte das mit.
double prozessorzeit_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Jedes Bild der Bilddaten einmal zum ersten Mal gezeichnet (Zeichnungen eingeschlossen), jedes für sich
// gestoppt (Rechenzeit): wie lange der Nutzer beim Öffnen einer Formel auf ihr Bild wartet. Die fünf
// langsamsten stehen im Etikett. Muss als erster Benchmark laufen: jede Kennung wird einmal geholt, also
// einmal gezeichnet.
void BM_ErstesZeichnenAllerBilder(benchmark::State& state)
{
    const std::vector<std::string> kennungen = liste_bildkennungen();
    std::vector<std::pair<double, std::string>> zeiten;
    // Die einmalige Einrichtung zählt für sich, nicht als Bild: das Programm erledigt sie, nachdem sein
    // Fenster steht.
    const double speicher_vorher = residenter_speicher_mb(), einrichtung_start = prozessorzeit_ms();
    richte_bilder_ein();
    const double einrichtung = prozessorzeit_ms() - einrichtung_start;
    const double einrichtung_mb = residenter_speicher_mb() - speicher_vorher;
    for (auto _ : state) {
        zeiten.clear();
        for (const std::string& k : kennungen) {
            const double start = prozessorzeit_ms();
            benchmark::DoNotOptimize(hole_formelbild(k));
            zeiten.emplace_back(prozessorzeit_ms() - start, k);
        }
    }
    const double erstes = zeiten.front().first;
    std::sort(zeiten.begin(), zeiten.end(), std::greater<>());
    std::string langsamste;
    for (std::size_t i = 0; i < 5 && i < zeiten.size(); ++i) {
        char t[64];
        std::snprintf(t, sizeof t, "%s%s %.2f ms", i ? ", " : "", zeiten[i].second.c_str(), zeiten[i].first);
        langsamste += t;
    }
    state.SetLabel(langsamste);
    state.counters["bilder"] = static_cast<double>(zeiten.size());
    state.counters["ab_1ms"] = static_cast<double>(
        std::count_if(zeiten.begin(), zeiten.end(), [](const auto& z) { return z.first >= 1.0; }));
    state.counters["max_ms"] = zeiten.front().first;
    state.counters["median_ms"] = zeiten[zeiten.size() / 2].first;
    state.counters["erstes_ms"] = erstes;
    state.counters["einrichtung_ms"] = einrichtung;
    state.counters["einrichtung_mb"] = einrichtung_mb;
}
BENCHMARK(BM_ErstesZeichnenAllerBilder)->Iterations(1)->Unit(benchmark::kMillisecond);

// Alle Bilder nacheinander geholt, wie die Galerie sie schreibt: der Speicher muss flach bleiben.
void BM_SpeicherAlleBilderHolen(benchmark::State& state)
{
    const std::vector<std::string> kennungen = liste_bildkennungen();
    Speicherspitze spitze;
    for (auto _ : state) {
        for (const std::string& k : kennungen) {
            benchmark::DoNotOptimize(hole_formelbild(k));
            spitze.miss();
        }
    }
    spitze.melde(state);
}
BENCHMARK(BM_SpeicherAlleBilderHolen)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// Die Zeichnung mit den meisten Beschriftungen, erneut gezeichnet (zerlegt ist sie schon).
void BM_dachzeichnungNeu(benchmark::State& state)
{
    zeichne_formelbild("e_29_bild");
    for (auto _ : state)
        benchmark::DoNotOptimize(zeichne_formelbild("e_29_bild"));
}
BENCHMARK(BM_dachzeichnungNeu)->Unit(benchmark::kMicrosecond);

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
