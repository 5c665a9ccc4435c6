#pragma once
// The nine record types of the drawing's objects and the pools that own them.
// Field widths and signedness are the ones the file and exchange formats copy one by one.
// Coordinates are stored units (millimetres on paper, y down); colours are 32-bit window-system
// colour values (red in the low byte); sub-layer and layer are 1..250 (0 reads as 1).
#include "core/grossspeicher.h"
#include "platform/vorbeleger.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// The heights and the second colour of a line, which most lines of a drawing share: a line
// record holds the number of its set in one table (0: both heights and the colour zero), so a
// million lines cost a third less. Sets are compared by their bits and never removed.
struct Linienzusatz {
    double z1 = 0, z2 = 0;
    std::int32_t zweitfarbe = 0;
};
// The number of the set, entered when it is new.
std::uint32_t linienzusatznummer(const Linienzusatz &z);
// Every set entered so far by its number (0 is the zero set).
extern std::vector<Linienzusatz> linienzusaetze;

// Lines (type 1), wall reference lines (11) and wall outline lines (12).
struct tliniendaten {
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    std::int32_t farbe = 0;
    std::uint32_t zusatz = 0;      // the heights and the second colour, see Linienzusatz
    std::int16_t linienstil = 0;
    std::uint8_t stift = 0;        // read as signed by the pen getter
    std::uint8_t linienanfang = 0; // symbol code at the start point
    std::uint8_t linienende = 0;   // symbol code at the end point
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    std::uint8_t zweifarbig = 0;

    double z1() const { return zusatz == 0 ? 0.0 : linienzusaetze[zusatz].z1; }
    double z2() const { return zusatz == 0 ? 0.0 : linienzusaetze[zusatz].z2; }
    std::int32_t zweitfarbe() const { return zusatz == 0 ? 0 : linienzusaetze[zusatz].zweitfarbe; }
    void setzusatz(double z1, double z2, std::int32_t zweitfarbe)
    {
        zusatz = linienzusatznummer({z1, z2, zweitfarbe});
    }
    void sethoehen(double z1, double z2) { setzusatz(z1, z2, zweitfarbe()); }
    void setzweitfarbe(std::int32_t f) { setzusatz(z1(), z2(), f); }
};
static_assert(sizeof(tliniendaten) == 48);

// Arcs, circles and ellipses (type 2).
struct tbogendaten {
    double mittex = 0, mittey = 0;
    double radiusx = 0, radiusy = 0; // always absolute
    float startwinkel = 0;
    float endwinkel = 0;             // start <= end, end - start <= 360
    float drehung = 0;
    std::int16_t linienstil = 0;     // 0 or less on a closed shape: filled
    std::uint8_t stift = 0;
    std::int32_t farbe = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    QString schraffur;               // hatch name, empty = none
    float schraffurdrehung = 0;
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;      // also the second colour of a two-colour arc
    std::int16_t texturnummer = 0;
    std::uint8_t texturmassstab = 0; // percent, 0 reads as 100
    std::int16_t texturdrehung = 0;
    std::uint8_t transparenz = 0;    // 255 reads as 0
    std::uint8_t zweifarbig = 0;
};

// Bézier curves (type 4): start, first handle, second handle, end.
struct Tbezierdaten {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    std::int16_t linienstil = 0;
    std::uint8_t stift = 0;
    std::int32_t farbe = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    QString schraffur;
    float schraffurdrehung = 0;
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;
    std::int16_t texturnummer = 0;
    std::uint8_t texturmassstab = 0;
    std::int16_t texturdrehung = 0;
    std::uint8_t transparenz = 0;
    std::uint8_t zweifarbig = 0;
};

// Polygons (type 3), splines (5) and two-colour gradient areas (6).
// The vertex arrays hold point count + 1 entries, vertices at 1..point count (entry 0 unused).
struct Tpolygondaten {
    std::vector<double> x;
    std::vector<double> y;
    std::uint16_t punktanzahl = 0;
    std::uint16_t punktanzahl2 = 0;  // gradient kind 7: points of the first part of the outline
    std::int32_t farbe = 0;          // also the first colour of a gradient
    std::int32_t zweitfarbe = 0;     // second colour of a gradient
    std::uint8_t verlaufsart = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    std::uint8_t stift = 0;
    std::int16_t linienstil = 0;     // 0 or less: filled area
    QString schraffur;
    float schraffurdrehung = 0;
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;      // also the second colour of a two-colour polygon
    std::int16_t texturnummer = 0;
    std::uint8_t texturmassstab = 0;
    std::int16_t texturdrehung = 0;
    std::uint8_t transparenz = 0;
    std::uint8_t splineart = 0;      // 0 control points, 1 through the points
    std::int32_t hintergrundfarbe = 0;
    std::uint8_t hintergrund = 0;    // "Mit Hintergrund"
    std::uint8_t linienanfang = 0;
    std::uint8_t linienende = 0;
    std::uint8_t zweifarbig = 0;
};

