#include "interaction/fangindex.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"

#include <algorithm>
#include <cmath>

std::int32_t fangindexschwelle = 50000;

namespace {

// What the grid was built from; any difference means a rebuild.
struct Stand {
    std::int32_t objektanzahl = -1, listenende = -1, kapazitaet = -1;
    std::uint32_t geometrie = 0;
    const void *typen = nullptr;
    const void *pool = nullptr;
    bool operator==(const Stand &) const = default;
};

// A line reaching over more cells than this is kept on the long list instead.
constexpr std::int64_t hoechstzellen = 16;

// A line's cells, noted while counting.
struct Vormerk {
    std::int32_t position;
    std::uint16_t x0, y0;
    std::uint8_t dx, dy;
};

struct Gitter {
    Stand stand;
    bool gueltig = false;
    double xmin = 0, ymin = 0, zelle = 1;
    std::int32_t nx = 0, ny = 0;
    std::vector<std::int32_t> beginn;  // nx * ny + 1 offsets into eintraege
    std::vector<std::int32_t> eintraege;
    std::vector<std::int32_t> lange;   // positions of lines spanning many cells
    std::vector<std::int32_t> rest;    // every object that is not a plain line, in list order
    std::vector<std::int32_t> treffer; // scratch of a query
    std::vector<Vormerk> vormerk;      // scratch of a rebuild
};

Gitter gitter;

Stand jetzt()
{
    return {objektanzahl, listenende, listenkapazitaet, geometriestand, objekttypen.data(),
            poolindizes.data()};
}

bool schlicht(std::uint8_t typ, std::size_t i)
{
    return (typ == otLinie || typ == otWandlinie) && linienpool[poolindizes[i]].linienstil < 50;
}

const tliniendaten &liniendaten(std::int32_t p)
{
    return linienpool[poolindizes[static_cast<std::size_t>(p)]];
}

void zellen(const tliniendaten &d, std::int32_t &x0, std::int32_t &y0, std::int32_t &x1,
            std::int32_t &y1)
{
    auto spalte = [](double v, double o, double z, std::int32_t n) {
        const double k = std::floor((v - o) / z);
        return static_cast<std::int32_t>(std::clamp(k, 0.0, static_cast<double>(n - 1)));
    };
    x0 = spalte(std::min(d.x1, d.x2), gitter.xmin, gitter.zelle, gitter.nx);
    x1 = spalte(std::max(d.x1, d.x2), gitter.xmin, gitter.zelle, gitter.nx);
    y0 = spalte(std::min(d.y1, d.y2), gitter.ymin, gitter.zelle, gitter.ny);
    y1 = spalte(std::max(d.y1, d.y2), gitter.ymin, gitter.zelle, gitter.ny);
}

void aufbauen()
{
    Gitter &g = gitter;
    g.rest.clear();
    g.lange.clear();
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    std::int64_t linien = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::uint8_t typ = objekttypen[k];
        if (!schlicht(typ, k)) {
            if (typ != otGruppenanfang && typ != otGruppenende)
                g.rest.push_back(i);
            continue;
        }
        const tliniendaten &d = linienpool[poolindizes[k]];
        // A line whose points are not numbers has no cell; the pass reads it every time.
        if (!(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
              std::isfinite(d.y2))) {
            g.rest.push_back(i);
            continue;
        }
        xmin = std::min({xmin, d.x1, d.x2});
        xmax = std::max({xmax, d.x1, d.x2});
        ymin = std::min({ymin, d.y1, d.y2});
        ymax = std::max({ymax, d.y1, d.y2});
        ++linien;
    }
    g.xmin = xmin;
    g.ymin = ymin;
    const double breite = std::max(xmax - xmin, 1e-9), hoehe = std::max(ymax - ymin, 1e-9);
    // About eight lines per cell: few enough cells for the fill's counters to stay in the
    // cache, few enough lines for a query to read.
    const double zellenzahl = std::max<double>(1, static_cast<double>(linien) / 8);
    g.zelle = std::max(std::sqrt(breite * hoehe / zellenzahl), 1e-6);
    g.nx = static_cast<std::int32_t>(std::clamp(std::ceil(breite / g.zelle), 1.0, 4096.0));
    g.ny = static_cast<std::int32_t>(std::clamp(std::ceil(hoehe / g.zelle), 1.0, 4096.0));
    g.zelle = std::max(breite / g.nx, hoehe / g.ny);
    if (!(g.zelle > 0))
        g.zelle = 1;
    const std::size_t n = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
    g.beginn.assign(n + 1, 0);

