#include "ausgabetest.h"
#include "common/plattevoll.h"

#include "core/raumindex.h"
#include "core/rounding.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/drucklayout.h"
#include "output/pdfexport.h"
#include "render/objektrenderer.h"
#include "render/rendercontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>
#include <cstring>
#include <zlib.h>

namespace {

using zdtest::Ausgabefenster;

struct Pdfausgabe : Ausgabefenster {
    void SetUp() override
    {
        Ausgabefenster::SetUp();
        blattrand = 1;
        layoutmodus = 1;
        heftrandlinks = 0;
        aktuellerstift = 5;
        linie(40, 40, 350, 230);
        linie(40, 230, 350, 40, 0x0000FF);
        linie(100, 60, 300, 60);
    }
    void TearDown() override
    {
        pdfstreifenpixel = 16000000;
        Ausgabefenster::TearDown();
    }
    // The renderer's own picture of the current sheet at dpi.
    QImage eigenesbild(int dpi, bool sammeln = false)
    {
        const int w = zd::roundToInt(blattbreite / 25.4 * dpi);
        const int h = zd::roundToInt(blatthoehe / 25.4 * dpi);
        zd::Leinwand &b = pmultiimage1();
        b.setFormat(zd::Pixelformat::Bit24);
        b.setGroesse(QSize(w, h));
        b.fuellen(QRect(0, 0, w, h), 0xFFFFFF);
        Leinwand *vorher = renderkontext().pmultiimage1;
        renderkontext().pmultiimage1 = &b;
        // Gathered as the export's strips are: wide strokes too long for the painter's rows are
        // then set as their shape (the canvas's tests hold that to the painter's).
        b.setLinienSammeln(sammeln);
        zeichnungzeichnen(b, 1, objektanzahl, zd::roundToInt(blattlinks), blattoben, w, h, 0, -100,
                          w, h + 100, 25.4 / dpi, massstab);
        b.setLinienSammeln(false);
        renderkontext().pmultiimage1 = vorher;
        QImage bild = b.bild().convertToFormat(QImage::Format_RGB888);
        pmultiimage1freigeben();
        return bild;
    }
    // The pictures of a PDF file as written: each image stream inflated, width × height RGB.
    static std::vector<QImage> pdfbilder(const QString &datei)
    {
        QFile f(datei);
        std::vector<QImage> bilder;
        if (!f.open(QIODevice::ReadOnly))
            return bilder;
        const QByteArray d = f.readAll();
        auto wert = [&](qsizetype ab, const char *name) {
            const qsizetype i = d.indexOf(name, ab) + qsizetype(std::strlen(name));
            return d.mid(i, d.indexOf(' ', i + 1) - i).trimmed().toInt();
        };
        for (qsizetype i = d.indexOf("/Subtype /Image"); i >= 0; i = d.indexOf("/Subtype /Image", i + 1)) {
            QImage bild(wert(i, "/Width"), wert(i, "/Height"), QImage::Format_RGB888);
            z_stream z{};
            inflateInit(&z);
            const qsizetype anfang = d.indexOf("stream\n", i) + 7;
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(d.constData() + anfang));
            z.avail_in = uInt(d.size() - anfang);
            const qsizetype zeile = qsizetype(bild.width()) * 3;
            int e = Z_OK;
            for (int y = 0; y < bild.height() && e == Z_OK; ++y) {
                z.next_out = bild.scanLine(y);
                z.avail_out = uInt(zeile);
                while (z.avail_out > 0 && e == Z_OK)
                    e = inflate(&z, Z_NO_FLUSH);
            }
            // The stream ends right after the rows, its checksum right.
            unsigned char mehr = 0;
            z.next_out = &mehr;
            z.avail_out = 1;
            if (e == Z_OK)
                e = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            bilder.push_back(e == Z_STREAM_END && z.avail_out == 1 ? bild : QImage());
        }
        return bilder;
    }
    // The inside of the inner frame, clear of the frame lines.
    QRect innen(int dpi) const
    {
        const double s = dpi / 25.4;
        return QRect(QPoint(zd::roundToInt(25 * s), zd::roundToInt(10 * s)),
                     QPoint(zd::roundToInt((blattbreite - 10) * s), zd::roundToInt((blatthoehe - 10) * s)));
    }
};

TEST(Pdfdateiname, EndungPruefenUndErgaenzen)
{
    EXPECT_EQ(pdfdateiname(QStringLiteral("/x/plan")), QStringLiteral("/x/plan.pdf"));
    EXPECT_EQ(pdfdateiname(QStringLiteral("/x/plan.PDF")), QStringLiteral("/x/plan.PDF"));
    EXPECT_FALSE(pdfdateiname(QStringLiteral("/x/plan.png")));
    EXPECT_FALSE(pdfdateiname(QString()));
}