// Dimensions and level marks (type 7).
struct tmessdaten {
    double x1 = 0, y1 = 0;           // first measured point
    double x2 = 0, y2 = 0;           // second measured point
    double x3 = 0, y3 = 0;           // position of the dimension line
    double x4 = 0, y4 = 0;           // kind 10: a vector, no view offset
    double x5 = 0, y5 = 0;           // 0, 0 when absent
    std::uint8_t art = 0;            // 12 and 13 are level marks
    std::int32_t farbe = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    QString masstext;                // typed in place of the measured value; empty = measured
    QString toleranzoben;
    QString toleranzunten;
    std::uint8_t begrenzungsart = 0; // 0 arrow, 1 slash, 2 circle, 3 none
    std::uint8_t textposition = 0;
    QString fontname;
    float texthoehe = 0;
    float toleranztexthoehe = 0;
    std::uint8_t zahlformat = 0;     // decimals 0..3 or architectural
    std::uint8_t masslinienstift = 0;
    std::uint8_t hilfslinienstift = 0;
    std::uint8_t masslinienstil = 0;
    float begrenzungsgroesse = 0;
    std::uint8_t begrenzungsstift = 0;
    float masslinienueberstand = 0;
    float hilfslinienueberstand = 0;
    float hilfslinienlaenge = 0;     // -1 = up to the measured point
    std::uint8_t platzmangelrechts = 0;
    std::uint8_t keinenullen = 0;
    std::uint8_t masslinieausblenden = 0;
    std::uint8_t darstellungsart = 0;
    // filled terminators, radius sign, diameter sign "d", sign "m", diameter sign, show unit,
    // degree sign, tolerance as plus/minus, tolerance not raised, tilde, English decimal point
    std::uint8_t optionen[11] = {};
    QString vortext;
    QString nachtext;
    double kotenbezug = 0;
    std::uint8_t textstil = 0;       // 1 bold, 2 italic, 4 underlined, 16 background
    double kotengroesse = 0;
    std::uint8_t bezugnichtaddieren = 0;
    std::int32_t texthintergrundfarbe = 0;
};

// Group begin markers (type 8); the members lie between the marker and its group end (type 9).
struct tgruppendaten {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    QString name;                    // a symbol's name carries its symbol file name
};

// Bitmaps (type 16) and pixel-fill areas (39).
struct tbitmapdaten {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0; // three corners of the parallelogram
    QByteArray bild;                 // PNG-encoded picture
    QImage bildcache;                // decoded copy kept for drawing
    std::uint8_t cachegueltig = 0;
    QByteArray maske;
    std::uint8_t maskevorhanden = 0;
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
    std::uint8_t transparenterhintergrund = 0;
};

// Metafiles (type 38).
struct tmetafiledaten {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QByteArray bild;                 // the metafile's bytes
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
};

// The lines of a text or their styles by number 0..255, holding only the entries up to the
// highest one written: most texts have a line or two, and 256 empty strings cost 6 KB. An entry
// never written reads as the empty string.
class Textzeilen {
public:
    const QString &operator[](std::size_t i) const { return i < m_zeilen.size() ? m_zeilen[i] : leer(); }
    QString &operator[](std::size_t i)
    {
        if (i >= m_zeilen.size())
            m_zeilen.resize(i + 1);
        return m_zeilen[i];
    }

private:
    static const QString &leer()
    {
        static const QString s;
        return s;
    }
    std::vector<QString> m_zeilen;
};

