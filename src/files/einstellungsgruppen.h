#pragma once
// The settings groups of the per-user settings file: one reading routine (…laden) and one
// writing routine (…speichern) per group. Each returns false when there is no settings file
// name; a writing routine also returns false (and tells the user) when the file could not be
// written. A reading routine throws Konvertierungsfehler at a strict key whose text does not
// convert; the keys after it keep their values and the caller's guard decides what follows.
#include "core/ansichtszustand.h"
#include "core/zeichenhilfen.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "files/einstellungsdatei.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <functional>

// ======================================================================================
// Records
// ======================================================================================

// Defaults of a new drawing (section "Projektoptionen").
struct TProjektopt {
    std::int16_t blattbreite = 0;
    std::int16_t blatthoehe = 0;
    std::uint8_t einheit = 0;
    QString einheitenname;
    double einheitenfaktor = 0;
    double massstab = 0;
    bool operator==(const TProjektopt &) const = default;
};

// Dimension style (section "Vermassung").
struct TVermassOpt {
    std::uint8_t massdarstellung = 0;
    std::uint8_t masstextautomatisch = 0;
    float masslinienueberstand = 0;
    std::uint8_t masslinienstift = 0;
    std::uint8_t masshilfslinienstift = 0;
    std::int8_t masslinienstil = 0;
    float masshilfslinienlaenge = 0;
    float masshilfslinienueberstand = 0;
    float massbegrenzungsgroesse = 0;
    std::int8_t massbegrenzungsstift = 0;
    double symbollaenge = 0;
    float masstexthoehe = 0;
    float toleranztexthoehe = 0;
    QString fontname;
    std::int32_t editfarbe = 0;
    bool editdrucken = false;
    bool texthoeheabhaengig = false;
    double masslinienabstand = 0;
    std::uint8_t masstextposition = 0;
    std::uint8_t masstextflags = 0;
    std::uint8_t toleranzflags = 0;
    QString toleranzoben;
    QString toleranzunten;
    double zweitlinienabstand = 0;
    std::uint8_t masslinienende = 0;
    double kotengroesse = 0;
    bool operator==(const TVermassOpt &) const = default;
};

// Fillet, chamfer and blinking (section "Werkzeugeinstellungen").
struct twerkzeugopt {
    double abrundungsradius = 0;
    double fasenlaenge = 0;
    bool blinkmodus = false;
    std::int32_t blinkfarbe = 0;
    bool nuraktiveebene = false;
    bool operator==(const twerkzeugopt &) const = default;
};

// Drawing aids (section "Zeichenhilfen").
struct tzeichenhilfenopt {
    std::uint8_t koordinatenin = 0;
    bool groessenangaben = false;
    bool fadenkreuz = false;
    bool nullpunktsichtbar = false;
    bool blattrand = false;
    bool heftrandlinks = false;
    bool layoutmodus = false;
    double rasterabstand = 0;
    double yrasterabstand = 0;
    double rasterwinkel = 0;
    bool rastermassstabsabhaengig = false;
    bool winkelraster = false;
    double schrittweite = 0;
    bool immerbenutzen = false;
    bool orthogonal = false;
    bool laengenraster = false;
    bool fangaktiv = false;
    std::uint8_t fangradius = 0;
    bool fangenafap = false;
    bool fangensfap = false;
    bool fangensfsp = false;
    bool a1 = false, a2 = false, a3 = false, a4 = false, a5 = false, a6 = false;
    bool editiertevermassung = false;
    bool gruppenmodus = false;
    bool projektdatenanzeigen = false;
    std::int32_t primaerfarbe = 0;
    std::int32_t sekundaerfarbe = 0;
    bool referenzpunktsichtbar = false;
    bool operator==(const tzeichenhilfenopt &) const = default;
};

// Guide lines (section "Hilfslinien").
struct thilfslinienopt {
    std::int32_t art = 0;
    bool verschiebbar = false;
    std::int32_t farbe = 0;
    double teilung = 0;
    double winkel = 0;
    bool operator==(const thilfslinienopt &) const = default;
};

// Save options (section "Speichern").
struct TSpeicherOptionen {
    bool automatischspeichern = false;
    std::int32_t autosaveintervall = 0;
    bool sicherheitskopie = false;
    bool autosaveloeschen = false;
    std::int32_t beiprogrammende = 0;
    std::int32_t dxfsplinemodus = 0;
    bool dxfschraffur = false;
    bool dxfhilfslinien = false;
    bool dxfunsichtbar = false;
    bool autosaveverzeichnis = false;
    QString autosavepfad;
    bool bogen360 = false;
    bool operator==(const TSpeicherOptionen &) const = default;
};

