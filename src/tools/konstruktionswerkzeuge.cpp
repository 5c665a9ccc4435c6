#include "tools/konstruktionswerkzeuge.h"

#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hilfslinien.h"
#include "core/konstruktion.h"
#include "core/konstruktionszustand.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlformat.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/linienzug.h"
#include "edit/objektsuche.h"
#include "edit/suchroutinen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/dialoge.h"
#include "render/TEingabefenster.h"
#include "render/overlays.h"
#include "render/renderzustand.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "tools/figurmaschine.h"
#include "tools/kreistangenten.h"
#include "tools/linienwerkzeuge.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <vector>

double lanzahl = 1, hlanzahl = 1;

namespace {

using namespace figur;

// ---- Engine state ----
double lotpunktx = 0, lotpunkty = 0;
double versatz1x = 0, versatz1y = 0, versatz2x = 0, versatz2y = 0;
double basispunktx = 0, basispunkty = 0;
double bogenmittex = 0, bogenmittey = 0, bogenradius1 = 0, bogenradius2 = 0;
float bezugswinkel = 0, gegenwinkel = 0, achswinkel = 0;
double versatzradius1 = 0, versatzradius2 = 0, radiusdifferenz = 0;
double scheitelx = 0, scheitely = 0;
float halbierungswinkel = 0;
std::int32_t linienanzahl = 0;
double teilungsprozent = 0;
double teilungsschrittx = 0, teilungsschritty = 0;
// The first click in pixels, the hover line of the one-click guide lines, the tangent point.
double erstklickx = 0, erstklicky = 0;
bool tangentegueltig = false;

Oberflaechendienste &d() { return oberflaechendienste(); }

// Drawing coordinates of a surface pixel, and back.
double zx(double p) { return p * zoomfaktor + bildversatzx; }
double zy(double p) { return p * zoomfaktor + bildversatzy; }
double bx(double v) { return (v - bildversatzx) / zoomfaktor; }
double by(double v) { return (v - bildversatzy) / zoomfaktor; }

float richtungvon(double x1, double y1, double x2, double y2)
{
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    return a;
}

bool hilfscode(std::uint16_t w) { return w >= wzHilfsliniehorizontal; }
bool linienbezug(std::uint16_t w)
{
    switch (w) {
    case wzLot: case wzParallele: case wzParallelogrammerweitern: case wzParalleleabstand: case wzWinkel:
    case wzHilfsliniesenkrecht: case wzHilfsliniewinklig: case wzHilfslinieparallel: case wzHilfslinieparallelabstand:
        return true;
    default:
        return false;
    }
}
bool lotcode(std::uint16_t w) { return w == wzLot || w == wzWinkel || w == wzHilfsliniesenkrecht ||
                               w == wzHilfsliniewinklig; }
bool bogenbezug(std::uint16_t w) { return w == wzTangentekreis || w == wzKonzentrisch || w == wzKonzentrischabstand ||
                                  w == wzHilfsliniekonzentrisch || w == wzHilfsliniekonzentrischabstand; }
bool parallelcode(std::uint16_t w) { return w == wzParallele || w == wzHilfslinieparallel || w == wzParalleleabstand ||
                                    w == wzHilfslinieparallelabstand; }
bool konzentrisch(std::uint16_t w) { return w == wzKonzentrisch || w == wzHilfsliniekonzentrisch ||
                                    w == wzKonzentrischabstand || w == wzHilfsliniekonzentrischabstand; }
bool winkelhalbierende(std::uint16_t w) { return w == wzWinkelhalbierende || w == wzHilfsliniewinkelhalbierende; }

int klickzahl(std::uint16_t w)
{
    switch (w) {
    case wzLot: case wzParallele: case wzTangentekreis: case wzTangentezweikreise: case wzParallelogrammerweitern:
    case wzTangentialbogen: case wzKonzentrisch: case wzParalleleabstand: case wzWinkel: case wzKonzentrischabstand:
    case wzHilfsliniekonzentrisch: case wzHilfsliniekonzentrischabstand: case wzMittigelinie: case wzMittigelinielaenge:
    case wzHilfsliniemittig: case wzHilfsliniemittiglaenge:
        return 2;
    case wzHilfsliniesenkrecht: case wzHilfsliniewinklig:
        return rechtecktyp == 1 ? 1 : 2;
    case wzLinienzug:
        return 1;
    case wzHilfslinieparallel: case wzHilfslinieparallelabstand:
        return rechtecktyp == 1 ? 2 : 3;
    case wzHilfsliniewinkelhalbierende:
        return rechtecktyp == 1 ? 2 : 4;
    case wzWinkelhalbierende:
        return 4;
    default:
        return 0;
    }
}

// ---- Creation (surface pixels) ----

// A line of the construction: the drawing attributes, or the guide style given.
bool konstruktionslinie(double x1, double y1, double x2, double y2, int hilfsstilnr)
{
    const std::int32_t vorher = objektanzahl;
    if (hilfsstilnr == 0) {
        linieerzeugen(primaerfarbe, 0, x1, y1, x2, y2, 0);
    } else {
        const Hilfsattribute a(hilfsstilnr);
        linieerzeugen(hilfslinienfarbe, 0, x1, y1, x2, y2, 0);
    }
    return fertigstellen(vorher, true);
}

// The style of the code's result: 0 for a drawing tool, else the guide style.
int stilfuer(bool gerade) { return hilfscode(werkzeug) ? hilfsstil(gerade) : 0; }

bool konstruktionsbogen(double mx, double my, double r1, double r2)
{
    const std::int32_t vorher = objektanzahl;
    const double x = bx(mx), y = by(my), a = std::fabs(r1) / zoomfaktor, b = std::fabs(r2) / zoomfaktor;
    if (hilfscode(werkzeug)) {
        const Hilfsattribute h(hilfsstil(false));
        bogenerzeugen(hilfslinienfarbe, 0, x, y, a, b, bezugswinkel, gegenwinkel, achswinkel, 0);
    } else {
        bogenerzeugen(primaerfarbe, 0, x, y, a, b, bezugswinkel, gegenwinkel, achswinkel, 0);
    }
    return fertigstellen(vorher, true);
}

// ---- Picks and the blink ----

void blinkstarten()
{
    blinkstopp = 0;
    d().timer5(350);
}

// The blink ends; the bisectors stop the timer at once and show the line normally.
void blinkbeenden(bool sofort)
{
    blinkstopp = 1;
    if (sofort) {
        d().timer5(0);
        blinkstopp = 0;
        if (objektposition > 0 && objektposition <= objektanzahl)
            objektzeichnen(objektposition, true);
    }
}

bool bezugsliniewaehlen(std::int32_t X, std::int32_t Y)
{
    objektposition = 0;
    liniesuchen(X, Y, 1, objektposition);
    if (objektposition == 0)
        return false;
    getlinie(objektposition, linie1x1, linie1y1, linie1x2, linie1y2);
    hilfslinieausdehnen(objektposition, linie1x1, linie1y1, linie1x2, linie1y2);
    return true;
}

void lotpunktsetzen(double hx, double hy)
{
    lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hx, hy, lotpunktx, lotpunkty);
    referenzpunktzeichnen();
    drehpunktx = lotpunktx / zoomfaktor;
    drehpunkty = lotpunkty / zoomfaktor;
    referenzpunktzeichnen();
}

