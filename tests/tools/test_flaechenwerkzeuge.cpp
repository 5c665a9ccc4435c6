#include "tools/werkzeugfenster.h"

#include "architecture/architekturvorgaben.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zeichnungstabellen.h"
#include "tools/flaechenwerkzeuge.h"

#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

struct Flaechenwerkzeuge : Werkzeugfenster {
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        flaechenneu();
    }
    void TearDown() override
    {
        aktuellesschraffurmuster = schraffurdialogvorher;
        gewaehltetextur.clear();
        gewaehltetexturbild = QImage();
        Werkzeugfenster::TearDown();
    }
    QString (*schraffurdialogvorher)() = aktuellesschraffurmuster;
    void flaechenneu()
    {
        neu();
        texturenleeren();
        // The window's start chose the first texture of the shipped library.
        gewaehltetextur.clear();
        gewaehltetexturbild = QImage();
        flaechenfuellart = 0;
        randmodus = 1;
        flaechenhintergrund = 0;
        flaechentransparenzstufe = 10;
        flaechenradiusfeld = 1;
        texturskalierung = 100;
        texturdrehwinkel = 0;
        gefuelltesvieleckdefinition = 0;
        if (Variantengruppe *v = variantengruppe(QStringLiteral("RadioGroup4")))
            v->index = 0;
    }
};


struct Bogen {
    double mx, my, rx, ry;
    float von, bis, drehung;
};
Bogen bogenvon(std::int32_t p)
{
    Bogen b{};
    getbogen(p, b.mx, b.my, b.rx, b.ry, b.von, b.bis, b.drehung);
    b.mx = (b.mx - kVersatzX) / kZoom;
    b.my = (b.my - kVersatzY) / kZoom;
    b.rx /= kZoom;
    b.ry /= kZoom;
    return b;
}

void erwartepunkt(QPointF ist, QPointF soll, const char *fall, int i)
{
    EXPECT_NEAR(ist.x(), soll.x(), 1e-6) << fall << " point " << i;
    EXPECT_NEAR(ist.y(), soll.y(), 1e-6) << fall << " point " << i;
}

TEST_F(Flaechenwerkzeuge, PolygonAreasGetTheOutlinesOfTheirFigures)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        std::vector<QPointF> punkte; // empty: only the count and the closure are checked
        int anzahl;
    };
    const Fall faelle[] = {
        {"rectangle by corners", 16, {{100, 100}, {200, 150}},
         {{100, 100}, {200, 100}, {200, 150}, {100, 150}, {100, 100}}, 5},
        {"rectangle by centre", 51, {{100, 100}, {130, 120}}, {{130, 120}, {130, 80}, {70, 80}, {70, 120}, {130, 120}}, 5},
        {"parallelogram, edge bound to the horizontal", 49, {{100, 100}, {200, 130}, {250, 200}},
         {{100, 100}, {200, 100}, {250, 200}, {150, 200}, {100, 100}}, 5},
        {"cone mirrors the third point", 50, {{100, 300}, {200, 300}, {180, 250}},
         {{100, 300}, {200, 300}, {180, 250}, {120, 250}, {100, 300}}, 5},
        {"ring of 723 points", 23, {{300, 300}, {350, 300}, {320, 300}}, {}, 723},
        {"ring segment from 0 to 90 degrees", 24, {{300, 300}, {350, 300}, {320, 300}, {300, 250}}, {}, 184},
        {"segment from 0 through 90 to 180 degrees", 38, {{400, 300}, {200, 300}, {300, 200}}, {}, 183},
    };
    for (const Fall &c : faelle) {
        flaechenneu();
        starten(c.code);
        const std::int8_t schritt = aktuellerundoschritt;
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(objektanzahl, 1) << c.name;
        EXPECT_EQ(getobjekttyp(1), otPolygon) << c.name;
        EXPECT_LE(getlinienstil(1), 0) << c.name << ": an area";
        EXPECT_EQ(aktuellerlinienstil, 3) << c.name << ": the style is put back";
        EXPECT_EQ(getanzeigefarbe(1), 0x00FF00) << c.name << ": the fill colour";
        EXPECT_EQ(getrandfarbe(1), 0x0000FF) << c.name << ": the border colour";
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt) << c.name;
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
        const std::vector<QPointF> v = umriss(1);
        ASSERT_EQ(int(v.size()), c.anzahl) << c.name;
        erwartepunkt(v.back(), v.front(), c.name, c.anzahl);
        for (std::size_t i = 0; i < c.punkte.size(); ++i)
            erwartepunkt(v[i], c.punkte[i], c.name, int(i));
        rueckgaengig();
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[1], aktuellerundoschritt)) << c.name;
    }
}

