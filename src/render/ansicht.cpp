#include "render/ansicht.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "render/ansichtzustand.h"
#include "render/leinwand.h"
#include "render/zeichenflaeche.h"

#include <cmath>
#include <vector>

double altzoomfaktor = 1.0;
std::uint8_t scrollbarsperre = 0;
std::uint8_t mausradzoomaktiv = 0;
std::int64_t mausradzeit = 0;

namespace {
// While set, a view change leaves the full redraw to its caller.
bool neuzeichnenaufgeschoben = false;
} // namespace

namespace {

constexpr double kSchritt = 1.414;
constexpr double kGroesstebreite = 3200000.0;

int r(double v) { return zd::roundToInt(v); }
int W() { return std::max(1, ansichtdienste().breite()); }
int H() { return std::max(1, ansichtdienste().hoehe()); }

// The tool's point buffer: the working buffer of tools 455 and 456, else the shared one.
double *pufferx() { return (werkzeug == wzBitmapmaskieren || werkzeug == wzBitmappolygonalbeschneiden) ?
                   werkzeugpunktex : punktex; }
double *puffery() { return (werkzeug == wzBitmapmaskieren || werkzeug == wzBitmappolygonalbeschneiden) ?
                   werkzeugpunktey : punktey; }

// Pending tool input in drawing units while the view changes.
struct Mitnahme {
    bool punkte12 = true;  // punkt1, punkt2 are carried
    bool laengemit = true;
    bool nurx = false, nury = false;
    int anzahl = 0;
    std::vector<double> bx, by;

    void hinaus()
    {
        if (werkzeug == wzWinkelbemassung)
            return;
        auto px = [](double &p) { p = p * zoomfaktor + bildversatzx; };
        auto py = [](double &p) { p = p * zoomfaktor + bildversatzy; };
        if (!nury) {
            if (punkte12) { px(punkt1x); px(punkt2x); }
            px(punkt3x);
            px(punkt4x);
        }
        if (!nurx) {
            if (punkte12) { py(punkt1y); py(punkt2y); }
            py(punkt3y);
            py(punkt4y);
        }
        if (!nurx && !nury) {
            if (laengemit && werkzeug != wzMasskette && werkzeug != wzMehrfachbemassung)
                laenge *= zoomfaktor;
            abstand *= zoomfaktor;
            radiusx *= zoomfaktor;
            radiusy *= zoomfaktor;
        }
        anzahl = std::min<int>(punktanzahl + 1, punktpuffergroesse);
        bx.assign(pufferx() + 1, pufferx() + 1 + anzahl);
        by.assign(puffery() + 1, puffery() + 1 + anzahl);
        for (int i = 0; i < anzahl; ++i) {
            if (!nury)
                bx[i] = bx[i] * zoomfaktor + bildversatzx;
            if (!nurx)
                by[i] = by[i] * zoomfaktor + bildversatzy;
        }
    }

