#include <gtest/gtest.h>

#include "common/programmzustand.h"
#include "platform/registrierung.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// Every test starts from the same program state, whatever the test before it left.
class Ruecksetzung : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { zdtest::programmzuruecksetzen(); }
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new Ruecksetzung);
    const int ergebnis = RUN_ALL_TESTS();
    // The windows the tests left open (forms made on first use without a parent) go before the
    // application does: the sanitizer build counts what is left as leaked.
    QList<QPointer<QWidget>> offen;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            offen.append(w);
    for (const QPointer<QWidget> &w : offen)
        delete w.data();
    return ergebnis;
}
