#include "interaction/auswahlvorschau.h"

#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/konstruktion.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/transformzustand.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/drehen.h"
#include "edit/nachbarzustand.h"
#include "render/ansichtzustand.h"
#include "render/kurven.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

#include <QElapsedTimer>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int rund(double v) { return zd::roundToInt(v); }

zd::Leinwand *flaeche() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

// Drawing point to surface pixel, shifted by the preview's pixel offsets.
QPoint pixel(double x, double y, double dx, double dy)
{
    return {rund((x - bildversatzx) / zoomfaktor + dx), rund((y - bildversatzy) / zoomfaktor + dy)};
}

// the outline drawing shows the objects as they stand, whatever transform is pending
bool ohnetransform = false;

bool drehung() { return !ohnetransform && werkzeug == wzDrehen; }
bool spiegelung() { return !ohnetransform &&
                   (werkzeug == wzSpiegelnohnekopie || werkzeug == wzSpiegelnmitkopie || werkzeug == wzSpiegeln); }
bool skalierung() { return !ohnetransform && werkzeug == wzSkalieren; }

void drehen(double &x, double &y)
{
    const float w = 360.0f - transformwinkel;
    const double s = sinusgrad(w), c = cosinusgrad(w);
    const double cx = transformzentrumx, cy = transformzentrumy;
    const double nx = cx + (y - cy) * s + (x - cx) * c;
    const double ny = cy + (y - cy) * c - (x - cx) * s;
    x = nx;
    y = ny;
}

void spiegeln(double &x, double &y)
{
    punktspiegeln(x, y, spiegelachse[0], spiegelachse[1], spiegelachse[2], spiegelachse[3]);
}

void skalieren(double &x, double &y)
{
    x = skalierzentrumx + (x - skalierzentrumx) * skalierfaktorx;
    y = skalierzentrumy + (y - skalierzentrumy) * skalierfaktory;
}

// Which of the three transforms a type takes.
struct Arten {
    bool dreh = true, spiegel = true, skal = true;
};

void transformieren(double &x, double &y, Arten a = {})
{
    if (a.dreh && drehung())
        drehen(x, y);
    if (a.spiegel && spiegelung())
        spiegeln(x, y);
    if (a.skal && skalierung())
        skalieren(x, y);
}

void strecke(zd::Leinwand &c, QPoint a, QPoint b)
{
    c.moveTo(a.x(), a.y());
    c.lineTo(b.x(), b.y());
}

// The arc in 10-degree steps about (mx, my) with radius r from angle a to angle e (degrees,
// counter-clockwise on the screen).
void stufenbogen(zd::Leinwand &c, double mx, double my, double r, double a, double e, double dx, double dy)
{
    if (e < a)
        e += 360;
    auto punkt = [&](double w) {
        return pixel(mx + r * cosinusgrad(static_cast<float>(w)), my - r * sinusgrad(static_cast<float>(w)), dx, dy);
    };
    QPolygon p;
    for (double w = a; w < e; w += 10)
        p << punkt(w);
    p << punkt(e);
    c.polyline(p);
}

void richtung(double x1, double y1, double x2, double y2, float &w) { winkelberechnen(x1, y1, x2, y2, w); }

