#include <gtest/gtest.h>

#include "platform/registrierung.h"
#include "platform/shell.h"
#include "platform/zwischenablage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace zd;

TEST(Registrierung, KeyPathsAndNamesAreFoundInAnyCaseAndKeptAcrossInstances)
{
    QTemporaryDir dir;
    Registrierung::setStandardDatei(dir.filePath(QStringLiteral("reg.ini")));
    {
        Registrierung r;
        ASSERT_TRUE(r.writeInteger(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Left"), 120));
        ASSERT_TRUE(r.writeBool(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Maximal"), true));
        ASSERT_TRUE(r.writeString(QStringLiteral("Zendrix\\ING"), QStringLiteral("Pfad"), QStringLiteral("/opt/ing wert")));
        ASSERT_TRUE(r.writeString(QStringLiteral("zendrix\\fenster"), QStringLiteral("TOP"), QStringLiteral("abc")));
        // Several at once keep the stored spelling of a name too.
        ASSERT_TRUE(r.writeStrings(QStringLiteral("ZENDRIX\\Ing"), {{QStringLiteral("pfad"), QStringLiteral("/opt/ing")},
                                                                   {QStringLiteral("Art"), QStringLiteral("ZDRX")}}));
    }
    Registrierung r;
    EXPECT_EQ(r.readInteger(QStringLiteral("ZENDRIX\\fenster"), QStringLiteral("left"), -1), 120);
    EXPECT_TRUE(r.readBool(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Maximal"), false));
    EXPECT_EQ(r.readString(QStringLiteral("Zendrix\\ING"), QStringLiteral("Pfad")), QStringLiteral("/opt/ing"));
    EXPECT_EQ(r.valueNames(QStringLiteral("Zendrix\\ING")), QStringList({"Art", "Pfad"}));
    EXPECT_EQ(r.readInteger(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Top"), -1), -1); // not an integer
    EXPECT_EQ(r.readString(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Top")), QStringLiteral("abc"));
    EXPECT_EQ(r.readInteger(QStringLiteral("Zendrix\\Fehlt"), QStringLiteral("Left"), 7), 7);
    EXPECT_EQ(r.keyNames(QStringLiteral("Zendrix")), QStringList({"Fenster", "ING"}));
    EXPECT_EQ(r.valueNames(QStringLiteral("Zendrix\\Fenster")), QStringList({"Left", "Maximal", "TOP"}));
    EXPECT_TRUE(r.keyExists(QStringLiteral("zendrix\\ing")));
    ASSERT_TRUE(r.deleteValue(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("top")));
    EXPECT_FALSE(r.valueExists(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Top")));
    ASSERT_TRUE(r.deleteKey(QStringLiteral("ZENDRIX\\ING")));
    EXPECT_FALSE(r.keyExists(QStringLiteral("Zendrix\\ING")));
    EXPECT_TRUE(r.keyExists(QStringLiteral("Zendrix\\Fenster")));
    EXPECT_FALSE(r.deleteKey(QStringLiteral("\\")));
    Registrierung::setStandardDatei({});
}

// Held, the changes are read back at once and reach the disk with the release only, also when
// the event loop runs in between (QSettings would write them there on its own).
TEST(Registrierung, HeldChangesAreReadBackAndWrittenByTheRelease)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("reg.ini"));
    const QString anderedatei = dir.filePath(QStringLiteral("andere.ini"));
    const auto aufdisk = [](const QString &pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    Registrierung::setStandardDatei(datei);
    ASSERT_TRUE(Registrierung().writeString(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Left"), QStringLiteral("5")));
    Registrierung::zurueckhalten();
    Registrierung::zurueckhalten();
    ASSERT_TRUE(Registrierung().writeStrings(QStringLiteral("PlumaxeIng\\Programm"),
                                             {{QStringLiteral("Typ"), QStringLiteral("ZDRX")},
                                              {QStringLiteral("Version"), QStringLiteral("14.04")}}));
    ASSERT_TRUE(Registrierung().writeInteger(QStringLiteral("zendrix\\fenster"), QStringLiteral("LEFT"), 7));
    // Another store is not held.
    ASSERT_TRUE(Registrierung(anderedatei).writeString(QStringLiteral("Zendrix"), QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_TRUE(aufdisk(anderedatei).contains("x=y"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Registrierung().readString(QStringLiteral("PlumaxeIng\\Programm"), QStringLiteral("typ")), QStringLiteral("ZDRX"));
    EXPECT_EQ(Registrierung().readInteger(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Left"), -1), 7);
    EXPECT_FALSE(aufdisk(datei).contains("ZDRX"));
    EXPECT_TRUE(aufdisk(datei).contains("Left=5"));

    Registrierung::freigeben();
    const QByteArray geschrieben = aufdisk(datei);
    EXPECT_TRUE(geschrieben.contains("Typ=ZDRX")) << geschrieben.toStdString();
    EXPECT_TRUE(geschrieben.contains("Left=7")) << geschrieben.toStdString();
    // Released, each change is written at once again.
    ASSERT_TRUE(Registrierung().writeString(QStringLiteral("Zendrix\\Fenster"), QStringLiteral("Top"), QStringLiteral("9")));
    EXPECT_TRUE(aufdisk(datei).contains("Top=9"));
    Registrierung::freigeben();
    Registrierung::setStandardDatei({});
}

TEST(Registrierung, AStoreThatCannotBeWrittenSaysSo)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("datei"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Registrierung r(datei + QStringLiteral("/unter/reg.ini")); // below a file: no folder there
    EXPECT_FALSE(r.writeString(QStringLiteral("Zendrix"), QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_FALSE(r.writeStrings(QStringLiteral("Zendrix"), {{QStringLiteral("x"), QStringLiteral("y")}}));
}

TEST(Shell, ArgumentsReachTheProgramLiterallyAndItsExitCodeComesBack)
{
    QTemporaryDir dir;
    const QString aus = dir.filePath(QStringLiteral("args.txt"));
    const QStringList args = {QStringLiteral("a b"), QStringLiteral("; rm -rf x"), QStringLiteral("$HOME"), QStringLiteral("\"q\"")};
    const auto e = shell::ausfuehrenUndWarten(QStringLiteral("/bin/sh"),
                                              QStringList({"-c", "printf '%s\\n' \"$@\" > \"$0\"; exit 3", aus}) + args);
    EXPECT_TRUE(e.gestartet);
    EXPECT_TRUE(e.beendet);
    EXPECT_EQ(e.exitCode, 3);
    QFile f(aus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), args.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    const auto fehlt = shell::ausfuehrenUndWarten(dir.filePath(QStringLiteral("gibtsnicht")), {});
    EXPECT_FALSE(fehlt.gestartet);

    // Given up after 100 ms: the program is still running when the wait returns.
    const auto lang = shell::ausfuehrenUndWarten(QStringLiteral("/bin/sleep"), {QStringLiteral("5")}, {}, 100);
    EXPECT_TRUE(lang.gestartet);
    EXPECT_FALSE(lang.beendet);
}

TEST(Shell, ProgramsNamedWithExeAreFoundBesideTheProgramInAnyCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("dwgexport"));
    for (const char *n : {"Export", "dwgexport/mba2dwg.exe"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(shell::programmFinden(dir.path(), QStringLiteral("export.exe")), dir.filePath(QStringLiteral("Export")));
    EXPECT_EQ(shell::programmFinden(dir.path(), QStringLiteral("EXPORT")), dir.filePath(QStringLiteral("Export")));
    EXPECT_EQ(shell::programmFinden(dir.path(), QStringLiteral("dwgexport\\mba2dwg.exe")),
              dir.filePath(QStringLiteral("dwgexport/mba2dwg.exe")));
    EXPECT_EQ(shell::programmFinden(dir.path(), QStringLiteral("pmr.exe")), QString());
}

TEST(Shell, DocumentsOpenThroughTheHookInTests)
{
    QList<QUrl> geoeffnet;
    shell::setOeffnenHook([&](const QUrl &u) { geoeffnet << u; return true; });
    EXPECT_TRUE(shell::dokumentOeffnen(QStringLiteral("/tmp/hilfe/index.html")));
    EXPECT_TRUE(shell::oeffnen(QUrl(QStringLiteral("https://example.org/support"))));
    shell::setOeffnenHook(nullptr);
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet[0], QUrl::fromLocalFile(QStringLiteral("/tmp/hilfe/index.html")));
    EXPECT_FALSE(shell::benutzername().isEmpty());
}

TEST(Zwischenablage, PrivateBytesAndImagesComeBackUnchanged)
{
    const QString typ = QStringLiteral("application/x-zendrix-objekte");
    const QByteArray bytes("ZEI\0\x01\xE4\xFF", 7);
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(QColor(10, 20, 30));
    zwischenablage::setzen({{typ, bytes}}, bild, QStringLiteral("Text"));
    EXPECT_TRUE(zwischenablage::hat(typ));
    EXPECT_EQ(zwischenablage::daten(typ), bytes);
    EXPECT_TRUE(zwischenablage::hatBild());
    EXPECT_EQ(zwischenablage::bild().convertToFormat(QImage::Format_RGB32), bild);
    EXPECT_EQ(zwischenablage::text(), QStringLiteral("Text"));
    zwischenablage::setText(QStringLiteral("nur Text"));
    EXPECT_FALSE(zwischenablage::hat(typ));
    EXPECT_TRUE(zwischenablage::daten(typ).isEmpty());
    zwischenablage::leeren();
    EXPECT_FALSE(zwischenablage::hatBild());
}
