#include "auswahltest.h"
#include "zeichnungsbild.h"

#include "core/bitmapobjekte.h"
#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "core/wertesicherung.h"
#include "core/zahlformat.h"
#include "edit/bearbeitungshaken.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/duplizieren.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"

#include <QImage>

using zdtest::Auswahltest;
using zdtest::zeichnungsbild;

namespace {

constexpr double kGenau = 1e-9;

// A group of two lines forming an L, a free line, and the group selected whole.
class Transform : public Auswahltest {
protected:
    std::int32_t g = 0, a = 0, b = 0, e = 0, frei = 0;

    void SetUp() override
    {
        Auswahltest::SetUp();
        undohoechsterschritt = 1;
        hilfslinienverschiebbar = 1;
        bearbeitungsmodus = 0;
        nurfolieverschieben = 0;
        duplizierenaufebene = 0;
        g = gruppenanfangneu();
        a = linieneu(10, 10, 30, 10);
        b = linieneu(30, 10, 30, 20);
        e = gruppenendeneu();
        frei = linieneu(100, 100, 110, 100);
        gruppenbereichnachtragen(e);
        for (std::int32_t p : {g, a, b, e})
            markierungen[p] = 1;
        auswahlvorhanden = 1;
    }

    static void erwartePunkte(const tliniendaten& d, double x1, double y1, double x2, double y2)
    {
        EXPECT_NEAR(d.x1, x1, kGenau);
        EXPECT_NEAR(d.y1, y1, kGenau);
        EXPECT_NEAR(d.x2, x2, kGenau);
        EXPECT_NEAR(d.y2, y2, kGenau);
    }
    static void erwartePunkte(std::int32_t p, double x1, double y1, double x2, double y2)
    {
        SCOPED_TRACE(p);
        erwartePunkte(linie(p), x1, y1, x2, y2);
    }
    static void erwarteGruppe(std::int32_t p, double xmin, double ymin, double xmax, double ymax)
    {
        const tgruppendaten& d = gruppe(p);
        EXPECT_NEAR(d.xmin, xmin, kGenau);
        EXPECT_NEAR(d.ymin, ymin, kGenau);
        EXPECT_NEAR(d.xmax, xmax, kGenau);
        EXPECT_NEAR(d.ymax, ymax, kGenau);
    }
};

} // namespace

TEST_F(Transform, GroupExtentsComeFromTheMembers)
{
    erwarteGruppe(g, 10, 10, 30, 20);
    EXPECT_EQ(markierungen[frei], 0) << "the selection is untouched";
    EXPECT_EQ(markierungen[a], 1);
}

