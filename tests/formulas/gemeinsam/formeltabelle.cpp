/*
 * Drives the formula window through a Treiber and compares what it shows with expected tables. A
 * Formelfall sets up one calculation: settings, formula, option, inputs and sign are applied in
 * that order before the result, labels, boxes, symbols and picture are compared. A Formelansicht
 * instead describes the untouched form right after opening. The hostile-input checks feed extreme
 * or malformed texts to the editable boxes and stop a formula's run once its result or panel is
 * broken. Rows, boxes and options count from 1, and row 8 holds the label that belongs to the
 * result.
 */
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/zahltext.h"
#include "wclass/qt/wfenster_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <regex>

namespace {

// Builds the trace that identifies a failing table row. Option 2 with minus, inputs 2 and 4 and
// expected 8 reads "name option 2 minus: '2' '4' -> 8"; plus is left unmarked.
std::string spur(const Formelfall& c)
{
    std::string s = c.name + " option " + std::to_string(c.option) + (c.plus ? "" : " minus") + ":";
    for (const std::string& e : c.eingaben)
        s += " '" + e + "'";
    return s + " -> " + c.ergebnis;
}

// Replaces the whole text in one step without key events, so the check that reacts to input has to
// be called by hand afterwards.
void setze_wie_verlauf(Treiber& t, int k, const std::string& text)
{
    Form1_Zalvano& f = t.fenster();
    f.parameterbox(k)->SetText(text);
    f.pruefe_parameter_box(k, nullptr);
}

} // namespace

// Overwrites the system clipboard. End moves the cursor behind existing text first, so the paste
// is appended rather than inserted at an arbitrary position.
void fuege_ein(Treiber& t, int k, const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
    QWidget* w = qwidget(*t.fenster().parameterbox(k));
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    t.warte();
}

bool vorzeichenwahl_sichtbar(Treiber& t)
{
    Form1_Zalvano& f = t.fenster();
    return f.label_parameter_vorzeichen->GetVisible() && f.optb_vorzeichen_plus->GetVisible() &&
           f.optb_vorzeichen_minus->GetVisible();
}

bool ist_undefiniert(const std::string& text)
{
    return text == undefiniert;
}

// Brings the window to the state the case describes. False means the formula did not open; the
// failure is already recorded, and the caller must not compare anything.
bool bereite_vor(Treiber& t, const Formelfall& c)
{
    t.einstellung("KOMMA", "ergebnis", std::to_string(c.kommastellen));
    t.einstellung("KOMMA", "parameter", std::to_string(c.kommastellen_parameter));
    const bool offen = t.oeffne(c.fach, c.name);
    EXPECT_TRUE(offen) << "nicht in Liste " << c.fach << ": " << c.name;
    if (!offen) return false;
    // Option 1 is taken as preselected after opening, which pruefe_optionen checks separately, so
    // it is not clicked here.
    if (c.option != 1) t.option(c.option);
    for (std::size_t i = 0; i < c.eingaben.size(); ++i) {
        const int k = static_cast<int>(i + 1);
        const std::string& e = c.eingaben[i];
        // An empty entry leaves its box untouched but still uses up its position: {"2", "", "4"}
        // fills boxes 1 and 3.
        if (e.empty()) continue;
        switch (c.weg) {
        case Eingabeweg::getippt:
            t.tippe(k, e);
            break;
        case Eingabeweg::eingefuegt:
            fuege_ein(t, k, e);
            break;
        case Eingabeweg::wie_verlauf:
            setze_wie_verlauf(t, k, e);
            break;
        }
    }
    if (!c.plus) t.vorzeichen(false);
    return true;
}

// Each case gets its own Treiber. The comparisons use EXPECT, so one run reports every difference
// of the case instead of only the first.
void pruefe_fall(const Formelfall& c)
{
    SCOPED_TRACE(spur(c));
    Treiber t;
    if (!bereite_vor(t, c)) return;
    EXPECT_EQ(t.ergebnis(), c.ergebnis);
    // The maps are sparse: only the rows listed in the case are compared, and the others may show
    // anything.
    for (const auto& [k, text] : c.beschriftungen)
        EXPECT_EQ(t.beschriftung(k), text) << "Beschriftung der Zeile " << k;
    for (const auto& [k, text] : c.felder)
        EXPECT_EQ(t.text(k), text) << "Feld " << k;
    for (const auto& [k, symbol] : c.symbole)
        EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), symbol) << "Symbol der Zeile " << k;
    if (!c.bild.empty()) {
        EXPECT_EQ(t.bild(), c.bild);
    }
}

void pruefe_faelle(const std::vector<Formelfall>& faelle)
{
    for (const Formelfall& c : faelle)
        pruefe_fall(c);
}

std::vector<std::string> beschriftungen(const Treiber& t)
{
    return beschriftungen(t, 7);
}

