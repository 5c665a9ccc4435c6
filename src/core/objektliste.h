#pragma once
// The object list of the one open drawing: per 1-based position the type code, the pool slot of
// the record and the mark bytes; slot search, insertion with the kept tail, growth, clearing
// and the start-up of the store. Positions are not checked: callers pass 1..listenende.
// Its calls up (Objektlistenhaken) are installed by app/kernanbindung.cpp.
#include "core/elemente.h"
#include "core/raumindex.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

// ---- Type codes ----
inline constexpr std::uint8_t otLinie = 1;
inline constexpr std::uint8_t otBogen = 2;
inline constexpr std::uint8_t otPolygon = 3;
inline constexpr std::uint8_t otBezier = 4;
inline constexpr std::uint8_t otSpline = 5;
inline constexpr std::uint8_t otVerlauf = 6;
inline constexpr std::uint8_t otBemassung = 7;
inline constexpr std::uint8_t otGruppenanfang = 8;
inline constexpr std::uint8_t otGruppenende = 9;
inline constexpr std::uint8_t otWandachse = 11;
inline constexpr std::uint8_t otWandlinie = 12;
inline constexpr std::uint8_t otBitmap = 16;
inline constexpr std::uint8_t otText = 17;
inline constexpr std::uint8_t otKommentar = 18;
inline constexpr std::uint8_t otMetafile = 38;
inline constexpr std::uint8_t otPixelflaeche = 39;

// The kinds whose records the line pool holds.
inline constexpr bool imlinienpool(std::uint8_t t) { return t == otLinie || t == otWandachse || t == otWandlinie; }

// Growth step and start capacity of the list.
inline constexpr std::int32_t listenschritt = 65535;

// ---- List counters ----
/// objects in front of the insertion cursor; a new object goes to objektanzahl + 1
extern std::int32_t objektanzahl;
/// real end of the list; objektanzahl + 1 .. listenende is the kept tail
extern std::int32_t listenende;
/// capacity; every per-position array has entries 0..listenkapazitaet
extern std::int32_t listenkapazitaet;
/// counts in-place changes of the list's geometry and type codes (setlinie, setobjekttyp, a
/// cleared drawing); with the counters above it tells caches over the list when to rebuild
extern std::uint32_t geometriestand;

// ---- Per-position arrays (index = list position; entry 0 unused) ----
// Most marks stay zero for most objects: their pages hold memory only where one was written.
extern zd::Nullfeld<std::uint8_t> objekttypen;
extern zd::Nullfeld<std::int32_t> poolindizes;          // 0 for a group end
extern zd::Nullfeld<std::int8_t> erzeugungsschritte;    // creation undo stamp
extern zd::Nullfeld<std::int8_t> loeschschritte;        // second undo stamp
extern zd::Nullfeld<std::uint8_t> markierungen;         // 1 = selected
extern zd::Nullfeld<std::uint8_t> markierungensicherung;
extern zd::Nullfeld<std::uint8_t> hervorhebungen;       // partly selected by the window selection
extern zd::Nullfeld<std::uint8_t> gruppenauswahlsicherung;
extern zd::Nullfeld<std::uint8_t> sperrmarken;          // lock byte, kept in drawing files
extern zd::Nullfeld<std::uint8_t> zeichenmarken;        // painted on a screen canvas
extern zd::Nullfeld<std::uint8_t> fangmarken;           // visited by the snap-point search
extern zd::Nullfeld<std::uint8_t> fangkandidaten;       // intersection snap search only

// Hands each of the per-position arrays above to f, so a routine that grows, moves or clears
// positions reaches every one of them.
template <typename F>
void positionsfelder(F &&f)
{
    f(objekttypen);
    f(poolindizes);
    f(erzeugungsschritte);
    f(loeschschritte);
    f(markierungen);
    f(markierungensicherung);
    f(hervorhebungen);
    f(gruppenauswahlsicherung);
    f(sperrmarken);
    f(zeichenmarken);
    f(fangmarken);
    f(fangkandidaten);
}