// Each command as its menu item runs it: snapshot, transform, extents; undo gives back the
// drawing exactly.
TEST_F(Transform, GroupOfLinesUnderEachTransformAndUndo)
{
    struct Fall {
        const char* name;
        void (*machen)();
        double a[4], b[4], gruppe[4];
    };
    const Fall faelle[] = {
        {"move", [] { markierteverschieben(5, -3); },
         {15, 7, 35, 7}, {35, 7, 35, 17}, {15, 7, 35, 17}},
        {"rotate 90 about (10, 10)", [] { markiertedrehen(0, 10, 10, 90); },
         {10, 10, 10, -10}, {10, -10, 20, -10}, {10, -10, 20, 10}},
        {"mirror across x = 0", [] { markiertespiegeln(0, 0, 0, 50); },
         {-10, 10, -30, 10}, {-30, 10, -30, 20}, {-30, 10, -10, 20}},
        {"mirror across y = 15", [] { markiertespiegeln(0, 15, 40, 15); },
         {10, 20, 30, 20}, {30, 20, 30, 10}, {10, 10, 30, 20}},
        {"scale by 2 about the origin", [] { markierteskalieren(2, 2); },
         {20, 20, 60, 20}, {60, 20, 60, 40}, {20, 20, 60, 40}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        const auto vorher = zeichnungsbild();
        const tliniendaten& freisatz = linie(frei);
        undosicherung();
        f.machen();
        erwartePunkte(a, f.a[0], f.a[1], f.a[2], f.a[3]);
        erwartePunkte(b, f.b[0], f.b[1], f.b[2], f.b[3]);
        erwarteGruppe(g, f.gruppe[0], f.gruppe[1], f.gruppe[2], f.gruppe[3]);
        erwartePunkte(freisatz, 100, 100, 110, 100);
        EXPECT_EQ(objekttypen[g], otGruppenanfang);
        EXPECT_EQ(objekttypen[e], otGruppenende);
        rueckgaengig();
        EXPECT_EQ(zeichnungsbild(), vorher);
        wiederherstellen();
        EXPECT_NE(zeichnungsbild(), vorher);
    }
}

TEST_F(Transform, RescaleFromLayerScale50To100HalvesDistancesFromTheSheetCorner)
{
    blattlinks = 20;
    blattoben = 10;
    planteilmassstaebe[1] = 50;
    planteilmassstaebe[2] = 100;
    const std::int32_t andere = linieneu(120, 60, 220, 60, 1, 2);
    markierungen[andere] = 1;
    aufebenenmassstabskalieren(100);
    erwartePunkte(a, 15, 10, 25, 10);
    erwartePunkte(b, 25, 10, 25, 15);
    erwarteGruppe(g, 15, 10, 25, 15);
    erwartePunkte(andere, 120, 60, 220, 60);
    erwartePunkte(frei, 100, 100, 110, 100);
}

TEST_F(Transform, RescaleUndoesExactly)
{
    blattlinks = 20;
    blattoben = 10;
    planteilmassstaebe[1] = 50;
    const auto vorher = zeichnungsbild();
    undosicherung();
    aufebenenmassstabskalieren(100);
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher);
}

TEST_F(Transform, DuplicateCopiesTheGroupBehindTheLastObject)
{
    const auto vorher = zeichnungsbild();
    undoschritt();
    markierteduplizieren();
    ASSERT_EQ(objektanzahl, 9);
    const std::uint8_t typen[] = {8, 1, 1, 9};
    for (int k = 0; k < 4; ++k) {
        const std::int32_t c = 6 + k;
        EXPECT_EQ(objekttypen[c], typen[k]);
        EXPECT_EQ(markierungen[c], 1) << "the copy is selected";
        EXPECT_EQ(markierungen[1 + k], 0) << "the source is not";
        EXPECT_EQ(erzeugungsschritte[c], aktuellerundoschritt);
        if (typen[k] != 9) {
            EXPECT_NE(poolindizes[c], poolindizes[1 + k]) << "a record of its own";
        }
    }
    erwartePunkte(7, 10, 10, 30, 10);
    erwartePunkte(8, 30, 10, 30, 20);
    erwarteGruppe(6, 10, 10, 30, 20);
    markierteverschieben(0, 50);
    erwartePunkte(a, 10, 10, 30, 10);
    erwartePunkte(7, 10, 60, 30, 60);
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher);
}

TEST_F(Transform, DuplicateWithNothingSelectedChangesNothing)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const auto vorher = zeichnungsbild();
    markierteduplizieren();
    EXPECT_EQ(objektanzahl, 5);
    EXPECT_EQ(zeichnungsbild(), vorher);
}

TEST_F(Transform, DuplicateOntoALayerTakesTheTargetLayerAndSubLayer)
{
    aktivesplanteil = 4;
    zielfolie = 7;
    duplizierenaufebene = 1;
    markierteduplizieren();
    duplizierenaufebene = 0;
    EXPECT_EQ(linie(7).planteil, 4);
    EXPECT_EQ(linie(7).folie, 7);
    EXPECT_EQ(gruppe(6).planteil, 4);
    EXPECT_EQ(linie(a).planteil, 1) << "the source stays";
}

TEST_F(Transform, AlignLeftMovesGroupsAsUnits)
{
    // The group's left edge lies at 10, the free line's at 100; one more line at 30.
    const std::int32_t c = linieneu(30, 50, 40, 50);
    markierungen[frei] = 1;
    markierungen[c] = 1;
    bereichberechnen();
    ASSERT_EQ(bereichxmin, 10);
    const auto vorher = zeichnungsbild();
    const tliniendaten& freisatz = linie(frei);
    const tliniendaten& csatz = linie(c);
    undosicherung();
    markierteausrichten(1);
    erwartePunkte(a, 10, 10, 30, 10);
    erwartePunkte(freisatz, 10, 100, 20, 100);
    erwartePunkte(csatz, 10, 50, 20, 50);
    EXPECT_EQ(markierungen[frei], 1) << "the selection stays";
    rueckgaengig();
    EXPECT_EQ(zeichnungsbild(), vorher);
}

