#include "edit/duplizieren_wartend.h"

#include "core/objektliste.h"

#include <cstddef>

std::uint8_t auswahlvorhandensicherung = 0;

void auswahlmerken()
{
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungensicherung[static_cast<std::size_t>(p)] = markierungen[static_cast<std::size_t>(p)];
    auswahlvorhandensicherung = auswahlvorhanden;
}

void auswahlwiederherstellen()
{
    for (std::int32_t p = 1; p <= listenende; ++p)
        markierungen[static_cast<std::size_t>(p)] = markierungensicherung[static_cast<std::size_t>(p)];
    auswahlvorhanden = auswahlvorhandensicherung;
}

void markierteduplizieren() {}
