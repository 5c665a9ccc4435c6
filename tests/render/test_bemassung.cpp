#include "renderfixture.h"

#include <cmath>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "render/bemassungrender.h"
#include "render/objektrenderer.h"

using namespace zdtest;

namespace {

void bemassungsstilgrundwerte()
{
    masseingabetext.clear();
    objekttoleranzoben.clear();
    objekttoleranzunten.clear();
    vortextvorgabe.clear();
    nachtextvorgabe.clear();
    objektmassfont = QStringLiteral("Arial");
    objektmasstexthoehe = 10; // 14 pixels at zoom 1
    objekttoleranztexthoehe = 7;
    objektmasstextstil = 0;
    objektmasstextposition = 0;
    objektmassdarstellung = 0;
    objektkeinenullen = 0;
    objektdezimalenglisch = 0;
    objektmasseinheitanzeigen = 0;
    objektzeichentilde = objektzeichenm = objektzeichenradius = 0;
    objektzeichendurchmesserd = objektzeichendurchmesser = objektgradzeichen = 0;
    objekttoleranzplusminus = objekttoleranznichthoch = 0;
    objektplatzmangelrechts = 0;
    masslinieausblenden = 0;
    objektmassstift = objektmasshilfslinienstift = objektmassbegrenzungsstift = 1;
    objektmasslinienstil = 1;
    objektmasslinienueberstand = 0;
    objektmasshilfslinienueberstand = 0;
    objektmasshilfslinienlaenge = 0;
    objektmasslinienende = 1;
    objektmassgefuellt = 0;
    objektmassbegrenzungsgroesse = 8;
    objektmassdarstellungsart = 0;
    objektkotengroesse = 0;
    kotenbreite = 0;
    kotenobjekt = 0;
    masseditiert = 0;
    masseditfarbe = 0x0000FF;
    masseditdrucken = 0;
    editiertemasszahl = 0;
    objektgegraut = 0;
    waagerechtemasszahl = 0;
    massparameter1 = 1;
    massparameter4 = 0;
    bemassungspunkt5x = bemassungspunkt5y = 0;
    einheit = 1;
    einheitenfaktor = 1.0;
    einheitenname = QStringLiteral("mm");
}

zd::Schrift schrift(int hoehe, double winkel = 0)
{
    zd::Schrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -hoehe;
    s.gewicht = 400;
    s.winkel = int(std::lround(winkel * 10));
    return s;
}

// Draws text with the dimension font on a blank canvas of the same size; true when the
// dimension canvas shows the same ink (any colour) around it. With linienfrei, pure black
// pixels off the text are lines crossing a text drawn in the edit colour.
::testing::AssertionResult textstimmt(Leinwand &c, const QString &text, int hoehe, double x, double y,
                                      double winkel = 0, bool linienfrei = false)
{
    Leinwand ref(c.groesse());
    ref.setSchrift(schrift(hoehe, winkel));
    ref.setHintergrundModus(zd::HintergrundModus::Transparent);
    ref.textOut(int(std::nearbyint(x)), int(std::nearbyint(y)), text);
    QRect b = belegt(ref);
    if (b.isEmpty())
        return ::testing::AssertionFailure() << "reference text has no ink";
    b = b.adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(0, 0), c.groesse()));
    for (int yy = b.top(); yy <= b.bottom(); ++yy)
        for (int xx = b.left(); xx <= b.right(); ++xx)
            if ((ref.pixel(xx, yy) != kWeiss) != (c.pixel(xx, yy) != kWeiss)
                && !(linienfrei && ref.pixel(xx, yy) == kWeiss && c.pixel(xx, yy) == kSchwarz))
                return ::testing::AssertionFailure()
                       << "'" << text.toStdString() << "' differs at " << xx << "," << yy;
    return ::testing::AssertionSuccess();
}

int textbreite(const QString &t, int h) { return zd::textmetrik::breite(schrift(h), t); }
int texthoehe(int h) { return zd::textmetrik::hoehe(schrift(h)); }

// Pixels of red text, antialiased on white: red full, green and blue lowered alike.
int roetlich(Leinwand &c)
{
    int n = 0;
    for (int y = 0; y < c.hoehe(); ++y)
        for (int x = 0; x < c.breite(); ++x) {
            const zd::Farbe f = c.pixel(x, y);
            n += zd::rotAnteil(f) > 200 && zd::gruenAnteil(f) < 150 && zd::blauAnteil(f) < 150;
        }
    return n;
}

