#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/bitmapobjekte.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/transformzustand.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "interaction/auswahlvorschau.h"
#include "interaction/flaechenereignisse.h"
#include "render/ansichtzustand.h"
#include "render/zeichenflaeche.h"

#include <QImage>
#include <QTest>
#include <functional>

namespace {

// The selection previews drawn onto the surface of the real main window.
struct Vorschauprobe : zdtest::Fensterprobe {
    std::uint16_t altwerkzeug = wzPfeil;

    void SetUp() override
    {
        fensteroeffnen({900, 700}, false);
        undoruecksetzen();
        objektanzahl = 0;
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        kopierenaktiv = 0;
        planteilverschieben = 0;
        hilfslinienverschiebbar = 1;
        vorschauzeitmessung = 0;
        makroeingabe = 0;
        aktuellerlinienstil = 1;
        altwerkzeug = werkzeug;
        werkzeug = wzAuswahlverschieben;
    }
    void TearDown() override
    {
        objektposition = 0; // the picks leave it for whoever runs next
        werkzeug = altwerkzeug;
        aktuellerlinienstil = 1;
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    static double zx(double px) { return px * zoomfaktor + bildversatzx; }
    static double zy(double py) { return py * zoomfaktor + bildversatzy; }
    static QImage bild() { return hauptzeichenflaeche->leinwand().bild().copy(); }
    // Whether the surface pixel (x, y) differs between two pictures.
    static bool anders(const QImage &a, const QImage &b, int x, int y) { return a.pixel(x, y) != b.pixel(x, y); }

    std::int32_t neu(std::int32_t p)
    {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        return p;
    }
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        return neu(linieerzeugen(inzeichnung, 0, 0, zx(x1), zy(y1), zx(x2), zy(y2), 0));
    }
    std::int32_t bogen(double mx, double my, double r1, double r2, float a, float e, float dreh)
    {
        undoschritt();
        return neu(bogenerzeugen(inzeichnung, 0, 0, zx(mx), zy(my), r1 * zoomfaktor, r2 * zoomfaktor, a, e, dreh, 0));
    }
    std::int32_t vieleck(std::initializer_list<QPointF> ecken, bool spline, std::uint8_t art = 0)
    {
        undoschritt();
        punktanzahl = 0;
        for (const QPointF &e : ecken) {
            ++punktanzahl;
            punktex[punktanzahl] = zx(e.x());
            punktey[punktanzahl] = zy(e.y());
        }
        if (!spline)
            return neu(polygonerzeugen(inzeichnung, 0, 0));
        const std::int32_t p = neu(splineerzeugen(inzeichnung, 0, 0));
        setsplineart(p, art);
        return p;
    }
    std::int32_t bezier()
    {
        undoschritt();
        return neu(beziererzeugen(inzeichnung, 0, 0, zx(300), zy(300), zx(340), zy(250), zx(380), zy(350), zx(420), zy(300), 0));
    }
    std::int32_t bitmap(double x, double y)
    {
        undoschritt();
        QImage b(8, 8, QImage::Format_RGB888);
        b.fill(Qt::red);
        return neu(bitmaperzeugen(inzeichnung, b, zx(x), zy(y), zx(x + 60), zy(y), zx(x), zy(y + 40), 0));
    }
    std::int32_t text()
    {
        undoschritt();
        textzeilen[1] = "Vorschau";
        textzeilenstile[1].clear();
        return neu(texterzeugen(inzeichnung, "Arial", 1, zx(500), zy(420), 100, 20 * zoomfaktor, 0, 0, 0, 0, 0, 0, 0, 100));
    }
    std::int32_t mass(std::uint8_t art, QPointF a, QPointF b, QPointF c, QPointF d)
    {
        undoschritt();
        return neu(bemassungerzeugen(inzeichnung, art, 0, zx(a.x()), zy(a.y()), zx(b.x()), zy(b.y()), zx(c.x()),
                                     zy(c.y()), zx(d.x()), zy(d.y()), 0, 0));
    }
};

} // namespace

