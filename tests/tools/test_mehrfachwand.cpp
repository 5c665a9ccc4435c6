// A wall drawn as a multiple line with a set shipped beside the program, chosen in the
// multi-line dialog's name box and taken with its OK.
#include <gtest/gtest.h>
#include "tools/werkzeugfenster.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "files/einstellungsgruppen.h"
#include "tools/parallelinfos.h"

namespace {

struct Mehrfachwand : Werkzeugfenster {};

TEST_F(Mehrfachwand, VerputztesMauerwerkAusDemMitgeliefertenSatz)
{
    mehrfachlinienpfad = programmpfad + QStringLiteral("Mehrfachlinien/");
    einheitenfaktor = 0.001;
    Parallelinfos d;
    parallelinfoszeigen(d);
    ASSERT_TRUE(d.namen.contains(QStringLiteral("Mauerwerk 24 cm verputzt")));
    parallelinfosladen(d, QStringLiteral("Mauerwerk 24 cm verputzt"));
    parallelinfosok(d);

    massstab = 100;
    mehrfachpolygon = 1;
    erzeugenals = 2;
    starten(wzLinie);
    klicks({{100, 300}, {300, 300}});
    mehrfachpolygon = 0;
    // The base line (the outer plaster face) and three parallels: plaster 1.5 cm, masonry 24 cm,
    // plaster 1.5 cm, each 1/100 of its real size on the sheet.
    ASSERT_EQ(objektanzahl, 6);
    const double versatz[] = {0, 0.15, 2.55, 2.7};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(getobjekttyp(2 + i), otLinie) << i;
        double x1, y1, x2, y2;
        getlinie(2 + i, x1, y1, x2, y2);
        EXPECT_NEAR(x1, sx(100), 1e-6) << i;
        EXPECT_NEAR(x2, sx(300), 1e-6) << i;
        EXPECT_NEAR(std::abs(y1 - sy(300)), versatz[i], 1e-6) << i;
        EXPECT_NEAR(y2, y1, 1e-9) << i;
    }
    // The masonry faces in 0.5 mm, the plaster face inside in 0.18 mm.
    EXPECT_EQ(getstift(3), 4);
    EXPECT_EQ(getstift(4), 4);
    EXPECT_EQ(getstift(5), 1);
}

} // namespace
