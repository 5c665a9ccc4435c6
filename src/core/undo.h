#pragma once
// Undo and redo by step stamps on the object list itself. An object is part of the drawing
// exactly while 1 <= creation stamp <= aktuellerundoschritt; undo and redo exchange the two
// stamps of the objects marked with the step concerned. Its calls up are installed by
// app/kernanbindung.cpp.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

/// the step counter: the current undo step; 0 in a new drawing
extern std::int8_t aktuellerundoschritt;
/// highest step reached; steps above the counter up to it can be redone
extern std::int8_t undohoechsterschritt;
/// 1 while snapshots belong to the step already open (wall intersection)
extern std::uint8_t ohneundoschritt;

/// enabled state of the undo controls ("Schritt zurück", "&Undo") and the redo controls
/// ("Schritt vor", "&Redo"); the main window shows them through undohaken.undoschalter
extern std::uint8_t undoaktiv;
extern std::uint8_t redoaktiv;

struct Undohaken {
    /// called after undoaktiv or redoaktiv was set
    std::function<void()> undoschalter = [] {};
    /// wait cursor on (true) and normal cursor (false) around a long step (the undo snapshot,
    /// moves, printing, wall intersections)
    std::function<void(bool)> wartecursor = [](bool) {};
};
extern Undohaken undohaken;

// Objects present at the current step.
inline bool objektvorhanden(std::int8_t erzeugungsschritt, std::int8_t schritt)
{
    return erzeugungsschritt >= 1 && erzeugungsschritt <= schritt;
}

void undoruecksetzen();
void undoschritt();
void undoverlaufkuerzen();
void rueckgaengig();
void wiederherstellen();
void auswahlloeschenundo();
// The snapshot of the selection before an edit. With neueslots each selected line goes on in
// a fresh record and its copy keeps the old one with its place in the spatial index, which
// spares the index a hand-off: for callers that keep no line's slot or record across it.
void undosicherung(bool neueslots = false);
// A move of the selection by dx, dy that the snapshot with fresh records makes of the selected
// lines and line walls while their records are at hand, as markierteverschieben would, handing
// on what that hands on to the selection extents: their positions, ascending, and the box of
// their points. Below `bis` every such line is done, or left as the move leaves it; from the
// first one the move treats otherwise (or a wall axis, or where the snapshot failed) on, the
// move does the rest.
struct Vorabschub {
    double dx = 0, dy = 0;
    std::int32_t bis = 1;
    std::vector<std::int32_t> positionen;
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();
};
void undosicherung(Vorabschub &schub);
void redoverwerfen();
void undobereinigen();
// Frees the records of positions i .. i + n - 1 and moves the entries behind them down.
void laufentfernen(std::int32_t i, std::int32_t n);
