#include "architecture/wandwerkzeug.h"

#include "architecture/architekturvorgaben.h"
#include "architecture/wandverschneidung.h"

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
#include "core/werkzeugzustand.h"
#include "core/zahlentext.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "edit/suchroutinen.h"
#include "edit/waehlbarkeit.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/overlays.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "styles/schraffurdialog.h"
#include "core/wertesicherung.h"

#include <QLineEdit>

#include <cmath>
#include <numbers>

std::uint8_t wandbezugsseite = 0;
double wandhalbedicke = 0;
double hostwanddicke = 0;
float hostwandrichtung = 0;
double tuerbreitecm = 0, fensterbreitecm = 0, tuerbreitepixel = 0, fensterbreitepixel = 0;

namespace {

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double s, P a) { return {s * a.x, s * a.y}; }
double betrag(P a) { return std::hypot(a.x, a.y); }

// The host wall's picked face A and its opposite face B, drawing coordinates.
P hostA1, hostA2, hostB1, hostB2;
// The band offsets of the insulation, pixels.
P daemmungo1, daemmungo2;

Oberflaechendienste &d() { return oberflaechendienste(); }

zd::Leinwand *lw() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }

int r(double v) { return zd::roundToInt(v); }

bool istwand() { return werkzeug == wzWand || werkzeug == wzWandzug; }
bool istoeffnung() { return werkzeug >= wzWandnische && werkzeug <= wzFenster; }

void kopierstift()
{
    if (zd::Leinwand *c = lw())
        c->setStiftModus(zd::StiftModus::Copy);
}

void strecke(P a, P b)
{
    if (zd::Leinwand *c = lw()) {
        c->moveTo(r(a.x), r(a.y));
        c->lineTo(r(b.x), r(b.y));
    }
}

void zug(std::initializer_list<P> punkte)
{
    const P *vorher = nullptr;
    for (const P &p : punkte) {
        if (vorher)
            strecke(*vorher, p);
        vorher = &p;
    }
}

