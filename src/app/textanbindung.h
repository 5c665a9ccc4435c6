#pragma once
// The text module's place in the main window: the text palette's font and height boxes, the
// text tools' services, the editor and the text properties command.
class TFenster;

void textanbindungerstellen(TFenster *f);
// Every entry of annotation/textdienste.h `textdienste()` and annotation/messwerkzeuge.h
// `messdienste()`; the profile box's two hooks, app/palettenoptionen.h `bemassungsprofilladen`
// and annotation/bemassungsprofil.h `profilboxaktualisieren`.
void textdiensteanbinden(TFenster *f);
void messdiensteanbinden(TFenster *f);
void bemassungsprofilhakenanbinden(TFenster *f);
// edit/skalieren.h `textumbrechenhook`: an unequal scale wraps a text to its new frame.
void textumbruchanbinden(TFenster *f);
// "&Texteigenschaften...": the text properties dialog for the selection.
void Texteigenschaften1Click();
// SETMASPROFILE: the dimension style form loads the profile file and confirms it out of sight,
// so the profile becomes the style exactly as the form's own OK makes it; false without the form.
class QString;
bool profilunsichtbarladen(TFenster *f, const QString &datei);
