#pragma once
// The options of the duplicate searches: where to search, and whether the copies must agree
// in their parameters too. The command sets the captions; OK sets duplikatbestaetigt.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QRadioButton;

class TDuplikate : public QDialog {
    Q_OBJECT
public:
    explicit TDuplikate(QWidget *eltern = nullptr);

    QGroupBox *RadioGroup1;
    QRadioButton *Bereich[3];
    QCheckBox *CheckBox1;

    // 0 whole drawing, 1 active layer, 2 active sub-layer
    std::uint8_t bereich() const;
};
