#include "edit/verschieben.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/nebeneinander.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <vector>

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
    const Objektart &art = objektartvon(p);
    raumindexobjekt(p);
    if (art.linie)
        raumindexlinie(p);
    art.verschieben(p, dx, dy, mittext);
}

namespace {

// From this many entries the selected plain lines are moved on several threads.
constexpr std::int32_t kTeilweise = 65536;

// The move of markiertelaufen for a long list: each part of the list moves its selected plain
// lines (those the walk hands on in verschoben) on a thread of its own, notes every other selected
// entry without touching it, and keeps the box of the lines it moved. Then, part by part, the lines
// are handed on in order and eins(p) does the rest for each noted entry between them, so the
// index hears of everything in the order the walk tells it. What eins does for a noted entry
// touches only that entry's own records.
template <class Eins>
bool teilweiseverschieben(double dx, double dy, Bereichvorlauf &verschoben, const Eins &eins, double &xmin,
                          double &ymin, double &xmax, double &ymax)
{
    constexpr std::int32_t kTeil = 65536;
    const std::int32_t n = objektanzahl;
    const auto teile = static_cast<std::size_t>((n + kTeil - 1) / kTeil);
    struct Teil {
        std::int32_t linien = 0, andere = 0;
        double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    };
    // Taken before any record moves: a part's lines fill its stretch from the front, the noted
    // entries from the back, so nothing is allocated once the moving has begun. Short of
    // memory for it, the walk moves them, as it needs none of it.
    std::vector<Teil> stand;
    std::unique_ptr<std::int32_t[]> puffer;
    try {
        stand.resize(teile);
        puffer.reset(new std::int32_t[static_cast<std::size_t>(n)]);
        verschoben.positionen.reserve(verschoben.positionen.size() + static_cast<std::size_t>(n));
    } catch (const std::bad_alloc &) {
        return false;
    }
    const std::uint8_t *const marken = markierungen.data();
    const std::uint8_t *const typen = objekttypen.data();
    const std::int32_t *const indizes = poolindizes.data();
    const std::int32_t kapazitaet = linienpool.kapazitaet();
    const bool hilfslinienfest = hilfslinienverschiebbar != 1;
    zd::nebeneinander(teile, zd::faedenbis(4), [&](std::size_t t) {
        const std::int32_t a = 1 + static_cast<std::int32_t>(t) * kTeil, e = std::min(n + 1, a + kTeil);
        std::int32_t *const vorn = puffer.get() + (a - 1);
        std::int32_t *hinten = puffer.get() + (e - 1);
        Teil z;
        for (std::int32_t p = a; p < e; ++p) {
            if (marken[p] != 1)
                continue;
            const std::uint8_t typ = typen[p];
            const std::int32_t s = indizes[p];
            if ((typ == otLinie || typ == otWandlinie) && s >= 1 && s <= kapazitaet) {
                tliniendaten &d = linienpool[s];
                if (d.linienstil >= 50 && d.linienstil <= 69 && hilfslinienfest)
                    continue;
                if (d.linienstil < 50) {
                    d.x1 += dx;
                    d.y1 += dy;
                    d.x2 += dx;
                    d.y2 += dy;
                    vorn[z.linien++] = p;
                    bereichspunktnehmen(d.x1, d.y1, z.xmin, z.ymin, z.xmax, z.ymax);
                    bereichspunktnehmen(d.x2, d.y2, z.xmin, z.ymin, z.xmax, z.ymax);
                    continue;
                }
            }
            *--hinten = p;
            ++z.andere;
        }
        stand[t] = z;
    });
    for (std::size_t t = 0; t < teile; ++t) {
        const Teil &z = stand[t];
        const std::int32_t a = 1 + static_cast<std::int32_t>(t) * kTeil, e = std::min(n + 1, a + kTeil);
        const std::int32_t *linie = puffer.get() + (a - 1);
        const std::int32_t *const linienende = linie + z.linien;
        // The noted entries lie at the back, the last first.
        for (const std::int32_t *q = puffer.get() + (e - 1); q-- != puffer.get() + (e - 1 - z.andere);) {
            const std::int32_t *const bis = std::lower_bound(linie, linienende, *q);
            verschoben.positionen.insert(verschoben.positionen.end(), linie, bis);
            linie = bis;
            eins(*q);
        }
        verschoben.positionen.insert(verschoben.positionen.end(), linie, linienende);
        xmin = std::min(xmin, z.xmin);
        ymin = std::min(ymin, z.ymin);
        xmax = std::max(xmax, z.xmax);
        ymax = std::max(ymax, z.ymax);
    }
    return true;
}

void markiertelaufen(double dx, double dy, Bereichvorlauf *verschoben)
{
    undohaken.wartecursor(true);
    const bool ebenenmodus = bearbeitungsmodus == 1;
    // The lines handed on in verschoben are reported to the index, their box widened and the
    // guide marks cleared behind them, all in one go before anything else reads or writes
    // those, or at the end: per line, each did as much as the move itself.
    std::size_t gemeldet = verschoben ? verschoben->positionen.size() : 0;
    double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    const auto nachholen = [&] {
        if (!verschoben || gemeldet == verschoben->positionen.size())
            return;
        raumindexlinien(verschoben->positionen.data() + gemeldet, verschoben->positionen.size() - gemeldet);
        gemeldet = verschoben->positionen.size();
        hilfslinienkennung = 0;
        endloshilfslinie = 0;
    };
    const auto eins = [&](std::int32_t p) {
        const std::uint8_t typ = objekttypen[p];
        bool gewaehlt = markierungen[p] == 1;
        if (!gewaehlt && ebenenmodus && typ != otGruppenende && lebt(p)) {
            gewaehlt = getplanteil(p) == aktivesplanteil &&
                       (nurfolieverschieben == 0 || getfolie(p) == aktivefolie);
        }
        if (!gewaehlt)
            return;
        if (typ == otWandachse) {
            nachholen();
            wandebenemerken(p);
        }
        const std::int32_t s = poolindizes[p];
        // Most of a large selection: its record looked up once.
        tliniendaten *linie =
            (typ == otLinie || typ == otWandlinie) && s >= 1 && s <= linienpool.kapazitaet() ? &linienpool[s] : nullptr;
        if (typ == otLinie || typ == otWandachse || typ == otWandlinie || typ == otBogen) {
            const std::int16_t stil = linie ? linie->linienstil : rohstil(p, typ);
            if (stil >= 50 && stil <= 69 && hilfslinienverschiebbar != 1)
                return;
        }
        if (linie) {
            // What objektverschieben does, without its calls.
            tliniendaten &d = *linie;
            d.x1 += dx;
            d.y1 += dy;
            d.x2 += dx;
            d.y2 += dy;
            // What linienbereichspunkte gives a line of a style below the guide styles: its
            // stored points, the guide marks cleared.
            if (verschoben && markierungen[p] == 1 && d.linienstil < 50 && kopierenaktiv == 0) {
                verschoben->positionen.push_back(p);
                bereichspunktnehmen(d.x1, d.y1, xmin, ymin, xmax, ymax);
                bereichspunktnehmen(d.x2, d.y2, xmin, ymin, xmax, ymax);
                return;
            }
            nachholen();
            raumindexlinie(p);
        } else {
            nachholen();
            objektverschieben(p, dx, dy, true);
        }
        if (verschoben && markierungen[p] == 1 && imlinienpool(typ)) {
            double x1, y1, x2, y2;
            if (linienbereichspunkte(p, x1, y1, x2, y2))
                verschoben->dazu(p, x1, y1, x2, y2);
            gemeldet = verschoben->positionen.size();
        }
    };
    if (!verschoben || kopierenaktiv != 0 || ebenenmodus || objektanzahl < kTeilweise ||
        !teilweiseverschieben(dx, dy, *verschoben, eins, xmin, ymin, xmax, ymax))
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            eins(p);
    nachholen();
    if (verschoben) {
        verschoben->xmin = std::min(verschoben->xmin, xmin);
        verschoben->ymin = std::min(verschoben->ymin, ymin);
        verschoben->xmax = std::max(verschoben->xmax, xmax);
        verschoben->ymax = std::max(verschoben->ymax, ymax);
    }
    rahmenverschieben(dx, dy);
    undohaken.wartecursor(false);
}

} // namespace

