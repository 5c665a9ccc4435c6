#pragma once
// The hatch library as the hatch dialog keeps it: the one current pattern that the area tools,
// the information forms, the walls and the main window's hatch list read, the pattern names of
// the standard hatch folder, and what the dialog's "Mit Schraffur" box says for its OK. Schraffurdialogdienste is installed by
// app/schraffuranbindung.cpp.
#include <QString>
#include <QStringList>
#include <functional>

#include "core/attributzugriff.h"
#include "render/schraffurrender.h"

class QWidget;

// Calls up into the main window; installed by it, each default does nothing.
struct Schraffurdialogdienste {
    /// the main window, whose line-style and pen lists the dialog copies
    std::function<QWidget *()> hauptfenster = [] { return nullptr; };
    std::function<void(int)> hilfezeigen = [](int) {};
    /// the settings file's "Schraffuren"/"Standard" (the default pattern's list index)
    std::function<int()> standardindexlesen = [] { return 0; };
    std::function<void(int)> standardindexschreiben = [](int) {};
    /// the main window's hatch list takes the names and the chosen index again
    std::function<void()> hauptlisteaktualisieren = [] {};
    /// the program restart a new installation id needs
    std::function<void()> neustarten = [] {};
};
Schraffurdialogdienste &schraffurdialogdienste();

struct Schraffurbibliothek {
    TMBSchraffur muster = TMBSchraffur(1);
    QStringList namen;            // shown names, sorted
    int gewaehlt = -1;            // index chosen in the name list
    int standardindex = 0;
    bool ausgegeben = false;      // the list was loaded or the pattern handed out
    bool neueschraffur = false;   // a pattern was created in the dialog and not confirmed yet
    QString neueschraffurname;
    Schraffurdialogzustand kasten; // "Mit Schraffur" as OK leaves it
};
Schraffurbibliothek &schraffurbibliothek();

// The current pattern (Tschraffur_dlg.aktuellesmuster); handing it out marks the library so.
TMBSchraffur &aktuellesmuster();
// Refills the names from the standard hatch folder and loads the default pattern.
void musterlisteladen();
// Loads a shown name of this installation ("()" and the id added).
bool musterladen(const QString &angezeigt);
// The name of a pattern file as lists show it: without "()", the id and ".TSC".
QString schraffuranzeigename(const QString &datei);
// A name shown in the 90-pixel lists: 14 characters or more become the first 6, "..", the last 5.
QString listenkurzname(const QString &name);
// The pattern name without "()" and the eight-digit id.
QString ohnekennzahl(const QString &name);

// What the main window's hatch list shows: the names in list order and the chosen one.
QStringList schraffurdialognamen();
int schraffurdialogindex();
// The current pattern's name for a new hatched area; empty while no pattern was ever loaded.
QString schraffurdialogaktuell();

// The installation id: exactly eight decimal digits.
bool kennzahlgueltig(const QString &id);
// The pattern files of the standard folder that carry "()" take the new id; a file that
// fails is skipped.
void kennzahlumbenennen(const QString &neu);
