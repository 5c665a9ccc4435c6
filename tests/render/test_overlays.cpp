#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "render/ansichtzustand.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

namespace {

struct Overlays : ::testing::Test {
    Zeichenflaeche flaeche;
    void SetUp() override
    {
        flaeche.resize(200, 150);
        flaeche.leinwand().setGroesse(QSize(200, 150));
        flaeche.leinwand().fuellen(QRect(0, 0, 200, 150), 0xFFFFFF);
        hauptzeichenflaeche = &flaeche;
        zoomfaktor = 1.0;
        bildversatzx = 0;
        bildversatzy = 0;
        schnellerrefresh = 0;
        rahmengezeichnet = 0;
        rahmenanzeige = 0;
        bearbeitungsmodus = 0;
        gruppeninfoaktiv = 0;
        makroeingabe = 0;
        kopierenaktiv = 0;
        mausbewegungsperre = 0;
        drehwinkel = 0;
    }
    void TearDown() override { hauptzeichenflaeche = nullptr; }
    int schwarze()
    {
        int n = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                n += flaeche.leinwand().pixel(x, y) != 0xFFFFFF;
        return n;
    }
};

} // namespace

TEST_F(Overlays, FrameOfAnAreaAndItsRemoval)
{
    bereichxmin = 50; bereichymin = 40; bereichxmax = 150; bereichymax = 100;
    auswahlrahmenzeichnen();
    EXPECT_EQ(rahmengezeichnet, 1);
    EXPECT_EQ(flaeche.leinwand().pixel(47, 37), 0x000000u); // corner square of 7 x 7 around (50, 40)
    EXPECT_EQ(flaeche.leinwand().pixel(97, 70), 0x000000u);  // centre sign
    EXPECT_EQ(flaeche.leinwand().pixel(47, 67), 0x000000u);  // mid-edge square on the left
    auswahlrahmenzeichnen(); // already drawn: nothing more
    auswahlrahmenloeschen();
    EXPECT_EQ(rahmengezeichnet, 0);
    EXPECT_EQ(schwarze(), 0);
}

TEST_F(Overlays, AHorizontalLineShowsOnlyTheEndSquares)
{
    bereichxmin = 50; bereichymin = 60; bereichxmax = 150; bereichymax = 60;
    auswahlrahmenzeichnen();
    EXPECT_EQ(flaeche.leinwand().pixel(47, 57), 0x000000u);  // left mid-edge square
    EXPECT_EQ(flaeche.leinwand().pixel(100, 60), 0xFFFFFFu); // no centre sign
    EXPECT_EQ(schwarze(), 2 * 24);                           // two square outlines only
    auswahlrahmenloeschen();
    EXPECT_EQ(schwarze(), 0);
}

TEST_F(Overlays, NothingSelectedDrawsNothingButMarksTheFrame)
{
    bereichxmin = 1e7; bereichymin = 1e7; bereichxmax = -1e7; bereichymax = -1e7;
    auswahlrahmenzeichnen();
    EXPECT_EQ(rahmengezeichnet, 1);
    EXPECT_EQ(schwarze(), 0);
}

TEST_F(Overlays, GripSquaresSkipTheRepeatedClosingPoint)
{
    markierteanzahl = 4;
    const double px[5] = {0, 20, 60, 60, 20}, py[5] = {0, 20, 20, 60, 20};
    for (int i = 1; i <= 4; ++i) { kopiepunktex[i] = px[i]; kopiepunktey[i] = py[i]; }
    objektpunktezeigen();
    EXPECT_EQ(kopierenaktiv, 1);
    EXPECT_EQ(schwarze(), 3 * 24); // the fourth point repeats the first
    objektpunkteloeschen();
    EXPECT_EQ(schwarze(), 0);
    markierteanzahl = 1;
    objektpunktezeigen();
    EXPECT_EQ(schwarze(), 24);
    objektpunkteloeschen();
    EXPECT_EQ(schwarze(), 0);
}

TEST_F(Overlays, CrosshairDrawnTwiceIsGoneAndBlockedWhileMovesAreLocked)
{
    fadenkreuz = 1;
    fadenkreuzfarbe = 3; // white: XOR on white gives black
    fadenkreuzzeichnen(80, 70);
    EXPECT_NE(flaeche.leinwand().pixel(5, 70), 0xFFFFFFu);
    EXPECT_NE(flaeche.leinwand().pixel(80, 5), 0xFFFFFFu);
    fadenkreuzzeichnen(80, 70);
    EXPECT_EQ(schwarze(), 0);
    mausbewegungsperre = 1;
    altepositionx = 3;
    fadenkreuzzeichnen(80, 70);
    EXPECT_EQ(schwarze(), 0);
    EXPECT_EQ(altepositionx, -1);
}
