// Damaged, cut and hostile drawing files: the reader recovers as far as the file allows,
// never reads past its data and changes nothing when it refuses a file.
#include "zdztest.h"
#include "common/plattevoll.h"

#include "core/raumindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

QByteArray closer() { return QByteArray("{|}", 3); }

// Three lines of like attributes; the file and the bytes before its objects.
struct Dreilinien {
    QByteArray datei;
    qsizetype objektanfang = 0;
};

Dreilinien dreilinien()
{
    leer();
    Dreilinien d;
    const QByteArray ohne = zeichnungsdateibytes(QStringLiteral("a.zdz"));
    d.objektanfang = ohne.size() - 2; // "Z" and the empty printer name
    for (int i = 0; i < 3; ++i) {
        const std::int32_t p = linieerzeugen(inzeichnung, 5, 6, i, 0, i + 10, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    d.datei = zeichnungsdateibytes(QStringLiteral("a.zdz"));
    return d;
}

// Start of the k-th of the last n line records (36 bytes each) before "Z".
qsizetype linienrecord(const QByteArray &datei, int k, int n = 3)
{
    return datei.size() - 2 - (n - k) * 36;
}

std::vector<double> linienanfaenge()
{
    std::vector<double> x;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otLinie)
            x.push_back(linienpool[poolindizes[static_cast<std::size_t>(p)]].x1);
    return x;
}

bool gruppenausgeglichen()
{
    int tiefe = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (getobjekttyp(p) == otGruppenanfang)
            ++tiefe;
        else if (getobjekttyp(p) == otGruppenende && --tiefe < 0)
            return false;
    }
    return tiefe == 0;
}

class Zdzschaden : public ::testing::Test {
protected:
    void SetUp() override { leer(); }
    zd::TestDialoge dialoge;
};

TEST_F(Zdzschaden, ADamagedRecordLosesOnlyWhatItHolds)
{
    const Dreilinien d = dreilinien();
    ASSERT_EQ(d.datei[linienrecord(d.datei, 0)], 'L');
    struct Fall {
        const char *was;
        QByteArray datei;
        std::vector<double> linien;
    };
    QByteArray einbytefehlt = d.datei;
    einbytefehlt.remove(linienrecord(d.datei, 1) + 5, 1);
    QByteArray unbekannt = d.datei;
    unbekannt.insert(linienrecord(d.datei, 1), QByteArray("!abc") + closer());
    QByteArray zuvielepunkte = d.datei;
    // A polygon announcing more points than the buffers hold, then its closer.
    zuvielepunkte.insert(linienrecord(d.datei, 1), QByteArray("F\x40\x9c", 3) + QByteArray(40, '\1') + closer());
    QByteArray ohnecloser = d.datei;
    ohnecloser.remove(linienrecord(d.datei, 1) + 33, 3);
    const Fall faelle[] = {
        {"one byte missing", einbytefehlt, {0, 2}},
        {"unknown tag", unbekannt, {0, 1, 2}},
        {"point count past the buffers", zuvielepunkte, {0, 1, 2}},
        // the next closer is the third line's: it goes too
        {"closer missing", ohnecloser, {0}},
    };
    for (const Fall &f : faelle) {
        leer();
        EXPECT_TRUE(zeichnungsdateilesen(f.datei, QStringLiteral("a.zdz"))) << f.was;
        EXPECT_EQ(linienanfaenge(), f.linien) << f.was;
    }
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(Zdzschaden, DataEndingBeforeTheEndRecordKeepWhatWasReadAndSaySo)
{
    const Dreilinien d = dreilinien();
    const QByteArray ohneende = d.datei.left(d.datei.size() - 2);
    // A picture declaring 4,294,967,280 bytes, and fewer than that left.
    QByteArray bild = ohneende + QByteArray("I", 1);
    for (int i = 0; i < 4; ++i)
        bild += QByteArray(8, '\0');
    bild += QByteArray("\xF0\xFF\xFF\xFF", 4) + QByteArray(72 * 1024, '\x55');
    // A valid leading part and then noise; a "Z" in it would be a true end.
    QByteArray rauschen = d.datei.left(d.objektanfang);
    QRandomGenerator zufall(60);
    for (int i = 0; i < 4096; ++i) {
        const char c = static_cast<char>(zufall.bounded(256));
        rauschen += c == 'Z' ? 'z' : c;
    }
    struct Fall {
        const char *was;
        QByteArray datei;
        std::vector<double> linien;
    };
    const Fall faelle[] = {
        {"cut inside the last line", d.datei.left(linienrecord(d.datei, 2) + 20), {0, 1}},
        {"end record missing", ohneende, {0, 1, 2}},
        {"picture longer than the file", bild, {0, 1, 2}},
        {"noise after the header", rauschen, {}},
    };
    const QString defekt = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");
    for (const Fall &f : faelle) {
        leer();
        zd::TestDialoge antworten;
        antworten.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
        EXPECT_TRUE(zeichnungsdateilesen(f.datei, QStringLiteral("a.zdz"))) << f.was;
        EXPECT_EQ(ladenunvollstaendig, 1) << f.was;
        EXPECT_EQ(antworten.meldungen().value(0), defekt) << f.was;
        if (f.linien.empty())
            EXPECT_LE(linienanfaenge().size(), 3u) << f.was;
        else
            EXPECT_EQ(linienanfaenge(), f.linien) << f.was;
    }

    // The whole file says nothing and is complete.
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(d.datei, QStringLiteral("a.zdz")));
    EXPECT_EQ(ladenunvollstaendig, 0);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // Every cut reads without a crash: refused inside the identifier, otherwise read and told.
    for (qsizetype n = 0; n < d.datei.size() - 2; n += 37) {
        leer();
        dialoge.knopf(zd::Knopf::Ok);
        EXPECT_EQ(zeichnungsdateilesen(d.datei.left(n), QStringLiteral("a.zdz")), n >= 9) << n;
        EXPECT_EQ(dialoge.meldungen().last(), defekt) << n;
        EXPECT_LE(linienanfaenge().size(), 3u);
    }
}

