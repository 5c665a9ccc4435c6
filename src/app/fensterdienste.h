#pragma once
// Routines the main window's start-up and shutdown call whose modules have not installed
// themselves yet. Each has the least body the start-up needs; the module that builds the
// routine installs it (or the call is replaced by a direct one).
#include <QString>
#include <QStringList>
#include <functional>

struct Fensterdienste {
    std::function<void()> neuezeichnung;                 // the first empty drawing
    std::function<bool(const QString &)> zeichnungladen; // open a drawing by path
    std::function<bool()> sichern;                       // plain save; false when it failed
    std::function<bool()> sichernunter;                  // save as; false when cancelled or failed
    std::function<bool()> sicherneingeschaltet;          // the drawing has a native file name
    std::function<void()> einstellungenspeichern;        // groups of the palettes and tools at exit
    std::function<void()> notsicherung;                  // the emergency save
    std::function<QStringList()> autosavedateien;
    std::function<void(bool)> setautosavemodus;
};

// The one instance the main window calls through.
Fensterdienste &fensterdienste();
