#pragma once
// One row per object kind: the points a transform moves, the extent of what the record holds,
// the fill fields of the kinds that can be filled, and what moving, turning, reflecting and
// scaling do to the record. The transforms, the extents and the creators ask the row instead
// of listing every kind again; what one kind does differently stands in its row.
//
// The rows change records only: opening an undo step, telling the spatial index, flagging
// wall layers and redrawing stay with the callers.
#include "core/objektliste.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>

// A callable taking one coordinate pair of a record by reference, passed without copying.
// A plain function must come wrapped in a lambda: a function's address is no object address.
class Punktbesucher {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Punktbesucher> &&
                 !std::is_function_v<std::remove_reference_t<F>>)
    Punktbesucher(F &&f)
        : ziel_(const_cast<void *>(static_cast<const void *>(&f))),
          ruf_([](void *z, double &x, double &y) {
              (*static_cast<std::remove_reference_t<F> *>(z))(x, y);
          })
    {
    }
    void operator()(double &x, double &y) const { ruf_(ziel_, x, y); }

private:
    void *ziel_;
    void (*ruf_)(void *, double &, double &);
};

// An extent in stored units; gut turns false on a point that is not finite.
struct Objektbox {
    double xmin, ymin, xmax, ymax;
    bool gut = true;
    Objektbox();
    void punkt(double x, double y);
    bool leer() const { return !(xmin <= xmax && ymin <= ymax); }
};

// The nine fill values the creators of arcs and splines take, as one value. A negative
// texture number and a texture scale of 0 leave the record's own.
struct Fuellwerte {
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;
    std::int16_t texturnummer = 0;
    std::uint8_t texturmassstab = 0;
    std::int16_t texturdrehung = 0;
    QString schraffur;
    float schraffurdrehung = 0;
    std::uint8_t transparenz = 0;
    std::uint8_t zweifarbig = 0;
};

// The fill fields of one record in place; every pointer null for a kind without a fill or a
// missing record.
struct Fuellansicht {
    std::int16_t *linienstil = nullptr; // 0 or less: filled
    QString *schraffur = nullptr;
    float *schraffurdrehung = nullptr;
    std::uint8_t *mitrand = nullptr;
    std::int32_t *randfarbe = nullptr;
    std::int16_t *texturnummer = nullptr;
    std::uint8_t *texturmassstab = nullptr;
    std::int16_t *texturdrehung = nullptr;
    std::uint8_t *transparenz = nullptr;
    std::uint8_t *zweifarbig = nullptr;
    explicit operator bool() const { return schraffur != nullptr; }
    // Writes the values as the creators do.
    void setzen(const Fuellwerte &w) const;
};

// A turn by w degrees (counter-clockwise on the screen) about (cx, cy); s and c are its sine
// and cosine.
struct Drehung {
    double cx, cy, s, c, w;
    void operator()(double &x, double &y) const
    {
        const double nx = cx + (y - cy) * s + (x - cx) * c;
        const double ny = cy + (y - cy) * c - (x - cx) * s;
        x = nx;
        y = ny;
    }
};

// The reflection across the straight line through A and B, whose direction angle in the
// drawing's own frame is winkel.
struct Spiegelung {
    double ax, ay, bx, by, winkel;
    void operator()(double &x, double &y) const;
};

// Scaling by fx, fy about (0, 0).
struct Skalierung {
    double fx, fy;
    bool groessen = false;    // dimension text heights and sizes follow fy
    bool umbrechen = true;    // texts under unequal factors wrap anew through umbruch
    bool immerwinkel = false; // a text's angle follows its frame whatever the factors
    bool nurmasse = false;    // arcs scale centre and radii only (the layer-scale rescaling)
    const std::function<std::uint8_t(std::uint8_t, int, int, const QString &)> *umbruch =
        nullptr;
};

struct Objektart {
    std::uint8_t typ;
    const char *name;
    bool linie;   // kept in the spatial index as a line
    bool dehnbar; // a partial move shifts only the points inside the frame
    // Visits the points of the record a move shifts, in place.
    void (*punkte)(std::int32_t p, Punktbesucher f);
    // Visits the points whose extent is the record's: line ends, the corners of an arc's
    // circle, vertices or control points, all four corners of a picture, a text's frame.
    // Dimensions and group markers have none (their extent is measured from what they show).
    void (*umriss)(std::int32_t p, Punktbesucher f);
    // The extent of umriss, of a spline the curve drawn from its points, of a text showing
    // project data its frame as wide as the value now; false for a kind that keeps none
    // (dimensions, group markers) or a missing record.
    bool (*ausdehnung)(std::int32_t p, Objektbox &b);
    Fuellansicht (*fuellung)(std::int32_t p);
    // mittext: a dimension's hand-placed text moves too
    void (*verschieben)(std::int32_t p, double dx, double dy, bool mittext);
    void (*drehen)(std::int32_t p, const Drehung &d);
    void (*spiegeln)(std::int32_t p, const Spiegelung &s);
    void (*skalieren)(std::int32_t p, const Skalierung &s);
};

// The row of each type code; an unknown code has a row that visits nothing and changes nothing.
extern const std::array<const Objektart *, 256> objektartzeilen;
inline const Objektart &objektart(std::uint8_t typ) { return *objektartzeilen[typ]; }
// The row of the object at position p.
inline const Objektart &objektartvon(std::int32_t p) { return objektart(objekttypen[p]); }
// Every known kind.
std::span<const Objektart> objektarten();

// The four corners of the outline of a picture, pixel-fill area or metafile in the order they
// go round: the first, second and fourth of its row's outline, then its third.
void bildecken(std::int32_t p, double (&x)[4], double (&y)[4]);

// A column beside the rows for what a folder above core does per kind with routines of its
// own (the selection extents, the pick, the previews): one value per type code, sonst for a
// code no line names.
template <typename T>
class Artenspalte {
public:
    struct Zeile {
        std::initializer_list<std::uint8_t> typen;
        T wert;
    };
    constexpr Artenspalte(T sonst, std::initializer_list<Zeile> zeilen)
    {
        werte_.fill(sonst);
        for (const Zeile &z : zeilen)
            for (const std::uint8_t typ : z.typen)
                werte_[typ] = z.wert;
    }
    constexpr const T &operator[](std::uint8_t typ) const { return werte_[typ]; }

private:
    std::array<T, 256> werte_{};
};
