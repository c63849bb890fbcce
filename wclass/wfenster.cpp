/*
 * Puts the library's windows and forms on Qt widgets. A WWindow owns a WFensterDaten whose w
 * points at the widget; text, font, colours, tooltip and name are stored there even while no
 * widget exists, and their getters answer from that copy. WForm::LoadWindow builds a Formfenster
 * with a client widget for the controls, and the Formfenster passes Qt's events back through
 * RaiseEvent. A close request runs from Close through closeEvent to Destroy, which waits while a
 * dialog inside the window runs its own loop.
 */
#include "wclass/qt/wdialoglauf_qt.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wmenue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QToolTip>

#include <cmath>

// Rounds to the nearest pixel, halves away from zero: 5 units give 7.5 and so 8 pixels, -5 give
// -8.
int dialogeinheiten_x(int dlu)
{
    return static_cast<int>(std::lround(dlu * 1.5));
}
// Vertical units are slightly larger than horizontal ones: 8 units give 13 pixels here, but 12
// across.
int dialogeinheiten_y(int dlu)
{
    return static_cast<int>(std::lround(dlu * 1.625));
}

QString zuQString(const WString& s)
{
    // The explicit length keeps text that follows an embedded zero byte.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
WString vonQString(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return WString(b.constData(), static_cast<size_t>(b.size()));
}

// Always returns a usable font: what the description leaves out stays at the application's
// default, and the attributes start plain. symbol may be null if the caller does not need to know.
QFont zuQFont(const WString& beschreibung, bool* symbol)
{
    // "8.MS Sans Serif.Bold": size, face and attributes, separated by '.' or ','. Split by hand: a regular
    // expression here would be compiled for every control of every window.
    QStringList teile;
    const QString text = zuQString(beschreibung);
    qsizetype anfang = 0;
    // Runs one step past the end so that the last part is taken too. Empty parts are dropped, so
    // the positions used below count filled parts only.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'.' && text[i] != u',') continue;
        if (i > anfang) teile.append(text.mid(anfang, i - anfang));
        anfang = i + 1;
    }
    QFont f;
    bool istSymbol = false;
    if (!teile.isEmpty()) {
        bool ok = false;
        const int groesse = teile[0].trimmed().toInt(&ok);
        // A size that is zero, negative or no number leaves the default size in place.
        if (ok && groesse > 0) f.setPointSize(groesse);
    }
    if (teile.size() > 1) {
        // The order of the tests matters: "MS Serif" gets the serif faces, while "MS Sans Serif"
        // holds both words and must fall through to the sans faces. "Symbol" has to match as a
        // whole name.
        const QString name = teile[1].trimmed();
        // The Windows faces map to installed look-alikes.
        if (name.compare("Symbol", Qt::CaseInsensitive) == 0) {
            istSymbol = true;
            f.setFamilies({"DejaVu Sans", "Liberation Sans"});
        } else if (name.contains("Serif", Qt::CaseInsensitive) &&
                   !name.contains("Sans", Qt::CaseInsensitive)) {
            f.setFamilies({"Liberation Serif", "DejaVu Serif"});
        } else if (name.contains("Courier", Qt::CaseInsensitive) ||
                   name.contains("Mono", Qt::CaseInsensitive) ||
                   name.contains("Fixedsys", Qt::CaseInsensitive)) {
            f.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
        } else {
            f.setFamilies({"Liberation Sans", "DejaVu Sans"});
        }
    }
    // Explicitly plain unless the description says otherwise: a control's font must not inherit its
    // window's bold ("8.Verdana.Bold" window, "8.Arial" label).
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    // Attributes start at the third part; unknown ones such as "CharSet=2" are ignored.
    for (int i = 2; i < teile.size(); ++i) {
        const QString a = teile[i].trimmed();
        if (a.compare("Bold", Qt::CaseInsensitive) == 0) f.setBold(true);
        if (a.compare("Italic", Qt::CaseInsensitive) == 0) f.setItalic(true);
        if (a.compare("Underline", Qt::CaseInsensitive) == 0) f.setUnderline(true);
    }
    if (symbol) *symbol = istSymbol;
    return f;
}

