#pragma once
// The print job: sheets first..last (1-based; both 1 for a single sheet and for a selection
// print) on the current printer, fitted or 1:1, tiled over several pages, directly or in
// rastered bands, with the sheet frame, fold marks and cut marks. A plain routine, so every
// printout (sheets, views, the load-catchment module) goes through it.
#include <cstdint>
#include <memory>

void blaetterdrucken(std::int32_t erstes, std::int32_t letztes);

struct Druckdokument;

// While one lives, the print jobs to a file go into one document, each job's pages after the
// last job's, which takes the file's name only when every job went through whole: each job
// would replace the file, leaving only the last. On a printer each job stays its own.
class Sammeldruck {
public:
    Sammeldruck();
    ~Sammeldruck();
    Sammeldruck(const Sammeldruck &) = delete;
    Sammeldruck &operator=(const Sammeldruck &) = delete;
    // A job of the document failed (it showed why): the file will not be written.
    bool gescheitert() const;
    void scheitern();
    // Ends the document: the file replaced, or left as it was with a message.
    void beenden();

private:
    std::unique_ptr<Druckdokument> m_dokument;
};

// The sheet frame and fold marks of the current printer page (the job's canvas and state).
void blattrahmendrucken();

// Matches the sheet format and the current printer: the sheet from the printer's page or the
// printer's orientation from the sheet, the unprintable margins, `druckversatzignorieren`.
void druckerblattabgleichen();

// The printer's name in the settings file (section "Druckereinstellungen").
void druckernamespeichern();
