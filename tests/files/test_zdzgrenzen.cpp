// Drawing files at the edge of what the reader takes: angles out of every range, dimensions that
// collapse on the sheet shift, deep group nesting and long hatch lists. Every file opens in time
// proportional to its size, and what was read comes back unchanged after a save and reopen.
#include "zdztest.h"

#include "core/geometriezugriff.h"
#include "core/wertesicherung.h"
#include "files/zdzintern.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace zdztest;

namespace {

class Zdzgrenzen : public ::testing::Test {
protected:
    void SetUp() override { leer(); }
    zd::TestDialoge dialoge;
};

int anzahl(std::uint8_t typ)
{
    int n = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        n += getobjekttyp(p) == typ && objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt);
    return n;
}

QByteArray fixture(const char *name)
{
    QFile f(zdtest::fixturePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

void stempeln(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

// Saves what is in memory, reads it back into an empty drawing and compares.
void rundlaufgleich(const char *was)
{
    const QStringList vorher = objekte();
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("r.zdz"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("r.zdz"))) << was;
    EXPECT_EQ(sv(objekte()), sv(vorher)) << was;
}

TEST_F(Zdzgrenzen, ArcAnglesOutOfEveryRangeNeitherHangNorSurviveAsNonNumbers)
{
    struct Fall {
        const char *datei;
        int boegen; // the two lines around the arc always stay
    };
    const Fall faelle[] = {
        {"bogen_unendlich.zdz", 0}, // a start angle of +inf is a damaged record
        {"bogen_riesig.zdz", 1},    // 1e30 degrees is brought back in whole turns
    };
    for (const Fall &f : faelle) {
        leer();
        ASSERT_TRUE(zeichnungsdateilesen(fixture(f.datei), QStringLiteral("a.zdz"))) << f.datei;
        EXPECT_EQ(anzahl(otLinie), 2) << f.datei;
        EXPECT_EQ(anzahl(otBogen), f.boegen) << f.datei;
        rundlaufgleich(f.datei);
    }
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // The creators reduce huge angles in one step as well.
    leer();
    const std::int32_t p = bogenvollerzeugen(inzeichnung, 1, 0, 0, 0, 5, 5, -1e30f, 1e30f, 0, 0, 0,
                                             0, 0, QString(), 0, 0, 0);
    ASSERT_GT(p, 0);
    const tbogendaten &r = bogenpool[poolindizes[static_cast<std::size_t>(p)]];
    EXPECT_TRUE(std::fabs(r.startwinkel) < 360 && r.endwinkel - r.startwinkel <= 360)
        << r.startwinkel << ".." << r.endwinkel;
}

std::int32_t erstegruppe()
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otGruppenanfang)
            return p;
    return 0;
}

TEST_F(Zdzgrenzen, AnArcOfAMillionTurnsInAGroupOpensAsAFullCircle)
{
    ASSERT_TRUE(zeichnungsdateilesen(fixture("gruppenbogen_weit.zdz"), QStringLiteral("a.zdz")));
    const std::int32_t g = erstegruppe();
    ASSERT_GT(g, 0);
    const tgruppendaten r = gruppenpool[poolindizes[static_cast<std::size_t>(g)]];

    // The group's extents are those of the arc its angles normalise to (centre 50, 50,
    // radius 20, from 12.5 to 1e12 degrees).
    float s = 12.5f, e = 1e12f;
    bogenwinkelnormalisieren(s, e);
    leer();
    stempeln(gruppenanfangerzeugen());
    stempeln(bogenvollerzeugen(inzeichnung, 7, 0, 50, 50, 20, 20, s, e, 0, 0, 0, 0, 0, QString(), 0, 0, 0));
    stempeln(gruppenendeerzeugen());
    gruppenbereicheberechnen(1);
    const tgruppendaten &soll = gruppenpool[poolindizes[1]];
    EXPECT_EQ(r.xmin, soll.xmin);
    EXPECT_EQ(r.xmax, soll.xmax);
    EXPECT_EQ(r.ymin, soll.ymin);
    EXPECT_EQ(r.ymax, soll.ymax);
    EXPECT_GE(r.xmin, 30);
    EXPECT_LE(r.xmax, 70);
}

