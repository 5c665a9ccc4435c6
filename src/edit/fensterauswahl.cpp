#include "edit/fensterauswahl.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/objektvorladen.h"
#include "core/raumindex.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "edit/bearbeitungshaken.h"
#include "edit/bereich.h"
#include "edit/bogenpunkte.h"
#include "edit/gruppen.h"
#include "edit/kurvenpunkte.h"
#include "edit/lebend.h"
#include "edit/nachbarzustand.h"
#include "edit/waehlbarkeit.h"
#include "render/renderzustand.h"

#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

std::uint8_t kreuzendrahmen = 0;

namespace {

// Where each object's extents start in the window pass.
constexpr double kBereichstart = 1e7;

struct Rahmen {
    double links, oben, rechts, unten;
    bool innen(double x, double y) const
    {
        return links < x && x < rechts && oben < y && y < unten;
    }
    // Wholly inside by the extents gathered in bereichxmin .. bereichymax.
    bool bereichinnen() const
    {
        return links < bereichxmin && bereichxmax < rechts && oben < bereichymin &&
               bereichymax < unten;
    }
    bool strecketrifft(double x1, double y1, double x2, double y2) const
    {
        if (innen(x1, y1) || innen(x2, y2))
            return true;
        return linieclippen(links, oben, rechts, unten, x1, y1, x2, y2);
    }
};

Rahmen rahmenaus(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2) * zoomfaktor + bildversatzx, std::min(y1, y2) * zoomfaktor + bildversatzy,
            std::max(x1, x2) * zoomfaktor + bildversatzx, std::max(y1, y2) * zoomfaktor + bildversatzy};
}

// The positions a pass must visit, from the spatial index: the lines meeting the frame (a
// line beyond it is neither inside nor crossing it), every other object and every group
// marker, and with mitgewaehlten every selected line too. False when the index cannot answer.
bool passkandidaten(const Rahmen& r, bool mitgewaehlten, std::vector<std::int32_t>& liste,
                    Raumindexinnen* innen = nullptr)
{
    const double groesste =
        std::max({std::abs(r.links), std::abs(r.oben), std::abs(r.rechts), std::abs(r.unten)});
    // One unit more: the crossing test of pictures and texts rounds their corners to whole units.
    const double rand = 1 + 1e-6 * (1 + groesste);
    if (innen) {
        // Within the extents' start values (a point beyond them does not move the extent
        // there), and a hair inside the frame, for the rounding of points worked out apart
        // from the kept extent.
        const double haar = 1e-9 * (1 + groesste);
        innen->xmin = std::max(r.links, -kBereichstart) + haar;
        innen->ymin = std::max(r.oben, -kBereichstart) + haar;
        innen->xmax = std::min(r.rechts, kBereichstart) - haar;
        innen->ymax = std::min(r.unten, kBereichstart) - haar;
    }
    // At this zoom, as an angle symbol's text is measured in pixels.
    if (!std::isfinite(rand) ||
        !raumindexabfragen(r.links - rand, r.oben - rand, r.rechts + rand, r.unten + rand,
                           objektanzahl, true, true, liste, nullptr, true, zoomfaktor, 0, innen))
        return false;
    if (mitgewaehlten) {
        static std::vector<std::int32_t> gewaehlt, zusammen;
        gewaehlt.clear();
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (markierungen[p] == 1)
                gewaehlt.push_back(p);
        zusammen.resize(liste.size() + gewaehlt.size());
        zusammen.erase(std::set_union(liste.begin(), liste.end(), gewaehlt.begin(), gewaehlt.end(),
                                      zusammen.begin()),
                       zusammen.end());
        liste.swap(zusammen);
    }
    return true;
}

// The passes visit candidates far apart in memory: loading a line's record some candidates
// ahead lets the waits for them overlap.
constexpr std::size_t kVoraus = 16;

void vorladen(const std::vector<std::int32_t>& liste, std::size_t k)
{
    if (k + 2 * kVoraus < liste.size()) {
        const auto p = static_cast<std::size_t>(liste[k + 2 * kVoraus]);
        __builtin_prefetch(&poolindizes[p]);
        __builtin_prefetch(&objekttypen[p]);
    }
    if (k + kVoraus < liste.size())
        objektvorladen(liste[k + kVoraus]);
}

void bereichstart()
{
    bereichxmin = bereichymin = kBereichstart;
    bereichxmax = bereichymax = -kBereichstart;
}

