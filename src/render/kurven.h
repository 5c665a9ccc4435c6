#pragma once
// Interpolating cubic splines and B-spline curves from the shared point buffers.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/geometrie.h"
#include "render/leinwand.h"

// n points of punktex/punktey; kind 1 through the points, 0 controlled by them (order k).
void kurvezeichnen(Leinwand &c, std::int32_t n, std::int32_t ordnung, std::int16_t stift,
                   std::int16_t stil, std::int32_t farbe, const QString &schraffur,
                   std::uint8_t rand, std::int32_t randfarbe, std::uint8_t transparenz,
                   std::uint8_t art);
void splinezeichnen(Leinwand &c, std::int32_t n, std::int32_t ordnung, std::int16_t stift,
                    std::int16_t stil, std::int32_t farbe, const QString &schraffur,
                    std::uint8_t rand, std::int32_t randfarbe, std::uint8_t transparenz,
                    std::uint8_t art);
void bezierzeichnen(Leinwand &c, std::int16_t stift, double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, std::int16_t stil,
                    std::int32_t farbe, const QString &schraffur, std::uint8_t rand,
                    std::int32_t randfarbe, std::uint8_t transparenz);
