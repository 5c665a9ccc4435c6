#include <gtest/gtest.h>

#include "common/plattevoll.h"
#include "macro/benutzermenues.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Benutzermenues : ::testing::Test {
    QTemporaryDir ordner;
    QString pfad(const char *n) const { return ordner.filePath(QString::fromUtf8(n)); }
    void schreiben(const char *n, const QStringList &zeilen)
    {
        QFile f(pfad(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zd::stringToCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QStringList lesen(const char *n) const
    {
        QFile f(pfad(n));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList z = zd::cp1252ToString(f.readAll()).split(QStringLiteral("\r\n"));
        z.removeLast();
        return z;
    }
    QString prog() const { return ordner.path() + QLatin1Char('/'); }
};

TEST_F(Benutzermenues, TheExampleFileRoundTripsAndMarkedMenusAreLeftOut)
{
    schreiben("wand24.mak", {"#"});
    const QStringList beispiel = {"ZDM", QStringLiteral("Wände"), "Standard", "Wand 24", "wand24.mak", "", "", "", "", "", ""};
    schreiben("standard.zdm", beispiel);
    Benutzermenuestruktur s;
    ASSERT_TRUE(benutzermenuesladen(s, pfad("standard.zdm"), prog()));
    ASSERT_EQ(s.menues.size(), 1);
    ASSERT_EQ(s.menues[0].gruppen.size(), 1);
    ASSERT_EQ(s.menues[0].gruppen[0].makros.size(), 1);
    // A path without a drive or root lies below the program folder.
    EXPECT_EQ(s.menues[0].gruppen[0].makros[0].pfad, prog() + QStringLiteral("wand24.mak"));

    // Unchanged: nothing is written.
    QFile::remove(pfad("standard.zdm"));
    ASSERT_TRUE(benutzermenuesspeichern(s, pfad("standard.zdm")));
    EXPECT_FALSE(QFileInfo::exists(pfad("standard.zdm")));

    s.geaendert = true;
    s.menues[0].gruppen[0].makros[0].pfad = QStringLiteral("wand24.mak");
    ASSERT_TRUE(benutzermenuesspeichern(s, pfad("standard.zdm")));
    EXPECT_EQ(lesen("standard.zdm"), beispiel);
    s.menues.push_back({QStringLiteral("Zwei"), false, {{QStringLiteral("G"), {}}}});
    s.menues[0].markiert = true;
    ASSERT_TRUE(benutzermenuesspeichern(s, pfad("standard.zdm")));
    EXPECT_EQ(lesen("standard.zdm"), (QStringList{"ZDM", "", "Zwei", "G", "", "", "", "", ""}));
    EXPECT_EQ(lesen("standard.ZDMBAK"), beispiel);

    // A macro whose file is gone is dropped; a first line other than ZDM loads nothing.
    schreiben("standard.zdm", {"ZDM", "M", "G", "fehlt", "fehlt.mak", "", "", "", "", "", ""});
    Benutzermenuestruktur t;
    benutzermenuesladen(t, pfad("standard.zdm"), prog());
    EXPECT_TRUE(t.menues[0].gruppen[0].makros.isEmpty());
    schreiben("standard.zdm", {"XYZ"});
    Benutzermenuestruktur u;
    EXPECT_FALSE(benutzermenuesladen(u, pfad("standard.zdm"), prog()));
}

// A save that fails on a full disk reports it and leaves the menus' file as it was, so the next
// start still has them.
TEST_F(Benutzermenues, ASaveThatFailsKeepsTheOldFile)
{
    const QStringList alt = {"ZDM", "Alt", "G", "", "", "", "", "", "", "", ""};
    schreiben("standard.zdm", alt);
    Benutzermenuestruktur s;
    s.geaendert = true;
    s.menues.push_back({QStringLiteral("Neu"), false, {{QStringLiteral("G"), {}}}});
    bool ok = true;
    {
        const zdtest::Plattevoll voll;
        ok = benutzermenuesspeichern(s, pfad("standard.zdm"));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(lesen("standard.zdm"), alt);
    ASSERT_TRUE(benutzermenuesspeichern(s, pfad("standard.zdm")));
    EXPECT_EQ(lesen("standard.zdm"), (QStringList{"ZDM", "Neu", "G", "", "", "", "", "", ""}));
    EXPECT_EQ(lesen("standard.ZDMBAK"), alt);
}

TEST_F(Benutzermenues, TheMergeMatchesCaptionsAndRenamesItsFile)
{
    schreiben("a.mak", {"#"});
    schreiben("b.mak", {"#"});
    Benutzermenuestruktur s;
    s.menues.push_back({QStringLiteral("Wände"), false, {{QStringLiteral("&Standard"), {{QStringLiteral("Wand"), QStringLiteral("alt")}}}}});
    const QString p = QString(QChar(0xA7)).repeated(3);
    schreiben("standard.tme", {"TME", QStringLiteral("WÄNDE"), "Standard", "Wand", "a.mak", "Neu", "b.mak", p, "$$$",
                               "Decken", "G", "a.mak", "x", p, "$$$", "&&&"});
    const QDateTime jetzt(QDate(2024, 12, 25), QTime(9, 5));
    EXPECT_EQ(ergaenzungsname(jetzt), QStringLiteral("25122024_9_5.tme"));
    ASSERT_TRUE(benutzermenuesergaenzen(s, pfad("standard.tme"), pfad("standard.zdm"), prog(), jetzt));
    ASSERT_EQ(s.menues.size(), 2);
    const auto &makros = s.menues[0].gruppen[0].makros;
    ASSERT_EQ(makros.size(), 2);
    EXPECT_EQ(makros[0].pfad, prog() + QStringLiteral("a.mak")); // kept its place, new path
    EXPECT_EQ(makros[1].titel, QStringLiteral("Neu"));
    EXPECT_TRUE(s.menues[1].gruppen[0].makros.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pfad("standard.tme")));
    EXPECT_TRUE(QFileInfo::exists(pfad("25122024_9_5.tme")));
    EXPECT_EQ(lesen("standard.zdm").value(0), QStringLiteral("ZDM"));
    EXPECT_FALSE(s.geaendert);
}

// What the merge keeps, the written file gives back: entries without a caption and beyond the
// menus' bounds went into the file and put every line after them out of its place.
TEST_F(Benutzermenues, TheMergedMenusReadBackAsMerged)
{
    schreiben("a.mak", {"#"});
    const QString p = QString(QChar(0xA7)).repeated(3);
    Benutzermenuestruktur s;
    for (const char *m : {"Eins", "Zwei", "Drei", "Vier"})
        s.menues.push_back({QString::fromLatin1(m), false, {{QStringLiteral("G"), {}}}});
    QStringList tme{"TME", "", "Leer", "A", "a.mak", p, "$$$", "Eins", "", "A", "a.mak", p, "G", "", "a.mak", "B",
                    "a.mak", p, "$$$", "Fünf"};
    for (int g = 1; g <= 52; ++g)
        tme << QStringLiteral("G%1").arg(g) << "A" << "a.mak" << p;
    tme << "$$$" << "Sechs" << "H" << "A" << "a.mak" << p << "$$$" << "Zwei" << "G" << "C" << "a.mak" << p << "$$$"
        << "&&&";
    schreiben("standard.tme", tme);
    ASSERT_TRUE(benutzermenuesergaenzen(s, pfad("standard.tme"), pfad("standard.zdm"), prog(),
                                        QDateTime(QDate(2024, 12, 25), QTime(9, 5))));
    ASSERT_EQ(s.menues.size(), 5);
    EXPECT_EQ(s.menues[0].gruppen.size(), 1);        // the group without a caption is dropped
    ASSERT_EQ(s.menues[0].gruppen[0].makros.size(), 1); // and so is the macro without one
    EXPECT_EQ(s.menues[0].gruppen[0].makros[0].titel, QStringLiteral("B"));
    EXPECT_EQ(s.menues[4].gruppen.size(), kBenutzereintraege);
    // The sixth menu is dropped, not the menus after it.
    ASSERT_EQ(s.menues[1].gruppen[0].makros.size(), 1);
    EXPECT_EQ(s.menues[1].gruppen[0].makros[0].titel, QStringLiteral("C"));

    Benutzermenuestruktur wieder;
    ASSERT_TRUE(benutzermenuesladen(wieder, pfad("standard.zdm"), prog()));
    ASSERT_EQ(wieder.menues.size(), s.menues.size());
    for (qsizetype m = 0; m < s.menues.size(); ++m) {
        EXPECT_EQ(wieder.menues[m].titel, s.menues[m].titel);
        ASSERT_EQ(wieder.menues[m].gruppen.size(), s.menues[m].gruppen.size()) << m;
        for (qsizetype g = 0; g < s.menues[m].gruppen.size(); ++g)
            EXPECT_EQ(wieder.menues[m].gruppen[g].makros.size(), s.menues[m].gruppen[g].makros.size());
    }
}

} // namespace
