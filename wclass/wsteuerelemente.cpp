#include "wclass/wsteuerelemente.h"
#include "wclass/qt/wbitmap_qt.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>
#ifdef ZV_MIT_MULTIMEDIA
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#endif

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

void fuelle_tastendaten(WEventData& d, const QKeyEvent* e)
{
    const auto m = e->modifiers();
    d.ctrl = m.testFlag(Qt::ControlModifier);
    d.alt = m.testFlag(Qt::AltModifier);
    d.shift = m.testFlag(Qt::ShiftModifier);
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        d.key = 'A' + (k - Qt::Key_A);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        d.key = '0' + (k - Qt::Key_0);
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        d.key = WVK_F1 + (k - Qt::Key_F1);
    else {
        switch (k) {
        case Qt::Key_Backspace:
            d.key = WVK_BACK;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: // Shift+Tab is the tab key with Shift held
            d.key = WVK_TAB;
            break;
        case Qt::Key_Shift:
            d.key = WVK_SHIFT;
            break;
        case Qt::Key_Control:
            d.key = WVK_CONTROL;
            break;
        case Qt::Key_Alt:
            d.key = WVK_MENU;
            break;
        case Qt::Key_CapsLock:
            d.key = WVK_CAPITAL;
            break;
        case Qt::Key_PageUp:
            d.key = WVK_PRIOR;
            break;
        case Qt::Key_PageDown:
            d.key = WVK_NEXT;
            break;
        case Qt::Key_Insert:
            d.key = WVK_INSERT;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            d.key = WVK_RETURN;
            break;
        case Qt::Key_Escape:
            d.key = WVK_ESCAPE;
            break;
        case Qt::Key_Space:
            d.key = WVK_SPACE;
            break;
        case Qt::Key_End:
            d.key = WVK_END;
            break;
        case Qt::Key_Home:
            d.key = WVK_HOME;
            break;
        case Qt::Key_Left:
            d.key = WVK_LEFT;
            break;
        case Qt::Key_Up:
            d.key = WVK_UP;
            break;
        case Qt::Key_Right:
            d.key = WVK_RIGHT;
            break;
        case Qt::Key_Down:
            d.key = WVK_DOWN;
            break;
        case Qt::Key_Delete:
            d.key = WVK_DELETE;
            break;
        default:
            // Qt's own codes (modifiers, media keys, ...) must not pass for a character: their low bits
            // would read as Space or a digit.
            d.key = WVK_NONE;
            break;
        }
    }
}

