#include <gtest/gtest.h>

#include "platform/cp1252.h"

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

