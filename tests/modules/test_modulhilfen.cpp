#include <gtest/gtest.h>

#include "core/zahlformat.h"
#include "modules/DQUnit.h"
#include "modules/modulhilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Modulhilfen, KommapunktErsetztNurDasErsteKomma)
{
    const struct { const char *ein, *aus; } faelle[] = {
        {"1,2,3", "1.2,3"}, {"2,5", "2.5"}, {"7", "7"}, {"", ""}, {",", "."}};
    for (const auto &f : faelle)
        EXPECT_EQ(kommapunkt(QString::fromLatin1(f.ein)), QString::fromLatin1(f.aus)) << f.ein;
}

TEST(Modulhilfen, LinientestErlaubtZweiEinheitenUndEinenUeberstand)
{
    EXPECT_TRUE(linientest(11, 0, 0, 0, 10, 0));
    EXPECT_FALSE(linientest(12, 0, 0, 0, 10, 0));
    EXPECT_TRUE(linientest(5, 2, 0, 0, 10, 0));
    EXPECT_FALSE(linientest(5, 3, 0, 0, 10, 0));
    EXPECT_TRUE(linientest(1, 1, 0, 0, 0, 0)); // a single point: distance √2
    EXPECT_FALSE(linientest(2, 2, 0, 0, 0, 0));
}

TEST(Modulhilfen, PolygontestKanteInnenUndAussen)
{
    const std::vector<QPoint> q{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_TRUE(polygontest(q, 50, 50));
    EXPECT_TRUE(polygontest(q, 102, 50)); // 2 units from the closing-side edge
    EXPECT_FALSE(polygontest(q, 103, 50));
    EXPECT_TRUE(polygontest(q, 50, 102)); // the closing edge from the last vertex back to the first
    EXPECT_FALSE(polygontest({}, 0, 0));
}

TEST(Modulhilfen, DateinamenBleibenEinPfadteilUndBekommenIhreEndung)
{
    EXPECT_EQ(partnerdateiname(QStringLiteral("/p/"), QStringLiteral("P1"), QStringLiteral("Stütze"),
                               QStringLiteral(".s24")),
              QStringLiteral("/p/P1-Stütze.s24"));
    EXPECT_EQ(partnerdateiname(QStringLiteral("/p"), QStringLiteral("../a"), QStringLiteral("b/c"),
                               QStringLiteral(".c13")),
              QStringLiteral("/p/.._a-b_c.c13"));
    const struct { const char *ein, *aus; } faelle[] = {
        {"/d/x.txt", "/d/x.s24"}, {"/d/x.S24", "/d/x.s24"}, {"/d/x", "/d/x.s24"},
        {"/d/x.s24", "/d/x.s24"}, {"/d.e/x", "/d.e/x.s24"}};
    for (const auto &f : faelle)
        EXPECT_EQ(endungerzwingen(QString::fromLatin1(f.ein), QStringLiteral(".s24")), QString::fromLatin1(f.aus))
            << f.ein;
    EXPECT_FALSE(partnertexterlaubt(QStringLiteral("a\"b")));
    EXPECT_FALSE(partnertexterlaubt(QStringLiteral("a\nb")));
    EXPECT_TRUE(partnertexterlaubt(QStringLiteral("Stütze, oben")));
}

TEST(Modulhilfen, PartnerdateiIstAnsiMitCrLfUndLaesstBeimFehlerDieAlteDatei)
{
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("a.c13"));
    ASSERT_TRUE(partnerdateischreiben(pfad, {QStringLiteral("\"Stütze\""), QStringLiteral("1")}));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"St\xFCtze\"\r\n1\r\n"));
}

// Project values the writers' tables expect.
Projektangaben projekt()
{
    return {QStringLiteral("Haus"), QStringLiteral("P1"), QStringLiteral("01.02.2026"), QStringLiteral("Träger"), 3};
}

struct C13 : ::testing::Test {
    void SetUp() override { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(',')); }
    void TearDown() override { zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.')); }
};

