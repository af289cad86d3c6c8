/*
 * Expects every byte from 1 to 255 to survive DesdeLatin1 then ALatin1, and non-Latin-1 characters
 * to become '?'.
 */
#include "platform/qt/Latin1.h"

#include <gtest/gtest.h>

TEST(Latin1, RoundTripsEveryLatin1ByteAndMarksTheRest)
{
    std::string todos;
    for (int c = 1; c < 256; ++c)
        todos += static_cast<char>(c);
    EXPECT_EQ(ALatin1(DesdeLatin1(todos)), todos);
    EXPECT_EQ(DesdeLatin1("Versi\xF3n"), QString::fromUtf16(u"Versión"));
    EXPECT_EQ(ALatin1(QString::fromUtf16(u"a\u20ACb")), "a?b");
}
