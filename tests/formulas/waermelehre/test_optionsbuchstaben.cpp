// The option captions of the relative humidity in the real window: the Greek letter before its index.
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
#include <utility>

namespace {
const std::string feuchte = "Wärmelehre - thermisches Verhalten - relative Luftfeuchte";
} // namespace

// The humidities read rho and their index, as their rows do: in the window the letter stands between the
// measured end of "nach " and the index, covering neither them nor the radio circle, in whatever face the
// options are shown; the driver reads the letter where it stands.
TEST(RelativeLuftfeuchte, RhoStehtZwischenNachUndIndex)
{
    for (const char* schrift : {"", "8.MS Serif", "10.MS Sans Serif"}) {
        Treiber tr;
        Form1_Zalvano& f = tr.fenster();
        if (*schrift) f.SetFont(schrift);
        ASSERT_TRUE(tr.oeffne(physik, feuchte));
        tr.option(2);
        tr.tippe(1, "50");
        EXPECT_NE(tr.zustand_json().find(R"("optionen":["nach ϕ","nach ρw","nach ρw,max"])"),
                  std::string::npos)
            << tr.zustand_json();
        for (const auto& [k, index] : {std::pair{2, "w"}, std::pair{3, "w,max"}}) {
            SCOPED_TRACE(std::string(schrift) + " Option " + std::to_string(k));
            const auto* b = qobject_cast<const QRadioButton*>(qwidget(*f.optionsbutton(k)));
            const auto* l = qobject_cast<const QLabel*>(qwidget(*f.optionssymbol(k)));
            ASSERT_TRUE(b && l);
            ASSERT_TRUE(b->isVisible() && l->isVisible());
            EXPECT_EQ(f.optionssymbol(k)->GetDisplayText(), "ρ");
            const QString text = b->text();
            ASSERT_TRUE(text.startsWith("nach ") && text.endsWith(index)) << text.toStdString();
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = text;
            const QRect inhalt = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
            const QRect kreis = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
            const QFontMetrics fm(b->font());
            const int textanfang = b->x() + inhalt.right() + 1 - fm.horizontalAdvance(text);
            const int nach_ende = textanfang + fm.horizontalAdvance("nach ");
            const QString rest = QString::fromUtf8(index);
            const int index_anfang = textanfang + fm.horizontalAdvance(text.left(text.size() - rest.size()));
            const QRect index_tinte = fm.boundingRect(rest).translated(index_anfang, 0);
            const QRect nach_tinte = fm.boundingRect("nach").translated(textanfang, 0);
            const QFontMetrics lfm(l->font());
            const QPoint ursprung = l->pos() + l->contentsRect().topLeft();
            const QRect tinte = lfm.boundingRect(l->text()).translated(ursprung.x(), 0);
            EXPECT_EQ(l->x(), nach_ende);
            EXPECT_LE(ursprung.x() + lfm.horizontalAdvance(l->text()), index_anfang);
            EXPECT_LT(tinte.right(), index_tinte.left());
            EXPECT_GT(tinte.left(), nach_tinte.right());
            EXPECT_LT(tinte.right(), kreis.translated(b->pos()).left());
            EXPECT_GE(textanfang, b->x() + inhalt.left()); // the caption whole within its button
        }
    }
}