// Texts (type 17) and comments (18).
struct Tfliestextdaten {
    double x = 0, y = 0;
    Textzeilen zeilen;               // 1..zeilenanzahl; entry 0 unused
    Textzeilen stile;                // one style character per character of the line
    std::uint8_t zeilenanzahl = 0;
    float breite = 0;                // widest line, absolute
    std::uint8_t ausrichtung = 0;    // 0 left, 1 centred, 2 right
    QString fontname;
    float texthoehe = 0;
    float gemessenebreite = 0;       // as passed at creation, sign kept
    float winkel = 0;
    std::int32_t textfarbe = 0;
    std::int32_t zweitfarbe = 0;
    std::uint8_t stilbyte1 = 0;
    std::uint8_t stilbyte2 = 0;
    std::uint8_t stilbyte3 = 0;
    std::uint8_t zeilenabstand = 0;  // percent, 0 reads as 100
    std::uint8_t folie = 0;
    std::uint8_t planteil = 0;
};

// A record pool: slots 1..kapazitaet, each empty or holding one record. Slots keep their
// number for the life of their record. Storage comes in blocks of one growth step, so growing
// never moves a record and creating one allocates nothing beyond what the record itself owns.
template <typename T, std::int32_t Schritt>
class Pool {
public:
    static constexpr std::int32_t schritt = Schritt;

    Pool() = default;
    Pool(const Pool &) = delete;
    Pool &operator=(const Pool &) = delete;
    ~Pool() { allesfreigeben(); }

    // Number of usable slots.
    std::int32_t kapazitaet() const { return kapazitaet_; }

    // True when the slot (1..kapazitaet) holds a record.
    bool belegt(std::int32_t slot) const
    {
        const std::int32_t i = slot - 1;
        return bloecke_[static_cast<std::size_t>(i / Schritt)].istbelegt(i % Schritt);
    }

