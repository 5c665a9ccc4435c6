#pragma once
// Straight segments in every line style, and the symbol stations that arcs and curves share.
#include <cstdint>

#include "render/leinwand.h"

// One segment in canvas pixels with a pen number, a line-style code and a colour.
void liniezeichnen(Leinwand &c, std::uint8_t stift, double x1, double y1, double x2, double y2,
                   std::int16_t stil, std::int32_t farbe);
// The pixel width a pen draws a line style with in the current render.
int stiftbreitepixel(std::uint8_t stift, std::int16_t stil);
// Style 11 along a segment and along an arc (angles in degrees).
void kreiskettezeichnen(Leinwand &c, std::int32_t durchmesser, double x1, double y1, double x2,
                        double y2);
void bogenkreiskettezeichnen(Leinwand &c, std::int32_t durchmesser, double cx, double cy,
                             double rx, double ry, float start, float ende, float achse);

namespace zd::symbol {

// The offsets P1..P37 of one station direction, in whole pixels (index 0 unused).
struct Versaetze {
    int x[38];
    int y[38];
};
// a: direction in degrees (counter-clockwise, y up); q: station size.
void versaetzeberechnen(float a, float q, int stil, Versaetze &v);
// Draws element `code` at pos with the current pen (its width and colour already set).
void elementzeichnen(Leinwand &c, int posx, int posy, const Versaetze &v, float q,
                     std::uint16_t code, std::uint16_t vorher, std::uint16_t nachher,
                     std::int32_t farbe);
// The brush element `code` leaves set, as elementzeichnen sets it for its filled parts; an
// element without one leaves the brush as it was.
void elementpinsel(Leinwand &c, std::uint16_t code, std::int32_t farbe);
// Position shift of styles drawn beside the line (P7 or P3), none with pen 99 on segments.
void stationsversatz(int stil, const Versaetze &v, int &x, int &y);
// Next code of the element after w (1..12), for the stroke rules; 0 for user styles.
std::uint16_t naechstercode(int stil, int w);

// A walk of stations or dashes stops after this many steps, so that a tiny station size or
// a pattern without length cannot hold up the redraw.
inline constexpr int kSchrittgrenze = 100000;

} // namespace zd::symbol

// The circle-chain brush, 8 × 8 pixels.
const QImage &kreiskettenpinsel();
