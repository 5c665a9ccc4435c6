// The settings groups' defaults, their fallbacks and where a damaged value ends the reading.
#include "einstellungstest.h"

#include "core/wertesicherung.h"
#include "core/globals.h"
#include "platform/inidatei.h"
#include "core/attributzugriff.h"
#include "styles/linienmuster.h"

#include <QDir>

TEST_F(Einstellungstest, LeereDateiGibtDieVorgaben)
{
    dateischreiben(QString());
    TProjektopt p;
    ASSERT_TRUE(projektoptionenladen(p));
    EXPECT_EQ(p, (TProjektopt{390, 270, 3, QStringLiteral("m"), 0.001, 100}));

    double breiten[256];
    std::int32_t farben[256];
    std::fill(std::begin(breiten), std::end(breiten), -1.0);
    bool norm = false;
    ASSERT_TRUE(stifteladen(breiten, farben, norm));
    EXPECT_TRUE(norm);
    const double normbreiten[9] = {0, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
    for (int n = 0; n <= 8; ++n)
        EXPECT_EQ(breiten[n], normbreiten[n]) << n;
    for (int n = 9; n <= 24; ++n) {
        EXPECT_EQ(breiten[n], 1.0) << n;
        EXPECT_EQ(farben[n], 8421504) << n;
    }
    EXPECT_EQ(farben[1], 33023);
    EXPECT_EQ(farben[8], 65280);

    TVermassOpt v;
    ASSERT_TRUE(vermassungsoptionenladen(v));
    EXPECT_EQ(v.massdarstellung, 4);
    EXPECT_FLOAT_EQ(v.masslinienueberstand, 1.5f);
    EXPECT_FLOAT_EQ(v.massbegrenzungsgroesse, 1.414f);
    EXPECT_FLOAT_EQ(v.masstexthoehe, 3.5f);
    EXPECT_EQ(v.editfarbe, 16711871);
    EXPECT_EQ(v.fontname, QStringLiteral("Arial"));
    EXPECT_EQ(v.masslinienabstand, 10.0);

    std::uint8_t fangen[kFangbuttonanzahl];
    std::uint8_t sichtbar[kSichtbarbuttonanzahl];
    std::fill(std::begin(fangen), std::end(fangen), 1);
    std::fill(std::begin(sichtbar), std::end(sichtbar), 0);
    ASSERT_TRUE(texteinstellungenladen(QStringLiteral("FangenButtons"), fangen, kFangbuttonanzahl));
    ASSERT_TRUE(sichtbarbuttonsladen(QStringLiteral("SichtbarButtons"), sichtbar, kSichtbarbuttonanzahl));
    for (std::uint8_t k : fangen)
        EXPECT_EQ(k, 0);
    for (std::uint8_t k : sichtbar)
        EXPECT_EQ(k, 1);
    EXPECT_EQ(mauszoom, 3);
    EXPECT_EQ(katalogsichtbar, 0);
    EXPECT_EQ(standardfontname, QStringLiteral("Arial"));
    EXPECT_EQ(standardtexthoehe, QStringLiteral("3,5"));

    tzeichenhilfenopt z;
    ASSERT_TRUE(zeichenhilfenladen(z));
    EXPECT_EQ(z.rasterabstand, 10.0);
    EXPECT_EQ(z.yrasterabstand, 10.0);
    EXPECT_EQ(z.rasterwinkel, 0.0);
    EXPECT_EQ(z.schrittweite, 15.0);
    EXPECT_EQ(z.fangradius, 5);
    EXPECT_TRUE(z.a1 && z.a2 && !z.a3);
    EXPECT_EQ(z.primaerfarbe, 0);
    EXPECT_EQ(z.sekundaerfarbe, 16581375);

    QString pfade[kStandardpfadanzahl];
    pfade[3] = QStringLiteral("/symbole/");
    ASSERT_TRUE(standardpfadeladen(pfade));
    EXPECT_EQ(pfade[0], QDir::currentPath() + QStringLiteral("/Zeichnungen/"));
    EXPECT_EQ(pfade[1], QDir::currentPath());
    EXPECT_EQ(pfade[3], QStringLiteral("/symbole/")); // kept from start-up

    planexportsichtbar = 0;
    TSpeicherOptionen s;
    ASSERT_TRUE(speicheroptionenladen(s));
    EXPECT_EQ(planexportsichtbar, 0);
    EXPECT_EQ(s.autosaveintervall, 600000);

    ASSERT_TRUE(mehrfachlinienladen());
    const double abstaende[6] = {0, 50, 100, 150.2, 250, 300};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mehrfachlinienabstaende[i], abstaende[i]) << i;
}

