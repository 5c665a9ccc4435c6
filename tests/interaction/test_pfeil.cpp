#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlzustand.h"
#include "edit/nachbarzustand.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugtabelle.h"
#include "render/ansichtzustand.h"

namespace {

// The press of the arrow tool on a selection whose extents run from (100, 50) to (200, 150)
// at zoom 1 without scrolling.
struct Pfeildruck : ::testing::Test {
    void SetUp() override
    {
        zoomfaktor = 1.0;
        bildversatzx = bildversatzy = 0;
        layoutmodus = 0;
        rahmenanzeige = 0;
        planteilverschieben = 0;
        bearbeitungsmodus = 0;
        verschiebenaktiv = 0;
        kopierenaktiv = 0;
        gruppeninfoaktiv = 0;
        umschalttaste = strgtaste = alttaste = 0;
        schnellerrefresh = 0;
        auswahl(100, 50, 200, 150);
    }
    void auswahl(double xmin, double ymin, double xmax, double ymax)
    {
        auswahlvorhanden = 1;
        bereichxmin = xmin;
        bereichymin = ymin;
        bereichxmax = xmax;
        bereichymax = ymax;
    }
    std::uint16_t druck(double x, double y)
    {
        werkzeug = wzPfeil;
        ersterschritt();
        punkt1x = x;
        punkt1y = y;
        pfeilklick1(nullptr, x, y);
        return werkzeug;
    }
};

} // namespace

TEST_F(Pfeildruck, HandlesByBoxAndOrder)
{
    struct Fall {
        double x, y;
        std::uint16_t code;
    };
    const Fall faelle[] = {
        {103, 53, wzSkalierenobenlinks},  // a corner box reaches 3 pixels inside
        {98, 48, wzSkalierenobenlinks},   // and 2 outside
        {97, 50, wzPfeil},   // 3 outside is no handle and outside the frame: the press only clears
        {203, 50, wzSkalierenobenrechts}, {100, 153, wzSkalierenuntenlinks}, {200, 150, wzSkalierenuntenrechts},
        {150, 50, wzSkalierenobenmitte},  {150, 147,
                                           wzSkalierenuntenmitte}, // the bottom middle box reaches 4 pixels up
        {100, 100, wzSkalierenlinksmitte}, {200, 100, wzSkalierenrechtsmitte},
        {100, 147, wzAuswahlverschieben}, // 3 above the bottom-left corner: inside, a move
        {150, 100, wzAuswahlverschieben}, {201, 120, wzAuswahlverschieben}, // inside reaches 1 pixel past the edge
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auswahl(100, 50, 200, 150);
        EXPECT_EQ(druck(c.x, c.y), c.code);
    }
}

TEST_F(Pfeildruck, FlatSelectionsOfferFewerHandles)
{
    // all on one vertical line: only the top and bottom middle handles
    auswahl(150, 50, 150, 150);
    EXPECT_EQ(druck(150, 50), 115);
    EXPECT_EQ(druck(150, 150), 116);
    auswahl(150, 50, 150, 150);
    EXPECT_EQ(druck(150, 100), 119);
    // a single point offers none: a press on it moves
    auswahl(150, 100, 150, 100);
    EXPECT_EQ(druck(150, 100), 119);
    // the group information switches the edge handles off, the corners stay
    gruppeninfoaktiv = 1;
    auswahl(100, 50, 200, 150);
    EXPECT_EQ(druck(200, 100), 119);
    EXPECT_EQ(druck(200, 150), 112);
}

TEST_F(Pfeildruck, AltMovesFromAnywhereAndAPressOutsideOnlyClears)
{
    alttaste = 1;
    EXPECT_EQ(druck(400, 400), 119);
    EXPECT_EQ(eingabeschritt2, 1);
    alttaste = 0;
    auswahl(100, 50, 200, 150);
    EXPECT_EQ(druck(400, 400), 100);
    EXPECT_EQ(eingabeschritt1, 1); // no frame follows this press
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Pfeildruck, TheHighestGripInReachWins)
{
    auswahlvorhanden = 0;
    verschiebenaktiv = 1;
    markierteanzahl = 3;
    const double punkte[4][2] = {{0, 0}, {100, 100}, {300, 300}, {103, 102}};
    for (int i = 1; i <= 3; ++i) {
        kopiepunktex[i] = punkte[i][0];
        kopiepunktey[i] = punkte[i][1];
    }
    EXPECT_EQ(druck(101, 101), 606);
    EXPECT_EQ(griffpunktindex, 3);
    EXPECT_EQ(druck(96, 96), 606);
    EXPECT_EQ(griffpunktindex, 1);
}

TEST_F(Pfeildruck, AnAbortedZoomWindowReturnsToTheToolBeforeIt)
{
    zoomvorwerkzeug = wzLinie;
    werkzeug = wzZoom;
    koordinateneingabemodus = 0;
    ersterschritt();
    punkt1x = punkt1y = 10;
    pfeilklick1(nullptr, 10, 10);
    ASSERT_EQ(eingabeschritt2, 1);
    EXPECT_TRUE(werkzeugabbruch());
    EXPECT_EQ(werkzeug, wzLinie);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(eingabeschritt2, 0);
}