    // True when each of the n slots (a slot twice counts as often) is in 1..kapazitaet and
    // holds a record: a run of neighbouring slots is tested a word of bits at a time.
    bool allebelegt(const std::int32_t *liste, std::size_t n) const
    {
        Wortlage lage;
        std::uint64_t bits = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const std::int32_t slot = liste[j];
            if (slot < 1 || slot > kapazitaet_)
                return false;
            const auto i = static_cast<std::size_t>(slot - 1);
            if (i - lage.anfang >= lage.laenge) {
                lage = wortlage(i);
                bits = bloecke_[lage.block].belegt[lage.wort];
            }
            if ((bits >> (i - lage.anfang) & 1) == 0)
                return false;
        }
        return true;
    }

    // The record of a slot that holds one.
    T &operator[](std::int32_t slot) { return *zeiger(slot); }
    const T &operator[](std::int32_t slot) const { return *zeiger(slot); }

    // The record of the slot, or null for an empty slot or one outside 1..kapazitaet.
    T *holen(std::int32_t slot)
    {
        if (slot < 1 || slot > kapazitaet_)
            return nullptr;
        // One look at the block for its bit and its records: a redraw asks for a million.
        const auto i = static_cast<std::uint32_t>(slot - 1);
        const Block &b = bloecke_[i / static_cast<std::uint32_t>(Schritt)];
        const auto k = static_cast<std::int32_t>(i % static_cast<std::uint32_t>(Schritt));
        return b.istbelegt(k) ? std::launder(reinterpret_cast<T *>(&b.daten[k])) : nullptr;
    }

    // Puts a new, zeroed record into an empty slot and returns it.
    T &anlegen(std::int32_t slot)
    {
        const std::int32_t i = slot - 1;
        Block &b = bloecke_[static_cast<std::size_t>(i / Schritt)];
        T *t = new (&b.daten[i % Schritt]) T();
        b.setbelegt(i % Schritt, true);
        if (slot == ersterfreier_)
            ++ersterfreier_;
        return *t;
    }

    // Takes an empty slot for a copy of a record that is put there later, as with anlegen;
    // until then the slot is taken but its room unwritten (copies of many records made on
    // several threads). Records that a plain copy of bytes makes only.
    void vorbelegen(std::int32_t slot)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::int32_t i = slot - 1;
        bloecke_[static_cast<std::size_t>(i / Schritt)].setbelegt(i % Schritt, true);
        if (slot == ersterfreier_)
            ++ersterfreier_;
    }

    // Where a search for the first empty slot from `start` on may begin: every slot below
    // the returned one is taken, so the search finds the same slot, without walking a long
    // taken prefix again for each new record.
    std::int32_t suchbeginn(std::int32_t start) const
    {
        return start > ersterfreier_ ? start : ersterfreier_;
    }
    // A search that began at the first empty slot found `slot` empty: every slot between them
    // is taken, so later searches may begin there (removals leave gaps far behind the prefix).
    void erstenfreienweiter(std::int32_t von, std::int32_t slot)
    {
        if (von <= ersterfreier_ && slot > ersterfreier_)
            ersterfreier_ = slot;
    }

    // Releases the record of the slot with everything it owns; an empty slot is left alone.
    void freigeben(std::int32_t slot)
    {
        if (slot < 1 || slot > kapazitaet_ || !belegt(slot))
            return;
        const std::int32_t i = slot - 1;
        Block &b = bloecke_[static_cast<std::size_t>(i / Schritt)];
        std::launder(reinterpret_cast<T *>(&b.daten[i % Schritt]))->~T();
        b.setbelegt(i % Schritt, false);
        if (slot < ersterfreier_)
            ersterfreier_ = slot;
    }

    // The same for many slots at once (a slot twice, empty or outside counts once or not at
    // all): a long run of neighbouring slots clears its bits a word at a time.
    void freigeben(const std::vector<std::int32_t> &liste)
    {
        // The word in hand (none while its length is 0) and the bits of it to clear.
        Wortlage lage;
        std::uint64_t maske = 0;
        const auto abschliessen = [&] {
            if (lage.laenge == 0)
                return;
            Block &b = bloecke_[lage.block];
            std::uint64_t frei = b.belegt[lage.wort] & maske;
            if (frei != 0) {
                const std::int32_t erster = static_cast<std::int32_t>(lage.anfang) + std::countr_zero(frei) + 1;
                ersterfreier_ = std::min(ersterfreier_, erster);
            }
            if constexpr (!std::is_trivially_destructible_v<T>)
                for (; frei != 0; frei &= frei - 1)
                    std::launder(reinterpret_cast<T *>(&b.daten[lage.wort * 64 + std::countr_zero(frei)]))->~T();
            b.belegt[lage.wort] &= ~maske;
        };
        for (const std::int32_t slot : liste) {
            if (slot < 1 || slot > kapazitaet_)
                continue;
            const auto i = static_cast<std::size_t>(slot - 1);
            if (i - lage.anfang < lage.laenge) {
                maske |= std::uint64_t{1} << (i - lage.anfang);
                continue;
            }
            abschliessen();
            lage = wortlage(i);
            maske = std::uint64_t{1} << (i - lage.anfang);
        }
        abschliessen();
    }

    // Grows by one step; the new slots are empty. Throws std::bad_alloc when memory runs out.
    void erweitern()
    {
        const std::size_t aktiv = static_cast<std::size_t>(kapazitaet_ / Schritt);
        if (aktiv >= bloecke_.size()) {
            Block b;
            b.daten = blockspeicher(bloecke_.size(), b.eigen);
            bloecke_.push_back(std::move(b));
        }
        kapazitaet_ += Schritt;
    }

    // Room for `anzahl` records beyond the slots taken now: the blocks are made at once, so
    // their pages can be faulted in while they are filled (a drawing being read). Returns the
    // room of those records in the new blocks, in slot order. Capacity and slots stay as they
    // are: growing takes these blocks first. Without memory it makes what it can.
    std::vector<zd::Speicherbereich> reservieren(std::int64_t anzahl)
    {
        std::vector<zd::Speicherbereich> neu;
        const std::int64_t bis = std::int64_t{ersterfreier_} - 1 + anzahl;
        const auto bloecke = anzahl > 0 ? static_cast<std::size_t>((bis + Schritt - 1) / Schritt) : 0;
        try {
            while (bloecke_.size() < bloecke) {
                Block b;
                b.daten = blockspeicher(bloecke_.size(), b.eigen);
                bloecke_.push_back(std::move(b));
                neu.push_back({bloecke_.back().daten, kBlockbytes});
            }
        } catch (const std::bad_alloc &) {
        }
        if (!neu.empty() && bloecke_.size() == bloecke) {
            // The last block up to the last record only; behind it the span takes small pages,
            // so the records do not fault in a huge page they fill a part of.
            neu.back().groesse = static_cast<std::size_t>((bis - 1) % Schritt + 1) * sizeof(Rohplatz);
            if (kJespanne != 0 && bloecke > 1) {
                char *ende = reinterpret_cast<char *>(neu.back().anfang) + neu.back().groesse;
                char *spanne = static_cast<char *>(spannen_.back().get());
                zd::kleinseitenab(ende, spanne + kJespanne * kBlockbytes);
            }
        }
        return neu;
    }

    // Capacity 0 for the start-up growth: the first block stays with its records, the others
    // are released.
    void kapazitaetnullsetzen()
    {
        while (bloecke_.size() > 1) {
            for (std::int32_t k = 0; k < Schritt; ++k)
                freigeben(static_cast<std::int32_t>((bloecke_.size() - 1) * Schritt) + k + 1);
            bloecke_.pop_back();
        }
        spannen_.clear();
        kapazitaet_ = 0;
    }

