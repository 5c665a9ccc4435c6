#include "tools/linienwerkzeuge.h"
#include "tools/figurmaschine.h"
#include "tools/makropunktwarten.h"

#include "core/attributzugriff.h"
#include "core/eingabezustand.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/boegen.h"
#include "render/kurven.h"
#include "render/overlays.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"

#include <QLineEdit>
#include <QPolygon>

#include <cmath>
#include <vector>

std::uint8_t stifttransparenz = 0;
std::uint8_t erzeugenals = 0;
double eckenfeld = 6;
std::uint8_t eckenanzahl = 6;
double kreisradiusfeld = 1;
double wirksamermassstab = 100;

namespace {

using namespace figur;

Oberflaechendienste &d() { return oberflaechendienste(); }

// The two arms of the line cross for point 2 at (x, y).
void kreuzarme(double x, double y, double &a1x, double &a1y, double &a2x, double &a2y, double &b1x, double &b1y,
               double &b2x, double &b2y)
{
    double mx = punkt1x, my = punkt1y;
    if (werkzeug == wzLinienkreuzdiagonale || werkzeug == wzHilfslinienkreuzdiagonale) {
        mx = (punkt1x + x) / 2;
        my = (punkt1y + y) / 2;
    }
    if (drehwinkel == 0) {
        if (werkzeug == wzLinienkreuz || werkzeug == wzHilfslinienkreuz) {
            a1x = x, a1y = my, a2x = 2 * mx - x, a2y = my;
            b1x = mx, b1y = y, b2x = mx, b2y = 2 * my - y;
        } else {
            a1x = punkt1x, a1y = my, a2x = x, a2y = my;
            b1x = mx, b1y = punkt1y, b2x = mx, b2y = y;
        }
        return;
    }
    double p3x, p3y, p4x, p4y;
    gedrehteecken(mx, my, x, y, p3x, p3y, p4x, p4y);
    a1x = p3x, a1y = p3y, a2x = 2 * mx - p3x, a2y = 2 * my - p3y;
    b1x = p4x, b1y = p4y, b2x = 2 * mx - p4x, b2y = 2 * my - p4y;
}

// ---- Creation ----


bool figurlinie(double x1, double y1, double x2, double y2, bool enden, bool kopie, bool markieren = false)
{
    const std::int32_t vorher = objektanzahl;
    linieerzeugen(primaerfarbe, sekundaerfarbe, x1, y1, x2, y2, stifttransparenz);
    if (objektanzahl == vorher)
        return false;
    if (enden)
        setlinienenden(objektanzahl, linienanfang, linienende);
    const std::int32_t p = objektanzahl;
    fertigstellen(vorher, kopie);
    if (markieren)
        setmarkiert(p, 1);
    return true;
}

void figurerzeugen(const Figur &f)
{
    const std::size_t k = f.ecken.size();
    if (k < 2)
        return;
    if (erzeugenals == 1) {
        if (!inpuffer(f))
            return;
        const std::int32_t vorher = objektanzahl;
        polygonerzeugen(primaerfarbe, stifttransparenz);
        if (objektanzahl != vorher && stifttransparenz == 1)
            setrandfarbe(objektanzahl, sekundaerfarbe);
        fertigstellen(vorher, true);
        return;
    }
    const bool gruppe = erzeugenals == 0;
    if (gruppe)
        auswahlaufheben();
    bool etwas = false;
    for (std::size_t i = 0; i < k; ++i) {
        const QPointF &a = f.ecken[i], &b = f.ecken[(i + 1) % k];
        etwas |= figurlinie(a.x(), a.y(), b.x(), b.y(), false, i + 1 == k, gruppe);
    }
    if (gruppe && etwas) {
        auswahlvorhanden = 1;
        bereichberechnen();
        gruppenname.clear();
        makrogruppieren = 1;
        markiertegruppieren();
        auswahlaufheben();
    }
}

void bogen(double mx, double my, double rx, double ry, double von, double bis, double drehung)
{
    const std::int32_t vorher = objektanzahl;
    bogenerzeugen(primaerfarbe, sekundaerfarbe, mx, my, std::fabs(rx), std::fabs(ry), float(von), float(bis),
                  float(drehung), stifttransparenz);
    fertigstellen(vorher, true);
}


bool hilfslinie(double x1, double y1, double x2, double y2, int stil, bool enden = false)
{
    Hilfsattribute a(stil);
    const std::int32_t vorher = objektanzahl;
    linieerzeugen(hilfslinienfarbe, 0, x1, y1, x2, y2, 0);
    if (objektanzahl == vorher)
        return false;
    if (enden)
        setlinienenden(objektanzahl, linienanfang, linienende);
    return fertigstellen(vorher, true);
}

void hilfskreis(double mx, double my, double radius)
{
    Hilfsattribute a(hilfsstil(false));
    const std::int32_t vorher = objektanzahl;
    bogenerzeugen(hilfslinienfarbe, 0, mx, my, radius, radius, 0, 360, drehwinkel, 0);
    fertigstellen(vorher, true);
}

// The direction of the straight guide line of tools 800 and 801 on the surface.
void hilfsrichtung(double &dx, double &dy)
{
    const double c = werkzeug == wzHilfslinievertikal ? drehwinkel + 90.0 : drehwinkel;
    dx = cosinusgrad(float(c));
    dy = -sinusgrad(float(c));
}

// The point 2 of a finite axis guide line: on the axis through point 1.
void hilfsachsenfuss(double x, double y, double &fx, double &fy)
{
    double dx, dy;
    hilfsrichtung(dx, dy);
    lotfusspunkt(punkt1x, punkt1y, punkt1x + 100 * dx, punkt1y + 100 * dy, x, y, fx, fy);
}

double flaechenbreite() { return hauptzeichenflaeche ? hauptzeichenflaeche->width() : 0; }
double flaechenhoehe() { return hauptzeichenflaeche ? hauptzeichenflaeche->height() : 0; }

// Whether the circle of the last three-point preview exists: three points on one horizontal or
// vertical have none, and the values of an earlier position must not be created then.
bool dreipunktvorschaugueltig = false;

// ---- Multiple lines ----

// The offset of line i of the multi-line set for the segment from P to Q (to its left).
QPointF parallelversatz(int i, QPointF p, QPointF q)
{
    float a = 0;
    winkelansicht(p.x(), p.y(), q.x(), q.y(), a);
    const double m = wirksamermassstab != 0 ? wirksamermassstab : 1;
    const double dist = mehrfachlinienabstaende[i] / m / zoomfaktor;
    return {dist * cosinusgrad(a + 90.0f), -dist * sinusgrad(a + 90.0f)};
}

// Where the offsets of the segments a→b and b→c meet; b's plain offset where they are parallel
// (or run back on each other).
QPointF gehrung(int i, QPointF a, QPointF b, QPointF c)
{
    const QPointF o1 = parallelversatz(i, a, b), o2 = parallelversatz(i, b, c);
    double x = 0, y = 0;
    const QPointF a1 = a + o1, b1 = b + o1, b2 = b + o2, c2 = c + o2;
    if (schnittpunkt(a1.x(), a1.y(), b1.x(), b1.y(), b2.x(), b2.y(), c2.x(), c2.y(), x, y))
        return {x, y};
    return b1;
}

// The corners of parallel i of the chain p (at least two points), mitred; a closed chain of
// more than one segment also gets the corners on its closing segment.
std::vector<QPointF> parallelecken(int i, const std::vector<QPointF> &p, bool geschlossen)
{
    const std::size_t n = p.size();
    std::vector<QPointF> v(n);
    const bool zu = geschlossen && n > 2;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == 0)
            v[j] = zu ? gehrung(i, p[n - 1], p[0], p[1]) : p[0] + parallelversatz(i, p[0], p[1]);
        else if (j + 1 == n)
            v[j] = zu ? gehrung(i, p[j - 1], p[j], p[0]) : p[j] + parallelversatz(i, p[j - 1], p[j]);
        else
            v[j] = gehrung(i, p[j - 1], p[j], p[j + 1]);
    }
    return v;
}

