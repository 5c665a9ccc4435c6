#pragma once
// The load-catchment dialog: a floor slab with its openings, walls and columns on the layer
// "LE-System", entered by clicks and in coordinate tables, kept in load-catchment files
// (".a11"), imported from FE input files, and the start of the calculation.
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "modules/lelogik.h"
#include "modules/moduldialog.h"

class QButtonGroup;
class QLabel;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabBar;

// ---- Program-wide values of the module ----
/// fill colour of a new slab polygon
extern std::int32_t deckenfarbe;
/// the dialog's file (empty: the system has no file yet)
extern QString modulprojektdatei;
/// "0": the system has no unsaved change; every change sets "1"
extern QString ts_aenderung;
/// the four recent load-catchment files, entry 0 the most recent
extern std::array<QString, 4> leletztedateien;

// ---- The system as the calculation reads it (work coordinates: (stored − view offset) × 10) ----
struct Lastlager {
    QPointF anfang, ende;
    double richtung = 0, rate = 0;
    std::uint8_t art = 0;          // 0 a point support, 1 a wall part
    std::uint8_t kennung = 0;      // wall number, or 100 + column number
};
struct Lastsystem {
    std::vector<QPointF> platte;
    std::vector<std::vector<QPointF>> loecher;
    std::vector<QPointF> ecken;
    std::vector<int> eckenloch;
    std::vector<Lastlager> lager;
    double deckenflaeche = 0;
};
// Reads the system of the layer "LE-System" (Part of the calculation's start); an empty text
// on success, else the message that ends the run. kopflaenge: the "Kopflänge" text (cm).
QString lastsystemlesen(const QString &kopflaenge, Lastsystem &s);

// The side flags of the opening at list position `position` with the extents minx … maxy (work
// coordinates), against the polygons of layer ebene, sub-layer folie: pruefeplatte sets each side
// that lies on the same side of the slab's extents, pruefenachbarn each side that another
// polygon abuts from outside. Sides are compared exactly; both only ever set a flag to 1.
void pruefeplatte(std::int32_t position, std::uint8_t ebene, std::uint8_t folie, double minx, double miny,
                  double maxx, double maxy, std::uint8_t &randminx, std::uint8_t &randmaxx, std::uint8_t &randminy,
                  std::uint8_t &randmaxy);
void pruefenachbarn(std::int32_t position, std::uint8_t ebene, std::uint8_t folie, double minx, double miny,
                    double maxx, double maxy, std::uint8_t &randminx, std::uint8_t &randmaxx, std::uint8_t &randminy,
                    std::uint8_t &randmaxy);

// Replaces the growth and output of a run when set (tests watch the dialog during a run with
// it); empty: the run grows and writes the areas.
extern std::function<void(Lastsystem &, const std::function<void()> &pausieren)> lasteinzugrechnen;

// Recolours the area polygons of support k (pen byte 50 + k) on "LE-System"/"LE-Lasteinzug",
// sets their pen to 1 and groups them as "Lasteinzugsfläche " + n; mx, my receive the centre
// of their extents. Polygons of other layers are left alone; with none nothing is grouped and
// the grouping mark is reset.
void lasteinzugsflaechegruppieren(int n, std::uint8_t k, std::int32_t farbe, double &mx, double &my);
// Deletes the result objects ("LE-Texte", "LE-Lasteinzug") directly, in the current undo step.
void Flaechenloeschen();
// The printer page as the sheet: width from the horizontal, height from the vertical
// resolution (millimetres, halves to even), less 2 and plus 6; 210 × 297 without a page.
void druckerseite(double breitepx, double hoehepx, double dpix, double dpiy, std::int32_t &breite, std::int32_t &hoehe);

class QTimer;

class TLEDialog : public TModuldialog {
public:
    explicit TLEDialog(QWidget *parent = nullptr);

