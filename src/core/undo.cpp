#include "core/undo.h"

std::int8_t aktuellerundoschritt = 0;
std::int8_t undohoechsterschritt = 0;
std::uint8_t ohneundoschritt = 0;
std::uint8_t undoaktiv = 0;
std::uint8_t redoaktiv = 0;
std::function<void()> undoschalterhook;
std::function<void(bool)> wartecursorhook;
