#pragma once
// The spatial index of the open drawing, kept beside the object list. Lines (types 1 and 12)
// are binned by their extent in a grid of several cell sizes, keyed by their record, so the
// list may move entries without touching the grid. Arcs, polygons, gradients, Bézier curves,
// pictures, metafiles, texts and comments are kept with the extent of their points (of a text,
// its frame, of a spline its curve), wall reference lines and dimensions in a grid of their own,
// by position; the other objects (angle symbols, guide-styled reference lines) and the group
// markers are kept as lists of positions in drawing order and are part of every answer.
//
// Changes reach the index in two ways: the store's own routines report them (creators,
// setters, insertion, removal, undo), and code that writes a line record in place reports it
// with raumindexlinie. Everything reported is folded in lazily by the next query, so a
// command may write a record after reporting it. The lines of an undo snapshot's originals
// count as unsettled until the next undo step opens: queries return them always, so an edit
// that writes them in place without a report still answers right.
#include <cstddef>
#include <cstdint>
#include <vector>

struct tliniendaten;

// Entries from position ab on moved, appeared, went or changed their type.
void raumindexab(std::int32_t ab);
// The geometry or the style of the line at position p changed.
void raumindexlinie(std::int32_t p);
// The same for the lines at n positions at once.
void raumindexlinien(const std::int32_t *positionen, std::size_t n);
// Whether raumindexlinien would note any of them: false when the index has binned none of those
// lines yet. It only reads, so threads may ask at once while nothing changes the index.
bool raumindexlinienzumelden(const std::int32_t *positionen, std::size_t n);
// The geometry of the object at position p changed, whatever its kind.
void raumindexobjekt(std::int32_t p);
// The record of the line in pool slot s is freed.
void raumindexliniefrei(std::int32_t slot);
// The records of the lines in these pool slots are freed (many at once).
void raumindexlinienfrei(const std::vector<std::int32_t> &slotliste);
// The drawing was cleared.
void raumindexleeren();
// The selected lines become unsettled (the undo snapshot); the next undo step settles them.
// With neueslots each of them took a fresh record, which raumindexneuunsicher made unsettled.
void raumindexunsicher(bool neueslots = false);
void raumindexfestigen();

// Set by tests and benches to compare the answers with a walk over the whole list.
extern bool raumindexaus;
// Threads that bin many lines at once (the caller among them); 0: up to eight, as the machine
// has. The cells, classes and extents do not depend on it.
extern unsigned raumindexfaeden;

// False while the index cannot answer for the program's state (the additional information
// display reads other styles); callers then walk the whole list.
bool raumindexbereit();

// Positions 1..bis in ascending order of every line whose extent meets the box (stored
// coordinates, edges included), every line without a finite extent (guide lines, lines with
// non-numbers) and every unsettled line. With mitrest also the other objects: those whose kept
// extent meets the box, every unsettled one and every one of a kind without an extent (with
// restnachausdehnung false, every other object); with mitmarken every group marker's. Returns
// false when the index is not ready. With slotliste, also the pool slot of each line of the
// answer at the same index (0 for the other objects), as checked against the list: a caller need
// not read it again. With textzoom, the units of a pixel at a hit test or a frame selection,
// also the dimensions whose text may reach the box at that zoom with a unit name of
// einheitszeichen characters. With innen (and mitrest), also in innen->positionen, ascending,
// those other objects of the answer whose kept extent, their text's reach included, lies
// strictly within innen's box: every point of them the passes read lies there too; in
// innen->boxen, at the same index, that kept extent with the reach (not rounded). With
// nachkopien the lines are taken by the extent of their float copies (raumindexlinien), which
// holds theirs: some more, for a caller that tests each itself. With vortest, the lines whose
// float copy (below) it calls far are left out before their positions are read; it is asked of
// the lines in grid cells only, whose raw style is below 50, and may be asked on several threads.
struct Raumindexinnen {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    std::vector<std::int32_t> positionen;
    struct Box {
        double xmin, ymin, xmax, ymax;
    };
    std::vector<Box> boxen;
};
struct Raumstrecke;
struct Raumvortest {
    bool (*fern)(const Raumstrecke &kopie, const void *daten) = nullptr;
    const void *daten = nullptr;
};
bool raumindexabfragen(double xmin, double ymin, double xmax, double ymax, std::int32_t bis,
                       bool mitrest, bool mitmarken, std::vector<std::int32_t> &positionen,
                       std::vector<std::int32_t> *slotliste = nullptr, bool restnachausdehnung = true,
                       double textzoom = 0, int einheitszeichen = 0, Raumindexinnen *innen = nullptr,
                       bool nachkopien = false, const Raumvortest *vortest = nullptr);

