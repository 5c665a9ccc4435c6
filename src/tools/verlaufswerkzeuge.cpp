#include "tools/verlaufswerkzeuge.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "tools/figurmaschine.h"
#include "tools/flaechenwerkzeuge.h"
#include "tools/linienwerkzeuge.h"

#include <algorithm>
#include <cmath>
#include <vector>

double verlaufeckenfeld = 6;
int verlaufstransparenzstufe = 0;

namespace {

using namespace figur;

double verlaufversatz1x = 0, verlaufversatz1y = 0, verlaufversatz2x = 0, verlaufversatz2y = 0;
double innenradius = 0;

bool kette(std::uint16_t w) { return w == wzPolygonverlauf || w == wzSplineverlauf || w == wzZweipolygonverlauf; }

int klickzahl(std::uint16_t w)
{
    switch (w) {
    case wzKreisverlauf: case wzVieleckverlauf:
        return 2;
    case wzLinearverlauf: case wzPolygonverlauf: case wzSplineverlauf: case wzZweipolygonverlauf:
        return 3;
    case wzRechteckverlauf: case wzRadialverlauf:
        return 4;
    default:
        return 0;
    }
}

// Held to at least 1: the step is 360 divided by it.
int ecken() { return std::max(1, zd::roundToInt(verlaufeckenfeld)); }

std::vector<QPointF> kreispunkte(double mx, double my, double r)
{
    std::vector<QPointF> p;
    for (int a = 0; a < 360; a += 10)
        p.emplace_back(mx + r * sinusgrad(float(a)), my + r * cosinusgrad(float(a)));
    return p;
}

// The outline of 406 for the second point (x, y): the point, the n corners, the centre.
std::vector<QPointF> nEck(double x, double y)
{
    laenge = radiusx = radiusy = abst(punkt1x, punkt1y, x, y);
    float a0 = 0;
    winkelansicht(punkt1x, punkt1y, x, y, a0);
    startwinkel = a0;
    endwinkel = float(360.0 / ecken());
    std::vector<QPointF> p{{x, y}};
    for (int k = 1; k <= ecken(); ++k) {
        startwinkel += endwinkel;
        p.emplace_back(punkt1x + laenge * cosinusgrad(startwinkel), punkt1y - laenge * sinusgrad(startwinkel));
    }
    p.emplace_back(punkt1x, punkt1y);
    return p;
}

// The parallelogram of 400 for the third point (x, y).
std::vector<QPointF> linear(double x, double y)
{
    double fx, fy;
    lotfusspunkt(punkt1x, punkt1y, punkt2x, punkt2y, x, y, fx, fy);
    schnittpunktx = fx;
    schnittpunkty = fy;
    verlaufversatz1x = punkt1x - fx;
    verlaufversatz1y = punkt1y - fy;
    verlaufversatz2x = punkt2x - fx;
    verlaufversatz2y = punkt2y - fy;
    return {{punkt1x, punkt1y},
            {punkt2x, punkt2y},
            {x + verlaufversatz2x, y + verlaufversatz2y},
            {x + verlaufversatz1x, y + verlaufversatz1y},
            {punkt1x, punkt1y}};
}

std::vector<QPointF> rechteck4(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

std::vector<QPointF> puffer(int von, int bis)
{
    std::vector<QPointF> p;
    for (int i = von; i <= bis; ++i)
        p.emplace_back(punktex[i], punktey[i]);
    return p;
}

// The chain so far and the segment to the cursor, which takes the next buffer place without
// being counted.
void kettenvorschau(int erster, int letzter, double x, double y, bool spline)
{
    const int k = std::min(letzter, kKettengrenze);
    punktex[k + 1] = x;
    punktey[k + 1] = y;
    if (spline && k - erster + 1 >= 2)
        splinelinie(k + 1, 0);
    else
        zug(puffer(erster, k + 1), false);
}

void vorschau(int n, double x, double y)
{
    xorstift();
    const std::uint16_t w = werkzeug;
    if (n == 2) {
        switch (w) {
        case wzLinearverlauf:
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzRechteckverlauf:
            zug(rechteck4(punkt1x, punkt1y, x, y), true);
            break;
        case wzPolygonverlauf: case wzSplineverlauf: case wzZweipolygonverlauf:
            kettenvorschau(1, punktanzahl, x, y, w == wzSplineverlauf);
            break;
        case wzKreisverlauf: case wzRadialverlauf:
            laenge = radiusx = radiusy = abst(punkt1x, punkt1y, x, y);
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            break;
        case wzVieleckverlauf:
            zug(nEck(x, y), false);
            break;
        default:
            break;
        }
    } else if (n == 3) {
        switch (w) {
        case wzLinearverlauf:
            zug(linear(x, y), false);
            break;
        case wzRechteckverlauf:
            zug(rechteck4(punkt1x, punkt1y, punkt2x, punkt2y), true);
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzRadialverlauf:
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            strecke(punkt1x, punkt1y, x, y);
            break;
        case wzPolygonverlauf: case wzSplineverlauf: {
            const int k = punktanzahl;
            if (w == wzSplineverlauf && k >= 3)
                splinelinie(k, 0);
            else
                zug(puffer(1, k), w == wzPolygonverlauf);
            strecke(punktex[1], punktey[1], x, y);
            strecke(x, y, punktex[k], punktey[k]);
            break;
        }
        case wzZweipolygonverlauf: {
            const int m = punktanzahl, alle = punktanzahl2;
            zug(puffer(1, m), true);
            if (alle > m)
                strecke(punktex[1], punktey[1], punktex[m + 1], punktey[m + 1]);
            kettenvorschau(m + 1, alle, x, y, false);
            break;
        }
        default:
            break;
        }
    } else if (n == 4) {
        if (w == wzRechteckverlauf) {
            zug(rechteck4(punkt1x, punkt1y, punkt2x, punkt2y), true);
            zug(rechteck4(punkt3x, punkt3y, x, y), true);
            strecke(punkt1x, punkt1y, punkt3x, punkt3y);
            strecke(punkt2x, punkt2y, x, y);
        } else if (w == wzRadialverlauf) {
            kreislinie(punkt1x, punkt1y, laenge, laenge);
            innenradius = abst(punkt3x, punkt3y, x, y);
            kreislinie(punkt3x, punkt3y, innenradius, innenradius);
            strecke(punkt1x, punkt1y, punkt3x, punkt3y);
        }
    }
}

const Regeln kRegeln = {klickzahl, vorschau, nullptr, nullptr, nullptr};

void phase(int n)
{
    for (int i = 1; i <= 4; ++i)
        phasenflag(i) = i == n ? 1 : 0;
}

// One gradient area from the first `anzahl` buffer points, in its own undo step.
void verlauferzeugen(std::uint8_t art, const std::vector<QPointF> &p)
{
    if (p.empty() || p.size() > std::size_t(punktpuffergroesse))
        return;
    for (std::size_t i = 0; i < p.size(); ++i) {
        punktex[i + 1] = p[i].x();
        punktey[i + 1] = p[i].y();
    }
    if (art == 7)
        punktanzahl2 = std::uint16_t(p.size());
    else
        punktanzahl = std::uint16_t(p.size());
    undoschritt();
    const std::int32_t n = objektanzahl;
    const bool hinten = verlaeufehintergrund == 1;
    if (hinten)
        objektanzahl = 0;
    const std::int32_t vorher = objektanzahl;
    verlaufserzeugen(art, primaerfarbe, sekundaerfarbe, verlaufsrichtung, farbkreisgegenuhrzeigersinn);
    punktanzahl = 0;
    if (objektanzahl == vorher) {
        objektanzahl = n;
        return;
    }
    const std::int32_t pos = objektanzahl;
    settransparenz(pos, verlaufstransparenzstufe < 1 ? 0 : stufentransparenz(verlaufstransparenzstufe));
    seterzeugungsschritt(pos, aktuellerundoschritt);
    setloeschschritt(pos, 0);
    if (hinten) {
        objektanzahl = n + 1;
        bereichsrefresh = 0;
        oberflaechendienste().neuzeichnen();
    } else {
        objektzeichnen(pos, true);
    }
    // Drawing a spline gradient leaves the renderer's count in the buffers' counter.
    punktanzahl = 0;
    cursorclip(false);
}

// Appends a point to the chain in the buffers; at their capacity the chain takes no more.
void anhaengen(std::uint16_t &anzahl, double x, double y)
{
    if (anzahl >= kKettengrenze)
        return;
    ++anzahl;
    punktex[anzahl] = x;
    punktey[anzahl] = y;
}

void klick(int n)
{
    const std::uint16_t w = werkzeug;
    const int k = klickzahl(w);
    if (k == 0 || n > k)
        return;
    if (n <= 3)
        massstabberechnen();
    if (n == 1)
        eckenanzahl = std::uint8_t(std::min(99, ecken()));
    cursorclip(false);
    if (n <= 2 && panelklick(kRegeln, n))
        return;
    sperre(n) = 0;
    if (vorschauda())
        gummiband(kRegeln, n);
    altepositionx = altepositiony = -1;
    if (n == 1) {
        phase(2);
        xorstift();
        if (kette(w)) {
            punktanzahl = 1;
            punktex[1] = punkt1x;
            punktey[1] = punkt1y;
        }
        cursorclip(true);
        return;
    }
    if (n == 2) {
        if (kette(w)) {
            anhaengen(punktanzahl, punkt2x, punkt2y);
            punkt1x = punkt2x;
            punkt1y = punkt2y;
            xorstift();
            cursorclip(true);
            return;
        }
        if (w == wzKreisverlauf || w == wzVieleckverlauf) {
            phase(1);
            kopierstift();
            if (w == wzKreisverlauf) {
                laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
                std::vector<QPointF> p = kreispunkte(punkt1x, punkt1y, laenge);
                p.emplace_back(punkt1x, punkt1y);
                verlauferzeugen(5, p);
            } else {
                verlauferzeugen(3, nEck(punkt2x, punkt2y));
            }
            xorstift();
            return;
        }
        phase(3);
        xorstift();
        cursorclip(true);
        return;
    }
    if (n == 3) {
        if (w == wzZweipolygonverlauf) {
            anhaengen(punktanzahl2, punkt3x, punkt3y);
            punkt1x = punkt3x;
            punkt1y = punkt3y;
            xorstift();
            cursorclip(true);
            return;
        }
        if (w == wzRechteckverlauf || w == wzRadialverlauf) {
            phase(4);
            xorstift();
            cursorclip(true);
            return;
        }
        phase(1);
        kopierstift();
        if (w == wzLinearverlauf) {
            verlauferzeugen(1, linear(punkt3x, punkt3y));
        } else {
            std::vector<QPointF> p = puffer(1, punktanzahl);
            p.emplace_back(punkt3x, punkt3y);
            verlauferzeugen(w == wzPolygonverlauf ? 3 : 4, p);
        }
        xorstift();
        return;
    }
    phase(1);
    kopierstift();
    if (w == wzRechteckverlauf) {
        std::vector<QPointF> p = rechteck4(punkt1x, punkt1y, punkt2x, punkt2y);
        const std::vector<QPointF> innen = rechteck4(punkt3x, punkt3y, punkt4x, punkt4y);
        p.insert(p.end(), innen.begin(), innen.end());
        verlauferzeugen(2, p);
    } else {
        laenge = abst(punkt1x, punkt1y, punkt2x, punkt2y);
        innenradius = abst(punkt3x, punkt3y, punkt4x, punkt4y);
        std::vector<QPointF> p = kreispunkte(punkt1x, punkt1y, laenge);
        const std::vector<QPointF> innen = kreispunkte(punkt3x, punkt3y, innenradius);
        p.insert(p.end(), innen.begin(), innen.end());
        verlauferzeugen(6, p);
    }
    xorstift();
}

void einsetzen(Werkzeugmodul &m)
{
    zeileeinsetzen(m, {verlaufklick1, verlaufklick2, verlaufklick3, verlaufklick4},
                   {verlaufbewegen1, verlaufbewegen2, verlaufbewegen3, verlaufbewegen4}, verlaufabbruch,
                   verlaufgummibandloeschen);
}

} // namespace

void verlaufklick1(QObject *, std::int32_t, std::int32_t) { klick(1); }
void verlaufklick2(QObject *, std::int32_t, std::int32_t) { klick(2); }
void verlaufklick3(QObject *, std::int32_t, std::int32_t) { klick(3); }
void verlaufklick4(QObject *, std::int32_t, std::int32_t) { klick(4); }
void verlaufbewegen1(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 1, X, Y); }
void verlaufbewegen2(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 2, X, Y); }
void verlaufbewegen3(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 3, X, Y); }
void verlaufbewegen4(QObject *, std::int32_t X, std::int32_t Y) { bewegen(kRegeln, 4, X, Y); }
void verlaufgummiband1() { gummiband(kRegeln, 1); }
void verlaufgummiband2() { gummiband(kRegeln, 2); }
void verlaufgummiband3() { gummiband(kRegeln, 3); }
void verlaufgummiband4() { gummiband(kRegeln, 4); }

