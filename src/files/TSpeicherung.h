#pragma once
// The save-options dialog: automatic saving, backup copies and what happens to a modified
// drawing at program exit. Its handlers work on the program values, so they can be run
// without showing the dialog.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TSpeicherung : public QDialog {
    Q_OBJECT
public:
    explicit TSpeicherung(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QCheckBox *CheckBox2;
    QGroupBox *GroupBox1;
    QCheckBox *CheckBox1;
    QLabel *Label1;
    QLineEdit *edit1;
    QLabel *Label2;
    QCheckBox *CheckBox5;
    QLineEdit *Edit2;
    QToolButton *SpeedButton1;
    QCheckBox *CheckBox3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;

    // Item of "bei Programmende" (-1 when none is checked).
    int radioGroup1ItemIndex() const;
    void setRadioGroup1ItemIndex(int i);
    // Whether the folder field shows its full text as hint.
    bool edit2HinweisAktiv() const { return m_edit2hinweis; }

    void FormShow();
    void Edit1Exit();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClose();
    void CheckBox1Click();
    void CheckBox5Click();
    void SpeedButton1Click();
    void Edit2Change();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void intervallfeldschalten();
    bool m_edit2hinweis = false;
};

// Opens a help topic by its context number; installed by app/dateimenue.cpp. Without a window
// there is no help to open.
void keinhilfethema(int kontext);
extern std::function<void(int kontext)> hilfethemaoeffnen;
