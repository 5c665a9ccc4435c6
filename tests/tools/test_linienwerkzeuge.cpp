#include <gtest/gtest.h>

#include "tools/werkzeugfenster.h"

#include "common/flaechenklicks.h"
#include "common/plattevoll.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zeichenhilfen.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "tools/linienwerkzeuge.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Linienwerkzeuge : Werkzeugfenster {};

struct Strecke {
    double x1, y1, x2, y2;
};

void erwartelinie(std::int32_t p, Strecke s, const char *fall)
{
    ASSERT_EQ(getobjekttyp(p), otLinie) << fall;
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    EXPECT_NEAR(x1, sx(s.x1), 1e-6) << fall;
    EXPECT_NEAR(y1, sy(s.y1), 1e-6) << fall;
    EXPECT_NEAR(x2, sx(s.x2), 1e-6) << fall;
    EXPECT_NEAR(y2, sy(s.y2), 1e-6) << fall;
}

TEST_F(Linienwerkzeuge, LineToolsCreateOneStampedLineWithItsEndsAndUndoRemovesIt)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        QPoint a, b;
        Strecke linie;
    };
    const Fall faelle[] = {
        {"two end points", 1, {100, 200}, {300, 260}, {100, 200, 300, 260}},
        {"axes, mostly vertical", 7, {100, 200}, {130, 400}, {100, 200, 100, 400}},
        {"axes, a tie gives the vertical", 7, {100, 200}, {150, 250}, {100, 200, 100, 250}},
        {"axes, far left and slightly up", 7, {400, 200}, {100, 190}, {400, 200, 100, 200}},
        {"symmetric about the first click", 42, {300, 300}, {350, 280}, {350, 280, 250, 320}},
    };
    for (const Fall &c : faelle) {
        neu();
        // the tool start takes the line ends from the palette
        starten(c.code);
        linienanfang = 4;
        linienende = 7;
        const std::int8_t schritt = aktuellerundoschritt;
        klicks({c.a, c.b});
        ASSERT_EQ(objektanzahl, 1) << c.name;
        const std::int32_t p = objektanzahl;
        erwartelinie(p, c.linie, c.name);
        EXPECT_EQ(objektlinienanfang, 4) << c.name;
        EXPECT_EQ(objektlinienende, 7) << c.name;
        EXPECT_EQ(getanzeigefarbe(p), 0x0000FF) << c.name;
        EXPECT_EQ(objektzweitfarbe, 0x00FF00) << c.name;
        EXPECT_EQ(getlinienstil(p), 3) << c.name;
        EXPECT_EQ(getstift(p), 2) << c.name;
        EXPECT_EQ(getplanteil(p), 1) << c.name;
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        EXPECT_EQ(erzeugungsschritte[p], aktuellerundoschritt) << c.name;
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
        EXPECT_EQ(eingabeschritt2, 0) << c.name;
        rueckgaengig();
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)) << c.name;
    }
}

TEST_F(Linienwerkzeuge, AbortAndARepeatedFirstPointCreateNothing)
{
    starten(wzLinie);
    const std::int8_t schritt = aktuellerundoschritt;
    klick({100, 100});
    QTest::mouseMove(flaeche(), QPoint(200, 150));
    EXPECT_EQ(eingabeschritt2, 1);
    // The second click on the first point is ignored: still waiting for the second point.
    klick({100, 100});
    EXPECT_EQ(eingabeschritt2, 1);
    EXPECT_EQ(objektanzahl, 0);
    // The right button drops the pending point: no object, no undo step, phase 1 again.
    QTest::mouseMove(flaeche(), QPoint(200, 150));
    QTest::mouseClick(flaeche(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(eingabeschritt2, 0);
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
}

TEST_F(Linienwerkzeuge, ThePressPointStartsTheNextLineEvenWithoutAMoveBeforeIt)
{
    starten(wzLinie);
    klick({100, 200});
    klick({300, 200});
    ASSERT_EQ(objektanzahl, 1);
    // The next wall starts where the last one ended: pressed again without moving.
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QApplication::processEvents();
    klick({300, 400});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(2, {300, 200, 300, 400}, "pressed on the last end point");
    // A press at a point the cursor never moved to counts there too.
    QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));
    QApplication::processEvents();
    klick({500, 300});
    ASSERT_EQ(objektanzahl, 3);
    erwartelinie(3, {500, 100, 500, 300}, "pressed without a move");
}

TEST_F(Linienwerkzeuge, TheRubberBandIsDrawnWhileMovingAndErasedByTheToolChange)
{
    starten(wzLinie);
    klick({100, 100});
    const QImage leer = flaeche()->leinwand().bild().copy();
    QTest::mouseMove(flaeche(), QPoint(300, 300));
    EXPECT_DOUBLE_EQ(altepositionx, 300.0);
    // On the rubber line and off the crosshair.
    EXPECT_NE(flaeche()->leinwand().bild().pixel(200, 200), leer.pixel(200, 200));
    QTest::mouseMove(flaeche(), QPoint(300, 500));
    EXPECT_EQ(flaeche()->leinwand().bild().pixel(200, 200), leer.pixel(200, 200));
    EXPECT_NE(flaeche()->leinwand().bild().pixel(200, 300), leer.pixel(200, 300));
    clr();
    EXPECT_EQ(flaeche()->leinwand().bild(), leer);
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
}

// Esc takes a pending line's rubber band off the surface, also once a text was edited and its
// editor closed: the clearing that Esc relies on stands still only while a text is in the editor.
TEST_F(Linienwerkzeuge, EscErasesTheRubberBandAlsoAfterATextWasEdited)
{
    for (const bool editiert : {false, true}) {
        SCOPED_TRACE(editiert ? "after a text edit" : "no text edited");
        neu();
        textzeilen[1] = QStringLiteral("Schrift");
        textzeilenstile[1].clear();
        undoschritt();
        seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Courier"), 1, sx(400), sy(300), 100, 24 * kZoom, 0,
                                          0, 0, 0, 1, 0, 0, 100),
                             aktuellerundoschritt);
        f->Figurzeichnen();
        if (editiert) {
            starten(wzPfeil);
            int gezeigt = 0;
            // the editor, closed unchanged once it took the focus from the window
            dialoge.form([&gezeigt](QDialog &d) {
                ++gezeigt;
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            });
            QTest::mouseMove(flaeche(), {420, 305});
            zdtest::doppelklickabwarten();
            zdtest::doppelklick(flaeche(), {420, 305});
            zdtest::doppelklickabwarten();
            ASSERT_EQ(gezeigt, 1) << "the double click opens the text editor";
            // the editor's closing, queued by the window system, is taken before the window
            // is made the active one again, as the user's click on it does
            QCoreApplication::processEvents();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            QCoreApplication::processEvents();
        }
        // the window's activation holds mouse moves until its timer
        ASSERT_TRUE(QTest::qWaitFor([] { return mausbewegungsperre == 0; }));
        starten(wzLinie);
        klick({100, 100});
        ASSERT_EQ(eingabeschritt2, 1);
        const QImage leer = flaeche()->leinwand().bild().copy();
        QTest::mouseMove(flaeche(), QPoint(300, 300));
        ASSERT_NE(flaeche()->leinwand().bild().pixel(200, 200), leer.pixel(200, 200)) << "the rubber band shows";
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : static_cast<QWidget *>(f.get()), Qt::Key_Escape);
        EXPECT_EQ(eingabeschritt1, 1);
        EXPECT_EQ(flaeche()->leinwand().bild().pixel(200, 200), leer.pixel(200, 200)) << "the rubber band is left behind";
        EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    }
}

