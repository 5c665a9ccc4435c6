#include "edit/bereich.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektarten.h"
#include "core/nebeneinander.h"
#include "core/objektliste.h"
#include "core/objektvorladen.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bogenpunkte.h"
#include "edit/kurvenpunkte.h"
#include "edit/lebend.h"
#include "edit/masstextrahmen.h"
#include "edit/nachbarzustand.h"

#include <QString>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr double kStartmin = 1e9;
constexpr double kStartmax = -1e9;

void bereichstart()
{
    bereichxmin = kStartmin;
    bereichymin = kStartmin;
    bereichxmax = kStartmax;
    bereichymax = kStartmax;
}

void rahmengrenzestart()
{
    rahmengrenzexmin = kStartmin;
    rahmengrenzeymin = kStartmin;
    rahmengrenzexmax = kStartmax;
    rahmengrenzeymax = kStartmax;
}

using Erweitern = void (*)(double, double);

enum class Bogenweise {
    Fest37,       // 37 angles in 36 equal steps
    Angepasst,    // the step follows the size, at least one walk point
    AngepasstUeber1Grad, // the step follows the size, walk points only for a span above 1°
};

void bogenabtasten(std::int32_t p, Bogenweise weise, Erweitern dazu, bool& gefuellt)
{
    double cx, cy, rx, ry;
    float a0, a1, r;
    getbogen(p, cx, cy, rx, ry, a0, a1, r);
    gefuellt = getlinienstil(p) < 0;
    const Bogenlage lage(cx, cy, rx, ry, r);
    const auto punkt = [&](double a) {
        const Bogenpunkt q = lage(a);
        dazu(q.x, q.y);
    };
    punkt(a0);
    // A span above one turn adds no point beyond that turn, and a huge start angle walks from
    // its remainder, so the walk always advances and never costs more than one turn.
    const bool ueberdrehung = double(a1) - a0 > 360.0;
    const double von = ueberdrehung ? std::fmod(double(a0), 360.0) : a0;
    const double bis = ueberdrehung ? von + 360.0 : a1;
    const double schritt =
        weise == Bogenweise::Fest37 ? (bis - von) / 36.0 : bogenschritt(rx, ry);
    if (weise != Bogenweise::AngepasstUeber1Grad || std::fabs(double(a1) - a0) > 1) {
        double a = von;
        do {
            a += schritt;
            punkt(a);
        } while (bis - schritt > a);
    }
    punkt(a1);
    if (gefuellt)
        dazu(cx, cy);
}

void kurvenpunktedazu(std::int32_t n, Erweitern dazu)
{
    for (std::int32_t i = 1; i <= n; ++i)
        dazu(punktexkopie[i], punkteykopie[i]);
}

void bezierpunkte(std::int32_t p, Erweitern dazu)
{
    getbezier(p, punktex[1], punktey[1], punktex[2], punktey[2], punktex[3], punktey[3],
              punktex[4], punktey[4]);
    kurvenpunktedazu(kurveberechnen(4, 0), dazu);
}

void splinekurvenpunkte(std::int32_t p, Erweitern dazu)
{
    const std::int32_t n = polygonpunkteholen(p);
    std::uint8_t art = 0;
    getsplineart(p, art);
    kurvenpunktedazu(kurveberechnen(n, art), dazu);
}

// The points whose extent is the object's in its kind's row.
void umrisspunkte(std::int32_t p, Erweitern dazu)
{
    objektartvon(p).umriss(p, [dazu](double &x, double &y) { dazu(x, y); });
}

void textrahmenpunkte(std::int32_t p, Erweitern dazu)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    dazu(x1, y1);
    dazu(x2, y2);
    dazu(x3, y3);
    dazu(x4, y4);
}

void eckpunktealle(std::int32_t n, Erweitern dazu)
{
    for (std::int32_t i = 1; i <= n; ++i)
        dazu(punktex[i], punktey[i]);
}

// The arc of an angle dimension in whole degrees (a = s + 1, s + 2, ... while e - 1 > a).
void massbogenpunkte(double mx, double my, double rho, float s, float e)
{
    double ende = e;
    if (ende < s)
        ende += 360;
    double a = s;
    do {
        a += 1;
        bereicherweitern(mx + rho * cosinusgrad(static_cast<float>(a)),
                         my - rho * sinusgrad(static_cast<float>(a)));
    } while (ende - 1 > a);
}

void bogenmasspunkte(double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4)
{
    double sx = 0, sy = 0;
    schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, sx, sy);
    schnittpunktx = sx;
    schnittpunkty = sy;
    float s = 0, e = 0;
    winkelansicht(sx, sy, x1, y1, s);
    winkelansicht(sx, sy, x3, y3, e);
    massbogenpunkte(sx, sy, std::hypot(x4 - sx, y4 - sy), s, e);
    bereicherweitern(x1, y1);
    bereicherweitern(x2, y2);
    bereicherweitern(x3, y3);
    bereicherweitern(x4, y4);
}

enum class Bemassungsweise { Auswahl, Genau, Einzeln };

