#include "modultest.h"

#include "core/geometriezugriff.h"
#include "core/zahlformat.h"
#include "modules/FKUnit.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

TEST(Lochspleissen, StartvertexMitUndOhneWiederholteNachbarn)
{
    using P = QPointF;
    // The closed square A B C D A; an opening from B runs round H2 H3 H4 and back to B.
    const std::vector<P> umriss{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const std::vector<P> pfad{{100, 0}, {50, 20}, {60, 30}, {40, 30}, {50, 20}, {100, 0}};
    // Start at vertex 2: A (vertex 1) occurs again as the closing point: midpoint of A and B first.
    const std::vector<P> an2 = lochspleissen(umriss, 2, pfad);
    const std::vector<P> soll2{{0, 0}, {50, 0}, {100, 0}, {50, 20}, {60, 30}, {40, 30}, {50, 20}, {100, 0},
                               {100, 100}, {0, 100}, {0, 0}};
    EXPECT_EQ(an2, soll2);
    // Start at vertex 3: neighbours B and D occur once, nothing is inserted.
    const std::vector<P> weg{{100, 100}, {70, 70}, {60, 80}, {70, 70}, {100, 100}};
    const std::vector<P> an3 = lochspleissen(umriss, 3, weg);
    EXPECT_EQ(an3.size(), umriss.size() + weg.size() - 1);
    // Start at the last vertex but one: the closing point repeats A, a midpoint of D and A.
    const std::vector<P> an4 = lochspleissen(umriss, 4, {{0, 100}, {10, 90}, {20, 90}, {10, 90}, {0, 100}});
    ASSERT_EQ(an4.size(), 10u);
    EXPECT_EQ(an4[8], P(0, 50));
}

TEST(Fla, ZeilenOhneFlaecheWerdenAbgelehnt)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    const Projektangaben p{QStringLiteral("Haus"), QStringLiteral("P1"), QStringLiteral("d"), QStringLiteral("Platte"), 7};
    QStringList z;
    QString fehler;
    EXPECT_FALSE(flazeilen({}, true, true, "0", "0", p, z, fehler));
    ASSERT_TRUE(flazeilen({{"0,1", "0,5"}, {"1,1", "0,5"}, {"1,1", "1"}, {"0,1", "0,5"}}, false, true, "0", "0", p, z,
                          fehler));
    ASSERT_EQ(z.size(), 2 + 8 + 1 + 1 + 3 + 100 + 1);
    EXPECT_EQ(z[0], QStringLiteral("0,0,0"));
    EXPECT_EQ(z[1], QStringLiteral("3"));
    EXPECT_EQ(z.mid(2, 4), QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(z[10], QStringLiteral("1")); // cm
    EXPECT_EQ(z[11], QStringLiteral("\"Platte\""));
    EXPECT_EQ(z.last(), QStringLiteral("7"));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
}

using FK = modultest::Hauptfenster;

TEST_F(FK, RechteckUndLochImDialog)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    const QString ziel = ordner.filePath(QStringLiteral("f.fla"));
    QStringList punkte, nachloch, nachundo;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TFKDialog &>(form);
        d.SpeedButton17->click();
        klick(d, {10, 20});
        klick(d, {110, 70});
        for (int r = 0; r < d.zeilenanzahl; ++r)
            punkte << d.ktabelle->item(r, 1)->text() + "/" + d.ktabelle->item(r, 2)->text();
        EXPECT_TRUE(d.SpeedButton6->isVisible());
        EXPECT_FALSE(d.SpeedButton17->isVisible());
        // An opening from the vertex at (110, 20) round three corners.
        d.SpeedButton6->click();
        klick(d, {110, 20});
        klick(d, {90, 40});
        klick(d, {100, 50});
        klick(d, {80, 50});
        klick(d, {80, 50}, Qt::RightButton);
        nachloch << QString::number(d.zeilenanzahl);
        d.SpeedButton25->click();
        nachundo << QString::number(d.zeilenanzahl);
        EXPECT_FALSE(d.SpeedButton25->isVisible());
        // m to cm multiplies the table by 100.
        const double y0 = d.ktabelle->item(0, 1)->text().toDouble();
        d.cm->click();
        EXPECT_DOUBLE_EQ(d.ktabelle->item(0, 1)->text().toDouble(), y0 * 100);
        d.Button1->click();
        d.m->click();
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); });
    dialoge.datei(ziel);
    starter("SpeedButton112")->click();
    ASSERT_EQ(punkte.size(), 5);
    EXPECT_EQ(punkte[0], punkte[4]);
    // 5 points + 3 corners + the repeated first corner + the repeated start vertex, and a
    // midpoint next to the start vertex's neighbour that the closing point repeats.
    EXPECT_EQ(nachloch, QStringList({"11"}));
    EXPECT_EQ(nachundo, QStringList({"5"}));
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> z = f.readAll().split('\n');
    EXPECT_EQ(z[1], QByteArray("4\r"));
    EXPECT_EQ(z[2], QByteArray("0\r"));
    EXPECT_EQ(z[12], QByteArray("1\r"));
    EXPECT_EQ(fkmodulaktiv, 0);
}

TEST_F(FK, PolygonMitZweiPunktenWirdVerworfen)
{
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TFKDialog &>(form);
        // Without a system there is no area to cut an opening into.
        EXPECT_FALSE(d.SpeedButton6->isVisible());
        EXPECT_TRUE(d.SpeedButton17->isVisible());
        EXPECT_TRUE(d.SpeedButton21->isVisible());
        d.SpeedButton21->click();
        klick(d, {10, 20});
        klick(d, {60, 20});
        klick(d, {60, 20}, Qt::RightButton);
        EXPECT_EQ(objektanzahl, 0);
        EXPECT_EQ(d.modus, 2);
        klick(d, {10, 20});
        klick(d, {60, 20});
        klick(d, {60, 60});
        klick(d, {60, 60}, Qt::RightButton);
        EXPECT_EQ(d.zeilenanzahl, 4); // A, B, C, A
        d.close();
    });
    starter("SpeedButton112")->click();
}

} // namespace
