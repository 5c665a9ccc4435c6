#pragma once
// The renderer draws on the platform canvas; these helpers take point arrays so that the
// drawing routines keep their work lists on the stack or in fixed buffers.
#include <QPoint>
#include <QPolygon>
#include <cstdint>
#include <optional>

#include "platform/leinwand.h"

using Leinwand = zd::Leinwand;

namespace zd::zeichnen {

inline Farbe farbe(std::int32_t f) { return static_cast<Farbe>(f); }

void zug(Leinwand &c, const QPoint *p, int n);
void flaeche(Leinwand &c, const QPoint *p, int n);
// n dashes, two points each.
void striche(Leinwand &c, const QPoint *p, int n);

inline void stiftfarbe(Leinwand &c, std::int32_t f) { c.setStiftFarbe(farbe(f)); }
inline void pinselfarbe(Leinwand &c, std::int32_t f) { c.setPinselFarbe(farbe(f)); }

// The whole pen, or the whole brush, in one call.
inline void stiftsetzen(Leinwand &c, Farbe f, StiftModus modus, int breite = 1, StiftStil stil = StiftStil::Solid)
{
    Stift s = c.stift();
    s.farbe = f;
    s.modus = modus;
    s.breite = breite;
    s.stil = stil;
    c.setStift(s);
}
inline void pinselsetzen(Leinwand &c, Farbe f, PinselStil stil = PinselStil::Solid)
{
    Pinsel p = c.pinsel();
    p.farbe = f;
    p.stil = stil;
    c.setPinsel(p);
}

// Pen style of the construction and guide styles 50..69; none where the pen keeps its own.
std::optional<StiftStil> hilfslinienstil(int stil);

} // namespace zd::zeichnen
