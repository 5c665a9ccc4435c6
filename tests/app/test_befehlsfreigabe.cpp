#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "common/einstellungsordner.h"
#include "common/freierraum.h"
#include "../../bench/speicherstand.h"

#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/zwischenablage.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/wertesicherung.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "layers/ebenen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "platform/testdialoge.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "platform/zwischenablage.h"

#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Counts the paints of the drawing surface.
struct Malzaehler : QObject {
    int gemalt = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        gemalt += e->type() == QEvent::Paint && o == hauptzeichenflaeche;
        return false;
    }
};

// Enabled states in the real main window as the selection, the clipboard and undo change.
struct Befehlsfreigabe : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 800});
        if (HasFatalFailure())
            return;
        auswahlvorhanden = 0;
        verschiebenaktiv = kopierenaktiv = 0;
        planteilverschieben = 0;
        bearbeitungsmodus = 0;
        bereichsmodus = 0;
        objektposition = 0;
        gespeichertflag = 0;
        werkzeug = wzPfeil;
        aktivesplanteil = 1;
        aktivefolie = 1;
    }
    void TearDown() override
    {
        objektposition = 0;
        planteilverschieben = 0;
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    bool frei(const char *name)
    {
        const QString n = QString::fromLatin1(name);
        if (QAction *a = f->aktion(n))
            return a->isEnabled();
        // its own state: a button of a closed panel is disabled with the panel
        if (auto *b = f->findChild<QAbstractButton *>(n))
            return !b->testAttribute(Qt::WA_ForceDisabled);
        ADD_FAILURE() << name;
        return false;
    }
    void ausloesen(const char *name) { f->aktion(QString::fromLatin1(name))->trigger(); }
    std::int32_t stempeln(std::int32_t p)
    {
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    std::int32_t linie(double y, std::int16_t stil = 1)
    {
        const std::int16_t alt = aktuellerlinienstil;
        aktuellerlinienstil = stil;
        const std::int32_t p = stempeln(linieerzeugen(inzeichnung, 0, 0, 100, y, 200, y, 0));
        aktuellerlinienstil = alt;
        return p;
    }
    QString zaehler(const char *name) { return f->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // A program timer's tick counts as something that happened; on a slow run one of them may
    // fire between two steps that count walks. Timer6 stays, its ticks are sent by hand.
    // Every timer of the program's windows but the refresh itself, the module dialogs' included:
    // their ticks count as input.
    void programmzeitgeberanhalten()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            for (QTimer *t : w->findChildren<QTimer *>())
                if (t->objectName() != QLatin1String("Timer6"))
                    t->stop();
    }
    // The refresh timer after one tick with the other timers stopped, the surface's paints counted.
    QTimer *taktbeibildern(Malzaehler &maler)
    {
        auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
        if (!timer)
            return nullptr;
        qApp->installEventFilter(&maler);
        undoschritt();
        linie(100);
        Timer6Timer();
        programmzeitgeberanhalten();
        return timer;
    }
    // A new step, and a new picture asked for once the refresh timer is due: the pass that paints
    // runs the timer too where it is still due. Notes whether the tick waited.
    void bildbeifaelligemtakt(QTimer *timer, const Malzaehler &maler, std::vector<bool> &gewartet)
    {
        undoschritt(); // the tick has something to walk for
        const std::uint64_t laeufe = artendurchlaeufebisher();
        const int gemalt = maler.gemalt;
        hauptzeichenflaeche->update();
        while (timer->remainingTime() > 0)
            std::this_thread::yield();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_GT(maler.gemalt, gemalt);
        gewartet.push_back(artendurchlaeufebisher() == laeufe);
    }
};

} // namespace

