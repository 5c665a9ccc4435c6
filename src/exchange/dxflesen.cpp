#include "exchange/dxf.h"

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "layers/ebenen.h"
#include "platform/textmetrik.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "edit/bereich.h"
#include "exchange/austausch.h"
#include "exchange/dxfgemeinsam.h"
#include "platform/cp1252.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zd::dxf;

// One entity as the file gives it, in DXF units (y up).
struct Element {
    enum Art { Linie, Bogen, Ellipse, Polylinie, Spline, Text, Flaeche, Einfuegung } art = Linie;
    std::string ebene;
    std::int32_t farbe = 0; // window-system colour, or kVonEbene / kVonBlock
    std::string linientyp;
    int breite = -1;        // 1/100 mm, negative: by layer or default
    std::vector<double> x, y, w; // points; w the bulges of a polyline, the knots of a spline
    std::vector<double> fx, fy;  // the fit points of a spline
    bool geschlossen = false;
    bool durchpunkte = false; // a spline through its points
    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 360; // arcs; ellipses: r major, a1/a2 parameters
    double mx = 0, my = 0, verhaeltnis = 1;
    double hoehe = 0, winkel = 0;                 // texts (winkel in degrees), inserts
    int ausrichtung = 0;
    QString text;
    std::string block;
    double sx = 1, sy = 1;
    int grad = 3;
};

struct Modell {
    std::map<std::string, std::int32_t> ebenenfarben;
    std::vector<std::string> ebenenreihe; // layer table order
    std::map<std::string, std::vector<Element>> bloecke;
    std::vector<Element> elemente;
    int einheiten = 0; // $INSUNITS
};

constexpr std::int32_t kVonEbene = -1;
constexpr std::int32_t kVonBlock = -2;
constexpr int kHoechsteTiefe = 16;
constexpr std::int32_t kHoechsteObjekte = 1'000'000;
constexpr std::size_t kHoechstePunkte = punktpuffergroesse - 2;

std::int32_t aci(int index)
{
    if (index == 256)
        return kVonEbene;
    if (index == 0)
        return kVonBlock;
    index = std::abs(index);
    if (index < 1 || index > 255 || index == 7)
        return 0; // white on black screens; black on paper
    const double *c = dxfColors[index];
    const int r = int(std::lround(c[0] * 255)), g = int(std::lround(c[1] * 255)), b = int(std::lround(c[2] * 255));
    return r | (g << 8) | (b << 16);
}

bool endlich(double v) { return std::isfinite(v) && std::fabs(v) < 1e12; }

class Leser : public DL_CreationAdapter {
public:
    explicit Leser(Modell &m) : m(m) {}

    void setVariableInt(const std::string &key, int value, int) override
    {
        if (key == "$INSUNITS")
            m.einheiten = value;
    }
    void addLayer(const DL_LayerData &d) override
    {
        fertig();
        const DL_Attributes &a = getAttributes();
        const int c = a.getColor24() >= 0 ? -1 : a.getColor();
        std::int32_t farbe = a.getColor24() >= 0 ? farbe24(a.getColor24()) : aci(c);
        if (farbe < 0)
            farbe = 0;
        if (!m.ebenenfarben.count(d.name))
            m.ebenenreihe.push_back(d.name);
        m.ebenenfarben[d.name] = farbe;
    }
    void addBlock(const DL_BlockData &d) override
    {
        fertig();
        blockname = d.name;
        ziel = &m.bloecke[d.name];
    }
    void endBlock() override
    {
        fertig();
        ziel = &m.elemente;
        blockname.clear();
    }
    void endSection() override { fertig(); }

