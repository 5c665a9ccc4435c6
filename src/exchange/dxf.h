#pragma once
// DXF import (ASCII and binary DXF) and export (ASCII DXF). The import places each entity as it reads it and takes
// everything back when it refuses the file; the export writes beside the target and renames
// over it.
//
// Units: DXF coordinates are real lengths in the unit of the file's $INSUNITS (unitless: the
// drawing's unit); they land on the target layer at its scale, measured from the coordinate
// origin with y up, so an export read back gives the same stored coordinates.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

// The largest DXF file the import takes (far above any drawing; refuses before reading).
inline constexpr qint64 kDxfHoechstgroesse = 1024LL * 1024 * 1024;

// How the import reads a file's entities: in portions of about portion bytes, on up to faeden
// threads (0: by the machine's processors) while the calling thread places them in file order.
// portion 0 reads the whole file on the calling thread.
struct Dxflesart {
    std::size_t portion = 1 << 20;
    unsigned faeden = 0;
    // Called on the calling thread with the bytes of the file handed on so far, after each
    // portion; may throw to stop the reading.
    std::function<void(std::uint64_t)> fortschritt = {};
};

struct Dxfergebnis {
    bool ok = false;
    QString fehler;           // the message when not ok
    std::int32_t objekte = 0; // objects created
    QString hinweis;          // what a successful import left, by kind and count; empty: nothing
};

// Reads a DXF file into the drawing: every DXF layer becomes a new layer after the named ones
// (neueebenen), or everything lands on the active layer. planteilversatz holds the first
// layer the import filled. Blocks become groups. One undo step for the whole import.
Dxfergebnis dxfeinlesen(const QString &pfad, bool neueebenen, const Dxflesart &art = {});
Dxfergebnis dxfeinlesen(const QByteArray &daten, bool neueebenen, const Dxflesart &art = {});

// Whether bytes begin a binary DXF file (the import reads those too).
bool dxfbinaer(const QByteArray &anfang);

// Writes the drawing's present objects, layer by layer, as DXF. A group is written as its
// members. Returns false with the reason when the file cannot be written.
Dxfergebnis dxfschreiben(const QString &ziel);
// The DXF text of the drawing (what dxfschreiben writes).
QByteArray dxfbytes();
