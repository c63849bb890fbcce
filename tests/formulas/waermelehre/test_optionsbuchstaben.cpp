// Option captions with a Greek letter before a Latin index, in the real window: the letter stands between
// "nach " and the index, as the rows show the quantity.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "wclass/qt/wfenster_qt.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One Greek letter that a label of its own shows inside a radio button's caption. {3, "ρ",
// "w,max"} means that option 3 reads "nach ρw,max".
struct Buchstabe
{
    int option;
    std::string zeichen; // as shown
    // Must equal the end of the button text exactly, including a leading blank where there is one,
    // as in " (O²)".
    std::string index;   // the Latin text behind it
};

struct Fall
{
    int fach;
    std::string name;
    // Searched for as plain text in the driver's JSON, so the order, the quotes and the lack of
    // blanks after the commas all count.
    std::string optionen; // the driver's list of captions as shown, letters where they stand
    // Needs at least one entry, because the last one names the option that gets chosen. Letters
    // with no index behind them, such as the one in "nach ω", are left out.
    std::vector<Buchstabe> buchstaben;
};

// These prefixes must stay above the table: objects of one source file are initialised in the
// order of their definition, and the table is built from them.
const std::string e_feld = "Elektrizitätslehre - elektrisches Feld - ";
const std::string m_feld = "Elektrizitätslehre - magnetisches Feld - ";
const std::string druck = "Materialprüfer - Festigkeit - Druck - ";
const std::string wasser = "Ökologie - Qualität des Wassers - ";

// The captions with "(O²)" use the delimiter R"o( because their text holds a bracket followed by a
// quote, which would end a plain R"( literal too early.
const std::vector<Fall> faelle = {
    {physik,
     "Wärmelehre - thermisches Verhalten - relative Luftfeuchte",
     R"(["nach ϕ","nach ρw","nach ρw,max"])",
     {{2, "ρ", "w"}, {3, "ρ", "w,max"}}},
    {physik,
     e_feld + "coulombsches Gesetz",
     R"(["nach F","nach Q1","nach Q2","nach εr","nach r"])",
     {{4, "ε", "r"}}},
    {physik, e_feld + "elektrische Flussdichte", R"(["nach D","nach εr","nach E"])", {{2, "ε", "r"}}},
    {physik,
     "Elektrizitätslehre - Kondensator - Kapazität (Plattenkondensator)",
     R"(["nach εr","nach C","nach A","nach d"])",
     {{1, "ε", "r"}}},
    {physik,
     "Schwingung und Wellen - Ausbreitungsgeschwindigkeit (elektromagnetisch)",
     R"(["nach c","nach εr","nach µr"])",
     {{2, "ε", "r"}, {3, "µ", "r"}}},
    {physik, m_feld + "magnetische Flussdichte", R"(["nach B","nach µr","nach H"])", {{2, "µ", "r"}}},
    {physik, m_feld + "Widerstand (Länge)", R"(["nach Rm","nach l","nach µr","nach A"])", {{3, "µ", "r"}}},
    {physik,
     m_feld + "Induktivität (Spule)",
     R"(["nach µr","nach L","nach N","nach A","nach l"])",
     {{1, "µ", "r"}}},
    {physik,
     "Schwingung und Wellen - Weg Zeit Gesetz",
     R"(["nach y","nach ý","nach ω","nach t","nach ϕo"])",
     {{5, "ϕ", "o"}}},
    {physik,
     "Wärmelehre - Wärmeübertragung - Mischungsregel",
     R"(["nach ϑM","nach c1","nach m1","nach ϑ1"])",
     {{1, "ϑ", "M"}, {4, "ϑ", "1"}}},
    {chemie,
     "Energetik - Gipps Helmholz Gleichung",
     R"(["nach ΔRG","nach ΔRH","nach T","nach ΔRS"])",
     {{1, "Δ", "RG"}, {2, "Δ", "RH"}, {4, "Δ", "RS"}}},
    {chemie,
     "Energetik - Molare freie Standartenthalpie",
     R"(["nach ΔRG°","nach T","nach kc"])",
     {{1, "Δ", "RG°"}}},
    {chemie,
     "Stöchiometrie - Zusammensetzung von Lösungen - Volumenanteil",
     R"(["nach ϕi","nach Vo","nach Vi"])",
     {{1, "ϕ", "i"}}},
    {beruf,
     druck + "zulässige Druckspannung zähe Werkstoffe",
     R"(["nach σdzul","nach σdF","nach v"])",
     {{1, "σ", "dzul"}, {2, "σ", "dF"}}},
    {beruf, druck + "zulässige Druckkraft", R"(["nach Fzul","nach σdzul","nach S"])", {{2, "σ", "dzul"}}},
    {beruf,
     "Materialprüfer - Festigkeit - Kunstoffe bei Zug - Streckdehnung",
     R"(["nach εy","nach ΔLFy","nach Lo"])",
     {{1, "ε", "y"}, {2, "Δ", "LFy"}}},
    {beruf,
     "Materialprüfer - Festigkeit - Zug - zulässige Zugspannung",
     R"(["nach σzul","nach R","nach v"])",
     {{1, "σ", "zul"}}},
    {beruf,
     "Metallbau - Drehen - Kegeldrehen - Kegelerzeugungswinkel (Oberschlitten)",
     R"(["Grundformel","nach α/2","nach C"])",
     {{2, "α", "/2"}}},
    {physik,
     "Mechanik - Verformung - elastische Dehnung",
     R"(["nach ε","nach Δl","nach l o"])",
     {{2, "Δ", "l"}}},
    {chemie,
     "Kinetik - Reaktionsgeschwindigkeit",
     R"(["nach v","nach Δc","nach Δt"])",
     {{2, "Δ", "c"}, {3, "Δ", "t"}}},
    {biologie,
     wasser + "Quantitative Sauerstoffbestimmung",
     R"o(["nach β (O²)","nach a","nach V","nach b"])o",
     {{1, "β", " (O²)"}}},
    {biologie,
     wasser + "Sauerstoffsättigung",
     R"o(["nach S","nach β (O²)","nach β (O²)S"])o",
     {{2, "β", " (O²)"}, {3, "β", " (O²)S"}}},
    {biologie,
     wasser + "Sauerstoffdefizit",
     R"o(["nach β (O²)Def","nach β (O²)","nach β (O²)S"])o",
     {{1, "β", " (O²)Def"}, {2, "β", " (O²)"}, {3, "β", " (O²)S"}}},
};