// Freehand lines (section "FreihandLinien").
struct tfreihandopt {
    double ueberstandrelativ = 0;
    double ueberstandabsolut = 0;
    double auslenkung = 0;
    double faktor = 0;
    bool relativerueberstand = false;
    bool beschleunigt = false;
    bool operator==(const tfreihandopt &) const = default;
};

// Picture export (section "BitmapSpeichern").
struct tbildexportopt {
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::uint8_t aufloesung = 0;
    std::uint8_t format = 0;
    std::uint8_t farben = 0;
    std::uint8_t qualitaet = 0;
    bool alsblatt = false;
    std::uint8_t dpi = 0;
    bool operator==(const tbildexportopt &) const = default;
};

// Import scale (section "Skalierungs-Maßstab oder Blattformat einstellen").
struct timportformatopt {
    std::int32_t einheitindex = 0;
    double einheitfaktor = 0;
    bool operator==(const timportformatopt &) const = default;
};

inline constexpr int kStiftfarbenanzahl = 25;   // colour entries 0..24
inline constexpr int kFangbuttonanzahl = 9;
inline constexpr int kSichtbarbuttonanzahl = 15;
inline constexpr int kLetztedateienanzahl = 6;
inline constexpr int kStandardpfadanzahl = 15;
inline constexpr int kBenutzerlinienstilanzahl = 20;

// ======================================================================================
// Program values of the save options and the autosave switch
// ======================================================================================
extern std::uint8_t automatischspeichern;     // automatic saving on
extern std::int32_t autosaveintervall;        // interval in milliseconds
extern std::uint8_t sicherheitskopie;         // keep the former file as ".BAK"
extern std::uint8_t autosaveaktiviert;        // delete the autosave copy when the drawing closes
extern std::uint8_t speichernbeiprogrammende; // 0 save without asking, 1 ask, 2 do not save
extern std::uint8_t autosaveverzeichnisaktiv; // autosave copies go to autosavepfad
extern QString autosavepfad;

// ---- Standard folders and the auto-start macro (section "Standardpfade") ----
extern QString zeichnungspfad;
extern QString importpfad;
extern QString bitmappfad;
extern QString bibliothek1, bibliothek2, bibliothek3, bibliothek4, bibliothek5;
extern QString texturen1, texturen2, texturen3, texturen4, texturen5;
extern QString makroquellpfad;
extern QString autostartmakro;

// ---- Recent files (section "Dateien"; the list itself belongs to the recent-file commands) ----
extern QString letztedateien[kLetztedateienanzahl];

// ---- Automatic update check (section "Updates"; used by the information window) ----
extern std::uint8_t updatesautomatisch;

// ======================================================================================
// Values of other subsystems that these groups fill, kept here until their owners land
// ======================================================================================

// ---- drawing aids and display colours, owned by layers (snap, grid and display dialogs) ----
extern double schrittweite;
extern std::uint8_t immerbenutzen;
extern std::uint8_t orthogonal;
extern std::uint8_t laengenraster;
extern std::int32_t sekundaerfarbe;

// ---- wall, door, window and insulation pens, owned by architecture ----
extern std::uint8_t wandstift, tuerstift, fensterstift, nischenstift;
extern std::uint8_t tuerstift2;        // pen of insulation
extern double daemmungsfaktor;
extern std::uint8_t nischenstil, wandstil, tuerstil, fensterstil;
extern std::uint8_t bruestungsstift;
extern std::uint8_t bruestungsstift2;  // pen of door arcs

// ---- notes, measuring and texts, owned by annotation ----
extern std::uint8_t hinweisstil, hinweisstift, hinweispfeil;
extern std::uint8_t auchbeimmessen;
extern double messfensterhoehe;
extern std::int32_t messtexthoehe;
extern std::uint8_t vortextflag, nachtextflag;
extern QString vortext, nachtext;
extern std::int32_t editorzoom;
extern std::int32_t textfarbe, textzweitfarbe;

