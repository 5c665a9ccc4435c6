#include <gtest/gtest.h>

#include "common/programmzustand.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

TEST(Programmzustand, TheResetLetsGoOfHeldKeysAndButtons)
{
    QWidget w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mousePress(&w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {10, 10});
    ASSERT_EQ(QApplication::keyboardModifiers(), Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(QApplication::mouseButtons(), Qt::LeftButton);
    zdtest::programmzuruecksetzen();
    EXPECT_EQ(QApplication::keyboardModifiers(), Qt::NoModifier);
    EXPECT_EQ(QApplication::mouseButtons(), Qt::NoButton);
    // the next press is a press of its own, not part of a drag left over
    QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, {20, 20});
    EXPECT_EQ(QApplication::mouseButtons(), Qt::NoButton);
}
