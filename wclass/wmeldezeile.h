#pragma once
// A message in a line of its window, where a box would take the keys of a user who goes on typing.
#include "wclass/wsteuerelemente.h"

// Static text that wraps at its width (a word wider than it inside itself) and never takes the keyboard
// focus: no tab stop, and a click leaves the focus where it was. Where the text needs more lines than the
// height holds, the last line shown ends in "…" and the tooltip holds the whole text.
class WMessageLine : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetText(const WString& text) override; // a line break in it starts a new line
    WString GetText() const override;
    WString GetDisplayText() const; // the lines shown, joined by line breaks
    // How many lines the text takes at the control's width.
    int GetLinesNeeded() const;
    // The height in pixels that shows `zeilen` lines in its font.
    int GetLinesHeight(int zeilen) const;
};
