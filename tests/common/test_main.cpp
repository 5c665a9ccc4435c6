#include <gtest/gtest.h>

#include "platform/registrierung.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char **argv)
{
    // No test may need a display or hang on a window.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Nothing a test writes may reach the user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir registry;
    zd::Registrierung::setStandardDatei(registry.filePath(QStringLiteral("registrierung.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