std::int16_t rohstil(std::int32_t p)
{
    return getlinienstil(p);
}

// The dimension points the window pass takes, into the extents.
void bemassungspunkte(std::int32_t p)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    switch (art) {
    case 7:
        bereicherweitern((x1 + x2) / 2, (y1 + y2) / 2);
        bereicherweitern(x3, y3);
        bereicherweitern(x4, y4);
        break;
    case 8:
    case 9:
        bereicherweitern(x2, y2);
        bereicherweitern(x3, y3);
        bereicherweitern(x4, y4);
        break;
    case 10: winkelbemassungbereichberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4); break;
    case 11:
    case 14: {
        // The dimension arc in whole degrees, then the defining points.
        double mx = x1, my = y1, rho;
        float s = 0, e = 0;
        if (art == 11) {
            schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, mx, my);
            winkelansicht(mx, my, x1, y1, s);
            winkelansicht(mx, my, x3, y3, e);
        } else {
            winkelansicht(x1, y1, x2, y2, s);
            winkelansicht(x1, y1, x3, y3, e);
        }
        rho = std::hypot(x4 - mx, y4 - my);
        double ende = e < s ? e + 360.0 : e;
        double a = s;
        do {
            a += 1;
            bereicherweitern(mx + rho * cosinusgrad(static_cast<float>(a)),
                             my - rho * sinusgrad(static_cast<float>(a)));
        } while (ende - 1 > a);
        bereicherweitern(x1, y1);
        if (art == 11) {
            bereicherweitern(x2, y2);
            bereicherweitern(x3, y3);
            bereicherweitern(x4, y4);
        }
        break;
    }
    case 12:
    case 13:
        bereicherweitern(x3, y3);
        bereicherweitern(x4, y3);
        break;
    default:
        bereicherweitern(x1, y1);
        bereicherweitern(x2, y2);
        break;
    }
}

bool lininnen(std::int32_t p, const Rahmen& r, bool& unendlich)
{
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    unendlich = endloshilfslinie == 1;
    bereicherweitern(x1, y1);
    bereicherweitern(x2, y2);
    if (r.bereichinnen())
        return true;
    if (r.strecketrifft(x1, y1, x2, y2))
        setteilmarkiert(p, 1);
    return false;
}

// Whether the window pass takes a group by the extent stored at its begin g.
bool gruppeimrahmen(double xmin, double ymin, double xmax, double ymax, const Rahmen& r)
{
    bereichstart();
    bereicherweitern(xmin, ymin);
    bereicherweitern(xmax, ymax);
    return r.bereichinnen();
}

// Group rule of the window pass from the begin marker g; returns the matching group end.
std::int32_t gruppepruefen(std::int32_t g, const Rahmen& r)
{
    std::int32_t ende = g;
    {
        std::int32_t t = 1;
        while (ende < objektanzahl && t > 0) {
            ++ende;
            if (!lebt(ende))
                continue;
            if (objekttypen[ende] == otGruppenanfang)
                ++t;
            else if (objekttypen[ende] == otGruppenende)
                --t;
        }
    }
    double xmin, ymin, xmax, ymax;
    getgruppe(g, xmin, ymin, xmax, ymax);
    // The name only where the extent would let the group be taken: reading it costs more.
    if (gruppeimrahmen(xmin, ymin, xmax, ymax, r) &&
        !(gruppenmodus == 0 && istsymbolname(getgruppenname(g)))) {
        bool erlaubt = false;
        for (std::int32_t k = g + 1; k < ende && !erlaubt; ++k) {
            const std::uint8_t t = objekttypen[k];
            if (t != otGruppenanfang && t != otGruppenende && objektwaehlbar(k, 0))
                erlaubt = true;
        }
        if (erlaubt)
            for (std::int32_t k = g; k <= ende; ++k)
                if (lebt(k))
                    setmarkiert(k, 1);
    }
    return ende;
}

// A line of a style below 50 is not stretched as a guide line, so of it the pass needs only
// its two points and the selectability of its kind. Leaves the globals the full way leaves.
void schlichtelinie(std::int32_t i, const tliniendaten& d, std::int16_t stil, const Rahmen& r,
                    Linienwaehlbarkeit& wahl, Bereichvorlauf* vorlauf)
{
    if (!wahl.waehlbar(i, d, stil))
        return;
    objektlinienanfang = d.linienanfang;
    objektlinienende = d.linienende;
    hilfslinienkennung = 0;
    endloshilfslinie = 0;
    bereicherweitern(d.x1, d.y1);
    bereicherweitern(d.x2, d.y2);
    if (r.bereichinnen()) {
        setmarkiert(i, 1);
        if (vorlauf)
            vorlauf->dazu(i, d.x1, d.y1, d.x2, d.y2);
    } else if (r.strecketrifft(d.x1, d.y1, d.x2, d.y2)) {
        setteilmarkiert(i, 1);
    }
}

