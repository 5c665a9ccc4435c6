#pragma once
// Undo and redo by step stamps on the object list itself. An object is part of the drawing
// exactly while 1 <= creation stamp <= aktuellerundoschritt; undo and redo exchange the two
// stamps of the objects marked with the step concerned. Its calls up are installed by
// app/kernanbindung.cpp.
#include <cstdint>
#include <functional>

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
void redoverwerfen();
void undobereinigen();
// Frees the records of positions i .. i + n - 1 and moves the entries behind them down.
void laufentfernen(std::int32_t i, std::int32_t n);
