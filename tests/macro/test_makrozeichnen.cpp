#include "makrotest.h"

#include <cmath>

#include "core/attributzugriff.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "macro/makrowerte.h"

namespace {

using zdtest::Makrotest;

struct Zeichnen : Makrotest {
    void SetUp() override
    {
        Makrotest::SetUp();
        primaerfarbe = 0x0000FF;
        sekundaerfarbe = 0x00FF00;
        aktuellerlinienstil = 1;
        aktuellerstift = 2;
    }
    static void linie(std::int32_t p, double x1, double y1, double x2, double y2, const char *fall)
    {
        ASSERT_EQ(getobjekttyp(p), otLinie) << fall;
        double a, b, c, d;
        getlinie(p, a, b, c, d);
        EXPECT_NEAR(a, x1, 1e-9) << fall;
        EXPECT_NEAR(b, y1, 1e-9) << fall;
        EXPECT_NEAR(c, x2, 1e-9) << fall;
        EXPECT_NEAR(d, y2, 1e-9) << fall;
    }
};

TEST_F(Zeichnen, AMacroDrawsASmallPlanInOneUndoStep)
{
    // User y points up; stored y points down.
    laufen(QStringLiteral("0 0 MOVETO 100 0 LINETO 100 50 LINETO\n"
                          "200 0 MOVETO 250 40 BOX\n"
                          "10 10 MOVETO 5 CIRCLE\n"
                          "0 0 10 0 10 10 3 AREA\n"
                          "0 0 100 0 50 20 MEASURELINE\n"
                          "0 0 50 0 90 ARC\n"
                          "0 0 1 0 1 1 3 POLYLINE"));
    const std::int8_t schritt = aktuellerundoschritt;
    EXPECT_EQ(schritt, 1);
    ASSERT_EQ(objektanzahl, 11);
    linie(1, 0, 0, 100, 0, "first line");
    linie(2, 100, 0, 100, -50, "second line");
    // BOX: four separate lines P-Q1, Q1-T, T-Q2, Q2-P.
    linie(3, 200, 0, 250, 0, "box 1");
    linie(4, 250, 0, 250, -40, "box 2");
    linie(5, 250, -40, 200, -40, "box 3");
    linie(6, 200, -40, 200, 0, "box 4");
    ASSERT_EQ(getobjekttyp(7), otBogen);
    double mx, my, rx, ry;
    float w1, w2, w3;
    getbogen(7, mx, my, rx, ry, w1, w2, w3);
    EXPECT_DOUBLE_EQ(mx, 10);
    EXPECT_DOUBLE_EQ(my, -10);
    EXPECT_DOUBLE_EQ(rx, 5);
    ASSERT_EQ(getobjekttyp(8), otPolygon);
    EXPECT_LE(getlinienstil(8), 0); // a filled area
    ASSERT_GE(polygonholen(8), 3);
    EXPECT_DOUBLE_EQ(punktex[1], 10); // the last pair pushed comes first
    EXPECT_DOUBLE_EQ(punktey[1], -10);
    EXPECT_EQ(getobjekttyp(9), otBemassung);
    ASSERT_EQ(getobjekttyp(10), otBogen);
    getbogen(10, mx, my, rx, ry, w1, w2, w3);
    EXPECT_FLOAT_EQ(w1, 0);
    EXPECT_FLOAT_EQ(w2, 90);
    ASSERT_EQ(getobjekttyp(11), otPolygon);
    EXPECT_EQ(polygonholen(11), 3);
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        EXPECT_EQ(erzeugungsschritte[p], schritt) << p;
    rueckgaengig();
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)) << p;
}

