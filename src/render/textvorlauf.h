#pragma once
// The strokes a text too small for letters is drawn as (textzeichnen's substitute: one for each
// run of one style in each line), those of a dimension drawn as one-pixel strokes alone and the
// chord ends of a small thin arc or the points of a thin polygon outline, found from the record
// alone. In a large render they are found ahead of the walk on helper
// threads, block by block of the walk's positions, while the walk draws in order.
#include <QPoint>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/leinwand.h"
#include "platform/textmetrik.h"

struct Tfliestextdaten;
struct tmessdaten;
struct tbogendaten;
struct Tpolygondaten;

// The view the strokes are found for: canvas = (drawing − offset) ÷ zoom, and the clip box.
struct Textansicht {
    double vx, vy, zoom;
    double links, oben, rechts, unten;
    double px(double x) const { return (x - vx) / zoom; }
    double py(double y) const { return (y - vy) / zoom; }
};

// What the record says of a text on the lean path.
struct Textzuege {
    // Small, without shadow or gradient letters, left-aligned, no project data or carriage
    // return: drawn as strokes.
    bool schlank = false;
    // Its frame meets the clip box.
    bool sichtbar = false;
    std::uint8_t ebene = 1, folie = 1;
    // The record's two colours, as getzweifarben reads them.
    std::int32_t farben[2] = {};
    // Its strokes, from and to, in the stroke list; those of no length are left out.
    std::uint32_t anfang = 0, anzahl = 0;
};

// Measures the strokes in the text's face at 20 pixels (15 raised or lowered), kept for the last
// face. One for each thread; eigen: with caches of its own, else the drawing thread's.
class Textmesser {
public:
    explicit Textmesser(bool eigen);
    int breite(const QString &font, std::uint8_t stil, const QString &stueck);
    // Cosine and sine of the angle, then of the angle plus 90°: a drawing's texts share a few.
    const double *winkel(float w);

private:
    std::unique_ptr<zd::textmetrik::Breitenmesser> m_messer;
    QString m_font;
    bool m_fontgueltig = false;
    std::optional<zd::Schrift> m_schriften[256];
    float m_winkel = 0;
    bool m_winkelgueltig = false;
    double m_winkelwerte[4] = {};
};

void textzuegefinden(const Textansicht &a, const Tfliestextdaten &d, Textmesser &m, Textzuege &z,
                     std::vector<QPoint> &striche);

// What the record says of a dimension on the lean path.
struct Masszuege {
    // One-pixel strokes alone at this zoom (zd::bemassung::schlicht).
    bool schlicht = false;
    // Its dimension line or the position of its line meets the clip box.
    bool sichtbar = false;
    std::uint8_t ebene = 1, folie = 1;
    // The dimension line's pen (its sign dropped) and the terminators' pen.
    std::uint8_t stift = 0, begrenzungsstift = 0;
    std::int32_t farbe = 0;
    // Where the strokes leave the canvas's position, if they set it.
    bool ortgesetzt = false;
    QPoint ort;
    // Its strokes of some length, from and to, in the stroke list.
    std::uint32_t anfang = 0, anzahl = 0;
};
struct Massstrich {
    QPoint von, bis;
    bool begrenzung; // in the terminators' pen's colour
};

void masszuegefinden(const Textansicht &a, const tmessdaten &d, Masszuege &z, std::vector<Massstrich> &striche);

// What the records of arcs and polygons say alike: the layer and sub-layer, the pen (its sign
// dropped) and the colours as the colour rules read them.
struct Formfelder {
    std::uint8_t ebene = 1, folie = 1;
    std::uint8_t stift = 0, zweifarbig = 0;
    std::int32_t farbe = 0, randfarbe = 0;
};

