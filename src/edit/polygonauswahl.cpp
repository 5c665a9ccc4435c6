#include "edit/polygonauswahl.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/bereich.h"
#include "edit/bogenpunkte.h"
#include "edit/kurvenpunkte.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"

#include <QPolygon>
#include <QRegion>
#include <cmath>

namespace {

void bereichstart()
{
    bereichxmin = bereichymin = 1e7;
    bereichxmax = bereichymax = -1e7;
}

void strukturpruefen()
{
    bearbeitungshaken.datenstrukturpruefen();
}

// Kind 10 of an angle dimension: the polygon takes two points, the rectangle its extents.
enum class Winkelmass { Punkte, Bereich };

// The points by which an area selection judges a dimension; f returns true to stop.
template <typename F>
void bemassungsproben(std::int32_t p, Winkelmass winkel, F f)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    switch (art) {
    case 7:
        if (!f((x1 + x2) / 2, (y1 + y2) / 2) && !f(x3, y3))
            f(x4, y4);
        return;
    case 8:
    case 9:
        if (!f(x2, y2) && !f(x3, y3))
            f(x4, y4);
        return;
    case 10:
        if (winkel == Winkelmass::Bereich)
            winkelbemassungbereichberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
        else if (!f(x2, y2))
            f(x3, y3);
        return;
    case 11: {
        // The dimension arc in whole degrees around the lines' intersection, then the points.
        double mx = x1, my = y1;
        schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, mx, my);
        float s = 0, e = 0;
        winkelansicht(mx, my, x1, y1, s);
        winkelansicht(mx, my, x3, y3, e);
        const double rho = std::hypot(x4 - mx, y4 - my);
        const double ende = e < s ? e + 360.0 : e;
        double a = s;
        do {
            a += 1;
            if (f(mx + rho * cosinusgrad(static_cast<float>(a)), my - rho * sinusgrad(static_cast<float>(a))))
                return;
        } while (ende - 1 > a);
        if (!f(x1, y1) && !f(x2, y2) && !f(x3, y3))
            f(x4, y4);
        return;
    }
    case 12:
    case 13:
        if (!f(x3, y3))
            f(x4, y3);
        return;
    default:
        if (!f(x1, y1))
            f(x2, y2);
        return;
    }
}

// Every defining point of the entry at i lies inside by the test `innen`.
template <typename Innen>
bool allepunkteinnen(std::int32_t i, std::uint8_t typ, Innen innen)
{
    bool alle = true;
    const auto probe = [&](double x, double y) {
        alle = alle && innen(x, y);
        return !alle;
    };
    switch (typ) {
    case otLinie:
    case otWandachse:
    case otWandlinie: {
        double x1, y1, x2, y2;
        getlinie(i, x1, y1, x2, y2);
        hilfslinieausdehnen(i, x1, y1, x2, y2);
        return innen(x1, y1) && innen(x2, y2);
    }
    case otBitmap:
    case otPixelflaeche:
    case otMetafile: {
        double x1, y1, x2, y2, x3, y3;
        if (typ == otMetafile)
            getmetafileeckpunkte(i, x1, y1, x2, y2, x3, y3);
        else
            getbitmapeckpunkte(i, x1, y1, x2, y2, x3, y3);
        return innen(x1, y1) && innen(x2, y2) && innen(x3, y3) && innen(x3 + x2 - x1, y3 + y2 - y1);
    }
    case otText:
    case otKommentar: {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        textrahmenberechnen(i, x1, y1, x2, y2, x3, y3, x4, y4);
        return innen(x1, y1) && innen(x2, y2) && innen(x3, y3) && innen(x4, y4);
    }
    case otPolygon:
    case otVerlauf: {
        const Tpolygondaten& d = polygonpool[poolindizes[i]];
        for (std::uint16_t k = 1; k <= d.punktanzahl && k < d.x.size(); ++k)
            if (!innen(d.x[k], d.y[k]))
                return false;
        return true;
    }
    case otBezier:
    case otSpline: {
        const std::int32_t n = kurvenpolylinie(i);
        for (std::int32_t k = 1; k <= n; ++k)
            if (!innen(punktexkopie[k], punkteykopie[k]))
                return false;
        return true;
    }
    case otBogen: {
        bogenproben(i, probe);
        if (alle && getlinienstil(i) < 0) {
            const tbogendaten& d = bogenpool[poolindizes[i]];
            alle = innen(d.mittex, d.mittey);
        }
        return alle;
    }
    case otBemassung: bemassungsproben(i, Winkelmass::Punkte, probe); return alle;
    default: return false;
    }
}

