#include "auswahltest.h"

#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "edit/bereich.h"
#include "edit/masstextrahmen.h"
#include "edit/objektsuche.h"
#include "platform/textmetrik.h"

#include <QLocale>
#include <algorithm>

using zdtest::Auswahltest;

namespace {

struct Rahmen {
    double xmin, ymin, xmax, ymax;
};

Rahmen rahmenauspuffer()
{
    Rahmen r{1e18, 1e18, -1e18, -1e18};
    for (int i = 1; i <= 4; ++i) {
        r.xmin = std::min(r.xmin, punktex[i]);
        r.xmax = std::max(r.xmax, punktex[i]);
        r.ymin = std::min(r.ymin, punktey[i]);
        r.ymax = std::max(r.ymax, punktey[i]);
    }
    return r;
}

// Pixel width and height of a text in the dimension font of the test dimensions.
std::pair<int, int> gemessen(const QString& text, int hoehe)
{
    zd::Schrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -hoehe;
    return {zd::textmetrik::breite(s, text), zd::textmetrik::hoehe(s)};
}

class Masstextrahmen : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        QLocale::setDefault(QLocale::c());
        zoomfaktor = 0.1; // font height round(3.5 × 1.38 ÷ 0.1) = 48 pixels
    }

    // Reads the dimension and builds its frame.
    static Rahmen rahmen(std::int32_t p)
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        std::uint8_t art = 0;
        getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
        masstextrahmenberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
        EXPECT_EQ(punktanzahl, 5);
        EXPECT_EQ(punktex[5], punktex[1]);
        EXPECT_EQ(punktey[5], punktey[1]);
        return rahmenauspuffer();
    }
};

} // namespace

TEST_F(Masstextrahmen, ValueInItsShortestFormFramedAtOnePointOneTimesTheText)
{
    massstab = 100;
    const std::int32_t p = massneu(0, {0, 0, 1000, 0, 0, 0, 1000, 0});
    const Rahmen r = rahmen(p);
    const auto [m, n] = gemessen(QStringLiteral(" 100 "), 48);
    // Centred on the midpoint (pixel 5000), above the line with a gap of a tenth of its height.
    EXPECT_NEAR(r.xmax - r.xmin, 1.1 * m * zoomfaktor, 0.1 + 1e-9);
    EXPECT_NEAR(r.ymax - r.ymin, 1.1 * n * zoomfaktor, 0.1 + 1e-9);
    EXPECT_NEAR(r.xmin, (5000 - m / 2.0) * zoomfaktor, 0.1);
    EXPECT_NEAR(r.ymax, 0, 0.1);
    EXPECT_NEAR(masstextpunkty, -1.1 * n * zoomfaktor, 0.1);
}

TEST_F(Masstextrahmen, RightToLeftLineReadsLeftToRight)
{
    const Rahmen vor = rahmen(massneu(0, {0, 0, 1000, 0, 0, 0, 1000, 0}));
    const Rahmen rueck = rahmen(massneu(0, {1000, 0, 0, 0, 1000, 0, 0, 0}));
    EXPECT_NEAR(rueck.xmin, vor.xmin, 0.1);
    EXPECT_NEAR(rueck.ymin, vor.ymin, 0.1);
    EXPECT_NEAR(rueck.xmax, vor.xmax, 0.1);
    EXPECT_NEAR(rueck.ymax, vor.ymax, 0.1);
}

TEST_F(Masstextrahmen, TextBelowTheLineAndBesideAShortLine)
{
    const std::int32_t unten = massneu(0, {0, 0, 1000, 0, 0, 0, 1000, 0});
    mass(unten).textposition = 2;
    const Rahmen r = rahmen(unten);
    const auto n = gemessen(QStringLiteral(" 1 "), 48).second;
    EXPECT_NEAR(r.ymin, 0.1 * n * zoomfaktor, 0.1) << "a tenth of the text height below";

    const std::int32_t kurz = massneu(0, {0, 0, 5, 0, 0, 0, 5, 0});
    mass(kurz).platzmangelrechts = 1;
    EXPECT_GT(rahmen(kurz).xmin, 5) << "the frame lies beyond the second point";
    mass(kurz).platzmangelrechts = 0;
    EXPECT_LT(rahmen(kurz).xmin, 5);
}

