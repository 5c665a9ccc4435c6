#pragma once
// Starting, clearing and aborting the current tool, the cursor area of the crosshair, drawing
// one object onto the surface, the selection blink, and making the arrow tool current. These
// are the main window's operations `TFenster.startparameter`, `TFenster.clr` and so on.
#include <cstdint>
#include <functional>

void startparameter();
void clr();
void funktionsabbruch();
void toolboxcursor();
void cursorclip(bool eintreten);
void pfeilaktiv();
void funktionaus();
void objektzeichnen(std::int32_t position, bool referenzkreuz);
void marker(double x, double y);
void rahmenzeichnen();
void rahmenloeschen();
// One tick of the selection blink (Timer5).
void Timer5Timer();
// Forgets the rubber band: nothing drawn needs erasing.
void gummibandvergessen();
// The surface's pen for rubber bands: XOR in white, one pixel, clear brush.
void gummibandstift();
// The tick count of the integrity check (absolute milliseconds).
std::int64_t werkzeugtick();
// Runs anwenden under a passing tool code (901 colour, 902 pen or line style, 120 a dropped
// fill, 143 a selection by type) and puts the previous code back after it, also when it throws.
// No tool starts: the code only tells the setters which rules apply.
void mitwerkzeugcode(std::uint16_t code, const std::function<void()> &anwenden);