// Each transform of each kind of outline is gone again after the second, equal call; the
// timing run draws nothing at all.
TEST_F(Vorschauprobe, ASecondEqualPreviewLeavesTheSurfaceAsItWas)
{
    linie(100, 100, 200, 140);
    bogen(250, 150, 40, 40, 0, 360, 0);
    bogen(250, 260, 50, 25, 30, 250, 20);
    vieleck({{400, 100}, {480, 110}, {450, 180}}, false);
    vieleck({{100, 300}, {150, 250}, {200, 320}, {250, 280}}, true, 1);
    vieleck({{100, 400}, {150, 350}, {200, 420}, {250, 380}}, true, 0);
    bezier();
    bitmap(550, 100);
    text();
    mass(1, {600, 300}, {700, 300}, {600, 280}, {700, 280});
    mass(7, {600, 350}, {700, 350}, {650, 380}, {700, 420});
    mass(11, {300, 500}, {400, 500}, {300, 500}, {300, 600});
    mass(12, {500, 500}, {500, 500}, {500, 520}, {540, 560});
    mass(14, {700, 500}, {760, 500}, {700, 440}, {750, 470});
    ASSERT_GT(objektanzahl, 10);

    struct Fall {
        const char *was;
        std::uint16_t code;
        std::function<void()> werte;
        double dx, dy;
    };
    const Fall faelle[] = {
        {"move", wzAuswahlverschieben, [] {}, 25, -13},
        {"rotate", wzDrehen, [] { transformwinkel = -33; transformzentrumx = zx(300); transformzentrumy = zy(300); }, 0,
         0},
        {"mirror", wzSpiegelnohnekopie,
         [] { spiegelachse[0] = zx(50); spiegelachse[1] = zy(50); spiegelachse[2] = zx(500); spiegelachse[3] = zy(300); }, 0, 0},
        {"mirror on a vertical axis", wzSpiegeln,
         [] { spiegelachse[0] = zx(400); spiegelachse[1] = zy(0); spiegelachse[2] = zx(400); spiegelachse[3] = zy(10); }, 0, 0},
        {"scale", wzSkalieren,
         [] { skalierzentrumx = zx(200); skalierzentrumy = zy(200); skalierfaktorx = 0.7; skalierfaktory = 1.3; }, 0, 0},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        werkzeug = c.code;
        c.werte();
        const QImage vorher = bild();
        auswahltransformvorschau(nullptr, c.dx, c.dy);
        EXPECT_NE(bild(), vorher);
        auswahltransformvorschau(nullptr, c.dx, c.dy);
        EXPECT_EQ(bild(), vorher);

        vorschauzeitmessung = 1;
        auswahltransformvorschau(nullptr, c.dx, c.dy);
        vorschauzeitmessung = 0;
        EXPECT_EQ(bild(), vorher);

        // the outline drawing takes the pen the crosshair left
        hauptzeichenflaeche->leinwand().setStiftModus(zd::StiftModus::Xor);
        hauptzeichenflaeche->leinwand().setStiftFarbe(0xFFFFFF);
        auswahlumrissezeichnen(nullptr, c.dx, c.dy);
        EXPECT_NE(bild(), vorher);
        auswahlumrissezeichnen(nullptr, c.dx, c.dy);
        EXPECT_EQ(bild(), vorher);
    }

    bereichberechnen();
    for (const std::uint16_t code : {wzDrehen, wzSpiegelnohnekopie, wzSkalieren, wzVerschieben}) {
        SCOPED_TRACE(code);
        werkzeug = code;
        verschiebungx = 30 * zoomfaktor;
        verschiebungy = 10 * zoomfaktor;
        const QImage vorher = bild();
        auswahlrahmenvorschau(nullptr);
        EXPECT_NE(bild(), vorher);
        auswahlrahmenvorschau(nullptr);
        EXPECT_EQ(bild(), vorher);
    }
}

