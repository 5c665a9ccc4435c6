// A small player of the common WMF and EMF records: lines, polylines, polygons and poly-
// polygons, rectangles and ellipses, pens, brushes, fonts and text. The metafile's frame is
// fitted into the target rectangle; records it does not know are passed over. Every read is
// checked against the record and the data, so damaged bytes end the play, never overrun.
#include <QPolygon>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "core/rounding.h"
#include "platform/cp1252.h"
#include "render/bildrender.h"

namespace {

struct Leser {
    const uchar *d;
    qsizetype n;
    bool ok(qsizetype pos, qsizetype laenge) const { return pos >= 0 && laenge >= 0 && pos + laenge <= n; }
    std::uint32_t u32(qsizetype p) const { return ok(p, 4) ? qFromLittleEndian<std::uint32_t>(d + p) : 0; }
    std::int32_t i32(qsizetype p) const { return static_cast<std::int32_t>(u32(p)); }
    std::uint16_t u16(qsizetype p) const { return ok(p, 2) ? qFromLittleEndian<std::uint16_t>(d + p) : 0; }
    std::int16_t i16(qsizetype p) const { return static_cast<std::int16_t>(u16(p)); }
    std::uint8_t u8(qsizetype p) const { return ok(p, 1) ? d[p] : 0; }
};

enum class Art { Keins, Stift, Pinsel, Schrift, Anderes };

struct Objekt {
    Art art = Art::Keins;
    zd::Stift stift;
    zd::Pinsel pinsel;
    zd::Schrift schrift;
};

struct Zustand {
    zd::Stift stift{0, 1, zd::StiftStil::Solid, zd::StiftModus::Copy};
    zd::Pinsel pinsel{0xFFFFFF, zd::PinselStil::Solid, QImage()};
    zd::Schrift schrift;
    zd::Farbe textfarbe = 0;
    zd::Farbe hgfarbe = 0xFFFFFF;
    zd::HintergrundModus hgmodus = zd::HintergrundModus::Opaque;
    zd::FuellModus fuellmodus = zd::FuellModus::Alternate;
    int textausrichtung = 0;
    double fensterox = 0, fensteroy = 0, fensterex = 1, fensterey = 1;
    double sichtox = 0, sichtoy = 0, sichtex = 1, sichtey = 1;
    bool skaliert = false; // window and viewport extents in use
    QTransform welt;       // EMF world transform
    QPoint pos;
};

class Spieler {
public:
    Spieler(Leinwand &c) : m_c(c) {}

    // Device-independent part: logical -> reference device -> target.
    QPointF geraet(double x, double y) const
    {
        const QPointF w = m_z.welt.map(QPointF(x, y));
        double gx = w.x(), gy = w.y();
        if (m_z.skaliert && m_z.fensterex != 0 && m_z.fensterey != 0) {
            gx = (gx - m_z.fensterox) * m_z.sichtex / m_z.fensterex + m_z.sichtox;
            gy = (gy - m_z.fensteroy) * m_z.sichtey / m_z.fensterey + m_z.sichtoy;
        } else {
            gx = gx - m_z.fensterox + m_z.sichtox;
            gy = gy - m_z.fensteroy + m_z.sichtoy;
        }
        return {gx, gy};
    }
    QPoint ziel(double x, double y) const
    {
        const QPointF g = m_rahmen.map(geraet(x, y));
        return QPoint(zd::roundToInt(g.x()), zd::roundToInt(g.y()));
    }
    // A length along x in logical units, in target pixels.
    double laenge(double l) const
    {
        const QPointF a = m_rahmen.map(geraet(0, 0)), b = m_rahmen.map(geraet(l, 0));
        return std::hypot(b.x() - a.x(), b.y() - a.y());
    }
    double hoehe(double l) const
    {
        const QPointF a = m_rahmen.map(geraet(0, 0)), b = m_rahmen.map(geraet(0, l));
        return std::hypot(b.x() - a.x(), b.y() - a.y());
    }