TEST_F(Einstellungstest, EineGruppeErreichtDieDateiInEinemSchritt)
{
    // A kill between two keys must find the old group on disk, not half of the new one.
    dateischreiben(QStringLiteral("[Gruppe]\na=alt\nb=alt\n"));
    QByteArray zwischendurch;
    ASSERT_TRUE(einstellungsgruppeschreiben([&](zd::IniDatei &ini) {
        ini.writeString(QStringLiteral("Gruppe"), QStringLiteral("a"), QStringLiteral("neu"));
        zwischendurch = dateibytes();
        return ini.writeString(QStringLiteral("Gruppe"), QStringLiteral("b"), QStringLiteral("neu"));
    }));
    EXPECT_EQ(zwischendurch, QByteArray("[Gruppe]\r\na=alt\r\nb=alt\r\n"));
    EXPECT_EQ(dateibytes(), QByteArray("[Gruppe]\r\na=neu\r\nb=neu\r\n"));
}

TEST_F(Einstellungstest, EineUnlesbareFarbeBeendetDasLesenDerStifte)
{
    dateischreiben(QStringLiteral("[Stiftbreiten]\nStiftFarbe11=111\nStiftFarbe12=abc\nStiftBreite13=7\n"
                                  "[Stifte]\nZeichenstift=9\n"));
    double breiten[256];
    std::int32_t farben[256];
    std::fill(std::begin(breiten), std::end(breiten), -1.0);
    std::fill(std::begin(farben), std::end(farben), -1);
    aktuellerstift = 1;
    bool norm = false;
    EXPECT_THROW(stifteladen(breiten, farben, norm), Konvertierungsfehler);
    EXPECT_EQ(farben[11], 111);
    EXPECT_EQ(breiten[12], 1.0); // the width before the colour of pen 12 is read
    EXPECT_EQ(farben[12], -1);
    for (int n = 13; n <= 24; ++n) {
        EXPECT_EQ(breiten[n], -1.0) << n;
        EXPECT_EQ(farben[n], -1) << n;
    }
    EXPECT_EQ(aktuellerstift, 1); // "Stifte" is not reached
}

