#include "edit/objektsuche.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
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
#include "core/werkzeugcodes.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/bildpunkte.h"
#include "edit/bogenpunkte.h"
#include "edit/gruppen.h"
#include "edit/kurvenpunkte.h"
#include "edit/lebend.h"
#include "edit/linienvorfilter.h"
#include "edit/masstextrahmen.h"
#include "edit/nachbarzustand.h"
#include "edit/suchroutinen.h"
#include "edit/waehlbarkeit.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Pixel {
    double x, y;
};

Pixel pixel(double v, double w) { return {bildpunktx(v), bildpunkty(w)}; }
Pixel pixelgerundet(double v, double w)
{
    return {double(bildpixelx(v)), double(bildpixely(w))};
}

// The pick point of a walk over plain lines, with what it works out of the view once a pick.
struct Linienprobe {
    double x, y, radius;
    double proeinheit = 1 / zoomfaktor;
    double versatzx = bildversatzx, versatzy = bildversatzy;
};

// The outcome of the segment test of a plain line with pixel ends (ax, ay), (bx, by) at the
// pick point (qx, qy) where it is certain without the exact foot of the perpendicular and its
// distance: a miss, or a hit that is listed but cannot rank as it is no nearer than best. The
// exact test works on the line's pixel ends divided by the zoom and finds the foot by slope and
// intercept; the ends given here are multiplied by its reciprocal and the foot found by
// projection, which differ from those by the bound below (the copy pre-test's for the foot, and
// the rounding of the ends), and only a verdict that holds beyond it on every side is taken.
// With abweichung the test's own ends may lie up to that far from these in each coordinate (the
// index's float copy of the line): its line up to 2 abweichung shorter or nearer an axis, its
// foot and distance moved as allowed for below.
enum class Linienurteil { Offen, Verfehlt, Gelistet };
Linienurteil linienurteil(double ax, double ay, double bx, double by, double qx, double qy, double radius,
                          double best, double abweichung)
{
    const double vx = bx - ax, vy = by - ay;
    const double sx = std::fabs(vx), sy = std::fabs(vy), l2 = vx * vx + vy * vy;
    // Each end up to eta away.
    const double eta = 1.5 * abweichung;
    // Lines shorter than a pixel or near an axis (where the test takes another branch).
    if (!(l2 >= (1 + 2 * eta) * (1 + 2 * eta) && sx >= 1e-6 + 2 * abweichung && sy >= 1e-6 + 2 * abweichung &&
          eta * eta < 1e-4 * l2))
        return Linienurteil::Offen;
    const double groesse = 1 + std::fabs(qx) + std::fabs(qy) + std::fabs(ax) + std::fabs(ay) + std::fabs(bx) +
                           std::fabs(by) + 8 * abweichung;
    if (!(groesse < 1e8))
        return Linienurteil::Offen;
    // |v| <= sx + sy.
    const double steil = abweichung == 0 ? 1 + l2 / (sx * sy)
                                         : 1 + (l2 + 4 * eta * (sx + sy + eta)) /
                                                   ((sx - 2 * abweichung) * (sy - 2 * abweichung));
    double rand = 2e-12 * steil * steil * groesse + 1e-13 * groesse * (radius + 4) + 1e-9;
    if (!(rand < 1e-3))
        return Linienurteil::Offen;
    const double wx = qx - ax, wy = qy - ay;
    const double kehr = 1 / l2;
    // Ends moved by up to eta move the foot of the perpendicular, and so the distance, by up to
    // 2 eta + 8 eta |w| / |v| to first order, |w| / |v| <= (|wx| + |wy|) (sx + sy) / |v|^2: twice
    // that, and the extent's own move.
    if (abweichung != 0)
        rand += 2 * (2 * eta + 8 * eta * (std::fabs(wx) + std::fabs(wy)) * (sx + sy) * kehr) + abweichung;
    const double t = (wx * vx + wy * vy) * kehr;
    const double fx = ax + t * vx, fy = ay + t * vy;
    const double kreuz = wx * vy - wy * vx;
    const double abstand2 = kreuz * kreuz * kehr;
    const double xu = std::min(ax, bx) - 1, xo = std::max(ax, bx) + 1;
    const double yu = std::min(ay, by) - 1, yo = std::max(ay, by) + 1;
    const double weit = radius + 2 * rand;
    if (fx < xu - rand || fx > xo + rand || fy < yu - rand || fy > yo + rand || abstand2 > weit * weit)
        return Linienurteil::Verfehlt;
    const double nah = radius - 2 * rand, rang = best + 2 * rand;
    if (!(fx >= xu + rand && fx <= xo - rand && fy >= yu + rand && fy <= yo - rand && nah > 0 &&
          abstand2 <= nah * nah && abstand2 >= rang * rang))
        return Linienurteil::Offen;
    return Linienurteil::Gelistet;
}

// One run of the general hit test: the best hit so far and the object being tested.
struct Suchlauf {
    std::int32_t x = 0, y = 0;
    double best = 0;
    std::int32_t treffer = 0;
    std::int32_t tiefeambest = 0;
    std::int32_t position = 0;
    std::int32_t tiefe = 0;
    std::int32_t tiefeallen = 0;
    bool textgriff = false;

    bool istergebnis() const { return treffer == position; }

    void rang(double abstand)
    {
        if (abstand < best) {
            // The mark of the best hit is read and written after the walk; in a large drawing it
            // lies far from everything else the walk reads.
            __builtin_prefetch(&markierungen[static_cast<std::size_t>(position)]);
            best = abstand;
            treffer = position;
            tiefeambest = tiefe;
            treffergruppentiefe = tiefeallen;
        }
    }

