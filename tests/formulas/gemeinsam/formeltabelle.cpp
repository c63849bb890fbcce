#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <regex>

namespace {

std::string spur(const Formelfall& c)
{
    std::string s = c.name + " option " + std::to_string(c.option) + (c.plus ? "" : " minus") + ":";
    for (const std::string& e : c.eingaben)
        s += " '" + e + "'";
    return s + " -> " + c.ergebnis;
}

void setze_wie_verlauf(Treiber& t, int k, const std::string& text)
{
    Form1_Zalvano& f = t.fenster();
    f.parameterbox(k)->SetText(text);
    f.pruefe_parameter_box(k, nullptr);
}

} // namespace

void fuege_ein(Treiber& t, int k, const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
    QWidget* w = qwidget(*t.fenster().parameterbox(k));
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

bool ist_undefiniert(const std::string& text)
{
    return text == "nan" || text == "-nan";
}

bool bereite_vor(Treiber& t, const Formelfall& c)
{
    t.einstellung("KOMMA", "ergebnis", std::to_string(c.kommastellen));
    t.einstellung("KOMMA", "parameter", std::to_string(c.kommastellen_parameter));
    const bool offen = t.oeffne(c.fach, c.name);
    EXPECT_TRUE(offen) << "nicht in Liste " << c.fach << ": " << c.name;
    if (!offen) return false;
    if (c.option != 1) t.option(c.option);
    for (std::size_t i = 0; i < c.eingaben.size(); ++i) {
        const int k = static_cast<int>(i + 1);
        const std::string& e = c.eingaben[i];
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

void pruefe_fall(const Formelfall& c)
{
    SCOPED_TRACE(spur(c));
    Treiber t;
    if (!bereite_vor(t, c)) return;
    if (c.ergebnis == undefiniert)
        EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << t.ergebnis();
    else
        EXPECT_EQ(t.ergebnis(), c.ergebnis);
    for (const auto& [k, text] : c.beschriftungen)
        EXPECT_EQ(t.beschriftung(k), text) << "Beschriftung der Zeile " << k;
    for (const auto& [k, text] : c.felder)
        EXPECT_EQ(t.text(k), text) << "Feld " << k;
    for (const auto& [k, symbol] : c.symbole)
        EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), symbol) << "Symbol der Zeile " << k;
    if (!c.bild.empty()) {
        EXPECT_EQ(t.fenster().letzte_kennung, c.bild);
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

std::vector<std::string> beschriftungen(const Treiber& t, int zeilen)
{
    std::vector<std::string> b;
    for (int k = 1; k <= zeilen; ++k)
        b.push_back(t.beschriftung(k));
    b.push_back(t.beschriftung(8));
    return b;
}

std::vector<std::string> optionen(const Treiber& t)
{
    Form1_Zalvano& f = const_cast<Treiber&>(t).fenster();
    std::vector<std::string> o;
    for (int k = 1; k <= 15; ++k) {
        if (!f.optionsbutton(k)->GetVisible()) continue;
        std::string text = f.optionsbutton(k)->GetText();
        if (f.optionssymbol(k)->GetVisible()) text += f.optionssymbol(k)->GetText();
        o.push_back(text);
    }
    return o;
}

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
        ASSERT_TRUE(t.oeffne(a.fach, a.name));
        if (a.option != 1) t.option(a.option);
        EXPECT_EQ(beschriftungen(t), a.zeilen);
        if (!a.bild.empty()) {
            EXPECT_EQ(t.fenster().letzte_kennung, a.bild);
        }
        EXPECT_TRUE(gibt_es_bild(t.fenster().letzte_kennung));
        for (int k = 1; k <= 7; ++k) {
            if (!t.fenster().parameterbox(k)->GetVisible() || t.fenster().parameterbox(k)->GetReadOnly())
                continue;
            EXPECT_EQ(t.text(k), "") << k;
            EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), a.symbol) << k;
        }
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

void pruefe_feindliche_eingaben(int fach, const std::string& name, int optionen, int zeilen)
{
    static const std::vector<std::string> feindlich = {"", "abc", "1e+308", "-1e+308", "-", ",", "-0", "0"};
    static const std::regex negative_null("-0(,0*)?");
    SCOPED_TRACE(name);
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    Form1_Zalvano& f = t.fenster();
    auto editierbar = [&](int z) {
        return f.parameterbox(z)->GetVisible() && !f.parameterbox(z)->GetReadOnly();
    };
    for (int k = 1; k <= optionen && k <= 15; ++k) {
        if (!f.optionsbutton(k)->GetVisible()) continue;
        t.option(k);
        const bool vorzeichenwahl = f.optb_vorzeichen_minus->GetVisible();
        for (const bool plus : {true, false}) {
            if (!plus && !vorzeichenwahl) continue;
            if (!plus) t.vorzeichen(false);
            for (int z = 1; z <= zeilen; ++z)
                if (editierbar(z)) t.tippe(z, "2");
            for (int z = 1; z <= zeilen; ++z) {
                if (!editierbar(z)) continue;
                for (const std::string& e : feindlich) {
                    SCOPED_TRACE("Option " + std::to_string(k) + (plus ? "" : " minus") + ", Zeile " +
                                 std::to_string(z) + ": '" + e + "'");
                    t.leere(z);
                    t.tippe(z, e);
                    EXPECT_FALSE(std::regex_match(t.ergebnis(), negative_null)) << t.ergebnis();
                }
                t.leere(z);
                t.tippe(z, "2");
            }
        }
    }
}

void pruefe_feindliche_eingaben(int fach, const std::vector<std::string>& namen)
{
    for (const std::string& name : namen)
        pruefe_feindliche_eingaben(fach, name);
}
