#pragma once
// The load-catchment printout: the drawing becomes a stack of pages (sheets "Blatt n") with the
// title block, the input tables beside small sketches, the whole system with its areas, the
// legend and the support loads; the pages are printed or exported to PDF, and the drawing is
// put back from a snapshot in memory whatever happens. Its print variables (`druckvariablen`)
// are installed by app/modulstarter.cpp.
#include <QDialog>

#include <QString>

#include <cstdint>
#include <functional>

class TLEDialog;
class QPushButton;

// The partner print dialog: print the pages, write them as a PDF file, or cancel.
class TTavrikdruck : public QDialog {
public:
    explicit TTavrikdruck(QWidget *parent = nullptr);
    QPushButton *OK, *PDF, *Abbruch;
    bool gedruckt = false;
};

// The partner print variables of the macro table, by row (49..108); without them the printout
// reads empty texts.
struct Druckvariablen {
    std::function<QString(int zeile)> lesen = [](int) { return QString(); };
    std::function<void(int zeile, const QString &wert)> schreiben = [](int, const QString &) {};
};
Druckvariablen &druckvariablen();
// Rows the printout reads and writes.
inline constexpr int kTsPosition = 65, kTsPostext = 67, kTsVorbemerkung1 = 70, kTsSchlussbemerkung1 = 85,
                     kTsNeu = 93, kTsGedruckt = 97;

// A green number label ("7", or "12|3" with a second number) as a one-line text at (x, y),
// stamped with the current step.
void nummer(std::int32_t zahl, std::int32_t zweitezahl, double x, double y);

// The printout ("Ausdruck"). False when it could not be laid out (reported; the drawing is back).
bool lastausdruck(TLEDialog &d);
