#pragma once
// The architecture palette's controls, the engineering palette's macro buttons and the wall
// intersection's place in the main window's commands.
class TFenster;

void architekturanbinden(TFenster *f);
void architekturpaneldiensteanbinden(TFenster *f);
