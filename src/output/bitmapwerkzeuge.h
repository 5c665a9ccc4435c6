#pragma once
// The bitmap tools 450..457: fit, crop, flip horizontally and vertically, straighten, mask
// polygon, polygonal crop and round crop, as one engine of the tool dispatch.
#include <QImage>
#include <QPointF>
#include <cstdint>
#include <vector>

/// the metafile the fit tool picked instead of a bitmap (0 for none)
extern std::int32_t metafileposition;
/// the picked object's corners P1, P2, P3 (drawing coordinates)
extern double bitmapecken[6];
/// position of the mask tool's track bar (0..20, start 10)
extern std::int32_t alphatrackbarposition;

// Installs the engine's handlers into the dispatch row "bitmap".
void bitmapwerkzeugeeinsetzen();

void bitmapklick1(std::int32_t X, std::int32_t Y);
void bitmapklick2(std::int32_t X, std::int32_t Y);
void bitmapklick3(std::int32_t X, std::int32_t Y);
void bitmapklick4(std::int32_t X, std::int32_t Y);
void bitmapbewegen1(std::int32_t X, std::int32_t Y);
void bitmapbewegen2(std::int32_t X, std::int32_t Y);
void bitmapbewegen3(std::int32_t X, std::int32_t Y);
void bitmapbewegen4(std::int32_t X, std::int32_t Y);
void bitmapabbruch();

// ---- The geometry the tools share (testable without a surface) ----
// The straightening turn for a direction angle a (degrees).
double geradekorrektur(double a);
// The picture turned by g degrees about its centre (counter-clockwise on the screen), corners
// black.
QImage bilddrehen(const QImage &bild, double g);
// Picture column and row of a drawing point for corners P1, P2, P3 and a W × H picture.
void bildkoordinaten(double qx, double qy, const double ecken[6], int W, int H, int &spalte, int &zeile);
// The grey of the mask polygon at a track-bar position.
int maskengrau(int position);
// Crops the object at p to columns g..J-1, rows h..K-1 with the new corners; false when the
// rectangle holds no pixel (nothing changes then).
bool bitmapzuschneiden(std::int32_t p, int g, int h, int J, int K, const double neueecken[6]);
// A mask that keeps the polygon (picture coordinates) and makes the rest transparent.
QImage maskemitform(std::int32_t p, const std::vector<QPointF> &form, const QSize &groesse);
