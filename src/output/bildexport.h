#pragma once
// The picture export: the drawing rendered into the off-screen picture at the export size
// (the surface, a fixed or free pixel size with the visible part fitted in, or the whole sheet
// at a resolution), encoded and written under the name the user gives.
#include "output/bildkodierung.h"

#include <QImage>
#include <QString>
#include <cstdint>

/// the export size in pixels; both 0 mean the drawing surface's size
extern std::int32_t bitmapbreite, bitmaphoehe;
/// format index chosen at OK (0 BMP, 1 GIF, 2 JPG, 3 PNG)
extern std::uint8_t bildformat;

// Renders the drawing into the off-screen picture at its current size with the view's zoom
// and offsets.
void exportbildzeichnen();
// Sizes the off-screen picture, sets the zoom (sheet mode or fitted), renders, and restores
// the view: the rendered picture.
QImage exportbilderzeugen(bool alsblatt);

// The size colour of a sheet export: black below 16,793,600 bytes, orange below 67,108,864,
// red from there on.
QColor bildgroessenfarbe(std::int32_t breite, std::int32_t hoehe);

// Asks for the file and writes it; the extension of the chosen name decides the encoder.
struct Bildexportwahl {
    bool alsblatt = false;
    int farben = 0, qualitaet = 0;
    bool transparent = false;
    int dpi = 0; // the sheet's resolution, which the file then states (else the screen's 96 dpi)
};
void bildexportieren(const Bildexportwahl &wahl);
// The format an extension (".BMP", ".jpg", ...) writes; false for any other.
bool formatausendung(const QString &endung, Bildformat &format);
