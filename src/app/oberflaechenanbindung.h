#pragma once
// The main window's side of the interaction layer's services: the surface dispatch and the
// keys, the arrow tool, the snapping.
class TFenster;

void fanghakenanbinden(TFenster *f);
void pfeildiensteanbinden(TFenster *f);