bool gleich(Leinwand &a, Leinwand &b)
{
    for (int y = 0; y < a.hoehe(); ++y)
        for (int x = 0; x < a.breite(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

class Bemassung : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        bemassungsstilgrundwerte();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        Render::TearDown();
    }
};

TEST_F(Bemassung, NumberFormatsAndSeparator)
{
    struct Fall { std::int64_t wert; int format; std::uint8_t keinenullen; QChar trenner; bool bogen; const char *text; };
    const Fall faelle[] = {
        {25000, 1, 0, QLatin1Char(','), false, "2,5"},
        {25000, 2, 1, QLatin1Char(','), false, "2,5"},
        {20000, 2, 1, QLatin1Char(','), false, "2"},
        {25000, 2, 0, QLatin1Char(','), false, "2,50"},
        {20000, 2, 0, QLatin1Char(','), false, "2,00"},
        {25000, 0, 0, QLatin1Char('.'), false, "2"},     // halves go to even
        {35000, 0, 0, QLatin1Char('.'), false, "4"},
        {10150, 2, 0, QLatin1Char('.'), false, "1.02"},  // exact decimal half, not binary
        {-12500, 2, 0, QLatin1Char(','), false, "-1,25"},
        {12345, 4, 0, QLatin1Char('.'), false, ""},      // architectural arrives as text
        {12345, 4, 0, QLatin1Char('.'), true, "1.23"},
        {12345, 4, 1, QLatin1Char('.'), false, "1.2345"},
        {12355, 4, 1, QLatin1Char('.'), true, "1.24"},
    };
    for (const Fall &f : faelle) {
        zd::systemdezimaltrennzeichenfestlegen(f.trenner);
        objektkeinenullen = f.keinenullen;
        const QString t = zd::bemassung::trennzeichenanpassen(zd::bemassung::zahlschreiben(f.wert, f.format, f.bogen, false));
        EXPECT_EQ(t, QString::fromLatin1(f.text)) << f.wert << " format " << f.format;
    }
}

TEST_F(Bemassung, EnglishUnitsAsFractionsUnlessDecimal)
{
    einheit = 5;
    objektdezimalenglisch = 0;
    EXPECT_EQ(zd::bemassung::zahlschreiben(25000, 2, false, false), bruchformatieren(25000));
    EXPECT_EQ(zd::bemassung::zahlschreiben(25000, 2, false, true), QStringLiteral("2.50")); // angles stay degrees
    objektdezimalenglisch = 1;
    EXPECT_EQ(zd::bemassung::zahlschreiben(25000, 2, false, false), QStringLiteral("2.50"));
}

TEST_F(Bemassung, Terminators)
{
    // Tip (50, 50), size 20, direction 0: the arrow's base lies to the right.
    struct Fall { std::uint8_t art, gefuellt; QRect box; QPoint gesetzt, frei; };
    const Fall faelle[] = {
        {0, 1, QRect(50, 45, 21, 11), QPoint(62, 50), QPoint(40, 50)},
        {0, 0, QRect(50, 45, 21, 11), QPoint(70, 50), QPoint(65, 50)},   // closed outline, hollow
        {2, 1, QRect(40, 40, 20, 20), QPoint(50, 50), QPoint(35, 50)},   // solid disc
        {2, 0, QRect(40, 40, 20, 20), QPoint(40, 50), QPoint(50, 50)},   // ring
    };
    for (const Fall &f : faelle) {
        auto c = leinwand(100, 100);
        c->setStiftFarbe(0);
        c->setPinselFarbe(0);
        masspfeilzeichnen(*c, f.art, 50, 50, 0.0f, 20.0f, f.gefuellt);
        const QRect b = belegt(*c);
        EXPECT_EQ(b.topLeft(), f.box.topLeft()) << int(f.art) << "/" << int(f.gefuellt);
        // The canvas leaves out a shape's bottom row or the end pixel of the outline.
        EXPECT_NEAR(b.right(), f.box.right(), 1) << int(f.art) << "/" << int(f.gefuellt);
        EXPECT_NEAR(b.bottom(), f.box.bottom(), 1) << int(f.art) << "/" << int(f.gefuellt);
        EXPECT_EQ(c->pixel(f.gesetzt.x(), f.gesetzt.y()), kSchwarz) << int(f.art) << "/" << int(f.gefuellt);
        EXPECT_EQ(c->pixel(f.frei.x(), f.frei.y()), kWeiss) << int(f.art) << "/" << int(f.gefuellt);
    }
    // The slash rises to the right on a horizontal line.
    auto c = leinwand(100, 100);
    c->setStiftFarbe(0);
    masspfeilzeichnen(*c, 1, 50, 50, 0.0f, 20.0f, 0);
    EXPECT_EQ(c->pixel(56, 44), kSchwarz);
    EXPECT_EQ(c->pixel(44, 56), kSchwarz);
    EXPECT_EQ(c->pixel(44, 44), kWeiss);
    // None draws nothing.
    auto d = leinwand(100, 100);
    masspfeilzeichnen(*d, 3, 50, 50, 0.0f, 20.0f, 1);
    EXPECT_TRUE(belegt(*d).isEmpty());
}

TEST_F(Bemassung, HorizontalTextAboveWithSlashes)
{
    auto c = leinwand(200, 100);
    // 160 pixels at zoom 1 in mm, format 0: "160".
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    const int h = 14, th = texthoehe(h), tw = textbreite(QStringLiteral("160"), h);
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("160"), h, 100 - tw / 2.0, 60 - 1.1 * th));
    // Slashes at both ends rising to the right, size 8.
    for (int x : {20, 180}) {
        EXPECT_EQ(c->pixel(x + 2, 58), kSchwarz) << x;
        EXPECT_EQ(c->pixel(x - 2, 62), kSchwarz) << x;
        EXPECT_EQ(c->pixel(x - 2, 58), kWeiss) << x;
    }
    // Extension lines run from the measured side to the line (length 0, no overshoot).
    EXPECT_EQ(c->pixel(20, 61), kWeiss);
    // Drawn the other way round the picture is the same.
    auto d = leinwand(200, 100);
    streckenbemassungzeichnen(*d, 3, 180, 60, 20, 60, 180, 90, 20, 90, 1, 0, 1.0, 1.0);
    EXPECT_TRUE(gleich(*c, *d));
}

TEST_F(Bemassung, VerticalReadsUpwardsEitherWay)
{
    auto up = leinwand(200, 200);
    auto down = leinwand(200, 200);
    streckenbemassungzeichnen(*up, 4, 100, 180, 100, 20, 150, 180, 150, 20, 1, 0, 1.0, 1.0);
    streckenbemassungzeichnen(*down, 4, 100, 20, 100, 180, 150, 20, 150, 180, 1, 0, 1.0, 1.0);
    EXPECT_TRUE(gleich(*up, *down));
    // Upwards text above the line lies on its left (the text's up points to -x).
    const QRect b = belegt(*up);
    EXPECT_LT(b.left(), 100 - texthoehe(14) / 2);
    EXPECT_LE(b.right(), 104); // the slashes
}

TEST_F(Bemassung, ShownLengthFollowsShorterLine)
{
    // Measured points 10 apart on a slant; the horizontal line is 8 or 9.995 long.
    struct Fall { double laenge; const char *text; };
    for (const Fall f : {Fall{8.0, "8"}, Fall{9.995, "10"}}) {
        auto c = leinwand(200, 100);
        masslinieausblenden = 1;
        const double x1 = 100 - f.laenge / 2, x2 = 100 + f.laenge / 2;
        streckenbemassungzeichnen(*c, 3, x1, 60, x2, 60, 94, 92, 100, 84, 1, 0, 1.0, 1.0);
        const QString t = QString::fromLatin1(f.text);
        const double mx = (std::nearbyint(x1) + std::nearbyint(x2)) / 2;
        EXPECT_TRUE(textstimmt(*c, t, 14, mx - textbreite(t, 14) / 2.0, 60 - 1.1 * texthoehe(14))) << f.laenge;
    }
}

TEST_F(Bemassung, PrefixesAndSuffix)
{
    masslinieausblenden = 1;
    vortextvorgabe = QStringLiteral("ca");
    objektzeichentilde = objektzeichenm = objektzeichendurchmesserd = objektzeichendurchmesser = 1;
    objektzeichenradius = 1; // not for a diameter
    objektmasseinheitanzeigen = 1;
    einheit = 3;
    einheitenfaktor = 0.001;
    einheitenname = QStringLiteral("m");
    objektmassdarstellung = 2;
    auto c = leinwand(300, 100);
    // 100 pixels at zoom 25 mm: 2.5 m.
    streckenbemassungzeichnen(*c, 5, 100, 60, 200, 60, 100, 90, 200, 90, 1, 0, 1.0, 25.0);
    const int h = std::max(1, int(std::nearbyint(10 * 1.38 / 25.0)));
    ASSERT_LE(h, 3); // the value is too small to draw at zoom 25
    EXPECT_TRUE(belegt(*c).isEmpty());

    objektmasstexthoehe = 250; // 13.8 pixels
    auto d = leinwand(300, 100);
    streckenbemassungzeichnen(*d, 5, 100, 60, 200, 60, 100, 90, 200, 90, 1, 0, 1.0, 25.0);
    const QString wert = QStringLiteral("ca M\u00D8D~2.50");
    const int tw = textbreite(wert, 14), th = texthoehe(14);
    const double x = 150 - tw / 2.0, y = 60 - 1.1 * th;
    EXPECT_TRUE(textstimmt(*d, wert, 14, x, y));
    // The suffix " m " follows the value at the same height.
    EXPECT_TRUE(textstimmt(*d, QStringLiteral(" m "), 14, x + tw, y));
}

