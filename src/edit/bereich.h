#pragma once
// Extents: of the selection, of one group, of one dimension and of the picked object.
#include "core/globals.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// A point the selection extents take: both coordinates within ±1e10 (no infinities, no NaN).
inline bool bereichspunkt(double x, double y)
{
    return x > -1e10 && x < 1e10 && y > -1e10 && y < 1e10;
}

// Widens the box by one point the selection extents take (see bereichspunkt).
inline void bereichspunktnehmen(double x, double y, double &xmin, double &ymin, double &xmax, double &ymax)
{
    if (!bereichspunkt(x, y))
        return;
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
}

// Widens the selection extents by one point; a coordinate at or beyond ±1e10 is ignored.
inline void bereicherweitern(double x, double y)
{
    if (!bereichspunkt(x, y))
        return;
    if (x < bereichxmin)
        bereichxmin = x;
    if (y < bereichymin)
        bereichymin = y;
    if (x > bereichxmax)
        bereichxmax = x;
    if (y > bereichymax)
        bereichymax = y;
}
// Widens the frame bounds of the partly selected objects.
void rahmengrenzeerweitern(double x, double y);
// Recomputes the extents, counts and kind flags of the selection.
void bereichberechnen();

// Selected lines whose points a frame pass has read already: their positions in ascending
// order and the extents of those points, so the extents need not read them again.
struct Bereichvorlauf {
    std::vector<std::int32_t> positionen;
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();
    // Selected objects of other kinds in ascending position and, at the same index, a box
    // holding every point the selection extents take of each and the kind marks they set
    // (auswahlkennzeichen): the points are read only where the box is not within the extents
    // of the rest, so of a large selection only of the objects at its edge.
    struct Umfasst {
        double xmin, ymin, xmax, ymax;
        std::uint8_t kennzeichen;
    };
    std::vector<std::int32_t> umfasst;
    std::vector<Umfasst> umfassboxen;

    void leeren()
    {
        positionen.clear();
        umfasst.clear();
        umfassboxen.clear();
        xmin = ymin = std::numeric_limits<double>::infinity();
        xmax = ymax = -std::numeric_limits<double>::infinity();
    }
    // Position p (above every one before) was selected with these end points.
    void dazu(std::int32_t p, double x1, double y1, double x2, double y2)
    {
        positionen.push_back(p);
        punkt(x1, y1);
        punkt(x2, y2);
    }

private:
    void punkt(double x, double y) { bereichspunktnehmen(x, y, xmin, ymin, xmax, ymax); }
};
// The same, counting the lines of vorlauf (still selected, unchanged since) without reading
// them, and the other objects of vorlauf by their box.
void bereichberechnen(const Bereichvorlauf &vorlauf);
// Only the four extents that pass leaves when the selection is the lines of vorlauf alone,
// without walking the list: for a caller that moves them next and computes the rest then.
void bereichsgrenzenaus(const Bereichvorlauf &vorlauf);
// What the selection extents mark of the object at p besides its extents, for
// Bereichvorlauf::Umfasst; 0 for a kind whose extents are not its points alone.
std::uint8_t auswahlkennzeichen(std::int32_t p);
// The same, handing out in gelesen the selected lines both extents take at their end points
// (no guide line), for an exact pass right after (gelesen is emptied first).
void bereichberechnenmitlinien(Bereichvorlauf &gelesen);
// The end points the selection extents take of the line at p (a guide line's extended); true
// when they are its stored ones and every extents pass takes them alike, so a Bereichvorlauf
// may carry them.
bool linienbereichspunkte(std::int32_t p, double &x1, double &y1, double &x2, double &y2);
// The repaint frame: the selection's extents in surface pixels, 10 pixels wider on each side.
void rahmenumbereich();
// The exact extents of the selection: arcs and curves as drawn, construction lines left out.
void bereichgenauberechnen();
// The same, taking the lines of vorlauf (still selected, unchanged since) without reading them.
void bereichgenauberechnen(const Bereichvorlauf &vorlauf);
// The extents of the live members of the group opened at position, into its record.
void gruppenbereichberechnen(std::int32_t position);
// The same for that group and every group nested in it, in one pass (the readers).
void gruppenbereicheberechnen(std::int32_t position);
// The extents of the picked object from its grip points.
void einzelbereichberechnen();

// Widen the extents by one dimension, laid out as drawn (getbemassung ran just before).
void bemassungbereichberechnen(std::uint8_t art, double x1, double y1, double x2, double y2,
                               double x3, double y3, double x4, double y4);
void winkelbemassungbereichberechnen(std::uint8_t art, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double x4, double y4);
void kotenbereichberechnen(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);

// Widens the extents by the points the selection extents take of the entry at p (no other
// state changes; a group marker adds nothing).
void objektbereicherweitern(std::int32_t p);