TEST_F(Linienwerkzeuge, AxisLineOnATurnedCoordinateSystemFollowsTheNearestAxis)
{
    // Mouse pixels cannot hit a sector boundary exactly: the points go straight to the handlers.
    drehwinkel = 30;
    struct Fall {
        double cursorwinkel, achse;
    };
    for (const Fall &c : {Fall{75.0, 120.0}, Fall{74.9, 30.0}, Fall{200.0, 210.0}, Fall{350.0, 30.0}}) {
        starten(wzLinieachsen);
        punkt1x = 500;
        punkt1y = 400;
        linienklick1(nullptr, 500, 400);
        punkt2x = 500 + 200 * cosinusgrad(float(c.cursorwinkel));
        punkt2y = 400 - 200 * sinusgrad(float(c.cursorwinkel));
        linienklick2(nullptr, 0, 0);
        ASSERT_EQ(getobjekttyp(objektanzahl), otLinie) << c.cursorwinkel;
        double x1, y1, x2, y2;
        getlinie(objektanzahl, x1, y1, x2, y2);
        float richtung = 0;
        winkelberechnen(x1, y1, x2, y2, richtung);
        EXPECT_NEAR(richtung, std::fmod(c.achse, 360.0), 1e-3) << c.cursorwinkel;
        EXPECT_NEAR(x1, sx(500), 1e-9);
        EXPECT_NEAR(y1, sy(400), 1e-9);
    }
}

TEST_F(Linienwerkzeuge, RectangleInEachCreationForm)
{
    const Strecke seiten[] = {{100, 100, 300, 100}, {300, 100, 300, 200}, {300, 200, 100, 200}, {100, 200, 100, 100}};

    erzeugenals = 0; // "Liniengruppe"
    starten(wzRechteck);
    linienanfang = 4; // figure lines carry no line ends
    klicks({{100, 100}, {300, 200}});
    ASSERT_EQ(objektanzahl, 6);
    EXPECT_EQ(getobjekttyp(1), otGruppenanfang);
    EXPECT_EQ(getgruppenname(1), QString());
    for (int i = 0; i < 4; ++i) {
        erwartelinie(2 + i, seiten[i], "group");
        EXPECT_EQ(objektlinienanfang, 0);
        EXPECT_EQ(getmarkiert(2 + i), 0);
    }
    EXPECT_EQ(getobjekttyp(6), otGruppenende);
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(erzeugungsschritte[p], aktuellerundoschritt) << p;
    rueckgaengig();
    for (int p = 1; p <= 6; ++p)
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)) << p;

    neu();
    erzeugenals = 1; // "Polygonzug": the first corner repeated at the end
    starten(wzRechteck);
    linienanfang = 4; // figure lines carry no line ends
    klicks({{100, 100}, {300, 200}});
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otPolygon);
    ASSERT_EQ(polygonholen(1), 5);
    const double ecken[5][2] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(punktex[i + 1], sx(ecken[i][0]), 1e-6) << i;
        EXPECT_NEAR(punktey[i + 1], sy(ecken[i][1]), 1e-6) << i;
    }

    neu();
    erzeugenals = 2; // "Linien": neither grouped nor selected
    starten(wzRechteck);
    linienanfang = 4; // figure lines carry no line ends
    klicks({{100, 100}, {300, 200}});
    ASSERT_EQ(objektanzahl, 4);
    for (int i = 0; i < 4; ++i)
        erwartelinie(1 + i, seiten[i], "lines");
}

// The corners of the polygon at p in surface pixels (the closing repeat left off).
std::vector<QPointF> ecken(std::int32_t p)
{
    std::vector<QPointF> e;
    const int n = polygonholen(p);
    for (int i = 1; i < n; ++i)
        e.emplace_back((punktex[i] - kVersatzX) / kZoom, (punktey[i] - kVersatzY) / kZoom);
    return e;
}

void erwarteecken(std::int32_t p, const std::vector<QPointF> &soll, const char *fall)
{
    ASSERT_EQ(getobjekttyp(p), otPolygon) << fall;
    const std::vector<QPointF> ist = ecken(p);
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].x(), soll[i].x(), 1e-6) << fall << " corner " << i;
        EXPECT_NEAR(ist[i].y(), soll[i].y(), 1e-6) << fall << " corner " << i;
    }
}

TEST_F(Linienwerkzeuge, ClosedFiguresHaveTheirCorners)
{
    const double w = 100 / std::sqrt(2.0);
    const double s60 = 100 * std::sin(M_PI / 3);
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::uint8_t definition;
        double ecken;
        std::vector<QPoint> klicks;
        std::vector<QPointF> soll;
    };
    const Fall faelle[] = {
        {"square on its circumcircle", 36, 0, 4, {{400, 400}, {500, 400}},
         {{500, 400}, {400, 300}, {300, 400}, {400, 500}}},
        {"square on its incircle", 36, 1, 4, {{400, 400}, {500, 400}},
         {{500, 300}, {300, 300}, {300, 500}, {500, 500}}},
        {"triangle by height: point 1 a corner", 36, 2, 3, {{400, 400}, {400, 250}},
         {{400 - s60, 250}, {400, 400}, {400 + s60, 250}}},
        {"square by height: opposite corners", 36, 2, 4, {{400, 400}, {400, 200}},
         {{400, 200}, {300, 300}, {400, 400}, {500, 300}}},
        {"rectangle by centre and corner", 47, 0, 6, {{400, 400}, {450, 380}},
         {{450, 380}, {450, 420}, {350, 420}, {350, 380}}},
        {"parallelogram, base bound to the horizontal", 44, 0, 6, {{100, 100}, {300, 120}, {350, 200}},
         {{100, 100}, {300, 100}, {350, 200}, {150, 200}}},
        {"cone mirrors the top corner", 45, 0, 6, {{100, 300}, {300, 310}, {150, 200}},
         {{100, 300}, {300, 300}, {150, 200}, {250, 200}}},
        {"four-spiked star", 46, 0, 4, {{400, 400}, {500, 400}, {400, 350}},
         {{500, 400}, {400 + w / 2, 400 - w / 2}, {400, 300}, {400 - w / 2, 400 - w / 2}, {300, 400},
          {400 - w / 2, 400 + w / 2}, {400, 500}, {400 + w / 2, 400 + w / 2}}},
    };
    for (const Fall &c : faelle) {
        neu();
        erzeugenals = 1;
        vieleckdefinition = c.definition;
        eckenfeld = c.ecken;
        starten(c.code);
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(objektanzahl, 1) << c.name;
        erwarteecken(1, c.soll, c.name);
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
    }
}