// ---- What the window pass takes of each kind: true when it lies wholly inside ----

// A line marks itself: an endless guide line never by a crossing frame with that aid on.
bool linieimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    bool unendlich = false;
    if (lininnen(i, r, unendlich))
        setmarkiert(i, 1);
    if (kreuzendrahmen == 1 && zeichenhilfea6 == 1 && unendlich)
        setmarkiert(i, 0);
    return false;
}

void punktdazu(double& x, double& y) { bereicherweitern(x, y); }

bool bildimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    objektartvon(i).umriss(i, [](double& x, double& y) { punktdazu(x, y); });
    return r.bereichinnen();
}

bool textimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(i, x1, y1, x2, y2, x3, y3, x4, y4);
    bereicherweitern(x1, y1);
    bereicherweitern(x2, y2);
    bereicherweitern(x3, y3);
    bereicherweitern(x4, y4);
    return r.bereichinnen();
}

// A point of the kind's row inside the frame makes the object partly selected.
void teilspruefen(std::int32_t i, const Rahmen& r)
{
    bool teil = false;
    objektartvon(i).punkte(i, [&](double& x, double& y) { teil = teil || r.innen(x, y); });
    if (teil)
        setteilmarkiert(i, 1);
}

bool polygonimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    objektartvon(i).punkte(i, [](double& x, double& y) { punktdazu(x, y); });
    teilspruefen(i, r);
    return r.bereichinnen();
}

// Curves lie inside by the curve, partly by their control points.
bool kurveimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    const std::int32_t n = kurvenpolylinie(i);
    for (std::int32_t k = 1; k <= n; ++k)
        bereicherweitern(punktexkopie[k], punkteykopie[k]);
    teilspruefen(i, r);
    return r.bereichinnen();
}

bool bogenimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    bogenproben(i, [](double x, double y) {
        bereicherweitern(x, y);
        return false;
    });
    if (rohstil(i) < 0) {
        const tbogendaten& d = bogenpool[poolindizes[i]];
        bereicherweitern(d.mittex, d.mittey);
    }
    return r.bereichinnen();
}

bool bemassungimfenster(std::int32_t i, std::uint8_t, const Rahmen& r)
{
    bemassungspunkte(i);
    return r.bereichinnen();
}

bool nichtimfenster(std::int32_t, std::uint8_t, const Rahmen&) { return false; }

// The region of the outline (rounded to whole units, winding rule) meets the frame region.
bool regiontrifft(const QPolygon& umriss, const QRect& rahmen)
{
    if (umriss.size() < 3)
        return false;
    const QRegion r(umriss, Qt::WindingFill);
    return !r.intersected(rahmen).isEmpty();
}

QPoint gerundet(double x, double y) { return {zd::roundToInt(x), zd::roundToInt(y)}; }

// ---- What the crossing pass takes of each kind: true when it touches the frame ----

bool liniegekreuzt(std::int32_t i, std::uint8_t, const Rahmen& r, const QRect&)
{
    double x1, y1, x2, y2;
    getlinie(i, x1, y1, x2, y2);
    hilfslinieausdehnen(i, x1, y1, x2, y2);
    const bool unendlich = endloshilfslinie == 1;
    const bool trifft = r.strecketrifft(x1, y1, x2, y2);
    return trifft && !(unendlich && zeichenhilfea6 == 1);
}

bool bildgekreuzt(std::int32_t i, std::uint8_t, const Rahmen&, const QRect& rahmen)
{
    double x[4] = {}, y[4] = {};
    bildecken(i, x, y);
    QPolygon q{gerundet(x[0], y[0]), gerundet(x[1], y[1]), gerundet(x[2], y[2]), gerundet(x[3], y[3])};
    return regiontrifft(q, rahmen);
}

bool textgekreuzt(std::int32_t i, std::uint8_t, const Rahmen&, const QRect& rahmen)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(i, x1, y1, x2, y2, x3, y3, x4, y4);
    QPolygon q{gerundet(x1, y1), gerundet(x2, y2), gerundet(x3, y3), gerundet(x4, y4)};
    return regiontrifft(q, rahmen);
}

