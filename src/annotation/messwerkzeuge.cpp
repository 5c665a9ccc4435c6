#include "annotation/messwerkzeuge.h"

#include "annotation/masstexte.h"
#include "annotation/textzeilen.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/hilfslinien.h"
#include "core/konstruktion.h"
#include "core/konstruktionszustand.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "edit/objektsuche.h"
#include "edit/polygonauswahl.h"
#include "edit/suchroutinen.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/dialoge.h"
#include "render/TEingabefenster.h"
#include "render/darstellfilter.h"
#include "render/overlays.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <numbers>
#include <vector>

double fusspunktx = 0, fusspunkty = 0;
double versatz1x = 0, versatz1y = 0, versatz2x = 0, versatz2y = 0;
double bogenmittex = 0, bogenmittey = 0, radius1 = 0, radius2 = 0;
QString flaechentext, umfangtext, wohnflaechentext;
std::int32_t kettentextzaehler = 0;

namespace {
// set by a creation; the click handler redraws once at its end
bool g_erzeugt = false;
} // namespace

Messdienste &messdienste()
{
    static Messdienste d;
    return d;
}

namespace {

constexpr double kPi = std::numbers::pi;

Oberflaechendienste &d() { return oberflaechendienste(); }
zd::Leinwand *lw() { return hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr; }
int r(double v) { return zd::roundToInt(v); }
double px(double x) { return (x - bildversatzx) / zoomfaktor; }
double py(double y) { return (y - bildversatzy) / zoomfaktor; }
double wx(double x) { return x * zoomfaktor + bildversatzx; }
double wy(double y) { return y * zoomfaktor + bildversatzy; }


// ---- Engine state ----
std::uint8_t splitaktiv = 0, splitzweiterteil = 0;
double splitpunkt2x = 0, splitpunkt2y = 0;
double splitlinienendex = 0, splitlinienendey = 0, splitlinienpunktx = 0, splitlinienpunkty = 0;
float kettenrichtung = 0;
double mehrfachstartlaenge = 0; // laenge − extension-line length at click 3 of a multiple dimension
std::int32_t kantennummer1 = 0, kantennummer2 = 0;
double gesamtsumme = 0;
std::uint16_t ausgangswerkzeug = wzKein; // 318 while it runs as 311

// ---- Previews: every figure drawn in XOR is kept, so drawing it again erases it ----
struct Figur {
    std::vector<QLine> linien;
    bool kreuz = false;
    QPoint kreuzpunkt;
    bool leer() const { return linien.empty() && !kreuz; }
};
Figur g_vorschau[6];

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

void figurzeichnen(const Figur &f)
{
    zd::Leinwand *c = lw();
    if (!c)
        return;
    xorstift();
    for (const QLine &l : f.linien) {
        c->moveTo(l.x1(), l.y1());
        c->lineTo(l.x2(), l.y2());
    }
    if (f.kreuz)
        fadenkreuzzeichnen(f.kreuzpunkt.x(), f.kreuzpunkt.y());
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->zeigen();
}

void vorschauloeschen(int n)
{
    Figur &f = g_vorschau[n];
    if (!f.leer())
        figurzeichnen(f);
    f = Figur{};
}

void vorschausetzen(int n, Figur f)
{
    figurzeichnen(f);
    g_vorschau[n] = std::move(f);
}

void allevorschauenloeschen()
{
    for (int n = 5; n >= 1; --n)
        vorschauloeschen(n);
}

// a segment in drawing coordinates
void strecke(Figur &f, double x1, double y1, double x2, double y2)
{
    f.linien.emplace_back(r(px(x1)), r(py(y1)), r(px(x2)), r(py(y2)));
}
void pixelstrecke(Figur &f, double x1, double y1, double x2, double y2)
{
    f.linien.emplace_back(r(x1), r(y1), r(x2), r(y2));
}
void kreuz(Figur &f, double pxwert, double pywert)
{
    f.kreuz = true;
    f.kreuzpunkt = QPoint(r(pxwert), r(pywert));
}
// arc around (mx, my) drawing coordinates, degrees counter-clockwise with y up
void bogen(Figur &f, double mx, double my, double radius, double von, double bis)
{
    const int n = std::max(8, int(std::fabs(bis - von) / 5));
    double ax = mx + radius * std::cos(von * kPi / 180), ay = my - radius * std::sin(von * kPi / 180);
    for (int i = 1; i <= n; ++i) {
        const double a = (von + (bis - von) * i / n) * kPi / 180;
        const double bx = mx + radius * std::cos(a), by = my - radius * std::sin(a);
        strecke(f, ax, ay, bx, by);
        ax = bx;
        ay = by;
    }
}

void phase(int n)
{
    eingabeschritt1 = n == 1;
    eingabeschritt2 = n == 2;
    eingabeschritt3 = n == 3;
    eingabeschritt4 = n == 4;
    eingabeschritt5 = n == 5;
}

double ebenenmassstab()
{
    const double m = aktivesplanteil >= 1 && aktivesplanteil <= 250 ? planteilmassstaebe[aktivesplanteil] : 0;
    return m != 0 ? m : massstab;
}

// the defaults set is the option set of the text being made
void textoptionen()
{
    objektmassdarstellung = massdarstellung;
    objektdezimalenglisch = dezimalenglisch;
    objektzeichenradius = zeichenradius;
    objektzeichendurchmesserd = zeichendurchmesserd;
    objektzeichendurchmesser = zeichendurchmesser;
    objektzeichenm = zeichenm;
    objektzeichentilde = zeichentilde;
    objektmasseinheitanzeigen = masseinheitanzeigen;
    objektgradzeichen = gradzeichen;
}

// ---- Creation ----

struct Punkte {
    double p[10] = {}; // five points in pixel form
};

std::int32_t anlegen(std::uint8_t art, const Punkte &q, bool texte = true, bool kote = false)
{
    const std::int32_t vorher = objektanzahl;
    bemassungerzeugen(art, textfarbe3, q.p[0], q.p[1], q.p[2], q.p[3], q.p[4], q.p[5], q.p[6], q.p[7], q.p[8],
                      q.p[9]);
    if (objektanzahl == vorher)
        return 0;
    const std::int32_t p = objektanzahl;
    if (texte)
        setbemassungstexte(p, vortextflag == 1 ? vortext : QString(), nachtextflag == 1 ? nachtext : QString(),
                           vortextflag, nachtextflag);
    setbemassunghintergrundfarbe(p, masshintergrundfarbe);
    if (kote)
        setkoteohnebezug(p, 1);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    kopierstift();
    objektzeichnen(p, false);
    g_erzeugt = true;
    return p;
}

std::int32_t neu(std::uint8_t art, const Punkte &q, bool texte = true, bool kote = false)
{
    undoschritt();
    masseingabetext.clear();
    return anlegen(art, q, texte, kote);
}

// drawing points to pixel form
Punkte pixelpunkte(std::initializer_list<double> welt)
{
    Punkte q;
    int i = 0;
    for (double w : welt) {
        if (i < 8)
            q.p[i] = i % 2 == 0 ? px(w) : py(w);
        ++i;
    }
    return q;
}

// The creation waiting for the fifth click.
enum class Textbox { linear, flaeche, pfeil, bogen };
struct Ausstehend {
    std::uint8_t art = 0;
    Punkte q;
    bool texte = true, kote = false;
    Textbox box = Textbox::linear;
    double rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0; // direction (pixels): dimension line or shoulder
    Figur figur;                                 // the dimension drawn in phase 5
    bool kette = false;                          // 311/312: back to phase 4
    double naechsterx = 0, naechstery = 0;       // 311: the next member's start
    std::uint16_t tool = 0;
};
Ausstehend g_aus;

// The text choice: true when the creation waits for the fifth click.
bool textplatzwahl(std::uint8_t art, const std::function<void(QString &)> &textbauen)
{
    textoptionen();
    if (masstextautomatisch > 0) {
        textbauen(masseingabetext);
        if (masstextautomatisch == 1 || masstextautomatisch == 3)
            masstextgroesse(art);
    }
    if (masstextautomatisch < 2)
        masseingabetext.clear();
    if (masstextautomatisch == 1 || masstextautomatisch == 3) {
        phase(5);
        altepositionx = altepositiony = -1;
        return true;
    }
    return false;
}

bool laengentext(std::uint8_t art, double x1, double y1, double x2, double y2)
{
    messlinie2[0] = x1;
    messlinie2[1] = y1;
    messlinie2[2] = x2;
    messlinie2[3] = y2;
    return textplatzwahl(art, [art](QString &t) { masszahltext(art, t); });
}

// ---- Geometry ----

// The dimension line parallel to A–B through C; C becomes its adjusted position.
void parallelplatzieren(double ax, double ay, double bx, double by, double &cx, double &cy, bool runden)
{
    double fx = 0, fy = 0;
    lotfusspunkt(ax, ay, bx, by, cx, cy, fx, fy);
    schnittpunktx = fx;
    schnittpunkty = fy;
    versatz1x = ax - fx;
    versatz1y = ay - fy;
    versatz2x = bx - fx;
    versatz2y = by - fy;
    laenge = std::hypot(cx - fx, cy - fy);
    if (runden)
        laenge = zd::roundHalfEven(laenge);
    float a = 0;
    winkelberechnen(fx, fy, cx, cy, a);
    const double u = (a + 90.0) * kPi / 180;
    winkel1 = float(u);
    cx = fx + laenge * std::sin(u);
    cy = fy + laenge * std::cos(u);
}

// dimension line from C + v1 to C + v2 with its overshoots and extension lines
void masslinienfigur(Figur &f, double cx, double cy, double ax, double ay, double bx, double by)
{
    const double e1x = cx + versatz1x, e1y = cy + versatz1y, e2x = cx + versatz2x, e2y = cy + versatz2y;
    const double l = std::hypot(e2x - e1x, e2y - e1y);
    double ux = 0, uy = 0;
    if (l > 0) {
        ux = (e2x - e1x) / l;
        uy = (e2y - e1y) / l;
    }
    strecke(f, e1x - ux * masslinienueberstand, e1y - uy * masslinienueberstand, e2x + ux * masslinienueberstand,
            e2y + uy * masslinienueberstand);
    if (laenge == 0)
        return;
    const double dx = std::sin(double(winkel1)), dy = std::cos(double(winkel1));
    const auto hilfslinie = [&](double ex, double ey, double mx, double my) {
        if (masshilfslinienlaenge < 0)
            strecke(f, ex + dx * masshilfslinienueberstand, ey + dy * masshilfslinienueberstand, mx, my);
        else
            strecke(f, ex + dx * masshilfslinienueberstand, ey + dy * masshilfslinienueberstand,
                    ex - dx * masshilfslinienlaenge, ey - dy * masshilfslinienlaenge);
    };
    hilfslinie(e1x, e1y, ax, ay);
    hilfslinie(e2x, e2y, bx, by);
}

bool linienwahl(double x, double y, double &x1, double &y1, double &x2, double &y2, std::int32_t &pos,
                std::int32_t &kante)
{
    pos = 0;
    liniesuchen(r(x), r(y), 1, pos);
    if (pos <= 0)
        return false;
    kante = polygonpunktnummer;
    getlinie(pos, x1, y1, x2, y2);
    const std::int16_t stil = getlinienstil(pos);
    if (stil >= 50 && stil <= 69)
        hilfslinieausdehnen(pos, x1, y1, x2, y2);
    return true;
}

// 304, 305, 308, 309: the circle point in 15° steps from the first click
void kreispunkte()
{
    float a = 0;
    winkelberechnen(bogenmittex, bogenmittey, hilfspunkt1x, hilfspunkt1y, a);
    a = float(std::trunc((a + 7.5) / 15) * 15);
    winkel1 = a;
    const double u = (a + 90.0) * kPi / 180;
    winkel2 = float(u);
    messlinie1[2] = bogenmittex + radius1 * std::sin(u);
    messlinie1[3] = bogenmittey + radius1 * std::cos(u);
    if (werkzeug == wzRadiusbemassung) {
        messlinie1[0] = bogenmittex;
        messlinie1[1] = bogenmittey;
    } else {
        messlinie1[0] = bogenmittex - radius1 * std::sin(u);
        messlinie1[1] = bogenmittey - radius1 * std::cos(u);
    }
}

// 306: the four points for the dimension arc of radius2
float g_bogenstart = 0, g_bogenende = 0, g_bogendrehung = 0;
void bogenpunkte(double p[8])
{
    const double a = (double(g_bogenstart) + g_bogendrehung) * kPi / 180;
    const double b = (double(g_bogenende) + g_bogendrehung) * kPi / 180;
    p[0] = bogenmittex + radius1 * std::cos(a);
    p[1] = bogenmittey - radius1 * std::sin(a);
    p[2] = bogenmittex + radius2 * std::cos(a);
    p[3] = bogenmittey - radius2 * std::sin(a);
    p[4] = bogenmittex + radius1 * std::cos(b);
    p[5] = bogenmittey - radius1 * std::sin(b);
    p[6] = bogenmittex + radius2 * std::cos(b);
    p[7] = bogenmittey - radius2 * std::sin(b);
}

// The opening-height prompt; 0 when cancelled.
double oeffnungshoehe()
{
    TEingabefenster *e = Eingabefenster();
    e->setWindowTitle(QString::fromUtf8("Eingabe der Öffnungshöhe"));
    e->Label1->setText(QString::fromUtf8("Geben Sie bitte die Öffnungshöhe ein."));
    e->Label2->setText(einheitenname);
    e->Edit1->setText(zahltext(messfensterhoehe * einheitenfaktor));
    const double s = ebenenmassstab();
    e->suchwertvon = -10000 * einheitenfaktor * s;
    e->suchwertbis = 10000 * einheitenfaktor * s;
    e->eingabewert = 0;
    zd::formzeigen(*e);
    eingabewert = zd::roundHalfEven(e->eingabewert * 10000) / 10000;
    return eingabewert;
}

// Two dimensions for the same points: the value above the line, the height below.
bool oeffnungsbemassung(const Punkte &q, bool hoehemittexten)
{
    const double h = oeffnungshoehe();
    if (h == 0)
        return false;
    messfensterhoehe = h / einheitenfaktor;
    const std::uint8_t position = masstextposition;
    undoschritt();
    masseingabetext.clear();
    masstextposition = 0;
    anlegen(2, q);
    masstextposition = 2;
    masseingabetext = zahltext(h / ebenenmassstab() / einheitenfaktor);
    kotendarstellung = 1;
    anlegen(2, q, hoehemittexten);
    kotendarstellung = 0;
    masseingabetext.clear();
    masstextposition = position;
    return true;
}

void abstandzeigen(double x1, double y1, double x2, double y2)
{
    if (zd::Leinwand *c = lw()) {
        c->setStiftFarbe(zd::Farbe(textfarbe3));
        c->setPinselFarbe(zd::Farbe(textfarbe3));
        c->setPinselStil(zd::PinselStil::Solid);
        c->setStiftModus(zd::StiftModus::Copy);
    }
    messstreckezeichnen(x1, y1, x2, y2);
    phase(1);
    altepositionx = altepositiony = -1;
}

// ---- Text box of phase 5 ----

void textbox(Figur &f, double x, double y, double winkel)
{
    const double w = winkel * kPi / 180;
    const double ux = std::cos(w), uy = -std::sin(w);
    const double nx = uy, ny = -ux; // upward across the text
    const double b = textbreite, h = texthoehe;
    const double ax = x, ay = y;
    const double bx = ax + ux * b, by = ay + uy * b;
    const double cx = bx + nx * h, cy = by + ny * h;
    const double dx = ax + nx * h, dy = ay + ny * h;
    pixelstrecke(f, ax, ay, bx, by);
    pixelstrecke(f, bx, by, cx, cy);
    pixelstrecke(f, cx, cy, dx, dy);
    pixelstrecke(f, dx, dy, ax, ay);
}

double aufrecht(double a)
{
    if (a > 90 && a < 271)
        a += 180;
    if (a >= 360)
        a -= 360;
    return a;
}

// ---- Area ----

QString flaechenformat(std::int64_t v, int d, bool architekt, const QString &einheit)
{
    if (!architekt)
        return zahltext(double(v) / 10000) + QLatin1Char(' ') + einheitenname + einheit;
    QString t = zahltext(double(v) / 10000);
    const QChar trenner = zd::systemdezimaltrennzeichen();
    const qsizetype k = t.indexOf(trenner);
    if (k < 0)
        t += trenner + QStringLiteral("00");
    else if (t.size() - k - 1 == 1)
        t += QLatin1Char('0');
    (void)d;
    return t + QLatin1Char(' ') + (einheit.isEmpty() ? QStringLiteral("m") : QStringLiteral("m") + einheit);
}

std::int64_t r64(double v) { return std::int64_t(zd::roundHalfEven(v)); }

void flaechenlabel()
{
    undoschritt();
    masseingabetext.clear();
    const bool umfang = messdienste().umfang(), putz = messdienste().putzabzug();
    int n = 0;
    QString messzeile;
    if (umfang || putz) {
        textzeilen[++n] = QStringLiteral("F: ") + flaechentext;
        if (umfang)
            textzeilen[++n] = QStringLiteral("U: ") + umfangtext;
        if (putz)
            textzeilen[++n] = QStringLiteral("WFl: ") + wohnflaechentext;
        messzeile = textzeilen[1].size() >= textzeilen[std::min(n, 2)].size() ? textzeilen[1] : textzeilen[2];
    } else {
        textzeilen[++n] = flaechentext;
        messzeile = flaechentext;
    }
    for (int i = 1; i <= n; ++i)
        textzeilenstile[i] = QString(textzeilen[i].size(), QLatin1Char('0'));
    masseingabetext = messzeile + QLatin1Char('1');
    textoptionen();
    masstextgroesse(0);
    masseingabetext.clear();
    const std::int32_t vorher = objektanzahl;
    texterzeugen(massfont, std::uint8_t(n), hilfspunkt5x, hilfspunkt5y, float(textbreite * zoomfaktor), masstexthoehe,
                 0, 4, textfarbe3, 0, 0, 0, 0, 100);
    if (objektanzahl != vorher) {
        seterzeugungsschritt(objektanzahl, aktuellerundoschritt);
        setloeschschritt(objektanzahl, 0);
        kopierstift();
        // With the flag the picture reaches the screen also where objects go to the back buffer.
        objektzeichnen(objektanzahl, true);
    }
}

// ---- Add tool ----

void gesamtmasszeigen()
{
    messdienste().gesamtmass(zahltext(gesamtsumme));
}

void addierenklick(double x, double y, bool erster)
{
    std::int32_t p = 0;
    objektsuchen(r(x), r(y), p);
    if (p <= 0)
        return;
    double wert = 0;
    std::uint8_t gueltig = 0;
    if (getobjekttyp(p) == otBemassung)
        masswertlesen(p, wert, gueltig);
    if (erster) {
        if (gueltig) {
            gesamtsumme = wert;
            setmarkiert(p, 1);
            auswahlvorhanden = 1;
            phase(2);
        } else {
            setmarkiert(p, 0);
            phase(1);
        }
    } else if (gueltig) {
        gesamtsumme += getmarkiert(p) == 1 ? wert : -wert;
    }
    objektzeichnen(p, false);
    gesamtmasszeigen();
}

} // namespace

