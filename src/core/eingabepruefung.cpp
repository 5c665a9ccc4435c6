#include "core/eingabepruefung.h"

#include "core/mathparser.h"
#include "core/zahlformat.h"

#include <exception>

void ausdruckberechnen(QString &text)
{
    try {
        TMathParser parser;
        parser.ParseString = text;
        parser.Parse();
        if (parser.ParseFailed)
            text = QStringLiteral("0");
        else
            text = zd::allgemeinformat(parser.ParseResult, zd::systemdezimaltrennzeichen());
    } catch (const std::exception &) {
        text = QStringLiteral("0");
    }
}

QString trennzeichenreparieren(const QString &text)
{
    const QChar trenner = zd::systemdezimaltrennzeichen();
    QString t = text;
    if (trenner == QLatin1Char(',')) {
        const qsizetype p = t.indexOf(QLatin1Char('.'));
        if (p >= 0)
            t[p] = QLatin1Char(',');
    } else if (trenner == QLatin1Char('.')) {
        const qsizetype p = t.indexOf(QLatin1Char(','));
        if (p >= 0)
            t[p] = QLatin1Char('.');
    }
    return t;
}

double eingabebegrenzen(double wert, double unten, double oben)
{
    if (wert < unten)
        wert = unten;
    if (wert > oben)
        wert = oben;
    return wert;
}

namespace {

// Steps shared by the plain edit and the spin edit: evaluate, repair, empty as "0".
QString auswerten(const QString &eingabe)
{
    QString t = eingabe;
    if (!t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("-")) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (t.startsWith(QLatin1Char('.')))
            t.prepend(QLatin1Char('0'));
        ausdruckberechnen(t);
    }
    t = trennzeichenreparieren(t);
    if (t.isEmpty())
        t = QStringLiteral("0");
    return t;
}

} // namespace

Eingabeergebnis eingabepruefentext(const QString &text, double unten, double oben)
{
    const QString t = auswerten(text);
    double wert = 0;
    if (!zd::textzudouble(t, zd::systemdezimaltrennzeichen(), wert))
        return {QStringLiteral("0"), true};
    if (wert >= unten && wert <= oben)
        return {t, false};
    return {zd::allgemeinformat(eingabebegrenzen(wert, unten, oben), zd::systemdezimaltrennzeichen()), false};
}

Spineingabeergebnis spineingabepruefentext(const QString &text, double unten, double oben)
{
    Spineingabeergebnis e;
    const QString t = auswerten(text);
    double wert = 0;
    if (!zd::textzudouble(t, zd::systemdezimaltrennzeichen(), wert)) {
        e.fokus = true;
        e.wert = 0.0;
        return e;
    }
    if (unten != 0 || oben != 0)
        e.wert = eingabebegrenzen(wert, unten, oben);
    else if (t != text)
        e.text = t;
    return e;
}

Eingabeergebnis comboeingabepruefentext(const QString &text, double unten, double oben)
{
    QString t = trennzeichenreparieren(text);
    if (t.isEmpty())
        t = QStringLiteral("0");
    Eingabeergebnis e;
    double wert = 0;
    if (!zd::textzudouble(t, zd::systemdezimaltrennzeichen(), wert)) {
        e.fokus = true;
        wert = 0;
    }
    e.text = zd::allgemeinformat(eingabebegrenzen(wert, unten, oben), zd::systemdezimaltrennzeichen());
    return e;
}
