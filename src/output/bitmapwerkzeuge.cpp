#include "output/bitmapwerkzeuge.h"

#include "core/bitmapobjekte.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/suchroutinen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "output/bitmapfunktionen.h"
#include "render/figurzeichnen.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

std::int32_t metafileposition = 0;
double bitmapecken[6] = {};
std::int32_t alphatrackbarposition = 10;

namespace {

int r(double v) { return zd::roundToInt(v); }
double zx(double p) { return p * zoomfaktor + bildversatzx; }
double zy(double p) { return p * zoomfaktor + bildversatzy; }

zd::Leinwand *lw() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }
void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

void xorstift()
{
    if (zd::Leinwand *c = lw()) {
        c->setStiftModus(zd::StiftModus::Xor);
        c->setPinselStil(zd::PinselStil::Clear);
        c->setStiftBreite(1);
        c->setStiftFarbe(zd::rgbFarbe(255, 255, 255));
    }
}

void strecke(double x1, double y1, double x2, double y2)
{
    if (zd::Leinwand *c = lw()) {
        c->moveTo(r(x1), r(y1));
        c->lineTo(r(x2), r(y2));
    }
}

void markierung(double x, double y)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    strecke(x - 10, y, x + 10, y);
    strecke(x, y - 10, x, y + 10);
    c->ellipse(r(x - 7), r(y - 7), r(x + 8), r(y + 8));
}

bool vorschauda() { return altepositionx >= 0 || altepositiony >= 0; }

// The picture's axes in surface pixels.
void achsen(double &ux, double &uy, double &vx, double &vy)
{
    ux = (bitmapecken[2] - bitmapecken[0]) / zoomfaktor;
    uy = (bitmapecken[3] - bitmapecken[1]) / zoomfaktor;
    vx = (bitmapecken[4] - bitmapecken[0]) / zoomfaktor;
    vy = (bitmapecken[5] - bitmapecken[1]) / zoomfaktor;
}

// The crop rectangle's other two corners C1, C2 from point 1 and point 2 along the axes.
void schnittecken(double &c1x, double &c1y, double &c2x, double &c2y)
{
    double ux, uy, vx, vy;
    achsen(ux, uy, vx, vy);
    schnittpunkt(punkt1x, punkt1y, punkt1x + ux, punkt1y + uy, punkt2x, punkt2y, punkt2x + vx, punkt2y + vy, c1x, c1y);
    schnittpunkt(punkt2x, punkt2y, punkt2x + ux, punkt2y + uy, punkt1x, punkt1y, punkt1x + vx, punkt1y + vy, c2x, c2y);
}

void ellipsenmitte()
{
    ergebnispunktx = (punkt1x + punkt2x) / 2;
    ergebnispunkty = (punkt1y + punkt2y) / 2;
    radiusx = std::abs(punkt1x - ergebnispunktx);
    radiusy = std::abs(punkt1y - ergebnispunkty);
}

