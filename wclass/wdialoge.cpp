#include "wclass/wdialoge.h"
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

#include <cstdio>
#include <optional>

namespace {
WMessageBox::Abfang nachrichtenabfang;
std::optional<WString> pdfziel;
} // namespace

void WMessageBox::SetAbfang(Abfang abfang)
{
    nachrichtenabfang = std::move(abfang);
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
    QMessageBox box(i, zuQString(titel), zuQString(text), QMessageBox::Ok, owner ? qwidget(*owner) : nullptr);
    box.exec();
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
