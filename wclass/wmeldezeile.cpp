#include "wclass/wmeldezeile.h"
#include "wclass/qt/wfenster_qt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>

namespace {

QString ohne_blanks_am_ende(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// As the label draws lines: their spacing is not a whole number of pixels.
int hoehe_der_zeilen(const QFontMetrics& fm, int zeilen)
{
    QString probe(u'X');
    for (int i = 1; i < zeilen; ++i)
        probe += QStringLiteral("\nX");
    return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, probe).height();
}

// The text's lines at a width, as the label shows them: a line break in it starts a new line.
QStringList zeilen_von(const QString& text, const QFont& schrift, int breite)
{
    QStringList zeilen;
    for (const QString& absatz : text.split(u'\n')) {
        QTextLayout satz(absatz, schrift);
        satz.beginLayout();
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(breite);
            zeilen << ohne_blanks_am_ende(absatz.mid(z.textStart(), z.textLength()));
        }
        satz.endLayout();
    }
    return zeilen;
}

// The lines are broken here rather than by the label: only so is it known whether the last one shown is
// the text's last.
class Meldezeile : public QLabel
{
  public:
    Meldezeile(WFensterDaten& d, QWidget* eltern) : QLabel(eltern), d_(d)
    {
        setTextFormat(Qt::PlainText); // a file name is no markup
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::NoFocus); // after the flags, which set a policy of their own
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void setze_text(const QString& text)
    {
        voll_ = text;
        brich_um();
    }

  protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        brich_um();
    }
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange) brich_um();
    }

  private:
    void brich_um()
    {
        const QFontMetrics fm(font());
        const int breite = std::max(1, contentsRect().width());
        qsizetype platz = 1;
        while (hoehe_der_zeilen(fm, static_cast<int>(platz) + 1) <= contentsRect().height())
            ++platz;
        QStringList zeilen = zeilen_von(voll_, font(), breite);
        const bool gekuerzt = zeilen.size() > platz;
        if (gekuerzt) {
            const QString rest = zeilen.mid(platz - 1).join(u' ');
            zeilen.resize(platz - 1);
            zeilen << fm.elidedText(rest, Qt::ElideRight, breite);
        }
        setText(zeilen.join(u'\n'));
        d_.tooltip = gekuerzt ? vonQString(voll_) : WString();
        setToolTip(gekuerzt ? voll_ : QString());
    }

    WFensterDaten& d_;
    QString voll_;
};

// A font that waits for the control to be shown is the one it will draw with.
QFont schrift_von(const WFensterDaten& d)
{
    return d.schrift_offen ? *d.schrift_offen : d.w ? d.w->font() : QFont();
}

} // namespace

bool WMessageLine::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    if (!k || d_->w) return false;
    auto* z = new Meldezeile(*d_, k);
    d_->w = z;
    d_->id = v.id;
    platziere(z, v);
    SetText(v.text);
    return true;
}

void WMessageLine::SetText(const WString& text)
{
    d_->text = text;
    if (auto* z = dynamic_cast<Meldezeile*>(d_->w.data())) z->setze_text(zuQString(text));
}
WString WMessageLine::GetText() const
{
    return d_->text;
}
WString WMessageLine::GetDisplayText() const
{
    auto* z = qobject_cast<QLabel*>(d_->w.data());
    return z ? vonQString(z->text()) : WString();
}

int WMessageLine::GetLinesNeeded() const
{
    if (!d_->w) return 0;
    return static_cast<int>(
        zeilen_von(zuQString(d_->text), schrift_von(*d_), std::max(1, d_->w->contentsRect().width())).size());
}

int WMessageLine::GetLinesHeight(int zeilen) const
{
    const QFont schrift = schrift_von(*d_);
    const int rand = d_->w ? d_->w->contentsMargins().top() + d_->w->contentsMargins().bottom() : 0;
    return hoehe_der_zeilen(QFontMetrics(schrift), zeilen) + rand;
}
