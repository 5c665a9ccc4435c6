// The overview window in the real main window, opened from its menu item.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TUebersicht.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/erzeuger.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "edit/nachbarzustand.h"
#include "interaction/werkzeugstart.h"
#include "render/ansichtzustand.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

TEST(Uebersichtmass, FitsTheExtentAndFollowsItsProportions)
{
    const Uebersichtmass a4 = uebersichtmass(297, 210, 400, 400);
    EXPECT_DOUBLE_EQ(a4.zoom, 0.525);
    EXPECT_EQ(a4.breite, 566); // the window adds its 23-pixel ruler: 589
    EXPECT_EQ(a4.hoehe, 400);
    const Uebersichtmass hoch = uebersichtmass(210, 297, 400, 400);
    EXPECT_DOUBLE_EQ(hoch.zoom, 0.525);
    EXPECT_EQ(hoch.breite, 400);
    EXPECT_EQ(hoch.hoehe, 566);
}

TEST(Uebersichtmass, RulerStepsOfAMetricUnit)
{
    // Unit m at 1:100 with 0.5 mm per pixel: minor every 2 pixels, middle every 10, labels
    // 0, 1, 2 ... every 20.
    const Linealschritte s = uebersichtlinealschritte(0.5, 100, 3, 0.001, false);
    EXPECT_NEAR(s.klein, 2, 1e-9);
    EXPECT_NEAR(s.mittel, 10, 1e-9);
    EXPECT_NEAR(s.gross, 20, 1e-9);
    EXPECT_NEAR(s.p, 1, 1e-9);
    const Linealschritte zoll = uebersichtlinealschritte(0.5, 1, 5, 0.03937, false);
    EXPECT_GE(zoll.gross, 36);
    EXPECT_NEAR(zoll.klein * 16, zoll.gross, 1e-9);
}

TEST(Uebersichtmass, RulerLabelsByUnit)
{
    EXPECT_EQ(uebersichtlinealtext(2.5, 3, false), QStringLiteral("2.5").replace('.', QLocale().decimalPoint()));
    EXPECT_EQ(uebersichtlinealtext(1.23456, 5, true), QStringLiteral("1.235").replace('.', QLocale().decimalPoint()));
    const QString bruch = uebersichtlinealtext(1.5, 5, false);
    EXPECT_TRUE(bruch.contains(QStringLiteral("1/2"))) << bruch.toStdString();
    EXPECT_TRUE(bruch.startsWith(QStringLiteral("1"))) << bruch.toStdString();
}

struct Uebersicht : zdtest::Fensterprobe {
    TUebersicht *u = nullptr;

