#pragma once
// What the DXF reader and writer share: line types and line widths.
#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zd::dxf {

// The application name of the extended data that carries a gradient's own points.
inline constexpr const char *kVerlaufsanwendung = "ZENDRIX";
// How many of a gradient's n points, from the first, are its outline: 0 where its kind (1 to 7)
// has no outline of three points or more that it can be drawn from (teilung: the points of the
// first outline of a two-outline gradient).
int verlaufsumriss(int art, int n, int teilung);

// The line style of a DXF line type: our own names "ZD_STIL<n>" give style n back; the common
// names of other programs map to the nearest built-in dash style; anything else is solid.
int linienstilvon(const std::string &linientyp);
// The DXF line type a style is written with ("CONTINUOUS" for solid and every style that has
// no dash pattern of its own).
std::string linientypvon(int stil);
// A pen's width as a DXF line weight (1/100 mm, one of the values DXF allows).
int linienstaerkevon(double breitemm);

// The points inside the arc of a polyline segment from (x1, y1) to (x2, y2) with that bulge
// (the tangent of a quarter of its angle), appended to xs/ys; none for a straight segment.
void bulgepunkte(double x1, double y1, double x2, double y2, double bulge, std::vector<double> &xs,
                 std::vector<double> &ys);

// The face of the texts the import makes where the file names none it can give them.
inline QString grundschrift() { return QStringLiteral("Arial"); }

// How far the top of a text's capitals lies below the top of its first line's cell in the
// drawing (the cell of an em of 1.38 times the height h, as the text renderer draws it), for
// a text of the face schrift.
double textoberkante(double h, const QString &schrift = grundschrift());
// The ascent and descent of a text face for a height of 1 (em 1.38).
double textaufstieg(const QString &schrift = grundschrift());
double textabstieg(const QString &schrift = grundschrift());
// How wide a line of a text face stands at height 1 (em 1.38).
double zeilenbreite(const QString &zeile, const QString &schrift = grundschrift());
// The top left corner (x, y) of a text's first cell from its anchor (ax, ay) in the file: links
// along its line (negative where the anchor stands right of the corner) and oben up to the
// cell's top, the line turned by winkel degrees. The import places texts by it, and the export
// seeks by it the anchor the import takes back to a text's own corner.
void textecke(double ax, double ay, double links, double oben, double winkel, double &x, double &y);
// A text box's width b in file units as the drawing keeps it (a float of stored units, f of them
// to a file unit), back in file units.
double gehaltenebreite(double b, double f);

// The rings of an area's outline (its points in order, the closing point not needed): an edge
// that the outline also runs the other way joins two rings and belongs to neither, repeated
// points count once, and rings of fewer than three points are left out. The writer writes
// these rings; an area without any covers nothing, and the reader makes none of it.
std::vector<std::vector<std::pair<double, double>>> flaechenringe(std::vector<std::pair<double, double>> p);

} // namespace zd::dxf
