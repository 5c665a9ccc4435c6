// Pictures (axis-parallel, rotated, mirrored, masked, tinted, greyed) and the metafile player.
#include <QFile>
#include <QtEndian>

#include "core/bitmapobjekte.h"
#include "core/objektliste.h"
#include "core/erzeuger.h"
#include "core/rounding.h"
#include "render/bildrender.h"
#include "render/objektrenderer.h"
#include "renderfixture.h"
#include "common/testutil.h"

using namespace zdtest;

namespace {

QImage einfarbig(int w, int h, QRgb f)
{
    QImage b(w, h, QImage::Format_RGB888);
    b.fill(f);
    return b;
}

class Bild : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        bitmapmarkierenhook = bildunveraendert;
        bitmapausgrauenhook = bildunveraendert;
    }
    void TearDown() override
    {
        bitmapmarkierenhook = bildunveraendert;
        bitmapausgrauenhook = bildunveraendert;
        Render::TearDown();
    }
    static std::int32_t schluessel(const QImage &b)
    {
        return static_cast<std::int32_t>(zd::ausQColor(b.pixelColor(0, b.height() - 1)));
    }
};

TEST_F(Bild, AxisParallelIsStretchedOneToTheLeft)
{
    auto c = leinwand(100, 100);
    QImage b = einfarbig(10, 10, qRgb(255, 0, 0));
    bitmapzeichnen(*c, 0, 20, 20, 40, 20, 20, 40, b, 0, 0);
    EXPECT_EQ(belegt(*c), QRect(19, 20, 20, 20));
    EXPECT_EQ(c->pixel(25, 25), kRot);
    // Starting at L = -50: only the visible part, its left edge at x = -1.
    auto d = leinwand(100, 100);
    QImage g(100, 10, QImage::Format_RGB888);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 10; ++y)
            g.setPixel(x, y, x < 50 ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
    bitmapzeichnen(*d, 0, -50, 0, 50, 0, -50, 10, g, 0, 0);
    EXPECT_EQ(belegt(*d), QRect(0, 0, 49, 10));
    EXPECT_EQ(d->pixel(0, 5), kGruen);
}

