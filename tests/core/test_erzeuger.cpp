#include <gtest/gtest.h>

#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"

#include <QBuffer>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

class Erzeuger : public ::testing::Test {
protected:
    void SetUp() override
    {
        zoomfaktor = 0.5;
        bildversatzx = 100;
        bildversatzy = 200;
        bildversatzz = 0;
        aktuellerlinienstil = 1;
        aktuellerstift = 3;
        aktivefolie = 4;
        aktivesplanteil = 5;
        werkzeug = wzKein;
        gespeichertflag = 0;
        makrobitmapmodus = 0;
        geaendert = 0;
        punktanzahl = 0;
    }
    void TearDown() override
    {
        zoomfaktor = 0;
        bildversatzx = bildversatzy = 0;
        aktuellerlinienstil = 0;
        aktuellerstift = 0;
        aktivefolie = aktivesplanteil = 0;
        werkzeug = wzKein;
        hintergrund = 0;
        hintergrundfarbe = 0;
    }
    static void punkte(std::initializer_list<std::pair<double, double>> liste)
    {
        punktanzahl = 0;
        for (const auto &[x, y] : liste) {
            ++punktanzahl;
            punktex[punktanzahl] = x;
            punktey[punktanzahl] = y;
        }
    }
    static const Tpolygondaten &polygon(std::int32_t p) { return polygonpool[poolindizes[p]]; }
    static bool bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(Erzeuger, LineConvertsPixelsAndTakesTheCurrentAttributes)
{
    const std::int32_t p = linieerzeugen(0x0000FF, 0x00FF00, 10, 20, 30, 40, 1);
    ASSERT_EQ(p, 1);
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otLinie);
    EXPECT_EQ(geaendert, 1);
    const tliniendaten &l = linienpool[poolindizes[1]];
    EXPECT_EQ(l.x1, 105);
    EXPECT_EQ(l.y1, 210);
    EXPECT_EQ(l.x2, 115);
    EXPECT_EQ(l.y2, 220);
    EXPECT_EQ(l.z1(), 0);
    EXPECT_EQ(l.farbe, 0x0000FF);
    EXPECT_EQ(l.zweitfarbe(), 0x00FF00);
    EXPECT_EQ(l.zweifarbig, 1);
    EXPECT_EQ(l.stift, 3);
    EXPECT_EQ(l.folie, 4);
    EXPECT_EQ(l.planteil, 5);
    EXPECT_EQ(l.linienanfang, 0);
    EXPECT_EQ(l.linienende, 0);
}

TEST_F(Erzeuger, DrawingCoordinateEntryStoresValuesBitExact)
{
    const double werte[] = {0.1 + 0.2, -0.0, std::numeric_limits<double>::denorm_min(),
                            1e300, -123456.789012345};
    for (double v : werte) {
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, v, -v, v * 3, v / 7, 0);
        const tliniendaten &l = linienpool[poolindizes[p]];
        EXPECT_TRUE(bitgleich(l.x1, v)) << v;
        EXPECT_TRUE(bitgleich(l.y1, -v)) << v;
        EXPECT_TRUE(bitgleich(l.x2, v * 3)) << v;
        EXPECT_TRUE(bitgleich(l.y2, v / 7)) << v;
    }
    const std::int32_t b = bogenerzeugen(inzeichnung, 0, 0, 0.1, 0.2, 0.3, -0.7, 0, 90, 0, 0);
    const tbogendaten &r = bogenpool[poolindizes[b]];
    EXPECT_TRUE(bitgleich(r.mittex, 0.1));
    EXPECT_TRUE(bitgleich(r.radiusx, 0.3));
    EXPECT_TRUE(bitgleich(r.radiusy, 0.7));
    const std::int32_t m = metafileerzeugen(inzeichnung, QByteArray("EMF"), 0.1, 0.2, 0.3, 0.4,
                                            0.5, 0.6);
    EXPECT_TRUE(bitgleich(metafilepool[poolindizes[m]].x3, 0.5));
}