    void addLine(const DL_LineData &d) override
    {
        Element e = neu(Element::Linie);
        e.x = {d.x1, d.x2};
        e.y = {d.y1, d.y2};
        ablegen(std::move(e));
    }
    void addArc(const DL_ArcData &d) override
    {
        Element e = neu(Element::Bogen);
        e.cx = d.cx, e.cy = d.cy, e.r = d.radius, e.a1 = d.angle1, e.a2 = d.angle2;
        ablegen(std::move(e));
    }
    void addCircle(const DL_CircleData &d) override
    {
        Element e = neu(Element::Bogen);
        e.cx = d.cx, e.cy = d.cy, e.r = d.radius, e.a1 = 0, e.a2 = 360;
        ablegen(std::move(e));
    }
    void addEllipse(const DL_EllipseData &d) override
    {
        Element e = neu(Element::Ellipse);
        e.cx = d.cx, e.cy = d.cy, e.mx = d.mx, e.my = d.my, e.verhaeltnis = d.ratio;
        e.a1 = d.angle1 * 180.0 / M_PI;
        e.a2 = d.angle2 * 180.0 / M_PI;
        ablegen(std::move(e));
    }
    void addPolyline(const DL_PolylineData &d) override
    {
        fertig();
        offen = std::make_unique<Element>(neu(Element::Polylinie));
        offen->geschlossen = (d.flags & 1) != 0;
    }
    void addVertex(const DL_VertexData &d) override
    {
        if (offen && anhaengen(offen->x, offen->y, d.x, d.y))
            offen->w.push_back(d.bulge);
    }
    void addSpline(const DL_SplineData &d) override
    {
        fertig();
        offen = std::make_unique<Element>(neu(Element::Spline));
        offen->geschlossen = (d.flags & 1) != 0;
        offen->grad = int(d.degree);
    }
    void addControlPoint(const DL_ControlPointData &d) override
    {
        if (offen && offen->art == Element::Spline)
            anhaengen(offen->x, offen->y, d.x, d.y);
    }
    void addKnot(const DL_KnotData &d) override
    {
        if (offen && offen->art == Element::Spline && offen->w.size() < kHoechstePunkte + 8)
            offen->w.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData &d) override
    {
        if (offen && offen->art == Element::Spline)
            anhaengen(offen->fx, offen->fy, d.x, d.y);
    }
    void addSolid(const DL_SolidData &d) override
    {
        Element e = neu(Element::Flaeche);
        // DXF solids list their corners crosswise: 1, 2, 4, 3 go round the outline
        e.x = {d.x[0], d.x[1], d.x[3], d.x[2]};
        e.y = {d.y[0], d.y[1], d.y[3], d.y[2]};
        if (d.x[2] == d.x[3] && d.y[2] == d.y[3]) {
            e.x.pop_back();
            e.y.pop_back();
        }
        ablegen(std::move(e));
    }
    void addHatch(const DL_HatchData &) override
    {
        fertig();
        offen = std::make_unique<Element>(neu(Element::Flaeche));
        offen->geschlossen = true;
        schraffurschleife = 0;
    }
    void addHatchLoop(const DL_HatchLoopData &) override { ++schraffurschleife; }
    void addHatchEdge(const DL_HatchEdgeData &d) override
    {
        // the outer loop only: the area keeps one outline
        if (!offen || offen->art != Element::Flaeche || schraffurschleife != 1)
            return;
        auto punkt = [&](double x, double y) {
            if (offen->x.size() >= kHoechstePunkte) {
                zuviele = true;
                return;
            }
            if (!offen->x.empty() && offen->x.back() == x && offen->y.back() == y)
                return;
            offen->x.push_back(x);
            offen->y.push_back(y);
        };
        switch (d.type) {
        case 1:
            punkt(d.x1, d.y1);
            punkt(d.x2, d.y2);
            break;
        case 2: {
            double a1 = d.angle1 * 180.0 / M_PI, a2 = d.angle2 * 180.0 / M_PI;
            if (!d.ccw)
                std::swap(a1, a2);
            if (a2 < a1)
                a2 += 360;
            const int n = std::clamp(int((a2 - a1) / 10) + 1, 2, 37);
            for (int i = 0; i <= n; ++i) {
                const double t = (d.ccw ? a1 + (a2 - a1) * i / n : a2 - (a2 - a1) * i / n) * M_PI / 180.0;
                punkt(d.cx + d.radius * std::cos(t), d.cy + d.radius * std::sin(t));
            }
            break;
        }
        default:
            for (const auto &v : d.vertices)
                if (v.size() >= 2)
                    punkt(v[0], v[1]);
            break;
        }
    }
    void addText(const DL_TextData &d) override
    {
        Element e = neu(Element::Text);
        const bool ausgerichtet = d.hJustification != 0 || d.vJustification != 0;
        e.cx = ausgerichtet ? d.apx : d.ipx;
        e.cy = ausgerichtet ? d.apy : d.ipy;
        e.hoehe = d.height;
        e.winkel = d.angle * 180.0 / M_PI;
        e.ausrichtung = d.hJustification == 1 || d.hJustification == 4 ? 1 : (d.hJustification == 2 ? 2 : 0);
        e.text = textvon(d.text);
        ablegen(std::move(e));
    }
    void addMText(const DL_MTextData &d) override
    {
        Element e = neu(Element::Text);
        e.cx = d.ipx, e.cy = d.ipy, e.hoehe = d.height, e.winkel = d.angle * 180.0 / M_PI;
        const int spalte = (d.attachmentPoint - 1) % 3;
        e.ausrichtung = spalte == 1 ? 1 : (spalte == 2 ? 2 : 0);
        e.text = mtextvon(QString::fromStdString(mtextteile) + textvon(d.text));
        mtextteile.clear();
        ablegen(std::move(e));
    }
    void addMTextChunk(const std::string &text) override
    {
        if (mtextteile.size() < 64 * 1024)
            mtextteile += zd::cp1252ToString(text.data(), qsizetype(text.size())).toStdString();
    }
    void addInsert(const DL_InsertData &d) override
    {
        Element e = neu(Element::Einfuegung);
        e.block = d.name;
        e.cx = d.ipx, e.cy = d.ipy, e.sx = d.sx, e.sy = d.sy, e.winkel = d.angle;
        ablegen(std::move(e));
    }

