#include "ausgabetest.h"
#include "common/plattevoll.h"

#include "core/rounding.h"
#include "core/geometriezugriff.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/TAnsichtendrucken.h"
#include "output/druckauftrag.h"
#include "output/drucklayout.h"
#include "files/einstellungsgruppen.h"
#include "render/ansichtzustand.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>


namespace {

struct Druckauftrag : zdtest::Ausgabefenster {
    QString datei;
    void SetUp() override
    {
        Ausgabefenster::SetUp();
        datei = pfad(QStringLiteral("druck.pdf"));
        QPrinter &p = drucker();
        p.setOutputFileName(datei);
        p.setResolution(100);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        p.setPageOrientation(QPageLayout::Portrait);
        druckmethode = 0;
        drucksegmente = 1;
        blattrand = 1;
        layoutmodus = 1;
        schnittmarken = 1;
        // A 390 × 270 sheet: larger than the A4 paper at 1:1.
        blattbreite = 390;
        blatthoehe = 270;
        aktuellerstift = 5;
    }
    void TearDown() override
    {
        drucker().setOutputFileName(QString());
        Ausgabefenster::TearDown();
    }
};

TEST_F(Druckauftrag, LeereZeichnungDrucktNichts)
{
    blaetterdrucken(1, 1);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(dateiladenaktiv, 0);
}

TEST_F(Druckauftrag, AngepasstEineSeiteMitDemBlatt)
{
    linie(10, 10, 380, 260);
    angepasstdrucken = 1;
    blaetterdrucken(1, 1);
    ASSERT_EQ(zdtest::pdfseitenzahl(datei), 1);
    // Fitted by the area's shape: landscape.
    QSizeF punkte;
    zdtest::pdfseitebild(datei, 0, 100, &punkte);
    EXPECT_GT(punkte.width(), punkte.height());
    EXPECT_EQ(flaechenbreite, 10000) << "the print area is given back";
    EXPECT_EQ(druckursprungx, 0.0);
}

TEST_F(Druckauftrag, EinsZuEinsKacheltNachRueckfrageMitSchnittmarken)
{
    linie(10, 135, 380, 135);
    angepasstdrucken = 0;
    dialoge.knopf(zd::Knopf::Nein);
    blaetterdrucken(1, 1);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith(QStringLiteral("Zendrix wird jetzt ")));
    EXPECT_TRUE(dialoge.meldungen()[0].endsWith(QStringLiteral(" Seiten drucken. Wollen Sie das wirklich?")));
    EXPECT_FALSE(QFile::exists(datei)) << "No prints nothing";

    dialoge.knopf(zd::Knopf::Ja);
    blaetterdrucken(1, 1);
    const int n = druckspalten * druckzeilen;
    ASSERT_GE(n, 2);
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), n);
    EXPECT_TRUE(dialoge.meldungen()[1].contains(QString::number(n)));
    // The first page meets a page on its right: a 10 mm cut mark down its printable area's
    // last column from the top (the page's margin is 5 mm, 20 pixels).
    const QImage s1 = zdtest::pdfseitebild(datei, 0, 100);
    ASSERT_FALSE(s1.isNull());
    const int l = zd::roundToInt(10 / druckzoom), rand = 20;
    int dunkel = 0;
    for (int x = s1.width() - rand - 4; x <= s1.width() - rand + 2; ++x) {
        int n = 0;
        for (int y = rand + 2; y < rand + l - 2; ++y)
            n += qRed(s1.pixel(x, y)) < 128 ? 1 : 0;
        dunkel = std::max(dunkel, n);
    }
    EXPECT_GT(dunkel, l / 2);
}

TEST_F(Druckauftrag, GerastertInBaendernWieDirekt)
{
    linie(10, 10, 200, 150);
    linie(10, 150, 200, 10, 0x0000FF);
    angepasstdrucken = 1;
    druckmethode = 0;
    blaetterdrucken(1, 1);
    const QImage direkt = zdtest::pdfseitebild(datei, 0, 100);
    druckmethode = 2;
    drucksegmente = 3; // bands of a few dozen rows
    blaetterdrucken(1, 1);
    EXPECT_EQ(rasterdruck, 1);
    const QImage baender = zdtest::pdfseitebild(datei, 0, 100);
    ASSERT_EQ(direkt.size(), baender.size());
    EXPECT_LT(zdtest::abweichungen(direkt, baender, 130, QRect(), 2), direkt.width() * direkt.height() / 500);
    EXPECT_EQ(pmultiimage1().groesse(), QSize(1, 1)) << "the band picture gives its memory back";
}

