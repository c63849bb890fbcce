#pragma once
// The controls the program uses, with the semantics it relies on.
#include "wclass/wfenster.h"

#include <vector>

class WControl : public WWindow
{
  public:
    // Creates the control in parent's client area from its template (the dialog resource in code).
    virtual bool LoadWindow(WForm* parent, const WVorlage& vorlage) = 0;
};

// Edit box: ChangeEvent only for user edits; CharacterPressEvent before the character is inserted
// (handled = refused; a handler may replace `character`, and the box then inserts that one);
// KeyUpEvent once per physical release; the text limit binds user input only.
class WTextBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetText(const WString& text) override;
    WString GetText() const override;
    void SetTextLimit(int zeichen);
    int GetTextLimit() const;
    void SetReadOnly(bool nurlesen);
    bool GetReadOnly() const;
    void SetSelection(int anfang, int ende);
    int GetCaretPosition() const;
};

// Static text. A label in the "Symbol" font keeps its Latin code text; only the display shows Greek.
// A text wider than the label is drawn in a face just small enough to show it whole.
class WLabel : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetText(const WString& text) override;
    WString GetText() const override;
    void SetAutoSize(bool an);
    void SetTransparent(bool an);
    WString GetDisplayText() const; // what the user sees
    // The text's leading blanks take at least breite pixels, so that a label laid over them never covers
    // the text behind them (0: the blanks as the face draws them).
    void KeepRoomBeforeText(int breite);

  private:
    void passe_groesse_an();
};

// Sorted list (German, case-insensitive); indices are those of the sorted order.
class WListBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    int AddString(const WString& text); // returns its index
    // Several at once, each placed as AddString places it (one model update when the list is empty).
    void AddStrings(const std::vector<WString>& texte);
    void Clear();
    int GetCount() const;
    WString GetString(int index) const; // empty when out of range
    int GetSelected() const;            // -1 when nothing is selected
    void SetSelected(int index);        // -1 clears the selection
};

// A caption that needs more room than the button's place gives widens the button on its caption's side;
// the radio circle stays where it was placed.
class WOptionButton : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetText(const WString& text) override;
    // Keeps breite pixels free after the caption's visible text and one blank, for a label laid over the
    // caption's trailing blanks, until the caption changes. Returns the left edge of that room in the
    // parent's coordinates.
    int KeepRoomAfterText(int breite);
    // Keeps breite pixels free between anfang, with which the caption begins, and the rest of the caption,
    // for a label laid there, until the caption changes. Returns the left edge of that room (the measured
    // end of anfang) in the parent's coordinates.
    int KeepRoomAfter(const WString& anfang, int breite);
    void SetChecked(bool an); // sets only this button; a user click unchecks the others of its group
    bool GetChecked() const;
    void Click(); // as a user click
};

class WCommandButton : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetPushed(bool gedrueckt);
    void Click(); // as a user click
};

class WPictureBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetIcon(int ressource);
    int GetIcon() const; // resource number of the shown icon, 0 for none
    void SetBitmap(const WBitmap& bild);
    WBitmap GetBitmap() const;
};

class WGroupBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
};

class WFrame : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
};

class WVScrollBar : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
};

// Multi-line text box. Rich text is kept as its plain text; files/ turns it into RTF on disk.
class WRichTextBox : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    void SetText(const WString& text) override;
    WString GetText() const override;
    void SetReadOnly(bool nurlesen);
    // Finds text from position start (characters); returns its position or -1.
    int FindText(const WString& text, int start, bool grossklein, bool ganzeswort) const;
    int GetLineFromChar(int position) const;
    int GetTextLength() const;
    void SetSelection(int anfang, int ende);
};

class WMediaPlayer : public WControl
{
  public:
    bool LoadWindow(WForm* parent, const WVorlage& vorlage) override;
    // Plays a wave file once; silent where no audio output exists. False when the file can't be opened.
    bool Play(const WString& datei);
};
