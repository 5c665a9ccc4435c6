#pragma once
// Two DXF texts alike: the same lines, numbers within one unit in the last place of each other
// (what a unit or layer scale converting there and back may leave), or both within 1e-9 of
// each other: a place near 0 that is the difference of larger ones (a turned text's corner at
// the origin) keeps no digits of its own.
#include <QByteArray>
#include <QList>

#include <charconv>
#include <cmath>

namespace dxfvergleich {

inline bool zahl(const QByteArray &t, double &v)
{
    const char *a = t.constData(), *e = a + t.size();
    const auto r = std::from_chars(a, e, v);
    return r.ec == std::errc() && r.ptr == e && t.contains('.');
}

inline bool gleich(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return true;
    const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (x[i] == y[i])
            continue;
        double u = 0, v = 0;
        if (!zahl(x[i], u) || !zahl(y[i], v))
            return false;
        if (std::nextafter(u, v) != v && std::fabs(u - v) > 1e-9)
            return false;
    }
    return true;
}

} // namespace dxfvergleich