    void rahmen(const QRectF &quelle, const QRect &z)
    {
        // Nothing drawn may be larger than twice what the target shows: a damaged record's
        // font height or pen width would otherwise allocate gigabytes of glyphs and strokes.
        m_groessegrenze = std::clamp(2 * std::max(std::abs(qint64{z.width()}), std::abs(qint64{z.height()})),
                                     qint64{64}, qint64{4096});
        m_rahmen = QTransform();
        if (quelle.width() == 0 || quelle.height() == 0)
            return;
        m_rahmen.translate(z.left(), z.top());
        m_rahmen.scale(z.width() / quelle.width(), z.height() / quelle.height());
        m_rahmen.translate(-quelle.left(), -quelle.top());
    }

    void anwenden()
    {
        zd::Stift s = m_z.stift;
        s.breite = std::clamp(zd::roundToInt(laenge(m_z.stift.breite)), 1, int(m_groessegrenze));
        if (m_z.stift.breite <= 1)
            s.breite = 1;
        m_c.setStift(s);
        m_c.setPinsel(m_z.pinsel);
        m_c.setHintergrundModus(m_z.hgmodus);
        m_c.setHintergrundFarbe(m_z.hgfarbe);
        m_c.setFuellModus(m_z.fuellmodus);
    }

    void polylinie(const QPolygon &p)
    {
        if (p.size() < 2)
            return;
        anwenden();
        m_c.polyline(p);
    }
    void polygon(const QPolygon &p)
    {
        if (p.size() < 2)
            return;
        anwenden();
        m_c.polygon(p);
    }
    void polypolygon(const std::vector<QPolygon> &p)
    {
        anwenden();
        m_c.polyPolygon(p);
    }
    void rechteck(double l, double t, double r, double b, bool ellipse)
    {
        const QPoint a = ziel(l, t), e = ziel(r, b);
        anwenden();
        if (ellipse)
            m_c.ellipse(std::min(a.x(), e.x()), std::min(a.y(), e.y()), std::max(a.x(), e.x()), std::max(a.y(), e.y()));
        else
            m_c.rectangle(std::min(a.x(), e.x()), std::min(a.y(), e.y()), std::max(a.x(), e.x()), std::max(a.y(), e.y()));
    }
    void linie(double x, double y)
    {
        const QPoint a = ziel(m_z.pos.x(), m_z.pos.y()), e = ziel(x, y);
        anwenden();
        m_c.moveTo(a.x(), a.y());
        m_c.lineTo(e.x(), e.y());
        m_z.pos = QPoint(int(x), int(y));
    }
    void text(double x, double y, const QString &t)
    {
        if (t.isEmpty())
            return;
        zd::Schrift s = m_z.schrift;
        const int h = s.hoehe == 0 ? zd::roundToInt(hoehe(12)) : zd::roundToInt(hoehe(std::abs(double(s.hoehe))));
        s.hoehe = (s.hoehe > 0 ? 1 : -1) * std::clamp(h, s.hoehe == 0 ? 0 : 1, int(m_groessegrenze));
        s.farbe = m_z.textfarbe;
        m_c.setSchrift(s);
        m_c.setHintergrundModus(m_z.hgmodus);
        m_c.setHintergrundFarbe(m_z.hgfarbe);
        // Horizontal alignment and the baseline flag carry over; "update position" is dropped.
        m_c.setTextAusrichtung(m_z.textausrichtung & (6 | 24));
        const QPoint p = ziel(x, y);
        m_c.textOut(p.x(), p.y(), t);
    }