TEST_F(Befehlsfreigabe, SelectionSwitchesTheEditCommandsAndPointerButtons)
{
    undoschritt();
    linie(100);
    linie(120);
    ausloesen("Auswahlaufheben1");
    for (const char *n : {"Kopieren1", "KnopfKopieren1", "MarkiertenBereich1", "Drehen1", "Toolbutton36", "Toolbutton77",
                          "Auswahlaufheben1"})
        EXPECT_FALSE(frei(n)) << n;
    ausloesen("Alles1");
    for (const char *n : {"Kopieren1", "KnopfKopieren1", "MarkiertenBereich1", "Drehen1", "Spiegeln2", "Toolbutton36",
                          "Toolbutton77", "Toolbutton144", "Auswahlaufheben1", "SpeedButton16"})
        EXPECT_TRUE(frei(n)) << n;

    // partial moving: of the pointer buttons only "Verschieben"
    ausloesen("Auswahlaufheben1");
    planteilverschieben = 1;
    ausloesen("Alles1");
    EXPECT_TRUE(frei("Toolbutton36"));
    for (const char *n : {"Toolbutton77", "Toolbutton72", "Toolbutton144", "Kopieren1"})
        EXPECT_FALSE(frei(n)) << n;
    planteilverschieben = 0;

    // a metafile in the selection: no presets, the angle field read-only
    metafileausgewaehlt = 1;
    bereichsfunktionen_aktiv();
    EXPECT_FALSE(frei("SpeedButton16"));
    EXPECT_FALSE(frei("Spiegeln2"));
    EXPECT_TRUE(f->findChild<QLineEdit *>(QStringLiteral("FSpinEdit11"))->isReadOnly());
    metafileausgewaehlt = 0;
    bereichsfunktionen_aktiv();
    EXPECT_FALSE(f->findChild<QLineEdit *>(QStringLiteral("FSpinEdit11"))->isReadOnly());
}

TEST_F(Befehlsfreigabe, TheTimerRunsFromTheStartAndCountsUndoSteps)
{
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    const int vorher = aktuellerundoschritt;
    undoschritt();
    linie(100);
    undoschritt();
    linie(120);
    Timer6Timer();
    const int undo = undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt;
    EXPECT_EQ(zaehler("Undoanzeige"), QString::number(undo));
    EXPECT_EQ(zaehler("Redoanzeige"), QStringLiteral("0"));
    EXPECT_GT(aktuellerundoschritt, vorher);
    f->findChild<QToolButton *>(QStringLiteral("ToolButton21"))->click();
    Timer6Timer();
    EXPECT_EQ(zaehler("Redoanzeige"), QStringLiteral("1"));
    EXPECT_TRUE(timer->isActive()) << "restarted after its refresh";
}

