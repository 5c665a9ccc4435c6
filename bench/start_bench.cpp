// Starting with a drawing on the command line, to the first picture: the main window made,
// shown and activated, which reads the file, fits the sheet and draws. The drawing holds short
// lines scattered over the sheet of a new drawing.
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/meldungen.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "platform/registrierung.h"
#include "zeichnungen.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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
void dateischreiben(int linien)
{
    neuezeichnung();
    // Without the settings the sheet has no format yet: A3 landscape as the defaults give.
    if (blattbreite <= 0 || blatthoehe <= 0) {
        blattbreite = 390;
        blatthoehe = 270;
    }
    undoschritt();
    aktuellerlinienstil = 1;
    Streuung zufall{4711};
    streulinien(zufall, linien, blattlinks, blattoben, blattbreite, blatthoehe, 2);
    const QString pfad = ordner().filePath(QStringLiteral("start%1.zdz").arg(linien));
    zeichnungsdateischreiben(pfad);
    leerezeichnung();
    dateien()[linien] = pfad;
}

void StartMitDatei(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString pfad = dateien()[n];
    for (auto _ : state) {
        TFenster fenster({QStringLiteral("zendrix"), pfad});
        dauerformenerzeugen(&fenster);
        fenster.show();
        fenster.FormActivate();
        state.PauseTiming();
        if (objektanzahl != n)
            state.SkipWithError("drawing not read");
        geaendert = 0;
        state.ResumeTiming();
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
    for (const int n : {10000, 100000, 1000000})
        dateischreiben(n);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