TEST_F(Zdzschaden, LayerNumbersOutsideTheTableFallBackToLayerOne)
{
    const Dreilinien d = dreilinien();
    for (const char h : {'\0', '\xFB', '\x07'}) {
        QByteArray datei = d.datei;
        datei.insert(linienrecord(d.datei, 1), QByteArray("H", 1) + QByteArray(1, h) + QByteArray("E\xF0", 2));
        leer();
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("a.zdz")));
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            EXPECT_EQ(getplanteil(p), 1);
            EXPECT_EQ(getfolie(p), 1);
        }
    }
}

TEST_F(Zdzschaden, OpenGroupsAreClosedAndTooManyEndsRefuseTheFile)
{
    leer();
    for (int i = 0; i < 3; ++i)
        seterzeugungsschritt(gruppenanfangerzeugen(), aktuellerundoschritt);
    for (int i = 0; i < 2; ++i)
        seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    const QByteArray offen = zeichnungsdateibytes(QStringLiteral("g.zdz"));
    leer();
    dialoge.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
    ASSERT_TRUE(zeichnungsdateilesen(offen, QStringLiteral("g.zdz")));
    EXPECT_EQ(dialoge.meldungen(), (QStringList{QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: 1"),
                                                QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!")}));
    EXPECT_EQ(objektanzahl, 6);
    EXPECT_EQ(getobjekttyp(6), otGruppenende);
    EXPECT_TRUE(gruppenausgeglichen());

    // A group end whose closer is damaged resets the count; the next end drives it below 0.
    leer();
    seterzeugungsschritt(gruppenanfangerzeugen(), aktuellerundoschritt);
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 3, 4, 5, 6, 0), aktuellerundoschritt);
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    QByteArray zuviel = zeichnungsdateibytes(QStringLiteral("g.zdz"));
    const qsizetype y = zuviel.indexOf(QByteArray("Y{|}", 4));
    ASSERT_GT(y, 0);
    zuviel[y + 2] = 'X';
    // Something in memory that must stay.
    leer();
    const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, 3, 4, 5, 6, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    planteilnamen[1] = QStringLiteral("bleibt");
    const QStringList vorher = objekte() + tabellen();
    dialoge.knopf(zd::Knopf::Ok);
    EXPECT_FALSE(zeichnungsdateilesen(zuviel, QStringLiteral("g.zdz")));
    EXPECT_EQ(ladefehler, 1);
    EXPECT_EQ(dialoge.meldungen().last(), QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: -1"));
    EXPECT_EQ(sv(objekte() + tabellen()), sv(vorher));
}

TEST_F(Zdzschaden, RandomDamageNeverBreaksTheStore)
{
    const Dreilinien d = dreilinien();
    leer();
    seterzeugungsschritt(gruppenanfangerzeugen(), aktuellerundoschritt);
    for (int i = 0; i < 4; ++i) {
        punktex[1] = i;
        punktey[1] = 0;
        punktex[2] = i + 1;
        punktey[2] = 2;
        punktex[3] = i;
        punktey[3] = 5;
        punktanzahl = 3;
        seterzeugungsschritt(polygonerzeugen(inzeichnung, 7, 0), aktuellerundoschritt);
        textzeilen[1] = QStringLiteral("T");
        textzeilenstile[1] = QStringLiteral("0");
        seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, i, i, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0),
                             aktuellerundoschritt);
    }
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    const QByteArray gut = zeichnungsdateibytes(QStringLiteral("r.zdz"));
    const qsizetype objekte = d.objektanfang;
    QRandomGenerator zufall(20261227);
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray datei = gut;
        const int n = 1 + zufall.bounded(6);
        for (int i = 0; i < n; ++i) {
            const qsizetype pos = objekte + zufall.bounded(static_cast<int>(datei.size() - objekte));
            switch (zufall.bounded(3)) {
            case 0: datei[pos] = static_cast<char>(zufall.bounded(256)); break;
            case 1: datei.remove(pos, 1 + zufall.bounded(8)); break;
            default: datei.insert(pos, QByteArray(1 + zufall.bounded(4), static_cast<char>(zufall.bounded(256)))); break;
            }
        }
        leer();
        zd::TestDialoge antworten;
        for (int i = 0; i < 5; ++i)
            antworten.knopf(zd::Knopf::Ok);
        zeichnungsdateilesen(datei, QStringLiteral("r.zdz"));
        ASSERT_TRUE(gruppenausgeglichen()) << runde;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            ASSERT_TRUE(getobjekttyp(p) == otGruppenende || poolindizes[static_cast<std::size_t>(p)] > 0) << runde;
    }
}

