// The native drawing file: exact round trips of every object, attribute, setting and table,
// and what damaged input does.
#include "zdztest.h"
#include "styles/schraffurdialog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

QByteArray png(int w, int h, QRgb farbe)
{
    QImage i(w, h, QImage::Format_RGB888);
    i.fill(farbe);
    i.setPixel(0, 0, qRgb(1, 2, 3));
    QByteArray d;
    QBuffer p(&d);
    p.open(QIODevice::WriteOnly);
    i.save(&p, "PNG");
    return d;
}

template <typename R, typename P>
R &satz(P &pool, std::int32_t p)
{
    return pool[poolindizes[static_cast<std::size_t>(p)]];
}

void stempeln(std::int32_t p, std::uint8_t sperre = 0)
{
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setgesperrt(p, sperre);
}

// A drawing holding every kind of object with attributes away from their defaults, three
// layers with sub-layers, views, sheets and settings.
void zeichnungbauen(const QString &ordner)
{
    schraffurnamenzusatz = QStringLiteral("0042");
    schraffurpfad = ordner + QStringLiteral("/schraffur/");
    schraffurdatei = schraffurpfad;
    symbolname = ordner + QStringLiteral("/symbole/");
    QDir().mkpath(schraffurpfad);
    QDir().mkpath(symbolname);

    layoutmodus = 1;
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.13 * i;
    for (int i = 101; i <= 199; ++i)
        stiftbreiten[i] = 0.01 * i + 0.003;
    freihandueberstandart = 1;
    freihandfaktor = 7;
    freihandauslenkungen = 12;
    freihandueberstand = 2.75;
    beschleunigteanzeige = 1;

    planteilnamen[1] = QStringLiteral("Grundriss");
    foliennamen[1][1] = QStringLiteral("Wände");
    foliennamen[1][2] = QStringLiteral("Möbel");
    foliennamen[1][3] = QStringLiteral("Maße");
    planteilnamen[2] = QStringLiteral("Schnitt");
    foliennamen[2][1] = QStringLiteral("A");
    planteilnamen[3] = QStringLiteral("Details");
    foliennamen[3][1] = QStringLiteral("B");
    foliennamen[3][2] = QStringLiteral("C");
    planteilmassstaebe[2] = 50;
    planteilmassstaebe[3] = 2e-6;
    planteilsichtbar[1] = 1;
    planteilsichtbar[3] = 1;
    folienanzeige[1] = 2;
    folienanzeige[3] = 1;
    planteilfolien[1] = 2;
    planteilfolien[2] = 1;
    planteilfolien[3] = 2;
    foliensichtbar[1][2] = 1;
    foliensichtbar[3][1] = 1;
    planteilanzeige = 2;
    planteileinheit[2] = 0x93;
    planteilmerkmal[3] = 1;
    planteileingeklappt[1] = 1;
    planteilgeschuetzt[2] = 1;
    folienschutz[1][3] = 1;
    folienschutz[3][2] = 1;

    einheit = 2;
    einheitenname = QStringLiteral("cm");
    einheitenfaktor = 0.1;
    massstab = 75;
    toleranzplusminus = 1;
    zeichentilde = 1;
    dezimalenglisch = 1;
    zeichendurchmesser = 1;
    massbegrenzungsstift = 5;
    masslinienueberstand = 1.25f;
    masshilfslinienlaenge = -1.0f;
    masshilfslinienueberstand = 3.5f;
    massbegrenzungsgroesse = 1.75f;
    winkelsymbolgroesse = 17.5;
    masslinienstift = 6;
    masstexthoehe = 4.5f;
    massfont = QStringLiteral("Courier New");
    waagerechtemasszahl = 1;
    masseditfarbe = 0x00FF00FF;
    heftrandlinks = 1;
    kotengroesse = 6.5;

    nullpunktx = blattlinks + 33.25;
    nullpunkty = blattoben + 101.5;
    referenzpunktx = 4711.5;
    referenzpunkty = 815.25;
    rasterwinkel = 15.5;
    drehwinkel = -30.25f;

    for (int k = 1; k <= 20; ++k) {
        linienstilnamen[k] = QStringLiteral("Komplex %1").arg(k);
        linienstilmuster[k - 1] = static_cast<std::uint8_t>(k % 2);
        linienstilabstand[k - 1] = 0.5f * k;
        linienstilnamen[20 + k] = QStringLiteral("Strich %1").arg(k);
        linienstilstifte[k] = static_cast<std::uint8_t>(k + 3);
        for (int i = 1; i <= 12; ++i)
            zd::linienstil::setzebenutzercode(k + 11, i, static_cast<std::uint8_t>((k * i) % 200));
        const int r = 11 + k;
        linienstilfaktoren[2 * r - 2] = 1.5 + k;
        linienstilfaktoren[2 * r - 1] = 6;
        for (int i = 0; i < 12; ++i)
            linienstilabstaende[12 * (r - 1) + i] = 0.25 * (i + k);
    }
    for (int i = 0; i < 10; ++i) {
        feknotenwert[i] = 1.0 / (i + 3);
        fewerte2[i] = -2.5 * i;
    }
    fezustand = -7;
    fezustand2 = 60000;
    fetoleranz = 1e-9;
    fewert = 3.25;
    for (int i = 1; i <= 5; ++i)
        bqeingabewerte[i] = i * 1.1;
    lewert1 = 1.5;
    lewert2 = 2.5;
    lewert3 = 3.5;
    kommentarautoren[1][0] = QStringLiteral("anna");
    kommentarautoren[1][1] = QStringLiteral("AB");
    kommentarautoren[1][2] = QStringLiteral("255");
    kommentarautoren[20][1] = QStringLiteral("ZZ");

    projektdaten[0][1] = QStringLiteral("Bauherr Müller");
    projektdaten[46][1] = QString(300, QLatin1Char('x')); // longer than a short string

    QImage textur(4, 3, QImage::Format_RGB32);
    textur.fill(qRgb(10, 200, 30));
    bildtexturnamen << QStringLiteral("Ziegel.PNG");
    texturbilder << textur.convertToFormat(QImage::Format_RGB32);
    texturanzahl = 1;

    blattanzahl = 2;
    blattnamen[0] = QStringLiteral("Erdgeschoss");
    blattnamen[1] = QString();
    blattrechtecke[1] = {blattlinks, blattoben, blattbreite, blatthoehe};
    blattrechtecke[2] = {blattlinks + 400, blattoben, 420, 297};
    aktuellesblatt = 1;

    ansichtsnamen[2] = QStringLiteral("Nord");
    ansichten[2].zoomfaktor = 0.5;
    ansichten[2].bildversatzx = 100;
    ansichten[2].planteilsichtbar[3] = 1;
    ansichten[2].foliensichtbar[3][2] = 1;
    ansichten[2].aktuellesblatt = 1;
    ansichten[2].linienstilesichtbar = 1;
    ansichten[2].planteilfolien[1] = 2;
    ansichtsnamen[5] = QStringLiteral("Süd");
    ansichten[5].zoomfaktor = 2;
    ansichten[5].aktivesplanteil = 3;
    ansichten[5].aktuellesblatt = 1;
    ansichten[5].linienstilesichtbar = 1;

    // Objects.
    aktivesplanteil = 1;
    aktivefolie = 2;
    aktuellerstift = 4;
    aktuellerlinienstil = 3;
    std::int32_t p = linieerzeugen(inzeichnung, 0x112233, 0x445566, 0.1, 0.2, 1e5 / 3, -7.125, 1);
    stempeln(p, 1);
    satz<tliniendaten>(linienpool, p).linienanfang = 3;
    satz<tliniendaten>(linienpool, p).linienende = 7;
    p = linie3derzeugen(inzeichnung, 0x010203, 1, 2, 0.5, 3, 4, -0.25);
    stempeln(p);
    aktuellerlinienstil = 150;
    p = wandlinieerzeugen(inzeichnung, 0x0A0B0C, 5, 6, 7, 8);
    stempeln(p);
    aktuellerlinienstil = 2;
    p = wandachseerzeugen(inzeichnung, 0x0A0B0C, 9, 10, 11, 12);
    stempeln(p);

    aktivesplanteil = 3;
    aktivefolie = 2;
    aktuellerlinienstil = -3;
    aktuellerstift = 9;
    p = bogenvollerzeugen(inzeichnung, 0x123456, 1, 50.5, 60.25, 10.5, 5.25, 10.5f, 200.25f, 33.5f,
                          0x654321, 1, 80, 45, QStringLiteral("Beton()0042"), 12.5f, 128, 0);
    stempeln(p);
    aktuellerlinienstil = 5;
    p = bogenvollerzeugen(inzeichnung, 0x123456, 0, 1, 2, 3, 4, 0, 90, 0, 0x777777, 0, 0, 0,
                          QString(), 0, 7, 1);
    stempeln(p);

    aktuellerlinienstil = -1;
    const double px[] = {0, 10.5, 20.25, 0};
    const double py[] = {0, 1.5, 30.75, 0};
    for (int i = 0; i < 4; ++i) {
        punktex[i + 1] = px[i];
        punktey[i + 1] = py[i];
    }
    punktanzahl = 4;
    hintergrund = 1;
    hintergrundfarbe = 0x00ABCDEF;
    gespeichertflag = 1;
    p = polygonerzeugen(inzeichnung, 0x0F0F0F, 0);
    gespeichertflag = 0;
    stempeln(p);
    {
        Tpolygondaten &r = satz<Tpolygondaten>(polygonpool, p);
        r.schraffur = QStringLiteral("Beton()0042");
        r.schraffurdrehung = 22.5f;
        r.mitrand = 1;
        r.randfarbe = 0x303030;
        r.texturnummer = 1;
        r.texturmassstab = 150;
        r.texturdrehung = -90;
        r.transparenz = 60;
        r.linienanfang = 2;
        r.linienende = 4;
    }
    aktuellerlinienstil = 4;
    for (int i = 1; i <= 3; ++i) {
        punktex[i] = i * 1.5;
        punktey[i] = i * -2.25;
    }
    punktanzahl = 3;
    p = polygonerzeugen(inzeichnung, 0x1F1F1F, 1);
    stempeln(p);
    satz<Tpolygondaten>(polygonpool, p).randfarbe = 0x424242; // second colour of a two-colour polygon

    for (int i = 1; i <= 5; ++i) {
        punktex[i] = i * 3.0;
        punktey[i] = i * i * 0.5;
    }
    punktanzahl = 5;
    p = splinevollerzeugen(inzeichnung, 0x2F2F2F, 1, 1, 0x515151, 1, 90, 30,
                           QStringLiteral("Kies()0042"), 5.5f, 11, 0);
    stempeln(p);
    punktanzahl = 4;
    p = splinevollerzeugen(inzeichnung, 0x3F3F3F, 0, 0, 0, 0, 0, 0, QString(), 0, 0, 0);
    stempeln(p);

    aktuellerlinienstil = 6;
    p = beziererzeugen(inzeichnung, 0x4F4F4F, 0x5F5F5F, 1, 2, 3, 4, 5, 6, 7, 8, 1);
    stempeln(p);
    p = beziererzeugen(inzeichnung, 0x4F4F4F, 0x5F5F5F, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    stempeln(p);
    {
        Tbezierdaten &r = satz<Tbezierdaten>(bezierpool, p);
        r.schraffur = QStringLiteral("Kies()0042");
        r.schraffurdrehung = 5.5f;
        r.randfarbe = 0x6F6F6F;
        r.transparenz = 3;
    }

    for (int i = 1; i <= 6; ++i) {
        punktex[i] = i;
        punktey[i] = -i * 1.125;
    }
    punktanzahl = 2;  // first part of the outline
    punktanzahl2 = 6; // all points
    p = verlaufserzeugen(inzeichnung, 107, 0x00FF0000, 0x0000FF00, 0, 0);
    stempeln(p);
    satz<Tpolygondaten>(polygonpool, p).transparenz = 33;
    punktanzahl = 4;
    p = verlaufserzeugen(inzeichnung, 3, 0x00FF0000, 0x0000FF00, 1, 1);
    stempeln(p);

    aktivesplanteil = 1;
    aktivefolie = 3;
    masseingabetext = QStringLiteral("1,25 m");
    toleranzoben = QStringLiteral("+0,1");
    toleranzunten = QStringLiteral("-0,2");
    masslinienende = 2;
    masstextposition = 1;
    massdarstellung = 2;
    toleranztexthoehe = 1.5f;
    massgefuellt = 1;
    zeichenm = 1;
    platzmangelrechts = 1;
    keinenullen = 1;
    bemassungautomatik = 1;
    massdarstellungsart = 1;
    masslinienstil = 7;
    masstextstil = 5;
    masshilfslinienstift = 8;
    p = bemassungerzeugen(inzeichnung, 2, 0x00808080, 1, 2, 30, 2, 15, 10, 0, 0, 12.5, 14.5);
    stempeln(p);
    {
        tmessdaten &r = satz<tmessdaten>(bemassungspool, p);
        r.vortext = QStringLiteral("ca. ");
        r.nachtext = QStringLiteral(" (!)");
        r.texthintergrundfarbe = 0x00C0C0C0;
    }
    masseingabetext.clear();
    kotenbezug = 2.5;
    kotengroesse = 3.0;
    masslinienstil = 9;
    massdarstellungsart = 2;
    p = bemassungerzeugen(inzeichnung, 12, 0x00808080, 5, 6, 5, 6, 8, 9, 10, 11, 0, 0);
    stempeln(p);
    satz<tmessdaten>(bemassungspool, p).bezugnichtaddieren = 1;

    aktivesplanteil = 2;
    aktivefolie = 1;
    textzeilen[1] = QStringLiteral("Küche");
    textzeilenstile[1] = QStringLiteral("01234");
    textzeilen[2] = QStringLiteral("12,5 m²");
    textzeilenstile[2] = QStringLiteral("0000000");
    p = texterzeugen(inzeichnung, QStringLiteral("Arial"), 2, 100.5, 200.25, -35.5f, 3.5f, 12.5f,
                     2, 0x00112233, 0x00445566, 1, 2, 3, 150);
    stempeln(p);
    textzeilen[1] = QStringLiteral("Prüfen");
    textzeilenstile[1] = QStringLiteral("AAAAAA");
    p = kommentarerzeugen(inzeichnung, QStringLiteral("Times New Roman"), 1, 1, 2, 10, 2.5f, 0,
                          0, 0x00FF00FF, 0, 0, 0, 0, 0);
    stempeln(p);

    // A group around a line, its extents as the group end computes them.
    gruppenname = QStringLiteral("Tür");
    bereichxmin = bereichymin = bereichxmax = bereichymax = 0;
    const std::int32_t g = gruppenanfangerzeugen();
    stempeln(g);
    p = linieerzeugen(inzeichnung, 1, 2, 40, 41, 42, 43, 0);
    stempeln(p);
    stempeln(gruppenendeerzeugen());
    gruppenbereichberechnen(g);

    p = bitmapausstromerzeugen(inzeichnung, png(3, 2, qRgb(9, 8, 7)), 10, 10, 60, 10, 10, 40, 1);
    stempeln(p);
    {
        QImage maske(3, 2, QImage::Format_RGB888);
        maske.fill(Qt::white);
        setbitmapmaske(p, maske);
    }
    makrobitmapmodus = 1;
    p = bitmapausstromerzeugen(inzeichnung, png(2, 2, qRgb(1, 1, 1)), 10, 10, 60, 10.6, 10, 40, 0);
    stempeln(p);
    static const char metafilebytes[] = "\x01\x00\x09\x00metafile";
    p = metafileerzeugen(inzeichnung, QByteArray(metafilebytes, sizeof metafilebytes - 1), 1, 2, 3, 2, 1, 9);
    stempeln(p);
    p = metafileerzeugen(inzeichnung, QByteArray("emf", 3), 1, 2, 3, 4, 5, 6);
    stempeln(p);

    bildschraffurnamen << QStringLiteral("Beton()0042") << QStringLiteral("Kies()0042");
    QFile h(schraffurpfad + QStringLiteral("Beton()0042.TSC"));
    h.open(QIODevice::WriteOnly);
    h.write("SCHRAFFUR");
}

// Everything a reading may change set to something else.
void verwuerfeln()
{
    leer();
    layoutmodus = 0;
    for (double &s : stiftbreiten)
        s = 9;
    einheit = 3;
    massstab = 1;
    linienstilnamen[1] = QStringLiteral("alt");
    for (int r = 1; r <= 20; ++r)
        for (auto &z : kommentarautoren[r])
            z = QStringLiteral("?");
    fewert = 0;
    lewert1 = 0;
    masstexthoehe = 1;
    winkelsymbolgroesse = 1;
}

class Zdzdatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        leer();
    }
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
};

