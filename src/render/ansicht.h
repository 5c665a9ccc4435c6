#pragma once
// The view of the drawing surface: fitting the sheet, the drawing or a window, zoom steps about
// the centre or the cursor, centring, the scroll bars and the origin mark. Every change ends in
// the full redraw; pending tool input keeps its place in the drawing.
#include <QString>
#include <cstdint>
#include <functional>

/// zoom before the last zoom step
extern double altzoomfaktor;
/// 1 while the program itself sets the scroll bars
extern std::uint8_t scrollbarsperre;
/// wheel bookkeeping
extern std::uint8_t mausradzoomaktiv;
extern std::int64_t mausradzeit;

// The main surface's size in pixels, 1 without a surface.
int hauptflaechenbreite();
int hauptflaechenhoehe();

// What the view reaches outside the renderer; installed by app/darstellungsanbindung.cpp.
struct Ansichtdienste {
    std::function<int()> breite = [] { return hauptflaechenbreite(); }; // surface width W in pixels
    std::function<int()> hoehe = [] { return hauptflaechenhoehe(); };   // surface height H
    std::function<void(int, int, int, int)> hscrollbarsetzen = [](int, int, int, int) {}; // position, page, large, small
    std::function<void(int, int, int, int)> vscrollbarsetzen = [](int, int, int, int) {};
    std::function<void()> neuzeichnen = [] {};                         // the full redraw
    std::function<void()> freieansicht = [] {};                        // tab 0 and "Freie Ansicht"
    std::function<bool()> ansichtwirdgesetzt = [] { return false; };   // a named view is being applied
    std::function<bool(int &, int &)> cursoraufflaeche = [](int &, int &) { return false; }; // the mouse cursor in surface pixels
    std::function<void(int, int)> cursorsetzen = [](int, int) {};      // moves the mouse cursor (surface pixels)
    std::function<bool()> verschiebeschnell = [] { return false; };    // the picture may be shifted instead of redrawn
    std::function<void(int)> bildverschieben = [](int) {};             // shift the drawn picture by d pixels (x)
    std::function<void(int)> bildverschiebeny = [](int) {};
};
Ansichtdienste &ansichtdienste();

void blatteinpassen();
// The same without the full redraw, for a caller that redraws right after (opening a drawing).
void blatteinpassenohneneuzeichnen();
void ansichtvergroessern();
void ansichtverkleinern();
void mausvergroessern(double faktor);
void mausverkleinern(double faktor);
void fensterzoomen(double x1, double y1, double x2, double y2);
// Fits the rectangle that ausdehnung gives (the extents of what is to be shown, false when
// nothing is) widened by 10 units; the sheet widened by 10 when nothing is. Pending tool input
// keeps its place.
void zeichnungeinpassen(const std::function<bool(double &, double &, double &, double &)> &ausdehnung);
void zentriere(double x, double y);
void scrollbarsaktualisieren();
void verschiebepunkteskalieren(float faktor);
// Change events of the scroll bars, with the bar's new position.
void hscrollbarchange(int position);
void vscrollbarchange(int position);
// Draws the origin mark onto the back buffer (buffered mode) or the surface.
void nullpunktzeichnen();
