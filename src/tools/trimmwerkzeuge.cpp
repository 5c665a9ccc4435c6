#include "tools/trimmwerkzeuge.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlzustand.h"
#include "edit/entfernen.h"
#include "edit/linienzug.h"
#include "edit/objektsuche.h"
#include "edit/suchroutinen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/schnittroutinen.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/dialoge.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"
#include "tools/figurmaschine.h"
#include "core/wertesicherung.h"

#include <algorithm>
#include <cmath>

double teilstueckfeld = 2;
bool fasenlaengeangabe = true;
bool teilstueckaendern = false;
Trimmeintrag trimmliste[kTrimmlistengroesse + 1];
std::int32_t lochstartpunkt = 0, lochpunktanzahl = 0;
double lochpunktex[kLochpunkte + 1], lochpunktey[kLochpunkte + 1];

namespace {

using namespace figur;

Oberflaechendienste &d() { return oberflaechendienste(); }

double zx(double p) { return p * zoomfaktor + bildversatzx; }
double zy(double p) { return p * zoomfaktor + bildversatzy; }
double bx(double v) { return (v - bildversatzx) / zoomfaktor; }
double by(double v) { return (v - bildversatzy) / zoomfaktor; }
int rx(double v) { return zd::roundToInt(bx(v)); }
int ry(double v) { return zd::roundToInt(by(v)); }

void phase(int n)
{
    eingabeschritt1 = n == 1 ? 1 : 0;
    eingabeschritt2 = n == 2 ? 1 : 0;
}

void zeichnen(std::int32_t p)
{
    if (p > 0 && p <= objektanzahl)
        objektzeichnen(p, true);
}

// Removes the object from the picture (the white pen) before a body changes it.
void wegzeichnen(std::int32_t p)
{
    if (p <= 0 || p > objektanzahl)
        return;
    markerpunkteanzeige = 1;
    objektzeichnen(p, true);
    markerpunkteanzeige = 0;
}

void blinkstarten()
{
    blinkstopp = 0;
    d().timer5(350);
}


// The attributes of the object a piece replaces, borrowed until restored.
struct Uebernahme {
    std::int32_t farbe = primaerfarbe;
    std::uint8_t stift = aktuellerstift;
    std::int16_t stil = aktuellerlinienstil;
    bool aktiv = false;
    explicit Uebernahme(std::int32_t p)
    {
        primaerfarbe = getanzeigefarbe(p);
        aktuellerstift = getstift(p);
        aktuellerlinienstil = getlinienstil(p);
        aktivesplanteil = getplanteil(p);
        aktivefolie = getfolie(p);
        aktiv = true;
    }
    void zurueck()
    {
        if (!aktiv)
            return;
        primaerfarbe = farbe;
        aktuellerstift = stift;
        aktuellerlinienstil = stil;
        aktiv = false;
    }
    ~Uebernahme() { zurueck(); }
    Uebernahme(const Uebernahme &) = delete;
    Uebernahme &operator=(const Uebernahme &) = delete;
};

// New objects go right behind the object at `position`; afterwards the count is the former one
// plus the pieces made.
struct Einfuegen {
    std::int32_t vorher = objektanzahl, stuecke = 0;
    explicit Einfuegen(std::int32_t position) { objektanzahl = position; }
    // Stamps and draws the piece a creator just appended.
    bool stueck(std::int32_t davor, bool zeigen)
    {
        if (objektanzahl == davor)
            return false;
        ++stuecke;
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
        if (zeigen)
            objektzeichnen(objektanzahl, true);
        return true;
    }
    ~Einfuegen() { objektanzahl = vorher + stuecke; }
    Einfuegen(const Einfuegen &) = delete;
    Einfuegen &operator=(const Einfuegen &) = delete;
};

// Undo snapshot of the two objects a body changes in place.
void schnappschuss(std::int32_t a, std::int32_t b)
{
    setmarkiert(a, 1);
    if (b > 0)
        setmarkiert(b, 1);
    undosicherung();
    setmarkiert(objektposition, 0);
    if (werkzeugobjekt1 > 0)
        setmarkiert(werkzeugobjekt1, 0);
}

void parallelmeldung()
{
    zd::meldung(systemtext(60100), zd::Symbol::Fehler, zd::Knoepfe::Ok);
}

// The line P1-P2 cut at I, keeping the part on the side of the click C.
void behalten(double &x1, double &y1, double &x2, double &y2, double cx, double cy, double ix, double iy)
{
    const bool zwischen = (x1 < cx && cx < ix) || (ix < cx && cx < x1) || (y1 < cy && cy < iy) || (iy < cy && cy < y1);
    if (zwischen) {
        x2 = ix;
        y2 = iy;
    } else {
        x1 = ix;
        y1 = iy;
    }
}

bool istlinie(std::int32_t p) { return p > 0 && (getobjekttyp(p) == otLinie || getobjekttyp(p) == otWandlinie); }
bool istbogen(std::int32_t p) { return p > 0 && getobjekttyp(p) == otBogen; }

// The angle of P about an arc object, counted from its own axis (on an ellipse its parameter).
double bogenwinkel(std::int32_t p, double px, double py)
{
    double mx, my, r1, r2;
    float s, e, a;
    getbogen(p, mx, my, r1, r2, s, e, a);
    const float dw = drehwinkel;
    drehwinkel = a;
    radiusx = r1;
    radiusy = r2;
    float w = 0;
    winkelansicht(mx, my, px, py, w);
    drehwinkel = dw;
    return w;
}

// lo < c < hi keeps lo .. hi, else hi .. lo + 360.
void kreisregel(double a, double b, double c, double &s, double &e)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (lo < c && c < hi) {
        s = lo;
        e = hi;
    } else {
        s = hi;
        e = lo + 360;
    }
}