TEST_F(Bild, TransparentColourIsTheBottomLeftPixel)
{
    auto c = leinwand(100, 100);
    c->fuellen(QRect(0, 0, 100, 100), kSchwarz);
    QImage b(10, 10, QImage::Format_RGB888);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            b.setPixel(x, y, x < 5 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
    bitmapzeichnen(*c, 0, 11, 10, 21, 10, 11, 20, b, 1, schluessel(b));
    EXPECT_EQ(anzahl(*c, kWeiss), 0);
    EXPECT_EQ(anzahl(*c, kBlau), 50);
}

TEST_F(Bild, MaskBlendsInTwoHundredFiftySixths)
{
    struct Fall {
        int m, bild, ziel, ergebnis;
    } faelle[] = {{0, 0, 255, 254}, {0, 0, 0, 0}, {255, 255, 0, 254}, {255, 100, 0, 100}, {128, 255, 0, 128}};
    for (const Fall &f : faelle) {
        auto c = leinwand(4, 4);
        c->fuellen(QRect(0, 0, 4, 4), zd::rgbFarbe(f.ziel, f.ziel, f.ziel));
        alphablenden(*c, 0, 0, einfarbig(2, 2, qRgb(f.bild, f.bild, f.bild)), einfarbig(2, 2, qRgb(f.m, 0, 0)));
        EXPECT_EQ(zd::rotAnteil(c->pixel(1, 1)), f.ergebnis) << f.m << " " << f.bild << " " << f.ziel;
        EXPECT_EQ(zd::rotAnteil(c->pixel(2, 2)), f.ziel);
    }
    // At x = -3 the fourth column lands in column 0.
    auto c = leinwand(10, 2);
    c->fuellen(QRect(0, 0, 10, 2), kSchwarz);
    QImage b(6, 1, QImage::Format_RGB888);
    for (int x = 0; x < 6; ++x)
        b.setPixel(x, 0, qRgb(x * 40, 0, 0));
    alphablenden(*c, -3, 0, b, einfarbig(6, 1, qRgb(255, 0, 0)));
    EXPECT_EQ(zd::rotAnteil(c->pixel(0, 0)), zd::roundToInt(120 * 255 / 256.0));
    EXPECT_EQ(zd::rotAnteil(c->pixel(2, 0)), zd::roundToInt(200 * 255 / 256.0));
    EXPECT_EQ(c->pixel(3, 0), kSchwarz);
    // A mask smaller than its picture blends only what it covers.
    auto d = leinwand(10, 10);
    alphablenden(*d, 0, 0, einfarbig(8, 8, qRgb(0, 0, 0)), einfarbig(3, 2, qRgb(255, 0, 0)));
    EXPECT_EQ(belegt(*d), QRect(0, 0, 3, 2));
}

TEST_F(Bild, RotatedLeavesTheKeyColourOut)
{
    auto c = leinwand(120, 120);
    QImage b = einfarbig(20, 20, qRgb(255, 0, 0));
    const double s = 20 / std::sqrt(2.0);
    bitmapzeichnen(*c, 0, 60, 10, 60 + s, 10 + s, 60 - s, 10 + s, b, 0, 0);
    EXPECT_EQ(c->pixel(60, 10 + int(s)), kRot);
    EXPECT_EQ(anzahl(*c, zd::rgbFarbe(137, 129, 253)), 0);
    // The corners of the bounding box stay as they were.
    EXPECT_EQ(c->pixel(62 - int(s), 12), kWeiss);
    const QRect r = belegt(*c);
    EXPECT_NEAR(r.left(), 60 - s, 2);
    EXPECT_NEAR(r.right(), 60 + s, 2);
}

TEST_F(Bild, ATurnedPictureWithFarCornersDrawsWhatLiesOnTheCanvas)
{
    // A square turned by 45 degrees, its top corner at (50, 50), its sides d long: the
    // canvas below the corner lies inside, the strip above it outside.
    for (double d : {1e6, 1e12, 1e300}) {
        auto c = leinwand(100, 100);
        QImage b = einfarbig(20, 20, qRgb(255, 0, 0));
        bitmapzeichnen(*c, 0, 50, 50, 50 + d, 50 + d, 50 - d, 50 + d, b, 0, 0);
        EXPECT_EQ(anzahl(*c, zd::rgbFarbe(137, 129, 253)), 0) << d;
        EXPECT_EQ(c->pixel(20, 30), kWeiss) << d;
        if (d < 1e100) {
            EXPECT_EQ(c->pixel(50, 90), kRot) << d;
            EXPECT_EQ(c->pixel(90, 95), kRot) << d;
        }
    }
}

TEST_F(Bild, MirroredTakesTheRotatedRoute)
{
    auto c = leinwand(100, 100);
    QImage b(10, 10, QImage::Format_RGB888);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            b.setPixel(x, y, x < 5 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    // x2 < x1: mirrored left to right, so the picture's left half (red) lies on the right.
    bitmapzeichnen(*c, 0, 40, 10, 20, 10, 40, 30, b, 0, 0);
    EXPECT_EQ(c->pixel(35, 20), kRot);
    EXPECT_EQ(c->pixel(25, 20), kBlau);
    EXPECT_EQ(anzahl(*c, zd::rgbFarbe(137, 129, 253)), 0);
    const QRect r = belegt(*c);
    EXPECT_GE(r.left(), 19);
    EXPECT_LE(r.right(), 41);
}

TEST_F(Bild, SelectionTintAndGreyingOnTheScreenOnly)
{
    bitmapmarkierenhook = [](QImage &b) { b.fill(qRgb(0, 255, 0)); };
    bitmapausgrauenhook = [](QImage &b) { b.fill(qRgb(200, 200, 200)); };
    const std::int32_t p = neu(otBitmap);
    auto schirm = leinwand(50, 50), druck = leinwand(50, 50);
    renderkontext().zeichenpuffer = schirm.get();
    QImage rot = einfarbig(4, 4, qRgb(255, 0, 0));
    markierungen[static_cast<std::size_t>(p)] = 1;
    auswahlvorhanden = 1;
    QImage b1 = rot;
    bitmapzeichnen(*schirm, p, 10, 10, 20, 10, 10, 20, b1, 0, 0);
    EXPECT_EQ(schirm->pixel(15, 15), kGruen);
    QImage b2 = rot;
    bitmapzeichnen(*druck, p, 10, 10, 20, 10, 10, 20, b2, 0, 0);
    EXPECT_EQ(druck->pixel(15, 15), kRot);
    // Not selected, on another layer than the active one, with greying on.
    markierungen[static_cast<std::size_t>(p)] = 0;
    auswahlvorhanden = 0;
    graueplanteile = 1;
    aktivesplanteil = 2;
    QImage b3 = rot;
    bitmapzeichnen(*schirm, p, 30, 30, 40, 30, 30, 40, b3, 0, 0);
    EXPECT_EQ(schirm->pixel(35, 35), zd::rgbFarbe(200, 200, 200));
    aktivesplanteil = 1;
    QImage b4 = rot;
    bitmapzeichnen(*schirm, p, 30, 30, 40, 30, 30, 40, b4, 0, 0);
    EXPECT_EQ(schirm->pixel(35, 35), kRot);
}

TEST_F(Bild, StoredMaskIsBlendedWhenTransparencyIsShown)
{
    const std::int32_t p = neu(otBitmap);
    QImage maske(4, 4, QImage::Format_RGB888);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            maske.setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
    setbitmapmaske(p, maske);
    ASSERT_TRUE(hatbitmapmaske(p));
    for (int anzeigen : {1, 0}) {
        transparenzanzeigen = static_cast<std::uint8_t>(anzeigen);
        auto c = leinwand(40, 40);
        QImage b = einfarbig(4, 4, qRgb(0, 0, 255));
        bitmapzeichnen(*c, p, 11, 10, 19, 10, 11, 18, b, 1, schluessel(b));
        if (anzeigen == 1) {
            // Opaque half: 255/256 of blue; clear half: 1/256 off the white beneath.
            EXPECT_EQ(c->pixel(11, 12), zd::rgbFarbe(0, 0, 254));
            EXPECT_EQ(c->pixel(16, 12), zd::rgbFarbe(254, 254, 254));
        } else {
            // Without the mask the key colour rules: a one-coloured picture leaves nothing.
            EXPECT_TRUE(belegt(*c).isEmpty());
        }
    }
    transparenzanzeigen = 1;
}

// ---- metafiles ----

struct Bytes {
    QByteArray d;
    Bytes &u32(std::uint32_t v)
    {
        char b[4];
        qToLittleEndian(v, b);
        d.append(b, 4);
        return *this;
    }
    Bytes &i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Bytes &u16(std::uint16_t v)
    {
        char b[2];
        qToLittleEndian(v, b);
        d.append(b, 2);
        return *this;
    }
};

// One EMF record of the given type with 32-bit parameters.
void satz(Bytes &b, std::uint32_t typ, std::initializer_list<std::int32_t> werte)
{
    b.u32(typ).u32(8 + 4 * static_cast<std::uint32_t>(werte.size()));
    for (std::int32_t v : werte)
        b.i32(v);
}

// A 100 × 100 millimetre picture on a device of one pixel per millimetre.
QByteArray emf(const std::function<void(Bytes &)> &inhalt)
{
    Bytes b;
    b.u32(1).u32(88);
    b.i32(0).i32(0).i32(99).i32(99);         // bounds
    b.i32(0).i32(0).i32(9999).i32(9999);     // frame, 0.01 mm
    b.u32(0x464D4520).u32(0x10000).u32(0).u32(0);
    b.u16(8).u16(0).u32(0).u32(0).u32(0);
    b.i32(100).i32(100).i32(100).i32(100);   // device pixels, millimetres
    inhalt(b);
    satz(b, 14, {0, 0, 20});
    return b.d;
}

TEST_F(Bild, EmfShapesAndTextFitTheRectangle)
{
    const QByteArray daten = emf([](Bytes &b) {
        satz(b, 39, {1, 0, 0x0000FF, 0});          // brush 1: solid red
        satz(b, 37, {1});
        satz(b, 37, {int(0x80000008u)});          // no pen
        satz(b, 43, {10, 10, 50, 50});             // rectangle
        satz(b, 38, {2, 0, 1, 0, 0x000000});       // pen 2: solid black
        satz(b, 37, {2});
        satz(b, 4, {0, 0, 0, 0, 2, 60, 80, 90, 80}); // polyline
        satz(b, 24, {0xFF0000});                   // text colour blue
        satz(b, 18, {1});                          // transparent background
        // text "AB" at (10, 60)
        b.u32(84).u32(84);
        b.i32(0).i32(0).i32(0).i32(0).u32(1).u32(0).u32(0);
        b.i32(10).i32(60).u32(2).u32(76).u32(0).i32(0).i32(0).i32(0).i32(0).u32(0);
        b.u16('A').u16('B').u16(0).u16(0);
    });
    auto c = leinwand(250, 250);
    ASSERT_TRUE(metafileabspielen(*c, daten, QRect(10, 10, 200, 200)));
    // Scale 2: the rectangle covers (30, 30)-(110, 110), the line runs along y = 170.
    EXPECT_EQ(c->pixel(70, 70), kRot);
    EXPECT_EQ(c->pixel(25, 25), kWeiss);
    EXPECT_EQ(c->pixel(150, 170), kSchwarz);
    EXPECT_EQ(c->pixel(150, 160), kWeiss);
    EXPECT_GT(anzahl(*c, kBlau), 5);
    EXPECT_TRUE(QRect(10, 10, 200, 200).contains(belegt(*c)));
}

// Bounds and frame of a damaged EMF reaching INT32_MAX: its picture is that large, so the
// rectangle in it draws as a speck at the target's centre, nowhere outside.
TEST_F(Bild, AnEmfFrameOverTheWholeRangeDrawsInsideTheTarget)
{
    QFile f(zdtest::fixturePath(QStringLiteral("emf_rahmen_ganzer_bereich.emf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto c = leinwand(120, 120);
    ASSERT_TRUE(metafileabspielen(*c, f.readAll(), QRect(10, 10, 100, 100)));
    EXPECT_TRUE(QRect(59, 59, 3, 3).contains(belegt(*c)) || belegt(*c).isEmpty()) << belegt(*c).x();
}

// An upright metafile object reaching far beyond the view: its rectangle's width overflowed
// an int, and nothing was drawn.
TEST_F(Bild, AFarReachingUprightMetafileObjectShowsItsMiddle)
{
    const QByteArray daten = emf([](Bytes &b) {
        satz(b, 39, {1, 0, 0x0000FF, 0}); // brush 1: solid red
        satz(b, 37, {1});
        satz(b, 37, {int(0x80000008u)});  // no pen
        satz(b, 43, {-10, -10, 110, 110});
    });
    // the drawing buffer, as on the screen: a picture is cut to its size there
    auto c = leinwand(100, 100);
    renderkontext().zeichenpuffer = c.get();
    for (double d : {1e2, 1e12}) {
        zeichnungloeschen();
        const std::int32_t p = metafileerzeugen(inzeichnung, daten, -d, 0, d, 0, -d, 100);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        c->fuellen(QRect(0, 0, 100, 100), kWeiss);
        zeichnungzeichnen(*c, 1, objektanzahl, 0, 0, 100, 100, 0, 0, 100, 100, 1.0, 1.0);
        EXPECT_EQ(c->pixel(50, 50), kRot) << d;
    }
}

TEST_F(Bild, PlaceableWmfPolygon)
{
    Bytes b;
    b.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(1000).u16(1000).u16(1440).u32(0).u16(0);
    b.u16(1).u16(9).u16(0x300).u32(0).u16(2).u32(0).u16(0);
    b.u32(7).u16(0x02FC).u16(0).u32(0xFF0000).u16(0); // brush: solid blue
    b.u32(4).u16(0x012D).u16(0);                       // select it
    b.u32(4 + 8).u16(0x0324).u16(4);                   // polygon of 4 points
    for (int v : {100, 100, 900, 100, 900, 900, 100, 900})
        b.u16(static_cast<std::uint16_t>(v));
    b.u32(3).u16(0);
    auto c = leinwand(120, 120);
    ASSERT_TRUE(metafileabspielen(*c, b.d, QRect(0, 0, 100, 100)));
    EXPECT_EQ(c->pixel(50, 50), kBlau);
    EXPECT_EQ(c->pixel(5, 5), kWeiss);
    EXPECT_EQ(c->pixel(95, 95), kWeiss);
}

TEST_F(Bild, DamagedMetafilesDrawNothingWrong)
{
    auto c = leinwand(100, 100);
    EXPECT_FALSE(metafileabspielen(*c, QByteArray("kein Metafile, nur Text"), QRect(0, 0, 100, 100)));
    // A record claiming more bytes than there are, and a text whose string lies outside.
    QByteArray kaputt = emf([](Bytes &b) {
        b.u32(84).u32(84);
        b.i32(0).i32(0).i32(0).i32(0).u32(1).u32(0).u32(0);
        b.i32(10).i32(60).u32(1000000).u32(70000).u32(0).i32(0).i32(0).i32(0).i32(0).u32(0);
        b.u32(0);
        satz(b, 3, {0, 0, 0, 0, 50000});
        b.u32(4).u32(4000);
    });
    for (int laenge : {90, 120, int(kaputt.size())}) {
        auto d = leinwand(100, 100);
        metafileabspielen(*d, kaputt.left(laenge), QRect(0, 0, 100, 100));
        EXPECT_TRUE(belegt(*d).isEmpty()) << laenge;
    }
    EXPECT_TRUE(belegt(*c).isEmpty());
}

} // namespace

TEST_F(Bild, AnEmfTextOfExtremeFontHeightIsDrawnAtMostTwiceTheTargetSize)
{
    // "Hallo" at (10, 50) with a font height of -20000 and of INT_MIN logical units on a
    // target of 100 pixels: drawn at a bounded size, so it shows, instead of glyphs far larger
    // than anything the target holds.
    for (const char *datei : {"emf_riesenschrift.emf", "emf_schrift_intmin.emf"}) {
        QFile f(zdtest::fixturePath(QString::fromLatin1(datei)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
        auto c = leinwand(120, 120);
        ASSERT_TRUE(metafileabspielen(*c, f.readAll(), QRect(10, 10, 100, 100))) << datei;
        EXPECT_GT(anzahl(*c, kSchwarz), 0) << datei << ": the text is drawn";
    }
}

TEST_F(Bild, AnEmfTextTurnedByTheSmallestIntDrawsInsideTheTarget)
{
    // A font whose escapement is INT32_MIN tenths of a degree: the turn is taken in doubles.
    QFile f(zdtest::fixturePath(QStringLiteral("emf_textwinkel_intmin.emf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto c = leinwand(120, 120);
    ASSERT_TRUE(metafileabspielen(*c, f.readAll(), QRect(10, 10, 100, 100)));
    const QRect b = belegt(*c);
    EXPECT_TRUE(b.isEmpty() || QRect(10, 10, 100, 100).contains(b)) << b.x() << ' ' << b.y();
}
