#include "render/objektrenderer.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/elemente.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/kurvenausdehnung.h"
#include "core/nebeneinander.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/undo.h"
#include "render/bemassungrender.h"
#include "render/bildrender.h"
#include "render/boegen.h"
#include "render/darstellfilter.h"
#include "render/fenstertests.h"
#include "render/flaechen.h"
#include "render/kurven.h"
#include "render/linienenden.h"
#include "render/linienstile.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/textrender.h"
#include "render/textvorlauf.h"
#include "render/verlaufrender.h"

using zd::roundToInt;

bool schnelllinienaus = false;
bool einmaligzeichnen = false;

namespace {

struct Einheit {
    const char *name;
    std::uint8_t code;
    double faktor;
};
// Stored to these digits exactly; "Yard" takes code 7 and "Feet" 6.
constexpr Einheit kEinheiten[8] = {
    {"mm", 1, 1.0},          {"cm", 2, 0.1},        {"m", 3, 0.001},
    {"km", 4, 0.000001},     {"Inch", 5, 0.03937},  {"Yard", 7, 0.001094},
    {"Feet", 6, 0.0032786},  {"Miles", 8, 0.0000005399568},
};

// Everything one render needs besides the program-wide state.
struct Lauf {
    Leinwand *c;
    double vx, vy, zoom;
    double links, oben, rechts, unten;
    int breite, hoehe;
    double massstab;
    bool bildschirm, drucker, wmf;

