#pragma once
// Pictures of bitmap and pixel-fill objects, and the metafile player.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>

#include "render/leinwand.h"

// Maps the picture onto the parallelogram P1 (top left), P2 (top right), P3 (bottom left).
void bitmapzeichnen(Leinwand &c, std::int32_t position, double x1, double y1, double x2, double y2,
                    double x3, double y3, QImage &bild, std::uint8_t transparent,
                    std::int32_t transparentfarbe);
// Plays the stored metafile bytes into the rectangle.
void metafileabspielen(Leinwand &c, const QByteArray &metafile, const QRect &ziel);

// Tints a picture in the selection colour (the raster-image module installs it).
extern void (*bitmapmarkierenhook)(QImage &bild);
