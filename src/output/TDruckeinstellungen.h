#pragma once
// "Erweiterte Druckeinstellungen": print method, band size, texture limit, hiding construction
// lines and markers, PDF optimisation. OK stores the values and writes section "Drucken".
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QWidget;

class TDruckeinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit TDruckeinstellungen(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QWidget *Panel1;
    QCheckBox *CheckBox3;
    QWidget *Panel2;
    QGroupBox *RadioGroup2;
    QButtonGroup *RadioGroup2Items;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox4;
    QCheckBox *CheckBox2;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn3;

    void FormShow();
    void RadioGroup1Click();
    void CheckBox2Click();
    void Button1Click();
    void Button2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *e) override;
};
