#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"

namespace {

class Zahlentext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        einheitenfaktor = 1;
        einheit = 1;
        massstab = 1;
        for (double &s : planteilmassstaebe)
            s = 0;
        aktivesplanteil = 1;
        nullpunktx = 0;
        nullpunkty = 0;
        drehwinkel = 0;
        objektmassdarstellung = 0;
        zusatzinformationen = 0;
        akmodulaktiv = dqmodulaktiv = swmodulaktiv = fkmodulaktiv = bqmodulaktiv = lemodulaktiv = 0;
        blattlinks = blattoben = 0;
        blattbreite = blatthoehe = 0;
        fkeinheitenwahl = ersteeinheit;
        trenner('.');
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        fkeinheitenwahl = ersteeinheit;
    }
    static void trenner(char c) { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(c)); }
};

} // namespace

TEST_F(Zahlentext, ReadersTakeEitherSeparator)
{
    for (char t : {'.', ','}) {
        trenner(t);
        EXPECT_EQ(zahltextlesen("3,5"), 3.5) << t;
        EXPECT_EQ(zahltextlesen("3.5"), 3.5) << t;
        EXPECT_EQ(textalszahl("3,5"), 3.5) << t;
        EXPECT_EQ(textalszahl("-0.25"), -0.25) << t;
        EXPECT_EQ(zahltextlesen(""), 0) << t;
        EXPECT_EQ(textalszahl(""), 0) << t;
        EXPECT_EQ(textalszahl("7"), 7) << t;
        EXPECT_EQ(textalszahl("1e3"), 1000) << t;
        EXPECT_THROW(zahltextlesen("abc"), Konvertierungsfehler) << t;
        EXPECT_THROW(textalszahl("x7"), Konvertierungsfehler) << t;
        EXPECT_THROW(zahltextlesen("1,5,5"), Konvertierungsfehler) << t;
    }
    // Grouping separators are not understood: only the first separator is exchanged.
    trenner('.');
    EXPECT_THROW(zahltextlesen("1.234,5"), Konvertierungsfehler);
}

TEST_F(Zahlentext, BoolTexts)
{
    EXPECT_EQ(boolalstext(true), QStringLiteral("-1"));
    EXPECT_EQ(boolzutext(false), QStringLiteral("0"));
    EXPECT_TRUE(textalsbool("-1"));
    EXPECT_TRUE(textalsbool("2"));
    EXPECT_FALSE(textalsbool("0"));
    EXPECT_THROW(textalsbool("ja"), Konvertierungsfehler);
    EXPECT_THROW(textalsbool(""), Konvertierungsfehler);
    EXPECT_THROW(textalsganzzahl("99999999999"), Konvertierungsfehler);
    EXPECT_EQ(textalsganzzahl("-2147483648"), INT32_MIN);
}

TEST_F(Zahlentext, Fractions)
{
    struct Fall { std::int64_t wert; int einheitcode; int genauigkeit; const char *text; };
    const Fall faelle[] = {
        {25000, 1, 0, "2 1/2"},   {7500, 1, 0, " 3/4"},    {29000, 1, 0, "3"},
        {0, 1, 0, "0"},           {-5000, 1, 0, "- 1/2"},  {10001, 1, 0, "1"},
        {19995, 1, 0, "2"},       {1250, 1, 3, " 1/8"},    {1250, 1, 0, "0"},
        {30625, 5, 1, "3 1/16"},  {55000, 6, 0, "5'-6\""}, {50000, 6, 0, "5'-"},
        {2500, 6, 0, "3\""},      {15417, 6, 0, "1'-6 1/2\""}, {-2500, 6, 0, "-3\""},
        {19995, 6, 0, "2'-"},     {9999, 1, 0, "1"},
    };
    for (const Fall &f : faelle) {
        einheit = static_cast<std::uint8_t>(f.einheitcode);
        objektmassdarstellung = static_cast<std::uint8_t>(f.genauigkeit);
        EXPECT_EQ(bruchformatieren(f.wert), QString::fromUtf8(f.text)) << f.wert << " unit " << f.einheitcode;
    }
}

TEST_F(Zahlentext, LengthText)
{
    einheitenfaktor = 0.001;
    massstab = 100;
    EXPECT_EQ(laengezutext(12.5), QStringLiteral("1.25"));
    trenner(',');
    EXPECT_EQ(laengezutext(12.5), QStringLiteral("1,25"));
    EXPECT_EQ(laengezutext(-30), QStringLiteral("-3"));
    // The layer's own scale wins over the drawing scale.
    planteilmassstaebe[1] = 50;
    EXPECT_EQ(laengezutext(10), QStringLiteral("0,5"));
    // Three decimals survive, the fourth is gone; the huge value is clamped.
    EXPECT_EQ(laengezutext(0.12346), QStringLiteral("0,006"));
    EXPECT_EQ(laengezutext(1e15), QStringLiteral("2000000000"));
}

