#include "platform/altdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#ifdef __unix__
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Every name in the folder, hidden ones too.
QStringList namen(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool ersetzen(const QString &neu, const QString &ziel)
{
    return std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) == 0;
}

TEST(Altdatei, TheOldFileIsHeldWithoutASecondName)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.zdz"));
    EXPECT_EQ(zd::altdateibehalten(ziel), -1); // nothing there yet
    schreiben(ziel, "alt");
    EXPECT_EQ(zd::altdateibehalten(ordner.path()), -1) << "a folder is not held";
    const int halt = zd::altdateibehalten(ziel);
#ifdef __unix__
    ASSERT_GE(halt, 0);
    schreiben(ordner.filePath(QStringLiteral("neu")), "neu");
    ASSERT_TRUE(ersetzen(ordner.filePath(QStringLiteral("neu")), ziel));
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
    EXPECT_EQ(namen(ordner.path()), QStringList{QStringLiteral("plan.zdz")});
    // The replaced file still exists, under no name, until it is let go.
    struct stat st {};
    ASSERT_EQ(::fstat(halt, &st), 0);
    EXPECT_EQ(st.st_nlink, 0u);
    EXPECT_EQ(st.st_size, 3);
#endif
    zd::altdateiloslassen(halt);
    zd::altdateiloslassen(-1);
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
}

#ifdef __unix__
TEST(Altdatei, AProgramEndingBeforeItLetsGoLeavesNothingBehind)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.zdz"));
    schreiben(ziel, QByteArray(1 << 20, 'a'));
    schreiben(ordner.filePath(QStringLiteral("neu")), "neu");
    // A save killed between taking the old file and letting it go.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int halt = zd::altdateibehalten(ziel);
        const bool ok = halt >= 0 && ersetzen(ordner.filePath(QStringLiteral("neu")), ziel);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(namen(ordner.path()), QStringList{QStringLiteral("plan.zdz")});
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
}

TEST(Altdatei, ALinkIsNotHeld)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.zdz"));
    schreiben(ziel, "alt");
    const QString verweis = ordner.filePath(QStringLiteral("verweis.zdz"));
    ASSERT_TRUE(QFile::link(ziel, verweis));
    EXPECT_EQ(zd::altdateibehalten(verweis), -1);
}
#endif

} // namespace
