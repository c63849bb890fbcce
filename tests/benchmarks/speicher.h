#pragma once
// Resident memory of this process, sampled: the highest sample against the first, for the benchmarks that
// must keep memory flat however much they do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

inline double residenter_speicher_mb()
{
    long seiten = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Speicherspitze
{
  public:
    Speicherspitze() : start_(residenter_speicher_mb()), spitze_(start_) {}
    void miss() { spitze_ = std::max(spitze_, residenter_speicher_mb()); }
    void melde(benchmark::State& state)
    {
        miss();
        state.counters["rss_start_mb"] = start_;
        state.counters["rss_spitze_mb"] = spitze_;
        state.counters["verhaeltnis"] = start_ > 0 ? spitze_ / start_ : 0;
    }

  private:
    double start_, spitze_;
};
