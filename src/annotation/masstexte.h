#pragma once
// Dimension value texts: the value text of a length, an angle and an arc length as the
// dimensioning tools show it while they work, the pixel size of the current dimension text,
// the value of an existing dimension (for adding dimensions) and the distance readout of the
// measuring tool. Values are carried as value × 10000 in 64-bit integers; rounding is to the
// nearest integer, halves to even.
#include <QString>
#include <cstdint>

/// the measuring engine's first and second line (x1, y1, x2, y2, drawing coordinates); while a
/// dimension is placed messlinie2 holds the dimension line's ends
extern double messlinie1[4], messlinie2[4];
/// pixel size of the value text measured last (masstextgroesse)
extern std::int32_t textbreite, texthoehe;
/// directions of the two legs of the last angle text and their mean, degrees
extern float winkel1, winkel2, winkel3;
/// "manuell positioniert": 1 places dimension texts by a fifth click
extern std::uint8_t masstextautomatisch;
/// colour of new dimensions and area labels
extern std::int32_t textfarbe3;

// The number text of a value: general format, up to 15 significant digits, the system's
// decimal separator, no trailing zeros.
QString zahltext(double wert);
// v (value × 10000) rounded by the number format: 0..3 decimals; 4 keeps four.
std::int64_t festrunden(std::int64_t v, int format);

void masszahltext(std::uint8_t art, QString &text);
void winkelmasstext(std::uint8_t art, QString &text, double vx, double vy, double x1, double y1, double x2, double y2);
void bogenmasstext(std::uint8_t art, QString &text, double ax1, double ay1, double ax2, double ay2, double bx1,
                   double by1, double bx2, double by2);
void masstextgroesse(std::uint8_t art);
void messstreckezeichnen(double x1, double y1, double x2, double y2);
// The value of the dimension at position; gueltig 0 for angles and level marks, and for an
// edited value text that is not a number.
void masswertlesen(std::int32_t position, double &wert, std::uint8_t &gueltig);