TEST_F(Transform, AlignEachSide)
{
    // Group 10..30 × 10..20 and a line 100..110 at y 100: extents 10..110 × 10..100.
    markierungen[frei] = 1;
    struct Fall {
        std::uint8_t modus;
        double gruppe[4];
        double frei[4];
    };
    const Fall faelle[] = {
        {2, {10, 10, 30, 20}, {100, 10, 110, 10}},
        {3, {90, 10, 110, 20}, {100, 100, 110, 100}},
        {4, {10, 90, 30, 100}, {100, 100, 110, 100}},
        {5, {50, 10, 70, 20}, {55, 100, 65, 100}},
        {6, {10, 50, 30, 60}, {100, 55, 110, 55}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.modus));
        SetUp();
        markierungen[frei] = 1;
        bereichberechnen();
        markierteausrichten(f.modus);
        erwarteGruppe(g, f.gruppe[0], f.gruppe[1], f.gruppe[2], f.gruppe[3]);
        erwartePunkte(frei, f.frei[0], f.frei[1], f.frei[2], f.frei[3]);
    }
}

TEST_F(Transform, LinearCopiesLieInARowAndTheSourcesStaySelected)
{
    for (std::int32_t p : {g, a, b, e})
        markierungen[p] = 0;
    markierungen[frei] = 1;
    linearkopieren(3, 10, 0);
    ASSERT_EQ(objektanzahl, 8);
    erwartePunkte(6, 110, 100, 120, 100);
    erwartePunkte(7, 120, 100, 130, 100);
    erwartePunkte(8, 130, 100, 140, 100);
    EXPECT_EQ(markierungen[frei], 1);
    for (std::int32_t c = 6; c <= 8; ++c)
        EXPECT_EQ(markierungen[c], 0);
}

TEST_F(Transform, LinearCopyStopsWhenCancelled)
{
    for (std::int32_t p : {g, a, b, e})
        markierungen[p] = 0;
    markierungen[frei] = 1;
    int runden = 0;
    bearbeitungshaken.nachrichtenverarbeiten = [&] {
        if (++runden == 2)
            abbruchangefordert = 1;
    };
    linearkopieren(5, 10, 0);
    bearbeitungshaken = Bearbeitungshaken{};
    EXPECT_EQ(objektanzahl, 7) << "the two copies made so far stay";
}