TEST_F(Bemassung, TextOnTheLineLeavesAGap)
{
    // A hand-edited value in red on a black line: the row of the line shows the gap.
    masseingabetext = QStringLiteral("1234");
    masseditiert = 1;
    objektmasstextposition = 1;
    objektmassdarstellung = 4; // the text unchanged
    auto c = leinwand(300, 100);
    streckenbemassungzeichnen(*c, 3, 20, 50, 280, 50, 20, 80, 280, 80, 1, 0, 1.0, 0.25);
    const int h = int(std::nearbyint(10 * 1.38 / 0.25));
    const int tw = textbreite(QStringLiteral("1234"), h);
    const double g = 4.0; // one millimetre at zoom 0.25
    const QString z = zeile(*c, 50, 0, 299);
    int links = -1, rechts = -1;
    for (int x = 150; x >= 0; --x)
        if (c->pixel(x, 50) == kSchwarz) { links = x; break; }
    for (int x = 150; x < 300; ++x)
        if (c->pixel(x, 50) == kSchwarz) { rechts = x; break; }
    EXPECT_NEAR(links, 150 - (g + tw) / 2, 1.0) << z.toStdString();
    EXPECT_NEAR(rechts, 150 + (g + tw) / 2, 1.0) << z.toStdString();
    EXPECT_GT(roetlich(*c), 0);
    // With a manual text position the line stays whole.
    bemassungspunkt5x = 100;
    bemassungspunkt5y = 10;
    auto d = leinwand(300, 100);
    streckenbemassungzeichnen(*d, 3, 20, 50, 280, 50, 20, 80, 280, 80, 1, 0, 1.0, 0.25);
    EXPECT_EQ(zeile(*d, 50, 21, 279), QString(259, QLatin1Char('#')));
    EXPECT_TRUE(textstimmt(*d, QStringLiteral("1234"), h, 100, 10, 0, true));
}

// A value too small to show (3 pixels here) is not drawn, yet it still breaks the line it sits
// on, places the tolerances beside it, and a typed value that is no number still ends the
// dimension.
TEST_F(Bemassung, AValueTooSmallToShowStillShapesItsDimension)
{
    objektmasstexthoehe = 0.5f; // 2.76, so 3 pixels at zoom 0.25
    objektmassdarstellung = 3;
    const int tw = textbreite(QStringLiteral("65.000"), 3);
    ASSERT_GE(tw, 6);
    {
        SCOPED_TRACE("text on the line");
        objektmasstextposition = 1;
        auto c = leinwand(300, 100);
        streckenbemassungzeichnen(*c, 3, 20, 50, 280, 50, 20, 80, 280, 80, 1, 0, 1.0, 0.25);
        const double g = 4.0;
        int links = -1, rechts = -1;
        for (int x = 150; x >= 0; --x)
            if (c->pixel(x, 50) == kSchwarz) { links = x; break; }
        for (int x = 150; x < 300; ++x)
            if (c->pixel(x, 50) == kSchwarz) { rechts = x; break; }
        // The last pixel of the stroke before the gap is left out.
        EXPECT_NEAR(links, 150 - (g + tw) / 2 - 1, 1.0);
        EXPECT_NEAR(rechts, 150 + (g + tw) / 2, 1.0);
        objektmasstextposition = 0;
    }
    {
        SCOPED_TRACE("tolerance beside the value");
        objekttoleranzoben = QStringLiteral("+1");
        objekttoleranztexthoehe = 2.5f; // 14 pixels
        auto c = leinwand(300, 100);
        streckenbemassungzeichnen(*c, 3, 20, 80, 280, 80, 20, 95, 280, 95, 1, 0, 1.0, 0.25);
        const double ob = 0.7 * texthoehe(3) + 0.75 * texthoehe(14);
        EXPECT_TRUE(textstimmt(*c, QStringLiteral("+1"), 14, 150 + tw / 2.0, 80 - ob, 0, true));
        objekttoleranzoben.clear();
    }
    {
        SCOPED_TRACE("no room: the line runs on outside");
        objektmasstexthoehe = 2; // 3 pixels at zoom 1
        objektmasslinienende = 0;
        objektmassbegrenzungsgroesse = 2;
        objektmasslinienueberstand = 1;
        ASSERT_GE(textbreite(QStringLiteral("10.000"), 3), 5); // wider than 10 - 3 · 2
        for (const std::uint8_t rechts : {1, 0}) {
            objektplatzmangelrechts = rechts;
            auto c = leinwand(200, 100);
            streckenbemassungzeichnen(*c, 3, 100, 60, 110, 60, 100, 90, 110, 90, 1, 0, 1.0, 1.0);
            EXPECT_EQ(c->pixel(96, 60) == kSchwarz, rechts == 1);
        }
        objektplatzmangelrechts = 0;
    }
    {
        SCOPED_TRACE("a typed value that is no number");
        masseingabetext = QStringLiteral("abc");
        auto c = leinwand(300, 100);
        streckenbemassungzeichnen(*c, 3, 20, 50, 280, 50, 20, 80, 280, 80, 1, 0, 1.0, 0.25);
        EXPECT_TRUE(belegt(*c).isEmpty());
    }
}

TEST_F(Bemassung, NoRoomMovesTextOutsideAndFlipsArrows)
{
    objektmasslinienende = 0;
    objektmassgefuellt = 1;
    objektplatzmangelrechts = 1;
    objektmasslinienueberstand = 1;
    auto c = leinwand(300, 100);
    // A 20-pixel line; "20" with 14-pixel text is wider than 20 − 3 · 8.
    streckenbemassungzeichnen(*c, 3, 100, 60, 120, 60, 100, 90, 120, 90, 1, 0, 1.0, 1.0);
    // The text lies beyond the right end: A = M + u·(L/2 + 1.5·wd).
    const int th = texthoehe(14);
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("20"), 14, 110 + 10 + 1.5, 60 - 1.1 * th));
    // The line runs on by twice the arrow size beyond both ends; the arrows point outwards.
    EXPECT_EQ(c->pixel(85, 60), kSchwarz);
    EXPECT_EQ(c->pixel(135, 60), kSchwarz);
    EXPECT_EQ(c->pixel(83, 60), kWeiss);
    EXPECT_EQ(c->pixel(106, 59), kSchwarz); // the left arrow inside the line, tip at P1
    EXPECT_EQ(c->pixel(94, 59), kWeiss);
    // Without the option the text stays centred.
    objektplatzmangelrechts = 0;
    auto d = leinwand(300, 100);
    streckenbemassungzeichnen(*d, 3, 100, 60, 120, 60, 100, 90, 120, 90, 1, 0, 1.0, 1.0);
    EXPECT_TRUE(textstimmt(*d, QStringLiteral("20"), 14, 110 - textbreite(QStringLiteral("20"), 14) / 2.0, 60 - 1.1 * th));
}

