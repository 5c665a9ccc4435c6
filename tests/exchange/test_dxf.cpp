#include <gtest/gtest.h>

#ifdef __unix__
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "exchange/austausch.h"
#include "exchange/dxf.h"
#include "exchange/dxfgemeinsam.h"
#include "exchange/dxftext.h"
#include "exchange/dxfzerleger.h"
#include "core/wertesicherung.h"
#include "common/dxfvergleich.h"
#include "common/ohnefaeden.h"
#include "common/testutil.h"
#include "core/attributzugriff.h"
#include "platform/cp1252.h"
#include "core/hauptfensterzustand.h"
#include "render/schraffurrender.h"
#include "files/zdzdatei.h"
#include "files/einstellungsgruppen.h"
#include "layers/ebenen.h"
#include "platform/testdialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>
#include <random>

namespace {

void zeichnungneu()
{
    systemtexteladen();
    kerninitialisieren();
    undoruecksetzen();
    for (int l = 0; l <= kMaxPlanteile; ++l) {
        planteilnamen[l].clear();
        planteilmassstaebe[l] = 0;
        for (int s = 0; s <= kMaxFolien; ++s)
            foliennamen[l][s].clear();
    }
    planteilnamen[1] = QStringLiteral("Ebene 1");
    foliennamen[1][1] = QStringLiteral("Unterebene 1");
    aktivesplanteil = 1;
    aktivefolie = 1;
    massstab = 100;
    einheitenfaktor = 0.001; // metres
    nullpunktx = 4915;
    nullpunkty = 5128;
    aktuellerlinienstil = 1;
    aktuellerstift = 0;
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.1 * i;
    dxfschraffur = dxfhilfslinien = dxfunsichtbar = 1;
    // A dimension made here takes the typed text as its value; the tool clears it before each
    // new one, and a drawing read or a dimension's reading before leaves one behind.
    masseingabetext.clear();
    undoschritt();
}

std::int32_t gestempelt(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    return p;
}

// An ASCII DXF from group-code pairs, with the end mark.
QByteArray dxf(std::initializer_list<const char *> zeilen, bool ende = true)
{
    QByteArray b;
    for (const char *z : zeilen)
        b += QByteArray(z) + "\n";
    if (ende)
        b += "0\nEOF\n";
    return b;
}

// The same without the end mark.
QByteArray dxfohneende(std::initializer_list<const char *> zeilen) { return dxf(zeilen, false); }

template <typename T> const T &datensatz(std::int32_t p);
template <> const tliniendaten &datensatz(std::int32_t p) { return linienpool[poolindizes[std::size_t(p)]]; }
template <> const tbogendaten &datensatz(std::int32_t p) { return bogenpool[poolindizes[std::size_t(p)]]; }
template <> const Tpolygondaten &datensatz(std::int32_t p) { return polygonpool[poolindizes[std::size_t(p)]]; }
template <> const Tbezierdaten &datensatz(std::int32_t p) { return bezierpool[poolindizes[std::size_t(p)]]; }
template <> const Tfliestextdaten &datensatz(std::int32_t p) { return textpool[poolindizes[std::size_t(p)]]; }

struct Dxf : ::testing::Test {
    zd::TestDialoge dialoge;
    void SetUp() override { zeichnungneu(); }
};

// Making room for the file's objects in a large drawing copies only the marks that hold
// something: the pages of those that are zero throughout stay without memory.
TEST_F(Dxf, ReadingIntoALargeDrawingLeavesItsZeroMarksWithoutMemory)
{
    // Short of the list's next growth step, with a file whose size promises more objects than
    // the arrays have room for: the reading makes room, and nothing else moves them.
    positionsfelder([](auto &v) { v.shrink_to_fit(); }); // as a fresh program has them
    for (int i = 0; i < 130000; ++i)
        gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900 + i % 500, 5000, 4901 + i % 500, 5001, 0));
    const auto belegt = [](const auto &v) {
        const std::uintptr_t seite = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto a = reinterpret_cast<std::uintptr_t>(v.data()) / seite * seite;
        const auto e = reinterpret_cast<std::uintptr_t>(v.data() + v.size());
        std::vector<unsigned char> seiten((e - a + seite - 1) / seite);
        if (mincore(reinterpret_cast<void *>(a), e - a, seiten.data()) != 0)
            return std::size_t(-1);
        return std::size_t(std::count_if(seiten.begin(), seiten.end(), [](unsigned char c) { return c & 1; }));
    };
    const void *vorher = fangkandidaten.data();
    QByteArray text = "999\n" + QByteArray(400000, 'x') + "\n" + dxf({"0", "SECTION", "2", "ENTITIES"}, false);
    for (int i = 0; i < 100; ++i)
        text += "0\nLINE\n8\nNeu\n10\n" + QByteArray::number(i) + "\n20\n0\n11\n" + QByteArray::number(i) + "\n21\n1\n";
    text += "0\nENDSEC\n0\nEOF\n";
    const Dxfergebnis r = dxfeinlesen(text, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    ASSERT_EQ(r.objekte, 100);
    ASSERT_NE(fangkandidaten.data(), vorher) << "the reading made room";
    EXPECT_EQ(belegt(fangkandidaten), 0u);
    EXPECT_EQ(belegt(gruppenauswahlsicherung), 0u);
    EXPECT_GT(belegt(objekttypen), 30u) << "the types of the drawing came along";
    EXPECT_EQ(objekttypen[130000], otLinie);
    EXPECT_EQ(objekttypen[130100], otLinie);
}

// Everything the writer writes comes back with its stored coordinates, layer names and
// attributes when read into a new drawing of the same scale and origin.
TEST_F(Dxf, AnExportReadBackGivesTheSameObjects)
{
    planteilnamen[2] = QStringLiteral("Wände");
    foliennamen[2][1] = QStringLiteral("Unterebene 1");
    aktivesplanteil = 2;
    aktuellerstift = 5; // a standard width
    aktuellerlinienstil = 2;
    gestempelt(linieerzeugen(inzeichnung, 0x0000FF, 0, 4920, 5100, 4990.5, 5050.25, 0));
    aktuellerlinienstil = 1;
    aktuellerstift = 0;
    aktivesplanteil = 1;
    gestempelt(bogenerzeugen(inzeichnung, 0x00FF00, 0, 4950, 5080, 12.5, 12.5, 30, 120, 0, 0));
    gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4960, 5070, 7, 7, 0, 360, 0, 0));
    gestempelt(bogenerzeugen(inzeichnung, 0x123456, 0, 4970, 5060, 20, 8, 10, 200, 35, 0));
    const double px[] = {4930, 4940, 4955, 4930}, py[] = {5110, 5090, 5105, 5110};
    for (int i = 0; i < 4; ++i)
        punktex[i + 1] = px[i], punktey[i + 1] = py[i];
    punktanzahl = 4;
    gestempelt(polygonerzeugen(inzeichnung, 0xFF0000, 0)); // closed
    for (int i = 0; i < 3; ++i)
        punktex[i + 1] = px[i] + 50, punktey[i + 1] = py[i];
    punktanzahl = 3;
    gestempelt(polygonerzeugen(inzeichnung, 0, 0)); // open
    for (int i = 0; i < 5; ++i)
        punktex[i + 1] = 4900 + 10 * i, punktey[i + 1] = 5000 + (i % 2) * 7;
    punktanzahl = 5;
    gestempelt(splineerzeugen(inzeichnung, 0, 0));
    gestempelt(beziererzeugen(inzeichnung, 0, 0, 4900, 5000, 4910, 4990, 4930, 4990, 4940, 5000, 0));
    textzeilen[1] = QStringLiteral("Wohnzimmer");
    textzeilen[2] = QStringLiteral("24,5 m²");
    textzeilenstile[1] = QString(10, QLatin1Char('a'));
    textzeilenstile[2] = QString(7, QLatin1Char('a'));
    gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 2, 4925, 5040, 30, 3.5f, 15, 0, 0x000080, 0, 0, 0, 0, 0));
    for (int i = 0; i < 5; ++i)
        punktex[i + 1] = 4900 + 10 * i, punktey[i + 1] = 5020 + (i % 2) * 7;
    punktanzahl = 5;
    const std::int32_t durch = gestempelt(splineerzeugen(inzeichnung, 0, 0));
    polygonpool[poolindizes[std::size_t(durch)]].splineart = 1; // through its points
    const std::int32_t vorher = objektanzahl;
    const QByteArray text = dxfbytes();
    ASSERT_FALSE(text.isEmpty());
    // a line leaves out the pairs that only say what the format takes when they are missing
    const qsizetype kopf = text.indexOf("100\nAcDbEntity\n", text.indexOf("\nLINE\n  5\n"));
    ASSERT_GT(kopf, 0);
    EXPECT_EQ(text.mid(kopf, text.indexOf("  0\n", kopf) - kopf),
              QByteArray("100\nAcDbEntity\n  8\nW\xE4nde\n420\n16711680\n370\n50\n  6\nZD_STIL2\n100\nAcDbLine\n"
                         " 10\n500.0\n 20\n2800.0\n 11\n7550.0\n 21\n7775.0\n"));

    // the source objects, to compare
    std::vector<std::uint8_t> typen(objekttypen.begin() + 1, objekttypen.begin() + 1 + vorher);
    const tliniendaten linie = datensatz<tliniendaten>(1);
    const tbogendaten bogen = datensatz<tbogendaten>(2), ellipse = datensatz<tbogendaten>(4);
    const Tpolygondaten zu = datensatz<Tpolygondaten>(5), offen = datensatz<Tpolygondaten>(6), spline = datensatz<Tpolygondaten>(7),
                        durchpunkte = datensatz<Tpolygondaten>(durch);
    const Tbezierdaten bezier = datensatz<Tbezierdaten>(8);

    zeichnungneu();
    const Dxfergebnis r = dxfeinlesen(text, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    ASSERT_EQ(objektanzahl, vorher);
    for (std::int32_t p = 1; p <= vorher; ++p)
        EXPECT_EQ(objekttypen[std::size_t(p)], typen[std::size_t(p - 1)]) << p;
    // layers in order of appearance, after the named layer 1
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Wände"));
    EXPECT_EQ(planteilnamen[3], QStringLiteral("Ebene 1"));
    EXPECT_EQ(planteilversatz, 2);

    const tliniendaten &l = datensatz<tliniendaten>(1);
    EXPECT_NEAR(l.x1, linie.x1, 1e-9);
    EXPECT_NEAR(l.y1, linie.y1, 1e-9);
    EXPECT_NEAR(l.x2, linie.x2, 1e-9);
    EXPECT_NEAR(l.y2, linie.y2, 1e-9);
    EXPECT_EQ(l.farbe, 0x0000FF);
    EXPECT_EQ(l.planteil, 2);
    EXPECT_EQ(l.stift, 5);
    EXPECT_EQ(l.linienstil, 2);

    const tbogendaten &b = datensatz<tbogendaten>(2);
    EXPECT_NEAR(b.mittex, bogen.mittex, 1e-9);
    EXPECT_NEAR(b.radiusx, 12.5, 1e-9);
    EXPECT_NEAR(b.startwinkel, 30, 1e-4);
    EXPECT_NEAR(b.endwinkel, 120, 1e-4);
    EXPECT_EQ(b.farbe, 0x00FF00);
    EXPECT_EQ(b.planteil, 3);
    const tbogendaten &k = datensatz<tbogendaten>(3);
    EXPECT_EQ(k.startwinkel, 0);
    EXPECT_EQ(k.endwinkel, 360);
    const tbogendaten &e = datensatz<tbogendaten>(4);
    EXPECT_NEAR(e.radiusx, ellipse.radiusx, 1e-9);
    EXPECT_NEAR(e.radiusy, ellipse.radiusy, 1e-9);
    EXPECT_NEAR(e.drehung, 35, 1e-4);
    EXPECT_NEAR(e.startwinkel, 10, 1e-4);
    EXPECT_NEAR(e.endwinkel, 200, 1e-4);
    EXPECT_EQ(e.farbe, 0x123456);

    for (const auto &[p, quelle] : {std::pair{5, &zu}, std::pair{6, &offen}, std::pair{7, &spline}, std::pair{durch, &durchpunkte}}) {
        const Tpolygondaten &d = datensatz<Tpolygondaten>(p);
        ASSERT_EQ(d.punktanzahl, quelle->punktanzahl) << p;
        EXPECT_EQ(d.splineart, quelle->splineart) << p;
        for (int i = 1; i <= d.punktanzahl; ++i) {
            EXPECT_NEAR(d.x[std::size_t(i)], quelle->x[std::size_t(i)], 1e-9) << p << " " << i;
            EXPECT_NEAR(d.y[std::size_t(i)], quelle->y[std::size_t(i)], 1e-9) << p << " " << i;
        }
    }
    const Tbezierdaten &z = datensatz<Tbezierdaten>(8);
    EXPECT_NEAR(z.x2, bezier.x2, 1e-9);
    EXPECT_NEAR(z.y3, bezier.y3, 1e-9);
    const Tfliestextdaten &t = datensatz<Tfliestextdaten>(9);
    EXPECT_EQ(t.zeilenanzahl, 2);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Wohnzimmer"));
    EXPECT_EQ(t.zeilen[2], QStringLiteral("24,5 m²"));
    EXPECT_NEAR(t.x, 4925, 1e-9);
    EXPECT_NEAR(t.y, 5040, 1e-9);
    EXPECT_NEAR(t.texthoehe, 3.5, 1e-6);
    EXPECT_NEAR(t.winkel, 15, 1e-4);
    EXPECT_EQ(t.textfarbe, 0x000080);
    // the whole import is one undo step
    rueckgaengig();
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        EXPECT_FALSE(objektvorhanden(erzeugungsschritte[std::size_t(p)], aktuellerundoschritt)) << p;
}

// A file of several megabytes is read in blocks: entities cut by a block's end, and one
// polyline larger than a block, come back whole, from bytes and from a file; refused at its
// end, it takes back every object and layer it had placed.
TEST_F(Dxf, ALargeFileReadInBlocksGivesTheSameObjectsOrNothing)
{
    planteilnamen[2] = QStringLiteral("Bestand");
    std::mt19937 zufall(45);
    std::uniform_real_distribution<double> ort(4900, 5900);
    auto linien = [&](int n) {
        for (int i = 0; i < n; ++i) {
            aktivesplanteil = std::uint8_t(1 + i % 2);
            const double x = ort(zufall), y = ort(zufall);
            gestempelt(linieerzeugen(inzeichnung, i % 7, 0, x, y, x + 3, y - 2, 0));
        }
    };
    linien(12000);
    punktanzahl = 30000;
    for (int i = 1; i <= punktanzahl; ++i)
        punktex[i] = 4900 + i * 0.01, punktey[i] = 5000 + (i % 3);
    gestempelt(polygonerzeugen(inzeichnung, 0, 0));
    linien(12000);
    const std::int32_t n = objektanzahl;
    std::vector<tliniendaten> vorher;
    for (std::int32_t p = 1; p <= n; ++p)
        if (objekttypen[std::size_t(p)] == otLinie)
            vorher.push_back(datensatz<tliniendaten>(p));
    const QByteArray text = dxfbytes();
    ASSERT_GT(text.size(), 4 << 20);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.dxf"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    for (const bool ausdatei : {false, true}) {
        zeichnungneu();
        const Dxfergebnis r = ausdatei ? dxfeinlesen(pfad, true) : dxfeinlesen(text, true);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        ASSERT_EQ(objektanzahl, n) << ausdatei;
        EXPECT_EQ(planteilnamen[2], QStringLiteral("Ebene 1"));
        EXPECT_EQ(planteilnamen[3], QStringLiteral("Bestand"));
        std::size_t k = 0;
        for (std::int32_t p = 1; p <= n; ++p) {
            if (objekttypen[std::size_t(p)] == otPolygon) {
                const Tpolygondaten &d = datensatz<Tpolygondaten>(p);
                ASSERT_EQ(d.punktanzahl, 30000);
                EXPECT_NEAR(d.x[30000], 4900 + 300.0, 1e-9);
                EXPECT_NEAR(d.y[29999], 5002, 1e-9);
                continue;
            }
            ASSERT_LT(k, vorher.size());
            const tliniendaten &l = datensatz<tliniendaten>(p), &q = vorher[k++];
            ASSERT_NEAR(l.x1, q.x1, 1e-9) << p;
            ASSERT_NEAR(l.y2, q.y2, 1e-9) << p;
            ASSERT_EQ(l.planteil, q.planteil == 1 ? 2 : 3) << p;
            ASSERT_EQ(l.farbe, q.farbe) << p;
        }
        EXPECT_EQ(k, vorher.size());
    }

    // cut off before its end mark, or broken near it: nothing stays
    QByteArray kaputt = text;
    kaputt.insert(kaputt.size() - 200, "x\nLINE\n");
    for (const QByteArray &d : {text.left(text.size() - 8), kaputt}) {
        zeichnungneu();
        gestempelt(linieerzeugen(inzeichnung, 0, 0, 1, 2, 3, 4, 0));
        planteilfolien[2] = 4;
        const Dxfergebnis r = dxfeinlesen(d, true);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.fehler.isEmpty());
        ASSERT_EQ(objektanzahl, 1);
        EXPECT_EQ(listenende, 1);
        EXPECT_EQ(datensatz<tliniendaten>(1).x2, 3);
        EXPECT_TRUE(planteilnamen[2].isEmpty());
        EXPECT_TRUE(planteilnamen[3].isEmpty());
        EXPECT_EQ(planteilfolien[2], 4);
    }
}

TEST_F(Dxf, HandMadeEntitiesAreTakenAsTheFileGivesThem)
{
    // metres in the file, 1:100 on paper: 1 m is 10 mm on the sheet
    const QByteArray d = dxf({
        "0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "6", "0", "ENDSEC",
        "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "1",
        "0", "LAYER", "2", "Achsen", "70", "0", "62", "1", "6", "CONTINUOUS", "0", "ENDTAB", "0", "ENDSEC",
        "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "8", "0", "2", "Stuetze", "70", "0", "10", "0", "20", "0", "30", "0",
        "0", "LINE", "8", "0", "62", "0", "10", "0", "20", "0", "30", "0", "11", "1", "21", "0", "31", "0",
        "0", "ENDBLK", "8", "0",
        "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "LINE", "8", "Achsen", "62", "256", "10", "0", "20", "0", "30", "0", "11", "2", "21", "0", "31", "0",
        "0", "LWPOLYLINE", "8", "Achsen", "62", "3", "90", "2", "70", "0", "10", "0", "20", "0", "42", "1", "10", "2", "20", "0",
        "0", "INSERT", "8", "Achsen", "62", "5", "2", "Stuetze", "10", "1", "20", "1", "30", "0", "41", "2", "42", "2", "50", "90",
        "0", "TEXT", "8", "Achsen", "10", "0", "20", "0", "30", "0", "40", "0.5", "1", "Achse A", "50", "90",
        "0", "SOLID", "8", "Achsen", "10", "0", "20", "0", "11", "1", "21", "0", "12", "0", "22", "1", "13", "1", "23", "1",
        "0", "ENDSEC",
    });
    const Dxfergebnis r = dxfeinlesen(d, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Achsen"));
    ASSERT_EQ(objektanzahl, 7); // line, polyline, group begin, line, group end, text, area

    const tliniendaten &l = datensatz<tliniendaten>(1);
    EXPECT_NEAR(l.x1, nullpunktx, 1e-9);
    EXPECT_NEAR(l.x2, nullpunktx + 20, 1e-9); // 2 m at 1:100
    EXPECT_NEAR(l.y2, nullpunkty, 1e-9);
    EXPECT_EQ(l.farbe, 0x0000FF);              // red from the layer (BYLAYER)

    // a bulge of 1 is a half circle above... below the chord: its middle point is 1 m off it
    const Tpolygondaten &p = datensatz<Tpolygondaten>(2);
    ASSERT_GE(p.punktanzahl, 10);
    EXPECT_NEAR(p.x[1], nullpunktx, 1e-9);
    EXPECT_NEAR(p.x[p.punktanzahl], nullpunktx + 20, 1e-9);
    double weitester = 0;
    for (int i = 1; i <= p.punktanzahl; ++i) {
        const double abstand = std::hypot(p.x[std::size_t(i)] - (nullpunktx + 10), p.y[std::size_t(i)] - nullpunkty);
        EXPECT_NEAR(abstand, 10, 1e-9) << i;
        weitester = std::max(weitester, std::fabs(p.y[std::size_t(i)] - nullpunkty));
    }
    EXPECT_NEAR(weitester, 10, 1e-9);
    EXPECT_EQ(p.farbe, 0x00FF00);

    // the block, scaled 2 and turned 90° at (1, 1): its line runs from (1, 1) to (1, 3)
    EXPECT_EQ(objekttypen[3], otGruppenanfang);
    EXPECT_EQ(objekttypen[5], otGruppenende);
    const tliniendaten &s = datensatz<tliniendaten>(4);
    EXPECT_NEAR(s.x1, nullpunktx + 10, 1e-9);
    EXPECT_NEAR(s.y1, nullpunkty - 10, 1e-9);
    EXPECT_NEAR(s.x2, nullpunktx + 10, 1e-9);
    EXPECT_NEAR(s.y2, nullpunkty - 30, 1e-9);
    EXPECT_EQ(s.farbe, 0xFF0000); // blue of the insert (BYBLOCK)

    const Tfliestextdaten &t = datensatz<Tfliestextdaten>(6);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Achse A"));
    EXPECT_NEAR(t.texthoehe, 5, 1e-6);
    EXPECT_NEAR(t.winkel, 90, 1e-4);
    EXPECT_GT(t.breite, 0);

    const Tpolygondaten &f = datensatz<Tpolygondaten>(7);
    EXPECT_LE(f.linienstil, 0); // filled
    ASSERT_GE(f.punktanzahl, 4);
    // the crosswise corners of a solid go round the outline: (0,0) (1,0) (1,1) (0,1)
    EXPECT_NEAR(f.x[3], nullpunktx + 10, 1e-9);
    EXPECT_NEAR(f.y[3], nullpunkty - 10, 1e-9);
    EXPECT_NEAR(f.x[4], nullpunktx, 1e-9);
}

// Entities that take their line type and weight from their layer get the layer table's, as
// other programs draw them; an entity's own type and weight stay its own.
TEST_F(Dxf, LineTypesAndWeightsByLayerAreTheLayersOwn)
{
    const QByteArray d = dxf({
        "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "1",
        "0", "LAYER", "2", "Achsen", "70", "0", "62", "1", "6", "DASHED", "370", "50", "0", "ENDTAB", "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "LINE", "8", "Achsen", "10", "0", "20", "0", "11", "2", "21", "0",
        "0", "LINE", "8", "Achsen", "6", "BYLAYER", "370", "-1", "10", "0", "20", "1", "11", "2", "21", "1",
        "0", "ARC", "8", "Achsen", "10", "0", "20", "0", "40", "1", "50", "0", "51", "90",
        "0", "LINE", "8", "Achsen", "6", "CONTINUOUS", "370", "30", "10", "0", "20", "2", "11", "2", "21", "2",
        "0", "ENDSEC",
    });
    ASSERT_TRUE(dxfeinlesen(d, true).ok);
    ASSERT_EQ(objektanzahl, 4);
    const int gestrichelt = zd::dxf::linienstilvon("DASHED");
    ASSERT_NE(gestrichelt, zd::dxf::linienstilvon("CONTINUOUS"));
    for (int p : {1, 2}) {
        EXPECT_EQ(datensatz<tliniendaten>(p).linienstil, gestrichelt) << p;
        EXPECT_EQ(datensatz<tliniendaten>(p).stift, 5) << p; // 0.5 mm
    }
    EXPECT_EQ(datensatz<tbogendaten>(3).linienstil, gestrichelt);
    EXPECT_EQ(datensatz<tbogendaten>(3).stift, 5);
    EXPECT_EQ(datensatz<tliniendaten>(4).linienstil, zd::dxf::linienstilvon("CONTINUOUS"));
    EXPECT_EQ(datensatz<tliniendaten>(4).stift, 3);
}

// A layer the file's author switched off or froze comes in as a new layer that is not among the
// chosen ones, with its colour; the export writes it off (a negative colour), or frozen where it
// came frozen, when hidden layers are asked for, so it comes back as it was.
TEST_F(Dxf, LayersOffOrFrozenInTheFileComeInHiddenAndGoOutOffOrFrozen)
{
    const zd::Wertesicherung sicherung(planteilanzeige, planteilsichtbar[1]);
    planteilsichtbar[1] = 0; // a layer the drawing had keeps its state
    const QByteArray d = dxf({
        "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "4",
        "0", "LAYER", "2", "An", "70", "0", "62", "1",
        "0", "LAYER", "2", "Aus", "70", "0", "62", "-1",
        "0", "LAYER", "2", "Gefroren", "70", "1", "62", "3",
        "0", "LAYER", "2", "Beides", "70", "1", "62", "-5",
        "0", "LAYER", "2", "Nurneu", "70", "2", "62", "4", // frozen in new viewports only
        "0", "ENDTAB", "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "LINE", "8", "An", "10", "0", "20", "0", "11", "1", "21", "0",
        "0", "LINE", "8", "Aus", "10", "0", "20", "1", "11", "1", "21", "1",
        "0", "LINE", "8", "Gefroren", "10", "0", "20", "2", "11", "1", "21", "2",
        "0", "LINE", "8", "Beides", "10", "0", "20", "3", "11", "1", "21", "3",
        "0", "LINE", "8", "Nurneu", "10", "0", "20", "4", "11", "1", "21", "4",
        "0", "LINE", "8", "Ohnetabelle", "10", "0", "20", "5", "11", "1", "21", "5",
        "0", "ENDSEC",
    });
    const std::map<std::string, std::uint8_t> erwartet{{"An", 1}, {"Aus", 0}, {"Gefroren", 2}, {"Beides", 2},
                                                   {"Nurneu", 1}, {"Ohnetabelle", 1}};
    const auto sichtbarkeit = [] {
        std::map<std::string, std::uint8_t> s;
        for (int l = 2; l <= kMaxPlanteile; ++l)
            if (!planteilnamen[l].isEmpty())
                s[planteilnamen[l].toStdString()] = planteilsichtbar[l];
        return s;
    };
    ASSERT_TRUE(dxfeinlesen(d, true).ok);
    EXPECT_EQ(sichtbarkeit(), erwartet);
    EXPECT_EQ(planteilsichtbar[1], 0);
    EXPECT_EQ(datensatz<tliniendaten>(2).farbe, 0x0000FF); // red by layer: an off layer keeps its colour
    EXPECT_EQ(datensatz<tliniendaten>(4).farbe, 0xFF0000);

    aktivesplanteil = 1;
    const auto wert = [](const QByteArray &text, const char *name, const char *code) {
        const qsizetype n = text.indexOf("\n  2\n" + QByteArray(name) + "\n");
        const qsizetype c = text.indexOf(QByteArray(code), n);
        return n < 0 || c < 0 ? QByteArray("fehlt") : text.mid(c + 5, text.indexOf('\n', c + 5) - c - 5);
    };
    const auto farbe = [&](const QByteArray &text, const char *name) { return wert(text, name, "\n 62\n"); };
    const auto flaggen = [&](const QByteArray &text, const char *name) { return wert(text, name, "\n 70\n"); };
    // Shown alone or all shown, no layer is left out by choice: every one goes out on.
    for (const std::uint8_t anzeige : {0, 1}) {
        planteilanzeige = anzeige;
        const QByteArray text = dxfbytes();
        for (const char *name : {"An", "Aus", "Gefroren", "Beides", "Ohnetabelle"}) {
            EXPECT_EQ(farbe(text, name), "7") << int(anzeige) << ' ' << name;
            EXPECT_EQ(flaggen(text, name), "0") << int(anzeige) << ' ' << name;
        }
    }
    planteilanzeige = 2;
    const QByteArray text = dxfbytes();
    EXPECT_EQ(farbe(text, "An"), "7");
    EXPECT_EQ(farbe(text, "Aus"), "-7");
    EXPECT_EQ(flaggen(text, "Aus"), "0");
    for (const char *name : {"Gefroren", "Beides"}) {
        EXPECT_EQ(flaggen(text, name), "1") << name;
        EXPECT_EQ(farbe(text, name), "7") << name;
    }
    EXPECT_EQ(farbe(text, "Ohnetabelle"), "7");
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(text, true).ok);
    EXPECT_EQ(sichtbarkeit(), erwartet);
}