// Where the outlines go: the transform moves them, and the types a transform leaves alone keep
// their outline.
TEST_F(Vorschauprobe, OutlinesLandWhereThePendingTransformPutsThem)
{
    // a line from (100, 100) to (200, 100) turned by 90 degrees about its start points up
    linie(100, 100, 200, 100);
    werkzeug = wzDrehen;
    transformwinkel = -90;
    transformzentrumx = zx(100);
    transformzentrumy = zy(100);
    QImage vorher = bild();
    auswahltransformvorschau(nullptr, 0, 0);
    QImage nachher = bild();
    EXPECT_TRUE(anders(vorher, nachher, 100, 50));
    EXPECT_FALSE(anders(vorher, nachher, 150, 100));
    EXPECT_FALSE(anders(vorher, nachher, 100, 150));
    auswahltransformvorschau(nullptr, 0, 0);

    // mirrored on the vertical line x = 300, the line goes to 400..500; a bitmap keeps its place
    const std::int32_t b = bitmap(100, 200);
    werkzeug = wzSpiegelnohnekopie;
    spiegelachse[0] = zx(300);
    spiegelachse[1] = zy(0);
    spiegelachse[2] = zx(300);
    spiegelachse[3] = zy(10);
    vorher = bild();
    auswahltransformvorschau(nullptr, 0, 0);
    nachher = bild();
    EXPECT_TRUE(anders(vorher, nachher, 450, 100));
    EXPECT_FALSE(anders(vorher, nachher, 150, 100));
    EXPECT_TRUE(anders(vorher, nachher, 130, 200)); // the bitmap's top edge where it stands
    EXPECT_FALSE(anders(vorher, nachher, 470, 200));
    auswahltransformvorschau(nullptr, 0, 0);
    setmarkiert(b, 0);

    // scaled by 2 about (100, 100) the line reaches 300; a dimension keeps its size
    const std::int32_t m = mass(1, {100, 300}, {200, 300}, {100, 280}, {200, 280});
    werkzeug = wzSkalieren;
    skalierzentrumx = zx(100);
    skalierzentrumy = zy(100);
    skalierfaktorx = skalierfaktory = 2;
    vorher = bild();
    auswahltransformvorschau(nullptr, 0, 0);
    nachher = bild();
    EXPECT_TRUE(anders(vorher, nachher, 280, 100));
    EXPECT_TRUE(anders(vorher, nachher, 150, 300)); // the dimension's unscaled segment
    EXPECT_FALSE(anders(vorher, nachher, 150, 500));
    auswahltransformvorschau(nullptr, 0, 0);
    setmarkiert(m, 0);
}

TEST_F(Vorschauprobe, AMarkerPointPreviewsAsACrossAndAFixedGuideLineStaysInPlace)
{
    const std::int32_t punkt = linie(300, 300, 300, 300);
    setlinienenden(punkt, 23, 0);
    QImage vorher = bild();
    auswahltransformvorschau(nullptr, 10, 0);
    QImage nachher = bild();
    for (const QPoint q : {QPoint(306, 296), QPoint(314, 304), QPoint(314, 296), QPoint(306, 304)})
        EXPECT_TRUE(anders(vorher, nachher, q.x(), q.y())) << q.x() << "," << q.y();
    EXPECT_FALSE(anders(vorher, nachher, 310, 296));
    auswahltransformvorschau(nullptr, 10, 0);
    EXPECT_EQ(bild(), vorher);
    setmarkiert(punkt, 0);

    aktuellerlinienstil = 50;
    linie(100, 200, 200, 200);
    struct Fall {
        std::uint8_t verschiebbar;
        int y; // the row the guide line is previewed in
    };
    for (const Fall c : {Fall{0, 200}, Fall{1, 230}}) {
        SCOPED_TRACE(int(c.verschiebbar));
        hilfslinienverschiebbar = c.verschiebbar;
        vorher = bild();
        auswahltransformvorschau(nullptr, 0, 30);
        nachher = bild();
        EXPECT_TRUE(anders(vorher, nachher, 150, c.y));
        EXPECT_FALSE(anders(vorher, nachher, 150, 430 - c.y));
        auswahltransformvorschau(nullptr, 0, 30);
    }
}

