#include "architecture/wandverschneidung.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometrie.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/duplizieren.h"
#include "edit/entfernen.h"
#include "edit/nachbarzustand.h"
#include "platform/dialoge.h"
#include "platform/uhr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

double verschnittwanddicke = 0;
std::int32_t verschnitterzeugungsschritt = 0, verschnittloeschschritt = 0;
std::uint8_t eckpunkt3verschoben = 0, eckpunkt6verschoben = 0;
QString verschnittstufe;
bool verschnittgitteraus = false;

namespace {

struct P {
    double x = 0, y = 0;
};

double entfernung(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool gleich(P a, P b) { return wandpunktegleich(a.x, a.y, b.x, b.y); }

bool istachse(std::int32_t p) { return p >= 1 && p <= listenende && objekttypen[p] == otWandachse; }

bool vorhanden(std::int32_t p) { return objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt); }

void linie(std::int32_t p, P &a, P &b) { getlinie(p, a.x, a.y, b.x, b.y); }

P schnitt(P a1, P a2, P b1, P b2)
{
    P s;
    schnittpunkt(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, s.x, s.y);
    return s;
}

P schnittmitlinie(std::int32_t p, P a, P b)
{
    P l1, l2;
    linie(p, l1, l2);
    return schnitt(l1, l2, a, b);
}

float winkel(P a, P b)
{
    float w = 0;
    winkelberechnen(a.x, a.y, b.x, b.y, w);
    return w;
}

struct Nachtrag {
    std::int32_t anker;   // the fill polygon the line belongs behind
    int gruppe;           // 0: the end's lines and the faces, 1: the start's lines (they follow)
    std::int32_t position; // where it was appended
};
std::vector<Nachtrag> *g_nachtraege = nullptr;
std::int32_t g_nachtraganker = 0;
int g_nachtraggruppe = 0;

// Outline lines of the wall being rebuilt: the attributes come from the current ones, which the
// run took from the wall's first reference line; the stamps from that line too.
void umrisslinie(P a, P b, bool hilfslinie)
{
    const std::int16_t stil = aktuellerlinienstil;
    if (hilfslinie)
        aktuellerlinienstil = kHilfswandstil;
    const std::int32_t p = wandlinieerzeugen(inzeichnung, primaerfarbe, a.x, a.y, b.x, b.y);
    aktuellerlinienstil = stil;
    if (p == 0)
        throw std::runtime_error("store full");
    seterzeugungsschritt(p, std::int8_t(verschnitterzeugungsschritt));
    setloeschschritt(p, std::int8_t(verschnittloeschschritt));
    if (g_nachtraege)
        g_nachtraege->push_back({g_nachtraganker, g_nachtraggruppe, p});
}

// Creations between the start and the end of this scope land directly behind position `hinter`;
// the list end stays where it was, also when a creation throws.
struct Einfuegen {
    std::int32_t anzahl = objektanzahl;
    std::int32_t ende = listenende;
    explicit Einfuegen(std::int32_t hinter) { objektanzahl = hinter; }
    ~Einfuegen() { objektanzahl = anzahl + (listenende - ende); }
    Einfuegen(const Einfuegen &) = delete;
    Einfuegen &operator=(const Einfuegen &) = delete;
};

// ---- The rebuild's bookkeeping ----

// While a layer is rebuilt, the outline lines of a wall are appended at the list end and moved
// behind their wall's fill polygon in one pass at the end: the same order as inserting each
// behind the polygon at once, without moving the list's tail for every line. Nothing read
// during the rebuild depends on where the outline lines stand.

void nachtraegeeinordnen(std::vector<Nachtrag> &n)
{
    if (n.empty())
        return;
    std::stable_sort(n.begin(), n.end(), [](const Nachtrag &a, const Nachtrag &b) {
        return a.anker != b.anker ? a.anker < b.anker : a.gruppe < b.gruppe;
    });
    const std::int32_t ende = listenende;
    // The waiting lines stand together at the end of the list.
    const std::int32_t erste = ende - std::int32_t(n.size()) + 1;
    std::vector<std::int32_t> quelle;
    quelle.reserve(std::size_t(ende) + 1);
    quelle.push_back(0);
    std::size_t j = 0;
    for (std::int32_t p = 1; p < erste; ++p) {
        quelle.push_back(p);
        while (j < n.size() && n[j].anker == p)
            quelle.push_back(n[j++].position);
    }
    while (j < n.size())
        quelle.push_back(n[j++].position);
    auto umordnen = [&quelle, ende](auto &v) {
        auto alt = v;
        for (std::int32_t i = 1; i <= ende; ++i)
            v[std::size_t(i)] = alt[std::size_t(quelle[std::size_t(i)])];
    };
    umordnen(objekttypen);
    umordnen(poolindizes);
    umordnen(sperrmarken);
    umordnen(erzeugungsschritte);
    umordnen(loeschschritte);
    umordnen(markierungen);
    umordnen(markierungensicherung);
    n.clear();
}

// Boxes by the cells of a square grid they cover, so a search looks only at boxes near its
// own; boxes too large for cells, or not finite, are in every answer.
struct Kastengitter {
    double zelle;
    std::unordered_map<std::int64_t, std::vector<std::int32_t>> zellen;
    std::vector<std::int32_t> ueberall;
    explicit Kastengitter(double z) : zelle(z > 0 && std::isfinite(z) ? z : 1) {}
    static std::int64_t schluessel(std::int64_t i, std::int64_t j) { return (i << 32) ^ (j & 0xffffffff); }
    bool zellbereich(double x1, double y1, double x2, double y2, std::int64_t &i1, std::int64_t &j1, std::int64_t &i2,
                     std::int64_t &j2) const
    {
        for (double v : {x1, y1, x2, y2})
            if (!std::isfinite(v) || std::fabs(v) / zelle > 1e12)
                return false;
        i1 = std::int64_t(std::floor(std::min(x1, x2) / zelle));
        i2 = std::int64_t(std::floor(std::max(x1, x2) / zelle));
        j1 = std::int64_t(std::floor(std::min(y1, y2) / zelle));
        j2 = std::int64_t(std::floor(std::max(y1, y2) / zelle));
        return (i2 - i1 + 1) * (j2 - j1 + 1) <= 4096;
    }
    void eintragen(std::int32_t id, double x1, double y1, double x2, double y2)
    {
        std::int64_t i1, j1, i2, j2;
        if (!zellbereich(x1, y1, x2, y2, i1, j1, i2, j2)) {
            ueberall.push_back(id);
            return;
        }
        for (std::int64_t i = i1; i <= i2; ++i)
            for (std::int64_t j = j1; j <= j2; ++j)
                zellen[schluessel(i, j)].push_back(id);
    }
    // Appends the boxes that may meet the box given, some more than once.
    void kandidaten(double x1, double y1, double x2, double y2, std::vector<std::int32_t> &aus) const
    {
        aus.insert(aus.end(), ueberall.begin(), ueberall.end());
        std::int64_t i1, j1, i2, j2;
        if (!zellbereich(x1, y1, x2, y2, i1, j1, i2, j2)) {
            for (const auto &z : zellen)
                aus.insert(aus.end(), z.second.begin(), z.second.end());
            return;
        }
        for (std::int64_t i = i1; i <= i2; ++i)
            for (std::int64_t j = j1; j <= j2; ++j)
                if (auto z = zellen.find(schluessel(i, j)); z != zellen.end())
                    aus.insert(aus.end(), z->second.begin(), z->second.end());
    }
};

// A cell about twice the mean larger side of the boxes, so a box covers a few cells.
double zellefuer(const std::vector<std::array<double, 4>> &kaesten)
{
    double summe = 0;
    std::size_t n = 0;
    for (const auto &k : kaesten) {
        const double s = std::max(std::fabs(k[2] - k[0]), std::fabs(k[3] - k[1]));
        if (std::isfinite(s)) {
            summe += s;
            ++n;
        }
    }
    return n > 0 && summe > 0 ? 2 * summe / double(n) : 1;
}

Kastengitter gitterfuer(const std::vector<std::array<double, 4>> &kaesten)
{
    Kastengitter gitter(zellefuer(kaesten));
    for (std::size_t i = 0; i < kaesten.size(); ++i)
        gitter.eintragen(std::int32_t(i), kaesten[i][0], kaesten[i][1], kaesten[i][2], kaesten[i][3]);
    return gitter;
}

// The present reference lines of the layer by the cells their extents cover, so the joint
// search looks only at lines near its points; it takes them in list order, as the scan would.
struct Achsengitter {
    Kastengitter gitter{512};
    explicit Achsengitter(std::uint8_t planteil)
    {
        for (std::int32_t p = 1; p <= listenende; ++p) {
            if (objekttypen[p] != otWandachse || getplanteil(p) != planteil
                || !objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
                continue;
            double x1, y1, x2, y2;
            getlinie(p, x1, y1, x2, y2);
            gitter.eintragen(p, x1, y1, x2, y2);
        }
    }
    // The lines whose extents, widened by r, may hold one of the points; ascending, once each.
    void kandidaten(const double (&x)[3], const double (&y)[3], double r, std::vector<std::int32_t> &aus) const
    {
        aus.clear();
        for (int k = 0; k < 3; ++k)
            gitter.kandidaten(x[k] - r, y[k] - r, x[k] + r, y[k] + r, aus);
        std::sort(aus.begin(), aus.end());
        aus.erase(std::unique(aus.begin(), aus.end()), aus.end());
    }
};
const Achsengitter *g_gitter = nullptr;

// ---- One wall end ----

enum class Paarung { gerade, gekreuzt };
enum class Paarart { alle, seiten, davor };

// The two face lines of the wall the line x belongs to, by x's place among its reference lines.
bool seitenpaar(std::int32_t x, Paarart art, std::int32_t &f1, std::int32_t &f2)
{
    if (x <= 0)
        return false;
    if (art == Paarart::davor) {
        if (x > 1 && istachse(x - 1) && istachse(x)) {
            f1 = x - 1;
            f2 = x;
            return true;
        }
        return false;
    }
    if (art == Paarart::alle && x > 2 && istachse(x - 1) && istachse(x - 2)) {
        f1 = x - 2;
        f2 = x - 1;
        return true;
    }
    if (x > 1 && istachse(x - 1) && !(x > 2 && istachse(x - 2))) {
        f1 = x - 1;
        f2 = x;
        return true;
    }
    if (istachse(x + 1) && !(x > 1 && istachse(x - 1))) {
        f1 = x;
        f2 = x + 1;
        return true;
    }
    return false;
}

// One end of the wall: the near points E1, E2 move; F1, F2 are the far points.
struct Ende {
    P &e1, &e2;
    P f1, f2;
};

void wandende(Ende &w, P q1, P q2, bool gehrung)
{
    const double t = verschnittwanddicke;
    if (entfernung(w.f1, q1) < entfernung(w.e1, q1) || entfernung(w.e1, q1) > entfernung(w.e1, w.f1)) {
        umrisslinie(w.e1, w.e2, true);
        return;
    }
    if (q1.x == 0 || q1.y == 0 || q2.x == 0 || q2.y == 0) {
        umrisslinie(w.e1, w.e2, false);
        return;
    }
    if (4 * t > entfernung(q1, q2) || !gehrung) {
        umrisslinie(q1, q2, true);
        w.e1 = q1;
        w.e2 = q2;
        return;
    }
    // A long, acute mitre is cut off 2t from the inner corner, square to the mitre.
    const bool innen1 = entfernung(w.f1, q1) < entfernung(w.f2, q2);
    const P von = innen1 ? q1 : q2, nach = innen1 ? q2 : q1;
    const float a = winkel(von, nach);
    const P c{von.x + 2 * t * cosinusgrad(a), von.y - 2 * t * sinusgrad(a)};
    const P quer{c.x + 2 * t * cosinusgrad(a + 90), c.y - 2 * t * sinusgrad(a + 90)};
    if (innen1) {
        const P i = schnitt(c, quer, w.e2, w.f2);
        w.e1 = q1;
        umrisslinie(q1, c, true);
        w.e2 = i;
        umrisslinie(c, i, false);
    } else {
        const P i = schnitt(c, quer, w.e1, w.f1);
        w.e2 = q2;
        umrisslinie(q2, c, true);
        w.e1 = i;
        umrisslinie(i, c, false);
    }
    const double d3 = std::hypot(c.x - punktex[3], c.y - punktey[3]);
    const double d6 = std::hypot(c.x - punktex[6], c.y - punktey[6]);
    if (d3 < d6) {
        punktex[3] = c.x;
        punktey[3] = c.y;
        eckpunkt3verschoben = 1;
    } else {
        punktex[6] = c.x;
        punktey[6] = c.y;
        eckpunkt6verschoben = 1;
    }
}

void gehrung(Ende &w, std::int32_t wand, Paarung paarung, Paarart art)
{
    std::int32_t f1 = 0, f2 = 0;
    if (!seitenpaar(wand, art, f1, f2)) {
        umrisslinie(w.e1, w.e2, false);
        return;
    }
    if (paarung == Paarung::gekreuzt)
        std::swap(f1, f2);
    const P q1 = schnittmitlinie(f1, w.e1, w.f1);
    const P q2 = schnittmitlinie(f2, w.e2, w.f2);
    wandende(w, q1, q2, true);
}

void tstoss(Ende &w, std::int32_t x, std::int32_t y, bool ausdehnungpruefen)
{
    if (istachse(x + 1) && istachse(x + 2))
        y = x + 1;
    if (x > 1 && istachse(x + 1) && istachse(x - 1))
        y = x - 1;
    if (x > 2 && istachse(x - 1) && istachse(x - 2)) {
        y = x - 1;
        x = x - 2;
    }
    const P s1 = schnittmitlinie(x, w.e1, w.f1);
    const P s2 = schnittmitlinie(x, w.e2, w.f2);
    if (ausdehnungpruefen) {
        P a, b;
        linie(x, a, b);
        if (!punktauflinie(s1.x, s1.y, a.x, a.y, b.x, b.y) || !punktauflinie(s2.x, s2.y, a.x, a.y, b.x, b.y)) {
            umrisslinie(w.e1, w.e2, false);
            return;
        }
    }
    const P t1 = schnittmitlinie(y, w.e1, w.f1);
    const P t2 = schnittmitlinie(y, w.e2, w.f2);
    if (entfernung(w.f1, t1) < entfernung(w.f1, s1))
        wandende(w, t1, t2, false);
    else
        wandende(w, s1, s2, false);
}

using G = Paarung;
using A = Paarart;

Paarung paarungvon(const Stossregel &r) { return r.gekreuzt ? G::gekreuzt : G::gerade; }
Paarart paarartvon(const Stossregel &r) { return r.paar == 1 ? A::seiten : r.paar == 2 ? A::davor : A::alle; }

// Resolves one end: `p` are the end's three reference points (face 1, face 2, axis).
void endeaufloesen(std::uint8_t planteil, const std::int32_t eigene[3], const P p[3], Ende &w, bool amende)
{
    std::int32_t fach[3] = {0, 0, 0};
    if (!wandtest(planteil, eigene[0], eigene[1], eigene[2], p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y,
                  fach)) {
        umrisslinie(w.e1, w.e2, false);
        return;
    }
    const double x[3] = {p[0].x, p[1].x, p[2].x}, y[3] = {p[0].y, p[1].y, p[2].y};
    const int nr = stossregel(amende, fach, x, y);
    if (nr <= 9) {
        const Stossregel &r = stossregelzeile(amende, nr);
        gehrung(w, fach[r.wand - 1], paarungvon(r), paarartvon(r));
    } else if (nr == 10) {
        tstoss(w, fach[0], fach[0], false);
    } else {
        const std::int32_t x3 = fach[2] != 0 ? fach[2] : fach[0] != 0 ? fach[0] : fach[1];
        tstoss(w, x3, fach[1] != 0 ? fach[1] : x3, true);
    }
}

// Rebuilds the wall whose group begins at c; returns the position after its outline lines.
std::int32_t wandneuaufbauen(std::uint8_t planteil, std::int32_t c)
{
    if (!istachse(c + 1) || !istachse(c + 2) || !istachse(c + 3) || c + 4 > listenende
        || objekttypen[c + 4] != otPolygon)
        throw std::runtime_error("wall group out of layout");
    primaerfarbe = getanzeigefarbe(c + 1);
    aktuellerlinienstil = getlinienstil(c + 1);
    aktuellerstift = getstift(c + 1);
    aktivefolie = getfolie(c + 1);
    P a1, b1, a2, b2, a3, b3;
    linie(c + 1, a1, b1);
    verschnitterzeugungsschritt = erzeugungsschritte[c + 1];
    verschnittloeschschritt = loeschschritte[c + 1];
    linie(c + 2, a2, b2);
    linie(c + 3, a3, b3);
    verschnittwanddicke = entfernung(a1, a2);
    if (polygonholen(c + 4) < 6)
        throw std::runtime_error("wall polygon out of layout");
    eckpunkt3verschoben = eckpunkt6verschoben = 0;
    const std::int32_t eigene[3] = {c + 1, c + 2, c + 3};
    const std::int32_t vorher = listenende;
    const std::int32_t polygon = c + 4;
    // Copies of the face ends; the faces are drawn between them once both ends are resolved.
    P e1 = a1, e2 = a2, g1 = b1, g2 = b2;
    g_nachtraganker = polygon;
    {
        const Einfuegen hinter(g_nachtraege ? objektanzahl : polygon);
        g_nachtraggruppe = 1;
        const P punkte[3] = {a1, a2, a3};
        Ende anfang{e1, e2, b1, b2};
        endeaufloesen(planteil, eigene, punkte, anfang, false);
    }
    {
        const Einfuegen hinter(g_nachtraege ? objektanzahl : polygon);
        g_nachtraggruppe = 0;
        const P punkte[3] = {b1, b2, b3};
        Ende ende{g1, g2, a1, a2};
        endeaufloesen(planteil, eigene, punkte, ende, true);
        umrisslinie(e1, g1, false);
        umrisslinie(e2, g2, false);
    }
    punktex[1] = e1.x, punktey[1] = e1.y;
    punktex[2] = g1.x, punktey[2] = g1.y;
    if (!eckpunkt3verschoben)
        punktex[3] = (g1.x + g2.x) / 2, punktey[3] = (g1.y + g2.y) / 2;
    punktex[4] = g2.x, punktey[4] = g2.y;
    punktex[5] = e2.x, punktey[5] = e2.y;
    if (!eckpunkt6verschoben)
        punktex[6] = (e2.x + e1.x) / 2, punktey[6] = (e2.y + e1.y) / 2;
    punktex[7] = e1.x, punktey[7] = e1.y;
    polygonersetzen(polygon, 7);
    return g_nachtraege ? polygon + 1 : polygon + 1 + (listenende - vorher);
}

// ---- Clean-up passes ----

bool umrisslinievorhanden(std::int32_t p, std::uint8_t planteil)
{
    return objekttypen[p] == otWandlinie && vorhanden(p) && getplanteil(p) == planteil;
}

bool istseite1(std::int32_t k, std::uint8_t planteil)
{
    return k > 1 && objekttypen[k] == otWandachse && vorhanden(k) && objekttypen[k - 1] == otGruppenanfang
           && istachse(k + 1) && getplanteil(k) == planteil;
}

// The extents of two segments, each widened by 0.001 as punktauflinie widens, overlap.
bool ueberdecken(P a1, P a2, P b1, P b2)
{
    constexpr double r = 0.0021; // a hair more than the two widenings, never less
    return std::max(a1.x, a2.x) + r >= std::min(b1.x, b2.x) && std::max(b1.x, b2.x) + r >= std::min(a1.x, a2.x)
           && std::max(a1.y, a2.y) + r >= std::min(b1.y, b2.y) && std::max(b1.y, b2.y) + r >= std::min(a1.y, a2.y);
}

struct Zeitbudget {
    std::int64_t start;
    bool abgelaufen() const { return zd::uhr::jetztMs() - start > kVerschnittzeitMs; }
};

// Cuts out of outline line c (from l1 to l2) what the faces a1 b1 and a2 b2 of a wall enclose
// where they cross it; false when they do not, or the cut leaves the line as it was (it would
// be made again at once).
bool kreuzungschnitt(std::int32_t c, P l1, P l2, P a1, P b1, P a2, P b2)
{
    // Both crossing points lie in L's extent and in a face's: without that no cut.
    if (!ueberdecken(l1, l2, a1, b1) || !ueberdecken(l1, l2, a2, b2))
        return false;
    const P s1 = schnitt(l1, l2, a1, b1);
    const P s2 = schnitt(l1, l2, a2, b2);
    const bool schneiden =
        punktauflinie(s1.x, s1.y, l1.x, l1.y, l2.x, l2.y) && punktauflinie(s2.x, s2.y, l1.x, l1.y, l2.x, l2.y)
        && punktauflinie(s1.x, s1.y, a1.x, a1.y, b1.x, b1.y) && punktauflinie(s2.x, s2.y, a2.x, a2.y, b2.x, b2.y)
        && !gleich(s1, l1) && !gleich(s1, a1) && !gleich(s1, b1) && !gleich(s2, l2) && !gleich(s2, a2)
        && !gleich(s2, b2);
    return schneiden && wandsegmentloeschen(c, s2.x, s2.y, s1.x, s1.y);
}

// The passes as the whole list is compared with each line, kept for comparisons; false when
// the budget ran out.
bool kreuzungsdurchlaufganz(std::uint8_t planteil, const Zeitbudget &zeit)
{
    for (std::int32_t c = 1; c <= listenende; ++c) {
        if (zeit.abgelaufen())
            return false;
        if (!umrisslinievorhanden(c, planteil) || getlinienstil(c) <= 0)
            continue;
        bool geschnitten = false;
        P l1, l2;
        linie(c, l1, l2);
        for (std::int32_t k = 1; k <= listenende && !geschnitten; ++k) {
            if (!istseite1(k, planteil))
                continue;
            P a1, b1, a2, b2;
            linie(k, a1, b1);
            linie(k + 1, a2, b2);
            geschnitten = kreuzungschnitt(c, l1, l2, a1, b1, a2, b2);
        }
        if (geschnitten)
            --c;
    }
    return true;
}

bool ueberlappungsdurchlaufganz(std::uint8_t planteil, const Zeitbudget &zeit)
{
    for (std::int32_t c = 1; c <= listenende; ++c) {
        if (zeit.abgelaufen())
            return false;
        if (!umrisslinievorhanden(c, planteil))
            continue;
        bool geschnitten = false;
        P l1, l2;
        linie(c, l1, l2);
        for (std::int32_t k = 1; k <= listenende && !geschnitten; ++k) {
            if (k == c || !umrisslinievorhanden(k, planteil))
                continue;
            P m1, m2;
            linie(k, m1, m2);
            // The cheap parts of the test first; the outcome is the same.
            if (entfernung(l1, l2) > entfernung(m1, m2) && punktauflinie(m1.x, m1.y, l1.x, l1.y, l2.x, l2.y)
                && punktauflinie(m2.x, m2.y, l1.x, l1.y, l2.x, l2.y)
                && ueberlappung(l1.x, l1.y, l2.x, l2.y, m1.x, m1.y, m2.x, m2.y)
                && wandsegmentloeschen(c, m1.x, m1.y, m2.x, m2.y))
                geschnitten = true;
        }
        if (geschnitten)
            --c;
    }
    return true;
}


// The outline lines of the layer in list order, for the passes that compare each with those
// near it. A cut shortens a line and puts its far piece right behind it, so the list moves
// only behind the line being cut: an entry the pass has not reached stands as many places
// behind the position noted for it as pieces came in since; the order of all is their rank.
struct Umrissfolge {
    struct Eintrag {
        P a, b;
        std::uint64_t rang;
        std::int32_t naechster; // the next in list order, -1 after the last
        std::int32_t position, eingefuegt;
        bool dabei; // an outline line of the layer, present
    };
    std::vector<Eintrag> e;
    std::int32_t eingefuegt = 0;
    static constexpr std::uint64_t kAbstand = std::uint64_t(1) << 32;

