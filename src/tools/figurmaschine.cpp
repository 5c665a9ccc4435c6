#include "tools/figurmaschine.h"

#include "core/eingabezustand.h"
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
#include "edit/drehen.h"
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
#include "tools/linienwerkzeuge.h"
#include "core/wertesicherung.h"

#include <QLineEdit>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace figur {

namespace {

Oberflaechendienste &d() { return oberflaechendienste(); }

// Curves preview through the renderer's own routines in its preview mode (thin, plain, coarse,
// the surface's XOR pen untouched), so the rubber band is the curve the object will show.
struct Vorschaumodus {
    const zd::Wertesicherung<decltype(abbruchflag)> vorher{abbruchflag};
    Vorschaumodus() { abbruchflag = 1; }
};

// The axis direction of the turned coordinate system nearest to the direction from 1 to 2, by
// 90-degree sectors centred on the axes; a boundary belongs to the higher direction.
double achsenrichtung(double x1, double y1, double x2, double y2)
{
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    const double dw = drehwinkel;
    double w = a;
    if (w < dw)
        w += 360;
    const double rel = w - dw;
    double c = dw;
    if (rel >= 45 && rel < 135)
        c = dw + 90;
    else if (rel >= 135 && rel < 225)
        c = dw + 180;
    else if (rel >= 225 && rel < 315)
        c = dw + 270;
    return c;
}

// The panel's x field of point n where the panel has one for the tool's phase: a phase whose
// point cannot be typed takes its click on the surface.
bool panelfeldsichtbar(int n)
{
    Koordinatenpanel *p = koordinatenpanel();
    if (!p)
        return false;
    QLineEdit *const felder[3] = {p->x1eingabe, p->x2eingabe, p->x3eingabe};
    return n >= 1 && n <= 3 && felder[n - 1] && felder[n - 1]->isVisibleTo(p);
}

// The panel field a late click (phase 3 or 4) waits in: x, then y of point 3.
bool spaetfeldsichtbar(int n)
{
    Koordinatenpanel *p = koordinatenpanel();
    if (!p)
        return false;
    QLineEdit *e = n == 3 ? p->x3eingabe : p->y3eingabe;
    return e && e->isVisibleTo(p);
}

// While the first point is typed, leaving the surface keeps the rubber band.
bool ersterpunktgetippt()
{
    const Koordinatenpanel *p = koordinatenpanel();
    return p && d().koordinatenpanelsichtbar()
           && ((p->x1eingabe && p->x1eingabe->hasFocus()) || (p->y1eingabe && p->y1eingabe->hasFocus()));
}

bool panelweg(const Regeln &rg, int n)
{
    if (!d().koordinatenpanelsichtbar() || koordinateneingabegesperrt ||
        (n == 2 && werkzeug == wzKoordinatensystemdrehen))
        return false;
    if (n >= 3 && rg.spaetepanelnuraktiv)
        return koordinateneingabeaktiv && spaetfeldsichtbar(n);
    return panelfeldsichtbar(n);
}

} // namespace

zd::Leinwand *lw() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

int r(double v) { return zd::roundToInt(v); }

double abst(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void xorstift()
{
    if (zd::Leinwand *c = lw()) {
        c->setStiftModus(zd::StiftModus::Xor);
        c->setPinselStil(zd::PinselStil::Clear);
        c->setStiftBreite(1);
        c->setStiftFarbe(zd::rgbFarbe(255, 255, 255));
    }
}

void kopierstift()
{
    if (zd::Leinwand *c = lw())
        c->setStiftModus(zd::StiftModus::Copy);
}

void strecke(double x1, double y1, double x2, double y2)
{
    if (zd::Leinwand *c = lw()) {
        c->moveTo(r(x1), r(y1));
        c->lineTo(r(x2), r(y2));
    }
}

void zug(const std::vector<QPointF> &p, bool geschlossen)
{
    zd::Leinwand *c = lw();
    if (!c || p.size() < 2)
        return;
    QPolygon q;
    for (const QPointF &e : p)
        q << QPoint(r(e.x()), r(e.y()));
    if (geschlossen)
        q << q.front();
    c->polyline(q);
}

void bogenlinie(double mx, double my, double rx, double ry, double von, double bis, double drehung)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    const Vorschaumodus v;
    bogenzeichnen(*c, aktuellerstift, mx, my, rx, ry, float(von), float(bis), float(drehung), 1, primaerfarbe,
                  QString(), 0, 0, 0);
}

