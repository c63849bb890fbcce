#pragma once
// A modeless dialog: a form with a fixed dialog frame, owned by another form.
#include "wclass/wfenster.h"

#include <vector>

class WModelessDialog : public WForm
{
  public:
    // Creates the window from its template as a child of owner; CreateEvent runs meanwhile.
    // False, changing nothing, when the window exists already.
    bool LoadWindow(WForm* owner, const WVorlage& vorlage);
    // Centres the window over its owner, kept inside the desktop work area (the screen without owner).
    void CenterWindow();
    WForm* GetOwner() const { return owner_; }
    // Tab order of the given controls; entries that have no window are skipped.
    void SetTabOrder(const std::vector<WWindow*>& reihenfolge);

  private:
    WForm* owner_ = nullptr;
};
