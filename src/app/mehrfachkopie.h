#pragma once
// Bearbeiten > "&Mehrfachkopie": copies of the selection in a row, a grid, on a circle or
// turned about a centre, each asked for in its dialog and made in one undo step. Esc cancels
// a running copy; the copies made so far stay.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFSpinEdit;
class TFenster;

void mehrfachkopieerstellen(TFenster *f);

void Linear1Click();
void Matrix1Click();
void Radial1Click();
void Rotieren2Click();

// The confirmed values of the dialogs; they prefill the next showing.
extern std::int32_t linearanzahl;
extern double linearletztex, linearletztey;
extern double matrixletzteanzahlx, matrixletzterabstandx, matrixletzteanzahly, matrixletzterabstandy;
extern std::int32_t radialanzahl;
extern float radialwinkel;
extern double radialletzteanzahl, radialletzterwinkel;
extern std::uint8_t radialvollkreis, radialbezug;

// The three dialogs share their frame: labelled fields, OK, cancel and help.
class TMehrfachkopiedialog : public QDialog {
    Q_OBJECT
public:
    TMehrfachkopiedialog(const char *objektname, const QString &titel, int hilfe, QWidget *eltern);
    TFSpinEdit *edit1 = nullptr, *edit2 = nullptr, *edit3 = nullptr, *edit4 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button1 = nullptr;

protected:
    TFSpinEdit *feld(const char *name, const char *text, QLabel **einheit = nullptr);
    void knoepfe();
    void showEvent(QShowEvent *e) override;
    virtual void FormShow() = 0;
    virtual void BitBtn1Click() = 0;
    void BitBtn2Click() { reject(); }
    // Every way out but OK (the button, Esc, the close box) is "Abbrechen".
    void reject() override;
    virtual void abgebrochen() {}
    class QGridLayout *m_raster;
    int m_zeilen = 0;
    int m_hilfe;
};

class TLineardialog : public TMehrfachkopiedialog {
    Q_OBJECT
public:
    explicit TLineardialog(QWidget *eltern = nullptr);
    QLabel *Label4 = nullptr, *Label5 = nullptr;
    void FormShow() override;
    void BitBtn1Click() override;
    void abgebrochen() override;
};

class Tmatrixdialog : public TMehrfachkopiedialog {
    Q_OBJECT
public:
    explicit Tmatrixdialog(QWidget *eltern = nullptr);
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    void FormShow() override;
    void BitBtn1Click() override;
};

class Tzirkulardialog : public TMehrfachkopiedialog {
    Q_OBJECT
public:
    explicit Tzirkulardialog(QWidget *eltern = nullptr);
    QCheckBox *CheckBox1 = nullptr;
    QRadioButton *RadioGroup1[3] = {};
    void FormShow() override;
    void BitBtn1Click() override;
    void abgebrochen() override;
    void CheckBox1Click();
};
