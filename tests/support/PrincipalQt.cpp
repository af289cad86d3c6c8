// main of the test programs that need Qt: one QApplication, offscreen unless
// the environment says otherwise, numbers in the C locale.
#include "platform/qt/TraduccionesQt.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Where the shipped data and examples are, unless the environment says.
    setenv("FRAZOL_DATA", FRAZOL_SOURCE_DIR "/data", 0);
    setenv("FRAZOL_EXAMPLES", FRAZOL_SOURCE_DIR "/examples", 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PreparaIdiomaSistemaQt();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