void bezierlinie(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    {
        const Vorschaumodus v;
        bezierzeichnen(*c, aktuellerstift, x1, y1, x2, y2, x3, y3, x4, y4, 1, primaerfarbe, QString(), 0, 0, 0);
    }
    zug({{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, false);
}

void splinelinie(int n, std::uint8_t art)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    const Vorschaumodus v;
    // The renderer draws at most 1000 points and repeats the last one behind them, which in a
    // longer chain is a clicked point: it is put back.
    const int hinter = std::min(n, 1000) + 1;
    const double hx = punktex[hinter], hy = punktey[hinter];
    kurvezeichnen(*c, n, 3, aktuellerstift, 1, primaerfarbe, QString(), 0, 0, 0, art);
    punktex[hinter] = hx;
    punktey[hinter] = hy;
}

void kreislinie(double mx, double my, double rx, double ry)
{
    if (zd::Leinwand *c = lw())
        c->ellipse(r(mx - rx), r(my - ry), r(mx + rx), r(my + ry));
}

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

// ---- Geometry ----

void richtung(double x, double y, double w, double &ax, double &ay)
{
    ax = x + 100 * sinusgrad(float(w));
    ay = y + 100 * cosinusgrad(float(w));
}

void gedrehteecken(double x1, double y1, double x2, double y2, double &p3x, double &p3y, double &p4x, double &p4y)
{
    const double dw = drehwinkel;
    double ax, ay, bx, by;
    richtung(x1, y1, dw, ax, ay);
    richtung(x2, y2, dw - 90, bx, by);
    schnittpunkt(x1, y1, ax, ay, x2, y2, bx, by, p3x, p3y);
    richtung(x1, y1, dw + 90, ax, ay);
    richtung(x2, y2, dw + 180, bx, by);
    schnittpunkt(x1, y1, ax, ay, x2, y2, bx, by, p4x, p4y);
}

void achsenfuss(double x1, double y1, double x2, double y2, double &fx, double &fy)
{
    const double c = achsenrichtung(x1, y1, x2, y2);
    const double ax = x1 + 100 * cosinusgrad(float(c)), ay = y1 - 100 * sinusgrad(float(c));
    lotfusspunkt(x1, y1, ax, ay, x2, y2, fx, fy);
}

void achsebinden(double X, double Y, double x1, double y1, double &x2, double &y2)
{
    if (drehwinkel != 0)
        return;
    if (std::fabs(X - x1) <= std::fabs(Y - y1))
        x2 = x1;
    else
        y2 = y1;
}

Figur rechteck(double x1, double y1, double x2, double y2)
{
    if (drehwinkel == 0)
        return {{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}};
    double p3x, p3y, p4x, p4y;
    gedrehteecken(x1, y1, x2, y2, p3x, p3y, p4x, p4y);
    return {{{x1, y1}, {p3x, p3y}, {x2, y2}, {p4x, p4y}}};
}

Figur mittelrechteck(double x1, double y1, double x2, double y2)
{
    const double xs = 2 * x1 - x2, ys = 2 * y1 - y2;
    if (drehwinkel == 0)
        return {{{x2, y2}, {x2, ys}, {xs, ys}, {xs, y2}}};
    double p3x, p3y, p4x, p4y;
    gedrehteecken(x1, y1, x2, y2, p3x, p3y, p4x, p4y);
    double n4x = x2, n4y = y2, n3x = x2, n3y = y2;
    punktspiegeln(n4x, n4y, x1, y1, p4x, p4y);
    punktspiegeln(n3x, n3y, x1, y1, p3x, p3y);
    return {{{xs, ys}, {n3x, n3y}, {x2, y2}, {n4x, n4y}}};
}

Figur vieleck(double x1, double y1, double x2, double y2, int definition)
{
    const int n = std::max<int>(3, eckenanzahl);
    const double h = abst(x1, y1, x2, y2);
    float a0f = 0;
    winkelberechnen(x1, y1, x2, y2, a0f);
    const double a0 = a0f, halb = 180.0 / n;
    double mx = x1, my = y1, radius = h, erster = a0;
    if (definition == 1) {
        radius = h / cosinusgrad(float(halb));
        erster = a0 + halb;
    } else if (definition == 2) {
        if (n % 2 == 1) {
            radius = h / (1 + cosinusgrad(float(halb)));
            mx = x1 + radius * cosinusgrad(float(a0));
            my = y1 - radius * sinusgrad(float(a0));
            erster = a0 + halb;
        } else {
            mx = (x1 + x2) / 2;
            my = (y1 + y2) / 2;
            radius = h / 2;
        }
    }
    laenge = radiusx = radiusy = radius;
    endwinkel = float(360.0 / n);
    Figur f;
    for (int i = 0; i < n; ++i) {
        const double a = erster + i * 360.0 / n;
        startwinkel = float(a);
        f.ecken.emplace_back(mx + radius * cosinusgrad(float(a)), my - radius * sinusgrad(float(a)));
    }
    return f;
}

Figur parallelogramm(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return {{{x1, y1}, {x2, y2}, {x3, y3}, {x1 - (x2 - x3), y1 - (y2 - y3)}}};
}

Figur kegel(double x1, double y1, double x2, double y2, double x3, double y3)
{
    float a = 0;
    winkelberechnen(x1, y1, x2, y2, a);
    startwinkel = a;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double bx = mx + 100 * cosinusgrad(a + 90.0f), by = my - 100 * sinusgrad(a + 90.0f);
    double x4 = x3, y4 = y3;
    punktspiegeln(x4, y4, mx, my, bx, by);
    return {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}};
}

