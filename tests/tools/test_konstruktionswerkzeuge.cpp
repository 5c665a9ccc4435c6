#include "tools/werkzeugfenster.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/konstruktionszustand.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "render/TEingabefenster.h"
#include "render/fspin.h"
#include "render/statusanzeige.h"
#include "tools/konstruktionswerkzeuge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

struct Konstruktionswerkzeuge : Werkzeugfenster {
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        konstruktionsneu();
    }
    void konstruktionsneu()
    {
        neu();
        undoschritt();
        rechtecktyp = 0;
        hilfslinienart = 2;
        hilfslinienfarbe = 0x808080;
        winkelvorgabe = 30;
        hilfslinienwinkel = 30;
        konstruktionsabstand = 0;
        hilfslinienabstandfeld = 0;
        festabstand = hilfslinienfestabstand = 0;
        lanzahl = hlanzahl = 1;
        teilungsvorgabe = hilfslinienteilung = 50;
        strgtaste = 0;
        fangradiusbasis = 8;
    }
    // The main window active again after a modal dialog, as its activation and its timer leave it.
    void nachdialog()
    {
        QApplication::processEvents();
        anwendungaktiv = 1;
        mausbewegungsperre = 0;
    }
};

// A created line in surface pixels.
struct Px {
    double x1, y1, x2, y2;
};
Px linievon(std::int32_t p)
{
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    return {(x1 - kVersatzX) / kZoom, (y1 - kVersatzY) / kZoom, (x2 - kVersatzX) / kZoom, (y2 - kVersatzY) / kZoom};
}
void erwartelinie(std::int32_t p, Px s, const char *fall, double genau = 1e-6)
{
    ASSERT_EQ(getobjekttyp(p), otLinie) << fall;
    const Px l = linievon(p);
    EXPECT_NEAR(l.x1, s.x1, genau) << fall;
    EXPECT_NEAR(l.y1, s.y1, genau) << fall;
    EXPECT_NEAR(l.x2, s.x2, genau) << fall;
    EXPECT_NEAR(l.y2, s.y2, genau) << fall;
}

TEST_F(Konstruktionswerkzeuge, LineConstructionsFollowTheirReferenceLine)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        QPoint a, b;
        Px soll;
    };
    const Fall faelle[] = {
        {"perpendicular slides on the normal through the foot", 200, {200, 203}, {300, 300}, {200, 300, 200, 200}},
        {"line at 30 degrees: checked by its direction", 209, {200, 203}, {300, 150}, {}},
        {"parallel through the cursor", 201, {150, 202}, {250, 300}, {100, 300, 400, 300}},
    };
    for (const Fall &c : faelle) {
        konstruktionsneu();
        linie(100, 200, 400, 200);
        // The tool start takes the angle from the construction panel's field.
        f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit6"))->setValue(30);
        starten(c.code);
        const std::int8_t schritt = aktuellerundoschritt;
        klicks({c.a, c.b});
        ASSERT_EQ(objektanzahl, 2) << c.name;
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        EXPECT_EQ(erzeugungsschritte[2], aktuellerundoschritt) << c.name;
        EXPECT_EQ(getanzeigefarbe(2), 0x0000FF) << c.name;
        EXPECT_EQ(getlinienstil(2), 3) << c.name;
        if (c.code == 209) {
            const Px l = linievon(2);
            EXPECT_NEAR(l.x2, 200, 1e-6) << c.name;
            EXPECT_NEAR(l.y2, 200, 1e-6) << c.name;
            EXPECT_NEAR(std::atan2(-(l.y1 - l.y2), l.x1 - l.x2) * 180 / M_PI, 30, 1e-6) << c.name;
        } else {
            erwartelinie(2, c.soll, c.name);
        }
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
        rueckgaengig();
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[2], aktuellerundoschritt)) << c.name;
    }
    // No line under the first click: the tool stays in phase 1.
    konstruktionsneu();
    linie(100, 200, 400, 200);
    starten(wzLot);
    klick({200, 260});
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Konstruktionswerkzeuge, TheParallelogramAddsThreeSidesInOneStep)
{
    linie(100, 200, 200, 200);
    starten(wzParallelogrammerweitern);
    const std::int8_t schritt = aktuellerundoschritt;
    klicks({{150, 201}, {130, 260}});
    ASSERT_EQ(objektanzahl, 4);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    erwartelinie(2, {100, 200, 130, 260}, "first side");
    erwartelinie(3, {130, 260, 230, 260}, "opposite side");
    erwartelinie(4, {230, 260, 200, 200}, "closing side");
}

