// The per-user copy of the files the program writes beside itself: filled from the shipped
// ones, and what the user did with a copied file stays done.
#include <gtest/gtest.h>

#include "core/benutzerdaten.h"
#include "core/hauptfensterzustand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
}

TEST(Benutzerdaten, KopieBekommtNurNeuesUndBehaeltWasDerAnwenderTat)
{
    QTemporaryDir programm, kopie;
    const QDir p(programm.path()), k(kopie.path());
    schreiben(p.filePath("standard.tsm"), "SM14");
    schreiben(p.filePath("Linien1.dat"), "ZDLA");
    schreiben(p.filePath("Bauplan.ZDB"), "profil");
    schreiben(p.filePath("Schraffuren/Standard/Beton.TSC"), "0");
    schreiben(p.filePath("Schraffuren/Zeichnung/.leer"), "");
    schreiben(p.filePath("Symbolinformationen/WC.ZDS.ini"), "[WC.ZDS]");
    // read where they ship, never copied
    schreiben(p.filePath("Symbole/Bad/WC.ZDS"), "symbol");
    schreiben(p.filePath("help/index.html"), "hilfe");
    schreiben(p.filePath("zendrix.ini"), "einstellungen");
    QFile::setPermissions(p.filePath("standard.tsm"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    QStringList fehler;
    QStringList neu = benutzerkopieabgleichen(p.path(), k.path() + QLatin1Char('/'), &fehler);
    neu.sort();
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(neu, (QStringList{"Bauplan.ZDB", "Linien1.dat", "Schraffuren/Standard/Beton.TSC", "Schraffuren/Zeichnung/.leer",
                                "Symbolinformationen/WC.ZDS.ini", "standard.tsm"}));
    EXPECT_FALSE(k.exists("Symbole"));
    EXPECT_FALSE(k.exists("help"));
    EXPECT_FALSE(k.exists("zendrix.ini"));
    // The copy of a read-only shipped file can be written by its user.
    EXPECT_TRUE(QFileInfo(k.filePath("standard.tsm")).permissions() & QFileDevice::WriteOwner);

    // The user changes one, deletes one, the start renames the hatch; a new version ships one more.
    schreiben(k.filePath("standard.tsm"), "eigene");
    QFile::remove(k.filePath("Bauplan.ZDB"));
    QFile::rename(k.filePath("Schraffuren/Standard/Beton.TSC"), k.filePath("Schraffuren/Standard/Beton()12345678.TSC"));
    schreiben(p.filePath("Mehrfachlinien/Wand.MLK"), "-1");
    EXPECT_EQ(benutzerkopieabgleichen(p.path(), k.path() + QLatin1Char('/')), QStringList{"Mehrfachlinien/Wand.MLK"});
    EXPECT_EQ(lesen(k.filePath("standard.tsm")), QByteArray("eigene"));
    EXPECT_FALSE(k.exists("Bauplan.ZDB"));
    EXPECT_FALSE(k.exists("Schraffuren/Standard/Beton.TSC"));
    EXPECT_TRUE(benutzerkopieabgleichen(p.path(), k.path() + QLatin1Char('/')).isEmpty());
}

// A file of that name the user made before the first copy keeps its content.
TEST(Benutzerdaten, EigeneDateiWirdNichtUeberschrieben)
{
    QTemporaryDir programm, kopie;
    schreiben(QDir(programm.path()).filePath("standard.zdb"), "geliefert");
    schreiben(QDir(kopie.path()).filePath("standard.zdb"), "eigenes");
    benutzerkopieabgleichen(programm.path(), kopie.path() + QLatin1Char('/'));
    EXPECT_EQ(lesen(QDir(kopie.path()).filePath("standard.zdb")), QByteArray("eigenes"));
}

TEST(Benutzerdaten, BeschreibbarerProgrammordnerIstSeinEigener)
{
    QTemporaryDir programm;
    programmpfad = programm.path() + QLatin1Char('/');
    EXPECT_EQ(datenordner(), programmpfad);
    programmpfad.clear();
}

} // namespace
