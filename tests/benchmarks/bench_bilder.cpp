// Zeichnen eines Formelbilds, erstes Zeichnen aller Bilder (in frischen Prozessen), Speicher beim Holen
// aller Bilder und Treffer im Zwischenspeicher.
#include "pictures/bildbibliotheken.h"
#include "tests/benchmarks/speicher.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>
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

// Ohne die Locale: die Anwendung hat sie gesetzt, unter de_DE schriebe printf "1,2345", und der
// lesende Prozess läse 0.
std::string zahltext(double wert)
{
    char text[64];
    const auto ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 4).ptr;
    return std::string(text, ende);
}

// Ein Durchgang in einem frischen Prozess: die einmalige Einrichtung, dann jedes Bild der Bilddaten
// (Zeichnungen eingeschlossen) zum ersten Mal geholt, jedes für sich gestoppt (Rechenzeit): wie lange der
// Nutzer beim Öffnen einer Formel auf ihr Bild wartet. Ausgabe: "#einrichtung <ms> <mb>", dann je Bild
// "<kennung> <ms>" in der Reihenfolge des Holens.
int zeichne_alle_zum_ersten_mal()
{
    const std::vector<std::string> kennungen = liste_bildkennungen();
    // Die Einrichtung zählt für sich, nicht als Bild: das Programm erledigt sie, nachdem sein Fenster steht.
    const double speicher_vorher = residenter_speicher_mb(), einrichtung_start = prozessorzeit_ms();
    richte_bilder_ein();
    std::printf("#einrichtung %s %s\n", zahltext(prozessorzeit_ms() - einrichtung_start).c_str(),
                zahltext(residenter_speicher_mb() - speicher_vorher).c_str());
    for (const std::string& k : kennungen) {
        const double start = prozessorzeit_ms();
        benchmark::DoNotOptimize(hole_formelbild(k));
        std::printf("%s %s\n", k.c_str(), zahltext(prozessorzeit_ms() - start).c_str());
    }
    return 0;
}

struct Durchgang
{
    double einrichtung_ms = 0, einrichtung_mb = 0;
    std::vector<std::pair<std::string, double>> zeiten; // in der Reihenfolge des Holens
};

Durchgang fuehre_durchgang_aus()
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--erstes-zeichnen")});
    Durchgang d;
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return d;
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() == 3 && teile[0] == "#einrichtung") {
            d.einrichtung_ms = teile[1].toDouble();
            d.einrichtung_mb = teile[2].toDouble();
        } else if (teile.size() == 2) {
            d.zeiten.emplace_back(teile[0].toStdString(), teile[1].toDouble());
        }
    }
    return d;
}

double median(std::vector<double> werte)
{
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Jedes Bild zum ersten Mal gezeichnet, in drei frischen Prozessen; je Bild zählt der Median der drei:
// ein anderer Prozess, der dem Zeichnen für einen Augenblick den Prozessor nimmt, trifft selten dasselbe
// Bild zweimal. Die fünf langsamsten stehen im Etikett; max_einzeln_ms ist die langsamste Einzelmessung.
void BM_ErstesZeichnenAllerBilder(benchmark::State& state)
{
    constexpr int durchgaenge = 3;
    std::vector<Durchgang> alle;
    for (auto _ : state)
        for (int i = 0; i < durchgaenge; ++i)
            alle.push_back(fuehre_durchgang_aus());
    std::map<std::string, std::vector<double>> je_bild;
    std::vector<double> einrichtung_ms, einrichtung_mb, erstes;
    double max_einzeln = 0;
    for (const Durchgang& d : alle) {
        if (d.zeiten.empty()) {
            state.SkipWithError("ein Durchgang ist nicht gelaufen");
            return;
        }
        einrichtung_ms.push_back(d.einrichtung_ms);
        einrichtung_mb.push_back(d.einrichtung_mb);
        erstes.push_back(d.zeiten.front().second);
        for (const auto& [k, ms] : d.zeiten) {
            je_bild[k].push_back(ms);
            max_einzeln = std::max(max_einzeln, ms);
        }
    }
    std::vector<std::pair<double, std::string>> zeiten;
    for (const auto& [k, ms] : je_bild)
        zeiten.emplace_back(median(ms), k);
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
    state.counters["max_einzeln_ms"] = max_einzeln;
    state.counters["median_ms"] = zeiten[zeiten.size() / 2].first;
    state.counters["erstes_ms"] = median(erstes);
    state.counters["einrichtung_ms"] = median(einrichtung_ms);
    state.counters["einrichtung_mb"] = median(einrichtung_mb);
}
BENCHMARK(BM_ErstesZeichnenAllerBilder)->Iterations(1)->Unit(benchmark::kMillisecond);

// Alle Bilder nacheinander geholt, wie die Galerie sie schreibt: der Speicher muss flach bleiben. Gemessen
// ab dem eingerichteten Prozess, wie das Programm ihn kurz nach dem Start hat (die Schriften kosten einmal,
// nicht je Bild).
void BM_SpeicherAlleBilderHolen(benchmark::State& state)
{
    const std::vector<std::string> kennungen = liste_bildkennungen();
    richte_bilder_ein();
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
    if (argc == 2 && std::string(argv[1]) == "--erstes-zeichnen") return zeichne_alle_zum_ersten_mal();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