// Replaces one UTF-16 unit by one other, so the length stays the same and positions in the result
// match those in the text. Characters without an entry, digits among them, pass through unchanged.
QString symbolanzeige(const WString& text)
{
    // Letters of the Symbol font and the few other codes the formulas use.
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'µ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString ein = zuQString(text), aus;
    aus.reserve(ein.size());
    for (QChar c : ein) {
        // The letter's distance from 'a' or 'A' is the table index: 'g' is 6 and gives γ, 'w' is
        // 22 and gives ω.
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            aus += QChar(klein[u - 'a']);
        else if (u >= 'A' && u <= 'Z')
            aus += QChar(gross[u - 'A']);
        else if (u == u'´')
            aus += QChar(u'×');
        else if (u == u'¥')
            aus += QChar(u'∞');
        else if (u == u'Ö')
            aus += QChar(u'√');
        else if (u == u'£')
            aus += QChar(u'≤');
        else if (u == u'³')
            aus += QChar(u'≥');
        else if (u == u'Ú')
            aus += QChar(u'∨');
        else if (u == u'¦')
            aus += QChar(u'ƒ');
        else
            aus += c;
    }
    return aus;
}

namespace {
// Entry fields and scroll areas paint their inside with Base, other widgets with Window; a colour
// set for the wrong role would not show. vordergrundrolle must test the same classes.
QPalette::ColorRole hintergrundrolle(QWidget* w)
{
    return (w->inherits("QLineEdit") || w->inherits("QAbstractScrollArea")) ? QPalette::Base
                                                                            : QPalette::Window;
}
QPalette::ColorRole vordergrundrolle(QWidget* w)
{
    return (w->inherits("QLineEdit") || w->inherits("QAbstractScrollArea")) ? QPalette::Text
                                                                            : QPalette::WindowText;
}
} // namespace

// Null while the form has no window, that is before LoadWindow and after Destroy; a control's
// LoadWindow has to check for it.
QWidget* klientflaeche(WForm* parent)
{
    return parent && parent->daten() ? parent->daten()->klient.data() : nullptr;
}

// Position and size are rounded separately, so edges can differ by a pixel: x 3 with width 3 ends
// at 5 + 5 = 10, while a control at x 6 begins at 9.
void platziere(QWidget* w, const WVorlage& v)
{
    w->setGeometry(dialogeinheiten_x(v.x), dialogeinheiten_y(v.y), dialogeinheiten_x(v.breite),
                   dialogeinheiten_y(v.hoehe));
    // Even setVisible(false) on a new widget has an effect: it marks the widget as explicitly
    // hidden, which ist_versteckt looks for.
    w->setVisible(v.sichtbar);
    w->setEnabled(v.aktiv);
}

