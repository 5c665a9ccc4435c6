#include "exchange/dxfzerleger.h"

#include "core/objektliste.h"
#include "exchange/dxfgemeinsam.h"
#include "exchange/dxftext.h"
#include "platform/cp1252.h"

#include <dxflib/dl_codes.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <array>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace zd::dxf {

namespace {

constexpr std::size_t kHoechsteElemente = 50'000'000;

struct Paar {
    int code = 0;
    std::string_view wert;
};

// A group code: a whole number, most often of one to four digits.
inline bool gruppencode(std::string_view c, int &code)
{
    const char *p = c.data(), *e = p + c.size();
    const bool negativ = p < e && *p == '-';
    if (negativ)
        ++p;
    if (p == e || e - p > 9) {
        const auto r = std::from_chars(c.data(), c.data() + c.size(), code);
        return r.ec == std::errc() && r.ptr == c.data() + c.size();
    }
    int v = 0;
    for (; p < e; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
    }
    code = negativ ? -v : v;
    return true;
}

// The value without the blanks around it; most have none: one comparison for them.
inline std::string_view getrimmt(std::string_view s)
{
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ' && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r'))
        ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ' && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(a, e - a);
}

// How a string code's value is read: blanks belong to it.
inline bool zeichenkettencode(int c)
{
    return (c >= 1 && c <= 8) || c == 100 || c == 102 || c == 105 || (c >= 300 && c <= 369) || (c >= 390 && c <= 399)
           || (c >= 410 && c <= 419) || (c >= 430 && c <= 439) || (c >= 470 && c <= 481) || c == 999
           || (c >= 1000 && c <= 1009);
}

// The group pairs of the file, one after the other, read in blocks, or of bytes already in
// memory. The pairs of the entity under way (gehalten) point into the buffer; a refill keeps
// them and moves them along.
class Zerleger {
public:
    Zerleger(const Dxfquelle &q, std::vector<Paar> &gehalten) : quelle(&q), gehalten(gehalten) {}
    Zerleger(const char *daten, std::size_t n, std::vector<Paar> &gehalten)
        : gehalten(gehalten), basis(daten), ende(n), dateiende(true)
    {
    }

    // false at the end of the data or on a code that is no number (fehlerhaft then)
    bool naechstes(Paar &paar)
    {
        paarbeginn = p;
        std::string_view c;
        if (!zeile(c))
            return false;
        int code = 0;
        if (!gruppencode(getrimmt(c), code)) {
            fehlerhaft = true;
            return false;
        }
        if (!zeile(paar.wert)) {
            fehlerhaft = true;
            return false;
        }
        // writers pad codes and numbers; a string keeps its blanks
        if (!zeichenkettencode(code))
            paar.wert = getrimmt(paar.wert);
        paar.code = code;
        return true;
    }
    // Passes over n bytes already read ahead (anfang).
    void ueberspringen(std::size_t n) { p += std::min(n, ende - p); }
    // What was read up to here stays in the buffer from now on (an entity begins).
    void festhalten() { marke = p; }
    void loslassen() { marke = kKeine; }
    // The first bytes of the file (for its version), read ahead when needed.
    std::string_view anfang(std::size_t n)
    {
        while (ende - p < n && !dateiende)
            if (!nachfuellen())
                break;
        return std::string_view(basis + p, std::min(n, ende - p));
    }
    // What is read but not yet taken.
    std::string_view rest() const { return std::string_view(basis + p, ende - p); }
    // How many bytes of the source were taken.
    std::uint64_t verbraucht() const { return gelesen - (ende - p); }
    // Where the last pair began, from the start of the bytes in memory.
    std::size_t letzterpaarbeginn() const { return paarbeginn; }
    bool fehlerhaft = false;
    bool lesefehler = false;

private:
    static constexpr std::size_t kKeine = std::size_t(-1);
    static constexpr std::size_t kBlock = 1 << 20;

    bool zeile(std::string_view &z)
    {
        const char *e = nullptr;
        if (!quelle) {
            e = imspeicherzeilenende();
        } else {
            for (;;) {
                if (p < ende)
                    e = static_cast<const char *>(std::memchr(basis + p, '\n', ende - p));
                if (e || dateiende)
                    break;
                if (!nachfuellen())
                    break;
            }
        }
        if (p >= ende)
            return false;
        const char *a = basis + p;
        const char *zende = e ? e : basis + ende;
        p = e ? std::size_t(e - basis) + 1 : ende;
        if (zende > a && zende[-1] == '\r')
            --zende;
        z = std::string_view(a, std::size_t(zende - a));
        return true;
    }
    // The '\n' ending the line at p in bytes in memory, or null. Lines are a few bytes long:
    // one mask of the line ends in the next 64 bytes serves about ten of them.
    const char *imspeicherzeilenende()
    {
#ifdef __SSE2__
        std::size_t von = p;
        for (;;) {
            if (von - maskenbeginn < 64) {
                const std::uint64_t m = maske & (~std::uint64_t(0) << (von - maskenbeginn));
                if (m)
                    return basis + maskenbeginn + std::size_t(__builtin_ctzll(m));
                von = maskenbeginn + 64;
            }
            if (ende - von < 64)
                break;
            const __m128i nl = _mm_set1_epi8('\n');
            std::uint64_t m = 0;
            for (int i = 0; i < 4; ++i) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(basis + von + 16 * i));
                m |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nl)))) << (16 * i);
            }
            maskenbeginn = von;
            maske = m;
        }
        maskenbeginn = std::size_t(-64); // no mask for the last bytes
        return von < ende ? static_cast<const char *>(std::memchr(basis + von, '\n', ende - von)) : nullptr;
#else
        return p < ende ? static_cast<const char *>(std::memchr(basis + p, '\n', ende - p)) : nullptr;
#endif
    }

    // Moves what must stay to the front (growing the buffer when it is all that), then reads.
    bool nachfuellen()
    {
        const std::size_t halten = std::min(marke, p);
        const char *alt = puffer.data();
        const std::size_t rest = ende - halten;
        if (halten > 0 && rest > 0)
            std::memmove(puffer.data(), puffer.data() + halten, rest);
        if (puffer.size() - rest < kBlock / 2)
            puffer.resize(std::max(puffer.size() * 2, kBlock));
        const char *neu = puffer.data();
        basis = neu;
        for (Paar &t : gehalten)
            t.wert = std::string_view(neu + (t.wert.data() - alt) - halten, t.wert.size());
        p -= halten;
        ende = rest;
        if (marke != kKeine)
            marke -= halten;
        const qint64 n = (*quelle)(puffer.data() + ende, qint64(puffer.size() - ende));
        if (n <= 0) {
            dateiende = true;
            lesefehler = n < 0;
            return false;
        }
        ende += std::size_t(n);
        gelesen += std::uint64_t(n);
        return true;
    }

    const Dxfquelle *quelle = nullptr;
    std::vector<Paar> &gehalten;
    std::vector<char> puffer;
    const char *basis = nullptr;
    std::size_t p = 0, ende = 0;
    std::size_t paarbeginn = 0;
    std::size_t maskenbeginn = std::size_t(-64); // the 64 bytes maske describes
    std::uint64_t maske = 0;
    std::size_t marke = kKeine;
    bool dateiende = false;
    std::uint64_t gelesen = 0; // from the source
};

double zahl(std::string_view s)
{
    double v = 0;
    const char *a = s.data(), *e = s.data() + s.size();
    if (a < e && *a == '+')
        ++a;
    const auto r = std::from_chars(a, e, v);
    return r.ec == std::errc() && r.ptr == e ? v : std::nan("");
}

int ganz(std::string_view s)
{
    int v = 0;
    const char *a = s.data(), *e = s.data() + s.size();
    if (a < e && *a == '+')
        ++a;
    const auto r = std::from_chars(a, e, v);
    return r.ec == std::errc() ? v : 0;
}

std::int32_t farbe24(int c) { return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16); }

// An angle in degrees; one of a million degrees or more (a damaged file's) is its rest of a
// turn, as an arc's is: a text turned by 1e300 degrees stood at a float turn of infinity, and
// its export's position and turn no reader took back.
double restwinkel(double w) { return std::fabs(w) < 1e6 ? w : std::fmod(w, 360.0); }

// The object coordinate system of an extrusion (the arbitrary axis algorithm), as far as it
// shows in the plan: the world x and y of the object's x and y axes.
struct Achsen {
    double a = 1, b = 0, c = 0, d = 1; // world x = a x + b y, world y = c x + d y
    bool welt = true;
    void anwenden(double &x, double &y) const
    {
        if (welt)
            return;
        const double u = x, v = y;
        x = a * u + b * v;
        y = c * u + d * v;
    }
    bool gespiegelt() const { return a * d - b * c < 0; }
    // The world angle of a direction given in degrees in the object's plane.
    double winkel(double w) const
    {
        if (welt)
            return restwinkel(w);
        double x = std::cos(w * M_PI / 180.0), y = std::sin(w * M_PI / 180.0);
        anwenden(x, y);
        return std::atan2(y, x) * 180.0 / M_PI;
    }
};

Achsen achsenvon(double nx, double ny, double nz)
{
    Achsen ac;
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(l > 0) || !std::isfinite(l) || (nx == 0 && ny == 0 && nz > 0))
        return ac;
    nx /= l, ny /= l, nz /= l;
    double ax, ay, az;
    if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64) // (0, 1, 0) × N
        ax = nz, ay = 0, az = -nx;
    else // (0, 0, 1) × N
        ax = -ny, ay = nx, az = 0;
    const double la = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= la, ay /= la, az /= la;
    // N × Ax
    const double bx = ny * az - nz * ay, by = nz * ax - nx * az;
    ac.a = ax, ac.c = ay, ac.b = bx, ac.d = by;
    ac.welt = false;
    return ac;
}

class Leser {
public:
    Leser(int seite, const std::function<void(Element &)> &aus) : seite(seite), aus(aus) {}