void verlaufabbruch()
{
    const std::uint16_t w = werkzeug;
    // Another command taking over drops the chains.
    if (kette(w) && eingabeschritt2 == 1 && !abbruchlaeuft) {
        // The first chain ends: the centre or the second chain comes next.
        gummiband(kRegeln, 2);
        altepositionx = altepositiony = -1;
        punktanzahl2 = punktanzahl;
        phase(3);
        return;
    }
    if (w == wzZweipolygonverlauf && eingabeschritt3 == 1 && !abbruchlaeuft) {
        gummiband(kRegeln, 3);
        altepositionx = altepositiony = -1;
        anhaengen(punktanzahl2, punkt3x, punkt3y);
        phase(1);
        verlauferzeugen(7, puffer(1, punktanzahl2));
        punktanzahl = 0;
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (phasenflag(n) == 1)
            gummiband(kRegeln, n);
    phase(1);
    altepositionx = altepositiony = -1;
    cursorclip(false);
    punktanzahl = 0;
    if (w == wzPolygonverlauf || w == wzSplineverlauf) {
        bereichsrefresh = 0;
        oberflaechendienste().neuzeichnen();
    }
}

void verlaufgummibandloeschen() { gummibandloeschen(kRegeln); }

void verlaufswerkzeugeeinsetzen() { moduleinsetzersetzen(Modul::verlauf, einsetzen); }