    void kandidat()
    {
        if (tiefe == 0 && klickanzahl < kTrefferlistengroesse)
            trefferliste[klickanzahl++] = position;
    }

    enum class Eintrag { Strecke, Linie, OhneKandidat };

    // The segment test of a plain line stored as d where linienurteil is certain of it (most
    // of a zoomed-out pick's lines); false when it cannot tell, and the caller then runs the
    // test. trefferabstand, which nothing reads after a pick (the index leaves out other lines'
    // tests anyway), stays as the last test run left it.
    bool linieentschieden(const tliniendaten& d, const Linienprobe& q)
    {
        const Linienurteil u = linienurteil((d.x1 - q.versatzx) * q.proeinheit, (d.y1 - q.versatzy) * q.proeinheit,
                                            (d.x2 - q.versatzx) * q.proeinheit, (d.y2 - q.versatzy) * q.proeinheit,
                                            q.x, q.y, q.radius, best, 0);
        if (u == Linienurteil::Gelistet)
            kandidat();
        return u != Linienurteil::Offen;
    }

    bool strecke(Pixel a, Pixel b, Eintrag eintrag = Eintrag::Strecke)
    {
        if (!punktaufstrecke(x, y, a.x, a.y, b.x, b.y))
            return false;
        const double d = trefferabstand;
        rang(d);
        const double r = fangradiusbasis;
        if (eintrag == Eintrag::Linie ? d <= r : (eintrag == Eintrag::Strecke && d < r))
            kandidat();
        return true;
    }

    bool innen(std::int32_t n, bool mitkandidat = true)
    {
        if (bildpunktinpolygon(n, x, y) != 1)
            return false;
        rang(fangradiusbasis / 2.0);
        if (mitkandidat)
            kandidat();
        return true;
    }
};

bool ebenenregel(std::int32_t p)
{
    const std::uint8_t l = getplanteil(p);
    const std::uint8_t s = getfolie(p);
    return (l == aktivesplanteil && s == aktivefolie) ||
           (l == aktivesplanteil && zeichenhilfea2 == 1) || zeichenhilfea3 == 1 ||
           isthilfslinie(p);
}

void rahmenausbereich()
{
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
}

void punkteindenpuffer(std::int32_t i, double x, double y)
{
    punktex[i] = x;
    punktey[i] = y;
}

// The value text of a dimension under the point: either its frame becomes the object of a
// text drag, or the dimension only enters the candidate list.
void masstextgriff(Suchlauf& s, std::uint8_t art, double x1, double y1, double x2, double y2,
                   double x3, double y3, double x4, double y4)
{
    masstextrahmenberechnen(art, x1, y1, x2, y2, x3, y3, x4, y4);
    if (bildpunktinpolygon(5, s.x, s.y) != 1)
        return;
    if (!ebenenregel(s.position)) {
        if (klickanzahl < kTrefferlistengroesse)
            trefferliste[klickanzahl++] = s.position;
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        masstextrahmenx[i] = punktex[i];
        masstextrahmeny[i] = punktey[i];
    }
    auswahlhaken.clr();
    altepositionx = -1;
    altepositiony = -1;
    auswahlaufheben();
    objektposition = s.position;
    bereichxmin = 1000000;
    bereichymin = 1000000;
    bereichxmax = -1000000;
    bereichymax = -1000000;
    for (int i = 1; i <= 4; ++i)
        bereicherweitern(masstextrahmenx[i], masstextrahmeny[i]);
    auswahlvorhanden = 1;
    setmarkiert(s.position, 0);
    rahmenausbereich();
    bereichsrefresh = 1;
    bearbeitungsmodus = 1;
    keinemarkierungsfarbe = 1;
    if (art <= 6)
        auswahlhaken.figurzeichnen();
    auswahlhaken.rahmenzeichnen();
    s.textgriff = true;
}

void liniepruefen(Suchlauf& s, std::int32_t p)
{
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    s.strecke(pixel(x1, y1), pixel(x2, y2), Suchlauf::Eintrag::Linie);
}

void polygonpruefen(Suchlauf& s, std::int32_t p)
{
    const std::int32_t n = polygonholen(p);
    if (getlinienstil(p) < 0) {
        s.innen(n);
        return;
    }
    for (std::int32_t i = 1; i < n; ++i)
        s.strecke(pixel(punktex[i], punktey[i]), pixel(punktex[i + 1], punktey[i + 1]));
}

void verlaufpruefen(Suchlauf& s, std::int32_t p)
{
    const std::int32_t n = polygonholen(p);
    s.innen(n);
    std::uint8_t art = 0, option1 = 0, option2 = 0;
    getverlaufsart(p, art, option1, option2);
    if (art == 6) {
        const std::int32_t k = zd::roundToInt(n / 2.0);
        for (std::int32_t i = 1; i <= k && k + i <= n; ++i)
            punkteindenpuffer(i, punktex[k + i], punktey[k + i]);
        s.innen(k);
    } else if (art >= 3 && art <= 5) {
        s.innen(n - 1);
    } else if (art == 2) {
        s.innen(4);
        for (std::int32_t i = 1; i <= 4; ++i)
            punkteindenpuffer(i, punktex[i + 4], punktey[i + 4]);
        s.innen(4, false);
    }
}

