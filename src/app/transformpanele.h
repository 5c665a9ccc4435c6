#pragma once
// The four transform panels of the edit palette (rotate, move, scale, mirror): the selection's
// transform is set numerically, previewed in XOR on the surface and carried out or abandoned.
// While one is open the window is in panel mode; werkzeug tells which one (600 rotate, 608
// move, 609 scale, 610 mirror). The pending transform itself lives in core/transformzustand.h.
#include <cstdint>

class QCheckBox;
class QLabel;
class QObject;
class QRadioButton;
class QSlider;
class QToolButton;
class QWidget;
class TFSpinEdit;
class TFenster;
class Bezugswahl;

/// fixed-point choice of the rotate and of the scale panel (codes of `bezugspunkt`); kept for the run
extern std::uint8_t drehbezug, skalierbezug;
/// 1 while the angle field sets the angle track bar, so the track bar does not write back
extern std::uint8_t winkelabgleich;
/// width and height of the selection in the drawing unit, taken when the scale panel opens
extern double auswahlbreite, auswahlhoehe;
/// 1 when the scale panel's height field was edited last, 0 when the width field was
extern std::uint8_t hoehezuletzt;

// The fixed point of a reference-point code from the selection extents (drawing coordinates):
// 0 centre, 1..8 corners and edge midpoints, 9 the zero point, 10 the reference point. A code
// above 10 leaves (x, y) alone.
void bezugspunkt(int code, double &x, double &y);
// The code of a click at (X, Y) in a picker's image.
int bezugvonklick(int X, int Y);
// The area of a click at (X, Y) in the axis picker: 1 vertical and 2 horizontal through the
// centre, 3 left, 4 right, 5 lower, 6 upper edge; 0 for the corners.
int spiegelbereich(int X, int Y);
// The mirror axis of that area from the selection extents; false for the corners (no change).
bool spiegelachsevonklick(int X, int Y, double achse[4]);

struct Transformpanele {
    TFenster *f = nullptr;
    QWidget *Drehpanel = nullptr, *Verschiebenpanel = nullptr, *Skalierenpanel = nullptr, *Spiegelnpanel = nullptr;
    // rotate
    TFSpinEdit *FSpinEdit11 = nullptr;
    QSlider *TrackBar4 = nullptr;
    QLabel *Label40 = nullptr;
    QToolButton *voreinstellungen[9] = {}; // SpeedButton14 .. 17, 22, 18 .. 21
    QToolButton *SpeedButton23 = nullptr, *SpeedButton24 = nullptr, *SpeedButton93 = nullptr;
    QCheckBox *CheckBox12 = nullptr, *CheckBox19 = nullptr;
    Bezugswahl *Image15 = nullptr;
    // move
    TFSpinEdit *FSpinEdit12 = nullptr, *FSpinEdit13 = nullptr;
    QLabel *Label42 = nullptr, *Label44 = nullptr;
    QToolButton *SpeedButton25 = nullptr, *SpeedButton26 = nullptr, *SpeedButton73 = nullptr;
    QCheckBox *CheckBox13 = nullptr;
    // scale
    TFSpinEdit *FSpinEdit14 = nullptr, *FSpinEdit15 = nullptr;
    QLabel *Label46 = nullptr, *Label48 = nullptr;
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QToolButton *SpeedButton27 = nullptr, *SpeedButton28 = nullptr, *SpeedButton31 = nullptr, *SpeedButton94 = nullptr;
    QCheckBox *CheckBox14 = nullptr;
    Bezugswahl *Image16 = nullptr;
    // mirror
    QToolButton *SpeedButton29 = nullptr, *SpeedButton30 = nullptr;
    QCheckBox *CheckBox8 = nullptr;
    Bezugswahl *Image17 = nullptr;
    // background of hatched polygons
    QCheckBox *CheckBox24 = nullptr; // "Mit Hintergrund"
    QToolButton *hfpanel2 = nullptr; // its colour; caption "X" while it has none
};
Transformpanele &transformpanele();

// Builds the panels into the edit palette and puts the cancel into the surface's services.
void transformpaneleerstellen(TFenster *f);
// Leaving the coordinate angle, the corner counts, the plaster thickness or the reference size
// runs the angle field's exit handler; after every palette is built.
void winkelausgangteilen(TFenster *f);

// Whether a panel is open (its own visibility flag).
bool panelsichtbar(const QWidget *panel);

// Opening: what the transform buttons do after the tool code is set.
void drehpaneloeffnen();
void verschiebenpaneloeffnen();
void skalierenpaneloeffnen();
void spiegelnpaneloeffnen();
// Menu Bearbeiten > "&Drehen" (and the context menu's "Drehen", which first clears duplizierenaktiv).
void Drehen1Click();

// Cancels the open panel; a transform button as sender keeps the tool code and the pointer
// button up, since its own panel opens next. False when no panel was open.
bool transformabbrechen(QObject *sender);

// Rotate.
void FSpinEdit11Change(bool vomschieber);
void FSpinEdit11Exit(QObject *sender); // shared with the corner and angle fields of the palettes
void TrackBar4Change();
void Label40Click();
void SpeedButton23Click(); // "Drehung ausführen"
void SpeedButton24Click(QObject *sender);
void SpeedButton93Click(); // "Letzte Werte wiederholen"
// Move.
void FSpinEdit12Change();
void FSpinEdit13Change();
void SpeedButton25Click(); // "Verschieben ausführen"
void SpeedButton26Click(QObject *sender);
void SpeedButton73Click();
// Scale.
void FSpinEdit14Change(QObject *sender);
void FSpinEdit15Change(QObject *sender);
void SpeedButton31Click();
void RadioButton3Click();
void RadioButton4Click();
void SpeedButton27Click(); // "Skalieren ausführen"
void SpeedButton28Click(QObject *sender);
void SpeedButton94Click();
// Mirror.
void Image17MouseDown(int X, int Y);
void SpeedButton29Click(); // "Spiegeln ausführen"
void SpeedButton30Click(QObject *sender);
// The pickers.
void Image15MouseDown(int X, int Y);
void Image16MouseDown(int X, int Y);

// "Mit Hintergrund" set or removed on the selected hatched polygons; its colour chosen.
void CheckBox24Click();
void hfpanel2Click();
// What a new selection shows of them: the box undecided, the colour panel without colour.
void hintergrundsteuerungenzeigen();
void hintergrundfarbezeigen(QToolButton *b, std::uint32_t farbe);
// Menu "Um den &Mittelpunkt zentriert": the selection centred on its extents, one undo step.
void UmMittelpunktzentriert1Click();