TEST_F(Einstellungstest, StrengeSchluesselMitUndOhneErsatzwert)
{
    struct Fall {
        const char *datei;
        bool wirft;
        std::function<void()> lesen;
        std::function<void()> pruefen;
    };
    TVermassOpt v;
    TSpeicherOptionen s;
    timportformatopt imp;
    TProjektopt p;
    const Fall faelle[] = {
        // "Masslinienabstand" falls back to 10 and reading goes on
        {"[Vermassung]\nMasslinienabstand=zehn\nmtp=2\n", false, [&] { vermassungsoptionenladen(v); },
         [&] {
             EXPECT_EQ(v.masslinienabstand, 10.0);
             EXPECT_EQ(v.masstextposition, 2);
         }},
        // any other strict key ends the routine: "mtp" after it keeps its value
        {"[Vermassung]\nmlabstand=x\nende=2\nkotengroesse=9\n", true, [&] {
             v.masslinienende = 7;
             vermassungsoptionenladen(v);
         },
         [&] { EXPECT_EQ(v.masslinienende, 7); }},
        {"[Speichern]\nAlle=bald\nSicherheitskopie anlegen=0\n", true, [&] {
             s.sicherheitskopie = true;
             speicheroptionenladen(s);
         },
         [&] { EXPECT_TRUE(s.sicherheitskopie); }},
        {"[Texteinstellungen]\nEditorzoom=gross\nFarbe1=12\nFarbe2=x\n[Zoom]\nMausradfaktor=4\n", false,
         [&] {
             std::uint8_t k[1];
             texteinstellungenladen(QStringLiteral("FangenButtons"), k, 1);
         },
         [&] {
             EXPECT_EQ(editorzoom, 5);
             EXPECT_EQ(textfarbe, 0); // both colours go to 0 although "Farbe1" was valid
             EXPECT_EQ(textzweitfarbe, 0);
             EXPECT_EQ(mauszoom, 4);
         }},
        {"[Skalierungs-Maßstab oder Blattformat einstellen]\nImport-EinheitIndex=4\nImport-EinheitFaktor=?\n"
         "Importfilter=3\n",
         false, [&] { importformatladen(imp); },
         [&] {
             EXPECT_EQ(imp.einheitindex, 0);
             EXPECT_EQ(imp.einheitfaktor, 1000.0);
             EXPECT_EQ(grafikimportfilter, 3);
         }},
        {"[Projektoptionen]\nEinheit=12\nEinheitenname=ft\n", false, [&] { projektoptionenladen(p); },
         [&] {
             EXPECT_EQ(p.einheit, 3);
             EXPECT_EQ(p.einheitenname, QStringLiteral("m"));
         }},
        {"[Projektoptionen]\nEinheit=8\nEinheitenname=mls\n", false, [&] { projektoptionenladen(p); },
         [&] {
             EXPECT_EQ(p.einheit, 8);
             EXPECT_EQ(p.einheitenname, QStringLiteral("mls"));
         }},
        {"[Drucken]\nSegmente=5\n", false, [&] { speicheroptionenladen(s); },
         [&] { EXPECT_EQ(drucksegmente, 1); }},
        {"[Drucken]\nSegmente=2\n", false, [&] { speicheroptionenladen(s); },
         [&] { EXPECT_EQ(drucksegmente, 2); }},
        {"[Mehrfachlinien]\nStift=1;2;x;4;5;6;\n", true, [&] {
             std::fill(std::begin(mehrfachlinienstifte), std::end(mehrfachlinienstifte), 9);
             mehrfachlinienladen();
         },
         [&] {
             EXPECT_EQ(mehrfachlinienstifte[1], 2);
             EXPECT_EQ(mehrfachlinienstifte[3], 9);
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datei);
        dateischreiben(Q(f.datei));
        if (f.wirft)
            EXPECT_THROW(f.lesen(), Konvertierungsfehler);
        else
            EXPECT_NO_THROW(f.lesen());
        f.pruefen();
    }
}

TEST_F(Einstellungstest, DerSymbolkatalogWirdUeberSeinenBefehlWiederhergestellt)
{
    int aufrufe = 0;
    const auto vorher = einstellungsdienste().katalogbefehl;
    einstellungsdienste().katalogbefehl = [&] {
        ++aufrufe;
        katalogsichtbar = katalogsichtbar ? 0 : 1;
    };
    for (const bool zeigen : {true, false}) {
        dateischreiben(zeigen ? QStringLiteral("[Symbolkatalog]\nzeigen=1\n") : QStringLiteral("[Symbolkatalog]\nzeigen=0\n"));
        aufrufe = 0;
        std::uint8_t k[1];
        ASSERT_TRUE(texteinstellungenladen(QStringLiteral("FangenButtons"), k, 1));
        EXPECT_EQ(aufrufe, 1);
        EXPECT_EQ(katalogsichtbar, zeigen ? 1 : 0);
    }
    einstellungsdienste().katalogbefehl = vorher;
}

TEST_F(Einstellungstest, MehrfachlinienAbstaendeMitZweiStellen)
{
    for (int i = 0; i < 6; ++i)
        mehrfachlinienabstaende[i] = 50 * i;
    ASSERT_TRUE(mehrfachlinienspeichern());
    EXPECT_TRUE(dateibytes().contains("Abstand=0,00;50,00;100,00;150,00;200,00;250,00;\r\n"));
}

// ---- Line-style library beside the program ----

class Linienbibliothektest : public Einstellungstest {
protected:
    void SetUp() override
    {
        Einstellungstest::SetUp();
        vorher = programmpfad;
        programmpfad = ordner.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        programmpfad = vorher;
        Einstellungstest::TearDown();
    }
    void bibliothek(const QString &text)
    {
        QFile f(programmpfad + QStringLiteral("Linien.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zd::stringToCp1252(text));
    }
    // Dash length k (0..5) of user style i (1..20) and the pattern length.
    static double laenge(int i, int k) { return linienstilabstaende[12 * (i + 10) + k]; }
    static double muster(int i) { return linienstilfaktoren[2 * (i + 11) - 2]; }
    QString vorher;
};

TEST_F(Linienbibliothektest, StileWerdenGerundetUndSummiert)
{
    bibliothek(QStringLiteral("[Linien]\r\nVersion=1.03\r\n[Namen]\r\nStrich=\r\nPunkt=\r\n"
                              "[Strich]\r\nAbstand=2,6;3.4;1;1;1;1;\r\nDXF=4\r\n"
                              "[Punkt]\r\nAbstand=0,5;1,5;2,5;0;0;0;\r\n"));
    ASSERT_TRUE(linienbibliothekladen());
    EXPECT_EQ(linienbibliothekvorhanden, 1);
    const double strich[6] = {3, 3, 1, 1, 1, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(laenge(1, k), strich[k]) << k;
    EXPECT_EQ(muster(1), 10.0);
    EXPECT_EQ(linienstilfaktoren[2 * 12 - 1], 6.0);
    EXPECT_EQ(linienstildateinamen[1], QStringLiteral("Strich"));
    EXPECT_EQ(linienstilstifte[1], 4);
    // halves go to the even neighbour
    EXPECT_EQ(laenge(2, 0), 0.0);
    EXPECT_EQ(laenge(2, 1), 2.0);
    EXPECT_EQ(laenge(2, 2), 2.0);
    EXPECT_EQ(linienstildateinamen[2], QStringLiteral("Punkt"));
}

TEST_F(Linienbibliothektest, AndereVersionOderZuVieleNamenLassenDieStileStehen)
{
    linienstilabstaende[12 * 11] = 42;
    bibliothek(QStringLiteral("[Linien]\r\nVersion=1.02\r\n[Namen]\r\nStrich=\r\n[Strich]\r\nAbstand=5;5;5;5;5;5;\r\n"));
    EXPECT_FALSE(linienbibliothekladen());
    EXPECT_EQ(linienbibliothekvorhanden, 1);
    EXPECT_EQ(laenge(1, 0), 42.0);

    QString namen;
    for (int i = 1; i <= 21; ++i)
        namen += QStringLiteral("S%1=\r\n").arg(i);
    bibliothek(QStringLiteral("[Linien]\r\nVersion=1.03\r\n[Namen]\r\n") + namen + QStringLiteral("[S1]\r\nAbstand=5;5;5;5;5;5;\r\n"));
    EXPECT_TRUE(linienbibliothekladen());
    EXPECT_EQ(laenge(1, 0), 42.0);

    QFile::remove(programmpfad + QStringLiteral("Linien.ini"));
    EXPECT_FALSE(linienbibliothekladen());
    EXPECT_EQ(linienbibliothekvorhanden, 0);
}

TEST_F(Einstellungstest, DerAktiveDruckerWirdNurGewaehltWennErInstalliertIst)
{
    const auto vorher = einstellungsdienste().installiertedrucker;
    einstellungsdienste().installiertedrucker = [] { return QStringList{QStringLiteral("Büro (A3)"), QStringLiteral("PDF")}; };
    struct Fall {
        const char *datei;
        const char *erwartet;
    };
    const Fall faelle[] = {
        // the closing parenthesis belongs to the key
        {"[Druckereinstellungen]\nAktiver Drucker)=Büro (A3)\n", "Büro (A3)"},
        {"[Druckereinstellungen]\nAktiver Drucker=PDF\n", "vorher"},
        {"[Druckereinstellungen]\nAktiver Drucker)=Keller\n", "vorher"},
        {"[Druckereinstellungen]\nAktiver Drucker)=pdf\n", "vorher"}, // names compare exactly
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datei);
        aktuellerdrucker = QStringLiteral("vorher");
        dateischreiben(Q(f.datei));
        TProjektopt p;
        ASSERT_TRUE(projektoptionenladen(p));
        EXPECT_EQ(aktuellerdrucker, Q(f.erwartet));
    }
    einstellungsdienste().installiertedrucker = vorher;
}

TEST_F(Einstellungstest, SystemfarbenWerdenAlsRgbGeschrieben)
{
    const zd::Wertesicherung haken(attributhaken);
    attributhaken.systemfarbe = [](std::int32_t c) { return c == std::int32_t(0x8000000F) ? std::int32_t(0xC0C0C0) : c; };
    TVermassOpt v;
    v.editfarbe = std::int32_t(0x8000000F);
    thilfslinienopt h;
    h.farbe = std::int32_t(0x8000000F);
    hintergrundfarbe = std::int32_t(0x8000000F);
    std::uint8_t k[1] = {1};
    ASSERT_TRUE(vermassungsoptionenspeichern(v));
    ASSERT_TRUE(hilfslinienspeichern(h));
    ASSERT_TRUE(stiftespeichern(QStringLiteral("SichtbarButtons"), k, 1));
    const QByteArray roh = dateibytes();
    EXPECT_TRUE(roh.contains("\r\nEditFarbe=12632256\r\n"));
    EXPECT_TRUE(roh.contains("[Hilfslinien]\r\nArt=0\r\nverschiebbar=0\r\nFarbe=12632256\r\n"));
    EXPECT_TRUE(roh.contains("\r\nHintergrundfarbe=12632256\r\n"));
}