TEST_F(Druckauftrag, DruckerOhneAufloesungBrichtMitMeldungAb)
{
    linie(10, 10, 100, 100);
    druckerwertelesen = [](QPrinter &, Druckerwerte &) { return false; };
    const double vorher = massstab;
    dialoge.knopf(zd::Knopf::Ok);
    blaetterdrucken(1, 1);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QString::fromUtf8("Auflösung")));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(flaechenbreite, 10000);
    EXPECT_EQ(massstab, vorher);
    EXPECT_EQ(dateiladenaktiv, 0);
}

TEST_F(Druckauftrag, AbgleichOhneDruckerSetztZehnMillimeter)
{
    druckerwertelesen = [](QPrinter &, Druckerwerte &) { return false; };
    druckerblattabgleichen();
    EXPECT_EQ(druckrandoben, 10);
    EXPECT_EQ(druckrandlinks, 10);
    EXPECT_EQ(druckrandrechts, 10);
    EXPECT_EQ(druckrandunten, 10);
}

} // namespace

#include "layers/ansichten.h"
#include "output/TAnsichtendrucken.h"

namespace {

TEST_F(Druckauftrag, AnsichtenDruckenJeAnsichtEinAuftrag)
{
    angepasstdrucken = 1;
    ansichtsnamen[1] = QStringLiteral("Grundriss");
    ansichtspeichern(1);
    EXPECT_TRUE(ansichtszeile(1).startsWith(QStringLiteral("Grundriss     Blatt ")));
    ansichtendrucken({1});
    EXPECT_FALSE(QFile::exists(datei)) << "an empty drawing: nothing printed, nothing said";
    EXPECT_TRUE(dialoge.meldungen().empty());
    linie(10, 10, 380, 260);
    ansichtendrucken({});
    EXPECT_FALSE(QFile::exists(datei)) << "no view ticked: nothing printed";
    ansichtendrucken({1});
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 1);
    EXPECT_EQ(ansichtendruck, 0);
    EXPECT_EQ(ansichtendruckaktiv, 0);
}

// Sheets at different places: printing views moves the sheets on the print's own plane of one
// sheet's size no more, and whatever the job activated, the drawing is left as it was.
TEST_F(Druckauftrag, AnsichtenDruckenLaesstBlaetterObjekteUndAnsichtenAnIhremOrt)
{
    blattlinks = blattzentriertlinks(blattbreite);
    blattoben = blattzentriertoben(blatthoehe);
    blattanzahl = 3;
    aktuellesblatt = 1;
    blattrechtecke[1] = {blattlinks, blattoben, blattbreite, blatthoehe};
    blattrechtecke[2] = {blattlinks, blattoben + 400, blattbreite, blatthoehe};
    blattrechtecke[3] = {blattlinks + 500, blattoben, blattbreite, blatthoehe};
    nullpunktx = blattlinks + 20;
    nullpunkty = blattoben + 250;
    referenzpunktx = blattlinks + 30;
    referenzpunkty = blattoben + 40;
    const std::int32_t p = linie(10, 10, 380, 260);
    angepasstdrucken = 1;
    bildversatzx = blattlinks - 50;
    bildversatzy = blattoben - 30;
    ansichtsnamen[1] = QStringLiteral("Blatt eins");
    ansichtspeichern(1);
    ansichtsnamen[2] = QStringLiteral("Blatt drei");
    ansichtspeichern(2);
    ansichten[2].aktuellesblatt = 3;
    ansichten[2].bildversatzx = blattrechtecke[3].links - 50;

    struct Stand {
        double x1, y1, x2, y2;
        std::vector<std::int32_t> blaetter;
        double nx, ny, rx, ry;
        std::vector<double> ansichten;
        int blatt;
        bool operator==(const Stand &) const = default;
    };
    auto stand = [p] {
        Stand s;
        getlinie(p, s.x1, s.y1, s.x2, s.y2);
        for (int k = 1; k <= blattanzahl; ++k)
            s.blaetter.insert(s.blaetter.end(), {blattrechtecke[k].links, blattrechtecke[k].oben});
        s.nx = nullpunktx;
        s.ny = nullpunkty;
        s.rx = referenzpunktx;
        s.ry = referenzpunkty;
        for (int n = 1; n <= 2; ++n)
            s.ansichten.insert(s.ansichten.end(), {double(ansichten[n].bildversatzx), double(ansichten[n].bildversatzy)});
        s.blatt = aktuellesblatt;
        return s;
    };
    const Stand vorher = stand();
    const std::int32_t links = blattlinks, oben = blattoben;
    ansichtendrucken({1, 2});
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 2) << "a page for each view";
    EXPECT_TRUE(stand() == vorher);
    EXPECT_EQ(blattlinks, links);
    EXPECT_EQ(blattoben, oben);
    EXPECT_EQ(flaechenbreite, 10000);
    // So does printing every sheet.
    blaetterdrucken(1, 3);
    EXPECT_TRUE(stand() == vorher);
}