TEST_F(Pdfausgabe, SeiteHatBlattgroesseUndZeigtDasGerenderteBild)
{
    const QString datei = pfad(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(pdfexportieren(datei, false, {1}, 0));
    const int dpi = pdfdpi(0, blattbreite, blatthoehe);
    ASSERT_EQ(dpi, 100);
    QSizeF punkte;
    const QImage pdf = zdtest::pdfseitebild(datei, 0, dpi, &punkte);
    ASSERT_FALSE(pdf.isNull());
    // The writer keeps page sizes in whole points.
    EXPECT_NEAR(punkte.width(), blattbreite / 25.4 * 72, 1.0);
    EXPECT_NEAR(punkte.height(), blatthoehe / 25.4 * 72, 1.0);
    const QImage eigen = eigenesbild(dpi);
    ASSERT_EQ(pdf.size(), eigen.size());
    const QRect r = innen(dpi);
    // The reader smooths the page picture it scales by a fraction of a pixel: half a step.
    EXPECT_LT(zdtest::abweichungen(pdf, eigen, 130, r), 50);
    QImage weiss(eigen.size(), QImage::Format_RGB888);
    weiss.fill(Qt::white);
    EXPECT_GT(zdtest::abweichungen(eigen, weiss, 64, r, 0), 1000) << "the drawing is on the page at all";
    // The inner frame's binding margin lies 20 mm in from the left edge (a large landscape
    // sheet): a dark column there, which the renderer's own picture does not have.
    const int x = zd::roundToInt(20 / 25.4 * dpi), y = pdf.height() / 2;
    EXPECT_LT(qRed(pdf.pixel(x, y)), 128);
    EXPECT_EQ(qRed(eigen.pixel(x, y)), 255);
}

// Wide coloured strokes, as the page picture draws them, are the renderer's own 24-bit picture.
TEST_F(Pdfausgabe, BreiteFarbigeStricheWieImEigenenBild)
{
    stiftbreitenanzeigen = 1;
    stiftbreiten[7] = 1.0;
    aktuellerstift = 7;
    const std::int32_t farben[] = {0x0000FF, 0xFF0000, 0x00A0FF, 0x800080};
    for (int i = 0; i < 12; ++i)
        linie(60 + 20 * i, 100, 80 + 20 * i, 200 + 5 * i, farben[i % 4]);
    linie(60, 250, 330, 250, 0x00FF00);
    const QString datei = pfad(QStringLiteral("breit.pdf"));
    ASSERT_TRUE(pdfexportieren(datei, false, {1}, 0));
    const QImage pdf = zdtest::pdfseitebild(datei, 0, 100), eigen = eigenesbild(100);
    ASSERT_EQ(pdf.size(), eigen.size());
    EXPECT_LT(zdtest::abweichungen(pdf, eigen, 130, innen(100)), 50);
    // the horizontal green stroke is about 1 mm (4 pixels at 100 dpi) thick on the page
    const int x = zd::roundToInt(200 / 25.4 * 100);
    int gruen = 0;
    for (int y = zd::roundToInt(245 / 25.4 * 100); y < zd::roundToInt(255 / 25.4 * 100); ++y)
        gruen += qGreen(pdf.pixel(x, y)) > 200 && qRed(pdf.pixel(x, y)) < 80;
    EXPECT_GE(gruen, 3);
}

TEST_F(Pdfausgabe, StreifenGebenDasselbeBildOhneNaht)
{
    const QString ganz = pfad(QStringLiteral("ganz.pdf")), streifen = pfad(QStringLiteral("streifen.pdf"));
    ASSERT_TRUE(pdfexportieren(ganz, false, {1}, 0));
    // Strips of 520 rows on the 1063-row page: three strips, the last reaching below it.
    pdfstreifenpixel = 300000;
    ASSERT_EQ(pdfstreifenhoehe(1535, 1063), 520);
    ASSERT_TRUE(pdfexportieren(streifen, false, {1}, 0));
    const QImage a = zdtest::pdfseitebild(ganz, 0, 100), b = zdtest::pdfseitebild(streifen, 0, 100);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_LT(zdtest::abweichungen(a, b, 130), 50);
}

// The pictures in the file are the renderer's pixels exactly, whole or cut into strips.
TEST_F(Pdfausgabe, BilderImDateiSindDieGerendertenPixel)
{
    stiftbreiten[7] = 1.0;
    aktuellerstift = 7;
    linie(60, 250, 330, 250, 0x00A0FF);
    // enough thin lines for the page picture to set them band by band on several threads
    aktuellerstift = 1;
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> x(-10, 400), y(-10, 280), d(-40, 40);
    for (int i = 0; i < 6000; ++i) {
        const double x1 = x(zufall), y1 = y(zufall);
        linie(x1, y1, x1 + d(zufall), y1 + d(zufall), std::int32_t(zufall() & 0xFFFFFF));
    }
    // and wide ones among them, which the page picture sets as the painter's rows or, too long
    // for them, as their shape
    stiftbreitenanzeigen = 1;
    stiftbreiten[2] = 0.5;
    stiftbreiten[3] = 0.75;
    for (int i = 0; i < 1500; ++i) {
        aktuellerstift = std::uint8_t(1 + i % 3);
        const double x1 = x(zufall), y1 = y(zufall);
        linie(x1, y1, x1 + d(zufall), y1 + d(zufall), std::int32_t(zufall() & 0xFFFFFF));
    }
    const QImage eigen = eigenesbild(100, true);
    const QString ganz = pfad(QStringLiteral("ganz.pdf")), streifen = pfad(QStringLiteral("streifen.pdf"));
    // what the picture held before does not show through
    const auto benutzt = [] {
        pmultiimage1().setGroesse(QSize(1, 1));
        pmultiimage1().fuellen(QRect(0, 0, 1, 1), 0x123456);
    };
    benutzt();
    ASSERT_TRUE(pdfexportieren(ganz, false, {1}, 0));
    const std::vector<QImage> eines = pdfbilder(ganz);
    ASSERT_EQ(eines.size(), 1u);
    EXPECT_TRUE(eines[0] == eigen);

    // Each strip is its rows of the whole picture: strips of 520 rows at 100 dpi (132.08 mm, the
    // last reaching below the page), and of 301 rows at 150 dpi (50.97 mm), whose tops lie up to
    // half a millimetre off a whole one.
    struct Fall {
        int qualitaet;
        double streifenpixel;
        int zeilen, streifen;
    };
    for (const Fall &fall : {Fall{0, 300000, 520, 3}, Fall{1, 16000000.0 / 60, 301, 6}}) {
        pdfstreifenpixel = 16000000;
        ASSERT_TRUE(pdfexportieren(ganz, false, {1}, fall.qualitaet));
        const std::vector<QImage> bild = pdfbilder(ganz);
        ASSERT_EQ(bild.size(), 1u);
        pdfstreifenpixel = fall.streifenpixel;
        benutzt();
        ASSERT_TRUE(pdfexportieren(streifen, false, {1}, fall.qualitaet));
        const std::vector<QImage> teile = pdfbilder(streifen);
        ASSERT_EQ(teile.size(), std::size_t(fall.streifen));
        for (int k = 0; k < fall.streifen; ++k) {
            const int oben = fall.zeilen * k, zeilen = std::min(fall.zeilen, bild[0].height() - oben);
            ASSERT_EQ(teile[std::size_t(k)].height(), fall.zeilen);
            EXPECT_TRUE(teile[std::size_t(k)].copy(0, 0, bild[0].width(), zeilen) == bild[0].copy(0, oben, bild[0].width(), zeilen))
                << "quality " << fall.qualitaet << ", strip " << k;
        }
    }

    // strips of 402 rows: a fourth would begin below the page's 1063 rows, and is not written
    pdfstreifenpixel = 230250;
    ASSERT_EQ(pdfstreifenhoehe(1535, 1063), 400);
    ASSERT_TRUE(pdfexportieren(streifen, false, {1}, 0));
    const std::vector<QImage> drei = pdfbilder(streifen);
    ASSERT_EQ(drei.size(), 3u);
    EXPECT_EQ(drei[2].height(), 402);
}

// A page drawn in one piece walks a list the index has not taken in, and leaves the index as it
// was; its pixels are those the index's answer gives, lines beside the page included.
TEST_F(Pdfausgabe, GanzeSeiteOhneNachgefuehrtenIndexHatDieseTreffer)
{
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> x(-300, 700), y(-300, 600), d(-40, 40);
    stiftbreitenanzeigen = 1;
    stiftbreiten[2] = 0.5;
    for (int i = 0; i < 5000; ++i) {
        aktuellerstift = std::uint8_t(1 + i % 2);
        const double x1 = x(zufall), y1 = y(zufall);
        linie(x1, y1, x1 + d(zufall), y1 + d(zufall), std::int32_t(zufall() & 0xFFFFFF));
    }
    ASSERT_GT(raumindexausstehend(), objektanzahl / 2);
    const QString datei = pfad(QStringLiteral("ganz.pdf"));
    ASSERT_TRUE(pdfexportieren(datei, false, {1}, 0));
    EXPECT_GT(raumindexausstehend(), objektanzahl / 2);
    const std::vector<QImage> bilder = pdfbilder(datei);
    ASSERT_EQ(bilder.size(), 1u);
    const QImage eigen = eigenesbild(100, true);
    ASSERT_EQ(raumindexausstehend(), 0) << "the picture compared with came from the index's answer";
    EXPECT_TRUE(bilder[0] == eigen);
}

// A file that cannot be written gets the page's warning and leaves nothing behind: an
// unwritable place, and a disk that fills up in the picture or only at the end of the file.
TEST_F(Pdfausgabe, NichtSchreibbarGibtDieWarnungUndLaesstKeineHalbeDatei)
{
    const QString warnung = QStringLiteral(
        "Die aktuelle Seite im PDF konnte nicht erzeugt werden, versuchen Sie es bitte in einer geringeren Qualität");
    const QString probe = pfad(QStringLiteral("probe.pdf"));
    ASSERT_TRUE(pdfexportieren(probe, false, {1}, 0));
    const qint64 groesse = QFileInfo(probe).size();

    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(pdfexportieren(pfad(QStringLiteral("fehlt/plan.pdf")), false, {1}, 0));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("fehlt"))));

    const QString ziel = pfad(QStringLiteral("voll.pdf"));
    const auto dateien = [&] { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden); };
    for (const qint64 grenze : {qint64(2000), groesse - 10}) {
        {
            QFile alt(ziel);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("vorher");
        }
        const QStringList vorherdateien = dateien();
        dialoge.knopf(zd::Knopf::Ok);
        bool ok = true;
        {
            const zdtest::Plattevoll voll(grenze);
            ok = pdfexportieren(ziel, false, {1}, 0);
        }
        EXPECT_FALSE(ok) << grenze;
        QFile alt(ziel);
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), QByteArray("vorher")) << grenze;
        EXPECT_EQ(dateien(), vorherdateien) << grenze;
    }
    ASSERT_EQ(dialoge.meldungen().size(), 3);
    for (const QString &m : dialoge.meldungen())
        EXPECT_EQ(m, warnung);
}