TEST_F(Zdzdatei, EveryObjectTableAndSettingComesBackExactly)
{
    zeichnungbauen(ordner.path());
    const auto vorschau = [] {
        QImage i(168, 168, QImage::Format_RGB888);
        i.fill(Qt::white);
        return i;
    };
    zeichnungsdateidienste().vorschau = vorschau;
    const QStringList objektevorher = objekte();
    const QStringList tabellenvorher = tabellen();
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("plan.zdz"));
    ASSERT_NE(datei.mid(17 + 8 * 24, 3), QByteArray("{|}")); // the preview is there, and skipped

    verwuerfeln();
    schraffurnamenzusatz = QStringLiteral("0042");
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("plan.zdz")));
    EXPECT_EQ(sv(objekte()), sv(objektevorher));
    const QStringList tabellennachher = tabellen();
    ASSERT_EQ(tabellennachher.size(), tabellenvorher.size());
    for (int i = 0; i < tabellenvorher.size(); ++i)
        EXPECT_EQ(tabellennachher[i].toStdString(), tabellenvorher[i].toStdString());
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(QLatin1Char('\n')).toStdString();
    // Saving what was read gives the same bytes.
    zeichnungsdateidienste().vorschau = vorschau;
    EXPECT_EQ(zeichnungsdateibytes(QStringLiteral("plan.zdz")), datei);
}

