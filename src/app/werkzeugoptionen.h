#pragma once
// What the tool start shows of the palettes for the new code: the option controls of the code,
// the line ends it takes, and the display of the object class its palette draws.
#include <cstdint>

class TFenster;

// Installs the tool start's option and class-display steps into the surface services.
void werkzeugoptionenanbinden(TFenster *f);

// The option controls of a code (shown or hidden) and the line-end codes it takes.
void werkzeugoptionensetzen(TFenster *f, std::uint16_t code);
// Switches the display of the code's object class on when the code is its palette's remembered
// tool and that class is hidden.
void werkzeugklasseanzeigen(TFenster *f, std::uint16_t code);
