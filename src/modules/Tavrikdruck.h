#pragma once
// The page frame of the load-catchment printout: lines, filled rectangles, one-line texts, a
// picture and the title block with its footer, laid out as drawing objects on the current
// sheet (page millimetres from the sheet's top-left corner, y down).
#include <QString>
#include <cstdint>

/// the position below which the printout continues, and the lowest it may use
extern double seitenposition;
extern double seitenende;

// The partner print settings the title block reads (defaults: frame kind 0, nothing optional).
struct Druckeinstellungen {
    QString projektname, position;
    int seitenkopf = 0;
    QString kopftext1, kopftext2;
    QString schrift1 = QStringLiteral("Arial"), schrift2 = QStringLiteral("Arial");
    double groesse1 = 14, groesse2 = 10;
    bool fett1 = false, fett2 = false, kursiv1 = false, kursiv2 = false, unter1 = false, unter2 = false;
    bool grafikdruck = false;
    QString kopflogo;
    bool fusszeile = false;
    int programmdruck = 0;
    int ppinkopf = 0;
};
extern Druckeinstellungen druckeinstellungen;

void seitenlinie(std::int32_t farbe, std::uint8_t stift, double x1, double y1, double x2, double y2, std::int16_t stil);
void seitenrechteck(std::int32_t fuellfarbe, std::int32_t randfarbe, double x1, double y1, double x2, double y2,
                    std::uint8_t mitrand);
void seitentext(const QString &text, const QString &schrift, double x, double y, double groesse, std::uint8_t stil,
                std::int32_t farbe);
void seitenspaltentext(const QString &text, const QString &schrift, double x, double y, double breite, double groesse,
                       std::uint8_t stil, std::int32_t farbe);
// Inserts a local picture file; anything else (missing, not a regular file, a device, a
// remote or unreadable path) is passed over silently.
void seitenbild(const QString &pfad, double x, double y, double breite, double hoehe);
void seitenkopfzeichnen(const QString &programm, const QString &version);