// The character a key press types, as the original platform reported it (0 for none).
char32_t getipptes_zeichen(const QKeyEvent* e)
{
    const auto m = e->modifiers() & ~Qt::KeypadModifier;
    const int k = e->key();
    if (m.testFlag(Qt::ControlModifier) && !m.testFlag(Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<char32_t>(1 + (k - Qt::Key_A));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char32_t c = t.toUcs4().value(0);
    if (c == 0x7f) return 0;
    return c;
}

template <class Basis> class Tastenwidget : public Basis
{
  public:
    template <class... A>
    Tastenwidget(WWindow* besitzer, A&&... a) : Basis(std::forward<A>(a)...), besitzer_(besitzer)
    {
    }
    WWindow* besitzer_;

  protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        QPointer<QWidget> ich(this);
        WEventData d;
        fuelle_tastendaten(d, e);
        if (besitzer_->RaiseEvent(KeyDownEvent, &d) || !ich) return;
        if (const char32_t c = getipptes_zeichen(e)) {
            WEventData z = d;
            z.character = c;
            if (besitzer_->RaiseEvent(CharacterPressEvent, &z) || !ich) return;
            if (z.character != c && z.character >= ' ') {
                // A handler replaced the character: the control types that one, as if its key was pressed.
                const QString text = QString::fromUcs4(&z.character, 1);
                const int taste =
                    z.character < 0x80 ? int{text.at(0).toUpper().unicode()} : int{Qt::Key_unknown};
                QKeyEvent ersatz(e->type(), taste, e->modifiers(), text, e->isAutoRepeat(),
                                 static_cast<quint16>(e->count()));
                Basis::keyPressEvent(&ersatz);
                e->setAccepted(ersatz.isAccepted());
                return;
            }
        }
        Basis::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        // One key-up per physical release: auto-repeat releases are not reported.
        Basis::keyReleaseEvent(e);
        if (e->isAutoRepeat()) return;
        WEventData d;
        fuelle_tastendaten(d, e);
        besitzer_->RaiseEvent(KeyUpEvent, &d);
    }
};

class Textfeld : public Tastenwidget<QLineEdit>
{
  public:
    using Tastenwidget::Tastenwidget;
};

// The limit binds what the user types or pastes; text set by the program may be longer.
class Laengenbegrenzer : public QValidator
{
  public:
    Laengenbegrenzer(QLineEdit* feld, WFensterDaten* d) : QValidator(feld), d_(d)
    {
        QObject::connect(feld, &QLineEdit::textChanged, this,
                         [this](const QString& t) { bisher_ = t.size(); });
    }
    State validate(QString& s, int& pos) const override
    {
        // The box holds one line: a pasted line break would split what is read (the text before it) from
        // what the history stores (the whole text without it).
        const auto umbruch = [](QChar c) { return c == u'\n' || c == u'\r'; };
        pos -= static_cast<int>(
            std::count_if(s.cbegin(), s.cbegin() + std::clamp<qsizetype>(pos, 0, s.size()), umbruch));
        s.removeIf(umbruch);
        if (d_->textlimit > 0 && s.size() > d_->textlimit && s.size() > bisher_) return Invalid;
        return Acceptable;
    }

  private:
    WFensterDaten* d_;
    qsizetype bisher_ = 0;
};

qsizetype fuehrende_blanks(const QString& t)
{
    qsizetype n = 0;
    while (n < t.size() && t[n] == u' ')
        ++n;
    return n;
}

QString ohne_blanks_am_ende(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

// Static text that is never cut: a text wider than the label is drawn in a face just small enough, down to
// three quarters of the given size; room kept before the text moves it right. Measured only once the label
// is shown, as a hidden control lays out no text.
class Beschriftung : public QLabel
{
  public:
    Beschriftung(WWindow* besitzer, QWidget* eltern) : QLabel(eltern), besitzer_(besitzer), basis_(font()) {}
    WWindow* besitzer_;

    void halte_vorraum(int breite)
    {
        vorraum_ = std::max(0, breite);
        passe_an();
    }
    // An auto-sized label takes the width of its text and is never made smaller.
    void setze_autosize(bool an)
    {
        autosize_ = an;
        gemessen_ = {};
        passe_an();
    }

    void passe_an()
    {
        if (!isVisible()) {
            offen_ = true;
            return;
        }
        offen_ = false;
        // Captions are written again on every calculation, mostly unchanged: measure only what changed.
        const QString t = text();
        const int raum = width();
        if (t == gemessen_.text && raum == gemessen_.raum && vorraum_ == gemessen_.vorraum) return;
        gemessen_ = {t, raum, vorraum_};
        QFont f = basis_;
        int einzug = 0;
        if (!autosize_ || vorraum_ > 0) {
            const QString vorn = t.left(fuehrende_blanks(t));
            const qreal kleinste = basis_.pointSizeF() * 0.75;
            for (;;) {
                const QFontMetrics fm(f);
                einzug = std::max(0, vorraum_ - fm.horizontalAdvance(vorn));
                const int noetig = einzug + textbreite(fm, t);
                if (autosize_ || noetig <= raum || f.pointSizeF() <= kleinste) break;
                const qreal kleiner = std::min(f.pointSizeF() - 0.25, f.pointSizeF() * raum / noetig);
                f.setPointSizeF(std::max(kleinste, std::floor(kleiner * 10) / 10));
            }
        }
        if (f != font()) {
            eigene_schrift_ = true;
            setFont(f);
            eigene_schrift_ = false;
        }
        // A margin, not QLabel's indent: with the text aligned to the top an indent would move it down too.
        if (contentsMargins().left() != einzug) setContentsMargins(einzug, 0, 0, 0);
    }

    // An auto-sized label ends with its last visible character: a letter label ("a " for alpha) that fills
    // its ground would otherwise paint its trailing blank over the text beside it.
    QSize sizeHint() const override
    {
        QSize s = QLabel::sizeHint();
        const QString t = text();
        if (!autosize_ || t.contains(u'\n')) return s;
        const bool links = !(alignment() & (Qt::AlignRight | Qt::AlignHCenter));
        if (!links) return s;
        // As QLabel measures: the box of the text, which may reach past the advance of its last letter.
        const QFontMetrics fm(font());
        const auto breite = [&](const QString& x) {
            return fm.boundingRect(QRect(), alignment(), x).width();
        };
        s.rwidth() -= breite(t) - breite(ohne_blanks_am_ende(t));
        return s;
    }

  protected:
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() != QEvent::FontChange || eigene_schrift_) return;
        basis_ = font();
        gemessen_ = {};
        passe_an();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        passe_an();
    }
    void showEvent(QShowEvent* e) override
    {
        QLabel::showEvent(e);
        if (offen_) passe_an();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && besitzer_->RaiseEvent(LeftButtonDoubleEvent)) return;
        QLabel::mouseDoubleClickEvent(e);
    }

  private:
    // The widest line; trailing blanks of a left-aligned line show nothing and need no room.
    int textbreite(const QFontMetrics& fm, const QString& t) const
    {
        const bool links = !(alignment() & (Qt::AlignRight | Qt::AlignHCenter));
        int breite = 0;
        for (const QString& zeile : t.split(u'\n'))
            breite = std::max(breite, fm.horizontalAdvance(links ? ohne_blanks_am_ende(zeile) : zeile));
        return breite;
    }

    QFont basis_; // the font the program gave the label
    struct Messung
    {
        QString text;
        int raum = -1, vorraum = -1;
    } gemessen_;
    int vorraum_ = 0;
    bool autosize_ = false;
    bool offen_ = false;
    bool eigene_schrift_ = false;
};