// ---- Other store variables ----
extern std::uint8_t geaendert;
extern std::uint8_t auswahlvorhanden;
extern std::uint8_t einfuegezaehler;
extern std::int32_t undosicherungswerkzeug;
extern std::uint8_t gruppierungaktiv;

// ---- View conversion of the creators (stored = pixel × zoomfaktor + offset) ----
extern std::int32_t bildversatzx;
extern std::int32_t bildversatzy;
extern std::int32_t bildversatzz;

// ---- Shared point buffers (1-based, 32768 points) ----
inline constexpr int punktpuffergroesse = 32768;
extern double punktex[punktpuffergroesse + 1];
extern double punktey[punktpuffergroesse + 1];
extern std::uint16_t punktanzahl;
extern std::uint16_t punktanzahl2;

// ---- Calls into higher modules (installed by app/kernanbindung.cpp) ----
// The start-up failure text on the log, when no window shows it.
void kernfehlerprotokollieren(const QString &text);
struct Objektlistenhaken {
    /// the emergency save; runs when growing the list or a pool fails
    std::function<void()> notsicherung = [] {};
    /// resets the named views
    std::function<void()> ansichtenzuruecksetzen = [] {};
    /// modal error box with OK for a start-up failure text such as "Kernelfehler 2"
    std::function<void(const QString &)> kernfehlermeldung = kernfehlerprotokollieren;
};
extern Objektlistenhaken objektlistenhaken;

// ---- Per-position accessors ----
inline std::uint8_t getobjekttyp(std::int32_t p) { return objekttypen[static_cast<std::size_t>(p)]; }
inline void setobjekttyp(std::int32_t p, std::uint8_t code)
{
    objekttypen[static_cast<std::size_t>(p)] = code;
    ++geometriestand;
    raumindexab(p);
}
inline std::int8_t geterzeugungsschritt(std::int32_t p) { return erzeugungsschritte[static_cast<std::size_t>(p)]; }
inline void seterzeugungsschritt(std::int32_t p, std::int8_t schritt) { erzeugungsschritte[static_cast<std::size_t>(p)] = schritt; }
inline std::int8_t getloeschschritt(std::int32_t p) { return loeschschritte[static_cast<std::size_t>(p)]; }
// The marks below are written only when they change: a zero written over zero would cost the
// page its memory.
inline void setloeschschritt(std::int32_t p, std::int8_t schritt)
{
    if (loeschschritte[static_cast<std::size_t>(p)] != schritt)
        loeschschritte[static_cast<std::size_t>(p)] = schritt;
}
inline std::uint8_t getmarkiert(std::int32_t p) { return markierungen[static_cast<std::size_t>(p)]; }
inline void setmarkiert(std::int32_t p, std::uint8_t flag)
{
    markierungen[static_cast<std::size_t>(p)] = flag;
    undosicherungswerkzeug = -1;
}
inline std::uint8_t getgesperrt(std::int32_t p) { return sperrmarken[static_cast<std::size_t>(p)]; }
inline void setgesperrt(std::int32_t p, std::uint8_t sperre)
{
    if (sperrmarken[static_cast<std::size_t>(p)] != sperre)
        sperrmarken[static_cast<std::size_t>(p)] = sperre;
}
inline std::uint8_t getteilmarkiert(std::int32_t p) { return hervorhebungen[static_cast<std::size_t>(p)]; }
inline void setteilmarkiert(std::int32_t p, std::uint8_t mark) { hervorhebungen[static_cast<std::size_t>(p)] = mark; }
inline void setgezeichnet(std::int32_t p, std::uint8_t mark) { zeichenmarken[static_cast<std::size_t>(p)] = mark; }
inline std::uint8_t getfangmarke(std::int32_t p) { return fangmarken[static_cast<std::size_t>(p)]; }
inline void setfangmarke(std::int32_t p, std::uint8_t mark) { fangmarken[static_cast<std::size_t>(p)] = mark; }
// Starts loading the record of a line at position p (1..listenende), for a walk that knows its
// next positions; the walk reads it later without waiting. Other types are left alone.
inline void linievorladen(std::int32_t p)
{
    const std::uint8_t t = objekttypen[static_cast<std::size_t>(p)];
    const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
    if ((t == otLinie || t == otWandlinie) && s >= 1 && s <= linienpool.kapazitaet()) {
        // A record may straddle two cache lines.
        const char *d = reinterpret_cast<const char *>(&linienpool[s]);
        __builtin_prefetch(d);
        __builtin_prefetch(d + sizeof(tliniendaten) - 1);
        // To the compiler a prefetch does nothing, so without this it drops the whole call.
        asm volatile("" : : "r"(d));
    }
}