TEST_F(Dxf, MergingPutsEverythingOnTheActiveLayer)
{
    planteilnamen[2] = QStringLiteral("Bestand");
    aktivesplanteil = 2;
    const QByteArray d = dxf({"0", "SECTION", "2", "ENTITIES",
                              "0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1", "21", "1",
                              "0", "CIRCLE", "8", "B", "10", "0", "20", "0", "40", "1",
                              "0", "ENDSEC"});
    const Dxfergebnis r = dxfeinlesen(d, false);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    EXPECT_EQ(planteilversatz, 2);
    EXPECT_TRUE(planteilnamen[3].isEmpty());
    EXPECT_EQ(datensatz<tliniendaten>(1).planteil, 2);
    EXPECT_EQ(datensatz<tbogendaten>(2).planteil, 2);
    EXPECT_EQ(aktivesplanteil, 2); // the current attributes are back
}

// Damaged and hostile files give a message and change nothing.
TEST_F(Dxf, DamagedOrHostileFilesChangeNothing)
{
    const QByteArray gut = dxf({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1",
                                "21", "1", "0", "ENDSEC"});
    struct Fall {
        const char *name;
        QByteArray daten;
    };
    const Fall faelle[] = {
        {"empty", QByteArray()},
        {"no end mark", gut.left(gut.size() - 8)},
        {"binary garbage", QByteArray("\x00\x01\xff\xfe garbage\n\n\x7f", 16)},
        {"a code that is no number", dxf({"0", "SECTION", "x", "ENTITIES", "0", "ENDSEC"})},
        {"no entities", dxf({"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC"})},
        {"a billion vertices", dxf({"0", "SECTION", "2", "ENTITIES", "0", "LWPOLYLINE", "8", "A", "90", "1000000000",
                                    "10", "0", "20", "0", "0", "ENDSEC"})},
        {"a spline claiming two billion knots", dxf({"0", "SECTION", "2", "ENTITIES", "0", "SPLINE", "8", "A", "72",
                                                     "2000000000", "0", "ENDSEC"})},
        {"infinite coordinates only", dxf({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "A", "10", "inf", "20",
                                           "0", "11", "1e400", "21", "1", "0", "ENDSEC"})},
        {"a block inserting itself", dxf({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "X", "10", "0", "20", "0",
                                          "0", "INSERT", "2", "X", "10", "1", "20", "0", "0", "ENDBLK", "0", "ENDSEC",
                                          "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "8", "A", "2", "X", "10", "0",
                                          "20", "0", "0", "ENDSEC"})},
    };
    for (const Fall &f : faelle) {
        zeichnungneu();
        const Dxfergebnis r = dxfeinlesen(f.daten, true);
        if (QByteArray(f.name) == "a block inserting itself") {
            // nested up to the depth bound, then it stops: groups only, no endless recursion
            EXPECT_LE(objektanzahl, 40) << f.name;
            continue;
        }
        EXPECT_FALSE(r.ok) << f.name;
        EXPECT_FALSE(r.fehler.isEmpty()) << f.name;
        EXPECT_EQ(objektanzahl, 0) << f.name;
        EXPECT_TRUE(planteilnamen[2].isEmpty()) << f.name;
    }
    // a block inserting itself ten times: 10^16 copies are refused, not attempted
    {
        zeichnungneu();
        std::vector<const char *> z = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "X", "10", "0", "20", "0",
                                       "0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1", "21", "0"};
        for (int i = 0; i < 10; ++i)
            for (const char *t : {"0", "INSERT", "2", "X", "10", "1", "20", "0"})
                z.push_back(t);
        for (const char *t : {"0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "8", "A",
                              "2", "X", "10", "0", "20", "0", "0", "ENDSEC", "0", "EOF"})
            z.push_back(t);
        QByteArray d;
        for (const char *t : z)
            d += QByteArray(t) + "\n";
        const Dxfergebnis r = dxfeinlesen(d, true);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.fehler.isEmpty());
        EXPECT_LE(objektanzahl, 1'000'000 + 100);
    }
    // the good file itself is read
    zeichnungneu();
    EXPECT_TRUE(dxfeinlesen(gut, true).ok);
}

// Random damage to a real export never crashes or hangs the reader.
TEST_F(Dxf, RandomDamageToAnExportIsSurvived)
{
    for (int i = 0; i < 20; ++i)
        gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900 + i, 5000, 4950, 5000 + i, 0));
    gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4950, 5080, 5, 5, 0, 90, 0, 0));
    const QByteArray text = dxfbytes();
    std::mt19937 zufall(27);
    for (int runde = 0; runde < 40; ++runde) {
        QByteArray d = text;
        for (int k = 0; k < 8; ++k)
            d[int(zufall() % std::uint32_t(d.size()))] = char(zufall() % 256);
        zeichnungneu();
        const Dxfergebnis r = dxfeinlesen(d, true);
        if (!r.ok) {
            EXPECT_EQ(objektanzahl, 0) << runde;
        }
    }
}

TEST_F(Dxf, DwgFilesAreRefusedWithAMessageAndDxfPasses)
{
    QTemporaryDir ordner;
    const QString dwg = ordner.filePath(QStringLiteral("plan.dwg"));
    QFile f(dwg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AC1032\0\0\0", 9);
    f.close();
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(checkdwgversion(dwg));
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().contains(QStringLiteral("DXF")));
    const QString dxfdatei = ordner.filePath(QStringLiteral("plan.dxf"));
    QFile g(dxfdatei);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(dxf({"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC"}));
    g.close();
    EXPECT_TRUE(checkdwgversion(dxfdatei));
}

TEST_F(Dxf, TheWriterReplacesTheTargetOnlyWhenItWroteEverything)
{
    QTemporaryDir ordner;
    gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0));
    const QString ziel = ordner.filePath(QStringLiteral("a.dxf"));
    ASSERT_TRUE(dxfschreiben(ziel).ok);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("LINE"));
    EXPECT_TRUE(inhalt.trimmed().endsWith("EOF"));
    EXPECT_FALSE(dxfschreiben(ordner.filePath(QStringLiteral("fehlt/b.dxf"))).ok);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

// Objects on hidden layers are left out unless the options ask for them, lines and other
// objects alike, and the layer table lists only the layers something was written on.
TEST_F(Dxf, TheExportLeavesOutTheObjectsOfHiddenLayersUnlessAsked)
{
    const zd::Wertesicherung sicherung(planteilanzeige, aktivesplanteil, planteilsichtbar[2], planteilsichtbar[3], dxfunsichtbar);
    for (std::uint8_t l = 1; l <= 3; ++l) {
        planteilnamen[l] = QStringLiteral("Ebene %1").arg(l);
        aktivesplanteil = l;
        gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900, 5000 + l, 4950, 5000 + l, 0));
        if (l > 1)
            gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4960, 5070, 7, 7, 0, 360, 0, 0));
    }
    aktivesplanteil = 1;
    planteilsichtbar[2] = 1;
    planteilsichtbar[3] = 0;
    struct Fall {
        const char *name;
        std::int16_t anzeige;
        std::uint8_t unsichtbar;
        std::array<bool, 3> geschrieben; // layers 1 to 3
    };
    for (const Fall &f : {Fall{"every layer shown", 1, 0, {true, true, true}},
                          Fall{"the active layer only", 0, 0, {true, false, false}},
                          Fall{"the chosen layers", 2, 0, {true, true, false}},
                          Fall{"hidden layers asked for", 0, 1, {true, true, true}}}) {
        SCOPED_TRACE(f.name);
        planteilanzeige = f.anzeige;
        dxfunsichtbar = f.unsichtbar;
        const QByteArray text = dxfbytes();
        const qsizetype anfang = text.indexOf("\nENTITIES\n");
        ASSERT_GT(anfang, 0);
        const QByteArray tabellen = text.left(anfang), objekte = text.mid(anfang);
        qsizetype alle = 0;
        for (int l = 1; l <= 3; ++l) {
            const QByteArray name = "Ebene " + QByteArray::number(l) + "\n";
            const qsizetype n = f.geschrieben[std::size_t(l - 1)] ? (l == 1 ? 1 : 2) : 0;
            EXPECT_EQ(objekte.count("\n  8\n" + name), n) << l;
            EXPECT_EQ(tabellen.contains("\n  2\n" + name), n > 0) << l;
            alle += n;
        }
        EXPECT_EQ(objekte.count("\n  8\n"), alle) << "an object on no layer";
    }
}

// A drawing of many MiB, its lines in runs laid out on several threads around other objects,
// replaces an older file with exactly the text made in memory, every entity with a handle of
// its own in the order written.
TEST_F(Dxf, ALargeExportReplacesTheOldFileWithTheTextMadeInMemory)
{
    planteilnamen[2] = QStringLiteral("Bestand");
    std::mt19937 zufall(61);
    std::uniform_real_distribution<double> ort(4900, 5900);
    auto linien = [&](int n) {
        for (int i = 0; i < n; ++i) {
            aktivesplanteil = std::uint8_t(1 + i / 700 % 2);
            aktuellerstift = std::uint8_t(i / 3000 % 3);
            const double x = ort(zufall), y = ort(zufall);
            gestempelt(linieerzeugen(inzeichnung, i / 1000 % 5, 0, x, y, x + 3, y - 2, 0));
        }
    };
    linien((1 << 17) + 9); // as many as the writer lays out in one run, and a few after them
    gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4960, 5070, 7, 7, 0, 360, 0, 0));
    linien(9); // a short run between two objects
    gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4960, 5070, 7, 7, 0, 360, 0, 0));
    linien(20000);
    const QByteArray text = dxfbytes();
    ASSERT_GT(text.size(), 4 << 20);

    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.dxf"));
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write(QByteArray(1 << 20, 'a'));
    alt.close();
    const Dxfergebnis r = dxfschreiben(ziel);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == text) << "the file is not the text made in memory";
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("plan.dxf")});

    const qsizetype anfang = text.indexOf("ENTITIES\n"), ende = text.indexOf("ENDSEC\n", anfang);
    ASSERT_GT(anfang, 0);
    std::vector<qulonglong> handles;
    for (qsizetype i = text.indexOf("\n  5\n", anfang); i > 0 && i < ende; i = text.indexOf("\n  5\n", i + 1)) {
        const qsizetype von = i + 5;
        bool zahl = false;
        handles.push_back(text.mid(von, text.indexOf('\n', von) - von).toULongLong(&zahl, 16));
        ASSERT_TRUE(zahl) << handles.size();
    }
    ASSERT_EQ(handles.size(), std::size_t((1 << 17) + 20020));
    for (std::size_t k = 1; k < handles.size(); ++k)
        ASSERT_EQ(handles[k], handles[k - 1] + 1) << k;

    // Where no thread can start (the system's limits reached), the export finds, lays out,
    // writes and syncs it all itself: the same file, instead of the program ending unsaved.
    {
        zdtest::Ohnefaeden ohne;
        ASSERT_TRUE(ohne.wirksam());
        ASSERT_TRUE(dxfschreiben(ziel).ok);
    }
    QFile einfaedig(ziel);
    ASSERT_TRUE(einfaedig.open(QIODevice::ReadOnly));
    EXPECT_TRUE(einfaedig.readAll() == text) << "written without threads";
}

#ifdef __unix__
TEST_F(Dxf, AnExportedFileGetsTheModeOfTheUmaskAndAReplacedOneKeepsItsMode)
{
    QTemporaryDir ordner;
    gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0));
    const mode_t vorher = ::umask(022);
    const QString neu = ordner.filePath(QStringLiteral("neu.dxf"));
    const bool neuok = dxfschreiben(neu).ok;
    const QString alt = ordner.filePath(QStringLiteral("alt.dxf"));
    QFile a(alt);
    a.open(QIODevice::WriteOnly);
    a.write("alt");
    a.close();
    ::chmod(QFile::encodeName(alt).constData(), 0640);
    const bool altok = dxfschreiben(alt).ok;
    ::umask(vorher);
    ASSERT_TRUE(neuok && altok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(neu).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat(QFile::encodeName(alt).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("alt.dxf"), QStringLiteral("neu.dxf")}));
}
#endif

TEST(Dxfgemeinsam, LineTypesAndWeights)
{
    struct Fall { const char *typ; int stil; };
    for (const Fall &f : {Fall{"CONTINUOUS", 1}, Fall{"ZD_STIL7", 7}, Fall{"zd_stil3", 3}, Fall{"ZD_STIL12", 1},
                          Fall{"DASHED", 2}, Fall{"HIDDEN2", 2}, Fall{"DOT", 3}, Fall{"DASHDOT", 4},
                          Fall{"CENTER", 4}, Fall{"BYLAYER", 1}, Fall{"", 1}})
        EXPECT_EQ(zd::dxf::linienstilvon(f.typ), f.stil) << f.typ;
    EXPECT_EQ(zd::dxf::linientypvon(1), "CONTINUOUS");
    EXPECT_EQ(zd::dxf::linienstilvon(zd::dxf::linientypvon(5)), 5);
    EXPECT_EQ(zd::dxf::linienstaerkevon(0.18), 18);
    EXPECT_EQ(zd::dxf::linienstaerkevon(0.7), 70);
    EXPECT_EQ(zd::dxf::linienstaerkevon(2.0), 200);
    EXPECT_EQ(zd::dxf::linienstaerkevon(0.0), 0);
}


// ---- What other programs' files hold, as they show it. The files are in metres at 1:100: one
// unit is 10 stored units, y upwards from the origin.
double X(double x) { return nullpunktx + 10 * x; }
double Y(double y) { return nullpunkty - 10 * y; }

Dxfergebnis objekteeinlesen(std::initializer_list<const char *> objekte, std::initializer_list<const char *> bloecke = {})
{
    QByteArray d = dxfohneende({"0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "6", "0", "ENDSEC",
                                "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "0", "STYLE", "2", "Fett",
                                "3", "arialbd.ttf", "0", "STYLE", "2", "Schraeg", "3", "arial.ttf", "50", "15",
                                "0", "STYLE", "2", "Serif", "3", "times.ttf", "1001", "ACAD", "1000",
                                "Times New Roman", "1071", "0", "0", "STYLE", "2", "Form", "3", "txt",
                                "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS"});
    d += dxfohneende(bloecke);
    d += dxfohneende({"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
    d += dxfohneende(objekte);
    d += dxf({"0", "ENDSEC"});
    return dxfeinlesen(d, false);
}

std::vector<std::int32_t> objektevom(std::uint8_t typ)
{
    std::vector<std::int32_t> v;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objekttypen[std::size_t(p)] == typ)
            v.push_back(p);
    return v;
}

// A block's entities on layer 0 take colour, line type and weight by layer from the layer the
// insert stands on (through nested inserts on layer 0 too), those by block the insert's; an
// entity on a layer of its own keeps that layer's.
TEST_F(Dxf, BlockEntitiesOnLayerZeroOrByBlockTakeTheInsertsLayerAndStyle)
{
    const QByteArray d = dxf({
        "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "3",
        "0", "LAYER", "2", "0", "70", "0", "62", "7", "6", "CONTINUOUS",
        "0", "LAYER", "2", "Strich", "70", "0", "62", "2", "6", "DASHED", "370", "50",
        "0", "LAYER", "2", "Eigen", "70", "0", "62", "5", "6", "CONTINUOUS",
        "0", "ENDTAB", "0", "ENDSEC",
        "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "2", "BL", "70", "0", "10", "0", "20", "0",
        "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0",
        "0", "LINE", "8", "0", "62", "0", "6", "BYBLOCK", "370", "-2", "10", "0", "20", "1", "11", "1", "21", "1",
        "0", "LINE", "8", "Eigen", "10", "0", "20", "2", "11", "1", "21", "2",
        "0", "ENDBLK",
        "0", "BLOCK", "2", "AUSSEN", "70", "0", "10", "0", "20", "0",
        "0", "INSERT", "8", "0", "62", "0", "6", "BYBLOCK", "370", "-2", "2", "BL", "10", "0", "20", "0",
        "0", "ENDBLK",
        "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "INSERT", "8", "Strich", "62", "3", "6", "DASHDOT", "370", "30", "2", "BL", "10", "0", "20", "0",
        "0", "INSERT", "8", "Strich", "62", "3", "6", "DASHDOT", "370", "30", "2", "AUSSEN", "10", "5", "20", "0",
        "0", "ENDSEC",
    });
    ASSERT_TRUE(dxfeinlesen(d, true).ok);
    const std::vector<std::int32_t> linien = objektevom(otLinie);
    ASSERT_EQ(linien.size(), 6u);
    const int gestrichelt = zd::dxf::linienstilvon("DASHED"), strichpunkt = zd::dxf::linienstilvon("DASHDOT"),
              durchgehend = zd::dxf::linienstilvon("CONTINUOUS");
    ASSERT_NE(gestrichelt, strichpunkt);
    ASSERT_NE(strichpunkt, durchgehend);
    struct Erwartet {
        std::int32_t farbe;
        int stil, stift;
    };
    const Erwartet vonebene{0x00FFFF, gestrichelt, 5}, vomeinfuegen{0x00FF00, strichpunkt, 3}, eigen{0xFF0000, durchgehend, 0};
    for (std::size_t k = 0; k < linien.size(); ++k) {
        SCOPED_TRACE(k);
        const tliniendaten &l = datensatz<tliniendaten>(linien[k]);
        const Erwartet &e = k % 3 == 0 ? vonebene : k % 3 == 1 ? vomeinfuegen : eigen;
        EXPECT_EQ(l.farbe, e.farbe);
        EXPECT_EQ(l.linienstil, e.stil);
        EXPECT_EQ(l.stift, e.stift);
    }
}

// What other programs leave out of an insert's picture stays out: an entity of the block on a
// layer off or frozen (unless that is the insert's own layer, which comes in hidden with all of
// it), and a dimension's definition points on "Defpoints", a layer that never prints. A point on
// "Defpoints" of an ordinary block is the author's own and comes in.
TEST_F(Dxf, AnInsertLeavesOutWhatItsFileHidesAndADimensionItsDefinitionPoints)
{
    const QByteArray d = dxf({
        "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "4",
        "0", "LAYER", "2", "An", "70", "0", "62", "1",
        "0", "LAYER", "2", "Aus", "70", "0", "62", "-1",
        "0", "LAYER", "2", "Gefroren", "70", "1", "62", "3",
        "0", "LAYER", "2", "Defpoints", "70", "0", "62", "7",
        "0", "ENDTAB", "0", "ENDSEC",
        "0", "SECTION", "2", "BLOCKS",
        "0", "BLOCK", "2", "B", "70", "0", "10", "0", "20", "0",
        "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0",
        "0", "LINE", "8", "An", "10", "0", "20", "1", "11", "1", "21", "1",
        "0", "LINE", "8", "Aus", "10", "0", "20", "2", "11", "1", "21", "2",
        "0", "LINE", "8", "Gefroren", "10", "0", "20", "3", "11", "1", "21", "3",
        "0", "POINT", "8", "Defpoints", "10", "0", "20", "4",
        "0", "ENDBLK",
        "0", "BLOCK", "2", "AUSSEN", "70", "0", "10", "0", "20", "0",
        "0", "INSERT", "8", "0", "2", "B", "10", "0", "20", "0",
        "0", "ENDBLK",
        "0", "BLOCK", "2", "*D1", "70", "1", "10", "0", "20", "0",
        "0", "LINE", "8", "0", "10", "0", "20", "5", "11", "1", "21", "5",
        "0", "POINT", "8", "DEFPOINTS", "10", "0", "20", "6",
        "0", "POINT", "8", "Defpoints", "10", "1", "20", "6",
        "0", "ENDBLK",
        "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES",
        "0", "INSERT", "8", "An", "2", "B", "10", "0", "20", "0",
        "0", "INSERT", "8", "Gefroren", "2", "B", "10", "0", "20", "0",
        "0", "INSERT", "8", "An", "2", "AUSSEN", "10", "0", "20", "0",
        "0", "DIMENSION", "8", "An", "2", "*D1", "10", "0", "20", "0", "70", "0",
        "0", "ENDSEC",
    });
    ASSERT_TRUE(dxfeinlesen(d, true).ok);
    std::vector<std::pair<std::string, double>> gekommen; // each line's layer and height in the file
    for (std::int32_t p : objektevom(otLinie)) {
        const tliniendaten &l = datensatz<tliniendaten>(p);
        gekommen.emplace_back(planteilnamen[l.planteil].toStdString(), (nullpunkty - l.y1) / 10);
    }
    const std::vector<std::pair<std::string, double>> erwartet{
        {"An", 0}, {"An", 1}, {"An", 4},                                // the insert on a layer shown
        {"Gefroren", 0}, {"Gefroren", 1}, {"Gefroren", 3}, {"Gefroren", 4}, // on its own hidden layer
        {"An", 0}, {"An", 1}, {"An", 4},                                // nested on layer 0
        {"An", 5},                                                      // the dimension
    };
    EXPECT_EQ(gekommen, erwartet);
}

// An area whose corners fall together or whose outline only runs along an edge and back covers
// nothing: the export leaves it out, so the import makes none of it either, and a file of only
// such areas has nothing to take and leaves no undo step behind.
TEST_F(Dxf, AnAreaThatCoversNothingIsNotMade)
{
    const std::initializer_list<const char *> leer = {
        "0", "SOLID", "8", "0", "10", "5", "20", "5", "11", "5", "21", "5", "12", "5", "22", "5", "13", "5", "23", "5",
        "0", "SOLID", "8", "0", "10", "0", "20", "0", "11", "4", "21", "0", "12", "4", "22", "0", "13", "0", "23", "0",
        "0", "HATCH", "8", "0", "2", "SOLID", "70", "1", "91", "1", "92", "2", "72", "0", "73", "1", "93", "3",
        "10", "0", "20", "0", "10", "6", "20", "2", "10", "0", "20", "0", "97", "0",
    };
    const std::int8_t schritt = aktuellerundoschritt;
    Dxfergebnis r = objekteeinlesen(leer);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(aktuellerundoschritt, schritt);

    r = objekteeinlesen({
        "0", "SOLID", "8", "0", "10", "5", "20", "5", "11", "5", "21", "5", "12", "5", "22", "5", "13", "5", "23", "5",
        "0", "SOLID", "8", "0", "10", "0", "20", "0", "11", "4", "21", "0", "12", "4", "22", "0", "13", "0", "23", "0",
        "0", "SOLID", "8", "0", "10", "0", "20", "0", "11", "4", "21", "0", "12", "0", "22", "3", "13", "0", "23", "3",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(objekttypen[1], otPolygon);
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    aktivesplanteil = std::uint8_t(planteilversatz); // shown, as the import menu leaves it
    EXPECT_EQ(objektevom(otPolygon).size(), 1u);
    EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins));
}

// The file's own damage read as the reader reads it elsewhere: a paragraph whose frame no
// drawing could hold stands as one without a frame (it made a box of infinite width, whose
// export was refused); a spline of a degree above what is sampled is its control points (one of
// degree 1000 took 20 s); an ellipse turned in the file keeps its start parameter through the
// export read back (a turn of its axes by rounding moved it by 4e-17 on every trip), and one an
// insert makes a circle is one with its angles where it runs, as the export writes it.
TEST_F(Dxf, DamageOfFramesDegreesAndTurnsIsReadAsElsewhere)
{
    const auto lesen = [](const char *name) {
        zeichnungneu();
        QFile f(zdtest::fixturePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(dxfeinlesen(f.readAll(), true).ok) << name;
        const QByteArray eins = dxfbytes();
        zeichnungneu();
        EXPECT_TRUE(dxfeinlesen(eins, true).ok) << name;
        EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins)) << name;
    };
    lesen("dxf_rahmen_riesig.dxf");
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 3u);
    for (std::int32_t p : t) {
        EXPECT_EQ(datensatz<Tfliestextdaten>(p).zeilenanzahl, 1);
        EXPECT_EQ(datensatz<Tfliestextdaten>(p).breite, datensatz<Tfliestextdaten>(t[0]).breite);
    }

    lesen("dxf_spline_hoher_grad.dxf"); // degrees 10 and 11, each clamped over one span
    ASSERT_EQ(objektevom(otPolygon).size(), 1u);
    EXPECT_EQ(datensatz<Tpolygondaten>(objektevom(otPolygon)[0]).punktanzahl, 17);
    const std::vector<std::int32_t> s = objektevom(otSpline);
    ASSERT_EQ(s.size(), 1u);
    const Tpolygondaten &d = datensatz<Tpolygondaten>(s[0]);
    ASSERT_EQ(d.punktanzahl, 12);
    EXPECT_EQ(d.x[12] - d.x[1], 11 * (d.x[2] - d.x[1]));

    lesen("dxf_ellipse_gedreht.dxf");
    ASSERT_EQ(objektevom(otBogen).size(), 1u);

    lesen("dxf_ellipse_wird_kreis.dxf"); // scaled by -1 and 2 into circles' arcs, one nested in a mirror
    ASSERT_EQ(objektevom(otBogen).size(), 2u);
    for (std::int32_t p : objektevom(otBogen)) {
        const tbogendaten &b = datensatz<tbogendaten>(p);
        EXPECT_EQ(b.radiusx, b.radiusy) << p;
        EXPECT_EQ(b.drehung, 0) << p;
    }
}

