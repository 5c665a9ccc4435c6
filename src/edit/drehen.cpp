#include "edit/drehen.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "edit/verschieben.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

struct Drehung {
    double cx, cy, s, c;
    void operator()(double& x, double& y) const
    {
        const double nx = cx + (y - cy) * s + (x - cx) * c;
        const double ny = cy + (y - cy) * c - (x - cx) * s;
        x = nx;
        y = ny;
    }
};

bool hatschraffurdrehung(std::uint8_t typ)
{
    return typ == otPolygon || typ == otSpline || typ == otVerlauf || typ == otBogen ||
           typ == otBezier;
}

float* schraffurdrehungfeld(std::int32_t p)
{
    const std::int32_t s = poolindizes[p];
    switch (objekttypen[p]) {
    case otPolygon:
    case otSpline:
    case otVerlauf: return &polygonpool[s].schraffurdrehung;
    case otBogen: return &bogenpool[s].schraffurdrehung;
    case otBezier: return &bezierpool[s].schraffurdrehung;
    default: return nullptr;
    }
}

template <typename R>
void eckenaufrecht(R& d)
{
    const double xmin = std::min({d.x1, d.x2, d.x3}), xmax = std::max({d.x1, d.x2, d.x3});
    const double ymin = std::min({d.y1, d.y2, d.y3}), ymax = std::max({d.y1, d.y2, d.y3});
    d.x1 = xmin; d.y1 = ymin;
    d.x2 = xmax; d.y2 = ymin;
    d.x3 = xmin; d.y3 = ymax;
}

template <typename R>
bool aufrecht(const R& d)
{
    return d.y1 == d.y2 && d.x1 == d.x3;
}

// The picture turned by a right angle: 90 counter-clockwise, 270 clockwise, 180 half a turn.
QImage rechtwinkligdrehen(const QImage& quelle, int winkel)
{
    const QImage q = quelle.convertToFormat(QImage::Format_ARGB32);
    const int w = q.width(), h = q.height();
    if (winkel == 180) {
        QImage z(w, h, QImage::Format_ARGB32);
        for (int r = 0; r < h; ++r) {
            const auto* zeile = reinterpret_cast<const QRgb*>(q.constScanLine(r));
            auto* ziel = reinterpret_cast<QRgb*>(z.scanLine(h - 1 - r));
            for (int k = 0; k < w; ++k)
                ziel[w - 1 - k] = zeile[k];
        }
        return z;
    }
    QImage z(h, w, QImage::Format_ARGB32);
    for (int r = 0; r < w; ++r) {
        auto* ziel = reinterpret_cast<QRgb*>(z.scanLine(r));
        for (int k = 0; k < h; ++k) {
            if (winkel == 270)
                ziel[k] = q.pixel(r, h - 1 - k);
            else
                ziel[k] = q.pixel(w - 1 - r, k);
        }
    }
    return z;
}

void bitmapdrehen(std::int32_t p, double w, const Drehung& dreh)
{
    tbitmapdaten& d = bitmappool[poolindizes[p]];
    const bool rechterwinkel = w == 90 || w == 180 || w == -90 || w == -180 || w == 270 ||
                               w == 0 || w == 360;
    if (!(aufrecht(d) && rechterwinkel)) {
        dreh(d.x1, d.y1);
        dreh(d.x2, d.y2);
        dreh(d.x3, d.y3);
        return;
    }
    const int art = (w == 90) ? 90 : (w == 180 || w == -180) ? 180 : (w == 0 || w == 360) ? 0 : 270;
    if (art != 0) {
        QImage bild;
        double a, b, c, e, f, g;
        std::uint8_t transparent = 0;
        getbitmap(p, bild, a, b, c, e, f, g, transparent);
        if (!bild.isNull())
            setbitmap(p, rechtwinkligdrehen(bild, art));
        // The mask follows the picture, or the two would no longer match.
        if (hatbitmapmaske(p)) {
            const QImage maske = bitmapmaskeladen(p);
            if (!maske.isNull())
                setbitmapmaske(p, rechtwinkligdrehen(maske, art));
        }
    }
    dreh(d.x1, d.y1);
    dreh(d.x2, d.y2);
    dreh(d.x3, d.y3);
    eckenaufrecht(d);
}