void zeigen()
{
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

double massstabwirksam()
{
    const double m = aktivesplanteil >= 1 && aktivesplanteil <= 250 ? planteilmassstaebe[aktivesplanteil] : 0;
    return m != 0 ? m : massstab;
}

// Drawing coordinates to surface pixels and back.
P pixel(P z) { return {(z.x - bildversatzx) / zoomfaktor, (z.y - bildversatzy) / zoomfaktor}; }

float winkel(P a, P b)
{
    float w = 0;
    winkelberechnen(a.x, a.y, b.x, b.y, w);
    return w;
}

P lot(P a, P b, P p)
{
    P f;
    lotfusspunkt(a.x, a.y, b.x, b.y, p.x, p.y, f.x, f.y);
    return f;
}

// A length box read in the display unit; an empty or unreadable text gives nothing.
bool feldlesen(Archfeld f, double &wert)
{
    const QString t = archfeldtext(f).trimmed();
    if (t.isEmpty())
        return false;
    try {
        wert = textalszahl(t);
    } catch (const Konvertierungsfehler &) {
        return false;
    }
    return std::isfinite(wert);
}

void dickelesen()
{
    const double s = massstabwirksam();
    double t = 0;
    if (feldlesen(Archfeld::wanddicke, t)) {
        wandhalbedicke = t / einheitenfaktor / s / zoomfaktor / 2;
        wanddicke = t / einheitenfaktor;
    } else {
        wanddicke = 365;
        wandhalbedicke = 365 / s / zoomfaktor / 2;
        archfeldsetzen(Archfeld::wanddicke, 365);
    }
}

// Door or window width from its box: centimetres, pixels and the millimetres of the settings.
void breitelesen(Archfeld f, double ersatzcm, double &cm, double &pixel, double &mm)
{
    const double s = massstabwirksam();
    double w = 0;
    if (feldlesen(f, w)) {
        w = w / einheitenfaktor / 10;
    } else {
        w = ersatzcm;
        archfeldsetzen(f, ersatzcm * 10);
    }
    cm = w;
    pixel = w * 10 / s / zoomfaktor;
    mm = w * 10;
}

void tuerbreitelesen() { breitelesen(Archfeld::tuerbreite, 101, tuerbreitecm, tuerbreitepixel, tuerbreite); }
void fensterbreitelesen()
{
    breitelesen(Archfeld::fensterbreite, 126, fensterbreitecm, fensterbreitepixel, fensterbreite);
}

bool vorschauda() { return altepositionx >= 0 || altepositiony >= 0; }

// ---- Walls ----

struct Wandecken {
    P a1, b1, a2, b2, a3, b3;
};

Wandecken wandecken(P p, P q, double h)
{
    const float a = winkel(p, q);
    const P n{sinusgrad(a), cosinusgrad(a)};
    Wandecken w;
    switch (wandbezugsseite) {
    case 1:
        w = {p + 2 * h * n, q + 2 * h * n, p, q, p + h * n, q + h * n};
        break;
    case 2:
        w = {p, q, p - 2 * h * n, q - 2 * h * n, p - h * n, q - h * n};
        break;
    default:
        w = {p + h * n, q + h * n, p - h * n, q - h * n, p, q};
    }
    return w;
}

// ---- Openings ----

// The unit vectors of the host direction: c from face B to face A, e along the wall.
P richtungc() { return {std::cos(double(hostwandrichtung)), -std::sin(double(hostwandrichtung))}; }
P richtunge() { return {std::sin(double(hostwandrichtung)), std::cos(double(hostwandrichtung))}; }

P fussaufa(P p) { return lot(pixel(hostA1), pixel(hostA2), p); }

// Keeps [F, F + w·e] within face A.
void klemmen(P &f, double w)
{
    const P p0 = pixel(hostA1), p1 = pixel(hostA2);
    const bool nachx = p0.x != p1.x;
    if (!nachx && p0.y == p1.y)
        return;
    auto k = [nachx](P p) { return nachx ? p.x : p.y; };
    const P e = richtunge();
    const double ew = k(e) * w;
    const bool vornegross = ew > 0;
    // P0 first, then P1: when the opening is longer than the face, the second check decides.
    for (int i = 0; i < 2; ++i) {
        const P ende = i == 0 ? p0 : p1;
        const bool gross = k(ende) > k(i == 0 ? p1 : p0);
        if (gross != vornegross) {
            if (gross ? k(f) > k(ende) : k(f) < k(ende))
                f = ende;
        } else {
            const double fern = k(f) + ew;
            if (gross ? fern > k(ende) : fern < k(ende))
                f = ende - w * e;
        }
    }
}

double rand_m(std::uint8_t stift) { return stiftbreiten[stift] / zoomfaktor * 0.5 + 2; }

// The door side: beyond the middle of the wall the door opens out of face B.
void tuerseite(P q)
{
    const P a1 = pixel(hostA1), a2 = pixel(hostA2), b1 = pixel(hostB1), b2 = pixel(hostB2);
    if (betrag(q - lot(a1, a2, q)) > betrag(q - lot(b1, b2, q))) {
        std::swap(hostA1, hostB1);
        std::swap(hostA2, hostB2);
        const P f = lot(hostA1, hostA2, hostB1);
        wandhalbedicke = betrag(hostB1 - f) / zoomfaktor;
        hostwandrichtung = float(double(winkel(hostB1, f)) * std::numbers::pi / 180);
    }
}

double tuerklemmen(P &f)
{
    if (tuerlinks == 1)
        hostwandrichtung = float(double(hostwandrichtung) + std::numbers::pi);
    klemmen(f, tuerbreitepixel);
    if (tuerlinks == 1)
        hostwandrichtung = float(double(hostwandrichtung) - std::numbers::pi);
    return tuerbreitepixel;
}

void oeffnungsumriss(P q)
{
    const double t = wandhalbedicke;
    const P c = richtungc(), e = richtunge();
    if (werkzeug == wzTuer) {
        P f = fussaufa(q);
        tuerklemmen(f);
        const P f2 = tuerlinks == 1 ? f - tuerbreitepixel * e : f + tuerbreitepixel * e;
        zug({f, f2, f2 - t * c, f - t * c, f});
    } else if (werkzeug == wzFenster) {
        P f = fussaufa(q);
        klemmen(f, fensterbreitepixel);
        const P f2 = f + fensterbreitepixel * e;
        zug({f, f2, f2 - t * c, f - t * c, f});
        strecke(f2 - (t / 2) * c, f - (t / 2) * c);
    } else {
        const P f1 = fussaufa({punkt1x, punkt1y}), f2 = fussaufa(q);
        const double tiefe = std::min(betrag(f2 - q), t);
        punkt3x = tiefe;
        zug({f2, f1, f1 - tiefe * c, f2 - tiefe * c, f2});
    }
}

// The figure of the second phase for the point q.
void zweitfigur(P q)
{
    if (istwand()) {
        const Wandecken w = wandecken({punkt1x, punkt1y}, q, wandhalbedicke);
        zug({w.a1, w.b1, w.b2, w.a2, w.a1});
    } else if (werkzeug == wzDaemmung) {
        strecke({punkt1x, punkt1y}, q);
    } else if (istoeffnung()) {
        oeffnungsumriss(q);
    }
}

// The first click of an opening tool: the host wall under the raw click point.
bool hostsuchen(std::int32_t x, std::int32_t y)
{
    auswahlaufheben();
    wandgegenseitesuchen(x, y, objektposition, werkzeugobjekt1);
    if (objektposition == 0 || werkzeugobjekt1 == 0) {
        ersterschritt();
        cursorclip(false);
        return false;
    }
    setmarkiert(objektposition, 1);
    setmarkiert(werkzeugobjekt1, 1);
    getlinie(objektposition, hostA1.x, hostA1.y, hostA2.x, hostA2.y);
    getlinie(werkzeugobjekt1, hostB1.x, hostB1.y, hostB2.x, hostB2.y);
    // B squared to A: A moved across the wall by its thickness, with A's extent.
    P h{20, 20};
    P f0 = lot(hostA1, hostA2, h);
    if (betrag(f0 - h) < 1e-9) {
        // A passes through the auxiliary point: a point beside A serves as well.
        h = hostA1 + P{-(hostA2.y - hostA1.y), hostA2.x - hostA1.x};
        f0 = lot(hostA1, hostA2, h);
    }
    P pa, pb;
    schnittpunkt(h.x, h.y, f0.x, f0.y, hostA1.x, hostA1.y, hostA2.x, hostA2.y, pa.x, pa.y);
    schnittpunkt(h.x, h.y, f0.x, f0.y, hostB1.x, hostB1.y, hostB2.x, hostB2.y, pb.x, pb.y);
    const double t = betrag(pb - pa);
    const float g = winkel(pa, pb);
    const P v{t * cosinusgrad(g), -t * sinusgrad(g)};
    hostB1 = hostA1 + v;
    hostB2 = hostA2 + v;
    const P fb = lot(hostA1, hostA2, hostB1);
    hostwanddicke = betrag(hostB1 - fb);
    hostwandrichtung = float(double(winkel(hostB1, fb)) * std::numbers::pi / 180);
    return true;
}

// ---- Creation helpers ----

void stempeln(std::int32_t p)
{
    if (p == 0)
        return;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
}

void linie(P a, P b, std::int32_t farbe)
{
    stempeln(linieerzeugen(farbe, sekundaerfarbe, a.x, a.y, b.x, b.y, 0));
}

// The white cover polygon through four corners, closed.
void deckpolygon(std::initializer_list<P> ecken, std::int16_t stil)
{
    std::uint16_t n = 0;
    for (const P &e : ecken) {
        ++n;
        punktex[n] = e.x;
        punktey[n] = e.y;
    }
    ++n;
    punktex[n] = ecken.begin()->x;
    punktey[n] = ecken.begin()->y;
    punktanzahl = n;
    const std::int16_t vorher = aktuellerlinienstil;
    aktuellerlinienstil = stil;
    const std::int32_t p = polygonerzeugen(16777215, 0);
    aktuellerlinienstil = vorher;
    if (p == 0)
        return;
    setmitrand(p, 0);
    setschraffur(p, QString());
    setrandfarbe(p, 0);
    settextur(p, 0, 0, 0);
    settransparenz(p, 0);
    stempeln(p);
}

std::int16_t negiert(std::int16_t stil) { return std::int16_t(-stil); }

void gruppieren(const char *name)
{
    bereichberechnen();
    makrogruppieren = 1;
    gruppenname = QString::fromUtf8(name);
    markiertegruppieren();
    auswahlaufheben();
}

// The pen, the style and the two colours come back after a creation.
struct Attributsicherung {
    const zd::Wertesicherung<decltype(aktuellerstift), decltype(aktuellerlinienstil), decltype(primaerfarbe),
                             decltype(sekundaerfarbe)>
        werte{aktuellerstift, aktuellerlinienstil, primaerfarbe, sekundaerfarbe};
};

void wanderzeugen(P p, P q)
{
    auswahlaufheben();
    undoschritt();
    const Wandecken w = wandecken(p, q, wandhalbedicke);
    for (auto [a, b] : {std::pair{w.a1, w.b1}, std::pair{w.a2, w.b2}, std::pair{w.a3, w.b3}})
        stempeln(wandachseerzeugen(primaerfarbe, a.x, a.y, b.x, b.y));
    const P mb = 0.5 * (w.b1 + w.b2), ma = 0.5 * (w.a2 + w.a1);
    const P ecken[6] = {w.a1, w.b1, mb, w.b2, w.a2, ma};
    for (int i = 0; i < 6; ++i) {
        punktex[i + 1] = ecken[i].x;
        punktey[i + 1] = ecken[i].y;
    }
    punktanzahl = 6;
    aktuellerlinienstil = negiert(aktuellerlinienstil);
    const std::int32_t f = polygonerzeugen(sekundaerfarbe, 0);
    aktuellerlinienstil = negiert(aktuellerlinienstil);
    if (f != 0) {
        setmitrand(f, 0);
        settransparenz(f, 0);
        settextur(f, 0, 0, 0);
        const QString muster = wandschraffiert ? schraffurdialogaktuell() : QString();
        if (!muster.isEmpty()) {
            setschraffur(f, muster);
            double drehung = 0;
            try {
                drehung = textalszahl(archschraffurdrehung());
            } catch (const Konvertierungsfehler &) {
                drehung = 0;
            }
            setschraffurdrehung(f, float(drehung));
        } else {
            setschraffur(f, QString());
        }
        setrandfarbe(f, sekundaerfarbe);
        stempeln(f);
    }
    for (auto [a, b] : {std::pair{w.a1, w.b1}, std::pair{w.b1, w.b2}, std::pair{w.a2, w.b2}, std::pair{w.a2, w.a1}})
        stempeln(wandlinieerzeugen(primaerfarbe, a.x, a.y, b.x, b.y));
    gruppieren("Mauerlinien");
    cursorclip(false);
}

void fenstererzeugen(P q)
{
    const std::uint8_t wandstift_ = getstift(objektposition);
    const std::int32_t wandfarbe = getanzeigefarbe(objektposition);
    const double t = wandhalbedicke, s = massstabwirksam();
    const P c = richtungc(), e = richtunge();
    P f = fussaufa(q);
    klemmen(f, fensterbreitepixel);
    const double g = std::min(t / 2, 100 / s / zoomfaktor);
    const P n1 = f, n2 = f + fensterbreitepixel * e, r2 = n2 - t * c, r1 = n1 - t * c;
    const double m = rand_m(wandstift_);
    auswahlaufheben();
    undoschritt();
    deckpolygon({n1 + m * c, n2 + m * c, r2 - m * c, r1 - m * c}, negiert(aktuellerlinienstil));
    aktuellerstift = bruestungsstift;
    linie(n1, n2, primaerfarbe);
    linie(r2, r1, primaerfarbe);
    aktuellerstift = fensterstift;
    aktuellerlinienstil = fensterstil;
    const P g1a = n1 - (t / 2 - g / 2) * c, g1b = n2 - (t / 2 - g / 2) * c;
    const P g2a = n1 - (t / 2 + g / 2) * c, g2b = n2 - (t / 2 + g / 2) * c;
    linie(g1a, g1b, primaerfarbe);
    linie(g2a, g2b, primaerfarbe);
    const double rahmen = 120 / s / zoomfaktor;
    linie(g1a + rahmen * e, g2a + rahmen * e, primaerfarbe);
    linie(g1b - rahmen * e, g2b - rahmen * e, primaerfarbe);
    aktuellerstift = wandstift_;
    linie(n2, r2, wandfarbe);
    linie(r1, n1, wandfarbe);
    gruppieren("Fenster");
}

void tuererzeugen(P q)
{
    const std::uint8_t wandstift_ = getstift(objektposition);
    const std::int32_t wandfarbe = getanzeigefarbe(objektposition);
    const double t = wandhalbedicke, dw = tuerbreitepixel;
    auswahlaufheben();
    undoschritt();
    const P c = richtungc(), e = richtunge();
    P f = fussaufa(q);
    tuerklemmen(f);
    const P n1 = f, n2 = tuerlinks == 1 ? f - dw * e : f + dw * e, r2 = n2 - t * c, r1 = f - t * c;
    const P k = f + dw * c;
    const double m = rand_m(wandstift_);
    deckpolygon({n1 + m * c, n2 + m * c, r2 - m * c, r1 - m * c}, -1);
    aktuellerstift = wandstift_;
    aktuellerlinienstil = tuerstil;
    linie(n2, r2, wandfarbe);
    linie(r1, n1, wandfarbe);
    aktuellerstift = tuerstift;
    linie(f, k, primaerfarbe);
    aktuellerstift = bruestungsstift2;
    float alpha = winkel(f, n2), beta = winkel(f, k);
    float von = alpha, bis = beta;
    if (tuerlinks == 1) {
        von = beta;
        bis = alpha < beta ? alpha + 360 : alpha;
    } else if (alpha > beta) {
        bis = beta + 360;
    }
    stempeln(bogenerzeugen(primaerfarbe, sekundaerfarbe, f.x, f.y, dw, dw, von, bis, 0, 0));
    gruppieren("Tür");
}

void durchbrucherzeugen(P q, std::int32_t linienfarbe)
{
    const double t = wandhalbedicke;
    const P c = richtungc();
    const P f1 = fussaufa({punkt1x, punkt1y}), f2 = fussaufa(q);
    const double tiefe = std::min(betrag(f2 - q), t);
    const P d1 = f1 - tiefe * c, d2 = f2 - tiefe * c;
    const std::int32_t wandfarbe = getanzeigefarbe(objektposition);
    const std::uint8_t wandstift_ = getstift(objektposition);
    const std::int16_t wandstil_ = getlinienstil(objektposition);
    auswahlaufheben();
    undoschritt();
    const double m = rand_m(wandstift_);
    const bool durch = tiefe >= t;
    if (durch)
        deckpolygon({f2 + m * c, f1 + m * c, d1 - m * c, d2 - m * c}, negiert(aktuellerlinienstil));
    else
        deckpolygon({f2 + m * c, f1 + m * c, d1, d2}, negiert(aktuellerlinienstil));
    aktuellerlinienstil = wandstil_;
    aktuellerstift = wandstift_;
    if (nischenmodus == 1) {
        aktuellerstift = nischenstift;
        aktuellerlinienstil = nischenstil;
        linie(f2, f1, linienfarbe);
    }
    if (durch) {
        linie(d1, d2, nischenmodus == 1 ? linienfarbe : 16777215);
    } else {
        aktuellerstift = wandstift_;
        aktuellerlinienstil = 1;
        linie(d1, d2, wandfarbe);
    }
    aktuellerstift = wandstift_;
    aktuellerlinienstil = 1;
    linie(f1, d1, wandfarbe);
    linie(d2, f2, wandfarbe);
    gruppieren("Mauerdurchbruch");
}

// ---- Insulation ----

void daemmungversatz(P p3)
{
    const P p1{punkt1x, punkt1y}, p2{punkt2x, punkt2y};
    const P f = lot(p1, p2, p3);
    daemmungo1 = p1 - f;
    daemmungo2 = p2 - f;
}

void daemmungsumriss(P p3)
{
    daemmungversatz(p3);
    const P p1{punkt1x, punkt1y}, p2{punkt2x, punkt2y};
    strecke(p3 + daemmungo1, p3 + daemmungo2);
    strecke(p1, p3 + daemmungo1);
    strecke(p2, p3 + daemmungo2);
    strecke(p1, p2);
}

float flaechenrichtung(P a, P b)
{
    float w = 0;
    winkelansicht(a.x, -a.y, b.x, -b.y, w);
    return w;
}

void schleifenerzeugen(P p1, P p2, P c2)
{
    double l = betrag(p2 - p1), a = betrag(c2 - p2);
    const float t = flaechenrichtung(p1, p2);
    const float v = flaechenrichtung(p2, c2);
    auswahlaufheben();
    undoschritt();
    const int rv = zd::roundToInt(v), rt1 = zd::roundToInt(double(t) + 270), rt2 = zd::roundToInt(double(t) - 90);
    const double dicke = rv == rt1 || rv == rt2 ? -a : a;
    if (daemmungsfaktor <= 0 || daemmungsfaktor > 10)
        daemmungsfaktor = 1;
    if (a == 0)
        return;
    const int k = zd::roundToInt(l / (a / 4 * daemmungsfaktor) / 2 - 0.5);
    if (k <= 0)
        return;
    const double b = l / (2 * k);
    const P u{cosinusgrad(t), sinusgrad(t)}, nrm{-sinusgrad(t), cosinusgrad(t)};
    static constexpr double bogen1[10][2] = {{1, 1},     {0.6, 0.99}, {0, 0.85},  {0, 0.65},  {0.5, 0.5},
                                             {0.5, 0.5}, {1, 0.35},   {1, 0.15},  {0.4, 0.01}, {0, 0}};
    static constexpr double bogen2[10][2] = {{0, 1},     {0.4, 0.99}, {1, 0.85},  {1, 0.65},  {0.5, 0.5},
                                             {0.5, 0.5}, {0, 0.35},   {0, 0.15},  {0.6, 0.01}, {1, 0}};
    P start = p1;
    auto spline = [&](const double (&form)[10][2]) {
        for (int i = 0; i < 10; ++i) {
            const P q = start + (form[i][0] * b) * u + (form[i][1] * dicke) * nrm;
            punktex[i + 1] = q.x;
            punktey[i + 1] = q.y;
        }
        punktanzahl = 10;
        const std::int32_t p = splineerzeugen(primaerfarbe, 0);
        if (p == 0)
            return;
        setschraffur(p, QString());
        setrandfarbe(p, 0);
        stempeln(p);
        objektzeichnen(p, false);
    };
    for (int i = 0; i < k; ++i) {
        spline(bogen1);
        start = start + b * u;
        spline(bogen2);
        start = start + b * u;
    }
    gruppieren("Wärmedämmung");
    if (objektanzahl > 0)
        objektzeichnen(objektanzahl, true);
}

// The coordinate-entry panel prepares typed entry for point n instead of taking the click.
bool paneleingabe(int n)
{
    Koordinatenpanel *p = koordinatenpanel();
    if (!p || !d().koordinatenpanelsichtbar() || koordinateneingabegesperrt != 0)
        return false;
    QLineEdit *feld = n == 1 ? p->x1eingabe : p->x2eingabe;
    if (!feld || !feld->isVisibleTo(p))
        return false;
    referenzpunktzeichnen();
    drehpunktx = bildversatzx / zoomfaktor + (n == 1 ? punkt1x : punkt2x);
    drehpunkty = bildversatzy / zoomfaktor + (n == 1 ? punkt1y : punkt2y);
    referenzpunktzeichnen();
    statusanzeigeaktualisieren();
    (n == 1 ? eingabesperre1 : eingabesperre2) = 1;
    d().koordinatenpanelinit();
    feld->setFocus();
    return true;
}

bool imflaechenbereich()
{
    const QPoint c = fangmausposition();
    const QRect f = d().flaecheaufbildschirm();
    return !f.isValid()
           || (c.x() > f.left() && c.y() > f.top() && c.x() < f.left() + f.width() - 1
               && c.y() < f.top() + f.height() - 1);
}

} // namespace

