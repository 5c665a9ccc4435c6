#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"

#include <algorithm>
#include <vector>

namespace {

struct Ansicht : ::testing::Test {
    void SetUp() override
    {
        zoomfaktor = 1.0;
        bildversatzx = 0;
        bildversatzy = 0;
        blattlinks = 20;
        blattoben = 10;
        blattbreite = 100;
        blatthoehe = 60;
        layoutmodus = 1;
        blattrand = 0;
        rastersichtbar = 0;
        linealsichtbar = 0;
        nullpunktsichtbar = 0;
        schnellerrefresh = 1;
        druckrandoben = druckrandunten = druckrandlinks = druckrandrechts = 0;
        blattdruckbar = 0;
        aktuellesblatt = 1;
        blattanzahl = 1;
    }
};

std::vector<double> xwerte(const std::vector<Faltmarke> &m, double links)
{
    std::vector<double> v;
    for (const Faltmarke &f : m)
        if (f.x1 == f.x2 && f.y1 != f.y2)
            v.push_back(f.x1 - links);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

std::vector<double> ywerte(const std::vector<Faltmarke> &m, double oben)
{
    std::vector<double> v;
    for (const Faltmarke &f : m)
        if (f.y1 == f.y2 && f.x1 != f.x2)
            v.push_back(f.y1 - oben);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

} // namespace

TEST_F(Ansicht, LayoutViewShowsAGreyPlaneAWhiteSheetAndItsShadow)
{
    zd::Leinwand flaeche(QSize(200, 120)), puffer(QSize(200, 120));
    figurzeichnen(flaeche, puffer, 200, 120);
    EXPECT_EQ(flaeche.pixel(5, 5), 0xE8E8E8u);       // grey outside the sheet
    EXPECT_EQ(flaeche.pixel(60, 40), 0xFFFFFFu);     // white sheet
    EXPECT_EQ(flaeche.pixel(20, 40), 0x000000u);     // left border
    EXPECT_EQ(flaeche.pixel(60, 70), 0x000000u);     // bottom border
    EXPECT_EQ(flaeche.pixel(60, 71), 0x000000u);     // shadow below
    EXPECT_EQ(flaeche.pixel(0, 60), 0x000000u);      // frame around the surface
    EXPECT_EQ(blattdruckbar, 1);
    EXPECT_EQ(letzteflaechenbreite, 200);
}

TEST_F(Ansicht, ASheetLargerThanTheSurfaceIsOneWhiteRectangle)
{
    blattlinks = -50;
    blattoben = -50;
    blattbreite = 500;
    blatthoehe = 500;
    zd::Leinwand flaeche(QSize(100, 80)), puffer(QSize(100, 80));
    figurzeichnen(flaeche, puffer, 100, 80);
    EXPECT_EQ(flaeche.pixel(50, 40), 0xFFFFFFu);
    EXPECT_EQ(flaeche.pixel(1, 1), 0xFFFFFFu);
    EXPECT_EQ(flaeche.pixel(0, 40), 0x000000u);
}

TEST_F(Ansicht, UnprintableMarginsAreGreyStrips)
{
    druckrandoben = 10;
    zd::Leinwand flaeche(QSize(200, 120)), puffer(QSize(200, 120));
    figurzeichnen(flaeche, puffer, 200, 120);
    EXPECT_EQ(blattdruckbar, 0);
    EXPECT_EQ(flaeche.pixel(60, 14), 0xE8E8E8u);  // inside the top strip
    EXPECT_EQ(flaeche.pixel(60, 40), 0xFFFFFFu);
}

TEST_F(Ansicht, DirectModeDrawsOnTheSurfaceAndLeavesTheBuffer)
{
    schnellerrefresh = 0;
    layoutmodus = 0;
    zd::Leinwand flaeche(QSize(50, 40)), puffer(QSize(50, 40));
    puffer.fuellen(QRect(0, 0, 50, 40), 0x0000FF);
    figurzeichnen(flaeche, puffer, 50, 40);
    EXPECT_EQ(flaeche.pixel(25, 20), 0xFFFFFFu);
    EXPECT_EQ(flaeche.pixel(0, 20), 0x000000u);
    EXPECT_EQ(puffer.pixel(25, 20), 0x0000FFu);
}

TEST_F(Ansicht, GridDotsAtTheSpacingFromTheReferencePoint)
{
    layoutmodus = 0;
    rastersichtbar = 1;
    rasterabstand = 10;
    yrasterabstand = 10;
    rasterwinkel = 0;
    referenzpunktx = 5;
    referenzpunkty = 5;
    zd::Leinwand flaeche(QSize(60, 60)), puffer(QSize(60, 60));
    figurzeichnen(flaeche, puffer, 60, 60);
    EXPECT_EQ(flaeche.pixel(25, 35), 0x000000u);
    EXPECT_EQ(flaeche.pixel(26, 35), 0xFFFFFFu);
    EXPECT_EQ(flaeche.pixel(30, 30), 0xFFFFFFu);
    // 5 pixels or less: no grid
    zoomfaktor = 2.0;
    figurzeichnen(flaeche, puffer, 60, 60);
    EXPECT_EQ(flaeche.pixel(15, 15), 0xFFFFFFu);
}

TEST_F(Ansicht, PointBuffersSurviveTheRedraw)
{
    punktanzahl = 2;
    punktex[1] = 1.5;
    punktex[3] = 7.25; // the entry beyond the count is kept too
    punktey[2] = -3;
    zd::Leinwand flaeche(QSize(30, 30)), puffer(QSize(30, 30));
    figurzeichnen(flaeche, puffer, 30, 30);
    EXPECT_EQ(punktanzahl, 2);
    EXPECT_EQ(punktex[1], 1.5);
    EXPECT_EQ(punktex[3], 7.25);
    EXPECT_EQ(punktey[2], -3);
}

TEST(Blattrahmen, BindingMarginSide)
{
    double r[5][2];
    blattrahmenpunkte(0, 0, 420, 297, false, r); // landscape, not small: margin left
    EXPECT_EQ(r[0][0], 20);
    EXPECT_EQ(r[0][1], 5);
    blattrahmenpunkte(0, 0, 297, 210, false, r); // small landscape: margin on top
    EXPECT_EQ(r[0][0], 5);
    EXPECT_EQ(r[0][1], 20);
    blattrahmenpunkte(0, 0, 297, 210, true, r);  // binding margin forced left
    EXPECT_EQ(r[0][0], 20);
    EXPECT_EQ(r[2][0], 292);
    EXPECT_EQ(r[2][1], 205);
}

TEST(Faltmarken, OffsetsBySheetSize)
{
    std::vector<Faltmarke> m;
    faltmarken(100, 50, 420, 297, false, m);
    EXPECT_EQ(xwerte(m, 100), (std::vector<double>{125, 230}));
    EXPECT_TRUE(ywerte(m, 50).empty()); // 297 is not above 300

    faltmarken(0, 0, 297, 210, false, m);
    EXPECT_TRUE(m.empty());

    faltmarken(0, 0, 841, 1189, false, m);
    EXPECT_EQ(ywerte(m, 0), (std::vector<double>{210, 400, 590, 780, 889.5, 999}));
    EXPECT_EQ(xwerte(m, 0), (std::vector<double>{297, 594}));

    faltmarken(0, 0, 430, 200, false, m);
    EXPECT_TRUE(m.empty()); // 430 lies in no row

    faltmarken(0, 0, 594, 420, false, m); // landscape A2: ticks at x and cross ticks at y
    EXPECT_EQ(xwerte(m, 0), (std::vector<double>{210, 402}));
    EXPECT_EQ(ywerte(m, 0), (std::vector<double>{123}));

    faltmarken(0, 0, 300, 300, false, m);
    EXPECT_TRUE(m.empty()); // square
}
