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
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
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

// The text of a box as its label showed it, selectable as far as the style lets a box's text be, but broken
// into rows at a word boundary where the row holds one, else inside the word. The rows are the document's
// layout, not characters in it: a copy gives the text as given.
class Meldungstext : public QTextEdit
{
  public:
    Meldungstext(const QString& text, QWidget* eltern) : QTextEdit(eltern)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setReadOnly(true);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        // On the box's ground, in the colour of a label.
        viewport()->setAutoFillBackground(false);
        QPalette farben = palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            farben.setColor(g, QPalette::Text, farben.color(g, QPalette::WindowText));
        setPalette(farben);
        QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
        politik.setHeightForWidth(true);
        setSizePolicy(politik);
        setPlainText(text);
    }
    // What the box's label let the user do with its text.
    void verhalte_dich_wie(const QLabel& label)
    {
        setTextInteractionFlags(label.textInteractionFlags());
        setFocusPolicy(label.focusPolicy());
        if (label.textInteractionFlags() & Qt::TextSelectableByMouse) viewport()->setCursor(Qt::IBeamCursor);
    }
    void setze_breite(int breite)
    {
        breite_ = breite;
        updateGeometry();
    }
    // In pixels: the text unbroken, and the widest piece of it between two word boundaries.
    int ganze_breite() const { return ideale_breite(QTextOption::NoWrap, -1); }
    int laengstes_wort() const { return ideale_breite(QTextOption::WordWrap, 0); }

    QSize minimumSizeHint() const override { return {breite_, heightForWidth(breite_)}; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    int heightForWidth(int breite) const override
    {
        return static_cast<int>(
            std::ceil(gelegt(QTextOption::WrapAtWordBoundaryOrAnywhere, breite)->size().height()));
    }

  private:
    // The text laid out at breite as umbruch says, apart from what the box shows.
    std::unique_ptr<QTextDocument> gelegt(QTextOption::WrapMode umbruch, qreal breite) const
    {
        std::unique_ptr<QTextDocument> d(document()->clone());
        QTextOption option = d->defaultTextOption();
        option.setWrapMode(umbruch);
        d->setDefaultTextOption(option);
        d->setTextWidth(breite);
        return d;
    }
    int ideale_breite(QTextOption::WrapMode umbruch, qreal breite) const
    {
        return static_cast<int>(std::ceil(gelegt(umbruch, breite)->idealWidth()));
    }

    int breite_ = 0;
};

// A QMessageBox whose text breaks as the line's does: a word wider than the box may be (a long folder name)
// breaks inside itself, where the box's own label would let it run past the edge. That label keeps the
// text, for whoever reads the box's text; a Meldungstext takes its place and shows it.
class Meldungsbox : public QMessageBox
{
  public:
    Meldungsbox(Icon icon, const QString& titel, const QString& text, QWidget* eltern)
        : QMessageBox(icon, titel, text, QMessageBox::Ok, eltern), text_(new Meldungstext(text, this))
    {
        text_->hide();
        setze_text_ein();
    }

  protected:
    void showEvent(QShowEvent* e) override
    {
        waehle_textbreite();
        QMessageBox::showEvent(e);
    }

  private:
    // Where the box's label is not found, it shows the text itself.
    void setze_text_ein()
    {
        auto* eigenes = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
        if (!eigenes || !layout() || layout()->indexOf(eigenes) < 0) return;
        text_->verhalte_dich_wie(*eigenes);
        delete layout()->replaceWidget(eigenes, text_);
        eigenes->hide();
        text_->show();
    }
    // The frame the window system draws around it, or, before it does, around the owner's window.
    int rahmenbreite() const
    {
        if (const QWindow* f = windowHandle(); f && !f->frameMargins().isNull())
            return f->frameMargins().left() + f->frameMargins().right();
        const QWidget* besitzer = parentWidget() ? parentWidget()->window() : nullptr;
        return besitzer ? besitzer->frameGeometry().width() - besitzer->width() : 0;
    }
    // As wide as QMessageBox makes itself for its text: one line up to its soft limit, a longer text
    // broken there, wider for a word that needs it up to its hard limit, never wider than the screen with
    // its frame. Only a word wider still breaks inside itself.
    void waehle_textbreite()
    {
        if (text_->isHidden()) return;
        const int bildschirm = screen()->availableGeometry().width();
        const int hart = std::min(bildschirm <= 1024 ? bildschirm : std::min(bildschirm - 480, 1000),
                                  bildschirm - rahmenbreite());
        const int weich = std::min(bildschirm / 2, 500);
        constexpr int messbreite = 1 << 16; // wider than anything else in the box: the rest is its margins
        text_->setze_breite(messbreite);
        layout()->activate();
        const int rand = layout()->totalMinimumSize().width() - messbreite;
        const int ganz = text_->ganze_breite();
        const int breite = ganz + rand <= weich
                               ? ganz
                               : std::max(weich - rand, std::min(text_->laengstes_wort(), hart - rand));
        text_->setze_breite(std::clamp(breite, 1, std::max(ganz, 1)));
    }

    Meldungstext* text_;
};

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
    const QPointer<QMessageBox> box =
        new Meldungsbox(i, zuQString(titel), zuQString(text), owner ? qwidget(*owner) : nullptr);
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