// ---- Tools 121 and 122: fill and unfill ----

// The picked object alone, its former state kept for undo.
void einzelsichern(std::int32_t p)
{
    auswahlaufheben();
    objektposition = p; // the snapshot keeps it on the live object
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    undosicherung();
}

void fuellen(std::int32_t X, std::int32_t Y)
{
    std::int32_t p = 0;
    objektsuchen(X, Y, p);
    if (p == 0)
        return;
    if (getobjekttyp(p) != otLinie) {
        einzelsichern(p);
        objektfuellen(objektposition);
        auswahlaufheben();
        objektzeichnen(objektposition, true);
        return;
    }
    const std::int32_t farbe = primaerfarbe;
    const std::int16_t stil = aktuellerlinienstil;
    primaerfarbe = getanzeigefarbe(p);
    aktivesplanteil = getplanteil(p);
    aktivefolie = getfolie(p);
    auswahlaufheben();
    objektposition = p;
    linienzugsuchen();
    if (punktanzahl > 2) {
        // the copies the snapshot keeps bring the lines back on undo
        auswahlvorhanden = 1;
        undosicherung();
        markierteentfernen();
        aktuellerlinienstil = std::int16_t(-std::abs(stil));
        const std::int32_t q = polygonerzeugen(primaerfarbe, 0);
        if (q > 0) {
            seterzeugungsschritt(q, aktuellerundoschritt);
            setloeschschritt(q, 0);
            objektzeichnen(q, true);
        }
    } else {
        auswahlaufheben();
    }
    primaerfarbe = farbe;
    aktuellerlinienstil = stil;
}

void fuellungentfernen(std::int32_t X, std::int32_t Y)
{
    std::int32_t p = 0;
    objektsuchen(X, Y, p);
    if (p == 0)
        return;
    einzelsichern(p);
    p = objektposition;
    if (getobjekttyp(p) == otPolygon) {
        const std::int32_t farbe = primaerfarbe;
        primaerfarbe = getanzeigefarbe(p);
        aktivesplanteil = getplanteil(p);
        aktivefolie = getfolie(p);
        polygonzerlegen(p);
        primaerfarbe = farbe;
        markierteentfernen();
        d().neuzeichnen();
        return;
    }
    objektfuellungentfernen(p);
    auswahlaufheben();
    d().neuzeichnen();
}

// ---- Tools 123 and 125 ----

void teilen(std::int32_t X, std::int32_t Y)
{
    std::int32_t p = 0;
    liniesuchen(X, Y, 0, p);
    if (p == 0)
        return;
    blinkstopp = 1;
    objektposition = p;
    d().timer5(350);
    const int n = zd::roundToInt(teilstueckfeld);
    if (n < 2)
        return;
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    Uebernahme attr(p);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    auswahlaufheben();
    setmarkiert(p, 1);
    auswahlloeschenundo();
    for (int i = 0; i < n; ++i) {
        const std::int32_t davor = objektanzahl;
        linieerzeugen(primaerfarbe, 0, bx(x1 + i * dx), by(y1 + i * dy), bx(x1 + (i + 1) * dx), by(y1 + (i + 1) * dy), 0);
        if (objektanzahl != davor) {
            seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
            setloeschschritt(objektanzahl, 0);
        }
    }
}

void vollkreis(std::int32_t X, std::int32_t Y)
{
    std::int32_t p = 0;
    bogensuchen(X, Y, 0, p);
    if (p == 0)
        return;
    double mx, my, r1, r2;
    float s, e, a;
    getbogen(p, mx, my, r1, r2, s, e, a);
    wegzeichnen(p);
    objektposition = p;
    werkzeugobjekt1 = 0;
    schnappschuss(p, 0);
    setbogenwinkel(objektposition, 0, 360, a);
    zeichnen(objektposition);
}

// ---- Tools 126 and 127 ----

// The line both clicks of 126 lie on; 0 when they lie on no common line.
std::int32_t gemeinsamelinie(std::int32_t X, std::int32_t Y)
{
    const std::int32_t a = objektposition, b = werkzeugobjekt1;
    if (a == b)
        return a;
    std::int32_t o1 = 0, o2 = 0;
    andereliniesuchen(zd::roundToInt(hilfspunkt1x), zd::roundToInt(hilfspunkt1y), a, o1);
    if (b == o1)
        return o1;
    andereliniesuchen(X, Y, b, o2);
    if (a == o2)
        return a;
    if (o1 != 0 && o1 == o2)
        return o1;
    return 0;
}

void fusspunkt(double x1, double y1, double x2, double y2, double cx, double cy, double &fx, double &fy)
{
    if (x1 == x2) {
        fx = x1;
        fy = cy;
    } else if (y1 == y2) {
        fx = cx;
        fy = y1;
    } else {
        lotfusspunkt(x1, y1, x2, y2, cx, cy, fx, fy);
    }
}

