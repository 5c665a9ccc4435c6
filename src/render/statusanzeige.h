#pragma once
// The live readouts of the status panel: the current point and the sizes of the figure under
// construction, in the display unit, filled by tool code and click phase.
#include <QString>
#include <cstdint>
#include <functional>

// The five fields, each at most 20 characters.
extern QString koordinatetextx;
extern QString koordinatetexty;
extern QString groessentext1;
extern QString groessentext2;
extern QString groessentext3;
/// 1 = infinite guide lines, 0 finite guide lines (also the area border option)
extern std::uint8_t rechtecktyp;
/// 1 while the readout writes the rotation field, whose change handler then does nothing
extern std::uint8_t winkelfeldsperre;

// Installed by app/darstellungsanbindung.cpp.
struct Statusdienste {
    std::function<void(const QString &)> text = [](const QString &) {}; // the panel's text, repainted at once
    std::function<bool()> koordinatenpanelsichtbar = [] { return false; }; // the coordinate-entry panel is shown
    std::function<void()> koordinatenpanelaktualisieren = [] {};
    std::function<void(double)> drehwinkelfeld = [](double) {};         // the rotation field of the grid panel
};
Statusdienste &statusdienste();

void statusanzeigeaktualisieren();
// The measuring tools' point of a click phase (1 to 5) in surface pixels.
void messpunkt(int phase, double &x, double &y);
// The status line alone, without the coordinate panel; returns what it shows.
struct Statusstand {
    QString x, y, groesse1, groesse2, groesse3;
};
Statusstand statuszeileaktualisieren();
// Shows readouts taken earlier (a typed point keeps its own values over the replayed move).
void statuszeilezeigen(const Statusstand &s);
// The readouts' decimals by the drawing unit: 1 for mm, 2 for cm and in, 3 otherwise.
void anzeigedezimalensetzen();
void statusabsolut();
void statuspolar();
void statusdrehwinkel();
void statuswerte2();
void statuswerte3();
void statuswerte4();

// A length in stored units, and one in surface pixels, as the readouts write them.
QString statuslaenge(double gespeichert);
QString statuslaengepixel(double pixel);
QString statuswinkel(double grad);
