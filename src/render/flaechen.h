#pragma once
// Closed polygons from the point buffers: outline, hatch, solid, texture or transparent fill.
#include <QImage>
#include <QString>
#include <cstdint>

#include "render/leinwand.h"

void flaechefuellen(Leinwand &c, std::uint16_t anzahl, std::int16_t stift, std::int16_t stil,
                    std::int32_t farbe, const QString &schraffur, std::uint8_t rand,
                    std::int32_t randfarbe, std::uint8_t transparenz);
// A quarter turn clockwise as seen on the screen.
void bitmapvierteldrehen(QImage &bild);

// Scratch picture of the render in progress for transparent fills (null outside a render).
extern Leinwand *transparenzbitmap;
// The size it takes when first drawn into (empty: as it is): a render with nothing
// transparent allocates no picture of its target's size.
extern QSize transparenzbitmapgroesse;
// transparenzbitmap, sized for the render in progress.
Leinwand *transparenzarbeitsbild();
