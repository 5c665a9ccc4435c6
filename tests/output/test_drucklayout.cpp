#include <gtest/gtest.h>

#include "output/drucklayout.h"

#include <algorithm>

namespace {

// A printer of 254 dpi: one pixel is 0.1 mm.
Druckerwerte drucker254(int papierb, int papierh, int seiteb, int seiteh, int vx = 0, int vy = 0)
{
    Druckerwerte w;
    w.dpi = 254;
    w.papierbreite = papierb;
    w.papierhoehe = papierh;
    w.seitenbreite = seiteb;
    w.seitenhoehe = seiteh;
    w.versatzx = vx;
    w.versatzy = vy;
    return w;
}
Druckerwerte gedreht(const Druckerwerte &w)
{
    Druckerwerte q = w;
    std::swap(q.papierbreite, q.papierhoehe);
    std::swap(q.seitenbreite, q.seitenhoehe);
    std::swap(q.versatzx, q.versatzy);
    return q;
}

TEST(Drucklayout, EinsZuEinsPasstMitToleranzUndVersatz)
{
    const Druckerwerte a4 = drucker254(2100, 2970, 2000, 2900, 50, 30);
    // 211 mm is 2110 pixels: within dpi ÷ 25 = 10.16 pixels of the 2100-pixel paper.
    Drucklayout l = drucklayoutberechnen(false, 211, 297, false, a4, gedreht(a4), false);
    EXPECT_TRUE(l.passt);
    EXPECT_EQ(l.spalten * l.zeilen, 1);
    EXPECT_DOUBLE_EQ(l.versatzx, 5.0);
    EXPECT_DOUBLE_EQ(l.versatzy, 3.0);
    l = drucklayoutberechnen(false, 211, 297, false, a4, gedreht(a4), true);
    EXPECT_DOUBLE_EQ(l.versatzx, 0.0);
    l = drucklayoutberechnen(false, 211.2, 297, false, a4, gedreht(a4), false);
    EXPECT_FALSE(l.passt);
}

TEST(Drucklayout, KachelnZaehlenSeitenbreitenPlusEinsUndWaehlenDieKleinereZahl)
{
    const Druckerwerte hoch = drucker254(1000, 1500, 1000, 1500);
    // 200 mm = exactly two page widths of portrait: three columns.
    Drucklayout l = drucklayoutberechnen(false, 200, 290, false, hoch, gedreht(hoch), false);
    EXPECT_FALSE(l.quer);
    EXPECT_EQ(l.spalten, 3);
    EXPECT_EQ(l.zeilen, 2);
    // Landscape needs 2 × 3 = 6, portrait 3 × 2 = 6: a tie prints portrait.
    EXPECT_EQ(l.spalten * l.zeilen, 6);
    // 841 × 594 on 100 × 140 mm pages: landscape 7 × 6 = 42 against portrait 9 × 5 = 45.
    const Druckerwerte schmal = drucker254(1000, 1400, 1000, 1400);
    l = drucklayoutberechnen(false, 841, 594, true, schmal, gedreht(schmal), false);
    EXPECT_TRUE(l.quer);
    EXPECT_EQ(l.spalten, 7);
    EXPECT_EQ(l.zeilen, 6);
}

TEST(Drucklayout, AngepasstFuelltEineSeiteInDerRichtungDerFlaeche)
{
    const Druckerwerte hoch = drucker254(2100, 2970, 2000, 2900);
    const Drucklayout l = drucklayoutberechnen(true, 841, 594, true, hoch, gedreht(hoch), false);
    EXPECT_TRUE(l.quer);
    EXPECT_DOUBLE_EQ(l.zoom, std::max(596.0 / 2000, 843.0 / 2900));
    EXPECT_EQ(l.spalten * l.zeilen, 1);
}

TEST(Drucklayout, BaenderNachStufeUndAufGanzeMillimeter)
{
    EXPECT_EQ(druckbandhoehe(0, 4000), 21328);
    EXPECT_EQ(druckbandhoehe(1, 4000), 5328);
    EXPECT_EQ(druckbandhoehe(3, 4000), 80);
    EXPECT_EQ(bandhoeheganzemm(21328, 0.1), 21330);
    // A band that rounds to no millimetre still covers one.
    EXPECT_EQ(bandhoeheganzemm(3, 0.1), 10);
}

TEST(Pdfexport, AufloesungNachQualitaetUndBlattgroesse)
{
    struct Fall { double w, h; int dpi[4]; };
    const Fall faelle[] = {
        {210, 297, {100, 300, 600, 1200}},
        {1189, 841, {100, 150, 300, 400}},
        {297, 420, {100, 150, 600, 1200}},
    };
    for (const Fall &f : faelle)
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(pdfdpi(q, f.w, f.h), f.dpi[q]) << f.w << " x " << f.h << " quality " << q;
    EXPECT_EQ(pdfstreifenhoehe(10000, 100000), 4264);
    EXPECT_EQ(pdfstreifenhoehe(1000, 500), 500);
}

TEST(Blattabgleich, RaenderNachDruckbaremBereich)
{
    const Druckerwerte a4 = drucker254(2100, 2970, 2000, 2900, 50, 30);
    // Wider than the printable area, but not taller: left and right margins only.
    Blattabgleich a = blattabgleichberechnen(false, 205, 280, a4);
    EXPECT_EQ(a.links, 5);
    EXPECT_EQ(a.rechts, 0);
    EXPECT_EQ(a.oben + a.unten, 0);
    EXPECT_EQ(a.versatzignorieren, 1);
    a = blattabgleichberechnen(false, 208, 296, a4);
    EXPECT_EQ(a.links, 5);
    EXPECT_EQ(a.rechts, 3);
    EXPECT_EQ(a.oben, 3);
    EXPECT_EQ(a.unten, 3);
    EXPECT_EQ(a.versatzignorieren, 0);
    // Taken from the printer: 2 mm less than the printable page, no margins, flag unchanged.
    a = blattabgleichberechnen(true, 0, 0, a4);
    EXPECT_EQ(a.breite, 198);
    EXPECT_EQ(a.hoehe, 288);
    EXPECT_EQ(a.links + a.rechts + a.oben + a.unten, 0);
    EXPECT_EQ(a.versatzignorieren, -1);
    // Larger than the paper.
    a = blattabgleichberechnen(false, 420, 297, a4);
    EXPECT_EQ(a.links + a.rechts + a.oben + a.unten, 0);
    EXPECT_EQ(a.versatzignorieren, -1);
}

std::vector<double> langseite(const Blattrahmengeometrie &g, bool quer)
{
    std::vector<double> p;
    for (const Rahmenlinie &l : g.marken)
        if (quer ? (l.x1 == l.x2 && l.y1 == 0) : (l.y1 == l.y2 && l.x1 == 0 && l.x2 == 5))
            p.push_back(quer ? l.x1 : l.y1);
    return p;
}
std::vector<Rahmenlinie> querseite(const Blattrahmengeometrie &g)
{
    std::vector<Rahmenlinie> q;
    for (const Rahmenlinie &l : g.marken)
        if (l.y1 == l.y2 && l.x1 == 0)
            q.push_back(l);
    return q;
}

TEST(Blattrahmen, FaltmarkenNachFormat)
{
    struct Fall { double w, h; std::vector<double> lang; std::vector<double> quer; };
    const Fall faelle[] = {
        {841, 594, {210, 400, 651, 525.5}, {297}},
        {1189, 841, {210, 400, 590, 780, 999, 889.5}, {544, 247}},
        {420, 297, {125, 230}, {}},
        {430, 297, {}, {}},
        {210, 297, {}, {}},
    };
    for (const Fall &f : faelle) {
        const Blattrahmengeometrie g = blattrahmenberechnen(f.w, f.h, false, 20, f.w, 0);
        EXPECT_EQ(langseite(g, f.w > f.h), f.lang) << f.w << " x " << f.h;
        std::vector<double> y;
        for (const Rahmenlinie &l : querseite(g)) {
            y.push_back(l.y1);
            EXPECT_EQ(l.x2, 20) << "short-side mark from the left edge is 20 mm on a PDF page";
        }
        EXPECT_EQ(y, f.quer) << f.w << " x " << f.h;
    }
    // On paper the short-side marks are 5 mm.
    for (const Rahmenlinie &l : querseite(blattrahmenberechnen(841, 594, false, 5, 841, 0.125)))
        EXPECT_EQ(l.x2, 5);
}

TEST(Blattrahmen, HeftrandNachFormatUndSchalter)
{
    struct Fall { double w, h; bool links; bool oben; };
    const Fall faelle[] = {
        {210, 297, false, false}, // small portrait: left
        {297, 210, false, true},  // small landscape: top unless the switch says left
        {297, 210, true, false},
        {250, 250, false, false}, // small square: left unless the switch says top
        {250, 250, true, true},
        {420, 297, true, false},  // large landscape: left
        {594, 841, false, true},  // large portrait: top
    };
    for (const Fall &f : faelle) {
        const Blattrahmengeometrie g = blattrahmenberechnen(f.w, f.h, f.links, 20, f.w, 0);
        EXPECT_EQ(g.heftrandoben, f.oben) << f.w << " x " << f.h << " switch " << f.links;
        const Rahmenlinie &oben = g.rand[4];
        EXPECT_EQ(oben.x1, f.oben ? 5 : 20);
        EXPECT_EQ(oben.y1, f.oben ? 20 : 5);
        EXPECT_EQ(g.rand[5].x1, f.w - 5);
    }
    // On paper the border and frame lie half a 0.25 mm pen further in.
    const Blattrahmengeometrie p = blattrahmenberechnen(210, 297, false, 5, 210, 0.125);
    EXPECT_DOUBLE_EQ(p.rand[0].y1, 0.125);
    EXPECT_DOUBLE_EQ(p.rand[1].x1, 209.875);
}

} // namespace
