#include "edit/suchroutinen.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/konstruktion.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/lebend.h"
#include "edit/linienvorfilter.h"
#include "core/textzugriff.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bildpunkte.h"
#include "edit/bogenpunkte.h"
#include "edit/kurvenpunkte.h"
#include "edit/masstextrahmen.h"
#include "edit/waehlbarkeit.h"

#include <algorithm>
#include <cmath>

namespace {

// Group depth of the backward scans: an end marker opens a level, a begin closes it.
void tiefefuehren(std::int32_t p, std::uint8_t typ, std::int32_t& tiefe)
{
    if (typ == otGruppenende && lebt(p))
        ++tiefe;
    else if (typ == otGruppenanfang && lebt(p))
        --tiefe;
}

struct Linienbestwert {
    double abstand;
    std::int32_t position = 0;
};

void streckepruefen(std::int32_t x, std::int32_t y, double x1, double y1, double x2, double y2,
                    bool zoomwandeln, std::int32_t p, Linienbestwert& best, bool& angenommen)
{
    double d = 0;
    angenommen = false;
    if (!fussabstand(x, y, bildpunktx(x1), bildpunkty(y1), bildpunktx(x2), bildpunkty(y2), d))
        return;
    if (zoomwandeln && suchzoomaktiv == 1)
        d = d * zoomfaktor / suchzoomfaktor;
    if (d < best.abstand && d <= fangradiusbasis) {
        best.abstand = d;
        best.position = p;
        angenommen = true;
    }
}

// Closed parallelogram P1, P2, P2 + P3 - P1, P3 of a picture's corners into the point buffers.
void eckenparallelogramm(double x1, double y1, double x2, double y2, double x3, double y3)
{
    punktex[1] = x1;
    punktey[1] = y1;
    punktex[2] = x2;
    punktey[2] = y2;
    punktex[3] = x2 + x3 - x1;
    punktey[3] = y2 + y3 - y1;
    punktex[4] = x3;
    punktey[4] = y3;
    punktanzahl = 4;
}

template <typename Ecken>
void bildsuchen(std::uint8_t gesucht, Ecken ecken, std::int32_t x, std::int32_t y,
                std::int32_t& position)
{
    position = 0;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != gesucht || !objektwaehlbar(p, tiefe))
            continue;
        double x1, y1, x2, y2, x3, y3;
        ecken(p, x1, y1, x2, y2, x3, y3);
        punkt3x = x3;
        punkt3y = y3;
        eckenparallelogramm(x1, y1, x2, y2, x3, y3);
        if (position == 0 && bildpunktinpolygon(4, x, y) == 1)
            position = p;
    }
}

} // namespace

std::int32_t bildpunktinpolygon(std::int32_t n, std::int32_t x, std::int32_t y)
{
    if (n < 1)
        return 0;
    n = std::min<std::int32_t>(n, 32767);
    double xmin = 10000000, ymin = 10000000, xmax = -10000000, ymax = -10000000;
    for (std::int32_t i = 1; i <= n; ++i) {
        xmin = std::min(xmin, punktex[i]);
        xmax = std::max(xmax, punktex[i]);
        ymin = std::min(ymin, punktey[i]);
        ymax = std::max(ymax, punktey[i]);
    }
    const double r = fangradiusbasis;
    if (!(bildpunktx(xmin) - r < x && x < bildpunktx(xmax) + r && bildpunkty(ymin) - r < y &&
          y < bildpunkty(ymax) + r))
        return 0;
    // A polygon region of whole pixels holds the pixels whose centres its outline encloses
    // (even-odd); the closing edge back to the first point is implied.
    const double px = x + 0.5, py = y + 0.5;
    bool innen = false;
    int jx = bildpixelx(punktex[n]), jy = bildpixely(punktey[n]);
    for (std::int32_t i = 1; i <= n; ++i) {
        const int ix = bildpixelx(punktex[i]), iy = bildpixely(punktey[i]);
        if ((iy > py) != (jy > py)) {
            const double kreuzung = ix + (double(jx) - ix) * (py - iy) / (double(jy) - iy);
            if (px < kreuzung)
                innen = !innen;
        }
        jx = ix;
        jy = iy;
    }
    return innen ? 1 : 0;
}

void liniesuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position)
{
    referenzsuche = referenz;
    position = 0;
    Linienbestwert best{double(fangradiusbasis)};
    std::int32_t tiefe = 0;
    bool angenommen = false;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otLinie && typ != otWandlinie && !(typ == otPolygon && referenz == 1))
            continue;
        if (typ != otPolygon && suchzoomaktiv == 0 && linieweitab(p, x, y, fangradiusbasis))
            continue;
        if (!objektwaehlbar(p, tiefe))
            continue;
        if (typ == otPolygon) {
            const std::int32_t n = polygonholen(p);
            for (std::int32_t i = 1; i < n; ++i) {
                streckepruefen(x, y, punktex[i], punktey[i], punktex[i + 1], punktey[i + 1], true,
                               p, best, angenommen);
                if (angenommen)
                    polygonpunktnummer = static_cast<std::uint16_t>(i);
            }
            continue;
        }
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        hilfslinieausdehnen(p, x1, y1, x2, y2);
        const std::int16_t stil = getlinienstil(p);
        if (stil >= 60 && stil <= 69 && referenz != 1)
            continue;
        streckepruefen(x, y, x1, y1, x2, y2, true, p, best, angenommen);
    }
    position = best.position;
    referenzsuche = 0;
}

void andereliniesuchen(std::int32_t x, std::int32_t y, std::int32_t ausgeschlossen,
                       std::int32_t& position)
{
    position = 0;
    Linienbestwert best{double(fangradiusbasis)};
    std::int32_t tiefe = 0;
    bool angenommen = false;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otLinie || p == ausgeschlossen || linieweitab(p, x, y, fangradiusbasis) ||
            !objektwaehlbar(p, tiefe))
            continue;
        double x1, y1, x2, y2;
        getlinie(p, x1, y1, x2, y2);
        hilfslinieausdehnen(p, x1, y1, x2, y2);
        streckepruefen(x, y, x1, y1, x2, y2, false, p, best, angenommen);
    }
    position = best.position;
    referenzsuche = 0;
}

void bogensuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position)
{
    referenzsuche = referenz;
    position = 0;
    double best = 9999999;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otBogen || !objektwaehlbar(p, tiefe))
            continue;
        double cx, cy, rx, ry;
        float a0, a1, r;
        getbogen(p, cx, cy, rx, ry, a0, a1, r);
        const std::int16_t stil = getlinienstil(p);
        const double schritt = bogenschritt(rx, ry);
        if (stil >= 0) {
            const auto sehne = [&](const Bogenpunkt& a, const Bogenpunkt& b) {
                if (punktaufstrecke(x, y, bildpixelx(a.x), bildpixely(a.y), bildpixelx(b.x),
                                    bildpixely(b.y)) &&
                    trefferabstand < best) {
                    position = p;
                    best = trefferabstand;
                }
            };
            Bogenpunkt vorher = bogenpunkt(cx, cy, rx, ry, a0, r);
            double t = a0;
            do {
                t += schritt;
                const Bogenpunkt jetzt = bogenpunkt(cx, cy, rx, ry, t, r);
                sehne(vorher, jetzt);
                vorher = jetzt;
            } while (t < a1 - schritt && position != p);
            sehne(vorher, bogenpunkt(cx, cy, rx, ry, a1, r));
        } else {
            radiusx = rx + fangradiusbasis * zoomfaktor;
            radiusy = ry + fangradiusbasis * zoomfaktor;
            const bool sektor = a1 - a0 != 360;
            std::int32_t n = 0;
            const auto dazu = [&n](double px, double py) {
                if (n < 32766) {
                    ++n;
                    punktex[n] = px;
                    punktey[n] = py;
                }
            };
            if (sektor)
                dazu(cx, cy);
            Bogenpunkt q = bogenpunkt(cx, cy, radiusx, radiusy, a0, r);
            dazu(q.x, q.y);
            for (double t = a0 + schritt;; t += schritt) {
                q = bogenpunkt(cx, cy, radiusx, radiusy, t, r);
                dazu(q.x, q.y);
                if (!(t < a1 - schritt))
                    break;
            }
            q = bogenpunkt(cx, cy, radiusx, radiusy, a1, r);
            dazu(q.x, q.y);
            if (sektor)
                dazu(cx, cy);
            punktanzahl = n;
            if (bildpunktinpolygon(n, x, y) == 1)
                position = p;
        }
    }
    referenzsuche = 0;
}

void kurvesuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position)
{
    referenzsuche = referenz;
    position = 0;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1 && position == 0; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if ((typ != otBezier && typ != otSpline) || !objektwaehlbar(p, tiefe))
            continue;
        const std::int32_t n = kurvenpolylinie(p);
        if (n <= 3)
            continue;
        for (std::int32_t j = 1; j <= n - 2; ++j) {
            if (punktaufstrecke(x, y, bildpixelx(punktexkopie[j]), bildpixely(punkteykopie[j]),
                                bildpixelx(punktexkopie[j + 1]),
                                bildpixely(punkteykopie[j + 1]))) {
                position = p;
                break;
            }
        }
    }
    referenzsuche = 0;
}

void polygonsuchen(std::uint8_t referenz, std::int32_t& position, double x, double y)
{
    referenzsuche = referenz;
    position = 0;
    const double sx = x * zoomfaktor + bildversatzx;
    const double sy = y * zoomfaktor + bildversatzy;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otPolygon || !objektwaehlbar(p, tiefe))
            continue;
        const std::int32_t n = polygonholen(p);
        if (punktinpolygon(n, sx, sy)) {
            position = p;
            break;
        }
    }
    referenzsuche = 0;
}

void textsuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz, std::int32_t& position)
{
    referenzsuche = referenz;
    position = 0;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otText || !objektwaehlbar(p, tiefe))
            continue;
        textrahmenberechnen(p, punkt2x, punkt2y, punkt3x, punkt3y, punkt4x, punkt4y, punkt1x,
                            punkt1y);
        punktex[1] = punkt2x;
        punktey[1] = punkt2y;
        punktex[2] = punkt3x;
        punktey[2] = punkt3y;
        punktex[3] = punkt4x;
        punktey[3] = punkt4y;
        punktex[4] = punkt1x;
        punktey[4] = punkt1y;
        punktex[5] = punkt2x;
        punktey[5] = punkt2y;
        punktanzahl = 5;
        if (bildpunktinpolygon(5, x, y) == 1)
            position = p;
    }
    referenzsuche = 0;
}

void bemassungsuchen(std::int32_t x, std::int32_t y, std::uint8_t referenz,
                     std::int32_t& position)
{
    referenzsuche = referenz;
    position = 0;
    std::int32_t tiefe = 0;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        const std::uint8_t typ = getobjekttyp(p);
        tiefefuehren(p, typ, tiefe);
        if (typ != otBemassung || !objektwaehlbar(p, tiefe))
            continue;
        std::uint8_t art = 0;
        getbemassung(p, bildversatzx, bildversatzy, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x,
                     punkt3y, punkt4x, punkt4y, art);
        masstextrahmenberechnen(art, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y,
                                punkt4x, punkt4y);
        if (bildpunktinpolygon(5, x, y) == 1)
            position = p;
    }
    referenzsuche = 0;
}

void bitmapsuchen(std::int32_t x, std::int32_t y, std::int32_t& position)
{
    bildsuchen(16, getbitmapeckpunkte, x, y, position);
}

void metafilesuchen(std::int32_t x, std::int32_t y, std::int32_t& position)
{
    bildsuchen(38, getmetafileeckpunkte, x, y, position);
}
