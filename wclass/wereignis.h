#pragma once
// Events of our class library: per-source handler lists, newest handler first, dispatch stops at the
// first handler that reports the event handled.
#include <functional>
#include <string>
#include <vector>

enum WEventID : int {
    ChangeEvent = 22,
    NullEvent = 28,
    ClickEvent = 30,
    DoubleClickEvent = 31,
    LeftButtonDownEvent = 33,
    LeftButtonDoubleEvent = 34,
    StartEvent = 57,
    RunEvent = 58,
    EndEvent = 59,
    CloseEvent = 84,
    CreateEvent = 87,
    DestroyEvent = 88,
    KeyUpEvent = 91,
    KeyDownEvent = 92,
    CharacterPressEvent = 94,
    ActivateEvent = 102,
    SizeEvent = 104, // a form's size changed (maximizing and restoring too); its client area has it
    FindReplaceEvent = 108,
};

// Virtual key codes as the program compares them (Windows numbering); WVK_NONE for a key without one.
enum WVirtualKey : int {
    WVK_NONE = 0,
    WVK_BACK = 8,
    WVK_TAB = 9,
    WVK_RETURN = 13,
    WVK_SHIFT = 16,
    WVK_CONTROL = 17,
    WVK_MENU = 18, // Alt
    WVK_CAPITAL = 20,
    WVK_ESCAPE = 27,
    WVK_SPACE = 32,
    WVK_PRIOR = 33,
    WVK_NEXT = 34,
    WVK_END = 35,
    WVK_HOME = 36,
    WVK_LEFT = 37,
    WVK_UP = 38,
    WVK_RIGHT = 39,
    WVK_DOWN = 40,
    WVK_INSERT = 45,
    WVK_DELETE = 46,
    WVK_F1 = 112, // F1 to F24 follow in order
};

class WObject
{
  public:
    virtual ~WObject() = default;
};

struct WEventData
{
    // application events
    bool abort = false;
    int exitCode = 0;
    // keyboard: key is a virtual key code, character the typed character (CharacterPress)
    int key = 0;
    char32_t character = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    // find dialog
    std::string findText;
    bool findNext = false;
};

class WEventGenerator : public WObject
{
  public:
    using Handler = std::function<bool(WObject* source, WEventData* data)>;

    template <class T> struct TableEntry
    {
        WEventID id;
        bool (T::*handler)(WObject*, WEventData*);
    };

    void SetEventHandler(WEventID id, Handler handler)
    {
        eintragen(id, std::move(handler), nullptr, nullptr);
    }

    template <class T> void SetEventHandler(WEventID id, T* receiver, bool (T::*fn)(WObject*, WEventData*))
    {
        eintragen(
            id, [receiver, fn](WObject* q, WEventData* d) { return (receiver->*fn)(q, d); }, nullptr,
            receiver);
    }

    // A table ends with a NullEvent row.
    template <class T> void AddEventHandlers(const TableEntry<T>* table, T* receiver)
    {
        for (const TableEntry<T>* z = table; z->id != NullEvent; ++z) {
            auto fn = z->handler;
            eintragen(
                z->id, [receiver, fn](WObject* q, WEventData* d) { return (receiver->*fn)(q, d); }, table,
                receiver);
        }
    }

    template <class T> void RemoveEventHandlers(const TableEntry<T>* table, T* receiver)
    {
        entfernen(table, receiver);
    }

    void RemoveAllEventHandlers() { handler_.clear(); }

    // Runs the handlers of id, newest first, until one reports handled; returns whether one did.
    bool RaiseEvent(WEventID id, WEventData* data = nullptr);

  private:
    struct Eintrag
    {
        WEventID id;
        Handler handler;
        const void* tabelle;
        const void* empfaenger;
    };
    void eintragen(WEventID id, Handler handler, const void* tabelle, const void* empfaenger);
    void entfernen(const void* tabelle, const void* empfaenger);

    std::vector<Eintrag> handler_;
};
