#pragma once
// The object snapping engine: every point entered with the mouse on the drawing surface passes
// through fangpunktsuchen before a tool sees it. Its services (`fanghaken`) are installed by
// app/oberflaechenanbindung.cpp.
#include <QPoint>
#include <cstdint>
#include <functional>

// ---- Engine state ----
/// distance of the best candidate so far: surface pixels, drawing units during the
/// intersection searches; 1e7 = none, 0 after the unsnapped path
extern double fangabstand;
/// the snap radius in drawing units
extern double fangradiuswelt;
/// screen position of the mouse cursor when the call began
extern std::int32_t fangstartmausx;
extern std::int32_t fangstartmausy;
/// clock reading (milliseconds) when the call began; the intersection searches' early stop
/// measures from it
extern std::int64_t fangstartzeit;
/// surface end points of the last straight edge whose foot was accepted, and that foot
extern double fangkantex1, fangkantey1, fangkantex2, fangkantey2;
extern double fangkantefussx, fangkantefussy;
/// 1 when a candidate was accepted in the last call
extern std::uint8_t fanggefunden;
/// capture box of the line pre-filter, drawing units
extern double fangboxxmin, fangboxxmax, fangboxymin, fangboxymax;

// ---- Neighbour state the engine reads ----
/// input mode of the FK module's input dialog (the module keeps it)
extern std::int32_t fkeingabeart;
/// item index of the main window's radio group "Mauer-Nennmaß" ("Außen", "Innen", "Anbau",
/// "ohne"); the control shows this value
extern std::int32_t richtmas;

// ---- Services of the window system and the module dialogs ----
struct Fanghaken {
    /// the screen position of the mouse cursor
    std::function<QPoint()> mausposition = [] { return QPoint(); };
    /// the FE dialog's radio buttons "Dickenbereiche" and "Bettungsbereiche"
    std::function<bool()> fedickenbereiche = [] { return false; };
    std::function<bool()> febettungsbereiche = [] { return false; };
};
extern Fanghaken fanghaken;
QPoint fangmausposition();

// X, Y: the cursor on the drawing surface in pixels; x, y receive the point to use, in surface
// pixels. Sets fanggefunden.
void fangpunktsuchen(std::int32_t X, std::int32_t Y, double &x, double &y);

// Whether the object at list position i takes part in snapping now.
std::uint8_t objektfangbar(std::int32_t i);
// False when the segment (drawing units) lies wholly beyond one side of the capture box.
bool strecketrifftfangbox(double x1, double y1, double x2, double y2);
// The ring test of an arc about the cursor (xw, yw) in drawing units.
bool fangringtest(double mx, double my, double rx, double ry, double xw, double yw);

// The angle, length and masonry constraints, the engine's last step (surface pixels).
void fangbeschraenken(double &x, double &y);

// Rounds v to the nearest multiple of s, halves away from zero.
double aufschrittrunden(double v, double s);

// Positions whose snap mark the last candidate pass set, in list order (the object and
// intersection searches walk these instead of the whole list).
const std::int32_t *fangkandidatenliste(std::int32_t &anzahl);
// Positions whose mark of the polygon intersection search (fangkandidaten) the last candidate
// pass set, in list order.
const std::int32_t *schnittkandidatenliste(std::int32_t &anzahl);
