#pragma once
// The logic of the multi-line properties dialog "Eigenschaften für Mehrfachlinien": its
// controls as plain values, showing the set, switching the distance mode, OK, and the named
// sets stored as ".MLK" files in mehrfachlinienpfad.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct Parallelinfos {
    std::array<bool, 6> an{};          // CheckBox0 .. CheckBox5
    std::array<double, 6> feld{};      // FSpinEdit1 .. FSpinEdit5 at 1 .. 5, in the drawing unit
    bool nachbar = false;              // RadioButton2 "Abstände zur Nachbarstrecke"
    std::array<int, 6> art{};          // Art0 .. Art5: line-style list index
    std::array<int, 6> stift{};        // Stiftdicke0 .. Stiftdicke5: pen list index
    std::array<std::int32_t, 6> farbe{}; // farbe0 .. farbe5
    QString name;                      // ComboBox1's text
    QStringList namen;                 // ComboBox1's items
    double feldmin = 0, feldmax = 0;   // bounds of the distance fields
    bool speicherbar() const { return !name.isEmpty(); } // "Speichern..." enabled
};

// FormShow: the set names of the folder, the bounds, and the set in the chosen distance mode.
void parallelinfoszeigen(Parallelinfos &d);
// RadioButton2Click / RadioButton1Click: the shown fields to neighbour distances and back.
void parallelinfosnachbarabstaende(Parallelinfos &d);
void parallelinfosbasisabstaende(Parallelinfos &d);
// OKButtonClick: takes the shown values into the set and writes it as the standard.
void parallelinfosok(const Parallelinfos &d);

// SpeicherbuttonClick: writes the 30 lines to mehrfachlinienpfad + name + ".MLK". The name must
// be a plain file name inside that folder; false (with the reason) when it is not or the file
// cannot be written. Adds the name to the items unless one equals it ignoring case.
bool parallelinfosspeichern(Parallelinfos &d, QString &fehler);
// ComboBox1Click: reads the named set into the controls; a missing file is ignored, reading
// stops at a short file or a value that is not a number. Distances are read with "." or ",".
void parallelinfosladen(Parallelinfos &d, const QString &name);