    QString text(std::string_view s) const
    {
        return dxfzeichen(s, seite);
    }

    // One entity's pairs (after its "0" pair) into the model.
    // ziel: the block's list, or null for the ENTITIES section (handed on at once)
    void entitaet(std::string_view typ, const std::vector<Paar> &pp, std::vector<Element> *ziel)
    {
        if (typ == "VERTEX") {
            if (offen == Offen::Polylinie)
                vertex(pp);
            return;
        }
        if (typ == "ATTRIB") {
            if (offen == Offen::Einfuegung)
                attribut(pp);
            return;
        }
        if (typ == "SEQEND") {
            offenesschliessen(ziel);
            return;
        }
        offenesschliessen(ziel);
        if (!ziel && wert(pp, 67, 0) == 1) {
            ++papierbereich;
            return;
        }
        Element e;
        attribute(pp, e);
        const Achsen ac = achsenvon(wert(pp, 210, 0), wert(pp, 220, 0), wert(pp, 230, 1));
        if (typ == "LINE")
            linie(pp, e);
        else if (typ == "ARC" || typ == "CIRCLE")
            bogen(pp, e, typ == "CIRCLE", ac);
        else if (typ == "ELLIPSE")
            ellipse(pp, e, ac);
        else if (typ == "LWPOLYLINE")
            lwpolylinie(pp, e, ac);
        else if (typ == "POLYLINE") {
            e.art = Element::Polylinie;
            const int f = ganzwert(pp, 70, 0);
            e.geschlossen = (f & 1) != 0;
            polyflaeche = (f & 64) != 0;
            polyachsen = (f & (8 | 16 | 64)) ? Achsen{} : ac;
            polybreiten[0] = wert(pp, 40, 0);
            polybreiten[1] = wert(pp, 41, 0);
            flaechen.clear();
            offen = Offen::Polylinie;
            polylinie = std::move(e);
            return;
        } else if (typ == "SPLINE")
            spline(pp, e);
        else if (typ == "TEXT")
            textlesen(pp, e, ac, 73);
        else if (typ == "MTEXT")
            mtext(pp, e);
        else if (typ == "SOLID" || typ == "TRACE")
            solid(pp, e, ac);
        else if (typ == "HATCH")
            schraffur(pp, e, ac);
        else if (typ == "INSERT") {
            einfuegung(pp, e, ac);
            if (wert(pp, 66, 0) == 1) {
                offen = Offen::Einfuegung;
                polylinie = std::move(e);
                return;
            }
        } else if (typ == "DIMENSION") {
            e.art = Element::Einfuegung;
            e.bemassung = true;
            e.block = zeichenkette(pp, 2);
            if (e.block.empty()) {
                zaehlen(typ);
                return;
            }
        } else if (typ == "POINT") {
            e.art = Element::Punkt;
            e.cx = wert(pp, 10, 0);
            e.cy = wert(pp, 20, 0);
        } else if (typ == "3DFACE") {
            flaeche3d(pp, e, ziel);
            return;
        } else if (typ == "LEADER")
            hinweislinie(pp, e);
        else if (typ == "MULTILEADER" || typ == "MLEADER") {
            mehrfachhinweis(pp, e, ziel);
            return;
        } else if (typ == "ATTDEF" && ziel && (ganzwert(pp, 70, 0) & 3) == 2) {
            textlesen(pp, e, ac, 74); // a constant attribute, visible: its value in every insert
        } else {
            if (typ != "ATTDEF") // the other definitions show only in their inserts' attributes
                zaehlen(typ);
            return;
        }
        ablegen(std::move(e), ziel);
    }

    void offenesschliessen(std::vector<Element> *ziel)
    {
        const Offen war = offen;
        offen = Offen::Nichts;
        if (war == Offen::Einfuegung) {
            ablegen(std::move(polylinie), ziel);
        } else if (war == Offen::Polylinie) {
            if (polyflaeche) {
                polyflaechenablegen(ziel);
            } else if (polylinie.x.size() >= 2) {
                if (polyachsen.gespiegelt())
                    for (double &b : polylinie.w)
                        b = -b;
                for (std::size_t i = 0; i < polylinie.x.size(); ++i)
                    polyachsen.anwenden(polylinie.x[i], polylinie.y[i]);
                breitenpruefen(polylinie);
                ablegen(std::move(polylinie), ziel);
            }
        }
        if (war != Offen::Nichts) // else it is still as made: most entities open nothing
            polylinie = Element{};
    }
    // compatibility with the pass's name for it
    void polylinieschliessen(std::vector<Element> *ziel) { offenesschliessen(ziel); }
    bool wartet() const { return offen != Offen::Nichts; }

