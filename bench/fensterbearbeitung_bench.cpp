// Edits of a whole drawing of short lines through the main window, as a user makes them, each
// until the window has painted its result: moving everything with an Alt drag of the arrow
// tool (the undo snapshot, the move and the redraw), its undo, copying everything and pasting
// it. Outside the timing each run checks that the lines went where the edit puts them and stops
// with an error when they did not, or when the window did not paint.
//
// Einfuegen times a paste after the window has pasted and undone once (what a paste costs
// again); ErstesEinfuegen the first paste of a window just opened, as a user gives it: Ctrl+A,
// Ctrl+C and Ctrl+V with the selection still shown, each iteration in a new window (of the
// same process: its first iteration is the process's first paste).
//
// Runden: the resident memory after opening and after three rounds of move, undo, copy, paste
// and undo, each once the window's timer has ticked after it (counters in MiB; one iteration).
// It runs first, or alone.
#include "benchfenster.h"
#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/pfeil.h"
#include "app/zwischenablage.h"
#include "platform/zwischenablage.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"
#include "speicherstand.h"
#include "zeichnungen.h"

#include <QAction>
#include <QApplication>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QTemporaryDir &ordner()
{
    static QTemporaryDir o;
    return o;
}

// Counts the paints of the main window's surface.
class Malzaehler : public QObject {
public:
    int gemalt = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o == hauptzeichenflaeche)
            ++gemalt;
        return false;
    }
};

struct Fenster {
    zd::TestDialoge dialoge;
    Malzaehler maler;
    std::unique_ptr<TFenster> f;
    int linien = 0;