// The lowest position whose entry may have moved or changed since the last call (a value past
// every position when none); for caches over the per-position marks.
std::int32_t raumindexverschobenab();

// Positions 1..bis of the group markers (begin and end) in ascending order. Without aufstand as
// the last query left them, for its caller before anything changed.
const std::vector<std::int32_t> &raumindexgruppenmarken(bool aufstand = true);

// The extent of every indexed line, of all of them at once (for a query covering it wholly).
bool raumindexgesamtausdehnung(double &xmin, double &ymin, double &xmax, double &ymax);
// Line records a snapshot copied, as (original slot, copy slot): each copy takes the original's
// place in its cell, which holds the same points, and the original, which the command goes on
// to change, is unsettled from then on without a pass over the grid.
void raumindexkopien(const std::vector<std::pair<std::int32_t, std::int32_t>> &paare);
// Lines a snapshot moved to fresh records (their copies keep the old ones and their cells):
// unsettled from then on, as the originals raumindexkopien leaves.
void raumindexneuunsicher(const std::vector<std::int32_t> &neue);
// How many lines are part of every answer: those across the plane and those a snapshot left
// unsettled.
std::size_t raumindexueberall();
// How many list positions the next query first takes in (the whole list after a change of the
// counts nobody reported).
std::int32_t raumindexausstehend();

// What the index keeps of each line in its grid, by pool slot: the end points in floats, each
// rounded away from the other end (so their extent holds the line's, and each lies within one
// float step of the stored point), and the line's attributes as a class number shared by every
// line with the same ones. Class 0 means none is kept (the line is not in the grid, or unsettled):
// read the record.
struct Raumstrecke {
    float x1, y1, x2, y2;
};
// Beside the copy, the list position the index last saw its line at (its own): a query takes a
// candidate's geometry and identity from one memory line.
struct Raumkopie {
    Raumstrecke strecke;
    std::int32_t position;
};
struct Raumlinien {
    const Raumkopie *kopien = nullptr;
    const Raumstrecke &strecke(std::int32_t slot) const { return kopien[slot].strecke; }
    const std::uint16_t *klassen = nullptr;
    std::int32_t slotanzahl = 0; // entries 0..slotanzahl-1
    // The attributes of each class (its coordinates are zero); entry 0 is unused.
    const tliniendaten *klassendaten = nullptr;
    std::uint32_t klassenanzahl = 0;
};
// Brings the index up to date and hands out its copies; they hold until the drawing changes.
// False when the index is not ready.
bool raumindexlinien(Raumlinien &aus);

// A reading filled the list. Until its first picture is drawn (raumindexerstesbild) or
// raumindexvollenden takes the drawing in, a picture of the whole list walks it instead of
// bringing the index up to date first (raumindexnachdemlesen), so the first picture of a
// drawing just read does not wait for the index; the pictures after it use the index again.
void raumindexgelesen();
bool raumindexnachdemlesen();
void raumindexerstesbild();

// Takes in the drawing a reading left and fills the cells of lines a large batch left waiting
// for them (the next query meeting them would); for idle time after the first picture. True
// while some wait (for tests).
void raumindexvollenden();
bool raumindexwartet();

// Recomputes what the index should hold and compares; true when it agrees (for tests).
bool raumindexpruefen();
