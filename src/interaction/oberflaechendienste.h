#pragma once
// What the surface dispatch, the tool start and the keyboard reach outside this folder: the
// main window's controls and the routines of the modules above. Installed by
// app/oberflaechenanbindung.cpp; each default is what this layer can do without the window.
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Cursor shapes of the drawing surface.
enum class Flaechencursor { Pfeil, Hilfe, Sanduhr, Verboten, Lupe, Hand, Blattkante, Unsichtbar };

// The defaults that reach the surface and the overlays themselves.
namespace oberflaechenvorgabe {
int flaechenbreite();
int flaechenhoehe();
QRect flaecheaufbildschirm();
QRect bildschirm();
void rahmenloeschen();
void objektpunkteloeschen();
void objektpunkteberechnen();
void pfeilgummiband2();
} // namespace oberflaechenvorgabe

struct Oberflaechendienste {
    // ---- controls of the main window ----
    std::function<void(bool)> timer6 = [](bool) {};         // the command-enablement timer on or off
    std::function<void(bool)> pantimer = [](bool) {};       // the 10 ms timer that ends a pan off the surface
    std::function<void()> eingabenuebernehmen = [] {};      // commit a pending entry of the option combos
    std::function<void()> setdummyfocus = [] {};            // park the keyboard focus on the hidden edit
    std::function<bool()> dummyhatfokus = [] { return true; };
    std::function<bool()> fortschrittsichtbar = [] { return false; }; // the progress bar is shown
    std::function<int()> hscrollposition = [] { return 0; };
    std::function<int()> vscrollposition = [] { return 0; };
    std::function<void(int)> hscrollsetzen = [](int) {};
    std::function<void(int)> vscrollsetzen = [](int) {};
    std::function<int()> flaechenbreite = oberflaechenvorgabe::flaechenbreite;
    std::function<int()> flaechenhoehe = oberflaechenvorgabe::flaechenhoehe;
    // the surface's client rectangle in screen pixels
    std::function<QRect()> flaecheaufbildschirm = oberflaechenvorgabe::flaecheaufbildschirm;
    std::function<QRect()> bildschirm = oberflaechenvorgabe::bildschirm;
    std::function<void(Flaechencursor)> cursorsetzen = [](Flaechencursor) {};
    std::function<void(bool objektmenue, int x, int y)> kontextmenue = [](bool, int, int) {}; // modal; returns when closed
    std::function<void()> editierpalette = [] {};           // selects the editing palette
    std::function<void()> zoomfensterknopflosen = [] {};    // releases "Auschnitt vergrößern"
    std::function<void()> neuzeichnen = [] {};              // the full redraw
    std::function<void()> autosave = [] {};
    std::function<bool()> hilfemodus = [] { return false; }; // the window shows the help cursor
    std::function<bool()> wartecursor = [] { return false; }; // the window shows the hourglass
    std::function<void(const QString &)> statustext = [](const QString &) {};

    // ---- modules above this folder ----
    std::function<void()> rahmenloeschen = oberflaechenvorgabe::rahmenloeschen; // erase the selection frame
    std::function<void()> objektpunkteloeschen = oberflaechenvorgabe::objektpunkteloeschen; // hide the grip squares
    // grip points of the single picked object
    std::function<void()> objektpunkteberechnen = oberflaechenvorgabe::objektpunkteberechnen;
    std::function<void()> kontextmenuvorbereiten = [] {};
    std::function<void()> koordinaten = [] {};              // the coordinate readout
    std::function<bool()> koordinatenpanelsichtbar = [] { return false; };
    std::function<void()> koordinatenpanelinit = [] {};
    std::function<void()> koordinatenpanelok = [] {};       // OK of the coordinate-entry panel
    std::function<void()> datenstrukturpruefen = [] {};     // the store's integrity check
    std::function<void(std::uint16_t)> optionsteuerungen = [](std::uint16_t) {}; // option controls of a code
    std::function<void(std::uint16_t)> klassenanzeigen = [](std::uint16_t) {};   // switch the tool's object class on
    // border, hatch, transparency, texture
    std::function<void(std::int32_t)> freihandflaechenattribute = [](std::int32_t) {};
    std::function<void(int x, int y)> symbolablegen = [](int, int) {}; // drop of a catalogue symbol
    std::function<void()> makrofortsetzen = [] {};          // resume the macro after a point wait
    std::function<bool()> makroeditoroffen = [] { return false; };
    std::function<bool()> feldzuruecksetzen = [] { return false; }; // Esc in an option field: restore its value
    std::function<bool()> transformabbrechen = [] { return false; }; // Esc: cancel an open transform panel
    // erase the preview of a hanging selection
    std::function<void()> pfeilgummiband2 = oberflaechenvorgabe::pfeilgummiband2;
    // objects picked by the multi-trim
    std::function<std::vector<std::int32_t>()> trimmobjekte = [] { return std::vector<std::int32_t>(); };
    std::function<void(int ms)> timer5 = [](int) {};        // the blink timer at this interval, 0 = off
    std::function<bool()> timer5an = [] { return false; };
    std::function<void()> alleszeigen = [] {};              // "Aktuelle Ebene zeigen"
    std::function<void()> naechsteebene = [] {};
    std::function<void()> vorigeebene = [] {};
};

Oberflaechendienste &oberflaechendienste();
// Every entry back to its default.
void oberflaechendienstezuruecksetzen();