// German, case-insensitive order: umlauts sort with their base letter, ß as ss.
QChar falte_umlaut(QChar c)
{
    switch (c.unicode()) {
    case u'ä':
        return u'a';
    case u'ö':
        return u'o';
    case u'ü':
        return u'u';
    default:
        return c;
    }
}

QString sortschluessel(const QString& s)
{
    // Names in Latin-1 without ß (nearly all) are folded in place in one pass; in that range an upper-case
    // letter lies 0x20 above its lower-case one. Anything else takes Qt's full case mapping.
    QString k(s.size(), Qt::Uninitialized);
    QChar* ziel = k.data();
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (u >= 0x100 || u == u'ß') {
            QString gefaltet;
            gefaltet.reserve(s.size() + 2);
            for (const QChar z : s.toLower()) {
                if (z == u'ß')
                    gefaltet += QLatin1String("ss");
                else
                    gefaltet += falte_umlaut(z);
            }
            return gefaltet;
        }
        if ((u >= u'A' && u <= u'Z') || (u >= 0xc0 && u <= 0xde && u != 0xd7)) u += 0x20;
        *ziel++ = falte_umlaut(QChar(u));
    }
    return k;
}

class Liste : public Tastenwidget<QListWidget>
{
  public:
    using Tastenwidget::Tastenwidget;
    std::vector<QString> schluessel; // sort keys, parallel to the items
    // Names given to the list while it was hidden and empty: sorted in when it is shown or asked.
    std::vector<WString> offen;

    void fuelle_nach()
    {
        if (offen.empty()) return;
        const std::vector<WString> texte = std::move(offen);
        offen.clear();
        fuege_sortiert_ein(texte);
    }
    void setVisible(bool sichtbar) override
    {
        if (sichtbar) fuelle_nach();
        Tastenwidget::setVisible(sichtbar);
    }

    // Into an empty list: all names sorted at once. Equal keys keep their order of arrival, as one
    // insertion after the other would place them.
    void fuege_sortiert_ein(const std::vector<WString>& texte)
    {
        std::vector<std::pair<QString, QString>> eintraege;
        eintraege.reserve(texte.size());
        for (const WString& t : texte) {
            const QString q = zuQString(t);
            eintraege.emplace_back(sortschluessel(q), q);
        }
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList namen;
        namen.reserve(static_cast<qsizetype>(eintraege.size()));
        for (auto& [k, name] : eintraege) {
            schluessel.push_back(std::move(k));
            namen.push_back(std::move(name));
        }
        insertItems(0, namen);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The program sees the press before the list selects the item under the pointer.
        if (e->button() == Qt::LeftButton) {
            QPointer<QWidget> ich(this);
            if (besitzer_->RaiseEvent(LeftButtonDownEvent) || !ich) return;
        }
        QListWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton) besitzer_->RaiseEvent(DoubleClickEvent);
    }
    // Qt repaints the whole list when it gains or loses the focus, every name laid out anew; the focus
    // shows only on the current line and the border, so only they are repainted.
    void focusInEvent(QFocusEvent* e) override
    {
        nur_fokusteile_neu([&] { QListWidget::focusInEvent(e); });
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        nur_fokusteile_neu([&] { QListWidget::focusOutEvent(e); });
    }
    // A name too long for the list is cut with "…"; under the pointer it shows whole as a tip.
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip) return Tastenwidget::viewportEvent(e);
        const auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(h->pos());
        if (i.isValid() && ist_gekuerzt(i)) {
            QToolTip::showText(h->globalPos(), i.data(Qt::DisplayRole).toString(), viewport(), visualRect(i));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }

  private:
    // Measured as the style lays out the item's text, which it cuts at the item's edge; an item wider than
    // the list is cut at the list's edge.
    bool ist_gekuerzt(const QModelIndex& i) const
    {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        o.rect = visualRect(i);
        o.index = i;
        o.text = i.data(Qt::DisplayRole).toString();
        o.features |= QStyleOptionViewItem::HasDisplay;
        const int rand = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        const QRect text =
            style()->subElementRect(QStyle::SE_ItemViewItemText, &o, this).adjusted(rand, 0, -rand, 0);
        const int ende = std::min(text.right(), viewport()->rect().right()) + 1;
        return text.left() + o.fontMetrics.horizontalAdvance(o.text) > ende;
    }

    template <class F> void nur_fokusteile_neu(F&& wechsel)
    {
        if (!updatesEnabled() || !viewport()->updatesEnabled()) return wechsel();
        setAttribute(Qt::WA_UpdatesDisabled, true);
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
        wechsel();
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        if (const QModelIndex i = currentIndex(); i.isValid()) viewport()->update(visualRect(i));
        update(QRegion(rect()) - viewport()->geometry());
    }
};

