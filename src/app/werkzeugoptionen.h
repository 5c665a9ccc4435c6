#pragma once
// What the tool start shows of the palettes for the new code: the option controls of the code,
// the line ends it takes, and the display of the object class its palette draws.
#include <cstdint>
#include <functional>

class TFenster;

// The option controls of a code (shown or hidden) and the line-end codes it takes.
void werkzeugoptionensetzen(TFenster *f, std::uint16_t code);
// Switches the display of the code's object class on when the code is its palette's remembered
// tool and that class is hidden.
void werkzeugklasseanzeigen(TFenster *f, std::uint16_t code);

// The set-up of the length fields (range, unit label, value) that the tool start runs before it
// shows their panels. Installed by app/palettenoptionen.cpp (`laengenfeldinitanbinden`); by
// default the fields stay as they are.
struct Laengenfeldinit {
    std::function<void()> abstandpanel = [] {};  // FSpinEdit3, codes 807 and 812
    std::function<void()> abstandpanel2 = [] {}; // FSpinEdit5, codes 208 and 213
    std::function<void()> fasenpanel = [] {};    // FSpinEdit8, code 103
    std::function<void()> abrundenpanel = [] {}; // FSpinEdit9, code 102
};
Laengenfeldinit &laengenfeldinit();

// After a scale or unit change: sets up again those of the length panels that show (the two
// distance panels, and with `alle` the chamfer and fillet panels too).
void laengenfeldersichtbarinit(TFenster *f, bool alle);
