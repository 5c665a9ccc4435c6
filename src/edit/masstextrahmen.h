#pragma once
// The frame of a dimension's value text as it stands on the surface at the current zoom.
#include <QString>
#include <cstdint>

// Leaves the closed frame (5 points, stored coordinates) in punktex/punktey; getbemassung must
// have run for the same dimension just before.
void masstextrahmenberechnen(std::uint8_t art, double x1, double y1, double x2, double y2,
                             double x3, double y3, double x4, double y4);

// Width and height in pixels of a text in the dimension font of the given pixel height.
void masstextmessen(const QString& schrift, int hoehe, const QString& text, int& breite,
                    int& texthoehe);

// Fixed-point value (× 10000) written with the shortest decimal text after rounding to the
// number of decimals of the format (0 .. 3; others keep four), with the system's separator.
QString massdezimaltext(std::int64_t wert, int darstellung);
