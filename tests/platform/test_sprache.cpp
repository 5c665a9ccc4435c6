#include "platform/sprache.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Sprache, QtsOwnDialogTextsAreGerman)
{
    QTranslator uebersetzer;
    ASSERT_TRUE(zd::qtuebersetzungenladen(uebersetzer));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    QCoreApplication::removeTranslator(&uebersetzer);
}