bool bogenlesen(std::int32_t p)
{
    double r1, r2;
    float s, e, a;
    getbogen(p, bogenmittex, bogenmittey, r1, r2, s, e, a);
    bogenradius1 = r1;
    bogenradius2 = r2;
    bezugswinkel = s;
    gegenwinkel = e;
    achswinkel = a;
    return true;
}

// ---- Distances ----

double massstab_s() { return wirksamermassstab != 0 ? wirksamermassstab : 1; }

// Asks for a distance in the user's unit; false when the dialog was cancelled.
bool abstanderfragen(const QString &titel, const QString &frage, double gedaechtnis)
{
    TEingabefenster *e = Eingabefenster();
    const double s = massstab_s();
    e->suchwertvon = -10000 * einheitenfaktor * s;
    e->suchwertbis = 10000 * einheitenfaktor * s;
    e->setWindowTitle(titel);
    e->Label1->setText(frage);
    e->Label2->setText(einheitenname);
    e->Edit1->setText(zd::allgemeinformat(gedaechtnis * einheitenfaktor * s, zd::systemdezimaltrennzeichen()));
    const bool ok = zd::formzeigen(*e) == QDialog::Accepted;
    eingabewert = ok ? e->eingabewert : 0;
    strgtaste = 0;
    return ok;
}

