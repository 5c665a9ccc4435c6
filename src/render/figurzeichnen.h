#pragma once
// The full redraw of the drawing surface, buffered through the back buffer or direct.
#include "platform/leinwand.h"

// Draws sheet, objects, frame, grid, marks and rulers onto the surface canvas `flaeche`
// (through `puffer` in buffered mode) of the given size.
void figurzeichnen(zd::Leinwand &flaeche, zd::Leinwand &puffer, int breite, int hoehe);

// The same for the main window's own surface and back buffer.
void figurzeichnen();

// The sheet frame with its binding margin and the fold ticks, in drawing coordinates.
struct Faltmarke {
    double x1, y1, x2, y2;
};
void blattrahmenpunkte(double links, double oben, double breite, double hoehe, bool heftrand,
                       double rahmen[5][2]);
void faltmarken(double links, double oben, double breite, double hoehe, bool heftrand,
                std::vector<Faltmarke> &marken);

// The grid as black pixels, anchored at the reference point and turned by the grid angle.
void rasterpunktezeichnen(zd::Leinwand &c, int breite, int hoehe);