void wandgegenseitesuchen(std::int32_t x, std::int32_t y, std::int32_t &gewaehlt, std::int32_t &gegenseite)
{
    gewaehlt = 0;
    gegenseite = 0;
    if (objektanzahl == 0)
        return;
    for (std::int32_t p = objektanzahl; p >= 1; --p) {
        if (objekttypen[p] != otWandlinie || !objektwaehlbar(p, 0))
            continue;
        P a, b;
        getlinie(p, a.x, a.y, b.x, b.y);
        const P pa = pixel(a), pb = pixel(b);
        if (punktaufstrecke(x, y, r(pa.x), r(pa.y), r(pb.x), r(pb.y))) {
            gewaehlt = p;
            break;
        }
    }
    if (gewaehlt == 0)
        return;
    P a1, a2;
    getlinie(gewaehlt, a1.x, a1.y, a2.x, a2.y);
    float wa = 0;
    winkelansicht(a1.x, a1.y, a2.x, a2.y, wa);
    auto passt = [&](std::int32_t k) {
        if (k == gewaehlt || objekttypen[k] != otWandlinie || !objektwaehlbar(k, 0))
            return false;
        P b1, b2;
        getlinie(k, b1.x, b1.y, b2.x, b2.y);
        float wb = 0;
        winkelansicht(b1.x, b1.y, b2.x, b2.y, wb);
        const double d = std::fabs(double(wa) - double(wb));
        const bool parallel = d < 1 || std::fabs(d - 360) < 1 || std::fabs(d - 180) < 1;
        return parallel && betrag(b1 - lot(a1, a2, b1)) > 0.1;
    };
    for (std::int32_t k = gewaehlt - 1; k >= 1; --k) {
        if (passt(k)) {
            gegenseite = k;
            return;
        }
        if (k == 1 || objekttypen[k - 1] == otGruppenanfang)
            break;
    }
    for (std::int32_t k = gewaehlt + 1; k <= listenende; ++k) {
        if (objekttypen[k] == otGruppenende || k == objektanzahl)
            break;
        if (passt(k)) {
            gegenseite = k;
            return;
        }
    }
}

