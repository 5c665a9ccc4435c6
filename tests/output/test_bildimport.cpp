#include "ausgabetest.h"
#include "common/testutil.h"

#include "core/bitmapobjekte.h"
#include "core/werkzeugcodes.h"
#include "files/zdzdatei.h"
#include "output/Tpdfimport.h"
#include "output/bildimport.h"
#include "output/bildkodierung.h"
#include "output/magickbild.h"
#include "common/testutil.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QPdfWriter>
#include <QTest>
#include <QToolButton>

namespace {

// The image library's allocation limit, lowered for a test and set back after it.
struct Zuteilungsgrenze {
    int vorher = QImageReader::allocationLimit();
    explicit Zuteilungsgrenze(int mib) { QImageReader::setAllocationLimit(mib); }
    ~Zuteilungsgrenze() { QImageReader::setAllocationLimit(vorher); }
};

struct Bildimport : zdtest::Ausgabefenster {
    // The bytes as a file of that name in the test's folder; empty when it cannot be written.
    QString datei(const char *name, const QByteArray &daten)
    {
        const QString p = pfad(QString::fromLatin1(name));
        QFile z(p);
        if (!z.open(QIODevice::WriteOnly) || z.write(daten) != daten.size())
            return {};
        return p;
    }
    QString bmp(const QString &name, int w, int h, int dpi)
    {
        QImage b(w, h, QImage::Format_RGB888);
        b.fill(Qt::white);
        QByteArray d = bmpkodieren(b, 24);
        const quint32 ppm = quint32(qRound(dpi * 39.370079));
        for (int i = 0; i < 4; ++i)
            d[38 + i] = char((ppm >> (8 * i)) & 0xFF);
        const QString p = pfad(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(d);
        return p;
    }
    QString pdf(const QString &name, QSizeF mm, int seiten)
    {
        const QString p = pfad(name);
        QPdfWriter w(p);
        w.setPageSize(QPageSize(mm, QPageSize::Millimeter));
        w.setResolution(72);
        QPainter m(&w);
        for (int i = 0; i < seiten; ++i) {
            if (i > 0)
                w.newPage();
            m.fillRect(QRect(10, 10, 50, 50), Qt::black);
        }
        return p;
    }
    static void ecken(std::int32_t p, double &w, double &h, double &x, double &y)
    {
        double x1, y1, x2, y2, x3, y3;
        if (getobjekttyp(p) == otMetafile)
            getmetafileeckpunkte(p, x1, y1, x2, y2, x3, y3);
        else
            getbitmapeckpunkte(p, x1, y1, x2, y2, x3, y3);
        w = x2 - x1;
        h = y3 - y1;
        x = x1;
        y = y1;
    }
    void importieren(const QString &datei)
    {
        dialoge.datei(datei);
        f->aktion(QStringLiteral("Grafiken1"))->trigger();
        QApplication::processEvents();
    }
    // The bytes imported as a file of that name: the new bitmap object's picture, null when
    // nothing was inserted.
    QImage eingefuegt(const char *name, const QByteArray &daten)
    {
        const QString p = datei(name, daten);
        const std::int32_t vorher = objektanzahl;
        importieren(p);
        QImage b;
        if (p.isEmpty() || objektanzahl != vorher + 1)
            return b;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t transparent = 0;
        getbitmap(objektanzahl, b, x1, y1, x2, y2, x3, y3, transparent);
        return b;
    }
};

// Colours alike within one level.
bool nah(QColor a, QColor e)
{
    return std::abs(a.red() - e.red()) <= 1 && std::abs(a.green() - e.green()) <= 1 && std::abs(a.blue() - e.blue()) <= 1;
}

// Blocks of t x t pixels of a picture whose sides t divides, each averaged (halves up).
QImage gemittelt(const QImage &ganz, int t)
{
    const QImage b = ganz.convertToFormat(QImage::Format_RGB888);
    QImage m(b.width() / t, b.height() / t, QImage::Format_RGB888);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            int s[3] = {};
            for (int v = 0; v < t; ++v)
                for (int u = 0; u < t; ++u) {
                    const uchar *p = b.constScanLine(y * t + v) + 3 * (x * t + u);
                    for (int c = 0; c < 3; ++c)
                        s[c] += p[c];
                }
            for (int c = 0; c < 3; ++c)
                m.scanLine(y)[3 * x + c] = uchar((s[c] + t * t / 2) / (t * t));
        }
    return m;
}

TEST_F(Bildimport, BmpMitAufloesungInEigenerGroesseAmBlattanfang)
{
    importieren(bmp(QStringLiteral("a4.bmp"), 2480, 3508, 300));
    ASSERT_EQ(objektanzahl, 1);
    double w, h, x, y;
    ecken(1, w, h, x, y);
    EXPECT_NEAR(w, 210, 0.05);
    EXPECT_NEAR(h, 297, 0.05);
    EXPECT_EQ(x, blattlinks);
    EXPECT_EQ(y, blattoben);
    EXPECT_EQ(getmarkiert(1), 1) << "the new picture is selected";
    EXPECT_EQ(werkzeug, wzPfeil);
}

TEST_F(Bildimport, AufloesungAusDemGanzenFeld)
{
    // 2400 dpi is 94488 pixels per metre, beyond the low 16 bits.
    const QString p = bmp(QStringLiteral("scan.bmp"), 240, 120, 2400);
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(bmpdpi(f.readAll()), 2400);
    EXPECT_EQ(bmpdpi(QByteArray(30, 'x')), 0);
}

TEST_F(Bildimport, OhneAufloesungDreiPixelJeMillimeterAufsBlattVerkleinert)
{
    double w, h;
    bildgroesseaufblatt(1200, 900, 390, 270, w, h);
    EXPECT_NEAR(w, 360, 1e-9);
    EXPECT_NEAR(h, 270, 1e-9);
    QImage j(1200, 900, QImage::Format_RGB888);
    j.fill(Qt::gray);
    const QString p = pfad(QStringLiteral("foto.jpg"));
    j.save(p, "jpeg");
    importieren(p);
    ASSERT_EQ(objektanzahl, 1);
    double x, y;
    ecken(1, w, h, x, y);
    EXPECT_NEAR(w, 360, 1e-6);
    EXPECT_NEAR(h, 270, 1e-6);
}

TEST_F(Bildimport, PngAlphaWirdMaske)
{
    QImage b(4, 2, QImage::Format_ARGB32);
    b.fill(qRgba(10, 20, 30, 255));
    b.setPixel(1, 0, qRgba(10, 20, 30, 77));
    const QString p = pfad(QStringLiteral("alpha.png"));
    b.save(p, "png");
    importieren(p);
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_TRUE(hatbitmapmaske(1));
    const QImage m = bitmapmaskeladen(1);
    EXPECT_EQ(qRed(m.pixel(1, 0)), 77);
    EXPECT_EQ(qRed(m.pixel(0, 0)), 255);
}

TEST_F(Bildimport, SvgUndDefekteDateiFuegenNichtsEin)
{
    werkzeug = wzLinie;
    const QString svg = pfad(QStringLiteral("x.svg"));
    QFile(svg).open(QIODevice::WriteOnly);
    importieren(svg);
    const QString kaputt = pfad(QStringLiteral("kaputt.png"));
    QFile k(kaputt);
    k.open(QIODevice::WriteOnly);
    k.write("not a picture");
    k.close();
    importieren(kaputt);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(beschaeftigt, 0);
    EXPECT_EQ(werkzeug, wzLinie) << "the tool code comes back";
}

// An EMF whose frame spans the whole 32-bit range has that size, not the wrapped difference.
TEST_F(Bildimport, EmfRahmenUeberDenGanzenBereich)
{
    const QString emf = pfad(QStringLiteral("weit.wmf"));
    ASSERT_TRUE(QFile::copy(zdtest::fixturePath(QStringLiteral("emf_rahmen_ganzer_bereich.emf")), emf));
    const Gelesenesbild g = bilddateilesen(emf, true);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(g.metafile);
    EXPECT_DOUBLE_EQ(g.metabreite, 4294967295 / 100.0);
    EXPECT_DOUBLE_EQ(g.metahoehe, 4294967295 / 100.0);
}

TEST_F(Bildimport, EinBildDasDieZeichnungNichtHaltenKannFuegtNichtsEin)
{
    // 6,225,927 x 5 pixels declared in a 1 KB file.
    QByteArray d(1024, '\0');
    const auto feld = [&](int pos, quint32 wert, int breite) {
        for (int i = 0; i < breite; ++i)
            d[pos + i] = char((wert >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    feld(2, 1024, 4);
    feld(10, 54, 4);
    feld(14, 40, 4);
    feld(18, 6225927, 4);
    feld(22, 5, 4);
    feld(26, 1, 2);
    feld(28, 24, 2);
    const QString p = pfad(QStringLiteral("riesig.bmp"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
    f.close();
    werkzeug = wzLinie;
    importieren(p);
    EXPECT_FALSE(makrobitmap(p, 0, 0, 10, 10));
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(aktuellerundoschritt, 0) << "no undo step for nothing";
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_EQ(werkzeug, wzLinie);
}

TEST_F(Bildimport, MakrobitmapInsRechteckUndNichtsFuerPdf)
{
    const QString p = bmp(QStringLiteral("m.bmp"), 40, 20, 300);
    EXPECT_TRUE(makrobitmap(p, 5000, 5000, 80, 30));
    ASSERT_EQ(objektanzahl, 1);
    double w, h, x, y;
    ecken(1, w, h, x, y);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(x, 5000);
    // A PDF or an unknown type makes no empty picture.
    EXPECT_FALSE(makrobitmap(pdf(QStringLiteral("m.pdf"), QSizeF(100, 100), 1), 0, 0, 10, 10));
    const QString fremd = pfad(QStringLiteral("m.xyz"));
    QFile::copy(p, fremd);
    EXPECT_FALSE(makrobitmap(fremd, 0, 0, 10, 10));
    EXPECT_EQ(objektanzahl, 1);
}

TEST_F(Bildimport, PdfSeiteUeberDasImportfenster)
{
    const QString p = pdf(QStringLiteral("plan.pdf"), QSizeF(254, 127), 2);
    dialoge.datei(p);
    dialoge.form([](QDialog &d) {
        auto &w = dynamic_cast<Tpdfimport &>(d);
        EXPECT_EQ(w.Label2->text(), QStringLiteral("1 von 2"));
        EXPECT_EQ(w.Label3->text(), QStringLiteral("Breite: 500 px")); // 254 mm at 50 dpi
        w.RadioGroup1Items->button(2)->click();                       // 100 dpi
        QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(w.Label2->text(), QStringLiteral("2 von 2"));
        QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(w.Label2->text(), QStringLiteral("2 von 2")) << "no page behind the last";
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    f->aktion(QStringLiteral("Grafiken1"))->trigger();
    ASSERT_EQ(objektanzahl, 1);
    double w, h, x, y;
    ecken(1, w, h, x, y);
    // The page comes in at its own size, the picture carrying its 100 dpi.
    EXPECT_NEAR(w, 254, 0.3);
    EXPECT_NEAR(h, 127, 0.3);
}

TEST_F(Bildimport, ZuGrosseSeiteFaelltAuf25Dpi)
{
    pdfimportdatei = pdf(QStringLiteral("riesig.pdf"), QSizeF(5000, 5000), 1);
    Tpdfimport w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Label2->text(), QStringLiteral("1 von 1"));
    // Too large at 50 dpi already: the window opens showing the page at 25.
    EXPECT_EQ(pdfimportaufloesung, 25);
    EXPECT_TRUE(w.RadioGroup1Items->button(0)->isChecked());
    EXPECT_EQ(w.seitenbild().width(), 4921); // 5000 mm at 25 dpi
    ASSERT_NE(w.Image1->pixmap().width(), 0);
    w.RadioGroup1Items->button(7)->click(); // 600 dpi
    EXPECT_EQ(pdfimportaufloesung, 25);
    EXPECT_TRUE(w.RadioGroup1Items->button(0)->isChecked());
    EXPECT_FALSE(w.seitenbild().isNull());
    w.resize(100, 100);
    EXPECT_GE(w.width(), 300);
}

// A page that cannot be shown even at 25 dpi, and a file that is no PDF: the window says so where
// the page would be, its counter has no page where there is none, and nothing is inserted.
TEST_F(Bildimport, SeiteDieNichtDargestelltWerdenKannWirdGenannt)
{
    const struct {
        QString datei;
        const char *meldung, *zaehler;
    } faelle[] = {
        {pdf(QStringLiteral("gelaende.pdf"), QSizeF(5000, 5000), 1), "zu groß", "1 von 1"},
        {datei("kaputt.pdf", QByteArray("%PDF-1.4\n1 0 obj\n<<")), "nicht als PDF-Datei", "0 von 0"},
    };
    const Zuteilungsgrenze grenze(1); // 500 x 500 pixels: the 5 m page is 4921 x 4921 at 25 dpi
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        dialoge.datei(fall.datei);
        dialoge.form([&fall](QDialog &d) {
            auto &w = dynamic_cast<Tpdfimport &>(d);
            EXPECT_TRUE(w.seitenbild().isNull());
            EXPECT_TRUE(w.Image1->text().contains(QString::fromUtf8(fall.meldung))) << w.Image1->text().toStdString();
            // Whole in the space shown, not cut off at its right.
            const QWidget *sicht = w.Image1->parentWidget();
            EXPECT_LE(w.Image1->width(), sicht->width());
            EXPECT_GE(w.Image1->height(), w.Image1->heightForWidth(w.Image1->width()));
            EXPECT_GT(w.Image1->height(), w.Image1->fontMetrics().height()) << "wrapped";
            EXPECT_EQ(w.Label2->text(), QString::fromLatin1(fall.zaehler));
            QTest::mouseClick(w.SpeedButton2, Qt::LeftButton);
            QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
            w.RadioGroup1Items->button(2)->click();
            EXPECT_EQ(w.Label2->text(), QString::fromLatin1(fall.zaehler)) << "after paging and a resolution";
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        });
        const std::int8_t schritt = aktuellerundoschritt;
        f->aktion(QStringLiteral("Grafiken1"))->trigger();
        EXPECT_EQ(objektanzahl, 0);
        EXPECT_EQ(aktuellerundoschritt, schritt);
    }
}

} // namespace

namespace {

// A 4 x 3 picture: green at its first pixel, red left, blue right.
TEST_F(Bildimport, PcxUndPsdUeberMagickNurInIhremFormat)
{
    const auto kopie = [this](const char *quelle, const char *name, int laenge = -1) {
        QFile q(zdtest::fixturePath(QString::fromLatin1(quelle)));
        EXPECT_TRUE(q.open(QIODevice::ReadOnly));
        const QByteArray d = q.readAll();
        const QString p = pfad(QString::fromLatin1(name));
        QFile z(p);
        z.open(QIODevice::WriteOnly);
        z.write(laenge < 0 ? d : d.left(laenge));
        return p;
    };
    const struct {
        const char *quelle, *name;
        int laenge;
        bool gelesen;
    } faelle[] = {
        {"bild_4x3.pcx", "bild.pcx", -1, true},
        {"bild_4x3.psd", "bild.PSD", -1, true},
        {"bild_4x3.pcx", "falsch.psd", -1, false}, // the extension's format, not the bytes' own
        {"bild_4x3.psd", "falsch.pcd", -1, false},
        {"bild_4x3.pcx", "halb.pcx", 100, false},
        {"bild_4x3.psd", "halb.psd", 40, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString p = kopie(fall.quelle, fall.name, fall.laenge);
        const std::int32_t vorher = objektanzahl;
        importieren(p);
        ASSERT_EQ(objektanzahl, vorher + (fall.gelesen ? 1 : 0));
        EXPECT_EQ(beschaeftigt, 0);
        const QImage v = bildvorschau(p).bild;
        EXPECT_EQ(v.isNull(), !fall.gelesen);
        if (!fall.gelesen)
            continue;
        EXPECT_EQ(v.size(), QSize(4, 3));
        QImage b;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t transparent = 0;
        getbitmap(objektanzahl, b, x1, y1, x2, y2, x3, y3, transparent);
        ASSERT_EQ(b.size(), QSize(4, 3));
        EXPECT_EQ(QColor(b.pixel(0, 0)), QColor(0, 255, 0));
        EXPECT_EQ(QColor(b.pixel(1, 1)), QColor(255, 0, 0));
        EXPECT_EQ(QColor(b.pixel(3, 2)), QColor(0, 0, 255));
    }
    // The dialog's filter of all picture files shows each of these files.
    ASSERT_FALSE(dialoge.fragen().empty());
    const QStringList filter = zd::qtFilter(dialoge.fragen().back().datei.filter);
    ASSERT_FALSE(filter.isEmpty());
    const QString alle = filter.back();
    ASSERT_TRUE(alle.startsWith(QStringLiteral("Alle Grafikdateien")));
    const QString muster = alle.section(QLatin1Char('('), 1).chopped(1);
    for (const char *datei : {"a.bmp", "a.jpg", "a.jpeg", "a.pcx", "a.pcd", "a.pdf", "a.png", "a.psd", "a.tif", "a.tiff",
                              "a.wmf", "a.gif"})
        EXPECT_TRUE(QDir::match(muster, QString::fromLatin1(datei))) << datei;
}

TEST_F(Bildimport, VorschauDerErstenPdfSeiteMit72Dpi)
{
    const zd::Vorschaubild v = bildvorschau(pdf(QStringLiteral("vorschau.pdf"), QSizeF(254, 127), 2), QSize(200, 200));
    EXPECT_EQ(v.bild.size(), QSize(720, 360));
    EXPECT_EQ(zd::vorschautext(v), QStringLiteral(" (720x360)"));
    EXPECT_EQ(zd::vorschautext(bildvorschau(pfad(QStringLiteral("fehlt.png")))), QStringLiteral("Grafik:"));
}

} // namespace

namespace {

QByteArray fixture(const char *name)
{
    QFile q(zdtest::fixturePath(QString::fromLatin1(name)));
    EXPECT_TRUE(q.open(QIODevice::ReadOnly)) << name;
    return q.readAll();
}

// A 64 x 48 picture with detail in every row, so each cut falls into picture data.
QImage muster()
{
    QImage b(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixelColor(x, y, QColor((x * 37 + y * 11) & 255, (x * y) & 255, (y * 53) & 255));
    return b;
}

QByteArray jpeg(const QImage &b, bool progressiv)
{
    QByteArray d;
    QBuffer puffer(&d);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, "jpeg");
    w.setProgressiveScanWrite(progressiv);
    w.write(b);
    return d;
}

// A file that ends early is refused, as the formats' own readers refuse it, not taken as far as
// it goes with the rest grey or noise; the whole file still comes in.
TEST_F(Bildimport, AbgeschnitteneDateiFuegtNichtsEin)
{
    QByteArray mitkommentar = jpeg(muster(), false);
    mitkommentar.insert(2, QByteArray("\xFF\xFE\x00\x04\xFF\xD9", 6)); // an end mark inside a segment
    const struct {
        const char *name;
        QByteArray daten;
    } faelle[] = {
        {"foto.jpg", jpeg(muster(), false)},
        {"progressiv.jpeg", jpeg(muster(), true)},
        {"kommentar.jpg", mitkommentar},
        {"bild.gif", gifkodieren(muster())},
        {"bild.bmp", bmpkodieren(muster(), 24)},
        {"rle8.bmp", fixture("bild_4x3_rle8.bmp")},
        {"bild.psd", fixture("bild_4x3.psd")},
        // Directory first, so each cut falls into the pixels: 8-bit RGB, and 16-bit CMYK, which
        // the second reader takes.
        {"scan.tif", fixture("bild_16x12_vorn.tif")},
        {"druckerei.tif", fixture("bild_16x12_cmyk16_vorn.tif")},
    };
    werkzeug = wzLinie;
    for (const auto &fall : faelle) {
        ASSERT_GT(fall.daten.size(), 64) << fall.name;
        for (const qsizetype laenge : {fall.daten.size(), fall.daten.size() / 2, fall.daten.size() - 6}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 of %3 bytes").arg(QLatin1String(fall.name)).arg(laenge).arg(fall.daten.size()).toStdString());
            const QString p = datei(fall.name, fall.daten.left(laenge));
            ASSERT_FALSE(p.isEmpty());
            const std::int32_t vorher = objektanzahl;
            const std::int8_t schritt = aktuellerundoschritt;
            importieren(p);
            const bool ganz = laenge == fall.daten.size();
            EXPECT_EQ(objektanzahl, vorher + (ganz ? 1 : 0));
            if (!ganz) {
                EXPECT_EQ(aktuellerundoschritt, schritt) << "no undo step for nothing";
                EXPECT_FALSE(makrobitmap(p, 0, 0, 10, 10));
                EXPECT_EQ(objektanzahl, vorher);
                EXPECT_EQ(werkzeug, wzLinie);
            }
            EXPECT_EQ(beschaeftigt, 0);
            werkzeug = wzLinie;
        }
    }
}

// Headers whose sizes and lengths reach far beyond the file: a large PSD's 64-bit section
// length with its top bit set, sizes whose byte count overflows 64 bits, a colour field of
// 31 bits. Each is refused as any other damaged file, or read, without reading outside it.
TEST_F(Bildimport, KopfMitMassenWeitUeberDieDateiHinaus)
{
    const auto zahl = [](QByteArray &d, quint64 v, int bytes, bool big) {
        for (int i = 0; i < bytes; ++i)
            d.append(char((v >> (8 * (big ? bytes - 1 - i : i))) & 0xFF));
    };
    const auto psdkopf = [&](int version, quint32 kanaele, quint32 h, quint32 w, quint32 tiefe, quint64 dritte) {
        QByteArray d("8BPS", 4);
        zahl(d, version, 2, true);
        d.append(QByteArray(6, '\0'));
        zahl(d, kanaele, 2, true);
        zahl(d, h, 4, true);
        zahl(d, w, 4, true);
        zahl(d, tiefe, 2, true);
        zahl(d, 3, 2, true);
        zahl(d, 0, 4, true);
        zahl(d, 0, 4, true);
        zahl(d, dritte, version == 2 ? 8 : 4, true);
        zahl(d, 0, 2, true);
        d.append(QByteArray(64, char(200)));
        return d;
    };
    // 40-byte header, bits per pixel, compression, then the three field masks
    const auto bmpkopf = [&](qint32 w, qint32 h, quint32 bits, quint32 art, quint32 rot) {
        QByteArray d("BM", 2);
        zahl(d, 0, 4, false);
        zahl(d, 0, 4, false);
        zahl(d, 66, 4, false);
        zahl(d, 40, 4, false);
        zahl(d, quint32(w), 4, false);
        zahl(d, quint32(h), 4, false);
        zahl(d, 1, 2, false);
        zahl(d, bits, 2, false);
        zahl(d, art, 4, false);
        d.append(QByteArray(20, '\0'));
        zahl(d, rot, 4, false);
        zahl(d, 0x0000FF00, 4, false);
        zahl(d, 0x000000FF, 4, false);
        for (int i = 0; i < 4 * 3; ++i)
            zahl(d, 0xFFFFFFFF, 4, false);
        return d;
    };
    const struct {
        const char *name;
        QByteArray daten;
        bool herein;
    } faelle[] = {
        {"lang.psd", psdkopf(2, 3, 4, 4, 8, 0xFFFFFF0000000000ull), false},
        {"riesig.psd", psdkopf(1, 65535, 300000, 300000, 65535, 0), false},
        {"riesig.bmp", bmpkopf(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 0), false},
        {"breitesrot.bmp", bmpkopf(4, 3, 32, 3, 0x7FFFFFFF), true},
    };
    werkzeug = wzLinie;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString p = datei(fall.name, fall.daten);
        ASSERT_FALSE(p.isEmpty());
        const std::int32_t vorher = objektanzahl;
        importieren(p);
        EXPECT_EQ(objektanzahl, vorher + (fall.herein ? 1 : 0));
        EXPECT_EQ(beschaeftigt, 0);
        werkzeug = wzLinie;
    }
}

// Colours and transparency as other programs show the file on a white page: a print shop's
// CMYK, a 16-bit bitmap's 5-bit fields spread to the whole range, and where a picture other
// than a PNG (whose alpha becomes the mask) is transparent, the sheet.
TEST_F(Bildimport, FarbenUndTransparenzWieAufWeissemPapier)
{
    QImage alpha(4, 3, QImage::Format_ARGB32);
    alpha.fill(qRgba(255, 0, 0, 255));
    alpha.setPixel(0, 0, qRgba(0, 255, 0, 0));
    alpha.setPixel(1, 1, qRgba(0, 0, 0, 128));
    QByteArray tiff;
    {
        QBuffer puffer(&tiff);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&puffer, "tiff").write(alpha));
    }
    const QColor gruen(0, 255, 0), rot(255, 0, 0), blau(0, 0, 255), weiss(255, 255, 255);
    const struct {
        const char *name;
        QByteArray daten;
        QColor erstes, mitte, letztes; // (0, 0), (1, 1), (3, 2)
    } faelle[] = {
        {"druckerei.psd", fixture("bild_4x3_cmyk.psd"), gruen, rot, blau},
        {"565.bmp", fixture("bild_4x3_565.bmp"), gruen, rot, blau},
        {"logo.gif", fixture("bild_4x3_transparent.gif"), weiss, rot, blau},
        {"alpha.tif", tiff, weiss, QColor(127, 127, 127), rot},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QImage b = eingefuegt(fall.name, fall.daten);
        ASSERT_EQ(b.size(), QSize(4, 3));
        EXPECT_FALSE(hatbitmapmaske(objektanzahl));
        EXPECT_PRED2(nah, b.pixelColor(0, 0), fall.erstes);
        EXPECT_PRED2(nah, b.pixelColor(1, 1), fall.mitte);
        EXPECT_PRED2(nah, b.pixelColor(3, 2), fall.letztes);
    }
}

} // namespace

namespace {

// An uncompressed RGB PSD of one grey.
QByteArray psd(int w, int h)
{
    QByteArray d("8BPS", 4);
    const auto be = [&d](quint32 v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            d.append(char((v >> (8 * i)) & 0xFF));
    };
    be(1, 2);
    d.append(QByteArray(6, '\0'));
    be(3, 2);
    be(quint32(h), 4);
    be(quint32(w), 4);
    be(8, 2);
    be(3, 2);
    be(0, 4);
    be(0, 4);
    be(0, 4);
    be(0, 2);
    d.append(QByteArray(3 * w * h, char(200)));
    return d;
}

// A picture larger than the drawing decodes again to show it would be kept but never shown: the
// import window falls back to 25 dpi for such a page, and no reader's picture of that size is
// inserted.
TEST_F(Bildimport, BildUeberDerGrenzeDerZeichnungKommtNichtUnsichtbarHerein)
{
    const Zuteilungsgrenze grenze(1); // 1 MiB: 500 x 500 pixels at 4 bytes
    const QString p = pdf(QStringLiteral("plan.pdf"), QSizeF(254, 127), 1);
    dialoge.datei(p);
    dialoge.form([](QDialog &d) {
        auto &w = dynamic_cast<Tpdfimport &>(d);
        EXPECT_EQ(w.Label3->text(), QStringLiteral("Breite: 500 px")); // 50 dpi fits
        w.RadioGroup1Items->button(2)->click();                       // 100 dpi: 1000 x 500
        EXPECT_EQ(pdfimportaufloesung, 25);
        EXPECT_EQ(w.Label3->text(), QStringLiteral("Breite: 250 px"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    f->aktion(QStringLiteral("Grafiken1"))->trigger();
    ASSERT_EQ(objektanzahl, 1);
    QImage b;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t transparent = 0;
    getbitmap(1, b, x1, y1, x2, y2, x3, y3, transparent);
    EXPECT_EQ(b.size(), QSize(250, 125)) << "the picture shows";

    // The second reader does not decode such a picture at all (a few hundred KB of compressed
    // TIFF took 5 s and a GiB to be refused after).
    QByteArray tiff;
    {
        QBuffer puffer(&tiff);
        puffer.open(QIODevice::WriteOnly);
        QImage t(600, 500, QImage::Format_RGB888);
        t.fill(Qt::gray);
        ASSERT_TRUE(QImageWriter(&puffer, "tiff").write(t));
    }
    EXPECT_TRUE(magickbildlesen(tiff, "TIFF").isNull());
    EXPECT_TRUE(magickbildlesen(psd(600, 500), "PSD").isNull());
    EXPECT_EQ(magickbildlesen(psd(400, 500), "PSD").size(), QSize(400, 500));

    const QString gross = pfad(QStringLiteral("gross.psd"));
    QFile z(gross);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(psd(600, 500));
    z.close();
    werkzeug = wzLinie;
    importieren(gross);
    EXPECT_FALSE(makrobitmap(gross, 0, 0, 10, 10));
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(aktuellerundoschritt, 1) << "no undo step for nothing";
    EXPECT_EQ(werkzeug, wzLinie);
    const QString klein = pfad(QStringLiteral("klein.psd"));
    QFile k(klein);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(psd(400, 500));
    k.close();
    importieren(klein);
    ASSERT_EQ(objektanzahl, 2);
    getbitmap(2, b, x1, y1, x2, y2, x3, y3, transparent);
    EXPECT_EQ(b.size(), QSize(400, 500));
}

} // namespace

namespace {

// The fixtures' picture as stored: 24 x 16 pixels, blocks of 8 x 8 in red, green, blue over
// yellow, black, white.
QColor gespeichert(int x, int y)
{
    static const QColor farben[2][3] = {{QColor(255, 0, 0), QColor(0, 192, 0), QColor(0, 0, 255)},
                                        {QColor(255, 255, 0), QColor(0, 0, 0), QColor(255, 255, 255)}};
    return farben[y / 8][x / 8];
}

// The stored pixel that shows at (x, y) under an EXIF/TIFF orientation, as its table defines
// the eight: mirrors, turns, and the turns of a mirror.
QPoint gespeichertbei(int o, int x, int y)
{
    constexpr int W = 24, H = 16;
    switch (o) {
    case 2: return {W - 1 - x, y};
    case 3: return {W - 1 - x, H - 1 - y};
    case 4: return {x, H - 1 - y};
    case 5: return {y, x};
    case 6: return {y, H - 1 - x};
    case 7: return {W - 1 - y, H - 1 - x};
    case 8: return {W - 1 - y, x};
    default: return {x, y};
    }
}

// A photo or scan comes in as it is meant to be seen, its size on the sheet from its turned
// width and height, and stays so after the drawing is saved and opened again.
TEST_F(Bildimport, AusrichtungDesFotosWirdAngewandt)
{
    const struct {
        const char *fixture, *name;
        int ausrichtung;
    } faelle[] = {
        {"bild_exif1.jpg", "1.jpg", 1}, {"bild_exif2.jpg", "2.jpg", 2}, {"bild_exif3.jpg", "3.jpeg", 3},
        {"bild_exif4.jpg", "4.jpg", 4}, {"bild_exif5.jpg", "5.jpg", 5}, {"bild_exif6.jpg", "6.jpg", 6},
        {"bild_exif7.jpg", "7.jpg", 7}, {"bild_exif8.jpg", "8.jpg", 8},
        {"bild_orient5.tif", "5.tif", 5}, {"bild_orient6.tif", "6.tiff", 6},
        {"bild_cmyk16_orient8.tif", "cmyk16.tif", 8}, // 16-bit CMYK, which the image library refuses
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QImage b = eingefuegt(fall.name, fixture(fall.fixture));
        const bool quer = fall.ausrichtung <= 4;
        ASSERT_EQ(b.size(), quer ? QSize(24, 16) : QSize(16, 24));
        double w, h, x, y;
        ecken(objektanzahl, w, h, x, y);
        EXPECT_NEAR(w, b.width() / 3.0, 1e-9);
        EXPECT_NEAR(h, b.height() / 3.0, 1e-9);
        int falsch = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QPoint q = gespeichertbei(fall.ausrichtung, x, y);
                falsch += nah(b.pixelColor(x, y), gespeichert(q.x(), q.y())) ? 0 : 1;
            }
        EXPECT_EQ(falsch, 0);
        EXPECT_EQ(bildvorschau(pfad(QString::fromLatin1(fall.name))).bild.convertToFormat(QImage::Format_RGB888), b) << "the open dialog's preview alike";
        EXPECT_EQ(bildvorschau(pfad(QString::fromLatin1(fall.name)), QSize(200, 200)).bild.convertToFormat(QImage::Format_RGB888), b)
            << "smaller than its pane: whole";
        // A pane of 3 x 3 is shown a picture of 4 x 4 blocks, turned alike, with the whole size.
        const zd::Vorschaubild klein = bildvorschau(pfad(QString::fromLatin1(fall.name)), QSize(3, 3));
        EXPECT_EQ(klein.groesse, b.size());
        EXPECT_EQ(zd::vorschautext(klein), QStringLiteral(" (%1x%2)").arg(b.width()).arg(b.height()));
        ASSERT_EQ(klein.bild.size(), b.size() / 4);
        for (int y = 0; y < klein.bild.height(); ++y)
            for (int x = 0; x < klein.bild.width(); ++x) {
                const QPoint q = gespeichertbei(fall.ausrichtung, 4 * x + 1, 4 * y + 1);
                EXPECT_TRUE(nah(klein.bild.pixelColor(x, y), gespeichert(q.x(), q.y())))
                    << x << "," << y << " " << klein.bild.pixelColor(x, y).name().toStdString();
            }
    }

    const QByteArray zdz = zeichnungsdateibytes(QStringLiteral("fotos.zdz"));
    QImage vorher;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t transparent = 0;
    getbitmap(6, vorher, x1, y1, x2, y2, x3, y3, transparent);
    ASSERT_TRUE(zeichnungsdateilesen(zdz, QStringLiteral("fotos.zdz")));
    ASSERT_EQ(objektanzahl, 11);
    QImage nachher;
    getbitmap(6, nachher, x1, y1, x2, y2, x3, y3, transparent);
    EXPECT_EQ(nachher.size(), QSize(16, 24));
    EXPECT_EQ(nachher.convertToFormat(QImage::Format_RGB888), vorher.convertToFormat(QImage::Format_RGB888));
}

} // namespace

namespace {

// Scans of four inks that the image library refuses come in pixel for pixel as the second reader
// has always decoded them (its pictures of the files stored beside them), in every layout the
// format has: strips of several rows or of the whole picture, each ink a plane of its own, tiles
// cut at the picture's edges, either byte order, the difference predictor, an embedded colour
// profile, 8 and 16 bits, each orientation. Each one ending early inserts nothing.
TEST_F(Bildimport, ScanInVierFarbenWieImmerGelesen)
{
    const char *const faelle[] = {
        "bild_cmyk16_o1_zeilen",          "bild_cmyk16_o2_ebenen",
        "bild_cmyk16_o3_kacheln_icc",     "bild_cmyk16_o4_kachelebenen",
        "bild_cmyk8_o5_tinten2",          "bild_cmyk16_o6_ebenen_ein_streifen",
        "bild_cmyk16_o7_kachelebenen_mm", "bild_cmyk8_o8_kachelebenen_tinten2",
    };
    for (const char *fall : faelle) {
        SCOPED_TRACE(fall);
        const QString name = QString::fromLatin1(fall);
        const QByteArray tif = fixture(qPrintable(name + QLatin1String(".tif")));
        const QImage erwartet = QImage(zdtest::fixturePath(name + QLatin1String(".png"))).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(erwartet.isNull());
        EXPECT_EQ(eingefuegt("scan.tif", tif).convertToFormat(QImage::Format_RGB888), erwartet);
        EXPECT_EQ(bildvorschau(pfad(QStringLiteral("scan.tif"))).bild.convertToFormat(QImage::Format_RGB888), erwartet)
            << "the open dialog's preview alike";
        // Read for a small pane, blocks of 3 x 3 of the same pixels.
        const zd::Vorschaubild klein = bildvorschau(pfad(QStringLiteral("scan.tif")), QSize(3, 3));
        EXPECT_EQ(klein.groesse, erwartet.size());
        EXPECT_EQ(klein.bild.convertToFormat(QImage::Format_RGB888), gemittelt(erwartet, 3));
        const std::int32_t vorher = objektanzahl;
        for (const qsizetype laenge : {tif.size() / 2, tif.size() - 6}) {
            EXPECT_TRUE(eingefuegt("kurz.tif", tif.left(laenge)).isNull()) << laenge;
            EXPECT_EQ(objektanzahl, vorher);
            EXPECT_EQ(zd::vorschautext(bildvorschau(pfad(QStringLiteral("kurz.tif")), QSize(3, 3))), QStringLiteral("Grafik:"))
                << laenge;
        }
    }
    // Nor does it decode one larger than the drawing keeps, or one of tiles larger than that.
    EXPECT_EQ(magickbildlesen(fixture("bild_cmyk16_grosse_kacheln.tif"), "TIFF").size(), QSize(21, 18));
    const Zuteilungsgrenze grenze(1); // 500 x 500 pixels
    EXPECT_TRUE(magickbildlesen(fixture("bild_cmyk16_grosse_kacheln.tif"), "TIFF").isNull()) << "1024 x 1024 tiles";
    EXPECT_TRUE(magickbildlesen(fixture("bild_cmyk16_600x500.tif"), "TIFF").isNull());
    EXPECT_TRUE(eingefuegt("gross.tif", fixture("bild_cmyk16_600x500.tif")).isNull());
    EXPECT_EQ(magickbildlesen(fixture("bild_cmyk16_o2_ebenen.tif"), "TIFF").size(), QSize(21, 18));
}

// An imported picture is shown from the pixels its stream was made from, without decoding the
// stream a second time: those pixels must be what the stream decodes to, as a drawing saved and
// opened again shows it, for every reader's picture (with alpha laid on white or made a mask,
// turned, converted from four inks, widened colour fields).
TEST_F(Bildimport, GezeigtesBildIstDasGespeicherte)
{
    QImage alpha(3, 2, QImage::Format_ARGB32);
    alpha.fill(qRgba(200, 20, 30, 255));
    alpha.setPixel(1, 0, qRgba(10, 220, 30, 77));
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        alpha.save(&b, "png");
    }
    const struct {
        const char *name;
        QByteArray daten;
    } faelle[] = {
        {"alpha.png", png},
        {"transparent.gif", fixture("bild_4x3_transparent.gif")},
        {"foto.jpg", fixture("bild_exif6.jpg")},
        {"gedreht.tif", fixture("bild_orient5.tif")},
        {"scan.tif", fixture("bild_cmyk16_o3_kacheln_icc.tif")},
        {"felder.bmp", fixture("bild_4x3_565.bmp")},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QImage gezeigt = eingefuegt(fall.name, fall.daten);
        ASSERT_FALSE(gezeigt.isNull());
        const tbitmapdaten &d = bitmappool[poolindizes[objektanzahl]];
        EXPECT_EQ(d.cachegueltig, 1) << "the first draw takes the picture as it came";
        QImage gespeichert;
        ASSERT_TRUE(gespeichert.loadFromData(d.bild, "PNG"));
        EXPECT_EQ(gezeigt, gespeichert.convertToFormat(kBitmapformat));
        EXPECT_EQ(gezeigt.dotsPerMeterX(), gespeichert.dotsPerMeterX());
    }
}

} // namespace
