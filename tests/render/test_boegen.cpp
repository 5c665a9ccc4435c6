#include "renderfixture.h"

#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "render/boegen.h"
#include "render/flaechen.h"
#include "render/linienstiltabelle.h"

#include <cmath>

using namespace zdtest;

namespace {
class Boegen : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        bildaufbaubreite = bildaufbauhoehe = 200;
    }
    void bogen(Leinwand &c, std::int16_t stift, double r, float s, float e, std::int16_t stil,
               std::int32_t farbe = 0, std::uint8_t rand = 0, std::int32_t randfarbe = 0, std::uint8_t t = 0)
    {
        bogenzeichnen(c, stift, 100, 100, r, r, s, e, 0, stil, farbe, QString(), rand, randfarbe, t);
    }
};
} // namespace

TEST_F(Boegen, CircleOutlineWithThePenWidth)
{
    auto c = leinwand();
    c = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*c, 3, 50, 0, 360, 1);
    // The ring crosses the horizontal through the centre 3 pixels thick at x = 150 and 50.
    EXPECT_EQ(zeile(*c, 100, 146, 154), QStringLiteral("...###..."));
    EXPECT_EQ(zeile(*c, 100, 46, 54), QStringLiteral("...###..."));
    EXPECT_EQ(c->pixel(100, 100), kWeiss);
    const QRect b = belegt(*c);
    EXPECT_NEAR(b.top(), 49, 1);
    EXPECT_NEAR(b.bottom(), 151, 1);
}

TEST_F(Boegen, WallPensOnArcsDrawAsTheHairline)
{
    stiftpixelbreiten[101] = 9;
    stiftpixelbreiten[0] = 1;
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*c, 101, 50, 0, 360, 1);
    EXPECT_EQ(zeile(*c, 100, 146, 154), QStringLiteral("....#...."));
}

TEST_F(Boegen, FilledShapes)
{
    // A full unrotated filled circle is one ellipse; an arc 0..90 a sector from the centre.
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*c, 1, 50, 0, 360, -1, static_cast<std::int32_t>(kGruen));
    EXPECT_EQ(c->pixel(100, 100), kGruen);
    EXPECT_EQ(c->pixel(60, 100), kGruen);
    EXPECT_EQ(c->pixel(100, 140), kGruen);
    EXPECT_EQ(c->pixel(140, 140), kWeiss);

    auto s = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*s, 1, 50, 0, 90, -1, static_cast<std::int32_t>(kGruen));
    EXPECT_EQ(s->pixel(120, 80), kGruen);  // up and right of the centre
    EXPECT_EQ(s->pixel(80, 80), kWeiss);
    EXPECT_EQ(s->pixel(120, 120), kWeiss);
    EXPECT_EQ(s->pixel(80, 120), kWeiss);
    // Start 90, end 450: a closed polygon without the centre, the whole disc.
    auto v = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*v, 1, 50, 90, 450, -1, static_cast<std::int32_t>(kGruen));
    EXPECT_EQ(v->pixel(80, 120), kGruen);
    EXPECT_EQ(v->pixel(100, 100), kGruen);
}

TEST_F(Boegen, TransparentSectorThroughTheAreaFill)
{
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    c->fuellen(QRect(0, 0, 200, 200), kSchwarz);
    Leinwand arbeit(QSize(200, 200));
    transparenzbitmap = &arbeit;
    bogen(*c, 1, 50, 0, 90, -1, static_cast<std::int32_t>(kWeiss), 0, 0, 128);
    EXPECT_EQ(c->pixel(120, 80), zd::rgbFarbe(128, 128, 128));
    EXPECT_EQ(c->pixel(80, 120), kSchwarz);
    transparenzbitmap = nullptr;
}

TEST_F(Boegen, DashedArcs)
{
    // Style 2 with pen 1 (1 pixel): dashes of 8 and gaps of 6 pixels along the arc.
    stiftpixelbreiten[1] = 1;
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*c, 1, 50, 0, 360, 2);
    const int gesetzt = anzahl(*c, kSchwarz);
    auto d = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*d, 1, 50, 0, 360, 1);
    const int voll = anzahl(*d, kSchwarz);
    EXPECT_GT(gesetzt, voll * 4 / 10);
    EXPECT_LT(gesetzt, voll * 8 / 10);

    // Two colours: first the whole arc in the second colour, then the dashes; the flag clears.
    auto z = std::make_unique<Leinwand>(QSize(200, 200));
    objektzweifarbig = 1;
    objektzweitfarbe = static_cast<std::int32_t>(kRot);
    bogen(*z, 1, 50, 0, 90, 2);
    EXPECT_GT(anzahl(*z, kRot), 0);
    EXPECT_GT(anzahl(*z, kSchwarz), 0);
    EXPECT_EQ(objektzweifarbig, 0);
    // No chord joins the end back to the start.
    EXPECT_EQ(z->pixel(125, 75), kWeiss);
}

