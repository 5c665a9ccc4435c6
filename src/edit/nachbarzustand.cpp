#include "edit/nachbarzustand.h"

std::uint8_t umschalttaste = 0;
std::uint8_t gruppenauswahlaus = 0;
std::uint8_t eingabeschritt2 = 0;
std::uint8_t hilfslinienaufebenen = 0;
std::uint8_t planteilverschieben = 0;
std::uint8_t wandverschneidungaktiv = 0;
std::uint8_t importlaeuft = 0;
std::uint8_t hilfslinienkennung = 0;
std::uint8_t endloshilfslinie = 0;
std::uint8_t hilfslinieverlaengert = 0;
std::int32_t zeichenflaechebreite = 0;
std::int32_t zeichenflaechehoehe = 0;
std::uint8_t planteilgeschuetzt[251] = {};
std::uint8_t folienschutz[251][251] = {};