// ---- Area evaluation ----

bool flaecheauswerten(bool polygonabschluss)
{
    for (int i = 1; i <= punktanzahl; ++i) {
        punktex[i] *= zoomfaktor;
        punktey[i] *= zoomfaktor;
    }
    const int dz = massdarstellung;
    const bool architekt = dz == 4;
    const auto runden = [](std::int64_t v, int d) {
        if (d >= 4)
            return v;
        const double f = std::pow(10.0, d);
        return r64(zd::roundHalfEven(double(v) * f / 10000) / f * 10000);
    };
    const int n = punktanzahl;
    std::int64_t a = r64(polygonflaeche(0, n) * 10000);
    const std::int64_t aroh = a;
    a = runden(a, dz);
    if (architekt) {
        if (einheitenfaktor != 0.001)
            a = r64(double(a) / (einheitenfaktor * einheitenfaktor) * 0.000001);
        a = runden(a, 2);
        flaechentext = flaechenformat(a, 2, true, QString::fromUtf8("²"));
    } else {
        flaechentext = flaechenformat(a, dz, false, QString::fromUtf8("²"));
    }
    const bool umfang = messdienste().umfang(), putz = messdienste().putzabzug();
    if (!umfang) {
        if (vortextflag == 1)
            flaechentext = vortext + QLatin1Char(' ') + flaechentext;
        if (nachtextflag == 1)
            flaechentext += QLatin1Char(' ') + nachtext;
    }
    masseingabetext = flaechentext;
    textoptionen();
    masstextgroesse(0);
    const std::int32_t flaechenbreite = textbreite;
    std::int64_t proh = 0;
    umfangtext.clear();
    wohnflaechentext.clear();
    if (umfang || putz) {
        std::int64_t p = r64(polygonumfang(0, n, 1) * 10000);
        proh = p;
        p = runden(p, dz);
        if (architekt) {
            if (einheitenfaktor != 0.001)
                p = r64(double(p) / einheitenfaktor * 0.001);
            p = runden(p, 2);
            umfangtext = flaechenformat(p, 2, true, QString());
        } else {
            umfangtext = flaechenformat(p, dz, false, QString());
        }
        masseingabetext = umfangtext;
        masstextgroesse(0);
        textbreite = std::max(textbreite, flaechenbreite);
    }
    if (putz) {
        const double cm = messdienste().putzstaerke();
        // the thickness in the drawing unit on both paths (the polygon path divided by 1000)
        const std::int64_t t = r64(r64(cm * 10 * 10000) * einheitenfaktor);
        (void)polygonabschluss;
        std::int64_t wfl = r64((double(aroh) * 10000 - double(proh) * double(t) + 4.0 * double(t) * double(t)) / 10000);
        wfl = runden(wfl, dz);
        if (architekt) {
            if (einheitenfaktor != 0.001)
                wfl = r64(double(wfl) / (einheitenfaktor * einheitenfaktor) * 0.000001);
            wfl = runden(wfl, 2);
            wohnflaechentext = flaechenformat(wfl, 2, true, QString::fromUtf8("²"));
        } else {
            wohnflaechentext = flaechenformat(wfl, dz, false, QString::fromUtf8("²"));
        }
    }
    masseingabetext.clear();
    if (messdienste().messpanel()) {
        messdienste().ergebnisse(putz ? wohnflaechentext : flaechentext, umfangtext);
        phase(1);
        return false;
    }
    g_aus = Ausstehend{};
    g_aus.box = Textbox::flaeche;
    g_aus.tool = 313;
    phase(5);
    return true;
}