void wandfadenkreuzloeschen()
{
    if (vorschauda())
        fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
}

void wandzugvorschau()
{
    if (!vorschauda())
        return;
    fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
    zweitfigur({altepositionx, altepositiony});
    zeigen();
}

void daemmungvorschau()
{
    if (!vorschauda())
        return;
    fadenkreuzzeichnen(r(altepositionx), r(altepositiony));
    daemmungsumriss({altepositionx, altepositiony});
    zeigen();
}

void wandklick1(std::int32_t x, std::int32_t y)
{
    if (paneleingabe(1)) {
        cursorclip(true);
        return;
    }
    eingabesperre1 = 0;
    wandfadenkreuzloeschen();
    eingabeschritt2 = 1;
    eingabeschritt1 = 0;
    altepositionx = altepositiony = -1;
    gummibandstift();
    fensterbreitelesen();
    tuerbreitelesen();
    if (istwand())
        dickelesen();
    cursorclip(true);
    if (istoeffnung() && !hostsuchen(x, y))
        return;
    if (istwand()) {
        eingabeschritt2 = 1;
        eingabeschritt3 = 0;
    }
    cursorclip(true);
}

void wandbewegen1(std::int32_t x, std::int32_t y)
{
    d().koordinaten();
    if (!koordinateneingabeaktiv) {
        double px = x, py = y;
        fangpunktsuchen(x, y, px, py);
        punkt1x = px;
        punkt1y = py;
    }
    if (vorschauda())
        wandfadenkreuzloeschen();
    if (!leerpanelaktiv)
        cursorclip(true);
    if (imflaechenbereich()) {
        fadenkreuzzeichnen(r(punkt1x), r(punkt1y));
        altepositionx = punkt1x;
        altepositiony = punkt1y;
    } else {
        altepositionx = altepositiony = -1;
        cursorclip(false);
    }
    zeigen();
}

