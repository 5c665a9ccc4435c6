#pragma once
// The selectors of the current layer, sub-layer, pen and line style, and the small switches of
// snapping, guide lines and display that sit on the palettes and in the menus.
class TFenster;

// Builds the controls into the window's palettes and menus; called once from the constructor
// after the palettes exist.
void auswahlleistenerstellen(TFenster *f);

// The layer and sub-layer boxes show the layers and the active ones again.
void ebenenboxenfuellen(TFenster *f);

class QWidget;
// A key in that pen combo while the right mouse button is held opens the pens dialog.
void stiftdialogtaste(QWidget *stiftcombo);
