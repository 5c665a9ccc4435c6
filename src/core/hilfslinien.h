#pragma once
// Infinite guide lines (line styles 60 to 69) are stored with two points that only fix their
// direction. Whoever draws, hits, measures or snaps them works with the part of the whole line
// that crosses the visible drawing area, through hilfslinieausdehnen and the flags it leaves.
// modulzeichenflaeche is installed by app/kernanbindung.cpp.
#include <cstdint>
#include <functional>

// ---- Flags of the last hilfslinieausdehnen call ----
/// 1 when the object's line style is 50 or more, or in the point-editing case
extern std::uint8_t hilfslinienkennung;
/// 1 when the line style lies in 60 to 69
extern std::uint8_t endloshilfslinie;
/// set to 1 whenever the end points were replaced by the window crossings; only its readers
/// clear it
extern std::uint8_t hilfslinieverlaengert;
/// while 1, infinite guide lines keep their stored points (the fit-to-drawing extents pass)
extern std::uint8_t hilfslinienbegrenzt;

// ---- The drawing surface ----
/// width and height in pixels of the drawing surface (the surface keeps them current)
extern std::int32_t zeichenflaechebreite;
extern std::int32_t zeichenflaechehoehe;

// ---- Paint boxes of the analysis-module dialogs ----
enum class Modulfenster : std::uint8_t { FE, GE, AK, DQ, SW, FK, BQ };
/// Whether the module's dialog is shown, and the size of its paint box; installed by
/// app/kernanbindung.cpp. Default keinmodulfenster: no module dialog counts as shown.
bool keinmodulfenster(Modulfenster, std::int32_t &breite, std::int32_t &hoehe);
extern std::function<bool(Modulfenster, std::int32_t &breite, std::int32_t &hoehe)>
    modulzeichenflaeche;
// The dialog is shown (false without an installed service).
bool modulfenstersichtbar(Modulfenster f);

// Sets the three flags for the object at list position p; for an infinite guide line (or the
// line being point-edited) x1 .. y2, stored coordinates, become the points where the whole line
// crosses the border of the drawing surface, and of every module paint box that shows it.
void hilfslinieausdehnen(std::int32_t p, double &x1, double &y1, double &x2, double &y2);
