#pragma once
// Named views: 60 views and the scratch view 0 "Originalansicht". A view keeps the scroll
// origin and zoom, the element switches, the layer and sub-layer visibility and display modes,
// the remembered sub-layer of every layer, the active layer and sub-layer and the sheet.
#include "core/ansichtszustand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

inline constexpr int kMaxAnsichten = 60;
/// size of one stored view record in the drawing file
inline constexpr int kAnsichtsdatengroesse = 63288;

struct tansichtdaten {
    std::int32_t bildversatzx = 0;
    std::int32_t bildversatzy = 0;
    double zoomfaktor = 0;  // 0: never stored or cleared
    std::uint8_t flaechensichtbar = 0;
    std::uint8_t schraffurensichtbar = 0;
    std::uint8_t beschriftungensichtbar = 0;
    std::uint8_t bemassungensichtbar = 0;
    std::uint8_t bitmapssichtbar = 0;
    std::uint8_t farbverlaeufesichtbar = 0;
    std::uint8_t blattrand = 0;
    std::uint8_t stiftbreitenanzeigen = 0;
    std::uint8_t hilfsliniensichtbar = 0;
    std::uint8_t editiertevermassung = 0;
    std::uint8_t projektdatenanzeigen = 0;
    std::uint8_t planteilsichtbar[251] = {};       // 1-based by layer
    std::uint8_t foliensichtbar[251][251] = {};    // 1-based by layer and sub-layer
    std::uint8_t planteilanzeige = 0;
    std::uint8_t folienanzeige[251] = {};
    std::uint8_t planteilfolien[251] = {};
    std::uint8_t aktivefolie = 0;
    std::uint8_t aktivesplanteil = 0;
    std::uint8_t aktuellesblatt = 0;
    std::uint8_t heftrandlinks = 0;
    std::uint8_t markerpunktesichtbar = 0;
    std::uint8_t linienstilesichtbar = 0;
};

/// views 0..60; view 0 is the scratch view "Originalansicht"
extern tansichtdaten ansichten[kMaxAnsichten + 1];
/// names of the views; empty = a free view
extern QString ansichtsnamen[kMaxAnsichten + 1];
/// 1 while a view is being shown (the scroll-bar update then does not redraw)
extern std::uint8_t ansichtwirdgezeigt;
/// 1 once the views manager has been shown in this run
extern std::uint8_t ansichtenmanagergezeigt;
/// 1 while views are printed: the first of the two redraws of a shown view is skipped
extern std::uint8_t ansichtendruckaktiv;

// The record's bytes as the drawing file keeps them, and back (false for a wrong size).
QByteArray ansichtbytes(const tansichtdaten &a);
bool ansichtausbytes(const QByteArray &bytes, tansichtdaten &a);

// A view with a name; a defined view also has a zoom.
bool ansichtbenannt(int n);
bool ansichtdefiniert(int n);

// The views manager's routines.
void ansichtspeichern(int n);
void ansichtzeigen(int n);
void ansichtloeschen(int n);
void ansichtenzuruecksetzen();
// The visible views manager and the tabs show the views as they stand (after a reading).
void ansichtenneuzeigen();
void ansichtsreiteraufbauen();
void tauschen(int a, int b);
// The tab that belongs to view n: n less the free views among 1..n.
int ansichtsreiterindex(int n);

// Keeping the views in step with the layer, sub-layer and sheet operations (views 1..60).
void ansichtenplanteilgeloescht(int planteil);
void ansichtenfoliegeloescht(int planteil, int folie);
void ansichtenplanteiletauschen(int a, int b);
void ansichtenfolientauschen(int planteil, int a, int b);
void ansichtenverschieben(std::int32_t dx, std::int32_t dy);
bool ansichtverwendetblatt(int blatt);
void ansichtenblattgeloescht(int blatt);

// ---- The view tabs and the controls a view drives, held as plain models ----
struct Ansichtsreiter {
    QStringList reiter;            // "Freie Ansicht" and the named views in order
    int index = 0;
    bool panelsichtbar = false;    // Ansichtenpanel: appears with the first named view
    bool druckenaktiv = false;     // "Ansichten dru&cken..."
};
extern Ansichtsreiter ansichtsreiter;

// Installed by app/ansichtenanbindung.cpp (`ansichtenanzeigeanbinden`); the defaults leave the
// window as it is and see no views manager.
struct Ansichtenanzeige {
    std::function<void()> reitergeaendert = [] {};       // tabs rebuilt or their index set
    std::function<void()> fensterlayout = [] {};         // TFenster.FormResize
    std::function<void()> schalteraktualisieren = [] {}; // menus and tool buttons of the switches
    std::function<void()> figurzeichnen = [] {};
    std::function<void()> scrollbarsaktualisieren = [] {};
    std::function<bool()> managersichtbar = [] { return false; }; // the views manager is shown
    std::function<void()> managerrefresh = [] {};
    std::function<void(int)> managerzeilewaehlen = [](int) {}; // check the manager's row n
};
extern Ansichtenanzeige ansichtenanzeige;
