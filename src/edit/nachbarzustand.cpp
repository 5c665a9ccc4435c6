#include "edit/nachbarzustand.h"

std::uint8_t umschalttaste = 0;
std::uint8_t gruppenauswahlaus = 0;
std::int32_t aktuellergriffpunkt = 0;
std::uint8_t symbolgeladen = 0;
std::uint8_t mbaimportaktiv = 0;
std::uint8_t makrogruppieren = 0;
std::uint8_t textausrichtung = 0;
std::uint8_t hilfslinienaufebenen = 0;
std::uint8_t planteilverschieben = 0;
std::uint8_t wandverschneidungaktiv = 0;
std::uint8_t importlaeuft = 0;
std::uint8_t planteilgeschuetzt[251] = {};
std::uint8_t folienschutz[251][251] = {};