// isHidden is also true for a new child that nobody has shown or hidden yet, hence the test of the
// attribute. A control that is out of sight only because its form is hidden does not count.
bool ist_versteckt(const QWidget* w)
{
    return w && !w->isWindow() && w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Applies what was put off while the control was hidden. The font goes first because adjustSize
// measures with it, and each pending mark is cleared before its call, so that a nested call from
// the resulting events finds nothing left to do.
void vollende_darstellung(WFensterDaten& d)
{
    if (!d.w) return;
    if (d.schrift_offen) {
        const QFont f = *d.schrift_offen;
        d.schrift_offen.reset();
        d.w->setFont(f);
    }
    if (d.groesse_offen) {
        d.groesse_offen = false;
        d.w->adjustSize();
    }
}

WWindow::WWindow() : d_(std::make_unique<WFensterDaten>())
{
    d_->besitzer = this;
}

WWindow::~WWindow()
{
    // w is empty if Qt has already deleted the widget together with its parent, so nothing is
    // deleted twice.
    if (d_->w) delete d_->w.data();
}

bool WWindow::IsValid() const
{
    return !d_->w.isNull();
}

void WWindow::SetVisible(bool sichtbar)
{
    if (!d_->w) return;
    // Settled before showing, so that the control first appears in its final font and size.
    if (sichtbar) vollende_darstellung(*d_);
    d_->w->setVisible(sichtbar);
}
bool WWindow::GetVisible() const
{
    // Asks only about the widget itself: a control that was shown in a still hidden form counts as
    // visible.
    return d_->w && !d_->w->isHidden();
}
void WWindow::SetEnabled(bool aktiv)
{
    if (d_->w) d_->w->setEnabled(aktiv);
}
bool WWindow::GetEnabled() const
{
    // Unlike GetVisible this includes the parents: in a disabled form every control reports false.
    return d_->w && d_->w->isEnabled();
}

void WWindow::SetText(const WString& text)
{
    d_->text = text;
    if (!d_->w) return;
    if (auto* b = qobject_cast<QAbstractButton*>(d_->w.data()))
        b->setText(zuQString(text));
    else if (auto* g = qobject_cast<QGroupBox*>(d_->w.data()))
        g->setTitle(zuQString(text));
    else
        d_->w->setWindowTitle(zuQString(text));
}
WString WWindow::GetText() const
{
    return d_->text;
}

void WWindow::SetFont(const WString& beschreibung)
{
    d_->schrift = beschreibung;
    bool symbol = false;
    const QFont f = zuQFont(beschreibung, &symbol);
    d_->symbolschrift = symbol;
    if (!d_->w) return;
    // A hidden control only remembers the font, so several changes in a row cost one setFont at
    // most; the last one wins.
    if (ist_versteckt(d_->w)) {
        d_->schrift_offen = f;
        return;
    }
    d_->schrift_offen.reset();
    d_->w->setFont(f);
}
WString WWindow::GetFont() const
{
    return d_->schrift;
}

int WWindow::GetTextWidth(const WString& text) const
{
    if (!d_->w) return 0;
    // The pending font is the one the control will draw with, so it is measured rather than the
    // widget's current one.
    const QFont f = d_->schrift_offen ? *d_->schrift_offen : d_->w->font();
    return QFontMetrics(f).horizontalAdvance(d_->symbolschrift ? symbolanzeige(text) : zuQString(text));
}

void WWindow::SetBackColor(WColor farbe)
{
    d_->hinter = farbe;
    if (!d_->w) return;
    // Changes a copy of the current palette, so that a foreground colour set earlier survives.
    QPalette p = d_->w->palette();
    p.setColor(hintergrundrolle(d_->w), QColor(farbe.red, farbe.green, farbe.blue));
    d_->w->setPalette(p);
    // Without this a child widget may let its parent's background show through instead of its own
    // colour.
    d_->w->setAutoFillBackground(true);
}
WColor WWindow::GetBackColor() const
{
    return d_->hinter;
}

void WWindow::SetForeColor(WColor farbe)
{
    d_->vorder = farbe;
    if (!d_->w) return;
    QPalette p = d_->w->palette();
    p.setColor(vordergrundrolle(d_->w), QColor(farbe.red, farbe.green, farbe.blue));
    d_->w->setPalette(p);
}
WColor WWindow::GetForeColor() const
{
    return d_->vorder;
}

void WWindow::SetToolTipText(const WString& text)
{
    d_->tooltip = text;
    if (d_->w) d_->w->setToolTip(zuQString(text));
}
WString WWindow::GetToolTipText() const
{
    return d_->tooltip;
}

void WWindow::SetName(const WString& name)
{
    d_->name = name;
    if (d_->w) d_->w->setObjectName(zuQString(name));
}
WString WWindow::GetName() const
{
    return d_->name;
}
int WWindow::GetID() const
{
    return d_->id;
}

void WWindow::SetRectangle(const WRect& r)
{
    if (!d_->w) return;
    // For a window move counts from the frame, while setGeometry would place the area inside it.
    // GetRectangle reads x() and y(), which include the frame too, so writing back a rectangle
    // that was read does not shift the window.
    if (d_->w->isWindow()) {
        d_->w->move(r.left, r.top);
        d_->w->resize(r.width, r.height);
    } else {
        d_->w->setGeometry(r.left, r.top, r.width, r.height);
    }
}
WRect WWindow::GetRectangle() const
{
    if (!d_->w) return {};
    // Reading can change the widget: a pending size is settled first, so that the caller gets the
    // final one.
    vollende_darstellung(*d_);
    if (d_->w->isWindow()) return {d_->w->x(), d_->w->y(), d_->w->width(), d_->w->height()};
    const QRect g = d_->w->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}
// Moving keeps the size as it stands: a hidden label's pending size is settled when it is needed.
void WWindow::SetLeft(int x)
{
    if (!d_->w) return;
    if (d_->w->isWindow()) return SetRectangle({x, d_->w->y(), d_->w->width(), d_->w->height()});
    d_->w->move(x, d_->w->y());
}
void WWindow::SetTop(int y)
{
    if (!d_->w) return;
    if (d_->w->isWindow()) return SetRectangle({d_->w->x(), y, d_->w->width(), d_->w->height()});
    d_->w->move(d_->w->x(), y);
}
void WWindow::SetWidth(int w)
{
    // GetRectangle settles a pending size first; otherwise a later adjustSize would overwrite the
    // width set here.
    WRect r = GetRectangle();
    r.width = w;
    SetRectangle(r);
}
void WWindow::SetHeight(int h)
{
    WRect r = GetRectangle();
    r.height = h;
    SetRectangle(r);
}

void WWindow::SetFocus()
{
    if (d_->w) d_->w->setFocus(Qt::OtherFocusReason);
}
void WWindow::SetTabStop(bool an)
{
    // A control that takes no focus at all, such as a message line, is left alone; a tab stop
    // would make it focusable.
    if (d_->w && d_->w->focusPolicy() != Qt::NoFocus)
        d_->w->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus);
}
// The focus within its window: what gets the keys once the window is active.
bool WWindow::HasFocus() const
{
    return d_->w && d_->w->window()->focusWidget() == d_->w;
}
void WWindow::Repaint()
{
    if (d_->w) d_->w->repaint();
}

