#include <gtest/gtest.h>

#include "core/zahlformat.h"
#include "modules/lelogik.h"
#include "platform/farbe.h"

#include <cmath>

namespace {

TEST(Lasteinzug, WinkelzellenUndFarben)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    const struct { const char *ein, *aus; std::int32_t farbe; } faelle[] = {
        {"59.6", "59", std::int32_t(zd::rgbFarbe(255, 59, 128))},
        {"59,6", "59", std::int32_t(zd::rgbFarbe(255, 59, 128))},
        {"61", "60", std::int32_t(zd::rgbFarbe(0, 0, 255))},
        {"44", "45", std::int32_t(zd::rgbFarbe(255, 201, 14))},
        {"", "45", std::int32_t(zd::rgbFarbe(255, 201, 14))},
        {"abc", "45", std::int32_t(zd::rgbFarbe(255, 201, 14))},
    };
    for (const auto &f : faelle) {
        const Winkelzelle z = winkelzelle(QString::fromLatin1(f.ein));
        EXPECT_EQ(z.text, QString::fromLatin1(f.aus)) << f.ein;
        EXPECT_EQ(z.farbe, f.farbe) << f.ein;
        EXPECT_EQ(lasteinzugswinkel(z.farbe), z.text.toInt()) << f.ein;
    }
    // Any other colour reads as weak; red is a wall rate of its own.
    EXPECT_EQ(lasteinzugswinkel(std::int32_t(zd::rgbFarbe(10, 20, 30))), 45);
    EXPECT_DOUBLE_EQ(lasteinzugsrate(std::int32_t(zd::rgbFarbe(255, 0, 0)), true), 0.1);
    EXPECT_DOUBLE_EQ(lasteinzugsrate(std::int32_t(zd::rgbFarbe(255, 0, 0)), false), std::tan(M_PI / 6));
    // A green outside 45..60 is held to it: the rate stays finite.
    EXPECT_NEAR(lasteinzugsrate(std::int32_t(zd::rgbFarbe(255, 0, 128)), true), std::tan(45 * M_PI / 180), 1e-12);
    EXPECT_NEAR(lasteinzugsrate(std::int32_t(zd::rgbFarbe(255, 120, 128)), false), std::tan(30 * M_PI / 180), 1e-12);
}

TEST(Lasteinzug, PunktImQuadratMitUndOhneSchlusspunkt)
{
    const double x5[] = {0, 0, 10, 10, 0, 0}, y5[] = {0, 0, 0, 10, 10, 0};
    const struct { double x, y; bool innen; } faelle[] = {
        {0, 5, true}, {5, 0, true}, {5, 5, true}, {10, 5, false}, {5, 10, false}, {-1, 5, false}};
    for (int n : {4, 5})
        for (const auto &f : faelle)
            EXPECT_EQ(PointInPolygon(n, x5, y5, f.x, f.y), f.innen) << n << " " << f.x << "," << f.y;
    EXPECT_FALSE(PointInPolygon(0, x5, y5, 5, 5));
}

TEST(Lasteinzug, LiniekuerzenUndWandteile)
{
    double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
    liniekuerzen(1, 1, x1, y1, x2, y2, 0.5);
    EXPECT_NEAR(x1, 0.5, 1e-9);
    EXPECT_NEAR(x2, 3.5, 1e-9);
    x1 = 0, x2 = 1;
    liniekuerzen(1, 1, x1, y1, x2, y2, 0.5);
    EXPECT_NEAR(x1, 0, 1e-9);
    EXPECT_NEAR(x2, 1, 1e-9);
    x1 = 0, x2 = 4;
    liniekuerzen(1, 0, x1, y1, x2, y2, 0.5);
    EXPECT_NEAR(x1, 0.5, 1e-9);
    EXPECT_NEAR(x2, 4, 1e-9);

    // A wall of 20 with both heads and a head length of 3 after the reduction by 0.5.
    const auto t = wandteile({0, 0}, {20, 0}, true, true, 3.5, 0.5);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0][0].x(), 0, 1e-9);
    EXPECT_NEAR(t[0][1].x(), 3, 1e-9);
    EXPECT_NEAR(t[1][0].x(), 17, 1e-9);
    EXPECT_NEAR(t[1][1].x(), 20, 1e-9);
    EXPECT_NEAR(t[2][0].x(), 3, 1e-9);
    EXPECT_NEAR(t[2][1].x(), 17, 1e-9);
    EXPECT_EQ(wandteile({0, 0}, {20, 0}, true, true, 15, 0.5).size(), 2u);
    const auto eins = wandteile({0, 0}, {20, 0}, true, false, 30, 0.5);
    ASSERT_EQ(eins.size(), 1u);
    EXPECT_NEAR(eins[0][1].x(), 20, 1e-9);
    EXPECT_EQ(wandteile({0, 0}, {20, 0}, false, false, 3, 0.5).size(), 1u);
}

