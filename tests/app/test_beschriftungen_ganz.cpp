// Every list name, opened in the real window with each option it offers, and after it each Informatik
// conversion (a panel without option buttons): every option caption and every row and result label is
// shown whole within its control, no Greek letter covers another visible control, and an option's letter
// shows only with its button. Measured in the fonts the controls draw with, whatever face the machine
// resolves them to.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A control's visible parts in the coordinates of the window's client area, with a name for the report.
struct Flaeche
{
    QRect r;
    std::string was;
};

std::string s(const QString& q)
{
    return q.toStdString();
}

std::string beschreibe(const QRect& r)
{
    return "[" + std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " +
           std::to_string(r.top()) + ".." + std::to_string(r.bottom()) + "]";
}

// The ink of each word of a text laid out from x on one line of height h from y: a letter laid over the
// text stands in its blanks.
std::vector<QRect> tinte(const QFontMetrics& fm, const QString& text, int x, int y, int h)
{
    std::vector<QRect> woerter;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype e = i;
        while (e < text.size() && text[e] != u' ')
            ++e;
        const QRect b = fm.boundingRect(text.mid(i, e - i));
        woerter.emplace_back(x + fm.horizontalAdvance(text.left(i)) + b.left(), y, b.width(), h);
        i = e;
    }
    return woerter;
}

// Where a label draws its text: its alignment within the contents, moved by its indent.
int textanfang(const QLabel* l, const QFontMetrics& fm)
{
    const QRect c = l->contentsRect();
    const int einzug = std::max(0, l->indent());
    const int breite = fm.horizontalAdvance(l->text());
    if (l->alignment() & Qt::AlignRight) return c.right() + 1 - einzug - breite;
    if (l->alignment() & Qt::AlignHCenter) return c.left() + (c.width() - breite) / 2;
    return c.left() + einzug;
}

std::vector<QRect> textflaechen(const QLabel* l)
{
    const QFontMetrics fm(l->font());
    std::vector<QRect> r = tinte(fm, l->text(), textanfang(l, fm), l->contentsRect().top(), fm.height());
    for (QRect& w : r)
        w = w.translated(l->pos()).intersected(l->geometry());
    return r;
}