    explicit Fenster(int n) : linien(n)
    {
        qApp->installEventFilter(&maler);
        f = std::make_unique<TFenster>(QStringList{QStringLiteral("zendrix")});
        dauerformenerzeugen(f.get());
        f->resize(1600, 1000);
        f->show();
        // Becoming the active program holds mouse moves until the window's timer or the next
        // picture.
        if (!QTest::qWaitForWindowExposed(f.get()) || !QTest::qWaitForWindowActive(f.get()))
            std::fprintf(stderr, "the main window did not become active\n");
        mausbewegungsperre = 0;
        fangaktiv = 0;
        zufallslinien(n, 7);
        undoruecksetzen();
        undoschritt();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            seterzeugungsschritt(p, aktuellerundoschritt);
        f->alleseinpassen(false);
        malen();
        werkzeug = wzPfeil;
        ersterschritt();
    }
    ~Fenster()
    {
        geaendert = 0;
        f.reset();
        qApp->removeEventFilter(&maler);
        leerezeichnung();
    }
    QWidget *flaeche() const { return f->zeichenflaeche(); }
    // Runs the events until the surface has painted once more; false when it does not.
    bool malen()
    {
        const int vorher = maler.gemalt;
        for (int i = 0; i < 1000 && maler.gemalt == vorher; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return maler.gemalt != vorher;
    }
    // Until the window's timer has ticked with a walk, as it does soon after a change: it takes a
    // drawing just made into the index and gives the heap's free room back.
    void taktabwarten()
    {
        const std::uint64_t laeufe = artendurchlaeufebisher();
        if (!QTest::qWaitFor([laeufe] { return artendurchlaeufebisher() > laeufe; }))
            std::fprintf(stderr, "the window's timer did not tick\n");
    }
    void abwarten()
    {
        while (doppelklickwartet())
            doppelklickfristabgelaufen();
    }
    // "Alles" of the selection menu, as Ctrl+A gives it.
    void allesmarkieren()
    {
        ausfuehren("Alles1");
        malen();
        // The commands follow the selection by the window's next refresh tick.
        Timer6Timer();
    }
    // A command as its menu entry gives it; false when the entry is disabled. The refresh tick
    // runs first where the entry waits for it: the bench reaches the menu sooner than a hand
    // does, and the tick walks the drawing only after input, which the bench sends none of.
    bool ausfuehren(const char *name)
    {
        QAction *a = freigegeben(name);
        if (!a)
            return false;
        a->trigger();
        return true;
    }
    // The entry, after the tick where it waits for one; null when it stays disabled.
    QAction *freigegeben(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        if (a && !a->isEnabled())
            Timer6Timer();
        return a && a->isEnabled() ? a : nullptr;
    }
    // The live lines and the sum of their first x coordinates.
    std::pair<std::int64_t, double> lebende() const
    {
        std::int64_t n = 0;
        double summe = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt)) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                getlinie(p, x1, y1, x2, y2);
                ++n;
                summe += x1;
            }
        return {n, summe};
    }
    // An Alt drag by 40 pixels to the right, up to the release.
    static constexpr int kWeg = 40;
    // Where the drag starts: a quarter into the surface, clear of the sheet's edges, whose
    // press drags the sheet instead of the selection.
    QPoint anfang() const
    {
        const int w = flaeche()->width(), h = flaeche()->height();
        const QRectF blatt(QPointF((blattlinks - bildversatzx) / zoomfaktor, (blattoben - bildversatzy) / zoomfaktor),
                           QSizeF(blattbreite / zoomfaktor, blatthoehe / zoomfaktor));
        for (const QPoint p : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                               QPoint(3 * w / 4, 3 * h / 4)}) {
            const QRectF weg = QRectF(p, QSizeF(kWeg, 0)).adjusted(-8, -8, 8, 8);
            if (!weg.intersects(blatt))
                return p;
        }
        return {w / 4, h / 4};
    }
    void ziehenbisloslassen()
    {
        m_von = anfang();
        const QPoint von = m_von, nach = von + QPoint(kWeg, 0);
        // The window's timer lifts the hold a fit or a picture puts on mouse moves long before
        // a user's hand moves.
        mausbewegungsperre = 0;
        QTest::mouseMove(flaeche(), von);
        abwarten();
        QTest::mousePress(flaeche(), Qt::LeftButton, Qt::AltModifier, von);
        abwarten();
        QTest::mouseMove(flaeche(), von + QPoint(kWeg / 2, 0));
        QTest::mouseMove(flaeche(), nach);
        // The drag snaps to the points of what it moves: the step is where the snaps lie.
        m_schub = (punkt2x - punkt1x) * zoomfaktor;
    }
    void loslassen()
    {
        QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::AltModifier,
                           m_von + QPoint(kWeg, 0));
        abwarten();
    }
    // The step's shift of every line in x, in drawing units.
    double schub() const { return m_schub; }
    double m_schub = 0;
    QPoint m_von;
};

bool verschoben(const std::pair<std::int64_t, double> &vorher, const std::pair<std::int64_t, double> &nachher,
                double dx)
{
    const double soll = vorher.second + double(vorher.first) * dx;
    return (dx != 0 || vorher == nachher) && nachher.first == vorher.first && std::abs(nachher.second - soll) <= 1e-6 * (1 + std::abs(soll));
}

void Verschieben(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.allesmarkieren();
        const auto vorher = w.lebende();
        w.ziehenbisloslassen();
        state.ResumeTiming();
        w.loslassen();
        const bool gemalt = w.malen();
        state.PauseTiming();
        const bool richtig = verschoben(vorher, w.lebende(), w.schub());
        w.ausfuehren("Undo1");
        w.malen();
        state.ResumeTiming();
        if (!gemalt || !richtig) {
            state.SkipWithError(!gemalt ? "the window did not paint the move" : "the lines did not move");
            break;
        }
    }
}

void Rueckgaengig(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.allesmarkieren();
        const auto vorher = w.lebende();
        w.ziehenbisloslassen();
        w.loslassen();
        w.malen();
        const bool bewegt = verschoben(vorher, w.lebende(), w.schub());
        state.ResumeTiming();
        w.ausfuehren("Undo1");
        const bool gemalt = w.malen();
        state.PauseTiming();
        const bool zurueck = w.lebende() == vorher;
        state.ResumeTiming();
        if (!bewegt || !gemalt || !zurueck) {
            state.SkipWithError(!gemalt ? "the window did not paint the undo" : "the undo did not restore the lines");
            break;
        }
    }
}

