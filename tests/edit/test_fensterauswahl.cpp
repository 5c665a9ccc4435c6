#include "auswahltest.h"

#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "edit/fensterauswahl.h"
#include "edit/gruppenbearbeitung.h"

using zdtest::Auswahltest;

namespace {

class Fenster : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        zeichenhilfea6 = 0;
        fixierungdeaktiviert = 0;
        kreuzendrahmen = 0;
    }
    // A group around the given members with its extents stored.
    std::int32_t gruppeum(std::initializer_list<std::pair<std::pair<double, double>,
                                                          std::pair<double, double>>> linien,
                          const QString& name = QStringLiteral("g"))
    {
        const std::int32_t g = gruppenanfangneu(name);
        for (const auto& [a, b] : linien)
            linieneu(a.first, a.second, b.first, b.second);
        gruppenbereichnachtragen(gruppenendeneu());
        return g;
    }
};

} // namespace

TEST_F(Fenster, LinesByTheWindowRule)
{
    const std::int32_t innen = linieneu(10, 10, 20, 20);
    const std::int32_t halb = linieneu(10, 15, 60, 15);
    const std::int32_t kante = linieneu(10, 30, 50, 30);
    const std::int32_t quer = linieneu(-10, 40, 60, 40);
    const std::int32_t weit = linieneu(100, 100, 120, 100);
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[innen], 1);
    EXPECT_EQ(markierungen[halb], 0);
    EXPECT_EQ(hervorhebungen[halb], 1) << "one end inside: partly selected";
    EXPECT_EQ(markierungen[kante], 0) << "an end on the frame edge is not inside";
    EXPECT_EQ(markierungen[quer], 0);
    EXPECT_EQ(hervorhebungen[quer], 1) << "crossing the frame: partly selected";
    EXPECT_EQ(markierungen[weit] + hervorhebungen[weit], 0);
}

TEST_F(Fenster, InfiniteGuideLinesAreNeverInsideAWindow)
{
    const std::int32_t h = linieneu(10, 10, 20, 10, 62);
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[h], 0);
    EXPECT_EQ(hervorhebungen[h], 1);
}

TEST_F(Fenster, RightToLeftFrameDropsInfiniteGuideLinesWhenAsked)
{
    const std::int32_t h = linieneu(10, 10, 20, 10, 62);
    const std::int32_t l = linieneu(10, 20, 20, 20);
    markierungen[h] = 1;
    umschalttaste = 1;
    zeichenhilfea6 = 1;
    rahmenauswahl(50, 50, 0, 0);
    EXPECT_EQ(markierungen[h], 0) << "even though Shift kept it selected";
    EXPECT_EQ(markierungen[l], 1);
    zeichenhilfea6 = 0;
    markierungen[h] = 1;
    rahmenauswahl(50, 50, 0, 0);
    EXPECT_EQ(markierungen[h], 1);
}

TEST_F(Fenster, AFrameWithoutShiftReplacesTheSelection)
{
    const std::int32_t alt = linieneu(200, 200, 210, 200);
    const std::int32_t neu_ = linieneu(10, 10, 20, 10);
    markierungen[alt] = 1;
    hervorhebungen[alt] = 1;
    rahmenauswahl(0, 0, 50, 50);
    EXPECT_EQ(markierungen[alt], 0);
    EXPECT_EQ(hervorhebungen[alt], 0);
    EXPECT_EQ(markierungen[neu_], 1);
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(auswahlrahmenxmax, 50);
}

TEST_F(Fenster, GroupsAreSelectedWholeByTheirStoredExtents)
{
    const std::int32_t innen = gruppeum({{{10, 10}, {20, 10}}, {{20, 10}, {20, 20}}});
    const std::int32_t halb = gruppeum({{{10, 30}, {20, 30}}, {{20, 30}, {80, 30}}});
    fenstermarkieren(0, 0, 50, 50);
    for (std::int32_t p = innen; p <= innen + 3; ++p)
        EXPECT_EQ(markierungen[p], 1) << p;
    for (std::int32_t p = halb; p <= halb + 3; ++p)
        EXPECT_EQ(markierungen[p], 0) << "a half-framed group selects none of its members";
}

TEST_F(Fenster, FrameDisplayModeSelectsMembersOneByOne)
{
    const std::int32_t g = gruppeum({{{10, 10}, {20, 10}}, {{20, 10}, {80, 10}}});
    rahmenanzeige = 1;
    fenstermarkieren(0, 0, 50, 50);
    rahmenanzeige = 0;
    EXPECT_EQ(markierungen[g], 0);
    EXPECT_EQ(markierungen[g + 1], 1);
    EXPECT_EQ(markierungen[g + 2], 0);
    EXPECT_EQ(markierungen[g + 3], 0);
}

