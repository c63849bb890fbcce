#include "wclass/wtimer.h"

#include <QTimer>

struct WTimerDaten
{
    QTimer timer;
    std::function<void()> handler;
};

WTimer::WTimer() : d_(std::make_unique<WTimerDaten>())
{
    d_->timer.setSingleShot(true);
    WTimerDaten* d = d_.get();
    QObject::connect(&d_->timer, &QTimer::timeout, [d] {
        if (d->handler) d->handler();
    });
}
WTimer::~WTimer() = default;

void WTimer::SetInterval(int millisekunden)
{
    d_->timer.setInterval(millisekunden);
}
void WTimer::SetHandler(std::function<void()> handler)
{
    d_->handler = std::move(handler);
}
void WTimer::Start()
{
    d_->timer.start();
}
void WTimer::Stop()
{
    d_->timer.stop();
}
bool WTimer::IsActive() const
{
    return d_->timer.isActive();
}