Figur stern(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const int n = std::max<int>(3, eckenanzahl);
    laenge = abst(x1, y1, x2, y2);
    abstand = abst(x1, y1, x3, y3);
    endwinkel = float(360.0 / n / 2);
    float a0 = 0;
    winkelansicht(x1, y1, x2, y2, a0);
    Figur f;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = a0 + i * double(endwinkel);
        const double rad = i % 2 == 1 ? abstand : laenge;
        f.ecken.emplace_back(x1 + rad * cosinusgrad(float(a)), y1 - rad * sinusgrad(float(a)));
    }
    return f;
}

bool dreipunktkreis(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!dreipunktbogenmittelpunkt(x1, y1, x2, y2, x3, y3))
        return false;
    laenge = abst(ergebnispunktx, ergebnispunkty, x1, y1);
    dreipunktbogenwinkel(x1, y1, x2, y2, x3, y3);
    if (achsenwinkel <= startwinkel)
        achsenwinkel += 360;
    return true;
}

bool inpuffer(const Figur &f)
{
    const std::size_t k = f.ecken.size();
    if (k < 2 || k + 1 > std::size_t(punktpuffergroesse))
        return false;
    for (std::size_t i = 0; i < k; ++i) {
        punktex[i + 1] = f.ecken[i].x();
        punktey[i + 1] = f.ecken[i].y();
    }
    punktex[k + 1] = f.ecken[0].x();
    punktey[k + 1] = f.ecken[0].y();
    punktanzahl = std::uint16_t(k + 1);
    return true;
}

