#pragma once
// The main menu "Auswahl" (everything, layers, groups, categories, properties), the Edit
// menu's "Löschen aller sichtbaren", and the selection scope: the dialog "Auswahl" of the
// Options menu and the three scope buttons of the layer bar.
#include <QDialog>

class QCheckBox;
class QPushButton;
class TFenster;

void auswahlmenueerstellen(TFenster *f);

// "Auswahl": where objects can be picked. Lives for the whole run.
class TAuswahldialog : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahldialog(QWidget *eltern = nullptr);

    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void Button1Click();
    // CheckBox2Click and CheckBox3Click: the activation on click needs both unchecked.
    void abhaengigkeit();

protected:
    void showEvent(QShowEvent *e) override;
};