void wandbewegen2(std::int32_t x, std::int32_t y)
{
    if (!koordinateneingabeaktiv) {
        double px = x, py = y;
        fangpunktsuchen(x, y, px, py);
        punkt2x = px;
        punkt2y = py;
    }
    if (istwand() && umschalttaste == 1) {
        if (std::abs(x - punkt1x) > std::abs(y - punkt1y))
            punkt2y = punkt1y;
        else
            punkt2x = punkt1x;
    }
    wandzugvorschau();
    if (mausradwarten == 1) {
        if (!d().koordinatenpanelsichtbar()) {
            double px = x, py = y;
            fangpunktsuchen(x, y, px, py);
            punkt2x = px;
            punkt2y = py;
        }
        return;
    }
    fadenkreuzzeichnen(r(punkt2x), r(punkt2y));
    if (istwand()) {
        dickelesen();
        startwinkel = winkel({punkt1x, punkt1y}, {punkt2x, punkt2y});
    } else if (istoeffnung()) {
        wandhalbedicke = hostwanddicke / zoomfaktor;
        if (werkzeug == wzTuer) {
            tuerbreitelesen();
            tuerseite({punkt2x, punkt2y});
        } else if (werkzeug == wzFenster) {
            fensterbreitelesen();
        }
    }
    zweitfigur({punkt2x, punkt2y});
    d().koordinaten();
    altepositionx = punkt2x;
    altepositiony = punkt2y;
    zeigen();
}

