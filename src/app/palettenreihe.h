#pragma once
// The row of the palettes' option controls beside the layer bar.
#include <vector>

class QToolBar;
class TFenster;

// Sets up the row once its bars are complete: `paletten` are the bars of which one shows at a
// time. The layer bar and the snap bar keep their whole width; a palette gets what is left, its
// option controls 8 pixels apart, and one that finds no room is hidden whole (no extension).
void palettenreiheerstellen(TFenster *f, const std::vector<QToolBar *> &paletten);
