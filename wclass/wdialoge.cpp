#include "wclass/wdialoge.h"
#include "wclass/qt/wdialoglauf_qt.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/qt/wmaler_qt.h"
#include "wclass/wanwendung.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {
WMessageBox::Abfang nachrichtenabfang;
WMessageBox::ShownHook gezeigthaken;
std::optional<WString> pdfziel;

// The seam's call, once exec's loop runs: posted before exec, dropped with the dialog.
void melde_gezeigt(Dialoglauf& lauf, const WString& text)
{
    if (!gezeigthaken || !lauf.dialog) return;
    QTimer::singleShot(0, lauf.dialog, [&lauf, text] {
        if (const WMessageBox::ShownHook haken = gezeigthaken) haken(lauf.besitzer, text);
    });
}
} // namespace

void WMessageBox::SetAbfang(Abfang abfang)
{
    nachrichtenabfang = std::move(abfang);
}

void WMessageBox::SetShownHook(ShownHook haken)
{
    gezeigthaken = std::move(haken);
}

bool WMessageBox::IsRunning(WForm* owner)
{
    return laeuft_meldung(owner);
}

void WMessageBox::CloseAll(WForm* owner)
{
    beende_meldungen(owner);
}

void WMessageBox::Message(WForm* owner, const WString& text, const WString& titel, WMessageBoxIcon icon)
{
    if (WExeApplication::IsEnding()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    if (nachrichtenabfang) {
        nachrichtenabfang(text, titel, icon);
        return;
    }
    const QMessageBox::Icon i = icon == MBError     ? QMessageBox::Critical
                                : icon == MBWarning ? QMessageBox::Warning
                                                    : QMessageBox::Information;
    // On the heap and guarded: a window that goes while the box runs ends the box and leaves it to this
    // call, and exec returns safely whatever deletes it.
    const QPointer<QMessageBox> box = new QMessageBox(i, zuQString(titel), zuQString(text), QMessageBox::Ok,
                                                      owner ? qwidget(*owner) : nullptr);
    Dialoglauf lauf(owner, box, Dialoglauf::Art::meldung);
    melde_gezeigt(lauf, text);
    box->exec();
    delete box.data();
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
        // As a message box: its own loop keeps the owner's window, and a window that goes anyway ends it.
        const QPointer<QPrintDialog> dlg = new QPrintDialog(&drucker, owner_ ? qwidget(*owner_) : nullptr);
        dlg->setWindowTitle(zuQString(titel));
        Dialoglauf lauf(owner_, dlg, Dialoglauf::Art::druck);
        melde_gezeigt(lauf, titel);
        const int antwort = dlg->exec();
        const bool angenommen = dlg && antwort == QDialog::Accepted;
        delete dlg.data();
        if (!angenommen) return false;
    }
    QPainter p;
    if (!p.begin(&drucker)) return false;
    zeichne_druckseite(p, seite, drucker.pageLayout().paintRectPixels(drucker.resolution()));
    return p.end();
}