QString ohne_blanks_am_ende(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

QStyleOptionButton knopfoption(const QRadioButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    return o;
}

// The radio circle and the caption's ink, as the style lays them out.
std::vector<Flaeche> knopfflaechen(const QRadioButton* b, const std::string& name)
{
    const QStyleOptionButton o = knopfoption(b);
    const QRect kreis = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
    const QRect inhalt = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    const QFontMetrics fm(b->font());
    const int breite = fm.horizontalAdvance(b->text());
    const Qt::Alignment a = QStyle::visualAlignment(b->layoutDirection(), Qt::AlignLeft);
    const int x = (a & Qt::AlignRight) ? inhalt.right() + 1 - breite : inhalt.left();
    std::vector<Flaeche> f{{kreis.translated(b->pos()), name + " Kreis"}};
    for (const QRect& t : tinte(fm, b->text(), x, inhalt.top(), inhalt.height()))
        f.push_back({t.translated(b->pos()).intersected(b->geometry()), name + " \"" + s(b->text()) + "\""});
    return f;
}

bool sichtbar(const QWidget* w)
{
    return w && !w->isHidden();
}

class Pruefer
{
  public:
    explicit Pruefer(Form1_Zalvano& f) : f_(f) {}

    // All findings of the panel as it stands, one line each.
    std::vector<std::string> pruefe() const
    {
        std::vector<std::string> befunde;
        pruefe_optionen(befunde);
        pruefe_zeilen(befunde);
        pruefe_buchstaben(befunde);
        pruefe_optionsbuchstaben(befunde);
        pruefe_abstand_nach_zeilenbuchstaben(befunde);
        return befunde;
    }

  private:
    void pruefe_optionen(std::vector<std::string>& befunde) const
    {
        for (int k = 1; k <= 15; ++k) {
            const auto* b = qobject_cast<const QRadioButton*>(qwidget(*f_.optionsbutton(k)));
            if (!sichtbar(b)) continue;
            const QStyleOptionButton o = knopfoption(b);
            const int raum = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
            const int breite = QFontMetrics(b->font()).horizontalAdvance(b->text());
            if (breite > raum)
                befunde.push_back("Option " + std::to_string(k) + " \"" + s(b->text()) + "\" braucht " +
                                  std::to_string(breite) + " px, hat " + std::to_string(raum));
        }
    }

    void pruefe_zeilen(std::vector<std::string>& befunde) const
    {
        for (int k = 1; k <= 8; ++k) {
            const auto* l = qobject_cast<const QLabel*>(qwidget(*f_.parameterlabel(k)));
            if (!sichtbar(l)) continue;
            const QFontMetrics fm(l->font());
            const int raum = l->contentsRect().width() - std::max(0, l->indent());
            const int breite = fm.horizontalAdvance(ohne_blanks_am_ende(l->text()));
            if (breite > raum)
                befunde.push_back((k == 8 ? std::string("Ergebniszeile") : "Zeile " + std::to_string(k)) +
                                  " \"" + s(l->text()) + "\" braucht " + std::to_string(breite) +
                                  " px, hat " + std::to_string(raum));
        }
    }

    // What a letter must leave free: every other visible control of the client area (its text and radio
    // circle where it has them, else its whole place). Group boxes only frame the others.
    std::vector<Flaeche> belegte_flaechen(const QWidget* buchstabe) const
    {
        std::vector<Flaeche> flaechen;
        const QWidget* klient = buchstabe->parentWidget();
        for (const QObject* o : klient->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!sichtbar(w) || w == buchstabe || w->inherits("QGroupBox")) continue;
            const std::string name = s(w->objectName());
            if (const auto* b = qobject_cast<const QRadioButton*>(w)) {
                for (Flaeche& f : knopfflaechen(b, name))
                    flaechen.push_back(std::move(f));
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                if (!l->pixmap().isNull()) {
                    flaechen.push_back({l->geometry(), name});
                    continue;
                }
                for (const QRect& t : textflaechen(l))
                    flaechen.push_back({t, name + " \"" + s(l->text()) + "\""});
            } else {
                flaechen.push_back({w->geometry(), name});
            }
        }
        return flaechen;
    }

    void pruefe_buchstaben(std::vector<std::string>& befunde) const
    {
        std::vector<const WLabel*> buchstaben;
        for (int k = 1; k <= 8; ++k)
            buchstaben.push_back(f_.symbollabel(k));
        for (int k = 1; k <= 15; ++k)
            buchstaben.push_back(f_.optionssymbol(k));
        for (const WLabel* wl : buchstaben) {
            const auto* l = qobject_cast<const QLabel*>(qwidget(*wl));
            if (!sichtbar(l)) continue;
            // A label that fills its ground paints its whole place, blanks included.
            QRect eigen;
            for (const QRect& w : textflaechen(l))
                eigen |= w;
            if (eigen.isNull()) continue;
            if (l->autoFillBackground()) eigen = l->geometry();
            for (const Flaeche& f : belegte_flaechen(l))
                if (eigen.intersects(f.r))
                    befunde.push_back("Buchstabe " + s(l->objectName()) + " \"" + s(l->text()) + "\" " +
                                      beschreibe(eigen) + " liegt über " + f.was + " " + beschreibe(f.r));
        }
    }

    // A row letter stands in the two blanks before its caption: the caption's own blanks after them stay
    // whole behind the letter, as wide as behind any other letter.
    void pruefe_abstand_nach_zeilenbuchstaben(std::vector<std::string>& befunde) const
    {
        for (int k = 1; k <= 8; ++k) {
            const auto* b = qobject_cast<const QLabel*>(qwidget(*f_.symbollabel(k)));
            const auto* z = qobject_cast<const QLabel*>(qwidget(*f_.parameterlabel(k)));
            if (!sichtbar(b) || !sichtbar(z) || b->x() != z->x()) continue;
            const QString t = z->text();
            qsizetype blanks = 0;
            while (blanks < t.size() && t[blanks] == u' ')
                ++blanks;
            const std::vector<QRect> woerter = textflaechen(z);
            if (blanks < 2 || woerter.empty()) continue;
            const QFontMetrics fz(z->font());
            const int buchstabe_ende =
                b->x() + b->contentsRect().left() +
                QFontMetrics(b->font()).horizontalAdvance(ohne_blanks_am_ende(b->text()));
            const int noetig = fz.horizontalAdvance(t.mid(2, blanks - 2));
            const int abstand = woerter.front().left() - buchstabe_ende;
            if (abstand < noetig)
                befunde.push_back("Zeile " + std::to_string(k) + " \"" + s(b->text()) + "\" + \"" + s(t) +
                                  "\": " + std::to_string(abstand) + " px nach dem Buchstaben, nötig " +
                                  std::to_string(noetig));
        }
    }

    void pruefe_optionsbuchstaben(std::vector<std::string>& befunde) const
    {
        for (int k = 1; k <= 15; ++k)
            if (f_.optionssymbol(k)->GetVisible() && !f_.optionsbutton(k)->GetVisible())
                befunde.push_back("Buchstabe \"" + f_.optionssymbol(k)->GetDisplayText() + "\" der Option " +
                                  std::to_string(k) + " steht ohne ihren Knopf");
    }

    Form1_Zalvano& f_;
};

constexpr std::size_t teilgroesse = 60;

class GanzeBeschriftungen : public testing::TestWithParam<Listenteil>
{
};

TEST_P(GanzeBeschriftungen, TexteGanzUndBuchstabenFrei)
{
    const Listenteil teil = GetParam();
    const auto eintraege = teil.eintraege();
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    const Pruefer pruefer(f);
    int ansichten = 0;
    auto melde = [&](const std::string& wo) {
        ++ansichten;
        for (const std::string& b : pruefer.pruefe())
            ADD_FAILURE() << wo << ": " << b;
    };
    for (const Katalogeintrag& e : eintraege) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        melde(std::string(e.name) + ", Option 1");
        for (int k = 2; k <= 15; ++k) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            t.option(k);
            melde(std::string(e.name) + ", Option " + std::to_string(k));
        }
        for (const Katalogeintrag& i : eintraege_der_gruppe(4)) {
            ASSERT_TRUE(t.oeffne(i.gruppe, i.name)) << i.name;
            melde(std::string(e.name) + ", dann " + i.name);
        }
    }
    EXPECT_GT(ansichten, 0);
}

INSTANTIATE_TEST_SUITE_P(Katalog, GanzeBeschriftungen, testing::ValuesIn(alle_listenteile(teilgroesse)),
                         teilname);

} // namespace
