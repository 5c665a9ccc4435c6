#include "output/bitmapfunktionen.h"

#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "edit/auswahlattribute.h"
#include "interaction/werkzeugstart.h"
#include "output/TBitmapstatus.h"
#include "output/ausgabedienste.h"
#include "render/figurzeichnen.h"
#include "render/renderzustand.h"
#include "render/verlaufrender.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

int r(double v) { return zd::roundToInt(v); }
int begrenzt(double v, int lo = 0, int hi = 255) { return std::clamp(r(v), lo, hi); }

// The busy flag for the operation's run; a cancel request it honoured ends with it (it would
// otherwise hold off the autosave).
struct Beschaeftigt {
    Beschaeftigt() { beschaeftigt = 1; }
    ~Beschaeftigt()
    {
        beschaeftigt = 0;
        abbruchangefordert = 0;
    }
};

bool istbitmap(std::int32_t p)
{
    if (p < 1 || p > objektanzahl)
        return false;
    const std::uint8_t t = getobjekttyp(p);
    return t == otBitmap || t == otPixelflaeche;
}

QImage bildholen(std::int32_t p)
{
    QImage b;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    getbitmap(p, b, x1, y1, x2, y2, x3, y3, tr);
    return b.convertToFormat(QImage::Format_RGB888);
}

std::uint8_t transparenterhintergrund(std::int32_t p)
{
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    getbitmapecken(p, x1, y1, x2, y2, x3, y3, tr);
    return tr;
}

// Runs zeile for every row with progress and cancel; false when cancelled.
bool zeilenlauf(const QString &titel, int h, const std::function<void(int)> &zeile)
{
    abbruchangefordert = 0;
    TBitmapstatus &s = bitmapstatus();
    s.oeffnen(titel);
    int angezeigt = -1;
    for (int y = 0; y < h; ++y) {
        zeilenfortschritt(y, h, angezeigt);
        if (abbruchangefordert == 1)
            return false;
        zeile(y);
    }
    if (abbruchangefordert == 1)
        return false;
    if (s.isVisible())
        s.close();
    return true;
}

// The frame of a pixel operation: every pixel of every row through `pixel` (r, g, b in place).
void pixeloperation(const QString &titel, const std::function<void(uchar *)> &pixel)
{
    if (!bitmapaktuell())
        return;
    Beschaeftigt b;
    try {
        QImage bild = bildholen(bitmapposition);
        if (bild.isNull())
            return;
        const int w = bild.width();
        const bool fertig = zeilenlauf(titel, bild.height(), [&](int y) {
            uchar *z = bild.scanLine(y);
            for (int x = 0; x < w; ++x)
                pixel(z + 3 * x);
        });
        if (!fertig)
            return;
        undosicherung();
        setbitmap(bitmapposition, bild);
        objektzeichnen(bitmapposition, true);
    } catch (...) {
        // Nothing is stored.
    }
}

// The frame for the operations that read the unchanged picture and write a copy.
void kopieroperation(const QString &titel, const std::function<void(const QImage &, QImage &, int)> &zeile)
{
    if (!bitmapaktuell())
        return;
    Beschaeftigt b;
    try {
        const QImage quelle = bildholen(bitmapposition);
        if (quelle.isNull())
            return;
        QImage ziel = quelle.copy();
        if (!zeilenlauf(titel, quelle.height(), [&](int y) { zeile(quelle, ziel, y); }))
            return;
        undosicherung();
        setbitmap(bitmapposition, ziel);
        objektzeichnen(bitmapposition, true);
    } catch (...) {
    }
}