// ---------------------------------------------------------------------------------------------------------
// Forms

namespace {

// The Qt window behind a WForm. form_ is cleared by Destroy and ~WForm before the widget goes, so
// events that still arrive until its deletion raise nothing.
class Formfenster : public QMainWindow
{
  public:
    Formfenster(WForm* form, QWidget* eltern)
        : QMainWindow(eltern, eltern ? Qt::Window : Qt::WindowFlags()), form_(form)
    {
        // Closing must not delete the widget: that is left to Destroy and the destructors.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // However the window goes (Destroy, its object's destructor, its parent's), it never frees a box or
    // dialog that is still inside exec.
    ~Formfenster() override { loese_dialoge_aus(this); }
    WForm* form_;

  protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The program decides: its Close handler destroys the window itself.
        e->ignore();
        QPointer<Formfenster> ich(this);
        WForm* f = form_;
        if (!f) return;
        // Not while a box or dialog in this window runs its own loop: the request is made again once the
        // last has ended, and the handler decides then.
        if (haelt_laufenden_dialog(this)) {
            merke_wartendes_schliessen(this);
            return;
        }
        // The handler may have destroyed the form. ich is tested before f is used, because
        // deleting a form deletes the window it still holds; after a mere Destroy the window lives
        // on until the event loop runs, and IsValid tells.
        if (!f->RaiseEvent(CloseEvent) && ich && f->IsValid()) f->Destroy();
    }
    void changeEvent(QEvent* e) override
    {
        // ActivationChange comes on losing activation as well, so only the gain is passed on.
        QMainWindow::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_)
            form_->RaiseEvent(ActivateEvent);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        // The layout has already given the client area its new size.
        QMainWindow::resizeEvent(e);
        if (form_) form_->RaiseEvent(SizeEvent);
    }
};