TEST_F(Flaechenwerkzeuge, RingAndSegmentPointsLieOnTheirCircles)
{
    // The inner click at 20.4 gives the inner radius 20 whole pixels.
    starten(wzRing);
    klicks({{300, 300}, {350, 300}});
    QTest::mouseMove(flaeche(), {320, 300});
    punkt3x = 320.4;
    punkt3y = 300;
    flaechenklick3(nullptr, 320, 300);
    ASSERT_EQ(objektanzahl, 1);
    std::vector<QPointF> v = umriss(1);
    ASSERT_EQ(v.size(), 723u);
    EXPECT_NEAR(std::hypot(v[0].x() - 300, v[0].y() - 300), 50, 1e-9);
    EXPECT_NEAR(std::hypot(v[400].x() - 300, v[400].y() - 300), 20, 1e-9);

    // A star of 5 tips: the inner point at 36 degrees, the tip at 72.
    flaechenneu();
    eckenfeld = 5;
    starten(wzFlaechenstern);
    klicks({{300, 300}, {400, 300}, {340, 300}});
    ASSERT_EQ(objektanzahl, 1);
    v = umriss(1);
    ASSERT_EQ(v.size(), 11u);
    erwartepunkt(v[0], {400, 300}, "star", 0);
    erwartepunkt(v[1], {300 + 40 * std::cos(M_PI / 5), 300 - 40 * std::sin(M_PI / 5)}, "star", 1);
    EXPECT_NEAR(v[2].x(), 300 + 100 * std::cos(2 * M_PI / 5), 1e-4);
    EXPECT_NEAR(v[2].y(), 300 - 100 * std::sin(2 * M_PI / 5), 1e-4);

    // A pentagon by its height from (300, 200) to (300, 300): a corner at the first point and
    // an edge centred on the second.
    flaechenneu();
    eckenfeld = 5;
    variantengruppe(QStringLiteral("RadioGroup4"))->index = 2;
    starten(wzFlaechenvieleck);
    klicks({{300, 200}, {300, 300}});
    ASSERT_EQ(objektanzahl, 1);
    v = umriss(1);
    ASSERT_EQ(v.size(), 6u);
    bool ecke = false;
    for (const QPointF &p : v)
        ecke |= std::hypot(p.x() - 300, p.y() - 200) < 1e-6;
    EXPECT_TRUE(ecke);
    bool kante = false;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        kante |= std::hypot((v[i].x() + v[i + 1].x()) / 2 - 300, (v[i].y() + v[i + 1].y()) / 2 - 300) < 1e-4;
    EXPECT_TRUE(kante);
}

