#include "output/vektorscanner.h"

#include "core/bitmapobjekte.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "edit/auswahlaufheben.h"
#include "edit/entfernen.h"
#include "output/TBitmapstatus.h"
#include "output/ausgabedienste.h"
#include "output/bitmapfunktionen.h"
#include "output/druckzustand.h"
#include "render/figurzeichnen.h"
#include "render/renderzustand.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <cmath>
#include <cstdlib>
#include <unordered_map>

std::vector<tvektordaten> vektoren;
std::int32_t vektoranzahl = 0, vektorkapazitaet = 0, zusammengefasst = 0;

namespace {

int r(double v) { return zd::roundToInt(v); }

constexpr std::uint32_t kWeiss = 0xFFFFFF;
// Outside the picture: a value no colour equals.
constexpr std::uint32_t kUngueltig = 0xFFFFFFFFu;

// The picture as colour values (red in the low byte), with an invalid border read outside.
struct Raster {
    int w = 0, h = 0;
    std::vector<std::uint32_t> p;
    explicit Raster(const QImage &quelle)
    {
        const QImage b = quelle.convertToFormat(QImage::Format_RGB888);
        w = b.width();
        h = b.height();
        p.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y) {
            const uchar *z = b.constScanLine(y);
            for (int x = 0; x < w; ++x)
                p[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    std::uint32_t(z[3 * x]) | std::uint32_t(z[3 * x + 1]) << 8 | std::uint32_t(z[3 * x + 2]) << 16;
        }
    }
    std::uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return kUngueltig;
        return p[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    }
    void set(int x, int y, std::uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            p[std::size_t(y) * std::size_t(w) + std::size_t(x)] = c;
    }
};

std::uint64_t schluessel(int x, int y) { return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y); }

struct Durchgang {
    std::uint8_t richtung;
    bool ende;        // pass 2 compares and moves the end point
    int dx[2], dy[2]; // position offsets from q's end (pass 2: from q's start)
    int ndx, ndy;     // how many of them apply
};
// s.x1 ∈ q.x2 + dx, s.y1 ∈ q.y2 + dy (pass 2: s.x2 ∈ q.x1 + dx, s.y2 = q.y1 + dy).
constexpr Durchgang kDurchgaenge[8] = {
    {1, false, {0, 1}, {1, 1}, 2, 1},   {1, true, {0, -1}, {1, 1}, 2, 1},
    {2, false, {1, 1}, {0, 1}, 1, 2},   {2, false, {-1, -1}, {0, 1}, 1, 2},
    {3, false, {0, 1}, {0, 1}, 2, 2},   {3, false, {0, 1}, {0, -1}, 2, 2},
    {4, false, {0, -1}, {0, 1}, 2, 2},  {3, false, {0, -1}, {0, -1}, 2, 2},
};
constexpr int kVersatz[8] = {0, 12, 25, 37, 50, 62, 75, 87};

struct Lauf {
    const Raster &bild;   // unchanged copy
    Raster &arbeit;       // working copy (used pixels white)
    std::uint32_t farbe = 0;
    int richtung = 0;
    bool weiter(int x, int y) const { return arbeit.at(x, y) == farbe || bild.at(x, y) == farbe; }
};

void laengstenlaufsuchen(const Lauf &l, int x, int y, int &ex, int &ey)
{
    const int w = l.bild.w, h = l.bild.h;
    ex = x;
    ey = y;
    int beste = 1;
    auto versuchen = [&](int sx, int sy, bool linksrand) {
        int k = 1, lx = x, ly = y;
        for (;; ++k) {
            const int px = x + sx * k, py = y + sy * k;
            if (px < 0 || py < 0 || px >= w || py >= h)
                break;
            if (linksrand && px <= 1)
                break;
            if (!l.weiter(px, py))
                break;
            lx = px;
            ly = py;
        }
        const int c = k; // continuing pixels + 1
        if (c > beste) {
            beste = c;
            ex = lx;
            ey = ly;
        }
    };
    versuchen(1, 0, false);
    versuchen(0, 1, false);
    versuchen(1, 1, false);
    if (x > 1)
        versuchen(-1, 1, true);
}

void laufloeschen(Lauf &l, int x, int y, int ex, int ey)
{
    l.arbeit.set(x, y, kWeiss);
    if (y == ey) {
        l.richtung = 1;
        for (int i = x + 1; i <= ex; ++i)
            l.arbeit.set(i, y, kWeiss);
    } else if (x == ex) {
        l.richtung = 2;
        for (int j = y + 1; j <= ey; ++j)
            l.arbeit.set(x, j, kWeiss);
    } else if (ex > x && ey > y) {
        l.richtung = 3;
        for (int k = 1; k <= ey - y; ++k)
            l.arbeit.set(x + k, y + k, kWeiss);
    } else if (ex < x && ey > y) {
        l.richtung = 4;
        for (int k = 1; k <= ey - y; ++k)
            l.arbeit.set(x - k, y + k, kWeiss);
    }
}

