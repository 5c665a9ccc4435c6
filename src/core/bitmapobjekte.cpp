#include "core/bitmapobjekte.h"
#include "core/raumindex.h"

#include "core/elemente.h"
#include "core/objektliste.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

inline tbitmapdaten& bitmap(std::int32_t p) { return bitmappool[poolindizes[p]]; }
inline tmetafiledaten& metafile(std::int32_t p) { return metafilepool[poolindizes[p]]; }

// 24 bits; a picture with alpha is laid onto white so transparent pixels do not turn black.
// A picture held nowhere else is converted where it lies: a decoded scan of 30 MP would
// otherwise be held at 32 and 24 bits at once.
QImage auf24bit(QImage bild)
{
    if (bild.isNull() || bild.format() == kBitmapformat)
        return bild;
    if (!bild.hasAlphaChannel()) {
        bild.convertTo(kBitmapformat);
        return bild;
    }
    QImage ziel(bild.size(), kBitmapformat);
    ziel.fill(Qt::white);
    QPainter maler(&ziel);
    maler.drawImage(0, 0, bild);
    maler.end();
    return ziel;
}

QImage pngdekodieren(const QByteArray& png)
{
    QImage bild;
    bild.loadFromData(png, "PNG");
    return auf24bit(std::move(bild));
}

} // namespace

QByteArray bildalspng(const QImage& bild, int kompression)
{
    QByteArray daten;
    if (bild.isNull())
        return daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    // Qt's PNG writer takes the zlib level as quality q: level = (100 - q) * 9 / 91.
    const int stufe = std::clamp(kompression, 0, 9);
    schreiber.setQuality(100 - (stufe * 91 + 8) / 9);
    if (!schreiber.write(bild))
        daten.clear();
    return daten;
}

void getbitmap(std::int32_t p, QImage& bild, double& x1, double& y1, double& x2, double& y2,
               double& x3, double& y3, std::uint8_t& transparent)
{
    tbitmapdaten& d = bitmap(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    x3 = d.x3;
    y3 = d.y3;
    transparent = d.transparenterhintergrund;
    if (d.cachegueltig == 1) {
        bild = d.bildcache;
    } else {
        bild = pngdekodieren(d.bild);
        if (!bild.isNull()) {
            d.bildcache = bild;
            d.cachegueltig = 1;
        } else {
            d.bildcache = QImage();
            d.cachegueltig = 0;
        }
    }
    bild = auf24bit(bild);
}

void bitmapzeichnenholen(std::int32_t p, QImage& bild, std::uint8_t& transparent)
{
    tbitmapdaten& d = bitmap(p);
    transparent = d.transparenterhintergrund;
    if (d.cachegueltig == 1) {
        bild = d.bildcache;
        return;
    }
    bild = pngdekodieren(d.bild);
    if (bild.width() != 0 && bild.height() != 0) {
        d.bildcache = bild;
        d.cachegueltig = 1;
    } else {
        d.bildcache = QImage();
        d.cachegueltig = 0;
    }
}

void bitmapzeichenkopievorlegen(std::int32_t p, const QImage& bild)
{
    if (bild.isNull() || bild.format() != kBitmapformat)
        return;
    tbitmapdaten& d = bitmap(p);
    d.bildcache = bild;
    d.cachegueltig = 1;
}

void getbitmapecken(std::int32_t p, double& x1, double& y1, double& x2, double& y2, double& x3,
                    double& y3, std::uint8_t& transparent)
{
    getbitmapeckpunkte(p, x1, y1, x2, y2, x3, y3);
    transparent = bitmap(p).transparenterhintergrund;
}

void getbitmapeckpunkte(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                        double& x3, double& y3)
{
    const tbitmapdaten& d = bitmap(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    x3 = d.x3;
    y3 = d.y3;
}

void setbitmapeckpunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                        double y3)
{
    raumindexobjekt(p);
    tbitmapdaten& d = bitmap(p);
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.x3 = x3;
    d.y3 = y3;
}

void settransparenterhintergrund(std::int32_t p, std::uint8_t flag)
{
    bitmap(p).transparenterhintergrund = flag;
}

void setbitmap(std::int32_t p, QImage bild)
{
    tbitmapdaten& d = bitmap(p);
    d.bild = bildalspng(bild, 9);
    d.bildcache = QImage();
    d.cachegueltig = 0;
}

std::uint8_t getbitmapmaske(std::int32_t p, QByteArray& stream)
{
    const tbitmapdaten& d = bitmap(p);
    stream = d.maske;
    return d.maskevorhanden;
}

QImage bitmapmaskeladen(std::int32_t p)
{
    QImage maske;
    maske.loadFromData(bitmap(p).maske);
    return maske;
}

void setbitmapmaske(std::int32_t p, QImage maske)
{
    tbitmapdaten& d = bitmap(p);
    if (maske.isNull()) {
        d.maskevorhanden = 0;
        d.transparenterhintergrund = 0;
        return;
    }
    // A mask is kept as the bitmap stream the loaders of stored drawings expect.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    maske.save(&puffer, "BMP");
    d.maske = daten;
    d.maskevorhanden = 1;
    d.transparenterhintergrund = 1;
}

bool hatbitmapmaske(std::int32_t p)
{
    return objekttypen[p] == otBitmap && bitmap(p).maskevorhanden == 1;
}

void getmetafile(std::int32_t p, QByteArray& bytes, double& x1, double& y1, double& x2,
                 double& y2, double& x3, double& y3)
{
    getmetafileeckpunkte(p, x1, y1, x2, y2, x3, y3);
    bytes = metafile(p).bild;
}

void getmetafileeckpunkte(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                          double& x3, double& y3)
{
    const tmetafiledaten& d = metafile(p);
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    x3 = d.x3;
    y3 = d.y3;
}

void setmetafileeckpunkte(std::int32_t p, double x1, double y1, double x2, double y2, double x3,
                          double y3)
{
    raumindexobjekt(p);
    tmetafiledaten& d = metafile(p);
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.x3 = x3;
    d.y3 = y3;
}
