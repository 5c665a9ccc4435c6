#pragma once
// The palette selectors' help numbers and per-palette steps, the fill mode and border of the
// area palette, and the main window's two colour panels.
#include <QString>
#include <cstdint>
#include <functional>

class TFenster;
class QWidget;

// Called once from the constructor after the palettes and their controls exist.
void palettenwahlerstellen(TFenster *f);

// The switching procedure of a selector (help mode already tested): colours, the palette shown
// by `eigenezeigen` (which hides the other palettes), the side panels, clear and start of `code`,
// with the differences of each palette.
void palettenwechsel(TFenster *f, const QString &panel, std::int32_t code, const std::function<void()> &eigenezeigen);

// Places the area palette's variant groups and radius panel; hides the n-gon group where it
// would run into `Panel26`.
void setflaechenschalterpos(TFenster *f);

// The edit palette's buttons show again, its pen copies take the pen list.
void pfeilpalettevorbereiten(TFenster *f);

// The colour a colour panel shows (Windows colour order), and setting it.
std::int32_t farbpanelfarbe(const QWidget *panel);
void farbpanelsetzen(QWidget *panel, std::int32_t farbe);
// A press of the right button on w runs tun; the press goes on to w.
void rechtsklick(QWidget *w, std::function<void()> tun);