    double px(double x) const { return (x - vx) / zoom; }
    double py(double y) const { return (y - vy) / zoom; }
};

// The work picture lives across renders and takes a target's size only when something
// transparent is drawn, so a redraw allocates only when that size changes.
Leinwand &arbeitsbild()
{
    static Leinwand bild(QSize(1, 1), zd::Pixelformat::Bit24);
    return bild;
}

bool gueltig(std::int32_t i)
{
    return i >= 1 && static_cast<std::size_t>(i) < objekttypen.size()
           && static_cast<std::size_t>(i) < poolindizes.size() && i <= listenende;
}

int transparenzregel(const Lauf &l, std::int32_t i, int t)
{
    if (l.bildschirm && ((getmarkiert(i) == 1 && markierungsfarbmodus < 3) || transparenzanzeigen == 0))
        return 0;
    if (l.wmf)
        return 0;
    return t;
}

void texturregel(std::int32_t i)
{
    const bool mark = (getmarkiert(i) == 1 && markierungsfarbmodus != 3)
                      || (getteilmarkiert(i) == 1 && rahmenanzeige == 1 && markierungsfarbmodus != 3);
    if (mark && !(keinemarkierungsfarbe || dwgexportaktiv || dwgexportflag || keineauswahlfarbe)) {
        objekttextur = 0;
    } else if (texturensichtbar == 1) {
        std::int16_t n = 0, d = 0;
        std::uint8_t g = 0;
        gettextur(i, n, g, d);
        objekttextur = static_cast<std::uint16_t>(n);
        objekttexturgroesse = g;
        objekttexturdrehung = d;
    } else {
        objekttextur = 0;
    }
}

struct Anzeige {
    std::int16_t stil;
    std::int32_t farbe;
    std::uint8_t stift;
};

Anzeige anzeige(const Lauf &l, std::int32_t i)
{
    Anzeige a{};
    if (l.bildschirm) {
        a.stil = gethilfslinienstil(i);
        a.farbe = getzeichenfarbe(i);
    } else {
        a.stil = getlinienstil(i);
        a.farbe = getanzeigefarbe(i);
    }
    a.stift = getstift(i);
    return a;
}

struct Flaeche {
    QString schraffur;
    std::uint8_t rand = 0;
    std::int32_t randfarbe = 0;
    std::uint8_t transparenz = 0;
};

// Fill and border of an arc, spline or Bézier area; R draws one call.
struct Nichts {
    void operator()() const {}
};

template <class R, class V = Nichts>
void flaechenregel(const Anzeige &a, const Flaeche &f, R zeichne, bool neuholen = false, V vorrand = {})
{
    if (a.stil >= 0) {
        zeichne(a.stil, a.farbe, QString(), 0, 0, std::uint8_t(0));
        return;
    }
    if (fuellungsichtbar(a.stil, f.schraffur))
        zeichne(a.stil, a.farbe, f.schraffur, 0, f.randfarbe, f.transparenz);
    if (f.rand == 1) {
        if (neuholen)
            vorrand();
        zeichne(static_cast<std::int16_t>(-a.stil), f.randfarbe, QString(), 0, f.randfarbe, f.transparenz);
    }
}

// Edges drawn there and back (the joint between an outline and its hole).
struct Kante {
    double x1, y1, x2, y2;
    int j;
    bool operator<(const Kante &o) const
    {
        if (x1 != o.x1) return x1 < o.x1;
        if (y1 != o.y1) return y1 < o.y1;
        if (x2 != o.x2) return x2 < o.x2;
        if (y2 != o.y2) return y2 < o.y2;
        return j < o.j;
    }
};

void ankerkanten(const double *punktex, const double *punktey, int n, std::vector<std::uint8_t> &anker)
{
    anker.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    if (n < 3 || ohneankerkanten(punktex, n))
        return;
    const auto umgekehrt = [punktex, punktey](int j, int k) {
        return punktex[k] == punktex[j + 1] && punktey[k] == punktey[j + 1] && punktex[k + 1] == punktex[j]
               && punktey[k + 1] == punktey[j];
    };
    // A small outline, as most are, compares its edges pairwise: no sorting.
    if (n <= 48) {
        for (int j = 1; j < n; ++j)
            for (int k = 1; k < n; ++k)
                if (k != j && umgekehrt(j, k)) {
                    anker[static_cast<std::size_t>(j)] = 1;
                    break;
                }
        return;
    }
    static std::vector<Kante> kanten;
    kanten.clear();
    for (int j = 1; j < n; ++j)
        kanten.push_back({punktex[j], punktey[j], punktex[j + 1], punktey[j + 1], j});
    std::sort(kanten.begin(), kanten.end());
    for (int j = 1; j < n; ++j) {
        const Kante gesucht{punktex[j + 1], punktey[j + 1], punktex[j], punktey[j], 0};
        auto it = std::lower_bound(kanten.begin(), kanten.end(), gesucht);
        for (; it != kanten.end() && it->x1 == gesucht.x1 && it->y1 == gesucht.y1 && it->x2 == gesucht.x2
               && it->y2 == gesucht.y2;
             ++it)
            if (it->j != j) {
                anker[static_cast<std::size_t>(j)] = 1;
                break;
            }
    }
}

// The edges 1 .. n-1 of the outline in the point buffers, those marked in weg left out, as
// liniezeichnen draws them one by one: where the canvas sets a chain of thin solid segments as
// it sets the same segments alone, each unbroken run goes to it as one polyline. False, with
// nothing drawn, where that does not hold.
bool umrisszug(Leinwand &c, std::uint8_t stift, std::int16_t stil, std::int32_t farbe, int n,
               const std::vector<std::uint8_t> &weg)
{
    // A marker start draws a point for an edge without length.
    if (stil != 1 || (stift >= 101 && stift <= 199) || (objektlinienanfang >= 21 && objektlinienanfang <= 29)
        || stiftbreitepixel(stift, stil) != 1)
        return false;
    if (c.stift().farbe != zd::zeichnen::farbe(farbe))
        zd::zeichnen::stiftfarbe(c, farbe);
    c.setStiftBreite(1);
    if (!c.zugWieEinzelstriche())
        return false;
    static QPolygon zug;
    zug.clear();
    const auto abgeben = [&c] {
        if (zug.size() >= 2)
            c.polyline(zug);
        zug.clear();
    };
    for (int j = 1; j < n; ++j) {
        if (weg[static_cast<std::size_t>(j)]) {
            abgeben();
            continue;
        }
        if (zug.isEmpty())
            zug << QPoint(roundToInt(punktex[j]), roundToInt(punktey[j]));
        zug << QPoint(roundToInt(punktex[j + 1]), roundToInt(punktey[j + 1]));
    }
    abgeben();
    return true;
}

void punkteumrechnen(const Lauf &l, int n)
{
    for (int k = 1; k <= n; ++k) {
        punktex[k] = l.px(punktex[k]);
        punktey[k] = l.py(punktey[k]);
    }
}

// Counts from the store are checked against the point buffers, so a damaged record ends
// its object instead of writing past them.
bool anzahlok(int n) { return n >= 0 && n <= punktpuffergroesse - 2; }

void linien(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    double x1, y1, x2, y2;
    getlinie(i, x1, y1, x2, y2);
    x1 = l.px(x1);
    y1 = l.py(y1);
    x2 = l.px(x2);
    y2 = l.py(y2);
    std::int16_t stil = gethilfslinienstil(i);
    const bool leitlinie = stil >= 60 && stil <= 69;
    if (!l.drucker && !leitlinie && !liniesichtbar(l.links, l.oben, l.rechts, l.unten, x1, y1, x2, y2))
        return;
    std::int32_t farbe;
    if (l.bildschirm) {
        farbe = getzeichenfarbe(i);
        if (markerpunkteanzeige == 1)
            farbe = 0xFFFFFF;
    } else {
        stil = getlinienstil(i);
        farbe = getanzeigefarbe(i);
    }
    const std::uint8_t stift = getstift(i);
    if (stil >= 60 && stil <= 69) {
        linieanrechteckschneiden(0, 0, l.breite, l.hoehe, x1, y1, x2, y2);
        liniezeichnen(c, 0, x1, y1, x2, y2, stil, farbe);
        return;
    }
    liniezeichnen(c, stift, x1, y1, x2, y2, stil, farbe);
    const std::uint8_t a = objektlinienanfang, e = objektlinienende;
    if ((a != 0 || e != 0) && !(a >= 20 && a <= 30))
        linienendenzeichnen(c, stift, x1, y1, x2, y2, a, e, farbe);
}

void boegen(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    double cx, cy;
    getbogen(i, cx, cy, radiusx, radiusy, startwinkel, endwinkel, achsenwinkel);
    cx = l.px(cx);
    cy = l.py(cy);
    radiusx /= l.zoom;
    radiusy /= l.zoom;
    if (!kreissichtbar(l.links, l.oben, l.rechts, l.unten, cx, cy, radiusx, radiusy))
        return;
    const Anzeige a = anzeige(l, i);
    Flaeche f;
    if (a.stil < 0) {
        getschraffur(i, f.schraffur);
        getschraffurdrehung(i, objektschraffurdrehung);
        f.rand = getmitrand(i);
        f.randfarbe = getrandanzeigefarbe(i);
        f.transparenz = static_cast<std::uint8_t>(transparenzregel(l, i, gettransparenz(i)));
        texturregel(i);
    }
    const float s = startwinkel, e = endwinkel, d = achsenwinkel;
    const double rx = radiusx, ry = radiusy;
    flaechenregel(a, f, [&](std::int16_t stil, std::int32_t farbe, const QString &h, std::uint8_t r,
                            std::int32_t rf, std::uint8_t t) {
        bogenzeichnen(c, a.stift, cx, cy, rx, ry, s, e, d, stil, farbe, h, r, rf, t);
    });
}

// The unit values a layer's unit replaces while one of its dimensions draws.
class Masseinheit {
public:
    ~Masseinheit()
    {
        einheit = m_einheit;
        einheitenname = m_name;
        einheitenfaktor = m_faktor;
        objektmassdarstellung = m_darstellung;
        objektmasseinheitanzeigen = m_anzeigen;
    }

private:
    const std::uint8_t m_einheit = einheit;
    const QString m_name = einheitenname;
    const double m_faktor = einheitenfaktor;
    const std::uint8_t m_darstellung = objektmassdarstellung;
    const std::uint8_t m_anzeigen = objektmasseinheitanzeigen;
};

struct Massaufruf {
    double x1, y1, x2, y2;
    std::uint8_t art = 0, stift = 0;
    std::int32_t farbe = 0;
    double massstab = 0;
};

// The dimension at i in the globals its routines read, its points in canvas pixels; false when
// it lies out of view. The caller keeps a Masseinheit around it.
bool bemassunglesen(const Lauf &l, std::int32_t i, Massaufruf &m)
{
    const std::uint8_t ebene = getplanteil(i);
    ebeneneinheitsetzen(ebene <= 250 ? planteileinheit[ebene] : 0);
    getbemassung(i, l.vx, l.vy, m.x1, m.y1, m.x2, m.y2, punkt3x, punkt3y, punkt4x, punkt4y, m.art);
    masstexthintergrund = getbemassunghintergrundfarbe(i);
    ebeneneinheitaktiv = 0;
    m.massstab = ebene <= 250 ? planteilmassstaebe[ebene] : 0.0;
    if (m.massstab == 0.0)
        m.massstab = l.massstab;
    objektmassstab = m.massstab;
    m.farbe = l.bildschirm ? getzeichenfarbe(i) : getanzeigefarbe(i);
    m.stift = getstift(i);
    massparameter1 = stiftbreiten[static_cast<std::uint8_t>(static_cast<std::int8_t>(m.stift))];
    massparameter2 = objektmasshilfslinienstift;
    m.x1 = l.px(m.x1);
    m.y1 = l.py(m.y1);
    m.x2 = l.px(m.x2);
    m.y2 = l.py(m.y2);
    punkt3x = l.px(punkt3x);
    punkt3y = l.py(punkt3y);
    if (m.art == 10) {
        punkt4x /= l.zoom;
        punkt4y /= l.zoom;
    } else {
        punkt4x = l.px(punkt4x);
        punkt4y = l.py(punkt4y);
    }
    bemassungspunkt5x /= l.zoom;
    bemassungspunkt5y /= l.zoom;
    return l.drucker || makrozeichnen == 1 || liniesichtbar(l.links, l.oben, l.rechts, l.unten, m.x1, m.y1, m.x2, m.y2)
           || liniesichtbar(l.links, l.oben, l.rechts, l.unten, punkt3x, punkt3y, punkt3x, punkt3y);
}

void bemassungen(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    const Masseinheit einheiten;
    try {
        Massaufruf m;
        if (!bemassunglesen(l, i, m))
            return;
        const auto rufe = [&](auto routine) {
            routine(c, m.art, m.x1, m.y1, m.x2, m.y2, punkt3x, punkt3y, punkt4x, punkt4y, m.stift, m.farbe, m.massstab,
                    l.zoom);
        };
        const std::uint8_t art = m.art;
        if (art <= 6)
            rufe(streckenbemassungzeichnen);
        else if (art <= 9)
            rufe(masspfeilbemassungzeichnen);
        else if (art == 10)
            rufe(winkelsymbolzeichnen);
        else if (art == 11)
            rufe(bogenlaengezeichnen);
        else if (art == 12 || art == 13) {
            kotenobjekt = getkoteohnebezug(i);
            rufe(kotezeichnen);
        } else if (art == 14)
            rufe(winkelbogenzeichnen);
    } catch (...) {
    }
}

void polygone(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    int n = polygonholen(i);
    if (!anzahlok(n))
        return;
    punkteumrechnen(l, n);
    if (makrozeichnen != 1 && !polygonsichtbar(l.links, l.oben, l.rechts, l.unten, punktex, punktey, n))
        return;
    const std::uint8_t anfang = objektlinienanfang, ende = objektlinienende;
    const Anzeige a = anzeige(l, i);
    Flaeche f;
    getschraffur(i, f.schraffur);
    f.rand = getmitrand(i);
    f.randfarbe = getrandanzeigefarbe(i);
    std::uint8_t t = gettransparenz(i);
    getschraffurdrehung(i, objektschraffurdrehung);
    const Renderkontext &k = renderkontext();
    const bool lochwerkzeug = werkzeug == wzLochschneiden && k.ankerlinienanzeigen();
    if (lochwerkzeug)
        f.rand = 1;
    t = static_cast<std::uint8_t>(transparenzregel(l, i, t));
    texturregel(i);

    static std::vector<std::uint8_t> anker;
    if (a.stil >= 0) {
        // Anchors shown are drawn as any edge.
        if (k.fkankerlinien() || lochwerkzeug)
            anker.assign(static_cast<std::size_t>(n) + 1, 0);
        else
            ankerkanten(punktex, punktey, n, anker);
        if (!umrisszug(c, a.stift, a.stil, a.farbe, n, anker))
            for (int j = 1; j < n; ++j) {
                if (anker[static_cast<std::size_t>(j)])
                    continue;
                const std::uint8_t zweifarbig = objektzweifarbig;
                liniezeichnen(c, a.stift, punktex[j], punktey[j], punktex[j + 1], punktey[j + 1], a.stil, a.farbe);
                objektzweifarbig = zweifarbig;
            }
        if ((anfang != 0 || ende != 0) && !(anfang >= 20 && anfang <= 30) && n >= 2) {
            linienendenzeichnen(c, a.stift, punktex[1], punktey[1], punktex[2], punktey[2], anfang, 0, a.farbe);
            linienendenzeichnen(c, a.stift, punktex[n - 1], punktey[n - 1], punktex[n], punktey[n], 0, ende,
                                a.farbe);
        }
        objektzweifarbig = 0;
        return;
    }
    if (fuellungsichtbar(a.stil, f.schraffur)) {
        punktanzahl = static_cast<std::uint16_t>(n);
        flaechefuellen(c, static_cast<std::uint16_t>(n), a.stift, a.stil, a.farbe, f.schraffur, 0, f.randfarbe, t);
        // The fill may have clipped the outline; the border follows the clipped one.
        if (anzahlok(punktanzahl))
            n = punktanzahl;
    }
    if (f.rand == 1) {
        if (lochwerkzeug)
            anker.assign(static_cast<std::size_t>(n) + 1, 0);
        else
            ankerkanten(punktex, punktey, n, anker);
        const std::int16_t randstil = static_cast<std::int16_t>(-a.stil);
        if (!umrisszug(c, a.stift, randstil, f.randfarbe, n, anker))
            for (int j = 1; j < n; ++j) {
                if (anker[static_cast<std::size_t>(j)])
                    continue;
                liniezeichnen(c, a.stift, punktex[j], punktey[j], punktex[j + 1], punktey[j + 1], randstil,
                              f.randfarbe);
            }
    }
}

void bilder(const Lauf &l, std::int32_t i)
{
    if (bildschirmrefresh != 0)
        return;
    double x[4], y[4];
    getbitmapeckpunkte(i, x[0], y[0], x[1], y[1], x[2], y[2]);
    for (int k = 0; k < 3; ++k) {
        x[k] = l.px(x[k]);
        y[k] = l.py(y[k]);
    }
    x[3] = x[2] + (x[1] - x[0]);
    y[3] = y[2] + (y[1] - y[0]);
    punkt3x = x[2];
    punkt3y = y[2];
    punkt4x = x[3];
    punkt4y = y[3];
    if (viereckausserhalb(1, l.links, l.oben, l.rechts, l.unten, x, y))
        return;
    QImage bild;
    std::uint8_t transparent = 0;
    bitmapzeichnenholen(i, bild, transparent);
    if (bild.isNull())
        return;
    bild = bild.convertToFormat(QImage::Format_RGB888);
    // Automatic transparency takes the bottom-left pixel.
    const std::int32_t schluessel = static_cast<std::int32_t>(zd::ausQColor(bild.pixelColor(0, bild.height() - 1)));
    bitmapzeichnen(*l.c, i, x[0], y[0], x[1], y[1], x[2], y[2], bild, transparent, schluessel);
}

void metafiles(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    QByteArray daten;
    double x[4], y[4];
    getmetafile(i, daten, x[0], y[0], x[1], y[1], x[2], y[2]);
    for (int k = 0; k < 3; ++k) {
        x[k] = l.px(x[k]);
        y[k] = l.py(y[k]);
    }
    x[3] = x[2] + (x[1] - x[0]);
    y[3] = y[2] + (y[1] - y[0]);
    punkt3x = x[2];
    punkt3y = y[2];
    punkt4x = x[3];
    punkt4y = y[3];
    if (viereckausserhalb(1, l.links, l.oben, l.rechts, l.unten, x, y))
        return;
    // An upright rectangle reaching beyond some 10^9 pixels has no width an int holds: such a
    // picture takes the turned one's way, through a bitmap of bounded size.
    const auto imbereich = [](double v) { return std::abs(v) < 1e9; };
    if (roundToInt(y[0]) == roundToInt(y[1]) && roundToInt(x[0]) == roundToInt(x[2]) && imbereich(x[0])
        && imbereich(x[1]) && imbereich(y[0]) && imbereich(y[2])) {
        const QRect ziel(QPoint(roundToInt(x[0]), roundToInt(y[0])), QPoint(roundToInt(x[1]), roundToInt(y[2])));
        if (l.bildschirm && getmarkiert(i) == 1) {
            const Renderkontext &k = renderkontext();
            Leinwand zwischen(QSize(std::max(1, k.flaechenbreite()), std::max(1, k.flaechenhoehe())),
                              zd::Pixelformat::Bit24);
            metafileabspielen(zwischen, daten, ziel);
            QImage bild = zwischen.bild();
            if (markierungsfarbmodus < 3)
                bitmapmarkierenhook(bild);
            // White stays transparent.
            QImage maske = bild.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor)
                               .convertToFormat(QImage::Format_Mono);
            QImage mitalpha = bild.convertToFormat(QImage::Format_ARGB32);
            mitalpha.setAlphaChannel(maske.convertToFormat(QImage::Format_Grayscale8));
            c.bildZeichnen(QRect(0, 0, bild.width(), bild.height()), mitalpha);
        } else {
            metafileabspielen(c, daten, ziel);
        }
        return;
    }
    try {
        const int w = std::min(roundToInt(std::hypot(x[1] - x[0], y[1] - y[0])), 3200);
        const int h = std::min(roundToInt(std::hypot(x[2] - x[0], y[2] - y[0])), 3200);
        if (w < 1 || h < 1)
            return;
        Leinwand zwischen(QSize(w, h), zd::Pixelformat::Bit24);
        zwischen.fuellen(QRect(0, 0, w, h), zd::rgbFarbe(255, 255, 255));
        metafileabspielen(zwischen, daten, QRect(0, 0, w, h));
        QImage bild = zwischen.bild();
        bitmapzeichnen(c, i, x[0], y[0], x[1], y[1], x[2], y[2], bild, 1, 0xFFFFFF);
    } catch (...) {
    }
}