void bemassungsvorschau(zd::Leinwand &c, std::int32_t p, double dx, double dy)
{
    double x[5] = {}, y[5] = {};
    std::uint8_t art = 0;
    getbemassung(p, bildversatzx, bildversatzy, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], art);
    const double laenge4 = x[4];
    // the angle vertex comes back less the scroll offsets
    double sx = bemassungspunkt5x + bildversatzx, sy = bemassungspunkt5y + bildversatzy;
    const Arten a{true, true, false};
    for (int i = 1; i <= 3; ++i)
        transformieren(x[i], y[i], a);
    if (art == 10)
        transformieren(sx, sy, a);
    else
        transformieren(x[4], y[4], a);
    const bool gespiegelt = spiegelung();
    switch (art) {
    case 1: case 2: case 3: case 4: case 5: case 6:
        strecke(c, pixel(x[1], y[1], dx, dy), pixel(x[2], y[2], dx, dy));
        break;
    case 7: {
        QPolygon q;
        q << pixel((x[1] + x[2]) / 2, (y[1] + y[2]) / 2, dx, dy) << pixel(x[3], y[3], dx, dy) << pixel(x[4], y[4], dx, dy);
        c.polyline(q);
        break;
    }
    case 8:
    case 9: {
        QPolygon q;
        q << pixel(x[2], y[2], dx, dy) << pixel(x[3], y[3], dx, dy) << pixel(x[4], y[4], dx, dy);
        c.polyline(q);
        break;
    }
    case 10: {
        const QPoint s = pixel(sx, sy, dx, dy);
        const int l = rund(laenge4 / zoomfaktor);
        float w1 = 0, w2 = 0;
        richtung(x[1], y[1], x[2], y[2], w1);
        richtung(x[1], y[1], x[3], y[3], w2);
        for (const float w : {w1, w2})
            strecke(c, s, QPoint(rund(s.x() + l * cosinusgrad(w)), rund(s.y() - l * sinusgrad(w))));
        break;
    }
    case 11: {
        int i1 = 1, i2 = 2, i3 = 3, i4 = 4;
        if (gespiegelt) {
            std::swap(i1, i3);
            std::swap(i2, i4);
        }
        double mx = 0, my = 0;
        schnittpunkt(x[i1], y[i1], x[i2], y[i2], x[i3], y[i3], x[i4], y[i4], mx, my);
        const double r = std::hypot(x[4] - mx, y[4] - my);
        float a1 = 0, a2 = 0;
        richtung(mx, my, x[i1], y[i1], a1);
        richtung(mx, my, x[i3], y[i3], a2);
        stufenbogen(c, mx, my, r, a1, a2, dx, dy);
        for (const auto &[u, v] : {std::pair{i1, i2}, std::pair{i3, i4}}) {
            const QPoint pu = pixel(x[u], y[u], dx, dy), pv = pixel(x[v], y[v], dx, dy);
            if (pu != pv)
                strecke(c, pu, pv);
        }
        break;
    }
    case 12:
    case 13: {
        const double h = kotenbreite != 0 ? kotenbreite / 2 : 2;
        double fx = 0, fy = 0;
        lotfusspunkt(x[3], y[3], x[3], y[3] + 1, x[4], y[4], fx, fy);
        const QPoint f = pixel(fx, fy, dx, dy);
        if (objektmassdarstellungsart == 0) {
            strecke(c, pixel(x[3], y[3], dx, dy), f);
            float w = 0;
            richtung(fx, fy, x[4], y[4], w);
            const double seite = 2 * h / zoomfaktor, hoehe = seite * std::sqrt(3.0) / 2;
            const double oben = (w >= 0 && w <= 180) ? -1 : 1; // 90 degrees points up the screen
            QPolygon q;
            q << f << QPoint(rund(f.x() - seite / 2), rund(f.y() + oben * hoehe))
              << QPoint(rund(f.x() + seite / 2), rund(f.y() + oben * hoehe));
            c.polygon(q);
        } else {
            const double l = (kotenbreite != 0 ? h : 3) / zoomfaktor;
            strecke(c, QPoint(rund(f.x() - l), f.y()), QPoint(rund(f.x() + l), f.y()));
            strecke(c, QPoint(f.x(), rund(f.y() - l)), QPoint(f.x(), rund(f.y() + l)));
            // in doubles, as a mark far off the surface stands at the pixel range's edge
            const double k = rund(2 * l / 3);
            c.ellipse(rund(f.x() - k), rund(f.y() - k), rund(f.x() + k), rund(f.y() + k));
        }
        break;
    }
    case 14: {
        int i2 = 2, i3 = 3;
        if (gespiegelt)
            std::swap(i2, i3);
        float a1 = 0, a2 = 0;
        richtung(x[1], y[1], x[i2], y[i2], a1);
        richtung(x[1], y[1], x[i3], y[i3], a2);
        stufenbogen(c, x[1], y[1], std::hypot(x[4] - x[1], y[4] - y[1]), a1, a2, dx, dy);
        break;
    }
    default:
        break;
    }
}

