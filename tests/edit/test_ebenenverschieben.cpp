#include "auswahltest.h"

#include "core/attributzugriff.h"
#include "core/objektliste.h"
#include "edit/ebenenverschieben.h"

using zdtest::Auswahltest;

namespace {

class Ebenenverschieben : public Auswahltest {
protected:
    void SetUp() override
    {
        Auswahltest::SetUp();
        for (auto &zeile : foliennamen)
            for (auto &n : zeile)
                n.clear();
    }
};

} // namespace

TEST_F(Ebenenverschieben, ModeOneFindsTheSubLayerOfTheSameNameOrMakesIt)
{
    foliennamen[2][3] = QStringLiteral("Bemaßung");
    foliennamen[2][4] = QStringLiteral("bemaßung");
    foliennamen[5][1] = QStringLiteral("Grundriss");
    foliennamen[5][2] = QStringLiteral("Bemaßung");
    const std::int32_t a = linieneu(0, 0, 1, 1, 1, 2, 3);
    const std::int32_t linie4 = linieneu(0, 0, 1, 1, 1, 2, 4);
    const std::int32_t text4 = neu(otText);
    text(text4).planteil = 2;
    text(text4).folie = 4;
    for (std::int32_t p : {a, linie4, text4})
        markierungen[p] = 1;
    aktivesplanteil = 5;
    aufaktiveebeneverschieben(1);
    EXPECT_EQ(getplanteil(a), 5);
    EXPECT_EQ(getfolie(a), 2);
    EXPECT_EQ(getfolie(linie4), 2) << "lines compare the name ignoring case";
    EXPECT_EQ(getfolie(text4), 3) << "other objects get a new sub-layer of their own name";
    EXPECT_EQ(foliennamen[5][3], QStringLiteral("bemaßung"));
}

TEST_F(Ebenenverschieben, ModeOneKeepsTheSlotWhenItsNameAgreesAndTakesSlot250WhenAllAreNamed)
{
    foliennamen[1][7] = QStringLiteral("Dach");
    foliennamen[3][7] = QStringLiteral("Dach");
    const std::int32_t a = linieneu(0, 0, 1, 1, 1, 1, 7);
    markierungen[a] = 1;
    aktivesplanteil = 3;
    aufaktiveebeneverschieben(1);
    EXPECT_EQ(getfolie(a), 7);
    for (int s = 1; s <= 250; ++s)
        foliennamen[4][s] = QStringLiteral("F%1").arg(s);
    aktivesplanteil = 4;
    aufaktiveebeneverschieben(1);
    EXPECT_EQ(getfolie(a), 250);
    aktivesplanteil = 6;
    aktivefolie = 9;
    aufaktiveebeneverschieben(0);
    EXPECT_EQ(getplanteil(a), 6);
    EXPECT_EQ(getfolie(a), 9);
}

TEST_F(Ebenenverschieben, TheSubLayerMoveIsOneUndoStepUnlessADialogHoldsTheSnapshot)
{
    const std::int32_t a = linieneu(0, 0, 1, 1, 1, 1, 1);
    markierungen[a] = 1;
    auswahlvorhanden = 1;
    aktivefolie = 4;
    aufaktiveunterebeneverschieben();
    EXPECT_EQ(getfolie(a), 4);
    rueckgaengig();
    std::int32_t lebendig = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)) {
            EXPECT_EQ(getfolie(p), 1);
            ++lebendig;
        }
    EXPECT_EQ(lebendig, 1);
    const std::int8_t schritt = aktuellerundoschritt;
    zusatzinformationen = 1;
    aufaktiveunterebeneverschieben();
    EXPECT_EQ(aktuellerundoschritt, schritt);
}

TEST_F(Ebenenverschieben, RenumberingAfterDeletingLayerThreeOrSubLayerTwo)
{
    std::int32_t p[6];
    for (int l = 1; l <= 5; ++l)
        p[l] = linieneu(0, 0, 1, 1, 1, std::uint8_t(l), 3);
    // the layer's own objects went with it before the renumbering; here p[3] just stays
    ebenennummernaufruecken(3);
    const int erwartet[] = {0, 1, 2, 3, 3, 4};
    for (int l = 1; l <= 5; ++l)
        EXPECT_EQ(getplanteil(p[l]), erwartet[l]) << l;
    aktivesplanteil = 1;
    unterebenennummernaufruecken(2);
    EXPECT_EQ(getfolie(p[1]), 2);
    EXPECT_EQ(getfolie(p[4]), 3) << "other layers keep their sub-layers";
}