// Line i of the set: pen and line style for the creator; entry 0 takes the current attributes.
struct Satzattribute {
    std::uint8_t stift = aktuellerstift;
    std::int16_t stil = aktuellerlinienstil;
    Satzattribute()
    {
        mehrfachlinienfarben[0] = primaerfarbe;
        mehrfachlinienstifte[0] = aktuellerstift;
        mehrfachlinienstilnr[0] = std::uint8_t(std::clamp<int>(aktuellerlinienstil, 0, 255));
    }
    void setzen(int i) const
    {
        aktuellerstift = mehrfachlinienstifte[i];
        aktuellerlinienstil = mehrfachlinienstilnr[i];
    }
    void zurueck() const
    {
        aktuellerstift = stift;
        aktuellerlinienstil = stil;
    }
    ~Satzattribute() { zurueck(); }
    Satzattribute(const Satzattribute &) = delete;
    Satzattribute &operator=(const Satzattribute &) = delete;
};

bool satzlinie(int i, QPointF a, QPointF b, bool gruppe)
{
    const std::int32_t vorher = objektanzahl;
    linieerzeugen(mehrfachlinienfarben[i], 0, a.x(), a.y(), b.x(), b.y(), 0);
    if (objektanzahl == vorher)
        return false;
    const std::int32_t p = objektanzahl;
    fertigstellen(vorher, false);
    if (gruppe)
        setmarkiert(p, 1);
    return true;
}

void satzgruppieren()
{
    auswahlvorhanden = 1;
    gruppenname.clear();
    bereichberechnen();
    makrogruppieren = 1;
    markiertegruppieren();
    auswahlaufheben();
}

// The preview of the multiple line or polyline over the points p.
void satzvorschau(const std::vector<QPointF> &p, bool geschlossen)
{
    if (p.size() < 2)
        return;
    if (mehrfachlinienstile[0])
        zug(p, geschlossen && p.size() > 2);
    for (int i = 1; i <= 5; ++i)
        if (mehrfachlinienstile[i])
            zug(parallelecken(i, p, geschlossen), geschlossen && p.size() > 2);
}

// The multiple line: the base line and the parallels that are on, always grouped.
void mehrfachlinieerzeugen()
{
    const Satzattribute attr;
    auswahlaufheben();
    const std::vector<QPointF> p = {{punkt1x, punkt1y}, {punkt2x, punkt2y}};
    std::int32_t letzte = 0;
    for (int i = 0; i <= 5; ++i) {
        if (!mehrfachlinienstile[i])
            continue;
        attr.setzen(i);
        const QPointF o = i == 0 ? QPointF() : parallelversatz(i, p[0], p[1]);
        if (satzlinie(i, p[0] + o, p[1] + o, true))
            letzte = objektanzahl;
        attr.zurueck();
    }
    if (letzte == 0)
        return;
    objektzeichnen(letzte, true);
    satzgruppieren();
}