// Returns zeilen + 1 entries, because row 8 is appended whatever zeilen is. With 7 rows its label
// sits at index 7, which pruefe_ansichten relies on.
std::vector<std::string> beschriftungen(const Treiber& t, int zeilen)
{
    std::vector<std::string> b;
    for (int k = 1; k <= zeilen; ++k)
        b.push_back(t.beschriftung(k));
    b.push_back(t.beschriftung(8));
    return b;
}

// Hidden buttons are skipped, so an index in the result equals the option number minus one only
// while no hidden option comes before it.
std::vector<std::string> optionen(const Treiber& t)
{
    const Form1_Zalvano& f = const_cast<Treiber&>(t).fenster();
    std::vector<std::string> o;
    for (int k = 1; k <= 15; ++k)
        if (f.optionsbutton(k)->GetVisible()) o.push_back(f.optionsbeschriftung(k));
    return o;
}

// Needs both the read-only flag and the grey background. It is not the opposite of ist_frei: a
// read-only white box satisfies neither.
bool ist_gesperrt(const Treiber& t, int k)
{
    const WTextBox* b = const_cast<Treiber&>(t).fenster().parameterbox(k);
    const WColor grau{192, 192, 192};
    return b->GetReadOnly() && b->GetBackColor() == grau;
}

bool ist_frei(const Treiber& t, int k)
{
    const WTextBox* b = const_cast<Treiber&>(t).fenster().parameterbox(k);
    const WColor weiss{255, 255, 255};
    return !b->GetReadOnly() && b->GetBackColor() == weiss;
}

void pruefe_ansichten(const std::vector<Formelansicht>& ansichten)
{
    for (const Formelansicht& a : ansichten) {
        SCOPED_TRACE(a.name + " option " + std::to_string(a.option));
        Treiber t;
        // ASSERT leaves the whole function, so a formula that does not open also ends the check of
        // the views after it.
        ASSERT_TRUE(t.oeffne(a.fach, a.name));
        if (a.option != 1) t.option(a.option);
        EXPECT_EQ(beschriftungen(t), a.zeilen);
        if (!a.bild.empty()) {
            EXPECT_EQ(t.bild(), a.bild);
        }
        EXPECT_TRUE(gibt_es_bild(t.bild()));
        for (int k = 1; k <= 7; ++k) {
            // Hidden and read-only boxes take no input, so neither emptiness nor the symbol is
            // demanded of them.
            if (!t.fenster().parameterbox(k)->GetVisible() || t.fenster().parameterbox(k)->GetReadOnly())
                continue;
            EXPECT_EQ(t.text(k), "") << k;
            EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), a.symbol) << k;
        }
        // The result box may be hidden only if row 8 has no label. This needs a.zeilen to hold
        // eight entries.
        EXPECT_TRUE(t.fenster().textb_ergebnis->GetVisible() || a.zeilen[7].empty());
        EXPECT_EQ(t.ergebnis(), "");
    }
}

void pruefe_optionen(int fach, const std::string& name, const std::vector<std::string>& beschriftungen)
{
    SCOPED_TRACE(name);
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    EXPECT_EQ(t.fenster().gewaehlte_option, 1);
    EXPECT_TRUE(t.fenster().optb_fumstellen_1->GetChecked());
    EXPECT_EQ(optionen(t), beschriftungen);
}

void pruefe_zeilenbuchstaben(int fach, const std::string& name, int option,
                             const std::map<int, std::string>& buchstaben)
{
    SCOPED_TRACE(name + " option " + std::to_string(option));
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    t.option(option);
    t.tippe(1, "2");
    t.tippe(2, "4");
    Form1_Zalvano& f = t.fenster();
    for (const auto& [zeile, buchstabe] : buchstaben) {
        const WLabel* l = f.symbollabel(zeile);
        // A hidden label counts as an empty text, so the map can also demand that a row shows no
        // letter.
        EXPECT_EQ(l->GetVisible() ? l->GetDisplayText() : "", buchstabe) << zeile;
    }
}

namespace {

// A text whose digits are all zero never carries a minus sign.
bool ist_negative_null(const std::string& text)
{
    // The whole text must match: "-0" and "-0,00" do, "-0,05" does not.
    static const std::regex negative_null("-0+(,0*)?");
    return std::regex_match(text, negative_null);
}

// The open formula still shows its panel with its name and an existing picture.
bool zeigt_formel(Treiber& t, const std::string& name)
{
    Form1_Zalvano& f = t.fenster();
    EXPECT_TRUE(f.label_formelname->GetVisible() && f.cb_reset->GetVisible()) << "Formelbereich fehlt";
    EXPECT_EQ(f.formelname, name);
    const std::string bild = gezeigtes_bild(f);
    EXPECT_TRUE(gibt_es_bild(bild)) << "Bild: " << bild;
    // EXPECT only records a failure and yields no value, so the conditions are evaluated again to
    // tell the caller whether to go on.
    return f.label_formelname->GetVisible() && f.cb_reset->GetVisible() && f.formelname == name &&
           gibt_es_bild(bild);
}

} // namespace