    int objektanlegen(const Objekt &o)
    {
        for (std::size_t i = 0; i < m_objekte.size(); ++i)
            if (m_objekte[i].art == Art::Keins) {
                m_objekte[i] = o;
                return int(i);
            }
        if (m_objekte.size() >= 65535)
            return -1;
        m_objekte.push_back(o);
        return int(m_objekte.size() - 1);
    }
    void objektsetzen(std::uint32_t i, const Objekt &o)
    {
        if (i >= 65536)
            return;
        if (m_objekte.size() <= i)
            m_objekte.resize(i + 1);
        m_objekte[i] = o;
    }
    void waehlen(const Objekt &o)
    {
        if (o.art == Art::Stift)
            m_z.stift = o.stift;
        else if (o.art == Art::Pinsel)
            m_z.pinsel = o.pinsel;
        else if (o.art == Art::Schrift)
            m_z.schrift = o.schrift;
    }
    void waehlen(std::uint32_t i)
    {
        if (i < m_objekte.size())
            waehlen(m_objekte[i]);
    }
    void loeschen(std::uint32_t i)
    {
        if (i < m_objekte.size())
            m_objekte[i] = Objekt{};
    }
    // EMF stock objects (high bit set).
    void vorrat(std::uint32_t i)
    {
        Objekt o;
        switch (i & 0x7FFFFFFF) {
        case 0: o = {Art::Pinsel, {}, {0xFFFFFF, zd::PinselStil::Solid, QImage()}, {}}; break;
        case 1: o = {Art::Pinsel, {}, {0xC0C0C0, zd::PinselStil::Solid, QImage()}, {}}; break;
        case 2: o = {Art::Pinsel, {}, {0x808080, zd::PinselStil::Solid, QImage()}, {}}; break;
        case 3: o = {Art::Pinsel, {}, {0x404040, zd::PinselStil::Solid, QImage()}, {}}; break;
        case 4: o = {Art::Pinsel, {}, {0, zd::PinselStil::Solid, QImage()}, {}}; break;
        case 5: o = {Art::Pinsel, {}, {0, zd::PinselStil::Clear, QImage()}, {}}; break;
        case 6: o = {Art::Stift, {0xFFFFFF, 1, zd::StiftStil::Solid, zd::StiftModus::Copy}, {}, {}}; break;
        case 7: o = {Art::Stift, {0, 1, zd::StiftStil::Solid, zd::StiftModus::Copy}, {}, {}}; break;
        case 8: o = {Art::Stift, {0, 1, zd::StiftStil::Clear, zd::StiftModus::Copy}, {}, {}}; break;
        default: return;
        }
        waehlen(o);
    }

