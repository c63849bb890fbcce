// The notes box with notes of a hostile shape: one word without a blank, the same length in words of seven
// letters, and nothing but line breaks. Start-up until the notes are laid out and the save at the end; a
// paste, and one key behind it. Each grows linearly with the notes, a long word no faster than words. A pause
// in typing: the window's thread hands the notes on, the save runs beside it.
// Counter heap_je_zeichen: heap in use after the start, per character of the notes.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "wclass/qt/wfenster_qt.h"

#include "tests/benchmarks/bench_fenster.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

enum Art { wort, woerter, zeilenumbrueche };

std::string notizen(Art art, std::int64_t n)
{
    std::string text(static_cast<std::size_t>(n), art == zeilenumbrueche ? '\n' : 'A');
    if (art == woerter)
        for (std::size_t i = 7; i < text.size(); i += 8)
            text[i] = ' ';
    return text;
}

void schreibe_notizen(const std::string& text)
{
    std::ofstream("notizen.txt", std::ios::binary | std::ios::trunc) << text;
}

void vorbereiten()
{
    setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
    schalte_wartezeiten(false);
}

void start_und_ende(benchmark::State& state, Art art)
{
    vorbereiten();
    const std::string text = notizen(art, state.range(0));
    double heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        schreibe_notizen(text);
        const std::size_t vorher = mallinfo2().uordblks;
        state.ResumeTiming();
        Form1_Zalvano* f = erzeuge_hauptfenster();
        QCoreApplication::processEvents(); // the first show lays the notes out
        heap = static_cast<double>(mallinfo2().uordblks - vorher);
        f->Destroy(); // saves the notes
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
    state.counters["heap_je_zeichen"] = heap / static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}

void einfuegen_und_taste(benchmark::State& state, Art art, bool nur_taste)
{
    vorbereiten();
    schreibe_notizen("");
    Form1_Zalvano* f = erzeuge_hauptfenster();
    QWidget* feld = qwidget(*f->rtb_notizen);
    QGuiApplication::clipboard()->setText(QString::fromStdString(notizen(art, state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        f->rtb_notizen->SetText("");
        QCoreApplication::processEvents();
        if (nur_taste) {
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
        QTest::keyClick(feld, nur_taste ? Qt::Key_X : Qt::Key_V,
                        nur_taste ? Qt::NoModifier : Qt::ControlModifier);
        QCoreApplication::processEvents(); // repaint with the new layout
    }
    f->rtb_notizen->SetText("");
    f->Destroy();
    loesche_hauptfenster();
    QCoreApplication::processEvents();
    state.SetComplexityN(state.range(0));
}

// A pause in typing, for notes of n characters: what it costs the window's thread, which only hands the
// text on (nur_uebergabe), and the whole save beside it until its result is told.
void pause_im_tippen(benchmark::State& state, bool nur_uebergabe)
{
    vorbereiten();
    schreibe_notizen("");
    Form1_Zalvano* f = erzeuge_hauptfenster();
    const std::string text = notizen(woerter, state.range(0));
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f->warte_auf_hintergrund();
        f->rtb_notizen->SetText(text + std::to_string(++n));
        ++f->notizen_aenderungen; // as a key in the box counts it
        state.ResumeTiming();
        f->speichere_notizen();
        if (!nur_uebergabe) f->warte_auf_hintergrund();
    }
    f->warte_auf_hintergrund();
    f->Destroy();
    loesche_hauptfenster();
    QCoreApplication::processEvents();
}

} // namespace

// Each hand-off is followed by a real save outside the timing: a fixed count keeps the run short.
BENCHMARK_CAPTURE(pause_im_tippen, uebergabe, true)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(pause_im_tippen, speichern_daneben, false)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start_und_ende, langes_wort, wort)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start_und_ende, woerter, woerter)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(start_und_ende, zeilenumbrueche, zeilenumbrueche)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(einfuegen_und_taste, einfuegen_langes_wort, wort, false)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(einfuegen_und_taste, einfuegen_woerter, woerter, false)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(einfuegen_und_taste, taste_hinter_langem_wort, wort, true)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(einfuegen_und_taste, taste_hinter_woertern, woerter, true)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return starte_fensterbenchmarks(argc, argv, "zv-bench-notizen");
}
