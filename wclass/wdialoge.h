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
    static void Message(WForm* owner, const WString& text, const WString& titel, WMessageBoxIcon icon);

    // Test seam: while set, messages go here instead of a real box.
    using Abfang = std::function<void(const WString& text, const WString& titel, WMessageBoxIcon icon)>;
    static void SetAbfang(Abfang abfang);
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
    // the document cannot be started (then nothing is drawn).
    bool Print(const WDruckseite& seite, const WString& titel);

    // Test seam: print into this PDF file without asking.
    static void SetPdfZiel(const WString& datei);

  private:
    WForm* owner_ = nullptr;
};
