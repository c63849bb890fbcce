// Kosten der Dateizugriffe, die bei jeder Berechnung anfallen: das Neuschreiben des aktuellen
// Verlaufseintrags auf einem vollen Verlauf und das Lesen der Kommastellen.
#include "files/einstellungen.h"
#include "files/verlauf.h"
#include "files/zeilenliste.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class Arbeitsverzeichnis
{
  public:
    Arbeitsverzeichnis()
    {
        std::string vorlage = (std::filesystem::temp_directory_path() / "zvbench-XXXXXX").string();
        if (mkdtemp(vorlage.data()) == nullptr) std::abort();
        pfad_ = vorlage;
    }
    ~Arbeitsverzeichnis()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    std::filesystem::path datei(const char* name) const { return pfad_ / name; }

  private:
    std::filesystem::path pfad_;
};

void verlaufseintrag_neu_schreiben(benchmark::State& state)
{
    const Arbeitsverzeichnis verzeichnis;
    const auto datei = verzeichnis.datei(datei_verlauf);
    for (int i = 1; i <= verlauf_hoechstzahl; ++i) {
        lege_verlaufseintrag_an(1 + i % 6, "Formel mit einem mittellangen Namen " + std::to_string(i), 1,
                                datei);
        aktualisiere_verlaufseintrag(i, 2, {"1,5", "2,25", "3e4", "", "5", "6", "7"}, datei);
    }
    const Parametertexte parameter = {"12,5", "0,001", "3e4", "", "5", std::nullopt, std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(aktualisiere_verlaufseintrag(20, 3, parameter, datei));
}
BENCHMARK(verlaufseintrag_neu_schreiben);

void kommastellen_lesen(benchmark::State& state)
{
    const Arbeitsverzeichnis verzeichnis;
    const auto datei = verzeichnis.datei(datei_einstellungen);
    schreibe_ini_werte(datei, {{"[KOMMA]", "parameter=2"},
                               {"[KOMMA]", "ergebnis=4"},
                               {"[SOUND]", "effekt=1"},
                               {"[COLOR]", "color=1"},
                               {"[SPRACHE]", "deutsch=1"}});
    for (auto _ : state)
        benchmark::DoNotOptimize(lese_kommastellen(datei));
}
BENCHMARK(kommastellen_lesen);

} // namespace

BENCHMARK_MAIN();