void verlaeufe(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    const int n = polygonholen(i);
    if (!anzahlok(n))
        return;
    punkteumrechnen(l, n);
    objekttextur = 0;
    if (!polygonsichtbar(l.links, l.oben, l.rechts, l.unten, punktex, punktey, n))
        return;
    std::int32_t f1 = 0, f2 = 0;
    if (l.bildschirm)
        getzweifarbenanzeige(i, f1, f2);
    else
        getzweifarben(i, f1, f2);
    std::uint8_t art = 0;
    getverlaufsart(i, art, objektzusatzflag, objektzusatzwert);
    const int t = transparenzregel(l, i, gettransparenz(i));
    if (t == 0) {
        switch (art) {
        case 1: linearverlaufzeichnen(c, n, f1, f2); break;
        case 2: rechteckverlaufzeichnen(c, n, f1, f2); break;
        case 3: case 5: polygonverlaufzeichnen(c, n, f1, f2); break;
        case 4: splineverlaufzeichnen(c, n, f1, f2); break;
        case 6: radialverlaufzeichnen(c, n, f1, f2); break;
        case 7:
            punktanzahl2 = getpolygonteilung(i);
            zweipolygonverlaufzeichnen(c, n, punktanzahl2, f1, f2);
            break;
        default: break;
        }
    } else {
        punktanzahl2 = art == 7 ? getpolygonteilung(i) : 0;
        transparenzverlaufzeichnen(c, art, n, punktanzahl2, f1, f2, static_cast<std::uint8_t>(t));
    }
}

void splines(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    int n = polygonpunkteholen(i);
    getsplineart(i, polygonmerkmal);
    if (!anzahlok(n))
        return;
    punkteumrechnen(l, n);
    if (!polygonsichtbar(l.links, l.oben, l.rechts, l.unten, punktex, punktey, n)) {
        // The curve may reach into the view from points that all lie beside it.
        Objektbox b;
        if (!kurvenausdehnung(punktex, punktey, n, polygonmerkmal, b) || b.leer() || b.xmax < l.links
            || b.xmin > l.rechts || b.ymax < l.oben || b.ymin > l.unten)
            return;
    }
    const Anzeige a = anzeige(l, i);
    Flaeche f;
    if (a.stil < 0) {
        getschraffur(i, f.schraffur);
        getschraffurdrehung(i, objektschraffurdrehung);
        f.rand = getmitrand(i);
        texturregel(i);
        f.randfarbe = getrandanzeigefarbe(i);
    }
    f.transparenz = static_cast<std::uint8_t>(transparenzregel(l, i, gettransparenz(i)));
    const auto neu = [&] {
        n = polygonpunkteholen(i);
        getsplineart(i, polygonmerkmal);
        if (!anzahlok(n))
            n = 0;
        punkteumrechnen(l, n);
    };
    flaechenregel(
        a, f,
        [&](std::int16_t stil, std::int32_t farbe, const QString &h, std::uint8_t r, std::int32_t rf,
            std::uint8_t t) { splinezeichnen(c, n, 3, a.stift, stil, farbe, h, r, rf, t, polygonmerkmal); },
        true, neu);
}

void beziers(const Lauf &l, std::int32_t i)
{
    Leinwand &c = *l.c;
    double x[4], y[4];
    // Record order: start, first handle, second handle, end.
    getbezier(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    for (int k = 0; k < 4; ++k) {
        x[k] = l.px(x[k]);
        y[k] = l.py(y[k]);
    }
    punkt3x = x[1];
    punkt3y = y[1];
    punkt4x = x[2];
    punkt4y = y[2];
    if (!beziersichtbar(l.links, l.oben, l.rechts, l.unten, x, y))
        return;
    const Anzeige a = anzeige(l, i);
    Flaeche f;
    if (a.stil < 0) {
        getschraffur(i, f.schraffur);
        getschraffurdrehung(i, objektschraffurdrehung);
        f.rand = getmitrand(i);
        texturregel(i);
        f.randfarbe = getrandanzeigefarbe(i);
    }
    f.transparenz = static_cast<std::uint8_t>(transparenzregel(l, i, gettransparenz(i)));
    flaechenregel(a, f, [&](std::int16_t stil, std::int32_t farbe, const QString &h, std::uint8_t r,
                            std::int32_t rf, std::uint8_t t) {
        bezierzeichnen(c, a.stift, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], stil, farbe, h, r, rf, t);
    });
}

void texte(const Lauf &l, std::int32_t i)
{
    textplanteil = getplanteil(i);
    textfolie = getfolie(i);
    std::int32_t farbe = 0, hintergrund = 0;
    if (l.bildschirm)
        getzweifarbenanzeige(i, farbe, hintergrund);
    else
        getzweifarben(i, farbe, hintergrund);
    QString font;
    float hoehe = 0, breite = 0, winkel = 0;
    std::uint8_t ausrichtung = 0;
    gettextattribute(i, font, hoehe, breite, winkel, ausrichtung, textstilbyte1, textstilbyte2, textstilbyte3,
                     textstilbyte4);
    double x = 0, y = 0;
    std::uint8_t zeilen = 0;
    gettext(i, x, y, zeilen);
    textpositionx = x;
    textpositiony = y;
    double ex[4], ey[4];
    textrahmenberechnen(i, ex[0], ey[0], ex[1], ey[1], ex[2], ey[2], ex[3], ey[3]);
    x = l.px(x);
    y = l.py(y);
    for (int k = 0; k < 4; ++k) {
        punktex[k + 1] = l.px(ex[k]);
        punktey[k + 1] = l.py(ey[k]);
    }
    const double w = breite / l.zoom, h = hoehe / l.zoom;
    if (!l.drucker && makrozeichnen != 1
        && !polygonsichtbar(l.links, l.oben, l.rechts, l.unten, punktex, punktey, 4))
        return;
    textzeichnen(*l.c, zeilen, x, y, punktex[1], punktey[1], punktex[2], punktey[2], punktex[3], punktey[3],
                 punktex[4], punktey[4], w, ausrichtung, font, h, winkel, farbe, hintergrund, textstilbyte1);
}

// Plain lines on a screen canvas or the export picture (solid style, no line ends or marker, no
// wall band) skip the general path: the display filter's verdict is asked once per type, layer
// and sub-layer and then reused, with the globals it leaves behind, and one-pixel strokes are
// set straight into the image. Everything else goes the general way. Lines the spatial index
// keeps a copy of are drawn from that copy, without their records, wherever its float end points
// round to the same pixels as the stored ones.
// The picture an export makes of the selection (the symbol preview) takes the same path: there
// the filter's verdict is the line's selection mark, and the colour its own.
class Schnelllinien {
public:
    // Off for a render of a single object, which never asks it: no set-up then. mitkopie: the
    // index may be brought up to date for its copy.
    Schnelllinien(const Lauf &l, bool genutzt, bool mitkopie)
        : m_l(l), m_auswahl(auswahlbild(l)),
          m_aktiv(genutzt && !schnelllinienaus && (bildschirmbild(l) || ausgabebild(l) || m_auswahl))
    {
        if (!m_aktiv)
            return;
        m_urteile.assign(kArten * 256 * 256, 0);
        for (int s = 0; s < 256; ++s)
            m_breiten[s] = static_cast<std::uint8_t>(std::clamp(stiftbreitepixel(static_cast<std::uint8_t>(s), 1), 0, 255));
        if (mitkopie)
            kopievorbereiten();
    }

    // True when the object at i was dealt with here, drawn or left out as the general path
    // would; ++gezeichnet for every object the filter lets through. slot, when not 0, is the
    // line's pool slot as the spatial index found it.
    bool zeichnen(std::int32_t i, int &gezeichnet, std::int32_t slot = 0)
    {
        if (!m_aktiv || !gueltig(i))
            return false;
        const std::uint8_t typ = objekttypen[static_cast<std::size_t>(i)];
        if (typ != otBogen)
            bogennachtragen();
        switch (typ) {
        case otLinie: case otWandlinie: return linie(i, typ, gezeichnet, slot);
        case otText: case otKommentar: return text(i, typ, gezeichnet);
        case otBogen: return bogen(i, gezeichnet);
        case otPolygon: return polygon(i, gezeichnet);
        case otBemassung: return bemassung(i, gezeichnet);
        case otGruppenanfang: case otGruppenende: return gruppenmarke(i, gezeichnet);
        default: return false;
        }
    }

    // The lines from i to at most bis, dealt with one after another as zeichnen deals with each,
    // without the walk's own steps between them: a fitted view's list is mostly lines, and after
    // a large move or its undo half of it lines not present at this step. Stops after the line
    // that takes gezeichnet past schritt, where the walk copies the picture to the screen.
    // Returns the last position dealt with, or i - 1; allgemein when the next one holds a line
    // for the general path.
    std::int32_t linienlauf(std::int32_t i, std::int32_t bis, int &gezeichnet, int schritt, bool &allgemein)
    {
        allgemein = false;
        if (!m_aktiv || i < 1)
            return i - 1;
        // Past these no position is gueltig.
        bis = static_cast<std::int32_t>(std::min<std::int64_t>(
            {bis, listenende, static_cast<std::int64_t>(objekttypen.size()) - 1,
             static_cast<std::int64_t>(poolindizes.size()) - 1}));
        for (std::int32_t j = i; j <= bis; ++j) {
            const std::uint8_t typ = objekttypen[static_cast<std::size_t>(j)];
            if (typ != otLinie && typ != otWandlinie)
                return j - 1;
            if (j == i)
                bogennachtragen();
            if (vorhanden(j) && !imlauf(j, typ, gezeichnet, 0)) {
                allgemein = true;
                return j - 1;
            }
            if (gezeichnet > schritt)
                return j;
        }
        return bis < i ? i - 1 : bis;
    }

    // The positions the walk visits: those of liste, or erster..ende without one.
    void folge(const std::vector<std::int32_t> *liste, std::int32_t erster, std::int32_t ende)
    {
        m_textfolge.liste = liste;
        m_textfolge.erster = erster;
        m_textfolge.ende = ende;
        m_textfolge.lohnt =
            m_aktiv && Textvorlauf::lohnt(liste ? static_cast<std::int64_t>(liste->size()) : std::int64_t{ende} - erster + 1);
    }

    // The general path parks a broken arc in its record: a helper at its block is done with
    // it first, and none takes the block after.
    void allgemeinerbogen(std::int32_t i)
    {
        if (!m_textvorlauf)
            return;
        const tbogendaten *d = bogenpool.holen(poolindizes[static_cast<std::size_t>(i)]);
        if (d && bogenkaputt(*d))
            m_textvorlauf->ueberlassen(i);
    }

    // The index's copy in use for this render, if any.
    const Raumlinien *kopie() const { return m_kopie.klassen ? &m_kopie : nullptr; }

    // Something else draws next, may touch the canvas or read and change the globals.
    void andere()
    {
        nachtragen();
        m_direkt.reset();
        m_farbegueltig = false;
    }

    // The render's walk is over.
    void abschliessen()
    {
        nachtragen();
        m_direkt.reset();
    }

private:
    // The kinds the display filter's verdicts are kept for, each on its own table of layer
    // and sub-layer.
    enum Art : unsigned { kLinie, kWandlinie, kText, kKommentar, kBogen, kPolygon, kBemassung, kArten };

    // How many places ahead the pixels of a scattered object are asked for.
    static constexpr std::int32_t kVoraus = 8;

