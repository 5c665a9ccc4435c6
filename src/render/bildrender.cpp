#include "render/bildrender.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/attributzugriff.h"
#include "core/rounding.h"
#include "render/rendercontext.h"

using zd::roundToInt;

void bildunveraendert(QImage &) {}
void (*bitmapmarkierenhook)(QImage &) = bildunveraendert;
void (*bitmapausgrauenhook)(QImage &) = bildunveraendert;

namespace {

constexpr double kPixelbudget = 7168000.0;

inline int durch256(int n)
{
    int q = n >> 8;
    const int rest = n & 255;
    if (rest > 128 || (rest == 128 && (q & 1)))
        ++q;
    return q;
}

QImage als24(const QImage &b) { return b.format() == QImage::Format_RGB888 ? b : b.convertToFormat(QImage::Format_RGB888); }

// The picture with the pixels of colour `schluessel` left out.
QImage ohneSchluessel(const QImage &bild, QRgb schluessel)
{
    QImage a = bild.convertToFormat(QImage::Format_ARGB32);
    schluessel &= 0xFFFFFF;
    for (int y = 0; y < a.height(); ++y) {
        QRgb *z = reinterpret_cast<QRgb *>(a.scanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((z[x] & 0xFFFFFF) == schluessel)
                z[x] = 0;
    }
    return a;
}

QRgb qrgb(zd::Farbe f) { return qRgb(zd::rotAnteil(f), zd::gruenAnteil(f), zd::blauAnteil(f)); }

// The part of `bild` that, stretched onto the rectangle r, falls into (0, 0, w, h).
QImage strecken(const QImage &bild, const QRectF &r, int w, int h, QRgb hintergrund = qRgb(255, 255, 255))
{
    QImage z(w, h, QImage::Format_RGB888);
    z.fill(hintergrund);
    QPainter p(&z);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF sicht = r & QRectF(0, 0, w, h);
    if (!sicht.isEmpty() && r.width() > 0 && r.height() > 0) {
        const double sx = bild.width() / r.width(), sy = bild.height() / r.height();
        const QRectF quelle((sicht.left() - r.left()) * sx, (sicht.top() - r.top()) * sy, sicht.width() * sx,
                            sicht.height() * sy);
        p.drawImage(sicht, bild, quelle);
    }
    return z;
}

bool istbild(const Leinwand &c)
{
    const Renderkontext &k = renderkontext();
    return &c == k.zeichenpuffer || &c == k.zeichenflaeche || &c == k.drucker || &c == k.vorschauimage
           || &c == k.symbolimage || &c == k.pmultiimage1 || &c == k.uebersichtpuffer;
}

struct Ecke {
    double x, y;
};

// Whether the edge a-b reaches the rectangle (0, 0)-(w, h).
bool kreuzt(Ecke a, Ecke b, double w, double h)
{
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    return linieclippen(0, 0, w, h, x1, y1, x2, y2);
}

// Picture part kept after cutting k % off one side.
QImage beschneiden(const QImage &b, int seite, int k)
{
    if (b.isNull())
        return b;
    const int w = b.width(), h = b.height();
    const int nw = std::max(1, roundToInt(w / 100.0 * (100 - k)));
    const int nh = std::max(1, roundToInt(h / 100.0 * (100 - k)));
    switch (seite) {
    case 0: return b.copy(w - nw, 0, nw, h);
    case 1: return b.copy(0, 0, nw, h);
    case 2: return b.copy(0, h - nh, w, nh);
    default: return b.copy(0, 0, w, nh);
    }
}

} // namespace

void bitmapdrucken(Leinwand &c, const QImage &bild, int links, int oben, int rechts, int unten)
{
    if (bild.isNull() || rechts <= links || unten <= oben)
        return;
    c.bildZeichnen(QRect(links, oben, rechts - links, unten - oben), als24(bild));
}

void alphablenden(Leinwand &c, int x, int y, const QImage &bildein, const QImage &maskeein)
{
    const QImage bild = als24(bildein), maske = als24(maskeein);
    const Renderkontext &k = renderkontext();
    Leinwand *ziel = &c;
    if (&c == k.zeichenpuffer || &c == k.uebersichtpuffer || &c == k.pmultiimage1)
        bitmapneuzeichnen = 0;
    else if (bitmapneuzeichnen == 1 && k.bitmapinformation)
        ziel = k.bitmapinformation;
    Leinwand &z = *ziel;
    // A mask smaller than its picture blends what it covers; the rest is left out.
    const int w = std::min(bild.width(), maske.width()), h = std::min(bild.height(), maske.height());
    const bool zeilen = z.hatBild();
    const int schritt = z.format() == zd::Pixelformat::Bit32 ? 4 : 3;
    for (int r = 0; r < h; ++r) {
        const int ty = y + r;
        if (ty < 0 || ty >= z.hoehe())
            continue;
        const uchar *q = bild.constScanLine(r);
        const uchar *m = maske.constScanLine(r);
        uchar *d = zeilen ? z.scanLine(ty) : nullptr;
        for (int s = 0; s < w; ++s) {
            const int tx = x + s;
            if (tx < 0 || tx >= z.breite())
                continue;
            const int a = m[3 * s]; // red
            const uchar *p = q + 3 * s; // R, G, B
            if (d) {
                uchar *t = d + schritt * tx; // B, G, R
                t[2] = static_cast<uchar>(durch256(a * p[0] + (255 - a) * t[2]));
                t[1] = static_cast<uchar>(durch256(a * p[1] + (255 - a) * t[1]));
                t[0] = static_cast<uchar>(durch256(a * p[2] + (255 - a) * t[0]));
            } else {
                const zd::Farbe alt = z.pixel(tx, ty);
                if (alt == zd::kKeineFarbe)
                    continue;
                z.setPixel(tx, ty,
                           zd::rgbFarbe(durch256(a * p[0] + (255 - a) * zd::rotAnteil(alt)),
                                        durch256(a * p[1] + (255 - a) * zd::gruenAnteil(alt)),
                                        durch256(a * p[2] + (255 - a) * zd::blauAnteil(alt))));
            }
        }
    }
}

void bitmapzeichnen(Leinwand &c, std::int32_t position, double x1, double y1, double x2, double y2, double x3,
                    double y3, QImage &bild, std::uint8_t transparent, std::int32_t transparentfarbe)
{
    if (bild.isNull() || bild.width() < 1 || bild.height() < 1)
        return;
    const Renderkontext &k = renderkontext();
    const bool drucker = &c == k.drucker;
    const bool achsen = roundToInt(x1) == roundToInt(x3) && roundToInt(y1) == roundToInt(y2);

    // 1. Printer, opaque, axis-parallel.
    if (drucker && transparent == 0 && y1 == y2 && x1 == x3) {
        bitmapdrucken(c, bild, roundToInt(x1), roundToInt(y1), roundToInt(x2), roundToInt(y3));
        return;
    }
    // 2. The WMF export takes the picture as it is.
    if (&c == k.exportmetafile) {
        const QPoint e[3] = {QPoint(roundToInt(x1), roundToInt(y1)), QPoint(roundToInt(x2), roundToInt(y2)),
                             QPoint(roundToInt(x3), roundToInt(y3))};
        c.plgBlt(e, bild);
        return;
    }
    // 3. Selection tint and greying, on the screen only.
    if (istbildschirm(&c)) {
        const bool markiert = position > 0 && position <= objektanzahl && getmarkiert(position) == 1;
        if (markiert && auswahlvorhanden == 1 && !k.graustufenumwandeln() && markierungsfarbmodus < 3) {
            bitmapmarkierenhook(bild);
        } else if (!markiert && position > 0 && position <= objektanzahl && (graueplanteile == 1 || grauefolien == 1)) {
            const int planteil = getplanteil(position), folie = getfolie(position);
            const bool zweitefolie = planteil >= 1 && planteil <= 250 && !foliennamen[planteil][2].isEmpty();
            const bool grau = (planteil != aktivesplanteil && graueplanteile != 0)
                              || (zweitefolie && ((planteil != aktivesplanteil && grauefolien == 1)
                                                  || (folie != aktivefolie && grauefolien != 0)));
            if (grau)
                bitmapausgrauenhook(bild);
        }
    }
    const bool maskeverwenden = position > 0 && position <= objektanzahl && transparent == 1
                                && transparenzanzeigen == 1 && hatbitmapmaske(position);

    // 4.-7. Axis-parallel and not mirrored.
    if (achsen && x2 >= x1 && y3 >= y1) {
        const int L = roundToInt(x1), T = roundToInt(y1), R = roundToInt(x2), B = roundToInt(y3);
        const int ox = std::max(L, 0), oy = std::max(T, 0);
        int w = R - ox, h = B - oy;
        if (istbild(c)) {
            w = std::min(w, c.breite() - ox);
            h = std::min(h, c.hoehe() - oy);
        }
        if (w <= 0 || h <= 0 || R <= L || B <= T)
            return;
        // in doubles: corners beyond the canvas may lie at both ends of the int range
        const QRectF rechteck(L - ox, T - oy, double(R) - L, double(B) - T);
        const QImage zwischen = strecken(als24(bild), rechteck, w, h);
        if (maskeverwenden) {
            const QImage maske = bitmapmaskeladen(position);
            if (!maske.isNull()) {
                alphablenden(c, ox - 1, oy, zwischen, strecken(als24(maske), rechteck, w, h, qRgb(0, 0, 0)));
                return;
            }
        }
        if (transparent == 1)
            c.bildZeichnen(QRect(ox - 1, oy, w, h), ohneSchluessel(zwischen, qrgb(static_cast<zd::Farbe>(transparentfarbe))));
        else
            c.bildZeichnen(QRect(ox - 1, oy, w, h), zwischen);
        return;
    }

    // 8.-16. Rotated or mirrored.
    QImage quelle = als24(bild);
    QImage maske = maskeverwenden ? als24(bitmapmaskeladen(position)) : QImage();
    if (!maske.isNull() && maske.size() != quelle.size())
        maske = maske.scaled(quelle.size());
    const double zw = std::max(1, c.breite()), zh = std::max(1, c.hoehe());
    const zd::Farbe K = transparent == 1 ? static_cast<zd::Farbe>(transparentfarbe) & 0xFFFFFF
                        : drucker        ? zd::rgbFarbe(255, 255, 255)
                                         : zd::rgbFarbe(137, 129, 253);
    Ecke e[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x2 + x3 - x1, y2 + y3 - y1}};
    const std::optional<QRegion> alterclip = c.clip();
    if (drucker)
        c.setClipRegion(QRegion(QPolygon({QPoint(roundToInt(e[0].x), roundToInt(e[0].y)),
                                          QPoint(roundToInt(e[1].x), roundToInt(e[1].y)),
                                          QPoint(roundToInt(e[3].x), roundToInt(e[3].y)),
                                          QPoint(roundToInt(e[2].x), roundToInt(e[2].y))})));
    // 12. Sides that miss the target move inwards in steps of 1 %: left (P1-P3), right
    // (P2-P4), top (P1-P2), bottom (P3-P4); each pair (edge, opposite edge).
    const int seiten[4][4] = {{0, 2, 1, 3}, {1, 3, 0, 2}, {0, 1, 2, 3}, {2, 3, 0, 1}};
    for (int s = 0; s < 4; ++s) {
        const int a = seiten[s][0], b = seiten[s][1], ga = seiten[s][2], gb = seiten[s][3];
        const auto kante = [&](int kk, int i, int g) {
            return Ecke{e[i].x + (e[g].x - e[i].x) * kk / 100.0, e[i].y + (e[g].y - e[i].y) * kk / 100.0};
        };
        if (kreuzt(e[a], e[b], zw, zh))
            continue;
        int kk = 0;
        while (kk < 98 && !kreuzt(kante(kk + 1, a, ga), kante(kk + 1, b, gb), zw, zh))
            ++kk;
        if (kk >= 1) {
            quelle = beschneiden(quelle, s, kk);
            if (!maske.isNull())
                maske = beschneiden(maske, s, kk);
            const Ecke na = kante(kk, a, ga), nb = kante(kk, b, gb);
            e[a] = na;
            e[b] = nb;
        }
    }
    double xmin = 1000000, ymin = 1000000, xmax = -1000000, ymax = -1000000;
    for (const Ecke &p : e) {
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
    }
    const auto clipzurueck = [&] {
        c.resetClip();
        if (alterclip)
            c.setClipRegion(*alterclip);
    };
    // The work picture covers only the part of the box on the canvas, a pixel more on each
    // side: corners far outside would need a reduction the steps below take forever to reach,
    // and a work picture of parts nobody sees.
    const double boxunten = ymax, boxlinks = xmin;
    if (c.breite() > 0 && c.hoehe() > 0) {
        xmin = std::max(xmin, -1.0);
        ymin = std::max(ymin, -1.0);
        xmax = std::min(xmax, zw + 1);
        ymax = std::min(ymax, zh + 1);
    }
    if (!(xmin <= xmax && ymin <= ymax)) {
        if (drucker)
            clipzurueck();
        return;
    }
    double f = 1.0;
    // A canvas without a size bounds nothing: start the steps just below the factor needed.
    const double noetig = std::sqrt((xmax - xmin) * (ymax - ymin) * 3 / kPixelbudget);
    if (noetig > 2)
        f += std::floor((noetig - 2) * 10) / 10;
    while ((xmax - xmin) / f * (ymax - ymin) / f * 3 > kPixelbudget)
        f += 0.1;
    const int aw = std::max(1, roundToInt((xmax - xmin + 1) / f));
    const int ah = std::max(1, roundToInt((ymax - ymin + 1) / f));
    // Whole pixels, but not clamped: a corner far off the canvas keeps its direction.
    const auto zielpunkt = [&](const Ecke &p) {
        return QPointF(zd::roundHalfEven((p.x - xmin) / f), zd::roundHalfEven((p.y - ymin) / f));
    };
    const QPointF ziel[3] = {zielpunkt(e[0]), zielpunkt(e[1]), zielpunkt(e[2])};
    const auto blit = [&](const QImage &b, QRgb grund) {
        QImage arbeit(aw, ah, QImage::Format_RGB888);
        arbeit.fill(grund);
        QPainter p(&arbeit);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QPointF a(ziel[0]), bb(ziel[1]), cc(ziel[2]);
        QTransform t;
        t.setMatrix((bb.x() - a.x()) / b.width(), (bb.y() - a.y()) / b.width(), 0, (cc.x() - a.x()) / b.height(),
                    (cc.y() - a.y()) / b.height(), 0, a.x(), a.y(), 1);
        // Qt's rasteriser draws nothing where a corner lies millions of pixels away: such a
        // picture is sampled pixel by pixel, at the centres as Qt does.
        constexpr double kweit = 1 << 22;
        const bool weit = std::abs(a.x()) > kweit || std::abs(a.y()) > kweit || std::abs(bb.x()) > kweit
                          || std::abs(bb.y()) > kweit || std::abs(cc.x()) > kweit || std::abs(cc.y()) > kweit;
        if (!weit) {
            p.setWorldTransform(t);
            p.drawImage(QPointF(0, 0), b);
            return arbeit;
        }
        p.end();
        // The inverse in parts, so that sides of 1e300 do not overflow the determinant.
        const double ux = bb.x() - a.x(), uy = bb.y() - a.y(), vx = cc.x() - a.x(), vy = cc.y() - a.y();
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (!(lu > 0 && lv > 0) || !std::isfinite(lu) || !std::isfinite(lv))
            return arbeit;
        const double nux = ux / lu, nuy = uy / lu, nvx = vx / lv, nvy = vy / lv;
        const double det = nux * nvy - nuy * nvx;
        if (!(std::abs(det) > 1e-12))
            return arbeit;
        const QImage q = b.convertToFormat(QImage::Format_RGB888);
        for (int j = 0; j < ah; ++j) {
            auto *zeile = arbeit.scanLine(j);
            for (int i = 0; i < aw; ++i) {
                const double px = i + 0.5 - a.x(), py = j + 0.5 - a.y();
                // along each side as a share of its length, then in source pixels
                const double su = (px * nvy - py * nvx) / det / lu, sv = (py * nux - px * nuy) / det / lv;
                const double u = su * b.width(), v = sv * b.height();
                if (!(u >= 0 && u < b.width() && v >= 0 && v < b.height()))
                    continue;
                const uchar *quellpixel = q.constScanLine(int(v)) + 3 * int(u);
                std::copy(quellpixel, quellpixel + 3, zeile + 3 * i);
            }
        }
        return arbeit;
    };
    QImage O = blit(quelle, qrgb(K));
    QImage M = maske.isNull() ? QImage() : blit(maske, qRgb(0, 0, 0));
    const int lx = roundToInt(xmin), ly = roundToInt(ymin);
    // The key is the bottom left corner of the whole box, which lies on the canvas only when
    // the box was not cut down to it; outside it the work picture shows its ground.
    const QRgb schluessel = xmin == boxlinks && ymax == boxunten ? O.pixel(0, O.height() - 1) : qrgb(K);
    if (drucker) {
        if (f > 1)
            O = O.scaled(roundToInt(O.width() * f), roundToInt(O.height() * f));
        bitmapdrucken(c, ohneSchluessel(O, schluessel), lx, ly, roundToInt(xmin + O.width()),
                      roundToInt(ymin + O.height()));
        clipzurueck();
        return;
    }
    const int tw = f > 1 ? roundToInt(O.width() * f) : O.width();
    const int th = f > 1 ? roundToInt(O.height() * f) : O.height();
    if (!M.isNull()) {
        if (f > 1) {
            O = O.scaled(tw, th);
            M = M.scaled(tw, th);
        }
        alphablenden(c, lx, ly, O, M);
    } else {
        c.bildZeichnen(QRect(lx, ly, tw, th), ohneSchluessel(O, schluessel));
    }
}
