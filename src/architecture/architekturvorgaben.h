#pragma once
// The settings the wall tools read (thickness, door and window width in millimetres, the fill
// choice) and what the architecture palette offers them: the texts of its length boxes, which
// the tools read at every click and move, and its hatch choice. Without the palette (no window)
// the lengths read from the values themselves.
#include <QString>

/// wall thickness, door width, window width in mm (settings "Architektur", texts in cm)
extern double wanddicke;
extern double tuerbreite;
extern double fensterbreite;
/// the palette's "schraffiert" (else "gefüllt"); settings "Architektur", "Schraffur"
extern bool wandschraffiert;

enum class Archfeld { wanddicke, tuerbreite, fensterbreite };

// These and archi_init live with the palette's boxes (architekturpanel.cpp).
// The text of the length box (display unit).
QString archfeldtext(Archfeld f);
// Rewrites the length box with mm in the display unit.
void archfeldsetzen(Archfeld f, double mm);
// The text of the hatch panel's rotation field "Drehen:" (empty when there is none).
QString archschraffurdrehung();

// The palette's presets in the current display unit (TFenster.archi_init).
void archi_init();
