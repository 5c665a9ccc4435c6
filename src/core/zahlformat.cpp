#include "core/zahlformat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zd {

namespace {
QChar festgelegterTrenner;
}

QChar systemdezimaltrennzeichen()
{
    if (!festgelegterTrenner.isNull())
        return festgelegterTrenner;
    // What 9.9 is written with, without writing it: every dimension of a redraw asks.
    const QString punkt = QLocale::system().decimalPoint();
    if (punkt.contains(QLatin1Char('.')))
        return QLatin1Char('.');
    if (punkt.contains(QLatin1Char(',')))
        return QLatin1Char(',');
    return punkt.at(0);
}

void systemdezimaltrennzeichenfestlegen(QChar trenner)
{
    festgelegterTrenner = trenner;
}

bool textzudouble(const QString &text, QChar trenner, double &wert)
{
    // Blanks and control characters around the number are allowed, as the run time allows them.
    qsizetype a = 0;
    qsizetype e = text.size();
    while (a < e && text.at(a).unicode() <= 32)
        ++a;
    while (e > a && text.at(e - 1).unicode() <= 32)
        --e;
    std::string s;
    s.reserve(static_cast<size_t>(e - a));
    qsizetype i = a;
    bool negativ = false;
    if (i < e && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int ziffern = 0;
    bool trennerGesehen = false;
    for (; i < e; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            s.push_back(static_cast<char>(c.unicode()));
            ++ziffern;
        } else if (c == trenner && !trennerGesehen) {
            s.push_back('.');
            trennerGesehen = true;
        } else {
            break;
        }
    }
    if (ziffern == 0)
        return false;
    bool exponentNegativ = false;
    if (i < e && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        s.push_back('e');
        ++i;
        if (i < e && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
            exponentNegativ = text.at(i) == QLatin1Char('-');
            s.push_back(static_cast<char>(text.at(i).unicode()));
            ++i;
        }
        int exponentZiffern = 0;
        for (; i < e && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
            s.push_back(static_cast<char>(text.at(i).unicode()));
            ++exponentZiffern;
        }
        if (exponentZiffern == 0)
            return false;
    }
    if (i != e)
        return false;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (!exponentNegativ)
            return false;
        v = 0; // too small to hold: reads as 0
    } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return false;
    }
    wert = negativ ? -v : v;
    return true;
}

QString allgemeinformat(long double wert, QChar trenner, int stellen, int exponentstellen, int ganzstellen)
{
    stellen = std::clamp(stellen, 1, 18);
    const int festgrenze = ganzstellen > 0 ? std::min(ganzstellen, stellen) : stellen;
    if (!std::isfinite(wert) || wert == 0)
        return QStringLiteral("0");
    char puffer[64];
    // The digits of a value that is a double are the same from the double's conversion, which
    // costs a fraction of the long double's.
    const double d = static_cast<double>(wert);
    const auto r = static_cast<long double>(d) == wert
                       ? std::to_chars(puffer, puffer + sizeof puffer, d, std::chars_format::scientific, stellen - 1)
                       : std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, stellen - 1);
    const std::string s(puffer, r.ptr);
    // s = [-]d.ddddddddddddddde[+-]x...
    const bool negativ = s[0] == '-';
    const size_t start = negativ ? 1 : 0;
    const size_t epos = s.find('e');
    std::string ziffern;
    for (size_t i = start; i < epos; ++i)
        if (s[i] != '.')
            ziffern.push_back(s[i]);
    const int exponent = std::stoi(s.substr(epos + 1));
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    QString t;
    if (negativ)
        t += QLatin1Char('-');
    if (exponent >= -5 && exponent < festgrenze) {
        if (exponent >= 0) {
            const size_t ganz = static_cast<size_t>(exponent) + 1;
            if (ziffern.size() <= ganz) {
                t += QString::fromLatin1(ziffern.c_str()) + QString(static_cast<qsizetype>(ganz - ziffern.size()), QLatin1Char('0'));
            } else {
                t += QString::fromLatin1(ziffern.substr(0, ganz).c_str());
                t += trenner;
                t += QString::fromLatin1(ziffern.substr(ganz).c_str());
            }
        } else {
            t += QLatin1Char('0');
            t += trenner;
            t += QString(-exponent - 1, QLatin1Char('0'));
            t += QString::fromLatin1(ziffern.c_str());
        }
    } else {
        t += QLatin1Char(ziffern[0]);
        if (ziffern.size() > 1) {
            t += trenner;
            t += QString::fromLatin1(ziffern.substr(1).c_str());
        }
        t += QLatin1Char('E');
        if (exponent < 0)
            t += QLatin1Char('-');
        t += QStringLiteral("%1").arg(std::abs(exponent), exponentstellen, 10, QLatin1Char('0'));
    }
    return t;
}

QString festformat(double wert, int dezimalen)
{
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, dezimalen);
    if (r.ec != std::errc())
        return QString::number(wert, 'f', dezimalen);
    return QString::fromLatin1(puffer, r.ptr - puffer);
}

} // namespace zd