void bemassungpunkte(std::int32_t p, Bemassungsweise weise)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    switch (art) {
    case 7:
        bereicherweitern((x1 + x2) / 2, (y1 + y2) / 2);
        bereicherweitern(x3, y3);
        bereicherweitern(x4, y4);
        return;
    case 8:
    case 9:
        bereicherweitern(x2, y2);
        bereicherweitern(x3, y3);
        bereicherweitern(x4, y4);
        return;
    case 10: winkelbemassungbereichberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4); return;
    case 11: bogenmasspunkte(x1, y1, x2, y2, x3, y3, x4, y4); return;
    case 12:
    case 13:
        if (weise == Bemassungsweise::Auswahl) {
            bereicherweitern(x1, y1);
            kotenbereichberechnen(x1, y1, x2, y2, x3, y3, x4, y4);
            return;
        }
        if (weise == Bemassungsweise::Genau) {
            bereicherweitern(x1, y1);
            bereicherweitern(x3, y3);
            bereicherweitern(x4, y3);
            return;
        }
        break;
    case 14:
        if (weise == Bemassungsweise::Auswahl) {
            float s = 0, e = 0;
            winkelansicht(x1, y1, x2, y2, s);
            winkelansicht(x1, y1, x3, y3, e);
            massbogenpunkte(x1, y1, std::hypot(x4 - x1, y4 - y1), s, e);
            bereicherweitern(x1, y1);
            return;
        }
        break;
    default: break;
    }
    bemassungbereichberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Both end points of a line after the guide-line extension.
void linienpunkte(std::int32_t p, Erweitern dazu)
{
    double x1, y1, x2, y2;
    linienbereichspunkte(p, x1, y1, x2, y2);
    dazu(x1, y1);
    dazu(x2, y2);
}

// The next position of a Bereichvorlauf's from i on, by a cursor that only moves up.
struct Gelesen {
    const std::vector<std::int32_t> &positionen;
    std::size_t k = 0;
    bool bei(std::int32_t i)
    {
        while (k < positionen.size() && positionen[k] < i)
            ++k;
        return k < positionen.size() && positionen[k] == i;
    }
    // After bei(i) held: the last of the consecutive positions from i on.
    std::int32_t laufende()
    {
        // Ascending without repeats: k + j continues the run exactly when its position is j on.
        const auto imlauf = [this](std::size_t j) {
            return k + j < positionen.size() && positionen[k + j] - positionen[k] == static_cast<std::int64_t>(j);
        };
        std::size_t drin = 0, weiter = 1;
        while (imlauf(weiter)) {
            drin = weiter;
            weiter *= 2;
        }
        while (weiter - drin > 1) {
            const std::size_t mitte = drin + (weiter - drin) / 2;
            (imlauf(mitte) ? drin : weiter) = mitte;
        }
        k += drin;
        return positionen[k];
    }
};

// What reading a line the pass takes from a Bereichvorlauf would have left.
void ohnehilfslinie()
{
    hilfslinienkennung = 0;
    endloshilfslinie = 0;
}

void vorlaufnehmen(const Bereichvorlauf &vorlauf)
{
    if (vorlauf.positionen.empty())
        return;
    bereichxmin = std::min(bereichxmin, vorlauf.xmin);
    bereichymin = std::min(bereichymin, vorlauf.ymin);
    bereichxmax = std::max(bereichxmax, vorlauf.xmax);
    bereichymax = std::max(bereichymax, vorlauf.ymax);
}

// The extents passes; each kind's row says what it adds to each.
enum class Pass {
    Auswahl, // the selection extents and the kind flags the selection shows
    Genau,   // the exact extents: arcs and curves as drawn, construction lines left out
    Gruppe,  // the extents of a group's members
    Teil,    // the frame bounds of a partly selected entry
    Objekt,  // one entry, no other state
    Einzel,  // the picked object beside its grip points
};

struct Lauf {
    Pass pass;
    Erweitern dazu;                // rahmengrenzeerweitern for Teil, else bereicherweitern
    Bereichvorlauf *aus = nullptr; // where the selection pass hands on the lines it read
    bool bild = false;             // a picture or metafile was selected
};

bool gefuellt(std::int32_t p) { return getlinienstil(p) < 0; }

// What the selection pass marks of an object besides its extents, as bits for the next.
// Not of dimensions: their extents here take more than the reach the index keeps.
enum Kennzeichen : std::uint8_t {
    kBekannt = 1, // an arc, polygon, gradient, text or picture
    kFuellung = 2,
    kSchraffur = 4,
    kVerlauf = 8,
    kTextinfo = 16,
    kBild = 32,
};

std::uint8_t kennzeichenvon(std::int32_t p, std::uint8_t typ)
{
    switch (typ) {
    case otBogen: return kBekannt | (gefuellt(p) ? kFuellung : 0);
    case otPolygon: {
        if (!gefuellt(p))
            return kBekannt;
        QString schraffur;
        getschraffur(p, schraffur);
        return kBekannt | kFuellung | (schraffur.isEmpty() ? 0 : kSchraffur);
    }
    case otVerlauf: return kBekannt | kVerlauf;
    case otText:
    case otKommentar: return kBekannt | kTextinfo;
    case otBitmap:
    case otPixelflaeche:
    case otMetafile: return kBekannt | kBild;
    default: return 0;
    }
}