// Accelerators go before any control's own key handling, as in the message loop of the original platform.
class Beschleuniger : public QObject
{
  public:
    Beschleuniger(WForm* form, WMenu* menue) : form_(form), menue_(menue) {}
    // Installed on qApp, it sees the events of all objects. False lets an event go on to its
    // receiver, true ends it here.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // Ctrl must be the only modifier: Ctrl+Shift+S does not match. The keypad mark is no real
        // modifier and is taken out.
        const auto mods = ke->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::ControlModifier || ke->key() < Qt::Key_A || ke->key() > Qt::Key_Z) return false;
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* fenster = qwidget(*form_);
        // Keys for other forms and dialogs have another window and pass. The cast also rejects the
        // QWindow, through which the same key press travels first.
        if (!w || !fenster || w->window() != fenster) return false;
        const char taste = static_cast<char>('A' + (ke->key() - Qt::Key_A));
        bool bekannt = false;
        for (const WAccelerator& a : menue_->GetAcceleratorTable())
            if (a.taste == taste) bekannt = true;
        if (!bekannt) return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept(); // deliver as a key press, which we take below
            return true;
        }
        // A key held down runs its command once; the repeats are swallowed.
        if (ke->isAutoRepeat()) return true;
        // The command may destroy the form and this filter with it, so no member may be used after
        // this call.
        menue_->TranslateAccelerator(taste);
        return true;
    }

  private:
    WForm* form_;
    WMenu* menue_;
};

} // namespace

// Null also for a window whose form has already let go of it.
WForm* form_hinter(QWidget* w)
{
    auto* f = dynamic_cast<Formfenster*>(w);
    return f ? f->form_ : nullptr;
}

WForm::WForm() = default;
WForm::~WForm()
{
    // The filter holds a pointer to this form, so it must go before the form does.
    if (d_->beschleuniger) {
        delete d_->beschleuniger;
        d_->beschleuniger = nullptr;
    }
    // ~WWindow deletes the window later; by then the WForm part is gone and must get no more
    // events.
    if (auto* f = dynamic_cast<Formfenster*>(d_->w.data())) f->form_ = nullptr;
    // A destructor cannot wait: the window goes with ~WWindow, which ends the boxes in it first.
    vergiss_besitzer(this);
}

bool WForm::LoadWindow(WForm* parent, const WVorlage& vorlage)
{
    if (d_->w) return false;
    QWidget* eltern = parent ? qwidget(*parent) : nullptr;
    auto* f = new Formfenster(this, eltern);
    auto* klient = new QWidget(f);
    f->setCentralWidget(klient);
    // The data is filled in before CreateEvent, so that its handler can already place controls in
    // the client area.
    d_->w = f;
    d_->klient = klient;
    d_->id = vorlage.id;
    d_->text = vorlage.text;
    f->setWindowTitle(zuQString(vorlage.text));
    f->resize(dialogeinheiten_x(vorlage.breite), dialogeinheiten_y(vorlage.hoehe));
    // The handler may destroy the window or even this object. The guard is therefore asked before
    // any member is touched, and the result is false in both cases.
    QPointer<QWidget> waechter(f);
    RaiseEvent(CreateEvent);
    return !waechter.isNull() && IsValid();
}

void WForm::Show()
{
    if (!d_->w) return;
    d_->w->show();
    d_->w->raise();
    d_->w->activateWindow();
}

void WForm::CenterWindow()
{
    if (!d_->w) return;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->availableGeometry();
    // The offset of the available area counts too. With 1920 x 1040 available from 0,0 and a
    // window of 800 x 600 the position is 560,220.
    d_->w->move(a.x() + (a.width() - d_->w->width()) / 2, a.y() + (a.height() - d_->w->height()) / 2);
}

void WForm::Close()
{
    // Qt owns the posted event and drops it if the window is deleted first.
    if (d_->w) QCoreApplication::postEvent(d_->w, new QCloseEvent);
}

