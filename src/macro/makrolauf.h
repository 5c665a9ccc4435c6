#pragma once
// Starting, suspending and resuming a macro run.
#include <QString>

#include <cstdint>

// Who starts the run entry: the editor's run button, the main window (a macro file), or the
// resume timer after a point wait.
enum class Makrostarter { Editorknopf, Fenster, Editor };

// The run entry (`TMakroeditor.Button1Click`): a fresh run, or the resume while tool 39 waits.
void makroausfuehren(Makrostarter s);
// Runs a macro file (user menus, "Makro ausführen...", the auto-start macro, the engineering
// panel). With `panelzeigen` the macro panel shows first unless makrolaeuft is 1.
void makrodateistarten(const QString &pfad, bool panelzeigen = true);
// The source a run from the editor compiles (the editor keeps it here).
extern QString makroquelltext;

// The kinds of point wait.
enum class Makroabfrage { Punkt, Linie, Bogen, Symbol };
// Sets tool 39 and lets the token loop stop after the current word.
void makrocursorwarten(Makroabfrage art);
// After the click (or cancel) that ends a point wait: resumes through the 100 ms timer.
void fortsetzen();
// The macro panel's abort button.
void MakroAbbruchbuttonClick();
// Whether a run is under way (also while it waits for a point).
bool makrolaeuftgerade();