// A drawing is read in one undo step, metafiles and all: an undo right after opening must not
// take away only what follows the first metafile.
TEST_F(Zdzdatei, ADrawingWithMetafilesIsReadInOneUndoStep)
{
    for (const bool einfuegen : {false, true}) {
        leer();
        undoschritt();
        stempeln(linieerzeugen(inzeichnung, 1, 2, 10, 20, 30, 40, 0));
        stempeln(metafileerzeugen(inzeichnung, QByteArray("emf", 3), 1, 2, 3, 4, 5, 6));
        stempeln(linieerzeugen(inzeichnung, 1, 2, 50, 60, 70, 80, 0));
        stempeln(metafileerzeugen(inzeichnung, QByteArray("wmf", 3), 1, 2, 3, 4, 5, 6));
        stempeln(linieerzeugen(inzeichnung, 1, 2, 90, 91, 92, 93, 0));
        const QByteArray datei = zeichnungsdateibytes(QStringLiteral("bilder.zdz"));
        if (!einfuegen)
            leer();
        const std::int32_t vorher = objektanzahl;
        const std::int8_t schritt = aktuellerundoschritt;
        einfuegenaktiv = einfuegen ? 1 : 0;
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("bilder.zdz")));
        einfuegenaktiv = 0;
        ASSERT_EQ(objektanzahl, vorher + 5) << einfuegen;
        // Opening starts the steps afresh; inserting adds one.
        EXPECT_EQ(aktuellerundoschritt, einfuegen ? schritt + 1 : 1) << einfuegen;
        EXPECT_EQ(undohoechsterschritt, aktuellerundoschritt) << einfuegen;
        for (std::int32_t p = vorher + 1; p <= objektanzahl; ++p)
            EXPECT_EQ(erzeugungsschritte[p], aktuellerundoschritt) << einfuegen << " object " << p;
    }
}

