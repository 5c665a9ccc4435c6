#pragma once
// Marker points, supports and guide markers: the information of one picked marker (symbol,
// size, pen, colour, sub-layer, position) and, from the options menu, the symbol, size, colour
// and pen of every selected marker at once. The form lives for the whole run.
#include "styles/informationsdialog.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;
class TFSpinEdit;

class TMarkerpunkte : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TMarkerpunkte(QWidget *parent = nullptr);

    void listenuebernehmen() override;
    // single-object mode: fills the form from the information values of the picked marker
    void vorbereiten() override;
    void BitBtn1Click() override;

    // Selection mode: prepares the form, shows it modally (an error inside is swallowed) and
    // restores its controls.
    void auswahlmoduszeigen();

    // The symbol button of a kind code 21..35, or nullptr.
    QToolButton *symbolknopf(int art) const;
    // The kind code of the button down, 0 when none is.
    int gewaehlteart() const;
    bool schiebersichtbar() const { return m_schieber; }
    bool farbegewaehlt() const { return m_farbegewaehlt; }

    QSlider *TrackBar1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    TFSpinEdit *x1 = nullptr, *y1 = nullptr, *z1 = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void schieberzeigen(bool an);
    void farbeschraffiert();
    void einzelok();
    void auswahlok();

    std::array<QToolButton *, 15> m_knoepfe{}; // kinds 21..35
    QLabel *m_z1label = nullptr, *m_z1einheit = nullptr;
    bool m_schieber = true;
    bool m_farbegewaehlt = true;
};
