#pragma once
// The glulam-beam import: reads the partner's ".d15" result file into the beam variables and
// draws the beam as a side view (outline, support pads, arcs, dimensions, area and volume).
#include <QDialog>
#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <vector>

// ---- The imported beam (values in the units of the file) ----
struct Binderwerte {
    double stuetzweite = 0;      // m
    double auflagerlinks = 0;    // cm
    double auflagerrechts = 0;   // cm
    std::int32_t bindertyp = 0;  // 1..6
    double radius = 0;           // m
    double hoeheha = 0;          // cm
    double hoehehap = 0;         // cm
    double alphao = 0;           // degrees
    double alphau = 0;           // degrees
    double binderbreite = 0;     // cm
    double lwa = 0;              // cm
    double binderabstand = 0;
    double lamellendicke = 0;
    double kragarmlinks = 0;     // m
    double kragarmrechts = 0;    // m
    double hkrlinks = 0;         // cm
    double hkrrechts = 0;        // cm
    std::uint8_t kragarmhoehe = 0;
    std::uint8_t kragarmwaagerecht = 0;
    std::uint8_t firstkeillose = 0;
    std::int32_t firstausrunden = 0;
    QString waagerechttext;      // the flag field as read (Label5)
};
extern Binderwerte bswerte;

// The number reader of the import: either decimal separator; raises Konvertierungsfehler.
double strtoreal(const QString &text);
// Reads the lines of a ".d15" file. On a conversion error returns false with the message and
// leaves w as it was.
bool d15lesen(const QStringList &zeilen, Binderwerte &w, QString &fehler);

// The construction of a beam side view (millimetres, x right from mid-span, y up from the
// support level): the closed outline, the arcs and the dimension rows.
struct Binderbogen {
    QPointF mitte;
    double radius = 0, von = 0, bis = 0;
};
struct Bindermass {
    QPointF d1, d2, e1, e2;
};
struct Binderzeichnung {
    std::vector<QPointF> umriss;
    std::vector<QPointF> lagerlinks, lagerrechts;
    std::vector<Binderbogen> boegen;
    std::vector<Bindermass> masse;
    double xl = 0, gesamtreihe = 0;
};
// False for a type outside 1..6 (nothing to draw).
bool binderkonstruieren(const Binderwerte &w, Binderzeichnung &z);

class TBSimport : public QDialog {
public:
    explicit TBSimport(QWidget *parent = nullptr);
    // "Importieren": false when nothing was imported because the import failed (the launcher
    // then stops); a cancelled dialog keeps the previous beam and returns true.
    bool Button1Click();
    // "Zeichnung erzeugen"; returns the objects made (0 when there is no beam to draw).
    int Button2Click();
    double flaeche = 0, volumen = 0;
};

TBSimport &BSimport();
