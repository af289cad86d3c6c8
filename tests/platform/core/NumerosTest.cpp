/*
 * Checks the number readers and the formatter. LeeEntero and LeeReal take the number at the start
 * of a text, give 0 when none is there, and hold at limits as the cases show. Formatea writes with
 * a decimal point and has no fixed length limit.
 */
#include "platform/core/Numeros.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Numeros, IntegersTakeTheLeadingNumber)
{
    struct Caso { const char* texto; int valor; };
    // Out-of-range integers hold at the int limits instead of wrapping.
    const Caso casos[] = {
        {"12", 12}, {"  -7", -7}, {"+3", 3}, {"12.9", 12}, {"4abc", 4}, {"abc", 0}, {"", 0},
        {"0x1F", 0}, {"-", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeeEntero(c.texto), c.valor) << c.texto;
    EXPECT_EQ(LeeEntero(static_cast<const char*>(nullptr)), 0);
}

TEST(Numeros, RealsTakeTheLeadingNumberButNoInfNanOrHex)
{
    struct Caso { const char* texto; double valor; };
    // "7,5" reads as 7 because the comma ends the number. "1e-400" underflows to 0, while "1e400"
    // gives infinity.
    const Caso casos[] = {
        {"2.5", 2.5}, {" -1e3", -1000.0}, {"1E-2x", 0.01}, {".5", 0.5}, {"5.", 5.0},
        {"3e", 3.0}, {"3e+", 3.0}, {"7,5", 7.0}, {"inf", 0.0}, {"nan", 0.0}, {"-infinity", 0.0},
        {"0x10", 0.0}, {"abc", 0.0}, {"", 0.0}, {".", 0.0}, {"1e-400", 0.0},
        {"2.1e6", 2.1e6}, {"0.1", 0.1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeeReal(c.texto), c.valor) << c.texto;
    EXPECT_TRUE(std::isinf(LeeReal("1e400")));
}

TEST(Numeros, FormattingUsesThePointAndGrows)
{
    EXPECT_EQ(Formatea("%d %.2f", 5, 1.5), "5 1.50");
    EXPECT_EQ(Formatea("%s", std::string(1000, 'a').c_str()).size(), 1000u);
    EXPECT_EQ(Formatea("%s", ""), "");
}