inline bool gleich(const uchar *a, const uchar *b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// The starting mask of the mask edits: the object's own, or a white one (then new is true).
QImage startmaske(std::int32_t p, const QImage &bild, bool &neu)
{
    neu = !hatbitmapmaske(p);
    QImage m = neu ? QImage() : bitmapmaskeladen(p).convertToFormat(QImage::Format_RGB888);
    if (m.isNull() || m.size() != bild.size()) {
        m = QImage(bild.size(), QImage::Format_RGB888);
        m.fill(Qt::white);
        neu = true;
    }
    return m;
}

void weisserhintergrund(std::int32_t p, const QImage &bild, QImage &maske)
{
    if (transparenterhintergrund(p) != 1)
        return;
    for (int y = 0; y < bild.height(); ++y) {
        const uchar *q = bild.constScanLine(y);
        uchar *m = maske.scanLine(y);
        for (int x = 0; x < bild.width(); ++x)
            if (q[3 * x] == 255 && q[3 * x + 1] == 255 && q[3 * x + 2] == 255)
                m[3 * x] = m[3 * x + 1] = m[3 * x + 2] = 0;
    }
}

} // namespace

void zeilenfortschritt(int y, int h, int &angezeigt, int versatz, double anteil)
{
    const int p = r(double(y) / h * anteil) + versatz;
    if (p != angezeigt) {
        angezeigt = p;
        bitmapstatus().fortschritt(p);
    }
}

int farbstufe(int c)
{
    const int v = r(c / 16.0 + 0.5) * 16;
    return v >= 256 ? 255 : v;
}

int kontrastwert(int i, double f)
{
    return std::clamp(r((i - 128) * f) + 128, 0, 255);
}

int kanalverschieben(int c, double d)
{
    return begrenzt(std::clamp(c + d, 0.0, 255.0));
}

std::int32_t farbwertverschieben(std::int32_t farbe, double dh, double dl, double ds)
{
    const auto rot = std::uint8_t(farbe & 0xFF), gruen = std::uint8_t((farbe >> 8) & 0xFF),
               blau = std::uint8_t((farbe >> 16) & 0xFF);
    std::uint16_t h = 0;
    std::uint8_t l = 0, s = 0;
    rgbnachhls(rot, gruen, blau, h, l, s);
    double hh = h + dh;
    if (hh > 360)
        hh -= 360;
    if (hh < 0)
        hh += 360;
    const auto nh = std::uint16_t(std::clamp(r(hh), 0, 360));
    const auto nl = std::uint8_t(begrenzt(std::clamp(l + dl, 0.0, 255.0)));
    const auto ns = std::uint8_t(begrenzt(std::clamp(s + ds, 0.0, 255.0)));
    std::uint8_t rr = 0, gg = 0, bb = 0;
    hlsnachrgb(nh, nl, ns, rr, gg, bb);
    return rr + 256 * gg + 65536 * bb;
}

std::int32_t farbanteileverschieben(std::int32_t farbe, double dr, double dg, double db)
{
    return kanalverschieben(farbe & 0xFF, dr) + 256 * kanalverschieben((farbe >> 8) & 0xFF, dg)
           + 65536 * kanalverschieben((farbe >> 16) & 0xFF, db);
}

bool bitmapaktuell()
{
    return istbitmap(bitmapposition);
}

void einzelschnappschuss(std::int32_t &p)
{
    // The new step first: it discards a pending redo, which can close up the list. Positions
    // before a discarded object move down by one for each.
    const std::int32_t n = aktuellerundoschritt + 1;
    std::vector<std::int32_t> weg(std::size_t(objektanzahl) + 2, 0);
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        weg[std::size_t(i) + 1] = weg[std::size_t(i)] + (loeschschritte[std::size_t(i)] >= n ? 1 : 0);
    auto nachher = [&](std::int32_t q) { return q - weg[std::size_t(q)]; };
    std::vector<std::int32_t> andere;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (getmarkiert(i) == 1 && i != p)
            andere.push_back(nachher(i));
    const std::int32_t bitmapvorher = bitmapposition > 0 && bitmapposition <= objektanzahl ? nachher(bitmapposition) : 0;
    p = nachher(p);
    undoschritt();
    for (std::int32_t q : andere)
        setmarkiert(q, 0);
    setmarkiert(p, 1);
    ohneundoschritt = 1;
    try {
        undosicherung();
    } catch (...) {
        ohneundoschritt = 0;
        throw;
    }
    ohneundoschritt = 0;
    setmarkiert(p, 0);
    // The copy lies right behind the object: later positions moved up by one.
    for (std::int32_t q : andere)
        setmarkiert(q > p ? q + 1 : q, 1);
    bitmapposition = bitmapvorher > p ? bitmapvorher + 1 : bitmapvorher;
}