// A record that carries a file of its own (a hatch pattern, symbol information) under its name.
QByteArray eingebettet(char tag, const QByteArray &name, const QByteArray &inhalt)
{
    QByteArray r(1, tag);
    r += static_cast<char>(name.size());
    r += name;
    const std::uint32_t n = static_cast<std::uint32_t>(inhalt.size());
    r += QByteArray(reinterpret_cast<const char *>(&n), 4);
    r += inhalt + closer();
    return r;
}

// The symbol and hatch folders in which a drawing's carried files land, below ordner.
void ablageordner(const QTemporaryDir &ordner)
{
    symbolname = ordner.path() + QStringLiteral("/symbole/");
    schraffurpfad = ordner.path() + QStringLiteral("/schraffur/");
    schraffurdatei = schraffurpfad;
    schraffurnamenzusatz = QStringLiteral("0042");
    QDir().mkpath(symbolname);
    QDir().mkpath(schraffurpfad);
}

TEST_F(Zdzschaden, NamesTakenFromADrawingStayInsideTheirFolder)
{
    QTemporaryDir ordner;
    ablageordner(ordner);
    QFile vorhanden(symbolname + QStringLiteral("Da.ini"));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.write("alt");
    vorhanden.close();

    const Dreilinien d = dreilinien();
    QByteArray datei = d.datei;
    datei.insert(d.objektanfang, eingebettet('t', "../../boese", "x") + eingebettet('t', "Da", "neu") +
                                     eingebettet('v', "Mask_Neu.ini", "maske") +
                                     eingebettet('=', "../Hatch", "muster"));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("a.zdz")));
    EXPECT_FALSE(QFile::exists(ordner.path() + QStringLiteral("/boese.ini")));
    EXPECT_FALSE(QFile::exists(QDir(symbolname).absoluteFilePath(QStringLiteral("../../boese.ini"))));
    QFile da(symbolname + QStringLiteral("Da.ini"));
    ASSERT_TRUE(da.open(QIODevice::ReadOnly));
    EXPECT_EQ(da.readAll(), QByteArray("alt"));
    EXPECT_TRUE(QFile::exists(symbolname + QStringLiteral("Mask_Neu.ini")));
    // "/" and "." of a hatch name become "-" and "_": the file lands in the hatch folder.
    EXPECT_TRUE(QFile::exists(schraffurpfad + QStringLiteral("__-Hatch()0042.TSC")));
    EXPECT_EQ(linienanfaenge(), (std::vector<double>{0, 1, 2}));
}