void linienteil(std::int32_t p)
{
    double x1, y1, x2, y2;
    getlinie(p, x1, y1, x2, y2);
    x1 = bx(x1), y1 = by(y1), x2 = bx(x2), y2 = by(y2);
    double f1x, f1y, f2x, f2y;
    fusspunkt(x1, y1, x2, y2, hilfspunkt1x, hilfspunkt1y, f1x, f1y);
    fusspunkt(x1, y1, x2, y2, hilfspunkt2x, hilfspunkt2y, f2x, f2y);
    if (abst(x1, y1, f2x, f2y) < abst(x1, y1, f1x, f1y)) {
        std::swap(f1x, f2x);
        std::swap(f1y, f2y);
    }
    Uebernahme attr(p);
    wegzeichnen(p);
    auswahlaufheben();
    setmarkiert(p, 1);
    auswahlloeschenundo();
    Einfuegen neu(p);
    auto stueck = [&](double a, double b, double c, double e) {
        const std::int32_t davor = objektanzahl;
        linieerzeugen(primaerfarbe, 0, a, b, c, e, 0);
        neu.stueck(davor, true);
    };
    if (std::fabs(f1x - x1) > 0.001 || std::fabs(f1y - y1) > 0.001)
        stueck(x1, y1, f1x, f1y);
    if (std::fabs(f2x - x2) > 0.001 || std::fabs(f2y - y2) > 0.001)
        stueck(f2x, f2y, x2, y2);
    attr.zurueck();
    if (teilstueckaendern)
        stueck(f1x, f1y, f2x, f2y);
}

void kreisteil(std::int32_t p)
{
    double mx, my, r1, r2;
    float s0, e0, rho;
    getbogen(p, mx, my, r1, r2, s0, e0, rho);
    double s = s0, e = e0;
    if (rho != 0) {
        if (s == 0 && e == 360) {
            s = 0;
            e = 360;
        } else {
            s += rho;
            e += rho;
        }
    }
    Uebernahme attr(p);
    wegzeichnen(p);
    auswahlaufheben();
    setmarkiert(p, 1);
    auswahlloeschenundo();
    const double cx = bx(mx), cy = by(my), r = r1 / zoomfaktor;
    const float dw = drehwinkel;
    drehwinkel = 0;
    float wa = 0, wb = 0;
    winkelansicht(cx, cy, hilfspunkt1x, hilfspunkt1y, wa);
    winkelansicht(cx, cy, hilfspunkt2x, hilfspunkt2y, wb);
    drehwinkel = dw;
    double a = wa, b = wb;
    const double erstes = a;
    Einfuegen neu(p);
    auto bogenstueck = [&](double von, double bis) {
        const std::int32_t davor = objektanzahl;
        bogenerzeugen(primaerfarbe, 0, cx, cy, r, r, float(von), float(bis), 0, 0);
        neu.stueck(davor, true);
    };
    const bool voll = s == 0 && e == 360;
    if (voll) {
        if (a < b)
            a += 360;
        if (a != b)
            bogenstueck(b, a);
    } else {
        if (e > 360) {
            if (a < e - 360)
                a += 360;
            if (b < e - 360)
                b += 360;
        }
        if (s < a && a < e && s < b && b < e && b < a)
            std::swap(a, b);
        if (s != a)
            bogenstueck(s, a);
        if (b != e)
            bogenstueck(b, e);
    }
    attr.zurueck();
    if (teilstueckaendern)
        bogenstueck(voll ? erstes : a, b);
}

// ---- Tool 144 ----

double umlauf(const double *x, const double *y, int von, int bis)
{
    double f = 0;
    for (int i = von; i < bis; ++i)
        f += x[i] * y[i + 1] - x[i + 1] * y[i];
    f += x[bis] * y[von] - x[von] * y[bis];
    return f;
}

void lochschneiden()
{
    const std::int32_t p = objektposition;
    // The hole ring needs three points of its own besides the start vertex.
    if (p <= 0 || lochpunktanzahl < 4)
        return;
    int n = lochpunktanzahl;
    if (lochpunktex[n] != lochpunktex[2] || lochpunktey[n] != lochpunktey[2]) {
        ++n;
        lochpunktex[n] = lochpunktex[2];
        lochpunktey[n] = lochpunktey[2];
    }
    ++n;
    lochpunktex[n] = lochpunktex[1];
    lochpunktey[n] = lochpunktey[1];
    lochpunktanzahl = n;
    const bool vorwaerts = lochumlaufsinn();
    setmarkiert(p, 1);
    std::vector<QPointF> kopie(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const int j = vorwaerts ? i : n + 1 - i;
        kopie[std::size_t(i - 1)] = {zx(lochpunktex[j]), zy(lochpunktey[j])};
    }
    undosicherung();
    setmarkiert(objektposition, 0);
    const std::int32_t q = objektposition;
    int m = polygonholen(q);
    std::vector<QPointF> ecken;
    for (int i = 1; i <= m; ++i)
        ecken.emplace_back(punktex[i], punktey[i]);
    int k = lochstartpunkt;
    auto mehrfach = [&](int i) {
        for (int j = 0; j < m; ++j)
            if (j != i && ecken[std::size_t(j)] == ecken[std::size_t(i)])
                return true;
        return false;
    };
    if (k > 1 && mehrfach(k - 2)) {
        ecken.insert(ecken.begin() + (k - 1), (ecken[std::size_t(k - 2)] + ecken[std::size_t(k - 1)]) / 2);
        ++m;
        ++k;
    }
    if (k < m && mehrfach(k)) {
        ecken.insert(ecken.begin() + k, (ecken[std::size_t(k - 1)] + ecken[std::size_t(k)]) / 2);
        ++m;
    }
    std::vector<QPointF> neu(ecken.begin(), ecken.begin() + k);
    neu.insert(neu.end(), kopie.begin() + 1, kopie.end());
    neu.insert(neu.end(), ecken.begin() + k, ecken.end());
    if (neu.size() > std::size_t(punktpuffergroesse))
        return;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        punktex[i + 1] = neu[i].x();
        punktey[i + 1] = neu[i].y();
    }
    polygonersetzen(q, std::uint16_t(neu.size()));
    bereichsrefresh = 0;
    d().neuzeichnen();
}

