#include "core/raumindex.h"

#include "core/elemente.h"
#include "core/globals.h"
#include "core/grossspeicher.h"
#include "core/massausdehnung.h"
#include "core/nebeneinander.h"
#include "core/objektarten.h"
#include "core/objektliste.h"
#include "core/objektvorladen.h"
#include "core/textzugriff.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

unsigned raumindexfaeden = 0;

namespace {

// Wall reference lines stay with the other objects: the snapping takes every one of those.
bool istlinientyp(std::uint8_t t) { return t == otLinie || t == otWandlinie; }

// Cell 0 holds the lines without a finite extent, cell 1 the unsettled ones; both are part of
// every answer. Grid cells follow.
constexpr std::int32_t kUnbegrenzt = 0;
constexpr std::int32_t kUnsicher = 1;
constexpr std::int32_t kKeine = -1;
constexpr std::int32_t kNeu = -2; // found by the walk, binned at its end or waiting for its cell

// Cell sizes 2^k for k in kStufemin..kStufemax; a line goes to the smallest size of at least
// four times its extent, into the cell holding its lower corner, so it never reaches beyond
// the next cell in x and y.
constexpr int kStufemin = 0;
constexpr int kStufemax = 40;
constexpr int kStufen = kStufemax - kStufemin + 1;
constexpr double kZellengrenze = 268435456.0; // 2^28 cells each way per size

constexpr std::uint64_t kOhneschluessel = ~0ULL; // no level reaches the top bits
constexpr std::uint32_t kOffen = 0xFFFF;         // a class looked up after the parts

// Classes beyond this many are not kept: such lines are read from their records. A class
// number takes 16 bits, and the highest is kOffen.
constexpr std::uint32_t kKlassenmax = 0xFFFF;

// The attributes of a line besides its geometry, as a hashable key.
struct Merkmale {
    std::uint64_t farben = 0, rest = 0;
    bool operator==(const Merkmale &) const = default;
};
struct Merkmalhash {
    std::size_t operator()(const Merkmale &m) const
    {
        return std::hash<std::uint64_t>()(m.farben * 0x9E3779B97F4A7C15ULL ^ m.rest);
    }
};
Merkmale merkmalevon(const tliniendaten &d)
{
    Merkmale m;
    m.farben = static_cast<std::uint32_t>(d.farbe) | std::uint64_t(static_cast<std::uint32_t>(d.zweitfarbe())) << 32;
    m.rest = static_cast<std::uint16_t>(d.linienstil) | std::uint64_t(d.stift) << 16 | std::uint64_t(d.linienanfang) << 24
             | std::uint64_t(d.linienende) << 32 | std::uint64_t(d.folie) << 40 | std::uint64_t(d.planteil) << 48
             | std::uint64_t(d.zweifarbig) << 56;
    return m;
}

// The index's arrays over all slots and its sort buffers are megabytes each with a large
// drawing, written mostly scattered: they lie on huge pages.
using zd::Grossfeld;
using zd::nebeneinander;

struct Ausdehnung {
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    // In the order the lines came: std::min keeps the first of equal values.
    void dazu(const Ausdehnung &a)
    {
        xmin = std::min(xmin, a.xmin);
        ymin = std::min(ymin, a.ymin);
        xmax = std::max(xmax, a.xmax);
        ymax = std::max(ymax, a.ymax);
    }
};

// The cells by key, open addressing: a cell is never taken out, and one lookup costs a probe
// or two instead of a node in the heap.
class Zellentafel {
public:
    static constexpr std::uint64_t kLeer = ~0ULL; // no level reaches the top bits

    std::int32_t finden(std::uint64_t k) const
    {
        if (m_schluessel.empty())
            return -1;
        for (std::size_t i = platz(k);; i = (i + 1) & m_maske) {
            if (m_schluessel[i] == k)
                return m_zelle[i];
            if (m_schluessel[i] == kLeer)
                return -1;
        }
    }
    // The cell of k, or z, which it becomes when k is new (neu says which).
    std::int32_t einfuegen(std::uint64_t k, std::int32_t z, bool &neu)
    {
        if (2 * (m_anzahl + 1) > m_schluessel.size())
            reservieren(m_anzahl + 1);
        std::size_t i = platz(k);
        for (; m_schluessel[i] != kLeer; i = (i + 1) & m_maske)
            if (m_schluessel[i] == k) {
                neu = false;
                return m_zelle[i];
            }
        m_schluessel[i] = k;
        m_zelle[i] = z;
        ++m_anzahl;
        neu = true;
        return z;
    }
    // Room for n keys without growing.
    void reservieren(std::size_t n)
    {
        std::size_t g = 16;
        while (g < 2 * n)
            g *= 2;
        if (g <= m_schluessel.size())
            return;
        Grossfeld<std::uint64_t> alt(g, kLeer);
        Grossfeld<std::int32_t> zellen(g, -1);
        alt.swap(m_schluessel);
        zellen.swap(m_zelle);
        m_maske = g - 1;
        for (std::size_t j = 0; j < alt.size(); ++j) {
            if (alt[j] == kLeer)
                continue;
            std::size_t i = platz(alt[j]);
            while (m_schluessel[i] != kLeer)
                i = (i + 1) & m_maske;
            m_schluessel[i] = alt[j];
            m_zelle[i] = zellen[j];
        }
    }
    std::size_t size() const { return m_anzahl; }
    void vorladen(std::uint64_t k) const
    {
        if (!m_schluessel.empty()) {
            __builtin_prefetch(&m_schluessel[platz(k)]);
            __builtin_prefetch(&m_zelle[platz(k)]);
        }
    }

private:
    std::size_t platz(std::uint64_t k) const
    {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ULL) >> 32) & m_maske;
    }
    Grossfeld<std::uint64_t> m_schluessel;
    Grossfeld<std::int32_t> m_zelle;
    std::size_t m_maske = 0, m_anzahl = 0;
};

// What a division keeps of each entry: a box reads the entries of its squares from these alone.
struct Teilkopie {
    Raumstrecke strecke;
    std::int32_t position;
    std::int32_t slot;
};

struct Zelle {
    std::int32_t stufe = 0;
    std::int32_t teilung = -1; // its Teilung, or none
    std::int32_t cx = 0, cy = 0; // |cx|, |cy| < 2^28
    // The starts of its Teilung while that holds, else null: a query reads them without the
    // Teilung's record, one wait fewer in a chain of them. With them, the entries' copies, whose
    // positions hold while stand is the index's.
    const std::uint32_t *anfang = nullptr;
    Teilkopie *kopien = nullptr;
    std::uint32_t stand = 0;
    std::vector<std::int32_t> eintraege;
};

// A cell holding many lines, as a small box asks for it: its entries sorted by the square of a
// seite × seite grid over the cell that holds their lower corner, row by row, so the box reads
// only the squares its lines can come from. Made when a small box first meets the cell, and
// made again after the cell changed.
struct Teilung {
    std::vector<std::uint32_t> anfang; // seite * seite + 1 starts in the entries
    // The float copy, position and slot of each entry, in their order: a small box reads those of
    // the squares it takes in a few runs instead of one scattered line for each.
    std::vector<Teilkopie> kopien;
    std::int32_t seite = 0;
    bool gueltig = false;
};

// Cells with fewer entries are read whole.
constexpr std::size_t kTeilenab = 16;

// Squares a side for a cell of n entries: about four entries a square.
std::int32_t teilseite(std::size_t n)
{
    std::int32_t d = 4;
    while (d < 64 && static_cast<std::size_t>(d) * static_cast<std::size_t>(d) * 4 < n)
        d *= 2;
    return d;
}

// The cells of one size for the queries: their coordinates packed in one run, and a dense grid
// over their extent where they fill enough of it. A box of many cells then reads one number per
// cell instead of looking each up by its key, and a walk over all cells reads no cell record.
// Cells are only ever added, so both follow them by the count of those seen.
struct Zellort {
    std::int32_t cx, cy, z; // |cx|, |cy| < 2^28
};
struct Zellraster {
    std::vector<Zellort> orte;
    std::int64_t x0 = 0, y0 = 0, breite = 0, hoehe = 0;
    std::vector<std::int32_t> zellen; // row by row; kKeine where no cell is
    bool dicht = false;               // false: too sparse for a grid, look cells up by key
    // Too sparse: one bit for each block of 2^schub cells a side over the same extent, set where
    // a cell is, so a box looks up only the cells of blocks that hold one (the keys lie
    // scattered in a large table, the bits in a few lines).
    std::vector<std::uint64_t> bloecke;
    std::int64_t blockbreite = 0, blockhoehe = 0;
    int schub = 0;
    std::size_t blockzellen = 0; // the cells the bits were laid out for
    // The first cells of orte sorted by column, for a box spanning more cells than a size of
    // 65 to 4096 has (a pick's at sizes of few lines): it reads the columns it covers instead of
    // every cell.
    std::vector<Zellort> nachspalte;
};

// Brings the sorted copy up to all cells: new ones are only ever appended.
void spaltennachfuehren(Zellraster &r)
{
    std::vector<Zellort> &v = r.nachspalte;
    const std::size_t alt = v.size();
    if (alt == r.orte.size())
        return;
    const auto vor = [](const Zellort &a, const Zellort &b) { return a.cx != b.cx ? a.cx < b.cx : a.cy < b.cy; };
    v.insert(v.end(), r.orte.begin() + static_cast<std::ptrdiff_t>(alt), r.orte.end());
    std::sort(v.begin() + static_cast<std::ptrdiff_t>(alt), v.end(), vor);
    std::inplace_merge(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(alt), v.end(), vor);
}

// Marks cell o in the bits; false when it lies outside them.
bool blockeintragen(Zellraster &r, const Zellort &o)
{
    if (o.cx < r.x0 || o.cy < r.y0)
        return false;
    const std::int64_t bx = (o.cx - r.x0) >> r.schub, by = (o.cy - r.y0) >> r.schub;
    if (bx >= r.blockbreite || by >= r.blockhoehe)
        return false;
    const auto b = static_cast<std::size_t>(by * r.blockbreite + bx);
    r.bloecke[b / 64] |= 1ULL << (b % 64);
    return true;
}

// Lays the bits out anew over the cells' extent: about one set bit in 64.
void bloeckeanlegen(Zellraster &r, std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by)
{
    r.x0 = ax;
    r.y0 = ay;
    const double ziel = std::max(4096.0, 64.0 * static_cast<double>(r.orte.size()));
    r.schub = 0;
    const auto seite = [](std::int64_t w, int s) { return ((w - 1) >> s) + 1; };
    while (r.schub < 30 && static_cast<double>(seite(bx - ax + 1, r.schub)) * static_cast<double>(seite(by - ay + 1, r.schub)) > ziel)
        ++r.schub;
    r.blockbreite = seite(bx - ax + 1, r.schub);
    r.blockhoehe = seite(by - ay + 1, r.schub);
    r.bloecke.assign(static_cast<std::size_t>((r.blockbreite * r.blockhoehe + 63) / 64), 0);
    r.blockzellen = r.orte.size();
    for (const Zellort &o : r.orte)
        blockeintragen(r, o);
}

// The cells' coordinates the keys of each size reach.
struct Stufenbereiche {
    std::array<std::uint64_t, kStufen> xmin, xmax, ymin, ymax;
    Stufenbereiche()
    {
        xmin.fill(~0ULL);
        ymin.fill(~0ULL);
        xmax.fill(0);
        ymax.fill(0);
    }
    void dazu(std::uint64_t k)
    {
        const auto l = static_cast<std::size_t>(k >> 58);
        const std::uint64_t ux = (k >> 29) & 0x1FFFFFFFULL, uy = k & 0x1FFFFFFFULL;
        xmin[l] = std::min(xmin[l], ux);
        xmax[l] = std::max(xmax[l], ux);
        ymin[l] = std::min(ymin[l], uy);
        ymax[l] = std::max(ymax[l], uy);
    }
    void dazu(const Stufenbereiche &b)
    {
        for (std::size_t l = 0; l < kStufen; ++l) {
            xmin[l] = std::min(xmin[l], b.xmin[l]);
            xmax[l] = std::max(xmax[l], b.xmax[l]);
            ymin[l] = std::min(ymin[l], b.ymin[l]);
            ymax[l] = std::max(ymax[l], b.ymax[l]);
        }
    }
};

// A cell key as its rank in the cells each size's keys span, sizes one after the other: the
// order of the keys stays, and it fits in 32 bits wherever the fine sizes cover a small area
// only, however far the coarse ones reach.
struct Packung {
    std::array<std::uint64_t, kStufen> xmin{}, ymin{}, hoehe{};
    std::array<std::uint64_t, kStufen + 1> basis{}; // rank of each size's first cell
    // False when the ranks need more than 32 bits (the highest value is none's).
    bool anlegen(const Stufenbereiche &b)
    {
        std::uint64_t summe = 0;
        for (std::size_t l = 0; l < kStufen; ++l) {
            basis[l] = summe;
            if (b.xmin[l] > b.xmax[l])
                continue;
            xmin[l] = b.xmin[l];
            ymin[l] = b.ymin[l];
            hoehe[l] = b.ymax[l] - b.ymin[l] + 1;
            summe += (b.xmax[l] - b.xmin[l] + 1) * hoehe[l];
            if (summe >= (1ULL << 32))
                return false;
        }
        basis[kStufen] = summe;
        return true;
    }
    std::uint64_t dicht(std::uint64_t k) const
    {
        const auto l = static_cast<std::size_t>(k >> 58);
        return basis[l] + (((k >> 29) & 0x1FFFFFFFULL) - xmin[l]) * hoehe[l] + ((k & 0x1FFFFFFFULL) - ymin[l]);
    }
    std::uint64_t voll(std::uint64_t d) const
    {
        // The last size whose first rank is not above d: sizes without cells have none.
        const auto l = static_cast<std::size_t>(std::upper_bound(basis.begin(), basis.end(), d) - basis.begin() - 1);
        const std::uint64_t r = d - basis[l];
        return std::uint64_t(l) << 58 | (r / hoehe[l] + xmin[l]) << 29 | (r % hoehe[l] + ymin[l]);
    }
};

// A large batch of lines whose keys, float copies and classes are made but whose cells are
// not filled yet: the first queries after a drawing is read mostly need no more (the fit reads
// the extent, the first picture the copies, a view beside the lines none of them). Their slots
// read kNeu until the cells are filled.
constexpr std::uint32_t kOhnerang = ~0u;
struct Wartend {
    Grossfeld<std::uint32_t> rang; // of the key of slot(i); kOhnerang for a line in no cell
    // The slots, or empty when they are erster, erster + 1, ... (a drawing read in one go).
    Grossfeld<std::int32_t> neu;
    std::int32_t erster = 0;
    std::int32_t slot(std::size_t i) const
    {
        return neu.empty() ? erster + static_cast<std::int32_t>(i) : neu[i];
    }
    std::vector<std::array<std::size_t, 3>> teile; // von, bis in neu; first entry in the packing
    std::size_t gitter = 0;                        // lines with a key; 0: none waits
    Packung pack;
    Ausdehnung ausdehnung; // of the waiting lines
    unsigned faeden = 1;
    bool durchsucht = false; // a query read them one by one
};

// The other objects whose drawing and hit test stay within the extent of their stored points:
// arcs (centre and larger radius), polygons and gradients drawn along their points, Bézier
// curves (their four points), pictures and metafiles (their four corners), texts and comments
// (their frame; of one showing project data as wide as its value now, measured again when the
// values change), splines (the curve drawn from their points, core/kurvenausdehnung.h), wall
// reference lines (their ends), dimensions (what massausdehnung says, the grip of their text
// growing with the zoom beyond it). Angle symbols and guide-styled reference lines reach
// beyond their points by the view: they are part of every answer.
struct Restbox {
    float xmin, ymin, xmax, ymax;
};

// How far a dimension's text grip reaches beyond its box at a hit test: pixel pixels, and each
// character of the unit's name as einheitszeichen says for hoehe.
struct Textreichweite {
    float pixel = 0, hoehe = 0;
    void dazu(const Textreichweite &t)
    {
        pixel = std::max(pixel, t.pixel);
        hoehe = std::max(hoehe, t.hoehe);
    }
    bool operator==(const Textreichweite &) const = default;
};

