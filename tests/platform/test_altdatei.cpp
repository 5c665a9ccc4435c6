#include "platform/altdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

TEST(Altdatei, TheOldFileOutlivesItsReplacementUnderAHiddenName)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.zdz"));
    EXPECT_TRUE(zd::altdateibehalten(ziel).isEmpty()); // nothing there yet
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    const QString alt = zd::altdateibehalten(ziel);
#ifdef __unix__
    ASSERT_FALSE(alt.isEmpty());
    EXPECT_TRUE(QFileInfo(alt).isHidden());
    EXPECT_EQ(QFileInfo(alt).absolutePath(), QFileInfo(ziel).absolutePath());
    // The new file takes the name; the old bytes stay under the other one.
    {
        QFile neu(ordner.filePath(QStringLiteral("neu")));
        ASSERT_TRUE(neu.open(QIODevice::WriteOnly));
        neu.write("neu");
    }
    ASSERT_EQ(std::rename(QFile::encodeName(ordner.filePath(QStringLiteral("neu"))).constData(),
                          QFile::encodeName(ziel).constData()),
              0);
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
    EXPECT_EQ(inhalt(alt), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.zdz")});
    // A second one beside it gets a name of its own.
    const QString zweite = zd::altdateibehalten(ziel);
    EXPECT_NE(zweite, alt);
    QFile::remove(zweite);
#endif
    zd::altdateiloslassen(alt);
    zd::altdateiloslassen(QString());
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
}

} // namespace