void bogenpruefen(Suchlauf& s, std::int32_t p)
{
    double cx, cy, rx, ry;
    float a0, a1, r;
    getbogen(p, cx, cy, rx, ry, a0, a1, r);
    const double schritt = (double(a1) - a0) / 36.0;
    const Bogenlage punkt(cx, cy, rx, ry, r);
    if (getlinienstil(p) >= 0) {
        Bogenpunkt vorher = punkt(a0);
        double a = a0;
        do {
            a += schritt;
            const Bogenpunkt jetzt = punkt(a);
            s.strecke(pixel(vorher.x, vorher.y), pixel(jetzt.x, jetzt.y));
            vorher = jetzt;
        } while (a1 - schritt > a && !s.istergebnis());
        if (!s.istergebnis()) {
            const Bogenpunkt ende = punkt(a1);
            s.strecke(pixel(vorher.x, vorher.y), pixel(ende.x, ende.y));
        }
        return;
    }
    const bool sektor = double(a1) - a0 != 360;
    std::int32_t n = 0;
    const auto dazu = [&n](double x, double y) {
        if (n < punktpuffergroesse - 1)
            punkteindenpuffer(++n, x, y);
    };
    if (sektor)
        dazu(cx, cy);
    Bogenpunkt q = punkt(a0);
    dazu(q.x, q.y);
    double a = a0;
    while (a1 - schritt > a) {
        a += schritt;
        q = punkt(a);
        dazu(q.x, q.y);
    }
    q = punkt(a1);
    dazu(q.x, q.y);
    if (sektor)
        dazu(cx, cy);
    punktanzahl = static_cast<std::uint16_t>(n);
    s.innen(n);
}

// The corners of a picture's or metafile's outline into the point buffers, in the order they
// go round.
void bildeckenindenpuffer(std::int32_t p)
{
    double x[4] = {}, y[4] = {};
    bildecken(p, x, y);
    for (int i = 0; i < 4; ++i)
        punkteindenpuffer(i + 1, x[i], y[i]);
}

void bildpruefen(Suchlauf& s, std::int32_t p, std::uint8_t)
{
    bildeckenindenpuffer(p);
    punktanzahl = 4;
    s.innen(4);
}

void textrahmenindenpuffer(std::int32_t p)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    textrahmenberechnen(p, x1, y1, x2, y2, x3, y3, x4, y4);
    punkteindenpuffer(1, x1, y1);
    punkteindenpuffer(2, x2, y2);
    punkteindenpuffer(3, x3, y3);
    punkteindenpuffer(4, x4, y4);
    punkteindenpuffer(5, x1, y1);
    punktanzahl = 5;
}

// Curve points (from punktexkopie) back into the point buffers, closed by the first.
std::int32_t kurveschliessen(std::int32_t n, bool auspixeln)
{
    for (std::int32_t i = 1; i <= n; ++i) {
        if (auspixeln)
            punkteindenpuffer(i, punktexkopie[i] * zoomfaktor + bildversatzx,
                              punkteykopie[i] * zoomfaktor + bildversatzy);
        else
            punkteindenpuffer(i, punktexkopie[i], punkteykopie[i]);
    }
    punkteindenpuffer(n + 1, punktex[1], punktey[1]);
    return n + 1;
}