std::uint16_t u16(int v) { return std::uint16_t(std::clamp(v, 0, 65535)); }

bool aehnlichoderaus(std::uint32_t a, std::uint32_t b)
{
    return a != kUngueltig && b != kUngueltig && farbenaehnlich(a, b);
}

void waagerechterlauf(const Raster &, Raster &a, std::uint32_t farbe, int x, int y)
{
    int ex = x;
    for (int i = x + 1; i < a.w && aehnlichoderaus(a.at(i, y), farbe); ++i)
        ex = i;
    if (ex == x)
        return;
    vektoranhaengen(u16(x), u16(y), u16(ex), u16(y), 0, 1, farbe);
    a.set(x, y, kWeiss);
    auto s = [&](int px, int py) { return aehnlichoderaus(a.at(px, py), farbe); };
    for (int X = x + 1; X < a.w && s(X, y); ++X) {
        const bool U = s(X, y - 1), D = s(X, y + 1), UL = s(X - 1, y - 1), UR = s(X + 1, y - 1),
                   DL = s(X - 1, y + 1), DR = s(X + 1, y + 1);
        const bool kreuz = (U && D && !UL && !UR && !DL && !DR) || (UR && DL && !UL && !U && !D && !DR)
                           || (UL && DR && !U && !UR && !DL && !D);
        if (!kreuz)
            a.set(X, y, kWeiss);
    }
}

void senkrechterlauf(Raster &a, std::uint32_t farbe, int x, int y)
{
    int ey = y;
    for (int j = y + 1; j < a.h && aehnlichoderaus(a.at(x, j), farbe); ++j)
        ey = j;
    vektoranhaengen(u16(x), u16(y), u16(x), u16(ey), 0, 2, farbe);
    a.set(x, y, kWeiss);
    for (int j = y + 1; j <= ey; ++j)
        a.set(x, j, kWeiss);
}

void statusfortschritt(int y, int h, int &angezeigt, int versatz, double anteil)
{
    if (bitmapstatus().isVisible())
        zeilenfortschritt(y, h, angezeigt, versatz, anteil);
}

} // namespace

bool farbenaehnlich(std::uint32_t a, std::uint32_t b)
{
    return std::abs(int(a & 0xFF) - int(b & 0xFF)) < 24 && std::abs(int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF)) < 24
           && std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF)) < 24;
}

int farbabstand(std::uint32_t a, std::uint32_t b)
{
    return std::abs(int(a & 0xFF) - int(b & 0xFF)) + std::abs(int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF))
           + std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF));
}

void vektorenleeren()
{
    vektoren.clear();
    vektoranzahl = 0;
    vektorkapazitaet = 0;
    vektorspeichererweitern();
}

void vektorspeichererweitern()
{
    vektorkapazitaet += 1000;
    try {
        vektoren.reserve(std::size_t(vektorkapazitaet) + 1);
    } catch (const std::bad_alloc &) {
        vektorkapazitaet -= 1000;
        throw;
    }
    if (vektoren.empty())
        vektoren.emplace_back(); // entry 0 is unused
}

void vektoranhaengen(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint16_t lauflaenge,
                     std::uint8_t richtung, std::uint32_t farbe)
{
    ++vektoranzahl;
    if (vektoranzahl > vektorkapazitaet)
        vektorspeichererweitern();
    tvektordaten d;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.richtung = richtung;
    d.lauflaenge = lauflaenge;
    d.farbe = farbe;
    vektoren.push_back(d);
}