// The distance of 208 and 807 into eingabewert; false when none was given.
bool parallelabstand()
{
    const bool hilfe = werkzeug == wzHilfslinieparallelabstand;
    const double feld = hilfe ? hilfslinienabstandfeld : konstruktionsabstand;
    const double s = massstab_s();
    if (feld == 0 || strgtaste == 1) {
        if (!abstanderfragen(QStringLiteral("Abstand paralleler Linien"), QStringLiteral("Abstand zur Referenzlinie"),
                             festabstand))
            return false;
        festabstand = eingabewert / einheitenfaktor / s;
    } else {
        eingabewert = feld;
        if (hilfe)
            festabstand = feld / einheitenfaktor / s;
        else
            massstabsfaktor = feld / einheitenfaktor / s;
    }
    return eingabewert != 0;
}

// The distance of 213 and 812 into its memory; false when the dialog was cancelled.
bool bogenabstand()
{
    const bool hilfe = werkzeug == wzHilfsliniekonzentrischabstand;
    double &gedaechtnis = hilfe ? hilfslinienfestabstand : festabstand;
    const double feld = hilfe ? hilfslinienabstandfeld : konstruktionsabstand;
    const double s = massstab_s();
    if (feld != 0 && strgtaste != 1) {
        eingabewert = feld;
    } else if (!abstanderfragen(QStringLiteral("Abstand konzentrischer Bögen"), QStringLiteral("Abstand zum Referenzbogen"),
                                gedaechtnis)) {
        return false;
    }
    gedaechtnis = eingabewert / einheitenfaktor / s;
    return true;
}

// ---- Constraints ----

// Point 2 slides along the perpendicular through the foot point (200, 803, 211, 808), or along
// the ray from the foot point at the given angle (209, 804).
void lotbinden()
{
    double hx = zx(punkt2x), hy = zy(punkt2y), fx, fy;
    const std::uint16_t w = werkzeug;
    if (w == wzWinkel || w == wzHilfsliniewinklig) {
        bezugswinkel = richtungvon(linie1x1, linie1y1, linie1x2, linie1y2);
        const double a = bezugswinkel + (w == wzWinkel ? winkelvorgabe : hilfslinienwinkel);
        if (!schnittpunkt(hx, hy, hx + 100 * cosinusgrad(float(a)), hy - 100 * sinusgrad(float(a)), linie1x1, linie1y1,
                          linie1x2, linie1y2, fx, fy))
            return;
    } else {
        lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hx, hy, fx, fy);
    }
    hx -= fx - lotpunktx;
    hy -= fy - lotpunkty;
    punkt2x = bx(hx);
    punkt2y = by(hy);
}

// The point at distance |cursor - (ox, oy)| from the origin along the direction t or its
// opposite, whichever lies on the cursor's side.
void richtungbinden(double ox, double oy, float t, double &x, double &y)
{
    const double l = abst(ox, oy, x, y);
    const float c = richtungvon(ox, oy, x, y);
    const float diff = std::fabs(c - t);
    if (diff > 90 && diff < 270)
        t += 180;
    gegenwinkel = t;
    x = ox + l * cosinusgrad(t);
    y = oy - l * sinusgrad(t);
}

void parallelversatz(double hx, double hy)
{
    lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hx, hy, schnittpunktx, schnittpunkty);
    versatz1x = linie1x1 - schnittpunktx;
    versatz1y = linie1y1 - schnittpunkty;
    versatz2x = linie1x2 - schnittpunktx;
    versatz2y = linie1y2 - schnittpunkty;
}

void tangenteberechnen(double hx, double hy)
{
    tangentegueltig = abst(hx, hy, bogenmittex, bogenmittey) > bogenradius1;
    if (tangentegueltig)
        tangentenpunkt(bogenmittex, bogenmittey, bogenradius1, hx, hy, schnittpunktx, schnittpunkty);
}

// Both radii change by the amount that takes the first to laenge; the second stays >= 0.
void konzentrischeradien()
{
    radiusdifferenz = versatzradius1 - laenge;
    if (versatzradius2 - radiusdifferenz < 0) {
        radiusdifferenz = versatzradius2;
        laenge = versatzradius1 - versatzradius2;
    }
    bogenradius2 = versatzradius2 - radiusdifferenz;
}

void konzentrischberechnen(double hx, double hy)
{
    laenge = abst(bogenmittex, bogenmittey, hx, hy);
    konzentrischeradien();
}