// ---- Automatic chain ----

void kettenbemassungautomatisch()
{
    kopierstift();
    struct Eintrag {
        double x, y, d;
    };
    std::vector<Eintrag> liste;
    constexpr std::size_t kMax = 1000;
    const int durchlaeufe = splitzweiterteil == 1 ? 2 : 1;
    for (int pass = 1; pass <= durchlaeufe && liste.size() < kMax; ++pass) {
        double sx1 = hilfspunkt1x, sy1 = hilfspunkt1y, sx2 = hilfspunkt2x, sy2 = hilfspunkt2y;
        if (durchlaeufe == 2 && pass == 1) {
            sx2 = splitpunkt2x;
            sy2 = splitpunkt2y;
        } else if (pass == 2) {
            sx1 = splitlinienendex;
            sy1 = splitlinienendey;
            sx2 = splitlinienpunktx;
            sy2 = splitlinienpunkty;
        }
        for (std::int32_t p = 1; p <= objektanzahl && liste.size() < kMax; ++p) {
            const std::uint8_t typ = getobjekttyp(p);
            if (typ != otLinie && typ != otWandlinie)
                continue;
            std::uint8_t planteil = 0;
            if (!objektdarstellbar(p, lw(), planteil))
                continue;
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            double sx = 0, sy = 0;
            if (!schnittpunkt(sx1, sy1, sx2, sy2, x1, y1, x2, y2, sx, sy))
                continue;
            const auto imbereich = [](double v, double a, double b) {
                return v >= std::min(a, b) - 0.01 && v <= std::max(a, b) + 0.01;
            };
            if (!imbereich(sx, sx1, sx2) || !imbereich(sy, sy1, sy2) || !imbereich(sx, x1, x2) || !imbereich(sy, y1, y2))
                continue;
            if (pass == 2) {
                double fx = 0, fy = 0;
                lotfusspunkt(hilfspunkt1x, hilfspunkt1y, splitpunkt2x, splitpunkt2y, sx, sy, fx, fy);
                sx = fx;
                sy = fy;
            }
            const double dd = std::hypot(sx - hilfspunkt1x, sy - hilfspunkt1y);
            auto it = liste.begin();
            while (it != liste.end() && it->d <= dd)
                ++it;
            liste.insert(it, Eintrag{sx, sy, dd});
        }
    }
    if (liste.size() < 2) {
        zd::meldung(QStringLiteral("Keine geeigneten Objekte im Messbereich!"));
        return;
    }
    undoschritt();
    for (std::size_t k = 0; k + 1 < liste.size(); ++k) {
        hilfspunkt1x = liste[k].x;
        hilfspunkt1y = liste[k].y;
        hilfspunkt2x = liste[k + 1].x;
        hilfspunkt2y = liste[k + 1].y;
        const double dx = hilfspunkt2x - hilfspunkt1x, dy = hilfspunkt2y - hilfspunkt1y;
        if ((dx * dx + dy * dy) * (dx * dx + dy * dy) * einheitenfaktor * massstab <= 0.0009)
            continue;
        double fx = 0, fy = 0;
        lotfusspunkt(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, hilfspunkt4x, hilfspunkt4y, fx, fy);
        versatz1x = hilfspunkt1x - fx;
        versatz1y = hilfspunkt1y - fy;
        versatz2x = hilfspunkt2x - fx;
        versatz2y = hilfspunkt2y - fy;
        masseingabetext.clear();
        anlegen(2, pixelpunkte({hilfspunkt4x + versatz1x, hilfspunkt4y + versatz1y, hilfspunkt4x + versatz2x,
                                hilfspunkt4y + versatz2y, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y}));
    }
}

