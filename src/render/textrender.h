#pragma once
// Texts and comments.
#include <QString>
#include <cstdint>

#include "render/leinwand.h"

// Insertion point and frame corners in canvas pixels; width and size already divided by the
// zoom; the lines stand in the text buffers.
void textzeichnen(Leinwand &c, std::uint8_t zeilenanzahl, double x, double y, double x1, double y1,
                  double x2, double y2, double x3, double y3, double x4, double y4, double breite,
                  std::uint8_t ausrichtung, const QString &fontname, double hoehe, float winkel,
                  std::int32_t farbe, std::int32_t hintergrund, std::uint8_t stilbyte1);
