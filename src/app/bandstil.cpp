#include "app/bandstil.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>

#include <algorithm>

namespace {

// The engine hands a fill of 96 spans or more to its helpers. A bar's background makes two or
// three spans a row (39 rows of it reach 96), and as many times more as the painted region has
// pieces beside one another there.
constexpr int kZeilen = 24;
// The outer bands and every band's width reach beyond anything a control draws.
constexpr int kWeit = 1 << 20;

// The most pieces the painted region has beside one another in one row: a region keeps its
// rectangles in rows of equal top.
int stuecke(const QPainter *p)
{
    const QPaintEngine *e = p->paintEngine();
    if (!e)
        return 1;
    const QRegion r = e->systemClip();
    int meiste = 1;
    int zeile = 0;
    int oben = 0;
    for (const QRect &s : r) {
        zeile = zeile > 0 && s.top() == oben ? zeile + 1 : 1;
        oben = s.top();
        meiste = std::max(meiste, zeile);
    }
    return meiste;
}

template <class Zeichnen>
void inbaendern(QPainter *p, const QRect &r, Zeichnen zeichnen)
{
    const int band = p ? std::max(1, kZeilen / stuecke(p)) : r.height();
    if (r.height() <= band) {
        zeichnen();
        return;
    }
    for (int y = r.top(); y <= r.bottom(); y += band) {
        const int oben = y == r.top() ? -kWeit : y;
        const int unten = y + band > r.bottom() ? kWeit : y + band;
        p->save();
        p->setClipRect(QRect(-kWeit, oben, 2 * kWeit, unten - oben), Qt::IntersectClip);
        zeichnen();
        p->restore();
    }
}

} // namespace

void Bandstil::drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const
{
    if (e != CE_ToolBar || !o)
        return QProxyStyle::drawControl(e, o, p, w);
    inbaendern(p, o->rect, [&] { QProxyStyle::drawControl(e, o, p, w); });
}

void bandstilsetzen(QWidget *fenster)
{
    auto *stil = new Bandstil;
    stil->setParent(fenster);
    for (QToolBar *t : fenster->findChildren<QToolBar *>())
        if (!t->testAttribute(Qt::WA_SetStyle))
            t->setStyle(stil);
}