    // Count per cell while noting each line's cells, then fill from the notes.
    g.vormerk.clear();
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!schlicht(objekttypen[k], k))
            continue;
        const tliniendaten &d = linienpool[poolindizes[k]];
        if (!(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
              std::isfinite(d.y2)))
            continue;
        std::int32_t x0, y0, x1, y1;
        zellen(d, x0, y0, x1, y1);
        const std::int64_t anzahl =
            static_cast<std::int64_t>(x1 - x0 + 1) * static_cast<std::int64_t>(y1 - y0 + 1);
        if (anzahl > hoechstzellen) {
            g.lange.push_back(i);
            continue;
        }
        g.vormerk.push_back({i, static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(y0),
                             static_cast<std::uint8_t>(x1 - x0), static_cast<std::uint8_t>(y1 - y0)});
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x)
                ++g.beginn[static_cast<std::size_t>(y) * g.nx + x + 1];
    }
    for (std::size_t c = 0; c < n; ++c)
        g.beginn[c + 1] += g.beginn[c];
    g.eintraege.resize(static_cast<std::size_t>(g.beginn[n]));
    std::vector<std::int32_t> &fuellung = g.treffer;
    fuellung.assign(g.beginn.begin(), g.beginn.end() - 1);
    for (const Vormerk &v : g.vormerk)
        for (std::int32_t y = v.y0; y <= v.y0 + v.dy; ++y)
            for (std::int32_t x = v.x0; x <= v.x0 + v.dx; ++x) {
                const std::size_t c = static_cast<std::size_t>(y) * g.nx + x;
                g.eintraege[static_cast<std::size_t>(fuellung[c]++)] = v.position;
            }
    g.stand = jetzt();
    g.gueltig = true;
}

// The pre-filter of the candidate pass on stored points: false when the segment lies wholly
// beyond one side of the box.
bool trifft(const tliniendaten &d, double xmin, double ymin, double xmax, double ymax)
{
    return !((d.y1 < ymin && d.y2 < ymin) || (d.y1 > ymax && d.y2 > ymax) ||
             (d.x1 < xmin && d.x2 < xmin) || (d.x1 > xmax && d.x2 > xmax));
}

} // namespace

void fangindexverwerfen() { gitter.gueltig = false; }

bool fangindexabfragen(double xmin, double ymin, double xmax, double ymax,
                       std::vector<std::int32_t> &positionen)
{
    positionen.clear();
    if (objektanzahl < fangindexschwelle || zusatzinformationen != 0)
        return false;
    Gitter &g = gitter;
    if (!g.gueltig || !(g.stand == jetzt()))
        aufbauen();

    std::vector<std::int32_t> &t = g.treffer;
    t.clear();
    auto spalte = [](double v, double o, double z, std::int32_t n) {
        const double k = std::floor((v - o) / z);
        return static_cast<std::int32_t>(std::clamp(k, 0.0, static_cast<double>(n - 1)));
    };
    if (xmax >= g.xmin && ymax >= g.ymin && g.nx > 0 && g.ny > 0) {
        const std::int32_t x0 = spalte(xmin, g.xmin, g.zelle, g.nx);
        const std::int32_t x1 = spalte(xmax, g.xmin, g.zelle, g.nx);
        const std::int32_t y0 = spalte(ymin, g.ymin, g.zelle, g.ny);
        const std::int32_t y1 = spalte(ymax, g.ymin, g.zelle, g.ny);
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x) {
                const std::size_t c = static_cast<std::size_t>(y) * g.nx + x;
                for (std::int32_t e = g.beginn[c]; e < g.beginn[c + 1]; ++e) {
                    const std::int32_t p = g.eintraege[static_cast<std::size_t>(e)];
                    if (trifft(liniendaten(p), xmin, ymin, xmax, ymax))
                        t.push_back(p);
                }
            }
    }
    for (const std::int32_t p : g.lange)
        if (trifft(liniendaten(p), xmin, ymin, xmax, ymax))
            t.push_back(p);
    // The line being point-edited is stretched before it is measured.
    if (objektposition >= 1 && objektposition <= objektanzahl) {
        const std::uint8_t typ = objekttypen[static_cast<std::size_t>(objektposition)];
        if (typ == otLinie || typ == otWandlinie)
            t.push_back(objektposition);
    }
    std::sort(t.begin(), t.end());
    t.erase(std::unique(t.begin(), t.end()), t.end());
    positionen.resize(t.size() + g.rest.size());
    std::merge(t.begin(), t.end(), g.rest.begin(), g.rest.end(), positionen.begin());
    positionen.erase(std::unique(positionen.begin(), positionen.end()), positionen.end());
    return true;
}