// A spline the store holds with two points comes back from its save; one whose points are a
// single one without its repeated last ones is not read, as its save would not be.
TEST_F(Zdzdatei, ShortSplinesAreReadAsTheirSaveWouldBe)
{
    for (const int punkte : {2, 1}) {
        leer();
        stempeln(linieerzeugen(inzeichnung, 1, 2, 10, 20, 30, 40, 0));
        for (int i = 1; i <= 4; ++i) {
            punktex[i] = i * 3.0;
            punktey[i] = i * 0.5;
        }
        punktanzahl = 4;
        const std::int32_t s = splinevollerzeugen(inzeichnung, 0x2F2F2F, 1, 0, 0, 0, 0, 0, QString(), 0, 0, 0);
        stempeln(s);
        stempeln(linieerzeugen(inzeichnung, 1, 2, 50, 60, 70, 80, 0));
        // As a file may hold it: that many points of its own and then the last one again.
        Tpolygondaten &r = satz<Tpolygondaten>(polygonpool, s);
        r.punktanzahl = static_cast<std::uint16_t>(punkte + 1);
        r.x[punkte + 1] = r.x[punkte];
        r.y[punkte + 1] = r.y[punkte];
        const QByteArray datei = zeichnungsdateibytes(QStringLiteral("kurz.zdz"));
        leer();
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("kurz.zdz")));
        const QStringList gelesen = objekte();
        EXPECT_EQ(gelesen.size(), punkte == 2 ? 3 : 2) << punkte;
        const QByteArray wieder = zeichnungsdateibytes(QStringLiteral("kurz.zdz"));
        leer();
        ASSERT_TRUE(zeichnungsdateilesen(wieder, QStringLiteral("kurz.zdz")));
        EXPECT_EQ(sv(objekte()), sv(gelesen)) << punkte;
    }
}

