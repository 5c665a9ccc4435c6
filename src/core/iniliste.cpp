#include "core/iniliste.h"

#include "platform/inidatei.h"

#include <QStringList>

namespace {

// The items of a list text: taken while more than one character is left.
QStringList eintraege(const QString &text)
{
    QStringList liste;
    QString rest = text;
    while (rest.size() > 1) {
        const int p = rest.indexOf(QLatin1Char(';'));
        if (p < 0) {
            liste << rest;
            break;
        }
        liste << rest.left(p);
        rest.remove(0, p + 1);
    }
    return liste;
}

template <typename T, typename F>
bool lesen(const QString &text, T *feld, int kapazitaet, F umwandeln)
{
    const QStringList liste = eintraege(text);
    for (int i = 0; i < liste.size() && i < kapazitaet; ++i)
        if (!umwandeln(liste.at(i), feld[i]))
            return false;
    return true;
}

template <typename T, typename F>
QString schreiben(const T *feld, int n, F alsText)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += alsText(feld[i]) + QLatin1Char(';');
    return t;
}

} // namespace

QString floatfeldzutext(const double *feld, int n, QChar trenner)
{
    return schreiben(feld, n, [&](double v) {
        return QString::number(v, 'f', 2).replace(QLatin1Char('.'), trenner);
    });
}

QString intfeldzutext(const std::int32_t *feld, int n)
{
    return schreiben(feld, n, [](std::int32_t v) { return QString::number(v); });
}

QString boolfeldzutext(const bool *feld, int n)
{
    return schreiben(feld, n, [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); });
}

QString bytefeldzutext(const std::uint8_t *feld, int n)
{
    return schreiben(feld, n, [](std::uint8_t v) { return QString::number(v); });
}

bool textzufloatfeld(const QString &text, double *feld, int kapazitaet)
{
    return lesen(text, feld, kapazitaet, [](const QString &t, double &z) {
        if (t.isEmpty()) {
            z = 0;
            return true;
        }
        return zd::IniDatei::textAlsFloat(t, z);
    });
}

bool textzuintfeld(const QString &text, std::int32_t *feld, int kapazitaet)
{
    return lesen(text, feld, kapazitaet, [](const QString &t, std::int32_t &z) {
        int v = 0;
        if (!zd::IniDatei::textAlsInteger(t, v))
            return false;
        z = v;
        return true;
    });
}

bool textzuboolfeld(const QString &text, bool *feld, int kapazitaet)
{
    return lesen(text, feld, kapazitaet, [](const QString &t, bool &z) {
        int v = 0;
        if (!zd::IniDatei::textAlsInteger(t, v))
            return false;
        z = v == 1;
        return true;
    });
}

bool textzubytefeld(const QString &text, std::uint8_t *feld, int kapazitaet)
{
    return lesen(text, feld, kapazitaet, [](const QString &t, std::uint8_t &z) {
        int v = 0;
        if (!zd::IniDatei::textAlsInteger(t, v))
            return false;
        z = static_cast<std::uint8_t>(v);
        return true;
    });
}
