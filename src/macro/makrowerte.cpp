#include "macro/makrowerte.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "macro/makrozustand.h"

#include <cmath>

bool makrozahllesen(const QString &text, double &wert)
{
    QChar trenner = zd::systemdezimaltrennzeichen();
    for (const QChar c : text)
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            trenner = c;
            break;
        }
    return zd::textzudouble(text, trenner, wert);
}

double makrozahl(const QString &text)
{
    double w = 0;
    if (!makrozahllesen(text, w))
        throw Makrowertfehler{text};
    return w;
}

bool makroganzzahllesen(const QString &text, std::int32_t &wert)
{
    try {
        wert = textalsganzzahl(text);
        return true;
    } catch (const Konvertierungsfehler &) {
        return false;
    }
}

std::int32_t makroganzzahl(const QString &text)
{
    std::int32_t w = 0;
    if (!makroganzzahllesen(text, w))
        throw Makrowertfehler{text};
    return w;
}

QString makrozahltext(double wert) { return makrozahltext(wert, zd::systemdezimaltrennzeichen()); }

QString makrozahltext(double wert, QChar trenner)
{
    if (!std::isfinite(wert))
        throw Makrowertfehler{QString()};
    // A whole number of up to 14 digits is its digits in the general format: the usual result
    // of a macro's counting and coordinates, written without the format's digit work.
    if (std::trunc(wert) == wert && std::fabs(wert) < 1e14)
        return QString::number(static_cast<qint64>(wert));
    return zd::allgemeinformat(wert, trenner, 15, 1, 14);
}

QString makrobool(bool wert) { return wert ? QStringLiteral("-1") : QStringLiteral("0"); }

double makromassstab() { return aktivermassstab(); }

void makroanzeigezuwelt(const QString &xtext, const QString &ytext, double &x, double &y)
{
    const double X = makrozahl(xtext);
    const double Y = makrozahl(ytext);
    const double s = makromassstab();
    double wx = X / einheitenfaktor / s + nullpunktx;
    double wy = -Y / einheitenfaktor / s + nullpunkty;
    if (drehwinkel != 0) {
        const double dx = wx - nullpunktx, dy = wy - nullpunkty;
        const double sn = sinusgrad(drehwinkel), c = cosinusgrad(drehwinkel);
        wx = nullpunktx + dx * c + dy * sn;
        wy = nullpunkty + dy * c - dx * sn;
    }
    x = wx;
    y = wy;
}

void makroweltzuanzeige(double x, double y, double &X, double &Y, bool mitdrehung)
{
    if (mitdrehung && drehwinkel != 0) {
        const double dx = x - nullpunktx, dy = y - nullpunkty;
        const double s = sinusgrad(-drehwinkel), c = cosinusgrad(-drehwinkel);
        x = nullpunktx + dx * c + dy * s;
        y = nullpunkty + dy * c - dx * s;
    }
    const double f = makromassstab() * einheitenfaktor;
    X = (x - nullpunktx) * f;
    Y = -(y - nullpunkty) * f;
}