private:
    // The word of bits that holds slot index i (from 0): its block, its place there, the first
    // index it covers and how many, found once so the slots after it need no division (a
    // block's last word may be short).
    struct Wortlage {
        std::size_t block = 0, wort = 0, anfang = 0, laenge = 0;
    };
    static Wortlage wortlage(std::size_t i)
    {
        const std::size_t bl = i / Schritt, w = (i % Schritt) >> 6;
        return {bl, w, bl * Schritt + w * 64, std::min<std::size_t>(64, Schritt - w * 64)};
    }

public:
    // Takes the empty slots from `von` on one after another, each the first empty one behind
    // the slot taken before: what searches each starting at the slot taken last find, and
    // with the same first empty slot after each, as long as nothing else takes or frees a slot
    // meanwhile. The bits are read a word at a time. 0 once the capacity ends, after which the
    // caller searches on as before. Taken as with vorbelegen, for copies put there later.
    class Folge {
    public:
        Folge(Pool &pool, std::int32_t von)
            : m_pool(pool), m_naechstes(static_cast<std::size_t>(std::max(von, pool.ersterfreier_) - 1)),
              m_erstermit(von <= pool.ersterfreier_)
        {
            static_assert(std::is_trivially_copyable_v<T>);
        }
        std::int32_t naechster()
        {
            while (m_frei == 0) {
                if (m_naechstes >= static_cast<std::size_t>(m_pool.kapazitaet_))
                    return 0;
                m_lage = wortlage(m_naechstes);
                const std::size_t ab = m_naechstes - m_lage.anfang;
                const std::size_t bis =
                    std::min(m_lage.laenge, static_cast<std::size_t>(m_pool.kapazitaet_) - m_lage.anfang);
                const std::uint64_t bereich =
                    (bis == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bis) - 1) & ~((std::uint64_t{1} << ab) - 1);
                m_wort = &m_pool.bloecke_[m_lage.block].belegt[m_lage.wort];
                m_bits = *m_wort;
                m_frei = ~m_bits & bereich;
                m_naechstes = m_lage.anfang + m_lage.laenge;
            }
            const int b = std::countr_zero(m_frei);
            m_frei &= m_frei - 1;
            m_bits |= std::uint64_t{1} << b;
            *m_wort = m_bits;
            const auto slot = static_cast<std::int32_t>(m_lage.anfang) + b + 1;
            if (m_erstermit)
                m_pool.ersterfreier_ = slot + 1;
            return slot;
        }
        // Up to n slots into ziel, as n calls of naechster take them, a word's bits written once
        // for all taken from it; fewer once the capacity ends. Returns how many.
        std::size_t nehmen(std::int32_t *ziel, std::size_t n)
        {
            std::size_t k = 0;
            while (k < n) {
                if (m_frei == 0) {
                    const std::int32_t erster = naechster();
                    if (erster == 0)
                        break;
                    ziel[k++] = erster;
                    continue;
                }
                const auto anfang = static_cast<std::int32_t>(m_lage.anfang) + 1;
                std::uint64_t frei = m_frei;
                for (; frei != 0 && k < n; frei &= frei - 1)
                    ziel[k++] = anfang + std::countr_zero(frei);
                m_bits |= m_frei & ~frei;
                m_frei = frei;
                *m_wort = m_bits;
                if (m_erstermit)
                    m_pool.ersterfreier_ = ziel[k - 1] + 1;
            }
            return k;
        }

    private:
        Pool &m_pool;
        std::size_t m_naechstes; // the first slot index (from 0) not looked at yet
        bool m_erstermit;        // the first empty slot follows the slot taken
        Wortlage m_lage;
        std::uint64_t *m_wort = nullptr;
        std::uint64_t m_bits = 0, m_frei = 0;
    };