// A filled one by its area, an open one by its edges.
bool polygongekreuzt(std::int32_t i, std::uint8_t typ, const Rahmen& r, const QRect& rahmen)
{
    const Tpolygondaten& d = polygonpool[poolindizes[i]];
    const std::uint16_t n = d.punktanzahl;
    const bool gefuellt = typ == otVerlauf || d.linienstil < 0;
    if (gefuellt) {
        for (std::uint16_t k = 1; k <= n && k < d.x.size(); ++k)
            if (r.innen(d.x[k], d.y[k]))
                return true;
        QPolygon q;
        q.reserve(n);
        for (std::uint16_t k = 1; k <= n && k < d.x.size(); ++k)
            q << gerundet(d.x[k], d.y[k]);
        return regiontrifft(q, rahmen);
    }
    for (std::size_t k = 1; k < n && k + 1 < d.x.size(); ++k)
        if (r.strecketrifft(d.x[k], d.y[k], d.x[k + 1], d.y[k + 1]))
            return true;
    return false;
}

bool kurvegekreuzt(std::int32_t i, std::uint8_t, const Rahmen& r, const QRect& rahmen)
{
    const std::int32_t n = kurvenpolylinie(i);
    for (std::int32_t k = 1; k <= n; ++k)
        if (r.innen(punktexkopie[k], punkteykopie[k]))
            return true;
    if (getlinienstil(i) >= 0)
        return false;
    QPolygon q;
    q.reserve(n);
    for (std::int32_t k = 1; k <= n; ++k)
        q << gerundet(punktexkopie[k], punkteykopie[k]);
    return regiontrifft(q, rahmen);
}

bool bogengekreuzt(std::int32_t i, std::uint8_t, const Rahmen& r, const QRect& rahmen)
{
    bool trifft = false;
    QPolygon q;
    bogenproben(i, [&](double x, double y) {
        q << gerundet(x, y);
        trifft = r.innen(x, y);
        return trifft;
    });
    if (trifft)
        return true;
    if (getlinienstil(i) >= 0)
        return false;
    const tbogendaten& d = bogenpool[poolindizes[i]];
    q << gerundet(d.mittex, d.mittey);
    return regiontrifft(q, rahmen);
}

// Dimensions of kinds 7 to 11 by the box of what they show.
bool bemassunggekreuzt(std::int32_t i, std::uint8_t, const Rahmen& r, const QRect& rahmen)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(i, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    if (art >= 7 && art <= 11) {
        bereichstart();
        bemassungspunkte(i);
        const QPoint a = gerundet(bereichxmin, bereichymin);
        const QPoint b = gerundet(bereichxmax, bereichymax);
        return regiontrifft(QPolygon{a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())},
                            rahmen);
    }
    if (art == 12 || art == 13)
        return r.strecketrifft(x3, y2, x4, y2);
    return r.strecketrifft(x1, y1, x2, y2);
}

bool nichtgekreuzt(std::int32_t, std::uint8_t, const Rahmen&, const QRect&) { return false; }

struct Rahmenart {
    bool (*imfenster)(std::int32_t i, std::uint8_t typ, const Rahmen& r);
    bool (*gekreuzt)(std::int32_t i, std::uint8_t typ, const Rahmen& r, const QRect& rahmen);
};

// Group markers, and in the window pass lines and groups, go their own way in the passes.
constinit const Artenspalte<Rahmenart> rahmenarten{
    {nichtimfenster, nichtgekreuzt},
    {{{otLinie, otWandachse, otWandlinie}, {linieimfenster, liniegekreuzt}},
     {{otBitmap, otPixelflaeche, otMetafile}, {bildimfenster, bildgekreuzt}},
     {{otText, otKommentar}, {textimfenster, textgekreuzt}},
     {{otPolygon, otVerlauf}, {polygonimfenster, polygongekreuzt}},
     {{otBezier, otSpline}, {kurveimfenster, kurvegekreuzt}},
     {{otBogen}, {bogenimfenster, bogengekreuzt}},
     {{otBemassung}, {bemassungimfenster, bemassunggekreuzt}}}};

