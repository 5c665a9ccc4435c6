#pragma once
// The integrity check of the object list and the emergency save that every unrecoverable
// failure of the store ends in. The emergency save writes the drawing through the native
// writer, which lies above the store and is reached through a bundle installed by
// app/kernanbindung.cpp.
#include <QString>
#include <cstdint>
#include <functional>

/// 1 while the integrity check runs (the window and polygon selections test it)
extern std::uint8_t pruefunglaeuft;
/// 1 once a finding has been reported; 0 again after a check that finds nothing
extern std::uint8_t stoerunggemeldet;
/// the save dialog's file name: the current drawing's file, the name the native writer writes to
extern QString speicherdateiname;

QString heimordnervorgabe();

// What the integrity check and the emergency save need of the layers above.
struct Integritaetsdienste {
    // Writes the open drawing to the path as a native drawing file; true on success.
    std::function<bool(const QString &)> zeichnungschreiben = [](const QString &) { return false; };
    // The corner panel: red or not, and its hint.
    std::function<void(bool, const QString &)> eckpanel = [](bool, const QString &) {};
    // Closes the main window (the normal close follows).
    std::function<void()> hauptfensterschliessen = [] {};
    // The user's home folder, where the copy of a drawing never saved goes.
    std::function<QString()> heimordner = heimordnervorgabe;
};
Integritaetsdienste &integritaetsdienste();

// Folder of the current drawing file (with its separator) followed by "Notsicherung.zdz";
// a drawing never saved puts it into the user's home folder.
QString notsicherungsdateiname();

void datenstrukturpruefen();
void notsicherung();
