#pragma once
// The hatch dialog's place in the main window: the menu "Sch&raffuren...", the owner-drawn
// hatch list of the hatch panel with its drag onto the drawing, and the dialog's services.
#include "core/attributzugriff.h"

#include <QString>
#include <cstdint>
#include <functional>

class QListWidget;
class QWidget;
class TFenster;

// Adds the menu item and binds the hatch list.
void schraffurpanelerstellen(TFenster *f);
// Installs the hatch dialog's services.
void schraffurdialogdiensteanbinden(TFenster *f);
// What the hatch dialog holds for the store's setter: its "Mit Schraffur" box and pattern.
Schraffurdialogzustand schraffurdialogzustand();
// The hatch list the palettes build into the hatch panel.
QListWidget *schraffurlisteerzeugen(QWidget *eltern);
// The hatch list takes the dialog's names and chosen index.
void schraffurlistefuellen(TFenster *f);
// TFenster.Schraffur1Click: help in help mode, else the dialog modally.
void Schraffur1Click(TFenster *f);
// The end of a drag from the hatch list at a surface pixel: the area there gets the hatch.
void schraffurablegen(TFenster *f, const QString &name, int x, int y);
// A fill list of the side panels: items `zeile` draws, 90 pixels high, each dragged as its
// `rolle` data under the type `mime`; and the drawing surface's side, which hands a drop of
// that type with its surface pixel to `ablegen`.
QListWidget *fuellungsliste(QWidget *eltern, const QString &name, class QAbstractItemDelegate *zeile,
                            const QString &mime, int rolle);
void fuellungsablage(TFenster *f, const QString &mime, std::function<void(const QString &, int, int)> ablegen);
// The shared end of a drag of a fill onto the drawing: a polygon, arc, spline or Bézier curve
// at the surface pixel gets `setzen` and the fill style in one undo step; any object picked
// there is deselected and its area redrawn.
void fuellungablegen(TFenster *f, int x, int y, const std::function<void(std::int32_t)> &setzen, std::int16_t stil);
