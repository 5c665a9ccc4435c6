#include "makrotest.h"

#include "core/objektliste.h"
#include "core/geometriezugriff.h"
#include "core/textzugriff.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"

namespace {

using zdtest::Makrotest;

TEST_F(Makrotest, TextWordsCreateTextsAtTheCurrentPoint)
{
    laufen(QStringLiteral("10 20 MOVETO Hallo SHOW"));
    ASSERT_EQ(objektanzahl, 1);
    ASSERT_EQ(getobjekttyp(1), otText);
    QString font;
    float hoehe = 0, breite = 0, winkel = 0;
    std::uint8_t ausrichtung = 0, s1 = 0, s2 = 0, s3 = 0, abstand = 0;
    gettextattribute(1, font, hoehe, breite, winkel, ausrichtung, s1, s2, s3, abstand);
    EXPECT_EQ(font, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(hoehe, 3.5f);
    EXPECT_FLOAT_EQ(breite, 11); // 5 × 3.5 × 0.65 = 11.375
    EXPECT_EQ(ausrichtung, 4);
    double x = 0, y = 0;
    std::uint8_t zeilen = 0;
    gettext(1, x, y, zeilen);
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(textzeilen[1], QStringLiteral("Hallo"));
    EXPECT_DOUBLE_EQ(makropunktx, 10);

    laufen(QStringLiteral("A B C 3 SHOWBLOCK"));
    gettext(objektanzahl, x, y, zeilen);
    ASSERT_EQ(zeilen, 3);
    EXPECT_EQ(textzeilen[1], QStringLiteral("A"));
    EXPECT_EQ(textzeilen[3], QStringLiteral("C"));
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("A B 3 SHOWBLOCK"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Zuwenig Parameter für SHOWBLOCK"));
    EXPECT_EQ(stapel(), (QStringList{"A", "B"}));

    // a line of more characters than the drawing keeps of a line is refused, not cut on saving
    const QString voll(255, QLatin1Char('v')), ueber(256, QLatin1Char('u'));
    for (const QString &programm : {ueber + QStringLiteral(" SHOW"), QStringLiteral("A ") + ueber + QStringLiteral(" 2 SHOWBLOCK")}) {
        const std::int32_t vorher = objektanzahl;
        dialoge.knopf(zd::Knopf::Ok);
        laufen(programm);
        EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Ungültiger Parameter bei ") + programm.section(' ', -1));
        EXPECT_EQ(objektanzahl, vorher);
    }
    laufen(voll + QStringLiteral(" SHOW"));
    gettext(objektanzahl, x, y, zeilen);
    EXPECT_EQ(textzeilen[1], voll);

    laufen(QStringLiteral("12.7 SETTEXTSTYLE"));
    EXPECT_EQ(aktivstilchar(), QLatin1Char('C'));
    laufen(QStringLiteral("5 SETTEXTSTYLE 128 SETTEXTSTYLE"));
    EXPECT_EQ(makrotextstil, 5);
    laufen(QStringLiteral("0 SCALEFONT"));
    EXPECT_DOUBLE_EQ(makrotexthoehe, 3.5);
    laufen(QStringLiteral("400 TEXTROTATE"));
    EXPECT_DOUBLE_EQ(makrotextwinkel, 0);
    laufen(QStringLiteral("WWW TEXTWIDTH"));
    ASSERT_EQ(stapel().size(), 1);
    double w = 0;
    ASSERT_TRUE(makrozahllesen(stapel()[0], w));
    EXPECT_GT(w, 0);
    laufen(QStringLiteral("WWWWWW TEXTWIDTH"));
    double w2 = 0;
    ASSERT_TRUE(makrozahllesen(stapel()[0], w2));
    EXPECT_NEAR(w2, 2 * w, 0.05 * w);
}

TEST_F(Makrotest, GroupsMeasuringAndTextPosition)
{
    laufen(QStringLiteral("Rahmen BEGINGROUP 0 0 MOVETO 10 0 LINETO 10 10 LINETO ENDGROUP"));
    ASSERT_GE(objektanzahl, 4);
    std::int32_t anfang = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otGruppenanfang)
            anfang = p;
    ASSERT_GT(anfang, 0);
    EXPECT_EQ(getgruppenname(anfang), QStringLiteral("Rahmen"));
    EXPECT_EQ(makroobjektemarkieren, 0);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("ENDGROUP"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("ENDGROUP ohne GROUP"));

    laufen(QStringLiteral("0 0 2 0 2 2 0 2 4 MEASURE 2 2 0 2 0 0 2 0 4 MEASURE 0 MEASURE"));
    EXPECT_EQ(stapel(), (QStringList{"4", "4", "0"}));
    masstextposition = 1;
    laufen(QStringLiteral("3 SETMASPOS"));
    EXPECT_EQ(masstextposition, 1);
    laufen(QStringLiteral("2 SETMASPOS"));
    EXPECT_EQ(masstextposition, 2);
}

} // namespace
