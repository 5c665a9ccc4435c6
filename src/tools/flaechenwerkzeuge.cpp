#include "tools/flaechenwerkzeuge.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichnungstabellen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "styles/schraffurdialog.h"
#include "tools/figurmaschine.h"
#include "tools/linienwerkzeuge.h"
#include "core/wertesicherung.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

int flaechentransparenzstufe = 10;
QString schraffurdrehungtext = QStringLiteral("0");
double flaechenradiusfeld = 1;
QString gewaehltetextur;
QImage gewaehltetexturbild;
std::uint8_t texturskalierung = 100;
QString (*aktuellesschraffurmuster)() = schraffurdialogaktuell;

namespace {

using namespace figur;

int klickzahl(std::uint16_t w)
{
    switch (w) {
    case wzFlaechenpolygon: case wzFlaechenspline:
        return kKette;
    case wzVollkreisradius:
        return 1;
    case wzFlaechenrechteck: case wzFlaechenrechteckmittelpunkt: case wzVollkreis: case wzVollkreisdurchmesser:
    case wzFlaechenellipse: case wzFlaechenellipserechteck: case wzFlaechenvieleck:
        return 2;
    case wzRing: case wzVollkreisdreipunkte: case wzFlaechenkreisbogendreipunkte: case wzKreissegment:
    case wzFlaechenstern: case wzFlaechenparallelogramm: case wzFlaechenkonus:
        return 3;
    case wzFlaechenkreisbogen: case wzFlaechenkreisbogenuhrzeigersinn: case wzFlaechenellipsenbogen:
    case wzFlaechenellipsenbogenuhrzeigersinn: case wzRingsegment: case wzFlaechenbezier:
        return 4;
    default:
        return 0;
    }
}

bool elliptisch() { return werkzeug == wzFlaechenellipse || werkzeug == wzFlaechenellipsenbogen ||
                   werkzeug == wzFlaechenellipsenbogenuhrzeigersinn; }

// The semi-axes of the ellipse by centre 1 and point (x, y): along the turned axes.
void ellipsenradien(double x, double y)
{
    if (drehwinkel == 0) {
        radiusx = std::fabs(x - punkt1x);
        radiusy = std::fabs(y - punkt1y);
        return;
    }
    double ax, ay, bx, by, p3x, p3y;
    richtung(punkt1x, punkt1y, drehwinkel, ax, ay);
    richtung(x, y, drehwinkel - 90, bx, by);
    schnittpunkt(punkt1x, punkt1y, ax, ay, x, y, bx, by, p3x, p3y);
    radiusx = abst(x, y, p3x, p3y);
    radiusy = abst(punkt1x, punkt1y, p3x, p3y);
}

// Radius (or semi-axes) of phase 2 for the point (x, y).
void radien(double x, double y)
{
    if (elliptisch())
        ellipsenradien(x, y);
    else
        laenge = radiusx = radiusy = abst(punkt1x, punkt1y, x, y);
}

double winkel(double x, double y)
{
    float a = 0;
    winkelansicht(punkt1x, punkt1y, x, y, a);
    return a;
}

double typradius()
{
    const double m = wirksamermassstab != 0 ? wirksamermassstab : 1;
    return flaechenradiusfeld / einheitenfaktor / m / zoomfaktor;
}

int vieleckdefinitionflaeche()
{
    const int i = variantenindex(QStringLiteral("RadioGroup4"));
    return i >= 0 ? i : int(gefuelltesvieleckdefinition);
}

// The end angle of phase 4: counter-clockwise above the start, clockwise below it.
double endwinkelvon(double x, double y)
{
    double e = winkel(x, y);
    const bool uhrzeiger = werkzeug == wzFlaechenkreisbogenuhrzeigersinn || werkzeug == wzFlaechenellipsenbogenuhrzeigersinn;
    if (!uhrzeiger && e < startwinkel)
        e += 360;
    if (uhrzeiger && e > startwinkel)
        e -= 360;
    return e;
}

QPointF aufkreis(double radius, double t) { return {punkt1x + radius * cosinusgrad(float(t)), punkt1y - radius * sinusgrad(float(t))}; }

// ---- Outlines of the polygon areas ----

// The ring: the outer circle one way, the inner one back, joined at the seam.
std::vector<QPointF> ring()
{
    std::vector<QPointF> p;
    p.reserve(723);
    for (int i = 0; i <= 360; ++i)
        p.emplace_back(punkt1x + laenge * sinusgrad(float(i)), punkt1y + laenge * cosinusgrad(float(i)));
    for (int i = 360; i >= 0; --i)
        p.emplace_back(punkt1x + abstand * sinusgrad(float(i)), punkt1y + abstand * cosinusgrad(float(i)));
    p.push_back(p.front());
    return p;
}

// The ring segment from startwinkel to endwinkel in one-degree steps.
std::vector<QPointF> ringsegment()
{
    std::vector<QPointF> p;
    const double s = startwinkel, e = endwinkel;
    for (double t = s; t <= e; t += 1)
        p.push_back(aufkreis(laenge, t));
    p.push_back(aufkreis(laenge, e));
    for (double t = e; t >= s + 1; t -= 1)
        p.push_back(aufkreis(abstand, t));
    p.push_back(aufkreis(abstand, s));
    p.push_back(p.front());
    return p;
}

// The circular segment of the last three-point circle: the arc in one-degree steps and the chord.
std::vector<QPointF> segment()
{
    std::vector<QPointF> p;
    const double cx = ergebnispunktx, cy = ergebnispunkty, R = laenge;
    auto pt = [&](double t) { return QPointF(cx + R * cosinusgrad(float(t)), cy - R * sinusgrad(float(t))); };
    for (double t = startwinkel; t <= achsenwinkel; t += 1)
        p.push_back(pt(t));
    p.push_back(pt(achsenwinkel));
    p.push_back(p.front());
    return p;
}

// ---- Previews ----

Form form(std::uint16_t w)
{
    switch (w) {
    case wzFlaechenrechteck: return Form::rechteck;
    case wzFlaechenrechteckmittelpunkt: return Form::mittelrechteck;
    case wzFlaechenvieleck: return Form::vieleck;
    case wzFlaechenstern: return Form::stern;
    case wzFlaechenparallelogramm: return Form::parallelogramm;
    case wzFlaechenkonus: return Form::kegel;
    case wzFlaechenbezier: return Form::bezier;
    default: return Form::keine;
    }
}

void vorschau(int n, double x, double y)
{
    xorstift();
    const std::uint16_t w = werkzeug;
    if (formvorschau(form(w), n, x, y, vieleckdefinitionflaeche()))
        return;
    if (n == 1) {
        if (w == wzVollkreisradius) {
            laenge = typradius();
            kreislinie(x, y, laenge, laenge);
        }
        return;
    }
    if (n == 2) {
        switch (w) {
        case wzFlaechenpolygon: case wzFlaechenspline: {
            const int k = std::min<int>(punktanzahl, kKettengrenze);
            punktex[k + 1] = x;
            punktey[k + 1] = y;
            if (w == wzFlaechenspline && k >= 2) {
                splinelinie(k + 1, flaechenspline);
                break;
            }
            std::vector<QPointF> p;
            for (int i = 1; i <= k + 1; ++i)
                p.emplace_back(punktex[i], punktey[i]);
            zug(p, false);
            break;
        }
        case wzVollkreis: case wzFlaechenkreisbogen: case wzFlaechenkreisbogenuhrzeigersinn: case wzRing:
        case wzRingsegment:
            radien(x, y);
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            break;
        case wzVollkreisdurchmesser: case wzFlaechenellipserechteck:
            ergebnispunktx = (punkt1x + x) / 2;
            ergebnispunkty = (punkt1y + y) / 2;
            if (w == wzVollkreisdurchmesser) {
                laenge = radiusx = radiusy = abst(ergebnispunktx, ergebnispunkty, x, y);
            } else {
                radiusx = std::fabs(x - ergebnispunktx);
                radiusy = std::fabs(y - ergebnispunkty);
            }
            kreislinie(ergebnispunktx, ergebnispunkty, radiusx, radiusy);
            break;
        case wzFlaechenellipse: case wzFlaechenellipsenbogen: case wzFlaechenellipsenbogenuhrzeigersinn:
            radien(x, y);
            if (drehwinkel == 0)
                kreislinie(punkt1x, punkt1y, radiusx, radiusy);
            else
                bogenlinie(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
            break;
        case wzVollkreisdreipunkte: case wzFlaechenkreisbogendreipunkte:
            marker(punkt1x * zoomfaktor, punkt1y * zoomfaktor);
            break;
        case wzKreissegment:
            marker(punkt1x * zoomfaktor, punkt1y * zoomfaktor);
            xorstift();
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzFlaechenparallelogramm: case wzFlaechenkonus: {
            double fx = x, fy = y;
            if (drehwinkel != 0)
                achsenfuss(punkt1x, punkt1y, x, y, fx, fy);
            strecke(punkt1x, punkt1y, fx, fy);
            break;
        }
        default:
            break;
        }
        return;
    }
    if (n == 3) {
        switch (w) {
        case wzFlaechenkreisbogen: case wzFlaechenkreisbogenuhrzeigersinn: case wzFlaechenellipsenbogen:
        case wzFlaechenellipsenbogenuhrzeigersinn:
            startwinkel = float(winkel(x, y));
            strecke(punkt1x, punkt1y, x, y);
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
            punkt4x = punkt1x + radiusx;
            punkt4y = punkt1y;
            break;
        case wzRing:
            abstand = zd::roundHalfEven(abst(punkt1x, punkt1y, x, y));
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            kreislinie(punkt1x, punkt1y, abstand, abstand);
            break;
        case wzRingsegment:
            startwinkel = float(winkel(x, y));
            abstand = zd::roundHalfEven(abst(punkt1x, punkt1y, x, y));
            bogenlinie(punkt1x, punkt1y, laenge, laenge, startwinkel, 360, 0);
            bogenlinie(punkt1x, punkt1y, abstand, abstand, startwinkel, 360, 0);
            strecke(punkt1x, punkt1y, x, y);
            strecke(punkt1x + laenge, punkt1y, punkt1x + abstand, punkt1y);
            punkt4x = punkt1x + laenge;
            punkt4y = punkt1y;
            break;
        case wzVollkreisdreipunkte: case wzFlaechenkreisbogendreipunkte: case wzKreissegment:
            marker(punkt1x * zoomfaktor, punkt1y * zoomfaktor);
            marker(punkt2x * zoomfaktor, punkt2y * zoomfaktor);
            xorstift();
            if (w == wzKreissegment)
                dreipunktbogenvorschau(punkt1x, punkt1y, x, y, punkt2x, punkt2y);
            else
                dreipunktbogenvorschau(punkt1x, punkt1y, punkt2x, punkt2y, x, y);
            break;
        default:
            break;
        }
        return;
    }
    if (n == 4) {
        const double e = endwinkelvon(x, y), s = startwinkel;
        endwinkel = float(e);
        if (w == wzRingsegment) {
            bogenlinie(punkt1x, punkt1y, laenge, laenge, s, e, 0);
            bogenlinie(punkt1x, punkt1y, abstand, abstand, s, e, 0);
            const QPointF a = aufkreis(laenge, s), b = aufkreis(abstand, s);
            strecke(a.x(), a.y(), b.x(), b.y());
        } else if (w == wzFlaechenkreisbogen || w == wzFlaechenellipsenbogen) {
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, s, e, drehwinkel);
            strecke(punkt1x, punkt1y, punkt3x, punkt3y);
        } else {
            bogenlinie(punkt1x, punkt1y, radiusx, radiusy, e, s, drehwinkel);
            strecke(punkt1x, punkt1y, punkt3x, punkt3y);
        }
        strecke(punkt1x, punkt1y, x, y);
    }
}

void beschraenken(int n, double X, double Y)
{
    if (n == 2 && (werkzeug == wzFlaechenparallelogramm || werkzeug == wzFlaechenkonus))
        achsebinden(X, Y, punkt1x, punkt1y, punkt2x, punkt2y);
    // The typed arc angles follow the raw position while the coordinate entry is active.
    if (n >= 3 && koordinateneingabeaktiv &&
        (werkzeug == wzFlaechenkreisbogen || werkzeug == wzFlaechenellipsenbogen)) {
        phasex(n) = X;
        phasey(n) = Y;
    }
}

void weiter(int n)
{
    const std::uint16_t w = werkzeug;
    if (n == 2) {
        if (w == wzFlaechenparallelogramm || w == wzFlaechenkonus) {
            achsenfuss(punkt1x, punkt1y, punkt2x, punkt2y, punkt2x, punkt2y);
        } else if (w != wzFlaechenbezier) {
            radien(punkt2x, punkt2y);
            laenge = std::fabs(laenge);
            radiusx = std::fabs(radiusx);
            radiusy = std::fabs(radiusy);
        }
    } else if (n == 3 && w != wzFlaechenbezier) {
        startwinkel = float(winkel(punkt3x, punkt3y));
        abstand = zd::roundHalfEven(abst(punkt1x, punkt1y, punkt3x, punkt3y));
    }
}

// ---- Completion ----

// Creates the area through `erzeuger` in one undo step, with the palette's fill attributes, at
// the front or the back of the drawing order. A creator that appends nothing leaves the list as
// it was: nothing is stamped or drawn.
template <typename F>
void flaechefertig(F erzeuger)
{
    undoschritt();
    const std::int32_t n = objektanzahl;
    const bool hinten = flaechenhintergrund == 1;
    bool neu = false;
    {
        const zd::Wertesicherung stil(aktuellerlinienstil);
        aktuellerlinienstil = std::int16_t(-aktuellerlinienstil);
        if (hinten)
            objektanzahl = 0;
        const std::int32_t vorher = objektanzahl;
        erzeuger();
        neu = objektanzahl != vorher;
    }
    if (!neu) {
        objektanzahl = n;
        return;
    }
    const std::int32_t p = objektanzahl;
    flaechenattribute(p);
    setrandfarbe(p, primaerfarbe);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    if (hinten) {
        objektanzahl = n + 1;
        bereichsrefresh = 0;
        oberflaechendienste().neuzeichnen();
    } else {
        objektzeichnen(p, true);
    }
}

void polygonflaeche(const std::vector<QPointF> &p)
{
    if (p.size() < 3 || p.size() > std::size_t(punktpuffergroesse))
        return;
    for (std::size_t i = 0; i < p.size(); ++i) {
        punktex[i + 1] = p[i].x();
        punktey[i + 1] = p[i].y();
    }
    punktanzahl = std::uint16_t(p.size());
    flaechefertig([] { polygonerzeugen(sekundaerfarbe, 0); });
}

void figurflaeche(const Figur &f)
{
    std::vector<QPointF> p = f.ecken;
    if (!p.empty())
        p.push_back(p.front());
    polygonflaeche(p);
}

void bogenflaeche(double mx, double my, double rx, double ry, double von, double bis, double drehung)
{
    flaechefertig([=] {
        bogenerzeugen(sekundaerfarbe, 0, mx, my, std::fabs(rx), std::fabs(ry), float(von), float(bis), float(drehung), 0);
    });
}

void erzeugen()
{
    const std::uint16_t w = werkzeug;
    abbruchflag = 0;
    switch (w) {
    case wzFlaechenrechteck:
        figurflaeche(rechteck(punkt1x, punkt1y, punkt2x, punkt2y));
        break;
    case wzFlaechenrechteckmittelpunkt:
        figurflaeche(mittelrechteck(punkt1x, punkt1y, punkt2x, punkt2y));
        break;
    case wzFlaechenvieleck:
        figurflaeche(vieleck(punkt1x, punkt1y, punkt2x, punkt2y, vieleckdefinitionflaeche()));
        break;
    case wzVollkreis:
        laenge = radiusx = radiusy = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        bogenflaeche(punkt1x, punkt1y, laenge, laenge, 0, 360, drehwinkel);
        break;
    case wzVollkreisdurchmesser:
        ergebnispunktx = (punkt1x + punkt2x) / 2;
        ergebnispunkty = (punkt1y + punkt2y) / 2;
        laenge = abst(ergebnispunktx, ergebnispunkty, punkt2x, punkt2y);
        bogenflaeche(ergebnispunktx, ergebnispunkty, laenge, laenge, 0, 360, 0);
        punkt1x = ergebnispunktx;
        punkt1y = ergebnispunkty;
        radiusx = radiusy = laenge;
        break;
    case wzVollkreisradius:
        laenge = radiusx = radiusy = typradius();
        bogenflaeche(punkt1x, punkt1y, laenge, laenge, 0, 360, drehwinkel);
        break;
    case wzFlaechenellipse:
        ellipsenradien(punkt2x, punkt2y);
        bogenflaeche(punkt1x, punkt1y, radiusx, radiusy, 0, 360, drehwinkel);
        break;
    case wzFlaechenellipserechteck:
        ergebnispunktx = (punkt1x + punkt2x) / 2;
        ergebnispunkty = (punkt1y + punkt2y) / 2;
        radiusx = std::fabs(punkt2x - ergebnispunktx);
        radiusy = std::fabs(punkt2y - ergebnispunkty);
        bogenflaeche(ergebnispunktx, ergebnispunkty, radiusx, radiusy, 0, 360, 0);
        break;
    case wzVollkreisdreipunkte: case wzFlaechenkreisbogendreipunkte:
        if (!dreipunktkreis(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y))
            break;
        if (w == wzVollkreisdreipunkte)
            bogenflaeche(ergebnispunktx, ergebnispunkty, laenge, laenge, 0, 360, 0);
        else
            bogenflaeche(ergebnispunktx, ergebnispunkty, laenge, laenge, startwinkel, achsenwinkel, 0);
        break;
    case wzKreissegment:
        if (dreipunktkreis(punkt1x, punkt1y, punkt3x, punkt3y, punkt2x, punkt2y))
            polygonflaeche(segment());
        break;
    case wzRing:
        laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        abstand = zd::roundHalfEven(abst(punkt1x, punkt1y, punkt3x, punkt3y));
        polygonflaeche(ring());
        break;
    case wzRingsegment:
        endwinkel = float(endwinkelvon(punkt4x, punkt4y));
        polygonflaeche(ringsegment());
        break;
    case wzFlaechenkreisbogen: case wzFlaechenellipsenbogen: case wzFlaechenkreisbogenuhrzeigersinn:
    case wzFlaechenellipsenbogenuhrzeigersinn: {
        const double e = endwinkelvon(punkt4x, punkt4y);
        endwinkel = float(e);
        if (w == wzFlaechenkreisbogen || w == wzFlaechenellipsenbogen)
            bogenflaeche(punkt1x, punkt1y, radiusx, radiusy, startwinkel, e, drehwinkel);
        else
            bogenflaeche(punkt1x, punkt1y, radiusx, radiusy, e, startwinkel, drehwinkel);
        break;
    }
    case wzFlaechenbezier:
        flaechefertig([] {
            beziererzeugen(sekundaerfarbe, 0, punkt1x, punkt1y, punkt3x, punkt3y, punkt4x, punkt4y, punkt2x, punkt2y, 0);
        });
        break;
    case wzFlaechenstern:
        figurflaeche(stern(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    case wzFlaechenparallelogramm:
        figurflaeche(parallelogramm(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    case wzFlaechenkonus:
        figurflaeche(kegel(punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y));
        break;
    default:
        break;
    }
}

const Regeln kRegeln = {klickzahl, vorschau, beschraenken, weiter, erzeugen, true};

void einsetzen(Werkzeugmodul &m)
{
    zeileeinsetzen(m, {flaechenklick1, flaechenklick2, flaechenklick3, flaechenklick4},
                   {flaechenbewegen1, flaechenbewegen2, flaechenbewegen3, flaechenbewegen4}, flaechenabbruch,
                   flaechengummibandloeschen);
}

} // namespace

std::uint8_t stufentransparenz(int stufe)
{
    // 256 - 12.75 x 0 is 256, which the byte holds as 0: opaque.
    return std::uint8_t(zd::roundToInt(256 - 12.75 * stufe) & 0xFF);
}

void flaechentexturzuweisen(std::int32_t position)
{
    const QString datei = QFileInfo(gewaehltetextur).fileName();
    // Without a chosen library picture the area stays untextured.
    if ((randmodus != 5 && randmodus != 6) || datei.isEmpty() || gewaehltetexturbild.isNull()) {
        settextur(position, 0, 0, 0);
        return;
    }
    const int j = zeichnungstextur(datei, gewaehltetexturbild);
    settextur(position, std::int16_t(j + 1), texturskalierung, texturdrehwinkel);
}

void flaechenattribute(std::int32_t p)
{
    if (randmodus == 2 || randmodus == 3) {
        // Without a current pattern the area is filled plain.
        const QString muster = aktuellesschraffurmuster();
        if (!muster.isEmpty()) {
            setschraffur(p, muster);
            bool ok = false;
            const double w = schraffurdrehungtext.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            setschraffurdrehung(p, ok ? float(w) : 0.0f);
        }
    }
    setmitrand(p, randmodus == 2 || randmodus == 4 || randmodus == 6 ? 1 : 0);
    settransparenz(p, flaechenfuellart == 3 ? stufentransparenz(flaechentransparenzstufe) : 0);
    flaechentexturzuweisen(p);
}

void flaechenklick1(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 1); }
void flaechenklick2(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 2); }
void flaechenklick3(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 3); }
void flaechenklick4(QObject *, std::int32_t, std::int32_t) { klick(kRegeln, 4); }
void flaechenbewegen1(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 1, X, Y); }
void flaechenbewegen2(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 2, X, Y); }
void flaechenbewegen3(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 3, X, Y); }
void flaechenbewegen4(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 4, X, Y); }
void flaechengummiband1() { gummiband(kRegeln, 1); }
void flaechengummiband2() { gummiband(kRegeln, 2); }
void flaechengummiband3() { gummiband(kRegeln, 3); }
void flaechengummiband4() { gummiband(kRegeln, 4); }

void flaechenabbruch()
{
    for (int n = 1; n <= 4; ++n)
        if (phasenflag(n) == 1)
            gummiband(kRegeln, n);
    const bool kette = (werkzeug == wzFlaechenpolygon || werkzeug == wzFlaechenspline) && eingabeschritt2 == 1;
    if (kette && !abbruchlaeuft) {
        if (werkzeug == wzFlaechenpolygon && punktanzahl > 2) {
            flaechefertig([] { polygonerzeugen(sekundaerfarbe, 0); });
        } else if (werkzeug == wzFlaechenspline && punktanzahl > 1 && punktanzahl < punktpuffergroesse) {
            ++punktanzahl;
            punktex[punktanzahl] = punkt2x;
            punktey[punktanzahl] = punkt2y;
            flaechefertig([] {
                if (splineerzeugen(sekundaerfarbe, 0) > 0)
                    setsplineart(objektanzahl, flaechenspline);
            });
        }
    }
    if (kette)
        punktanzahl = 0;
    zurueck();
}

void flaechengummibandloeschen() { gummibandloeschen(kRegeln); }

void flaechenwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::flaechen, einsetzen);
}