TEST_F(Konstruktionswerkzeuge, FixedDistanceParallelsTakeTheFieldOrAskAndCancelCreatesNothing)
{
    // 2.5 m at 1:100 with the unit factor 0.001: 25 drawing units, 12.5 pixels at zoom 2.
    linie(100, 200, 300, 200);
    konstruktionsabstand = 2.5;
    starten(wzParalleleabstand);
    klicks({{150, 201}, {200, 260}});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(2, {100, 212.5, 300, 212.5}, "on the cursor's side");
    EXPECT_DOUBLE_EQ(massstabsfaktor, 25);

    // The field at 0 asks; a cancel creates nothing and opens no undo step.
    konstruktionsabstand = 0;
    const std::int8_t schritt = aktuellerundoschritt;
    dialoge.form([](QDialog &d) {
        auto &e = static_cast<TEingabefenster &>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Abstand paralleler Linien"));
        EXPECT_EQ(e.Label1->text(), QStringLiteral("Abstand zur Referenzlinie"));
        e.BitBtn2->click();
    });
    klicks({{150, 201}, {200, 140}});
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    nachdialog();
    EXPECT_EQ(eingabeschritt1, 1);

    // Confirmed, the typed distance is remembered in drawing units.
    dialoge.form([](QDialog &d) {
        auto &e = static_cast<TEingabefenster &>(d);
        e.Edit1->setText(QStringLiteral("5"));
        e.Button1->click();
    });
    klicks({{150, 201}, {200, 140}});
    ASSERT_EQ(objektanzahl, 3);
    erwartelinie(3, {100, 175, 300, 175}, "50 units above");
    EXPECT_DOUBLE_EQ(festabstand, 50);
}

TEST_F(Konstruktionswerkzeuge, GuideLineVariantsCreateGuideObjects)
{
    linie(100, 200, 400, 200);
    // With "Hilfsgeraden" one click makes the infinite perpendicular through the foot.
    rechtecktyp = 1;
    starten(wzHilfsliniesenkrecht);
    // Hovering moves the reference mark to the foot on the line.
    QTest::mouseMove(flaeche(), {200, 204});
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(drehpunktx, sx(200) / kZoom);
    EXPECT_DOUBLE_EQ(drehpunkty, sy(200) / kZoom);
    klick({200, 204});
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(getlinienstil(2), 62);
    EXPECT_EQ(getstift(2), 0);
    EXPECT_EQ(getanzeigefarbe(2), 0x808080);
    const Px g = linievon(2);
    EXPECT_NEAR(g.x1, 200, 1e-6);
    EXPECT_NEAR(g.x2, 200, 1e-6);
    EXPECT_EQ(aktuellerstift, 2);
    EXPECT_EQ(aktuellerlinienstil, 3);
    // Over empty space nothing is made.
    klick({300, 300});
    EXPECT_EQ(objektanzahl, 2);

    // "Hilfstrecken": the parallel guide segment takes a third click for its length, and a
    // click behind the start runs it the other way.
    struct Fall {
        QPoint dritter;
        Px soll;
    };
    const Fall faelle[] = {{{330, 305}, {250, 300, 330, 300}}, {{170, 310}, {250, 300, 170, 300}}};
    for (const Fall &c : faelle) {
        konstruktionsneu();
        linie(100, 200, 400, 200);
        starten(wzHilfslinieparallel);
        klicks({{150, 202}, {250, 300}});
        EXPECT_EQ(eingabeschritt3, 1);
        klick(c.dritter);
        ASSERT_EQ(objektanzahl, 2);
        EXPECT_EQ(getlinienstil(2), 52);
        const Px l = linievon(2);
        EXPECT_NEAR(l.x1, c.soll.x1, 1e-6);
        EXPECT_NEAR(l.y1, c.soll.y1, 1e-6);
        EXPECT_NEAR(l.y2, c.soll.y2, 1e-6);
        EXPECT_NEAR(l.x2, c.soll.x2, 1.0);
    }
}

TEST_F(Konstruktionswerkzeuge, MoreGuideVariants)
{
    // 804 with "Hilfsgeraden": the infinite guide line at the guide angle through the foot.
    linie(100, 200, 400, 200);
    rechtecktyp = 1;
    f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit1"))->setValue(30);
    starten(wzHilfsliniewinklig);
    hilfslinienwinkel = 30;
    klick({200, 203});
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(getlinienstil(2), 62);
    Px l = linievon(2);
    EXPECT_NEAR(std::atan2(-(l.y2 - l.y1), l.x2 - l.x1) * 180 / M_PI, 30, 1e-6);

    // 807 with "Hilfsgeraden" and the guide panel's distance: 0.5 m at 1:100 = 5 units.
    konstruktionsneu();
    linie(100, 200, 400, 200);
    rechtecktyp = 1;
    hilfslinienabstandfeld = 0.5;
    starten(wzHilfslinieparallelabstand);
    klicks({{150, 201}, {200, 260}});
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(getlinienstil(2), 62);
    l = linievon(2);
    EXPECT_NEAR(l.y1, 202.5, 1e-6);
    EXPECT_DOUBLE_EQ(festabstand, 5);

    // 811 and 812: guide arcs, always the finite guide style.
    for (std::uint16_t code : {std::uint16_t(811), std::uint16_t(812)}) {
        konstruktionsneu();
        bogen(300, 300, 10, 10);
        hilfslinienabstandfeld = 0.5;
        starten(code);
        klicks({{310, 300}, {320, 300}});
        ASSERT_EQ(objektanzahl, 2) << code;
        EXPECT_EQ(getlinienstil(2), 52) << code;
        EXPECT_EQ(getstift(2), 0) << code;
        double mx, my, rx, ry;
        float s0, e0, a0;
        getbogen(2, mx, my, rx, ry, s0, e0, a0);
        EXPECT_NEAR(rx, code == 811 ? 40 : 25, 1e-6) << code;
    }
}

