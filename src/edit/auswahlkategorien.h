#pragma once
// Selection by category over the whole list.
#include <cstdint>

// Inverts the selection of every selectable entry; a group flips as a whole, from its begin to
// its matching end. Sets auswahlvorhanden when any entry passed the selectability test.
void auswahlumkehren();
