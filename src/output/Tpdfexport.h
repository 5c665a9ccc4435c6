#pragma once
// "Speichern als PDF": chosen sheets or named views into one PDF file, one page each.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class Tpdfexport : public QDialog {
    Q_OBJECT
public:
    explicit Tpdfexport(QWidget *parent = nullptr);

    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QListWidget *CheckListBox1;
    QListWidget *CheckListBox2;
    QPushButton *Button5;
    QPushButton *Button3;
    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QProgressBar *ProgressBar1;
    QLabel *Label1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button4;

    void FormShow();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button5Click();
    void Button3Click();
    void Button1Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void steuerungen(bool an);
};
