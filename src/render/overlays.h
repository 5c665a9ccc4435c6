#pragma once
// The transient figures over the drawing: the selection frame with its handles, the grip-point
// squares of a single picked object, the crosshair (with a waiting macro's previews) and the
// reference point. All are drawn inverting or XOR, so a second drawing removes them.
#include "platform/leinwand.h"

#include <cstdint>
#include <functional>

// Previews a macro asks for while it waits for a point.
extern std::uint8_t makrolinienvorschau;
extern std::uint8_t makrorechteckvorschau;
extern std::uint8_t makrokastenvorschau;
extern double makrokastenx1, makrokastenx2, makrokasteny1, makrokasteny2;
extern std::int16_t makrowerkzeug;
extern double makroankerx, makroankery;

// The pen colour of a colour-scheme value: 0 aqua, 1 fuchsia, 2 yellow, other white.
zd::Farbe overlayfarbe(std::uint8_t schema);

void auswahlrahmenzeichnen();
void auswahlrahmenloeschen();
void objektpunktezeigen();
void objektpunkteloeschen();
void fadenkreuzzeichnen(double x, double y);
void referenzpunktzeichnen();

// Outlines of the selection shifted by (dx, dy) pixels, drawn by the arrow tool's previews, and
// whether transparent objects are visible (the frame removal then redraws); installed by
// app/darstellungsanbindung.cpp. Without a window: no outlines, nothing transparent.
void keineauswahlumrisse(zd::Leinwand &c, double dx, double dy);
bool keinetransparenz();
extern std::function<void(zd::Leinwand &, double dx, double dy)> auswahlumrissezeichnenhook;
extern std::function<bool()> transparenzpruefenhook;
