#pragma once
// What the benches that draw share: canvases that count as the main window's surface and back
// buffer while a bench draws on them, and the count of a picture's dark pixels that tells a
// picture of the drawing from an empty one.
#include "render/rendercontext.h"

#include <QImage>

// Registers the two canvases as the window's for its lifetime.
class Fensterflaechen {
public:
    Fensterflaechen(zd::Leinwand &flaeche, zd::Leinwand &puffer) : m_vorher(renderkontext())
    {
        Renderkontext &k = renderkontext();
        k.zeichenflaeche = &flaeche;
        k.zeichenpuffer = &puffer;
        const int b = flaeche.breite(), h = flaeche.hoehe();
        k.flaechenbreite = [b] { return b; };
        k.flaechenhoehe = [h] { return h; };
    }
    ~Fensterflaechen() { renderkontext() = m_vorher; }
    Fensterflaechen(const Fensterflaechen &) = delete;
    Fensterflaechen &operator=(const Fensterflaechen &) = delete;

private:
    Renderkontext m_vorher;
};

inline qint64 dunklepixel(const QImage &bild)
{
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            n += qGray(zeile[x]) < 128;
    }
    return n;
}
