/*
 * Keeps a form's menu as data: popups own their items, and WForm::SetMenu builds the Qt bar from
 * them. Changed texts reach the bar through beiTextAenderung, and a key finds its item through
 * TranslateAccelerator and FindItem.
 */
#include "wclass/wmenue.h"

void WMenuItem::SetText(const WString& text)
{
    text_ = text;
    if (beiTextAenderung) beiTextAenderung(text_);
}

WMenuItem* WPopupMenu::AddItem(int id, const WString& text)
{
    eintraege_.push_back(std::make_unique<WMenuItem>(id, text));
    return eintraege_.back().get();
}
void WPopupMenu::AddSeparator()
{
    // Null marks a separator, so GetItemAt returns null for it as well as for a bad position.
    eintraege_.push_back(nullptr);
}
void WPopupMenu::SetText(const WString& text)
{
    text_ = text;
    if (beiTextAenderung) beiTextAenderung(text_);
}
WMenuItem* WPopupMenu::GetItemAt(int position) const
{
    if (position < 0 || position >= GetCount()) return nullptr;
    return eintraege_[static_cast<size_t>(position)].get();
}

WMenu::WMenu() = default;
WMenu::~WMenu() = default;

WPopupMenu* WMenu::AddPopup(const WString& text)
{
    popups_.push_back(std::make_unique<WPopupMenu>(text));
    return popups_.back().get();
}
WPopupMenu* WMenu::GetItem(int position) const
{
    if (position < 0 || position >= GetCount()) return nullptr;
    return popups_[static_cast<size_t>(position)].get();
}
WMenuItem* WMenu::FindItem(int befehl) const
{
    // Goes through the popups in order, skipping separators; the first item with the command wins.
    for (const auto& p : popups_)
        for (int i = 0; i < p->GetCount(); ++i)
            if (WMenuItem* m = p->GetItemAt(i); m && m->GetID() == befehl) return m;
    return nullptr;
}
void WMenu::SetAcceleratorTable(std::vector<WAccelerator> tabelle)
{
    beschleuniger_ = std::move(tabelle);
}

bool WMenu::TranslateAccelerator(char taste)
{
    for (const WAccelerator& a : beschleuniger_) {
        if (a.taste != taste) continue;
        // The first entry of a key wins, even if a later one names another command.
        if (WMenuItem* m = FindItem(a.befehl)) m->Click();
        // A listed key counts as handled even if no item carries its command.
        return true;
    }
    return false;
}
