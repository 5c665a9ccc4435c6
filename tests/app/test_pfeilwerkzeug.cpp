#include <gtest/gtest.h>

#include "common/flaechenklicks.h"

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/rounding.h"
#include "core/objektinfowerte.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/wertesicherung.h"
#include "core/zeichnungstabellen.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlzustand.h"
#include "edit/entfernen.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/masstextrahmen.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/objektinformation.h"
#include "interaction/pfeil.h"
#include "layers/projektdaten.h"
#include "app/befehlsfreigabe.h"
#include "core/raumindex.h"
#include "platform/registrierung.h"
#include "platform/testdialoge.h"
#include "render/ansichtzustand.h"
#include "render/zeichenflaeche.h"
#include "core/hauptfensterzustand.h"
#include "symbols/symboldatei.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QDialog>
#include <functional>
#include <QImage>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QTemporaryDir>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <random>

namespace {

// The arrow tool driven through the real main window with mouse events on its surface.
struct Pfeilprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        Fensterprobe::SetUp();
        fensteroeffnen({900, 700}, false);
        if (HasFatalFailure())
            return;
        // Becoming the active program holds mouse moves until the window's timer or the next
        // picture, and the first window of a run becomes active only after it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        mausbewegungsperre = 0;
        fangaktiv = 0; // the tests place exact pixels
        // a drawing of its own: nothing picked from the test before
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        kopierenaktiv = 0;
        objektposition = 0;
        duplizierenaktiv = 0;
        uebersichtklick = 0;
        gespeichertflag = 0; // left set by a drawing loaded in another test
        feldeingabeaktiv = 0; // left set by an option field of another test
        werkzeug = wzPfeil;
        ersterschritt();
    }
    void TearDown() override
    {
        objektposition = 0; // the picks leave it for whoever runs next
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    // Drawing coordinates of a surface pixel.
    static double zx(double px) { return px * zoomfaktor + bildversatzx; }
    static double zy(double py) { return py * zoomfaktor + bildversatzy; }
    // A circle of radius r pixels about the surface pixel (px, py), in an undo step of its own.
    std::int32_t kreis(double px, double py, double r)
    {
        undoschritt();
        const std::int32_t p = bogenerzeugen(inzeichnung, 0, 0, zx(px), zy(py), r * zoomfaktor, r * zoomfaktor, 0, 360, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return objektanzahl;
    }
    std::int32_t linie(double x1, double y1, double x2, double y2)
    {
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, zx(x1), zy(y1), zx(x2), zy(y2), 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return objektanzahl;
    }
    QPointF mitte(std::int32_t p)
    {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float a = 0, e = 0, dr = 0;
        getbogen(p, mx, my, rx, ry, a, e, dr);
        return {(mx - bildversatzx) / zoomfaktor, (my - bildversatzy) / zoomfaktor};
    }
    double radius(std::int32_t p)
    {
        double mx = 0, my = 0, rx = 0, ry = 0;
        float a = 0, e = 0, dr = 0;
        getbogen(p, mx, my, rx, ry, a, e, dr);
        return rx / zoomfaktor;
    }
    // Lets the double-click test of a pending press decide.
    void abwarten() { zdtest::doppelklickabwarten(); }
    // As a user does: the mouse first moves to where it presses.
    void druecken(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseMove(flaeche(), p);
        abwarten();
        QTest::mousePress(flaeche(), Qt::LeftButton, m, p);
    }
    void klick(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        druecken(p, m);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, m, p);
        abwarten();
    }
    void ziehen(QPoint von, QPoint nach, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        druecken(von, m);
        abwarten();
        QTest::mouseMove(flaeche(), (von + nach) / 2);
        QTest::mouseMove(flaeche(), nach);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, m, nach);
        abwarten();
    }
    void doppelklick(QPoint p) { zdtest::doppelklick(flaeche(), p); }
    bool gewaehlt(std::int32_t p) { return getmarkiert(p) == 1; }
    // The live circles (an undo snapshot moves records to other positions) as centre and
    // radius in surface pixels, in list order, with their selected flag.
    struct Kreis {
        double x, y, r;
        bool gewaehlt;
    };
    std::vector<Kreis> kreise()
    {
        std::vector<Kreis> k;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otBogen && da(p))
                k.push_back({mitte(p).x(), mitte(p).y(), radius(p), getmarkiert(p) == 1});
        return k;
    }
    std::int32_t lebendelinie()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && da(p))
                return p;
        return 0;
    }
    bool da(std::int32_t p) { return objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt); }
    // The surface pixel amid a dimension's value text, its frame's corners left in punktex/punktey.
    QPoint masstextmitte(std::int32_t p)
    {
        double x[5] = {}, y[5] = {};
        std::uint8_t art = 0;
        getbemassung(p, bildversatzx, bildversatzy, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], art);
        masstextrahmenberechnen(art, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
        double mx = 0, my = 0;
        for (int i = 1; i <= 4; ++i) {
            mx += punktex[i] / 4;
            my += punktey[i] / 4;
        }
        return {zd::roundToInt((mx - bildversatzx) / zoomfaktor), zd::roundToInt((my - bildversatzy) / zoomfaktor)};
    }
    void undo() { f->aktion(QStringLiteral("Undo1"))->trigger(); }
    // The selection written as the catalogue's only symbol file, the drawing emptied and the
    // catalogue opened on it; null when the file or the list is not there.
    QListWidget *katalogmit(const QString &datei)
    {
        QFile d(ordner.filePath(datei));
        if (!d.open(QIODevice::WriteOnly) || d.write(symbolbytes()) <= 0)
            return nullptr;
        d.close();
        undoruecksetzen();
        objektanzahl = 0;
        symbolpfad = ordner.path() + QStringLiteral("/");
        f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
        auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
        return liste && liste->count() == 1 ? liste : nullptr;
    }
};

// An information form that notes the object it was shown for and closes at once.
struct Infoform : QDialog {
    explicit Infoform(std::vector<std::int32_t> &g) : gezeigt(g) {}
    void showEvent(QShowEvent *) override
    {
        gezeigt.push_back(property("objektposition").toInt());
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    std::vector<std::int32_t> &gezeigt;
};

} // namespace

TEST_F(Pfeilprobe, ClicksPickToggleAndClear)
{
    const std::int32_t a = kreis(200, 200, 30), b = kreis(400, 200, 30);
    klick({230, 200}); // on the rim of a
    EXPECT_TRUE(gewaehlt(a));
    EXPECT_FALSE(gewaehlt(b));
    EXPECT_EQ(auswahlvorhanden, 1);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(eingabeschritt1, 1);

    klick({430, 200}, Qt::ShiftModifier); // adds b
    EXPECT_TRUE(gewaehlt(a));
    EXPECT_TRUE(gewaehlt(b));
    klick({230, 200}, Qt::ShiftModifier); // takes a away again
    EXPECT_FALSE(gewaehlt(a));
    EXPECT_TRUE(gewaehlt(b));

    // a press outside the frame only clears; the next click on paper picks nothing
    klick({600, 500});
    EXPECT_FALSE(gewaehlt(b));
    EXPECT_EQ(auswahlvorhanden, 0);
    klick({600, 500});
    EXPECT_EQ(auswahlvorhanden, 0);
}

TEST_F(Pfeilprobe, ShiftLetGoBeforeTheDoubleClickDecisionStillAdds)
{
    const std::int32_t a = kreis(200, 200, 30), b = kreis(400, 200, 30);
    klick({230, 200});
    ASSERT_TRUE(gewaehlt(a));
    // a quick Shift click: the key comes up while the press still waits for a second one
    druecken({430, 200}, Qt::ShiftModifier);
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::ShiftModifier, {430, 200});
    // as the window system sends it: the state before the release, which the event turns round
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(f->focusWidget() ? f->focusWidget() : static_cast<QWidget *>(f.get()), &los);
    EXPECT_EQ(umschalttaste, 0);
    abwarten();
    EXPECT_TRUE(gewaehlt(a));
    EXPECT_TRUE(gewaehlt(b));
    EXPECT_EQ(auswahlvorhanden, 1);
}

TEST_F(Pfeilprobe, DeletingThePickedLineTakesItOffTheSurface)
{
    f->Figurzeichnen();
    // a point of the line away from the click, where the reference mark goes
    const QPoint stelle(180, 333);
    const QRgb papier = hauptzeichenflaeche->leinwand().bild().pixel(stelle);
    const std::int32_t p = linie(150, 333, 350, 333);
    f->Figurzeichnen();
    ASSERT_NE(hauptzeichenflaeche->leinwand().bild().pixel(stelle), papier);
    klick({250, 333});
    ASSERT_TRUE(gewaehlt(p));
    markiertenbereichloeschen();
    EXPECT_EQ(hauptzeichenflaeche->leinwand().bild().pixel(stelle), papier);
}

