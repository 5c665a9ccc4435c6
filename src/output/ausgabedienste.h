#pragma once
// What the printing, export and raster modules reach of the main window; installed by
// app/ausgabeanbindung.cpp.
#include <QString>
#include <functional>

struct Ausgabedienste {
    std::function<bool()> kontexthilfeaktiv = [] { return false; };
    std::function<void()> kontexthilfebeenden = [] {};
    std::function<void(int)> hilfezeigen = [](int) {};
    std::function<void(bool)> wartecursor = [](bool) {};
    std::function<void(const QString &)> statustext = [](const QString &) {};
    // The status bar's gauge (Fortschrittsanzeige) and its label (Label16).
    std::function<void(bool sichtbar, int wert)> fortschritt = [](bool, int) {};
    std::function<void(bool sichtbar, const QString &)> fortschrittstext = [](bool, const QString &) {};
    // The tool bars ToolBar1, ToolBar3_Linien and the main menus while a long operation runs.
    std::function<void(bool)> menuesfreigeben = [](bool) {};
    // The main window's timers Timer1, Timer2 and Timer6.
    std::function<void(bool)> zeitgeber = [](bool) {};
};
Ausgabedienste &ausgabedienste();
