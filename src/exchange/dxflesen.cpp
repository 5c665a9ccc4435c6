#include "exchange/dxf.h"

#include "core/attributzugriff.h"
#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/grossspeicher.h"
#include "files/einstellungsgruppen.h"
#include "files/zdzdatei.h"
#include "render/schraffurrender.h"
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
#include "exchange/dxftext.h"
#include "exchange/dxfzerleger.h"
#include "platform/cp1252.h"
#include "core/wertesicherung.h"


#include <QFile>
#include <QtEndian>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zd::dxf;

constexpr int kHoechsteTiefe = 16;
// Files from this size on show the progress gauge while they are read.
constexpr qint64 kGaugeab = 4 * 1024 * 1024;
constexpr std::int32_t kHoechsteObjekte = 1'000'000;

bool endlich(double v) { return std::isfinite(v) && std::fabs(v) < 1e12; }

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

// Places the entities as objects while the file is read. The first object opens the undo
// step; a file refused later takes back what was placed (zuruecknehmen).
class Anleger {
public:
    Anleger(const Modell &m, bool neueebenen) : m(m), neueebenen(neueebenen)
    {
        while (benannt < kMaxPlanteile && !planteilnamen[benannt + 1].isEmpty())
            ++benannt;
        planteilversatzvorher = planteilversatz;
        geaendertvorher = geaendert;
        planteilversatz = neueebenen ? benannt + 1 : std::max<int>(aktivesplanteil, 1);
    }

    // One top-level entity. An insert of a block the file defines only later waits for the end.
    void aufnehmen(const Element &e)
    {
        if (e.art == Element::Einfuegung && !m.bloecke.count(e.block)) {
            spaeter.push_back(e);
            return;
        }
        if (!gueltig(e, 0))
            return;
        const std::size_t neuvorher = neue.size();
        const int ebene = ebenevon(e.ebene);
        if (ebene == 0)
            return; // past the layers the drawing can take: only counted
        if (!begonnen) {
            begonnen = true;
            undoschritt();
            anfang = objektanzahl + 1;
        }
        const std::int32_t vorher = objektanzahl;
        element(e, Transform{}, 0, 0, std::uint8_t(ebene), oben);
        // A layer is made on its first object: an entity that made none leaves no empty layer
        // ahead of those that hold objects, which its export read back would number otherwise.
        if (objektanzahl == vorher && neue.size() > neuvorher)
            ebenezuruecknehmen();
    }

    // After the whole file was read: the waiting inserts, then the layer bound.
    bool abschliessen(QString &fehler)
    {
        std::vector<Element> warten;
        warten.swap(spaeter);
        for (const Element &e : warten)
            if (m.bloecke.count(e.block))
                aufnehmen(e);
        if (ueberzaehlig > 0) {
            fehler = QStringLiteral("Die Datei hat %1 Ebenen; die Zeichnung kann nur noch %2 aufnehmen.")
                         .arg(neue.size() + ueberzaehlig).arg(kMaxPlanteile - benannt);
            zuruecknehmen();
            return false;
        }
        return true;
    }

    // Takes the placed objects and the new layers out again: the drawing is as before.
    void zuruecknehmen()
    {
        if (begonnen && objektanzahl >= anfang)
            laufentfernen(anfang, objektanzahl - anfang + 1);
        for (const Ebenenstand &s : neue)
            ebenezurueck(s);
        neue.clear();
        for (const QString &d : neuedateien)
            QFile::remove(d);
        neuedateien.clear();
        muster_angelegt.clear();
        planteilversatz = planteilversatzvorher;
        geaendert = geaendertvorher;
        angelegt = 0;
    }

    std::int32_t objekte() const { return angelegt; }

