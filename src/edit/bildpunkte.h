#pragma once
// Conversions between stored coordinates and pixels of the drawing surface.
#include "core/globals.h"
#include "core/rounding.h"
#include "edit/nachbarzustand.h"

inline double bildpunktx(double v) { return (v - bildversatzx) / zoomfaktor; }
inline double bildpunkty(double w) { return (w - bildversatzy) / zoomfaktor; }
inline int bildpixelx(double v) { return zd::roundToInt(bildpunktx(v)); }
inline int bildpixely(double w) { return zd::roundToInt(bildpunkty(w)); }