// Every paragraph of a text document costs a few hundred bytes: a text of millions of short lines would take
// gigabytes and minutes as one paragraph per line. Beyond a few thousand lines, short lines share a
// paragraph, divided by line separators, which the plain text gives back as line breaks. Each paragraph
// stays small, so a key still lays out little text.
QString als_absaetze(QString text)
{
    constexpr qsizetype zeilen_je_absatz_ab = 4096; // fewer lines: one paragraph each, as typed
    constexpr qsizetype absatz_zeichen = 1024, absatz_zeilen = 128;
    if (text.count(u'\n') < zeilen_je_absatz_ab) return text;
    qsizetype anfang = 0, zeilen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n') continue;
        if (++zeilen < absatz_zeilen && i - anfang < absatz_zeichen) {
            text[i] = QChar::LineSeparator;
        } else {
            anfang = i + 1;
            zeilen = 0;
        }
    }
    return text;
}

// Every line break as LF and every other character as it stands: toPlainText() also turns a non-breaking
// space into a blank, which a save would then write.
QString mit_zeilenumbruechen(QString text)
{
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return text;
}
// The box's text as the save writes it.
QString klartext(const QPlainTextEdit& t)
{
    return mit_zeilenumbruechen(t.document()->toRawText());
}

// Tab moves the focus on, as in every other control; Ctrl+Tab types a tab character.
class Notizfeld : public QPlainTextEdit
{
  public:
    explicit Notizfeld(QWidget* eltern) : QPlainTextEdit(eltern) { setTabChangesFocus(true); }

  protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::ControlModifier && !isReadOnly()) {
            insertPlainText(QStringLiteral("\t"));
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    // Cut and copy give the text as it is saved, a non-breaking space included.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* daten = new QMimeData;
        daten->setText(mit_zeilenumbruechen(textCursor().selectedText()));
        return daten;
    }
};

class Optionsknopf : public QRadioButton
{
  public:
    Optionsknopf(WWindow* besitzer, QWidget* eltern, int gruppe)
        : QRadioButton(eltern), besitzer_(besitzer), gruppe_(gruppe)
    {
        setAutoExclusive(false);
    }
    WWindow* besitzer_;
    int gruppe_;

    // Captions are written again on every calculation: the same caption keeps its place and its room.
    void setze_beschriftung(const QString& t)
    {
        if (t == beschriftung_) return;
        beschriftung_ = t;
        nachraum_ = 0;
        raumstelle_.reset();
        raumanfang_.reset();
        setText(t);
        passe_an();
    }
    // Where the shown text begins, in the button's coordinates.
    int textanfang()
    {
        QStyleOptionButton o;
        initStyleOption(&o);
        const QRect inhalt = style()->subElementRect(QStyle::SE_RadioButtonContents, &o, this);
        return isRightToLeft() ? inhalt.right() + 1 - QFontMetrics(font()).horizontalAdvance(text())
                               : inhalt.left();
    }
    // The room's left edge in the button's coordinates.
    int halte_nachraum(int breite)
    {
        breite = std::max(0, breite);
        if (raumanfang_ && breite == nachraum_ && !raumstelle_ && geometry() == gesetzt_) return *raumanfang_;
        nachraum_ = breite;
        raumstelle_.reset();
        zeige_beschriftung();
        raumanfang_ =
            textanfang() + QFontMetrics(font()).horizontalAdvance(ohne_blanks_am_ende(beschriftung_) + u' ');
        return *raumanfang_;
    }
    // The same for a room after the caption's first stelle characters.
    int halte_raum_nach(int stelle, int breite)
    {
        breite = std::max(0, breite);
        stelle = std::clamp(stelle, 0, static_cast<int>(beschriftung_.size()));
        if (raumanfang_ && breite == nachraum_ && raumstelle_ == stelle && geometry() == gesetzt_)
            return *raumanfang_;
        nachraum_ = breite;
        raumstelle_ = stelle;
        zeige_beschriftung();
        raumanfang_ = textanfang() + QFontMetrics(font()).horizontalAdvance(beschriftung_.left(stelle));
        return *raumanfang_;
    }

