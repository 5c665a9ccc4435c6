#pragma once
// The drawing-aid and display dialogs of the Options menu: snapping, the grid with its
// angle and length grids, and the screen display. They work on the program-wide values.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFenster;

class TFangendialog : public QDialog {
    Q_OBJECT
public:
    explicit TFangendialog(QWidget *parent = nullptr);
    QRadioButton *RadioButton1; // "ausgeschaltet"
    QRadioButton *RadioButton2; // "eingeschaltet"
    QLineEdit *Edit1;           // radius
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button1, *Button2, *Button3;
    void FormShow();
    void Button1Click();
    void schalten();
    void Edit1Exit();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
};

class TRasterdialog : public QDialog {
    Q_OBJECT
public:
    explicit TRasterdialog(QWidget *parent = nullptr);
    QLineEdit *Edit1, *edit2; // x and y spacing
    QLabel *Label1, *Label2;
    QCheckBox *CheckBox1; // "Maßstabsabhängig"
    QCheckBox *CheckBox7; // "Quadratisches Raster"
    QCheckBox *CheckBox2; // "Drehen"
    QLineEdit *Edit3;     // rotation
    QCheckBox *CheckBox3; // "benutzen"
    QLineEdit *Edit4;     // angle step
    QCheckBox *CheckBox4; // "&auch bei gefangenen Punkten benutzen"
    QCheckBox *CheckBox5; // "&Längenraster verwenden "
    QPushButton *Button1, *Button2, *Button3;
    void FormShow();
    void Button1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox7Click();
    void edit2Change();
    void winkelrastergrau();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    bool m_fuellen = false;
};

class TDarstellung : public QDialog {
    Q_OBJECT
public:
    explicit TDarstellung(QWidget *parent = nullptr);
    QButtonGroup *farben[4]; // crosshair, reference point, objects drawn, selected objects
    QCheckBox *CheckBox1;    // "Optimierter Bildaufbau"
    QButtonGroup *mittelpunkte;
    QButtonGroup *raender;   // 0 shown, 1 not shown
    QRadioButton *RadioButton1, *RadioButton2; // "&blinkend", "&farbig"
    QFrame *Shape1;
    QPushButton *Button1, *Button2, *Button4;
    void FormShow();
    void Button1Click();
    void Shape1MouseDown();
    std::int32_t farbe() const { return m_farbe; }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void farbezeigen();
    std::int32_t m_farbe = 0;
};

// Installs the factories of "fangendialog", "rasterdialog" and "darstellung" and the menu
// item "B&ildschirmdarstellung...".
void zeichenhilfendialogeanbinden(TFenster *f);
