#include "core/listenhilfen.h"

#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "platform/inidatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <typename T, typename F>
bool schreiben(QString &text, std::span<const T> feld, int n, F alsText)
{
    QString t;
    const int anzahl = std::min<qsizetype>(std::max(n, 0), static_cast<qsizetype>(feld.size()));
    for (int i = 0; i < anzahl; ++i) {
        t += alsText(feld[static_cast<size_t>(i)]);
        t += QLatin1Char(';');
    }
    text = t;
    return true;
}

// Hands each item with its entry index to `lesen`, as long as there is room in the array.
template <typename F>
void items(const QString &text, size_t kapazitaet, F lesen)
{
    QString rest = text;
    size_t index = 0;
    while (rest.size() > 1 && index < kapazitaet) {
        const qsizetype p = rest.indexOf(QLatin1Char(';'));
        if (p < 0)
            break; // an unterminated last item: the written lists never hold one
        const QString item = rest.left(p);
        rest.remove(0, p + 1);
        lesen(item, index);
        ++index;
    }
}

QString festzwei(double v)
{
    // Two decimals, seven digits of precision; larger numbers in the general form.
    const QChar trenner = zd::systemdezimaltrennzeichen();
    if (std::isfinite(v)) {
        char puffer[64];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::scientific, 6);
        std::from_chars(puffer, r.ptr, v);
    }
    if (std::isfinite(v) && std::fabs(v) < 1e7) {
        QString t = zd::festformat(v, 2);
        t.replace(QLatin1Char('.'), trenner);
        return t;
    }
    return zd::allgemeinformat(v, trenner, 7);
}

} // namespace

bool floatfeldzutext(QString &text, std::span<const double> feld, int n)
{
    return schreiben(text, feld, n, festzwei);
}

bool intfeldzutext(QString &text, std::span<const std::int32_t> feld, int n)
{
    return schreiben(text, feld, n, [](std::int32_t v) { return QString::number(v); });
}

bool intfeldzutext2(QString &text, std::span<const std::int32_t> feld, int n)
{
    return intfeldzutext(text, feld, n);
}

bool boolfeldzutext(QString &text, std::span<const bool> feld, int n)
{
    return schreiben(text, feld, n, [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); });
}

bool bytefeldzutext(QString &text, std::span<const std::uint8_t> feld, int n)
{
    return schreiben(text, feld, n, [](std::uint8_t v) { return QString::number(v); });
}

double textzufloat(const QString &text) { return zahltextlesen(text); }

bool textzufloatfeld(const QString &text, std::span<double> feld)
{
    items(text, feld.size(), [&](const QString &item, size_t i) { feld[i] = textzufloat(item); });
    return true;
}

bool textzuintfeld(const QString &text, std::span<std::int32_t> feld)
{
    items(text, feld.size(), [&](const QString &item, size_t i) { feld[i] = textalsganzzahl(item); });
    return true;
}

bool textzuintfeldgeprueft(const QString &text, std::span<std::int32_t> feld, int n)
{
    const size_t loeschen = std::min(static_cast<size_t>(std::max(n, 0)), feld.size());
    std::fill(feld.begin(), feld.begin() + static_cast<std::ptrdiff_t>(loeschen), 0);
    items(text, feld.size(), [&](const QString &item, size_t i) {
        if (item.isEmpty())
            return;
        try {
            feld[i] = textalsganzzahl(item);
        } catch (const Konvertierungsfehler &) {
            // a bad item keeps its 0
        }
    });
    return true;
}

bool textzuboolfeld(const QString &text, std::span<bool> feld)
{
    items(text, feld.size(), [&](const QString &item, size_t i) { feld[i] = textalsganzzahl(item) == 1; });
    return true;
}

bool textzubytefeld(const QString &text, std::span<std::uint8_t> feld)
{
    items(text, feld.size(), [&](const QString &item, size_t i) {
        feld[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(textalsganzzahl(item)) & 0xFF);
    });
    return true;
}

bool iniversionpruefen(const QString &dateiname, const QString &section, const QString &key,
                       const QString &version)
{
    const zd::IniDatei ini(dateiname);
    return ini.readString(section, key, QStringLiteral("keine Version")) == version;
}
