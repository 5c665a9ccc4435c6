#pragma once
// State of the main window's picture: the redraw mode, the surface size of the last redraw,
// the printer margins drawn on the sheet and the ruler steps.
#include <QString>
#include <cstdint>
#include <functional>

/// 1 = buffered redraw through the back buffer ("Schneller Refresh"), 0 = direct
extern std::uint8_t schnellerrefresh;
/// 1 while the surface's paint handler runs the redraw
extern std::uint8_t paintaufruf;
/// show the duration of a redraw in the status panel
extern std::uint8_t zeitmessungaktiv;
/// unprintable margins of the printer page inside the sheet, drawing units (0 when it fits)
extern std::int32_t druckrandoben, druckrandunten, druckrandlinks, druckrandrechts;
/// 1 in layout view when the whole sheet is printable
extern std::uint8_t blattdruckbar;
/// surface size at the end of the last redraw; a larger surface needs a full redraw
extern std::int32_t letzteflaechenbreite, letzteflaechenhoehe;
/// ruler steps in pixels, recomputed by every ruler drawing (the snapping reads the minor one)
extern double linealschritt, linealmittelschritt, linealhauptschritt;

void auswahlrahmenzeichnen();
void objektpunktezeigen();
void fadenkreuzzeichnen(double x, double y);
void referenzpunktzeichnen();

// What the full redraw draws through other modules; installed by app/darstellungsanbindung.cpp.
// The overlays are the renderer's own and serve without a window.
struct Figurdienste {
    std::function<QString()> blatttext = [] { return QStringLiteral("Blatt 1"); }; // name of the current sheet
    std::function<void()> vollbild = [] {};           // the main window's full redraw
    std::function<void()> waendeverschneiden = [] {}; // wall intersection
    std::function<void()> refreshpanels = [] {};
    std::function<void()> rahmenzeichnen = [] { auswahlrahmenzeichnen(); }; // selection frame
    std::function<void()> objektpunktezeigen = [] { ::objektpunktezeigen(); }; // grip points of the picked object
    std::function<void(double, double)> fadenkreuzzeichnen = [](double x, double y) { ::fadenkreuzzeichnen(x, y); };
    std::function<void()> referenzpunktzeichnen = [] { ::referenzpunktzeichnen(); };
    std::function<void()> nullpunktzeichnen = [] {};
    std::function<void()> linealzeichnen = [] {};     // the two edge rulers
    std::function<void(const QString &)> blattanzeige = [](const QString &) {};  // the sheet panel's text
    std::function<void(const QString &)> statusanzeige = [](const QString &) {}; // the status panel's text
    std::function<void(bool, bool)> blattknoepfe = [](bool, bool) {};          // sheet back / forward enabled
    std::function<void(std::int32_t)> uebersichtobjektzeichnen = [](std::int32_t) {}; // the open overview
};
Figurdienste &figurdienste();
