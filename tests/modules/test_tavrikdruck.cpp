#include <gtest/gtest.h>

#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "modules/Tavrikdruck.h"

#include <QTemporaryDir>

namespace {

struct Seitenrahmen : ::testing::Test {
    void SetUp() override
    {
        aktivesplanteil = 1;
        aktivefolie = 1;
        blattlinks = 1000;
        blattoben = 500;
        blattbreite = 210;
        blatthoehe = 297;
        druckeinstellungen = {};
    }
    // Page coordinates of the lines and the texts by their first line.
    std::vector<std::array<double, 4>> linien() const
    {
        std::vector<std::array<double, 4>> l;
        for (int i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otLinie) {
                double x1, y1, x2, y2;
                getlinie(i, x1, y1, x2, y2);
                l.push_back({x1 - blattlinks, y1 - blattoben, x2 - blattlinks, y2 - blattoben});
            }
        return l;
    }
    QPointF textort(const QString &t) const
    {
        for (int i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otText) {
                double x, y;
                std::uint8_t n;
                gettext(i, x, y, n);
                if (textzeilen[1] == t)
                    return {x - blattlinks, y - blattoben};
            }
        return {-1, -1};
    }
};

TEST_F(Seitenrahmen, A4ArtNullOhneZusaetze)
{
    druckeinstellungen.kopftext1 = QStringLiteral("Kopf 1");
    druckeinstellungen.kopftext2 = QStringLiteral("Kopf 2");
    seitenkopfzeichnen(QStringLiteral("Lasteinzugsfläche"), QStringLiteral("32.1"));
    const auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], (std::array<double, 4>{20, 5, 201, 5}));
    EXPECT_EQ(l[1], (std::array<double, 4>{201, 5, 201, 23}));
    EXPECT_EQ(l[2], (std::array<double, 4>{201, 23, 20, 23}));
    EXPECT_EQ(l[3], (std::array<double, 4>{20, 23, 20, 5}));
    EXPECT_EQ(textort(QStringLiteral("$Blattname")), QPointF(176, 6));
    EXPECT_EQ(textort(QStringLiteral("$ProjDatum")), QPointF(176, 16));
    EXPECT_EQ(textort(QStringLiteral("Kopf 1")), QPointF(23, 6));
    EXPECT_EQ(textort(QStringLiteral("Kopf 2")), QPointF(23, 13));
    EXPECT_EQ(seitenposition, 28);
    EXPECT_EQ(seitenende, 297);
}

TEST_F(Seitenrahmen, SchattenStreifenFusszeileUndLogo)
{
    druckeinstellungen.seitenkopf = 3;
    druckeinstellungen.ppinkopf = 1;
    druckeinstellungen.fusszeile = true;
    druckeinstellungen.grafikdruck = true;
    druckeinstellungen.kopflogo = QStringLiteral("/gibt/es/nicht.png");
    druckeinstellungen.kopftext1 = QStringLiteral("Kopf 1");
    seitenkopfzeichnen(QStringLiteral("P"), QStringLiteral("1"));
    // The shadow bars come first.
    ASSERT_EQ(objekttypen[1], otPolygon);
    const std::uint16_t n = polygonholen2(1);
    ASSERT_GE(n, 4);
    EXPECT_EQ(modulpunktex[1] - blattlinks, 22);
    EXPECT_EQ(modulpunktey[1] - blattoben, 28);
    EXPECT_EQ(modulpunktex[3] - blattlinks, 201);
    EXPECT_EQ(modulpunktey[3] - blattoben, 30);
    EXPECT_EQ(seitenposition, 30);
    EXPECT_EQ(seitenende, 278);
    // A missing logo still moves the header text.
    EXPECT_EQ(textort(QStringLiteral("Kopf 1")), QPointF(40, 6));
    EXPECT_EQ(textort(QStringLiteral("Position: ")), QPointF(148, 297 - 17.5));
    // Kind 5: no frame.
    kerninitialisieren();
    druckeinstellungen = {};
    druckeinstellungen.seitenkopf = 5;
    seitenkopfzeichnen(QStringLiteral("P"), QStringLiteral("1"));
    EXPECT_TRUE(linien().empty());
    EXPECT_EQ(seitenposition, 0);
}

} // namespace
