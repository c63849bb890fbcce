#pragma once
// Main menu with pop-ups, items and an accelerator table (the first entry of a key wins).
#include "wclass/wereignis.h"
#include "wclass/wtypen.h"

#include <memory>
#include <vector>

class WForm;
struct WMenueDaten;

class WMenuItem : public WEventGenerator
{
  public:
    explicit WMenuItem(int id, WString text) : id_(id), text_(std::move(text)) {}
    int GetID() const { return id_; }
    void SetText(const WString& text);
    WString GetText() const { return text_; }
    void Click() { RaiseEvent(ClickEvent); }

    std::function<void(const WString&)> beiTextAenderung; // set by the menu bar

  private:
    int id_;
    WString text_;
};

class WPopupMenu
{
  public:
    explicit WPopupMenu(WString text) : text_(std::move(text)) {}
    WMenuItem* AddItem(int id, const WString& text);
    void AddSeparator();
    void SetText(const WString& text);
    WString GetText() const { return text_; }
    int GetCount() const { return static_cast<int>(eintraege_.size()); }
    WMenuItem* GetItemAt(int position) const; // nullptr for a separator

    std::function<void(const WString&)> beiTextAenderung;

  private:
    friend class WForm;
    WString text_;
    std::vector<std::unique_ptr<WMenuItem>> eintraege_; // nullptr = separator
};

struct WAccelerator
{
    char taste; // upper-case letter, with Ctrl
    int befehl;
};

class WMenu
{
  public:
    WMenu();
    ~WMenu();
    WPopupMenu* AddPopup(const WString& text);
    WPopupMenu* GetItem(int position) const;
    WMenuItem* FindItem(int befehl) const;
    void SetAcceleratorTable(std::vector<WAccelerator> tabelle);
    const std::vector<WAccelerator>& GetAcceleratorTable() const { return beschleuniger_; }
    // Runs the accelerator of Ctrl+taste, if any: the first entry of the key wins.
    bool TranslateAccelerator(char taste);
    int GetCount() const { return static_cast<int>(popups_.size()); }

  private:
    std::vector<std::unique_ptr<WPopupMenu>> popups_;
    std::vector<WAccelerator> beschleuniger_;
};
