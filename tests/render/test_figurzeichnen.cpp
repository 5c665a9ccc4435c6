#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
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

TEST_F(Ansicht, TheGreyPlaneIsTheSameWhereverTheSheetLies)
{
    // The plane is filled in strips that do not overlap; the plain way fills the four sides of
    // the sheet across the whole surface, each over the others.
    struct Fall {
        const char *name;
        int links, oben, breite, hoehe;
        double zoom;
    };
    const Fall faelle[] = {
        {"inside", 20, 10, 100, 60, 1},          {"off the left", -50, 10, 100, 60, 1},
        {"off the top", 20, -30, 100, 60, 1},    {"off the right", 150, 10, 100, 60, 1},
        {"off the bottom", 20, 90, 100, 60, 1},  {"left of the surface", -300, 10, 100, 60, 1},
        {"below the surface", 20, 200, 100, 60, 1}, {"wider than the surface", -10, 20, 300, 40, 1},
        {"taller than the surface", 50, -10, 40, 200, 1}, {"on its edges", 0, 0, 200, 120, 1},
        {"larger all round", -10, -10, 300, 300, 1}, {"scaled", 23, 17, 91, 53, 0.7},
    };
    const int W = 200, H = 120;
    for (const Fall &f : faelle) {
        blattlinks = f.links;
        blattoben = f.oben;
        blattbreite = f.breite;
        blatthoehe = f.hoehe;
        zoomfaktor = f.zoom;
        zd::Leinwand flaeche(QSize(W, H)), puffer(QSize(W, H)), soll(QSize(W, H));
        figurzeichnen(flaeche, puffer, W, H);
        const auto r = [](double v) { return zd::roundToInt(v); };
        const double L = f.links / f.zoom, T = f.oben / f.zoom;
        const double R = (f.links + f.breite) / f.zoom, B = (f.oben + f.hoehe) / f.zoom;
        soll.setStift(zd::Stift{0xE8E8E8, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
        soll.setPinsel(zd::Pinsel{0xE8E8E8, zd::PinselStil::Solid, QImage()});
        if (T > 0)
            soll.rectangle(0, 0, W, r(T));
        if (L > 0)
            soll.rectangle(0, 0, r(L), H);
        if (H > B)
            soll.rectangle(0, r(B), W, H);
        if (W > R)
            soll.rectangle(r(R), 0, W, H);
        // The sheet with its border and shadow, and the frame round the surface, lie on top.
        const QRect blatt(QPoint(r(L), r(T)), QPoint(r(R) + 1, r(B) + 1));
        int anders = 0;
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x)
                if (!blatt.contains(x, y))
                    anders += flaeche.pixel(x, y) != soll.pixel(x, y);
        EXPECT_EQ(anders, 0) << f.name;
    }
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