// ---- Click handlers ----

void messenpunkt1(double x, double y)
{
    splitaktiv = splitzweiterteil = 0;
    kettenmasszaehler = 0;
    messenaktiv = 0;
    vorschauloeschen(1);
    objektposition = 0;
    werkzeugobjekt1 = 0;
    phase(2);
    altepositionx = altepositiony = -1;
    xorstift();
    hilfspunkt1x = wx(hilfspunkt1x);
    hilfspunkt1y = wy(hilfspunkt1y);
    kantennummer1 = kantennummer2 = 0;
    const std::uint16_t w = werkzeug;
    if (w == wzLiniebemassen || w == wzMasspfeillaenge || w == wzWinkelbemassung || w == wzWinkelbogenbemassung) {
        std::int32_t pos = 0, kante = 0;
        double x1, y1, x2, y2;
        if (!linienwahl(x, y, x1, y1, x2, y2, pos, kante)) {
            phase(1);
            return;
        }
        objektposition = pos;
        kantennummer1 = kante;
        messlinie1[0] = x1;
        messlinie1[1] = y1;
        messlinie1[2] = x2;
        messlinie1[3] = y2;
    } else if ((w == wzStreckemessen && messenpunktgerade == 1) || w == wzMasskettesenkrecht) {
        std::int32_t pos = 0, kante = 0;
        if (!linienwahl(x, y, linie1x1, linie1y1, linie1x2, linie1y2, pos, kante)) {
            phase(1);
            eingabesperre1 = 0;
            return;
        }
        lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hilfspunkt1x, hilfspunkt1y, fusspunktx, fusspunkty);
        referenzpunktzeichnen();
        drehpunktx = px(fusspunktx) + bildversatzx / zoomfaktor;
        drehpunkty = py(fusspunkty) + bildversatzy / zoomfaktor;
        referenzpunktzeichnen();
    } else if (w == wzDurchmesserbemassung || w == wzRadiusbemassung || w == wzBogenlaenge || w == wzMasspfeilradius ||
               w == wzMasspfeildurchmesser) {
        std::int32_t pos = 0;
        bogensuchen(r(x), r(y), 0, pos);
        if (pos <= 0) {
            phase(1);
            return;
        }
        double rx = 0, ry = 0;
        float s = 0, e = 0, dreh = 0;
        getbogen(pos, bogenmittex, bogenmittey, rx, ry, s, e, dreh);
        radius1 = rx;
        radius2 = ry;
        g_bogenstart = s;
        g_bogenende = e;
        g_bogendrehung = dreh;
        if (std::fabs(rx - ry) > 1e-9 || (w == wzBogenlaenge && (s == e || std::fabs(e - (s + 360)) < 1e-6))) {
            phase(1);
            return;
        }
        objektposition = pos;
        if (w != wzBogenlaenge)
            kreispunkte();
        if (w == wzRadiusbemassung) {
            kopierstift();
            const Punkte q = pixelpunkte({bogenmittex, bogenmittey, messlinie1[2], messlinie1[3], bogenmittex,
                                          bogenmittey, messlinie1[2], messlinie1[3]});
            if (laengentext(6, bogenmittex, bogenmittey, messlinie1[2], messlinie1[3])) {
                g_aus = Ausstehend{};
                g_aus.art = 6;
                g_aus.q = q;
                g_aus.rx1 = q.p[0];
                g_aus.ry1 = q.p[1];
                g_aus.rx2 = q.p[2];
                g_aus.ry2 = q.p[3];
                g_aus.tool = 305;
                strecke(g_aus.figur, bogenmittex, bogenmittey, messlinie1[2], messlinie1[3]);
                return;
            }
            neu(6, q);
            phase(1);
        }
    } else if (w == wzFlaechenbemassung) {
        punktanzahl = 1;
        punktex[1] = px(hilfspunkt1x);
        punktey[1] = py(hilfspunkt1y);
    } else if (w == wzMasseaddieren) {
        auswahlaufheben();
        rahmenloeschen();
        std::int32_t p = 0;
        objektsuchen(r(x), r(y), p);
        if (p > 0) {
            // objektsuchen toggled it; the add tool decides
            setmarkiert(p, 0);
            double wert = 0;
            std::uint8_t gueltig = 0;
            if (getobjekttyp(p) == otBemassung)
                masswertlesen(p, wert, gueltig);
            if (gueltig) {
                gesamtsumme = wert;
                setmarkiert(p, 1);
                auswahlvorhanden = 1;
            } else {
                phase(1);
            }
            objektzeichnen(p, false);
            gesamtmasszeigen();
        } else {
            kettenmassaktiv = 1;
        }
    }
}

