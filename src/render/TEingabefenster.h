#pragma once
// The value input: the caller sets the caption, the question (Label1), the unit (Label2), the
// initial text and the bounds, shows the window and reads eingabewert, which is 0 unless the
// window was left with OK.
#include <QDialog>
#include <functional>

class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TEingabefenster : public QDialog {
    Q_OBJECT
public:
    explicit TEingabefenster(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *BitBtn2;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QFontComboBox *Fontliste;

    double eingabewert = 0;
    double suchwertvon = 0;
    double suchwertbis = 0;

    void FormShow();
    void Button1Click();
    void BitBtn2Click();
    void FormClose();

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
};

// The form of the whole run: the one the main block registered, else one created on first use.
TEingabefenster *Eingabefenster();
void setEingabefenster(TEingabefenster *form);

// Restores the main window's tool cursor when the window shows; installed by
// app/darstellungsanbindung.cpp.
void keincursorwechsel();
extern std::function<void()> eingabefenstercursorhook;