    void herein()
    {
        if (werkzeug == wzWinkelbemassung)
            return;
        auto px = [](double &p) { p = (p - bildversatzx) / zoomfaktor; };
        auto py = [](double &p) { p = (p - bildversatzy) / zoomfaktor; };
        if (!nury) {
            if (punkte12) { px(punkt1x); px(punkt2x); }
            px(punkt3x);
            px(punkt4x);
        }
        if (!nurx) {
            if (punkte12) { py(punkt1y); py(punkt2y); }
            py(punkt3y);
            py(punkt4y);
        }
        if (!nurx && !nury) {
            if (laengemit && werkzeug != wzMasskette && werkzeug != wzMehrfachbemassung)
                laenge /= zoomfaktor;
            abstand /= zoomfaktor;
            radiusx /= zoomfaktor;
            radiusy /= zoomfaktor;
        }
        for (int i = 0; i < anzahl; ++i) {
            pufferx()[i + 1] = nury ? bx[i] : (bx[i] - bildversatzx) / zoomfaktor;
            puffery()[i + 1] = nurx ? by[i] : (by[i] - bildversatzy) / zoomfaktor;
        }
    }
};

void grenzeeinzoomen()
{
    if (flaechenbreite / zoomfaktor > kGroesstebreite)
        zoomfaktor = flaechenbreite / kGroesstebreite;
    if (flaechenhoehe / zoomfaktor > kGroesstebreite)
        zoomfaktor = flaechenhoehe / kGroesstebreite;
}

void grenzeauszoomen()
{
    if (zoomfaktor > double(flaechenbreite) / W())
        zoomfaktor = double(flaechenbreite) / W();
    if (zoomfaktor > double(flaechenhoehe) / H())
        zoomfaktor = double(flaechenhoehe) / H();
}

void zoomschritt(bool hinein, double faktor, bool maus)
{
    Ansichtdienste &d = ansichtdienste();
    if (maus) {
        int x = 0, y = 0;
        if (d.cursoraufflaeche(x, y)) {
            mausx = x;
            mausy = y;
        }
    }
    Mitnahme m;
    m.hinaus();
    const double mx = maus ? mausx * zoomfaktor + bildversatzx : W() / 2.0 * zoomfaktor + bildversatzx;
    const double my = maus ? mausy * zoomfaktor + bildversatzy : H() / 2.0 * zoomfaktor + bildversatzy;
    altzoomfaktor = zoomfaktor;
    zoomfaktor = hinein ? zoomfaktor / faktor : zoomfaktor * faktor;
    d.freieansicht();
    if (hinein)
        grenzeeinzoomen();
    else
        grenzeauszoomen();
    const double rv = altzoomfaktor / zoomfaktor;
    drehpunktx *= rv;
    drehpunkty *= rv;
    if (!maus) {
        mausx = r(mausx * rv);
        mausy = r(mausy * rv);
    }
    if (verschiebenaktiv == 1)
        verschiebepunkteskalieren(float(rv));
    if (maus || !hinein)
        bereichsrefresh = 0;
    if (hinein || zoomfaktor != altzoomfaktor)
        zentriere(mx, my);
    m.herein();
    if (maus) {
        mausx = r((mx - bildversatzx) / zoomfaktor);
        mausy = r((my - bildversatzy) / zoomfaktor);
        d.cursorsetzen(r(W() / 2.0), r(H() / 2.0));
    }
}

} // namespace

int hauptflaechenbreite() { return hauptzeichenflaeche ? hauptzeichenflaeche->width() : 1; }
int hauptflaechenhoehe() { return hauptzeichenflaeche ? hauptzeichenflaeche->height() : 1; }

Ansichtdienste &ansichtdienste()
{
    static Ansichtdienste d;
    return d;
}

void blatteinpassen()
{
    fensterzoomen(blattlinks - 15.0, blattoben - 10.0, double(blattlinks) + blattbreite + 15.0,
                  double(blattoben) + blatthoehe + 10.0);
}

void blatteinpassenohneneuzeichnen()
{
    struct Zurueck {
        ~Zurueck() { neuzeichnenaufgeschoben = false; }
    } zurueck;
    neuzeichnenaufgeschoben = true;
    blatteinpassen();
}

void ansichtvergroessern() { zoomschritt(true, kSchritt, false); }
void ansichtverkleinern() { zoomschritt(false, kSchritt, false); }
void mausvergroessern(double f) { zoomschritt(true, f, true); }
void mausverkleinern(double f) { zoomschritt(false, f, true); }