TEST_F(Zdzdatei, ReadingListsTheHatchLibraryAgain)
{
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("leer.zdz"));
    schraffurnamenzusatz = QStringLiteral("00000042");
    schraffurpfad = ordner.path() + QStringLiteral("/bibliothek/");
    QDir().mkpath(schraffurpfad);
    QFile h(schraffurpfad + QStringLiteral("Neu()00000042.TSC"));
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write("0\r\n0;45;90;135;30;30;\r\n");
    h.close();
    schraffurbibliothek().namen.clear();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("leer.zdz")));
    EXPECT_TRUE(schraffurdialognamen().contains(QStringLiteral("Neu")));
}

TEST_F(Zdzdatei, ViewsTakeTheCompactFormUnlessALayerAbove64HasAName)
{
    struct Fall {
        int planteil;
        char tag;
    };
    for (const Fall f : {Fall{64, 'Q'}, Fall{65, '4'}}) {
        leer();
        for (int l = 2; l <= f.planteil; ++l) {
            planteilnamen[l] = QStringLiteral("E%1").arg(l);
            foliennamen[l][1] = QStringLiteral("U");
        }
        ansichtsnamen[3] = QStringLiteral("Mit Zoom");
        ansichten[3].zoomfaktor = 1.5;
        ansichten[3].planteilsichtbar[f.planteil] = 1;
        ansichten[3].foliensichtbar[f.planteil][1] = 1;
        ansichten[3].linienstilesichtbar = 0;
        ansichtsnamen[7] = QStringLiteral("Ohne Zoom");
        const QByteArray voll = ansichtbytes(ansichten[3]);
        const QByteArray datei = zeichnungsdateibytes(QStringLiteral("v.zdz"));
        const QByteArray mitname = QByteArray(1, f.tag) + char(8) + QByteArray("Mit Zoom");
        EXPECT_GE(datei.indexOf(mitname), 0) << f.tag;
        leer();
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("v.zdz")));
        EXPECT_EQ(ansichtsnamen[1], QStringLiteral("Mit Zoom"));
        EXPECT_EQ(ansichtbytes(ansichten[1]), voll) << f.tag;
        // written with a name and zoom 0: read back without its name
        EXPECT_TRUE(ansichtsnamen[2].isEmpty());
    }
}

