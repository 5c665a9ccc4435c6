// Where the settings file lives and how values are spelt and read in it.
#include "einstellungstest.h"

#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <unistd.h>

TEST(Inidateiname, WirdAusProgrammBenutzerUndOrdnerGebildet)
{
    struct Fall {
        const char *programm, *benutzer;
        std::optional<QString> ordner;
        bool beschreibbar;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {"/opt/plan/zeichnen.exe", "anna", std::nullopt, true, "/opt/plan/zeichnen_anna.ini"},
        {"/opt/plan/zeichnen.EXE", "anna", std::nullopt, true, "/opt/plan/zeichnen_anna.ini"},
        {"/opt/plan/zendrix", "anna", std::nullopt, true, "/opt/plan/zendrix_anna.ini"},
        {"/opt/plan/zendrix", "", std::nullopt, true, "/opt/plan/zendrix.ini"},
        {"/opt/plan/zendrix", "anna", QStringLiteral("/home/anna/einst/"), true, "/home/anna/einst/zendrix_anna.ini"},
        // a folder without its trailing "/" joins the file name directly
        {"/opt/plan/zendrix", "anna", QStringLiteral("/home/anna/einst"), true, "/home/anna/einstzendrix_anna.ini"},
        {"/opt/plan/zendrix", "anna", QString(), false, "zendrix_anna.ini"},
        {"/opt/plan/zendrix", "anna", std::nullopt, false, "/home/anna/.config/Zendrix/zendrix_anna.ini"},
        // "-i" wins over the fallback
        {"/opt/plan/zendrix", "anna", QStringLiteral("/tmp/x/"), false, "/tmp/x/zendrix_anna.ini"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(inidateinamebilden(Q(f.programm), Q(f.benutzer), f.ordner, f.beschreibbar,
                                     QStringLiteral("/home/anna/.config/Zendrix/")),
                  Q(f.erwartet))
            << f.programm << " " << f.benutzer << " " << f.beschreibbar;
}

TEST(Inidateiname, OrdnerDerKommandozeile)
{
    struct Fall {
        QStringList argumente;
        std::optional<QString> ordner;
    };
    const Fall faelle[] = {
        {{"zendrix"}, std::nullopt},
        {{"zendrix", "plan.zdz"}, std::nullopt},
        {{"zendrix", "-i", "/a/"}, QStringLiteral("/a/")},
        {{"zendrix", "-I", "/a/"}, QStringLiteral("/a/")},
        {{"zendrix", "plan.zdz", "-i", "/a/"}, QStringLiteral("/a/")},
        {{"zendrix", "-i", "/a/", "-i", "/b/"}, QStringLiteral("/b/")},
        {{"zendrix", "-i", "/a/", "-i"}, QString()},
        // the program path itself is never an option
        {{"-i", "/a/"}, std::nullopt},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(einstellungsordnerausargumenten(f.argumente), f.ordner) << qPrintable(f.argumente.join(' '));
}

TEST(Inidateiname, LiegtBeimProgrammOderImKonfigurationsordner)
{
    inidateinamezuruecksetzen();
    const QString name = inidateiname();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(name.endsWith(QStringLiteral(".ini")));
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    if (QFileInfo(programm.absolutePath()).isWritable())
        EXPECT_TRUE(name.startsWith(programm.absoluteFilePath() + QLatin1Char('_'))) << qPrintable(name);
    else
        EXPECT_TRUE(name.contains(QStringLiteral("/Zendrix/"))) << qPrintable(name);
    inidateinamezuruecksetzen();
}

TEST_F(Einstellungstest, OhneDateiGeltenDieVorgabenUndNichtsWirdAngelegt)
{
    TSpeicherOptionen r;
    ASSERT_TRUE(speicheroptionenladen(r));
    EXPECT_TRUE(r.automatischspeichern);
    EXPECT_EQ(r.autosaveintervall, 600000);
    EXPECT_TRUE(r.sicherheitskopie);
    EXPECT_EQ(r.beiprogrammende, 1);
    EXPECT_EQ(r.dxfsplinemodus, 1);
    EXPECT_FALSE(QFileInfo::exists(inidateiname()));

    // the first write creates the file
    ASSERT_TRUE(speicheroptionenspeichern(r));
    EXPECT_TRUE(QFileInfo::exists(inidateiname()));
}

TEST_F(Einstellungstest, SchalterGanzzahlenUndZahlenWerdenWieVereinbartGelesen)
{
    // Names in any case; switches: non-zero is on, a word gives the default; numbers with
    // either separator.
    dateischreiben(QStringLiteral("[zeichenhilfen]\n"
                                  "FADENKREUZ=2\n"
                                  "nullpunkt sichtbar=ja\n"
                                  "blattrand=0\n"
                                  "rasterabstand=2.5\n"
                                  "yrasterabstand=2,5\n"
                                  "rasterwinkel=\n"
                                  "Fangradius= 7\n"));
    tzeichenhilfenopt r;
    ASSERT_TRUE(zeichenhilfenladen(r));
    EXPECT_TRUE(r.fadenkreuz);
    EXPECT_TRUE(r.nullpunktsichtbar); // default on
    EXPECT_FALSE(r.blattrand);
    EXPECT_EQ(r.rasterabstand, 2.5);
    EXPECT_EQ(r.yrasterabstand, 2.5);
    EXPECT_EQ(r.rasterwinkel, 0.0); // an empty number reads as 0
    EXPECT_EQ(r.fangradius, 7);
}

// The largest numbers came out of fifteen digits beyond the range: the next reading refused
// that key and kept the defaults of every key after it.
TEST_F(Einstellungstest, DieGroesstenZahlenLesenSichWieder)
{
    for (const char *zahl : {"1.7976931348623157e308", "-1.7976931348623e308"}) {
        dateischreiben(QStringLiteral("[zeichenhilfen]\nrasterabstand=%1\nyrasterabstand=2.5\n").arg(QLatin1String(zahl)));
        tzeichenhilfenopt r;
        ASSERT_TRUE(zeichenhilfenladen(r));
        ASSERT_TRUE(zeichenhilfenspeichern(r));
        tzeichenhilfenopt wieder;
        ASSERT_NO_THROW(zeichenhilfenladen(wieder)) << dateibytes().constData();
        EXPECT_EQ(wieder.yrasterabstand, 2.5) << zahl;
        EXPECT_NEAR(wieder.rasterabstand / r.rasterabstand, 1, 1e-14) << zahl;
    }
}

TEST_F(Einstellungstest, ZahlenTragenDasDezimalzeichenDesSystems)
{
    for (const QChar trenner : {QLatin1Char('.'), QLatin1Char(',')}) {
        zd::systemdezimaltrennzeichenfestlegen(trenner);
        twerkzeugopt r{3.5, 0.125, false, 0, false};
        ASSERT_TRUE(werkzeugeinstellungenspeichern(r));
        const QByteArray roh = dateibytes();
        EXPECT_TRUE(roh.contains(QByteArray("Abrundungsradius:=3") + trenner.toLatin1() + "5\r\n")) << roh.constData();
        EXPECT_TRUE(roh.contains(QByteArray("Fasenl\xE4nge:=0") + trenner.toLatin1() + "125\r\n"));
        // and the other system reads it back
        zd::systemdezimaltrennzeichenfestlegen(trenner == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
        twerkzeugopt gelesen;
        ASSERT_TRUE(werkzeugeinstellungenladen(gelesen));
        EXPECT_EQ(gelesen.abrundungsradius, 3.5);
        EXPECT_EQ(gelesen.fasenlaenge, 0.125);
    }
}

TEST_F(Einstellungstest, EinFehlgeschlagenesSchreibenWirdGemeldet)
{
    // A folder that cannot be created: every writer says so, and the user is told once per call.
    einstellungsordner = ordner.path() + QStringLiteral("/fehlt/noch/");
    const QString datei = inidateiname();
    dialoge->knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok);
    EXPECT_FALSE(speicheroptionenspeichern(TSpeicherOptionen{}));
    ASSERT_EQ(dialoge->meldungen().size(), 1);
    EXPECT_EQ(dialoge->meldungen().at(0), einstellungsfehlertext(datei));
    EXPECT_TRUE(einstellungsfehlertext(datei).contains(datei));
    EXPECT_EQ(dialoge->fragen().at(0).meldung.symbol, zd::Symbol::Warnung);
    EXPECT_FALSE(darstellungspeichern());
    EXPECT_FALSE(undoschrittespeichern(100));
    EXPECT_EQ(dialoge->meldungen().size(), 3);

    // reading from there still works and gives the defaults
    thilfslinienopt r;
    EXPECT_TRUE(hilfslinienladen(r));
    EXPECT_EQ(r.art, 5);
}

TEST_F(Einstellungstest, SchreibgeschuetzteDateiVerliertNichtsStillschweigend)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into write-protected files";
    ASSERT_TRUE(clipboardoptionenspeichern());
    QFile::setPermissions(inidateiname(), QFileDevice::ReadOwner);
    QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    clipboardexport = 2;
    dialoge->knopf(zd::Knopf::Ok);
    EXPECT_FALSE(clipboardoptionenspeichern());
    EXPECT_EQ(dialoge->meldungen().size(), 1);
    QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Einstellungstest, EineUnlesbareDateiWirdNichtUeberschrieben)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    dateischreiben(QStringLiteral("[Speichern]\nAlle=120000\n[Fremd]\nwert=1\n"));
    QFile::setPermissions(inidateiname(), QFileDevice::WriteOwner);
    dialoge->knopf(zd::Knopf::Ok);
    EXPECT_FALSE(darstellungspeichern());
    EXPECT_EQ(dialoge->meldungen().size(), 1);
    QFile::setPermissions(inidateiname(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(dateibytes().contains("[Fremd]\r\nwert=1\r\n"));
}