TEST(Lasteinzug, WandInAussparungPrueftBeideEndenUndDieMitteInJederRichtung)
{
    const std::vector<std::vector<QPointF>> loch{{{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}}};
    // Start on the border, end outside, midpoint inside.
    EXPECT_TRUE(checkloecher(loch, {10, 20}, {40, 20}));
    // A vertical wall with only its end inside, in both directions.
    EXPECT_TRUE(checkloecher(loch, {20, 0}, {20, 15}));
    EXPECT_TRUE(checkloecher(loch, {20, 15}, {20, 0}));
    EXPECT_TRUE(checkloecher(loch, {20, 45}, {20, 25}));
    EXPECT_FALSE(checkloecher(loch, {0, 0}, {5, 40}));
    EXPECT_FALSE(checkloecher(loch, {10, 0}, {10, 40})); // along the border
    EXPECT_FALSE(checkloecher({}, {20, 20}, {20, 20}));
}

QStringList s15(const QStringList &xtab, const QStringList &ytab, const QStringList &loecher, const QStringList &lager)
{
    QStringList z{"6", "4", "0", "0"};
    z << QString::number(xtab.size() / 5) << QString::number(ytab.size() / 5) << "0"
      << "0.2" << QString::number(loecher.size() / 5) << "0" << QString::number(lager.size() / 5);
    return z + xtab + ytab + loecher + lager;
}

TEST(Lasteinzug, FeEingabedateiGitterOeffnungenUndLager)
{
    const QStringList xtab{"1", "2", "0", "2.5", "0", "2", "1", "0", "1,0", "0"};
    const QStringList ytab{"1", "2", "0", "2", "0"};
    FeSystem s;
    QString fehler;
    ASSERT_TRUE(feeingabelesen(s15(xtab, ytab, {"1", "2", "1", "1", "1"},
                                   {"1", "1", "1", "3", "1", "2", "2", "1", "2", "5", "1", "1", "1", "1", "4"}),
                               s, fehler))
        << fehler.toStdString();
    EXPECT_EQ(s.xs, std::vector<double>({0, 2.5, 5.0, 6.0}));
    EXPECT_EQ(s.ys, std::vector<double>({0, 2, 4}));
    ASSERT_EQ(s.aussparungen.size(), 1u);
    const std::vector<QPointF> soll{{0, 0}, {5, 0}, {5, 2}, {0, 2}, {0, 0}};
    EXPECT_EQ(s.aussparungen[0].punkte, soll);
    // Kind 4 creates nothing; kind 5 is a column.
    ASSERT_EQ(s.lager.size(), 2u);
    EXPECT_EQ(s.lager[0].art, 1);
    EXPECT_EQ(s.lager[0].b, QPointF(5, 0));
    EXPECT_EQ(s.lager[1].art, 5);
    EXPECT_EQ(s.lager[1].a, QPointF(2.5, 0)); // along y from ys[1]

    const struct { const char *name; QStringList z; } kaputt[] = {
        {"index", s15(xtab, ytab, {"1", "4", "1", "1", "1"}, {})},
        {"form", s15(xtab, ytab, {"1", "1", "1", "1", "9"}, {})},
        {"kurz", s15(xtab, ytab, {"1", "2", "1", "1", "1"}, {}).mid(0, 27)},
        {"lager", s15(xtab, ytab, {}, {"1", "9", "1", "2", "1"})},
        {"text", s15({"1", "x", "0", "2.5", "0"}, ytab, {}, {})},
    };
    for (const auto &k : kaputt) {
        FeSystem t;
        EXPECT_FALSE(feeingabelesen(k.z, t, fehler)) << k.name;
        EXPECT_TRUE(t.xs.empty()) << k.name;
    }
}

TEST(Lasteinzug, ZuletztBenutzteDateienUndProjektordner)
{
    std::array<QString, 4> l{"a", "b", "c", "d"};
    ringspeicher(l, "C");
    EXPECT_EQ(l, (std::array<QString, 4>{"C", "a", "b", "d"}));
    l = {"a", "b", "c", "d"};
    ringspeicher(l, "e");
    EXPECT_EQ(l, (std::array<QString, 4>{"e", "a", "b", "c"}));
    l = {"a", "b", "c", "d"};
    ringspeicher(l, "A");
    EXPECT_EQ(l, (std::array<QString, 4>{"a", "b", "c", "d"}));
    // Folders compare whole: the file in /p1 belongs to /p1, not to /p1/sub.
    EXPECT_EQ(partnerprojektfuer("/p1/plan.a11", {"/P1/", "/P1/SUB/"}), 0);
    EXPECT_EQ(partnerprojektfuer("/p1/sub/plan.a11", {"/P1/", "/P1/SUB/"}), 1);
    EXPECT_EQ(partnerprojektfuer("plan.a11", {"/P1/"}), -1);
}

TEST(Lasteinzug, NachkommastelleUndNummer)
{
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
    EXPECT_EQ(Nachkommastelle("12"), QStringLiteral("12,0"));
    EXPECT_EQ(Nachkommastelle("12,5"), QStringLiteral("12,5"));
    zd::systemdezimaltrennzeichenfestlegen(QLatin1Char('.'));
    EXPECT_EQ(Nachkommastelle("12"), QStringLiteral("12.0"));
    EXPECT_EQ(Nachkommastelle("12.5"), QStringLiteral("12.5"));
    EXPECT_EQ(nummertext(7, 0), QStringLiteral("7"));
    EXPECT_EQ(nummertext(12, 3), QStringLiteral("12|3"));
}

} // namespace
