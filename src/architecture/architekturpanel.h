#pragma once
// The architecture palette's option controls (thickness, door and window width, pens, line
// style, fill or hatch, reference side, nominal dimension, wall background, insulation width
// factor) and the engineering palette's macro buttons. The main window builds them into its
// palette tool bars; app/architekturanbindung.cpp installs the services below.
#include <QString>

#include <cstdint>
#include <functional>

class QToolBar;
class QWidget;

// Calls up into the main window; installed by app/architekturanbindung.cpp.
struct Architekturpaneldienste {
    // show or hide the hatch side panel (fills its list)
    std::function<void(bool)> schraffurpanel = [](bool) {};
    std::function<bool()> schraffurpanelsichtbar = [] { return false; };
    std::function<void()> formresize = [] {};   // lay the window out again
    std::function<void(int)> pause = [](int) {}; // TFenster.pause
    // the hatch panel's "Drehen:" text, which hatched walls take as their angle
    std::function<QString()> schraffurdrehung = [] { return QString(); };
};
Architekturpaneldienste &architekturpaneldienste();

// Builds the controls into the palette's tool bar and the engineering buttons into theirs.
void architekturpanelerstellen(QToolBar *architektur, QToolBar *ingenieur);
// Forgets the controls (the window goes).
void architekturpanelentfernen();

// The arrangement of the palette for a wall tool code (after its button set the code and
// variant): visible controls, pens and hints of the pen boxes, the style box, the hatch panel.
void architekturwerkzeugwahl(std::uint16_t code);

// The line-style box: entry index -> style code, and the entry of a code.
int archstilcode(int index);
int archstilindex(int code);
void setarchstil(int code);

// Runs a tool macro (engineering buttons).
void ing_execute(const QString &pfad);
// The file of a tool macro of the engineering buttons: below werkzeugpfad when it is there,
// else the one shipped beside the program.
QString ingmakropfad(const QString &datei);
// The tool macros of the engineering buttons, relative to werkzeugpfad or the program's folder.
extern const char *const kIngmakros[9];