void bitmapgraustufen()
{
    pixeloperation(QStringLiteral("Umwandeln in Graustufen"), [](uchar *c) {
        c[0] = c[1] = c[2] = uchar(luminanz(c[0], c[1], c[2]));
    });
}

void bitmapinvertieren()
{
    pixeloperation(QStringLiteral("Invertieren"), [](uchar *c) {
        c[0] = uchar(255 - c[0]);
        c[1] = uchar(255 - c[1]);
        c[2] = uchar(255 - c[2]);
    });
}

void bitmapstufenreduzieren()
{
    pixeloperation(QStringLiteral("Stufen reduzieren"), [](uchar *c) {
        c[0] = uchar(farbstufe(c[0]));
        c[1] = uchar(farbstufe(c[1]));
        c[2] = uchar(farbstufe(c[2]));
    });
}

void einzelpixelentfernen()
{
    kopieroperation(QStringLiteral("Einzelpixel entfernen"), [](const QImage &q, QImage &z, int y) {
        const int w = q.width(), h = q.height();
        if (y < 1 || y >= h - 1)
            return; // the last row has no row below: its neighbours outside equal nothing
        const uchar *oben = q.constScanLine(y - 1), *mitte = q.constScanLine(y), *unten = q.constScanLine(y + 1);
        for (int x = 1; x < w - 1; ++x) {
            const uchar *s = oben + 3 * (x - 1);
            const uchar *p = mitte + 3 * x;
            if (gleich(p, s))
                continue;
            const uchar *nachbarn[7] = {mitte + 3 * (x - 1), mitte + 3 * (x + 1), oben + 3 * x, unten + 3 * x,
                                        oben + 3 * (x + 1), unten + 3 * (x + 1), unten + 3 * (x - 1)};
            if (std::all_of(std::begin(nachbarn), std::end(nachbarn), [&](const uchar *n) { return gleich(n, s); })) {
                uchar *d = z.scanLine(y) + 3 * x;
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    });
}

void flaecheninumrisse()
{
    kopieroperation(QStringLiteral("Flächen in Umrisse umwandeln"), [](const QImage &q, QImage &z, int y) {
        const int w = q.width(), h = q.height();
        if (y < 1)
            return;
        for (int x = 1; x < w; ++x) {
            const uchar *p = q.constScanLine(y) + 3 * x;
            if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                continue;
            int acht = 0, vier = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int nx = x + dx, ny = y + dy;
                    // A neighbour outside the picture equals no colour.
                    if (nx >= w || ny >= h || !gleich(q.constScanLine(ny) + 3 * nx, p))
                        continue;
                    ++acht;
                    if (dx == 0 || dy == 0)
                        ++vier;
                }
            if ((acht > 6 && vier == 4) || acht == 8) {
                uchar *d = z.scanLine(y) + 3 * x;
                d[0] = d[1] = d[2] = 255;
            }
        }
    });
}

void bitmapaufloesungreduzieren(std::int32_t prozent)
{
    if (!bitmapaktuell())
        return;
    Beschaeftigt b;
    ausgabedienste().wartecursor(true);
    try {
        const QImage bild = bildholen(bitmapposition);
        if (bild.isNull())
            return;
        // Never below one pixel: a picture of no pixels has no pixel size.
        const int w = std::max(1, r(bild.width() / 100.0 * prozent));
        const int h = std::max(1, r(bild.height() / 100.0 * prozent));
        const QImage klein = bild.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        undosicherung();
        const std::int32_t p = bitmapposition;
        const bool maske = hatbitmapmaske(p);
        const QImage alt = maske ? bitmapmaskeladen(p) : QImage();
        setbitmap(p, klein);
        if (maske && !alt.isNull())
            setbitmapmaske(p, alt.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        objektzeichnen(p, true);
    } catch (...) {
    }
    ausgabedienste().wartecursor(false);
}

void bitmapmarkieren(QImage &bild)
{
    Beschaeftigt b;
    abbruchangefordert = 0;
    const int m = markierungsfarbmodus;
    if (m < 0 || m > 3)
        return;
    bild = bild.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < bild.height(); ++y) {
        uchar *z = bild.scanLine(y);
        for (int x = 0; x < bild.width(); ++x) {
            uchar *c = z + 3 * x;
            const int L = luminanz(c[0], c[1], c[2]);
            if (m == 3) {
                c[0] = c[1] = c[2] = uchar(L);
                continue;
            }
            const uchar voll = L >= 128 ? 255 : uchar(2 * L);
            const uchar rest = L >= 128 ? uchar(2 * L - 256) : 0;
            // RGB888 holds red, green, blue; mode 0 red, 1 green, 2 blue.
            for (int k = 0; k < 3; ++k)
                c[k] = k == m ? voll : rest;
        }
    }
}

void bitmapausgrauen(QImage &bild)
{
    Beschaeftigt b;
    abbruchangefordert = 0;
    bild = bild.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < bild.height(); ++y) {
        uchar *z = bild.scanLine(y);
        for (int x = 0; x < bild.width(); ++x) {
            uchar *c = z + 3 * x;
            c[0] = c[1] = c[2] = uchar(r(luminanz(c[0], c[1], c[2]) / 2.0) + 127);
        }
    }
}