void kennzeichensetzen(std::uint8_t k, std::int32_t p, Lauf &l)
{
    if (k & kFuellung)
        fuellungausgewaehlt = 1;
    if (k & kSchraffur)
        schraffurausgewaehlt = 1;
    if (k & kVerlauf)
        verlaufausgewaehlt = 1;
    if (k & kTextinfo)
        gruppeninfoaktiv = 1;
    if (k & kBild) {
        l.bild = true;
        bitmapposition = p;
    }
}

void kennzeichennehmen(std::int32_t p, std::uint8_t typ, Lauf &l)
{
    kennzeichensetzen(kennzeichenvon(p, typ), p, l);
}

// Most of a large selection: a line of no guide style (one below 50 reads so under every
// setting) that no grip drag extends, whose extents are its stored ends.
inline bool beiihrenenden(const tliniendaten &d, std::int32_t p)
{
    return d.linienstil >= -69 && d.linienstil < 50 && p != objektposition;
}

// Lines, wall reference lines and wall outline lines: a guide line extended across the view.
inline void linieauswahl(std::int32_t p, Lauf &l)
{
    // Such a line adds its stored ends, and leaves what reading it would.
    const tliniendaten &d = linienpool[poolindizes[static_cast<std::size_t>(p)]];
    if (beiihrenenden(d, p)) {
        objektlinienanfang = d.linienanfang;
        objektlinienende = d.linienende;
        ohnehilfslinie();
        bereicherweitern(d.x1, d.y1);
        bereicherweitern(d.x2, d.y2);
        if (l.aus && kopierenaktiv == 0)
            l.aus->dazu(p, d.x1, d.y1, d.x2, d.y2);
        return;
    }
    double x1, y1, x2, y2;
    const bool gleich = linienbereichspunkte(p, x1, y1, x2, y2);
    bereicherweitern(x1, y1);
    bereicherweitern(x2, y2);
    if (l.aus && gleich)
        l.aus->dazu(p, x1, y1, x2, y2);
}

// The selected lines behind the one at i that linieauswahl would take by their stored ends,
// as it takes them, the extents held in registers: most of a large selection lies in such
// runs. Returns the last position taken; the count comes out in anzahl.
std::int32_t linienlauf(std::int32_t i, Lauf &l, std::int32_t &anzahl)
{
    double xmin = bereichxmin, ymin = bereichymin, xmax = bereichxmax, ymax = bereichymax;
    const std::int32_t ende = objektanzahl, kapazitaet = linienpool.kapazitaet();
    const bool weitergeben = l.aus && kopierenaktiv == 0;
    // The run from a up to (not with) e as far as it goes: the first position not taken, the
    // box of those taken.
    struct Teil {
        std::int32_t bis = 0;
        double xmin = std::numeric_limits<double>::infinity(), ymin = std::numeric_limits<double>::infinity();
        double xmax = -std::numeric_limits<double>::infinity(), ymax = -std::numeric_limits<double>::infinity();
    };
    const auto laufen = [&](std::int32_t a, std::int32_t e, Teil &t, Bereichvorlauf *aus) {
        constexpr std::int32_t kVoraus = 16;
        // In registers: through t each point would wait for the store of the one before.
        double x0 = t.xmin, y0 = t.ymin, x1 = t.xmax, y1 = t.ymax;
        std::int32_t j = a;
        for (; j < e; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            if (markierungen[jj] != 1 || !objektart(objekttypen[jj]).linie)
                break;
            if (j + kVoraus <= ende && objektart(objekttypen[jj + kVoraus]).linie)
                zd_vorladen::satz(linienpool, poolindizes[jj + kVoraus]);
            const std::int32_t s = poolindizes[jj];
            if (s < 1 || s > kapazitaet)
                break;
            const tliniendaten &d = linienpool[s];
            if (!beiihrenenden(d, j))
                break;
            bereichspunktnehmen(d.x1, d.y1, x0, y0, x1, y1);
            bereichspunktnehmen(d.x2, d.y2, x0, y0, x1, y1);
            if (aus)
                aus->dazu(j, d.x1, d.y1, d.x2, d.y2);
        }
        t = {j, x0, y0, x1, y1};
    };
    const auto nehmen = [&](const Teil &t) {
        xmin = std::min(xmin, t.xmin);
        ymin = std::min(ymin, t.ymin);
        xmax = std::max(xmax, t.xmax);
        ymax = std::max(ymax, t.ymax);
    };
    // A run that goes on past its first part (the selection of a whole large drawing) goes on
    // in parts on several threads, each part as far as its own run goes, taken in order up to
    // the first that stops short. A min or max taken in parts is the walk's own: both keep the
    // first of equal values, and a part's start at infinity takes any point the walk takes.
    constexpr std::int32_t kTeil = 65536;
    const auto teilende = [ende](std::int32_t a) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{a} + kTeil, std::int64_t{ende} + 1));
    };
    std::int32_t j = i + 1;
    {
        Teil erster;
        laufen(j, weitergeben ? ende + 1 : teilende(j), erster, weitergeben ? l.aus : nullptr);
        nehmen(erster);
        j = erster.bis;
    }
    if (!weitergeben && j <= ende && j == teilende(i + 1)) {
        const std::int32_t anfang = j;
        const auto teile = static_cast<std::size_t>((ende - anfang + kTeil) / kTeil);
        const auto teilanfang = [anfang](std::size_t t) { return anfang + static_cast<std::int32_t>(t) * kTeil; };
        std::vector<Teil> ergebnis;
        try {
            ergebnis.resize(teile);
        } catch (const std::bad_alloc &) {
            // Short of memory for the parts' boxes: the rest in one go, as the walk reads it.
            Teil rest;
            laufen(anfang, ende + 1, rest, nullptr);
            nehmen(rest);
            j = rest.bis;
        }
        // Parts behind one that stopped short are not read: their runs count for nothing.
        std::atomic<std::size_t> kurz{teile};
        if (!ergebnis.empty())
            zd::nebeneinander(teile, zd::faedenbis(4), [&](std::size_t t) {
                if (t > kurz.load(std::memory_order_relaxed))
                    return;
                const std::int32_t e = teilende(teilanfang(t));
                laufen(teilanfang(t), e, ergebnis[t], nullptr);
                if (ergebnis[t].bis < e) {
                    std::size_t bisher = kurz.load(std::memory_order_relaxed);
                    while (t < bisher && !kurz.compare_exchange_weak(bisher, t, std::memory_order_relaxed)) {
                    }
                }
            });
        for (std::size_t t = 0; t < ergebnis.size(); ++t) {
            nehmen(ergebnis[t]);
            j = ergebnis[t].bis;
            if (j < teilende(teilanfang(t)))
                break;
        }
    }
    if (j > i + 1) {
        const tliniendaten &letzte = linienpool[poolindizes[static_cast<std::size_t>(j - 1)]];
        objektlinienanfang = letzte.linienanfang;
        objektlinienende = letzte.linienende;
        ohnehilfslinie();
    }
    bereichxmin = xmin;
    bereichymin = ymin;
    bereichxmax = xmax;
    bereichymax = ymax;
    anzahl = j - 1 - i;
    return j - 1;
}