TEST_F(Pfeilprobe, WithTheFastRefreshTheFrameStaysAfterAClick)
{
    const std::uint8_t vorher = schnellerrefresh;
    schnellerrefresh = 1;
    const std::int32_t a = kreis(200, 200, 30), b = kreis(400, 200, 30);
    for (auto [punkt, taste] : {std::pair{QPoint(230, 200), Qt::NoModifier}, std::pair{QPoint(430, 200), Qt::ShiftModifier}}) {
        klick(punkt, taste);
        // the frame inverts the copy of the back buffer: the left edge of its top-left grip
        const int l = zd::roundToInt((bereichxmin - bildversatzx) / zoomfaktor) - 3;
        const int t = zd::roundToInt((bereichymin - bildversatzy) / zoomfaktor);
        EXPECT_EQ(rahmengezeichnet, 1);
        EXPECT_NE(hauptzeichenflaeche->leinwand().bild().pixel(l, t), zeichenpufferleinwand().bild().pixel(l, t))
            << punkt.x();
    }
    EXPECT_TRUE(gewaehlt(a));
    EXPECT_TRUE(gewaehlt(b));
    schnellerrefresh = vorher;
}

TEST_F(Pfeilprobe, FrameDirectionChoosesWindowOrCrossing)
{
    const std::int32_t innen = kreis(200, 200, 30), quer = kreis(300, 200, 30);
    // left to right: only what lies wholly inside
    ziehen({150, 150}, {310, 260});
    EXPECT_TRUE(gewaehlt(innen));
    EXPECT_FALSE(gewaehlt(quer));
    EXPECT_DOUBLE_EQ(auswahlrahmenxmin, zx(150));
    EXPECT_DOUBLE_EQ(auswahlrahmenymax, zy(260));

    klick({700, 600}); // clears
    ASSERT_EQ(auswahlvorhanden, 0);
    // right to left over the same corners: the crossing one too
    ziehen({310, 260}, {150, 150});
    EXPECT_TRUE(gewaehlt(innen));
    EXPECT_TRUE(gewaehlt(quer));
    EXPECT_DOUBLE_EQ(auswahlrahmenxmin, zx(150));
    EXPECT_DOUBLE_EQ(auswahlrahmenymax, zy(260));

    // a release one pixel off the press is a click, not a frame
    klick({700, 600});
    druecken({229, 201});
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {230, 200});
    abwarten();
    EXPECT_TRUE(gewaehlt(innen));
    EXPECT_FALSE(gewaehlt(quer));
}

// One circle moved, copied or stretched by a drag of the arrow tool, and what undo brings back.
TEST_F(Pfeilprobe, DragsMoveCopyAndStretchTheSelectionAndUndoRestoresIt)
{
    struct Fall {
        const char *was;
        QPoint von, nach;
        Qt::KeyboardModifiers tasten;
        std::vector<Kreis> danach; // the live circles after the drag, in list order
    };
    // the circle about (200, 200) with radius 30 spans 170..230; its right middle handle is at (230, 200)
    const Fall faelle[] = {
        {"move from inside", {200, 200}, {240, 260}, Qt::NoModifier, {{240, 260, 30, true}}},
        {"move with Alt from outside", {500, 400}, {520, 400}, Qt::AltModifier, {{220, 200, 30, true}}},
        {"copy with Ctrl", {200, 200}, {300, 200}, Qt::ControlModifier, {{200, 200, 30, false}, {300, 200, 30, true}}},
        {"right middle handle to twice the width", {230, 200}, {290, 200}, Qt::NoModifier, {{230, 200, 60, true}}},
        {"right middle handle over the left edge", {230, 200}, {110, 200}, Qt::NoModifier, {{140, 200, 30, true}}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        undoruecksetzen();
        objektanzahl = 0;
        kreis(200, 200, 30);
        klick({230, 200});
        ziehen(c.von, c.nach, c.tasten);
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_EQ(eingabeschritt1, 1);
        const std::vector<Kreis> k = kreise();
        ASSERT_EQ(k.size(), c.danach.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_NEAR(k[i].x, c.danach[i].x, 1e-6) << i;
            EXPECT_NEAR(k[i].y, c.danach[i].y, 1e-6) << i;
            EXPECT_NEAR(k[i].r, c.danach[i].r, 1e-6) << i;
            EXPECT_EQ(k[i].gewaehlt, c.danach[i].gewaehlt) << i;
        }
        undo();
        const std::vector<Kreis> vorher = kreise();
        ASSERT_EQ(vorher.size(), 1u);
        EXPECT_NEAR(vorher[0].x, 200, 1e-6);
        EXPECT_NEAR(vorher[0].y, 200, 1e-6);
        EXPECT_NEAR(vorher[0].r, 30, 1e-6);
    }
}

// A symbol read for placing and then left for a new drawing does not make the new drawing's
// first move skip its undo snapshot, which would let that move's undo take the object away.
TEST_F(Pfeilprobe, ANewDrawingEndsAPendingSymbolSoItsFirstMoveIsUndoneOnItsOwn)
{
    symbolgeladen = 1; // as reading a symbol file leaves it until the symbol is placed
    f->aktion(QStringLiteral("Neu1"))->trigger();
    mausbewegungsperre = 0;
    werkzeug = wzPfeil;
    ersterschritt();
    kreis(200, 200, 30);
    klick({230, 200});
    ziehen({200, 200}, {240, 260});
    const std::vector<Kreis> bewegt = kreise();
    ASSERT_EQ(bewegt.size(), 1u);
    EXPECT_NEAR(bewegt[0].x, 240, 1e-6);
    undo();
    const std::vector<Kreis> zurueck = kreise();
    ASSERT_EQ(zurueck.size(), 1u) << "the undo took the move back, not the circle";
    EXPECT_NEAR(zurueck[0].x, 200, 1e-6);
    EXPECT_NEAR(zurueck[0].y, 200, 1e-6);
}

// A fixed object whose drawing is undone leaves its place in the list to the next object drawn,
// which is not fixed for that: a click selects it.
TEST_F(Pfeilprobe, AnObjectDrawnWhereAnUndoneFixedOneStoodCanBeSelected)
{
    const std::int32_t alt = kreis(200, 200, 30);
    klick({230, 200});
    ASSERT_TRUE(gewaehlt(alt));
    f->aktion(QStringLiteral("Fixieren1"))->trigger();
    ASSERT_EQ(getgesperrt(alt), 1);
    undo();
    ASSERT_TRUE(kreise().empty());
    const std::int32_t neu = kreis(200, 200, 30);
    ASSERT_EQ(neu, alt) << "the new circle takes the freed place";
    EXPECT_EQ(getgesperrt(neu), 0);
    klick({230, 200});
    EXPECT_TRUE(gewaehlt(neu));
}

// Everything selected and moved with an Alt drag, undone, redone, undone, moved again and
// undone: each time the drawing is the one it was, object by object, with groups, a text and a
// picture among enough lines for the index to take them out and in together.
TEST_F(Pfeilprobe, MovingEverythingAndItsUndoAndRedoGiveEachObjectBackExactly)
{
    undoschritt();
    for (int i = 0; i < 6000; ++i) {
        const double x = 100 + (i % 100) * 3.1, y = 100 + (i / 100) * 4.3;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(x), zy(y), zx(x + 2.5), zy(y + 1.5), 0),
                             aktuellerundoschritt);
    }
    const auto stempeln = [](std::int32_t p) {
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    };
    const std::int32_t aussen = stempeln(gruppenanfangerzeugen());
    stempeln(linieerzeugen(inzeichnung, 0, 0, zx(450), zy(150), zx(480), zy(170), 0));
    const std::int32_t innen = stempeln(gruppenanfangerzeugen());
    stempeln(bogenerzeugen(inzeichnung, 0, 0, zx(470), zy(200), 8 * zoomfaktor, 5 * zoomfaktor, 0, 270, 0, 0));
    gruppenbereichnachtragen(stempeln(gruppenendeerzeugen()));
    gruppenbereichnachtragen(stempeln(gruppenendeerzeugen()));
    textzeilen[1] = QStringLiteral("Achse A");
    stempeln(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, zx(460), zy(260), 40, float(8 * zoomfaktor), 15, 0,
                          0, 0, 0, 0, 0, 100));
    QImage b(6, 4, QImage::Format_RGB888);
    b.fill(Qt::darkGreen);
    stempeln(bitmaperzeugen(inzeichnung, b, zx(440), zy(300), zx(470), zy(300), zx(440), zy(320), 0));
    ASSERT_LT(aussen, innen);

    // The live objects in list order: kind and what places them, to the last bit.
    const auto zustand = [this] {
        std::vector<std::vector<double>> z;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (!da(p))
                continue;
            std::vector<double> w{double(getobjekttyp(p))};
            double a = 0, c = 0, d = 0, e = 0, g = 0, h = 0;
            switch (getobjekttyp(p)) {
            case otLinie: getlinie(p, a, c, d, e); w.insert(w.end(), {a, c, d, e}); break;
            case otBogen: {
                float s = 0, t = 0, r = 0;
                getbogen(p, a, c, d, e, s, t, r);
                w.insert(w.end(), {a, c, d, e, s, t, r});
                break;
            }
            case otGruppenanfang: getgruppe(p, a, c, d, e); w.insert(w.end(), {a, c, d, e}); break;
            case otText: {
                std::uint8_t n = 0;
                gettext(p, a, c, n);
                w.insert(w.end(), {a, c, double(n)});
                break;
            }
            case otBitmap: getbitmapeckpunkte(p, a, c, d, e, g, h); w.insert(w.end(), {a, c, d, e, g, h}); break;
            default: break;
            }
            z.push_back(w);
        }
        return z;
    };
    const auto vorher = zustand();
    ASSERT_EQ(vorher.size(), 6000u + 8u);
    const auto allesziehen = [this] {
        f->aktion(QStringLiteral("Alles1"))->trigger();
        Timer6Timer();
        ziehen({500, 400}, {540, 400}, Qt::AltModifier);
    };
    allesziehen();
    const auto bewegt = zustand();
    ASSERT_EQ(bewegt.size(), vorher.size());
    EXPECT_NE(bewegt, vorher) << "the drag moved the drawing";
    // Each line by the step of the first, both ends.
    const double dx = bewegt[0][1] - vorher[0][1], dy = bewegt[0][2] - vorher[0][2];
    EXPECT_GT(dx, 0);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i][0] != otLinie)
            continue;
        for (std::size_t k = 1; k < 5; ++k)
            ASSERT_NEAR(bewegt[i][k], vorher[i][k] + (k % 2 ? dx : dy), 1e-9) << "object " << i << ", value " << k;
    }
    undo();
    EXPECT_EQ(zustand(), vorher) << "undone";
    f->aktion(QStringLiteral("Redo1"))->trigger();
    EXPECT_EQ(zustand(), bewegt) << "redone";
    undo();
    EXPECT_EQ(zustand(), vorher) << "undone again";
    // the next step drops what could be redone
    allesziehen();
    EXPECT_EQ(zustand(), bewegt) << "moved again";
    undo();
    EXPECT_EQ(zustand(), vorher) << "the second move undone";
    EXPECT_TRUE(raumindexpruefen());
}