TEST_F(Bemassung, ExtensionLinesToTheirOwnMeasuredPoints)
{
    objektmasshilfslinienlaenge = -1;
    objektmasshilfslinienueberstand = 3;
    objektmasslinienende = 3;
    auto c = leinwand(200, 120);
    // Right to left: P1 right with its point P3 lower than P2's P4.
    streckenbemassungzeichnen(*c, 3, 180, 20, 20, 20, 180, 100, 20, 70, 1, 0, 1.0, 1.0);
    EXPECT_EQ(spalte(*c, 180, 17, 99), QString(83, QLatin1Char('#')));
    EXPECT_EQ(c->pixel(180, 16), kWeiss);
    EXPECT_EQ(spalte(*c, 20, 17, 69), QString(53, QLatin1Char('#')));
    EXPECT_EQ(c->pixel(20, 75), kWeiss);
}

TEST_F(Bemassung, HiddenLineKeepsTextsAndTheRadiusTerminator)
{
    masslinieausblenden = 1;
    objektmasslinienende = 2;
    objektmassgefuellt = 1;
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    EXPECT_LT(belegt(*c).bottom(), 60);
    auto r = leinwand(200, 100);
    streckenbemassungzeichnen(*r, 6, 20, 60, 180, 60, 20, 60, 180, 60, 1, 0, 1.0, 1.0);
    EXPECT_EQ(r->pixel(180, 60), kSchwarz); // the disc at the circle point
    EXPECT_EQ(r->pixel(100, 60), kWeiss);   // no radius line
}

TEST_F(Bemassung, RadiusWithoutRoomGetsAStubOutside)
{
    objektmasslinienende = 0;
    objektmassgefuellt = 1;
    objektplatzmangelrechts = 1;
    auto c = leinwand(300, 100);
    streckenbemassungzeichnen(*c, 6, 100, 60, 110, 60, 100, 60, 110, 60, 1, 0, 1.0, 1.0);
    EXPECT_EQ(c->pixel(101, 60), kWeiss);    // no radius line
    EXPECT_EQ(c->pixel(124, 60), kSchwarz);  // stub of 2 · 8 beyond P2
    EXPECT_EQ(c->pixel(127, 60), kWeiss);
    EXPECT_EQ(c->pixel(105, 60), kSchwarz);  // the arrow lies inside the circle, tip at P2
}

TEST_F(Bemassung, EditedTextConvertsOrEndsTheDimension)
{
    masseingabetext = QStringLiteral("1,5");
    objektmassdarstellung = 1;
    masslinieausblenden = 1;
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    const QString t = QStringLiteral("1.5");
    EXPECT_TRUE(textstimmt(*c, t, 14, 100 - textbreite(t, 14) / 2.0, 60 - 1.1 * texthoehe(14)));

    // Not a number: nothing drawn, the unit the centimetre format changed comes back.
    masslinieausblenden = 0;
    masseingabetext = QStringLiteral("abc");
    objektmassdarstellung = 6;
    einheit = 3;
    einheitenfaktor = 0.001;
    auto d = leinwand(200, 100);
    streckenbemassungzeichnen(*d, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    EXPECT_TRUE(belegt(*d).isEmpty());
    EXPECT_EQ(einheit, 3);
    EXPECT_DOUBLE_EQ(einheitenfaktor, 0.001);
}

TEST_F(Bemassung, EditColourRule)
{
    Leinwand export_(QSize(200, 100));
    Leinwand schirm(QSize(200, 100));
    renderkontext().pmultiimage1 = &export_;
    masseingabetext = QStringLiteral("77");
    objektmassdarstellung = 4;
    masseditiert = 1;
    masslinieausblenden = 1;
    struct Fall { Leinwand *c; std::uint8_t drucken; std::int32_t editfarbe; std::uint8_t auswahl, grau, darstellung; std::uint8_t art; bool rot; };
    const Fall faelle[] = {
        {&schirm, 0, 0x0000FF, 0, 0, 0, 3, true},
        {&export_, 0, 0x0000FF, 0, 0, 0, 3, false},  // export picture: output colour
        {&export_, 1, 0x0000FF, 0, 0, 0, 3, true},   // unless edited values print in colour
        {&schirm, 0, 0xFFFFFF, 0, 0, 0, 3, false},   // a white edit colour is not used
        {&schirm, 0, 0x0000FF, 1, 0, 0, 3, false},   // selected
        {&schirm, 0, 0x0000FF, 0, 1, 0, 3, false},   // greyed on an inactive layer
        {&schirm, 0, 0x0000FF, 0, 0, 1, 2, false},   // aligned with display choice 1
        {&schirm, 0, 0x0000FF, 0, 0, 1, 3, true},
    };
    for (const Fall &f : faelle) {
        f.c->fuellen(QRect(0, 0, 200, 100), kWeiss);
        masseditdrucken = f.drucken;
        masseditfarbe = f.editfarbe;
        editiertemasszahl = f.auswahl;
        objektgegraut = f.grau;
        objektmassdarstellungsart = f.darstellung;
        streckenbemassungzeichnen(*f.c, f.art, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
        EXPECT_EQ(roetlich(*f.c) > 0, f.rot) << (f.c == &export_) << int(f.drucken) << int(f.auswahl)
                                                  << int(f.grau) << int(f.art);
        EXPECT_GT(anzahlnicht(*f.c, kWeiss), 0);
    }
}

TEST_F(Bemassung, MarkerPointsDrawWhite)
{
    markerpunkteanzeige = 1;
    Leinwand c(QSize(200, 100));
    c.fuellen(QRect(0, 0, 200, 100), kSchwarz);
    streckenbemassungzeichnen(c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0x00FF00, 1.0, 1.0);
    EXPECT_GT(anzahl(c, kWeiss), 100);
    EXPECT_EQ(anzahl(c, kGruen), 0);
}

TEST_F(Bemassung, TolerancesSingleLineWithPlusMinus)
{
    // Upper alone, "±" and not raised: on the value's line. The value text itself is
    // too small to draw while the tolerance is drawn.
    objekttoleranzoben = QStringLiteral("0.1");
    objekttoleranzplusminus = 1;
    objekttoleranznichthoch = 1;
    objektmasstexthoehe = 2;       // 3 pixels: not drawn
    objekttoleranztexthoehe = 10;  // 14 pixels
    masslinieausblenden = 1;
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    const zd::Schrift wert = schrift(3);
    const int tw = zd::textmetrik::breite(wert, QStringLiteral("160")), th = zd::textmetrik::hoehe(wert);
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("\u00B10.1"), 14, 100 + tw / 2.0, 60 - 1.1 * th));
}

