// Starting with a drawing on the command line, to the first picture: the main window made,
// shown and activated, which reads the file, fits the sheet and draws, and the window painted.
// The drawing holds short lines scattered over the sheet of a new drawing.
//
// Besides the bench, two modes for timing the whole process from outside:
//   bench_start_bench --schreiben N DATEI   writes the drawing of N lines to DATEI
//   bench_start_bench --starten DATEI       starts as the program does and ends at the first picture
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/raumindex.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "platform/registrierung.h"
#include "zeichnungen.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

QTemporaryDir &ordner()
{
    static QTemporaryDir o;
    return o;
}

std::map<int, QString> &dateien()
{
    static std::map<int, QString> d;
    return d;
}

// Written before the first window: its services die with it.
void zeichnungschreiben(int linien, const QString &pfad)
{
    // Without the settings the sheet has no format yet: A3 landscape as the defaults give. The
    // plane is the one the program's start sets, so the lines lie on the sheet where the reader
    // puts it and the first picture shows them.
    if (blattbreite <= 0 || blatthoehe <= 0) {
        blattbreite = 390;
        blatthoehe = 270;
    }
    flaechenbreite = 10000;
    flaechenhoehe = 10000;
    neuezeichnung();
    undoschritt();
    aktuellerlinienstil = 1;
    Streuung zufall{4711};
    streulinien(zufall, linien, blattlinks, blattoben, blattbreite, blatthoehe, 2);
    zeichnungsdateischreiben(pfad);
    leerezeichnung();
}

// What the start does up to the first picture on the screen: activation reads the file and
// draws; the layouts and paints it leaves posted make the picture. The window's timers are not
// part of it: the event loop paints first.
TFenster *starten(const QString &pfad)
{
    auto *fenster = new TFenster({QStringLiteral("zendrix"), pfad});
    dauerformenerzeugen(fenster);
    fenster->show();
    fenster->FormActivate();
    QCoreApplication::sendPostedEvents();
    return fenster;
}

void StartMitDatei(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString pfad = dateien()[n];
    for (auto _ : state) {
        TFenster *fenster = starten(pfad);
        // Closing the window is not part of the start.
        state.PauseTiming();
        const bool gelesen = objektanzahl == n;
        // The lines are scattered from the sheet's corner on: they reach past it by a line's length.
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        raumindexgesamtausdehnung(xmin, ymin, xmax, ymax);
        const bool aufdemblatt = xmin >= blattlinks && ymin >= blattoben && xmax <= blattlinks + blattbreite + 2 &&
                                 ymax <= blattoben + blatthoehe + 2;
        geaendert = 0;
        delete fenster;
        // a program starts on an empty store
        leerezeichnung();
        state.ResumeTiming();
        if (!gelesen) {
            state.SkipWithError("drawing not read");
            break;
        }
        if (!aufdemblatt) {
            state.SkipWithError("drawing not on its sheet: the first picture would not show it");
            break;
        }
    }
}

BENCHMARK(StartMitDatei)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The bench must not write into the user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    zd::Registrierung::setStandardDatei(ordner().filePath(QStringLiteral("registrierung.ini")));
    systemtexteladen();
    const QStringList a = QCoreApplication::arguments();
    if (a.size() == 4 && a[1] == QLatin1String("--schreiben")) {
        zeichnungschreiben(a[2].toInt(), a[3]);
        return 0;
    }
    if (a.size() == 3 && a[1] == QLatin1String("--starten")) {
        starten(a[2]);
        const bool gelesen = objektanzahl > 0;
        geaendert = 0;
        // The closing is not timed: the process ends here.
        std::fflush(stdout);
        ordner().remove();
        std::_Exit(gelesen ? 0 : 1);
    }
    for (const int n : {10000, 100000, 1000000}) {
        dateien()[n] = ordner().filePath(QStringLiteral("start%1.zdz").arg(n));
        zeichnungschreiben(n, dateien()[n]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
