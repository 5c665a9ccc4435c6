#pragma once
// "Eigenschaften ersetzen": for eight properties at once the value to replace, the new value,
// the kinds of objects and "Alle"; OK applies every chosen group as one undo step.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QSpinBox;
class TFarbfeld;

class TEigenschaftendialog : public QDialog {
    Q_OBJECT
public:
    explicit TEigenschaftendialog(QWidget *eltern = nullptr);

    // pens, line styles, text heights, fonts, colours, hatches, textures, transparency
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QComboBox *ComboBox4, *ComboBox5, *ComboBox6;
    QComboBox *ComboBox7, *ComboBox8, *ComboBox9;
    QComboBox *ComboBox10, *ComboBox11, *ComboBox12;
    TFarbfeld *Shape1, *Shape2;
    QComboBox *ComboBox15;
    QComboBox *ComboBox13, *ComboBox14, *ComboBox16;
    QComboBox *ComboBox17, *ComboBox18, *ComboBox19;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QComboBox *ComboBox20;
    QCheckBox *CheckBox4, *CheckBox5, *CheckBox2, *CheckBox3, *CheckBox1, *CheckBox6, *CheckBox7, *CheckBox8;

    // Fills every list afresh (FormShow).
    void fuellen();
    // OK: false, with a message and nothing changed, when a field that is needed holds no number.
    bool BitBtn2Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void linienstilefuellen(bool hilfslinien);
    bool m_hilfslinien = false;
};
