#pragma once
// Lines and arcs drawn as if sketched by hand (styles 10, 41, 42).
#include <cstdint>

#include "render/leinwand.h"

void freihandliniezeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2,
                           double y2, std::uint8_t stil, std::int32_t farbe);
void freihandbogenzeichnen(Leinwand &c, std::uint8_t stift, std::int32_t farbe, std::uint8_t stil,
                           double cx, double cy, double rx, double ry, float start, float ende,
                           float achse);

// The random source of the freehand styles: Random(n) gives 0 .. n − 1. Seeded from the
// clock at every call unless a test fixes the sequence.
int freihandzufall(int n);
void freihandzufallfestlegen(bool fest, unsigned saat = 0);