void bogenvorschau(zd::Leinwand &c, std::int32_t p, double dx, double dy)
{
    double mx = 0, my = 0, r1 = 0, r2 = 0;
    float a = 0, e = 0, achse = 0;
    getbogen(p, mx, my, r1, r2, a, e, achse);
    if (drehung()) {
        drehen(mx, my);
        achse = 360 - transformwinkel + achse;
    }
    if (spiegelung()) {
        spiegeln(mx, my);
        float m = 0;
        richtung(spiegelachse[0], spiegelachse[1], spiegelachse[2], spiegelachse[3], m);
        achse = std::fmod(2 * m - achse, 360.0f);
        if (achse < 0)
            achse += 360;
        a = 360 - a;
        e = 360 - e;
        if (a < 0 || e < 0) {
            a += 360;
            e += 360;
        }
        if (a > 720 || e > 720) {
            a -= 360;
            e -= 360;
        }
        std::swap(a, e);
    }
    if (skalierung()) {
        skalieren(mx, my);
        r1 *= skalierfaktorx;
        r2 *= skalierfaktory;
    }
    vorschaubogen(c, mx, my, r1, r2, a, e, achse, dx, dy);
}

// Points 1 .. n of punktex/punktey transformed (and, for a partly selected object, moved where
// they lie inside the drawn-up frame).
void punktetransformieren(std::int32_t n, bool teil, double dx, double dy)
{
    for (std::int32_t i = 1; i <= n; ++i) {
        if (teil && punktimrahmen(punktex[i], punktey[i])) {
            punktex[i] += dx * zoomfaktor;
            punktey[i] += dy * zoomfaktor;
        }
        transformieren(punktex[i], punktey[i]);
    }
}

void eckenvorschau(zd::Leinwand &c, double x[4], double y[4], Arten a, double dx, double dy)
{
    QPolygon q;
    for (int i = 0; i < 4; ++i) {
        transformieren(x[i], y[i], a);
        q << pixel(x[i], y[i], dx, dy);
    }
    c.polygon(q);
}

// The outlines of the kinds; teil: only the points inside the drawn-up frame follow the offsets.
using Vorschau = void (*)(zd::Leinwand &c, std::int32_t p, std::uint8_t typ, bool teil, double dx,
                          double dy);

// A guide line is stretched across the view before and after the transform.
void linienvorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool teil, double dx, double dy)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    getlinie(p, x1, y1, x2, y2);
    double ox = dx, oy = dy;
    if (teil) {
        if (punktimrahmen(x1, y1)) {
            x1 += dx * zoomfaktor;
            y1 += dy * zoomfaktor;
        }
        if (punktimrahmen(x2, y2)) {
            x2 += dx * zoomfaktor;
            y2 += dy * zoomfaktor;
        }
        ox = oy = 0;
    }
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    transformieren(x1, y1);
    transformieren(x2, y2);
    hilfslinieausdehnen(p, x1, y1, x2, y2);
    vorschaustrecke(c, x1, y1, x2, y2, ox, oy);
}

void bogenumriss(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    bogenvorschau(c, p, dx, dy);
}

void polygonvorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool teil, double dx, double dy)
{
    const std::int32_t n = polygonholen(p);
    punktetransformieren(n, teil, dx, dy);
    vorschaupolygon(c, n, teil ? 0 : dx, teil ? 0 : dy);
}

// Curves are drawn through their transformed control points.
void splinevorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    const std::int32_t n = polygonpunkteholen(p);
    std::uint8_t art = 0;
    getsplineart(p, art);
    punktetransformieren(n, false, 0, 0);
    vorschaukurve(c, n, art, dx, dy);
}

void beziervorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    getbezier(p, punktex[1], punktey[1], punktex[2], punktey[2], punktex[3], punktey[3], punktex[4], punktey[4]);
    punktetransformieren(4, false, 0, 0);
    vorschaukurve(c, 4, 0, dx, dy);
}

// Pictures and metafiles are not mirrored: their outline, in the order it is drawn.
void bildvorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    double x[4] = {}, y[4] = {};
    bildecken(p, x, y);
    eckenvorschau(c, x, y, {true, false, true}, dx, dy);
}

