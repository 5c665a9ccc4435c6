#pragma once
// The main window's colour palette with its two colour panels, the "2farbig" switch, the
// palette files, the gradient preview of the gradient palette, and the pen presets of the
// quick-access form.
#include <QPoint>
#include <cstdint>

class TFenster;

// The second colour of new dimensions, which only the colour panels show and keep.
extern std::int32_t masszweitfarbe;

// Builds the palette, its buttons and the gradient preview and wires the colour panels.
void farbpaletteerstellen(TFenster *f);

// Adapts the panels to the active tool palette and repaints the palette.
void refreshpalette();
// Repaints the 45 swatches.
void palettezeichnen();
// The swatch under a point of the palette box (1..45).
int palettenindex(int y);
// A press on the palette box at (x, y) with the left (true) or right button.
void palettenklick(int x, int y, bool links);

// Repaints the gradient preview of the text editor when it shows, else of the gradient
// information form when that shows, else of the gradient palette.
void verlaufberechnen();
// The gradient panel or the text editor's gradient shows.
bool verlaufsvorschaugezeigt();

// Releases the pen-preset buttons of the quick-access form: a pen, style or line-end choice
// no longer matches a preset.
void resetstifte();
