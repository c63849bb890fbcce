/*
 * Runs the tests within one QApplication.
 */
#include "tests/gemeinsam/arbeitsverzeichnis.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Set before QApplication reads it: unset or empty becomes offscreen, a given platform stays.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ZvArbeitsverzeichnis);
    return RUN_ALL_TESTS();
}
