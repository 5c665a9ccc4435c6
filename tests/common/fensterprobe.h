#pragma once
// The real main window for a test: settings in a folder of the test's own, scripted dialogs,
// the long-lived forms made as the main block makes them, shown and exposed.
#include "common/einstellungsordner.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/meldungen.h"
#include "platform/testdialoge.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zdtest {

struct Fensterprobe : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;

    // `formen`: make the long-lived forms too.
    void fensteroeffnen(QSize groesse = {1200, 800}, bool formen = true)
    {
        systemtexteladen();
        einstellungenimordner(ordner);
        f = std::make_unique<TFenster>(QStringList{QStringLiteral("/opt/zendrix")});
        f->resize(groesse);
        if (formen)
            dauerformenerzeugen(f.get());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
};

} // namespace zdtest