// ---- freehand pen, guide lines and blinking, owned by tools and edit ----
extern std::uint8_t freihandstift;
extern std::uint8_t blinkmodus;
extern std::int32_t hilfslinienart;
extern std::int32_t hilfslinienfarbe;
extern double hilfslinienteilung;
extern double hilfslinienwinkel;
extern double winkelvorgabe;
extern double teilungsvorgabe;

// ---- multi-line combination, owned by edit (multi-line properties dialog) ----
extern std::uint8_t mehrfachlinienstile[6];  // which of the six lines are drawn
extern double mehrfachlinienabstaende[6];
extern std::uint8_t mehrfachlinienstifte[6];
extern std::uint8_t mehrfachlinienstilnr[6];
extern std::int32_t mehrfachlinienfarben[6];
extern std::uint8_t mehrfachlinienflag;      // "Abstände zur Nachbarstrecke"

// ---- mouse-wheel zoom, owned by interaction ----
extern std::uint8_t mauszoom;

// ---- printing and DXF export, owned by output and exchange ----
extern std::int32_t druckmethode;
extern std::uint8_t pdfoptimieren;
extern std::uint8_t druckstretch0, druckstretch1;
extern QString aktuellerdrucker;           // name of the current printer, empty for the default
QStringList systemdrucker(); // names of the installed printers
extern std::uint8_t dxfschraffur, dxfhilfslinien, dxfunsichtbar;
extern std::uint8_t bogen360;
extern std::int32_t grafikimportfilter;    // filter index of the "Grafik importieren" dialog

// ---- line-style library present beside the program, owned by styles (line-style table) ----
extern std::uint8_t linienbibliothekvorhanden;

// ---- layer-activation dialog choices, owned by layers ----
extern std::int32_t objekttransferwahl;     // "Sollen die markierten Objekte ... übertragen werden?"
extern std::uint8_t objekttransferanpassen; // "Objekte auf neuen Ebenenmaßstab skalieren"
extern std::uint8_t objekttransferkopieren; // "Objekte duplizieren und nur die Duplikate übertragen"

// ---- main-window controls, owned by app (the controls show these values) ----
extern std::uint8_t blattfix;                  // "Blatt nicht verschieben"
extern std::uint8_t flaechenhintergrund;       // area panel "In Vorder- oder Hintergrund legen"
extern std::uint8_t verlaeufehintergrund;      // gradient panel, the same button
extern std::int32_t vieleckdefinition;         // line panel "Definition über"
extern std::int32_t gefuelltesvieleckdefinition; // area panel "Definition über"
extern std::uint8_t freihandglaettenlinie;     // line panel "glätten"
extern std::uint8_t freihandglaettenflaeche;   // area panel "glätten"
extern QString breitenfaktortext;              // architecture panel "Breitenfaktor"
extern std::int32_t markergroesse;             // slider "Größe der Markerpunkte"
extern std::int32_t markertyp;                 // picture of the marker button
extern std::int32_t hilfsmarkergroesse;        // slider "Größe der Hilfsmarkerpunkte"
extern std::int32_t hilfsmarkertyp;            // picture of the auxiliary-marker button
extern std::uint8_t eigenschaftenuebernehmen;  // tool panel "Eigenschaften übernehmen"
extern double putzstaerke;                     // measuring panel "Putzstärke in cm"
extern std::uint8_t umfangangeben;             // measuring panel "Umfang angeben"
extern std::uint8_t putzabzug;                 // measuring panel "Mit Putzabzug "
extern QString standardfontname, standardtexthoehe, standardzeilenbreite, standardzeilenabstand,
    standardabsatzformat;                      // text defaults, held as texts
extern std::uint8_t katalogsichtbar;           // symbol catalogue panel shown
extern std::uint8_t gruppenmitnamen;           // "Gruppen mit Namen"
extern double hilfslinienabstandfeld;          // guide-line panel distance
extern double konstruktionsabstand;            // construction panel distance
extern double konstruktionswinkel;             // construction panel angle
extern double konstruktionsteiler;             // construction panel divisor
extern std::uint8_t autostartmakroentfernenaktiv; // menu "Autostart Makro entfernen" enabled
extern std::uint8_t planexportsichtbar;        // export menu "Plan..." visible

