#pragma once
// The text module's place in the main window: the text palette's font and height boxes, the
// text tools' services, the editor and the text properties command.
class TFenster;

void textanbindungerstellen(TFenster *f);
// "&Texteigenschaften...": the text properties dialog for the selection.
void Texteigenschaften1Click();