TEST_F(Zdzdatei, TheSubLayerExportHoldsTheActiveSubLayerAlone)
{
    planteilnamen[2] = QStringLiteral("Zwei");
    foliennamen[2][1] = QStringLiteral("A");
    foliennamen[2][2] = QStringLiteral("B");
    struct Ort {
        std::uint8_t planteil, folie;
        double x;
    };
    for (const Ort o : {Ort{1, 1, 1}, Ort{2, 1, 2}, Ort{2, 2, 3}, Ort{2, 2, 4}}) {
        aktivesplanteil = o.planteil;
        aktivefolie = o.folie;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, o.x, 0, 9, 9, 0), aktuellerundoschritt);
    }
    aktivesplanteil = 2;
    aktivefolie = 2;
    folienexport = 1;
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("f.zdz"));
    folienexport = 0;
    EXPECT_GE(datei.indexOf(QByteArray("H\0E\0", 4)), 0);
    EXPECT_LT(datei.indexOf(QByteArray(1, 'u') + QByteArray(4, '\0')), 0);
    leer();
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("f.zdz")));
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Zwei"));
    EXPECT_TRUE(planteilnamen[2].isEmpty());
    EXPECT_EQ(foliennamen[1][1], QStringLiteral("B"));
    EXPECT_TRUE(foliennamen[1][2].isEmpty());
    ASSERT_EQ(objektanzahl, 2);
    for (std::int32_t p = 1; p <= 2; ++p) {
        EXPECT_EQ(linienpool[poolindizes[static_cast<std::size_t>(p)]].x1, p + 2.0);
        EXPECT_EQ(getplanteil(p), 1);
        EXPECT_EQ(getfolie(p), 1);
    }
}

