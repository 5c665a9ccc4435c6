#pragma once
// The print state the print job, the views print and the PDF export share with their callers
// and with the renderer. The band and PDF-strip picture `PMultiImage1` lives here too.
#include "platform/leinwand.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPrinter;

// ---- Modes set by the callers of the print job ----
/// 1: fitted printing (the print area fills one page); 0: 1:1
extern std::uint8_t angepasstdrucken;
/// 1: selection print (no sheet activated, no origin per sheet, no sheet frame)
extern std::uint8_t auswahldruck;
/// 1: the print area is the extents of the selection, and only selected objects are drawn
extern std::uint8_t auswahlbereichdruck;
/// 1: tiled 1:1 pages get cut marks
extern std::uint8_t schnittmarken;
/// 1: a one-page 1:1 print ignores the printer's physical offsets (set by the sheet matching)
extern std::uint8_t druckversatzignorieren;

// ---- Set by the print job ----
/// 1 while the job rasterises in the program (kept after the job)
extern std::uint8_t rasterdruck;
/// the object count at the start of the last job
extern std::int32_t druckobjektanzahl;
/// 1 while a print job runs: the drawing surface ignores the mouse
extern std::uint8_t dateiladenaktiv;
/// drawing coordinates subtracted from the page origin; 0 outside a job
extern double druckursprungx, druckursprungy;

// ---- Job state the frame routine reads (valid during one job) ----
extern double druckzoom;                          // mm of drawing per printer pixel
extern double seitenversatzx, seitenversatzy;     // physical offset of the printable area, mm
extern std::int32_t druckspalten, druckzeilen;
extern std::int32_t seitenpixelx, seitenpixely;   // offset of the current page in the sheet
extern std::int32_t druckerphysischehoehe;        // paper height in printer pixels (1:1 jobs)
extern std::int32_t druckerdpi;                   // printer resolution of the job

// The main window's off-screen picture: print bands, PDF strips, the picture export.
zd::Leinwand &pmultiimage1();
// Sets it to 1 × 1 pixel, giving its memory back.
void pmultiimage1freigeben();

// The current printer of the program (the window system's printer object). Its name, and
// whether it writes PDF (the name of a print-to-file printer is empty, so it counts as one).
QPrinter &drucker();
QString druckername(const QPrinter &p);
// After a document that could not begin, or whose file could not be written (the printer
// then writes nothing into its next file): the printer is ready for the next job, with the
// choices the user made. Nothing happens to a printer that is not stuck unless erneuern.
void druckerbereitmachen(bool erneuern = false);
// The print-to-file name the printer dialog proposes for a drawing: its folder and name with
// ".pdf" (empty for a drawing without a file). Set only on a printer that writes PDF and has
// no file in an existing folder yet.
QString druckdateivorschlag(const QString &zeichnung);
void druckdateivorschlagen(QPrinter &p, const QString &zeichnung);

// The device capabilities the print job and the sheet matching read, in printer pixels of the
// current orientation.
struct Druckerwerte {
    int dpi = 0;                       // LOGPIXELSX
    int seitenbreite = 0, seitenhoehe = 0;  // printable area (page width and height, HORZRES, VERTRES)
    int papierbreite = 0, papierhoehe = 0;  // PHYSICALWIDTH, PHYSICALHEIGHT
    int versatzx = 0, versatzy = 0;         // PHYSICALOFFSETX, PHYSICALOFFSETY
};
// Reads them from the printer; false when the printer cannot be queried. Tests may replace
// the reader to stand for a printer that fails.
extern std::function<bool(QPrinter &, Druckerwerte &)> druckerwertelesen;
bool druckerwerteausqt(QPrinter &p, Druckerwerte &w);

// Print state back to its start (a new test, a new program run).
void druckzustandzuruecksetzen();
