#pragma once
// The information form of one arc, circle, ellipse or elliptic arc.
#include "styles/flaecheninformation.h"

#include "core/objektinfowerte.h"

class TBogeninformation : public TFlaecheninformation {
    Q_OBJECT
public:
    explicit TBogeninformation(QWidget *eltern = nullptr);

    TFSpinEdit *xm, *ym;  // centre
    TFSpinEdit *xr, *yr;  // radii
    TFSpinEdit *w1, *w2;  // start and end angle
    TFSpinEdit *dw;       // rotation of the axes
    QCheckBox *CheckBox2; // "Proportionen erhalten"
    QLabel *Label3, *Label6;  // "Fläche:" and the area
    QLabel *Label4, *Label7;  // "Umfang:" and the perimeter
    QLabel *Label5, *Label17; // "Bogenlänge:" and the arc length

    void bogenmasse_berechnen();

protected:
    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    bool mitfuellung() const override { return hilfsobjektinfo != 1; }
    void masseberechnen() override { bogenmasse_berechnen(); }

private:
    void winkelpruefen();
    double m_verhaeltnis = 1;
};
