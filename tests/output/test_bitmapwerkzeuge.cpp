#include "ausgabetest.h"

#include "core/bitmapobjekte.h"
#include "core/werkzeugcodes.h"
#include "core/zeichenhilfen.h"
#include "output/bitmapwerkzeuge.h"
#include "render/zeichenflaeche.h"
#include "edit/suchroutinen.h"

#include <QAction>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

TEST(Bitmapwerkzeuge, GeradeKorrekturNachWinkel)
{
    const double faelle[][2] = {{10, -10}, {80, 10}, {100, -10}, {190, -10}, {0, 0}, {90, 0}, {180, 0}, {135, -45}};
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(geradekorrektur(f[0]), f[1]) << f[0];
    EXPECT_EQ(maskengrau(0), 255);
    EXPECT_EQ(maskengrau(10), 128);
    EXPECT_EQ(maskengrau(20), 1);
}

TEST(Bitmapwerkzeuge, DrehenBehaeltGroesseMitSchwarzenEcken)
{
    QImage b(40, 20, QImage::Format_RGB888);
    b.fill(Qt::white);
    const QImage g = bilddrehen(b, 10);
    EXPECT_EQ(g.size(), b.size());
    EXPECT_EQ(g.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(g.pixelColor(20, 10), QColor(Qt::white));
}

// The tools on the real window's surface: zoom 1, the picture's P1 at surface (100, 100), one
// drawing unit per pixel.
struct Werkzeuge : zdtest::Ausgabefenster {
    std::int32_t p = 0;
    void SetUp() override
    {
        Ausgabefenster::SetUp();
        fangaktiv = 0;
        winkelraster = 0;
        zoomfaktor = 1;
        bildversatzx = 900;
        bildversatzy = 900;
        QImage b(100, 100, QImage::Format_RGB888);
        b.fill(Qt::white);
        for (int x = 0; x < 100; ++x)
            b.setPixelColor(x, 5, Qt::red); // row 5 red, column 7 blue
        for (int y = 0; y < 100; ++y)
            b.setPixelColor(7, y, Qt::blue);
        undoschritt();
        p = bitmaperzeugen(inzeichnung, b, 1000, 1000, 1100, 1000, 1000, 1100, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        f->Figurzeichnen();
    }
    void starten(std::uint16_t code)
    {
        werkzeug = code;
        startparameter();
    }
    // The present bitmap (a snapshot leaves a hidden copy behind it).
    std::int32_t bild() const
    {
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            if (getobjekttyp(i) == otBitmap && objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt))
                return i;
        return 0;
    }
    QImage pixel() const
    {
        QImage b;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t t = 0;
        getbitmap(bild(), b, x1, y1, x2, y2, x3, y3, t);
        return b;
    }
    void ecken(double e[6]) const { getbitmapeckpunkte(bild(), e[0], e[1], e[2], e[3], e[4], e[5]); }
};

// Crops with clicks at P1 + (10, 20) and P1 + (50, 80), in either order.
void beschneiden(Werkzeuge &t, QPoint a, QPoint b)
{
    t.starten(wzBitmapbeschneiden);
    t.klick(a);
    t.klick(b);
    EXPECT_EQ(t.pixel().size(), QSize(40, 60));
    double e[6];
    t.ecken(e);
    const double soll[6] = {1010, 1020, 1050, 1020, 1010, 1080};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(e[i], soll[i]) << i;
    EXPECT_EQ(eingabeschritt1, 1);
}

TEST_F(Werkzeuge, BeschneidenAufDasRechteckDerKlicks)
{
    beschneiden(*this, QPoint(110, 120), QPoint(150, 180));
    EXPECT_EQ(pixel().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(Werkzeuge, BeschneidenRueckwaertsGibtDasselbe)
{
    beschneiden(*this, QPoint(150, 180), QPoint(110, 120));
}

TEST_F(Werkzeuge, ZweimalSpiegelnStelltWiederHer)
{
    starten(wzBitmaphorizontalspiegeln);
    klick(QPoint(150, 150));
    EXPECT_EQ(pixel().pixelColor(92, 50), QColor(Qt::blue)) << "column 7 mirrored to 92";
    klick(QPoint(150, 150));
    EXPECT_EQ(pixel().pixelColor(7, 50), QColor(Qt::blue));
    starten(wzBitmapvertikalspiegeln);
    klick(QPoint(150, 150));
    EXPECT_EQ(pixel().pixelColor(50, 94), QColor(Qt::red));
}

TEST_F(Werkzeuge, EinpassenHalbiertDieBreite)
{
    starten(wzBitmapeinpassen);
    klick(QPoint(110, 150)); // source points 100 pixels apart
    klick(QPoint(190, 150));
    klick(QPoint(300, 300)); // target points 50 apart
    klick(QPoint(340, 300));
    double e[6];
    ecken(e);
    EXPECT_NEAR(e[2] - e[0], 50, 1e-9);
    EXPECT_NEAR(e[0] + (1010 - 1000) / 2.0, 1200, 1e-9) << "the first picked point lands on the third";
}

TEST_F(Werkzeuge, MaskenpolygonMitReglerUndRechtsklick)
{
    auto *regler = f->findChild<QSlider *>(QStringLiteral("alphatrackbar"));
    ASSERT_NE(regler, nullptr);
    regler->setValue(7);
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Alphatransparenz 35%"));
    regler->setValue(20);
    starten(wzBitmapmaskieren);
    klick(QPoint(110, 110));
    klick(QPoint(190, 110));
    klick(QPoint(190, 190));
    klick(QPoint(110, 190));
    klick(QPoint(150, 150), Qt::RightButton);
    ASSERT_TRUE(hatbitmapmaske(bild()));
    const QImage m = bitmapmaskeladen(bild());
    EXPECT_EQ(qRed(m.pixel(50, 50)), 1) << "nearly, not fully transparent";
    EXPECT_EQ(qRed(m.pixel(2, 2)), 255);
    regler->setValue(10);
}

TEST_F(Werkzeuge, RundBeschneidenBehaeltInnenDieAlteMaske)
{
    QImage alt(100, 100, QImage::Format_RGB888);
    alt.fill(QColor(100, 100, 100));
    setbitmapmaske(p, alt);
    starten(wzBitmaprundbeschneiden);
    klick(QPoint(110, 110));
    klick(QPoint(190, 190));
    const QImage m = bitmapmaskeladen(bild());
    EXPECT_EQ(qRed(m.pixel(50, 50)), 100);
    EXPECT_EQ(qRed(m.pixel(2, 2)), 0);
}

TEST_F(Werkzeuge, HilfemodusZeigtDasThemaUndLaesstDasWerkzeug)
{
    werkzeug = wzPfeil;
    f->hilfeknopf()->setChecked(true);
    auto *knopf = f->findChild<QToolButton *>(QStringLiteral("ToolButton176"));
    ASSERT_NE(knopf, nullptr);
    knopf->show();
    knopf->click();
    EXPECT_EQ(f->letzteshilfethema(), 1555);
    EXPECT_EQ(werkzeug, wzPfeil);
    f->kontexthilfebeenden();
}

TEST_F(Werkzeuge, MenueNachAuswahl)
{
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    QMenu *m = f->hauptmenue(QStringLiteral("Bitmaps1"));
    emit m->aboutToShow();
    for (const char *n : {"UmwandelninGraustufen1", "Stufenreduzieren1", "Invertieren1", "Aushhlen1", "Filtern1",
                          "Vektorisieren1", "auflsungndern1", "Al1", "WeicherRand1", "Farben1"})
        EXPECT_TRUE(f->aktion(QString::fromLatin1(n))->isEnabled()) << n;
    setmarkiert(p, 0);
    auswahlvorhanden = 0;
    emit m->aboutToShow();
    EXPECT_FALSE(f->aktion(QStringLiteral("Invertieren1"))->isEnabled());
    EXPECT_TRUE(f->aktion(QStringLiteral("Farben1"))->isEnabled()) << "keeps its state";
}

} // namespace

namespace {
TEST_F(Werkzeuge, BeschneidenNachUndoWirktAufDasBildDasDaIst)
{
    starten(wzBitmapbeschneiden);
    klick(QPoint(110, 120));
    klick(QPoint(150, 180));
    rueckgaengig();
    ASSERT_EQ(pixel().size(), QSize(100, 100));
    beschneiden(*this, QPoint(110, 120), QPoint(150, 180));
}
} // namespace

namespace {

TEST_F(Werkzeuge, BeschneidenOhneBreiteLaesstDasBild)
{
    starten(wzBitmapbeschneiden);
    klick(QPoint(110, 120));
    klick(QPoint(110, 180)); // one column: no pixel wide
    EXPECT_EQ(pixel().size(), QSize(100, 100));
    EXPECT_EQ(bild(), p) << "no snapshot was taken";
}

} // namespace
