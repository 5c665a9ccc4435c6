#include "makrotest.h"

#include "core/ebenentabellen.h"
#include "core/meldungen.h"
#include "layers/blaetter.h"
#include "layers/projektdaten.h"

namespace {

using zdtest::Makrotest;

TEST_F(Makrotest, SheetWordsSetTheSheetAndItsVariables)
{
    flaechenbreite = flaechenhoehe = 10000;
    einheitenfaktor = 0.01;
    laufen(QStringLiteral("42 29.7 SETFORMAT workb"));
    EXPECT_EQ(blattbreite, 4200);
    EXPECT_EQ(blatthoehe, 2970);
    EXPECT_EQ(blattlinks, 2900);
    EXPECT_EQ(stapel(), QStringList{"42"});
    einheitenfaktor = 1;
    laufen(QStringLiteral("400 300 0 SETPAGESIZE"));
    EXPECT_EQ(stapel(), (QStringList{"400", "300", "0"}));
    EXPECT_EQ(blattbreite, 400);
    EXPECT_EQ(blattlinks, 4800);
    laufen(QStringLiteral("500 300 1 SETPAGESIZE"));
    EXPECT_EQ(blattbreite, 500);
    EXPECT_EQ(blattlinks, 4800); // not centred
    EXPECT_EQ(aktuellerundoschritt, 0); // no undo step opened

    blaetterzuruecksetzen();
    const int vorher = blattanzahl;
    laufen(QStringLiteral("() 0 0 NEWPAGE"));
    EXPECT_EQ(blattanzahl, vorher + 1);
    EXPECT_EQ(blattnamen[blattanzahl - 1], QStringLiteral("Blatt ") + QString::number(blattanzahl));
    EXPECT_TRUE(blattmenueeintraege[0].sichtbar);
    laufen(QStringLiteral("1 SETPAGE"));
    EXPECT_EQ(aktuellesblatt, 1);
    laufen(QStringLiteral("(Blatt 2) SETPAGE"));
    EXPECT_EQ(aktuellesblatt, 2);
    laufen(QStringLiteral("65 SETPAGE unbekannt SETPAGE"));
    EXPECT_EQ(aktuellesblatt, 2);
}

TEST_F(Makrotest, LayerWordsActivateOrCreate)
{
    for (int i = 1; i <= 250; ++i)
        planteilnamen[i].clear();
    planteilnamen[1] = QStringLiteral("Grundriss");
    laufen(QStringLiteral("() 50 CREATELAYER"));
    EXPECT_EQ(aktivesplanteil, 2);
    EXPECT_EQ(planteilnamen[2], planteilprefix + QStringLiteral("2"));
    EXPECT_EQ(foliennamen[2][1], folienprefix + QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(planteilmassstaebe[2], 50);
    laufen(QStringLiteral("Grundriss 20 CREATELAYER maßstab"));
    EXPECT_EQ(aktivesplanteil, 1);
    EXPECT_EQ(stapel(), QStringList{"1"}); // the scale operand is not used
    for (int i = 1; i <= 250; ++i)
        foliennamen[1][i].clear();
    foliennamen[1][1] = QStringLiteral("Wände");
    foliennamen[1][3] = QStringLiteral("Türen");
    laufen(QStringLiteral("Achsen CREATESUBLAYER"));
    EXPECT_EQ(aktivefolie, 2);
    EXPECT_EQ(foliennamen[1][2], QStringLiteral("Achsen")); // the first free slot
    laufen(QStringLiteral("Türen CREATESUBLAYER"));
    EXPECT_EQ(aktivefolie, 3);
    for (int i = 1; i <= 250; ++i)
        planteilnamen[i] = QStringLiteral("E%1").arg(i);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("neu 1 CREATELAYER"));
    EXPECT_EQ(dialoge.meldungen().back(),
              QStringLiteral("Die maximale Anzahl von Ebenen ist bereits erreicht, eine neue Ebene kann nicht angelegt werden."));
    planteilmassstaebe[2] = 0;
}

TEST_F(Makrotest, DisplayUnitAndInformationWords)
{
    laufen(QStringLiteral("1,8 SETLAYERVISIBLE GETLAYERVISIBLE 3 SETLAYERVISIBLE GETLAYERVISIBLE"));
    EXPECT_EQ(stapel(), (QStringList{"1", "1"}));
    planteilanzeige = 0;
    laufen(QStringLiteral("M 2 1 SETLAYERUNIT"));
    EXPECT_EQ(planteileinheit[1], 163);
    laufen(QStringLiteral("yard 0 0 SETLAYERUNIT"));
    EXPECT_EQ(planteileinheit[1], 7);
    aktuellerstift = 7;
    laufen(QStringLiteral("-5 10 GETPINFO 5 0 GETPINFO 49 x GETPINFO 60 0 GETPINFO 32 0 GETPINFO"));
    EXPECT_EQ(stapel(), (QStringList{"10", "7", "60", "17.0"}));
    EXPECT_EQ(projektdaten[5][1], QStringLiteral("10"));
    laufen(QStringLiteral("-999 1 GETPINFO"));
    EXPECT_TRUE(stapel().isEmpty());
    const std::int8_t s = aktuellerundoschritt;
    laufen(QStringLiteral("NEWUNDO 0 0 MOVETO 1 1 LINETO"));
    EXPECT_EQ(aktuellerundoschritt, s + 2);
    laufen(QStringLiteral("TIMER GETDATE GETTIME"));
    EXPECT_EQ(stapel().size(), 3);
}

} // namespace
