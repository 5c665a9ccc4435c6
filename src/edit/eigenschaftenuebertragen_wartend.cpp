#include "edit/eigenschaftenuebertragen_wartend.h"

void eigenschaftenaufnehmen() {}
void eigenschaftenuebertragen() {}