TEST_F(Transform, MatrixCopiesFormAGrid)
{
    for (std::int32_t p : {g, a, b, e})
        markierungen[p] = 0;
    markierungen[frei] = 1;
    struct Fall {
        float phi;
        double versatz[5][2]; // start point offsets of the five copies, in creation order
    };
    const Fall faelle[] = {
        {0, {{20, 0}, {40, 0}, {0, 30}, {20, 30}, {40, 30}}},
        // columns run upwards on the screen, rows to the right
        {90, {{0, -20}, {0, -40}, {30, 0}, {30, -20}, {30, -40}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.phi);
        SetUp();
        for (std::int32_t p : {g, a, b, e})
            markierungen[p] = 0;
        markierungen[frei] = 1;
        drehwinkel = f.phi;
        matrixkopieren(2, 1, 20, 30);
        drehwinkel = 0;
        ASSERT_EQ(objektanzahl, 10);
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(linie(6 + k).x1, 100 + f.versatz[k][0], 1e-9) << k;
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(linie(6 + k).y1, 100 + f.versatz[k][1], 1e-9) << k;
        EXPECT_EQ(markierungen[frei], 1);
    }
}

TEST_F(Transform, MoveLeavesConstructionLinesWhenTheyMayNotMove)
{
    const std::int32_t h = linieneu(0, 0, 5, 0, 55);
    const std::int32_t hb = bogenneu(0, 0, 3, 3, 0, 360, 62);
    const std::int32_t poly = polygonneu({{0, 0}, {1, 0}, {1, 1}}, 55);
    for (std::int32_t p : {h, hb, poly})
        markierungen[p] = 1;
    hilfslinienverschiebbar = 0;
    markierteverschieben(1, 1);
    erwartePunkte(h, 0, 0, 5, 0);
    EXPECT_EQ(bogen(hb).mittex, 0);
    EXPECT_EQ(polygon(poly).x[1], 1) << "polygons are never construction lines";
    erwartePunkte(a, 11, 11, 31, 11);
}

TEST_F(Transform, MoveKeepsAutomaticDimensionTextAndTheVectorOfKind10)
{
    const std::int32_t m10 = massneu(10, {1, 1, 2, 2, 3, 3, 4, 4});
    const std::int32_t m3 = massneu(3, {1, 1, 2, 2, 3, 3, 4, 4});
    mass(m3).x5 = 7;
    mass(m3).y5 = 8;
    markierungen[m10] = markierungen[m3] = 1;
    markierteverschieben(10, 20);
    EXPECT_EQ(mass(m10).x4, 4);
    EXPECT_EQ(mass(m10).x3, 13);
    EXPECT_EQ(mass(m10).x5, 0) << "automatic text stays automatic";
    EXPECT_EQ(mass(m3).x4, 14);
    EXPECT_EQ(mass(m3).x5, 17);
    EXPECT_EQ(mass(m3).y5, 28);
}

TEST_F(Transform, WholeLayerModeTakesUnselectedButNotUndoneObjects)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t fremd = linieneu(0, 0, 1, 0, 1, 2);
    const std::int32_t weg = linieneu(0, 0, 1, 0);
    erzeugungsschritte[weg] = 2; // undone
    sperrmarken[frei] = 1;
    bearbeitungsmodus = 1;
    markierteverschieben(5, 0);
    bearbeitungsmodus = 0;
    erwartePunkte(frei, 105, 100, 115, 100);
    erwartePunkte(a, 15, 10, 35, 10);
    erwartePunkte(fremd, 0, 0, 1, 0);
    erwartePunkte(weg, 0, 0, 1, 0);
}

TEST_F(Transform, MovingAWallReferenceLineByNothingStillFlagsItsLayer)
{
    const std::int32_t w = neu(otWandachse);
    linie(w).planteil = 3;
    markierungen[w] = 1;
    waendegeaendert = 0;
    waendeplanteile[3] = 0;
    markierteverschieben(0, 0);
    EXPECT_EQ(waendegeaendert, 1);
    EXPECT_EQ(waendeplanteile[3], 1);
}

TEST_F(Transform, PartialMoveStretchesOnlyFramedEnds)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t quer = linieneu(0, 50, 200, 50);
    const std::int32_t halb = linieneu(50, 60, 200, 60);
    const std::int32_t kante = linieneu(40, 70, 200, 70); // start on the frame edge
    const std::int32_t t = neu(otText);
    text(t).x = 300;
    text(t).y = 300;
    auswahlrahmenxmin = 40;
    auswahlrahmenxmax = 100;
    auswahlrahmenymin = 40;
    auswahlrahmenymax = 100;
    for (std::int32_t p : {quer, halb, kante, t})
        hervorhebungen[p] = 1;
    teilverschieben(5, 5);
    erwartePunkte(quer, 0, 50, 200, 50);
    erwartePunkte(halb, 55, 65, 200, 60);
    erwartePunkte(kante, 40, 70, 200, 70);
    EXPECT_EQ(text(t).x, 305) << "other kinds move whole";
    EXPECT_EQ(auswahlrahmenxmin, 45);
}

TEST_F(Transform, RotationAnglesAreFoldedIntoOneTurn)
{
    struct Fall {
        double winkel, ergebnis;
    };
    for (const Fall f : {Fall{725, 5}, Fall{-725, -5}, Fall{360, 0}}) {
        SCOPED_TRACE(f.winkel);
        SetUp();
        markiertedrehen(0, 0, 0, f.winkel);
        const double s = std::sin(f.ergebnis * M_PI / 180), c = std::cos(f.ergebnis * M_PI / 180);
        EXPECT_NEAR(linie(a).x2, 10 * s + 30 * c, 1e-9);
        EXPECT_NEAR(linie(a).y2, 10 * c - 30 * s, 1e-9);
    }
}

