#include "renderfixture.h"

#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "render/linienstile.h"
#include "render/objektrenderer.h"

#include <set>
#include <vector>

using namespace zdtest;

namespace {
class Objektrenderer : public Render {
protected:
    // The whole list at the zoom and offset onto a canvas of the given size.
    void alles(Leinwand &c, double zoom = 1.0, int vx = 0, int vy = 0)
    {
        zeichnungzeichnen(c, 0, objektanzahl, vx, vy, c.breite(), c.hoehe(), 0, 0, c.breite(), c.hoehe(), zoom,
                          massstab);
    }
    // As the window draws: into the back buffer, copied to the surface as the walk goes on.
    Renderkontext &mitflaeche(Leinwand &puffer, Leinwand &flaeche)
    {
        Renderkontext &k = renderkontext();
        k.zeichenpuffer = &puffer;
        k.zeichenflaeche = &flaeche;
        k.flaechenbreite = [b = flaeche.breite()] { return b; };
        k.flaechenhoehe = [h = flaeche.hoehe()] { return h; };
        return k;
    }
};
} // namespace

TEST_F(Objektrenderer, ZoomAndOffsetPlaceTheDrawing)
{
    linieneu(110, 60, 290, 60);
    auto c = leinwand(100, 20);
    alles(*c, 2.0, 100, 50);
    EXPECT_EQ(zeile(*c, 5, 0, 99), QString(5, QLatin1Char('.')) + QString(90, QLatin1Char('#')) + "....."
                                       );
    EXPECT_EQ(zeichenzoom, 0.0);
    EXPECT_EQ(bildaufbauzoom, 2.0);
    EXPECT_EQ(stiftumrechnung, 0);
}

TEST_F(Objektrenderer, PenPixelWidthsPerRender)
{
    // Pens in millimetres over the zoom; wall pens also over the drawing scale.
    stiftbreiten[3] = 3.0;
    stiftbreiten[101] = 50.0;
    massstab = 10;
    linieneu(10, 20, 90, 20, 1, 3);
    auto c = leinwand(200, 80);
    alles(*c, 0.5);
    EXPECT_EQ(stiftpixelbreiten[3], 6);
    EXPECT_EQ(stiftpixelbreiten[101], 10);
    EXPECT_EQ(stiftpixelbreiten[0], 1);
    EXPECT_EQ(dicke(*c, 60), 6);

    // Printing large: no pen below 3 pixels, the hairline included.
    druckgross = 1;
    stiftbreiten[3] = 0.2;
    auto d = leinwand(100, 40);
    alles(*d, 1.0);
    EXPECT_EQ(stiftpixelbreiten[0], 3);
    EXPECT_EQ(stiftpixelbreiten[3], 3);
    EXPECT_EQ(dicke(*d, 30), 3);
}

TEST_F(Objektrenderer, ScreenAndOutputColours)
{
    // With pen widths off the screen shows the pen's colour; every other canvas the object's.
    stiftbreitenanzeigen = 0;
    stiftfarben[1] = static_cast<std::int32_t>(kBlau);
    const std::int32_t p = linieneu(10, 10, 90, 10, 1, 1, static_cast<std::int32_t>(kRot));
    auto puffer = leinwand(100, 20);
    auto ausgabe = leinwand(100, 20);
    renderkontext().zeichenpuffer = puffer.get();
    alles(*puffer);
    alles(*ausgabe);
    EXPECT_EQ(puffer->pixel(50, 10), kBlau);
    EXPECT_EQ(ausgabe->pixel(50, 10), kRot);
    EXPECT_EQ(zeichenmarken[static_cast<std::size_t>(p)], 1);

    // Selected: the screen shows the selection colour, the output keeps the object's.
    markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    auto puffer2 = leinwand(100, 20);
    renderkontext().zeichenpuffer = puffer2.get();
    alles(*puffer2);
    const zd::Farbe auswahl = puffer2->pixel(50, 10);
    EXPECT_NE(auswahl, kBlau);
    EXPECT_NE(auswahl, kWeiss);
    EXPECT_EQ(auswahl, static_cast<zd::Farbe>(getzeichenfarbe(p)));
    auto ausgabe2 = leinwand(100, 20);
    alles(*ausgabe2);
    EXPECT_EQ(ausgabe2->pixel(50, 10), kRot);
}