// The multiple polyline from the chain in the buffers (at least one point).
void mehrfachzugerzeugen()
{
    const int n = punktanzahl;
    const bool zu = mehrfachpolygonaktiv == 1;
    const bool polygonform = erzeugenals == 1;
    const bool gruppe = erzeugenals == 0;
    const Satzattribute attr;
    auswahlaufheben();
    undoschritt();
    std::vector<QPointF> p;
    for (int k = 1; k <= n; ++k) {
        modulpunktex[k] = punktex[k];
        modulpunktey[k] = punktey[k];
        p.emplace_back(punktex[k], punktey[k]);
    }
    bool etwas = false;
    for (int i = 0; i <= 5; ++i) {
        if (!mehrfachlinienstile[i])
            continue;
        attr.setzen(i);
        const std::vector<QPointF> v = i == 0 || n < 2 ? p : parallelecken(i, p, zu);
        if (polygonform) {
            for (int k = 0; k < n; ++k) {
                punktex[k + 1] = v[std::size_t(k)].x();
                punktey[k + 1] = v[std::size_t(k)].y();
            }
            punktanzahl = std::uint16_t(n);
            if (zu) {
                punktex[n + 1] = punktex[1];
                punktey[n + 1] = punktey[1];
                punktanzahl = std::uint16_t(n + 1);
            }
            const std::int32_t vorher = objektanzahl;
            polygonerzeugen(mehrfachlinienfarben[i], 0);
            fertigstellen(vorher, true);
        } else {
            for (int k = 0; k + 1 < n; ++k)
                etwas |= satzlinie(i, v[std::size_t(k)], v[std::size_t(k + 1)], gruppe);
            if (zu && n > 2)
                etwas |= satzlinie(i, v[std::size_t(n - 1)], v[0], gruppe);
        }
        attr.zurueck();
    }
    punktanzahl = 0;
    // The lines were drawn without copying; one copy brings them all to the screen.
    if (etwas)
        objektzeichnen(objektanzahl, true);
    if (gruppe && etwas)
        satzgruppieren();
}

// ---- Per tool ----

int klickzahl(std::uint16_t w)
{
    switch (w) {
    case wzPolygonzug: case wzSpline:
        return kKette;
    case wzHilfsliniehorizontal: case wzHilfslinievertikal: case wzHilfslinienkreuz:
        return rechtecktyp == 1 ? 1 : 2;
    case wzHilfslinie: case wzHilfskreis: case wzHilfskreisdurchmesser: case wzHilfslinienkreuzdiagonale:
    case wzKoordinatensystemdrehen:
        return 2;
    case wzHilfskreisdreipunkte:
        return 3;
    case wzMarkerpunkt: case wzKreisradius: case wzHilfsmarker:
        return 1;
    case wzLinie: case wzKreis: case wzRechteck: case wzEllipse: case wzLinieachsen: case wzKreisdurchmesser:
    case wzEllipserechteck: case wzVieleck: case wzLiniemittelpunkt: case wzLinienkreuz: case wzRechteckmittelpunkt:
    case wzLinienkreuzdiagonale:
        return 2;
    case wzKreisbogendreipunkte: case wzKreisdreipunkte: case wzEllipseachse: case wzParallelogramm: case wzKonus:
    case wzStern:
        return 3;
    case wzKreisbogen: case wzEllipsenbogen: case wzBezier: case wzKreisbogenuhrzeigersinn:
    case wzEllipsenbogenuhrzeigersinn:
        return 4;
    default:
        return 0; // not built in this engine yet
    }
}

bool elliptisch() { return werkzeug == wzEllipsenbogen || werkzeug == wzEllipsenbogenuhrzeigersinn; }

// Radii of the circle or ellipse by centre 1 and point (x, y).
void radienberechnen(double x, double y)
{
    if (werkzeug == wzEllipse || elliptisch()) {
        if (drehwinkel == 0) {
            radiusx = std::fabs(x - punkt1x);
            radiusy = std::fabs(y - punkt1y);
        } else {
            double ax, ay, bx, by, p3x, p3y;
            richtung(punkt1x, punkt1y, drehwinkel, ax, ay);
            richtung(x, y, drehwinkel - 90, bx, by);
            schnittpunkt(punkt1x, punkt1y, ax, ay, x, y, bx, by, p3x, p3y);
            radiusx = abst(x, y, p3x, p3y);
            radiusy = abst(punkt1x, punkt1y, p3x, p3y);
        }
    } else {
        radiusx = radiusy = laenge = abst(punkt1x, punkt1y, x, y);
    }
}

// The angle of (x, y) seen from the centre; for the elliptic arcs winkelansicht itself measures it
// on the ellipse (the y difference scaled by radiusx / radiusy).
double bogenwinkel(double x, double y)
{
    float a = 0;
    winkelansicht(punkt1x, punkt1y, x, y, a);
    return a;
}

double typradius()
{
    const double m = wirksamermassstab != 0 ? wirksamermassstab : 1;
    return kreisradiusfeld / einheitenfaktor / m / zoomfaktor;
}

