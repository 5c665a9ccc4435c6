#include "ausgabetest.h"

#include "core/bitmapobjekte.h"
#include "output/TBitmapstatus.h"
#include "output/bitmapfunktionen.h"
#include "render/verlaufrender.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(Pixelregeln, BeispieleDerRegeln)
{
    EXPECT_EQ(luminanz(255, 0, 0), 76);
    EXPECT_EQ(luminanz(255, 255, 255), 255);
    const int stufen[][2] = {{0, 0}, {1, 16}, {8, 16}, {16, 32}, {32, 32}, {48, 64}, {239, 240}, {240, 255}, {255, 255}};
    for (const auto &s : stufen)
        EXPECT_EQ(farbstufe(s[0]), s[1]) << s[0];
    const double minus = -25.5 / 100 + 1, plus = 25.5 / 100 + 1;
    EXPECT_EQ(kontrastwert(0, minus), 33);
    EXPECT_EQ(kontrastwert(255, minus), 223);
    EXPECT_EQ(kontrastwert(0, plus), 0);
    EXPECT_EQ(kontrastwert(128, plus), 128);
    EXPECT_EQ(kontrastwert(255, plus), 255);
    EXPECT_EQ(farbanteileverschieben(0x000010, 25.5, -20, 300), 0xFF002A); // 16 + 25.5 = 41.5 rounds to 42
}

std::uint16_t farbton(std::int32_t f)
{
    std::uint16_t h = 0;
    std::uint8_t l = 0, s = 0;
    rgbnachhls(std::uint8_t(f & 0xFF), std::uint8_t((f >> 8) & 0xFF), std::uint8_t((f >> 16) & 0xFF), h, l, s);
    return h;
}

TEST(Pixelregeln, FarbtonVerschieben)
{
    // The renderer's hue scale puts red at 120: a step of 36 moves it to 156.
    EXPECT_NEAR(farbton(farbwertverschieben(0x0000FF, 36, 0, 0)), farbton(0x0000FF) + 36, 1);
    // A hue of 10 less 36 wraps to 334.
    std::uint8_t r = 0, g = 0, b = 0;
    hlsnachrgb(10, 128, 255, r, g, b);
    EXPECT_NEAR(farbton(farbwertverschieben(r | g << 8 | b << 16, -36, 0, 0)), 334, 1);
}