// A completed tick wants the next one: moves over the surface leave the timer running, so the
// counters follow an undo that no mouse click or panel started. Only a tick that ended early (a
// file being read or written) lets a move over the surface stop it.
TEST_F(Befehlsfreigabe, TheCountersFollowAnUndoWhileTheMouseIsOnTheSurface)
{
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    undoschritt();
    linie(100);
    undoschritt();
    linie(120);
    // the counters as the drawing stands, not as an earlier test left them
    const QString undo = QString::number(undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt);
    ASSERT_TRUE(QTest::qWaitFor([this, &undo] {
        return zaehler("Undoanzeige") == undo && zaehler("Redoanzeige") == QStringLiteral("0") && panelmauswarten;
    }));
    QTest::mouseMove(hauptzeichenflaeche, QPoint(50, 50));
    QTest::mouseMove(hauptzeichenflaeche, QPoint(60, 55));
    EXPECT_TRUE(timer->isActive());
    ausloesen("Undo1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return zaehler("Redoanzeige") == QStringLiteral("1"); }));
    EXPECT_NE(zaehler("Undoanzeige"), undo);
    gespeichertflag = 1;
    panelmauswarten = 0;
    Timer6Timer();
    gespeichertflag = 0;
    EXPECT_EQ(panelmauswarten, 0);
    QTest::mouseMove(hauptzeichenflaeche, QPoint(70, 60));
    EXPECT_FALSE(timer->isActive());
    timer->start();
}

// A tick falling due by the time the surface shows a new picture waits one interval, so the
// window answers what comes next without the tick's walk first; twice at most between ticks.
TEST_F(Befehlsfreigabe, ATickDueWhenTheSurfaceShowsAPictureWaitsAnInterval)
{
    Malzaehler maler;
    QTimer *timer = taktbeibildern(maler);
    ASSERT_NE(timer, nullptr);
    std::vector<bool> gewartet;
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(bildbeifaelligemtakt(timer, maler, gewartet));
    qApp->removeEventFilter(&maler);
    EXPECT_EQ(gewartet, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(timer->isActive());
    const std::uint64_t laeufe = artendurchlaeufebisher();
    ASSERT_TRUE(QTest::qWaitFor([laeufe] { return artendurchlaeufebisher() > laeufe; }));
}

// The tick that was due at a picture and could wait no more walks but leaves the cells of a
// large batch waiting; the timer's next tick, not behind a picture, fills them.
TEST_F(Befehlsfreigabe, TheTickThatCanWaitNoMoreAtAPictureLeavesTheBatchToTheNext)
{
    Malzaehler maler;
    QTimer *timer = taktbeibildern(maler);
    ASSERT_NE(timer, nullptr);
    undoschritt();
    for (int i = 0; i < 40000; ++i) {
        const double x = (i * 7919LL) % 3900 / 10.0, y = (i * 104729LL) % 2700 / 10.0;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 0, x, y, x + 0.5, y + 0.25, 0), aktuellerundoschritt);
    }
    double ax = 0, ay = 0, bx = 0, by = 0;
    raumindexgesamtausdehnung(ax, ay, bx, by);
    ASSERT_TRUE(raumindexwartet());
    std::vector<bool> gewartet;
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(bildbeifaelligemtakt(timer, maler, gewartet));
    qApp->removeEventFilter(&maler);
    ASSERT_EQ(gewartet, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(raumindexwartet()) << "binned right behind the picture";
    undoschritt();
    const std::uint64_t laeufe = artendurchlaeufebisher();
    ASSERT_TRUE(QTest::qWaitFor([laeufe] { return artendurchlaeufebisher() > laeufe; }));
    EXPECT_FALSE(raumindexwartet());
    EXPECT_TRUE(raumindexpruefen());
}

// The tick after a change hands back what the heap keeps of freed blocks.
TEST_F(Befehlsfreigabe, TheTickAfterAChangeGivesTheHeapsFreeRoomBack)
{
#ifdef ZD_FREMDER_HEAP
    GTEST_SKIP() << "the sanitizer's heap keeps its own free room";
#else
    undoschritt();
    linie(100);
    Timer6Timer();
    void *halt = nullptr;
    ASSERT_NO_FATAL_FAILURE(freierraumlassen(halt));
    const double vorher = rssmib();
    undoschritt();
    linie(120);
    Timer6Timer();
    EXPECT_GT(vorher - rssmib(), 48.0);
    std::free(halt);
#endif
}

TEST_F(Befehlsfreigabe, PasteFollowsTheClipboardsContent)
{
    QApplication::clipboard()->clear();
    Timer6Timer();
    for (const char *n : {"Einfgen1", "Einfgen3", "KnopfEinfgen1"})
        EXPECT_FALSE(frei(n)) << n;
    QApplication::clipboard()->setText(QStringLiteral("Text aus einem anderen Programm"));
    Timer6Timer();
    EXPECT_FALSE(frei("Einfgen1")) << "text is nothing to paste";
    auto *d = new QMimeData;
    d->setData(kMimeAuswahl, QByteArray("x"));
    QApplication::clipboard()->setMimeData(d);
    Timer6Timer();
    for (const char *n : {"Einfgen1", "Einfgen3", "KnopfEinfgen1"})
        EXPECT_TRUE(frei(n)) << n;
    QApplication::clipboard()->clear();
}

TEST_F(Befehlsfreigabe, KindsOfTheVisibleDrawing)
{
    undoschritt();
    const std::int32_t l = linie(100);
    setplanteil(l, 2);
    planteilanzeige = 2;
    planteilsichtbar[2] = 0;
    textzeilen[1] = QStringLiteral("k");
    const std::int32_t kommentar =
        stempeln(kommentarerzeugen(inzeichnung, QStringLiteral("Sans"), 1, 100, 100, 50, 3.5f, 0, 0, 0, 0, 0, 0, 0, 100));
    setplanteil(kommentar, 2);
    const std::int32_t kote = stempeln(bemassungerzeugen(inzeichnung, 12, 0, 100, 100, 200, 100, 150, 50, 150, 50, 0, 0));
    Timer6Timer();
    EXPECT_FALSE(frei("LoeschenLinien")) << "its only line lies on a hidden layer";
    EXPECT_FALSE(frei("OhneLinien"));
    EXPECT_TRUE(frei("AlleKommentare")) << "a comment counts always";
    EXPECT_TRUE(frei("AlleHoehenkoten")) << "kind 12 is a level mark";
    EXPECT_TRUE(frei("AlleBemassungen"));
    bemassungspool[poolindizes[kote]].art = 11;
    Timer6Timer();
    EXPECT_FALSE(frei("AlleHoehenkoten")) << "kind 11 is an angle dimension";
    planteilsichtbar[2] = 1;
    planteilfolien[2] = 1;
    Timer6Timer();
    EXPECT_TRUE(frei("LoeschenLinien"));
    EXPECT_TRUE(frei("AlleLinien"));
    planteilanzeige = 1;
}

// The walks of the tick answer a row of lines alike once: a line in the middle of a long row that
// differs in one of the things the filter reads still decides its kind, and an absent one none.
TEST_F(Befehlsfreigabe, ALineThatDiffersFromItsRowInOneAttributeCountsForItsKind)
{
    struct Fall {
        const char *name;
        bool folien;                             // the row is hidden by its foil, else by its layer
        std::function<void(std::int32_t)> mitte; // makes the middle line differ
        const char *an, *aus;                    // an entry that line alone decides, one it leaves off
        bool frei;
    };
    const std::vector<Fall> faelle = {
        {"the only line on a shown layer", false, [](std::int32_t p) { setplanteil(p, 1); }, "LoeschenLinien",
         "AlleMarkerpunkte", true},
        {"the only line on a shown foil", true, [](std::int32_t p) { linienpool[poolindizes[p]].folie = 1; },
         "LoeschenLinien", "AlleMarkerpunkte", true},
        {"the only selected line", false,
         [](std::int32_t p) {
             setmarkiert(p, 1);
             auswahlvorhanden = 1;
         },
         "LoeschenLinien", "AlleMarkerpunkte", true},
        {"a marker point", false,
         [](std::int32_t p) {
             setplanteil(p, 1);
             linienpool[poolindizes[p]].linienanfang = 21;
         },
         "AlleMarkerpunkte", "AlleLinien", true},
        {"a construction line", false,
         [](std::int32_t p) {
             setplanteil(p, 1);
             linienpool[poolindizes[p]].linienstil = 55;
         },
         "AlleHilfslinien", "AlleLinien", true},
        {"an undone line on a shown layer", false,
         [](std::int32_t p) {
             setplanteil(p, 1);
             seterzeugungsschritt(p, -1);
         },
         "LoeschenLinien", "AlleMarkerpunkte", false},
    };
    const zd::Wertesicherung anzeige(planteilanzeige, planteilsichtbar[1], planteilsichtbar[2], planteilfolien[1],
                                     folienanzeige[1]);
    planteilanzeige = 2;
    planteilsichtbar[1] = 1;
    planteilsichtbar[2] = 0;
    planteilfolien[1] = 1;
    folienanzeige[1] = 0;
    undoschritt();
    for (const Fall &fall : faelle) {
        std::vector<std::int32_t> reihe;
        for (int i = 0; i < 201; ++i) {
            const std::int32_t p = reihe.emplace_back(linie(i));
            if (fall.folien)
                linienpool[poolindizes[p]].folie = 2;
            else
                setplanteil(p, 2);
        }
        fall.mitte(reihe[100]);
        Timer6Timer();
        EXPECT_EQ(frei(fall.an), fall.frei) << fall.name;
        EXPECT_FALSE(frei(fall.aus)) << fall.name << ": the rest of the row is hidden";
        auswahlvorhanden = 0;
        for (const std::int32_t p : reihe) {
            setmarkiert(p, 0);
            seterzeugungsschritt(p, 0);
        }
    }
}

namespace {

// What the tick sets: the enabled items of the kinds of the visible drawing, of paste, of the
// layer commands and of the title block, and the undo counters.
std::string artenzustaende(TFenster *f)
{
    std::map<QString, bool> z;
    for (QAction *a : f->findChildren<QAction *>()) {
        for (const char *vor : {"Alle", "Loeschen", "Ohne", "Nur"})
            if (a->objectName().startsWith(QLatin1String(vor)))
                z[a->objectName()] = a->isEnabled();
        for (const char *n : {"Einfgen1", "Einfgen3", "AktuellenPlanteilverschieben1", "N52", "AktuelleFolielschen1",
                              "AktuellenPlanteillschen1", "Schriftfeld1"})
            if (a->objectName() == QLatin1String(n))
                z[a->objectName()] = a->isEnabled();
    }
    std::string frei;
    for (const auto &[name, an] : z)
        if (an)
            frei += name.toStdString() + ' ';
    for (const char *n : {"Undoanzeige", "Redoanzeige"})
        frei += n + std::string("=") + f->findChild<QLabel *>(QString::fromLatin1(n))->text().toStdString() + ' ';
    return frei;
}

// Something the user does, to a control that does nothing with it.
void eingabe(TFenster *f)
{
    QTest::keyClick(f->findChild<QLabel *>(QStringLiteral("Undoanzeige")), Qt::Key_Shift);
}

// A large batch of lines whose first query was only the fit waits for its cells; the window's
// own timer fills them once the picture is up, and the index then answers as a walk.
TEST_F(Befehlsfreigabe, TheWindowsTimerFillsTheCellsALargeBatchLeftWaiting)
{
    undoschritt();
    for (int i = 0; i < 40000; ++i) {
        const double x = (i * 7919LL) % 3900 / 10.0, y = (i * 104729LL) % 2700 / 10.0;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 0, x, y, x + 0.5, y + 0.25, 0), aktuellerundoschritt);
    }
    double ax = 0, ay = 0, bx = 0, by = 0;
    raumindexgesamtausdehnung(ax, ay, bx, by);
    ASSERT_TRUE(raumindexwartet());
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    QTimerEvent e(timer->timerId());
    QCoreApplication::sendEvent(timer, &e);
    EXPECT_FALSE(raumindexwartet());
    EXPECT_TRUE(raumindexpruefen());
}

} // namespace

