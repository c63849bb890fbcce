#pragma once
// Für Tests, die eine volle Platte, fehlende Rechte, einen abgestürzten Prozess oder einen Socket an Stelle
// einer Datei nachstellen.
#include "files/hintergrund.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Solange sie besteht, wird keine Datei dieses Prozesses größer als `bytes`, wie auf einer vollen Platte:
// das Schreiben scheitert, statt dass ein Signal den Prozess beendet. Danach gilt die alte Grenze wieder.
class Dateigroessengrenze
{
  public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        gelesen_ = getrlimit(RLIMIT_FSIZE, &vorher_) == 0;
        alter_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit eng = vorher_;
        eng.rlim_cur = bytes;
        gesetzt_ = gelesen_ && setrlimit(RLIMIT_FSIZE, &eng) == 0;
    }
    ~Dateigroessengrenze()
    {
        if (gelesen_) setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, alter_handler_);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

    bool gesetzt() const { return gesetzt_; }

  private:
    rlimit vorher_{};
    void (*alter_handler_)(int) = SIG_DFL;
    bool gelesen_ = false, gesetzt_ = false;
};

// Solange sie besteht, gelten Dateirechte auch für root: dieser Faden und der, der daneben speichert
// (files/hintergrund.h), verlieren die Fähigkeiten, sie zu übergehen (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH),
// so wie ein gewöhnlicher Benutzer sie nie hat. Fähigkeiten gelten je Faden: ohne den daneben speicherte eine
// Pause weiter mit ihnen.
class OhneRechteUmgehung
{
  public:
    OhneRechteUmgehung()
    {
        gelesen_ = ::syscall(SYS_capget, &kopf_, vorher_) == 0;
        if (!gelesen_) return;
        __user_cap_data_struct ohne[2] = {vorher_[0], vorher_[1]};
        for (const int faehigkeit : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            ohne[0].effective &= ~(1u << faehigkeit);
        setze_ueberall(ohne);
    }
    ~OhneRechteUmgehung()
    {
        if (gelesen_) setze_ueberall(vorher_);
    }
    OhneRechteUmgehung(const OhneRechteUmgehung&) = delete;
    OhneRechteUmgehung& operator=(const OhneRechteUmgehung&) = delete;

  private:
    void setze_ueberall(const __user_cap_data_struct (&daten)[2])
    {
        ::syscall(SYS_capset, &kopf_, daten);
        Hintergrundauftraege daneben;
        daneben.gib_auf("rechte", "", [kopf = kopf_, a = daten[0], b = daten[1]]() mutable {
            __user_cap_data_struct beide[2] = {a, b};
            ::syscall(SYS_capset, &kopf, beide);
            return Hintergrundauftraege::Ergebnis();
        });
        daneben.warte_bis_fertig();
    }

    __user_cap_header_struct kopf_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct vorher_[2]{};
    bool gelesen_ = false;
};

// Legt unter name einen Socket an, wie ihn ein Programm bei sich hinterlässt, das auf ihm lauschte.
inline bool lege_socket_an(const char* name)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (std::strlen(name) >= sizeof adresse.sun_path) return false;
    std::strcpy(adresse.sun_path, name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool angelegt = ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(fd);
    return angelegt;
}

// Die Kennung eines Prozesses, der schon beendet ist: wie die eines Programms, das abgestürzt ist.
inline pid_t beendeter_prozess()
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}

// Solange sie besteht, hält ein anderer Prozess die Sperre (flock) auf das Verzeichnis, wie ein Programm, das
// dort gerade speichert oder hängt.
class FremdeVerzeichnissperre
{
  public:
    explicit FremdeVerzeichnissperre(const char* verzeichnis = ".")
    {
        int bereit[2];
        if (::pipe(bereit) != 0) return;
        kind_ = ::fork();
        if (kind_ == 0) {
            const int fd = ::open(verzeichnis, O_RDONLY | O_DIRECTORY);
            const char gesperrt = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            if (::write(bereit[1], &gesperrt, 1) != 1) ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(bereit[1]);
        char gesperrt = 0;
        gehalten_ = kind_ > 0 && ::read(bereit[0], &gesperrt, 1) == 1 && gesperrt == 1;
        ::close(bereit[0]);
    }
    ~FremdeVerzeichnissperre()
    {
        if (kind_ <= 0) return;
        ::kill(kind_, SIGKILL);
        int status = 0;
        ::waitpid(kind_, &status, 0);
    }
    FremdeVerzeichnissperre(const FremdeVerzeichnissperre&) = delete;
    FremdeVerzeichnissperre& operator=(const FremdeVerzeichnissperre&) = delete;

    bool gehalten() const { return gehalten_; }

  private:
    pid_t kind_ = -1;
    bool gehalten_ = false;
};

// Wie viele Bytes dieser Prozess bisher gelesen hat, alle Fäden zusammen (rchar in /proc/self/io); 0, wo
// sich das nicht lesen lässt. Ziffern von Hand: keine Zahl geht durch die Locale.
inline unsigned long long gelesene_bytes()
{
    const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char puffer[512];
    const ssize_t n = ::read(fd, puffer, sizeof puffer - 1);
    ::close(fd);
    if (n <= 0) return 0;
    puffer[n] = '\0';
    const char* stelle = std::strstr(puffer, "rchar:");
    if (!stelle) return 0;
    stelle += 6;
    while (*stelle == ' ')
        ++stelle;
    unsigned long long bytes = 0;
    for (; *stelle >= '0' && *stelle <= '9'; ++stelle)
        bytes = bytes * 10 + static_cast<unsigned long long>(*stelle - '0');
    return bytes;
}
