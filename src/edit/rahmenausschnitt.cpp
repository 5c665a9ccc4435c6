#include "edit/rahmenausschnitt.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/bogenpunkte.h"
#include "edit/duplizieren.h"
#include "edit/kurvenpunkte.h"
#include "edit/lebend.h"
#include "edit/waehlbarkeit.h"

#include <algorithm>
#include <vector>

namespace {

struct Rechteck {
    double x0, y0, x1, y1;
    bool innen(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

bool geklippt(std::uint8_t t)
{
    return t == otLinie || t == otPolygon || t == otSpline || t == otBezier || t == otBogen;
}

bool ganzkopiert(std::uint8_t t)
{
    return t == otBitmap || t == otPixelflaeche || t == otMetafile || t == otBemassung || t == otText
           || t == otKommentar;
}

// The outline of a clipped kind into punktex/punktey, stored coordinates; the point count.
int umriss(std::int32_t i)
{
    switch (getobjekttyp(i)) {
    case otLinie:
        getlinie(i, punktex[1], punktey[1], punktex[2], punktey[2]);
        return 2;
    case otPolygon:
        return polygonholen(i);
    case otSpline:
    case otBezier: {
        const int n = std::min<int>(kurvenpolylinie(i), punktpuffergroesse);
        for (int k = 1; k <= n; ++k) {
            punktex[k] = punktexkopie[k];
            punktey[k] = punkteykopie[k];
        }
        return n;
    }
    case otBogen: {
        double cx, cy, rx, ry;
        float a1, a2, r;
        getbogen(i, cx, cy, rx, ry, a1, a2, r);
        int n = 0;
        auto punkt = [&](double t) {
            const Bogenpunkt q = bogenpunkt(cx, cy, rx, ry, t, r);
            ++n;
            punktex[n] = q.x;
            punktey[n] = q.y;
        };
        punkt(a1);
        for (double t = a1 + 5; t < double(a2) - 5 && n < punktpuffergroesse - 1; t += 5)
            punkt(t);
        punkt(a2);
        return n;
    }
    default:
        return 0;
    }
}

// The clipping takes each edge's end point, so an open outline would lose its first point:
// it is given twice, the first edge then being of no length. A closed outline keeps the
// closing point the clipping appends.
int klippen(int n, const Rechteck &r)
{
    const bool offen = n >= 2 && (punktex[1] != punktex[n] || punktey[1] != punktey[n]);
    if (offen && n < punktpuffergroesse) {
        for (int k = n; k >= 1; --k) {
            punktex[k + 1] = punktex[k];
            punktey[k + 1] = punktey[k];
        }
        ++n;
    }
    const int m = polygonclippen(n, r.x0, r.y0, r.x1, r.y1);
    return m > 0 && !offen ? m + 1 : m;
}

enum class Lage { aussen, kreuzt, innen };

Lage lage(std::int32_t i, const Rechteck &r)
{
    const int n = umriss(i);
    if (n == 0)
        return Lage::aussen;
    bool alle = true;
    for (int k = 1; k <= n && alle; ++k)
        alle = r.innen(punktex[k], punktey[k]);
    if (alle)
        return Lage::innen;
    if (getobjekttyp(i) == otLinie) {
        double x1 = punktex[1], y1 = punktey[1], x2 = punktex[2], y2 = punktey[2];
        return linieclippen(r.x0, r.y0, r.x1, r.y1, x1, y1, x2, y2) ? Lage::kreuzt : Lage::aussen;
    }
    return klippen(n, r) > 0 ? Lage::kreuzt : Lage::aussen;
}

// A polygon of the clipped points in the source's displayed colour and style, with the current
// pen, layer and sub-layer.
std::int32_t polygonstueck(std::int32_t i, int m)
{
    punktanzahl = static_cast<std::uint16_t>(m);
    primaerfarbe = getanzeigefarbe(i);
    aktuellerlinienstil = getlinienstil(i);
    QString schraffur;
    std::uint8_t rand = 0;
    std::int32_t randfarbe = 0;
    if (aktuellerlinienstil < 0) {
        getschraffur(i, schraffur);
        rand = getmitrand(i);
        randfarbe = getrandfarbe(i);
    }
    const std::int32_t c = polygonerzeugen(inzeichnung, primaerfarbe, 0);
    if (c == 0)
        return 0;
    setschraffur(c, schraffur);
    setmitrand(c, rand);
    setrandfarbe(c, randfarbe);
    return c;
}

// The piece of i inside r, appended unstamped; 0 when there is none.
std::int32_t stueck(std::int32_t i, const Rechteck &r)
{
    const std::uint8_t t = getobjekttyp(i);
    if (t == otLinie) {
        double x1, y1, x2, y2;
        getlinie(i, x1, y1, x2, y2);
        if (!linieclippen(r.x0, r.y0, r.x1, r.y1, x1, y1, x2, y2))
            return 0;
        const std::int32_t c = objektkopieren(i);
        if (c != 0)
            setlinie(c, x1, y1, x2, y2);
        return c;
    }
    if (geklippt(t)) {
        const int n = umriss(i);
        const int m = n > 0 ? klippen(n, r) : 0;
        return m > 0 ? polygonstueck(i, m) : 0;
    }
    if (!ganzkopiert(t) || getmarkiert(i) != 1)
        return 0;
    if (t == otBitmap || t == otPixelflaeche)
        return bitmapduplizieren(i);
    if (t == otMetafile)
        return metafileduplizieren(i);
    const std::int32_t c = objektkopieren(i);
    if (c != 0 && t == otKommentar)
        setobjekttyp(c, otText);
    return c;
}

void stempeln(std::int32_t c)
{
    seterzeugungsschritt(c, aktuellerundoschritt);
    setloeschschritt(c, 0);
    sperrmarken[static_cast<std::size_t>(c)] = 0;
    hervorhebungen[static_cast<std::size_t>(c)] = 0;
}

// The creators stamp the current colour, style and pen; they come back after the cut.
struct Aktuellewerte {
    std::int32_t farbe = primaerfarbe;
    std::int16_t stil = aktuellerlinienstil;
    std::uint8_t stift = aktuellerstift;
    ~Aktuellewerte()
    {
        primaerfarbe = farbe;
        aktuellerlinienstil = stil;
        aktuellerstift = stift;
    }
};

// The selectability of positions 1..n with the group counter of the partial move.
std::vector<std::uint8_t> waehlbare(std::int32_t n)
{
    std::vector<std::uint8_t> w(static_cast<std::size_t>(n) + 1, 0);
    std::int32_t g = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::uint8_t t = getobjekttyp(i);
        if (t == otGruppenanfang && lebt(i))
            --g;
        else if (t == otGruppenende && lebt(i))
            ++g;
        w[static_cast<std::size_t>(i)] = objektwaehlbar(i, g) ? 1 : 0;
    }
    return w;
}

} // namespace

void rahmenkopieren(double xmin, double ymin, double xmax, double ymax)
{
    const Aktuellewerte werte;
    const Rechteck r{xmin, ymin, xmax, ymax};
    const std::int32_t n = objektanzahl;
    const std::vector<std::uint8_t> w = waehlbare(n);
    std::uint8_t neu = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        hervorhebungen[static_cast<std::size_t>(i)] = 0;
        const std::int32_t c = w[static_cast<std::size_t>(i)] ? stueck(i, r) : 0;
        setmarkiert(i, 0);
        if (c != 0) {
            setmarkiert(c, 1);
            stempeln(c);
            neu = 1;
        }
    }
    auswahlvorhanden = neu;
}

