#include <gtest/gtest.h>

#include "annotation/textzeilen.h"
#include "core/textzugriff.h"
#include "core/wertesicherung.h"
#include "platform/textmetrik.h"

namespace {

zd::Schrift schrift(std::uint8_t code = 0)
{
    zd::Schrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -int(textschrifthoehe);
    s.fett = code & 1;
    s.kursiv = code & 2;
    return s;
}

struct Puffer {
    void setzen(const QStringList &zeilen)
    {
        for (int i = 1; i <= 255; ++i)
            textzeilen[i].clear(), textzeilenstile[i].clear();
        for (int i = 0; i < zeilen.size(); ++i) {
            textzeilen[i + 1] = zeilen[i];
            textzeilenstile[i + 1] = QString(zeilen[i].size(), QLatin1Char('0'));
        }
        textzeilenanzahl = std::uint8_t(zeilen.size());
    }
    QStringList zeilen() const
    {
        QStringList l;
        for (int i = 1; i <= textzeilenanzahl; ++i)
            l << textzeilen[i];
        return l;
    }
};

TEST(StyledLines, StyleCharactersAndCodes)
{
    struct Fall {
        std::uint8_t code;
        QChar zeichen;
    };
    for (const Fall &f : {Fall{0, '0'}, {9, '9'}, {10, 'A'}, {16, 'G'}, {35, 'Z'}, {64, 'w'}, {127, QChar(182)}}) {
        EXPECT_EQ(stilzeichen(f.code), f.zeichen) << int(f.code);
        EXPECT_EQ(stilcode(QString(f.zeichen)), f.code) << int(f.code);
    }
    EXPECT_EQ(stilcode(QStringLiteral("a")), 42);
    EXPECT_EQ(stilcode(QStringLiteral("!")), 0);
    EXPECT_EQ(stilcode(QString()), 0);
}

TEST(StyledLines, RunsOfEqualStyleAreMeasuredEachInTheirOwnFontTimes102)
{
    textfontname = QStringLiteral("Arial");
    textschrifthoehe = 48;
    textwinkelzehntel = 0;
    const int a = zd::textmetrik::breite(schrift(0), QStringLiteral("W"));
    const int b = zd::textmetrik::breite(schrift(3), QStringLiteral("W"));
    EXPECT_EQ(zeilenbreitemessen(QStringLiteral("WW"), QStringLiteral("03")), qRound((a + b) * 1.02));
    // a missing style character reads as plain, a carriage return is not measured
    const int aa = zd::textmetrik::breite(schrift(0), QStringLiteral("WW"));
    EXPECT_EQ(zeilenbreitemessen(QStringLiteral("WW\r"), QStringLiteral("0")), qRound(aa * 1.02));
    EXPECT_EQ(zeilenbreitemessen(QString(), QString()), 0);
}

TEST(StyledLines, WrappingKeepsTrailingBlanksAndParagraphs)
{
    Puffer p;
    textschrifthoehe = 40;
    textwinkelzehntel = 0;
    textfontname = QStringLiteral("Arial");
    const int zwei = zeilenbreitemessen(QStringLiteral("eins zwei "), QStringLiteral("0000000000"));
    const int drei = zeilenbreitemessen(QStringLiteral("eins zwei drei"), QStringLiteral("00000000000000"));
    ASSERT_LT(zwei, drei);

    p.setzen({QStringLiteral("eins zwei drei")});
    zahlenwert = zwei + 1;
    textumbrechen(40, QStringLiteral("Arial"));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("eins zwei "), QStringLiteral("drei")}));
    EXPECT_EQ(textzeilenstile[1].size(), 10);

    // a word wider than the width stays whole on its own line
    p.setzen({QStringLiteral("Donaudampfschifffahrt ab")});
    zahlenwert = 5;
    textumbrechen(40, QStringLiteral("Arial"));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("Donaudampfschifffahrt "), QStringLiteral("ab")}));

    p.setzen({QStringLiteral("eins\r"), QStringLiteral("zwei")});
    zahlenwert = drei * 4;
    textumbrechen(40, QStringLiteral("Arial"));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("eins\r"), QStringLiteral("zwei")}));
}

TEST(StyledLines, WrappingStopsAtTheLastBufferLine)
{
    Puffer p;
    QString lang;
    for (int i = 0; i < 400; ++i)
        lang += QStringLiteral("w%1 ").arg(i);
    p.setzen({lang.left(250), lang.mid(250, 250), lang.mid(500)});
    zahlenwert = 1; // every word on its own line
    textumbrechen(40, QStringLiteral("Arial"));
    EXPECT_EQ(textzeilenanzahl, 255);
    // the rest is joined into the last line as far as a line holds
    QString alles;
    for (int i = 1; i <= 255; ++i)
        alles += textzeilen[i];
    EXPECT_EQ(textzeilen[255].size(), kZeilenhoechstlaenge);
    EXPECT_EQ(textzeilenstile[255].size(), kZeilenhoechstlaenge);
    EXPECT_EQ(alles, lang.left(alles.size()));
}

// However wide the text, no line holds more characters than the drawing keeps of a line: a
// line ends at the blank before, a longer word goes on in the next line.
TEST(StyledLines, WrappedLinesHoldAtMost255Characters)
{
    const zd::Wertesicherung werte(zahlenwert, textschrifthoehe, textzeilenanzahl);
    Puffer p;
    QString woerter;
    for (int i = 0; i < 100; ++i)
        woerter += QStringLiteral("wort%1 ").arg(i);
    const QString wort(600, QLatin1Char('x'));
    for (const QString &absatz : {woerter, wort, woerter + wort + QStringLiteral(" ende")}) {
        p.setzen({absatz});
        zahlenwert = 1 << 30;
        textumbrechen(40, QStringLiteral("Arial"));
        const QStringList z = p.zeilen();
        ASSERT_GT(z.size(), 1);
        for (int i = 1; i <= textzeilenanzahl; ++i) {
            EXPECT_LE(textzeilen[i].size(), kZeilenhoechstlaenge) << i;
            EXPECT_EQ(textzeilenstile[i].size(), textzeilen[i].size()) << i;
        }
        EXPECT_EQ(z.join(QString()), absatz);
    }
    // the words stay whole where a blank lets the line end
    p.setzen({woerter});
    zahlenwert = 1 << 30;
    textumbrechen(40, QStringLiteral("Arial"));
    EXPECT_TRUE(textzeilen[1].endsWith(QLatin1Char(' ')));
    EXPECT_GT(textzeilen[1].size(), kZeilenhoechstlaenge - 8);
}

} // namespace