    Zustand m_z;
    std::vector<Zustand> m_gesichert;

private:
    Leinwand &m_c;
    QTransform m_rahmen;
    qint64 m_groessegrenze = 4096;
    std::vector<Objekt> m_objekte;
};

zd::StiftStil stiftstil(std::uint32_t s)
{
    switch (s & 0x0F) {
    case 1: return zd::StiftStil::Dash;
    case 2: return zd::StiftStil::Dot;
    case 3: return zd::StiftStil::DashDot;
    case 4: return zd::StiftStil::DashDotDot;
    case 5: return zd::StiftStil::Clear;
    case 6: return zd::StiftStil::InsideFrame;
    default: return zd::StiftStil::Solid;
    }
}

zd::Pinsel pinsel(std::uint32_t stil, std::uint32_t farbe, std::uint32_t schraffur)
{
    zd::Pinsel p{farbe & 0xFFFFFF, zd::PinselStil::Solid, QImage()};
    if (stil == 1)
        p.stil = zd::PinselStil::Clear;
    else if (stil == 2) {
        static const zd::PinselStil art[6] = {zd::PinselStil::Horizontal, zd::PinselStil::Vertical,
                                              zd::PinselStil::FDiagonal, zd::PinselStil::BDiagonal,
                                              zd::PinselStil::Cross, zd::PinselStil::DiagCross};
        p.stil = schraffur < 6 ? art[schraffur] : zd::PinselStil::Solid;
    }
    return p;
}

// ---- EMF ----

constexpr std::uint32_t kEmfSignatur = 0x464D4520;

QString utf16(const Leser &l, qsizetype pos, std::uint32_t zeichen)
{
    if (zeichen > 0x100000 || !l.ok(pos, qsizetype(zeichen) * 2))
        return {};
    QString t(qsizetype(zeichen), Qt::Uninitialized);
    for (std::uint32_t i = 0; i < zeichen; ++i)
        t[qsizetype(i)] = QChar(l.u16(pos + 2 * qsizetype(i)));
    return t;
}

bool emfspielen(Leinwand &c, const Leser &l, const QRect &ziel)
{
    if (l.n < 88 || l.u32(0) != 1 || l.u32(40) != kEmfSignatur)
        return false;
    Spieler s(c);
    // The frame in 0.01 mm, on the reference device's pixels.
    const double devx = l.i32(72), devy = l.i32(76), mmx = l.i32(80), mmy = l.i32(84);
    QRectF quelle;
    if (devx > 0 && devy > 0 && mmx > 0 && mmy > 0) {
        const double fx = devx / (mmx * 100.0), fy = devy / (mmy * 100.0);
        // in doubles: a file's right edge of INT32_MAX plus the pixel it includes
        quelle = QRectF(QPointF(l.i32(24) * fx, l.i32(28) * fy),
                        QPointF((double(l.i32(32)) + 1) * fx, (double(l.i32(36)) + 1) * fy));
    }
    if (quelle.width() <= 0 || quelle.height() <= 0)
        quelle = QRectF(QPointF(l.i32(8), l.i32(12)), QPointF(double(l.i32(16)) + 1, double(l.i32(20)) + 1));
    s.rahmen(quelle, ziel);

    qsizetype p = 0;
    int saetze = 0;
    while (l.ok(p, 8) && saetze++ < 10000000) {
        const std::uint32_t typ = l.u32(p), groesse = l.u32(p + 4);
        if (groesse < 8 || (groesse & 3) || !l.ok(p, groesse))
            break;
        const Leser r{l.d + p, qsizetype(groesse)};
        const auto punkte = [&](qsizetype an, std::uint32_t anzahl, bool kurz) {
            QPolygon q;
            const qsizetype schritt = kurz ? 4 : 8;
            if (anzahl > 1000000 || !r.ok(an, qsizetype(anzahl) * schritt))
                return q;
            q.reserve(qsizetype(anzahl));
            for (std::uint32_t i = 0; i < anzahl; ++i) {
                const qsizetype a = an + qsizetype(i) * schritt;
                q << (kurz ? s.ziel(r.i16(a), r.i16(a + 2)) : s.ziel(r.i32(a), r.i32(a + 4)));
            }
            return q;
        };
        switch (typ) {
        case 14: return true; // EOF
        case 3: case 86: s.polygon(punkte(28, r.u32(24), typ == 86)); break;
        case 4: case 87: s.polylinie(punkte(28, r.u32(24), typ == 87)); break;
        case 6: case 89: {
            QPolygon q = punkte(28, r.u32(24), typ == 89);
            if (!q.isEmpty()) {
                q.prepend(s.ziel(s.m_z.pos.x(), s.m_z.pos.y()));
                s.polylinie(q);
                const qsizetype letzter = 28 + qsizetype(r.u32(24) - 1) * (typ == 89 ? 4 : 8);
                s.m_z.pos = typ == 89 ? QPoint(r.i16(letzter), r.i16(letzter + 2)) : QPoint(r.i32(letzter), r.i32(letzter + 4));
            }
            break;
        }
        case 7: case 8: case 90: case 91: {
            const bool kurz = typ >= 90;
            const std::uint32_t teile = r.u32(24), gesamt = r.u32(28);
            if (teile > 100000 || !r.ok(32, qsizetype(teile) * 4))
                break;
            qsizetype an = 32 + qsizetype(teile) * 4;
            std::uint32_t summe = 0;
            std::vector<QPolygon> liste;
            for (std::uint32_t i = 0; i < teile; ++i) {
                const std::uint32_t k = r.u32(32 + qsizetype(i) * 4);
                if (k > gesamt - summe)
                    break;
                summe += k;
                liste.push_back(punkte(an, k, kurz));
                an += qsizetype(k) * (kurz ? 4 : 8);
            }
            if (typ == 8 || typ == 91)
                s.polypolygon(liste);
            else
                for (const QPolygon &q : liste)
                    s.polylinie(q);
            break;
        }
        case 9: s.m_z.fensterex = r.i32(8); s.m_z.fensterey = r.i32(12); s.m_z.skaliert = true; break;
        case 10: s.m_z.fensterox = r.i32(8); s.m_z.fensteroy = r.i32(12); break;
        case 11: s.m_z.sichtex = r.i32(8); s.m_z.sichtey = r.i32(12); s.m_z.skaliert = true; break;
        case 12: s.m_z.sichtox = r.i32(8); s.m_z.sichtoy = r.i32(12); break;
        case 18: s.m_z.hgmodus = r.u32(8) == 2 ? zd::HintergrundModus::Opaque : zd::HintergrundModus::Transparent; break;
        case 19: s.m_z.fuellmodus = r.u32(8) == 2 ? zd::FuellModus::Winding : zd::FuellModus::Alternate; break;
        case 22: s.m_z.textausrichtung = int(r.u32(8)); break;
        case 24: s.m_z.textfarbe = r.u32(8) & 0xFFFFFF; break;
        case 25: s.m_z.hgfarbe = r.u32(8) & 0xFFFFFF; break;
        case 27: s.m_z.pos = QPoint(r.i32(8), r.i32(12)); break;
        case 33: s.m_gesichert.push_back(s.m_z); break;
        case 34:
            if (!s.m_gesichert.empty()) {
                s.m_z = s.m_gesichert.back();
                s.m_gesichert.pop_back();
            }
            break;
        case 35:
            if (r.ok(8, 24)) {
                float m[6];
                for (int i = 0; i < 6; ++i) {
                    const std::uint32_t b = r.u32(8 + 4 * i);
                    std::memcpy(&m[i], &b, 4);
                }
                s.m_z.welt = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
            }
            break;
        case 37: {
            const std::uint32_t i = r.u32(8);
            if (i & 0x80000000u)
                s.vorrat(i);
            else
                s.waehlen(i);
            break;
        }
        case 38: {
            Objekt o;
            o.art = Art::Stift;
            o.stift = {r.u32(24) & 0xFFFFFF, int(r.i32(16)), stiftstil(r.u32(12)), zd::StiftModus::Copy};
            s.objektsetzen(r.u32(8), o);
            break;
        }
        case 95: {
            Objekt o;
            o.art = Art::Stift;
            o.stift = {r.u32(40) & 0xFFFFFF, int(r.u32(32)), stiftstil(r.u32(28)), zd::StiftModus::Copy};
            s.objektsetzen(r.u32(8), o);
            break;
        }
        case 39: {
            Objekt o;
            o.art = Art::Pinsel;
            o.pinsel = pinsel(r.u32(12), r.u32(16), r.u32(20));
            s.objektsetzen(r.u32(8), o);
            break;
        }
        case 82: {
            Objekt o;
            o.art = Art::Schrift;
            o.schrift.hoehe = r.i32(12);
            o.schrift.winkel = r.i32(20);
            o.schrift.gewicht = r.i32(28);
            o.schrift.fett = o.schrift.gewicht >= 600;
            o.schrift.kursiv = r.u8(32) != 0;
            o.schrift.unterstrichen = r.u8(33) != 0;
            o.schrift.durchgestrichen = r.u8(34) != 0;
            QString name = utf16(r, 40, 32);
            name.truncate(name.indexOf(QChar(0)) < 0 ? name.size() : name.indexOf(QChar(0)));
            if (!name.isEmpty())
                o.schrift.name = name;
            s.objektsetzen(r.u32(8), o);
            break;
        }
        case 40: s.loeschen(r.u32(8)); break;
        case 42: s.rechteck(r.i32(8), r.i32(12), r.i32(16), r.i32(20), true); break;
        case 43: s.rechteck(r.i32(8), r.i32(12), r.i32(16), r.i32(20), false); break;
        case 54: s.linie(r.i32(8), r.i32(12)); break;
        case 84: {
            // bounds, graphics mode, scales, then the text record
            const double x = r.i32(36), y = r.i32(40);
            const std::uint32_t zeichen = r.u32(44), an = r.u32(48);
            s.text(x, y, utf16(r, qsizetype(an), zeichen));
            break;
        }
        default: break;
        }
        p += groesse;
    }
    return true;
}

// ---- WMF ----

constexpr std::uint32_t kPlatzierbar = 0x9AC6CDD7;

bool wmfspielen(Leinwand &c, const Leser &ganz, const QRect &ziel)
{
    qsizetype anfang = 0;
    std::optional<QRectF> bbox;
    if (ganz.u32(0) == kPlatzierbar) {
        const double l = ganz.i16(6), t = ganz.i16(8), r = ganz.i16(10), b = ganz.i16(12);
        if (r != l && b != t)
            bbox = QRectF(QPointF(std::min(l, r), std::min(t, b)), QPointF(std::max(l, r), std::max(t, b)));
        anfang = 22;
    }
    const Leser l{ganz.d + anfang, ganz.n - anfang};
    const std::uint16_t art = l.u16(0), kopf = l.u16(2);
    if (l.n < 18 || (art != 1 && art != 2) || kopf != 9)
        return false;
    Spieler s(c);
    if (bbox)
        s.rahmen(*bbox, ziel);
    else
        s.rahmen(QRectF(0, 0, ziel.width(), ziel.height()), ziel);

    qsizetype p = 18;
    int saetze = 0;
    while (l.ok(p, 6) && saetze++ < 10000000) {
        const qsizetype groesse = qsizetype(l.u32(p)) * 2;
        const std::uint16_t funktion = l.u16(p + 4);
        if (groesse < 6 || !l.ok(p, groesse))
            break;
        const Leser r{l.d + p, groesse};
        const auto punkte = [&](qsizetype an, int anzahl) {
            QPolygon q;
            if (anzahl < 0 || !r.ok(an, qsizetype(anzahl) * 4))
                return q;
            q.reserve(anzahl);
            for (int i = 0; i < anzahl; ++i)
                q << s.ziel(r.i16(an + 4 * i), r.i16(an + 4 * i + 2));
            return q;
        };
        switch (funktion) {
        case 0x0000: return true;
        case 0x0201: s.m_z.hgfarbe = r.u32(6) & 0xFFFFFF; break;
        case 0x0102: s.m_z.hgmodus = r.u16(6) == 2 ? zd::HintergrundModus::Opaque : zd::HintergrundModus::Transparent; break;
        case 0x0106: s.m_z.fuellmodus = r.u16(6) == 2 ? zd::FuellModus::Winding : zd::FuellModus::Alternate; break;
        case 0x0209: s.m_z.textfarbe = r.u32(6) & 0xFFFFFF; break;
        case 0x012E: s.m_z.textausrichtung = r.u16(6); break;
        // With a placeable header its box maps the logical units; the window is then left out.
        case 0x020B:
            if (!bbox) {
                s.m_z.fensteroy = r.i16(6);
                s.m_z.fensterox = r.i16(8);
            }
            break;
        case 0x020C:
            if (bbox)
                break;
            s.m_z.fensterey = r.i16(6);
            s.m_z.fensterex = r.i16(8);
            if (!bbox && s.m_z.fensterex != 0 && s.m_z.fensterey != 0) {
                // Without a placeable header the window is the picture.
                s.rahmen(QRectF(0, 0, ziel.width(), ziel.height()), ziel);
                s.m_z.sichtex = ziel.width();
                s.m_z.sichtey = ziel.height();
                s.m_z.skaliert = true;
            }
            break;
        case 0x0214: s.m_z.pos = QPoint(r.i16(8), r.i16(6)); break;
        case 0x0213: s.linie(r.i16(8), r.i16(6)); break;
        case 0x041B: s.rechteck(r.i16(12), r.i16(10), r.i16(8), r.i16(6), false); break;
        case 0x0418: s.rechteck(r.i16(12), r.i16(10), r.i16(8), r.i16(6), true); break;
        case 0x0324: s.polygon(punkte(8, r.i16(6))); break;
        case 0x0325: s.polylinie(punkte(8, r.i16(6))); break;
        case 0x0538: {
            const int teile = r.i16(6);
            if (teile < 0 || !r.ok(8, qsizetype(teile) * 2))
                break;
            qsizetype an = 8 + qsizetype(teile) * 2;
            std::vector<QPolygon> liste;
            for (int i = 0; i < teile; ++i) {
                const int k = r.i16(8 + 2 * i);
                liste.push_back(punkte(an, k));
                an += qsizetype(std::max(0, k)) * 4;
            }
            s.polypolygon(liste);
            break;
        }
        case 0x0521: {
            const int n = r.i16(6);
            if (n <= 0 || !r.ok(8, n))
                break;
            const qsizetype nach = 8 + ((n + 1) & ~1);
            const QByteArray text(reinterpret_cast<const char *>(r.d + 8), n);
            s.text(r.i16(nach + 2), r.i16(nach), zd::cp1252ToString(text));
            break;
        }
        case 0x0A32: {
            const int y = r.i16(6), x = r.i16(8), n = r.i16(10);
            const std::uint16_t optionen = r.u16(12);
            const qsizetype an = 14 + ((optionen & 6) ? 8 : 0);
            if (n <= 0 || !r.ok(an, n))
                break;
            const QByteArray text(reinterpret_cast<const char *>(r.d + an), n);
            s.text(x, y, zd::cp1252ToString(text));
            break;
        }
        case 0x02FA: {
            Objekt o;
            o.art = Art::Stift;
            o.stift = {r.u32(12) & 0xFFFFFF, r.i16(8), stiftstil(r.u16(6)), zd::StiftModus::Copy};
            s.objektanlegen(o);
            break;
        }
        case 0x02FC: {
            Objekt o;
            o.art = Art::Pinsel;
            o.pinsel = pinsel(r.u16(6), r.u32(8), r.u16(12));
            s.objektanlegen(o);
            break;
        }
        case 0x02FB: {
            Objekt o;
            o.art = Art::Schrift;
            o.schrift.hoehe = r.i16(6);
            o.schrift.winkel = r.i16(10);
            o.schrift.gewicht = r.i16(14);
            o.schrift.fett = o.schrift.gewicht >= 600;
            o.schrift.kursiv = r.u8(16) != 0;
            o.schrift.unterstrichen = r.u8(17) != 0;
            o.schrift.durchgestrichen = r.u8(18) != 0;
            QByteArray name;
            for (qsizetype i = 24; i < groesse && i < 24 + 32 && r.u8(i) != 0; ++i)
                name += char(r.u8(i));
            if (!name.isEmpty())
                o.schrift.name = zd::cp1252ToString(name);
            s.objektanlegen(o);
            break;
        }
        // Palettes, pattern brushes and regions take a slot of their own.
        case 0x00F7: case 0x01F9: case 0x0142: case 0x06FF: s.objektanlegen(Objekt{Art::Anderes, {}, {}, {}}); break;
        case 0x012D: s.waehlen(r.u16(6)); break;
        case 0x01F0: s.loeschen(r.u16(6)); break;
        case 0x001E: s.m_gesichert.push_back(s.m_z); break;
        case 0x0127:
            if (!s.m_gesichert.empty()) {
                s.m_z = s.m_gesichert.back();
                s.m_gesichert.pop_back();
            }
            break;
        default: break;
        }
        p += groesse;
    }
    return true;
}

} // namespace