  protected:
    void nextCheckState() override
    {
        // A click checks this button and unchecks the others of its group; it never unchecks itself.
        setChecked(true);
        if (!parentWidget()) return;
        for (auto* k : parentWidget()->findChildren<Optionsknopf*>(Qt::FindDirectChildrenOnly))
            if (k != this && k->gruppe_ == gruppe_) k->setChecked(false);
    }
    void changeEvent(QEvent* e) override
    {
        QRadioButton::changeEvent(e);
        if (e->type() != QEvent::FontChange) return;
        raumanfang_.reset();
        if (nachraum_ > 0)
            zeige_beschriftung();
        else
            passe_an();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QRadioButton::resizeEvent(e);
        if (geometry() == gesetzt_) return;
        raumanfang_.reset();
        passe_an();
    }
    void moveEvent(QMoveEvent* e) override
    {
        QRadioButton::moveEvent(e);
        if (geometry() == gesetzt_) return;
        raumanfang_.reset();
        passe_an();
    }
    void showEvent(QShowEvent* e) override
    {
        QRadioButton::showEvent(e);
        if (offen_) passe_an();
    }

  private:
    // The caption with as many more blanks as the room kept after its text needs.
    void zeige_beschriftung()
    {
        const QFontMetrics fm(font());
        QString t = beschriftung_;
        if (raumstelle_ && nachraum_ > 0 && fm.horizontalAdvance(u' ') > 0) {
            // Blanks of the room's own, as many as the face needs for its width.
            QString raum;
            while (fm.horizontalAdvance(raum) < nachraum_)
                raum += u' ';
            t.insert(*raumstelle_, raum);
        } else if (nachraum_ > 0 && fm.horizontalAdvance(u' ') > 0) {
            const int kern = fm.horizontalAdvance(ohne_blanks_am_ende(t));
            const int noetig = fm.horizontalAdvance(u' ') + nachraum_;
            while (fm.horizontalAdvance(t) - kern < noetig)
                t += u' ';
        }
        if (text() != t) setText(t);
        passe_breite_an();
    }
    void passe_an()
    {
        if (!isVisible()) {
            offen_ = true;
            return;
        }
        passe_breite_an();
    }
    // The place the program gave, widened on the caption's side by what the caption lacks.
    void passe_breite_an()
    {
        offen_ = false;
        if (geometry() != gesetzt_) vorgabe_ = geometry();
        QStyleOptionButton o;
        initStyleOption(&o);
        o.rect = QRect(QPoint(), vorgabe_.size());
        const int raum = style()->subElementRect(QStyle::SE_RadioButtonContents, &o, this).width();
        const int fehlt = std::max(0, QFontMetrics(font()).horizontalAdvance(text()) - raum);
        QRect r = vorgabe_;
        if (isRightToLeft())
            r.setLeft(r.left() - fehlt);
        else
            r.setRight(r.right() + fehlt);
        gesetzt_ = r;
        if (geometry() != r) setGeometry(r);
    }

    QString beschriftung_; // as the program set it
    int nachraum_ = 0;
    std::optional<int> raumstelle_; // the room's place in the caption when not after its text
    std::optional<int> raumanfang_; // measured for nachraum_, in the place gesetzt_
    QRect vorgabe_, gesetzt_;       // the place the program gave; the place last given here
    bool offen_ = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------

bool WTextBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* f = new Textfeld(this, k);
    d_->w = f;
    d_->id = v.id;
    platziere(f, v);
    f->setAlignment((v.stil & StilRechtsbuendig) ? Qt::AlignRight | Qt::AlignVCenter
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    f->setReadOnly(v.stil & StilNurLesen);
    f->setValidator(new Laengenbegrenzer(f, d_.get()));
    f->setText(zuQString(v.text));
    QObject::connect(f, &QLineEdit::textEdited, [this](const QString&) { RaiseEvent(ChangeEvent); });
    return true;
}

void WTextBox::SetText(const WString& text)
{
    // Program writes raise no change event (textEdited reports user edits only).
    if (auto* f = qobject_cast<QLineEdit*>(d_->w.data())) f->setText(zuQString(text));
}
WString WTextBox::GetText() const
{
    auto* f = qobject_cast<QLineEdit*>(d_->w.data());
    return f ? vonQString(f->text()) : WString();
}
void WTextBox::SetTextLimit(int zeichen)
{
    d_->textlimit = zeichen;
}
int WTextBox::GetTextLimit() const
{
    return d_->textlimit;
}
void WTextBox::SetReadOnly(bool nurlesen)
{
    if (auto* f = qobject_cast<QLineEdit*>(d_->w.data())) f->setReadOnly(nurlesen);
}
bool WTextBox::GetReadOnly() const
{
    auto* f = qobject_cast<QLineEdit*>(d_->w.data());
    return f && f->isReadOnly();
}
void WTextBox::SetSelection(int anfang, int ende)
{
    auto* f = qobject_cast<QLineEdit*>(d_->w.data());
    if (!f) return;
    const int n = static_cast<int>(f->text().size());
    anfang = std::clamp(anfang < 0 ? n : anfang, 0, n);
    ende = std::clamp(ende < 0 ? n : ende, 0, n);
    if (anfang == ende)
        f->setCursorPosition(anfang);
    else
        f->setSelection(anfang, ende - anfang);
}
int WTextBox::GetCaretPosition() const
{
    auto* f = qobject_cast<QLineEdit*>(d_->w.data());
    return f ? f->cursorPosition() : 0;
}

// ---------------------------------------------------------------------------------------------------------

bool WLabel::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* l = new Beschriftung(this, k);
    d_->w = l;
    d_->id = v.id;
    platziere(l, v);
    Qt::Alignment a = Qt::AlignTop; // static text starts at the top, as the letter labels laid over it do
    a |= (v.stil & StilRechtsbuendig) ? Qt::AlignRight
         : (v.stil & StilZentriert)   ? Qt::AlignHCenter
                                      : Qt::AlignLeft;
    l->setAlignment(a);
    SetText(v.text);
    return true;
}