void bezierpruefen(Suchlauf& s, std::int32_t p)
{
    double x[5], y[5];
    getbezier(p, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    for (int i = 1; i <= 4; ++i)
        punkteindenpuffer(i, bildpunktx(x[i]), bildpunkty(y[i]));
    const std::int32_t n = kurveberechnen(4, 0);
    if (n <= 3)
        return;
    if (getlinienstil(p) < 0) {
        s.innen(kurveschliessen(n, true));
        return;
    }
    for (std::int32_t j = 1; j < n; ++j)
        s.strecke({punktexkopie[j], punkteykopie[j]}, {punktexkopie[j + 1], punkteykopie[j + 1]});
}

void splinepruefen(Suchlauf& s, std::int32_t p)
{
    const std::int32_t m = polygonpunkteholen(p);
    std::uint8_t art = 0;
    getsplineart(p, art);
    const std::int32_t n = kurveberechnen(m, art);
    if (getlinienstil(p) < 0) {
        if (n > 0)
            s.innen(kurveschliessen(n, false));
        return;
    }
    if (n <= 3)
        return;
    for (std::int32_t j = 1; j < n; ++j)
        s.strecke(pixel(punktexkopie[j], punkteykopie[j]),
                  pixel(punktexkopie[j + 1], punkteykopie[j + 1]));
}

// The arc of an angle dimension in whole degrees about (mx, my), stored coordinates; the
// chords are measured unrounded. anhalten: stop after the first chord.
void massbogen(Suchlauf& s, double mx, double my, double rho, double anfang, double ende,
               bool anhalten)
{
    const auto punkt = [&](double a) {
        return pixel(mx + rho * cosinusgrad(static_cast<float>(a)),
                     my - rho * sinusgrad(static_cast<float>(a)));
    };
    Pixel vorher = punkt(anfang);
    double a = anfang;
    bool abgebrochen = false;
    do {
        a += 1;
        const Pixel jetzt = punkt(a);
        s.strecke(vorher, jetzt);
        vorher = jetzt;
        if (anhalten) {
            abgebrochen = true;
            break;
        }
    } while (ende - 1 > a);
    if (!abgebrochen)
        s.strecke(vorher, punkt(ende));
}

void bemassungpruefen(Suchlauf& s, std::int32_t p)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    if (werkzeug == wzMasseaddieren && art == 2 && objektmassdarstellungsart == 1)
        return;
    const Pixel p1 = pixelgerundet(x1, y1), p2 = pixelgerundet(x2, y2),
                p3 = pixelgerundet(x3, y3), p4 = pixelgerundet(x4, y4);
    switch (art) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        s.strecke(p1, p2);
        if (umschalttaste == 0 && werkzeug != wzMasseaddieren)
            masstextgriff(s, art, x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    case 7:
        s.strecke(p3, p4);
        s.strecke(p3, pixelgerundet((x1 + x2) / 2, (y1 + y2) / 2));
        break;
    case 8:
    case 9:
        s.strecke(p3, p4);
        s.strecke(p3, p2);
        break;
    case 10: {
        const Pixel m{zd::roundHalfEven(bemassungspunkt5x / zoomfaktor),
                      zd::roundHalfEven(bemassungspunkt5y / zoomfaktor)};
        float anfang = 0, ende = 0;
        winkelberechnen(x1, y1, x2, y2, anfang);
        winkelberechnen(x1, y1, x3, y3, ende);
        const double rho = x4 / zoomfaktor;
        const auto schenkel = [&](float a) {
            return Pixel{zd::roundHalfEven(m.x + rho * cosinusgrad(a)),
                         zd::roundHalfEven(m.y - rho * sinusgrad(a))};
        };
        s.strecke(m, schenkel(anfang));
        s.strecke(m, schenkel(ende), Suchlauf::Eintrag::OhneKandidat);
        break;
    }
    case 11: {
        double sx = 0, sy = 0;
        schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, sx, sy);
        schnittpunktx = sx;
        schnittpunkty = sy;
        float anfang = 0, ende = 0;
        winkelansicht(sx, sy, x1, y1, anfang);
        winkelansicht(sx, sy, x3, y3, ende);
        laenge = std::hypot(x4 - sx, y4 - sy);
        double e = ende;
        if (e < anfang)
            e += 360;
        massbogen(s, sx, sy, laenge, anfang, e, getmarkiert(p) == 1 && werkzeug != wzMasseaddieren);
        s.strecke(p1, p2);
        s.strecke(p3, p4, Suchlauf::Eintrag::OhneKandidat);
        break;
    }
    case 12:
    case 13: {
        const Pixel spitze = pixelgerundet(x4, y3);
        if (!s.strecke(p3, spitze)) {
            const double kb = kotenbreite;
            const double hoehe = y4 > y3 ? kb * std::sqrt(3.0) / 2 : -kb * std::sqrt(3.0) / 2;
            punkteindenpuffer(1, x4, y3);
            punkteindenpuffer(2, x4 - kb / 2, y3 + hoehe);
            punkteindenpuffer(3, x4 + kb / 2, y3 + hoehe);
            punktanzahl = 3;
            s.innen(3);
        }
        if (umschalttaste == 0)
            masstextgriff(s, art, x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    }
    case 14: {
        float anfang = 0, ende = 0;
        winkelansicht(x1, y1, x2, y2, anfang);
        winkelansicht(x1, y1, x3, y3, ende);
        const double rho = std::hypot(x4 - x1, y4 - y1);
        double e = ende;
        if (e < anfang)
            e += 360;
        massbogen(s, x1, y1, rho, anfang, e, false);
        break;
    }
    default: break;
    }
}

void textpruefen(Suchlauf& s, std::int32_t p, std::uint8_t)
{
    textrahmenindenpuffer(p);
    s.innen(5);
}

void nichtspruefen(Suchlauf&, std::int32_t, std::uint8_t) {}

template <void (*Pruefen)(Suchlauf&, std::int32_t)>
void ohnetyp(Suchlauf& s, std::int32_t p, std::uint8_t)
{
    Pruefen(s, p);
}

using Pruefen = void (*)(Suchlauf& s, std::int32_t p, std::uint8_t typ);

// What the hit test measures of each kind; wall reference lines and group markers are passed
// over before.
constinit const Artenspalte<Pruefen> pruefarten{
    nichtspruefen,
    {{{otLinie, otWandlinie}, ohnetyp<liniepruefen>},
     {{otPolygon}, ohnetyp<polygonpruefen>},
     {{otVerlauf}, ohnetyp<verlaufpruefen>},
     {{otBogen}, ohnetyp<bogenpruefen>},
     {{otBitmap, otPixelflaeche, otMetafile}, bildpruefen},
     {{otBezier}, ohnetyp<bezierpruefen>},
     {{otSpline}, ohnetyp<splinepruefen>},
     {{otText, otKommentar}, textpruefen},
     {{otBemassung}, ohnetyp<bemassungpruefen>}}};

void formpruefen(Suchlauf& s, std::int32_t p, std::uint8_t typ) { pruefarten[typ](s, p, typ); }

void pause1()
{
    auswahlhaken.pause(1);
}

void aufraeumen()
{
    markierungsrahmenaktiv = 0;
    pfeilsuche = 0;
    pfeilklickaktiv = 0;
}

// True when the segment test of the surface pixel (x, y) cannot pass the line whose float copy
// the index keeps is k, so the line cannot rank or be listed. The copy's ends lie within a float
// step of the record's (equal copies mean equal ends), and a passing foot lies within the radius
// of the pixel and within a pixel of the line's extent, so within the radius and a pixel's
// diagonal of the segment; the foot by slope and intercept is off by more the steeper or flatter
// the line, which is allowed for, or the line is left to the test.
// The pick point for it, with what it works out of the view once a pick.
struct Kopienprobe {
    std::int32_t x, y;
    double radius;
    double proeinheit = 1 / zoomfaktor;
    double versatzx = bildversatzx, versatzy = bildversatzy;
};

