#include "auswahltest.h"

#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "edit/bereich.h"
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

// The frame's extents take the lines the pass read without reading them again: they must be
// what a recount of the selection gives, with far points, guide lines, wall lines, other
// kinds, a kept selection and a group among them.
TEST_F(Fenster, ExtentsAfterAFrameAreThoseOfARecount)
{
    linieneu(10, 10, 20, 20);
    linieneu(30, 5, 12, 45);
    linieneu(15, 15, 1e11, 15);   // the far end counts for nothing
    linieneu(-1e12, 25, 5, 25);
    linieneu(20, 20, 30, 30, 55); // a guide line, not stretched
    linieneu(10, 40, 60, 40);     // partly selected
    const std::int32_t wand = neu(otWandlinie);
    linie(wand) = linie(1);
    linie(wand).x2 = 44;
    linie(wand).linienstil = 1;
    polygonneu({{8, 8}, {9, 30}, {25, 9}});
    gruppeum({{{2, 2}, {3, 3}}, {{3, 3}, {48, 2}}});
    const std::int32_t alt = linieneu(300, -200, 310, -200);
    linieneu(11, 11, 13, 13, 1, 2, 1); // another layer, not selectable
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        std::uint8_t umschalt;
        std::uint8_t ersteslinie;
    } faelle[] = {
        {"window", 0, 0, 50, 50, 0, 1},
        {"window, Shift keeps a far selection", 0, 0, 50, 50, 1, 1},
        {"crossing", 50, 50, 0, 0, 0, 1},
        {"crossing, Shift", 50, 50, 0, 0, 1, 1},
        {"window around nothing", 1000, 1000, 1100, 1100, 0, 0},
    };
    for (const auto& f : faelle) {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = hervorhebungen[p] = 0;
        markierungen[alt] = 1;
        umschalttaste = f.umschalt;
        rahmenauswahl(f.x1, f.y1, f.x2, f.y2);
        const double x0 = bereichxmin, y0 = bereichymin, x1 = bereichxmax, y1 = bereichymax;
        const double r0 = rahmengrenzexmin, r1 = rahmengrenzeymax;
        const std::int32_t anzahl = auswahlelementanzahl, erste = objektposition;
        const std::uint8_t vorhanden = auswahlvorhanden, teil = teilauswahlvorhanden;
        bereichberechnen();
        EXPECT_EQ(x0, bereichxmin) << f.name;
        EXPECT_EQ(y0, bereichymin) << f.name;
        EXPECT_EQ(x1, bereichxmax) << f.name;
        EXPECT_EQ(y1, bereichymax) << f.name;
        EXPECT_EQ(r0, rahmengrenzexmin) << f.name;
        EXPECT_EQ(r1, rahmengrenzeymax) << f.name;
        EXPECT_EQ(anzahl, auswahlelementanzahl) << f.name;
        EXPECT_EQ(erste, objektposition) << f.name;
        EXPECT_EQ(vorhanden, auswahlvorhanden) << f.name;
        EXPECT_EQ(teil, teilauswahlvorhanden) << f.name;
        EXPECT_EQ(markierungen[1], f.ersteslinie) << f.name;
    }
    umschalttaste = 0;
}
