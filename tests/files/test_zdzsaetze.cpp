// Single records of the native drawing file whose values a round trip must not bend: what the
// reader takes from the attribute state, what it leaves to the creators, and what the writer
// chooses.
#include "zdztest.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zdztest;

namespace {

template <typename P>
auto &satz(P &pool, std::int32_t p)
{
    return pool[poolindizes[static_cast<std::size_t>(p)]];
}

std::int32_t gestempelt(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    return p;
}

void dreieck()
{
    punktanzahl = 3;
    punktex[1] = 0, punktey[1] = 0;
    punktex[2] = 10, punktey[2] = 0;
    punktex[3] = 5, punktey[3] = 8;
}

// Saves the drawing, empties it and reads the file back.
void rundlauf(const QByteArray *datei = nullptr)
{
    const QByteArray d = datei ? *datei : zeichnungsdateibytes(QStringLiteral("r.zdz"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(d, QStringLiteral("r.zdz")));
}

class Zdzsaetze : public ::testing::Test {
protected:
    void SetUp() override { leer(); }
    zd::TestDialoge dialoge;
};

TEST_F(Zdzsaetze, ALineWithHeightsTakesNoSecondColour)
{
    gestempelt(linieerzeugen(inzeichnung, 1, 255, 0, 0, 5, 5, 1)); // writes record - (255, 1)
    const std::int32_t p = gestempelt(linie3derzeugen(inzeichnung, 1, 0, 0, 2, 5, 5, 3));
    // Stored like the plain line before it, so no record - stands between them.
    satz(linienpool, p).setzweitfarbe(255);
    satz(linienpool, p).zweifarbig = 1;
    rundlauf();
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(satz(linienpool, 1).zweifarbig, 1);
    EXPECT_EQ(satz(linienpool, 2).z2(), 3.0);
    EXPECT_EQ(satz(linienpool, 2).zweitfarbe(), 0);
    EXPECT_EQ(satz(linienpool, 2).zweifarbig, 0);
}

TEST_F(Zdzsaetze, OnlyObjectsWithAnAreaTakeTheTextureRotation)
{
    dreieck();
    const std::int32_t f = gestempelt(polygonerzeugen(inzeichnung, 1, 0));
    satz(polygonpool, f).schraffur = QStringLiteral("Beton");
    dreieck();
    const std::int32_t ohne = gestempelt(polygonerzeugen(inzeichnung, 1, 0));
    const std::int32_t k = gestempelt(beziererzeugen(inzeichnung, 1, 0, 0, 0, 1, 1, 2, 1, 3, 0, 0));
    dreieck();
    const std::int32_t a = gestempelt(splinevollerzeugen(inzeichnung, 1, 0, 0, 0, 0, 0, 0, QString(), 0, 0, 0));
    // One record y 30 before the first, which the others follow.
    satz(polygonpool, f).texturdrehung = satz(polygonpool, ohne).texturdrehung = 30;
    satz(bezierpool, k).texturdrehung = satz(polygonpool, a).texturdrehung = 30;
    rundlauf();
    ASSERT_EQ(objektanzahl, 4);
    EXPECT_EQ(satz(polygonpool, 1).texturdrehung, 30);
    EXPECT_EQ(satz(polygonpool, 2).texturdrehung, 0) << "F";
    EXPECT_EQ(satz(bezierpool, 3).texturdrehung, 0) << "K";
    EXPECT_EQ(satz(polygonpool, 4).texturdrehung, 0) << "A";
}

TEST_F(Zdzsaetze, ArcAnglesAndDimensionPointFiveAreStoredAsTheCreatorsStoreThem)
{
    const std::int32_t b = gestempelt(bogenvollerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, 350, 10, 0,
                                                        0, 0, 0, 0, QString(), 0, 0, 0));
    satz(bogenpool, b).endwinkel = 10; // as an older writer left it
    const std::int32_t m = gestempelt(bemassungerzeugen(inzeichnung, 1, 1, 0, 0, 10, 0, 0, 5, 10, 5, 0, 0));
    satz(bemassungspool, m).x5 = 4; // y5 stays 0
    rundlauf();
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(satz(bogenpool, 1).startwinkel, 350.0f);
    EXPECT_EQ(satz(bogenpool, 1).endwinkel, 370.0f);
    EXPECT_EQ(satz(bemassungspool, 2).x5, 0.0);
    EXPECT_EQ(satz(bemassungspool, 2).y5, 0.0);
}

TEST_F(Zdzsaetze, TheLevelSymbolSizeOfTheSettingsRecordOutlastsTheDimensions)
{
    kotengroesse = 7.5;
    const std::int32_t m = gestempelt(bemassungerzeugen(inzeichnung, 12, 1, 0, 0, 10, 0, 0, 5, 10, 5, 0, 0));
    satz(bemassungspool, m).kotengroesse = 2.0;
    for (int mal = 0; mal < 2; ++mal) { // saved again: no drift
        rundlauf();
        EXPECT_EQ(kotengroesse, 7.5) << mal;
        EXPECT_EQ(satz(bemassungspool, 1).kotengroesse, 2.0) << mal;
    }
}

TEST_F(Zdzsaetze, TheFillColoursTravelInTheDrawingButNotInAnExport)
{
    std::int32_t vorher[46];
    std::copy(std::begin(flaechenfarben), std::end(flaechenfarben), std::begin(vorher));
    flaechenfarben[1] = 0x123456;
    flaechenfarben[45] = 0x654321;
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("c.zdz"));
    systemexport = 1;
    const QByteArray exportiert = zeichnungsdateibytes(QStringLiteral("c.zdz"));
    systemexport = 0;
    std::copy(std::begin(vorher), std::end(vorher), std::begin(flaechenfarben));
    rundlauf(&datei);
    EXPECT_EQ(flaechenfarben[1], 0x123456);
    EXPECT_EQ(flaechenfarben[45], 0x654321);
    EXPECT_EQ(flaechenfarben[2], vorher[2]);
    std::copy(std::begin(vorher), std::end(vorher), std::begin(flaechenfarben));
    rundlauf(&exportiert);
    EXPECT_EQ(flaechenfarben[1], vorher[1]);
}