bool kopieweitab(const Raumstrecke& k, const Kopienprobe& q)
{
    const std::int32_t x = q.x, y = q.y;
    const double radius = q.radius, proeinheit = q.proeinheit;
    // In doubles: the offset is an integer, and a float difference would round in the pixel
    // coordinate's last place, which the bound below does not allow for.
    const double ax = (double(k.x1) - q.versatzx) * proeinheit, ay = (double(k.y1) - q.versatzy) * proeinheit;
    const double bx = (double(k.x2) - q.versatzx) * proeinheit, by = (double(k.y2) - q.versatzy) * proeinheit;
    const double vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
    const double l2 = vx * vx + vy * vy;
    const double t = l2 > 0 ? std::clamp((wx * vx + wy * vy) / l2, 0.0, 1.0) : 0.0;
    const double nx = wx - t * vx, ny = wy - t * vy;
    const double abstand2 = nx * nx + ny * ny;
    // Within the bound below whatever the allowances: most lines in the box are such.
    if (abstand2 <= radius * radius + 2)
        return false;
    const double groesse = 1 + std::fabs(double(x)) + std::fabs(double(y)) + std::fabs(ax) + std::fabs(ay) +
                           std::fabs(bx) + std::fabs(by);
    if (!(groesse < 1e100))
        return false;
    const auto schritt = [proeinheit](float f) { return (std::fabs(double(f)) * 0x1p-23 + 0x1p-149) * proeinheit; };
    const double ex = std::max(schritt(k.x1), schritt(k.x2)), ey = std::max(schritt(k.y1), schritt(k.y2));
    double fehler = 0;
    if (k.x1 != k.x2 && k.y1 != k.y2) {
        const double sx = std::fabs(bx - ax), sy = std::fabs(by - ay);
        const double steil = 1 + (sy + 2 * ey) / std::max(sx - 2 * ex, 1e-7) + (sx + 2 * ex) / std::max(sy - 2 * ey, 1e-7);
        fehler = 1e-12 * steil * steil * groesse;
        if (!(fehler < 1))
            return false;
    }
    const double a = radius + fehler, b = std::sqrt(2.0) * (1 + fehler);
    const double grenze = std::sqrt(a * a + b * b) + fehler + ex + ey + 1e-6 + 1e-9 * groesse;
    return abstand2 > grenze * grenze;
}

// The same by the segment test's own rule, which leaves out most of what the bound above keeps
// beyond the ends of lines short against the radius: a passing foot lies within a pixel of the
// line's extent, and the foot of a point beyond an end lies further.
bool kopieverfehlt(const Raumstrecke& k, const Kopienprobe& q)
{
    const auto schritt = [](float f) { return std::fabs(double(f)) * 0x1p-23 + 0x1p-149; };
    const double abweichung = std::max({schritt(k.x1), schritt(k.y1), schritt(k.x2), schritt(k.y2)}) * q.proeinheit;
    return linienurteil((double(k.x1) - q.versatzx) * q.proeinheit, (double(k.y1) - q.versatzy) * q.proeinheit,
                        (double(k.x2) - q.versatzx) * q.proeinheit, (double(k.y2) - q.versatzy) * q.proeinheit,
                        q.x, q.y, q.radius, q.radius, abweichung) == Linienurteil::Verfehlt;
}

bool kopiefern(const Raumstrecke& k, const void* daten)
{
    const Kopienprobe& q = *static_cast<const Kopienprobe*>(daten);
    return kopieverfehlt(k, q) || kopieweitab(k, q);
}

// The positions the hit test must visit, from the spatial index: the lines that may pass the
// segment test and every other object; the group markers, from which the depth is counted, the
// walk takes from the index's own list of them. False when the index cannot answer.
bool suchkandidaten(std::int32_t x, std::int32_t y, std::vector<std::int32_t>& liste)
{
    // A little wider than linieweitab's margin, so rounding never lets the box miss a line
    // that test would pass.
    const double rand = ((fangradiusbasis + 1) * zoomfaktor * (1 + 1e-9) + 1e-9) * (1 + 1e-6) + 1e-6;
    const double sx = x * zoomfaktor + bildversatzx, sy = y * zoomfaktor + bildversatzy;
    // The lines whose copies show they cannot pass the segment test are left out by the index,
    // before it reads their positions, as the walk would after reading their records.
    const Kopienprobe probe{x, y, static_cast<double>(fangradiusbasis)};
    const Raumvortest vortest{kopiefern, &probe};
    if (!std::isfinite(rand) || !std::isfinite(sx) || !std::isfinite(sy) ||
        !raumindexabfragen(sx - rand, sy - rand, sx + rand, sy + rand, objektanzahl, true, false,
                           liste, nullptr, true, zoomfaktor, static_cast<int>(einheitenname.size()), nullptr,
                           true, &vortest))
        return false;
    // The line being point-edited is stretched before it is measured, and the index may have left
    // it out by its copy; a marker is walked anyway.
    if (objektposition >= 1 && objektposition <= objektanzahl &&
        getobjekttyp(objektposition) != otGruppenanfang && getobjekttyp(objektposition) != otGruppenende) {
        const auto it = std::lower_bound(liste.begin(), liste.end(), objektposition);
        if (it == liste.end() || *it != objektposition)
            liste.insert(it, objektposition);
    }
    // What the test reads of each line first, loaded together: in a large drawing each is far
    // from the others.
    if (liste.size() <= 64)
        for (const std::int32_t p : liste) {
            const auto i = static_cast<std::size_t>(p);
            __builtin_prefetch(&sperrmarken[i]);
            __builtin_prefetch(&erzeugungsschritte[i]);
            if (objekttypen[i] == otLinie || objekttypen[i] == otWandlinie)
                zd_vorladen::satz(linienpool, poolindizes[i]);
        }
    return true;
}

} // namespace