void WForm::Destroy()
{
    if (!d_->w || d_->im_abbau) return;
    // A box or dialog in this window, or in one inside it, runs its own loop further up the stack: the
    // window goes once the last has ended.
    if (haelt_laufenden_dialog(d_->w)) {
        merke_wartendes_zerstoeren(d_->w);
        return;
    }
    // Keeps a DestroyEvent handler that calls Destroy again from recursing. The window is still
    // valid while the handler runs.
    d_->im_abbau = true;
    RaiseEvent(DestroyEvent);
    d_->im_abbau = false;
    QWidget* w = d_->w;
    // Cleared before hiding, so that code reached from hide() already finds the form without a
    // window.
    d_->w = nullptr;
    d_->klient = nullptr;
    if (d_->beschleuniger) {
        delete d_->beschleuniger;
        d_->beschleuniger = nullptr;
    }
    if (w) {
        if (auto* f = dynamic_cast<Formfenster*>(w)) f->form_ = nullptr;
        w->hide();
        // We may be inside one of the window's own event handlers: delete it from the event loop.
        w->deleteLater();
    }
}

// Needs a loaded window. The bar and the filter keep plain pointers into menue, so it must outlive
// them. The bar is a snapshot: later text changes reach it, later entries do not.
void WForm::SetMenu(WMenu* menue)
{
    auto* f = dynamic_cast<QMainWindow*>(d_->w.data());
    if (!f || !menue) return;
    d_->menue = menue;
    auto* leiste = new QMenuBar(f);
    for (int i = 0; i < menue->GetCount(); ++i) {
        WPopupMenu* p = menue->GetItem(i);
        QMenu* qm = leiste->addMenu(zuQString(p->GetText()));
        p->beiTextAenderung = [qm](const WString& t) { qm->setTitle(zuQString(t)); };
        for (int k = 0; k < p->GetCount(); ++k) {
            WMenuItem* item = p->GetItemAt(k);
            // A null entry is a separator.
            if (!item) {
                qm->addSeparator();
                continue;
            }
            QAction* a = qm->addAction(zuQString(item->GetText()));
            QObject::connect(a, &QAction::triggered, [item]() { item->Click(); });
            item->beiTextAenderung = [a](const WString& t) { a->setText(zuQString(t)); };
        }
    }
    f->setMenuBar(leiste);
    // Otherwise the old filter would stay active beside the new one. Deleting it also takes it out
    // of qApp.
    delete d_->beschleuniger;
    auto* b = new Beschleuniger(this, menue);
    qApp->installEventFilter(b);
    d_->beschleuniger = b;
}

void WForm::RemoveMenu()
{
    auto* f = dynamic_cast<QMainWindow*>(d_->w.data());
    if (d_->beschleuniger) {
        delete d_->beschleuniger;
        d_->beschleuniger = nullptr;
    }
    // The callbacks hold pointers to the bar's menus and actions, so they are cleared before the
    // bar is deleted. This works without a window too, since Destroy leaves menue set.
    if (d_->menue) {
        for (int i = 0; i < d_->menue->GetCount(); ++i) {
            WPopupMenu* p = d_->menue->GetItem(i);
            p->beiTextAenderung = nullptr;
            for (int k = 0; k < p->GetCount(); ++k)
                if (WMenuItem* item = p->GetItemAt(k)) item->beiTextAenderung = nullptr;
        }
    }
    d_->menue = nullptr;
    // menuBar() creates an empty bar if there is none, which is then deleted right away.
    if (f && f->menuBar()) delete f->menuBar();
}

void WForm::SetIcon(int ressource)
{
    if (d_->w) d_->w->setWindowIcon(QIcon(iconbild(ressource)));
}

void WForm::Activate()
{
    // ActivateEvent is raised directly below, even without a window; changeEvent raises it as well
    // when the window becomes active, so handlers may run twice.
    if (d_->w) d_->w->activateWindow();
    RaiseEvent(ActivateEvent);
}

WRect WForm::GetClientRectangle() const
{
    // The origin is 0,0 because controls are placed relative to this area; a menu bar is not part
    // of it.
    if (!d_->klient) return {};
    return {0, 0, d_->klient->width(), d_->klient->height()};
}

int zeichenzahl(const WString& text)
{
    // Counts UTF-16 units, not bytes: "größe" has 7 bytes but gives 5.
    return static_cast<int>(zuQString(text).size());
}
