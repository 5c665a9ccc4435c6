#pragma once
// The information form of one polygon or spline: its vertices in a table, fill, ends, the
// spline kind, and the scaling of a polygon to a target area.
#include "styles/flaecheninformation.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QSlider;
class QTableWidget;

class TPolygoninformation : public TFlaecheninformation {
    Q_OBJECT
public:
    explicit TPolygoninformation(QWidget *eltern = nullptr);

    QTableWidget *xytabelle;
    QLabel *Label1, *Label2; // "Fläche:" and the area
    QLabel *Label5, *Label6; // "Umfang:" / "Länge:" and the value
    QRadioButton *RadioButton1, *RadioButton2; // spline kind 0 and 1
    QComboBox *ComboBox2, *ComboBox3;          // end symbols
    QSlider *TrackBar1;
    QCheckBox *CheckBox1; // "In einzelne Linien zerlegen"
    QLabel *Label10, *Label11, *Label12;
    TFSpinEdit *FSpinEdit1; // target area
    QGroupBox *RadioGroup1; // "Skalieren"
    // The scaling scope: 0 the polygon, 1 the active layer, 2 the drawing, 3 the group.
    int bereich() const;
    void bereichwaehlen(int i);

    /// 1 polygon, 2 spline
    int art = 1;
    /// vertices shown in the table
    std::uint16_t punktzahl = 0;

    void listenuebernehmen() override;

protected:
    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void fuellartgeaendert(int art) override;
    void masseberechnen() override;
    bool randfarbeimmer(int a) const override { return a == fuEinfarbig || a == fuSchraffur || a == fuTextur; }

private:
    void zerlegen(std::uint8_t anfang, std::uint8_t ende);
    QButtonGroup *m_bereiche = nullptr;
    QLabel *m_endenlabel = nullptr;
};