TEST_F(Transform, RotationOfArcsTextsDimensionsAndHatches)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t bo = bogenneu(10, 0, 5, 5, 0, 90);
    bogen(bo).drehung = 300;
    bogen(bo).schraffurdrehung = 350;
    const std::int32_t t = neu(otText);
    text(t).x = 10;
    text(t).winkel = 10;
    const std::int32_t m3 = massneu(3, {10, 0, 20, 0, 10, 5, 20, 5});
    mass(m3).x5 = 15;
    mass(m3).y5 = 3;
    const std::int32_t m12 = massneu(12, {10, 0, 20, 0, 10, 5, 20, 5});
    mass(m12).x5 = 10;
    mass(m12).y5 = 0;
    const std::int32_t m8 = massneu(8, {10, 0, 20, 0, 10, 5, 20, 5});
    for (std::int32_t p : {bo, t, m3, m12, m8})
        markierungen[p] = 1;
    markiertedrehen(1, 0, 0, 90);
    EXPECT_NEAR(bogen(bo).mittex, 0, kGenau);
    EXPECT_NEAR(bogen(bo).mittey, -10, kGenau);
    EXPECT_FLOAT_EQ(bogen(bo).drehung, 30);
    EXPECT_FLOAT_EQ(bogen(bo).schraffurdrehung, 80);
    EXPECT_FLOAT_EQ(text(t).winkel, 100);
    EXPECT_NEAR(text(t).y, -10, kGenau);
    EXPECT_EQ(mass(m3).x5, 0) << "hand placement of kinds 0..6 is given up";
    EXPECT_EQ(mass(m3).y5, 0);
    EXPECT_NEAR(mass(m12).x5, 0, kGenau) << "level marks keep it, turned";
    EXPECT_NEAR(mass(m12).y5, -10, kGenau);
    EXPECT_NEAR(mass(m8).y4, mass(m8).y3, kGenau) << "point 4 takes point 3's new y";
    EXPECT_EQ(mass(m8).x4, 20) << "and keeps its x";
}

TEST_F(Transform, UprightBitmapTurnedByARightAngle)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    QImage bild(3, 2, QImage::Format_RGB888);
    bild.fill(Qt::white);
    bild.setPixelColor(0, 0, Qt::red); // top-left
    const std::int32_t bm = bitmapneu(otBitmap, 0, 0, 30, 0, 0, 20);
    setbitmap(bm, bild);
    const std::int32_t schief = bitmapneu(otBitmap, 0, 0, 30, 10, 0, 20);
    setbitmap(schief, bild);
    markierungen[bm] = markierungen[schief] = 1;
    markiertedrehen(0, 15, 10, 90);
    QImage gedreht;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr;
    getbitmap(bm, gedreht, x1, y1, x2, y2, x3, y3, tr);
    EXPECT_EQ(gedreht.width(), 2);
    EXPECT_EQ(gedreht.height(), 3);
    EXPECT_EQ(gedreht.pixelColor(0, 2), QColor(Qt::red)) << "top-left turns to bottom-left";
    EXPECT_NEAR(x1, 5, kGenau);
    EXPECT_NEAR(y1, -5, kGenau);
    EXPECT_NEAR(x2, 25, kGenau);
    EXPECT_NEAR(y2, -5, kGenau);
    EXPECT_NEAR(x3, 5, kGenau);
    EXPECT_NEAR(y3, 25, kGenau);
    getbitmap(schief, gedreht, x1, y1, x2, y2, x3, y3, tr);
    EXPECT_EQ(gedreht.width(), 3) << "a turned bitmap only has its corners turned";
    EXPECT_NEAR(x2, 15 + 0 + (30 - 15) * 0, kGenau);
    EXPECT_NEAR(y2, 10 - 15, kGenau);
}

