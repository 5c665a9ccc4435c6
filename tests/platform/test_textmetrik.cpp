#include <gtest/gtest.h>

#include "platform/textmetrik.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <cmath>
#include <vector>

using namespace zd;

TEST(Textmetrik, WindowsFaceNamesResolveToTheMetricCompatibleFaces)
{
    const struct { const char *name; const char *familie; } faelle[] = {
        {"Arial", "Liberation Sans"}, {"arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"}, {"Verdana", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Gibt es nicht 42", "Liberation Sans"},
    };
    for (const auto &f : faelle) {
        Schrift s;
        s.name = QString::fromLatin1(f.name);
        EXPECT_EQ(textmetrik::familieFuer(s.name), f.familie) << f.name;
        EXPECT_EQ(QFontInfo(textmetrik::qtFont(s)).family(), f.familie) << f.name;
    }
}

TEST(Textmetrik, WidthsAreTheDesignAdvancesAtAnyResolution)
{
    // At an em of 2048 pixels every advance is its design value in font units.
    Schrift s;
    s.hoehe = -2048;
    EXPECT_EQ(textmetrik::breite(s, QStringLiteral("Hallo Welt")), 1479 + 1139 + 455 + 455 + 1139 + 569 + 1933 + 1139 + 455 + 569);
    s.name = QStringLiteral("Courier New");
    EXPECT_EQ(textmetrik::breite(s, QStringLiteral("iiiii")), 5 * 1229);
    EXPECT_EQ(textmetrik::breite(s, QStringLiteral("WWWWW")), 5 * 1229);
}

TEST(Textmetrik, HeightsFollowTheSignOfTheRecordHeight)
{
    Schrift zeichen;
    zeichen.hoehe = -20;
    EXPECT_EQ(textmetrik::qtFont(zeichen).pixelSize(), 20);
    EXPECT_GT(textmetrik::hoehe(zeichen), 20);
    EXPECT_EQ(textmetrik::hoehe(zeichen), textmetrik::ascent(zeichen) + textmetrik::descent(zeichen));
    Schrift zelle;
    zelle.hoehe = 40;
    EXPECT_NEAR(textmetrik::hoehe(zelle), 40, 1);
    EXPECT_LT(textmetrik::qtFont(zelle).pixelSize(), 40);
    Schrift fett = zeichen;
    fett.fett = true;
    EXPECT_GT(textmetrik::breite(fett, QStringLiteral("Wand")), textmetrik::breite(zeichen, QStringLiteral("Wand")));
}

TEST(Textmetrik, ARemeasuredTextKeepsEachFontsOwnWidthAndHeights)
{
    // Fonts and texts interleaved, as a redraw of texts and dimensions asks for them, and again
    // after more distinct texts than are kept: every answer is the font's own.
    std::vector<Schrift> schriften(4);
    schriften[0].hoehe = -20;
    schriften[1].hoehe = -21;
    schriften[2].hoehe = -20;
    schriften[2].fett = true;
    schriften[3].hoehe = -20;
    schriften[3].name = QStringLiteral("Courier New");
    const QStringList texte = {QStringLiteral("Raum 12"), QStringLiteral("8.00"), QStringLiteral("Wand"),
                               QStringLiteral("fi fl")};
    QImage referenz(1, 1, QImage::Format_RGB32);
    const int dpm = int(std::lround(textmetrik::kLogischeDpi / 0.0254));
    referenz.setDotsPerMeterX(dpm);
    referenz.setDotsPerMeterY(dpm);
    const auto geformt = [&](const Schrift &s, const QString &t) {
        return int(std::lround(QFontMetricsF(textmetrik::qtFont(s), &referenz).horizontalAdvance(t)));
    };
    for (int runde = 0; runde < 3; ++runde) {
        if (runde == 2)
            for (int i = 0; i < 20000; ++i)
                textmetrik::breite(schriften[0], QString::number(i));
        for (const QString &t : texte)
            for (const Schrift &s : schriften) {
                EXPECT_EQ(textmetrik::breite(s, t), geformt(s, t)) << t.toStdString() << " " << s.hoehe << s.fett;
                const QFontMetricsF m(textmetrik::qtFont(s), &referenz);
                EXPECT_EQ(textmetrik::ascent(s), int(std::lround(m.ascent())));
                EXPECT_EQ(textmetrik::descent(s), int(std::lround(m.descent())));
            }
    }
    EXPECT_NE(textmetrik::breite(schriften[0], texte[0]), textmetrik::breite(schriften[3], texte[0]));
}
