#pragma once
// Main program of the benchmarks that need windows: offscreen, in a scratch directory of their own.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

inline int starte_fensterbenchmarks(int argc, char** argv, const std::string& verzeichnis)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Empty at every run: a long history left by an earlier run would slow every typed key down.
    const auto ort = std::filesystem::temp_directory_path() / verzeichnis;
    std::filesystem::remove_all(ort);
    std::filesystem::create_directories(ort);
    std::filesystem::current_path(ort);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
