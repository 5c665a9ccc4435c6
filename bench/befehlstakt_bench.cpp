// One tick of the main window's command refresh (Timer6) over a drawing of short lines: while
// the mouse only moves over the surface, and after a change of what the walk over the visible
// drawing reads (lines hidden or shown again). Outside the timing each run checks that the
// idle tick walked nothing, that the other walked once, and that the kinds and the undo
// counters read as the drawing stands; it stops with an error when they do not.
#include "benchfenster.h"
#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "platform/testdialoge.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "zeichnungen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QTemporaryDir &ordner()
{
    static QTemporaryDir o;
    return o;
}

struct Fenster {
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;
    QTimer *timer = nullptr;
    int linien = 0;
    int zug = 0;

    explicit Fenster(int n) : linien(n)
    {
        f = std::make_unique<TFenster>(QStringList{QStringLiteral("zendrix")});
        dauerformenerzeugen(f.get());
        f->resize(1600, 1000);
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            std::fprintf(stderr, "the main window was not shown\n");
        zufallslinien(n, 7);
        undoruecksetzen();
        undoschritt();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            seterzeugungsschritt(p, aktuellerundoschritt);
        f->alleseinpassen(false);
        werkzeug = wzPfeil;
        timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
        // The program's other timers are input to the tick; the bench sends the ticks itself.
        for (QWidget *w : QApplication::topLevelWidgets())
            for (QTimer *t : w->findChildren<QTimer *>())
                t->stop();
        QCoreApplication::processEvents();
        ticken();
        // The first moves over the surface after the window came up still paint it, and the
        // tick after a paint walks: the bench times the moves after those.
        bool ruhig = false;
        for (int i = 0; i < 10 && !ruhig; ++i) {
            const std::uint64_t laeufe = artendurchlaeufebisher();
            schweben();
            ticken();
            ruhig = artendurchlaeufebisher() == laeufe;
        }
        if (!ruhig)
            std::fprintf(stderr, "every move over the surface still made the tick walk\n");
    }
    ~Fenster()
    {
        geaendert = 0;
        f.reset();
        leerezeichnung();
    }
    void ticken()
    {
        QTimerEvent e(timer->timerId());
        QCoreApplication::sendEvent(timer, &e);
    }
    // A move of the mouse over the surface, by a pixel to and fro.
    void schweben()
    {
        zug = 1 - zug;
        QTest::mouseMove(hauptzeichenflaeche, hauptzeichenflaeche->rect().center() + QPoint(zug, 0));
    }
    // The kinds and counters the tick sets, against the drawing.
    bool richtig() const
    {
        QAction *alle = f->aktion(QStringLiteral("AlleLinien"));
        auto *undo = f->findChild<QLabel *>(QStringLiteral("Undoanzeige"));
        const int schritte = undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt;
        return alle && undo && alle->isEnabled() == (liniensichtbar == 1)
               && undo->text() == QString::number(schritte);
    }
};

void TaktBeimSchweben(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.schweben();
        const std::uint64_t laeufe = artendurchlaeufebisher();
        state.ResumeTiming();
        w.ticken();
        state.PauseTiming();
        const bool gut = artendurchlaeufebisher() == laeufe && w.richtig();
        state.ResumeTiming();
        if (!gut) {
            state.SkipWithError(artendurchlaeufebisher() != laeufe ? "a move over the surface made the tick walk"
                                                                   : "the tick's states do not follow the drawing");
            break;
        }
    }
}

void TaktNachAenderung(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.schweben();
        liniensichtbar = liniensichtbar == 1 ? 0 : 1;
        const std::uint64_t laeufe = artendurchlaeufebisher();
        state.ResumeTiming();
        w.ticken();
        state.PauseTiming();
        const bool gut = artendurchlaeufebisher() == laeufe + 1 && w.richtig();
        state.ResumeTiming();
        if (!gut) {
            state.SkipWithError("after a change the tick did not walk once or its states are wrong");
            break;
        }
    }
    liniensichtbar = 1;
    w.ticken();
}

} // namespace

BENCHMARK(TaktBeimSchweben)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaktNachAenderung)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // struct: the program's window pointer bears the name too
    return fenstermessen(argc, argv, ordner(), [] {}, [] { benchfenster<struct Fenster>().reset(); });
}
