#pragma once
// Installed by app/fensterdienste.cpp (`fensterdiensteanbinden`): the file routines the main
// window's start-up, autosave and shutdown call. The defaults open, save and write nothing.
#include <QString>
#include <QStringList>
#include <functional>

class TFenster;

struct Fensterdienste {
    std::function<void()> neuezeichnung = [] {}; // the first empty drawing
    std::function<bool(const QString &)> zeichnungladen = [](const QString &) { return false; }; // open by path
    std::function<bool()> sichern = [] { return false; };       // plain save; false when it failed
    std::function<bool()> sichernunter = [] { return false; };  // save as; false when cancelled or failed
    std::function<bool()> sicherneingeschaltet = [] { return false; }; // the drawing has a native file name
    std::function<void()> einstellungenspeichern = [] {};      // groups of the palettes and tools at exit
    std::function<void()> notsicherung = [] {};                // the emergency save
    std::function<QStringList()> autosavedateien = [] { return QStringList(); };
    std::function<void(bool)> setautosavemodus = [](bool) {};
};

// The one instance the main window calls through.
Fensterdienste &fensterdienste();
void fensterdiensteanbinden(TFenster *f);

// The on-demand forms' fatal error message and emergency save (app/formverwaltung.h).
void formhakenanbinden(TFenster *f);
