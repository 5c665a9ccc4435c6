#pragma once
// The area-figure engine: filled polygons, rectangles, circles, ellipses, arcs, segments, rings,
// ring segments, regular polygons, stars, parallelograms, cones, Bézier and spline areas. The
// surface dispatch calls the handlers by tool code and click phase; positions are surface pixels.
#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>

// ---- Option controls of the area palette the engine reads when it creates an area ----
/// `TrackBar1`, "Transparenz 50%": 0 .. 20
extern int flaechentransparenzstufe;
/// the hatch angle field "Drehen:" of the hatch panel, as typed
extern QString schraffurdrehungtext;
// `SpeedButton62` down (new areas go behind all others) is flaechenhintergrund
// (files/einstellungsgruppen.h).
/// "Radius:" of the circle with typed radius, in drawing units
extern double flaechenradiusfeld;
/// the texture library entry chosen in `texturListBox` (empty: none) and its picture
extern QString gewaehltetextur;
extern QImage gewaehltetexturbild;
/// "Faktor:" of the texture panel, percent
extern std::uint8_t texturskalierung;
/// the hatch dialog's current pattern (`Tschraffur_dlg.aktuellesmuster`); empty: none. It points at
/// the hatch dialog's own routine below this folder; only tests replace it.
extern QString (*aktuellesschraffurmuster)();

void flaechenklick1(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenklick2(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenklick3(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenklick4(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenbewegen1(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenbewegen2(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenbewegen3(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechenbewegen4(QObject *sender, std::int32_t X, std::int32_t Y);
void flaechengummiband1();
void flaechengummiband2();
void flaechengummiband3();
void flaechengummiband4();
void flaechenabbruch();
void flaechengummibandloeschen();

// Gives the object at the list position the texture chosen on the option panel, or none; a
// picture used for the first time joins the drawing's texture table.
void flaechentexturzuweisen(std::int32_t position);
// Border, hatch, transparency and texture of a new area (steps 5 to 8 of every area's completion;
// the freehand area takes them too).
void flaechenattribute(std::int32_t position);
// The transparency byte of a track bar position: round(256 - 12.75 x position), 256 stored as 0.
std::uint8_t stufentransparenz(int stufe);

// Registers the handlers in the dispatch table and the freehand areas' attributes (start-up).
void flaechenwerkzeugeeinsetzen();
