#include "exchange/metafileexport.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "render/objektrenderer.h"
#include "render/renderzustand.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// EMF record types
enum : std::uint32_t {
    emrHeader = 1, emrPolygon = 3, emrPolyline = 4, emrSetWindowExtEx = 9, emrSetWindowOrgEx = 10,
    emrSetViewportExtEx = 11, emrSetViewportOrgEx = 12, emrEof = 14, emrSetMapMode = 17,
    emrSetPolyFillMode = 19, emrSelectObject = 37, emrCreatePen = 38, emrCreateBrushIndirect = 39,
    emrDeleteObject = 40, emrStretchDIBits = 81,
};
constexpr std::uint32_t kNullBrush = 0x80000005, kNullPen = 0x80000008;

// The records of one metafile in memory.
class Emf {
public:
    // breite × hoehe: the reference device in pixels (the viewport); rahmen: 0.01 mm
    void anfang(std::int32_t breite, std::int32_t hoehe, std::int32_t rahmenb, std::int32_t rahmenh)
    {
        m_b = breite;
        m_h = hoehe;
        m_rb = rahmenb;
        m_rh = rahmenh;
        // the header is written last, when sizes and counts are known; its place is kept
        m_daten.resize(88);
        m_anzahl = 1;
    }
    void satz(std::uint32_t typ, std::initializer_list<std::int32_t> werte)
    {
        u32(typ);
        u32(std::uint32_t(8 + 4 * werte.size()));
        for (std::int32_t v : werte)
            i32(v);
        ++m_anzahl;
    }
    void punkte(std::uint32_t typ, const std::vector<QPoint> &p)
    {
        if (p.empty())
            return;
        int x0 = p[0].x(), y0 = p[0].y(), x1 = x0, y1 = y0;
        for (const QPoint &q : p) {
            x0 = std::min(x0, q.x()), y0 = std::min(y0, q.y());
            x1 = std::max(x1, q.x()), y1 = std::max(y1, q.y());
        }
        u32(typ);
        u32(std::uint32_t(8 + 16 + 4 + 8 * p.size()));
        i32(x0), i32(y0), i32(x1), i32(y1);
        u32(std::uint32_t(p.size()));
        for (const QPoint &q : p)
            i32(q.x()), i32(q.y());
        ++m_anzahl;
    }
    void bild(const QRect &ziel, const QImage &quelle)
    {
        const QImage b = quelle.convertToFormat(QImage::Format_RGB32).mirrored(); // bottom-up rows
        const std::uint32_t kopf = 40, daten = std::uint32_t(b.sizeInBytes());
        const std::uint32_t vor = 8 + 72;
        u32(emrStretchDIBits);
        u32(vor + kopf + daten);
        i32(ziel.left()), i32(ziel.top()), i32(ziel.right()), i32(ziel.bottom());
        i32(ziel.left()), i32(ziel.top());       // destination
        i32(0), i32(0), i32(b.width()), i32(b.height()); // source
        u32(vor), u32(kopf), u32(vor + kopf), u32(daten);
        u32(0);          // DIB_RGB_COLORS
        u32(0x00CC0020); // SRCCOPY
        i32(ziel.width()), i32(ziel.height());
        // BITMAPINFOHEADER
        u32(kopf), i32(b.width()), i32(b.height());
        u16(1), u16(32);
        u32(0), u32(daten), i32(0), i32(0), u32(0), u32(0);
        m_daten.append(reinterpret_cast<const char *>(b.constBits()), qsizetype(daten));
        ++m_anzahl;
    }
    std::uint32_t handle() { return ++m_handles; }
    QByteArray ende()
    {
        satz(emrEof, {0, 16, 20});
        QByteArray kopf;
        auto k32 = [&](std::uint32_t v) {
            char b[4];
            qToLittleEndian(v, b);
            kopf.append(b, 4);
        };
        k32(emrHeader), k32(88);
        k32(0), k32(0), k32(std::uint32_t(m_b - 1)), k32(std::uint32_t(m_h - 1)); // bounds, device pixels
        k32(0), k32(0), k32(std::uint32_t(m_rb)), k32(std::uint32_t(m_rh)); // frame, 0.01 mm
        k32(0x464D4520);                                                   // " EMF"
        k32(0x10000);
        k32(std::uint32_t(m_daten.size()));
        k32(m_anzahl);
        kopf.append(char(m_handles + 1)).append(char((m_handles + 1) >> 8)); // handles
        kopf.append(2, '\0');                                              // reserved
        k32(0), k32(0), k32(0);                                            // description, palette
        k32(std::uint32_t(m_b)), k32(std::uint32_t(m_h));                  // reference device
        k32(std::uint32_t(std::max(1, m_rb / 100))), k32(std::uint32_t(std::max(1, m_rh / 100))); // in mm
        std::memcpy(m_daten.data(), kopf.constData(), 88);
        return m_daten;
    }

private:
    void u16(std::uint16_t v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_daten.append(b, 2);
    }
    void u32(std::uint32_t v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_daten.append(b, 4);
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }

    QByteArray m_daten;
    std::uint32_t m_anzahl = 0;
    std::uint32_t m_handles = 0;
    std::int32_t m_b = 0, m_h = 0, m_rb = 0, m_rh = 0;
};