void WLabel::SetText(const WString& text)
{
    d_->text = text;
    auto* l = qobject_cast<QLabel*>(d_->w.data());
    if (!l) return;
    l->setText(d_->symbolschrift ? symbolanzeige(text) : zuQString(text));
    if (d_->autosize)
        passe_groesse_an();
    else if (auto* b = dynamic_cast<Beschriftung*>(l))
        b->passe_an();
}
WString WLabel::GetText() const
{
    return d_->text;
}
WString WLabel::GetDisplayText() const
{
    auto* l = qobject_cast<QLabel*>(d_->w.data());
    return l ? vonQString(l->text()) : WString();
}
void WLabel::SetAutoSize(bool an)
{
    d_->autosize = an;
    if (auto* b = dynamic_cast<Beschriftung*>(d_->w.data())) b->setze_autosize(an);
    if (an)
        passe_groesse_an();
    else
        d_->groesse_offen = false;
}
void WLabel::passe_groesse_an()
{
    if (!d_->w) return;
    d_->groesse_offen = true;
    if (!ist_versteckt(d_->w)) vollende_darstellung(*d_);
}
void WLabel::KeepRoomBeforeText(int breite)
{
    if (auto* b = dynamic_cast<Beschriftung*>(d_->w.data())) b->halte_vorraum(breite);
}
void WLabel::SetTransparent(bool an)
{
    if (d_->w) d_->w->setAutoFillBackground(!an);
}

// ---------------------------------------------------------------------------------------------------------

bool WListBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* l = new Liste(this, k);
    d_->w = l;
    d_->id = v.id;
    l->setSelectionMode((v.stil & StilKeineAuswahl) ? QAbstractItemView::NoSelection
                                                    : QAbstractItemView::SingleSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every entry is one line in the list's font: one size hint serves all, instead of measuring each of
    // the hundreds of names when the list is first laid out.
    l->setUniformItemSizes(true);
    platziere(l, v);
    return true;
}

namespace {
// The list with everything given to it so far sorted in.
Liste* gefuellt(const WFensterDaten& d)
{
    auto* l = dynamic_cast<Liste*>(d.w.data());
    if (l) l->fuelle_nach();
    return l;
}
} // namespace

