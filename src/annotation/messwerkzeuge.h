#pragma once
// The measuring and dimensioning tools (codes 300 to 319): linear, chain, multiple, added and
// automatic chain dimensions, diameters, radii, arc lengths, dimension arrows, angles, area
// measuring and labels, level marks, and the placement of dimension texts by a fifth click.
#include <QString>
#include <cstdint>
#include <functional>

/// foot of the first click on the picked reference line
extern double fusspunktx, fusspunkty;
extern double versatz1x, versatz1y, versatz2x, versatz2y;
extern double bogenmittex, bogenmittey, radius1, radius2;
/// the formatted area, perimeter and net-area texts of area measuring
extern QString flaechentext, umfangtext, wohnflaechentext;
/// which member of a chain waits for its text click (1 the first)
extern std::int32_t kettentextzaehler;

void messenpunkt1(double x, double y);
void messenpunkt2(double x, double y);
void messenpunkt3(double x, double y);
void messenpunkt4(double x, double y);
void messenpunkt5(double x, double y);
void messenmausbewegen1(double x, double y);
void messenmausbewegen2(double x, double y);
void messenmausbewegen3(double x, double y);
void messenmausbewegen4(double x, double y);
void messenmausbewegen5(double x, double y);
void messenabbruch();
void messenclr();

// Crosses the measuring line (working points 1 and 2, with a split the second leg too) with
// the displayed lines and creates one kind-2 dimension per neighbouring pair, in one undo step.
void kettenbemassungautomatisch();

// The area of the polygon in punktex/punktey 1..punktanzahl (pixels) into the three texts;
// true when the label waits for its placing click.
bool flaecheauswerten(bool polygonabschluss);

// Controls of the measuring panel the engine reads and writes. Installed by
// app/textanbindung.cpp (`messdiensteanbinden`); without the palette every box reads unticked,
// every field 0, and results go nowhere.
struct Messdienste {
    std::function<bool()> umfang = [] { return false; };      // CheckBox17 "Umfang angeben"
    std::function<bool()> putzabzug = [] { return false; };   // CheckBox26 "Mit Putzabzug "
    std::function<double()> putzstaerke = [] { return 0.0; }; // FSpinEdit21, cm
    std::function<bool()> messpanel = [] { return false; };   // Panel30 shown ("Flächen messen")
    std::function<void(const QString &flaeche, const QString &umfang)> ergebnisse = [](const QString &, const QString &) {
    }; // Edit3, Edit4
    std::function<bool()> ursprungbeibehalten = [] { return false; }; // CheckBox20
    std::function<bool()> bezugaddieren = [] { return false; };       // CheckBox21
    std::function<double()> bezugsgroesse = [] { return 0.0; };       // FSpinEdit20
    std::function<bool()> bezugsgroessesichtbar = [] { return false; };
    std::function<void(double)> bezugsgroessesetzen = [](double) {};
    std::function<bool()> ohnemasslinie = [] { return false; };  // CheckBox22
    std::function<bool()> achsenparallel = [] { return false; }; // CheckBox27
    std::function<bool()> splitt = [] { return false; };         // CheckBox28
    std::function<void(const QString &)> gesamtmass = [](const QString &) {}; // Masanzeige
    std::function<QString()> gesamtmasstext = [] { return QString(); };
};
Messdienste &messdienste();

void messwerkzeugeeinsetzen();
