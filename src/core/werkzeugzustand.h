#pragma once
// Working values of the running tool that the view changes carry across a zoom or scroll:
// the reference point, the mouse position, a working distance and the grip points.
#include <cstdint>

/// the reference point (last entered point) in plane pixels (drawing coordinate ÷ zoom)
extern double drehpunktx;
extern double drehpunkty;
/// mouse position on the surface in pixels
extern std::int32_t mausx;
extern std::int32_t mausy;
/// working distance of the running tool in pixels
extern double abstand;
/// grip points of the picked object (plane pixels), 1 .. markierteanzahl
extern double kopiepunktex[32769];
extern double kopiepunktey[32769];
extern std::int32_t markierteanzahl;
/// 1 while the selection's edit functions or the thick-frame editing panel are active
extern std::uint8_t bearbeitungsmodus;
/// 1 while group information is shown (the frame has no mid-edge handles)
extern std::uint8_t gruppeninfoaktiv;