    // Ends a polyline, spline or hatch still being collected.
    void fertig()
    {
        if (!offen)
            return;
        std::unique_ptr<Element> e = std::move(offen);
        if (e->art == Element::Spline && e->x.size() < 2 && e->fx.size() >= 2) {
            // a spline given by the points it runs through
            e->x = std::move(e->fx);
            e->y = std::move(e->fy);
            e->w.clear();
            e->durchpunkte = true;
        }
        if (e->x.size() >= 2)
            ablegen(std::move(*e));
    }

    bool zuviele = false;

private:
    // One point more, unless the line already holds as many as an object can.
    bool anhaengen(std::vector<double> &x, std::vector<double> &y, double px, double py)
    {
        if (x.size() >= kHoechstePunkte) {
            zuviele = true;
            return false;
        }
        x.push_back(px);
        y.push_back(py);
        return true;
    }
    static std::int32_t farbe24(int c) { return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16); }
    static QString textvon(const std::string &s) { return zd::cp1252ToString(s.data(), qsizetype(s.size())); }
    // Line breaks of a multi-line text become lines; formatting codes are dropped.
    static QString mtextvon(QString t)
    {
        QString aus;
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c == QLatin1Char('{') || c == QLatin1Char('}'))
                continue;
            if (c == QLatin1Char('\\') && i + 1 < t.size()) {
                const QChar k = t[i + 1];
                if (k == QLatin1Char('P')) {
                    aus += QLatin1Char('\n');
                    ++i;
                } else if (k == QLatin1Char('\\') || k == QLatin1Char('{') || k == QLatin1Char('}')) {
                    aus += k;
                    ++i;
                } else {
                    const int ende = t.indexOf(QLatin1Char(';'), i);
                    i = ende < 0 ? t.size() : ende;
                }
                continue;
            }
            aus += c;
        }
        return aus;
    }
    Element neu(Element::Art art)
    {
        fertig();
        Element e;
        e.art = art;
        const DL_Attributes &a = getAttributes();
        e.ebene = a.getLayer();
        e.farbe = a.getColor24() >= 0 ? farbe24(a.getColor24()) : aci(a.getColor());
        e.linientyp = a.getLinetype();
        e.breite = a.getWidth();
        return e;
    }
    void ablegen(Element e)
    {
        if (ziel->size() >= 50'000'000)
            return;
        ziel->push_back(std::move(e));
    }

    Modell &m;
    std::vector<Element> *ziel = &m.elemente;
    std::string blockname;
    std::unique_ptr<Element> offen;
    int schraffurschleife = 0;
    std::string mtextteile;
};

double einheitmm(int code)
{
    switch (code) {
    case 1: return 25.4;
    case 2: return 304.8;
    case 3: return 1609344.0;
    case 4: return 1.0;
    case 5: return 10.0;
    case 6: return 1000.0;
    case 7: return 1000000.0;
    case 8: return 0.0000254;
    case 9: return 0.0254;
    case 10: return 914.4;
    case 14: return 100.0;
    default: return einheitenfaktor > 0 ? 1.0 / einheitenfaktor : 1.0;
    }
}