    // Whether the entity makes an object: finite coordinates, a size, a block with content.
    bool gueltig(const Element &e, int tiefe) const
    {
        for (std::size_t i = 0; i < e.x.size(); ++i)
            if (!endlich(e.x[i]) || !endlich(e.y[i]))
                return false;
        switch (e.art) {
        case Element::Linie: return endlich(e.p[0]) && endlich(e.p[1]) && endlich(e.p[2]) && endlich(e.p[3]);
        case Element::Bogen: return endlich(e.cx) && endlich(e.cy) && endlich(e.r) && e.r > 0 && std::isfinite(e.a1) && std::isfinite(e.a2);
        case Element::Ellipse:
            return endlich(e.cx) && endlich(e.cy) && endlich(e.mx) && endlich(e.my) && std::hypot(e.mx, e.my) > 0
                   && e.verhaeltnis > 0 && e.verhaeltnis <= 1 && std::isfinite(e.a1) && std::isfinite(e.a2);
        case Element::Flaeche: return e.x.size() >= 3 && pfadedecken(e);
        case Element::Polylinie:
        case Element::Spline: return e.x.size() >= 2;
        case Element::Text:
            return endlich(e.cx) && endlich(e.cy) && endlich(e.hoehe) && e.hoehe > 0 && !e.text.trimmed().isEmpty()
                   && (!e.zwischenpunkten || (endlich(e.ex) && endlich(e.ey)));
        case Element::Punkt: return endlich(e.cx) && endlich(e.cy);
        case Element::Einfuegung: {
            if (tiefe >= kHoechsteTiefe || !endlich(e.cx) || !endlich(e.cy) || !endlich(e.sx) || !endlich(e.sy) || !endlich(e.winkel)
                || !endlich(e.spaltenabstand) || !endlich(e.zeilenabstand))
                return false;
            for (const Element &a : e.beigaben)
                if (gueltig(a, tiefe + 1))
                    return true;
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

private:
    struct Transform {
        // p' = M p + t; M is R(S p) for one insert, and the exact product for nested ones,
        // where a mirror or an uneven scale outside a turn is no longer a turn of a scale
        double tx = 0, ty = 0, sx = 1, sy = 1, c = 1, s = 0;
        double m[4] = {1, 0, 0, 1};
        void einfuegung(double skalax, double skalay, double cw, double sw)
        {
            sx = skalax, sy = skalay, c = cw, s = sw;
            m[0] = c * sx, m[1] = -s * sy, m[2] = s * sx, m[3] = c * sy;
        }
        void linear(double &x, double &y) const
        {
            const double u = x;
            x = m[0] * u + m[1] * y;
            y = m[2] * u + m[3] * y;
        }
        void anwenden(double &x, double &y) const
        {
            linear(x, y);
            x += tx;
            y += ty;
        }
        Transform nach(const Transform &innen) const
        {
            // this ∘ innen; sx, sy and the turn only approximate it for the texts' angle and size
            Transform t;
            t.sx = sx * innen.sx;
            t.sy = sy * innen.sy;
            const double w = std::atan2(s, c) + std::atan2(innen.s, innen.c);
            t.c = std::cos(w);
            t.s = std::sin(w);
            t.m[0] = m[0] * innen.m[0] + m[1] * innen.m[2];
            t.m[1] = m[0] * innen.m[1] + m[1] * innen.m[3];
            t.m[2] = m[2] * innen.m[0] + m[3] * innen.m[2];
            t.m[3] = m[2] * innen.m[1] + m[3] * innen.m[3];
            t.tx = innen.tx, t.ty = innen.ty;
            anwenden(t.tx, t.ty);
            return t;
        }
        // An arc or ellipse of centre-to-axis u and minor-to-major ratio q, parameters a1..a2
        // (degrees), as the map shows it: the axes of the image of its conjugate radii, the
        // parameters from its new major axis, counter-clockwise also when the map mirrors.
        void ellipse(double ux, double uy, double q, double &rx, double &ry, double &drehung, double &a1,
                     double &a2) const
        {
            double px = ux, py = uy, vx = -uy * q, vy = ux * q;
            linear(px, py);
            linear(vx, vy);
            // a turn, scale or mirror keeps the conjugate radii the axes: exactly, so that a
            // file's ellipse and its export read back keep their parameters to the last place
            const bool aehnlich = (m[0] == m[3] && m[1] == -m[2]) || (m[0] == -m[3] && m[1] == m[2]);
            const double t0 =
                aehnlich ? 0.0 : 0.5 * std::atan2(2 * (px * vx + py * vy), px * px + py * py - vx * vx - vy * vy);
            const double ct = std::cos(t0), st = std::sin(t0);
            const double ax = px * ct + vx * st, ay = py * ct + vy * st;
            const double bx = -px * st + vx * ct, by = -py * st + vy * ct;
            const double grad = t0 * 180.0 / M_PI;
            a1 -= grad, a2 -= grad;
            if (m[0] * m[3] - m[1] * m[2] < 0) {
                const double b1 = -a2, b2 = -a1;
                a1 = b1, a2 = b2;
            }
            rx = std::hypot(ax, ay);
            ry = std::hypot(bx, by);
            drehung = std::atan2(ay, ax) * 180.0 / M_PI;
            if (ry > rx) { // the other axis is the major one
                std::swap(rx, ry);
                drehung += 90;
                a1 -= 90, a2 -= 90;
            }
        }
        // A text's turn: where the map takes the x axis; a mirroring map keeps the inserts' turn
        // (the text reads the other way over the place it covers).
        double winkel() const
        {
            if (m[0] * m[3] - m[1] * m[2] > 0)
                return std::atan2(m[2], m[0]) * 180.0 / M_PI;
            return std::atan2(s, c) * 180.0 / M_PI;
        }
        double mass() const { return std::sqrt(std::fabs(sx * sy)); }
    };

    struct Ebenenstand {
        int ebene;
        QString name, folie;
        std::uint8_t sichtbar, folien;
    };
    static void ebenezurueck(const Ebenenstand &s)
    {
        planteilnamen[s.ebene] = s.name;
        foliennamen[s.ebene][1] = s.folie;
        planteilsichtbar[s.ebene] = s.sichtbar;
        planteilfolien[s.ebene] = s.folien;
    }
    // The layer the last call of ebenevon made, as it was before.
    void ebenezuruecknehmen()
    {
        ebenezurueck(neue.back());
        neue.pop_back();
        ebenen.erase(letzteebene);
        letzteebene.clear();
        letzteebenennummer = 0;
    }
    // The layer of a DXF layer name, made on its first object; 0 past the drawing's layers.
    int ebenevon(const std::string &n)
    {
        if (!neueebenen)
            return planteilversatz;
        if (n == letzteebene && letzteebenennummer > 0)
            return letzteebenennummer;
        auto [it, neu] = ebenen.try_emplace(n, 0);
        if (neu) {
            const int l = benannt + int(this->neue.size()) + 1;
            if (l > kMaxPlanteile) {
                ++ueberzaehlig;
            } else {
                this->neue.push_back({l, planteilnamen[l], foliennamen[l][1], planteilsichtbar[l], planteilfolien[l]});
                it->second = l;
                planteilnamen[l] = n.empty() ? QStringLiteral("Ebene %1").arg(l) : dxftextvon(dxfzeichen(n, m.seite), false, 0).text;
                if (foliennamen[l][1].isEmpty())
                    foliennamen[l][1] = QStringLiteral("Unterebene 1");
                // shown among the chosen layers unless the file's author hid it
                planteilsichtbar[l] = m.ebenengefroren.contains(n) ? 2 : m.ebenenverborgen.contains(n) ? 0 : 1;
                planteilfolien[l] = 1; // the sub-layer shown and drawn on
            }
        }
        letzteebene = n;
        letzteebenennummer = it->second;
        return it->second;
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

    // What an insert hands the entities of its block, as resolved for the insert itself: the
    // layer whose colour, line type and weight stand for layer 0's, and the line type and
    // weight by block.
    struct Vonblock {
        std::string ebene = "0";
        std::string linientyp;
        int breite = -3; // the default
        std::string aussen;     // the layer of the top-level insert, whose objects all go on its layer
        bool bemassung = false; // within a dimension's picture
    };
    const Vonblock oben{}; // for the entities of the drawing itself
    static const std::string &ebenefuer(const Element &e, const Vonblock &vb)
    {
        return e.ebene.size() == 1 && e.ebene[0] == '0' ? vb.ebene : e.ebene;
    }
    // What other programs leave out of an insert's picture: an entity of the block on a layer
    // hidden other than the insert's own (whose layer comes in hidden), and a dimension's
    // definition points, which stand on the layer "Defpoints" that never prints.
    bool blockverborgen(const Element &k, const Vonblock &vb) const
    {
        const std::string &name = ebenefuer(k, vb);
        if (vb.bemassung && QByteArray::fromRawData(name.data(), qsizetype(name.size()))
                                    .compare("DEFPOINTS", Qt::CaseInsensitive) == 0)
            return true;
        return name != vb.aussen && m.ebenenverborgen.contains(name);
    }
    std::int32_t farbevon(const Element &e, std::int32_t blockfarbe, const Vonblock &vb)
    {
        if (e.farbe == kVonBlock)
            return blockfarbe;
        if (e.farbe == kVonEbene) {
            const std::string &ebene = ebenefuer(e, vb);
            if (ebene != farbenebene) {
                auto it = m.ebenenfarben.find(ebene);
                farbenebene = ebene;
                ebenenfarbe = it == m.ebenenfarben.end() ? 0 : it->second;
            }
            return ebenenfarbe;
        }
        return e.farbe;
    }
    // A line type's name of seven letters, in any case.
    static bool heisst(const std::string &typ, const char (&name)[8])
    {
        return typ.size() == 7 && QByteArray::fromRawData(typ.data(), 7).compare(name, Qt::CaseInsensitive) == 0;
    }
    static bool vonebene(const std::string &typ) { return typ.empty() || heisst(typ, "BYLAYER"); }
    static bool vomblock(const std::string &typ) { return heisst(typ, "BYBLOCK"); }
    // The line type and weight of an entity: by layer the layer table's (a file repeats the
    // layer), by block the insert's.
    const std::string &linientypvon(const Element &e, const Vonblock &vb, int &breite)
    {
        const bool typvonebene = vonebene(e.linientyp);
        if (typvonebene || e.breite == -1) {
            const std::string &name = ebenefuer(e, vb);
            if (name != strichebene) {
                const auto it = m.ebenenstriche.find(name);
                strichebene = name;
                ebenentyp = it == m.ebenenstriche.end() ? std::string() : it->second.first;
                ebenenbreite = it == m.ebenenstriche.end() ? -1 : it->second.second;
            }
        }
        breite = e.breite == -1 ? ebenenbreite : e.breite == -2 ? vb.breite : e.breite;
        return typvonebene ? ebenentyp : vomblock(e.linientyp) ? vb.linientyp : e.linientyp;
    }
    void attributesetzen(const Element &e, std::uint8_t ebene, const Vonblock &vb)
    {
        aktivesplanteil = ebene;
        aktivefolie = 1;
        int breite;
        const std::string &typ = linientypvon(e, vb, breite);
        if (!stilbekannt || typ != stilname) {
            auto [stil, neu] = stile.try_emplace(typ, 0);
            if (neu)
                stil->second = linienstilvon(typ);
            stilname = typ;
            stilnummer = stil->second;
            stilbekannt = true;
        }
        aktuellerlinienstil = std::int16_t(stilnummer);
        if (breite != stiftbreite) {
            stiftbreite = breite;
            stiftnummer = 0;
            if (breite > 0)
                stiftbreitezuordnen(breite / 100.0, stiftnummer);
        }
        aktuellerstift = stiftnummer;
    }
    void stempeln(std::int32_t p)
    {
        if (p <= 0)
            return;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        ++angelegt;
    }

    void element(const Element &e, const Transform &t, int tiefe, std::int32_t blockfarbe, std::uint8_t ebene,
                 const Vonblock &vb)
    {
        attributesetzen(e, ebene, vb);
        const std::int32_t farbe = farbevon(e, blockfarbe, vb);
        switch (e.art) {
        case Element::Linie: {
            double x1 = e.p[0], y1 = e.p[1], x2 = e.p[2], y2 = e.p[3];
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
            double a1 = e.a1, a2 = e.a2;
            const bool voll = std::fabs(a2 - a1) >= 360 - 1e-9 || (e.art == Element::Ellipse && std::fabs(a2 - a1) >= 360 - 1e-6);
            if (e.art == Element::Bogen)
                t.ellipse(e.r, 0, 1, rx, ry, drehung, a1, a2);
            else
                t.ellipse(e.mx, e.my, e.verhaeltnis, rx, ry, drehung, a1, a2);
            if ((e.art == Element::Bogen && std::fabs(rx - ry) <= 1e-12 * rx) || rx == ry) {
                // still a circle, or an ellipse the map made one: its angles are where it
                // runs, as the export writes them
                ry = rx;
                a1 += drehung, a2 += drehung;
                drehung = 0;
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
            if (!e.breiten.empty()) {
                breitepolylinie(e, t, farbe);
                return;
            }
            [[fallthrough]];
        case Element::Spline: {
            std::vector<double> xs, ys;
            const bool eigen = e.art == Element::Spline && !e.durchpunkte && eigenekurve(e);
            if (e.art == Element::Spline && !e.durchpunkte && !eigen && kurveabtasten(e, xs, ys)) {
                // a curve our splines do not draw: the points it runs through
                if (punkteablegen(xs, ys, t))
                    stempeln(polygonerzeugen(inzeichnung, farbe, 0));
                return;
            }
            punktefolge(e, xs, ys);
            if (eigen) // without the doubled end our curves add themselves
                xs.pop_back(), ys.pop_back();
            if (xs.size() < 2 || !punkteablegen(xs, ys, t))
                return;
            if (e.art == Element::Spline) {
                if (eigen && xs.size() == 4) {
                    const double *px = punktex, *py = punktey;
                    punktanzahl = 0;
                    stempeln(beziererzeugen(inzeichnung, farbe, 0, px[1], py[1], px[2], py[2], px[3], py[3], px[4], py[4], 0));
                    return;
                }
                // A curve whose points all lie on one place would keep one point as a spline:
                // nothing to draw, and no export could write it.
                if (splineeigenepunkte(punktex, punktey, std::uint16_t(punktanzahl)) < 2) {
                    punktanzahl = 0;
                    return;
                }
                const std::int32_t p = splineerzeugen(inzeichnung, farbe, 0);
                if (p > 0 && e.durchpunkte)
                    polygonpool[poolindizes[std::size_t(p)]].splineart = 1;
                stempeln(p);
                return;
            }
            stempeln(polygonerzeugen(inzeichnung, farbe, 0));
            if (e.pfeil)
                pfeilanlegen(e, t, farbe);
            return;
        }
        case Element::Flaeche: {
            std::vector<std::vector<double>> xs, ys;
            for (std::size_t k = 0; k < std::max<std::size_t>(e.pfade.size(), 1); ++k) {
                const std::size_t von = e.pfade.empty() ? 0 : e.pfade[k];
                const std::size_t bis = k + 1 < e.pfade.size() ? e.pfade[k + 1] : e.x.size();
                if (bis < von + 3)
                    continue;
                xs.emplace_back(e.x.begin() + std::ptrdiff_t(von), e.x.begin() + std::ptrdiff_t(bis));
                ys.emplace_back(e.y.begin() + std::ptrdiff_t(von), e.y.begin() + std::ptrdiff_t(bis));
            }
            if (e.verlauf)
                verlaufanlegen(*e.verlauf, xs, ys, t);
            else
                flaecheanlegen(xs, ys, t, farbe, e.muster.empty() ? QString() : musterfuer(e));
            return;
        }
        case Element::Punkt: {
            double x = e.cx, y = e.cy;
            t.anwenden(x, y);
            if (!endlich(x) || !endlich(y))
                return;
            double X, Y;
            nachzeichnung(x, y, X, Y);
            const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, X, Y, X, Y, 0);
            if (p > 0)
                setlinienenden(p, std::uint8_t(23 + std::clamp(markergroesse, 0, 6)),
                               std::uint8_t(markertyp > 10 ? std::min(markertyp - 10, 255) : 1));
            stempeln(p);
            return;
        }
        case Element::Text: {
            textanlegen(e, t, farbe);
            return;
        }
        case Element::Einfuegung: {
            auto b = m.bloecke.find(e.block);
            if (b == m.bloecke.end() || tiefe >= kHoechsteTiefe)
                return;
            const auto basis = m.basispunkte.find(e.block);
            const double bx = basis == m.basispunkte.end() ? 0 : basis->second.first;
            const double by = basis == m.basispunkte.end() ? 0 : basis->second.second;
            const double c = std::cos(e.winkel * M_PI / 180.0), s = std::sin(e.winkel * M_PI / 180.0);
            Vonblock eigen;
            eigen.ebene = ebenefuer(e, vb);
            eigen.linientyp = linientypvon(e, vb, eigen.breite);
            eigen.aussen = tiefe == 0 ? e.ebene : vb.aussen;
            eigen.bemassung = vb.bemassung || e.bemassung;
            // an array insert gives a group for every copy; the attributes go with the first
            for (int zeile = 0; zeile < e.zeilen; ++zeile)
                for (int spalte = 0; spalte < e.spalten; ++spalte) {
                    if (angelegt >= kHoechsteObjekte) {
                        gekappt = true;
                        return;
                    }
                    const double dx = spalte * e.spaltenabstand, dy = zeile * e.zeilenabstand;
                    Transform innen;
                    innen.tx = e.cx + dx * c - dy * s, innen.ty = e.cy + dx * s + dy * c;
                    innen.einfuegung(e.sx == 0 ? 1 : e.sx, e.sy == 0 ? 1 : e.sy, c, s);
                    double ux = -bx, uy = -by; // the block's base point lands on the insertion point
                    innen.anwenden(ux, uy);
                    innen.tx = ux, innen.ty = uy;
                    const Transform gesamt = t.nach(innen);
                    gruppenname = zd::cp1252ToString(e.block.data(), qsizetype(e.block.size()));
                    const std::int32_t anfang = gruppenanfangerzeugen();
                    stempeln(anfang);
                    for (const Element &k : b->second)
                        if (gueltig(k, tiefe + 1) && !blockverborgen(k, eigen))
                            element(k, gesamt, tiefe + 1, farbe, ebene, eigen);
                    if (zeile == 0 && spalte == 0)
                        for (const Element &a : e.beigaben)
                            if (gueltig(a, tiefe + 1) && !blockverborgen(a, eigen))
                                element(a, t, tiefe + 1, farbe, ebene, eigen); // attributes stand where the file puts them
                    attributesetzen(e, ebene, vb);
                    stempeln(gruppenendeerzeugen());
                    if (anfang > 0)
                        gruppenbereichberechnen(anfang);
                }
            return;
        }
        }
    }

    // A leader's arrow: a filled triangle at its first point, along its first segment, as long
    // as the file's arrows and a third as wide.
    void pfeilanlegen(const Element &e, const Transform &t, std::int32_t farbe)
    {
        const double dx = e.x[1] - e.x[0], dy = e.y[1] - e.y[0], l = std::hypot(dx, dy);
        const double g = e.pfeilgroesse > 0 ? e.pfeilgroesse : m.pfeilgroesse * m.pfeilmassstab;
        if (!(l > 0) || !(g > 0) || !std::isfinite(g))
            return;
        const double ux = dx / l, uy = dy / l, b = g / 6;
        const double bx = e.x[0] + ux * g, by = e.y[0] + uy * g;
        flaecheanlegen({{e.x[0], bx - uy * b, bx + uy * b}}, {{e.y[0], by + ux * b, by - ux * b}}, t, farbe, QString());
    }

    // A gradient hatch: ours again from its extended data; of other programs a linear one over
    // a rectangle along it, a cylinder as two linear halves towards its middle, the spheres,
    // hemispheres and curves fading from the outline to the middle of its extents. What the
    // drawing's gradients cannot show (holes, a linear gradient across another outline) is a
    // filled area of the first colour.
    void verlaufanlegen(const Verlaufsangaben &v, const std::vector<std::vector<double>> &xs,
                        const std::vector<std::vector<double>> &ys, const Transform &t)
    {
        const auto anlegen = [&](int art, std::int32_t f1, std::int32_t f2, int hls, int gegen,
                                 const std::vector<double> &px, const std::vector<double> &py, int teilung) {
            if (!punkteablegen(px, py, t))
                return;
            if (art == 7) {
                punktanzahl2 = punktanzahl;
                punktanzahl = std::uint16_t(teilung);
            }
            stempeln(verlaufserzeugen(inzeichnung, std::uint8_t(art), f1, f2, std::uint8_t(hls), std::uint8_t(gegen)));
        };
        if (v.art > 0) {
            const int art = v.art > 150 ? v.art - 150 : v.art > 50 ? v.art - 50 : v.art;
            if (verlaufsumriss(art, int(v.x.size()), v.teilung) > 0) {
                anlegen(art, v.farben[0], v.farben[1], v.art > 50, v.art > 150, v.x, v.y, v.teilung);
                return;
            }
        }
        QString name = QString::fromLatin1(v.name.data(), qsizetype(v.name.size())).trimmed().toUpper();
        const bool umgekehrt = name.startsWith(QLatin1String("INV"));
        if (umgekehrt)
            name.remove(0, 3);
        const std::int32_t f1 = v.farben[umgekehrt ? 1 : 0], f2 = v.farben[umgekehrt ? 0 : 1];
        if (xs.size() == 1) {
            std::vector<double> rx = xs[0], ry = ys[0];
            if (rx.size() > 3 && rx.front() == rx.back() && ry.front() == ry.back())
                rx.pop_back(), ry.pop_back();
            const bool rund = name == QLatin1String("SPHERICAL") || name == QLatin1String("HEMISPHERICAL")
                              || name == QLatin1String("CURVED");
            if (!rund) {
                const int k = rechteckkante(rx, ry, v.winkel * M_PI / 180.0);
                if (k >= 0) {
                    std::vector<double> px, py;
                    for (int j = 0; j <= 4; ++j)
                        px.push_back(rx[std::size_t((k + j) % 4)]), py.push_back(ry[std::size_t((k + j) % 4)]);
                    if (name != QLatin1String("CYLINDER")) {
                        anlegen(1, f1, f2, 0, 0, px, py, 0);
                        return;
                    }
                    const double m1x = (px[0] + px[1]) / 2, m1y = (py[0] + py[1]) / 2;
                    const double m2x = (px[2] + px[3]) / 2, m2y = (py[2] + py[3]) / 2;
                    anlegen(1, f1, f2, 0, 0, {px[0], m1x, m2x, px[3], px[0]}, {py[0], m1y, m2y, py[3], py[0]}, 0);
                    anlegen(1, f1, f2, 0, 0, {px[1], m1x, m2x, px[2], px[1]}, {py[1], m1y, m2y, py[2], py[1]}, 0);
                    return;
                }
            } else if (rx.size() >= 3) {
                const auto [x0, x1] = std::minmax_element(rx.begin(), rx.end());
                const auto [y0, y1] = std::minmax_element(ry.begin(), ry.end());
                const double mx = (*x0 + *x1) / 2, my = (*y0 + *y1) / 2;
                rx.push_back(mx), ry.push_back(my);
                anlegen(3, f1, f2, 0, 0, rx, ry, 0);
                return;
            }
        }
        flaecheanlegen(xs, ys, t, v.farben[0], QString());
    }

    // The corner of a rectangle from which an edge runs in the direction w (radians); -1 when
    // the outline is no such rectangle.
    static int rechteckkante(const std::vector<double> &x, const std::vector<double> &y, double w)
    {
        if (x.size() != 4)
            return -1;
        const double dx = std::cos(w), dy = std::sin(w);
        int kante = -1;
        for (int k = 0; k < 4; ++k) {
            const std::size_t a = std::size_t(k), b = std::size_t((k + 1) % 4), c = std::size_t((k + 2) % 4);
            const double ux = x[b] - x[a], uy = y[b] - y[a], vx = x[c] - x[b], vy = y[c] - y[b];
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
            if (!(lu > 0) || !(lv > 0) || std::fabs(ux * vx + uy * vy) > 1e-6 * lu * lv)
                return -1;
            if (std::fabs(ux * dy - uy * dx) <= 1e-6 * lu && ux * dx + uy * dy > 0)
                kante = k;
        }
        return kante;
    }

    // Points in DXF units through t into the point buffers; false when one is not finite.
    bool punkteablegen(const std::vector<double> &xs, const std::vector<double> &ys, const Transform &t)
    {
        punktanzahl = 0;
        for (std::size_t i = 0; i < xs.size() && i < kHoechstePunkte; ++i) {
            double x = xs[i], y = ys[i];
            t.anwenden(x, y);
            if (!endlich(x) || !endlich(y)) {
                punktanzahl = 0;
                return false;
            }
            ++punktanzahl;
            nachzeichnung(x, y, punktex[punktanzahl], punktey[punktanzahl]);
        }
        return true;
    }

    // Whether any boundary path of the area covers something, as flaechedeckt asks of the
    // stored points: checked before the import opens its undo step for the file.
    static bool pfadedecken(const Element &e)
    {
        for (std::size_t k = 0; k < std::max<std::size_t>(e.pfade.size(), 1); ++k) {
            const std::size_t von = e.pfade.empty() ? 0 : e.pfade[k];
            const std::size_t bis = k + 1 < e.pfade.size() ? e.pfade[k + 1] : e.x.size();
            if (bis < von + 3 || bis > e.x.size())
                continue;
            std::vector<std::pair<double, double>> p;
            for (std::size_t i = von; i < bis; ++i)
                p.emplace_back(e.x[i], e.y[i]);
            if (!flaechenringe(std::move(p)).empty())
                return true;
        }
        return false;
    }

    // Whether the area's points as stored cover anything: one whose outline only runs along
    // edges and back, or whose corners all fall together, would stay invisible and be lost on
    // the next export.
    static bool flaechedeckt()
    {
        std::vector<std::pair<double, double>> p;
        p.reserve(std::size_t(punktanzahl));
        for (int i = 1; i <= punktanzahl; ++i)
            p.emplace_back(punktex[i], punktey[i]);
        return !flaechenringe(std::move(p)).empty();
    }

    // A filled area of its boundary paths: the paths one after the other, each closed and
    // joined to the first one's start by an edge run there and back, which the area shows as
    // no line and the even-odd fill leaves out: holes stay holes. schraffur: the hatch pattern,
    // empty for a solid fill.
    void flaecheanlegen(const std::vector<std::vector<double>> &xs, const std::vector<std::vector<double>> &ys,
                        const Transform &t, std::int32_t farbe, const QString &schraffur)
    {
        std::vector<double> x, y;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            if (x.size() + xs[k].size() + 3 > kHoechstePunkte)
                break;
            x.insert(x.end(), xs[k].begin(), xs[k].end());
            y.insert(y.end(), ys[k].begin(), ys[k].end());
            if (x.back() != xs[k][0] || y.back() != ys[k][0]) {
                x.push_back(xs[k][0]);
                y.push_back(ys[k][0]);
            }
            if (k > 0) {
                x.push_back(xs[0][0]);
                y.push_back(ys[0][0]);
            }
        }
        if (x.size() < 3 || !punkteablegen(x, y, t) || !flaechedeckt())
            return;
        aktuellerlinienstil = schraffur.isEmpty() ? -1 : -101;
        const std::int32_t p = polygonerzeugen(inzeichnung, farbe, 0);
        if (p > 0 && !schraffur.isEmpty())
            setschraffur(p, schraffur);
        stempeln(p);
    }

    // The hatch pattern of a pattern hatch: a pattern file named after the DXF pattern, one
    // family per pattern line (up to six); a file of that name with other lines gets a number.
    QString musterfuer(const Element &e)
    {
        TMBSchraffur muster;
        muster.masstab = 1; // the spacings are real lengths
        for (Schraffurfamilie &f : muster.familien) {
            f.richtung = 0;
            for (Schraffurlinie &l : f.linien)
                l = Schraffurlinie{};
        }
        const double faktor = einheitmm(m.einheiten);
        for (std::size_t k = 0; k < e.musterlinien.size() && k < 6; ++k) {
            const Musterlinie &l = e.musterlinien[k];
            Schraffurfamilie &f = muster.familien[k];
            double w = std::fmod(l.winkel, 180.0);
            if (w < 0)
                w += 180;
            f.richtung = std::int32_t(std::lround(w)) % 180;
            // the pattern file holds hundredths of a millimetre
            const double abstand = std::round(l.abstand * faktor * 100) / 100;
            if (!(abstand > 0) || !std::isfinite(abstand) || abstand > 1e6)
                continue;
            f.linien[0].aktiv = 1;
            f.linien[0].abstand = abstand;
            bool strich = false, punkt = false, luecke = false;
            for (double d : l.striche) {
                strich = strich || d > 0;
                punkt = punkt || d == 0;
                luecke = luecke || d < 0;
            }
            // line-style code minus 1: solid, dashed, dotted, dash-dotted
            f.linien[0].art = !luecke ? 0 : (strich && punkt ? 3 : (punkt ? 2 : 1));
        }
        QString basis = QString::fromStdString(e.muster);
        clrschraffurbezeichnung(basis);
        if (basis.trimmed().isEmpty())
            basis = QStringLiteral("DXF");
        for (int nummer = 1; nummer < 100; ++nummer) {
            QString name = nummer == 1 ? basis : basis + QStringLiteral("_%1").arg(nummer);
            const QString pfad = TMBSchraffur::dateifuer(name, TMBSchraffur::Zweck::Speichern);
            if (pfad.isEmpty())
                return {};
            if (auto v = muster_angelegt.find(name); v != muster_angelegt.end()) {
                if (gleichesmuster(v->second, muster))
                    return name;
                continue;
            }
            TMBSchraffur vorhanden;
            if (QFileInfo::exists(pfad)) {
                if (vorhanden.laden(name) && gleichesmuster(vorhanden, muster)) {
                    muster_angelegt.emplace(name, muster);
                    return name;
                }
                continue;
            }
            muster.name = name;
            if (!muster.speichern())
                return {};
            neuedateien.push_back(pfad);
            muster_angelegt.emplace(name, muster);
            return name;
        }
        return {};
    }
    // Whether two patterns draw the same: their families with active lines, in order.
    static bool gleichesmuster(const TMBSchraffur &a, const TMBSchraffur &b)
    {
        if (a.masstab != b.masstab)
            return false;
        auto aktive = [](const TMBSchraffur &m) {
            std::vector<const Schraffurfamilie *> v;
            for (const Schraffurfamilie &f : m.familien)
                for (const Schraffurlinie &l : f.linien)
                    if (l.aktiv != 0) {
                        v.push_back(&f);
                        break;
                    }
            return v;
        };
        const auto fa = aktive(a), fb = aktive(b);
        if (fa.size() != fb.size())
            return false;
        for (std::size_t f = 0; f < fa.size(); ++f) {
            if ((fa[f]->richtung - fb[f]->richtung) % 180 != 0)
                return false;
            for (int j = 0; j < 5; ++j) {
                const Schraffurlinie &x = fa[f]->linien[j], &y = fb[f]->linien[j];
                if (x.aktiv != y.aktiv || (x.aktiv && (x.art != y.art || std::fabs(x.abstand - y.abstand) > 0.005)))
                    return false;
            }
        }
        return true;
    }

    // A polyline with widths: the filled outline of the widened path.
    void breitepolylinie(const Element &e, const Transform &t, std::int32_t farbe)
    {
        // the path's points with their widths, arcs divided
        std::vector<double> px, py, pw;
        const std::size_t n = e.x.size();
        const std::size_t segmente = e.geschlossen ? n : n - 1;
        std::vector<double> bx, by;
        // a run of segments without width is a line, as other programs draw it (an arrow's
        // shaft before its widened tip): made before the area, which takes the area's style
        std::vector<double> zx, zy;
        const auto linie = [&] {
            if (zx.size() >= 2 && punkteablegen(zx, zy, t))
                stempeln(polygonerzeugen(inzeichnung, farbe, 0));
            zx.clear(), zy.clear();
        };
        for (std::size_t i = 0; i < segmente; ++i) {
            const std::size_t j = (i + 1) % n;
            const double w0 = e.breiten[2 * i], w1 = e.breiten[2 * i + 1];
            bx.clear(), by.clear();
            bulgepunkte(e.x[i], e.y[i], e.x[j], e.y[j], i < e.w.size() ? e.w[i] : 0, bx, by);
            bx.push_back(e.x[j]);
            by.push_back(e.y[j]);
            if (w0 == 0 && w1 == 0) {
                if (zx.empty())
                    zx.push_back(e.x[i]), zy.push_back(e.y[i]);
                zx.insert(zx.end(), bx.begin(), bx.end());
                zy.insert(zy.end(), by.begin(), by.end());
            } else {
                linie();
            }
            // where the width jumps at a vertex the outline steps there: the point twice
            if (px.empty() || px.back() != e.x[i] || py.back() != e.y[i] || pw.back() != w0)
                px.push_back(e.x[i]), py.push_back(e.y[i]), pw.push_back(w0);
            double laenge = 0;
            std::vector<double> teil;
            double vx = e.x[i], vy = e.y[i];
            for (std::size_t k = 0; k < bx.size(); ++k) {
                laenge += std::hypot(bx[k] - vx, by[k] - vy);
                teil.push_back(laenge);
                vx = bx[k], vy = by[k];
            }
            for (std::size_t k = 0; k < bx.size(); ++k) {
                px.push_back(bx[k]), py.push_back(by[k]);
                pw.push_back(laenge > 0 ? w0 + (w1 - w0) * teil[k] / laenge : w1);
            }
        }
        linie();
        // A closed path is a band between two rings, unless its sides meet where its width is
        // 0: its outline then runs once round from there, as an open path's does.
        bool ring = e.geschlossen;
        if (ring) {
            const auto null = std::find(pw.begin(), pw.end(), 0.0);
            if (null != pw.end()) {
                const std::ptrdiff_t k = null - pw.begin();
                for (std::vector<double> *v : {&px, &py, &pw}) {
                    std::rotate(v->begin(), v->begin() + k, v->end());
                    v->push_back(v->front());
                }
                ring = false;
            } else if (px.size() > 1 && px.back() == px[0] && py.back() == py[0]) {
                px.pop_back(), py.pop_back(), pw.pop_back();
            }
        }
        const std::size_t m = px.size();
        if (m < 2)
            return;
        // left and right of every point: the mitre of the normals of the segments at it
        std::vector<double> lx(m), ly(m), rx(m), ry(m);
        auto normale = [&](std::size_t a, std::size_t b, double &nx, double &ny) {
            const double dx = px[b] - px[a], dy = py[b] - py[a], l = std::hypot(dx, dy);
            if (l == 0)
                return false;
            nx = -dy / l, ny = dx / l;
            return true;
        };
        for (std::size_t k = 0; k < m; ++k) {
            double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
            const bool vorher = (k > 0 || ring) && normale(k > 0 ? k - 1 : m - 1, k, n1x, n1y);
            const bool nachher = (k + 1 < m || ring) && normale(k, (k + 1) % m, n2x, n2y);
            double nx = 0, ny = 0, f = 1;
            if (vorher && nachher) {
                nx = n1x + n2x, ny = n1y + n2y;
                const double l = std::hypot(nx, ny);
                if (l < 1e-9) {
                    nx = n2x, ny = n2y;
                } else {
                    nx /= l, ny /= l;
                    f = 1 / std::max(0.25, nx * n2x + ny * n2y);
                }
            } else if (vorher) {
                nx = n1x, ny = n1y;
            } else if (nachher) {
                nx = n2x, ny = n2y;
            }
            const double h = pw[k] / 2 * f;
            lx[k] = px[k] + nx * h, ly[k] = py[k] + ny * h;
            rx[k] = px[k] - nx * h, ry[k] = py[k] - ny * h;
        }
        std::vector<std::vector<double>> xs, ys;
        if (ring) {
            xs = {lx, std::vector<double>(rx.rbegin(), rx.rend())};
            ys = {ly, std::vector<double>(ry.rbegin(), ry.rend())};
        } else {
            std::vector<double> ux = lx, uy = ly;
            ux.insert(ux.end(), rx.rbegin(), rx.rend());
            uy.insert(uy.end(), ry.rbegin(), ry.rend());
            xs = {ux};
            ys = {uy};
        }
        flaecheanlegen(xs, ys, t, farbe, QString());
    }

    // A text placed as the file means it: the drawing's texts stand by the top left corner of
    // their first line's cell, so the anchor of the file (baseline, bottom, middle, top; left,
    // centre, right; aligned or fitted between two points) is moved there.
    void textanlegen(const Element &e, const Transform &t, std::int32_t farbe)
    {
        QStringList zeilen = e.text.split(QLatin1Char('\n'));
        QStringList stilzeilen = e.stile.split(QLatin1Char('\n'));
        // a frame no drawing could hold counts as none, as a damaged one does
        const bool rahmen = e.rahmenbreite > 0 && endlich(e.rahmenbreite);
        // the face the text's codes give it, else its style's
        const auto stilschrift = m.stilschriften.find(e.textstil);
        const QString schrift = !e.schrift.isEmpty() ? e.schrift
                                : stilschrift != m.stilschriften.end() ? stilschrift->second
                                                                        : grundschrift();
        if (rahmen && e.hoehe > 0 && !e.zwischenpunkten)
            umbrechen(zeilen, stilzeilen, e.rahmenbreite / e.hoehe, 256, schrift); // one more shows the rest
        // a line longer than the drawing keeps goes on in the next one, so that the text saved
        // is the text shown
        const bool ganz = langezeilenbrechen(zeilen, stilzeilen, 255);
        const int n = int(zeilen.size());
        // what the frame broke past the lines a text keeps is gone: a text of blanks alone would
        // stand invisible, and its export read back would make nothing of it
        if (std::all_of(zeilen.begin(), zeilen.begin() + n, [](const QString &z) { return z.trimmed().isEmpty(); }))
            return;
        const auto grund = m.textstile.find(e.textstil);
        const int grundstil = (grund == m.textstile.end() ? 0 : grund->second)
                              | (e.stilneigung && m.schraegestile.count(e.textstil) ? kKursiv : 0)
                              | (e.hintergrund >= 0 ? kHinterlegt : 0);
        for (int i = 0; i < n; ++i) {
            textzeilen[i + 1] = zeilen[i];
            QString st = i < stilzeilen.size() ? stilzeilen[i] : QString();
            st = st.leftJustified(zeilen[i].size(), QLatin1Char('0'), true);
            for (QChar &c : st)
                c = stilzeichen(std::uint8_t(stilcode(c) | grundstil));
            textzeilenstile[i + 1] = st;
        }
        double breite1 = 0; // the widest line at height 1
        for (int i = 0; i < n; ++i)
            breite1 = std::max(breite1, zeilenbreite(zeilen[i], schrift));
        double h = e.hoehe, winkel = e.winkel, ax = e.cx, ay = e.cy;
        int ausrichtung = e.ausrichtung;
        // a multi-line text's lines align in its frame as in the drawing's text box
        double kastenbreite = rahmen ? e.rahmenbreite : breite1 * h;
        if (!rahmen && t.mass() > 0 && laenge(1.0) > 0) {
            // the box as the text keeps it, so that its export (the anchor from the kept box)
            // read back stands where it stood
            kastenbreite = gehaltenebreite(kastenbreite * t.mass(), laenge(1.0)) / t.mass();
        }
        if (e.zwischenpunkten) {
            const double dx = e.ex - e.cx, dy = e.ey - e.cy, d = std::hypot(dx, dy);
            winkel = std::atan2(dy, dx) * 180.0 / M_PI;
            if (e.anpassen && breite1 > 0) {
                h = d / breite1; // aligned: the height fills the run
                kastenbreite = d;
                ausrichtung = 0;
            } else {
                kastenbreite = d; // fit: the height stays, the text stands in the middle of the run
                ausrichtung = 1;
            }
        }
        // the other program's usual spacing is the drawing's 100 %
        const int abstand = std::clamp(int(std::lround(e.textabstand * 100)), 25, 255);
        const double vorschub = 1.1 * 1.38 * h * abstand / 100.0;
        const double aufstieg = textaufstieg(schrift), abstieg = textabstieg(schrift);
        double oben = aufstieg * h; // from the anchor up to the cell's top
        switch (e.vertikal) {
        case 1: oben = (aufstieg + abstieg) * h; break;
        case 2: oben = aufstieg * h - h / 2; break;
        case 3:
        case 4: oben = textoberkante(h, schrift); break;
        case 5: oben = textoberkante(h, schrift) + ((n - 1) * vorschub + h) / 2; break;
        case 6: oben = aufstieg * h + (n - 1) * vorschub; break;
        default: break;
        }
        double links = 0;
        if (!e.zwischenpunkten)
            links = e.ausrichtung == 1 ? -kastenbreite / 2 : (e.ausrichtung == 2 ? -kastenbreite : 0);
        double x, y;
        textecke(ax, ay, links, oben, winkel, x, y);
        t.anwenden(x, y);
        if (!endlich(x) || !endlich(y) || !endlich(h))
            return;
        double X, Y;
        nachzeichnung(x, y, X, Y);
        const float hoehe = float(laenge(h * t.mass()));
        // a height the text cannot hold (below float's range, 1e-50 say) would stand as 0, which
        // no file's text has and which its export read back refuses
        if (!(hoehe > 0))
            return;
        gekuerztetexte += !ganz;
        stempeln(texterzeugen(inzeichnung, schrift, std::uint8_t(n), X, Y, float(laenge(kastenbreite * t.mass())),
                              hoehe, float(winkel + t.winkel()), std::uint8_t(ausrichtung), farbe,
                              e.hintergrund >= 0 ? e.hintergrund : 0, 0, 0, 0, std::uint8_t(abstand == 100 ? 0 : abstand)));
    }

    // A multi-line text's lines broken at blanks where they run past its frame (rahmen, at
    // height 1), as the other program shows the paragraph; a word wider than the frame stands
    // on a line of its own. The style characters are broken with their characters. Stops at
    // hoechstens lines, which is all a text keeps.
    static void umbrechen(QStringList &zeilen, QStringList &stilzeilen, double rahmen, qsizetype hoechstens,
                          const QString &schrift)
    {
        QStringList aus, stilaus;
        std::vector<qsizetype> blanks;
        for (qsizetype i = 0; i < zeilen.size() && aus.size() < hoechstens; ++i) {
            const QString &z = zeilen[i];
            const QString st = i < stilzeilen.size() ? stilzeilen[i] : QString();
            const auto zeile = [&](qsizetype von, qsizetype bis) {
                aus.push_back(z.mid(von, bis - von));
                stilaus.push_back(st.mid(von, bis - von));
            };
            blanks.clear(); // where a line may end, the line's end last
            for (qsizetype k = 0; k < z.size(); ++k)
                if (z[k] == QLatin1Char(' '))
                    blanks.push_back(k);
            blanks.push_back(z.size());
            // A line grows from anfang to the last blank before which it fits. Its width grows
            // with every word, so that blank is searched for, not walked to: measuring every
            // prefix cost a paragraph's length squared (minutes for 200 KB in a wide frame).
            qsizetype anfang = 0;
            std::size_t b = 0; // the first blank at or after anfang
            while (b < blanks.size() && aus.size() < hoechstens) {
                const auto passtbis = [&](std::size_t j) {
                    return zeilenbreite(z.mid(anfang, blanks[j] - anfang), schrift) <= rahmen;
                };
                // the first blank j from b on before which the line no longer fits
                std::size_t gut = b, j = b;
                if (passtbis(b)) {
                    std::size_t schritt = 1;
                    j = blanks.size();
                    for (std::size_t k = b + 1; k < blanks.size(); k = gut + (schritt *= 2)) {
                        if (!passtbis(k)) {
                            j = k;
                            break;
                        }
                        gut = k;
                    }
                    for (std::size_t hi = std::min(j, blanks.size()); gut + 1 < hi;) {
                        const std::size_t mitte = gut + (hi - gut) / 2;
                        (passtbis(mitte) ? gut : hi) = mitte;
                        j = hi;
                    }
                    if (j == blanks.size())
                        break; // the rest fits
                }
                const qsizetype k = blanks[j];
                if (j > b && blanks[gut] > anfang) {
                    zeile(anfang, blanks[gut]); // and the rest up to k is measured again
                    anfang = blanks[gut] + 1;
                    b = gut + 1;
                } else {
                    zeile(anfang, k); // one word wider than the frame
                    anfang = k + 1;
                    b = j + 1;
                }
            }
            if (anfang <= z.size() && aus.size() < hoechstens)
                zeile(anfang, z.size());
        }
        zeilen = aus;
        stilzeilen = stilaus;
    }

    // Whether the file's spline is a curve as our splines and Bézier curves draw it: of degree
    // 2 over evenly spaced knots, clamped at both ends, its last control point doubled, not
    // weighted (the export writes them so).
    static bool eigenekurve(const Element &e)
    {
        const std::size_t n = e.x.size();
        if (e.grad != 2 || n < 3 || e.w.size() != n + 3 || e.x[n - 1] != e.x[n - 2] || e.y[n - 1] != e.y[n - 2])
            return false;
        for (double g : e.breiten)
            if (g != e.breiten[0])
                return false;
        const std::vector<double> &u = e.w;
        if (u[0] != u[1] || u[1] != u[2] || u[n] != u[n + 1] || u[n + 1] != u[n + 2] || !(u[2] < u[n]))
            return false;
        const double schritt = (u[n] - u[2]) / double(n - 2);
        for (std::size_t i = 3; i <= n; ++i)
            if (std::fabs(u[i] - (u[2] + schritt * double(i - 2))) > 1e-9 * (u[n] - u[2]))
                return false;
        return true;
    }

    // The points of the file's spline (degree, knots, weights) along its whole run, 16 to each
    // knot span (one for a degree of 1), into xs/ys; false when its knots make no curve or its
    // degree is above what is sampled.
    static bool kurveabtasten(const Element &e, std::vector<double> &xs, std::vector<double> &ys)
    {
        const std::size_t n = e.x.size();
        const std::vector<double> &u = e.w;
        if (e.grad < 1 || e.grad > kHoechsterGrad || std::size_t(e.grad) >= n || u.size() != n + std::size_t(e.grad) + 1)
            return false;
        const std::size_t p = std::size_t(e.grad);
        for (std::size_t i = 0; i < u.size(); ++i)
            if (!std::isfinite(u[i]) || (i > 0 && u[i] < u[i - 1]))
                return false;
        if (!(u[p] < u[n]))
            return false;
        const bool gewichtet = e.breiten.size() == n;
        for (double g : e.breiten)
            if (gewichtet && !(g > 0 && std::isfinite(g)))
                return false;
        std::size_t spannen = 0;
        for (std::size_t k = p; k < n; ++k)
            spannen += u[k] < u[k + 1];
        const std::size_t teile = p == 1 ? 1 : std::clamp<std::size_t>((kHoechstePunkte - 1) / spannen, 1, 16);
        const auto punkt = [&](std::size_t k, double t) {
            double x = 0, y = 0;
            splinepunkt(p, u, e.x, e.y, gewichtet ? &e.breiten : nullptr, k, t, x, y);
            xs.push_back(x);
            ys.push_back(y);
        };
        std::size_t letzte = p;
        for (std::size_t k = p; k < n; ++k) {
            if (!(u[k] < u[k + 1]))
                continue;
            for (std::size_t j = 0; j < teile; ++j)
                punkt(k, u[k] + (u[k + 1] - u[k]) * double(j) / double(teile));
            letzte = k;
        }
        punkt(letzte, u[n]);
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                return false;
        return xs.size() >= 2;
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
            if (!weiter)
                continue;
            const std::size_t j = (i + 1) % n;
            bulgepunkte(e.x[i], e.y[i], e.x[j], e.y[j], w, xs, ys);
        }
        if (e.geschlossen && n >= 2 && e.art == Element::Polylinie) {
            xs.push_back(e.x[0]);
            ys.push_back(e.y[0]);
        }
    }

public:
    // Blocks inserting themselves many times would multiply without end.
    bool gekappt = false;
    // texts with more lines than a text keeps, the rest left off
    std::size_t gekuerztetexte = 0;

private:
    const Modell &m;
    bool neueebenen;
    int benannt = 0;
    int planteilversatzvorher = 0;
    std::uint8_t geaendertvorher = 0;
    bool begonnen = false;
    std::int32_t anfang = 0;
    std::vector<Ebenenstand> neue;
    int ueberzaehlig = 0;
    std::vector<Element> spaeter;
    std::map<std::string, int> ebenen;
    std::map<std::string, int> stile;
    mutable std::map<std::pair<std::string, int>, bool> gueltigeinfuegungen;
    std::int32_t angelegt = 0;
    // the hatch patterns this import chose, by name, and the files it wrote for them
    std::map<QString, TMBSchraffur> muster_angelegt;
    std::vector<QString> neuedateien;
    // the last entity's layer, colour layer, line type and weight: a file repeats them
    std::string letzteebene, farbenebene, stilname, strichebene = std::string(1, '\0'), ebenentyp;
    int ebenenbreite = -1;
    int letzteebenennummer = 0;
    std::int32_t ebenenfarbe = 0;
    bool stilbekannt = false;
    int stilnummer = 0;
    int stiftbreite = -1;
    std::uint8_t stiftnummer = 0;
};


} // namespace

namespace {

// The per-position arrays take the objects a file of that size will most likely give at
// once instead of growing step by step (capacity only: nothing is touched before it is used).
void platzschaffen(qint64 groesse)
{
    constexpr qint64 kBytesJeObjekt = 150; // a line as other programs write it takes more
    const std::size_t n = std::size_t(objektanzahl) + std::size_t(groesse / kBytesJeObjekt) + 2;
    // Without copying the pages of marks that are zero throughout, which would hold memory then.
    positionsfelder([n](auto &v) { zd::nullreservieren(v, n); });
}

// What the import left, in one sentence: the kinds with their counts, and the paper space.
QString nichtuebernommen(const Modell &m, std::size_t gekuerztetexte)
{
    QStringList teile;
    for (const auto &[typ, n] : m.ausgelassen)
        teile << QStringLiteral("%1 × %2").arg(n).arg(zd::cp1252ToString(typ.data(), qsizetype(typ.size())));
    if (m.papierbereich > 0)
        teile << (m.papierbereich == 1 ? QStringLiteral("1 Objekt des Papierbereichs")
                                       : QStringLiteral("%1 Objekte des Papierbereichs").arg(m.papierbereich));
    QString aus;
    if (!teile.isEmpty())
        aus = QStringLiteral("Nicht übernommen wurden: %1.").arg(teile.join(QStringLiteral(", ")));
    if (m.gekuerzt > 0) {
        if (!aus.isEmpty())
            aus += QLatin1Char(' ');
        const qulonglong mib = kTexthoechstlaenge >> 20;
        aus += m.gekuerzt == 1
                   ? QStringLiteral("Ein Text, länger als %1 MiB, wurde dort abgeschnitten.").arg(mib)
                   : QStringLiteral("%1 Texte, länger als %2 MiB, wurden dort abgeschnitten.").arg(m.gekuerzt).arg(mib);
    }
    if (gekuerztetexte > 0) {
        if (!aus.isEmpty())
            aus += QLatin1Char(' ');
        aus += gekuerztetexte == 1
                   ? QStringLiteral("Ein Text war länger, als ein Text der Zeichnung fasst (255 Zeilen zu 255 Zeichen), "
                                    "und wurde gekürzt.")
                   : QStringLiteral("%1 Texte waren länger, als ein Text der Zeichnung fasst (255 Zeilen zu 255 "
                                    "Zeichen), und wurden gekürzt.").arg(gekuerztetexte);
    }
    return aus;
}

Dxfergebnis einlesen(const Dxfquelle &quelle, qint64 groesse, bool neueebenen, const Dxflesart &art)
{
    platzschaffen(groesse);
    Dxfergebnis r;
    Modell m;
    // the current attributes the creators read come back, also on an early return
    const zd::Wertesicherung attribute(aktivesplanteil, aktivefolie, aktuellerstift, aktuellerlinienstil, gruppenname);
    Anleger anleger(m, neueebenen);
    // A large file shows the gauge by the bytes read; Esc there takes everything back. The
    // source may be read on another thread: the count is atomic, the gauge is served here.
    const bool gauge = groesse >= kGaugeab;
    struct Abbruch {};
    struct Gauge {
        bool an;
        ~Gauge()
        {
            if (an)
                zeichnungsdateidienste().fortschritt(QString(), 0);
        }
    } anzeige{gauge};
    // Esc counts while an import runs, as while a drawing is read
    const zd::Wertesicherung importlaeuft(mbaimportaktiv);
    if (gauge) {
        mbaimportaktiv = 1;
        zeichnungsdateidienste().fortschritt(QStringLiteral("  DXF-Datei importieren... "), 0);
    }
    int prozent = 0;
    Dxflesart lesart = art;
    if (gauge)
        lesart.fortschritt = [&](std::uint64_t bytes) {
            const int p = int(std::min<std::uint64_t>(100, bytes * 100 / std::uint64_t(groesse)));
            if (p != prozent) {
                prozent = p;
                if (zeichnungsdateidienste().ladefortschritt(p) != 0)
                    throw Abbruch{};
            }
        };
    bool ok = false;
    try {
        ok = dxfzerlegen(quelle, m, [&](const Element &e) { anleger.aufnehmen(e); }, r.fehler, lesart);
        if (ok && lesart.fortschritt)
            lesart.fortschritt(std::uint64_t(groesse)); // the rest after the last portion
    } catch (const Abbruch &) {
        anleger.zuruecknehmen();
        r.fehler = QStringLiteral("Der DXF-Import wurde abgebrochen; die Zeichnung ist unverändert.");
        return r;
    }
    if (!ok || !anleger.abschliessen(r.fehler)) {
        anleger.zuruecknehmen();
        return r;
    }
    r.objekte = anleger.objekte();
    r.ok = r.objekte > 0;
    if (anleger.gekappt)
        r.fehler = QStringLiteral("Die Blöcke der DXF-Datei fügen sich zu oft ineinander ein; nach %1 Objekten "
                                  "wurden keine weiteren Blöcke übernommen.").arg(kHoechsteObjekte);
    if (!r.ok) {
        anleger.zuruecknehmen();
        r.fehler = QStringLiteral("Die DXF-Datei enthält keine Objekte, die übernommen werden können.");
    }
    r.hinweis = nichtuebernommen(m, anleger.gekuerztetexte);
    return r;
}

} // namespace

namespace {

constexpr char kBinaerkennung[] = "AutoCAD Binary DXF\r\n\x1a";

// The type of a binary DXF value by its group code.
enum class Werttyp { Text, Zahl, Ganz16, Ganz32, Ganz64, Wahr, Block };

Werttyp werttyp(int c)
{
    if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469)
        || (c >= 1010 && c <= 1059))
        return Werttyp::Zahl;
    if ((c >= 60 && c <= 79) || (c >= 170 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389)
        || (c >= 400 && c <= 409) || (c >= 1060 && c <= 1070))
        return Werttyp::Ganz16;
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
        return Werttyp::Ganz32;
    if (c >= 160 && c <= 169)
        return Werttyp::Ganz64;
    if (c >= 290 && c <= 299)
        return Werttyp::Wahr;
    if ((c >= 310 && c <= 319) || c == 1004)
        return Werttyp::Block;
    return Werttyp::Text;
}

// A binary DXF as the ASCII DXF of the same pairs; false when it ends inside a pair.
bool binaeralstext(const QByteArray &d, QByteArray &text)
{
    const std::size_t kopf = sizeof kBinaerkennung; // with its closing NUL
    const auto *b = reinterpret_cast<const unsigned char *>(d.constData());
    const std::size_t n = std::size_t(d.size());
    std::size_t i = kopf;
    // R12 files give codes in one byte (255 before a two-byte one), later ones in two
    const bool einbyte = n > i + 1 && b[i] == 0 && b[i + 1] != 0;
    auto lesen = [&](std::size_t k, auto &wert) {
        if (i + k > n)
            return false;
        std::memcpy(&wert, b + i, k);
        i += k;
        return true;
    };
    text.reserve(qsizetype(n * 2));
    char zahl[40];
    while (i < n) {
        int code = 0;
        if (einbyte) {
            const int c = b[i++];
            if (c == 255) {
                std::int16_t c16 = 0;
                if (!lesen(2, c16))
                    return false;
                code = qFromLittleEndian(c16);
            } else {
                code = c;
            }
        } else {
            std::int16_t c16 = 0;
            if (!lesen(2, c16))
                return false;
            code = qFromLittleEndian(c16);
        }
        text += QByteArray::number(code);
        text += '\n';
        switch (werttyp(code)) {
        case Werttyp::Text: {
            const void *ende = std::memchr(b + i, 0, n - i);
            if (!ende)
                return false;
            const std::size_t l = std::size_t(static_cast<const unsigned char *>(ende) - (b + i));
            text.append(reinterpret_cast<const char *>(b + i), qsizetype(l));
            i += l + 1;
            break;
        }
        case Werttyp::Zahl: {
            double v = 0;
            if (!lesen(8, v))
                return false;
            v = qFromLittleEndian(v);
            const auto r = std::to_chars(zahl, zahl + sizeof zahl, v);
            text.append(zahl, qsizetype(r.ptr - zahl));
            break;
        }
        case Werttyp::Ganz16: {
            std::int16_t v = 0;
            if (!lesen(2, v))
                return false;
            text += QByteArray::number(qFromLittleEndian(v));
            break;
        }
        case Werttyp::Ganz32: {
            std::int32_t v = 0;
            if (!lesen(4, v))
                return false;
            text += QByteArray::number(qFromLittleEndian(v));
            break;
        }
        case Werttyp::Ganz64: {
            qint64 v = 0;
            if (!lesen(8, v))
                return false;
            text += QByteArray::number(qFromLittleEndian(v));
            break;
        }
        case Werttyp::Wahr: {
            std::uint8_t v = 0;
            if (!lesen(1, v))
                return false;
            text += QByteArray::number(v);
            break;
        }
        case Werttyp::Block: {
            std::uint8_t l = 0;
            if (!lesen(1, l) || i + l > n)
                return false;
            text += QByteArray(reinterpret_cast<const char *>(b + i), l).toHex().toUpper();
            i += l;
            break;
        }
        }
        text += '\n';
    }
    return true;
}

} // namespace

