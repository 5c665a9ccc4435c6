#pragma once
// The dimension style form: in settings mode it edits the defaults of new dimensions (and can
// give them to the selected dimensions), in information mode the style of one picked dimension.
// Controls that differ between selected dimensions stay undetermined and change nothing.
#include "annotation/bemassungsprofil.h"

#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

/// 1 once "Übertragen" was used in this showing
extern std::uint8_t vermassungsuebertragen;

class TVermassung : public QDialog {
    Q_OBJECT
public:
    explicit TVermassung(QWidget *parent = nullptr);

    std::uint8_t vorgabemodus = 1;
    std::uint8_t winkelanzeige = 1;

    QRadioButton *RadioButton[14] = {}; // 1..13
    QButtonGroup *linienendegruppe, *textgruppe, *formatgruppe;
    QCheckBox *CheckBox[26] = {}; // 1..25
    TFSpinEdit *edit1, *edit2, *edit3, *edit4, *edit5, *FSpinEdit1, *FSpinEdit2, *FSpinEdit3, *FSpinEdit4;
    TFSpinEdit *mastexthoehe, *toleranztexthoehe, *HorVerschiebung_edit, *VertVerschiebung_edit;
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *Combobox4, *ComboBox6, *ComboBox7, *EbenenBox;
    QComboBox *RadioGroup2;
    QPushButton *Shape1, *Shape2, *Shape3;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Speicherbutton, *SpeedButton2;
    QGroupBox *Koten, *Winkelgruppe;
    QLabel *Label[41] = {}; // 33..40: the picked dimension's eight point coordinates, not shown

    // The controls as a model, and back.
    Vermassungsfelder felder() const;
    void felderzeigen(const Vermassungsfelder &f);

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void einstellungenuebernehmen();
    void speichern(const QString &pfad);
    void laden(const QString &pfad);
    void SpeicherbuttonClick();
    void ComboBox2Click();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_auswahl = false;
    std::int32_t m_objektposition = 0;
    std::uint8_t m_textposition = 0, m_linienende = 0, m_platzmangel = 0;
    std::int32_t m_farbe1 = 0, m_farbe2 = 0, m_farbe3 = 0;
    void unbestimmt(TFSpinEdit *e, bool an);
    void nachladen();
};
