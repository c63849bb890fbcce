// Kosten der Dateizugriffe, die bei jeder Berechnung anfallen: das Neuschreiben des aktuellen
// Verlaufseintrags auf einem vollen Verlauf und das Lesen der Kommastellen. Dazu ein fremder Verlauf mit
// sehr vielen Einträgen: ein neuer Eintrag (Öffnen einer Formel) und das Zählen (erstes "<<") wachsen linear
// mit der Datei.
#include "files/einstellungen.h"
#include "files/verlauf.h"
#include "files/zeilenliste.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Owns a fresh directory under the system's temp path and deletes it with its contents at scope
// end. The benchmarks create it before their timed loop, so neither making nor removing it is
// measured.
class Arbeitsverzeichnis
{
  public:
    Arbeitsverzeichnis()
    {
        std::string vorlage = (std::filesystem::temp_directory_path() / "zvbench-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs a writable string, and the real path
        // is known only after the call.
        if (mkdtemp(vorlage.data()) == nullptr) std::abort();
        pfad_ = vorlage;
    }
    ~Arbeitsverzeichnis()
    {
        std::error_code ec;
        // With ec a failed removal is reported instead of thrown; an exception leaving a
        // destructor would end the program.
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
    // Fills the history up to its maximum before the timing. 1 + i % 6 spreads the entries over
    // groups 1 to 6: i = 5 gives 6, i = 6 gives 1 again.
    for (int i = 1; i <= verlauf_hoechstzahl; ++i) {
        lege_verlaufseintrag_an(1 + i % 6, "Formel mit einem mittellangen Namen " + std::to_string(i), 1,
                                datei);
        aktualisiere_verlaufseintrag(i, 1 + i % 6, "Formel mit einem mittellangen Namen " + std::to_string(i),
                                     2, {"1,5", "2,25", "3e4", "", "5", "6", "7"}, datei);
    }
    const Parametertexte parameter = {"12,5", "0,001", "3e4", "", "5", std::nullopt, std::nullopt};
    // Rewrites entry 20 with the group (1 + 20 % 6 = 3) and name the fill loop gave it, now with
    // option 3 and a mix of filled, empty and absent parameters. This needs a maximum of at least
    // 20 entries.
    for (auto _ : state)
        benchmark::DoNotOptimize(aktualisiere_verlaufseintrag(
            20, 1 + 20 % 6, "Formel mit einem mittellangen Namen " + std::to_string(20), 3, parameter,
            datei));
}
BENCHMARK(verlaufseintrag_neu_schreiben);

void kommastellen_lesen(benchmark::State& state)
{
    const Arbeitsverzeichnis verzeichnis;
    // The inner block ends the change object before the timed reads begin.
    const auto datei = verzeichnis.datei(datei_einstellungen);
    {
        Zeilenlistenaenderung aenderung(datei);
        for (const Iniwert& wert : einstellungswerte_von("2", "4", true, true, true))
            aenderung.liste.schreibe_wert(wert.abschnitt, wert.schluesselzeile);
        aenderung.speichere();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kommastellen_aus(lese_geltende_einstellungen(datei)));
}
BENCHMARK(kommastellen_lesen);

// Writes the whole file in one go, since adding entries singly would cost more with each one.
// Binary mode keeps the CRLF line ends and the single byte E4 for the umlaut as they stand; the
// escape stops at the n, which is no hex digit.
void schreibe_langen_verlauf(const std::filesystem::path& datei, std::int64_t eintraege)
{
    std::string inhalt;
    for (std::int64_t i = 1; i <= eintraege; ++i)
        inhalt += "[" + std::to_string(i) +
                  "]\r\nGruppe=1\r\nName=Kaufm\xe4nnisches Rechnen - Prozentrechnung"
                  "\r\nOButton=1\r\nParameter1=200\r\nParameter2=15\r\n\r\n";
    std::ofstream(datei, std::ios::binary) << inhalt;
}

void neuer_eintrag_im_langen_verlauf(benchmark::State& state)
{
    const Arbeitsverzeichnis verzeichnis;
    const auto datei = verzeichnis.datei(datei_verlauf);
    schreibe_langen_verlauf(datei, state.range(0));
    // The file is not reset between passes, so the argument is its length at the start of the
    // loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lege_verlaufseintrag_an(1, "Kaufmännisches Rechnen - Prozentrechnung", 1, datei));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(neuer_eintrag_im_langen_verlauf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void langen_verlauf_zaehlen(benchmark::State& state)
{
    const Arbeitsverzeichnis verzeichnis;
    const auto datei = verzeichnis.datei(datei_verlauf);
    schreibe_langen_verlauf(datei, state.range(0));
    // The file is built once beforehand; only the counting is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(zaehle_verlaufseintraege(datei));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(langen_verlauf_zaehlen)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