TEST_F(Flaechenwerkzeuge, CircleEllipseAndArcAreasAreFilledArcObjects)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        Bogen soll;
    };
    const Fall faelle[] = {
        {"circle by centre", 17, {{300, 300}, {340, 330}}, {300, 300, 50, 50, 0, 360, 0}},
        {"circle by diameter", 52, {{100, 300}, {200, 300}}, {150, 300, 50, 50, 0, 360, 0}},
        {"circle through three points", 30, {{200, 300}, {300, 200}, {400, 300}}, {300, 300, 100, 100, 0, 360, 0}},
        {"ellipse by centre", 18, {{300, 300}, {340, 320}}, {300, 300, 40, 20, 0, 360, 0}},
        {"ellipse by rectangle", 32, {{100, 100}, {200, 160}}, {150, 130, 50, 30, 0, 360, 0}},
        {"counter-clockwise arc from 315 to 45 degrees", 19, {{300, 300}, {400, 300}, {350, 350}, {350, 250}},
         {300, 300, 100, 100, 315, 405, 0}},
        {"clockwise arc from 45 to 315 degrees", 20, {{300, 300}, {400, 300}, {350, 250}, {350, 350}},
         {300, 300, 100, 100, -45, 45, 0}},
        {"elliptic arc counter-clockwise", 21, {{300, 300}, {400, 350}, {400, 300}, {300, 200}},
         {300, 300, 100, 50, 0, 90, 0}},
    };
    for (const Fall &c : faelle) {
        flaechenneu();
        starten(c.code);
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(objektanzahl, 1) << c.name;
        ASSERT_EQ(getobjekttyp(1), otBogen) << c.name;
        EXPECT_LE(getlinienstil(1), 0) << c.name;
        const Bogen b = bogenvon(1);
        EXPECT_NEAR(b.mx, c.soll.mx, 1e-6) << c.name;
        EXPECT_NEAR(b.my, c.soll.my, 1e-6) << c.name;
        EXPECT_NEAR(b.rx, c.soll.rx, 1e-6) << c.name;
        EXPECT_NEAR(b.ry, c.soll.ry, 1e-6) << c.name;
        EXPECT_NEAR(b.von, c.soll.von, 1e-3) << c.name;
        EXPECT_NEAR(b.bis, c.soll.bis, 1e-3) << c.name;
        EXPECT_EQ(getrandfarbe(1), 0x0000FF) << c.name;
    }
}

TEST_F(Flaechenwerkzeuge, TheTypedRadiusCircleIsCreatedByOneClick)
{
    // 2 m at 1:100 with the unit factor 0.001 is 20 mm: 10 pixels at zoom 2.
    flaechenradiusfeld = 2;
    starten(wzVollkreisradius);
    klick({300, 300});
    ASSERT_EQ(objektanzahl, 1);
    const Bogen b = bogenvon(1);
    EXPECT_NEAR(b.rx, 10, 1e-9);
    EXPECT_NEAR(b.mx, 300, 1e-9);
    EXPECT_EQ(eingabeschritt1, 1);
}

TEST_F(Flaechenwerkzeuge, ChainsCloseOnTheAbortAndBezierAreasKeepTheirPointOrder)
{
    starten(wzFlaechenpolygon);
    klicks({{100, 100}, {200, 100}});
    klick({200, 100}); // a repeated click on the last point adds nothing
    EXPECT_EQ(punktanzahl, 2);
    klick({200, 200});
    rechts({250, 250});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otPolygon);
    std::vector<QPointF> v = umriss(1);
    ASSERT_EQ(v.size(), 4u) << "three clicks, closed";
    erwartepunkt(v[2], {200, 200}, "polygon", 2);

    // Two polygon points make nothing.
    flaechenneu();
    starten(wzFlaechenpolygon);
    klicks({{100, 100}, {200, 100}});
    rechts({250, 250});
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(eingabeschritt1, 1);

    // The spline takes the last cursor point.
    flaechenneu();
    starten(wzFlaechenspline);
    klicks({{100, 100}, {200, 100}});
    QTest::mouseMove(flaeche(), {200, 200});
    rechts({200, 200});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otSpline);
    v = umriss(1);
    ASSERT_EQ(v.size(), 3u);
    erwartepunkt(v[2], {200, 200}, "spline", 2);

    // Only the first spline point: nothing.
    flaechenneu();
    starten(wzFlaechenspline);
    klick({100, 100});
    rechts({200, 200});
    EXPECT_EQ(objektanzahl, 0);

    flaechenneu();
    starten(wzFlaechenbezier);
    klicks({{100, 300}, {200, 300}, {130, 260}, {170, 340}});
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otBezier);
    double x[4], y[4];
    getbezier(1, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    const QPointF soll[4] = {{100, 300}, {130, 260}, {170, 340}, {200, 300}};
    for (int i = 0; i < 4; ++i)
        erwartepunkt({(x[i] - kVersatzX) / kZoom, (y[i] - kVersatzY) / kZoom}, soll[i], "bezier", i);
}