bool metafileabspielen(Leinwand &c, const QByteArray &metafile, const QRect &ziel)
{
    if (metafile.size() < 18 || ziel.width() <= 0 || ziel.height() <= 0)
        return false;
    const Leser l{reinterpret_cast<const uchar *>(metafile.constData()), metafile.size()};
    const zd::Stift stift = c.stift();
    const zd::Pinsel pinsel = c.pinsel();
    const zd::Schrift schrift = c.schrift();
    const int ausrichtung = c.textAusrichtung();
    const zd::HintergrundModus modus = c.hintergrundModus();
    const zd::Farbe hg = c.hintergrundFarbe();
    const zd::FuellModus fuellung = c.fuellModus();
    // Nothing of the metafile is drawn outside its rectangle.
    const std::optional<QRegion> clip = c.clip();
    if (clip)
        c.combineClip(QRegion(ziel), zd::RegionVerknuepfung::And);
    else
        c.setClipRect(ziel);
    const bool ok = emfspielen(c, l, ziel) || wmfspielen(c, l, ziel);
    c.resetClip();
    if (clip)
        c.setClipRegion(*clip);
    c.setStift(stift);
    c.setPinsel(pinsel);
    c.setSchrift(schrift);
    c.setTextAusrichtung(ausrichtung);
    c.setHintergrundModus(modus);
    c.setHintergrundFarbe(hg);
    c.setFuellModus(fuellung);
    return ok;
}

bool metafilegroesse(const QByteArray &metafile, double &breite, double &hoehe)
{
    const Leser l{reinterpret_cast<const uchar *>(metafile.constData()), metafile.size()};
    if (l.n >= 88 && l.u32(0) == 1 && l.u32(40) == 0x464D4520) {
        const std::int32_t li = l.i32(24), o = l.i32(28), r = l.i32(32), u = l.i32(36);
        if (r <= li || u <= o || l.u32(48) > std::uint32_t(l.n))
            return false;
        breite = double(r) - li;
        hoehe = double(u) - o;
        return true;
    }
    if (l.n >= 22 + 18 && l.u32(0) == kPlatzierbar) {
        const double li = l.i16(6), o = l.i16(8), r = l.i16(10), u = l.i16(12), zoll = l.u16(14);
        if (zoll <= 0 || r == li || u == o)
            return false;
        breite = std::abs(r - li) * 2540.0 / zoll;
        hoehe = std::abs(u - o) * 2540.0 / zoll;
        return true;
    }
    return false;
}