// Draws (and, drawn again, erases) the preview of the current phase at the remembered points.
void vorschau(int phase)
{
    if (!vorschauda())
        return;
    zd::Leinwand *c = lw();
    if (!c)
        return;
    if (phase == 1) {
        fadenkreuzzeichnen(altepositionx, altepositiony);
        zeigen();
        return;
    }
    fadenkreuzzeichnen(altepositionx, altepositiony);
    xorstift();
    const double px = altepositionx, py = altepositiony;
    if (phase == 2) {
        switch (werkzeug) {
        case wzBitmapeinpassen: markierung(punkt1x, punkt1y); break;
        case wzBitmapbeschneiden: {
            double c1x, c1y, c2x, c2y;
            schnittecken(c1x, c1y, c2x, c2y);
            strecke(punkt1x, punkt1y, c1x, c1y);
            strecke(c1x, c1y, punkt2x, punkt2y);
            strecke(punkt2x, punkt2y, c2x, c2y);
            strecke(c2x, c2y, punkt1x, punkt1y);
            break;
        }
        case wzBitmaprundbeschneiden:
            ellipsenmitte();
            c->ellipse(r(ergebnispunktx - radiusx), r(ergebnispunkty - radiusy), r(ergebnispunktx + radiusx),
                       r(ergebnispunkty + radiusy));
            break;
        case wzBitmapdrehen: strecke(punkt1x, punkt1y, px, py); break;
        case wzBitmapmaskieren:
        case wzBitmappolygonalbeschneiden:
            for (int i = 1; i < punktanzahl; ++i)
                strecke(werkzeugpunktex[i - 1], werkzeugpunktey[i - 1], werkzeugpunktex[i], werkzeugpunktey[i]);
            if (punktanzahl >= 1)
                strecke(werkzeugpunktex[punktanzahl - 1], werkzeugpunktey[punktanzahl - 1], px, py);
            break;
        default: break;
        }
    } else if (phase == 3) {
        markierung(punkt1x, punkt1y);
        markierung(punkt2x, punkt2y);
        strecke(punkt1x, punkt1y, px, py);
    } else if (phase == 4) {
        markierung(punkt1x, punkt1y);
        markierung(punkt2x, punkt2y);
        markierung(punkt3x, punkt3y);
        strecke(punkt1x, punkt1y, punkt3x, punkt3y);
        strecke(punkt2x, punkt2y, px, py);
    }
    zeigen();
}

// Erases the preview of the phase the tool waits in.
void vorschauloeschen()
{
    const std::uint8_t *phasen[4] = {&eingabeschritt1, &eingabeschritt2, &eingabeschritt3, &eingabeschritt4};
    for (int n = 1; n <= 4; ++n)
        if (*phasen[n - 1] == 1)
            vorschau(n);
}

void fangen(std::int32_t X, std::int32_t Y, double &x, double &y)
{
    if (koordinateneingabeaktiv)
        return; // the entry panel places the point itself
    fangpunktsuchen(X, Y, x, y);
}

// The picture and the mask of the object mirrored or turned the same way, stored after the
// snapshot of that one object.
void bildundmaskeersetzen(std::int32_t p, const std::function<QImage(const QImage &)> &umformen)
{
    QImage bild;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
    if (bild.isNull())
        return;
    const bool maske = hatbitmapmaske(p);
    const QImage alt = maske ? bitmapmaskeladen(p) : QImage();
    einzelschnappschuss(p);
    bitmapposition = p;
    setbitmap(p, umformen(bild));
    if (maske && !alt.isNull())
        setbitmapmaske(p, umformen(alt));
}

// Points of the tool buffer (surface pixels) in picture coordinates.
std::vector<QPointF> bildpunkte(const double *xs, const double *ys, int n, int W, int H)
{
    std::vector<QPointF> v;
    for (int i = 0; i < n; ++i) {
        int s = 0, z = 0;
        bildkoordinaten(zx(xs[i]), zy(ys[i]), bitmapecken, W, H, s, z);
        v.emplace_back(s, z);
    }
    return v;
}

void polygonanwenden()
{
    const int n = punktanzahl;
    punktanzahl = 0;
    if ((werkzeug != wzBitmapmaskieren && werkzeug != wzBitmappolygonalbeschneiden) || n < 3 || bitmapposition < 1 ||
        bitmapposition > objektanzahl
        || getobjekttyp(bitmapposition) != otBitmap)
        return;
    QImage bild;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    std::int32_t p = bitmapposition;
    getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
    if (bild.isNull())
        return;
    const std::vector<QPointF> form = bildpunkte(werkzeugpunktex, werkzeugpunktey, n, bild.width(), bild.height());
    QImage maske;
    if (werkzeug == wzBitmapmaskieren) {
        maske = hatbitmapmaske(p) ? bitmapmaskeladen(p).convertToFormat(QImage::Format_RGB888) : QImage();
        if (maske.isNull() || maske.size() != bild.size()) {
            maske = QImage(bild.size(), QImage::Format_RGB888);
            maske.fill(Qt::white);
        }
        QPainter m(&maske);
        m.setPen(Qt::NoPen);
        const int g = maskengrau(alphatrackbarposition);
        m.setBrush(QColor(g, g, g));
        m.drawPolygon(form.data(), int(form.size()));
    } else {
        maske = maskemitform(p, form, bild.size());
    }
    einzelschnappschuss(p);
    bitmapposition = p;
    setbitmapmaske(p, maske);
    figurzeichnen();
}

} // namespace