TEST_F(Zdzsaetze, UprightPicturesAreChosenByTheRoundedCorners)
{
    QImage bild(4, 4, QImage::Format_RGB888);
    bild.fill(Qt::red);
    gestempelt(bitmaperzeugen(inzeichnung, bild, 10, 10, 60, 10.2, 10, 40, 0));
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("i.zdz"));
    QByteArray aufrecht("I");
    for (const double d : {10.0, 10.0, 60.0, 40.0})
        aufrecht.append(reinterpret_cast<const char *>(&d), 8);
    EXPECT_GT(datei.indexOf(aufrecht), 0);
    rundlauf(&datei);
    ASSERT_EQ(objektanzahl, 1);
    const tbitmapdaten &r = satz(bitmappool, 1);
    EXPECT_EQ(std::vector<double>({r.x1, r.y1, r.x2, r.y2, r.x3, r.y3}),
              std::vector<double>({10, 10, 60, 10, 10, 40}));
}

TEST_F(Zdzsaetze, AnOlderDashStyleRecordIsReadWithoutPens)
{
    linienstilnamen[21] = QStringLiteral("Strich");
    linienstilfaktoren[2 * 12 - 2] = 2.5;
    linienstilstifte[1] = 7;
    QByteArray datei = zeichnungsdateibytes(QStringLiteral("h.zdz"));
    const qsizetype h = datei.indexOf(QByteArray("h\x06Strich", 8));
    ASSERT_GT(h, 0);
    const qsizetype stifte = datei.indexOf(QByteArray("{|}"), h) - 20;
    ASSERT_EQ(datei[stifte], char(7));
    datei.remove(stifte, 20);
    datei[9] = 10; // version 10
    datei[10] = 0;
    linienstilnamen[21].clear();
    linienstilfaktoren[2 * 12 - 2] = 1;
    linienstilstifte[1] = 3;
    rundlauf(&datei);
    EXPECT_EQ(linienstilnamen[21], QStringLiteral("Strich"));
    EXPECT_EQ(linienstilfaktoren[2 * 12 - 2], 2.5);
    EXPECT_EQ(linienstilstifte[1], 3);
}

