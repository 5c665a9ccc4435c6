#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/globals.h"
#include "render/linienstiltabelle.h"
#include "styles/linienmuster.h"

namespace ls = zd::linienstil;

namespace {

void schreibe(const QString &pfad, const QStringList &zeilen)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString &z : zeilen)
        f.write(z.toLatin1() + "\r\n");
}

// A complete, valid file: complex pattern k has codes k, k+1, ...; simple ones 1.5 mm dashes.
QStringList volledatei()
{
    QStringList z{"TLM"};
    for (int k = 1; k <= 20; ++k) {
        z << QString("Komplex %1").arg(k) << (k % 2 ? "TRUE" : "FALSE") << "2,5";
        for (int i = 1; i <= 12; ++i)
            z << QString::number((k + i) % 256);
    }
    for (int k = 1; k <= 20; ++k) {
        z << QString("Einfach %1").arg(k) << "18" << "12";
        for (int i = 1; i <= 12; ++i)
            z << "1.5";
    }
    for (int k = 1; k <= 20; ++k)
        z << QString::number(k % 10);
    return z;
}

class Linienmuster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        linienstiletabelleladen(dir.path());
    }
    QString pfad(const char *n) const { return dir.filePath(n); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Linienmuster, DefaultsWithoutFiles)
{
    // Built-in rows in pen widths.
    struct Row { int r; int n; std::vector<double> l; };
    const Row rows[] = {{2, 2, {8, 6}}, {4, 2, {0, 4}}, {6, 4, {4, 3, 1, 3}},
                        {9, 6, {8, 9, 1, 9, 1, 9}}};
    for (const Row &row : rows) {
        EXPECT_EQ(ls::dashanzahl(row.r), row.n) << row.r;
        for (size_t k = 0; k < row.l.size(); ++k)
            EXPECT_EQ(ls::dashlaenge(row.r, int(k) + 1), row.l[k]) << row.r << " " << k;
    }
    EXPECT_EQ(linienstilfaktoren[2 * 9 - 2], 35.0);
    // Style 71 (row 12): 2 mm dashes and gaps; rows 1, 10 and 11 empty.
    EXPECT_EQ(ls::dashanzahl(12), 6);
    EXPECT_EQ(ls::dashlaenge(12, 1), 2.0);
    EXPECT_EQ(ls::dashlaenge(12, 6), 2.0);
    EXPECT_EQ(ls::dashlaenge(12, 7), 0.0);
    EXPECT_EQ(ls::dashanzahl(11), 0);
    EXPECT_EQ(ls::dashanzahl(1), 0);
    for (int s = 12; s <= 31; ++s) {
        EXPECT_EQ(ls::benutzermuster(s), 0);
        EXPECT_EQ(ls::benutzerabstand(s), 1.0f);
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(ls::benutzercode(s, k), 0);
    }
    EXPECT_EQ(linienstilnamen[1], "Komplexes Muster 1");
    EXPECT_EQ(linienstilnamen[40], "Einfaches Muster 20");
    EXPECT_EQ(linienstildateinamen[20], "Selbstdefiniert 20");
    EXPECT_EQ(aktuellerlinienstil, 1);
}

TEST_F(Linienmuster, IndexesOutsideTheTablesReadAsEmpty)
{
    EXPECT_EQ(ls::dashanzahl(0), 0);
    EXPECT_EQ(ls::dashanzahl(32), 0);
    EXPECT_EQ(ls::dashlaenge(2, 0), 0.0);
    EXPECT_EQ(ls::dashlaenge(2, 13), 0.0);
    EXPECT_EQ(ls::elementcode(11, 1), 0);
    EXPECT_EQ(ls::elementcode(125, 1), 0);
    EXPECT_EQ(ls::elementcode(93, 13), 0);
    EXPECT_EQ(ls::elementcode(124, 3), 0x300);
    EXPECT_EQ(ls::elementcode(91, 5), 0x8000);
    // A stored count beyond twelve lengths never lets a walk read past its row.
    linienstilfaktoren[2 * 5 - 1] = 40;
    EXPECT_EQ(ls::dashanzahl(5), 12);
    linienstilfaktoren[2 * 5 - 1] = -3;
    EXPECT_EQ(ls::dashanzahl(5), 0);
}

