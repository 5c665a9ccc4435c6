#pragma once
// The information form of one line, auxiliary line or wall line.
#include "styles/informationsdialog.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QSlider;

class TLinieninformation : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TLinieninformation(QWidget *eltern = nullptr);

    TFSpinEdit *x1, *y1, *x2, *y2;
    TFSpinEdit *z1, *z2;
    TFSpinEdit *laenge, *winkel;
    QToolButton *SpeedButton1; // "Koordinaten tauschen"
    QComboBox *ComboBox1;      // line start
    QComboBox *ComboBox2;      // line end
    QSlider *TrackBar1;        // size of the line ends, -2..2
    QRadioButton *RadioButton1; // "Hilfstrecke"
    QRadioButton *RadioButton2; // "Hilfsgerade"
    QLineEdit *Edit1;           // thickness of a module line
    QLabel *dickelabel, *dickeeinheit;
    QGroupBox *RadioGroup1;     // "Drehen / Skalieren / Verschieben"
    // The scope chosen in RadioGroup1: 0 the line, 1 the active layer, 2 the drawing, 3 the
    // group; -1 none.
    int bereich() const;
    void bereichwaehlen(int i);

    void listenuebernehmen() override;

    // The pen a module line of thickness t (mm) gets: the first wall pen 101..199 with that
    // width or with none (which then gets it), or -1 when every wall pen has another width.
    static int wandstiftfuer(double t);

protected:
    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void done(int r) override;

private:
    void laengewinkelberechnen();
    void endpunktberechnen();
    void tauschen();
    void dickepruefen();
    QLabel *m_z1label = nullptr, *m_z2label = nullptr, *m_z1einheit = nullptr, *m_z2einheit = nullptr;
    QLabel *m_endenlabel = nullptr, *m_groessenlabel = nullptr;
    QButtonGroup *m_bereiche = nullptr;
    QRadioButton *m_gruppe = nullptr;
    double m_altelaenge = 0;
    double m_alterwinkel = 0;
    double m_hoehe1 = 0, m_hoehe2 = 0; // the heights the form was filled with
    bool m_getauscht = false;          // the ends were swapped since
};
