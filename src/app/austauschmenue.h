#pragma once
// The exchange formats in the main window's menus: CAD import, DXF, MBA and plan export, and the
// import and export options.
class TFenster;

void austauschmenueerstellen(TFenster *f);