void messenpunkt2(double x, double y)
{
    const std::uint16_t w = werkzeug;
    if (w == wzFlaechenbemassung && flaechenbemassung == 1) {
        messenmausbewegen2(x, y);
        // the rectangle stays on the surface until the next redraw; only the crosshair goes
        Figur &v = g_vorschau[2];
        if (v.kreuz)
            fadenkreuzzeichnen(v.kreuzpunkt.x(), v.kreuzpunkt.y());
        v = Figur{};
        altepositionx = altepositiony = -1;
        punktanzahl = 5;
        const double ax = punktex[1], ay = punktey[1], bx = px(hilfspunkt2x), by = py(hilfspunkt2y);
        punktex[2] = bx, punktey[2] = ay;
        punktex[3] = bx, punktey[3] = by;
        punktex[4] = ax, punktey[4] = by;
        punktex[5] = ax, punktey[5] = ay;
        flaecheauswerten(false);
        return;
    }
    if (w == wzFlaechenbemassung) {
        vorschauloeschen(2);
        if (punktanzahl < punktpuffergroesse - 1) {
            ++punktanzahl;
            punktex[punktanzahl] = px(hilfspunkt2x);
            punktey[punktanzahl] = py(hilfspunkt2y);
        }
        altepositionx = altepositiony = -1;
        xorstift();
        return;
    }
    if (w == wzMasseaddieren) {
        addierenklick(x, y, false);
        return;
    }
    vorschauloeschen(2);
    phase(3);
    altepositionx = altepositiony = -1;
    switch (w) {
    case wzLiniebemassen: case wzDurchmesserbemassung: {
        const bool kreis = w == wzDurchmesserbemassung;
        const double ax = kreis ? messlinie1[0] : messlinie1[0], ay = messlinie1[1];
        const double bx = messlinie1[2], by = messlinie1[3];
        const Punkte q = pixelpunkte({hilfspunkt2x + versatz1x, hilfspunkt2y + versatz1y, hilfspunkt2x + versatz2x,
                                      hilfspunkt2y + versatz2y, ax, ay, bx, by});
        const std::uint8_t art = kreis ? 5 : 2;
        if (laengentext(art, q.p[0] * zoomfaktor, q.p[1] * zoomfaktor, q.p[2] * zoomfaktor, q.p[3] * zoomfaktor)) {
            g_aus = Ausstehend{};
            g_aus.art = art;
            g_aus.q = q;
            g_aus.rx1 = q.p[0], g_aus.ry1 = q.p[1], g_aus.rx2 = q.p[2], g_aus.ry2 = q.p[3];
            g_aus.tool = w;
            return;
        }
        neu(art, q);
        phase(1);
        return;
    }
    case wzStreckemessen:
        if (messenzweipunkte == 1 || messenpunktgerade == 1) {
            abstandzeigen(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
            return;
        }
        return;
    case wzBogenlaenge: {
        kopierstift();
        double p[8];
        bogenpunkte(p);
        const Punkte q = pixelpunkte({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
        const bool warten = textplatzwahl(11, [&](QString &t) {
            bogenmasstext(11, t, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        });
        if (warten) {
            xorstift();
            g_aus = Ausstehend{};
            g_aus.art = 11;
            g_aus.q = q;
            g_aus.box = Textbox::bogen;
            g_aus.tool = 306;
            bogen(g_aus.figur, bogenmittex, bogenmittey, radius2, g_bogenstart + g_bogendrehung, g_bogenende + g_bogendrehung);
            return;
        }
        neu(11, q, false);
        phase(1);
        return;
    }
    case wzWinkelbemassung: case wzWinkelbogenbemassung: {
        std::int32_t pos = 0, kante = 0;
        double b1x, b1y, b2x, b2y;
        if (!linienwahl(x, y, b1x, b1y, b2x, b2y, pos, kante) || (pos == objektposition && kante == kantennummer1)) {
            phase(1);
            return;
        }
        werkzeugobjekt1 = pos;
        kantennummer2 = kante;
        messlinie2[0] = b1x, messlinie2[1] = b1y, messlinie2[2] = b2x, messlinie2[3] = b2y;
        double sx = 0, sy = 0;
        // parallel lines have no intersection: refused (no (0, 0) stand-in)
        if (!schnittpunkt(messlinie1[0], messlinie1[1], messlinie1[2], messlinie1[3], b1x, b1y, b2x, b2y, sx, sy)) {
            phase(1);
            return;
        }
        bogenmittex = sx;
        bogenmittey = sy;
        const auto zwischen = [](double v, double a, double b) { return (v > a && v < b) || (v < a && v > b); };
        if (!(zwischen(hilfspunkt1x, messlinie1[0], sx) || zwischen(hilfspunkt1y, messlinie1[1], sy))) {
            messlinie1[0] = messlinie1[2];
            messlinie1[1] = messlinie1[3];
        }
        if (!(zwischen(hilfspunkt2x, messlinie2[0], sx) || zwischen(hilfspunkt2y, messlinie2[1], sy))) {
            messlinie2[0] = messlinie2[2];
            messlinie2[1] = messlinie2[3];
        }
        winkelberechnen(sx, sy, messlinie1[0], messlinie1[1], winkel1);
        winkelberechnen(sx, sy, messlinie2[0], messlinie2[1], winkel2);
        if (winkel2 < winkel1)
            winkel2 += 360;
        return;
    }
    case wzMasskette:
        if (masskettehorizontal == 1)
            hilfspunkt2y = hilfspunkt1y;
        else if (masskettevertikal == 1)
            hilfspunkt2x = hilfspunkt1x;
        return;
    case wzMasskettenautomatik:
        splitaktiv = messdienste().splitt() ? 1 : 0;
        return;
    default:
        return;
    }
}


void messenpunkt3(double x, double y)
{
    const std::uint16_t w = werkzeug;
    if (w == wzMasseaddieren) {
        vorschauloeschen(2);
        // the window ends where the button was released
        hilfspunkt2x = wx(x);
        hilfspunkt2y = wy(y);
        bemassungenimfenstermarkieren((hilfspunkt1x - bildversatzx) / zoomfaktor, (hilfspunkt1y - bildversatzy) / zoomfaktor,
                                      (hilfspunkt2x - bildversatzx) / zoomfaktor, (hilfspunkt2y - bildversatzy) / zoomfaktor);
        gesamtsumme = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (getmarkiert(p) != 1)
                continue;
            double wert = 0;
            std::uint8_t gueltig = 0;
            if (getobjekttyp(p) == otBemassung)
                masswertlesen(p, wert, gueltig);
            if (gueltig)
                gesamtsumme += wert;
            objektzeichnen(p, false);
        }
        gesamtmasszeigen();
        kettenmassaktiv = 0;
        phase(gesamtsumme > 0 ? 2 : 1);
        altepositionx = altepositiony = -1;
        return;
    }
    vorschauloeschen(3);
    phase(1);
    kopierstift();
    altepositionx = altepositiony = -1;
    (void)x;
    (void)y;
    const double cx = hilfspunkt4x, cy = hilfspunkt4y;
    switch (w) {
    case wzStreckemessen: case wzMasskette: case wzMehrfachbemassung: case wzMasskettenautomatik:
    case wzMasskettesenkrecht: {
        if (w == wzMasskettenautomatik && splitaktiv == 1) {
            splitaktiv = 0;
            splitzweiterteil = 1;
            phase(3);
            splitpunkt2x = hilfspunkt2x;
            splitpunkt2y = hilfspunkt2y;
            splitlinienendex = cx + versatz2x;
            splitlinienendey = cy + versatz2y;
            splitlinienpunktx = cx;
            splitlinienpunkty = cy;
            double fx = 0, fy = 0;
            lotfusspunkt(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, cx, cy, fx, fy);
            hilfspunkt2x = fx;
            hilfspunkt2y = fy;
            xorstift();
            return;
        }
        if (w == wzMasskettenautomatik) {
            kettenbemassungautomatisch();
            return;
        }
        const double linie[4] = {cx + versatz1x, cy + versatz1y, cx + versatz2x, cy + versatz2y};
        const Punkte q = pixelpunkte({linie[0], linie[1], linie[2], linie[3], hilfspunkt1x, hilfspunkt1y, hilfspunkt2x,
                                      hilfspunkt2y});
        const bool kette = w == wzMasskette || w == wzMehrfachbemassung || w == wzMasskettesenkrecht;
        if (kette) {
            kettenrichtung = winkel1;
            mehrfachstartlaenge = laenge - masshilfslinienlaenge;
        }
        const bool warten = laengentext(2, linie[0], linie[1], linie[2], linie[3]);
        if (warten) {
            g_aus = Ausstehend{};
            g_aus.art = 2;
            g_aus.q = q;
            g_aus.rx1 = q.p[0], g_aus.ry1 = q.p[1], g_aus.rx2 = q.p[2], g_aus.ry2 = q.p[3];
            g_aus.kette = kette;
            g_aus.naechsterx = hilfspunkt2x;
            g_aus.naechstery = hilfspunkt2y;
            g_aus.tool = w;
            kettentextzaehler = 1;
            if (w == wzMasskettesenkrecht) {
                ausgangswerkzeug = wzMasskettesenkrecht;
                werkzeug = wzMasskette;
                masskettehorizontal = masskettevertikal = 0;
            }
            if (w == wzMehrfachbemassung)
                laenge += masslinienabstand;
            return;
        }
        if (w == wzStreckemessen && messenhoehenangabe == 1) {
            oeffnungsbemassung(q, true);
        } else if (w == wzMasskette && alttaste == 1) {
            oeffnungsbemassung(q, false);
            alttaste = 0;
        } else {
            neu(2, q);
        }
        if (kette) {
            if (w == wzMasskettesenkrecht) {
                ausgangswerkzeug = wzMasskettesenkrecht;
                werkzeug = wzMasskette;
                masskettehorizontal = masskettevertikal = 0;
            }
            if (w == wzMehrfachbemassung)
                laenge += masslinienabstand;
            phase(4);
            xorstift();
        }
        return;
    }
    case wzHorizontalbemassung: case wzVertikalbemassung: {
        const bool h = w == wzHorizontalbemassung;
        const double e1x = h ? hilfspunkt1x : cx, e1y = h ? cy : hilfspunkt1y;
        const double e2x = h ? hilfspunkt2x : cx, e2y = h ? cy : hilfspunkt2y;
        const Punkte q = pixelpunkte({e1x, e1y, e2x, e2y, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y});
        const std::uint8_t art = h ? 3 : 4;
        if (laengentext(art, e1x, e1y, e2x, e2y)) {
            g_aus = Ausstehend{};
            g_aus.art = art;
            g_aus.q = q;
            g_aus.rx1 = q.p[0], g_aus.ry1 = q.p[1], g_aus.rx2 = q.p[2], g_aus.ry2 = q.p[3];
            g_aus.tool = w;
            return;
        }
        neu(art, q);
        return;
    }
    case wzMasspfeillaenge: case wzMasspfeilradius: case wzMasspfeildurchmesser: {
        const std::uint8_t art = std::uint8_t(w - 300);
        const double sx = cx, sy = hilfspunkt2y; // shoulder end
        Punkte q;
        if (w == wzMasspfeillaenge)
            q = pixelpunkte({messlinie1[0], messlinie1[1], messlinie1[2], messlinie1[3], hilfspunkt2x, hilfspunkt2y, sx, sy});
        else if (w == wzMasspfeilradius)
            q = pixelpunkte({bogenmittex, bogenmittey, messlinie1[2], messlinie1[3], hilfspunkt2x, hilfspunkt2y, sx, sy});
        else
            q = pixelpunkte({messlinie1[0], messlinie1[1], messlinie1[2], messlinie1[3], hilfspunkt2x, hilfspunkt2y, sx, sy});
        const double l1x = w == wzMasspfeillaenge ? messlinie1[0] : w == wzMasspfeilradius ? bogenmittex : messlinie1[0];
        const double l1y = w == wzMasspfeillaenge ? messlinie1[1] : w == wzMasspfeilradius ? bogenmittey : messlinie1[1];
        if (laengentext(art, l1x, l1y, messlinie1[2], messlinie1[3])) {
            g_aus = Ausstehend{};
            g_aus.art = art;
            g_aus.q = q;
            g_aus.box = Textbox::pfeil;
            g_aus.rx1 = px(hilfspunkt2x), g_aus.ry1 = py(hilfspunkt2y), g_aus.rx2 = px(sx), g_aus.ry2 = py(sy);
            g_aus.tool = w;
            return;
        }
        neu(art, q);
        return;
    }
    case wzWinkelbemassung: {
        textplatzwahl(10, [](QString &t) {
            winkelmasstext(10, t, bogenmittex, bogenmittey, messlinie1[0], messlinie1[1], messlinie2[0], messlinie2[1]);
        });
        // the angle with symbol is always created at once
        phase(1);
        Punkte q = pixelpunkte({bogenmittex, bogenmittey, messlinie1[0], messlinie1[1], messlinie2[0], messlinie2[1]});
        q.p[6] = winkelsymbolgroesse / zoomfaktor;
        q.p[7] = 0;
        q.p[8] = px(cx);
        q.p[9] = py(cy);
        neu(10, q);
        return;
    }
    case wzWinkelbogenbemassung: {
        laenge = std::max(0.0, zd::roundHalfEven(std::hypot(cx - bogenmittex, cy - bogenmittey)));
        Punkte q = pixelpunkte({bogenmittex, bogenmittey, messlinie1[0], messlinie1[1], messlinie2[0], messlinie2[1], cx, cy});
        const bool warten = textplatzwahl(11, [](QString &t) {
            bogenmasstext(11, t, messlinie1[0], messlinie1[1], bogenmittex, bogenmittey, messlinie2[0], messlinie2[1],
                          bogenmittex, bogenmittey);
        });
        if (warten) {
            g_aus = Ausstehend{};
            g_aus.art = 14;
            g_aus.q = q;
            g_aus.box = Textbox::bogen;
            g_aus.tool = 319;
            bogen(g_aus.figur, bogenmittex, bogenmittey, laenge, winkel1, winkel2);
            return;
        }
        neu(14, q);
        return;
    }
    case wzHoehefertig: case wzHoeherohbau: {
        const std::uint8_t art = w == wzHoehefertig ? 12 : 13;
        double mx = hilfspunkt2x;
        if (messdienste().ohnemasslinie())
            mx = cx;
        const Punkte q = pixelpunkte({hilfspunkt1x, hilfspunkt1y, hilfspunkt1x, hilfspunkt2y, mx, hilfspunkt2y, cx, cy});
        const double bezug = messdienste().bezugaddieren() ? messdienste().bezugsgroesse() / einheitenfaktor : 0;
        const bool warten = laengentext(7, hilfspunkt1x, hilfspunkt1y, hilfspunkt1x, hilfspunkt2y);
        if (warten) {
            g_aus = Ausstehend{};
            g_aus.art = art;
            g_aus.q = q;
            g_aus.kote = true;
            g_aus.rx1 = 0, g_aus.ry1 = 0, g_aus.rx2 = 1, g_aus.ry2 = 0;
            g_aus.tool = w;
            kotenbezug = bezug;
            return;
        }
        kotenbezug = bezug;
        neu(art, q, true, true);
        if (messdienste().ursprungbeibehalten()) {
            phase(2);
            xorstift();
        }
        return;
    }
    default:
        return;
    }
}

void messenpunkt4(double, double)
{
    vorschauloeschen(4);
    altepositionx = altepositiony = -1;
    kopierstift();
    double fx = 0, fy = 0;
    lotfusspunkt(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, hilfspunkt3x, hilfspunkt3y, fx, fy);
    const double sx = std::sin(double(kettenrichtung)), sy = std::cos(double(kettenrichtung));
    const bool mehrfach = werkzeug == wzMehrfachbemassung;
    const double ax = mehrfach ? hilfspunkt1x : hilfspunkt2x, ay = mehrfach ? hilfspunkt1y : hilfspunkt2y;
    messlinie2[0] = ax + laenge * sx;
    messlinie2[1] = ay + laenge * sy;
    messlinie2[2] = fx + laenge * sx;
    messlinie2[3] = fy + laenge * sy;
    const Punkte q = pixelpunkte({messlinie2[0], messlinie2[1], messlinie2[2], messlinie2[3], ax, ay, fx, fy});
    const bool warten = laengentext(2, messlinie2[0], messlinie2[1], messlinie2[2], messlinie2[3]);
    if (warten) {
        g_aus = Ausstehend{};
        g_aus.art = 2;
        g_aus.q = q;
        g_aus.rx1 = q.p[0], g_aus.ry1 = q.p[1], g_aus.rx2 = q.p[2], g_aus.ry2 = q.p[3];
        g_aus.kette = true;
        g_aus.naechsterx = fx;
        g_aus.naechstery = fy;
        g_aus.tool = werkzeug;
        ++kettentextzaehler;
        if (mehrfach)
            laenge += masslinienabstand;
        return;
    }
    bool erzeugt = true;
    if (werkzeug == wzMasskette && alttaste == 1) {
        erzeugt = oeffnungsbemassung(q, true);
        alttaste = 0;
    } else {
        neu(2, q);
    }
    if (erzeugt && !mehrfach) {
        hilfspunkt2x = fx;
        hilfspunkt2y = fy;
    }
    if (mehrfach)
        laenge += masslinienabstand;
    phase(4);
    xorstift();
}

void messenpunkt5(double, double)
{
    vorschauloeschen(5);
    phase(1);
    kopierstift();
    altepositionx = altepositiony = -1;
    if (g_aus.tool == wzFlaechenbemassung) {
        flaechenlabel();
        return;
    }
    undoschritt();
    masseingabetext.clear();
    Punkte q = g_aus.q;
    q.p[8] = hilfspunkt5x;
    q.p[9] = hilfspunkt5y;
    if (g_aus.box == Textbox::pfeil) {
        double fx = 0, fy = 0;
        lotfusspunkt(g_aus.rx1, g_aus.ry1, g_aus.rx2, g_aus.ry2, hilfspunkt5x, hilfspunkt5y, fx, fy);
        const double c = g_aus.rx1 < g_aus.rx2 ? g_aus.rx2 - textbreite : g_aus.rx2;
        masszahlwert = fx - c;
    } else if (g_aus.tool == wzBogenlaenge) {
        masszahlwert = messwinkel;
    }
    if (g_aus.kote)
        anlegen(g_aus.art, q, true, true);
    else
        anlegen(g_aus.art, q, g_aus.texte);
    if (g_aus.kette) {
        if (werkzeug == wzMasskette) {
            hilfspunkt2x = g_aus.naechsterx;
            hilfspunkt2y = g_aus.naechstery;
        }
        phase(4);
        xorstift();
    } else if (g_aus.kote && messdienste().ursprungbeibehalten()) {
        phase(2);
        xorstift();
    }
}

// ---- Moves ----

namespace {

bool imflaechenrechteck()
{
    const QPoint c = fangmausposition();
    const QRect f = d().flaecheaufbildschirm();
    if (!f.isValid())
        return true;
    return c.x() > f.left() && c.y() > f.top() && c.x() < f.left() + f.width() - 1 && c.y() < f.top() + f.height() - 1;
}

// snapped cursor in pixels
void fangen(double X, double Y, double &sx, double &sy)
{
    if (koordinateneingabeaktiv) {
        sx = X;
        sy = Y;
        return;
    }
    fangpunktsuchen(r(X), r(Y), sx, sy);
}

void abschliessen(int n, double kx, double ky, Figur &f)
{
    kreuz(f, kx, ky);
    vorschausetzen(n, std::move(f));
    d().koordinaten();
    altepositionx = kx;
    altepositiony = ky;
}

} // namespace

void messenmausbewegen1(double X, double Y)
{
    kettenmassaktiv = 0;
    if (werkzeug == wzMasseaddieren && messdienste().gesamtmasstext() != QLatin1String("0"))
        messdienste().gesamtmass(QStringLiteral("0"));
    fangen(X, Y, hilfspunkt1x, hilfspunkt1y);
    vorschauloeschen(1);
    if (mausradwarten)
        return;
    if (!leerpanelaktiv)
        cursorclip(true);
    if (!imflaechenrechteck()) {
        altepositionx = altepositiony = -1;
        cursorclip(false);
        return;
    }
    Figur f;
    abschliessen(1, hilfspunkt1x, hilfspunkt1y, f);
}

void messenmausbewegen2(double X, double Y)
{
    double sx = 0, sy = 0;
    fangen(X, Y, sx, sy);
    vorschauloeschen(2);
    messenaktiv = 1;
    if (mausradwarten)
        return;
    hilfspunkt2x = wx(sx);
    hilfspunkt2y = wy(sy);
    const std::uint16_t w = werkzeug;
    Figur f;
    double kx = sx, ky = sy;
    switch (w) {
    case wzLiniebemassen: case wzDurchmesserbemassung: {
        double cx = hilfspunkt2x, cy = hilfspunkt2y;
        parallelplatzieren(messlinie1[0], messlinie1[1], messlinie1[2], messlinie1[3], cx, cy, true);
        hilfspunkt2x = cx;
        hilfspunkt2y = cy;
        masslinienfigur(f, cx, cy, messlinie1[0], messlinie1[1], messlinie1[2], messlinie1[3]);
        kx = px(cx);
        ky = py(cy);
        break;
    }
    case wzStreckemessen: case wzMasskettesenkrecht:
        if ((w == wzStreckemessen && messenpunktgerade == 1) || w == wzMasskettesenkrecht) {
            double gx = 0, gy = 0;
            lotfusspunkt(linie1x1, linie1y1, linie1x2, linie1y2, hilfspunkt2x, hilfspunkt2y, gx, gy);
            hilfspunkt2x -= gx - fusspunktx;
            hilfspunkt2y -= gy - fusspunkty;
            strecke(f, fusspunktx, fusspunkty, hilfspunkt2x, hilfspunkt2y);
            kx = px(hilfspunkt2x);
            ky = py(hilfspunkt2y);
        } else {
            strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        }
        break;
    case wzHorizontalbemassung:
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt1y);
        break;
    case wzVertikalbemassung: case wzHoehefertig: case wzHoeherohbau:
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt1x, hilfspunkt2y);
        break;
    case wzMasskette:
        if (masskettehorizontal == 1)
            strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt1y);
        else if (masskettevertikal == 1)
            strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt1x, hilfspunkt2y);
        else
            strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        break;
    case wzMehrfachbemassung:
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        break;
    case wzMasskettenautomatik:
        if (messdienste().achsenparallel()) {
            if (drehwinkel != 0) {
                float t = 0;
                winkelberechnen(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, t);
                const double dw = drehwinkel;
                while (t < dw)
                    t += 360;
                double rw = dw;
                if (t >= dw + 45 && t < dw + 135)
                    rw = dw + 90;
                else if (t >= dw + 135 && t < dw + 225)
                    rw = dw + 180;
                else if (t >= dw + 225 && t < dw + 315)
                    rw = dw + 270;
                rasterwinkelwert = float(rw);
                messwinkel = float(rw);
                double fx = 0, fy = 0;
                lotfusspunkt(hilfspunkt1x, hilfspunkt1y, hilfspunkt1x + 100 * std::cos(rw * kPi / 180),
                             hilfspunkt1y - 100 * std::sin(rw * kPi / 180), hilfspunkt2x, hilfspunkt2y, fx, fy);
                hilfspunkt2x = fx;
                hilfspunkt2y = fy;
            } else if (std::fabs(hilfspunkt2x - hilfspunkt1x) > std::fabs(hilfspunkt2y - hilfspunkt1y)) {
                hilfspunkt2y = hilfspunkt1y;
            } else {
                hilfspunkt2x = hilfspunkt1x;
            }
        }
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        break;
    case wzBogenlaenge: {
        laenge = std::max(0.0, zd::roundHalfEven(std::hypot(hilfspunkt2x - bogenmittex, hilfspunkt2y - bogenmittey) - radius1));
        radius2 = radius1 + laenge;
        bogen(f, bogenmittex, bogenmittey, radius2, g_bogenstart + g_bogendrehung, g_bogenende + g_bogendrehung);
        double p[8];
        bogenpunkte(p);
        const auto radial = [&](double ax, double ay) {
            const double dx = ax - bogenmittex, dy = ay - bogenmittey, l = std::hypot(dx, dy);
            if (l == 0)
                return;
            const double r1 = zd::roundHalfEven(radius2 + masshilfslinienueberstand);
            const double r2 = zd::roundHalfEven(radius2 - masshilfslinienlaenge);
            strecke(f, bogenmittex + dx / l * r1, bogenmittey + dy / l * r1, bogenmittex + dx / l * r2,
                    bogenmittey + dy / l * r2);
        };
        radial(p[2], p[3]);
        radial(p[6], p[7]);
        break;
    }
    case wzMasspfeillaenge:
        strecke(f, (messlinie1[0] + messlinie1[2]) / 2, (messlinie1[1] + messlinie1[3]) / 2, hilfspunkt2x, hilfspunkt2y);
        break;
    case wzMasspfeilradius: case wzMasspfeildurchmesser:
        strecke(f, messlinie1[2], messlinie1[3], hilfspunkt2x, hilfspunkt2y);
        break;
    case wzFlaechenbemassung:
        if (flaechenbemassung == 1) {
            const double ax = punktex[1] * zoomfaktor + bildversatzx, ay = punktey[1] * zoomfaktor + bildversatzy;
            strecke(f, ax, ay, hilfspunkt2x, ay);
            strecke(f, hilfspunkt2x, ay, hilfspunkt2x, hilfspunkt2y);
            strecke(f, hilfspunkt2x, hilfspunkt2y, ax, hilfspunkt2y);
            strecke(f, ax, hilfspunkt2y, ax, ay);
        } else {
            for (int i = 1; i < punktanzahl; ++i)
                pixelstrecke(f, punktex[i], punktey[i], punktex[i + 1], punktey[i + 1]);
            pixelstrecke(f, punktex[punktanzahl], punktey[punktanzahl], sx, sy);
        }
        break;
    case wzMasseaddieren:
        if (kettenmassaktiv == 1) {
            strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt1y);
            strecke(f, hilfspunkt2x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
            strecke(f, hilfspunkt2x, hilfspunkt2y, hilfspunkt1x, hilfspunkt2y);
            strecke(f, hilfspunkt1x, hilfspunkt2y, hilfspunkt1x, hilfspunkt1y);
        }
        break;
    default:
        break;
    }
    abschliessen(2, kx, ky, f);
}