void bemassungdrehen(std::int32_t p, const Drehung& dreh)
{
    tmessdaten& d = bemassungspool[poolindizes[p]];
    dreh(d.x1, d.y1);
    dreh(d.x2, d.y2);
    dreh(d.x3, d.y3);
    if (d.art >= 7 && d.art <= 9)
        d.y4 = d.y3;
    else if (d.art != 10)
        dreh(d.x4, d.y4);
    if (d.x5 != 0 || d.y5 != 0) {
        if (d.art <= 6) {
            d.x5 = 0;
            d.y5 = 0;
        } else {
            dreh(d.x5, d.y5);
        }
    }
}

bool waagerecht(double a) { return (a > -1 && a < 1) || (a > 179 && a < 181); }
bool senkrecht(double a) { return (a > 89 && a < 91) || (a > 269 && a < 271); }

void winkelfalten(float& a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
}

} // namespace

void markiertedrehen(std::uint8_t schraffuren, double x, double y, double winkel)
{
    double w = winkel;
    while (w > 360)
        w -= 360;
    while (w < -360)
        w += 360;
    const Drehung dreh{x, y, sinusgrad(static_cast<float>(w)), cosinusgrad(static_cast<float>(w))};
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        const std::uint8_t typ = objekttypen[p];
        const std::int32_t s = poolindizes[p];
        if (schraffuren == 1 && hatschraffurdrehung(typ)) {
            if (float* h = schraffurdrehungfeld(p)) {
                *h = static_cast<float>(*h + w);
                if (*h > 360)
                    *h -= 360;
                if (*h < 0)
                    *h += 360;
            }
        }
        raumindexobjekt(p);
        switch (typ) {
        case otLinie:
        case otWandachse:
        case otWandlinie: {
            tliniendaten& d = linienpool[s];
            raumindexlinie(p);
            dreh(d.x1, d.y1);
            dreh(d.x2, d.y2);
            if (typ == otWandachse)
                wandebenemerken(p);
            break;
        }
        case otBogen: {
            tbogendaten& d = bogenpool[s];
            dreh(d.mittex, d.mittey);
            d.drehung = static_cast<float>(d.drehung + w);
            while (d.drehung > 360)
                d.drehung -= 360;
            break;
        }
        case otPolygon:
        case otSpline:
        case otVerlauf: {
            Tpolygondaten& d = polygonpool[s];
            for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k)
                dreh(d.x[k], d.y[k]);
            break;
        }
        case otBezier: {
            Tbezierdaten& d = bezierpool[s];
            dreh(d.x1, d.y1);
            dreh(d.x2, d.y2);
            dreh(d.x3, d.y3);
            dreh(d.x4, d.y4);
            break;
        }
        case otBemassung: bemassungdrehen(p, dreh); break;
        case otGruppenende: gruppenbereichnachtragen(p); break;
        case otBitmap:
        case otPixelflaeche: bitmapdrehen(p, w, dreh); break;
        case otMetafile: {
            tmetafiledaten& d = metafilepool[s];
            dreh(d.x1, d.y1);
            dreh(d.x2, d.y2);
            dreh(d.x3, d.y3);
            break;
        }
        case otText:
        case otKommentar: {
            Tfliestextdaten& d = textpool[s];
            dreh(d.x, d.y);
            d.winkel = static_cast<float>(d.winkel + w);
            while (d.winkel > 360)
                d.winkel -= 360;
            break;
        }
        default: break;
        }
    }
    if (kopierenaktiv == 1 && werkzeug != wzRadialkopie && werkzeug != wzRotationskopie) {
        const Drehung kopie{x / zoomfaktor, y / zoomfaktor, dreh.s, dreh.c};
        for (std::int32_t i = 1; i <= markierteanzahl && i <= 32768; ++i)
            kopie(kopiepunktex[i], kopiepunktey[i]);
    }
}

void punktspiegeln(double& x, double& y, double ax, double ay, double bx, double by)
{
    double fx, fy;
    if (ax != bx && ay != by) {
        const double k = (by - ay) / (bx - ax);
        const double b = ay - k * ax;
        const double m = -1 / k;
        const double t = y - m * x;
        fx = (b - t) / (m - k);
        fy = k * fx + b;
    } else if (ax == bx) {
        fx = ax;
        fy = y;
    } else {
        fx = x;
        fy = ay;
    }
    // F + (F - P) directly: laying the distance off along a single-precision direction angle
    // would move the point by up to a micrometre.
    x = 2 * fx - x;
    y = 2 * fy - y;
}

