#pragma once
// The layer and sub-layer commands of the main window: the "Ebenen" and "Unterebenen" menus,
// the speed buttons of the layer row, the view commands on layers, and the services the layer
// operations call back into the window (ebenenbefehlsanzeige, the enabled states).

class TFenster;

void ebenenbefehleerstellen(TFenster *f);

// Installs every entry of the layer operations' `ebenenbefehlsanzeige` (layers/ebenenoperationen.h).
void ebenenbefehlsanzeigeanbinden(TFenster *f);

// Installs every entry of the layers' `ebenenanzeige` (layers/ebenen.h).
void ebenenanzeigeanbinden(TFenster *f);
