#include "annotation/masstexte.h"

#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/attributzugriff.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "platform/textmetrik.h"
#include "render/bemassungrender.h"
#include "render/renderzustand.h"
#include "render/textrender.h"
#include "render/zeichenflaeche.h"

#include <cmath>
#include <numbers>

double messlinie1[4] = {}, messlinie2[4] = {};
std::int32_t textbreite = 0, texthoehe = 0;
float winkel1 = 0, winkel2 = 0, winkel3 = 0;
std::uint8_t masstextautomatisch = 0;
std::int32_t textfarbe3 = 0;

namespace {

std::int64_t r64(double v) { return std::int64_t(zd::roundHalfEven(v)); }

bool metrisch(std::uint8_t englischdezimal) { return einheit < 5 || englischdezimal == 1; }

double ebenenmassstab(std::uint8_t planteil)
{
    const double m = planteil >= 1 && planteil <= 250 ? planteilmassstaebe[planteil] : 0;
    return m != 0 ? m : massstab;
}

} // namespace

QString zahltext(double wert) { return zd::allgemeinformat(wert, zd::systemdezimaltrennzeichen()); }

std::int64_t festrunden(std::int64_t v, int format)
{
    static constexpr double stufen[4] = {1, 10, 100, 1000};
    if (format < 0 || format > 3)
        return v;
    return r64(zd::roundHalfEven(double(v) * stufen[format] / 10000) / stufen[format] * 10000);
}

void masszahltext(std::uint8_t art, QString &text)
{
    const double l = std::hypot(messlinie2[0] - messlinie2[2], messlinie2[1] - messlinie2[3]);
    std::int64_t v = r64(l * einheitenfaktor * massstab * 10000);
    if (metrisch(objektdezimalenglisch)) {
        v = festrunden(v, objektmassdarstellung);
        text = zahltext(double(v) / 10000);
    } else {
        text = bruchformatieren(v);
    }
    if ((art == 6 || art == 8) && objektzeichenradius == 1)
        text.prepend(QLatin1Char('R'));
    if ((art == 5 || art == 9) && objektzeichendurchmesserd == 1)
        text.prepend(QLatin1Char('D'));
    if ((art == 5 || art == 9) && objektzeichendurchmesser == 1)
        text.prepend(QChar(0xD8));
    if (objektzeichenm == 1)
        text.prepend(QLatin1Char('M'));
    if (objektzeichentilde != 0)
        text.prepend(QLatin1Char('~'));
    if (objektmasseinheitanzeigen == 1)
        text += QLatin1Char(' ') + einheitenname;
}

void winkelmasstext(std::uint8_t, QString &text, double vx, double vy, double x1, double y1, double x2, double y2)
{
    winkelberechnen(vx, vy, x1, y1, winkel1);
    winkelberechnen(vx, vy, x2, y2, winkel2);
    if (winkel2 < winkel1)
        winkel2 += 360;
    winkel3 = (winkel1 + winkel2) / 2;
    if (hauptzeichenflaeche)
        hauptzeichenflaeche->leinwand().setPinselStil(zd::PinselStil::Clear);
    std::int64_t v = r64((double(winkel2) - double(winkel1)) * 10000);
    v = festrunden(v, objektmassdarstellung);
    text = zahltext(double(v) / 10000);
    if (objektgradzeichen == 1)
        text += QChar(0xBA);
    if (objektzeichentilde != 0)
        text.prepend(QLatin1Char('~'));
}

void bogenmasstext(std::uint8_t, QString &text, double ax1, double ay1, double ax2, double ay2, double bx1,
                   double by1, double bx2, double by2)
{
    schnittpunkt(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, schnittpunktx, schnittpunkty);
    float a1 = 0, a2 = 0;
    winkelberechnen(schnittpunktx, schnittpunkty, ax1, ay1, a1);
    winkelberechnen(schnittpunktx, schnittpunkty, bx1, by1, a2);
    if (a2 < a1)
        a2 += 360;
    const double r = std::hypot(ax1 - schnittpunktx, ay1 - schnittpunkty);
    laenge = r;
    const std::int64_t c = r64(r * 2 * std::numbers::pi * 10000);
    std::int64_t v = r64((double(a2) - double(a1)) * (double(c) / 360) * einheitenfaktor * massstab);
    if (metrisch(objektdezimalenglisch)) {
        v = festrunden(v, objektmassdarstellung);
        text = zahltext(double(v) / 10000);
    } else {
        text = bruchformatieren(v);
    }
    if (objektmasseinheitanzeigen == 1)
        text += einheitenname;
    if (objektzeichentilde != 0)
        text.prepend(QLatin1Char('~'));
}

void masstextgroesse(std::uint8_t)
{
    const int h = std::clamp(zd::roundToInt(masstexthoehe * 1.57 / zoomfaktor), 0, 65535);
    zd::Schrift s;
    s.name = massfont;
    s.hoehe = h > 0 ? h : -11;
    textbreite = zd::textmetrik::breite(s, masseingabetext);
    texthoehe = zd::textmetrik::hoehe(s);
}

