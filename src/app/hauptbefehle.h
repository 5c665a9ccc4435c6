#pragma once
// Installed by app/hauptbefehle.cpp (`hauptbefehlsdiensteanbinden`). What the main window's
// commands beside the view switches call in other modules; every default does nothing.
#include <functional>

class QWidget;
class TFenster;

struct Hauptbefehlsdienste {
    std::function<void()> ebenebearbeiten = [] {};      // edit the active layer
    std::function<void()> unterebenebearbeiten = [] {}; // edit the active sub-layer
    std::function<void()> projektoptionen = [] {};      // the drawing options with the drawing scale
    std::function<void()> sichtbareebenen = [] {};      // the visible-layers dialog
    std::function<void()> sichtbareunterebenen = [] {}; // the visible-sub-layers dialog
    std::function<void()> befehlsstatus = [] {};        // refresh of the commands' enabled states
    std::function<void()> drehungabbrechen = [] {};     // cancel a pending rotation
    std::function<void()> waendeberechnen = [] {};      // recompute the walls of every layer
    // The dimension settings form before it shows: defaults mode and the angle group.
    std::function<void(QWidget *form)> bemassungsvorgaben = [](QWidget *) {};
};
Hauptbefehlsdienste &hauptbefehlsdienste();
void hauptbefehlsdiensteanbinden(TFenster *f);

// The status text the status line shows while the mouse rests on it.
extern const char *const kStatusruhetext;

// The menu headings that only show their help topic in context-help mode ("A&uswahl aller
// sichtbaren", "Sichtbare &Elemente", "Zeichen&hilfen", "S&piegeln", "Au&srichten", "&Ordnen").
// Called last in the main window's constructor, when every menu exists.
void menueueberschriftenhilfeerstellen(TFenster *f);
