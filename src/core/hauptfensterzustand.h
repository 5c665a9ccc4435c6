#pragma once
// State that the main window's start-up sets and that lower modules read: the program's
// folders and standard files, the temporary files, the remembered tool of each palette and
// the clocks of the integrity check and the autosave.
#include <QString>
#include <cstdint>

// ---- Folders and standard files (all below the program folder) ----
extern QString programmpfad;          // folder of the executable, with a trailing "/"
extern QString dwgkonverterpfad;      // "dwgexport/mba2dwg"; DWG export offered when it exists
extern bool dwgexportverfuegbar;
extern QString symbolname;            // folder of the symbol information (not a name)
extern QString werkzeugpfad;          // folder of the partner's programs, empty when unknown
extern bool partnerprogrammgefunden;  // the partner's "a11" program exists
extern QString mehrfachlinienpfad;
extern QString schraffurpfad;
extern QString schraffurdatei;        // folder of the hatch files created with drawings
extern QString texturenpfad;
extern QString symbolpfad;
extern QString symbolwurzel;
extern QString benutzermenuedatei;    // "standard.zdm"
extern QString menueergaenzungsdatei; // "standard.tme"
extern QString stiftmakrodatei;       // "standard.tsm"
extern QString standardbemassungsprofil; // "standard.zdb"
extern QString linienmusterdatei;     // "standard.tlm"
extern QString hilfedatei;

// ---- Temporary files (each in the per-user private temporary folder) ----
extern QString temppfad;
extern QString tempclipdatei;         // "zdclip.tmp"
extern QString tempqxclipdatei;       // "QXclip.TMP"
extern QString tempzeichnungdatei;    // "temp.zdz"
extern QString temppngdatei;          // "temp.png"
extern QString tempbmpdatei;          // "temp.bmp"

// ---- Installation number that names the hatch files created here ----
extern QString schraffurnamenzusatz;

// ---- Remembered tool code of each palette ----
extern std::int32_t gespeicherteswerkzeug; // lines
extern std::int32_t werkzeugvorspeicher6;  // areas
extern std::int32_t werkzeugvorspeicher4;  // constructions
extern std::int32_t letzteswerkzeug;       // trimming, filleting, dividing
extern std::int32_t vorigeswerkzeug;       // dimensions and measuring
extern std::int32_t nullpunktwerkzeug;     // origin
extern std::int32_t werkzeugvorspeicher;   // gradients
extern std::int32_t werkzeugvorspeicher2;  // bitmaps
extern std::int32_t werkzeugvorspeicher3;  // texts
extern std::int32_t werkzeugvorspeicher5;  // architecture
extern std::int32_t werkzeugvorspeicher7;  // guide lines

// ---- Clocks and focus ----
extern std::int64_t pruefzeit;     // when the integrity check last ran
extern std::int64_t autosavezeit;  // when the autosave interval last started
extern std::uint8_t anwendungaktiv;
extern std::int32_t hilfekontext;  // help context of the last tool-button command
extern bool updatefaelligflag;     // today's update check is due
extern std::uint8_t druckerblatt;  // the printer's page equals the sheet
extern bool importdialogsichtbar;

// Gives every value above its start value (the remembered tools their defaults).
void hauptfensterzustandzuruecksetzen();

// Small services of the main window that the file readers and the shutdown use.
// The 64-bit size of a file, -1 when there is none.
std::int64_t dateigroesse(const QString &pfad);
// Empties the names of all layers and sub-layers (the file readers call it before reading).
void ebenennamenloeschen();
// Deletes the program's temporary files beside the executable at exit: the program path with
// ".bkp", and the program path without extension followed by "_1.png".
void temporaeredateienloeschen(const QString &programmdatei);
