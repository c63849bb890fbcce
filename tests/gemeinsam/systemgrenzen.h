#pragma once
// Für Tests, die eine volle Platte oder einen abgestürzten Prozess nachstellen.
#include <csignal>
#include <sys/resource.h>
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

// Die Kennung eines Prozesses, der schon beendet ist: wie die eines Programms, das abgestürzt ist.
inline pid_t beendeter_prozess()
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}