TEST_F(Dxf, ATextOrInsertTurnedByAHugeAngleComesBackFromItsExport)
{
    // A damaged file's turns of 1e300 degrees on a text, a paragraph and an insert of a text:
    // each is read turned by the rest of its turn, and its export reads back the same.
    const Dxfergebnis r = objekteeinlesen(
        {"0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "50", "1e300",
         "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "50", "-1e300", "71", "2",
         "0", "MTEXT", "8", "0", "10", "5", "20", "9", "40", "1", "1", "Abc", "50", "1e300",
         "0", "INSERT", "8", "0", "2", "B", "10", "20", "20", "0", "50", "1e300"},
        {"0", "BLOCK", "8", "0", "2", "B", "70", "0", "10", "0", "20", "0",
         "0", "TEXT", "8", "0", "10", "1", "20", "1", "40", "1", "1", "Im Block", "50", "10", "0", "ENDBLK"});
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 4u);
    for (std::int32_t p : t) {
        const Tfliestextdaten &d = datensatz<Tfliestextdaten>(p);
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << p;
        EXPECT_LE(std::fabs(d.winkel), 720) << p;
    }
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    EXPECT_EQ(objektevom(otText).size(), 4u);
    EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins));
}

// A caret before a blank is written as the caret's own code, since a caret and a blank read as
// the caret alone: "a^ b" came back as "a^b" (a paragraph of carets and blanks lost a blank in
// every round trip), and one ending a line ran into the break after it.
TEST_F(Dxf, ACaretBeforeABlankComesBackWithTheBlank)
{
    ASSERT_TRUE(objekteeinlesen({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "1", "a^  b^",
                                 "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "1", "^  c\\P^ ^  d\\Pe^ \\Pf"})
                    .ok);
    const QStringList soll = {"a^ b^", "^ c", "^^ d", "e^", "f"};
    const auto pruefen = [&] {
        QStringList ist;
        for (std::int32_t p : objektevom(otText))
            for (int i = 1; i <= datensatz<Tfliestextdaten>(p).zeilenanzahl; ++i)
                ist.push_back(datensatz<Tfliestextdaten>(p).zeilen[i]);
        EXPECT_EQ(ist, soll);
    };
    pruefen();
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    pruefen();
}

// A text that shows nothing is not made, as the export would write nothing of it that reads
// back: one of control characters alone (its export wrote them as blanks), and a paragraph that
// its frame breaks into more lines of blanks than a text keeps before its first word.
TEST_F(Dxf, ATextThatShowsNothingIsNotMade)
{
    EXPECT_FALSE(objekteeinlesen({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "1", "\x01\x02"}).ok);
    EXPECT_EQ(objektanzahl, 0);
    // nor one whose height the text cannot hold: it would stand at height 0, and its export read
    // back would hold nothing
    EXPECT_FALSE(objekteeinlesen({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "1e-50", "1", "ab"}).ok);
    EXPECT_FALSE(objekteeinlesen({"0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "1e-300", "41", "0", "1", "ab ab"}).ok);
    EXPECT_EQ(objektanzahl, 0);
    ASSERT_TRUE(objekteeinlesen({"0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "1e-30", "1", "ab"}).ok);
    EXPECT_EQ(objektevom(otText).size(), 1u);
    zeichnungneu();

    QFile f(zdtest::fixturePath(QStringLiteral("dxf_absatz_aus_leerzeilen.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), true).ok);
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[0]).zeilen[datensatz<Tfliestextdaten>(t[0]).zeilenanzahl], QStringLiteral("SECTION"));
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins));
}

// A damaged hatch that makes no object on a layer of its own, then a hatch without a layer and
// one more on that first layer: the layers come in the order of their objects, so the export
// read back numbers them the same.
TEST_F(Dxf, AnEntityThatMakesNoObjectMakesNoLayer)
{
    QFile f(zdtest::fixturePath(QStringLiteral("dxf_schraffur_ohne_objekt.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), true).ok);
    EXPECT_EQ(objektanzahl, 2);
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Ebene 2"));
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins));
}

// A spline whose points all lie on one place kept one point: a spline its export left out,
// with its layer empty in the export's table, so the export read back lost that layer.
TEST_F(Dxf, ASplineOfOnePlaceMakesNoObject)
{
    ASSERT_TRUE(dxfeinlesen(dxf({"0", "SECTION", "2", "ENTITIES", "0", "SPLINE", "8", "P", "70", "8", "71", "2", "10", "5",
                                 "20", "5", "10", "5", "20", "5", "10", "5", "20", "5", "10", "5", "20", "5", "0", "LINE",
                                 "8", "L", "10", "0", "20", "0", "11", "1", "21", "1", "0", "ENDSEC"}),
                            true)
                    .ok);
    EXPECT_TRUE(objektevom(otSpline).empty());
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(planteilnamen[2], QStringLiteral("L"));
    const QByteArray eins = dxfbytes();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(eins, true).ok);
    EXPECT_TRUE(dxfvergleich::gleich(dxfbytes(), eins));
}

TEST_F(Dxf, SolidsAndHatchesAreFilledAreasWithTheirHolesAndCurves)
{
    const Dxfergebnis r = objekteeinlesen({
        // a square with a square hole (a polyline path and a path of line edges)
        "0", "HATCH", "8", "0", "62", "1", "2", "SOLID", "70", "1", "91", "2",
        "92", "3", "72", "0", "73", "1", "93", "4", "10", "0", "20", "0", "10", "10", "20", "0", "10", "10", "20", "10",
        "10", "0", "20", "10", "97", "0",
        "92", "16", "93", "4", "72", "1", "10", "3", "20", "3", "11", "7", "21", "3", "72", "1", "10", "7", "20", "3", "11",
        "7", "21", "7", "72", "1", "10", "7", "20", "7", "11", "3", "21", "7", "72", "1", "10", "3", "20", "7", "11", "3",
        "21", "3", "97", "0", "75", "0", "76", "1", "98", "0",
        // a half disc: a bulge of 1 from (20, 0) to (30, 0) runs below the chord, closed by the chord
        "0", "HATCH", "8", "0", "2", "SOLID", "70", "1", "91", "1", "92", "3", "72", "1", "73", "1", "93", "2",
        "10", "20", "20", "0", "42", "1", "10", "30", "20", "0", "42", "0", "97", "0",
        // a quarter ellipse edge, semi-axes 4 and 2, and a clockwise arc edge
        "0", "HATCH", "8", "0", "2", "SOLID", "70", "1", "91", "1", "92", "1", "93", "3",
        "72", "3", "10", "40", "20", "0", "11", "4", "21", "0", "40", "0.5", "50", "0", "51", "90", "73", "1",
        "72", "1", "10", "40", "20", "2", "11", "40", "21", "0",
        "72", "1", "10", "40", "20", "0", "11", "44", "21", "0", "97", "0",
        "0", "SOLID", "8", "0", "62", "3", "10", "50", "20", "0", "11", "52", "21", "0", "12", "51", "22", "1", "13", "51",
        "23", "1",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> f = objektevom(otPolygon);
    ASSERT_EQ(f.size(), 4u);
    for (std::int32_t p : f) {
        EXPECT_EQ(datensatz<Tpolygondaten>(p).linienstil, -1) << p; // a solid fill, drawn
        EXPECT_TRUE(datensatz<Tpolygondaten>(p).schraffur.isEmpty()) << p;
    }
    // outline, closed; the hole, closed; back to the outline's start
    const Tpolygondaten &loch = datensatz<Tpolygondaten>(f[0]);
    const double lx[] = {0, 10, 10, 0, 0, 3, 7, 7, 3, 3, 0}, ly[] = {0, 0, 10, 10, 0, 3, 3, 7, 7, 3, 0};
    ASSERT_EQ(loch.punktanzahl, 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(loch.x[std::size_t(i + 1)], X(lx[i]), 1e-9) << i;
        EXPECT_NEAR(loch.y[std::size_t(i + 1)], Y(ly[i]), 1e-9) << i;
    }
    EXPECT_EQ(loch.farbe, 0x0000FF);
    const Tpolygondaten &halb = datensatz<Tpolygondaten>(f[1]);
    double tiefster = 0;
    for (int i = 1; i <= halb.punktanzahl; ++i) {
        EXPECT_NEAR(std::hypot(halb.x[std::size_t(i)] - X(25), halb.y[std::size_t(i)] - Y(0)), 50, 1e-9) << i;
        tiefster = std::max(tiefster, halb.y[std::size_t(i)] - Y(0));
    }
    EXPECT_NEAR(tiefster, 50, 1e-9); // (25, -5) is on it
    const Tpolygondaten &viertel = datensatz<Tpolygondaten>(f[2]);
    EXPECT_GT(viertel.punktanzahl, 6);
    for (int i = 1; i < viertel.punktanzahl - 2; ++i) { // the ellipse's points: (x/4)² + (y/2)² = 1
        const double u = (viertel.x[std::size_t(i)] - X(40)) / 40, v = (Y(0) - viertel.y[std::size_t(i)]) / 20;
        EXPECT_NEAR(u * u + v * v, 1, 1e-9) << i;
        EXPECT_GE(v, -1e-12) << i;
    }
    const Tpolygondaten &dreieck = datensatz<Tpolygondaten>(f[3]);
    EXPECT_EQ(dreieck.punktanzahl, 4); // three corners and the closing one
    EXPECT_NEAR(dreieck.x[3], X(51), 1e-9);
    EXPECT_NEAR(dreieck.y[3], Y(1), 1e-9);
}

// A hatch edge that is a rational spline (a quarter of a circle of 10 m about (5, 5), as
// another program writes an arc) follows the circle: its weights pull the curve onto it.
TEST_F(Dxf, AHatchEdgeOfARationalSplineLiesOnItsCurve)
{
    QFile f(zdtest::fixturePath(QStringLiteral("dxf_schraffur_rationale_kante.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), false).ok);
    ASSERT_EQ(objektevom(otPolygon).size(), 1u);
    const Tpolygondaten &d = datensatz<Tpolygondaten>(objektevom(otPolygon)[0]);
    ASSERT_GT(d.punktanzahl, 8);
    int aufdembogen = 0;
    for (int i = 1; i <= d.punktanzahl; ++i) {
        const double r = std::hypot(d.x[std::size_t(i)] - X(5), d.y[std::size_t(i)] - Y(5));
        if (r > 1e-9) { // all but the corner at the centre
            EXPECT_NEAR(r, 100, 1e-9) << i;
            ++aufdembogen;
        }
    }
    EXPECT_GT(aufdembogen, 8);
}

TEST_F(Dxf, APatternHatchBecomesAHatchPatternFileOfTheSameName)
{
    QTemporaryDir ordner;
    const zd::Wertesicherung pfad(schraffurpfad);
    schraffurpfad = ordner.path() + QLatin1Char('/');
    // lines at 45° every 3.175 mm and a dashed family across them, in millimetres
    const QByteArray d = dxf({"0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "4", "0", "ENDSEC",
                              "0", "SECTION", "2", "ENTITIES",
                              "0", "HATCH", "8", "0", "2", "ANSI31", "70", "0", "91", "1", "92", "1", "93", "3",
                              "72", "1", "10", "0", "20", "0", "11", "100", "21", "0",
                              "72", "1", "10", "100", "20", "0", "11", "100", "21", "100",
                              "72", "1", "10", "100", "20", "100", "11", "0", "21", "0", "97", "0",
                              "75", "1", "76", "1", "52", "0", "41", "1", "77", "0", "78", "2",
                              "53", "45", "43", "0", "44", "0", "45", "-2.2450640303", "46", "2.2450640303", "79", "0",
                              "53", "135", "43", "0", "44", "0", "45", "-2", "46", "-2", "79", "2", "49", "5", "49", "-2",
                              "0", "ENDSEC"});
    Dxfergebnis r = dxfeinlesen(d, false);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const Tpolygondaten &f = datensatz<Tpolygondaten>(1);
    EXPECT_EQ(f.linienstil, -101);
    EXPECT_EQ(f.schraffur, QStringLiteral("ANSI31"));
    TMBSchraffur muster;
    ASSERT_TRUE(muster.laden(f.schraffur));
    EXPECT_EQ(muster.masstab, 1);
    EXPECT_EQ(muster.familien[0].richtung, 45);
    EXPECT_EQ(muster.familien[0].linien[0].aktiv, 1);
    EXPECT_NEAR(muster.familien[0].linien[0].abstand, 3.175, 0.006); // the file holds hundredths
    EXPECT_EQ(muster.familien[0].linien[0].art, 0); // solid
    EXPECT_EQ(muster.familien[1].richtung, 135);
    EXPECT_NEAR(muster.familien[1].linien[0].abstand, 2 * std::sqrt(2.0), 0.006);
    EXPECT_EQ(muster.familien[1].linien[0].art, 1); // dashed
    for (int k = 2; k < 6; ++k)
        EXPECT_EQ(muster.familien[k].linien[0].aktiv, 0) << k;
    // the same pattern again takes the file; other lines under that name get a file of their own
    r = dxfeinlesen(d, false);
    EXPECT_EQ(datensatz<Tpolygondaten>(2).schraffur, QStringLiteral("ANSI31"));
    QByteArray anders = d;
    anders.replace("2.2450640303", "4.490128");
    r = dxfeinlesen(anders, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(datensatz<Tpolygondaten>(3).schraffur, QStringLiteral("ANSI31_2"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Dxf, TextsStandWhereTheirAlignmentPutsThemWithTheirOwnStyles)
{
    const double h = 0.5;
    const Dxfergebnis r = objekteeinlesen({
        // one text four ways: baseline at (0, 0), its capitals' top at (0, 0.5), multi-line top at (0, 0.5)
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "1", "Raum", "7", "Fett",
        "0", "TEXT", "8", "0", "10", "9", "20", "9", "11", "0", "21", "0.5", "40", "0.5", "1", "Raum", "73", "3",
        "0", "MTEXT", "8", "0", "10", "0", "20", "0.5", "40", "0.5", "71", "1", "1", "Raum",
        // left, centred and right of (20, 0)
        "0", "TEXT", "8", "0", "10", "20", "20", "0", "40", "0.5", "1", "Flur",
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "11", "20", "21", "0", "40", "0.5", "1", "Flur", "72", "1",
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "11", "20", "21", "0", "40", "0.5", "1", "Flur", "72", "2",
        // turned a quarter: the cell's top lies left of the baseline
        "0", "TEXT", "8", "0", "10", "30", "20", "0", "40", "0.5", "1", "Achse", "50", "90",
        // aligned and fitted from (40, 0) to (46, 0)
        "0", "TEXT", "8", "0", "10", "40", "20", "0", "11", "46", "21", "0", "40", "0.5", "1", "Bad", "72", "3",
        "0", "TEXT", "8", "0", "10", "40", "20", "0", "11", "46", "21", "0", "40", "0.5", "1", "Bad", "72", "5",
        // underlined by %%u and \L, struck through by \K, bold by its font
        "0", "TEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "1", "a%%ub%%uc",
        "0", "MTEXT", "8", "0", "10", "0", "20", "6", "40", "0.5", "1", "\\Lu\\l{\\Kd}{\\fArial|b1|i1;f}",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 11u);
    auto text = [&](int i) -> const Tfliestextdaten & { return datensatz<Tfliestextdaten>(t[std::size_t(i)]); };
    // the cell's top stands above the capitals: its ascent is above the height
    EXPECT_NEAR(text(0).x, X(0), 1e-9);
    EXPECT_LT(text(0).y, Y(h) - 1);
    EXPECT_GT(text(0).y, Y(2 * h));
    for (int i : {1, 2}) {
        EXPECT_NEAR(text(i).x, text(0).x, 1e-9) << i;
        EXPECT_NEAR(text(i).y, text(0).y, 1e-9) << i;
    }
    EXPECT_EQ(text(0).stile[1], QStringLiteral("1111")); // bold from the style's font file
    EXPECT_EQ(text(1).stile[1], QStringLiteral("0000")); // plain
    // centred and right: the box moves left by half and all of its width; the lines keep their place in it
    const double b = text(3).breite;
    EXPECT_GT(b, 0);
    EXPECT_NEAR(text(4).x, X(20) - b / 2, 1e-6);
    EXPECT_NEAR(text(5).x, X(20) - b, 1e-6);
    EXPECT_EQ(text(4).ausrichtung, 1);
    EXPECT_EQ(text(5).ausrichtung, 2);
    EXPECT_NEAR(text(6).winkel, 90, 1e-4);
    EXPECT_NEAR(text(6).x, X(30) - (nullpunkty - text(0).y), 1e-6);
    EXPECT_NEAR(text(6).y, Y(0), 1e-6);
    // aligned fills the 6 m with its height; fitted keeps 0.5 m and stands in the middle
    EXPECT_NEAR(text(7).breite, 60, 1e-6);
    EXPECT_GT(text(7).texthoehe, 5 * 1.5);
    EXPECT_NEAR(text(8).texthoehe, 5, 1e-6);
    EXPECT_NEAR(text(8).breite, 60, 1e-6);
    EXPECT_EQ(text(8).ausrichtung, 1);
    EXPECT_NEAR(text(8).x, X(40), 1e-6);
    EXPECT_EQ(text(9).zeilen[1], QStringLiteral("abc"));
    EXPECT_EQ(text(9).stile[1], QStringLiteral("040"));
    EXPECT_EQ(text(10).zeilen[1], QStringLiteral("udf"));
    EXPECT_EQ(text(10).stile[1], QStringLiteral("483"));
}

// A multi-line text whose frame is narrower than its paragraph shows the paragraph broken at
// blanks into the frame, as the program that wrote it does, and its styles go with the words.
// On the way out a text gets no frame narrower than another program's font may need: a text
// just as wide as its lines goes without one, a text in a wider box keeps the box.
TEST_F(Dxf, ParagraphsBreakInTheirFrameAndTextsGoOutWithoutAFrameThatWouldBreakThem)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "41", "4", "71", "1",
        "1", "Umbruch in {\\fArial|b1;einem} schmalen Rahmen\\Pzweiter Absatz",
        "0", "MTEXT", "8", "0", "10", "0", "20", "10", "40", "0.5", "41", "1", "71", "1", "1", "Riesenwort x",
        "0", "TEXT", "8", "0", "10", "20", "20", "0", "40", "0.5", "1", "Flur",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 3u);
    const QStringList zeilen = {"Umbruch in", "einem", "schmalen", "Rahmen", "zweiter", "Absatz"};
    const auto gleichezeilen = [&](const Tfliestextdaten &d) {
        ASSERT_EQ(d.zeilenanzahl, zeilen.size());
        for (int i = 1; i <= d.zeilenanzahl; ++i)
            EXPECT_EQ(d.zeilen[i], zeilen[i - 1]) << i;
        EXPECT_EQ(d.stile[2], QStringLiteral("11111")); // the bold word
        EXPECT_EQ(d.stile[3], QStringLiteral("00000000"));
    };
    gleichezeilen(datensatz<Tfliestextdaten>(t[0]));
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[0]).breite, 40, 1e-5); // the frame: 4 m at 1:100
    const Tfliestextdaten &wort = datensatz<Tfliestextdaten>(t[1]);
    ASSERT_EQ(wort.zeilenanzahl, 2);
    EXPECT_EQ(wort.zeilen[1], QStringLiteral("Riesenwort"));
    EXPECT_EQ(wort.zeilen[2], QStringLiteral("x"));

    // the frame widths of the three texts in the export, in millimetres
    const QByteArray text = dxfbytes();
    QStringList rahmen;
    for (qsizetype i = text.indexOf("\nMTEXT\n"); i >= 0; i = text.indexOf("\nMTEXT\n", i + 1)) {
        const qsizetype w = text.indexOf("\n 41\n", i) + 5;
        rahmen.push_back(QString::fromLatin1(text.mid(w, text.indexOf('\n', w) - w)));
    }
    EXPECT_EQ(rahmen.join(QLatin1Char(' ')).toStdString(), "4000.0 0.0 0.0");
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(text, true).ok);
    gleichezeilen(datensatz<Tfliestextdaten>(objektevom(otText).at(0)));
}

// A long paragraph breaks as one that grows word by word into its frame: every line holds as
// many words as fit (a line of one word may be wider), up to the lines a text keeps.
TEST_F(Dxf, ALongParagraphBreaksIntoLinesThatEachTakeAsManyWordsAsFit)
{
    std::mt19937 zufall(7);
    QStringList woerter;
    for (int i = 0; i < 2000; ++i) {
        QString w;
        for (int n = 1 + int(zufall() % (i % 97 == 0 ? 30 : 9)); n > 0; --n)
            w += QChar(char16_t(zufall() % 5 == 0 ? u'W' : u'a' + zufall() % 26));
        woerter.push_back(w);
    }
    const QByteArray absatz = woerter.join(QLatin1Char(' ')).toLatin1();
    for (const char *rahmen : {"2", "9"}) {
        zeichnungneu();
        ASSERT_TRUE(objekteeinlesen({"0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "41", rahmen, "71", "1",
                                     "1", absatz.constData()})
                        .ok);
        const Tfliestextdaten &d = datensatz<Tfliestextdaten>(objektevom(otText).at(0));
        const double breite = std::atof(rahmen) / 0.5;
        qsizetype w = 0; // the next word
        for (int i = 1; i <= d.zeilenanzahl; ++i) {
            const QStringList z = d.zeilen[i].split(QLatin1Char(' '));
            ASSERT_EQ(z, woerter.mid(w, z.size())) << rahmen << " " << i;
            w += z.size();
            if (z.size() > 1) {
                EXPECT_LE(zd::dxf::zeilenbreite(d.zeilen[i]), breite) << rahmen << " " << i;
            }
            if (w < woerter.size()) {
                EXPECT_GT(zd::dxf::zeilenbreite(d.zeilen[i] + QLatin1Char(' ') + woerter[w]), breite) << rahmen << " " << i;
            }
        }
        EXPECT_EQ(d.zeilenanzahl, 255) << rahmen;
    }
}

TEST(Dxftext, CodesEscapesAndInlineFormattingAreDecoded)
{
    struct Fall {
        const char *roh;
        bool mtext;
        QString text, stile;
    };
    const Fall faelle[] = {
        {"%%c50 20%%d %%p1", false, QStringLiteral("\u230050 20\u00B0 \u00B11"), QStringLiteral("0000000000")},
        {"100%%% %%065", false, QStringLiteral("100% A"), QStringLiteral("000000")},
        {"\\U+00E9t\\U+20AC", false, QStringLiteral("\u00E9t\u20AC"), QStringLiteral("000")},
        {"a^Ib^ c", false, QStringLiteral("a b^c"), QStringLiteral("00000")},
        {"  zwei  Worte ", false, QStringLiteral("  zwei  Worte "), QStringLiteral("00000000000000")},
        {"Zeile 1\\PZeile 2", true, QStringLiteral("Zeile 1\nZeile 2"), QStringLiteral("0000000\n0000000")},
        {"a\\~b\\\\c\\{d\\}", true, QStringLiteral("a\u00A0b\\c{d}"), QStringLiteral("00000000")},
        {"\\C1;\\c255;\\A1;\\W0.8;\\T1.1;\\pxqc;\\fTimes;gross", true, QStringLiteral("gross"), QStringLiteral("00000")},
        {"\\Ooben\\o 1\\S1/2;", true, QStringLiteral("oben 11/2"), QStringLiteral("000000000")},
        {"\\S3/4;\\S5#6;\\S7/;", true, QStringLiteral("3/45/67"), QStringLiteral("0000000")},
        {"{\\L{\\Ka}b}c", true, QStringLiteral("abc"), QStringLiteral("C40")},
        {"%%d\\U+00B2", true, QStringLiteral("\u00B0\u00B2"), QStringLiteral("00")},
        {"a\tb\x01" "c\x1f", false, QStringLiteral("a bc"), QStringLiteral("0000")}, // as their caret codes
        {"x\ny\x02", true, QStringLiteral("x\ny"), QStringLiteral("0\n0")},
    };
    for (const Fall &f : faelle) {
        const zd::dxf::Dxftext t = zd::dxf::dxftextvon(QString::fromUtf8(f.roh), f.mtext, 0);
        EXPECT_EQ(t.text, f.text) << f.roh;
        EXPECT_EQ(t.stile, f.stile) << f.roh;
    }
    // the export's escapes read back
    const QString zeichen = QStringLiteral("Ø 5 € ≤ \\ {x} %%d ^I");
    EXPECT_EQ(zd::dxf::dxfwert(QStringLiteral("≤ Ω"), false, false), QByteArray("\\U+2264 \\U+03A9"));
    EXPECT_EQ(zd::dxf::dxftextvon(zd::cp1252ToString(zd::dxf::dxfwert(zeichen, false, true)), true, 0).text, zeichen);
    EXPECT_EQ(zd::dxf::schriftstilvon(QStringLiteral("arialbi.ttf"), 0), 3);
    EXPECT_EQ(zd::dxf::schriftstilvon(QStringLiteral("calibri.ttf"), 0), 0);
    EXPECT_EQ(zd::dxf::schriftstilvon(QStringLiteral("arial.ttf"), 0x3000000), 3);
}

// What of an MTEXT's inline formatting a text can hold: slanted letters as italics, stacks as
// raised and lowered characters, one height shared by every character as the text's height.
TEST(Dxftext, InlineSlantStacksAndASharedHeightAreKept)
{
    struct Fall {
        const char *roh;
        QString text, stile;
        double hoehe; // of a text 2 high
    };
    const Fall faelle[] = {
        {"\\Q15;ab\\Q0;c", QStringLiteral("abc"), QStringLiteral("220"), 2},
        {"{\\Q-12;a}b{\\Q180;c}", QStringLiteral("abc"), QStringLiteral("200"), 2},
        {"\\fArial|i1;{\\Q0;a}", QStringLiteral("a"), QStringLiteral("2"), 2}, // the font's italics stay
        {"x\\S2^ ;", QStringLiteral("x2"), QStringLiteral("0W"), 2},
        {"H\\S^ 2;O", QStringLiteral("H2O"), QStringLiteral("0w0"), 2},
        {"\\S+1^ -2;\\Sa^b;", QStringLiteral("+1-2ab"), QStringLiteral("WWwwWw"), 2},
        {"{\\L\\S3^ ;}", QStringLiteral("3"), QStringLiteral("["), 2}, // underlined and raised: 36
        {"\\H2.5x;gross", QStringLiteral("gross"), QStringLiteral("00000"), 5},
        {"{\\H3;ab} ", QStringLiteral("ab "), QStringLiteral("000"), 3},
        {"\\H1.5;{\\H2x;a}{\\H3;b}", QStringLiteral("ab"), QStringLiteral("00"), 3},
        {"{\\H3;ab}c", QStringLiteral("abc"), QStringLiteral("000"), 2},
        {"{\\H2x;a}b", QStringLiteral("ab"), QStringLiteral("00"), 2},
        {"\\H0;\\Hx;\\H-1;ab", QStringLiteral("ab"), QStringLiteral("00"), 2},
    };
    for (const Fall &f : faelle) {
        const zd::dxf::Dxftext t = zd::dxf::dxftextvon(QString::fromUtf8(f.roh), true, 0);
        EXPECT_EQ(t.text, f.text) << f.roh;
        EXPECT_EQ(t.stile, f.stile) << f.roh;
        EXPECT_DOUBLE_EQ(t.hoehevon(2), f.hoehe) << f.roh;
    }
    // the face all characters share, by family (\f) or font file (\F)
    const std::pair<const char *, const char *> schriften[] = {
        {"{\\fTimes New Roman|b1|i0;ab} ", "Times New Roman"},
        {"\\fArial;a{\\fTimes;b}", ""},
        {"\\Ftimes.ttf;x", "Times New Roman"},
        {"\\Fromans.shx;x", ""},
        {"\\fEin Name, der zu lang fuer eine Schrift ist;x", ""},
    };
    for (const auto &[roh, schrift] : schriften)
        EXPECT_EQ(zd::dxf::dxftextvon(QString::fromUtf8(roh), true, 0).schrift, QString::fromUtf8(schrift)) << roh;
    // a style's face: its family, else its TrueType file's; a shape font, named with its ending
    // or without ("txt"), gives none
    const std::array<std::array<const char *, 3>, 7> stile = {{
        {"times.ttf", "Times New Roman", "Times New Roman"},
        {"x.ttf", "arial.ttf", "Arial"},
        {"cour.ttf", "", "Courier New"},
        {"Times New Roman", "", "Times New Roman"},
        {"txt", "", ""},
        {"romans.shx", "", ""},
        {"unbekannt.ttf", "", ""},
    }};
    for (const auto &[datei, familie, schrift] : stile)
        EXPECT_EQ(zd::dxf::stilschriftvon(QString::fromLatin1(datei), QString::fromLatin1(familie)), QString::fromLatin1(schrift))
            << datei << " " << familie;
}

TEST_F(Dxf, StringsKeepTheirBlanksAndPaddedNumbersAreRead)
{
    const Dxfergebnis r = objekteeinlesen({
        " 0", "TEXT", "  8", "0", " 10", "  1.5  ", " 20", "\t2 ", " 40", " 0.5", "  1", "  zwei  Worte ",
        // a long multi-line text comes in chunks of 250 characters; a chunk may begin with a blank
        "0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "3", "erstes Wort", "3", " zweites", "1", " drittes",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[0]).zeilen[1], QStringLiteral("  zwei  Worte "));
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[0]).x, X(1.5), 1e-9);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[1]).zeilen[1], QStringLiteral("erstes Wort zweites drittes"));
}

// Layer names and texts read in the file's code page: the one its header names before R2007,
// UTF-8 from R2007 on or after a byte order mark (such a file was refused), 1252 otherwise.
TEST_F(Dxf, NamesAndTextsAreReadInTheFilesCodePage)
{
    struct Fall {
        const char *kopf, *version, *seite, *name, *text;
        QString soll;
    };
    const Fall faelle[] = {
        {"", "AC1009", "ANSI_1251", "\xcf\xf0\xe8", "\xcf\xf0\xe8 \xa8\xb8", QStringLiteral("При Ёё")},
        {"", "AC1015", "ANSI_1250", "\xa3\xf3" "d\x9f", "\xa3\xf3" "d\x9f \x8a\xe8", QStringLiteral("Łódź Šč")},
        {"", "AC1015", "ANSI_1252", "\xc4", "\xc4 \x80", QStringLiteral("Ä €")},
        {"", "AC1015", "ANSI_1253", "\xc4", "\xc4 \x80", QStringLiteral("Ä €")}, // a code page not read: 1252
        {"", "AC1024", "ANSI_1251", "\xd0\x9f\xd1\x80\xd0\xb8", "\xd0\x9f\xd1\x80\xd0\xb8 \xd0\x81\xd1\x91",
         QStringLiteral("При Ёё")},
        {"\xef\xbb\xbf", "AC1015", "ANSI_1252", "\xc3\x84", "\xc3\x84 \xe2\x82\xac", QStringLiteral("Ä €")},
    };
    for (const Fall &f : faelle) {
        zeichnungneu();
        const QByteArray d = QByteArray(f.kopf) + dxf({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", f.version,
                                                       "9", "$DWGCODEPAGE", "3", f.seite, "0", "ENDSEC",
                                                       "0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", f.name, "10", "0",
                                                       "20", "0", "40", "0.5", "1", f.text, "0", "ENDSEC"});
        const Dxfergebnis r = dxfeinlesen(d, true);
        ASSERT_TRUE(r.ok) << f.version << " " << f.seite << " " << r.fehler.toStdString();
        EXPECT_EQ(datensatz<Tfliestextdaten>(objektevom(otText).at(0)).zeilen[1], f.soll) << f.version << " " << f.seite;
        EXPECT_EQ(planteilnamen[2], f.soll.section(QLatin1Char(' '), 0, 0)) << f.version << " " << f.seite;
    }
}

// A spline-fit polyline runs through its fit vertices; the vertices of its frame are not on it.
TEST_F(Dxf, ASplineFitPolylineIsTheCurveThroughItsFitVertices)
{
    ASSERT_TRUE(objekteeinlesen({"0", "POLYLINE", "8", "0", "66", "1", "70", "4", "75", "6",
                                 "0", "VERTEX", "8", "0", "10", "0", "20", "0", "70", "16",
                                 "0", "VERTEX", "8", "0", "10", "5", "20", "9", "70", "16",
                                 "0", "VERTEX", "8", "0", "10", "10", "20", "0", "70", "16",
                                 "0", "VERTEX", "8", "0", "10", "0", "20", "0", "70", "8",
                                 "0", "VERTEX", "8", "0", "10", "5", "20", "4", "70", "8",
                                 "0", "VERTEX", "8", "0", "10", "10", "20", "0", "70", "8", "0", "SEQEND"})
                    .ok);
    ASSERT_EQ(objektevom(otPolygon).size(), 1u);
    const Tpolygondaten &d = datensatz<Tpolygondaten>(objektevom(otPolygon)[0]);
    ASSERT_EQ(d.punktanzahl, 3);
    EXPECT_NEAR(d.y[2], Y(4), 1e-9);
}

TEST_F(Dxf, BlocksArraysAttributesAndExtrusionsLandWhereOtherProgramsShowThem)
{
    const Dxfergebnis r = objekteeinlesen(
        {
            // base (5, 5): the line from (10, 10) lands at (105, 5)
            "0", "INSERT", "8", "0", "2", "B", "10", "100", "20", "0",
            // 2 columns 50 apart, 2 rows 30 apart, with an attribute and an invisible one
            "0", "INSERT", "8", "0", "66", "1", "2", "B", "10", "200", "20", "0", "70", "2", "71", "2", "44", "50", "45", "30",
            "0", "ATTRIB", "8", "0", "10", "200", "20", "-2", "40", "0.5", "1", "T1", "2", "NR", "70", "0",
            "0", "ATTRIB", "8", "0", "10", "200", "20", "-3", "40", "0.5", "1", "geheim", "2", "X", "70", "1",
            "0", "SEQEND",
            // seen from below (normal -z): x turns over
            "0", "ARC", "8", "0", "10", "10", "20", "0", "40", "5", "50", "0", "51", "90", "210", "0", "220", "0", "230", "-1",
            "0", "LWPOLYLINE", "8", "0", "90", "2", "70", "0", "10", "1", "20", "1", "10", "3", "20", "1", "230", "-1",
            "0", "INSERT", "8", "0", "2", "B", "10", "20", "20", "0", "230", "-1",
            "0", "ELLIPSE", "8", "0", "10", "0", "20", "0", "11", "4", "21", "0", "40", "0.5", "41", "0", "42", "1.5707963267948966",
            "230", "-1",
        },
        {"0", "BLOCK", "8", "0", "2", "B", "70", "0", "10", "5", "20", "5", "0", "LINE", "8", "0", "10", "10", "20", "10",
         "11", "20", "21", "10", "0", "ENDBLK"});
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> l = objektevom(otLinie);
    ASSERT_EQ(l.size(), 6u);
    struct Soll { double x1, y1, x2, y2; };
    const Soll soll[] = {{105, 5, 115, 5}, {205, 5, 215, 5}, {255, 5, 265, 5}, {205, 35, 215, 35}, {255, 35, 265, 35},
                         {-25, 5, -35, 5}};
    for (std::size_t i = 0; i < 6; ++i) {
        const tliniendaten &d = datensatz<tliniendaten>(l[i]);
        EXPECT_NEAR(d.x1, X(soll[i].x1), 1e-6) << i;
        EXPECT_NEAR(d.y1, Y(soll[i].y1), 1e-6) << i;
        EXPECT_NEAR(d.x2, X(soll[i].x2), 1e-6) << i;
        EXPECT_NEAR(d.y2, Y(soll[i].y2), 1e-6) << i;
    }
    EXPECT_EQ(objektevom(otGruppenanfang).size(), 6u);
    // the attribute stands in the first copy's group, where the file puts it
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[0]).zeilen[1], QStringLiteral("T1"));
    EXPECT_EQ(objekttypen[std::size_t(t[0] + 1)], otGruppenende);
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[0]).x, X(200), 1e-9);
    const std::vector<std::int32_t> b = objektevom(otBogen);
    ASSERT_EQ(b.size(), 2u);
    const tbogendaten &bogen = datensatz<tbogendaten>(b[0]);
    EXPECT_NEAR(bogen.mittex, X(-10), 1e-9);
    EXPECT_NEAR(bogen.startwinkel, 90, 1e-4); // the quarter from 0° to 90° turns into 90° to 180°
    EXPECT_NEAR(bogen.endwinkel, 180, 1e-4);
    const tbogendaten &ellipse = datensatz<tbogendaten>(b[1]);
    EXPECT_NEAR(ellipse.startwinkel, 270, 1e-4); // clockwise from 0 to 90°: the quarter below the major axis
    EXPECT_NEAR(ellipse.endwinkel, 360, 1e-4);
    const Tpolygondaten &zug = datensatz<Tpolygondaten>(objektevom(otPolygon).at(0));
    EXPECT_NEAR(zug.x[1], X(-1), 1e-9);
    EXPECT_NEAR(zug.x[2], X(-3), 1e-9);
}

// A block's quarter circle, quarter ellipse and line inserted mirrored in x, turned half round
// by two mirrors, scaled unevenly (turned and mirrored too), stretched upwards, and nested in a
// mirrored insert around a turned one. The file was written by a DXF library; each row is where
// that library puts the curve's ends and the middle between them, or the line's ends.
// A block's constant attribute shows its value in every insert; its other definitions show
// only as the inserts' own attributes, and an invisible one not at all.
TEST_F(Dxf, AConstantAttributeOfABlockStandsInEveryInsert)
{
    ASSERT_TRUE(objekteeinlesen({"0", "INSERT", "8", "0", "2", "B", "10", "10", "20", "0",
                                 "0", "INSERT", "8", "0", "2", "B", "10", "20", "20", "0", "50", "90"},
                                {"0", "BLOCK", "8", "0", "2", "B", "70", "2", "10", "0", "20", "0",
                                 "0", "ATTDEF", "8", "0", "10", "1", "20", "0", "40", "0.5", "1", "fest", "2", "K", "3", "?", "70", "2",
                                 "0", "ATTDEF", "8", "0", "10", "1", "20", "1", "40", "0.5", "1", "vorgabe", "2", "N", "3", "?", "70", "0",
                                 "0", "ATTDEF", "8", "0", "10", "1", "20", "2", "40", "0.5", "1", "geheim", "2", "U", "3", "?", "70", "3",
                                 "0", "ENDBLK"})
                    .ok);
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 2u);
    for (std::int32_t p : t)
        EXPECT_EQ(datensatz<Tfliestextdaten>(p).zeilen[1], QStringLiteral("fest"));
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[0]).x, X(11), 1e-9);
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[1]).winkel, 90, 1e-4);
}

