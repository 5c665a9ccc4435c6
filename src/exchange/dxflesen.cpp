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
#include "exchange/dxfzerleger.h"
#include "platform/cp1252.h"
#include "core/wertesicherung.h"


#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zd::dxf;

constexpr int kHoechsteTiefe = 16;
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
        const int ebene = ebenevon(e.ebene);
        if (ebene == 0)
            return; // past the layers the drawing can take: only counted
        if (!begonnen) {
            begonnen = true;
            undoschritt();
            anfang = objektanzahl + 1;
        }
        element(e, Transform{}, 0, 0, std::uint8_t(ebene));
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
        for (const Ebenenstand &s : neue) {
            planteilnamen[s.ebene] = s.name;
            foliennamen[s.ebene][1] = s.folie;
            planteilsichtbar[s.ebene] = s.sichtbar;
            planteilfolien[s.ebene] = s.folien;
        }
        neue.clear();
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

    struct Ebenenstand {
        int ebene;
        QString name, folie;
        std::uint8_t sichtbar, folien;
    };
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
                planteilnamen[l] = n.empty() ? QStringLiteral("Ebene %1").arg(l) : zd::cp1252ToString(n.data(), qsizetype(n.size()));
                if (foliennamen[l][1].isEmpty())
                    foliennamen[l][1] = QStringLiteral("Unterebene 1");
                planteilsichtbar[l] = 1;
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

    std::int32_t farbevon(const Element &e, std::int32_t blockfarbe)
    {
        if (e.farbe == kVonBlock)
            return blockfarbe;
        if (e.farbe == kVonEbene) {
            if (e.ebene != farbenebene) {
                auto it = m.ebenenfarben.find(e.ebene);
                farbenebene = e.ebene;
                ebenenfarbe = it == m.ebenenfarben.end() ? 0 : it->second;
            }
            return ebenenfarbe;
        }
        return e.farbe;
    }
    void attributesetzen(const Element &e, std::uint8_t ebene)
    {
        aktivesplanteil = ebene;
        aktivefolie = 1;
        if (!stilbekannt || e.linientyp != stilname) {
            auto [stil, neu] = stile.try_emplace(e.linientyp, 0);
            if (neu)
                stil->second = linienstilvon(e.linientyp);
            stilname = e.linientyp;
            stilnummer = stil->second;
            stilbekannt = true;
        }
        aktuellerlinienstil = std::int16_t(stilnummer);
        if (e.breite != stiftbreite) {
            stiftbreite = e.breite;
            stiftnummer = 0;
            if (e.breite > 0)
                stiftbreitezuordnen(e.breite / 100.0, stiftnummer);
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

    void element(const Element &e, const Transform &t, int tiefe, std::int32_t blockfarbe, std::uint8_t ebene)
    {
        attributesetzen(e, ebene);
        const std::int32_t farbe = farbevon(e, blockfarbe);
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
                    element(k, gesamt, tiefe + 1, farbe, ebene);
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
    // the last entity's layer, colour layer, line type and weight: a file repeats them
    std::string letzteebene, farbenebene, stilname;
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
    positionsfelder([n](auto &v) {
        if (v.capacity() < n)
            v.reserve(n);
    });
}

Dxfergebnis einlesen(const Dxfquelle &quelle, qint64 groesse, bool neueebenen, const Dxflesart &art)
{
    platzschaffen(groesse);
    Dxfergebnis r;
    Modell m;
    // the current attributes the creators read come back, also on an early return
    const zd::Wertesicherung attribute(aktivesplanteil, aktivefolie, aktuellerstift, aktuellerlinienstil, gruppenname);
    Anleger anleger(m, neueebenen);
    const bool gelesen = dxfzerlegen(quelle, m, [&](const Element &e) { anleger.aufnehmen(e); }, r.fehler, art);
    if (!gelesen || !anleger.abschliessen(r.fehler)) {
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
    return r;
}

} // namespace

Dxfergebnis dxfeinlesen(const QByteArray &daten, bool neueebenen, const Dxflesart &art)
{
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
    return einlesen([&](char *ziel, qint64 max) { return f.read(ziel, max); }, info.size(), neueebenen, art);
}