int WListBox::AddString(const WString& text)
{
    auto* l = gefuellt(*d_);
    if (!l) return -1;
    const QString t = zuQString(text);
    const QString s = sortschluessel(t);
    const auto pos = std::upper_bound(l->schluessel.begin(), l->schluessel.end(), s);
    const int index = static_cast<int>(pos - l->schluessel.begin());
    l->schluessel.insert(pos, s);
    l->insertItem(index, t);
    return index;
}
void WListBox::AddStrings(const std::vector<WString>& texte)
{
    auto* l = dynamic_cast<Liste*>(d_->w.data());
    if (!l) return;
    // A hidden list (five of the six subject lists at start-up) sorts its names when first needed.
    if (l->count() == 0 && ist_versteckt(l)) {
        l->offen.insert(l->offen.end(), texte.begin(), texte.end());
        return;
    }
    l->fuelle_nach();
    if (l->count() != 0) {
        for (const WString& t : texte)
            AddString(t);
        return;
    }
    l->fuege_sortiert_ein(texte);
}
void WListBox::Clear()
{
    if (auto* l = dynamic_cast<Liste*>(d_->w.data())) {
        l->offen.clear();
        l->clear();
        l->schluessel.clear();
    }
}
int WListBox::GetCount() const
{
    auto* l = gefuellt(*d_);
    return l ? l->count() : 0;
}
WString WListBox::GetString(int index) const
{
    auto* l = gefuellt(*d_);
    if (!l || index < 0 || index >= l->count()) return {};
    return vonQString(l->item(index)->text());
}
int WListBox::GetSelected() const
{
    auto* l = gefuellt(*d_);
    if (!l) return -1;
    const auto sel = l->selectedItems();
    return sel.isEmpty() ? -1 : l->row(sel.first());
}
void WListBox::SetSelected(int index)
{
    auto* l = gefuellt(*d_);
    if (!l) return;
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        return;
    }
    l->setCurrentRow(index);
    l->item(index)->setSelected(true);
}

// ---------------------------------------------------------------------------------------------------------

bool WOptionButton::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    int& gruppen = parent->daten()->optionsgruppen;
    if ((v.stil & StilGruppenanfang) || gruppen == 0) ++gruppen;
    auto* b = new Optionsknopf(this, k, gruppen);
    d_->w = b;
    d_->id = v.id;
    if (v.stil & StilRechtsbuendig) b->setLayoutDirection(Qt::RightToLeft);
    platziere(b, v);
    SetText(v.text);
    QObject::connect(b, &QAbstractButton::clicked, [this]() { RaiseEvent(ClickEvent); });
    return true;
}
void WOptionButton::SetText(const WString& text)
{
    d_->text = text;
    if (auto* k = dynamic_cast<Optionsknopf*>(d_->w.data())) k->setze_beschriftung(zuQString(text));
}
int WOptionButton::KeepRoomAfterText(int breite)
{
    auto* k = dynamic_cast<Optionsknopf*>(d_->w.data());
    if (!k) return 0;
    vollende_darstellung(*d_);                   // measured in the font it shows
    const int links = k->halte_nachraum(breite); // may widen the button
    return k->x() + links;
}
int WOptionButton::KeepRoomAfter(const WString& anfang, int breite)
{
    auto* k = dynamic_cast<Optionsknopf*>(d_->w.data());
    if (!k) return 0;
    vollende_darstellung(*d_);
    const int links = k->halte_raum_nach(static_cast<int>(zuQString(anfang).size()), breite);
    return k->x() + links;
}
void WOptionButton::SetChecked(bool an)
{
    if (auto* b = qobject_cast<QAbstractButton*>(d_->w.data())) b->setChecked(an);
}
bool WOptionButton::GetChecked() const
{
    auto* b = qobject_cast<QAbstractButton*>(d_->w.data());
    return b && b->isChecked();
}
void WOptionButton::Click()
{
    if (auto* b = qobject_cast<QAbstractButton*>(d_->w.data())) b->click();
}

// ---------------------------------------------------------------------------------------------------------

bool WCommandButton::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* b = new QPushButton(k);
    b->setAutoDefault(false);
    d_->w = b;
    d_->id = v.id;
    platziere(b, v);
    SetText(v.text);
    QObject::connect(b, &QAbstractButton::clicked, [this]() { RaiseEvent(ClickEvent); });
    return true;
}
void WCommandButton::SetPushed(bool gedrueckt)
{
    if (auto* b = qobject_cast<QPushButton*>(d_->w.data())) b->setDown(gedrueckt);
}
void WCommandButton::Click()
{
    if (auto* b = qobject_cast<QAbstractButton*>(d_->w.data())) b->click();
}

// ---------------------------------------------------------------------------------------------------------

bool WPictureBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* l = new QLabel(k);
    d_->w = l;
    d_->id = v.id;
    l->setAlignment(Qt::AlignCenter);
    if (v.stil & StilRahmen) l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    platziere(l, v);
    return true;
}
void WPictureBox::SetIcon(int ressource)
{
    d_->icon = ressource;
    if (auto* l = qobject_cast<QLabel*>(d_->w.data())) l->setPixmap(iconbild(ressource));
}
int WPictureBox::GetIcon() const
{
    return d_->icon;
}
void WPictureBox::SetBitmap(const WBitmap& bild)
{
    d_->bitmap = bild;
    d_->icon = 0;
    if (auto* l = qobject_cast<QLabel*>(d_->w.data())) l->setPixmap(QPixmap::fromImage(zuQImage(bild)));
}
WBitmap WPictureBox::GetBitmap() const
{
    return d_->bitmap;
}

// ---------------------------------------------------------------------------------------------------------