TEST_F(Erzeuger, LineStyleBelowOneIsRaisedForTheLineAndTheCurrentStyle)
{
    aktuellerlinienstil = 0;
    const std::int32_t p = linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(linienpool[poolindizes[p]].linienstil, 1);
    EXPECT_EQ(aktuellerlinienstil, 1);
    aktuellerlinienstil = -3;
    const std::int32_t q = linie3derzeugen(0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(linienpool[poolindizes[q]].linienstil, 1);
    EXPECT_EQ(aktuellerlinienstil, 1);
}

TEST_F(Erzeuger, Line3dConvertsHeightsAndTakesTheCurrentLineEnds)
{
    bildversatzz = 7;
    linienanfang = 3;
    linienende = 33;
    const std::int32_t p = linie3derzeugen(9, 2, 4, 6, 8, 10, 12);
    const tliniendaten &l = linienpool[poolindizes[p]];
    EXPECT_EQ(l.z1(), 6 * 0.5 + 7);
    EXPECT_EQ(l.z2(), 12 * 0.5 + 7);
    EXPECT_EQ(l.linienanfang, 3);
    EXPECT_EQ(l.linienende, 33);
    linienanfang = linienende = 0;
}

TEST_F(Erzeuger, WallLinesAreLinesWithTheirOwnTypeCodes)
{
    wandachseerzeugen(1, 0, 0, 10, 0);
    wandlinieerzeugen(2, 0, 0, 10, 0);
    EXPECT_EQ(getobjekttyp(1), otWandachse);
    EXPECT_EQ(getobjekttyp(2), otWandlinie);
    EXPECT_EQ(linienpool[poolindizes[2]].farbe, 2);
    EXPECT_EQ(linienpool[poolindizes[2]].zweifarbig, 0);
}

TEST_F(Erzeuger, ArcAnglesAreNormalised)
{
    struct Fall { float s, e, erwartets, erwartete; };
    const Fall faelle[] = {{30, 30, 0, 360},   {350, 10, 350, 370}, {400, 410, 40, 50},
                           {0, 720, 0, 360},   {10, 90, 10, 90},    {-90, 0, -90, 0},
                           {720, 730, 0, 10}};
    for (const Fall &f : faelle) {
        const std::int32_t p = bogenerzeugen(0, 0, 0, 0, 1, 1, f.s, f.e, 0, 0);
        const tbogendaten &b = bogenpool[poolindizes[p]];
        EXPECT_EQ(b.startwinkel, f.erwartets) << f.s << ".." << f.e;
        EXPECT_EQ(b.endwinkel, f.erwartete) << f.s << ".." << f.e;
    }
}

TEST_F(Erzeuger, ArcWithZeroRadiusCreatesNothingButMarksTheDrawing)
{
    bogenerzeugen(0, 0, 1, 1, 0, 5, 0, 90, 0, 0);
    bogenvollerzeugen(0, 0, 1, 1, 5, 0, 0, 90, 0, 0, 0, 0, 0, QString(), 0, 0, 0);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(geaendert, 1);
    const std::int32_t p = bogenerzeugen(0, 0, 10, 10, -4, 6, 0, 90, 15, 0);
    const tbogendaten &b = bogenpool[poolindizes[p]];
    EXPECT_EQ(b.radiusx, 2); // absolute, × zoom
    EXPECT_EQ(b.radiusy, 3);
    EXPECT_EQ(b.mittex, 105);
    EXPECT_EQ(b.drehung, 15);
}

TEST_F(Erzeuger, FullArcKeepsGivenAttributesExceptNegativeTextureAndZeroScale)
{
    const std::int32_t p = bogenvollerzeugen(11, 1, 0, 0, 2, 2, 0, 180, 0, 22, -5, 0, 30,
                                             QStringLiteral("Beton"), 45, 128, 1);
    const tbogendaten &b = bogenpool[poolindizes[p]];
    EXPECT_EQ(b.texturnummer, 0);
    EXPECT_EQ(b.texturmassstab, 0);
    EXPECT_EQ(b.texturdrehung, 30);
    EXPECT_EQ(b.mitrand, 1);
    EXPECT_EQ(b.randfarbe, 22);
    EXPECT_EQ(b.schraffur, QStringLiteral("Beton"));
    EXPECT_EQ(b.schraffurdrehung, 45);
    EXPECT_EQ(b.transparenz, 128);
    EXPECT_EQ(b.zweifarbig, 1);
    const std::int32_t q = bogenvollerzeugen(11, 1, 0, 0, 2, 2, 0, 180, 0, 22, 7, 50, 0,
                                             QString(), 0, 0, 0);
    EXPECT_EQ(bogenpool[poolindizes[q]].texturnummer, 7);
    EXPECT_EQ(bogenpool[poolindizes[q]].texturmassstab, 50);
}

TEST_F(Erzeuger, FilledPolygonIsClosedAndArraysHoldEveryPointWritten)
{
    struct Fall { std::int16_t stil; std::uint16_t anzahl; };
    const Fall faelle[] = {{0, 4}, {-2, 4}, {1, 3}};
    for (const Fall &f : faelle) {
        aktuellerlinienstil = f.stil;
        punkte({{0, 0}, {10, 0}, {10, 10}});
        const std::int32_t p = polygonerzeugen(0, 0);
        const Tpolygondaten &r = polygon(p);
        EXPECT_EQ(r.punktanzahl, f.anzahl) << f.stil;
        ASSERT_EQ(r.x.size(), static_cast<std::size_t>(f.anzahl) + 1) << f.stil;
        ASSERT_EQ(r.y.size(), static_cast<std::size_t>(f.anzahl) + 1) << f.stil;
        EXPECT_EQ(r.x[r.punktanzahl], f.anzahl == 4 ? r.x[1] : 105);
        EXPECT_EQ(r.y[r.punktanzahl], f.anzahl == 4 ? r.y[1] : 205);
        EXPECT_EQ(r.linienstil, f.stil);
        EXPECT_EQ(punktanzahl, 0);
    }
    aktuellerlinienstil = 0;
    punkte({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    EXPECT_EQ(polygon(polygonerzeugen(0, 0)).punktanzahl, 4) << "already closed";
}

TEST_F(Erzeuger, PolygonBackgroundFollowsToolAndReading)
{
    hintergrund = 1;
    hintergrundfarbe = 0x123456;
    struct Fall { std::uint16_t werkzeug; std::uint8_t gespeichert; std::uint8_t flag; std::int32_t farbe; };
    const Fall faelle[] = {{701, 0, 1, 0x123456}, {702, 0, 1, 0x123456}, {0, 1, 1, 0x123456},
                           {40, 0, 0, 0x087BDF}, {41, 0, 0, 0x087BDF}, {3, 0, 0, 0}};
    for (const Fall &f : faelle) {
        werkzeug = f.werkzeug;
        gespeichertflag = f.gespeichert;
        punkte({{0, 0}, {1, 1}});
        const Tpolygondaten &r = polygon(polygonerzeugen(0, 0));
        EXPECT_EQ(r.hintergrund, f.flag) << f.werkzeug;
        EXPECT_EQ(r.hintergrundfarbe, f.farbe) << f.werkzeug;
    }
    gespeichertflag = 0;
}

TEST_F(Erzeuger, SplineDropsARepeatedLastPointAndKeepsTheBufferCount)
{
    punkte({{0, 0}, {5, 5}, {10, 0}, {10, 0}});
    const std::int32_t p = splineerzeugen(0, 1);
    EXPECT_EQ(polygon(p).punktanzahl, 3);
    EXPECT_EQ(punktanzahl, 3);
    EXPECT_EQ(getobjekttyp(p), otSpline);
    EXPECT_EQ(polygon(p).splineart, 0);
    EXPECT_EQ(polygon(p).zweifarbig, 1);
    punkte({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_EQ(polygon(splineerzeugen(0, 0)).punktanzahl, 3);
    EXPECT_EQ(punktanzahl, 3) << "not reset";
    // All repeats go at once, so a save and reopen drops no further point.
    punkte({{0, 0}, {5, 5}, {10, 0}, {10, 0}, {10, 0}});
    EXPECT_EQ(polygon(splineerzeugen(0, 0)).punktanzahl, 3);
}

TEST_F(Erzeuger, SplineCopyTakesStoredPoints)
{
    punkte({{0.1, 0.2}, {0.3, 0.4}});
    const std::int32_t p =
        splinekopieerzeugen(5, 1, QStringLiteral("ANSI31"), 30, 1, 6, 0);
    const Tpolygondaten &r = polygon(p);
    EXPECT_TRUE(bitgleich(r.x[1], 0.1));
    EXPECT_TRUE(bitgleich(r.y[2], 0.4));
    EXPECT_EQ(r.splineart, 1);
    EXPECT_EQ(r.schraffur, QStringLiteral("ANSI31"));
    EXPECT_EQ(r.randfarbe, 6);
    EXPECT_EQ(r.texturnummer, 0);
}

TEST_F(Erzeuger, GradientKindByteAndTheTwoCountsOfKindSeven)
{
    struct Fall { std::uint8_t art, o1, o2, byte; };
    const Fall faelle[] = {{3, 0, 0, 3}, {3, 1, 0, 53}, {3, 1, 1, 153}, {3, 0, 1, 3}};
    for (const Fall &f : faelle) {
        punkte({{0, 0}, {1, 0}, {1, 1}});
        const Tpolygondaten &r = polygon(verlaufserzeugen(f.art, 1, 2, f.o1, f.o2));
        EXPECT_EQ(r.verlaufsart, f.byte) << int(f.art) << int(f.o1) << int(f.o2);
        EXPECT_EQ(r.punktanzahl, 3);
        EXPECT_EQ(r.punktanzahl2, 0);
        EXPECT_EQ(r.linienstil, 0);
        EXPECT_EQ(r.stift, 0);
        EXPECT_EQ(punktanzahl, 0);
    }
    punkte({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    punktanzahl2 = 5;
    punktanzahl = 2;
    const std::int32_t p = verlaufserzeugen(7, 1, 2, 0, 0);
    EXPECT_EQ(polygon(p).punktanzahl, 5);
    EXPECT_EQ(polygon(p).punktanzahl2, 2);
    EXPECT_EQ(polygon(p).y[4], 200.5);
    EXPECT_EQ(getobjekttyp(p), otVerlauf);
}

TEST_F(Erzeuger, BezierConvertsItsFourPoints)
{
    const std::int32_t p = beziererzeugen(1, 2, 0, 0, 2, 2, 4, 4, 6, 6, 1);
    const Tbezierdaten &b = bezierpool[poolindizes[p]];
    EXPECT_EQ(b.x4, 103);
    EXPECT_EQ(b.y3, 202);
    EXPECT_EQ(b.randfarbe, 2);
    EXPECT_EQ(b.transparenz, 0);
    EXPECT_EQ(getobjekttyp(p), otBezier);
}

TEST_F(Erzeuger, GroupMarkersTakeTheExtentsAndTheName)
{
    bereichxmin = 1;
    bereichymin = 2;
    bereichxmax = 3;
    bereichymax = 4;
    gruppenname = QStringLiteral("Tür.sym");
    gruppenanfangerzeugen();
    linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    gruppenendeerzeugen();
    EXPECT_EQ(getobjekttyp(1), otGruppenanfang);
    EXPECT_EQ(getobjekttyp(3), otGruppenende);
    EXPECT_EQ(poolindizes[3], 0);
    const tgruppendaten &g = gruppenpool[poolindizes[1]];
    EXPECT_EQ(g.xmax, 3);
    EXPECT_EQ(g.ymin, 2);
    EXPECT_EQ(g.name, QStringLiteral("Tür.sym"));
    EXPECT_EQ(g.planteil, 5);
    gruppenname.clear();
}

TEST_F(Erzeuger, CreatorsInsertAtTheCursorAndMoveTheTail)
{
    linieerzeugen(inzeichnung, 1, 0, 0, 0, 1, 1, 0);
    linieerzeugen(inzeichnung, 2, 0, 0, 0, 1, 1, 0);
    objektanzahl = 1;
    punkte({{0, 0}, {1, 1}});
    EXPECT_EQ(polygonerzeugen(7, 0), 2);
    EXPECT_EQ(listenende, 3);
    EXPECT_EQ(getobjekttyp(2), otPolygon);
    EXPECT_EQ(getobjekttyp(3), otLinie);
    EXPECT_EQ(linienpool[poolindizes[3]].farbe, 2);
}

TEST_F(Erzeuger, BitmapIsStoredAsPngWithCornersTimesZoomAndItsTypeByToolAndMacroFlag)
{
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(qRgb(10, 20, 30));
    bild.setPixel(2, 1, qRgb(200, 100, 0));
    const std::int32_t p = bitmaperzeugen(bild, 2, 4, 6, 8, 10, 12, 1);
    const tbitmapdaten &b = bitmappool[poolindizes[p]];
    EXPECT_EQ(getobjekttyp(p), otBitmap);
    EXPECT_EQ(b.x1, 1);
    EXPECT_EQ(b.y3, 6);
    EXPECT_EQ(b.transparenterhintergrund, 1);
    EXPECT_EQ(b.maskevorhanden, 0);
    EXPECT_EQ(b.cachegueltig, 0);
    EXPECT_TRUE(b.bild.startsWith("\x89PNG"));
    // The fast zlib level: the FLEVEL bits of the picture data's zlib header read 0.
    const qsizetype idat = b.bild.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    EXPECT_EQ(static_cast<unsigned char>(b.bild[idat + 5]) >> 6, 0);
    const QImage zurueck = QImage::fromData(b.bild, "PNG");
    EXPECT_EQ(zurueck.convertToFormat(QImage::Format_RGB32), bild);

    makrobitmapmodus = 1;
    EXPECT_EQ(getobjekttyp(bitmaperzeugen(bild, 0, 0, 1, 1, 1, 0, 0)), otPixelflaeche);
    EXPECT_EQ(makrobitmapmodus, 0);
    werkzeug = wzPixelfuellen;
    EXPECT_EQ(getobjekttyp(bitmaperzeugen(bild, 0, 0, 1, 1, 1, 0, 0)), otPixelflaeche);
    werkzeug = wzKein;

    makrobitmapmodus = 2;
    const std::int32_t s = bitmapausstromerzeugen(b.bild, 2, 2, 2, 2, 2, 2, 0);
    EXPECT_EQ(getobjekttyp(s), otPixelflaeche);
    EXPECT_EQ(makrobitmapmodus, 2) << "the reader's flag stays";
    EXPECT_EQ(bitmappool[poolindizes[s]].bild, b.bild);
    makrobitmapmodus = 0;
}

TEST_F(Erzeuger, MetafileDuplicateKeepsBytesAndStoredCornersExactly)
{
    zoomfaktor = 0.3; // dividing and multiplying by it back would not give the same bits
    const std::int32_t p = metafileerzeugen(QByteArray("\x01\x00\x00\x00EMF", 7), 0.7, 1.1, 2.9,
                                            3.3, 5.1, 7.7);
    const std::int32_t q = metafileduplizieren(p);
    ASSERT_EQ(q, 2);
    const tmetafiledaten &a = metafilepool[poolindizes[p]];
    const tmetafiledaten &b = metafilepool[poolindizes[q]];
    EXPECT_EQ(getobjekttyp(q), otMetafile);
    EXPECT_EQ(b.bild, a.bild);
    EXPECT_TRUE(bitgleich(b.x1, a.x1));
    EXPECT_TRUE(bitgleich(b.y2, a.y2));
    EXPECT_TRUE(bitgleich(b.x3, a.x3));
    EXPECT_NE(poolindizes[p], poolindizes[q]);
}

TEST_F(Erzeuger, TextLinesLoseOneCarriageReturnAndStylesFitTheirLine)
{
    struct Fall { const char *zeile, *stil, *gespeichert, *gespeichertstil; };
    const Fall faelle[] = {{"AB\r", "123", "AB", "12"},  {"ABC", "1", "ABC", "100"},
                           {"A\rB", "xyz", "AB", "xz"},  {"AB", "12345", "AB", "12"},
                           {"\r", "", "", ""},           {"A\rB\r", "1234", "A\rB", "123"},
                           {"", "9", "", ""},           {"AB\r", "1", "AB", "00"}};
    std::uint8_t n = 0;
    for (const Fall &f : faelle) {
        ++n;
        textzeilen[n] = QString::fromLatin1(f.zeile);
        textzeilenstile[n] = QString::fromLatin1(f.stil);
    }
    const std::int32_t p = texterzeugen(QStringLiteral("Arial"), n, 10, 20, -33.5f, 3.5f, 45, 1,
                                        0xFF, 0xFF00, 1, 2, 3, 120);
    ASSERT_EQ(getobjekttyp(p), otText);
    const Tfliestextdaten &t = textpool[poolindizes[p]];
    for (std::uint8_t j = 1; j <= n; ++j) {
        const Fall &f = faelle[j - 1];
        EXPECT_EQ(t.zeilen[j], QString::fromLatin1(f.gespeichert)) << int(j);
        EXPECT_EQ(t.stile[j], QString::fromLatin1(f.gespeichertstil)) << int(j);
        EXPECT_EQ(textzeilen[j], t.zeilen[j]) << "buffers changed in place";
        EXPECT_EQ(textzeilenstile[j], t.stile[j]);
    }
    EXPECT_EQ(t.zeilenanzahl, n);
    EXPECT_EQ(t.x, 105);
    EXPECT_EQ(t.y, 210);
    EXPECT_EQ(t.breite, 33.5f);
    EXPECT_EQ(t.gemessenebreite, -33.5f);
    EXPECT_EQ(t.fontname, QStringLiteral("Arial"));
    EXPECT_EQ(t.winkel, 45);
    EXPECT_EQ(t.stilbyte3, 3);
    EXPECT_EQ(t.zeilenabstand, 120);
    EXPECT_EQ(t.planteil, 5);
    for (std::uint8_t j = 1; j <= n; ++j)
        textzeilen[j].clear(), textzeilenstile[j].clear();
}

TEST_F(Erzeuger, CommentIsATextOfItsOwnTypeAndReplacingKeepsTheLayer)
{
    textzeilen[1] = QStringLiteral("alt");
    textzeilenstile[1] = QStringLiteral("000");
    const std::int32_t p = kommentarerzeugen(QStringLiteral("Arial"), 1, 0, 0, 5, 2, 0, 0, 0, 0,
                                             0, 0, 0, 0);
    EXPECT_EQ(getobjekttyp(p), otKommentar);
    aktivesplanteil = 9;
    textzeilen[1] = QStringLiteral("neu\r");
    textzeilenstile[1] = QStringLiteral("1");
    textzeilen[2] = QStringLiteral("zwei");
    textzeilenstile[2] = QStringLiteral("2222");
    geaendert = 0;
    textersetzen(p, QStringLiteral("Courier New"), 40, 60, -7, 4, 90, 2, 2, 1, 2, 0, 0, 0, 0);
    const Tfliestextdaten &t = textpool[poolindizes[p]];
    EXPECT_EQ(t.zeilen[1], QStringLiteral("neu\r")) << "copied unchanged";
    EXPECT_EQ(t.stile[1], QStringLiteral("1"));
    EXPECT_EQ(t.zeilen[2], QStringLiteral("zwei"));
    EXPECT_EQ(t.zeilenanzahl, 2);
    EXPECT_EQ(t.x, 20) << "× zoom only";
    EXPECT_EQ(t.y, 30);
    EXPECT_EQ(t.breite, 7);
    EXPECT_EQ(t.gemessenebreite, -7);
    EXPECT_EQ(t.planteil, 5);
    EXPECT_EQ(t.fontname, QStringLiteral("Courier New"));
    EXPECT_EQ(geaendert, 1);
    for (int j = 1; j <= 2; ++j)
        textzeilen[j].clear(), textzeilenstile[j].clear();
}

TEST_F(Erzeuger, PolygonSlotSearchFromOneFindsTheLowestFreedSlot)
{
    for (int i = 0; i < 5; ++i) {
        punkte({{0, 0}, {1, 1}});
        polygonerzeugen(0, 0);
    }
    objektdatenfreigeben(4);
    objektdatenfreigeben(2);
    punkte({{0, 0}, {1, 1}});
    EXPECT_EQ(poolindizes[polygonerzeugen(0, 0)], 2);
    punkte({{0, 0}, {1, 1}});
    EXPECT_EQ(poolindizes[polygonerzeugen(0, 0)], 4);
    punkte({{0, 0}, {1, 1}});
    EXPECT_EQ(poolindizes[polygonerzeugen(0, 0)], 6);
    for (std::int32_t p : {2, 4}) // entries whose records went to the new objects
        setobjekttyp(p, 0);
}

class Bemassung : public Erzeuger {
protected:
    void SetUp() override
    {
        Erzeuger::SetUp();
        masslinienstift = masshilfslinienstift = massbegrenzungsstift = 2;
        masshilfslinienlaenge = 2.5f;
        masslinienabstand = 10;
        kettenmasszaehler = 0;
        kotendarstellung = 0;
        massdarstellungsart = 0;
    }
    void TearDown() override
    {
        Erzeuger::TearDown();
        masslinienstift = masshilfslinienstift = massbegrenzungsstift = 0;
        masshilfslinienlaenge = 0;
        masslinienabstand = 0;
        masseingabetext.clear();
        toleranzoben.clear();
        massfont.clear();
        kotenbezug = kotengroesse = 0;
        massgefuellt = dezimalenglisch = zeichenm = 0;
        masszahlwert = 0;
    }
    static const tmessdaten &mass(std::int32_t p) { return bemassungspool[poolindizes[p]]; }
};

TEST_F(Bemassung, CoincidingPointsCreateNothingExceptALevelMarkWithItsOwnX4)
{
    struct Fall { std::uint8_t art; double x4; bool erzeugt; };
    const Fall faelle[] = {{1, 5, false}, {10, 5, false}, {12, 5, true}, {13, 5, true},
                           {12, 3, false}};
    for (const Fall &f : faelle) {
        const std::int32_t vorher = objektanzahl;
        geaendert = 0;
        const std::int32_t p = bemassungerzeugen(f.art, 0, 3, 4, 3, 4, 0, 0, f.x4, 0, 0, 0);
        EXPECT_EQ(p != 0, f.erzeugt) << int(f.art);
        EXPECT_EQ(objektanzahl, vorher + (f.erzeugt ? 1 : 0)) << int(f.art);
        EXPECT_EQ(geaendert, f.erzeugt ? 1 : 0) << int(f.art);
    }
}

TEST_F(Bemassung, PointsAreConvertedTheVectorOfKindTenOnlyScaled)
{
    const std::int32_t p = bemassungerzeugen(1, 7, 0, 0, 10, 0, 0, 4, 2, 2, 6, 8);
    EXPECT_EQ(mass(p).x2, 105);
    EXPECT_EQ(mass(p).y3, 202);
    EXPECT_EQ(mass(p).x4, 101);
    EXPECT_EQ(mass(p).x5, 103);
    EXPECT_EQ(mass(p).y5, 204);
    EXPECT_EQ(mass(p).farbe, 7);
    const std::int32_t q = bemassungerzeugen(10, 0, 0, 0, 10, 0, 0, 4, 2, -6, 6, 0);
    EXPECT_EQ(mass(q).x4, 1);
    EXPECT_EQ(mass(q).y4, -3);
    EXPECT_EQ(mass(q).x5, 0) << "point 5 needs both coordinates";
    EXPECT_EQ(mass(q).y5, 0);
}

TEST_F(Bemassung, PensOutsideTheRangeBecomeThreeAlsoInTheSettings)
{
    masslinienstift = 30;
    masshilfslinienstift = 25;
    massbegrenzungsstift = 24;
    const std::int32_t p = bemassungerzeugen(1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(mass(p).masslinienstift, 3);
    EXPECT_EQ(mass(p).hilfslinienstift, 3);
    EXPECT_EQ(mass(p).begrenzungsstift, 24);
    EXPECT_EQ(masslinienstift, 3);
    EXPECT_EQ(masshilfslinienstift, 3);
    EXPECT_EQ(massbegrenzungsstift, 24);
}

TEST_F(Bemassung, SettingsAreTakenOverAndTheValueIsReset)
{
    masseingabetext = QStringLiteral("2,50");
    toleranzoben = QStringLiteral("+0.1");
    massfont = QStringLiteral("Arial");
    massgefuellt = 1;
    zeichenm = 1;
    dezimalenglisch = 1;
    masszahlwert = 12.5;
    kotenbezug = 3.25;
    kotengroesse = 4;
    kotendarstellung = 1;
    massdarstellungsart = 2;
    const std::int32_t p = bemassungerzeugen(2, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(mass(p).masstext, QStringLiteral("2,50"));
    EXPECT_EQ(mass(p).toleranzoben, QStringLiteral("+0.1"));
    EXPECT_EQ(mass(p).fontname, QStringLiteral("Arial"));
    const std::uint8_t optionen[11] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(mass(p).optionen[i], optionen[i]) << i;
    EXPECT_EQ(mass(p).darstellungsart, 1);
    EXPECT_EQ(mass(p).kotenbezug, 0) << "only level marks";
    EXPECT_EQ(mass(p).hilfslinienlaenge, 2.5f);
    EXPECT_EQ(mass(p).vortext, QString());
    EXPECT_EQ(masszahlwert, 0);
    const std::int32_t k = bemassungerzeugen(12, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0);
    EXPECT_EQ(mass(k).darstellungsart, 2);
    EXPECT_EQ(mass(k).kotenbezug, 3.25);
    EXPECT_EQ(mass(k).kotengroesse, 4);
}

TEST_F(Bemassung, ChainToolSpacesItsExtensionLines)
{
    werkzeug = wzMehrfachbemassung;
    const float laengen[] = {2.5f, 12.5f, 22.5f};
    for (float l : laengen) {
        const std::int32_t p = bemassungerzeugen(3, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(mass(p).hilfslinienlaenge, l);
    }
    EXPECT_EQ(kettenmasszaehler, 3);
}

} // namespace
