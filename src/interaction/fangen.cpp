#include "interaction/fangen.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/eingabezustand.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugzustand.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "interaction/schnittfangen.h"
#include "platform/uhr.h"
#include "render/ansichtzustand.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

double fangabstand = 0;
double fangradiuswelt = 0;
std::int32_t fangstartmausx = 0;
std::int32_t fangstartmausy = 0;
std::int64_t fangstartzeit = 0;
double fangkantex1 = 0, fangkantey1 = 0, fangkantex2 = 0, fangkantey2 = 0;
double fangkantefussx = 0, fangkantefussy = 0;
std::uint8_t fanggefunden = 0;
double fangboxxmin = 0, fangboxxmax = 0, fangboxymin = 0, fangboxymax = 0;
std::int32_t fkeingabeart = 0;
std::int32_t richtmas = 3;
Fanghaken fanghaken;

QPoint fangmausposition()
{
    return fanghaken.mausposition();
}

namespace {

constexpr double keiner = 1e7;

// Positions marked by the last candidate pass, in list order; kept between calls so that a
// search allocates nothing once the list has grown.
std::vector<std::int32_t> kandidaten;
std::vector<std::int32_t> schnittkandidaten;
std::vector<std::int32_t> pruefliste;

bool istlinie(std::uint8_t typ) { return typ == otLinie || typ == otWandlinie; }

// The search of one call: the cursor and the radius.
struct Suche {
    double X, Y;     // cursor, surface pixels
    double r;        // fangradiusbasis
    double xw, yw;   // cursor, drawing units
    double *x, *y;   // result, surface pixels
};

double sx(double w) { return (w - bildversatzx) / zoomfaktor; }
double sy(double w) { return (w - bildversatzy) / zoomfaktor; }

// Rule P: object points keep their true distance.
void regelp(const Suche &s, double px, double py)
{
    const double d = std::hypot(px - s.X, py - s.Y);
    if (d < fangabstand && d <= s.r) {
        fangabstand = d;
        *s.x = px;
        *s.y = py;
    }
}

// Rule L: arc samples and the reference point leave r - 1 behind.
void regell(const Suche &s, double px, double py)
{
    const double d = std::hypot(px - s.X, py - s.Y);
    if (d < fangabstand && d <= s.r) {
        fangabstand = s.r - 1;
        *s.x = px;
        *s.y = py;
    }
}

// Rule W: fixed points, measured in drawing units.
void regelw(const Suche &s, double wx, double wy)
{
    const double d = std::hypot(wx - s.xw, wy - s.yw);
    if (fangabstand * zoomfaktor > d && d <= s.r * zoomfaktor) {
        fangabstand = s.r - 1;
        *s.x = sx(wx);
        *s.y = sy(wy);
    }
}

// Rule E on the straight edge a-b in surface pixels; true when its foot was accepted.
bool regele(const Suche &s, double ax, double ay, double bx, double by)
{
    double fx = 0, fy = 0;
    lotfusspunkt(ax, ay, bx, by, s.X, s.Y, fx, fy);
    if (!(fx >= std::min(ax, bx) - 1 && fx <= std::max(ax, bx) + 1 &&
          fy >= std::min(ay, by) - 1 && fy <= std::max(ay, by) + 1))
        return false;
    double d = std::hypot(fx - s.X, fy - s.Y);
    if (d < s.r - 1)
        d = s.r - 1;
    if (d < fangabstand && d <= s.r) {
        fangabstand = s.r - 1;
        *s.x = fx;
        *s.y = fy;
        return true;
    }
    return false;
}

// Rule E on an edge given in drawing units.
bool regelewelt(const Suche &s, double x1, double y1, double x2, double y2)
{
    return regele(s, sx(x1), sy(y1), sx(x2), sy(y2));
}

// Point of an arc at parameter angle w, drawing units.
void bogenpunkt(double cx, double cy, double rx, double ry, double w, float rho, double &px,
                double &py)
{
    const double cw = cosinusgrad(static_cast<float>(w)), sw = sinusgrad(static_cast<float>(w));
    const double cr = cosinusgrad(rho), sr = sinusgrad(rho);
    px = cx + rx * cw * cr - ry * sw * sr;
    py = cy - ry * sw * cr - rx * cw * sr;
}

// The binding margin of the drawing frame lies on the left side (else at the top). With
// "Heftrand immer links" it is on the left for every sheet, as the sheet is drawn.
bool heftrandlinksseite(double wd, double h)
{
    if (heftrandlinks == 1)
        return true;
    return (wd > h) != (wd < 300 && h < 300);
}

struct Rahmen {
    double l, t, r, b;
};

Rahmen zeichenrahmen()
{
    const double L = blattlinks, T = blattoben, W = blattbreite, H = blatthoehe;
    if (heftrandlinksseite(W, H))
        return {L + 20, T + 5, L + W - 5, T + H - 5};
    return {L + 5, T + 20, L + W - 5, T + H - 5};
}

bool irgendeinmodus()
{
    return fangendpunkte == 1 || fangmittelpunkte == 1 || fangquadrantenpunkte == 1 ||
           fangschnittll == 1 || fangschnittlk == 1 || fangschnittkk == 1 ||
           fangschnittlp == 1 || fangschnittpp == 1 || fangkanten == 1;
}

bool polygonsuche() { return fangschnittll == 1 || fangschnittlp == 1 || fangschnittpp == 1; }

// A line's segment (drawing units) after the guide-line extension. Plain lines skip the call:
// only styles that read 60..69, and the line being point-edited, are ever stretched.
void liniensegment(std::int32_t i, double &x1, double &y1, double &x2, double &y2)
{
    const tliniendaten &d = linienpool[poolindizes[static_cast<std::size_t>(i)]];
    x1 = d.x1;
    y1 = d.y1;
    x2 = d.x2;
    y2 = d.y2;
    if (d.linienstil < 50 && zusatzinformationen == 0 && i != objektposition)
        return;
    hilfslinieausdehnen(i, x1, y1, x2, y2);
}

// The candidate pass for one position, and with it the mark of the polygon intersection search.
void kandidatpruefen(std::int32_t i, bool schnittmarken)
{
    const std::size_t k = static_cast<std::size_t>(i);
    const std::uint8_t typ = objekttypen[k];
    std::uint8_t marke = 0, schnittmarke = 0;
    if (istlinie(typ)) {
        double x1, y1, x2, y2;
        liniensegment(i, x1, y1, x2, y2);
        if (strecketrifftfangbox(x1, y1, x2, y2)) {
            marke = schnittmarke = objektfangbar(i);
            if (werkzeug == wzAuswahlverschieben && markierungen[k] == 1)
                marke = 0;
        }
    } else if (typ != otGruppenanfang && typ != otGruppenende) {
        const std::uint8_t f = objektfangbar(i);
        marke = f;
        if ((werkzeug == wzAuswahlverschieben && markierungen[k] == 1) || typ == otText)
            marke = 0;
        if (schnittmarken && typ == otPolygon && f == 1) {
            const Tpolygondaten &d = polygonpool[poolindizes[k]];
            double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
            const int n = std::min<int>(d.punktanzahl, punktpuffergroesse);
            for (int j = 1; j <= n; ++j) {
                xmin = std::min(xmin, d.x[j]);
                xmax = std::max(xmax, d.x[j]);
                ymin = std::min(ymin, d.y[j]);
                ymax = std::max(ymax, d.y[j]);
            }
            // The extent's corners as a segment: beyond one side exactly when the extent is.
            schnittmarke = strecketrifftfangbox(xmin, ymin, xmax, ymax) ? 1 : 0;
        }
    }
    fangmarken[k] = marke;
    fangkandidaten[k] = schnittmarke;
    if (marke == 1)
        kandidaten.push_back(i);
    if (schnittmarke == 1)
        schnittkandidaten.push_back(i);
}

// The marks the last pass set, where they still stand; entries that moved since are cleared
// from the lowest moved position on.
void markenloeschen()
{
    const std::int32_t ab = raumindexverschobenab();
    const auto loeschen = [ab](zd::Nullfeld<std::uint8_t> &marken, const std::vector<std::int32_t> &gesetzt) {
        for (const std::int32_t i : gesetzt)
            if (i < ab && i <= objektanzahl)
                marken[static_cast<std::size_t>(i)] = 0;
        if (ab <= objektanzahl)
            zd::nullen(marken, static_cast<std::size_t>(ab), static_cast<std::size_t>(objektanzahl) + 1);
    };
    loeschen(fangmarken, kandidaten);
    loeschen(fangkandidaten, schnittkandidaten);
}

void kandidatenlauf(bool schnittmarken)
{
    // Lines the index leaves out lie beyond the box: their marks are 0, as the full pass would
    // leave them.
    if (!(zusatzinformationen == 0 && std::isfinite(fangboxxmin) && std::isfinite(fangboxymin) &&
          std::isfinite(fangboxxmax) && std::isfinite(fangboxymax) &&
          // Every other object is a candidate of the pass, wherever it lies.
          raumindexabfragen(fangboxxmin, fangboxymin, fangboxxmax, fangboxymax, objektanzahl, true,
                            false, pruefliste, nullptr, false))) {
        kandidaten.clear();
        schnittkandidaten.clear();
        raumindexverschobenab();
        for (std::int32_t i = 1; i <= objektanzahl; ++i)
            kandidatpruefen(i, schnittmarken);
        return;
    }
    markenloeschen();
    kandidaten.clear();
    schnittkandidaten.clear();
    // The line being point-edited is stretched before it is measured.
    if (objektposition >= 1 && objektposition <= objektanzahl &&
        istlinie(objekttypen[static_cast<std::size_t>(objektposition)])) {
        const auto it = std::lower_bound(pruefliste.begin(), pruefliste.end(), objektposition);
        if (it == pruefliste.end() || *it != objektposition)
            pruefliste.insert(it, objektposition);
    }
    for (const std::int32_t i : pruefliste)
        kandidatpruefen(i, schnittmarken);
}

void punktederbemassung(const Suche &s, std::int32_t i)
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(i, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    regelp(s, sx(x1), sy(y1));
    regelp(s, sx(x2), sy(y2));
    if (art > 11) {
        regelp(s, sx(x3), sy(y2));
        regelp(s, sx(x4), sy(y2));
    }
}

// Edges, then points, of one candidate object.
void objektfangen(const Suche &s, std::int32_t i)
{
    const std::uint8_t typ = getobjekttyp(i);
    const bool linie = istlinie(typ);
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    if (linie)
        liniensegment(i, lx1, ly1, lx2, ly2);

    double cx = 0, cy = 0, rx = 0, ry = 0;
    float a0 = 0, a1 = 0, rho = 0;
    if (typ == otBogen)
        getbogen(i, cx, cy, rx, ry, a0, a1, rho);
    const double wa = zd::roundHalfEven(a0), wb = zd::roundHalfEven(a1);

    double b1x = 0, b1y = 0, b2x = 0, b2y = 0, b3x = 0, b3y = 0;
    if (typ == otBitmap)
        getbitmapeckpunkte(i, b1x, b1y, b2x, b2y, b3x, b3y);
    const double b4x = b2x - b1x + b3x, b4y = b2y - b1y + b3y;

    int n = 0;
    if (typ == otPolygon || typ == otSpline || typ == otVerlauf)
        n = polygonholen2(i);

    if (fangkanten == 1) {
        if (linie) {
            const double ax = sx(lx1), ay = sy(ly1), bx = sx(lx2), by = sy(ly2);
            if (regele(s, ax, ay, bx, by)) {
                fangkantex1 = ax;
                fangkantey1 = ay;
                fangkantex2 = bx;
                fangkantey2 = by;
                fangkantefussx = *s.x;
                fangkantefussy = *s.y;
            }
        } else if (typ == otBogen) {
            if (fangringtest(cx, cy, rx, ry, s.xw, s.yw)) {
                // Counted steps: a sweep never exceeds a full turn, whatever the stored angles.
                for (int k = 0; k <= 360; ++k) {
                    double px, py;
                    bogenpunkt(cx, cy, rx, ry, wa + k, rho, px, py);
                    regell(s, sx(px), sy(py));
                    if (!(wa + k + 1 < wb))
                        break;
                }
            }
        } else if (typ == otBitmap) {
            regelewelt(s, b1x, b1y, b2x, b2y);
            regelewelt(s, b2x, b2y, b4x, b4y);
            regelewelt(s, b3x, b3y, b4x, b4y);
            regelewelt(s, b3x, b3y, b1x, b1y);
        } else if (typ == otPolygon || typ == otVerlauf) {
            bool kanten = true;
            if (typ == otVerlauf) {
                std::uint8_t art = 0, o1 = 0, o2 = 0;
                getverlaufsart(i, art, o1, o2);
                kanten = art != 4;
            }
            if (kanten)
                for (int j = 1; j < n; ++j)
                    regelewelt(s, modulpunktex[j], modulpunktey[j], modulpunktex[j + 1],
                               modulpunktey[j + 1]);
        }
    }

    if (!linie || (fangendpunkte == 0 && fangmittelpunkte == 0)) {
        switch (typ) {
        case otBemassung:
            if (fangendpunkte == 1)
                punktederbemassung(s, i);
            break;
        case otBitmap:
            if (fangendpunkte == 1) {
                regelp(s, sx(b1x), sy(b1y));
                regelp(s, sx(b2x), sy(b2y));
                regelp(s, sx(b3x), sy(b3y));
                regelp(s, sx(b4x), sy(b4y));
            }
            break;
        case otBogen: {
            double px, py;
            if (fangendpunkte == 1 && a0 + 360 != a1) {
                bogenpunkt(cx, cy, rx, ry, a0, rho, px, py);
                regelp(s, sx(px), sy(py));
                bogenpunkt(cx, cy, rx, ry, a1, rho, px, py);
                regelp(s, sx(px), sy(py));
            }
            if (fangmittelpunkte == 1)
                regelp(s, sx(cx), sy(cy));
            if (fangquadrantenpunkte == 1) {
                for (int k = 0; k <= 4; ++k) {
                    bogenpunkt(cx, cy, rx, ry, wa + 90.0 * k, rho, px, py);
                    regelp(s, sx(px), sy(py));
                    if (!(wa + 90.0 * (k + 1) < wb))
                        break;
                }
            }
            break;
        }
        case otPolygon:
        case otSpline:
        case otVerlauf:
            if (fangendpunkte == 1)
                for (int j = 1; j <= n; ++j)
                    regelp(s, sx(modulpunktex[j]), sy(modulpunktey[j]));
            break;
        case otBezier:
            if (fangendpunkte == 1) {
                double x1, y1, x2, y2, x3, y3, x4, y4;
                getbezier(i, x1, y1, x2, y2, x3, y3, x4, y4);
                regelp(s, sx(x1), sy(y1));
                regelp(s, sx(x4), sy(y4));
            }
            break;
        default:
            break;
        }
    } else {
        if (fangendpunkte == 1) {
            regelp(s, sx(lx1), sy(ly1));
            regelp(s, sx(lx2), sy(ly2));
        }
        if (fangmittelpunkte == 1)
            regelp(s, sx((lx1 + lx2) / 2), sy((ly1 + ly2) / 2));
    }
    if (typ == otPolygon && fangmittelpunkte == 1)
        for (int j = 1; j < n; ++j)
            regelp(s, sx((modulpunktex[j] + modulpunktex[j + 1]) / 2),
                   sy((modulpunktey[j] + modulpunktey[j + 1]) / 2));
}

// The sheet's edges and then the frame's, in the order top, left, bottom, right.
void blattkanten(const Suche &s)
{
    const double L = blattlinks, T = blattoben, W = blattbreite, H = blatthoehe;
    regelewelt(s, L, T, L + W, T);
    regelewelt(s, L, T, L, T + H);
    regelewelt(s, L, T + H, L + W, T + H);
    regelewelt(s, L + W, T, L + W, T + H);
    const Rahmen f = zeichenrahmen();
    regelewelt(s, f.l, f.t, f.r, f.t);
    regelewelt(s, f.l, f.t, f.l, f.b);
    regelewelt(s, f.l, f.b, f.r, f.b);
    regelewelt(s, f.r, f.t, f.r, f.b);
}

void blattecken(const Suche &s)
{
    const double L = blattlinks, T = blattoben, W = blattbreite, H = blatthoehe;
    regelw(s, L, T);
    regelw(s, L + W, T);
    regelw(s, L, T + H);
    regelw(s, L + W, T + H);
    const Rahmen f = zeichenrahmen();
    regelw(s, f.l, f.t);
    regelw(s, f.r, f.t);
    regelw(s, f.l, f.b);
    regelw(s, f.r, f.b);
}

double referenzx() { return drehpunktx - bildversatzx / zoomfaktor; }
double referenzy() { return drehpunkty - bildversatzy / zoomfaktor; }

void rasterfangen(const Suche &s)
{
    const double gx = rasterabstand / zoomfaktor, gy = yrasterabstand / zoomfaktor;
    if (gx > 1 && gy > 1) {
        const double ox = sx(referenzpunktx), oy = sy(referenzpunkty);
        double px, py;
        if (rasterwinkel == 0) {
            px = ox + aufschrittrunden(s.X - ox, gx);
            py = oy + aufschrittrunden(s.Y - oy, gy);
        } else {
            const float a = static_cast<float>(rasterwinkel);
            const double c = cosinusgrad(a), si = sinusgrad(a);
            const double dx = s.X - ox, dy = s.Y - oy;
            const double u = aufschrittrunden(dx * c - dy * si, gx);
            const double v = aufschrittrunden(dx * si + dy * c, gy);
            px = ox + u * c + v * si;
            py = oy - u * si + v * c;
        }
        const double d = std::hypot(px - s.X, py - s.Y);
        if (d < fangabstand) {
            fangabstand = d;
            *s.x = px;
            *s.y = py;
        }
    }
    const double rx = referenzx(), ry = referenzy();
    if (std::isfinite(rx) && std::isfinite(ry))
        regelp(s, rx, ry);
}

void auswahlgriffe(const Suche &s)
{
    const double xm = (bereichxmin + bereichxmax) / 2, ym = (bereichymin + bereichymax) / 2;
    regelw(s, bereichxmin, bereichymin);
    regelw(s, bereichxmin, bereichymax);
    regelw(s, bereichxmax, bereichymin);
    regelw(s, bereichxmax, bereichymax);
    regelw(s, bereichxmin, ym);
    regelw(s, xm, bereichymax);
    regelw(s, xm, bereichymin);
    regelw(s, bereichxmax, ym);
    regelw(s, xm, ym);
}

bool suchelaeuft()
{
    if (fangaktiv != 1)
        return false;
    if ((werkzeug >= wzTrimmen && werkzeug <= wzKreisetrimmen) || werkzeug == wzZoom ||
        werkzeug == wzEigenschaftenuebertragen)
        return false;
    if (werkzeug == wzPfeil && auswahlvorhanden != 1 && verschiebenaktiv != 1)
        return false;
    return rastersichtbar == 1 || irgendeinmodus();
}

} // namespace