void linienbereich(std::int32_t p, std::uint8_t typ, Lauf &l)
{
    double x1, y1, x2, y2;
    switch (l.pass) {
    case Pass::Auswahl: linieauswahl(p, l); return;
    case Pass::Teil:
    case Pass::Objekt: linienpunkte(p, l.dazu); return;
    case Pass::Genau:
    case Pass::Gruppe:
    case Pass::Einzel: {
        if (l.pass == Pass::Einzel && typ != otLinie)
            return;
        getlinie(p, x1, y1, x2, y2);
        if (l.pass != Pass::Gruppe || typ == otLinie)
            hilfslinieausdehnen(p, x1, y1, x2, y2);
        // The exact extents leave construction lines out; the picked object takes a line
        // only as an endless guide line.
        const bool nehmen = l.pass == Pass::Gruppe ||
                            (l.pass == Pass::Genau ? hilfslinienkennung == 0 : endloshilfslinie == 1);
        if (nehmen) {
            bereicherweitern(x1, y1);
            bereicherweitern(x2, y2);
        }
        return;
    }
    }
}

// Arcs, circles and ellipses, sampled; a filled one takes its centre too.
void bogenbereich(std::int32_t p, std::uint8_t, Lauf &l)
{
    bool voll = false;
    switch (l.pass) {
    case Pass::Auswahl:
        bogenabtasten(p, Bogenweise::Fest37, l.dazu, voll);
        kennzeichennehmen(p, otBogen, l);
        return;
    case Pass::Genau:
    case Pass::Gruppe:
        bogenabtasten(p, Bogenweise::AngepasstUeber1Grad, l.dazu, voll);
        if (l.pass == Pass::Gruppe && gefuellt(p))
            fuellungausgewaehlt = 1;
        return;
    case Pass::Teil: bogenabtasten(p, Bogenweise::Angepasst, l.dazu, voll); return;
    case Pass::Objekt: bogenabtasten(p, Bogenweise::Fest37, l.dazu, voll); return;
    case Pass::Einzel: return;
    }
}

// Polygons and gradient areas: their vertices.
void polygonbereich(std::int32_t p, std::uint8_t typ, Lauf &l)
{
    const bool verlauf = typ == otVerlauf;
    switch (l.pass) {
    case Pass::Auswahl:
        eckpunktealle(polygonholen(p), l.dazu);
        kennzeichennehmen(p, typ, l);
        return;
    case Pass::Genau:
    case Pass::Gruppe:
    case Pass::Teil:
        eckpunktealle(polygonholen(p), l.dazu);
        if (l.pass == Pass::Gruppe)
            (verlauf ? verlaufausgewaehlt : fuellungausgewaehlt) = 1;
        return;
    case Pass::Objekt: umrisspunkte(p, l.dazu); return;
    case Pass::Einzel: (verlauf ? verlaufausgewaehlt : fuellungausgewaehlt) = 1; return;
    }
}