struct Restindex {
    // Every object with an extent, in ascending position.
    std::vector<std::int32_t> positionen;
    std::vector<Restbox> boxen;
    // Of each entry; zero but for dimensions. hoechstens is at least the largest.
    std::vector<Textreichweite> reichweite;
    Textreichweite hoechstens;
    double massstand = 0; // what the extents were measured under
    // Entries of texts showing project data (their width follows it), once each, and what the
    // extents were measured under.
    std::vector<std::uint8_t> projekt;
    std::vector<std::uint32_t> projekttexte;
    std::uint64_t projektstand = 0;
    // 0 in the grid, 1 outside it (new or changed: tested one by one), 2 part of every answer
    // (unsettled, or its extent is not finite).
    std::vector<std::uint8_t> art;
    std::vector<std::uint32_t> ausserhalb; // entries of art 1 and 2
    std::vector<std::uint32_t> geaendert;  // reported changes, read at the next query
    std::size_t gerastert = 0;             // the entries the grid was built of
    bool gitterveraltet = true;
    // The grid over the entries of art 0: cells of a fixed size, each entry in every cell its
    // extent meets; an entry over too many cells in grosse instead.
    double x0 = 0, y0 = 0, zelle = 1;
    std::int64_t breite = 0, hoehe = 0;
    std::vector<std::uint32_t> anfang, inhalt, grosse;
    std::vector<std::uint32_t> stempel;
    std::uint32_t stand = 0;
    std::vector<std::int32_t> treffer;
    std::vector<std::uint32_t> kandidaten; // a query's entries of the cells
    std::vector<std::int32_t> sortierhilfe;
    std::vector<std::int32_t> inneneintraege; // a query's entries lying within its innen box
};

struct Index {
    // Per line slot. fach is set for slots in a cell, position for the lines the walk saw.
    Grossfeld<std::int32_t> zelle;
    Grossfeld<std::int32_t> fach;
    zd::Nullfeld<std::uint8_t> vorgemerkt; // zero on fresh room: most lines are never noted
    // The float copy of the lines in grid cells, set when they are binned, and the position.
    Grossfeld<Raumkopie> kopien;
    Grossfeld<std::uint16_t> klasse;  // of the lines in grid cells, else 0

    std::vector<tliniendaten> klassen{1};
    std::unordered_map<Merkmale, std::uint32_t, Merkmalhash> klassennummern;
    Merkmale letztemerkmale;
    std::uint32_t letzteklasse = 0;

    Grossfeld<Zelle> zellen;
    std::vector<Teilung> teilungen;
    std::vector<std::uint32_t> teilquadrat; // a division's scratch
    std::vector<std::int32_t> teilordnung;
    Zellentafel schluessel;
    std::vector<std::int32_t> stufenzellen[kStufen];
    std::int64_t stufenanzahl[kStufen] = {};
    Zellraster raster[kStufen];

    std::vector<std::int32_t> geaendert; // eintraege to re-bin
    std::vector<std::int32_t> rest;      // positions of the other objects without an extent kept
    Restindex restindex;                 // the other objects with one
    std::vector<std::int32_t> restliste; // a query's other objects
    std::vector<std::int32_t> marken;    // positions of group markers
    std::int32_t ab = 1;                 // positions from here on are not mapped yet
    std::int32_t gesehenanzahl = 0, gesehenende = 0;

    Ausdehnung ausdehnung;
    // A line on the extent's edge left its cell: the extent may hold more than the lines, and is
    // measured again when asked for.
    bool ausdehnungoffen = false;
    Wartend wartend;

    std::vector<std::int32_t> scratch, scratchslots;
    std::vector<std::uint8_t> betroffen; // cells a removal of many lines goes through
    std::int32_t verdacht = 0;
    std::int32_t verschobenab = 1;
    Grossfeld<std::int32_t> neu;
    // (position, slot) of a query's lines; the binning's keys
    Grossfeld<std::uint64_t> paare, paarhilfe;
    std::vector<std::int32_t> kandidaten;
    // The runs of copies a small box takes from the squares of divided cells, read where the
    // divisions keep them, and (position, slot) of those whose records must decide.
    std::vector<std::pair<const Teilkopie *, const Teilkopie *>> teillaeufe;
    std::vector<std::uint64_t> offen;
    // Counts the passes that wrote positions: a division's copies older than the last one are
    // given their positions again when next read.
    std::uint32_t positionsstand = 1;
    std::vector<std::int32_t> zellenwahl; // a query's cells
    std::vector<std::int32_t> zusammen;
};

Index &ix()
{
    // Its two cells of lines outside the grid are made once, so that threads may ask too.
    static Index i;
    static const bool angelegt = (i.zellen.resize(2), true);
    (void)angelegt;
    return i;
}

// The entries of c change: its division no longer holds.
void zelleaendern(Index &x, Zelle &c)
{
    c.anfang = nullptr;
    c.kopien = nullptr;
    if (c.teilung >= 0)
        x.teilungen[static_cast<std::size_t>(c.teilung)].gueltig = false;
}

void slotplatz(Index &x, std::int32_t s)
{
    const auto n = static_cast<std::size_t>(s) + 1;
    if (x.zelle.size() < n) {
        const std::size_t m = std::max(n, x.zelle.size() * 2);
        x.zelle.resize(m, kKeine);
        x.fach.resize(m);
        x.vorgemerkt.resize(m);
        x.kopien.resize(m);
        x.klasse.resize(m, 0);
    }
}

void wartendeeinordnen(Index &x);

void herausnehmen(Index &x, std::int32_t s)
{
    std::int32_t z = x.zelle[static_cast<std::size_t>(s)];
    if (z == kNeu) {
        wartendeeinordnen(x);
        z = x.zelle[static_cast<std::size_t>(s)];
        // Left over from a binning that failed: in no cell.
        if (z == kNeu) {
            x.zelle[static_cast<std::size_t>(s)] = kKeine;
            x.klasse[static_cast<std::size_t>(s)] = 0;
            return;
        }
    }
    if (z == kKeine)
        return;
    if (z > kUnsicher && !x.ausdehnungoffen) {
        const Raumstrecke &k = x.kopien[static_cast<std::size_t>(s)].strecke;
        const Ausdehnung &a = x.ausdehnung;
        // The copy's extent holds the line's, so one strictly inside leaves the extent as it is.
        x.ausdehnungoffen = !(std::min(k.x1, k.x2) > a.xmin && std::min(k.y1, k.y2) > a.ymin &&
                              std::max(k.x1, k.x2) < a.xmax && std::max(k.y1, k.y2) < a.ymax);
    }
    Zelle &c = x.zellen[static_cast<std::size_t>(z)];
    zelleaendern(x, c);
    const std::int32_t f = x.fach[static_cast<std::size_t>(s)];
    const std::int32_t letzter = c.eintraege.back();
    c.eintraege[static_cast<std::size_t>(f)] = letzter;
    x.fach[static_cast<std::size_t>(letzter)] = f;
    c.eintraege.pop_back();
    if (z > kUnsicher)
        --x.stufenanzahl[c.stufe - kStufemin];
    x.zelle[static_cast<std::size_t>(s)] = kKeine;
    x.klasse[static_cast<std::size_t>(s)] = 0;
}

void hinein(Index &x, std::int32_t s, std::int32_t z)
{
    Zelle &c = x.zellen[static_cast<std::size_t>(z)];
    zelleaendern(x, c);
    x.zelle[static_cast<std::size_t>(s)] = z;
    x.fach[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(c.eintraege.size());
    c.eintraege.push_back(s);
    if (z > kUnsicher)
        ++x.stufenanzahl[c.stufe - kStufemin];
}

double zellengroesse(int stufe) { return std::ldexp(1.0, stufe); }

std::uint64_t schluesselvon(int stufe, std::int64_t cx, std::int64_t cy)
{
    const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v + (1LL << 28)) & 0x1FFFFFFFULL; };
    return (static_cast<std::uint64_t>(stufe - kStufemin) << 58) | (u(cx) << 29) | u(cy);
}

std::int32_t zellefinden(const Index &x, int stufe, std::int64_t cx, std::int64_t cy)
{
    return x.schluessel.finden(schluesselvon(stufe, cx, cy));
}

// The float at or below v, stepped by the bits and without a branch on the direction: the
// library call costs more than the rest of the binning of a line, and the direction is a coin
// toss the processor mispredicts.
float abgerundet(double v)
{
    if (v < -3e38)
        return -std::numeric_limits<float>::infinity();
    const auto f = static_cast<float>(v);
    const auto u = std::bit_cast<std::int32_t>(f);
    // Where the nearest float lies above: a positive one (or +inf) one step down, a negative
    // one (or -0, as a tiny negative v rounds) one step away from zero.
    const auto darueber = static_cast<std::int32_t>(static_cast<double>(f) > v);
    return std::bit_cast<float>(u - (((u >> 31) | 1) & -darueber));
}

float aufgerundet(double v)
{
    if (v > 3e38)
        return std::numeric_limits<float>::infinity();
    if (v < -3e38)
        return -3e38f;
    return -abgerundet(-v);
}

// The ex of frexp for e > 0 (e < 2^ex), read off the bits where e is a normal number: the
// binning calls it for every line, and the library call costs more than the rest.
int exponentueber(double e)
{
    const int b = static_cast<int>((std::bit_cast<std::uint64_t>(e) >> 52) & 0x7FF);
    if (b == 0 || b == 0x7FF) {
        int ex = 0;
        std::frexp(e, &ex);
        return ex;
    }
    return b - 1022;
}

// floor(q) for |q| < 2^28.
std::int64_t abgerundetganz(double q)
{
    const auto t = static_cast<std::int64_t>(q);
    return static_cast<double>(t) > q ? t - 1 : t;
}

// The class of a line's attributes, made when it is new; 0 once there are too many.
std::uint32_t klassefuer(Index &x, const tliniendaten &d)
{
    const Merkmale m = merkmalevon(d);
    // Lines made together mostly share their attributes.
    if (x.letzteklasse != 0 && m == x.letztemerkmale)
        return x.letzteklasse;
    auto it = x.klassennummern.find(m);
    if (it == x.klassennummern.end()) {
        if (x.klassen.size() >= kKlassenmax)
            return 0;
        tliniendaten a = d;
        a.x1 = a.y1 = a.x2 = a.y2 = 0;
        a.sethoehen(0, 0);
        x.klassen.push_back(a);
        it = x.klassennummern.emplace(m, static_cast<std::uint32_t>(x.klassen.size() - 1)).first;
    }
    x.letztemerkmale = m;
    x.letzteklasse = it->second;
    return it->second;
}

// The copy of a line without a finite extent: no box rejects it by these.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr Raumstrecke kOhnekopie{kNan, kNan, kNan, kNan};

// The key of the grid cell a line record belongs in, by its extent and raw style, and the
// end points in floats; false for a line without a finite extent.
bool schluesselfuer(Ausdehnung &a, const tliniendaten &d, std::uint64_t &schluessel, Raumstrecke &k)
{
    // Styles that can read 60..69 are guide lines, stretched across the plane when drawn.
    if (d.linienstil >= 50)
        return false;
    // Each end by itself: min and max pass over a non-number in their second place.
    if (!(std::isfinite(d.x1) && std::isfinite(d.x2) && std::isfinite(d.y1) && std::isfinite(d.y2)))
        return false;
    const double x0 = std::min(d.x1, d.x2), x1 = std::max(d.x1, d.x2);
    const double y0 = std::min(d.y1, d.y2), y1 = std::max(d.y1, d.y2);
    const double e = std::max(x1 - x0, y1 - y0);
    int stufe = kStufemin;
    if (e > 0)
        stufe = std::max(kStufemin, exponentueber(e) + 2);
    if (stufe > kStufemax)
        return false;
    // Dividing by a power of two is multiplying by its inverse, to the last bit.
    const double eins = std::bit_cast<double>(static_cast<std::uint64_t>(1023 - stufe) << 52);
    const double qx = x0 * eins, qy = y0 * eins;
    // |floor(q)| < 2^28, by q itself.
    if (!(qx < kZellengrenze && qx >= 1 - kZellengrenze && qy < kZellengrenze &&
          qy >= 1 - kZellengrenze))
        return false;
    const std::int64_t fx = abgerundetganz(qx), fy = abgerundetganz(qy);
    a.xmin = std::min(a.xmin, x0);
    a.ymin = std::min(a.ymin, y0);
    a.xmax = std::max(a.xmax, x1);
    a.ymax = std::max(a.ymax, y1);
    // Each end rounded away from the other: the extent of the floats is the line's rounded
    // outwards, so a query may reject by it.
    // The ends are picked before and after the rounding, not the rounding by the end: a line's
    // direction is as random as its rounding.
    const bool xauf = d.x1 <= d.x2, yauf = d.y1 <= d.y2;
    const float xu = abgerundet(xauf ? d.x1 : d.x2), xo = aufgerundet(xauf ? d.x2 : d.x1);
    const float yu = abgerundet(yauf ? d.y1 : d.y2), yo = aufgerundet(yauf ? d.y2 : d.y1);
    const auto waehlen = [](bool erstes, float a, float b) {
        const std::uint32_t m = 0u - static_cast<std::uint32_t>(erstes);
        return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & m) | (std::bit_cast<std::uint32_t>(b) & ~m));
    };
    k = {waehlen(xauf, xu, xo), waehlen(yauf, yu, yo), waehlen(xauf, xo, xu), waehlen(yauf, yo, yu)};
    schluessel = schluesselvon(stufe, fx, fy);
    return true;
}

// The cell of a key, made when it is new.
std::int32_t zellezum(Index &x, std::uint64_t k)
{
    const auto z = static_cast<std::int32_t>(x.zellen.size());
    bool neu = false;
    if (const std::int32_t alt = x.schluessel.einfuegen(k, z, neu); !neu)
        return alt;
    Zelle c;
    c.stufe = static_cast<std::int32_t>(k >> 58) + kStufemin;
    const auto feld = [](std::uint64_t v) { return static_cast<std::int32_t>(static_cast<std::int64_t>(v & 0x1FFFFFFFULL) - (1LL << 28)); };
    c.cx = feld(k >> 29);
    c.cy = feld(k);
    x.zellen.push_back(std::move(c));
    x.stufenzellen[static_cast<std::size_t>(k >> 58)].push_back(z);
    return z;
}