    explicit Umrissfolge(std::uint8_t planteil)
    {
        for (std::int32_t p = 1; p <= listenende; ++p)
            if (umrisslinievorhanden(p, planteil)) {
                Eintrag n{};
                linie(p, n.a, n.b);
                n.rang = (e.size() + 1) * kAbstand;
                n.naechster = std::int32_t(e.size()) + 1;
                n.position = p;
                n.dabei = true;
                e.push_back(n);
            }
        if (!e.empty())
            e.back().naechster = -1;
    }
    std::int32_t erster() const { return e.empty() ? -1 : 0; }
    // Valid for the entry being worked on and those after it.
    std::int32_t position(std::int32_t i) const { return e[std::size_t(i)].position + (eingefuegt - e[std::size_t(i)].eingefuegt); }
    // The line at i was cut, and its piece, when there is one, put right behind it.
    void geschnitten(std::int32_t i, bool stueck, std::uint8_t planteil)
    {
        Eintrag &c = e[std::size_t(i)];
        const std::int32_t p = position(i);
        linie(p, c.a, c.b);
        if (!stueck)
            return;
        ++eingefuegt;
        // the line cut stays where it is
        e[std::size_t(i)].position = p;
        e[std::size_t(i)].eingefuegt = eingefuegt;
        const std::int32_t weiter = e[std::size_t(i)].naechster;
        const std::uint64_t ende = weiter < 0 ? e[std::size_t(i)].rang + 2 * kAbstand : e[std::size_t(weiter)].rang;
        if (ende - e[std::size_t(i)].rang < 2) {
            std::uint64_t r = kAbstand;
            for (std::int32_t k = erster(); k >= 0; k = e[std::size_t(k)].naechster, r += kAbstand)
                e[std::size_t(k)].rang = r;
        }
        Eintrag n{};
        linie(p + 1, n.a, n.b);
        const std::uint64_t vor = e[std::size_t(i)].rang;
        n.rang = vor + ((weiter < 0 ? vor + 2 * kAbstand : e[std::size_t(weiter)].rang) - vor) / 2;
        n.naechster = weiter;
        n.position = p + 1;
        n.eingefuegt = eingefuegt;
        n.dabei = umrisslinievorhanden(p + 1, planteil);
        e.push_back(n);
        e[std::size_t(i)].naechster = std::int32_t(e.size()) - 1;
    }
};

std::array<double, 4> kasten(P a, P b, double r)
{
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

// The two faces of a wall, its first reference lines.
struct Wandseiten {
    P a1, b1, a2, b2;
};

// Cuts what the faces of the first wall in list order that crosses outline line c cut out of
// it; false when no wall does.
bool kreuzungschneiden(std::int32_t c, const std::vector<Wandseiten> &seiten, const Kastengitter &gitter,
                       std::vector<std::int32_t> &nah)
{
    P l1, l2;
    linie(c, l1, l2);
    nah.clear();
    const auto k = kasten(l1, l2, 0.0021);
    gitter.kandidaten(k[0], k[1], k[2], k[3], nah);
    std::sort(nah.begin(), nah.end());
    nah.erase(std::unique(nah.begin(), nah.end()), nah.end());
    for (const std::int32_t w : nah) {
        const Wandseiten &s = seiten[std::size_t(w)];
        if (kreuzungschnitt(c, l1, l2, s.a1, s.b1, s.a2, s.b2))
            return true;
    }
    return false;
}

// The crossing pass: each outline line loses what the faces of walls crossing it enclose, the
// first wall in list order first, then the line is looked at again.
bool kreuzungsdurchlauf(std::uint8_t planteil, const Zeitbudget &zeit)
{
    if (verschnittgitteraus)
        return kreuzungsdurchlaufganz(planteil, zeit);
    if (listenende >= 1 && zeit.abgelaufen())
        return false;
    // The walls' faces in list order; no pass changes a reference line.
    std::vector<Wandseiten> seiten;
    std::vector<std::array<double, 4>> kaesten;
    for (std::int32_t k = 1; k <= listenende; ++k)
        if (istseite1(k, planteil)) {
            Wandseiten w;
            linie(k, w.a1, w.b1);
            linie(k + 1, w.a2, w.b2);
            seiten.push_back(w);
            kaesten.push_back({std::min({w.a1.x, w.b1.x, w.a2.x, w.b2.x}), std::min({w.a1.y, w.b1.y, w.a2.y, w.b2.y}),
                               std::max({w.a1.x, w.b1.x, w.a2.x, w.b2.x}), std::max({w.a1.y, w.b1.y, w.a2.y, w.b2.y})});
        }
    Kastengitter gitter = gitterfuer(kaesten);
    Umrissfolge folge(planteil);
    std::vector<std::int32_t> nah;
    for (std::int32_t i = folge.erster(); i >= 0; i = folge.e[std::size_t(i)].naechster) {
        for (;;) {
            if (zeit.abgelaufen())
                return false;
            const std::int32_t c = folge.position(i);
            if (!umrisslinievorhanden(c, planteil) || getlinienstil(c) <= 0)
                break;
            const std::int32_t vorher = listenende;
            if (!kreuzungschneiden(c, seiten, gitter, nah))
                break;
            folge.geschnitten(i, listenende > vorher, planteil);
        }
    }
    return true;
}

// The overlap pass: each outline line loses the shorter outline lines on it, the first in list
// order first, then the line is looked at again.
bool ueberlappungsdurchlauf(std::uint8_t planteil, const Zeitbudget &zeit)
{
    if (verschnittgitteraus)
        return ueberlappungsdurchlaufganz(planteil, zeit);
    if (listenende >= 1 && zeit.abgelaufen())
        return false;
    Umrissfolge folge(planteil);
    std::vector<std::array<double, 4>> kaesten;
    for (const auto &n : folge.e)
        kaesten.push_back(kasten(n.a, n.b, 0));
    Kastengitter gitter = gitterfuer(kaesten);
    std::vector<std::int32_t> nah;
    const auto eintragen = [&](std::int32_t i) {
        const auto k = kasten(folge.e[std::size_t(i)].a, folge.e[std::size_t(i)].b, 0);
        gitter.eintragen(i, k[0], k[1], k[2], k[3]);
    };
    for (std::int32_t i = folge.erster(); i >= 0; i = folge.e[std::size_t(i)].naechster) {
        for (;;) {
            if (zeit.abgelaufen())
                return false;
            const std::int32_t c = folge.position(i);
            if (!umrisslinievorhanden(c, planteil))
                break;
            P l1, l2;
            linie(c, l1, l2);
            // A line on L lies within L's extent, widened as punktauflinie widens it.
            nah.clear();
            const auto k = kasten(l1, l2, 0.0021);
            gitter.kandidaten(k[0], k[1], k[2], k[3], nah);
            std::sort(nah.begin(), nah.end(), [&](std::int32_t u, std::int32_t v) {
                return folge.e[std::size_t(u)].rang < folge.e[std::size_t(v)].rang;
            });
            nah.erase(std::unique(nah.begin(), nah.end()), nah.end());
            bool geschnitten = false;
            for (const std::int32_t j : nah) {
                const Umrissfolge::Eintrag &m = folge.e[std::size_t(j)];
                if (j == i || !m.dabei)
                    continue;
                const P m1 = m.a, m2 = m.b;
                const std::int32_t vorher = listenende;
                if (entfernung(l1, l2) > entfernung(m1, m2) && punktauflinie(m1.x, m1.y, l1.x, l1.y, l2.x, l2.y)
                    && punktauflinie(m2.x, m2.y, l1.x, l1.y, l2.x, l2.y)
                    && ueberlappung(l1.x, l1.y, l2.x, l2.y, m1.x, m1.y, m2.x, m2.y)
                    && wandsegmentloeschen(c, m1.x, m1.y, m2.x, m2.y)) {
                    const bool stueck = listenende > vorher;
                    folge.geschnitten(i, stueck, planteil);
                    eintragen(i);
                    if (stueck && folge.e.back().dabei)
                        eintragen(std::int32_t(folge.e.size()) - 1);
                    geschnitten = true;
                    break;
                }
            }
            if (!geschnitten)
                break;
        }
    }
    return true;
}

void hilfslinienentfernen()
{
    bool etwas = false;
    for (std::int32_t c = 1; c <= listenende; ++c) {
        markierungen[c] = 0;
        if (objekttypen[c] == otWandlinie && vorhanden(c) && getlinienstil(c) >= kHilfswandstil) {
            markierungen[c] = 1;
            etwas = true;
        }
    }
    if (!etwas)
        return;
    auswahlvorhanden = 1;
    markierteentfernen();
}

// Removes the present outline lines of the layer for good.
void umrisseentfernen(std::uint8_t planteil)
{
    bool etwas = false;
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (umrisslinievorhanden(p, planteil)) {
            markierungen[p] = 1;
            etwas = true;
        }
    if (!etwas)
        return;
    bereichberechnen();
    auswahlvorhanden = 1;
    markierteentfernen();
}

// The rebuild's index and its waiting lines for one layer; the lines go into place at the end,
// also when a broken wall stops the rebuild.
struct Neuaufbau {
    std::vector<Nachtrag> &nachtraege;
    Neuaufbau(const Achsengitter &gitter, std::vector<Nachtrag> &n) : nachtraege(n)
    {
        g_gitter = &gitter;
        g_nachtraege = &n;
    }
    ~Neuaufbau()
    {
        g_gitter = nullptr;
        g_nachtraege = nullptr;
        nachtraegeeinordnen(nachtraege);
    }
    Neuaufbau(const Neuaufbau &) = delete;
    Neuaufbau &operator=(const Neuaufbau &) = delete;
};

// The rule tables of the two wall ends, as they stand (they are not mirror images).
const Stossregel kAnfangsregeln[9] = {
    {3, 2, 3, 3, 1, 3, true, 0},  {3, 2, 3, 3, 2, 3, false, 0}, {0, 0, 1, 2, 1, 1, true, 0},
    {0, 0, 1, 1, 2, 1, false, 0}, {0, 0, 1, 1, 1, 1, true, 0},  {0, 0, 1, 2, 2, 1, false, 0},
    {2, 1, 2, 1, 1, 2, true, 0},  {2, 1, 2, 2, 2, 2, false, 0}, {0, 0, 2, 2, 1, 2, true, 0},
};
const Stossregel kEndregeln[9] = {
    {3, 2, 3, 3, 2, 3, true, 0},  {3, 2, 3, 3, 1, 3, false, 0}, {0, 0, 1, 2, 2, 1, true, 1},
    {0, 0, 1, 1, 1, 1, false, 0}, {0, 0, 2, 2, 2, 2, true, 0},  {0, 0, 2, 1, 1, 1, false, 0},
    {2, 1, 2, 1, 2, 2, false, 2}, {2, 1, 2, 2, 1, 2, false, 0}, {1, 1, 1, 1, 2, 1, true, 0},
};

} // namespace

const Stossregel &stossregelzeile(bool ende, int nr) { return (ende ? kEndregeln : kAnfangsregeln)[nr - 1]; }

int stossregel(bool ende, const std::int32_t fach[3], const double x[3], const double y[3])
{
    for (int nr = 1; nr <= 9; ++nr) {
        const Stossregel &r = stossregelzeile(ende, nr);
        if (r.groesser != 0 && !(fach[r.groesser - 1] > r.grenze))
            continue;
        const std::int32_t l = fach[r.fach - 1];
        if (l == 0)
            continue;
        P a, b;
        linie(l, a, b);
        const P q = r.ende == 1 ? a : b;
        if (wandpunktegleich(x[r.punkt - 1], y[r.punkt - 1], q.x, q.y))
            return nr;
    }
    return fach[0] != 0 && fach[0] == fach[1] ? 10 : 11;
}

bool wandpunktegleich(double ax, double ay, double bx, double by)
{
    for (double v : {ax, ay, bx, by})
        if (!(v >= -200000 && v <= 200000))
            return false;
    const double g = verschnittwanddicke / 10;
    return std::fabs(ax - bx) < g && std::fabs(ay - by) < g;
}

bool punktauflinie(double px, double py, double ax, double ay, double bx, double by)
{
    for (double v : {px, py, ax, ay, bx, by})
        if (!(v >= -200000 && v <= 200000))
            return false;
    constexpr double r = 0.001;
    return px >= std::min(ax, bx) - r && px <= std::max(ax, bx) + r && py >= std::min(ay, by) - r
           && py <= std::max(ay, by) + r;
}

void wandanschlusssuchen(std::uint8_t planteil, const std::int32_t ohne[6], double ax, double ay, double bx,
                         double by, double cx, double cy, std::int32_t &ra, std::int32_t &rb, std::int32_t &rc)
{
    const P punkt[3] = {{ax, ay}, {bx, by}, {cx, cy}};
    std::int32_t *ergebnis[3] = {&ra, &rb, &rc};
    double best[3] = {2.0, 2.0, 2.0};
    ra = rb = rc = 0;
    const double grenze = verschnittwanddicke / 3;
    std::vector<std::int32_t> nah;
    if (g_gitter) {
        const double xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
        g_gitter->kandidaten(xs, ys, 1 + grenze + verschnittwanddicke / 10 + 1, nah);
    }
    // The whole list (a rebuild calls this while lines wait behind the list end), or the lines
    // near the points, in the same order.
    const std::int32_t anzahl = g_gitter ? std::int32_t(nah.size()) : listenende;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const std::int32_t k = g_gitter ? nah[std::size_t(i - 1)] : i;
        if (objekttypen[k] != otWandachse || getplanteil(k) != planteil || !vorhanden(k))
            continue;
        bool ausgeschlossen = false;
        for (int j = 0; j < 6; ++j)
            ausgeschlossen |= ohne[j] == k;
        if (ausgeschlossen)
            continue;
        P a, b;
        linie(k, a, b);
        for (int j = 0; j < 3; ++j) {
            if (!(best[j] > 0))
                continue;
            const P q = punkt[j];
            if (gleich(a, q) || gleich(b, q)) {
                *ergebnis[j] = k;
                best[j] = 0;
                continue;
            }
            P f;
            lotfusspunkt(a.x, a.y, b.x, b.y, q.x, q.y, f.x, f.y);
            const bool innen = f.x >= std::min(a.x, b.x) - 1 && f.x <= std::max(a.x, b.x) + 1
                               && f.y >= std::min(a.y, b.y) - 1 && f.y <= std::max(a.y, b.y) + 1;
            const double d = entfernung(q, f);
            if (innen && d < best[j] && d <= grenze) {
                *ergebnis[j] = k;
                best[j] = d;
            }
        }
        if (best[0] == 0 && best[1] == 0 && best[2] == 0)
            break;
    }
}

bool wandtest(std::uint8_t planteil, std::int32_t l1, std::int32_t l2, std::int32_t l3, double x1, double y1,
              double x2, double y2, double x3, double y3, std::int32_t fach[3])
{
    float alpha = winkel({x1, y1}, {x3, y3}) - 90;
    if (alpha < 0)
        alpha += 360;
    const std::int32_t ohne[6] = {l1, l2, l3, 0, 0, 0};
    wandanschlusssuchen(planteil, ohne, x1, y1, x2, y2, x3, y3, fach[0], fach[1], fach[2]);
    if (fach[0] == 0 && fach[1] == 0 && fach[2] == 0)
        return false;
    const std::int32_t k = fach[0] != 0 ? fach[0] : fach[1] != 0 ? fach[1] : fach[2];
    P a, b;
    linie(k, a, b);
    const float beta = winkel(a, b);
    std::int32_t p1 = 0, p2 = 0;
    if (k > 2 && istachse(k - 2))
        p1 = k - 2, p2 = k - 1;
    else if (k > 1 && istachse(k - 1))
        p1 = k - 1, p2 = k + 1;
    else if (istachse(k + 1))
        p1 = k + 1, p2 = k + 2;
    const double d = std::fabs(double(alpha) - double(beta));
    if (d < 5 || (d > 175 && d < 185) || (d > 355 && d < 365)) {
        const std::int32_t ohne2[6] = {l1, l2, l3, k, p1, p2};
        std::int32_t z[3] = {0, 0, 0};
        wandanschlusssuchen(planteil, ohne2, x1, y1, x2, y2, x3, y3, z[0], z[1], z[2]);
        if (z[0] != 0 || z[1] != 0 || z[2] != 0)
            for (int i = 0; i < 3; ++i)
                fach[i] = z[i];
    }
    return fach[0] != 0 || fach[1] != 0 || fach[2] != 0;
}

bool wandsegmentloeschen(std::int32_t n, double ax, double ay, double bx, double by)
{
    const std::int32_t farbe = primaerfarbe;
    const std::uint8_t stift = aktuellerstift;
    const std::int16_t stil = aktuellerlinienstil;
    primaerfarbe = getanzeigefarbe(n);
    aktuellerstift = getstift(n);
    aktuellerlinienstil = getlinienstil(n);
    aktivefolie = getfolie(n);
    const std::int8_t erz = erzeugungsschritte[n], loe = loeschschritte[n];
    P l1, l2;
    linie(n, l1, l2);
    const P a{ax, ay}, b{bx, by};
    auto gl = [](P u, P v) { return u.x == v.x && u.y == v.y; };
    bool geaendert = false;
    P neu1, neu2;
    bool neu = false;
    if (!((gl(a, l1) && gl(b, l2)) || (gl(a, l2) && gl(b, l1)))) {
        geaendert = true;
        if (entfernung(l1, a) < entfernung(l1, b)) {
            if (gl(a, l1)) {
                setlinie(n, b.x, b.y, l2.x, l2.y);
                neu = !gl(a, b), neu1 = a, neu2 = b;
            } else {
                setlinie(n, l1.x, l1.y, a.x, a.y);
                neu = !gl(b, l2), neu1 = b, neu2 = l2;
            }
        } else {
            if (gl(b, l1)) {
                setlinie(n, a.x, a.y, l2.x, l2.y);
                neu = !gl(a, b), neu1 = b, neu2 = a;
            } else {
                setlinie(n, l1.x, l1.y, b.x, b.y);
                neu = !gl(a, l2), neu1 = a, neu2 = l2;
            }
        }
    }
    if (neu) {
        Einfuegen hinter(n);
        const std::int32_t p = wandlinieerzeugen(inzeichnung, primaerfarbe, neu1.x, neu1.y, neu2.x, neu2.y);
        if (p != 0) {
            seterzeugungsschritt(p, erz);
            setloeschschritt(p, loe);
        }
    }
    primaerfarbe = farbe;
    aktuellerstift = stift;
    aktuellerlinienstil = stil;
    return geaendert;
}

bool ueberlappung(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                  double by2)
{
    const P a1{ax1, ay1}, a2{ax2, ay2}, b1{bx1, by1}, b2{bx2, by2};
    if (entfernung(a1, a2) < 0.001 || entfernung(b1, b2) < 0.001)
        return false;
    const double d = std::fabs(double(winkel(a1, a2)) - double(winkel(b1, b2)));
    if (!((d > 179.8 && d < 180.2) || d < 0.2 || (d > 359.8 && d < 360.2)))
        return false;
    const P h{20, 20};
    P f;
    lotfusspunkt(a1.x, a1.y, a2.x, a2.y, h.x, h.y, f.x, f.y);
    const P p = schnitt(a1, a2, h, f);
    const P q = schnitt(b1, b2, h, f);
    if (p.x == 0 || p.y == 0 || q.x == 0 || q.y == 0)
        return false;
    if (entfernung(p, q) >= 0.001)
        return false;
    return punktauflinie(b1.x, b1.y, a1.x, a1.y, a2.x, a2.y) && punktauflinie(b2.x, b2.y, a1.x, a1.y, a2.x, a2.y);
}

void wandbereinigung(std::uint8_t planteil, std::int64_t startms)
{
    const Zeitbudget zeit{startms};
    if (!kreuzungsdurchlauf(planteil, zeit) || !ueberlappungsdurchlauf(planteil, zeit))
        verschnittstufe = QString::fromUtf8("Zeitüberlauf");
    hilfslinienentfernen();
}

QString verschnittfehlertext(int planteil)
{
    return QString::fromUtf8("Die Wände auf Ebene ") + QString::number(planteil)
           + QString::fromUtf8(" konnten nicht komplett verschnitten werden.\n\r\n\r")
           + QString::fromUtf8("Prüfen Sie die Wandverschniedungen auf dieser Ebene auf Fehler.");
}

void planteilwaendeverschneiden(std::uint8_t planteil)
{
    wandverschneidungaktiv = 1;
    undohaken.wartecursor(true);
    const std::uint8_t ebene = aktivesplanteil, folie = aktivefolie;
    aktivesplanteil = planteil;
    const std::int32_t farbe = primaerfarbe;
    const std::int16_t stil = aktuellerlinienstil;
    const std::uint8_t stift = aktuellerstift;
    verschnittstufe = QStringLiteral("Verschmelzen");
    bool fehler = false;
    if (objektanzahl > 0) {
        try {
            auswahlmerken();
            auswahlaufheben();
            umrisseentfernen(planteil);
            {
                const Achsengitter gitter(planteil);
                std::vector<Nachtrag> nachtraege;
                const Neuaufbau lauf(gitter, nachtraege);
                // The walls as the list held them before the first outline was added.
                const std::int32_t ende = listenende;
                for (std::int32_t c = 1; c <= ende;) {
                    if (objekttypen[c] == otGruppenanfang && vorhanden(c) && getplanteil(c) == planteil
                        && getgruppenname(c) == QStringLiteral("Mauerlinien"))
                        c = wandneuaufbauen(planteil, c);
                    else
                        ++c;
                }
            }
            wandbereinigung(planteil, zd::uhr::jetztMs());
            primaerfarbe = farbe;
            aktuellerlinienstil = stil;
            aktuellerstift = stift;
            auswahlwiederherstellen();
            bereichberechnen();
            if (verschnittstufe != QString::fromUtf8("Zeitüberlauf"))
                verschnittstufe.clear();
        } catch (...) {
            fehler = true;
        }
    }
    primaerfarbe = farbe;
    aktuellerlinienstil = stil;
    aktuellerstift = stift;
    undohaken.wartecursor(false);
    wandverschneidungaktiv = 0;
    bereichsrefresh = 0;
    aktivesplanteil = ebene;
    aktivefolie = folie;
    if (fehler) {
        // The selection as it was before the run, as far as its objects still exist.
        auswahlwiederherstellen();
        bereichberechnen();
        zd::Meldung m;
        m.text = verschnittfehlertext(planteil);
        m.symbol = zd::Symbol::Fehler;
        zd::dialoge().meldung(m);
    }
}

void waendeverschneiden()
{
    bool mitachsen[65] = {};
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (objekttypen[p] == otWandachse && erzeugungsschritte[p] >= 1
            && erzeugungsschritte[p] <= undohoechsterschritt) {
            const std::uint8_t l = getplanteil(p);
            if (l >= 1 && l <= 64)
                mitachsen[l] = true;
        }
    for (int j = 1; j <= 64; ++j) {
        if (waendeplanteile[j] == 1 && mitachsen[j])
            planteilwaendeverschneiden(std::uint8_t(j));
        waendeplanteile[j] = 0;
    }
}