// Expects the formula to be open already. Returns false at the first broken result or panel, since
// further inputs would then run on a damaged state.
bool pruefe_feindliche_eingaben(Treiber& t, const std::string& name, int optionen, int zeilen, bool verlauf)
{
    static const std::vector<std::string> feindlich = {"",        "-",      ",",      "1e+308",
                                                       "-1e+308", "9e+999", "1e-999", "12345678901234567890",
                                                       "abc",     "1,5,5",  "-0",     "0"};
    Form1_Zalvano& f = t.fenster();
    auto editierbar = [&](int z) {
        const WTextBox* b = f.parameterbox(z);
        return b->GetVisible() && !b->GetReadOnly();
    };
    for (int k = 1; k <= optionen && k <= 15; ++k) {
        if (!f.optionsbutton(k)->GetVisible()) continue;
        SCOPED_TRACE("Option " + std::to_string(k));
        t.option(k);
        if (!verlauf) f.verlauf_aufzeichnen = false; // the click has started a new entry
        if (!zeigt_formel(t, name)) return false;
        // Both signs where the formula offers the choice.
        const bool vorzeichenwahl = f.optb_vorzeichen_minus->GetVisible();
        for (const bool plus : {true, false}) {
            if (!plus && !vorzeichenwahl) continue;
            if (!plus) t.vorzeichen(false);
            // Fills all editable boxes with a valid number first, so that one hostile text at a
            // time meets otherwise usable input and the calculation is really reached.
            for (int z = 1; z <= zeilen; ++z)
                if (editierbar(z)) t.tippe(z, "2");
            for (int z = 1; z <= zeilen; ++z) {
                if (!editierbar(z)) continue;
                for (const std::string& e : feindlich) {
                    SCOPED_TRACE(std::string(plus ? "" : "minus, ") + "Zeile " + std::to_string(z) + ": '" +
                                 e + "'");
                    // Emptied in one step, as the history restores a box: Backspace key by key would double
                    // the time and try little that the texts themselves do not.
                    setze_wie_verlauf(t, z, "");
                    t.tippe(z, e);
                    EXPECT_FALSE(ist_negative_null(t.ergebnis())) << t.ergebnis();
                    EXPECT_FALSE(zeigt_nan_oder_inf(t.ergebnis())) << t.ergebnis();
                    for (int k = 1; k <= 7; ++k) {
                        // Read-only boxes are not typed into here, so a NaN or infinity in them
                        // comes from the program itself.
                        if (f.parameterbox(k)->GetReadOnly() && f.parameterbox(k)->GetVisible()) {
                            EXPECT_FALSE(zeigt_nan_oder_inf(t.text(k))) << "Zeile " << k << ": " << t.text(k);
                        }
                    }
                    if (ist_negative_null(t.ergebnis()) || zeigt_nan_oder_inf(t.ergebnis()) ||
                        !zeigt_formel(t, name))
                        return false;
                }
                // Puts a valid number back before the next row is tested, otherwise the last
                // hostile text would stay in play.
                setze_wie_verlauf(t, z, "");
                t.tippe(z, "2");
            }
        }
        t.zuruecksetzen();
        EXPECT_FALSE(ist_negative_null(t.ergebnis())) << t.ergebnis();
        if (ist_negative_null(t.ergebnis()) || !zeigt_formel(t, name)) return false;
    }
    return true;
}

void pruefe_feindliche_eingaben(int fach, const std::string& name, int optionen, int zeilen)
{
    SCOPED_TRACE(name);
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    // The returned bool can be dropped, because the failures behind it are already recorded.
    pruefe_feindliche_eingaben(t, name, optionen, zeilen);
}

// Each name runs in its own call with its own Treiber, so a formula that fails or does not open
// does not keep the remaining ones from being tested.
void pruefe_feindliche_eingaben(int fach, const std::vector<std::string>& namen)
{
    for (const std::string& name : namen)
        pruefe_feindliche_eingaben(fach, name);
}

// Checks that the letter fits into the gap of blanks after the label's first word. For "Radius
// in cm" wortende is 6 and blanksende 10, so the letter must start no further left than the width
// of "Radius" and end within the width of "Radius" plus its four blanks. Without any blank both
// limits coincide at the full text width, leaving no room for a letter of visible width.
bool buchstabe_hinter_erstem_wort(Treiber& t, int zeile)
{
    Form1_Zalvano& f = t.fenster();
    const WLabel* text = f.parameterlabel(zeile);
    const WLabel* buchstabe = f.symbollabel(zeile);
    const std::string beschriftung = text->GetText();
    const std::size_t wortende = beschriftung.find(' ');
    const std::size_t blanksende = beschriftung.find_first_not_of(' ', wortende);
    const int links = text->GetRectangle().left;
    const int x = buchstabe->GetRectangle().left;
    return text->GetRectangle().top == buchstabe->GetRectangle().top &&
           x >= links + text->GetTextWidth(beschriftung.substr(0, wortende)) &&
           x + buchstabe->GetTextWidth(buchstabe->GetText()) <=
               links + text->GetTextWidth(beschriftung.substr(0, blanksende));
}