    bool zuviele = false;
    // Entities taken so far, counted against the bound (a part of a file counts on from there).
    std::size_t anzahl = 0;
    // what was left: entities by kind, and those of the paper space
    std::map<std::string, std::size_t> ausgelassen;
    std::size_t papierbereich = 0;
    std::size_t gekuerzt = 0; // texts cut at kTexthoechstlaenge

private:
    void zaehlen(std::string_view typ)
    {
        if (ausgelassen.size() < 64 || ausgelassen.count(std::string(typ)))
            ++ausgelassen[std::string(typ)];
    }
    void ablegen(Element &&e, std::vector<Element> *ziel)
    {
        if (anzahl >= kHoechsteElemente) {
            zuviele = true;
            return;
        }
        ++anzahl;
        if (ziel)
            ziel->push_back(std::move(e));
        else
            aus(e);
    }
    bool punkt(Element &e, double x, double y)
    {
        if (e.x.size() >= kHoechstePunkte) {
            zuviele = true;
            return false;
        }
        e.x.push_back(x);
        e.y.push_back(y);
        return true;
    }
    void attribute(const std::vector<Paar> &pp, Element &e)
    {
        int index = 256, c24 = -1;
        for (const Paar &p : pp) {
            switch (p.code) {
            case 8: e.ebene = std::string(p.wert); break;
            case 62: index = ganz(p.wert); break;
            case 420: c24 = ganz(p.wert); break;
            case 6: e.linientyp = std::string(p.wert); break;
            case 370: e.breite = ganz(p.wert); break;
            default: break;
            }
        }
        e.farbe = c24 >= 0 ? farbe24(c24) : indexfarbe(index);
    }
    static double wert(const std::vector<Paar> &pp, int code, double vorgabe)
    {
        for (const Paar &p : pp)
            if (p.code == code)
                return zahl(p.wert);
        return vorgabe;
    }
    static double winkelwert(const std::vector<Paar> &pp, int code) { return restwinkel(wert(pp, code, 0)); }
    // An integer group's value; a number no int holds is clamped, one that is none (NaN) gives
    // the default, so a damaged file cannot make the conversion undefined.
    static int ganzwert(const std::vector<Paar> &pp, int code, int vorgabe)
    {
        const double v = wert(pp, code, vorgabe);
        if (!std::isfinite(v))
            return std::isnan(v) ? vorgabe : v > 0 ? INT_MAX : INT_MIN;
        return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
    }
    static std::string zeichenkette(const std::vector<Paar> &pp, int code)
    {
        for (const Paar &p : pp)
            if (p.code == code)
                return std::string(p.wert);
        return {};
    }
    void linie(const std::vector<Paar> &pp, Element &e)
    {
        e.art = Element::Linie;
        for (const Paar &p : pp) {
            switch (p.code) {
            case 10: e.p[0] = zahl(p.wert); break;
            case 20: e.p[1] = zahl(p.wert); break;
            case 11: e.p[2] = zahl(p.wert); break;
            case 21: e.p[3] = zahl(p.wert); break;
            default: break;
            }
        }
    }
    void bogen(const std::vector<Paar> &pp, Element &e, bool kreis, const Achsen &ac)
    {
        e.art = Element::Bogen;
        e.cx = wert(pp, 10, 0);
        e.cy = wert(pp, 20, 0);
        ac.anwenden(e.cx, e.cy);
        e.r = wert(pp, 40, 0);
        e.a1 = kreis ? 0 : wert(pp, 50, 0);
        e.a2 = kreis ? 360 : wert(pp, 51, 360);
        if (!kreis && !ac.welt) {
            // a mirrored plane turns the arc's sense: it runs from the far end
            const double w1 = ac.winkel(e.a1), w2 = ac.winkel(e.a2);
            e.a1 = ac.gespiegelt() ? w2 : w1;
            e.a2 = ac.gespiegelt() ? w1 : w2;
        }
    }
    void ellipse(const std::vector<Paar> &pp, Element &e, const Achsen &ac)
    {
        e.art = Element::Ellipse;
        e.cx = wert(pp, 10, 0);
        e.cy = wert(pp, 20, 0);
        e.mx = wert(pp, 11, 1);
        e.my = wert(pp, 21, 0);
        e.verhaeltnis = wert(pp, 40, 1);
        e.a1 = wert(pp, 41, 0) * 180.0 / M_PI;
        e.a2 = wert(pp, 42, 2 * M_PI) * 180.0 / M_PI;
        if (e.verhaeltnis > 1 && std::isfinite(e.verhaeltnis)) {
            // the minor axis given as the major: the axes change places
            const double mx = e.mx;
            e.mx = -e.my * e.verhaeltnis;
            e.my = mx * e.verhaeltnis;
            e.verhaeltnis = 1 / e.verhaeltnis;
            e.a1 -= 90;
            e.a2 -= 90;
        }
        // the centre and axes are world points; a normal towards -z runs the parameter clockwise
        if (!ac.welt && ac.gespiegelt()) {
            const double a1 = e.a1;
            e.a1 = -e.a2;
            e.a2 = -a1;
        }
    }
    void lwpolylinie(const std::vector<Paar> &pp, Element &e, const Achsen &ac)
    {
        e.art = Element::Polylinie;
        double x = 0;
        const double konstant = wert(pp, 43, 0);
        for (const Paar &p : pp) {
            switch (p.code) {
            case 70: e.geschlossen = (ganz(p.wert) & 1) != 0; break;
            case 10: x = zahl(p.wert); break;
            case 20:
                if (punkt(e, x, zahl(p.wert))) {
                    e.w.push_back(0);
                    e.breiten.push_back(konstant);
                    e.breiten.push_back(konstant);
                }
                break;
            case 40:
                if (!e.breiten.empty())
                    e.breiten[e.breiten.size() - 2] = zahl(p.wert);
                break;
            case 41:
                if (!e.breiten.empty())
                    e.breiten.back() = zahl(p.wert);
                break;
            case 42:
                if (!e.w.empty())
                    e.w.back() = zahl(p.wert);
                break;
            default: break;
            }
        }
        if (ac.gespiegelt())
            for (double &b : e.w)
                b = -b;
        for (std::size_t i = 0; i < e.x.size(); ++i)
            ac.anwenden(e.x[i], e.y[i]);
        breitenpruefen(e);
    }
    // Widths of 0 everywhere: a plain line.
    static void breitenpruefen(Element &e)
    {
        bool breit = false;
        for (double b : e.breiten)
            if (b != 0 && std::isfinite(b))
                breit = true;
        if (!breit)
            e.breiten.clear();
    }
    void vertex(const std::vector<Paar> &pp)
    {
        const int f = ganzwert(pp, 70, 0);
        if (polyflaeche && (f & 128) && !(f & 64)) {
            // a face of a polyface mesh: its corners by number, negative before a hidden edge
            std::array<int, 4> ecken{};
            for (int k = 0; k < 4; ++k)
                ecken[std::size_t(k)] = ganzwert(pp, 71 + k, 0);
            if (flaechen.size() < kHoechstePunkte)
                flaechen.push_back(ecken);
            return;
        }
        if (f & 16)
            return; // the frame of a spline-fit polyline: the curve runs through its fit vertices
        if (punkt(polylinie, wert(pp, 10, 0), wert(pp, 20, 0))) {
            polylinie.w.push_back(wert(pp, 42, 0));
            polylinie.breiten.push_back(wert(pp, 40, polybreiten[0]));
            polylinie.breiten.push_back(wert(pp, 41, polybreiten[1]));
        }
    }
    // The outlines of a face's visible edges: one closed outline, or the runs of visible edges.
    void umrisseablegen(const Element &vorlage, const double *x, const double *y, int n, const bool *sichtbar,
                        std::vector<Element> *ziel)
    {
        int erste = -1;
        for (int k = 0; k < n; ++k)
            if (!sichtbar[k]) {
                erste = k;
                break;
            }
        if (erste < 0) {
            Element e = vorlage;
            e.art = Element::Polylinie;
            e.geschlossen = true;
            e.x.assign(x, x + n);
            e.y.assign(y, y + n);
            e.w.assign(std::size_t(n), 0);
            ablegen(std::move(e), ziel);
            return;
        }
        // runs begin after a hidden edge; edge k goes from corner k to corner k + 1
        Element e = vorlage;
        e.art = Element::Polylinie;
        for (int j = 1; j <= n; ++j) {
            const int k = (erste + j) % n;
            if (sichtbar[k]) {
                if (e.x.empty())
                    punkt(e, x[k], y[k]);
                punkt(e, x[(k + 1) % n], y[(k + 1) % n]);
            } else if (e.x.size() >= 2) {
                e.w.assign(e.x.size(), 0);
                ablegen(std::move(e), ziel);
                e = vorlage;
                e.art = Element::Polylinie;
            }
        }
        if (e.x.size() >= 2) {
            e.w.assign(e.x.size(), 0);
            ablegen(std::move(e), ziel);
        }
    }
    void flaeche3d(const std::vector<Paar> &pp, Element &e, std::vector<Element> *ziel)
    {
        double x[4], y[4];
        bool sichtbar[4];
        const int f = ganzwert(pp, 70, 0);
        for (int k = 0; k < 4; ++k) {
            x[k] = wert(pp, 10 + k, 0);
            y[k] = wert(pp, 20 + k, 0);
            sichtbar[k] = !(f & (1 << k));
        }
        int n = 4;
        if (x[3] == x[2] && y[3] == y[2]) {
            n = 3;
            sichtbar[2] = sichtbar[2] && sichtbar[3];
        }
        umrisseablegen(e, x, y, n, sichtbar, ziel);
    }
    void polyflaechenablegen(std::vector<Element> *ziel)
    {
        const Element vorlage = [this] {
            Element v = polylinie;
            v.x.clear(), v.y.clear(), v.w.clear(), v.breiten.clear();
            return v;
        }();
        const int anzahlecken = int(polylinie.x.size());
        for (const std::array<int, 4> &f : flaechen) {
            double x[4], y[4];
            bool sichtbar[4];
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                const int i = std::abs(f[std::size_t(k)]);
                if (i < 1 || i > anzahlecken)
                    continue;
                x[n] = polylinie.x[std::size_t(i - 1)];
                y[n] = polylinie.y[std::size_t(i - 1)];
                sichtbar[n] = f[std::size_t(k)] > 0;
                ++n;
            }
            if (n >= 2)
                umrisseablegen(vorlage, x, y, n, sichtbar, ziel);
        }
        flaechen.clear();
    }
    void spline(const std::vector<Paar> &pp, Element &e)
    {
        e.art = Element::Spline;
        double x = 0, fx = 0;
        std::vector<double> px, py;
        for (const Paar &p : pp) {
            switch (p.code) {
            case 70: e.geschlossen = (ganz(p.wert) & 1) != 0; break;
            case 71: e.grad = ganz(p.wert); break;
            case 40:
                if (e.w.size() < kHoechstePunkte + 8)
                    e.w.push_back(zahl(p.wert));
                break;
            case 41:
                if (e.breiten.size() < kHoechstePunkte)
                    e.breiten.push_back(zahl(p.wert));
                break;
            case 10: x = zahl(p.wert); break;
            case 20: punkt(e, x, zahl(p.wert)); break;
            case 11: fx = zahl(p.wert); break;
            case 21:
                if (px.size() < kHoechstePunkte) {
                    px.push_back(fx);
                    py.push_back(zahl(p.wert));
                } else {
                    zuviele = true;
                }
                break;
            default: break;
            }
        }
        if (e.x.size() < 2 && px.size() >= 2) {
            e.x = std::move(px);
            e.y = std::move(py);
            e.w.clear();
            e.breiten.clear();
            e.durchpunkte = true;
        }
    }
    // TEXT and ATTRIB; vcode: the code of the vertical alignment (73, for attributes 74).
    void textlesen(const std::vector<Paar> &pp, Element &e, const Achsen &ac, int vcode)
    {
        e.art = Element::Text;
        const int h = ganzwert(pp, 72, 0), v = ganzwert(pp, vcode, 0);
        const bool ausgerichtet = h != 0 || v != 0;
        const double x1 = wert(pp, 10, 0), y1 = wert(pp, 20, 0);
        const double x2 = wert(pp, 11, x1), y2 = wert(pp, 21, y1);
        e.hoehe = wert(pp, 40, 1);
        e.winkel = winkelwert(pp, 50);
        e.vertikal = std::clamp(v, 0, 3);
        e.ausrichtung = h == 1 || h == 4 ? 1 : (h == 2 ? 2 : 0);
        if (h == 4)
            e.vertikal = 2;
        if ((h == 3 || h == 5) && (x1 != x2 || y1 != y2)) {
            e.zwischenpunkten = true;
            e.anpassen = h == 3;
            e.vertikal = 0;
            e.cx = x1, e.cy = y1, e.ex = x2, e.ey = y2;
            ac.anwenden(e.ex, e.ey);
        } else {
            e.cx = ausgerichtet ? x2 : x1;
            e.cy = ausgerichtet ? y2 : y1;
        }
        ac.anwenden(e.cx, e.cy);
        e.winkel = ac.winkel(e.winkel);
        // written backwards (2) and upside down (4) mirror the text in its own frame; both at once
        // turn it by half a turn, as a mirroring extrusion and one of them do
        const int flaggen = ganzwert(pp, 71, 0);
        const bool rueckwaerts = (flaggen & 2) != 0, kopf = (flaggen & 4) != 0;
        if (ac.gespiegelt() != kopf) {
            e.winkel = e.winkel + 180 >= 360 ? e.winkel - 180 : e.winkel + 180;
            if (e.zwischenpunkten) {
                std::swap(e.cx, e.ex);
                std::swap(e.cy, e.ey);
            }
        }
        if ((ac.gespiegelt() != kopf) != rueckwaerts)
            e.ausrichtung = 2 - e.ausrichtung;
        e.textstil = zeichenkette(pp, 7);
        const Dxftext t = dxftextvon(textwert(pp, false), false, schraegwinkel(wert(pp, 51, 0)) ? kKursiv : 0);
        e.text = t.text;
        e.stile = t.stile;
    }
    // The drawing's texts cannot be mirrored: a text the file mirrors stands where the file
    // shows it, over the same place with the same top, and reads the other way.
    static void spiegelschrift(Element &e)
    {
        e.winkel = e.winkel + 180 >= 360 ? e.winkel - 180 : e.winkel + 180;
        e.ausrichtung = 2 - e.ausrichtung;
    }
    // The value of a TEXT or ATTRIB (code 1) or of an MTEXT, whose chunks of code 3 come before
    // its last part in code 1: joined as bytes, since a chunk may end inside a character.
    QString textwert(const std::vector<Paar> &pp, bool mtext)
    {
        std::string roh;
        bool ganz = true;
        if (mtext)
            for (const Paar &p : pp)
                if (p.code == 3 && ganz)
                    ganz = anhaengen(roh, p.wert);
        if (ganz)
            ganz = anhaengen(roh, wertvon(pp, 1));
        gekuerzt += !ganz;
        return text(roh);
    }
    // w appended to a text's value up to the bound, never cut inside a UTF-8 character; false
    // where it was cut.
    bool anhaengen(std::string &roh, std::string_view w) const
    {
        const std::size_t rest = kTexthoechstlaenge - roh.size();
        if (w.size() <= rest) {
            roh.append(w);
            return true;
        }
        std::size_t n = rest;
        if (seite == kUtf8)
            while (n > 0 && (static_cast<unsigned char>(w[n]) & 0xC0) == 0x80)
                --n;
        roh.append(w.substr(0, n));
        return false;
    }
    static std::string_view wertvon(const std::vector<Paar> &pp, int code)
    {
        for (const Paar &p : pp)
            if (p.code == code)
                return p.wert;
        return {};
    }
    void attribut(const std::vector<Paar> &pp)
    {
        if ((ganzwert(pp, 70, 0) & 1) || polylinie.beigaben.size() >= 4096)
            return; // invisible
        Element e;
        attribute(pp, e);
        textlesen(pp, e, achsenvon(wert(pp, 210, 0), wert(pp, 220, 0), wert(pp, 230, 1)), 74);
        polylinie.beigaben.push_back(std::move(e));
    }
    void mtext(const std::vector<Paar> &pp, Element &e)
    {
        e.art = Element::Text;
        e.cx = wert(pp, 10, 0);
        e.cy = wert(pp, 20, 0);
        e.hoehe = wert(pp, 40, 1);
        e.winkel = winkelwert(pp, 50);
        const double rx = wert(pp, 11, 0), ry = wert(pp, 21, 0);
        if (rx != 0 || ry != 0)
            e.winkel = std::atan2(ry, rx) * 180.0 / M_PI;
        e.rahmenbreite = std::max(0.0, wert(pp, 41, 0));
        const double abstand = wert(pp, 44, 1);
        if (abstand > 0 && std::isfinite(abstand))
            e.textabstand = abstand;
        // a background fill in its own colour or in the window's (paper white)
        const int fuellung = ganzwert(pp, 90, 0);
        if (fuellung & 2) {
            e.hintergrund = 0xFFFFFF;
        } else if (fuellung & 1) {
            const int echt = ganzwert(pp, 421, -1);
            const std::int32_t f = echt >= 0 ? farbe24(echt) : indexfarbe(ganzwert(pp, 63, 7));
            e.hintergrund = f >= 0 ? f : 0xFFFFFF;
        }
        const int anker = std::clamp(ganzwert(pp, 71, 1), 1, 9);
        const int spalte = (anker - 1) % 3;
        e.ausrichtung = spalte == 1 ? 1 : (spalte == 2 ? 2 : 0);
        e.vertikal = 4 + (anker - 1) / 3; // 4 top, 5 middle, 6 bottom of the whole text
        // in the world frame, where the extrusion gives only the sense: seen from below it is mirrored
        if (wert(pp, 230, 1) < 0)
            spiegelschrift(e);
        e.textstil = zeichenkette(pp, 7);
        e.stilneigung = true;
        const Dxftext t = dxftextvon(textwert(pp, true), true, 0);
        e.text = t.text;
        e.stile = t.stile;
        e.hoehe = t.hoehevon(e.hoehe);
        inlinefarbe(t, e);
        e.schrift = t.schrift;
    }
    // A colour every character of a text shares by its inline codes is the text's.
    static void inlinefarbe(const Dxftext &t, Element &e)
    {
        if (t.echtfarbe >= 0)
            e.farbe = t.echtfarbe;
        else if (t.farbindex >= 0)
            e.farbe = indexfarbe(t.farbindex);
    }
    void solid(const std::vector<Paar> &pp, Element &e, const Achsen &ac)
    {
        e.art = Element::Flaeche;
        double x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = wert(pp, 10 + i, 0);
            y[i] = wert(pp, 20 + i, 0);
            ac.anwenden(x[i], y[i]);
        }
        // DXF solids list their corners crosswise: 1, 2, 4, 3 go round the outline
        e.x = {x[0], x[1], x[3], x[2]};
        e.y = {y[0], y[1], y[3], y[2]};
        if (x[2] == x[3] && y[2] == y[3]) {
            e.x.pop_back();
            e.y.pop_back();
        }
        e.geschlossen = true;
    }
    // Every boundary path of a hatch, its arcs, ellipses and splines divided; its pattern lines.
    void schraffur(const std::vector<Paar> &pp, Element &e, const Achsen &ac)
    {
        e.art = Element::Flaeche;
        e.geschlossen = true;
        std::size_t i = 0;
        auto bis = [&](int code) {
            while (i < pp.size() && pp[i].code != code)
                ++i;
            return i < pp.size();
        };
        auto naechster = [&](int code, double &v) {
            if (i < pp.size() && pp[i].code == code) {
                v = zahl(pp[i++].wert);
                return true;
            }
            return false;
        };
        auto anfuegen = [&](double x, double y) {
            if (e.x.size() > (e.pfade.empty() ? 0 : e.pfade.back()) && e.x.back() == x && e.y.back() == y)
                return;
            punkt(e, x, y);
        };
        auto bogenpunkte = [&](double cx, double cy, double rx, double ry, double dreh, double a1, double a2, bool ccw) {
            if (!(std::isfinite(a1) && std::isfinite(a2)) || std::fabs(a2 - a1) > 1e6)
                return;
            // clockwise edges give their angles mirrored
            if (!ccw)
                a1 = -a1, a2 = -a2;
            if (ccw ? a2 < a1 : a2 > a1)
                a2 += ccw ? 360 : -360;
            const int n = std::clamp(int(std::fabs(a2 - a1) / 10) + 1, 2, 37);
            const double c = std::cos(dreh), s = std::sin(dreh);
            for (int j = 0; j <= n; ++j) {
                const double t = (a1 + (a2 - a1) * j / n) * M_PI / 180.0;
                const double u = rx * std::cos(t), v = ry * std::sin(t);
                anfuegen(cx + u * c - v * s, cy + u * s + v * c);
            }
        };
        e.muster = zeichenkette(pp, 2);
        const bool voll = wert(pp, 70, 0) == 1 || wert(pp, 450, 0) == 1;
        if (!bis(91))
            return;
        double pfadanzahl = 0;
        naechster(91, pfadanzahl);
        const int pfade = std::isfinite(pfadanzahl) ? int(std::clamp(pfadanzahl, 0.0, 1e6)) : 0;
        for (int pfad = 0; pfad < pfade && i < pp.size() && !zuviele; ++pfad) {
            if (!bis(92))
                break;
            const int art = ganz(pp[i++].wert);
            if (!e.x.empty())
                e.pfade.push_back(std::uint32_t(e.x.size()));
            if (e.pfade.empty())
                e.pfade.push_back(0);
            if (art & 2) {
                double hatbulge = 0, zu = 0, n = 0;
                naechster(72, hatbulge);
                naechster(73, zu);
                naechster(93, n);
                std::vector<double> px, py, pb;
                while (i < pp.size() && (pp[i].code == 10 || pp[i].code == 20 || pp[i].code == 42)) {
                    double x = 0, y = 0, b = 0;
                    if (!naechster(10, x) || !naechster(20, y))
                        break;
                    naechster(42, b);
                    if (px.size() >= kHoechstePunkte)
                        break;
                    px.push_back(x), py.push_back(y), pb.push_back(b);
                }
                std::vector<double> bx, by;
                for (std::size_t k = 0; k < px.size(); ++k) {
                    anfuegen(px[k], py[k]);
                    const std::size_t j = (k + 1) % px.size();
                    bx.clear(), by.clear();
                    bulgepunkte(px[k], py[k], px[j], py[j], pb[k], bx, by);
                    for (std::size_t m = 0; m < bx.size(); ++m)
                        anfuegen(bx[m], by[m]);
                }
                continue;
            }
            double kanten = 0;
            if (!naechster(93, kanten))
                continue;
            for (int k = 0; k < int(std::min(kanten, 1e6)) && i < pp.size(); ++k) {
                double typ = 0;
                if (!naechster(72, typ))
                    break;
                if (typ == 1) {
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    naechster(10, x1), naechster(20, y1), naechster(11, x2), naechster(21, y2);
                    anfuegen(x1, y1);
                    anfuegen(x2, y2);
                } else if (typ == 2) {
                    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 360, ccw = 1;
                    naechster(10, cx), naechster(20, cy), naechster(40, r), naechster(50, a1), naechster(51, a2), naechster(73, ccw);
                    bogenpunkte(cx, cy, r, r, 0, a1, a2, ccw != 0);
                } else if (typ == 3) {
                    double cx = 0, cy = 0, mx = 1, my = 0, v = 1, a1 = 0, a2 = 360, ccw = 1;
                    naechster(10, cx), naechster(20, cy), naechster(11, mx), naechster(21, my), naechster(40, v);
                    naechster(50, a1), naechster(51, a2), naechster(73, ccw);
                    const double rx = std::hypot(mx, my);
                    bogenpunkte(cx, cy, rx, rx * v, std::atan2(my, mx), a1, a2, ccw != 0);
                } else if (typ == 4) {
                    splinekante(pp, i, anfuegen);
                } else {
                    break;
                }
            }
        }
        // the closing point of each path is implied
        for (std::size_t k = 0; k < e.x.size(); ++k)
            ac.anwenden(e.x[k], e.y[k]);
        if (!voll && bis(78)) {
            double n = 0;
            naechster(78, n);
            for (int k = 0; k < int(std::min(n, 64.0)) && i < pp.size(); ++k) {
                Musterlinie l;
                double bx = 0, by = 0, ox = 0, oy = 0, striche = 0;
                if (!naechster(53, l.winkel))
                    break;
                naechster(43, bx), naechster(44, by), naechster(45, ox), naechster(46, oy), naechster(79, striche);
                for (int s = 0; s < int(std::min(striche, 64.0)); ++s) {
                    double d = 0;
                    if (!naechster(49, d))
                        break;
                    l.striche.push_back(d);
                }
                const double w = l.winkel * M_PI / 180.0;
                l.abstand = std::fabs(-std::sin(w) * ox + std::cos(w) * oy);
                l.winkel = ac.winkel(l.winkel);
                e.musterlinien.push_back(std::move(l));
            }
        }
        if (voll || e.musterlinien.empty())
            e.muster.clear();
        if (wert(pp, 450, 0) == 1)
            e.verlauf = verlaufvon(pp, ac);
    }
    // A gradient's name, angle and colours (each colour an index 63 or, before it, a true
    // colour 421; a single colour's second one its tint, from black at 0 to white at 1), and
    // our own extended data with the gradient's points.
    static std::shared_ptr<const Verlaufsangaben> verlaufvon(const std::vector<Paar> &pp, const Achsen &ac)
    {
        auto v = std::make_shared<Verlaufsangaben>();
        v->name = zeichenkette(pp, 470);
        v->winkel = ac.winkel(wert(pp, 460, 0) * 180.0 / M_PI);
        int farben = 0;
        bool wahr = false;
        std::size_t i = 0;
        for (; i < pp.size() && pp[i].code != 1001; ++i) {
            const Paar &p = pp[i];
            if (p.code == 463) {
                farben = std::min(farben + 1, 2);
                wahr = false;
            } else if (farben > 0 && p.code == 421) {
                v->farben[farben - 1] = farbe24(ganz(p.wert));
                wahr = true;
            } else if (farben > 0 && p.code == 63 && !wahr) {
                const std::int32_t f = indexfarbe(ganz(p.wert));
                v->farben[farben - 1] = f < 0 ? 0 : f;
            }
        }
        if (farben < 2) {
            const double t = std::clamp(wert(pp, 462, 0.5), 0.0, 1.0);
            std::int32_t f = 0;
            for (int k = 0; k < 3; ++k) {
                const double c = (v->farben[0] >> (8 * k)) & 0xFF;
                const double z = t < 0.5 ? c * t * 2 : c + (255 - c) * (t - 0.5) * 2;
                f |= std::int32_t(std::lround(std::clamp(z, 0.0, 255.0))) << (8 * k);
            }
            v->farben[1] = f;
        }
        for (; i < pp.size(); ++i)
            if (pp[i].code == 1001 && pp[i].wert == kVerlaufsanwendung)
                break;
        if (i + 2 < pp.size() && pp[i + 1].code == 1070 && pp[i + 2].code == 1070) {
            const int art = ganz(pp[i + 1].wert), teilung = ganz(pp[i + 2].wert);
            for (i += 3; i + 1 < pp.size() && pp[i].code == 1011 && pp[i + 1].code == 1021 && v->x.size() < kHoechstePunkte;
                 i += 2) {
                v->x.push_back(zahl(pp[i].wert));
                v->y.push_back(zahl(pp[i + 1].wert));
                if (i + 2 < pp.size() && pp[i + 2].code == 1031)
                    ++i;
            }
            if (art > 0 && art < 256 && v->x.size() >= 3) {
                v->art = art;
                v->teilung = teilung;
            } else {
                v->x.clear(), v->y.clear();
            }
        }
        return v;
    }
    // A spline edge of a hatch boundary: its curve through de Boor's algorithm, with its weights
    // when it is rational.
    template <typename F> void splinekante(const std::vector<Paar> &pp, std::size_t &i, F &anfuegen)
    {
        auto naechster = [&](int code, double &v) {
            if (i < pp.size() && pp[i].code == code) {
                v = zahl(pp[i++].wert);
                return true;
            }
            return false;
        };
        double grad = 3, rational = 0, periodisch = 0, nk = 0, nc = 0;
        naechster(94, grad), naechster(73, rational), naechster(74, periodisch), naechster(95, nk), naechster(96, nc);
        std::vector<double> knoten, px, py, pw;
        for (int k = 0; k < int(std::min(nk, double(kHoechstePunkte))); ++k) {
            double v = 0;
            if (!naechster(40, v))
                break;
            knoten.push_back(v);
        }
        for (int k = 0; k < int(std::min(nc, double(kHoechstePunkte))); ++k) {
            double x = 0, y = 0, g = 1;
            if (!naechster(10, x) || !naechster(20, y))
                break;
            naechster(42, g);
            px.push_back(x), py.push_back(y), pw.push_back(g);
        }
        // a rational edge (a circle's arc, say) lies on its curve only with its weights
        const bool gewichtet = rational != 0 && std::all_of(pw.begin(), pw.end(), [](double g) { return g > 0 && std::isfinite(g); });
        double nf = 0;
        if (naechster(97, nf))
            for (int k = 0; k < int(std::min(nf, double(kHoechstePunkte))); ++k) {
                double x = 0, y = 0;
                if (!naechster(11, x) || !naechster(21, y))
                    break;
            }
        double t = 0;
        naechster(12, t), naechster(22, t), naechster(13, t), naechster(23, t);
        const int p = int(grad);
        const std::size_t n = px.size();
        if (p < 1 || p > kHoechsterGrad || n < std::size_t(p) + 1 || knoten.size() != n + std::size_t(p) + 1) {
            for (std::size_t k = 0; k < n; ++k)
                anfuegen(px[k], py[k]);
            return;
        }
        const double u0 = knoten[std::size_t(p)], u1 = knoten[n];
        const int schritte = int(std::min<std::size_t>(8 * n, 512));
        for (int s = 0; s <= schritte; ++s) {
            const double u = u0 + (u1 - u0) * s / schritte;
            std::size_t k = std::size_t(p);
            while (k + 1 < n && knoten[k + 1] <= u)
                ++k;
            double x = 0, y = 0;
            splinepunkt(std::size_t(p), knoten, px, py, gewichtet ? &pw : nullptr, k, u, x, y);
            anfuegen(x, y);
        }
    }
    void einfuegung(const std::vector<Paar> &pp, Element &e, const Achsen &ac)
    {
        e.art = Element::Einfuegung;
        e.cx = wert(pp, 10, 0);
        e.cy = wert(pp, 20, 0);
        ac.anwenden(e.cx, e.cy);
        e.sx = wert(pp, 41, 1);
        e.sy = wert(pp, 42, 1);
        e.winkel = winkelwert(pp, 50);
        e.spalten = std::clamp(ganzwert(pp, 70, 1), 1, 10000);
        e.zeilen = std::clamp(ganzwert(pp, 71, 1), 1, 10000);
        e.spaltenabstand = wert(pp, 44, 0);
        e.zeilenabstand = wert(pp, 45, 0);
        if (!ac.welt) {
            const double phi = ac.gespiegelt() ? std::atan2(-ac.c, -ac.a) : std::atan2(ac.c, ac.a);
            const double grad = phi * 180.0 / M_PI;
            if (ac.gespiegelt()) {
                e.winkel = grad - e.winkel;
                e.sx = -e.sx;
                e.spaltenabstand = -e.spaltenabstand;
            } else {
                e.winkel += grad;
            }
        }
        e.block = zeichenkette(pp, 2);
    }
    // A leader: its line with an arrow at its first point.
    void hinweislinie(const std::vector<Paar> &pp, Element &e)
    {
        e.art = Element::Polylinie;
        double x = 0;
        for (const Paar &p : pp) {
            if (p.code == 10)
                x = zahl(p.wert);
            else if (p.code == 20 && punkt(e, x, zahl(p.wert)))
                e.w.push_back(0);
        }
        e.pfeil = wert(pp, 71, 1) != 0;
    }
    // A multileader: its leader lines with arrows, its landing and its text.
    void mehrfachhinweis(const std::vector<Paar> &pp, const Element &vorlage, std::vector<Element> *ziel)
    {
        enum class Teil { Kopf, Inhalt, Fuehrung, Linie } teil = Teil::Kopf;
        std::vector<Element> linien;
        Element linie;
        double lx = 0, ly = 0, x = 0, knickx = 0, knicky = 0, knicklaenge = 0;
        bool hatende = false;
        double pfeil = 0;
        Element schrift = vorlage;
        schrift.art = Element::Text;
        schrift.vertikal = 4;
        bool hattext = false;
        Dxftext inhalt;
        auto fuehrungsende = [&] {
            for (Element &l : linien) {
                if (hatende && punkt(l, lx, ly) && knicklaenge != 0)
                    punkt(l, lx + knickx * knicklaenge, ly + knicky * knicklaenge);
                l.w.assign(l.x.size(), 0);
                l.pfeilgroesse = pfeil;
                if (l.x.size() >= 2)
                    ablegen(std::move(l), ziel);
            }
            linien.clear();
            hatende = false;
            knicklaenge = 0;
        };
        for (const Paar &p : pp) {
            if (p.code == 300 && p.wert == "CONTEXT_DATA{") {
                teil = Teil::Inhalt;
                continue;
            }
            if (p.code == 302) {
                teil = Teil::Fuehrung;
                continue;
            }
            if (p.code == 304 && teil == Teil::Fuehrung && p.wert == "LEADER_LINE{") {
                teil = Teil::Linie;
                linie = vorlage;
                linie.art = Element::Polylinie;
                linie.pfeil = true;
                continue;
            }
            if (p.code == 305 && teil == Teil::Linie) {
                teil = Teil::Fuehrung;
                if (linien.size() < 256)
                    linien.push_back(std::move(linie));
                continue;
            }
            if (p.code == 303 && teil == Teil::Fuehrung) {
                teil = Teil::Inhalt;
                fuehrungsende();
                continue;
            }
            if (p.code == 301 && teil == Teil::Inhalt) {
                // the content ends: the style's overrides after it reuse its codes
                teil = Teil::Kopf;
                continue;
            }
            switch (teil) {
            case Teil::Linie:
                if (p.code == 10)
                    x = zahl(p.wert);
                else if (p.code == 20)
                    punkt(linie, x, zahl(p.wert));
                break;
            case Teil::Fuehrung:
                if (p.code == 10)
                    lx = zahl(p.wert);
                else if (p.code == 20)
                    ly = zahl(p.wert), hatende = true;
                else if (p.code == 11)
                    knickx = zahl(p.wert);
                else if (p.code == 21)
                    knicky = zahl(p.wert);
                else if (p.code == 40)
                    knicklaenge = zahl(p.wert);
                break;
            case Teil::Inhalt:
                if (p.code == 304) {
                    std::string roh;
                    gekuerzt += !anhaengen(roh, p.wert);
                    inhalt = dxftextvon(text(roh), true, 0);
                    schrift.text = inhalt.text;
                    schrift.stile = inhalt.stile;
                    hattext = !inhalt.text.isEmpty();
                } else if (p.code == 41) {
                    schrift.hoehe = zahl(p.wert);
                } else if (p.code == 12) {
                    schrift.cx = zahl(p.wert);
                } else if (p.code == 22) {
                    schrift.cy = zahl(p.wert);
                } else if (p.code == 42) {
                    schrift.winkel = zahl(p.wert) * 180.0 / M_PI;
                } else if (p.code == 140) {
                    pfeil = zahl(p.wert);
                }
                break;
            case Teil::Kopf: break;
            }
        }
        fuehrungsende();
        schrift.hoehe = inhalt.hoehevon(schrift.hoehe);
        inlinefarbe(inhalt, schrift);
        schrift.schrift = inhalt.schrift;
        if (hattext && schrift.hoehe > 0)
            ablegen(std::move(schrift), ziel);
    }

    enum class Offen { Nichts, Polylinie, Einfuegung };
    int seite; // the code page of the file's strings
    const std::function<void(Element &)> &aus;
    Element polylinie; // the open polyline, or the insert waiting for its attributes
    Achsen polyachsen;
    bool polyflaeche = false;
    double polybreiten[2] = {0, 0};
    std::vector<std::array<int, 4>> flaechen;

