#pragma once
// The line-figure engine: lines, rectangles, n-gons, crosses, parallelograms, cones, stars,
// circles, arcs and ellipses. The surface dispatch calls the handlers by tool code and click
// phase; all positions are surface pixels.
#include <QObject>

#include <cstdint>

// ---- Options of the line toolbar the engine reads (the palettes show and set them) ----
/// two-colour flag of new lines, arcs, polygons, splines and Bézier curves
extern std::uint8_t stifttransparenz;
/// "Erzeugen als": 0 "Liniengruppe", 1 "Polygonzug", 2 "Linien"
extern std::uint8_t erzeugenals;
// The n-gon's "Definition über" is vieleckdefinition (files/einstellungsgruppen.h): 0 "Außenkreis",
// 1 "Innenkreis", 2 "Höhe".
/// the field "Ecken:" (3 .. 99) and the count every first click reads from it
extern double eckenfeld;
extern std::uint8_t eckenanzahl;
/// the field "Radius:" of the circle with typed radius, in drawing units
extern double kreisradiusfeld;

// ---- Engine state ----
// The first point of the figure being drawn, about which the angle snapping turns, is
// erstpunktx/erstpunkty (core/eingabezustand.h).
/// the active layer's scale, or the drawing scale where the layer has none
extern double wirksamermassstab;

void linienklick1(QObject *sender, std::int32_t X, std::int32_t Y);
void linienklick2(QObject *sender, std::int32_t X, std::int32_t Y);
void linienklick3(QObject *sender, std::int32_t X, std::int32_t Y);
void linienklick4(QObject *sender, std::int32_t X, std::int32_t Y);
void linienbewegen1(QObject *sender, std::int32_t X, std::int32_t Y);
void linienbewegen2(QObject *sender, std::int32_t X, std::int32_t Y);
void linienbewegen3(QObject *sender, std::int32_t X, std::int32_t Y);
void linienbewegen4(QObject *sender, std::int32_t X, std::int32_t Y);
void liniengummiband1();
void liniengummiband2();
void liniengummiband3();
void liniengummiband4();
void linienabbruch();
void liniengummibandloeschen();

// The change handler of "Ecken:": a pending n-gon or star loses its preview, which the next move
// draws with the new count.
void eckenfeldgeaendert(double wert);

// Registers the handlers in the dispatch table (start-up).
void linienwerkzeugeeinsetzen();

// The circle through three points (exact circumcentre): centre into ergebnispunktx/y, radius
// into laenge, the start angle into startwinkel and the end angle into achsenwinkel (above the
// start); then, unless koordinateneingabegesperrt is 1, its preview with the surface's current
// pen: the whole circle for the tools 15, 30 and 814, else the arc (tool 31 with the sector's
// edges, 38 with the chord). False, drawing nothing, for points on one horizontal or vertical.
bool dreipunktbogenvorschau(double x1, double y1, double x2, double y2, double x3, double y3);