// Moving a partly selected line takes only its end inside the drawn-up frame along.
TEST_F(Vorschauprobe, APartlySelectedLineMovesOnlyItsEndInsideTheFrame)
{
    const std::int32_t p = linie(100, 100, 200, 100);
    setmarkiert(p, 0);
    setteilmarkiert(p, 1);
    auswahlrahmenxmin = zx(180);
    auswahlrahmenymin = zy(80);
    auswahlrahmenxmax = zx(220);
    auswahlrahmenymax = zy(120);
    planteilverschieben = 1;
    werkzeug = wzAuswahlverschieben;
    const QImage vorher = bild();
    auswahltransformvorschau(nullptr, 0, 40);
    const QImage nachher = bild();
    EXPECT_TRUE(anders(vorher, nachher, 100, 100)); // the fixed end
    EXPECT_TRUE(anders(vorher, nachher, 150, 120)); // on the way to the moved end
    EXPECT_FALSE(anders(vorher, nachher, 100, 140));
    auswahltransformvorschau(nullptr, 0, 40);
    EXPECT_EQ(bild(), vorher);

    // without the mode it is not part of the preview
    planteilverschieben = 0;
    auswahltransformvorschau(nullptr, 0, 40);
    EXPECT_EQ(bild(), vorher);
}

// A full circle without axis turn is previewed as the canvas draws an ellipse; turned by a
// degree it becomes a polyline, which is not that ellipse.
TEST_F(Vorschauprobe, AFullUnturnedCirclePreviewsAsTheCanvasEllipse)
{
    bogen(300, 300, 40, 40, 0, 360, 0);
    const QImage vorher = bild();
    zd::Leinwand probe(vorher.size());
    probe.setBild(vorher);
    probe.setStiftFarbe(0xFFFFFF);
    probe.setStiftBreite(1);
    probe.setStiftModus(zd::StiftModus::Xor);
    probe.setPinselStil(zd::PinselStil::Clear);
    probe.ellipse(300 - 40, 300 - 40, 300 + 40, 300 + 40);

    werkzeug = wzAuswahlverschieben;
    auswahltransformvorschau(nullptr, 0, 0);
    EXPECT_EQ(bild(), probe.bild());
    auswahltransformvorschau(nullptr, 0, 0);

    werkzeug = wzDrehen;
    transformwinkel = -1;
    transformzentrumx = zx(300);
    transformzentrumy = zy(300);
    auswahltransformvorschau(nullptr, 0, 0);
    EXPECT_NE(bild(), probe.bild());
    EXPECT_NE(bild(), vorher);
    auswahltransformvorschau(nullptr, 0, 0);
    EXPECT_EQ(bild(), vorher);
}

// Marks far off the surface preview nothing on it: their pixels lie at the edge of the pixel
// range, where the corners of a height mark's circle and of a marker point's cross once
// overflowed the ints they were worked out in.
TEST_F(Vorschauprobe, MarksFarOffTheSurfaceDrawNothingOnIt)
{
    const auto altdarstellung = massdarstellungsart;
    for (const double weit : {-1e12, 1e12}) {
        struct Fall {
            const char *was;
            std::function<std::int32_t()> machen;
        };
        const Fall faelle[] = {
            {"height mark", [&] { return mass(12, {weit, weit}, {weit, weit}, {weit, weit + 20}, {weit + 40, weit + 60}); }},
            {"level mark", [&] { return mass(13, {weit, weit}, {weit, weit}, {weit, weit + 20}, {weit + 40, weit + 60}); }},
            {"marker point", [&] {
                 const std::int32_t p = linie(weit, weit, weit, weit);
                 setlinienenden(p, 23, 0);
                 return p;
             }},
        };
        for (const Fall &c : faelle) {
            for (const int darstellung : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << weit << " " << c.was << " form " << darstellung);
                massdarstellungsart = static_cast<std::uint8_t>(darstellung);
                const std::int32_t m = c.machen();
                const QImage vorher = bild();
                auswahltransformvorschau(nullptr, 25, -13);
                EXPECT_EQ(bild(), vorher);
                auswahltransformvorschau(nullptr, 25, -13);
                setmarkiert(m, 0);
            }
        }
    }
    massdarstellungsart = altdarstellung;
}
