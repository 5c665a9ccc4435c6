#pragma once
// A grid over the stored extents of the plain lines and wall outlines (styles below 50, never
// stretched), so that the snap's candidate pass reads only the lines whose extents meet the
// capture box. Every other object stays on a list of its own that the pass reads whole. The
// grid rebuilds itself when the list's counters or geometriestand change.
#include <cstdint>
#include <vector>

/// drawings with fewer objects are scanned whole
extern std::int32_t fangindexschwelle;

// Forgets the grid; the next search rebuilds it. For writers that change a line's stored
// points, style or type code in place without setlinie or setobjekttyp.
void fangindexverwerfen();

// The positions to examine for a capture box (drawing units), in list order: the plain lines
// whose extents meet the box and every object that is not a plain line. False when the grid
// does not apply now (a small drawing, or line styles read through the additional-information
// mapping); the caller then scans the whole list.
bool fangindexabfragen(double xmin, double ymin, double xmax, double ymax,
                       std::vector<std::int32_t> &positionen);