TEST_F(Zdzdatei, PastingAddsTheFileLayersBehindTheDrawingsAndMapsPens)
{
    planteilnamen[2] = QStringLiteral("Zwei");
    foliennamen[2][1] = QStringLiteral("A");
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.1 * i;
    stiftbreiten[3] = 0.5;
    aktivesplanteil = 1;
    aktuellerstift = 3;
    seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 10, 0, 9, 9, 0), aktuellerundoschritt);
    aktivesplanteil = 2;
    seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 20, 0, 9, 9, 0), aktuellerundoschritt);
    const QByteArray datei = zeichnungsdateibytes(QStringLiteral("k.zdz"));

    leer();
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.2 * i; // 0.4 and 0.6 lie nearest to 0.5: pen 2 or 3
    planteilnamen[2] = QStringLiteral("Zwei");
    planteilnamen[3] = QStringLiteral("Drei");
    foliennamen[2][1] = foliennamen[3][1] = QStringLiteral("U");
    blattbreite = 420;
    ansichtsnamen[1] = QStringLiteral("Bleibt");
    ansichten[1].zoomfaktor = 1;
    seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 99, 0, 9, 9, 0), aktuellerundoschritt);
    einfuegenaktiv = 1;
    ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("k.zdz")));
    einfuegenaktiv = 0;
    const QString erste = planteilnamen[1];
    EXPECT_EQ(planteilnamen[4], QStringLiteral("Ebene 1"));
    EXPECT_EQ(planteilnamen[5], QStringLiteral("Zwei"));
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(getplanteil(2), 4);
    EXPECT_EQ(getplanteil(3), 5);
    std::uint8_t erwartet = 0;
    stiftbreitezuordnen(0.5, erwartet);
    EXPECT_EQ(getstift(2), erwartet);
    EXPECT_EQ(blattbreite, 420);
    EXPECT_EQ(ansichtsnamen[1], QStringLiteral("Bleibt"));
    EXPECT_EQ(stiftbreiten[3], 0.2 * 3);
    EXPECT_EQ(planteilnamen[1], erste);
}