struct Gruppenfehler {};

// The matching group end of the begin at g, nesting counted over alive markers only; a group
// that the list ends inside is damaged.
std::int32_t gruppenende(std::int32_t g)
{
    std::int32_t t = 1, ende = g;
    while (ende < objektanzahl && t > 0) {
        ++ende;
        if (!lebt(ende))
            continue;
        if (objekttypen[ende] == otGruppenanfang)
            ++t;
        else if (objekttypen[ende] == otGruppenende)
            --t;
    }
    if (t > 0)
        throw Gruppenfehler{};
    return ende;
}

// A group the polygon reached (some member selected) ends whole or not at all. Nested markers
// go with their outer group, so a copy of the selection keeps its markers paired.
std::int32_t gruppeabschliessen(std::int32_t g)
{
    const std::int32_t ende = gruppenende(g);
    bool waehlbar = false, erreicht = false, alle = true;
    for (std::int32_t k = g + 1; k < ende; ++k) {
        const std::uint8_t t = objekttypen[k];
        if (!lebt(k) || t == otGruppenanfang || t == otGruppenende)
            continue;
        waehlbar = waehlbar || objektwaehlbar(k, 0);
        if (getmarkiert(k) == 1)
            erreicht = true;
        else
            alle = false;
    }
    if (!waehlbar || !erreicht)
        return ende;
    for (std::int32_t k = g; k <= ende; ++k)
        if (lebt(k) || !alle)
            setmarkiert(k, alle ? 1 : 0);
    return ende;
}

} // namespace

void polygonmarkieren()
{
    objektposition = 0;
    if (objektanzahl < 1 || punktanzahl < 1)
        return;
    QPolygon umriss;
    const int n = std::min<int>(punktanzahl, punktpuffergroesse);
    umriss.reserve(n + 1);
    for (int k = 1; k <= n; ++k)
        umriss << QPoint(zd::roundToInt(punktex[k]), zd::roundToInt(punktey[k]));
    if (umriss.last() != umriss.first())
        umriss << umriss.first();
    const QRegion region(umriss, Qt::OddEvenFill);
    const auto innen = [&region](double x, double y) {
        return region.contains(QPoint(zd::roundToInt((x - bildversatzx) / zoomfaktor),
                                      zd::roundToInt((y - bildversatzy) / zoomfaktor)));
    };

    markierungsrahmenaktiv = 1;
    try {
        for (std::int32_t i = 1; i <= objektanzahl; ++i) {
            bereichstart();
            const std::uint8_t typ = objekttypen[i];
            if (typ == otGruppenanfang || typ == otGruppenende || !objektwaehlbar(i, 0))
                continue;
            if (allepunkteinnen(i, typ, innen))
                setmarkiert(i, 1);
        }
    } catch (...) {
        strukturpruefen();
    }
    markierungsrahmenaktiv = 0;

    markierungsrahmenaktiv = 1;
    for (std::int32_t g = 1; g <= objektanzahl; ++g) {
        if (objekttypen[g] != otGruppenanfang || !objektwaehlbar(g, 0))
            continue;
        try {
            g = gruppeabschliessen(g);
        } catch (...) {
            // the members are tested on their own from the first one on
            strukturpruefen();
        }
    }
    markierungsrahmenaktiv = 0;
}

void bemassungenimfenstermarkieren(double x1, double y1, double x2, double y2)
{
    objektposition = 0;
    const double links = std::min(x1, x2) * zoomfaktor + bildversatzx;
    const double rechts = std::max(x1, x2) * zoomfaktor + bildversatzx;
    const double oben = std::min(y1, y2) * zoomfaktor + bildversatzy;
    const double unten = std::max(y1, y2) * zoomfaktor + bildversatzy;
    markierungsrahmenaktiv = 1;
    try {
        for (std::int32_t i = 1; i <= objektanzahl; ++i) {
            bereichstart();
            if (objekttypen[i] != otBemassung || !lebt(i) || !objektwaehlbar(i, 0))
                continue;
            const tmessdaten& d = bemassungspool[poolindizes[i]];
            if (d.art == 2 && d.textposition == 2)
                continue;
            bemassungsproben(i, Winkelmass::Bereich, [](double x, double y) {
                bereicherweitern(x, y);
                return false;
            });
            if (links < bereichxmin && bereichxmax < rechts && oben < bereichymin && bereichymax < unten)
                setmarkiert(i, 1);
        }
        markierungsrahmenaktiv = 0;
    } catch (...) {
        strukturpruefen();
    }
}