double geradekorrektur(double a)
{
    if (a > 180)
        a -= 180;
    if (a > 0 && a <= 45)
        return -a;
    if (a > 45 && a < 90)
        return 90 - a;
    if (a > 90 && a <= 135)
        return -(a - 90);
    if (a > 135 && a < 180)
        return 180 - a;
    return 0;
}

QImage bilddrehen(const QImage &bild, double g)
{
    const int W = bild.width(), H = bild.height();
    const double cx = W / 2.0, cy = H / 2.0, s = sinusgrad(float(g)), c = cosinusgrad(float(g));
    auto punkt = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return QPoint(r(cx + dy * s + dx * c), r(cy + dy * c - dx * s));
    };
    const QPoint ecken[3] = {punkt(0, 0), punkt(W, 0), punkt(0, H)};
    zd::Leinwand ziel(QSize(W, H));
    ziel.fuellen(QRect(0, 0, W, H), 0);
    ziel.plgBlt(ecken, bild.convertToFormat(QImage::Format_RGB888));
    return ziel.bild().convertToFormat(QImage::Format_RGB888);
}

void bildkoordinaten(double qx, double qy, const double e[6], int W, int H, int &spalte, int &zeile)
{
    const double sx = W > 0 ? std::hypot(e[2] - e[0], e[3] - e[1]) / W : 1;
    const double sy = H > 0 ? std::hypot(e[4] - e[0], e[5] - e[1]) / H : 1;
    double fx = 0, fy = 0;
    lotfusspunkt(e[0], e[1], e[4], e[5], qx, qy, fx, fy);
    spalte = sx > 0 ? r(std::hypot(qx - fx, qy - fy) / sx) : 0;
    lotfusspunkt(e[0], e[1], e[2], e[3], qx, qy, fx, fy);
    zeile = sy > 0 ? r(std::hypot(qx - fx, qy - fy) / sy) : 0;
}

int maskengrau(int position)
{
    return std::min(255, r(256 - 12.75 * position));
}

bool bitmapzuschneiden(std::int32_t p, int g, int h, int J, int K, const double e[6])
{
    if (J < g)
        std::swap(g, J);
    if (K < h)
        std::swap(h, K);
    // A rectangle of no pixels would leave a picture without size.
    if (J - g < 1 || K - h < 1)
        return false;
    QImage bild;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
    if (bild.isNull())
        return false;
    auto ausschnitt = [&](const QImage &q) {
        QImage n(J - g, K - h, QImage::Format_RGB888);
        n.fill(Qt::white);
        QPainter m(&n);
        m.drawImage(-g, -h, q);
        return n;
    };
    const bool maske = hatbitmapmaske(p);
    const QImage alt = maske ? bitmapmaskeladen(p) : QImage();
    einzelschnappschuss(p);
    bitmapposition = p;
    setbitmap(p, ausschnitt(bild));
    setbitmapeckpunkte(p, e[0], e[1], e[2], e[3], e[4], e[5]);
    if (maske && !alt.isNull())
        setbitmapmaske(p, ausschnitt(alt));
    return true;
}

