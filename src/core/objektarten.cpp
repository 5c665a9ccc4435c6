#include "core/objektarten.h"

#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/kurvenausdehnung.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

Objektbox::Objektbox()
    : xmin(std::numeric_limits<double>::infinity()), ymin(std::numeric_limits<double>::infinity()),
      xmax(-std::numeric_limits<double>::infinity()), ymax(-std::numeric_limits<double>::infinity())
{
}

void Objektbox::punkt(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        gut = false;
        return;
    }
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
}

void Fuellansicht::setzen(const Fuellwerte &w) const
{
    if (!*this)
        return;
    *mitrand = w.mitrand;
    *randfarbe = w.randfarbe;
    if (w.texturnummer >= 0)
        *texturnummer = w.texturnummer;
    if (w.texturmassstab != 0)
        *texturmassstab = w.texturmassstab;
    *texturdrehung = w.texturdrehung;
    *schraffur = w.schraffur;
    *schraffurdrehung = w.schraffurdrehung;
    *transparenz = w.transparenz;
    *zweifarbig = w.zweifarbig;
}

void Spiegelung::operator()(double &x, double &y) const { punktspiegeln(x, y, ax, ay, bx, by); }

namespace {

// The record of a live entry, or null for an entry outside its pool (a group end). The
// transforms visit selected entries, which hold their records, so they skip asking the pool
// whether the slot is taken; the extents ask, as the spatial index holds entries of any state.
template <typename P>
auto *satz(P &pool, std::int32_t p)
{
    const std::int32_t s = poolindizes[p];
    return s >= 1 && s <= pool.kapazitaet() ? &pool[s] : nullptr;
}

tliniendaten *linie(std::int32_t p) { return satz(linienpool, p); }
tbogendaten *bogen(std::int32_t p) { return satz(bogenpool, p); }
Tpolygondaten *polygon(std::int32_t p) { return satz(polygonpool, p); }
Tbezierdaten *bezier(std::int32_t p) { return satz(bezierpool, p); }
tmessdaten *bemassung(std::int32_t p) { return satz(bemassungspool, p); }
tgruppendaten *gruppe(std::int32_t p) { return satz(gruppenpool, p); }
tbitmapdaten *bild(std::int32_t p) { return satz(bitmappool, p); }
tmetafiledaten *metafile(std::int32_t p) { return satz(metafilepool, p); }
Tfliestextdaten *text(std::int32_t p) { return satz(textpool, p); }

template <typename R>
Fuellansicht fuellfelder(R *d)
{
    if (!d)
        return {};
    return {&d->linienstil, &d->schraffur,      &d->schraffurdrehung, &d->mitrand,
            &d->randfarbe,  &d->texturnummer,   &d->texturmassstab,   &d->texturdrehung,
            &d->transparenz, &d->zweifarbig};
}

void winkelfalten(float &a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
}

// New start and end angle of an arc whose sense of turning was reversed.
void winkelspiegeln(float &a1, float &a2)
{
    float b1 = 360 - a1;
    float b2 = 360 - a2;
    if (b1 < 0 || b2 < 0) {
        b1 += 360;
        b2 += 360;
    }
    if (b1 > 720 || b2 > 720) {
        b1 -= 360;
        b2 -= 360;
    }
    a1 = b2;
    a2 = b1;
}

// ---- What most kinds do: every point of the kind's visitor mapped ----

template <void (*Punkte)(std::int32_t, Punktbesucher)>
void punkteverschieben(std::int32_t p, double dx, double dy, bool)
{
    Punkte(p, [&](double &x, double &y) {
        x += dx;
        y += dy;
    });
}

template <void (*Punkte)(std::int32_t, Punktbesucher)>
void punktedrehen(std::int32_t p, const Drehung &d)
{
    Punkte(p, d);
}

template <void (*Punkte)(std::int32_t, Punktbesucher)>
void punktespiegeln(std::int32_t p, const Spiegelung &s)
{
    Punkte(p, s);
}

template <void (*Punkte)(std::int32_t, Punktbesucher)>
void punkteskalieren(std::int32_t p, const Skalierung &s)
{
    Punkte(p, [&](double &x, double &y) {
        x *= s.fx;
        y *= s.fy;
    });
}

// The extent of a kind's outline, for a slot its pool holds.
template <auto &Pool, void (*Umriss)(std::int32_t, Punktbesucher)>
bool umrissausdehnung(std::int32_t p, Objektbox &b)
{
    if (!Pool.holen(poolindizes[p]))
        return false;
    Umriss(p, [&](double &x, double &y) { b.punkt(x, y); });
    return !b.leer();
}

void nichtsverschieben(std::int32_t, double, double, bool) {}
void nichtsdrehen(std::int32_t, const Drehung &) {}
void nichtsspiegeln(std::int32_t, const Spiegelung &) {}
void nichtsskalieren(std::int32_t, const Skalierung &) {}
void keinepunkte(std::int32_t, Punktbesucher) {}
bool keineausdehnung(std::int32_t, Objektbox &) { return false; }
Fuellansicht keinefuellung(std::int32_t) { return {}; }

// ---- Lines, wall reference lines and wall outline lines ----

void linienpunkte(std::int32_t p, Punktbesucher f)
{
    if (tliniendaten *d = linie(p)) {
        f(d->x1, d->y1);
        f(d->x2, d->y2);
    }
}

// Heights follow only a scale that keeps the proportions.
void linieskalieren(std::int32_t p, const Skalierung &s)
{
    punkteskalieren<linienpunkte>(p, s);
    tliniendaten *d = linie(p);
    if (d && s.fx == s.fy) {
        d->sethoehen(d->z1() * s.fx, d->z2() * s.fx);
    }
}

// ---- Arcs, circles and ellipses ----

void bogenpunkte(std::int32_t p, Punktbesucher f)
{
    if (tbogendaten *d = bogen(p))
        f(d->mittex, d->mittey);
}

// Two corners of the square about the circle of the larger radius, whatever the turn.
void bogenumriss(std::int32_t p, Punktbesucher f)
{
    const tbogendaten *d = bogen(p);
    if (!d)
        return;
    const double r = std::max(std::fabs(d->radiusx), std::fabs(d->radiusy));
    double x = d->mittex - r, y = d->mittey - r;
    f(x, y);
    x = d->mittex + r;
    y = d->mittey + r;
    f(x, y);
}

Fuellansicht bogenfuellung(std::int32_t p) { return fuellfelder(bogen(p)); }

void bogendrehen(std::int32_t p, const Drehung &r)
{
    tbogendaten *d = bogen(p);
    if (!d)
        return;
    r(d->mittex, d->mittey);
    d->drehung = static_cast<float>(d->drehung + r.w);
    while (d->drehung > 360)
        d->drehung -= 360;
}

void bogenspiegeln(std::int32_t p, const Spiegelung &s)
{
    tbogendaten *d = bogen(p);
    if (!d)
        return;
    s(d->mittex, d->mittey);
    float a = static_cast<float>(2 * s.winkel - d->drehung);
    winkelfalten(a);
    d->drehung = a;
    winkelspiegeln(d->startwinkel, d->endwinkel);
}

// The arc at p as a spline of about eleven points, scaled; the arc record is released.
void bogenalsspline(std::int32_t p, double fx, double fy)
{
    const std::int32_t slot = freienslotsuchen(polygonpool, 1);
    if (slot == 0)
        return;
    const tbogendaten b = bogenpool[poolindizes[p]];
    Tpolygondaten &s = polygonpool.anlegen(slot);
    s.x.assign(257, 0.0);
    s.y.assign(257, 0.0);
    const double a1 = b.startwinkel, a2 = b.endwinkel, al = b.drehung;
    const double schritt = std::fabs(a2 - a1) / 10.0;
    const double ca = cosinusgrad(static_cast<float>(al)), sa = sinusgrad(static_cast<float>(al));
    std::uint16_t n = 0;
    auto punkt = [&](double t) {
        if (n >= 256)
            return;
        const double u = cosinusgrad(static_cast<float>(t)) * b.radiusx;
        const double v = -sinusgrad(static_cast<float>(t)) * b.radiusy;
        ++n;
        s.x[n] = (b.mittex + ca * u + sa * v) * fx;
        s.y[n] = (b.mittey - sa * u + ca * v) * fy;
    };
    double t = a1;
    punkt(t);
    if (schritt > 0) {
        do {
            t += schritt;
            punkt(t);
        } while (t < a2 - schritt);
    }
    punkt(a2);
    s.punktanzahl = n;
    s.farbe = b.farbe;
    s.folie = b.folie;
    s.planteil = b.planteil;
    s.linienstil = b.linienstil;
    s.stift = b.stift;
    s.transparenz = b.transparenz;
    s.texturnummer = b.texturnummer;
    s.schraffur = b.schraffur;
    s.mitrand = b.mitrand;
    s.randfarbe = b.randfarbe;
    bogenpool.freigeben(poolindizes[p]);
    poolindizes[p] = slot;
    objekttypen[p] = otSpline;
}

// An ellipse turned by a right angle swaps its axes first; one turned otherwise becomes a
// spline under unequal factors; a negative factor reverses the sense of turning.
void bogenskalieren(std::int32_t p, const Skalierung &k)
{
    tbogendaten *dz = bogen(p);
    if (!dz)
        return;
    tbogendaten &d = *dz;
    const double fx = k.fx, fy = k.fy;
    if (k.nurmasse) {
        d.mittex *= fx;
        d.mittey *= fy;
        d.radiusx *= fx;
        d.radiusy *= fy;
        return;
    }
    const bool gleich = fx == fy;
    if (d.radiusx != d.radiusy) {
        const bool vollellipse = d.startwinkel == 0 && d.endwinkel == 360;
        if (d.drehung == 90 || d.drehung == -270) {
            if (!vollellipse) {
                d.startwinkel += 90;
                d.endwinkel += 90;
                while (d.startwinkel > 360) {
                    d.startwinkel -= 360;
                    d.endwinkel -= 360;
                }
            }
            d.drehung = 0;
            std::swap(d.radiusx, d.radiusy);
        } else if (d.drehung == 270 || d.drehung == -90) {
            if (!vollellipse) {
                d.startwinkel -= 90;
                d.endwinkel -= 90;
                while (d.startwinkel < 360) {
                    d.startwinkel += 360;
                    d.endwinkel += 360;
                }
            }
            d.drehung = 0;
            std::swap(d.radiusx, d.radiusy);
        }
    }
    const float al = d.drehung;
    if (al != 0 && al != 180 && al != 360 && !gleich && d.radiusx != d.radiusy) {
        bogenalsspline(p, fx, fy);
        return;
    }
    if (al != 0 && !gleich) {
        d.startwinkel += al;
        d.endwinkel += al;
        while (d.startwinkel < 0) {
            d.startwinkel += 360;
            d.endwinkel += 360;
        }
        while (d.startwinkel > 360) {
            d.startwinkel -= 360;
            d.endwinkel -= 360;
        }
        d.drehung = 0;
    }
    d.mittex *= fx;
    d.mittey *= fy;
    d.radiusx *= fx;
    d.radiusy *= fy;
    if (fx >= 0 && fy < 0) {
        d.radiusy = -d.radiusy;
        d.drehung = -d.drehung;
        winkelfalten(d.drehung);
        winkelspiegeln(d.startwinkel, d.endwinkel);
    } else if (fx < 0 && fy >= 0) {
        d.radiusx = -d.radiusx;
        d.drehung = 180 - d.drehung;
        winkelfalten(d.drehung);
        winkelspiegeln(d.startwinkel, d.endwinkel);
    } else if (fx < 0 && fy < 0) {
        d.radiusx = -d.radiusx;
        d.radiusy = -d.radiusy;
        d.drehung += 180;
    }
}

// ---- Polygons, splines and gradient areas ----

void polygonpunkte(std::int32_t p, Punktbesucher f)
{
    if (Tpolygondaten *d = polygon(p))
        for (std::uint16_t k = 1; k <= d->punktanzahl && k < d->x.size(); ++k)
            f(d->x[k], d->y[k]);
}

// A spline's curve through its points may swing out beyond them.
bool polygonausdehnung(std::int32_t p, Objektbox &b)
{
    const Tpolygondaten *d = polygonpool.holen(poolindizes[p]);
    if (!d || d->punktanzahl < 1 || d->punktanzahl > punktpuffergroesse ||
        d->x.size() <= d->punktanzahl || d->y.size() <= d->punktanzahl)
        return false;
    const std::uint8_t art = objekttypen[p] == otSpline ? d->splineart : 0;
    return kurvenausdehnung(d->x.data(), d->y.data(), d->punktanzahl, art, b) && !b.leer();
}

Fuellansicht polygonfuellung(std::int32_t p) { return fuellfelder(polygon(p)); }

// ---- Bézier curves ----

void bezierpunkte(std::int32_t p, Punktbesucher f)
{
    if (Tbezierdaten *d = bezier(p)) {
        f(d->x1, d->y1);
        f(d->x2, d->y2);
        f(d->x3, d->y3);
        f(d->x4, d->y4);
    }
}

Fuellansicht bezierfuellung(std::int32_t p) { return fuellfelder(bezier(p)); }

// ---- Dimensions and level marks ----

// Point 4 of an angle dimension (kind 10) is a vector, and the text position 0, 0 is none.
void bemassungpunkteaus(tmessdaten &d, Punktbesucher f, bool mittext)
{
    f(d.x1, d.y1);
    f(d.x2, d.y2);
    f(d.x3, d.y3);
    if (d.art != 10)
        f(d.x4, d.y4);
    if (mittext && (d.x5 != 0 || d.y5 != 0))
        f(d.x5, d.y5);
}

void bemassungpunkte(std::int32_t p, Punktbesucher f)
{
    if (tmessdaten *d = bemassung(p))
        bemassungpunkteaus(*d, f, true);
}

void bemassungverschieben(std::int32_t p, double dx, double dy, bool mittext)
{
    if (tmessdaten *d = bemassung(p))
        bemassungpunkteaus(*d, [&](double &x, double &y) {
            x += dx;
            y += dy;
        }, mittext);
}

// Linear dimensions drop a hand-placed text; kinds 7 to 9 keep point 4 level with point 3.
void bemassungdrehen(std::int32_t p, const Drehung &dreh)
{
    tmessdaten *dz = bemassung(p);
    if (!dz)
        return;
    tmessdaten &d = *dz;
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

// Arc dimensions (11) and radius-angle dimensions (14) swap points so they still open the
// same way round.
void bemassungspiegeln(std::int32_t p, const Spiegelung &sp)
{
    tmessdaten *dz = bemassung(p);
    if (!dz)
        return;
    tmessdaten &d = *dz;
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

// A value text that reads as a number is multiplied; any other text stays as it is and the
// scaling goes on with the rest of the selection.
void masstextskalieren(tmessdaten &d, double f)
{
    if (d.masstext.isEmpty())
        return;
    double wert = 0;
    try {
        wert = zahltextlesen(d.masstext);
    } catch (const Konvertierungsfehler &) {
        return;
    }
    d.masstext = zd::allgemeinformat(static_cast<long double>(wert) * f,
                                     zd::systemdezimaltrennzeichen());
}

// Kinds: 0 with all sizes, 1 text heights only, 2 nothing but the text position, 3 nothing.
int bemassungsklasse(std::uint8_t art)
{
    if (art <= 6 || art == 11 || art == 14)
        return 0;
    if (art <= 9 || art == 12 || art == 13)
        return 1;
    if (art == 10)
        return 2;
    return 3;
}

void bemassungskalieren(std::int32_t p, const Skalierung &s)
{
    tmessdaten *dz = bemassung(p);
    if (!dz)
        return;
    tmessdaten &d = *dz;
    const double fx = s.fx, fy = s.fy;
    const int k = bemassungsklasse(d.art);
    if (k == 3)
        return;
    if (k != 2) {
        d.x1 *= fx; d.y1 *= fy; d.x2 *= fx; d.y2 *= fy;
        d.x3 *= fx; d.y3 *= fy; d.x4 *= fx; d.y4 *= fy;
        if (fx == fy)
            masstextskalieren(d, fx);
    }
    if (d.x5 != 0 || d.y5 != 0) {
        d.x5 *= fx;
        d.y5 *= fy;
    }
    if (s.groessen) {
        d.texthoehe = static_cast<float>(d.texthoehe * fy);
        d.toleranztexthoehe = static_cast<float>(d.toleranztexthoehe * fy);
        if (k == 0) {
            d.begrenzungsgroesse = static_cast<float>(d.begrenzungsgroesse * fy);
            d.masslinienueberstand = static_cast<float>(d.masslinienueberstand * fy);
            d.hilfslinienueberstand = static_cast<float>(d.hilfslinienueberstand * fy);
            d.hilfslinienlaenge = static_cast<float>(d.hilfslinienlaenge * fy);
        }
    }
}

// ---- Group begin markers: the stored extent of the members ----

// Turning and reflecting leave the box to the group end, which measures the members again.
void gruppenpunkte(std::int32_t p, Punktbesucher f)
{
    if (tgruppendaten *d = gruppe(p)) {
        f(d->xmin, d->ymin);
        f(d->xmax, d->ymax);
    }
}

// ---- Pictures, pixel-fill areas and metafiles: three corners ----

template <typename R>
void eckenbesuchen(R *d, Punktbesucher f)
{
    if (!d)
        return;
    f(d->x1, d->y1);
    f(d->x2, d->y2);
    f(d->x3, d->y3);
}

// The fourth corner of the parallelogram too, as the pictures are drawn.
template <typename R>
void vierecken(const R *d, Punktbesucher f)
{
    if (!d)
        return;
    double e[8] = {d->x1, d->y1, d->x2, d->y2, d->x3, d->y3, d->x3 + (d->x2 - d->x1),
                   d->y3 + (d->y2 - d->y1)};
    for (int k = 0; k < 8; k += 2)
        f(e[k], e[k + 1]);
}

void bildpunkte(std::int32_t p, Punktbesucher f) { eckenbesuchen(bild(p), f); }
void bildumriss(std::int32_t p, Punktbesucher f) { vierecken(bild(p), f); }
void metafilepunkte(std::int32_t p, Punktbesucher f) { eckenbesuchen(metafile(p), f); }
void metafileumriss(std::int32_t p, Punktbesucher f) { vierecken(metafile(p), f); }

template <typename R>
void eckenaufrecht(R &d)
{
    const double xmin = std::min({d.x1, d.x2, d.x3}), xmax = std::max({d.x1, d.x2, d.x3});
    const double ymin = std::min({d.y1, d.y2, d.y3}), ymax = std::max({d.y1, d.y2, d.y3});
    d.x1 = xmin; d.y1 = ymin;
    d.x2 = xmax; d.y2 = ymin;
    d.x3 = xmin; d.y3 = ymax;
}

template <typename R>
bool aufrecht(const R &d)
{
    return d.y1 == d.y2 && d.x1 == d.x3;
}

// The picture turned by a right angle: 90 counter-clockwise, 270 clockwise, 180 half a turn.
QImage rechtwinkligdrehen(const QImage &quelle, int winkel)
{
    const QImage q = quelle.convertToFormat(QImage::Format_ARGB32);
    const int w = q.width(), h = q.height();
    if (winkel == 180) {
        QImage z(w, h, QImage::Format_ARGB32);
        for (int r = 0; r < h; ++r) {
            const auto *zeile = reinterpret_cast<const QRgb *>(q.constScanLine(r));
            auto *ziel = reinterpret_cast<QRgb *>(z.scanLine(h - 1 - r));
            for (int k = 0; k < w; ++k)
                ziel[w - 1 - k] = zeile[k];
        }
        return z;
    }
    QImage z(h, w, QImage::Format_ARGB32);
    for (int r = 0; r < w; ++r) {
        auto *ziel = reinterpret_cast<QRgb *>(z.scanLine(r));
        for (int k = 0; k < h; ++k) {
            if (winkel == 270)
                ziel[k] = q.pixel(r, h - 1 - k);
            else
                ziel[k] = q.pixel(w - 1 - r, k);
        }
    }
    return z;
}

// An upright picture turned by a right angle stays upright: its pixels (and mask) turn.
void bilddrehen(std::int32_t p, const Drehung &dreh)
{
    tbitmapdaten *dz = bild(p);
    if (!dz)
        return;
    tbitmapdaten &d = *dz;
    const double w = dreh.w;
    const bool rechterwinkel = w == 90 || w == 180 || w == -90 || w == -180 || w == 270 ||
                               w == 0 || w == 360;
    if (!(aufrecht(d) && rechterwinkel)) {
        eckenbesuchen(&d, dreh);
        return;
    }
    const int art = (w == 90) ? 90 : (w == 180 || w == -180) ? 180 : (w == 0 || w == 360) ? 0 : 270;
    if (art != 0) {
        QImage pixel;
        double a, b, c, e, f, g;
        std::uint8_t transparent = 0;
        getbitmap(p, pixel, a, b, c, e, f, g, transparent);
        if (!pixel.isNull())
            setbitmap(p, rechtwinkligdrehen(pixel, art));
        // The mask follows the picture, or the two would no longer match.
        if (hatbitmapmaske(p)) {
            const QImage maske = bitmapmaskeladen(p);
            if (!maske.isNull())
                setbitmapmaske(p, rechtwinkligdrehen(maske, art));
        }
    }
    eckenbesuchen(&d, dreh);
    eckenaufrecht(d);
}

// An upright picture reflected across an upright or level line stays upright.
void bildspiegeln(std::int32_t p, const Spiegelung &sp)
{
    tbitmapdaten *dz = bild(p);
    if (!dz)
        return;
    tbitmapdaten &d = *dz;
    const bool senk = sp.ax == sp.bx;
    const bool waag = !senk && sp.ay == sp.by;
    if (!aufrecht(d) || (!senk && !waag)) {
        eckenbesuchen(&d, sp);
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
    QImage pixel;
    double a, b, c, e, f, g;
    std::uint8_t transparent = 0;
    getbitmap(p, pixel, a, b, c, e, f, g, transparent);
    if (!pixel.isNull())
        setbitmap(p, pixel.mirrored(senk, waag));
    if (hatbitmapmaske(p)) {
        const QImage maske = bitmapmaskeladen(p);
        if (!maske.isNull())
            setbitmapmaske(p, maske.mirrored(senk, waag));
    }
}

// ---- Texts and comments ----

void textpunkte(std::int32_t p, Punktbesucher f)
{
    if (Tfliestextdaten *d = text(p))
        f(d->x, d->y);
}

// The frame of the record's own width.
void textumriss(std::int32_t p, Punktbesucher f)
{
    const Tfliestextdaten *d = text(p);
    if (!d)
        return;
    double e[8];
    textrahmenvon(*d, d->breite, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    for (int k = 0; k < 8; k += 2)
        f(e[k], e[k + 1]);
}

// The frame the hit test and the renderer measure: a project data name as wide as the value
// it shows now.
bool textausdehnung(std::int32_t p, Objektbox &b)
{
    const Tfliestextdaten *d = textpool.holen(poolindizes[p]);
    if (!d)
        return false;
    const double breite = d->zeilenanzahl >= 1 ? textrahmenbreite(d->zeilen[1], d->texthoehe, d->breite) : d->breite;
    double e[8];
    textrahmenvon(*d, breite, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
    for (int k = 0; k < 8; k += 2)
        b.punkt(e[k], e[k + 1]);
    return !b.leer();
}

void textdrehen(std::int32_t p, const Drehung &r)
{
    Tfliestextdaten *d = text(p);
    if (!d)
        return;
    r(d->x, d->y);
    d->winkel = static_cast<float>(d->winkel + r.w);
    while (d->winkel > 360)
        d->winkel -= 360;
}

bool waagerecht(double a) { return (a > -1 && a < 1) || (a > 179 && a < 181); }
bool senkrecht(double a) { return (a > 89 && a < 91) || (a > 269 && a < 271); }

// A text across a line along or across its run keeps its angle and reads from the other end
// of its frame; any other takes the reflected angle.
void textspiegeln(std::int32_t p, const Spiegelung &sp)
{
    if (!text(p))
        return;
    const double X = sp.winkel;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    Tfliestextdaten &d = textpool[poolindizes[p]];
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

void textskalieren(std::int32_t p, const Skalierung &s)
{
    if (!text(p))
        return;
    Tfliestextdaten &d = textpool[poolindizes[p]];
    const double fx = s.fx, fy = s.fy;
    const bool gleich = fx == fy;
    d.x *= fx;
    d.y *= fy;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    x1 *= fx; y1 *= fy; x2 *= fx; y2 *= fy;
    if (gleich)
        d.texthoehe = static_cast<float>(d.texthoehe * fx);
    double breite = std::hypot(x2 - x1, y2 - y1);
    if (breite == 0)
        breite = 1.0;
    d.breite = static_cast<float>(breite);
    if (!gleich || s.immerwinkel) {
        float w = 0;
        winkelansicht(x1, y1, x2, y2, w);
        d.winkel = w;
    }
    if (s.umbrechen && !gleich && s.umbruch && *s.umbruch) {
        textversatzx = zd::roundToInt(d.x / zoomfaktor);
        textversatzy = zd::roundToInt(d.y / zoomfaktor);
        const int breitepx = zd::roundToInt(breite / zoomfaktor);
        for (int i = 1; i <= d.zeilenanzahl; ++i) {
            textzeilen[i] = d.zeilen[i];
            textzeilenstile[i] = d.stile[i];
        }
        const std::uint8_t n = (*s.umbruch)(
            d.zeilenanzahl, breitepx, zd::roundToInt(d.texthoehe * 1.38 / zoomfaktor), d.fontname);
        for (int i = 1; i <= n; ++i) {
            d.zeilen[i] = textzeilen[i];
            d.stile[i] = textzeilenstile[i];
        }
        for (int i = n + 1; i <= d.zeilenanzahl; ++i) {
            d.zeilen[i].clear();
            d.stile[i].clear();
        }
        d.zeilenanzahl = n;
    }
    if (gleich)
        d.gemessenebreite = static_cast<float>(d.gemessenebreite * fx);
}

// ---- The table ----

constexpr Objektart linienart(std::uint8_t typ, const char *name)
{
    return {typ, name, true, true, linienpunkte, linienpunkte, umrissausdehnung<linienpool, linienpunkte>,
            keinefuellung,
            punkteverschieben<linienpunkte>, punktedrehen<linienpunkte>,
            punktespiegeln<linienpunkte>, linieskalieren};
}

constexpr Objektart polygonart(std::uint8_t typ, const char *name)
{
    return {typ, name, false, true, polygonpunkte, polygonpunkte, polygonausdehnung, polygonfuellung,
            punkteverschieben<polygonpunkte>, punktedrehen<polygonpunkte>,
            punktespiegeln<polygonpunkte>, punkteskalieren<polygonpunkte>};
}

constexpr Objektart bildart(std::uint8_t typ, const char *name)
{
    return {typ, name, false, false, bildpunkte, bildumriss, umrissausdehnung<bitmappool, bildumriss>,
            keinefuellung,
            punkteverschieben<bildpunkte>, bilddrehen, bildspiegeln, punkteskalieren<bildpunkte>};
}

constexpr Objektart textart(std::uint8_t typ, const char *name)
{
    return {typ, name, false, false, textpunkte, textumriss, textausdehnung, keinefuellung,
            punkteverschieben<textpunkte>, textdrehen, textspiegeln, textskalieren};
}

constexpr std::array kArten{
    linienart(otLinie, "Linie"),
    Objektart{otBogen, "Bogen", false, false, bogenpunkte, bogenumriss,
              umrissausdehnung<bogenpool, bogenumriss>, bogenfuellung,
              punkteverschieben<bogenpunkte>, bogendrehen, bogenspiegeln, bogenskalieren},
    polygonart(otPolygon, "Polygon"),
    Objektart{otBezier, "Bézierkurve", false, false, bezierpunkte, bezierpunkte,
              umrissausdehnung<bezierpool, bezierpunkte>, bezierfuellung, punkteverschieben<bezierpunkte>,
              punktedrehen<bezierpunkte>, punktespiegeln<bezierpunkte>,
              punkteskalieren<bezierpunkte>},
    polygonart(otSpline, "Spline"),
    polygonart(otVerlauf, "Verlauf"),
    Objektart{otBemassung, "Bemaßung", false, false, bemassungpunkte, keinepunkte, keineausdehnung,
              keinefuellung, bemassungverschieben, bemassungdrehen, bemassungspiegeln,
              bemassungskalieren},
    Objektart{otGruppenanfang, "Gruppenanfang", false, false, gruppenpunkte, keinepunkte,
              keineausdehnung,
              keinefuellung, punkteverschieben<gruppenpunkte>, nichtsdrehen, nichtsspiegeln,
              punkteskalieren<gruppenpunkte>},
    Objektart{otGruppenende, "Gruppenende", false, false, keinepunkte, keinepunkte,
              keineausdehnung,
              keinefuellung, nichtsverschieben, nichtsdrehen, nichtsspiegeln, nichtsskalieren},
    linienart(otWandachse, "Wandachse"),
    linienart(otWandlinie, "Wandlinie"),
    bildart(otBitmap, "Bitmap"),
    textart(otText, "Text"),
    textart(otKommentar, "Kommentar"),
    Objektart{otMetafile, "Metafile", false, false, metafilepunkte, metafileumriss,
              umrissausdehnung<metafilepool, metafileumriss>,
              keinefuellung, punkteverschieben<metafilepunkte>, punktedrehen<metafilepunkte>,
              punktespiegeln<metafilepunkte>, punkteskalieren<metafilepunkte>},
    bildart(otPixelflaeche, "Pixelfläche"),
};

constexpr Objektart kUnbekannt{0, "", false, false, keinepunkte, keinepunkte, keineausdehnung,
                               keinefuellung,
                               nichtsverschieben, nichtsdrehen, nichtsspiegeln, nichtsskalieren};

} // namespace

// Type code → row.
constinit const std::array<const Objektart *, 256> objektartzeilen = [] {
    std::array<const Objektart *, 256> t{};
    for (const Objektart *&z : t)
        z = &kUnbekannt;
    for (const Objektart &a : kArten)
        t[a.typ] = &a;
    return t;
}();

std::span<const Objektart> objektarten() { return kArten; }

void bildecken(std::int32_t p, double (&x)[4], double (&y)[4])
{
    constexpr int reihe[4] = {0, 1, 3, 2};
    int k = 0;
    objektartvon(p).umriss(p, [&](double &ex, double &ey) {
        if (k < 4) {
            x[reihe[k]] = ex;
            y[reihe[k]] = ey;
        }
        ++k;
    });
}
