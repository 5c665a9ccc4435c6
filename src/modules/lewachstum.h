#pragma once
// The growth of the load-catchment areas and the writing of the result: every support's area
// grows from the support at its rate, stops at the slab's edge (pulled back onto it), at the
// openings and at the other areas, and sends virtual supports around re-entrant corners.
#include <cstdint>
#include <functional>
#include <vector>

#include "modules/LEUnit.h"

struct Wachstumseinstellung {
    int punkteprokreis = 720;     // N
    double wachstumsschritt = 1.0;
    double punktabstand = 1.0;    // along a wall
    double eckenradius = 2.0;     // corner reach
};
// The settings of "Genauigkeit" (0 grob .. 3 sehr fein).
Wachstumseinstellung genauigkeit(int stufe);

struct Lastflaeche {
    Lastlager lager;
    std::vector<double> frontx, fronty, randx, randy;
    std::vector<std::uint8_t> aktiv;
    int m = 0, s = 0;
    double r = 0;
    bool fertig = false;
    int stamm = 0;  // 1-based real support a virtual one extends; 0 for a real support
};

// What the dialog shows while the areas grow; an entry left empty shows nothing.
struct Wachstumsanzeige {
    std::function<void(double x, double y, bool virtuell)> ecke; // a corner reached (work coordinates)
    std::function<void(const std::vector<Lastflaeche> &)> zyklus; // after every cycle
};

// Runs the cycles until no point moves or abbrechen() says so. pausiert() is read at the steps
// of a cycle; yield() lets the window system work (every 21st cycle). The areas, real ones
// first, then the virtual ones in their order of creation.
std::vector<Lastflaeche> lasteinzugwachsen(Lastsystem &s, const Wachstumseinstellung &e,
                                           const std::function<bool()> &pausiert,
                                           const std::function<bool()> &abbrechen,
                                           const std::function<void()> &yield,
                                           const Wachstumsanzeige &anzeige = {});

// One ranked result row: area m², support number from 0, support code.
struct Flaechenergebnis {
    double flaeche = 0;
    int k = 0;
    int kennung = 0;
    double mx = 0, my = 0;  // centre of the extents of the grouped polygons (stored coordinates)
};
// The colour of rank j (1-based) of n on the gradient from a to b.
std::int32_t rangfarbe(int j, int n, std::int32_t a, std::int32_t b);
// The deviation text and its colour for net slab area and area sum; false for a slab area 0.
bool abweichung(double deckenflaeche, double summe, QString &text, std::int32_t &farbe);

// Writes the areas as polygons on "LE-System"/"LE-Lasteinzug" (one undo step), sums and ranks
// them per real support and groups each support's polygons with its rank colour.
std::vector<Flaechenergebnis> lasteinzugausgeben(const std::vector<Lastflaeche> &f, int reale, std::int32_t von,
                                                  std::int32_t bis, double &summe,
                                                  const std::function<void(const QString &)> &setlayer,
                                                  const std::function<void(const QString &)> &setsublayer);
