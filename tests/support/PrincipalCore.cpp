// main of the core test programs: numbers in the C locale, as the programs keep them.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Where the shipped data and examples are, unless the environment says.
    setenv("FRAZOL_DATA", FRAZOL_SOURCE_DIR "/data", 0);
    setenv("FRAZOL_EXAMPLES", FRAZOL_SOURCE_DIR "/examples", 0);
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