TEST_F(Pfeilprobe, ARightClickOnEmptyPaperOpensTheDrawingMenuWhosePasteFreesTheNextClick)
{
    kreis(200, 200, 30);
    QTest::mouseMove(flaeche(), {500, 400});
    abwarten();
    QTest::mouseClick(flaeche(), Qt::RightButton, Qt::NoModifier, {500, 400});
    abwarten();
    auto *menue = f->findChild<QMenu *>(QStringLiteral("Kontextmenu2"));
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->isVisible());
    EXPECT_EQ(duplizierenaktiv, 1); // the click closing the menu is not the drawing's
    QAction *einfuegen = menue->findChild<QAction *>(QStringLiteral("Einfgen3"));
    ASSERT_NE(einfuegen, nullptr);
    // paste is offered only with something to paste: a picture
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QApplication::clipboard()->setImage(bild);
    Timer6Timer();
    ASSERT_TRUE(einfuegen->isEnabled());
    einfuegen->trigger();
    EXPECT_EQ(duplizierenaktiv, 0);
    EXPECT_EQ(objektanzahl, 2);
    QApplication::clipboard()->clear();
    menue->hide();
}

TEST_F(Pfeilprobe, HandleReleaseWithoutMoveAndRightButtonAbortChangeNothing)
{
    kreis(200, 200, 30);
    klick({230, 200});
    klick({230, 230}); // the bottom right handle pressed and released in place
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(eingabeschritt1, 1);

    // the right button during a move aborts it: the circle stays where it was
    druecken({200, 200});
    abwarten();
    QTest::mouseMove(flaeche(), {260, 240});
    ASSERT_EQ(werkzeug, wzAuswahlverschieben);
    QTest::mousePress(flaeche(), Qt::RightButton, Qt::NoModifier, {260, 240});
    QTest::mouseRelease(flaeche(), Qt::RightButton, Qt::NoModifier, {260, 240});
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {260, 240});
    abwarten();
    EXPECT_EQ(werkzeug, wzPfeil);
    std::vector<Kreis> k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 200, 1e-6);
    EXPECT_NEAR(k[0].y, 200, 1e-6);
    EXPECT_NEAR(k[0].r, 30, 1e-6);

    // Esc during a move, and during a handle drag: the release that follows moves nothing
    klick({230, 200});
    for (const QPoint von : {QPoint(200, 200), QPoint(230, 200)}) {
        SCOPED_TRACE(von.x());
        druecken(von);
        abwarten();
        QTest::mouseMove(flaeche(), von + QPoint(20, 10));
        QTest::mouseMove(flaeche(), von + QPoint(40, 30));
        ASSERT_NE(werkzeug, wzPfeil);
        // keys reach the tools at the control that has the focus
        QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_EQ(werkzeug, wzPfeil);
        QTest::mouseMove(flaeche(), von + QPoint(50, 40));
        QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, von + QPoint(50, 40));
        abwarten();
        k = kreise();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_NEAR(k[0].x, 200, 1e-6);
        EXPECT_NEAR(k[0].y, 200, 1e-6);
        EXPECT_NEAR(k[0].r, 30, 1e-6);
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_EQ(eingabeschritt1, 1);
    }
}

TEST_F(Pfeilprobe, ClickOnALineEditsItsGripsAndAGripDragMovesOneEnd)
{
    linie(100, 300, 300, 300);
    klick({200, 300});
    ASSERT_EQ(verschiebenaktiv, 1);
    ASSERT_EQ(markierteanzahl, 2);
    EXPECT_EQ(kopierenaktiv, 1);
    ziehen({300, 300}, {320, 340});
    EXPECT_EQ(werkzeug, wzPfeil);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(lebendelinie(), x1, y1, x2, y2);
    EXPECT_NEAR(x1, zx(100), 1e-6);
    EXPECT_NEAR(y1, zy(300), 1e-6);
    EXPECT_NEAR(x2, zx(320), 1e-6);
    EXPECT_NEAR(y2, zy(340), 1e-6);
    undo();
    getlinie(lebendelinie(), x1, y1, x2, y2);
    EXPECT_NEAR(x2, zx(300), 1e-6);
    EXPECT_NEAR(y2, zy(300), 1e-6);
}

TEST_F(Pfeilprobe, F9StepsThroughTheObjectsUnderTheClick)
{
    // three equal circles on top of each other and one elsewhere
    kreis(200, 200, 30);
    kreis(200, 200, 30);
    kreis(200, 200, 30);
    const std::int32_t allein = kreis(400, 200, 30);
    QAction *f9 = f->aktion(QStringLiteral("NchstesObjektsuchen2"));
    ASSERT_NE(f9, nullptr);
    EXPECT_EQ(f9->shortcut(), QKeySequence(Qt::Key_F9));

    klick({230, 200});
    const int n = klickanzahl - 1; // the hit test may list an object more than once
    ASSERT_GE(n, 3);
    std::vector<std::int32_t> gewaehlte;
    for (int i = 0; i <= n; ++i) {
        f9->trigger();
        std::vector<std::int32_t> jetzt;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (gewaehlt(p))
                jetzt.push_back(p);
        ASSERT_EQ(jetzt.size(), 1u) << i;
        EXPECT_EQ(jetzt[0], trefferliste[i % n + 1]) << i; // in candidate order, wrapping
        EXPECT_NE(jetzt[0], allein);
        gewaehlte.push_back(jetzt[0]);
    }
    std::sort(gewaehlte.begin(), gewaehlte.end());
    gewaehlte.erase(std::unique(gewaehlte.begin(), gewaehlte.end()), gewaehlte.end());
    EXPECT_EQ(gewaehlte, (std::vector<std::int32_t>{1, 2, 3})); // every stacked circle in turn

    // a click that hits one object only: F9 keeps that pick
    klick({430, 200}); // outside the frame of the selection: only clears it
    EXPECT_EQ(auswahlvorhanden, 0);
    klick({430, 200});
    ASSERT_TRUE(gewaehlt(allein));
    f9->trigger();
    EXPECT_TRUE(gewaehlt(allein));
}