TEST_F(Konstruktionswerkzeuge, DivisionLinesSplitTheSegment)
{
    // Count 3: lines at 25, 50 and 75 percent, their length from the third click.
    lanzahl = 3;
    starten(wzMittigelinie);
    klicks({{100, 100}, {200, 100}});
    EXPECT_EQ(werkzeug, wzMittigelinielaenge);
    EXPECT_EQ(eingabeschritt2, 1);
    klick({150, 150});
    ASSERT_EQ(objektanzahl, 3);
    for (int i = 0; i < 3; ++i)
        erwartelinie(i + 1, {125.0 + 25 * i, 150, 125.0 + 25 * i, 100}, "division line");
    EXPECT_EQ(werkzeug, wzMittigelinie);
    EXPECT_EQ(eingabeschritt1, 1);

    // Count 1 takes the ratio.
    konstruktionsneu();
    teilungsvorgabe = 25;
    starten(wzMittigelinie);
    klicks({{100, 100}, {200, 100}, {180, 160}});
    ASSERT_EQ(objektanzahl, 1);
    erwartelinie(1, {125, 160, 125, 100}, "quarter point");

    // The guide form with "Hilfsgeraden" ends at the second click; the ratio becomes 25.
    konstruktionsneu();
    rechtecktyp = 1;
    hlanzahl = 3;
    starten(wzHilfsliniemittig);
    klicks({{100, 100}, {200, 100}});
    EXPECT_EQ(objektanzahl, 3);
    EXPECT_DOUBLE_EQ(hilfslinienteilung, 25);
    EXPECT_EQ(getlinienstil(1), 62);

    // The abort of the length step returns to the tool's own code.
    konstruktionsneu();
    starten(wzHilfsliniemittig);
    klicks({{100, 100}, {200, 100}});
    EXPECT_EQ(werkzeug, wzHilfsliniemittiglaenge);
    klick({150, 150}, Qt::RightButton);
    EXPECT_EQ(werkzeug, wzHilfsliniemittig);
    EXPECT_EQ(objektanzahl, 0);
}

TEST_F(Konstruktionswerkzeuge, BisectorsLieOnTheSideOfThePicks)
{
    linie(100, 300, 300, 300);
    linie(200, 200, 200, 400);
    starten(wzWinkelhalbierende);
    klicks({{260, 301}, {201, 240}});
    EXPECT_EQ(eingabeschritt3, 1);
    klicks({{230, 270}, {260, 240}});
    ASSERT_EQ(objektanzahl, 3);
    erwartelinie(3, {230, 270, 260, 240}, "45-degree bisector", 1e-6);
    EXPECT_EQ(blinkstopp, 0);

    // Parallel lines make nothing.
    konstruktionsneu();
    linie(100, 300, 300, 300);
    linie(100, 350, 300, 350);
    starten(wzWinkelhalbierende);
    klicks({{150, 301}, {150, 351}});
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(objektanzahl, 2);

    // The guide form with "Hilfsgeraden" ends at the second pick.
    konstruktionsneu();
    rechtecktyp = 1;
    linie(100, 300, 300, 300);
    linie(200, 200, 200, 400);
    starten(wzHilfsliniewinkelhalbierende);
    klicks({{140, 301}, {201, 240}});
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(getlinienstil(3), 62);
    const Px l = linievon(3);
    EXPECT_NEAR(std::atan2(-(l.y2 - l.y1), l.x2 - l.x1) * 180 / M_PI, 135, 1e-6);
}