void objektsuchen(std::int32_t x, std::int32_t y, std::int32_t& treffer)
{
    treffer = 0;
    treffergruppentiefe = 0;
    klickanzahl = 1;
    letztesuchex = x;
    letztesuchey = y;
    const bool rahmenmodus = bearbeitungsmodus != 0;
    bearbeitungsmodus = 0;
    keinemarkierungsfarbe = 0;
    if (objektanzahl == 0) {
        aufraeumen();
        return;
    }
    markierungsrahmenaktiv = 1;
    pfeilsuche = werkzeug == wzPfeil ? 1 : 0;
    pfeilklickaktiv = pfeilsuche;

    Suchlauf s;
    s.x = x;
    s.y = y;
    s.best = fangradiusbasis;
    const bool tiefenzaehlen = einzelsuche == 0 && werkzeug != wzFarbewaehlen && werkzeug != wzMasseaddieren;
    static std::vector<std::int32_t> liste;
    const bool indiziert = suchkandidaten(x, y, liste);
    std::size_t naechster = liste.size();
    // The selectability test remembers the name of the last group begin it passed, for the
    // members of symbols after it: the begins it would have asked are kept, and only before the
    // name is needed is the last of them that passes the test's first checks read.
    static std::vector<std::int32_t> namensmarken;
    namensmarken.clear();
    const auto namelesen = [] {
        for (auto m = namensmarken.rbegin(); m != namensmarken.rend(); ++m)
            if (gruppennamegemerkt(*m, 0)) {
                letztergruppenname = getgruppenname(*m);
                break;
            }
        namensmarken.clear();
    };
    const auto marke = [&](std::int32_t p, std::uint8_t typ) {
        if (tiefenzaehlen && lebt(p)) {
            const int schritt = typ == otGruppenende ? 1 : -1;
            s.tiefeallen += schritt;
            if (gruppenauswahlaus == 0)
                s.tiefe += schritt;
        }
        // Nothing else of the test acts on a marker, which is never hit.
        if (werkzeug != wzMasseaddieren && typ == otGruppenanfang && (s.tiefe == 0 || s.tiefe == 1))
            namensmarken.push_back(p);
    };
    // The group markers merged into the index's answer as the walk meets them: handing them
    // through the answer cost more than the rest of a pick.
    const std::vector<std::int32_t>* marken = indiziert ? &raumindexgruppenmarken(false) : nullptr;
    std::size_t naechstemarke =
        marken ? static_cast<std::size_t>(std::upper_bound(marken->begin(), marken->end(), objektanzahl) -
                                          marken->begin())
               : 0;
    // Outside groups a line's verdict is that of its kind (type, layer, sub-layer, style), asked
    // once a walk; its table is made at the second line that needs it, as most picks meet one.
    std::optional<Linienwaehlbarkeit> linienwahl;
    bool ersteliniegefragt = false;
    const auto liniewaehlbar = [&](std::int32_t p, std::int32_t slot, std::int16_t stil) {
        if (slot < 1 || !std::exchange(ersteliniegefragt, true))
            return objektwaehlbar(p, 0);
        if (!linienwahl)
            linienwahl.emplace();
        return linienwahl->waehlbar(p, linienpool[slot], stil);
    };
    const auto waehlbar = [&](std::int32_t p, std::uint8_t typ) {
        if (s.tiefe != 0 || (typ != otLinie && typ != otWandlinie))
            return objektwaehlbar(p, s.tiefe);
        return liniewaehlbar(p, poolindizes[static_cast<std::size_t>(p)], getlinienstil(p));
    };
    // Most of a pick's answer are lines outside groups in a plain style (below 50, read as
    // stored while no additional information is shown), which are neither stretched nor
    // point-edited: their steps below, taken with one look at the record. The walk without the
    // index takes every step, to compare with.
    const bool schlichtelinien = indiziert && zusatzinformationen == 0 && werkzeug != wzMasseaddieren;
    const Linienvorfilter vorfilter(x, y, fangradiusbasis);
    const Linienprobe linienprobe{double(x), double(y), double(fangradiusbasis)};
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        // Through the index only the positions it names are visited, in the same order.
        if (indiziert) {
            const std::int32_t q = naechster == 0 ? 0 : liste[naechster - 1];
            while (naechstemarke > 0 && (*marken)[naechstemarke - 1] > q) {
                const std::int32_t m = (*marken)[--naechstemarke];
                marke(m, getobjekttyp(m));
            }
            if (q == 0)
                break;
            --naechster;
            p = q;
        }
        const std::uint8_t typ = getobjekttyp(p);
        if ((typ == otLinie || typ == otWandlinie) && schlichtelinien && s.tiefe == 0 && p != objektposition) {
            const std::int32_t slot = poolindizes[static_cast<std::size_t>(p)];
            if (slot >= 1 && linienpool[slot].linienstil < 50) {
                const tliniendaten& d = linienpool[slot];
                if (vorfilter.ausserhalb(d))
                    continue;
                namelesen();
                if (!liniewaehlbar(p, slot, d.linienstil))
                    continue;
                // What stretching a line of such a style leaves.
                hilfslinienkennung = 0;
                endloshilfslinie = 0;
                s.position = p;
                if (!s.linieentschieden(d, linienprobe))
                    s.strecke(pixel(d.x1, d.y1), pixel(d.x2, d.y2), Suchlauf::Eintrag::Linie);
                continue;
            }
        }
        if (typ == otGruppenende || typ == otGruppenanfang) {
            marke(p, typ);
            continue;
        }
        if (werkzeug == wzMasseaddieren && typ != otBemassung)
            continue;
        if ((typ == otLinie || typ == otWandlinie) && linieweitab(p, x, y, fangradiusbasis))
            continue;
        namelesen();
        if (!waehlbar(p, typ))
            continue;
        if (typ == otWandachse)
            continue;
        s.position = p;
        try {
            formpruefen(s, p, typ);
        } catch (const std::exception&) {
            pause1();
            linienwahl.reset();
            if (typ == otLinie || typ == otWandlinie)
                continue;
            break;
        }
        if (s.textgriff) {
            treffer = s.treffer;
            aufraeumen();
            return;
        }
    }
    namelesen();
    treffer = s.treffer;

    if (treffer != 0 && (werkzeug != wzEigenschaftenuebertragen || eingabeschritt2 == 1)) {
        const std::uint8_t l = getplanteil(treffer);
        const std::uint8_t f = getfolie(treffer);
        if (ebenenregel(treffer)) {
            const std::uint8_t neu = getmarkiert(treffer) == 1 ? 0 : 1;
            setmarkiert(treffer, neu);
            markierungsrahmenaktiv = 0;
            if (einzelsuche == 0 && werkzeug != wzFarbewaehlen && markierungsfarbmodus < 3)
                auswahlhaken.objektzeichnen(treffer, 1);
            if (s.tiefeambest > 0)
                gruppemarkieren(treffer, s.tiefeambest, neu, treffer);
        } else if (!rahmenmodus) {
            if (zeichenhilfea4 == 1 && umschalttaste == 0) {
                ohneneuzeichnen = static_cast<std::uint8_t>(1 - graueplanteile);
                planteilfolien[l] = f;
                auswahlhaken.planteilaktivieren(l);
                auswahlhaken.folieaktivieren(f);
                ohneneuzeichnen = 0;
            }
            treffer = 0;
        } else {
            altepositionx = -1;
            altepositiony = -1;
            ebenemarkieren(l, false);
            bereichberechnen();
            if (auswahlvorhanden == 1) {
                rahmenausbereich();
                bereichsrefresh = 1;
                bearbeitungsmodus = 1;
                auswahlhaken.figurzeichnen();
                auswahlhaken.rahmenzeichnen();
            }
            if (einzelsuche == 0 && werkzeug != wzFarbewaehlen) {
                auswahlhaken.pfeilaktiv();
                if (auswahlhaken.koordinatenpanelsichtbar())
                    auswahlhaken.koordinatenpanelinit();
            }
        }
    }
    aufraeumen();
}