// Places the model's entities as objects.
class Anleger {
public:
    Anleger(const Modell &m, bool neueebenen) : m(m), neueebenen(neueebenen) {}

    bool ebenenplanen(QString &fehler)
    {
        int benannt = 0;
        while (benannt < kMaxPlanteile && !planteilnamen[benannt + 1].isEmpty())
            ++benannt;
        planteilversatz = neueebenen ? benannt + 1 : std::max<int>(aktivesplanteil, 1);
        if (!neueebenen)
            return true;
        std::vector<std::string> namen;
        auto merken = [&](const std::string &n) {
            if (!ebenen.count(n)) {
                ebenen[n] = 0;
                namen.push_back(n);
            }
        };
        for (const Element &e : m.elemente)
            if (gueltig(e, 0))
                merken(e.ebene);
        if (benannt + int(namen.size()) > kMaxPlanteile) {
            fehler = QStringLiteral("Die Datei hat %1 Ebenen; die Zeichnung kann nur noch %2 aufnehmen.")
                         .arg(namen.size()).arg(kMaxPlanteile - benannt);
            return false;
        }
        int l = benannt;
        for (const std::string &n : namen) {
            ebenen[n] = ++l;
            planteilnamen[l] = n.empty() ? QStringLiteral("Ebene %1").arg(l) : zd::cp1252ToString(n.data(), qsizetype(n.size()));
            if (foliennamen[l][1].isEmpty())
                foliennamen[l][1] = QStringLiteral("Unterebene 1");
            planteilsichtbar[l] = 1;
        }
        return true;
    }

    // Whether the entity makes an object: finite coordinates, a size, a block with content.
    bool gueltig(const Element &e, int tiefe) const
    {
        for (std::size_t i = 0; i < e.x.size(); ++i)
            if (!endlich(e.x[i]) || !endlich(e.y[i]))
                return false;
        switch (e.art) {
        case Element::Linie: return e.x.size() == 2;
        case Element::Bogen: return endlich(e.cx) && endlich(e.cy) && endlich(e.r) && e.r > 0 && std::isfinite(e.a1) && std::isfinite(e.a2);
        case Element::Ellipse:
            return endlich(e.cx) && endlich(e.cy) && endlich(e.mx) && endlich(e.my) && std::hypot(e.mx, e.my) > 0
                   && e.verhaeltnis > 0 && e.verhaeltnis <= 1 && std::isfinite(e.a1) && std::isfinite(e.a2);
        case Element::Polylinie:
        case Element::Spline:
        case Element::Flaeche: return e.x.size() >= 2;
        case Element::Text: return endlich(e.cx) && endlich(e.cy) && endlich(e.hoehe) && !e.text.isEmpty();
        case Element::Einfuegung: {
            if (tiefe >= kHoechsteTiefe || !endlich(e.cx) || !endlich(e.cy) || !endlich(e.sx) || !endlich(e.sy) || !endlich(e.winkel))
                return false;
            const auto schluessel = std::make_pair(e.block, tiefe);
            if (auto c = gueltigeinfuegungen.find(schluessel); c != gueltigeinfuegungen.end())
                return c->second;
            bool ja = false;
            if (auto b = m.bloecke.find(e.block); b != m.bloecke.end())
                for (const Element &k : b->second)
                    if (gueltig(k, tiefe + 1)) {
                        ja = true;
                        break;
                    }
            gueltigeinfuegungen[schluessel] = ja;
            return ja;
        }
        }
        return false;
    }

    bool etwasgueltig() const
    {
        for (const Element &e : m.elemente)
            if (gueltig(e, 0))
                return true;
        return false;
    }