namespace {

void zoomenaufrechteck(double x1, double y1, double x2, double y2, Mitnahme *m)
{
    const float alt = float(zoomfaktor);
    if (m)
        m->hinaus();
    if (std::fabs(x2 - x1) > 2 && std::fabs(y2 - y1) > 2) {
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        const double w = x2 - x1, h = y2 - y1;
        const double zx = w / W(), zy = h / H();
        if (zx < zy) {
            zoomfaktor = zy;
            grenzeeinzoomen();
            bildversatzx = r(x1 - (W() - w / zoomfaktor) / 2 * zoomfaktor);
            bildversatzy = r(y1);
        } else {
            zoomfaktor = zx;
            grenzeeinzoomen();
            bildversatzx = r(x1);
            bildversatzy = r(y1 - (H() - h / zoomfaktor) / 2 * zoomfaktor);
        }
    }
    const float rv = alt / float(zoomfaktor);
    drehpunktx *= rv;
    drehpunkty *= rv;
    if (verschiebenaktiv == 1)
        verschiebepunkteskalieren(rv);
    scrollbarsaktualisieren();
    if (m)
        m->herein();
    ansichtdienste().freieansicht();
}

void fensterzoomenohnemitnahme(double x1, double y1, double x2, double y2)
{
    zoomenaufrechteck(x1, y1, x2, y2, nullptr);
}

} // namespace

void fensterzoomen(double x1, double y1, double x2, double y2)
{
    Mitnahme m;
    m.punkte12 = false;
    m.laengemit = false;
    zoomenaufrechteck(x1, y1, x2, y2, &m);
}

void zeichnungeinpassen(const std::function<bool(double &, double &, double &, double &)> &ausdehnung)
{
    Mitnahme m;
    m.hinaus();
    const std::uint8_t verschieben = verschiebenaktiv, kopieren = kopierenaktiv;
    const std::int32_t markiert = markierteanzahl, position = objektposition;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!ausdehnung(x1, y1, x2, y2)) {
        x1 = blattlinks;
        y1 = blattoben;
        x2 = double(blattlinks) + blattbreite;
        y2 = double(blattoben) + blatthoehe;
    }
    verschiebenaktiv = verschieben;
    kopierenaktiv = kopieren;
    markierteanzahl = markiert;
    objektposition = position;
    // The pending input is already in drawing units: zoom without carrying it a second time.
    fensterzoomenohnemitnahme(x1 - 10, y1 - 10, x2 + 10, y2 + 10);
    m.herein();
}

void zentriere(double x, double y)
{
    bildversatzx = r(x - W() * zoomfaktor / 2);
    if (bildversatzx < 0)
        bildversatzx = 0;
    if (bildversatzx > r(flaechenbreite - W() * zoomfaktor))
        bildversatzx = r(flaechenbreite - W() * zoomfaktor);
    bildversatzy = r(y - H() * zoomfaktor / 2);
    if (bildversatzy < 0)
        bildversatzy = 0;
    if (bildversatzy > r(flaechenhoehe - H() * zoomfaktor))
        bildversatzy = r(flaechenhoehe - H() * zoomfaktor);
    scrollbarsaktualisieren();
}

void scrollbarsaktualisieren()
{
    Ansichtdienste &d = ansichtdienste();
    scrollbarsperre = 1;
    const int hs = r(W() * zoomfaktor), vs = r(H() * zoomfaktor);
    const int hg = r(hs / 4.0), vg = r(vs / 4.0);
    d.hscrollbarsetzen(bildversatzx, hs, hg, r(hg / 8.0 + 1));
    d.vscrollbarsetzen(bildversatzy, vs, vg, r(vg / 8.0 + 1));
    if (!d.ansichtwirdgesetzt()) {
        bereichsrefresh = 0;
        if (!neuzeichnenaufgeschoben)
            d.neuzeichnen();
    }
    scrollbarsperre = 0;
}

void verschiebepunkteskalieren(float faktor)
{
    for (int i = 1; i <= markierteanzahl && i < 32769; ++i) {
        kopiepunktex[i] *= faktor;
        kopiepunktey[i] *= faktor;
    }
}

