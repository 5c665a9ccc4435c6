#pragma once
// Connects the editing module to the main window: its on-demand forms and the store's call of
// the mirror, called once at start-up; and the installers of its two bundles of upward calls.

void bearbeitungsdiensteanbinden();

class TFenster;
// Installs every entry of the group and order commands' `ordnungshaken` (edit/reihenfolge.h).
void ordnungshakenanbinden(TFenster *f);
// Installs the entries of the edit operations' `bearbeitungshaken` (edit/bearbeitungshaken.h).
void bearbeitungshakenanbinden(TFenster *f);
