#include <gtest/gtest.h>

#include "platform/tempordner.h"
#include "platform/uhr.h"

#include <QFileInfo>
#include <QThread>

TEST(Uhr, TestsHoldAndAdvanceTheClockAndReleaseItToRealTime)
{
    zd::uhr::festhalten(5'000'000'000'000);
    EXPECT_EQ(zd::uhr::jetztMs(), 5'000'000'000'000);
    zd::uhr::vorstellen(250);
    EXPECT_EQ(zd::uhr::jetztMs(), 5'000'000'000'250);
    // a pause under the held clock returns and moves it on instead of waiting for ever
    zd::uhr::warten(100);
    EXPECT_EQ(zd::uhr::jetztMs(), 5'000'000'000'350);
    zd::uhr::freigeben();
    const auto a = zd::uhr::jetztMs();
    QThread::msleep(20);
    const auto b = zd::uhr::jetztMs();
    EXPECT_LT(a, 5'000'000'000'000);
    EXPECT_GE(b - a, 20);
    zd::uhr::warten(15);
    EXPECT_GE(zd::uhr::jetztMs() - b, 15);
}

TEST(TempOrdner, IsPrivateToTheUserAndHandsOutUniqueFiles)
{
    const QString ordner = zd::privaterTempOrdner();
    ASSERT_FALSE(ordner.isEmpty());
    QFileInfo info(ordner);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(zd::privaterTempOrdner(), ordner);
    const QString a = zd::neueTempDatei(QStringLiteral(".png"));
    const QString b = zd::neueTempDatei(QStringLiteral(".png"));
    EXPECT_NE(a, b);
    for (const QString &p : {a, b}) {
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
        EXPECT_TRUE(p.endsWith(QLatin1String(".png")));
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(ordner).absoluteFilePath());
    }
    EXPECT_EQ(zd::tempDateiPfad(QStringLiteral("TMPDXF00.MBA")), ordner + QStringLiteral("/TMPDXF00.MBA"));
}
