#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/meldungen.h"

TEST(Meldungen, LoadsTheNamedTextsWithTheirBlanks)
{
    systemtexteladen();
    EXPECT_EQ(textzeichnungspeichern, QString::fromUtf8("Wollen Sie die aktuelle Zeichnung jetzt speichern?"));
    EXPECT_EQ(planteilprefix, QStringLiteral("Ebene "));
    EXPECT_EQ(folienprefix, QStringLiteral("Unterebene "));
    EXPECT_EQ(textstift, QStringLiteral("Stift"));
    EXPECT_EQ(textobjekte, QStringLiteral(" Objekte"));
    EXPECT_EQ(systemtext(60077), QString::fromUtf8("  Zeichnung öffnen... "));
    EXPECT_EQ(systemtext(60048), QString::fromUtf8("Länge: "));
    EXPECT_EQ(systemtext(64005), QString::fromUtf8("Die gewählte Datei ist kein gültiges Schriftfeld."));
}

TEST(Meldungen, JoinedQuestionsReadAsOneSentence)
{
    systemtexteladen();
    EXPECT_EQ(systemtext(60007) + systemtext(60009) + systemtext(60010),
              QString::fromUtf8("Wollen Sie die aktuelle Ebene wirklich löschen?"));
}

TEST(Meldungen, UnknownIdIsEmpty)
{
    systemtexteladen();
    EXPECT_TRUE(systemtext(60002).isEmpty());
    EXPECT_TRUE(stringressource(12345).isEmpty());
    EXPECT_EQ(stringressource(60045), QStringLiteral("Haarlinie"));
}

TEST(Globals, LineStyleResetSetsOnlyTheFirstRow)
{
    linienstilcodes[6] = 9;
    linienstilcodes[0] = 0;
    linienmusterzuruecksetzen();
    const std::int8_t erwartet[6] = {26, 2, 26, 2, 26, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(linienstilcodes[i], erwartet[i]) << i;
    EXPECT_EQ(linienstilcodes[6], 9);
}
