#pragma once
// A single-shot timer on the user-interface thread: Start runs the handler once after the interval, and
// starting it again while it runs restarts the wait.
#include <functional>
#include <memory>

struct WTimerDaten;

class WTimer
{
  public:
    WTimer();
    ~WTimer();
    WTimer(const WTimer&) = delete;
    WTimer& operator=(const WTimer&) = delete;

    void SetInterval(int millisekunden);
    void SetHandler(std::function<void()> handler);
    void Start();
    void Stop();
    bool IsActive() const;

  private:
    std::unique_ptr<WTimerDaten> d_;
};
