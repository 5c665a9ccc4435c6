#pragma once
// The dialog "Freihandlinien": how far freehand lines overshoot their ends, how many deflections
// they have and how strong, and the accelerated screen display. It lives for the whole run; the
// renderer and the drawing file writer read its confirmed values.
// Its services (`Tfreihand_form::dienste`) are installed by app/flaechenoptionen.cpp.
#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

struct Freihandformdienste {
    std::function<void(int)> hilfezeigen = [](int) {}; // shows a help topic
};

class Tfreihand_form : public QDialog {
    Q_OBJECT
public:
    explicit Tfreihand_form(QWidget *parent = nullptr);

    void FormCreate();
    void FormShow();
    void CheckBox1Click();
    void BitBtn1Click();
    void Button2Click();
    void ueb_valExit();
    void BitBtn3Click();

    // The confirmed values; a drawing read since the last confirmation brings its own.
    double getueberstand();
    double getrelativerueberstand();
    double getabsoluterueberstand();
    double getauslenkungen();
    double getauslenkungsfaktor();
    bool ueberstandrelativ();

    TFSpinEdit *ueb_val = nullptr;
    TFSpinEdit *ueb_val2 = nullptr;
    TFSpinEdit *ausl_val = nullptr;
    TFSpinEdit *faktor_val = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QRadioButton *relativknopf = nullptr; // first choice of freihandart_radiogrp
    QRadioButton *absolutknopf = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *Button2 = nullptr;

    inline static Freihandformdienste dienste;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // A field's value after the numeric check into 0 .. 100.
    static double feldwert(TFSpinEdit *f);
    void abgleichen();
    void veroeffentlichen();

    double m_relativ = 10, m_absolut = 3;
    double m_veroeffentlicht = 0; // the overhang last handed to the drawing's values
};
