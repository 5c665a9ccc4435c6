// Starting the program with a drawing on the command line, from the exec of its process to the
// first paint of the drawing surface that shows the lines. The drawing holds short lines
// scattered over the sheet of a new drawing. Each run starts a process of its own that does
// what the program's main does; the process notes the clock at every paint of the surface and
// ends at the first one whose picture has as many dark pixels as the settled picture of the
// drawing has half way above the empty sheet's. Before the runs, one process per drawing lets
// the picture settle and counts it, so a run that ends on the empty sheet cannot happen, and
// the bench stops with an error when the settled picture shows no lines.
//
// Under xvfb-run the processes draw on the X server; without a display, offscreen.
//
// Modes of the process:
//   bench_start_bench --schreiben N DATEI        writes the drawing of N lines to DATEI
//   bench_start_bench --starten DATEI SCHWELLE   starts as the program does; prints the clock
//                                                 (ns) at the first paint of SCHWELLE dark pixels
//                                                 and the resident memory then (KiB)
//   bench_start_bench --zaehlen DATEI            starts and prints the dark pixels of the
//                                                 settled picture
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "platform/bildformate.h"
#include "platform/registrierung.h"
#include "platform/schriftkonfiguration.h"
#include "platform/sprache.h"
#include "render/zeichenflaeche.h"
#include "fensterflaechen.h"
#include "speicherstand.h"
#include "zeichnungen.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The dark pixels of the surface's picture as the paint about to come shows it.
qint64 dunklepixel()
{
    zd::Leinwand &l = hauptzeichenflaeche->leinwand();
    l.fertig();
    return dunklepixel(l.bild());
}

// Watches the paints of the main window's surface. With a threshold, prints the clock of the
// first paint reaching it and ends the process; without, prints the count of the last paint
// once none came for a while. Either way a process whose picture settles below the threshold
// ends with an error.
class Malwaechter : public QObject {
public:
    explicit Malwaechter(qint64 schwelle) : m_schwelle(schwelle)
    {
        m_ruhe.setSingleShot(true);
        m_ruhe.setInterval(2000);
        QObject::connect(&m_ruhe, &QTimer::timeout, [this] {
            if (m_schwelle < 0)
                std::printf("%lld\n", static_cast<long long>(m_zuletzt));
            std::fflush(stdout);
            ordner().remove();
            std::_Exit(m_schwelle < 0 && m_zuletzt >= 0 ? 0 : 1);
        });
        m_ruhe.start();
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || o != hauptzeichenflaeche)
            return false;
        const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
        m_zuletzt = dunklepixel();
        if (m_schwelle >= 0 && m_zuletzt >= m_schwelle) {
            // Counting the earlier paints' pictures held the program up: the clock leaves it out.
            std::printf("%lld %lld\n", static_cast<long long>(std::chrono::nanoseconds(jetzt - m_gezaehlt).count()),
                        static_cast<long long>(rssmib() * 1024));
            std::fflush(stdout);
            geaendert = 0;
            ordner().remove();
            std::_Exit(0);
        }
        m_gezaehlt += std::chrono::steady_clock::now().time_since_epoch() - jetzt;
        m_ruhe.start();
        return false;
    }

private:
    qint64 m_schwelle;
    qint64 m_zuletzt = -1;
    // Time spent counting the pictures of earlier paints.
    std::chrono::steady_clock::duration m_gezaehlt{};
    QTimer m_ruhe;
};

// What the program's main does, with the surface's paints watched.
int starten(QApplication &app, const QString &pfad, qint64 schwelle)
{
    zd::bildformatevorladen();
    Malwaechter waechter(schwelle);
    app.installEventFilter(&waechter);
    QApplication::setApplicationName(QStringLiteral("Zendrix"));
    QTranslator qtuebersetzung;
    zd::qtuebersetzungenladen(qtuebersetzung);
    systemtexteladen();
    TFenster fenster({QStringLiteral("zendrix"), pfad});
    dauerformenerzeugen(&fenster);
    if (fenster.programmbeenden())
        return 1;
    fenster.show();
    return app.exec();
}

// Runs this program in one of its modes and returns the first number it printed, -1 on a
// failure; the second one goes to zweite, where asked for.
qint64 prozess(const QStringList &argumente, qint64 *zweite = nullptr)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(argumente);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    const QList<QByteArray> zahlen = p.readAllStandardOutput().simplified().split(' ');
    bool ok = false;
    const qint64 zahl = zahlen[0].toLongLong(&ok);
    if (zweite && (zahlen.size() < 2 || (*zweite = zahlen[1].toLongLong()) <= 0))
        return -1;
    return ok ? zahl : -1;
}

// By number of lines: the dark pixels a run must reach, or a negative value when the settled
// picture does not show the lines.
std::map<int, qint64> &schwellen()
{
    static std::map<int, qint64> s;
    return s;
}

void StartMitDatei(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const qint64 schwelle = schwellen()[n];
    if (schwelle < 0) {
        state.SkipWithError("the settled picture does not show the lines");
        return;
    }
    qint64 rss = 0;
    for (auto _ : state) {
        const auto exec = std::chrono::steady_clock::now().time_since_epoch();
        const qint64 gemalt =
            prozess({QStringLiteral("--starten"), dateien()[n], QString::number(schwelle)}, &rss);
        if (gemalt < 0) {
            state.SkipWithError("the program ended without a picture showing the lines");
            break;
        }
        state.SetIterationTime(double(gemalt - std::chrono::nanoseconds(exec).count()) / 1e9);
    }
    state.counters["schwelle"] = static_cast<double>(schwelle);
    // The program's resident memory at the first picture of the last run.
    state.counters["rss_MiB"] = static_cast<double>(rss) / 1024.0;
}

BENCHMARK(StartMitDatei)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // A start as the program's main does it.
    if (argc > 1 && (std::strcmp(argv[1], "--starten") == 0 || std::strcmp(argv[1], "--zaehlen") == 0))
        zd::schriftkonfigurationvorladen();
    // Under xvfb-run on its display, otherwise without one.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The bench must not write into the user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    zd::Registrierung::setStandardDatei(ordner().filePath(QStringLiteral("registrierung.ini")));
    const QStringList a = QCoreApplication::arguments();
    if (a.size() == 4 && a[1] == QLatin1String("--schreiben")) {
        systemtexteladen();
        zeichnungschreiben(a[2].toInt(), a[3]);
        return 0;
    }
    if (a.size() == 4 && a[1] == QLatin1String("--starten"))
        return starten(app, a[2], a[3].toLongLong());
    if (a.size() == 3 && a[1] == QLatin1String("--zaehlen"))
        return starten(app, a[2], -1);
    systemtexteladen();
    const QString leer = ordner().filePath(QStringLiteral("leer.zdz"));
    zeichnungschreiben(0, leer);
    const qint64 blatt = prozess({QStringLiteral("--zaehlen"), leer});
    for (const int n : {10000, 100000, 1000000}) {
        dateien()[n] = ordner().filePath(QStringLiteral("start%1.zdz").arg(n));
        zeichnungschreiben(n, dateien()[n]);
        const qint64 bild = prozess({QStringLiteral("--zaehlen"), dateien()[n]});
        // Lines that blacken fewer pixels than a tenth of their number are not shown.
        schwellen()[n] = blatt < 0 || bild - blatt < n / 10 ? -1 : blatt + (bild - blatt) / 2;
        std::fprintf(stderr, "%d lines: empty sheet %lld, settled picture %lld dark pixels\n", n,
                     static_cast<long long>(blatt), static_cast<long long>(bild));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
