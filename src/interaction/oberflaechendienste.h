#pragma once
// What the surface dispatch, the tool start and the keyboard reach outside this folder: the
// main window's controls (installed by the window at start-up) and the routines of modules
// that are not built yet (each with its least body until its module installs itself).
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Cursor shapes of the drawing surface.
enum class Flaechencursor { Pfeil, Hilfe, Sanduhr, Verboten, Lupe, Hand, Blattkante, Unsichtbar };

struct Oberflaechendienste {
    // ---- controls of the main window ----
    std::function<void(bool)> timer6;             // the command-enablement timer on or off
    std::function<void(bool)> pantimer;           // the 10 ms timer that ends a pan off the surface
    std::function<void()> eingabenuebernehmen;    // commit a pending entry of the option combos
    std::function<void()> setdummyfocus;          // park the keyboard focus on the hidden edit
    std::function<bool()> dummyhatfokus;
    std::function<bool()> fortschrittsichtbar;    // the progress bar is shown
    std::function<int()> hscrollposition;
    std::function<int()> vscrollposition;
    std::function<void(int)> hscrollsetzen;
    std::function<void(int)> vscrollsetzen;
    std::function<int()> flaechenbreite;
    std::function<int()> flaechenhoehe;
    std::function<QRect()> flaecheaufbildschirm; // the surface's client rectangle in screen pixels
    std::function<QRect()> bildschirm;
    std::function<void(Flaechencursor)> cursorsetzen;
    std::function<void(bool objektmenue, int x, int y)> kontextmenue; // modal; returns when closed
    std::function<void()> editierpalette;         // selects the editing palette
    std::function<void()> zoomfensterknopflosen;  // releases "Auschnitt vergrößern"
    std::function<void()> neuzeichnen;            // the full redraw
    std::function<void()> autosave;
    std::function<bool()> hilfemodus;             // the window shows the help cursor
    std::function<bool()> wartecursor;            // the window shows the hourglass
    std::function<void(const QString &)> statustext;

    // ---- modules not built yet ----
    std::function<void()> rahmenloeschen;         // erase the selection frame
    std::function<void()> objektpunkteloeschen;   // hide the grip squares
    std::function<void()> objektpunkteberechnen;  // grip points of the single picked object
    std::function<void()> kontextmenuvorbereiten;
    std::function<void()> koordinaten;            // the coordinate readout
    std::function<bool()> koordinatenpanelsichtbar;
    std::function<void()> koordinatenpanelinit;
    std::function<void()> koordinatenpanelok;     // OK of the coordinate-entry panel
    std::function<void()> datenstrukturpruefen;   // the store's integrity check
    std::function<void(std::uint16_t)> optionsteuerungen; // option controls of a code
    std::function<void(std::uint16_t)> klassenanzeigen;   // switch the tool's object class on
    std::function<void(std::int32_t)> freihandflaechenattribute; // border, hatch, transparency, texture
    std::function<void(int x, int y)> symbolablegen; // drop of a catalogue symbol
    std::function<void()> makrofortsetzen;        // resume the macro after a point wait
    std::function<bool()> makroeditoroffen;
    std::function<bool()> feldzuruecksetzen;      // Esc in an option field: restore its value
    std::function<bool()> transformabbrechen;     // Esc: cancel an open transform panel
    std::function<void()> pfeilgummiband2;        // erase the preview of a hanging selection
    std::function<std::vector<std::int32_t>()> trimmobjekte; // objects picked by the multi-trim
    std::function<void(int ms)> timer5;         // the blink timer at this interval, 0 = off
    std::function<bool()> timer5an;
    std::function<void()> alleszeigen;          // "Aktuelle Ebene zeigen"
    std::function<void()> naechsteebene;
    std::function<void()> vorigeebene;
};

Oberflaechendienste &oberflaechendienste();
// Every entry back to its least body.
void oberflaechendienstezuruecksetzen();
