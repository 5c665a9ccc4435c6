#pragma once
// State of the render in progress. The renderer sets these just before the drawing routine
// that reads them; one render runs at a time. What outlives a render is said per variable.
#include "core/ebenentabellen.h"

#include <QString>
#include <cstdint>

// ---- Render state ----
/// pen widths in pixels of the render in progress: 0 hairline, 1..24 standard pens,
/// 101..199 wall pens (25..100 are not filled); kept after the render
extern std::int32_t stiftpixelbreiten[200];
/// zoom of the render in progress, 0 outside a render
extern double zeichenzoom;
/// zoom and surface size of the last render call (kept after it)
extern double bildaufbauzoom;
extern std::int32_t bildaufbaubreite;
extern std::int32_t bildaufbauhoehe;
/// counts the calls of the drawing routine; whatever changes what the surface shows draws it
/// again, so caches over the drawn objects compare it
extern std::uint64_t zeichnungslaeufe;
/// group nesting depth and visibility kept by the draw filter; 0 at the start of every render
extern std::int32_t gruppentiefe;
extern std::uint8_t gruppesichtbar;
/// texture of the area being drawn: number (0 none), scale in percent (0 reads as 100), rotation
extern std::uint16_t objekttextur;
extern std::uint8_t objekttexturgroesse;
/// hatch rotation of the area being drawn
extern float objektschraffurdrehung;
/// insertion point (drawing coordinates), layer and sub-layer of the text being drawn
extern double textpositionx;
extern double textpositiony;
extern std::uint8_t textplanteil;
extern std::uint8_t textfolie;
/// effective scale of the layer of the last dimension drawn (never reset)
extern double objektmassstab;
/// 0 after every render
extern std::uint8_t markierungsrahmenaktiv;
/// set by the full redraw before it draws a non-empty drawing; the next hatch fill reloads
/// its pattern and clears it
extern std::uint8_t schraffurneuladen;

// ---- Curve and line-style switches ----
/// 0: one curve segment per input point; 1: segments follow the curve's length (start value)
extern std::uint8_t kurvenaufloesung;
/// 1 while a geometry operation needs curves at full resolution
extern std::uint8_t kurvevollaufloesung;
/// 1 while the pixel fill renders its off-screen picture (lines at least 2 pixels wide)
extern std::uint8_t pixelfuellungaktiv;
/// 1 while list pictures of dash patterns are drawn (dash scale 1)
extern std::uint8_t listenmusteraktiv;

// ---- Read here, set by modules that have not landed yet ----
/// export and print states (export, printing and exchange modules)
extern std::uint8_t metafileexport;
extern std::uint8_t auswahldrucken;
/// first list position of the objects a macro draws into a picture, 0 otherwise (macro module)
extern std::int32_t makrozeichenstart;
/// name of the drawing's unit (drawing options)
extern QString einheitenname;
