#include "render/verlaufvorschau.h"

#include "core/attributzugriff.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "render/verlaufrender.h"

#include <QPainter>

namespace {

std::int32_t rgb(int r, int g, int b)
{
    return std::int32_t(std::clamp(r, 0, 255) | (std::clamp(g, 0, 255) << 8) | (std::clamp(b, 0, 255) << 16));
}

void kanaele(std::int32_t farbe, std::uint8_t &r, std::uint8_t &g, std::uint8_t &b)
{
    const std::int32_t c = attributhaken.systemfarbe(farbe);
    r = std::uint8_t(c & 0xFF);
    g = std::uint8_t((c >> 8) & 0xFF);
    b = std::uint8_t((c >> 16) & 0xFF);
}

} // namespace

std::vector<std::int32_t> verlaufsspalten(std::int32_t farbe1, std::int32_t farbe2, int breite)
{
    std::vector<std::int32_t> spalten;
    if (breite <= 0)
        return spalten;
    spalten.reserve(std::size_t(breite));
    std::uint8_t r1, g1, b1, r2, g2, b2;
    kanaele(farbe1, r1, g1, b1);
    kanaele(farbe2, r2, g2, b2);
    const float w = float(breite);
    if (verlaufsrichtung != 1) {
        float r = r1, g = g1, b = b1;
        const float dr = (float(r2) - r1) / w, dg = (float(g2) - g1) / w, db = (float(b2) - b1) / w;
        for (int x = 0; x < breite; ++x) {
            spalten.push_back(rgb(zd::roundToInt(r), zd::roundToInt(g), zd::roundToInt(b)));
            r += dr;
            g += dg;
            b += db;
        }
        return spalten;
    }
    std::uint16_t h1, h2;
    std::uint8_t l1, s1, l2, s2;
    rgbnachhls(r1, g1, b1, h1, l1, s1);
    rgbnachhls(r2, g2, b2, h2, l2, s2);
    float von = h1, bis = h2;
    if (farbkreisgegenuhrzeigersinn == 1) {
        if (h2 >= h1)
            von += 360; // falls from h1 through 0
        else
            bis += 360; // rises from h1 through 360
    }
    float h = h1, l = l1, s = s1;
    const float dh = (bis - von) / w, dl = (float(l2) - l1) / w, ds = (float(s2) - s1) / w;
    for (int x = 0; x < breite; ++x) {
        std::uint8_t r, g, b;
        hlsnachrgb(std::uint16_t(std::clamp(zd::roundToInt(h), 0, 360)), std::uint8_t(std::clamp(zd::roundToInt(l), 0, 255)),
                   std::uint8_t(std::clamp(zd::roundToInt(s), 0, 255)), r, g, b);
        spalten.push_back(rgb(r, g, b));
        h += dh;
        if (h < 0)
            h = 360;
        else if (h > 360)
            h = 0;
        l += dl;
        s += ds;
    }
    return spalten;
}

QImage verlaufsvorschau(std::int32_t farbe1, std::int32_t farbe2, int breite, int hoehe, bool vertikal)
{
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    bild.fill(Qt::white);
    const std::vector<std::int32_t> spalten = verlaufsspalten(farbe1, farbe2, vertikal ? bild.height() : bild.width());
    for (int x = 0; x < int(spalten.size()); ++x) {
        const std::int32_t c = spalten[std::size_t(x)];
        const QRgb p = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        if (vertikal)
            for (int i = 0; i < bild.width(); ++i)
                bild.setPixel(i, x, p);
        else
            for (int y = 0; y < bild.height(); ++y)
                bild.setPixel(x, y, p);
    }
    return bild;
}