// A file without layer names whose objects carry no layer record: they stay on the layer active
// after the layer block, which must not be left without a name.
TEST_F(Zdzdatei, ObjectsOfAFileWithoutLayersLandOnANamedLayer)
{
    for (int l = 1; l <= kMaxPlanteile; ++l)
        for (int f = 0; f <= kMaxFolien; ++f)
            (f == 0 ? planteilnamen[l] : foliennamen[l][f]).clear();
    seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, 10, 0, 9, 9, 0), aktuellerundoschritt);
    QByteArray datei = zeichnungsdateibytes(QStringLiteral("ohne.zdz"));
    // The layer record the writer puts before the first object: closer, 'H', layer 1, then 'E'.
    const qsizetype h = datei.indexOf(QByteArray("}H\x01" "E", 4));
    ASSERT_GT(h, 0);
    datei.remove(h + 1, 2);

    for (const bool einfuegen : {true, false}) {
        SCOPED_TRACE(einfuegen ? "paste" : "open");
        leer();
        planteilnamen[2] = QStringLiteral("Zwei");
        foliennamen[2][1] = QStringLiteral("U");
        einfuegenaktiv = einfuegen ? 1 : 0;
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("ohne.zdz")));
        einfuegenaktiv = 0;
        ASSERT_EQ(objektanzahl, 1);
        const int l = getplanteil(1);
        EXPECT_EQ(l, einfuegen ? 3 : 1);
        EXPECT_EQ(planteilnamen[l], QStringLiteral("Ebene %1").arg(l));
        EXPECT_EQ(foliennamen[l][getfolie(1)], QStringLiteral("Unterebene 1"));
        EXPECT_EQ(planteilnamen[2], einfuegen ? QStringLiteral("Zwei") : QString());
    }
}

TEST_F(Zdzdatei, AFileThatIsNoDrawingIsRefusedAndChangesNothing)
{
    zeichnungbauen(ordner.path());
    const QStringList objektevorher = objekte();
    const QStringList tabellenvorher = tabellen();
    for (int i = 0; i < 4; ++i)
        dialoge.knopf(zd::Knopf::Ok);
    for (const QByteArray &kaputt : {QByteArray(), QByteArray("\x06ZEI.0"), QByteArray("\x06XYZ.01\0\0\x0b\0", 12),
                                     QByteArray("\x05ZEI.01\0\0\x0b\0", 12)}) {
        ASSERT_FALSE(zeichnungsdateilesen(kaputt, QStringLiteral("x.zdz")));
        EXPECT_EQ(ladefehler, 1);
        EXPECT_EQ(ladenabgebrochen, 1);
    }
    EXPECT_EQ(dialoge.meldungen(),
              QStringList(4, QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!")));
    EXPECT_EQ(sv(objekte()), sv(objektevorher));
    EXPECT_EQ(sv(tabellen()), sv(tabellenvorher));
}

} // namespace