TEST_F(Zdzgrenzen, ADimensionCollapsedByTheSheetShiftSurvivesSaveAndReopen)
{
    // An old-format file: its objects are shifted onto the sheet after reading, and the two
    // first points, 1e-30 apart, become one.
    ASSERT_TRUE(zeichnungsdateilesen(fixture("bemassung_blattverschiebung.zei"), QStringLiteral("a.zei")));
    ASSERT_EQ(anzahl(otBemassung), 1);
    const tmessdaten &r = bemassungspool[poolindizes[static_cast<std::size_t>(objektanzahl)]];
    ASSERT_EQ(r.x1, r.x2) << "the fixture no longer collapses the points";
    rundlaufgleich("collapsed dimension");
    EXPECT_EQ(anzahl(otBemassung), 1);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(Zdzgrenzen, EveryFixtureThatOpensComesBackTheSameAfterSaveAndReopen)
{
    // gruppe_leer_altformat.zei: an empty group of an old-format file, whose extents the
    // sheet shift moved (found by fuzzing).
    const QStringList namen = QDir(zdtest::fixturePath(QString())).entryList(QDir::Files);
    ASSERT_TRUE(namen.contains(QStringLiteral("gruppe_leer_altformat.zei")));
    for (const QString &n : namen) {
        // Damaged fixtures report what they lack; every report is taken with OK.
        zd::TestDialoge ok;
        for (int i = 0; i < 8; ++i)
            ok.knopf(zd::Knopf::Ok);
        leer();
        if (!zeichnungsdateilesen(zdtest::fixturePath(n)))
            continue;
        rundlaufgleich(qPrintable(n));
    }
}

TEST_F(Zdzgrenzen, ABorderColourWithoutOtherAreaAttributesSurvivesSaveAndReopen)
{
    // Found by fuzzing: an area record with an empty hatch and no border line came back
    // without its border colour.
    punktanzahl = 0;
    for (const auto &[x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
        ++punktanzahl;
        punktex[punktanzahl] = x;
        punktey[punktanzahl] = y;
    }
    const std::int32_t spline = splineerzeugen(inzeichnung, 3, 0);
    stempeln(spline);
    const std::int32_t polygon = polygonerzeugen(inzeichnung, 3, 0);
    stempeln(polygon);
    const std::int32_t kurve = beziererzeugen(inzeichnung, 3, 0, 0, 0, 1, 1, 2, 1, 3, 0, 0);
    stempeln(kurve);
    for (std::int32_t p : {spline, polygon})
        polygonpool[poolindizes[static_cast<std::size_t>(p)]].randfarbe = 0x123456;
    bezierpool[poolindizes[static_cast<std::size_t>(kurve)]].randfarbe = 0x123456;
    rundlaufgleich("border colour alone");
    EXPECT_EQ(polygonpool[poolindizes[static_cast<std::size_t>(spline)]].randfarbe, 0x123456);
}

TEST_F(Zdzgrenzen, DeepGroupNestingKeepsTheExtentsOfEveryLevel)
{
    constexpr int tiefe = 60000;
    bereichxmin = 0;
    bereichymin = 0;
    bereichxmax = 10;
    bereichymax = 10;
    gruppenname = QStringLiteral("g");
    for (int i = 0; i < tiefe; ++i)
        stempeln(gruppenanfangerzeugen());
    stempeln(linieerzeugen(inzeichnung, 1, 2, -3, 4, 5, 6, 0));
    for (int i = 0; i < tiefe; ++i)
        stempeln(gruppenendeerzeugen());
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("t.zdz"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("t.zdz")));
    ASSERT_EQ(anzahl(otGruppenanfang), tiefe);
    // Every level has the extents of the one line inside.
    for (std::int32_t p : {std::int32_t{1}, std::int32_t{tiefe / 2}, std::int32_t{tiefe}}) {
        ASSERT_EQ(getobjekttyp(p), otGruppenanfang);
        const tgruppendaten &g = gruppenpool[poolindizes[static_cast<std::size_t>(p)]];
        EXPECT_EQ(g.xmin, -3) << p;
        EXPECT_EQ(g.ymin, 4) << p;
        EXPECT_EQ(g.xmax, 5) << p;
        EXPECT_EQ(g.ymax, 6) << p;
    }
}

TEST_F(Zdzgrenzen, OfManyHatchNamesOnlyTheUsedAreKept)
{
    constexpr int n = 40000;
    schraffurnamenzusatz = QStringLiteral("0042");
    QStringList namen;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("h%1()0042").arg(i);
        namen << name;
        // Every second name is used by an arc; the others leave the list on reading.
        if (i % 2 == 0)
            stempeln(bogenvollerzeugen(inzeichnung, 1, 0, i, 0, 5, 5, 0, 90, 0, 0, 0, 0, 0, name,
                                       0, 0, 0));
    }
    bildschraffurnamen = namen;
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("t.zdz"));
    leer();
    zd::TestDialoge stumm;
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("t.zdz")));
    ASSERT_EQ(bildschraffurnamen.size(), n / 2);
    EXPECT_EQ(bildschraffurnamen.front(), QStringLiteral("h0()0042"));
    EXPECT_EQ(bildschraffurnamen.back(), QStringLiteral("h%1()0042").arg(n - 2));
}

} // namespace

