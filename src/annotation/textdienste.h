#pragma once
// What the text module reaches of the main window: the text palette's font and height boxes,
// the insertion-point choice of the repeated text, the sub-layer list, the comments switch and
// the colour panels. The main window installs them; until then each has a neutral default.
#include <QString>
#include <QStringList>
#include <functional>

struct Textdienste {
    std::function<QString()> schriftname;                  // FontlistCL
    std::function<void(const QString &)> schriftnamesetzen;
    std::function<QString()> texthoehe;                    // TexthoeheCL, millimetres as text
    std::function<void(const QString &)> texthoehesetzen;
    std::function<bool()> einfuegepunktoben;               // RadioButton9 "Einfügepunkt oben"
    std::function<QStringList()> unterebenen;              // the items of ComboBox8
    std::function<void()> kommentaremenue;                 // check "Kommentare1" after showing them
    std::function<void()> farbpanele;                      // repaint the main window's colour panels
};

Textdienste &textdienste();
void textdienstezuruecksetzen();