void alphatransparenzaendern(float d)
{
    if (!bitmapaktuell())
        return;
    Beschaeftigt b;
    try {
        const std::int32_t p = bitmapposition;
        const QImage bild = bildholen(p);
        bool neu = false;
        QImage maske = startmaske(p, bild, neu);
        if (neu)
            weisserhintergrund(p, bild, maske);
        const int w = maske.width();
        const bool fertig = zeilenlauf(QString::fromUtf8("Alphatransparenz ändern"), maske.height(), [&](int y) {
            uchar *z = maske.scanLine(y);
            for (int x = 0; x < w; ++x) {
                uchar *c = z + 3 * x;
                if (c[0] == 0 && c[1] == 0 && c[2] == 0)
                    continue;
                for (int k = 0; k < 3; ++k)
                    c[k] = uchar(std::clamp(r(std::clamp(c[k] + double(d), 1.0, 255.0)), 1, 255));
            }
        });
        if (!fertig)
            return;
        undosicherung();
        setbitmapmaske(bitmapposition, maske);
        figurzeichnen();
    } catch (...) {
    }
}

void weicherrand(std::int32_t w)
{
    if (!bitmapaktuell())
        return;
    Beschaeftigt b;
    try {
        const std::int32_t p = bitmapposition;
        const QImage bild = bildholen(p);
        bool neu = false;
        QImage maske = startmaske(p, bild, neu);
        const int W = maske.width(), H = maske.height();
        if (w > W / 3.0)
            w = r(W / 3.0);
        if (w > H / 3.0)
            w = r(H / 3.0);
        if (w <= 0)
            return;
        auto setzen = [&](int x, int y, int g) {
            if (x >= 0 && y >= 0 && x < W && y < H) {
                uchar *c = maske.scanLine(y) + 3 * x;
                c[0] = c[1] = c[2] = uchar(g);
            }
        };
        for (int i = 0; i <= w; ++i) {
            const int g = r(255.0 / w * i);
            // The closed outline (i, i), (W - i, i), (W - i, H - i), (i, H - i) drawn as the
            // window system draws lines, each without its last point.
            for (int x = i; x < W - i; ++x)
                setzen(x, i, g);
            for (int y = i; y < H - i; ++y)
                setzen(W - i, y, g);
            for (int x = W - i; x > i; --x)
                setzen(x, H - i, g);
            for (int y = H - i; y > i; --y)
                setzen(i, y, g);
        }
        weisserhintergrund(p, bild, maske);
        undosicherung();
        setbitmapmaske(bitmapposition, maske);
        figurzeichnen();
    } catch (...) {
    }
}