// The timer's tick skips the walk while nothing changed and walks again after each thing the
// walk reads: its states are always those of the plain tick, and each change moves them.
TEST_F(Befehlsfreigabe, TheTimersTickFollowsEveryChangeOfTheDrawingAndItsDisplay)
{
    undoschritt();
    // the only line, alone on layer 3; a level mark in a window group
    const std::int32_t l = linie(100);
    setplanteil(l, 3);
    const std::uint8_t folie = getfolie(l);
    const std::int32_t g = stempeln(gruppenanfangerzeugen());
    const std::int32_t kote = stempeln(bemassungerzeugen(inzeichnung, 12, 0, 100, 100, 200, 100, 150, 50, 150, 50, 0, 0));
    gruppenbereichnachtragen(stempeln(gruppenendeerzeugen()));
    setgruppenname(g, QStringLiteral("Fenster"));
    // the view the walk tests the group against, as a redraw of the window leaves it
    bildversatzx = bildversatzy = 0;
    bildaufbauzoom = 1;
    bildaufbaubreite = 1200;
    bildaufbauhoehe = 800;
    planteilanzeige = 2;
    for (int e = 1; e <= 4; ++e)
        planteilsichtbar[e] = e != 4;
    const std::uint8_t aktiv3 = planteilfolien[3];
    planteilfolien[3] = std::uint8_t(folie + 1);
    folienanzeige[3] = 1;
    QApplication::clipboard()->clear();
    const zd::Wertesicherung schutz(planteilgeschuetzt[1]), merkmal(planteilmerkmal[1]);
    planteilgeschuetzt[1] = 0;
    planteilmerkmal[1] = 0;
    struct Fall {
        const char *was;
        std::function<void()> aendern;
        bool gelaufen = true; // the change is one the kinds follow
    };
    const Fall faelle[] = {
        {"something to paste", [] {
             auto *d = new QMimeData;
             d->setData(kMimeAuswahl, QByteArray("x"));
             QApplication::clipboard()->setMimeData(d);
         }, false},
        {"the clipboard emptied", [] { QApplication::clipboard()->clear(); }, false},
        {"the active layer protected", [] { planteilgeschuetzt[1] = 1; }, false},
        {"the active layer free", [] { planteilgeschuetzt[1] = 0; }, false},
        {"the active layer with a title block", [] { planteilmerkmal[1] = 1; }, false},
        {"a circle added", [&] { stempeln(bogenerzeugen(inzeichnung, 0, 0, 30, 40, 5, 5, 0, 360, 0, 0)); }},
        {"a step undone", [] { aktuellerundoschritt = std::int8_t(aktuellerundoschritt - 1); }},
        {"the step redone", [] { aktuellerundoschritt = std::int8_t(aktuellerundoschritt + 1); }},
        {"lines hidden", [] { liniensichtbar = 0; }},
        {"lines shown", [] { liniensichtbar = 1; }},
        {"the line's layer hidden", [] { planteilsichtbar[3] = 0; }},
        {"the layer shown with chosen sub-layers", [&] {
             planteilsichtbar[3] = 1;
             folienanzeige[3] = 2;
             foliensichtbar[3][folie] = 1;
         }},
        {"the line's sub-layer not chosen", [&] { foliensichtbar[3][folie] = 0; hlmodulaktiv = 1; }},
        {"the sub-layer named for the active module", [&] { foliennamen[3][folie] = QStringLiteral("HL-Grundriss"); }},
        {"the view moved off the group", [] { bildversatzx = 1000000; }},
        {"the view back", [] { bildversatzx = 0; }},
        {"a dimension changed in place, then a key press", [&] {
             bemassungspool[poolindizes[kote]].art = 11;
             eingabe(f.get());
         }},
        {"the line moved to a hidden layer in place, then a program timer", [&] {
             setplanteil(l, 4);
             bool gelaufen = false;
             QTimer::singleShot(1, [&gelaufen] { gelaufen = true; });
             ASSERT_TRUE(QTest::qWaitFor([&gelaufen] { return gelaufen; }));
         }},
    };
    programmzeitgeberanhalten();
    Timer6Takt();
    for (const Fall &fall : faelle) {
        const auto vorher = artenzustaende(f.get());
        const std::uint64_t laeufe = artendurchlaeufebisher();
        Timer6Takt();
        EXPECT_EQ(artendurchlaeufebisher(), laeufe) << fall.was << ": nothing changed, nothing walked";
        fall.aendern();
        Timer6Takt();
        const auto schnell = artenzustaende(f.get());
        EXPECT_EQ(artendurchlaeufebisher(), laeufe + (fall.gelaufen ? 1 : 0)) << fall.was;
        Timer6Timer();
        EXPECT_EQ(schnell, artenzustaende(f.get())) << fall.was;
        EXPECT_NE(schnell, vorher) << fall.was << " changes what the walk finds";
    }
    hlmodulaktiv = 0;
    foliennamen[3][folie].clear();
    planteilanzeige = 1;
    folienanzeige[3] = 1;
    foliensichtbar[3][folie] = 1;
    planteilsichtbar[4] = 1;
    planteilfolien[3] = aktiv3;
}