namespace {

// The single-object test: plane pixels, no ranking; a part counts below R, or not above R
// where the kind says so.
struct Einzeltest {
    std::int32_t x = 0, y = 0;

    bool strecke(Pixel a, Pixel b, bool bisradius = false) const
    {
        if (!punktaufstrecke(x, y, a.x, a.y, b.x, b.y))
            return false;
        return bisradius ? trefferabstand <= fangradiusbasis : trefferabstand < fangradiusbasis;
    }

    bool innen(std::int32_t n) const
    {
        return bildpunktinpolygon(n, zd::roundToInt(x - bildversatzx / zoomfaktor),
                                  zd::roundToInt(y - bildversatzy / zoomfaktor)) == 1;
    }
};

Pixel ebene(double v, double w) { return {v / zoomfaktor, w / zoomfaktor}; }
Pixel ebenegerundet(double v, double w)
{
    return {zd::roundHalfEven(v / zoomfaktor), zd::roundHalfEven(w / zoomfaktor)};
}

bool kurvenzuegetreffen(const Einzeltest& t, std::int32_t n)
{
    for (std::int32_t j = 1; j < n; ++j)
        if (t.strecke({punktexkopie[j], punkteykopie[j]}, {punktexkopie[j + 1], punkteykopie[j + 1]}))
            return true;
    return false;
}

bool kurvegetroffen(const Einzeltest& t, std::int32_t p, std::int32_t n)
{
    if (n <= 3)
        return false;
    if (getlinienstil(p) < 0) {
        for (std::int32_t i = 1; i <= n; ++i)
            punkteindenpuffer(i, punktexkopie[i] * zoomfaktor, punkteykopie[i] * zoomfaktor);
        punkteindenpuffer(n + 1, punktex[1], punktey[1]);
        return t.innen(n + 1);
    }
    return kurvenzuegetreffen(t, n);
}

bool bogengetroffen(const Einzeltest& t, std::int32_t p)
{
    double cx, cy, rx, ry;
    float a0, a1, r;
    getbogen(p, cx, cy, rx, ry, a0, a1, r);
    const double schritt = bogenschritt(rx, ry);
    const auto punkt = [&](double a) { return bogenpunkt(cx, cy, rx, ry, a, r); };
    if (getlinienstil(p) < 0) {
        const bool sektor = double(a1) - a0 != 360;
        std::int32_t n = 0;
        const auto dazu = [&n](Bogenpunkt q) {
            if (n < punktpuffergroesse - 1)
                punkteindenpuffer(++n, q.x, q.y);
        };
        if (sektor)
            dazu({cx, cy});
        dazu(punkt(a0));
        double a = a0;
        while (a1 - schritt > a) {
            a += schritt;
            dazu(punkt(a));
        }
        dazu(punkt(a1));
        if (sektor)
            dazu({cx, cy});
        punktanzahl = static_cast<std::uint16_t>(n);
        return t.innen(n);
    }
    const bool markiert = getmarkiert(p) == 1;
    double a = a0;
    Bogenpunkt vorher = punkt(a);
    for (;;) {
        const Bogenpunkt jetzt = punkt(a + schritt);
        if (t.strecke(ebene(vorher.x, vorher.y), ebene(jetzt.x, jetzt.y)))
            return true;
        a += schritt;
        vorher = jetzt;
        if (markiert)
            return false;
        if (!(a1 - schritt > a))
            break;
    }
    const Bogenpunkt ende = punkt(a1);
    return t.strecke(ebene(vorher.x, vorher.y), ebene(ende.x, ende.y));
}

// The arc of an angle dimension about (mx, my), whole degrees, plane pixels.
bool massbogengetroffen(const Einzeltest& t, double mx, double my, double rho, double anfang,
                        double ende, bool markiert)
{
    const auto punkt = [&](double a) {
        return ebene(mx + rho * cosinusgrad(static_cast<float>(a)),
                     my - rho * sinusgrad(static_cast<float>(a)));
    };
    double a = anfang;
    Pixel vorher = punkt(a);
    for (;;) {
        const Pixel jetzt = punkt(a + 1);
        if (t.strecke(vorher, jetzt))
            return true;
        a += 1;
        vorher = jetzt;
        if (markiert)
            return false;
        if (!(ende - 1 > a))
            break;
    }
    return t.strecke(vorher, punkt(ende));
}

bool bemassunggetroffen(const Einzeltest& t, std::int32_t p)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x1, y1, x2, y2, x3, y3, x4, y4, art);
    const Pixel p1 = ebenegerundet(x1, y1), p2 = ebenegerundet(x2, y2),
                p3 = ebenegerundet(x3, y3), p4 = ebenegerundet(x4, y4);
    const bool markiert = getmarkiert(p) == 1;
    switch (art) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: return t.strecke(p1, p2);
    case 7:
        return t.strecke(p3, p4, true) ||
               t.strecke(p3, ebenegerundet((x1 + x2) / 2, (y1 + y2) / 2), true);
    case 8:
    case 9: return t.strecke(p3, p4, true) || t.strecke(p3, p2);
    case 10: {
        float anfang = 0, ende = 0;
        winkelansicht(x1, y1, x2, y2, anfang);
        winkelansicht(x1, y1, x3, y3, ende);
        laenge = std::hypot(x4 - x1, y4 - y1);
        double e = ende;
        if (e < anfang)
            e += 360;
        return massbogengetroffen(t, x1, y1, laenge, anfang, e, markiert);
    }
    case 11: {
        double sx = 0, sy = 0;
        schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, sx, sy);
        float anfang = 0, ende = 0;
        winkelansicht(sx, sy, x1, y1, anfang);
        winkelansicht(sx, sy, x3, y3, ende);
        laenge = std::hypot(x4 - sx, y4 - sy);
        double e = ende;
        if (e < anfang)
            e += 360;
        return massbogengetroffen(t, sx, sy, laenge, anfang, e, markiert) ||
               t.strecke(p1, p2, true) || t.strecke(p3, p4, true);
    }
    default: return false;
    }
}

} // namespace

