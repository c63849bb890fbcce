#pragma once
// Boxes and dialogs inside their own event loop (exec). Whatever arrives there (a result from the thread
// beside, a timer, a posted close request) must not free a window that holds one: its destructor would free
// the dialog while exec still runs on it.
#include <QDialog>
#include <QPointer>

class WForm;

// From before exec until exec has returned: the dialog is known as running, for the form that owns it.
class Dialoglauf
{
  public:
    enum class Art { meldung, druck };
    Dialoglauf(WForm* besitzer, QDialog* dialog, Art art);
    // Once exec has returned: a close request or Destroy that waited for it is made again (from the event
    // loop) where no other dialog runs in that window any more.
    ~Dialoglauf();
    Dialoglauf(const Dialoglauf&) = delete;
    Dialoglauf& operator=(const Dialoglauf&) = delete;

    // Ends it as if the user had closed it (rejected); exec returns once its loop gets control again.
    void beende();
    bool beendet() const { return beendet_; }

    WForm* besitzer = nullptr; // nullptr once the owner's object has gone
    QPointer<QDialog> dialog;
    Art art;

  private:
    bool beendet_ = false;
    QMetaObject::Connection fertig_;
};

// Whether a dialog inside its exec lies in fenster: in it, or in a window inside it.
bool haelt_laufenden_dialog(const QWidget* fenster);
// The request waits until no dialog in fenster runs any more.
void merke_wartendes_schliessen(QWidget* fenster);
void merke_wartendes_zerstoeren(QWidget* fenster);
// fenster is freed now: every dialog in it is ended as if the user had closed it and taken out of it, so
// that it is never freed inside its exec (the dialog's own call frees it after exec).
void loese_dialoge_aus(QWidget* fenster);
// The owner's object goes: its dialogs run on without an owner.
void vergiss_besitzer(const WForm* besitzer);

// The message boxes of owner that have not ended yet.
bool laeuft_meldung(const WForm* besitzer);
void beende_meldungen(const WForm* besitzer);