double aufschrittrunden(double v, double s)
{
    return v > 0 ? std::trunc((v + s / 2) / s) * s : std::trunc((v - s / 2) / s) * s;
}

const std::int32_t *fangkandidatenliste(std::int32_t &anzahl)
{
    anzahl = static_cast<std::int32_t>(kandidaten.size());
    return kandidaten.data();
}

const std::int32_t *schnittkandidatenliste(std::int32_t &anzahl)
{
    anzahl = static_cast<std::int32_t>(schnittkandidaten.size());
    return schnittkandidaten.data();
}

bool strecketrifftfangbox(double x1, double y1, double x2, double y2)
{
    if (y1 < fangboxymin && y2 < fangboxymin)
        return false;
    if (y1 > fangboxymax && y2 > fangboxymax)
        return false;
    if (x1 < fangboxxmin && x2 < fangboxxmin)
        return false;
    if (x1 > fangboxxmax && x2 > fangboxxmax)
        return false;
    return true;
}

bool fangringtest(double mx, double my, double rx, double ry, double xw, double yw)
{
    const double rw = fangradiusbasis * zoomfaktor;
    const double gross = std::max(rx, ry), klein = std::min(rx, ry);
    if (!(gross / zoomfaktor >= 2))
        return false;
    const double d = std::hypot(mx - xw, my - yw);
    return d >= klein - rw && d <= gross + rw;
}