// ---- Queries ----
// Strictly inside the last dragged selection frame (stored coordinates).
bool punktimrahmen(double x, double y);
// A line whose start code is 21..29: a point drawn as a marker symbol.
bool istmarkerpunkt(std::int32_t p);
// True when a present, selected object that is no group marker lies inside a top-level group
// whose begin marker is not selected.
bool gruppenstrukturpruefen();

// ---- Slot search and insertion (the creators' common start) ----
// First empty slot of the pool from the start slot on; when none is left up to its capacity,
// the first empty one below the start, and only when there is none the pool grows. Returns 0
// when growing failed (the emergency save has run).
std::int32_t linienslotsuchen();  // start rule of the line creators
std::int32_t bogenslotsuchen();   // start rule of the arc creators
std::int32_t polygonslotsuchen();
std::int32_t bezierslotsuchen();
std::int32_t bemassungsslotsuchen();
std::int32_t gruppenslotsuchen();
std::int32_t bitmapslotsuchen();
std::int32_t textslotsuchen();
std::int32_t metafileslotsuchen();
// The same search from a given start slot (callers that fill many slots in a row pass the
// slot they took last).
template <typename P>
std::int32_t freienslotsuchen(P &pool, std::int32_t start);
// Positions von .. bis that no object holds any more lose their lock and selection marks, so
// an object made there later starts unfixed and unselected, as on a freshly grown list.
void freipositionenleeren(std::int32_t von, std::int32_t bis);
// Makes room for a new object at objektanzahl + 1, moving the kept tail up by one (with the
// saved selection too when mitsicherung). Returns false when growing the list failed.
bool listeneinfuegen(bool mitsicherung);

// A line or an arc with a fresh, unfilled record; the undo snapshot fills it. geaendert stays.
void liniereservieren();
void bogenreservieren();

// ---- Store management ----
void zeichnungloeschen();
void objektlisteerweitern();
// Storage for `anzahl` more positions in every per-position array at once, so a reading that
// knows its count does not move them at each growth; returns the part of it not in use yet in
// the arrays every object writes (the reader faults those in). Capacity and contents stay.
std::vector<zd::Speicherbereich> objektlistereservieren(std::int64_t anzahl);
void linienpoolerweitern();
void bogenpoolerweitern();
void bezierpoolerweitern();
void polygonpoolerweitern();
void bemassungspoolerweitern();
void gruppenpoolerweitern();
void bitmappoolerweitern();
void textpoolerweitern();
void metafilepoolerweitern();
void kerninitialisieren();

// Releases the record of the object at p and empties its pool slot; the list entry stays.
// Group ends and empty slots are left alone.
void objektdatenfreigeben(std::int32_t p);

template <typename P>
std::int32_t freienslotsuchen(P &pool, std::int32_t start)
{
    const std::int32_t von = start < 1 ? 1 : start;
    std::int32_t s = pool.suchbeginn(von);
    for (;;) {
        if (s > pool.kapazitaet()) {
            // An empty slot below the start rather than a grown pool: lines pasted behind a
            // drawing whose front part an undo step dropped would otherwise leave that part's
            // slots empty while the pool grows by as many.
            if (const std::int32_t u = pool.suchbeginn(1); u < von) {
                std::int32_t k = u;
                while (k < von && pool.belegt(k))
                    ++k;
                pool.erstenfreienweiter(u, k);
                if (k < von)
                    return k;
            }
            try {
                pool.erweitern();
            } catch (const std::bad_alloc &) {
                objektlistenhaken.notsicherung();
                return 0;
            }
            continue;
        }
        if (!pool.belegt(s)) {
            pool.erstenfreienweiter(von, s);
            return s;
        }
        ++s;
    }
}