    void SetUp() override
    {
        fensteroeffnen({1200, 800}, false);
        QAction *a = f->aktion(QStringLiteral("GesamterPlan1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        u = qobject_cast<TUebersicht *>(formslot());
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(u->isVisible());
        EXPECT_EQ(uebersichtoffen, 1);
        EXPECT_TRUE(a->isChecked());
    }
    void TearDown() override
    {
        formerzeugen(QStringLiteral("-"));
        EXPECT_EQ(uebersichtoffen, 0);
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    void ziehen(Qt::MouseButton knopf, QPoint von, QPoint bis)
    {
        QTest::mousePress(u->PaintBox1, knopf, {}, von);
        QMouseEvent bewegt(QEvent::MouseMove, bis, u->PaintBox1->mapToGlobal(bis), Qt::NoButton, knopf, {});
        QApplication::sendEvent(u->PaintBox1, &bewegt);
        QTest::mouseRelease(u->PaintBox1, knopf, {}, bis);
    }
};

TEST_F(Uebersicht, TheSheetModeTakesTheSheetsProportions)
{
    blattbreite = 297;
    blatthoehe = 210;
    u->resize(u->width() - u->PaintBox1->width() + 400, u->height() - u->PaintBox1->height() + 400);
    QApplication::processEvents();
    u->anpassen();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(uebersichtzoom, 297.0 / u->PaintBox1->width());
    EXPECT_EQ(u->PaintBox1->height(), 400);
    EXPECT_EQ(u->PaintBox1->width(), 566);
    EXPECT_EQ(u->width(), 589) << "with the left ruler";
    EXPECT_DOUBLE_EQ(uebersichtversatzx, blattlinks);
}

TEST_F(Uebersicht, ARightDragInsideTheFrameMovesTheViewAnyOtherZooms)
{
    const QRectF r = u->sichtrahmen();
    const QPoint mitte = r.center().toPoint();
    const double z0 = zoomfaktor;
    const std::int32_t x0 = bildversatzx;

    // A rectangle of 1 × 100 pixels does nothing.
    ziehen(Qt::LeftButton, QPoint(10, 10), QPoint(11, 110));
    EXPECT_EQ(zoomfaktor, z0);
    EXPECT_EQ(bildversatzx, x0);

    ziehen(Qt::RightButton, mitte, mitte + QPoint(10, 0));
    EXPECT_EQ(zoomfaktor, z0);
    EXPECT_NEAR(bildversatzx - x0, 10 * uebersichtzoom, 1);

    // A left drag inside the frame zooms instead of moving.
    ziehen(Qt::LeftButton, mitte, mitte + QPoint(20, 20));
    EXPECT_NE(zoomfaktor, z0);
}

TEST_F(Uebersicht, SingleObjectsAreDrawnIntoTheOpenOverview)
{
    // A long horizontal line across the sheet, drawn by the full repaint.
    const double y = blattoben + blatthoehe / 2;
    undoschritt();
    const std::int32_t p = linieerzeugen(inzeichnung, 0, 0, blattlinks + 10, y, blattlinks + blattbreite - 10, y, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    u->PaintBox1->update();
    const QPoint auf(u->PaintBox1->width() / 2, int(std::lround((y - uebersichtversatzy) / uebersichtzoom)));
    auto schwarz = [&] {
        const QImage b = u->PaintBox1->grab().toImage();
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(b.pixel(auf + QPoint(0, dy))) < 128)
                return true;
        return false;
    };
    ASSERT_TRUE(schwarz());
    // The off phase of a blinking highlight draws the object white in the main window, and the
    // overview follows it although the object is still in the drawing.
    markerpunkteanzeige = 1;
    objektzeichnen(p, false);
    markerpunkteanzeige = 0;
    EXPECT_FALSE(schwarz());
    objektzeichnen(p, false);
    EXPECT_TRUE(schwarz());
}

TEST_F(Uebersicht, TheFirstClickAfterTheOverviewOnlyReturnsTheFocus)
{
    QWidget *flaeche = f->findChild<QWidget *>(QStringLiteral("Zeichenflaeche"));
    ASSERT_NE(flaeche, nullptr);
    u->FormDeactivate();
    EXPECT_EQ(uebersichtverlassen, 1);
    panelmauswarten = 0;
    QTest::mousePress(flaeche, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(uebersichtverlassen, 0);
    EXPECT_EQ(panelmauswarten, 0) << "swallowed";
    QTest::mousePress(flaeche, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(panelmauswarten, 1) << "the second click acts";

    // Closing clears the flag, so a click after closing acts at once.
    u->FormDeactivate();
    u->close();
    EXPECT_EQ(uebersichtverlassen, 0);
}

TEST_F(Uebersicht, KeysSetTheModifierFlagsOnlyWhenHeldAlone)
{
    // The main window sees keys first through its application-wide filter, so the overview's
    // own handler is called as its key event would.
    auto taste = [this](Qt::KeyboardModifiers m) { u->FormKeyDown(m); };
    umschalttaste = strgtaste = alttaste = 0;
    mausradwarten = 1;
    taste(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(umschalttaste, 0);
    EXPECT_EQ(strgtaste, 0);
    EXPECT_EQ(mausradwarten, 0);
    taste(Qt::ControlModifier);
    EXPECT_EQ(strgtaste, 1);
    taste(Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(umschalttaste, 1) << "only Shift, Ctrl and Alt count";
    umschalttaste = strgtaste = alttaste = 0;
}

} // namespace