QImage maskemitform(std::int32_t p, const std::vector<QPointF> &form, const QSize &groesse)
{
    QImage neu(groesse, QImage::Format_RGB888);
    neu.fill(Qt::black);
    {
        QPainter m(&neu);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawPolygon(form.data(), int(form.size()));
    }
    if (!hatbitmapmaske(p))
        return neu;
    const QImage alt = bitmapmaskeladen(p).convertToFormat(QImage::Format_RGB888);
    if (alt.size() != groesse)
        return neu;
    for (int y = 0; y < neu.height(); ++y) {
        uchar *z = neu.scanLine(y);
        const uchar *a = alt.constScanLine(y);
        for (int x = 0; x < 3 * neu.width(); x += 3)
            if (z[x] != 0 || z[x + 1] != 0 || z[x + 2] != 0) {
                z[x] = a[x];
                z[x + 1] = a[x + 1];
                z[x + 2] = a[x + 2];
            }
    }
    return neu;
}

void bitmapbewegen1(std::int32_t X, std::int32_t Y)
{
    fangen(X, Y, punkt1x, punkt1y);
    vorschau(1);
    altepositionx = punkt1x;
    altepositiony = punkt1y;
    vorschau(1);
    oberflaechendienste().koordinaten();
}

void bitmapbewegen2(std::int32_t X, std::int32_t Y)
{
    double x = punkt2x, y = punkt2y;
    fangen(X, Y, x, y);
    vorschau(2);
    altepositionx = altepositiony = -1;
    if (mausradwarten)
        return;
    punktex[1] = bitmapecken[0];
    punktey[1] = bitmapecken[1];
    punktex[2] = bitmapecken[2];
    punktey[2] = bitmapecken[3];
    punktex[3] = bitmapecken[2] + bitmapecken[4] - bitmapecken[0];
    punktey[3] = bitmapecken[3] + bitmapecken[5] - bitmapecken[1];
    punktex[4] = bitmapecken[4];
    punktey[4] = bitmapecken[5];
    // The second point always lies on the picture.
    if (bildpunktinpolygon(4, X, Y) != 0) {
        punkt2x = x;
        punkt2y = y;
    }
    altepositionx = punkt2x;
    altepositiony = punkt2y;
    vorschau(2);
    oberflaechendienste().koordinaten();
}

void bitmapbewegen3(std::int32_t X, std::int32_t Y)
{
    vorschau(3);
    fangen(X, Y, punkt3x, punkt3y);
    altepositionx = punkt3x;
    altepositiony = punkt3y;
    vorschau(3);
}

void bitmapbewegen4(std::int32_t X, std::int32_t Y)
{
    vorschau(4);
    fangen(X, Y, punkt4x, punkt4y);
    altepositionx = punkt4x;
    altepositiony = punkt4y;
    vorschau(4);
}

void bitmapklick1(std::int32_t X, std::int32_t Y)
{
    vorschau(1);
    eingabeschritt1 = 0;
    eingabeschritt2 = 1;
    metafileposition = 0;
    std::int32_t p = 0;
    bitmapsuchen(X, Y, p);
    bitmapposition = p;
    altepositionx = altepositiony = -1;
    if (p > 0) {
        getbitmapeckpunkte(p, bitmapecken[0], bitmapecken[1], bitmapecken[2], bitmapecken[3], bitmapecken[4],
                           bitmapecken[5]);
        if (werkzeug == wzBitmaphorizontalspiegeln || werkzeug == wzBitmapvertikalspiegeln) {
            const bool waagerecht = werkzeug == wzBitmaphorizontalspiegeln;
            bildundmaskeersetzen(p, [waagerecht](const QImage &b) {
                return b.mirrored(waagerecht, !waagerecht).convertToFormat(QImage::Format_RGB888);
            });
            figurzeichnen();
            ersterschritt();
            return;
        }
        if (werkzeug >= wzBitmapdrehen && werkzeug <= wzBitmappolygonalbeschneiden) {
            punktanzahl = 1;
            werkzeugpunktex[0] = punkt1x;
            werkzeugpunktey[0] = punkt1y;
        }
    } else {
        if (werkzeug == wzBitmapeinpassen)
            metafilesuchen(X, Y, metafileposition);
        if (metafileposition > 0)
            getmetafileeckpunkte(metafileposition, bitmapecken[0], bitmapecken[1], bitmapecken[2], bitmapecken[3],
                                 bitmapecken[4], bitmapecken[5]);
        else {
            ersterschritt();
            return;
        }
    }
    xorstift();
    cursorclip(true);
}

