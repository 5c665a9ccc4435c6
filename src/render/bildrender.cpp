#include "render/bildrender.h"

// The picture renderer and the metafile player come with the picture module; until then
// pictures and metafiles draw nothing.
void bitmapzeichnen(Leinwand &, std::int32_t, double, double, double, double, double, double,
                    QImage &, std::uint8_t, std::int32_t)
{
}

void metafileabspielen(Leinwand &, const QByteArray &, const QRect &) {}

void (*bitmapmarkierenhook)(QImage &) = nullptr;
