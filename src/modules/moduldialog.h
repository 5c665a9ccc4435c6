#pragma once
// The skeleton the analysis-module dialogs share: the control graphic (the current sheet of
// the open drawing at the dialog's own zoom, with snapping, crosshair and XOR rubber band),
// the zoom and snap controls, the module's system layer and sub-layers, the export of the
// system layer as a drawing file and the offsets. Each module dialog derives from it, keeps
// its own state and fills in its hooks.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/hilfslinien.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Zeichenflaeche;

// Where the dialogs differ (the member table of the frame).
struct Modulmitglied {
    QString titel;
    std::uint8_t *flagge = nullptr;           // the module flag the launcher sets
    QString systemebene;                      // "DQ-System", ...
    QString ersteunterebene;                  // sub-layer whose presence means a system exists
    std::int32_t *farbe = nullptr;            // the module colour (program-wide)
    std::int32_t startfarbe = 0;              // its value at form creation
    QString button1text;                      // the writer's button
    QString checkbox1text;                    // "... zum Ursprung verschieben"
    QString versatz1, versatz2, versatzeinheit;
    QString exporttitel;                      // title of the export dialog
    enum class Merken { NurVorhandenMitFlagge, Immer, ImmerMitFlagge } merken = Merken::Immer;
    bool systemlayeranzeigen = true;          // FormShow activates the system layer
    bool escabbrechen = false;                // Esc abandons the pending input
    bool alleunterebenenzeigen = false;       // a new system layer shows all its sub-layers
    Modulfenster fenster = Modulfenster::DQ;
};

class TModuldialog : public QDialog {
public:
    explicit TModuldialog(const Modulmitglied &m, QWidget *parent = nullptr);
    ~TModuldialog() override;

    const Modulmitglied &mitglied() const { return m_mitglied; }

    // ---- Frame state ----
    std::int32_t modus = 0;
    std::uint8_t ersterpunkt = 1;
    std::uint8_t weiterepunkte = 0;
    std::int32_t zeilenanzahl = 0;
    std::int32_t undogrenze = 0;
    std::uint8_t systemplanteil = 0;
    double mmprobildpunkt = 25.4 / 72;
    double grafikversatzx = 0, grafikversatzy = 0;
    std::int32_t altversatzx = 0, altversatzy = 0;
    std::int32_t &farbe;                      // the module colour
    // The outline clicked points are tested against (drawing coordinates, closing edge by
    // wrap-around).
    std::vector<QPoint> umriss;

    // ---- Controls (names of the thin-walled dialog) ----
    QGroupBox *GroupBox1;       // "System konstruieren"
    QVBoxLayout *konstruktion;  // the mode buttons go here
    QToolButton *SpeedButton7;  // "System löschen"
    QToolButton *SpeedButton25; // "Schritt zurück"
    QToolButton *Shape1;        // module colour
    QGroupBox *GroupBox2;       // "Kontrollgrafik"
    QScrollArea *ScrollBox1;
    QWidget *ScrollInhalt;
    Zeichenflaeche *PaintBox1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QLineEdit *Edit4;           // zoom
    QToolButton *fangknoepfe[9];
    QComboBox *ComboBox1;       // snap radius
    QGroupBox *GroupBox3;       // the table
    QVBoxLayout *tabellenplatz;
    QGroupBox *GroupBox4;       // "System exportieren"
    QLineEdit *Edit2, *Edit3;   // offsets
    QPushButton *Button1, *Button2, *Button3;
    QCheckBox *CheckBox1;
    QLineEdit *dummy;

    // ---- Frame operations ----
    void FormShow();
    void PaintBox1Paint();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit4Exit();
    void FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void PaintBox1MouseMove(int X, int Y);
    void MausbewegenPunkt1(int X, int Y);
    void altepositionloeschen1();
    void fadenkreuz(double x, double y);
    void startparameter();
    void setlayer(const QString &name);
    void setsublayer(const QString &name);
    bool checkplatte(double x, double y) const;
    void fangknopfClick(int i);
    void fangradiusanzeigen();
    void ComboBox1Change();
    void Button2Click();
    void Edit2Exit();
    void Edit3Exit();
    void Shape1MouseDown();
    // The common cores of "System löschen" and "Schritt zurück"; the latter returns whether a
    // step was taken back.
    void systemloeschenkern();
    bool schrittzurueckkern();
    // The module's table back to one empty data row.
    void tabellezuruecksetzen(QTableWidget *t);
    // The offset edit read as a number, or nothing when it cannot be read.
    bool versatzlesen(QLineEdit *e, double &wert) const;

    // ---- Hooks of the module ----
    virtual void systemlesen() {}
    virtual void tabellenkoepfe() {}
    virtual void tabellenleeren() {}
    virtual void modusknoepfelosen() {}
    // The show step found no system: the mode buttons for a first system.
    virtual void systemfehlt() {}
    virtual void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) = 0;
    // The second point follows the snapped cursor with the crosshair and the module's figure,
    // both drawn in XOR, so drawing them again at the old place takes them away.
    virtual void MausbewegenPunkt2(int X, int Y);
    virtual void altepositionloeschen2();
    virtual void gummifigur(double x, double y) = 0;
    virtual void abbrechen();
    virtual void SpeedButton7Click();
    virtual void SpeedButton25Click();
    virtual void Button1Click() = 0;
    // The point buffer's first n points take part in the zoom's keep-in-place.
    virtual bool zoombehaeltpuffer() const { return true; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // Puts a mode button into the construction group, checkable and exclusive with the others.
    QToolButton *modusknopf(const QString &name, const QString &hinweis, const QString &text);
    // Sets the mode and awaits the first point.
    void moduswaehlen(std::int32_t m, QToolButton *knopf);
    // Filters the keys of every child once the module has built its controls.
    void tastenfilterinstallieren();

private:
    void zoomsetzen(double neu, int links);
    void geometriesetzen(int links);
    int prozent() const;
    void zoomanzeigen();
    void FormClose();

    Modulmitglied m_mitglied;
    std::vector<QToolButton *> m_modusknoepfe;
    bool m_geschlossen = true;
};

// The nine snap switches in the order of the toggles, their hints and the main window's
// buttons.
struct Fangschalter {
    std::uint8_t *schalter;
    const char *hinweis;
    const char *hauptknopf;
};
extern const Fangschalter kFangschalter[9];

// Whether the module dialog of that paint box is shown, and the box's size (the guide-line
// clipping asks).
bool modulzeichenflaechegezeigt(Modulfenster f, std::int32_t &breite, std::int32_t &hoehe);