// The files a drawing carries, read on a full disk, leave nothing half written behind, which
// a later reading would take as the file and never write again.
TEST_F(Zdzschaden, FilesCarriedByADrawingReadOnAFullDiskComeWholeOnTheNextReading)
{
    QTemporaryDir ordner;
    ablageordner(ordner);
    const Dreilinien d = dreilinien();
    QByteArray datei = d.datei;
    const QByteArray muster(3000, '7'), info(3000, 'i');
    datei.insert(d.objektanfang, eingebettet('=', "Beton", muster) + eingebettet('t', "Tuer", info));
    const auto dateien = [] {
        QStringList l;
        for (const QString &o : {symbolname, schraffurpfad})
            for (const QFileInfo &i : QDir(o).entryInfoList(QDir::Files | QDir::Hidden))
                l << i.fileName() + QLatin1Char(' ') + QString::number(i.size());
        return l;
    };
    leer();
    {
        const zdtest::Plattevoll voll(1000);
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("a.zdz")));
    }
    EXPECT_EQ(dateien(), QStringList());
    EXPECT_EQ(linienanfaenge(), (std::vector<double>{0, 1, 2}));
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("a.zdz")));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Tuer.ini 3000"), QStringLiteral("Beton()0042.TSC 3000")}));
}

} // namespace

namespace {

TEST(Zdzfixtures, DamagedFilesOnDiskAreRefusedAndChangeNothing)
{
    struct Fall {
        const char *datei;
        const char *meldung;
    };
    const char *const keinezeichnung = "Datei enthält keine gültige Zeichnung oder ist defekt!";
    const Fall faelle[] = {
        {"keinezeichnung.zdz", keinezeichnung},
        {"abgeschnitten.zdz", keinezeichnung},
        {"gibtesnicht.zdz", keinezeichnung},
        // a damaged group end, then one more end than beginnings
        {"gruppenenden.zdz", "Es sind defekte Gruppen enthalten!\rAnzahl: -1"},
    };
    for (const Fall &f : faelle) {
        zd::TestDialoge dialoge;
        dialoge.knopf(zd::Knopf::Ok);
        leer();
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 3, 4, 5, 6, 0), aktuellerundoschritt);
        planteilnamen[2] = QStringLiteral("Zwei");
        blattbreite = 594;
        const QStringList vorher = objekte() + tabellen();
        EXPECT_FALSE(zeichnungsdateilesen(zdtest::fixturePath(QString::fromLatin1(f.datei)))) << f.datei;
        EXPECT_EQ(ladefehler, 1) << f.datei;
        EXPECT_EQ(sv(objekte() + tabellen()), sv(vorher)) << f.datei;
        EXPECT_EQ(dialoge.meldungen(), QStringList(QString::fromUtf8(f.meldung))) << f.datei;
    }
}

} // namespace