// Count, spacing and the first division point of 210 and 806 for the segment from point 1 to
// (x, y), in pixels.
void teilungberechnen(double x, double y)
{
    const bool hilfe = werkzeug == wzHilfsliniemittig || werkzeug == wzHilfsliniemittiglaenge;
    const int n = zd::roundToInt(hilfe ? hlanzahl : lanzahl);
    linienanzahl = n;
    if (n < 2) {
        teilungsprozent = hilfe ? hilfslinienteilung : teilungsvorgabe;
    } else {
        teilungsprozent = 100.0 / (n + 1);
        if (hilfe)
            hilfslinienteilung = teilungsprozent;
    }
    teilungsschrittx = (x - punkt1x) * teilungsprozent / 100;
    teilungsschritty = (y - punkt1y) * teilungsprozent / 100;
    bezugswinkel = richtungvon(punkt1x, punkt1y, x, y);
}

QPointF teilungspunkt(int i) { return {punkt1x + teilungsschrittx * i, punkt1y + teilungsschritty * i}; }

// The full-width perpendicular through a division point.
void teilungsgerade(QPointF q, double &x1, double &y1, double &x2, double &y2)
{
    const double a = bezugswinkel + 90.0;
    x1 = q.x();
    y1 = q.y();
    x2 = x1 + 100 * cosinusgrad(float(a));
    y2 = y1 - 100 * sinusgrad(float(a));
}

void beschraenken(int n, double, double)
{
    const std::uint16_t w = werkzeug;
    if (n == 2 && ((lotcode(w) && objektposition > 0) || w == wzMittigelinielaenge || w == wzHilfsliniemittiglaenge))
        lotbinden();
    if (n == 2)
        hilfspunkt2x = zx(punkt2x), hilfspunkt2y = zy(punkt2y);
    if (n == 3 && (w == wzHilfslinieparallel || w == wzHilfslinieparallelabstand))
        richtungbinden(basispunktx, basispunkty, achswinkel, punkt3x, punkt3y);
    if (n == 3 && winkelhalbierende(w))
        richtungbinden(bx(scheitelx), by(scheitely), halbierungswinkel, punkt3x, punkt3y);
    if (n == 4 && winkelhalbierende(w))
        richtungbinden(punkt3x, punkt3y, halbierungswinkel, punkt4x, punkt4y);
}

// ---- The hover guide line of 803 and 804 with "Hilfsgeraden" ----

bool hoverlinie(double x, double y)
{
    if (!bezugsliniewaehlen(zd::roundToInt(x), zd::roundToInt(y)))
        return false;
    lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, zx(x), zy(y), lotpunktx, lotpunkty);
    bezugswinkel = richtungvon(linie1x1, linie1y1, linie1x2, linie1y2);
    punkt3x = bx(lotpunktx);
    punkt3y = by(lotpunkty);
    const double a = bezugswinkel + (werkzeug == wzHilfsliniesenkrecht ? 90.0 : hilfslinienwinkel);
    punkt4x = punkt3x + 100 * cosinusgrad(float(a));
    punkt4y = punkt3y - 100 * sinusgrad(float(a));
    return true;
}

zd::Farbe hoverfarbe()
{
    switch (zeichenfarbmodus) {
    case 0: return zd::rgbFarbe(0, 255, 255);
    case 1: return zd::rgbFarbe(255, 0, 255);
    case 2: return zd::rgbFarbe(255, 255, 0);
    default: return zd::rgbFarbe(255, 255, 255);
    }
}

// ---- Previews ----

double flaechenbreite() { return hauptzeichenflaeche ? hauptzeichenflaeche->width() : 0; }
double flaechenhoehe() { return hauptzeichenflaeche ? hauptzeichenflaeche->height() : 0; }

void gerade(double x1, double y1, double x2, double y2)
{
    linieanrechteckschneiden(0, 0, flaechenbreite(), flaechenhoehe(), x1, y1, x2, y2);
    strecke(x1, y1, x2, y2);
}

