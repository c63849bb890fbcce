// Option captions as the window shows them, against captions written out by hand. The complete list, the
// driver and the formula tables all read a caption through Form1_Zalvano::optionsbeschriftung, so a
// fault in where it puts the Greek letter would pass every comparison among them; here the function is
// held to the hand-written table and to what the button and its letter paint.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "wclass/qt/wfenster_qt.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// On screen a run of blanks reads as one gap, and blanks at either end as none.
std::string wie_gelesen(const QString& text)
{
    QString a;
    for (const QChar c : text) {
        if (c == u' ' && (a.isEmpty() || a.back() == u' ')) continue;
        a += c;
    }
    while (!a.isEmpty() && a.back() == u' ')
        a.chop(1);
    return a.toStdString();
}

// Option k's caption read off the window: the button's text as it paints it, its characters at their
// measured places, and the letter label's text where the label stands; the blanks under the letter are the
// room the button keeps for it.
std::string wie_gemalt(Form1_Zalvano& f, int k)
{
    const auto* b = qobject_cast<const QRadioButton*>(qwidget(*f.optionsbutton(k)));
    const auto* l = qobject_cast<const QLabel*>(qwidget(*f.optionssymbol(k)));
    if (!b || !l || !b->isVisible()) return {};
    const QString text = b->text();
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = text;
    const QRect inhalt = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    const QFontMetrics fm(b->font());
    const int anfang =
        b->x() + (b->isRightToLeft() ? inhalt.right() + 1 - fm.horizontalAdvance(text) : inhalt.left());
    const int links = l->x() + l->contentsMargins().left();
    const int rechts = links + QFontMetrics(l->font()).horizontalAdvance(l->text());
    bool gelegt = !l->isVisible();
    QString gelesen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int x = anfang + fm.horizontalAdvance(text.left(i));
        if (!gelegt && 2 * x + fm.horizontalAdvance(text[i]) >= 2 * links) {
            gelesen += l->text();
            gelegt = true;
        }
        if (text[i] == u' ' && l->isVisible() && x >= links && x <= rechts) continue;
        gelesen += text[i];
    }
    if (!gelegt) gelesen += l->text();
    return wie_gelesen(gelesen);
}

struct Optionsfall
{
    Fach fach;
    const char* name;
    int option;
    const char* beschriftung; // as a pupil reads it
};

const char* const zaehe = "Materialprüfer - Festigkeit - Druck - zulässige Druckspannung zähe Werkstoffe";
const char* const feuchte = "Wärmelehre - thermisches Verhalten - relative Luftfeuchte";
const char* const compton = "Quantenphysik - Compton-Effekt";

const Optionsfall faelle[] = {
    // Latin letters only, a blank within the caption kept
    {mathematik, "Kaufmännisches Rechnen - Prozentrechnung", 1, "nach P"},
    {chemie, "Stöchiometrie - Ausbeute", 2, "nach n real"},
    {beruf, zaehe, 3, "nach v"},
    // the Greek letter alone, and with an index in its own font
    {physik, "Mechanik - Dichte", 1, "nach ρ"},
    {physik, feuchte, 1, "nach ϕ"},
    {beruf, "Metallbau - Wirkungsgrad - Teilwirkungsgrad", 2, "nach η1"},
    // the letter after "nach ", before a Latin index
    {physik, feuchte, 2, "nach ρw"},
    {physik, feuchte, 3, "nach ρw,max"},
    {beruf, zaehe, 1, "nach σdzul"},
    {beruf, zaehe, 2, "nach σdF"},
    {physik, "Elektrizitätslehre - elektrisches Feld - coulombsches Gesetz", 4, "nach εr"},
    {physik, "Elektrizitätslehre - Kondensator - Kapazität (Plattenkondensator)", 1, "nach εr"},
    {physik, "Elektrizitätslehre - magnetisches Feld - magnetische Flussdichte", 2, "nach \u00b5r"},
    {physik, "Elektrizitätslehre - magnetisches Feld - Induktivität (Spule)", 1, "nach \u00b5r"},
    {beruf, "Metallbau - Drehen - Kegeldrehen - Kegelerzeugungswinkel (Oberschlitten)", 2, "nach α/2"},
    {physik, compton, 1, "nach Δλ"},
    // the letter before an index that begins with a blank
    {biologie, "Ökologie - Qualität des Wassers - Sauerstoffdefizit", 1, "nach β (O²)Def"},
    {physik, compton, 2, "nach θ"},
    {physik, "Mechanik - Verformung - elastische Dehnung", 2, "nach Δl"},
    {chemie, "Kinetik - Reaktionsgeschwindigkeit", 3, "nach Δt"},
    // the letter at the end of a longer caption
    {mathematik, "Dreieck allgemein - Fläche (gegeben: 2 Seiten, 1 Winkel)", 4, "A1 nach γ"},
    {mathematik, "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)", 1, "nach W α"},
};

} // namespace

// Each caption as the window shows it, once the formula is opened from its list and the option clicked.
TEST(Optionsbeschriftung, WieVonHandGeschrieben)
{
    for (const Optionsfall& c : faelle) {
        SCOPED_TRACE(std::string(c.name) + " Option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(c.fach, c.name));
        t.option(c.option);
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(f.optionsbeschriftung(c.option), c.beschriftung);
        EXPECT_EQ(wie_gemalt(f, c.option), f.optionsbeschriftung(c.option));
    }
}

// Every option of every list name, in the window's face and in two others: the function reads the caption
// the button and its letter paint.
TEST(Optionsbeschriftung, WieGemalt)
{
    for (const char* schrift : {"", "8.MS Serif", "10.MS Sans Serif"}) {
        SCOPED_TRACE(schrift);
        Treiber t;
        Form1_Zalvano& f = t.fenster();
        if (*schrift) f.SetFont(schrift);
        int optionen = 0, mit_buchstabe = 0;
        for (const Katalogeintrag& e : alle_eintraege()) {
            if (!e.funktion) continue;
            ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
            for (int k = 1; k <= 15; ++k) {
                if (!f.optionsbutton(k)->GetVisible()) continue;
                ++optionen;
                if (f.optionssymbol(k)->GetVisible()) ++mit_buchstabe;
                EXPECT_EQ(wie_gemalt(f, k), f.optionsbeschriftung(k)) << e.name << " Option " << k;
            }
        }
        EXPECT_GT(optionen, 2000);
        EXPECT_GT(mit_buchstabe, 100);
    }
}