void messenmausbewegen3(double X, double Y)
{
    double sx = 0, sy = 0;
    fangen(X, Y, sx, sy);
    vorschauloeschen(3);
    if (mausradwarten)
        return;
    hilfspunkt4x = wx(sx);
    hilfspunkt4y = wy(sy);
    const std::uint16_t w = werkzeug;
    Figur f;
    double kx = sx, ky = sy;
    const bool runden = strgtaste != 1 && fanggefunden != 1;
    switch (w) {
    case wzStreckemessen: case wzMasskette: case wzMehrfachbemassung: case wzMasskettenautomatik:
    case wzMasskettesenkrecht: {
        double cx = hilfspunkt4x, cy = hilfspunkt4y;
        parallelplatzieren(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, cx, cy, runden);
        hilfspunkt4x = cx;
        hilfspunkt4y = cy;
        if (w == wzMasskettenautomatik && splitaktiv == 1) {
            splitlinienendex = cx + versatz2x;
            splitlinienendey = cy + versatz2y;
            splitlinienpunktx = cx;
            splitlinienpunkty = cy;
            strecke(f, cx + versatz1x, cy + versatz1y, cx + versatz2x, cy + versatz2y);
        } else {
            masslinienfigur(f, cx, cy, hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y);
        }
        kx = px(cx);
        ky = py(cy);
        break;
    }
    case wzHorizontalbemassung:
        strecke(f, hilfspunkt1x, hilfspunkt4y, hilfspunkt2x, hilfspunkt4y);
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt1x, hilfspunkt4y);
        strecke(f, hilfspunkt2x, hilfspunkt2y, hilfspunkt2x, hilfspunkt4y);
        break;
    case wzVertikalbemassung:
        strecke(f, hilfspunkt4x, hilfspunkt1y, hilfspunkt4x, hilfspunkt2y);
        strecke(f, hilfspunkt1x, hilfspunkt1y, hilfspunkt4x, hilfspunkt1y);
        strecke(f, hilfspunkt2x, hilfspunkt2y, hilfspunkt4x, hilfspunkt2y);
        break;
    case wzMasspfeillaenge: case wzMasspfeilradius: case wzMasspfeildurchmesser: {
        laenge = zd::roundHalfEven((hilfspunkt4x - hilfspunkt2x) / 10) * 10;
        hilfspunkt4x = hilfspunkt2x + laenge;
        const double ax = w == wzMasspfeillaenge ? (messlinie1[0] + messlinie1[2]) / 2 : messlinie1[2];
        const double ay = w == wzMasspfeillaenge ? (messlinie1[1] + messlinie1[3]) / 2 : messlinie1[3];
        strecke(f, ax, ay, hilfspunkt2x, hilfspunkt2y);
        strecke(f, hilfspunkt2x, hilfspunkt2y, hilfspunkt4x, hilfspunkt2y);
        kx = px(hilfspunkt4x);
        break;
    }
    case wzWinkelbemassung: {
        const double l = winkelsymbolgroesse;
        const double a1 = winkel1 * kPi / 180, a2 = winkel2 * kPi / 180;
        strecke(f, hilfspunkt4x, hilfspunkt4y, hilfspunkt4x + l * std::cos(a1), hilfspunkt4y - l * std::sin(a1));
        strecke(f, hilfspunkt4x, hilfspunkt4y, hilfspunkt4x + l * std::cos(a2), hilfspunkt4y - l * std::sin(a2));
        break;
    }
    case wzWinkelbogenbemassung:
        laenge = std::max(0.0, zd::roundHalfEven(std::hypot(hilfspunkt4x - bogenmittex, hilfspunkt4y - bogenmittey)));
        bogen(f, bogenmittex, bogenmittey, laenge, winkel1, winkel2);
        break;
    case wzHoehefertig: case wzHoeherohbau: {
        const double mx = hilfspunkt4x, my = hilfspunkt2y;
        if (massdarstellungsart == 1) {
            bogen(f, mx, my, kotengroesse / 3, 0, 360);
        } else {
            if (!messdienste().ohnemasslinie())
                strecke(f, hilfspunkt2x, hilfspunkt2y, mx, my);
            const double s = kotengroesse, h = std::sqrt(s * s - (s / 2) * (s / 2));
            const double by = hilfspunkt4y > hilfspunkt2y ? my + h : my - h;
            strecke(f, mx, my, mx - s / 2, by);
            strecke(f, mx - s / 2, by, mx + s / 2, by);
            strecke(f, mx + s / 2, by, mx, my);
        }
        break;
    }
    default:
        break;
    }
    abschliessen(3, kx, ky, f);
}

