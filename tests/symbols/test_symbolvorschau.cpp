// Symbol files whose objects reach far beyond the few millimetres their preview shows:
// reading one and writing it again, which draws the preview anew, keeps every pixel position
// in the int range, ends, and loses nothing.
#include "../files/zdztest.h"

#include "symbols/symboldatei.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

QMap<int, int> typen()
{
    QMap<int, int> m;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
            ++m[getobjekttyp(p)];
    return m;
}

int gezeichnet(const QImage &bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

TEST(Symbolvorschau, FerneObjekteZeichnenIhreVorschauUndBleibenErhalten)
{
    // Each file but the first holds a line from (0, 0) to (1, 1) besides, so the preview's
    // scale is that of a millimetre.
    const char *const dateien[] = {
        "symbol_weit_links.zds",       // a line 5e9 left of the rest: the preview's origin
        "symbol_masskette_weit.zds",   // a dimension, a leader and a level mark with points at 1e15
        "symbol_texte_weit.zds",       // texts 1e11 to 1e30 high, some starting 1e11 away
        "symbol_schatten_tief.zds",    // a shadowed text 1e11 high: its passes
        "symbol_linienstile_weit.zds", // symbol, chain and dashed lines, an arc and a curve 1e11 to 1e20 long
        "symbol_bild_weit.zds",        // a picture with corners at 1e300
    };
    for (const char *datei : dateien) {
        SCOPED_TRACE(datei);
        leer();
        const Symbolladeergebnis e = symbolladen(zdtest::fixturePath(QString::fromLatin1(datei)));
        ASSERT_EQ(e.ergebnis, Symbolergebnis::gelesen);
        EXPECT_FALSE(e.beschaedigt);
        const QMap<int, int> gelesen = typen();
        ASSERT_GE(gelesen.size(), 1);
        const QByteArray neu = symbolbytes();
        const QImage vorschau = symbolvorschau(neu, QStringLiteral("n.zds"));
        ASSERT_EQ(vorschau.size(), QSize(64, 64));
        EXPECT_GT(gezeichnet(vorschau), 0);
        leer();
        ASSERT_EQ(symbolladen(neu, QStringLiteral("n.zds")).ergebnis, Symbolergebnis::gelesen);
        EXPECT_EQ(typen(), gelesen);
    }
}

// A copy to the clipboard and a symbol saved from the selection draw their preview of the
// selection alone, each line in its own colour, the larger side over 56 pixels one in from the
// corner, wherever the selection begins.
TEST(Symbolvorschau, ThePreviewShowsTheSelectionAloneOnePixelInFromItsCorner)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("V.ZDS"));
    for (const bool gespeichert : {false, true})
        for (const double a : {0.0, 0.3, 1000.7, -20000.6}) {
            SCOPED_TRACE(::testing::Message() << (gespeichert ? "saved" : "copied") << " at " << a);
            leer();
            undoschritt();
            // The screen would show every line.
            liniensichtbar = 1;
            aktivesplanteil = 1;
            aktivefolie = 1;
            planteilfolien[1] = 1;
            const auto linie = [](double x1, double y1, double x2, double y2, std::int32_t farbe, bool markiert) {
                const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, x1, y1, x2, y2, 0);
                seterzeugungsschritt(p, aktuellerundoschritt);
                setmarkiert(p, markiert ? 1 : 0);
            };
            // A selected frame of 100 × 50 and an unselected line across it and beyond.
            linie(a, a, a + 100, a, 0, true);
            linie(a + 100, a, a + 100, a + 50, 0, true);
            linie(a + 100, a + 50, a, a + 50, 0, true);
            linie(a, a + 50, a, a, 0, true);
            linie(a - 300, a + 20, a + 400, a + 20, 0x0000FF, false);
            QByteArray daten;
            if (gespeichert) {
                auswahlvorhanden = 1;
                ASSERT_TRUE(symbolspeichern(datei));
                QFile f(datei);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                daten = f.readAll();
            } else {
                exportvorbereitet = 1;
                daten = symbolbytes();
                exportvorbereitet = 0;
            }
            const QImage vorschau = symbolvorschau(daten, QStringLiteral("v.zds"));
            ASSERT_EQ(vorschau.size(), QSize(64, 64));
            QRect belegt;
            bool fremd = false;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const QRgb f = vorschau.pixel(x, y);
                    if (f != qRgb(255, 255, 255))
                        belegt |= QRect(x, y, 1, 1);
                    fremd = fremd || (f != qRgb(255, 255, 255) && f != qRgb(0, 0, 0));
                }
            EXPECT_EQ(belegt, QRect(QPoint(1, 1), QPoint(57, 29)));
            EXPECT_FALSE(fremd) << "only the selected black lines show";
        }
    leer();
}
