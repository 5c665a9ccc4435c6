#pragma once
// A quick double click on the drawing surface, for tests of the real window. QTest spaces its
// clicks 500 ms apart, so the two presses are sent by hand with time stamps 120 ms apart.
#include "interaction/flaechenereignisse.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>

namespace zdtest {

// Ends a pending single click, as its timer would.
inline void doppelklickabwarten()
{
    while (doppelklickwartet())
        doppelklickfristabgelaufen();
}

// `t0` starts the time stamps; `vorjedem` runs before each of the four events.
inline void doppelklick(QWidget *flaeche, QPoint p, quint64 t0 = 1000000, const std::function<void()> &vorjedem = {})
{
    QTest::mouseMove(flaeche, p);
    doppelklickabwarten();
    const std::pair<QEvent::Type, int> folge[] = {{QEvent::MouseButtonPress, 0},
                                                  {QEvent::MouseButtonRelease, 40},
                                                  {QEvent::MouseButtonPress, 120},
                                                  {QEvent::MouseButtonRelease, 160}};
    for (const auto &[art, ms] : folge) {
        if (vorjedem)
            vorjedem();
        QMouseEvent e(art, QPointF(p), flaeche->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(t0 + ms);
        QCoreApplication::sendEvent(flaeche, &e);
    }
    doppelklickabwarten();
}

} // namespace zdtest
