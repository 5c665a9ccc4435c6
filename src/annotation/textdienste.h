#pragma once
// What the text module reaches of the main window: the text palette's font and height boxes,
// the insertion-point choice of the repeated text, the sub-layer list, the comments switch and
// the colour panels. Installed by app/textanbindung.cpp (`textdiensteanbinden`); without a
// window the font and height are the stored defaults and the rest does nothing.
#include <QString>
#include <QStringList>
#include <functional>

// The settings' default font and text height (standardfontname, standardtexthoehe).
QString vorgabeschriftname();
QString vorgabetexthoehe();

struct Textdienste {
    std::function<QString()> schriftname = [] { return vorgabeschriftname(); }; // FontlistCL
    std::function<void(const QString &)> schriftnamesetzen = [](const QString &) {};
    std::function<QString()> texthoehe = [] { return vorgabetexthoehe(); }; // TexthoeheCL, millimetres as text
    std::function<void(const QString &)> texthoehesetzen = [](const QString &) {};
    std::function<bool()> einfuegepunktoben = [] { return true; }; // RadioButton9 "Einfügepunkt oben"
    std::function<QStringList()> unterebenen = [] { return QStringList(); }; // the items of ComboBox8
    std::function<void()> kommentaremenue = [] {}; // check "Kommentare1" after showing them
    std::function<void()> farbpanele = [] {};      // repaint the main window's colour panels
};

Textdienste &textdienste();
void textdienstezuruecksetzen();