TEST_F(Dxf, CurvesAndLinesInMirroredOrUnevenlyScaledInsertsStandWhereTheFileShowsThem)
{
    QFile f(zdtest::fixturePath(QStringLiteral("dxf_boegen_in_einfuegungen.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), false).ok);
    struct Soll { double x1, y1, xm, ym, x2, y2; };
    const Soll soll[] = {
        {-1, 0, -0.707107, 0.707107, 0, 1},            {-2, 0, -1.414214, 0.707107, 0, 1},
        {9, 0, 9.292893, -0.707107, 10, -1},           {8, 0, 8.585786, -0.707107, 10, -1},
        {21.732051, 1, 20.871191, 1.319479, 19.5, 0.866025}, {23.464102, 2, 22.095936, 2.026586, 19.5, 0.866025},
        {28.267949, -1, 28.421702, -0.094734, 29.5, 0.866025}, {26.535898, -2, 27.196957, -0.801841, 29.5, 0.866025},
        {41, 0, 40.707107, 2.121320, 40, 3},           {42, 0, 41.414214, 2.121320, 40, 3},
        {49.133975, 0.5, 49.741181, 0.965926, 50.5, 0.866025}, {48.267949, 1, 49.128809, 1.319479, 50.5, 0.866025},
    };
    const std::vector<std::int32_t> b = objektevom(otBogen);
    ASSERT_EQ(b.size(), std::size(soll));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const tbogendaten &d = datensatz<tbogendaten>(b[i]);
        // the point of parameter w in file units, y up
        const auto punkt = [&](double w, double &x, double &y) {
            const double dr = d.drehung * M_PI / 180.0, a = w * M_PI / 180.0;
            const double u = d.radiusx * std::cos(a), v = d.radiusy * std::sin(a);
            x = (d.mittex + u * std::cos(dr) - v * std::sin(dr) - nullpunktx) / 10;
            y = (nullpunkty - d.mittey) / 10 + u * std::sin(dr) / 10 + v * std::cos(dr) / 10;
        };
        double xa, ya, xm, ym, xe, ye;
        punkt(d.startwinkel, xa, ya);
        punkt((double(d.startwinkel) + d.endwinkel) / 2, xm, ym);
        punkt(d.endwinkel, xe, ye);
        const Soll &s = soll[i];
        // ours run counter-clockwise: a mirrored curve begins at the file's end
        const bool umgekehrt = std::hypot(xa - s.x2, ya - s.y2) < std::hypot(xa - s.x1, ya - s.y1);
        EXPECT_NEAR(xa, umgekehrt ? s.x2 : s.x1, 1e-5) << i;
        EXPECT_NEAR(ya, umgekehrt ? s.y2 : s.y1, 1e-5) << i;
        EXPECT_NEAR(xm, s.xm, 1e-5) << i;
        EXPECT_NEAR(ym, s.ym, 1e-5) << i;
        EXPECT_NEAR(xe, umgekehrt ? s.x1 : s.x2, 1e-5) << i;
        EXPECT_NEAR(ye, umgekehrt ? s.y1 : s.y2, 1e-5) << i;
    }
    const double linien[][4] = {{-0.5, 0.25, -2, 0.25},
                                {9.5, -0.25, 8, -0.25},
                                {20.741025, 0.716506, 23.339102, 2.216506},
                                {29.008975, -0.283494, 26.410898, -1.783494},
                                {40.5, 0.75, 42, 0.75},
                                {49.691987, 0.466506, 48.392949, 1.216506}};
    const std::vector<std::int32_t> l = objektevom(otLinie);
    ASSERT_EQ(l.size(), std::size(linien));
    for (std::size_t i = 0; i < l.size(); ++i) {
        const tliniendaten &d = datensatz<tliniendaten>(l[i]);
        EXPECT_NEAR(d.x1, X(linien[i][0]), 1e-5) << i;
        EXPECT_NEAR(d.y1, Y(linien[i][1]), 1e-5) << i;
        EXPECT_NEAR(d.x2, X(linien[i][2]), 1e-5) << i;
        EXPECT_NEAR(d.y2, Y(linien[i][3]), 1e-5) << i;
    }
}

// A block's text in an insert scaled -1 by -1 (turned half round) stands upside down, as the
// insert turns it; one turned 90 degrees inside one turned 30 stands at 120.
TEST_F(Dxf, TextsOfInsertsTurnedByTwoMirrorsOrNestedTurnsStandAsTheInsertsTurnThem)
{
    const Dxfergebnis r = objekteeinlesen(
        {"0", "INSERT", "8", "0", "2", "T", "10", "10", "20", "0", "41", "-1", "42", "-1",
         "0", "INSERT", "8", "0", "2", "N", "10", "20", "20", "0", "50", "30"},
        {"0", "BLOCK", "8", "0", "2", "T", "70", "0", "10", "0", "20", "0",
         "0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "1", "Raum", "0", "ENDBLK",
         "0", "BLOCK", "8", "0", "2", "N", "70", "0", "10", "0", "20", "0",
         "0", "INSERT", "8", "0", "2", "T", "10", "0", "20", "0", "50", "90", "0", "ENDBLK"});
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 2u);
    const auto gedreht = [](double w) { return std::fmod(std::fmod(w, 360.0) + 360.0, 360.0); };
    EXPECT_NEAR(gedreht(datensatz<Tfliestextdaten>(t[0]).winkel), 180, 1e-4);
    EXPECT_NEAR(gedreht(datensatz<Tfliestextdaten>(t[1]).winkel), 120, 1e-4);
}

// A polyline whose width grows from 0 to 1 along its first segment and is 0 from its second
// vertex on: the widened part stands as a filled triangle of its full width at that vertex,
// and the segment without width as the line other programs draw of it.
TEST_F(Dxf, APolylineWhoseWidthJumpsAtAVertexKeepsTheWidthBeforeTheJumpAndItsLineAfterIt)
{
    QFile f(zdtest::fixturePath(QStringLiteral("dxf_breitensprung.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), false).ok);
    const std::vector<std::int32_t> p = objektevom(otPolygon);
    ASSERT_EQ(p.size(), 2u);
    const Tpolygondaten &zug = datensatz<Tpolygondaten>(p[0]);
    EXPECT_GT(zug.linienstil, 0);
    ASSERT_EQ(zug.punktanzahl, 2);
    EXPECT_NEAR(zug.x[1], X(35), 1e-9);
    EXPECT_NEAR(zug.y[1], Y(0), 1e-9);
    EXPECT_NEAR(zug.x[2], X(35), 1e-9);
    EXPECT_NEAR(zug.y[2], Y(5), 1e-9);
    const Tpolygondaten &d = datensatz<Tpolygondaten>(p[1]);
    EXPECT_LE(d.linienstil, 0); // filled
    double flaeche = 0;
    int ecken = 0; // the triangle's corners at the second vertex
    for (int i = 1; i <= d.punktanzahl; ++i) {
        const std::size_t a = std::size_t(i), b = std::size_t(i % d.punktanzahl + 1);
        flaeche += (d.x[a] - nullpunktx) / 10 * (nullpunkty - d.y[b]) / 10 - (d.x[b] - nullpunktx) / 10 * (nullpunkty - d.y[a]) / 10;
        if (std::fabs(d.x[a] - X(35)) < 1e-9 && (std::fabs(d.y[a] - Y(0.5)) < 1e-9 || std::fabs(d.y[a] - Y(-0.5)) < 1e-9))
            ++ecken;
    }
    EXPECT_NEAR(std::fabs(flaeche) / 2, 2.5, 1e-9); // 5 long, 1 wide at its end
    EXPECT_EQ(ecken, 2);
}

// A closed polyline whose width falls to 0 somewhere is one band round from there (its sides
// meet); with a width all round it is a band between two rings, the inside left open.
TEST_F(Dxf, AClosedPolylineWithWidthsCoversItsBandAndNothingBesides)
{
    using Punkte = std::vector<std::pair<double, double>>;
    const auto pruefen = [](const char *name, std::initializer_list<const char *> polylinie, const Punkte &innen,
                            const Punkte &aussen) {
        SCOPED_TRACE(name);
        zeichnungneu();
        ASSERT_TRUE(objekteeinlesen(polylinie).ok);
        std::vector<std::int32_t> flaechen;
        for (std::int32_t p : objektevom(otPolygon))
            if (datensatz<Tpolygondaten>(p).linienstil <= 0)
                flaechen.push_back(p);
        ASSERT_EQ(flaechen.size(), 1u);
        const std::int32_t n = polygonpunkteholen(flaechen[0]);
        for (const auto &[x, y] : innen)
            EXPECT_TRUE(punktinpolygon(n, X(x), Y(y))) << x << "," << y;
        for (const auto &[x, y] : aussen)
            EXPECT_FALSE(punktinpolygon(n, X(x), Y(y))) << x << "," << y;
    };
    pruefen("a width that falls to 0 on the closing segment",
            {"0", "LWPOLYLINE", "8", "0", "90", "3", "70", "1", "10", "0", "20", "0", "40", "0.4", "41", "0.4", "10", "4", "20",
             "0", "40", "0.4", "41", "0.4", "10", "8", "20", "1", "40", "0", "41", "0"},
            {{2, 0}, {2, 0.15}, {6, 0.5}, {4, 0.1}}, {{4, 0.5}, {2, 0.6}, {2, -0.3}, {6, 0.2}});
    pruefen("a width that tapers to 0 at a vertex",
            {"0", "LWPOLYLINE", "8", "0", "90", "4", "70", "1", "10", "0", "20", "0", "40", "0.4", "41", "0",
             "10", "4", "20", "0", "40", "0", "41", "0.4", "10", "4", "20", "4", "40", "0.4", "41", "0.4",
             "10", "0", "20", "4", "40", "0.4", "41", "0.4"},
            {{0.5, 0}, {4, 2}, {2, 4}, {0, 2}}, {{2, 2}, {1, 1}, {3, 3}, {4.5, 2}});
    pruefen("a width all round",
            {"0", "LWPOLYLINE", "8", "0", "90", "4", "70", "1", "43", "0.4", "10", "0", "20", "0", "10", "4", "20", "0",
             "10", "4", "20", "4", "10", "0", "20", "4"},
            {{2, 0}, {4, 2}, {2, 4.1}, {0, 2}}, {{2, 2}, {1, 1}, {2, 4.5}, {-0.5, 2}});
}

// Splines of another program that our curves do not draw (ours are of degree 2 with their last
// point doubled): a cubic Bézier curve, a weighted one and a cubic over five points become the
// points they run through. Each row holds where the DXF library that wrote the file puts
// points of the curve: at its knots, half and a quarter into each span, and at its end.
TEST_F(Dxf, SplinesOurCurvesDoNotDrawBecomeThePointsTheyRunThrough)
{
    QFile f(zdtest::fixturePath(QStringLiteral("dxf_splines_fremd.dxf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dxfeinlesen(f.readAll(), false).ok);
    const std::vector<std::vector<std::pair<double, double>>> soll = {
        {{0, 0}, {4.5, 2}, {2.25, 1.75}, {9, 4}},
        {{10, 0}, {12.928571429, 3}, {11.822033898, 3.305084746}, {18, 3}},
        {{20, 0}, {22.6875, 2.5625}, {21.4140625, 2.3359375}, {25, 1}, {27.3125, 1.4375}, {26.1328125, 1.0546875}, {30, 0}},
    };
    EXPECT_TRUE(objektevom(otBezier).empty());
    EXPECT_TRUE(objektevom(otSpline).empty());
    const std::vector<std::int32_t> p = objektevom(otPolygon);
    ASSERT_EQ(p.size(), soll.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Tpolygondaten &d = datensatz<Tpolygondaten>(p[k]);
        EXPECT_GT(d.linienstil, 0) << k; // a line, not an area
        for (const auto &[x, y] : soll[k]) {
            double naechste = 1e9;
            for (int i = 1; i <= d.punktanzahl; ++i)
                naechste = std::min(naechste, std::hypot(d.x[std::size_t(i)] - X(x), d.y[std::size_t(i)] - Y(y)));
            EXPECT_LT(naechste, 1e-6) << k << " (" << x << ", " << y << ")";
        }
    }
}

// A spline and a Bézier curve go out as the curves the window draws of them: another program
// evaluating the written degree, knots and control points finds the points our renderer
// computes along them.
TEST_F(Dxf, SplinesAndBezierCurvesAreWrittenAsTheCurvesTheWindowDraws)
{
    const double px[] = {4900, 4912, 4920, 4935, 4941}, py[] = {5000, 5010, 4995, 5012, 5001};
    for (int i = 0; i < 5; ++i)
        punktex[i + 1] = px[i], punktey[i + 1] = py[i];
    punktanzahl = 5;
    gestempelt(splineerzeugen(inzeichnung, 0, 0));
    gestempelt(beziererzeugen(inzeichnung, 0, 0, px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], 0));
    const QByteArray text = dxfbytes();
    std::vector<qsizetype> kurven;
    for (qsizetype i = text.indexOf("\nSPLINE\n"); i >= 0; i = text.indexOf("\nSPLINE\n", i + 1))
        kurven.push_back(i);
    ASSERT_EQ(kurven.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // the written curve's pairs up to the next entity
        const QList<QByteArray> z = text.mid(kurven[k], text.indexOf("\n  0\n", kurven[k] + 1) - kurven[k]).split('\n');
        int grad = 0;
        std::vector<double> u, cx, cy;
        for (qsizetype i = 2; i + 1 < z.size(); i += 2) { // after the line break and the name
            const int code = z[i].trimmed().toInt();
            const double v = z[i + 1].toDouble();
            if (code == 71) grad = int(v);
            if (code == 40) u.push_back(v);
            if (code == 10) cx.push_back(v);
            if (code == 20) cy.push_back(v);
        }
        ASSERT_EQ(cx.size(), cy.size());
        ASSERT_EQ(u.size(), cx.size() + std::size_t(grad) + 1) << k;
        const int n = k == 0 ? 5 : 4; // the object's own points
        for (int i = 0; i < n; ++i)
            punktex[i + 1] = px[i], punktey[i + 1] = py[i];
        punktex[n + 1] = punktex[n], punktey[n + 1] = punktey[n];
        // stored millimetres on the sheet at 1:100 to the file's millimetres, y up
        const auto ax = [](double x) { return (x - nullpunktx) * 100; };
        const auto ay = [](double y) { return (nullpunkty - y) * 100; };
        for (double t = 0; t < n - 1; t += 0.125) {
            double x = 0, y = 0;
            splineknoten(n, 3, t);
            splinebasis(n, 3, t);
            splinepunkt(n, 3, t, x, y);
            // de Boor at the same share of the written curve's knots
            const double s = u[std::size_t(grad)] + (u[cx.size()] - u[std::size_t(grad)]) * t / (n - 1);
            std::size_t j = std::size_t(grad);
            while (j + 1 < cx.size() && s >= u[j + 1])
                ++j;
            std::vector<double> dx(cx.begin() + std::ptrdiff_t(j) - grad, cx.begin() + std::ptrdiff_t(j) + 1),
                dy(cy.begin() + std::ptrdiff_t(j) - grad, cy.begin() + std::ptrdiff_t(j) + 1);
            for (int r = 1; r <= grad; ++r)
                for (int m = grad; m >= r; --m) {
                    const std::size_t i = j - std::size_t(grad) + std::size_t(m);
                    const double al = (s - u[i]) / (u[i + std::size_t(grad) + 1 - std::size_t(r)] - u[i]);
                    dx[std::size_t(m)] = (1 - al) * dx[std::size_t(m) - 1] + al * dx[std::size_t(m)];
                    dy[std::size_t(m)] = (1 - al) * dy[std::size_t(m) - 1] + al * dy[std::size_t(m)];
                }
            EXPECT_NEAR(dx.back(), ax(x), 1e-6) << k << " " << t;
            EXPECT_NEAR(dy.back(), ay(y), 1e-6) << k << " " << t;
        }
    }
}

// A multi-leader as a DXF library writes it: its text takes its height, place and turn from its
// content, not from the style's overrides after the content, which use the same codes for the
// landing's length and the arrow's size.
TEST_F(Dxf, AMultiLeaderTextTakesItsHeightAndTurnFromItsContent)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "MULTILEADER", "8", "0", "100", "AcDbMLeader", "270", "2", "300", "CONTEXT_DATA{", "40", "1.0",
        "10", "41.0", "20", "2.75", "41", "0.5", "140", "4.0", "145", "2.0", "174", "1", "175", "1", "290", "1",
        "304", "Hinweis", "11", "0.0", "21", "0.0", "31", "1.0", "12", "43.0", "22", "3.0", "13", "1.0", "23", "0.0",
        "42", "0.0", "43", "0.0", "44", "0.0", "45", "1.0", "170", "1", "302", "LEADER{", "290", "1", "291", "1",
        "10", "33.0", "20", "2.75", "11", "1.0", "21", "0.0", "40", "8.0", "304", "LEADER_LINE{", "10", "40.0",
        "20", "0.0", "91", "0", "305", "}", "271", "0", "303", "}", "272", "9", "273", "9", "301", "}",
        "340", "2C", "90", "2147483647", "170", "1", "171", "-2", "290", "1", "291", "1", "41", "8.0", "42", "4.0",
        "172", "2", "173", "1", "95", "1", "174", "1", "175", "0", "10", "1.0", "20", "1.0", "43", "0.0", "45", "1.0",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 1u);
    const Tfliestextdaten &d = datensatz<Tfliestextdaten>(t[0]);
    EXPECT_EQ(d.zeilen[1], QStringLiteral("Hinweis"));
    EXPECT_NEAR(d.texthoehe, 5, 1e-6); // 0.5 m at 1:100
    EXPECT_NEAR(d.winkel, 0, 1e-6);
    EXPECT_NEAR(d.x, X(43), 1e-6);
    // the leader line from its arrow's point to the landing and along it
    const std::vector<std::int32_t> p = objektevom(otPolygon);
    ASSERT_FALSE(p.empty());
    const Tpolygondaten &l = datensatz<Tpolygondaten>(p[0]);
    ASSERT_EQ(l.punktanzahl, 3);
    EXPECT_NEAR(l.x[1], X(40), 1e-9);
    EXPECT_NEAR(l.x[3], X(41), 1e-9);
}

// Each text mirrored by its extrusion, then the unmirrored text that covers the same place: a
// single-line text (left aligned, seen from below: it runs leftwards from its point), a fitted
// one, and a multi-line text hanging from its bottom left corner.
TEST_F(Dxf, AMirroredTextStandsOverThePlaceTheFileShowsAndReadsTheOtherWay)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "210", "0", "220", "0", "230", "-1",
        "0", "TEXT", "8", "0", "10", "-5", "20", "0", "11", "-5", "21", "0", "72", "2", "40", "1", "1", "Abc",
        "0", "TEXT", "8", "0", "10", "10", "20", "5", "11", "14", "21", "5", "72", "5", "40", "1", "1", "Fit", "210", "0",
        "220", "0", "230", "-1",
        "0", "TEXT", "8", "0", "10", "-14", "20", "5", "11", "-10", "21", "5", "72", "5", "40", "1", "1", "Fit",
        "0", "MTEXT", "8", "0", "10", "20", "20", "0", "11", "1", "21", "0", "40", "1", "71", "7", "1", "Zwei\\PZeilen",
        "210", "0", "220", "0", "230", "-1",
        "0", "MTEXT", "8", "0", "10", "20", "20", "0", "11", "-1", "21", "0", "40", "1", "71", "9", "1", "Zwei\\PZeilen",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 6u);
    for (std::size_t k = 0; k < 6; k += 2) {
        const Tfliestextdaten &a = datensatz<Tfliestextdaten>(t[k]), &b = datensatz<Tfliestextdaten>(t[k + 1]);
        EXPECT_NEAR(a.x, b.x, 1e-9) << k;
        EXPECT_NEAR(a.y, b.y, 1e-9) << k;
        EXPECT_NEAR(std::remainder(a.winkel - b.winkel, 360.0), 0, 1e-4) << k;
        EXPECT_EQ(a.ausrichtung, b.ausrichtung) << k;
        EXPECT_EQ(a.zeilenanzahl, b.zeilenanzahl) << k;
    }
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[0]).ausrichtung, 2); // right aligned at its point
    EXPECT_NEAR(datensatz<Tfliestextdaten>(t[0]).winkel, 0, 1e-4); // upright, as the file shows it
}

