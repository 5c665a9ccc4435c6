#pragma once
// The sheets: up to 64 named rectangles (whole millimetres) on the one 10000 × 10000 drawing
// plane. The current sheet is always centred on the plane; activating one that is not moves
// every object, the zero and reference points, the named views' scroll origins and all sheet
// rectangles by the same amount. The working copy `blattlinks`, `blattoben`, `blattbreite`,
// `blatthoehe` (core/globals.h) always describes the current sheet.
#include "core/zeichenhilfen.h"

#include <QString>
#include <cstdint>
#include <functional>

inline constexpr int kMaxBlaetter = 64;

struct Blattrechteck {
    std::int32_t links = 0;
    std::int32_t oben = 0;
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
};

/// sheet names, entry k-1 for sheet k; entries beyond blattanzahl are empty
extern QString blattnamen[kMaxBlaetter];
/// sheet rectangles, entry k for sheet k (1-based)
extern Blattrechteck blattrechtecke[kMaxBlaetter + 1];
/// 1 while the drawing-options dialog is opened by a sheet command
extern std::uint8_t blattoptionenmodus;

// ---- The sheet controls of the main window, held as plain models ----
struct Blattmenueeintrag {
    QString beschriftung;
    bool sichtbar = false;
    bool haken = false;
};
/// the 64 items of "&Aktuelles Blatt", entry k-1 for sheet k
extern Blattmenueeintrag blattmenueeintraege[kMaxBlaetter];
struct Blattpanelzustand {
    QString nummer;         // Edit2: the current sheet number
    QString anzahl;         // Label74: "/ " and the number of sheets
    bool sichtbar = false;  // shown while there are at least 2 sheets
    bool zurueck = false;   // SpeedButton63 "Blatt zurück"
    bool vor = false;       // SpeedButton64 "Blatt vor"
};
extern Blattpanelzustand blattpanel;
/// "&Aktuelles Blatt", "Aktuelles Blatt &löschen" and "Aktuelles Blatt &bearbeiten" enabled
extern bool blattbefehleaktiv;

// Caption of a sheet's menu item: name, five blanks, width, " * ", height.
QString blattmenuetext(const QString &name, int breite, int hoehe);
// Status text: name, two blanks, width, "*", height, " mm".
QString blattstatustext();
// Name of the current sheet; "Blatt " and its number for a sheet without a name.
QString aktuellerblattname();
// The centred left (top) edge of a sheet of that width (height) on the plane.
std::int32_t blattzentriertlinks(std::int32_t breite);
std::int32_t blattzentriertoben(std::int32_t hoehe);

// Working copy into the table (and the current item's caption) / table into the working copy.
void setblatt();
void getblatt();
// Makes sheet k current and centres it, moving everything by the shift; dx, dy receive it.
// A k outside 1..blattanzahl changes nothing and gives no shift.
bool blattwechseln(int k, std::int32_t &dx, std::int32_t &dy);
// The sheet menu item's command: blattwechseln, then the full redraw.
void blattaktivierenClick(int k);
// Back to one sheet "Blatt 1"; the caller sets its geometry.
void blaetterzuruecksetzen();

// After the drawing-options dialog in sheet mode was confirmed for a new sheet: adds the
// sheet with the dialog's format (with 64 sheets the format goes to the current one).
void neuesblattuebernehmen(const QString &name);
// After the dialog was confirmed for the current sheet.
void aktuellesblattuebernehmen(const QString &name);
// The menu commands.
void NeuesBlatt1Click();
void AktuellesBlattbearbeiten1Click();
void AktuellesBlattlschen1Click();
void SpeedButton63Click();
void SpeedButton64Click();
// The sheet number field: every change of its text, and leaving it.
void Edit2Change(const QString &text);
void Edit2Exit();

// Installed by app/ansichtenanbindung.cpp (`blattanzeigeanbinden`); the defaults draw, ask and
// show nothing.
struct Blattanzeige {
    std::function<void()> figurzeichnen = [] {};          // full redraw
    std::function<void()> gesamtesblatt = [] {};          // fit the whole sheet into the window
    std::function<void()> steuerungaktualisieren = [] {}; // menu items, panel and status repaint
    std::function<bool(const QString &)> frage = [](const QString &) { return false; }; // true for Yes
    // The drawing-options dialog in sheet mode: preset name in, confirmed name out; true on OK.
    // On OK it has set blattbreite and blatthoehe and centred the sheet.
    std::function<bool(QString &)> blattdialog = [](QString &) { return false; };
    std::function<void(const QString &)> statustext = [](const QString &) {}; // Panel24
};
extern Blattanzeige blattanzeige;
