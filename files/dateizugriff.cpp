#include "files/dateizugriff.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <map>
#include <mutex>
#include <pthread.h>
#include <random>
#include <set>
#include <string_view>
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

// Wie viele Fäden dieses Prozesses gerade eine temporäre Datei schreiben, bis zum Umbenennen: eine eigene
// temporäre Datei im Verzeichnis zeigt dann ein Speichern, auf das eine Sperre wartet.
std::atomic<int> laufende_schreiben{0};

class Schreibvorgang
{
  public:
    Schreibvorgang() { ++laufende_schreiben; }
    ~Schreibvorgang() { --laufende_schreiben; }
    Schreibvorgang(const Schreibvorgang&) = delete;
    Schreibvorgang& operator=(const Schreibvorgang&) = delete;
};

// Die Verzeichnissperren, die dieser Faden hält, mit ihrem Verzeichnis: eine Kette, die jüngste vorn. Kein
// Container: exit() baut die thread_local-Variablen ab, bevor es die atexit-Handler ruft, und einer davon
// sichert noch die Notizen unter einer Sperre (die Anzeige brach weg). Ein Zeiger hat nichts abzubauen.
struct GehalteneSperre
{
    dev_t geraet;
    ino_t knoten;
    Verzeichnissperre* sperre;
    GehalteneSperre* davor;
};
thread_local GehalteneSperre* gehaltene_sperren = nullptr;

// Nach dem Umbenennen: vergleichen, schreiben und umbenennen sind getan.
void gib_sperre_frei_fuer(const std::filesystem::path& datei)
{
    if (!gehaltene_sperren) return;
    const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
    struct stat info
    {
    };
    if (::stat(verzeichnis.c_str(), &info) != 0) return;
    // gib_frei nimmt nur ihr eigenes Glied aus der Kette.
    for (GehalteneSperre* g = gehaltene_sperren; g;) {
        GehalteneSperre* const davor = g->davor;
        if (g->geraet == info.st_dev && g->knoten == info.st_ino) g->sperre->gib_frei();
        g = davor;
    }
}

bool scheitere(Schreibfehler::Art art, int fehlernummer = 0)
{
    letzter_fehler = {art, fehlernummer};
    return false;
}

// Eine neue Datei im Verzeichnis von datei ließ sich nicht anlegen. EPERM heißt nicht, dass ein Recht fehlt
// (das wäre EACCES): meist ist das Verzeichnis gegen Änderungen gekennzeichnet, und das nennt der Satz.
bool scheitere_beim_anlegen(const std::filesystem::path& datei, int fehlernummer)
{
    scheitere(Schreibfehler::Art::system, fehlernummer);
    if (fehlernummer == EPERM && ist_unveraenderlich(datei.parent_path().empty() ? "." : datei.parent_path()))
        letzter_fehler.verweigerung = Schreibfehler::Verweigerung::unveraenderlich;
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
        if (roh < 0 && errno != EEXIST) return scheitere_beim_anlegen(datei, errno);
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

// Damit auch der neue Verzeichniseintrag einen Absturz übersteht; eine Fehlernummer statt 0 heißt, er ist
// vielleicht nicht auf dem Datenträger (ein gezogener Stick: EIO). Ein Verzeichnis ohne Leserecht lässt sich
// nicht öffnen, eines, dessen Dateisystem kein fsync kennt, nicht synchronisieren: das misslingt nicht.
int synchronisiere_verzeichnis(const std::filesystem::path& datei)
{
    using Schritt = Ordnerantwort::Schritt;
    const Ordnerantwort antwort = synchronisiere_ordner_von(datei);
    const bool gelungen = antwort.misslungen == Schritt::keiner ||
                          (antwort.misslungen == Schritt::oeffnen && antwort.fehlernummer == EACCES) ||
                          (antwort.misslungen == Schritt::synchronisieren && antwort.fehlernummer == EINVAL);
    return gelungen ? 0 : antwort.fehlernummer;
}

// Der Name steht schon mit dem neuen Inhalt, nur sein Verzeichnis ist nicht synchronisiert.
bool scheitere_nach_umbenennen(int fehlernummer)
{
    letzter_fehler = {Schreibfehler::Art::system, fehlernummer};
    letzter_fehler.umbenannt = true;
    return false;
}

} // namespace