// The cell the line in slot s belongs in; its end points and class are noted with it.
std::int32_t zellefuer(Index &x, std::int32_t s)
{
    std::uint64_t k = 0;
    const tliniendaten &d = linienpool[s];
    x.klasse[static_cast<std::size_t>(s)] = 0;
    if (!schluesselfuer(x.ausdehnung, d, k, x.kopien[static_cast<std::size_t>(s)].strecke)) {
        x.kopien[static_cast<std::size_t>(s)].strecke = kOhnekopie;
        return kUnbegrenzt;
    }
    x.klasse[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(klassefuer(x, d));
    return zellezum(x, k);
}

// Sorts values by their upper half, of which only the lowest stellen bits may be set, keeping
// the order of equal ones: by digits of ziffer bits (at most 11), which costs less than comparing
// (a pick's few values come in no order, so comparing mispredicts every second branch). Fewer
// bits a digit suit fewer values: each pass clears and sums a count per digit value.
void nachoberenbits(Grossfeld<std::uint64_t> &v, Grossfeld<std::uint64_t> &hilf, int stellen, int ziffer = 11)
{
    const std::uint64_t maske = (1ULL << ziffer) - 1;
    hilf.resize(v.size());
    std::array<std::size_t, (1 << 11) + 1> zahl;
    const auto ende = zahl.begin() + static_cast<std::ptrdiff_t>(maske + 2);
    for (int shift = 32; shift < 32 + stellen; shift += ziffer) {
        std::fill(zahl.begin(), ende, 0);
        for (const std::uint64_t a : v)
            ++zahl[((a >> shift) & maske) + 1];
        for (auto i = zahl.begin() + 1; i != ende; ++i)
            *i += *(i - 1);
        for (const std::uint64_t a : v)
            hilf[zahl[(a >> shift) & maske]++] = a;
        v.swap(hilf);
    }
}

// Binning many lines runs on up to this many threads, the caller among them.
unsigned faedenhoechstens()
{
    if (raumindexfaeden > 0)
        return raumindexfaeden;
    static const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return n;
}

// The classes one part of the lines met, numbered in the order they came. Merged into the
// index's table part by part, in order, they get the numbers one walk over all lines gives.
struct Teilklassen {
    std::unordered_map<Merkmale, std::uint32_t, Merkmalhash> nummern;
    std::vector<tliniendaten> vorbilder{1};
    Merkmale letzte;
    std::uint32_t letztenummer = 0;
    std::vector<std::uint32_t> umnummer; // local to the index's

    std::uint32_t fuer(const tliniendaten &d)
    {
        const Merkmale m = merkmalevon(d);
        if (letztenummer != 0 && m == letzte)
            return letztenummer;
        auto it = nummern.find(m);
        if (it == nummern.end()) {
            // With this many the index's table is full once this part is merged: the lines
            // with others can only be looked up there.
            if (vorbilder.size() >= kKlassenmax)
                return kOffen;
            vorbilder.push_back(d);
            it = nummern.emplace(m, static_cast<std::uint32_t>(vorbilder.size() - 1)).first;
        }
        letzte = m;
        letztenummer = it->second;
        return it->second;
    }
};

// One part of the new lines, binned on a thread of its own.
struct Linienteil {
    std::size_t von = 0, bis = 0; // in neu
    Ausdehnung ausdehnung;
    std::uint64_t und = ~0ULL, oder = 0;
    Stufenbereiche bereiche;
    std::size_t gitter = 0, offen = 0;
    std::vector<std::int32_t> unbegrenzt;
    Teilklassen klassen;
};

// Values sorted by their bits 32..32+stellen-1 (the bits above are equal in all), stably,
// from quelle into ziel: by the top digit across all parts, then each bucket on its own. The
// buckets are small, so their passes stay in the cache.
void dichtsortieren(Grossfeld<std::uint64_t> &quelle, Grossfeld<std::uint64_t> &ziel, std::size_t n,
                    int stellen, unsigned faeden)
{
    constexpr int kBits = 11;
    const int oben = std::min(stellen, kBits);
    const int schub = 32 + stellen - oben;
    const std::size_t eimer = std::size_t(1) << oben;
    const std::uint64_t obenmaske = eimer - 1;
    const std::size_t teile = std::clamp<std::size_t>(n / 65536, 1, 4 * faeden);
    std::vector<std::vector<std::size_t>> zahl(teile, std::vector<std::size_t>(eimer, 0));
    const auto bereich = [&](std::size_t t) { return std::pair(n * t / teile, n * (t + 1) / teile); };
    nebeneinander(teile, faeden, [&](std::size_t t) {
        const auto [a, b] = bereich(t);
        std::vector<std::size_t> &z = zahl[t];
        for (std::size_t i = a; i < b; ++i)
            ++z[(quelle[i] >> schub) & obenmaske];
    });
    std::vector<std::size_t> anfang(eimer + 1, 0);
    {
        std::size_t summe = 0;
        for (std::size_t e = 0; e < eimer; ++e) {
            anfang[e] = summe;
            for (std::size_t t = 0; t < teile; ++t) {
                const std::size_t c = zahl[t][e];
                zahl[t][e] = summe;
                summe += c;
            }
        }
        anfang[eimer] = summe;
    }
    nebeneinander(teile, faeden, [&](std::size_t t) {
        const auto [a, b] = bereich(t);
        std::vector<std::size_t> &z = zahl[t];
        for (std::size_t i = a; i < b; ++i) {
            const std::uint64_t v = quelle[i];
            ziel[z[(v >> schub) & obenmaske]++] = v;
        }
    });
    const int rest = stellen - oben;
    if (rest == 0)
        return;
    // Groups of neighbouring buckets of about equal size, taken by the threads as they come.
    std::vector<std::size_t> gruppen{0};
    const std::size_t ziel_groesse = std::max<std::size_t>(n / (16 * faeden), 4096);
    for (std::size_t e = 1; e < eimer; ++e)
        if (anfang[e] - anfang[gruppen.back()] >= ziel_groesse)
            gruppen.push_back(e);
    gruppen.push_back(eimer);
    nebeneinander(gruppen.size() - 1, faeden, [&](std::size_t g) {
        std::vector<std::size_t> z;
        for (std::size_t e = gruppen[g]; e < gruppen[g + 1]; ++e) {
            const std::size_t a = anfang[e], b = anfang[e + 1];
            if (b - a < 2)
                continue;
            std::uint64_t *von = ziel.data() + a, *nach = quelle.data() + a;
            const std::size_t m = b - a;
            if (m <= 32) {
                // Stable by the key bits: equal keys keep their order.
                for (std::size_t i = 1; i < m; ++i) {
                    const std::uint64_t v = von[i];
                    std::size_t j = i;
                    for (; j > 0 && (von[j - 1] >> 32) > (v >> 32); --j)
                        von[j] = von[j - 1];
                    von[j] = v;
                }
                continue;
            }
            int durch = 0;
            for (int s = 32; s < 32 + rest; s += kBits, ++durch) {
                const int breite = std::min(kBits, 32 + rest - s);
                const std::uint64_t maske = (1ULL << breite) - 1;
                z.assign((std::size_t(1) << breite) + 1, 0);
                for (std::size_t i = 0; i < m; ++i)
                    ++z[((von[i] >> s) & maske) + 1];
                for (std::size_t i = 1; i < z.size(); ++i)
                    z[i] += z[i - 1];
                for (std::size_t i = 0; i < m; ++i)
                    nach[z[(von[i] >> s) & maske]++] = von[i];
                std::swap(von, nach);
            }
            if (durch % 2 != 0)
                std::copy(von, von + m, nach);
        }
    });
}

// Fills the cells with n entries sorted by cell: schluessel(i) is the cell key of entry i,
// slot(i) its slot. Each cell is found once, in key order, and the cells are filled side by
// side; a slot belongs to one entry only.
template <class Roh, class Voll, class Slot>
void zellenfuellen(Index &x, std::size_t n, const Roh &roh, const Voll &voll, const Slot &slot, unsigned faeden)
{
    struct Lauf {
        std::size_t anfang;
        std::int32_t zelle;
    };
    // Where the runs begin, found side by side; the cells are then made in key order.
    const std::size_t teile = std::clamp<std::size_t>(n / 65536, 1, 4 * std::size_t(faeden));
    std::vector<std::vector<std::size_t>> anfaenge(teile);
    nebeneinander(teile, faeden, [&](std::size_t t) {
        const std::size_t a = n * t / teile, b = n * (t + 1) / teile;
        std::uint64_t vorher = a > 0 ? roh(a - 1) : 0;
        for (std::size_t i = a; i < b; ++i) {
            const std::uint64_t k = roh(i);
            if (i == 0 || k != vorher)
                anfaenge[t].push_back(i);
            vorher = k;
        }
    });
    std::size_t laufanzahl = 0;
    for (const auto &v : anfaenge)
        laufanzahl += v.size();
    std::vector<Lauf> laeufe;
    laeufe.reserve(laufanzahl + 1);
    x.schluessel.reservieren(x.schluessel.size() + laufanzahl);
    x.zellen.reserve(x.zellen.size() + laufanzahl);
    for (const auto &v : anfaenge)
        for (const std::size_t i : v)
            laeufe.push_back({i, kKeine});
    // The keys lie scattered in the table: theirs are loaded some runs ahead.
    for (std::size_t l = 0; l < laeufe.size(); ++l) {
        if (l + 8 < laeufe.size())
            x.schluessel.vorladen(voll(roh(laeufe[l + 8].anfang)));
        laeufe[l].zelle = zellezum(x, voll(roh(laeufe[l].anfang)));
    }
    laeufe.push_back({n, kKeine});
    std::vector<std::size_t> gruppen{0};
    const std::size_t groesse = std::max<std::size_t>(n / (16 * faeden), 4096);
    for (std::size_t l = 1; l + 1 < laeufe.size(); ++l)
        if (laeufe[l].anfang - laeufe[gruppen.back()].anfang >= groesse)
            gruppen.push_back(l);
    gruppen.push_back(laeufe.size() - 1);
    std::vector<std::array<std::int64_t, kStufen>> gezaehlt(gruppen.size() - 1);
    nebeneinander(gruppen.size() - 1, faeden, [&](std::size_t g) {
        std::array<std::int64_t, kStufen> &anzahl = gezaehlt[g];
        anzahl.fill(0);
        for (std::size_t l = gruppen[g]; l < gruppen[g + 1]; ++l) {
            const std::size_t a = laeufe[l].anfang, b = laeufe[l + 1].anfang;
            const std::int32_t z = laeufe[l].zelle;
            Zelle &c = x.zellen[static_cast<std::size_t>(z)];
            zelleaendern(x, c);
            c.eintraege.reserve(c.eintraege.size() + (b - a));
            for (std::size_t k = a; k < b; ++k) {
                // Sorted by cell, the slots come scattered: their entries are loaded some ahead.
                if (k + 16 < n) {
                    const auto t = static_cast<std::size_t>(slot(k + 16));
                    __builtin_prefetch(&x.zelle[t], 1);
                    __builtin_prefetch(&x.fach[t], 1);
                }
                const auto s = static_cast<std::size_t>(slot(k));
                x.zelle[s] = z;
                x.fach[s] = static_cast<std::int32_t>(c.eintraege.size());
                c.eintraege.push_back(static_cast<std::int32_t>(s));
            }
            anzahl[static_cast<std::size_t>(c.stufe - kStufemin)] += static_cast<std::int64_t>(b - a);
        }
    });
    for (const auto &anzahl : gezaehlt)
        for (int k = 0; k < kStufen; ++k)
            x.stufenanzahl[k] += anzahl[static_cast<std::size_t>(k)];
}

// Many new lines at once (a drawing read or created in one go): sorted by cell first, so each
// cell is found once and filled in one run instead of one scattered lookup per line. Large
// sets are split into parts done side by side; the parts are merged in their order, so the
// cells, their entries, the classes and the extents are what one walk in order makes.
void mehrereeinordnen(Index &x, Grossfeld<std::int32_t> &neu)
{
    if (neu.size() < 4096) {
        for (const std::int32_t s : neu)
            hinein(x, s, zellefuer(x, s));
        return;
    }
    // One batch waits at a time; its buffers are its own.
    wartendeeinordnen(x);
    const std::size_t n = neu.size();
    const unsigned faeden = n >= 32768 ? faedenhoechstens() : 1;
    const std::size_t teilanzahl = faeden > 1 ? 4 * std::size_t(faeden) : 1;
    std::vector<Linienteil> teile(teilanzahl);
    for (std::size_t t = 0; t < teilanzahl; ++t) {
        teile[t].von = n * t / teilanzahl;
        teile[t].bis = n * (t + 1) / teilanzahl;
    }
    Grossfeld<std::uint64_t> &schluessel = x.paare;
    schluessel.resize(n);

    // The key, the float copy and a class of each line.
    nebeneinander(teilanzahl, faeden, [&](std::size_t t) {
        Linienteil &teil = teile[t];
        for (std::size_t i = teil.von; i < teil.bis; ++i) {
            const auto s = static_cast<std::size_t>(neu[i]);
            const tliniendaten &d = linienpool[static_cast<std::int32_t>(s)];
            std::uint64_t k = 0;
            if (!schluesselfuer(teil.ausdehnung, d, k, x.kopien[s].strecke)) {
                x.kopien[s].strecke = kOhnekopie;
                x.klasse[s] = 0;
                schluessel[i] = kOhneschluessel;
                teil.unbegrenzt.push_back(static_cast<std::int32_t>(s));
                continue;
            }
            const std::uint32_t kl = teil.klassen.fuer(d);
            teil.offen += kl == kOffen;
            x.klasse[s] = static_cast<std::uint16_t>(kl);
            schluessel[i] = k;
            teil.und &= k;
            teil.oder |= k;
            teil.bereiche.dazu(k);
            ++teil.gitter;
        }
    });

    std::uint64_t und = ~0ULL, oder = 0;
    Stufenbereiche bereiche;
    std::size_t gitter = 0;
    Ausdehnung neuausdehnung;
    for (Linienteil &teil : teile) {
        x.ausdehnung.dazu(teil.ausdehnung);
        neuausdehnung.dazu(teil.ausdehnung);
        for (const std::int32_t s : teil.unbegrenzt)
            hinein(x, s, kUnbegrenzt);
        std::vector<tliniendaten> &v = teil.klassen.vorbilder;
        teil.klassen.umnummer.assign(v.size(), 0);
        for (std::size_t j = 1; j < v.size(); ++j)
            teil.klassen.umnummer[j] = klassefuer(x, v[j]);
        und &= teil.und;
        oder |= teil.oder;
        bereiche.dazu(teil.bereiche);
        gitter += teil.gitter;
    }
    Packung pack;
    const bool gepackt = gitter > 0 && pack.anlegen(bereiche);

    // The classes renumbered, in the parts whose numbers are not the index's already.
    std::vector<std::size_t> umzunummern;
    for (std::size_t t = 0; t < teilanzahl; ++t) {
        const std::vector<std::uint32_t> &um = teile[t].klassen.umnummer;
        for (std::size_t j = 1; j < um.size(); ++j)
            if (um[j] != j) {
                umzunummern.push_back(t);
                break;
            }
    }
    nebeneinander(umzunummern.size(), faeden, [&](std::size_t u) {
        Linienteil &teil = teile[umzunummern[u]];
        const std::vector<std::uint32_t> &um = teil.klassen.umnummer;
        for (std::size_t i = teil.von; i < teil.bis; ++i) {
            if (schluessel[i] == kOhneschluessel)
                continue;
            const auto s = static_cast<std::size_t>(neu[i]);
            if (const std::uint32_t kl = x.klasse[s]; kl != kOffen)
                x.klasse[s] = static_cast<std::uint16_t>(um[kl]);
        }
    });
    for (Linienteil &teil : teile)
        for (std::size_t i = teil.von; teil.offen > 0 && i < teil.bis; ++i) {
            const auto s = static_cast<std::size_t>(neu[i]);
            if (schluessel[i] != kOhneschluessel && x.klasse[s] == kOffen)
                x.klasse[s] = static_cast<std::uint16_t>(klassefuer(x, linienpool[static_cast<std::int32_t>(s)]));
        }

    if (gepackt) {
        // Packed, sorted and filled in when a query needs the cells. Until then the keys wait
        // as their ranks, in half the room.
        Wartend &w = x.wartend;
        w.rang.resize(n);
        nebeneinander(teilanzahl, faeden, [&](std::size_t t) {
            for (std::size_t i = teile[t].von; i < teile[t].bis; ++i)
                w.rang[i] = schluessel[i] == kOhneschluessel ? kOhnerang
                                                             : static_cast<std::uint32_t>(pack.dicht(schluessel[i]));
        });
        Grossfeld<std::uint64_t>().swap(schluessel);
        bool folge = true;
        for (std::size_t i = 1; folge && i < n; ++i)
            folge = neu[i] == neu[0] + static_cast<std::int32_t>(i);
        if (folge) {
            w.erster = neu[0];
            Grossfeld<std::int32_t>().swap(neu);
        } else {
            w.neu.swap(neu);
        }
        w.teile.resize(teilanzahl);
        for (std::size_t t = 0, ab = 0; t < teilanzahl; ab += teile[t++].gitter)
            w.teile[t] = {teile[t].von, teile[t].bis, ab};
        w.gitter = gitter;
        w.pack = pack;
        w.ausdehnung = neuausdehnung;
        w.faeden = faeden;
        return;
    }

    // Spread too wide for a packed key: sorted whole, least significant digit first, over the
    // digits that differ at all.
    struct Eintrag {
        std::uint64_t schluessel;
        std::int32_t slot;
    };
    std::vector<Eintrag> e, hilf;
    e.reserve(gitter);
    for (std::size_t i = 0; i < n; ++i)
        if (schluessel[i] != kOhneschluessel)
            e.push_back({schluessel[i], neu[i]});
    hilf.resize(e.size());
    constexpr int kBits = 11;
    for (int shift = 0; shift < 64; shift += kBits) {
        const std::uint64_t maske = ((1ULL << kBits) - 1) << shift;
        if (((und ^ oder) & maske) == 0)
            continue;
        std::vector<std::size_t> zahl((1u << kBits) + 1, 0);
        for (const Eintrag &a : e)
            ++zahl[((a.schluessel >> shift) & ((1ULL << kBits) - 1)) + 1];
        for (std::size_t i = 1; i < zahl.size(); ++i)
            zahl[i] += zahl[i - 1];
        for (const Eintrag &a : e)
            hilf[zahl[(a.schluessel >> shift) & ((1ULL << kBits) - 1)]++] = a;
        e.swap(hilf);
    }
    zellenfuellen(
        x, e.size(), [&](std::size_t i) { return e[i].schluessel; }, [](std::uint64_t k) { return k; },
        [&](std::size_t i) { return e[i].slot; }, faeden);
}

// Fills the cells of the lines that wait for them: each entry packed with its slot, sorted by
// cell and filled in runs.
void wartendeeinordnen(Index &x)
{
    Wartend &w = x.wartend;
    if (w.gitter == 0)
        return;
    const std::size_t n = w.gitter;
    w.gitter = 0;
    Grossfeld<std::uint64_t> &dicht = x.paarhilfe;
    dicht.resize(n);
    std::vector<std::array<std::uint64_t, 2>> bits(w.teile.size(), {~0ULL, 0});
    nebeneinander(w.teile.size(), w.faeden, [&](std::size_t t) {
        std::size_t j = w.teile[t][2];
        std::uint64_t und = ~0ULL, oder = 0;
        for (std::size_t i = w.teile[t][0]; i < w.teile[t][1]; ++i) {
            const std::uint64_t d = w.rang[i];
            if (d == kOhnerang)
                continue;
            und &= d;
            oder |= d;
            dicht[j++] = d << 32 | static_cast<std::uint32_t>(w.slot(i));
        }
        bits[t] = {und, oder};
    });
    std::uint64_t und = ~0ULL, oder = 0;
    for (const auto &b : bits) {
        und &= b[0];
        oder |= b[1];
    }
    // Bits equal in every key need no sorting.
    const int stellen = und == oder ? 0 : 64 - __builtin_clzll(und ^ oder);
    const std::uint64_t *v = dicht.data();
    if (stellen > 0) {
        // The queries keep this buffer, as a large answer would otherwise take a fresh one.
        Grossfeld<std::uint64_t> &sortiert = x.paare;
        sortiert.resize(std::max(n, sortiert.size()));
        dichtsortieren(dicht, sortiert, n, stellen, w.faeden);
        v = sortiert.data();
    }
    zellenfuellen(
        x, n, [&](std::size_t i) { return v[i] >> 32; }, [&](std::uint64_t d) { return w.pack.voll(d); },
        [&](std::size_t i) { return static_cast<std::int32_t>(v[i] & 0xFFFFFFFFU); }, w.faeden);
    w = Wartend{};
}

// Whether a box may hold a line that waits for its cell.
bool wartendetrifft(const Index &x, double xmin, double ymin, double xmax, double ymax)
{
    const Ausdehnung &a = x.wartend.ausdehnung;
    return x.wartend.gitter > 0 && !(xmax < a.xmin || xmin > a.xmax || ymax < a.ymin || ymin > a.ymax);
}

void einordnen(Index &x, std::int32_t s)
{
    herausnehmen(x, s);
    hinein(x, s, zellefuer(x, s));
}

// A line not binned yet is read whole when it is; one beyond the slots is not binned yet.
// An unsettled one is part of every answer and read whole when it settles.
bool vorzumerken(const Index &x, std::int32_t s)
{
    return static_cast<std::size_t>(s) < x.zelle.size() && x.zelle[static_cast<std::size_t>(s)] != kKeine
        && x.zelle[static_cast<std::size_t>(s)] != kUnsicher;
}

void vormerken(Index &x, std::int32_t s)
{
    if (!vorzumerken(x, s))
        return;
    if (x.vorgemerkt[static_cast<std::size_t>(s)] == 0) {
        x.vorgemerkt[static_cast<std::size_t>(s)] = 1;
        x.geaendert.push_back(s);
    }
}

// ---- the other objects ----

// Double extents rounded outwards to floats, so the float box holds the double one.
float abwaerts(double v)
{
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float aufwaerts(double v)
{
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// A wall reference line's ends, unless a guide style stretches it.
bool achsenausdehnung(std::int32_t p, Objektbox &e)
{
    const std::int32_t s = poolindizes[p];
    if (s < 1 || s > linienpool.kapazitaet() || !linienpool.belegt(s))
        return false;
    const tliniendaten &d = linienpool[s];
    if (d.linienstil >= 50)
        return false;
    e.punkt(d.x1, d.y1);
    e.punkt(d.x2, d.y2);
    return true;
}

// The extent of the object at p (not a line or group marker), when its kind keeps one and it
// fits the float box; t as massausdehnung says.
bool restausdehnung(std::int32_t p, Restbox &b, Textreichweite &t)
{
    const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
    const Objektart &art = objektart(typ);
    Objektbox e;
    t = {};
    const bool mit = typ == otBemassung ? massausdehnung(p, e, t.pixel, t.hoehe)
                     : typ == otWandachse ? achsenausdehnung(p, e)
                                          : !art.linie && art.ausdehnung(p, e);
    if (!mit || !e.gut || !std::isfinite(t.pixel) || !std::isfinite(t.hoehe))
        return false;
    for (double v : {e.xmin, e.ymin, e.xmax, e.ymax})
        if (std::fabs(v) > 1e30)
            return false;
    b = {abwaerts(e.xmin), abwaerts(e.ymin), aufwaerts(e.xmax), aufwaerts(e.ymax)};
    return std::isfinite(b.xmin) && std::isfinite(b.ymin) && std::isfinite(b.xmax) && std::isfinite(b.ymax);
}

bool trifftbox(const Restbox &b, double xmin, double ymin, double xmax, double ymax)
{
    return b.xmin <= xmax && b.xmax >= xmin && b.ymin <= ymax && b.ymax >= ymin;
}

void restausserhalb(Restindex &r, std::size_t i, std::uint8_t art)
{
    if (r.art[i] == 0)
        r.ausserhalb.push_back(static_cast<std::uint32_t>(i));
    r.art[i] = art;
}

// Builds the grid of the entries again; those outside it go in.
void restgitterbauen(Restindex &r)
{
    const std::size_t n = r.positionen.size();
    std::vector<std::uint32_t> immer;
    for (const std::uint32_t i : r.ausserhalb)
        if (r.art[i] == 2)
            immer.push_back(i);
    r.ausserhalb.swap(immer);
    double xmin = std::numeric_limits<double>::infinity(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    std::size_t imgitter = 0;
    r.hoechstens = {};
    for (std::size_t i = 0; i < n; ++i) {
        if (r.art[i] == 2)
            continue;
        r.art[i] = 0;
        r.hoechstens.dazu(r.reichweite[i]);
        ++imgitter;
        xmin = std::min<double>(xmin, r.boxen[i].xmin);
        ymin = std::min<double>(ymin, r.boxen[i].ymin);
        xmax = std::max<double>(xmax, r.boxen[i].xmax);
        ymax = std::max<double>(ymax, r.boxen[i].ymax);
    }
    r.gerastert = n;
    r.gitterveraltet = false;
    r.grosse.clear();
    r.anfang.clear();
    r.inhalt.clear();
    r.breite = r.hoehe = 0;
    r.stempel.assign(n, 0);
    r.stand = 0;
    if (imgitter == 0)
        return;
    // About two entries a cell, at most 2048 cells each way.
    const double w = std::max(xmax - xmin, 1e-9), h = std::max(ymax - ymin, 1e-9);
    const double zellen = std::clamp(double(imgitter) / 2, 1.0, 2048.0 * 2048.0);
    r.zelle = std::max(std::sqrt(w * h / zellen), std::max(w, h) / 2048);
    r.x0 = xmin;
    r.y0 = ymin;
    r.breite = std::clamp<std::int64_t>(static_cast<std::int64_t>(w / r.zelle) + 1, 1, 2049);
    r.hoehe = std::clamp<std::int64_t>(static_cast<std::int64_t>(h / r.zelle) + 1, 1, 2049);
    const auto zx = [&](double v) {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((v - r.x0) / r.zelle)), 0, r.breite - 1);
    };
    const auto zy = [&](double v) {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor((v - r.y0) / r.zelle)), 0, r.hoehe - 1);
    };
    constexpr std::int64_t kGross = 16; // cells an entry may take
    r.anfang.assign(static_cast<std::size_t>(r.breite * r.hoehe) + 1, 0);
    for (int lauf = 0; lauf < 2; ++lauf) {
        for (std::size_t i = 0; i < n; ++i) {
            if (r.art[i] != 0)
                continue;
            const Restbox &b = r.boxen[i];
            const std::int64_t ax = zx(b.xmin), bx = zx(b.xmax), ay = zy(b.ymin), by = zy(b.ymax);
            if ((bx - ax + 1) * (by - ay + 1) > kGross) {
                if (lauf == 0)
                    r.grosse.push_back(static_cast<std::uint32_t>(i));
                continue;
            }
            for (std::int64_t cy = ay; cy <= by; ++cy)
                for (std::int64_t cx = ax; cx <= bx; ++cx) {
                    const auto z = static_cast<std::size_t>(cy * r.breite + cx);
                    if (lauf == 0)
                        ++r.anfang[z + 1];
                    else
                        r.inhalt[r.anfang[z]++] = static_cast<std::uint32_t>(i);
                }
        }
        if (lauf == 0) {
            for (std::size_t z = 1; z < r.anfang.size(); ++z)
                r.anfang[z] += r.anfang[z - 1];
            r.inhalt.resize(r.anfang.back());
        } else {
            // The fill moved each start to the next cell's.
            for (std::size_t z = r.anfang.size() - 1; z > 0; --z)
                r.anfang[z] = r.anfang[z - 1];
            r.anfang[0] = 0;
        }
    }
}