TEST_F(Boegen, ShortAndReversedArcs)
{
    // 10 to 10.5 degrees: one chord from the start point to the end point.
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*c, 1, 50, 10, 10.5f, 1);
    EXPECT_LE(anzahl(*c, kSchwarz), 2);
    // A circle of 0.1 pixel still draws, within a pixel of its centre.
    auto k = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*k, 1, 0.1, 0, 360, 1);
    EXPECT_LE(anzahl(*k, kSchwarz), 1);
}

TEST_F(Boegen, RubberBandKeepsTheCallersPen)
{
    // While a tool draws its rubber band, style 60 draws as a plain line with the pen as set.
    abbruchflag = 1;
    kreismittelpunkte = 2;
    auto c = std::make_unique<Leinwand>(QSize(200, 200));
    c->setStift(zd::Stift{kBlau, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    bogen(*c, 5, 50, 0, 360, 60, static_cast<std::int32_t>(kRot));
    EXPECT_EQ(c->pixel(150, 100), kBlau);
    EXPECT_EQ(anzahl(*c, kRot), 0);
    EXPECT_EQ(c->pixel(100, 100), kWeiss); // no centre mark
}

TEST_F(Boegen, CentreMarks)
{
    struct Fall { std::uint8_t art; QRect box; };
    for (const Fall &f : {Fall{2, QRect(QPoint(97, 97), QPoint(103, 103))},
                          Fall{3, QRect(QPoint(97, 97), QPoint(103, 103))}}) {
        kreismittelpunkte = f.art;
        auto c = std::make_unique<Leinwand>(QSize(200, 200));
        bogen(*c, 1, 50, 0, 360, 0); // style 0: only the mark
        const QRect b = belegt(*c);
        // Within one pixel: a stroke leaves out one of its end pixels.
        EXPECT_NEAR(b.left(), f.box.left(), 1) << int(f.art);
        EXPECT_NEAR(b.right(), f.box.right(), 1) << int(f.art);
        EXPECT_NEAR(b.top(), f.box.top(), 1) << int(f.art);
        EXPECT_NEAR(b.bottom(), f.box.bottom(), 1) << int(f.art);
    }
}

TEST_F(Boegen, SymbolPatternWalkStops)
{
    // The circle starts at (150, 100) and runs over the top. A station size of a few
    // thousandths of a pixel needs more steps than the walk's limit for the whole turn: the
    // walk stops before it comes round below; at 1e-30 it never leaves the start.
    linienstilmuster[0] = 1;
    linienstilcodes[0] = 1;
    zeichenzoom = 1;
    const struct {
        float abstand;
        bool herum; // the stations come round to the start again
    } faelle[] = {{1e-30f, false}, {0.002f, false}, {0.004f, true}};
    for (const auto &f : faelle) {
        linienstilabstand[0] = f.abstand;
        auto c = std::make_unique<Leinwand>(QSize(200, 200));
        bogen(*c, 1, 50, 0, 360, 12);
        const QRect b = belegt(*c);
        ASSERT_FALSE(b.isEmpty()) << f.abstand;
        EXPECT_EQ(b.right(), 150) << f.abstand;
        EXPECT_EQ(b.bottom() >= 148, f.herum) << f.abstand << " ends at " << b.bottom();
    }
    // A real pattern places its stations along the circle.
    linienstilmuster[0] = 0;
    linienstilcodes[0] = 1;
    auto d = std::make_unique<Leinwand>(QSize(200, 200));
    bogen(*d, 1, 50, 0, 360, 12);
    const QRect b = belegt(*d);
    EXPECT_NEAR(b.left(), 50, 2);
    EXPECT_NEAR(b.right(), 150, 2);
}

TEST_F(Boegen, AnArcOfMoreThanATurnDrawsItsNormalisedArcAtOnce)
{
    // A damaged file's 0..1e12 degrees: drawn as the arc it normalises to, not turn by turn.
    float s = 0, e = 1e12f;
    bogenwinkelnormalisieren(s, e);
    for (std::int16_t stil : {std::int16_t{1}, std::int16_t{-1}}) {
        auto weit = std::make_unique<Leinwand>(QSize(200, 200));
        auto normal = std::make_unique<Leinwand>(QSize(200, 200));
        bogen(*weit, 1, 50, 0, 1e12f, stil);
        bogen(*normal, 1, 50, s, e, stil);
        EXPECT_EQ(weit->bild(), normal->bild()) << stil;
        EXPECT_FALSE(belegt(*weit).isEmpty()) << stil;
    }
}

TEST_F(Boegen, AnArcDrawsTheSameWhicheverArcCameBefore)
{
    // Arcs of other spans, starts and chord steps drawn before must leave no trace in the next.
    struct Art {
        double r;
        float s, e;
    };
    const Art arten[] = {{50, 0, 360}, {50, 0, 90}, {50, 30, 200}, {3, 0, 360}, {0.6, 0, 360}, {12, 10, 370}};
    std::vector<QImage> allein;
    for (const Art &a : arten) {
        auto c = std::make_unique<Leinwand>(QSize(200, 200));
        bogen(*c, 1, a.r, a.s, a.e, 1);
        allein.push_back(c->bild());
        EXPECT_GT(anzahlnicht(*c, kWeiss), 0);
    }
    for (std::size_t i = 0; i < std::size(arten); ++i)
        for (std::size_t j = 0; j < std::size(arten); ++j) {
            auto vorher = std::make_unique<Leinwand>(QSize(200, 200));
            bogen(*vorher, 1, arten[j].r, arten[j].s, arten[j].e, 1);
            auto c = std::make_unique<Leinwand>(QSize(200, 200));
            bogen(*c, 1, arten[i].r, arten[i].s, arten[i].e, 1);
            EXPECT_EQ(c->bild(), allein[i]) << i << " after " << j;
        }
}

TEST_F(Boegen, TheChordEndsOfASmallArcRunFromItsStartToItsEndWithoutRepeats)
{
    // The chain a thin arc is drawn as: its first point the start's pixel, its last the end's
    // (repeating the one before where the last chords reach no new pixel), none else repeated.
    struct Art {
        double cx, cy, rx, ry;
        float s, e, achse;
    };
    const Art arten[] = {{100.3, 50.7, 0.2, 0.3, 0, 360, 0}, {100, 50, 0.2, 0.3, 0, 360, 0},  {100.5, 50.5, 0.4, 0.4, 0, 360, 0},
                         {10.49, 7.51, 1.3, 0.8, 0, 360, 0},  {10.2, 7.9, 1.3, 0.8, 30, 200, 0},
                         {-4.6, 3.3, 2.5, 1.1, 300, 350, 0},  {60.7, 20.1, 6, 4, 10, 370, 0},
                         {60.7, 20.1, 6, 4, 0, 360, 35},      {5.5, 5.5, 1.2, 0.7, 45, 315, 120},
                         {0.25, -0.75, 0.1, 0.1, 0, 360, 0},  {33.3, 44.4, 3, 3, 200, 20, 0}};
    for (const Art &a : arten) {
        SCOPED_TRACE(::testing::Message() << a.cx << "," << a.cy << " " << a.rx << "x" << a.ry << " " << a.s << ".."
                                          << a.e << " turned " << a.achse);
        const QPolygon zug = bogensehnen(a.cx, a.cy, a.rx, a.ry, a.s, a.e, a.achse);
        ASSERT_GE(zug.size(), 2);
        const auto pixel = [&](float t) {
            double c, s, ca, sa;
            winkelwerte(t, c, s);
            winkelwerte(a.achse, ca, sa);
            const double u = a.rx * c, v = -a.ry * s;
            return QPoint(zd::roundToInt(a.cx + u * ca + v * sa), zd::roundToInt(a.cy - u * sa + v * ca));
        };
        EXPECT_EQ(zug.front(), pixel(a.s));
        EXPECT_EQ(zug.back(), pixel(a.e));
        for (qsizetype k = 1; k + 1 < zug.size(); ++k)
            EXPECT_NE(zug[k], zug[k - 1]) << k;
    }
    // An arc within one pixel: that pixel, twice.
    for (const Art &a : {Art{100, 50, 0.2, 0.3, 0, 360, 0}, Art{0.25, -0.75, 0.1, 0.1, 30, 200, 0}}) {
        const QPolygon zug = bogensehnen(a.cx, a.cy, a.rx, a.ry, a.s, a.e, a.achse);
        EXPECT_EQ(zug, QPolygon({QPoint(int(std::lround(a.cx)), int(std::lround(a.cy))),
                                 QPoint(int(std::lround(a.cx)), int(std::lround(a.cy)))}));
    }
}

TEST_F(Boegen, ASymbolArcDrawsOnASmallPictureWhatALargerOneShowsInItsPlace)
{
    // Arcs far larger than a 64 × 64 picture, or just beside it, in symbol styles with filled,
    // shifted and wide elements: the picture shows what the same arc draws in that place on a
    // picture 200 pixels larger on every side, and the canvas ends with the same brush and
    // position. The painter fills a square cut by the picture's edge a pixel short of the uncut
    // one there, so the outermost two pixels are left out.
    struct Fall {
        const char *was;
        double cx, cy, rx, ry;
        float s, e, achse;
        std::uint8_t stift;
        bool zeigt; // in some style
    };
    const Fall faelle[] = {
        {"huge radius through the picture", 32, 32 + 1e5, 1e5, 1e5, 80, 100, 0, 1, true},
        {"huge radius beyond the walk", 32, 32 + 1e7, 1e7, 1e7, 0, 360, 0, 1, false},
        {"full circle through the picture", 32, 532, 500, 500, 0, 360, 0, 1, true},
        {"full circle round the picture", 32, 32, 300, 300, 0, 360, 0, 1, false},
        {"tiny arc at the edge", -0.5, 30, 0.3, 0.3, 0, 360, 0, 1, true},
        {"wide stations beside the edge", -6, 32, 3, 3, 0, 360, 0, 3, true},
        {"bulge rounds to 0", 32, 32 + 1e9, 1e9, 1e9, 89.9999f, 90.0001f, 0, 1, true},
        {"bulge rounds to 0, off the middle", 45.3, 20 + 1e9, 1e9, 1e9, 89.9999f, 90.0001f, 0, 3, true},
        {"turned ellipse", 40, 300, 400, 260, 30, 160, 25, 3, true},
        // Leftwards along the top, stations 11 pixels apart in style 14: its six filled
        // squares beside the picture, its six strokes after them drawn.
        {"filled stations passed, strokes drawn last", 179, 32 + 1e5, 1e5, 1e5, 90, 90.07248f, 0, 1, true},
    };
    stiftbreitenanzeigen = 1;
    stiftpixelbreiten[1] = 1;
    stiftpixelbreiten[3] = 5;
    // User patterns at zoom 1: twelve different elements (strokes, filled squares, circles) 4
    // and 11 units apart, and six filled squares before six strokes 11 apart.
    zeichenzoom = 1;
    linienstilmuster[0] = linienstilmuster[1] = linienstilmuster[2] = 1;
    linienstilabstand[0] = 4;
    linienstilabstand[1] = linienstilabstand[2] = 11;
    const std::uint8_t elemente[12] = {0x21, 0x02, 0x04, 0x08, 0x10, 0x80, 0x41, 0x06, 0x0C, 0x18, 0x81, 0x1E};
    for (int k = 1; k <= 12; ++k) {
        zd::linienstil::setzebenutzercode(12, k, elemente[k - 1]);
        zd::linienstil::setzebenutzercode(13, k, elemente[k - 1]);
        zd::linienstil::setzebenutzercode(14, k, k <= 6 ? 0x21 : 0x02);
    }
    constexpr int kRand = 200;
    for (const Fall &f : faelle) {
        int gezeigt = 0;
        for (const std::int16_t stil : {std::int16_t{99}, std::int16_t{100}, std::int16_t{101}, std::int16_t{121},
                                        std::int16_t{12}, std::int16_t{13}, std::int16_t{14}}) {
            SCOPED_TRACE(::testing::Message() << f.was << ", style " << stil);
            const auto zeichnen = [&](Leinwand &c, double dx) {
                c.setPinsel(zd::Pinsel{kBlau, zd::PinselStil::Clear, QImage()});
                c.moveTo(-7, -7);
                bogenzeichnen(c, f.stift, f.cx + dx, f.cy + dx, f.rx, f.ry, f.s, f.e, f.achse, stil,
                              static_cast<std::int32_t>(kRot), QString(), 0, 0, 0);
            };
            Leinwand klein(QSize(64, 64));
            Leinwand gross(QSize(64 + 2 * kRand, 64 + 2 * kRand));
            zeichnen(klein, 0);
            zeichnen(gross, kRand);
            EXPECT_EQ(klein.bild().copy(2, 2, 60, 60), gross.bild().copy(kRand + 2, kRand + 2, 60, 60));
            EXPECT_EQ(klein.pinsel().stil, gross.pinsel().stil);
            EXPECT_EQ(klein.pinsel().farbe, gross.pinsel().farbe);
            EXPECT_EQ(klein.hintergrundModus(), gross.hintergrundModus());
            EXPECT_EQ(klein.position() + QPoint(kRand, kRand), gross.position());
            gezeigt += anzahlnicht(klein, kWeiss) > 0;
        }
        EXPECT_EQ(gezeigt > 0, f.zeigt) << f.was;
    }
}
