#pragma once
// The main window's side of the interaction layer's services: the surface dispatch and the
// keys, the arrow tool, the snapping.
class TFenster;

// Reaches the window's own timers, scroll bars and menus, so TFenster befriends it.
void oberflaechendiensteanbinden(TFenster *f);
void fanghakenanbinden(TFenster *f);
void pfeildiensteanbinden(TFenster *f);
