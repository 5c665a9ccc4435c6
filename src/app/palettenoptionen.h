#pragma once
// The option fields of the palettes that the tool engines read: angles, ratios, distances,
// chamfer and fillet, pieces, corners, texture angle, line ends and marker sizes.
class TFenster;

// Builds the controls into the window's palettes; called once from the constructor after the
// palettes exist.
void palettenoptionenerstellen(TFenster *f);
// Every entry of app/werkzeugoptionen.h `laengenfeldinit()`: the length fields' set-up.
void laengenfeldinitanbinden(TFenster *f);

#include <QString>
#include <functional>
class QWidget;
// How the profile box's choice becomes the settings of new dimensions (or of the selected ones);
// installed by app/textanbindung.cpp (`bemassungsprofilhakenanbinden`), by default nothing.
void bemassungsprofilladenvorgabe(QWidget *form, const QString &profil);
extern std::function<void(QWidget *form, const QString &profil)> bemassungsprofilladen;

// Esc in a focused option field puts back the value it had when it got the focus; false when
// no field has it.
bool palettenfeldzuruecksetzen();
