#pragma once
// What the hatch dialog offers the main window's hatch list: its pattern names in list order
// and the pattern chosen now.
#include <QString>
#include <QStringList>

QStringList schraffurdialognamen();
QString schraffurdialogaktuell();