    static std::uint8_t betrag(std::uint8_t stift)
    {
        return static_cast<std::uint8_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(stift))));
    }
    static std::uint8_t ebenevon(std::uint8_t e) { return e == 0 ? 1 : e; }
    static bool vorhanden(std::int32_t i)
    {
        const std::int8_t schritt = erzeugungsschritte[static_cast<std::size_t>(i)];
        return schritt > 0 && schritt <= aktuellerundoschritt;
    }

    // A group's begin or end draws nothing and touches neither the canvas nor what the colour
    // getter reads or leaves: the filter's answer (the group's depth and visibility) and the
    // count, without ending a run of lean objects.
    bool gruppenmarke(std::int32_t i, int &gezeichnet)
    {
        if (!objektsatzvorhanden(i))
            return false;
        // What a run of lean polygons or dimensions leaves is written before the filter runs,
        // as the general path does.
        if (m_offenebemassung != 0 || m_offenespolygon != 0 || m_sichtbarespolygon != 0)
            andere();
        try {
            std::uint8_t ebene = 0;
            if (objektdarstellbar(i, m_l.c, ebene)) {
                ++gezeichnet;
                if (m_l.bildschirm)
                    setgezeichnet(i, 1);
            }
        } catch (...) {
            // as the general path, which leaves the rest of the walk to go on
        }
        return true;
    }

    // A thin solid arc, without centre marks or a macro's drawing: its chords go through the
    // stroke setter, as the canvas sets the polyline the general path hands it.
    bool bogen(std::int32_t i, int &gezeichnet)
    {
        if (!vorhanden(i))
            return true;
        if (abbruchflag != 0 || makrozeichnen != 0 || (kreismittelpunkte >= 1 && kreismittelpunkte <= 3)
            || ausgelassen(i))
            return false;
        const Lauf &l = m_l;
        const Textansicht ansicht{l.vx, l.vy, l.zoom, l.links, l.oben, l.rechts, l.unten};
        Textvorlauf *const vorlauf = vorlaufab(i, ansicht);
        const int *ecken = nullptr;
        const Bogenzuege *z = zuegevon(i, ansicht, vorlauf ? vorlauf->bogen(i, ecken) : nullptr, bogenpool,
                                       bogenzuegefinden, m_bogenzuege, m_bogenecken, ecken);
        if (!z || !z->schlicht || (stiftbreitenanzeigen == 1 && stiftpixelbreiten[z->stift > 33 ? 0 : z->stift] > 1))
            return false;
        zd::Direktlinien *dl = direkt();
        if (!dl)
            return false;
        // Arcs lie scattered over the picture: the pixels of one some places on are asked for.
        if (z != &m_bogenzuege) {
            const int *ve = nullptr;
            if (const Bogenzuege *v = vorlauf->bogenvoraus(ve); v && v->anzahl != 0)
                dl->vorladen(QPoint(ve[0], ve[v->anzahl]));
        } else if (gueltig(i + kVoraus) && objekttypen[static_cast<std::size_t>(i + kVoraus)] == otBogen) {
            if (const tbogendaten *v = bogenpool.holen(poolindizes[static_cast<std::size_t>(i + kVoraus)]))
                dl->vorladen(QPoint(roundToInt(l.px(v->mittex)), roundToInt(l.py(v->mittey))));
        }
        if (!zulassen(i, kBogen, z->ebene, z->folie, 1, gezeichnet))
            return true;
        // The general path leaves the arc's values in globals and its pen, clear brush and
        // last point on the canvas: written once a run of these ends, from the last one's record.
        m_offenerbogen = i;
        if (!z->sichtbar)
            return true;
        const Farbschluessel schluessel{z->ebene, z->folie, z->stift, z->zweifarbig, z->farbe, z->randfarbe, kBogen};
        const zd::Farbe f = zd::zeichnen::farbe(farbevon(i, schluessel, 0, !m_auswahl && gewaehlt(i)));
        m_sichtbarerbogen = i;
        m_bogenfarbe = f;
        if (z->klein) {
            const int n = static_cast<int>(z->anzahl);
            dl->kette(ecken, ecken + n, n, z->kette, f);
            return true;
        }
        const QPolygon &zug = bogensehnen(z->cx, z->cy, z->rx, z->ry, z->start, z->ende, z->achse);
        for (qsizetype k = 0; k + 1 < zug.size(); ++k)
            if (zug[k] != zug[k + 1])
                dl->linie(zug[k], zug[k + 1], f);
        return true;
    }

    // What the general path leaves after the last lean arc drawn or passed.
    void bogennachtragen()
    {
        if (m_offenerbogen == 0)
            return;
        const tbogendaten *d = bogenpool.holen(poolindizes[static_cast<std::size_t>(m_offenerbogen)]);
        m_offenerbogen = 0;
        if (!d)
            return;
        radiusx = d->radiusx / m_l.zoom;
        radiusy = d->radiusy / m_l.zoom;
        startwinkel = d->startwinkel;
        endwinkel = d->endwinkel;
        achsenwinkel = d->drehung;
        if (m_sichtbarerbogen == 0)
            return;
        const tbogendaten *s = bogenpool.holen(poolindizes[static_cast<std::size_t>(m_sichtbarerbogen)]);
        m_sichtbarerbogen = 0;
        if (!s)
            return;
        Leinwand &c = *m_l.c;
        c.setStiftFarbe(m_bogenfarbe);
        c.setPinselStil(zd::PinselStil::Clear);
        c.setStiftBreite(1);
        // Lists of its own: the filter may ask for this while an arc found here is drawn.
        const Lauf &l = m_l;
        const Textansicht ansicht{l.vx, l.vy, l.zoom, l.links, l.oben, l.rechts, l.unten};
        Bogenzuege &z = m_letzterbogen;
        m_letzteecken.clear();
        bogenzuegefinden(ansicht, *s, z, m_letzteecken);
        if (z.klein) {
            const std::size_t n = z.anzahl;
            c.moveTo(m_letzteecken[n - 1], m_letzteecken[2 * n - 1]);
            return;
        }
        const QPolygon &zug = bogensehnen(z.cx, z.cy, z.rx, z.ry, z.start, z.ende, z.achse);
        c.moveTo(zug.back().x(), zug.back().y());
    }

    // A thin solid polygon outline without line ends, in a view that shows no anchor edges:
    // its edges go through the stroke setter, the edges drawn there and back left out.
    bool polygon(std::int32_t i, int &gezeichnet)
    {
        if (!vorhanden(i))
            return true;
        if (makrozeichnen == 1 || ausgelassen(i))
            return false;
        const Lauf &l = m_l;
        const Textansicht ansicht{l.vx, l.vy, l.zoom, l.links, l.oben, l.rechts, l.unten};
        Textvorlauf *const vorlauf = vorlaufab(i, ansicht);
        const int *punkte = nullptr;
        const Polygonzuege *z = zuegevon(i, ansicht, vorlauf ? vorlauf->polygon(i, punkte) : nullptr, polygonpool,
                                         polygonzuegefinden, m_polygonzuege, m_polygonpunkte, punkte);
        if (!z || !z->schlicht || m_breiten[z->stift] != 1)
            return false;
        zd::Direktlinien *dl = direkt();
        if (!dl)
            return false;
        if (z != &m_polygonzuege) {
            // The pixel of the first point of one some places on.
            const int *vp = nullptr;
            if (const Polygonzuege *v = vorlauf->polygonvoraus(vp); v && v->anzahl != 0)
                dl->vorladen(QPoint(vp[0], vp[v->anzahl]));
        } else {
            // Polygons too lie scattered: their points are asked for two steps ahead, then the
            // pixel of the first point.
            if (gueltig(i + 2 * kVoraus) && objekttypen[static_cast<std::size_t>(i + 2 * kVoraus)] == otPolygon)
                if (const Tpolygondaten *v = polygonpool.holen(poolindizes[static_cast<std::size_t>(i + 2 * kVoraus)]);
                    v && v->x.size() > 1 && v->y.size() > 1) {
                    __builtin_prefetch(&v->x[1]);
                    __builtin_prefetch(&v->y[1]);
                }
            if (gueltig(i + kVoraus) && objekttypen[static_cast<std::size_t>(i + kVoraus)] == otPolygon)
                if (const Tpolygondaten *v = polygonpool.holen(poolindizes[static_cast<std::size_t>(i + kVoraus)]);
                    v && v->x.size() > 1 && v->y.size() > 1)
                    dl->vorladen(QPoint(roundToInt(l.px(v->x[1])), roundToInt(l.py(v->y[1]))));
        }
        if (!zulassen(i, kPolygon, z->ebene, z->folie, 1, gezeichnet))
            return true;
        // What the general path leaves in the point buffers and the fill's globals is written
        // once a run of these ends.
        m_offenespolygon = i;
        if (!z->sichtbar)
            return true;
        m_sichtbarespolygon = i;
        const Farbschluessel schluessel{z->ebene, z->folie, z->stift, z->zweifarbig, z->farbe, z->randfarbe, kPolygon};
        const zd::Farbe f = zd::zeichnen::farbe(farbevon(i, schluessel, 0, !m_auswahl && gewaehlt(i)));
        Leinwand &c = *l.c;
        c.setStiftFarbe(f);
        c.setStiftBreite(1);
        // Most outlines have no edge drawn there and back, seen without marking each edge.
        if (ankerzeigen() || z->ohneanker) {
            const int n = static_cast<int>(z->anzahl);
            dl->kette(punkte, punkte + n, n, z->kette, f);
        } else {
            const Tpolygondaten *d = polygonpool.holen(poolindizes[static_cast<std::size_t>(i)]);
            const int n = d->punktanzahl;
            m_x.resize(static_cast<std::size_t>(n) + 1);
            m_y.resize(static_cast<std::size_t>(n) + 1);
            double *const x = m_x.data(), *const y = m_y.data();
            for (int k = 1; k <= n; ++k) {
                x[k] = l.px(d->x[static_cast<std::size_t>(k)]);
                y[k] = l.py(d->y[static_cast<std::size_t>(k)]);
            }
            ankerkanten(x, y, n, m_anker);
            for (int j = 1; j < n; ++j) {
                const QPoint von(roundToInt(x[j]), roundToInt(y[j])), bis(roundToInt(x[j + 1]), roundToInt(y[j + 1]));
                if (von != bis && !m_anker[static_cast<std::size_t>(j)])
                    dl->linie(von, bis, f);
            }
        }
        objektzweifarbig = 0;
        return true;
    }

    // A linear dimension or radius of one-pixel solid strokes whose value is too small to show: the
    // strokes streckenbemassungzeichnen sets, through the stroke setter.
    bool bemassung(std::int32_t i, int &gezeichnet)
    {
        if (!vorhanden(i))
            return true;
        if (makrozeichnen != 0 || ausgelassen(i))
            return false;
        const Lauf &l = m_l;
        const Textansicht ansicht{l.vx, l.vy, l.zoom, l.links, l.oben, l.rechts, l.unten};
        Textvorlauf *const vorlauf = vorlaufab(i, ansicht);
        const Massstrich *striche = nullptr;
        const Masszuege *z = zuegevon(i, ansicht, vorlauf ? vorlauf->mass(i, striche) : nullptr, bemassungspool,
                                      masszuegefinden, m_masszuege, m_massstrichliste, striche);
        if (!z || !z->schlicht)
            return false;
        zd::Direktlinien *dl = direkt();
        if (!dl)
            return false;
        if (z != &m_masszuege) {
            // The pixel a dimension some places on starts at.
            const Massstrich *vs = nullptr;
            if (const Masszuege *v = vorlauf->massvoraus(vs); v && v->anzahl != 0)
                dl->vorladen(vs[0].von);
        } else if (gueltig(i + kVoraus) && objekttypen[static_cast<std::size_t>(i + kVoraus)] == otBemassung) {
            if (const tmessdaten *v = bemassungspool.holen(poolindizes[static_cast<std::size_t>(i + kVoraus)])) {
                for (std::size_t k = 0; k < sizeof(tmessdaten); k += 64)
                    __builtin_prefetch(reinterpret_cast<const char *>(v) + k);
                dl->vorladen(QPoint(roundToInt(l.px(v->x1)), roundToInt(l.py(v->y1))));
            }
        }
        if (!zulassen(i, kBemassung, z->ebene, z->folie, 0, gezeichnet))
            return true;
        // What the general path leaves in the dimension's globals is written once a run ends.
        m_offenebemassung = i;
        if (!z->sichtbar)
            return true;
        const Farbschluessel schluessel{z->ebene, z->folie, z->stift, 0, z->farbe, 0, kBemassung};
        std::int32_t farbe = farbevon(i, schluessel, 0, !m_auswahl && gewaehlt(i));
        if (markerpunkteanzeige == 1)
            farbe = 0xFFFFFF;
        const zd::Farbe f = zd::zeichnen::farbe(farbe);
        const zd::Farbe fb = stiftbreitenanzeigen != 1 && markerpunkteanzeige != 1
                                 ? zd::zeichnen::farbe(stiftfarben[z->begrenzungsstift])
                                 : f;
        for (std::uint32_t k = 0; k < z->anzahl; ++k)
            dl->linie(striche[k].von, striche[k].bis, striche[k].begrenzung ? fb : f);
        // The canvas as the general path leaves it: pen and brush in the colour, one pixel wide.
        Leinwand &c = *l.c;
        c.setStiftFarbe(f);
        c.setStiftBreite(1);
        // Setting the brush copies its picture: not when it already is that solid colour.
        if (c.pinsel().farbe != f || c.pinsel().stil != zd::PinselStil::Solid
            || c.hintergrundModus() != zd::HintergrundModus::Opaque || c.hintergrundFarbe() != f)
            c.setPinselFarbe(f);
        if (z->ortgesetzt)
            c.moveTo(z->ort.x(), z->ort.y());
        return true;
    }

    // What was found ahead for the object at i (one found ahead had its record), or else found
    // here from its record into eigen and liste; null without a record.
    template <class Zuege, class Pool, class Daten, class Strich>
    static const Zuege *zuegevon(std::int32_t i, const Textansicht &ansicht, const Zuege *voraus, Pool &pool,
                                 void (*finden)(const Textansicht &, const Daten &, Zuege &, std::vector<Strich> &),
                                 Zuege &eigen, std::vector<Strich> &liste, const Strich *&striche)
    {
        if (voraus)
            return voraus;
        const Daten *d = pool.holen(poolindizes[static_cast<std::size_t>(i)]);
        if (!d)
            return nullptr;
        liste.clear();
        finden(ansicht, *d, eigen, liste);
        striche = liste.data();
        return &eigen;
    }

    // The walk's look-ahead, started at the first text, dimension, arc or polygon of a walk
    // that finds them ahead; null without one.
    Textvorlauf *vorlaufab(std::int32_t i, const Textansicht &ansicht)
    {
        if (!m_textvorlauf && m_textfolge.lohnt) {
            m_textfolge.lohnt = false;
            m_textvorlauf.emplace(ansicht, m_textfolge.liste, m_textfolge.erster, m_textfolge.ende, i);
        }
        return m_textvorlauf ? &*m_textvorlauf : nullptr;
    }

    // The globals the general path leaves after the last lean polygon: its points in the point
    // buffers and, from the last one shown, its hatch turn and texture; after the last lean
    // dimension, what reading it leaves.
    void nachtragen()
    {
        bogennachtragen();
        if (m_offenebemassung != 0) {
            const Masseinheit einheiten;
            Massaufruf m;
            bemassunglesen(m_l, m_offenebemassung, m);
            m_offenebemassung = 0;
        }
        if (m_offenespolygon != 0) {
            const int n = polygonholen(m_offenespolygon);
            if (anzahlok(n))
                punkteumrechnen(m_l, n);
            m_offenespolygon = 0;
        }
        if (m_sichtbarespolygon != 0) {
            getschraffurdrehung(m_sichtbarespolygon, objektschraffurdrehung);
            texturregel(m_sichtbarespolygon);
            m_sichtbarespolygon = 0;
        }
    }

    // Whether the view draws a polygon's anchor edges as any other, asked once a render.
    bool ankerzeigen()
    {
        if (m_ankerzeigen < 0) {
            const Renderkontext &k = renderkontext();
            const bool lochwerkzeug = werkzeug == wzLochschneiden && k.ankerlinienanzeigen();
            m_ankerzeigen = k.fkankerlinien() || lochwerkzeug ? 1 : 0;
        }
        return m_ankerzeigen == 1;
    }

    bool linie(std::int32_t i, std::uint8_t typ, int &gezeichnet, std::int32_t slot)
    {
        // A line not present at this step is nothing to the filter either: after a large move
        // or its undo half the list is such lines, and their records need not be read.
        return !vorhanden(i) || vorhandenelinie(i, typ, gezeichnet, slot);
    }
    [[gnu::noinline]] bool vorhandenelinie(std::int32_t i, std::uint8_t typ, int &gezeichnet, std::int32_t slot)
    {
        return imlauf(i, typ, gezeichnet, slot);
    }
    // The same inside a run's own loop: a call for each line saved and restored as many
    // registers as the look-up of its record costs.
    [[gnu::always_inline]] bool imlauf(std::int32_t i, std::uint8_t typ, int &gezeichnet, std::int32_t slot)
    {
        if (slot == 0)
            slot = poolindizes[static_cast<std::size_t>(i)];
        const std::uint32_t k = slot >= 0 && slot < m_kopie.slotanzahl ? m_kopie.klassen[slot] : 0;
        if (k != 0)
            return auskopie(i, typ, slot, k, gezeichnet);
        const tliniendaten *d = linienpool.holen(slot);
        if (!d)
            return false;
        std::uint32_t klasse = 0;
        const Merkmale &m = satzmerkmale(*d, klasse);
        if (!m.schlicht || ausgelassen(i))
            return false;
        bool weiter = false;
        const std::uint8_t stift = vorzeichnen(i, typ, m, gezeichnet, weiter);
        if (!weiter)
            return true;
        const Lauf &l = m_l;
        const double x1 = l.px(d->x1), y1 = l.py(d->y1), x2 = l.px(d->x2), y2 = l.py(d->y2);
        if (!liniesichtbar(l.links, l.oben, l.rechts, l.unten, x1, y1, x2, y2))
            return true;
        strichzeichnen(i, m, klasse, stift, x1, y1, x2, y2);
        return true;
    }

    static bool bildschirmbild(const Lauf &l)
    {
        return l.bildschirm && !l.drucker && !l.wmf && exportvorbereitet != 1
               && !(metafileexport == 1 && (folienexport == 1 || systemexport == 1));
    }
    // The export picture (a PDF page, a raster print's band, a picture export).
    static bool ausgabebild(const Lauf &l)
    {
        return !l.bildschirm && l.c == renderkontext().pmultiimage1 && !l.drucker && !l.wmf && exportvorbereitet != 1
               && !(metafileexport == 1 && (folienexport == 1 || systemexport == 1));
    }
    // The filter lets exactly the selected objects through; the colour getter's other rules
    // (the module's red, the grey of a views print) stay with the general path.
    static bool auswahlbild(const Lauf &l)
    {
        return (exportvorbereitet == 1 || l.c == renderkontext().symbolimage) && !l.bildschirm && !l.drucker && !l.wmf && lemodulaktiv != 1
               && ansichtendruck != 1;
    }

    // The screen colour of an unselected line follows from these fields alone. The last one
    // is kept while only lines drawn here follow: the globals the colour getter sets are then
    // still the ones it left.
    struct Farbschluessel {
        std::uint8_t ebene, folie, stift, zweifarbig;
        std::int32_t farbe, zweitfarbe;
        // What the kind's general path leaves in the colour getter's globals differs by kind.
        std::uint8_t art = 0;
        bool operator==(const Farbschluessel &) const = default;
    };
    // What the lean path needs of a line's attributes.
    struct Merkmale {
        Farbschluessel farbe;
        bool schlicht; // solid, no line ends, no wall band
    };
    static Merkmale merkmale(const tliniendaten &d)
    {
        Merkmale m{};
        const std::uint8_t stift = static_cast<std::uint8_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(d.stift))));
        m.farbe = {d.planteil == 0 ? std::uint8_t(1) : d.planteil, d.folie == 0 ? std::uint8_t(1) : d.folie, stift,
                   d.zweifarbig, d.farbe, d.zweitfarbe()};
        m.schlicht = d.linienstil == 1 && d.linienanfang == 0 && d.linienende == 0 && !(stift >= 101 && stift <= 199);
        return m;
    }

    // What the lean path needs of a record the copy does not hold (a large move or paste leaves
    // a million such lines in a row): the last such record's when its attributes are the same,
    // under a class of their own numbered above the copy's, so the colour is not looked up again.
    const Merkmale &satzmerkmale(const tliniendaten &d, std::uint32_t &klasse)
    {
        static_assert(offsetof(tliniendaten, farbe) == 32 && offsetof(tliniendaten, zweifarbig) == 47
                          && sizeof(tliniendaten) == 48,
                      "the attributes are the record's last 16 bytes");
        std::uint64_t a[2];
        std::memcpy(a, &d.farbe, sizeof a);
        if (m_satzklasse == 0 || a[0] != m_satz[0] || a[1] != m_satz[1]) {
            m_satz[0] = a[0];
            m_satz[1] = a[1];
            m_satzmerkmale = merkmale(d);
            m_satzklasse = ++m_satzklassen;
        }
        klasse = m_satzklasse;
        return m_satzmerkmale;
    }

    // Whether the line shows the selection colour, which its other fields do not tell.
    static bool gewaehlt(std::int32_t i)
    {
        return markierungen[static_cast<std::size_t>(i)] == 1
               || (hervorhebungen[static_cast<std::size_t>(i)] == 1 && rahmenanzeige != 0);
    }
    // Selected lines are hidden while a macro asks for input, which the filter's verdict kept
    // per layer and foil does not know: drawn the general way then.
    static bool ausgelassen(std::int32_t i)
    {
        return makroeingabe == 1 && markierungen[static_cast<std::size_t>(i)] == 1;
    }

    // The display filter's part for a plain line; weiter when it is to be drawn. Returns the pen.
    // Only for a line present at this step.
    std::uint8_t vorzeichnen(std::int32_t i, std::uint8_t typ, const Merkmale &m, int &gezeichnet, bool &weiter)
    {
        weiter = zulassen<true>(i, typ == otWandlinie ? kWandlinie : kLinie, m.farbe.ebene, m.farbe.folie, 1, gezeichnet);
        if (!weiter)
            return 0;
        objektlinienanfang = 0;
        objektlinienende = 0;
        return m.farbe.stift;
    }

    // The display filter's verdict on an object the lean path takes, true when it is to be
    // drawn, with the globals and the count the filter and the loop leave. For such objects
    // the verdict follows from the kind, the layer and the sub-layer alone (their style is
    // stil, which the filter may write to its global): asked once for each, then reused.
    // gesehen: the caller has seen the object present at this step.
    template <bool gesehen = false>
    bool zulassen(std::int32_t i, Art art, std::uint8_t ebene, std::uint8_t folie, std::int16_t stil, int &gezeichnet)
    {
        // The filter's own early answers, without side effects.
        if (!gesehen && !vorhanden(i))
            return false;
        // While a selection is present the filter shows a selected object whatever its layer
        // or group: not the verdict kept for others.
        if (auswahlvorhanden == 1 && !m_auswahl && markierungen[static_cast<std::size_t>(i)] == 1)
            return gewaehltzulassen(i, art, ebene, folie, stil, gezeichnet);
        if (gruppentiefe != 0 && gruppesichtbar != 1)
            return false;
        if (m_auswahl) {
            if (markierungen[static_cast<std::size_t>(i)] != 1)
                return false;
            ++gezeichnet;
            return true;
        }
        std::uint8_t &urteil = m_urteile[art * 65536u + ebene * 256u + folie];
        // Asked once per kind, layer and sub-layer: apart, so the walk's own calls stay short.
        if (urteil == 0)
            urteil = urteilerfragen(i, folie);
        objektfolie = folie;
        if (urteil & 4)
            objektlinienstil = stil;
        if (!(urteil & 2))
            return false;
        ++gezeichnet;
        if (m_l.bildschirm)
            setgezeichnet(i, 1);
        return true;
    }

    // The filter's verdict on an object of sub-layer folie: known | visible << 1 | sets the
    // style global << 2 | sets the sub-layer global << 3. What it sets is seen from values it
    // would not leave; what it does not set keeps its value.
    [[gnu::noinline, gnu::cold]] std::uint8_t urteilerfragen(std::int32_t i, std::uint8_t folie)
    {
        const std::int16_t stilvorher = objektlinienstil;
        const std::uint8_t folievorher = objektfolie;
        objektlinienstil = INT16_MIN;
        objektfolie = static_cast<std::uint8_t>(folie + 1);
        std::uint8_t e = 0;
        const bool sichtbar = objektdarstellbar(i, m_l.c, e);
        const bool stilgesetzt = objektlinienstil != INT16_MIN;
        const bool foliegesetzt = objektfolie != static_cast<std::uint8_t>(folie + 1);
        if (!stilgesetzt)
            objektlinienstil = stilvorher;
        if (!foliegesetzt)
            objektfolie = folievorher;
        m_farbegueltig = false;
        return static_cast<std::uint8_t>(1 | (sichtbar ? 2 : 0) | (stilgesetzt ? 4 : 0) | (foliegesetzt ? 8 : 0));
    }

    // A selected object while a selection is present. Outside a hidden group the filter's
    // answer and the globals it leaves still follow from the kind, layer and sub-layer: kept
    // apart from the others'.
    bool gewaehltzulassen(std::int32_t i, Art art, std::uint8_t ebene, std::uint8_t folie, std::int16_t stil,
                          int &gezeichnet)
    {
        const bool verborgen = gruppentiefe != 0 && gruppesichtbar != 1;
        std::uint8_t urteil = verborgen || m_gewaehlturteile.empty() ? 0 : m_gewaehlturteile[art * 65536u + ebene * 256u + folie];
        if (urteil == 0) {
            urteil = gewaehlterfragen(i, art, ebene, folie, verborgen);
        } else {
            if (urteil & 8)
                objektfolie = folie;
            if (urteil & 4)
                objektlinienstil = stil;
        }
        if (!(urteil & 2))
            return false;
        ++gezeichnet;
        if (m_l.bildschirm)
            setgezeichnet(i, 1);
        return true;
    }
    // Apart, so a large selection's walk stays short: kept outside a hidden group.
    [[gnu::noinline]] std::uint8_t gewaehlterfragen(std::int32_t i, Art art, std::uint8_t ebene, std::uint8_t folie,
                                                   bool verborgen)
    {
        if (!verborgen && m_gewaehlturteile.empty())
            m_gewaehlturteile.assign(kArten * 256 * 256, 0);
        const std::uint8_t urteil = urteilerfragen(i, folie);
        if (!verborgen)
            m_gewaehlturteile[art * 65536u + ebene * 256u + folie] = urteil;
        return urteil;
    }

    // One-pixel solid strokes straight into the canvas's image, or null where it cannot take
    // them (then the general path draws).
    zd::Direktlinien *direkt()
    {
        if (!m_direkt)
            m_direkt.emplace(*m_l.c);
        return m_direkt->bereit() ? &*m_direkt : nullptr;
    }

    // A visible plain line in canvas coordinates. The one-pixel stroke goes straight into the
    // image when the canvas allows; pixel is called for its rounded ends, and may refuse.
    template <class Runden = std::nullptr_t>
    [[gnu::always_inline]] void strichzeichnen(std::int32_t i, const Merkmale &m, std::uint32_t klasse,
                                               std::uint8_t stift, double x1, double y1, double x2, double y2,
                                               Runden runden = nullptr)
    {
        std::int32_t farbe = farbevon(i, m.farbe, klasse, !m_auswahl && gewaehlt(i));
        if (markerpunkteanzeige == 1 && m_l.bildschirm)
            farbe = 0xFFFFFF;
        Leinwand &c = *m_l.c;
        const int k = m_breiten[stift];
        if (k >= 1 && k < 255) {
            QPoint von, bis;
            if constexpr (std::is_same_v<Runden, std::nullptr_t>) {
                endenrunden(x1, y1, x2, y2, von, bis);
            } else {
                runden(von, bis);
            }
            if (k == 1) {
                if (zd::Direktlinien *d = direkt()) {
                    const zd::Farbe f = zd::zeichnen::farbe(farbe);
                    c.setStiftFarbe(f);
                    c.setStiftBreite(1);
                    if (von != bis)
                        d->linie(von, bis, f);
                    return;
                }
            } else if (von != bis) {
                // A wide stroke of some length goes to the canvas with the pen liniezeichnen
                // sets, at the rounded ends, which the copy gives as the record would.
                breitzeichnen(von, bis, k, zd::zeichnen::farbe(farbe));
                return;
            } else if ((stift < 101 || stift > 199) && (objektlinienanfang < 21 || objektlinienanfang > 29)
                       && punktzeichnen(von, k, zd::zeichnen::farbe(farbe))) {
                // liniezeichnen's dot, which a far view of short lines under pen widths has
                // by the thousand.
                return;
            }
        }
        m_direkt.reset();
        if constexpr (!std::is_same_v<Runden, std::nullptr_t>) {
            // Sub-pixel positions go to the painter: the record's own coordinates.
            const tliniendaten &d = linienpool[poolindizes[static_cast<std::size_t>(i)]];
            x1 = m_l.px(d.x1);
            y1 = m_l.py(d.y1);
            x2 = m_l.px(d.x2);
            y2 = m_l.py(d.y2);
        }
        liniezeichnen(c, stift, x1, y1, x2, y2, 1, farbe);
    }

    // The ends rounded as roundToInt rounds them; its clamps cannot act on ends this far inside
    // the int range.
    static void endenrunden(double x1, double y1, double x2, double y2, QPoint &von, QPoint &bis)
    {
        constexpr double kInnen = 1073741824.0, kMagisch = 6755399441055744.0;
        if (std::fabs(x1) < kInnen && std::fabs(y1) < kInnen && std::fabs(x2) < kInnen && std::fabs(y2) < kInnen) {
            von = QPoint(static_cast<int>((x1 + kMagisch) - kMagisch), static_cast<int>((y1 + kMagisch) - kMagisch));
            bis = QPoint(static_cast<int>((x2 + kMagisch) - kMagisch), static_cast<int>((y2 + kMagisch) - kMagisch));
            return;
        }
        von = QPoint(roundToInt(x1), roundToInt(y1));
        bis = QPoint(roundToInt(x2), roundToInt(y2));
    }

    // A line near the clip box's edge, which the copy cannot tell: apart, as it is rare.
    [[gnu::noinline]] void randstrich(std::int32_t i, const Merkmale &m, std::uint32_t klasse, std::uint8_t stift,
                                      double x1, double y1, double x2, double y2)
    {
        strichzeichnen(i, m, klasse, stift, x1, y1, x2, y2);
    }

    // Apart from the thin line's path, which then stays small enough to be inlined in the walk.
    [[gnu::noinline]] void breitzeichnen(QPoint von, QPoint bis, int breite, zd::Farbe f)
    {
        Leinwand &c = *m_l.c;
        c.setStiftFarbe(f);
        c.setStiftBreite(breite);
        // A gathering canvas takes no wide stroke directly, and readying it for direct lines
        // would set everything gathered so far: each wide line of a PDF page set on its own.
        if (zd::Direktlinien *d = c.linienSammeln() ? nullptr : direkt(); d && d->breit(von, bis, breite, f))
            return;
        m_direkt.reset();
        c.einzelstrich(von, bis);
    }

    [[gnu::noinline]] bool punktzeichnen(QPoint p, int breite, zd::Farbe f)
    {
        Leinwand &c = *m_l.c;
        zd::Direktlinien *const d = c.linienSammeln() ? nullptr : direkt();
        if (!d || !d->punkt(p, breite, f))
            return false;
        c.setStiftFarbe(f);
        c.setStiftBreite(breite);
        return true;
    }

    // A text too small for letters, which the general path draws as one stroke for each run
    // of one style in each line (textzeichnen's substitute): the same strokes, without the
    // globals, the copies of its lines and a font per run. Texts with anything more (selected,
    // shadowed, gradient letters, aligned, project data, carriage returns, a macro drawing) go
    // the general way. A large walk finds the strokes ahead on helper threads.
    bool text(std::int32_t i, std::uint8_t typ, int &gezeichnet)
    {
        const Tfliestextdaten *d = textpool.holen(poolindizes[static_cast<std::size_t>(i)]);
        if (!d)
            return false;
        if (!vorhanden(i))
            return true;
        const Lauf &l = m_l;
        const Textansicht ansicht{l.vx, l.vy, l.zoom, l.links, l.oben, l.rechts, l.unten};
        vorlaufab(i, ansicht);
        if (markierungen[static_cast<std::size_t>(i)] == 1 || makrozeichnen == 1)
            return false;
        const QPoint *punkte = nullptr;
        const Textzuege *z = m_textvorlauf ? m_textvorlauf->fuer(i, punkte) : nullptr;
        if (z)
            textvorladen();
        else {
            m_textstriche.clear();
            textzuegefinden(ansicht, *d, m_textmesser, m_textzuege, m_textstriche);
            z = &m_textzuege;
            punkte = m_textstriche.data();
        }
        if (!z->schlank)
            return false;
        zd::Direktlinien *const striche = direkt();
        if (!striche)
            return false;
        if (!zulassen(i, typ == otKommentar ? kKommentar : kText, z->ebene, z->folie, 0, gezeichnet))
            return true;
        m_farbegueltig = false;
        if (!z->sichtbar)
            return true;
        std::int32_t farbe = z->farben[0], hintergrund = z->farben[1];
        if (l.bildschirm)
            getzweifarbenanzeige(i, farbe, hintergrund, z->farben);
        const zd::Farbe f = static_cast<zd::Farbe>(attributhaken.systemfarbe(farbe)) & 0xFFFFFF;
        for (std::uint32_t k = 0; k < z->anzahl; ++k)
            striche->linie(punkte[2 * k], punkte[2 * k + 1], f);
        // The general path leaves the canvas's brush solid and restores the rest.
        Leinwand &c = *l.c;
        if (c.pinsel().stil != zd::PinselStil::Solid) {
            const zd::HintergrundModus modus = c.hintergrundModus();
            const zd::Farbe hg = c.hintergrundFarbe();
            c.setPinselStil(zd::PinselStil::Solid);
            c.setHintergrundModus(modus);
            c.setHintergrundFarbe(hg);
        }
        return true;
    }

    // The pixel the first stroke of a text some places on starts at.
    void textvorladen()
    {
        const QPoint *punkte = nullptr;
        const Textzuege *v = m_textvorlauf->voraus(punkte);
        if (!v || !v->sichtbar || !v->schlank)
            return;
        if (v->anzahl != 0 && m_direkt && m_direkt->bereit())
            m_direkt->vorladen(punkte[0]);
    }

    // The index's copy: its classes turned into what the lean path needs, once per render, and
    // the error its float end points may have on the canvas at this zoom.
    void kopievorbereiten()
    {
        if (!raumindexlinien(m_kopie))
            return;
        double ax = 0, ay = 0, bx = 0, by = 0;
        raumindexgesamtausdehnung(ax, ay, bx, by);
        const double gross = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by)});
        const double versatz = std::max(std::fabs(m_l.vx), std::fabs(m_l.vy));
        // A float is within 2^-23 of its value relative; the three double steps of px and py
        // add a few units in the last place of the largest term. Twice that, for margin.
        const double fehler =
            2 * (gross * 0x1p-23 + 0x1p-140 + (gross + versatz + 1) * 0x1p-49) / m_l.zoom;
        if (!(std::isfinite(gross) && fehler < 0.25)) {
            m_kopie = Raumlinien{};
            return;
        }
        m_fehler = fehler;
        m_klassen.resize(m_kopie.klassenanzahl);
        for (std::uint32_t k = 1; k < m_kopie.klassenanzahl; ++k)
            m_klassen[k] = merkmale(m_kopie.klassendaten[k]);
    }

    // The rounded canvas coordinate from the float copy, when it is certainly that of the
    // stored value: farther than the error from a half. Rounds as roundToInt does.
    bool runden(double u, int &aus) const
    {
        if (!(std::fabs(u) < 1073741824.0))
            return false;
        constexpr double kMagisch = 6755399441055744.0;
        const double r = (u + kMagisch) - kMagisch;
        if (!(std::fabs(u - r) < 0.5 - m_fehler))
            return false;
        aus = static_cast<int>(r);
        return true;
    }

    // In the run's loop as well: after an undo most lines are drawn from the copy.
    [[gnu::always_inline]] bool auskopie(std::int32_t i, std::uint8_t typ, std::int32_t slot, std::uint32_t k, int &gezeichnet)
    {
        const Merkmale &m = m_klassen[k];
        if (!m.schlicht || ausgelassen(i))
            return false;
        bool weiter = false;
        const std::uint8_t stift = vorzeichnen(i, typ, m, gezeichnet, weiter);
        if (!weiter)
            return true;
        const Lauf &l = m_l;
        const Raumstrecke &r = m_kopie.strecke(slot);
        const double x1 = l.px(r.x1), y1 = l.py(r.y1), x2 = l.px(r.x2), y2 = l.py(r.y2);
        const double e = m_fehler;
        // Visible or not for certain from the copy, else by the record. Visible in the box the
        // error shrinks is visible in the one it widens: most lines need the first test only.
        if (!liniesichtbar(l.links + e, l.oben + e, l.rechts - e, l.unten - e, x1, y1, x2, y2)) {
            if (!liniesichtbar(l.links - e, l.oben - e, l.rechts + e, l.unten + e, x1, y1, x2, y2))
                return true;
            const tliniendaten &d = linienpool[slot];
            const double a1 = l.px(d.x1), b1 = l.py(d.y1), a2 = l.px(d.x2), b2 = l.py(d.y2);
            if (liniesichtbar(l.links, l.oben, l.rechts, l.unten, a1, b1, a2, b2))
                randstrich(i, m, k, stift, a1, b1, a2, b2);
            return true;
        }
        strichzeichnen(i, m, k, stift, x1, y1, x2, y2, [&](QPoint &von, QPoint &bis) {
            int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
            if (runden(x1, a1) && runden(y1, b1) && runden(x2, a2) && runden(y2, b2)) {
                von = QPoint(a1, b1);
                bis = QPoint(a2, b2);
                return;
            }
            const tliniendaten &d = linienpool[slot];
            von = QPoint(roundToInt(l.px(d.x1)), roundToInt(l.py(d.y1)));
            bis = QPoint(roundToInt(l.px(d.x2)), roundToInt(l.py(d.y2)));
        });
        return true;
    }

    // A class of the copy has one key, so the same class needs no comparison. Pictures for
    // output take the colour the display options give, without the selection's.
    std::int32_t farbevon(std::int32_t i, const Farbschluessel &s, std::uint32_t klasse, bool gewaehlt)
    {
        if (m_farbegueltig && gewaehlt == m_farbgewaehlt && klasse != 0 && klasse == m_farbklasse)
            return m_farbe;
        if (!m_farbegueltig || gewaehlt != m_farbgewaehlt || !(s == m_farbschluessel)) {
            m_farbe = m_l.bildschirm ? getzeichenfarbe(i) : getanzeigefarbe(i);
            m_farbschluessel = s;
            m_farbgewaehlt = gewaehlt;
            m_farbegueltig = true;
        }
        m_farbklasse = klasse;
        return m_farbe;
    }

    const Lauf &m_l;
    const bool m_auswahl;
    const bool m_aktiv;
    std::vector<std::uint8_t> m_urteile; // known | visible << 1 | sets the style global << 2
    // The same for selected objects, | sets the sub-layer global << 3; made at the first.
    std::vector<std::uint8_t> m_gewaehlturteile;
    std::uint8_t m_breiten[256] = {};
    std::optional<zd::Direktlinien> m_direkt;
    Farbschluessel m_farbschluessel{};
    std::int32_t m_farbe = 0;
    std::uint32_t m_farbklasse = 0;
    bool m_farbgewaehlt = false;
    bool m_farbegueltig = false;
    Raumlinien m_kopie;
    std::vector<Merkmale> m_klassen;
    // The last record satzmerkmale read and its class; the copy's classes are below 65536.
    std::uint64_t m_satz[2] = {};
    Merkmale m_satzmerkmale{};
    std::uint32_t m_satzklasse = 0, m_satzklassen = 0xFFFF;
    Textmesser m_textmesser{false};
    Textzuege m_textzuege;
    std::vector<QPoint> m_textstriche;
    struct {
        const std::vector<std::int32_t> *liste = nullptr;
        std::int32_t erster = 0, ende = 0;
        bool lohnt = false;
    } m_textfolge;
    std::optional<Textvorlauf> m_textvorlauf;
    double m_fehler = 0;
    std::vector<std::uint8_t> m_anker;
    int m_ankerzeigen = -1;
    Bogenzuege m_bogenzuege;
    std::vector<int> m_bogenecken;
    std::int32_t m_offenespolygon = 0, m_sichtbarespolygon = 0, m_offenebemassung = 0;
    std::int32_t m_offenerbogen = 0, m_sichtbarerbogen = 0;
    zd::Farbe m_bogenfarbe = 0;
    Bogenzuege m_letzterbogen;
    std::vector<int> m_letzteecken;
    Masszuege m_masszuege;
    std::vector<Massstrich> m_massstrichliste;
    std::vector<double> m_x, m_y;
    Polygonzuege m_polygonzuege;
    std::vector<int> m_polygonpunkte;
};

