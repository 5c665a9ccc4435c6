#pragma once
// The arithmetic of printing and PDF export: page layout of a print job, band and strip
// heights, the PDF resolution by quality, the sheet-printer matching and the sheet frame with
// its fold marks. Pure functions, so the jobs and the tests share them.
#include "output/druckzustand.h"

#include <cstdint>
#include <vector>

// ---- Print job layout ----
struct Drucklayout {
    bool quer = false;        // landscape
    double zoom = 0;          // mm per printer pixel
    int spalten = 1, zeilen = 1;
    double versatzx = 0, versatzy = 0; // mm
    int t = 0, u = 0;         // print area in printer pixels (1:1)
    bool passt = false;       // 1:1 area fits the paper
};
// W, H: print area in mm; blattquer: the sheet's shape (blatthoehe < blattbreite);
// hoch, quer: the printer's values in portrait and landscape.
Drucklayout drucklayoutberechnen(bool angepasst, double W, double H, bool blattquer,
                                 const Druckerwerte &hoch, const Druckerwerte &quer,
                                 bool versatzignorieren);
// Whether the area of t × u pixels fits the paper of the values within dpi ÷ 25 pixels.
bool druckbereichpasst(int t, int u, const Druckerwerte &w);

// Band rows of the raster print: round(trunc(N ÷ PW ÷ 3) × 8), N by segment level 0..3.
int druckbandhoehe(int stufe, int seitenbreite);
// The band height made a whole number of drawing mm (never below one mm).
int bandhoeheganzemm(int b, double zoom);

// ---- PDF export ----
int pdfdpi(int qualitaet, double W, double H);
// Strip rows: min(h, round(trunc(N ÷ w ÷ 3) × 8)), N = pdfstreifenpixel (16,000,000: strips of
// about 128 MByte).
extern double pdfstreifenpixel;
int pdfstreifenhoehe(int w, int h);

// ---- Sheet and printer matching ----
struct Blattabgleich {
    std::int32_t breite = 0, hoehe = 0;                 // the sheet (changed when it follows the printer)
    std::int32_t oben = 0, unten = 0, links = 0, rechts = 0;
    int versatzignorieren = -1;                          // -1: unchanged
};
// w: the printer's values in the orientation the matching has set.
Blattabgleich blattabgleichberechnen(bool druckerblatt, std::int32_t breite, std::int32_t hoehe,
                                     const Druckerwerte &w);

// ---- Sheet frame and fold marks (mm, origin at the sheet's top left, y down) ----
struct Rahmenlinie {
    double x1, y1, x2, y2;
};
struct Blattrahmengeometrie {
    std::vector<Rahmenlinie> rand;       // border and inner frame (moved inwards by the inset)
    std::vector<Rahmenlinie> marken;     // fold marks
    bool heftrandoben = false;
};
// querlaenge: length of the short-side marks from the left or top edge (20 PDF, 5 paper);
// x0: where the short-side marks of a portrait sheet are counted from (normally W);
// einzug: how far lines on an edge move towards the inside (0 PDF, 0.125 paper).
Blattrahmengeometrie blattrahmenberechnen(double W, double H, bool heftrandlinks, double querlaenge,
                                          double x0, double einzug);
// The long-side fold positions for a long side of A mm.
std::vector<double> faltpositionen(double A);