public:
    Offen offen = Offen::Nichts;
};

enum class Abschnitt { Keiner, Kopf, Tabellen, Bloecke, Objekte, Anderer };

// Where a pass stops besides the end of its data and the end mark.
enum class Halt {
    Nie,
    Objekte,     // just after the name of the ENTITIES section
    Objekteende, // at a "0" pair that ends the entities (ENDSEC, SECTION, EOF)
};

bool objekteende(std::string_view name) { return name == "ENDSEC" || name == "SECTION" || name == "EOF"; }

// The sections of the file as their pairs go by: the header's units, the layer table and the
// blocks into the model, the entities to the reader.
class Durchlauf {
public:
    Durchlauf(Zerleger &z, std::vector<Paar> &teile, Leser &leser, Modell &m, Abschnitt abschnitt)
        : z(z), teile(teile), leser(leser), m(m), abschnitt(abschnitt), gueltig(abschnitt != Abschnitt::Keiner)
    {
    }

    void lauf(Halt bis)
    {
        Paar p;
        while (z.naechstes(p)) {
            gueltig = true;
            if (naechsterabschnittsname) {
                naechsterabschnittsname = false;
                if (p.code == 2) {
                    const std::string_view n = getrimmt(p.wert);
                    abschnitt = n == "HEADER"     ? Abschnitt::Kopf
                                : n == "TABLES"   ? Abschnitt::Tabellen
                                : n == "BLOCKS"   ? Abschnitt::Bloecke
                                : n == "ENTITIES" ? Abschnitt::Objekte
                                                  : Abschnitt::Anderer;
                    if (bis == Halt::Objekte && abschnitt == Abschnitt::Objekte) {
                        gehalten = true;
                        return;
                    }
                    continue;
                }
            }
            if (p.code == 0) {
                if (bis == Halt::Objekteende && objekteende(p.wert)) {
                    // from the entity under way on (its polyline's start, when one is open) the
                    // rest is read anew, so nothing of it is taken here
                    gehalten = true;
                    haltstelle = leser.wartet() ? polylinienbeginn : (haben ? eintragbeginn : z.letzterpaarbeginn());
                    return;
                }
                eintragschliessen();
                teile.clear();
                z.loslassen();
                if (p.wert == "SECTION") {
                    naechsterabschnittsname = true;
                    continue;
                }
                if (p.wert == "ENDSEC") {
                    leser.polylinieschliessen(ziel);
                    abschnitt = Abschnitt::Keiner;
                    continue;
                }
                if (p.wert == "EOF") {
                    eof = true;
                    break;
                }
                typ = p.wert;
                haben = true;
                eintragbeginn = z.letzterpaarbeginn();
                z.festhalten();
                continue;
            }
            if (abschnitt == Abschnitt::Kopf) {
                if (p.code == 9 && p.wert == "$INSUNITS") {
                    Paar w;
                    if (z.naechstes(w) && w.code == 70)
                        m.einheiten = ganz(w.wert);
                } else if (p.code == 9 && (p.wert == "$DIMASZ" || p.wert == "$DIMSCALE")) {
                    const bool groesse = p.wert == "$DIMASZ";
                    Paar w;
                    if (z.naechstes(w) && w.code == 40) {
                        const double v = zahl(w.wert);
                        if (std::isfinite(v) && v > 0)
                            (groesse ? m.pfeilgroesse : m.pfeilmassstab) = v;
                    }
                }
                continue;
            }
            if (haben) {
                if (teile.size() >= 4 * kHoechstePunkte + 64) {
                    zugross = QStringLiteral("Die DXF-Datei enthält ein Objekt mit mehr als %1 Punkten.").arg(kHoechstePunkte);
                    return;
                }
                teile.push_back(p);
            }
            if (leser.zuviele)
                break;
        }
    }

