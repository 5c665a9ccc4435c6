#pragma once
// The DXF parser of the import: entities in DXF units (y up), layers, blocks. It reads the file
// in blocks and hands each top-level entity on in file order, so a large file is never held
// whole; only the layer table and the blocks are kept. The ENTITIES section is cut into
// portions at entity starts, each read by a thread of its own. It is our own over the group
// pairs: it allocates only by what the file holds, never by a count the file claims.
#include "core/objektliste.h"
#include "exchange/dxf.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zd::dxf {

// The most points one entity may bring: what the point buffers of an object hold.
inline constexpr std::size_t kHoechstePunkte = punktpuffergroesse - 2;

// The highest degree of a spline that is sampled as a curve: each point costs the square of
// it, and a higher one is read as the points it is made of.
inline constexpr int kHoechsterGrad = 10;

// De Boor's point at t of the B-spline of degree p (at most kHoechsterGrad) over the knots u
// and the control points x, y, on the span [u[k], u[k + 1]) with p <= k: with weights w a
// rational one, in homogeneous coordinates. Where knots coincide the earlier point counts.
void splinepunkt(std::size_t p, const std::vector<double> &u, const std::vector<double> &x,
                 const std::vector<double> &y, const std::vector<double> *w, std::size_t k, double t,
                 double &px, double &py);

inline constexpr std::int32_t kVonEbene = -1;
inline constexpr std::int32_t kVonBlock = -2;

// One line of a hatch pattern, as the file holds it (angle and scale already applied).
struct Musterlinie {
    double winkel = 0;           // degrees
    double abstand = 0;          // from one line to the next, across the lines
    std::vector<double> striche; // dash lengths: positive drawn, negative gaps, 0 dots
};

// A gradient hatch as the file gives it.
struct Verlaufsangaben {
    std::string name;                // LINEAR, SPHERICAL, ... as the file spells it
    std::int32_t farben[2] = {0, 0}; // window-system colours
    double winkel = 0;               // degrees, in the world
    int art = 0;                     // our own extended data: the gradient's kind byte; 0 none
    int teilung = 0;                 // its points of the first outline (two-outline gradients)
    std::vector<double> x, y;        // its points there
};

struct Element {
    enum Art { Linie, Bogen, Ellipse, Polylinie, Spline, Text, Flaeche, Einfuegung, Punkt } art = Linie;
    std::string ebene;
    std::int32_t farbe = kVonEbene; // window-system colour, or kVonEbene / kVonBlock
    std::string linientyp;
    int breite = -1;                // 1/100 mm, negative: by layer or default
    double p[4] = {0, 0, 0, 0};     // a line's ends, held without a vector (lines are most of a file)
    std::vector<double> x, y, w;    // points; w the bulges of a polyline, the knots of a spline
    bool geschlossen = false;
    bool durchpunkte = false;       // a spline through its points
    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 360; // arcs; ellipses: a1/a2 parameters in degrees
    double mx = 0, my = 0, verhaeltnis = 1;
    double hoehe = 0, winkel = 0;   // texts and inserts, degrees
    int ausrichtung = 0;            // 0 left, 1 centred, 2 right
    int vertikal = 0;               // texts: 0 baseline, 1 bottom, 2 middle, 3 top; 4 the top of a multi-line text
    double ex = 0, ey = 0;          // aligned and fitted texts: the run's end (from cx, cy)
    bool anpassen = false;          // aligned: the height follows the run
    bool zwischenpunkten = false;   // aligned or fit
    double rahmenbreite = 0;        // multi-line texts: the width of their frame, 0 none
    QString text;
    QString stile;                  // texts: one style character per character, lines split by '\n' as text
    std::string textstil;           // texts: the name of their text style
    bool stilneigung = false;       // texts: the style's oblique angle slants them (a TEXT has its own)
    QString schrift;                // texts: the face their inline codes give them; empty: their style's
    double textabstand = 1;         // multi-line texts: their line spacing as a factor of the usual
    std::int32_t hintergrund = -1;  // multi-line texts: the colour filled behind them, -1 none
    std::string block;
    double sx = 1, sy = 1;
    int spalten = 1, zeilen = 1;    // inserts of an array
    double spaltenabstand = 0, zeilenabstand = 0;
    std::vector<Element> beigaben;  // inserts: their attribute texts
    bool bemassung = false;         // inserts: the block is a dimension's picture
    int grad = 3;
    // areas: where each boundary path begins in x/y; empty: one path
    std::vector<std::uint32_t> pfade;
    std::string muster;             // areas: the hatch pattern's name; empty: a solid fill
    std::vector<Musterlinie> musterlinien;
    std::vector<double> breiten;    // polylines: start and end width per vertex (two per point); empty: none;
                                    // splines: the control points' weights
    bool pfeil = false;             // polylines: an arrow at the first point (leaders)
    double pfeilgroesse = 0;        // its length; 0: the file's dimension arrow size
    std::shared_ptr<const Verlaufsangaben> verlauf; // areas: their gradient; null: none
};

// What the file says besides its entities; filled as the sections go by (header, tables and
// blocks stand before the entities in a DXF file).
struct Modell {
    std::map<std::string, std::int32_t> ebenenfarben;
    std::map<std::string, std::pair<std::string, int>> ebenenstriche; // line type and weight (1/100 mm)
    std::set<std::string> ebenenverborgen; // layers off or frozen
    std::set<std::string> ebenengefroren;  // of those, the frozen ones
    std::map<std::string, std::vector<Element>> bloecke;
    std::map<std::string, std::pair<double, double>> basispunkte; // of the blocks
    std::map<std::string, int> textstile; // style bits of the text styles' fonts
    std::set<std::string> schraegestile; // text styles whose oblique angle slants the letters
    std::map<std::string, QString> stilschriften; // the faces of text styles that name one
    int einheiten = 0; // $INSUNITS
    int seite = 1252;  // the code page of its strings (kUtf8 for UTF-8)
    double pfeilgroesse = 2.5, pfeilmassstab = 1; // $DIMASZ, $DIMSCALE
    // what the import does not take, by kind, with counts
    std::map<std::string, std::size_t> ausgelassen;
    std::size_t papierbereich = 0; // entities of the paper space, left
    std::size_t gekuerzt = 0;      // texts longer than kTexthoechstlaenge, cut there
};

// Fills buf with up to max bytes of the file; 0 at its end, negative on a read error.
using Dxfquelle = std::function<qint64(char *buf, qint64 max)>;

// Parses the file from quelle, calling element on the calling thread for each entity of the
// ENTITIES section in file order. False with the message when
// the file is no DXF, is damaged or truncated (it must end with "EOF"), or claims more than a
// drawing can hold; the entities handed on before that must then be dropped by the caller.
// However art cuts the file, the entities, their order and the message are the same.
bool dxfzerlegen(const Dxfquelle &quelle, Modell &m, const std::function<void(const Element &)> &element,
                 QString &fehler, const Dxflesart &art = {});

// The window-system colour of a DXF colour index (256 by layer, 0 by block).
std::int32_t indexfarbe(int index);

} // namespace zd::dxf