    std::int32_t anlegen()
    {
        for (const Element &e : m.elemente)
            if (gueltig(e, 0))
                element(e, Transform{}, 0, 0);
        return angelegt;
    }

private:
    struct Transform {
        double tx = 0, ty = 0, sx = 1, sy = 1, c = 1, s = 0; // p' = R(S p) + t
        void anwenden(double &x, double &y) const
        {
            const double u = x * sx, v = y * sy;
            x = tx + u * c - v * s;
            y = ty + u * s + v * c;
        }
        Transform nach(const Transform &innen) const
        {
            // this ∘ innen, for uniform or axis-aligned scales
            Transform t;
            t.sx = sx * innen.sx;
            t.sy = sy * innen.sy;
            const double w = std::atan2(s, c) + std::atan2(innen.s, innen.c);
            t.c = std::cos(w);
            t.s = std::sin(w);
            t.tx = innen.tx, t.ty = innen.ty;
            anwenden(t.tx, t.ty);
            return t;
        }
        double winkel() const { return std::atan2(s, c) * 180.0 / M_PI; }
        double mass() const { return std::sqrt(std::fabs(sx * sy)); }
        bool gespiegelt() const { return sx * sy < 0; }
    };

    std::uint8_t ebenevon(const std::string &n) const
    {
        if (!neueebenen)
            return std::uint8_t(planteilversatz);
        auto it = ebenen.find(n);
        return std::uint8_t(it == ebenen.end() ? planteilversatz : it->second);
    }
    double massstabvon(std::uint8_t l) const
    {
        const double s = planteilmassstaebe[l];
        return s != 0 ? s : (massstab != 0 ? massstab : 1.0);
    }
    // DXF units to stored coordinates on the layer.
    void nachzeichnung(double x, double y, double &X, double &Y) const
    {
        const double f = einheitmm(m.einheiten) / massstabvon(aktivesplanteil);
        X = nullpunktx + x * f;
        Y = nullpunkty - y * f;
    }
    double laenge(double l) const { return l * einheitmm(m.einheiten) / massstabvon(aktivesplanteil); }

    std::int32_t farbevon(const Element &e, std::int32_t blockfarbe) const
    {
        if (e.farbe == kVonBlock)
            return blockfarbe;
        if (e.farbe == kVonEbene) {
            auto it = m.ebenenfarben.find(e.ebene);
            return it == m.ebenenfarben.end() ? 0 : it->second;
        }
        return e.farbe;
    }
    void attributesetzen(const Element &e, std::uint8_t ebene)
    {
        aktivesplanteil = ebene;
        aktivefolie = 1;
        aktuellerlinienstil = std::int16_t(linienstilvon(e.linientyp));
        std::uint8_t stift = 0;
        if (e.breite > 0)
            stiftbreitezuordnen(e.breite / 100.0, stift);
        aktuellerstift = stift;
    }
    void stempeln(std::int32_t p)
    {
        if (p <= 0)
            return;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        ++angelegt;
    }