TEST_F(Zdzsaetze, PastingGivesTheLayerUnitsToThePastedLayersOnly)
{
    planteileinheit[1] = 4;
    planteilnamen[2] = QStringLiteral("Zwei");
    planteileinheit[2] = 5;
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("e.zdz"));
    leer();
    planteilnamen[2] = QStringLiteral("B");
    planteilnamen[3] = QStringLiteral("C");
    for (int l = 1; l <= 3; ++l)
        planteileinheit[l] = 2;
    einfuegenaktiv = 1;
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("e.zdz")));
    einfuegenaktiv = 0;
    EXPECT_EQ(std::vector<int>({planteileinheit[1], planteileinheit[2], planteileinheit[3],
                                planteileinheit[4], planteileinheit[5]}),
              std::vector<int>({2, 2, 2, 4, 5}));
}

TEST_F(Zdzsaetze, AUnitFactorThatIsNoNumberIsTakenFromTheUnitCode)
{
    for (const double faktor : {0.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        einheit = 2;
        einheitenname = QStringLiteral("cm");
        einheitenfaktor = faktor;
        rundlauf();
        EXPECT_EQ(einheit, 2);
        EXPECT_EQ(einheitenfaktor, 0.1) << faktor;
    }
}

TEST_F(Zdzsaetze, ReadingDoesNotDependOnTheZoom)
{
    gestempelt(linieerzeugen(inzeichnung, 1, 2, 3.25, 4, 5, 6e6, 0));
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("z.zdz"));
    for (const double zoom : {0.0, 0.001, 37.0}) {
        leer();
        zoomfaktor = zoom;
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("z.zdz")));
        ASSERT_EQ(objektanzahl, 1) << zoom;
        EXPECT_EQ(satz(linienpool, 1).x1, 3.25);
        EXPECT_EQ(satz(linienpool, 1).y2, 6e6);
    }
}

} // namespace

namespace {

// Every style code 0..127 on one line of a text and of a comment.
QString allestile()
{
    QString s;
    for (int c = 0; c < 128; ++c)
        s += stilzeichen(static_cast<std::uint8_t>(c));
    return s;
}

TEST_F(Zdzsaetze, EveryTextStyleCodeIsStoredAsItsByteAndReadBack)
{
    textzeilen[1] = QString(128, QLatin1Char('x'));
    textzeilenstile[1] = allestile();
    seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 1, 2, 30, 2, 0, 0, 0, 0, 0, 0, 0, 0),
                         aktuellerundoschritt);
    seterzeugungsschritt(kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, 5, 6, 30, 2, 0, 0, 0, 0, 0, 0, 0, 0),
                         aktuellerundoschritt);
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("r.zdz"));
    QByteArray bytes("0123456789");
    for (int c = 10; c < 128; ++c)
        bytes += static_cast<char>(c + 55); // 73 is 0x80, the euro sign
    EXPECT_EQ(datei.count(bytes), 2);
    rundlauf(&datei);
    ASSERT_EQ(objektanzahl, 2);
    for (std::int32_t p = 1; p <= 2; ++p) {
        double x = 0, y = 0;
        std::uint8_t n = 0;
        gettext(p, x, y, n);
        ASSERT_EQ(n, 1);
        ASSERT_EQ(textzeilenstile[1].size(), 128);
        for (int c = 0; c < 128; ++c)
            EXPECT_EQ(stilcode(textzeilenstile[1].at(c)), c) << "object " << p;
    }
}

} // namespace