// A text takes the face its style or its codes name, and stands by that face's measures: the
// box a right-aligned text ends in is as wide as its line in the face.
TEST_F(Dxf, TextsTakeTheFaceTheirStyleOrCodesNameAndStandByItsMeasures)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "11", "20", "21", "0", "40", "0.5", "1", "Flur", "72", "2", "7", "Serif",
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "11", "20", "21", "0", "40", "0.5", "1", "Flur", "72", "2", "7", "Form",
        "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "71", "3", "1", "{\\fCourier New|b0|i0;Flur}", "7", "Serif",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 3u);
    const char *schriften[] = {"Times New Roman", "Arial", "Courier New"};
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Tfliestextdaten &d = datensatz<Tfliestextdaten>(t[k]);
        const QString schrift = QString::fromLatin1(schriften[k]);
        EXPECT_EQ(d.fontname, schrift) << k;
        EXPECT_NEAR(d.breite, zd::dxf::zeilenbreite(QStringLiteral("Flur"), schrift) * 5, 1e-4) << k;
        EXPECT_NEAR(d.x, X(k < 2 ? 20 : 0) - d.breite, 1e-4) << k;
    }
    EXPECT_GT(std::fabs(datensatz<Tfliestextdaten>(t[0]).breite - datensatz<Tfliestextdaten>(t[1]).breite), 0.1);
}

// A multi-line text's line spacing is the text's, the other program's usual spacing being the
// drawing's 100 % (a text hanging from its bottom rises by the wider lines); a background fill
// in a colour or the window's fills behind every character in that colour.
TEST_F(Dxf, AMultiLineTextKeepsItsLineSpacingAndItsBackgroundFill)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "71", "7", "1", "ab\\Pcd",
        "0", "MTEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "71", "7", "44", "2.0", "1", "ab\\Pcd",
        "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "44", "0.01", "90", "1", "63", "1", "1", "ab",
        "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "90", "3", "63", "1", "1", "ab",
        "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "90", "1", "421", "255", "1", "ab",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 5u);
    auto text = [&](int i) -> const Tfliestextdaten & { return datensatz<Tfliestextdaten>(t[std::size_t(i)]); };
    EXPECT_EQ(text(0).zeilenabstand, 0);
    EXPECT_EQ(text(1).zeilenabstand, 200);
    EXPECT_EQ(text(2).zeilenabstand, 25);
    EXPECT_NEAR(text(1).y - text(0).y, Y(1.1 * 1.38 * 0.5) - Y(0), 1e-6);
    const std::pair<QString, std::int32_t> fuellungen[] = {
        {"GG", 0x0000FF}, {"GG", 0xFFFFFF}, {"GG", 0xFF0000}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(text(2 + k).stile[1], fuellungen[k].first) << k;
        EXPECT_EQ(text(2 + k).zweitfarbe, fuellungen[k].second) << k;
    }
    EXPECT_EQ(text(0).stile[1], QStringLiteral("00"));
}

// A text written backwards or upside down (or both, which is half a turn) against the text our
// drawing makes of it: the unflagged text that covers the same place, reading forwards.
TEST_F(Dxf, ATextWrittenBackwardsOrUpsideDownStandsOverThePlaceTheFileShows)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "71", "2",
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "11", "5", "21", "0", "72", "2", "40", "1", "1", "Abc",
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "71", "4", "73", "3", "72", "1", "11", "5", "21", "0",
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "50", "180", "73", "3", "72", "1", "11", "5", "21", "0",
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "71", "6", "50", "30",
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "50", "210",
        // backwards and mirrored by the extrusion: the two mirrors make a plain text at (-5, 0)
        "0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", "Abc", "71", "2", "210", "0", "220", "0", "230", "-1",
        "0", "TEXT", "8", "0", "10", "-5", "20", "0", "40", "1", "1", "Abc",
        // fitted: backwards over the same run, upside down over the run the other way
        "0", "TEXT", "8", "0", "10", "10", "20", "5", "11", "14", "21", "5", "72", "5", "40", "1", "1", "Fit", "71", "2",
        "0", "TEXT", "8", "0", "10", "10", "20", "5", "11", "14", "21", "5", "72", "5", "40", "1", "1", "Fit",
        "0", "TEXT", "8", "0", "10", "10", "20", "5", "11", "14", "21", "5", "72", "5", "40", "1", "1", "Fit", "71", "4",
        "0", "TEXT", "8", "0", "10", "14", "20", "5", "11", "10", "21", "5", "72", "5", "40", "1", "1", "Fit",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 12u);
    for (std::size_t k = 0; k < t.size(); k += 2) {
        const Tfliestextdaten &a = datensatz<Tfliestextdaten>(t[k]), &b = datensatz<Tfliestextdaten>(t[k + 1]);
        EXPECT_NEAR(a.x, b.x, 1e-6) << k;
        EXPECT_NEAR(a.y, b.y, 1e-6) << k;
        EXPECT_NEAR(std::remainder(a.winkel - b.winkel, 360.0), 0, 1e-4) << k;
        EXPECT_EQ(a.ausrichtung, b.ausrichtung) << k;
        EXPECT_NEAR(a.breite, b.breite, 1e-6) << k;
    }
    // the place itself: backwards from (5, 0) the text ends there
    const Tfliestextdaten &rueckwaerts = datensatz<Tfliestextdaten>(t[0]);
    EXPECT_EQ(rueckwaerts.ausrichtung, 2);
    EXPECT_NEAR(rueckwaerts.x, X(5) - rueckwaerts.breite, 1e-6);
}

// Slanted letters come in as italics: a text's own oblique angle, and for a multi-line text,
// which has none, its style's; a height or colour every character shares by inline codes is
// the text's.
TEST_F(Dxf, ObliqueTextsComeInItalicAndSharedInlineHeightsAndColoursAreTheTexts)
{
    const Dxfergebnis r = objekteeinlesen({
        "0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "0.5", "1", "ab", "51", "15",
        "0", "TEXT", "8", "0", "10", "0", "20", "1", "40", "0.5", "1", "ab", "51", "0.2",
        "0", "TEXT", "8", "0", "10", "0", "20", "2", "40", "0.5", "1", "ab", "7", "Schraeg", // its own angle, 0
        "0", "TEXT", "8", "0", "10", "0", "20", "3", "40", "0.5", "1", "ab", "7", "Fett", "51", "-10",
        "0", "MTEXT", "8", "0", "10", "0", "20", "4", "40", "0.5", "1", "ab", "7", "Schraeg",
        "0", "MTEXT", "8", "0", "10", "0", "20", "5", "40", "0.5", "1", "\\H2x;ab",
        "0", "MTEXT", "8", "0", "10", "0", "20", "6", "40", "0.5", "1", "{\\H2x;a}b",
        "0", "MULTILEADER", "8", "0", "62", "3", "300", "CONTEXT_DATA{", "304", "{\\H0.8;\\C1;Hinweis}", "41", "0.5",
        "12", "0", "22", "7", "301", "}",
        "0", "MTEXT", "8", "0", "62", "3", "10", "0", "20", "8", "40", "0.5", "1", "{\\C1;a} {\\c16711680;b}",
        "0", "MTEXT", "8", "0", "62", "3", "10", "0", "20", "9", "40", "0.5", "1", "{\\c16711680;a} {\\c16711680;b}",
    });
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 10u);
    const QString stile[] = {"22", "00", "00", "33", "22", "00", "00", "0000000", "000", "000"};
    const double hoehen[] = {5, 5, 5, 5, 5, 10, 5, 8, 5, 5};
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Tfliestextdaten &d = datensatz<Tfliestextdaten>(t[k]);
        EXPECT_EQ(d.stile[1], stile[k]) << k;
        EXPECT_NEAR(d.texthoehe, hoehen[k], 1e-5) << k;
    }
    // red by index over the entity's green; two colours keep the green; blue is written 0xBBGGRR
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[7]).textfarbe, 0x0000FF);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[8]).textfarbe, 0x00FF00);
    EXPECT_EQ(datensatz<Tfliestextdaten>(t[9]).textfarbe, 0xFF0000);
}

TEST_F(Dxf, MeshesWidthsLeadersPointsFacesAndDimensionsArrive)
{
    const Dxfergebnis r = objekteeinlesen(
        {
            // a polyface mesh of two triangles, the second with its last edge hidden
            "0", "POLYLINE", "8", "0", "66", "1", "70", "64", "71", "4", "72", "2",
            "0", "VERTEX", "8", "0", "10", "0", "20", "0", "70", "192", "0", "VERTEX", "8", "0", "10", "4", "20", "0", "70", "192",
            "0", "VERTEX", "8", "0", "10", "4", "20", "4", "70", "192", "0", "VERTEX", "8", "0", "10", "0", "20", "4", "70", "192",
            "0", "VERTEX", "8", "0", "10", "0", "20", "0", "70", "128", "71", "1", "72", "2", "73", "3",
            "0", "VERTEX", "8", "0", "10", "0", "20", "0", "70", "128", "71", "1", "72", "3", "73", "-4", "0", "SEQEND",
            // the minor axis given as the major one
            "0", "ELLIPSE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0", "40", "2",
            // 2 m wide from (10, 0) to (20, 0)
            "0", "LWPOLYLINE", "8", "0", "90", "2", "70", "0", "43", "2", "10", "10", "20", "0", "10", "20", "20", "0",
            "0", "LEADER", "8", "0", "71", "1", "76", "2", "10", "30", "20", "0", "10", "32", "20", "2",
            "0", "POINT", "8", "0", "10", "40", "20", "1",
            "0", "3DFACE", "8", "0", "10", "50", "20", "0", "11", "52", "21", "0", "12", "52", "22", "2", "13", "50", "23", "2",
            "70", "8",
            "0", "DIMENSION", "8", "0", "2", "*D1", "10", "0", "20", "0", "70", "0",
            "0", "IMAGE", "8", "0", "0", "IMAGE", "8", "0", "0", "LINE", "8", "0", "67", "1", "10", "0", "20", "0", "11", "1", "21", "1",
        },
        {"0", "BLOCK", "8", "0", "2", "*D1", "70", "1", "10", "0", "20", "0", "0", "LINE", "8", "0", "10", "60", "20", "0",
         "11", "64", "21", "0", "0", "SOLID", "8", "0", "10", "60", "20", "0", "11", "61", "21", "0.2", "12", "61", "22", "-0.2",
         "13", "61", "23", "-0.2", "0", "ENDBLK"});
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    EXPECT_EQ(r.hinweis, QStringLiteral("Nicht übernommen wurden: 2 × IMAGE, 1 Objekt des Papierbereichs."));
    const std::vector<std::int32_t> p = objektevom(otPolygon);
    // two face outlines, the wide line, the leader and its arrow, the 3D face, the dimension's arrow
    ASSERT_EQ(p.size(), 7u);
    const Tpolygondaten &f1 = datensatz<Tpolygondaten>(p[0]), &f2 = datensatz<Tpolygondaten>(p[1]);
    EXPECT_EQ(f1.punktanzahl, 4); // closed: three corners and the first again
    EXPECT_NEAR(f1.x[3], X(4), 1e-9);
    EXPECT_NEAR(f1.y[3], Y(4), 1e-9);
    EXPECT_EQ(f2.punktanzahl, 3); // the visible edges 1-3-4, open
    EXPECT_NEAR(f2.x[1], X(0), 1e-9);
    EXPECT_NEAR(f2.x[3], X(0), 1e-9);
    EXPECT_NEAR(f2.y[3], Y(4), 1e-9);
    EXPECT_GT(f1.linienstil, 0);
    const tbogendaten &e = datensatz<tbogendaten>(objektevom(otBogen).at(0));
    EXPECT_NEAR(e.radiusx, 20, 1e-9);
    EXPECT_NEAR(e.radiusy, 10, 1e-9);
    EXPECT_NEAR(std::fmod(e.drehung + 360, 180), 90, 1e-4);
    const Tpolygondaten &breit = datensatz<Tpolygondaten>(p[2]);
    EXPECT_EQ(breit.linienstil, -1);
    ASSERT_EQ(breit.punktanzahl, 5);
    const double bx[] = {10, 20, 20, 10, 10}, by[] = {-1, -1, 1, 1, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(breit.x[std::size_t(i + 1)], X(bx[i]), 1e-9) << i;
        EXPECT_NEAR(breit.y[std::size_t(i + 1)], Y(-by[i]), 1e-9) << i;
    }
    const Tpolygondaten &hinweis = datensatz<Tpolygondaten>(p[3]);
    EXPECT_NEAR(hinweis.x[1], X(30), 1e-9);
    // its arrow: a filled triangle from (30, 0) along the line, 2.5 long (the header's size)
    const Tpolygondaten &pfeil = datensatz<Tpolygondaten>(p[4]);
    EXPECT_EQ(pfeil.linienstil, -1);
    ASSERT_EQ(pfeil.punktanzahl, 4);
    EXPECT_NEAR(pfeil.x[1], X(30), 1e-9);
    EXPECT_NEAR(std::hypot((pfeil.x[2] + pfeil.x[3]) / 2 - X(30), (pfeil.y[2] + pfeil.y[3]) / 2 - Y(0)), 25, 1e-9);
    EXPECT_NEAR((pfeil.x[2] + pfeil.x[3]) / 2 - X(30), -((pfeil.y[2] + pfeil.y[3]) / 2 - Y(0)), 1e-9); // at 45°
    const Tpolygondaten &flaeche = datensatz<Tpolygondaten>(p[5]);
    EXPECT_EQ(flaeche.punktanzahl, 4); // its fourth edge is hidden: three edges, open
    EXPECT_NEAR(flaeche.x[4], X(50), 1e-9);
    EXPECT_NEAR(flaeche.y[4], Y(2), 1e-9);
    EXPECT_EQ(datensatz<Tpolygondaten>(p[6]).linienstil, -1);
    // the point is a marker; the dimension's line is in its group
    const std::vector<std::int32_t> l = objektevom(otLinie);
    ASSERT_EQ(l.size(), 2u);
    const tliniendaten &punkt = datensatz<tliniendaten>(l[0]);
    EXPECT_NEAR(punkt.x1, X(40), 1e-9);
    EXPECT_EQ(punkt.x1, punkt.x2);
    EXPECT_GE(punkt.linienanfang, 21);
    EXPECT_EQ(objekttypen[std::size_t(l[1] - 1)], otGruppenanfang);
    EXPECT_NEAR(datensatz<tliniendaten>(l[1]).x2, X(64), 1e-9);
}

// A binary DXF of the pairs: codes in two bytes (one byte with 255 before larger ones for
// R12), values by their code's type.
QByteArray binaerdxf(std::initializer_list<std::pair<int, const char *>> paare, bool einbyte)
{
    QByteArray b("AutoCAD Binary DXF\r\n\x1a\0", 22);
    for (const auto &[code, wert] : paare) {
        if (einbyte && code < 255) {
            b += char(code);
        } else {
            if (einbyte)
                b += char(255);
            const std::int16_t c = qToLittleEndian(std::int16_t(code));
            b.append(reinterpret_cast<const char *>(&c), 2);
        }
        if ((code >= 10 && code <= 59)) {
            const double v = qToLittleEndian(std::strtod(wert, nullptr));
            b.append(reinterpret_cast<const char *>(&v), 8);
        } else if (code >= 60 && code <= 79) {
            const std::int16_t v = qToLittleEndian(std::int16_t(std::atoi(wert)));
            b.append(reinterpret_cast<const char *>(&v), 2);
        } else if (code >= 90 && code <= 99) {
            const std::int32_t v = qToLittleEndian(std::int32_t(std::atoi(wert)));
            b.append(reinterpret_cast<const char *>(&v), 4);
        } else {
            b += wert;
            b += '\0';
        }
    }
    return b;
}

TEST_F(Dxf, BinaryFilesAreReadAsTheirTextGivesThem)
{
    for (bool einbyte : {false, true}) {
        zeichnungneu();
        const QByteArray d = binaerdxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$INSUNITS"}, {70, "6"}, {0, "ENDSEC"},
                                        {0, "SECTION"}, {2, "ENTITIES"},
                                        {0, "LINE"}, {8, "Achsen"}, {62, "1"}, {10, "1.5"}, {20, "2"}, {11, "3"}, {21, "-4.25"},
                                        {0, "LWPOLYLINE"}, {8, "Achsen"}, {90, "2"}, {70, "0"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"},
                                        {0, "TEXT"}, {8, "Achsen"}, {10, "0"}, {20, "0"}, {40, "0.5"}, {1, "Bin\xe4r"},
                                        {0, "ENDSEC"}, {0, "EOF"}},
                                       einbyte);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("binaer.dxf"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
        f.close();
        const Dxfergebnis r = dxfeinlesen(pfad, true);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        ASSERT_EQ(objektanzahl, 3) << einbyte;
        const tliniendaten &l = datensatz<tliniendaten>(1);
        EXPECT_NEAR(l.x1, X(1.5), 1e-9);
        EXPECT_NEAR(l.y2, Y(-4.25), 1e-9);
        EXPECT_EQ(l.farbe, 0x0000FF);
        EXPECT_EQ(planteilnamen[2], QStringLiteral("Achsen"));
        EXPECT_EQ(datensatz<Tfliestextdaten>(3).zeilen[1], zd::cp1252ToString(QByteArray("Bin\xe4r")));
        // cut inside a value: refused, nothing placed
        const std::int32_t vorher = objektanzahl;
        EXPECT_FALSE(dxfeinlesen(d.left(d.size() - 7), true).ok);
        EXPECT_EQ(objektanzahl, vorher);
    }
}