namespace {

// One polygon of the given style, written now and then marked as an older version.
QByteArray linieinversion(std::int16_t stil, std::uint16_t version)
{
    leer();
    aktuellerlinienstil = stil;
    for (int i = 1; i <= 3; ++i) {
        punktex[i] = i;
        punktey[i] = i * i;
    }
    punktex[4] = punktex[1];
    punktey[4] = punktey[1];
    punktanzahl = 4;
    seterzeugungsschritt(polygonerzeugen(inzeichnung, 1, 0), aktuellerundoschritt);
    QByteArray d = zeichnungsdateibytes(QStringLiteral("s.zdz"));
    d[9] = static_cast<char>(version & 0xFF);
    d[10] = static_cast<char>(version >> 8);
    if (version < 8) {
        // no horizontal-value flag at the end of the unit block
        const qsizetype ende = d.indexOf(QByteArray("{|}&", 4));
        d.remove(ende - 1, 1);
    }
    return d;
}

TEST(Zdzversionen, LineStylesOfOlderFilesAreMovedToTheirPresentNumbers)
{
    struct Fall {
        std::uint16_t version;
        std::int16_t stil, erwartet;
    };
    const Fall faelle[] = {
        {5, 20, 79}, {5, -20, -79}, {5, 11, 11}, {8, 99, 127}, {8, 95, -5}, {8, 150, 50},
        {8, 20, 20}, {9, 95, 95}, {11, 150, 150},
    };
    for (const Fall &f : faelle) {
        const QByteArray d = linieinversion(f.stil, f.version);
        leer();
        aktuellerlinienstil = 33;
        ASSERT_TRUE(zeichnungsdateilesen(d, QStringLiteral("s.zdz"))) << f.version << " " << f.stil;
        ASSERT_EQ(objektanzahl, 1);
        EXPECT_EQ(getlinienstil(1), f.erwartet) << f.version << " " << f.stil;
        EXPECT_EQ(aktuellerlinienstil, 33); // the current style comes back
    }
}

TEST(Zdzversionen, OlderFilesKeptFillsInTheLineStyle)
{
    struct Fall {
        std::uint16_t version;
        std::int16_t stil, erwartet;
        bool schraffur;
    };
    const Fall faelle[] = {{8, -5, -5, false}, {8, -150, -50, true}, {9, -5, -5, true}};
    for (const Fall &f : faelle) {
        leer();
        aktuellerlinienstil = f.stil;
        for (int i = 1; i <= 3; ++i) {
            punktex[i] = i;
            punktey[i] = i * i;
        }
        punktex[4] = punktex[1];
        punktey[4] = punktey[1];
        punktanzahl = 4;
        const std::int32_t p = polygonerzeugen(inzeichnung, 1, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setschraffur(p, QStringLiteral("Beton()0042"));
        QByteArray d = zeichnungsdateibytes(QStringLiteral("s.zdz"));
        d[9] = static_cast<char>(f.version);
        leer();
        aktuellerlinienstil = 2;
        ASSERT_TRUE(zeichnungsdateilesen(d, QStringLiteral("s.zdz")));
        ASSERT_EQ(objektanzahl, 1);
        QString name;
        getschraffur(1, name);
        EXPECT_EQ(!name.isEmpty(), f.schraffur) << f.version << " " << f.stil;
        EXPECT_EQ(getlinienstil(1), f.erwartet) << f.version << " " << f.stil;
        EXPECT_EQ(aktuellerlinienstil, 2);
    }
}

TEST(Zdzversionen, CancellingTheReadingKeepsOrDropsWhatWasRead)
{
    leer();
    for (int i = 0; i < 500; ++i)
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, i, 0, i + 1, 0, 0), aktuellerundoschritt);
    const QByteArray d = zeichnungsdateibytes(QStringLiteral("c.zdz"));
    struct Fall {
        int antwort; // of the load-cancel dialog once 100 lines are read
        bool gelingt;
    };
    for (const Fall f : {Fall{1, true}, Fall{2, false}}) {
        leer();
        einfuegenaktiv = 1;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 100, 0, 101, 0, 0), aktuellerundoschritt);
        zeichnungsdateidienste().ladefortschritt = [&](int) { return objektanzahl > 100 ? f.antwort : 0; };
        EXPECT_EQ(zeichnungsdateilesen(d, QStringLiteral("c.zdz")), f.gelingt);
        einfuegenaktiv = 0;
        zeichnungsdateidienste() = {};
        if (f.gelingt) {
            EXPECT_GT(objektanzahl, 1);
            EXPECT_LT(objektanzahl, 501);
        } else {
            EXPECT_EQ(ladefehler, 1);
            ASSERT_EQ(objektanzahl, 1); // only what the drawing held before
            EXPECT_EQ(linienpool[poolindizes[1]].x1, 100);
        }
    }
}

} // namespace

