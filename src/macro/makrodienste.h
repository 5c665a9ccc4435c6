#pragma once
// What a macro run reaches in the main window and the editor: installed by the window at
// start-up. Every entry has a neutral default, so a run without a window (tests, benchmark)
// needs no guard.
#include <QString>

#include <cstdint>
#include <functional>

struct Makrodienste {
    std::function<void(bool)> makropanel;         // "Makro läuft..." with its abort button
    std::function<void(const QString &)> hinweiszeigen; // the hint panel with a text
    std::function<void()> hinweispanelverbergen;
    std::function<void()> panelmodusein;          // palettes, layer boxes and menus off
    std::function<void()> panelmodusaus;
    std::function<void()> figurzeichnen;          // the full redraw
    std::function<void(int ms)> pause;            // lets the window system run for ms
    std::function<void()> ereignisse;             // one round of window events
    std::function<void(std::int32_t)> objektzeichnen; // draws one object alone
    std::function<void()> flaechenfarbezeigen;    // the area colour field shows sekundaerfarbe
    std::function<void()> farbenzeigen;           // both colour panels show the current colours
    std::function<void()> stiftundstilzeigen;     // the pen and line-style boxes show the current ones
    std::function<int()> markersymbol;            // image index of the marker button less 31
    std::function<int()> markergroesse;           // position of the marker-size track bar
    std::function<void()> editorausblenden;       // the editor out of sight while a run goes
    std::function<void()> editoreinblenden;
    std::function<void()> editorschliessen;       // a file run or a point wait closes it
    std::function<void(int kontext)> hilfezeigen; // the help topic of a numeric context
    std::function<void()> rueckgaengig;           // the main window's Undo command
    std::function<bool()> laufzeitdialogvorhanden;
    std::function<void()> laufzeitdialogfreigeben;
};

Makrodienste &makrodienste();
// Every entry back to its default.
void makrodienstezuruecksetzen();