TEST_F(Linienwerkzeuge, FiguresOnATurnedCoordinateSystemFollowItsAxes)
{
    // With the axes turned by 45 degrees the sides run along the diagonals of the surface.
    struct Eckfall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        std::vector<QPointF> soll;
    };
    const Eckfall eckfaelle[] = {
        {"rectangle by two corners", 3, {{100, 100}, {300, 100}}, {{100, 100}, {200, 200}, {300, 100}, {200, 0}}},
        {"rectangle by centre and corner", 47, {{400, 400}, {500, 400}},
         {{300, 400}, {400, 500}, {500, 400}, {400, 300}}},
    };
    for (const Eckfall &c : eckfaelle) {
        neu();
        drehwinkel = 45;
        erzeugenals = 1;
        starten(c.code);
        klicks({c.klicks[0], c.klicks[1]});
        ASSERT_EQ(objektanzahl, 1) << c.name;
        const std::vector<QPointF> ist = ecken(1);
        ASSERT_EQ(ist.size(), c.soll.size()) << c.name;
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_NEAR(ist[i].x(), c.soll[i].x(), 1e-3) << c.name << " corner " << i;
            EXPECT_NEAR(ist[i].y(), c.soll[i].y(), 1e-3) << c.name << " corner " << i;
        }
    }

    struct Linienfall {
        const char *name;
        std::uint16_t code;
        std::uint8_t hilfsgeraden;
        std::vector<QPoint> klicks;
        std::vector<Strecke> soll;
    };
    const Linienfall linienfaelle[] = {
        {"line cross by centre", 43, 0, {{400, 400}, {500, 400}}, {{450, 450, 350, 350}, {450, 350, 350, 450}}},
        {"guide segment along the turned x axis", 800, 0, {{300, 300}, {400, 300}}, {{300, 300, 350, 250}}},
    };
    for (const Linienfall &c : linienfaelle) {
        neu();
        drehwinkel = 45;
        rechtecktyp = c.hilfsgeraden;
        starten(c.code);
        klicks({c.klicks[0], c.klicks[1]});
        ASSERT_EQ(objektanzahl, std::int32_t(c.soll.size())) << c.name;
        for (std::size_t i = 0; i < c.soll.size(); ++i) {
            double x1, y1, x2, y2;
            getlinie(std::int32_t(i + 1), x1, y1, x2, y2);
            const Strecke &e = c.soll[i];
            EXPECT_NEAR(x1, sx(e.x1), 1e-3) << c.name << " " << i;
            EXPECT_NEAR(y1, sy(e.y1), 1e-3) << c.name << " " << i;
            EXPECT_NEAR(x2, sx(e.x2), 1e-3) << c.name << " " << i;
            EXPECT_NEAR(y2, sy(e.y2), 1e-3) << c.name << " " << i;
        }
    }
    rechtecktyp = 1;

    // Circles and ellipses take the turn as their rotation; the ellipse's radii are measured
    // along the turned axes.
    const double r = 50 * std::sqrt(2.0);
    struct Bogenfall {
        const char *name;
        std::uint16_t code;
        double rx, ry;
    };
    for (const Bogenfall &c : {Bogenfall{"circle by centre", 2, 100, 100}, Bogenfall{"ellipse by centre", 4, r, r}}) {
        neu();
        drehwinkel = 45;
        starten(c.code);
        klicks({{400, 400}, {500, 400}});
        ASSERT_EQ(objektanzahl, 1) << c.name;
        double mx, my, rx, ry;
        float st, en, d;
        getbogen(1, mx, my, rx, ry, st, en, d);
        EXPECT_NEAR(mx, sx(400), 1e-6) << c.name;
        EXPECT_NEAR(rx, c.rx * kZoom, 1e-3) << c.name;
        EXPECT_NEAR(ry, c.ry * kZoom, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(d, 45) << c.name;
    }
    drehwinkel = 0;
}

TEST_F(Linienwerkzeuge, CrossesAreTwoLinesWithLineEnds)
{
    // the tool start takes the line ends from the palette
    starten(wzLinienkreuz);
    linienanfang = 3;
    linienende = 5;
    klicks({{400, 400}, {450, 370}});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(1, {450, 400, 350, 400}, "by centre, horizontal arm");
    EXPECT_EQ(objektlinienanfang, 3);
    EXPECT_EQ(objektlinienende, 5);
    erwartelinie(2, {400, 370, 400, 430}, "by centre, vertical arm");
    starten(wzLinienkreuzdiagonale);
    klicks({{100, 100}, {300, 200}});
    ASSERT_EQ(objektanzahl, 4);
    erwartelinie(3, {100, 150, 300, 150}, "by diagonal, horizontal");
    erwartelinie(4, {200, 100, 200, 200}, "by diagonal, vertical");
    EXPECT_EQ(erzeugungsschritte[3], erzeugungsschritte[4]); // one click, one undo step
}

struct Bogen {
    double mx, my, rx, ry, start, ende, drehung;
};

TEST_F(Linienwerkzeuge, CirclesArcsAndEllipses)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::vector<QPoint> klicks;
        Bogen soll; // surface pixels, degrees
    };
    const Fall faelle[] = {
        {"circle by centre", 2, {{400, 400}, {460, 480}}, {400, 400, 100, 100, 0, 360, 0}},
        {"circle by diameter", 26, {{300, 400}, {500, 400}}, {400, 400, 100, 100, 0, 360, 0}},
        {"circle through three points", 15, {{300, 400}, {400, 300}, {500, 400}}, {400, 400, 100, 100, 0, 360, 0}},
        // 1 m at 1:100 is 10 mm on paper: 10 stored units, 5 pixels at this zoom.
        {"circle with typed radius", 55, {{400, 400}}, {400, 400, 5, 5, 0, 360, 0}},
        {"ellipse by centre", 4, {{400, 400}, {500, 450}}, {400, 400, 100, 50, 0, 360, 0}},
        {"ellipse in a rectangle", 28, {{300, 300}, {500, 400}}, {400, 350, 100, 50, 0, 360, 0}},
        {"arc counter-clockwise", 5, {{400, 400}, {500, 400}, {400, 300}, {300, 400}}, {400, 400, 100, 100, 90, 180, 0}},
        {"arc clockwise is stored the other way round", 11, {{400, 400}, {500, 400}, {500, 300}, {500, 500}},
         {400, 400, 100, 100, -45, 45, 0}},
        {"elliptic arc", 6, {{400, 400}, {500, 450}, {500, 400}, {400, 300}}, {400, 400, 100, 50, 0, 90, 0}},
        // The end angle is measured on the ellipse: the y difference counts twice here.
        {"elliptic arc clockwise", 12, {{400, 400}, {500, 450}, {500, 400}, {500, 500}},
         {400, 400, 100, 50, -63.43495, 0, 0}},
        {"arc through three points", 14, {{300, 400}, {400, 300}, {500, 400}}, {400, 400, 100, 100, 0, 180, 0}},
        {"ellipse by axis and side point", 29, {{400, 400}, {400, 300}, {450, 350}}, {400, 400, 100, 50, 0, 360, 90}},
    };
    for (const Fall &c : faelle) {
        neu();
        starten(c.code);
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(objektanzahl, 1) << c.name;
        ASSERT_EQ(getobjekttyp(1), otBogen) << c.name;
        double mx, my, rx, ry;
        float s, e, d;
        getbogen(1, mx, my, rx, ry, s, e, d);
        EXPECT_NEAR(mx, sx(c.soll.mx), 1e-6) << c.name;
        EXPECT_NEAR(my, sy(c.soll.my), 1e-6) << c.name;
        EXPECT_NEAR(rx, c.soll.rx * kZoom, 1e-6) << c.name;
        EXPECT_NEAR(ry, c.soll.ry * kZoom, 1e-6) << c.name;
        EXPECT_NEAR(s, c.soll.start, 1e-3) << c.name;
        EXPECT_NEAR(e, c.soll.ende, 1e-3) << c.name;
        EXPECT_NEAR(d, c.soll.drehung, 1e-3) << c.name;
        EXPECT_EQ(erzeugungsschritte[1], aktuellerundoschritt) << c.name;
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
    }
}