TEST_F(Flaechenwerkzeuge, AToolChangeDropsAChainAndAZeroRadiusTouchesNoOtherObject)
{
    starten(wzFlaechenpolygon);
    klicks({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    funktionsabbruch();
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(eingabeschritt1, 1);

    // An ellipse whose second point lies level with its centre has a zero semi-axis: the
    // store creates nothing and the line already drawn keeps its stamp.
    flaechenneu();
    undoschritt();
    const std::int8_t schritt = aktuellerundoschritt;
    linieerzeugen(0, 0, 10, 10, 20, 20, 0);
    seterzeugungsschritt(1, schritt);
    setloeschschritt(1, 0);
    starten(wzFlaechenellipse);
    klicks({{300, 300}, {360, 300}});
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(erzeugungsschritte[1], schritt);
    EXPECT_EQ(getlinienstil(1), 3);
}

TEST_F(Flaechenwerkzeuge, FillModesGiveHatchBorderTransparencyAndTexture)
{
    struct Fall {
        const char *name;
        int fuellart;
        bool rand;
        int stufe;
        bool muster;
        std::uint8_t mitrand, transparenz;
        const char *schraffur;
    };
    const Fall faelle[] = {
        {"plain without border", 0, false, 10, true, 0, 0, ""},
        {"plain with border", 0, true, 10, true, 1, 0, ""},
        {"transparent at 0 is opaque", 3, false, 0, true, 0, 0, ""},
        {"transparent at 10", 3, false, 10, true, 0, 128, ""},
        {"transparent at 20", 3, true, 20, true, 1, 1, ""},
        {"hatch with border", 1, true, 10, true, 1, 0, "ZIEGEL"},
        {"hatch without border", 1, false, 10, true, 0, 0, "ZIEGEL"},
        {"hatch without a current pattern is plain", 1, true, 10, false, 1, 0, ""},
    };
    for (const Fall &c : faelle) {
        flaechenneu();
        flaechenfuellart = c.fuellart;
        randmodus = randmodusvon(c.fuellart, c.rand);
        flaechentransparenzstufe = c.stufe;
        schraffurdrehungtext = QStringLiteral("30");
        aktuellesschraffurmuster = c.muster ? [] { return QStringLiteral("ZIEGEL"); } : [] { return QString(); };
        starten(wzFlaechenrechteck);
        klicks({{100, 100}, {200, 150}});
        ASSERT_EQ(objektanzahl, 1) << c.name;
        EXPECT_EQ(getmitrand(1), c.mitrand) << c.name;
        EXPECT_EQ(gettransparenz(1), c.transparenz) << c.name;
        QString name;
        getschraffur(1, name);
        EXPECT_EQ(name, QString::fromLatin1(c.schraffur)) << c.name;
        if (*c.schraffur) {
            float w = 0;
            getschraffurdrehung(1, w);
            EXPECT_EQ(w, 30.0f) << c.name;
        }
    }
    // An unreadable hatch angle gives 0.
    flaechenneu();
    randmodus = randmodusvon(1, false);
    schraffurdrehungtext = QStringLiteral("x");
    aktuellesschraffurmuster = [] { return QStringLiteral("ZIEGEL"); };
    starten(wzFlaechenrechteck);
    klicks({{100, 100}, {200, 150}});
    float w = -1;
    getschraffurdrehung(1, w);
    EXPECT_EQ(w, 0.0f);
}

TEST_F(Flaechenwerkzeuge, TexturesJoinTheDrawingTableOncePerPictureName)
{
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    flaechenfuellart = 2;
    randmodus = randmodusvon(2, true);
    texturskalierung = 50;
    texturdrehwinkel = 90;
    // Nothing chosen in the library: the area stays untextured.
    starten(wzFlaechenrechteck);
    klicks({{100, 100}, {200, 150}});
    std::int16_t nummer = -1, drehung = -1;
    std::uint8_t massstab = 0;
    gettextur(1, nummer, massstab, drehung);
    EXPECT_EQ(nummer, 0);
    EXPECT_EQ(texturanzahl, 0);

    gewaehltetextur = QStringLiteral("/lib/holz.bmp");
    gewaehltetexturbild = bild;
    klicks({{100, 200}, {200, 250}});
    gewaehltetextur = QStringLiteral("/andere/HOLZ.jpg");
    klicks({{300, 200}, {400, 250}});
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(texturanzahl, 1);
    EXPECT_EQ(bildtexturnamen.value(0), QStringLiteral("HOLZ.BMP"));
    for (std::int32_t p : {2, 3}) {
        gettextur(p, nummer, massstab, drehung);
        EXPECT_EQ(nummer, 1) << p;
        EXPECT_EQ(massstab, 50) << p;
        EXPECT_EQ(drehung, 90) << p;
        EXPECT_EQ(getmitrand(p), 1) << p;
    }
}

TEST_F(Flaechenwerkzeuge, InTheBackgroundTheNewAreaBecomesTheFirstObject)
{
    undoschritt();
    for (int i = 0; i < 10; ++i) {
        linieerzeugen(0, 0, i, 0, i, 10, 0);
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
    }
    flaechenhintergrund = 1;
    starten(wzFlaechenrechteck);
    klicks({{100, 100}, {200, 150}});
    ASSERT_EQ(objektanzahl, 11);
    EXPECT_EQ(getobjekttyp(1), otPolygon);
    EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt);
    for (int p = 2; p <= 11; ++p)
        EXPECT_EQ(getobjekttyp(p), otLinie) << p;
    double x1, y1, x2, y2;
    getlinie(2, x1, y1, x2, y2);
    EXPECT_NEAR(x1, sx(0), 1e-9) << "the first line moved up to position 2";
}

TEST_F(Flaechenwerkzeuge, ThePaletteButtonsChooseTheCodesAndTheToggleActs)
{
    struct Fall {
        const char *knopf;
        std::uint16_t code;
    };
    const Fall faelle[] = {{"ToolButton62", 9}, {"ToolButton63", 16}, {"ToolButton64", 17}, {"ToolButton65", 19},
                           {"ToolButton68", 18}, {"ToolButton79", 21}, {"ToolButton113", 23}, {"ToolButton115", 24},
                           {"ToolButton126", 34}, {"ToolButton127", 35}, {"ToolButton112", 37}, {"ToolButton114", 38},
                           {"ToolButton31", 48}, {"ToolButton29", 49}, {"ToolButton30", 50}};
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton163"))->click();
    QApplication::processEvents();
    for (const Fall &c : faelle) {
        QToolButton *b = f->werkzeugknopf(QString::fromLatin1(c.knopf));
        ASSERT_TRUE(b) << c.knopf;
        b->click();
        EXPECT_EQ(werkzeug, c.code) << c.knopf;
    }
    // The clockwise elliptic arc is the second choice of its group.
    variantengruppe(QStringLiteral("RadioGroup17"))->index = 1;
    f->werkzeugknopf(QStringLiteral("ToolButton79"))->click();
    EXPECT_EQ(werkzeug, wzFlaechenellipsenbogenuhrzeigersinn);

    // The hatch panel's "Drehen:" is the angle of new hatched areas and of hatched walls.
    auto *drehen = f->findChild<QSpinBox *>(QStringLiteral("SpinEdit4"));
    ASSERT_TRUE(drehen);
    drehen->setValue(45);
    EXPECT_EQ(schraffurdrehungtext, QStringLiteral("45"));
    EXPECT_EQ(archschraffurdrehung(), QStringLiteral("45"));

    auto *hinten = f->findChild<QToolButton *>(QStringLiteral("SpeedButton62"));
    ASSERT_TRUE(hinten);
    EXPECT_TRUE(hinten->isCheckable());
    hinten->click();
    EXPECT_EQ(flaechenhintergrund, hinten->isChecked() ? 1 : 0);
    f->werkzeugknopf(QStringLiteral("ToolButton63"))->click();
    klicks({{100, 100}, {200, 150}});
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otPolygon);
}

} // namespace
