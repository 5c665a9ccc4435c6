#pragma once
// What the figure engines (lines, areas, constructions, gradients) share: the XOR preview
// primitives, the geometry of the figures, and the handler scheme of a multi-click tool (move
// handler, rubber band, click handler) run over an engine's own rules.
#include "core/objektliste.h"

#include <QPointF>

#include <cstdint>
#include <vector>

class QObject;
struct Werkzeugmodul;
namespace zd {
class Leinwand;
}

namespace figur {

zd::Leinwand *lw();
int r(double v);
double abst(double x1, double y1, double x2, double y2);

// ---- Preview primitives (XOR, white, one pixel) ----
void xorstift();
void kopierstift();
void strecke(double x1, double y1, double x2, double y2);
void zug(const std::vector<QPointF> &p, bool geschlossen);
// An ellipse turned by `drehung` about (mx, my), from `von` to `bis`, through the renderer.
void bogenlinie(double mx, double my, double rx, double ry, double von, double bis, double drehung);
// The Bézier curve as the renderer draws its objects, and its control polygon.
void bezierlinie(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The spline over the first n points of the buffers, of the given kind.
void splinelinie(int n, std::uint8_t art);
void kreislinie(double mx, double my, double rx, double ry);
void zeigen();

// ---- Geometry of the figures ----
// The point 100 pixels from (x, y) in the surface direction (sin w, cos w).
void richtung(double x, double y, double w, double &ax, double &ay);
// The corners 3 and 4 of a rectangle along the turned axes with the opposite corners 1 and 2.
void gedrehteecken(double x1, double y1, double x2, double y2, double &p3x, double &p3y, double &p4x, double &p4y);
// Point 2 projected onto the axis of the turned system through point 1 nearest to its direction.
void achsenfuss(double x1, double y1, double x2, double y2, double &fx, double &fy);
// Without rotation: point 2 bound to the horizontal or vertical through point 1 by the raw
// cursor (X, Y); a tie gives the vertical.
void achsebinden(double X, double Y, double x1, double y1, double &x2, double &y2);

struct Figur {
    std::vector<QPointF> ecken; // the outline, not closed
};
Figur rechteck(double x1, double y1, double x2, double y2);
Figur mittelrechteck(double x1, double y1, double x2, double y2);
// The regular polygon of eckenanzahl corners by its definition (0 "Außenkreis", 1
// "Innenkreis", 2 "Höhe"); leaves radiusx/radiusy,
// startwinkel and endwinkel.
Figur vieleck(double x1, double y1, double x2, double y2, int definition);
Figur parallelogramm(double x1, double y1, double x2, double y2, double x3, double y3);
Figur kegel(double x1, double y1, double x2, double y2, double x3, double y3);
// The star of eckenanzahl tips; leaves laenge, abstand and endwinkel.
Figur stern(double x1, double y1, double x2, double y2, double x3, double y3);
// The circle through three points by the exact circumcentre: centre into ergebnispunktx/y,
// radius into laenge, the arc's angles into startwinkel and achsenwinkel (above the start).
bool dreipunktkreis(double x1, double y1, double x2, double y2, double x3, double y3);
// Puts the figure's corners, closed, into the point buffers; false when they do not fit.
bool inpuffer(const Figur &f);

// The figures whose rubber bands the line and the area engines share.
enum class Form { keine, rechteck, mittelrechteck, vieleck, stern, parallelogramm, kegel, bezier };
// Draws the shared rubber band of phase n for the phase point (x, y); false where the form has
// none of its own in that phase (the engine draws it).
bool formvorschau(Form f, int n, double x, double y, int vieleckdefinition);

// ---- Guide objects ----
// Pen 0 and the guide style while the creator runs (the caller passes the guide colour).
struct Hilfsattribute {
    std::uint8_t stift;
    std::int16_t stil;
    explicit Hilfsattribute(int neuerstil);
    ~Hilfsattribute();
    Hilfsattribute(const Hilfsattribute &) = delete;
    Hilfsattribute &operator=(const Hilfsattribute &) = delete;
};
// The guide style of the current guide kind: infinite (+ 60) or finite (+ 50).
int hilfsstil(bool gerade);
// Stamps and draws the object a creator just appended; false when it appended nothing, so
// that nothing else in the list is stamped.
bool fertigstellen(std::int32_t vorher, bool kopie);

// ---- The handler scheme ----
double &phasex(int n);
double &phasey(int n);
std::uint8_t &phasenflag(int n);
std::uint8_t &sperre(int n);
bool vorschauda();
void massstabberechnen();

// Click count of the open chains, which collect points until the abort.
constexpr int kKette = 99;
// The most points a chain takes by clicks: the cursor point, or a closed form's repeated first
// point, still fits the buffers after them.
constexpr int kKettengrenze = punktpuffergroesse - 1;

struct Regeln {
    int (*klickzahl)(std::uint16_t code);        // 0: not a code of the engine
    void (*vorschau)(int n, double x, double y); // the figure of phase n for the phase point
    void (*beschraenken)(int n, double X, double Y); // the tool's constraint on the phase point
    void (*weiter)(int n);                       // what a click that goes on keeps
    void (*erzeugen)();                          // the object of the last click
    // Third and fourth clicks take the panel path only while typed entry is active.
    bool spaetepanelnuraktiv = false;
};

void bewegen(const Regeln &r, int n, std::int32_t X, std::int32_t Y);
void gummiband(const Regeln &r, int n);
void klick(const Regeln &r, int n);
// The panel path of a click: while the coordinate-entry panel waits for the phase's point the
// click only sets the reference point and focuses the panel. False when the click takes the
// normal path.
bool panelklick(const Regeln &r, int n);
// The previews of the phases that are on, once each (erases them), and no old position.
void gummibandloeschen(const Regeln &r);
// Phase 1, no old position, no cursor clip, and the panel's waits cleared.
void zurueck();

// Fills an engine's row of the dispatch table with its per-phase handlers.
using Phasenhandler = void (*)(QObject *sender, std::int32_t X, std::int32_t Y);
void zeileeinsetzen(Werkzeugmodul &m, const Phasenhandler (&klicks)[4], const Phasenhandler (&bewegungen)[4],
                    void (*abbruch)(), void (*loeschen)());

} // namespace figur
