#pragma once
// What a macro run reaches in the main window and the editor: installed by
// app/makroanbindung.cpp (`makrodiensteanbinden`). Every entry has a neutral default, so a run
// without a window (tests, benchmark) needs no guard; the defaults of the events, the undo and
// the run-time dialog are the macro module's own and serve the window too.
#include <QString>

#include <cstdint>
#include <functional>

// The defaults that do more than nothing.
void makroereignisse(int ms); // lets the window system run for ms
void makroundo();
bool makrolaufzeitdialogvorhanden();
void makrolaufzeitdialogfreigeben();

struct Makrodienste {
    std::function<void(bool)> makropanel = [](bool) {}; // "Makro läuft..." with its abort button
    std::function<void(const QString &)> hinweiszeigen = [](const QString &) {}; // the hint panel with a text
    std::function<void()> hinweispanelverbergen = [] {};
    std::function<void()> panelmodusein = [] {}; // palettes, layer boxes and menus off
    std::function<void()> panelmodusaus = [] {};
    std::function<void()> figurzeichnen = [] {}; // the full redraw
    std::function<void(int ms)> pause = [](int ms) { makroereignisse(ms); };
    std::function<void()> ereignisse = [] { makroereignisse(0); }; // one round of window events
    std::function<void(std::int32_t)> objektzeichnen = [](std::int32_t) {}; // draws one object alone
    std::function<void()> flaechenfarbezeigen = [] {}; // the area colour field shows sekundaerfarbe
    std::function<void()> farbenzeigen = [] {};        // both colour panels show the current colours
    std::function<void()> stiftundstilzeigen = [] {};  // the pen and line-style boxes show the current ones
    std::function<int()> markersymbol = [] { return 0; };  // image index of the marker button less 31
    std::function<int()> markergroesse = [] { return 0; }; // position of the marker-size track bar
    std::function<void()> editorausblenden = [] {}; // the editor out of sight while a run goes
    std::function<void()> editoreinblenden = [] {};
    std::function<void()> editorschliessen = [] {}; // a file run or a point wait closes it
    std::function<void(int kontext)> hilfezeigen = [](int) {}; // the help topic of a numeric context
    std::function<void()> rueckgaengig = [] { makroundo(); }; // the main window's Undo command
    std::function<bool()> laufzeitdialogvorhanden = [] { return makrolaufzeitdialogvorhanden(); };
    std::function<void()> laufzeitdialogfreigeben = [] { makrolaufzeitdialogfreigeben(); };
    std::function<void()> modellgeaendert = [] {}; // a run changed the macro model: the debug view follows
};

Makrodienste &makrodienste();
// Every entry back to its default.
void makrodienstezuruecksetzen();