bool formvorschau(Form f, int n, double x, double y, int definition)
{
    switch (f) {
    case Form::rechteck:
        if (n != 2)
            return false;
        zug(rechteck(punkt1x, punkt1y, x, y).ecken, true);
        return true;
    case Form::mittelrechteck:
        if (n != 2)
            return false;
        zug(mittelrechteck(punkt1x, punkt1y, x, y).ecken, true);
        return true;
    case Form::vieleck:
        if (n != 2)
            return false;
        zug(vieleck(punkt1x, punkt1y, x, y, definition).ecken, true);
        return true;
    case Form::stern:
        if (n == 2) {
            laenge = abst(punkt1x, punkt1y, x, y);
            kreislinie(punkt1x, punkt1y, laenge, laenge);
        } else if (n == 3) {
            zug(stern(punkt1x, punkt1y, punkt2x, punkt2y, x, y).ecken, true);
        }
        return n == 2 || n == 3;
    case Form::parallelogramm:
    case Form::kegel:
        if (n != 3)
            return false;
        zug((f == Form::kegel ? kegel : parallelogramm)(punkt1x, punkt1y, punkt2x, punkt2y, x, y).ecken, true);
        return true;
    case Form::bezier:
        if (n == 2) {
            strecke(punkt1x, punkt1y, x, y);
        } else if (n == 3) {
            // The symmetric S-curve: the second control point mirrors the first through the middle.
            const double mx = (punkt1x + punkt2x) / 2, my = (punkt1y + punkt2y) / 2;
            punkt4x = 2 * mx - x;
            punkt4y = 2 * my - y;
            bezierlinie(punkt1x, punkt1y, x, y, punkt4x, punkt4y, punkt2x, punkt2y);
        } else if (n == 4) {
            bezierlinie(punkt1x, punkt1y, punkt3x, punkt3y, x, y, punkt2x, punkt2y);
        }
        return n >= 2 && n <= 4;
    case Form::keine:
        break;
    }
    return false;
}

// ---- Guide objects ----

Hilfsattribute::Hilfsattribute(int neuerstil) : stift(aktuellerstift), stil(aktuellerlinienstil)
{
    aktuellerstift = 0;
    aktuellerlinienstil = std::int16_t(neuerstil);
}

Hilfsattribute::~Hilfsattribute()
{
    aktuellerstift = stift;
    aktuellerlinienstil = stil;
}

int hilfsstil(bool gerade) { return int(hilfslinienart) + (gerade ? 60 : 50); }

bool fertigstellen(std::int32_t vorher, bool kopie)
{
    if (objektanzahl == vorher)
        return false;
    const std::int32_t p = objektanzahl;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    objektzeichnen(p, kopie);
    return true;
}

// ---- The handler scheme ----

double &phasex(int n)
{
    static double *const p[4] = {&punkt1x, &punkt2x, &punkt3x, &punkt4x};
    return *p[n - 1];
}
double &phasey(int n)
{
    static double *const p[4] = {&punkt1y, &punkt2y, &punkt3y, &punkt4y};
    return *p[n - 1];
}
std::uint8_t &phasenflag(int n)
{
    static std::uint8_t *const p[5] = {&eingabeschritt1, &eingabeschritt2, &eingabeschritt3, &eingabeschritt4,
                                       &eingabeschritt5};
    return *p[n - 1];
}
std::uint8_t &sperre(int n)
{
    static std::uint8_t *const p[5] = {&eingabesperre1, &eingabesperre2, &eingabesperre3, &eingabesperre4,
                                       &eingabesperre5};
    return *p[n - 1];
}

void massstabberechnen()
{
    const double m = aktivesplanteil >= 1 && aktivesplanteil <= 250 ? planteilmassstaebe[aktivesplanteil] : 0;
    wirksamermassstab = m != 0 ? m : massstab;
}

bool vorschauda() { return altepositionx != -1 || altepositiony != -1; }

void gummiband(const Regeln &rg, int n)
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
        rg.vorschau(n, altepositionx, altepositiony);
        zeigen();
    }
}

void bewegen(const Regeln &rg, int n, std::int32_t X, std::int32_t Y)
{
    const int k = rg.klickzahl(werkzeug);
    if (k == 0 || (n > 1 && n > k))
        return;
    if (n <= 2)
        massstabberechnen();
    if (n == 1)
        d().koordinaten();
    if (!koordinateneingabeaktiv) {
        double x = X, y = Y;
        fangpunktsuchen(X, Y, x, y);
        phasex(n) = x;
        phasey(n) = y;
    }
    if (rg.beschraenken)
        rg.beschraenken(n, X, Y);
    if (vorschauda())
        gummiband(rg, n);
    if (!leerpanelaktiv)
        cursorclip(true);
    const QPoint c = fangmausposition();
    const QRect f = d().flaecheaufbildschirm();
    if (f.isValid()
        && (c.x() <= f.left() || c.y() <= f.top() || c.x() >= f.left() + f.width() - 1
            || c.y() >= f.top() + f.height() - 1)) {
        if (n == 1 && !ersterpunktgetippt()) {
            altepositionx = altepositiony = -1;
            cursorclip(false);
            zeigen();
            return;
        }
        if (n > 1)
            cursorclip(false);
    }
    fadenkreuzzeichnen(r(phasex(n)), r(phasey(n)));
    rg.vorschau(n, phasex(n), phasey(n));
    if (n >= 2)
        d().koordinaten();
    altepositionx = phasex(n);
    altepositiony = phasey(n);
    zeigen();
}

