// Starting with a drawing on the command line, to the first picture: the main window made,
// shown and activated, which reads the file, fits the sheet and draws. The drawing holds short
// lines scattered over the sheet.
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/zdzdatei.h"
#include "layers/ebenen.h"
#include "platform/registrierung.h"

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

QString datei(int linien)
{
    static std::map<int, QString> fertig;
    if (const auto it = fertig.find(linien); it != fertig.end())
        return it->second;
    zeichnungloeschen();
    kerninitialisieren();
    undoruecksetzen();
    ebenenneuanlegen();
    zoomfaktor = 1;
    aktuellerundoschritt = 1;
    aktuellerlinienstil = 1;
    unsigned z = 4711;
    const auto zufall = [&z](double max) {
        z = z * 1103515245u + 12345u;
        return (z >> 8) % 100000 / 100000.0 * max;
    };
    for (int i = 0; i < linien; ++i) {
        const double x = zufall(400), y = zufall(280);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, x, y, x + zufall(2), y + zufall(2), 0), 1);
    }
    const QString pfad = ordner().filePath(QStringLiteral("start%1.zdz").arg(linien));
    zeichnungsdateischreiben(pfad);
    zeichnungloeschen();
    kerninitialisieren();
    fertig[linien] = pfad;
    return pfad;
}

void StartMitDatei(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString pfad = datei(n);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