// A text's frame is mirrored only while a mirror tool is pending.
void textvorschau(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    double x[4] = {}, y[4] = {};
    textrahmenberechnen(p, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    const bool spiegel = !ohnetransform && (werkzeug == wzSpiegelnohnekopie || werkzeug == wzSpiegelnmitkopie);
    eckenvorschau(c, x, y, {true, spiegel, true}, dx, dy);
}

void bemassungsumriss(zd::Leinwand &c, std::int32_t p, std::uint8_t, bool, double dx, double dy)
{
    bemassungsvorschau(c, p, dx, dy);
}

void keinevorschau(zd::Leinwand &, std::int32_t, std::uint8_t, bool, double, double) {}

// Wall lines, comments and group markers show no outline.
constinit const Artenspalte<Vorschau> vorschauen{
    keinevorschau,
    {{{otLinie}, linienvorschau},
     {{otBogen}, bogenumriss},
     {{otPolygon, otVerlauf}, polygonvorschau},
     {{otSpline}, splinevorschau},
     {{otBezier}, beziervorschau},
     {{otBitmap, otMetafile, otPixelflaeche}, bildvorschau},
     {{otText}, textvorschau},
     {{otBemassung}, bemassungsumriss}}};

void objektvorschau(zd::Leinwand &c, std::int32_t p, bool teil, double dx, double dy)
{
    const std::uint8_t typ = getobjekttyp(p);
    vorschauen[typ](c, p, typ, teil, dx, dy);
}

void weissxor(zd::Leinwand &c, zd::StiftModus m)
{
    c.setStiftFarbe(0xFFFFFF);
    c.setStiftBreite(1);
    c.setStiftStil(zd::StiftStil::Solid);
    c.setStiftModus(m);
    c.setPinselStil(zd::PinselStil::Clear);
}

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

} // namespace

void vorschaustrecke(zd::Leinwand &c, double x1, double y1, double x2, double y2, double dx, double dy)
{
    if (hilfslinienkennung == 1 && hilfslinienverschiebbar == 0) {
        hilfslinienkennung = 0;
        dx = dy = 0;
    }
    const QPoint a = pixel(x1, y1, dx, dy), b = pixel(x2, y2, dx, dy);
    if (a == b && objektlinienanfang >= 21 && objektlinienanfang <= 29) {
        // in doubles, as a point far off the surface stands at the pixel range's edge
        const double x = a.x(), y = a.y();
        strecke(c, QPoint(rund(x - 4), rund(y - 4)), QPoint(rund(x + 5), rund(y + 5)));
        strecke(c, QPoint(rund(x + 4), rund(y - 4)), QPoint(rund(x - 5), rund(y + 5)));
        return;
    }
    strecke(c, a, b);
}

void vorschaubogen(zd::Leinwand &c, double mx, double my, double r1, double r2, float start, float ende,
                   float achse, double dx, double dy)
{
    const QPoint m = pixel(mx, my, dx, dy);
    const int R1 = rund(r1 / zoomfaktor), R2 = rund(r2 / zoomfaktor);
    if (achse == 0 && start == 0 && ende == 360 && c.breite() < 16384) {
        c.ellipse(m.x() - R1, m.y() - R2, m.x() + R1, m.y() + R2);
        return;
    }
    const double ca = cosinusgrad(achse), sa = sinusgrad(achse);
    auto punkt = [&](double w) {
        const double ct = cosinusgrad(static_cast<float>(w)), st = sinusgrad(static_cast<float>(w));
        return QPoint(rund(m.x() + R1 * ct * ca - R2 * st * sa), rund(m.y() - R2 * st * ca - R1 * ct * sa));
    };
    QPoint letzter = punkt(start);
    c.moveTo(letzter.x(), letzter.y());
    if (std::fabs(ende - start) > 5) {
        for (double w = start; w < ende - 5;) {
            w += 5;
            const QPoint q = punkt(w);
            if (q != letzter) {
                c.lineTo(q.x(), q.y());
                letzter = q;
            }
        }
    }
    const QPoint e = punkt(ende);
    c.lineTo(e.x(), e.y());
}

void vorschaupolygon(zd::Leinwand &c, std::int32_t n, double dx, double dy)
{
    n = std::min<std::int32_t>(n, punktpuffergroesse);
    if (n < 1)
        return;
    QPolygon q;
    q.reserve(n);
    for (std::int32_t i = 1; i <= n; ++i)
        q << pixel(punktex[i], punktey[i], dx, dy);
    c.polygon(q);
}