void wandklick2(std::int32_t, std::int32_t)
{
    if (paneleingabe(2)) {
        if (eingabeschritt2 == 1 || eingabeschritt3 == 1)
            cursorclip(true);
        return;
    }
    eingabesperre2 = 0;
    const std::uint8_t stift = aktuellerstift;
    if (istwand())
        aktuellerstift = wandstift;
    else if (werkzeug == wzTuer)
        aktuellerstift = tuerstift;
    else if (werkzeug == wzFenster)
        aktuellerstift = fensterstift;
    wandzugvorschau();
    eingabeschritt2 = 0;
    eingabeschritt1 = 1;
    kopierstift();
    const P p{punkt1x, punkt1y}, q{punkt2x, punkt2y};
    if (istwand()) {
        const std::int16_t stil = aktuellerlinienstil;
        aktuellerlinienstil = wandstil;
        const bool gleich = p.x == q.x && p.y == q.y;
        if (gleich) {
            if (werkzeug == wzWandzug) {
                eingabeschritt1 = 0;
                eingabeschritt2 = 1;
                cursorclip(true);
            }
        } else {
            wanderzeugen(p, q);
            if (werkzeug == wzWandzug) {
                eingabeschritt1 = 0;
                eingabeschritt2 = 1;
                punkt1x = q.x;
                punkt1y = q.y;
            }
        }
        planteilwaendeverschneiden(aktivesplanteil);
        auswahlaufheben();
        d().neuzeichnen();
        aktuellerlinienstil = stil;
    } else if (istoeffnung()) {
        {
            const Attributsicherung sicherung;
            sekundaerfarbe = getanzeigefarbe(objektposition);
            if (werkzeug == wzFenster) {
                fenstererzeugen(q);
            } else if (werkzeug == wzTuer) {
                tuererzeugen(q);
            } else {
                const std::int32_t linienfarbe = primaerfarbe;
                primaerfarbe = 16777215;
                durchbrucherzeugen(q, linienfarbe);
            }
        }
        cursorclip(false);
        d().neuzeichnen();
    } else if (werkzeug == wzDaemmung) {
        eingabeschritt1 = 0;
        eingabeschritt2 = 0;
        eingabeschritt3 = 1;
    }
    gummibandstift();
    altepositionx = altepositiony = -1;
    if (eingabeschritt2 == 1 || eingabeschritt3 == 1)
        cursorclip(true);
    aktuellerstift = stift;
}