namespace {

// The walk of the colour edits over the selection: pixels of pictures with progress and
// cancel, the colour values of the other objects.
void farbwalk(const QString &titel, const std::function<void(uchar *)> &pixel,
              const std::function<std::int32_t(std::int32_t)> &farbe)
{
    Beschaeftigt b;
    try {
        undosicherung();
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            if (getmarkiert(p) != 1)
                continue;
            const std::uint8_t t = getobjekttyp(p);
            if (t == otBitmap || t == otPixelflaeche) {
                QImage bild = bildholen(p);
                if (bild.isNull())
                    continue;
                const int w = bild.width();
                const bool fertig = zeilenlauf(titel, bild.height(), [&](int y) {
                    uchar *z = bild.scanLine(y);
                    for (int x = 0; x < w; ++x)
                        pixel(z + 3 * x);
                });
                if (!fertig)
                    continue;
                setbitmap(p, bild);
                objektzeichnen(p, true);
            } else if (t == otMetafile) {
                continue;
            } else if (t == otVerlauf || t == otText) {
                std::int32_t a = 0, c = 0;
                getzweifarben(p, a, c);
                setzweifarben(p, farbe(a), farbe(c));
            } else if (t == otBogen || t == otPolygon || t == otBezier || t == otSpline) {
                objektfarbesetzen(p, farbe(getanzeigefarbe(p)));
                setrandfarbe(p, farbe(getrandfarbe(p)));
            } else {
                objektfarbesetzen(p, farbe(getanzeigefarbe(p)));
            }
        }
    } catch (...) {
        // What was changed keeps its change.
    }
    figurzeichnen();
}

// A pixel through a colour-value rule (RGB888 bytes red, green, blue).
void ueberfarbe(uchar *c, const std::function<std::int32_t(std::int32_t)> &farbe)
{
    const std::int32_t v = farbe(c[0] | c[1] << 8 | c[2] << 16);
    c[0] = uchar(v & 0xFF);
    c[1] = uchar((v >> 8) & 0xFF);
    c[2] = uchar((v >> 16) & 0xFF);
}

} // namespace

void farbwerteaendern(float dh, float dl, float ds)
{
    const auto f = [=](std::int32_t v) { return farbwertverschieben(v, dh, dl, ds); };
    farbwalk(QString::fromUtf8("Farben ändern"), [&](uchar *c) { ueberfarbe(c, f); }, f);
}

void kontrastaendern(float x)
{
    const double fak = x / 100.0 + 1;
    int T[256];
    for (int i = 0; i < 256; ++i)
        T[i] = kontrastwert(i, fak);
    const auto f = [&T](std::int32_t v) { return T[v & 0xFF] + 256 * T[(v >> 8) & 0xFF] + 65536 * T[(v >> 16) & 0xFF]; };
    farbwalk(QString::fromUtf8("Kontrast ändern"), [&](uchar *c) {
        c[0] = uchar(T[c[0]]);
        c[1] = uchar(T[c[1]]);
        c[2] = uchar(T[c[2]]);
    }, f);
}

void farbanteileaendern(float dr, float dg, float db)
{
    const auto f = [=](std::int32_t v) { return farbanteileverschieben(v, dr, dg, db); };
    farbwalk(QString::fromUtf8("Farben ändern"), [&](uchar *c) { ueberfarbe(c, f); }, f);
}