void messenmausbewegen4(double X, double Y)
{
    double sx = 0, sy = 0;
    fangen(X, Y, sx, sy);
    vorschauloeschen(4);
    if (mausradwarten)
        return;
    hilfspunkt3x = wx(sx);
    hilfspunkt3y = wy(sy);
    double fx = 0, fy = 0;
    lotfusspunkt(hilfspunkt1x, hilfspunkt1y, hilfspunkt2x, hilfspunkt2y, hilfspunkt3x, hilfspunkt3y, fx, fy);
    const double dx = std::sin(double(kettenrichtung)), dy = std::cos(double(kettenrichtung));
    const bool mehrfach = werkzeug == wzMehrfachbemassung;
    const double ax = mehrfach ? hilfspunkt1x : hilfspunkt2x, ay = mehrfach ? hilfspunkt1y : hilfspunkt2y;
    messlinie2[0] = ax + laenge * dx;
    messlinie2[1] = ay + laenge * dy;
    messlinie2[2] = fx + laenge * dx;
    messlinie2[3] = fy + laenge * dy;
    Figur f;
    strecke(f, messlinie2[0], messlinie2[1], messlinie2[2], messlinie2[3]);
    const double weg = mehrfach ? mehrfachstartlaenge : laenge - masshilfslinienlaenge;
    const double u = laenge + masshilfslinienueberstand;
    strecke(f, ax + weg * dx, ay + weg * dy, ax + u * dx, ay + u * dy);
    strecke(f, fx + weg * dx, fy + weg * dy, fx + u * dx, fy + u * dy);
    abschliessen(4, sx, sy, f);
}