// A job that cannot begin (no file for the PDF printer) leaves the printer ready: the next job
// to a file chosen then prints.
TEST_F(Druckauftrag, NachEinemFehlgeschlagenenDruckDrucktDerNaechste)
{
    linie(10, 10, 380, 260);
    angepasstdrucken = 1;
    drucker().setOutputFileName(QString());
    dialoge.knopf(zd::Knopf::Ok);
    blaetterdrucken(1, 1);
    ASSERT_EQ(dialoge.meldungen(), QStringList({"Der Druck konnte nicht gestartet werden."}));
    EXPECT_NE(drucker().printerState(), QPrinter::Active);
    EXPECT_EQ(drucker().pageLayout().pageSize().id(), QPageSize::A4) << "the user's choices stay";
    drucker().setOutputFileName(datei);
    ASSERT_EQ(drucker().outputFileName(), datei);
    blaetterdrucken(1, 1);
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 1);
}

// At 1:1 every millimetre of the sheet lies on its millimetre of the paper, whether the driver
// or the program rasters the page, in one piece or in bands: the printer's margin of 10 pt
// (3.53 mm) and the bands' tops are no whole millimetres, and rounded offsets put lines up to
// half a millimetre (six pixels at 300 dpi) off. The reader places each band to a pixel.
TEST_F(Druckauftrag, EinsZuEinsLiegtJederMillimeterAufSeinemPapier)
{
    QPrinter &p = drucker();
    p.setResolution(300);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    blattbreite = 210;
    blatthoehe = 297;
    angepasstdrucken = 0;
    const double senkrecht[] = {50, 100, 150}, waagrecht[] = {40, 120, 200, 280};
    for (double x : senkrecht)
        linie(x, 20, x, 290);
    for (double y : waagrecht)
        linie(20, y, 200, y);
    // The middle of the dark run nearest to soll along a row (or a column) of the page.
    const auto mitte = [](const QImage &b, bool spalte, int ort, double soll) {
        double best = -1;
        const int n = spalte ? b.height() : b.width();
        for (int i = 0; i < n;) {
            const auto dunkel = [&](int k) {
                return k < n && qGray(spalte ? b.pixel(ort, k) : b.pixel(k, ort)) < 128;
            };
            if (!dunkel(i)) {
                ++i;
                continue;
            }
            int j = i;
            while (dunkel(j))
                ++j;
            const double m = (i + j - 1) / 2.0;
            if (best < 0 || std::abs(m - soll) < std::abs(best - soll))
                best = m;
            i = j;
        }
        return best;
    };
    struct Fall {
        int methode, segmente;
        const char *was;
    };
    for (const Fall &fall : {Fall{1, 1, "driver"}, Fall{2, 0, "one piece"}, Fall{2, 3, "bands"}}) {
        druckmethode = std::uint8_t(fall.methode);
        drucksegmente = std::uint8_t(fall.segmente);
        blaetterdrucken(1, 1);
        ASSERT_EQ(druckspalten * druckzeilen, 1) << fall.was;
        const QImage seite = zdtest::pdfseitebild(datei, 0, 300);
        ASSERT_FALSE(seite.isNull()) << fall.was;
        const double px = 300 / 25.4;
        for (double x : senkrecht)
            EXPECT_NEAR(mitte(seite, false, int(150 * px), x * px), x * px, 2.0) << fall.was << ", x " << x;
        for (double y : waagrecht)
            EXPECT_NEAR(mitte(seite, true, int(75 * px), y * px), y * px, 2.0) << fall.was << ", y " << y;
    }
}