void lochbeenden()
{
    altepositionx = altepositiony = -1;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
    lochpunktanzahl = 0;
    phase(1);
    cursorclip(false);
}

void lochzug(double x, double y)
{
    std::vector<QPointF> p;
    for (int i = 1; i <= lochpunktanzahl; ++i)
        p.emplace_back(lochpunktex[i], lochpunktey[i]);
    p.emplace_back(x, y);
    zug(p, false);
}

// ---- Multi-trim ----

void mehrfachtrimmen(std::int32_t X, std::int32_t Y)
{
    const std::int32_t schnittx = X, schnitty = Y;
    auswahlaufheben();
    for (int i = 1; i <= werkzeugzaehler; ++i) {
        const std::int32_t p = zd::roundToInt(trimmliste[i].position);
        if (p > 0 && p <= objektanzahl)
            setmarkiert(p, 1);
    }
    objektposition = werkzeugobjekt1 = 0;
    undosicherung();
    auswahlstillaufheben();
    werkzeugobjekt1 = 0;
    liniesuchen(schnittx, schnitty, 1, werkzeugobjekt1);
    for (int i = 1; i <= werkzeugzaehler; ++i) {
        const Trimmeintrag &t = trimmliste[i];
        const int px = rx(t.x), py = ry(t.y);
        suchzoomfaktor = t.zoom;
        suchzoomaktiv = 1;
        objektposition = 0;
        liniesuchen(px, py, 0, objektposition);
        suchzoomaktiv = 0;
        if (objektposition == 0)
            continue;
        zeichnen(objektposition);
        if (werkzeugobjekt1 == 0 || werkzeugobjekt1 == objektposition)
            continue;
        wegzeichnen(objektposition);
        if (trimmenmodus == 1)
            wegzeichnen(werkzeugobjekt1);
        hilfspunkt1x = zx(px);
        hilfspunkt1y = zy(py);
        linientrimmen();
        zeichnen(objektposition);
        if (trimmenmodus == 1)
            zeichnen(werkzeugobjekt1);
    }
    phase(1);
    werkzeugzaehler = 0;
}

void umschalten(std::int32_t p)
{
    for (int i = 1; i <= werkzeugzaehler; ++i) {
        if (zd::roundToInt(trimmliste[i].position) == p) {
            for (int j = i; j < werkzeugzaehler; ++j)
                trimmliste[j] = trimmliste[j + 1];
            --werkzeugzaehler;
            zeichnen(p);
            return;
        }
    }
    if (werkzeugzaehler >= kTrimmlistengroesse) {
        d().statustext(QStringLiteral("Es können höchstens 1000 Linien getrimmt werden."));
        return;
    }
    ++werkzeugzaehler;
    trimmliste[werkzeugzaehler] = {double(p), hilfspunkt1x, hilfspunkt1y, zoomfaktor};
}

// ---- Handlers ----

const Regeln kRegeln = {[](std::uint16_t) { return 2; }, [](int n, double x, double y) {
                            if (n == 2 && werkzeug == wzLochschneiden && lochpunktanzahl > 0) {
                                xorstift();
                                lochzug(x, y);
                            }
                        },
                        nullptr, nullptr, nullptr};

void kreuz(int n)
{
    if (altepositionx >= 0 || altepositiony >= 0) {
        fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
        if (n == 2)
            kRegeln.vorschau(2, altepositionx, altepositiony);
        zeigen();
    }
}

} // namespace

std::vector<std::int32_t> trimmobjekte()
{
    std::vector<std::int32_t> v;
    for (int i = 1; i <= werkzeugzaehler; ++i)
        v.push_back(zd::roundToInt(trimmliste[i].position));
    return v;
}

void linientrimmen()
{
    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, sx, sy;
    getlinie(objektposition, a1x, a1y, a2x, a2y);
    getlinie(werkzeugobjekt1, b1x, b1y, b2x, b2y);
    if (!schnittpunkt(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, sx, sy)) {
        parallelmeldung();
        return;
    }
    if (trimmenmehrfach != 1)
        schnappschuss(objektposition, werkzeugobjekt1);
    behalten(a1x, a1y, a2x, a2y, hilfspunkt1x, hilfspunkt1y, sx, sy);
    setlinie(objektposition, a1x, a1y, a2x, a2y);
    if (trimmenmodus == 1) {
        behalten(b1x, b1y, b2x, b2y, hilfspunkt2x, hilfspunkt2y, sx, sy);
        setlinie(werkzeugobjekt1, b1x, b1y, b2x, b2y);
    }
}

namespace {

// The crossings of line A with the object B, nearest first to the click; the kept-end rule,
// or for a curve clicked between two crossings the stretch between them.
void linieanobjekttrimmen(bool kurve)
{
    if (kurve)
        schnittliniepolygon(objektposition, werkzeugobjekt1);
    else
        schnittlinieellipse(objektposition, werkzeugobjekt1);
    const int n = schnittpunktanzahl;
    if (n < 1)
        return;
    const double i1x = grenzwert3, i1y = grenzwert4, i2x = grenzwert1, i2y = grenzwert2;
    double x1, y1, x2, y2;
    getlinie(objektposition, x1, y1, x2, y2);
    schnappschuss(objektposition, werkzeugobjekt1);
    const double cx = hilfspunkt1x, cy = hilfspunkt1y;
    if (n == 1) {
        behalten(x1, y1, x2, y2, cx, cy, i1x, i1y);
    } else if (kurve && cx >= std::min(i1x, i2x) && cx <= std::max(i1x, i2x) && cy >= std::min(i1y, i2y)
               && cy <= std::max(i1y, i2y)) {
        x1 = i1x, y1 = i1y, x2 = i2x, y2 = i2y;
    } else if (abst(cx, cy, i1x, i1y) < abst(cx, cy, i2x, i2y)) {
        behalten(x1, y1, x2, y2, cx, cy, i1x, i1y);
    } else {
        behalten(x1, y1, x2, y2, cx, cy, i2x, i2y);
    }
    setlinie(objektposition, x1, y1, x2, y2);
}

} // namespace