// In the window the letter stands between the measured end of "nach " and the index, covering neither
// them nor the radio circle, in whatever face the options are shown, also after another option was
// chosen and a box typed; the driver reads the letter where it stands.
void pruefe_buchstaben(const Fall& fall, const char* schrift)
{
    SCOPED_TRACE(std::string(schrift) + " " + fall.name);
    Treiber tr;
    Form1_Zalvano& f = tr.fenster();
    // An empty name keeps the face the window starts with. Another one is set before opening, so
    // that opening, choosing and typing all run under it.
    if (*schrift) f.SetFont(schrift);
    ASSERT_TRUE(tr.oeffne(fall.fach, fall.name));
    tr.option(fall.buchstaben.back().option);
    if (tr.editierbar(1)) tr.tippe(1, "50");
    EXPECT_NE(tr.zustand_json().find("\"optionen\":" + fall.optionen), std::string::npos)
        << tr.zustand_json();
    for (const Buchstabe& z : fall.buchstaben) {
        SCOPED_TRACE("Option " + std::to_string(z.option));
        const int k = z.option;
        // qobject_cast yields null for a widget of another type, so the assertion on both pointers
        // has to come before their first use.
        const auto* b = qobject_cast<const QRadioButton*>(qwidget(*f.optionsbutton(k)));
        const auto* l = qobject_cast<const QLabel*>(qwidget(*f.optionssymbol(k)));
        ASSERT_TRUE(b && l);
        ASSERT_TRUE(b->isVisible() && l->isVisible());
        EXPECT_EQ(f.optionssymbol(k)->GetDisplayText(), z.zeichen);
        const QString text = b->text();
        const QString rest = QString::fromStdString(z.index);
        // Whatever lies between "nach " and the index is the gap for the letter. Both ends must
        // match before the widths measured below mean anything.
        ASSERT_TRUE(text.startsWith("nach ") && text.endsWith(rest)) << text.toStdString();
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = text;
        // The style gives both rectangles in the button's own coordinates. They need b->x() or
        // b->pos() added before they can be compared with the label, whose position is relative to
        // its parent.
        const QRect inhalt = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        const QRect kreis = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
        const QFontMetrics fm(b->font());
        // The caption ends at the right edge of the contents, so its start is found backwards from
        // there. QRect::right() is the last pixel inside, hence the + 1: with contents from 0 to
        // 99, a text 60 wide starts at 40.
        const int textanfang = b->x() + inhalt.right() + 1 - fm.horizontalAdvance(text);
        const int nach_ende = textanfang + fm.horizontalAdvance("nach ");
        const int index_anfang = textanfang + fm.horizontalAdvance(text.left(text.size() - rest.size()));
        // boundingRect covers the drawn pixels, which can begin after the origin or reach past the
        // advance width, so ink and advance are checked separately. Only horizontal positions
        // matter here.
        const QRect index_tinte = fm.boundingRect(rest).translated(index_anfang, 0);
        const QRect nach_tinte = fm.boundingRect("nach").translated(textanfang, 0);
        const QFontMetrics lfm(l->font());
        const QPoint ursprung = l->pos() + l->contentsRect().topLeft();
        const QRect tinte = lfm.boundingRect(l->text()).translated(ursprung.x(), 0);
        // The label must begin exactly where "nach " ends. Its advance may touch the start of the
        // index, but the ink of neighbouring parts must not meet, hence the strict comparisons
        // below.
        EXPECT_EQ(l->x(), nach_ende);
        EXPECT_LE(ursprung.x() + lfm.horizontalAdvance(l->text()), index_anfang);
        EXPECT_LT(tinte.right(), index_tinte.left());
        EXPECT_GT(tinte.left(), nach_tinte.right());
        // The circle stands to the right of the caption; its rectangle is moved to parent
        // coordinates first.
        EXPECT_LT(tinte.right(), kreis.translated(b->pos()).left());
        EXPECT_GE(textanfang, b->x() + inhalt.left()); // the caption whole within its button
    }
}

} // namespace

TEST(Optionsbuchstaben, StehenZwischenNachUndIndex)
{
    // Each case gets its own driver per face, and a failed assertion leaves just
    // pruefe_buchstaben, so the loop goes on with the next case.
    for (const char* schrift : {"", "8.MS Serif", "10.MS Sans Serif"})
        for (const Fall& fall : faelle)
            pruefe_buchstaben(fall, schrift);
}
