#pragma once
// A notes save held inside fsync of its file for as long as a test wants: a slow stick, under the test's
// hand. Armed (scharf), the next fsync of a notes file waits until it is let go (frei). Included by one
// source file of a test program only: it defines that program's fsync, which comes before the C library's
// for the program's own calls too.
#include <condition_variable>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace gehaltenes_fsync {

struct Halt
{
    std::mutex m;
    std::condition_variable cv;
    bool scharf = false;       // the next fsync of a notes file stops
    bool drin = false;         // a save waits inside fsync
    bool frei = true;          // let go
    bool vom_waechter = false; // let go by a test's guard, not by the test itself
};
inline Halt halt;

inline bool ist_notizdatei(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char ziel[4096];
    const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(verweis.c_str(), ziel, sizeof ziel - 1);
    if (n <= 0) return false;
    return std::filesystem::path(std::string(ziel, static_cast<std::size_t>(n)))
               .filename()
               .string()
               .find("notizen") != std::string::npos;
}

} // namespace gehaltenes_fsync

extern "C" int fsync(int fd)
{
    using gehaltenes_fsync::halt;
    static const auto echtes = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (gehaltenes_fsync::ist_notizdatei(fd)) {
        std::unique_lock lock(halt.m);
        if (halt.scharf) {
            halt.scharf = false;
            halt.drin = true;
            halt.cv.notify_all();
            halt.cv.wait(lock, [] { return halt.frei; });
            halt.drin = false;
        }
    }
    return echtes(fd);
}