// A huge angle is brought into one turn at once: 1e20 turned by steps of 360 never ended.
TEST_F(Zeichnen, RotateBringsAnyAngleIntoOneTurn)
{
    const struct {
        const char *quelle;
        double winkel;
    } faelle[] = {
        {"1e20 ROTATE", std::fmod(1e20, 360.0)},
        {"-1e20 ROTATE", std::fmod(-1e20, 360.0)},
        {"3e12 ROTATE", std::fmod(3e12, 360.0)},
        {"720 ROTATE", 360},
        {"-720 ROTATE", -360},
        {"-400 ROTATE", -40},
        {"350 ROTATE 20 ROTATE", 10},
    };
    for (const auto &f : faelle) {
        drehwinkel = 0;
        laufen(QString::fromLatin1(f.quelle));
        EXPECT_FLOAT_EQ(drehwinkel, float(f.winkel)) << f.quelle;
    }
    drehwinkel = 0;
}

TEST_F(Zeichnen, AttributeWordsSetTheCurrentAttributes)
{
    struct Trans {
        const char *p;
        int wert;
    };
    for (const Trans &t : {Trans{"0", 255}, Trans{"50", 128}, Trans{"100", 0}, Trans{"99", 3}}) {
        laufen(QString::fromLatin1(t.p) + QStringLiteral(" SETTRANS"));
        EXPECT_EQ(makrotransparenz, t.wert) << t.p;
    }
    // Both colours change; the run's end gives the area colour back, so a filled shape shows it.
    struct Farbe {
        const char *quelle;
        std::int32_t farbe;
    };
    for (const Farbe &c : {Farbe{"255 0 0 RGBCOLOR", 255}, Farbe{"0 255 255 CMYCOLOR", 255},
                           Farbe{"50 SETGRAY", 0x808080}, Farbe{"0 SETGRAY", 0xFFFFFF}, Farbe{"100 SETGRAY", 0}}) {
        laufen(QString::fromLatin1(c.quelle) + QStringLiteral(" 0 0 MOVETO 5 FCIRCLE"));
        EXPECT_EQ(primaerfarbe, c.farbe) << c.quelle;
        EXPECT_EQ(getdatenfarbe(objektanzahl), c.farbe) << c.quelle;
        EXPECT_EQ(sekundaerfarbe, 0x00FF00) << c.quelle;
    }
    laufen(QStringLiteral("24 SETPEN 25 SETPEN -1 SETPEN"));
    EXPECT_EQ(aktuellerstift, 24);
    laufen(QStringLiteral("40 SETDASH"));
    EXPECT_EQ(aktuellerlinienstil, 1);
    EXPECT_EQ(makrostrichart, 40);
    laufen(QStringLiteral("40 SETDASH 0 0 MOVETO 5 FCIRCLE"));
    EXPECT_EQ(getlinienstil(objektanzahl), -40);
    EXPECT_EQ(aktuellerlinienstil, 40);
    laufen(QStringLiteral("0 0 MOVETO 5 FCIRCLE"));
    EXPECT_EQ(getlinienstil(objektanzahl), -1);
    EXPECT_EQ(aktuellerlinienstil, 1);
    laufen(QStringLiteral("0 SETPATTERN ( ) SETPATTERN"));
    EXPECT_TRUE(makroschraffur.isEmpty());
    laufen(QStringLiteral("0,5 FINDPEN"));
    ASSERT_EQ(stapel().size(), 1);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("5 6 1 SETMULTICOLOR"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Zuwenig Parameter für SETMULTICOLOR"));
    EXPECT_EQ(makrozweifarbig, 1);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("x 1 1 HLSCOLOR"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Ungültiger Parameter bei HLSCOLOR"));
}

TEST_F(Zeichnen, PointsShapesAndTheCoordinateSystem)
{
    laufen(QStringLiteral("3 1 SETPOINT 5 5 POINT"));
    ASSERT_EQ(objektanzahl, 1);
    double a, b, c, d;
    getlinie(1, a, b, c, d);
    EXPECT_EQ(objektlinienanfang, 24);
    EXPECT_EQ(objektlinienende, 24);
    EXPECT_DOUBLE_EQ(a, c);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("20 -5 SETPOINT x 1 SETPOINT"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Ungültiger Parameter bei SETPOINT"));
    EXPECT_EQ(makropunktart, 0);
    EXPECT_EQ(makropunktgroesse, 1);
    laufen(QStringLiteral("20 -5 SETPOINT"));
    EXPECT_EQ(makropunktart, 14);
    EXPECT_EQ(makropunktgroesse, -2);

    kerninitialisieren();
    laufen(QStringLiteral("0 0 10 0 90 ARCN"));
    double mx, my, rx, ry;
    float w1, w2, w3;
    getbogen(objektanzahl, mx, my, rx, ry, w1, w2, w3);
    EXPECT_FLOAT_EQ(w1, 90);
    EXPECT_FLOAT_EQ(w2, 360);

    laufen(QStringLiteral("0 0 MOVETO 10 10 RING"));
    EXPECT_EQ(polygonholen(objektanzahl), 726);

    laufen(QStringLiteral("10 0 MOVETO 0 10 -10 0 SECTION"));
    EXPECT_EQ(getobjekttyp(objektanzahl), otBogen);
    EXPECT_DOUBLE_EQ(makropunktx, 0); // the current point is P1
    EXPECT_DOUBLE_EQ(makropunkty, -10);

    laufen(QStringLiteral("0 0 MOVETO CLOSEPATH"));
    linie(objektanzahl, 0, 0, 0, 0, "closepath");

    laufen(QStringLiteral("200 ROTATE 200 ROTATE"));
    EXPECT_FLOAT_EQ(drehwinkel, 40);
    laufen(QStringLiteral("0 ROTATE"));
    EXPECT_FLOAT_EQ(drehwinkel, 0);

    kerninitialisieren();
    laufen(QStringLiteral("30 ROTATE 0 0 MOVETO 10 10 BOX"));
    ASSERT_EQ(objektanzahl, 4);
    double tx, ty;
    makroanzeigezuwelt(QStringLiteral("10"), QStringLiteral("10"), tx, ty);
    getlinie(2, a, b, c, d);
    EXPECT_NEAR(c, tx, 1e-9) << "the second side ends at the corner";
    EXPECT_NEAR(d, ty, 1e-9);
    getlinie(1, a, b, c, d);
    // The first side runs along the turned x axis.
    EXPECT_NEAR((c - a) * -sinusgrad(30) - (d - b) * cosinusgrad(30), 0, 1e-9);
    drehwinkel = 0;

    laufen(QStringLiteral("5 5 SETZEROPOINT paperleft"));
    EXPECT_DOUBLE_EQ(nullpunktx, 5);
    EXPECT_DOUBLE_EQ(nullpunkty, -5);
    nullpunktx = nullpunkty = 0;

    struct Test {
        const char *quelle;
        const char *ergebnis;
    };
    for (const Test &t : {
             Test{"0 0 10 0 10 10 3 5 0 CHECKAREA", "-1"},    // on an edge
             Test{"0 0 10 0 10 10 3 7 3 CHECKAREA", "-1"},    // inside
             Test{"0 0 10 0 10 10 3 2 7 CHECKAREA", "0"},     // outside
             Test{"0 0 10 0 10 10 3 5,2 4,8 CHECKAREA", "-1"}, // within 0.5 of the diagonal
             Test{"0 0 10 10 5 5,3 CHECKLINE", "-1"},
             Test{"0 0 10 10 5 6 CHECKLINE", "0"},
             Test{"3 3 3 3 3,1 3,1 CHECKLINE", "-1"},
             Test{"0 0 0 10 0 11 CHECKLINE", "0"},
         }) {
        laufen(QString::fromLatin1(t.quelle));
        EXPECT_EQ(stapel(), QStringList{QString::fromLatin1(t.ergebnis)}) << t.quelle;
    }
    dialoge.knopf(zd::Knopf::Ok);
    const std::int32_t vorher = objektanzahl;
    laufen(QStringLiteral("0 0 10 0 10 10 4 AREA"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Zuwenig Parameter für AREA"));
    EXPECT_EQ(objektanzahl, vorher);
}

} // namespace
