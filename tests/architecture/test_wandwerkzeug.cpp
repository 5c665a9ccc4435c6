#include "architekturtest.h"

#include "architecture/wandverschneidung.h"
#include "core/zahlformat.h"
#include "interaction/koordinateneingabe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace archtest;

namespace {

struct Wandwerkzeug : Fenster {
    // A wall 20 px thick (4 m at scale 1:100 and zoom 2), drawn with the palette's side.
    void wand(const char *knopf, std::initializer_list<QPoint> punkte, const char *seite = "Mitte")
    {
        werkzeugwaehlen(knopf);
        feld("ComboBox14", QStringLiteral("4"));
        for (QRadioButton *b : palette()->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton *>())
            if (b->text() == QString::fromUtf8(seite)) {
                // The offscreen screen is narrower than the palette: the group may sit in its overflow.
                b->click();
                EXPECT_TRUE(b->isChecked()) << seite;
            }
        for (QPoint p : punkte)
            klick(p);
    }
    static void erwartelinie(std::int32_t p, double x1, double y1, double x2, double y2, const char *fall)
    {
        double a, b, c, d;
        getlinie(p, a, b, c, d);
        EXPECT_NEAR(a, sx(x1), 1e-6) << fall;
        EXPECT_NEAR(b, sy(y1), 1e-6) << fall;
        EXPECT_NEAR(c, sx(x2), 1e-6) << fall;
        EXPECT_NEAR(d, sy(y2), 1e-6) << fall;
    }
    // The present outline line between the two surface points, in either direction.
    static bool umrisslinie(double x1, double y1, double x2, double y2)
    {
        for (std::int32_t p : vorhandene(otWandlinie)) {
            double a, b, c, d;
            getlinie(p, a, b, c, d);
            auto gleich = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
            if ((gleich(a, sx(x1)) && gleich(b, sy(y1)) && gleich(c, sx(x2)) && gleich(d, sy(y2)))
                || (gleich(a, sx(x2)) && gleich(b, sy(y2)) && gleich(c, sx(x1)) && gleich(d, sy(y1))))
                return true;
        }
        return false;
    }
};

TEST_F(Wandwerkzeug, TheReferenceSideDecidesWhereTheFacesAndTheAxisRun)
{
    struct Fall {
        const char *seite;
        QPoint p, q;
        double flaeche1, flaeche2, achse; // y of face 1, face 2, axis
    };
    const Fall faelle[] = {
        {"Mitte", {100, 100}, {200, 100}, 110, 90, 100},
        {"Links", {100, 100}, {200, 100}, 120, 100, 110},
        {"Rechts", {100, 100}, {200, 100}, 100, 80, 90},
        // drawn the other way the body lies above the clicked line
        {"Links", {200, 100}, {100, 100}, 80, 100, 90},
    };
    for (const Fall &c : faelle) {
        neu();
        const std::int8_t schritt = aktuellerundoschritt;
        wand("ToolButton135", {c.p, c.q}, c.seite);
        const auto w = gruppen(QStringLiteral("Mauerlinien"));
        ASSERT_EQ(w.size(), 1u) << c.seite;
        const std::int32_t g = w[0];
        const double px = c.p.x(), qx = c.q.x();
        erwartelinie(g + 1, px, c.flaeche1, qx, c.flaeche1, c.seite);
        erwartelinie(g + 2, px, c.flaeche2, qx, c.flaeche2, c.seite);
        erwartelinie(g + 3, px, c.achse, qx, c.achse, c.seite);
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.seite;
        EXPECT_EQ(getstift(g + 1), 3) << c.seite;
        // The fill polygon after the intersection: seven vertices, the wall's corners.
        ASSERT_EQ(objekttypen[g + 4], otPolygon) << c.seite;
        ASSERT_EQ(polygonholen(g + 4), 7) << c.seite;
        EXPECT_NEAR(punktex[1], sx(px), 1e-6) << c.seite;
        EXPECT_NEAR(punktey[1], sy(c.flaeche1), 1e-6) << c.seite;
        EXPECT_NEAR(punktey[4], sy(c.flaeche2), 1e-6) << c.seite;
        EXPECT_LT(getlinienstil(g + 4), 0) << "a filled area: " << c.seite;
        // A lone wall: its two faces and two plain ends.
        EXPECT_EQ(vorhandene(otWandlinie).size(), 4u) << c.seite;
        EXPECT_TRUE(umrisslinie(px, c.flaeche1, px, c.flaeche2)) << c.seite;
        EXPECT_TRUE(umrisslinie(qx, c.flaeche1, qx, c.flaeche2)) << c.seite;
        // Behind the fill polygon: the end's line, face 1, face 2, the start's line.
        erwartelinie(g + 5, qx, c.flaeche1, qx, c.flaeche2, c.seite);
        erwartelinie(g + 6, px, c.flaeche1, qx, c.flaeche1, c.seite);
        erwartelinie(g + 7, px, c.flaeche2, qx, c.flaeche2, c.seite);
        erwartelinie(g + 8, px, c.flaeche1, px, c.flaeche2, c.seite);
        EXPECT_EQ(objekttypen[g + 9], otGruppenende) << c.seite;
    }
}

TEST_F(Wandwerkzeug, AWallChainOfThreeClicksIsTwoWallsInTwoUndoStepsJoinedByAMitre)
{
    const std::int8_t schritt = aktuellerundoschritt;
    wand("ToolButton145", {{100, 100}, {300, 100}, {300, 300}});
    EXPECT_EQ(eingabeschritt2, 1) << "the chain goes on from its last point";
    klick({300, 300}, Qt::RightButton);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(gruppen(QStringLiteral("Mauerlinien")).size(), 2u) << "no closing segment";
    EXPECT_EQ(aktuellerundoschritt, schritt + 2);
    // Faces run into the mitre; no line crosses the joint, both far ends are capped.
    EXPECT_EQ(vorhandene(otWandlinie).size(), 6u);
    EXPECT_TRUE(umrisslinie(100, 110, 290, 110));
    EXPECT_TRUE(umrisslinie(100, 90, 310, 90));
    EXPECT_TRUE(umrisslinie(290, 110, 290, 300));
    EXPECT_TRUE(umrisslinie(310, 90, 310, 300));
    EXPECT_TRUE(umrisslinie(100, 110, 100, 90));
    EXPECT_TRUE(umrisslinie(290, 300, 310, 300));
    EXPECT_FALSE(umrisslinie(290, 110, 310, 90));
    // Undo takes the second wall away and the first gets a plain end again.
    f->aktion(QStringLiteral("Undo1"))->trigger();
    EXPECT_EQ(gruppen(QStringLiteral("Mauerlinien")).size(), 1u);
    EXPECT_TRUE(umrisslinie(100, 110, 300, 110));
    EXPECT_TRUE(umrisslinie(300, 110, 300, 90));
}

TEST_F(Wandwerkzeug, UnreadableThicknessFallsBackTo365mmAndShiftKeepsTheWallStraight)
{
    werkzeugwaehlen("ToolButton135");
    feld("ComboBox14", QStringLiteral("dick"));
    klick({100, 100});
    EXPECT_DOUBLE_EQ(wanddicke, 365);
    EXPECT_EQ(kind<QComboBox>("ComboBox14")->currentText(),
              zd::allgemeinformat(0.365, zd::systemdezimaltrennzeichen()));
    // 365 mm at 1:100 and zoom 2 is 0.9125 px on either side of the axis.
    EXPECT_NEAR(wandhalbedicke, 365 / 100.0 / 2 / 2, 1e-12);
    // Shift: a tie gives a vertical wall, one pixel more a horizontal one.
    umschalttaste = 1;
    wandbewegen2(130, 130);
    EXPECT_DOUBLE_EQ(punkt2x, 100);
    EXPECT_DOUBLE_EQ(punkt2y, 130);
    wandbewegen2(131, 130);
    EXPECT_DOUBLE_EQ(punkt2x, 131);
    EXPECT_DOUBLE_EQ(punkt2y, 100);
    umschalttaste = 0;
}

// A wall 300 px long along y = 100, faces at y = 110 (face 1) and y = 90.
struct Oeffnungen : Wandwerkzeug {
    std::int32_t wandgruppe = 0;
    void SetUp() override
    {
        Wandwerkzeug::SetUp();
        wand("ToolButton135", {{100, 100}, {400, 100}});
        wandgruppe = gruppen(QStringLiteral("Mauerlinien")).at(0);
    }
};

TEST_F(Oeffnungen, AWindowClickedBeyondAFaceEndStartsOrEndsExactlyThere)
{
    werkzeugwaehlen("ToolButton168");
    // 4 m at 1:100 and zoom 2: 20 px; the window runs from its point towards the start.
    feld("ComboBox17", QStringLiteral("4"));
    struct Fall {
        const char *name;
        QPoint zweiter;
        double von, bis;
    };
    const Fall faelle[] = {
        {"beyond the end", {420, 130}, 400, 380},
        {"beyond the start", {80, 130}, 120, 100},
        {"inside", {250, 130}, 250, 230},
    };
    for (const Fall &c : faelle) {
        const std::int32_t vorher = objektanzahl;
        const std::int8_t schritt = aktuellerundoschritt;
        klick({250, 110});
        ASSERT_EQ(eingabeschritt2, 1) << c.name << ": the face was picked";
        bewegen(c.zweiter);
        klick(c.zweiter);
        const auto fenster = gruppen(QStringLiteral("Fenster"));
        ASSERT_FALSE(fenster.empty()) << c.name;
        const std::int32_t g = fenster.back();
        EXPECT_GT(g, vorher) << c.name << ": appended behind the wall";
        ASSERT_EQ(objekttypen[g + 1], otPolygon) << c.name;
        EXPECT_EQ(getanzeigefarbe(g + 1), 16777215) << c.name;
        erwartelinie(g + 2, c.von, 110, c.bis, 110, c.name); // the parapet on the picked face
        erwartelinie(g + 3, c.bis, 90, c.von, 90, c.name);
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.name;
        EXPECT_EQ(objekttypen[g + 10], otGruppenende) << c.name;
    }
    // Undoing removes the last window only; the wall and its stamps stay.
    const std::int8_t wandschritt = erzeugungsschritte[wandgruppe + 1];
    rueckgaengig();
    EXPECT_EQ(gruppen(QStringLiteral("Fenster")).size(), 2u);
    EXPECT_EQ(gruppen(QStringLiteral("Mauerlinien")).size(), 1u);
    EXPECT_EQ(erzeugungsschritte[wandgruppe + 1], wandschritt);
}

TEST_F(Oeffnungen, AClickBesideEveryWallLeavesTheOpeningToolsInTheirFirstPhase)
{
    werkzeugwaehlen("ToolButton168");
    const std::int32_t vorher = objektanzahl;
    klick({250, 300});
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(eingabeschritt2, 0);
    EXPECT_EQ(objektanzahl, vorher);
}

TEST_F(Oeffnungen, ADoorBeyondTheMiddleOfTheWallOpensOutOfTheFarFace)
{
    werkzeugwaehlen("ToolButton153");
    feld("ComboBox16", QStringLiteral("4"));
    klick({250, 110});
    bewegen({250, 94}); // nearer face 2 (y = 90)
    klick({250, 94});
    const auto tuer = gruppen(QStringLiteral("Tür"));
    ASSERT_EQ(tuer.size(), 1u);
    const std::int32_t g = tuer[0];
    EXPECT_EQ(getlinienstil(g + 1), -1);
    // The leaf stands out of face 2 (upwards, away from the wall) and is as long as the door.
    ASSERT_EQ(objekttypen[g + 4], otLinie);
    double x1, y1, x2, y2;
    getlinie(g + 4, x1, y1, x2, y2);
    // φ is single precision
    EXPECT_NEAR(y1, sy(90), 1e-4);
    EXPECT_NEAR(y2, sy(70), 1e-4);
    EXPECT_NEAR(x1, x2, 1e-4);
    EXPECT_EQ(objekttypen[g + 5], otBogen);
}

TEST_F(Oeffnungen, NichesAreAtMostAsDeepAsTheWallAndAFullSlotGetsAWhiteBackLine)
{
    struct Fall {
        const char *knopf;
        QPoint zweiter;
        bool nische;
        double tiefe;
        std::int32_t hinterfarbe;
    };
    const Fall faelle[] = {
        {"ToolButton147", {200, 104}, true, 6, 0xFF0000},       // 6 px deep: back line in the wall colour
        {"ToolButton147", {200, 40}, true, 20, 0x0000FF},       // deeper than the wall: face 2, line colour
        {"ToolButton148", {200, 40}, false, 20, 16777215},      // a slot through the wall: white
    };
    // The wall's own colour differs from the line colour the niche's front line takes.
    for (std::int32_t p : vorhandene(otWandlinie))
        setfarbe(p, 0xFF0000);
    for (const Fall &c : faelle) {
        werkzeugwaehlen(c.knopf);
        const std::int32_t fuellfarbe = sekundaerfarbe;
        klick({150, 110});
        bewegen(c.zweiter);
        klick(c.zweiter);
        EXPECT_EQ(sekundaerfarbe, fuellfarbe) << c.knopf;
        const std::int32_t g = gruppen(QStringLiteral("Mauerdurchbruch")).back();
        const std::int32_t hinten = g + (c.nische ? 3 : 2);
        double x1, y1, x2, y2;
        getlinie(hinten, x1, y1, x2, y2);
        EXPECT_NEAR(y1, sy(110 - c.tiefe), 1e-6) << c.knopf << " " << c.tiefe;
        EXPECT_EQ(getanzeigefarbe(hinten), c.hinterfarbe) << c.knopf << " " << c.tiefe;
        if (c.nische) {
            EXPECT_EQ(getanzeigefarbe(g + 2), 0x0000FF) << "the front line";
        }
    }
}

TEST_F(Wandwerkzeug, InsulationFillsTheRectangleOfThreeClicksWithLoopsAlongItsLongerSide)
{
    f->resize(1600, 1000);
    QApplication::processEvents();
    ASSERT_GT(flaeche()->width(), 1120);
    ASSERT_GT(flaeche()->height(), 600);
    struct Fall {
        const char *faktor;
        QPoint a, b, c;
        int schleifen;
        double erstx, ersty; // first point of the first loop
    };
    const Fall faelle[] = {
        {"1,00", {100, 300}, {1100, 300}, {600, 550}, 8, 162.5, 550},
        {"1,00", {100, 300}, {1100, 300}, {600, 50}, 8, 162.5, 50}, // the other side
        {"2,00", {100, 300}, {1100, 300}, {600, 550}, 4, 225, 550},
        {"0,25", {100, 300}, {1100, 300}, {600, 550}, 32, 100 + 1000.0 / 64, 550},
        {"11", {100, 300}, {1100, 300}, {600, 550}, 8, 162.5, 550}, // outside (0, 10]: 1
        // 100 long, 400 thick: the loops run along the 400 px side
        {"1,00", {100, 100}, {200, 100}, {150, 500}, 8, 200, 125},
    };
    for (const Fall &c : faelle) {
        neu();
        werkzeugwaehlen("ToolButton210");
        feld("ComboBox22", QString::fromLatin1(c.faktor));
        const std::int8_t schritt = aktuellerundoschritt;
        klick(c.a);
        bewegen(c.b);
        klick(c.b);
        EXPECT_EQ(eingabeschritt3, 1) << c.faktor;
        bewegen(c.c);
        klick(c.c);
        const auto g = gruppen(QString::fromUtf8("Wärmedämmung"));
        ASSERT_EQ(g.size(), 1u) << c.faktor;
        EXPECT_EQ(vorhandene(otSpline).size(), std::size_t(2 * c.schleifen)) << c.faktor;
        EXPECT_EQ(aktuellerundoschritt, schritt + 1) << c.faktor;
        ASSERT_EQ(polygonholen(g[0] + 1), 10) << c.faktor;
        EXPECT_NEAR(punktex[1], sx(c.erstx), 1e-6) << c.faktor << " " << c.c.y();
        EXPECT_NEAR(punktey[1], sy(c.ersty), 1e-6) << c.faktor << " " << c.c.y();
        EXPECT_EQ(getstift(g[0] + 1), tuerstift2) << c.faktor;
        EXPECT_EQ(eingabeschritt1, 1) << c.faktor;
    }
    EXPECT_DOUBLE_EQ(daemmungsfaktor, 1) << "the factor outside (0, 10] was replaced";
}

TEST_F(Wandwerkzeug, AThirdPointOnTheBaseLineCreatesNothing)
{
    werkzeugwaehlen("ToolButton210");
    klick({100, 300});
    bewegen({400, 300});
    klick({400, 300});
    bewegen({250, 300});
    klick({250, 300});
    EXPECT_TRUE(gruppen(QString::fromUtf8("Wärmedämmung")).empty());
    EXPECT_TRUE(vorhandene(otSpline).empty());
}

TEST_F(Wandwerkzeug, CollinearOutlinesOfOneWallAreNoOpposites)
{
    // Two walls end to end: their face outlines are collinear, each one's partner is its own
    // other face.
    wand("ToolButton135", {{100, 100}, {200, 100}});
    wand("ToolButton135", {{300, 100}, {400, 100}});
    std::int32_t gewaehlt = 0, gegen = 0;
    wandgegenseitesuchen(150, 110, gewaehlt, gegen);
    ASSERT_NE(gewaehlt, 0);
    ASSERT_NE(gegen, 0);
    double x1, y1, x2, y2;
    getlinie(gegen, x1, y1, x2, y2);
    EXPECT_NEAR(y1, sy(90), 1e-6);
    EXPECT_LT(x1, sx(250));
    wandgegenseitesuchen(250, 200, gewaehlt, gegen);
    EXPECT_EQ(gewaehlt, 0);
    EXPECT_EQ(gegen, 0);
}

} // namespace