TEST_F(Pfeilprobe, DoubleClickOpensTheInformationFormThatExists)
{
    std::vector<std::int32_t> gezeigt;
    formfabriksetzen(QStringLiteral("bogeninfo"), [&gezeigt] { return new Infoform(gezeigt); });
    const std::int32_t k = kreis(200, 200, 30);
    linie(100, 400, 300, 400);
    doppelklick({230, 200});
    formfabriksetzen(QStringLiteral("bogeninfo"), nullptr);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], k);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(auswahlvorhanden, 0); // deselected after the form

    // a form whose module has not installed it: nothing opens, the arrow tool stays usable
    formfabriksetzen(QStringLiteral("linieninformation"), nullptr);
    doppelklick({200, 400});
    EXPECT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_EQ(eingabeschritt1, 1);
}

TEST_F(Pfeilprobe, PixelFillCoversTheClosedRegionAndUndoRemovesIt)
{
    // a closed rectangle of four lines from (100, 100) to (200, 160)
    linie(100, 100, 200, 100);
    linie(200, 100, 200, 160);
    linie(200, 160, 100, 160);
    linie(100, 160, 100, 100);
    const std::int32_t vorher = objektanzahl;
    const std::int32_t farbe = sekundaerfarbe;

    // a press on paper of the fill colour itself creates nothing
    sekundaerfarbe = 0xFFFFFF;
    werkzeug = wzPixelfuellen;
    klick({150, 130});
    EXPECT_EQ(objektanzahl, vorher);

    sekundaerfarbe = 0x0000FF;
    werkzeug = wzPixelfuellen;
    klick({150, 130});
    sekundaerfarbe = farbe;
    ASSERT_EQ(objektanzahl, vorher + 1);
    const std::int32_t p = objektanzahl;
    EXPECT_EQ(getobjekttyp(p), otPixelflaeche);
    EXPECT_TRUE(da(p));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    getbitmapeckpunkte(p, x1, y1, x2, y2, x3, y3);
    // the interior with one pixel of margin before and two after, give or take the line pixels
    EXPECT_NEAR((x1 - bildversatzx) / zoomfaktor, 100, 2.5);
    EXPECT_NEAR((y1 - bildversatzy) / zoomfaktor, 100, 2.5);
    EXPECT_NEAR((x2 - bildversatzx) / zoomfaktor, 201, 2.5);
    EXPECT_NEAR((y3 - bildversatzy) / zoomfaktor, 161, 2.5);
    EXPECT_DOUBLE_EQ(y2, y1);
    EXPECT_DOUBLE_EQ(x3, x1);
    undo();
    EXPECT_FALSE(da(p));
}

TEST_F(Pfeilprobe, MirrorAboutTwoClickedPointsWithAndWithoutCopy)
{
    struct Fall {
        const char *befehl;
        std::vector<Kreis> danach;
    };
    const Fall faelle[] = {
        {"OhneKopie1", {{400, 200, 30, true}}},
        {"MitKopie1", {{200, 200, 30, false}, {400, 200, 30, true}}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.befehl);
        undoruecksetzen();
        objektanzahl = 0;
        kreis(200, 200, 30);
        klick({230, 200});
        f->aktion(QString::fromLatin1(c.befehl))->trigger();
        // the axis runs straight down through x = 300
        druecken({300, 100});
        QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {300, 100});
        druecken({300, 300});
        QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {300, 300});
        EXPECT_EQ(werkzeug, wzPfeil);
        const std::vector<Kreis> k = kreise();
        ASSERT_EQ(k.size(), c.danach.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_NEAR(k[i].x, c.danach[i].x, 1e-6) << i;
            EXPECT_NEAR(k[i].y, c.danach[i].y, 1e-6) << i;
            EXPECT_EQ(k[i].gewaehlt, c.danach[i].gewaehlt) << i;
        }
        undo();
        const std::vector<Kreis> vorher = kreise();
        ASSERT_EQ(vorher.size(), 1u);
        EXPECT_NEAR(vorher[0].x, 200, 1e-6);
    }
}

TEST_F(Pfeilprobe, ParallelTurnLaysThePickedLineAlongTheReferenceLine)
{
    linie(100, 300, 250, 300);               // to be turned, and selected
    const std::int32_t b = linie(300, 100, 300, 400); // the reference line
    klick({200, 300});
    ASSERT_EQ(getmarkiert(1), 1);
    werkzeug = wzParalleldrehen;
    ersterschritt();
    klick({200, 300});
    EXPECT_EQ(eingabeschritt2, 1); // waits for the reference line
    klick({300, 200});
    EXPECT_EQ(eingabeschritt1, 1);
    std::int32_t a = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (p != b && getobjekttyp(p) == otLinie && da(p) && getmarkiert(p) == 1)
            a = p;
    ASSERT_GT(a, 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(a, x1, y1, x2, y2);
    EXPECT_NEAR(x1, x2, 1e-6); // now vertical, as the reference
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 150 * zoomfaktor, 1e-6);
}

TEST_F(Pfeilprobe, DraggingTheFourthBitmapCornerMovesTheFirst)
{
    QImage bild(20, 10, QImage::Format_RGB888);
    bild.fill(Qt::red);
    undoschritt();
    // corners 1 (100, 100), 2 (300, 100), 3 (100, 200); the fourth is (300, 200)
    const double ox = bildversatzx / zoomfaktor, oy = bildversatzy / zoomfaktor;
    ASSERT_GT(bitmaperzeugen(bild, 100 + ox, 100 + oy, 300 + ox, 100 + oy, 100 + ox, 200 + oy, 0), 0);
    seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
    klick({200, 150});
    ASSERT_EQ(verschiebenaktiv, 1);
    ASSERT_EQ(markierteanzahl, 4);
    ziehen({300, 200}, {320, 230});
    std::int32_t p = 0;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getobjekttyp(q) == otBitmap && da(q))
            p = q;
    ASSERT_GT(p, 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    getbitmapeckpunkte(p, x1, y1, x2, y2, x3, y3);
    EXPECT_NEAR(x1, zx(80), 1e-6); // G1 = G2 + G3 - G4
    EXPECT_NEAR(y1, zy(70), 1e-6);
    EXPECT_NEAR(x2, zx(300), 1e-6);
    EXPECT_NEAR(y2, zy(100), 1e-6);
    EXPECT_NEAR(x3, zx(100), 1e-6);
    EXPECT_NEAR(y3, zy(200), 1e-6);
}

TEST_F(Pfeilprobe, AnAbortedGripDragTakesTheGripsFromTheObjectAgain)
{
    linie(100, 300, 300, 300);
    klick({200, 300});
    ASSERT_EQ(markierteanzahl, 2);
    const double gx = kopiepunktex[2], gy = kopiepunktey[2];
    druecken({300, 300});
    abwarten();
    QTest::mouseMove(flaeche(), {340, 350});
    ASSERT_EQ(werkzeug, wzGriffziehen);
    QTest::mousePress(flaeche(), Qt::RightButton, Qt::NoModifier, {340, 350});
    QTest::mouseRelease(flaeche(), Qt::RightButton, Qt::NoModifier, {340, 350});
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {340, 350});
    abwarten();
    EXPECT_EQ(werkzeug, wzPfeil);
    EXPECT_DOUBLE_EQ(kopiepunktex[2], gx);
    EXPECT_DOUBLE_EQ(kopiepunktey[2], gy);
    // a later drag of the other end writes only that change
    ziehen({100, 300}, {100, 320});
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(lebendelinie(), x1, y1, x2, y2);
    EXPECT_NEAR(y1, zy(320), 1e-6);
    EXPECT_NEAR(x2, zx(300), 1e-6);
    EXPECT_NEAR(y2, zy(300), 1e-6);
}