namespace {

struct Spiegelung {
    double ax, ay, bx, by;
    void operator()(double& x, double& y) const { punktspiegeln(x, y, ax, ay, bx, by); }
};

void bitmapspiegeln(std::int32_t p, const Spiegelung& sp)
{
    tbitmapdaten& d = bitmappool[poolindizes[p]];
    const bool senk = sp.ax == sp.bx;
    const bool waag = !senk && sp.ay == sp.by;
    if (!aufrecht(d) || (!senk && !waag)) {
        sp(d.x1, d.y1);
        sp(d.x2, d.y2);
        sp(d.x3, d.y3);
        return;
    }
    double x1 = d.x1, y1 = d.y1, x2 = d.x2, y2 = d.y2, x3 = d.x3, y3 = d.y3;
    sp(x1, y1);
    sp(x2, y2);
    sp(x3, y3);
    if (senk) {
        d.x1 = x2; d.y1 = y1;
        d.x2 = x1; d.y2 = y2;
        d.x3 = x2; d.y3 = y3;
    } else {
        d.x1 = x1; d.y1 = y3;
        d.x2 = x2; d.y2 = y3;
        d.x3 = x3; d.y3 = y1;
    }
    QImage bild;
    double a, b, c, e, f, g;
    std::uint8_t transparent = 0;
    getbitmap(p, bild, a, b, c, e, f, g, transparent);
    if (!bild.isNull())
        setbitmap(p, bild.mirrored(senk, waag));
    if (hatbitmapmaske(p)) {
        const QImage maske = bitmapmaskeladen(p);
        if (!maske.isNull())
            setbitmapmaske(p, maske.mirrored(senk, waag));
    }
}

void bemassungspiegeln(std::int32_t p, const Spiegelung& sp)
{
    tmessdaten& d = bemassungspool[poolindizes[p]];
    double x1 = d.x1, y1 = d.y1, x2 = d.x2, y2 = d.y2, x3 = d.x3, y3 = d.y3, x4 = d.x4, y4 = d.y4;
    sp(x1, y1);
    sp(x2, y2);
    sp(x3, y3);
    sp(x4, y4);
    if (d.art == 11) {
        d.x1 = x3; d.y1 = y3; d.x2 = x4; d.y2 = y4;
        d.x3 = x1; d.y3 = y1; d.x4 = x2; d.y4 = y2;
    } else if (d.art == 14) {
        d.x1 = x1; d.y1 = y1; d.x2 = x3; d.y2 = y3;
        d.x3 = x2; d.y3 = y2; d.x4 = x4; d.y4 = y4;
    } else {
        d.x1 = x1; d.y1 = y1; d.x2 = x2; d.y2 = y2; d.x3 = x3; d.y3 = y3;
        if (d.art != 10) {
            d.x4 = x4;
            d.y4 = y4;
        }
    }
    if (d.x5 != 0 || d.y5 != 0)
        sp(d.x5, d.y5);
}

void textspiegeln(std::int32_t p, const Spiegelung& sp, double X)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    Tfliestextdaten& d = textpool[poolindizes[p]];
    const double A = d.winkel;
    double nx = x4, ny = y4;
    bool winkelneu = false;
    if (waagerecht(A) && senkrecht(X)) {
        nx = x2;
        ny = y2;
    } else if (waagerecht(A) && waagerecht(X)) {
    } else if (((A > 89 && A < 90) || (A > 269 && A < 271)) && senkrecht(X)) {
    } else if (senkrecht(A) && waagerecht(X)) {
        nx = x2;
        ny = y2;
    } else {
        winkelneu = true;
    }
    sp(nx, ny);
    d.x = nx;
    d.y = ny;
    if (winkelneu) {
        float a = static_cast<float>(2 * X - A);
        winkelfalten(a);
        d.winkel = a;
    }
}

} // namespace

