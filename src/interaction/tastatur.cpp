#include "interaction/tastatur.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/nachbarzustand.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/ansicht.h"
#include "render/overlays.h"
#include "render/rendercontext.h"
#include "render/zeichenflaeche.h"

#include <QCursor>
#include <algorithm>

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }

Qt::KeyboardModifiers modifikatoren(Qt::KeyboardModifiers m)
{
    return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

void rufen(const Handler &h)
{
    if (h)
        h();
}

enum class Aktion { Keine, Links, Rechts, Hoch, Runter, LinksHoch, RechtsHoch, LinksRunter, RechtsRunter,
                    AllesZeigen, Vergroessern, Verkleinern, MausVergroessern, MausVerkleinern, F8,
                    NaechsteEbene, VorigeEbene };

Aktion aktion(const Tastenereignis &e)
{
    const bool block = e.tasten & Qt::KeypadModifier;
    switch (e.taste) {
    case Qt::Key_Left: return Aktion::Links;
    case Qt::Key_Right: return Aktion::Rechts;
    case Qt::Key_Up: return Aktion::Hoch;
    case Qt::Key_Down: return Aktion::Runter;
    case Qt::Key_F8: return Aktion::F8;
    default: break;
    }
    if (block) {
        switch (e.taste) {
        case Qt::Key_4: return Aktion::Links;
        case Qt::Key_6: return Aktion::Rechts;
        case Qt::Key_8: return Aktion::Hoch;
        case Qt::Key_2: return Aktion::Runter;
        case Qt::Key_7: case Qt::Key_Home: return Aktion::LinksHoch;
        case Qt::Key_9: return Aktion::RechtsHoch;
        case Qt::Key_1: case Qt::Key_End: return Aktion::LinksRunter;
        case Qt::Key_3: return Aktion::RechtsRunter;
        case Qt::Key_0: case Qt::Key_Insert: return Aktion::AllesZeigen;
        case Qt::Key_Plus: return Aktion::Vergroessern;
        case Qt::Key_Minus: return Aktion::Verkleinern;
        case Qt::Key_Asterisk: return Aktion::MausVergroessern;
        case Qt::Key_Slash: return Aktion::MausVerkleinern;
        // Without NumLock the keypad's 9 and 3 are Page Up and Page Down.
        case Qt::Key_PageUp: return Aktion::RechtsHoch;
        case Qt::Key_PageDown: return Aktion::RechtsRunter;
        default: return Aktion::Keine;
        }
    }
    if (e.taste == Qt::Key_PageUp)
        return Aktion::NaechsteEbene;
    if (e.taste == Qt::Key_PageDown)
        return Aktion::VorigeEbene;
    return Aktion::Keine;
}

bool istmodifikatortaste(int taste)
{
    return taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Alt || taste == Qt::Key_Meta
           || taste == Qt::Key_AltGr || taste == Qt::Key_CapsLock || taste == Qt::Key_NumLock;
}

void f8()
{
    if (werkzeug == wzMakropunkt && makroeingabe && makrowerkzeug != 5) {
        makrowerkzeug = static_cast<std::int16_t>(makrowerkzeug >= 4 ? 0 : makrowerkzeug + 1);
        d().neuzeichnen();
    } else if (werkzeug == wzAuswahlverschieben) {
        d().pfeilgummiband2();
        gummibandvergessen();
        griffwechsel = 1;
        Mausereignis e;
        e.sender = hauptzeichenflaeche;
        e.x = mausx;
        e.y = mausy;
        ZeichenflaecheMouseMove(e);
    }
}

void rollen(const Tastenereignis &e)
{
    tastegedrueckt = 1;
    mausradwarten = 0;
    (void)QCursor::pos(); // cursorposition: read for the wheel's zoom about the cursor
    const int hschritt = std::max(1, zd::roundToInt(d().flaechenbreite() * zoomfaktor / 8));
    const int vschritt = std::max(1, zd::roundToInt(d().flaechenhoehe() * zoomfaktor / 8));
    const Aktion a = aktion(e);
    renderkontext().pause(100);
    int dx = 0, dy = 0;
    switch (a) {
    case Aktion::Links: dx = -1; break;
    case Aktion::Rechts: dx = 1; break;
    case Aktion::Hoch: dy = -1; break;
    case Aktion::Runter: dy = 1; break;
    case Aktion::LinksHoch: dx = -1, dy = -1; break;
    case Aktion::RechtsHoch: dx = 1, dy = -1; break;
    case Aktion::LinksRunter: dx = -1, dy = 1; break;
    case Aktion::RechtsRunter: dx = 1, dy = 1; break;
    case Aktion::AllesZeigen: d().alleszeigen(); mausbewegungsperre = 1; return;
    case Aktion::Vergroessern: ansichtvergroessern(); cursorclip(true); mausbewegungsperre = 1; return;
    case Aktion::Verkleinern: ansichtverkleinern(); mausbewegungsperre = 1; return;
    case Aktion::MausVergroessern: mausvergroessern(1.414); mausbewegungsperre = 1; return;
    case Aktion::MausVerkleinern: mausverkleinern(1.414); mausbewegungsperre = 1; return;
    case Aktion::F8: f8(); return;
    case Aktion::NaechsteEbene: d().naechsteebene(); return;
    case Aktion::VorigeEbene: d().vorigeebene(); return;
    case Aktion::Keine: return;
    }
    if (dx)
        d().hscrollsetzen(d().hscrollposition() + dx * hschritt);
    if (dy)
        d().vscrollsetzen(d().vscrollposition() + dy * vschritt);
    mausbewegungsperre = 1;
}

} // namespace