TEST(Punktspiegeln, AcrossLines)
{
    struct Fall {
        double ax, ay, bx, by, x, y, ex, ey;
    };
    const Fall faelle[] = {
        {0, 0, 10, 0, 3, 4, 3, -4},
        {0, 0, 0, 10, 3, 4, -3, 4},
        {0, 0, 10, 10, 3, 0, 0, 3},
        {5, 5, 5, 5, 7, 1, 3, 1}, // equal points count as a vertical line
    };
    for (const Fall& f : faelle) {
        double x = f.x, y = f.y;
        punktspiegeln(x, y, f.ax, f.ay, f.bx, f.by);
        EXPECT_NEAR(x, f.ex, kGenau);
        EXPECT_NEAR(y, f.ey, kGenau);
    }
}

TEST_F(Transform, MirroredTexts)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t t0 = neu(otText);
    text(t0).x = 10;
    text(t0).y = 10;
    text(t0).breite = 20;
    text(t0).texthoehe = 5;
    text(t0).zeilenanzahl = 1;
    const std::int32_t t30 = neu(otText);
    text(t30).x = 10;
    text(t30).y = 10;
    text(t30).breite = 20;
    text(t30).winkel = 30;
    text(t30).zeilenanzahl = 1;
    markierungen[t0] = 1;
    markiertespiegeln(0, 0, 0, 10);
    EXPECT_EQ(text(t0).winkel, 0);
    EXPECT_NEAR(text(t0).x, -30, 1e-6) << "starts where its line ended, reflected";
    markierungen[t0] = 0;
    markierungen[t30] = 1;
    markiertespiegeln(0, 0, 10, 0);
    EXPECT_FLOAT_EQ(text(t30).winkel, 330);
}

// A turned coordinate system changes only what the user sees: the stored angles of a mirrored
// text or arc and the parallel turn come out the same at drehwinkel 0 and 30.
TEST_F(Transform, MirrorAndParallelTurnIgnoreATurnedCoordinateSystem)
{
    const float vorher = drehwinkel;
    for (float d : {0.0f, 30.0f}) {
        SCOPED_TRACE(d);
        drehwinkel = d;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            markierungen[p] = 0;
        const std::int32_t t = neu(otText);
        text(t).x = 10;
        text(t).y = 10;
        text(t).breite = 20;
        text(t).winkel = 30;
        text(t).zeilenanzahl = 1;
        const std::int32_t bo = bogenneu(10, 0, 5, 5, 0, 90);
        bogen(bo).drehung = 20;
        markierungen[t] = markierungen[bo] = 1;
        markiertespiegeln(0, 0, 10, 0);
        EXPECT_FLOAT_EQ(text(t).winkel, 330);
        EXPECT_FLOAT_EQ(bogen(bo).drehung, 340);

        // Line a from the crossing point along x, reference b straight up from it: a turns by 90.
        markierungen[t] = markierungen[bo] = 0;
        const std::int32_t la = linieneu(200, 100, 210, 100);
        const std::int32_t lb = linieneu(200, 100, 200, 50);
        markierungen[la] = 1;
        werkzeugobjekt1 = la;
        objektposition = lb;
        ausrichtendrehen(200, 60);
        erwartePunkte(la, 200, 100, 200, 90);
    }
    drehwinkel = vorher;
}

TEST_F(Transform, MirroredArcTurnsTheOtherWay)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t bo = bogenneu(10, 0, 5, 5, 0, 90);
    markierungen[bo] = 1;
    markiertespiegeln(0, 0, 0, 10);
    EXPECT_EQ(bogen(bo).mittex, -10);
    EXPECT_FLOAT_EQ(bogen(bo).drehung, 180);
    EXPECT_FLOAT_EQ(bogen(bo).startwinkel, 270);
    EXPECT_FLOAT_EQ(bogen(bo).endwinkel, 360);
}

