#include "modultest.h"

#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlformat.h"
#include "annotation/masstexte.h"
#include "core/textzugriff.h"
#include "modules/bsUnit.h"
#include "modules/modulhilfen.h"

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>

#include "common/testutil.h"

namespace {

// A ".d15" file with the given counts and the values the reader takes.
QStringList d15(int m, int n, const QString &stuetzweite, const QString &flags)
{
    QStringList z(41 + 11 * m + 1 + n + 105 + 1 + 3 + 1 + 4, QStringLiteral("x"));
    z[5] = stuetzweite;
    z[6] = QStringLiteral("20");
    z[9] = QStringLiteral("20");
    z[12] = QStringLiteral("1,0,60,60,0,0,14,0,9,9,250");
    z[38] = QStringLiteral("1,7");
    z[39] = QStringLiteral("a,b,c,3,3");
    z[40] = QString::number(m);
    z[41 + 11 * m] = QString::number(n);
    const int kragarm = 41 + 11 * m + 1 + n + 105;
    z[kragarm] = QStringLiteral("0,0");
    z[kragarm + 4] = flags;
    return z;
}

TEST(D15, BeideTrennzeichenUndDieFlaggen)
{
    for (QChar sys : {QLatin1Char('.'), QLatin1Char(',')}) {
        zd::systemdezimaltrennzeichenfestlegen(sys);
        for (const char *sw : {"12,5", "12.5"}) {
            Binderwerte w;
            QString fehler;
            ASSERT_TRUE(d15lesen(d15(0, 0, QString::fromLatin1(sw), "#FALSE#,3,4,false,x,x,x,#true#"), w, fehler))
                << fehler.toStdString();
            EXPECT_EQ(w.stuetzweite, 12.5) << sw;
            EXPECT_EQ(w.bindertyp, 1);
            EXPECT_EQ(w.hoeheha, 60);
            EXPECT_EQ(w.binderbreite, 14);
            EXPECT_EQ(w.kragarmwaagerecht, 0);
            EXPECT_EQ(w.firstkeillose, 0);
            EXPECT_EQ(w.kragarmhoehe, 1);
            EXPECT_EQ(w.hkrlinks, 3);
            EXPECT_EQ(w.lamellendicke, 3);
            EXPECT_EQ(w.firstausrunden, 1);
        }
    }
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
}

TEST(D15, DieKragarmzeileFolgtDenZaehlernUndEinFehlerAendertNichts)
{
    QStringList z = d15(2, 3, "10", "TRUE,0,0,1,x,x,x,1");
    EXPECT_EQ(z.size(), 173 + 8);
    z[172] = QStringLiteral("1,5,2");
    Binderwerte w;
    QString fehler;
    ASSERT_TRUE(d15lesen(z, w, fehler));
    EXPECT_EQ(w.kragarmlinks, 1);
    EXPECT_EQ(w.kragarmrechts, 5);
    EXPECT_EQ(w.kragarmwaagerecht, 1);
    const Binderwerte vorher = w;
    z[12] = QStringLiteral("1,0,sechzig,60,0,0,14,0,9,9,250");
    EXPECT_FALSE(d15lesen(z, w, fehler));
    EXPECT_EQ(w.stuetzweite, vorher.stuetzweite);
    EXPECT_EQ(w.kragarmlinks, 1);
}

// Counts of a damaged file beyond its lines (up to INT32_MAX) point past its end: the file is
// refused, nothing changes.
TEST(D15, ZaehlerJenseitsDerDateiWeisenSieAb)
{
    QFile f(zdtest::fixturePath(QStringLiteral("binder_zaehler_riesig.d15")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList datei = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    for (int zeile : {40, 41}) {
        QStringList z = datei;
        z[40] = QStringLiteral("0");
        z[zeile] = QStringLiteral("2147483647");
        Binderwerte w;
        w.stuetzweite = 3;
        QString fehler;
        EXPECT_FALSE(d15lesen(z, w, fehler)) << zeile;
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei enthält in Zeile "))) << fehler.toStdString();
        EXPECT_EQ(w.stuetzweite, 3) << zeile;
    }
}

// A file cut off at a line end, as a partner file ends (CR LF after its last line): wherever
// the cut falls, the file is refused and nothing changes; the whole file reads.
TEST(D15, AbgeschnitteneDateiWirdAbgewiesen)
{
    const QStringList ganz = d15(2, 3, "10", "TRUE,2,3,1,x,x,x,1");
    const int flaggen = 41 + 11 * 2 + 1 + 3 + 105 + 1 + 4; // 1-based line of the flags
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("b.d15"));
    for (int laenge : {int(ganz.size()), flaggen, flaggen - 1, flaggen - 4, 45, 12}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((ganz.mid(0, laenge).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        f.close();
        QStringList zeilen;
        ASSERT_TRUE(partnerdateilesen(pfad, zeilen));
        EXPECT_EQ(zeilen.size(), laenge);
        Binderwerte w;
        w.stuetzweite = 3;
        QString fehler;
        EXPECT_EQ(d15lesen(zeilen, w, fehler), laenge >= flaggen) << laenge;
        EXPECT_EQ(w.stuetzweite, laenge >= flaggen ? 10 : 3) << laenge;
        if (laenge == flaggen - 1) {
            EXPECT_EQ(fehler, QStringLiteral("Die Datei enthält in Zeile %1 keinen gültigen Wert; es wurde nichts "
                                             "übernommen.").arg(flaggen));
        }
    }
}

TEST(Binder, Typ1FallCIstDasRechteck)
{
    Binderwerte w;
    w.bindertyp = 1;
    w.stuetzweite = 10;
    w.auflagerlinks = w.auflagerrechts = 20;
    w.hoeheha = 60;
    w.binderbreite = 14;
    Binderzeichnung z;
    ASSERT_TRUE(binderkonstruieren(w, z));
    const std::vector<QPointF> soll{{-5100, 0}, {-5100, 600}, {5100, 600}, {5100, 0}};
    EXPECT_EQ(z.umriss, soll);
    ASSERT_GE(z.masse.size(), 4u);
    EXPECT_EQ(z.masse[0].d2.x() - z.masse[0].d1.x(), 10200);
    EXPECT_EQ(z.masse[1].d2.x() - z.masse[1].d1.x(), 200);
    EXPECT_EQ(z.masse[2].d2.x() - z.masse[2].d1.x(), 9800);
    EXPECT_EQ(z.masse[3].d2.x() - z.masse[3].d1.x(), 200);
    w.bindertyp = 7;
    EXPECT_FALSE(binderkonstruieren(w, z));
}

TEST(Binder, GekruemmteTypenHabenIhreBoegen)
{
    Binderwerte w;
    w.stuetzweite = 20;
    w.auflagerlinks = w.auflagerrechts = 20;
    w.hoeheha = 80;
    w.hoehehap = 100;
    w.alphao = 5;
    w.alphau = 10;
    w.radius = 15;
    w.lwa = 300;
    const struct { int typ; std::size_t boegen; } faelle[] = {{2, 2}, {4, 1}, {6, 1}};
    for (const auto &f : faelle) {
        w.bindertyp = f.typ;
        Binderzeichnung z;
        ASSERT_TRUE(binderkonstruieren(w, z));
        EXPECT_EQ(z.boegen.size(), f.boegen) << f.typ;
        EXPECT_GT(z.umriss.size(), 12u) << f.typ;
        for (const QPointF &p : z.umriss)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << f.typ;
    }
}

using BS = modultest::Hauptfenster;

TEST_F(BS, ImportUndZeichnungUeberDenStarter)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    QStringList z = d15(0, 0, "10", "#FALSE#,0,0,#FALSE#,x,x,x,#FALSE#");
    const QString pfad = ordner.filePath(QStringLiteral("b.d15"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(z.join(QStringLiteral("\r\n")).toLatin1());
    }
    nullpunktx = 200;
    nullpunkty = 300;
    massstab = 50;
    einheitenfaktor = 0.001;
    // What reading an architectural dimension leaves behind, and the dimension settings.
    masseingabetext = QStringLiteral("4,00");
    textfarbe3 = 0x123456;
    masshintergrundfarbe = 0x00C0FF;
    masstexthintergrund = 1;
    dialoge.datei(pfad);
    // the text a dimension read before leaves behind is not the beam's
    masseingabetext = QStringLiteral("3,00");
    starter("SpeedButton115")->click();
    // Each dimension line lies on its own row above the beam, in the dimension colour, with the
    // measured length and the dimension background colour.
    // measured along x: the points on the beam's underside, the lines on rows above it
    std::vector<double> gemessen, zeilen;
    for (int i = 1; i <= objektanzahl; ++i) {
        if (objekttypen[i] != otBemassung || !objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt))
            continue;
        const tmessdaten &m = bemassungspool[std::size_t(poolindizes[std::size_t(i)])];
        EXPECT_EQ(m.farbe, 0x123456);
        EXPECT_EQ(m.masstext, QString());
        EXPECT_EQ(m.texthintergrundfarbe, 0x00C0FF);
        if (m.y1 == m.y2 && m.y3 == m.y4) {
            zeilen.push_back(m.y1);
            gemessen.push_back(m.y3);
        }
    }
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(std::count(gemessen.begin(), gemessen.end(), gemessen.front()), qsizetype(gemessen.size()));
    std::sort(zeilen.begin(), zeilen.end());
    EXPECT_NE(zeilen.front(), zeilen.back());
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), gemessen.front()), 0);
    const QString flaeche = BSimport().flaeche > 0 ? zd::allgemeinformat(zd::roundHalfEven(BSimport().flaeche * 100) / 100, QLatin1Char(',')) : QString();
    EXPECT_EQ(flaeche, QStringLiteral("6,12"));
    EXPECT_NEAR(BSimport().volumen, 0.8568, 1e-9);
    int texte = 0, polygone = 0;
    QStringList inhalte;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt)) {
            EXPECT_EQ(markierungen[i], 1);
            texte += objekttypen[i] == otText;
            polygone += objekttypen[i] == otPolygon;
            if (objekttypen[i] == otBemassung) {
                EXPECT_EQ(bemassungspool[poolindizes[i]].masstext, QString()) << i;
            }
        }
    EXPECT_EQ(texte, 2);
    EXPECT_EQ(polygone, 3);
    // Placed 10 units inside the sheet's top-left corner.
    EXPECT_NEAR(bereichxmin, blattlinks + 10, 1e-6);
    EXPECT_NEAR(bereichymin, blattoben + 10, 1e-6);
    // One undo takes back the dimensions and texts only.
    rueckgaengig();
    int nachundo = 0;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt))
            ++nachundo;
    EXPECT_EQ(nachundo, 3);
    // A cancelled second import draws the same beam again.
    dialoge.datei(std::nullopt);
    starter("SpeedButton115")->click();
    EXPECT_NEAR(BSimport().volumen, 0.8568, 1e-9);
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
}

} // namespace
