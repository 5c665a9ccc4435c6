#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/listenhilfen.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"

namespace {

class Listenhilfen : public ::testing::Test
{
protected:
    void TearDown() override { zd::systemdezimaltrennzeichenfestlegen(QChar()); }
    static void trenner(char c) { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(c)); }
};

} // namespace

TEST_F(Listenhilfen, FloatListsUnderEitherSeparator)
{
    const double werte[] = {1.5, 5, -0.126, 1234567.891, 123456789.0};
    QString t;
    trenner(',');
    floatfeldzutext(t, werte, 2);
    EXPECT_EQ(t, QStringLiteral("1,50;5,00;"));
    floatfeldzutext(t, werte, 5);
    EXPECT_EQ(t, QStringLiteral("1,50;5,00;-0,13;1234568,00;1,234568E08;"));
    trenner('.');
    floatfeldzutext(t, werte, 2);
    EXPECT_EQ(t, QStringLiteral("1.50;5.00;"));
    floatfeldzutext(t, werte, 0);
    EXPECT_EQ(t, QString());
    for (char c : {'.', ','}) {
        trenner(c);
        for (const char *liste : {"1,50;5,00;", "1.50;5.00;"}) {
            double feld[2] = {0, 0};
            textzufloatfeld(QString::fromLatin1(liste), feld);
            EXPECT_EQ(feld[0], 1.5) << liste << c;
            EXPECT_EQ(feld[1], 5.0) << liste << c;
        }
    }
    double feld[3] = {9, 9, 9};
    textzufloatfeld(";2.5;", feld);
    EXPECT_EQ(feld[0], 0); // an empty item reads 0
    EXPECT_EQ(feld[1], 2.5);
    EXPECT_THROW(textzufloatfeld("1;x;3;", feld), Konvertierungsfehler);
    EXPECT_EQ(feld[0], 1); // read before the bad item
    EXPECT_EQ(feld[2], 9);
}

TEST_F(Listenhilfen, IntBoolByteLists)
{
    const std::int32_t ganz[] = {3, -7, 2147483647};
    QString t;
    intfeldzutext(t, ganz, 3);
    EXPECT_EQ(t, QStringLiteral("3;-7;2147483647;"));
    intfeldzutext2(t, ganz, 1);
    EXPECT_EQ(t, QStringLiteral("3;"));
    const bool flags[] = {true, false, true};
    boolfeldzutext(t, flags, 3);
    EXPECT_EQ(t, QStringLiteral("1;0;1;"));
    const std::uint8_t bytes[] = {0, 255, 17};
    bytefeldzutext(t, bytes, 3);
    EXPECT_EQ(t, QStringLiteral("0;255;17;"));

    bool b[3] = {false, true, true};
    textzuboolfeld("1;0;2;", b);
    EXPECT_TRUE(b[0]);
    EXPECT_FALSE(b[1]);
    EXPECT_FALSE(b[2]);
    std::uint8_t by[2] = {0, 0};
    textzubytefeld("300;-1;", by);
    EXPECT_EQ(by[0], 44);
    EXPECT_EQ(by[1], 255);
    std::int32_t g[3] = {0, 0, 0};
    EXPECT_THROW(textzuintfeld("5;1.5;7;", g), Konvertierungsfehler);
    EXPECT_EQ(g[0], 5);
    EXPECT_EQ(g[2], 0);
}

TEST_F(Listenhilfen, CheckedIntListSkipsBadItems)
{
    std::int32_t g[6] = {9, 9, 9, 9, 9, 9};
    textzuintfeldgeprueft("3;;x;7;", g, 6);
    const std::int32_t erwartet[6] = {3, 0, 0, 7, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g[i], erwartet[i]) << i;
}

TEST_F(Listenhilfen, ReadingEndsAtTheTextsAndTheArraysEnd)
{
    struct Fall { const char *text; std::int32_t erwartet[4]; };
    const Fall faelle[] = {
        {"4;5", {4, -1, -1, -1}},         // one-character remainder ignored
        {"4;56", {4, -1, -1, -1}},        // unterminated two-character item: reading ends
        {"12345", {-1, -1, -1, -1}},
        {"1;2;3;4;5;6;", {1, 2, 3, -1}},  // more items than the array holds
        {"", {-1, -1, -1, -1}},
    };
    for (const Fall &f : faelle) {
        std::int32_t feld[4] = {-1, -1, -1, 99};
        textzuintfeld(QString::fromLatin1(f.text), std::span<std::int32_t>(feld, 3));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(feld[i], f.erwartet[i]) << f.text << " " << i;
        EXPECT_EQ(feld[3], 99) << f.text; // the entry after the array stays untouched
    }
    std::int32_t g[2] = {5, 5};
    textzuintfeldgeprueft("1;2;3;4;", std::span<std::int32_t>(g, 2), 6);
    EXPECT_EQ(g[0], 1);
    EXPECT_EQ(g[1], 2);
}

TEST_F(Listenhilfen, VersionCheck)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath("test.ini");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Allgemein]\r\nVersion=1.03\r\nAlt=\"1.03 \"\r\n");
    f.close();
    EXPECT_TRUE(iniversionpruefen(datei, "Allgemein", "Version", "1.03"));
    EXPECT_FALSE(iniversionpruefen(datei, "Allgemein", "Version", "1.04"));
    EXPECT_FALSE(iniversionpruefen(datei, "Allgemein", "Alt", "1.03"));
    EXPECT_FALSE(iniversionpruefen(datei, "Allgemein", "Fehlt", "1.03"));
    EXPECT_TRUE(iniversionpruefen(datei, "Allgemein", "Fehlt", "keine Version"));
    EXPECT_FALSE(iniversionpruefen(dir.filePath("nicht.ini"), "Allgemein", "Version", "1.03"));
}