    void element(const Element &e, const Transform &t, int tiefe, std::int32_t blockfarbe)
    {
        const std::uint8_t ebene = tiefe == 0 ? ebenevon(e.ebene) : aktivesplanteil;
        attributesetzen(e, ebene);
        const std::int32_t farbe = farbevon(e, blockfarbe);
        switch (e.art) {
        case Element::Linie: {
            double x1 = e.x[0], y1 = e.y[0], x2 = e.x[1], y2 = e.y[1];
            t.anwenden(x1, y1);
            t.anwenden(x2, y2);
            if (!endlich(x1) || !endlich(y1) || !endlich(x2) || !endlich(y2))
                return;
            double X1, Y1, X2, Y2;
            nachzeichnung(x1, y1, X1, Y1);
            nachzeichnung(x2, y2, X2, Y2);
            stempeln(linieerzeugen(inzeichnung, farbe, 0, X1, Y1, X2, Y2, 0));
            return;
        }
        case Element::Bogen:
        case Element::Ellipse: {
            double cx = e.cx, cy = e.cy;
            t.anwenden(cx, cy);
            double rx, ry, drehung;
            if (e.art == Element::Bogen) {
                rx = ry = e.r * t.mass();
                drehung = 0;
            } else {
                rx = std::hypot(e.mx, e.my) * t.mass();
                ry = rx * e.verhaeltnis;
                drehung = std::atan2(e.my, e.mx) * 180.0 / M_PI;
            }
            double a1 = e.a1, a2 = e.a2;
            const bool voll = std::fabs(a2 - a1) >= 360 - 1e-9 || (e.art == Element::Ellipse && std::fabs(a2 - a1) >= 360 - 1e-6);
            if (e.art == Element::Bogen) {
                a1 += t.winkel();
                a2 += t.winkel();
            } else {
                drehung += t.winkel();
            }
            if (t.gespiegelt() && !voll) {
                const double b1 = -a2, b2 = -a1;
                a1 = b1, a2 = b2;
                if (e.art == Element::Ellipse)
                    drehung = -drehung;
            }
            if (!endlich(cx) || !endlich(cy) || !endlich(rx) || !endlich(ry) || rx <= 0 || ry <= 0
                || !std::isfinite(a1) || !std::isfinite(a2))
                return;
            if (voll) {
                a1 = 0;
                a2 = 360;
            } else {
                a1 = std::fmod(a1, 360.0);
                if (a1 < 0)
                    a1 += 360;
                a2 = std::fmod(a2, 360.0);
                if (a2 < 0)
                    a2 += 360;
                if (a2 <= a1)
                    a2 += 360;
            }
            double X, Y;
            nachzeichnung(cx, cy, X, Y);
            stempeln(bogenerzeugen(inzeichnung, farbe, 0, X, Y, laenge(rx), laenge(ry), float(a1), float(a2),
                                   float(std::fmod(drehung, 360.0)), 0));
            return;
        }
        case Element::Polylinie:
        case Element::Spline:
        case Element::Flaeche: {
            std::vector<double> xs, ys;
            punktefolge(e, xs, ys);
            if (xs.size() < 2)
                return;
            if (e.art == Element::Flaeche)
                aktuellerlinienstil = 0;
            punktanzahl = 0;
            for (std::size_t i = 0; i < xs.size() && i < kHoechstePunkte; ++i) {
                double x = xs[i], y = ys[i];
                t.anwenden(x, y);
                if (!endlich(x) || !endlich(y))
                    return;
                ++punktanzahl;
                nachzeichnung(x, y, punktex[punktanzahl], punktey[punktanzahl]);
            }
            if (e.art == Element::Spline) {
                if (istbezier(e)) {
                    const double *px = punktex, *py = punktey;
                    punktanzahl = 0;
                    stempeln(beziererzeugen(inzeichnung, farbe, 0, px[1], py[1], px[2], py[2], px[3], py[3], px[4], py[4], 0));
                    return;
                }
                const std::int32_t p = splineerzeugen(inzeichnung, farbe, 0);
                if (p > 0 && e.durchpunkte)
                    polygonpool[poolindizes[std::size_t(p)]].splineart = 1;
                stempeln(p);
                return;
            }
            stempeln(polygonerzeugen(inzeichnung, farbe, 0));
            return;
        }
        case Element::Text: {
            double x = e.cx, y = e.cy;
            t.anwenden(x, y);
            if (!endlich(x) || !endlich(y) || !endlich(e.hoehe))
                return;
            const QStringList zeilen = e.text.split(QLatin1Char('\n'));
            const int n = std::min<int>(int(zeilen.size()), 255);
            for (int i = 0; i < n; ++i) {
                textzeilen[i + 1] = zeilen[i];
                textzeilenstile[i + 1] = QString(zeilen[i].size(), QLatin1Char('a'));
            }
            double X, Y;
            nachzeichnung(x, y, X, Y);
            const float hoehe = float(laenge(e.hoehe * t.mass()));
            // widths from the one text-metrics service, at a large em height for precision
            zd::Schrift schrift;
            schrift.hoehe = -1000;
            double breite = 0;
            for (int i = 0; i < n; ++i)
                breite = std::max(breite, zd::textmetrik::breite(schrift, zeilen[i]) / 1000.0 * hoehe);
            stempeln(texterzeugen(inzeichnung, QStringLiteral("Arial"), std::uint8_t(n), X, Y, float(breite), hoehe,
                                  float(e.winkel + t.winkel()), std::uint8_t(e.ausrichtung), farbe, 0, 0, 0, 0, 0));
            return;
        }
        case Element::Einfuegung: {
            auto b = m.bloecke.find(e.block);
            if (b == m.bloecke.end() || tiefe >= kHoechsteTiefe || b->second.empty())
                return;
            if (angelegt >= kHoechsteObjekte) {
                gekappt = true;
                return;
            }
            Transform innen;
            innen.tx = e.cx, innen.ty = e.cy;
            innen.sx = e.sx == 0 ? 1 : e.sx;
            innen.sy = e.sy == 0 ? 1 : e.sy;
            innen.c = std::cos(e.winkel * M_PI / 180.0);
            innen.s = std::sin(e.winkel * M_PI / 180.0);
            const Transform gesamt = t.nach(innen);
            gruppenname = zd::cp1252ToString(e.block.data(), qsizetype(e.block.size()));
            const std::int32_t anfang = gruppenanfangerzeugen();
            stempeln(anfang);
            for (const Element &k : b->second)
                if (gueltig(k, tiefe + 1))
                    element(k, gesamt, tiefe + 1, farbe);
            attributesetzen(e, ebene);
            stempeln(gruppenendeerzeugen());
            if (anfang > 0)
                gruppenbereichberechnen(anfang);
            return;
        }
        }
    }