void daemmungbewegen(std::int32_t x, std::int32_t y)
{
    if (!koordinateneingabeaktiv) {
        double px = x, py = y;
        fangpunktsuchen(x, y, px, py);
        punkt3x = px;
        punkt3y = py;
    }
    daemmungvorschau();
    if (mausradwarten == 1) {
        if (!d().koordinatenpanelsichtbar()) {
            double px = x, py = y;
            fangpunktsuchen(x, y, px, py);
            punkt3x = px;
            punkt3y = py;
        }
    } else {
        fadenkreuzzeichnen(r(punkt3x), r(punkt3y));
        daemmungsumriss({punkt3x, punkt3y});
    }
    d().koordinaten();
    altepositionx = punkt3x;
    altepositiony = punkt3y;
    zeigen();
}

void daemmungklick(std::int32_t, std::int32_t)
{
    const Attributsicherung sicherung;
    aktuellerlinienstil = 1;
    aktuellerstift = tuerstift2;
    daemmungvorschau();
    ersterschritt();
    altepositionx = altepositiony = -1;
    kopierstift();
    const P p3{punkt3x, punkt3y};
    P p1{punkt1x, punkt1y}, p2{punkt2x, punkt2y};
    const P c2 = p3 + daemmungo2, c1 = p3 + daemmungo1;
    if (betrag(p2 - p1) < betrag(c2 - p2))
        p2 = c1;
    schleifenerzeugen(p1, p2, c2);
    gummibandstift();
    cursorclip(false);
}

