#pragma once
// Ob gezeigte Reihen einen Text so zeigen, wie er steht.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Die Reihen sind der Text von seinem Anfang an: zwischen zwei Reihen fehlen nur die Blanks oder der
// Zeilenumbruch, an denen sie umbrach, und nichts kommt hinzu; nach einer Reihe, die hinter "/" oder in einem
// Wort umbrach, geht es mit dem nächsten Zeichen weiter. Ungekürzt zeigen sie ihn ganz; gekürzt endet die
// letzte auf "…", und ein Zeilenumbruch des Texts, über den sie reicht, steht in ihr als Blank.
inline testing::AssertionResult zeigen_den_text(const QStringList& reihen, const QString& text, bool gekuerzt)
{
    const QString flach = QString(text).replace(u'\n', u' ');
    qsizetype stelle = 0;
    for (qsizetype i = 0; i < reihen.size(); ++i) {
        QString reihe = reihen[i];
        if (i > 0)
            while (stelle < flach.size() && flach[stelle].isSpace())
                ++stelle;
        if (gekuerzt && i == reihen.size() - 1) {
            if (!reihe.endsWith(u'…'))
                return testing::AssertionFailure()
                       << "the last row \"" << reihe.toStdString() << "\" ends in no …";
            reihe.chop(1);
        }
        if (flach.mid(stelle, reihe.size()) != reihe)
            return testing::AssertionFailure()
                   << "row " << i << " \"" << reihe.toStdString() << "\" where the text has \""
                   << flach.mid(stelle, reihe.size()).toStdString() << "\"";
        stelle += reihe.size();
    }
    if (!gekuerzt && flach.mid(stelle).trimmed().size() > 0)
        return testing::AssertionFailure() << "not shown: \"" << flach.mid(stelle).toStdString() << "\"";
    return testing::AssertionSuccess();
}
