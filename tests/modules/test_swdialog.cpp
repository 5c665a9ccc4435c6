#include "modultest.h"
#include "app/dauerformen.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/zahlformat.h"
#include "modules/SWUnit.h"

#include <QTableWidget>
#include <QTimer>

namespace {

Projektangaben projekt()
{
    return {QStringLiteral("Halle"), QStringLiteral("P1"), QStringLiteral("01.02.2026"), QStringLiteral("Rahmen"), 2};
}

TEST(A01, EinStabMitLagerDerArtEinsGibt153Zeilen)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    QStringList z;
    QString fehler;
    ASSERT_TRUE(a01zeilen({{"1,5", "2", "4,5", "6"}}, {{"1,5", "2", 1}}, true, "0", "0", projekt(), z, fehler));
    ASSERT_EQ(z.size(), 153);
    EXPECT_EQ(z[1], QStringLiteral("2"));
    EXPECT_EQ(z[2], QStringLiteral("1"));
    EXPECT_EQ(z[4], QStringLiteral("\"Nadelholz C24\""));
    EXPECT_EQ(z[63], QStringLiteral("0"));
    EXPECT_EQ(z.mid(64, 5), QStringList({"0", "0", "0", "0", "1"}));
    EXPECT_EQ(z.mid(69, 5), QStringList({"3", "4", "1", "1", "1"}));
    EXPECT_EQ(z.mid(74, 3), QStringList({"1", "2", "1"}));
    EXPECT_EQ(z[84], QStringLiteral("\"Halle\",\"P1\",\"01.02.2026\""));
    EXPECT_EQ(z[85], QStringLiteral("\"Rahmen\""));
    EXPECT_EQ(z.last(), QStringLiteral("0"));

    // Offsets 5 and 10 move the smallest node there; unchecked they have no effect.
    ASSERT_TRUE(a01zeilen({{"1,5", "2", "4,5", "6"}}, {}, true, "5", "10", projekt(), z, fehler));
    EXPECT_EQ(z.mid(64, 2), QStringList({"5", "10"}));
    EXPECT_EQ(z.mid(66, 3), QStringList({"1", "1", "1"})); // no support: free
    ASSERT_TRUE(a01zeilen({{"1,5", "2", "4,5", "6"}}, {}, false, "5", "10", projekt(), z, fehler));
    EXPECT_EQ(z.mid(64, 2), QStringList({"1.5", "2"}));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
}

// The node table holds 1000 nodes: 500 bars of two ends each fill it, one new end more is
// refused with a message instead of a file.
TEST(A01, TausendKnotenUndEinerMehr)
{
    std::vector<Stabzeile> staebe;
    for (int i = 0; i < 500; ++i)
        staebe.push_back({QString::number(i), "0", QString::number(i), "1"});
    QStringList z;
    QString fehler;
    ASSERT_TRUE(a01zeilen(staebe, {}, false, "0", "0", projekt(), z, fehler)) << fehler.toStdString();
    EXPECT_EQ(z.size(), 113 + 9 * 1000 + 22 * 500);
    EXPECT_EQ(z[1], QStringLiteral("1000"));
    EXPECT_EQ(z.mid(64 + 5 * 1000 + 9 * 499, 2), QStringList({"999", "1000"}));
    staebe.push_back({"0", "0", "0", "7"});
    EXPECT_FALSE(a01zeilen(staebe, {}, false, "0", "0", projekt(), z, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(A01, LagerartenUndDerLetzteGleicheLagerEntscheidet)
{
    const struct { int art; QStringList flags; } faelle[] = {
        {1, {"0", "0", "1"}}, {2, {"1", "0", "1"}}, {3, {"0", "1", "1"}},
        {4, {"0", "0", "0"}}, {5, {"1", "0", "0"}}, {6, {"0", "1", "0"}}};
    for (const auto &f : faelle) {
        QStringList z;
        QString fehler;
        ASSERT_TRUE(a01zeilen({{"0", "0", "1", "0"}}, {{"0", "0", 6}, {"0", "0", f.art}}, true, "0", "0", projekt(),
                              z, fehler));
        EXPECT_EQ(z.mid(66, 3), f.flags) << f.art;
    }
}

using SW = modultest::Hauptfenster;

int staebe()
{
    int a = 0, f = 0;
    for (int l = 1; l <= 250; ++l)
        if (planteilnamen[l] == QStringLiteral("SW-System"))
            a = l;
    for (int u = 1; a && u <= 250; ++u)
        if (foliennamen[a][u] == QStringLiteral("SW-Stäbe"))
            f = u;
    int n = 0;
    for (int i = 1; i <= objektanzahl; ++i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otLinie &&
            getplanteil(i) == a && getfolie(i) == f)
            ++n;
    return n;
}

TEST_F(SW, EinStabEndetAufEinemAnderenUndTeiltIhnInEinemUndoSchritt)
{
    int nachteilung = -1, nachundo = -1, tabellenzeilen = -1;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TSWDialog &>(form);
        d.SpeedButton17->click();
        const double z = zoomfaktor;
        auto p = [z](double x, double y) { return QPoint(int(std::lround(x / z)), int(std::lround(y / z))); };
        klick(d, p(20, 100));
        klick(d, p(200, 100));
        // Down onto the middle of the first bar: a T.
        klick(d, p(110, 40));
        klick(d, p(110, 100));
        nachteilung = staebe();
        tabellenzeilen = d.zeilenanzahl;
        // An X crossing is not split.
        klick(d, p(150, 60));
        klick(d, p(150, 160));
        EXPECT_EQ(staebe(), 4);
        d.SpeedButton25->click();
        d.SpeedButton25->click();
        nachundo = staebe();
        // A support on a bar end, and none on an interior point.
        d.lagerknoepfe[0]->click();
        klick(d, p(20, 100));
        klick(d, p(60, 100));
        EXPECT_EQ(d.auflager().size(), 1u);
        EXPECT_EQ(d.auflager()[0].art, 1);
        d.close();
    });
    starter("SpeedButton111")->click();
    EXPECT_EQ(nachteilung, 3);
    EXPECT_EQ(tabellenzeilen, 3);
    EXPECT_EQ(nachundo, 1);
    EXPECT_EQ(swmodulaktiv, 0);
    EXPECT_EQ(aktivesplanteil, 1);
}

} // namespace

namespace {

using Modulformen = modultest::Hauptfenster;

// The program makes the module dialogs at its start: making them leaves the snap radius as it
// was and starts nothing that runs while they are hidden.
TEST_F(Modulformen, MakingTheDialogsKeepsTheSnapRadius)
{
    fangradiusbasis = 12;
    dauerformenerzeugen(f.get());
    EXPECT_EQ(fangradiusbasis, 12);
    EXPECT_NE(dynamic_cast<TModuldialog *>(dauerform(QStringLiteral("TSWDialog"))), nullptr);
    // nor does the hidden load-catchment dialog keep its button refresh running
    QWidget *le = dauerform(QStringLiteral("TLEDialog"));
    ASSERT_NE(le, nullptr);
    auto *timer = le->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
}

} // namespace