// What the groups ask of the main window; installed by app/dateimenue.cpp.
struct Einstellungsdienste {
    std::function<void()> markergroessegeaendert = [] {};      // the marker slider's change handler
    std::function<void()> hilfsmarkergroessegeaendert = [] {}; // the auxiliary-marker slider's handler
    // The catalogue command "&Katalog...": toggles the catalogue panel with all its effects;
    // without the panel it toggles katalogsichtbar alone.
    std::function<void()> katalogbefehl = [] { katalogsichtbar = katalogsichtbar ? 0 : 1; };
    std::function<QStringList()> installiertedrucker = [] { return systemdrucker(); };
    // Ends the program after a fatal error.
    std::function<void()> programmbeenden = [] { std::exit(EXIT_FAILURE); };
};
Einstellungsdienste &einstellungsdienste();

// ======================================================================================
// Drawing options, pens, dimensions and tools
// ======================================================================================
bool projektoptionenladen(TProjektopt &r);
bool projektoptionenspeichern(const TProjektopt &r);
// breiten: 256 widths, farben: 25 colours; normstifte receives the standard-pens switch.
bool stifteladen(double *breiten, std::int32_t *farben, bool &normstifte);
bool stiftbreitenspeichern(const double *breiten, int hoechsterindex, bool normstifte,
                           const std::int32_t *farben);
// Writes the visibility-button states of abschnitt, then the pen assignments.
bool stiftespeichern(const QString &abschnitt, const std::uint8_t *knoepfe, int anzahl);
bool vermassungsoptionenladen(TVermassOpt &r);
bool vermassungsoptionenspeichern(const TVermassOpt &r);
bool werkzeugeinstellungenladen(twerkzeugopt &r);
bool werkzeugeinstellungenspeichern(const twerkzeugopt &r);

// ======================================================================================
// Drawing aids, tool-button states, text and display settings
// ======================================================================================
bool zeichenhilfenladen(tzeichenhilfenopt &r);
bool zeichenhilfenspeichern(const tzeichenhilfenopt &r);
// knoepfe: the down state of each snap button, by position.
bool texteinstellungenladen(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl);
bool texteinstellungenspeichern(const QString &abschnitt, const std::uint8_t *knoepfe, int anzahl);
bool sichtbarbuttonsladen(const QString &abschnitt, std::uint8_t *knoepfe, int anzahl);
bool hilfslinienladen(thilfslinienopt &r);
bool hilfslinienspeichern(const thilfslinienopt &r);
bool graueinstellungenladen(std::uint8_t &planteile, std::uint8_t &folien, std::uint8_t &planteildruck,
                            std::uint8_t &foliedruck);
bool graueinstellungenspeichern(std::uint8_t planteile, std::uint8_t folien, std::uint8_t planteildruck,
                                std::uint8_t foliedruck);
bool darstellungladen();
bool darstellungspeichern();
bool clipboardoptionenladen();
bool clipboardoptionenspeichern();
bool objekttransferladen();
bool objekttransferspeichern();

// ======================================================================================
// Paths, recent files, save options, tool and export settings, line-style library
// ======================================================================================
// pfade: the fifteen folder values in key order, from the drawing folder to "Autostart".
bool standardpfadeladen(QString *pfade);
bool standardpfadespeichern(const QString *pfade);
bool dateilisteladen(QString *liste, int anzahl);
bool dateilistespeichern(const QString *liste, int anzahl);
bool speicheroptionenladen(TSpeicherOptionen &r);
bool speicheroptionenspeichern(const TSpeicherOptionen &r);
bool freihandlinienladen(tfreihandopt &r);
bool freihandlinienspeichern(const tfreihandopt &r);
bool mehrfachlinienladen();
bool mehrfachlinienspeichern();
bool bildexportoptionenladen(tbildexportopt &r);
bool bildexportoptionenspeichern(const tbildexportopt &r);
bool importformatladen(timportformatopt &r);
bool importformatspeichern(const timportformatopt &r);
bool undoschrittespeichern(int undotiefe);
// Reads "Linien.ini" beside the program (programmpfad) into the user dash styles 12..31;
// false when it is missing or not of version "1.03". The line-style table set-up calls it
// through linienmusterhaken.linienbibliothekladen.
bool linienbibliothekladen();

// The fifteen program folders in the order standardpfadeladen fills them.
void standardpfadeholen(QString *pfade);
void standardpfadesetzen(const QString *pfade);

// Re-reads the autosave switch and interval and restarts the autosave clock. Without a settings
// file name the program cannot go on: it shows the internal error and ends the program.
void autosavestarten();
