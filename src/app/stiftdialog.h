#pragma once
// The pen dialog "Stiftbreiten": widths and colours of pens 1 to 24, the standard widths of
// pens 1 to 8, and the texts of the pen choosers.
#include "core/meldungen.h" // stifttext

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QPushButton;
class TFSpinEdit;
class TFenster;

// 1 while pens 1 to 8 use the standard widths (settings key "Normbreite").
extern std::uint8_t stiftfarbenverwenden;
// The standard widths of pens 1 to 8 in mm.
extern const double kNormstiftbreiten[8];

class TStifte : public QDialog {
    Q_OBJECT
public:
    explicit TStifte(QWidget *parent = nullptr);
    TFSpinEdit *edit[25] = {};    // 1..24
    QPushButton *Shape[25] = {}; // 1..24, the colour fields
    QCheckBox *CheckBox1;        // "Normstifte"
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4, *Button1;
    void FormShow();
    void werteuebernehmen();
    void CheckBox1Click();
    void BitBtn2Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void done(int r) override;
};

// Rewrites the pen choosers from the pen table and selects aktuellerstift in them.
void stiftlistenerneuern(TFenster *f);

// Installs the form factory "stifte".
void stiftdialoganbinden(TFenster *f);
