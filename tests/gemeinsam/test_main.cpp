/*
 * Runs the tests, each in its own directory; GoogleTest owns the listener.
 */
#include "tests/gemeinsam/arbeitsverzeichnis.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ZvArbeitsverzeichnis);
    return RUN_ALL_TESTS();
}
