#pragma once
// Automatic check box: a click or the space bar toggles it first, then ClickEvent runs.
#include "wclass/wsteuerelemente.h"

class WCheckBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetChecked(bool an); // raises no event
    bool GetChecked() const;
    void Click(); // as a user click
};
