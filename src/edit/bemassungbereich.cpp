// Extents of one dimension laid out as it is drawn, its value text included.
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/masstextrahmen.h"
#include "edit/nachbarzustand.h"

#include <QLocale>
#include <cmath>

namespace {

struct Pkt {
    double x, y;
};

double rund(double v) { return zd::roundHalfEven(v); }
Pkt rund(Pkt p) { return {rund(p.x), rund(p.y)}; }
Pkt pixel(double x, double y) { return {rund(x / zoomfaktor), rund(y / zoomfaktor)}; }
void dazupixel(Pkt p) { bereicherweitern(p.x * zoomfaktor, p.y * zoomfaktor); }
// (sin w, cos w) of an angle in degrees: the direction the layouts walk along. Each dimension
// walks a few right angles from its own: they come from the table of angles met last.
Pkt sincos(double grad)
{
    double c = 0, s = 0;
    winkelwerte(static_cast<float>(grad), c, s);
    return {s, c};
}
Pkt plus(Pkt a, Pkt r, double l) { return {a.x + l * r.x, a.y + l * r.y}; }

bool p5gesetzt() { return bemassungspunkt5x != 0 || bemassungspunkt5y != 0; }
Pkt p5pixel()
{
    return rund(Pkt{(bemassungspunkt5x + bildversatzx) / zoomfaktor,
                    (bemassungspunkt5y + bildversatzy) / zoomfaktor});
}

int schrifthoehepixel()
{
    return std::max(1, zd::roundToInt(objektmasstexthoehe * 1.38 / zoomfaktor));
}

QString linearwerttext(std::uint8_t art, double laenge)
{
    QString text;
    if (!masseingabetext.isEmpty()) {
        text = masseingabetext;
    } else {
        const std::int64_t v = zd::roundToInt64(laenge * einheitenfaktor * massstab * 10000);
        if (einheit < 5 || objektdezimalenglisch == 1)
            text = massdezimaltext(v, objektmassdarstellung);
        else
            text = bruchformatieren(v);
    }
    if (art == 6 && objektzeichenradius)
        text = QStringLiteral("R") + text;
    if (art == 5 && objektzeichendurchmesserd)
        text = QStringLiteral("D") + text;
    if (art == 5 && objektzeichendurchmesser)
        text = QStringLiteral("Ø") + text;
    if (objektzeichenm)
        text = QStringLiteral("M") + text;
    if (objektzeichentilde)
        text = QStringLiteral("~") + text;
    if (objektmasseinheitanzeigen)
        text += QStringLiteral(" ") + einheitenname;
    return text + objekttoleranzoben;
}

} // namespace