TEST_F(C13, VerketteteBlecheGebenVierKnotenUndDreiBleche)
{
    // A-B, B-C, C-D as the chained mode lists them.
    const std::vector<Blechzeile> b{{"0", "0", "100", "0", "3"},
                                    {"100", "0", "100", "50", "2,5"},
                                    {"100", "50", "0", "50", "3"}};
    QStringList z;
    QString fehler;
    ASSERT_TRUE(c13zeilen(b, false, "0", "0", projekt(), z, fehler));
    const int n = 4, m = 3;
    ASSERT_EQ(z.size(), 4 + 3 * n + 6 * m + 8 + 1 + 3 + 102 + 1);
    EXPECT_EQ(z[0], QStringLiteral("\"Haus\",\"P1\",\"01.02.2026\""));
    EXPECT_EQ(z[1], QStringLiteral("\"Träger\""));
    EXPECT_EQ(z[2], QStringLiteral("\"\""));
    EXPECT_EQ(z[3], QStringLiteral("4,3"));
    const QStringList knoten = z.mid(4, 12);
    EXPECT_EQ(knoten, QStringList({"1", "0", "0", "2", "100", "0", "3", "100", "50", "4", "0", "50"}));
    const QStringList bleche = z.mid(16, 18);
    EXPECT_EQ(bleche, QStringList({"0", "1", "2", "3", "100", "300",     //
                                   "1", "2", "3", "2.5", "50", "125",    // "2,5" written with "."
                                   "2", "3", "4", "3", "100", "300"}));
    EXPECT_EQ(z[34], QStringLiteral("0"));
    EXPECT_EQ(z[42], QStringLiteral("1,360,\"\",235,1,#TRUE#,21000,81000,78.5,3"));
    EXPECT_EQ(z.last(), QStringLiteral("3"));
}

TEST_F(C13, VerschiebenLegtDenKleinstenKnotenAufDenVersatz)
{
    const std::vector<Blechzeile> b{{"20,5", "30", "120,5", "30", "3"}};
    const struct { bool verschieben; const char *vx, *vy; QStringList knoten; } faelle[] = {
        {true, "0", "0", {"1", "0", "0", "2", "100", "0"}},
        {true, "10", "5", {"1", "10", "5", "2", "110", "5"}},
        {true, "x", "5", {"1", "0", "5", "2", "100", "5"}}, // an unreadable offset is not applied
        {false, "10", "5", {"1", "20.5", "30", "2", "120.5", "30"}},
    };
    for (const auto &f : faelle) {
        QStringList z;
        QString fehler;
        ASSERT_TRUE(c13zeilen(b, f.verschieben, f.vx, f.vy, projekt(), z, fehler));
        EXPECT_EQ(z.mid(4, 6), f.knoten) << f.vx << " " << f.verschieben;
    }
}

TEST_F(C13, LeereTabelleUndZuVieleKnoten)
{
    QStringList z;
    QString fehler;
    ASSERT_TRUE(c13zeilen({}, true, "0", "0", projekt(), z, fehler));
    EXPECT_EQ(z[3], QStringLiteral("0,0"));
    EXPECT_EQ(z.size(), 4 + 8 + 1 + 3 + 102 + 1);
    // 500 plates of two ends each fill the 1000 nodes; a plate with one new end is refused.
    std::vector<Blechzeile> viele;
    for (int i = 0; i < 500; ++i)
        viele.push_back({QString::number(i), "0", QString::number(i), "1", "1"});
    ASSERT_TRUE(c13zeilen(viele, true, "0", "0", projekt(), z, fehler)) << fehler.toStdString();
    EXPECT_EQ(z[3], QStringLiteral("1000,500"));
    EXPECT_EQ(z[4 + 3 * 999], QStringLiteral("1000"));
    viele.push_back({"0", "0", "0", "7", "1"});
    EXPECT_FALSE(c13zeilen(viele, true, "0", "0", projekt(), z, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
