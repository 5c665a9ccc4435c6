#include "exchange/dxfaufzeichnung.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/wertesicherung.h"
#include "render/objektrenderer.h"
#include "render/renderzustand.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Takes what QPainter draws as figures, mapped back to stored coordinates.
class Aufzeichner : public QPaintEngine {
public:
    Aufzeichner(std::vector<Dxffigur> &aus, double x0, double y0, double f)
        : QPaintEngine(QPaintEngine::AllFeatures), aus(aus), x0(x0), y0(y0), f(f)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyTransform)
            transform = s.transform();
        if (s.state() & DirtyPen)
            stift = s.pen();
        if (s.state() & DirtyBrush)
            pinsel = s.brush();
    }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode modus) override
    {
        if (n < 2)
            return;
        const bool flaeche = modus != PolylineMode && pinsel.style() != Qt::NoBrush;
        if (flaeche)
            figur(Dxffigur::Flaeche, p, n, pinsel.color());
        if (stift.style() != Qt::NoPen) {
            figur(Dxffigur::Zug, p, n, stift.color());
            if (modus != PolylineMode) // the outline of an area closes
                aus.back().punkte.push_back(aus.back().punkte.front());
        }
    }
    void drawPath(const QPainterPath &pfad) override
    {
        for (const QPolygonF &teil : pfad.toSubpathPolygons())
            drawPolygon(teil.constData(), int(teil.size()), OddEvenMode);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        Dxffigur d;
        d.art = Dxffigur::Text;
        d.punkte.push_back(zurueck(p));
        d.farbe = farbe(stift.color());
        d.text = t.text();
        const QPointF x = transform.map(QPointF(1, 0)) - transform.map(QPointF(0, 0));
        const double mass = std::hypot(x.x(), x.y());
        d.hoehe = t.font().pixelSize() > 0 ? t.font().pixelSize() * mass * f : t.font().pointSizeF() * 96.0 / 72.0 * mass * f;
        d.winkel = -std::atan2(x.y(), x.x()) * 180.0 / M_PI;
        if (!d.text.isEmpty())
            aus.push_back(std::move(d));
    }

private:
    static std::int32_t farbe(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
    QPointF zurueck(const QPointF &p) const
    {
        const QPointF q = transform.map(p);
        return QPointF(x0 + q.x() * f, y0 + q.y() * f);
    }
    void figur(Dxffigur::Art art, const QPointF *p, int n, const QColor &c)
    {
        Dxffigur d;
        d.art = art;
        d.farbe = farbe(c);
        for (int i = 0; i < n; ++i)
            d.punkte.push_back(zurueck(p[i]));
        aus.push_back(std::move(d));
    }

    std::vector<Dxffigur> &aus;
    const double x0, y0, f;
    QTransform transform;
    QPen stift;
    QBrush pinsel;
};

class Geraet : public QPaintDevice {
public:
    Geraet(Aufzeichner &e, QSize groesse) : engine(e), groesse(groesse) {}
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return groesse.width();
        case PdmHeight: return groesse.height();
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        default: return 0;
        }
    }

private:
    Aufzeichner &engine;
    QSize groesse;
};

} // namespace

std::vector<Dxffigur> dxffigurenvon(std::int32_t p)
{
    std::vector<Dxffigur> aus;
    if (p < 1 || p > objektanzahl || objekttypen[std::size_t(p)] != otBemassung)
        return aus;
    const tmessdaten &d = bemassungspool[poolindizes[std::size_t(p)]];
    double l = std::min({d.x1, d.x2, d.x3}), r = std::max({d.x1, d.x2, d.x3});
    double o = std::min({d.y1, d.y2, d.y3}), u = std::max({d.y1, d.y2, d.y3});
    // room around the points for the texts, the arrows and the extension lines
    const double rand = std::max({r - l, u - o, 20.0 * std::max(1.0f, d.texthoehe)});
    l -= rand, o -= rand, r += rand, u += rand;
    constexpr int kSeite = 16000;
    const double f = std::max(r - l, u - o) / kSeite;
    if (!(f > 0) || !std::isfinite(f))
        return aus;
    const std::int32_t vx = std::int32_t(std::floor(l)), vy = std::int32_t(std::floor(o));
    Aufzeichner engine(aus, vx, vy, f);
    Geraet geraet(engine, QSize(kSeite + 2, kSeite + 2));
    // drawn whatever the layers' display, as the export chose it
    const zd::Wertesicherung gesichert(metafileexport, allesichtbar, bemassungensichtbar);
    metafileexport = 1;
    allesichtbar = 1;
    bemassungensichtbar = 1;
    {
        Leinwand c(&geraet);
        zeichnungzeichnen(c, p, p, vx, vy, kSeite + 2, kSeite + 2, 0, 0, kSeite + 2, kSeite + 2, f, massstab);
        c.beenden();
    }
    return aus;
}