void linieankreistrimmen() { linieanobjekttrimmen(false); }
void linieankurvetrimmen() { linieanobjekttrimmen(true); }

void kreisetrimmen()
{
    schnittellipseellipse(objektposition, werkzeugobjekt1);
    if (schnittpunktanzahl != 2)
        return;
    const double i1x = grenzwert3, i1y = grenzwert4, i2x = grenzwert1, i2y = grenzwert2;
    double mx, my, r1, r2, nx, ny, q1, q2;
    float s, e, a, t, u, b;
    getbogen(objektposition, mx, my, r1, r2, s, e, a);
    getbogen(werkzeugobjekt1, nx, ny, q1, q2, t, u, b);
    if (r1 != r2 || q1 != q2)
        return;
    schnappschuss(objektposition, werkzeugobjekt1);
    double von, bis;
    kreisregel(bogenwinkel(objektposition, i1x, i1y), bogenwinkel(objektposition, i2x, i2y),
               bogenwinkel(objektposition, hilfspunkt1x, hilfspunkt1y), von, bis);
    setbogenwinkel(objektposition, float(von), float(bis), a);
    if (kreisbogenmodus == 1) {
        kreisregel(bogenwinkel(werkzeugobjekt1, i1x, i1y), bogenwinkel(werkzeugobjekt1, i2x, i2y),
                   bogenwinkel(werkzeugobjekt1, hilfspunkt2x, hilfspunkt2y), von, bis);
        setbogenwinkel(werkzeugobjekt1, float(von), float(bis), b);
    }
}

void bogenanlinietrimmen()
{
    double mx, my, r1, r2;
    float s0, e0, achse;
    getbogen(objektposition, mx, my, r1, r2, s0, e0, achse);
    const float sw = startwinkel, ew = endwinkel;
    schnittlinieellipse(werkzeugobjekt1, objektposition);
    startwinkel = sw;
    endwinkel = ew;
    if (schnittpunktanzahl != 2)
        return;
    const double i1x = grenzwert3, i1y = grenzwert4, i2x = grenzwert1, i2y = grenzwert2;
    schnappschuss(objektposition, werkzeugobjekt1);
    double c = bogenwinkel(objektposition, hilfspunkt1x, hilfspunkt1y);
    double s = s0, e = e0;
    if (std::fabs(s - e) == 360) {
        kreisregel(bogenwinkel(objektposition, i1x, i1y), bogenwinkel(objektposition, i2x, i2y), c, s, e);
    } else {
        const bool erster = abst(hilfspunkt1x, hilfspunkt1y, i1x, i1y) < abst(hilfspunkt1x, hilfspunkt1y, i2x, i2y);
        double f = erster ? bogenwinkel(objektposition, i1x, i1y) : bogenwinkel(objektposition, i2x, i2y);
        if (e > 360) {
            if (c < s)
                c += 360;
            if (f < s)
                f += 360;
        }
        const bool innen = s < c && c < e;
        if (f < s && innen)
            s = f;
        else if (f > e && innen)
            e = f;
        else if (innen && c < f)
            e = f;
        else if (innen && f < c)
            s = f;
    }
    setbogenwinkel(objektposition, float(s), float(e), achse);
}

namespace {

// What fillet and chamfer share: the lines, the corner, the kept far ends and the undo.
struct Ecke {
    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
    double sx = 0, sy = 0, fax = 0, fay = 0, fbx = 0, fby = 0;
    bool gueltig = false;
};

Ecke eckelesen(bool runden)
{
    Ecke k;
    getlinie(objektposition, k.a1x, k.a1y, k.a2x, k.a2y);
    getlinie(werkzeugobjekt1, k.b1x, k.b1y, k.b2x, k.b2y);
    if (runden)
        for (double *v : {&k.a1x, &k.a1y, &k.a2x, &k.a2y, &k.b1x, &k.b1y, &k.b2x, &k.b2y})
            *v = zd::roundHalfEven(*v * 10000) / 10000;
    if (!schnittpunkt(k.a1x, k.a1y, k.a2x, k.a2y, k.b1x, k.b1y, k.b2x, k.b2y, k.sx, k.sy)) {
        parallelmeldung();
        return k;
    }
    schnittpunktx = k.sx;
    schnittpunkty = k.sy;
    auto fern = [&](double x1, double y1, double x2, double y2, double cx, double cy, double &fx, double &fy) {
        const bool eins = (x1 < cx && cx < k.sx) || (k.sx < cx && cx < x1) || (y1 < cy && cy < k.sy) || (k.sy < cy && cy < y1);
        fx = eins ? x1 : x2;
        fy = eins ? y1 : y2;
    };
    fern(k.a1x, k.a1y, k.a2x, k.a2y, hilfspunkt1x, hilfspunkt1y, k.fax, k.fay);
    fern(k.b1x, k.b1y, k.b2x, k.b2y, hilfspunkt2x, hilfspunkt2y, k.fbx, k.fby);
    k.gueltig = true;
    return k;
}

void eckeundo(int modus)
{
    if (modus == 0)
        undoschritt();
    else
        schnappschuss(objektposition, werkzeugobjekt1);
}

// The direction from the corner to a far end, by the quadrant rules of the fillet.
double eckwinkel(double sx, double sy, double fx, double fy)
{
    const double dx = std::fabs(fx - sx), dy = std::fabs(fy - sy);
    if (dx == 0)
        return fy >= sy ? 270 : 90;
    if (dy == 0 && fx < sx)
        return 180;
    const double t = std::atan(dy / dx) * 180 / M_PI;
    if (fx < sx && fy < sy)
        return 180 - t;
    if (fx < sx && fy > sy)
        return t + 180;
    if (fx > sx && fy > sy)
        return 360 - t;
    return t;
}

// Colour, pen and style of line A while the new element is made ("Eigenschaften übernehmen").
struct Eckattribute {
    std::int32_t farbe = primaerfarbe;
    std::uint8_t stift = aktuellerstift;
    std::int16_t stil = aktuellerlinienstil;
    const bool aktiv = eigenschaftenuebernehmen == 1;
    Eckattribute()
    {
        if (!aktiv)
            return;
        primaerfarbe = getanzeigefarbe(objektposition);
        aktuellerstift = getstift(objektposition);
        aktuellerlinienstil = getlinienstil(objektposition);
    }
    ~Eckattribute()
    {
        if (!aktiv)
            return;
        primaerfarbe = farbe;
        aktuellerstift = stift;
        aktuellerlinienstil = stil;
    }
    Eckattribute(const Eckattribute &) = delete;
    Eckattribute &operator=(const Eckattribute &) = delete;
};

} // namespace

