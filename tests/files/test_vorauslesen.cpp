// A drawing's bytes read ahead on a thread of their own are taken by its opening only while the
// file is the very one that was read; otherwise the opening reads the file as it is, with the
// messages it always gives.
#include "zdztest.h"

#include "files/vorauslesen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

class Vorauslesen : public ::testing::Test {
protected:
    void SetUp() override { leer(); }
    void TearDown() override { zdz::vorauslesenverwerfen(); }

    QString datei(const char *name) const { return ordner.filePath(QString::fromLatin1(name)); }
    // Written an hour ago, as a drawing saved before the program started.
    static void schreiben(const QString &pfad, const QByteArray &inhalt, qint64 alter = 3600)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-alter), QFileDevice::FileModificationTime));
    }
    static QByteArray zeichnung(int linien, double versatz)
    {
        leer();
        for (int i = 0; i < linien; ++i) {
            const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, versatz + i, 0, versatz + i, 10, 0);
            seterzeugungsschritt(p, aktuellerundoschritt);
            setloeschschritt(p, 0);
        }
        const QByteArray bytes = zeichnungsdateibytes(QStringLiteral("z.zdz"));
        leer();
        return bytes;
    }

    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
};

TEST_F(Vorauslesen, TheBytesAreTakenOnlyForTheSameUnchangedFile)
{
    const QString pfad = datei("plan.zdz");
    const QByteArray inhalt = zeichnung(40, 0);
    QByteArray anders = inhalt;
    anders[anders.size() / 2] = static_cast<char>(anders[anders.size() / 2] ^ 1);
    struct Fall {
        const char *was;
        std::function<void()> vorher; // before the reading ahead
        std::function<void()> danach; // between the reading ahead and the opening
        bool genommen;
    };
    const auto nichts = [] {};
    const Fall faelle[] = {
        {"unchanged", nichts, nichts, true},
        {"rewritten in place at the same size", nichts,
         [&] {
             QFile f(pfad);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_EQ(f.write(anders), anders.size());
         },
         false},
        {"grown", nichts,
         [&] {
             QFile f(pfad);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("x", 1);
         },
         false},
        {"cut", nichts, [&] { ASSERT_TRUE(QFile::resize(pfad, inhalt.size() - 1)); }, false},
        // the same bytes and time under a new inode: another file
        {"replaced by a copy", nichts,
         [&] {
             const QFileInfo alt(pfad);
             const QString kopie = datei("kopie.zdz");
             schreiben(kopie, inhalt);
             QFile k(kopie);
             ASSERT_TRUE(k.open(QIODevice::ReadWrite));
             ASSERT_TRUE(k.setFileTime(alt.lastModified(), QFileDevice::FileModificationTime));
             k.close();
             ASSERT_TRUE(QFile::remove(pfad));
             ASSERT_TRUE(QFile::rename(kopie, pfad));
         },
         false},
        {"removed", nichts, [&] { ASSERT_TRUE(QFile::remove(pfad)); }, false},
        // a change in the clock tick of the reading could leave every time as it was
        {"modified at or after the start of the reading", [&] { schreiben(pfad, inhalt, -3600); }, nichts, false},
        {"empty", [&] { schreiben(pfad, QByteArray()); }, nichts, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        schreiben(pfad, inhalt);
        f.vorher();
        zdz::vorauslesen(pfad);
        zdz::vorauslesenabwarten();
        f.danach();
        EXPECT_FALSE(zdz::vorausgelesen(datei("anderer.zdz")).has_value());
        const std::optional<QByteArray> bytes = zdz::vorausgelesen(pfad);
        ASSERT_EQ(bytes.has_value(), f.genommen);
        if (bytes) {
            EXPECT_TRUE(*bytes == inhalt);
        }
        // taken or refused, it is gone
        EXPECT_FALSE(zdz::vorausgelesen(pfad).has_value());
    }

    // A folder and a missing file are not read; dropping leaves nothing to take.
    zdz::vorauslesen(ordner.path());
    EXPECT_FALSE(zdz::vorausgelesen(ordner.path()).has_value());
    zdz::vorauslesen(datei("fehlt.zdz"));
    EXPECT_FALSE(zdz::vorausgelesen(datei("fehlt.zdz")).has_value());
    schreiben(pfad, inhalt);
    zdz::vorauslesen(pfad);
    zdz::vorauslesenverwerfen();
    EXPECT_FALSE(zdz::vorausgelesen(pfad).has_value());
}

// The opening reads what the file holds when it opens it, with or without the bytes read ahead,
// and a damaged or missing file gives the message it gives without them.
TEST_F(Vorauslesen, TheOpeningReadsTheFileAsItIsWhenItOpensIt)
{
    const QString pfad = datei("plan.zdz");
    const QByteArray erste = zeichnung(30, 0), zweite = zeichnung(30, 500);
    ASSERT_EQ(erste.size(), zweite.size());
    ASSERT_TRUE(zeichnungsdateilesen(zweite, QStringLiteral("plan.zdz")));
    const QStringList zweiteobjekte = objekte();
    QByteArray kaputt = erste;
    kaputt[1] = 'X';
    const QString defekt = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");

    struct Fall {
        const char *was;
        QByteArray vorher;             // what was read ahead
        std::optional<QByteArray> dann; // what the file holds at the opening (none: removed)
        bool gelesen;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"unchanged", zweite, zweite, true, {}},
        {"replaced by another drawing", erste, zweite, true, {}},
        {"damaged", kaputt, kaputt, false, {defekt}},
        {"a drawing replaced by a damaged file", zweite, kaputt, false, {defekt}},
        {"removed", zweite, std::nullopt, false, {defekt}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        for (const bool voraus : {true, false}) {
            SCOPED_TRACE(voraus ? "read ahead" : "read at the opening");
            leer();
            QFile::remove(pfad);
            schreiben(pfad, f.vorher);
            if (voraus) {
                zdz::vorauslesen(pfad);
                zdz::vorauslesenabwarten();
            }
            QFile::remove(pfad);
            if (f.dann)
                schreiben(pfad, *f.dann, 7200);
            zd::TestDialoge meldungen;
            for (int i = 0; i < f.meldungen.size(); ++i)
                meldungen.knopf(zd::Knopf::Ok);
            EXPECT_EQ(zeichnungsdateilesen(pfad), f.gelesen);
            EXPECT_EQ(meldungen.meldungen(), f.meldungen);
            if (f.gelesen) {
                EXPECT_EQ(sv(objekte()), sv(zweiteobjekte));
            } else {
                EXPECT_EQ(objektanzahl, 0);
            }
        }
    }

    // The bytes taken read exactly as the file does without them.
    schreiben(pfad, erste);
    ASSERT_TRUE(zeichnungsdateilesen(pfad));
    const QStringList ohne = objekte(), ohnetabellen = tabellen();
    leer();
    zdz::vorauslesen(pfad);
    ASSERT_TRUE(zeichnungsdateilesen(pfad));
    EXPECT_FALSE(zdz::vorausgelesen(pfad).has_value());
    EXPECT_EQ(sv(objekte()), sv(ohne));
    EXPECT_EQ(sv(tabellen()), sv(ohnetabellen));
}

} // namespace