void bitmapklick2(std::int32_t, std::int32_t)
{
    vorschau(2);
    altepositionx = altepositiony = -1;
    eingabeschritt2 = 0;
    eingabeschritt3 = 1;
    const std::int32_t p = bitmapposition;
    switch (werkzeug) {
    case wzBitmapeinpassen:
        return;
    case wzBitmapdrehen: {
        float a = 0;
        winkelansicht(punkt1x, punkt1y, punkt2x, punkt2y, a);
        const double g = geradekorrektur(a);
        if (g != 0 && p > 0) {
            bildundmaskeersetzen(p, [g](const QImage &b) { return bilddrehen(b, g); });
            figurzeichnen();
        }
        ersterschritt();
        return;
    }
    case wzBitmapbeschneiden: {
        double c1x, c1y, c2x, c2y;
        schnittecken(c1x, c1y, c2x, c2y);
        QImage bild;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t tr = 0;
        getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
        // Points 1..4 in drawing coordinates: point 2 = C1, point 3 = C2, point 4 the click.
        double P[4][2] = {{zx(punkt1x), zy(punkt1y)}, {zx(c1x), zy(c1y)}, {zx(c2x), zy(c2y)}, {0, 0}};
        P[3][0] = P[1][0] - P[0][0] + P[2][0];
        P[3][1] = P[1][1] - P[0][1] + P[2][1];
        int g = 0, h = 0, J = 0, K = 0;
        bildkoordinaten(P[0][0], P[0][1], bitmapecken, bild.width(), bild.height(), g, h);
        bildkoordinaten(P[3][0], P[3][1], bitmapecken, bild.width(), bild.height(), J, K);
        auto tausch = [&](int a, int b) {
            std::swap(P[a][0], P[b][0]);
            std::swap(P[a][1], P[b][1]);
        };
        if (J < g && h < K) {
            tausch(0, 1);
            tausch(2, 3);
        } else if (g < J && K < h) {
            tausch(0, 2);
            tausch(1, 3);
        } else if (J < g && K < h) {
            tausch(0, 3);
            tausch(1, 2);
        }
        const double e[6] = {P[0][0], P[0][1], P[1][0], P[1][1], P[2][0], P[2][1]};
        if (p > 0 && bitmapzuschneiden(p, g, h, J, K, e))
            figurzeichnen();
        ersterschritt();
        return;
    }
    case wzBitmaprundbeschneiden: {
        ellipsenmitte();
        QImage bild;
        double x1, y1, x2, y2, x3, y3;
        std::uint8_t tr = 0;
        getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
        std::vector<double> xs, ys;
        for (int a = 0; a < 360; ++a) {
            xs.push_back(cosinusgrad(float(a)) * radiusx + ergebnispunktx);
            ys.push_back(ergebnispunkty - sinusgrad(float(a)) * radiusy);
        }
        if (p > 0 && !bild.isNull()) {
            const std::vector<QPointF> form = bildpunkte(xs.data(), ys.data(), 360, bild.width(), bild.height());
            std::int32_t q = p;
            const QImage maske = maskemitform(q, form, bild.size());
            einzelschnappschuss(q);
            bitmapposition = q;
            setbitmapmaske(q, maske);
            figurzeichnen();
        }
        ersterschritt();
        return;
    }
    case wzBitmapmaskieren:
    case wzBitmappolygonalbeschneiden:
        // Every further click adds a corner; the tool stays in phase 2.
        eingabeschritt3 = 0;
        eingabeschritt2 = 1;
        if (punktanzahl < 32768) {
            werkzeugpunktex[punktanzahl] = punkt2x;
            werkzeugpunktey[punktanzahl] = punkt2y;
            ++punktanzahl;
        }
        return;
    default:
        ersterschritt();
        return;
    }
}

