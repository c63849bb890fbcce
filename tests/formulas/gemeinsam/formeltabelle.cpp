#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string spur(const Formelfall& c)
{
    std::string s = c.name + " option " + std::to_string(c.option) + (c.plus ? "" : " minus") + ":";
    for (const std::string& e : c.eingaben)
        s += " '" + e + "'";
    return s + " -> " + c.ergebnis;
}

void fuege_ein(Treiber& t, int k, const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
    QWidget* w = qwidget(*t.fenster().parameterbox(k));
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

void setze_wie_verlauf(Treiber& t, int k, const std::string& text)
{
    Form1_Zalvano& f = t.fenster();
    f.parameterbox(k)->SetText(text);
    f.pruefe_parameter_box(k, nullptr);
}

} // namespace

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
}

void pruefe_faelle(const std::vector<Formelfall>& faelle)
{
    for (const Formelfall& c : faelle)
        pruefe_fall(c);
}