TEST_F(Linienwerkzeuge, AnEllipseOfZeroRadiusCreatesAndStampsNothing)
{
    linieerzeugen(0, 0, 10, 10, 50, 50, 0);
    seterzeugungsschritt(1, 1);
    aktuellerundoschritt = 1;
    starten(wzEllipse);
    klicks({{400, 400}, {500, 400}}); // on the centre's horizontal: the second radius is 0
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(erzeugungsschritte[1], 1);
    EXPECT_EQ(eingabeschritt1, 1);
}

} // namespace

namespace {

TEST_F(Linienwerkzeuge, PolygonChainEndsOnTheRightButtonWithoutItsPosition)
{
    // the tool start takes the line ends from the palette
    starten(wzPolygonzug);
    linienanfang = 3;
    linienende = 5;
    klicks({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_EQ(objektanzahl, 0); // nothing before the chain is finished
    EXPECT_EQ(eingabeschritt2, 1);
    klick({400, 400}, Qt::RightButton);
    ASSERT_EQ(objektanzahl, 4); // group of the two segments
    EXPECT_EQ(getobjekttyp(1), otGruppenanfang);
    erwartelinie(2, {100, 100, 200, 100}, "first segment");
    EXPECT_EQ(objektlinienanfang, 3);
    EXPECT_EQ(objektlinienende, 0);
    erwartelinie(3, {200, 100, 200, 200}, "last segment");
    EXPECT_EQ(objektlinienanfang, 0);
    EXPECT_EQ(objektlinienende, 5);
    EXPECT_EQ(getobjekttyp(4), otGruppenende);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(punktanzahl, 0);

    neu();
    erzeugenals = 1;
    // the tool start takes the line ends from the palette
    starten(wzPolygonzug);
    linienanfang = 3;
    linienende = 5;
    klicks({{100, 100}, {200, 100}, {200, 200}});
    klick({400, 400}, Qt::RightButton);
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otPolygon);
    ASSERT_EQ(polygonholen(1), 3); // open: no repeated first point
    const double soll[3][2] = {{100, 100}, {200, 100}, {200, 200}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(punktex[i + 1], sx(soll[i][0]), 1e-6) << i;
        EXPECT_NEAR(punktey[i + 1], sy(soll[i][1]), 1e-6) << i;
    }
    EXPECT_EQ(objektlinienanfang, 3);
    EXPECT_EQ(objektlinienende, 5);
}

TEST_F(Linienwerkzeuge, AChainDroppedByAnotherCommandOrOfOnePointCreatesNothing)
{
    starten(wzPolygonzug);
    klicks({{100, 100}, {200, 100}, {200, 200}});
    funktionsabbruch();
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(punktanzahl, 0);
    EXPECT_EQ(eingabeschritt1, 1);
    starten(wzPolygonzug);
    klick({100, 100});
    klick({300, 300}, Qt::RightButton);
    EXPECT_EQ(objektanzahl, 0);
}

TEST_F(Linienwerkzeuge, AChainStopsTakingPointsWhereTheBuffersWouldOverflow)
{
    erzeugenals = 1;
    starten(wzPolygonzug);
    klick({100, 100});
    for (int i = 2; i <= 32767; ++i) {
        punktex[i] = 100 + i % 2;
        punktey[i] = 100 + i % 3;
    }
    punktanzahl = 32767;
    klick({300, 300}); // full: the point is not taken, and the cursor point still has its place
    EXPECT_EQ(punktanzahl, 32767);
    EXPECT_EQ(eingabeschritt2, 1);
    klick({300, 300}, Qt::RightButton);
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(polygonholen(1), 32767);
}

TEST_F(Linienwerkzeuge, TheRubberBandOfALongSplineKeepsItsClickedPoints)
{
    // More points than the renderer draws at once.
    starten(wzSpline);
    klick({100, 100});
    for (int i = 2; i <= 1200; ++i) {
        punktex[i] = 100 + i % 200;
        punktey[i] = 100 + (i / 200) * 20;
    }
    punktanzahl = 1200;
    QTest::mouseMove(flaeche(), QPoint(500, 500));
    QTest::mouseMove(flaeche(), QPoint(520, 480));
    klick({520, 480}, Qt::RightButton);
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(polygonholen(1), 1201);
    EXPECT_NEAR(punktex[1001], sx(100 + 1001 % 200), 1e-6);
    EXPECT_NEAR(punktey[1001], sy(100 + (1001 / 200) * 20), 1e-6);
}

TEST_F(Linienwerkzeuge, SplineTakesTheRightClickPositionAsItsLastPoint)
{
    linienspline = 1;
    starten(wzSpline);
    klicks({{100, 100}, {200, 150}});
    klick({300, 100}, Qt::RightButton);
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otSpline);
    std::uint8_t art = 9;
    getsplineart(1, art);
    EXPECT_EQ(art, 1);
    ASSERT_EQ(polygonholen(1), 3);
    EXPECT_NEAR(punktex[3], sx(300), 1e-6);
    EXPECT_NEAR(punktey[3], sy(100), 1e-6);

    // Without a move after the last click the repeated point is dropped.
    neu();
    linienspline = 0;
    starten(wzSpline);
    klicks({{100, 100}, {200, 150}});
    QTest::mouseClick(flaeche(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(polygonholen(1), 2);
}

// The rubber band of a curve is the curve its object shows: every pixel the created object
// lights was lit by the last rubber band (which may add crosshair, control lines and marks), and
// the rubber band leaves nothing behind.
TEST_F(Linienwerkzeuge, CurveRubberBandsAreTheCurvesTheirObjectsShow)
{
    struct Fall {
        const char *name;
        std::uint16_t code;
        float drehung;
        std::uint8_t splineart;
        std::vector<QPoint> klicks; // the last one is where the cursor rests before the finish
        bool rechts;                // finished by the right button
        // Control lines of the rubber band: where the curve runs on them the two XORs cancel.
        std::vector<std::pair<QPoint, QPoint>> steuerlinien = {};
    };
    const auto naheanstrecke = [](int x, int y, QPoint a, QPoint b) {
        const QPointF d = b - a, p = QPointF(x, y) - QPointF(a);
        const double t = std::clamp(QPointF::dotProduct(p, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF q = p - t * d;
        return std::hypot(q.x(), q.y()) <= 1.5;
    };
    const Fall faelle[] = {
        {"spline by control points", 25, 0, 0, {{100, 300}, {250, 120}, {400, 330}, {560, 150}}, true},
        {"spline through its points", 25, 0, 1, {{100, 300}, {250, 120}, {400, 330}, {560, 150}}, true},
        {"Bezier curve", 10, 0, 0, {{100, 300}, {500, 300}, {200, 100}, {430, 520}}, false,
         {{{100, 300}, {200, 100}}, {{200, 100}, {430, 520}}, {{430, 520}, {500, 300}}}},
        {"ellipse on a turned system", 4, 30, 0, {{400, 400}, {520, 470}}, false},
        {"elliptic arc on a turned system", 6, 30, 0, {{400, 400}, {520, 470}, {500, 300}, {300, 420}}, false},
        {"arc through three points", 14, 0, 0, {{300, 400}, {380, 310}, {520, 420}}, false},
        {"ellipse by axis and side point", 29, 0, 0, {{400, 400}, {520, 330}, {470, 300}}, false},
    };
    const std::uint8_t breitenvorher = stiftbreitenanzeigen;
    for (const Fall &c : faelle) {
        neu();
        aktuellerstift = 0;
        aktuellerlinienstil = 1;
        stiftbreitenanzeigen = 0;
        f->Figurzeichnen();
        drehwinkel = c.drehung;
        linienspline = c.splineart;
        starten(c.code);
        for (std::size_t i = 0; i + 1 < c.klicks.size(); ++i)
            klick(c.klicks[i]);
        const QImage leer = flaeche()->leinwand().bild().copy();
        const QPoint ende = c.klicks.back();
        QTest::mouseMove(flaeche(), ende);
        QApplication::processEvents();
        const QImage band = flaeche()->leinwand().bild().copy();
        if (c.rechts)
            QTest::mouseClick(flaeche(), Qt::RightButton, Qt::NoModifier, ende);
        else
            QTest::mouseClick(flaeche(), Qt::LeftButton, Qt::NoModifier, ende);
        QApplication::processEvents();
        ASSERT_EQ(objektanzahl, 1) << c.name;
        const QImage danach = flaeche()->leinwand().bild().copy();
        f->Figurzeichnen();
        const QImage neugezeichnet = flaeche()->leinwand().bild();
        bool objekt = false, rest = false, fern = false;
        for (int y = 1; y + 1 < danach.height(); ++y)
            for (int x = 1; x + 1 < danach.width(); ++x) {
                // The marks of the clicks are not the rubber band's.
                if (std::any_of(c.klicks.begin(), c.klicks.end(), [x, y](QPoint k) {
                        return std::abs(x - k.x()) <= 8 && std::abs(y - k.y()) <= 8;
                    }))
                    continue;
                if (std::any_of(c.steuerlinien.begin(), c.steuerlinien.end(),
                                [&](const auto &l) { return naheanstrecke(x, y, l.first, l.second); }))
                    continue;
                rest |= danach.pixel(x, y) != neugezeichnet.pixel(x, y);
                if (danach.pixel(x, y) == leer.pixel(x, y))
                    continue;
                objekt = true;
                bool nah = false;
                for (int dy = -1; dy <= 1 && !nah; ++dy)
                    for (int dx = -1; dx <= 1 && !nah; ++dx)
                        nah = band.pixel(x + dx, y + dy) != leer.pixel(x + dx, y + dy);
                if (!nah && !fern) {
                    fern = true;
                    ADD_FAILURE() << c.name << ": object pixel (" << x << ", " << y << ") off the rubber band";
                }
            }
        EXPECT_TRUE(objekt) << c.name;
        EXPECT_FALSE(rest) << c.name << ": the rubber band left pixels behind";
    }
    drehwinkel = 0;
    linienspline = 0;
    stiftbreitenanzeigen = breitenvorher;
}

TEST_F(Linienwerkzeuge, BezierCurveTakesTheFourthClickAsItsSecondControlPoint)
{
    starten(wzBezier);
    klicks({{100, 300}, {500, 300}, {200, 100}});
    EXPECT_EQ(eingabeschritt4, 1);
    klick({450, 150});
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otBezier);
    double x[4], y[4];
    getbezier(1, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    const double soll[4][2] = {{100, 300}, {200, 100}, {450, 150}, {500, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], sx(soll[i][0]), 1e-6) << i;
        EXPECT_NEAR(y[i], sy(soll[i][1]), 1e-6) << i;
    }
    EXPECT_EQ(abbruchflag, 0);
}

} // namespace

namespace {

TEST_F(Linienwerkzeuge, GuideLinesAndMarkersGetTheGuideAttributes)
{
    hilfslinienart = 2;
    hilfslinienfarbe = 0x808080;
    markergroesse = 0;
    markertyp = 31;
    hilfsmarkergroesse = 1;
    hilfsmarkertyp = 13;
    struct Linie {
        Strecke s;
        int stil, stift;
        std::int32_t farbe;
        int anfang = 0, ende = 0;
    };
    struct Fall {
        const char *name;
        std::uint16_t code;
        std::uint8_t geraden;
        std::vector<QPoint> klicks;
        std::vector<Linie> linien;
    };
    const std::int32_t g = 0x808080;
    const Fall faelle[] = {
        {"horizontal, infinite: one click", 800, 1, {{300, 300}}, {{{300, 300, 400, 300}, 62, 0, g}}},
        {"vertical, infinite: one click", 801, 1, {{300, 300}}, {{{300, 300, 300, 200}, 62, 0, g}}},
        {"horizontal segment keeps the first y", 800, 0, {{300, 300}, {450, 380}}, {{{300, 300, 450, 300}, 52, 0, g}}},
        {"any direction, infinite", 802, 1, {{100, 100}, {200, 150}}, {{{100, 100, 200, 150}, 62, 0, g}}},
        {"cross by centre, infinite: one click", 815, 1, {{300, 300}},
         {{{300, 300, 400, 300}, 62, 0, g}, {{300, 300, 300, 200}, 62, 0, g}}},
        {"cross by diagonal, segments", 816, 0, {{100, 100}, {300, 200}},
         {{{100, 150, 300, 150}, 52, 0, g}, {{200, 100, 200, 200}, 52, 0, g}}},
        {"guide marker", 817, 1, {{250, 250}}, {{{250, 250, 250, 250}, 51, 0, g, 24, 21}}},
        {"marker point", 54, 1, {{250, 250}}, {{{250, 250, 250, 250}, 3, 2, 0x0000FF, 23, 21}}},
    };
    for (const Fall &c : faelle) {
        neu();
        rechtecktyp = c.geraden;
        starten(c.code);
        for (QPoint p : c.klicks)
            klick(p);
        ASSERT_EQ(objektanzahl, std::int32_t(c.linien.size())) << c.name;
        for (std::size_t i = 0; i < c.linien.size(); ++i) {
            const Linie &l = c.linien[i];
            const std::int32_t p = std::int32_t(i + 1);
            erwartelinie(p, l.s, c.name);
            EXPECT_EQ(objektlinienanfang, l.anfang) << c.name;
            EXPECT_EQ(objektlinienende, l.ende) << c.name;
            EXPECT_EQ(getlinienstil(p), l.stil) << c.name;
            EXPECT_EQ(getstift(p), l.stift) << c.name;
            EXPECT_EQ(getanzeigefarbe(p), l.farbe) << c.name;
        }
        EXPECT_EQ(aktuellerlinienstil, 3) << c.name; // restored
        EXPECT_EQ(aktuellerstift, 2) << c.name;
        EXPECT_EQ(eingabeschritt1, 1) << c.name;
    }
}

TEST_F(Linienwerkzeuge, RoundGuideLinesIgnoreTheInfiniteOption)
{
    hilfslinienart = 3;
    rechtecktyp = 1;
    drehwinkel = 15;
    starten(wzHilfskreis);
    klicks({{400, 400}, {400, 300}});
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otBogen);
    EXPECT_EQ(getlinienstil(1), 53);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(1, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, sx(400), 1e-6);
    EXPECT_NEAR(rx, 100 * kZoom, 1e-6);
    EXPECT_NEAR(d, 15, 1e-4);
}

TEST_F(Linienwerkzeuge, RotationsTurnTheAxesOntoTheClickedLineWithoutAnObject)
{
    rasterwinkel = 5;
    rasterwinkelmitdrehen = 0;
    const std::int8_t schritt = aktuellerundoschritt;
    // The angle is measured in the turned system: after turning onto a line at 30 degrees, a
    // line along the screen's horizontal lies at -30 there and turns the axes back to 0.
    for (double bildschirmwinkel : {30.0, 0.0}) {
        starten(wzKoordinatensystemdrehen);
        punkt1x = 400;
        punkt1y = 400;
        linienklick1(nullptr, 400, 400);
        punkt2x = 400 + 200 * cosinusgrad(float(bildschirmwinkel));
        punkt2y = 400 - 200 * sinusgrad(float(bildschirmwinkel));
        linienklick2(nullptr, 0, 0);
    }
    EXPECT_NEAR(std::fmod(drehwinkel + 360.0, 360.0), 0, 1e-3); // a full turn is no turn
    EXPECT_EQ(rasterwinkel, 5);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(eingabeschritt1, 1);
}

} // namespace

namespace {

// A set with the base line and parallels at 50 and 100 pixels (full-size millimetres at 1:1 and
// zoom 2).
void satzsetzen(std::initializer_list<int> an)
{
    massstab = 1;
    for (int i = 0; i < 6; ++i) {
        mehrfachlinienstile[i] = 0;
        mehrfachlinienabstaende[i] = 100.0 * i;
        mehrfachlinienfarben[i] = 0x111111 * i;
        mehrfachlinienstifte[i] = std::uint8_t(3 + i);
        mehrfachlinienstilnr[i] = std::uint8_t(4 + i);
    }
    for (int i : an)
        mehrfachlinienstile[i] = 1;
}

TEST_F(Linienwerkzeuge, MultipleLineIsAGroupOfTheLinesOfTheSet)
{
    satzsetzen({0, 1, 2});
    mehrfachpolygon = 1;
    erzeugenals = 2; // grouped whatever the creation form says
    starten(wzLinie);
    klicks({{100, 300}, {300, 300}});
    ASSERT_EQ(objektanzahl, 5);
    EXPECT_EQ(getobjekttyp(1), otGruppenanfang);
    EXPECT_EQ(getobjekttyp(5), otGruppenende);
    struct Soll {
        Strecke s;
        std::int32_t farbe;
        int stift, stil;
    };
    const Soll soll[] = {{{100, 300, 300, 300}, 0x0000FF, 2, 3},
                         {{100, 250, 300, 250}, 0x111111, 4, 5},
                         {{100, 200, 300, 200}, 0x222222, 5, 6}};
    for (int i = 0; i < 3; ++i) {
        erwartelinie(2 + i, soll[i].s, "set line");
        EXPECT_EQ(getanzeigefarbe(2 + i), soll[i].farbe) << i;
        EXPECT_EQ(getstift(2 + i), soll[i].stift) << i;
        EXPECT_EQ(getlinienstil(2 + i), soll[i].stil) << i;
    }
    EXPECT_EQ(aktuellerstift, 2);
    EXPECT_EQ(aktuellerlinienstil, 3);
    mehrfachpolygon = 0;
}

TEST_F(Linienwerkzeuge, MultiplePolylineParallelsMeetInMitredCorners)
{
    satzsetzen({1});
    mehrfachpolygon = 1;
    erzeugenals = 2;
    struct Fall {
        const char *name;
        std::uint8_t geschlossen;
        std::vector<QPoint> klicks;
        std::vector<Strecke> linien;
    };
    const Fall faelle[] = {
        {"closed square", 1, {{100, 100}, {300, 100}, {300, 300}, {100, 300}},
         {{50, 50, 350, 50}, {350, 50, 350, 350}, {350, 350, 50, 350}, {50, 350, 50, 50}}},
        {"collinear segments run straight through", 0, {{100, 100}, {200, 100}, {300, 100}},
         {{100, 50, 200, 50}, {200, 50, 300, 50}}},
    };
    for (const Fall &c : faelle) {
        neu();
        satzsetzen({1});
        mehrfachpolygon = 1;
        mehrfachpolygonaktiv = c.geschlossen;
        erzeugenals = 2;
        starten(wzPolygonzug);
        for (QPoint p : c.klicks)
            klick(p);
        klick({600, 600}, Qt::RightButton);
        ASSERT_EQ(objektanzahl, std::int32_t(c.linien.size())) << c.name;
        for (std::size_t i = 0; i < c.linien.size(); ++i)
            erwartelinie(std::int32_t(i + 1), c.linien[i], c.name);
    }
    mehrfachpolygon = 0;
    mehrfachpolygonaktiv = 0;
}

} // namespace

#include "render/fspin.h"
#include "tools/TParallelInfos.h"
#include "tools/parallelinfos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QFile>

namespace {

struct Mehrfachliniensaetze : Linienwerkzeuge {
    void SetUp() override
    {
        Linienwerkzeuge::SetUp();
        QDir(ordner.path()).mkpath(QStringLiteral("Mehrfachlinien"));
        mehrfachlinienpfad = ordner.path() + QStringLiteral("/Mehrfachlinien/");
        einheitenfaktor = 0.001; // metres
    }
    QByteArray datei(const QString &name)
    {
        QFile f(mehrfachlinienpfad + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QString &name, const QByteArray &inhalt)
    {
        QFile f(mehrfachlinienpfad + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

TEST_F(Mehrfachliniensaetze, NeighbourDistancesAreStoredFromTheBaseLineAndShownBack)
{
    Parallelinfos d;
    parallelinfoszeigen(d);
    d.nachbar = true;
    d.feld = {0, 0.1, 0.1, 0.1, 0, 0};
    parallelinfosok(d);
    EXPECT_NEAR(mehrfachlinienabstaende[1], 100, 1e-9);
    EXPECT_NEAR(mehrfachlinienabstaende[2], 200, 1e-9);
    EXPECT_NEAR(mehrfachlinienabstaende[3], 300, 1e-9);
    EXPECT_EQ(mehrfachlinienflag, 1);
    Parallelinfos wieder;
    parallelinfoszeigen(wieder);
    EXPECT_TRUE(wieder.nachbar);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(wieder.feld[i], 0.1, 1e-12) << i;
    // Back to base distances: the running sums.
    parallelinfosbasisabstaende(wieder);
    EXPECT_NEAR(wieder.feld[3], 0.3, 1e-12);
}

TEST_F(Mehrfachliniensaetze, ASavedSetLoadsBackAndItsNumbersUseThePoint)
{
    Parallelinfos d;
    parallelinfoszeigen(d);
    d.an = {true, false, true, false, false, true};
    d.nachbar = true;
    d.feld = {0, 0.25, 0.5, 0, 0, 1.5};
    d.art = {0, 1, 2, 3, 4, 5};
    d.stift = {5, 4, 3, 2, 1, 0};
    d.farbe = {0, 255, 65280, 16711680, 1, 2};
    d.namen = {QStringLiteral("Wand")};
    d.name = QStringLiteral("WAND");
    QString fehler;
    ASSERT_TRUE(parallelinfosspeichern(d, fehler)) << fehler.toStdString();
    EXPECT_EQ(d.namen, QStringList{QStringLiteral("Wand")}); // same name but for case: no second entry
    const QByteArray text = datei(QStringLiteral("WAND.MLK"));
    EXPECT_EQ(text.count("\r\n"), 30);
    EXPECT_TRUE(text.startsWith("-1\r\n0\r\n-1\r\n0\r\n0\r\n-1\r\n0\r\n0.25\r\n0.5\r\n0\r\n0\r\n1.5\r\n"));

    Parallelinfos g;
    parallelinfoszeigen(g);
    EXPECT_TRUE(g.namen.contains(QStringLiteral("WAND")));
    parallelinfosladen(g, QStringLiteral("WAND"));
    EXPECT_EQ(g.an, d.an);
    EXPECT_TRUE(g.nachbar);
    EXPECT_EQ(g.feld, d.feld);
    EXPECT_EQ(g.art, d.art);
    EXPECT_EQ(g.stift, d.stift);
    EXPECT_EQ(g.farbe, d.farbe);
}

// A set saved over an existing one on a full disk: the failure is reported and the old set
// stays whole.
TEST_F(Mehrfachliniensaetze, ASaveThatFailsKeepsTheOldSet)
{
    const QByteArray alt = "-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n0.5\r\n";
    schreiben(QStringLiteral("Wand.MLK"), alt);
    Parallelinfos d;
    parallelinfoszeigen(d);
    d.name = QStringLiteral("Wand");
    QString fehler;
    bool ok = true;
    {
        const zdtest::Plattevoll voll;
        ok = parallelinfosspeichern(d, fehler);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(fehler, QStringLiteral("Die Datei \"%1Wand.MLK\" kann nicht geschrieben werden.").arg(mehrfachlinienpfad));
    EXPECT_EQ(datei(QStringLiteral("Wand.MLK")), alt);
    EXPECT_EQ(QDir(mehrfachlinienpfad).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Wand.MLK")});
}

TEST_F(Mehrfachliniensaetze, ReadingTakesEitherSeparatorAndStopsAtAShortFile)
{
    schreiben(QStringLiteral("Komma.MLK"), "0\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n0,5\r\n1,25\r\n0\r\n0\r\n0\r\n");
    Parallelinfos d;
    d.art.fill(7);
    parallelinfosladen(d, QStringLiteral("Komma"));
    EXPECT_FALSE(d.an[0]);
    EXPECT_TRUE(d.an[1]);
    EXPECT_FALSE(d.nachbar);
    EXPECT_DOUBLE_EQ(d.feld[1], 0.5);
    EXPECT_DOUBLE_EQ(d.feld[2], 1.25);
    EXPECT_EQ(d.art[0], 7); // the file ended before the styles: they keep their values

    schreiben(QStringLiteral("Kaputt.MLK"), "-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n0\r\nabc\r\n");
    Parallelinfos k;
    k.feld[1] = 9;
    parallelinfosladen(k, QStringLiteral("Kaputt"));
    EXPECT_TRUE(k.an[5]);
    EXPECT_TRUE(k.nachbar);
    EXPECT_DOUBLE_EQ(k.feld[1], 9);
}

TEST_F(Mehrfachliniensaetze, TheSetConfirmedInTheDialogDrawsTheMultipleLine)
{
    satzsetzen({0, 1});
    massstab = 100;
    // At 1:100 and this zoom 2 m at full size are 10 pixels.
    dialoge.form([this](QDialog &d) {
        auto *p = qobject_cast<TParallelInfos *>(&d);
        ASSERT_NE(p, nullptr);
        p->checkbox(1)->setChecked(false);
        p->checkbox(2)->setChecked(true);
        p->abstandsfeld(2)->SetValue(2);
        dialoge.farbe(std::optional<zd::Farbe>(0x00AA00));
        QTest::mouseClick(p->farbfeld(2), Qt::LeftButton);
        p->stiftdicke(2)->setCurrentIndex(1);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    f->aktion(QStringLiteral("Mehrfachlinien1"))->trigger();
    mehrfachpolygon = 1;
    // Back on the surface as at the start of the test, once the dialog has gone.
    QApplication::processEvents();
    anwendungaktiv = 1;
    mausbewegungsperre = 0;
    starten(wzLinie);
    klicks({{100, 300}, {300, 300}});
    ASSERT_EQ(objektanzahl, 4); // group markers around the base line and one parallel
    erwartelinie(2, {100, 300, 300, 300}, "base line");
    erwartelinie(3, {100, 290, 300, 290}, "second parallel");
    EXPECT_EQ(getanzeigefarbe(3), 0x00AA00);
    EXPECT_EQ(getstift(3), 1);
    mehrfachpolygon = 0;
}

TEST_F(Mehrfachliniensaetze, ASetNameIsAPlainFileNameInsideItsFolder)
{
    for (const char *name : {"../Ausserhalb", "Unter/Ordner", "Unter\\Ordner", ".versteckt", ""}) {
        Parallelinfos d;
        d.name = QString::fromLatin1(name);
        QString fehler;
        EXPECT_FALSE(parallelinfosspeichern(d, fehler)) << name;
        EXPECT_FALSE(fehler.isEmpty()) << name;
        EXPECT_TRUE(d.namen.isEmpty()) << name;
    }
    EXPECT_FALSE(QFile::exists(ordner.path() + QStringLiteral("/Ausserhalb.MLK")));
    // A missing folder is reported, not hidden.
    mehrfachlinienpfad = ordner.path() + QStringLiteral("/fehlt/");
    Parallelinfos d;
    d.name = QStringLiteral("Satz");
    QString fehler;
    EXPECT_FALSE(parallelinfosspeichern(d, fehler));
    EXPECT_TRUE(d.namen.isEmpty());
}

} // namespace

namespace {

TEST_F(Linienwerkzeuge, ThreePointCircleUsesTheExactCircumcentre)
{
    struct Fall {
        double p[6];
        bool da;
        double mx, my, r;
    };
    const Fall faelle[] = {
        {{0, 0, 10, 10, 20, 0}, true, 10, 0, 10},
        {{0, 0, 10, 0, 20, 5}, true, 5, 22.5, std::sqrt(5.0 * 5.0 + 22.5 * 22.5)}, // two on one horizontal
        {{5, 0, 5, 10, 5, 30}, false, 0, 0, 0},
        {{0, 7, 10, 7, 30, 7}, false, 0, 0, 0},
    };
    werkzeug = wzKreisdreipunkte;
    koordinateneingabegesperrt = 1; // computes only
    const QImage vorher = flaeche()->leinwand().bild().copy();
    for (const Fall &c : faelle) {
        ergebnispunktx = ergebnispunkty = laenge = -1;
        EXPECT_EQ(dreipunktbogenvorschau(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]), c.da) << c.p[5];
        if (!c.da)
            continue;
        EXPECT_NEAR(ergebnispunktx, c.mx, 1e-9);
        EXPECT_NEAR(ergebnispunkty, c.my, 1e-9);
        EXPECT_NEAR(laenge, c.r, 1e-9);
    }
    EXPECT_EQ(flaeche()->leinwand().bild(), vorher);
    koordinateneingabegesperrt = 0;
}

TEST_F(Linienwerkzeuge, AThirdPointWithoutACircleCreatesNoneOfAnEarlierPosition)
{
    // The cursor passes a position with a circle, then rests on the line of the first two points.
    for (std::uint16_t code : {std::uint16_t(15), std::uint16_t(14), std::uint16_t(814)}) {
        neu();
        starten(code);
        klicks({{100, 300}, {200, 300}});
        QTest::mouseMove(flaeche(), QPoint(300, 200));
        QTest::mouseMove(flaeche(), QPoint(300, 300));
        klick({300, 300});
        EXPECT_EQ(objektanzahl, 0) << code;
        EXPECT_EQ(eingabeschritt1, 1) << code;
    }
}

} // namespace

#include "tools/kreistangenten.h"

namespace {

std::int32_t kreis(double x, double y, double r)
{
    if (aktuellerundoschritt < 1)
        undoschritt();
    bogenerzeugen(inzeichnung, 0, 0, x, y, r, r, 0, 360, 0, 0);
    seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
    return objektanzahl;
}

TEST_F(Linienwerkzeuge, TangentOfTwoCirclesFollowsTheClicks)
{
    werkzeug = wzTangentezweikreise;
    const double h = std::sqrt(96.0); // the tangent points from the midpoint lie 2 from each centre in x
    struct Fall {
        const char *name;
        double klick1[2], klick2[2];
        Strecke soll; // drawing coordinates
    };
    const Fall faelle[] = {
        {"both upper sides: the outer tangent along the tops", {100, 90}, {200, 90}, {100, 90, 200, 90}},
        {"top of the first, bottom of the second: the inner tangent", {102, 90}, {198, 110},
         {102, 100 - h, 198, 100 + h}},
    };
    for (const Fall &c : faelle) {
        neu();
        objektposition = kreis(100, 100, 10);
        werkzeugobjekt1 = kreis(200, 100, 10);
        hilfspunkt1x = c.klick1[0];
        hilfspunkt1y = c.klick1[1];
        hilfspunkt2x = c.klick2[0];
        hilfspunkt2y = c.klick2[1];
        tangentezweikreise();
        ASSERT_EQ(objektanzahl, 3) << c.name;
        ASSERT_EQ(getobjekttyp(3), otLinie) << c.name;
        double x1, y1, x2, y2;
        getlinie(3, x1, y1, x2, y2);
        EXPECT_NEAR(x1, c.soll.x1, 1e-3) << c.name;
        EXPECT_NEAR(y1, c.soll.y1, 1e-3) << c.name;
        EXPECT_NEAR(x2, c.soll.x2, 1e-3) << c.name;
        EXPECT_NEAR(y2, c.soll.y2, 1e-3) << c.name;
        EXPECT_EQ(erzeugungsschritte[3], aktuellerundoschritt) << c.name;
    }

    // Overlapping circles have no inner tangent: the outer one, never a point that was not found.
    neu();
    objektposition = kreis(100, 100, 10);
    werkzeugobjekt1 = kreis(110, 100, 10);
    hilfspunkt1x = 100;
    hilfspunkt1y = 90;
    hilfspunkt2x = 110;
    hilfspunkt2y = 90;
    tangentezweikreise();
    ASSERT_EQ(objektanzahl, 3);
    double x1, y1, x2, y2;
    getlinie(3, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 100, 1e-3);
    EXPECT_NEAR(y1, 90, 1e-3);
    EXPECT_NEAR(x2, 110, 1e-3);
    EXPECT_NEAR(y2, 90, 1e-3);

    // A circle inside the other has no tangent.
    neu();
    objektposition = kreis(100, 100, 50);
    werkzeugobjekt1 = kreis(105, 100, 5);
    tangentezweikreise();
    EXPECT_EQ(objektanzahl, 2);
}

TEST_F(Linienwerkzeuge, OuterTangentOfUnequalCirclesTouchesAtTheArcsineAngle)
{
    werkzeug = wzTangentezweikreise;
    objektposition = kreis(0, 0, 1);
    werkzeugobjekt1 = kreis(10, 0, 3);
    hilfspunkt1x = 0;
    hilfspunkt1y = -1;
    hilfspunkt2x = 10;
    hilfspunkt2y = -3;
    tangentezweikreise();
    ASSERT_EQ(objektanzahl, 3);
    double x1, y1, x2, y2;
    getlinie(3, x1, y1, x2, y2);
    const double psi = (90 + std::asin(0.2) * 180 / M_PI) * M_PI / 180;
    EXPECT_NEAR(x1, std::cos(psi), 1e-4);
    EXPECT_NEAR(y1, -std::sin(psi), 1e-4);
    EXPECT_NEAR(x2, 10 + 3 * std::cos(psi), 1e-4);
    EXPECT_NEAR(y2, -3 * std::sin(psi), 1e-4);
}

TEST_F(Linienwerkzeuge, TangentialArcIsTheHalfCircleBelowTheGap)
{
    werkzeug = wzTangentialbogen;
    objektposition = kreis(0, 0, 1);
    werkzeugobjekt1 = kreis(10, 0, 1);
    ASSERT_TRUE(tangentialbogen());
    ASSERT_EQ(objektanzahl, 3);
    double mx, my, rx, ry;
    float s, e, d;
    getbogen(3, mx, my, rx, ry, s, e, d);
    EXPECT_NEAR(mx, 5, 1e-9);
    EXPECT_NEAR(my, 0, 1e-9);
    EXPECT_NEAR(rx, 4, 1e-9);
    EXPECT_NEAR(s, 180, 1e-4);
    EXPECT_NEAR(e, 360, 1e-4); // through 270: below on the screen
    bogenerzeugen(inzeichnung, 0, 0, 0, 0, 2, 1, 0, 360, 0, 0); // an ellipse is no circle
    werkzeugobjekt1 = objektanzahl;
    EXPECT_FALSE(tangentialbogen());
}

} // namespace

namespace {

TEST_F(Linienwerkzeuge, ChangingTheCornerCountRedrawsThePendingNgonWithoutStaleLines)
{
    erzeugenals = 1;
    eckenfeld = 6;
    starten(wzVieleck);
    klick({400, 400});
    const QImage leer = flaeche()->leinwand().bild().copy();
    QTest::mouseMove(flaeche(), QPoint(500, 400));
    EXPECT_NE(flaeche()->leinwand().bild(), leer);
    eckenfeldgeaendert(4);
    EXPECT_EQ(flaeche()->leinwand().bild(), leer); // the old outline is gone
    EXPECT_DOUBLE_EQ(altepositionx, -1.0);
    QTest::mouseMove(flaeche(), QPoint(500, 400));
    clr();
    EXPECT_EQ(flaeche()->leinwand().bild(), leer); // the new outline erases cleanly
    starten(wzVieleck);
    klicks({{400, 400}, {500, 400}});
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(polygonholen(1), 5); // four corners and the repeat
}

TEST_F(Linienwerkzeuge, WithTheCoordinatePanelAClickOnlyPreparesTypedEntry)
{
    int eingerichtet = 0;
    oberflaechendienste().koordinatenpanelsichtbar = [] { return true; };
    oberflaechendienste().koordinatenpanelinit = [&eingerichtet] { ++eingerichtet; };
    starten(wzLinie);
    eingerichtet = 0;
    klick({100, 100});
    EXPECT_EQ(eingabeschritt1, 1); // no phase change
    EXPECT_EQ(eingabesperre1, 1);
    EXPECT_EQ(eingerichtet, 1);
    EXPECT_DOUBLE_EQ(drehpunktx, 100 + kVersatzX / kZoom);
    // The panel's confirmation replays the typed point on the normal path.
    koordinateneingabegesperrt = 1;
    linienklick1(nullptr, 100, 100);
    punkt2x = 250;
    punkt2y = 100;
    linienklick2(nullptr, 250, 100);
    koordinateneingabegesperrt = 0;
    ASSERT_EQ(objektanzahl, 1);
    erwartelinie(1, {100, 100, 250, 100}, "typed");
    EXPECT_EQ(eingabesperre1, 0);

    // A tool whose points the panel cannot take ("Eingabe nur mit der Maus") draws by clicks.
    oberflaechendienste().koordinatenpanelinit = [] { koordinatenpanelinit(); };
    starten(wzLinieachsen);
    koordinatenpanelinit();
    klicks({{100, 200}, {300, 210}});
    ASSERT_EQ(objektanzahl, 2);
    erwartelinie(2, {100, 200, 300, 200}, "clicked with the panel open");
    EXPECT_EQ(eingabesperre1, 0);
    EXPECT_EQ(eingabesperre2, 0);
}

} // namespace
