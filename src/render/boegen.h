#pragma once
// Arcs, circles and ellipses in every line style, outlined or filled.
#include <QPolygon>
#include <QString>
#include <cstdint>

#include "render/leinwand.h"

void bogenzeichnen(Leinwand &c, std::int16_t stift, double cx, double cy, double rx, double ry,
                   float start, float ende, float achse, std::int16_t stil, std::int32_t farbe,
                   const QString &schraffur, std::uint8_t rand, std::int32_t randfarbe,
                   std::uint8_t transparenz);

// The chord ends of a small thin solid arc on the canvas, as bogenzeichnen finds them, those
// that repeat the one before left out: n points, each differing from the one before (the
// chords that set pixels run between them); wiederholt when the last chord end left out was
// the last of all.
struct Bogensehnen {
    static constexpr int kHoechstens = 64;
    int n = 0;
    bool wiederholt = false;
    int x[kHoechstens], y[kHoechstens];
};
// False, with nothing found, for an arc of more chords or far out: bogensehnen has those.
// Outside a macro's drawing, which draws coarser chords; safe on any thread.
bool kleinebogensehnen(double cx, double cy, double rx, double ry, float start, float ende, float achse,
                       Bogensehnen &s);

// The canvas points of the chord chain a thin solid arc is drawn as (no centre mark, no macro
// drawing): successive points differ but for the last, which may repeat the one before. Valid
// until the next call.
const QPolygon &bogensehnen(double cx, double cy, double rx, double ry, float start, float ende, float achse);