void vektorenzusammenfassen(int durchgang)
{
    const Durchgang &d = kDurchgaenge[std::clamp(durchgang, 1, 8) - 1];
    const std::int32_t N = vektoranzahl;
    // The vectors of the pass's direction by the point the position test reads (start, or the
    // end in pass 2), in list order; a vector that takes a new point moves to its new key.
    // This finds exactly the partners the scan of every later vector would find.
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> nach;
    nach.reserve(std::size_t(N));
    auto punkt = [&](const tvektordaten &v) { return d.ende ? schluessel(v.x2, v.y2) : schluessel(v.x1, v.y1); };
    for (std::int32_t j = 1; j <= N; ++j)
        if (vektoren[std::size_t(j)].richtung == d.richtung)
            nach[punkt(vektoren[std::size_t(j)])].push_back(j);
    const double teiler = durchgang == 8 ? 50.0 : 8.0;
    int angezeigt = -1;
    std::vector<std::int32_t> kandidaten;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        const int p = r(double(i) / N * 100 / teiler) + kVersatz[durchgang - 1];
        if (p != angezeigt) {
            angezeigt = p;
            TBitmapstatus &s = bitmapstatus();
            if (s.isVisible()) {
                s.Label3->setText(QString::number(N - zusammengefasst));
                s.fortschritt(p);
            }
        }
        tvektordaten &q = vektoren[std::size_t(i)];
        if (q.geloescht == 0 && q.richtung == d.richtung) {
            kandidaten.clear();
            const int bx = d.ende ? q.x1 : q.x2, by = d.ende ? q.y1 : q.y2;
            for (int a = 0; a < d.ndx; ++a)
                for (int b = 0; b < d.ndy; ++b) {
                    auto it = nach.find(schluessel(bx + d.dx[a], by + d.dy[b]));
                    if (it != nach.end())
                        for (std::int32_t j : it->second)
                            if (j > i)
                                kandidaten.push_back(j);
                }
            std::sort(kandidaten.begin(), kandidaten.end());
            kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
            for (std::int32_t j : kandidaten) {
                tvektordaten &s = vektoren[std::size_t(j)];
                if (s.geloescht != 0 || s.farbe != q.farbe || std::abs(int(s.lauflaenge) - int(q.lauflaenge)) >= 3)
                    continue;
                const std::uint64_t alt = punkt(s);
                if (d.ende) {
                    s.x2 = q.x2;
                    s.y2 = q.y2;
                } else {
                    s.x1 = q.x1;
                    s.y1 = q.y1;
                }
                q.geloescht = 1;
                ++zusammengefasst;
                const std::uint64_t neu = punkt(s);
                if (neu != alt) {
                    auto &liste = nach[alt];
                    liste.erase(std::find(liste.begin(), liste.end(), j));
                    auto &ziel = nach[neu];
                    ziel.insert(std::lower_bound(ziel.begin(), ziel.end(), j), j);
                }
            }
        }
        if (abbruchangefordert == 1)
            return;
    }
}

void vektorenuebertragen()
{
    TBitmapstatus &status = bitmapstatus();
    Ausgabedienste &dienste = ausgabedienste();
    status.setWindowTitle(QStringLiteral("Vektoren optimieren"));
    status.Label3->setText(QString::number(vektoranzahl));
    status.Label2->show();
    status.Label3->show();
    zusammengefasst = 0;
    status.anzeige->setValue(0);
    dienste.zeitgeber(false);
    abbruchangefordert = 0;
    for (int k = 1; k <= 8; ++k) {
        if (k > 1 && abbruchangefordert != 0)
            break;
        vektorenzusammenfassen(k);
    }
    dienste.zeitgeber(true);
    dienste.wartecursor(true);
    const bool abgebrochen = abbruchangefordert != 0;

    QImage bild;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    std::uint8_t tr = 0;
    if (bitmapposition >= 1 && bitmapposition <= objektanzahl)
        getbitmap(bitmapposition, bild, x1, y1, x2, y2, x3, y3, tr);
    const double sx = bild.width() > 0 ? std::hypot(x2 - x1, y2 - y1) / bild.width() : 0;
    const double sy = bild.height() > 0 ? std::hypot(x3 - x1, y3 - y1) / bild.height() : 0;
    undoschritt();
    dienste.statustext(QString::fromUtf8("Vektoren übertragen"));
    dienste.fortschritt(true, 0);
    dienste.fortschrittstext(true, QStringLiteral("0") + QStringLiteral(" Objekte"));
    const std::int32_t N = vektoranzahl;
    int angezeigt = -1, erzeugt = 0;
    for (std::int32_t i = 1; i <= N; ++i) {
        const int p = r(double(i) / N * 100);
        if (p != angezeigt) {
            angezeigt = p;
            dienste.fortschritt(true, p);
            dienste.fortschrittstext(true, QString::number(erzeugt) + QStringLiteral(" Vektoren"));
            QApplication::processEvents();
        }
        const tvektordaten &v = vektoren[std::size_t(i)];
        if (v.geloescht != 0)
            continue;
        const std::int32_t l = linieerzeugen(inzeichnung, std::int32_t(v.farbe), 0, x1 + v.x1 * sx, y1 + v.y1 * sy,
                                             x1 + v.x2 * sx, y1 + v.y2 * sy, 0);
        if (l > 0) {
            seterzeugungsschritt(l, aktuellerundoschritt);
            setloeschschritt(l, 0);
            ++erzeugt;
        }
    }
    dienste.wartecursor(false);
    dienste.fortschritt(false, 0);
    dienste.fortschrittstext(false, QString());
    status.Label2->hide();
    status.Label3->hide();
    if (!abgebrochen && status.isVisible())
        status.close();
    vektorenleeren();
}