// The candidates of a zoomed-in view lie far apart in the list, so each one would wait for its
// entries and its line data: they are fetched some candidates ahead, the entries first, then
// the index's copy of the line (or its record, where no copy is used). The index names each
// line's slot, so the slot entry is read only for the other objects.
inline void vorladen(const std::vector<std::int32_t> &liste, const std::vector<std::int32_t> &slotliste, std::size_t k,
                     const Raumlinien *kopie)
{
    constexpr std::size_t kEintraege = 32, kSatz = 16;
    if (k + kEintraege < liste.size() && gueltig(liste[k + kEintraege])) {
        const auto p = static_cast<std::size_t>(liste[k + kEintraege]);
        __builtin_prefetch(&objekttypen[p]);
        if (slotliste[k + kEintraege] == 0)
            __builtin_prefetch(&poolindizes[p]);
        __builtin_prefetch(&erzeugungsschritte[p]);
        __builtin_prefetch(&markierungen[p]);
        // Read only with the highlight frame shown.
        if (rahmenanzeige != 0)
            __builtin_prefetch(&hervorhebungen[p]);
        __builtin_prefetch(&zeichenmarken[p], 1);
        // To the compiler a prefetch does nothing, so without this it drops them.
        asm volatile("" : : "r"(p));
    }
    if (k + kSatz < liste.size() && slotliste[k + kSatz] != 0) {
        const std::int32_t slot = slotliste[k + kSatz];
        if (kopie && slot >= 0 && slot < kopie->slotanzahl) {
            __builtin_prefetch(&kopie->klassen[slot]);
            __builtin_prefetch(&kopie->strecke(slot));
        } else if (slot >= 1 && slot <= linienpool.kapazitaet()) {
            const char *d = reinterpret_cast<const char *>(&linienpool[slot]);
            for (std::size_t k = 0; k < sizeof(tliniendaten); k += 64)
                __builtin_prefetch(d + k);
        }
        asm volatile("" : : "r"(slot));
    }
}

