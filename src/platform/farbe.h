#pragma once
// Colours as the window system stores them: 32-bit values with red in the low byte, then
// green, then blue. They stay in this form in the store and the files; QColor appears only
// where something is drawn.
#include <QColor>
#include <cstdint>

namespace zd {

using Farbe = std::uint32_t;

// "No colour" as the window system's pixel reads report it outside a canvas.
constexpr Farbe kKeineFarbe = 0xFFFFFFFFu;

constexpr Farbe rgbFarbe(int r, int g, int b)
{
    return Farbe(r & 0xFF) | (Farbe(g & 0xFF) << 8) | (Farbe(b & 0xFF) << 16);
}
constexpr int rotAnteil(Farbe f) { return int(f & 0xFF); }
constexpr int gruenAnteil(Farbe f) { return int((f >> 8) & 0xFF); }
constexpr int blauAnteil(Farbe f) { return int((f >> 16) & 0xFF); }

inline QColor alsQColor(Farbe f) { return QColor(rotAnteil(f), gruenAnteil(f), blauAnteil(f)); }
inline Farbe ausQColor(const QColor &c) { return rgbFarbe(c.red(), c.green(), c.blue()); }

} // namespace zd
