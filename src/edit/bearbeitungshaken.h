#pragma once
// Installed by app/bearbeitungsdienste.cpp (`bearbeitungshakenanbinden`). Calls from the edit
// operations up into the main window: the status panel, the progress gauge, letting window
// messages through, and the error box. Every default does nothing, so the operations run
// headless.
#include <QString>
#include <functional>

struct Bearbeitungshaken {
    /// text of the status panel
    std::function<void(const QString&)> statustext = [](const QString&) {};
    /// the progress gauge shown (true) or hidden, and its value in percent
    std::function<void(bool)> fortschrittsichtbar = [](bool) {};
    std::function<void(int)> fortschrittsetzen = [](int) {};
    /// lets pending window messages through (a cancel request may arrive)
    std::function<void()> nachrichtenverarbeiten = [] {};
    /// confirmation box with a Yes button
    std::function<void(const QString&)> fehlermeldung = [](const QString&) {};
    /// the integrity check of the store after a fault in a selection pass
    std::function<void()> datenstrukturpruefen = [] {};
};

extern Bearbeitungshaken bearbeitungshaken;