void linienscannen(const QImage &quelle)
{
    const Raster bild(quelle);
    Raster arbeit = bild;
    vektorenleeren();
    Lauf l{bild, arbeit};
    int angezeigt = -1;
    for (int y = 1; y < bild.h; ++y) {
        statusfortschritt(y, bild.h, angezeigt, 0, 100);
        for (int x = 1; x < bild.w; ++x) {
            const std::uint32_t c = arbeit.at(x, y);
            if (c == kWeiss)
                continue;
            l.farbe = c;
            int ex = x, ey = y;
            laengstenlaufsuchen(l, x, y, ex, ey);
            laufloeschen(l, x, y, ex, ey);
            const int laenge = int(std::trunc(std::sqrt(double(x - ex) * (x - ex) + double(y - ey) * (y - ey))));
            vektoranhaengen(u16(x), u16(y), u16(ex), u16(ey), u16(laenge), std::uint8_t(l.richtung), c);
        }
    }
}

void flaechenscannen(const QImage &quelle)
{
    const Raster bild(quelle);
    Raster a = bild;
    vektorenleeren();
    int angezeigt = -1;
    // Repair pass: a pixel unlike all four edge neighbours takes the most similar of them.
    for (int y = 2; y < a.h && abbruchangefordert == 0; ++y) {
        statusfortschritt(y, a.h, angezeigt, 0, 33.0 / 2);
        for (int x = 2; x < a.w; ++x) {
            const std::uint32_t c = a.at(x, y);
            const std::uint32_t n[4] = {a.at(x, y - 1), a.at(x - 1, y), a.at(x + 1, y), a.at(x, y + 1)};
            if (c == n[0] || c == n[1] || c == n[2] || c == n[3])
                continue;
            int beste = -1, abstand = 1 << 30;
            for (int k = 0; k < 4; ++k) {
                if (n[k] == kUngueltig)
                    continue;
                const int d = farbabstand(c, n[k]);
                if (d < abstand) {
                    abstand = d;
                    beste = k;
                }
            }
            if (beste >= 0)
                a.set(x, y, n[beste]);
        }
    }
    for (int y = 2; y < a.h; ++y) {
        statusfortschritt(y, a.h, angezeigt, 33, 33);
        for (int x = 2; x < a.w; ++x)
            if (const std::uint32_t c = a.at(x, y); c != kWeiss)
                waagerechterlauf(bild, a, c, x, y);
        if (abbruchangefordert != 0)
            break;
    }
    for (int y = 2; y < a.h; ++y) {
        statusfortschritt(y, a.h, angezeigt, 66, 33);
        for (int x = 2; x < a.w; ++x)
            if (const std::uint32_t c = a.at(x, y); c != kWeiss)
                senkrechterlauf(a, c, x, y);
        if (abbruchangefordert != 0)
            break;
    }
}

void bitmapvektorisieren()
{
    if (!bitmapaktuell())
        return;
    std::int32_t p = bitmapposition;
    objektposition = p;
    einzelschnappschuss(p);
    bitmapposition = p;
    beschaeftigt = 1;
    ausgabedienste().wartecursor(true);
    QImage bild;
    double x1, y1, x2, y2, x3, y3;
    std::uint8_t tr = 0;
    getbitmap(p, bild, x1, y1, x2, y2, x3, y3, tr);
    bild = bild.convertToFormat(QImage::Format_RGB888);
    pmultiimage1().setBild(bild);
    abbruchangefordert = 0;
    TBitmapstatus &status = bitmapstatus();
    status.oeffnen(QStringLiteral("Bild analysieren"));
    std::int64_t farbig = 0;
    int angezeigt = -1;
    for (int y = 0; y < bild.height(); ++y) {
        zeilenfortschritt(y, bild.height(), angezeigt);
        const uchar *z = bild.constScanLine(y);
        for (int x = 0; x < bild.width(); ++x)
            if (!(z[3 * x] == 255 && z[3 * x + 1] == 255 && z[3 * x + 2] == 255))
                ++farbig;
        if (abbruchangefordert == 1)
            break;
    }
    beschaeftigt = 0;
    ausgabedienste().wartecursor(false);
    if (abbruchangefordert == 0 && !bild.isNull()) {
        const bool flaeche = double(farbig) / (double(bild.width()) * bild.height()) * 100 > 25;
        try {
            beschaeftigt = 1;
            status.setWindowTitle(QStringLiteral("Bild vektorisieren"));
            if (flaeche) {
                ausgabedienste().fortschrittstext(true, QStringLiteral("Vektoren erzeugen"));
                flaechenscannen(bild);
            } else {
                linienscannen(bild);
            }
            vektorenuebertragen();
        } catch (...) {
            // The vectors found so far are not transferred.
            vektorenleeren();
        }
        beschaeftigt = 0;
    } else if (status.isVisible()) {
        status.close();
    }
    pmultiimage1freigeben();
    abbruchangefordert = 0;
    markierteentfernen();
    auswahlaufheben();
    figurzeichnen();
}