    // The data ends before an entity: the one under way and an open polyline are complete.
    void beenden()
    {
        if (!zugross.isEmpty())
            return;
        eintragschliessen();
        leser.polylinieschliessen(ziel);
    }

    // False with the message when the pass refuses the file. mitende: the "EOF" mark must
    // have come.
    bool ausgang(QString &fehler, bool mitende) const
    {
        if (!zugross.isEmpty()) {
            fehler = zugross;
            return false;
        }
        if (z.lesefehler) {
            fehler = QStringLiteral("Die DXF-Datei konnte nicht vollständig gelesen werden.");
            return false;
        }
        if (z.fehlerhaft || !gueltig) {
            fehler = QStringLiteral("Die Datei ist keine gültige DXF-Datei.");
            return false;
        }
        if (leser.zuviele) {
            fehler = zuvieletext();
            return false;
        }
        if (mitende && !eof) {
            fehler = QStringLiteral("Die DXF-Datei ist unvollständig (das Dateiende \"EOF\" fehlt).");
            return false;
        }
        return true;
    }

    static QString zuvieletext()
    {
        return QStringLiteral("Die DXF-Datei enthält mehr Punkte oder Objekte, als eine Zeichnung aufnehmen kann.");
    }

    bool gehalten = false;
    std::size_t haltstelle = 0; // where the rest begins, from the start of the bytes in memory

private:
    // The entity (or table entry) under way is complete.
    void eintragschliessen()
    {
        if (!haben)
            return;
        haben = false;
        if (abschnitt == Abschnitt::Kopf)
            return;
        if (abschnitt == Abschnitt::Tabellen) {
            if (typ == "LAYER") {
                std::string name, linientyp;
                int index = 7, c24 = -1, breite = -3;
                long long flaggen = 0;
                for (const Paar &t : teile) {
                    if (t.code == 2)
                        name = std::string(t.wert);
                    else if (t.code == 62)
                        index = ganz(t.wert);
                    else if (t.code == 70)
                        flaggen = ganz(t.wert);
                    else if (t.code == 420)
                        c24 = ganz(t.wert);
                    else if (t.code == 6)
                        linientyp = std::string(t.wert);
                    else if (t.code == 370)
                        breite = ganz(t.wert);
                }
                std::int32_t f = c24 >= 0 ? farbe24(c24) : indexfarbe(index);
                m.ebenenfarben[name] = f < 0 ? 0 : f;
                m.ebenenstriche[name] = {linientyp, breite};
                // off (a negative colour) or frozen: what the file's author hid
                if (index < 0 || (flaggen & 1) != 0)
                    m.ebenenverborgen.insert(name);
                else
                    m.ebenenverborgen.erase(name);
                if ((flaggen & 1) != 0)
                    m.ebenengefroren.insert(name);
                else
                    m.ebenengefroren.erase(name);
            } else if (typ == "STYLE") {
                std::string name, datei, familie;
                long long flaggen = 0;
                double neigung = 0;
                for (const Paar &t : teile) {
                    if (t.code == 2)
                        name = std::string(t.wert);
                    else if (t.code == 3)
                        datei = std::string(t.wert);
                    else if (t.code == 1071)
                        flaggen = ganz(t.wert);
                    else if (t.code == 50)
                        neigung = zahl(t.wert);
                    else if (t.code == 1000 && familie.empty())
                        familie = std::string(t.wert);
                }
                const QString schrift = stilschriftvon(leser.text(datei), leser.text(familie));
                if (schrift.isEmpty())
                    m.stilschriften.erase(name);
                else
                    m.stilschriften[name] = schrift;
                m.textstile[name] = schriftstilvon(leser.text(datei), flaggen);
                if (schraegwinkel(neigung))
                    m.schraegestile.insert(name);
                else
                    m.schraegestile.erase(name);
            }
            return;
        }
        if (abschnitt == Abschnitt::Bloecke) {
            if (typ == "BLOCK") {
                leser.polylinieschliessen(ziel);
                std::string name;
                double bx = 0, by = 0;
                for (const Paar &t : teile) {
                    if (t.code == 2)
                        name = std::string(t.wert);
                    else if (t.code == 10)
                        bx = zahl(t.wert);
                    else if (t.code == 20)
                        by = zahl(t.wert);
                }
                ziel = &m.bloecke[name];
                m.basispunkte[name] = {std::isfinite(bx) ? bx : 0, std::isfinite(by) ? by : 0};
                return;
            }
            if (typ == "ENDBLK") {
                if (ziel)
                    leser.polylinieschliessen(ziel);
                ziel = nullptr;
                return;
            }
            if (ziel)
                leser.entitaet(typ, teile, ziel);
            return;
        }
        if (abschnitt == Abschnitt::Objekte) {
            leser.entitaet(typ, teile, nullptr);
            if (leser.wartet() && (typ == "POLYLINE" || typ == "INSERT"))
                polylinienbeginn = eintragbeginn;
        }
    }

