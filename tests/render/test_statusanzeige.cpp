#include <gtest/gtest.h>

#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"

namespace {

struct Readouts : ::testing::Test {
    QString panel;
    void SetUp() override
    {
        systemtexteladen();
        statusdienste().text = [this](const QString &t) { panel = t; };
        zoomfaktor = 1.0;
        bildversatzx = 0;
        bildversatzy = 0;
        nullpunktx = 100;
        nullpunkty = 200;
        drehwinkel = 0;
        aktivesplanteil = 1;
        planteilmassstaebe[1] = 0;
        massstab = 100;
        einheit = 3;
        einheitenfaktor = 0.001;
        einheitenname = QStringLiteral("m");
        objektmassdarstellung = 2;
        objektdezimalenglisch = 0;
        koordinatenin = 1;
        groessenangaben = 1;
        eingabeschritt1 = 0;
        eingabeschritt2 = 1;
        eingabeschritt3 = eingabeschritt4 = eingabeschritt5 = 0;
    }
};

} // namespace

TEST_F(Readouts, LineToolShowsPointLengthAndAngle)
{
    werkzeug = wzLinie;
    punkt1x = 100; punkt1y = 200;
    punkt2x = 130; punkt2y = 160; // 30 right, 40 up: 50 pixels = 5 m at scale 100
    statusanzeigeaktualisieren();
    EXPECT_EQ(koordinatetextx, QStringLiteral("X: 3.00 m"));
    EXPECT_EQ(koordinatetexty, QStringLiteral("Y: 4.00 m"));
    EXPECT_EQ(groessentext1, QString::fromUtf8("Länge: 5.00 m"));
    EXPECT_TRUE(groessentext2.startsWith(QString::fromUtf8("Winkel: 53.13")));
    EXPECT_EQ(panel, QStringLiteral("  ") + koordinatetextx + "   " + koordinatetexty + "   " + groessentext1 + "   "
                         + groessentext2 + "   ");
}

TEST_F(Readouts, PointSeparatorWhateverTheRegion)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    werkzeug = wzRechteck;
    punkt1x = 0; punkt1y = 0;
    punkt2x = 125; punkt2y = 50;
    statusanzeigeaktualisieren();
    EXPECT_EQ(groessentext1, QString::fromUtf8("Breite: 12.50 m"));
    EXPECT_EQ(groessentext2, QString::fromUtf8("Höhe: 5.00 m"));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
}

TEST_F(Readouts, FieldsAreCutAtTwentyCharacters)
{
    werkzeug = wzKreisbogen;
    eingabeschritt2 = 0;
    eingabeschritt3 = 1;
    startwinkel = 123.45f;
    statusanzeigeaktualisieren();
    EXPECT_EQ(groessentext1, QStringLiteral("Anfangswinkel: 123.4"));
}

TEST_F(Readouts, NothingShownKeepsThePanel)
{
    koordinatenin = 0;
    groessenangaben = 0;
    panel = QStringLiteral("alt");
    bool aufgefrischt = false;
    statusdienste().koordinatenpanelsichtbar = [] { return true; };
    statusdienste().koordinatenpanelaktualisieren = [&] { aufgefrischt = true; };
    statusanzeigeaktualisieren();
    EXPECT_EQ(panel, QStringLiteral("alt"));
    EXPECT_TRUE(aufgefrischt);
}

TEST_F(Readouts, ADirectionJustBelowAFullTurnReadsZero)
{
    werkzeug = wzLinie;
    punkt1x = 100; punkt1y = 200;
    for (double tief : {1e-9, 0.005}) { // drawn to the right, a hair low
        punkt2x = 300; punkt2y = 200 + tief;
        statusanzeigeaktualisieren();
        EXPECT_EQ(groessentext2, QString::fromUtf8("Winkel: 0.00°")) << tief;
    }
}

TEST_F(Readouts, TheEndAngleReads360AndIsBroughtBackOnlyAboveIt)
{
    werkzeug = wzKreisbogen;
    eingabeschritt2 = 0;
    eingabeschritt4 = 1;
    startwinkel = 0;
    struct Fall { float ende; const char *text; };
    for (const Fall f : {Fall{360, "Endwinkel: 360.00°"}, Fall{359.999f, "Endwinkel: 360.00°"},
                         Fall{370, "Endwinkel: 10.00°"}, Fall{-90, "Endwinkel: 270.00°"}}) {
        endwinkel = f.ende;
        statusanzeigeaktualisieren();
        EXPECT_EQ(groessentext2, QString::fromUtf8(f.text)) << f.ende;
    }
}

TEST_F(Readouts, MoveDragShowsTheShiftOfTheCursorFromTheBasePoint)
{
    werkzeug = wzAuswahlverschieben;
    punkt1x = 100; punkt1y = 200;
    punkt2x = 110; punkt2y = 180; // 10 right, 20 up
    punkt3x = punkt3y = 0;         // nothing of the move
    statusanzeigeaktualisieren();
    EXPECT_EQ(groessentext1, QStringLiteral("dx: 1.00 m"));
    EXPECT_EQ(groessentext2, QStringLiteral("dy: 2.00 m"));
}

TEST_F(Readouts, StretchWithoutWidthShowsZeroPercent)
{
    werkzeug = wzSkalierenuntenlinks;
    bereichxmin = bereichxmax = 50;
    bereichymin = 0;
    bereichymax = 10;
    statusanzeigeaktualisieren();
    EXPECT_EQ(groessentext3, QString::fromUtf8("Größe: 0.00%"));
}
