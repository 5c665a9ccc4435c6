#pragma once
// Hatch patterns: the pattern object with its ".TSC" files, and the hatch line generator.
#include <QString>
#include <cstdint>
#include <functional>

#include "render/leinwand.h"

struct Schraffurlinie {
    std::uint8_t aktiv = 0;
    double abstand = 5.0;      // millimetres from the previous active line
    std::uint8_t art = 0;      // line-style code minus 1
    std::uint8_t stiftdicke = 0;
};

struct Schraffurfamilie {
    std::int32_t richtung = 0; // degrees
    Schraffurlinie linien[5];
};

class TMBSchraffur {
public:
    explicit TMBSchraffur(int flag = 1);

    // A new pattern of the dialog under that name.
    void neu(const QString &name);
    void setname(const QString &n) { name = n; }
    void setinidatei(const QString &pfad) { inidatei = pfad; }
    // Writes the pattern file; a name without "()" is cleaned and gets the installation id.
    bool speichern();
    // Reads the pattern file of that name; false leaves what was read so far.
    bool laden(const QString &name);
    void loeschen(const QString &name);
    // One pattern of the old hatch ini file.
    bool inilesen(const QString &name);

    // The file a pattern name is read from (laden), written to (speichern) or deleted
    // (loeschen); empty when the name cannot become a file inside the hatch folders.
    enum class Zweck { Laden, Speichern, Loeschen };
    static QString dateifuer(const QString &name, Zweck zweck);

    QString name;
    std::uint8_t masstab = 0;
    Schraffurfamilie familien[6];
    QString inidatei;
};

// Turns a pattern name into the form hatch files are named by.
void clrschraffurbezeichnung(QString &name);

// ---- Hatch line generator ----
/// 1 while the main window's hatch list is drawn: every hatch line is a hairline
extern std::uint8_t schraffurhaarlinie;
/// the family tab of the hatch dialog's preview and its "Muster kombiniert darstellen"
extern std::function<int()> schraffurvorschaufamilie;   // 1..6
extern std::function<bool()> schraffurvorschaukombiniert;
/// where the pieces go while a DWG/DXF export runs (pen, style code, colour, end points)
extern std::function<void(std::uint8_t, std::int16_t, std::int32_t, double, double, double, double)>
    schraffurexportlinie;

// The hatch previews borrow points 1 to 5 of the point buffer for their rectangle; this keeps
// those points and the count for the time of one preview.
class Vorschaurechteck {
public:
    // Points 1..5 := the closed rectangle (l, o) .. (r, u).
    Vorschaurechteck(double l, double o, double r, double u);
    ~Vorschaurechteck();
    Vorschaurechteck(const Vorschaurechteck &) = delete;
    Vorschaurechteck &operator=(const Vorschaurechteck &) = delete;

private:
    double m_x[6], m_y[6];
    std::uint16_t m_anzahl;
    std::int32_t m_breite, m_hoehe;
};

// Parallel lines of each active family, limited to the closed polygon in punktex/punktey
// (points 1..anzahl, canvas pixels). The bounding box is not needed.
void schraffurzeichnen(Leinwand &c, TMBSchraffur &muster, int links, int oben, int rechts,
                       int unten, int anzahl, std::int32_t farbe);
// One line set: offset and period in pixels, direction in degrees.
void schraffurlinienzeichnen(Leinwand &c, std::uint8_t stift, std::int32_t farbe, std::int16_t stil,
                             double versatz, double periode, double richtung);
