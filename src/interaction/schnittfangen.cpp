#include "interaction/schnittfangen.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/objektliste.h"
#include "core/zeichenhilfen.h"
#include "interaction/fangen.h"
#include "platform/uhr.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>

double suchboxxmin = 0, suchboxxmax = 0, suchboxymin = 0, suchboxymax = 0;
std::vector<double> kurvenpunktex(1), kurvenpunktey(1);
std::vector<double> partnerpunktex(1), partnerpunktey(1);

namespace {

// Positions of the polygon search's marks, in list order.
std::vector<std::int32_t> polygonkandidaten;
// Per chord of the second arc: 0 not asked yet, 1 passes the search box, 2 fails.
std::vector<std::uint8_t> partnersehnen;

struct Box {
    double xmin, ymin, xmax, ymax;
};

bool treffen(const Box &a, const Box &b)
{
    return !(a.xmax < b.xmin || a.xmin > b.xmax || a.ymax < b.ymin || a.ymin > b.ymax);
}

Box suchbox() { return {suchboxxmin, suchboxymin, suchboxxmax, suchboxymax}; }

Box streckenbox(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Box bogenbox(double cx, double cy, double rx, double ry, float rho)
{
    if (rho != 0) {
        const double g = std::max(rx, ry);
        return {cx - g, cy - g, cx + g, cy + g};
    }
    return {cx - rx, cy - ry, cx + rx, cy + ry};
}

bool imbereich(double px, double py, double x1, double y1, double x2, double y2, double toleranz = 0)
{
    return px >= std::min(x1, x2) - toleranz && px <= std::max(x1, x2) + toleranz &&
           py >= std::min(y1, y2) - toleranz && py <= std::max(y1, y2) + toleranz;
}

// The early stop: polls the cursor at most every grenze milliseconds and ends the search when
// it has left the snap radius.
struct Abbruch {
    std::int64_t grenze;
    std::int64_t start = fangstartzeit;
    bool beendet = false;

    bool pruefen()
    {
        if (beendet)
            return true;
        const std::int64_t jetzt = zd::uhr::jetztMs();
        if (jetzt - start > grenze) {
            const QPoint m = fangmausposition();
            const double r = fangradiusbasis;
            if (std::abs(m.x() - fangstartmausx) > r || std::abs(m.y() - fangstartmausy) > r) {
                beendet = true;
                return true;
            }
            start = jetzt;
        }
        return false;
    }
};

struct Annahme {
    double xw, yw;
    double *x, *y;

    void pruefen(double px, double py) const
    {
        const double d = std::hypot(px - xw, py - yw);
        if (d < fangabstand && d < fangradiusbasis * zoomfaktor) {
            fangabstand = d;
            *x = (px - bildversatzx) / zoomfaktor;
            *y = (py - bildversatzy) / zoomfaktor;
        }
    }
};

bool istlinie(std::uint8_t typ) { return typ == otLinie || typ == otWandlinie; }

void segment(std::int32_t i, double &x1, double &y1, double &x2, double &y2)
{
    getlinie(i, x1, y1, x2, y2);
    hilfslinieausdehnen(i, x1, y1, x2, y2);
}

void suchboxsetzen(double xw, double yw)
{
    const double rw = fangradiusbasis * zoomfaktor;
    suchboxxmin = xw - rw;
    suchboxxmax = xw + rw;
    suchboxymin = yw - rw;
    suchboxymax = yw + rw;
}

bool kreis(double rx, double ry) { return std::fabs(rx - ry) < 1e-6; }

void platzfuer(std::vector<double> &xs, std::vector<double> &ys, std::size_t n)
{
    if (xs.size() < n + 1) {
        xs.resize(n + 1);
        ys.resize(n + 1);
    }
}

} // namespace

int bogenabtasten(double cx, double cy, double rx, double ry, float a0, float a1, float rho,
                  double schritt, std::vector<double> &xs, std::vector<double> &ys)
{
    const double cr = cosinusgrad(rho), sr = sinusgrad(rho);
    const double teilung = 1 / schritt;
    // A sweep is at most a full turn; the bound also keeps damaged angles from asking for more.
    const double spanne = std::clamp(static_cast<double>(a1) - a0, 0.0, 360.0);
    const std::size_t hoechstens = static_cast<std::size_t>(spanne * teilung) + 3;
    platzfuer(xs, ys, hoechstens);
    int n = 0;
    for (long k = 0;; ++k) {
        const double w = a0 + k / teilung;
        const double cw = cosinusgrad(static_cast<float>(w)), sw = sinusgrad(static_cast<float>(w));
        ++n;
        xs[n] = cx + rx * cw * cr - ry * sw * sr;
        ys[n] = cy - ry * sw * cr - rx * cw * sr;
        if (k > 0 && !(w < a1))
            break;
        if (static_cast<std::size_t>(n) + 1 >= xs.size())
            break;
    }
    return n;
}

bool sehnetrifftsuchbox(double x1, double y1, double x2, double y2)
{
    if ((x1 > suchboxxmax && x2 > suchboxxmax) || (x1 < suchboxxmin && x2 < suchboxxmin) ||
        (y1 < suchboxymin && y2 < suchboxymin) || (y1 > suchboxymax && y2 > suchboxymax))
        return false;
    if (x1 == x2 || y1 == y2)
        return true;
    const double m = (y2 - y1) / (x2 - x1);
    const double c = y1 - m * x1;
    const double xoben = (suchboxymin - c) / m;
    if (xoben > suchboxxmin && xoben < suchboxxmax)
        return true;
    const double xs = m < 0 ? suchboxxmax : suchboxxmin;
    const double ys = m * xs + c;
    return ys > suchboxymin && ys < suchboxymax;
}

void schnittfangenkurven(double &x, double &y, double xw, double yw)
{
    suchboxsetzen(xw, yw);
    if (objektanzahl < 2)
        return;
    const bool ll = fangschnittll == 1, lk = fangschnittlk == 1, kk = fangschnittkk == 1;
    const Annahme annahme{xw, yw, &x, &y};
    Abbruch abbruch{5};
    std::int32_t anzahl = 0;
    const std::int32_t *liste = fangkandidatenliste(anzahl);
    const Box such = suchbox();

    for (std::int32_t a = 0; a < anzahl; ++a) {
        const std::int32_t o = liste[a];
        if (o > objektanzahl - 1 || getfangmarke(o) != 1)
            continue;
        const std::uint8_t typo = getobjekttyp(o);
        const bool olinie = istlinie(typo) && (ll || lk);
        const bool obogen = typo == otBogen && (lk || kk);
        if (!olinie && !obogen)
            continue;
        if (abbruch.pruefen())
            return;
        double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
        double ocx = 0, ocy = 0, orx = 0, ory = 0;
        float oa0 = 0, oa1 = 0, orho = 0;
        int t = 0;
        Box obox{};
        if (obogen) {
            getbogen(o, ocx, ocy, orx, ory, oa0, oa1, orho);
            if (abbruch.pruefen())
                return;
            if (!fangringtest(ocx, ocy, orx, ory, xw, yw)) {
                setfangmarke(o, 0);
                continue;
            }
            obox = bogenbox(ocx, ocy, orx, ory, orho);
            t = bogenabtasten(ocx, ocy, orx, ory, oa0, oa1, orho, 0.1, kurvenpunktex,
                              kurvenpunktey);
        } else {
            segment(o, ox1, oy1, ox2, oy2);
            obox = streckenbox(ox1, oy1, ox2, oy2);
        }
        if (!treffen(obox, such))
            continue;

        for (std::int32_t b = a + 1; b < anzahl; ++b) {
            const std::int32_t I = liste[b];
            if (getfangmarke(I) != 1)
                continue;
            const std::uint8_t typi = getobjekttyp(I);
            if (olinie && istlinie(typi) && ll) {
                double ix1, iy1, ix2, iy2, px, py;
                segment(I, ix1, iy1, ix2, iy2);
                if (!schnittpunkt(ox1, oy1, ox2, oy2, ix1, iy1, ix2, iy2, px, py))
                    continue;
                if (imbereich(px, py, ox1, oy1, ox2, oy2, 1) &&
                    imbereich(px, py, ix1, iy1, ix2, iy2, 1))
                    annahme.pruefen(px, py);
            } else if (olinie && typi == otBogen && lk) {
                double cx, cy, rx, ry;
                float a0, a1, rho;
                getbogen(I, cx, cy, rx, ry, a0, a1, rho);
                const Box ibox = bogenbox(cx, cy, rx, ry, rho);
                if (!treffen(ibox, such))
                    continue;
                if ((ox1 < ibox.xmin && ox2 < ibox.xmin) || (ox1 > ibox.xmax && ox2 > ibox.xmax) ||
                    (oy1 < ibox.ymin && oy2 < ibox.ymin) || (oy1 > ibox.ymax && oy2 > ibox.ymax))
                    continue;
                const double cr = cosinusgrad(rho), sr = sinusgrad(rho);
                double vx = 0, vy = 0;
                for (long k = 0; k <= 3601; ++k) {
                    const double w = a0 + k / 10.0;
                    const double cw = cosinusgrad(static_cast<float>(w));
                    const double sw = sinusgrad(static_cast<float>(w));
                    const double qx = cx + rx * cw * cr - ry * sw * sr;
                    const double qy = cy - ry * sw * cr - rx * cw * sr;
                    if (k > 0) {
                        double px, py;
                        if (schnittpunkt(ox1, oy1, ox2, oy2, vx, vy, qx, qy, px, py) &&
                            imbereich(px, py, ox1, oy1, ox2, oy2) &&
                            imbereich(px, py, vx, vy, qx, qy))
                            annahme.pruefen(px, py);
                        if (!(w < a1))
                            break;
                    }
                    vx = qx;
                    vy = qy;
                }
            } else if (obogen && t >= 3 && istlinie(typi) && lk) {
                double ix1, iy1, ix2, iy2;
                segment(I, ix1, iy1, ix2, iy2);
                const Box ib = streckenbox(ix1, iy1, ix2, iy2);
                if (!treffen(ib, such) || !treffen(ib, obox))
                    continue;
                for (int j = 1; j < t; ++j) {
                    const double x1 = kurvenpunktex[j], y1 = kurvenpunktey[j];
                    const double x2 = kurvenpunktex[j + 1], y2 = kurvenpunktey[j + 1];
                    if (!sehnetrifftsuchbox(x1, y1, x2, y2))
                        continue;
                    // The line first: an axis-parallel line then gives its own exact
                    // coordinate, which its range test needs.
                    double px, py;
                    if (schnittpunkt(ix1, iy1, ix2, iy2, x1, y1, x2, y2, px, py) &&
                        imbereich(px, py, ix1, iy1, ix2, iy2) && imbereich(px, py, x1, y1, x2, y2))
                        annahme.pruefen(px, py);
                }
            } else if (obogen && t >= 3 && typi == otBogen && kk) {
                double cx, cy, rx, ry;
                float a0, a1, rho;
                getbogen(I, cx, cy, rx, ry, a0, a1, rho);
                const Box ibox = bogenbox(cx, cy, rx, ry, rho);
                if (!treffen(ibox, such) || !treffen(ibox, obox))
                    continue;
                if (kreis(orx, ory) && kreis(rx, ry) && std::fabs(ocx - cx) < 1e-6 &&
                    std::fabs(ocy - cy) < 1e-6)
                    continue;
                if (orho == 0 && rho == 0) {
                    auto innen = [](const Box &p, const Box &q) {
                        return p.xmin > q.xmin && p.xmax < q.xmax && p.ymin > q.ymin &&
                               p.ymax < q.ymax;
                    };
                    if (innen(obox, ibox) || innen(ibox, obox))
                        continue;
                }
                const int u = bogenabtasten(cx, cy, rx, ry, a0, a1, rho, 0.1, partnerpunktex,
                                            partnerpunktey);
                partnersehnen.assign(static_cast<std::size_t>(u) + 1, 0);
                for (int j = 1; j < t; ++j) {
                    const double x1 = kurvenpunktex[j], y1 = kurvenpunktey[j];
                    const double x2 = kurvenpunktex[j + 1], y2 = kurvenpunktey[j + 1];
                    if (!sehnetrifftsuchbox(x1, y1, x2, y2))
                        continue;
                    for (int h = 1; h < u; ++h) {
                        const double x3 = partnerpunktex[h], y3 = partnerpunktey[h];
                        const double x4 = partnerpunktex[h + 1], y4 = partnerpunktey[h + 1];
                        std::uint8_t &s = partnersehnen[static_cast<std::size_t>(h)];
                        if (s == 0)
                            s = sehnetrifftsuchbox(x3, y3, x4, y4) ? 1 : 2;
                        if (s != 1)
                            continue;
                        double px, py;
                        if (schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, px, py) &&
                            imbereich(px, py, x1, y1, x2, y2) && imbereich(px, py, x3, y3, x4, y4))
                            annahme.pruefen(px, py);
                    }
                }
            }
        }
    }
}

