#pragma once
// The text properties dialog: font, size, alignment, line spacing and character styles of every
// selected text at once. Only what the user touched changes; "Übertragen" applies while the
// dialog stays open and "Abbrechen" takes a transfer back.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QToolButton;
class QLineEdit;

/// 1 once "Übertragen" was used since the dialog was shown
extern std::uint8_t textuebertragen;

class TTextEigenschaften : public QDialog {
    Q_OBJECT
public:
    explicit TTextEigenschaften(QWidget *parent = nullptr);

    QComboBox *Fontlist, *Texthoehe;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    QToolButton *linksbuendig, *zentriert, *rechtsbuendig;
    QSpinBox *SpinEdit1;
    QLineEdit *FSpinEdit1;
    QPushButton *OKButton, *BitBtn2, *BitBtn3, *Button1;

    void FormShow();
    void Button1Click();
    void OKButtonClick();
    void BitBtn2Click();
    // Applies the touched properties to the selected texts (Übertragen and OK).
    void anwenden();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_schrift = false, m_hoehe = false, m_ausrichtung = false, m_abstand = false;
    std::uint8_t m_ausrichtungswahl = 0;
    bool m_stilgeaendert[7] = {};
    bool m_stilwert[7] = {};
    void stilgeklickt(int i, QCheckBox *b);
};

