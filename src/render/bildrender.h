#pragma once
// Pictures of bitmap and pixel-fill objects, and the metafile player.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>

#include "render/leinwand.h"

// Maps the picture onto the parallelogram P1 (top left), P2 (top right), P3 (bottom left).
// position: the object (selection, layer and mask are looked up by it), 0 for a page picture.
void bitmapzeichnen(Leinwand &c, std::int32_t position, double x1, double y1, double x2, double y2,
                    double x3, double y3, QImage &bild, std::uint8_t transparent,
                    std::int32_t transparentfarbe);
// The picture stretched onto the printer page into the rectangle (printer pixels).
void bitmapdrucken(Leinwand &c, const QImage &bild, int links, int oben, int rechts, int unten);
// Blends the picture at (x, y) by the red channel of the mask (m/256 of the picture).
void alphablenden(Leinwand &c, int x, int y, const QImage &bild, const QImage &maske);

// Plays the stored metafile bytes (WMF or EMF) into the rectangle; false when they are no
// metafile this player reads (nothing is drawn then).
bool metafileabspielen(Leinwand &c, const QByteArray &metafile, const QRect &ziel);
// The natural size of a metafile in hundredths of a millimetre: an EMF's frame, or a placeable
// WMF's box at its units per inch; false for bytes that carry no size.
bool metafilegroesse(const QByteArray &metafile, double &breite, double &hoehe);

// Tint a picture in the selection colour and turn it pale grey; installed by
// app/darstellungsanbindung.cpp with the raster-image module's routines. Without them pictures
// keep their colours.
void bildunveraendert(QImage &bild);
extern void (*bitmapmarkierenhook)(QImage &bild);
extern void (*bitmapausgrauenhook)(QImage &bild);
