#include "edit/nachbarzustand.h"

std::uint8_t umschalttaste = 0;
std::uint8_t gruppenauswahlaus = 0;
std::uint8_t hilfslinienaufebenen = 0;
std::uint8_t planteilverschieben = 0;
std::uint8_t wandverschneidungaktiv = 0;
std::uint8_t importlaeuft = 0;
std::uint8_t planteilgeschuetzt[251] = {};
std::uint8_t folienschutz[251][251] = {};