// A text whose first line may name a project data row is measured again when the project data
// change.
bool projekttext(std::int32_t p)
{
    const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
    if (typ != otText && typ != otKommentar)
        return false;
    const Tfliestextdaten *d = textpool.holen(poolindizes[static_cast<std::size_t>(p)]);
    return d && d->zeilenanzahl >= 1 && d->zeilen[1].startsWith(QLatin1Char('$'));
}

void projektmerken(Restindex &r, std::size_t i)
{
    if (r.projekt[i] == 0 && projekttext(r.positionen[i])) {
        r.projekt[i] = 1;
        r.projekttexte.push_back(static_cast<std::uint32_t>(i));
    }
}

// The reported changes read: each entry's extent again.
void restnachfuehren(Restindex &r)
{
    for (const std::uint32_t i : r.geaendert) {
        if (i >= r.positionen.size() || r.art[i] == 2)
            continue;
        Restbox b{};
        Textreichweite t;
        if (restausdehnung(r.positionen[i], b, t)) {
            r.boxen[i] = b;
            r.reichweite[i] = t;
            r.hoechstens.dazu(t);
            restausserhalb(r, i, 1);
            projektmerken(r, i);
        } else {
            restausserhalb(r, i, 2);
        }
    }
    r.geaendert.clear();
}

// Sorts positions (none negative) ascending: a large answer by its digits, in passes of 11
// bits as far as the highest needs.
void positionensortieren(std::vector<std::int32_t> &v, std::vector<std::int32_t> &hilf)
{
    if (v.size() < 256) {
        std::sort(v.begin(), v.end());
        return;
    }
    const auto hoechste = static_cast<std::uint32_t>(*std::max_element(v.begin(), v.end()));
    hilf.resize(v.size());
    for (int stelle = 0; stelle < 32 && (hoechste >> stelle) != 0; stelle += 11) {
        std::array<std::uint32_t, 2048> zahl{};
        for (const std::int32_t p : v)
            ++zahl[(static_cast<std::uint32_t>(p) >> stelle) & 2047];
        std::uint32_t summe = 0;
        for (std::uint32_t &z : zahl)
            summe += std::exchange(z, summe);
        for (const std::int32_t p : v)
            hilf[zahl[(static_cast<std::uint32_t>(p) >> stelle) & 2047]++] = p;
        v.swap(hilf);
    }
}

// Positions up to bis of the entries meeting the box, in ascending order, into aus. With
// textzoom, the units of a pixel at a hit test, each entry's box reaches its text's further,
// for a unit name of einheit characters. With innen, those of them lying strictly within its
// box go into its positions too.
void restsammeln(Restindex &r, double xmin, double ymin, double xmax, double ymax, std::int32_t bis,
                 double textzoom, int einheit, std::vector<std::int32_t> &aus, Raumindexinnen *innen)
{
    aus.clear();
    if (innen) {
        innen->positionen.clear();
        innen->boxen.clear();
    }
    r.inneneintraege.clear();
    if (r.positionen.empty())
        return;
    if (r.gitterveraltet || r.ausserhalb.size() > std::max<std::size_t>(4096, r.positionen.size() / 8))
        restgitterbauen(r);
    // The triangle of a level mark is as wide as the setting says.
    const double kote = 1.5 * std::fabs(kotenbreite);
    const auto weite = [&](const Textreichweite &t) {
        if (!(textzoom > 0) || t.pixel == 0)
            return 0.0;
        const double w = t.pixel * textzoom + kote + std::max(einheit, 0) * einheitszeichen(t.hoehe, textzoom);
        return std::isfinite(w) ? w : 1e300;
    };
    const double rand = weite(r.hoechstens);
    const auto trifft = [&](std::uint32_t i) {
        const double w = weite(r.reichweite[i]);
        return trifftbox(r.boxen[i], xmin - w, ymin - w, xmax + w, ymax + w);
    };
    const double qxmin = xmin - rand, qymin = ymin - rand, qxmax = xmax + rand, qymax = ymax + rand;
    if (++r.stand == 0) {
        std::fill(r.stempel.begin(), r.stempel.end(), 0);
        r.stand = 1;
    }
    const auto nehmen = [&](std::uint32_t i) {
        if (r.positionen[i] > bis)
            return;
        aus.push_back(r.positionen[i]);
        if (!innen || r.art[i] == 2)
            return;
        const double w = weite(r.reichweite[i]);
        const Restbox &b = r.boxen[i];
        if (b.xmin - w > innen->xmin && b.xmax + w < innen->xmax && b.ymin - w > innen->ymin &&
            b.ymax + w < innen->ymax)
            r.inneneintraege.push_back(static_cast<std::int32_t>(i));
    };
    if (r.breite > 0 && xmin <= xmax && ymin <= ymax) {
        const double gx1 = r.x0 + double(r.breite) * r.zelle, gy1 = r.y0 + double(r.hoehe) * r.zelle;
        if (!(qxmax < r.x0 || qymax < r.y0 || qxmin > gx1 || qymin > gy1)) {
            const auto zx = [&](double v) {
                return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(std::clamp((v - r.x0) / r.zelle, -1.0, double(r.breite)))), 0, r.breite - 1);
            };
            const auto zy = [&](double v) {
                return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(std::clamp((v - r.y0) / r.zelle, -1.0, double(r.hoehe)))), 0, r.hoehe - 1);
            };
            const std::int64_t ax = zx(qxmin), bx = zx(qxmax), ay = zy(qymin), by = zy(qymax);
            // The cells' entries a few thousand at a time, then their records, loaded some
            // entries ahead: they lie far apart.
            std::vector<std::uint32_t> &kandidaten = r.kandidaten;
            constexpr std::size_t kVoraus = 16, kStueck = 4096;
            const auto pruefen = [&] {
                for (std::size_t k = 0; k < kandidaten.size(); ++k) {
                    if (k + kVoraus < kandidaten.size()) {
                        const std::uint32_t v = kandidaten[k + kVoraus];
                        __builtin_prefetch(&r.art[v]);
                        __builtin_prefetch(&r.stempel[v]);
                        __builtin_prefetch(&r.boxen[v]);
                        __builtin_prefetch(&r.reichweite[v]);
                        __builtin_prefetch(&r.positionen[v]);
                    }
                    const std::uint32_t i = kandidaten[k];
                    if (r.art[i] != 0 || r.stempel[i] == r.stand)
                        continue;
                    r.stempel[i] = r.stand;
                    if (trifft(i))
                        nehmen(i);
                }
                kandidaten.clear();
            };
            kandidaten.clear();
            for (std::int64_t cy = ay; cy <= by; ++cy)
                for (std::int64_t cx = ax; cx <= bx; ++cx) {
                    const auto z = static_cast<std::size_t>(cy * r.breite + cx);
                    kandidaten.insert(kandidaten.end(), r.inhalt.begin() + r.anfang[z],
                                      r.inhalt.begin() + r.anfang[z + 1]);
                    if (kandidaten.size() >= kStueck)
                        pruefen();
                }
            pruefen();
        }
        for (const std::uint32_t i : r.grosse)
            if (r.art[i] == 0 && trifft(i))
                nehmen(i);
    }
    for (const std::uint32_t i : r.ausserhalb)
        if (r.art[i] == 2 || (r.art[i] == 1 && trifft(i)))
            nehmen(i);
    positionensortieren(aus, r.sortierhilfe);
    if (!innen)
        return;
    // The entries lie in ascending position, so sorting them sorts their positions.
    positionensortieren(r.inneneintraege, r.sortierhilfe);
    innen->positionen.reserve(r.inneneintraege.size());
    innen->boxen.reserve(r.inneneintraege.size());
    for (const std::int32_t e : r.inneneintraege) {
        const auto i = static_cast<std::size_t>(e);
        const double w = weite(r.reichweite[i]);
        const Restbox &b = r.boxen[i];
        innen->positionen.push_back(r.positionen[i]);
        innen->boxen.push_back({b.xmin - w, b.ymin - w, b.xmax + w, b.ymax + w});
    }
}

// Cuts the entries from position ab on; the walk maps them again.
void restabschneiden(Restindex &r, std::int32_t ab)
{
    const auto k = static_cast<std::size_t>(std::lower_bound(r.positionen.begin(), r.positionen.end(), ab) -
                                            r.positionen.begin());
    if (k == r.positionen.size())
        return;
    r.positionen.resize(k);
    r.boxen.resize(k);
    r.reichweite.resize(k);
    r.art.resize(k);
    r.projekt.resize(k);
    std::erase_if(r.projekttexte, [k](std::uint32_t i) { return i >= k; });
    std::erase_if(r.ausserhalb, [k](std::uint32_t i) { return i >= k; });
    std::erase_if(r.geaendert, [k](std::uint32_t i) { return i >= k; });
    if (k < r.gerastert)
        r.gitterveraltet = true;
}

void restdazu(Index &x, std::int32_t p)
{
    Restindex &r = x.restindex;
    Restbox b{};
    Textreichweite t;
    if (!restausdehnung(p, b, t)) {
        x.rest.push_back(p);
        return;
    }
    r.positionen.push_back(p);
    r.boxen.push_back(b);
    r.reichweite.push_back(t);
    r.hoechstens.dazu(t);
    r.art.push_back(0);
    r.ausserhalb.push_back(static_cast<std::uint32_t>(r.positionen.size() - 1));
    r.art.back() = 1;
    r.projekt.push_back(0);
    projektmerken(r, r.positionen.size() - 1);
}