namespace {

TEST(Zdzkopf, ValuesOutOfRangeAreReplacedAndReportedOnce)
{
    zd::TestDialoge dialoge;
    leer();
    stiftbreiten[3] = 12.5;
    stiftbreiten[4] = -1;
    stiftbreiten[5] = 10.0;
    planteilnamen[2] = QStringLiteral("Riesig");
    planteilmassstaebe[2] = 1e13;
    massstab = 0;
    // a unit code the program does not know, with a usable factor (the program starts with none)
    einheit = 9;
    einheitenfaktor = 1;
    QByteArray d = zeichnungsdateibytes(QStringLiteral("k.zdz"));
    // two more pen widths than the program keeps
    d[16] = 26;
    d.insert(17 + 8 * 24, QByteArray(16, '\x11'));

    leer();
    einheitenname = QStringLiteral("unverändert");
    dialoge.knopf(zd::Knopf::Ok);
    ASSERT_TRUE(zeichnungsdateilesen(d, QStringLiteral("k.zdz")));
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Es gab Probleme beim Laden der Stiftbreiten.\r"
                                                              "Bitte Überprüfen Sie diese unter Optionen/Stiftbreiten.")});
    EXPECT_EQ(stiftbreiten[3], 1.0);
    EXPECT_EQ(stiftbreiten[4], 1.0);
    EXPECT_EQ(stiftbreiten[5], 10.0);
    EXPECT_EQ(planteilmassstaebe[2], 0.0);
    EXPECT_EQ(massstab, 100.0);
    EXPECT_EQ(einheit, 9);
    EXPECT_EQ(einheitenname, QStringLiteral("unverändert"));
    EXPECT_EQ(planteilnamen[2], QStringLiteral("Riesig")); // the blocks after the widths still fit
}