void vorschaukurve(zd::Leinwand &c, std::int32_t n, std::uint8_t art, double dx, double dy)
{
    n = std::min<std::int32_t>(n, punktpuffergroesse - 1);
    if (n < 2)
        return;
    for (std::int32_t i = 1; i <= n; ++i) {
        punktex[i] = (punktex[i] - bildversatzx) / zoomfaktor + dx;
        punktey[i] = (punktey[i] - bildversatzy) / zoomfaktor + dy;
    }
    QPolygon q;
    q << QPoint(rund(punktex[1]), rund(punktey[1]));
    if (art == 1 && n > 2) {
        std::vector<long double> xs(n), ys(n);
        for (std::int32_t i = 0; i < n; ++i) {
            xs[i] = punktex[i + 1];
            ys[i] = punktey[i + 1];
        }
        std::vector<Splinesegment> kx, ky;
        splinekoeffizienten(xs, kx);
        splinekoeffizienten(ys, ky);
        const long double h = static_cast<long double>(n - 1) / 100;
        for (int s = 1; s < 100; ++s)
            q << QPoint(rund(static_cast<double>(splinewert(kx, s * h))), rund(static_cast<double>(splinewert(ky, s * h))));
    } else if (art != 1) {
        punktex[n + 1] = punktex[n];
        punktey[n + 1] = punktey[n];
        const double schritt = static_cast<double>(n + 1 - 3) / (10.0 * (n - 1));
        if (schritt > 0)
            for (double t = schritt; t < n - 1; t += schritt) {
                double x = 0, y = 0;
                splineknoten(n, 3, t);
                splinebasis(n, 3, t);
                splinepunkt(n, 3, t, x, y);
                if (x == 0 && y == 0)
                    continue;
                q << QPoint(rund(x), rund(y));
            }
    }
    q << QPoint(rund(punktex[n]), rund(punktey[n]));
    c.polyline(q);
}

void auswahltransformvorschau(QObject *, double dx, double dy)
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    QElapsedTimer uhr;
    uhr.start();
    if (makroeingabe != 1)
        weissxor(*c, vorschauzeitmessung == 1 ? zd::StiftModus::Nop : zd::StiftModus::Xor);
    stiftumrechnung = 1;
    const bool teilmit = (werkzeug == wzAuswahlverschieben || werkzeug == wzVerschieben) && planteilverschieben == 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (vorschauzeitmessung == 1 && uhr.elapsed() > 150)
            break;
        if (getmarkiert(p) == 1)
            objektvorschau(*c, p, false, dx, dy);
        else if (teilmit && getteilmarkiert(p) == 1)
            objektvorschau(*c, p, true, dx, dy);
    }
    stiftumrechnung = 0;
    if (vorschauzeitmessung != 1)
        zeigen();
}

void auswahlumrissezeichnen(QObject *, double dx, double dy)
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    ohnetransform = true;
    stiftumrechnung = 1;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getmarkiert(p) == 1)
            objektvorschau(*c, p, false, dx, dy);
    stiftumrechnung = 0;
    ohnetransform = false;
}

void auswahlrahmenvorschau(QObject *)
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return;
    weissxor(*c, zd::StiftModus::Xor);
    const double x[4] = {bereichxmin, bereichxmax, bereichxmax, bereichxmin};
    const double y[4] = {bereichymin, bereichymin, bereichymax, bereichymax};
    for (int i = 0; i < 4; ++i) {
        double x1 = x[i], y1 = y[i], x2 = x[(i + 1) % 4], y2 = y[(i + 1) % 4];
        if (werkzeug == wzVerschieben) {
            x1 += verschiebungx;
            y1 += verschiebungy;
            x2 += verschiebungx;
            y2 += verschiebungy;
        } else {
            transformieren(x1, y1);
            transformieren(x2, y2);
        }
        strecke(*c, pixel(x1, y1, 0, 0), pixel(x2, y2, 0, 0));
    }
    zeigen();
}

std::int64_t auswahlvorschaudauer()
{
    zd::Leinwand *c = flaeche();
    if (!c)
        return 0;
    // the run may come in the middle of a tool's XOR drawing: it gets its pen back
    const zd::Stift stift = c->stift();
    const zd::Pinsel pinsel = c->pinsel();
    QElapsedTimer uhr;
    uhr.start();
    auswahltransformvorschau(nullptr, 0, 0);
    const std::int64_t dauer = uhr.elapsed();
    c->setStift(stift);
    c->setPinsel(pinsel);
    return dauer;
}


