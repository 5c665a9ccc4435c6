// The pen-preset file "standard.tsm": 5400 bytes written, read back the same, damage bounded.
#include <gtest/gtest.h>

#include "styles/stiftmakros.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Stiftmakros : ::testing::Test {
    QTemporaryDir ordner;
    QString datei = ordner.filePath(QStringLiteral("standard.tsm"));
    void SetUp() override { leeren(); }
    void TearDown() override { leeren(); }
    static void leeren()
    {
        for (tstiftmakro &m : stiftmakros)
            m = tstiftmakro{};
        schnellzugrifflinks = schnellzugriffoben = schnellzugriffbreite = schnellzugriffhoehe = 0;
    }
    QByteArray lesen() const
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QByteArray &b) const
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    static void belegen(int n)
    {
        tstiftmakro &m = stiftmakros[n];
        m.stift = std::uint8_t(n);
        m.linienstil = std::uint8_t(n + 1);
        m.linienfarbe = 0x010203 * n;
        m.fuellfarbe = 0x0A0B0C;
        m.anfangsauswahl = 1;
        m.endeauswahl = 2;
        m.endengroesse = 3;
        m.belegt = 1;
        m.zweifarbig = 1;
        m.kennung = QStringLiteral("Wand %1").arg(n);
    }
};

TEST_F(Stiftmakros, WithoutAFileNothingIsInUseAndTheWriterMakes5400BytesThatReadBack)
{
    stiftmakros[3].belegt = 1;
    stiftmakros[20].belegt = 1;
    schnellzugriffoben = 7;
    EXPECT_FALSE(stiftmakroslesen(datei));
    EXPECT_EQ(stiftmakros[3].belegt, 0);
    EXPECT_EQ(stiftmakros[20].belegt, 1); // presets 17 to 24 keep their state
    EXPECT_EQ(schnellzugriffoben, 0);

    for (int n = 1; n <= 24; ++n)
        belegen(n);
    schnellzugrifflinks = 10, schnellzugriffoben = 20, schnellzugriffbreite = 240, schnellzugriffhoehe = 75;
    ASSERT_TRUE(stiftmakrosschreiben(datei));
    const QByteArray erst = lesen();
    ASSERT_EQ(erst.size(), 5400);
    EXPECT_EQ(erst.left(5), QByteArray("\x04SM14"));
    EXPECT_EQ(erst.mid(8, 4), QByteArray("\xDC\0\0\0", 4)); // record length 220
    EXPECT_EQ(erst.mid(8 + 224 + 4 + 4, 4), QByteArray("\x06\x04\x02\0", 4)); // preset 2's line colour at offset 4
    EXPECT_EQ(erst.mid(5384, 4), QByteArray("\x0A\0\0\0", 4));

    leeren();
    ASSERT_TRUE(stiftmakroslesen(datei));
    EXPECT_EQ(stiftmakros[24].kennung, QStringLiteral("Wand 24"));
    EXPECT_EQ(stiftmakros[5].linienfarbe, 0x010203 * 5);
    EXPECT_EQ(schnellzugriffhoehe, 75);
    ASSERT_TRUE(stiftmakrosschreiben(datei));
    EXPECT_EQ(lesen(), erst);
}

TEST_F(Stiftmakros, DamagedFilesAreReadOnlyAsFarAsTheyAreSound)
{
    for (int n = 1; n <= 24; ++n)
        belegen(n);
    schnellzugriffoben = 20;
    ASSERT_TRUE(stiftmakrosschreiben(datei));
    const QByteArray gut = lesen();
    const struct {
        const char *fall;
        QByteArray bytes;
        int gelesen; // presets 1..gelesen come from the file
        bool platz;
    } faelle[] = {
        {"record length beyond 220", QByteArray(gut).replace(8 + 2 * 224, 4, QByteArray("\x2C\x01\0\0", 4)), 2, false},
        {"negative record length", QByteArray(gut).replace(8 + 5 * 224, 4, QByteArray("\xFF\xFF\xFF\xFF", 4)), 5, false},
        {"cut inside preset 5", gut.left(8 + 4 * 224 + 100), 4, false},
        {"cut before the place", gut.left(5390), 24, false},
        {"wrong header", QByteArray("\x04SM13").append(gut.mid(5)), 0, false},
        {"whole", gut, 24, true},
    };
    for (const auto &c : faelle) {
        leeren();
        for (int n = 17; n <= 24; ++n)
            stiftmakros[n].kennung = QStringLiteral("alt");
        schreiben(c.bytes);
        stiftmakroslesen(datei);
        for (int n = 1; n <= 24; ++n) {
            const bool gelesen = n <= c.gelesen;
            EXPECT_EQ(stiftmakros[n].kennung, gelesen ? QStringLiteral("Wand %1").arg(n) : (n >= 17 ? QStringLiteral("alt") : QString()))
                << c.fall << " preset " << n;
        }
        EXPECT_EQ(schnellzugriffoben, c.platz ? 20 : 0) << c.fall;
    }
}

} // namespace
