// Hatch patterns, their files, and the hatch line generator.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/hauptfensterzustand.h"
#include "core/zahlformat.h"
#include "render/flaechen.h"
#include "render/schraffurrender.h"
#include "renderfixture.h"

using namespace zdtest;

namespace {

class Schraffur : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("Standard"));
        QDir(tmp.path()).mkpath(QStringLiteral("Zeichnung"));
        schraffurpfad = tmp.path() + QStringLiteral("/Standard/");
        schraffurdatei = tmp.path() + QStringLiteral("/Zeichnung/");
        schraffurnamenzusatz = QStringLiteral("12345678");
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        schraffurhaarlinie = 0;
        stiftbreitenanzeigen = 1;
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        Render::TearDown();
    }
    void schreiben(const QString &pfad, const QByteArray &inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The closed square (x0, y0)-(x1, y1) into the point buffers.
    static int quadrat(double x0, double y0, double x1, double y1)
    {
        const double px[5] = {x0, x1, x1, x0, x0}, py[5] = {y0, y0, y1, y1, y0};
        for (int i = 0; i < 5; ++i) {
            punktex[i + 1] = px[i];
            punktey[i + 1] = py[i];
        }
        return 5;
    }
    static QByteArray musterdatei(const QByteArray &zeile1, const QByteArray &zeile2, const QByteArray &abstand)
    {
        QByteArray t = zeile1 + "\r\n" + zeile2 + "\r\n";
        for (int f = 0; f < 6; ++f)
            t += (f == 0 ? "1;0;0;0;0;" : "0;0;0;0;0;") + QByteArray("\r\n") + abstand + "\r\n0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
        return t;
    }
    QTemporaryDir tmp;
};

TEST_F(Schraffur, NewObjectHasDefaultsAndDrawsNothing)
{
    TMBSchraffur m(1);
    EXPECT_EQ(m.name, QStringLiteral("<Keine Angaben>"));
    const int winkel[6] = {0, 45, 90, 135, 30, 30};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(m.familien[f].richtung, winkel[f]);
        for (const auto &l : m.familien[f].linien)
            EXPECT_EQ(l.aktiv, 0);
    }
    auto c = leinwand(100, 100);
    bildaufbaubreite = bildaufbauhoehe = 100;
    zeichenzoom = 0.2;
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 90, 90), 0);
    EXPECT_TRUE(belegt(*c).isEmpty());
}