void vorschau(int n, double x, double y)
{
    xorstift();
    const std::uint16_t w = werkzeug;
    if (n == 1) {
        if ((w == wzHilfsliniesenkrecht || w == wzHilfsliniewinklig) && rechtecktyp == 1 && hoverlinie(x, y)) {
            // The reference mark goes to the foot (drawn again where it already is, it stays).
            if (drehpunktx != lotpunktx / zoomfaktor || drehpunkty != lotpunkty / zoomfaktor) {
                referenzpunktzeichnen();
                drehpunktx = lotpunktx / zoomfaktor;
                drehpunkty = lotpunkty / zoomfaktor;
                referenzpunktzeichnen();
                xorstift();
            }
            if (zd::Leinwand *c = lw())
                c->setStiftFarbe(hoverfarbe());
            gerade(punkt3x, punkt3y, punkt4x, punkt4y);
            xorstift();
        }
        return;
    }
    if (n == 2) {
        const double hx = zx(x), hy = zy(y);
        if (objektposition > 0 && (lotcode(w))) {
            schnittpunktx = lotpunktx;
            schnittpunkty = lotpunkty;
            strecke(x, y, bx(lotpunktx), by(lotpunkty));
        } else if (w == wzMittigelinielaenge || w == wzHilfsliniemittiglaenge) {
            for (int m = 0; m < linienanzahl; ++m)
                strecke(x + m * teilungsschrittx, y + m * teilungsschritty, bx(lotpunktx) + m * teilungsschrittx,
                        by(lotpunkty) + m * teilungsschritty);
        } else if (parallelcode(w) && objektposition > 0) {
            parallelversatz(hx, hy);
            strecke(bx(hx + versatz1x), by(hy + versatz1y), bx(hx + versatz2x), by(hy + versatz2y));
        } else if (w == wzParallelogrammerweitern && objektposition > 0) {
            const double vx = (linie1x2 - linie1x1) / zoomfaktor, vy = (linie1y2 - linie1y1) / zoomfaktor;
            zug({{bx(linie1x1), by(linie1y1)}, {x, y}, {x + vx, y + vy}, {bx(linie1x2), by(linie1y2)}}, false);
        } else if (w == wzTangentekreis && objektposition > 0) {
            tangenteberechnen(hx, hy);
            if (tangentegueltig)
                strecke(x, y, bx(schnittpunktx), by(schnittpunkty));
        } else if (konzentrisch(w) && objektposition > 0) {
            konzentrischberechnen(hx, hy);
            bogenlinie(bx(bogenmittex), by(bogenmittey), laenge / zoomfaktor, bogenradius2 / zoomfaktor, bezugswinkel,
                       gegenwinkel, achswinkel);
        } else if (w == wzMittigelinie || w == wzHilfsliniemittig) {
            teilungberechnen(x, y);
            strecke(punkt1x, punkt1y, x, y);
            for (int i = 1; i <= linienanzahl; ++i) {
                double x1, y1, x2, y2;
                teilungsgerade(teilungspunkt(i), x1, y1, x2, y2);
                gerade(x1, y1, x2, y2);
            }
        }
        return;
    }
    if (n == 3 && (w == wzHilfslinieparallel || w == wzHilfslinieparallelabstand))
        strecke(basispunktx, basispunkty, x, y);
    else if (n == 3 && winkelhalbierende(w))
        strecke(bx(scheitelx), by(scheitely), x, y);
    else if (n == 4 && winkelhalbierende(w))
        strecke(punkt3x, punkt3y, x, y);
}

const Regeln kRegeln = {klickzahl, vorschau, beschraenken, nullptr, nullptr};

void phase(int n)
{
    for (int i = 1; i <= 4; ++i)
        phasenflag(i) = i == n ? 1 : 0;
}

// ---- Clicks ----

// The first click: picks the reference of the tool.
void ersterklick(std::int32_t X, std::int32_t Y)
{
    const std::uint16_t w = werkzeug;
    // A typed first point keeps the line the panel click picked.
    const std::int32_t panelbezug = koordinateneingabegesperrt ? objektposition : 0;
    objektposition = 0;
    werkzeugobjekt1 = 0;
    erstklickx = punkt1x;
    erstklicky = punkt1y;
    hilfspunkt1x = zx(punkt1x);
    hilfspunkt1y = zy(punkt1y);
    phase(2);
    altepositionx = altepositiony = -1;
    xorstift();
    if ((w == wzHilfsliniesenkrecht || w == wzHilfsliniewinklig) && rechtecktyp == 1) {
        phase(1);
        if (hoverlinie(punkt1x, punkt1y)) {
            undoschritt();
            konstruktionslinie(punkt3x, punkt3y, punkt4x, punkt4y, hilfsstil(true));
        }
        return;
    }
    if (linienbezug(w)) {
        if (panelbezug > 0 && lotcode(w)) {
            objektposition = panelbezug;
        } else if (!bezugsliniewaehlen(X, Y)) {
            phase(1);
            return;
        }
        if (lotcode(w))
            lotpunktsetzen(hilfspunkt1x, hilfspunkt1y);
    } else if (winkelhalbierende(w)) {
        liniesuchen(X, Y, 1, objektposition);
        if (objektposition == 0) {
            phase(1);
            return;
        }
        blinkstarten();
    } else if (bogenbezug(w)) {
        bogensuchen(X, Y, 1, objektposition);
        const bool gefunden = objektposition > 0 && bogenlesen(objektposition);
        const bool kreis = w != wzTangentekreis || std::fabs(bogenradius2 - bogenradius1) <= 0.1;
        if (!gefunden || bogenradius1 == 0 || bogenradius2 == 0 || !kreis) {
            objektposition = 0;
            phase(1);
            return;
        }
        versatzradius1 = bogenradius1;
        versatzradius2 = bogenradius2;
    } else if (w == wzTangentezweikreise || w == wzTangentialbogen) {
        bogensuchen(X, Y, 1, objektposition);
        if (objektposition == 0) {
            phase(1);
            return;
        }
        blinkstarten();
        bogenlesen(objektposition);
    } else if (w == wzLinienzug) {
        auswahlaufheben();
        objektsuchen(X, Y, objektposition);
        if (objektposition > 0) {
            if (getobjekttyp(objektposition) == otLinie) {
                linienzugsuchen();
                auswahlvorhanden = 1;
                if (punktanzahl > 2)
                    bereichberechnen();
            } else {
                setmarkiert(objektposition, 1);
                auswahlvorhanden = 1;
                bereichberechnen();
            }
        }
        phase(1);
        return;
    }
    cursorclip(true);
}