// Splines: the selection and one entry take the control points, the other passes the curve.
void splinebereich(std::int32_t p, std::uint8_t, Lauf &l)
{
    switch (l.pass) {
    case Pass::Auswahl: eckpunktealle(polygonpunkteholen(p), l.dazu); break;
    case Pass::Objekt: umrisspunkte(p, l.dazu); return;
    case Pass::Genau:
    case Pass::Teil: splinekurvenpunkte(p, l.dazu); return;
    case Pass::Gruppe: splinekurvenpunkte(p, l.dazu); break;
    case Pass::Einzel: break;
    }
    if (gefuellt(p))
        fuellungausgewaehlt = 1;
}

// Bézier curves: the curve in every pass.
void bezierbereich(std::int32_t p, std::uint8_t, Lauf &l)
{
    if (l.pass != Pass::Einzel)
        bezierpunkte(p, l.dazu);
    if ((l.pass == Pass::Auswahl || l.pass == Pass::Gruppe || l.pass == Pass::Einzel) &&
        gefuellt(p))
        fuellungausgewaehlt = 1;
}

// Dimensions and level marks, laid out as drawn.
void bemassungbereich(std::int32_t p, std::uint8_t, Lauf &l)
{
    switch (l.pass) {
    case Pass::Auswahl:
    case Pass::Objekt: bemassungpunkte(p, Bemassungsweise::Auswahl); return;
    case Pass::Genau:
    case Pass::Gruppe: bemassungpunkte(p, Bemassungsweise::Genau); return;
    case Pass::Einzel: bemassungpunkte(p, Bemassungsweise::Einzeln); return;
    case Pass::Teil: return;
    }
}

// Pictures, pixel-fill areas and metafiles: the four corners of their outline.
void bildbereich(std::int32_t p, std::uint8_t typ, Lauf &l)
{
    if (l.pass == Pass::Einzel) {
        if (typ == otBitmap)
            bitmapposition = p;
        return;
    }
    if (l.pass == Pass::Teil)
        return;
    umrisspunkte(p, l.dazu);
    if (l.pass == Pass::Auswahl) {
        kennzeichennehmen(p, typ, l);
    } else if (l.pass == Pass::Genau) {
        bitmapposition = p;
        if (typ == otMetafile)
            metafileausgewaehlt = 1;
    }
}

// Texts and comments: the frame of what they show.
void textbereich(std::int32_t p, std::uint8_t typ, Lauf &l)
{
    if (l.pass == Pass::Teil || l.pass == Pass::Einzel)
        return;
    textrahmenpunkte(p, l.dazu);
    if (l.pass == Pass::Auswahl)
        kennzeichennehmen(p, typ, l);
}

void keinbereich(std::int32_t, std::uint8_t, Lauf &) {}

using Bereichsart = void (*)(std::int32_t p, std::uint8_t typ, Lauf &l);

// What the passes take of each kind; group markers and unknown codes add nothing.
constinit const Artenspalte<Bereichsart> bereichsarten{
    keinbereich,
    {{{otLinie, otWandachse, otWandlinie}, linienbereich},
     {{otBogen}, bogenbereich},
     {{otPolygon, otVerlauf}, polygonbereich},
     {{otSpline}, splinebereich},
     {{otBezier}, bezierbereich},
     {{otBemassung}, bemassungbereich},
     {{otBitmap, otPixelflaeche, otMetafile}, bildbereich},
     {{otText, otKommentar}, textbereich}}};

void bereichnehmen(std::int32_t p, std::uint8_t typ, Lauf &l) { bereichsarten[typ](p, typ, l); }

void bereichnehmen(std::int32_t p, std::uint8_t typ, Pass pass)
{
    Lauf l{pass, pass == Pass::Teil ? rahmengrenzeerweitern : bereicherweitern};
    bereichnehmen(p, typ, l);
}

void auswahlschalten(std::int32_t anzahl, bool bild)
{
    if (beschaeftigt == 1 || folienimportaktiv == 1 || importlaeuft == 1 ||
        gruppenbereichlaeuft == 1 || einzelsuche == 1)
        return;
    if (auswahlvorhanden == 1 && bearbeitungsmodus == 0)
        auswahlhaken.bereichsfunktionenaktiv();
    if (anzahl == 1 && bild) {
        auswahlhaken.bitmapfunktionenaktiv();
    } else {
        auswahlhaken.bitmapfunktioneninaktiv();
    }
}

} // namespace

void rahmengrenzeerweitern(double x, double y)
{
    if (x < rahmengrenzexmin)
        rahmengrenzexmin = x;
    if (y < rahmengrenzeymin)
        rahmengrenzeymin = y;
    if (x > rahmengrenzexmax)
        rahmengrenzexmax = x;
    if (y > rahmengrenzeymax)
        rahmengrenzeymax = y;
}

void rahmenumbereich()
{
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
}

