#include "platform/sprache.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Sprache, QtsOwnDialogTextsAreGerman)
{
    const QLocale vorher;
    QTranslator uebersetzer;
    ASSERT_TRUE(zd::qtuebersetzungenladen(uebersetzer));
    // The parts that follow the locale: dates in the file dialog's list.
    EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("Dez."));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 29), QStringLiteral("d. MMM yyyy")), QStringLiteral("29. Dez. 2026"));
    QLocale::setDefault(vorher);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    QCoreApplication::removeTranslator(&uebersetzer);
}
