#pragma once
// The store inspection window: one line per list position with its type, undo stamps, marks
// and layer, plus a few switches and repair commands for maintenance.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

class Tsysdebugger : public QDialog {
    Q_OBJECT
public:
    explicit Tsysdebugger(QWidget *parent = nullptr);

    // Refills the list when automatic refresh is on; the labels are always written.
    void FormActivate();
    void FormShow();
    void FormClose();
    void Button1Click();
    void Button4Click();
    void Button5Click();

    QListWidget *Objektliste;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Edit1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QCheckBox *CheckBox11, *CheckBox13;
    QSpinBox *SpinEdit1, *SpinEdit2;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    QTimer *debugtimer() const;
};

// Copies quelle to ziel, blanking a minus sign that stands at an even byte position (counting
// from 1) before a 7. False when the source cannot be read or the target not written.
bool debuggerpatch(const QString &quelle, const QString &ziel);
