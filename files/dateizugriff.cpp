#include "files/dateizugriff.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <mutex>
#include <pthread.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

thread_local Schreibfehler letzter_fehler;

bool scheitere(Schreibfehler::Art art, int fehlernummer = 0)
{
    letzter_fehler = {art, fehlernummer};
    return false;
}

bool scheitere_an_dateiart(unsigned dateiart, bool ueber_link, int fehlernummer = 0)
{
    letzter_fehler = {Schreibfehler::Art::keine_normale_datei, fehlernummer, dateiart, ueber_link};
    return false;
}

// ELOOP heißt nur, dass das System nach 40 Links nicht weiter folgt: ob die Kette zu einem früheren Link
// zurückführt, zeigt erst das Nachgehen, Link um Link (begrenzt, wie lang sie auch ist).
bool fuehrt_im_kreis(const std::filesystem::path& link)
{
    std::set<std::pair<dev_t, ino_t>> gesehen;
    std::filesystem::path p = link;
    for (int schritt = 0; schritt < 1000; ++schritt) {
        struct stat info
        {
        };
        if (::lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
        if (!gesehen.emplace(info.st_dev, info.st_ino).second) return true;
        std::error_code ec;
        const std::filesystem::path ziel = std::filesystem::read_symlink(p, ec);
        if (ec) return false;
        p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
    }
    return false;
}

// EPERM beim Ersetzen einer beschreibbaren Datei: ein Kennzeichen der Datei, oder ihr Verzeichnis lässt
// nur den Besitzer einer Datei sie ersetzen (Sticky-Bit, wie in /tmp).
bool scheitere_an_verweigerung(const std::filesystem::path& datei, const struct stat& alt)
{
    Schreibfehler fehler{Schreibfehler::Art::ersetzen_verweigert};
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    unsigned kennzeichen = 0;
    if (fd >= 0) {
        if (::ioctl(fd, FS_IOC_GETFLAGS, &kennzeichen) != 0) kennzeichen = 0;
        ::close(fd);
    }
    struct stat verzeichnis
    {
    };
    const std::filesystem::path oben = datei.parent_path().empty() ? "." : datei.parent_path();
    if (kennzeichen & FS_IMMUTABLE_FL)
        fehler.verweigerung = Schreibfehler::Verweigerung::unveraenderlich;
    else if (kennzeichen & FS_APPEND_FL)
        fehler.verweigerung = Schreibfehler::Verweigerung::nur_anhaengen;
    else if (::stat(oben.c_str(), &verzeichnis) == 0 && (verzeichnis.st_mode & S_ISVTX) &&
             alt.st_uid != ::geteuid() && verzeichnis.st_uid != ::geteuid())
        fehler.verweigerung = Schreibfehler::Verweigerung::fremde_datei_im_sticky_verzeichnis;
    letzter_fehler = fehler;
    return false;
}

std::string temporaerer_praefix(const std::filesystem::path& datei)
{
    return "." + datei.filename().string() + ".tmp";
}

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
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path temporaerer_name(const std::filesystem::path& datei)
{
    static std::atomic<unsigned> zaehler{0};
    static const unsigned zufall = std::random_device{}();
    const std::string name = temporaerer_praefix(datei) + std::to_string(::getpid()) + "-" +
                             std::to_string(zufall) + "-" + std::to_string(zaehler++);
    return datei.parent_path() / name;
}

// Schreibt den Inhalt in eine neue temporäre Datei neben datei; bei false bleibt keine zurück. alt: die
// Datei, deren Besitzer und Rechte die neue bekommt.
bool schreibe_temporaere_datei(const std::filesystem::path& datei, const std::string& inhalt, bool dauerhaft,
                               const struct stat* alt, std::filesystem::path& temp)
{
    int roh = -1;
    for (int versuch = 0; versuch < 16 && roh < 0; ++versuch) {
        temp = temporaerer_name(datei);
        // 0666 vor umask: die neue Datei bekommt dieselben Rechte, die ein einfaches Anlegen ergäbe.
        roh = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (roh < 0 && errno != EEXIST) return scheitere(Schreibfehler::Art::system, errno);
    }
    if (roh < 0) return scheitere(Schreibfehler::Art::system, EEXIST);
    Dateideskriptor fd(roh);
    if (alt) {
        // Erst der Besitzer, denn chown löscht Set-User-ID. Wer ihn nicht setzen darf, dem gehört die Datei
        // ohnehin schon oder der das Verzeichnis, in dem er sie ersetzt.
        [[maybe_unused]] const int besitzer = ::fchown(fd.get(), alt->st_uid, alt->st_gid);
        ::fchmod(fd.get(), alt->st_mode & 07777);
    }
    int fehler = 0;
    if (!schreibe_alles(fd.get(), inhalt) || (dauerhaft && ::fsync(fd.get()) != 0)) fehler = errno;
    if (!fd.schliesse() && fehler == 0) fehler = errno;
    if (fehler == 0) return true;
    ::unlink(temp.c_str());
    return scheitere(Schreibfehler::Art::system, fehler);
}

// Damit auch der neue Verzeichniseintrag einen Absturz übersteht.
void synchronisiere_verzeichnis(const std::filesystem::path& datei)
{
    const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
    Dateideskriptor dir(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

} // namespace

bool lies_datei(const std::filesystem::path& datei, std::string& inhalt, int* fehlernummer)
{
    inhalt.clear();
    int fehler_ablage = 0;
    int& fehler = fehlernummer ? *fehlernummer : fehler_ablage;
    fehler = 0;
    // O_NONBLOCK: eine FIFO an Stelle der Datei darf das Öffnen nicht aufhalten.
    Dateideskriptor fd(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        fehler = errno;
        // Was sich nicht öffnen lässt und keine normale Datei ist (ein Socket, ein Gerät ohne Treiber): wie
        // eine FIFO kein Lesefehler, das Speichern nennt, was es ist.
        struct stat info
        {
        };
        if (::stat(datei.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) fehler = 0;
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0) {
        fehler = errno;
        return false;
    }
    if (!S_ISREG(info.st_mode)) return false;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fehler = errno;
            inhalt.clear();
            return false;
        }
        if (n == 0) return true;
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
}

bool schreibe_datei_atomar(const std::filesystem::path& pfad, const std::string& inhalt, bool dauerhaft)
{
    if (pfad.filename().empty()) return scheitere(Schreibfehler::Art::keine_normale_datei);
    // Ein symbolischer Link bleibt erhalten: ersetzt wird die Datei, auf die er zeigt.
    std::error_code ec;
    std::filesystem::path datei = pfad;
    const bool ueber_link = std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, ec));
    if (ueber_link) {
        // Ein Link ins Leere bleibt auch: weder er noch sein Ziel wird angelegt.
        datei = std::filesystem::canonical(pfad, ec);
        if (ec && ec.value() == ELOOP) {
            scheitere_an_dateiart(S_IFLNK, false, ELOOP);
            letzter_fehler.im_kreis = fuehrt_im_kreis(pfad);
            return false;
        }
        if (ec)
            return ec.value() == ENOENT ? scheitere_an_dateiart(S_IFLNK, false, ENOENT)
                                        : scheitere(Schreibfehler::Art::system, ec.value());
    }
    struct stat alt
    {
    };
    const bool vorhanden = ::stat(datei.c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) return scheitere(Schreibfehler::Art::system, errno);
    if (vorhanden) {
        // Das Umbenennen ersetzte auch eine FIFO, ein Gerät oder eine Datei ohne Schreibrecht.
        if (!S_ISREG(alt.st_mode)) return scheitere_an_dateiart(alt.st_mode & S_IFMT, ueber_link);
        // Die Rechtebits gelten auch für root, dem access() alles erlaubt.
        if ((alt.st_mode & 0222) == 0) return scheitere(Schreibfehler::Art::schreibgeschuetzt);
        if (::access(datei.c_str(), W_OK) != 0)
            return errno == EACCES  ? scheitere(Schreibfehler::Art::schreibgeschuetzt)
                   : errno == EPERM ? scheitere_an_verweigerung(datei, alt)
                                    : scheitere(Schreibfehler::Art::system, errno);
    }

    std::filesystem::path temp;
    if (!schreibe_temporaere_datei(datei, inhalt, dauerhaft, vorhanden ? &alt : nullptr, temp)) return false;
    if (::rename(temp.c_str(), datei.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        if (fehler == EPERM && vorhanden) return scheitere_an_verweigerung(datei, alt);
        return scheitere(Schreibfehler::Art::system, fehler);
    }
    if (dauerhaft) synchronisiere_verzeichnis(datei);
    return true;
}

bool schreibe_neue_datei(const std::filesystem::path& name, const std::string& inhalt)
{
    std::filesystem::path temp;
    if (!schreibe_temporaere_datei(name, inhalt, true, nullptr, temp)) return false;
    // link() legt den Namen nur an, wo keiner ist, und gleich mit dem ganzen Inhalt.
    if (::link(temp.c_str(), name.c_str()) == 0) {
        ::unlink(temp.c_str());
        synchronisiere_verzeichnis(name);
        return true;
    }
    // Ein Dateisystem ohne harte Links (FAT): der Name wird leer belegt und dann ersetzt.
    if (errno == EPERM || errno == EOPNOTSUPP) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            if (::rename(temp.c_str(), name.c_str()) == 0) {
                synchronisiere_verzeichnis(name);
                return true;
            }
            const int fehler = errno;
            ::unlink(name.c_str());
            errno = fehler;
        }
    }
    const int fehler = errno;
    ::unlink(temp.c_str());
    if (fehler == EEXIST)
        scheitere(Schreibfehler::Art::kein_freier_name);
    else
        scheitere(Schreibfehler::Art::system, fehler);
    return false;
}

