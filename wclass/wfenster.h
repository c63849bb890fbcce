#pragma once
// Windows and forms. Qt stays behind the private data (wclass/qt/).
#include "wclass/wbitmap.h"
#include "wclass/wereignis.h"
#include "wclass/wtypen.h"

#include <memory>

struct WFensterDaten;

class WWindow : public WEventGenerator
{
  public:
    WWindow();
    ~WWindow() override;
    WWindow(const WWindow&) = delete;
    WWindow& operator=(const WWindow&) = delete;

    bool IsValid() const; // the window exists

    void SetVisible(bool sichtbar);
    bool GetVisible() const;
    void SetEnabled(bool aktiv);
    bool GetEnabled() const;
    virtual void SetText(const WString& text);
    virtual WString GetText() const;
    // Font description of the class library: "8.MS Sans Serif.Bold", "8.Symbol.CharSet=2", "10.Arial".
    void SetFont(const WString& beschreibung);
    WString GetFont() const;
    // Width in pixels of text in the font the control draws with (a Symbol label measures its Greek).
    int GetTextWidth(const WString& text) const;
    void SetBackColor(WColor farbe);
    WColor GetBackColor() const;
    void SetForeColor(WColor farbe);
    WColor GetForeColor() const;
    void SetToolTipText(const WString& text);
    WString GetToolTipText() const;
    void SetName(const WString& name);
    WString GetName() const;
    int GetID() const;

    // Pixels, relative to the parent's client area (screen for a form).
    void SetRectangle(const WRect& r);
    WRect GetRectangle() const;
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);

    void SetFocus();
    bool HasFocus() const;
    // Whether Tab stops at the control; a click still gives it the focus.
    void SetTabStop(bool an);
    void Repaint();

    WFensterDaten* daten() const { return d_.get(); }

  protected:
    std::unique_ptr<WFensterDaten> d_;
};

class WMenu;

// A top-level or modeless child window (form). Its controls live in its client area.
class WForm : public WWindow
{
  public:
    WForm();
    ~WForm() override;

    // Creates the window (hidden) from its template size; raises CreateEvent while creating.
    // parent == nullptr makes a top-level window, else a modeless child window of parent.
    bool LoadWindow(WForm* parent, const WVorlage& vorlage);
    void Show();
    void CenterWindow();
    // Posts a close request: CloseEvent runs later from the message loop. A request (this one or any
    // QCloseEvent) that arrives while a box or dialog of this form or of a form inside it runs its own loop
    // waits: CloseEvent runs once the last has ended.
    void Close();
    // Destroys the window now: DestroyEvent runs first, then the window is gone. Called while a box or
    // dialog of this form or of a form inside it runs, it waits: IsValid() stays true and the window is
    // shown as before until the last has ended; then Destroy runs from the message loop, DestroyEvent
    // included. The destructor cannot wait: it ends such boxes as if the user had closed them, and a
    // Destroy that was still waiting goes without DestroyEvent (the handlers' object is gone by then).
    void Destroy();
    void SetMenu(WMenu* menue);
    void RemoveMenu();
    void SetIcon(int ressource);
    void Activate();

    // The client area's size in pixels (controls are placed in it).
    WRect GetClientRectangle() const;
};