// The second click (also the third click of 210 and 806, which happens in phase 2).
void zweiterklick(std::int32_t X, std::int32_t Y)
{
    const std::uint16_t w = werkzeug;
    beschraenken(2, X, Y);
    const double hx = hilfspunkt2x, hy = hilfspunkt2y;
    if (objektposition == 0 && w != wzMittigelinie && w != wzHilfsliniemittig && w != wzMittigelinielaenge &&
        w != wzHilfsliniemittiglaenge)
        return;
    switch (w) {
    case wzLot: case wzHilfsliniesenkrecht: case wzWinkel: case wzHilfsliniewinklig:
        undoschritt();
        konstruktionslinie(punkt2x, punkt2y, bx(lotpunktx), by(lotpunkty),
                           w == wzHilfsliniesenkrecht ? hilfsstil(rechtecktyp == 1) : stilfuer(false));
        break;
    case wzParallele: case wzHilfslinieparallel: case wzParalleleabstand: case wzHilfslinieparallelabstand: {
        parallelversatz(hx, hy);
        double nx = hx, ny = hy;
        if (w == wzParalleleabstand || w == wzHilfslinieparallelabstand) {
            if (!parallelabstand())
                return;
            const double dd = eingabewert / massstab_s() / einheitenfaktor;
            const float a = richtungvon(schnittpunktx, schnittpunkty, hx, hy);
            nx = schnittpunktx + dd * cosinusgrad(a);
            ny = schnittpunkty - dd * sinusgrad(a);
        }
        if ((w == wzHilfslinieparallel || w == wzHilfslinieparallelabstand) && rechtecktyp != 1) {
            achswinkel = richtungvon(linie1x1, linie1y1, linie1x2, linie1y2);
            basispunktx = bx(nx);
            basispunkty = by(ny);
            phase(3);
            return;
        }
        undoschritt();
        konstruktionslinie(bx(nx + versatz1x), by(ny + versatz1y), bx(nx + versatz2x), by(ny + versatz2y),
                           stilfuer(true));
        break;
    }
    case wzParallelogrammerweitern: {
        const double vx = linie1x2 - linie1x1, vy = linie1y2 - linie1y1;
        undoschritt();
        konstruktionslinie(bx(linie1x1), by(linie1y1), punkt2x, punkt2y, 0);
        konstruktionslinie(punkt2x, punkt2y, bx(hx + vx), by(hy + vy), 0);
        konstruktionslinie(bx(hx + vx), by(hy + vy), bx(linie1x2), by(linie1y2), 0);
        break;
    }
    case wzTangentekreis:
        tangenteberechnen(hx, hy);
        if (!tangentegueltig)
            break;
        undoschritt();
        konstruktionslinie(punkt2x, punkt2y, bx(schnittpunktx), by(schnittpunkty), 0);
        break;
    case wzTangentezweikreise: case wzTangentialbogen: {
        hilfspunkt2x = zx(X);
        hilfspunkt2y = zy(Y);
        blinkbeenden(false);
        werkzeugobjekt1 = 0;
        bogensuchen(X, Y, 1, werkzeugobjekt1);
        if (werkzeugobjekt1 == 0 || werkzeugobjekt1 == objektposition)
            break;
        if (w == wzTangentezweikreise) {
            tangentezweikreise();
        } else {
            undoschritt();
            const std::int32_t vorher = objektanzahl;
            if (tangentialbogen())
                fertigstellen(vorher, true);
        }
        break;
    }
    case wzKonzentrisch: case wzHilfsliniekonzentrisch:
        // A radius typed into the panel is laenge already; the helper point is the last preview's.
        if (w == wzKonzentrisch && koordinateneingabegesperrt == 1)
            konzentrischeradien();
        else
            konzentrischberechnen(hx, hy);
        undoschritt();
        konstruktionsbogen(bogenmittex, bogenmittey, laenge, bogenradius2);
        break;
    case wzKonzentrischabstand: case wzHilfsliniekonzentrischabstand: {
        konzentrischberechnen(hx, hy);
        if (!bogenabstand())
            break;
        const double dd = w == wzHilfsliniekonzentrischabstand ? hilfslinienfestabstand : festabstand;
        const bool aussen = laenge >= bogenradius1;
        laenge = aussen ? bogenradius1 + dd : bogenradius1 - dd;
        versatzradius1 += aussen ? dd : -dd;
        versatzradius2 += aussen ? dd : -dd;
        if (laenge > 0) {
            undoschritt();
            konstruktionsbogen(bogenmittex, bogenmittey, versatzradius1, versatzradius2);
        }
        versatzradius1 = bogenradius1;
        break;
    }
    case wzMittigelinie: case wzHilfsliniemittig:
        teilungberechnen(punkt2x, punkt2y);
        if (w == wzHilfsliniemittig && rechtecktyp == 1) {
            undoschritt();
            for (int i = 1; i <= linienanzahl; ++i) {
                double x1, y1, x2, y2;
                teilungsgerade(teilungspunkt(i), x1, y1, x2, y2);
                konstruktionslinie(x1, y1, x2, y2, hilfsstil(true));
            }
            break;
        }
        // The length step: the lines stand on the segment, their common length comes next.
        werkzeug = w == wzHilfsliniemittig ? wzHilfsliniemittiglaenge : wzMittigelinielaenge;
        lotpunktx = zx(teilungspunkt(1).x());
        lotpunkty = zy(teilungspunkt(1).y());
        linie1x1 = zx(punkt1x);
        linie1y1 = zy(punkt1y);
        linie1x2 = zx(punkt2x);
        linie1y2 = zy(punkt2y);
        phase(2);
        return;
    case wzMittigelinielaenge: case wzHilfsliniemittiglaenge:
        undoschritt();
        for (int m = 0; m < linienanzahl; ++m)
            konstruktionslinie(punkt2x + m * teilungsschrittx, punkt2y + m * teilungsschritty,
                               bx(lotpunktx) + m * teilungsschrittx, by(lotpunkty) + m * teilungsschritty,
                               w == wzHilfsliniemittiglaenge ? hilfsstil(rechtecktyp == 1) : 0);
        werkzeug = w == wzHilfsliniemittiglaenge ? wzHilfsliniemittig : wzMittigelinie;
        break;
    case wzWinkelhalbierende: case wzHilfsliniewinkelhalbierende: {
        werkzeugobjekt1 = 0;
        liniesuchen(X, Y, 1, werkzeugobjekt1);
        if (werkzeugobjekt1 == 0 || werkzeugobjekt1 == objektposition) {
            blinkbeenden(true);
            break;
        }
        const double p1x = zx(erstklickx), p1y = zy(erstklicky);
        hilfspunkt1x = p1x;
        hilfspunkt1y = p1y;
        hilfspunkt2x = zx(punkt2x);
        hilfspunkt2y = zy(punkt2y);
        double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
        getlinie(objektposition, a1x, a1y, a2x, a2y);
        getlinie(werkzeugobjekt1, b1x, b1y, b2x, b2y);
        if (!schnittpunkt(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, scheitelx, scheitely)) {
            blinkbeenden(true);
            break;
        }
        double f1x, f1y, f2x, f2y;
        lotfusspunkt(a1x, a1y, a2x, a2y, hilfspunkt1x, hilfspunkt1y, f1x, f1y);
        lotfusspunkt(b1x, b1y, b2x, b2y, hilfspunkt2x, hilfspunkt2y, f2x, f2y);
        bezugswinkel = richtungvon(scheitelx, scheitely, f1x, f1y);
        gegenwinkel = richtungvon(scheitelx, scheitely, f2x, f2y);
        if (bezugswinkel > 180 && gegenwinkel < 180)
            gegenwinkel += 360;
        halbierungswinkel = (bezugswinkel + gegenwinkel) / 2;
        if (w == wzHilfsliniewinkelhalbierende && rechtecktyp == 1) {
            blinkbeenden(true);
            undoschritt();
            const double sx = bx(scheitelx), sy = by(scheitely);
            konstruktionslinie(sx, sy, sx + 1000 * cosinusgrad(halbierungswinkel),
                               sy - 1000 * sinusgrad(halbierungswinkel), hilfsstil(true));
            break;
        }
        phase(3);
        return;
    }
    default:
        break;
    }
}