void markierteverschieben(double dx, double dy) { markiertelaufen(dx, dy, nullptr); }

void markierteverschieben(double dx, double dy, Bereichvorlauf &verschoben)
{
    verschoben.leeren();
    markiertelaufen(dx, dy, &verschoben);
}

void gelesenesverschieben(double dx, double dy, Bereichvorlauf &gelesen)
{
    // The list is walked only when something else is selected too: a large paste would walk
    // the whole drawing before it for the lines it just added behind it.
    const auto marken = markierungen.begin();
    const auto typen = objekttypen.begin();
    const bool allein =
        bearbeitungsmodus != 1 && kopierenaktiv == 0 && gelesen.umfasst.empty() &&
        std::all_of(gelesen.positionen.begin(), gelesen.positionen.end(),
                    [&](std::int32_t p) {
                        return marken[p] == 1 && (typen[p] == otLinie || typen[p] == otWandlinie);
                    }) &&
        std::count(marken + 1, marken + objektanzahl + 1, std::uint8_t{1}) ==
            static_cast<std::ptrdiff_t>(gelesen.positionen.size());
    if (!allein) {
        markierteverschieben(dx, dy, gelesen);
        return;
    }
    undohaken.wartecursor(true);
    // The same positions in the same order: only the extents are taken again. The index notes
    // the lines' slots, not their places, so it may hear of them before or after they moved. A
    // long list moves in parts on threads of their own, each keeping its box and asking whether
    // the index must hear of its lines (most often not: pasted lines are not binned yet); then
    // the parts that must report, in order, and their boxes are merged in order, so of equal
    // extents (0 and -0) the first stays, as in one walk.
    const std::vector<std::int32_t> &positionen = gelesen.positionen;
    struct Box {
        double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    };
    struct Teil {
        Box box;
        bool melden = false;
    };
    // The box is kept in the loop's own: the parts' boxes share cache lines.
    const auto schieben = [&](std::size_t a, std::size_t e, Box &aus) {
        Box b;
        for (std::size_t i = a; i < e; ++i) {
            tliniendaten &d = linienpool[poolindizes[positionen[i]]];
            d.x1 += dx;
            d.y1 += dy;
            d.x2 += dx;
            d.y2 += dy;
            bereichspunktnehmen(d.x1, d.y1, b.xmin, b.ymin, b.xmax, b.ymax);
            bereichspunktnehmen(d.x2, d.y2, b.xmin, b.ymin, b.xmax, b.ymax);
        }
        aus = b;
    };
    constexpr std::size_t kTeil = kTeilweise;
    const std::size_t teile = (positionen.size() + kTeil - 1) / kTeil;
    std::vector<Teil> stand;
    if (teile > 1) {
        try {
            stand.resize(teile);
        } catch (const std::bad_alloc &) {
            stand.clear();
        }
    }
    Box b;
    if (stand.empty()) {
        raumindexlinien(positionen.data(), positionen.size());
        schieben(0, positionen.size(), b);
    } else {
        zd::nebeneinander(teile, zd::faedenbis(4), [&](std::size_t t) {
            const std::size_t a = t * kTeil, e = std::min(positionen.size(), a + kTeil);
            stand[t].melden = raumindexlinienzumelden(positionen.data() + a, e - a);
            schieben(a, e, stand[t].box);
        });
        for (std::size_t t = 0; t < teile; ++t) {
            if (stand[t].melden) {
                const std::size_t a = t * kTeil, e = std::min(positionen.size(), a + kTeil);
                raumindexlinien(positionen.data() + a, e - a);
            }
            const Box &z = stand[t].box;
            b.xmin = std::min(b.xmin, z.xmin);
            b.ymin = std::min(b.ymin, z.ymin);
            b.xmax = std::max(b.xmax, z.xmax);
            b.ymax = std::max(b.ymax, z.ymax);
        }
    }
    gelesen.xmin = b.xmin;
    gelesen.ymin = b.ymin;
    gelesen.xmax = b.xmax;
    gelesen.ymax = b.ymax;
    if (!gelesen.positionen.empty()) {
        hilfslinienkennung = 0;
        endloshilfslinie = 0;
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
        const Objektart &art = objektart(typ);
        if (!art.dehnbar) {
            objektverschieben(p, dx, dy, true);
            continue;
        }
        raumindexobjekt(p);
        if (art.linie)
            raumindexlinie(p);
        art.punkte(p, [&](double &x, double &y) {
            if (imrahmen(x, y)) {
                x += dx;
                y += dy;
            }
        });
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
        raumindexobjekt(p);
    }
}
