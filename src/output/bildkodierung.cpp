#include "output/bildkodierung.h"

#include "platform/binaerdaten.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

// The 16 colours of the standard palette, as 16-colour bitmaps of the window system use.
const QRgb kSechzehn[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void u16(QByteArray &b, std::uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void u32(QByteArray &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// An indexed picture with the given palette (nearest colour, no dithering, so lines stay clean).
QImage indiziert(const QImage &bild, int farben)
{
    QList<QRgb> tabelle;
    if (farben == 2)
        tabelle = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    else if (farben == 16)
        tabelle = QList<QRgb>(std::begin(kSechzehn), std::end(kSechzehn));
    if (tabelle.isEmpty())
        return bild.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return bild.convertToFormat(QImage::Format_Indexed8, tabelle, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

QByteArray bmpkodieren(const QImage &quelle, int bits)
{
    if (quelle.isNull() || (bits != 24 && bits != 8 && bits != 4 && bits != 1))
        return {};
    const QImage bild = bits == 24 ? quelle.convertToFormat(QImage::Format_RGB888)
                                   : indiziert(quelle.convertToFormat(QImage::Format_RGB32), bits == 8 ? 256 : 1 << bits);
    const int w = bild.width(), h = bild.height();
    const int zeile = ((w * bits + 31) / 32) * 4;
    const int farben = bits == 24 ? 0 : 1 << bits;
    QList<QRgb> palette = bild.colorTable();
    const std::uint32_t kopf = 14 + 40 + 4 * farben;
    QByteArray b;
    b.reserve(int(kopf) + zeile * h);
    b.append("BM", 2);
    u32(b, kopf + std::uint32_t(zeile) * std::uint32_t(h));
    u32(b, 0);
    u32(b, kopf);
    u32(b, 40);
    u32(b, std::uint32_t(w));
    u32(b, std::uint32_t(h));
    u16(b, 1);
    u16(b, std::uint16_t(bits));
    u32(b, 0);
    u32(b, std::uint32_t(zeile) * std::uint32_t(h));
    // the picture's resolution in pixels per metre (96 dpi unless it states one)
    u32(b, std::uint32_t(quelle.dotsPerMeterX() > 0 ? quelle.dotsPerMeterX() : 3780));
    u32(b, std::uint32_t(quelle.dotsPerMeterY() > 0 ? quelle.dotsPerMeterY() : 3780));
    u32(b, std::uint32_t(farben));
    u32(b, 0);
    for (int i = 0; i < farben; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append(char(0));
    }
    QByteArray z(zeile, '\0');
    for (int y = h - 1; y >= 0; --y) {
        std::fill(z.begin(), z.end(), '\0');
        const uchar *q = bild.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (bits == 24) {
                z[3 * x] = char(q[3 * x + 2]);
                z[3 * x + 1] = char(q[3 * x + 1]);
                z[3 * x + 2] = char(q[3 * x]);
            } else if (bits == 8) {
                z[x] = char(q[x]);
            } else if (bits == 4) {
                z[x / 2] = char(z[x / 2] | (q[x] & 0x0F) << ((x & 1) ? 0 : 4));
            } else {
                if (q[x] & 1)
                    z[x / 8] = char(z[x / 8] | (0x80 >> (x & 7)));
            }
        }
        b.append(z);
    }
    return b;
}

namespace {

int gifschreiben(GifFileType *g, const GifByteType *daten, int n)
{
    static_cast<QByteArray *>(g->UserData)->append(reinterpret_cast<const char *>(daten), n);
    return n;
}

} // namespace

QByteArray gifkodieren(const QImage &quelle)
{
    if (quelle.isNull())
        return {};
    const QImage bild = indiziert(quelle.convertToFormat(QImage::Format_RGB32), 256);
    QByteArray aus;
    int fehler = 0;
    GifFileType *g = EGifOpen(&aus, gifschreiben, &fehler);
    if (!g)
        return {};
    QList<QRgb> tabelle = bild.colorTable();
    int groesse = 2;
    while (groesse < tabelle.size() && groesse < 256)
        groesse *= 2;
    ColorMapObject *karte = GifMakeMapObject(groesse, nullptr);
    bool ok = karte != nullptr;
    if (ok)
        for (int i = 0; i < groesse; ++i) {
            const QRgb c = i < tabelle.size() ? tabelle[i] : 0;
            karte->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        }
    ok = ok && EGifPutScreenDesc(g, bild.width(), bild.height(), 8, 0, karte) == GIF_OK;
    ok = ok && EGifPutImageDesc(g, 0, 0, bild.width(), bild.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < bild.height(); ++y)
        ok = EGifPutLine(g, const_cast<GifPixelType *>(bild.constScanLine(y)), bild.width()) == GIF_OK;
    if (EGifCloseFile(g, &fehler) != GIF_OK)
        ok = false;
    if (karte)
        GifFreeMapObject(karte);
    return ok ? aus : QByteArray();
}

int jpegqualitaet(int index)
{
    static const int q[5] = {100, 90, 80, 60, 30};
    return q[std::clamp(index, 0, 4)];
}

int pngkompression(int index)
{
    static const int k[3] = {1, 5, 9};
    return k[std::clamp(index, 0, 2)];
}

QByteArray bildkodieren(const QImage &bild, Bildformat format, int farben, int qualitaet, bool transparent)
{
    if (bild.isNull())
        return {};
    auto schreiben = [](const QImage &b, const char *art, int quali, int kompression) {
        QByteArray aus;
        QBuffer puffer(&aus);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter w(&puffer, art);
        if (quali >= 0)
            w.setQuality(quali);
        if (kompression >= 0)
            w.setCompression(kompression);
        return w.write(b) ? aus : QByteArray();
    };
    switch (format) {
    case Bildformat::BMP: {
        static const int bits[4] = {24, 8, 4, 1};
        return bmpkodieren(bild, bits[std::clamp(farben, 0, 3)]);
    }
    case Bildformat::GIF:
        return gifkodieren(bild);
    case Bildformat::JPG: {
        const QImage b = farben == 0 ? bild.convertToFormat(QImage::Format_RGB888)
                                     : bild.convertToFormat(QImage::Format_Grayscale8);
        return schreiben(b, "jpeg", jpegqualitaet(qualitaet), -1);
    }
    case Bildformat::PNG: {
        if (farben != 0)
            return {};
        QImage b = bild.convertToFormat(transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
        if (transparent)
            for (int y = 0; y < b.height(); ++y) {
                QRgb *z = reinterpret_cast<QRgb *>(b.scanLine(y));
                for (int x = 0; x < b.width(); ++x)
                    if ((z[x] & 0xFFFFFF) == 0xFFFFFF)
                        z[x] = 0x00FFFFFF;
            }
        return schreiben(b, "png", -1, pngkompression(qualitaet));
    }
    case Bildformat::TIF:
        return schreiben(bild.convertToFormat(QImage::Format_RGB888), "tiff", -1, -1);
    }
    return {};
}
