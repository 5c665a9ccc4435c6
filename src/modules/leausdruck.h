#pragma once
// The load-catchment printout: the drawing becomes a stack of pages (sheets "Blatt n") with the
// title block, the input tables beside small sketches, the whole system with its areas, the
// legend and the support loads; the pages are printed or exported to PDF, and the drawing is
// put back from a snapshot in memory whatever happens.
#include <QDialog>

#include <cstdint>

class TLEDialog;
class QPushButton;

// The partner print dialog: print the pages, write them as a PDF file, or cancel.
class TTavrikdruck : public QDialog {
public:
    explicit TTavrikdruck(QWidget *parent = nullptr);
    QPushButton *OK, *PDF, *Abbruch;
    bool gedruckt = false;
};

// A green number label ("7", or "12|3" with a second number) as a one-line text at (x, y),
// stamped with the current step.
void nummer(std::int32_t zahl, std::int32_t zweitezahl, double x, double y);

// The printout ("Ausdruck"). False when it could not be laid out (reported; the drawing is back).
bool lastausdruck(TLEDialog &d);