void klick(int n, std::int32_t X, std::int32_t Y)
{
    const int k = klickzahl(werkzeug);
    if (k == 0 || n > k)
        return;
    if (n <= 3)
        massstabberechnen();
    cursorclip(false);
    if (panelklick(kRegeln, n)) {
        // The reference line is picked at once, and the mark goes to its foot.
        if (n == 1 && lotcode(werkzeug) && bezugsliniewaehlen(X, Y))
            lotpunktsetzen(zx(punkt1x), zy(punkt1y));
        return;
    }
    sperre(n) = 0;
    if (vorschauda())
        gummiband(kRegeln, n);
    if (n == 1) {
        ersterklick(X, Y);
        return;
    }
    phase(1);
    kopierstift();
    if (n == 2) {
        zweiterklick(X, Y);
    } else if (n == 3) {
        beschraenken(3, X, Y);
        if (werkzeug == wzHilfslinieparallel || werkzeug == wzHilfslinieparallelabstand) {
            undoschritt();
            konstruktionslinie(basispunktx, basispunkty, punkt3x, punkt3y, hilfsstil(false));
        } else if (winkelhalbierende(werkzeug)) {
            phase(4);
        }
    } else if (n == 4) {
        beschraenken(4, X, Y);
        blinkbeenden(true);
        undoschritt();
        konstruktionslinie(punkt3x, punkt3y, punkt4x, punkt4y, werkzeug == wzHilfsliniewinkelhalbierende ?
                           hilfsstil(false) : 0);
    }
    xorstift();
    altepositionx = altepositiony = -1;
    if (eingabeschritt1 == 1)
        cursorclip(false);
}