Schreibfehler letzter_schreibfehler()
{
    return letzter_fehler;
}

void setze_schreibfehler(const Schreibfehler& fehler)
{
    letzter_fehler = fehler;
}

Dateistand lies_dateistand(const std::filesystem::path& datei)
{
    struct stat info
    {
    };
    if (::stat(datei.c_str(), &info) != 0) return {};
    return {true,
            static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec)};
}

namespace {

constexpr std::chrono::milliseconds sperrfrist{500};

// Was dieser Prozess je Verzeichnis von seiner Sperre weiß.
struct Ordnerstand
{
    bool abgelaufen = false; // die letzte Wartezeit lief ab, seither war die Sperre nicht zu haben
    std::chrono::steady_clock::time_point vortritt_bis{};
};
std::mutex ordner_mutex;
std::map<std::pair<dev_t, ino_t>, Ordnerstand> ordnerstaende;

enum class Sperrversuch { erhalten, belegt, ohne_sperre };

Sperrversuch versuche_sperre(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Sperrversuch::erhalten;
    return errno == EWOULDBLOCK ? Sperrversuch::belegt : Sperrversuch::ohne_sperre;
}

void unterbreche_warten(int) {}

// Unterbricht ein blockierendes flock dieses Fadens: ein eigenes Echtzeitsignal, ohne SA_RESTART.
int wartesignal()
{
    static const int signal = [] {
        const int s = SIGRTMIN + 2;
        struct sigaction aktion
        {
        };
        aktion.sa_handler = unterbreche_warten;
        sigemptyset(&aktion.sa_mask);
        aktion.sa_flags = 0;
        sigaction(s, &aktion, nullptr);
        return s;
    }();
    return signal;
}

// Ob sich im Verzeichnis etwas tat: wer dort unter der Sperre speichert, legt Dateien an und benennt um.
bool veraendert(int fd, struct stat& zuletzt)
{
    struct stat jetzt
    {
    };
    if (::fstat(fd, &jetzt) != 0) return false;
    const bool anders =
        jetzt.st_mtim.tv_sec != zuletzt.st_mtim.tv_sec || jetzt.st_mtim.tv_nsec != zuletzt.st_mtim.tv_nsec ||
        jetzt.st_ctim.tv_sec != zuletzt.st_ctim.tv_sec || jetzt.st_ctim.tv_nsec != zuletzt.st_ctim.tv_nsec;
    zuletzt = jetzt;
    return anders;
}

// Ein blockierendes flock mit Frist: wer wartet, bekommt die Sperre, sobald sie frei wird; Versuche im
// Takt einer Millisekunde verpassten jede Lücke zwischen zwei Speichern eines anderen. Die Frist gilt einem,
// der hängt: solange im Verzeichnis gespeichert wird, beginnt sie neu, höchstens bis zur zehnfachen.
Sperrversuch warte_auf_sperre(int fd, std::chrono::milliseconds frist)
{
    const int signal = wartesignal();
    struct sigevent ereignis
    {
    };
    ereignis.sigev_notify = SIGEV_THREAD_ID;
    ereignis.sigev_signo = signal;
    ereignis._sigev_un._tid = ::gettid();
    timer_t zeitgeber{};
    if (::timer_create(CLOCK_MONOTONIC, &ereignis, &zeitgeber) != 0) return Sperrversuch::belegt;
    sigset_t nur_dieses, vorher;
    sigemptyset(&nur_dieses);
    sigaddset(&nur_dieses, signal);
    pthread_sigmask(SIG_UNBLOCK, &nur_dieses, &vorher);
    // Alle 10 ms: so sieht das Warten, ob sich im Verzeichnis etwas tut, und ein Signal, das vor dem Eintritt
    // in flock kam, lässt es nicht ewig warten.
    const struct itimerspec takt
    {
        {0, 10'000'000}, { 0, 10'000'000 }
    };
    struct stat stand
    {
    };
    veraendert(fd, stand);
    const auto beginn = std::chrono::steady_clock::now();
    auto ende = beginn + frist;
    ::timer_settime(zeitgeber, 0, &takt, nullptr);
    Sperrversuch ergebnis = Sperrversuch::belegt;
    for (;;) {
        if (::flock(fd, LOCK_EX) == 0) {
            ergebnis = Sperrversuch::erhalten;
            break;
        }
        if (errno != EINTR) {
            ergebnis = Sperrversuch::ohne_sperre;
            break;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (veraendert(fd, stand)) ende = std::min(jetzt + frist, beginn + 10 * frist);
        if (jetzt >= ende) break;
    }
    ::timer_delete(zeitgeber);
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    return ergebnis;
}

} // namespace

Verzeichnissperre::Verzeichnissperre(const std::filesystem::path& datei)
{
    const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
    fd_ = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat info
    {
    };
    bekannt_ = ::fstat(fd_, &info) == 0;
    geraet_ = info.st_dev;
    knoten_ = info.st_ino;
    Ordnerstand stand;
    if (bekannt_) {
        const std::lock_guard lock(ordner_mutex);
        stand = ordnerstaende[{info.st_dev, info.st_ino}];
    }
    // flock reiht Wartende nicht ein: wer gleich nach einem langen Speichern wieder sperrt, käme einem
    // anderen Fenster, das darauf wartet, immer zuvor, bis dessen Frist abläuft.
    std::this_thread::sleep_until(stand.vortritt_bis);
    Sperrversuch versuch = versuche_sperre(fd_);
    // Hielt ein anderer die Sperre schon einmal über die Frist, hängt er wohl: bis sie wieder zu haben war,
    // wartet kein Speichern mehr auf ihn.
    if (versuch == Sperrversuch::belegt && !stand.abgelaufen) versuch = warte_auf_sperre(fd_, sperrfrist);
    belegt_ = versuch == Sperrversuch::belegt;
    gehalten_ = versuch == Sperrversuch::erhalten;
    seit_ = std::chrono::steady_clock::now();
    if (!bekannt_) return;
    const std::lock_guard lock(ordner_mutex);
    ordnerstaende[{info.st_dev, info.st_ino}].abgelaufen = belegt_;
}

Verzeichnissperre::~Verzeichnissperre()
{
    if (fd_ < 0) return;
    ::close(fd_); // gibt die Sperre frei
    if (!gehalten_ || !bekannt_) return;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - seit_ < std::chrono::milliseconds(1)) return;
    const std::lock_guard lock(ordner_mutex);
    ordnerstaende[{static_cast<dev_t>(geraet_), static_cast<ino_t>(knoten_)}].vortritt_bis =
        jetzt + std::chrono::milliseconds(2);
}