TEST_F(Fenster, SymbolsAndFixedGroups)
{
    const std::int32_t sym = gruppeum({{{10, 10}, {20, 10}}}, QStringLiteral("TUER.SYM"));
    const std::int32_t fest = gruppeum({{{10, 20}, {20, 20}}});
    sperrmarken[fest] = 1;
    gruppenmodus = 0;
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[sym], 0) << "symbols are whole only with groups as units";
    EXPECT_EQ(markierungen[fest], 0) << "a fixed group stays";
    gruppenmodus = 1;
    fixierungdeaktiviert = 1;
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[sym], 1);
    EXPECT_EQ(markierungen[fest], 1) << "fixing switched off";
}

TEST_F(Fenster, OtherShapes)
{
    const std::int32_t poly = polygonneu({{10, 10}, {20, 10}, {20, 20}});
    const std::int32_t mass1 = massneu(1, {10, 10, 20, 10, 10, 300, 20, 300});
    const std::int32_t bild = bitmapneu(otBitmap, 10, 10, 20, 10, 10, 20);
    const std::int32_t bildhalb = bitmapneu(otBitmap, 40, 10, 60, 10, 40, 20);
    const std::int32_t kreis = bogenneu(25, 25, 5, 5, 0, 360);
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[poly], 1);
    EXPECT_EQ(hervorhebungen[poly], 1) << "a framed polygon is also partly selected";
    EXPECT_EQ(markierungen[mass1], 1) << "only the first two points count for kind 1";
    EXPECT_EQ(markierungen[bild], 1);
    EXPECT_EQ(markierungen[bildhalb], 0);
    EXPECT_EQ(markierungen[kreis], 1);
}

TEST_F(Fenster, EmptyDrawingOnlyResetsTheObjectPosition)
{
    objektposition = 7;
    fenstermarkieren(0, 0, 50, 50);
    EXPECT_EQ(objektposition, 0);
    objektposition = 7;
    kreuzendmarkieren(0, 0, 50, 50);
    EXPECT_EQ(objektposition, 0);
}

TEST_F(Fenster, CrossingTouchesByOutlineOrArea)
{
    const std::int32_t quer = linieneu(-10, 25, 60, 25);
    const std::int32_t voll = polygonneu({{-10, -10}, {60, -10}, {60, 60}, {-10, 60}}, -1);
    const std::int32_t hohl = polygonneu({{-10, -10}, {60, -10}, {60, 60}, {-10, 60}}, 1);
    // open outline whose closing side (last point back to the first) would cross the frame
    const std::int32_t schluss = polygonneu({{-10, 20}, {-10, -10}, {60, -10}, {60, 20}}, 1);
    const std::int32_t bild = bitmapneu(otBitmap, 40, 10, 90, 10, 40, 20);
    const std::int32_t weit = linieneu(100, 100, 120, 100);
    kreuzendmarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[quer], 1);
    EXPECT_EQ(markierungen[voll], 1) << "the filled area covers the frame";
    EXPECT_EQ(markierungen[hohl], 0) << "an outline around the frame does not touch it";
    EXPECT_EQ(markierungen[schluss], 0);
    EXPECT_EQ(markierungen[bild], 1);
    EXPECT_EQ(markierungen[weit], 0);
}

TEST_F(Fenster, CrossingCompletesGroupsAndGoesOnBeforeThem)
{
    const std::int32_t vorher = linieneu(10, 40, 20, 40);
    const std::int32_t g = gruppeum({{{10, 10}, {20, 10}}, {{100, 100}, {120, 100}}});
    kreuzendmarkieren(0, 0, 50, 50);
    for (std::int32_t p = g; p <= g + 3; ++p)
        EXPECT_EQ(markierungen[p], 1) << p;
    EXPECT_EQ(markierungen[vorher], 1);
}

TEST_F(Fenster, CrossingLeavesInfiniteGuideLinesWhenAsked)
{
    const std::int32_t h = linieneu(10, 10, 20, 10, 62);
    zeichenhilfea6 = 1;
    kreuzendmarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[h], 0);
    zeichenhilfea6 = 0;
    kreuzendmarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[h], 1);
}

TEST_F(Fenster, TinyFilledShapeNeedsAPointInside)
{
    // Smaller than one drawing unit: its rounded region is empty.
    const std::int32_t klein = polygonneu({{60.1, 10.1}, {60.3, 10.1}, {60.3, 10.3}}, -1);
    const std::int32_t kleininnen = polygonneu({{20.1, 10.1}, {20.3, 10.1}, {20.3, 10.3}}, -1);
    kreuzendmarkieren(0, 0, 50, 50);
    EXPECT_EQ(markierungen[klein], 0);
    EXPECT_EQ(markierungen[kleininnen], 1);
}