void schnittfangenpolygone(double &x, double &y, double xw, double yw)
{
    suchboxsetzen(xw, yw);
    // The candidate pass set the marks (fangkandidaten) from the same box, with the candidate
    // test itself rather than the snap marks.
    std::int32_t marken = 0;
    const std::int32_t *liste = schnittkandidatenliste(marken);
    polygonkandidaten.assign(liste, liste + marken);
    bool polygon = false;
    for (const std::int32_t s : polygonkandidaten)
        if (getobjekttyp(s) == otPolygon)
            polygon = true;
    if (!polygon || objektanzahl < 2)
        return;
    const bool ll = fangschnittll == 1, lp = fangschnittlp == 1, pp = fangschnittpp == 1;
    const Annahme annahme{xw, yw, &x, &y};
    Abbruch abbruch{10};
    const std::size_t anzahl = polygonkandidaten.size();

    for (std::size_t a = 0; a < anzahl; ++a) {
        const std::int32_t s = polygonkandidaten[a];
        if (s > objektanzahl - 1)
            continue;
        if (abbruch.pruefen())
            return;
        const std::uint8_t typs = getobjekttyp(s);
        const std::int16_t fs = getlinienstil(s);
        const bool slinie = istlinie(typs);
        const bool spoly = typs == otPolygon;
        if (!((slinie && (lp || ll)) || (spoly && (ll || lp || pp))))
            continue;
        int n = 0;
        double sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
        if (spoly) {
            if ((fs < 0 && (lp || pp)) || (fs >= 0 && (ll || lp))) {
                n = polygonholen2(s);
                platzfuer(kurvenpunktex, kurvenpunktey, static_cast<std::size_t>(n));
                std::copy(modulpunktex + 1, modulpunktex + 1 + n, kurvenpunktex.begin() + 1);
                std::copy(modulpunktey + 1, modulpunktey + 1 + n, kurvenpunktey.begin() + 1);
            }
        } else {
            segment(s, sx1, sy1, sx2, sy2);
        }
        const bool sgefuellt = fs < 0;

        for (std::size_t b = a + 1; b < anzahl; ++b) {
            const std::int32_t H = polygonkandidaten[b];
            if (abbruch.pruefen())
                return;
            const std::uint8_t typh = getobjekttyp(H);
            const std::int16_t fh = getlinienstil(H);
            const bool hgefuellt = fh < 0;
            // A line against the edges of a polygon; the point takes the exact x of a vertical
            // edge and the exact y of a horizontal one.
            auto liniegegenkanten = [&](double lx1, double ly1, double lx2, double ly2,
                                        const double *kx, const double *ky, int m) {
                for (int j = 1; j < m; ++j) {
                    const double x1 = kx[j], y1 = ky[j], x2 = kx[j + 1], y2 = ky[j + 1];
                    double px, py;
                    if (!schnittpunkt(lx1, ly1, lx2, ly2, x1, y1, x2, y2, px, py))
                        continue;
                    if (!imbereich(px, py, lx1, ly1, lx2, ly2))
                        continue;
                    if (x1 == x2 && std::fabs(px - x1) < 1e-4)
                        px = x1;
                    if (y1 == y2 && std::fabs(py - y1) < 1e-4)
                        py = y1;
                    if (imbereich(px, py, x1, y1, x2, y2))
                        annahme.pruefen(px, py);
                }
            };
            if (slinie && typh == otPolygon) {
                if (!((hgefuellt && lp) || (!hgefuellt && ll)))
                    continue;
                const int m = polygonholen2(H);
                if (m < 2)
                    continue;
                liniegegenkanten(sx1, sy1, sx2, sy2, modulpunktex, modulpunktey, m);
            } else if (spoly && n >= 3 && istlinie(typh)) {
                if (!((sgefuellt && lp) || (!sgefuellt && ll)))
                    continue;
                double hx1, hy1, hx2, hy2;
                segment(H, hx1, hy1, hx2, hy2);
                liniegegenkanten(hx1, hy1, hx2, hy2, kurvenpunktex.data(), kurvenpunktey.data(),
                                 n);
            } else if (spoly && n >= 3 && typh == otPolygon) {
                const bool passt = (pp && sgefuellt && hgefuellt) ||
                                   (ll && !sgefuellt && !hgefuellt) ||
                                   (lp && sgefuellt != hgefuellt);
                if (!passt)
                    continue;
                const int m = polygonholen2(H);
                platzfuer(partnerpunktex, partnerpunktey, static_cast<std::size_t>(m));
                std::copy(modulpunktex + 1, modulpunktex + 1 + m, partnerpunktex.begin() + 1);
                std::copy(modulpunktey + 1, modulpunktey + 1 + m, partnerpunktey.begin() + 1);
                for (int j = 1; j < n; ++j) {
                    const double x1 = kurvenpunktex[j], y1 = kurvenpunktey[j];
                    const double x2 = kurvenpunktex[j + 1], y2 = kurvenpunktey[j + 1];
                    for (int h = 1; h < m; ++h) {
                        const double x3 = partnerpunktex[h], y3 = partnerpunktey[h];
                        const double x4 = partnerpunktex[h + 1], y4 = partnerpunktey[h + 1];
                        double px, py;
                        if (schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, px, py) &&
                            imbereich(px, py, x1, y1, x2, y2) && imbereich(px, py, x3, y3, x4, y4))
                            annahme.pruefen(px, py);
                    }
                }
            }
        }
    }
}
