#pragma once
// The information of a two-colour gradient area: start and end colour, RGB or HLS
// interpolation (the hue counter-clockwise on request), transparency and sub-layer, with a
// preview of the gradient. OK writes them as one undo step. The form lives for the whole run.
#include "styles/informationsdialog.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

class TVerlaufinformation : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TVerlaufinformation(QWidget *parent = nullptr);

    void listenuebernehmen() override;
    void vorbereiten() override;
    void BitBtn1Click() override;
    void vRGBClick();
    void vHLSClick();
    void CheckBox9Click();

    // The start and end colour of a preview strip `breite` levels wide (RGB or HLS as chosen).
    static QImage vorschau(std::int32_t farbe1, std::int32_t farbe2, int breite, int hoehe);

    TFarbfeld *Shape2 = nullptr;
    QRadioButton *vRGB = nullptr, *vHLS = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QSpinBox *SpinEdit1 = nullptr; // the gradient kind without its option offsets
    QSpinBox *SpinEdit2 = nullptr; // transparency in percent
    QWidget *verlaufpaintbox = nullptr;
};
