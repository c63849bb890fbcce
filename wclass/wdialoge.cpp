#include "wclass/wdialoge.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/qt/wmaler_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {
WMessageBox::Abfang nachrichtenabfang;
std::optional<WString> pdfziel;

// A box often opens while the user types (a save after a pause in typing): the keys typed as it appears
// were meant for the text box that had the focus, and a space or Enter among them would close the box
// unread. So until the keyboard has been still for a moment, the box takes no keys: it appears without the
// keyboard focus and takes it only then, and the keys go on to that text box. A dead key is composed with
// its letter for the window that has the focus: where the window system gives the box the focus all the
// same, the box passes on copies of the keys and the composed text, and the text box answers the input
// method's questions for it, so the letters are composed as for the text box. Apart from that the guard
// makes the box modal: other windows take no clicks and no keys.
class Meldungssperre : public QObject
{
  public:
    explicit Meldungssperre(QWidget& box)
        : box_(box), ziel_(QApplication::focusWidget()), fenster_(ziel_ ? ziel_->window() : nullptr),
          vorige_(oberste_), letzte_taste_(lies_uhr_ms())
    {
        oberste_ = this;
        qApp->installEventFilter(this);
        wecker_.setSingleShot(true);
        QObject::connect(&wecker_, &QTimer::timeout, this, [this] { pruefe_stille(); });
        wecker_.start(static_cast<int>(sperrzeit_ms));
    }
    ~Meldungssperre() override
    {
        qApp->removeEventFilter(this);
        oberste_ = vorige_;
    }
    Meldungssperre(const Meldungssperre&) = delete;
    Meldungssperre& operator=(const Meldungssperre&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (oberste_ != this) return false; // a box opened over this one guards alone
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return behandle_taste(o, *static_cast<QKeyEvent*>(e));
        case QEvent::InputMethod:
            return behandle_komposition(o, *static_cast<QInputMethodEvent*>(e));
        case QEvent::InputMethodQuery:
            return beantworte_eingabemethode(o, *static_cast<QInputMethodQueryEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return !in_box(o);
        case QEvent::Close:
            // The window manager's close button of another window; the program's own close requests pass.
            if (!e->spontaneous() || in_box(o)) return false;
            e->ignore();
            return true;
        default:
            return false;
        }
    }

  private:
    // Typing continues with gaps shorter than this; a longer stillness is the earliest the box was read.
    static constexpr long long sperrzeit_ms = 750;

    bool gesperrt() const { return lies_uhr_ms() - letzte_taste_ < sperrzeit_ms; }
    // A key or a composed letter while typing goes on: the stillness starts again.
    bool getippt_beim_sperren()
    {
        const bool g = gesperrt();
        if (g) letzte_taste_ = lies_uhr_ms();
        return g;
    }

    void pruefe_stille()
    {
        const long long still = lies_uhr_ms() - letzte_taste_;
        if (oberste_ != this || still < sperrzeit_ms) {
            const long long rest = oberste_ != this ? sperrzeit_ms : sperrzeit_ms - still;
            wecker_.start(static_cast<int>(std::clamp(rest, 1LL, sperrzeit_ms)));
            return;
        }
        // Read now: the input method composes for the box again, and the box takes the keyboard.
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        box_.activateWindow();
    }

    bool in_box(QObject* o) const
    {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            for (; w; w = w->parentWidget())
                if (w == &box_) return true;
            return false;
        }
        if (auto* f = qobject_cast<QWindow*>(o)) {
            const QWindow* eigenes = box_.windowHandle();
            for (; f; f = f->transientParent())
                if (f == eigenes) return true;
            return false;
        }
        return true; // not a window's input
    }
    static bool nimmt_text(const QWidget* w)
    {
        return w && w->isEnabled() && w->testAttribute(Qt::WA_InputMethodEnabled);
    }
    QWidget* textziel() const
    {
        QWidget* w = fenster_ ? fenster_->focusWidget() : nullptr;
        if (!w) w = ziel_;
        return nimmt_text(w) && !in_box(w) ? w : nullptr;
    }

    bool behandle_taste(QObject* o, QKeyEvent& k)
    {
        const bool gesperrt = k.type() == QEvent::KeyPress ? getippt_beim_sperren() : this->gesperrt();
        // Commands (Ctrl+P prints) are not typing: the box stops them from the first moment.
        const bool getippt = !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!in_box(o)) {
            if (k.type() == QEvent::KeyRelease) return false; // a release alone changes nothing
            if (gesperrt && getippt) {
                // The window's own dispatch brings it to its focus widget, checked there.
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || nimmt_text(w)) return false;
            }
            if (k.type() == QEvent::ShortcutOverride) k.accept(); // no shortcut either
            return true;
        }
        if (!gesperrt) return false;
        if (k.type() == QEvent::ShortcutOverride) {
            k.accept();
            return true;
        }
        if (QWidget* z = getippt ? textziel() : nullptr) {
            QKeyEvent weiter(k.type(), k.key(), k.modifiers(), k.nativeScanCode(), k.nativeVirtualKey(),
                             k.nativeModifiers(), k.text(), k.isAutoRepeat(), k.count());
            QCoreApplication::sendEvent(z, &weiter);
        }
        return true;
    }

    // Composed text (a dead key with its letter, an input method's word) goes where the keys go.
    bool behandle_komposition(QObject* o, QInputMethodEvent& e)
    {
        const bool gesperrt = getippt_beim_sperren();
        if (!in_box(o)) {
            auto* w = qobject_cast<QWidget*>(o);
            return !(gesperrt && (!w || nimmt_text(w)));
        }
        if (!gesperrt) return false;
        if (QWidget* z = textziel()) QCoreApplication::sendEvent(z, &e);
        return true;
    }
    bool beantworte_eingabemethode(QObject* o, QInputMethodQueryEvent& q) const
    {
        if (!in_box(o) || !gesperrt()) return false;
        QWidget* z = textziel();
        if (!z) return false;
        QCoreApplication::sendEvent(z, &q);
        return true;
    }

    QWidget& box_;
    QPointer<QWidget> ziel_;
    QPointer<QWidget> fenster_;
    Meldungssperre* vorige_;
    long long letzte_taste_;
    QTimer wecker_;
    static inline Meldungssperre* oberste_ = nullptr;
};
} // namespace

