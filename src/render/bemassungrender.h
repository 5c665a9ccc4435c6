#pragma once
// Dimensions: linear, leader arrows, angles, arc lengths and level marks.
#include <QString>
#include <cstdint>

#include "core/elemente.h"
#include "render/leinwand.h"

/// 1 when the level mark being drawn has no reference (getkoteohnebezug)
extern std::uint8_t kotenobjekt;

// Points in canvas pixels; the style of the dimension stands in the current-dimension values
// that getbemassung filled, the fifth point in bemassungspunkt5x/5y (pixels, (0, 0) none).
#define ZD_BEMASSUNG(name)                                                                        \
    void name(Leinwand &c, std::uint8_t art, double x1, double y1, double x2, double y2,          \
              double x3, double y3, double x4, double y4, std::uint8_t stift, std::int32_t farbe, \
              double massstab, double zoom)
ZD_BEMASSUNG(streckenbemassungzeichnen);
ZD_BEMASSUNG(masspfeilbemassungzeichnen);
ZD_BEMASSUNG(winkelsymbolzeichnen);
ZD_BEMASSUNG(bogenlaengezeichnen);
ZD_BEMASSUNG(kotezeichnen);
ZD_BEMASSUNG(winkelbogenzeichnen);
#undef ZD_BEMASSUNG

// One terminator with its tip at (x, y): 0 arrow, 1 slash, 2 circle, anything else nothing.
// The arrow's base lies at the given size in direction winkel; pen and brush colour are the
// caller's.
void masspfeilzeichnen(Leinwand &c, std::uint8_t art, std::int32_t x, std::int32_t y, float winkel,
                       float groesse, std::uint8_t gefuellt);

namespace zd::bemassung {

// The value ×10000 as the dimension's number format writes it (current unit and switches);
// winkel: degrees (never fractions); bogen: format 4 gives two decimals. Empty for format 4
// otherwise and for the centimetre formats 5..8 (their callers turn them into 0..3 first).
QString zahlschreiben(std::int64_t wert, int format, bool bogen, bool winkel);
// The first "." becomes "," on a comma system, the first "," becomes "." otherwise.
QString trennzeichenanpassen(const QString &text);

// A linear dimension or a radius (kinds 1 to 6) that draws as one-pixel solid strokes alone at
// this zoom, its value too small to show and shaping nothing: thin solid lines and extension
// lines, open arrows, slashes or no terminators. mitp5: the record's manual text position is set.
bool schlicht(const tmessdaten &d, double zoom, bool mitp5);

// The strokes streckenbemassungzeichnen sets for such a dimension, in its order (points in
// canvas pixels); begrenzung marks those in the terminator pen's colour. The canvas's
// position is left at ort where ortgesetzt.
struct Schlichtestriche {
    struct Strich {
        QPoint von, bis;
        bool begrenzung;
    };
    Strich striche[12];
    int anzahl = 0;
    bool ortgesetzt = false;
    QPoint ort;
};
void schlichtestriche(const tmessdaten &d, double zoom, double x1, double y1, double x2, double y2, double x3,
                      double y3, double x4, double y4, Schlichtestriche &aus);

} // namespace zd::bemassung