// round(i ÷ last × 100) in integers, halves to even: no floating division per object.
int prozent(std::int64_t i, std::int64_t letzter)
{
    const std::int64_t zaehler = i * 100;
    std::int64_t q = zaehler / letzter;
    const std::int64_t rest = zaehler % letzter;
    if (rest < 0)
        return static_cast<int>(q);
    if (2 * rest > letzter || (2 * rest == letzter && (q & 1)))
        ++q;
    return static_cast<int>(q);
}

// A render made once, or the first picture of a drawing just read, walks the list when two
// fifths of it or more are new to the index: taking them in would cost more than the walk
// saves, and after a reading the index takes the drawing in once that picture is up.
bool ohneindex(std::int32_t erster, std::int32_t ende)
{
    const auto anzahl = static_cast<std::int64_t>(ende) - std::max(erster, 1) + 1;
    return (einmaligzeichnen || raumindexnachdemlesen()) && std::int64_t(raumindexausstehend()) * 5 >= anzahl * 2;
}

// Whether a sample of the list says the box holds three quarters of its positions or more:
// lines meeting it and lines not present at this step, which the walk passes by their stamp
// (any other object counts against). Then walking the list costs less than gathering and
// sorting the answer, and it draws the same: each line tests its own visibility.
bool fastallesimbild(std::int32_t erster, std::int32_t ende, double xmin, double ymin, double xmax, double ymax)
{
    constexpr std::int64_t kProben = 4096, kVorproben = 256;
    const std::int64_t von = std::max(erster, 1), anzahl = std::int64_t{ende} - von + 1;
    if (anzahl < kProben)
        return false;
    const auto drinnen = [&](std::int64_t k, std::int64_t proben) {
        const auto i = static_cast<std::size_t>(von + k * anzahl / proben);
        const std::uint8_t typ = objekttypen[i];
        if (typ != otLinie && typ != otWandlinie)
            return false;
        const std::int8_t schritt = erzeugungsschritte[i];
        if (schritt <= 0 || schritt > aktuellerundoschritt)
            return true;
        const tliniendaten *d = linienpool.holen(poolindizes[i]);
        return d && std::max(d->x1, d->x2) >= xmin && std::min(d->x1, d->x2) <= xmax && std::max(d->y1, d->y2) >= ymin
               && std::min(d->y1, d->y2) <= ymax;
    };
    // A view of a small part, the common case, is told by a few samples: under half of them in.
    std::int64_t n = 0;
    for (std::int64_t k = 0; k < kVorproben; ++k)
        n += drinnen(k, kVorproben);
    if (n * 2 < kVorproben)
        return false;
    n = 0;
    // Stops once the rest of the sample could not reach three quarters any more.
    for (std::int64_t k = 0; k < kProben && (n + kProben - k) * 4 >= kProben * 3; ++k)
        n += drinnen(k, kProben);
    return n * 4 >= kProben * 3;
}

