#include <gtest/gtest.h>

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "files/zdzdatei.h"
#include "layers/ebenen.h"
#include "platform/testdialoge.h"

namespace {

std::int32_t gestempelt(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    return p;
}

// A plan file written by the export reads back through the native reader with the same objects.
TEST(Planexport, APlanFileReadsBackWithTheSameObjects)
{
    zd::TestDialoge dialoge;
    systemtexteladen();
    for (int l = 1; l <= kMaxPlanteile; ++l)
        planteilnamen[l].clear();
    planteilnamen[1] = QStringLiteral("Grundriss");
    foliennamen[1][1] = QStringLiteral("Unterebene 1");
    aktivesplanteil = 1;
    aktivefolie = 1;
    undoschritt();
    aktuellerlinienstil = 3;
    aktuellerstift = 2;
    gestempelt(linieerzeugen(inzeichnung, 0x00FF00, 0, 4900, 5000, 4950, 5020, 0));
    aktuellerlinienstil = 75; // a pattern style the plan format codes as 16
    gestempelt(bogenerzeugen(inzeichnung, 0xFF, 0, 4920, 5010, 8, 8, 10, 100, 0, 0));
    aktuellerlinienstil = 1;
    for (int i = 0; i < 4; ++i)
        punktex[i + 1] = 4900 + 10 * (i % 2), punktey[i + 1] = 5000 + 10 * (i / 2);
    punktanzahl = 4;
    gestempelt(splineerzeugen(inzeichnung, 0x123456, 0));
    textzeilen[1] = QStringLiteral("Küche");
    textzeilenstile[1] = QStringLiteral("aaaaa");
    gestempelt(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 4930, 5030, 12, 2.5f, 0, 1, 0, 0, 0, 0, 0, 0));
    const std::int32_t n = objektanzahl;

    const QByteArray plan = planbytes();
    ASSERT_EQ(plan.mid(1, 6), QByteArray("QX1.00"));
    ASSERT_TRUE(zeichnungsdateilesen(plan, QStringLiteral("plan.pla")));
    ASSERT_EQ(objektanzahl, n);
    const tliniendaten &l = linienpool[poolindizes[1]];
    EXPECT_DOUBLE_EQ(l.x2, 4950);
    EXPECT_DOUBLE_EQ(l.y2, 5020);
    EXPECT_EQ(l.farbe, 0x00FF00);
    EXPECT_EQ(l.linienstil, 3);
    EXPECT_EQ(l.stift, 2);
    const tbogendaten &b = bogenpool[poolindizes[2]];
    EXPECT_DOUBLE_EQ(b.radiusx, 8);
    EXPECT_FLOAT_EQ(b.endwinkel, 100);
    EXPECT_EQ(b.linienstil, 75);
    const Tpolygondaten &s = polygonpool[poolindizes[3]];
    ASSERT_EQ(s.punktanzahl, 4);
    EXPECT_DOUBLE_EQ(s.y[4], 5010);
    const Tfliestextdaten &t = textpool[poolindizes[4]];
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Küche"));
    EXPECT_FLOAT_EQ(t.texthoehe, 2.5f);
    EXPECT_EQ(planteilnamen[1], QStringLiteral("Grundriss"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(QLatin1Char('\n')).toStdString();
}

} // namespace
