#pragma once
// The texture library in the main window: the texture panel's owner-drawn list with its drag
// onto the drawing, its folder and library buttons, the menu "Te&xturen..." and the texture
// dialog's services.
#include <QString>

class QListWidget;
class QWidget;
class TFenster;

// Installs the texture dialog's services, adds the menu item and binds the texture panel; the
// services are cleared when the window goes.
void texturpanelerstellen(TFenster *f);
// Installs the texture dialog's services.
void texturdialogdiensteanbinden(TFenster *f);
// The texture list the area palette builds into the texture panel.
QListWidget *texturlisteerzeugen(QWidget *eltern);
// Reloads the library from texturenpfad into the list; a missing folder empties it.
void refreshtexturen();
// TFenster.Texturen1Click: help in help mode, else the dialog on the selection.
void Texturen1Click(TFenster *f);
// The end of a drag from the texture list at a surface pixel: the area there gets the texture.
void texturablegen(TFenster *f, const QString &pfad, int x, int y);