bool dxfbinaer(const QByteArray &anfang) { return anfang.startsWith(QByteArray(kBinaerkennung, sizeof kBinaerkennung)); }

Dxfergebnis dxfeinlesen(const QByteArray &daten, bool neueebenen, const Dxflesart &art)
{
    if (dxfbinaer(daten.left(32))) {
        QByteArray text;
        if (!binaeralstext(daten, text)) {
            Dxfergebnis r;
            r.fehler = QStringLiteral("Die DXF-Datei ist unvollständig (das Dateiende \"EOF\" fehlt).");
            return r;
        }
        return dxfeinlesen(text, neueebenen, art);
    }
    qint64 gelesen = 0;
    return einlesen(
        [&](char *ziel, qint64 max) {
            const qint64 n = std::min<qint64>(max, daten.size() - gelesen);
            std::memcpy(ziel, daten.constData() + gelesen, std::size_t(n));
            gelesen += n;
            return n;
        },
        daten.size(), neueebenen, art);
}

Dxfergebnis dxfeinlesen(const QString &pfad, bool neueebenen, const Dxflesart &art)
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
    if (dxfbinaer(f.peek(32))) {
        QByteArray text;
        if (!binaeralstext(f.readAll(), text)) {
            r.fehler = QStringLiteral("Die DXF-Datei ist unvollständig (das Dateiende \"EOF\" fehlt).");
            return r;
        }
        return dxfeinlesen(text, neueebenen, art);
    }
    return einlesen([&](char *ziel, qint64 max) { return f.read(ziel, max); }, info.size(), neueebenen, art);
}