void Kopieren(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    w.allesmarkieren();
    clipboardexport = 0;
    bool frei = true;
    for (auto _ : state)
        frei = w.ausfuehren("Kopieren1") && frei;
    // A paste of what was copied brings every line again.
    w.malen();
    const auto vorher = w.lebende();
    const bool eingefuegt = w.ausfuehren("Einfgen1");
    w.malen();
    const bool alle = frei && eingefuegt && w.lebende().first == 2 * vorher.first;
    w.ausfuehren("Undo1");
    w.malen();
    if (!alle)
        state.SkipWithError("the copy did not hold every line");
}

// A paste of all that was copied, until painted: false when the window did not paint it or it
// did not bring every line again. The tick that enables the entry after a copy comes before a
// hand reaches the keys: untimed.
bool einfuegenbisgemalt(Fenster &w, benchmark::State &state)
{
    state.PauseTiming();
    const auto vorher = w.lebende();
    QAction *einfuegen = w.freigegeben("Einfgen1");
    state.ResumeTiming();
    if (einfuegen)
        einfuegen->trigger();
    const bool gemalt = einfuegen && w.malen();
    state.PauseTiming();
    const bool alle = w.lebende().first == 2 * vorher.first;
    state.ResumeTiming();
    if (!gemalt || !alle)
        state.SkipWithError(!gemalt ? "the window did not paint the paste" : "the paste did not bring every line");
    return gemalt && alle;
}

void Einfuegen(benchmark::State &state)
{
    Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
    w.allesmarkieren();
    clipboardexport = 0;
    w.ausfuehren("Kopieren1");
    // The first paste of the window is ErstesEinfuegen's.
    w.ausfuehren("Einfgen1");
    w.malen();
    w.ausfuehren("Undo1");
    w.malen();
    for (auto _ : state) {
        if (!einfuegenbisgemalt(w, state))
            break;
        state.PauseTiming();
        w.ausfuehren("Undo1");
        w.malen();
        state.ResumeTiming();
    }
}

void ErstesEinfuegen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        benchfenster<Fenster>().reset();
        Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
        w.allesmarkieren();
        clipboardexport = 0;
        w.ausfuehren("Kopieren1");
        state.ResumeTiming();
        if (!einfuegenbisgemalt(w, state))
            break;
    }
    benchfenster<Fenster>().reset();
}

void Runden(benchmark::State &state)
{
    benchfenster<Fenster>().reset();
    for (auto _ : state) {
        Fenster &w = fensterfuer<Fenster>(static_cast<int>(state.range(0)));
        w.taktabwarten();
        state.counters["nach_oeffnen_MiB"] = rssmib();
        const std::int64_t linien = w.lebende().first;
        for (int runde = 1; runde <= 3; ++runde) {
            w.allesmarkieren();
            w.ziehenbisloslassen();
            w.loslassen();
            w.malen();
            w.ausfuehren("Undo1");
            w.malen();
            w.allesmarkieren();
            clipboardexport = 0;
            w.ausfuehren("Kopieren1");
            w.ausfuehren("Einfgen1");
            w.malen();
            w.ausfuehren("Undo1");
            w.malen();
            w.taktabwarten();
            state.counters["nach_runde" + std::to_string(runde) + "_MiB"] = rssmib();
        }
        if (w.lebende().first != linien)
            state.SkipWithError("the rounds did not end with the drawing they began with");
    }
}

} // namespace

// First: what the others leave of the heap would count as memory after opening.
BENCHMARK(Runden)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Verschieben)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Rueckgaengig)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Kopieren)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Einfuegen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ErstesEinfuegen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    // struct: the program's window pointer bears the name too
    return fenstermessen(argc, argv, ordner(), [] {}, [] { benchfenster<struct Fenster>().reset(); });
}