// The entry of position p, or -1.
std::int64_t resteintrag(const Restindex &r, std::int32_t p)
{
    const auto it = std::lower_bound(r.positionen.begin(), r.positionen.end(), p);
    return it != r.positionen.end() && *it == p ? it - r.positionen.begin() : -1;
}

// Maps positions from x.ab on: line eintraege to positions, new lines into the grid, the other
// objects and the markers into their lists.
void positionennachfuehren(Index &x)
{
    // Counts moved without a report: nothing tells where, so map everything again.
    if (objektanzahl != x.gesehenanzahl || listenende != x.gesehenende) {
        x.ab = 1;
        x.verschobenab = 1;
    }
    const std::int32_t ab = std::max<std::int32_t>(x.ab, 1);
    if (ab <= listenende) {
        ++x.positionsstand;
        const auto abschneiden = [ab](std::vector<std::int32_t> &v) {
            v.erase(std::lower_bound(v.begin(), v.end(), ab), v.end());
        };
        abschneiden(x.rest);
        abschneiden(x.marken);
        restabschneiden(x.restindex, ab);
        Grossfeld<std::int32_t> &neu = x.neu;
        neu.clear();
        neu.reserve(static_cast<std::size_t>(listenende - ab + 1));
        const std::int32_t kapazitaet = linienpool.kapazitaet();
        slotplatz(x, kapazitaet);
        // Where each part of the range goes on one by one: a long run of lines in their cells
        // (a snapshot's copies and its unsettled originals) is mapped on several threads first,
        // each part up to its first entry that needs more than its position written.
        constexpr std::int32_t kTeil = 1 << 16;
        const std::int32_t anzahl = listenende - ab + 1;
        const unsigned faeden = faedenhoechstens();
        const std::size_t teile = faeden > 1 && anzahl >= 4 * kTeil ? static_cast<std::size_t>((anzahl + kTeil - 1) / kTeil) : 1;
        std::vector<std::int32_t> weiterab(teile, ab);
        const auto teilende = [&](std::size_t t) {
            return t + 1 == teile ? listenende : ab + static_cast<std::int32_t>(t + 1) * kTeil - 1;
        };
        if (teile > 1)
            nebeneinander(teile, faeden, [&](std::size_t t) {
                const std::int32_t von = ab + static_cast<std::int32_t>(t) * kTeil, bis = teilende(t);
                std::int32_t p = von;
                for (; p <= bis; ++p) {
                    if (!istlinientyp(objekttypen[static_cast<std::size_t>(p)]))
                        break;
                    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
                    if (s < 1 || s > kapazitaet || !linienpool.belegt(s))
                        continue;
                    if (x.zelle[static_cast<std::size_t>(s)] == kKeine)
                        break;
                    // Relaxed: only a list holding one record twice writes a slot twice.
                    std::atomic_ref<std::int32_t>(x.kopien[static_cast<std::size_t>(s)].position).store(p, std::memory_order_relaxed);
                }
                weiterab[t] = p;
            });
        for (std::size_t t = 0; t < teile; ++t) {
            const std::int32_t bis = teilende(t);
            for (std::int32_t p = weiterab[t]; p <= bis; ++p) {
                const std::uint8_t typ = objekttypen[static_cast<std::size_t>(p)];
                if (istlinientyp(typ)) {
                    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
                    if (s < 1 || s > kapazitaet || !linienpool.belegt(s))
                        continue;
                    x.kopien[static_cast<std::size_t>(s)].position = p;
                    if (x.zelle[static_cast<std::size_t>(s)] == kKeine) {
                        x.zelle[static_cast<std::size_t>(s)] = kNeu;
                        neu.push_back(s);
                    }
                } else if (typ == otGruppenanfang || typ == otGruppenende) {
                    x.marken.push_back(p);
                } else {
                    restdazu(x, p);
                }
            }
        }
        mehrereeinordnen(x, neu);
        neu.clear();
    } else {
        const auto abschneiden = [ab](std::vector<std::int32_t> &v) {
            v.erase(std::lower_bound(v.begin(), v.end(), ab), v.end());
        };
        abschneiden(x.rest);
        abschneiden(x.marken);
        restabschneiden(x.restindex, ab);
    }
    x.ab = listenende + 1;
    x.gesehenanzahl = objektanzahl;
    x.gesehenende = listenende;
}

// The reaches of the dimensions' texts follow the unit and the scale.
void massstandnachfuehren(Restindex &r)
{
    const double jetzt = massstandjetzt();
    if (jetzt == r.massstand)
        return;
    r.massstand = jetzt;
    for (std::size_t i = 0; i < r.positionen.size(); ++i)
        if (r.reichweite[i].pixel > 0 && r.art[i] != 2)
            r.geaendert.push_back(static_cast<std::uint32_t>(i));
}

// The widths of texts showing project data follow the values.
void projektstandnachfuehren(Restindex &r)
{
    if (r.projekttexte.empty())
        return;
    const std::uint64_t jetzt = projektdatenstand();
    if (jetzt == r.projektstand)
        return;
    r.projektstand = jetzt;
    for (const std::uint32_t i : r.projekttexte)
        if (r.art[i] != 2)
            r.geaendert.push_back(i);
}

void nachfuehren(Index &x)
{
    positionennachfuehren(x);
    massstandnachfuehren(x.restindex);
    projektstandnachfuehren(x.restindex);
    restnachfuehren(x.restindex);
    for (const std::int32_t s : x.geaendert) {
        x.vorgemerkt[static_cast<std::size_t>(s)] = 0;
        if (x.zelle[static_cast<std::size_t>(s)] == kUnsicher || !linienpool.belegt(s))
            continue;
        einordnen(x, s);
    }
    x.geaendert.clear();
}

// The line at position p is the record the slot's entry says.
bool stimmt(std::int32_t p, std::int32_t s)
{
    return p >= 1 && p <= listenende && istlinientyp(objekttypen[static_cast<std::size_t>(p)]) &&
           poolindizes[static_cast<std::size_t>(p)] == s;
}

bool trifft(const tliniendaten &d, double xmin, double ymin, double xmax, double ymax)
{
    return !((d.x1 < xmin && d.x2 < xmin) || (d.x1 > xmax && d.x2 > xmax) ||
             (d.y1 < ymin && d.y2 < ymin) || (d.y1 > ymax && d.y2 > ymax));
}

// How a line's float copy lies against the box: apart (or far by the caller's pre-test),
// across an edge (the record decides), or wholly inside.
enum class Kopielage { Weg, Rand, Innen };
[[gnu::always_inline]] inline Kopielage kopielage(const Raumstrecke &k, double xmin, double ymin, double xmax,
                                                  double ymax, const Raumvortest *vortest)
{
    const float kxmin = std::min(k.x1, k.x2), kxmax = std::max(k.x1, k.x2);
    const float kymin = std::min(k.y1, k.y2), kymax = std::max(k.y1, k.y2);
    if (kxmax < xmin || kxmin > xmax || kymax < ymin || kymin > ymax)
        return Kopielage::Weg;
    if (vortest && vortest->fern(k, vortest->daten))
        return Kopielage::Weg;
    return kxmin >= xmin && kxmax <= xmax && kymin >= ymin && kymax <= ymax ? Kopielage::Innen : Kopielage::Rand;
}

// Appends (position, slot) of the slots menge(i) that meet the box (all of them with alle),
// unchecked; false on a position outside the list, with the slot noted. A line is read only
// when its rounded extent straddles an edge of the box, and never with kopien (its rounded
// extent meeting the box is enough).
// Only the entries i of von..bis-1 for which nimm(i) holds count; the slot is noted in
// verdacht. Without alle, the lines the caller's vortest calls far by their copies are left out.
// Reads the index only, so parts of one set may be gathered side by side.
template <class Menge, class Nimm>
bool slotssammeln(const Index &x, const Menge &menge, std::size_t von, std::size_t bis, bool alle,
                  double xmin, double ymin, double xmax, double ymax, bool kopien, Grossfeld<std::uint64_t> &aus,
                  std::int32_t &verdacht, const Nimm &nimm, const Raumvortest *vortest)
{
    // The slots lie scattered: loading one's extent and position some steps ahead lets the
    // waits overlap.
    constexpr std::size_t kVoraus = 32;
    // The first ones too, or a small set (a pick's) waits for each of its lines in turn.
    for (std::size_t i = von; i < std::min(bis, von + kVoraus); ++i) {
        const auto t = static_cast<std::size_t>(menge(i));
        __builtin_prefetch(&x.kopien[t].strecke);
        __builtin_prefetch(&x.kopien[t].position);
    }
    for (std::size_t i = von; i < bis; ++i) {
        if (i + kVoraus < bis) {
            const auto t = static_cast<std::size_t>(menge(i + kVoraus));
            __builtin_prefetch(&x.kopien[t].strecke);
            __builtin_prefetch(&x.kopien[t].position);
        }
        if (!nimm(i))
            continue;
        const std::int32_t s = menge(i);
        bool innen = alle;
        if (!alle) {
            const Kopielage l = kopielage(x.kopien[static_cast<std::size_t>(s)].strecke, xmin, ymin, xmax, ymax, vortest);
            if (l == Kopielage::Weg)
                continue;
            innen = l == Kopielage::Innen;
        }
        const std::int32_t p = x.kopien[static_cast<std::size_t>(s)].position;
        if (p < 1 || p > listenende) {
            verdacht = s;
            return false;
        }
        if (vortest)
            zd_vorladen::satz(linienpool, s);
        if (innen || kopien || trifft(linienpool[s], xmin, ymin, xmax, ymax))
            aus.push_back(static_cast<std::uint64_t>(p) << 32 | static_cast<std::uint32_t>(s));
    }
    return true;
}

bool slotssammeln(Index &x, const std::vector<std::int32_t> &menge, bool alle, double xmin, double ymin,
                  double xmax, double ymax, Grossfeld<std::uint64_t> &aus, bool kopien = false,
                  const Raumvortest *vortest = nullptr)
{
    // A small set (a pick's) in two steps: the copies first, then the records of the lines
    // the copies cannot decide, loaded together.
    constexpr std::size_t kKlein = 64;
    if (!alle && menge.size() <= kKlein) {
        // Both ends of each entry: where it straddles two lines, the position the second
        // loop reads would otherwise be one more wait after the copy's.
        for (const std::int32_t s : menge) {
            __builtin_prefetch(&x.kopien[static_cast<std::size_t>(s)].strecke);
            __builtin_prefetch(&x.kopien[static_cast<std::size_t>(s)].position);
        }
        std::array<std::int32_t, kKlein> vorne;
        std::array<bool, kKlein> innen;
        std::size_t n = 0;
        for (const std::int32_t s : menge) {
            const Kopielage l = kopielage(x.kopien[static_cast<std::size_t>(s)].strecke, xmin, ymin, xmax, ymax, vortest);
            if (l == Kopielage::Weg)
                continue;
            innen[n] = kopien || l == Kopielage::Innen;
            // A caller with a pre-test reads the record of each line it keeps.
            if (!innen[n] || vortest)
                zd_vorladen::satz(linienpool, s);
            vorne[n++] = s;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t s = vorne[i];
            const std::int32_t p = x.kopien[static_cast<std::size_t>(s)].position;
            if (p < 1 || p > listenende) {
                x.verdacht = s;
                return false;
            }
            if (innen[i] || trifft(linienpool[s], xmin, ymin, xmax, ymax))
                aus.push_back(static_cast<std::uint64_t>(p) << 32 | static_cast<std::uint32_t>(s));
        }
        return true;
    }
    return slotssammeln(
        x, [&menge](std::size_t i) { return menge[i]; }, 0, menge.size(), alle, xmin, ymin, xmax, ymax, kopien,
        aus, x.verdacht, [](std::size_t) { return true; }, alle ? nullptr : vortest);
}

// The lines waiting for their cells that meet the box, read one by one in their parts side by
// side.
bool wartendesammeln(Index &x, double xmin, double ymin, double xmax, double ymax, Grossfeld<std::uint64_t> &aus,
                     const Raumvortest *vortest)
{
    const Wartend &w = x.wartend;
    std::vector<Grossfeld<std::uint64_t>> funde(w.teile.size());
    std::vector<std::int32_t> verdacht(w.teile.size(), 0);
    std::vector<std::uint8_t> gut(w.teile.size(), 1);
    nebeneinander(w.teile.size(), w.faeden, [&](std::size_t t) {
        gut[t] = slotssammeln(x, [&w](std::size_t i) { return w.slot(i); }, w.teile[t][0], w.teile[t][1], false,
                              xmin, ymin, xmax, ymax, false,
                              funde[t], verdacht[t],
                              [&w](std::size_t i) { return w.rang[i] != kOhnerang; }, vortest);
    });
    for (std::size_t t = 0; t < funde.size(); ++t) {
        if (!gut[t]) {
            x.verdacht = verdacht[t];
            return false;
        }
        aus.insert(aus.end(), funde[t].begin(), funde[t].end());
    }
    return true;
}

// The lines liniensammeln took from the squares of divided cells, as slotssammeln takes a small
// set, but by the copies and positions beside the entries, read in runs: only the lines whose
// copy straddles the box are read by their slots, loaded together.
bool teilesammeln(Index &x, double xmin, double ymin, double xmax, double ymax, Grossfeld<std::uint64_t> &aus,
                  bool kopien, const Raumvortest *vortest)
{
    std::vector<std::uint64_t> &offen = x.offen;
    offen.clear();
    for (const auto &[von, bis] : x.teillaeufe)
    for (const Teilkopie *t = von; t != bis; ++t) {
        const Kopielage l = kopielage(t->strecke, xmin, ymin, xmax, ymax, vortest);
        if (l == Kopielage::Weg)
            continue;
        const std::int32_t s = t->slot, p = t->position;
        if (p < 1 || p > listenende) {
            x.verdacht = s;
            return false;
        }
        const std::uint64_t paar = static_cast<std::uint64_t>(p) << 32 | static_cast<std::uint32_t>(s);
        // A caller with a pre-test reads the record of each line it keeps, and the check of
        // the answer its entries in the list: loaded now, they wait less than after the sort.
        if (vortest) {
            zd_vorladen::satz(linienpool, s);
            __builtin_prefetch(&objekttypen[static_cast<std::size_t>(p)]);
            __builtin_prefetch(&poolindizes[static_cast<std::size_t>(p)]);
        }
        if (kopien || l == Kopielage::Innen) {
            aus.push_back(paar);
            continue;
        }
        if (!vortest)
            zd_vorladen::satz(linienpool, s);
        offen.push_back(paar);
    }
    for (const std::uint64_t paar : offen)
        if (trifft(linienpool[static_cast<std::int32_t>(paar & 0xFFFFFFFFU)], xmin, ymin, xmax, ymax))
            aus.push_back(paar);
    return true;
}

// Brings the packed cells of a size up to date; a new cell outside the grid makes it anew.
void rasternachfuehren(Index &x, int k)
{
    Zellraster &r = x.raster[k];
    const std::vector<std::int32_t> &liste = x.stufenzellen[k];
    if (r.orte.size() == liste.size())
        return;
    const auto eintragen = [&r](const Zellort &o) {
        if (o.cx < r.x0 || o.cy < r.y0 || o.cx >= r.x0 + r.breite || o.cy >= r.y0 + r.hoehe)
            return false;
        r.zellen[static_cast<std::size_t>((o.cy - r.y0) * r.breite + (o.cx - r.x0))] = o.z;
        return true;
    };
    // Sparse cells stay so until they double, as long as the new ones lie within the bits.
    bool neu = !r.dicht && r.bloecke.empty();
    for (std::size_t i = r.orte.size(); i < liste.size(); ++i) {
        const Zelle &c = x.zellen[static_cast<std::size_t>(liste[i])];
        r.orte.push_back({static_cast<std::int32_t>(c.cx), static_cast<std::int32_t>(c.cy), liste[i]});
        if (!neu)
            neu = r.dicht ? !eintragen(r.orte.back()) : !blockeintragen(r, r.orte.back());
    }
    if (!neu && !r.dicht && r.orte.size() > 2 * r.blockzellen)
        neu = true;
    if (!neu)
        return;
    std::int64_t ax = std::numeric_limits<std::int64_t>::max(), ay = ax;
    std::int64_t bx = std::numeric_limits<std::int64_t>::min(), by = bx;
    for (const Zellort &o : r.orte) {
        ax = std::min<std::int64_t>(ax, o.cx);
        ay = std::min<std::int64_t>(ay, o.cy);
        bx = std::max<std::int64_t>(bx, o.cx);
        by = std::max<std::int64_t>(by, o.cy);
    }
    const std::int64_t flaeche = (bx - ax + 1) * (by - ay + 1);
    // A grid entry costs less than a cell's record and its key; a sixteenth filled is enough.
    r.dicht = flaeche <= 16 * static_cast<std::int64_t>(r.orte.size()) + 4096;
    r.zellen.clear();
    r.bloecke.clear();
    if (!r.dicht) {
        bloeckeanlegen(r, ax, ay, bx, by);
        return;
    }
    r.x0 = ax;
    r.y0 = ay;
    r.breite = bx - ax + 1;
    r.hoehe = by - ay + 1;
    r.zellen.assign(static_cast<std::size_t>(flaeche), kKeine);
    for (const Zellort &o : r.orte)
        eintragen(o);
}

