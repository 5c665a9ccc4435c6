#include "common/programmzustand.h"

#include "platform/dialoge.h"
#include "platform/uhr.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <vector>

namespace zdtest {

namespace {

std::vector<Ruecksetzer> &ruecksetzer()
{
    static std::vector<Ruecksetzer> r;
    return r;
}

// The keys and buttons of a test's last input stay the application's state, which commands
// read: a Shift left held makes the next test's button click its Shift variant.
void eingabeloslassen()
{
    const Qt::MouseButtons gedrueckt = QGuiApplication::mouseButtons();
    const bool tasten = QGuiApplication::keyboardModifiers() != Qt::NoModifier;
    if (gedrueckt == Qt::NoButton && !tasten)
        return;
    QWindow fenster; // never shown: its events only carry the released state
    fenster.resize(1, 1);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (gedrueckt & b)
            QTest::mouseRelease(&fenster, b);
    if (tasten)
        QTest::keyRelease(&fenster, Qt::Key_Shift);
}

} // namespace

bool ruecksetzereintragen(Ruecksetzer r)
{
    ruecksetzer().push_back(r);
    return true;
}

void programmzuruecksetzen()
{
    zd::setDialoge(nullptr);
    zd::setDialogEltern(nullptr);
    // also after a test that failed with the clock held
    zd::uhr::freigeben();
    eingabeloslassen();
    for (Ruecksetzer r : ruecksetzer())
        r();
}

} // namespace zdtest
