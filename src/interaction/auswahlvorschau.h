#pragma once
// Where the selection would go: each selected object's outline under the pending transform
// (core/transformzustand.h), drawn straight onto the drawing surface in XOR, so the same call
// with the same values erases it again.
#include <QObject>
#include <cstdint>

#include "platform/leinwand.h"

// The selection (and, while a move of partly selected objects runs, their points inside the
// drawn-up frame) under the pending transform, every outline shifted by (dx, dy) pixels. Sets
// the white XOR pen itself unless a macro waits for input; in the timing run it draws nothing.
void auswahltransformvorschau(QObject *sender, double dx, double dy);
// The selected objects' outlines shifted by (dx, dy), untransformed, with the pen the caller set.
void auswahlumrissezeichnen(QObject *sender, double dx, double dy);
// The four edges of the selection extents under the pending transform, in the white XOR pen.
void auswahlrahmenvorschau(QObject *sender);

// The drawing pieces, in drawing coordinates mapped with the pixel offsets (dx, dy).
void vorschaustrecke(zd::Leinwand &c, double x1, double y1, double x2, double y2, double dx, double dy);
void vorschaubogen(zd::Leinwand &c, double mx, double my, double r1, double r2, float start, float ende,
                   float achse, double dx, double dy);
// The closed polygon of punktex/punktey 1 .. n.
void vorschaupolygon(zd::Leinwand &c, std::int32_t n, double dx, double dy);
// The curve over punktex/punktey 1 .. n: through the points (art 1) or controlled by them.
void vorschaukurve(zd::Leinwand &c, std::int32_t n, std::uint8_t art, double dx, double dy);

// One run of the selection preview in timing mode on the drawing surface: the milliseconds it
// took; the surface keeps its pen and brush.
std::int64_t auswahlvorschaudauer();