TEST_F(Objektrenderer, GuideLinesReachAcrossTheSurface)
{
    // Style 61 lying wholly outside the window is still drawn, cut to the surface, 1 pixel.
    stiftbreiten[5] = 5;
    linieneu(300, 50, 320, 50, 61, 5);
    auto c = leinwand(100, 100);
    zeichnungzeichnen(*c, 0, objektanzahl, 0, 0, 100, 100, 0, 0, 50, 50, 1.0, 1.0);
    EXPECT_EQ(zeile(*c, 50, 0, 98), QString(99, QLatin1Char('#')));
    EXPECT_EQ(dicke(*c, 40), 1);
    // A plain line in the same place is skipped by the window test.
    renderzustandruecksetzen();
    linieneu(300, 50, 320, 50, 1, 1);
    auto d = leinwand(400, 100);
    zeichnungzeichnen(*d, 0, objektanzahl, 0, 0, 400, 100, 0, 0, 100, 100, 1.0, 1.0);
    EXPECT_EQ(anzahlnicht(*d, kWeiss), 0);
}

TEST_F(Objektrenderer, LineEndsUnlessMarkerCodes)
{
    // Symbols take their size from the pen (s = 4) and draw with a 1-pixel outline here.
    stiftbreitenanzeigen = 0;
    stiftbreiten[2] = 2;
    const std::int32_t p = linieneu(20, 20, 80, 20, 1, 2);
    linie(p).linienanfang = 2;
    linie(p).linienende = 2;
    auto c = leinwand(100, 40);
    alles(*c);
    EXPECT_EQ(belegt(*c).top(), 16); // arrowheads 4 pixels either side of the line

    linie(p).linienanfang = 25; // 20..30: no symbols at all
    auto d = leinwand(100, 40);
    alles(*d);
    EXPECT_EQ(belegt(*d).top(), 20);
}

TEST_F(Objektrenderer, TransparentAreaBlendsOnKnownPictures)
{
    const std::int32_t p = polygonneu(otPolygon, {{10, 10}, {60, 10}, {60, 40}, {10, 40}, {10, 10}}, -1,
                                      static_cast<std::int32_t>(kWeiss));
    polygonpool[poolindizes[p]].transparenz = 128;
    auto bild = leinwand(100, 50);
    bild->fuellen(QRect(0, 0, 100, 50), kSchwarz);
    renderkontext().vorschauimage = bild.get();
    alles(*bild);
    EXPECT_EQ(bild->pixel(30, 25), zd::rgbFarbe(128, 128, 128));
    EXPECT_EQ(bild->pixel(80, 25), kSchwarz);

    // A larger known picture: the work picture grows to it when the area is drawn, so the area
    // blends beyond the first picture's size too.
    auto gross = leinwand(400, 300);
    gross->fuellen(QRect(0, 0, 400, 300), kSchwarz);
    renderkontext().vorschauimage = gross.get();
    alles(*gross, 1.0, -300, -200);
    EXPECT_EQ(gross->pixel(330, 225), zd::rgbFarbe(128, 128, 128));

    // Any other canvas has a work picture of one pixel: nothing inside the area changes.
    auto andere = leinwand(100, 50);
    andere->fuellen(QRect(0, 0, 100, 50), kSchwarz);
    alles(*andere);
    EXPECT_EQ(andere->pixel(30, 25), kSchwarz);

    // The screen shows no transparency while it is switched off: the fill is opaque.
    transparenzanzeigen = 0;
    auto puffer = leinwand(100, 50);
    puffer->fuellen(QRect(0, 0, 100, 50), kSchwarz);
    renderkontext().zeichenpuffer = puffer.get();
    alles(*puffer);
    EXPECT_EQ(puffer->pixel(30, 25), kWeiss);
}

TEST_F(Objektrenderer, AreaWithBorder)
{
    // Style -1 with its border flag: filled, then bordered in line style 1 in the border colour.
    const std::int32_t p = polygonneu(otPolygon, {{10, 10}, {60, 10}, {60, 40}, {10, 40}, {10, 10}}, -1,
                                      static_cast<std::int32_t>(kGruen));
    polygonpool[poolindizes[p]].mitrand = 1;
    polygonpool[poolindizes[p]].randfarbe = static_cast<std::int32_t>(kRot);
    auto c = leinwand(100, 50);
    alles(*c);
    EXPECT_EQ(c->pixel(30, 25), kGruen);
    EXPECT_EQ(c->pixel(10, 25), kRot);
    EXPECT_EQ(c->pixel(30, 10), kRot);
}

