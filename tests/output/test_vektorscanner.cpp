#include "ausgabetest.h"

#include "core/bitmapobjekte.h"
#include "core/geometriezugriff.h"
#include "output/TBitmapstatus.h"
#include "output/vektorscanner.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace {

QImage weiss(int w, int h)
{
    QImage b(w, h, QImage::Format_RGB888);
    b.fill(Qt::white);
    return b;
}

struct Vektoren : ::testing::Test {
    void SetUp() override
    {
        abbruchangefordert = 0;
        zusammengefasst = 0; // only the whole transfer resets the count; these tests merge alone
        vektorenleeren();
    }
    void TearDown() override { vektorenleeren(); }
    static std::vector<tvektordaten> aktive()
    {
        std::vector<tvektordaten> v;
        for (int i = 1; i <= vektoranzahl; ++i)
            if (vektoren[std::size_t(i)].geloescht == 0)
                v.push_back(vektoren[std::size_t(i)]);
        return v;
    }
};

TEST_F(Vektoren, DiagonaleWirdEinVektor)
{
    QImage b = weiss(20, 20);
    for (int i = 1; i <= 10; ++i)
        b.setPixelColor(i, i, Qt::black);
    linienscannen(b);
    ASSERT_EQ(vektoranzahl, 1);
    const tvektordaten &v = vektoren[1];
    EXPECT_EQ(v.richtung, 3);
    EXPECT_EQ(v.lauflaenge, 12);
    EXPECT_EQ(v.x1, 1);
    EXPECT_EQ(v.x2, 10);
    EXPECT_EQ(v.y2, 10);
}

TEST_F(Vektoren, ZeileUndSpalteNullSindNieStartpunkte)
{
    QImage b = weiss(8, 8);
    for (int x = 0; x < 8; ++x)
        b.setPixelColor(x, 0, Qt::black);
    linienscannen(b);
    EXPECT_EQ(vektoranzahl, 0);
}

TEST_F(Vektoren, SchwarzeFlaecheGibtZeilenOhneZusammenfassung)
{
    QImage b(12, 9, QImage::Format_RGB888);
    b.fill(Qt::black);
    flaechenscannen(b);
    for (int k = 1; k <= 8; ++k)
        vektorenzusammenfassen(k);
    const auto v = aktive();
    ASSERT_EQ(int(v.size()), 9 - 2);
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].richtung, 1);
        EXPECT_EQ(v[i].x1, 2);
        EXPECT_EQ(v[i].x2, 11);
        EXPECT_EQ(v[i].y1, i + 2);
    }
}

TEST_F(Vektoren, EinzelpixelNimmtDieFarbeDesNachbarn)
{
    QImage b(10, 10, QImage::Format_RGB888);
    b.fill(QColor(200, 0, 0));
    b.setPixelColor(5, 5, QColor(0, 0, 210));
    flaechenscannen(b);
    for (int i = 1; i <= vektoranzahl; ++i)
        EXPECT_NE(vektoren[std::size_t(i)].farbe, 0xD20000u) << "the speck makes no vector of its own";
}

TEST_F(Vektoren, TreppeVerschmilztInDurchgangEins)
{
    vektoranhaengen(0, 0, 4, 0, 4, 1, 0);
    vektoranhaengen(5, 1, 9, 1, 4, 1, 0);
    vektoranhaengen(10, 2, 14, 2, 4, 1, 0x0000FF); // another colour never merges
    vektoranhaengen(15, 3, 25, 3, 10, 1, 0);      // nor a length 3 or more apart
    vektorenzusammenfassen(1);
    const auto v = aktive();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].x1, 0);
    EXPECT_EQ(v[0].y1, 0);
    EXPECT_EQ(v[0].x2, 9);
    EXPECT_EQ(v[0].y2, 1);
    EXPECT_EQ(zusammengefasst, 1);
}

TEST(Farbaehnlichkeit, Schwelle)
{
    EXPECT_TRUE(farbenaehnlich(0x646464, 0x7B7B7B));
    EXPECT_FALSE(farbenaehnlich(0x646464, 0x64647C));
    EXPECT_EQ(farbabstand(0x010203, 0x030201), 4);
}

// "In &Vektoren umwandeln" on a bitmap of the real window: lines over the picture.
struct Vektorisieren : zdtest::Ausgabefenster {};

TEST_F(Vektorisieren, LinienUeberDemBildInEinemSchritt)
{
    QImage b = weiss(20, 20);
    for (int i = 1; i <= 10; ++i)
        b.setPixelColor(i, i, Qt::black);
    undoschritt();
    const std::int32_t p = bitmaperzeugen(inzeichnung, b, 1000, 1000, 1040, 1000, 1000, 1040, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
    bitmapposition = p;
    const std::int8_t schritt = aktuellerundoschritt;
    QAction *a = f->aktion(QStringLiteral("Vektorisieren1"));
    a->setEnabled(true);
    a->trigger();
    // The picture stays, one line lies over it, placed by the 2-unit pixels from P1.
    std::int32_t linien = 0, bilder = 0, letzte = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt))
            continue;
        if (getobjekttyp(i) == otLinie) {
            ++linien;
            letzte = i;
        }
        if (getobjekttyp(i) == otBitmap)
            ++bilder;
    }
    EXPECT_EQ(linien, 1);
    EXPECT_EQ(bilder, 1);
    ASSERT_GT(letzte, 0);
    double x1, y1, x2, y2;
    getlinie(letzte, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 1002);
    EXPECT_DOUBLE_EQ(y2, 1020);
    EXPECT_EQ(aktuellerundoschritt, schritt + 2) << "the snapshot and the lines";
    EXPECT_EQ(beschaeftigt, 0);
    EXPECT_FALSE(bitmapstatus().isVisible());
}

TEST_F(Vektorisieren, AbbruchBeimAnalysierenErzeugtNichts)
{
    QImage b = weiss(200, 200);
    for (int i = 1; i < 150; ++i)
        b.setPixelColor(i, i, Qt::black);
    undoschritt();
    const std::int32_t p = bitmaperzeugen(inzeichnung, b, 1000, 1000, 1200, 1000, 1000, 1200, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    bitmapposition = p;
    QTimer::singleShot(0, [] {
        bitmapstatus().BitBtn1->click();
        bitmapstatus().BitBtn2->click();
    });
    bitmapvektorisieren();
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt)) {
            EXPECT_NE(getobjekttyp(i), otLinie);
        }
    }
}

} // namespace
