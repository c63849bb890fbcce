#include "wclass/wereignis.h"

#include <algorithm>

void WEventGenerator::eintragen(WEventID id, Handler handler, const void* tabelle, const void* empfaenger)
{
    // The newest handler of an id goes in front of the older ones.
    handler_.insert(handler_.begin(), Eintrag{id, std::move(handler), tabelle, empfaenger});
}

void WEventGenerator::entfernen(const void* tabelle, const void* empfaenger)
{
    std::erase_if(handler_,
                  [&](const Eintrag& e) { return e.tabelle == tabelle && e.empfaenger == empfaenger; });
}

bool WEventGenerator::RaiseEvent(WEventID id, WEventData* data)
{
    // Handlers may add or remove handlers (or destroy the source) while they run: work on a copy.
    std::vector<Handler> laufend;
    for (const Eintrag& e : handler_)
        if (e.id == id) laufend.push_back(e.handler);
    WEventData leer;
    if (!data) data = &leer;
    for (const Handler& h : laufend)
        if (h(this, data)) return true;
    return false;
}