namespace {

void scrollen(bool horizontal, int position)
{
    Ansichtdienste &d = ansichtdienste();
    if (!horizontal && mausradzoomaktiv) {
        mausradzoomaktiv = 0;
        scrollbarsperre = 0;
        return;
    }
    const float sw = startwinkel, ew = endwinkel;
    Mitnahme m;
    m.nurx = horizontal;
    m.nury = !horizontal;
    m.hinaus();
    const int alt = r((horizontal ? bildversatzx : bildversatzy) / zoomfaktor);
    std::int32_t &versatz = horizontal ? bildversatzx : bildversatzy;
    versatz = position;
    const int grenze = r(10000 - (horizontal ? W() : H()) * zoomfaktor);
    if (versatz > grenze)
        versatz = grenze;
    m.herein();
    startwinkel = sw;
    endwinkel = ew;
    const int neu = r(versatz / zoomfaktor);
    if (horizontal) {
        textversatzx += alt - neu;
    } else {
        textversatzy += alt - neu;
    }
    if (scrollbarsperre == 1)
        return;
    d.freieansicht();
    const int dd = neu - alt;
    if (!d.verschiebeschnell()) {
        bereichsrefresh = 0;
        d.neuzeichnen();
        return;
    }
    if (dd == 0)
        return;
    if (horizontal)
        d.bildverschieben(dd);
    else
        d.bildverschiebeny(dd);
    const int sx = r(bildversatzx / zoomfaktor), sy = r(bildversatzy / zoomfaktor);
    if (horizontal) {
        rahmenlinks = (dd > 0 ? W() - dd : 0) + sx;
        rahmenrechts = (dd > 0 ? W() : -dd) + sx;
        rahmenoben = sy;
        rahmenunten = H() + sy;
    } else {
        rahmenoben = (dd > 0 ? H() - dd : 0) + sy;
        rahmenunten = (dd > 0 ? H() : -dd) + sy;
        rahmenlinks = sx;
        rahmenrechts = W() + sx;
    }
    bereichsrefresh = 1;
    d.neuzeichnen();
}

} // namespace

void hscrollbarchange(int position) { scrollen(true, position); }
void vscrollbarchange(int position) { scrollen(false, position); }

void nullpunktzeichnen()
{
    zd::Leinwand *ziel = schnellerrefresh == 1 ? &zeichenpufferleinwand()
                                              : (hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr);
    if (!ziel)
        return;
    zd::Leinwand &c = *ziel;
    const double ox = (nullpunktx - bildversatzx) / zoomfaktor;
    const double oy = (nullpunkty - bildversatzy) / zoomfaktor;
    zd::zeichnen::stiftsetzen(c, 0, zd::StiftModus::Copy);
    zd::zeichnen::pinselsetzen(c, c.pinsel().farbe, zd::PinselStil::Clear);
    c.moveTo(r(ox - 10), r(oy));
    c.lineTo(r(ox + 11), r(oy));
    c.moveTo(r(ox), r(oy - 10));
    c.lineTo(r(ox), r(oy + 11));
    c.ellipse(r(ox - 6), r(oy - 6), r(ox + 7), r(oy + 7));
    for (double a : {double(drehwinkel), double(drehwinkel) + 90.0}) {
        const int xe = r(ox + 30 * cosinusgrad(a)), ye = r(oy - 30 * sinusgrad(a));
        zd::zeichnen::pinselsetzen(c, c.pinsel().farbe, zd::PinselStil::Clear);
        c.moveTo(r(ox), r(oy));
        c.lineTo(xe, ye);
        const double phi = a - 90;
        const int bx = r(xe + 10 * sinusgrad(phi)), by = r(ye + 10 * cosinusgrad(phi));
        QPolygon dreieck;
        dreieck << QPoint(bx + r(5 * sinusgrad(phi + 90)), by + r(5 * cosinusgrad(phi + 90))) << QPoint(xe, ye)
                << QPoint(bx + r(5 * sinusgrad(phi + 270)), by + r(5 * cosinusgrad(phi + 270)));
        zd::zeichnen::pinselsetzen(c, 0, zd::PinselStil::Solid);
        c.polygon(dreieck);
    }
    zd::zeichnen::stiftsetzen(c, 0, zd::StiftModus::Xor);
    zd::zeichnen::pinselsetzen(c, c.pinsel().farbe, zd::PinselStil::Clear);
}