void wandzugbeenden()
{
    auswahlaufheben();
    if (eingabeschritt1 == 1)
        wandfadenkreuzloeschen();
    else if (eingabeschritt2 == 1)
        wandzugvorschau();
    ersterschritt();
    altepositionx = altepositiony = -1;
    cursorclip(false);
    if (werkzeug == wzWandzug) {
        d().neuzeichnen();
        auswahlaufheben();
    }
    punktanzahl = 0;
}

void wandgummibandloeschen()
{
    if (eingabeschritt1 == 1)
        wandfadenkreuzloeschen();
    else if (eingabeschritt2 == 1)
        wandzugvorschau();
    altepositionx = altepositiony = -1;
}

void wandseitesetzen(std::uint8_t seite)
{
    if (!istwand())
        return;
    const bool zweiter = eingabeschritt2 == 1;
    if (zweiter)
        wandzugvorschau();
    wandbezugsseite = seite;
    if (zweiter) {
        altepositionx = altepositiony = -1;
        wandbewegen2(r(punkt2x), r(punkt2y));
    }
}

namespace {

void einsetzen(Werkzeugmodul &m)
{
    m.klick[0] = [](QObject *, double x, double y) { wandklick1(r(x), r(y)); };
    m.klick[1] = [](QObject *, double x, double y) { wandklick2(r(x), r(y)); };
    m.klick[2] = [](QObject *, double x, double y) { daemmungklick(r(x), r(y)); };
    m.bewegen[0] = [](QObject *, double x, double y) { wandbewegen1(r(x), r(y)); };
    m.bewegen[1] = [](QObject *, double x, double y) { wandbewegen2(r(x), r(y)); };
    m.bewegen[2] = [](QObject *, double x, double y) { daemmungbewegen(r(x), r(y)); };
    m.rechtsabbruch = wandzugbeenden;
    m.gummibandloeschen = wandgummibandloeschen;
}

} // namespace

void wandwerkzeugeinsetzen()
{
    moduleinsetzersetzen(Modul::wand, einsetzen);
}
