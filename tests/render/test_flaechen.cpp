#include "renderfixture.h"

#include "core/objektliste.h"
#include "render/flaechen.h"

using namespace zdtest;

namespace {

class Flaechen : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        bildaufbaubreite = 100;
        bildaufbauhoehe = 100;
        stiftbreitenanzeigen = 0;
    }
    // A closed rectangle in the point buffers; returns its count (closing point included).
    static std::uint16_t rechteck(double l, double o, double r, double u)
    {
        const double x[5] = {l, r, r, l, l}, y[5] = {o, o, u, u, o};
        for (int i = 0; i < 5; ++i) {
            punktex[i + 1] = x[i];
            punktey[i + 1] = y[i];
        }
        return 5;
    }
    // Fills the canvas with one colour.
    static void grund(Leinwand &c, zd::Farbe f) { c.fuellen(QRect(0, 0, c.breite(), c.hoehe()), f); }
};

} // namespace

TEST_F(Flaechen, SolidFillWithBorder)
{
    auto c = leinwand(100, 100);
    const auto n = rechteck(20, 20, 60, 50);
    flaechefuellen(*c, n, 1, -1, static_cast<std::int32_t>(kGruen), QString(), 1, static_cast<std::int32_t>(kRot), 0);
    EXPECT_EQ(c->pixel(40, 35), kGruen);
    EXPECT_EQ(c->pixel(20, 35), kRot);
    EXPECT_EQ(c->pixel(40, 20), kRot);
    EXPECT_EQ(c->pixel(10, 10), kWeiss);
    EXPECT_EQ(c->stift().stil, zd::StiftStil::Solid);
}

TEST_F(Flaechen, OutlineOnlyForPositiveStyles)
{
    // Style 5 with a hatch name: only the outline, in the fill colour.
    auto c = leinwand(100, 100);
    const auto n = rechteck(20, 20, 60, 50);
    flaechefuellen(*c, n, 1, 5, static_cast<std::int32_t>(kGruen), QStringLiteral("Beton"), 0, 0, 0);
    EXPECT_EQ(c->pixel(40, 35), kWeiss);
    EXPECT_EQ(c->pixel(20, 35), kGruen);
    EXPECT_EQ(anzahl(*c, kSchwarz), 0);
}

TEST_F(Flaechen, TransparencyBlendsToTheExactChannelValue)
{
    // new = round((t × fill + (255 − t) × old) ÷ 256), halves to even.
    struct Fall { std::uint8_t t; zd::Farbe fuellung, grund; zd::Farbe erwartet; };
    const Fall faelle[] = {
        {255, kWeiss, kSchwarz, zd::rgbFarbe(254, 254, 254)},
        {128, kWeiss, kSchwarz, zd::rgbFarbe(128, 128, 128)}, // 127.5 to even
        {1, kWeiss, kSchwarz, zd::rgbFarbe(1, 1, 1)},
        {64, zd::rgbFarbe(200, 100, 0), zd::rgbFarbe(0, 50, 250), zd::rgbFarbe(50, 62, 187)},
    };
    for (const Fall &f : faelle) {
        auto c = leinwand(100, 100);
        grund(*c, f.grund);
        Leinwand arbeit(QSize(100, 100));
        transparenzbitmap = &arbeit;
        const auto n = rechteck(20, 20, 60, 50);
        flaechefuellen(*c, n, 1, -1, static_cast<std::int32_t>(f.fuellung), QString(), 0, 0, f.t);
        EXPECT_EQ(c->pixel(40, 35), f.erwartet) << int(f.t);
        EXPECT_EQ(c->pixel(70, 70), f.grund) << int(f.t);
        transparenzbitmap = nullptr;
    }
}

TEST_F(Flaechen, KeyColourIsNeverBlended)
{
    auto c = leinwand(100, 100);
    grund(*c, kSchwarz);
    Leinwand arbeit(QSize(100, 100));
    transparenzbitmap = &arbeit;
    const auto n = rechteck(20, 20, 60, 50);
    flaechefuellen(*c, n, 1, -1, static_cast<std::int32_t>(zd::rgbFarbe(254, 2, 253)), QString(), 0, 0, 200);
    EXPECT_EQ(anzahlnicht(*c, kSchwarz), 0);
    transparenzbitmap = nullptr;
}

TEST_F(Flaechen, SmallWorkPictureBlendsItsCornerOnly)
{
    // The printer's work picture is 2 × 2: only pixels (0, 0) to (1, 1) can change.
    auto c = leinwand(50, 50);
    grund(*c, kSchwarz);
    Leinwand arbeit(QSize(2, 2));
    transparenzbitmap = &arbeit;
    const auto n = rechteck(0, 0, 40, 40);
    flaechefuellen(*c, n, 1, -1, static_cast<std::int32_t>(kWeiss), QString(), 0, 0, 255);
    EXPECT_EQ(c->pixel(1, 1), zd::rgbFarbe(254, 254, 254));
    EXPECT_EQ(c->pixel(2, 2), kSchwarz);
    transparenzbitmap = nullptr;
}

