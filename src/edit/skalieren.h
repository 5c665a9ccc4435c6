#pragma once
// Scaling the selection about the origin of the stored coordinates, and rescaling it from the
// scale of each object's layer to another layer scale. Neither opens an undo step or redraws.
// textumbrechenhook is installed by app/textanbindung.cpp.
#include <QString>
#include <cstdint>
#include <functional>

/// "Texthöhen maßstabsabhängig": dimension sizes follow a scale change of the layers
extern std::uint8_t masstexthoeheabhaengig;

/// The text module's re-wrap of textzeilen/textzeilenstile (lines 1..zeilenanzahl) to a frame
/// of breite pixels with lines of zeilenhoehe pixels in the font; returns the new line count.
/// Default keinumbruch: the lines stay as they are.
std::uint8_t keinumbruch(std::uint8_t zeilenanzahl, int breite, int zeilenhoehe, const QString &font);
extern std::function<std::uint8_t(std::uint8_t zeilenanzahl, int breite, int zeilenhoehe,
                                  const QString &font)>
    textumbrechenhook;

// Scales every selected entry by fx in x and fy in y about (0, 0). An ellipse turned by an
// angle other than a right angle becomes a spline under unequal factors.
void markierteskalieren(double fx, double fy);
// Scales every selected entry by (scale of its layer ÷ massstab) about the sheet's top-left
// corner.
void aufebenenmassstabskalieren(double massstab);
