#include "core/zahlentext.h"

#include "core/eingabepruefung.h"
#include "core/geometrie.h"
#include "core/globals.h"
#include "core/rounding.h"
#include "core/zahlformat.h"
#include "core/wertesicherung.h"

int ersteeinheit() { return 0; }
int (*fkeinheitenwahl)() = ersteeinheit;

namespace {

// The module dialogs convert with their own unit factor; the drawing's comes back on every
// path out, also when a conversion raises.
struct Einheitenfaktorwaechter {
    const zd::Wertesicherung<decltype(einheitenfaktor)> alt{einheitenfaktor};
};

double gebietszahl(const QString &text)
{
    double wert = 0;
    if (!zd::textzudouble(text, zd::systemdezimaltrennzeichen(), wert))
        throw Konvertierungsfehler(text);
    return wert;
}

} // namespace

Konvertierungsfehler::Konvertierungsfehler(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' ist kein gültiger Wert").arg(text).toStdString())
{
}

QString boolalstext(bool wert) { return wert ? QStringLiteral("-1") : QStringLiteral("0"); }
QString boolzutext(bool wert) { return boolalstext(wert); }

std::int32_t textalsganzzahl(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        throw Konvertierungsfehler(text);
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Konvertierungsfehler(text);
        wert = wert * 10 + (c.unicode() - '0');
        if (wert > 2147483648LL)
            throw Konvertierungsfehler(text);
    }
    if (negativ)
        wert = -wert;
    if (wert > INT32_MAX || wert < INT32_MIN)
        throw Konvertierungsfehler(text);
    return static_cast<std::int32_t>(wert);
}

bool textalsbool(const QString &text) { return textalsganzzahl(text) != 0; }

double zahltextlesen(const QString &text)
{
    QString t = trennzeichenreparieren(text);
    if (t.isEmpty())
        t = QStringLiteral("0");
    return gebietszahl(t);
}

double textalszahl(const QString &text)
{
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(',')))
        return text.isEmpty() ? 0.0 : gebietszahl(text);
    return zahltextlesen(text);
}

QString bruchformatieren(std::int64_t wert)
{
    const bool negativ = wert < 0;
    // |INT64_MIN| does not fit; one ten-thousandth off is invisible in the text.
    std::int64_t v = negativ ? (wert == INT64_MIN ? INT64_MAX : -wert) : wert;
    std::int64_t w = v / 10000;
    std::int64_t f = v % 10000;
    if (10000 - f < 10) {
        f = 0;
        ++w;
    }
    if (f < 10)
        f = 0;
    QString t = w > 0 ? QString::number(w) : QString();
    std::int64_t nenner = 4;
    switch (objektmassdarstellung) {
    case 1: nenner = 16; break;
    case 2: nenner = 64; break;
    case 3: nenner = 256; break;
    default: break;
    }
    // Numerator of the fraction of `teil` ten-thousandths over `d`, reduced; d comes back reduced.
    auto bruch = [](std::int64_t teil, std::int64_t &d) {
        auto n = static_cast<std::int64_t>(zd::roundHalfEven(static_cast<double>(d) * static_cast<double>(teil) / 10000.0));
        if (n > 0)
            while (n % 2 == 0) {
                n /= 2;
                d /= 2;
            }
        return n;
    };
    if (einheit != 6) {
        std::int64_t d = nenner;
        const std::int64_t n = bruch(f, d);
        if (n == 1 && d == 1)
            t = QString::number(w + 1);
        else if (n > 0)
            t += QStringLiteral(" %1/%2").arg(n).arg(d);
    } else {
        if (w > 0)
            t += QStringLiteral("'-");
        if (f > 0) {
            const std::int64_t zoll = f * 12;
            const std::int64_t wi = zoll / 10000;
            const std::int64_t fi = zoll % 10000;
            std::int64_t d = nenner;
            const std::int64_t n = bruch(fi, d);
            if (n == 1 && d == 1) {
                t += QString::number(wi + 1);
            } else {
                if (wi > 0)
                    t += QString::number(wi);
                if (n > 0)
                    t += QStringLiteral(" %1/%2").arg(n).arg(d);
            }
            t += QLatin1Char('"');
        }
    }
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (negativ)
        t.prepend(QLatin1Char('-'));
    return t;
}

double aktivermassstab()
{
    const double s = planteilmassstaebe[aktivesplanteil];
    return s != 0 ? s : massstab;
}