TEST_F(Transform, ScaledArcs)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t viertel = bogenneu(0, 0, 5, 5, 0, 90);
    const std::int32_t kreis = bogenneu(10, 10, 4, 4, 0, 360);
    bogen(kreis).drehung = 30;
    const std::int32_t ell90 = bogenneu(10, 10, 4, 2, 0, 360);
    bogen(ell90).drehung = 90;
    const std::int32_t ell45 = bogenneu(10, 10, 4, 2, 0, 180);
    bogen(ell45).drehung = 45;
    bogen(ell45).farbe = 0x123456;
    bogen(ell45).planteil = 2;

    markierungen[viertel] = 1;
    markierteskalieren(-1, 1);
    markierungen[viertel] = 0;
    EXPECT_FLOAT_EQ(bogen(viertel).startwinkel, 270);
    EXPECT_FLOAT_EQ(bogen(viertel).endwinkel, 360);
    EXPECT_FLOAT_EQ(bogen(viertel).drehung, 180);
    EXPECT_GT(bogen(viertel).radiusx, 0);

    for (std::int32_t p : {kreis, ell90, ell45})
        markierungen[p] = 1;
    markierteskalieren(2, 1);
    EXPECT_EQ(objekttypen[kreis], otBogen);
    EXPECT_FLOAT_EQ(bogen(kreis).drehung, 0);
    EXPECT_FLOAT_EQ(bogen(kreis).startwinkel, 30);
    EXPECT_FLOAT_EQ(bogen(kreis).endwinkel, 390);
    EXPECT_EQ(bogen(kreis).radiusx, 8);
    EXPECT_EQ(bogen(kreis).radiusy, 4);
    EXPECT_FLOAT_EQ(bogen(ell90).drehung, 0);
    EXPECT_EQ(bogen(ell90).radiusx, 4);
    EXPECT_EQ(bogen(ell90).radiusy, 4);
    ASSERT_EQ(objekttypen[ell45], otSpline);
    const Tpolygondaten& s = polygon(ell45);
    EXPECT_GE(s.punktanzahl, 11);
    EXPECT_LE(s.punktanzahl, 12);
    EXPECT_EQ(s.farbe, 0x123456);
    EXPECT_EQ(s.planteil, 2);
    // t = 0 lies on the turned major axis: (10 + 4 cos 45, 10 - 4 sin 45), x doubled.
    EXPECT_NEAR(s.x[1], 2 * (10 + 4 * std::cos(M_PI / 4)), 1e-9);
    EXPECT_NEAR(s.y[1], 10 - 4 * std::sin(M_PI / 4), 1e-9);
}

TEST_F(Transform, DimensionTextsUnderScaling)
{
    zd::systemdezimaltrennzeichenfestlegen(QChar(','));
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t zahl = massneu(1, {0, 0, 10, 0, 0, 5, 10, 5});
    mass(zahl).masstext = QStringLiteral("2,5");
    const std::int32_t wort = massneu(1, {0, 0, 10, 0, 0, 5, 10, 5});
    mass(wort).masstext = QStringLiteral("ca. zwei");
    markierungen[wort] = markierungen[zahl] = markierungen[a] = 1;
    markierteskalieren(2, 2);
    EXPECT_EQ(mass(zahl).masstext, QStringLiteral("5"));
    EXPECT_EQ(mass(wort).masstext, QStringLiteral("ca. zwei")) << "a word stays a word";
    EXPECT_EQ(mass(wort).x2, 20) << "and the dimension is scaled all the same";
    erwartePunkte(a, 20, 20, 60, 20);
    markierteskalieren(2, 1);
    EXPECT_EQ(mass(zahl).masstext, QStringLiteral("5")) << "unequal factors keep the text";
    zd::systemdezimaltrennzeichenfestlegen(QChar());
}

TEST_F(Transform, UnequalScaleOfATextKeepsTheFontAndWidensTheFrame)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t t = neu(otText);
    text(t).x = 10;
    text(t).y = 10;
    text(t).breite = 20;
    text(t).texthoehe = 5;
    text(t).zeilenanzahl = 2;
    text(t).zeilen[1] = QStringLiteral("ab");
    text(t).zeilen[2] = QStringLiteral("cd");
    int umbruchbreite = 0;
    const zd::Wertesicherung umbruch(textumbrechenhook);
    textumbrechenhook = [&](std::uint8_t, int breite, int, const QString&) {
        umbruchbreite = breite;
        textzeilen[1] = QStringLiteral("ab cd");
        return std::uint8_t{1};
    };
    markierungen[t] = 1;
    markierteskalieren(2, 1);
    EXPECT_EQ(text(t).texthoehe, 5);
    EXPECT_NEAR(text(t).breite, 40, 1e-4);
    EXPECT_EQ(umbruchbreite, 40);
    EXPECT_EQ(text(t).zeilenanzahl, 1);
    EXPECT_EQ(text(t).zeilen[1], QStringLiteral("ab cd"));
    EXPECT_EQ(text(t).x, 20);
}

