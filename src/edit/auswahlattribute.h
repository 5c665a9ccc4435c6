#pragma once
// Selecting everything, and one attribute set on every selected object that has it. The
// setters change the records directly; the callers redraw.
#include <cstdint>

void allesmarkieren();
// aktuellerlinienstil; filled areas stay filled, construction lines keep their style (both
// unless the information dialog, tool 120, applies it).
void auswahlstiftsetzen();
// "Mit Hintergrund" and its colour of the selected polygons.
void auswahlhintergrundsetzen(std::uint8_t flag);
void auswahlhintergrundfarbesetzen(std::int32_t farbe);
// primaerfarbe as main colour (with the colour-pick tool 901 the second colour of filled
// areas).
void auswahlfarbesetzen();
// A palette colour (window-system colour value).
void auswahlpalettenfarbesetzen(std::int32_t farbe);
// The second colour of the selected two-colour objects.
void auswahlzweitfarbesetzen(std::int32_t farbe);
void auswahlfarbentauschen();
// textausrichtung, and the line spacing in percent, of the selected texts and comments.
void auswahltextausrichtungsetzen();
void auswahlzeilenabstandsetzen(std::int32_t abstand);

/// 1 while objektfarbesetzen may colour construction-line objects (the marker dialog's OK)
extern std::uint8_t hilfslinienfaerben;
// One object's colour; construction-line objects only while hilfslinienfaerben is 1.
void objektfarbesetzen(std::int32_t p, std::int32_t farbe);
// One line, wall line, arc, polygon, spline or Bézier curve's pen; construction-line
// objects and records with a negative pen byte are left alone.
void objektstiftsetzen(std::int32_t p, std::uint8_t stift);