// ---- Leader arrows ----

TEST_F(Bemassung, LeaderTextAlignsToTheShoulderEnd)
{
    objektmasslinienende = 3;
    const int th = texthoehe(14);
    // To the right: the text ends at P4.
    auto c = leinwand(300, 150);
    masspfeilbemassungzeichnen(*c, 7, 20, 120, 60, 120, 100, 60, 250, 60, 1, 0, 1.0, 1.0);
    const QString t = QStringLiteral("40");
    EXPECT_TRUE(textstimmt(*c, t, 14, 250 - textbreite(t, 14), 60 - 1.1 * th));
    // To the left: the text starts at P4.
    auto d = leinwand(300, 150);
    masspfeilbemassungzeichnen(*d, 8, 20, 120, 260, 120, 200, 60, 30, 60, 1, 0, 1.0, 1.0);
    EXPECT_TRUE(textstimmt(*d, QStringLiteral("240"), 14, 30, 60 - 1.1 * th));
}

TEST_F(Bemassung, LeaderTipAndOpenArrow)
{
    // Horizontal leader from the tip to P3; arrow size 10: base 10 pixels along the leader,
    // corners 2.5 either side.
    objektmasslinienende = 0;
    objektmassbegrenzungsgroesse = 10;
    struct Fall { std::uint8_t art; int tipx; };
    for (const Fall f : {Fall{7, 40}, Fall{8, 60}, Fall{9, 60}}) {
        auto c = leinwand(300, 150);
        masspfeilbemassungzeichnen(*c, f.art, 20, 120, 60, 120, 140, 120, 250, 120, 1, 0, 1.0, 1.0);
        EXPECT_EQ(c->pixel(f.tipx, 120), kSchwarz) << int(f.art);
        EXPECT_EQ(c->pixel(f.tipx - 1, 120), kWeiss) << int(f.art);
        // Two strokes and no base: the base's column is empty off the leader.
        EXPECT_EQ(c->pixel(f.tipx + 10, 119), kWeiss) << int(f.art);
        EXPECT_EQ(c->pixel(f.tipx + 5, 119), kSchwarz) << int(f.art);
    }
    // The same arrow on a linear dimension is a closed outline.
    auto l = leinwand(300, 150);
    streckenbemassungzeichnen(*l, 3, 20, 120, 100, 120, 20, 140, 100, 140, 1, 0, 1.0, 1.0);
    EXPECT_EQ(l->pixel(110, 119), kSchwarz);
}

TEST_F(Bemassung, LeaderShoulderRunsToP4)
{
    // Text above the line: the shoulder is the straight line P3 -> P4, also when P4 lies
    // off P3's height.
    objektmasslinienende = 3;
    auto c = leinwand(300, 150);
    masspfeilbemassungzeichnen(*c, 7, 20, 140, 60, 140, 100, 60, 260, 100, 1, 0, 1.0, 1.0);
    EXPECT_EQ(c->pixel(180, 80), kSchwarz);
    EXPECT_EQ(c->pixel(259, 100), kSchwarz);
    EXPECT_NE(c->pixel(240, 60), kSchwarz);
}

TEST_F(Bemassung, LeaderTextOnTheShoulderBreaksOrDropsIt)
{
    objektmasstextposition = 1;
    objektmasslinienende = 3;
    masseingabetext = QStringLiteral("12");
    masseditiert = 1; // red text over the black shoulder
    const int tw = textbreite(QStringLiteral("12"), 14);
    auto c = leinwand(300, 150);
    masspfeilbemassungzeichnen(*c, 7, 20, 120, 60, 120, 100, 60, 250, 60, 1, 0, 1.0, 1.0);
    EXPECT_EQ(c->pixel(150, 60), kSchwarz);
    EXPECT_EQ(c->pixel(250 - tw - 2, 60), kSchwarz);
    for (int x = 250 - tw + 1; x < 260; ++x)
        EXPECT_NE(c->pixel(x, 60), kSchwarz) << x;
    EXPECT_GT(roetlich(*c), 0);
    // A shoulder shorter than the text is left out; the leader stays.
    auto d = leinwand(300, 150);
    masspfeilbemassungzeichnen(*d, 7, 20, 120, 60, 120, 240, 60, 250, 60, 1, 0, 1.0, 1.0);
    for (int x = 240; x < 260; ++x)
        EXPECT_NE(d->pixel(x, 60), kSchwarz) << x;
    EXPECT_EQ(d->pixel(140, 90), kSchwarz);
}

TEST_F(Bemassung, LeaderValueTextDrawnAtAnySizeWithPoint)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    objektmasslinienende = 3;
    einheit = 3;
    einheitenfaktor = 0.001;
    objektmasstexthoehe = 50; // 2.76 → 3 pixels at zoom 25
    // Format 4 writes no number: the picture without a value text.
    objektmassdarstellung = 4;
    auto ohne = leinwand(300, 150);
    masspfeilbemassungzeichnen(*ohne, 7, 20, 120, 120, 120, 100, 60, 250, 60, 1, 0, 1.0, 25.0);
    objektmassdarstellung = 1;
    auto mit = leinwand(300, 150);
    masspfeilbemassungzeichnen(*mit, 7, 20, 120, 120, 120, 100, 60, 250, 60, 1, 0, 1.0, 25.0);
    EXPECT_FALSE(gleich(*ohne, *mit));
    // 100 pixels at zoom 25: 2.5 m, shown with "." on a comma system.
    objektmasstexthoehe = 250;
    auto d = leinwand(300, 150);
    masspfeilbemassungzeichnen(*d, 7, 20, 120, 120, 120, 100, 60, 250, 60, 1, 0, 1.0, 25.0);
    const QString t = QStringLiteral("2.5");
    EXPECT_TRUE(textstimmt(*d, t, 14, 250 - textbreite(t, 14), 60 - 1.1 * texthoehe(14)));
}

// ---- Level marks ----

class Kote : public Bemassung {
protected:
    void SetUp() override
    {
        Bemassung::SetUp();
        einheit = 3;
        einheitenfaktor = 0.001;
        einheitenname = QStringLiteral("m");
        objektmassdarstellung = 2;
        objektmasstexthoehe = 100; // 14 pixels at zoom 10
        kotenbreite = 200;         // half-size 10 pixels at zoom 10
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    }
    // Label above: top-left at the triangle's left corner less 1.1 text heights.
    ::testing::AssertionResult oben(Leinwand &c, const QString &t, double sx, double sy)
    {
        const double w = 10;
        return textstimmt(c, t, 14, sx - w, sy - std::sqrt(3.0) * w - 1.1 * texthoehe(14));
    }
};