namespace {

bool liniegetroffen(const Einzeltest& t, std::int32_t p)
{
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    return t.strecke(ebenegerundet(x1, y1), ebenegerundet(x2, y2));
}

bool polygongetroffen(const Einzeltest& t, std::int32_t p) { return t.innen(polygonholen(p)); }

bool bildgetroffen(const Einzeltest& t, std::int32_t p)
{
    bildeckenindenpuffer(p);
    return t.innen(4);
}

bool textgetroffen(const Einzeltest& t, std::int32_t p)
{
    textrahmenindenpuffer(p);
    return t.innen(5);
}

bool beziergetroffen(const Einzeltest& t, std::int32_t p)
{
    double bx[5], by[5];
    getbezier(p, bx[1], by[1], bx[2], by[2], bx[3], by[3], bx[4], by[4]);
    for (int i = 1; i <= 4; ++i)
        punkteindenpuffer(i, bx[i] / zoomfaktor, by[i] / zoomfaktor);
    return kurvegetroffen(t, p, kurveberechnen(4, 0));
}

bool splinegetroffen(const Einzeltest& t, std::int32_t p)
{
    const std::int32_t m = polygonpunkteholen(p);
    std::uint8_t art = 0;
    getsplineart(p, art);
    for (std::int32_t i = 1; i <= m; ++i)
        punkteindenpuffer(i, punktex[i] / zoomfaktor, punktey[i] / zoomfaktor);
    return kurvegetroffen(t, p, kurveberechnen(m, art));
}

bool nichtgetroffen(const Einzeltest&, std::int32_t) { return false; }

using Getroffen = bool (*)(const Einzeltest& t, std::int32_t p);

// The single-object test of each kind.
constinit const Artenspalte<Getroffen> trefferarten{
    nichtgetroffen,
    {{{otLinie, otWandlinie}, liniegetroffen},
     {{otPolygon, otVerlauf}, polygongetroffen},
     {{otBitmap, otPixelflaeche, otMetafile}, bildgetroffen},
     {{otText, otKommentar}, textgetroffen},
     {{otBezier}, beziergetroffen},
     {{otSpline}, splinegetroffen},
     {{otBogen}, bogengetroffen},
     {{otBemassung}, bemassunggetroffen}}};

} // namespace

std::int32_t objekttreffer(std::int32_t x, std::int32_t y, std::int32_t position)
{
    if (objektanzahl == 0 || position < 1 || position > objektanzahl)
        return 0;
    markierungsrahmenaktiv = 1;
    const Einzeltest t{x, y};
    const bool getroffen = trefferarten[getobjekttyp(position)](t, position);
    markierungsrahmenaktiv = 0;
    pfeilsuche = 0;
    return getroffen ? 1 : 0;
}