    Zerleger &z;
    std::vector<Paar> &teile;
    Leser &leser;
    Modell &m;
    Abschnitt abschnitt;
    std::vector<Element> *ziel = nullptr; // the block under way
    bool eof = false;
    bool gueltig;
    bool naechsterabschnittsname = false;
    // the entity (or table entry) under way: its type, where it began; its pairs are in teile
    std::string typ;
    bool haben = false;
    std::size_t eintragbeginn = 0, polylinienbeginn = 0;
    QString zugross;
};

} // namespace

std::int32_t indexfarbe(int index)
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


namespace {

// Whether the line [a, e) reads t once its blanks are trimmed as the pair reader trims them.
bool zeilegleich(const char *a, const char *e, std::string_view t)
{
    while (a < e && (*a == ' ' || *a == '\t'))
        ++a;
    while (e > a && (e[-1] == '\r' || e[-1] == ' ' || e[-1] == '\t'))
        --e;
    return std::string_view(a, std::size_t(e - a)) == t;
}

// Where the last "0" line before an entity's name begins in t, after its first byte, with the
// name's line complete; 0 when there is none. A polyline's vertices and its end stay with it,
// and the section's end is never cut off. A "0" line may be a value: a cut there gives a
// portion that ends inside a pair, which its reader refuses as the whole file's reader would.
std::size_t letzterschnitt(const char *t, std::size_t n)
{
    // lines as [anfang, ende) without their '\n'; the name's line follows the "0" line
    std::size_t nameende = n;
    while (nameende > 0 && t[nameende - 1] != '\n')
        --nameende;
    if (nameende == 0)
        return 0;
    --nameende; // the name line's '\n'
    for (;;) {
        std::size_t nameanfang = nameende;
        while (nameanfang > 0 && t[nameanfang - 1] != '\n')
            --nameanfang;
        if (nameanfang == 0)
            return 0;
        const std::size_t nullende = nameanfang - 1;
        std::size_t nullanfang = nullende;
        while (nullanfang > 0 && t[nullanfang - 1] != '\n')
            --nullanfang;
        if (nullanfang > 0 && zeilegleich(t + nullanfang, t + nullende, "0")) {
            const char *a = t + nameanfang, *e = t + nameende;
            while (a < e && (*a == ' ' || *a == '\t'))
                ++a;
            const bool name = a < e && *a >= 'A' && *a <= 'Z';
            if (name && !zeilegleich(a, e, "VERTEX") && !zeilegleich(a, e, "SEQEND") && !zeilegleich(a, e, "ATTRIB") && !zeilegleich(a, e, "ENDSEC")
                && !zeilegleich(a, e, "SECTION") && !zeilegleich(a, e, "EOF"))
                return nullanfang;
        }
        nameende = nullende;
    }
}

void zusammenzaehlen(Modell &m, const std::map<std::string, std::size_t> &ausgelassen, std::size_t papierbereich,
                     std::size_t gekuerzt)
{
    for (const auto &[typ, n] : ausgelassen)
        m.ausgelassen[typ] += n;
    m.papierbereich += papierbereich;
    m.gekuerzt += gekuerzt;
}

// A part of the ENTITIES section, from the start of one entity to the start of another, and
// what its reader made of it: lines, most of a file, as their ends and attributes, the other
// entities whole.
struct Portion {
    struct Attribute {
        std::string ebene, linientyp;
        std::int32_t farbe;
        int breite;
    };
    struct Linie {
        double p[4];
        std::uint32_t attribute; // in attributliste
        std::uint32_t vorher;    // how many of the other entities come before it
    };