TEST_F(Masstextrahmen, OwnTextPositionWins)
{
    const std::int32_t p = massneu(0, {0, 0, 1000, 0, 0, 0, 1000, 0});
    mass(p).x5 = 300;
    mass(p).y5 = 400;
    rahmen(p);
    EXPECT_NEAR(punktex[1], 300, 0.1);
    EXPECT_NEAR(punktey[1], 400, 0.1);
}

TEST_F(Masstextrahmen, LevelMarkOfEqualHeightsLeavesTheDrawingUnit)
{
    einheit = 3;
    einheitenfaktor = 0.001;
    const std::int32_t p = massneu(12, {0, 100, 500, 100, 0, 100, 100, 150});
    mass(p).zahlformat = 7; // centimetres with two decimals
    mass(p).kotengroesse = 4;
    const Rahmen r = rahmen(p);
    const auto [m, n] = gemessen(QStringLiteral(" ±0.00 "), 48);
    EXPECT_NEAR(r.xmax - r.xmin, 1.1 * m * zoomfaktor, 1e-9);
    EXPECT_NEAR(r.ymax - r.ymin, 1.1 * n * zoomfaktor, 1e-9);
    EXPECT_EQ(einheit, 3);
    EXPECT_DOUBLE_EQ(einheitenfaktor, 0.001);
}

TEST_F(Masstextrahmen, LevelMarkValueInCentimetres)
{
    const std::int32_t p = massneu(12, {0, 100, 0, 1400, 0, 100, 100, 150});
    mass(p).zahlformat = 6; // format 6: one decimal, centimetres
    const Rahmen r = rahmen(p);
    const auto m = gemessen(QStringLiteral(" -130.0 "), 48).first; // 1300 mm lower
    EXPECT_NEAR(r.xmax - r.xmin, 1.1 * m * zoomfaktor, 1e-9);
    EXPECT_DOUBLE_EQ(einheitenfaktor, 0.001);
}

TEST_F(Masstextrahmen, ClickOnTheValueTextStartsATextDrag)
{
    zoomfaktor = 0.1;
    const std::int32_t p = massneu(0, {0, 50, 1000, 50, 0, 50, 1000, 50});
    int rahmengezeichnet = 0;
    auswahlhaken.rahmenzeichnen = [&] { ++rahmengezeichnet; };
    std::int32_t t = -1;
    objektsuchen(5000, 480, t); // pixel 500 is the line; the text sits above it
    EXPECT_EQ(t, 0);
    EXPECT_EQ(bearbeitungsmodus, 1);
    EXPECT_EQ(keinemarkierungsfarbe, 1);
    EXPECT_EQ(objektposition, p);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(markierungen[p], 0);
    EXPECT_EQ(rahmengezeichnet, 1);
    EXPECT_GT(masstextrahmenx[2], masstextrahmenx[1]);
    EXPECT_LT(bereichxmin, bereichxmax);

    // On a layer outside the rule the dimension only enters the candidate list.
    zdtest::auswahlumgebungruecksetzen();
    zoomfaktor = 0.1;
    const std::int32_t q = massneu(0, {0, 50, 1000, 50, 0, 50, 1000, 50});
    mass(q).planteil = 2;
    pfeilklickaktiv = 0;
    werkzeug = wzPfeil;
    objektsuchen(5000, 480, t);
    EXPECT_EQ(bearbeitungsmodus, 0);
    EXPECT_EQ(klickanzahl, 2);
    EXPECT_EQ(trefferliste[1], q);

    // With Shift held the text frame is not looked at.
    zdtest::auswahlumgebungruecksetzen();
    zoomfaktor = 0.1;
    massneu(0, {0, 50, 1000, 50, 0, 50, 1000, 50});
    umschalttaste = 1;
    objektsuchen(5000, 480, t);
    EXPECT_EQ(bearbeitungsmodus, 0);
    EXPECT_EQ(klickanzahl, 1);
}

TEST(Massdezimaltext, TheLargestLengthsKeepTheirSignWhenRounded)
{
    // Rounded to whole units and multiplied back, the largest value must not wrap around.
    for (int dezimalen : {0, 1, 2, 3}) {
        EXPECT_FALSE(massdezimaltext(INT64_MAX, dezimalen).startsWith(QLatin1Char('-'))) << dezimalen;
        EXPECT_TRUE(massdezimaltext(INT64_MIN, dezimalen).startsWith(QLatin1Char('-'))) << dezimalen;
    }
    EXPECT_EQ(massdezimaltext(12345678, 2), QStringLiteral("1234.57"));
}