TEST_F(Objektrenderer, AnchorEdgesOfHolesStayHidden)
{
    // An outline with a hole joined by an edge drawn there and back (y = 50, x 70..90).
    polygonneu(otPolygon, {{10, 10}, {90, 10}, {90, 50}, {70, 50}, {70, 30}, {30, 30}, {30, 70}, {70, 70},
                   {70, 50}, {90, 50}, {90, 90}, {10, 90}, {10, 10}},
               1);
    stiftbreitenanzeigen = 0;
    auto c = leinwand(100, 100);
    alles(*c);
    EXPECT_EQ(zeile(*c, 50, 72, 88), QString(17, QLatin1Char('.')));
    EXPECT_EQ(c->pixel(90, 30), kSchwarz);
    EXPECT_EQ(c->pixel(50, 30), kSchwarz);

    renderkontext().fkankerlinien = [] { return true; };
    auto d = leinwand(100, 100);
    alles(*d);
    EXPECT_EQ(zeile(*d, 50, 72, 88), QString(17, QLatin1Char('#')));
}

TEST_F(Objektrenderer, OutlinesSetThePixelsOfTheirEdgesDrawnOneByOne)
{
    // Each outline against its edges drawn alone: sub-pixel corners, edges without length,
    // parts beyond the canvas, a hole's anchor edges, a tiny outline far out, a wide pen, a
    // border round a fill and a clip of two rectangles.
    using Punkte = std::vector<std::pair<double, double>>;
    const Punkte zacke = {{3.4, 5.6},   {47.5, 8.49}, {47.5, 8.49}, {90.2, 40.7}, {150, 62.5},
                          {61.3, 95.1}, {-20, 70.5},  {12.6, 31.2}, {3.4, 5.6}};
    const Punkte loch = {{10, 10}, {90, 10}, {90, 50}, {70, 50}, {70, 30}, {30, 30}, {30, 70},
                         {70, 70}, {70, 50}, {90, 50}, {90, 90}, {10, 90}, {10, 10}};
    struct Fall {
        const char *name;
        Punkte punkte;
        double zoom;
        int vx, vy;
        std::set<int> verdeckt; // edges the outline leaves out, 1 = first
        double stiftmm = 0;
        bool rand = false, zweiclips = false;
    };
    const Fall faelle[] = {
        {"jagged", zacke, 1.0, 0, 0, {}},
        {"jagged, offset and zoomed", zacke, 0.37, -7, -3, {}},
        {"anchors of a hole", loch, 1.0, 0, 0, {3, 9}},
        // Small outlines whose edges there and back share an x only with the first or the last
        // point, or only at both ends.
        {"back at the start", {{10, 10}, {50, 80}, {10, 10}, {90, 20}}, 1.0, 0, 0, {1, 2}},
        {"back at the end", {{10, 10}, {50, 80}, {90, 20}, {50, 80}}, 1.0, 0, 0, {2, 3}},
        {"closed there and back", {{10, 10}, {50, 80}, {90, 20}, {100, 60}, {50, 80}, {10, 10}}, 1.0, 0, 0, {1, 5}},
        {"closed without", {{10, 10}, {50, 80}, {90, 20}, {60, 5}, {10, 10}}, 1.0, 0, 0, {}},
        {"a few pixels, far out", {{1000, 1000}, {1003, 1001}, {1004, 1004}, {1000.5, 1003}, {1000, 1000}}, 1.3, 900, 920, {}},
        {"wide pen", zacke, 1.0, 0, 0, {}, 3.0},
        {"border round a fill", zacke, 1.0, 0, 0, {}, 0, true},
        {"two clip rectangles", zacke, 1.0, 0, 0, {}, 0, false, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        renderzustandruecksetzen();
        stiftbreiten[1] = f.stiftmm;
        const std::int32_t p = neu(otPolygon);
        Tpolygondaten &d = polygon(p);
        d.punktanzahl = static_cast<std::uint16_t>(f.punkte.size());
        d.x.assign(f.punkte.size() + 1, 0.0);
        d.y.assign(f.punkte.size() + 1, 0.0);
        for (std::size_t k = 0; k < f.punkte.size(); ++k) {
            d.x[k + 1] = f.punkte[k].first;
            d.y[k + 1] = f.punkte[k].second;
        }
        d.linienstil = f.rand ? -1 : 1;
        d.farbe = static_cast<std::int32_t>(f.rand ? kGruen : kBlau);
        d.randfarbe = static_cast<std::int32_t>(kRot);
        d.mitrand = f.rand ? 1 : 0;
        d.stift = 1;
        d.planteil = d.folie = 1;
        const auto clippen = [&](Leinwand &c) {
            if (f.zweiclips)
                c.setClipRegion(QRegion(0, 0, 40, 100) + QRegion(60, 20, 60, 50));
        };
        auto c = leinwand(120, 100);
        clippen(*c);
        zeichnungzeichnen(*c, 0, objektanzahl, f.vx, f.vy, 120, 100, 0, 0, 120, 100, f.zoom, massstab);

        auto r = leinwand(120, 100);
        clippen(*r);
        if (f.rand) {
            // The fill alone through the renderer, then the border edge by edge.
            d.mitrand = 0;
            zeichnungzeichnen(*r, 0, objektanzahl, f.vx, f.vy, 120, 100, 0, 0, 120, 100, f.zoom, massstab);
        }
        const auto px = [&](double x) { return (x - f.vx) / f.zoom; };
        const auto py = [&](double y) { return (y - f.vy) / f.zoom; };
        for (std::size_t k = 0; k + 1 < f.punkte.size(); ++k)
            if (!f.verdeckt.count(int(k) + 1))
                liniezeichnen(*r, 1, px(f.punkte[k].first), py(f.punkte[k].second), px(f.punkte[k + 1].first),
                              py(f.punkte[k + 1].second), 1, f.rand ? d.randfarbe : d.farbe);
        EXPECT_GT(anzahlnicht(*c, kWeiss), 0);
        EXPECT_EQ(c->bild(), r->bild());
    }
}

TEST_F(Objektrenderer, CirclesWithFillAndBorder)
{
    const std::int32_t p = neu(otBogen);
    tbogendaten &b = bogen(p);
    b.mittex = 50;
    b.mittey = 50;
    b.radiusx = b.radiusy = 30;
    b.startwinkel = 0;
    b.endwinkel = 360;
    b.linienstil = -1;
    b.farbe = static_cast<std::int32_t>(kGruen);
    b.mitrand = 1;
    b.randfarbe = static_cast<std::int32_t>(kRot);
    b.stift = 1;
    b.planteil = b.folie = 1;
    auto c = leinwand(100, 100);
    alles(*c);
    EXPECT_EQ(c->pixel(50, 50), kGruen);
    EXPECT_EQ(c->pixel(80, 50), kRot);
    EXPECT_EQ(c->pixel(90, 50), kWeiss);
    // Outside the window the arc is skipped.
    auto d = leinwand(100, 100);
    zeichnungzeichnen(*d, 0, objektanzahl, 200, 0, 100, 100, 0, 0, 100, 100, 1.0, 1.0);
    EXPECT_EQ(anzahlnicht(*d, kWeiss), 0);
}

TEST_F(Objektrenderer, DamagedRecordEndsOnlyItsObject)
{
    const std::int32_t kaputt = linieneu(10, 10, 90, 10);
    linieneu(10, 30, 90, 30);
    poolindizes[static_cast<std::size_t>(kaputt)] = 30000; // no record there
    auto c = leinwand(100, 40);
    alles(*c);
    EXPECT_EQ(c->pixel(50, 10), kWeiss);
    EXPECT_EQ(c->pixel(50, 30), kSchwarz);
    // A range past the end of the list draws what exists.
    auto d = leinwand(100, 40);
    zeichnungzeichnen(*d, 0, objektanzahl + 1000, 0, 0, 100, 40, 0, 0, 100, 40, 1.0, 1.0);
    EXPECT_EQ(d->pixel(50, 30), kSchwarz);
}

TEST_F(Objektrenderer, BackBufferFrameProgressAndCopies)
{
    for (int i = 0; i < 10; ++i)
        linieneu(10, 10 + 5 * i, 90, 10 + 5 * i);
    auto puffer = leinwand(100, 80);
    auto flaeche = leinwand(100, 80);
    Renderkontext &k = mitflaeche(*puffer, *flaeche);
    int gezeigt = 0, verborgen = 0, geleert = 0, hoechst = 0;
    k.fortschrittsichtbar = [&](bool s) { s ? ++gezeigt : ++verborgen; };
    k.fortschrittsetzen = [&](int p) { hoechst = std::max(hoechst, p); };
    k.statusleeren = [&] { ++geleert; };
    alles(*puffer);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(verborgen, 1);
    EXPECT_EQ(geleert, 1);
    EXPECT_EQ(hoechst, 100);
    // The closing frame, and the copies to the surface during the render.
    EXPECT_EQ(puffer->pixel(0, 40), kSchwarz);
    EXPECT_EQ(puffer->pixel(99, 40), kSchwarz);
    EXPECT_EQ(flaeche->pixel(50, 10), kSchwarz);

    // A single position: no progress bar and no status change.
    gezeigt = verborgen = geleert = 0;
    zeichnungzeichnen(*puffer, 3, 3, 0, 0, 100, 80, 0, 0, 100, 80, 1.0, 1.0);
    EXPECT_EQ(gezeigt + verborgen + geleert, 0);

    // Last below first: nothing drawn, but the frame and the status are done.
    auto leer = leinwand(100, 80);
    k.zeichenpuffer = leer.get();
    zeichnungzeichnen(*leer, 5, 4, 0, 0, 100, 80, 0, 0, 100, 80, 1.0, 1.0);
    EXPECT_EQ(geleert, 1);
    EXPECT_EQ(leer->pixel(50, 10), kWeiss);
    EXPECT_EQ(leer->pixel(0, 40), kSchwarz);
}

TEST_F(Objektrenderer, LinesNotPresentAtThisStepPassTheProgressAsTheOthersDo)
{
    for (int i = 0; i < 200; ++i)
        linieneu(10, 10 + (i % 60), 90, 10 + (i % 60));
    auto puffer = leinwand(100, 80);
    auto flaeche = leinwand(100, 80);
    Renderkontext &k = mitflaeche(*puffer, *flaeche);
    std::vector<int> stufen;
    k.fortschrittsetzen = [&](int p) { stufen.push_back(p); };
    alles(*puffer);
    const std::vector<int> alle = stufen;
    // As after undoing a move: the last three quarters of the list undone, in one run.
    for (std::int32_t p = 51; p <= objektanzahl; ++p)
        seterzeugungsschritt(p, -1);
    stufen.clear();
    auto danach = leinwand(100, 80);
    k.zeichenpuffer = danach.get();
    alles(*danach);
    EXPECT_EQ(stufen, alle);
    EXPECT_EQ(danach->pixel(50, 10 + 49), kSchwarz);
    EXPECT_EQ(danach->pixel(50, 10 + 50), kWeiss) << "only lines 51 on show this row";
}

TEST_F(Objektrenderer, TheSurfaceGetsItsCopyAfterEveryFifthOfTheRangeDrawn)
{
    // Line p on row p. A fifth of the 1000 positions is 200: copied after each 201st line
    // drawn, with the progress going on or, in a macro's drawing, without it.
    for (int p = 1; p <= 1000; ++p)
        linieneu(10, p, 90, p);
    for (const int makro : {0, 1}) {
        SCOPED_TRACE(makro);
        makrozeichnen = makro;
        auto puffer = leinwand(100, 1002);
        auto flaeche = leinwand(100, 1002);
        mitflaeche(*puffer, *flaeche);
        alles(*puffer);
        EXPECT_EQ(flaeche->pixel(50, 804), kSchwarz);
        EXPECT_EQ(flaeche->pixel(50, 805), kWeiss);
        EXPECT_EQ(puffer->pixel(50, 1000), kSchwarz);
    }
}

TEST_F(Objektrenderer, ModuleDialogsStopBackBufferRenders)
{
    linieneu(10, 10, 90, 10);
    auto puffer = leinwand(100, 20);
    renderkontext().zeichenpuffer = puffer.get();
    swmodulaktiv = 1;
    bildaufbauzoom = 7;
    alles(*puffer);
    EXPECT_EQ(anzahlnicht(*puffer, kWeiss), 0);
    EXPECT_EQ(bildaufbauzoom, 7.0);
    EXPECT_EQ(zeichenzoom, 0.0);
    // The LE module does not stop it, and other canvases draw anyway.
    swmodulaktiv = 0;
    lemodulaktiv = 1;
    alles(*puffer);
    EXPECT_EQ(puffer->pixel(50, 10), kSchwarz);
}

TEST_F(Objektrenderer, ScreenLinesWhiteWhileMarkersShow)
{
    linieneu(10, 10, 90, 10);
    auto c = leinwand(100, 20);
    c->fuellen(QRect(0, 0, 100, 20), kSchwarz);
    renderkontext().zeichenpuffer = c.get();
    markerpunkteanzeige = 1;
    alles(*c);
    EXPECT_EQ(c->pixel(50, 10), kWeiss);
}

TEST_F(Objektrenderer, LayerUnitBytes)
{
    struct Fall { std::uint8_t byte; std::uint8_t einheit; const char *name; double faktor; int format; int anzeigen; };
    const Fall faelle[] = {
        {131, 3, "m", 0.001, 0, 1},        // 128 + 3: metres with the unit, format 0
        {34, 2, "cm", 0.1, 2, 0},          // 32 + 2: centimetres, two decimals, no unit
        {6, 7, "Yard", 0.001094, 0, 0},    // Yard takes unit code 7
        {7, 6, "Feet", 0.0032786, 0, 0},   // and Feet 6
        {8 + 64, 8, "Miles", 0.0000005399568, 3, 0},
    };
    for (const Fall &f : faelle) {
        einheit = 99;
        ebeneneinheitsetzen(f.byte);
        EXPECT_EQ(ebeneneinheitaktiv, 1);
        EXPECT_EQ(einheit, f.einheit) << int(f.byte);
        EXPECT_EQ(einheitenname, QString::fromLatin1(f.name)) << int(f.byte);
        EXPECT_EQ(einheitenfaktor, f.faktor) << int(f.byte);
        EXPECT_EQ(objektmassdarstellung, f.format) << int(f.byte);
        EXPECT_EQ(objektmasseinheitanzeigen, f.anzeigen) << int(f.byte);
    }
    // 0 keeps the drawing's unit; a unit number beyond the table leaves the unit too.
    einheit = 3;
    einheitenname = QStringLiteral("m");
    ebeneneinheitsetzen(0);
    EXPECT_EQ(ebeneneinheitaktiv, 0);
    EXPECT_EQ(einheit, 3);
    ebeneneinheitsetzen(12);
    EXPECT_EQ(einheit, 3);

    // After a dimension is drawn the drawing's values are back.
    const std::int32_t p = neu(otBemassung);
    bemassungspool[poolindizes[p]].planteil = 1;
    bemassungspool[poolindizes[p]].folie = 1;
    planteileinheit[1] = 131;
    einheit = 1;
    einheitenname = QStringLiteral("mm");
    einheitenfaktor = 1.0;
    objektmassdarstellung = 2;
    objektmasseinheitanzeigen = 0;
    auto c = leinwand(100, 100);
    alles(*c);
    EXPECT_EQ(einheit, 1);
    EXPECT_EQ(einheitenname, QStringLiteral("mm"));
    EXPECT_EQ(einheitenfaktor, 1.0);
    EXPECT_EQ(objektmassdarstellung, 2);
    EXPECT_EQ(objektmasseinheitanzeigen, 0);
    EXPECT_EQ(ebeneneinheitaktiv, 0);
    // A layer without a scale of its own takes the argument.
    EXPECT_EQ(objektmassstab, massstab);
    planteileinheit[1] = 0;
}

TEST_F(Objektrenderer, PrinterAndExportCanvases)
{
    // On the printer a line outside the window is drawn; an arc there is still skipped.
    linieneu(10, 10, 90, 10);
    const std::int32_t b = neu(otBogen);
    bogen(b).mittex = 50;
    bogen(b).mittey = 30;
    bogen(b).radiusx = bogen(b).radiusy = 5;
    bogen(b).endwinkel = 360;
    bogen(b).linienstil = 1;
    bogen(b).planteil = bogen(b).folie = 1;
    auto drucker = leinwand(100, 40);
    renderkontext().drucker = drucker.get();
    zeichnungzeichnen(*drucker, 0, objektanzahl, 0, 0, 100, 40, 0, 36, 100, 40, 1.0, 1.0);
    EXPECT_EQ(drucker->pixel(50, 10), kSchwarz);
    EXPECT_EQ(drucker->pixel(45, 30), kWeiss);

    // The WMF export shows no transparency: the area is opaque.
    renderzustandruecksetzen();
    const std::int32_t p = polygonneu(otPolygon, {{10, 10}, {60, 10}, {60, 30}, {10, 30}, {10, 10}}, -1,
                                      static_cast<std::int32_t>(kWeiss));
    polygon(p).transparenz = 100;
    auto wmf = leinwand(100, 40);
    wmf->fuellen(QRect(0, 0, 100, 40), kSchwarz);
    renderkontext().exportmetafile = wmf.get();
    zeichnungzeichnen(*wmf, 0, objektanzahl, 0, 0, 100, 40, 0, 0, 100, 40, 1.0, 1.0);
    EXPECT_EQ(wmf->pixel(30, 20), kWeiss);
}

TEST_F(Objektrenderer, EllipsesAndSplines)
{
    // An ellipse 40 × 10 turned by 90 degrees stands upright.
    const std::int32_t e = neu(otBogen);
    tbogendaten &b = bogen(e);
    b.mittex = 50;
    b.mittey = 50;
    b.radiusx = 40;
    b.radiusy = 10;
    b.endwinkel = 360;
    b.drehung = 90;
    b.linienstil = 1;
    b.stift = 1;
    b.planteil = b.folie = 1;
    auto c = leinwand(100, 100);
    alles(*c);
    const QRect r = belegt(*c);
    EXPECT_NEAR(r.top(), 10, 1);
    EXPECT_NEAR(r.bottom(), 90, 1);
    EXPECT_NEAR(r.left(), 40, 1);
    EXPECT_NEAR(r.right(), 60, 1);

    // A filled spline through its points, bordered in its border colour.
    renderzustandruecksetzen();
    const std::int32_t s = polygonneu(otSpline, {{10, 50}, {50, 10}, {90, 50}, {50, 90}, {10, 50}}, -1,
                                      static_cast<std::int32_t>(kGruen));
    polygon(s).splineart = 1;
    polygon(s).mitrand = 1;
    polygon(s).randfarbe = static_cast<std::int32_t>(kRot);
    auto d = leinwand(100, 100);
    alles(*d);
    EXPECT_EQ(d->pixel(50, 50), kGruen);
    EXPECT_GT(anzahl(*d, kRot), 100);
    EXPECT_EQ(d->pixel(5, 5), kWeiss);
    // Open, with a line style: only the curve.
    polygon(s).linienstil = 1;
    auto o = leinwand(100, 100);
    alles(*o);
    EXPECT_EQ(o->pixel(50, 50), kWeiss);
    EXPECT_EQ(belegt(*o).top(), 10);
}

TEST_F(Objektrenderer, OutlinesAndCurvesReachingInFromPointsAllBesideTheViewAreDrawn)
{
    // An edge from a point left of the view to one above it cuts the view's corner.
    polygonneu(otPolygon, {{-20, 30}, {30, -20}, {-40, -40}, {-20, 30}}, 1);
    auto c = leinwand(100, 100);
    alles(*c);
    const QRect r = belegt(*c);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.right(), 11);
    EXPECT_LE(r.bottom(), 11);

    // A curve through points left of the view swings about 2.5 px into it between the middle two.
    renderzustandruecksetzen();
    const std::int32_t s = polygonneu(otSpline, {{-40, 10}, {-3, 40}, {-3, 60}, {-40, 90}}, 1);
    polygon(s).splineart = 1;
    auto d = leinwand(100, 100);
    alles(*d);
    const QRect k = belegt(*d);
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(k.left(), 0);
    EXPECT_LE(k.right(), 3);
    EXPECT_GT(k.top(), 30);
    EXPECT_LT(k.bottom(), 70);

    // Drawn from its control points the same curve stays beside the view.
    polygon(s).splineart = 0;
    auto e = leinwand(100, 100);
    alles(*e);
    EXPECT_TRUE(belegt(*e).isEmpty());
}