std::uint8_t objektfangbar(std::int32_t i)
{
    const std::uint8_t typ = getobjekttyp(i);
    if (typ == otGruppenanfang || typ == otGruppenende)
        return 0;
    const std::int8_t schritt = geterzeugungsschritt(i);
    if (schritt < 1 || schritt > aktuellerundoschritt)
        return 0;
    const std::uint8_t L = getplanteil(i);
    const std::uint8_t S = getfolie(i);
    // Layer and sub-layer numbers beyond the tables (damaged records) read as not shown.
    const bool intabelle = L <= 250 && S <= 250;
    const std::int16_t stil = getlinienstil(i);
    const bool hilfslinie = stil >= 50 && stil <= 69;
    const bool afap = fangenafap == 1, sfap = fangensfap == 1, sfsp = fangensfsp == 1;
    const bool aktiv = L == aktivesplanteil;

    const bool fe = modulfenstersichtbar(Modulfenster::FE);
    const bool ebene = ((aktiv || hilfslinie) && (afap || sfap || sfsp)) ||
                       (L == feplanteil && fe) ||
                       (L == hlplanteil && modulfenstersichtbar(Modulfenster::GE)) ||
                       (L == akplanteil && akmodulaktiv == 1) ||
                       (L == dqplanteil && dqmodulaktiv == 1) ||
                       (L == swplanteil && swmodulaktiv == 1) ||
                       (L == fkplanteil && fkmodulaktiv == 1) ||
                       (L == bqplanteil && bqmodulaktiv == 1) ||
                       (L == leplanteil && lemodulaktiv == 1) || (allesichtbar == 1 && sfsp) ||
                       (!aktiv && planteilanzeige == 1 && sfsp) ||
                       (planteilanzeige == 2 && intabelle && planteilsichtbar[L] == 1 && sfsp);
    if (!ebene)
        return 0;

    bool antwort = (((S == aktivefolie && aktiv) || hilfslinie) && afap) ||
                   (allesichtbar == 1 && !aktiv && sfsp) || (allesichtbar == 1 && aktiv && sfap) ||
                   (intabelle &&
                    (((foliensichtbar[L][S] == 1 && folienanzeige[L] == 2) ||
                      folienanzeige[L] == 1) &&
                     aktiv && sfap)) ||
                   (intabelle &&
                    ((planteilfolien[L] == S || foliensichtbar[L][S] == 1 ||
                      folienanzeige[L] == 1) &&
                     !aktiv && sfsp));

    const bool module = fe || hlmodulaktiv == 1 || dsmodulaktiv == 1 || swmodulaktiv == 1 ||
                        bqmodulaktiv == 1 || lemodulaktiv == 1;
    if (module) {
        static const QString leer;
        const QString &name = intabelle ? foliennamen[L][S] : leer;
        auto ist = [&name](const char16_t *t) { return name == QStringView(t); };
        if (fe) {
            if (ist(u"FE-Platte") || ist(u"FE-Aussparungen"))
                antwort = true;
            else if (ist(u"FE-Dickenbereiche"))
                antwort = fanghaken.fedickenbereiche();
            else if (ist(u"FE-Bettungsbereiche"))
                antwort = fanghaken.febettungsbereiche();
        }
        if (hlmodulaktiv == 1 && (ist(u"HL-Grundriss") || ist(u"HL-Waende")))
            antwort = true;
        if (dsmodulaktiv == 1 && (ist(u"DS-Platte") || ist(u"DS-Waende")))
            antwort = true;
        if (swmodulaktiv == 1 && (ist(u"SW-Stäbe") || ist(u"SW-Auflager")))
            antwort = true;
        if (bqmodulaktiv == 1 && (ist(u"BQ-Querschnitt") || ist(u"BQ-Bewehrungspunkte")))
            antwort = true;
        if (lemodulaktiv == 1 && (ist(u"LE-Platte") || ist(u"LE-Bewehrungspunkte") ||
                                  ist(u"LE-Aussparungen") || ist(u"LE-Lasteinzug")))
            antwort = true;
    }
    if (!antwort)
        return 0;

    switch (typ) {
    case otBezier:
    case otSpline:
        if (polygonewaehlbar == 0)
            return 0;
        break;
    case otBemassung:
        if (bemassungensichtbar == 0)
            return 0;
        break;
    case otBitmap:
        if (bitmapssichtbar == 0)
            return 0;
        break;
    case otVerlauf:
        if (farbverlaeufesichtbar == 0)
            return 0;
        break;
    case otText:
        if (beschriftungensichtbar == 0)
            return 0;
        break;
    default:
        break;
    }
    if ((typ == otLinie || typ == otWandlinie) && stil >= 50 && stil <= 69 &&
        hilfsliniensichtbar == 0)
        return 0;
    if (typ == otBogen || typ == otBezier || typ == otSpline || typ == otPolygon) {
        if (stil < 0) {
            QString schraffur;
            getschraffur(i, schraffur);
            const bool versteckt =
                schraffur.isEmpty() ? flaechensichtbar == 0 : schraffurensichtbar == 0;
            if (versteckt && !(randsichtbar == 1 && getmitrand(i) != 0))
                return 0;
        } else if (stil > 0 && liniensichtbar == 0) {
            return 0;
        }
    }
    return 1;
}