void escapetaste()
{
    if (feldeingabeaktiv) {
        d().feldzuruecksetzen();
        feldeingabeaktiv = 0;
        d().setdummyfocus();
        return;
    }
    if (d().transformabbrechen()) {
        gummibandvergessen();
        return;
    }
    if (duplizierenaktiv) {
        duplizierenaktiv = 0;
        return;
    }
    if (eingabeschritt1 == 1 && (werkzeug == wzHilfsliniehorizontal || werkzeug == wzHilfslinievertikal))
        rufen(werkzeugmodul(Modul::linien).abbruch);
    if (werkzeug != wzMakropunkt && werkzeugzaehler == 0 && eingabeschritt1 == 1)
        pfeilaktiv();
    switch (werkzeug) {
    case wzPolygonzug: // the polygon chain is finished as by the right button
    case wzSpline:
    case wzMakropunkt:
        rufen(werkzeugmodul(Modul::linien).abbruch);
        break;
    case wzMasskette:
        rufen(werkzeugmodul(Modul::messen).abbruch);
        break;
    case wzFlaechenpolygon:
    case wzFlaechenspline:
        rufen(werkzeugmodul(Modul::flaechen).abbruch);
        break;
    case wzWandzug: {
        const Werkzeugmodul &w = werkzeugmodul(Modul::wand);
        rufen(w.rechtsabbruch ? w.rechtsabbruch : w.abbruch);
        break;
    }
    case wzZoom:
    // the arrow tool's drags and two-click codes end through its abort, so the release that
    // follows completes nothing and the plain arrow tool is back
    case wzSkalierenuntenlinks: case wzSkalierenobenlinks: case wzSkalierenuntenrechts: case wzSkalierenobenrechts:
    case wzSkalierenobenmitte: case wzSkalierenuntenmitte: case wzSkalierenlinksmitte: case wzSkalierenrechtsmitte:
    case wzAuswahlverschieben:
    case wzPolygonauswahl: case wzEigenschaftenuebertragen: case wzParalleldrehen: case wzSpiegelnohnekopie:
    case wzSpiegelnmitkopie: case wzGriffziehen:
        rufen(werkzeugmodul(Modul::pfeil).abbruch);
        break;
    default:
        clr();
        // Back to the first phase means no later phase either: a drag the key ended must not be
        // completed by the release that follows.
        eingabeschritt1 = 1;
        eingabeschritt2 = eingabeschritt3 = eingabeschritt4 = eingabeschritt5 = 0;
        if (werkzeugzaehler > 0) {
            d().neuzeichnen();
            werkzeugzaehler = 0;
        }
    }
}

void FormKeyDown(const Tastenereignis &e)
{
    const Qt::KeyboardModifiers m = modifikatoren(e.tasten);
    umschalttaste = m == Qt::ShiftModifier;
    strgtaste = m == Qt::ControlModifier;
    alttaste = m == Qt::AltModifier;
    if ((e.taste == Qt::Key_Return || e.taste == Qt::Key_Enter) && d().koordinatenpanelsichtbar()) {
        d().koordinatenpanelok();
        return;
    }
    if (e.taste == Qt::Key_Space) {
        variantenweiterschalten();
        return;
    }
    if (e.taste == Qt::Key_Escape) {
        escapetaste();
        return;
    }
    if (istmodifikatortaste(e.taste) || e.wiederholung || tastegedrueckt || !d().dummyhatfokus())
        return;
    rollen(e);
}

void FormKeyPress(const Tastenereignis &)
{
    if (d().dummyhatfokus()) {
        mausradwarten = 0;
        (void)QCursor::pos();
    }
}

void FormKeyUp(const Tastenereignis &e)
{
    const Qt::KeyboardModifiers m = modifikatoren(e.tasten);
    if (m != Qt::ShiftModifier)
        umschalttaste = 0;
    if (m != Qt::AltModifier)
        alttaste = 0;
    if (m != Qt::ControlModifier)
        strgtaste = 0;
    if (!e.wiederholung)
        tastegedrueckt = 0;
}