// Plain line records are decoded in one piece: every cut and every damaged byte of them reads
// as when each field is read alone.
TEST_F(Zdzschaden, LinesDecodedInOnePieceReadAsFieldByFieldWhateverTheDamage)
{
    leer();
    const qsizetype anfang = zeichnungsdateibytes(QStringLiteral("a.zdz")).size() - 2;
    const std::int32_t erzeugt[] = {
        linieerzeugen(inzeichnung, 5, 6, 1, 2, 3, 4, 1),
        wandlinieerzeugen(inzeichnung, 7, -1, -2, 8, 9),
        wandachseerzeugen(inzeichnung, 8, 10, 20, 30, 40),
        linie3derzeugen(inzeichnung, 9, 1, 2, 3, 4, 5, 6),
        linieerzeugen(inzeichnung, 5, 6, 1e9, 0, 3, 4, 0), // outside the bounds: not taken
        linieerzeugen(inzeichnung, 5, 6, 11, 12, 13, 14, 0),
        linieerzeugen(inzeichnung, 5, 6, 15, 16, 17, 18, 0), // with line ends
        wandlinieerzeugen(inzeichnung, 7, 19, 20, 21, 22),
        linieerzeugen(inzeichnung, 5, 6, 23, 24, 25, 26, 0),
    };
    for (const std::int32_t p : erzeugt) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    for (const std::int32_t p : {erzeugt[6], erzeugt[7]}) {
        tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p)]];
        r.linienanfang = static_cast<std::uint8_t>(p == erzeugt[6] ? 3 : 0);
        r.linienende = 5;
    }
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("a.zdz"));
    const auto lesen = [&](const QByteArray &bytes, bool feldweise) {
        leer();
        zd::TestDialoge antworten;
        antworten.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
        zdzfeldweiselesen = feldweise;
        const bool ok = zeichnungsdateilesen(bytes, QStringLiteral("a.zdz"));
        zdzfeldweiselesen = false;
        return QStringList{QString::number(ok), QString::number(ladefehler)} + objekte() + tabellen() +
               antworten.meldungen();
    };
    std::vector<QByteArray> faelle{datei};
    for (qsizetype n = anfang; n < datei.size(); ++n) {
        faelle.push_back(datei.left(n));
        for (const char c : {'{', '\xFF'}) {
            QByteArray b = datei;
            b[n] = c;
            faelle.push_back(b);
        }
    }
    int gelesen = 0;
    for (const QByteArray &f : faelle) {
        const QStringList schnell = lesen(f, false);
        ASSERT_EQ(sv(schnell), sv(lesen(f, true))) << "case " << (&f - faelle.data());
        gelesen += schnell.size() > 1 && objektanzahl == 8;
    }
    EXPECT_GT(gelesen, 0) << "no case kept every line";
}

// Long runs of plain lines between records that change what the next line gets (colour, second
// colour, lock, line ends) and lines of other kinds, with lines the reader leaves out, more than
// a pool block and a list growth of them, read as a drawing and into a drawing whose pool has
// empty slots below its last line: each object lies where reading field by field puts it, in
// the same slot, with the same stamps, and the index answers the same.
TEST_F(Zdzschaden, RunsOfPlainLinesGetTheSlotsPositionsAndStampsOfAFieldByFieldReading)
{
    leer();
    constexpr int n = 40000;
    for (int i = 0; i < n; ++i) {
        std::int32_t p = 0;
        if (i == 100)
            p = wandlinieerzeugen(inzeichnung, 7, i, 0, i + 1, 1);
        else if (i == 200)
            p = linie3derzeugen(inzeichnung, 9, i, 0, 1, i + 1, 1, 2);
        else if (i % 9973 == 5)
            p = linieerzeugen(inzeichnung, 5, 6, 1e9, 0, 1, 1, 0); // outside the bounds: not taken
        else
            p = linieerzeugen(inzeichnung, i / 5000 == 3 ? 4 : 5, i < 30000 ? 6 : 8, i * 0.01, 0.5,
                              i * 0.01 + 1, 2, i >= 35000);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        if (i % 7001 == 3 || (i > 20000 && i < 20050))
            setgesperrt(p, 1);
        if (i >= 12000 && i < 12010) {
            tliniendaten &r = linienpool[poolindizes[static_cast<std::size_t>(p)]];
            r.linienanfang = 2;
            r.linienende = static_cast<std::uint8_t>(i % 3);
        }
    }
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("a.zdz"));
    const auto ablage = [] {
        QStringList aus{QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(objektanzahl)
                            .arg(listenende)
                            .arg(linienpool.suchbeginn(1))
                            .arg(linienpool.kapazitaet())
                            .arg(linienzusaetze.size())};
        for (std::int32_t p = 1; p <= listenende; ++p)
            aus << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(getobjekttyp(p))
                       .arg(poolindizes[static_cast<std::size_t>(p)])
                       .arg(geterzeugungsschritt(p))
                       .arg(getloeschschritt(p))
                       .arg(getgesperrt(p));
        std::vector<std::int32_t> v;
        raumindexabfragen(-1e9, -1e9, 1e9, 1e9, objektanzahl, false, false, v);
        for (const std::int32_t p : v)
            aus << QStringLiteral("index %1").arg(p);
        return aus;
    };
    enum Fall { Neu, Einfuegen, EinfuegenMitLuecken };
    const auto lesen = [&](Fall fall, bool feldweise) {
        leer();
        if (fall != Neu) {
            for (int i = 0; i < 30; ++i)
                seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 0, i, 5, i, 6, 0), aktuellerundoschritt);
            if (fall == EinfuegenMitLuecken)
                for (const std::int32_t p : {3, 4, 10}) {
                    objektdatenfreigeben(p);
                    setobjekttyp(p, 0);
                }
            einfuegenaktiv = 1;
        }
        zd::TestDialoge antworten;
        zdzfeldweiselesen = feldweise;
        const bool ok = zeichnungsdateilesen(datei, QStringLiteral("a.zdz"));
        zdzfeldweiselesen = false;
        einfuegenaktiv = 0;
        return QStringList{QString::number(ok), QString::number(ladefehler)} + objekte() + tabellen() +
               ablage() + antworten.meldungen();
    };
    for (const Fall fall : {Neu, Einfuegen, EinfuegenMitLuecken}) {
        const QStringList schnell = lesen(fall, false);
        ASSERT_GT(objektanzahl, n - 10) << fall;
        ASSERT_EQ(sv(schnell), sv(lesen(fall, true))) << fall;
    }
}

