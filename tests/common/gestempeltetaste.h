#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zdtest {

// A key pressed and released at the given stamp of the window system's clock.
inline void gestempeltetaste(QWidget *w, Qt::Key k, const QString &text, quint64 stempel)
{
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, k, Qt::NoModifier, text);
        e.setTimestamp(stempel);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace zdtest
