#pragma once
// The exchange formats in the main window's menus: CAD import, DXF, MBA and plan export, the
// import and export options, and the open command's readers of the foreign formats.
class TFenster;

void austauschmenueerstellen(TFenster *f);
// Clears what the window installed into the file commands.
void austauschmenueabmelden();
