#include "edit/auswahlhaken.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/geometrie.h"
#include "core/objektliste.h"
#include "edit/nachbarzustand.h"

Auswahlhaken auswahlhaken;
