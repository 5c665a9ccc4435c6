#pragma once
// View switches and dialogs of the main window beside the edit palette.

class TFenster;

void weiterebefehleerstellen(TFenster *f);

void Kommentare1Click();
void Referenzpunkt1Click();
void Bildschirmrefresh1Click();
// F6: the crosshair on or off, the running tool kept.
void Fadenkreuz2Click();
// The drawing overview: the button opens or closes it, the menu item works through the button.
void ToolButton143Click();
void GesamterPlan1Click();
void Eigenschaftenersetzen1Click();
// The right mouse button on "Editierte Bemaßung": the colour of edited dimension values.
void ToolButton34MouseDown();