// The square of a division of the cell (stufe, cx, cy) with seite squares a side that holds the
// lower corner of d, from the record the way its key was found: exact, as the query's bounds.
std::uint32_t teilquadratvon(const tliniendaten &d, int stufe, std::int64_t cx, std::int64_t cy, std::int32_t seite)
{
    const double eins = std::bit_cast<double>(static_cast<std::uint64_t>(1023 - stufe) << 52);
    const auto teil = [seite](double q) {
        const double v = q * seite;
        return v >= 0 ? std::min(static_cast<std::int32_t>(v), seite - 1) : 0;
    };
    const std::int32_t ux = teil(std::min(d.x1, d.x2) * eins - static_cast<double>(cx));
    const std::int32_t uy = teil(std::min(d.y1, d.y2) * eins - static_cast<double>(cy));
    return static_cast<std::uint32_t>(uy * seite + ux);
}

// The division of cell z, made or made again as needed.
const Teilung &teilen(Index &x, std::int32_t z)
{
    Zelle &c = x.zellen[static_cast<std::size_t>(z)];
    if (c.teilung < 0) {
        c.teilung = static_cast<std::int32_t>(x.teilungen.size());
        x.teilungen.emplace_back();
    }
    Teilung &t = x.teilungen[static_cast<std::size_t>(c.teilung)];
    if (t.gueltig)
        return t;
    const std::size_t n = c.eintraege.size();
    const std::int32_t d = teilseite(n);
    t.seite = d;
    t.anfang.assign(static_cast<std::size_t>(d * d) + 1, 0);
    std::vector<std::uint32_t> &quadrat = x.teilquadrat;
    quadrat.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n)
            __builtin_prefetch(&linienpool[c.eintraege[i + 8]]);
        quadrat[i] = teilquadratvon(linienpool[c.eintraege[i]], c.stufe, c.cx, c.cy, d);
        ++t.anfang[quadrat[i] + 1];
    }
    for (std::size_t k = 1; k < t.anfang.size(); ++k)
        t.anfang[k] += t.anfang[k - 1];
    std::vector<std::int32_t> &ordnung = x.teilordnung;
    ordnung.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        ordnung[t.anfang[quadrat[i]]++] = c.eintraege[i];
    // The fill moved each start to the next square's.
    for (std::size_t k = t.anfang.size() - 1; k > 0; --k)
        t.anfang[k] = t.anfang[k - 1];
    t.anfang[0] = 0;
    t.kopien.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        c.eintraege[i] = ordnung[i];
        x.fach[static_cast<std::size_t>(ordnung[i])] = static_cast<std::int32_t>(i);
        const Raumkopie &k = x.kopien[static_cast<std::size_t>(ordnung[i])];
        t.kopien[i] = {k.strecke, k.position, ordnung[i]};
    }
    t.gueltig = true;
    c.anfang = t.anfang.data();
    c.kopien = t.kopien.data();
    c.stand = x.positionsstand;
    return t;
}

bool liniensammeln(Index &x, double xmin, double ymin, double xmax, double ymax,
                   Grossfeld<std::uint64_t> &aus, bool kopien, const Raumvortest *vortest)
{
    Wartend &w = x.wartend;
    if (w.durchsucht && wartendetrifft(x, xmin, ymin, xmax, ymax))
        wartendeeinordnen(x);
    aus.clear();
    if (!slotssammeln(x, x.zellen[kUnbegrenzt].eintraege, true, 0, 0, 0, 0, aus) ||
        !slotssammeln(x, x.zellen[kUnsicher].eintraege, true, 0, 0, 0, 0, aus))
        return false;
    if (!(xmin <= xmax && ymin <= ymax))
        return true;
    // The first box that meets the waiting lines reads their copies one by one, which costs a
    // fraction of filling their cells (the first picture of a view into the drawing); the next
    // one fills them.
    if (wartendetrifft(x, xmin, ymin, xmax, ymax)) {
        w.durchsucht = true;
        if (!wartendesammeln(x, xmin, ymin, xmax, ymax, aus, vortest))
            return false;
    }
    // The slots of every cell the box reaches, in one run: most cells hold only a few lines.
    std::vector<std::int32_t> &menge = x.kandidaten;
    menge.clear();
    // Nothing moves a division's copies until the query has read them.
    auto &teillaeufe = x.teillaeufe;
    teillaeufe.clear();
    // The part of a cell the box reads, from its record alone: none, all of it, or the squares
    // sx..ex by sy..ey of its division in d squares a side.
    struct Zellteil {
        enum Art : std::uint8_t { Keins, Ganz, Teil } art;
        std::uint8_t sx, ex, sy, ey;
        std::int32_t d;
    };
    const auto teilvon = [&](const Zelle &c) -> Zellteil {
        const std::size_t n = c.eintraege.size();
        // The box in units of the cell's size. Only a box of less than four cells a side (a
        // pick's, a snap's, at any zoom) reads part of a cell it covers partly: most of the cells
        // it meets are such, where a larger box's edges are too few to repay the division. The
        // units must be exact in the squares.
        const double eins = std::bit_cast<double>(static_cast<std::uint64_t>(1023 - c.stufe) << 52);
        const double qx0 = xmin * eins, qy0 = ymin * eins, qx1 = xmax * eins, qy1 = ymax * eins;
        if (n >= kTeilenab && qx1 - qx0 < 4 && qy1 - qy0 < 4 && std::fabs(qx0) < 0x1p40 &&
            std::fabs(qy0) < 0x1p40 && std::fabs(qx1) < 0x1p40 && std::fabs(qy1) < 0x1p40) {
            // A line's lower corner lies in its square, and the line reaches less than a quarter
            // of the cell beyond it: the box needs the squares from a quarter before it (a hair
            // more for the rounding) to its end.
            const std::int32_t d = teilseite(n);
            const double dd = d, viertel = dd / 4;
            const double lx0 = std::max(std::floor(qx0 * dd - viertel - 1e-6) - static_cast<double>(c.cx) * dd, 0.0);
            const double ly0 = std::max(std::floor(qy0 * dd - viertel - 1e-6) - static_cast<double>(c.cy) * dd, 0.0);
            const double lx1 = std::min(std::floor(qx1 * dd) - static_cast<double>(c.cx) * dd, dd - 1);
            const double ly1 = std::min(std::floor(qy1 * dd) - static_cast<double>(c.cy) * dd, dd - 1);
            if (lx0 > lx1 || ly0 > ly1)
                return {Zellteil::Keins, 0, 0, 0, 0, d};
            // All of it too, through its division: the copies beside the entries.
            return {Zellteil::Teil, static_cast<std::uint8_t>(lx0), static_cast<std::uint8_t>(lx1),
                    static_cast<std::uint8_t>(ly0), static_cast<std::uint8_t>(ly1), d};
        }
        return {Zellteil::Ganz, 0, 0, 0, 0, 0};
    };
    const auto dazu = [&](std::int32_t z, const Zellteil &t) {
        const Zelle &c = x.zellen[static_cast<std::size_t>(z)];
        const std::vector<std::int32_t> &e = c.eintraege;
        if (t.art == Zellteil::Keins)
            return;
        if (t.art == Zellteil::Ganz) {
            menge.insert(menge.end(), e.begin(), e.end());
            return;
        }
        const std::uint32_t *anfang = c.anfang ? c.anfang : teilen(x, z).anfang.data();
        Teilkopie *k = c.kopien;
        if (c.stand != x.positionsstand) {
            // Positions were written since: the cell's are taken again, once.
            for (std::size_t i = 0; i < e.size(); ++i)
                __builtin_prefetch(&x.kopien[static_cast<std::size_t>(e[i])].position);
            for (std::size_t i = 0; i < e.size(); ++i)
                k[i].position = x.kopien[static_cast<std::size_t>(e[i])].position;
            x.zellen[static_cast<std::size_t>(z)].stand = x.positionsstand;
        }
        // Whole rows are one run.
        const bool ganzezeilen = t.sx == 0 && t.ex + 1 == t.d;
        for (std::size_t ly = t.sy; ly <= t.ey; ++ly) {
            const std::size_t zeile = ly * static_cast<std::size_t>(t.d);
            const std::uint32_t von = anfang[zeile + t.sx];
            const std::uint32_t bis = ganzezeilen ? anfang[(t.ey + 1) * static_cast<std::size_t>(t.d)]
                                                  : anfang[zeile + t.ex + 1];
            if (von < bis)
                teillaeufe.emplace_back(k + von, k + bis);
            if (ganzezeilen)
                break;
        }
    };
    // The cells are gathered over all sizes first and read after: their records, entries and
    // divisions lie scattered, and loaded some cells ahead their waits overlap.
    std::vector<std::int32_t> &wahl = x.zellenwahl;
    wahl.clear();
    const auto merken = [&](std::int32_t z) {
        // Both ends: a record may straddle two lines.
        const Zelle *c = &x.zellen[static_cast<std::size_t>(z)];
        __builtin_prefetch(c);
        __builtin_prefetch(reinterpret_cast<const char *>(c + 1) - 1);
        wahl.push_back(z);
    };
    // The cells of each size the box reaches. A line's extent is less than a quarter of its
    // cell's size, so it reaches into the next cell by less than that: the cell before the box
    // is asked only when the box begins within that quarter (a hair more for the rounding of
    // the extent).
    struct Stufenbereich {
        int stufe;
        double ax, bx, ay, by;
    };
    std::array<Stufenbereich, kStufen> bereiche;
    std::size_t stufenzahl = 0;
    for (int stufe = kStufemin; stufe <= kStufemax; ++stufe) {
        const int k = stufe - kStufemin;
        if (x.stufenanzahl[k] == 0)
            continue;
        const double g = zellengroesse(stufe);
        const auto erste = [g](double v) {
            const double q = v / g;
            return std::fabs(q) < 0x1p40 ? std::floor(q - 0.2500001) : std::floor(q) - 1;
        };
        bereiche[stufenzahl++] = {stufe, erste(xmin), std::floor(xmax / g), erste(ymin), std::floor(ymax / g)};
        rasternachfuehren(x, k);
    }
    // A small box runs over the sizes twice: the first time only loads the rows of the grids
    // and the bits it will read, which lie far apart, so their waits overlap.
    for (int lauf = 0; lauf < 2; ++lauf)
    for (std::size_t b = 0; b < stufenzahl; ++b) {
        const auto [stufe, ax, bx, ay, by] = bereiche[b];
        const int k = stufe - kStufemin;
        const double abfragezellen = (bx - ax + 1) * (by - ay + 1);
        const bool vorlauf = lauf == 0;
        if (vorlauf && abfragezellen > 16)
            continue;
        Zellraster &r = x.raster[k];
        if (r.dicht) {
            // The box's cells within the grid, clipped in doubles so a vast box converts safely.
            const double x0 = static_cast<double>(r.x0), y0 = static_cast<double>(r.y0);
            const double lx = std::max(ax, x0), hx = std::min(bx, x0 + static_cast<double>(r.breite - 1));
            const double ly = std::max(ay, y0), hy = std::min(by, y0 + static_cast<double>(r.hoehe - 1));
            if (!(lx <= hx && ly <= hy))
                continue;
            const auto sx = static_cast<std::int64_t>(lx) - r.x0, ex = static_cast<std::int64_t>(hx) - r.x0;
            for (auto cy = static_cast<std::int64_t>(ly) - r.y0; cy <= static_cast<std::int64_t>(hy) - r.y0; ++cy) {
                const std::int32_t *zeile = r.zellen.data() + cy * r.breite;
                if (vorlauf) {
                    __builtin_prefetch(zeile + sx);
                    __builtin_prefetch(zeile + ex);
                    continue;
                }
                for (std::int64_t cx = sx; cx <= ex; ++cx)
                    if (zeile[cx] != kKeine)
                        merken(zeile[cx]);
            }
            continue;
        }
        if (abfragezellen >= static_cast<double>(r.orte.size())) {
            if (vorlauf)
                continue;
            // Few cells are read faster one by one; many are spanned so by large boxes only, which
            // cover most columns, and their copy would cost its room for nothing.
            if (r.orte.size() <= 64 || r.orte.size() > 4096) {
                for (const Zellort &o : r.orte)
                    if (o.cx >= ax && o.cx <= bx && o.cy >= ay && o.cy <= by)
                        merken(o.z);
                continue;
            }
            spaltennachfuehren(r);
            const auto von = std::lower_bound(r.nachspalte.begin(), r.nachspalte.end(), ax,
                                              [](const Zellort &o, double v) { return o.cx < v; });
            for (auto o = von; o != r.nachspalte.end() && o->cx <= bx; ++o)
                if (o->cy >= ay && o->cy <= by)
                    merken(o->z);
            continue;
        }
        // The box's cells within the extent of the bits, clipped in doubles first.
        const double x0 = static_cast<double>(r.x0), y0 = static_cast<double>(r.y0);
        const double lx = std::max(ax, x0), ly = std::max(ay, y0);
        const double hx = std::min(bx, x0 + static_cast<double>(r.blockbreite << r.schub) - 1);
        const double hy = std::min(by, y0 + static_cast<double>(r.blockhoehe << r.schub) - 1);
        if (!(lx <= hx && ly <= hy))
            continue;
        const std::int64_t sx = static_cast<std::int64_t>(lx) - r.x0, ex = static_cast<std::int64_t>(hx) - r.x0;
        const std::int64_t sy = static_cast<std::int64_t>(ly) - r.y0, ey = static_cast<std::int64_t>(hy) - r.y0;
        for (std::int64_t bly = sy >> r.schub; bly <= ey >> r.schub; ++bly)
            for (std::int64_t blx = sx >> r.schub; blx <= ex >> r.schub; ++blx) {
                const auto b = static_cast<std::size_t>(bly * r.blockbreite + blx);
                if (vorlauf) {
                    __builtin_prefetch(&r.bloecke[b / 64]);
                    continue;
                }
                if ((r.bloecke[b / 64] >> (b % 64) & 1) == 0)
                    continue;
                // The keys lie scattered in a large table: all of the block's are loaded
                // before the first is looked up, so their waits overlap.
                const std::int64_t unten = std::max(sy, bly << r.schub), oben = std::min(ey, ((bly + 1) << r.schub) - 1);
                const std::int64_t links = std::max(sx, blx << r.schub), rechts = std::min(ex, ((blx + 1) << r.schub) - 1);
                if ((oben - unten + 1) * (rechts - links + 1) <= 256)
                    for (std::int64_t cy = unten; cy <= oben; ++cy)
                        for (std::int64_t cx = links; cx <= rechts; ++cx)
                            x.schluessel.vorladen(schluesselvon(stufe, cx + r.x0, cy + r.y0));
                for (std::int64_t cy = unten; cy <= oben; ++cy)
                    for (std::int64_t cx = links; cx <= rechts; ++cx) {
                        const std::int32_t z = zellefinden(x, stufe, cx + r.x0, cy + r.y0);
                        if (z != kKeine)
                            merken(z);
                    }
            }
    }
    // Each cell's entries and the starts of its division some cells ahead, all at once: which
    // entries the box takes is known only from the starts, and loading them after those would
    // be one more wait in turn.
    constexpr std::size_t kVoraus = 8;
    std::array<Zellteil, kVoraus> teile;
    const auto vorladen = [&](std::size_t i) {
        const Zelle &c = x.zellen[static_cast<std::size_t>(wahl[i])];
        const Zellteil t = teile[i % kVoraus] = teilvon(c);
        const std::int32_t *e = c.eintraege.data();
        if (t.art != Zellteil::Teil) {
            __builtin_prefetch(e);
            return;
        }
        if (c.anfang) {
            __builtin_prefetch(c.anfang);
            __builtin_prefetch(c.anfang + 16);
        }
        // The rows' entries lie where their share of the cell's says, give or take a few.
        const auto n = static_cast<std::ptrdiff_t>(c.eintraege.size());
        const std::ptrdiff_t d = t.d;
        const std::ptrdiff_t von = std::max<std::ptrdiff_t>(n * t.sy / d - 8, 0);
        const std::ptrdiff_t bis = std::min<std::ptrdiff_t>(n * (t.ey + 1) / d + 8, n - 1);
        // A division's copies name their slots: the entries are read only to make it.
        if (c.kopien) {
            const char *k = reinterpret_cast<const char *>(c.kopien);
            constexpr std::ptrdiff_t g = sizeof(Teilkopie);
            for (std::ptrdiff_t b = von * g; b < (bis + 1) * g; b += 64)
                __builtin_prefetch(k + b);
            __builtin_prefetch(k + (bis + 1) * g - 1);
            return;
        }
        for (std::ptrdiff_t k = von; k < bis; k += 16)
            __builtin_prefetch(e + k);
        __builtin_prefetch(e + bis);
    };
    for (std::size_t i = 0; i < std::min(wahl.size(), kVoraus); ++i)
        vorladen(i);
    for (std::size_t i = 0; i < wahl.size(); ++i) {
        const Zellteil t = teile[i % kVoraus];
        if (i + kVoraus < wahl.size())
            vorladen(i + kVoraus);
        dazu(wahl[i], t);
    }
    return slotssammeln(x, menge, false, xmin, ymin, xmax, ymax, aus, kopien, vortest) &&
           teilesammeln(x, xmin, ymin, xmax, ymax, aus, kopien, vortest);
}