void fangpunktsuchen(std::int32_t X, std::int32_t Y, double &x, double &y)
{
    fanggefunden = 0;
    fangstartzeit = zd::uhr::jetztMs();
    const QPoint maus = fangmausposition();
    fangstartmausx = maus.x();
    fangstartmausy = maus.y();
    const double r = fangradiusbasis;
    fangradiuswelt = r * zoomfaktor;

    if (!suchelaeuft()) {
        x = X;
        y = Y;
        if (linealsichtbar == 1 && fangaktiv == 1 && !(werkzeug >= wzPfeil && werkzeug <= wzKreisetrimmen) &&
            werkzeug != wzZoom && linealschritt > 0) {
            double s = linealschritt;
            while (s > 10)
                s /= 10;
            const double ox = sx(nullpunktx), oy = sy(nullpunkty);
            x = ox + aufschrittrunden(X - ox, s);
            y = oy + aufschrittrunden(Y - oy, s);
        }
        fangabstand = 0;
        fangbeschraenken(x, y);
        return;
    }

    Suche s{static_cast<double>(X), static_cast<double>(Y), r, X * zoomfaktor + bildversatzx,
            Y * zoomfaktor + bildversatzy, &x, &y};
    fangabstand = keiner;
    if (irgendeinmodus()) {
        fangboxxmin = s.xw - r * zoomfaktor;
        fangboxxmax = s.xw + r * zoomfaktor;
        fangboxymin = s.yw - r * zoomfaktor;
        fangboxymax = s.yw + r * zoomfaktor;
        kandidatenlauf(polygonsuche());

        if (fangendpunkte == 1 || fangmittelpunkte == 1 || fangquadrantenpunkte == 1 ||
            fangkanten == 1) {
            if (layoutmodus == 1 && blattrand == 1 && fangkanten == 1)
                blattkanten(s);
            if (fangendpunkte == 1 &&
                (werkzeug == wzPolygonzug || werkzeug == wzFlaechenpolygon || (fkmodulaktiv == 1 && fkeingabeart > 1)))
                for (int j = 1; j <= punktanzahl; ++j)
                    regelp(s, punktex[j], punktey[j]);
            for (const std::int32_t i : kandidaten)
                if (fangmarken[static_cast<std::size_t>(i)] == 1)
                    objektfangen(s, i);
        }
        if (fangschnittll == 1 || fangschnittlk == 1 || fangschnittkk == 1 ||
            fangschnittlp == 1 || fangschnittpp == 1) {
            if (fangabstand != keiner)
                fangabstand *= zoomfaktor;
            if (fangschnittll == 1 || fangschnittlk == 1 || fangschnittkk == 1)
                schnittfangenkurven(x, y, s.xw, s.yw);
            if (polygonsuche())
                schnittfangenpolygone(x, y, s.xw, s.yw);
            if (fangabstand != keiner)
                fangabstand /= zoomfaktor;
        }
    }
    regelw(s, nullpunktx, nullpunkty);
    {
        const double rx = referenzx(), ry = referenzy();
        if (std::isfinite(rx) && std::isfinite(ry))
            regell(s, rx, ry);
    }
    if (layoutmodus == 1 && blattrand == 1)
        blattecken(s);
    if (rastersichtbar == 1)
        rasterfangen(s);
    if (auswahlvorhanden == 1 && werkzeug == wzPfeil)
        auswahlgriffe(s);
    if (fangabstand == keiner) {
        x = X;
        y = Y;
    } else {
        fanggefunden = 1;
    }
    fangbeschraenken(x, y);
}

