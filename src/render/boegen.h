#pragma once
// Arcs, circles and ellipses in every line style, outlined or filled.
#include <QString>
#include <cstdint>

#include "render/leinwand.h"

void bogenzeichnen(Leinwand &c, std::int16_t stift, double cx, double cy, double rx, double ry,
                   float start, float ende, float achse, std::int16_t stil, std::int32_t farbe,
                   const QString &schraffur, std::uint8_t rand, std::int32_t randfarbe,
                   std::uint8_t transparenz);