namespace {

// The first position from ab to bis with a nonzero mark (or partial mark with teil), else
// bis + 1: most of a large drawing is unselected, so the marks are read four words at a time
// across the empty stretches, and the first mark of a word is found from its bits.
[[gnu::always_inline]] inline std::int32_t naechstemarke(std::int32_t ab, std::int32_t bis, bool teil)
{
    const std::uint8_t *m = markierungen.data();
    const std::uint8_t *h = teil ? hervorhebungen.data() : nullptr;
    const auto wort = [m, h](std::int32_t k) {
        std::uint64_t a, b = 0;
        std::memcpy(&a, m + k, 8);
        if (h)
            std::memcpy(&b, h + k, 8);
        return a | b;
    };
    std::int32_t i = ab;
    while (i + 32 <= bis + 1 && (wort(i) | wort(i + 8) | wort(i + 16) | wort(i + 24)) == 0)
        i += 32;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= bis + 1; i += 8)
            if (const std::uint64_t w = wort(i))
                return i + std::countr_zero(w) / 8;
    }
    while (i <= bis && m[i] == 0 && (!h || h[i] == 0))
        ++i;
    return i;
}

// Whether the box lies within the extents so far, by a margin for the rounding of the points
// worked out apart from it.
bool imbereich(const Bereichvorlauf::Umfasst &u)
{
    const double rand =
        1e-6 * (1 + std::max({std::fabs(u.xmin), std::fabs(u.ymin), std::fabs(u.xmax), std::fabs(u.ymax)}));
    return u.xmin - rand >= bereichxmin && u.xmax + rand <= bereichxmax && u.ymin - rand >= bereichymin &&
           u.ymax + rand <= bereichymax;
}

// The points of the objects taken by their box (positions and boxes at the same index) that
// may widen the extents. Those whose box reaches furthest out go first, so the extents soon
// hold the boxes of nearly all the rest.
void umfasstenehmen(const std::vector<std::int32_t> &positionen,
                    const std::vector<Bereichvorlauf::Umfasst> &boxen)
{
    if (positionen.empty())
        return;
    // Their kind marks were set in order; reading them again may only widen the extents.
    const std::int32_t bild = bitmapposition;
    Lauf lauf{Pass::Auswahl, bereicherweitern};
    const auto nehmen = [&](std::size_t k) { bereichnehmen(positionen[k], getobjekttyp(positionen[k]), lauf); };
    std::array<std::size_t, 4> aussen{};
    for (std::size_t k = 1; k < boxen.size(); ++k) {
        const Bereichvorlauf::Umfasst &u = boxen[k];
        if (u.xmin < boxen[aussen[0]].xmin)
            aussen[0] = k;
        if (u.ymin < boxen[aussen[1]].ymin)
            aussen[1] = k;
        if (u.xmax > boxen[aussen[2]].xmax)
            aussen[2] = k;
        if (u.ymax > boxen[aussen[3]].ymax)
            aussen[3] = k;
    }
    for (auto a = aussen.begin(); a != aussen.end(); ++a)
        if (std::find(aussen.begin(), a, *a) == a)
            nehmen(*a);
    for (std::size_t k = 0; k < boxen.size(); ++k)
        if (std::find(aussen.begin(), aussen.end(), k) == aussen.end() && !imbereich(boxen[k]))
            nehmen(k);
    bitmapposition = bild;
}