    QByteArray text;
    std::vector<Linie> linien;
    std::vector<Attribute> attributliste;
    std::vector<Element> andere;
    std::map<std::string, std::size_t> ausgelassen;
    std::size_t papierbereich = 0, gekuerzt = 0;
    bool ok = false;
    QString fehler;
    std::size_t halt = std::string_view::npos; // where the entities end in it
    std::exception_ptr ausnahme;
    bool fertig = false;

    std::size_t anzahl() const { return linien.size() + andere.size(); }

    void lesen(int seite)
    {
        linien.clear();
        attributliste.clear();
        andere.clear();
        ausgelassen.clear();
        papierbereich = gekuerzt = 0;
        ok = false;
        fehler.clear();
        halt = std::string_view::npos;
        ausnahme = nullptr;
        try {
            std::vector<Paar> teile;
            Zerleger z(text.constData(), std::size_t(text.size()), teile);
            const std::function<void(Element &)> ablage = [this](Element &e) { ablegen(e); };
            Leser leser(seite, ablage);
            Modell ungenutzt; // the entities touch no table
            Durchlauf d(z, teile, leser, ungenutzt, Abschnitt::Objekte);
            d.lauf(Halt::Objekteende);
            if (d.gehalten)
                halt = d.haltstelle;
            else
                d.beenden();
            ok = d.ausgang(fehler, false);
            ausgelassen.swap(leser.ausgelassen);
            papierbereich = leser.papierbereich;
            gekuerzt = leser.gekuerzt;
        } catch (...) {
            ausnahme = std::current_exception();
        }
    }

    // Everything to element in file order; linie carries each line.
    void abgeben(const std::function<void(const Element &)> &element, Element &linie) const
    {
        std::size_t k = 0;
        std::uint32_t a = std::uint32_t(-1);
        for (const Linie &l : linien) {
            for (; k < l.vorher; ++k)
                element(andere[k]);
            if (l.attribute != a) {
                a = l.attribute;
                const Attribute &t = attributliste[a];
                linie.ebene = t.ebene;
                linie.linientyp = t.linientyp;
                linie.farbe = t.farbe;
                linie.breite = t.breite;
            }
            std::copy(l.p, l.p + 4, linie.p);
            element(linie);
        }
        for (; k < andere.size(); ++k)
            element(andere[k]);
    }

private:
    void ablegen(Element &e)
    {
        if (e.art != Element::Linie) {
            andere.push_back(std::move(e));
            return;
        }
        if (attributliste.empty() || attributliste.back().ebene != e.ebene || attributliste.back().linientyp != e.linientyp
            || attributliste.back().farbe != e.farbe || attributliste.back().breite != e.breite)
            attributliste.push_back({e.ebene, e.linientyp, e.farbe, e.breite});
        linien.push_back({{e.p[0], e.p[1], e.p[2], e.p[3]}, std::uint32_t(attributliste.size() - 1),
                          std::uint32_t(andere.size())});
    }
};

// Threads reading the portions handed to them, each on its own.
class Helfer {
public:
    Helfer(unsigned anzahl, int seite) : seite(seite)
    {
        // Fewer threads, or none, where no more can start: warten reads a portion none began.
        try {
            for (unsigned i = 0; i < anzahl; ++i)
                faeden.emplace_back([this] { lauf(); });
        } catch (const std::system_error &) {
        }
    }
    ~Helfer()
    {
        {
            const std::lock_guard<std::mutex> sperre(m);
            ende = true;
            warteschlange.clear();
        }
        arbeit.notify_all();
        for (std::thread &t : faeden)
            t.join();
    }
    void abgeben(Portion *p)
    {
        {
            const std::lock_guard<std::mutex> sperre(m);
            p->fertig = false;
            warteschlange.push_back(p);
        }
        arbeit.notify_one();
    }
    // Until p is read; a portion not yet begun is read here.
    void warten(Portion *p)
    {
        if (zuruecknehmen(p)) {
            p->lesen(seite);
            p->fertig = true;
        }
    }
    // Until no thread reads p any more; true when none had begun it.
    bool zuruecknehmen(Portion *p)
    {
        std::unique_lock<std::mutex> sperre(m);
        if (auto i = std::find(warteschlange.begin(), warteschlange.end(), p); i != warteschlange.end()) {
            warteschlange.erase(i);
            return true;
        }
        fertig.wait(sperre, [p] { return p->fertig; });
        return false;
    }

private:
    void lauf()
    {
        std::unique_lock<std::mutex> sperre(m);
        for (;;) {
            arbeit.wait(sperre, [this] { return ende || !warteschlange.empty(); });
            if (ende)
                return;
            Portion *p = warteschlange.front();
            warteschlange.pop_front();
            sperre.unlock();
            p->lesen(seite);
            sperre.lock();
            p->fertig = true;
            fertig.notify_all();
        }
    }

