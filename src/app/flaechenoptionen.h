#pragma once
// The area palette's controls the area engine reads when it creates an area: the front or back
// toggle, the transparency track bar, the hatch angle, the texture library list and its factor,
// the typed radius, the construction panels' distances and counts; and the menu command "&Freihandlinien...".
class TFenster;

// Builds them into the palettes and side panels; called once after the palettes exist.
void flaechenoptionenerstellen(TFenster *f);

// "&Freihandlinien...": the freehand options, modal; then a full redraw.
void freihandlinienzeigen(TFenster *f);
// The freehand form's help is the window's.
void freihandformhilfeanbinden(TFenster *f);
