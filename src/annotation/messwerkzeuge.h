#pragma once
// The measuring and dimensioning tools (codes 300 to 319): linear, chain, multiple, added and
// automatic chain dimensions, diameters, radii, arc lengths, dimension arrows, angles, area
// measuring and labels, level marks, and the placement of dimension texts by a fifth click.
#include <QString>
#include <cstdint>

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

// Controls of the measuring panel the engine reads and writes; the main window installs them.
struct Messdienste {
    bool (*umfang)() = nullptr;            // CheckBox17 "Umfang angeben"
    bool (*putzabzug)() = nullptr;         // CheckBox26 "Mit Putzabzug "
    double (*putzstaerke)() = nullptr;     // FSpinEdit21, cm
    bool (*messpanel)() = nullptr;         // Panel30 shown ("Flächen messen")
    void (*ergebnisse)(const QString &flaeche, const QString &umfang) = nullptr; // Edit3, Edit4
    bool (*ursprungbeibehalten)() = nullptr; // CheckBox20
    bool (*bezugaddieren)() = nullptr;     // CheckBox21
    double (*bezugsgroesse)() = nullptr;   // FSpinEdit20
    bool (*bezugsgroessesichtbar)() = nullptr;
    void (*bezugsgroessesetzen)(double) = nullptr;
    bool (*ohnemasslinie)() = nullptr;     // CheckBox22
    bool (*achsenparallel)() = nullptr;    // CheckBox27
    bool (*splitt)() = nullptr;            // CheckBox28
    void (*gesamtmass)(const QString &) = nullptr; // Masanzeige
    QString (*gesamtmasstext)() = nullptr;
};
Messdienste &messdienste();

void messwerkzeugeeinsetzen();