// The positions a render over the whole list must visit, from the spatial index: the lines
// meeting the clip box (the others fail the line's own visibility test), every other object
// and every group marker. False when every position is to be visited: on a printer, which
// draws lines unclipped, when the box holds every line anyway, or when the index cannot answer.
bool zeichenkandidaten(const Lauf &l, std::int32_t erster, std::int32_t ende, std::vector<std::int32_t> &liste,
                       std::vector<std::int32_t> &slotliste)
{
    if (l.drucker || ende - erster < 1024 || ohneindex(erster, ende))
        return false;
    // One pixel and a little more, so rounding never drops a line the test would keep.
    const double rand = l.zoom * 1.001 + 1e-9;
    const double xmin = l.links * l.zoom + l.vx - rand, xmax = l.rechts * l.zoom + l.vx + rand;
    const double ymin = l.oben * l.zoom + l.vy - rand, ymax = l.unten * l.zoom + l.vy + rand;
    if (!(std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax)))
        return false;
    double ax, ay, bx, by;
    const bool unbegrenzt = raumindexgesamtausdehnung(ax, ay, bx, by);
    if (!unbegrenzt && xmin <= ax && ymin <= ay && xmax >= bx && ymax >= by)
        return false;
    // Two fifths of the list or more in every answer (a large edit not settled yet): gathering
    // and sorting the answer costs more than the walk saves.
    if (raumindexueberall() * 5 >= static_cast<std::size_t>(ende - std::max(erster, 1) + 1) * 2)
        return false;
    if (fastallesimbild(erster, ende, xmin, ymin, xmax, ymax))
        return false;
    // A macro's drawing draws its polygons wherever they lie.
    if (!raumindexabfragen(xmin, ymin, xmax, ymax, ende, true, true, liste, &slotliste, makrozeichnen != 1))
        return false;
    const auto vorn = std::lower_bound(liste.begin(), liste.end(), erster) - liste.begin();
    liste.erase(liste.begin(), liste.begin() + vorn);
    slotliste.erase(slotliste.begin(), slotliste.begin() + vorn);
    return true;
}

