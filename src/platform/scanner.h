#pragma once
// Scanning in place of the window system's scanner interface: one picture from the first
// scanner SANE finds, read into memory.
#include <QImage>
#include <QString>
#include <functional>

namespace zd::scanner {

enum class Ergebnis { Bild, KeinScanner, Abgebrochen, Fehler };

struct Scan {
    Ergebnis ergebnis = Ergebnis::Fehler;
    QImage bild;    // 24 bits, for Ergebnis::Bild
    QString geraet; // the scanner's name
    QString fehler; // the scanner's own words on a failure
};

// Scans one picture. A picture wider or higher than grenze pixels is refused (Fehler).
Scan scannen(int grenze = 32767);

} // namespace zd::scanner
