#include <gtest/gtest.h>

#include "platform/farbe.h"
#include "render/zeichenflaeche.h"

#include <QScreen>
#include <QTest>

namespace {

// A held surface leaves the window's picture of it as it was and paints once the events run
// after the hold, without being asked again; where the window has kept no picture of it at the
// window's size, it paints in spite of the hold.
TEST(Zeichenflaeche, AHeldPaintKeepsTheShownPictureAndComesAgainAfterTheHold)
{
    QWidget fenster;
    fenster.resize(220, 170);
    auto *z = new Zeichenflaeche(&fenster);
    z->setGeometry(10, 10, 200, 150);
    z->leinwand().setGroesse(QSize(200, 150));
    const auto malen = [z](zd::Farbe farbe) { z->leinwand().fuellen(QRect(0, 0, 200, 150), farbe); };
    const auto gezeigt = [&] {
        return fenster.screen()->grabWindow(fenster.winId(), 110, 85, 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
    };
    malen(zd::rgbFarbe(255, 0, 0));
    z->anhalten(true);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    EXPECT_EQ(gezeigt(), 0xFF0000u) << "a surface never shown";

    malen(zd::rgbFarbe(0, 0, 255));
    z->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(gezeigt(), 0xFF0000u) << "held";
    z->anhalten(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gezeigt() == 0x0000FFu; })) << "after the hold";

    // A larger window: everything is painted anew.
    z->anhalten(true);
    malen(zd::rgbFarbe(0, 255, 0));
    fenster.resize(260, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gezeigt() == 0x00FF00u; })) << "at a new window size";
    z->anhalten(false);
}

} // namespace
