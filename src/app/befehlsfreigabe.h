#pragma once
// Which commands of the main window are enabled: four routines that follow the selection and
// single-object point editing, and the 100 ms refresh on Timer6 of what follows the clipboard,
// the undo counters, the layer protection and the kinds of objects in the visible drawing.
#include <cstdint>

class TFenster;

// Builds the undo and redo buttons with their counters and starts Timer6.
void befehlsfreigabeerstellen(TFenster *f);

void bereichsfunktionen_aktiv();
void bereichsfunktionen_inaktiv();
void einzelelementfunktionen_aktiv();
void einzelelementfunktionen_inaktiv();
// One tick of Timer6, with a walk over the objects for the kinds of the visible drawing.
void Timer6Timer();
// The tick the timer runs: the walk is left out while nothing happened since the last one (no
// input but mouse moves without a button, none of the program's timers, queued calls or
// sockets, no drawing run, and the list's counters, the view, the display switches and the
// layer tables as they were); the states are the walk's.
void Timer6Takt();
// After a paint of the surface: a tick of Timer6 due now is due one interval later instead,
// so its walk over the drawing does not hold up the window's answer behind the picture. Twice
// at most between two ticks, so the states still follow while the surface paints all the time.
// The tick that may wait no more leaves the cells a large read or paste left waiting to the
// timer's next tick.
void Timer6nachbild();
// How many walks for the kinds the ticks have made.
std::uint64_t artendurchlaeufebisher();
