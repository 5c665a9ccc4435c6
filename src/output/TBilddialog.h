#pragma once
// "Als Bild oder fürs Web speichern": size, format, colours and quality of the picture export,
// the rendered picture beside the stored one with their sizes, and the stored standard.
#include <QDialog>
#include <QImage>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TBilddialog : public QDialog {
    Q_OBJECT
public:
    explicit TBilddialog(QWidget *parent = nullptr);

    QGroupBox *GroessenGruppe; // "Größe"
    QButtonGroup *Groessen;    // ids are the stored preset codes
    QLineEdit *edit2;
    QLineEdit *edit3;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QGroupBox *QualitaetGruppe;
    QComboBox *ComboBox3;
    QCheckBox *CheckBox1;
    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QLabel *Label9, *Label10, *Label11, *Label12;
    QCheckBox *CheckBox2;
    QLabel *Label7, *Label8;
    QLabel *Pmultiimage1, *Pmultiimage2;
    QPushButton *Button1, *Button2, *Button3, *Button4;

    void FormShow();
    void GroesseClick(int code);
    void edit2Exit();
    void ComboBox1Change();
    void ComboBox2Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    void vorschau();
    void vorschau2();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void standardspeichern();
    QImage m_original;
    std::int32_t m_breitebeimzeigen = 0, m_hoehebeimzeigen = 0;
};