bool WGroupBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* g = new QGroupBox(k);
    d_->w = g;
    d_->id = v.id;
    platziere(g, v);
    g->lower();
    SetText(v.text);
    return true;
}

bool WFrame::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* f = new QFrame(k);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    d_->w = f;
    d_->id = v.id;
    platziere(f, v);
    return true;
}

bool WVScrollBar::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* s = new QScrollBar(Qt::Vertical, k);
    d_->w = s;
    d_->id = v.id;
    platziere(s, v);
    return true;
}

// ---------------------------------------------------------------------------------------------------------

bool WRichTextBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* t = new Notizfeld(k);
    d_->w = t;
    d_->id = v.id;
    t->setReadOnly(v.stil & StilNurLesen);
    // Wrapping a long word without a blank also costs time that grows with the square of its length, at the
    // first show and again on every key; a box that scrolls sideways never wraps.
    if (v.stil & StilWaagrechtRollen) t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(t, &QPlainTextEdit::textChanged, [this] { RaiseEvent(ChangeEvent); });
    platziere(t, v);
    return true;
}
void WRichTextBox::SetText(const WString& text)
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    if (!t) return;
    const QSignalBlocker still(t); // only user edits raise the change event
    t->setPlainText(als_absaetze(zuQString(text)));
}
WString WRichTextBox::GetText() const
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    return t ? vonQString(klartext(*t)) : WString();
}
void WRichTextBox::SetReadOnly(bool nurlesen)
{
    if (auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data())) t->setReadOnly(nurlesen);
}
int WRichTextBox::FindText(const WString& text, int start, bool grossklein, bool ganzeswort) const
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    if (!t || text.empty()) return -1;
    const QString inhalt = t->toPlainText();
    const QString such = zuQString(text);
    if (start < 0) start = 0;
    const Qt::CaseSensitivity cs = grossklein ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype pos = inhalt.indexOf(such, start, cs); pos >= 0; pos = inhalt.indexOf(such, pos + 1, cs)) {
        if (!ganzeswort) return static_cast<int>(pos);
        const bool links = pos == 0 || !inhalt[pos - 1].isLetterOrNumber();
        const qsizetype e = pos + such.size();
        const bool rechts = e >= inhalt.size() || !inhalt[e].isLetterOrNumber();
        if (links && rechts) return static_cast<int>(pos);
    }
    return -1;
}
int WRichTextBox::GetLineFromChar(int position) const
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    if (!t) return 0;
    const QString inhalt = t->toPlainText();
    position = std::clamp(position, 0, static_cast<int>(inhalt.size()));
    return static_cast<int>(inhalt.left(position).count(u'\n'));
}
int WRichTextBox::GetTextLength() const
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    return t ? static_cast<int>(t->toPlainText().size()) : 0;
}
void WRichTextBox::SetSelection(int anfang, int ende)
{
    auto* t = qobject_cast<QPlainTextEdit*>(d_->w.data());
    if (!t) return;
    QTextCursor c = t->textCursor();
    const int n = GetTextLength();
    c.setPosition(std::clamp(anfang, 0, n));
    c.setPosition(std::clamp(ende, 0, n), QTextCursor::KeepAnchor);
    t->setTextCursor(c);
}

// ---------------------------------------------------------------------------------------------------------

bool WMediaPlayer::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* w = new QWidget(k);
    d_->w = w;
    d_->id = v.id;
    platziere(w, v);
    return true;
}

bool WMediaPlayer::Play(const WString& datei)
{
    const WString pfad = finde_programmdatei(datei);
    if (pfad.empty()) return false; // a missing sound silences the effect
    QFile f(zuQString(pfad));
#ifdef ZV_MIT_MULTIMEDIA
    if (!d_->w) return true;
    auto* ton = d_->w->findChild<QSoundEffect*>();
    if (!ton) ton = new QSoundEffect(d_->w);
    ton->setSource(QUrl::fromLocalFile(f.fileName()));
    // Qt lädt einen Ton in einem eigenen Faden. Endet der Prozess, während er lädt, warten dieser Faden und
    // das Aufräumen am Prozessende aufeinander, und das Programm hängt beim Beenden. Ein kurzer Ton ist in
    // Millisekunden geladen: so lange warten, und dabei nur die Nachrichten des Tons zustellen, keine
    // Eingaben und kein Zeichnen.
    const QDeadlineTimer frist(2000);
    while (ton->status() == QSoundEffect::Loading && !frist.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::sendPostedEvents(ton, QEvent::MetaCall);
        for (QObject* teil : ton->findChildren<QObject*>())
            QCoreApplication::sendPostedEvents(teil, QEvent::MetaCall);
    }
    ton->play();
#endif
    return true;
}