// Printing to a file replaces the file only with a complete document: a disk that fills up
// (a file size limit stands in for it) or a missing folder leave what was there, with a
// message, and nothing beside it; a complete print replaces the file and keeps its permissions.
TEST_F(Druckauftrag, DruckInDateiErsetztSieNurGanz)
{
    linie(10, 10, 380, 260);
    for (int i = 0; i < 3000; ++i)
        linie(i % 390, (i * 7) % 270, (i * 13) % 390, (i * 3) % 270, i * 977);
    angepasstdrucken = 1;
    druckmethode = 2;
    drucker().setResolution(300);
    const std::int32_t anzahl = objektanzahl;
    const QString ziel = pfad(QString::fromUtf8("Plan Küche €.pdf"));
    const auto dateien = [&] { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden); };
    const auto inhalt = [](const QString &n) {
        QFile f(n);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile alt(ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("vorher");
        alt.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    const QStringList vorher = dateien();
    const QString meldung = QStringLiteral("Die Datei \"") + ziel
                            + QStringLiteral("\" konnte nicht geschrieben werden. Es wurde nicht gedruckt.");

    drucker().setOutputFileName(ziel);
    dialoge.knopf(zd::Knopf::Ok);
    {
        const zdtest::Plattevoll voll(20000);
        blaetterdrucken(1, 1);
    }
    EXPECT_EQ(inhalt(ziel), QByteArray("vorher"));
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(dialoge.meldungen(), QStringList({meldung}));
    EXPECT_EQ(drucker().outputFileName(), ziel) << "the next print goes to the file chosen";

    const QString fehlt = pfad(QStringLiteral("fehlt/plan.pdf"));
    drucker().setOutputFileName(fehlt);
    dialoge.knopf(zd::Knopf::Ok);
    blaetterdrucken(1, 1);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("fehlt"))));
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_TRUE(dialoge.meldungen()[1].contains(QStringLiteral("fehlt")));
    EXPECT_NE(drucker().printerState(), QPrinter::Active);

    // The printer whose file failed writes the next one whole, at the resolution chosen.
    drucker().setOutputFileName(ziel);
    blaetterdrucken(1, 1);
    EXPECT_EQ(drucker().resolution(), 300);
    EXPECT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_EQ(zdtest::pdfseitenzahl(ziel), 1);
    EXPECT_EQ(QFileInfo(ziel).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(objektanzahl, anzahl);
}

// A job that fails midway (here no band of the page fits the smallest band size) ends the
// document, but a file keeps what it held, with the message.
TEST_F(Druckauftrag, EinAbgebrochenerDruckLaesstDieDatei)
{
    linie(10, 10, 380, 260);
    angepasstdrucken = 1;
    druckmethode = 2;
    drucksegmente = 3;
    QPrinter &p = drucker();
    p.setResolution(1200);
    // 900 mm wide in the landscape the sheet's shape asks for.
    p.setPageSize(QPageSize(QSizeF(100, 900), QPageSize::Millimeter));
    const auto dateien = [&] { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("vorher");
    }
    const QStringList vorher = dateien();
    dialoge.knopf(zd::Knopf::Ok);
    blaetterdrucken(1, 1);
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("vorher"));
    EXPECT_EQ(dateien(), vorher);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].endsWith(QStringLiteral("konnte nicht geschrieben werden. Es wurde nicht gedruckt.")));
    EXPECT_EQ(pmultiimage1().groesse(), QSize(1, 1));
}