    // A cubic with four control points and clamped knots is a Bézier curve.
    static bool istbezier(const Element &e)
    {
        if (e.grad != 3 || e.x.size() != 4 || e.w.size() != 8)
            return false;
        for (int i = 0; i < 8; ++i)
            if (e.w[std::size_t(i)] != (i < 4 ? e.w[0] : e.w[7]))
                return false;
        return e.w[0] < e.w[7];
    }

    // A polyline's bulges become arc points; a closed one repeats its first point.
    static void punktefolge(const Element &e, std::vector<double> &xs, std::vector<double> &ys)
    {
        const std::size_t n = e.x.size();
        for (std::size_t i = 0; i < n; ++i) {
            xs.push_back(e.x[i]);
            ys.push_back(e.y[i]);
            const bool weiter = i + 1 < n || e.geschlossen;
            const double w = e.art == Element::Polylinie && i < e.w.size() ? e.w[i] : 0;
            if (!weiter || w == 0 || !std::isfinite(w))
                continue;
            const std::size_t j = (i + 1) % n;
            const double x1 = e.x[i], y1 = e.y[i], x2 = e.x[j], y2 = e.y[j];
            const double theta = 4 * std::atan(w);
            const double sehne = std::hypot(x2 - x1, y2 - y1);
            if (sehne == 0)
                continue;
            const double r = sehne / (2 * std::sin(std::fabs(theta) / 2));
            const double mxs = (x1 + x2) / 2, mys = (y1 + y2) / 2;
            const double abst = std::sqrt(std::max(0.0, r * r - sehne * sehne / 4));
            const double dirx = (x2 - x1) / sehne, diry = (y2 - y1) / sehne;
            const double seite = (std::fabs(theta) > M_PI ? -1 : 1) * (theta > 0 ? 1 : -1);
            const double cx = mxs - diry * abst * seite, cy = mys + dirx * abst * seite;
            const double start = std::atan2(y1 - cy, x1 - cx);
            const int schritte = std::clamp(int(std::fabs(theta) * 180 / M_PI / 10), 1, 36);
            for (int k = 1; k < schritte; ++k) {
                const double a = start + theta * k / schritte;
                xs.push_back(cx + r * std::cos(a));
                ys.push_back(cy + r * std::sin(a));
            }
        }
        if (e.geschlossen && n >= 2 && e.art == Element::Polylinie) {
            xs.push_back(e.x[0]);
            ys.push_back(e.y[0]);
        }
    }

public:
    // Blocks inserting themselves many times would multiply without end.
    bool gekappt = false;

private:
    const Modell &m;
    bool neueebenen;
    std::map<std::string, int> ebenen;
    mutable std::map<std::pair<std::string, int>, bool> gueltigeinfuegungen;
    std::int32_t angelegt = 0;
};

// Restores the current attributes the creators read, also on an early return.
struct Attributwaechter {
    std::uint8_t ebene = aktivesplanteil, folie = aktivefolie, stift = aktuellerstift;
    std::int16_t stil = aktuellerlinienstil;
    QString name = gruppenname;
    ~Attributwaechter()
    {
        aktivesplanteil = ebene;
        aktivefolie = folie;
        aktuellerstift = stift;
        aktuellerlinienstil = stil;
        gruppenname = name;
    }
};