TEST_F(Konstruktionswerkzeuge, ConcentricArcsChangeBothRadiiAlike)
{
    struct Fall {
        const char *name;
        double r1, r2; // pixels
        QPoint cursor;
        double soll1, soll2;
    };
    // Radii in drawing units are twice the pixels at zoom 2: circle 20, ellipse 20/10.
    const Fall faelle[] = {
        {"circle to the cursor", 10, 10, {315, 300}, 15, 15},
        {"ellipse keeps its difference", 10, 5, {315, 300}, 15, 10},
        {"the second radius stops at 0", 10, 5, {302, 300}, 5, 0},
    };
    for (const Fall &c : faelle) {
        konstruktionsneu();
        bogen(300, 300, c.r1, c.r2);
        starten(wzKonzentrisch);
        klicks({{310, 300}, c.cursor});
        if (c.soll2 == 0) {
            EXPECT_EQ(objektanzahl, 1) << c.name << ": the store makes no zero radius";
            continue;
        }
        ASSERT_EQ(objektanzahl, 2) << c.name;
        double mx, my, rx, ry;
        float s, e, a;
        getbogen(2, mx, my, rx, ry, s, e, a);
        EXPECT_NEAR(rx / kZoom, c.soll1, 1e-6) << c.name;
        EXPECT_NEAR(ry / kZoom, c.soll2, 1e-6) << c.name;
        EXPECT_NEAR(mx, sx(300), 1e-6) << c.name;
    }
    // An arc keeps its angles.
    konstruktionsneu();
    bogen(300, 300, 10, 10, 0, 90);
    starten(wzKonzentrisch);
    klicks({{307, 293}, {320, 280}});
    ASSERT_EQ(objektanzahl, 2);
    double mx, my, rx, ry;
    float s, e, a;
    getbogen(2, mx, my, rx, ry, s, e, a);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(e, 90.0f);
}

TEST_F(Konstruktionswerkzeuge, FixedDistanceConcentricArcsGoOutsideOrInside)
{
    struct Fall {
        const char *name;
        double feld; // user unit: 0.5 m = 5 drawing units at 1:100
        QPoint cursor;
        double soll; // drawing units, 0 = nothing
    };
    const Fall faelle[] = {
        {"outside", 0.5, {320, 300}, 25},
        {"inside", 0.5, {303, 300}, 15},
        {"too far inside", 2.5, {303, 300}, 0},
    };
    for (const Fall &c : faelle) {
        konstruktionsneu();
        bogen(300, 300, 10, 10); // radius 20
        konstruktionsabstand = c.feld;
        starten(wzKonzentrischabstand);
        klicks({{310, 300}, c.cursor});
        if (c.soll == 0) {
            EXPECT_EQ(objektanzahl, 1) << c.name;
            continue;
        }
        ASSERT_EQ(objektanzahl, 2) << c.name;
        double mx, my, rx, ry;
        float s, e, a;
        getbogen(2, mx, my, rx, ry, s, e, a);
        EXPECT_NEAR(rx, c.soll, 1e-6) << c.name;
    }
    // Asked and cancelled: nothing.
    konstruktionsneu();
    bogen(300, 300, 10, 10);
    dialoge.form([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Abstand konzentrischer Bögen"));
        static_cast<TEingabefenster &>(d).BitBtn2->click();
    });
    starten(wzKonzentrischabstand);
    klicks({{310, 300}, {320, 300}});
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Konstruktionswerkzeuge, TangentsTouchThePickedSideAndNeedAPointOutside)
{
    bogen(300, 300, 50, 50);
    starten(wzTangentekreis);
    klicks({{350, 300}, {300, 400}});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(2, {300, 400, 300 + 25 * std::sqrt(3.0), 325}, "tangent", 1e-6);

    // From inside the circle there is no tangent.
    klicks({{350, 300}, {310, 310}});
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(eingabeschritt1, 1);

    // An ellipse is refused at the first click.
    konstruktionsneu();
    bogen(300, 300, 50, 30);
    starten(wzTangentekreis);
    klick({350, 300});
    EXPECT_EQ(eingabeschritt1, 1);

    // Two circles: one tangent line; the tangential arc.
    for (std::uint16_t code : {std::uint16_t(203), std::uint16_t(205)}) {
        konstruktionsneu();
        bogen(200, 300, 30, 30);
        bogen(400, 300, 30, 30);
        starten(code);
        klick({200, 270});
        EXPECT_EQ(blinkstopp, 0) << code;
        klick({400, 270});
        EXPECT_EQ(objektanzahl, 3) << code;
        EXPECT_EQ(getobjekttyp(3), code == 203 ? 1 : 2) << code;
        EXPECT_EQ(eingabeschritt1, 1) << code;
    }
}

TEST_F(Konstruktionswerkzeuge, ThePaletteButtonsStartTheConstructions)
{
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton165"))->click();
    linie(100, 200, 400, 200);
    f->werkzeugknopf(QStringLiteral("ToolButton53"))->click();
    EXPECT_EQ(werkzeug, wzLot);
    klicks({{200, 203}, {300, 300}});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(2, {200, 300, 200, 200}, "perpendicular from the button");
}

} // namespace