void rahmenausschneiden(double xmin, double ymin, double xmax, double ymax)
{
    const Aktuellewerte werte;
    const double b = flaechenbreite, h = flaechenhoehe;
    const Rechteck rahmen{xmin, ymin, xmax, ymax};
    const Rechteck baender[4] = {{xmin, ymax, xmax, h}, {xmin, 0, xmax, ymin}, {xmax, 0, b, h}, {0, 0, xmin, h}};
    const std::int32_t n = objektanzahl;
    const std::vector<std::uint8_t> w = waehlbare(n);
    // Only objects that cross the frame are split: one wholly outside stays as it is, and one
    // wholly inside or copied whole yields its one piece in the frame's own pass.
    std::vector<Lage> lagen(static_cast<std::size_t>(n) + 1, Lage::aussen);
    for (std::int32_t i = 1; i <= n; ++i)
        if (w[static_cast<std::size_t>(i)] && geklippt(getobjekttyp(i)))
            lagen[static_cast<std::size_t>(i)] = lage(i, rahmen);
    for (const Rechteck &band : baender)
        for (std::int32_t i = 1; i <= n; ++i) {
            hervorhebungen[static_cast<std::size_t>(i)] = 0;
            if (lagen[static_cast<std::size_t>(i)] != Lage::kreuzt)
                continue;
            if (const std::int32_t c = stueck(i, band)) {
                setmarkiert(c, 0);
                stempeln(c);
            }
        }
    std::uint8_t neu = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        hervorhebungen[static_cast<std::size_t>(i)] = 0;
        if (!w[static_cast<std::size_t>(i)])
            continue;
        const std::uint8_t t = getobjekttyp(i);
        if (geklippt(t) ? lagen[static_cast<std::size_t>(i)] == Lage::aussen : !ganzkopiert(t))
            continue;
        const std::int32_t c = stueck(i, rahmen);
        if (c == 0)
            continue;
        // removed in the open step: undo brings the source back and hides the pieces
        setloeschschritt(i, geterzeugungsschritt(i));
        seterzeugungsschritt(i, static_cast<std::int8_t>(-aktuellerundoschritt));
        setmarkiert(i, 0);
        setmarkiert(c, 1);
        stempeln(c);
        neu = 1;
    }
    for (std::int32_t i = 1; i <= n; ++i)
        if (getmarkiert(i) == 1)
            setmarkiert(i, 0);
    auswahlvorhanden = neu;
}