// The window's own Timer6 runs the skipping tick: idle ticks walk nothing, the user's input
// and a command of the menu make the next one walk, and the items follow.
TEST_F(Befehlsfreigabe, TheWindowsTimerWalksOnlyAfterSomethingHappened)
{
    undoschritt();
    linie(100);
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer6"));
    ASSERT_NE(timer, nullptr);
    const auto ticken = [timer] {
        QTimerEvent e(timer->timerId());
        QCoreApplication::sendEvent(timer, &e);
    };
    programmzeitgeberanhalten();
    ticken();
    EXPECT_TRUE(frei("AlleLinien"));
    const std::uint64_t laeufe = artendurchlaeufebisher();
    ticken();
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe);
    QTest::mouseMove(f.get(), QPoint(5, 5));
    QTest::mouseClick(f->findChild<QLabel *>(QStringLiteral("Undoanzeige")), Qt::LeftButton);
    // What the click posted (the forms' tables lay themselves out by a queued call) arrives
    // before the tick, as the window's own timer would find it, not at the hover below.
    QCoreApplication::processEvents();
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe + 1);
    programmzeitgeberanhalten(); // the click's redraw starts the delayed repaint
    QTest::mouseMove(f->findChild<QLabel *>(QStringLiteral("Undoanzeige")), QPoint(3, 3));
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe + 1) << "hovering over the bars changes nothing";
    // layer 4 hidden: a walk, as for any change of the display
    planteilanzeige = 2;
    planteilsichtbar[4] = 0;
    oberflaechendienste().neuzeichnen();
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe + 2);
    QTest::mouseMove(hauptzeichenflaeche, QPoint(50, 50));
    QTest::mouseMove(hauptzeichenflaeche, QPoint(60, 55));
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe + 2) << "hovering over the surface draws only on top";
    EXPECT_TRUE(frei("AlleLinien"));
    // A tool that takes objects along with the mouse changes them in place and draws them
    // again: the next tick walks, so the kinds do not keep the line on a layer now hidden.
    const std::int32_t l = objektanzahl;
    const auto mausbewegt = hauptzeichenflaeche->mausbewegt;
    hauptzeichenflaeche->mausbewegt = [&](QMouseEvent *e) {
        mausbewegt(e);
        setplanteil(l, 4);
        oberflaechendienste().neuzeichnen();
    };
    QTest::mouseMove(hauptzeichenflaeche, QPoint(70, 60));
    hauptzeichenflaeche->mausbewegt = mausbewegt;
    ticken();
    EXPECT_EQ(artendurchlaeufebisher(), laeufe + 3);
    EXPECT_FALSE(frei("AlleLinien"));
    planteilsichtbar[4] = 1;
    planteilanzeige = 1;
    setplanteil(l, 1);
    ticken();
    ausloesen("Linien1");
    ASSERT_EQ(liniensichtbar, 0);
    ticken();
    EXPECT_FALSE(frei("AlleLinien"));
    EXPECT_FALSE(frei("LoeschenLinien"));
    ausloesen("Linien1");
    ticken();
    EXPECT_TRUE(frei("AlleLinien"));
}