void bitmapklick3(std::int32_t, std::int32_t)
{
    vorschau(3);
    altepositionx = altepositiony = -1;
    eingabeschritt3 = 0;
    eingabeschritt4 = 1;
}

void bitmapklick4(std::int32_t, std::int32_t)
{
    vorschau(4);
    altepositionx = altepositiony = -1;
    ersterschritt();
    if (zd::Leinwand *c = lw())
        c->setStiftModus(zd::StiftModus::Copy);
    auto teiler = [](double a, double b) { return a == 0 || b == 0 ? 1.0 : a / b; };
    double e = teiler(std::abs(punkt2x - punkt1x), std::abs(punkt4x - punkt3x));
    double o = teiler(std::abs(punkt2y - punkt1y), std::abs(punkt4y - punkt3y));
    if (e == 1 && punkt3x == punkt2x && o != 1)
        e = o;
    else if (e != 1 && o == 1 && punkt3y == punkt2y)
        o = e;
    const double ax = zx(punkt1x), ay = zy(punkt1y), tx = zx(punkt3x), ty = zy(punkt3y);
    double *E = bitmapecken;
    const double p1x = E[0], p1y = E[1];
    auto skaliert = [&](double &x, double &y) {
        x = p1x + (x - p1x) / e;
        y = p1y + (y - p1y) / o;
    };
    skaliert(E[2], E[3]);
    skaliert(E[4], E[5]);
    double a2x = ax, a2y = ay;
    skaliert(a2x, a2y);
    for (int i = 0; i < 6; i += 2) {
        E[i] += tx - a2x;
        E[i + 1] += ty - a2y;
    }
    std::int32_t p = bitmapposition;
    if (p > 0) {
        einzelschnappschuss(p);
        bitmapposition = p;
        setbitmapeckpunkte(p, E[0], E[1], E[2], E[3], E[4], E[5]);
    } else if (metafileposition > 0) {
        std::int32_t m = metafileposition;
        einzelschnappschuss(m);
        metafileposition = m;
        setmetafileeckpunkte(m, E[0], E[1], E[2], E[3], E[4], E[5]);
    }
    figurzeichnen();
}

void bitmapabbruch()
{
    if ((werkzeug == wzBitmapmaskieren || werkzeug == wzBitmappolygonalbeschneiden) && eingabeschritt2 == 1) {
        vorschau(2);
        altepositionx = altepositiony = -1;
        polygonanwenden();
        ersterschritt();
        cursorclip(false);
        return;
    }
    vorschauloeschen();
    ersterschritt();
    altepositionx = altepositiony = -1;
    cursorclip(false);
    punktanzahl = 0;
}

namespace {

void einsetzen(Werkzeugmodul &m)
{
    using K = void (*)(std::int32_t, std::int32_t);
    const K klicks[4] = {bitmapklick1, bitmapklick2, bitmapklick3, bitmapklick4};
    const K bewegungen[4] = {bitmapbewegen1, bitmapbewegen2, bitmapbewegen3, bitmapbewegen4};
    for (std::size_t i = 0; i < 4; ++i) {
        const K k = klicks[i], b = bewegungen[i];
        m.klick[i] = [k](QObject *, double x, double y) { k(r(x), r(y)); };
        m.bewegen[i] = [b](QObject *, double x, double y) { b(r(x), r(y)); };
    }
    m.abbruch = bitmapabbruch;
    m.rechtsabbruch = nullptr;
    m.gummibandloeschen = [] {
        vorschauloeschen();
        altepositionx = altepositiony = -1;
    };
}

} // namespace

void bitmapwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::bitmap, einsetzen);
}