// Each page has its own sheet's size and resolution: a 390 × 270 sheet at 150 dpi, then an A4
// portrait sheet at 300 dpi.
TEST_F(Pdfausgabe, JedeSeiteInIhrerBlattgroesseUndAufloesung)
{
    blattanzahl = 2;
    blattrechtecke[2] = {blattlinks, blattoben + 400, 210, 297};
    const QString datei = pfad(QStringLiteral("blaetter.pdf"));
    ASSERT_TRUE(pdfexportieren(datei, false, {1, 2}, 1));
    EXPECT_EQ(aktuellesblatt, 1);
    const std::vector<QImage> bilder = pdfbilder(datei);
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[0].size(), QSize(2303, 1594));
    EXPECT_EQ(bilder[1].size(), QSize(2480, 3508));
    const QSizeF mm[2] = {{390, 270}, {210, 297}};
    for (int i = 0; i < 2; ++i) {
        QSizeF punkte;
        ASSERT_FALSE(zdtest::pdfseitebild(datei, i, 20, &punkte).isNull()) << i;
        EXPECT_NEAR(punkte.width(), mm[i].width() / 25.4 * 72, 0.5) << i;
        EXPECT_NEAR(punkte.height(), mm[i].height() / 25.4 * 72, 0.5) << i;
    }
}

TEST_F(Pdfausgabe, AnsichtenWerdenSeitenUndDerReiterBleibt)
{
    ansichtsnamen[1] = QStringLiteral("Grundriss");
    ansichtspeichern(1);
    ansichtsnamen[2] = QStringLiteral("Schnitt");
    ansichtspeichern(2);
    ansichtsreiter.index = 0;
    const QString datei = pfad(QStringLiteral("ansichten.pdf"));
    ASSERT_TRUE(pdfexportieren(datei, true, {1, 2}, 0));
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 2);
    EXPECT_EQ(ansichtsreiter.index, 0);
    EXPECT_EQ(ansichtendruckaktiv, 0);
}

TEST_F(Pdfausgabe, OhneGewaehltesBlattEntstehtKeineDatei)
{
    const QString datei = pfad(QStringLiteral("leer.pdf"));
    EXPECT_FALSE(pdfexportieren(datei, false, {}, 0));
    EXPECT_FALSE(QFile::exists(datei));
}

} // namespace