namespace {

TEST(Zdzdateien, AFileThatCannotBeReadIsReportedWithItsReasonAndChangesNothing)
{
    QTemporaryDir ordner;
    const QString riesig = ordner.filePath(QStringLiteral("riesig.zdz"));
    {
        // Sparse: takes no room on disk.
        QFile f(riesig);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x06ZEI.01", 7);
        ASSERT_TRUE(f.resize(qint64{2} << 30));
    }
    QDir(ordner.path()).mkdir(QStringLiteral("plan.zdz"));
    struct Fall {
        QString datei;
        const char *meldung;
    };
    const Fall faelle[] = {
        {ordner.filePath(QStringLiteral("plan.zdz")), "ist ein Ordner und keine Zeichnung."},
        {riesig, "ist mit 2048 MB zu groß für eine Zeichnung."},
    };
    for (const Fall &f : faelle) {
        zd::TestDialoge dialoge;
        dialoge.knopf(zd::Knopf::Ok);
        leer();
        stempeln(linieerzeugen(inzeichnung, 1, 2, 3, 4, 5, 6, 0));
        const QStringList vorher = objekte() + tabellen();
        EXPECT_FALSE(zeichnungsdateilesen(f.datei));
        EXPECT_EQ(ladefehler, 1);
        EXPECT_EQ(ladenabgebrochen, 1) << "a refused file replaces no drawing";
        EXPECT_EQ(sv(objekte() + tabellen()), sv(vorher));
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        EXPECT_TRUE(dialoge.meldungen().front().endsWith(QString::fromUtf8(f.meldung)))
            << dialoge.meldungen().front().toStdString();
    }
}

// A drawing far larger than a page of memory reads from its file as from its bytes, and an
// empty file is refused as empty bytes are.
TEST(Zdzdateien, AFileOnDiskReadsAsItsBytes)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.zdz"));
    leer();
    for (int i = 0; i < 70000; ++i)
        stempeln(linieerzeugen(inzeichnung, i % 5, 0, i * 0.25, 1, i * 0.25 + 2, 3, 0));
    ASSERT_TRUE(zeichnungsdateischreiben(pfad));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    leer();
    ASSERT_TRUE(zeichnungsdateilesen(bytes, QStringLiteral("gross.zdz")));
    const QStringList ausbytes = tabellen();
    const QByteArray wiederausbytes = zeichnungsdateibytes(QStringLiteral("gross.zdz"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(pfad));
    EXPECT_EQ(objektanzahl, 70000);
    EXPECT_EQ(sv(tabellen()), sv(ausbytes));
    EXPECT_TRUE(zeichnungsdateibytes(QStringLiteral("gross.zdz")) == wiederausbytes);

    const QString leerdatei = ordner.filePath(QStringLiteral("leer.zdz"));
    QFile(leerdatei).open(QIODevice::WriteOnly);
    for (const bool vondatei : {true, false}) {
        zd::TestDialoge dialoge;
        dialoge.knopf(zd::Knopf::Ok);
        leer();
        EXPECT_FALSE(vondatei ? zeichnungsdateilesen(leerdatei)
                              : zeichnungsdateilesen(QByteArray(), QStringLiteral("leer.zdz")));
        EXPECT_EQ(ladefehler, 1);
        EXPECT_EQ(dialoge.meldungen(),
                  QStringList{QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!")});
    }
}

// The names the unnamed layers and sub-layers of the objects read get are the same however
// the objects are walked: a drawing large enough to be walked in parts side by side is named as
// by one walk, whichever part an object lies in.
TEST(Zdzdateien, UnnamedLayersOfALargeDrawingAreNamedAsByOneWalk)
{
    const auto anfangsnamen = [] {
        for (int l = 1; l <= kMaxPlanteile; ++l) {
            planteilfolien[l] = 0;
            for (int f = 0; f <= kMaxFolien; ++f)
                (f == 0 ? planteilnamen[l] : foliennamen[l][f]).clear();
        }
        planteilnamen[3] = QStringLiteral("Drei");
        foliennamen[3][2] = QStringLiteral("Zwei");
        planteilnamen[7] = QStringLiteral("Sieben");
    };
    const auto namen = [] {
        QStringList z;
        for (int l = 1; l <= kMaxPlanteile; ++l) {
            if (!planteilnamen[l].isEmpty() || planteilfolien[l] != 0)
                z << QStringLiteral("%1 %2/%3").arg(l).arg(planteilnamen[l]).arg(planteilfolien[l]);
            for (int f = 1; f <= kMaxFolien; ++f)
                if (!foliennamen[l][f].isEmpty())
                    z << QStringLiteral("%1.%2 %3").arg(l).arg(f).arg(foliennamen[l][f]);
        }
        return z;
    };
    leer();
    constexpr int n = 120000;
    std::vector<std::int32_t> p(n + 1);
    for (int i = 1; i <= n; ++i) {
        p[i] = linieerzeugen(inzeichnung, 1, 0, i * 0.01, 0, i * 0.01, 5, 0);
        stempeln(p[i]);
        tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p[i])]];
        r.planteil = 3;
        r.folie = 2;
    }
    // Single objects elsewhere, at the ends of the drawing and of its quarters and thirds. 0 is
    // read as 1; what lies beyond the tables is no layer or sub-layer.
    struct Paar {
        int stelle, planteil, folie;
    };
    const Paar einzeln[] = {
        {1, 200, 100},       {2, 3, 9},      {n / 4, 201, 250},      {n / 4 + 1, 7, 250},
        {n / 3, 202, 0},     {n / 3 + 1, 0, 5},  {n / 2, 203, 251},  {n / 2 + 1, 251, 4},
        {2 * n / 3, 204, 1}, {2 * n / 3 + 1, 250, 249}, {3 * n / 4 + 1, 205, 103}, {n, 206, 104},
    };
    for (const Paar &e : einzeln) {
        tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p[e.stelle])]];
        r.planteil = static_cast<std::uint8_t>(e.planteil);
        r.folie = static_cast<std::uint8_t>(e.folie);
    }

    QStringList benannt[2];
    for (const bool einzeln : {true, false}) {
        anfangsnamen();
        const zd::Wertesicherung schalter(zdzfeldweiselesen);
        zdzfeldweiselesen = einzeln;
        // the first object lies before the objects read
        zdz::ebenenbenennen(2);
        benannt[einzeln] = namen();
    }
    EXPECT_EQ(sv(benannt[false]), sv(benannt[true]));
    const QStringList erwartet = {
        "1 Ebene 1/1",           "1.5 Unterebene 5",      "3 Drei/0",
        "3.2 Zwei",              "3.9 Unterebene 9",      "7 Sieben/0",
        "7.250 Unterebene 250",  "201 Ebene 201/1",       "201.250 Unterebene 250",
        "202 Ebene 202/1",       "202.1 Unterebene 1",    "203 Ebene 203/1",
        "204 Ebene 204/1",       "204.1 Unterebene 1",    "205 Ebene 205/1",
        "205.103 Unterebene 103", "206 Ebene 206/1",      "206.104 Unterebene 104",
        "250 Ebene 250/1",       "250.249 Unterebene 249",
    };
    EXPECT_EQ(sv(benannt[false]), sv(erwartet));
}

} // namespace