void bemassungbereichberechnen(std::uint8_t art, double x1, double y1, double x2, double y2,
                               double x3, double y3, double x4, double y4)
{
    if (art == 6) {
        bereicherweitern(x1, y1);
        bereicherweitern(x2, y2);
    }
    const Pkt p1 = pixel(x1, y1), p2 = pixel(x2, y2), p3 = pixel(x3, y3), p4 = pixel(x4, y4);
    const double l = rund(std::hypot(p2.x - p1.x, p2.y - p1.y));
    const double t = objektmassbegrenzungsgroesse / zoomfaktor;
    const double a = objektmasslinienueberstand / zoomfaktor;
    const double b = objektmasshilfslinienueberstand / zoomfaktor;
    const double c = objektmasshilfslinienlaenge / zoomfaktor;

    float theta = 0;
    winkelberechnen(p1.x, p1.y, p2.x, p2.y, theta);
    achsenwinkel = theta;
    double textwinkel = theta;
    if (textwinkel > 90 && textwinkel < 271)
        textwinkel += 180;
    int w = 0, h = 0;
    masstextmessen(objektmassfont, schrifthoehepixel(),
                   linearwerttext(art, std::hypot(x2 - x1, y2 - y1)), w, h);

    const double phi = textwinkel + 90;
    const Pkt entlang = sincos(phi);
    const Pkt mitte{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    const bool aussen = objektplatzmangelrechts != 0 &&
                        (objektmasslinienende != 0 ? w >= l - 1.5 * t : w >= l - 3 * t);
    Pkt anker;
    if (aussen) {
        if (art == 6 && achsenwinkel > 90 && achsenwinkel < 271)
            anker = plus(mitte, entlang, -(l + 2 * t + 2 * w) / 2);
        else if (objektmasstextposition == 1)
            anker = plus(mitte, entlang,
                         objektmasslinienende != 0 ? (l + 2 * t + 3) / 2 : (l + 4 * t + 3) / 2);
        else
            anker = plus(mitte, entlang, (l + 3) / 2);
    } else {
        anker = plus(mitte, entlang, -w / 2.0);
    }
    anker = rund(anker);
    const Pkt quer = sincos(phi + 90);
    double versatz = 0;
    if (objektmasstextposition == 0)
        versatz = 1.1 * h;
    else if (objektmasstextposition == 1)
        versatz = 0.5 * h;
    else if (objektmasstextposition == 2)
        versatz = -0.1 * h;
    Pkt r = rund(plus(anker, quer, versatz));
    if (p5gesetzt())
        r = p5pixel();
    masstextankerx = r.x * zoomfaktor;
    masstextankery = r.y * zoomfaktor;
    const Pkt ab = sincos(phi - 90);
    const Pkt q1 = rund(plus(r, entlang, 1.1 * w));
    dazupixel(r);
    dazupixel(q1);
    dazupixel(rund(plus(q1, ab, 1.1 * h)));
    dazupixel(rund(plus(r, ab, 1.1 * h)));

    float psi = 0;
    winkelberechnen(p1.x, p1.y, p2.x, p2.y, psi);
    double psid = psi;
    if ((objektmasslinienueberstand > 0 && art != 6) || (aussen && art == 6))
        psid += 180;
    if (art == 6) {
        dazupixel(rund(plus(p2, sincos(psid - 90), 2 * t)));
        dazupixel(r);
    } else {
        dazupixel(rund(plus(p1, sincos(psid + 90), a)));
        dazupixel(rund(plus(p2, sincos(psid - 90), a)));
    }
    const auto hilfslinie = [b, c](Pkt fuss, Pkt ziel) {
        if (fuss.x == ziel.x && fuss.y == ziel.y)
            return;
        float chi = 0;
        winkelberechnen(fuss.x, fuss.y, ziel.x, ziel.y, chi);
        const Pkt rr = sincos(double(chi) + 270);
        dazupixel(rund(plus(fuss, rr, b)));
        dazupixel(rund(plus(fuss, rr, -c)));
    };
    hilfslinie(p1, p3);
    hilfslinie(p2, p4);
    masszahlwert = 0;
}

void winkelbemassungbereichberechnen(std::uint8_t /*art*/, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double x4, double /*y4*/)
{
    const Pkt c = p5pixel();
    const double r = rund(x4 / zoomfaktor);
    float anfang = 0, ende = 0;
    winkelberechnen(x1, y1, x2, y2, anfang);
    winkelberechnen(x1, y1, x3, y3, ende);
    double s = anfang, e = ende;
    std::int64_t d = static_cast<std::int64_t>(std::fabs(e - s) * 10000);
    if (d > 1800000) {
        if (e < s)
            e += 360;
        d = static_cast<std::int64_t>(std::fabs(s - e) * 10000);
    }
    const auto bogen = [&](double grad) {
        const Pkt w = sincos(grad);
        return Pkt{c.x + r * w.y, c.y - r * w.x};
    };
    dazupixel(c);
    dazupixel(rund(bogen(s)));
    dazupixel(rund(bogen(e)));
    double eb = e;
    if (eb < s)
        eb += 360;
    for (std::int64_t g = zd::roundToInt64(s); g <= zd::roundToInt64(eb); ++g)
        dazupixel(rund(bogen(double(g))));

    QString text;
    if (!masseingabetext.isEmpty()) {
        text = masseingabetext;
    } else {
        text = QStringLiteral(" ") + massdezimaltext(d, objektmassdarstellung) +
               QStringLiteral(" ");
        if (objektgradzeichen)
            text += QStringLiteral("º");
        if (objektzeichentilde)
            text = QStringLiteral("~") + text;
    }
    if ((e == 0 || e == 180 || e == 360) && s != 0 && s != 180 && waagerechtemasszahl == 1)
        std::swap(s, e);
    const bool flip = s >= 90 && s <= 270;
    const double escapement = flip ? s + 180 : s;
    int w = 0, h = 0;
    masstextmessen(objektmassfont, schrifthoehepixel(), text, w, h);

    const auto richtung = [](double grad) {
        const Pkt w = sincos(grad);
        return Pkt{w.y, -w.x};
    };
    Pkt anker = rund(plus(c, richtung(s), rund(0.6 * r)));
    Pkt b;
    if (flip) {
        if (e < s)
            anker = rund(plus(anker, richtung(s - 90), h));
        b = rund(plus(anker, richtung(s), w));
    } else {
        b = e > s ? rund(plus(anker, richtung(s + 90), h)) : anker;
    }
    const double theta = zd::roundToInt64(escapement * 10) / 10.0;
    const Pkt u = richtung(theta);
    const Pkt n = sincos(theta);
    const Pkt b2 = rund(plus(b, u, 1.1 * w));
    dazupixel(b);
    dazupixel(b2);
    dazupixel(rund(plus(b2, n, 1.1 * h)));
    dazupixel(rund(plus(b, n, 1.1 * h)));
    masszahlwert = 0;
}

// Level marks in drawing coordinates. The reduced symbol size of the framed display is a
// local: the level mark drawn next keeps its own size.
void kotenbereichberechnen(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4)
{
    const int dezimalen = objektmassdarstellung <= 3 ? objektmassdarstellung : 2;
    const auto zahltext = [dezimalen](double wert) {
        return objektkeinenullen == 1
                   ? QString::number(zd::roundHalfEven(wert * std::pow(10, dezimalen)) /
                                         std::pow(10, dezimalen),
                                     'f', QLocale::FloatingPointShortest)
                   : QString::number(wert, 'f', dezimalen);
    };
    QString text;
    const bool eingegeben = !masseingabetext.isEmpty();
    if (eingegeben) {
        QString rest = masseingabetext;
        const int minus = rest.indexOf(QLatin1Char('-'));
        if (minus >= 0)
            rest = rest.mid(minus + 1);
        const int plus = rest.indexOf(QLatin1Char('+'));
        if (plus >= 0)
            rest = rest.mid(plus + 1);
        bool ok = false;
        const double zahl = QLocale::c().toDouble(rest.replace(',', '.'), &ok);
        text = zahltext(ok ? zahl : 0.0);
    } else {
        const double wert = std::hypot(x2 - x1, y2 - y1) * einheitenfaktor * massstab;
        if (einheit < 5 || objektdezimalenglisch == 1)
            text = zahltext(wert);
        else
            text = bruchformatieren(zd::roundToInt64(wert * 10000));
    }
    if (y2 > y1) {
        text = QStringLiteral("-") + text;
    } else if (y2 < y1) {
        text = QStringLiteral("+") + text;
    } else if (!eingegeben || objektmassdarstellung == 4) {
        text = QStringLiteral("±0.00");
    } else {
        static const char* const nullen[] = {"±0", "±0.0", "±0.00", "±0.000"};
        text = QString::fromUtf8(nullen[dezimalen]);
    }
    const QString trenner = QLocale::system().decimalPoint();
    if (trenner != QLatin1String("."))
        text.replace(QLatin1Char('.'), trenner);
    text = vortextvorgabe + QStringLiteral(" ") + text;

    const auto dazu = [](double x, double y) { bereicherweitern(rund(x), rund(y)); };
    dazu(x3, y3);
    const Pkt s{x4, y3};
    if (objektmassdarstellungsart == 0)
        dazu(s.x, s.y);
    float w = 0;
    winkelberechnen(s.x, s.y, x4, y4, w);
    const double symbol = (w > 0 && w < 180) ? 90 : 270;
    const auto richtung = [](double grad) {
        const Pkt w = sincos(grad);
        return Pkt{w.y, -w.x};
    };
    double k = kotenbreite;
    double hoehe = k * std::sqrt(3.0) / 2;
    double halb = k / 2;
    Pkt kminus, kplus;
    if (objektmassdarstellungsart == 0) {
        const Pkt basis = plus(s, richtung(symbol), hoehe);
        kminus = plus(basis, richtung(symbol - 90), halb);
        kplus = plus(basis, richtung(symbol + 90), halb);
        dazu(kminus.x, kminus.y);
        dazu(kplus.x, kplus.y);
    } else {
        k = k * 2 / 3;
        hoehe = k * std::sqrt(3.0) / 2 / zoomfaktor;
        halb = k / 2 / zoomfaktor;
        dazu(s.x - 1.5 * k, s.y - 1.5 * k);
        dazu(s.x + 1.5 * k, s.y + 1.5 * k);
        const Pkt basis = plus(s, richtung(symbol), hoehe);
        kminus = s;
        kplus = plus(basis, richtung(symbol + 90), halb);
    }
    int tw = 0, th = 0;
    masstextmessen(objektmassfont, std::max(1, zd::roundToInt(objektmasstexthoehe * 1.38)), text,
                   tw, th);
    Pkt anfang = y3 < y4 ? Pkt{kminus.x, kminus.y + 1.1 * th} : Pkt{kplus.x, kplus.y - 1.1 * th};
    if (p5gesetzt())
        anfang = Pkt{bemassungspunkt5x + bildversatzx, bemassungspunkt5y + bildversatzy};
    dazu(anfang.x, anfang.y);
    dazu(anfang.x + tw, anfang.y);
    masszahlwert = 0;
}