namespace {

TEST_F(Wandwerkzeug, TypingTheTwoPointsInTheCoordinatePanelMakesTheSameWall)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    werkzeugwaehlen("ToolButton135");
    feld("ComboBox14", QStringLiteral("4"));
    zoomfaktor = 0.5;
    bildversatzx = 10;
    bildversatzy = -6;
    nullpunktx = 30;
    nullpunkty = 40;
    Koordinatenpanel *k = koordinatenpanel();
    ASSERT_TRUE(k);
    if (!k->isVisible())
        f->findChild<QAction *>(QStringLiteral("Tastatureingabanaus1"))->trigger();
    k->CheckBox1->setChecked(false);
    k->CheckBox4->setChecked(true);
    k->x1eingabe->setText(QStringLiteral("1"));
    k->y1eingabe->setText(QStringLiteral("2"));
    k->Button2->click();
    k->x2eingabe->setText(QStringLiteral("3"));
    k->y2eingabe->setText(QStringLiteral("-1"));
    k->Button2->click();
    const auto w = gruppen(QStringLiteral("Mauerlinien"));
    ASSERT_EQ(w.size(), 1u);
    // The axis ("Mitte") runs between the typed points, as the typed line does.
    double x1, y1, x2, y2;
    getlinie(w[0] + 3, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 40, 1e-9);
    EXPECT_NEAR(y1, 20, 1e-9);
    EXPECT_NEAR(x2, 70, 1e-9);
    EXPECT_NEAR(y2, 30, 1e-9);
    EXPECT_EQ(eingabeschritt1, 1);
    zd::systemdezimaltrennzeichenfestlegen(QChar());
    nullpunktx = nullpunkty = 0;
}

} // namespace