TEST(Pixelregeln, MarkierenUndAusgrauen)
{
    QImage b(3, 1, QImage::Format_RGB888);
    b.setPixelColor(0, 0, QColor(0, 0, 0));
    b.setPixelColor(1, 0, QColor(128, 128, 128));
    b.setPixelColor(2, 0, QColor(255, 255, 255));
    markierungsfarbmodus = 0;
    QImage rot = b;
    bitmapmarkieren(rot);
    EXPECT_EQ(rot.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(rot.pixelColor(1, 0), QColor(255, 0, 0));
    EXPECT_EQ(rot.pixelColor(2, 0), QColor(255, 254, 254)); // L = 255: 2 L - 256
    markierungsfarbmodus = 2;
    QImage blau = b;
    bitmapmarkieren(blau);
    EXPECT_EQ(blau.pixelColor(1, 0), QColor(0, 0, 255));
    QImage grau = b;
    bitmapausgrauen(grau);
    EXPECT_EQ(grau.pixelColor(0, 0), QColor(127, 127, 127));
    EXPECT_EQ(grau.pixelColor(2, 0), QColor(255, 255, 255));
    markierungsfarbmodus = 0;
    EXPECT_EQ(beschaeftigt, 0);
}

// The menu commands on a bitmap of the real main window.
struct Bitmapmenue : zdtest::Ausgabefenster {
    std::int32_t p = 0;
    std::int32_t bild(const QImage &b, double x = 1000, double y = 1000, double w = 100, double h = 100)
    {
        undoschritt();
        p = bitmaperzeugen(inzeichnung, b, x, y, x + w, y, x, y + h, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
        bitmapposition = p;
        return p;
    }
    static QImage flaeche(int w, int h, QColor c)
    {
        QImage b(w, h, QImage::Format_RGB888);
        b.fill(c);
        return b;
    }
    QImage jetzt() const
    {
        QImage b;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t t = 0;
        getbitmap(bitmapposition, b, x1, y1, x2, y2, x3, y3, t);
        return b;
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(Bitmapmenue, GraustufenEinUndoSchritt)
{
    bild(flaeche(4, 3, QColor(255, 0, 0)));
    const std::int8_t schritt = aktuellerundoschritt;
    ausloesen("UmwandelninGraustufen1");
    EXPECT_EQ(jetzt().pixelColor(2, 1), QColor(76, 76, 76));
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(beschaeftigt, 0);
    EXPECT_FALSE(bitmapstatus().isVisible());
    rueckgaengig();
    // The snapshot's copy, behind the picture, is the one present again.
    ASSERT_TRUE(objektvorhanden(geterzeugungsschritt(p + 1), aktuellerundoschritt));
    EXPECT_FALSE(objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt));
    bitmapposition = p + 1;
    EXPECT_EQ(jetzt().pixelColor(2, 1), QColor(255, 0, 0));
}

TEST_F(Bitmapmenue, BestaetigterAbbruchLaesstBildUndUndo)
{
    bild(flaeche(40, 30, QColor(255, 0, 0)));
    const std::int8_t schritt = aktuellerundoschritt;
    // A user presses "A&bbrechen", then "&Ja", while the rows run.
    QTimer::singleShot(0, [] {
        bitmapstatus().BitBtn1->click();
        EXPECT_TRUE(bitmapstatus().BitBtn2->isDefault());
        bitmapstatus().BitBtn2->click();
    });
    ausloesen("Invertieren1");
    EXPECT_EQ(jetzt().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_FALSE(bitmapstatus().isVisible());
    EXPECT_TRUE(f->hauptmenue(QStringLiteral("Datei1"))->menuAction()->isEnabled()) << "menus enabled again";
}

TEST_F(Bitmapmenue, SchliessfeldBrichtNichtAb)
{
    bild(flaeche(40, 30, QColor(255, 0, 0)));
    QTimer::singleShot(0, [] { bitmapstatus().close(); });
    ausloesen("Invertieren1");
    EXPECT_EQ(jetzt().pixelColor(0, 0), QColor(0, 255, 255));
}

TEST_F(Bitmapmenue, EinzelpixelUndUmrisse)
{
    QImage b = flaeche(7, 7, Qt::white);
    b.setPixelColor(2, 2, Qt::black);               // a one-pixel speck
    b.setPixelColor(4, 4, Qt::black);               // a two-pixel speck
    b.setPixelColor(5, 4, Qt::black);
    bild(b);
    ausloesen("Filtern1");
    QImage n = jetzt();
    EXPECT_EQ(n.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(n.pixelColor(4, 4), QColor(Qt::black));

    QImage voll = flaeche(10, 10, Qt::white);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            voll.setPixelColor(x, y, Qt::black);
    bild(voll);
    ausloesen("Aushhlen1");
    n = jetzt();
    EXPECT_EQ(n.pixelColor(4, 4), QColor(Qt::white)) << "inside vanishes";
    EXPECT_EQ(n.pixelColor(2, 4), QColor(Qt::black)) << "border stays";
    EXPECT_EQ(n.pixelColor(7, 7), QColor(Qt::black));
}

TEST_F(Bitmapmenue, AufloesungNieUnterEinPixel)
{
    bild(flaeche(3, 3, Qt::blue));
    ausloesen("N331");
    EXPECT_EQ(jetzt().size(), QSize(1, 1));
    double x1, y1, x2, y2, x3, y3;
    getbitmapeckpunkte(bitmapposition, x1, y1, x2, y2, x3, y3);
    EXPECT_EQ(x2 - x1, 100) << "the object keeps its corners";
    bitmapaufloesungreduzieren(1);
    EXPECT_EQ(jetzt().size(), QSize(1, 1));
}

TEST_F(Bitmapmenue, AlphatransparenzSchritte)
{
    bild(flaeche(5, 4, QColor(10, 20, 30)));
    ausloesen("N1014"); // "+10%"
    ASSERT_TRUE(hatbitmapmaske(bitmapposition));
    EXPECT_EQ(qRed(bitmapmaskeladen(bitmapposition).pixel(2, 2)), 230);
    for (int i = 0; i < 10; ++i)
        alphatransparenzaendern(-25.5f);
    EXPECT_EQ(qRed(bitmapmaskeladen(bitmapposition).pixel(2, 2)), 1) << "never fully transparent";
    ausloesen("Transparenzmaskelschen1");
    EXPECT_EQ(qRed(bitmapmaskeladen(bitmapposition).pixel(2, 2)), 255);
}

TEST_F(Bitmapmenue, WeicherRandBreiteUndRinge)
{
    bild(flaeche(300, 90, QColor(10, 20, 30)));
    ausloesen("Breit1");
    const QImage m = bitmapmaskeladen(bitmapposition);
    EXPECT_EQ(qRed(m.pixel(0, 45)), 0);
    EXPECT_EQ(qRed(m.pixel(15, 45)), 128);          // ring 15 of 30
    EXPECT_EQ(qRed(m.pixel(30, 45)), 255);          // the border is limited to 30 pixels
    EXPECT_EQ(qRed(m.pixel(299, 45)), 8) << "the last column is ring 1";
    EXPECT_EQ(qRed(m.pixel(150, 45)), 255);
}

} // namespace

#include "core/attributzugriff.h"

namespace {

TEST_F(Bitmapmenue, FarbanteileDerAuswahlUndAbbruchNurFuersBild)
{
    const std::int32_t l = linie(10, 10, 100, 100, 0x000064); // red 100
    setmarkiert(l, 1);
    bild(flaeche(40, 30, QColor(100, 0, 0)));
    setmarkiert(l, 1);
    auswahlvorhanden = 1;
    const std::int8_t schritt = aktuellerundoschritt;
    // The picture's loop is cancelled; the line changes all the same.
    QTimer::singleShot(0, [] {
        bitmapstatus().BitBtn1->click();
        bitmapstatus().BitBtn2->click();
    });
    ausloesen("N109"); // "Rotanteil" "+10%"
    EXPECT_EQ(aktuellerundoschritt, schritt + 1) << "one step for the whole selection";
    std::int32_t farbe = -1;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (getobjekttyp(i) == otLinie && objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt))
            farbe = getanzeigefarbe(i);
    EXPECT_EQ(farbe & 0xFF, 126) << "100 + 25.5 rounds to 126";
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (getobjekttyp(i) == otBitmap && objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt)) {
            bitmapposition = i;
            EXPECT_EQ(jetzt().pixelColor(0, 0), QColor(100, 0, 0));
        }
}

} // namespace
