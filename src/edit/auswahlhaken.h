#pragma once
// Installed by app/auswahlanbindung.cpp (`auswahlhakenanbinden`). Calls from the hit tests and
// the extents passes up into the main window, the surface and the arrow tool. Every entry's
// default does nothing, so the selection logic runs headless in tests without a guard.
#include <cstdint>
#include <functional>

#include "core/hilfslinien.h"

struct Auswahlhaken {
    /// TFenster.objektzeichnen(position, mode): redraws one object
    std::function<void(std::int32_t, int)> objektzeichnen = [](std::int32_t, int) {};
    /// TFenster.clr: the running tool erases its rubber band
    std::function<void()> clr = [] {};
    /// TFenster.rahmenzeichnen / rahmenloeschen: the selection frame
    std::function<void()> rahmenzeichnen = [] {};
    std::function<void()> rahmenloeschen = [] {};
    /// TFenster.Figurzeichnen: full redraw
    std::function<void()> figurzeichnen = [] {};
    /// TFenster.pfeilaktiv: selects the arrow tool
    std::function<void()> pfeilaktiv = [] {};
    /// the coordinate-entry panel: visible, and its refresh
    std::function<bool()> koordinatenpanelsichtbar = [] { return false; };
    std::function<void()> koordinatenpanelinit = [] {};
    /// TFenster.Planteilaktivierenklick(layer), TFenster.folieaktivierenKlick(sub-layer)
    std::function<void(std::uint8_t)> planteilaktivieren = [](std::uint8_t) {};
    std::function<void(std::uint8_t)> folieaktivieren = [](std::uint8_t) {};
    /// TFenster.pause(ms): lets pending window messages through
    std::function<void(int)> pause = [](int) {};
    /// command enablement of the selection and the bitmap commands
    std::function<void()> bereichsfunktionenaktiv = [] {};
    std::function<void()> bereichsfunktioneninaktiv = [] {};
    std::function<void()> bitmapfunktionenaktiv = [] {};
    std::function<void()> bitmapfunktioneninaktiv = [] {};
    /// hides the grip squares of the point-edit mode
    std::function<void()> objektpunkteloeschen = [] {};
    /// gives the Edit menu's delete item the Delete-key shortcut
    std::function<void()> loeschenkurzbefehl = [] {};
    /// one run of the selection preview in timing mode; returns the milliseconds it took
    std::function<std::int64_t()> auswahltransformvorschau = [] { return std::int64_t{0}; };
};

extern Auswahlhaken auswahlhaken;