namespace {

// A dimension's four defining points in surface pixels.
struct Masspunkte {
    double x[5], y[5];
};

Masspunkte masspunkte(std::int32_t p)
{
    Masspunkte m{};
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, m.x[1], m.y[1], m.x[2], m.y[2], m.x[3], m.y[3], m.x[4], m.y[4], art);
    for (int i = 1; i <= 4; ++i) {
        m.x[i] = (m.x[i] - bildversatzx) / zoomfaktor;
        m.y[i] = (m.y[i] - bildversatzy) / zoomfaktor;
    }
    return m;
}

} // namespace

// A linear dimension whose line runs from (100, 300) to (300, 300), 50 pixels above its measured
// points (100, 350) and (300, 350): the grips are the measured points and the line's start.
TEST_F(Pfeilprobe, DimensionGripsKeepTheLineParallelOrMoveItWhole)
{
    struct Fall {
        const char *was;
        QPoint von, nach;
        Masspunkte danach;
    };
    const double vx = -50 * std::sin(std::atan2(50.0, 200.0)), vy = -50 * std::cos(std::atan2(50.0, 200.0));
    const Fall faelle[] = {
        {"the first measured point: the line turns with the measured direction", {100, 350}, {100, 400},
         {{0, 100 + vx, 300 + vx, 100, 300}, {0, 400 + vy, 350 + vy, 400, 350}}},
        {"the line's start: the whole line moves to the cursor's distance", {100, 300}, {150, 280},
         {{0, 100, 300, 100, 300}, {0, 280, 280, 350, 350}}},
        {"a press and release in place changes nothing", {300, 350}, {300, 350},
         {{0, 100, 300, 100, 300}, {0, 300, 300, 350, 350}}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        undoruecksetzen();
        objektanzahl = listenende = 0;
        auswahlvorhanden = verschiebenaktiv = kopierenaktiv = 0;
        undoschritt();
        const std::int32_t p = bemassungerzeugen(inzeichnung, 1, 0, zx(100), zy(300), zx(300), zy(300), zx(100), zy(350),
                                                 zx(300), zy(350), 0, 0);
        ASSERT_GT(p, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        klick({200, 300});
        ASSERT_EQ(verschiebenaktiv, 1);
        ASSERT_EQ(markierteanzahl, 3);
        if (c.von == c.nach) {
            klick(c.von);
        } else {
            ziehen(c.von, c.nach);
        }
        EXPECT_EQ(werkzeug, wzPfeil);
        std::int32_t m = 0;
        for (std::int32_t q = 1; q <= objektanzahl; ++q)
            if (getobjekttyp(q) == otBemassung && da(q))
                m = q;
        ASSERT_GT(m, 0);
        const Masspunkte jetzt = masspunkte(m);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(jetzt.x[i], c.danach.x[i], 1e-4) << i; // the angles are singles
            EXPECT_NEAR(jetzt.y[i], c.danach.y[i], 1e-4) << i;
        }
        undo();
        std::int32_t alt = 0;
        for (std::int32_t q = 1; q <= objektanzahl; ++q)
            if (getobjekttyp(q) == otBemassung && da(q))
                alt = q;
        ASSERT_GT(alt, 0);
        const Masspunkte vorher = masspunkte(alt);
        EXPECT_NEAR(vorher.y[1], 300, 1e-6);
        EXPECT_NEAR(vorher.x[3], 100, 1e-6);
        EXPECT_NEAR(vorher.y[3], 350, 1e-6);
    }

    // a dimension arrow (kind 8) offers its points 3 and 4
    undoruecksetzen();
    objektanzahl = listenende = 0;
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 8, 0, zx(400), zy(200), zx(450), zy(150), zx(500), zy(150),
                                             zx(560), zy(150), 0, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    objektposition = p;
    griffpunkteermitteln();
    ASSERT_EQ(markierteanzahl, 2);
    EXPECT_NEAR(kopiepunktex[1] * zoomfaktor, zx(500), 1e-6);
    EXPECT_NEAR(kopiepunktex[2] * zoomfaktor, zx(560), 1e-6);
}

// Moving the mouse away during a drag and back again leaves the surface as it was at the first
// visit: each preview is erased exactly.
TEST_F(Pfeilprobe, DragPreviewsAreErasedExactly)
{
    struct Fall {
        const char *was;
        std::function<void()> anlegen;
        QPoint pick, von; // the click that picks (none for a frame) and the press of the drag
    };
    const Fall faelle[] = {
        {"move of a circle", [this] { kreis(200, 200, 30); }, {230, 200}, {200, 200}},
        {"edge handle", [this] { kreis(200, 200, 30); }, {230, 200}, {230, 200}},
        {"frame", [] {}, {-1, -1}, {400, 300}},
        {"Bézier grip",
         [] {
             undoschritt();
             seterzeugungsschritt(beziererzeugen(inzeichnung, 0, 0, zx(100), zy(300), zx(150), zy(250), zx(250), zy(350),
                                                 zx(300), zy(300), 0),
                                  aktuellerundoschritt);
         },
         {100, 300}, {150, 250}},
        {"spline grip",
         [] {
             undoschritt();
             punktanzahl = 0;
             for (const QPointF q : {QPointF(100, 300), QPointF(150, 250), QPointF(250, 350), QPointF(300, 300)}) {
                 ++punktanzahl;
                 punktex[punktanzahl] = zx(q.x());
                 punktey[punktanzahl] = zy(q.y());
             }
             seterzeugungsschritt(splineerzeugen(inzeichnung, 0, 0), aktuellerundoschritt);
         },
         {100, 300}, {150, 250}},
        {"dimension grip",
         [] {
             undoschritt();
             seterzeugungsschritt(bemassungerzeugen(inzeichnung, 1, 0, zx(100), zy(300), zx(300), zy(300), zx(100), zy(350),
                                                    zx(300), zy(350), 0, 0),
                                  aktuellerundoschritt);
         },
         {200, 300}, {100, 350}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        undoruecksetzen();
        objektanzahl = listenende = 0;
        auswahlvorhanden = 0;
        verschiebenaktiv = kopierenaktiv = 0;
        c.anlegen();
        f->Figurzeichnen();
        if (c.pick.x() >= 0)
            klick(c.pick);
        druecken(c.von);
        abwarten();
        QTest::mouseMove(flaeche(), c.von + QPoint(30, 20));
        ASSERT_NE(eingabeschritt2, 0);
        const QImage erst = hauptzeichenflaeche->leinwand().bild().copy();
        QTest::mouseMove(flaeche(), c.von + QPoint(70, 45));
        EXPECT_NE(hauptzeichenflaeche->leinwand().bild(), erst);
        QTest::mouseMove(flaeche(), c.von + QPoint(30, 20));
        EXPECT_EQ(hauptzeichenflaeche->leinwand().bild(), erst);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, c.von + QPoint(30, 20));
        abwarten();
        EXPECT_EQ(werkzeug, wzPfeil);
    }
}

// A click on a dimension's value text grabs the text; dragging it moves only the text, and undo
// puts it back.
TEST_F(Pfeilprobe, DraggingADimensionTextMovesOnlyTheText)
{
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 1, 0, zx(100), zy(300), zx(400), zy(300), zx(100), zy(350),
                                             zx(400), zy(350), 0, 0);
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    f->Figurzeichnen();
    const QPoint text = masstextmitte(p);
    const double ecke1x = punktex[1], ecke1y = punktey[1];
    double x[5] = {}, y[5] = {};
    std::uint8_t art = 0;
    klick(text);
    ASSERT_EQ(keinemarkierungsfarbe, 1);
    ASSERT_EQ(bearbeitungsmodus, 1);
    ziehen(text, text + QPoint(30, -20));
    EXPECT_EQ(werkzeug, wzPfeil);
    std::int32_t m = 0;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getobjekttyp(q) == otBemassung && da(q))
            m = q;
    ASSERT_GT(m, 0);
    getbemassung(m, 0, 0, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], art);
    EXPECT_NEAR(bemassungspunkt5x, ecke1x + 30 * zoomfaktor, 1e-6);
    EXPECT_NEAR(bemassungspunkt5y, ecke1y - 20 * zoomfaktor, 1e-6);
    EXPECT_NEAR(x[1], zx(100), 1e-6); // the dimension itself stays
    EXPECT_NEAR(y[3], zy(350), 1e-6);

    undo();
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getobjekttyp(q) == otBemassung && da(q))
            m = q;
    getbemassung(m, 0, 0, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], art);
    EXPECT_FALSE(std::fabs(bemassungspunkt5x - (ecke1x + 30 * zoomfaktor)) < 1e-6);
}