TEST(Druckdatei, DerVorschlagIstDieZeichnungMitPdf)
{
    EXPECT_EQ(druckdateivorschlag(QStringLiteral("/home/a/Pläne/Haus.zdz")), QStringLiteral("/home/a/Pläne/Haus.pdf"));
    EXPECT_EQ(druckdateivorschlag(QStringLiteral("/p/Haus.v2.ZDZ")), QStringLiteral("/p/Haus.v2.pdf"));
    EXPECT_EQ(druckdateivorschlag(QString()), QString());
    QTemporaryDir ordner;
    const QString zeichnung = ordner.filePath(QStringLiteral("Haus.zdz"));
    QPrinter p;
    p.setOutputFormat(QPrinter::PdfFormat);
    druckdateivorschlagen(p, zeichnung);
    EXPECT_EQ(p.outputFileName(), ordner.filePath(QStringLiteral("Haus.pdf")));
    // A file the user chose in an existing folder stays.
    p.setOutputFileName(ordner.filePath(QStringLiteral("eigen.pdf")));
    druckdateivorschlagen(p, zeichnung);
    EXPECT_EQ(p.outputFileName(), ordner.filePath(QStringLiteral("eigen.pdf")));
}

} // namespace

#include "core/bitmapobjekte.h"

namespace {

TEST_F(Druckauftrag, TreiberMethodeFragtBeiTransparenz)
{
    const std::int32_t p = rotesbild(10, 10, 60, 60);
    QImage m(10, 10, QImage::Format_RGB888);
    m.fill(QColor(128, 128, 128));
    setbitmapmaske(p, m);
    const std::uint8_t anzeigevorher = transparenzanzeigen;
    transparenzanzeigen = 1;
    angepasstdrucken = 1;
    druckmethode = 1;
    dialoge.knopf(zd::Knopf::Nein);
    blaetterdrucken(1, 1);
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("Rastern im Druckertreiber")));
    EXPECT_EQ(rasterdruck, 0);
    dialoge.knopf(zd::Knopf::Ja);
    blaetterdrucken(1, 1);
    EXPECT_EQ(rasterdruck, 1);
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 1);
    transparenzanzeigen = anzeigevorher;
}

} // namespace

#include "core/wertesicherung.h"

