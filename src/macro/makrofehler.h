#pragma once
// Run-time errors of a macro: one box, then the run stops after the current word.
#include <QString>

#include <cstdint>

// The message of a code as a run from the editor shows it (a name of "" leaves its place
// empty); without the subroutine suffix.
QString rkfehlertext(std::uint8_t code, const QString &name);
// The short message of a run from a macro file.
QString rkfehlerkurztext(std::uint8_t code, const QString &name);
// Shows the error and sets makroabbruch (code 99 in a file run: nothing).
void rkfehler(std::uint8_t code, const QString &name);