// What the record says of an arc on the lean path.
struct Bogenzuege : Formfelder {
    // Solid, every value a number: drawn as chords.
    bool schlicht = false;
    // Its circle meets the clip box.
    bool sichtbar = false;
    // Its chord ends are in the list (kleinebogensehnen's); else the walk finds the many itself.
    bool klein = false;
    // On the canvas, and the angles: what the general path leaves in the arc's globals.
    double cx = 0, cy = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, achse = 0;
    // Its chord ends in the list: anzahl x from anfang, then their y.
    std::uint32_t anfang = 0, anzahl = 0;
    zd::Direktlinien::Kettenmass kette{};
};

void bogenzuegefinden(const Textansicht &a, const tbogendaten &d, Bogenzuege &z, std::vector<int> &ecken);

// What the record says of a polygon outline on the lean path.
struct Polygonzuege : Formfelder {
    // Solid, without line ends or a wall pen, its points in the record.
    bool schlicht = false;
    // Its outline meets the clip box.
    bool sichtbar = false;
    // No edge is drawn there and back, seen without marking each (ohneankerkanten).
    bool ohneanker = false;
    // Its points rounded to pixels in the list, each one that repeats the one before left out:
    // anzahl x from anfang, then their y.
    std::uint32_t anfang = 0, anzahl = 0;
    zd::Direktlinien::Kettenmass kette{};
};

void polygonzuegefinden(const Textansicht &a, const Tpolygondaten &d, Polygonzuege &z, std::vector<int> &punkte);

// The strokes of the texts, dimensions, arcs and polygons of one render's walk, found ahead on helper
// threads. The walk visits the positions of liste in order, or erster..ende without one; it asks
// for them in that order. One whose block is not done yet the asking thread finds itself.
class Textvorlauf {
public:
    Textvorlauf(const Textansicht &a, const std::vector<std::int32_t> *liste, std::int32_t erster,
                std::int32_t ende, std::int32_t ab);
    ~Textvorlauf();
    Textvorlauf(const Textvorlauf &) = delete;
    Textvorlauf &operator=(const Textvorlauf &) = delete;

    // The text at i, and its strokes; null when it was not found ahead (the caller finds it).
    const Textzuege *fuer(std::int32_t i, const QPoint *&striche)
    {
        const Textzuege *z = suchen(i, &Block::texte, m_zeiger[0]);
        if (z)
            striche = m_block[m_aktuell].texte.striche.data() + 2 * std::size_t{z->anfang};
        return z;
    }
    // The same for the dimension at i.
    const Masszuege *mass(std::int32_t i, const Massstrich *&striche)
    {
        const Masszuege *z = suchen(i, &Block::masse, m_zeiger[1]);
        if (z)
            striche = m_block[m_aktuell].masse.striche.data() + z->anfang;
        return z;
    }
    // The same for the arc at i, and its chord ends.
    const Bogenzuege *bogen(std::int32_t i, const int *&ecken)
    {
        const Bogenzuege *z = suchen(i, &Block::boegen, m_zeiger[2]);
        if (z)
            ecken = m_block[m_aktuell].boegen.striche.data() + z->anfang;
        return z;
    }
    // The same for the polygon at i, and its points.
    const Polygonzuege *polygon(std::int32_t i, const int *&punkte)
    {
        const Polygonzuege *z = suchen(i, &Block::polygone, m_zeiger[3]);
        if (z)
            punkte = m_block[m_aktuell].polygone.striche.data() + z->anfang;
        return z;
    }
    // The walk writes the record at i next (the general path parks a broken arc): no helper
    // reads it meanwhile or after, as its block is left to the walk or waited for.
    void ueberlassen(std::int32_t i);
    // The text some places after the one fuer gave last, in its block, for its memory to be
    // asked for early; null when there is none.
    const Textzuege *voraus(const QPoint *&striche) const;
    const Masszuege *massvoraus(const Massstrich *&striche) const;
    const Bogenzuege *bogenvoraus(const int *&ecken) const;
    const Polygonzuege *polygonvoraus(const int *&punkte) const;

