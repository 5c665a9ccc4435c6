#pragma once
// The option fields of the palettes that the tool engines read: angles, ratios, distances,
// chamfer and fillet, pieces, corners, texture angle, line ends and marker sizes.
class TFenster;

// Builds the controls into the window's palettes; called once from the constructor after the
// palettes exist.
void palettenoptionenerstellen(TFenster *f);

#include <QString>
#include <functional>
class QWidget;
// How the dimension settings form, created off the screen, loads the named profile and confirms
// it, so that the profile becomes the settings of new dimensions; installed with that form.
extern std::function<void(QWidget *form, const QString &profil)> bemassungsprofilladen;