void WMessageBox::SetAbfang(Abfang abfang)
{
    nachrichtenabfang = std::move(abfang);
}

void WMessageBox::Message(WForm* owner, const WString& text, const WString& titel, WMessageBoxIcon icon)
{
    if (nachrichtenabfang) {
        nachrichtenabfang(text, titel, icon);
        return;
    }
    const QMessageBox::Icon i = icon == MBError     ? QMessageBox::Critical
                                : icon == MBWarning ? QMessageBox::Warning
                                                    : QMessageBox::Information;
    QMessageBox box(i, zuQString(titel), zuQString(text), QMessageBox::Ok, owner ? qwidget(*owner) : nullptr);
    // Modal through the guard, not through the window system: a blocked window would drop the keys still
    // on their way to it.
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    Meldungssperre sperre(box);
    QEventLoop schleife;
    QObject::connect(&box, &QDialog::finished, &schleife, &QEventLoop::quit);
    box.show();
    if (box.isVisible()) schleife.exec(QEventLoop::DialogExec);
}

// ---------------------------------------------------------------------------------------------------------

struct WFindDaten
{
    QPointer<QDialog> dialog;
    QPointer<QLineEdit> feld;
};

namespace {
class Suchfenster : public QDialog
{
  public:
    Suchfenster(QWidget* eltern, std::function<void()> beiSchliessen)
        : QDialog(eltern), beiSchliessen_(std::move(beiSchliessen))
    {
    }
    std::function<void()> beiSchliessen_;

  protected:
    void done(int r) override
    {
        QDialog::done(r);
        if (beiSchliessen_) {
            auto f = std::move(beiSchliessen_);
            beiSchliessen_ = nullptr;
            f();
        }
    }
};
} // namespace

WFindReplaceDialog::WFindReplaceDialog() : d_(std::make_unique<WFindDaten>()) {}
WFindReplaceDialog::~WFindReplaceDialog()
{
    if (d_->dialog) {
        static_cast<Suchfenster*>(d_->dialog.data())->beiSchliessen_ = nullptr;
        delete d_->dialog.data();
    }
}
void WFindReplaceDialog::SetOwner(WForm* owner)
{
    owner_ = owner;
}
void WFindReplaceDialog::SetTitle(const WString& titel)
{
    titel_ = titel;
    if (d_->dialog) d_->dialog->setWindowTitle(zuQString(titel));
}
WString WFindReplaceDialog::GetTitle() const
{
    return titel_;
}
bool WFindReplaceDialog::IsOpen() const
{
    return !d_->dialog.isNull();
}

bool WFindReplaceDialog::Create()
{
    if (d_->dialog) return false;
    QWidget* eltern = owner_ ? qwidget(*owner_) : nullptr;
    auto* dlg = new Suchfenster(eltern, [this]() {
        d_->dialog = nullptr;
        RaiseEvent(DestroyEvent);
    });
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(zuQString(titel_));
    auto* layout = new QHBoxLayout(dlg);
    layout->addWidget(new QLabel(QStringLiteral("Suchen nach:"), dlg));
    auto* feld = new QLineEdit(zuQString(suchtext_), dlg);
    layout->addWidget(feld);
    auto* weiter = new QPushButton(QStringLiteral("Weitersuchen"), dlg);
    weiter->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), dlg);
    layout->addWidget(weiter);
    layout->addWidget(abbrechen);
    QObject::connect(weiter, &QPushButton::clicked, [this]() { FindNext(); });
    QObject::connect(abbrechen, &QPushButton::clicked, dlg, &QDialog::reject);
    QObject::connect(feld, &QLineEdit::textChanged, [this](const QString& t) { suchtext_ = vonQString(t); });
    d_->dialog = dlg;
    d_->feld = feld;
    dlg->setModal(false);
    dlg->show();
    return true;
}

void WFindReplaceDialog::Destroy()
{
    if (d_->dialog) d_->dialog->reject();
}
WString WFindReplaceDialog::GetFindText() const
{
    return suchtext_;
}
void WFindReplaceDialog::SetFindText(const WString& text)
{
    suchtext_ = text;
    if (d_->feld) d_->feld->setText(zuQString(text));
}
void WFindReplaceDialog::FindNext()
{
    WEventData d;
    d.findText = suchtext_;
    d.findNext = true;
    RaiseEvent(FindReplaceEvent, &d);
}

// ---------------------------------------------------------------------------------------------------------

void WPrintDialog::SetPdfZiel(const WString& datei)
{
    if (datei.empty())
        pdfziel.reset();
    else
        pdfziel = datei;
}

bool WPrintDialog::Print(const WDruckseite& seite, const WString& titel)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(zuQString(seite.dokumentname));
    drucker.setCopyCount(1);
    if (pdfziel) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(zuQString(*pdfziel));
    } else {
        QPrintDialog dlg(&drucker, owner_ ? qwidget(*owner_) : nullptr);
        dlg.setWindowTitle(zuQString(titel));
        if (dlg.exec() != QDialog::Accepted) return false;
    }
    QPainter p;
    if (!p.begin(&drucker)) return false;
    zeichne_druckseite(p, seite, drucker.pageLayout().paintRectPixels(drucker.resolution()));
    return p.end();
}