TEST_F(Zahlentext, CoordinateTexts)
{
    nullpunktx = 100;
    nullpunkty = 200;
    QString xt, yt;
    koordinatenzutext(110.5, 190, xt, yt);
    EXPECT_EQ(xt, QStringLiteral("10.5"));
    EXPECT_EQ(yt, QStringLiteral("10")); // y points up for the user
    trenner(',');
    zusatzinformationen = 1;
    koordinatenzutext(100.1234567, 200, xt, yt);
    EXPECT_EQ(xt, QStringLiteral("0,12346"));
    EXPECT_EQ(yt, QStringLiteral("0"));
}

TEST_F(Zahlentext, ModuleDialogsUseTheirOwnFrameAndRestoreTheFactor)
{
    einheitenfaktor = 0.5;
    blattlinks = 10;
    blattoben = 20;
    blattbreite = 400;
    blatthoehe = 300;
    struct Fall { std::uint8_t *flag; double x, y; const char *xt, *yt; };
    // Stored point (1010, 1020): 1000 from the sheet's left and top edges.
    const Fall faelle[] = {
        {&akmodulaktiv, 1010, 1020, "1", "1"},
        {&dqmodulaktiv, 1010, 1020, "1000", "1000"},
        {&swmodulaktiv, 1010, 1020, "1", "-0.7"},
        {&bqmodulaktiv, 1010, 1020, "-60", "100"},
        {&lemodulaktiv, 1010, 1020, "101", "-102"},
    };
    for (const Fall &f : faelle) {
        *f.flag = 1;
        QString xt, yt;
        koordinatenzutext(f.x, f.y, xt, yt);
        EXPECT_EQ(xt, QString::fromLatin1(f.xt)) << f.xt;
        EXPECT_EQ(yt, QString::fromLatin1(f.yt)) << f.yt;
        EXPECT_EQ(einheitenfaktor, 0.5);
        *f.flag = 0;
    }
    fkmodulaktiv = 1;
    QString xt, yt;
    koordinatenzutext(1010, 20, xt, yt);
    EXPECT_EQ(xt, QStringLiteral("100")); // first unit item: factor 0.1
    fkeinheitenwahl = [] { return 1; };
    koordinatenzutext(1010, 20, xt, yt);
    EXPECT_EQ(xt, QStringLiteral("1"));
    EXPECT_EQ(yt, QStringLiteral("0.3"));
    EXPECT_EQ(einheitenfaktor, 0.5);
}

TEST_F(Zahlentext, ShownCoordinatesRoundTripUnderRotation)
{
    nullpunktx = 50;
    nullpunkty = 80;
    einheitenfaktor = 0.001;
    massstab = 100;
    drehwinkel = 90;
    double X, Y;
    // A point to the right of the zero point lies on the user's negative y axis.
    weltzuanzeige(60, 80, X, Y);
    EXPECT_NEAR(X, 0, 1e-12);
    EXPECT_NEAR(Y, -1, 1e-12);
    for (char t : {'.', ','}) {
        trenner(t);
        weltzuanzeige(123.25, -40.5, X, Y);
        const QChar sep = QLatin1Char(t);
        double x = 0, y = 0;
        anzeigezuwelt(zd::allgemeinformat(X, sep), zd::allgemeinformat(Y, sep), x, y);
        EXPECT_NEAR(x, 123.25, 1e-9) << t;
        EXPECT_NEAR(y, -40.5, 1e-9) << t;
    }
    double x = 7, y = 8;
    EXPECT_THROW(anzeigezuwelt("1", "zwei", x, y), Konvertierungsfehler);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST_F(Zahlentext, CatchmentTableInput)
{
    nullpunktx = 10;
    nullpunkty = 20;
    einheitenfaktor = 0.001;
    massstab = 1;
    EXPECT_DOUBLE_EQ(xeingabeumrechnen("2"), 2010);
    EXPECT_DOUBLE_EQ(yeingabeumrechnen("2"), 2020);
    lemodulaktiv = 1;
    EXPECT_DOUBLE_EQ(xeingabeumrechnen("2.5"), 35);
    EXPECT_DOUBLE_EQ(yeingabeumrechnen("2.5"), -5);
    EXPECT_EQ(einheitenfaktor, 0.001);
    // A failed conversion gives the drawing's factor back as well.
    EXPECT_THROW(xeingabeumrechnen("2,5"), Konvertierungsfehler); // the plain locale parser
    EXPECT_THROW(yeingabeumrechnen(""), Konvertierungsfehler);
    EXPECT_EQ(einheitenfaktor, 0.001);
}
