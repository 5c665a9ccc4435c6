#include "app/bitmapexport_wartend.h"

// Waits for the bitmap export: nothing is saved yet.
void Bitmapexportieren1Click() {}
