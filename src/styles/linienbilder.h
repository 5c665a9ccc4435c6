#pragma once
// Pictures of line styles as the choosers, the visibility list and the line-style dialog show
// them: one horizontal segment across a white box, drawn at 0.125 mm per pixel.
#include <QImage>
#include <cstdint>

// stift 99 is the picture pen, 98 the dialog's wider preview pen.
QImage linienbild(int code, int breite, int hoehe, std::uint8_t stift = 99);
