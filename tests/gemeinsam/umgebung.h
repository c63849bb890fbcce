#pragma once
// Eine Umgebungsvariable für die Dauer eines Tests.
#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (nullptr: unsets it) for as long as it lives.
class Umgebung
{
  public:
    Umgebung(const char* name, const char* wert) : name_(name)
    {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        wert ? ::setenv(name, wert, 1) : ::unsetenv(name);
    }
    ~Umgebung() { alt_ ? ::setenv(name_, alt_->c_str(), 1) : ::unsetenv(name_); }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

  private:
    const char* name_;
    std::optional<std::string> alt_;
};
