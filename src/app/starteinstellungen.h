#pragma once
// Values the start-up settings give the program, and the helpers of reading them.
#include <QString>
#include <cstdint>
#include <functional>

// The architecture settings (wanddicke, tuerbreite, fensterbreite, wandschraffiert), entered in
// centimetres and kept in millimetres.
#include "architecture/architekturvorgaben.h"

// The text heights of the text-height list in ten-thousandths of a millimetre, and the default.
extern const std::int64_t texthoehenliste[8];
extern const std::int64_t standardtexthoehewert;
// The 45 colours of the area palette.

// Keeps the recent files that still exist, in their order, without gaps.
void letztedateienfiltern(const QString *liste, QString *ergebnis, int anzahl,
                          const std::function<bool(const QString &)> &existiert);
void architektureinstellungenladen();