namespace {

// ".notizen.txt.tmp<pid>-<zufall>-<zähler>": eine unserer temporären Dateien, deren Prozess nicht mehr läuft?
bool ist_verwaist(const std::string& name, const std::string& praefix)
{
    if (name.compare(0, praefix.size(), praefix) != 0) return false;
    long long pid = 0;
    std::size_t i = praefix.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1'000'000'000; ++i)
        pid = pid * 10 + (name[i] - '0');
    if (i == praefix.size() || i >= name.size() || name[i] != '-' || pid <= 0) return false;
    const auto prozess = static_cast<pid_t>(pid);
    return prozess != ::getpid() && ::kill(prozess, 0) != 0 && errno == ESRCH;
}

// Für jedes ".tmp" im Namen: ist der Name davor eine der Dateien der Familie?
bool ist_verwaist_aus_familie(const std::string& name, const std::function<bool(std::string_view)>& familie)
{
    if (!familie || name.size() < 2 || name[0] != '.') return false;
    for (std::size_t i = name.find(".tmp", 1); i != std::string::npos; i = name.find(".tmp", i + 1))
        if (familie(std::string_view(name).substr(1, i - 1)) && ist_verwaist(name, name.substr(0, i + 4)))
            return true;
    return false;
}

} // namespace

int entferne_verwaiste_temporaere_dateien(std::span<const std::filesystem::path> dateien,
                                          const std::function<bool(std::string_view)>& familie)
{
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> verzeichnisse;
    for (const std::filesystem::path& datei : dateien) {
        if (datei.filename().empty()) continue;
        const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
        auto it = std::find_if(verzeichnisse.begin(), verzeichnisse.end(),
                               [&](const auto& v) { return v.first == verzeichnis; });
        if (it == verzeichnisse.end()) it = verzeichnisse.insert(it, {verzeichnis, {}});
        it->second.push_back(temporaerer_praefix(datei));
    }
    int entfernt = 0;
    for (const auto& [verzeichnis, praefixe] : verzeichnisse) {
        std::error_code ec;
        std::filesystem::directory_iterator it(verzeichnis, ec), ende;
        for (; !ec && it != ende; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (std::none_of(praefixe.begin(), praefixe.end(),
                             [&](const std::string& p) { return ist_verwaist(name, p); }) &&
                !ist_verwaist_aus_familie(name, familie))
                continue;
            struct stat info
            {
            };
            if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
                info.st_uid != ::geteuid())
                continue;
            if (::unlink(it->path().c_str()) == 0) ++entfernt;
        }
    }
    return entfernt;
}

int entferne_verwaiste_temporaere_dateien(const std::filesystem::path& datei)
{
    return entferne_verwaiste_temporaere_dateien(std::span(&datei, 1));
}

bool ist_verwaiste_temporaere_datei(const std::string& name, const std::filesystem::path& datei)
{
    return ist_verwaist(name, temporaerer_praefix(datei));
}