// The kinds whose window test takes only points within their kept extent and whose whole
// answer, when all of them lie inside, is to be selected (a polygon also partly).
bool innentreu(std::uint8_t typ)
{
    switch (typ) {
    case otBogen:
    case otPolygon:
    case otVerlauf:
    case otText:
    case otKommentar:
    case otBitmap:
    case otPixelflaeche:
    case otMetafile:
    case otBemassung: return true;
    default: return false;
    }
}

void fensterpass(const Rahmen& r, Bereichvorlauf* vorlauf)
{
    static std::vector<std::int32_t> liste;
    static Raumindexinnen innen;
    const bool indiziert = passkandidaten(r, false, liste, &innen);
    Linienwaehlbarkeit wahl;
    std::size_t naechster = 0, naechstinnen = 0;
    // A group with no candidate inside and an extent the frame does not hold is passed by
    // without its selectability: visiting it would select nothing. Its begin would only have
    // left its name in letztergruppenname, which this pass does not read: that is done once
    // at the end, for the last group begin passed by after the last one visited.
    static std::vector<std::int32_t> vorbei;
    vorbei.clear();
    std::int32_t benannt = 0;
    const auto namenachholen = [&] {
        for (auto g = vorbei.rbegin(); g != vorbei.rend() && *g > benannt; ++g)
            if (gruppennamegemerkt(*g, 0)) {
                letztergruppenname = getgruppenname(*g);
                break;
            }
    };
    try {
        for (std::int32_t i = 1; i <= objektanzahl; ++i) {
            bool ganzinnen = false;
            // Through the index only the positions it names are visited; a group skipped as a
            // whole skips its members there too.
            if (indiziert) {
                while (naechster < liste.size() && liste[naechster] < i)
                    ++naechster;
                if (naechster == liste.size())
                    break;
                vorladen(liste, naechster);
                i = liste[naechster++];
                if (objekttypen[i] == otGruppenanfang && naechster < liste.size()) {
                    const std::int32_t ende = liste[naechster];
                    const tgruppendaten* d = gruppenpool.holen(poolindizes[static_cast<std::size_t>(i)]);
                    if (objekttypen[ende] == otGruppenende && lebt(ende) && d &&
                        !gruppeimrahmen(d->xmin, d->ymin, d->xmax, d->ymax, r)) {
                        vorbei.push_back(i);
                        i = ende;
                        ++naechster;
                        continue;
                    }
                }
                while (naechstinnen < innen.positionen.size() && innen.positionen[naechstinnen] < i)
                    ++naechstinnen;
                ganzinnen = naechstinnen < innen.positionen.size() && innen.positionen[naechstinnen] == i;
            }
            bereichstart();
            const std::uint8_t typ = objekttypen[i];
            if (imlinienpool(typ)) {
                const std::int32_t slot = poolindizes[static_cast<std::size_t>(i)];
                // The point being edited is stretched like a guide line.
                const std::int16_t stil = slot >= 1 ? getlinienstil(i) : std::int16_t{50};
                if (stil < 50 && i != objektposition) {
                    schlichtelinie(i, linienpool[slot], stil, r, wahl, vorlauf);
                    continue;
                }
            }
            bool geeignet = objektwaehlbar(i, 0);
            if (typ == otGruppenanfang && gruppennamegemerkt(i, 0))
                benannt = i;
            if (!geeignet && typ == otGruppenanfang)
                geeignet = (getgesperrt(i) == 0 || fixierungdeaktiviert == 1) && lebt(i);
            if (!geeignet)
                continue;
            if (typ == otGruppenanfang) {
                if (rahmenanzeige != 1)
                    i = gruppepruefen(i, r);
                continue;
            }
            // Of an object wholly inside by its kept extent every point the test reads is inside;
            // the selection extents read its points only if that extent may widen them.
            if (ganzinnen && innentreu(typ)) {
                if (typ == otPolygon || typ == otVerlauf)
                    setteilmarkiert(i, 1);
                setmarkiert(i, 1);
                if (const std::uint8_t k = vorlauf ? auswahlkennzeichen(i) : 0) {
                    const Raumindexinnen::Box &b = innen.boxen[naechstinnen];
                    vorlauf->umfasst.push_back(i);
                    vorlauf->umfassboxen.push_back({b.xmin, b.ymin, b.xmax, b.ymax, k});
                }
                continue;
            }
            if (rahmenarten[typ].imfenster(i, typ, r))
                setmarkiert(i, 1);
        }
    } catch (...) {
        namenachholen();
        throw;
    }
    namenachholen();
}

