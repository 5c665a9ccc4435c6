#pragma once
// Dimension profiles: the state of the dimension style form's controls as a model, its 57-line
// ".zdb" file, and the settings it is taken from and applied to. An undetermined control (a
// radio group without a checked button, a grey check box, a combo without an item, a silver
// number field) is -1 or empty here and changes nothing where it is applied.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

/// 1 while a macro applies a profile: the loaded settings become the defaults even with a selection
extern std::uint8_t makroprofilaktiv;

struct Vermassungsfelder {
    int linienende = -1;  // RadioButton1..4
    int textgruppe = -1;  // RadioButton5..7 text position, 3 = RadioButton8 "manuell positioniert"
    int format = -1;      // RadioButton9..13
    std::array<int, 26> kasten{}; // CheckBox1..25: -1 grey, 0, 1
    // edit1, FSpinEdit2, edit2, edit3, edit4, edit5, mastexthoehe, toleranztexthoehe
    std::array<std::optional<double>, 8> zahl{};
    std::optional<double> symbolgroesse; // FSpinEdit4
    std::optional<double> bezugsgroesse; // FSpinEdit3 (shown value)
    QString toleranzoben, toleranzunten;
    bool toleranzenbestimmt = true;
    std::int32_t farbe = 0;     // Shape1
    std::int32_t editfarbe = 0; // Shape2
    int endstift = -1, hilfsstift = -1, linienstift = -1; // ComboBox1, Combobox4, ComboBox7
    QString font;               // ComboBox3's text; empty: no item
    int linienstilindex = -1;   // ComboBox6
    int darstellung = -1;       // RadioGroup2
    QString vortext, nachtext;  // Edit9, Edit10
    int stil[4] = {-1, -1, -1, -1}; // CheckBox20..23
    Vermassungsfelder() { kasten.fill(-1); }
};

// Item index of a line-style code in the style combo, and back.
int linienstilindex(int code);
int linienstilcode(int index);

// The 57 lines of a profile (numbers with "."; grey boxes as "0", no item as "-1").
QStringList profilzeilen(const Vermassungsfelder &f);
// Reads as many lines as the file holds (43, 47, 49, 50, 56 or 57) into f; a number that is not
// readable (either decimal separator) ends the reading there. Returns the lines taken.
int profillesen(const QStringList &zeilen, Vermassungsfelder &f, const QStringList &fonts);
bool profilspeichern(const QString &pfad, const Vermassungsfelder &f);
// false when the file does not exist or cannot be read
bool profilladen(const QString &pfad, Vermassungsfelder &f, const QStringList &fonts);

// The defaults set as the controls show it without a selection.
Vermassungsfelder felderausvorgaben();
// The controls into the defaults set (undetermined controls leave their setting).
void vorgabenausfeldern(const Vermassungsfelder &f);
// The defaults set into the settings file ("als Standard").
bool vorgabenspeichern();
// Every selected dimension takes the determined settings; the radio groups only when they have
// a checked button. Texts before and after the value only when their box is not grey.
void bemassungsstilzuweisen(const Vermassungsfelder &f);

// The profile file of a name beside the program, in whatever case the extension is written;
// empty when there is none.
QString profildateiname(const QString &name);
// The main window's profile box: the profile becomes the defaults (stored in the settings file)
// without a selection; with one it is given to the selected dimensions and the defaults stay.
bool bemassungsprofilanwenden(const QString &name);
// Profiles beside the program, without their extension, sorted.
QStringList bemassungsprofilnamen();
// Called after a profile was saved under a new name, so the main window's box lists it.
// Installed by app/textanbindung.cpp (`bemassungsprofilhakenanbinden`); by default nothing.
void profilboxaktualisierenvorgabe();
extern std::function<void()> profilboxaktualisieren;
