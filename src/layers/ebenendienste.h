#pragma once
// Connects the lower modules' calls into the layers, sheets and views: the store's reset of
// the named views and its reading of the drawing information, the arrow tool's layer switch
// and the redraw's sheet name. The main window
// calls it once at start-up.

void ebenendiensteanbinden();
