#pragma once
// Mouse-down, mouse-move and mouse-up on the drawing surface: the freehand tools, the
// middle-button pan, the arrow tool's double click, and the dispatch of every other event by
// tool code and click phase to the engines (werkzeugtabelle.h).
#include "interaction/oberflaechendienste.h"

#include <QObject>
#include <Qt>
#include <cstdint>

struct Mausereignis {
    QObject *sender = nullptr;
    Qt::MouseButton knopf = Qt::NoButton;     // the button that changed (none for a move)
    Qt::MouseButtons knoepfe = Qt::NoButton;  // the buttons held after the event
    Qt::KeyboardModifiers tasten = Qt::NoModifier;
    int x = 0;
    int y = 0;
    std::int64_t zeit = 0;                    // event timestamp in milliseconds
};

// The surface's handlers (TFenster.ZeichenflaecheMouseDown and so on). A second press of a
// double click may arrive as a plain press or as the window system's double-click event; both
// go to ZeichenflaecheMouseDown.
void ZeichenflaecheMouseDown(const Mausereignis &e);
void ZeichenflaecheMouseMove(const Mausereignis &e);
void ZeichenflaecheMouseUp(const Mausereignis &e);

// The double click of the arrow tool: the release must follow the press within 150 ms and the
// next press the release within 250 ms. Until that is decided the press and the events after
// it wait; a double click replaces the first press's normal click.
constexpr std::int64_t kDoppelklickLoslassen = 150;
constexpr std::int64_t kDoppelklickZweiterDruck = 250;
// Called by the window's timer when a window of the double-click test passed without an event.
void doppelklickfristabgelaufen();
// True while a press of the arrow tool waits for the double-click decision; the window starts
// its timer with the returned interval after every surface event (0 = no timer needed).
bool doppelklickwartet();
std::int64_t doppelklickfrist();

// Back to no pending press (tests and a new drawing).
void flaechenereignissezuruecksetzen();

// Records one freehand point; false once the point buffer is full (the stroke ends there).
bool freihandpunkt(double x, double y);

// The surface cursor for the current tool at a surface position; blattkante tells whether the
// position lies on a sheet edge in layout mode.
Flaechencursor flaechencursorform(int x, int y, bool *blattkante = nullptr);
// Shows the current tool's cursor at once while the pointer rests on the surface (a started
// tool would otherwise show its cursor only at the next move).
void flaechencursoraktualisieren();
