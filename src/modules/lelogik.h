#pragma once
// The load-catchment module's logic that needs no window: the catchment kinds kept in the
// support colours, the point-in-polygon test and the wall shortening of the calculation, the
// wall parts at heads, the FE input file, the recent-file list and small number texts.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// ---- Catchment kinds ----
inline constexpr std::int32_t kStarkfarbe = 0xFF0000;  // RGB(0, 0, 255): strong, 60°
inline constexpr std::int32_t kSchwachfarbe = 0x0EC9FF; // RGB(255, 201, 14): weak, 45°
// The colour of a support with the angle a (whole degrees, clamped to 45..60).
std::int32_t lasteinzugsfarbe(int winkel);
// The angle a colour stands for: 60 strong, the green of RGB(255, a, 128), else 45.
int lasteinzugswinkel(std::int32_t farbe);
// An edited "LE [°]" cell: an empty or unreadable text reads 0; the integer part clamped to
// 45..60 is the new cell text, and its colour.
struct Winkelzelle {
    QString text;
    std::int32_t farbe;
};
Winkelzelle winkelzelle(const QString &text);
// The growth rate of a support by its record colour (wall: an exact red gives 0.1).
double lasteinzugsrate(std::int32_t farbe, bool wand);

// ---- Geometry of the calculation (work coordinates) ----
// Half-open crossing test over the n vertices; n <= 0 gives false.
bool PointInPolygon(int n, const double *x, const double *y, double px, double py);
// Moves the chosen ends toward the midpoint by kuerzung when the half-length exceeds it.
void liniekuerzen(std::uint8_t anfang, std::uint8_t ende, double &x1, double &y1, double &x2, double &y2,
                  double kuerzung);
// The parts of a wall from p1 to p2 (stored units, already shortened) with heads of length
// kopf (before its reduction by kuerzung), in the calculation's order: start head, end head,
// middle part.
std::vector<std::array<QPointF, 2>> wandteile(QPointF p1, QPointF p2, bool kopfanfang, bool kopfende, double kopf,
                                               double kuerzung);

// True when p lies clearly inside the polygon (it and its four neighbours at ±1, rounded
// halves to even, inside the even-odd region of the integer-rounded vertices).
bool klarinnen(const std::vector<QPointF> &polygon, QPointF p);
// A wall lies in an opening when its start, its end or its midpoint lies clearly inside
// one; all three are tested whatever the wall's direction.
bool checkloecher(const std::vector<std::vector<QPointF>> &aussparungen, QPointF p1, QPointF p2);

// ---- FE input file (".S15") ----
struct FeSystem {
    double lx = 0, ly = 0;
    std::vector<double> xs, ys;  // grid positions from 0, metres
    struct Aussparung { std::vector<QPointF> punkte; };
    std::vector<Aussparung> aussparungen;  // closed, metres
    struct Lager { QPointF a, b; int art; };  // art 1, 2 walls, 3, 5 columns
    std::vector<Lager> lager;
};
// Reads and checks the whole file first: every count, index and shape is validated, so a
// refused file creates nothing. False with a message text.
bool feeingabelesen(const QStringList &zeilen, FeSystem &s, QString &fehler);

// ---- Recent files and small texts ----
// Puts the path on top of the four entries (compared in lower case).
void ringspeicher(std::array<QString, 4> &liste, const QString &pfad);
// The partner project whose folder (compared whole, case-insensitively, normalised) holds the
// file; -1 when none.
int partnerprojektfuer(const QString &datei, const QStringList &ordner);
// "12" → "12,0" or "12.0" by the system's separator; texts with a decimal part stay.
QString Nachkommastelle(const QString &text);
// The label of a number text: "7", or "12|3" with a second number.
QString nummertext(int zahl, int zweitezahl);