void kreuzendpass(const Rahmen& r)
{
    const QPoint lo = gerundet(r.links, r.oben), ru = gerundet(r.rechts, r.unten);
    const QRect rahmen(lo, QPoint(ru.x() - 1, ru.y() - 1));
    std::int32_t e = 0;
    // A selected member of a group makes its group selected, wherever it lies.
    static std::vector<std::int32_t> liste;
    const bool indiziert = passkandidaten(r, true, liste);
    std::size_t naechster = liste.size();
    for (std::int32_t i = objektanzahl; i >= 1; --i) {
        if (indiziert) {
            while (naechster > 0 && liste[naechster - 1] > i)
                --naechster;
            if (naechster == 0)
                break;
            if (naechster > 2 * kVoraus)
                __builtin_prefetch(&poolindizes[static_cast<std::size_t>(liste[naechster - 1 - 2 * kVoraus])]);
            if (naechster > kVoraus)
                linievorladen(liste[naechster - 1 - kVoraus]);
            i = liste[--naechster];
        }
        bereichstart();
        const std::uint8_t typ = objekttypen[i];
        const bool lebendig = lebt(i);
        if (lebendig && typ == otGruppenanfang)
            --e;
        else if (lebendig && typ == otGruppenende)
            ++e;
        if (lebendig && markierungen[i] != 1 && objektwaehlbar(i, 0) &&
            (getgesperrt(i) == 0 || fixierungdeaktiviert == 1) &&
            rahmenarten[typ].gekreuzt(i, typ, r, rahmen))
            setmarkiert(i, 1);
        if (typ != otGruppenanfang && typ != otGruppenende && markierungen[i] == 1 && e > 0) {
            std::int32_t anfang = i;
            gruppemarkieren(i, e, 1, anfang);
            i = anfang;
            e = 0;
        }
    }
}

template <typename F>
bool geschuetzt(F pass)
{
    try {
        pass();
        markierungsrahmenaktiv = 0;
        return true;
    } catch (...) {
        bearbeitungshaken.datenstrukturpruefen();
        return false;
    }
}

// vorlauf, when given, gets the lines the pass selected.
void fensterauswaehlen(double x1, double y1, double x2, double y2, Bereichvorlauf* vorlauf)
{
    objektposition = 0;
    if (objektanzahl < 1)
        return;
    const Rahmen r = rahmenaus(x1, y1, x2, y2);
    markierungsrahmenaktiv = 1;
    if (!geschuetzt([&] { fensterpass(r, vorlauf); }) && vorlauf)
        vorlauf->leeren();
}

} // namespace

void fenstermarkieren(double x1, double y1, double x2, double y2)
{
    fensterauswaehlen(x1, y1, x2, y2, nullptr);
}

void kreuzendmarkieren(double x1, double y1, double x2, double y2)
{
    objektposition = 0;
    if (objektanzahl < 1)
        return;
    const Rahmen r = rahmenaus(x1, y1, x2, y2);
    markierungsrahmenaktiv = 1;
    geschuetzt([&] { kreuzendpass(r); });
}

void rahmenauswahl(double x1, double y1, double x2, double y2)
{
    if (umschalttaste != 1) {
        const auto leeren = [](zd::Nullfeld<std::uint8_t>& v) {
            const std::size_t bis =
                std::min(v.size(), static_cast<std::size_t>(std::max(listenkapazitaet, 0)) + 1);
            zd::nullen(v, 1, bis);
        };
        leeren(markierungen);
        leeren(hervorhebungen);
        undosicherungswerkzeug = -1;
    }
    const Rahmen r = rahmenaus(x1, y1, x2, y2);
    auswahlrahmenxmin = r.links;
    auswahlrahmenymin = r.oben;
    auswahlrahmenxmax = r.rechts;
    auswahlrahmenymax = r.unten;
    // The extents take the lines the window pass read from it; the crossing pass only adds.
    static Bereichvorlauf vorlauf;
    vorlauf.leeren();
    if (x2 > x1) {
        fensterauswaehlen(x1, y1, x2, y2, &vorlauf);
    } else {
        kreuzendrahmen = 1;
        try {
            fensterauswaehlen(x1, y1, x2, y2, &vorlauf);
            kreuzendmarkieren(x1, y1, x2, y2);
        } catch (...) {
            vorlauf.leeren();
        }
        kreuzendrahmen = 0;
    }
    // As const: the other overload would read every line again and hand them out.
    bereichberechnen(vorlauf);
}