Ordnerantwort synchronisiere_ordner_von(const std::filesystem::path& datei)
{
    const std::filesystem::path verzeichnis = datei.parent_path().empty() ? "." : datei.parent_path();
    Dateideskriptor dir(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return {Ordnerantwort::Schritt::oeffnen, errno};
    if (::fsync(dir.get()) != 0) return {Ordnerantwort::Schritt::synchronisieren, errno};
    return {};
}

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

    {
        const Schreibvorgang vorgang;
        std::filesystem::path temp;
        if (!schreibe_temporaere_datei(datei, inhalt, dauerhaft, vorhanden ? &alt : nullptr, temp))
            return false;
        if (::rename(temp.c_str(), datei.c_str()) != 0) {
            const int fehler = errno;
            ::unlink(temp.c_str());
            if (fehler == EPERM && vorhanden) return scheitere_an_verweigerung(datei, alt);
            return scheitere(Schreibfehler::Art::system, fehler);
        }
    }
    gib_sperre_frei_fuer(datei);
    if (const int fehler = dauerhaft ? synchronisiere_verzeichnis(datei) : 0)
        return scheitere_nach_umbenennen(fehler);
    return true;
}

namespace {

// Legt den Namen mit dem ganzen Inhalt an; danach steht keine temporäre Datei mehr.
bool lege_namen_an(const std::filesystem::path& name, const std::string& inhalt)
{
    const Schreibvorgang vorgang;
    std::filesystem::path temp;
    if (!schreibe_temporaere_datei(name, inhalt, true, nullptr, temp)) return false;
    // link() legt den Namen nur an, wo keiner ist, und gleich mit dem ganzen Inhalt.
    if (::link(temp.c_str(), name.c_str()) == 0) {
        ::unlink(temp.c_str());
        return true;
    }
    // Ein Dateisystem ohne harte Links (FAT): der Name wird leer belegt und dann ersetzt.
    if (errno == EPERM || errno == EOPNOTSUPP) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            if (::rename(temp.c_str(), name.c_str()) == 0) return true;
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

} // namespace

bool schreibe_neue_datei(const std::filesystem::path& name, const std::string& inhalt)
{
    if (!lege_namen_an(name, inhalt)) return false;
    gib_sperre_frei_fuer(name);
    if (const int fehler = synchronisiere_verzeichnis(name)) return scheitere_nach_umbenennen(fehler);
    return true;
}

bool ist_unveraenderlich(const std::filesystem::path& ordner)
{
    // statx braucht, anders als das ioctl der Kennzeichen, kein Leserecht am Ordner, nur den Weg zu ihm.
    struct statx info
    {
    };
    return ::statx(AT_FDCWD, ordner.c_str(), 0, 0, &info) == 0 &&
           (info.stx_attributes_mask & STATX_ATTR_IMMUTABLE) && (info.stx_attributes & STATX_ATTR_IMMUTABLE);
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
// Solange der Halter speichert, beginnt die Frist neu, doch höchstens bis zu so vielen Fristen.
constexpr int sperrgrenze = 10;

Sperruhr sperruhr;

std::chrono::steady_clock::time_point uhrzeit()
{
    return sperruhr.jetzt ? sperruhr.jetzt() : std::chrono::steady_clock::now();
}

void schlafe(std::chrono::steady_clock::duration dauer)
{
    if (sperruhr.schlafe)
        sperruhr.schlafe(dauer);
    else
        std::this_thread::sleep_for(dauer);
}

// Wann sich das Verzeichnis zuletzt änderte: wer dort unter der Sperre speichert, legt Dateien an und
// benennt um.
struct Verzeichniszeit
{
    long long geaendert_s = 0, geaendert_ns = 0, status_s = 0, status_ns = 0;
    bool operator==(const Verzeichniszeit&) const = default;
};

Verzeichniszeit zeit_von(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) return {};
    return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

// Was dieser Prozess je Verzeichnis von seiner Sperre weiß.
struct Ordnerstand
{
    // Zuletzt ging eine Sperre an einem untätigen Halter vorbei, seither war sie nicht zu haben; danach: wie
    // das Verzeichnis nach ihr stand, mit dem, was dieser Prozess ohne die Sperre dort schrieb.
    bool vergeblich = false;
    Verzeichniszeit danach;
    std::chrono::steady_clock::time_point vortritt_bis{};
};
std::mutex ordner_mutex;
std::map<std::pair<dev_t, ino_t>, Ordnerstand> ordnerstaende;

enum class Sperrversuch { erhalten, belegt, untaetig, speichert_noch, ohne_sperre };

Sperrversuch versuche_sperre(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Sperrversuch::erhalten;
    return errno == EWOULDBLOCK ? Sperrversuch::belegt : Sperrversuch::ohne_sperre;
}

// Eine temporäre Datei eines lebenden Prozesses außer diesem: er schreibt sie gerade, denn wer fertig ist
// oder scheitert, benennt sie um oder entfernt sie. Die dieses Prozesses zählen nur, solange einer seiner
// Fäden schreibt.
bool ist_temporaere_eines_schreibenden(std::string_view name)
{
    const std::optional<TemporaererName> temporaer = lies_temporaeren_namen(name);
    if (!temporaer) return false;
    if (temporaer->prozess == ::getpid()) return laufende_schreiben.load() > 0;
    return ::kill(temporaer->prozess, 0) == 0 || errno == EPERM;
}

bool temporaere_datei_eines_schreibenden(int verzeichnis)
{
    const int fd = ::openat(verzeichnis, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    bool gefunden = false;
    while (const dirent* eintrag = ::readdir(d))
        if (ist_temporaere_eines_schreibenden(eintrag->d_name)) {
            gefunden = true;
            break;
        }
    ::closedir(d);
    return gefunden;
}

// Ob der Halter gerade speichert, soweit ein Blick es zeigt: seit zuletzt tat sich etwas im Verzeichnis,
// oder seine temporäre Datei steht darin.
bool speichert_gerade(int fd, const Verzeichniszeit& zuletzt)
{
    return zeit_von(fd) != zuletzt || temporaere_datei_eines_schreibenden(fd);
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

// Ein blockierendes flock mit Frist: wer wartet, bekommt die Sperre, sobald sie frei wird; Versuche im
// Takt einer Millisekunde verpassten jede Lücke zwischen zwei Speichern eines anderen. Ob der Halter
// speichert, zeigt das Verzeichnis; entscheide_sperrwarten sagt, wie lange darauf gewartet wird.
Sperrversuch warte_auf_sperre(int fd, Verzeichnissperre::Hergang& hergang)
{
    const int signal = wartesignal();
    struct sigevent ereignis
    {
    };
    ereignis.sigev_notify = SIGEV_THREAD_ID;
    ereignis.sigev_signo = signal;
    ereignis._sigev_un._tid = ::gettid();
    timer_t zeitgeber{};
    if (::timer_create(CLOCK_MONOTONIC, &ereignis, &zeitgeber) != 0) return Sperrversuch::untaetig;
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
    Verzeichniszeit stand = zeit_von(fd);
    const auto beginn = uhrzeit();
    auto jetzt = beginn, zuletzt_taetig = beginn;
    ::timer_settime(zeitgeber, 0, &takt, nullptr);
    Sperrversuch ergebnis = Sperrversuch::untaetig;
    for (;;) {
        if (::flock(fd, LOCK_EX) == 0) {
            ergebnis = Sperrversuch::erhalten;
            break;
        }
        if (errno != EINTR) {
            ergebnis = Sperrversuch::ohne_sperre;
            break;
        }
        jetzt = uhrzeit();
        const Verzeichniszeit neu = zeit_von(fd);
        const bool veraendert = neu != stand;
        stand = neu;
        if (veraendert || temporaere_datei_eines_schreibenden(fd)) zuletzt_taetig = jetzt;
        const Sperrwarten warten = entscheide_sperrwarten(beginn, jetzt, zuletzt_taetig);
        if (warten == Sperrwarten::weiter) continue;
        ergebnis = warten == Sperrwarten::untaetig ? Sperrversuch::untaetig : Sperrversuch::speichert_noch;
        break;
    }
    ::timer_delete(zeitgeber);
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    hergang.wartezeit = jetzt - beginn;
    return ergebnis;
}

} // namespace

Sperrwarten entscheide_sperrwarten(std::chrono::steady_clock::time_point beginn,
                                   std::chrono::steady_clock::time_point jetzt,
                                   std::chrono::steady_clock::time_point zuletzt_taetig)
{
    if (jetzt - zuletzt_taetig >= sperrfrist) return Sperrwarten::untaetig;
    if (jetzt - beginn >= sperrgrenze * sperrfrist) return Sperrwarten::speichert_noch;
    return Sperrwarten::weiter;
}

void setze_sperruhr(Sperruhr uhr)
{
    sperruhr = std::move(uhr);
}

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
    hergang_.vermerkt = stand.vergeblich;
    // flock reiht Wartende nicht ein: wer gleich nach einem langen Speichern wieder sperrt, käme einem
    // anderen Fenster, das darauf wartet, immer zuvor, bis dessen Frist abläuft.
    if (stand.vortritt_bis != std::chrono::steady_clock::time_point{}) {
        if (const auto jetzt = uhrzeit(); jetzt < stand.vortritt_bis) {
            schlafe(stand.vortritt_bis - jetzt);
            hergang_.vortritt = true;
        }
    }
    Sperrversuch versuch = versuche_sperre(fd_);
    if (versuch == Sperrversuch::belegt) {
        // Wartete hier schon eine vergeblich auf ihn und tut er noch immer nichts, wartet keine mehr.
        if (stand.vergeblich && !speichert_gerade(fd_, stand.danach)) {
            versuch = Sperrversuch::untaetig;
        } else {
            hergang_.gewartet = true;
            versuch = warte_auf_sperre(fd_, hergang_);
        }
    }
    gehalten_ = versuch == Sperrversuch::erhalten;
    belegt_ = versuch == Sperrversuch::untaetig || versuch == Sperrversuch::speichert_noch;
    speichert_noch_ = versuch == Sperrversuch::speichert_noch;
    hergang_.erhalten = gehalten_;
    hergang_.untaetig = versuch == Sperrversuch::untaetig;
    seit_ = uhrzeit();
    if (!bekannt_) return;
    if (gehalten_) gehaltene_sperren = new GehalteneSperre{info.st_dev, info.st_ino, this, gehaltene_sperren};
    const std::lock_guard lock(ordner_mutex);
    Ordnerstand& neu = ordnerstaende[{info.st_dev, info.st_ino}];
    if (gehalten_) neu.vergeblich = false;
    if (hergang_.untaetig) neu.vergeblich = true;
}

void Verzeichnissperre::gib_frei()
{
    if (!gehalten_) return;
    gehalten_ = false;
    ::flock(fd_, LOCK_UN);
    for (GehalteneSperre** g = &gehaltene_sperren; *g; g = &(*g)->davor) {
        if ((*g)->sperre != this) continue;
        GehalteneSperre* const glied = *g;
        *g = glied->davor;
        delete glied;
        break;
    }
    if (!bekannt_) return;
    const auto jetzt = uhrzeit();
    if (jetzt - seit_ < std::chrono::milliseconds(1)) return;
    const std::lock_guard lock(ordner_mutex);
    ordnerstaende[{static_cast<dev_t>(geraet_), static_cast<ino_t>(knoten_)}].vortritt_bis =
        jetzt + std::chrono::milliseconds(2);
}

Verzeichnissperre::~Verzeichnissperre()
{
    if (fd_ < 0) return;
    gib_frei();
    if (belegt_ && bekannt_) {
        const Verzeichniszeit danach = zeit_von(fd_);
        const std::lock_guard lock(ordner_mutex);
        ordnerstaende[{static_cast<dev_t>(geraet_), static_cast<ino_t>(knoten_)}].danach = danach;
    }
    ::close(fd_);
}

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
        it->second.push_back(datei.filename().string());
    }
    int entfernt = 0;
    for (const auto& [verzeichnis, namen] : verzeichnisse) {
        std::error_code ec;
        std::filesystem::directory_iterator it(verzeichnis, ec), ende;
        for (; !ec && it != ende; it.increment(ec)) {
            const std::optional<TemporaererName> temporaer =
                lies_temporaeren_namen(it->path().filename().string());
            if (!temporaer ||
                (std::find(namen.begin(), namen.end(), temporaer->datei) == namen.end() &&
                 !(familie && familie(temporaer->datei))) ||
                !ist_verwaist(*temporaer))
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

std::optional<TemporaererName> lies_temporaeren_namen(std::string_view name)
{
    // Hinter dem letzten ".tmp" stehen nur Ziffern und Striche: ein ".tmp" davor gehört zum Namen der Datei.
    const std::size_t tmp = name.rfind(".tmp");
    if (name.empty() || name[0] != '.' || tmp == std::string_view::npos || tmp < 2) return std::nullopt;
    // Drei Zahlen, je ein Strich dazwischen, jede höchstens zwölf Ziffern: längere schreibt temporaerer_name
    // nie, und keine läuft über.
    std::string_view rest = name.substr(tmp + 4);
    unsigned long long zahlen[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0 && !rest.starts_with('-')) return std::nullopt;
        if (i > 0) rest.remove_prefix(1);
        std::size_t ziffern = 0;
        for (; ziffern < rest.size() && ziffern <= 12 && rest[ziffern] >= '0' && rest[ziffern] <= '9';
             ++ziffern)
            zahlen[i] = zahlen[i] * 10 + static_cast<unsigned>(rest[ziffern] - '0');
        if (ziffern == 0 || ziffern > 12) return std::nullopt;
        rest.remove_prefix(ziffern);
    }
    const unsigned long long prozess = zahlen[0];
    if (!rest.empty() || prozess == 0 ||
        prozess > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return TemporaererName{std::string(name.substr(1, tmp - 1)), static_cast<pid_t>(prozess)};
}

bool ist_verwaist(const TemporaererName& temporaer)
{
    return temporaer.prozess != ::getpid() && ::kill(temporaer.prozess, 0) != 0 && errno == ESRCH;
}