void abrunden()
{
    const Ecke k = eckelesen(true);
    if (!k.gueltig)
        return;
    const double al = eckwinkel(k.sx, k.sy, k.fax, k.fay), be = eckwinkel(k.sx, k.sy, k.fbx, k.fby);
    startwinkel = float(al);
    endwinkel = float(be);
    double ga = (al + be) / 2;
    if (std::fabs(al - be) > 180)
        ga += 180;
    if (ga > 360)
        ga -= 360;
    achsenwinkel = float(ga);
    const double h = std::fabs(al - ga) * M_PI / 180, rr = abrundungsradius;
    const double dd = std::fabs(rr / std::sin(h)), t = std::fabs(rr * std::cos(h) / std::sin(h));
    auto punkt = [&](double l, double w, double &x, double &y) {
        x = k.sx + l * std::cos(w * M_PI / 180);
        y = k.sy - l * std::sin(w * M_PI / 180);
    };
    double t1x, t1y, t2x, t2y, mx, my;
    punkt(t, al, t1x, t1y);
    punkt(t, be, t2x, t2y);
    punkt(std::fabs(dd - rr), ga, mx, my);
    eckeundo(eckenmodus);
    if (eckenmodus >= 1) {
        setlinie(objektposition, k.fax, k.fay, t1x, t1y);
        zeichnen(objektposition);
    }
    if (eckenmodus == 2) {
        setlinie(werkzeugobjekt1, k.fbx, k.fby, t2x, t2y);
        zeichnen(werkzeugobjekt1);
    }
    const Eckattribute attr;
    Einfuegen neu(objektposition);
    const std::int32_t davor = objektanzahl;
    dreipunktbogenerzeugen(t1x, t1y, mx, my, t2x, t2y);
    neu.stueck(davor, true);
}

void befasen()
{
    const Ecke k = eckelesen(false);
    if (!k.gueltig)
        return;
    float al = 0, be = 0;
    {
        // The chamfer ends lie on the lines in drawing coordinates, not in the turned axes.
        const zd::Wertesicherung dreh(drehwinkel);
        drehwinkel = 0;
        winkelansicht(k.sx, k.sy, k.fax, k.fay, al);
        winkelansicht(k.sx, k.sy, k.fbx, k.fby, be);
    }
    startwinkel = al;
    endwinkel = be;
    const double th = std::fabs(al - be);
    double c = fasenlaenge;
    if (fasenlaengeangabe)
        c = c / (2 * std::sin(th / 2 * M_PI / 180));
    const double px = k.sx + c * cosinusgrad(al), py = k.sy - c * sinusgrad(al);
    const double qx = k.sx + c * cosinusgrad(be), qy = k.sy - c * sinusgrad(be);
    eckeundo(bogenmodus);
    if (bogenmodus >= 1)
        setlinie(objektposition, k.fax, k.fay, px, py);
    if (bogenmodus == 2)
        setlinie(werkzeugobjekt1, k.fbx, k.fby, qx, qy);
    zeichnen(objektposition);
    zeichnen(werkzeugobjekt1);
    const Eckattribute attr;
    Einfuegen neu(objektposition);
    const std::int32_t davor = objektanzahl;
    linieerzeugen(primaerfarbe, 0, bx(px), by(py), bx(qx), by(qy), 0);
    neu.stueck(davor, true);
}

bool lochumlaufsinn()
{
    // The hole runs against the polygon's own winding, so that nonzero filling leaves it open.
    const int m = polygonholen(objektposition);
    if (m < 3)
        return true;
    const double polygon = umlauf(punktex, punktey, 1, m);
    const double loch = umlauf(lochpunktex, lochpunktey, 2, lochpunktanzahl - 2);
    return (polygon > 0) != (loch > 0);
}