    const int seite;
    std::vector<std::thread> faeden;
    std::mutex m;
    std::condition_variable arbeit, fertig;
    std::deque<Portion *> warteschlange;
    bool ende = false;
};

// The ENTITIES section from its first pair (anfang and then quelle) on: cut into portions at
// entity starts, read on the helper threads, handed to element in file order on this thread;
// from where the entities end on, the rest of the file is read here in one pass.
bool objektelesen(const Dxfquelle &quelle, std::string_view anfang, int seite, std::size_t gezaehlt, std::uint64_t vorher,
                  Modell &m, const std::function<void(const Element &)> &element, QString &fehler, const Dxflesart &art)
{
    QByteArray rest(anfang.data(), qsizetype(anfang.size())); // read, not yet handed on
    std::uint64_t weitergegeben = vorher; // the file's bytes handed on
    bool quelleende = false, lesefehler = false;
    std::deque<std::unique_ptr<Portion>> unterwegs;
    std::vector<std::unique_ptr<Portion>> frei;
    std::mutex freisperre;
    auto genommen = [&] {
        const std::lock_guard<std::mutex> sperre(freisperre);
        if (frei.empty())
            return std::make_unique<Portion>();
        std::unique_ptr<Portion> p = std::move(frei.back());
        frei.pop_back();
        return p;
    };
    // the next portion from rest and the source; null at the source's end (rest then holds
    // what is left)
    auto schneiden = [&]() -> std::unique_ptr<Portion> {
        std::size_t grenze = art.portion;
        for (;;) {
            if (std::size_t(rest.size()) > grenze) {
                const std::size_t schnitt = letzterschnitt(rest.constData(), grenze);
                if (schnitt == 0) {
                    grenze *= 2; // an entity longer than a portion
                    continue;
                }
                std::unique_ptr<Portion> p = genommen();
                p->text.swap(rest);
                rest.resize(0);
                rest.append(p->text.constData() + schnitt, p->text.size() - qsizetype(schnitt));
                p->text.resize(qsizetype(schnitt));
                return p;
            }
            if (quelleende)
                return nullptr;
            const qsizetype alt = rest.size();
            // room for two portions: the buffers go round between rest and the portions
            // without being made anew
            if (rest.capacity() < alt + qsizetype(art.portion))
                rest.reserve(std::max(alt, qsizetype(art.portion)) + qsizetype(art.portion));
            rest.resize(alt + qsizetype(art.portion));
            const qint64 n = quelle(rest.data() + alt, qint64(art.portion));
            rest.resize(alt + qsizetype(std::max<qint64>(n, 0)));
            if (n <= 0) {
                quelleende = true;
                lesefehler = n < 0;
            }
        }
    };
    const unsigned anzahl = art.faeden > 0 ? art.faeden : std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
    const std::size_t hoechstens = 2 * std::size_t(anzahl);
    std::vector<QByteArray> danach; // what the one pass at the end reads before the source
    Element linie;
    // a file whose entities fit in one portion is read without threads
    if (std::unique_ptr<Portion> erste = schneiden()) {
        Helfer helfer(anzahl, seite);
        // The source is read and cut on a thread of its own; unterwegs is shared with it
        // under lage, frei under freisperre.
        std::mutex lage;
        std::condition_variable cv;
        bool aufhoeren = false, schneiderfertig = false;
        std::exception_ptr schneiderausnahme;
        helfer.abgeben(erste.get());
        unterwegs.push_back(std::move(erste));
        auto weiterschneiden = [&] {
            try {
                for (;;) {
                    {
                        std::unique_lock<std::mutex> sperre(lage);
                        cv.wait(sperre, [&] { return aufhoeren || unterwegs.size() < hoechstens; });
                        if (aufhoeren)
                            break;
                    }
                    std::unique_ptr<Portion> p = schneiden();
                    if (!p)
                        break;
                    helfer.abgeben(p.get());
                    const std::lock_guard<std::mutex> sperre(lage);
                    unterwegs.push_back(std::move(p));
                    cv.notify_all();
                }
            } catch (...) {
                schneiderausnahme = std::current_exception();
            }
            const std::lock_guard<std::mutex> sperre(lage);
            schneiderfertig = true;
            cv.notify_all();
        };
        std::thread schneider;
        try {
            schneider = std::thread(weiterschneiden);
        } catch (const std::system_error &) {
            // No thread to cut on: the loop below cuts as far ahead as the cutter would.
        }
        // stops the cutting thread also when placing an entity throws
        struct Anhalten {
            std::function<void()> tun;
            ~Anhalten() { tun(); }
        } anhalten{[&] {
            if (!schneider.joinable())
                return;
            {
                const std::lock_guard<std::mutex> sperre(lage);
                aufhoeren = true;
            }
            cv.notify_all();
            schneider.join();
        }};
        for (;;) {
            Portion *p = nullptr;
            while (!schneider.joinable() && !schneiderfertig && unterwegs.size() < hoechstens) {
                std::unique_ptr<Portion> n = schneiden();
                if (!n) {
                    schneiderfertig = true;
                    break;
                }
                helfer.abgeben(n.get());
                unterwegs.push_back(std::move(n));
            }
            {
                std::unique_lock<std::mutex> sperre(lage);
                cv.wait(sperre, [&] { return !unterwegs.empty() || schneiderfertig; });
                if (unterwegs.empty())
                    break;
                p = unterwegs.front().get();
            }
            helfer.warten(p);
            if (p->ausnahme)
                std::rethrow_exception(p->ausnahme);
            if (gezaehlt + p->anzahl() > kHoechsteElemente) {
                fehler = Durchlauf::zuvieletext();
                return false;
            }
            if (!p->ok) {
                fehler = p->fehler;
                return false;
            }
            gezaehlt += p->anzahl();
            p->abgeben(element, linie);
            zusammenzaehlen(m, p->ausgelassen, p->papierbereich, p->gekuerzt);
            weitergegeben += std::uint64_t(p->text.size());
            if (art.fortschritt)
                art.fortschritt(weitergegeben);
            if (p->halt != std::string_view::npos) {
                anhalten.tun();
                danach.push_back(p->text.mid(qsizetype(p->halt)));
                for (std::size_t k = 1; k < unterwegs.size(); ++k) {
                    helfer.zuruecknehmen(unterwegs[k].get()); // no reader holds its text any more
                    danach.push_back(unterwegs[k]->text);
                }
                unterwegs.clear();
                break;
            }
            std::unique_ptr<Portion> gelesen;
            {
                const std::lock_guard<std::mutex> sperre(lage);
                gelesen = std::move(unterwegs.front());
                unterwegs.pop_front();
                cv.notify_all();
            }
            const std::lock_guard<std::mutex> sperre(freisperre);
            frei.push_back(std::move(gelesen));
        }
        anhalten.tun();
        if (schneiderausnahme)
            std::rethrow_exception(schneiderausnahme);
    }
    danach.push_back(rest);
    std::size_t i = 0;
    qsizetype stelle = 0;
    const Dxfquelle weiter = [&](char *ziel, qint64 max) -> qint64 {
        for (; i < danach.size(); ++i, stelle = 0)
            if (stelle < danach[i].size()) {
                const qsizetype n = std::min<qsizetype>(qsizetype(max), danach[i].size() - stelle);
                std::memcpy(ziel, danach[i].constData() + stelle, std::size_t(n));
                stelle += n;
                return n;
            }
        if (lesefehler)
            return -1;
        return quelleende ? 0 : quelle(ziel, max);
    };
    std::vector<Paar> teile;
    Zerleger z(weiter, teile);
    const std::function<void(Element &)> weitergeben = [&](Element &e) { element(e); };
    Leser leser(seite, weitergeben);
    leser.anzahl = gezaehlt;
    Durchlauf d(z, teile, leser, m, Abschnitt::Objekte);
    d.lauf(Halt::Nie);
    zusammenzaehlen(m, leser.ausgelassen, leser.papierbereich, leser.gekuerzt);
    return d.ausgang(fehler, true);
}

} // namespace

bool dxfzerlegen(const Dxfquelle &quelle, Modell &m, const std::function<void(const Element &)> &element,
                 QString &fehler, const Dxflesart &art)
{
    std::vector<Paar> teile;
    Zerleger z(quelle, teile);
    // a byte order mark before the first pair says the file is UTF-8
    const bool bom = z.anfang(3) == std::string_view("\xEF\xBB\xBF");
    if (bom)
        z.ueberspringen(3);
    // DXF files from R2007 on are UTF-8, older ones carry the code page
    const int seite = [&] {
        const std::string_view kopf = z.anfang(4096 + 64);
        const std::size_t i = kopf.find("$ACADVER");
        if (bom || (i != std::string_view::npos && i <= 4096 && [&] {
                const std::size_t a = kopf.find("AC", i + 8);
                return a != std::string_view::npos && a < i + 64 && kopf.substr(a, 6) >= std::string_view("AC1021");
            }()))
            return kUtf8;
        const std::size_t c = kopf.find("$DWGCODEPAGE");
        if (c == std::string_view::npos)
            return 1252;
        const std::size_t a = kopf.find("ANSI_", c + 12);
        return a != std::string_view::npos && a < c + 32 ? codeseitevon(kopf.substr(a + 5, 4)) : 1252;
    }();
    m.seite = seite;
    const std::function<void(Element &)> weitergeben = [&](Element &e) { element(e); };
    Leser leser(seite, weitergeben);
    Durchlauf kopf(z, teile, leser, m, Abschnitt::Keiner);
    kopf.lauf(art.portion > 0 ? Halt::Objekte : Halt::Nie);
    zusammenzaehlen(m, leser.ausgelassen, leser.papierbereich, leser.gekuerzt);
    if (!kopf.gehalten)
        return kopf.ausgang(fehler, true);
    // a damaged pair before the entities refuses the file as the one pass does
    if (z.lesefehler || z.fehlerhaft)
        return kopf.ausgang(fehler, true);
    return objektelesen(quelle, z.rest(), seite, leser.anzahl, z.verbraucht(), m, element, fehler, art);
}

void splinepunkt(std::size_t p, const std::vector<double> &u, const std::vector<double> &x,
                 const std::vector<double> &y, const std::vector<double> *w, std::size_t k, double t,
                 double &px, double &py)
{
    std::array<double, kHoechsterGrad + 1> hx, hy, hw;
    for (std::size_t j = 0; j <= p; ++j) {
        const std::size_t i = j + k - p;
        hw[j] = w ? (*w)[i] : 1.0;
        hx[j] = w ? x[i] * hw[j] : x[i];
        hy[j] = w ? y[i] * hw[j] : y[i];
    }
    for (std::size_t r = 1; r <= p; ++r)
        for (std::size_t j = p; j >= r; --j) {
            const std::size_t i = j + k - p;
            const double nenner = u[j + 1 + k - r] - u[i];
            const double a = nenner > 0 ? (t - u[i]) / nenner : 0;
            hx[j] = (1 - a) * hx[j - 1] + a * hx[j];
            hy[j] = (1 - a) * hy[j - 1] + a * hy[j];
            if (w)
                hw[j] = (1 - a) * hw[j - 1] + a * hw[j];
        }
    px = w ? hx[p] / hw[p] : hx[p];
    py = w ? hy[p] / hw[p] : hy[p];
}

} // namespace zd::dxf