// "Farbe auswählen": a click takes the colour of the object under the cursor (of the picture
// for a bitmap) as line and fill colour, and the plain arrow tool is back in every case.
TEST_F(Pfeilprobe, ColourPickTakesTheObjectsOrThePicturesColour)
{
    undoschritt();
    seterzeugungsschritt(bogenerzeugen(inzeichnung, 0x3070B0, 0, zx(200), zy(200), 30 * zoomfaktor, 30 * zoomfaktor, 0, 360, 0, 0),
                         aktuellerundoschritt);
    QImage bild(20, 20, QImage::Format_RGB888);
    bild.fill(QColor(0x10, 0xC0, 0x40));
    undoschritt();
    seterzeugungsschritt(bitmaperzeugen(inzeichnung, bild, zx(400), zy(150), zx(500), zy(150), zx(400), zy(250), 0),
                         aktuellerundoschritt);
    f->Figurzeichnen();
    struct Fall {
        const char *was;
        QPoint wo;
        std::int32_t farbe; // the colour value taken; -1: unchanged
    };
    const Fall faelle[] = {
        {"circle", {230, 200}, 0x3070B0},
        {"bitmap: the colour on the surface", {450, 200}, 0x40C010},
        {"empty paper", {650, 450}, -1},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        primaerfarbe = sekundaerfarbe = 0x777777;
        werkzeug = wzFarbewaehlen;
        ersterschritt();
        klick(c.wo);
        const std::int32_t erwartet = c.farbe < 0 ? 0x777777 : c.farbe;
        EXPECT_EQ(primaerfarbe & 0xFFFFFF, erwartet);
        EXPECT_EQ(sekundaerfarbe & 0xFFFFFF, erwartet);
        EXPECT_EQ(werkzeug, wzPfeil);
        EXPECT_EQ(eingabeschritt1, 1);
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            EXPECT_EQ(getmarkiert(p), 0) << p; // the pick is not left selected
    }
}

namespace {

// An information form that hands what it sees at its show to a probe and closes at once.
struct Probeform : QDialog {
    explicit Probeform(std::function<void()> s) : sehen(std::move(s)) {}
    void showEvent(QShowEvent *) override
    {
        sehen();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    std::function<void()> sehen;
};

} // namespace

// The double click reads the object into the information values its form takes up; the side
// ratio of an object without height stays a usable number.
TEST_F(Pfeilprobe, InformationFormsSeeTheObjectsValues)
{
    QStringList geoeffnet;
    double verhaeltnis = 0, x1 = 0, y2 = 0, rx = 0;
    const QStringList namen{"linieninformation", "bogeninfo", "bitmapinfo", "gruppeninfo"};
    for (const QString &n : namen)
        formfabriksetzen(n, [&, n] {
            return new Probeform([&, n] {
                geoeffnet << n;
                verhaeltnis = seitenverhaeltnis;
                x1 = punkt1x;
                y2 = punkt2y;
                rx = radiusx;
            });
        });

    linie(100, 100, 300, 140);
    doppelklick({200, 120});
    EXPECT_EQ(geoeffnet, QStringList{"linieninformation"});
    EXPECT_NEAR(x1, zx(100), 1e-6);
    EXPECT_NEAR(y2, zy(140), 1e-6);

    kreis(500, 150, 40);
    doppelklick({540, 150});
    EXPECT_EQ(geoeffnet.value(1), "bogeninfo");
    EXPECT_NEAR(rx, zd::roundHalfEven(40 * zoomfaktor * 1e6) / 1e6, 1e-9); // rounded to 6 decimals

    QImage bild(8, 4, QImage::Format_RGB888);
    bild.fill(Qt::blue);
    undoschritt();
    seterzeugungsschritt(bitmaperzeugen(inzeichnung, bild, zx(100), zy(300), zx(200), zy(300), zx(100), zy(400), 0),
                         aktuellerundoschritt);
    doppelklick({150, 350});
    EXPECT_EQ(geoeffnet.value(2), "bitmapinfo");
    EXPECT_DOUBLE_EQ(verhaeltnis, 2.0); // its pixels, 8 by 4

    // a group of one horizontal line has no height
    undoschritt();
    const std::int32_t g = gruppenanfangerzeugen();
    seterzeugungsschritt(g, aktuellerundoschritt);
    seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(400), zy(400), zx(600), zy(400), 0), aktuellerundoschritt);
    seterzeugungsschritt(gruppenendeerzeugen(), aktuellerundoschritt);
    objektinformationzeigen(g);
    EXPECT_EQ(geoeffnet.value(3), "gruppeninfo");
    EXPECT_DOUBLE_EQ(verhaeltnis, 1.0);
    EXPECT_TRUE(std::isfinite(verhaeltnis));

    for (const QString &n : namen)
        formfabriksetzen(n, nullptr);
}

// A comment another user wrote is not opened: a message says so.
TEST_F(Pfeilprobe, AnotherUsersCommentOnlyShowsTheMessage)
{
    for (int r = 1; r <= 20; ++r)
        kommentarautoren[r][0].clear();
    textzeilen[1] = QStringLiteral("Notiz");
    undoschritt();
    const std::int32_t p = kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, zx(200), zy(200), 100,
                                             10 * zoomfaktor, 0, 0, 0, 0, 0, 0, 0, 100);
    seterzeugungsschritt(p, aktuellerundoschritt);
    std::vector<std::int32_t> editiert;
    const zd::Wertesicherung dienste(pfeildienste());
    pfeildienste().texteditieren = [&](std::int32_t q) { editiert.push_back(q); };
    struct Fall {
        std::uint8_t autor; // the comment's author row; the user is the first free row, 1
        bool offen;
    };
    for (const Fall c : {Fall{2, false}, Fall{1, true}}) {
        SCOPED_TRACE(int(c.autor));
        pfeildienste().kommentarautornummer = [&](std::int32_t) { return c.autor; };
        editiert.clear();
        if (!c.offen)
            dialoge.knopf(zd::Knopf::Ok);
        objektinformationzeigen(p);
        EXPECT_EQ(editiert.size(), c.offen ? 1u : 0u);
        EXPECT_EQ(dialoge.offen(), 0);
    }
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Kommentare andere Benutzer können nicht editiert werden."});
}

// "Eigenschaften auswählen": a click takes the object's sub-layer, line style and pen as the
// current ones (a text hands over its font), and the tool is ready for the next click.
TEST_F(Pfeilprobe, AttributePickMakesTheObjectsAttributesCurrent)
{
    aktuellerlinienstil = 5;
    aktuellerstift = 3;
    const std::int32_t l = linie(100, 100, 300, 100); // on sub-layer 1
    aktuellerlinienstil = 1;
    aktuellerstift = 1;
    textzeilen[1] = QStringLiteral("Schrift");
    textzeilenstile[1].clear();
    undoschritt();
    seterzeugungsschritt(texterzeugen(inzeichnung, QStringLiteral("Courier"), 1, zx(400), zy(300), 100, 24 * zoomfaktor, 0,
                                      0, 0, 0, 1, 0, 0, 100),
                         aktuellerundoschritt);
    f->Figurzeichnen();
    QString font;
    const zd::Wertesicherung dienste(pfeildienste());
    pfeildienste().textattributeuebernehmen = [&](const QString &name, float, std::uint8_t, std::uint8_t, std::uint8_t) {
        font = name;
    };

    const std::uint8_t alleunterebenen = zeichenhilfea2;
    zeichenhilfea2 = 1; // objects of every sub-layer of the active layer can be picked
    aktivefolie = 2;
    werkzeug = wzEigenschaftwaehlen;
    ersterschritt();
    klick({200, 100});
    EXPECT_EQ(aktuellerlinienstil, 5);
    EXPECT_EQ(aktuellerstift, 3);
    EXPECT_EQ(aktivefolie, 1);
    EXPECT_EQ(primaerfarbe, getanzeigefarbe(l));
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_TRUE(font.isEmpty());

    // the text's attributes: its font, and the current line style stays
    aktuellerlinienstil = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    textrahmenberechnen(objektanzahl, x1, y1, x2, y2, x3, y3, x4, y4);
    klick({zd::roundToInt(((x1 + x3) / 2 - bildversatzx) / zoomfaktor), zd::roundToInt(((y1 + y3) / 2 - bildversatzy) / zoomfaktor)});
    EXPECT_EQ(font, QStringLiteral("Courier"));
    EXPECT_EQ(aktuellerlinienstil, 1);
    zeichenhilfea2 = alleunterebenen;
    aktivefolie = 1;
    aktuellerstift = 1;
    aktuellerlinienstil = 1;
}