bool panelklick(const Regeln &rg, int n)
{
    if (!panelweg(rg, n))
        return false;
    referenzpunktzeichnen();
    drehpunktx = phasex(n) + bildversatzx / zoomfaktor;
    drehpunkty = phasey(n) + bildversatzy / zoomfaktor;
    referenzpunktzeichnen();
    statusanzeigeaktualisieren();
    sperre(n) = 1;
    d().koordinatenpanelinit();
    return true;
}

void klick(const Regeln &rg, int n)
{
    const int k = rg.klickzahl(werkzeug);
    if (k == 0 || (n > 1 && n > k))
        return;
    if (n <= 3)
        massstabberechnen();
    if (n == 2 && punkt1x == punkt2x && punkt1y == punkt2y)
        return;
    if (n == 1)
        eckenanzahl = std::uint8_t(zd::roundToInt(std::clamp(eckenfeld, 3.0, 99.0)));
    cursorclip(false);
    if (!panelklick(rg, n)) {
        sperre(n) = 0;
        if (vorschauda())
            gummiband(rg, n);
        if (n == 1) {
            if (k == kKette) {
                punktanzahl = 1;
                punktex[1] = punkt1x;
                punktey[1] = punkt1y;
            }
            if (k == 1) {
                rg.erzeugen();
                altepositionx = altepositiony = -1;
                cursorclip(false);
            } else {
                eingabeschritt2 = 1;
                eingabeschritt1 = 0;
                altepositionx = altepositiony = -1;
                xorstift();
                cursorclip(true);
            }
        } else if (k == kKette) {
            if (punktanzahl < kKettengrenze) {
                ++punktanzahl;
                punktex[punktanzahl] = punkt2x;
                punktey[punktanzahl] = punkt2y;
                punkt1x = punkt2x;
                punkt1y = punkt2y;
            }
            xorstift();
            altepositionx = altepositiony = -1;
        } else if (n < k) {
            if (rg.weiter)
                rg.weiter(n);
            phasenflag(n) = 0;
            phasenflag(n + 1) = 1;
            xorstift();
            altepositionx = altepositiony = -1;
        } else {
            ersterschritt();
            kopierstift();
            rg.erzeugen();
            altepositionx = altepositiony = -1;
            xorstift();
            cursorclip(false);
        }
    }
    if (n <= 2) {
        erstpunktx = punkt1x;
        erstpunkty = punkt1y;
    }
}

void gummibandloeschen(const Regeln &rg)
{
    for (int n = 1; n <= 4; ++n)
        if (phasenflag(n) == 1)
            gummiband(rg, n);
    altepositionx = altepositiony = -1;
}

void zurueck()
{
    abbruchflag = 0;
    ersterschritt();
    altepositionx = altepositiony = -1;
    cursorclip(false);
    if (d().koordinatenpanelsichtbar()) {
        for (int n = 1; n <= 5; ++n)
            sperre(n) = 0;
        d().koordinatenpanelinit();
    }
}

void zeileeinsetzen(Werkzeugmodul &m, const Phasenhandler (&klicks)[4], const Phasenhandler (&bewegungen)[4],
                    void (*abbruch)(), void (*loeschen)())
{
    for (std::size_t i = 0; i < 4; ++i) {
        const Phasenhandler k = klicks[i], b = bewegungen[i];
        if (!k || !b)
            continue; // a phase the engine does not have keeps the least handler
        m.klick[i] = [k](QObject *s, double x, double y) { k(s, zd::roundToInt(x), zd::roundToInt(y)); };
        m.bewegen[i] = [b](QObject *s, double x, double y) { b(s, zd::roundToInt(x), zd::roundToInt(y)); };
    }
    m.abbruch = abbruch;
    m.rechtsabbruch = nullptr;
    m.gummibandloeschen = loeschen;
}

} // namespace figur
