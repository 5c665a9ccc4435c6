#pragma once
// The main window a bench drives, kept over its runs and made again when the line count changes.
// The bench's window type F is made from the line count and remembers it in `linien`; the bench
// resets benchfenster<F>() before the application goes.
#include "core/meldungen.h"
#include "platform/registrierung.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

template <class F> std::unique_ptr<F> &benchfenster()
{
    static std::unique_ptr<F> f;
    return f;
}

template <class F> F &fensterfuer(int n)
{
    std::unique_ptr<F> &f = benchfenster<F>();
    if (!f || f->linien != n) {
        f.reset();
        f = std::make_unique<F>(n);
    }
    return *f;
}

// The main of the benches that drive the main window: offscreen, its registry in `ordner`, the
// system texts loaded; `vorher` runs before the benches, `danach` after them while the
// application still lives (its windows go there).
template <class Vorher, class Danach>
int fenstermessen(int argc, char **argv, const QTemporaryDir &ordner, Vorher vorher, Danach danach)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    zd::Registrierung::setStandardDatei(ordner.filePath(QStringLiteral("registrierung.ini")));
    systemtexteladen();
    vorher();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    danach();
    benchmark::Shutdown();
    return 0;
}
