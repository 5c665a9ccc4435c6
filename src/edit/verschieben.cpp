#include "edit/verschieben.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"

std::uint8_t nurfolieverschieben = 0;

namespace {

inline bool imrahmen(double x, double y)
{
    return auswahlrahmenxmin < x && x < auswahlrahmenxmax && auswahlrahmenymin < y &&
           y < auswahlrahmenymax;
}

void rahmenverschieben(double dx, double dy)
{
    auswahlrahmenxmin += dx;
    auswahlrahmenxmax += dx;
    auswahlrahmenymin += dy;
    auswahlrahmenymax += dy;
}

std::int16_t rohstil(std::int32_t p, std::uint8_t typ)
{
    if (typ == otBogen)
        return bogenpool[poolindizes[p]].linienstil;
    return linienpool[poolindizes[p]].linienstil;
}

} // namespace

void wandebenemerken(std::int32_t p)
{
    if (wandverschneidungaktiv == 1)
        return;
    const std::uint8_t l = getplanteil(p);
    waendegeaendert = 1;
    if (l >= 1 && l <= 250)
        waendeplanteile[l] = 1;
}

void objektverschieben(std::int32_t p, double dx, double dy, bool mittext)
{
    const std::int32_t s = poolindizes[p];
    raumindexobjekt(p);
    switch (objekttypen[p]) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        tliniendaten &d = linienpool[s];
        raumindexlinie(p);
        d.x1 += dx;
        d.y1 += dy;
        d.x2 += dx;
        d.y2 += dy;
        break;
    }
    case otBogen: {
        tbogendaten &d = bogenpool[s];
        d.mittex += dx;
        d.mittey += dy;
        break;
    }
    case otPolygon:
    case otSpline:
    case otVerlauf: {
        Tpolygondaten &d = polygonpool[s];
        for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k) {
            d.x[k] += dx;
            d.y[k] += dy;
        }
        break;
    }
    case otBezier: {
        Tbezierdaten &d = bezierpool[s];
        d.x1 += dx; d.y1 += dy; d.x2 += dx; d.y2 += dy;
        d.x3 += dx; d.y3 += dy; d.x4 += dx; d.y4 += dy;
        break;
    }
    case otBemassung: {
        tmessdaten &d = bemassungspool[s];
        d.x1 += dx; d.y1 += dy; d.x2 += dx; d.y2 += dy; d.x3 += dx; d.y3 += dy;
        if (d.art != 10) {
            d.x4 += dx;
            d.y4 += dy;
        }
        if (mittext && (d.x5 != 0 || d.y5 != 0)) {
            d.x5 += dx;
            d.y5 += dy;
        }
        break;
    }
    case otGruppenanfang: {
        tgruppendaten &d = gruppenpool[s];
        d.xmin += dx; d.ymin += dy; d.xmax += dx; d.ymax += dy;
        break;
    }
    case otBitmap:
    case otPixelflaeche: {
        tbitmapdaten &d = bitmappool[s];
        d.x1 += dx; d.y1 += dy; d.x2 += dx; d.y2 += dy; d.x3 += dx; d.y3 += dy;
        break;
    }
    case otMetafile: {
        tmetafiledaten &d = metafilepool[s];
        d.x1 += dx; d.y1 += dy; d.x2 += dx; d.y2 += dy; d.x3 += dx; d.y3 += dy;
        break;
    }
    case otText:
    case otKommentar: {
        Tfliestextdaten &d = textpool[s];
        d.x += dx;
        d.y += dy;
        break;
    }
    default:
        break;
    }
}

void markierteverschieben(double dx, double dy)
{
    undohaken.wartecursor(true);
    const bool ebenenmodus = bearbeitungsmodus == 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::uint8_t typ = objekttypen[p];
        bool gewaehlt = markierungen[p] == 1;
        if (!gewaehlt && ebenenmodus && typ != otGruppenende && lebt(p)) {
            gewaehlt = getplanteil(p) == aktivesplanteil &&
                       (nurfolieverschieben == 0 || getfolie(p) == aktivefolie);
        }
        if (!gewaehlt)
            continue;
        if (typ == otWandachse)
            wandebenemerken(p);
        if (typ == otLinie || typ == otWandachse || typ == otWandlinie || typ == otBogen) {
            const std::int16_t stil = rohstil(p, typ);
            if (stil >= 50 && stil <= 69 && hilfslinienverschiebbar != 1)
                continue;
        }
        objektverschieben(p, dx, dy, true);
    }
    rahmenverschieben(dx, dy);
    undohaken.wartecursor(false);
}

void teilverschieben(double dx, double dy)
{
    std::int32_t g = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const std::uint8_t typ = objekttypen[p];
        if (typ == otGruppenanfang && lebt(p))
            --g;
        else if (typ == otGruppenende && lebt(p))
            ++g;
        if (!objektwaehlbar(p, g))
            continue;
        if (markierungen[p] != 1 && hervorhebungen[p] != 1)
            continue;
        const std::int32_t s = poolindizes[p];
        raumindexobjekt(p);
        switch (typ) {
        case otLinie:
        case otWandachse:
        case otWandlinie: {
            tliniendaten &d = linienpool[s];
            raumindexlinie(p);
            if (imrahmen(d.x1, d.y1)) {
                d.x1 += dx;
                d.y1 += dy;
            }
            if (imrahmen(d.x2, d.y2)) {
                d.x2 += dx;
                d.y2 += dy;
            }
            break;
        }
        case otPolygon:
        case otSpline:
        case otVerlauf: {
            Tpolygondaten &d = polygonpool[s];
            for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k)
                if (imrahmen(d.x[k], d.y[k])) {
                    d.x[k] += dx;
                    d.y[k] += dy;
                }
            break;
        }
        default:
            objektverschieben(p, dx, dy, true);
            break;
        }
    }
    rahmenverschieben(dx, dy);
}

void masstextpositionsetzen(std::int32_t p, double x, double y)
{
    if (p < 1 || p > listenende || objekttypen[p] != otBemassung)
        return;
    if (tmessdaten *d = bemassungspool.holen(poolindizes[p])) {
        d->x5 = x;
        d->y5 = y;
    }
}
