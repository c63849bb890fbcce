#include "wclass/wmeldezeile.h"
#include "wclass/qt/wfenster_qt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>

namespace {

// As the label draws lines: their spacing is not a whole number of pixels.
int hoehe_der_zeilen(const QFontMetrics& fm, int zeilen)
{
    QString probe(u'X');
    for (int i = 1; i < zeilen; ++i)
        probe += QStringLiteral("\nX");
    return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, probe).height();
}

struct Reihe
{
    qsizetype anfang = 0, laenge = 0; // where it stands in the text, without the blanks it broke at
};

// The rows of the text at a width: at a word boundary where the row holds one, else inside the word, so
// that nothing of a word wider than a row (a long folder name) runs past the edge; a line break in the text
// starts a new row.
QList<Reihe> reihen_von(const QString& text, const QFont& schrift, int breite)
{
    QList<Reihe> reihen;
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (qsizetype anfang = 0; anfang <= text.size();) {
        qsizetype ende = text.indexOf(u'\n', anfang);
        if (ende < 0) ende = text.size();
        const QString absatz = text.mid(anfang, ende - anfang);
        QTextLayout satz(absatz, schrift);
        satz.setTextOption(umbruch);
        satz.beginLayout();
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(breite);
            qsizetype laenge = z.textLength();
            while (laenge > 0 && absatz[z.textStart() + laenge - 1].isSpace())
                --laenge;
            reihen.append({anfang + z.textStart(), laenge});
        }
        satz.endLayout();
        anfang = ende + 1;
    }
    return reihen;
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
        const QList<Reihe> reihen = reihen_von(voll_, font(), breite);
        const bool gekuerzt = reihen.size() > platz;
        QStringList zeilen;
        for (const Reihe& r : reihen.first(std::min(platz, reihen.size())))
            zeilen << voll_.mid(r.anfang, r.laenge);
        if (gekuerzt) {
            // The last row goes on as the text does: after a row that broke at "/" or inside a word, with
            // its next character; a line break in it stands as a blank.
            const QString rest = voll_.mid(reihen[platz - 1].anfang).replace(u'\n', u' ');
            zeilen.back() = fm.elidedText(rest, Qt::ElideRight, breite);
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
        reihen_von(zuQString(d_->text), schrift_von(*d_), std::max(1, d_->w->contentsRect().width())).size());
}

int WMessageLine::GetLinesHeight(int zeilen) const
{
    const QFont schrift = schrift_von(*d_);
    const int rand = d_->w ? d_->w->contentsMargins().top() + d_->w->contentsMargins().bottom() : 0;
    return hoehe_der_zeilen(QFontMetrics(schrift), zeilen) + rand;
}