// Checks what the parser would take on trust: the counts it allocates by, and the end mark.
// A truncated file lacks "EOF"; a count of millions of vertices is no drawing but an attack on
// the memory.
bool vorpruefen(const QByteArray &daten, QString &fehler)
{
    qsizetype pos = 0;
    QByteArray entitaet;
    bool eof = false;
    const qsizetype n = daten.size();
    auto zeile = [&](QByteArray &aus) {
        if (pos >= n)
            return false;
        qsizetype e = daten.indexOf('\n', pos);
        if (e < 0)
            e = n;
        aus = daten.mid(pos, e - pos).trimmed();
        pos = e + 1;
        return true;
    };
    QByteArray code, wert;
    while (zeile(code) && zeile(wert)) {
        bool ok = false;
        const int c = code.toInt(&ok);
        if (!ok) {
            fehler = QStringLiteral("Die Datei ist keine gültige DXF-Datei (Gruppencode \"%1\").")
                         .arg(QString::fromLatin1(code.left(20)));
            return false;
        }
        if (c == 0) {
            entitaet = wert;
            if (wert == "EOF")
                eof = true;
            continue;
        }
        const bool zahl = (entitaet == "LWPOLYLINE" && c == 90) || (entitaet == "SPLINE" && c >= 72 && c <= 74)
                          || (entitaet == "HATCH" && (c == 91 || c == 93 || c == 95 || c == 96 || c == 97 || c == 98))
                          || (entitaet == "LEADER" && c == 76);
        if (zahl) {
            const long long v = wert.toLongLong(&ok);
            if (!ok || v < 0 || v > 1'000'000) {
                fehler = QStringLiteral("Die DXF-Datei ist beschädigt: eine %1 gibt %2 Punkte an.")
                             .arg(QString::fromLatin1(entitaet), QString::fromLatin1(wert.left(20)));
                return false;
            }
        }
    }
    if (!eof) {
        fehler = QStringLiteral("Die DXF-Datei ist unvollständig (das Dateiende \"EOF\" fehlt).");
        return false;
    }
    return true;
}

} // namespace

Dxfergebnis dxfeinlesen(const QByteArray &daten, bool neueebenen)
{
    Dxfergebnis r;
    Modell m;
    if (!vorpruefen(daten, r.fehler))
        return r;
    try {
        Leser leser(m);
        std::istringstream strom(std::string(daten.constData(), std::size_t(daten.size())));
        DL_Dxf dxf;
        if (!dxf.in(strom, &leser)) {
            r.fehler = QStringLiteral("Die DXF-Datei kann nicht gelesen werden.");
            return r;
        }
        leser.fertig();
        if (leser.zuviele) {
            r.fehler = QStringLiteral("Die DXF-Datei enthält eine Linie mit mehr als %1 Punkten.").arg(kHoechstePunkte);
            return r;
        }
    } catch (...) {
        r.fehler = QStringLiteral("Die DXF-Datei ist beschädigt und kann nicht gelesen werden.");
        return r;
    }
    if (m.elemente.empty()) {
        r.fehler = QStringLiteral("Die DXF-Datei enthält keine Objekte, die übernommen werden können.");
        return r;
    }
    Attributwaechter waechter;
    Anleger anleger(m, neueebenen);
    if (!anleger.etwasgueltig()) {
        r.fehler = QStringLiteral("Die DXF-Datei enthält keine Objekte, die übernommen werden können.");
        return r;
    }
    QString fehler;
    if (!anleger.ebenenplanen(fehler)) {
        r.fehler = fehler;
        return r;
    }
    undoschritt();
    r.objekte = anleger.anlegen();
    r.ok = r.objekte > 0;
    if (anleger.gekappt)
        r.fehler = QStringLiteral("Die Blöcke der DXF-Datei fügen sich zu oft ineinander ein; nach %1 Objekten "
                                  "wurden keine weiteren Blöcke übernommen.").arg(kHoechsteObjekte);
    if (!r.ok)
        r.fehler = QStringLiteral("Die DXF-Datei enthält keine Objekte, die übernommen werden können.");
    return r;
}

Dxfergebnis dxfeinlesen(const QString &pfad, bool neueebenen)
{
    Dxfergebnis r;
    QFileInfo info(pfad);
    if (!info.exists() || !info.isFile()) {
        r.fehler = QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(pfad);
        return r;
    }
    if (info.size() > kDxfHoechstgroesse) {
        r.fehler = QStringLiteral("Die Datei \"%1\" ist zu groß für eine Zeichnung.").arg(info.fileName());
        return r;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        r.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden: %2").arg(info.fileName(), f.errorString());
        return r;
    }
    return dxfeinlesen(f.readAll(), neueebenen);
}
