#pragma once
// The pictures of the main window's buttons: one SVG file per picture in the folder "icons"
// beside the program, named after the button (scripts/knopfbilder.py draws them).
#include <QIcon>
#include <QString>

class QWidget;

// The picture file of a button, or an empty text when there is none. `bild` is the image
// index a family button keeps in its "bild" property (-1: the button's own picture). A form's
// buttons have a folder of their own below "icons", named after the form (`form`), since their
// names repeat the main window's.
QString knopfbilddatei(const QString &name, int bild = -1, const QString &form = {});

// Whether a button keeps its text instead of a picture: a number without a drawn picture is
// its own picture, colour swatches show their colour, and Qt's own arrows stay as they are.
bool knopfohnebild(const QString &name, const QString &text);

// Gives every button and tool-bar action of the window its picture; the text stays as the
// tooltip and the accessible name. Family buttons follow their "bild" property, toggles show
// a muted picture while released. Every other window with a picture folder of its own gets its
// pictures from there when it is first shown.
void knopfbildersetzen(QWidget *fenster);