void einsetzen(Werkzeugmodul &m)
{
    zeileeinsetzen(m, {konstruktionklick1, konstruktionklick2, konstruktionklick3, konstruktionklick4},
                   {konstruktionbewegen1, konstruktionbewegen2, konstruktionbewegen3, konstruktionbewegen4},
                   konstruktionabbruch, konstruktiongummibandloeschen);
}

} // namespace

void konstruktionklick1(QObject *, std::int32_t X, std::int32_t Y) { klick(1, X, Y); }
void konstruktionklick2(QObject *, std::int32_t X, std::int32_t Y) { klick(2, X, Y); }
void konstruktionklick3(QObject *, std::int32_t X, std::int32_t Y) { klick(3, X, Y); }
void konstruktionklick4(QObject *, std::int32_t X, std::int32_t Y) { klick(4, X, Y); }
void konstruktionbewegen1(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 1, X, Y); }
void konstruktionbewegen2(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 2, X, Y); }
void konstruktionbewegen3(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 3, X, Y); }
void konstruktionbewegen4(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 4, X, Y); }
void konstruktiongummiband1() { gummiband(kRegeln, 1); }
void konstruktiongummiband2() { gummiband(kRegeln, 2); }
void konstruktiongummiband3() { gummiband(kRegeln, 3); }
void konstruktiongummiband4() { gummiband(kRegeln, 4); }

void konstruktionabbruch()
{
    for (int n = 1; n <= 4; ++n)
        if (phasenflag(n) == 1)
            gummiband(kRegeln, n);
    phase(1);
    cursorclip(false);
    altepositionx = altepositiony = -1;
    blinkstopp = 1;
    if (werkzeug == wzMittigelinielaenge)
        werkzeug = wzMittigelinie;
    else if (werkzeug == wzHilfsliniemittiglaenge)
        werkzeug = wzHilfsliniemittig;
}

void konstruktiongummibandloeschen() { gummibandloeschen(kRegeln); }

void konstruktionswerkzeugeeinsetzen() { moduleinsetzersetzen(Modul::konstruktion, einsetzen); }
