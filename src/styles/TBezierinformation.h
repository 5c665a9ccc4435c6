#pragma once
// The information form of one cubic Bézier curve.
#include "styles/flaecheninformation.h"

class TBezierinformation : public TFlaecheninformation {
    Q_OBJECT
public:
    explicit TBezierinformation(QWidget *eltern = nullptr);

    TFSpinEdit *xm, *ym; // first end point
    TFSpinEdit *dw, *y2; // second end point
    TFSpinEdit *xr, *yr; // control point of the first end
    TFSpinEdit *w1, *w2; // control point of the second end

    void listenuebernehmen() override;

protected:
    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void fuellartgeaendert(int art) override;

private:
    void punktpruefen(TFSpinEdit *f);
};