TEST_F(Schraffur, SavingCleansTheNameAndAddsTheId)
{
    TMBSchraffur m(1);
    m.neu(QStringLiteral("Fliese 1/2"));
    m.familien[0].linien[0] = {1, 2.5, 3, 4};
    ASSERT_TRUE(m.speichern());
    EXPECT_EQ(m.name, QStringLiteral("Fliese 1-2"));
    const QString datei = schraffurpfad + QStringLiteral("Fliese 1-2()12345678.TSC");
    ASSERT_TRUE(QFile::exists(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    EXPECT_EQ(zeilen.value(1), QByteArray("0;45;90;135;30;60;\r"));
    EXPECT_EQ(zeilen.value(3), QByteArray("2,50;5,00;5,00;5,00;5,00;\r"));

    // Both the plain name and the name with this installation's id read the same file.
    for (const QString &n : {QStringLiteral("Fliese 1-2"), QStringLiteral("Fliese 1-2()12345678"),
                             QStringLiteral("Fliese 1/2")}) {
        TMBSchraffur l(1);
        ASSERT_TRUE(l.laden(n)) << n.toStdString();
        EXPECT_EQ(l.name, n);
        EXPECT_EQ(l.familien[0].linien[0].aktiv, 1);
        EXPECT_DOUBLE_EQ(l.familien[0].linien[0].abstand, 2.5);
        EXPECT_EQ(l.familien[0].linien[0].art, 3);
        EXPECT_EQ(l.familien[0].linien[0].stiftdicke, 4);
        EXPECT_EQ(l.familien[5].richtung, 60);
    }
}

TEST_F(Schraffur, LoadingReadsBothSeparatorsAndTheDrawingFolder)
{
    schreiben(schraffurdatei + QStringLiteral("Beton()87654321.TSC"),
              musterdatei("1", "0;45;90;135;30;30;", "5.00;2,50;5;5;5;"));
    TMBSchraffur m(1);
    ASSERT_TRUE(m.laden(QStringLiteral("Beton()87654321")));
    EXPECT_EQ(m.masstab, 1);
    EXPECT_EQ(m.familien[3].richtung, 135);
    const double erwartet[5] = {5.0, 2.5, 5, 5, 5};
    for (int j = 0; j < 5; ++j)
        EXPECT_DOUBLE_EQ(m.familien[0].linien[j].abstand, erwartet[j]);
    // Not in the standard folder under this installation's id.
    TMBSchraffur n(1);
    EXPECT_FALSE(n.laden(QStringLiteral("Beton")));
    EXPECT_EQ(n.name, QStringLiteral("<Keine Angaben>"));
}

TEST_F(Schraffur, EmptyOrMissingFileLeavesTheObject)
{
    schreiben(schraffurpfad + QStringLiteral("Leer()12345678.TSC"), QByteArray());
    TMBSchraffur m(1);
    EXPECT_FALSE(m.laden(QStringLiteral("Leer")));
    EXPECT_FALSE(m.laden(QStringLiteral("Fehlt")));
    EXPECT_EQ(m.name, QStringLiteral("<Keine Angaben>"));
}

TEST_F(Schraffur, NamesNeverLeaveTheHatchFolders)
{
    // A file beside the folders that a raw name would reach.
    schreiben(tmp.path() + QStringLiteral("/geheim()12345678.TSC"), musterdatei("1", "7;7;7;7;7;7;", "1;1;1;1;1;"));
    schreiben(tmp.path() + QStringLiteral("/x.TSC"), musterdatei("1", "7;7;7;7;7;7;", "1;1;1;1;1;"));
    for (const QString &n : {QStringLiteral("../geheim"), QStringLiteral("..\\geheim"),
                             QStringLiteral("../x()"), QStringLiteral("/etc/passwd()")}) {
        TMBSchraffur m(1);
        EXPECT_FALSE(m.laden(n)) << n.toStdString();
        EXPECT_EQ(m.familien[0].richtung, 0);
        const QString pfad = TMBSchraffur::dateifuer(n, TMBSchraffur::Zweck::Laden);
        if (!pfad.isEmpty()) {
            EXPECT_TRUE(pfad.startsWith(schraffurpfad) || pfad.startsWith(schraffurdatei)) << pfad.toStdString();
        }
    }
    TMBSchraffur m(1);
    m.loeschen(QStringLiteral("../geheim"));
    EXPECT_TRUE(QFile::exists(tmp.path() + QStringLiteral("/geheim()12345678.TSC")));
    m.setname(QStringLiteral("../geheim"));
    ASSERT_TRUE(m.speichern());
    EXPECT_EQ(m.name, QStringLiteral("__-geheim"));
    EXPECT_TRUE(QFile::exists(schraffurpfad + QStringLiteral("__-geheim()12345678.TSC")));
}

TEST_F(Schraffur, OldIniFallsBackToTheFirstStandardPattern)
{
    const QString ini = tmp.path() + QStringLiteral("/Schraffur.ini");
    schreiben(ini, "[Schraffur-Namen]\r\nWindows-Standard 1=1\r\n[Windows-Standard 1]\r\nMasstab=1\r\n"
                   "Richtung=10;20;30;40;50;60;\r\nAktiv1=1;1;0;0;0;\r\nAbstand1=4,00;2,00;5,00;5,00;5,00;\r\n");
    TMBSchraffur m(1);
    EXPECT_FALSE(m.inilesen(QStringLiteral("Ziegel")));
    m.setinidatei(ini);
    ASSERT_TRUE(m.inilesen(QStringLiteral("Ziegel")));
    EXPECT_EQ(m.name, QStringLiteral("Windows-Standard 1"));
    EXPECT_EQ(m.masstab, 1);
    EXPECT_EQ(m.familien[2].richtung, 30);
    EXPECT_EQ(m.familien[0].linien[1].aktiv, 1);
    EXPECT_DOUBLE_EQ(m.familien[0].linien[0].abstand, 4.0);
    // Keys that are missing take their defaults.
    EXPECT_DOUBLE_EQ(m.familien[1].linien[0].abstand, 1.5);
    EXPECT_EQ(m.familien[1].linien[0].stiftdicke, 1);
}

// ---- the line generator ----

class Linien : public Schraffur {
protected:
    void SetUp() override
    {
        Schraffur::SetUp();
        c = leinwand(200, 200);
        bildaufbaubreite = bildaufbauhoehe = 200;
        zeichenzoom = 0.2;
        objektmassstab = 0;
        massstab = 1;
        stiftpixelbreiten[0] = 1;
    }
    TMBSchraffur einfach(int richtung, std::initializer_list<double> abstaende)
    {
        TMBSchraffur m(1);
        m.familien[0].richtung = richtung;
        int j = 0;
        for (double a : abstaende)
            m.familien[0].linien[j++] = {1, a, 0, 0};
        return m;
    }
    std::unique_ptr<Leinwand> c;
};

TEST_F(Linien, HorizontalLinesAtTheFamilyPeriod)
{
    TMBSchraffur m = einfach(0, {5.0});
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
    // 5 mm at 0.2 mm per pixel: 25 pixels apart from the surface's top edge.
    QString erwartet(200, QLatin1Char('.'));
    for (int y = 25; y < 190; y += 25)
        erwartet[y] = QLatin1Char('#');
    EXPECT_EQ(spalte(*c, 100, 0, 199), erwartet);
    // The lines stay inside the polygon (which end pixel a line leaves out is the line's).
    const QRect b = belegt(*c);
    EXPECT_EQ(b.top(), 25);
    EXPECT_EQ(b.bottom(), 175);
    EXPECT_GE(b.left(), 10);
    EXPECT_LE(b.right(), 190);
    EXPECT_GE(b.width(), 179);
}

TEST_F(Linien, ScaleFlagDividesByTheLayerScale)
{
    TMBSchraffur m = einfach(0, {50.0});
    m.masstab = 1;
    objektmassstab = 10; // 50 mm real at 1:10 is 5 mm: 25 pixels
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
    EXPECT_EQ(spalte(*c, 100, 20, 55), QStringLiteral(".....#........................#....."));
}

TEST_F(Linien, TwoLinesShareOnePeriod)
{
    // 4 and 2 mm: period 6 mm (30 px), line 1 at 20, 50, 80 ..., line 2 at 30, 60, 90 ...
    TMBSchraffur m = einfach(0, {4.0, 2.0});
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(0, 0, 200, 200), 0);
    for (int y : {20, 30, 50, 60, 80, 90})
        EXPECT_EQ(c->pixel(100, y), kSchwarz) << y;
    for (int y : {25, 40, 70})
        EXPECT_EQ(c->pixel(100, y), kWeiss) << y;
}

TEST_F(Linien, VerticalDirectionsDrawColumns)
{
    for (int richtung : {90, 270}) {
        auto d = leinwand(200, 200);
        TMBSchraffur m = einfach(richtung, {5.0});
        schraffurzeichnen(*d, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
        const QRect b = belegt(*d);
        EXPECT_EQ(b.top(), 10) << richtung;
        EXPECT_EQ(b.bottom(), 189) << richtung;
        // Columns only: a row inside shows isolated dots 25 apart.
        const QString z = zeile(*d, 100, 0, 199);
        EXPECT_EQ(z.count(QLatin1Char('#')), 7) << richtung << " " << z.toStdString();
    }
}

TEST_F(Linien, TouchingAVertexDrawsNothing)
{
    // A diamond whose top vertex sits on the line y = 25.
    const double px[5] = {100, 150, 100, 50, 100}, py[5] = {25, 45, 65, 45, 25};
    for (int i = 0; i < 5; ++i) {
        punktex[i + 1] = px[i];
        punktey[i + 1] = py[i];
    }
    TMBSchraffur m = einfach(0, {5.0});
    schraffurzeichnen(*c, m, 0, 0, 0, 0, 5, 0);
    EXPECT_EQ(zeile(*c, 25, 0, 199).count(QLatin1Char('#')), 0);
    // The line through the side vertices at y = 50 is drawn across.
    EXPECT_EQ(c->pixel(100, 50), kSchwarz);
}

TEST_F(Linien, ZeroOrNegativePeriodEnds)
{
    TMBSchraffur m = einfach(0, {0.0});
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
    m.familien[0].linien[0].abstand = -5;
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
    EXPECT_TRUE(belegt(*c).isEmpty());
}

TEST_F(Linien, PenColoursAndSilver)
{
    stiftbreitenanzeigen = 0;
    auswahlvorhanden = 0;
    stiftfarben[2] = static_cast<std::int32_t>(kRot);
    TMBSchraffur m = einfach(0, {5.0});
    m.familien[0].linien[0].stiftdicke = 2;
    stiftpixelbreiten[2] = 1;
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0);
    EXPECT_EQ(c->pixel(100, 25), kRot);
    auto d = leinwand(200, 200);
    schraffurzeichnen(*d, m, 0, 0, 0, 0, quadrat(10, 10, 190, 190), 0xC0C0C0);
    EXPECT_EQ(d->pixel(100, 25), zd::Farbe(0xC0C0C0));
}

TEST_F(Linien, HatchListUsesQuarterMillimetreAndHairlines)
{
    renderkontext().schraffurlistbox = c.get();
    schraffurhaarlinie = 1;
    stiftpixelbreiten[3] = 5;
    TMBSchraffur m = einfach(0, {5.0});
    m.familien[0].linien[0].stiftdicke = 3;
    schraffurzeichnen(*c, m, 0, 0, 0, 0, quadrat(0, 0, 200, 200), 0);
    EXPECT_DOUBLE_EQ(zeichenzoom, 0.25);
    // 5 mm at 0.25 mm per pixel: 20 pixels, one pixel thick.
    EXPECT_EQ(spalte(*c, 100, 15, 45), QStringLiteral(".....#...................#....."));
    schraffurhaarlinie = 0;
}

TEST_F(Linien, AreaFillRestoresRotationPenAndStyle)
{
    // Through the area fill, with a pattern file that the fill loads by name.
    TMBSchraffur s(1);
    s.neu(QStringLiteral("Quer"));
    s.familien[0].linien[0] = {1, 5.0, 0, 0};
    ASSERT_TRUE(s.speichern());
    objektschraffurdrehung = 90;
    aktuellerstift = 7;
    aktuellerlinienstil = 3;
    schraffurneuladen = 1;
    const int n = quadrat(10, 10, 190, 190);
    flaechefuellen(*c, static_cast<std::uint16_t>(n), 0, -1, 0, QStringLiteral("Quer"), 0, 0, 0);
    // Turned by 90: columns, not rows.
    EXPECT_EQ(c->pixel(25, 110), kSchwarz);
    EXPECT_EQ(c->pixel(110, 25), kWeiss);
    EXPECT_EQ(aktuellerstift, 7);
    EXPECT_EQ(aktuellerlinienstil, 3);
    // A second fill without rotation finds the pattern's own direction again.
    objektschraffurdrehung = 0;
    auto d = leinwand(200, 200);
    flaechefuellen(*d, static_cast<std::uint16_t>(quadrat(10, 10, 190, 190)), 0, -1, 0, QStringLiteral("Quer"), 0, 0, 0);
    EXPECT_EQ(d->pixel(110, 25), kSchwarz);
    EXPECT_EQ(d->pixel(25, 110), kWeiss);
}

} // namespace