// "Eigenschaften übertragen": the first click takes the properties up, every further click hands
// them on in an undo step of its own, and the abort returns to the pick-up.
TEST_F(Pfeilprobe, PropertyTransferPicksUpThenHandsOnUntilAborted)
{
    linie(100, 100, 300, 100);
    linie(100, 200, 300, 200);
    f->Figurzeichnen();
    std::vector<bool> pipette;
    const zd::Wertesicherung dienste(pfeildienste());
    pfeildienste().pipettezeigen = [&](bool voll) { pipette.push_back(voll); };
    werkzeug = wzEigenschaftenuebertragen;
    ersterschritt();
    klick({500, 400}); // nothing under the cursor
    EXPECT_EQ(eingabeschritt1, 1);
    klick({200, 100});
    EXPECT_EQ(eingabeschritt2, 1);
    const std::int8_t schritt = aktuellerundoschritt;
    klick({200, 200});
    klick({200, 100});
    EXPECT_EQ(werkzeug, wzEigenschaftenuebertragen);
    EXPECT_EQ(eingabeschritt2, 1); // ready for the next object
    EXPECT_NE(aktuellerundoschritt, schritt);
    EXPECT_EQ(auswahlvorhanden, 0);
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        EXPECT_EQ(getmarkiert(p), 0) << p;
    QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fokus, Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzEigenschaftenuebertragen);
    EXPECT_EQ(eingabeschritt1, 1);
    EXPECT_EQ(pipette, (std::vector<bool>{false, true, false}));
}

// With the coordinate-entry panel shown, the release of a move does not move: it marks the
// second point and waits for the typed target; Esc then ends the move with nothing moved.
TEST_F(Pfeilprobe, WithThePanelShownAMoveWaitsForTheTypedTarget)
{
    // the panel first: showing it changes the surface
    f->findChild<QAction *>(QStringLiteral("Tastatureingabanaus1"))->trigger();
    ASSERT_NE(koordinatenpanel(), nullptr);
    ASSERT_TRUE(koordinatenpanel()->isVisible());
    QApplication::processEvents();
    kreis(200, 200, 30);
    klick({230, 200});
    ASSERT_EQ(auswahlvorhanden, 1);
    ziehen({200, 200}, {260, 230});
    EXPECT_EQ(werkzeug, wzAuswahlverschieben);
    EXPECT_EQ(eingabesperre2, 1);
    EXPECT_NEAR(drehpunktx, bildversatzx / zoomfaktor + 260, 1e-9);
    EXPECT_NEAR(drehpunkty, bildversatzy / zoomfaktor + 230, 1e-9);
    std::vector<Kreis> k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 200, 1e-6);
    EXPECT_NEAR(k[0].y, 200, 1e-6);

    QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fokus, Qt::Key_Escape);
    EXPECT_EQ(werkzeug, wzPfeil);
    k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 200, 1e-6);
    f->findChild<QAction *>(QStringLiteral("Tastatureingabanaus1"))->trigger();
}

// A move drag previews the moved outline of the selection, not its moved frame.
TEST_F(Pfeilprobe, AMoveDragPreviewsTheMovedOutline)
{
    kreis(200, 200, 30);
    klick({230, 200});
    const QImage vorher = hauptzeichenflaeche->leinwand().bild().copy();
    druecken({200, 200});
    abwarten();
    QTest::mouseMove(flaeche(), {230, 215});
    QTest::mouseMove(flaeche(), {260, 230});
    ASSERT_EQ(werkzeug, wzAuswahlverschieben);
    const QImage jetzt = hauptzeichenflaeche->leinwand().bild();
    // the circle about (260, 230): somewhere round its rim at 45 degrees
    bool rand = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            rand = rand || jetzt.pixel(281 + dx, 251 + dy) != vorher.pixel(281 + dx, 251 + dy);
    EXPECT_TRUE(rand);
    // the moved frame would run along x = 290 and y = 260
    for (const QPoint q : {QPoint(290, 245), QPoint(240, 260), QPoint(290, 215)})
        EXPECT_EQ(jetzt.pixel(q), vorher.pixel(q)) << q.x() << "," << q.y();
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {260, 230});
    abwarten();
}

// A white fill of a coloured area gets a black background, still transparent; the double
// precision doubles the picture's pixels over the same area.
TEST_F(Pfeilprobe, PixelFillOfAColouredAreaAndWithDoublePrecision)
{
    aktuellerlinienstil = -1; // filled
    undoschritt();
    punktanzahl = 0;
    for (const QPointF q : {QPointF(100, 100), QPointF(220, 100), QPointF(220, 180), QPointF(100, 180)}) {
        ++punktanzahl;
        punktex[punktanzahl] = zx(q.x());
        punktey[punktanzahl] = zy(q.y());
    }
    seterzeugungsschritt(polygonerzeugen(inzeichnung, 0x00A000, 0), aktuellerundoschritt);
    aktuellerlinienstil = 1;
    f->Figurzeichnen();
    const std::int32_t farbe = sekundaerfarbe;
    struct Fall {
        bool doppelt;
        int faktor;
    };
    QSize einfach;
    const zd::Wertesicherung dienste(pfeildienste());
    for (const Fall c : {Fall{false, 1}, Fall{true, 2}}) {
        SCOPED_TRACE(c.doppelt);
        pfeildienste().doppeltegenauigkeit = [&] { return c.doppelt; };
        sekundaerfarbe = 0xFFFFFF;
        werkzeug = wzPixelfuellen;
        klick({160, 140});
        ASSERT_EQ(getobjekttyp(objektanzahl), otPixelflaeche); // the new step dropped the undone fill before
        ASSERT_TRUE(da(objektanzahl));
        QImage bild;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        std::uint8_t transparent = 0;
        getbitmap(objektanzahl, bild, x1, y1, x2, y2, x3, y3, transparent);
        EXPECT_EQ(transparent, 1);
        EXPECT_EQ(bild.pixel(0, bild.height() - 1) & 0xFFFFFF, 0u); // black names the transparent colour
        EXPECT_EQ(bild.pixel(bild.width() / 2, bild.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NEAR((x2 - x1) / zoomfaktor, 121, 3); // the same area either way
        if (!c.doppelt)
            einfach = bild.size();
        else
            EXPECT_NEAR(bild.width(), 2 * einfach.width(), 3);
        undo();
    }
    sekundaerfarbe = farbe;
}

// A level mark (kind 12) offers its points 1, 3 and 4; dragging point 3 writes the second point
// below the first at the new height.
TEST_F(Pfeilprobe, LevelMarkGripsWriteTheDerivedSecondPoint)
{
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 12, 0, zx(400), zy(300), zx(400), zy(250), zx(400), zy(250),
                                             zx(450), zy(200), 0, 0);
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    f->Figurzeichnen();
    objektposition = p;
    setmarkiert(p, 1);
    griffpunkteermitteln();
    ASSERT_EQ(verschiebenaktiv, 1);
    ASSERT_EQ(markierteanzahl, 3);
    ziehen({400, 250}, {420, 240});
    EXPECT_EQ(werkzeug, wzPfeil);
    std::int32_t m = 0;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        if (getobjekttyp(q) == otBemassung && da(q))
            m = q;
    ASSERT_GT(m, 0);
    const Masspunkte jetzt = masspunkte(m);
    const double x[5] = {0, 400, 400, 420, 450}, y[5] = {0, 300, 240, 240, 200};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(jetzt.x[i], x[i], 1e-6) << i;
        EXPECT_NEAR(jetzt.y[i], y[i], 1e-6) << i;
    }
}