TEST_F(Kote, SignsWithoutReference)
{
    struct Fall { double y2; const char *text; };
    const Fall faelle[] = {{145, "-1,25"}, {-105, "+1,25"}, {20, "\u00B10,00"}};
    for (const Fall &f : faelle) {
        auto c = leinwand(300, 200);
        kotezeichnen(*c, 12, 50, 20, 50, f.y2, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
        EXPECT_TRUE(oben(*c, QString::fromUtf8(f.text), 200, 150)) << f.text;
    }
}

TEST_F(Kote, ReferenceValueAdded)
{
    objektkotengroesse = 3000;
    auto c = leinwand(300, 200);
    kotezeichnen(*c, 12, 50, 20, 50, 70, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
    EXPECT_TRUE(oben(*c, QStringLiteral("2,50"), 200, 150));
}

// A reference beyond the range rounds to its end: the length taken from it wrapped over to the
// other end, so the mark half a metre below read a huge positive level.
TEST_F(Kote, AReferenceBeyondTheRangeKeepsItsSign)
{
    objektkotengroesse = -1e300;
    auto gleichhoch = leinwand(300, 200);
    kotezeichnen(*gleichhoch, 12, 50, 20, 50, 20, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
    auto darunter = leinwand(300, 200);
    kotezeichnen(*darunter, 12, 50, 20, 50, 70, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
    ASSERT_FALSE(belegt(*darunter).isEmpty());
    EXPECT_EQ(darunter->bild(), gleichhoch->bild()); // both at the lowest level there is
}

TEST_F(Kote, GivenValues)
{
    struct Fall { const char *eingabe; int format; double kote; const char *text; };
    const Fall faelle[] = {
        {"0", 0, 0, "\u00B10"},         // level points: the zero of the format
        {"+1.5", 2, 0, "+1.50"},        // a given sign keeps "." (no separator adjustment)
        {"2,5", 2, 0, "+2.50"},         // a positive number gets "+"
        {"-0,5", 1, 1000, "0.5"},       // reference 1 m less 0.5, still no adjustment
    };
    for (const Fall &f : faelle) {
        masseingabetext = QString::fromUtf8(f.eingabe);
        objektmassdarstellung = f.format;
        objektkotengroesse = f.kote;
        auto c = leinwand(300, 200);
        kotezeichnen(*c, 12, 50, 20, 50, 20, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
        EXPECT_TRUE(oben(*c, QString::fromUtf8(f.text), 200, 150)) << f.eingabe;
    }
    // Not a number ends the dimension before anything is drawn.
    masseingabetext = QStringLiteral("x1");
    auto c = leinwand(300, 200);
    kotezeichnen(*c, 12, 50, 20, 50, 20, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
    EXPECT_TRUE(belegt(*c).isEmpty());
}

TEST_F(Kote, TriangleFilledForStructuralLevel)
{
    // S = (200, 150); label above: the base 17.3 pixels above S, 20 wide.
    for (std::uint8_t art : {12, 13}) {
        auto c = leinwand(300, 200);
        kotezeichnen(*c, art, 50, 20, 50, 20, 100, 150, 200, 100, 1, 0, 1.0, 10.0);
        EXPECT_EQ(c->pixel(200, 140) == kSchwarz, art == 13) << int(art);
        EXPECT_EQ(c->pixel(200, 133), kSchwarz) << int(art); // the base
        EXPECT_EQ(c->pixel(150, 150), kSchwarz) << int(art); // the level line
    }
}

TEST_F(Kote, SymbolSizeZeroAndLabelBelow)
{
    kotenbreite = 0; // 4 mm base: half-size 2 mm = 20 pixels at zoom 0.1
    objektmasstexthoehe = 1;
    auto c = leinwand(300, 200);
    // P4 below the level line: the triangle and the label go down.
    kotezeichnen(*c, 13, 50, 20, 50, 20, 100, 50, 200, 150, 1, 0, 1.0, 0.1);
    const double w = 20, hb = std::sqrt(3.0) * w;
    EXPECT_EQ(c->pixel(200, 52), kSchwarz);
    EXPECT_EQ(c->pixel(200, int(50 + hb) - 1), kSchwarz);
    EXPECT_EQ(c->pixel(200, int(50 + hb) + 2), kWeiss);
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("\u00B10,00"), 14, 200 - w, 50 + hb + 0.1 * texthoehe(14)));
}

TEST_F(Kote, CrosshairQuartersFilledForStructuralLevel)
{
    objektmassdarstellungsart = 1;
    kotenbreite = 300;              // w′ = 100 mm, r = 10 pixels
    objektmassbegrenzungsstift = 2; // quarter arcs 2 pixels wide leave no gaps
    for (std::uint8_t art : {12, 13}) {
        auto c = leinwand(300, 200);
        kotezeichnen(*c, art, 50, 20, 50, 20, 100, 100, 200, 50, 1, 0, 1.0, 10.0);
        EXPECT_EQ(c->pixel(200, 86), kSchwarz);  // the vertical stroke beyond the circle
        EXPECT_EQ(c->pixel(150, 100), kWeiss);   // no level line with the crosshair
        EXPECT_EQ(c->pixel(205, 95) == kSchwarz, art == 13) << int(art); // upper right
        EXPECT_EQ(c->pixel(195, 105) == kSchwarz, art == 13) << int(art); // lower left
        EXPECT_EQ(c->pixel(195, 95), kWeiss) << int(art);
        EXPECT_EQ(c->pixel(205, 105), kWeiss) << int(art);
    }
}

// ---- Angles and arc lengths ----

TEST_F(Bemassung, AngleRunsCounterClockwiseFromTheFirstLeg)
{
    // Legs at 30° and 300°: 270°, with degree mark and text after.
    objektgradzeichen = 1;
    nachtextvorgabe = QStringLiteral("x");
    masseditiert = 1; // the text in red, the legs black
    objektmasstexthoehe = 10;
    bemassungspunkt5x = 100;
    bemassungspunkt5y = 100;
    auto c = leinwand(300, 200);
    const double a1 = 30 * M_PI / 180, a2 = 300 * M_PI / 180;
    winkelsymbolzeichnen(*c, 10, 100, 100, 100 + 50 * std::cos(a1), 100 - 50 * std::sin(a1),
                         100 + 50 * std::cos(a2), 100 - 50 * std::sin(a2), 60, 0, 1, 0, 1.0, 1.0);
    const QString t = QStringLiteral("270\u00BA x");
    const int th = texthoehe(14);
    // Along the first leg, 0.6 of the symbol size out, shifted by the height into the angle.
    const double tx = std::nearbyint(100 + 36 * std::cos(a1)), ty = std::nearbyint(100 - 36 * std::sin(a1));
    const double ux = tx + th * std::cos(a1 + M_PI / 2), uy = ty - th * std::sin(a1 + M_PI / 2);
    EXPECT_TRUE(textstimmt(*c, t, 14, ux, uy, 30, true));
    // The legs start at the symbol position: the first passes (130, 82.7).
    EXPECT_TRUE(spalte(*c, 130, 81, 84).contains(QLatin1Char('#')));
}

TEST_F(Bemassung, AngleTextTurnsAndFollowsAHorizontalLeg)
{
    bemassungspunkt5x = 150;
    bemassungspunkt5y = 100;
    masseditiert = 1;
    const int th = texthoehe(14);
    auto richtung = [](double grad, double d) {
        return std::pair{150 + d * std::cos(grad * M_PI / 180), 100 - d * std::sin(grad * M_PI / 180)};
    };
    // Legs at 100° and 200°: turned, text angle 280°.
    {
        auto c = leinwand(300, 200);
        auto [x2, y2] = richtung(100, 50);
        auto [x3, y3] = richtung(200, 50);
        winkelsymbolzeichnen(*c, 10, 150, 100, x2, y2, x3, y3, 60, 0, 1, 0, 1.0, 1.0);
        const QString t = QStringLiteral("100");
        auto [tx, ty] = richtung(100, 36);
        tx = std::nearbyint(tx);
        ty = std::nearbyint(ty);
        const double w = textbreite(t + QLatin1Char(' '), 14); // the blank before the text after
        EXPECT_TRUE(textstimmt(*c, t, 14, tx + w * std::cos(100 * M_PI / 180), ty - w * std::sin(100 * M_PI / 180), 280, true));
    }
    // Second leg horizontal, "waagerechte Maßzahl" on: the text lies along it.
    for (std::uint8_t waagerecht : {0, 1}) {
        waagerechtemasszahl = waagerecht;
        auto c = leinwand(300, 200);
        auto [x2, y2] = richtung(30, 50);
        winkelsymbolzeichnen(*c, 10, 150, 100, x2, y2, 200, 100, 60, 0, 1, 0, 1.0, 1.0);
        const QString t = QStringLiteral("330");
        if (waagerecht)
            EXPECT_TRUE(textstimmt(*c, t, 14, 150 + 36, 100, 0, true));
        else {
            auto [tx, ty] = richtung(30, 36);
            tx = std::nearbyint(tx);
            ty = std::nearbyint(ty);
            EXPECT_TRUE(textstimmt(*c, t, 14, tx + th * std::cos(120 * M_PI / 180), ty - th * std::sin(120 * M_PI / 180), 30, true));
        }
    }
}

TEST_F(Bemassung, ArcLengthParallelLinesTakeTheMidpoint)
{
    // P1–P2 and P3–P4 parallel and vertical: the centre is the midpoint of P1 and P3.
    objektmasslinienende = 3;
    auto c = leinwand(300, 200);
    bogenlaengezeichnen(*c, 11, 200, 100, 200, 60, 100, 100, 100, 60, 1, 0, 1.0, 1.0);
    // Centre (150, 100), radius |P4 − C| = 64: the arc passes above the centre.
    EXPECT_NE(c->pixel(150, 36), kWeiss);
    EXPECT_EQ(c->pixel(150, 100), kWeiss);
}

TEST_F(Bemassung, ArcWithTextOnItLeavesAGap)
{
    objektmasstextposition = 1;
    objektmasslinienende = 3;
    masseingabetext = QStringLiteral("88");
    masseditiert = 1; // red text, black arc
    auto c = leinwand(300, 300);
    // Angle with arc, legs at 0° and 180°, radius 100 around (150, 200): bisector 90°.
    winkelbogenzeichnen(*c, 14, 150, 200, 250, 200, 50, 200, 150, 100, 1, 0, 1.0, 1.0);
    const int tw = textbreite(QStringLiteral("88 "), 14);
    // Gap of 1.2 text widths on the arc's top, in degrees of 100 · 2π / 360 pixels.
    const double g = 0.6 * tw / (2 * M_PI * 100 / 360);
    const double innen = (g - 2) * M_PI / 180, aussen = (g + 2) * M_PI / 180;
    const auto punkt = [](double a) {
        return QPoint(int(std::nearbyint(150 + 100 * std::cos(M_PI / 2 + a))), int(std::nearbyint(200 - 100 * std::sin(M_PI / 2 + a))));
    };
    for (double s : {-1.0, 1.0}) {
        const QPoint frei = punkt(s * innen), belegtp = punkt(s * aussen);
        EXPECT_NE(c->pixel(frei.x(), frei.y()), kSchwarz) << s;
        bool schwarz = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                schwarz |= c->pixel(belegtp.x() + dx, belegtp.y() + dy) == kSchwarz;
        EXPECT_TRUE(schwarz) << s;
    }
    EXPECT_GT(roetlich(*c), 0);
}

TEST_F(Bemassung, EditedArcLengthHasNoPrefixesOrUnit)
{
    objektmasslinienende = 3;
    objektzeichentilde = objektzeichenm = objektmasseinheitanzeigen = 1;
    vortextvorgabe = QStringLiteral("ca");
    masseingabetext = QStringLiteral("55");
    // Arc around (150, 200) from 0° to 180°, radius 100; text above the arc, horizontal.
    auto c = leinwand(300, 300);
    bogenlaengezeichnen(*c, 11, 230, 200, 250, 200, 70, 200, 50, 200, 1, 0, 1.0, 1.0);
    const int th = texthoehe(14);
    const QString t = QStringLiteral("55");
    EXPECT_TRUE(textstimmt(*c, t, 14, 150 - textbreite(t, 14) / 2.0, 200 - 100 - 1.1 * th, 0));
    // Measured: "~", "M" and the text before, then the unit as a suffix.
    masseingabetext.clear();
    auto d = leinwand(300, 300);
    bogenlaengezeichnen(*d, 11, 230, 200, 250, 200, 70, 200, 50, 200, 1, 0, 1.0, 1.0);
    const QString w = QStringLiteral("ca M~251"); // π · 80
    const double x = 150 - textbreite(w, 14) / 2.0;
    EXPECT_TRUE(textstimmt(*d, w, 14, x, 200 - 100 - 1.1 * th, 0));
    EXPECT_TRUE(textstimmt(*d, QStringLiteral(" mm "), 14, x + textbreite(w, 14), 200 - 100 - 1.1 * th, 0));
}

// ---- Through the object renderer ----

class Gespeichert : public Bemassung {
protected:
    static tmessdaten &massneu(double y, const QString &masstext);
};

tmessdaten &Gespeichert::massneu(double y, const QString &masstext)
{
    const std::int32_t p = neu(otBemassung);
    tmessdaten &d = bemassungspool[poolindizes[p]];
    d.art = 3;
    d.x1 = 120; d.y1 = y; d.x2 = 280; d.y2 = y;
    d.x3 = 120; d.y3 = y + 30; d.x4 = 280; d.y4 = y + 30;
    d.masstext = masstext;
    d.zahlformat = 2;
    d.fontname = QStringLiteral("Arial");
    d.texthoehe = 10;
    d.begrenzungsart = 1;
    d.begrenzungsgroesse = 8;
    d.masslinienstift = d.hilfslinienstift = d.begrenzungsstift = 1;
    d.masslinienstil = 1;
    d.hilfslinienlaenge = -1;
    d.planteil = 1;
    d.folie = 1;
    return d;
}

TEST_F(Gespeichert, DimensionsThroughTheRenderer)
{
    // An edited value that is no number ends its dimension; the next one is drawn, the
    // manual text position shifted by the view offset like the other points.
    editiertevermassung = 1;
    massneu(40, QStringLiteral("abc"));
    tmessdaten &zweite = massneu(140, QStringLiteral("12,5"));
    zweite.x5 = 150;
    zweite.y5 = 100;
    auto c = leinwand(200, 200);
    zeichnungzeichnen(*c, 0, objektanzahl, 100, 0, 200, 200, 0, 0, 200, 200, 1.0, 1.0);
    for (int y = 0; y < 90; ++y)
        EXPECT_EQ(zeile(*c, y, 0, 199), QString(200, QLatin1Char('.'))) << y;
    EXPECT_EQ(zeile(*c, 140, 21, 179), QString(159, QLatin1Char('#')));
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("12.50"), 14, 50, 100, 0, true));
    EXPECT_GT(roetlich(*c), 0); // edited values in the edit colour on an unknown canvas
    editiertevermassung = 0;
}

TEST_F(Bemassung, RaisedTolerancesBesideTheValue)
{
    // Upper and lower text: two lines after the value, above the line (position 0).
    objekttoleranzoben = QStringLiteral("+1");
    objekttoleranzunten = QStringLiteral("-2");
    objekttoleranztexthoehe = 5; // 7 pixels
    masslinieausblenden = 1;
    nachtextvorgabe = QStringLiteral("x");
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 70, 180, 70, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    const int th = texthoehe(14), tth = texthoehe(7);
    const int tw = textbreite(QStringLiteral("160"), 14);
    const double x0 = 100 + tw / 2.0;
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("+1"), 7, x0, 70 - (0.7 * th + 0.75 * tth)));
    EXPECT_TRUE(textstimmt(*c, QStringLiteral("-2"), 7, x0, 70 - 0.6 * th));
    // The suffix starts after the wider tolerance, on the value's line.
    const int ttw = std::max(zd::textmetrik::breite(schrift(7), QStringLiteral("+1")),
                             zd::textmetrik::breite(schrift(7), QStringLiteral("-2")));
    EXPECT_TRUE(textstimmt(*c, QStringLiteral(" x"), 14, 100 - tw / 2.0 + tw + ttw, 70 - 1.1 * th));
}