void markiertespiegeln(double x1, double y1, double x2, double y2)
{
    // Arc axes and text angles are stored in the drawing's own frame, so the mirror line's angle
    // is taken there too, not as the turned coordinate system shows it.
    float Xf = 0;
    winkelberechnen(x1, y1, x2, y2, Xf);
    const double X = Xf;
    const Spiegelung sp{x1, y1, x2, y2};
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (markierungen[p] != 1)
            continue;
        const std::uint8_t typ = objekttypen[p];
        const std::int32_t s = poolindizes[p];
        raumindexobjekt(p);
        switch (typ) {
        case otLinie:
        case otWandachse:
        case otWandlinie: {
            tliniendaten& d = linienpool[s];
            raumindexlinie(p);
            sp(d.x1, d.y1);
            sp(d.x2, d.y2);
            if (typ == otWandachse)
                wandebenemerken(p);
            break;
        }
        case otBezier: {
            Tbezierdaten& d = bezierpool[s];
            sp(d.x1, d.y1);
            sp(d.x2, d.y2);
            sp(d.x3, d.y3);
            sp(d.x4, d.y4);
            break;
        }
        case otPolygon:
        case otSpline:
        case otVerlauf: {
            Tpolygondaten& d = polygonpool[s];
            for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k)
                sp(d.x[k], d.y[k]);
            break;
        }
        case otBogen: {
            tbogendaten& d = bogenpool[s];
            sp(d.mittex, d.mittey);
            float a = static_cast<float>(2 * X - d.drehung);
            winkelfalten(a);
            d.drehung = a;
            float b1 = 360 - d.startwinkel, b2 = 360 - d.endwinkel;
            if (b1 < 0 || b2 < 0) {
                b1 += 360;
                b2 += 360;
            }
            if (b1 > 720 || b2 > 720) {
                b1 -= 360;
                b2 -= 360;
            }
            d.startwinkel = b2;
            d.endwinkel = b1;
            break;
        }
        case otBemassung: bemassungspiegeln(p, sp); break;
        case otGruppenende: gruppenbereichnachtragen(p); break;
        case otBitmap:
        case otPixelflaeche: bitmapspiegeln(p, sp); break;
        case otMetafile: {
            tmetafiledaten& d = metafilepool[s];
            sp(d.x1, d.y1);
            sp(d.x2, d.y2);
            sp(d.x3, d.y3);
            break;
        }
        case otText:
        case otKommentar: textspiegeln(p, sp, X); break;
        default: break;
        }
    }
    if (kopierenaktiv == 1) {
        for (std::int32_t i = 1; i <= markierteanzahl && i <= 32768; ++i) {
            double x = kopiepunktex[i] * zoomfaktor, y = kopiepunktey[i] * zoomfaktor;
            sp(x, y);
            kopiepunktex[i] = x / zoomfaktor;
            kopiepunktey[i] = y / zoomfaktor;
        }
    }
}

void ausrichtendrehen(double x, double y)
{
    const std::int32_t a = werkzeugobjekt1, b = objektposition;
    if (a < 1 || b < 1 || a > objektanzahl || b > objektanzahl)
        return;
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    getlinie(a, ax1, ay1, ax2, ay2);
    getlinie(b, bx1, by1, bx2, by2);
    double sx = 0, sy = 0;
    const bool schnitt = schnittpunkt(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, sx, sy);
    if (!schnitt || (sx == 0 && sy == 0))
        return;
    double ex = ax1, ey = ay1;
    if (std::hypot(ax2 - sx, ay2 - sy) > std::hypot(ax1 - sx, ay1 - sy)) {
        ex = ax2;
        ey = ay2;
    }
    float a1 = 0, a2 = 0;
    winkelberechnen(sx, sy, ex, ey, a1); // both directions in one frame, whatever drehwinkel is
    double fx = 0, fy = 0;
    lotfusspunkt(bx1, by1, bx2, by2, x, y, fx, fy);
    winkelberechnen(sx, sy, fx, fy, a2);
    undosicherung();
    markiertedrehen(0, sx, sy, static_cast<float>(a2 - a1));
    if (kopierenaktiv == 1)
        einzelbereichberechnen();
    else
        bereichberechnen();
    auswahlhaken.figurzeichnen();
    auswahlhaken.pfeilaktiv();
}
