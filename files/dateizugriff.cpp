#include "files/dateizugriff.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Dateideskriptor
{
  public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    ~Dateideskriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // close meldet bei manchen Dateisystemen erst hier einen Schreibfehler.
    bool schliesse()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool schreibe_alles(int fd, const std::string& inhalt)
{
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path temporaerer_name(const std::filesystem::path& datei)
{
    static std::atomic<unsigned> zaehler{0};
    static const unsigned zufall = std::random_device{}();
    const std::string name = "." + datei.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                             std::to_string(zufall) + "-" + std::to_string(zaehler++);
    return datei.parent_path() / name;
}

} // namespace

bool lies_datei(const std::filesystem::path& datei, std::string& inhalt)
{
    inhalt.clear();
    // O_NONBLOCK: eine FIFO an Stelle der Datei darf das Öffnen nicht aufhalten.
    Dateideskriptor fd(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return false;
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            inhalt.clear();
            return false;
        }
        if (n == 0) return true;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
}

bool schreibe_datei_atomar(const std::filesystem::path& pfad, const std::string& inhalt, bool dauerhaft)
{
    if (pfad.filename().empty()) return false;
    // Ein symbolischer Link bleibt erhalten: ersetzt wird die Datei, auf die er zeigt.
    std::error_code ec;
    std::filesystem::path datei = pfad;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, ec))) {
        const auto ziel = std::filesystem::canonical(pfad, ec);
        if (!ec) datei = ziel;
    }
    std::filesystem::path temp;
    int roh = -1;
    for (int versuch = 0; versuch < 16 && roh < 0; ++versuch) {
        temp = temporaerer_name(datei);
        // 0666 vor umask: die neue Datei bekommt dieselben Rechte, die ein einfaches Anlegen ergäbe.
        roh = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (roh < 0 && errno != EEXIST) return false;
    }
    if (roh < 0) return false;
    Dateideskriptor fd(roh);
    struct stat alt
    {
    };
    if (::stat(datei.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) ::fchmod(fd.get(), alt.st_mode & 07777);

    bool ok = schreibe_alles(fd.get(), inhalt) && (!dauerhaft || ::fsync(fd.get()) == 0);
    ok = fd.schliesse() && ok;
    ok = ok && ::rename(temp.c_str(), datei.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!dauerhaft) return true;
    // Damit auch der neue Verzeichniseintrag einen Absturz übersteht.
    const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
    Dateideskriptor dir(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}