TEST_F(Transform, BitmapCopyCarriesPictureAndMask)
{
    QImage bild(2, 2, QImage::Format_RGB888);
    bild.fill(Qt::blue);
    const std::int32_t bm = bitmapneu(otPixelflaeche, 1, 2, 3, 2, 1, 4);
    setbitmap(bm, bild);
    QImage maske(2, 2, QImage::Format_RGB888);
    maske.fill(Qt::black);
    setbitmapmaske(bm, maske);
    const std::int32_t c = bitmapduplizieren(bm);
    ASSERT_EQ(c, objektanzahl);
    EXPECT_EQ(objekttypen[c], otPixelflaeche);
    EXPECT_EQ(markierungen[c], 0);
    EXPECT_EQ(erzeugungsschritte[c], 0) << "the caller stamps it";
    EXPECT_NE(poolindizes[c], poolindizes[bm]);
    EXPECT_EQ(bitmap(c).bild, bitmap(bm).bild);
    EXPECT_EQ(bitmap(c).maske, bitmap(bm).maske);
    EXPECT_EQ(bitmap(c).cachegueltig, 0);
    EXPECT_EQ(bitmap(c).x3, 1);
    EXPECT_EQ(bitmap(c).y3, 4);
}

TEST_F(Transform, OpenSplineCopyCarriesNoFill)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    const std::int32_t s = polygonneu({{0, 0}, {1, 1}, {2, 0}}, 1, 5);
    polygon(s).schraffur = QStringLiteral("ANSI31");
    polygon(s).mitrand = 1;
    const std::int32_t v = polygonneu({{0, 0}, {1, 1}, {2, 0}}, -1, 5);
    polygon(v).schraffur = QStringLiteral("ANSI31");
    markierungen[s] = markierungen[v] = 1;
    markierteduplizieren();
    EXPECT_TRUE(polygon(objektanzahl - 1).schraffur.isEmpty());
    EXPECT_EQ(polygon(objektanzahl - 1).mitrand, 0);
    EXPECT_EQ(polygon(objektanzahl).schraffur, QStringLiteral("ANSI31"));
    EXPECT_EQ(polygon(objektanzahl).x[3], 2);
}

TEST_F(Transform, GroupExtentsForAnImporterLeaveTheGroupSelected)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
    markierungen[frei] = 1;
    gruppe(g).xmin = -1;
    importlaeuft = 1;
    gruppenbereichnachtragen(e);
    EXPECT_EQ(importlaeuft, 0);
    EXPECT_EQ(gruppe(g).xmin, -1) << "the record keeps its extents";
    for (std::int32_t p : {g, a, b})
        EXPECT_EQ(markierungen[p], 1);
    EXPECT_EQ(markierungen[frei], 0);
}

TEST_F(Transform, ParallelTurnOfParallelLinesDoesNothing)
{
    const std::int32_t r = linieneu(0, 50, 40, 50);
    werkzeugobjekt1 = a;
    objektposition = r;
    const std::int8_t schritt = aktuellerundoschritt;
    ausrichtendrehen(20, 50);
    EXPECT_EQ(aktuellerundoschritt, schritt) << "no undo step";
    erwartePunkte(a, 10, 10, 30, 10);
    // A reference line at 90 degrees turns the selection upright about the crossing.
    const std::int32_t senk = linieneu(50, 0, 50, 40);
    objektposition = senk;
    ausrichtendrehen(50, 30);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    const tliniendaten& neu_a = linie(a);
    EXPECT_NEAR(neu_a.x1, 50, 1e-4);
    EXPECT_NEAR(neu_a.x2, 50, 1e-4);
}