TEST_F(Flaechen, PolygonIsClippedAroundTheSurface)
{
    auto c = leinwand(100, 100);
    const auto n = rechteck(-500, 20, 60, 50);
    flaechefuellen(*c, n, 1, -1, 0, QString(), 0, 0, 0);
    EXPECT_EQ(punktanzahl, 5);
    double minx = 0;
    for (int i = 1; i <= 5; ++i)
        minx = std::min(minx, punktex[i]);
    EXPECT_EQ(minx, -50.0);
    EXPECT_EQ(punktex[5], punktex[1]);
    EXPECT_EQ(punktey[5], punktey[1]);
    EXPECT_EQ(c->pixel(0, 35), kSchwarz);

    // Macros draw unclipped.
    makrozeichnen = 1;
    rechteck(-500, 20, 60, 50);
    punktanzahl = 0;
    flaechefuellen(*c, 5, 1, -1, 0, QString(), 0, 0, 0);
    EXPECT_EQ(punktex[1], -500.0);
}

TEST_F(Flaechen, HatchBranchWithBordersOnly)
{
    // Hatches hidden, borders shown: the background and the border are drawn.
    schraffurensichtbar = 0;
    randsichtbar = 1;
    schraffurflag = 1;
    schraffurfarbe = static_cast<std::int32_t>(kGruen);
    auto c = leinwand(100, 100);
    auto n = rechteck(20, 20, 60, 50);
    flaechefuellen(*c, n, 1, -101, 0, QStringLiteral("Beton"), 1, static_cast<std::int32_t>(kRot), 0);
    EXPECT_EQ(c->pixel(40, 35), kGruen);
    EXPECT_EQ(c->pixel(20, 35), kRot);

    // An area of 2 × 50 pixels gets no border; during a DWG export it does.
    auto d = leinwand(100, 100);
    schraffurflag = 0;
    n = rechteck(20, 20, 22, 70);
    flaechefuellen(*d, n, 1, -101, 0, QStringLiteral("Beton"), 1, static_cast<std::int32_t>(kRot), 0);
    EXPECT_EQ(anzahl(*d, kRot), 0);
    dwgexportaktiv = 1;
    n = rechteck(20, 20, 22, 70);
    flaechefuellen(*d, n, 1, -101, 0, QStringLiteral("Beton"), 1, static_cast<std::int32_t>(kRot), 0);
    EXPECT_GT(anzahl(*d, kRot), 0);
}

TEST_F(Flaechen, TextureFillsWithItsTiles)
{
    // A 2 × 1 texture, left half red, right half blue, at 0.25 mm per pixel: 256 × 128 tiles.
    QImage t(2, 1, QImage::Format_RGB32);
    t.setPixel(0, 0, qRgb(255, 0, 0));
    t.setPixel(1, 0, qRgb(0, 0, 255));
    renderkontext().textur = [t](int n) { return n == 1 ? t : QImage(); };
    bildaufbauzoom = 0.25;
    objekttextur = 1;
    objekttexturgroesse = 100;
    objekttexturdrehung = 0;
    bildaufbaubreite = bildaufbauhoehe = 400;
    auto c = leinwand(400, 200);
    const auto n = rechteck(0, 0, 399, 199);
    flaechefuellen(*c, n, 1, -1, 0, QString(), 0, 0, 0);
    EXPECT_EQ(c->pixel(10, 10), kRot);
    EXPECT_EQ(c->pixel(200, 10), kBlau);
    EXPECT_EQ(c->pixel(300, 150), kRot); // the second tile starts at 256
    EXPECT_NE(c->pinsel().stil, zd::PinselStil::Bild);
    objekttextur = 0;
}

TEST_F(Flaechen, TextureRotationInQuarterTurns)
{
    // The 256 × 128 tile red | blue. One quarter turn (45 or 90) puts red on top of a
    // 128 × 256 tile; -90 counts as 270, three turns, which puts red at the bottom; 180
    // turns the tile over, blue now on the left.
    QImage t(2, 1, QImage::Format_RGB32);
    t.setPixel(0, 0, qRgb(255, 0, 0));
    t.setPixel(1, 0, qRgb(0, 0, 255));
    renderkontext().textur = [t](int) { return t; };
    bildaufbauzoom = 0.25;
    objekttextur = 1;
    objekttexturgroesse = 100;
    bildaufbaubreite = bildaufbauhoehe = 400;
    struct Fall { std::int16_t drehung; zd::Farbe oben, unten; };
    for (const Fall &f : {Fall{45, kRot, kBlau}, Fall{90, kRot, kBlau}, Fall{-90, kBlau, kRot},
                          Fall{180, kBlau, kBlau}}) {
        objekttexturdrehung = f.drehung;
        auto c = leinwand(120, 250);
        const auto n = rechteck(0, 0, 119, 249);
        flaechefuellen(*c, n, 1, -1, 0, QString(), 0, 0, 0);
        EXPECT_EQ(c->pixel(60, 10), f.oben) << f.drehung;
        EXPECT_EQ(c->pixel(60, 240), f.unten) << f.drehung;
    }
    objekttextur = 0;
}

TEST(Vierteldrehung, TurnsClockwise)
{
    // 3 × 2, rows "abc" / "def" become 2 × 3 rows "da" / "eb" / "fc".
    QImage b(3, 2, QImage::Format_RGB32);
    const QRgb w[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        b.setPixel(i % 3, i / 3, 0xff000000u | w[i]);
    bitmapvierteldrehen(b);
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 3);
    const QRgb e[6] = {4, 1, 5, 2, 6, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.pixel(i % 2, i / 2) & 0xffffffu, e[i]) << i;
}
