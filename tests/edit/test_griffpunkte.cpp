#include "auswahltest.h"

#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "edit/duplizieren.h"

using zdtest::Auswahltest;


TEST_F(Auswahltest, DuplicatingAGripPointOfAPolygonWithFourGivesFiveThePickedOneTwice)
{
    const std::int32_t p = polygonneu({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    objektposition = p;
    werkzeug = wzGriffziehen;
    markierteanzahl = 4;
    punktanzahl = 4;
    const double x[] = {0, 1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i)
        kopiepunktex[i] = x[i];
    aktuellergriffpunkt = 2;
    EXPECT_TRUE(griffpunktduplizieren());
    EXPECT_EQ(markierteanzahl, 5);
    EXPECT_EQ(punktanzahl, 5);
    const double danach[] = {0, 1, 2, 2, 3, 4};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(kopiepunktex[i], danach[i]) << i;
    EXPECT_EQ(eingabeschritt2, 1);
    werkzeug = wzPfeil;
    EXPECT_FALSE(griffpunktduplizieren());
}
