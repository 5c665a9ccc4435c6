#include "render/flaechen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"
#include "render/schraffurrender.h"

using zd::roundToInt;

Leinwand *transparenzbitmap = nullptr;
QSize transparenzbitmapgroesse;

Leinwand *transparenzarbeitsbild()
{
    Leinwand *a = transparenzbitmap;
    if (a && !transparenzbitmapgroesse.isEmpty() && a->groesse() != transparenzbitmapgroesse)
        a->setGroesse(transparenzbitmapgroesse);
    return a;
}

namespace {

constexpr zd::Farbe kSchluessel = zd::rgbFarbe(254, 2, 253);

// round(n / 256) with halves to even.
inline int durch256(int n)
{
    int q = n >> 8;
    const int rest = n & 255;
    if (rest > 128 || (rest == 128 && (q & 1)))
        ++q;
    return q;
}

inline int mischen(int t, int neu, int alt) { return durch256(t * neu + (255 - t) * alt); }

struct Zeile {
    uchar *p;
    int schritt;
};

Zeile zeile(Leinwand &c, int y)
{
    return {c.scanLine(y), c.format() == zd::Pixelformat::Bit32 ? 4 : 3};
}

void transparenzmischen(Leinwand &c, Leinwand &arbeit, int l, int o, int r, int u, int t)
{
    const bool direkt = c.hatBild();
    for (int y = o; y <= u; ++y) {
        const Zeile a = zeile(arbeit, y);
        if (!a.p)
            continue;
        const Zeile z = direkt && y < c.hoehe() ? zeile(c, y) : Zeile{nullptr, 0};
        for (int x = l; x <= r; ++x) {
            const uchar *s = a.p + x * a.schritt;
            const zd::Farbe sf = zd::rgbFarbe(s[2], s[1], s[0]);
            if (sf == kSchluessel)
                continue;
            if (z.p) {
                if (x >= c.breite())
                    continue;
                uchar *d = z.p + x * z.schritt;
                d[0] = static_cast<uchar>(mischen(t, s[0], d[0]));
                d[1] = static_cast<uchar>(mischen(t, s[1], d[1]));
                d[2] = static_cast<uchar>(mischen(t, s[2], d[2]));
            } else {
                const zd::Farbe alt = c.pixel(x, y);
                if (alt == zd::kKeineFarbe)
                    continue;
                c.setPixel(x, y,
                           zd::rgbFarbe(mischen(t, s[2], zd::rotAnteil(alt)),
                                        mischen(t, s[1], zd::gruenAnteil(alt)),
                                        mischen(t, s[0], zd::blauAnteil(alt))));
            }
        }
    }
}

void umriss(Leinwand &c, const QPoint *p, int n)
{
    c.moveTo(p[0].x(), p[0].y());
    for (int i = 0; i < n; ++i)
        c.lineTo(p[i].x(), p[i].y());
}

TMBSchraffur &fuellmuster()
{
    static std::unique_ptr<TMBSchraffur> m;
    if (!m)
        m = std::make_unique<TMBSchraffur>(1);
    return *m;
}

void texturfuellen(Leinwand &c, const QPoint *p, int n, int w, std::uint8_t rand, std::int32_t randfarbe)
{
    const QImage bild = renderkontext().textur(objekttextur);
    if (bild.isNull() || bild.height() <= 0)
        return;
    const Renderkontext &k = renderkontext();
    const int groesse = objekttexturgroesse == 0 ? 100 : objekttexturgroesse;
    const double zoom = bildaufbauzoom != 0 ? bildaufbauzoom : zoomfaktor;
    int t = roundToInt(64.0 / zoom * groesse / 100.0);
    const double a = static_cast<double>(bild.width()) / bild.height();
    if (t > 4096)
        t = 4096;
    if (t / a > 4096)
        t = roundToInt(a * 4096);
    const bool begrenzt = &c == k.drucker && texturgrenze == 1;
    if (begrenzt) {
        if (t > 147)
            t = 147;
        if (t / a > 147)
            t = roundToInt(a * 147);
    }
    if (t < 2)
        t = 2;
    const int h = std::max(1, roundToInt(t / a));
    QImage kachel = bild.scaled(t, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    int r = objekttexturdrehung;
    if (r == -90)
        r = 270;
    else if (r == -180)
        r = 180;
    else if (r == -270)
        r = 90;
    if (r > 0)
        bitmapvierteldrehen(kachel);
    if (r > 90)
        bitmapvierteldrehen(kachel);
    if (r > 180)
        bitmapvierteldrehen(kachel);
    const zd::Pinsel alt = c.pinsel();
    c.setPinsel(zd::Pinsel{alt.farbe, zd::PinselStil::Bild, kachel});
    try {
        QPolygon q(n);
        for (int i = 0; i < n; ++i)
            q[i] = p[i];
        if (begrenzt) {
            const auto altclip = c.clip();
            c.setClipRegion(Leinwand::polygonRegion(q, zd::FuellModus::Alternate));
            QRect box = q.boundingRect();
            if (rand == 1 && w > 1)
                box.adjust(-w, -w, w, w);
            c.fillRect(box.adjusted(0, 0, 1, 1));
            if (altclip)
                c.setClipRegion(*altclip);
            else
                c.resetClip();
        } else {
            c.polygon(q);
        }
    } catch (...) {
    }
    c.setPinsel(alt);
    if (rand == 1) {
        zd::zeichnen::stiftfarbe(c, randfarbe);
        c.setStiftBreite(w);
        c.setStiftStil(zd::StiftStil::Solid);
        umriss(c, p, n);
    }
}

void transparentfuellen(Leinwand &c, const QPoint *p, int n, int w, std::int32_t farbe,
                        std::uint8_t rand, std::int32_t randfarbe, int t)
{
    Leinwand *arbeit = transparenzarbeitsbild();
    if (!arbeit || !arbeit->hatBild())
        return;
    Leinwand &a = *arbeit;
    int l = 100000000, o = 100000000, r = -10000000, u = -10000000;
    for (int i = 0; i < n; ++i) {
        l = std::min(l, p[i].x());
        r = std::max(r, p[i].x());
        o = std::min(o, p[i].y());
        u = std::max(u, p[i].y());
    }
    if (rand == 1 && w > 1) {
        l -= w;
        o -= w;
        r += w;
        u += w;
    }
    l = std::max(l, 0);
    o = std::max(o, 0);
    r = std::min(r, a.breite() - 1);
    u = std::min(u, a.hoehe() - 1);
    a.setPinselFarbe(kSchluessel);
    a.setPinselStil(zd::PinselStil::Solid);
    a.setStift(zd::Stift{zd::rgbFarbe(255, 255, 255), 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    a.rectangle(l - 10, o - 10, r + 10, u + 10);
    a.setPinselFarbe(zd::zeichnen::farbe(farbe));
    if (rand == 1)
        a.setStift(zd::Stift{zd::zeichnen::farbe(randfarbe), w, zd::StiftStil::Solid, zd::StiftModus::Copy});
    else
        a.setStift(zd::Stift{zd::zeichnen::farbe(farbe), 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    zd::zeichnen::flaeche(a, p, n);
    a.fertig();
    if (r > 0 && u > 0)
        transparenzmischen(c, a, l, o, r, u, t);
}

} // namespace

void bitmapvierteldrehen(QImage &bild)
{
    const QImage alt = bild.convertToFormat(QImage::Format_RGB32);
    const int w = alt.width(), h = alt.height();
    QImage neu(h, w, QImage::Format_RGB32);
    for (int j = 0; j < w; ++j) {
        QRgb *zeile = reinterpret_cast<QRgb *>(neu.scanLine(j));
        for (int i = 0; i < h; ++i)
            zeile[i] = alt.pixel(j, h - 1 - i);
    }
    bild = neu;
}

void flaechefuellen(Leinwand &c, std::uint16_t anzahlein, std::int16_t stift, std::int16_t stil,
                    std::int32_t farbe, const QString &schraffur, std::uint8_t rand,
                    std::int32_t randfarbe, std::uint8_t transparenz)
{
    const Renderkontext &k = renderkontext();
    const std::uint8_t altstift = aktuellerstift;
    const std::int16_t altstil = aktuellerlinienstil;
    int anzahl = std::min<int>(anzahlein, punktpuffergroesse - 1);
    const bool dwg = dwgexportaktiv == 1 || dwgexportflag == 1;
    try {
        if (&c == k.schraffurvorschau) {
            anzahl = polygonclippen(anzahl, -50, -50, 250, 250) + 1;
        } else if (makrozeichnen != 1 && &c != k.schraffurlistbox && !dwg) {
            anzahl = polygonclippen(anzahl, -50, -50, bildaufbaubreite + 50, bildaufbauhoehe + 50) + 1;
        }
        const int pstift = (stift >= 0 && stift < 200) ? stift : 0;
        int w = stiftbreitenanzeigen == 1 ? stiftpixelbreiten[pstift] : 1;
        if (w < 1)
            w = 1;
        static QPoint p[punktpuffergroesse];
        const int n = std::max(0, anzahl);
        for (int i = 0; i < n; ++i)
            p[i] = QPoint(roundToInt(punktex[i + 1]), roundToInt(punktey[i + 1]));

        if (stil > 0) {
            if (n > 0) {
                zd::zeichnen::stiftfarbe(c, farbe);
                c.setStiftBreite(w);
                umriss(c, p, n);
            }
        } else if (stil < 0 && !schraffur.isEmpty()) {
            if (schraffurflag == 1 && n >= 2) {
                c.setStift(zd::Stift{zd::zeichnen::farbe(schraffurfarbe), 1, zd::StiftStil::Solid, c.stift().modus});
                c.setPinsel(zd::Pinsel{zd::zeichnen::farbe(schraffurfarbe), zd::PinselStil::Solid, QImage()});
                zd::zeichnen::flaeche(c, p, n);
            }
            const bool drucker = &c == k.drucker;
            const bool symbol = &c == k.symbolimage;
            const bool liste = &c == k.schraffurlistbox;
            if (schraffurensichtbar || randsichtbar || drucker || symbol || exportvorbereitet
                || metafileexport || liste) {
                zd::zeichnen::stiftfarbe(c, randfarbe);
                c.setStiftBreite(w);
                c.setStiftStil(zd::StiftStil::Solid);
                if (n >= 3) {
                    int l = p[0].x(), r = l, o = p[0].y(), u = o;
                    for (int i = 1; i < n; ++i) {
                        l = std::min(l, p[i].x());
                        r = std::max(r, p[i].x());
                        o = std::min(o, p[i].y());
                        u = std::max(u, p[i].y());
                    }
                    if ((r - l > 2 && u - o > 2) || dwg) {
                        TMBSchraffur &m = fuellmuster();
                        // A name whose file is missing is not looked for again until the next
                        // full redraw, so a drawing full of it does not ask the disk per area.
                        static QString fehlt;
                        if (schraffurneuladen == 1) {
                            schraffurneuladen = 0;
                            fehlt.clear();
                            if (!m.laden(schraffur))
                                fehlt = schraffur;
                        }
                        if (schraffur != QLatin1String(" ") && schraffur != m.name && schraffur != fehlt
                            && !m.laden(schraffur))
                            fehlt = schraffur;
                        const int dreh = (objektschraffurdrehung != 0 && &c != k.schraffurvorschau && !liste)
                                             ? roundToInt(objektschraffurdrehung)
                                             : 0;
                        // The kept pattern gets its own directions back also when the hatch fails.
                        struct Drehung {
                            TMBSchraffur &m;
                            int d;
                            Drehung(TMBSchraffur &mm, int dd) : m(mm), d(dd) { for (auto &f : m.familien) f.richtung += d; }
                            ~Drehung() { for (auto &f : m.familien) f.richtung -= d; }
                        } drehung(m, dreh);
                        if (schraffurensichtbar || drucker || symbol || exportvorbereitet || metafileexport
                            || dwg || liste)
                            schraffurzeichnen(c, m, l, o, r, u, n, farbe);
                        if (rand == 1) {
                            zd::zeichnen::stiftfarbe(c, randfarbe);
                            c.setStiftBreite(w);
                            c.setStiftStil(zd::StiftStil::Solid);
                            umriss(c, p, n);
                        }
                    }
                }
            }
        } else if (n >= 2) {
            if (pixelfuellungaktiv == 1 && w < 2)
                w = 2;
            if (rand == 1)
                c.setStift(zd::Stift{zd::zeichnen::farbe(randfarbe), w, zd::StiftStil::Solid, c.stift().modus});
            else
                c.setStift(zd::Stift{zd::zeichnen::farbe(farbe), 1,
                                     objekttextur > 0 ? zd::StiftStil::Clear : zd::StiftStil::Solid,
                                     c.stift().modus});
            if (objekttextur > 0) {
                texturfuellen(c, p, n, w, rand, randfarbe);
            } else {
                c.setPinsel(zd::Pinsel{zd::zeichnen::farbe(farbe), zd::PinselStil::Solid, QImage()});
                if (transparenz == 0)
                    zd::zeichnen::flaeche(c, p, n);
                else
                    transparentfuellen(c, p, n, w, farbe, rand, randfarbe, transparenz);
            }
        }
    } catch (...) {
    }
    // Put back also when the fill failed half-way.
    aktuellerstift = altstift;
    aktuellerlinienstil = altstil;
    c.setStiftStil(zd::StiftStil::Solid);
}
