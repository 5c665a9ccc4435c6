#pragma once
// Interpolating cubic splines and B-spline curves from the shared point buffers.
#include <QString>
#include <cstdint>
#include <vector>

#include "render/leinwand.h"

struct Splinesegment {
    long double a, b, c, d;
};

// Coefficients of the natural cubic spline through y[0..r] at the parameters 0..r.
void splinekoeffizienten(const std::vector<long double> &y, std::vector<Splinesegment> &k);
long double splinewert(const std::vector<Splinesegment> &k, long double x);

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