// The gauge hears of every percent at the same object whether the reader works the percentage
// out at each record or only where it can have changed: in whole, cut and damaged files, and
// in files whose size puts records where a percentage is half-way.
TEST_F(Zdzschaden, TheReadReportsEachPercentAtTheSameObjectAsAPercentageAtEachRecord)
{
    leer();
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t p = i % 7 == 0 ? bogenerzeugen(inzeichnung, 1, 0, i, 0, 2, 2, 0, 90, 0, 0)
                                          : linieerzeugen(inzeichnung, 1 + i % 3, 0, i, 0, i + 1, 1, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("a.zdz"));
    const auto lesen = [&](const QByteArray &bytes, bool feldweise) {
        leer();
        QStringList gemeldet;
        zeichnungsdateidienste().ladefortschritt = [&](int p) {
            gemeldet << QStringLiteral("%1@%2").arg(p).arg(objektanzahl);
            return 0;
        };
        zd::TestDialoge antworten;
        antworten.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
        zdzfeldweiselesen = feldweise;
        gemeldet << QString::number(zeichnungsdateilesen(bytes, QStringLiteral("a.zdz")));
        zdzfeldweiselesen = false;
        return gemeldet + antworten.meldungen();
    };
    std::vector<QByteArray> faelle;
    // after the end record the bytes only count in the size
    for (int mehr = 0; mehr < 8; ++mehr)
        faelle.push_back(datei + QByteArray(mehr, 'x'));
    for (const qsizetype n : {datei.size() / 3, datei.size() / 2 + 1, datei.size() - 40}) {
        faelle.push_back(datei.left(n));
        for (const char c : {'{', '\xFF'}) {
            QByteArray b = datei;
            b[n] = c;
            faelle.push_back(b);
        }
    }
    for (const QByteArray &f : faelle) {
        const QStringList schnell = lesen(f, false);
        ASSERT_EQ(sv(schnell), sv(lesen(f, true))) << "case " << (&f - faelle.data());
    }
    // every percent once, from the first record on to the last
    const QStringList ganz = lesen(datei, false);
    ASSERT_GT(ganz.size(), 50);
    for (qsizetype i = 1; i + 1 < ganz.size(); ++i)
        EXPECT_LT(ganz[i - 1].section('@', 0, 0).toInt(), ganz[i].section('@', 0, 0).toInt()) << i;
    EXPECT_EQ(ganz.first(), QStringLiteral("0@0"));
    EXPECT_TRUE(ganz[ganz.size() - 2].startsWith(QStringLiteral("100@")));
    EXPECT_EQ(ganz.last(), QStringLiteral("1"));
}

} // namespace