TEST_F(Linienmuster, StandardFileIsReadAtStartAndRoundTrips)
{
    schreibe(pfad("standard.tlm"), volledatei());
    linienstiletabelleladen(dir.path());
    EXPECT_EQ(linienstilnamen[3], "Komplex 3");
    EXPECT_EQ(ls::benutzermuster(12), 1);
    EXPECT_EQ(ls::benutzermuster(13), 0);
    EXPECT_FLOAT_EQ(ls::benutzerabstand(12), 2.5f);
    EXPECT_EQ(ls::benutzercode(12, 1), 2);
    EXPECT_EQ(ls::benutzercode(31, 12), 32);
    EXPECT_EQ(linienstilnamen[25], "Einfach 5");
    EXPECT_EQ(ls::dashanzahl(16), 12);
    EXPECT_EQ(ls::dashlaenge(16, 12), 1.5);
    EXPECT_EQ(linienstilstifte[9], 9);
    EXPECT_EQ(linienstilstifte[10], 0);

    // Fractional values survive a write and a read.
    linienstilabstand[4] = 0.35f;
    linienstilabstaende[12 * 20 + 3] = 0.125;
    ls::setzebenutzercode(20, 7, 200);
    ASSERT_TRUE(linienmusterdateischreiben(pfad("kopie.tlm")));
    linienstiletabelleladen(QString());
    ASSERT_TRUE(linienmusterdateilesen(pfad("kopie.tlm")));
    EXPECT_FLOAT_EQ(linienstilabstand[4], 0.35f);
    EXPECT_EQ(linienstilabstaende[12 * 20 + 3], 0.125);
    EXPECT_EQ(ls::benutzercode(20, 7), 200);
    EXPECT_EQ(linienstilnamen[25], "Einfach 5");

    QFile f(pfad("kopie.tlm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    EXPECT_EQ(d.count("\r\n"), 621);
    EXPECT_TRUE(d.startsWith("TLM\r\n"));
}

TEST_F(Linienmuster, DamagedFilesKeepWhatWasRead)
{
    // Header other than "TLM": nothing is read.
    QStringList z = volledatei();
    z[0] = "tlm";
    schreibe(pfad("a.tlm"), z);
    EXPECT_FALSE(linienmusterdateilesen(pfad("a.tlm")));
    EXPECT_EQ(linienstilnamen[1], "Komplexes Muster 1");

    // Line 4 (section length of pattern 1) not a number: the default stays, the codes are read.
    z = volledatei();
    z[3] = "abc";
    schreibe(pfad("b.tlm"), z);
    EXPECT_TRUE(linienmusterdateilesen(pfad("b.tlm")));
    EXPECT_EQ(ls::benutzerabstand(12), 1.0f);
    EXPECT_EQ(ls::benutzercode(12, 12), 13);
    EXPECT_FLOAT_EQ(ls::benutzerabstand(13), 2.5f);

    // The dialog's reading stops there instead.
    linienstiletabelleladen(QString());
    EXPECT_TRUE(linienmusterdateilesen(pfad("b.tlm"), true));
    EXPECT_EQ(ls::benutzercode(12, 12), 0);
    EXPECT_EQ(linienstilnamen[2], "Komplexes Muster 2");

    // A file ending inside the simple block: patterns before the end stay, DXF types unchanged.
    linienstiletabelleladen(QString());
    linienstilstifte[1] = 7;
    z = volledatei();
    schreibe(pfad("c.tlm"), z.mid(0, 1 + 300 + 15 * 3 + 5));
    EXPECT_TRUE(linienmusterdateilesen(pfad("c.tlm")));
    EXPECT_EQ(ls::dashlaenge(14, 12), 1.5);
    EXPECT_EQ(linienstilnamen[24], "Einfach 4");
    EXPECT_EQ(ls::dashlaenge(15, 2), 1.5);
    EXPECT_EQ(ls::dashlaenge(15, 4), 2.0);
    EXPECT_EQ(linienstilnamen[26], "Einfaches Muster 6");
    EXPECT_EQ(linienstilstifte[1], 7);

    EXPECT_FALSE(linienmusterdateilesen(pfad("fehlt.tlm")));
}

TEST(Linienstilliste, PositionsMapBothWays)
{
    const std::pair<int, int> faelle[] = {{0, 1}, {30, 31}, {31, 71}, {79, 119}, {80, 41},
                                          {81, 42}, {82, 120}, {86, 124}};
    for (auto [p, c] : faelle) {
        EXPECT_EQ(linienstilanposition(p), c) << p;
        EXPECT_EQ(positionvonlinienstil(c), p) << c;
    }
    EXPECT_EQ(linienstilanposition(87), -1);
    EXPECT_EQ(linienstilanposition(-1), -1);
    for (int c : {0, 32, 50, 70, 125})
        EXPECT_EQ(positionvonlinienstil(c), -1) << c;
}

TEST(Linienstilliste, VisibilityFile)
{
    QTemporaryDir dir;
    bool s[kLinienstillistenlaenge];
    EXPECT_FALSE(liniensichtbarkeitlesen(dir.filePath("Linien1.dat"), s));
    for (bool b : s)
        EXPECT_TRUE(b);

    QStringList z{"ZDLA", "10"};
    for (int i = 0; i < 10; ++i)
        z << (i == 3 ? "0" : (i == 4 ? "2" : "1"));
    schreibe(dir.filePath("Linien1.dat"), z);
    EXPECT_TRUE(liniensichtbarkeitlesen(dir.filePath("Linien1.dat"), s));
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        EXPECT_EQ(s[p], p < 10 && p != 3 && p != 4) << p;

    s[50] = true;
    ASSERT_TRUE(liniensichtbarkeitschreiben(dir.filePath("neu.dat"), s));
    bool t[kLinienstillistenlaenge];
    EXPECT_TRUE(liniensichtbarkeitlesen(dir.filePath("neu.dat"), t));
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        EXPECT_EQ(t[p], s[p]) << p;

    // A count beyond the list reads the list's positions only.
    z = QStringList{"ZDLA", "500"};
    for (int i = 0; i < 500; ++i)
        z << "1";
    schreibe(dir.filePath("gross.dat"), z);
    EXPECT_TRUE(liniensichtbarkeitlesen(dir.filePath("gross.dat"), t));
    EXPECT_TRUE(t[86]);
}
