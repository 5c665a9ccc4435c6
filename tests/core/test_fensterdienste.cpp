#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hauptfensterzustand.h"

#include <QFile>
#include <QTemporaryDir>

TEST(Fensterdienste, FileSizeAndMissingFiles)
{
    QTemporaryDir d;
    QFile f(d.filePath("a.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    EXPECT_EQ(dateigroesse(d.filePath("a.bin")), 5);
    EXPECT_EQ(dateigroesse(d.filePath("fehlt.bin")), -1);
    EXPECT_EQ(dateigroesse(QStringLiteral("/gibtsnicht/x/y.zdz")), -1);
    EXPECT_EQ(dateigroesse(d.path()), -1); // a folder is no file
}

TEST(Fensterdienste, LayerNamesAreEmptied)
{
    planteilnamen[1] = QStringLiteral("Ebene 1");
    foliennamen[250][250] = QStringLiteral("x");
    ebenennamenloeschen();
    EXPECT_TRUE(planteilnamen[1].isEmpty());
    EXPECT_TRUE(foliennamen[250][250].isEmpty());
}

TEST(Fensterdienste, TemporaryFilesBesideTheProgram)
{
    QTemporaryDir d;
    const QString prog = d.filePath("zendrix");
    for (const QString &n : {prog + ".bkp", d.filePath("zendrix_1.png"), d.filePath("bleibt.png")}) {
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    temporaeredateienloeschen(prog);
    EXPECT_FALSE(QFile::exists(prog + ".bkp"));
    EXPECT_FALSE(QFile::exists(d.filePath("zendrix_1.png")));
    EXPECT_TRUE(QFile::exists(d.filePath("bleibt.png")));
}