bool modulblockiert()
{
    return fedialogsichtbar || hlmodulaktiv == 1 || dsmodulaktiv == 1 || akmodulaktiv == 1 || dqmodulaktiv == 1
           || swmodulaktiv == 1 || fkmodulaktiv == 1 || bqmodulaktiv == 1;
}

QSize arbeitsbildgroesse(const Leinwand &c)
{
    const Renderkontext &k = renderkontext();
    if (&c == k.zeichenpuffer || &c == k.zeichenflaeche || &c == k.vorschauimage || &c == k.symbolimage
        || &c == k.pmultiimage1 || &c == k.uebersichtpuffer)
        return QSize(std::max(1, c.breite()), std::max(1, c.hoehe()));
    if (&c == k.drucker) {
        transparenzvorhanden = 0;
        return QSize(2, 2);
    }
    if (&c == k.exportmetafile)
        return QSize(2, 2);
    return QSize(1, 1);
}

} // namespace

void ebeneneinheitsetzen(std::uint8_t einheitsbyte)
{
    int u = einheitsbyte;
    ebeneneinheitaktiv = 0;
    if (u <= 0)
        return;
    ebeneneinheitaktiv = 1;
    if (u > 128) {
        objektmasseinheitanzeigen = 1;
        u -= 128;
    } else {
        objektmasseinheitanzeigen = 0;
    }
    if (u > 64) { objektmassdarstellung = 3; u -= 64; }
    else if (u > 32) { objektmassdarstellung = 2; u -= 32; }
    else if (u > 16) { objektmassdarstellung = 1; u -= 16; }
    else objektmassdarstellung = 0;
    u -= 1;
    if (u >= 0 && u <= 7) {
        einheit = kEinheiten[u].code;
        einheitenfaktor = kEinheiten[u].faktor;
        einheitenname = QString::fromLatin1(kEinheiten[u].name);
    }
}

void zeichnungzeichnen(Leinwand &c, std::int32_t erster, std::int32_t letzter, std::int32_t versatzx,
                       std::int32_t versatzy, std::int32_t breite, std::int32_t hoehe,
                       std::int32_t links, std::int32_t oben, std::int32_t rechts,
                       std::int32_t unten, double zoom, double massstabargument)
{
    zeichnungzeichnenfein(c, erster, letzter, versatzx, versatzy, breite, hoehe, links, oben, rechts, unten, zoom,
                          massstabargument);
}

void zeichnungzeichnenfein(Leinwand &c, std::int32_t erster, std::int32_t letzter, double versatzx,
                           double versatzy, std::int32_t breite, std::int32_t hoehe, std::int32_t links,
                           std::int32_t oben, std::int32_t rechts, std::int32_t unten, double zoom,
                           double massstabargument)
{
    ++zeichnungslaeufe;
    Renderkontext &k = renderkontext();
    if (&c == k.zeichenpuffer && modulblockiert())
        return;
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    zeichenzoom = zoom;
    stiftumrechnung = 1;
    c.sperren();
    if (makrozeichenstart > 1)
        erster = makrozeichenstart;

    const bool einzeln = erster == letzter;
    const bool arbeit = !(einzeln && gueltig(erster) && gettransparenz(erster) == 0);
    if (arbeit) {
        Leinwand &a = arbeitsbild();
        a.setStiftStil(zd::StiftStil::Solid);
        transparenzbitmap = &a;
        transparenzbitmapgroesse = arbeitsbildgroesse(c);
    }

    stiftpixelbreiten[0] = druckgross == 1 ? 3 : 1;
    for (int p = 1; p <= 24; ++p)
        stiftpixelbreiten[p] = roundToInt(stiftbreiten[p] / zoom);
    for (int p = 101; p <= 199; ++p)
        stiftpixelbreiten[p] = roundToInt(stiftbreiten[p] / massstab / zoom);
    if (druckgross == 1)
        for (int p = 0; p < 200; ++p)
            if ((p <= 24 || p >= 101) && stiftpixelbreiten[p] < 3)
                stiftpixelbreiten[p] = 3;

    bildaufbauzoom = zoom;
    bildaufbaubreite = breite;
    bildaufbauhoehe = hoehe;
    gruppentiefe = 0;
    gruppesichtbar = 0;
    markierungsrahmenaktiv = 0;

    const bool bildschirm = istbildschirm(&c);
    const Lauf lauf{&c, versatzx, versatzy, zoom, double(links), double(oben),
                    double(rechts), double(unten), breite, hoehe, massstabargument, bildschirm,
                    &c == k.drucker, &c == k.exportmetafile};

    const int schritt = roundToInt((double(letzter) - erster) / 5.0);
    int gezeichnet = 0;
    int angezeigt = 0;
    bool balken = false;
    // Positions past the end of the list hold no object.
    const std::int32_t ende = std::min<std::int64_t>(letzter, listenende);
    std::vector<std::int32_t> liste, slotliste;
    const bool indiziert = !einzeln && zeichenkandidaten(lauf, erster, ende, liste, slotliste);
    // A window's short strokes are set by helper threads, each owning rows, while the walk goes
    // on: the picture's memory is a good part of a large view's time. A small one would pay more
    // for starting them and their list than they save.
    constexpr std::int64_t kNebenherab = 65536;
    struct Nebenher {
        Leinwand *c;
        ~Nebenher()
        {
            if (c)
                c->setStricheNebenher(0);
        }
    } nebenher{bildschirm && !einzeln && c.hatBild()
                       && (indiziert ? std::int64_t(liste.size()) : std::int64_t(ende) - erster + 1) >= kNebenherab
                   ? &c
                   : nullptr};
    if (nebenher.c)
        c.setStricheNebenher(zd::faedenbis(4));
    std::size_t naechster = 0;
    Schnelllinien schnell(lauf, !einzeln, !einzeln && !ohneindex(erster, ende));
    schnell.folge(indiziert ? &liste : nullptr, erster, ende);
    const bool fortschritt = !einzeln && makrozeichnen == 0 && letzter > 0;
    // The percentage only changes from about here on; below it, no division per object.
    std::int64_t fortschrittab = 0;
    const auto blitten = [&] {
        if (&c == k.zeichenpuffer && k.zeichenflaeche)
            k.zeichenflaeche->bitBlt(0, 0, k.flaechenbreite(), k.flaechenhoehe(), c, 0, 0);
        gezeichnet = 0;
    };
    for (std::int32_t i = erster; i <= ende; ++i) {
        std::int32_t slot = 0;
        if (indiziert) {
            if (naechster == liste.size())
                break;
            vorladen(liste, slotliste, naechster, schnell.kopie());
            slot = slotliste[naechster];
            i = liste[naechster++];
        }
        if (fortschritt && i >= fortschrittab) {
            const int p = prozent(i, letzter);
            if (p != angezeigt) {
                schnell.andere();
                if (!balken) {
                    k.fortschrittsichtbar(true);
                    k.fortschrittsetzen(0);
                    balken = true;
                }
                k.fortschrittsetzen(p);
                angezeigt = p;
            }
            // prozent(j) > p needs 200 j >= (2 p + 1) letzter.
            fortschrittab = std::max<std::int64_t>(i + 1, (std::int64_t(2) * p + 1) * letzter / 200);
        }
        // Runs of lines in one call, up to where the progress next changes: at the positions
        // between, its test above does nothing.
        bool allgemein = false;
        if (!indiziert && !einzeln) {
            const std::int32_t bis =
                fortschritt ? static_cast<std::int32_t>(std::min<std::int64_t>(ende, fortschrittab - 1)) : ende;
            const std::int32_t letzte = schnell.linienlauf(i, bis, gezeichnet, schritt, allgemein);
            if (allgemein) {
                i = letzte + 1;
            } else if (letzte >= i) {
                i = letzte;
                if (gezeichnet > schritt) {
                    schnell.andere();
                    blitten();
                }
                continue;
            }
        }
        if (!allgemein && !einzeln && schnell.zeichnen(i, gezeichnet, slot)) {
            if (gezeichnet > schritt) {
                schnell.andere();
                blitten();
            }
            continue;
        }
        schnell.andere();
        if (!gueltig(i) || !objektsatzvorhanden(i))
            continue;
        bool fehler = false;
        try {
            std::uint8_t ebene = 0;
            if (objektdarstellbar(i, &c, ebene)) {
                ++gezeichnet;
                if (bildschirm)
                    setgezeichnet(i, 1);
                switch (getobjekttyp(i)) {
                case otLinie: case otWandlinie: linien(lauf, i); break;
                case otBogen:
                    schnell.allgemeinerbogen(i);
                    boegen(lauf, i);
                    break;
                case otBemassung: bemassungen(lauf, i); break;
                case otPolygon: polygone(lauf, i); break;
                case otBitmap: case otPixelflaeche: bilder(lauf, i); break;
                case otMetafile: metafiles(lauf, i); break;
                case otVerlauf: verlaeufe(lauf, i); break;
                case otSpline: splines(lauf, i); break;
                case otBezier: beziers(lauf, i); break;
                case otText: case otKommentar: texte(lauf, i); break;
                default: break;
                }
            }
        } catch (...) {
            fehler = true;
        }
        if (!fehler && !einzeln && gezeichnet > schritt)
            blitten();
    }

    schnell.abschliessen();
    transparenzbitmap = nullptr;
    transparenzbitmapgroesse = QSize();
    if (&c == k.zeichenpuffer) {
        c.setStift(zd::Stift{0, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
        c.setPinsel(zd::Pinsel{zd::rgbFarbe(255, 255, 255), zd::PinselStil::Clear, QImage()});
        c.rectangle(0, 0, k.flaechenbreite(), k.flaechenhoehe());
    }
    if (!einzeln) {
        k.statusleeren();
        k.fortschrittsichtbar(false);
        k.fortschrittsetzen(0);
    }
    c.entsperren();
    stiftumrechnung = 0;
    zeichenzoom = 0;
}
