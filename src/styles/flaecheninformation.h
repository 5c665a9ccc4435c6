#pragma once
// The fill-mode panel of the arc, Bézier and polygon forms: unfilled, solid, hatch, texture or
// transparent fill with border, and what OK writes of it.
#include "styles/informationsdialog.h"

class QCheckBox;
class QSpinBox;

enum Fuellart { fuUngefuellt = 0, fuEinfarbig = 1, fuSchraffur = 2, fuTextur = 3, fuTransparent = 4 };

// The stored transparency byte of p percent, and the percent a stored byte shows.
std::uint8_t transparenzbyte(int prozent);
int transparenzprozent(std::uint8_t wert);

class TFlaecheninformation : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TFlaecheninformation(QWidget *eltern = nullptr);

    QComboBox *ComboBox1;   // "Modus:"
    QCheckBox *RandInfo;    // "Mit Rand "
    TFarbfeld *Shape2;      // border colour
    QPushButton *auswahlbutton;
    QSpinBox *SpinEdit1;    // transparency in percent
    TFSpinEdit *SpinEdit2;  // hatch rotation
    TFSpinEdit *Spinedit3;  // texture rotation
    QLabel *Label1;         // "Modus:" (arc: "Farbe: " for auxiliary arcs)
    QLabel *transparenzlabel, *prozentlabel, *schraffurdrehunglabel, *gradlabel, *texturdrehunglabel;

    // The fill mode shown.
    int fuellart() const;
    // The mode change as the user makes it.
    void ComboBox1Change();

    /// texture rotation chosen in the form (a multiple of 90)
    std::int16_t texturdrehung = 0;

protected:
    // The opener's part: the fill mode from the object, then the mode change, the line style,
    // the swatches and the border controls.
    void fuellungladen();
    // OK: the style with the fill mode's sign, hatch, texture and transparency.
    void fuellunganwenden(std::int16_t stil);
    // OK: border flag and border colour.
    void randanwenden();
    // Whether the fill-mode panel applies at all (auxiliary arcs have none).
    virtual bool mitfuellung() const { return true; }
    // What the forms do differently after a mode change, and their measures.
    virtual void fuellartgeaendert(int) {}
    virtual void masseberechnen() {}
    // The pen and line-style controls with their labels (shown with the border).
    void stiftundstilzeigen(bool an);
    // The border swatch in the modes that show it regardless of the border box.
    virtual bool randfarbeimmer(int) const { return false; }

    // The hatch the hatch dialog holds: the object's own when it has one.
    QString m_muster;
    // The form lays out the panel's controls into this grid.
    void panellegen(class QGridLayout *g, int &zeile);

private:
    int m_letzteart = -1;
};