void bereichlauf(const Bereichvorlauf *vorlauf, Bereichvorlauf *aus)
{
    metafileausgewaehlt = 0;
    gruppeninfoaktiv = 0;
    bereichsmodus = 0;
    fuellungausgewaehlt = 0;
    schraffurausgewaehlt = 0;
    verlaufausgewaehlt = 0;
    vorschauzeitmessung = 0;
    auswahlvorhanden = 0;
    teilauswahlvorhanden = 0;
    auswahlgruppenanzahl = 0;
    markierungsrahmenaktiv = 1;
    bereichstart();
    rahmengrenzestart();
    std::int32_t n = 0, m = 0, tiefe = 0, erste = 0;
    Lauf lauf{Pass::Auswahl, bereicherweitern, aus};

    static const Bereichvorlauf keiner;
    if (vorlauf)
        vorlaufnehmen(*vorlauf);
    if (aus)
        aus->leeren();
    Gelesen vorausgelesen{(vorlauf ? *vorlauf : keiner).positionen}, naechstgelesen{vorausgelesen.positionen};
    // The objects taken by their box, as far as the walk meets them selected.
    const Bereichvorlauf &v = vorlauf ? *vorlauf : keiner;
    Gelesen umfasst{v.umfasst}, vorausumfasst{v.umfasst}, fernumfasst{v.umfasst};
    static std::vector<std::int32_t> aufgeschoben;
    static std::vector<Bereichvorlauf::Umfasst> aufgeschobenboxen;
    aufgeschoben.clear();
    aufgeschobenboxen.clear();

    // A large selection lies scattered over memory: a second cursor some selected positions
    // ahead loads their records, so the walk does not wait for each, and a third as far
    // ahead of it loads the type and the slot the second reads to find them.
    std::int32_t voraus = 0, fern = 0;
    Gelesen ferngelesen{vorausgelesen.positionen};
    // A run of positions read already is passed by at once: after a move that is all of them.
    const auto naechster = [](std::int32_t &cursor, Gelesen &gelesen, Gelesen &umfasstgelesen) {
        while ((cursor = naechstemarke(cursor + 1, objektanzahl, false)) <= objektanzahl) {
            if (markierungen[static_cast<std::size_t>(cursor)] != 1)
                continue;
            if (gelesen.bei(cursor))
                cursor = gelesen.laufende();
            else if (!umfasstgelesen.bei(cursor))
                return true;
        }
        return false;
    };
    const auto fernladen = [&] {
        if (naechster(fern, ferngelesen, fernumfasst)) {
            __builtin_prefetch(&objekttypen[static_cast<std::size_t>(fern)]);
            __builtin_prefetch(&poolindizes[static_cast<std::size_t>(fern)]);
        }
    };
    const auto vorlaufen = [&] {
        fernladen();
        if (naechster(voraus, vorausgelesen, vorausumfasst))
            objektvorladen(voraus);
    };
    for (int k = 0; k < 64; ++k)
        fernladen();
    for (int k = 0; k < 64; ++k)
        vorlaufen();
    for (std::int32_t i = naechstemarke(1, objektanzahl, true); i <= objektanzahl;
         i = naechstemarke(i + 1, objektanzahl, true)) {
        const std::uint8_t typ = getobjekttyp(i);
        if (getmarkiert(i) == 1) {
            if (erste == 0)
                erste = i;
            ++n;
            if (tiefe == 0)
                ++m;
            auswahlvorhanden = 1;
            if (naechstgelesen.bei(i)) {
                ohnehilfslinie();
                // The rest of its run of read positions at once: the walk would only count
                // them, and take the frame bounds of any partly selected among them.
                const std::int32_t bis = std::min(naechstgelesen.laufende(), objektanzahl);
                std::int32_t gewaehlt = 0;
                bool teil = false;
                for (std::int32_t j = i + 1; j <= bis; ++j) {
                    if (markierungen[static_cast<std::size_t>(j)] == 1) {
                        ++gewaehlt;
                        if (teil) {
                            ohnehilfslinie();
                            teil = false;
                        }
                    } else if (hervorhebungen[static_cast<std::size_t>(j)] == 1) {
                        teilauswahlvorhanden = 1;
                        bereichnehmen(j, getobjekttyp(j), Pass::Teil);
                        teil = true;
                    }
                }
                n += gewaehlt;
                if (tiefe == 0)
                    m += gewaehlt;
                i = bis;
                continue;
            }
            if (umfasst.bei(i)) {
                const Bereichvorlauf::Umfasst &u = v.umfassboxen[umfasst.k];
                kennzeichensetzen(u.kennzeichen, i, lauf);
                aufgeschoben.push_back(i);
                aufgeschobenboxen.push_back(u);
                continue;
            }
            vorlaufen();
            if (typ == otGruppenanfang) {
                if (tiefe == 0)
                    ++auswahlgruppenanzahl;
                ++tiefe;
            } else if (typ == otGruppenende) {
                --tiefe;
            }
            // most of a large selection is lines: they skip the call through the column
            if (objektart(typ).linie) {
                linieauswahl(i, lauf);
                if (!vorlauf) {
                    std::int32_t anzahl = 0;
                    i = linienlauf(i, lauf, anzahl);
                    n += anzahl;
                    if (tiefe == 0)
                        m += anzahl;
                    // the look-ahead goes on behind the run
                    voraus = std::max(voraus, i);
                    fern = std::max(fern, i);
                }
            } else {
                bereichnehmen(i, typ, lauf);
            }
        } else if (getteilmarkiert(i) == 1) {
            teilauswahlvorhanden = 1;
            bereichnehmen(i, typ, Pass::Teil);
        }
    }
    umfasstenehmen(aufgeschoben, aufgeschobenboxen);
    auswahlelementanzahl = m;
    objektposition = erste;
    markierungsrahmenaktiv = 0;

    auswahlschalten(n, lauf.bild);
    if (auswahlvorhanden == 1)
        auswahlhaken.loeschenkurzbefehl();

    bereichgross = 0;
    drehvorschaurahmen = 0;
    verschiebenwiederholen = 0;
    if (gruppenbereichlaeuft != 1) {
        std::int64_t dauer = 0;
        if (n < 5000) {
            vorschauzeitmessung = 1;
            dauer = auswahlhaken.auswahltransformvorschau();
            vorschauzeitmessung = 0;
        }
        if (dauer > 100 || n >= 5000) {
            bereichgross = 1;
            drehvorschaurahmen = 1;
            verschiebenwiederholen = 1;
        }
    }
    if (teilauswahlvorhanden == 1 && planteilverschieben == 1) {
        auswahlvorhanden = 1;
        auswahlhaken.bereichsfunktionenaktiv();
    }
}

} // namespace

void bereichberechnen() { bereichlauf(nullptr, nullptr); }

void bereichberechnen(const Bereichvorlauf &vorlauf) { bereichlauf(&vorlauf, nullptr); }

void bereichsgrenzenaus(const Bereichvorlauf &vorlauf)
{
    bereichstart();
    vorlaufnehmen(vorlauf);
}

std::uint8_t auswahlkennzeichen(std::int32_t p) { return kennzeichenvon(p, getobjekttyp(p)); }

void bereichberechnenmitlinien(Bereichvorlauf &gelesen) { bereichlauf(nullptr, &gelesen); }

