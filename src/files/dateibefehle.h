#pragma once
// The commands that replace, open, save and close the one drawing, and the recent-file list.
// They need no window: what they ask of the main window (title, menu, redraw, tool state,
// the open dialog) goes through dateibefehlsdienste(), and paths come as arguments.
#include "platform/dialoge.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// ---- Program-wide state of the file commands ----
/// the open dialog's file name: the file last opened (by dialog or by path) or last saved
extern QString oeffnendateiname;
/// "Zeichnung &speichern" is enabled: a plain save writes the drawing's file name
extern std::uint8_t sichernaktiv;
/// the main window's autosave is saving: the save writes the autosave copy
extern std::uint8_t autosavemodus;
/// the last save-as dialog was cancelled
extern std::uint8_t speichernabgebrochen;
/// the autosave copy last written and the backup of an autosave copy last made
extern QString autosavedatei;
extern QString autosavedatei2;
/// filter indices of the open and the save dialog (1-based)
extern int oeffnenfilterindex;
extern int speichernfilterindex;

inline const char *const kProgrammtitel = "Zendrix 14.0";
inline const char *const kSpeicherfrage = "Wollen Sie die aktuelle Zeichnung jetzt speichern?";
inline const char *const kDateiDefekt = "Die gewählte Datei ist defekt und kann nicht verwendet werden.";
inline const char *const kKeineZeichnung = "Datei enthält keine gültige Zeichnung oder ist defekt!";
inline const char *const kSpeichernFilter = "Zeichnung (*.ZDZ)|*.zdz";
inline const char *const kOeffnenFilter =
    "Zendrix Zeichnungen (*.ZDZ)|*.zdz;*.zei|PLA-Dateien (*.PLA)|*.pla|PVG-Dateien  (*.PVG)|*.pvg|"
    "DVG-Dateien  (*.DVG)|*.dvg|Backup-Dateien (*.BAK)|*.bak|"
    "Alle geeigneten Dateien|*.zdz;*.zei;*.pla;*.pvg;*.dvg;*.bak;";

// Without a window: the platform's plain open dialog, and exchange files refused as no drawing.
std::optional<zd::DateiAntwort> oeffnendialogohnevorschau(const QString &ordner);
bool austauschnichtverfuegbar(const QString &pfad);

// ---- What the commands ask of the main window; installed by app/dateimenue.cpp ----
struct Dateibefehlsdienste {
    std::function<void(const QString &)> titel = [](const QString &) {}; // the window caption
    std::function<void()> letztedateienanzeigen = [] {}; // refresh the recent-file menu items
    std::function<bool()> ringspeichergesperrt = [] { return false; }; // a template opens under another name
    std::function<void()> figurzeichnen = [] {};        // full redraw
    std::function<void()> pfeilaktiv = [] {};           // select the arrow tool
    std::function<void()> clr = [] {};                  // abandon the tool's pending points
    std::function<void()> toolboxcursor = [] {};
    std::function<void()> zustandaktualisieren = [] {}; // save command, undo buttons, layer boxes, sheet display
    std::function<void(bool)> wartecursor = [](bool) {};
    // The open dialog with preview, started in the folder; the chosen file and filter index.
    std::function<std::optional<zd::DateiAntwort>(const QString &ordner)> oeffnendialog =
        [](const QString &ordner) { return oeffnendialogohnevorschau(ordner); };
    // Readers of the exchange formats (".PVG", ".DVG", ".MBA").
    std::function<bool(const QString &)> austauschlesen = [](const QString &p) { return austauschnichtverfuegbar(p); };
};
Dateibefehlsdienste &dateibefehlsdienste();

// ---- Names ----
// The window caption for a drawing's file name (empty: a new drawing).
QString fenstertitel(const QString &dateiname);
// The name with its extension forced to ".ZDZ" (a lower-case ".zdz" stays).
QString zdzendung(const QString &name);
// The autosave copy of a ".ZDZ" name, in the folder when one is given.
QString autosavename(const QString &name, const QString &ordner);
// The backup of a target: its last four characters replaced by ".BAK".
QString sicherungsname(const QString &ziel);
// Copies ziel to the backup through a file beside it that replaces the old backup only when
// complete; false (the old backup unchanged) when ziel could not be copied.
bool sicherungskopieschreiben(const QString &ziel, const QString &sicherung);
// The name the save-as dialog proposes: the file name without its extension and ".zdz".
QString speichernuntervorschlag(const QString &name);
// Upper-cased extension with its dot (".ZDZ"), empty when there is none.
QString dateiendung(const QString &name);

// ---- Recent files ----
// Equal after folding the letters A to Z only.
bool pfadegleich(const QString &a, const QString &b);
// Puts the path at the top of the six entries (entry 0 the most recent).
void letztedateieintragen(QString *liste, int anzahl, const QString &pfad);
// The recent-file list of the program (unless the main window blocks it); refreshes the menu.
void ringspeicher(const QString &pfad);

// ---- Commands ----
enum class Speicherantwort { Ja, Nein, Abbrechen };
// The save question (asks only when the drawing is modified) and, on Yes, the save.
// Abbrechen also when the save was cancelled or failed: the caller replaces nothing then.
Speicherantwort speicherfragestellen();

// Plain save under the drawing's file name (the autosave copy while autosavemodus is set).
// false when the write failed: the drawing stays modified and nothing else changes.
bool zeichnungsichern();
// The save-as dialog and the save; false when cancelled (speichernabgebrochen) or failed.
bool zeichnungsichernunter();
// "Zeichnung &speichern" / "Zeichnung speichern &unter..." and the save on the user's behalf.
bool sichernbefehl();
bool sichernunterbefehl();
bool sichernimauftrag();

// Replaces the drawing by a new empty one; asks nothing.
void neuezeichnung();
// Opens the file at the path; asks nothing. true when it was read.
bool zeichnungladen(const QString &pfad);
// A file the start is about to open: a drawing of the program's own kinds is read from disk
// on a thread of its own meanwhile, for zeichnungladen to take when it is still the same file.
void zeichnungvorauslesen(const QString &pfad);
// Drops what zeichnungvorauslesen read and no opening took.
void vorauslesenverwerfen();
// The open dialog and the chosen file; true when a file was read.
bool zeichnungoeffnen();
// Close routine: a new empty drawing; asks nothing (callers clear geaendert first).
void zeichnungschliessen();
// Deletes the autosave copies when "Autosave loeschen" is on and no emergency save runs.
void autosavekopienloeschen();

// The menu commands: new drawing, open, and recent entry i (0..5).
void neubefehl();
void oeffnenbefehl();
void letztedateibefehl(int i);