// Through the real window on a drawing of a few thousand lines: clicks, a shift click, a frame
// from left to right and one from right to left, and the redraw answer through the spatial
// index exactly as a walk over the whole list does.
TEST_F(Pfeilprobe, ManyLinesPickFrameAndRedrawAsWithoutTheIndex)
{
    std::mt19937 zufall(8);
    std::uniform_real_distribution<double> x(10, 780), y(10, 520), d(-12, 12);
    undoschritt();
    for (int i = 0; i < 4000; ++i) {
        const double a = x(zufall), b = y(zufall);
        seterzeugungsschritt(linieerzeugen(inzeichnung, 0, 0, zx(a), zy(b), zx(a + d(zufall)), zy(b + d(zufall)), 0),
                             aktuellerundoschritt);
    }
    const auto ablauf = [&] {
        for (std::int32_t p = 1; p <= listenende; ++p)
            markierungen[p] = hervorhebungen[p] = 0;
        auswahlvorhanden = 0;
        // Zoomed in, where the index leaves most lines out, then back.
        const double zoom = zoomfaktor;
        zoomfaktor = zoom / 3;
        f->Figurzeichnen();
        const QImage nah = zeichenpufferleinwand().bild().copy();
        zoomfaktor = zoom;
        f->Figurzeichnen();
        QImage bild = zeichenpufferleinwand().bild().copy();
        EXPECT_NE(nah, bild);
        bild = bild.copy(0, 0, bild.width(), bild.height() * 2);
        {
            QPainter maler(&bild);
            maler.drawImage(0, nah.height(), nah);
        }
        std::vector<std::uint8_t> marken;
        const auto merken = [&] {
            marken.insert(marken.end(), markierungen.begin() + 1, markierungen.begin() + 1 + objektanzahl);
        };
        klick({300, 200});
        merken();
        klick({420, 330}, Qt::ShiftModifier);
        merken();
        ziehen({100, 100}, {260, 220});
        merken();
        ziehen({600, 400}, {450, 300});
        merken();
        return std::pair(bild, marken);
    };
    // The first redraw after the window opened differs from later ones in either mode, so
    // both runs start warm.
    ablauf();
    const auto mit = ablauf();
    raumindexaus = true;
    const auto ohne = ablauf();
    raumindexaus = false;
    EXPECT_TRUE(mit.first == ohne.first) << "the same picture";
    EXPECT_EQ(mit.second, ohne.second) << "the same selections";
    EXPECT_GT(std::count(mit.second.begin(), mit.second.end(), 1), 100) << "the frames select lines";
}

// A text showing a project data value is picked along the whole value it shows, and no
// further, as the value changes in the table behind the window.
TEST_F(Pfeilprobe, AProjectDataTextIsPickedAlongTheValueItShowsNow)
{
    const zd::Wertesicherung<decltype(projektdatenanzeigen)> alt{projektdatenanzeigen};
    projektdatenanzeigen = 1;
    const QString lang = QStringLiteral("Neubau eines Wohn- und Geschäftshauses");
    projektdatensetzen(kZeileProjName, lang);
    // Lines elsewhere, so the pick goes through the index.
    for (int i = 0; i < 50; ++i)
        linie(600 + i, 500, 610 + i, 520);
    textzeilen[1] = QStringLiteral("$ProjName");
    textzeilenstile[1] = QString(textzeilen[1].size(), QLatin1Char('0'));
    undoschritt();
    const std::int32_t t = texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, zx(100), zy(200), 12 * zoomfaktor,
                                        10 * zoomfaktor, 0, 0, 0, 0, 0, 0, 0, 100);
    seterzeugungsschritt(t, aktuellerundoschritt);
    const std::int32_t p = objektanzahl;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    // Near the far end of the long value, half way up the frame.
    const QPoint weit(static_cast<int>(std::lround((x2 - 8 * zoomfaktor - bildversatzx) / zoomfaktor)),
                      static_cast<int>(std::lround(((y2 + y3) / 2 - bildversatzy) / zoomfaktor)));
    const QPoint nah(102, weit.y()), leer(300, 450);
    ASSERT_GT(weit.x(), 300);

    projektdatensetzen(kZeileProjName, QStringLiteral("Umbau"));
    klick(nah); // the index meets the text with the short value
    EXPECT_TRUE(gewaehlt(p));
    klick(leer);
    klick(weit);
    EXPECT_FALSE(gewaehlt(p)) << "the short value ends long before";

    projektdatensetzen(kZeileProjName, lang);
    klick(weit);
    EXPECT_TRUE(gewaehlt(p)) << "the long value reaches this far";
    klick(leer);
    EXPECT_FALSE(gewaehlt(p));
}

// A catalogue symbol placed by pressing on the surface and moving ends its insertion there: a
// later move of something else is an undo step of its own, and undo takes back the move only.
TEST_F(Pfeilprobe, CataloguePlacementLeavesTheNextMoveUndoable)
{
    undoruecksetzen();
    objektanzahl = 0;
    setmarkiert(linie(100, 100, 140, 100), 1);
    QListWidget *liste = katalogmit(QStringLiteral("balken.zds"));
    ASSERT_NE(liste, nullptr);
    liste->setCurrentRow(0);
    emit liste->itemClicked(liste->item(0));
    // pressed on the surface before a plain move reached it (a plain move ends the pick)
    QTest::mousePress(flaeche(), Qt::LeftButton, Qt::NoModifier, {400, 300});
    abwarten();
    QTest::mouseMove(flaeche(), {420, 320});
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, {420, 320});
    abwarten();
    ASSERT_GT(lebendelinie(), 0) << "the symbol is inserted";
    EXPECT_EQ(werkzeug, wzPfeil);

    // a circle well above or below the symbol, wherever the view put that
    const tliniendaten &s = linienpool[poolindizes[size_t(lebendelinie())]];
    const int y = (s.y1 - bildversatzy) / zoomfaktor > 250 ? 120 : 400;
    const std::int32_t c = kreis(200, y, 30);
    klick({230, y}); // a press outside the symbol's frame only clears it
    klick({230, y});
    ASSERT_TRUE(gewaehlt(c));
    ziehen({200, y}, {240, y + 60});
    std::vector<Kreis> k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 240, 1e-6);
    EXPECT_NEAR(k[0].y, y + 60, 1e-6);
    undo();
    k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 200, 1e-6) << "the move is undone, not the insertion";
    EXPECT_NEAR(k[0].y, y, 1e-6);
    EXPECT_GT(lebendelinie(), 0);
}

// A catalogue symbol whose first object is a dimension, placed by pressing on a dimension text
// grabbed just before and moving: the whole symbol goes to the press, not only its dimension's
// text, and the insertion ends there, so a later move of another object is undone on its own.
TEST_F(Pfeilprobe, ACatalogueSymbolPlacedFromAGrabbedDimensionTextIsPlacedWhole)
{
    undoruecksetzen();
    objektanzahl = 0;
    undoschritt();
    const std::int32_t m = bemassungerzeugen(inzeichnung, 1, 0, zx(100), zy(100), zx(200), zy(100), zx(100), zy(130),
                                             zx(200), zy(130), 0, 0);
    seterzeugungsschritt(m, aktuellerundoschritt);
    setmarkiert(m, 1);
    setmarkiert(linie(100, 150, 200, 150), 1);
    QListWidget *liste = katalogmit(QStringLiteral("achse.zds"));
    ASSERT_NE(liste, nullptr);
    auswahlvorhanden = 0;
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 1, 0, zx(100), zy(300), zx(400), zy(300), zx(100), zy(350),
                                             zx(400), zy(350), 0, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    f->Figurzeichnen();
    const QPoint text = masstextmitte(p);
    klick(text);
    ASSERT_EQ(keinemarkierungsfarbe, 1) << "the text is grabbed";

    liste->setCurrentRow(0);
    emit liste->itemClicked(liste->item(0));
    QTest::mousePress(flaeche(), Qt::LeftButton, Qt::NoModifier, text);
    abwarten();
    QTest::mouseMove(flaeche(), text + QPoint(20, 20));
    QTest::mouseRelease(flaeche(), Qt::LeftButton, Qt::NoModifier, text + QPoint(20, 20));
    abwarten();
    EXPECT_EQ(werkzeug, wzPfeil);
    const std::int32_t l = lebendelinie();
    ASSERT_GT(l, 0) << "the symbol is inserted";
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(l, x1, y1, x2, y2);
    // the symbol's middle, which its line shares across, lies at the press
    EXPECT_NEAR(((x1 + x2) / 2 - bildversatzx) / zoomfaktor, text.x(), 1.0);
    EXPECT_NEAR((x2 - x1) / zoomfaktor, 100, 1e-6);
    const double ly = (y1 - bildversatzy) / zoomfaktor;
    EXPECT_GT(ly, text.y());
    EXPECT_LT(ly, text.y() + 50);

    const std::int32_t c = kreis(300, 480, 30);
    klick({330, 480}); // a press outside the symbol's frame only clears it
    klick({330, 480});
    ASSERT_TRUE(gewaehlt(c));
    ziehen({300, 480}, {340, 520});
    std::vector<Kreis> k = kreise();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].x, 340, 1e-6);
    undo();
    k = kreise();
    ASSERT_EQ(k.size(), 1u) << "the undo took the circle away, not its move";
    EXPECT_NEAR(k[0].x, 300, 1e-6);
    EXPECT_NEAR(k[0].y, 480, 1e-6);
    EXPECT_EQ(lebendelinie(), l);
}