private:
    struct alignas(T) Rohplatz {
        unsigned char bytes[sizeof(T)];
    };
    struct Block {
        Rohplatz *daten = nullptr;
        std::unique_ptr<Rohplatz[]> eigen; // the records' room, unless it lies in a span
        // One bit a slot.
        std::unique_ptr<std::uint64_t[]> belegt{new std::uint64_t[(Schritt + 63) / 64]()};
        bool istbelegt(std::int32_t k) const { return (belegt[k >> 6] >> (k & 63) & 1) != 0; }
        void setbelegt(std::int32_t k, bool ja)
        {
            const std::uint64_t bit = std::uint64_t{1} << (k & 63);
            belegt[k >> 6] = ja ? belegt[k >> 6] | bit : belegt[k >> 6] & ~bit;
        }
    };

    // The records of a large pool lie in spans of several blocks on huge pages, as many as
    // fill them nearly to the last byte; the first block stands alone, as it stays when the
    // drawing is cleared. 0: the blocks are too small for it.
    static constexpr std::size_t kBlockbytes = sizeof(Rohplatz) * static_cast<std::size_t>(Schritt);
    static constexpr std::size_t jespanne()
    {
        if (kBlockbytes < zd::kGrossseite / 2)
            return 0;
        for (std::size_t k = 1; k <= 16; ++k) {
            const std::size_t bytes = k * kBlockbytes;
            const std::size_t seiten = (bytes + zd::kGrossseite - 1) / zd::kGrossseite;
            if (seiten * zd::kGrossseite - bytes <= bytes / 64)
                return k;
        }
        return 0;
    }
    static constexpr std::size_t kJespanne = jespanne();
    struct Spannenfreigabe {
        void operator()(void *p) const noexcept { zd::grossfreigeben(p, kJespanne * kBlockbytes); }
    };

    Rohplatz *blockspeicher(std::size_t block, std::unique_ptr<Rohplatz[]> &eigen)
    {
        if (block == 0 || kJespanne == 0) {
            eigen.reset(new Rohplatz[Schritt]);
            return eigen.get();
        }
        const std::size_t spanne = (block - 1) / kJespanne;
        if (spanne >= spannen_.size()) {
            spannen_.reserve(spanne + 1);
            spannen_.emplace_back(zd::grossanlegen(kJespanne * kBlockbytes));
        }
        return static_cast<Rohplatz *>(spannen_[spanne].get()) + (block - 1) % kJespanne * static_cast<std::size_t>(Schritt);
    }

    T *zeiger(std::int32_t slot)
    {
        const std::int32_t i = slot - 1;
        return std::launder(reinterpret_cast<T *>(
            &bloecke_[static_cast<std::size_t>(i / Schritt)].daten[i % Schritt]));
    }
    const T *zeiger(std::int32_t slot) const
    {
        const std::int32_t i = slot - 1;
        return std::launder(reinterpret_cast<const T *>(
            &bloecke_[static_cast<std::size_t>(i / Schritt)].daten[i % Schritt]));
    }
    void allesfreigeben()
    {
        const std::int32_t alle = static_cast<std::int32_t>(bloecke_.size()) * Schritt;
        const std::int32_t k = kapazitaet_;
        kapazitaet_ = alle;
        for (std::int32_t s = 1; s <= alle; ++s)
            freigeben(s);
        kapazitaet_ = k;
    }

    std::vector<std::unique_ptr<void, Spannenfreigabe>> spannen_;
    std::vector<Block> bloecke_;
    std::int32_t kapazitaet_ = 0;
    std::int32_t ersterfreier_ = 1; // every slot below it holds a record
};

using Linienpool = Pool<tliniendaten, 32767>;
using Bogenpool = Pool<tbogendaten, 8191>;
using Bezierpool = Pool<Tbezierdaten, 2047>;
using Polygonpool = Pool<Tpolygondaten, 1023>;
using Bemassungspool = Pool<tmessdaten, 1023>;
using Gruppenpool = Pool<tgruppendaten, 1023>;
using Bitmappool = Pool<tbitmapdaten, 1023>;
using Textpool = Pool<Tfliestextdaten, 1023>;
using Metafilepool = Pool<tmetafiledaten, 1023>;

extern Linienpool linienpool;
extern Bogenpool bogenpool;
extern Bezierpool bezierpool;
extern Polygonpool polygonpool;
extern Bemassungspool bemassungspool;
extern Gruppenpool gruppenpool;
extern Bitmappool bitmappool;
extern Textpool textpool;
extern Metafilepool metafilepool;