// Sorts (position, slot) by position.
void nachposition(Grossfeld<std::uint64_t> &v, Grossfeld<std::uint64_t> &hilf)
{
    if (v.size() < 32) {
        std::sort(v.begin(), v.end());
        return;
    }
    // A pick's answer of a few dozen: each goes to the place its position's rank says, counted
    // against all the others without a branch. Equal positions (stale entries) would share a
    // place and leave the next one zero, which no pair is: the result must rise strictly.
    constexpr std::size_t kRangbis = 96;
    if (v.size() <= kRangbis) {
        const std::size_t n = v.size();
        std::array<std::uint32_t, kRangbis> p;
        for (std::size_t i = 0; i < n; ++i)
            p[i] = static_cast<std::uint32_t>(v[i] >> 32);
        hilf.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t rang = 0;
            for (std::size_t j = 0; j < n; ++j)
                rang += p[j] < p[i] ? 1u : 0u;
            hilf[rang] = v[i];
        }
        bool steigt = true;
        for (std::size_t i = 1; i < n; ++i)
            steigt &= hilf[i - 1] < hilf[i];
        if (steigt) {
            v.swap(hilf);
            return;
        }
    }
    nachoberenbits(v, hilf, 32 - __builtin_clz(static_cast<unsigned>(std::max(listenende, 1))), v.size() < 2048 ? 8 : 11);
}

// The positions up to bis in ascending order with their slots, each checked against the list in
// that order (so the list is read front to back); false on a slot that no longer matches its
// entry.
bool pruefen(Index &x, Grossfeld<std::uint64_t> &paare, std::int32_t bis,
             std::vector<std::int32_t> &aus, std::vector<std::int32_t> &slotsaus)
{
    // A small answer's entries in the list, loaded before the sort.
    if (paare.size() <= 256)
        for (const std::uint64_t a : paare) {
            const auto p = static_cast<std::size_t>(a >> 32);
            __builtin_prefetch(&objekttypen[p]);
            __builtin_prefetch(&poolindizes[p]);
            // What the callers' selectability tests read next, and the mark a pick turns.
            __builtin_prefetch(&erzeugungsschritte[p]);
            __builtin_prefetch(&sperrmarken[p]);
            // Only the best hit's mark is read: of a larger answer, loading every one would
            // hold up the loads the walk waits for.
            if (paare.size() <= 16)
                __builtin_prefetch(&markierungen[p]);
        }
    nachposition(paare, x.paarhilfe);
    aus.clear();
    slotsaus.clear();
    for (const std::uint64_t a : paare) {
        const auto p = static_cast<std::int32_t>(a >> 32);
        const auto s = static_cast<std::int32_t>(a & 0xFFFFFFFFU);
        if (!stimmt(p, s)) {
            x.verdacht = s;
            return false;
        }
        if (p <= bis) {
            aus.push_back(p);
            slotsaus.push_back(s);
        }
    }
    return true;
}

void beschraenkt(const std::vector<std::int32_t> &v, std::int32_t bis, std::vector<std::int32_t> &aus)
{
    aus.insert(aus.end(), v.begin(), std::upper_bound(v.begin(), v.end(), bis));
}

// The extent of the lines in the grid and of those waiting for it, measured again: their float
// copies in one pass over the slots (on one thread: helpers cost more to start than they save
// here); a copy's lower end is the float at or below the line's, so the line's own lowest
// value is among those whose copy reaches the lowest float (and so for the other three sides),
// and only their records are read.
void ausdehnungmessen(Index &x)
{
    if (!x.ausdehnungoffen)
        return;
    constexpr float kUnendlich = std::numeric_limits<float>::infinity();
    float f[4] = {kUnendlich, kUnendlich, kUnendlich, kUnendlich};
    std::vector<std::int32_t> amrand[4]; // the slots reaching f[i]
    const std::size_t n = std::min(x.zelle.size(), static_cast<std::size_t>(std::max(linienpool.kapazitaet(), 0)) + 1);
    for (std::size_t s = 0; s < n; ++s) {
        const std::int32_t z = x.zelle[s];
        if (z <= kUnsicher && z != kNeu)
            continue;
        const Raumstrecke &k = x.kopien[s].strecke;
        // Negated maxima: each side is a minimum.
        const float w[4] = {std::min(k.x1, k.x2), std::min(k.y1, k.y2), -std::max(k.x1, k.x2), -std::max(k.y1, k.y2)};
        for (int i = 0; i < 4; ++i) {
            if (!(w[i] <= f[i]))
                continue;
            if (w[i] < f[i]) {
                f[i] = w[i];
                amrand[i].clear();
            }
            amrand[i].push_back(static_cast<std::int32_t>(s));
        }
    }
    Ausdehnung a;
    for (const std::int32_t s : amrand[0])
        a.xmin = std::min({a.xmin, linienpool[s].x1, linienpool[s].x2});
    for (const std::int32_t s : amrand[1])
        a.ymin = std::min({a.ymin, linienpool[s].y1, linienpool[s].y2});
    for (const std::int32_t s : amrand[2])
        a.xmax = std::max({a.xmax, linienpool[s].x1, linienpool[s].x2});
    for (const std::int32_t s : amrand[3])
        a.ymax = std::max({a.ymax, linienpool[s].y1, linienpool[s].y2});
    x.ausdehnung = a;
    x.ausdehnungoffen = false;
}

} // namespace

void raumindexab(std::int32_t ab)
{
    Index &x = ix();
    x.ab = std::min(x.ab, std::max<std::int32_t>(ab, 1));
    x.verschobenab = std::min(x.verschobenab, x.ab);
    // Counts changed with this report are expected.
    x.gesehenanzahl = objektanzahl;
    x.gesehenende = listenende;
}

namespace {

void linieaendern(Index &x, std::int32_t p)
{
    if (p < 1 || p > listenende)
        return;
    const std::uint8_t t = objekttypen[static_cast<std::size_t>(p)];
    // A wall reference line is a line record kept with the other objects.
    if (t == otWandachse)
        raumindexobjekt(p);
    else if (istlinientyp(t))
        vormerken(x, poolindizes[static_cast<std::size_t>(p)]);
}

} // namespace

void raumindexlinie(std::int32_t p) { linieaendern(ix(), p); }

void raumindexlinien(const std::int32_t *positionen, std::size_t n)
{
    Index &x = ix();
    for (std::size_t i = 0; i < n; ++i)
        linieaendern(x, positionen[i]);
}

bool raumindexlinienzumelden(const std::int32_t *positionen, std::size_t n)
{
    const Index &x = ix();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t p = positionen[i];
        if (p < 1 || p > listenende)
            continue;
        const std::uint8_t t = objekttypen[static_cast<std::size_t>(p)];
        if (t == otWandachse || (istlinientyp(t) && vorzumerken(x, poolindizes[static_cast<std::size_t>(p)])))
            return true;
    }
    return false;
}

void raumindexobjekt(std::int32_t p)
{
    if (p < 1 || p > listenende)
        return;
    const std::uint8_t t = objekttypen[static_cast<std::size_t>(p)];
    if (istlinientyp(t)) {
        vormerken(ix(), poolindizes[static_cast<std::size_t>(p)]);
        return;
    }
    Index &x = ix();
    // Entries from x.ab on are read whole by the next query.
    if (p >= x.ab)
        return;
    const std::int64_t i = resteintrag(x.restindex, p);
    if (i >= 0)
        x.restindex.geaendert.push_back(static_cast<std::uint32_t>(i));
}

void raumindexliniefrei(std::int32_t slot)
{
    Index &x = ix();
    if (slot < 1 || static_cast<std::size_t>(slot) >= x.zelle.size())
        return;
    herausnehmen(x, slot);
}

namespace {
// After a reading: its first picture may walk the list, and the next idle time takes it in.
bool nachdemlesen = false, einnehmen = false;
} // namespace

void raumindexleeren()
{
    // An empty index has no reading left to take in.
    nachdemlesen = einnehmen = false;
    Index &x = ix();
    x = Index{};
    x.zellen.resize(2);
    x.gesehenanzahl = objektanzahl;
    x.gesehenende = listenende;
}

