// Drawing attribute words, path drawing words and shape words of the macro language. The
// geometry is computed in stored drawing coordinates and handed to the creators' drawing-
// coordinate forms, so a macro's points are stored exactly.
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "render/verlaufrender.h"

#include <QPointF>
#include <QPolygon>

#include <cmath>
#include <vector>

namespace {

Makromodell &m() { return makromodell(); }

QPointF punkt(const QString &x, const QString &y)
{
    double a = 0, b = 0;
    makroanzeigezuwelt(x, y, a, b);
    return {a, b};
}

// A relative pair: converted like a point, then taken from the origin.
QPointF versatz(const QString &dx, const QString &dy)
{
    return punkt(dx, dy) - QPointF(nullpunktx, nullpunkty);
}

QPointF aktuell() { return {makropunktx, makropunkty}; }
void aktuellsetzen(QPointF p)
{
    makropunktx = p.x();
    makropunkty = p.y();
}

double laengewandeln(const QString &t) { return makrozahl(t) / einheitenfaktor / makromassstab(); }

// ---- creating objects ----

void standardfuellung(std::int32_t p)
{
    setmitrand(p, makromitrand);
    setrandfarbe(p, makrorandfarbe);
    setschraffur(p, makroschraffur);
    settextur(p, 0, 0, 0);
    settransparenz(p, makrotransparenz);
}

// Runs a creator of a filled shape under the negated dash style; the style is makrostrichart
// afterwards.
template <typename F> std::int32_t gefuellt(F erzeugen)
{
    aktuellerlinienstil = std::int16_t(-makrostrichart);
    const std::int32_t vorher = objektanzahl;
    const std::int32_t p = erzeugen();
    aktuellerlinienstil = std::int16_t(makrostrichart);
    return objektanzahl > vorher ? p : 0;
}

std::int32_t linie(QPointF a, QPointF b)
{
    makroundoschrittoeffnen();
    const std::int32_t p =
        linieerzeugen(inzeichnung, primaerfarbe, makrozweitfarbe, a.x(), a.y(), b.x(), b.y(), makrozweifarbig);
    makroobjektfertig(p);
    return p;
}

void punktpuffer(const std::vector<QPointF> &punkte)
{
    const std::size_t n = std::min<std::size_t>(punkte.size(), punktpuffergroesse);
    for (std::size_t i = 0; i < n; ++i) {
        punktex[i + 1] = punkte[i].x();
        punktey[i + 1] = punkte[i].y();
    }
    punktanzahl = std::uint16_t(n);
}

// ---- attribute words ----

std::uint8_t byte(const QString &t) { return std::uint8_t(makroganzzahl(t) & 0xFF); }

void beidefarben(std::int32_t c)
{
    primaerfarbe = c;
    sekundaerfarbe = c;
    makrodienste().farbenzeigen();
}

std::int32_t farbe(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r | (g << 8) | (b << 16); }

bool dreibytes(const char *wort, std::int32_t &c)
{
    if (!makrooperanden(3, QString::fromLatin1(wort)))
        return false;
    const QString r = m().oben(3), g = m().oben(2), b = m().oben(1);
    m().pop(3);
    c = farbe(byte(r), byte(g), byte(b));
    return true;
}

void wort_setpen()
{
    if (!makrooperanden(1, QStringLiteral("SETPEN")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    const std::uint8_t n = byte(t);
    if (n > 24)
        return;
    aktuellerstift = n;
    makrodienste().stiftundstilzeigen();
}

bool stilangenommen(std::int32_t n)
{
    return (n >= 1 && n <= 31) || (n >= 51 && n <= 55) || (n >= 61 && n <= 65) || (n >= 71 && n <= 124);
}

void wort_setdash()
{
    if (!makrooperanden(1, QStringLiteral("SETDASH")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    const std::int32_t n = makroganzzahl(t);
    makrostrichart = n;
    if (!stilangenommen(n))
        return;
    aktuellerlinienstil = std::int16_t(n);
    makrodienste().stiftundstilzeigen();
}

std::uint8_t prozentbyte(std::int32_t p) { return std::uint8_t(std::int64_t(zd::roundHalfEven(255 - 2.55 * p)) & 0xFF); }

void wort_settrans()
{
    if (!makrooperanden(1, QStringLiteral("SETTRANS")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    makrotransparenz = prozentbyte(makroganzzahl(t));
}

void wort_rgbcolor()
{
    std::int32_t c = 0;
    if (dreibytes("RGBCOLOR", c))
        beidefarben(c);
}

void wort_cmycolor()
{
    std::int32_t c = 0;
    if (dreibytes("CMYCOLOR", c))
        beidefarben(farbe(255 - (c & 0xFF), 255 - ((c >> 8) & 0xFF), 255 - ((c >> 16) & 0xFF)));
}

void wort_hlscolor()
{
    if (!makrooperanden(3, QStringLiteral("HLSCOLOR")))
        return;
    const QString h = m().oben(3), l = m().oben(2), s = m().oben(1);
    m().pop(3);
    std::int32_t hw = 0, lw = 0, sw = 0;
    if (!makroganzzahllesen(h, hw) || !makroganzzahllesen(l, lw) || !makroganzzahllesen(s, sw)) {
        rkfehler(5, QStringLiteral("HLSCOLOR"));
        return;
    }
    std::uint8_t r = 0, g = 0, b = 0;
    hlsnachrgb(std::uint16_t(hw), std::uint8_t(int(zd::roundHalfEven((lw & 0xFF) * 2.55)) & 0xFF),
               std::uint8_t(int(zd::roundHalfEven((sw & 0xFF) * 2.55)) & 0xFF), r, g, b);
    beidefarben(farbe(r, g, b));
}

void wort_setgray()
{
    if (!makrooperanden(1, QStringLiteral("SETGRAY")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    const std::uint8_t v = prozentbyte(makroganzzahl(t));
    beidefarben(farbe(v, v, v));
}

void wort_setmulticolor()
{
    if (!makrooperanden(1, QStringLiteral("SETMULTICOLOR")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    if (makroganzzahl(t) == 0) {
        makrozweifarbig = 0;
        return;
    }
    makrozweifarbig = 1;
    std::int32_t c = 0;
    if (dreibytes("SETMULTICOLOR", c))
        makrozweitfarbe = c;
}

void wort_setbordercolor()
{
    std::int32_t c = 0;
    if (dreibytes("SETBORDERCOLOR", c))
        makrorandfarbe = c;
}

void wort_setdialogcolor()
{
    std::int32_t c = 0;
    if (dreibytes("SETDIALOGCOLOR", c))
        dialogfarbe = c;
}

void wort_setborder()
{
    if (!makrooperanden(1, QStringLiteral("SETBORDER")))
        return;
    makromitrand = m().oben(1) == QLatin1String("0") ? 0 : 1;
    m().pop(1);
}

void wort_setpattern()
{
    if (!makrooperanden(1, QStringLiteral("SETPATTERN")))
        return;
    const QString n = m().oben(1);
    makroschraffur = (n == QLatin1String(" ") || n == QLatin1String("0")) ? QString() : n;
    m().pop(1);
}

void wort_findpen()
{
    if (!makrooperanden(1, QStringLiteral("FINDPEN")))
        return;
    std::uint8_t stift = 0;
    stiftbreitezuordnen(makrozahl(m().oben(1)), stift);
    m().ergebnis(1, QString::number(stift));
}

// ---- path words ----

void wort_rmoveto()
{
    if (!makrooperanden(2, QStringLiteral("RMOVETO")))
        return;
    const QPointF z = aktuell() + versatz(m().oben(2), m().oben(1));
    m().pop(2);
    aktuellsetzen(z);
    makropfadanfangx = z.x();
    makropfadanfangy = z.y();
}

void wort_rlineto()
{
    if (!makrooperanden(2, QStringLiteral("RLINETO")))
        return;
    const QPointF z = aktuell() + versatz(m().oben(2), m().oben(1));
    m().pop(2);
    linie(aktuell(), z);
    aktuellsetzen(z);
}

void markerpunkt(QPointF z)
{
    const std::int32_t p = linie(z, z);
    if (p > 0)
        setlinienenden(p, std::uint8_t(23 + makropunktgroesse), std::uint8_t(21 + makropunktart));
    aktuellsetzen(z);
}

void wort_point()
{
    if (!makrooperanden(2, QStringLiteral("POINT")))
        return;
    const QPointF z = punkt(m().oben(2), m().oben(1));
    m().pop(2);
    markerpunkt(z);
}

void wort_rpoint()
{
    if (!makrooperanden(2, QStringLiteral("RPOINT")))
        return;
    const QPointF z = aktuell() + versatz(m().oben(2), m().oben(1));
    m().pop(2);
    markerpunkt(z);
}

void wort_setpoint()
{
    if (!makrooperanden(2, QStringLiteral("SETPOINT")))
        return;
    const QString art = m().oben(2), groesse = m().oben(1);
    m().pop(2);
    std::int32_t a = 0, g = 0;
    bool gut = makroganzzahllesen(groesse, g);
    makropunktgroesse = std::int8_t(std::clamp<int>(std::int8_t(gut ? g : 0), -2, 2));
    const bool artgut = makroganzzahllesen(art, a);
    makropunktart = std::int8_t(std::clamp<int>(std::int8_t(artgut ? a : 0), 0, 14));
    if (!gut || !artgut)
        rkfehler(5, QStringLiteral("SETPOINT"));
}

// The two other corners of the rectangle from P to T along the user's axes.
void ecken(QPointF p, QPointF t, QPointF &q1, QPointF &q2)
{
    if (drehwinkel == 0) {
        q1 = {t.x(), p.y()};
        q2 = {p.x(), t.y()};
        return;
    }
    const QPointF d(cosinusgrad(drehwinkel) * 100, -sinusgrad(drehwinkel) * 100);
    double fx = 0, fy = 0;
    lotfusspunkt(p.x(), p.y(), p.x() + d.x(), p.y() + d.y(), t.x(), t.y(), fx, fy);
    q1 = {fx, fy};
    lotfusspunkt(t.x(), t.y(), t.x() + d.x(), t.y() + d.y(), p.x(), p.y(), fx, fy);
    q2 = {fx, fy};
}

void kasten(const char *wort, bool relativ, bool voll)
{
    if (!makrooperanden(2, QString::fromLatin1(wort)))
        return;
    const QPointF p = aktuell();
    const QPointF t = relativ ? p + versatz(m().oben(2), m().oben(1)) : punkt(m().oben(2), m().oben(1));
    m().pop(2);
    QPointF q1, q2;
    ecken(p, t, q1, q2);
    if (!voll) {
        linie(p, q1);
        linie(q1, t);
        linie(t, q2);
        linie(q2, p);
        aktuellsetzen(t);
        return;
    }
    makroundoschrittoeffnen();
    punktpuffer({p, q1, t, q2});
    const std::int32_t o = gefuellt([] { return polygonerzeugen(inzeichnung, sekundaerfarbe, 0); });
    if (o > 0) {
        standardfuellung(o);
        makroobjektfertig(o);
    }
    if (relativ)
        aktuellsetzen(t);
}

void wort_box() { kasten("BOX", false, false); }
void wort_rbox() { kasten("RBOX", true, false); }
void wort_fbox() { kasten("FBOX", false, true); }
void wort_rfbox() { kasten("RFBOX", true, true); }

enum class Liste { Polylinie, Flaeche, Spline, Vollspline };

void punktliste(const char *wort, Liste art, bool relativ)
{
    if (!makrooperanden(1, QString::fromLatin1(wort)))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    m().pop(1);
    if (n > punktpuffergroesse) {
        rkfehler(5, QString::fromLatin1(wort));
        return;
    }
    makroundoschrittoeffnen();
    std::vector<QPointF> punkte;
    for (std::int32_t r = 1; r <= n; ++r) {
        if (m().stapelzaehler < 2) {
            rkfehler(1, QString::fromLatin1(wort));
            return;
        }
        QPointF q;
        if (relativ) {
            q = aktuell() + versatz(m().oben(2), m().oben(1));
            aktuellsetzen(q);
        } else {
            q = punkt(m().oben(2), m().oben(1));
        }
        m().pop(2);
        punkte.push_back(q);
    }
    punktpuffer(punkte);
    std::int32_t p = 0;
    switch (art) {
    case Liste::Polylinie:
        p = polygonerzeugen(inzeichnung, primaerfarbe, makrozweifarbig);
        if (p > 0)
            setschraffur(p, QString());
        break;
    case Liste::Spline:
        p = splineerzeugen(inzeichnung, primaerfarbe, makrozweifarbig);
        if (p > 0)
            setschraffur(p, QString());
        break;
    case Liste::Flaeche:
        p = gefuellt([] { return polygonerzeugen(inzeichnung, sekundaerfarbe, 0); });
        if (p > 0)
            setschraffur(p, makroschraffur);
        break;
    case Liste::Vollspline:
        p = gefuellt([] { return splineerzeugen(inzeichnung, primaerfarbe, 0); });
        if (p > 0)
            setschraffur(p, makroschraffur);
        break;
    }
    if (p <= 0)
        return;
    setmitrand(p, makromitrand);
    setrandfarbe(p, makrorandfarbe);
    settextur(p, 0, 0, 0);
    settransparenz(p, makrotransparenz);
    makroobjektfertig(p);
}

void wort_polyline() { punktliste("POLYLINE", Liste::Polylinie, false); }
void wort_area() { punktliste("AREA", Liste::Flaeche, false); }
void wort_spline() { punktliste("SPLINE", Liste::Spline, false); }
void wort_fspline() { punktliste("FSPLINE", Liste::Vollspline, false); }
void wort_rpolyline() { punktliste("RPOLYLINE", Liste::Polylinie, true); }
void wort_rarea() { punktliste("RAREA", Liste::Flaeche, true); }
void wort_rspline() { punktliste("RSPLINE", Liste::Spline, true); }
void wort_rfspline() { punktliste("RFSPLINE", Liste::Vollspline, true); }

void wort_measureline()
{
    if (!makrooperanden(6, QStringLiteral("MEASURELINE")))
        return;
    const QPointF p1 = punkt(m().oben(6), m().oben(5));
    const QPointF p2 = punkt(m().oben(4), m().oben(3));
    const QPointF p3 = punkt(m().oben(2), m().oben(1));
    m().pop(6);
    double fx = 0, fy = 0;
    lotfusspunkt(p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), fx, fy);
    const QPointF a = p3 + (p1 - QPointF(fx, fy));
    const QPointF b = p3 + (p2 - QPointF(fx, fy));
    makroundoschrittoeffnen();
    const std::uint8_t automatik = bemassungautomatik;
    bemassungautomatik = 0;
    masseingabetext.clear();
    const std::int32_t vorher = objektanzahl;
    bemassungerzeugen(inzeichnung, 2, primaerfarbe, a.x(), a.y(), b.x(), b.y(), p1.x(), p1.y(), p2.x(), p2.y(),
                      0, 0);
    bemassungautomatik = automatik;
    if (objektanzahl > vorher)
        makroobjektfertig(objektanzahl);
}

bool aufstrecke(QPointF p, QPointF b, QPointF c)
{
    auto zwischen = [](double v, double a, double z) { return v >= std::min(a, z) && v <= std::max(a, z); };
    if (b == c)
        return std::hypot(p.x() - b.x(), p.y() - b.y()) <= 0.2;
    if (std::fabs(b.x() - c.x()) < 0.00001)
        return std::fabs(p.x() - b.x()) < 0.00001 && zwischen(p.y(), b.y(), c.y());
    if (std::fabs(b.y() - c.y()) < 0.00001)
        return std::fabs(p.y() - b.y()) < 0.00001 && zwischen(p.x(), b.x(), c.x());
    double fx = 0, fy = 0;
    lotfusspunkt(b.x(), b.y(), c.x(), c.y(), p.x(), p.y(), fx, fy);
    return zwischen(fx, b.x(), c.x()) && zwischen(fy, b.y(), c.y()) && std::hypot(fx - p.x(), fy - p.y()) <= 0.5;
}

void wort_checkarea()
{
    if (!makrooperanden(3, QStringLiteral("CHECKAREA")))
        return;
    const QPointF t = punkt(m().oben(2), m().oben(1));
    const QString anzahl = m().oben(3);
    m().pop(3);
    const std::int32_t n = makroganzzahl(anzahl);
    std::vector<QPointF> umriss;
    for (std::int32_t r = 1; r <= n; ++r) {
        if (m().stapelzaehler < 2) {
            rkfehler(1, QStringLiteral("CHECKAREA"));
            return;
        }
        umriss.push_back(punkt(m().oben(2), m().oben(1)));
        m().pop(2);
    }
    if (!umriss.empty() && (umriss.back().x() != umriss.front().x() || umriss.back().y() != umriss.front().y()))
        umriss.push_back(umriss.front());
    bool innen = false;
    for (std::size_t i = 0; i + 1 < umriss.size() && !innen; ++i)
        innen = aufstrecke(t, umriss[i + 1], umriss[i]);
    if (!innen) {
        QPolygon poly;
        for (const QPointF &q : umriss)
            poly << QPoint(zd::roundToInt(q.x()), zd::roundToInt(q.y()));
        innen = poly.containsPoint(QPoint(zd::roundToInt(t.x()), zd::roundToInt(t.y())), Qt::OddEvenFill);
    }
    m().push(makrobool(innen));
}

void wort_checkline()
{
    if (!makrooperanden(6, QStringLiteral("CHECKLINE")))
        return;
    const QPointF c = punkt(m().oben(6), m().oben(5));
    const QPointF b = punkt(m().oben(4), m().oben(3));
    const QPointF p = punkt(m().oben(2), m().oben(1));
    m().pop(6);
    m().push(makrobool(aufstrecke(p, b, c)));
}

void papiervariablen()
{
    const double f = makromassstab() * einheitenfaktor;
    m().variablesetzen(QStringLiteral("paperleft"), makrozahltext((blattlinks - nullpunktx) * f));
    m().variablesetzen(QStringLiteral("paperright"), makrozahltext((blattlinks + blattbreite - nullpunktx) * f));
    m().variablesetzen(QStringLiteral("papertop"), makrozahltext((nullpunkty - blattoben) * f));
    m().variablesetzen(QStringLiteral("paperbottom"), makrozahltext((nullpunkty - blattoben - blatthoehe) * f));
}

void wort_setzeropoint()
{
    if (!makrooperanden(2, QStringLiteral("SETZEROPOINT")))
        return;
    const QPointF z = punkt(m().oben(2), m().oben(1));
    m().pop(2);
    aktuellsetzen(z);
    nullpunktx = z.x();
    nullpunkty = z.y();
    papiervariablen();
}

void wort_rotate()
{
    if (!makrooperanden(1, QStringLiteral("ROTATE")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    const float w0 = drehwinkel;
    double a = 0;
    const bool gut = makrozahllesen(t, a) && std::isfinite(a);
    if (gut) {
        if (a != 0) {
            // One turn at most, as turn by turn would: 1e20 degrees must not hold the run.
            double w = double(w0) + a;
            if (w > 360) {
                w = std::fmod(w, 360.0);
                if (w == 0)
                    w = 360;
            } else if (w < -360) {
                w = std::fmod(w, 360.0);
                if (w == 0)
                    w = -360;
            }
            drehwinkel = float(w);
        } else {
            drehwinkel = 0;
        }
    }
    // The cursor variables name the same drawing point in the turned system.
    const double s = makromassstab();
    double x = 0, y = 0;
    if (makrozahllesen(m().variablenwert(QStringLiteral("cursorx")), x)
        && makrozahllesen(m().variablenwert(QStringLiteral("cursory")), y)) {
        x = x / einheitenfaktor / s;
        y = -y / einheitenfaktor / s;
        double xs = x * cosinusgrad(w0) + y * sinusgrad(w0);
        double ys = y * cosinusgrad(w0) - x * sinusgrad(w0);
        xs += nullpunktx;
        ys += nullpunkty;
        xs -= nullpunktx;
        ys -= nullpunkty;
        const double xn = xs * cosinusgrad(-drehwinkel) + ys * sinusgrad(-drehwinkel);
        const double yn = ys * cosinusgrad(-drehwinkel) - xs * sinusgrad(-drehwinkel);
        m().variablesetzen(QStringLiteral("cursorx"), makrozahltext(xn * s * einheitenfaktor));
        m().variablesetzen(QStringLiteral("cursory"), makrozahltext(-yn * s * einheitenfaktor));
    }
    if (!gut)
        rkfehler(99, QStringLiteral("ROTATE"));
}

// ---- shape words ----

std::int32_t bogen(QPointF mitte, double rx, double ry, float von, float bis, float drehung, std::int32_t c,
                   std::int32_t zweit, std::uint8_t zweifarbig)
{
    if (rx == 0 || ry == 0)
        return 0;
    const std::int32_t vorher = objektanzahl;
    bogenerzeugen(inzeichnung, c, zweit, mitte.x(), mitte.y(), 1, 1, 0, 360, 0, zweifarbig);
    if (objektanzahl == vorher)
        return 0;
    const std::int32_t p = objektanzahl;
    setbogen(p, mitte.x(), mitte.y(), rx, ry, von, bis, drehung);
    return p;
}

void kreis(const char *wort, bool ellipse, bool voll)
{
    const std::uint32_t n = ellipse ? 2 : 1;
    if (!makrooperanden(n, QString::fromLatin1(wort)))
        return;
    const double rx = laengewandeln(m().oben(n));
    const double ry = ellipse ? laengewandeln(m().oben(1)) : rx;
    m().pop(n);
    if (rx == 0 || ry == 0)
        return;
    makroundoschrittoeffnen();
    const float drehung = ellipse ? drehwinkel : 0.0f;
    std::int32_t p = 0;
    if (voll)
        p = gefuellt([&] { return bogen(aktuell(), rx, ry, 0, 360, drehung, sekundaerfarbe, 0, 0); });
    else
        p = bogen(aktuell(), rx, ry, 0, 360, drehung, primaerfarbe, makrozweitfarbe, makrozweifarbig);
    if (p <= 0)
        return;
    if (voll) {
        standardfuellung(p);
    } else {
        setmitrand(p, ellipse ? makromitrand : 0);
        setrandfarbe(p, 0);
        setschraffur(p, QString());
        settextur(p, 0, 0, 0);
        settransparenz(p, makrotransparenz);
    }
    makroobjektfertig(p);
}

void wort_circle() { kreis("CIRCLE", false, false); }
void wort_fcircle() { kreis("FCIRCLE", false, true); }
void wort_ellipse() { kreis("ELLIPSE", true, false); }
void wort_fellipse() { kreis("FELLIPSE", true, true); }

void bogenwort(const char *wort, bool umgekehrt, bool torte)
{
    if (!makrooperanden(5, QString::fromLatin1(wort)))
        return;
    const QPointF mitte = punkt(m().oben(5), m().oben(4));
    const double r = laengewandeln(m().oben(3));
    const float a1 = float(makrozahl(m().oben(2)) + drehwinkel);
    const float a2 = float(makrozahl(m().oben(1)) + drehwinkel);
    m().pop(5);
    if (r == 0)
        return;
    makroundoschrittoeffnen();
    startwinkel = a1;
    endwinkel = a2;
    std::int32_t p = 0;
    if (torte) {
        // The pie is filled with the negative of the user's own line style, which stays.
        aktuellerlinienstil = std::int16_t(-aktuellerlinienstil);
        p = bogen(mitte, r, r, a1, a2, 0, sekundaerfarbe, 0, 0);
        aktuellerlinienstil = std::int16_t(-aktuellerlinienstil);
    } else {
        p = bogen(mitte, r, r, umgekehrt ? a2 : a1, umgekehrt ? a1 : a2, 0, primaerfarbe, makrozweitfarbe,
                  makrozweifarbig);
    }
    if (p <= 0)
        return;
    if (torte)
        standardfuellung(p);
    makroobjektfertig(p);
}

void wort_arc() { bogenwort("ARC", false, false); }
void wort_arcn() { bogenwort("ARCN", true, false); }
void wort_pie() { bogenwort("PIE", false, true); }

// P1 and P2 of the curve and section words; the relative forms move the current point.
void zweipunkte(bool relativ, QPointF &p1, QPointF &p2)
{
    const QString x1 = m().oben(4), y1 = m().oben(3), x2 = m().oben(2), y2 = m().oben(1);
    if (relativ) {
        p1 = aktuell() + versatz(x1, y1);
        p2 = p1 + versatz(x2, y2);
    } else {
        p1 = punkt(x1, y1);
        p2 = punkt(x2, y2);
    }
    m().pop(4);
}

void kurve(const char *wort, bool relativ, bool voll)
{
    if (!makrooperanden(4, QString::fromLatin1(wort)))
        return;
    const QPointF p0 = aktuell();
    QPointF p1, p2;
    zweipunkte(relativ, p1, p2);
    makroundoschrittoeffnen();
    punktpuffer({p0, p1, p2});
    std::int32_t p = 0;
    if (voll) {
        p = gefuellt([] { return splineerzeugen(inzeichnung, primaerfarbe, 0); });
        if (p > 0) {
            setschraffur(p, makroschraffur);
            setrandfarbe(p, makrorandfarbe);
        }
    } else {
        p = splineerzeugen(inzeichnung, primaerfarbe, makrozweifarbig);
        if (p > 0) {
            setschraffur(p, QString());
            setrandfarbe(p, makrozweitfarbe);
        }
    }
    if (p > 0) {
        setmitrand(p, makromitrand);
        settextur(p, 0, 0, 0);
        settransparenz(p, makrotransparenz);
        makroobjektfertig(p);
    }
    aktuellsetzen(p2);
}

void wort_curveto() { kurve("CURVETO", false, false); }
void wort_fcurveto() { kurve("FCURVETO", false, true); }
void wort_rcurveto() { kurve("RCURVETO", true, false); }
void wort_rfcurveto() { kurve("RFCURVETO", true, true); }

QPointF aufkreis(QPointF mitte, double r, double grad)
{
    return {mitte.x() + r * cosinusgrad(float(grad)), mitte.y() - r * sinusgrad(float(grad))};
}

// Whole-degree steps from `von` up to `bis`, then `bis` itself.
void bogenpunkte(std::vector<QPointF> &l, QPointF mitte, double r, double von, double bis)
{
    for (double w = von; w <= bis; w += 1)
        l.push_back(aufkreis(mitte, r, w));
    l.push_back(aufkreis(mitte, r, bis));
}

void rueckwaerts(std::vector<QPointF> &l, QPointF mitte, double r, double von, double bis)
{
    l.push_back(aufkreis(mitte, r, bis));
    for (double w = bis; w >= von; w -= 1)
        l.push_back(aufkreis(mitte, r, w));
    l.push_back(aufkreis(mitte, r, von));
}

void abschnitt(const char *wort, bool relativ, bool voll, bool ring)
{
    const std::uint32_t n = ring ? 5 : 4;
    if (!makrooperanden(n, QString::fromLatin1(wort)))
        return;
    double breite = 0;
    if (ring) {
        breite = laengewandeln(m().oben(1));
        m().pop(1);
    }
    const QPointF p0 = aktuell();
    QPointF p1, p2;
    zweipunkte(relativ, p1, p2);
    aktuellsetzen(p1);
    // Three points on one axis-parallel line give no arc.
    if (!dreipunktbogenmittelpunkt(p0.x(), p0.y(), p1.x(), p1.y(), p2.x(), p2.y()))
        return;
    dreipunktbogenwinkel(p0.x(), p0.y(), p1.x(), p1.y(), p2.x(), p2.y());
    while (achsenwinkel < startwinkel)
        achsenwinkel += 360;
    const QPointF mitte(ergebnispunktx, ergebnispunkty);
    const double r = std::hypot(p0.x() - mitte.x(), p0.y() - mitte.y());
    if (!(r > 0) || !std::isfinite(r))
        return;
    laenge = r;
    makroundoschrittoeffnen();
    std::int32_t p = 0;
    if (!voll) {
        p = bogen(mitte, r, r, startwinkel, achsenwinkel, 0, primaerfarbe, makrozweitfarbe, makrozweifarbig);
        if (p > 0) {
            setschraffur(p, QString());
            setmitrand(p, makromitrand);
            settextur(p, 0, 0, 0);
            settransparenz(p, makrotransparenz);
        }
    } else {
        std::vector<QPointF> l;
        bogenpunkte(l, mitte, r, startwinkel, achsenwinkel);
        if (ring)
            rueckwaerts(l, mitte, r + breite, startwinkel, achsenwinkel);
        l.push_back(l.front());
        punktpuffer(l);
        p = gefuellt([] { return polygonerzeugen(inzeichnung, sekundaerfarbe, 0); });
        if (p > 0)
            standardfuellung(p);
    }
    if (p > 0)
        makroobjektfertig(p);
}

void wort_section() { abschnitt("SECTION", false, false, false); }
void wort_fsection() { abschnitt("FSECTION", false, true, false); }
void wort_rsection() { abschnitt("RSECTION", true, false, false); }
void wort_rfsection() { abschnitt("RFSECTION", true, true, false); }
void wort_ringpart() { abschnitt("RINGPART", false, true, true); }
void wort_rringpart() { abschnitt("RRINGPART", true, true, true); }

void wort_ring()
{
    if (!makrooperanden(2, QStringLiteral("RING")))
        return;
    const double r = laengewandeln(m().oben(2));
    const double r2 = r + laengewandeln(m().oben(1));
    m().pop(2);
    makroundoschrittoeffnen();
    const QPointF mitte = aktuell();
    std::vector<QPointF> l;
    for (int w = 0; w <= 360; ++w)
        l.push_back(aufkreis(mitte, r, w));
    l.push_back(aufkreis(mitte, r, 360));
    rueckwaerts(l, mitte, r2, 0, 360);
    l.push_back(l.front());
    punktpuffer(l);
    const std::int32_t p = gefuellt([] { return polygonerzeugen(inzeichnung, sekundaerfarbe, 0); });
    if (p > 0) {
        standardfuellung(p);
        makroobjektfertig(p);
    }
}

void wort_closepath()
{
    const QPointF anfang(makropfadanfangx, makropfadanfangy);
    linie(aktuell(), anfang);
    aktuellsetzen(anfang);
}

} // namespace

void makrozeichenworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"SETPEN", wort_setpen}, {"SETDASH", wort_setdash}, {"SETTRANS", wort_settrans},
        {"RGBCOLOR", wort_rgbcolor}, {"CMYCOLOR", wort_cmycolor}, {"HLSCOLOR", wort_hlscolor},
        {"SETGRAY", wort_setgray}, {"SETMULTICOLOR", wort_setmulticolor}, {"SETBORDERCOLOR", wort_setbordercolor},
        {"SETDIALOGCOLOR", wort_setdialogcolor}, {"SETBORDER", wort_setborder}, {"SETPATTERN", wort_setpattern},
        {"FINDPEN", wort_findpen}, {"RMOVETO", wort_rmoveto}, {"RLINETO", wort_rlineto}, {"POINT", wort_point},
        {"RPOINT", wort_rpoint}, {"SETPOINT", wort_setpoint}, {"BOX", wort_box}, {"RBOX", wort_rbox},
        {"FBOX", wort_fbox}, {"RFBOX", wort_rfbox}, {"POLYLINE", wort_polyline}, {"AREA", wort_area},
        {"SPLINE", wort_spline}, {"FSPLINE", wort_fspline}, {"RPOLYLINE", wort_rpolyline}, {"RAREA", wort_rarea},
        {"RSPLINE", wort_rspline}, {"RFSPLINE", wort_rfspline}, {"MEASURELINE", wort_measureline},
        {"CHECKAREA", wort_checkarea}, {"CHECKLINE", wort_checkline}, {"SETZEROPOINT", wort_setzeropoint},
        {"ROTATE", wort_rotate}, {"CIRCLE", wort_circle}, {"FCIRCLE", wort_fcircle}, {"ELLIPSE", wort_ellipse},
        {"FELLIPSE", wort_fellipse}, {"ARC", wort_arc}, {"ARCN", wort_arcn}, {"PIE", wort_pie},
        {"CURVETO", wort_curveto}, {"FCURVETO", wort_fcurveto}, {"RCURVETO", wort_rcurveto},
        {"RFCURVETO", wort_rfcurveto}, {"SECTION", wort_section}, {"FSECTION", wort_fsection},
        {"RSECTION", wort_rsection}, {"RFSECTION", wort_rfsection}, {"RINGPART", wort_ringpart},
        {"RRINGPART", wort_rringpart}, {"RING", wort_ring}, {"CLOSEPATH", wort_closepath},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
