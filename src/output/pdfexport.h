#pragma once
// PDF export of sheets or named views: one page per sheet or view, the size of the sheet, the
// drawing rendered at the quality's resolution whole or in strips, the frame and fold marks as
// vector lines.
#include "output/pdfschreiber.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// quality index 0..3 of the running export
extern std::int32_t pdfqualitaet;

// The name the export writes: ".pdf" appended to a name without extension; nothing for an
// empty name or another extension.
std::optional<QString> pdfdateiname(const QString &gewaehlt);

// The sheet frame and fold marks on the PDF page, z the page's mm per pixel.
void faltmarken(double z, Pdfschreiber &s);

// One page of W × H mm (the current sheet, origin at druckursprungx/y). schritt advances
// the progress and lets the window repaint before each strip. False when the page could not
// be made (the warning was shown; the export goes on).
bool pdfseite(Pdfschreiber &s, double W, double H, const std::function<void()> &schritt = {});

// The export without its dialog: sheets (1-based numbers) or views, at a quality 0..3.
// False when the file could not be written.
bool pdfexportieren(const QString &datei, bool ansichten, const std::vector<int> &nummern, int qualitaet,
                    const std::function<void()> &schritt = {});