TEST_F(Dxf, FilledHatchedAndGradientAreasAreWrittenAsHatchesAndReadBack)
{
    QTemporaryDir ordner;
    const zd::Wertesicherung pfad(schraffurpfad);
    schraffurpfad = ordner.path() + QLatin1Char('/');
    TMBSchraffur muster;
    muster.neu(QStringLiteral("Beton"));
    muster.masstab = 1;
    muster.familien[0].richtung = 45;
    muster.familien[0].linien[0].aktiv = 1;
    muster.familien[0].linien[0].abstand = 25;
    muster.familien[0].linien[0].art = 1;
    ASSERT_TRUE(muster.speichern());
    const QString name = muster.name;
    // a square with a hole as the hole tool and the import lay it out; the same square hatched
    const double x[] = {4920, 4940, 4940, 4920, 4920, 4925, 4930, 4930, 4925, 4925, 4920};
    const double y[] = {5100, 5100, 5080, 5080, 5100, 5095, 5095, 5090, 5090, 5095, 5100};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 11; ++i)
            punktex[i + 1] = x[i] + 30 * k, punktey[i + 1] = y[i];
        punktanzahl = 11;
        aktuellerlinienstil = k == 0 ? -1 : -101;
        const std::int32_t p = gestempelt(polygonerzeugen(inzeichnung, 0x00FF00, 0));
        if (k == 1)
            setschraffur(p, name);
    }
    for (int i = 0; i < 4; ++i)
        punktex[i + 1] = 4900 + 5 * (i % 2), punktey[i + 1] = 5000 + 5 * (i / 2);
    punktanzahl = 4;
    gestempelt(verlaufserzeugen(inzeichnung, 1, 0x0000FF, 0xFFFFFF, 0, 0));
    planteilnamen[1] = QStringLiteral("0");
    const std::vector<Tpolygondaten> vorher = {datensatz<Tpolygondaten>(1), datensatz<Tpolygondaten>(2)};
    const QByteArray text = dxfbytes();
    EXPECT_EQ(text.count("\nHATCH\n"), 3);
    EXPECT_EQ(text.count("\n 91\n2\n"), 2); // outline and hole as two paths
    EXPECT_EQ(text.count("\n  2\n0\n 70\n"), 1); // layer "0" once
    EXPECT_TRUE(text.contains("\n  2\nBeton\n 70\n0\n")) << "the pattern by its name";

    zeichnungneu();
    schraffurpfad = ordner.path() + QLatin1Char('/');
    const Dxfergebnis r = dxfeinlesen(text, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    ASSERT_EQ(objektanzahl, 3);
    for (int p = 1; p <= 2; ++p) {
        const Tpolygondaten &d = datensatz<Tpolygondaten>(p);
        const Tpolygondaten &v = vorher[std::size_t(p - 1)];
        EXPECT_EQ(d.linienstil, v.linienstil) << p;
        EXPECT_EQ(d.schraffur, v.schraffur) << p; // the same pattern file serves
        EXPECT_EQ(d.farbe, 0x00FF00);
        ASSERT_EQ(d.punktanzahl, v.punktanzahl) << p;
        for (int i = 1; i <= d.punktanzahl; ++i) {
            EXPECT_NEAR(d.x[std::size_t(i)], v.x[std::size_t(i)], 1e-9) << p << " " << i;
            EXPECT_NEAR(d.y[std::size_t(i)], v.y[std::size_t(i)], 1e-9) << p << " " << i;
        }
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
    // without hatches the rings of what was read are closed outlines of their own, the joining
    // edges left out
    dxfschraffur = 0;
    const QByteArray umrisse = dxfbytes();
    dxfschraffur = 1;
    EXPECT_EQ(umrisse.count("\nHATCH\n"), 0);
    EXPECT_EQ(umrisse.count("\nLWPOLYLINE\n"), 5); // outline and hole twice, the former gradient
    EXPECT_EQ(umrisse.count(" 90\n4\n 70\n1\n"), 5);
    EXPECT_EQ(objekttypen[3], otVerlauf);
}

// The hatch pairs of a gradient over one polyline path of corners (x, y, x, y, ...).
QByteArray verlaufshatch(std::vector<const char *> ecken, std::initializer_list<const char *> verlauf)
{
    QByteArray b = dxfohneende({"0", "HATCH", "8", "0", "2", "SOLID", "70", "1", "91", "1", "92", "2", "72", "0",
                                "73", "1", "93"});
    b += QByteArray::number(qsizetype(ecken.size() / 2)) + "\n";
    for (std::size_t i = 0; i < ecken.size(); i += 2)
        b += dxfohneende({"10", ecken[i], "20", ecken[i + 1]});
    b += dxfohneende({"97", "0", "75", "0", "76", "1", "98", "0", "450", "1"});
    return b + dxfohneende(verlauf);
}

void punkteerwarten(std::int32_t p, std::initializer_list<std::pair<double, double>> punkte)
{
    const Tpolygondaten &d = datensatz<Tpolygondaten>(p);
    ASSERT_EQ(d.punktanzahl, punkte.size()) << p;
    int i = 1;
    for (const auto &[x, y] : punkte) {
        EXPECT_NEAR(d.x[std::size_t(i)], X(x), 1e-9) << p << " " << i;
        EXPECT_NEAR(d.y[std::size_t(i)], Y(y), 1e-9) << p << " " << i;
        ++i;
    }
}

TEST_F(Dxf, GradientHatchesOfOtherProgramsBecomeTheGradientsThatShowThem)
{
    QByteArray d = dxfohneende({"0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "6", "0", "ENDSEC", "0",
                                "SECTION", "2", "ENTITIES"});
    // linear upwards over a rectangle, red to blue as true colours
    for (const QByteArray &v : {verlaufshatch({"0", "0", "4", "0", "4", "2", "0", "2"},
                                 {"460", "1.5707963267948966", "452", "0", "453", "2", "463", "0", "63", "1", "421",
                                  "16711680", "463", "1", "63", "5", "421", "255", "470", "LINEAR"}),
                   // inverted sphere over a triangle, index colours: blue at the outline, red inside
                   verlaufshatch({"10", "0", "14", "0", "12", "3"},
                                 {"460", "0", "453", "2", "463", "0", "63", "1", "463", "1", "63", "5", "470",
                                  "INVSPHERICAL"}),
                   // a cylinder of one colour: grey at both sides, its white tint in the middle
                   verlaufshatch({"20", "0", "24", "0", "24", "2", "20", "2"},
                                 {"460", "0", "452", "1", "462", "1.0", "453", "1", "463", "0", "63", "8", "421",
                                  "8421504", "470", "CYLINDER"}),
                   // linear across a triangle: no linear gradient of the drawing runs there
                   verlaufshatch({"30", "0", "34", "0", "32", "3"},
                                 {"460", "0", "453", "2", "463", "0", "421", "65280", "463", "1", "421", "0", "470",
                                  "LINEAR"}),
                   // our own points, too few for the radial kind they claim: the hatch decides
                   verlaufshatch({"40", "0", "44", "0", "42", "4"},
                                 {"460", "0", "453", "2", "463", "0", "63", "1", "463", "1", "63", "5", "470",
                                  "SPHERICAL", "1001", "ZENDRIX", "1070", "6", "1070", "0", "1011", "40", "1021", "0",
                                  "1011", "44", "1021", "0", "1011", "42", "1021", "4"})})
        d += v;
    d += dxf({"0", "ENDSEC"});
    const Dxfergebnis r = dxfeinlesen(d, false);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::vector<std::int32_t> v = objektevom(otVerlauf);
    ASSERT_EQ(v.size(), 5u);
    punkteerwarten(v[4], {{40, 0}, {44, 0}, {42, 4}, {42, 2}});
    EXPECT_EQ(datensatz<Tpolygondaten>(v[4]).verlaufsart, 3);
    // colour 1 where the gradient starts: the edge along the angle begins at (4, 0)
    punkteerwarten(v[0], {{4, 0}, {4, 2}, {0, 2}, {0, 0}, {4, 0}});
    const Tpolygondaten &linear = datensatz<Tpolygondaten>(v[0]);
    EXPECT_EQ(linear.verlaufsart, 1);
    EXPECT_EQ(linear.farbe, 0x0000FF);
    EXPECT_EQ(linear.zweitfarbe, 0xFF0000);
    punkteerwarten(v[1], {{10, 0}, {14, 0}, {12, 3}, {12, 1.5}}); // the outline, then the middle
    const Tpolygondaten &kugel = datensatz<Tpolygondaten>(v[1]);
    EXPECT_EQ(kugel.verlaufsart, 3);
    EXPECT_EQ(kugel.farbe, 0xFF0000);
    EXPECT_EQ(kugel.zweitfarbe, 0x0000FF);
    punkteerwarten(v[2], {{20, 0}, {22, 0}, {22, 2}, {20, 2}, {20, 0}});
    punkteerwarten(v[3], {{24, 0}, {22, 0}, {22, 2}, {24, 2}, {24, 0}});
    for (std::int32_t p : {v[2], v[3]}) {
        EXPECT_EQ(datensatz<Tpolygondaten>(p).farbe, 0x808080) << p;
        EXPECT_EQ(datensatz<Tpolygondaten>(p).zweitfarbe, 0xFFFFFF) << p;
    }
    const std::vector<std::int32_t> f = objektevom(otPolygon);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(datensatz<Tpolygondaten>(f[0]).linienstil, -1);
    EXPECT_EQ(datensatz<Tpolygondaten>(f[0]).farbe, 0x00FF00);
}

TEST_F(Dxf, EveryKindOfGradientIsWrittenAsAGradientHatchAndReadBackAsItWas)
{
    const auto anlegen = [](std::uint8_t art, std::vector<QPointF> p, int teilung, std::uint8_t hls, std::uint8_t gegen) {
        for (std::size_t i = 0; i < p.size(); ++i)
            punktex[i + 1] = p[i].x(), punktey[i + 1] = p[i].y();
        punktanzahl = std::uint16_t(art == 7 ? teilung : int(p.size()));
        punktanzahl2 = std::uint16_t(art == 7 ? p.size() : 0);
        gestempelt(verlaufserzeugen(inzeichnung, art, 0x204080, 0xF0E0D0, hls, gegen));
    };
    const auto kreis = [](double mx, double my, double r) {
        std::vector<QPointF> p;
        for (int a = 0; a < 360; a += 10)
            p.emplace_back(mx + r * std::sin(a * M_PI / 180), my + r * std::cos(a * M_PI / 180));
        return p;
    };
    anlegen(1, {{4900, 5000}, {4930, 4990}, {4933, 4999}, {4903, 5009}, {4900, 5000}}, 0, 0, 0);
    anlegen(2, {{4900, 5100}, {4940, 5100}, {4940, 5080}, {4900, 5080}, {4910, 5095}, {4930, 5095}, {4930, 5085}, {4910, 5085}},
            0, 1, 0);
    anlegen(3, {{5000, 5000}, {5020, 5000}, {5025, 5020}, {5000, 5030}, {5000, 5000}, {5003, 5011}}, 0, 1, 1);
    anlegen(4, {{5100, 5000}, {5120, 5000}, {5125, 5020}, {5100, 5030}, {5108, 5014}}, 0, 0, 0);
    std::vector<QPointF> k = kreis(5200, 5000, 20);
    k.emplace_back(5200, 5000);
    anlegen(5, k, 0, 0, 0);
    k = kreis(5300, 5000, 20);
    const std::vector<QPointF> innen = kreis(5305, 5004, 5);
    k.insert(k.end(), innen.begin(), innen.end());
    anlegen(6, k, 0, 0, 0);
    anlegen(7, {{5400, 5000}, {5440, 5000}, {5440, 5030}, {5400, 5030}, {5400, 5000}, {5410, 5010}, {5420, 5015}, {5410, 5020}, {5410, 5010}},
            5, 0, 0);
    std::vector<Tpolygondaten> vorher;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        vorher.push_back(datensatz<Tpolygondaten>(p));
    ASSERT_EQ(vorher.size(), 7u);
    const QByteArray eins = dxfbytes();
    EXPECT_TRUE(eins.contains("$ACADVER\n  1\nAC1018\n")) << "the first version with gradient hatches";
    EXPECT_EQ(eins.count("\n450\n1\n"), 7);
    EXPECT_EQ(eins.count("\n470\nLINEAR\n"), 1);
    EXPECT_EQ(eins.count("\n470\nSPHERICAL\n"), 6);
    EXPECT_EQ(eins.count("\n421\n8405024\n"), 7); // 0x204080 with red low is DXF's 0x804020
    EXPECT_TRUE(eins.contains("\n460\n0.3217505543966422\n")) << "the linear one along its first edge";
    EXPECT_TRUE(eins.contains("\n  2\nZENDRIX\n")) << "the application of the extended data is registered";

    zeichnungneu();
    const Dxfergebnis r = dxfeinlesen(eins, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    aktivesplanteil = std::uint8_t(planteilversatz); // shown, as the import menu leaves it
    ASSERT_EQ(objektanzahl, 7);
    for (std::int32_t p = 1; p <= 7; ++p) {
        ASSERT_EQ(objekttypen[std::size_t(p)], otVerlauf) << p;
        const Tpolygondaten &d = datensatz<Tpolygondaten>(p), &v = vorher[std::size_t(p - 1)];
        EXPECT_EQ(d.verlaufsart, v.verlaufsart) << p;
        EXPECT_EQ(d.farbe, v.farbe) << p;
        EXPECT_EQ(d.zweitfarbe, v.zweitfarbe) << p;
        EXPECT_EQ(d.punktanzahl2, v.punktanzahl2) << p;
        ASSERT_EQ(d.punktanzahl, v.punktanzahl) << p;
        for (int i = 1; i <= d.punktanzahl; ++i) {
            EXPECT_NEAR(d.x[std::size_t(i)], v.x[std::size_t(i)], 1e-9) << p << " " << i;
            EXPECT_NEAR(d.y[std::size_t(i)], v.y[std::size_t(i)], 1e-9) << p << " " << i;
        }
    }
    EXPECT_TRUE(dxfbytes() == eins);
    // without gradients the file keeps the version more readers know; a gradient without the
    // points its kind is drawn from is the area it covers in its first colour
    zeichnungneu();
    gestempelt(linieerzeugen(inzeichnung, 0, 0, 1, 2, 3, 4, 0));
    anlegen(6, kreis(5000, 5000, 10), 0, 0, 0);
    const QByteArray ohne = dxfbytes();
    EXPECT_TRUE(ohne.contains("$ACADVER\n  1\nAC1015\n"));
    EXPECT_EQ(ohne.count("\nHATCH\n"), 1);
    EXPECT_FALSE(ohne.contains("\n450\n"));
}

TEST_F(Dxf, DimensionsAreWrittenWithTheBlockOfWhatTheDrawingShows)
{
    const zd::Wertesicherung stil(massfont, masstexthoehe, massbegrenzungsgroesse, massgefuellt, masslinienende);
    massfont = QStringLiteral("Arial");
    masstexthoehe = 3.5f;
    massbegrenzungsgroesse = 3;
    massgefuellt = 1;
    masslinienende = 0; // arrows
    gestempelt(bemassungerzeugen(inzeichnung, 2, 0x0000FF, 4920, 5100, 4960, 5100, 4920, 5090, 4960, 5090, 0, 0));
    const QByteArray text = dxfbytes();
    EXPECT_EQ(text.count("\nDIMENSION\n"), 1);
    EXPECT_TRUE(text.contains("\n  2\n*D1\n")) << "its block";
    // read back: the block's lines, arrows and measured value, as a group
    zeichnungneu();
    const Dxfergebnis r = dxfeinlesen(text, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    EXPECT_EQ(objektevom(otGruppenanfang).size(), 1u);
    bool masslinie = false;
    int pfeile = 0;
    for (std::int32_t p : objektevom(otPolygon)) {
        const Tpolygondaten &d = datensatz<Tpolygondaten>(p);
        if (d.linienstil < 0)
            ++pfeile;
        else if (d.punktanzahl == 2 && std::fabs(d.y[1] - d.y[2]) < 0.01 && std::fabs(std::fabs(d.x[2] - d.x[1]) - 40) < 0.5)
            masslinie = true;
    }
    EXPECT_TRUE(masslinie) << "a horizontal line 40 long from 4920 to 4960";
    EXPECT_EQ(pfeile, 2);
    const std::vector<std::int32_t> t = objektevom(otText);
    ASSERT_EQ(t.size(), 1u);
    const Tfliestextdaten &wert = datensatz<Tfliestextdaten>(t[0]);
    EXPECT_TRUE(wert.zeilen[1].contains(QLatin1Char('4'))) << wert.zeilen[1].toStdString(); // 4 m at 1:100
    EXPECT_GT(wert.x, 4920);
    EXPECT_LT(wert.x, 4960);
}

TEST_F(Dxf, PicturesAreWrittenAsImagesWithTheirPixelsBesideTheFile)
{
    QImage bild(4, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    bild.setPixel(0, 0, qRgb(0, 0, 255));
    // top left (4920, 5080), top right (4960, 5080), bottom left (4920, 5100): 10 per pixel
    gestempelt(bitmaperzeugen(inzeichnung, bild, 4920, 5080, 4960, 5080, 4920, 5100, 0));
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("Haus.dxf"));
    ASSERT_TRUE(dxfschreiben(ziel).ok);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // the IMAGE at its lower left corner, one pixel 1000 mm across at 1:100, upwards
    EXPECT_TRUE(text.contains("\nIMAGE\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(" 10\n500.0\n 20\n2800.0\n 30\n0.0\n 11\n1000.0\n 21\n0.0\n 31\n0.0\n 12\n0.0\n 22\n1000.0\n"));
    EXPECT_TRUE(text.contains(" 13\n4.0\n 23\n2.0\n"));
    EXPECT_TRUE(text.contains("\nIMAGEDEF\n"));
    EXPECT_TRUE(text.contains("\n  1\nHaus_1.png\n"));
    QImage neben(ordner.filePath(QStringLiteral("Haus_1.png")));
    ASSERT_FALSE(neben.isNull());
    EXPECT_EQ(neben.size(), QSize(4, 2));
    EXPECT_EQ(neben.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(neben.pixel(3, 1) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(Dxf, TextsAreWrittenWithTheirStylesAndCharactersOutsideTheCodePage)
{
    textzeilen[1] = QStringLiteral("a ≤ b");
    textzeilenstile[1] = QStringLiteral("01204");
    textzeilen[2] = QStringLiteral("{x} \\ 50%%");
    textzeilenstile[2] = QStringLiteral("0000000000");
    // raised and lowered, once with a character a stack cannot hold
    textzeilen[3] = QStringLiteral("m2 H2O x^y");
    textzeilenstile[3] = QStringLiteral("0W00w000WW");
    gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 3, 4925, 5040, 30, 3.5f, 15, 1, 0, 0, 0, 0, 0, 150));
    // a face of its own, with a bold word: its box stands by the face's measures both ways
    textzeilen[1] = QStringLiteral("Serif fett");
    textzeilenstile[1] = QStringLiteral("0000001111");
    gestempelt(texterzeugen(inzeichnung, QStringLiteral("Times New Roman"), 1, 4800, 5000, 40, 3.5f, 0, 2, 0, 0, 0, 0, 0, 0));
    const Tfliestextdaten serif = datensatz<Tfliestextdaten>(2);
    const Tfliestextdaten vorher = datensatz<Tfliestextdaten>(1);
    const QByteArray text = dxfbytes();
    EXPECT_TRUE(text.contains("\\U+2264")) << text.toStdString();
    // the stacks' caret as a file writes its own, which other readers take for no control code
    EXPECT_TRUE(text.contains("m{\\S2^ ;} H{\\S^ 2;}O")) << text.toStdString();
    zeichnungneu();
    ASSERT_TRUE(dxfeinlesen(text, true).ok);
    const Tfliestextdaten &t = datensatz<Tfliestextdaten>(1);
    EXPECT_EQ(t.zeilen[1], vorher.zeilen[1]);
    EXPECT_EQ(t.stile[1], vorher.stile[1]);
    EXPECT_EQ(t.zeilen[2], vorher.zeilen[2]);
    EXPECT_EQ(t.zeilen[3], vorher.zeilen[3]);
    EXPECT_EQ(t.stile[3], QStringLiteral("0W00w00000")); // the caret's run goes out plain
    EXPECT_EQ(t.ausrichtung, 1);
    EXPECT_NEAR(t.x, 4925, 1e-9);
    EXPECT_NEAR(t.y, 5040, 1e-9);
    EXPECT_NEAR(t.breite, 30, 1e-6);
    EXPECT_NEAR(t.winkel, 15, 1e-4);
    EXPECT_EQ(t.zeilenabstand, 150);
    EXPECT_TRUE(text.contains("{\\fTimes New Roman|b0|i0;Serif {\\fTimes New Roman|b1|i0;fett}}")) << text.toStdString();
    const Tfliestextdaten &s = datensatz<Tfliestextdaten>(2);
    EXPECT_EQ(s.fontname, serif.fontname);
    EXPECT_EQ(s.stile[1], serif.stile[1]);
    EXPECT_EQ(s.ausrichtung, 2);
    EXPECT_NEAR(s.x, serif.x, 1e-6);
    EXPECT_NEAR(s.y, serif.y, 1e-6);
    EXPECT_NEAR(s.breite, serif.breite, 1e-4);
}

// ---- The import cut into portions read on threads against the same import in one pass: the
// same objects in the same order, layers and groups, and for a refused file the same message
// with the drawing left as it was.
// Everything an import can change, to compare two of them.
struct Stand {
    bool ok = false;
    QString fehler;
    std::int32_t objekte = 0;
    QByteArray datei; // the drawing as the native file holds it: objects, layers, groups
    std::vector<std::int8_t> schritte;
    QStringList ebenen;
    int versatz = 0;
};

// A new drawing with one object in it: a refused file must leave it alone.
void zeichnungmitlinie()
{
    zeichnungneu();
    for (int l = 2; l <= kMaxPlanteile; ++l)
        planteilfolien[l] = 0;
    gestempelt(linieerzeugen(inzeichnung, 0x0102, 0, 1, 2, 3, 4, 0));
}

Stand einlesen(const QByteArray &daten, const Dxflesart &art)
{
    zeichnungmitlinie();
    const Dxfergebnis r = dxfeinlesen(daten, true, art);
    Stand s;
    s.ok = r.ok;
    s.fehler = r.fehler;
    s.objekte = r.objekte;
    s.datei = zeichnungsdateibytes(QStringLiteral("vergleich.zdz"));
    for (std::int32_t p = 1; p <= listenende; ++p) {
        s.schritte.push_back(erzeugungsschritte[std::size_t(p)]);
        s.schritte.push_back(loeschschritte[std::size_t(p)]);
    }
    for (int l = 1; l <= kMaxPlanteile; ++l)
        s.ebenen << planteilnamen[l] + QLatin1Char('/') + foliennamen[l][1] + QString::number(planteilfolien[l]);
    s.versatz = planteilversatz;
    return s;
}

void vergleichen(const Stand &a, const Stand &b, const std::string &fall)
{
    EXPECT_EQ(a.ok, b.ok) << fall;
    EXPECT_EQ(a.fehler, b.fehler) << fall;
    EXPECT_EQ(a.objekte, b.objekte) << fall;
    EXPECT_TRUE(a.datei == b.datei) << fall;
    EXPECT_EQ(a.schritte, b.schritte) << fall;
    EXPECT_EQ(a.ebenen, b.ebenen) << fall;
    EXPECT_EQ(a.versatz, b.versatz) << fall;
}

const QByteArray kKopf = dxfohneende({
    "0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "6", "0", "ENDSEC",
    "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "2",
    "0", "LAYER", "2", "Achsen", "70", "0", "62", "1", "6", "CONTINUOUS",
    "0", "LAYER", "2", "Waende", "70", "0", "62", "5", "6", "DASHED", "0", "ENDTAB", "0", "ENDSEC",
    "0", "SECTION", "2", "BLOCKS",
    "0", "BLOCK", "8", "0", "2", "Stuetze", "70", "0", "10", "0", "20", "0", "30", "0",
    "0", "LINE", "8", "0", "62", "0", "10", "0", "20", "0", "11", "1", "21", "0",
    "0", "CIRCLE", "8", "0", "10", "0.5", "20", "0.5", "40", "0.25",
    "0", "ENDBLK", "8", "0",
    "0", "ENDSEC",
    "0", "SECTION", "2", "ENTITIES",
});

// The entities of every kind the import takes, several times over with other numbers, so
// that small portions cut between and beside all of them.
QByteArray allearten(int mal)
{
    QByteArray b = kKopf;
    for (int i = 0; i < mal; ++i) {
        const QByteArray n = QByteArray::number(i);
        b += "  0\nLINE\n  8\nAchsen\n 62\n256\n 10\n" + n + "\n 20\n0\n 11\n2\n 21\n" + n + ".5\n";
        // lines that differ from the one before in one attribute each
        QByteArray attribute = "  8\nAchsen\n";
        for (const char *anders : {"6\nDASHED\n", "370\n35\n", "62\n4\n", "  8\nWaende\n"}) {
            attribute += anders;
            b += "  0\nLINE\n" + attribute + " 10\n1\n 20\n" + n + "\n 11\n2\n 21\n3\n";
        }
        b += dxfohneende({"0", "LWPOLYLINE", "8", "Waende", "62", "3", "90", "3", "70", "1", "10", "0", "20", "0", "42", "1",
                  "10", "2", "20", "0", "10", "2", "20", "1"});
        // an old-style polyline: its vertices and end are separate entities
        b += dxfohneende({"0", "POLYLINE", "8", "Waende", "66", "1", "70", "0", "0", "VERTEX", "8", "Waende", "10", "1", "20",
                  "1", "0", "VERTEX", "8", "Waende", "10", "3", "20", "1", "42", "0.5", "0", "VERTEX", "8", "Waende",
                  "10", "3", "20", "4", "0", "SEQEND", "8", "Waende"});
        b += dxfohneende({"0", "INSERT", "8", "Achsen", "62", "5", "2", "Stuetze", "10", "1", "20", "1", "41", "2", "42", "2",
                  "50", "90"});
        b += dxfohneende({"0", "INSERT", "8", "Achsen", "2", "Spaeter", "10", "4", "20", "4"});
        b += dxfohneende({"0", "ARC", "8", "Neu", "10", "1", "20", "2", "40", "3", "50", "10", "51", "100"});
        b += dxfohneende({"0", "ELLIPSE", "8", "Neu", "10", "1", "20", "2", "11", "3", "21", "1", "40", "0.5", "41", "0",
                  "42", "3.1"});
        b += dxfohneende({"0", "SPLINE", "8", "Neu", "70", "0", "71", "3", "40", "0", "40", "0", "40", "0", "40", "0", "40",
                  "1", "40", "1", "40", "1", "40", "1", "10", "0", "20", "0", "10", "1", "20", "2", "10", "2", "20",
                  "2", "10", "3", "20", "0"});
        b += dxfohneende({"0", "TEXT", "8", "Achsen", "10", "0", "20", "0", "40", "0.5", "1", "Achse", "50", "90"});
        b += dxfohneende({"0", "MTEXT", "8", "Achsen", "10", "0", "20", "0", "40", "0.5", "71", "5", "3", "Zwei",
                  "1", "\\PZeilen"});
        b += dxfohneende({"0", "SOLID", "8", "Neu", "10", "0", "20", "0", "11", "1", "21", "0", "12", "0", "22", "1", "13", "1",
                  "23", "1"});
        // a hatch of two loops, edges of lines and an arc, longer than the small portions
        b += dxfohneende({"0", "HATCH", "8", "Neu", "2", "ANSI31", "70", "1", "91", "2",
                  "92", "1", "93", "3",
                  "72", "1", "10", "0", "20", "0", "11", "4", "21", "0",
                  "72", "1", "10", "4", "20", "0", "11", "4", "21", "4",
                  "72", "2", "10", "2", "20", "4", "40", "2", "50", "0", "51", "180", "73", "1",
                  "97", "0",
                  "92", "2", "72", "0", "73", "1", "93", "3", "10", "1", "20", "1", "10", "2", "20", "1", "10", "2",
                  "20", "2", "97", "0"});
        // a linear gradient over a rectangle, its colours an index and a true colour
        b += dxfohneende({"0", "HATCH", "8", "Neu", "2", "SOLID", "70", "1", "91", "1", "92", "2", "72", "0", "73", "1",
                  "93", "4", "10", "0", "20", "0", "10", "3", "20", "0", "10", "3", "20", "1", "10", "0", "20", "1",
                  "97", "0", "75", "0", "76", "1", "98", "0", "450", "1", "460", "0", "453", "2", "463", "0", "63",
                  "1", "463", "1", "63", "5", "421", "65280", "470", "LINEAR"});
        b += dxfohneende({"0", "ATTRIB", "8", "Achsen", "1", "wird uebergangen"});
        // an insert with its attributes, a polyface mesh, a multileader and a paper-space line
        b += dxfohneende({"0", "INSERT", "8", "Achsen", "66", "1", "2", "Stuetze", "10", "7", "20", "1", "70", "2", "44", "3",
                  "0", "ATTRIB", "8", "Achsen", "10", "7", "20", "2", "40", "0.5", "1", "S1", "2", "NR",
                  "0", "ATTRIB", "8", "Achsen", "10", "7", "20", "3", "40", "0.5", "1", "Holz", "2", "MAT",
                  "0", "SEQEND"});
        b += dxfohneende({"0", "POLYLINE", "8", "Netz", "66", "1", "70", "64", "71", "3", "72", "1",
                  "0", "VERTEX", "10", "0", "20", "0", "70", "192", "0", "VERTEX", "10", "2", "20", "0", "70", "192",
                  "0", "VERTEX", "10", "2", "20", "2", "70", "192",
                  "0", "VERTEX", "10", "0", "20", "0", "70", "128", "71", "1", "72", "2", "73", "-3", "0", "SEQEND"});
        b += dxfohneende({"0", "MULTILEADER", "8", "Neu", "300", "CONTEXT_DATA{", "41", "0.5", "304", "Stahl",
                  "12", "5", "22", "5", "302", "LEADER{", "10", "4", "20", "4", "304", "LEADER_LINE{", "10", "1", "20",
                  "1", "305", "}", "303", "}", "301", "}"});
        b += dxfohneende({"0", "LINE", "8", "Achsen", "67", "1", "10", "0", "20", "0", "11", "1", "21", "1"});
        // a polyline left open by the next entity, without its end
        b += dxfohneende({"0", "POLYLINE", "8", "Offen", "70", "1", "0", "VERTEX", "10", "5", "20", "5", "0", "VERTEX", "10",
                  "6", "20", "5", "0", "VERTEX", "10", "6", "20", "6"});
    }
    b += dxfohneende({"0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "Spaeter", "10", "0", "20", "0",
              "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "0", "21", "1", "0", "ENDBLK",
              "0", "ENDSEC", "0", "SECTION", "2", "OBJECTS", "0", "DICTIONARY", "5", "C", "0", "LINE", "0", "ENDSEC",
              "0", "EOF"});
    return b;
}

const Dxflesart kEinDurchgang{0, 0};

// Portions from one byte to a few entities, so that cuts fall before every entity, and of
// many; one thread and several.
std::vector<Dxflesart> arten()
{
    std::vector<Dxflesart> a;
    for (std::size_t n = 1; n <= 64; ++n)
        a.push_back({n, unsigned(1 + n % 3)});
    for (std::size_t n : {200, 1500, 1 << 20})
        a.push_back({n, 0});
    return a;
}

TEST(Dxfportionen, EveryEntityKindComesAsOnePassGivesIt)
{
    struct Fall {
        const char *name;
        QByteArray daten;
    };
    const QByteArray alle = allearten(6);
    const Fall faelle[] = {
        {"every kind", alle},
        // the entities end without ENDSEC: an open polyline at the end mark is dropped, and what
        // follows the mark is not read
        {"end mark inside the entities", kKopf + dxfohneende({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1",
                                                      "0", "POLYLINE", "0", "VERTEX", "10", "1", "20", "1", "0",
                                                      "VERTEX", "10", "2", "20", "2", "0", "EOF", "0", "LINE",
                                                      "10", "0", "20", "0", "11", "1", "21", "1", "x"})},
        // a new section without the end of the entities: the polyline waits for the layer
        // table that follows and takes its colour from it
        {"a section inside the entities",
         kKopf + dxfohneende({"0", "LINE", "8", "Frueh", "10", "0", "20", "0", "11", "1", "21", "1", "0", "POLYLINE", "8",
                      "Spaet", "0", "VERTEX", "10", "1", "20", "1", "0", "VERTEX", "10", "2", "20", "2", "0",
                      "SECTION", "2", "TABLES", "0", "LAYER", "2", "Spaet", "62", "3", "0", "ENDSEC", "0", "EOF"})},
        {"CRLF lines and blanks", QByteArray(alle).replace("\n", " \r\n").replace("\n0 \r", "\n  0\t\r")},
    };
    for (const Fall &f : faelle) {
        const Stand eins = einlesen(f.daten, kEinDurchgang);
        if (QByteArray(f.name) == "every kind") {
            ASSERT_TRUE(eins.ok) << eins.fehler.toStdString();
            EXPECT_GT(eins.objekte, 6 * 15);
        }
        for (const Dxflesart &art : arten())
            vergleichen(einlesen(f.daten, art), eins, std::string(f.name) + " portion " + std::to_string(art.portion));
    }
}

// A large export read from a file in portions of the default size on every thread.
TEST(Dxfportionen, AFileOfManyPortionsGivesTheSameDrawing)
{
    zeichnungmitlinie();
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> ort(4900, 5900);
    for (int i = 0; i < 40000; ++i) {
        aktivesplanteil = std::uint8_t(1 + i % 3);
        if (planteilnamen[aktivesplanteil].isEmpty())
            planteilnamen[aktivesplanteil] = QStringLiteral("Ebene %1").arg(aktivesplanteil);
        planteilfolien[aktivesplanteil] = 1;
        const double x = ort(zufall), y = ort(zufall);
        const std::int32_t p = i % 5 == 0 ? bogenerzeugen(inzeichnung, i % 11, 0, x, y, 3, 3, 10, 80, 0, 0)
                                          : linieerzeugen(inzeichnung, i % 7, 0, x, y, x + 3, y - 2, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
    }
    const auto anzeige = planteilanzeige;
    planteilanzeige = 1; // every layer is written
    const QByteArray text = dxfbytes();
    planteilanzeige = anzeige;
    ASSERT_GT(text.size(), 2 << 20);
    const Stand eins = einlesen(text, kEinDurchgang);
    ASSERT_TRUE(eins.ok);
    EXPECT_EQ(eins.objekte, 40001); // with the line every drawing here starts with
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plan.dxf"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    zeichnungmitlinie();
    const Dxfergebnis r = dxfeinlesen(pfad, true);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(zeichnungsdateibytes(QStringLiteral("vergleich.zdz")) == eins.datei);
    vergleichen(einlesen(text, {256 * 1024, 3}), eins, "in portions");
    // Where no thread can start (the system's limits reached), the portions are read here,
    // instead of the program ending.
    zdtest::Ohnefaeden ohne;
    ASSERT_TRUE(ohne.wirksam());
    vergleichen(einlesen(text, {256 * 1024, 3}), eins, "without threads");
}

// Damage anywhere, also in the middle of a portion: the same message as one pass gives, and
// the drawing as it was.
TEST(Dxfportionen, DamagedFilesAreRefusedAsOnePassRefusesThem)
{
    const QByteArray gut = allearten(3);
    const Stand vorher = [] {
        zeichnungmitlinie();
        Stand s;
        s.datei = zeichnungsdateibytes(QStringLiteral("vergleich.zdz"));
        return s;
    }();
    std::mt19937 zufall(45);
    int abgelehnt = 0;
    for (int runde = 0; runde < 120; ++runde) {
        QByteArray d = gut;
        const int stelle = int(zufall() % std::uint32_t(d.size()));
        switch (runde % 4) {
        case 0: d[stelle] = char(zufall() % 256); break;        // a byte
        case 1: d.truncate(stelle); break;                      // cut off
        case 2: d.insert(stelle, "x\nLINE\n"); break;           // a code that is no number
        case 3: d.insert(d.lastIndexOf("\n", stelle) + 1, "7\n"); break; // codes and values swap
        }
        const Stand eins = einlesen(d, kEinDurchgang);
        if (!eins.ok) {
            ++abgelehnt;
            EXPECT_TRUE(eins.datei == vorher.datei) << runde;
        }
        for (const Dxflesart &art : {Dxflesart{23, 3}, Dxflesart{700, 2}})
            vergleichen(einlesen(d, art), eins, "round " + std::to_string(runde));
    }
    EXPECT_GT(abgelehnt, 40);
}

// Every drawing the import reads, also from damaged files, comes back from its export: the
// same bytes at 1:1, numbers within one unit in their last place where the scale converts.
TEST(Dxfportionen, EveryDrawingTheImportReadsComesBackFromItsExport)
{
    const QByteArray gut = allearten(1);
    std::mt19937 zufall(61);
    int gelesen = 0;
    for (int runde = 0; runde < 80; ++runde) {
        QByteArray d = gut;
        const int stelle = int(zufall() % std::uint32_t(d.size()));
        if (runde > 0)
            d[stelle] = char(zufall() % 256);
        for (double m : {1.0, 100.0}) {
            zeichnungneu();
            massstab = m;
            if (!dxfeinlesen(d, true).ok)
                continue;
            ++gelesen;
            const QByteArray eins = dxfbytes();
            zeichnungneu();
            massstab = m;
            const Dxfergebnis r = dxfeinlesen(eins, true);
            ASSERT_TRUE(r.ok) << runde << " " << r.fehler.toStdString();
            const QByteArray zwei = dxfbytes();
            EXPECT_TRUE(zwei == eins) << runde;
        }
    }
    EXPECT_GT(gelesen, 50);
}

// A hatch whose path count is not a number reads no path, and what follows it still comes in.
TEST_F(Dxf, AHatchWhosePathCountIsNoNumberReadsNoPath)
{
    zeichnungneu();
    const QByteArray text = "0\nSECTION\n2\nENTITIES\n"
                            "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n91\nnan\n92\n1\n93\n1\n72\n1\n10\n0\n20\n0\n11\n5\n21\n5\n"
                            "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n4\n21\n3\n"
                            "0\nENDSEC\n0\nEOF\n";
    const Dxfergebnis r = dxfeinlesen(text, true);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    ASSERT_EQ(objektanzahl, 1);
    EXPECT_EQ(objekttypen[1], otLinie);
}

} // namespace

namespace {

using Dxfpaare = std::vector<std::pair<int, QByteArray>>;

Dxfpaare dxfpaare(const QByteArray &text)
{
    Dxfpaare p;
    const QList<QByteArray> z = text.split('\n');
    for (qsizetype i = 0; i + 1 < z.size(); i += 2)
        p.emplace_back(z[i].trimmed().toInt(), z[i + 1]);
    return p;
}

QByteArray alstext(const Dxfpaare &p)
{
    QByteArray t;
    for (const auto &[code, wert] : p)
        t += QByteArray::number(code).rightJustified(3, ' ') + '\n' + wert + '\n';
    return t;
}

// The pairs as a binary DXF, each value in the type its code has in the format.
QByteArray alsbinaer(const Dxfpaare &p)
{
    QByteArray b("AutoCAD Binary DXF\r\n\x1a\0", 22);
    auto anhaengen = [&b](auto v) {
        v = qToLittleEndian(v);
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
    };
    auto in = [](int c, std::initializer_list<std::pair<int, int>> bereiche) {
        return std::any_of(bereiche.begin(), bereiche.end(), [c](auto r) { return c >= r.first && c <= r.second; });
    };
    for (const auto &[c, wert] : p) {
        anhaengen(std::int16_t(c));
        if (in(c, {{10, 59}, {110, 149}, {210, 239}, {460, 469}, {1010, 1059}}))
            anhaengen(wert.toDouble());
        else if (in(c, {{60, 79}, {170, 179}, {270, 289}, {370, 389}, {400, 409}, {1060, 1070}}))
            anhaengen(std::int16_t(wert.toInt()));
        else if (in(c, {{90, 99}, {420, 429}, {440, 459}, {1071, 1071}}))
            anhaengen(std::int32_t(wert.toInt()));
        else
            b += wert + '\0';
    }
    return b;
}

} // namespace

// Other writers give a line its colour by layer, linetype scale 1 and heights of 0, which ours
// leaves out as the format takes them when missing. With those pairs or without, as text or
// binary, behind an entity that gives its own colour and scale, a file reads as the same lines,
// and their export is the same bytes.
TEST_F(Dxf, ALineReadsTheSameWithOrWithoutThePairsTheFormatTakesWhenMissing)
{
    massstab = 1;
    planteilnamen[2] = QStringLiteral("Wände");
    for (int i = 0; i < 60; ++i) {
        aktivesplanteil = std::uint8_t(1 + i % 2);
        aktuellerstift = std::uint8_t(i % 4 == 0 ? 0 : i % 24);
        aktuellerlinienstil = std::uint8_t(1 + i % 9);
        const double x = 4920 + (i % 10) * 4, y = 5000 + (i / 10) * 4;
        gestempelt(linieerzeugen(inzeichnung, i % 3 == 0 ? 0 : std::int32_t((i * 0x3A7F21u) & 0xFFFFFF), 0, x, y, x + 3, y + 2.5, 0));
    }
    std::vector<tliniendaten> linien;
    QStringList ebenen;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        linien.push_back(datensatz<tliniendaten>(p));
        ebenen << planteilnamen[linien.back().planteil];
    }
    Dxfpaare schlank = dxfpaare(dxfbytes());
    // a circle of its own colour and linetype scale ahead of the lines
    const auto erste = std::find(schlank.begin(), schlank.end(), std::pair<int, QByteArray>(0, "LINE"));
    ASSERT_NE(erste, schlank.end());
    schlank.insert(erste, {{0, "CIRCLE"}, {8, "Fremd"}, {62, "1"}, {48, "5.0"}, {6, "ZD_STIL3"}, {10, "0.0"}, {20, "0.0"}, {30, "7.0"}, {40, "2.0"}});
    Dxfpaare voll;
    bool linie = false;
    for (const auto &[code, wert] : schlank) {
        if (code == 0)
            linie = wert == "LINE";
        if (linie && code == 6)
            voll.emplace_back(48, "1.0");
        voll.emplace_back(code, wert);
        if (linie && code == 8)
            voll.emplace_back(62, "256");
        if (linie && (code == 20 || code == 21))
            voll.emplace_back(code + 10, "0.0");
    }
    ASSERT_EQ(voll.size(), schlank.size() + 4 * linien.size());

    // pens come back as the nearest standard lineweight: those of the first read are the measure
    std::vector<std::uint8_t> stifte;
    QByteArray zurueck;
    int art = 0;
    for (const QByteArray &d : {alstext(schlank), alstext(voll), alsbinaer(schlank), alsbinaer(voll)}) {
        SCOPED_TRACE(++art);
        zeichnungneu();
        massstab = 1;
        const Dxfergebnis r = dxfeinlesen(d, true);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        ASSERT_EQ(objektanzahl, std::int32_t(linien.size()) + 1);
        for (std::size_t k = 0; k < linien.size(); ++k) {
            const tliniendaten &l = datensatz<tliniendaten>(std::int32_t(k) + 2), &q = linien[k];
            EXPECT_EQ(std::tuple(l.x1, l.y1, l.x2, l.y2), std::tuple(q.x1, q.y1, q.x2, q.y2)) << k;
            EXPECT_EQ(std::tuple(l.farbe, l.linienstil), std::tuple(q.farbe, q.linienstil)) << k;
            EXPECT_EQ(planteilnamen[l.planteil], ebenen[qsizetype(k)]) << k;
            if (stifte.size() < linien.size())
                stifte.push_back(l.stift);
            EXPECT_EQ(l.stift, stifte[k]) << k;
        }
        const QByteArray aus = dxfbytes();
        if (zurueck.isEmpty())
            zurueck = aus;
        EXPECT_TRUE(aus == zurueck);
    }
}

// Every object of the export's OBJECTS section names its owner right after its handle: the
// dictionary that holds it, the root dictionary's owner 0; the pictures' definitions are held by
// the image dictionary the root names. Handles stay unique with the dictionary added.
TEST_F(Dxf, EveryExportedObjectIsHeldByTheDictionaryThatNamesIt)
{
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    gestempelt(bitmaperzeugen(inzeichnung, bild, 4920, 5080, 4960, 5080, 4920, 5100, 0));
    gestempelt(bitmaperzeugen(inzeichnung, bild, 4820, 5080, 4860, 5080, 4820, 5100, 0));
    gestempelt(linieerzeugen(inzeichnung, 0, 0, 4900, 5000, 4950, 5000, 0));
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("Haus.dxf"));
    ASSERT_TRUE(dxfschreiben(ziel).ok);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Dxfpaare paare = dxfpaare(f.readAll());
    std::set<QByteArray> handles;
    for (const auto &[code, wert] : paare) {
        if (code == 5) {
            EXPECT_TRUE(handles.insert(wert).second) << "handle " << wert.toStdString() << " twice";
        }
    }

    struct Objekt {
        QByteArray typ, handle, besitzer;
        std::map<QByteArray, QByteArray> namen; // entry name -> handle
    };
    std::vector<Objekt> objekte;
    bool drin = false;
    QByteArray eintrag;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto &[code, wert] = paare[i];
        if (code == 2 && wert == "OBJECTS")
            drin = true;
        if (!drin)
            continue;
        if (code == 0 && wert == "ENDSEC")
            break;
        if (code == 0) {
            objekte.push_back({wert, {}, {}, {}});
        } else if (code == 5 && !objekte.empty()) {
            objekte.back().handle = wert;
            if (i + 1 < paare.size() && paare[i + 1].first == 330)
                objekte.back().besitzer = paare[i + 1].second;
        } else if (code == 3 && !objekte.empty()) {
            eintrag = wert;
        } else if ((code == 350 || code == 360) && !objekte.empty()) {
            objekte.back().namen[eintrag] = wert;
        }
    }
    ASSERT_GE(objekte.size(), 5u);
    std::map<QByteArray, const Objekt *> nach;
    for (const Objekt &o : objekte)
        nach[o.handle] = &o;
    EXPECT_EQ(objekte[0].typ, "DICTIONARY");
    EXPECT_EQ(objekte[0].besitzer, "0");
    std::size_t definitionen = 0;
    for (std::size_t k = 1; k < objekte.size(); ++k) {
        const Objekt &o = objekte[k];
        SCOPED_TRACE(o.typ.toStdString() + " " + o.handle.toStdString());
        ASSERT_TRUE(nach.contains(o.besitzer)) << "owner '" << o.besitzer.toStdString() << "'";
        const Objekt &b = *nach[o.besitzer];
        EXPECT_TRUE(std::ranges::any_of(b.namen, [&o](const auto &n) { return n.second == o.handle; }));
        if (o.typ == "IMAGEDEF") {
            ++definitionen;
            EXPECT_EQ(objekte[0].namen["ACAD_IMAGE_DICT"], o.besitzer);
        }
    }
    EXPECT_EQ(definitionen, 2u);
}


// A text read back from its export and written again stands exactly where the first reading
// put it and is written the same, however often: written backwards or upside down, anchored at
// each of a paragraph's nine points, the drawing's own of each alignment, at several drawing
// scales. A text written backwards or upside down had moved by some 1e-11 units in each round
// trip.
TEST_F(Dxf, ATextStandsStillOverRepeatedRoundTrips)
{
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> u(-50, 50);
    const double massstaebe[] = {1, 100, 50, 1000, 20};
    const char *flaggen[] = {"2", "4", "6", "0"};
    for (int runde = 0; runde < 600; ++runde) {
        zeichnungneu();
        const double m = massstaebe[runde % 5];
        massstab = m;
        const std::string x = std::to_string(u(zufall)), y = std::to_string(u(zufall)),
                          h = std::to_string(0.1 + std::fabs(u(zufall)) / 10), w = std::to_string(u(zufall) * 7),
                          rahmen = std::to_string(std::fabs(u(zufall))), anker = std::to_string(1 + runde % 9);
        switch ((runde / 20) % 3) {
        case 0:
            ASSERT_TRUE(objekteeinlesen({"0", "TEXT", "8", "0", "10", x.c_str(), "20", y.c_str(), "40", h.c_str(), "1",
                                         "Abc def", "71", flaggen[(runde / 5) % 4], "50", w.c_str()})
                            .ok);
            break;
        case 1:
            ASSERT_TRUE(objekteeinlesen({"0", "MTEXT", "8", "0", "10", x.c_str(), "20", y.c_str(), "40", h.c_str(), "1",
                                         "Abc def\\Pzwei", "71", anker.c_str(), "50", w.c_str(), "41", rahmen.c_str()})
                            .ok);
            break;
        default:
            textzeilen[1] = QStringLiteral("Wohnzimmer");
            textzeilen[2] = QStringLiteral("24,5 m²");
            textzeilenstile[1] = QString(10, QLatin1Char('0'));
            textzeilenstile[2] = QString(7, QLatin1Char('0'));
            gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 2, 4900 + u(zufall), 5000 + u(zufall),
                                    float(std::fabs(u(zufall))), float(std::fabs(u(zufall)) / 10 + 0.1),
                                    float(u(zufall) * 7), std::uint8_t(runde % 3), 0, 0, 0, 0, 0, 0));
        }
        const QByteArray eins = dxfbytes();
        QByteArray letzte = eins;
        double x1 = 0, y1 = 0;
        for (int k = 0; k < 3; ++k) {
            zeichnungneu();
            massstab = m;
            ASSERT_TRUE(dxfeinlesen(letzte, true).ok);
            const Tfliestextdaten &d = datensatz<Tfliestextdaten>(objektevom(otText).at(0));
            if (k == 0)
                x1 = d.x, y1 = d.y;
            EXPECT_EQ(d.x, x1) << runde << " " << k;
            EXPECT_EQ(d.y, y1) << runde << " " << k;
            letzte = dxfbytes();
            ASSERT_TRUE(letzte == eins) << runde << " " << k;
        }
    }
}

// A text of any length a file gives comes back whole from its export, up to a bound far above
// any real text: a TEXT of 100,000 characters came back from its export, an MTEXT of 400
// chunks, with 66,000. The largest text a drawing file holds, every character styled apart and
// outside the code page, stays below the bound. Past it a damaged file's text is cut, also in
// UTF-8 between characters, the note says so, and what follows still comes in.
TEST_F(Dxf, LongTextsComeBackWholeAndATextPastTheBoundIsCut)
{
    // A line longer than the drawing keeps goes on in the next lines, after a blank where there
    // is one: what the drawing file then keeps, and the DXF file written from it brings back, is
    // the text as the file had it.
    const auto zeilenvon = [](std::int32_t p) {
        const Tfliestextdaten &d = datensatz<Tfliestextdaten>(p);
        QStringList z;
        for (int i = 1; i <= d.zeilenanzahl; ++i)
            z << d.zeilen[i];
        return z;
    };
    QByteArray lang, woerter;
    for (int i = 0; i < 60000; ++i)
        lang += char('a' + i % 26);
    lang[50000] = '\xE4'; // ä in the file's code page
    for (int i = 0; i < 100; ++i)
        woerter += "Wort" + QByteArray::number(i) + ' ';
    for (const QByteArray &t : {lang, woerter}) {
        zeichnungneu();
        ASSERT_TRUE(objekteeinlesen({"0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", t.constData()}).ok);
        const QString ganz = zd::cp1252ToString(t.constData(), t.size());
        const QStringList z = zeilenvon(objektevom(otText).at(0));
        EXPECT_EQ(z.join(QString()), ganz);
        EXPECT_EQ(z.size(), t == lang ? 236 : 3); // 60000 characters in 255 each; 690 broken at blanks
        for (const QString &zeile : z) {
            EXPECT_LE(zeile.size(), 255);
            EXPECT_TRUE(t == lang || zeile.endsWith(QLatin1Char(' ')) || zeile == z.back()) << zeile.toStdString();
        }
        const QByteArray datei = zeichnungsdateibytes(QStringLiteral("lang.zdz"));
        zeichnungneu();
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("lang.zdz")));
        EXPECT_EQ(zeilenvon(objektevom(otText).at(0)), z);
        const QByteArray eins = dxfbytes();
        zeichnungneu();
        const Dxfergebnis r = dxfeinlesen(eins, true);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.hinweis.isEmpty()) << r.hinweis.toStdString();
        EXPECT_EQ(zeilenvon(objektevom(otText).at(0)), z);
    }
    // past the 255 lines a text holds, the rest is left, with a note
    zeichnungneu();
    const QByteArray ueberlang(255 * 255 + 1, 'y');
    const Dxfergebnis voll = objekteeinlesen({"0", "TEXT", "8", "0", "10", "5", "20", "0", "40", "1", "1", ueberlang.constData()});
    ASSERT_TRUE(voll.ok);
    EXPECT_EQ(zeilenvon(objektevom(otText).at(0)), QStringList(255, QString(255, QLatin1Char('y'))));
    EXPECT_EQ(voll.hinweis, QStringLiteral("Ein Text war länger, als ein Text der Zeichnung fasst (255 Zeilen zu 255 "
                                           "Zeichen), und wurde gekürzt."));

    // 255 lines of 255 characters, each in a run of its own style and half outside the code page
    zeichnungneu();
    const QString stile = QStringLiteral("0123W4w7");
    for (int z = 1; z <= 255; ++z) {
        QString zeile, stil;
        for (int i = 0; i < 255; ++i) {
            zeile += i % 2 ? QChar(0x0142 + (i + z) % 5) : QChar('A' + (i + z) % 26);
            stil += stile[(i + z) % stile.size()];
        }
        textzeilen[std::size_t(z)] = zeile;
        textzeilenstile[std::size_t(z)] = stil;
    }
    const std::int32_t p = gestempelt(texterzeugen(inzeichnung, QStringLiteral("Times New Roman"), 255, 4925, 5040, 30,
                                                   3.5f, 15, 0, 0, 0, 0, 0, 0, 0));
    const Tfliestextdaten gross = datensatz<Tfliestextdaten>(p);
    const QByteArray zwei = dxfbytes();
    EXPECT_GT(zwei.size(), 1 << 20);
    zeichnungneu();
    const Dxfergebnis g = dxfeinlesen(zwei, true);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(g.hinweis.isEmpty()) << g.hinweis.toStdString();
    const Tfliestextdaten &t = datensatz<Tfliestextdaten>(objektevom(otText).at(0));
    ASSERT_EQ(t.zeilenanzahl, 255);
    for (std::size_t z = 1; z <= 255; ++z) {
        ASSERT_EQ(t.zeilen[z], gross.zeilen[z]) << z;
        ASSERT_EQ(t.stile[z], gross.stile[z]) << z;
    }

    // past the bound: a TEXT, an MTEXT whose chunks run past it, a multileader's text, and in a
    // UTF-8 file a TEXT whose bound falls inside a character
    const QByteArray ueber(qsizetype(zd::dxf::kTexthoechstlaenge) + 10, 'x');
    QByteArray teile;
    for (std::size_t n = 0; n < zd::dxf::kTexthoechstlaenge + 1000; n += 250)
        teile += "3\n" + QByteArray(250, 'y') + "\n";
    QByteArray mtext = "0\nMTEXT\n8\n0\n10\n0\n20\n9\n40\n1\n" + teile + "1\nzuletzt\n";
    for (bool utf8 : {false, true}) {
        zeichnungneu();
        QByteArray d = utf8 ? dxfohneende({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1032", "0", "ENDSEC"})
                            : QByteArray();
        d += dxfohneende({"0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", "0", "10", "0", "20", "0", "40", "1"});
        d += "1\n" + (utf8 ? "x" + QByteArray("\xC3\xA4").repeated(qsizetype(zd::dxf::kTexthoechstlaenge / 2)) : ueber) + "\n";
        if (!utf8)
            d += mtext + "0\nMULTILEADER\n8\n0\n300\nCONTEXT_DATA{\n41\n0.5\n304\n" + ueber + "\n12\n5\n22\n5\n301\n}\n";
        d += dxf({"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "1", "0", "ENDSEC"});
        // the file's texts as the import takes them from it
        std::vector<QString> gelesen;
        {
            zd::dxf::Modell modell;
            QString fehler;
            qsizetype stelle = 0;
            const zd::dxf::Dxfquelle quelle = [&](char *buf, qint64 max) {
                const qint64 n = std::min<qint64>(max, d.size() - stelle);
                std::memcpy(buf, d.constData() + stelle, std::size_t(n));
                stelle += n;
                return n;
            };
            ASSERT_TRUE(zd::dxf::dxfzerlegen(quelle, modell, [&](const zd::dxf::Element &e) {
                if (!e.text.isEmpty())
                    gelesen.push_back(e.text);
            }, fehler)) << fehler.toStdString();
        }
        ASSERT_EQ(gelesen.size(), utf8 ? 1u : 3u);
        if (utf8) {
            EXPECT_EQ(gelesen[0].size(), qsizetype(zd::dxf::kTexthoechstlaenge / 2)); // x and the whole ä before the bound
            EXPECT_EQ(gelesen[0].back(), QChar(0xE4));
        } else {
            for (const QString &z : gelesen)
                EXPECT_EQ(z.size(), qsizetype(zd::dxf::kTexthoechstlaenge));
        }
        // of which the drawing keeps what a text holds
        const Dxfergebnis k = dxfeinlesen(d, true);
        ASSERT_TRUE(k.ok) << k.fehler.toStdString();
        ASSERT_EQ(objektevom(otLinie).size(), 1u);
        const std::vector<std::int32_t> texte = objektevom(otText);
        ASSERT_EQ(texte.size(), gelesen.size());
        for (std::int32_t q : texte)
            EXPECT_EQ(datensatz<Tfliestextdaten>(q).zeilenanzahl, 255) << q;
        EXPECT_EQ(k.hinweis, utf8 ? QStringLiteral("Ein Text, länger als 4 MiB, wurde dort abgeschnitten. Ein Text war "
                                                   "länger, als ein Text der Zeichnung fasst (255 Zeilen zu 255 "
                                                   "Zeichen), und wurde gekürzt.")
                                  : QStringLiteral("3 Texte, länger als 4 MiB, wurden dort abgeschnitten. 3 Texte "
                                                   "waren länger, als ein Text der Zeichnung fasst (255 Zeilen zu 255 "
                                                   "Zeichen), und wurden gekürzt."));
    }
}

// Files another program writes in the versions of 1992, 2000 and 2018 (made with ezdxf): every
// entity kind the import takes arrives where the file puts it, with its layer, colour, line
// type and text, and the import leaves nothing out. Metres at 1:100: ten units a metre.
TEST_F(Dxf, FilesOfOtherProgramsInEachVersionArriveWithEveryKind)
{
    struct Fall {
        const char *datei;
        int version; // 12, 2000, 2018
    };
    QTemporaryDir ordner; // for the pattern hatch's pattern file
    const zd::Wertesicherung pfad(schraffurpfad);
    schraffurpfad = ordner.path() + QLatin1Char('/');
    for (const Fall &f : {Fall{"dxf_ezdxf_r12.dxf", 12}, Fall{"dxf_ezdxf_r2000.dxf", 2000}, Fall{"dxf_ezdxf_r2018.dxf", 2018}}) {
        SCOPED_TRACE(f.datei);
        zeichnungneu();
        const Dxfergebnis r = dxfeinlesen(zdtest::fixturePath(QString::fromLatin1(f.datei)), true);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        EXPECT_TRUE(r.hinweis.isEmpty()) << r.hinweis.toStdString();
        const auto ebene = [](const char *name) {
            for (int l = 1; l <= kMaxPlanteile; ++l)
                if (planteilnamen[l] == QLatin1String(name))
                    return l;
            return -1;
        };
        const auto bei = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
        const auto anzahl = [](std::uint8_t typ, const auto &passt) {
            int n = 0;
            for (std::int32_t p : objektevom(typ))
                n += passt(p);
            return n;
        };
        const auto linie = [&](std::int32_t p) -> const tliniendaten & { return datensatz<tliniendaten>(p); };
        const auto bogen = [&](std::int32_t p) -> const tbogendaten & { return datensatz<tbogendaten>(p); };
        const auto polygon = [&](std::int32_t p) -> const Tpolygondaten & { return datensatz<Tpolygondaten>(p); };
        const auto text = [&](std::int32_t p) -> const Tfliestextdaten & { return datensatz<Tfliestextdaten>(p); };
        // the polygons that have a point at (x, y) in metres
        const auto polygonebei = [&](double x, double y, auto &&bedingung) {
            return anzahl(otPolygon, [&](std::int32_t p) {
                const Tpolygondaten &d = polygon(p);
                for (int i = 1; i <= d.punktanzahl; ++i)
                    if (bei(d.x[std::size_t(i)], X(x)) && bei(d.y[std::size_t(i)], Y(y)))
                        return bedingung(d);
                return false;
            });
        };
        const auto jede = [](const Tpolygondaten &) { return true; };

        // lines: the layer's colour and line type, and an entity's own
        EXPECT_EQ(anzahl(otLinie, [&](std::int32_t p) {
                      const tliniendaten &d = linie(p);
                      return bei(d.x1, X(0)) && bei(d.y1, Y(0)) && bei(d.x2, X(4)) && bei(d.y2, Y(0))
                             && d.planteil == ebene("Waende") && d.linienstil == 2 && d.farbe == 0xFF0000;
                  }),
                  1);
        EXPECT_EQ(anzahl(otLinie, [&](std::int32_t p) {
                      const tliniendaten &d = linie(p);
                      return bei(d.y1, Y(1)) && bei(d.x2, X(4)) && d.linienstil == 4 && d.farbe == 0x0000FF;
                  }),
                  1);
        // circle, arc, ellipse
        EXPECT_EQ(anzahl(otBogen, [&](std::int32_t p) {
                      const tbogendaten &d = bogen(p);
                      return bei(d.mittex, X(10)) && bei(d.mittey, Y(0)) && bei(d.radiusx, 15) && d.endwinkel - d.startwinkel == 360
                             && d.farbe == 0x00FFFF;
                  }),
                  1);
        EXPECT_EQ(anzahl(otBogen, [&](std::int32_t p) {
                      const tbogendaten &d = bogen(p);
                      return bei(d.mittey, Y(5)) && bei(d.radiusx, 20) && std::fabs(d.startwinkel - 30) < 1e-4
                             && std::fabs(d.endwinkel - 120) < 1e-4;
                  }),
                  1);
        EXPECT_EQ(anzahl(otBogen, [&](std::int32_t p) {
                      const tbogendaten &d = bogen(p);
                      return bei(d.mittex, X(10)) && bei(d.mittey, Y(10)) && bei(d.radiusx, 10 * std::sqrt(10.0))
                             && bei(d.radiusy, 5 * std::sqrt(10.0)) && std::fabs(d.drehung - std::atan2(1, 3) * 180 / M_PI) < 1e-4;
                  }),
                  f.version >= 2000);
        // the solid and the trace filled, the face and the mesh's face outlined, polylines
        // with their arc, the polyline's widths as its band
        EXPECT_EQ(polygonebei(30, 0, [](const Tpolygondaten &d) { return d.linienstil <= 0 && d.punktanzahl >= 4; }), 1);
        EXPECT_EQ(polygonebei(33, 0, [](const Tpolygondaten &d) { return d.linienstil <= 0; }), 1);
        EXPECT_EQ(polygonebei(40, 0, jede), 1);
        EXPECT_EQ(polygonebei(60, 0, jede), 1);
        EXPECT_EQ(polygonebei(0, 10, [&](const Tpolygondaten &d) { return d.punktanzahl == 3 && d.planteil == ebene("Waende"); }), 1);
        EXPECT_EQ(polygonebei(5, 10, [](const Tpolygondaten &d) { return d.punktanzahl > 5; }), 1);
        EXPECT_EQ(anzahl(otPolygon, [&](std::int32_t p) {
                      const Tpolygondaten &d = polygon(p);
                      return d.linienstil <= 0 && d.planteil == ebene("Waende")
                             && std::any_of(d.x.begin(), d.x.end(), [&](double x) { return bei(x, X(22)); });
                  }),
                  f.version >= 2000);
        // hatches: a filled one with its hole, a pattern one; a leader's line; a spline
        EXPECT_EQ(polygonebei(41, 11, [](const Tpolygondaten &d) { return d.linienstil <= 0 && d.schraffur.isEmpty(); }),
                  f.version >= 2000);
        EXPECT_EQ(polygonebei(54, 14, [](const Tpolygondaten &d) { return d.schraffur == QLatin1String("ANSI31"); }),
                  f.version >= 2000);
        EXPECT_EQ(polygonebei(62, 12, jede), f.version >= 2000);
        EXPECT_EQ(objektevom(otSpline).size(), f.version >= 2000 ? 1u : 0u);
        // the point's mark, the insert and the dimension as groups
        EXPECT_GE(anzahl(otLinie, [&](std::int32_t p) { return bei(linie(p).x1, X(20)) || bei(linie(p).x2, X(20)); }), 1);
        EXPECT_EQ(anzahl(otLinie, [&](std::int32_t p) {
                      const tliniendaten &d = linie(p); // the block's line, turned and doubled
                      return bei(d.x1, X(50)) && bei(d.y1, Y(0)) && bei(d.x2, X(50)) && bei(d.y2, Y(2));
                  }),
                  1);
        EXPECT_EQ(objektevom(otGruppenanfang).size(), objektevom(otGruppenende).size());
        EXPECT_GE(objektevom(otGruppenanfang).size(), 2u);

        // texts, with their heights and turns; the attribute, the dimension's, the paragraph
        // with its bold word, the multileader's
        QStringList texte;
        for (std::int32_t p : objektevom(otText))
            texte << text(p).zeilen[1];
        QStringList erwartet = {QStringLiteral("Achse A"), QStringLiteral("Mitte"), QStringLiteral("S1"), QStringLiteral("500")};
        if (f.version >= 2000)
            erwartet << QStringLiteral("Erste Zeile");
        if (f.version >= 2018)
            erwartet << QStringLiteral("Stahl");
        texte.sort();
        erwartet.sort();
        EXPECT_EQ(texte, erwartet);
        for (std::int32_t p : objektevom(otText)) {
            const Tfliestextdaten &t = text(p);
            if (t.zeilen[1] == QLatin1String("Achse A")) {
                EXPECT_NEAR(t.texthoehe, 5, 1e-6);
                EXPECT_NEAR(t.winkel, 90, 1e-4);
                EXPECT_EQ(t.planteil, ebene("Texte"));
            } else if (t.zeilen[1] == QLatin1String("Mitte")) {
                EXPECT_NEAR(t.texthoehe, 2.5, 1e-6);
                EXPECT_EQ(t.ausrichtung, 1);
            } else if (t.zeilen[1] == QLatin1String("Erste Zeile")) {
                ASSERT_EQ(t.zeilenanzahl, 2);
                EXPECT_EQ(t.zeilen[2], QStringLiteral("Zweite fett"));
                EXPECT_EQ(t.stile[2].right(4), QString(4, stilzeichen(zd::dxf::kFett)));
                EXPECT_NEAR(t.texthoehe, 5, 1e-6);
            }
        }
    }
}

// A drawing of every kind the export writes, with the attributes it carries (layers, pens,
// colours, line styles, guide lines, fills, hatch patterns, gradients, text faces, styles,
// alignments and spacing, a group, a dimension), exported, read back and exported again: the
// second file is the first byte for byte, and its reading gives the drawing the first reading
// gave. Pictures are left out: the import does not take them.
TEST_F(Dxf, ADrawingOfEveryKindComesBackFromItsExportAndIsWrittenTheSameAgain)
{
    QTemporaryDir ordner;
    const zd::Wertesicherung pfad(schraffurpfad);
    const zd::Wertesicherung mass(massfont, masstexthoehe, massbegrenzungsgroesse);
    schraffurpfad = ordner.path() + QLatin1Char('/');
    TMBSchraffur muster;
    muster.neu(QStringLiteral("Beton"));
    muster.masstab = 1;
    muster.familien[0].richtung = 45;
    muster.familien[0].linien[0].aktiv = 1;
    muster.familien[0].linien[0].abstand = 25;
    muster.familien[0].linien[0].art = 1;
    ASSERT_TRUE(muster.speichern());
    massfont = QStringLiteral("Arial");
    masstexthoehe = 3.5f;
    massbegrenzungsgroesse = 3;
    const auto punkte = [](std::initializer_list<std::pair<double, double>> p) {
        int i = 0;
        for (const auto &[x, y] : p)
            ++i, punktex[i] = x, punktey[i] = y;
        punktanzahl = std::uint16_t(i);
    };
    const auto zeichnen = [&](double m, bool mitmass) {
        zeichnungneu();
        massstab = m;
        planteilnamen[2] = QStringLiteral("Wände");
        foliennamen[2][1] = QStringLiteral("Unterebene 1");
        for (int l : {1, 2}) {
            aktivesplanteil = std::uint8_t(l);
            for (int stil : {1, 2, 3, 4, 55}) {
                aktuellerlinienstil = std::int16_t(stil);
                aktuellerstift = std::uint8_t(stil % 7);
                gestempelt(linieerzeugen(inzeichnung, 0x102030 * stil, 0, 4900 + stil, 5000 + l, 4950.25, 5030.5 - stil, 0));
            }
            aktuellerlinienstil = 1;
            gestempelt(wandlinieerzeugen(inzeichnung, 0x0000FF, 4900, 5040 + l, 4980, 5040 + l));
        }
        aktivesplanteil = 1;
        aktuellerstift = 3;
        gestempelt(bogenerzeugen(inzeichnung, 0x00FF00, 0, 4950, 5080, 12.5, 12.5, 30, 120, 0, 0));
        gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4960, 5070, 7, 7, 0, 360, 0, 0));
        gestempelt(bogenerzeugen(inzeichnung, 0x123456, 0, 4970, 5060, 20, 8, 10, 200, 35, 0));
        // an open and a closed polygon, a filled one with a hole, a hatched one, two gradients
        punkte({{4930, 5110}, {4940, 5090}, {4955, 5105}});
        gestempelt(polygonerzeugen(inzeichnung, 0, 0));
        punkte({{4930, 5110}, {4940, 5090}, {4955, 5105}, {4930, 5110}});
        gestempelt(polygonerzeugen(inzeichnung, 0xFF0000, 0));
        punkte({{4920, 5100}, {4940, 5100}, {4940, 5080}, {4920, 5080}, {4920, 5100}, {4925, 5095}, {4930, 5095},
                {4930, 5090}, {4925, 5090}, {4925, 5095}, {4920, 5100}});
        aktuellerlinienstil = -1;
        gestempelt(polygonerzeugen(inzeichnung, 0x00FF00, 0));
        punkte({{4960, 5100}, {4980, 5100}, {4980, 5080}, {4960, 5100}});
        aktuellerlinienstil = -101;
        setschraffur(gestempelt(polygonerzeugen(inzeichnung, 0x808080, 0)), muster.name);
        aktuellerlinienstil = 1;
        punkte({{4900, 5000}, {4905, 5000}, {4905, 5005}, {4900, 5005}});
        gestempelt(verlaufserzeugen(inzeichnung, 1, 0x0000FF, 0xFFFFFF, 0, 0));
        punkte({{5000, 5000}, {5020, 5000}, {5025, 5020}, {5000, 5030}, {5008, 5014}});
        gestempelt(verlaufserzeugen(inzeichnung, 4, 0x204080, 0xF0E0D0, 1, 0));
        // curves: a spline of each kind and a Bézier curve
        punkte({{4900, 5000}, {4910, 5007}, {4920, 5000}, {4930, 5007}, {4940, 5000}});
        gestempelt(splineerzeugen(inzeichnung, 0, 0));
        punkte({{4900, 5020}, {4910, 5027}, {4920, 5020}, {4930, 5027}, {4940, 5020}});
        polygonpool[poolindizes[std::size_t(gestempelt(splineerzeugen(inzeichnung, 0, 0)))]].splineart = 1;
        gestempelt(beziererzeugen(inzeichnung, 0x00AA00, 0, 4900, 5000, 4910, 4990, 4930, 4990, 4940, 5000, 0));
        // texts: styled runs, raised and outside the code page, a face, each alignment, spacing, a comment
        textzeilen[1] = QStringLiteral("Wohnzimmer fett");
        textzeilenstile[1] = QStringLiteral("000000000001111");
        textzeilen[2] = QStringLiteral("24,5 m2 ≤ 30");
        textzeilenstile[2] = QStringLiteral("000004W00000");
        gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 2, 4925, 5040, 30, 3.5f, 15, 0, 0x000080, 0, 0, 0, 0, 150));
        textzeilen[1] = QStringLiteral("Serif kursiv");
        textzeilenstile[1] = QStringLiteral("000002222222");
        gestempelt(texterzeugen(inzeichnung, QStringLiteral("Times New Roman"), 1, 4800, 5000, 40, 2.5f, 0, 2, 0, 0, 0, 0, 0, 0));
        textzeilen[1] = QStringLiteral("Mitte");
        textzeilenstile[1] = QStringLiteral("00000");
        gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 4850, 5010, 9, 2, 200, 1, 0, 0, 0, 0, 0, 0));
        textzeilen[1] = QStringLiteral("Hinweis");
        textzeilenstile[1] = QStringLiteral("0000000");
        gestempelt(kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, 4860, 5020, 12, 2, 0, 0, 0xFF, 0, 0, 0, 0, 0));
        // a group of a line and a circle, and a dimension
        gruppenname = QStringLiteral("Stütze");
        gestempelt(gruppenanfangerzeugen());
        gestempelt(linieerzeugen(inzeichnung, 0, 0, 4990, 5050, 4995, 5055, 0));
        gestempelt(bogenerzeugen(inzeichnung, 0, 0, 4992, 5052, 2, 2, 0, 360, 0, 0));
        gestempelt(gruppenendeerzeugen());
        if (mitmass)
            gestempelt(bemassungerzeugen(inzeichnung, 2, 0x0000FF, 4920, 5100, 4960, 5100, 4920, 5090, 4960, 5090, 0, 0));
        planteilanzeige = 1;
    };
    for (double m : {1.0, 100.0})
        for (bool mitmass : {false, true}) {
            SCOPED_TRACE(std::to_string(m) + (mitmass ? " with a dimension" : ""));
            zeichnen(m, mitmass);
            // what comes back of each: a wall line and a comment as a line and a text, a group as
            // its members (a dimension apart)
            std::multiset<int> arten;
            for (std::int32_t p = 1; p <= objektanzahl; ++p) {
                const int t = objekttypen[std::size_t(p)];
                if (t != otGruppenanfang && t != otGruppenende && t != otBemassung)
                    arten.insert(t == otWandlinie ? otLinie : t == otKommentar ? otText : t);
            }
            QByteArray eins = dxfbytes();
            for (const char *art : {"\nLINE\n", "\nARC\n", "\nCIRCLE\n", "\nELLIPSE\n", "\nLWPOLYLINE\n", "\nHATCH\n",
                                    "\nSPLINE\n", "\nMTEXT\n", "\n  2\nBeton\n", "\nZD_STIL2\n", "\nW\xE4nde\n"})
                EXPECT_TRUE(eins.contains(art)) << art;
            EXPECT_EQ(eins.contains("\nDIMENSION\n"), mitmass);
            const auto lesen = [&](const QByteArray &datei) {
                zeichnungneu();
                massstab = m;
                schraffurpfad = ordner.path() + QLatin1Char('/');
                const Dxfergebnis r = dxfeinlesen(datei, true);
                EXPECT_TRUE(r.ok) << r.fehler.toStdString();
                EXPECT_TRUE(r.hinweis.isEmpty()) << r.hinweis.toStdString();
                planteilanzeige = 1;
                return zeichnungsdateibytes(QStringLiteral("vergleich.zdz"));
            };
            QByteArray gelesen = lesen(eins);
            // a dimension comes back as the group of what it shows (its lines, arrows and value)
            std::multiset<int> zurueck, masz;
            int tiefe = 0;
            for (std::int32_t p = 1; p <= objektanzahl; ++p) {
                const int t = objekttypen[std::size_t(p)];
                tiefe += t == otGruppenanfang;
                (tiefe > 0 ? masz : zurueck).insert(t);
                tiefe -= t == otGruppenende;
            }
            EXPECT_GE(masz.count(otText), mitmass ? 1u : 0u);
            EXPECT_GE(masz.count(otPolygon), mitmass ? 3u : 0u);
            if (mitmass) {
                // from there on the same
                eins = dxfbytes();
                gelesen = lesen(eins);
            }
            EXPECT_EQ(zurueck, arten);
            const QByteArray zwei = dxfbytes();
            EXPECT_TRUE(zwei == eins);
            EXPECT_TRUE(lesen(zwei) == gelesen);
        }
}