void werkzeugklick1(QObject *, std::int32_t X, std::int32_t Y)
{
    kreuz(1);
    objektposition = 0;
    werkzeugobjekt1 = 0;
    phase(2);
    altepositionx = altepositiony = -1;
    xorstift();
    const zd::Wertesicherung ebenen(aktivesplanteil, aktivefolie); // the bodies borrow them
    const std::uint16_t w = werkzeug;
    switch (w) {
    case wzTrimmen: case wzAbrunden: case wzBefasen: case wzLinieankreistrimmen: case wzLinieankurvetrimmen: {
        hilfspunkt1x = zx(punkt1x);
        hilfspunkt1y = zy(punkt1y);
        const std::uint8_t ref = (w == wzAbrunden && eckenmodus == 0) || (w == wzBefasen && bogenmodus == 0) ? 1 : 0;
        liniesuchen(X, Y, ref, objektposition);
        if (w == wzTrimmen && trimmenmehrfach == 1) {
            if (objektposition > 0)
                umschalten(objektposition);
            if (werkzeugzaehler > 0)
                blinkstarten();
            phase(1);
        } else if (objektposition > 0) {
            blinkstarten();
        } else {
            phase(1);
        }
        break;
    }
    case wzKreisetrimmen: case wzKreisanlinietrimmen:
        hilfspunkt1x = zx(punkt1x);
        hilfspunkt1y = zy(punkt1y);
        bogensuchen(X, Y, 0, objektposition);
        if (objektposition > 0)
            blinkstarten();
        else
            phase(1);
        break;
    case wzTeilstueck:
        hilfspunkt1x = punkt1x;
        hilfspunkt1y = punkt1y;
        liniesuchen(X, Y, 0, objektposition);
        if (objektposition == 0)
            phase(1);
        break;
    case wzKreisausschnitt:
        hilfspunkt1x = punkt1x;
        hilfspunkt1y = punkt1y;
        bogensuchen(X, Y, 0, objektposition);
        if (objektposition > 0)
            blinkstarten();
        else
            phase(1);
        break;
    case wzFuellen:
        phase(1);
        fuellen(X, Y);
        break;
    case wzFuellungentfernen:
        phase(1);
        fuellungentfernen(X, Y);
        break;
    case wzTeilen:
        phase(1);
        teilen(X, Y);
        break;
    case wzVollkreiserweitern:
        phase(1);
        vollkreis(X, Y);
        break;
    case wzLochschneiden: {
        phase(1);
        polygonsuchen(0, objektposition, X, Y);
        if (objektposition == 0)
            break;
        const int m = polygonholen(objektposition);
        const double kx = zx(punkt1x), ky = zy(punkt1y);
        for (int i = 1; i <= m; ++i) {
            if (punktex[i] == kx && punktey[i] == ky) {
                lochstartpunkt = i;
                lochpunktanzahl = 1;
                lochpunktex[1] = punkt1x;
                lochpunktey[1] = punkt1y;
                phase(2);
                break;
            }
        }
        break;
    }
    default:
        phase(1);
        break;
    }
    if (eingabeschritt2 == 1)
        cursorclip(true);
}

void werkzeugklick2(QObject *, std::int32_t X, std::int32_t Y)
{
    const std::uint16_t w = werkzeug;
    if (w == wzLochschneiden) {
        kreuz(2);
        // Two places stay free for the points that close the ring.
        if (lochpunktanzahl + 2 < kLochpunkte) {
            ++lochpunktanzahl;
            lochpunktex[lochpunktanzahl] = punkt2x;
            lochpunktey[lochpunktanzahl] = punkt2y;
        } else {
            d().statustext(QStringLiteral("Das Loch hat die größte Punktzahl erreicht."));
        }
        altepositionx = altepositiony = -1;
        xorstift();
        return;
    }
    const bool mehrfach = w == wzTrimmen && trimmenmehrfach == 1;
    if (!mehrfach)
        kreuz(2);
    phase(1);
    kopierstift();
    const zd::Wertesicherung ebenen(aktivesplanteil, aktivefolie); // the bodies borrow them
    if ((w >= wzTrimmen && w <= wzKreisanlinietrimmen) || w == wzLinieankurvetrimmen) {
        hilfspunkt2x = zx(mehrfach ? X : punkt2x);
        hilfspunkt2y = zy(mehrfach ? Y : punkt2y);
        blinkstopp = 1;
    }
    const std::int32_t a = objektposition;
    auto zweitelinie = [&](std::uint8_t ref) {
        werkzeugobjekt1 = 0;
        liniesuchen(X, Y, ref, werkzeugobjekt1);
        return werkzeugobjekt1 > 0 && werkzeugobjekt1 != a;
    };
    switch (w) {
    case wzTrimmen:
        if (mehrfach) {
            if (werkzeugzaehler > 0)
                mehrfachtrimmen(X, Y);
            break;
        }
        zeichnen(a);
        if (a == 0 || !zweitelinie(trimmenmodus == 0 ? 1 : 0))
            break;
        wegzeichnen(a);
        if (trimmenmodus == 1)
            wegzeichnen(werkzeugobjekt1);
        linientrimmen();
        zeichnen(objektposition);
        if (trimmenmodus == 1)
            zeichnen(werkzeugobjekt1);
        break;
    case wzAbrunden: case wzBefasen: {
        const int modus = w == wzAbrunden ? eckenmodus : bogenmodus;
        if (a == 0 || !zweitelinie(modus < 2 ? 1 : 0))
            break;
        if (modus > 0)
            wegzeichnen(a);
        if (modus == 2)
            wegzeichnen(werkzeugobjekt1);
        if (w == wzAbrunden)
            abrunden();
        else
            befasen();
        zeichnen(objektposition);
        zeichnen(werkzeugobjekt1);
        zeichnen(objektanzahl);
        break;
    }
    case wzLinieankreistrimmen:
        werkzeugobjekt1 = 0;
        bogensuchen(X, Y, 1, werkzeugobjekt1);
        if (!istlinie(a) || !istbogen(werkzeugobjekt1))
            break;
        wegzeichnen(a);
        linieankreistrimmen();
        zeichnen(objektposition);
        break;
    case wzKreisetrimmen:
        werkzeugobjekt1 = 0;
        bogensuchen(X, Y, 0, werkzeugobjekt1);
        if (a == 0 || werkzeugobjekt1 == 0 || werkzeugobjekt1 == a)
            break;
        wegzeichnen(a);
        wegzeichnen(werkzeugobjekt1);
        kreisetrimmen();
        zeichnen(objektposition);
        zeichnen(werkzeugobjekt1);
        break;
    case wzKreisanlinietrimmen:
        if (a == 0 || !zweitelinie(1))
            break;
        wegzeichnen(a);
        bogenanlinietrimmen();
        zeichnen(objektposition);
        break;
    case wzLinieankurvetrimmen:
        werkzeugobjekt1 = 0;
        kurvesuchen(X, Y, 1, werkzeugobjekt1);
        if (!istlinie(a) || werkzeugobjekt1 == 0)
            break;
        wegzeichnen(a);
        linieankurvetrimmen();
        zeichnen(objektposition);
        break;
    case wzTeilstueck: {
        hilfspunkt2x = punkt2x;
        hilfspunkt2y = punkt2y;
        werkzeugobjekt1 = 0;
        liniesuchen(X, Y, 0, werkzeugobjekt1);
        if (a == 0 || werkzeugobjekt1 == 0)
            break;
        const std::int32_t p = gemeinsamelinie(X, Y);
        if (p > 0)
            linienteil(p);
        break;
    }
    case wzKreisausschnitt: {
        hilfspunkt2x = punkt2x;
        hilfspunkt2y = punkt2y;
        werkzeugobjekt1 = 0;
        bogensuchen(X, Y, 0, werkzeugobjekt1);
        if (a == 0 || werkzeugobjekt1 != a)
            break;
        double mx, my, r1, r2;
        float s, e, ax;
        getbogen(a, mx, my, r1, r2, s, e, ax);
        if (r1 == r2)
            kreisteil(a);
        break;
    }
    default:
        break;
    }
    altepositionx = altepositiony = -1;
    xorstift();
    if (eingabeschritt1 == 1)
        cursorclip(false);
    blinkstopp = 1;
}

