#pragma once
// The keyboard of the drawing surface. The main window sees every key first and consumes
// none: Enter, Space and Esc act whatever has the focus; the scroll and zoom keys act only
// while the focus is parked on the hidden edit, once per press (auto-repeat is ignored).
#include <Qt>

struct Tastenereignis {
    int taste = 0;                                  // Qt::Key
    Qt::KeyboardModifiers tasten = Qt::NoModifier;  // including Qt::KeypadModifier
    bool wiederholung = false;                      // auto-repeat
};

void FormKeyDown(const Tastenereignis &e);
void FormKeyPress(const Tastenereignis &e);
void FormKeyUp(const Tastenereignis &e);

// The Esc cascade alone (also the menu command that aborts the tool).
void escapetaste();