std::uint32_t farbe(const QColor &c) { return std::uint32_t(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// Records what QPainter draws; curves and text arrive as polygons from QPaintEngine's own
// fallbacks, so every figure keeps its shape.
class EmfEngine : public QPaintEngine {
public:
    explicit EmfEngine(Emf &emf) : QPaintEngine(QPaintEngine::AllFeatures), m_emf(emf) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyTransform)
            m_transform = s.transform();
        if (s.state() & DirtyPen)
            m_pen = s.pen();
        if (s.state() & DirtyBrush)
            m_brush = s.brush();
    }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode modus) override
    {
        std::vector<QPoint> pts;
        pts.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const QPointF q = m_transform.map(p[i]);
            pts.emplace_back(zd::roundToInt(q.x()), zd::roundToInt(q.y()));
        }
        const bool linie = modus == PolylineMode;
        waehlen(linie);
        m_emf.punkte(linie ? emrPolyline : emrPolygon, pts);
    }
    void drawPath(const QPainterPath &pfad) override
    {
        for (const QPolygonF &teil : pfad.toSubpathPolygons())
            drawPolygon(teil.constData(), int(teil.size()), pfad.fillRule() == Qt::OddEvenFill ? OddEvenMode : WindingMode);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF &r, const QImage &bild, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        const QRect ziel = m_transform.mapRect(r).toAlignedRect();
        if (ziel.isEmpty() || bild.isNull())
            return;
        m_emf.bild(ziel, bild.copy(sr.toAlignedRect()));
    }

private:
    // The pen (and for areas the brush) of the figure, created once per change.
    void waehlen(bool linie)
    {
        const bool ohnestift = m_pen.style() == Qt::NoPen;
        const std::uint32_t stift = ohnestift ? 0 : farbe(m_pen.color()) | (std::uint32_t(std::max(1, zd::roundToInt(m_pen.widthF()))) << 24);
        if (!m_stiftgesetzt || stift != m_stift || ohnestift != m_ohnestift) {
            if (ohnestift) {
                m_emf.satz(emrSelectObject, {std::int32_t(kNullPen)});
            } else {
                const std::uint32_t h = m_emf.handle();
                m_emf.satz(emrCreatePen, {std::int32_t(h), 0, std::max(1, zd::roundToInt(m_pen.widthF())), 0,
                                          std::int32_t(farbe(m_pen.color()))});
                m_emf.satz(emrSelectObject, {std::int32_t(h)});
                if (m_stifthandle)
                    m_emf.satz(emrDeleteObject, {std::int32_t(m_stifthandle)});
                m_stifthandle = h;
            }
            m_stift = stift;
            m_ohnestift = ohnestift;
            m_stiftgesetzt = true;
        }
        const bool ohnepinsel = linie || m_brush.style() == Qt::NoBrush;
        const std::uint32_t pinsel = ohnepinsel ? 0 : farbe(m_brush.color());
        if (!m_pinselgesetzt || pinsel != m_pinsel || ohnepinsel != m_ohnepinsel) {
            if (ohnepinsel) {
                m_emf.satz(emrSelectObject, {std::int32_t(kNullBrush)});
            } else {
                const std::uint32_t h = m_emf.handle();
                m_emf.satz(emrCreateBrushIndirect, {std::int32_t(h), 0, std::int32_t(pinsel), 0});
                m_emf.satz(emrSelectObject, {std::int32_t(h)});
                if (m_pinselhandle)
                    m_emf.satz(emrDeleteObject, {std::int32_t(m_pinselhandle)});
                m_pinselhandle = h;
            }
            m_pinsel = pinsel;
            m_ohnepinsel = ohnepinsel;
            m_pinselgesetzt = true;
        }
    }

    Emf &m_emf;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    bool m_stiftgesetzt = false, m_pinselgesetzt = false, m_ohnestift = false, m_ohnepinsel = false;
    std::uint32_t m_stift = 0, m_pinsel = 0, m_stifthandle = 0, m_pinselhandle = 0;
};

class EmfGeraet : public QPaintDevice {
public:
    EmfGeraet(Emf &emf, QSize groesse) : m_engine(emf), m_groesse(groesse) {}
    QPaintEngine *paintEngine() const override { return const_cast<EmfEngine *>(&m_engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_groesse.width();
        case PdmHeight: return m_groesse.height();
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
    EmfEngine m_engine;
    QSize m_groesse;
};

} // namespace

QByteArray metafilebytes(double links, double oben, double w, double h)
{
    if (!(w > 0 && h > 0))
        return {};
    // the longer side is 32000 logical units
    const double f = std::max(w / 32000.0, h / 32000.0);
    const int lw = zd::roundToInt(w / f), lh = zd::roundToInt(h / f);
    Emf emf;
    const int vw = zd::roundToInt(w * 2.8), vh = zd::roundToInt(h * 2.8);
    emf.anfang(vw, vh, zd::roundToInt(w * 100), zd::roundToInt(h * 100));
    emf.satz(emrSetMapMode, {7}); // MM_ISOTROPIC
    emf.satz(emrSetWindowOrgEx, {0, 0});
    emf.satz(emrSetWindowExtEx, {lw, lh});
    emf.satz(emrSetViewportOrgEx, {0, 0});
    emf.satz(emrSetViewportExtEx, {vw, vh});
    emf.satz(emrSetPolyFillMode, {1});
    const std::uint8_t vorher = metafileexport;
    metafileexport = 1;
    {
        EmfGeraet geraet(emf, QSize(lw, lh));
        Leinwand c(&geraet);
        zeichnungzeichnen(c, 1, objektanzahl, zd::roundToInt(links), zd::roundToInt(oben), lw, lh, 0, 0, lw, lh, f,
                          massstab);
        c.beenden();
    }
    metafileexport = vorher;
    return emf.ende();
}

QByteArray metafilebytes() { return metafilebytes(blattlinks, blattoben, blattbreite, blatthoehe); }

bool metafileexportieren(const QString &ziel)
{
    const QByteArray d = metafilebytes();
    const bool ok = !d.isEmpty() && zd::dateiersetzen(ziel, d);
    if (!ok)
        zd::fehlermeldung(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(ziel));
    return ok;
}