void messenmausbewegen5(double X, double Y)
{
    xorstift();
    if (!koordinateneingabeaktiv)
        fangpunktsuchen(r(X), r(Y), hilfspunkt5x, hilfspunkt5y);
    else
        hilfspunkt5x = X, hilfspunkt5y = Y;
    vorschauloeschen(5);
    Figur f = g_aus.figur;
    if (g_aus.box == Textbox::linear) {
        pixelstrecke(f, g_aus.q.p[0], g_aus.q.p[1], g_aus.q.p[2], g_aus.q.p[3]);
        float a = 0;
        winkelberechnen(g_aus.rx1, g_aus.ry1, g_aus.rx2, g_aus.ry2, a);
        textbox(f, hilfspunkt5x, hilfspunkt5y, aufrecht(a));
    } else if (g_aus.box == Textbox::flaeche) {
        textbox(f, hilfspunkt5x, hilfspunkt5y, 0);
    } else if (g_aus.box == Textbox::pfeil) {
        pixelstrecke(f, g_aus.rx1, g_aus.ry1, g_aus.rx2, g_aus.ry2);
        float a = 0;
        winkelberechnen(g_aus.rx1, g_aus.ry1, g_aus.rx2, g_aus.ry2, a);
        const double aw = aufrecht(a);
        double fx = 0, fy = 0;
        lotfusspunkt(g_aus.rx1, g_aus.ry1, g_aus.rx2, g_aus.ry2, hilfspunkt5x, hilfspunkt5y, fx, fy);
        // the box's top edge lies 1.1, 0.5 or -0.1 text heights above the shoulder
        const double k = masstextposition == 0 ? 1.1 : masstextposition == 1 ? 0.5 : -0.1;
        const double w = aw * kPi / 180;
        const double nx = -std::sin(w), ny = -std::cos(w);
        textbox(f, fx + nx * (k - 1) * texthoehe, fy + ny * (k - 1) * texthoehe, aw);
    } else {
        float mw = 0;
        winkelberechnen(px(bogenmittex), py(bogenmittey), hilfspunkt5x, hilfspunkt5y, mw);
        messwinkel = mw;
        double dreh = mw + 270;
        if (dreh > 360)
            dreh -= 360;
        kettenrichtung = float(dreh);
        const double rr = radius2 / zoomfaktor;
        const double bx = px(bogenmittex) + rr * std::cos(mw * kPi / 180), by = py(bogenmittey) - rr * std::sin(mw * kPi / 180);
        const double w = dreh * kPi / 180;
        textbox(f, bx - std::cos(w) * textbreite / 2.0, by + std::sin(w) * textbreite / 2.0, dreh);
    }
    abschliessen(5, hilfspunkt5x, hilfspunkt5y, f);
}

void messenabbruch()
{
    if (werkzeug == wzFlaechenbemassung && eingabeschritt2 == 1) {
        vorschauloeschen(2);
        altepositionx = altepositiony = -1;
        flaecheauswerten(true);
        return;
    }
    allevorschauenloeschen();
    phase(1);
    altepositionx = altepositiony = -1;
    cursorclip(false);
    if (werkzeug == wzMasseaddieren) {
        auswahlaufheben();
        bereichsrefresh = 0;
        d().neuzeichnen();
    }
    if (vorigeswerkzeug >= wzMessenvon && vorigeswerkzeug <= wzWinkelbogenbemassung)
        werkzeug = std::uint16_t(vorigeswerkzeug);
    else if (ausgangswerkzeug != wzKein)
        werkzeug = ausgangswerkzeug;
    ausgangswerkzeug = wzKein;
}

void messenclr()
{
    allevorschauenloeschen();
    altepositionx = altepositiony = -1;
}

namespace {

void einsetzen(Werkzeugmodul &m)
{
    using K = void (*)(double, double);
    const K klicks[5] = {messenpunkt1, messenpunkt2, messenpunkt3, messenpunkt4, messenpunkt5};
    const K bewegungen[5] = {messenmausbewegen1, messenmausbewegen2, messenmausbewegen3, messenmausbewegen4,
                             messenmausbewegen5};
    for (std::size_t i = 0; i < 5; ++i) {
        const K k = klicks[i], b = bewegungen[i];
        // a created dimension is shown by one redraw, which also takes away what the XOR
        // previews left on the surface
        m.klick[i] = [k](QObject *, double x, double y) {
            g_erzeugt = false;
            k(x, y);
            if (g_erzeugt)
                oberflaechendienste().neuzeichnen();
            g_erzeugt = false;
        };
        m.bewegen[i] = [b](QObject *, double x, double y) { b(x, y); };
    }
    m.abbruch = messenabbruch;
    m.rechtsabbruch = nullptr;
    m.gummibandloeschen = messenclr;
}

} // namespace

void messwerkzeugeeinsetzen()
{
    moduleinsetzersetzen(Modul::messen, einsetzen);
}
