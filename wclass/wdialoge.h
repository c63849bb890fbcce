#pragma once
// Message box, find dialog and printing. Every modal dialog has a seam, so tests never block.
#include "wclass/wbitmap.h"
#include "wclass/wdruckseite.h"
#include "wclass/wereignis.h"
#include "wclass/wtypen.h"

#include <functional>
#include <memory>
#include <vector>

class WForm;

enum WMessageBoxIcon { MBInformation, MBError, MBWarning };

class WMessageBox
{
  public:
    // owner may be nullptr. Modal: returns when the user has closed the box, which takes the keyboard as it
    // appears. So only what the user asked for (or the start) opens one; a save the user did not ask for
    // tells its failure in a WMessageLine of the window instead. While the program ends
    // (WExeApplication::IsEnding) no box opens, the test seam's included: the text goes to standard error.
    // The box runs its own event loop, and what arrives there does not destroy owner's window or a window
    // that holds it: a close request or Destroy waits until the box has ended (see WForm). It also returns
    // when CloseAll ends it, when its window goes anyway (the form's object is deleted), and when the
    // message loop is told to end (a signal). A word of the text wider than the box can be breaks inside it.
    static void Message(WForm* owner, const WString& text, const WString& titel, WMessageBoxIcon icon);

    // Whether a box of owner runs and has not been ended yet.
    static bool IsRunning(WForm* owner);
    // Ends every running box of owner now, as if the user had closed it: each Message call returns once
    // the event loop gets back to it.
    static void CloseAll(WForm* owner);

    // Test seam: while set, messages go here instead of a real box.
    using Abfang = std::function<void(const WString& text, const WString& titel, WMessageBoxIcon icon)>;
    static void SetAbfang(Abfang abfang);
    // Test seam for a box that really runs: called from inside the box's own event loop, once it runs,
    // with its owner and text (the print dialog calls it too, with its title). The box runs on until the
    // hook or something it starts ends it (CloseAll).
    using ShownHook = std::function<void(WForm* owner, const WString& text)>;
    static void SetShownHook(ShownHook haken);
};

struct WFindDaten;

// Modeless find dialog: FindReplaceEvent for "find next" (findText, findNext), DestroyEvent when closed.
class WFindReplaceDialog : public WEventGenerator
{
  public:
    WFindReplaceDialog();
    ~WFindReplaceDialog() override;
    void SetOwner(WForm* owner);
    void SetTitle(const WString& titel);
    WString GetTitle() const;
    bool Create(); // shows it; false when it is open already
    bool IsOpen() const;
    void Destroy(); // closes it (raises DestroyEvent)
    WString GetFindText() const;
    void SetFindText(const WString& text);
    // As the user pressing "Weitersuchen".
    void FindNext();

  private:
    std::unique_ptr<WFindDaten> d_;
    WForm* owner_ = nullptr;
    WString titel_;
    WString suchtext_;
};

class WPrintDialog
{
  public:
    void SetOwner(WForm* owner) { owner_ = owner; }
    // Asks for a printer (unless a test target is set) and prints the page; false when cancelled or when
    // the document cannot be started (then nothing is drawn). The dialog runs its own event loop and keeps
    // the owner's window as a message box does; if that window goes anyway, the dialog counts as cancelled.
    bool Print(const WDruckseite& seite, const WString& titel);

    // Test seam: print into this PDF file without asking.
    static void SetPdfZiel(const WString& datei);

  private:
    WForm* owner_ = nullptr;
};