void werkzeugbewegen1(QObject *, std::int32_t X, std::int32_t Y)
{
    xorstift();
    if (!koordinateneingabeaktiv) {
        double x = X, y = Y;
        fangpunktsuchen(X, Y, x, y);
        punkt1x = x;
        punkt1y = y;
    }
    kreuz(1);
    if (!leerpanelaktiv)
        cursorclip(true);
    const QPoint c = fangmausposition();
    const QRect f = d().flaecheaufbildschirm();
    const bool innen = !f.isValid()
                       || (c.x() > f.left() && c.y() > f.top() && c.x() < f.left() + f.width() - 1
                           && c.y() < f.top() + f.height() - 1);
    if (innen) {
        fadenkreuzzeichnen(r(punkt1x), r(punkt1y));
        altepositionx = punkt1x;
        altepositiony = punkt1y;
    } else {
        altepositionx = altepositiony = -1;
        cursorclip(false);
    }
    d().koordinaten();
    zeigen();
}

void werkzeugbewegen2(QObject *, std::int32_t X, std::int32_t Y)
{
    if (!koordinateneingabeaktiv) {
        double x = X, y = Y;
        fangpunktsuchen(X, Y, x, y);
        punkt2x = x;
        punkt2y = y;
    }
    hilfspunkt2x = zx(punkt2x);
    hilfspunkt2y = zy(punkt2y);
    kreuz(2);
    fadenkreuzzeichnen(r(punkt2x), r(punkt2y));
    kRegeln.vorschau(2, punkt2x, punkt2y);
    d().koordinaten();
    altepositionx = punkt2x;
    altepositiony = punkt2y;
    zeigen();
}

void werkzeuggummiband1() { kreuz(1); }
void werkzeuggummiband2() { kreuz(2); }

void trimmwerkzeugabbruch()
{
    xorstift();
    if (eingabeschritt1 == 1)
        kreuz(1);
    if (eingabeschritt2 == 1)
        kreuz(2);
    if (werkzeug == wzTrimmen && trimmenmehrfach == 1 && werkzeugzaehler > 0) {
        phase(2);
        altepositionx = altepositiony = -1;
        blinkstopp = 0;
        werkzeugzaehler = 0;
        return;
    }
    if (werkzeug == wzLochschneiden && eingabeschritt2 == 1) {
        if (!abbruchlaeuft)
            lochschneiden();
        lochbeenden();
        return;
    }
    phase(1);
    cursorclip(false);
    altepositionx = altepositiony = -1;
    blinkstopp = 1;
    werkzeugzaehler = 0;
}

void trimmwerkzeuggummibandloeschen()
{
    if (eingabeschritt1 == 1)
        kreuz(1);
    if (eingabeschritt2 == 1)
        kreuz(2);
    altepositionx = altepositiony = -1;
}

namespace {

void einsetzen(Werkzeugmodul &m)
{
    zeileeinsetzen(m, {werkzeugklick1, werkzeugklick2, nullptr, nullptr}, {werkzeugbewegen1, werkzeugbewegen2, nullptr, nullptr},
                   trimmwerkzeugabbruch, trimmwerkzeuggummibandloeschen);
}

} // namespace

void trimmwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::werkzeug, einsetzen);
}