void messstreckezeichnen(double x1, double y1, double x2, double y2)
{
    if (!hauptzeichenflaeche)
        return;
    zd::Leinwand &c = hauptzeichenflaeche->leinwand();
    const double s = ebenenmassstab(aktivesplanteil);
    const double d = std::hypot(x1 - x2, y1 - y2) * s * einheitenfaktor;
    const int p1x = zd::roundToInt((x1 - bildversatzx) / zoomfaktor), p1y = zd::roundToInt((y1 - bildversatzy) / zoomfaktor);
    const int p2x = zd::roundToInt((x2 - bildversatzx) / zoomfaktor), p2y = zd::roundToInt((y2 - bildversatzy) / zoomfaktor);
    float u = 0;
    winkelansicht(p1x, p1y, p2x, p2y, u);
    if (u > 180 && u < 360)
        u -= 360;
    const int g = zd::roundToInt(masstexthoehe * 4.5);
    c.setStiftBreite(1);
    c.moveTo(p1x, p1y);
    c.lineTo(p2x, p2y);
    float f = 0;
    winkelberechnen(p1x, p1y, p2x, p2y, f);
    if (auchbeimmessen) {
        masspfeilzeichnen(c, masslinienende, p1x, p1y, f, float(g), massgefuellt);
        masspfeilzeichnen(c, masslinienende, p2x, p2y, f + 180, float(g), massgefuellt);
    } else {
        const auto spitze = [&](int x, int y, double winkel) {
            const double w = winkel * std::numbers::pi / 180;
            const double dx = std::cos(w), dy = -std::sin(w);
            const double bx = x + dx * g, by = y + dy * g;
            const double qx = -dy * g / 2.0, qy = dx * g / 2.0;
            c.moveTo(x, y);
            c.lineTo(zd::roundToInt(bx + qx), zd::roundToInt(by + qy));
            c.lineTo(zd::roundToInt(bx - qx), zd::roundToInt(by - qy));
            c.lineTo(x, y);
        };
        spitze(p1x, p1y, f);
        spitze(p2x, p2y, f + 180);
    }
    const int stellen = massdarstellung > 3 ? 2 : massdarstellung;
    QString zahl = metrisch(dezimalenglisch) ? QString::number(d, 'f', stellen) : bruchformatieren(r64(d * 10000));
    const QChar trenner = zd::systemdezimaltrennzeichen();
    if (trenner == QLatin1Char(','))
        zahl.replace(zahl.indexOf(QLatin1Char('.')), zahl.contains(QLatin1Char('.')) ? 1 : 0, QStringLiteral(","));
    else if (zahl.contains(QLatin1Char(',')))
        zahl.replace(zahl.indexOf(QLatin1Char(',')), 1, QStringLiteral("."));
    const QString abstand = zahl + QLatin1Char(' ') + einheitenname;
    const QString richtung = QString::number(u, 'f', stellen) + QChar(0xBA);
    float ft = f;
    if (ft > 91 && ft < 271)
        ft += 180;
    zd::Schrift schrift;
    schrift.name = massfont;
    schrift.hoehe = -std::max(1, int(messtexthoehe));
    schrift.winkel = zd::roundToInt(ft * 10);
    schrift.farbe = zd::Farbe(textfarbe3);
    const zd::Schrift vorher = c.schrift();
    c.setSchrift(schrift);
    const double w = ft * std::numbers::pi / 180;
    const double ux = std::cos(w), uy = -std::sin(w); // along the text
    const double nx = uy, ny = -ux;                   // across, upward of the text
    const double mx = (p1x + p2x) / 2.0, my = (p1y + p2y) / 2.0;
    const int th = std::max(1, int(messtexthoehe));
    const auto mittig = [&](const QString &t, double quer) {
        const int b = c.textBreite(t);
        const double x = mx - ux * b / 2.0 + nx * quer * th;
        const double y = my - uy * b / 2.0 + ny * quer * th;
        c.textOut(zd::roundToInt(x), zd::roundToInt(y), t);
    };
    mittig(abstand, 1.1);
    mittig(richtung, 0.1);
    c.setSchrift(vorher);
    hauptzeichenflaeche->zeigen();
}

void masswertlesen(std::int32_t position, double &wert, std::uint8_t &gueltig)
{
    wert = 0;
    gueltig = 0;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(position, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    if (art >= 10 && art != 11)
        return;
    const double e = ebenenmassstab(getplanteil(position));
    double l = 0;
    double bogen = 0;
    if (art <= 6) {
        l = std::hypot(x3 - x4, y3 - y4);
    } else if (art <= 9) {
        l = std::hypot(x1 - x2, y1 - y2);
    } else {
        double mx = 0, my = 0;
        if (!schnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, mx, my)) {
            mx = (x1 + x3) / 2;
            my = (y1 + y3) / 2;
        }
        float a1 = 0, a2 = 0;
        winkelberechnen(mx, my, x1, y1, a1);
        winkelberechnen(mx, my, x3, y3, a2);
        if (a2 < a1)
            a2 += 360;
        const double r = std::hypot(x1 - mx, y1 - my);
        bogen = (double(a2) - double(a1)) * 2 * std::numbers::pi * r / 360;
        l = bogen;
    }
    if (!masseingabetext.isEmpty()) {
        // an edited value that is no number cannot be added
        double v = 0;
        QString t = masseingabetext.trimmed();
        if (!zd::textzudouble(t, zd::systemdezimaltrennzeichen(), v) && !zd::textzudouble(t, QLatin1Char('.'), v))
            return;
        if (objektmassdarstellung == 4) {
            const double bezug = art == 11 ? bogen * einheitenfaktor * e : l * e / 1000;
            if (50 * bezug < v)
                v /= 100;
            if (objekttoleranzoben == QLatin1String("5"))
                v += 0.005;
        }
        wert = v;
    } else {
        double v = l * einheitenfaktor * e;
        if (objektmassdarstellung <= 3) {
            const double f = std::pow(10.0, objektmassdarstellung);
            v = zd::roundHalfEven(v * f) / f;
        }
        wert = v;
    }
    gueltig = 1;
}