namespace {

// Whether n lines are so large a part of the grid that passes over all of it beat moving each.
bool vieleimraster(const Index &x, std::size_t n)
{
    if (n < 4096)
        return false;
    std::int64_t alle = static_cast<std::int64_t>(x.zellen[kUnbegrenzt].eintraege.size() + x.zellen[kUnsicher].eintraege.size());
    for (const std::int64_t a : x.stufenanzahl)
        alle += a;
    return static_cast<std::int64_t>(n) * 8 >= alle;
}

// Takes many lines out of their cells in one pass over the grid, which costs less than taking
// each out of its cell when they are a large part of it. With imraster, those that were in a
// cell are left there in their order (it may be the list itself).
void vieleherausnehmen(Index &x, const std::vector<std::int32_t> &liste, std::vector<std::int32_t> *imraster = nullptr)
{
    constexpr std::int32_t kRausWartend = -4;
    // Lines still waiting for their cells (the copies a snapshot just made) wait on, unless one
    // of them is to come out. When all of them come out (a large paste undone and dropped
    // before a tick filled its cells), the batch goes without being binned first.
    Wartend &w = x.wartend;
    std::size_t wartende = 0;
    // With no batch waiting, a line still marked as new is left over from a binning that
    // failed, which the pass below takes as in no cell either way.
    for (std::size_t k = 0; w.gitter > 0 && k < liste.size(); ++k)
        if (std::int32_t &z = x.zelle[static_cast<std::size_t>(liste[k])]; z == kNeu) {
            z = kRausWartend;
            ++wartende;
        }
    bool alle = wartende >= w.gitter;
    for (std::size_t i = 0; alle && i < w.rang.size(); ++i)
        alle = w.rang[i] == kOhnerang || x.zelle[static_cast<std::size_t>(w.slot(i))] == kRausWartend;
    if (wartende > 0 && w.gitter > 0 && alle) {
        const Ausdehnung &a = x.ausdehnung, &b = w.ausdehnung;
        // Strictly inside, the batch set no bound of the extent.
        if (!(b.xmin > a.xmin && b.ymin > a.ymin && b.xmax < a.xmax && b.ymax < a.ymax))
            x.ausdehnungoffen = true;
        w = Wartend{};
    } else if (wartende > 0 && w.gitter > 0) {
        for (const std::int32_t s : liste)
            if (std::int32_t &z = x.zelle[static_cast<std::size_t>(s)]; z == kRausWartend)
                z = kNeu;
        wartendeeinordnen(x);
    }
    std::size_t n = 0;
    // Only the cells they leave are gone through: those of an undone move are mostly one.
    std::vector<std::uint8_t> &betroffen = x.betroffen;
    betroffen.assign(x.zellen.size(), 0);
    // The lines coming out as bits, which stay in a near cache where the slots' cell numbers
    // would not; a kept line moves, and its place is written, only behind the first gap (the
    // lines a paste added to a cell come after those it held).
    std::vector<std::uint64_t> raus((x.zelle.size() + 63) / 64, 0);
    // Of the unsettled lines, often all come out (the lines of an undone move).
    std::size_t unsicherraus = 0;
    // Held in locals: to the compiler a byte stored may be any of these.
    std::int32_t *const zelle = x.zelle.data();
    std::uint16_t *const klasse = x.klasse.data();
    std::uint8_t *const betr = betroffen.data();
    std::uint64_t *const bits = raus.data();
    std::int32_t *const aus = imraster ? imraster->data() : nullptr;
    bool offen = false;
    for (const std::int32_t s : liste) {
        std::int32_t &z = zelle[static_cast<std::size_t>(s)];
        if (z == kKeine)
            continue;
        klasse[static_cast<std::size_t>(s)] = 0;
        // Out with its batch, or left over from a binning that failed: in no cell.
        if (z == kNeu || z == kRausWartend) {
            z = kKeine;
            continue;
        }
        betr[static_cast<std::size_t>(z)] = 1;
        offen |= z > kUnsicher;
        unsicherraus += z == kUnsicher ? 1 : 0;
        z = kKeine;
        bits[static_cast<std::size_t>(s) >> 6] |= std::uint64_t{1} << (s & 63);
        if (aus)
            aus[n++] = s;
    }
    if (offen)
        x.ausdehnungoffen = true;
    if (imraster)
        imraster->resize(n);
    for (std::size_t z = 0; z < x.zellen.size(); ++z) {
        if (!betroffen[z])
            continue;
        Zelle &c = x.zellen[z];
        zelleaendern(x, c);
        if (z == static_cast<std::size_t>(kUnsicher) && unsicherraus == c.eintraege.size()) {
            c.eintraege.clear();
            continue;
        }
        std::size_t bleibt = 0;
        for (std::size_t k = 0; k < c.eintraege.size(); ++k) {
            const std::int32_t s = c.eintraege[k];
            if (raus[static_cast<std::size_t>(s) >> 6] >> (s & 63) & 1)
                continue;
            if (bleibt != k) {
                x.fach[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(bleibt);
                c.eintraege[bleibt] = s;
            }
            ++bleibt;
        }
        if (z > static_cast<std::size_t>(kUnsicher))
            x.stufenanzahl[c.stufe - kStufemin] -= static_cast<std::int64_t>(c.eintraege.size() - bleibt);
        c.eintraege.resize(bleibt);
    }
}

} // namespace

void raumindexlinienfrei(const std::vector<std::int32_t> &slotliste)
{
    Index &x = ix();
    const auto gilt = [&x](std::int32_t s) { return s >= 1 && static_cast<std::size_t>(s) < x.zelle.size(); };
    // The caller frees the same list from its pool: a copy only when a slot is outside.
    std::vector<std::int32_t> gefiltert;
    const std::vector<std::int32_t> *liste = &slotliste;
    if (!std::all_of(slotliste.begin(), slotliste.end(), gilt)) {
        std::copy_if(slotliste.begin(), slotliste.end(), std::back_inserter(gefiltert), gilt);
        liste = &gefiltert;
    }
    if (vieleimraster(x, liste->size()))
        vieleherausnehmen(x, *liste);
    else
        for (const std::int32_t s : *liste)
            herausnehmen(x, s);
}

void raumindexkopien(const std::vector<std::pair<std::int32_t, std::int32_t>> &paare)
{
    Index &x = ix();
    std::int32_t hoechster = 0;
    for (const auto &[alt, neu] : paare)
        hoechster = std::max({hoechster, alt, neu});
    slotplatz(x, hoechster);
    // The cell of the original whose entry the copy takes, or kKeine: a copy of a line waiting,
    // unsettled or in no cell is found by the next walk as before.
    const auto zellevon = [&x](std::int32_t alt, std::int32_t neu) {
        if (alt < 1 || neu < 1 || x.zelle[static_cast<std::size_t>(neu)] != kKeine
            || x.vorgemerkt[static_cast<std::size_t>(alt)] != 0)
            return kKeine;
        const std::int32_t z = x.zelle[static_cast<std::size_t>(alt)];
        return z < 0 || z == kUnsicher ? kKeine : z;
    };
    // The originals of a large snapshot lie in cells all over the index: their entries are
    // rewritten a block of neighbouring cells at a time, so the writes stay in the cache.
    struct Umschrieb {
        std::int32_t zelle, fach, neu;
    };
    int schub = 0;
    while ((x.zellen.size() >> schub) > 4096)
        ++schub;
    std::vector<std::size_t> anfang((x.zellen.size() >> schub) + 2, 0);
    for (const auto &[alt, neu] : paare)
        if (const std::int32_t z = zellevon(alt, neu); z != kKeine)
            ++anfang[(static_cast<std::size_t>(z) >> schub) + 1];
    for (std::size_t k = 1; k < anfang.size(); ++k)
        anfang[k] += anfang[k - 1];
    std::vector<Umschrieb> umschriebe(anfang.back());
    for (const auto &[alt, neu] : paare)
        if (const std::int32_t z = zellevon(alt, neu); z != kKeine)
            umschriebe[anfang[static_cast<std::size_t>(z) >> schub]++] = {z, x.fach[static_cast<std::size_t>(alt)], neu};
    for (const Umschrieb &u : umschriebe) {
        Zelle &c = x.zellen[static_cast<std::size_t>(u.zelle)];
        zelleaendern(x, c);
        c.eintraege[static_cast<std::size_t>(u.fach)] = u.neu;
    }
    for (const auto &[alt, neu] : paare) {
        if (zellevon(alt, neu) == kKeine)
            continue;
        const auto a = static_cast<std::size_t>(alt), n = static_cast<std::size_t>(neu);
        x.zelle[n] = x.zelle[a];
        x.fach[n] = x.fach[a];
        x.klasse[n] = x.klasse[a];
        x.kopien[n].strecke = x.kopien[a].strecke;
        x.zelle[a] = kKeine;
        x.klasse[a] = 0;
        hinein(x, alt, kUnsicher);
    }
}

void raumindexneuunsicher(const std::vector<std::int32_t> &neue)
{
    if (neue.empty())
        return;
    Index &x = ix();
    slotplatz(x, *std::max_element(neue.begin(), neue.end()));
    // Fresh records are in no cell: each goes straight to the end of the unsettled ones.
    zelleaendern(x, x.zellen[kUnsicher]);
    x.zellen[kUnsicher].eintraege.reserve(x.zellen[kUnsicher].eintraege.size() + neue.size());
    for (const std::int32_t s : neue) {
        if (s < 1)
            continue;
        const auto i = static_cast<std::size_t>(s);
        if (x.zelle[i] != kKeine)
            herausnehmen(x, s);
        // Read again: taking a line out may bin the waiting ones, which can add cells.
        std::vector<std::int32_t> &u = x.zellen[kUnsicher].eintraege;
        x.klasse[i] = 0;
        x.zelle[i] = kUnsicher;
        x.fach[i] = static_cast<std::int32_t>(u.size());
        u.push_back(s);
    }
}

void raumindexunsicher(bool neueslots)
{
    Index &x = ix();
    positionennachfuehren(x);
    std::vector<std::int32_t> &gewaehlt = x.scratch;
    gewaehlt.clear();
    for (std::int32_t p = 1; p <= objektanzahl && !neueslots; ++p) {
        if (markierungen[static_cast<std::size_t>(p)] != 1 ||
            !istlinientyp(objekttypen[static_cast<std::size_t>(p)]))
            continue;
        const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
        // one unsettled already stays so
        if (s < 1 || static_cast<std::size_t>(s) >= x.zelle.size() ||
            x.zelle[static_cast<std::size_t>(s)] == kKeine || x.zelle[static_cast<std::size_t>(s)] == kUnsicher)
            continue;
        gewaehlt.push_back(s);
    }
    if (vieleimraster(x, gewaehlt.size()))
        vieleherausnehmen(x, gewaehlt, &gewaehlt);
    else
        for (const std::int32_t s : gewaehlt)
            herausnehmen(x, s);
    for (const std::int32_t s : gewaehlt)
        hinein(x, s, kUnsicher);
    // The other selected objects are part of every answer until the next step, as the lines.
    Restindex &r = x.restindex;
    for (std::size_t i = 0; i < r.positionen.size(); ++i)
        if (r.positionen[i] <= objektanzahl && markierungen[static_cast<std::size_t>(r.positionen[i])] == 1)
            restausserhalb(r, i, 2);
}

void raumindexfestigen()
{
    Index &x = ix();
    Restindex &r = x.restindex;
    for (const std::uint32_t i : r.ausserhalb)
        if (r.art[i] == 2) {
            // Read again at the next query; one without an extent stays in every answer.
            r.art[i] = 1;
            r.geaendert.push_back(i);
        }
    std::vector<std::int32_t> &u = x.zellen[kUnsicher].eintraege;
    if (u.empty())
        return;
    if (vieleimraster(x, u.size())) {
        // Binned again in one go, sorted by cell, as a drawing read.
        Grossfeld<std::int32_t> &neu = x.neu;
        neu.clear();
        neu.reserve(u.size());
        for (const std::int32_t s : u) {
            x.klasse[static_cast<std::size_t>(s)] = 0;
            const bool da = linienpool.belegt(s);
            x.zelle[static_cast<std::size_t>(s)] = da ? kNeu : kKeine;
            if (da)
                neu.push_back(s);
        }
        u.clear();
        mehrereeinordnen(x, neu);
        neu.clear();
        return;
    }
    x.scratch.assign(u.begin(), u.end());
    for (const std::int32_t s : x.scratch) {
        herausnehmen(x, s);
        if (linienpool.belegt(s))
            hinein(x, s, zellefuer(x, s));
    }
}

bool raumindexaus = false;

bool raumindexbereit() { return !raumindexaus && zusatzinformationen == 0; }

bool raumindexabfragen(double xmin, double ymin, double xmax, double ymax, std::int32_t bis,
                       bool mitrest, bool mitmarken, std::vector<std::int32_t> &positionen,
                       std::vector<std::int32_t> *slotliste, bool restnachausdehnung, double textzoom,
                       int einheitszeichen, Raumindexinnen *innen, bool nachkopien,
                       const Raumvortest *vortest)
{
    positionen.clear();
    if (innen) {
        innen->positionen.clear();
        innen->boxen.clear();
    }
    if (slotliste)
        slotliste->clear();
    if (!raumindexbereit())
        return false;
    Index &x = ix();
    bis = std::min(bis, listenende);
    nachfuehren(x);
    std::vector<std::int32_t> &linien = x.scratch, &linienslots = x.scratchslots;
    for (int versuch = 0; !liniensammeln(x, xmin, ymin, xmax, ymax, x.paare, nachkopien, vortest) ||
                          !pruefen(x, x.paare, bis, linien, linienslots);
         ++versuch) {
        if (versuch == 8)
            return false;
        // A list change went unreported: map every position again; a slot that still does not
        // match its entry holds no line of the list any more.
        x.ab = 1;
        x.verschobenab = 1;
        nachfuehren(x);
        const std::int32_t s = x.verdacht;
        if (!stimmt(x.kopien[static_cast<std::size_t>(s)].position, s))
            herausnehmen(x, s);
    }
    const auto nurlinien = [&] {
        positionen.swap(linien);
        if (slotliste)
            slotliste->swap(linienslots);
        return true;
    };
    if (!mitrest && !mitmarken)
        return nurlinien();
    // The other objects: those without a kept extent, and those whose extent meets the box.
    std::vector<std::int32_t> &restliste = x.restliste;
    if (mitrest) {
        std::vector<std::int32_t> &getroffen = x.restindex.treffer;
        if (restnachausdehnung) {
            restsammeln(x.restindex, xmin, ymin, xmax, ymax, bis, textzoom, einheitszeichen, getroffen,
                        innen);
        } else {
            getroffen.clear();
            beschraenkt(x.restindex.positionen, bis, getroffen);
        }
        const auto r = std::upper_bound(x.rest.begin(), x.rest.end(), bis);
        restliste.resize(static_cast<std::size_t>(r - x.rest.begin()) + getroffen.size());
        std::merge(x.rest.begin(), r, getroffen.begin(), getroffen.end(), restliste.begin());
    }
    std::vector<std::int32_t> &andere = positionen;
    if (mitrest && mitmarken) {
        const auto m = std::upper_bound(x.marken.begin(), x.marken.end(), bis);
        andere.resize(restliste.size() + static_cast<std::size_t>(m - x.marken.begin()));
        std::merge(restliste.begin(), restliste.end(), x.marken.begin(), m, andere.begin());
    } else if (mitrest) {
        andere.assign(restliste.begin(), restliste.end());
    } else {
        beschraenkt(x.marken, bis, andere);
    }
    if (andere.empty())
        return nurlinien();
    // Kept between queries: a large answer would otherwise be a fresh block of memory each time.
    std::vector<std::int32_t> &zusammen = x.zusammen;
    zusammen.resize(linien.size() + andere.size());
    if (!slotliste) {
        std::merge(linien.begin(), linien.end(), andere.begin(), andere.end(), zusammen.begin());
    } else {
        // The lines and the others hold no position in common.
        slotliste->resize(zusammen.size());
        std::size_t i = 0, j = 0;
        for (std::size_t k = 0; k < zusammen.size(); ++k) {
            const bool linie = j == andere.size() || (i < linien.size() && linien[i] < andere[j]);
            zusammen[k] = linie ? linien[i] : andere[j];
            (*slotliste)[k] = linie ? linienslots[i++] : (++j, 0);
        }
    }
    positionen.swap(zusammen);
    return true;
}

std::int32_t raumindexverschobenab()
{
    Index &x = ix();
    positionennachfuehren(x);
    const std::int32_t ab = x.verschobenab;
    x.verschobenab = INT32_MAX;
    return ab;
}

const std::vector<std::int32_t> &raumindexgruppenmarken(bool aufstand)
{
    Index &x = ix();
    if (aufstand)
        nachfuehren(x);
    return x.marken;
}

bool raumindexgesamtausdehnung(double &xmin, double &ymin, double &xmax, double &ymax)
{
    Index &x = ix();
    nachfuehren(x);
    ausdehnungmessen(x);
    xmin = x.ausdehnung.xmin;
    ymin = x.ausdehnung.ymin;
    xmax = x.ausdehnung.xmax;
    ymax = x.ausdehnung.ymax;
    return !x.zellen[kUnbegrenzt].eintraege.empty() || !x.zellen[kUnsicher].eintraege.empty();
}

void raumindexgelesen() { nachdemlesen = einnehmen = true; }

bool raumindexnachdemlesen() { return nachdemlesen; }

void raumindexerstesbild() { nachdemlesen = false; }

void raumindexvollenden()
{
    Index &x = ix();
    if (einnehmen) {
        nachdemlesen = einnehmen = false;
        nachfuehren(x);
    }
    wartendeeinordnen(x);
}

bool raumindexwartet() { return ix().wartend.gitter > 0; }

std::size_t raumindexueberall()
{
    const Index &x = ix();
    return x.zellen[kUnbegrenzt].eintraege.size() + x.zellen[kUnsicher].eintraege.size();
}

std::int32_t raumindexausstehend()
{
    const Index &x = ix();
    if (objektanzahl != x.gesehenanzahl || listenende != x.gesehenende)
        return std::max<std::int32_t>(listenende, 0);
    return std::max<std::int32_t>(listenende - std::max<std::int32_t>(x.ab, 1) + 1, 0);
}

bool raumindexlinien(Raumlinien &aus)
{
    aus = Raumlinien{};
    if (!raumindexbereit())
        return false;
    Index &x = ix();
    nachfuehren(x);
    aus.kopien = x.kopien.data();
    aus.klassen = x.klasse.data();
    aus.slotanzahl = static_cast<std::int32_t>(x.klasse.size());
    aus.klassendaten = x.klassen.data();
    aus.klassenanzahl = static_cast<std::uint32_t>(x.klassen.size());
    return true;
}

bool raumindexpruefen()
{
    Index &x = ix();
    nachfuehren(x);
    wartendeeinordnen(x);
    std::vector<std::int32_t> rest, marken;
    for (std::int32_t p = 1; p <= listenende; ++p) {
        const std::uint8_t t = objekttypen[static_cast<std::size_t>(p)];
        if (t == otGruppenanfang || t == otGruppenende) {
            marken.push_back(p);
            continue;
        }
        if (!istlinientyp(t)) {
            // An object with an extent is kept with it, unless it is part of every answer.
            Restbox b{};
            Textreichweite t;
            const std::int64_t i = resteintrag(x.restindex, p);
            if (!restausdehnung(p, b, t)) {
                if (i >= 0 && x.restindex.art[static_cast<std::size_t>(i)] != 2)
                    return false;
                if (i < 0)
                    rest.push_back(p);
                continue;
            }
            if (i < 0) {
                rest.push_back(p);
                continue;
            }
            const Restbox &a = x.restindex.boxen[static_cast<std::size_t>(i)];
            if (x.restindex.art[static_cast<std::size_t>(i)] != 2 &&
                (a.xmin != b.xmin || a.ymin != b.ymin || a.xmax != b.xmax || a.ymax != b.ymax ||
                 !(x.restindex.reichweite[static_cast<std::size_t>(i)] == t) || t.pixel > x.restindex.hoechstens.pixel ||
                 t.hoehe > x.restindex.hoechstens.hoehe))
                return false;
            continue;
        }
        const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
        if (s < 1 || !linienpool.belegt(s))
            continue;
        if (static_cast<std::size_t>(s) >= x.zelle.size())
            return false;
        const std::int32_t z = x.zelle[static_cast<std::size_t>(s)];
        if (z == kKeine || x.kopien[static_cast<std::size_t>(s)].position != p)
            return false;
        if (z == kUnsicher)
            continue;
        const std::uint32_t klasse = x.klasse[static_cast<std::size_t>(s)];
        if (z == kUnsicher) {
            if (klasse != 0)
                return false;
            continue;
        }
        Ausdehnung probe;
        std::uint64_t k = 0;
        Raumstrecke b;
        const tliniendaten &d = linienpool[s];
        if (!schluesselfuer(probe, d, k, b)) {
            if (z != kUnbegrenzt || klasse != 0)
                return false;
            continue;
        }
        const Raumstrecke &a = x.kopien[static_cast<std::size_t>(s)].strecke;
        const Zelle &c = x.zellen[static_cast<std::size_t>(z)];
        if (z <= kUnsicher || schluesselvon(c.stufe, c.cx, c.cy) != k || a.x1 != b.x1 || a.y1 != b.y1 ||
            a.x2 != b.x2 || a.y2 != b.y2)
            return false;
        // The class, when kept, holds exactly the record's attributes.
        if (klasse >= x.klassen.size()
            || (klasse != 0 && !(merkmalevon(x.klassen[klasse]) == merkmalevon(d))))
            return false;
    }
    if (rest != x.rest || marken != x.marken)
        return false;
    // Every cell's entries point back at it, each grid cell is found by its key and listed
    // once at its level, and the levels count their entries.
    std::vector<std::int64_t> anzahl(kStufen, 0);
    std::vector<std::uint8_t> gelistet(x.zellen.size(), 0);
    for (int k = 0; k < kStufen; ++k)
        for (const std::int32_t z : x.stufenzellen[k]) {
            if (z <= kUnsicher || static_cast<std::size_t>(z) >= x.zellen.size() || gelistet[static_cast<std::size_t>(z)]++ != 0
                || x.zellen[static_cast<std::size_t>(z)].stufe != k + kStufemin)
                return false;
        }
    for (std::size_t z = 0; z < x.zellen.size(); ++z) {
        const Zelle &c = x.zellen[z];
        if (z > kUnsicher && (gelistet[z] != 1 || x.schluessel.finden(schluesselvon(c.stufe, c.cx, c.cy)) != static_cast<std::int32_t>(z)))
            return false;
        for (std::size_t f = 0; f < c.eintraege.size(); ++f) {
            const auto s = static_cast<std::size_t>(c.eintraege[f]);
            if (s >= x.zelle.size() || x.zelle[s] != static_cast<std::int32_t>(z) || x.fach[s] != static_cast<std::int32_t>(f))
                return false;
        }
        if (z > kUnsicher)
            anzahl[static_cast<std::size_t>(c.stufe - kStufemin)] += static_cast<std::int64_t>(c.eintraege.size());
        // A division that holds has each entry in the square of its lower corner.
        const bool geteilt = c.teilung >= 0 && x.teilungen[static_cast<std::size_t>(c.teilung)].gueltig;
        if (c.anfang != (geteilt ? x.teilungen[static_cast<std::size_t>(c.teilung)].anfang.data() : nullptr))
            return false;
        if (geteilt) {
            const Teilung &t = x.teilungen[static_cast<std::size_t>(c.teilung)];
            if (z <= kUnsicher || t.anfang.size() != static_cast<std::size_t>(t.seite * t.seite) + 1 ||
                t.anfang.back() != c.eintraege.size() || t.seite != teilseite(c.eintraege.size()))
                return false;
            for (std::size_t q = 0; q + 1 < t.anfang.size(); ++q)
                for (std::uint32_t i = t.anfang[q]; i < t.anfang[q + 1]; ++i)
                    if (teilquadratvon(linienpool[c.eintraege[i]], c.stufe, c.cx, c.cy, t.seite) != q)
                        return false;
            // Its copies are the slots', and so are its positions while they hold.
            if (c.kopien != t.kopien.data() || t.kopien.size() != c.eintraege.size())
                return false;
            for (std::size_t i = 0; i < c.eintraege.size(); ++i) {
                const Raumkopie &k = x.kopien[static_cast<std::size_t>(c.eintraege[i])];
                if (t.kopien[i].slot != c.eintraege[i] ||
                    std::memcmp(&t.kopien[i].strecke, &k.strecke, sizeof(Raumstrecke)) != 0 ||
                    (c.stand == x.positionsstand && t.kopien[i].position != k.position))
                    return false;
            }
        } else if (c.kopien) {
            return false;
        }
    }
    return x.schluessel.size() + 2 == x.zellen.size() && std::equal(anzahl.begin(), anzahl.end(), x.stufenanzahl);
}