bool linienbereichspunkte(std::int32_t p, double &x1, double &y1, double &x2, double &y2)
{
    getlinie(p, x1, y1, x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    // a grip drag extends the line at objektposition, which the passes may see apart
    return hilfslinienkennung == 0 && kopierenaktiv == 0;
}

namespace {

void genaulauf(const Bereichvorlauf *vorlauf)
{
    metafileausgewaehlt = 0;
    markierungsrahmenaktiv = 1;
    bereichstart();
    rahmengrenzestart();
    auswahlvorhanden = 0;
    static const Bereichvorlauf keiner;
    if (vorlauf)
        vorlaufnehmen(*vorlauf);
    Gelesen gelesen{(vorlauf ? *vorlauf : keiner).positionen};
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        const std::uint8_t typ = getobjekttyp(i);
        if (getmarkiert(i) == 1) {
            auswahlvorhanden = 1;
            if (gelesen.bei(i)) {
                ohnehilfslinie();
                continue;
            }
            bereichnehmen(i, typ, Pass::Genau);
        } else if (getteilmarkiert(i) == 1) {
            teilauswahlvorhanden = 1;
            bereichnehmen(i, typ, Pass::Teil);
        }
    }
    markierungsrahmenaktiv = 0;
}

} // namespace

void bereichgenauberechnen() { genaulauf(nullptr); }

void bereichgenauberechnen(const Bereichvorlauf &vorlauf) { genaulauf(&vorlauf); }

namespace {

void gruppenbereichedurchgang(std::int32_t position, bool verschachtelte)
{
    vorschauzeitmessung = 0;
    fuellungausgewaehlt = 0;
    metafileausgewaehlt = 0;
    gruppeninfoaktiv = 0;
    bereichsmodus = 0;
    verlaufausgewaehlt = 0;
    hilfslinieverlaengert = 0;
    markierungsrahmenaktiv = 1;
    const double alt[4] = {bereichxmin, bereichymin, bereichxmax, bereichymax};
    // One pass with a stack of the open groups: each object is measured once and its extents
    // go to the innermost group, which hands its own to the next outer one when it closes, so
    // nested groups cost no more than flat ones.
    struct Offen {
        std::int32_t p;
        double xmin, ymin, xmax, ymax;
        bool fehler;
    };
    std::vector<Offen> offen;
    const auto dazu = [](Offen &g, double x0, double y0, double x1, double y1) {
        g.xmin = std::min(g.xmin, x0);
        g.ymin = std::min(g.ymin, y0);
        g.xmax = std::max(g.xmax, x1);
        g.ymax = std::max(g.ymax, y1);
    };
    for (std::int32_t i = position; i <= objektanzahl; ++i) {
        if (!lebt(i))
            continue;
        const std::uint8_t typ = getobjekttyp(i);
        if (typ == otGruppenanfang) {
            offen.push_back({i, kStartmin, kStartmin, kStartmax, kStartmax, false});
            continue;
        }
        if (typ == otGruppenende) {
            if (offen.empty())
                break;
            const Offen g = offen.back();
            offen.pop_back();
            if (!g.fehler && (verschachtelte || offen.empty())) {
                tgruppendaten &d = gruppenpool[poolindizes[static_cast<std::size_t>(g.p)]];
                d.xmin = g.xmin;
                d.ymin = g.ymin;
                d.xmax = g.xmax;
                d.ymax = g.ymax;
            }
            if (offen.empty())
                break;
            dazu(offen.back(), g.xmin, g.ymin, g.xmax, g.ymax);
            offen.back().fehler = offen.back().fehler || g.fehler;
            continue;
        }
        bereichstart();
        try {
            bereichnehmen(i, typ, Pass::Gruppe);
        } catch (const std::exception&) {
            for (Offen &g : offen)
                g.fehler = true;
        }
        if (offen.empty())
            break;
        dazu(offen.back(), bereichxmin, bereichymin, bereichxmax, bereichymax);
    }
    bereichxmin = alt[0];
    bereichymin = alt[1];
    bereichxmax = alt[2];
    bereichymax = alt[3];
    markierungsrahmenaktiv = 0;
}

} // namespace

void gruppenbereichberechnen(std::int32_t position) { gruppenbereichedurchgang(position, false); }

void gruppenbereicheberechnen(std::int32_t position) { gruppenbereichedurchgang(position, true); }

void einzelbereichberechnen()
{
    bereichxmin = 1e6;
    bereichymin = 1e6;
    bereichxmax = -1e6;
    bereichymax = -1e6;
    verlaufausgewaehlt = 0;
    fuellungausgewaehlt = 0;
    for (std::int32_t k = 1; k <= markierteanzahl; ++k)
        bereicherweitern(kopiepunktex[k] * zoomfaktor, kopiepunktey[k] * zoomfaktor);
    const std::int32_t p = objektposition;
    if (p < 1 || p > objektanzahl)
        return;
    bereichnehmen(p, getobjekttyp(p), Pass::Einzel);
}

void objektbereicherweitern(std::int32_t p) { bereichnehmen(p, getobjekttyp(p), Pass::Objekt); }
