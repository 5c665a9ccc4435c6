#include "render/leinwand.h"

#include <vector>

namespace zd::zeichnen {

namespace {
QPolygon &arbeitszug(const QPoint *p, int n)
{
    static QPolygon q;
    q.resize(n);
    for (int i = 0; i < n; ++i)
        q[i] = p[i];
    return q;
}
} // namespace

void zug(Leinwand &c, const QPoint *p, int n)
{
    if (n > 0)
        c.polyline(arbeitszug(p, n));
}

void flaeche(Leinwand &c, const QPoint *p, int n)
{
    if (n > 0)
        c.polygon(arbeitszug(p, n));
}

void striche(Leinwand &c, const QPoint *p, int n)
{
    static std::vector<QPolygon> linien;
    linien.resize(n);
    for (int i = 0; i < n; ++i) {
        linien[i].resize(2);
        linien[i][0] = p[2 * i];
        linien[i][1] = p[2 * i + 1];
    }
    if (n > 0)
        c.polyPolyline(linien);
}

std::optional<StiftStil> hilfslinienstil(int stil)
{
    switch (stil) {
    case 51: case 61: return StiftStil::Solid;
    case 52: case 62: return StiftStil::Dash;
    case 53: case 63: return StiftStil::Dot;
    case 54: case 64: return StiftStil::DashDot;
    case 55: case 65: return StiftStil::DashDotDot;
    default: return std::nullopt;
    }
}

} // namespace zd::zeichnen