    // Whether a walk over this many positions finds its texts ahead, in blocks of how many
    // positions, and how many blocks of them may wait for the walk (tests take small ones).
    static constexpr std::int64_t kAb = 20000;
    static constexpr std::int32_t kBlock = 2048;
    static bool lohnt(std::int64_t positionen);
    static constexpr std::int64_t kVorsprung = 32;
    static void einstellen(std::int64_t ab = kAb, std::int32_t block = kBlock, std::int64_t vorsprung = kVorsprung);

private:
    // One kind's positions in the block, what was found for each and their strokes.
    template <class Zuege, class Strich>
    struct Art {
        std::vector<std::int32_t> stellen;
        std::vector<Zuege> zuege;
        std::vector<Strich> striche;
    };
    struct Inhalt {
        Art<Textzuege, QPoint> texte; // two points a stroke
        Art<Masszuege, Massstrich> masse;
        Art<Bogenzuege, int> boegen;
        Art<Polygonzuege, int> polygone;
        bool leer() const
        {
            return texte.stellen.empty() && masse.stellen.empty() && boegen.stellen.empty() && polygone.stellen.empty();
        }
    };
    struct Block : Inhalt {
        std::atomic<int> stand{0}; // 0 open, 1 a helper's, 2 done, 3 failed, 4 left to the walk
        bool zurueck = false;      // given back by the walk
    };
    std::int32_t stelle(std::size_t k) const;
    template <class Zuege, class Strich>
    const Zuege *suchen(std::int32_t i, Art<Zuege, Strich> Inhalt::*art, std::size_t &zeiger)
    {
        // Most lie in the block the last one did, which is done by then.
        if (!(m_bereit && i < m_grenze) && !blocksuchen(i))
            return nullptr;
        const Art<Zuege, Strich> &k = m_block[m_aktuell].*art;
        while (zeiger < k.stellen.size() && k.stellen[zeiger] < i)
            ++zeiger;
        if (zeiger == k.stellen.size() || k.stellen[zeiger] != i)
            return nullptr;
        return &k.zuege[zeiger];
    }
    // The one some places after the pointer's in the block the walk is in.
    template <class Zuege, class Strich>
    const Zuege *spaeter(Art<Zuege, Strich> Inhalt::*art, std::size_t zeiger) const;
    // Moves on to the block of i; false when it is not done yet.
    bool blocksuchen(std::int32_t i);
    std::size_t blockvon(std::size_t k) const { return k / m_blockgroesse; }
    void bearbeiten(std::size_t b, Textmesser &m);
    void helfen(Textmesser *m);

    const Textansicht m_ansicht;
    const std::vector<std::int32_t> *const m_liste;
    const std::int32_t m_erster;
    const std::size_t m_anzahl, m_blockgroesse, m_bloecke;
    std::unique_ptr<Block[]> m_block;
    std::atomic<std::size_t> m_naechster;
    // The walk gives back the blocks it leaves behind, and the helpers wait while m_vorsprung
    // done blocks with texts or dimensions are not given back yet: a render holds a few blocks'
    // strokes at a time. Blocks the walk has left the helpers pass by.
    const std::int64_t m_vorsprung;
    std::atomic<std::int64_t> m_gehalten{0};
    std::atomic<std::size_t> m_walkblock{0};
    std::size_t m_frei = 0; // the walk's first block not given back
    void zurueckgeben(std::size_t bis);
    static void leeren(Inhalt &k);
    // The lists of blocks given back, emptied, for the helpers to fill again: a render then
    // allocates a few blocks' lists, not every block's, and the walk frees none of them.
    std::mutex m_vorratsperre;
    std::vector<Inhalt> m_vorrat;
    std::atomic<bool> m_halt{false};
    std::vector<std::thread> m_helfer;
    std::size_t m_aktuell = 0;
    std::size_t m_zeiger[4] = {}; // the texts', the dimensions', the arcs', the polygons' in the block

    // The first position of the block after m_aktuell's (past every position for the last).
    std::int32_t m_grenze = 0;
    bool m_bereit = false;
};
