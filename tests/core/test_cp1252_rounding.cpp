#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/rounding.h"

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = zd::cp1252ToString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(zd::stringToCp1252(text), all);
}

TEST(Cp1252, MapsTheWindowsSpecialsAndUmlauts)
{
    const QByteArray bytes("\x80\x84\x93\xC4\xD6\xDC\xDF\xE4", 8);
    EXPECT_EQ(zd::cp1252ToString(bytes), QString::fromUtf8("€„“ÄÖÜßä"));
    EXPECT_EQ(zd::stringToCp1252(QString::fromUtf8("Maß €")), QByteArray("Ma\xDF \x80"));
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(zd::stringToCp1252(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(zd::fitsCp1252(QString::fromUtf8("\u4E2D")));
    EXPECT_TRUE(zd::fitsCp1252(QString::fromUtf8("Größe")));
}

TEST(Rounding, HalvesGoToEven)
{
    struct Case { double in; double out; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0.0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}};
    for (const Case &c : cases)
        EXPECT_EQ(zd::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, IntConversionClampsAndRejectsNaN)
{
    EXPECT_EQ(zd::roundToInt(3.5), 4);
    EXPECT_EQ(zd::roundToInt(1e12), INT32_MAX);
    EXPECT_EQ(zd::roundToInt(-1e12), INT32_MIN);
    EXPECT_EQ(zd::roundToInt(std::nan("")), 0);
    EXPECT_EQ(zd::roundToInt64(4.5), 4);
}