TEST_F(Bemassung, OpaqueTextBackground)
{
    objektmasstextstil = 16;
    masstexthintergrund = 0xFF0000;
    masslinieausblenden = 1;
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    const int tw = textbreite(QStringLiteral("160"), 14), th = texthoehe(14);
    // The value's cell is filled in the background colour.
    EXPECT_GT(anzahl(*c, kBlau), tw * th / 2);
    const QRect b = belegt(*c);
    EXPECT_EQ(b.width(), tw);
    EXPECT_EQ(b.height(), th);
    // Without the bit nothing but the glyphs.
    objektmasstextstil = 0;
    auto d = leinwand(200, 100);
    streckenbemassungzeichnen(*d, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    EXPECT_EQ(anzahl(*d, kBlau), 0);
}

TEST_F(Bemassung, ArcTextBelowTheCentreIsTurned)
{
    // Angle with arc, legs at 180° and 360°: bisector 270°, the text reads left to right and
    // lies on the centre's side of the arc ("above" in reading direction).
    masseingabetext = QStringLiteral("45");
    masseditiert = 1;
    objektmasslinienende = 3;
    objektzeichentilde = 1;
    auto c = leinwand(300, 300);
    winkelbogenzeichnen(*c, 14, 150, 100, 50, 100, 250, 100, 150, 200, 1, 0, 1.0, 1.0);
    const QString t = QStringLiteral("~45 ");
    const int th = texthoehe(14);
    EXPECT_TRUE(textstimmt(*c, t, 14, 150 - textbreite(t, 14) / 2.0, 100 + 100 - 1.1 * th, 0, true));
    // The arc runs through the bottom, not the top.
    EXPECT_TRUE(spalte(*c, 150, 198, 201).contains(QLatin1Char('#')));
    EXPECT_EQ(spalte(*c, 150, 0, 20), QString(21, QLatin1Char('.')));
}

TEST_F(Bemassung, AngleSymbolAtTheSymbolPositionOrTheVertex)
{
    objektmasstexthoehe = 1; // 1 pixel: the text stays out of the way
    struct Fall { double p5x, p5y; int cx, cy; };
    for (const Fall f : {Fall{200, 60, 200, 60}, Fall{0, 0, 100, 100}}) {
        bemassungspunkt5x = f.p5x;
        bemassungspunkt5y = f.p5y;
        auto c = leinwand(300, 200);
        // Legs to the right and up, symbol size 40.
        winkelsymbolzeichnen(*c, 10, 100, 100, 150, 100, 100, 50, 40, 0, 1, 0, 1.0, 1.0);
        EXPECT_EQ(c->pixel(f.cx + 30, f.cy), kSchwarz) << f.p5x;
        EXPECT_EQ(c->pixel(f.cx, f.cy - 30), kSchwarz) << f.p5x;
        EXPECT_EQ(c->pixel(f.cx + 41, f.cy), kWeiss) << f.p5x;
        // The arc of half the size between the legs.
        const int d = int(std::nearbyint(20 / std::sqrt(2.0)));
        bool bogen = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                bogen |= c->pixel(f.cx + d + dx, f.cy - d + dy) == kSchwarz;
        EXPECT_TRUE(bogen) << f.p5x;
    }
}

TEST_F(Gespeichert, UnknownKindsDrawNothing)
{
    for (std::uint8_t art : {0, 15, 200}) {
        zeichnungloeschen();
        massneu(40, QString()).art = art;
        auto c = leinwand(200, 100);
        zeichnungzeichnen(*c, 0, objektanzahl, 100, 0, 200, 100, 0, 0, 200, 100, 1.0, 1.0);
        EXPECT_TRUE(belegt(*c).isEmpty()) << int(art);
    }
}

TEST_F(Bemassung, GreyedLinearValueKeepsItsColourButNotItsTolerance)
{
    masseditiert = 1;
    objektgegraut = 1;
    masslinieausblenden = 1;
    objektmasstexthoehe = 2; // the value is not drawn: what is red is the tolerance
    objekttoleranzoben = QStringLiteral("5");
    auto c = leinwand(200, 100);
    streckenbemassungzeichnen(*c, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    EXPECT_GT(roetlich(*c), 0);
    objektmasstexthoehe = 10;
    objekttoleranzoben.clear();
    auto d = leinwand(200, 100);
    streckenbemassungzeichnen(*d, 3, 20, 60, 180, 60, 20, 90, 180, 90, 1, 0, 1.0, 1.0);
    EXPECT_EQ(roetlich(*d), 0);
    EXPECT_FALSE(belegt(*d).isEmpty());
}
