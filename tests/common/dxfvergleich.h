#pragma once
// Two DXF texts alike: the same lines, numbers within one unit in the last place of each other
// (what a unit or layer scale converting there and back may leave).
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
        if (std::nextafter(u, v) != v)
            return false;
    }
    return true;
}

} // namespace dxfvergleich