QString laengezutext(double x)
{
    double u = x * einheitenfaktor * aktivermassstab();
    u = zd::roundHalfEven(u * 1000000.0 + 0.000001) / 1000000.0;
    return eingabepruefentext(zd::festformat(u, 3), -2e9, 2e9).text;
}

namespace {

// Turns (x, y) about the zero point by the angle whose sine and cosine are given.
void umnullpunktdrehen(double &x, double &y, double s, double c)
{
    const double dx = x - nullpunktx;
    const double dy = y - nullpunkty;
    x = nullpunktx + dx * c + dy * s;
    y = nullpunkty + dy * c - dx * s;
}

} // namespace

void koordinatenzutext(double x, double y, QString &xtext, QString &ytext)
{
    Einheitenfaktorwaechter waechter;
    if (akmodulaktiv || swmodulaktiv)
        einheitenfaktor = 0.001;
    else if (dqmodulaktiv)
        einheitenfaktor = 1;
    else if (bqmodulaktiv || lemodulaktiv)
        einheitenfaktor = 0.1;
    else if (fkmodulaktiv)
        einheitenfaktor = fkeinheitenwahl() != 0 ? 0.001 : 0.1;

    if (drehwinkel != 0)
        umnullpunktdrehen(x, y, sinusgrad(-drehwinkel), cosinusgrad(-drehwinkel));

    const double fs = einheitenfaktor * aktivermassstab();
    double X = (x - nullpunktx) * fs;
    if (akmodulaktiv || dqmodulaktiv || swmodulaktiv || fkmodulaktiv)
        X = (x - blattlinks) * fs;
    else if (bqmodulaktiv)
        X = -(x - blattlinks - blattbreite) * fs;
    double Y = -(y - nullpunkty) * fs;
    if (akmodulaktiv || dqmodulaktiv || bqmodulaktiv)
        Y = (y - blattoben) * fs;
    else if (swmodulaktiv || fkmodulaktiv)
        Y = -(y - blattoben - blatthoehe) * fs;

    auto alsText = [](double v) {
        if (zusatzinformationen)
            return zd::allgemeinformat(zd::roundHalfEven(v * 100000.0) / 100000.0, zd::systemdezimaltrennzeichen());
        return zd::festformat(v, (bqmodulaktiv || lemodulaktiv) ? 1 : 3);
    };
    xtext = eingabepruefentext(alsText(X), -2e7, 2e7).text;
    ytext = eingabepruefentext(alsText(Y), -2e7, 2e7).text;
}

void weltzuanzeige(double x, double y, double &X, double &Y)
{
    if (drehwinkel != 0)
        umnullpunktdrehen(x, y, sinusgrad(-drehwinkel), cosinusgrad(-drehwinkel));
    const double fs = einheitenfaktor * aktivermassstab();
    X = (x - nullpunktx) * fs;
    Y = -(y - nullpunkty) * fs;
}

void anzeigezuwelt(const QString &xtext, const QString &ytext, double &x, double &y)
{
    const double X = textalszahl(xtext);
    const double Y = textalszahl(ytext);
    const double s = aktivermassstab();
    double wx = X / einheitenfaktor / s + nullpunktx;
    double wy = -Y / einheitenfaktor / s + nullpunkty;
    if (drehwinkel != 0)
        umnullpunktdrehen(wx, wy, sinusgrad(drehwinkel), cosinusgrad(drehwinkel));
    x = wx;
    y = wy;
}

double xeingabeumrechnen(const QString &text)
{
    Einheitenfaktorwaechter waechter;
    if (lemodulaktiv)
        einheitenfaktor = 0.1;
    const double wert = gebietszahl(text);
    return wert / einheitenfaktor / aktivermassstab() + nullpunktx;
}

double yeingabeumrechnen(const QString &text)
{
    Einheitenfaktorwaechter waechter;
    if (lemodulaktiv)
        einheitenfaktor = 0.1;
    double wert = gebietszahl(text);
    if (lemodulaktiv)
        wert = -wert;
    return wert / einheitenfaktor / aktivermassstab() + nullpunkty;
}

double einheitenfaktorvoncode(std::uint8_t code)
{
    // Stored to these digits exactly: feet 0.0032786, not 1 / 304.8.
    static constexpr double faktoren[9] = {0, 1.0, 0.1, 0.001, 0.000001, 0.03937, 0.0032786,
                                           0.001094, 0.0000005399568};
    return code <= 8 ? faktoren[code] : 0;
}