// The preview of phase n for the phase point (x, y); drawn twice at the same place it vanishes.
Form form(std::uint16_t w)
{
    switch (w) {
    case wzRechteck: return Form::rechteck;
    case wzRechteckmittelpunkt: return Form::mittelrechteck;
    case wzVieleck: return Form::vieleck;
    case wzStern: return Form::stern;
    case wzParallelogramm: return Form::parallelogramm;
    case wzKonus: return Form::kegel;
    case wzBezier: return Form::bezier;
    default: return Form::keine;
    }
}

void vorschau(int n, double x, double y)
{
    xorstift();
    const std::uint16_t w = werkzeug;
    if (formvorschau(form(w), n, x, y, vieleckdefinition))
        return;
    if (n == 1) {
        if (w == wzKreisradius) {
            laenge = typradius();
            kreislinie(x, y, laenge, laenge);
        } else if ((w == wzHilfsliniehorizontal || w == wzHilfslinievertikal) && rechtecktyp == 1) {
            double dx, dy;
            hilfsrichtung(dx, dy);
            const double l = 2 * flaechenbreite();
            strecke(x - l * dx, y - l * dy, x + l * dx, y + l * dy);
        }
        return;
    }
    if (n == 2) {
        switch (w) {
        case wzLinie: case wzKoordinatensystemdrehen:
            if (w == wzLinie && mehrfachpolygon == 1)
                satzvorschau({{punkt1x, punkt1y}, {x, y}}, false);
            else
                strecke(punkt1x, punkt1y, x, y);
            break;
        case wzHilfsliniehorizontal: case wzHilfslinievertikal: {
            double fx = x, fy = y;
            if (drehwinkel != 0)
                hilfsachsenfuss(x, y, fx, fy);
            strecke(punkt1x, punkt1y, fx, fy);
            break;
        }
        case wzHilfslinie: {
            if (rechtecktyp != 1) {
                strecke(punkt1x, punkt1y, x, y);
                break;
            }
            const double l = abst(punkt1x, punkt1y, x, y);
            if (l == 0)
                break;
            const double dx = (x - punkt1x) / l, dy = (y - punkt1y) / l;
            double x1 = punkt1x + 2000 * dx, y1 = punkt1y + 2000 * dy;
            double x2 = punkt1x - 2000 * dx, y2 = punkt1y - 2000 * dy;
            if (linieclippen(0, 0, flaechenbreite(), flaechenhoehe(), x1, y1, x2, y2))
                strecke(x1, y1, x2, y2);
            break;
        }
        case wzHilfslinienkreuz: case wzHilfslinienkreuzdiagonale: {
            if (w == wzHilfslinienkreuzdiagonale && rechtecktyp == 1 && drehwinkel == 0) {
                const double mx = (punkt1x + x) / 2, my = (punkt1y + y) / 2;
                strecke(0, my, flaechenbreite(), my);
                strecke(mx, 0, mx, flaechenhoehe());
                break;
            }
            double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
            kreuzarme(x, y, a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
            strecke(a1x, a1y, a2x, a2y);
            strecke(b1x, b1y, b2x, b2y);
            break;
        }
        case wzHilfskreis:
            laenge = radiusx = radiusy = abst(punkt1x, punkt1y, x, y);
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            break;
        case wzHilfskreisdurchmesser:
            ergebnispunktx = (punkt1x + x) / 2;
            ergebnispunkty = (punkt1y + y) / 2;
            laenge = radiusx = radiusy = abst(ergebnispunktx, ergebnispunkty, x, y);
            kreislinie(ergebnispunktx, ergebnispunkty, laenge, laenge);
            break;
        case wzHilfskreisdreipunkte:
            marker(punkt1x * zoomfaktor, punkt1y * zoomfaktor);
            break;
        case wzPolygonzug: case wzSpline: {
            // The chain so far and the segment to the cursor, which takes the next buffer place
            // without being counted.
            const int k = std::min<int>(punktanzahl, kKettengrenze);
            punktex[k + 1] = x;
            punktey[k + 1] = y;
            std::vector<QPointF> p;
            for (int i = 1; i <= k + 1; ++i)
                p.emplace_back(punktex[i], punktey[i]);
            if (w == wzPolygonzug && mehrfachpolygon == 1)
                satzvorschau(p, mehrfachpolygonaktiv == 1);
            else if (w == wzSpline && k >= 2)
                splinelinie(k + 1, linienspline);
            else
                zug(p, false);
            break;
        }
        case wzLinieachsen: {
            double fx = x, fy = y;
            if (drehwinkel != 0)
                achsenfuss(punkt1x, punkt1y, x, y, fx, fy);
            strecke(punkt1x, punkt1y, fx, fy);
            break;
        }
        case wzLiniemittelpunkt:
            strecke(x, y, 2 * punkt1x - x, 2 * punkt1y - y);
            break;
        case wzLinienkreuz: case wzLinienkreuzdiagonale: {
            double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
            kreuzarme(x, y, a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
            strecke(a1x, a1y, a2x, a2y);
            strecke(b1x, b1y, b2x, b2y);
            break;
        }
        case wzParallelogramm: case wzKonus:
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzKreis: case wzKreisbogen: case wzKreisbogenuhrzeigersinn:
            radienberechnen(x, y);
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            break;
        case wzKreisdurchmesser:
            ergebnispunktx = (punkt1x + x) / 2;
            ergebnispunkty = (punkt1y + y) / 2;
            laenge = radiusx = radiusy = abst(ergebnispunktx, ergebnispunkty, x, y);
            kreislinie(ergebnispunktx, ergebnispunkty, laenge, laenge);
            break;
        case wzEllipse: case wzEllipsenbogen: case wzEllipsenbogenuhrzeigersinn:
            radienberechnen(x, y);
            if (drehwinkel == 0)
                kreislinie(punkt1x, punkt1y, radiusx, radiusy);
            else
                bogenlinie(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
            break;
        case wzEllipserechteck:
            ergebnispunktx = (punkt1x + x) / 2;
            ergebnispunkty = (punkt1y + y) / 2;
            radiusx = std::fabs(x - ergebnispunktx);
            radiusy = std::fabs(y - ergebnispunkty);
            kreislinie(ergebnispunktx, ergebnispunkty, radiusx, radiusy);
            break;
        case wzKreisbogendreipunkte: case wzKreisdreipunkte:
            marker((punkt1x * zoomfaktor), (punkt1y * zoomfaktor));
            break;
        case wzEllipseachse: {
            float a = 0;
            winkelansicht(punkt1x, punkt1y, x, y, a);
            startwinkel = a;
            laenge = abst(punkt1x, punkt1y, x, y);
            bogenlinie(punkt1x, punkt1y, laenge, laenge / 2, 0, 360, startwinkel);
            strecke(punkt1x, punkt1y, x, y);
            break;
        }
        default:
            break;
        }
        return;
    }
    if (n == 3) {
        switch (w) {
        case wzKreisbogen: case wzEllipsenbogen: case wzKreisbogenuhrzeigersinn: case wzEllipsenbogenuhrzeigersinn:
            startwinkel = float(bogenwinkel(x, y));
            abbruchflag = 1;
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzKreisbogendreipunkte: case wzKreisdreipunkte: case wzHilfskreisdreipunkte:
            marker(punkt1x * zoomfaktor, punkt1y * zoomfaktor);
            marker(punkt2x * zoomfaktor, punkt2y * zoomfaktor);
            xorstift();
            dreipunktvorschaugueltig = dreipunktbogenvorschau(punkt1x, punkt1y, punkt2x, punkt2y, x, y);
            break;
        case wzEllipseachse: {
            double fx, fy;
            if (punkt1x == punkt2x) {
                fx = punkt1x;
                fy = y;
            } else if (punkt1y == punkt2y) {
                fx = x;
                fy = punkt1y;
            } else {
                lotfusspunkt(punkt1x, punkt1y, punkt2x, punkt2y, x, y, fx, fy);
            }
            abstand = abst(x, y, fx, fy);
            bogenlinie(punkt1x, punkt1y, laenge, abstand, 0, 360, startwinkel);
            strecke(punkt2x, punkt2y, punkt1x, punkt1y);
            strecke(punkt1x, punkt1y, punkt1x + (x - fx), punkt1y + (y - fy));
            break;
        }
        default:
            break;
        }
        return;
    }
    if (n == 4 && (w == wzKreisbogen || w == wzEllipsenbogen || w == wzKreisbogenuhrzeigersinn ||
                   w == wzEllipsenbogenuhrzeigersinn)) {
        double e = bogenwinkel(x, y);
        const double s = startwinkel;
        if (w == wzKreisbogen || w == wzEllipsenbogen) {
            if (e < s)
                e += 360;
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, s, e, drehwinkel);
        } else {
            if (e > s)
                e -= 360;
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, e, s, drehwinkel);
        }
        endwinkel = float(e);
        strecke(punkt1x, punkt1y, punkt3x, punkt3y);
        strecke(punkt1x, punkt1y, x, y);
    }
}

// The constraint of the tool on the phase point; (X, Y) is the raw cursor.
void beschraenken(int n, double X, double Y)
{
    if (n == 2 && (werkzeug == wzLinieachsen || werkzeug == wzParallelogramm || werkzeug == wzKonus))
        achsebinden(X, Y, punkt1x, punkt1y, punkt2x, punkt2y);
    // The typed arc angles follow the raw cursor while the coordinate entry is active.
    if (n >= 3 && koordinateneingabeaktiv && (werkzeug == wzKreisbogen || werkzeug == wzEllipsenbogen)) {
        phasex(n) = X;
        phasey(n) = Y;
    }
    if (n == 2 && drehwinkel == 0 && werkzeug == wzHilfsliniehorizontal)
        punkt2y = punkt1y;
    if (n == 2 && drehwinkel == 0 && werkzeug == wzHilfslinievertikal)
        punkt2x = punkt1x;
}

// The object of the tool's last click, in one undo step.
void erzeugen()
{
    const std::uint16_t w = werkzeug;
    if (w == wzKoordinatensystemdrehen) {
        // Turns the coordinate system; creates nothing and opens no undo step.
        float a = 0;
        winkelansicht(punkt1x, punkt1y, punkt2x, punkt2y, a);
        drehwinkel += a;
        if (rasterwinkelmitdrehen == 1)
            rasterwinkel = drehwinkel;
        d().neuzeichnen();
        if (d().koordinatenpanelsichtbar())
            d().koordinatenpanelinit();
        return;
    }
    undoschritt();
    switch (w) {
    case wzHilfsliniehorizontal: case wzHilfslinievertikal:
        if (rechtecktyp == 1) {
            double dx, dy;
            hilfsrichtung(dx, dy);
            hilfslinie(punkt1x, punkt1y, punkt1x + 100 * dx, punkt1y + 100 * dy, hilfsstil(true));
        } else {
            if (drehwinkel != 0)
                hilfsachsenfuss(punkt2x, punkt2y, punkt2x, punkt2y);
            hilfslinie(punkt1x, punkt1y, punkt2x, punkt2y, hilfsstil(false));
        }
        break;
    case wzHilfslinie:
        hilfslinie(punkt1x, punkt1y, punkt2x, punkt2y, hilfsstil(rechtecktyp == 1));
        break;
    case wzHilfskreis:
        laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        hilfskreis(punkt1x, punkt1y, laenge);
        break;
    case wzHilfskreisdurchmesser:
        ergebnispunktx = (punkt1x + punkt2x) / 2;
        ergebnispunkty = (punkt1y + punkt2y) / 2;
        laenge = abst(ergebnispunktx, ergebnispunkty, punkt2x, punkt2y);
        hilfskreis(ergebnispunktx, ergebnispunkty, laenge);
        break;
    case wzHilfskreisdreipunkte:
        if (!(vorschauda() && dreipunktvorschaugueltig)
            && !dreipunktkreis(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y))
            break;
        hilfskreis(ergebnispunktx, ergebnispunkty, laenge);
        break;
    case wzHilfslinienkreuz: case wzHilfslinienkreuzdiagonale:
        if (w == wzHilfslinienkreuz && rechtecktyp == 1) {
            const double d0 = drehwinkel, d90 = drehwinkel + 90.0;
            hilfslinie(punkt1x, punkt1y, punkt1x + 100 * cosinusgrad(float(d0)), punkt1y - 100 * sinusgrad(float(d0)),
                       hilfsstil(true));
            hilfslinie(punkt1x, punkt1y, punkt1x + 100 * cosinusgrad(float(d90)),
                       punkt1y - 100 * sinusgrad(float(d90)), hilfsstil(true));
        } else {
            double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
            kreuzarme(punkt2x, punkt2y, a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
            hilfslinie(a1x, a1y, a2x, a2y, hilfsstil(rechtecktyp == 1), true);
            hilfslinie(b1x, b1y, b2x, b2y, hilfsstil(rechtecktyp == 1), true);
        }
        break;
    case wzHilfsmarker: {
        Hilfsattribute a(51);
        const std::int32_t vorher = objektanzahl;
        linieerzeugen(hilfslinienfarbe, 0, punkt1x, punkt1y, punkt1x, punkt1y, 0);
        if (objektanzahl != vorher)
            setlinienenden(objektanzahl, std::uint8_t(23 + hilfsmarkergroesse), std::uint8_t(hilfsmarkertyp + 8));
        fertigstellen(vorher, true);
        break;
    }
    case wzMarkerpunkt: {
        const std::int32_t vorher = objektanzahl;
        linieerzeugen(primaerfarbe, sekundaerfarbe, punkt1x, punkt1y, punkt1x, punkt1y, stifttransparenz);
        if (objektanzahl != vorher)
            setlinienenden(objektanzahl, std::uint8_t(23 + markergroesse), std::uint8_t(markertyp - 10));
        fertigstellen(vorher, true);
        break;
    }
    case wzLinie:
        if (mehrfachpolygon == 1)
            mehrfachlinieerzeugen();
        else
            figurlinie(punkt1x, punkt1y, punkt2x, punkt2y, true, true);
        break;
    case wzLinieachsen:
        if (drehwinkel != 0)
            achsenfuss(punkt1x, punkt1y, punkt2x, punkt2y, punkt2x, punkt2y);
        figurlinie(punkt1x, punkt1y, punkt2x, punkt2y, true, true);
        break;
    case wzLiniemittelpunkt:
        punkt3x = 2 * punkt1x - punkt2x;
        punkt3y = 2 * punkt1y - punkt2y;
        figurlinie(punkt2x, punkt2y, punkt3x, punkt3y, true, true);
        break;
    case wzRechteck:
        figurerzeugen(rechteck(punkt1x, punkt1y, punkt2x, punkt2y));
        break;
    case wzRechteckmittelpunkt:
        figurerzeugen(mittelrechteck(punkt1x, punkt1y, punkt2x, punkt2y));
        break;
    case wzVieleck:
        punktanzahl = 0;
        figurerzeugen(vieleck(punkt1x, punkt1y, punkt2x, punkt2y, vieleckdefinition));
        break;
    case wzLinienkreuz: case wzLinienkreuzdiagonale: {
        double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
        kreuzarme(punkt2x, punkt2y, a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
        figurlinie(a1x, a1y, a2x, a2y, true, true);
        figurlinie(b1x, b1y, b2x, b2y, true, true);
        break;
    }
    case wzParallelogramm:
        figurerzeugen(parallelogramm(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    case wzKonus:
        figurerzeugen(kegel(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    case wzStern:
        punktanzahl = 0;
        figurerzeugen(stern(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    case wzKreis:
        laenge = radiusx = radiusy = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        bogen(punkt1x, punkt1y, laenge, laenge, 0, 360, drehwinkel);
        break;
    case wzKreisdurchmesser:
        ergebnispunktx = (punkt1x + punkt2x) / 2;
        ergebnispunkty = (punkt1y + punkt2y) / 2;
        laenge = abst(ergebnispunktx, ergebnispunkty, punkt2x, punkt2y);
        bogen(ergebnispunktx, ergebnispunkty, laenge, laenge, 0, 360, 0);
        punkt1x = ergebnispunktx;
        punkt1y = ergebnispunkty;
        radiusx = radiusy = laenge;
        break;
    case wzKreisbogendreipunkte: case wzKreisdreipunkte:
        // The circle last previewed; without a preview, the one through the clicked point.
        if (!(vorschauda() && dreipunktvorschaugueltig)
            && !dreipunktkreis(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y))
            break;
        if (w == wzKreisdreipunkte) {
            bogen(ergebnispunktx, ergebnispunkty, laenge, laenge, 0, 360, 0);
        } else {
            bogen(ergebnispunktx, ergebnispunkty, laenge, laenge, startwinkel, achsenwinkel, 0);
            endwinkel = achsenwinkel;
        }
        punkt1x = ergebnispunktx;
        punkt1y = ergebnispunkty;
        radiusx = radiusy = laenge;
        break;
    case wzEllipse:
        radienberechnen(punkt2x, punkt2y);
        bogen(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
        break;
    case wzEllipserechteck:
        ergebnispunktx = (punkt1x + punkt2x) / 2;
        ergebnispunkty = (punkt1y + punkt2y) / 2;
        radiusx = std::fabs(punkt2x - ergebnispunktx);
        radiusy = std::fabs(punkt2y - ergebnispunkty);
        bogen(ergebnispunktx, ergebnispunkty, radiusx, radiusy, 0, 360, 0);
        break;
    case wzKreisbogen: case wzEllipsenbogen: case wzKreisbogenuhrzeigersinn: case wzEllipsenbogenuhrzeigersinn: {
        abbruchflag = 0;
        double e = bogenwinkel(punkt4x, punkt4y);
        const double s = startwinkel;
        if (w == wzKreisbogen || w == wzEllipsenbogen) {
            if (e < s)
                e += 360;
            endwinkel = float(e);
            bogen(punkt1x, punkt1y, radiusx, radiusy, s, e, drehwinkel);
        } else {
            if (e > s)
                e -= 360;
            endwinkel = float(e);
            bogen(punkt1x, punkt1y, radiusx, radiusy, e, s, drehwinkel);
        }
        break;
    }
    case wzEllipseachse: {
        double fx, fy;
        if (punkt1x == punkt2x) {
            fx = punkt1x;
            fy = punkt3y;
        } else if (punkt1y == punkt2y) {
            fx = punkt3x;
            fy = punkt1y;
        } else {
            lotfusspunkt(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, fx, fy);
        }
        abstand = abst(punkt3x, punkt3y, fx, fy);
        bogen(punkt1x, punkt1y, laenge, abstand, 0, 360, startwinkel);
        break;
    }
    case wzBezier: {
        abbruchflag = 0;
        const std::int32_t vorher = objektanzahl;
        beziererzeugen(primaerfarbe, sekundaerfarbe, punkt1x, punkt1y, punkt3x, punkt3y, punkt4x, punkt4y, punkt2x,
                       punkt2y, stifttransparenz);
        fertigstellen(vorher, true);
        break;
    }
    case wzKreisradius:
        laenge = radiusx = radiusy = typradius();
        bogen(punkt1x, punkt1y, laenge, laenge, 0, 360, drehwinkel);
        break;
    default:
        break;
    }
}

// What a click that goes on to phase n + 1 keeps of its point.
void weiter(int n)
{
    const std::uint16_t w = werkzeug;
    if (n == 2) {
        if (w == wzParallelogramm || w == wzKonus)
            achsenfuss(punkt1x, punkt1y, punkt2x, punkt2y, punkt2x, punkt2y);
        else if (w == wzKreisbogen || w == wzEllipsenbogen || w == wzKreisbogenuhrzeigersinn ||
                 w == wzEllipsenbogenuhrzeigersinn) {
            radienberechnen(punkt2x, punkt2y);
            laenge = std::fabs(laenge);
            radiusx = std::fabs(radiusx);
            radiusy = std::fabs(radiusy);
        } else if (w == wzStern) {
            laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        } else if (w == wzEllipseachse) {
            float a = 0;
            winkelansicht(punkt1x, punkt1y, punkt2x, punkt2y, a);
            startwinkel = a;
            laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        } else if (w == wzBezier) {
            abbruchflag = 1;
        }
    } else if (n == 3 && w == wzBezier) {
        abbruchflag = 1;
    } else if (n == 3 && (w == wzKreisbogen || w == wzEllipsenbogen || w == wzKreisbogenuhrzeigersinn ||
                          w == wzEllipsenbogenuhrzeigersinn)) {
        startwinkel = float(bogenwinkel(punkt3x, punkt3y));
        abbruchflag = 1;
    }
}

// The plain polygon chain in the chosen creation form; the open ends carry the line ends.
void kettefertig()
{
    const int n = punktanzahl;
    undoschritt();
    if (erzeugenals == 1) {
        const std::int32_t vorher = objektanzahl;
        polygonerzeugen(primaerfarbe, stifttransparenz);
        if (objektanzahl != vorher) {
            if (stifttransparenz == 1)
                setrandfarbe(objektanzahl, sekundaerfarbe);
            setlinienenden(objektanzahl, linienanfang, linienende);
        }
        fertigstellen(vorher, true);
        return;
    }
    const bool gruppe = erzeugenals == 0;
    if (gruppe)
        auswahlaufheben();
    const std::vector<double> xs(punktex + 1, punktex + n + 1), ys(punktey + 1, punktey + n + 1);
    bool etwas = false;
    for (int k = 0; k + 1 < n; ++k) {
        const std::int32_t vorher = objektanzahl;
        linieerzeugen(primaerfarbe, sekundaerfarbe, xs[k], ys[k], xs[k + 1], ys[k + 1], stifttransparenz);
        if (objektanzahl == vorher)
            continue;
        const std::int32_t p = objektanzahl;
        // A single segment gets only the end code: the last setting wins.
        if (k + 2 == n)
            setlinienenden(p, 0, linienende);
        else if (k == 0)
            setlinienenden(p, linienanfang, 0);
        fertigstellen(vorher, k + 2 == n);
        if (gruppe)
            setmarkiert(p, 1);
        etwas = true;
    }
    punktanzahl = 0;
    if (gruppe && etwas) {
        auswahlvorhanden = 1;
        bereichberechnen();
        gruppenname.clear();
        makrogruppieren = 1;
        markiertegruppieren();
        auswahlaufheben();
    }
}

// The spline ends at the last cursor position.
void splinefertig()
{
    if (punktanzahl < punktpuffergroesse) {
        ++punktanzahl;
        punktex[punktanzahl] = punkt2x;
        punktey[punktanzahl] = punkt2y;
    }
    abbruchflag = 0;
    undoschritt();
    const std::int32_t vorher = objektanzahl;
    splineerzeugen(primaerfarbe, stifttransparenz);
    if (objektanzahl != vorher) {
        if (stifttransparenz == 1)
            setrandfarbe(objektanzahl, sekundaerfarbe);
        setsplineart(objektanzahl, linienspline);
    }
    fertigstellen(vorher, true);
}

} // namespace

bool dreipunktbogenvorschau(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!dreipunktkreis(x1, y1, x2, y2, x3, y3))
        return false;
    if (koordinateneingabegesperrt == 1)
        return true;
    const std::uint16_t w = werkzeug;
    if (w == wzKreisdreipunkte || w == wzVollkreisdreipunkte || w == wzHilfskreisdreipunkte) {
        kreislinie(ergebnispunktx, ergebnispunkty, laenge, laenge);
        return true;
    }
    abbruchflag = 1;
    bogenlinie(ergebnispunktx, ergebnispunkty, laenge, laenge, startwinkel, achsenwinkel, 0);
    if (w == wzFlaechenkreisbogendreipunkte) {
        strecke(x1, y1, ergebnispunktx, ergebnispunkty);
        strecke(ergebnispunktx, ergebnispunkty, x3, y3);
    } else if (w == wzKreissegment) {
        strecke(x1, y1, x3, y3);
    }
    return true;
}

namespace {
const Regeln kRegeln = {klickzahl, vorschau, beschraenken, weiter, erzeugen};
} // namespace

void linienklick1(QObject *, std::int32_t X, std::int32_t Y)
{
    if (werkzeug == wzMakropunkt) {
        makropunktklick(X, Y);
        return;
    }
    klick(kRegeln, 1);
}
void linienklick2(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 2); }
void linienklick3(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 3); }
void linienklick4(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 4); }
void linienbewegen1(QObject *, std::int32_t X, std::int32_t Y)
{
    // A waiting macro takes the cursor position as its point; the click snaps it.
    if (werkzeug == wzMakropunkt) {
        punkt1x = X;
        punkt1y = Y;
        d().koordinaten();
        return;
    }
    bewegen(kRegeln, 1, X, Y);
}
void linienbewegen2(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 2, X, Y); }
void linienbewegen3(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 3, X, Y); }
void linienbewegen4(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 4, X, Y); }
void liniengummiband1() { gummiband(kRegeln, 1); }
void liniengummiband2() { gummiband(kRegeln, 2); }
void liniengummiband3() { gummiband(kRegeln, 3); }
void liniengummiband4() { gummiband(kRegeln, 4); }

void linienabbruch()
{
    for (int n = 1; n <= 4; ++n)
        if (phasenflag(n) == 1)
            gummiband(kRegeln, n);
    if (werkzeug == wzMakropunkt) {
        makropunktabbruch();
        altepositionx = altepositiony = -1;
        cursorclip(false);
        return;
    }
    const bool kette = klickzahl(werkzeug) == kKette && eingabeschritt2 == 1;
    if (kette && !abbruchlaeuft) {
        if (werkzeug == wzSpline && punktanzahl > 1)
            splinefertig();
        else if (werkzeug == wzPolygonzug && mehrfachpolygon == 1 && punktanzahl >= 1)
            mehrfachzugerzeugen();
        else if (werkzeug == wzPolygonzug && mehrfachpolygon == 0 && punktanzahl >= 2)
            kettefertig();
    }
    if (kette)
        punktanzahl = 0;
    zurueck();
}

void eckenfeldgeaendert(double wert)
{
    eckenfeld = wert;
    const bool wartend = eingabeschritt2 == 1 || eingabeschritt3 == 1;
    if (wartend && vorschauda())
        gummiband(kRegeln, eingabeschritt2 == 1 ? 2 : 3);
    if (wartend)
        altepositionx = altepositiony = -1;
    eckenanzahl = std::uint8_t(zd::roundToInt(std::clamp(eckenfeld, 3.0, 99.0)));
}

void liniengummibandloeschen() { gummibandloeschen(kRegeln); }

namespace {

void einsetzen(Werkzeugmodul &m)
{
    zeileeinsetzen(m, {linienklick1, linienklick2, linienklick3, linienklick4},
                   {linienbewegen1, linienbewegen2, linienbewegen3, linienbewegen4}, linienabbruch, liniengummibandloeschen);
}

} // namespace

void linienwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::linien, einsetzen);
}
