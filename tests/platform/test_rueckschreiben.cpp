#include "platform/rueckschreiben.h"

#include "common/ohnefaeden.h"
#include "platform/binaerdaten.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

#ifdef __unix__
#include <unistd.h>
#endif

namespace {

// A file of many MiB is synced while it is written, and what the save commits is every byte.
TEST(Rueckschreiben, ALargeFileIsSyncedWhileItIsWrittenAndCommittedWhole)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("gross.dxf"));
    QSaveFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kopf"); // the bytes before the helper's start are the caller's
    zd::Rueckschreiben r(&f);
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < 24; ++i) {
        block.fill(char('a' + i));
        ASSERT_EQ(f.write(block), block.size());
        r.geschrieben(block.size());
    }
#ifdef __linux__
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.sicherungen() > 0; })) << "no sync while writing";
#endif
    QString fehler;
    EXPECT_TRUE(r.sichern(fehler)) << fehler.toStdString();
    EXPECT_TRUE(r.sichern(fehler)) << "a second call has nothing left to wait for";
    ASSERT_TRUE(f.commit());
    QFile gelesen(ziel);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    const QByteArray inhalt = gelesen.readAll();
    ASSERT_EQ(inhalt.size(), 4 + 24 * block.size());
    EXPECT_TRUE(inhalt.startsWith("kopfa"));
    EXPECT_EQ(inhalt.back(), 'x');
}

// Where no thread can be started (the system's limits reached), a large save is written and
// synced by the saving thread alone and commits every byte, instead of ending the program.
TEST(Rueckschreiben, ALargeSaveWhereNoThreadCanStartIsWrittenWhole)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("gross.zdz"));
    QSaveFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'z');
    {
        zdtest::Ohnefaeden ohne;
        ASSERT_TRUE(ohne.wirksam());
        zd::BinaerSchreiber s(&f); // its own writing thread and the sync helper would start
        for (int i = 0; i < 12; ++i) {
            s.int32(i);
            s.bytes(block.constData(), block.size());
        }
        EXPECT_TRUE(s.flush()) << s.fehler().toStdString();
    }
    ASSERT_TRUE(f.commit());
    QFile gelesen(ziel);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    const QByteArray inhalt = gelesen.readAll();
    ASSERT_EQ(inhalt.size(), 12 * (4 + block.size()));
    EXPECT_EQ(inhalt.mid(11 * (4 + block.size()), 5), QByteArray("\x0b\0\0\0z", 5));
}

#ifdef __unix__
// A device that cannot be synced at all is written as before: that is no failure of the disk.
TEST(Rueckschreiben, AFileThatCannotBeSyncedIsNoFailure)
{
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    std::thread leser([&] {
        char b[65536];
        while (::read(rohr[0], b, sizeof b) > 0) {
        }
    });
    bool ok = false;
    QString fehler;
    {
        QFile aus;
        ASSERT_TRUE(aus.open(rohr[1], QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
        zd::Rueckschreiben r(&aus);
        const QByteArray block(1 << 20, 'p');
        for (int i = 0; i < 10; ++i)
            r.geschrieben(aus.write(block));
        ok = r.sichern(fehler);
    }
    leser.join();
    ::close(rohr[0]);
    EXPECT_TRUE(ok) << fehler.toStdString();
}
#endif

} // namespace