namespace {

// To a file, the views make one document, a page each in the list's order, each in its own
// view's orientation, with its own view's content; a view that fails leaves the file as it was
// and nothing beside it.
TEST_F(Druckauftrag, AnsichtenInEineDateiJeAnsichtEineSeite)
{
    const zd::Wertesicherung bilder(bitmapssichtbar);
    // Sheet 1 (390 × 270) holds lines in its upper left and a red picture in its lower right,
    // sheet 2 (210 × 297) lines in its middle.
    blattlinks = blattzentriertlinks(blattbreite);
    blattoben = blattzentriertoben(blatthoehe);
    blattanzahl = 2;
    aktuellesblatt = 1;
    blattrechtecke[1] = {blattlinks, blattoben, 390, 270};
    blattrechtecke[2] = {blattlinks + 600, blattoben, 210, 297};
    for (int i = 0; i <= 60; ++i)
        linie(30, 30 + i, 90, 30 + i);
    for (int i = 0; i <= 60; ++i)
        linie(600 + 60, 100 + i, 600 + 150, 100 + i);
    rotesbild(250, 150, 330, 230);
    const std::int32_t anzahl = objektanzahl;
    angepasstdrucken = 1;
    bitmapssichtbar = 0;
    ansichtsnamen[1] = QStringLiteral("Ohne Bilder");
    ansichtspeichern(1);
    ansichtsnamen[2] = QStringLiteral("Schnitt");
    ansichtspeichern(2);
    ansichten[2].aktuellesblatt = 2;
    bitmapssichtbar = 1;
    ansichtsnamen[3] = QStringLiteral("Mit Bildern");
    ansichtspeichern(3);

    // A sheet's rectangle (mm) on a fitted page read back at 100 dpi, 8 mm inside it: the
    // printer's margin is 5 mm, the zoom the larger of the sheet's sides (+ 2 mm) over the page's.
    const auto innen = [](QSizeF punkte, double W, double H, double x1, double y1, double x2, double y2) {
        const double px = 100 / 25.4, rand = 5 * px;
        const double z = std::max((W + 2) / (punkte.width() / 72 * 100 - 2 * rand),
                                  (H + 2) / (punkte.height() / 72 * 100 - 2 * rand));
        return QRect(QPoint(int(rand + (x1 + 8) / z), int(rand + (y1 + 8) / z)),
                     QPoint(int(rand + (x2 - 8) / z), int(rand + (y2 - 8) / z)));
    };
    const auto anteil = [](const QImage &s, QRect r, auto &&art) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += art(s.pixel(x, y)) ? 1 : 0;
        return double(n) / (r.width() * r.height());
    };
    const auto schwarz = [](QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; };
    const auto rotpixel = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };

    const auto dateien = [&] { return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("vorher");
    }
    const QStringList vorher = dateien();
    // The second view's printer cannot be read.
    int gelesen = 0;
    druckerwertelesen = [&gelesen](QPrinter &p, Druckerwerte &w) { return ++gelesen <= 2 && druckerwerteausqt(p, w); };
    dialoge.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
    ansichtendrucken({1, 2, 3});
    EXPECT_EQ(gelesen, 3) << "the views after the failed one are not printed";
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("vorher"));
    EXPECT_EQ(dateien(), vorher);
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QString::fromUtf8("Auflösung")));
    EXPECT_EQ(dialoge.meldungen()[1], QStringLiteral("Die Datei \"") + datei
                                          + QStringLiteral("\" konnte nicht geschrieben werden. Es wurde nicht gedruckt."));
    EXPECT_EQ(objektanzahl, anzahl);
    EXPECT_EQ(ansichtendruck, 0);
    EXPECT_EQ(ansichtendruckaktiv, 0);
    EXPECT_EQ(drucker().outputFileName(), datei);

    druckerwertelesen = druckerwerteausqt;
    ansichtendrucken({1, 2, 3});
    EXPECT_EQ(dialoge.meldungen().size(), 2);
    ASSERT_EQ(zdtest::pdfseitenzahl(datei), 3);
    EXPECT_EQ(dateien(), vorher);
    QSizeF punkte[3];
    QImage seiten[3];
    for (int i = 0; i < 3; ++i) {
        seiten[i] = zdtest::pdfseitebild(datei, i, 100, &punkte[i]);
        ASSERT_FALSE(seiten[i].isNull()) << i;
    }
    const QRect linien1 = innen(punkte[0], 390, 270, 30, 30, 90, 90);
    const QRect bild1 = innen(punkte[0], 390, 270, 250, 150, 330, 230);
    EXPECT_GT(punkte[0].width(), punkte[0].height());
    EXPECT_GT(anteil(seiten[0], linien1, schwarz), 0.15);
    EXPECT_EQ(anteil(seiten[0], bild1, rotpixel), 0.0) << "the first view hides pictures";

    EXPECT_LT(punkte[1].width(), punkte[1].height()) << "the second view's sheet is upright";
    EXPECT_GT(anteil(seiten[1], innen(punkte[1], 210, 297, 60, 100, 150, 160), schwarz), 0.15);
    EXPECT_EQ(anteil(seiten[1], innen(punkte[1], 210, 297, 60, 200, 150, 260), schwarz), 0.0);
    EXPECT_EQ(anteil(seiten[1], QRect(QPoint(0, 0), seiten[1].size() - QSize(1, 1)), rotpixel), 0.0);

    EXPECT_GT(punkte[2].width(), punkte[2].height());
    EXPECT_GT(anteil(seiten[2], linien1, schwarz), 0.15);
    EXPECT_GT(anteil(seiten[2], bild1, rotpixel), 0.99);

    // Each page is its view printed alone.
    for (int n = 1; n <= 3; ++n) {
        const QString allein = pfad(QStringLiteral("allein%1.pdf").arg(n));
        drucker().setOutputFileName(allein);
        ansichtendrucken({n});
        ASSERT_EQ(zdtest::pdfseitenzahl(allein), 1) << n;
        const QImage s = zdtest::pdfseitebild(allein, 0, 100);
        ASSERT_EQ(s.size(), seiten[n - 1].size()) << n;
        EXPECT_EQ(zdtest::abweichungen(s, seiten[n - 1], 40, QRect(), 0), 0) << n;
    }
    EXPECT_EQ(objektanzahl, anzahl);
}

} // namespace
