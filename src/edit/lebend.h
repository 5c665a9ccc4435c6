#pragma once
#include "core/objektliste.h"
#include "core/undo.h"

// An entry is present while its creation stamp lies between 1 and the current undo step.
inline bool lebt(std::int32_t p)
{
    const std::int8_t s = geterzeugungsschritt(p);
    return s >= 1 && s <= aktuellerundoschritt;
}
