#pragma once
// The menu "B&itmaps", the mask panel of the bitmap palette, the colour edits of "Farben
// bearbeiten", the bitmap engine and the tint hooks of the renderer.
class TFenster;

void bitmapanbindungerstellen(TFenster *f);
// Enables the picture functions when exactly one bitmap, pixel-fill or metafile object is
// selected, and disables them otherwise ("Farben bearbeiten" keeps its state then).
void bitmapfunktionenschalten(TFenster *f);
// Exactly one picture object (bitmap, pixel fill, metafile) is selected.
bool einzelnesbild();