    // graphic input
    QToolButton *SpeedButton17, *SpeedButton21, *SpeedButton18, *SpeedButton19, *SpeedButton23, *SpeedButton6,
        *SpeedButton20, *SpeedButton22;
    QLineEdit *winkelwand, *winkelstuetze;   // Edit2, Edit3 of the form
    QToolButton *SpeedButton100;             // zero point
    QTimer *Timer2;                          // refreshes the table buttons while shown
    // tables
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QTableWidget *Ptabelle, *Atabelle, *wtabelle, *stabelle;
    QTabBar *PageControl2;
    QToolButton *SpeedButton24, *SpeedButton26, *SpeedButton28, *SpeedButton29;
    // loads and calculation
    QLineEdit *Edit1, *Edit4, *Edit6;        // head length, g, q
    QComboBox *RadioGroup2;                  // "Genauigkeit"
    QComboBox *RadioGroup1;                  // "Animationsgeschwindigkeit": langsam, normal, schnell
    QCheckBox *mitanimation, *virtuellezeigen; // "Mit Animation", "virtuelle Stützen zeigen"
    QLabel *Label63;                         // seconds counter of a run without animation
    QPushButton *Button4, *Abbrechen, *Button5, *Button6;
    QLabel *Label61, *Label70;               // "Rechenzeit:", the deviation
    QCheckBox *CheckBox10;                   // "Nummerierung in Vorschau anzeigen"
    QRadioButton *RadioButton5, *RadioButton6;  // "klein", "groß"
    std::int32_t textfarbe = 0x0080FF;       // Shape146, RGB(255, 128, 0)
    QLabel *ergebnislabels[45];
    QLabel *ergebnisfarben[45];
    std::int32_t startfarbe = 0x022806, endfarbe = 0xE2F3C5;  // Shape60, Shape61
    std::vector<struct Flaechenergebnis> flaechenergebnis;

    // state
    std::int32_t eingabemodus = 0;
    std::int32_t lageranzahl = 0;
    std::uint8_t lesystemebene = 0, folieplatte = 0, folieaussparungen = 0, folielager = 0, folielasteinzug = 0,
                 folietexte = 0;
    double deckenflaeche = 0;
    std::vector<std::vector<QPointF>> aussparungspunkte;
    std::int32_t aktuelleaussparung = 0;
    float wandwinkel = 50, stuetzenwinkel = 50;
    std::uint8_t berechnunglaeuft = 0, berechnungpausiert = 0, berechnungabbrechen = 0;

    // Algorithm steps
    void systemlesen() override;
    void tabellenleeren() override;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) override;
    void gummifigur(double x, double y) override { figur(x, y); }
    void abbrechen() override;
    void SpeedButton7Click() override;
    void Button1Click() override {}
    void refreshtabellen();
    void refreshdeckenrahmen(std::int32_t position, std::int32_t anzahl);
    void selektionaus();
    void tabellenart(int art);   // 1 Decke, 2 Aussparungen, 3 Wände, 4 Stützen
    void zellegeaendert(QTableWidget *t, int zeile, int spalte);
    void zeilebinden(QTableWidget *t, int zeile);
    void SpeedButton24Click();
    void SpeedButton26Click();
    void SpeedButton28Click();
    void SpeedButton29Click();
    void winkelExit(bool wand);
    // files
    // The load-catchment file's save question; false when the user cancels or the save asked
    // for did not happen.
    bool sicherungsfrage();
    // New and open replace the whole drawing: a modified drawing that holds more than the
    // system gets the program's own save question first. False when it is to stay.
    bool zeichnungersetzbar();
    void SpeedButton1001Click();  // new
    void SpeedButton1002Click();  // open
    bool SpeedButton1003Click();  // save; true when written
    bool Button6Click();          // save as; true when written
    void SpeedButton1006Click();  // close
    void SpeedButton35Click();    // FE import
    bool oeffnen(const QString &pfad);
    void readhistory();
    void Loechernachhinten();
    // calculation
    void Ergebniszeigen(int anzahl);
    // Hides the result preview and fits the control graphic to the drawing.
    void ergebnisloeschen(bool einpassen = true);
    // Sets the dialog up again from the drawing (after the printout restored it).
    void neuaufbauen() { FormShowLE(); }
    QPushButton *SpeedButton1008;            // "Ausdruck"
    QTabBar *PageControl1;                   // "Systemeingabe", "Berechnung"
    QToolButton *Shape60, *Shape61, *Shape146;  // ramp start and end, number colour
    void PageControl1Change(int seite);
    void SpeedButton1008Click();
    void kopfgeklickt(int zeile, int spalte, bool an);
    void Timer2Timer();
    void Button4Click();
    void rechnen(Lastsystem &s);
    void Button5Click();
    void Button1AbbrechenClick();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private:
    void FormShowLE();
    bool schreiben(const QString &pfad);
    void geaendert();
    void eingabezuruecksetzen();
    void stuetzeanlegen();
    void wandanlegen();
    void polygonanlegen();
    void lagerknoepfe(bool an);
    void figur(double x, double y);
    std::int32_t gebunden(QTableWidget *t, int zeile) const;
    void vertexschreiben(QTableWidget *t, std::int32_t p);
    int ebenensuchen();
    std::int32_t m_objekt = 0;
    bool m_fuellen = false;
    std::int32_t alteinheitenfaktorbits = 0;
    double alteinheitenfaktor = 0.001;
    QString alteinheitenname;
    std::uint8_t alteeinheit = 3;
    std::int16_t altlinienstil = 1;
};

TLEDialog &LEDialog();
